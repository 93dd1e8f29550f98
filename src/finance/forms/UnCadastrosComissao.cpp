/*
 * Builds the commission registers: by sales margin, price-band tables, product bands, payment
 * condition, discount reduction, manufacturer and settlements, plus a read-only view of generated
 * postings. TfrmCadastroComissao supplies the common cycle: reabreListas refreshes the lookup
 * datasets, encheTodas refills the combos from them, and the main dataset is reopened with the
 * grid's fields before the base shows it. Each screen's constructor describes its page, its name
 * columns and its grid, and its own reabreListas names the lookups it depends on. Several screens
 * also replace label texts with the configured category names when shown or activated.
 */
#include "finance/forms/UnCadastrosComissao.h"
#include "shared/UnDatas.h"

#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnRegrasComissao.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresOperacao.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;

namespace {

// Turns a category key into the text put on labels and grid titles. Callers read it again when a
// screen is shown or activated, so a changed name appears without rebuilding the form.
QString categoria(const char* chave) { return NomeCategoriaPessoa(QString::fromLatin1(chave)); }

}  // namespace

// --- the shape shared by the commission registers ----------------------------------------------

TfrmCadastroComissao::TfrmCadastroComissao(QWidget* parent, const QString& nome, const QString& titulo, DataSet* dados)
    : TfrmCadastroFinanceiro(parent, nome, titulo)
{
    // May be null when the data module does not exist; FormShow and FormActivate test for that
    // before touching the dataset.
    NomeDataSet = dados;
}

QComboBox* TfrmCadastroComissao::listaTodos(QWidget* p, const char* campo, const QString& rotulo, const QString& nomeLista,
                                            const QString& todos)
{
    QComboBox* c = lista(p, campo, rotulo, nomeLista);
    todos_ << qMakePair(c, todos);
    // An empty value shows the entry that stands for every row.
    const auto mostraTodos = [c] {
        // Index -1 means the record's value matched no entry. Entry 0 is then shown with signals
        // blocked, so that displaying a record is not reported by the combo as a change of choice.
        // An empty combo is left alone, as it has no entry 0.
        if (c->currentIndex() < 0 && c->count() > 0) {
            const bool b = c->blockSignals(true);
            c->setCurrentIndex(0);
            c->blockSignals(b);
        }
    };
    // Connected after lista has created the combo, with the combo itself as context, so the link
    // ends when the combo is destroyed. Both signals are needed: one for moves and value changes,
    // the other for entering or leaving an edit.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, c, mostraTodos);
    connect(dsPadrao, &platform::db::DataSource::stateChanged, c, mostraTodos);
    return c;
}

// Use this instead of encheListas in these screens, since a plain refill would lose the "all"
// texts. The count test covers lists that came back with no entries.
void TfrmCadastroComissao::encheTodas()
{
    encheListas();
    for (const auto& [combo, texto] : todos_)
        if (combo->count() > 0)
            combo->setItemText(0, texto);
}

// The order matters: lookups are reopened first, combos are filled from the fresh rows, the main
// dataset is reopened, and only then does the base show run.
void TfrmCadastroComissao::FormShow()
{
    reabreListas();
    encheTodas();
    // The dataset is closed so that showFields can apply the column set to a fresh opening. This
    // is skipped during an edit, where closing would lose the pending record, and when no columns
    // were given.
    if (NomeDataSet && !colunas_.empty() && !editando(*NomeDataSet)) {
        NomeDataSet->close();
        NomeDataSet->showFields(colunas_);
    }
    TfrmCadastroFinanceiro::FormShow();
}

// Picks up rows added in other screens in the meantime. During an edit the combos stay as they
// are, so the choice in progress is not disturbed.
void TfrmCadastroComissao::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (NomeDataSet && !editando(*NomeDataSet)) {
        reabreListas();
        encheTodas();
    }
}

// --- margin --------------------------------------------------------------------------------------

