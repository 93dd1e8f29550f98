#include "products/forms/UnFaixaPrecoConsulta.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;
using shell::forms::aoClicar;
using shell::forms::botaoNomeado;

TfrmAtualizaFaixaPreco::TfrmAtualizaFaixaPreco(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizaFaixaPreco"));
    setWindowTitle(QStringLiteral("Alteração das Faixas de Preço dos Produtos"));
    auto* v = new QVBoxLayout(areaParametros());
    auto* pesquisa = new QGroupBox(QStringLiteral("Opções para Pesquisa"));
    auto* fp = new QFormLayout(pesquisa);
    lkGrupo = new QComboBox;
    lkGrupo->setObjectName(QStringLiteral("lkGrupo"));
    lkGrupo->setMinimumWidth(300);
    // The groups come again at every activation.
    listaReabertaNaAtivacao(lkGrupo, [this] {
        reencheMantendoEscolha(lkGrupo, [this] {
            lkGrupo->clear();
            lkGrupo->addItem(QStringLiteral("<Todos>"), 0);
            for (const auto& [id, nome] : products::GruposFaixa())
                lkGrupo->addItem(nome, id);
        });
    });
    fp->addRow(QStringLiteral("Grupo do Produto"), lkGrupo);
    auto* ordem = new QHBoxLayout;
    rbNome = new QRadioButton(QStringLiteral("Nome do Produto"));
    rbNome->setObjectName(QStringLiteral("rbNome"));
    rbCodigo = new QRadioButton(QStringLiteral("Código do Produto"));
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbNome->setChecked(true);
    ordem->addWidget(rbNome);
    ordem->addWidget(rbCodigo);
    btnPesquisar = botaoNomeado(QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"), pesquisa);
    ordem->addWidget(btnPesquisar);
    fp->addRow(QStringLiteral("Ordenação"), ordem);
    v->addWidget(pesquisa);

    auto* fprod = new QFormLayout;
    lkNomeProduto = new QComboBox;
    lkNomeProduto->setObjectName(QStringLiteral("lkNomeProduto"));
    lkNomeProduto->setMinimumWidth(360);
    lkCodigoProduto = new QComboBox;
    lkCodigoProduto->setObjectName(QStringLiteral("lkCodigoProduto"));
    lkCodigoProduto->setMinimumWidth(200);
    fprod->addRow(QStringLiteral("Nome do Produto"), lkNomeProduto);
    fprod->addRow(QStringLiteral("Código do Produto"), lkCodigoProduto);
    v->addLayout(fprod);

    auto* faixas = new QGroupBox(QStringLiteral("Faixas de Preço do Produto"));
    auto* g = new QGridLayout(faixas);
    for (int bloco = 0; bloco < 2; ++bloco) {
        g->addWidget(new QLabel(QStringLiteral("Preços a Partir de:")), 0, bloco * 2);
        g->addWidget(new QLabel(QStringLiteral("Faixa de Preço")), 0, bloco * 2 + 1);
        for (int i = 0; i < 10; ++i) {
            const size_t k = size_t(bloco * 10 + i);
            cePreco[k] = new QLineEdit;
            cePreco[k]->setObjectName(QStringLiteral("cePreco%1").arg(k + 1));
            cePreco[k]->setMinimumWidth(110);
            edtFaixaPreco[k] = new QLineEdit;
            edtFaixaPreco[k]->setObjectName(QStringLiteral("edtFaixaPreco%1").arg(k + 1));
            edtFaixaPreco[k]->setMaxLength(1);
            edtFaixaPreco[k]->setMinimumWidth(40);
            connect(edtFaixaPreco[k], &QLineEdit::textEdited, edtFaixaPreco[k],
                    [e = edtFaixaPreco[k]](const QString& t) { e->setText(t.toUpper()); });
            g->addWidget(cePreco[k], i + 1, bloco * 2);
            g->addWidget(edtFaixaPreco[k], i + 1, bloco * 2 + 1);
        }
    }
    v->addWidget(faixas);
    auto* botoes = new QHBoxLayout;
    btnAnterior = botaoNomeado(QStringLiteral("btnAnterior"), QStringLiteral("Produto Anterior"), areaParametros());
    btnSeguinte = botaoNomeado(QStringLiteral("btnSeguinte"), QStringLiteral("Produto Seguinte"), areaParametros());
    btnSalvar = botaoNomeado(QStringLiteral("btnSalvar"), QStringLiteral("Salvar"), areaParametros());
    btnCancelar = botaoNomeado(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), areaParametros());
    for (QPushButton* b : {btnAnterior, btnSeguinte, btnSalvar, btnCancelar})
        botoes->addWidget(b);
    v->addLayout(botoes);
    btnConfirmar->hide();

    aoClicar(this, btnPesquisar, [this] { Pesquisa(); });
    connect(lkNomeProduto, &QComboBox::activated, this, [this](int i) { EscolheProduto(i); });
    connect(lkCodigoProduto, &QComboBox::activated, this, [this](int i) { EscolheProduto(i); });
    aoClicar(this, btnSalvar, [this] {
        Salva();
        CarregaFaixas();
    });
    aoClicar(this, btnCancelar, [this] { CarregaFaixas(); });
    aoClicar(this, btnAnterior, [this] {
        Salva();
        EscolheProduto(lkNomeProduto->currentIndex() - 1);
    });
    aoClicar(this, btnSeguinte, [this] {
        Salva();
        EscolheProduto(lkNomeProduto->currentIndex() + 1);
    });
    estado();
    resize(620, 640);
}

