#include "shell/forms/Aberturas.h"
#include "products/forms/UnCodigosProdutoDialogos.h"
#include "products/forms/UnParPlanilhaProdutoDisponivelVenda.h"

#include "platform/core/Messages.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCadastroProdutos.h"
#include "products/forms/UnCadastrosClassificacao.h"
#include "products/forms/UnCadastroCodigoIdentificacaoProduto.h"
#include "products/forms/UnCriarTabelaPreco.h"
#include "products/forms/UnPesquisaAvancadaProduto.h"
#include "products/forms/UnPesquisaProdutoComercio.h"
#include "products/forms/UnPrecoProQuantidade.h"
#include "products/forms/UnTabelaPrecoProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QBoxLayout>
#include <QVBoxLayout>

TfrmParPlanilhaProdutoDisponivelVenda::TfrmParPlanilhaProdutoDisponivelVenda(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParPlanilhaProdutoDisponivelVenda"));
    setWindowTitle(QStringLiteral("Produtos Disponíveis para Venda"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(new QLabel(QStringLiteral("Nome da Planilha"), area));
    mskNomeRelatorio = new QLineEdit(area);
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    // The limit fits the default name (31 characters), so it is never cut.
    mskNomeRelatorio->setMaxLength(31);
    mskNomeRelatorio->setText(QStringLiteral("Produtos Disponíveis para Venda"));
    layout->addWidget(mskNomeRelatorio);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("Gerar Planilha"));
    BitBtn1 = new QPushButton(QStringLiteral("Publicar Planilha"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Beside the confirm button, in the bottom panel's row of buttons.
    if (auto* linha = qobject_cast<QBoxLayout*>(Panel1->layout()->itemAt(1)->layout()))
        linha->insertWidget(1, BitBtn1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { btnConfirmarClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TfrmParPlanilhaProdutoDisponivelVenda::btnConfirmarClick()
{
    GerarPlanilhaPrecosProdutos(mskNomeRelatorio->text(), true, shared::mainConnection().IBDezeridi);
}

void TfrmParPlanilhaProdutoDisponivelVenda::BitBtn1Click()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    // The models register on the model of key -1, the one the price list
    // is published as.
    if (auto* modelos = dynamic_cast<shell::PublicaPlanilha*>(
            mw->AbreRegistro(QStringLiteral("TfrmTabelaRelatorio"), QStringLiteral("id_relatorio"), -1, false)))
        modelos->publicaPlanilha(mskNomeRelatorio->text());
}

namespace products::forms {

void installProductsForms()
{
    shell::registerForm(QStringLiteral("TfrmParPlanilhaProdutoDisponivelVenda"),
                        [](QWidget*) -> QWidget* { return new TfrmParPlanilhaProdutoDisponivelVenda; });
    shell::registerForm(QStringLiteral("TfrmCriarTabelaPreco"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCriarTabelaPreco(parent); });
    shell::registerForm(QStringLiteral("TfrmTabelaPrecoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmTabelaPrecoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmPesquisaAvancadaProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPesquisaAvancadaProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmPrecoProQuantidade"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPrecoProQuantidade(parent); });
    shared::setProductSearchLauncher(&SelecionaProdutoPelaPesquisa);
    shell::registerForm(QStringLiteral("TfrmGerarCodigoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarCodigoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmAtualizaCodigoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizaCodigoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmParametroDuplicarProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParametroDuplicarProduto(parent); });
    installCadastroProdutos();
    installPrecosForms();
    installSelecionarProdutos();
    installImportacoesPreco();
    installCadastrosClassificacao();
    shell::registerForm(QStringLiteral("TfrmCadastroCodigoIdentificacaoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroCodigoIdentificacaoProduto(parent); });
}

}  // namespace products::forms