TfrmComissaoVendedor::TfrmComissaoVendedor(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmComissaoVendedor"), QStringLiteral("Comissão por Margem de Venda"), nullptr)
{
    // The screen's own dataset, bound before the base's show.
    finance::PreparaComissaoMargem(IBQ_TAB_COMISSAO);
    NomeDataSet = &IBQ_TAB_COMISSAO;
    // The base was built without a dataset, so dsPadrao has to be pointed at this one by hand,
    // before the fields below are created on the page.
    dsPadrao->setDataSet(&IBQ_TAB_COMISSAO);
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_VENDEDOR", categoria("Vendedor") + QStringLiteral(":"), QStringLiteral("vendedores"));
    // This relies on lista naming the combo after its field. The label is kept because FormShow
    // rewrites its text.
    lblVendedor = rotuloDe(findChild<QComboBox*>(QStringLiteral("ID_VENDEDOR")));
    campo(p, "PO_MARGEM", QStringLiteral("% Margem a partir de:"));
    campo(p, "PO_COMISSAO", QStringLiteral("% Comissão:"));
    // The grid shows the seller's NM_PESQUISA, found by matching ID_VENDEDOR with ID_PESSOA in the
    // lookup, in place of the bare number. Without dmLookUp a null lookup is passed.
    nomeNaGrade("ID_VENDEDOR", "nm_vendedor", categoria("Vendedor"), dmLookUp ? &dmLookUp->lista(QStringLiteral("IBQ_Vendedor")) : nullptr,
                "ID_PESSOA", "NM_PESQUISA");
    escondeNaGrade({"ID_COMISSAO"});
    colunasGrade({{QStringLiteral("ID_COMISSAO"), QStringLiteral("Código")}, {QStringLiteral("nm_vendedor"), QStringLiteral("Vendedor")}, {QStringLiteral("PO_MARGEM"), QStringLiteral("% Margem")}, {QStringLiteral("PO_COMISSAO"), QStringLiteral("% Comissão")}});
    resize(640, 300);
}

void TfrmComissaoVendedor::FormShow()
{
    NomeDataSet = &IBQ_TAB_COMISSAO;
    TfrmCadastroComissao::FormShow();
    const QString vendedor = categoria("Vendedor");
    if (lblVendedor)
        lblVendedor->setText(vendedor + QStringLiteral(":"));
    // Set after the base show, so the title given here is the one that stays over the column text
    // from the constructor.
    titulo("nm_vendedor", vendedor);
}

// The only lookup here is the sellers' one, which serves the name column of the grid.
void TfrmComissaoVendedor::reabreListas()
{
    if (dmLookUp)
        dmLookUp->Reabre(QStringLiteral("IBQ_Vendedor"));
}

// --- price-band tables ---------------------------------------------------------------------------

TfrmTabelaComissao::TfrmTabelaComissao(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmTabelaComissao"), QStringLiteral("Tabelas de Comissões por Faixa de Preço"),
                           DmDezeridi ? &DmDezeridi->IBQ_Comissao_Vendedor : nullptr)
{
    // A table holds just a name in this screen. Its percentages per band are entered in
    // TfrmComissaoTabela, which refers to it by ID_COMISSAO_VENDEDOR.
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "NM_COMISSAO_VENDEDOR", QStringLiteral("Nome da Tabela:"));
    titulo("ID_COMISSAO_VENDEDOR", QStringLiteral("Código"));
    colunasGrade({{QStringLiteral("ID_COMISSAO_VENDEDOR"), QStringLiteral("Código")}, {QStringLiteral("NM_COMISSAO_VENDEDOR"), QStringLiteral("Nome da Tabela")}});
    resize(600, 260);
}

// --- product bands -------------------------------------------------------------------------------

TfrmTabelaFaixaPreco::TfrmTabelaFaixaPreco(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmTabelaFaixaPreco"), QStringLiteral("Faixas de Preço dos Produto"),
                           DmDezeridi ? &DmDezeridi->IBQ_TabelaFaixaPreco : nullptr)
{
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_PRODUTO", QStringLiteral("Produto:"), QStringLiteral("produtos"));
    campo(p, "VL_FAIXA_PRECO", QStringLiteral("Preço a partir de:"));
    // The band is a short code. TfrmComissaoTabela has a field of the same name, DS_FAIXA_PRECO,
    // next to the commission table and its percentage.
    QLineEdit* faixa = campo(p, "DS_FAIXA_PRECO", QStringLiteral("Faixa de Preço:"), true);
    faixa->setMaximumWidth(80);
    nomeNaGrade("ID_PRODUTO", "nm_produto", QStringLiteral("Produto"),
                dmLookUp ? &dmLookUp->lista(QStringLiteral("IBQ_Produto")) : nullptr, "ID_PRODUTO", "NM_PRODUTO");
    escondeNaGrade({"ID_FAIXA_PRECO"});
    colunasGrade({{QStringLiteral("ID_FAIXA_PRECO"), QStringLiteral("Código")}, {QStringLiteral("nm_produto"), QStringLiteral("Produto")}, {QStringLiteral("VL_FAIXA_PRECO"), QStringLiteral("Preço a partir de")}, {QStringLiteral("DS_FAIXA_PRECO"), QStringLiteral("Faixa")}});
    resize(700, 280);
}

// The value mask is read again on each activation, so a changed parameter takes effect without
// restarting. A blank parameter leaves the current format untouched.
void TfrmTabelaFaixaPreco::FormActivate()
{
    TfrmCadastroComissao::FormActivate();
    // The price shown with the firm's value mask.
    const QString mascara = LeParametro(QStringLiteral("FM_MASCARA_VALOR")).trimmed();
    if (NomeDataSet && !mascara.isEmpty())
        if (auto* def = const_cast<FieldDef*>(NomeDataSet->findFieldDef(QStringLiteral("VL_FAIXA_PRECO"))))
            def->displayFormat = mascara;
}

void TfrmTabelaFaixaPreco::reabreListas()
{
    if (dmLookUp)
        dmLookUp->Reabre(QStringLiteral("IBQ_Produto"));
}

// --- table and band ------------------------------------------------------------------------------

TfrmComissaoTabela::TfrmComissaoTabela(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmComissaoTabela"), QStringLiteral("Comissão por Tabela e Faixa de Preço"),
                           DmDezeridi ? &DmDezeridi->IBQ_ComissaoTabela : nullptr)
{
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_COMISSAO_VENDEDOR", QStringLiteral("Tabela de Comissão:"), QStringLiteral("tabelasComissao"));
    QLineEdit* faixa = campo(p, "DS_FAIXA_PRECO", QStringLiteral("Faixa de Preço:"), true);
    faixa->setMaximumWidth(80);
    campo(p, "PO_COMISSAO", QStringLiteral("% Comissão:"));
    // The name column looks into the same dataset that TfrmTabelaComissao edits, so both screens
    // depend on IBQ_Comissao_Vendedor.
    nomeNaGrade("ID_COMISSAO_VENDEDOR", "nm_comissao_vendedor", QStringLiteral("Tabela de Comissão"),
                DmDezeridi ? &DmDezeridi->IBQ_Comissao_Vendedor : nullptr, "ID_COMISSAO_VENDEDOR", "NM_COMISSAO_VENDEDOR");
    escondeNaGrade({"ID_COMISSAO_VENDEDOR_FAIXA"});
    colunasGrade({{QStringLiteral("ID_COMISSAO_VENDEDOR_FAIXA"), QStringLiteral("Código")}, {QStringLiteral("nm_comissao_vendedor"), QStringLiteral("Tabela de Comissão")}, {QStringLiteral("DS_FAIXA_PRECO"), QStringLiteral("Faixa")}, {QStringLiteral("PO_COMISSAO"), QStringLiteral("% Comissão")}});
    resize(660, 280);
}

