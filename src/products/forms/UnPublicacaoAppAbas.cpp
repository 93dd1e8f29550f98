#include "products/forms/UnPublicacaoAppAbas.h"

#include "people/UnAppForcaVendaProduto.h"
#include "platform/db/DataSet.h"
#include "products/UnPublicacaoAppProduto.h"
#include "shell/forms/BotoesTela.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

QLineEdit* publicaAbaPainel(QFormLayout* f, QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMinimumWidth(160);
    f->addRow(rotulo, e);
    return e;
}

QPlainTextEdit* publicaAbaMemo(QFormLayout* f, QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(true);
    m->setFocusPolicy(Qt::ClickFocus);
    m->setFixedHeight(44);
    m->setMinimumWidth(300);
    f->addRow(rotulo, m);
    return m;
}

}  // namespace

TfraPublicacaoAppProduto::TfraPublicacaoAppProduto(QWidget* acoes, QWidget* controle, platform::db::DataSource* fonte,
                                                   std::function<void()> salva, std::function<void()> atualiza,
                                                   QObject* parent)
    : QObject(parent), fonte_(fonte), salva_(std::move(salva)), atualiza_(std::move(atualiza))
{
    if (acoes && acoes->layout()) {
        auto* linha = new QHBoxLayout;
        btnAtualizarApp = shell::forms::botaoNomeado(QStringLiteral("btnAtualizarProdutoAPI"), QStringLiteral("Atualizar no APP"), acoes);
        btnExcluirApp = shell::forms::botaoNomeado(QStringLiteral("btnExcluirProdutoAPI"), QStringLiteral("Excluir no APP"), acoes);
        linha->addWidget(btnAtualizarApp);
        linha->addWidget(btnExcluirApp);
        linha->addStretch();
        static_cast<QBoxLayout*>(acoes->layout())->addLayout(linha);
        shell::forms::aoClicar(this, btnAtualizarApp, [this] {
            salva_();
            products::EnviaProdutoApp(idProduto());
            atualiza_();
            QCoreApplication::processEvents();
            estadoExcluir();
        });
        shell::forms::aoClicar(this, btnExcluirApp, [this] {
            salva_();
            products::ExcluiProdutoApp(idProduto());
            atualiza_();
            QCoreApplication::processEvents();
            estadoExcluir();
            atualiza_();
        });
    }
    if (controle && controle->layout()) {
        auto* grade = new QHBoxLayout;
        auto* f1 = new QFormLayout;
        edtNovoEstoque = publicaAbaPainel(f1, controle, "edtNovoEstoqueApp", QStringLiteral("Novo estoque a ser publicado"));
        edtRetornoEstoque = publicaAbaPainel(f1, controle, "edtRetornoEstoqueApp", QStringLiteral("Retorno da API Estoque"));
        btnAtualizarEstoque = shell::forms::botaoNomeado(QStringLiteral("btnAtualizarEstoqueProdutoAPI"),
                                                         QStringLiteral("Atualizar Estoque no APP"), controle);
        f1->addRow(QString(), btnAtualizarEstoque);
        auto* f2 = new QFormLayout;
        memNovasEntradas = publicaAbaMemo(f2, controle, "memNovasEntradasApp", QStringLiteral("Novas entradas previstas"));
        memEntradasPublicadas = publicaAbaMemo(f2, controle, "memEntradasPublicadasApp", QStringLiteral("Entradas publicadas"));
        edtRetornoEntradas = publicaAbaPainel(f2, controle, "edtRetornoEntradasApp", QStringLiteral("Retorno da API Entradas"));
        btnAtualizarEntradas = shell::forms::botaoNomeado(QStringLiteral("btnAtualizarEntradaPrevistaProdutoAPI"),
                                                          QStringLiteral("Atualizar Entradas Previstas no APP"), controle);
        f2->addRow(QString(), btnAtualizarEntradas);
        grade->addLayout(f1);
        grade->addLayout(f2);
        grade->addStretch();
        static_cast<QBoxLayout*>(controle->layout())->addLayout(grade);
        shell::forms::aoClicar(this, btnAtualizarEstoque, [this] {
            salva_();
            products::AtualizaEstoqueApp(idProduto());
            atualiza_();
            mostraPaineis();
        });
        shell::forms::aoClicar(this, btnAtualizarEntradas, [this] {
            salva_();
            products::AtualizaEntradasPrevistasApp(idProduto());
            atualiza_();
            mostraPaineis();
        });
    }
}