int TfrmAtualizaFaixaPreco::produto() const { return lkNomeProduto->currentData().toInt(); }

void TfrmAtualizaFaixaPreco::Pesquisa()
{
    lkNomeProduto->clear();
    lkCodigoProduto->clear();
    for (const auto& [id, nome, codigo] : products::ProdutosFaixa(lkGrupo->currentData().toInt(), rbCodigo->isChecked())) {
        lkNomeProduto->addItem(nome, id);
        lkCodigoProduto->addItem(codigo, id);
    }
    lkNomeProduto->setCurrentIndex(-1);
    lkCodigoProduto->setCurrentIndex(-1);
    lkNomeProduto->setFocus();
    CarregaFaixas();
}

void TfrmAtualizaFaixaPreco::EscolheProduto(int indice)
{
    if (indice < 0 || indice >= lkNomeProduto->count())
        return;
    lkNomeProduto->setCurrentIndex(indice);
    lkCodigoProduto->setCurrentIndex(indice);
    CarregaFaixas();
}

namespace {

// The band prices and the prices of the tables take the system's value
// mask, two places without one.
QString mascaraFaixas()
{
    const QString m = shared::displayMasks().sMascaraValor;
    return m.isEmpty() ? QStringLiteral("###,###,##0.00") : m;
}

}  // namespace

void TfrmAtualizaFaixaPreco::CarregaFaixas()
{
    for (size_t i = 0; i < 20; ++i) {
        cePreco[i]->clear();
        edtFaixaPreco[i]->clear();
    }
    estado();
    if (produto() <= 0)
        return;
    bool mais = false;
    const products::FaixasPreco f = products::CarregaFaixas(shared::mainConnection().IBTransaction, produto(), &mais);
    if (mais)
        platform::ui::messageBox(QStringLiteral("Existem mais de 20 faixas de preço para este produto. Esta rotina irá salvar "
                                                "apenas as 20 primeiras faixas."),
                                 platform::ui::Icon::Warning);
    for (size_t i = 0; i < 20; ++i)
        if (!f[i].vazia()) {
            cePreco[i]->setText(platform::formatFloat(f[i].preco, mascaraFaixas()));
            edtFaixaPreco[i]->setText(f[i].letra);
        }
    cePreco[0]->setFocus();
}

void TfrmAtualizaFaixaPreco::Salva()
{
    if (produto() <= 0)
        return;
    products::FaixasPreco f{};
    for (size_t i = 0; i < 20; ++i) {
        const QString texto = cePreco[i]->text().trimmed();
        const auto preco = Decimal::parseBrazilian(texto.isEmpty() ? QStringLiteral("0") : texto);
        if (!preco) {
            cePreco[i]->setFocus();
            platform::ui::refuse(QStringLiteral("Existem faixas de preço com valor inválido."));
        }
        f[i] = {*preco, edtFaixaPreco[i]->text()};
    }
    try {
        products::SalvaFaixas(shared::mainConnection().IBTransaction, produto(), f);
    } catch (const platform::SilentAbort&) {
        cePreco[0]->setFocus();
        throw;
    }
}

void TfrmAtualizaFaixaPreco::estado()
{
    const int i = lkNomeProduto->currentIndex();
    const bool com = produto() > 0;
    btnSalvar->setEnabled(com);
    btnCancelar->setEnabled(com);
    btnAnterior->setEnabled(com && i > 0);
    btnSeguinte->setEnabled(com && i + 1 < lkNomeProduto->count());
}

// --- consultation -------------------------------------------------------------------------------