// This lookup lives in DmDezeridi and not among the dmLookUp lists, so it is reopened directly
// instead of through Reabre. fetchAll brings in every row, so that a table far down the result can
// also be matched by the name column.
void TfrmComissaoTabela::reabreListas()
{
    if (!DmDezeridi)
        return;
    DmDezeridi->IBQ_Comissao_Vendedor.close();
    DmDezeridi->IBQ_Comissao_Vendedor.open();
    DmDezeridi->IBQ_Comissao_Vendedor.fetchAll();
}

// --- payment condition ---------------------------------------------------------------------------

TfrmComissaoCondicaoPagto::TfrmComissaoCondicaoPagto(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmComissaoCondicaoPagto"), QStringLiteral("Comissão por Condição de Pagamento"),
                           DmDezeridi ? &DmDezeridi->IBQ_Comissao_Cond_Pagto : nullptr)
{
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_EMPRESA", QStringLiteral("Nossa Zodurad:"), QStringLiteral("empresas"));
    listaTodos(p, "ID_VENDEDOR", QStringLiteral("Vendedor:"), QStringLiteral("vendedores"), QStringLiteral("<TODOS>"));
    listaTodos(p, "ID_PLANO_PAGTO", QStringLiteral("Plano de Pagamento:"), QStringLiteral("planosPagto"), QStringLiteral("<TODOS>"));
    campo(p, "PO_DESCONTO_MAX", QStringLiteral("Desconto Máximo Permitido:"));
    campo(p, "PO_COMISSAO", QStringLiteral("Comissão do Vendedor:"));
    // Unlike the screens that pass a null lookup, this one adds no name columns at all without
    // dmLookUp, because the address of a list cannot be taken from a null module.
    if (dmLookUp) {
        nomeNaGrade("ID_EMPRESA", "nm_empresa", QStringLiteral("Nossa Zodurad"), &dmLookUp->lista(QStringLiteral("IBQ_Empresa")),
                    "ID_PESSOA", "NM_PESQUISA");
        nomeNaGrade("ID_VENDEDOR", "nm_vendedor", QStringLiteral("Vendedor"), &dmLookUp->lista(QStringLiteral("IBQ_Vendedor")),
                    "ID_PESSOA", "NM_PESQUISA");
        nomeNaGrade("ID_PLANO_PAGTO", "nm_plano_pagto", QStringLiteral("Plano de Pagamento"),
                    &dmLookUp->lista(QStringLiteral("IBQ_PlanoPagamento")), "ID_PLANO_PAGTO", "NM_PLANO_PAGTO");
    }
    escondeNaGrade({"ID_COMISSAO_COND_PAGTO"});
    colunasGrade({{QStringLiteral("ID_COMISSAO_COND_PAGTO"), QStringLiteral("Código")}, {QStringLiteral("nm_empresa"), QStringLiteral("Nossa Zodurad")}, {QStringLiteral("nm_vendedor"), QStringLiteral("Vendedor")}, {QStringLiteral("nm_plano_pagto"), QStringLiteral("Plano de Pagamento")}, {QStringLiteral("PO_DESCONTO_MAX"), QStringLiteral("Desconto Máximo")}, {QStringLiteral("PO_COMISSAO"), QStringLiteral("Comissão do Vendedor")}});
    resize(720, 300);
}

// Replaces the constructor's fixed texts with the configured names. If the seller category reads
// "Representante", the field label becomes "Representante:" and the percentage is titled "Comissão
// do Representante".
void TfrmComissaoCondicaoPagto::FormActivate()
{
    TfrmCadastroComissao::FormActivate();
    const QString empresa = categoria("NOSSA EMPRESA");
    const QString vendedor = categoria("Vendedor");
    const QString comissao = QStringLiteral("Comissão do ") + vendedor;
    struct Rotulo {
        const char* campo;
        QString texto;
    };
    for (const Rotulo& r : {Rotulo{"ID_EMPRESA", empresa}, Rotulo{"ID_VENDEDOR", vendedor}, Rotulo{"PO_COMISSAO", comissao}}) {
        // The editor is found by its field name, so renaming the object would leave its label
        // unchanged. Labels get a colon, grid titles do not.
        if (QLabel* l = rotuloDe(findChild<QWidget*>(QLatin1String(r.campo))))
            l->setText(r.texto + QStringLiteral(":"));
        titulo(r.campo, r.texto);
    }
    // The name columns are separate from the ID fields handled in the loop, so their titles must
    // be set as well.
    titulo("nm_empresa", empresa);
    titulo("nm_vendedor", vendedor);
}

void TfrmComissaoCondicaoPagto::reabreListas()
{
    if (!dmLookUp)
        return;
    // These are the same lists that the name columns point to; a lookup added to the constructor
    // belongs here too, or its rows would not be refreshed on show.
    for (const char* l : {"IBQ_Empresa", "IBQ_Vendedor", "IBQ_PlanoPagamento"})
        dmLookUp->Reabre(QLatin1String(l));
}

// --- reduction by discount -----------------------------------------------------------------------