int TfraPublicacaoAppProduto::idProduto() const
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PRODUTO")).toInt() : 0;
}

void TfraPublicacaoAppProduto::estadoExcluir()
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    const QString situacao = ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ST_SITUACAO_APP")).toString()
                                                                  : QString();
    if (btnExcluirApp)
        shell::forms::habilitaPorDireito(btnExcluirApp, products::PodeExcluirNoApp(situacao));
}

void TfraPublicacaoAppProduto::defineCampo(const QString& coluna, const QVariant& valor)
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const QVariant atual = ds->fieldValue(coluna);
    if (atual.isNull() == valor.isNull() && atual.toString() == valor.toString())
        return;
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(coluna, valor);
}

void TfraPublicacaoAppProduto::CalculaEstoqueApp(const QString& estoquePainel)
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    if (idProduto() <= 0 || !ds)
        return;
    const QString modo = ds->fieldValue(QStringLiteral("CD_PUBLICAR_ESTOQUE_APP")).toString().trimmed();
    if (modo.isEmpty())
        return;
    defineCampo(QStringLiteral("QT_NOVO_ESTOQUE_APP"),
                products::EstoqueAPublicar(modo, estoquePainel, ds->fieldValue(QStringLiteral("QT_LIMITE_APP")).toLongLong(),
                                           ds->fieldValue(QStringLiteral("QT_FIXA_APP")).toLongLong()));
}

void TfraPublicacaoAppProduto::AtualizaEntradaPrevistaApp()
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    if (idProduto() <= 0 || !ds)
        return;
    const bool publicar = ds->fieldValue(QStringLiteral("ST_PUBLICAR_ENTRADA_PREVISTA")).toString() == QLatin1String("S");
    defineCampo(QStringLiteral("TX_NOVA_ENTRADA_PREV_PUBLIC_APP"),
                publicar ? QVariant(people::RetornaEntradaPrevistaProduto(idProduto())) : QVariant());
}

void TfraPublicacaoAppProduto::mostraPaineis()
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    const bool tem = ds && ds->active() && !ds->isEmpty();
    auto valor = [&](const char* c) { return tem ? ds->fieldValue(QLatin1String(c)).toString() : QString(); };
    if (edtNovoEstoque) {
        edtNovoEstoque->setText(valor("QT_NOVO_ESTOQUE_APP"));
        edtRetornoEstoque->setText((valor("DS_RETORNO_API_ESTOQUE_APP") + QLatin1Char(' ') + valor("DS_MENSAGEM_API_ESTOQUE_APP")).trimmed());
        memNovasEntradas->setPlainText(valor("TX_NOVA_ENTRADA_PREV_PUBLIC_APP"));
        memEntradasPublicadas->setPlainText(valor("TX_ENTRADA_PREVISTA_PUBLIC_APP"));
        edtRetornoEntradas->setText(
            (valor("DS_RETORNO_API_ENT_PREV_APP") + QLatin1Char(' ') + valor("DS_MENSAGEM_API_ENT_PREV_APP")).trimmed());
    }
}

void TfraPublicacaoAppProduto::mostra(bool controleEmVista, const QString& estoquePainel)
{
    if (controleEmVista) {
        CalculaEstoqueApp(estoquePainel);
        AtualizaEntradaPrevistaApp();
    }
    mostraPaineis();
    estadoExcluir();
}
