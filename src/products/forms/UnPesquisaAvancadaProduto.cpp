#include "products/forms/UnPesquisaAvancadaProduto.h"

#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnPesquisaProduto.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

template <typename F>
bool protegidoAvancada(F&& passo)
{
    try {
        passo();
        return true;
    } catch (const platform::SilentAbort&) {
    } catch (const std::exception& e) {
        ui::messageBox(QString::fromUtf8(e.what()), ui::Icon::Error);
    }
    return false;
}

// The shared lookup list of that name, reopened so it shows what was
// committed since; without the lookup module (a program that has none) the
// same statement read directly.
void preencheDaLista(QComboBox* combo, const char* nome)
{
    const QString lista = QLatin1String(nome);
    if (dmLookUp && dmLookUp->possui(lista)) {
        const auto& d = dmLookUp->descricao(lista);
        products::forms::preencheLista(combo, products::LeOpcoesPesquisa(dmLookUp->Reabre(lista), d.chave, d.exibe));
        return;
    }
    for (const auto& d : data::catalogoLookUp())
        if (lista == QLatin1String(d.nome))
            products::forms::preencheLista(
                combo, products::LeOpcoesPesquisa(shared::mainConnection().IBTransaction, d.sql, d.chave, d.exibe));
}

}  // namespace

TfrmPesquisaAvancadaProduto::TfrmPesquisaAvancadaProduto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPesquisaAvancadaProduto"));
    setWindowTitle(QStringLiteral("Pesquisa Avançada de Produtos"));
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        it_iidUsuario = mw->codusuario;

    auto* layout = new QVBoxLayout(this);
    auto* parametros = new QGroupBox(QStringLiteral("Parâmetros para Pesquisa"), this);
    auto* filtros = new QFormLayout(parametros);
    campos_ = products::forms::criaCamposPesquisaProduto(this, filtros, QStringLiteral(" Código p/ NF:"),
                                                         QStringLiteral("Código Interno:"),
                                                         QStringLiteral("ckbApenasProdutoDisponivelCompra"));
    mePalavraChave = campos_.mePalavraChave;
    meProduto = campos_.meProduto;
    meCodigo = campos_.meCodigo;
    meCodigoInterno = campos_.meCodigoInterno;
    meCodigoFabricante = campos_.meCodigoFabricante;
    mskNumeroRegistro = campos_.mskNumeroRegistro;
    cbFabricante = campos_.cbFabricante;
    cbTipoProduto = campos_.cbTipoProduto;
    cbGrupoProduto = campos_.cbGrupoProduto;
    cbAplicacaoProduto = campos_.cbAplicacaoProduto;
    ckbProdutoInativo = campos_.ckbProdutoInativo;
    ckbApenasProdutoDisponivelCompra = campos_.ckbDispCompra;
    layout->addWidget(parametros);

    auto* botoes = new QHBoxLayout;
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
    };
    botao(btnPesquisar, "btnPesquisar", QStringLiteral("Pesquisar"));
    botao(btnNovaPesquisa, "btnNovaPesquisa", QStringLiteral("&Nova Pesquisa"));
    botao(btnFechar, "btnFechar", QStringLiteral("&Fechar"));
    layout->addLayout(botoes);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(btnNovaPesquisa, &QPushButton::clicked, this, [this] { LimpaPesquisa(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPesquisaAvancadaProduto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    protegidoAvancada([this] {
        if (products::SugereApenasDisponivelVenda(it_iidUsuario, shared::mainConnection().IBDezeridi))
            ckbProdutoInativo->setChecked(true);
        reabreListas();
    });
    mePalavraChave->setFocus();
}

void TfrmPesquisaAvancadaProduto::reabreListas()
{
    preencheDaLista(cbFabricante, "IBQ_Fabricante");
    preencheDaLista(cbTipoProduto, "IBQ_TipoProduto");
    preencheDaLista(cbGrupoProduto, "IBQ_GrupoProduto");
    preencheDaLista(cbAplicacaoProduto, "IBQ_Atividade");
}

void TfrmPesquisaAvancadaProduto::Pesquisar()
{
    protegidoAvancada([this] {
        products::RestricoesPesquisaProduto r;
        r.usuarioComLista = products::UsuarioComListaProdutos(it_iidUsuario, shared::mainConnection().IBDezeridi);
        sSqlProduto = products::SqlPesquisaProduto(products::PesquisaProduto::Avancada, campos_.criterios(), r);
        accept();
    });
}

void TfrmPesquisaAvancadaProduto::LimpaPesquisa()
{
    campos_.limpa();
    mePalavraChave->setFocus();
}

void TfrmPesquisaAvancadaProduto::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Pesquisar();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