TfrmReducaoComissao::TfrmReducaoComissao(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmReducaoComissao"), QStringLiteral("Redução da Comissão Conforme Desconto"),
                           dmProdutos ? &dmProdutos->IBQ_ReducaoComissao : nullptr)
{
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    // Each row is a discount threshold with its reduction. The screen has no lookup fields, so it
    // needs neither name columns nor a reabreListas of its own.
    campo(p, "PO_DESCONTO_MAXIMO", QStringLiteral("% Desconto Acima de:"));
    campo(p, "PO_REDUCAO_COMISSAO", QStringLiteral("% Redução da Comissão:"));
    escondeNaGrade({"ID_COMISSAO_REDUCAO"});
    colunasGrade({{QStringLiteral("ID_COMISSAO_REDUCAO"), QStringLiteral("Código")}, {QStringLiteral("PO_DESCONTO_MAXIMO"), QStringLiteral("Desconto Acima de")}, {QStringLiteral("PO_REDUCAO_COMISSAO"), QStringLiteral("Redução da Comissão")}});
    resize(600, 260);
}

// --- manufacturer --------------------------------------------------------------------------------

TfrmComissaoPorVendedor::TfrmComissaoPorVendedor(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmComissaoPorVendedor"), QStringLiteral("Comissão por Fabricante"),
                           DmDezeridi ? &DmDezeridi->IBQ_TAB_COMISSAO_POR_VENDEDOR : nullptr)
{
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_EMPRESA", QStringLiteral("Nossa Zodurad:"), QStringLiteral("empresas"));
    lista(p, "ID_VENDEDOR", QStringLiteral("Vendedor:"), QStringLiteral("vendedores"));
    // Only the manufacturer may stand for all; company and seller use plain lists. A row can thus
    // give one seller a general percentage, with further rows for particular manufacturers.
    listaTodos(p, "ID_FABRICANTE", QStringLiteral("Fabricante:"), QStringLiteral("fabricantes"), QStringLiteral("<Todos>"));
    campo(p, "PO_COMISSAO", QStringLiteral("% Comissão:"));
    if (dmLookUp) {
        nomeNaGrade("ID_EMPRESA", "nm_empresa", QStringLiteral("Nossa Zodurad"), &dmLookUp->lista(QStringLiteral("IBQ_Empresa")),
                    "ID_PESSOA", "NM_PESQUISA");
        nomeNaGrade("ID_VENDEDOR", "nm_vendedor", QStringLiteral("Vendedor"), &dmLookUp->lista(QStringLiteral("IBQ_Vendedor")),
                    "ID_PESSOA", "NM_PESQUISA");
        nomeNaGrade("ID_FABRICANTE", "nm_fabricante", QStringLiteral("Fabricante"),
                    &dmLookUp->lista(QStringLiteral("IBQ_Fabricante")), "ID_PESSOA", "NM_PESQUISA");
    }
    escondeNaGrade({"ID_COMISSAO_POR_VENDEDOR"});
    colunasGrade({{QStringLiteral("ID_COMISSAO_POR_VENDEDOR"), QStringLiteral("Código")}, {QStringLiteral("nm_empresa"), QStringLiteral("Nossa Zodurad")}, {QStringLiteral("nm_vendedor"), QStringLiteral("Vendedor")}, {QStringLiteral("nm_fabricante"), QStringLiteral("Fabricante")}, {QStringLiteral("PO_COMISSAO"), QStringLiteral("% Comissão")}});
    resize(720, 300);
}

// Returns early without dmLookUp, the same condition under which the constructor adds no name
// columns.
void TfrmComissaoPorVendedor::reabreListas()
{
    if (!dmLookUp)
        return;
    for (const char* l : {"IBQ_Empresa", "IBQ_Vendedor", "IBQ_Fabricante"})
        dmLookUp->Reabre(QLatin1String(l));
}

// --- settlements ---------------------------------------------------------------------------------

