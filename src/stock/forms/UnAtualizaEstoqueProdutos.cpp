#include "stock/forms/UnAtualizaEstoqueProdutos.h"

#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "stock/UnPosicaoEstoque.h"
#include "stock/UnProdutosDuplicados.h"

#include <QComboBox>
#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

const char* const kOpcoesAtualizaEstoque[5] = {
    "&1. Verificação dos Estoques (apenas verifica se existem produtos com estoques desatualizados)",
    "&2. Atualização Rápida (atualiza apenas os estoques atual, disponível e final)",
    "&3. Atualização Completa (atualiza os estoques e o custo médio diário dos produtos)",
    "&4. Seleciona os Produtos com Divergências nos Estoques",
    "&5. Atualização Completa dos Produtos Selecionados",
};

void encheAtualiza(QComboBox* c, const QList<stock::ItemLista>& itens, const QString& vazio)
{
    const QSignalBlocker b(c);
    // Filled again, the list keeps the choice still listed.
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(vazio, 0);
    for (const stock::ItemLista& i : itens)
        c->addItem(i.nome, i.id);
    c->setCurrentIndex(std::max(0, atual.isValid() ? c->findData(atual) : 0));
}

}  // namespace

TfrmAtualizaEstoqueProdutos2::TfrmAtualizaEstoqueProdutos2(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizaEstoqueProdutos2"));
    setWindowTitle(QStringLiteral("Atualiza Estoque dos Produtos"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);

    auto* selecao = new QGroupBox(QStringLiteral("Seleção de Produtos:"), area);
    auto* grade = new QGridLayout(selecao);
    int linha = 0;
    const auto campo = [&](const QString& rotulo, const char* nome, QLabel** guarda = nullptr) {
        auto* c = new QComboBox(selecao);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(40);
        auto* l = new QLabel(rotulo, selecao);
        l->setBuddy(c);
        if (guarda)
            *guarda = l;
        grade->addWidget(l, linha, 0);
        grade->addWidget(c, linha++, 1);
        return c;
    };
    lkProduto = campo(QStringLiteral("&Produto:"), "lkProduto");
    lkFabricante = campo(QStringLiteral("&Fabricante:"), "lkFabricante", &lblFabricante);
    lkTipoProduto = campo(QStringLiteral("&Tipo do Produto:"), "lkTipoProduto");
    lkGrupoProduto = campo(QStringLiteral("&Grupo do Produto"), "lkGrupoProduto");
    lkAplicacao = campo(QStringLiteral("&Aplicação do Produto:"), "lkAplicacao");
    coluna->addWidget(selecao);

    auto* acoes = new QGroupBox(QStringLiteral("Ações Disponíveis"), area);
    auto* la = new QVBoxLayout(acoes);
    for (int i = 0; i < 5; ++i) {
        rbOpcao[i] = new QRadioButton(QString::fromUtf8(kOpcoesAtualizaEstoque[i]), acoes);
        rbOpcao[i]->setObjectName(QStringLiteral("rbOpcao%1").arg(i + 1));
        la->addWidget(rbOpcao[i]);
    }
    rbOpcao[0]->setChecked(true);
    coluna->addWidget(acoes);

    auto* progresso = new QGridLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblFase = new QLabel(area);
    lblFase->setObjectName(QStringLiteral("lblFase"));
    pbProgresso = new QProgressBar(area);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    lblTempoTotal = new QLabel(area);
    lblTempoTotal->setObjectName(QStringLiteral("lblTempoTotal"));
    progresso->addWidget(lblAguarde, 0, 0);
    progresso->addWidget(lblFase, 0, 1);
    progresso->addWidget(pbProgresso, 1, 0, 1, 2);
    progresso->addWidget(new QLabel(QStringLiteral("Tempo Total:"), area), 2, 0);
    progresso->addWidget(lblTempoTotal, 2, 1);
    progresso->setColumnStretch(1, 1);
    coluna->addLayout(progresso);
    coluna->addStretch(1);
    mostraProgresso(false);

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmAtualizaEstoqueProdutos2::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    const QString fabricante = NomeCategoriaPessoa(QStringLiteral("FABRICANTE"));
    if (!fabricante.isEmpty())
        lblFabricante->setText(fabricante + QLatin1Char(':'));
    lblTempoTotal->clear();
    mostraProgresso(false);
    // The lists come again at every activation.
    listaReabertaNaAtivacao(lkProduto, [this] {
        shell::runGuarded([this] {
        QList<stock::ItemLista> produtos;
        for (const stock::ProdutoLista& p : stock::ListaProdutosMesclagem(false))
            produtos.append({p.id, p.nome});
        encheAtualiza(lkProduto, produtos, QStringLiteral("<TODOS>"));
        encheAtualiza(lkFabricante, stock::ListaFabricantes(), QStringLiteral("<TODOS>"));
        encheAtualiza(lkTipoProduto, stock::ListaTiposProduto(), QStringLiteral("<TODOS>"));
        encheAtualiza(lkGrupoProduto, stock::ListaGruposProduto(), QStringLiteral("<TODOS>"));
        encheAtualiza(lkAplicacao, stock::ListaAtividades(), QStringLiteral("<TODAS>"));
        });
    });
}

void TfrmAtualizaEstoqueProdutos2::mostraProgresso(bool visivel)
{
    lblAguarde->setVisible(visivel);
    lblFase->setVisible(visivel);
    pbProgresso->setVisible(visivel);
    if (!visivel)
        lblFase->clear();
}

stock::SelecaoAtualizaEstoque TfrmAtualizaEstoqueProdutos2::selecao() const
{
    stock::SelecaoAtualizaEstoque s;
    s.produto = lkProduto->currentData().toInt();
    s.fabricante = lkFabricante->currentData().toInt();
    s.tipoProduto = lkTipoProduto->currentData().toInt();
    s.grupoProduto = lkGrupoProduto->currentData().toInt();
    s.atividade = lkAplicacao->currentData().toInt();
    return s;
}

void TfrmAtualizaEstoqueProdutos2::btnConfirmarClick()
{
    int opcao = 1;
    for (int i = 0; i < 5; ++i)
        if (rbOpcao[i]->isChecked())
            opcao = i + 1;
    lblTempoTotal->clear();
    QElapsedTimer relogio;
    relogio.start();
    struct Esconde {
        TfrmAtualizaEstoqueProdutos2* f;
        ~Esconde() { f->mostraProgresso(false); }
    } esconde{this};
    mostraProgresso(true);
    pbProgresso->setRange(0, 0);
    stock::AcompanhaAtualizaEstoque a;
    a.fase = [this](const QString& t) {
        lblFase->setText(t);
        pbProgresso->setRange(0, 0);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    a.passo = [this](int feitos, int total) {
        pbProgresso->setRange(0, total);
        pbProgresso->setValue(feitos);
        if (feitos % 50 == 0 || feitos == total)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const auto tempo = [&] {
        lblTempoTotal->setText(QTime(0, 0).addMSecs(int(relogio.elapsed())).toString(QStringLiteral("hh:mm:ss")));
    };
    const stock::SelecaoAtualizaEstoque s = selecao();
    switch (opcao) {
    case 1: {
        const stock::DivergenciasEstoque d = stock::VerificaEstoques(s, a);
        if (d.nenhuma()) {
            tempo();
            mostraProgresso(false);
            platform::ui::showInfo(QStringLiteral(
                "Verificação efetuada com sucesso. O estoque de todos produtos está atualizado."));
        } else {
            mostraProgresso(false);
            platform::ui::showWarning(
                QStringLiteral("Existem produtos com o estoque desatualizado.\n"
                               "Execute a opção 2 de Atualização Rápida e novamente a opção 1 para Verificação do Estoque.\n"
                               "Se o problema persistir execute a opção 3 para Atualização Completa."));
        }
        return;
    }
    case 2:
        stock::AtualizacaoRapida(s, a);
        break;
    case 3:
        stock::AtualizacaoCompleta(s, a);
        break;
    case 4: {
        const int n = stock::SelecionaProdutosDivergentes(shared::logUser(), a);
        tempo();
        mostraProgresso(false);
        if (n > 0)
            platform::ui::showWarning(QStringLiteral("Quantidade de produtos selecionados: ")
                                      + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n));
        else
            platform::ui::showInfo(QStringLiteral("Nenhum produto selecionado!"));
        return;
    }
    case 5:
        if (!stock::AtualizaProdutosSelecionados(shared::logUser(), s, a)) {
            mostraProgresso(false);
            platform::ui::showInfo(QStringLiteral("Nenhum produto selecionado!"));
            return;
        }
        break;
    }
    tempo();
    mostraProgresso(false);
    platform::ui::showInfo(QStringLiteral("Atualização efetuada com sucesso."));
}