TfrmConsultarPrecoProduto::TfrmConsultarPrecoProduto(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultarPrecoProduto"));
    setWindowTitle(QStringLiteral("Consultar Preços do Produto"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto* linha = new QHBoxLayout;
    edtProduto = new QLineEdit(QStringLiteral("<NENHUM>"));
    edtProduto->setObjectName(QStringLiteral("lkProduto"));
    edtProduto->setReadOnly(true);
    edtProduto->setMinimumWidth(360);
    btnPesquisarProduto = botaoNomeado(QStringLiteral("btnPesquisarProduto"), QStringLiteral("Pesquisar Produto"), this);
    linha->addWidget(edtProduto);
    linha->addWidget(btnPesquisarProduto);
    f->addRow(QStringLiteral("Produto"), linha);
    lblCodigoInterno = new QLabel;
    lblCodigoInterno->setObjectName(QStringLiteral("lblCodigoInterno"));
    lblCodigoInterno->setMinimumWidth(120);
    f->addRow(QStringLiteral("Código Interno"), lblCodigoInterno);
    lblUnidade = new QLabel;
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    lblUnidade->setMinimumWidth(80);
    f->addRow(QStringLiteral("Unidade"), lblUnidade);
    v->addLayout(f);
    grdPrecos = new QTableWidget(0, 4);
    grdPrecos->setObjectName(QStringLiteral("grdPrecos"));
    grdPrecos->setHorizontalHeaderLabels(
        {QStringLiteral("Tabela de Preço"), QStringLiteral("Preço"), QStringLiteral("Vendas"), QStringLiteral("Restrito")});
    grdPrecos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPrecos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPrecos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(grdPrecos, 1);
    auto* botoes = new QHBoxLayout;
    btnConsultarTabela = botaoNomeado(QStringLiteral("btnConsultarTabela"), QStringLiteral("Consultar Tabela de Preço"), this);
    btnFechar = botaoNomeado(QStringLiteral("btnFechar"), QStringLiteral("Fechar"), this);
    botoes->addWidget(btnConsultarTabela);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    v->addLayout(botoes);
    aoClicar(this, btnPesquisarProduto, [this] {
        const int p = SelecionaProduto(true, false, 0);
        if (p > 0)
            pc_CarregaRegistros(p);
    });
    aoClicar(this, btnConsultarTabela, [this] { ConsultaTabela(); });
    // The double click is the button's way in: nothing while the button is off.
    connect(grdPrecos, &QTableWidget::cellDoubleClicked, btnConsultarTabela, &QAbstractButton::click);
    connect(btnFechar, &QPushButton::clicked, this, [this] { janela()->close(); });
    resize(620, 380);
}

void TfrmConsultarPrecoProduto::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.produto > 0)
        pc_CarregaRegistros(escolha.produto);
}

void TfrmConsultarPrecoProduto::pc_CarregaRegistros(int idProduto)
{
    // A record request left for this opening is not for the next register.
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro.clear();
    produto_ = idProduto;
    grdPrecos->setRowCount(0);
    if (idProduto <= 0)
        return;
    edtProduto->setText(RetornaCdProduto(idProduto) + QStringLiteral(" - ") + RetornaNomeProdutoID(idProduto));
    lblCodigoInterno->setText(RetornaCdProduto(idProduto));
    lblUnidade->setText(RetornaUnidadeProduto(idProduto));
    TfrmClassePrincipal* mw = principal();
    const int usuario = mw ? mw->codusuario : 0;
    const auto precos = products::PrecosProdutoUsuario(shared::mainConnection().IBTransaction, idProduto, usuario);
    grdPrecos->setRowCount(int(precos.size()));
    int r = 0;
    for (const auto& p : precos) {
        auto* nome = new QTableWidgetItem(p.nomeTabela);
        nome->setData(Qt::UserRole, p.tabela);
        grdPrecos->setItem(r, 0, nome);
        auto* preco = new QTableWidgetItem(shared::formatMasked(p.preco, mascaraFaixas()));
        preco->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPrecos->setItem(r, 1, preco);
        grdPrecos->setItem(r, 2, new QTableWidgetItem(p.ativa));
        grdPrecos->setItem(r, 3, new QTableWidgetItem(p.restrita));
        ++r;
    }
    if (r > 0)
        grdPrecos->selectRow(0);
}

void TfrmConsultarPrecoProduto::ConsultaTabela()
{
    const int linha = grdPrecos->currentRow();
    if (linha < 0 || !grdPrecos->item(linha, 0))
        return;
    const int tabela = grdPrecos->item(linha, 0)->data(Qt::UserRole).toInt();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (menu && tabela > 0)
        menu->AbreRegistro(QStringLiteral("TfrmTabelaPreco"), QStringLiteral("ID_TABELA_PRECO"), tabela, false);
}