TfrmAcertoComissaoVenda::TfrmAcertoComissaoVenda(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmAcertoComissaoVenda"), QStringLiteral("Acertos de Comissão"),
                           DmDezeridi ? &DmDezeridi->IBQ_AcertoComissao : nullptr)
{
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "DT_PAGAMENTO", QStringLiteral("Data do Acerto:"));
    auto* nota = new QLabel(QStringLiteral("( data em que aparecerá no Relatório de Comissões )"), p);
    nota->setObjectName(QStringLiteral("lblNotaData"));
    // The note sits in columns 2 and 3 of row 0, beside the date. The cast requires the page's
    // layout to be a QGridLayout.
    static_cast<QGridLayout*>(p->layout())->addWidget(nota, 0, 2, 1, 2);
    // The property proximo says where the next field goes and must skip cells filled by hand. The
    // values fit two fields to a row: 2 starts row 1, which is where the Consultar button is
    // placed next to the seller, and 4 starts row 2, leaving the button's cell free. Moving either
    // widget means changing these numbers too.
    p->setProperty("proximo", 2);

    lkRepresentante = lista(p, "ID_VENDEDOR", QStringLiteral("Vendedor:"), QStringLiteral("vendedores"));
    // The combo no longer carries its field name after this, so a search for "ID_VENDEDOR" will
    // not find it; the label is therefore reached through the pointer.
    lkRepresentante->setObjectName(QStringLiteral("lkRepresentante"));
    lblRepresentante = rotuloDe(lkRepresentante);
    btnConsultarRepresentante = new QPushButton(QStringLiteral("Consultar"), p);
    btnConsultarRepresentante->setObjectName(QStringLiteral("btnConsultarRepresentante"));
    btnConsultarRepresentante->setToolTip(QStringLiteral("Consultar Fabricante"));
    static_cast<QGridLayout*>(p->layout())->addWidget(btnConsultarRepresentante, 1, 2);
    p->setProperty("proximo", 4);

    campo(p, "VL_ACERTO", QStringLiteral("Valor do Acerto:"));
    caixa(p, "ST_IRRF", QStringLiteral("Descontar IRRF"));
    QComboBox* tipo = lista(p, "TP_ACERTO", QStringLiteral("Tipo de Acerto:"), QString());
    tipo->setObjectName(QStringLiteral("DBRadioGroup_TipoAcerto"));
    // The type comes from two fixed options instead of a lookup. The record holds the letter D or
    // A and the text is only shown, so wording may change but the letters must match stored rows.
    data::forms::encheOpcoesFixas(tipo, {{QStringLiteral("Desconto"), QStringLiteral("D")},
                                         {QStringLiteral("Acréscimo"), QStringLiteral("A")}});
    campo(p, "DS_ACERTO", QStringLiteral("Histórico:"));
    QComboBox* empresa = lista(p, "ID_EMPRESA", QStringLiteral("Nossa Zodurad:"), QStringLiteral("empresas"));
    empresa->setObjectName(QStringLiteral("lk_Empresa"));
    lblEmpresa = rotuloDe(empresa);
    QLineEdit* chave = campo(p, "ID_ACERTO_COMISSAO", QStringLiteral("Código:"));
    chave->setObjectName(QStringLiteral("DBEdit_ID_ACERTO"));

    auto* controle = new QGroupBox(QStringLiteral("Controle de Pagto da Comissão"), p);
    controle->setObjectName(QStringLiteral("gbControlePagto"));
    auto* g = new QGridLayout(controle);
    auto* protocolo = new QLineEdit(controle);
    protocolo->setObjectName(QStringLiteral("ID_COMISSAO_GERADA"));
    auto* estorno = new QLineEdit(controle);
    estorno->setObjectName(QStringLiteral("ID_COMISSAO_ESTORNADA"));
    auto* l1 = new QLabel(QStringLiteral("Protocolo do Pagto:"), controle);
    l1->setBuddy(protocolo);
    auto* l2 = new QLabel(QStringLiteral("Protocolo do Estorno:"), controle);
    l2->setBuddy(estorno);
    g->addWidget(l1, 0, 0);
    g->addWidget(protocolo, 0, 1);
    g->addWidget(l2, 0, 2);
    g->addWidget(estorno, 0, 3);
    binder->bind(protocolo, QStringLiteral("ID_COMISSAO_GERADA"));
    binder->bind(estorno, QStringLiteral("ID_COMISSAO_ESTORNADA"));
    // Both protocol numbers are bound for display and then locked as a group; this screen never
    // lets the user type them. The settlement's own code is locked in the same way on the next
    // line.
    binder->setReadOnly(controle, true);
    binder->setReadOnly(chave, true);
    linha(p, controle, 0, 4);

    if (DmDezeridi) {
        titulo("DT_PAGAMENTO", QStringLiteral("Data do Acerto"));
        titulo("VL_ACERTO", QStringLiteral("Valor do Acerto"));
        titulo("TP_ACERTO", QStringLiteral("Tipo de Acerto (D/A)"));
        titulo("ST_IRRF", QStringLiteral("Descontar IRRF (S/N)"));
        titulo("DS_ACERTO", QStringLiteral("Histórico"));
        titulo("ID_COMISSAO_GERADA", QStringLiteral("Prot. Pagto"));
        titulo("ID_COMISSAO_ESTORNADA", QStringLiteral("Prot. Estorno"));
        escondeNaGrade({"ID_ACERTO_COMISSAO", "ID_VENDEDOR", "ID_EMPRESA", "ST_CALC_COMISSAO"});
    }
    // The button depends on the combo's text, which can change through a pick or through a move to
    // another record, so both signals lead to HabilitaBotoes.
    connect(lkRepresentante, &QComboBox::currentIndexChanged, this, [this] { HabilitaBotoes(); });
    connect(btnConsultarRepresentante, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultarRepresentanteClick(); }); });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { HabilitaBotoes(); });
    colunasGrade({{QStringLiteral("ID_ACERTO_COMISSAO"), QStringLiteral("Código")}, {QStringLiteral("DT_PAGAMENTO"), QStringLiteral("Data do Acerto")}, {QStringLiteral("nm_representante"), QStringLiteral("Representante")}, {QStringLiteral("VL_ACERTO"), QStringLiteral("Valor do Acerto")}, {QStringLiteral("TP_ACERTO"), QStringLiteral("Tipo de Acerto (D/A)")}, {QStringLiteral("ST_IRRF"), QStringLiteral("Descontar IRRF (S/N)")}, {QStringLiteral("DS_ACERTO"), QStringLiteral("Histórico")}, {QStringLiteral("nm_empresa"), QStringLiteral("Nossa Zodurad")}, {QStringLiteral("ID_COMISSAO_GERADA"), QStringLiteral("Prot. Pagto")}, {QStringLiteral("ID_COMISSAO_ESTORNADA"), QStringLiteral("Prot. Estorno")}});
    resize(760, 380);
}

// Names are applied after the shared show, and the button state is set last, once the combo
// reflects the current record.
void TfrmAcertoComissaoVenda::FormShow()
{
    TfrmCadastroComissao::FormShow();
    const QString vendedor = categoria("Vendedor");
    const QString empresa = categoria("NOSSA EMPRESA");
    if (lblRepresentante)
        lblRepresentante->setText(vendedor + QStringLiteral(":"));
    if (lblEmpresa)
        lblEmpresa->setText(empresa + QStringLiteral(":"));
    titulo("nm_representante", vendedor);
    titulo("nm_empresa", empresa);
    HabilitaBotoes();
}

// Uses DmDezeridi's own company and representative datasets, not the dmLookUp lists. The casts to
// a common Query pointer give the braced list a single element type; each query is then reopened
// and fully read.
void TfrmAcertoComissaoVenda::reabreListas()
{
    if (!DmDezeridi)
        return;
    for (platform::db::Query* q : {static_cast<platform::db::Query*>(&DmDezeridi->IBQ_Empresa),
                                   static_cast<platform::db::Query*>(&DmDezeridi->IBQ_Representante)}) {
        q->close();
        q->open();
        q->fetchAll();
    }
}

// Tests the visible text and not the id, so an unselected combo and a blank entry both turn the
// button off.
void TfrmAcertoComissaoVenda::HabilitaBotoes()
{
    btnConsultarRepresentante->setEnabled(!lkRepresentante->currentText().isEmpty());
}

// A missing or empty id becomes 0 through toInt and opens nothing. Otherwise the person's register
// is opened on that record: seller 57 gives the argument "id_pessoa,57".
void TfrmAcertoComissaoVenda::btnConsultarRepresentanteClick()
{
    const int vendedor = lkRepresentante->currentData().toInt();
    if (vendedor == 0)
        return;
    abreTela(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa,") + QString::number(vendedor));
}

// --- postings view -------------------------------------------------------------------------------

TfrmConsultaComissaoGerada::TfrmConsultaComissaoGerada(QWidget* parent)
    : TfrmCadastroComissao(parent, QStringLiteral("frmConsultaComissaoGerada"), QStringLiteral("Comissões Geradas"),
                           DmDezeridi ? &DmDezeridi->IBQ_ConsultaComissaoGerada : nullptr)
{
    // The names of the company and the commissioned person, shown read only.
    if (DmDezeridi && dmLookUp) {
        // Done before the page is built, because the fields lkNossaEmpresa and lkVendedor created
        // further down are bound to these lookup columns and not to table fields.
        nomeNaGrade("ID_EMPRESA", "lkNossaEmpresa", QStringLiteral("Nossa Zodurad"), &dmLookUp->lista(QStringLiteral("IBQ_Empresa")),
                    "ID_PESSOA", "NM_PESQUISA");
        nomeNaGrade("ID_VENDEDOR", "lkVendedor", QStringLiteral("Comissionado"), &dmLookUp->lista(QStringLiteral("IBQ_Vendedor")),
                    "ID_PESSOA", "NM_PESQUISA");
    }
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "TP_REGISTRO", QStringLiteral("Origem do Lançamento:"));
    lblTipoRegistro = new QLabel(p);
    lblTipoRegistro->setObjectName(QStringLiteral("lblTipoRegistro"));
    linha(p, lblTipoRegistro, 1, 1);
    campo(p, "lkNossaEmpresa", QStringLiteral("Nossa Zodurad:"));
    campo(p, "DS_SERIE", QStringLiteral("Série:"));
    campo(p, "NO_DOCUMENTO", QStringLiteral("Documento:"));
    lblComissaoCancelada = new QLabel(QStringLiteral("CANCELADA"), p);
    lblComissaoCancelada->setObjectName(QStringLiteral("lblComissaoCancelada"));
    lblComissaoCancelada->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Hidden until MostraDetalhesComissao finds a cancelled posting, so nothing flashes up before
    // the first record is read.
    lblComissaoCancelada->hide();
    campo(p, "DT_EMISSAO", QStringLiteral("Emissão:"));
    linha(p, lblComissaoCancelada, 1, 1);
    campo(p, "NM_CLIENTE", QStringLiteral("Cliente:"));
    campo(p, "lkVendedor", QStringLiteral("Comissionado:"));
    campo(p, "VL_OPERACAO", QStringLiteral("Valor do Documento:"));
    campo(p, "VL_BASE_COMISSAO", QStringLiteral("Base p/ Comissão:"));
    campo(p, "PO_COMISSAO", QStringLiteral("% Comissão:"));
    campo(p, "VL_COMISSAO", QStringLiteral("Valor Comissão:"));
    campo(p, "ST_IRRF", QStringLiteral("Descontar IRRF:"));
    campo(p, "DT_CREDITO", QStringLiteral("Data do Crédito/Débito:"));
    campo(p, "ST_RECEBIMENTO", QStringLiteral("Valor Recebido:"));
    campo(p, "ST_PAGAR", QStringLiteral("Pagar Comissão (S/N):"));
    campo(p, "ID_COMISSAO_GERADA", QStringLiteral("Protocolo Comissão Gerada:"));
    campo(p, "ID_COMISSAO", QStringLiteral("Código:"));

    auto* especiais = new QGroupBox(QStringLiteral("Condições Especiais para Pagamento da Comissão"), p);
    especiais->setObjectName(QStringLiteral("gbCondicoesEspeciais"));
    auto* g = new QGridLayout(especiais);
    g->setColumnStretch(2, 1);
    auto* entrega = new QLineEdit(especiais);
    entrega->setObjectName(QStringLiteral("ST_ENTREGA"));
    auto* bloqueio = new QLineEdit(especiais);
    bloqueio->setObjectName(QStringLiteral("ST_BLOQUEIO_1"));
    auto* estorno = new QLineEdit(especiais);
    estorno->setObjectName(QStringLiteral("ST_ESTORNO_1"));
    edtFaseProcessoOperacaoComercial = new QLineEdit(especiais);
    edtFaseProcessoOperacaoComercial->setObjectName(QStringLiteral("edtFaseProcessoOperacaoComercial"));
    // This field is bound to no column; MostraDetalhesComissao fills it with a computed text. It
    // is therefore made read-only directly.
    edtFaseProcessoOperacaoComercial->setReadOnly(true);
    lblDocumentoEmitido = new QLabel(QStringLiteral("Documento emitido a <nnn> dias."), especiais);
    lblDocumentoEmitido->setObjectName(QStringLiteral("lblDocumentoEmitido"));
    // One row of the special conditions: caption, editor and an optional remark. A null remark
    // leaves the third column empty.
    struct Linha {
        const char* rotulo;
        QWidget* editor;
        const char* nota;
    };
    // The 45 days in these remarks are text only. The detail method shows the document's age but
    // compares it with no limit, so changing the wording here changes no rule.
    const Linha linhas[] = {
        {"Recebimentos em Dia:", entrega,
         "(Todas parcelas da venda já vencidas foram recebidas sem atraso ou com atraso máximo de 45 dias)"},
        {"Comissão Bloqueada:", bloqueio,
         "Conforme a fase da operação comercial a comissão pode ser bloqueada e estornada após 45 dias da emissão."},
        {"Fase da Operação Comercial:", edtFaseProcessoOperacaoComercial, nullptr},
        {"Comissão Estornada (S/N):", estorno, nullptr},
    };
    int n = 0;
    for (const Linha& l : linhas) {
        // The captions are plain char literals with accented letters, so they have to be converted
        // from UTF-8 to come out right.
        auto* r = new QLabel(QString::fromUtf8(l.rotulo), especiais);
        r->setBuddy(l.editor);
        g->addWidget(r, n, 0);
        g->addWidget(l.editor, n, 1);
        if (l.nota) {
            auto* nota = new QLabel(QString::fromUtf8(l.nota), especiais);
            nota->setWordWrap(true);
            g->addWidget(nota, n, 2);
        }
        ++n;
    }
    // After the loop n equals the number of rows, 4, so the age line lands directly below rows 0
    // to 3.
    g->addWidget(lblDocumentoEmitido, n, 1, 1, 2);
    binder->bind(entrega, QStringLiteral("ST_ENTREGA"));
    binder->bind(bloqueio, QStringLiteral("ST_BLOQUEIO_1"));
    binder->bind(estorno, QStringLiteral("ST_ESTORNO_1"));
    linha(p, especiais, 0, 4);
    // Locks the whole page, and comes last so that it also covers the fields of the special
    // conditions box bound just above.
    binder->setReadOnly(p, true);

    if (DmDezeridi) {
        struct Titulo {
            const char* campo;
            const char* texto;
        };
        for (const Titulo& t : {Titulo{"TP_REGISTRO", "Origem Lançamento"}, Titulo{"ST_CANCELADA", "Cancelada"},
                                Titulo{"VL_OPERACAO", "Valor Documento"}, Titulo{"VL_BASE_COMISSAO", "Base p/ Comissão"},
                                Titulo{"PO_COMISSAO", "% Comissão"}, Titulo{"VL_COMISSAO", "Valor Comissão"},
                                Titulo{"ST_PAGAR", "Pagar Comissão"}, Titulo{"ST_IRRF", "IRRF"}, Titulo{"DT_CREDITO", "Data Crédito"},
                                Titulo{"ST_RECEBIMENTO", "Valor Recebido"}, Titulo{"ST_ENTREGA", "Recebimentos em Dia"},
                                Titulo{"ST_BLOQUEIO_1", "Comissão Bloqueada"}, Titulo{"ST_ESTORNO_1", "Comissão Estornada"},
                                Titulo{"ID_COMISSAO_GERADA", "Protocolo Comissão Gerada"}, Titulo{"DS_SERIE", "Série"},
                                Titulo{"NO_DOCUMENTO", "Documento"}, Titulo{"DT_EMISSAO", "Emissão"}, Titulo{"NM_CLIENTE", "Cliente"}})
            titulo(t.campo, QString::fromUtf8(t.texto));
        escondeNaGrade({"ID_COMISSAO", "ID_NF_COMERCIO", "ID_FINANCEIRO", "ID_ACERTO_COMISSAO", "ID_CLIENTE"});
    }
    // A negative column is taken as a change of the whole record; notices for a single field are
    // ignored, because the details are derived from the record as a unit. The guard is there
    // because showing them can query the database.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            shell::runGuarded([this] { MostraDetalhesComissao(); });
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { shell::runGuarded([this] { MostraDetalhesComissao(); }); });
    // Hides the buttons again on each tab change, in case switching pages has brought them back.
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); });
    colunasGrade({{QStringLiteral("ID_COMISSAO"), QStringLiteral("Código")}, {QStringLiteral("TP_REGISTRO"), QStringLiteral("Origem Lançamento")}, {QStringLiteral("lkNossaEmpresa"), QStringLiteral("Nossa Zodurad")}, {QStringLiteral("lkVendedor"), QStringLiteral("Comissionado")}, {QStringLiteral("DS_SERIE"), QStringLiteral("Série")}, {QStringLiteral("NO_DOCUMENTO"), QStringLiteral("Documento")}, {QStringLiteral("ST_CANCELADA"), QStringLiteral("Cancelada")}, {QStringLiteral("DT_EMISSAO"), QStringLiteral("Emissão")}, {QStringLiteral("NM_CLIENTE"), QStringLiteral("Cliente")}, {QStringLiteral("VL_OPERACAO"), QStringLiteral("Valor Documento")}, {QStringLiteral("VL_BASE_COMISSAO"), QStringLiteral("Base p/ Comissão")}, {QStringLiteral("PO_COMISSAO"), QStringLiteral("% Comissão")}, {QStringLiteral("VL_COMISSAO"), QStringLiteral("Valor Comissão")}, {QStringLiteral("ST_PAGAR"), QStringLiteral("Pagar Comissão")}, {QStringLiteral("ST_IRRF"), QStringLiteral("IRRF")}, {QStringLiteral("DT_CREDITO"), QStringLiteral("Data Crédito")}, {QStringLiteral("ST_RECEBIMENTO"), QStringLiteral("Valor Recebido")}, {QStringLiteral("ST_ENTREGA"), QStringLiteral("Recebimentos em Dia")}, {QStringLiteral("ST_BLOQUEIO_1"), QStringLiteral("Comissão Bloqueada")}, {QStringLiteral("ST_ESTORNO_1"), QStringLiteral("Comissão Estornada")}, {QStringLiteral("ID_COMISSAO_GERADA"), QStringLiteral("Protocolo Comissão Gerada")}});
    resize(900, 560);
}

// The edit buttons belong to the main window and are shared by the screens, so this works on the
// menu form and not on this one. The main window may be absent, and each button is tested before
// use. This method only hides; it never shows them again.
void TfrmConsultaComissaoGerada::OcultaBotoesEdicao()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
        if (b)
            b->setVisible(false);
}

// Fills the parts of the page that no bound column provides: the origin in words, the cancelled
// mark, the phase of the operation and the age of the document. It can be called at any time,
// since a missing, closed or empty dataset is handled first by clearing the details.
void TfrmConsultaComissaoGerada::MostraDetalhesComissao()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->isEmpty()) {
        lblTipoRegistro->clear();
        lblComissaoCancelada->hide();
        edtFaseProcessoOperacaoComercial->clear();
        return;
    }
    const QString tipo = txt(*ds, "TP_REGISTRO").trimmed();
    // The origin code is stored as a digit: "1" commercial operation, "2" financial movement, "3"
    // commission settlement. Any other value gives a blank label instead of a wrong description.
    lblTipoRegistro->setText(tipo == QLatin1String("1")   ? QStringLiteral("Operação Comercial")
                             : tipo == QLatin1String("2") ? QStringLiteral("Movimento Financeiro")
                             : tipo == QLatin1String("3") ? QStringLiteral("Acerto de Comissão")
                                                          : QString());
    lblComissaoCancelada->setVisible(txt(*ds, "ST_CANCELADA") == QLatin1String("S"));
    const int documento = inteiro(*ds, "ID_NF_COMERCIO");
    // Only a posting with a positive ID_NF_COMERCIO has a phase to look up; for the others the
    // field is emptied, so the text of the previous record does not remain.
    edtFaseProcessoOperacaoComercial->setText(documento > 0 ? RetornaSituacaoOrcamento(documento) : QString());
    const QDate emissao = ds->fieldByName(QStringLiteral("DT_EMISSAO")).asDate();
    // Days run from issue to the current date given by shared::hoje: issued on 1 March and viewed
    // on 11 March gives 10, and a later issue date gives a negative number. Without a valid date
    // the placeholder text is shown again.
    lblDocumentoEmitido->setText(emissao.isValid()
                                     ? QStringLiteral("Documento emitido a %1 dias.").arg(emissao.daysTo(shared::hoje()))
                                     : QStringLiteral("Documento emitido a <nnn> dias."));
}

// The buttons are hidden after the shared show, so that whatever it does to the toolbar is
// overridden, and the details are filled once the dataset is open.
void TfrmConsultaComissaoGerada::FormShow()
{
    TfrmCadastroComissao::FormShow();
    OcultaBotoesEdicao();
    MostraDetalhesComissao();
}

// Repeats both steps, because another screen may have used the shared toolbar while this one was
// in the background.
void TfrmConsultaComissaoGerada::FormActivate()
{
    TfrmCadastroComissao::FormActivate();
    OcultaBotoesEdicao();
    MostraDetalhesComissao();
}

// Covers the two lists behind lkNossaEmpresa and lkVendedor, which appear both in the grid and on
// the page.
void TfrmConsultaComissaoGerada::reabreListas()
{
    if (!dmLookUp)
        return;
    for (const char* l : {"IBQ_Empresa", "IBQ_Vendedor"})
        dmLookUp->Reabre(QLatin1String(l));
}

namespace finance::forms {

// Makes each screen available under its class name. The forms are created only when asked for,
// with the parent supplied by the caller, so nothing here touches the data modules; the
// constructors read them at that later moment.
void installCadastrosComissao()
{
    shell::registerForm(QStringLiteral("TfrmComissaoVendedor"), [](QWidget* p) -> QWidget* { return new TfrmComissaoVendedor(p); });
    shell::registerForm(QStringLiteral("TfrmTabelaComissao"), [](QWidget* p) -> QWidget* { return new TfrmTabelaComissao(p); });
    shell::registerForm(QStringLiteral("TfrmTabelaFaixaPreco"), [](QWidget* p) -> QWidget* { return new TfrmTabelaFaixaPreco(p); });
    shell::registerForm(QStringLiteral("TfrmComissaoTabela"), [](QWidget* p) -> QWidget* { return new TfrmComissaoTabela(p); });
    shell::registerForm(QStringLiteral("TfrmComissaoCondicaoPagto"),
                        [](QWidget* p) -> QWidget* { return new TfrmComissaoCondicaoPagto(p); });
    shell::registerForm(QStringLiteral("TfrmReducaoComissao"), [](QWidget* p) -> QWidget* { return new TfrmReducaoComissao(p); });
    shell::registerForm(QStringLiteral("TfrmComissaoPorVendedor"), [](QWidget* p) -> QWidget* { return new TfrmComissaoPorVendedor(p); });
    shell::registerForm(QStringLiteral("TfrmAcertoComissaoVenda"), [](QWidget* p) -> QWidget* { return new TfrmAcertoComissaoVenda(p); });
    shell::registerForm(QStringLiteral("TfrmConsultaComissaoGerada"),
                        [](QWidget* p) -> QWidget* { return new TfrmConsultaComissaoGerada(p); });
}

}  // namespace finance::forms
