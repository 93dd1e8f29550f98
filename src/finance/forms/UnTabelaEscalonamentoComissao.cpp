#include "finance/forms/UnTabelaEscalonamentoComissao.h"

#include "data/UnDmDezeridi.h"
#include "finance/UnComissaoEscalonada.h"
#include "platform/db/Campos.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

void rotulosFaixas(DataSet& ds)
{
    const std::pair<const char*, const char*> rotulos[] = {{"VL_FAIXA_VALOR", "Início da Faixa"},
                                                           {"VL_FAIXA_VALOR_FINAL", "Final da Faixa"},
                                                           {"VL_TAMANHO_FAIXA", "Tamanho da Faixa"},
                                                           {"PO_COMISSAO", "% Comissão"}};
    for (const auto& [campo, rotulo] : rotulos)
        if (auto* def = const_cast<platform::db::FieldDef*>(ds.findFieldDef(QLatin1String(campo)))) {
            def->displayLabel = QString::fromUtf8(rotulo);
            def->displayFormat = QStringLiteral("###,##0.00");
        }
    for (const char* oculto : {"ID_COMISSAO_ESCALONAMENTO_FAIX", "ID_COMISSAO_ESCALONAMENTO"})
        if (auto* def = const_cast<platform::db::FieldDef*>(ds.findFieldDef(QLatin1String(oculto))))
            def->visible = false;
}

}  // namespace

// --- the tables ------------------------------------------------------------------------------

TfrmTabelaEscalonamentoComissao::TfrmTabelaEscalonamentoComissao(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaEscalonamentoComissao"),
                                QStringLiteral("Tabelas de Escalonamento de Comissão")),
      IBQ_FaixaValorEscalonamento(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    if (DmDezeridi) {
        DataSet& ds = DmDezeridi->IBQ_TAB_COMISSAO_ESCALONAMENTO;
        ds.setGenerator({QStringLiteral("GEN_TAB_COMISSAO_ESCALON_ID"), QStringLiteral("ID_COMISSAO_ESCALONAMENTO"), 1,
                         DataSet::GeneratorApply::OnNewRecord});
        usaDados(ds);
    }
    QLineEdit* nome = texto("DS_COMISSAO_ESCALONAMENTO", QStringLiteral("Nome da Tabela de Escalonamento:"));
    nome->setObjectName(QStringLiteral("DBEdit1"));
    QLineEdit* chave = texto("ID_COMISSAO_ESCALONAMENTO", QStringLiteral("Código:"));
    chave->setObjectName(QStringLiteral("DBEdit2"));
    chave->setReadOnly(true);
    chave->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    binder->setReadOnly(chave, true);
    titulo("ID_COMISSAO_ESCALONAMENTO", QStringLiteral("Código"));
    titulo("DS_COMISSAO_ESCALONAMENTO", QStringLiteral("Nome da Tabela de Escalonamento"));

    IBQ_FaixaValorEscalonamento.objectName = QStringLiteral("IBQ_FaixaValorEscalonamento");
    IBQ_FaixaValorEscalonamento.setSql(finance::SqlFaixasTabelaEscalonamento());
    data::declareTableFields(IBQ_FaixaValorEscalonamento, QStringLiteral("TAB_COMISSAO_ESCALONAMENTO_FAIX"),
                             finance::SqlFaixasTabelaEscalonamento());
    rotulosFaixas(IBQ_FaixaValorEscalonamento);
    auto* fonte = new platform::db::DataSource(this);
    fonte->setObjectName(QStringLiteral("dsFaixaValorEscalonamento"));
    fonte->autoEdit = false;
    fonte->setDataSet(&IBQ_FaixaValorEscalonamento);
    RxDBGrid3 = new QTableView(ficha);
    RxDBGrid3->setObjectName(QStringLiteral("RxDBGrid3"));
    RxDBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid3->setMinimumHeight(fontMetrics().height() * 10);
    (new platform::ui::DataSetModel(fonte, this))->attach(RxDBGrid3);
    auto* rotuloGrade = new QLabel(QStringLiteral("Faixas de valor:"), ficha);
    rotuloGrade->setBuddy(RxDBGrid3);
    formulario->addRow(rotuloGrade, RxDBGrid3);

    auto* botoes = new QHBoxLayout;
    btnIncluir = new QPushButton(QStringLiteral("&Incluir"), ficha);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    btnAlterar = new QPushButton(QStringLiteral("A&lterar"), ficha);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    botoes->addWidget(btnIncluir);
    botoes->addWidget(btnAlterar);
    botoes->addStretch(1);
    formulario->addRow(QString(), botoes);
    connect(btnIncluir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnIncluirClick(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAlterarClick(); }); });
    // The double click is the button's way in: nothing while the button is off.
    connect(RxDBGrid3, &QTableView::doubleClicked, btnAlterar, &QAbstractButton::click);
    // The key's change refreshes the bands.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            shell::runGuarded([this] { AtualizaFaixasEscalonamento(); });
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this,
            [this] { shell::runGuarded([this] { AtualizaFaixasEscalonamento(); }); });
    resize(780, 420);
    cresceParaAFicha();
}

int TfrmTabelaEscalonamentoComissao::tabelaAtual() const
{
    // A table being inserted is not saved yet: it has no bands to keep.
    if (!dados || !dados->active() || dados->isEmpty() || dados->state() == DataSetState::Insert)
        return 0;
    return inteiro(*dados, "ID_COMISSAO_ESCALONAMENTO");
}

void TfrmTabelaEscalonamentoComissao::AtualizaFaixasEscalonamento()
{
    const int id = tabelaAtual();
    IBQ_FaixaValorEscalonamento.close();
    IBQ_FaixaValorEscalonamento.setParam(QStringLiteral("idComissaoEscalonamento"), id);
    IBQ_FaixaValorEscalonamento.open();
    IBQ_FaixaValorEscalonamento.fetchAll();
    // Enabled only for a saved table and through the group's right (the
    // button's tag); "Alterar" also asks for a band.
    btnIncluir->setEnabled(false);
    btnAlterar->setEnabled(false);
    if (id == 0)
        return;
    HabilitaBotaoTag(btnIncluir);
    if (!IBQ_FaixaValorEscalonamento.isEmpty())
        HabilitaBotaoTag(btnAlterar);
}

void TfrmTabelaEscalonamentoComissao::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    AtualizaFaixasEscalonamento();
}

void TfrmTabelaEscalonamentoComissao::btnIncluirClick() { abreFaixas(0); }

void TfrmTabelaEscalonamentoComissao::btnAlterarClick()
{
    if (IBQ_FaixaValorEscalonamento.isEmpty())
        return;
    abreFaixas(inteiro(IBQ_FaixaValorEscalonamento, "ID_COMISSAO_ESCALONAMENTO_FAIX"));
}

void TfrmTabelaEscalonamentoComissao::abreFaixas(int idFaixa)
{
    TfrmMenuPrincipal* menu = frmMenuPrincipal();
    if (!menu || !dados)
        return;
    // A table being typed is saved first: the bands need its key.
    if (platform::db::editando(*dados))
        menu->bttSalvarClick();
    const int id = tabelaAtual();
    if (id == 0 || platform::db::editando(*dados))
        return;
    auto* faixas = new TfrmTabelaEscalonamentoComissaoFaixaValor;
    faixas->it_idTabelaComissaoEscalonamento = id;
    faixas->faixaInicial = idFaixa;
    faixas->tabela = this;
    setEnabled(false);
    menu->AbreFilhoMDI(faixas);
}

// --- the bands of one table ------------------------------------------------------------------

TfrmTabelaEscalonamentoComissaoFaixaValor::TfrmTabelaEscalonamentoComissaoFaixaValor(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaEscalonamentoComissaoFaixaValor"),
                                QStringLiteral("Faixas de valor para escalonamento"))
{
    if (DmDezeridi) {
        DataSet& ds = DmDezeridi->IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX;
        ds.setGenerator({QStringLiteral("GEN_TAB_COMISSAO_ESCALON_FX_ID"), QStringLiteral("ID_COMISSAO_ESCALONAMENTO_FAIX"), 1,
                         DataSet::GeneratorApply::OnNewRecord});
        usaDados(ds);
        rotulosFaixas(ds);
        for (const char* oculto : {"VL_FAIXA_VALOR", "VL_TAMANHO_FAIXA"})
            if (auto* def = const_cast<platform::db::FieldDef*>(ds.findFieldDef(QLatin1String(oculto))))
                def->visible = false;
    }
    // The end with the button that makes the band the last, open one.
    auto* caixa = new QWidget(ficha);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    auto* fim = new QLineEdit(caixa);
    fim->setObjectName(QStringLiteral("VL_FAIXA_VALOR_FINAL"));
    fim->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
    binder->bind(fim, QStringLiteral("VL_FAIXA_VALOR_FINAL"));
    btnUltimaFaixa = new QPushButton(QStringLiteral("Ú&ltima"), caixa);
    btnUltimaFaixa->setObjectName(QStringLiteral("btnUltimaFaixa"));
    btnUltimaFaixa->setToolTip(QStringLiteral("Última faixa"));
    h->addWidget(fim);
    h->addWidget(btnUltimaFaixa);
    h->addStretch(1);
    auto* rotulo = new QLabel(QStringLiteral("Valor Final da Faixa:"), ficha);
    rotulo->setBuddy(fim);
    formulario->addRow(rotulo, caixa);
    QLineEdit* po = texto("PO_COMISSAO", QStringLiteral("Comissão %:"));
    po->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10);
    titulo("VL_FAIXA_VALOR_FINAL", QStringLiteral("Final da Faixa"));
    titulo("PO_COMISSAO", QStringLiteral("% Comissão"));
    connect(btnUltimaFaixa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnUltimaFaixaClick(); }); });
    resize(520, 260);
}

void TfrmTabelaEscalonamentoComissaoFaixaValor::btnUltimaFaixaClick()
{
    if (!dados || !dados->active())
        return;
    if (!platform::db::editando(*dados))
        dados->edit();
    poe(*dados, "VL_FAIXA_VALOR_FINAL", QVariant::fromValue(finance::FimUltimaFaixa()));
}

void TfrmTabelaEscalonamentoComissaoFaixaValor::FormShow()
{
    // Only the bands of the table being edited.
    if (dados && it_idTabelaComissaoEscalonamento != 0) {
        sqlOriginal_ = dados->sqlText();
        dados->close();
        dados->setSql(finance::SqlFaixasDaTabela(it_idTabelaComissaoEscalonamento));
    }
    TfrmCadastroTabelaPessoas::FormShow();
    if (dados && faixaInicial != 0 && dados->active())
        dados->locate(QStringLiteral("ID_COMISSAO_ESCALONAMENTO_FAIX"), faixaInicial);
}

bool TfrmTabelaEscalonamentoComissaoFaixaValor::FormClose()
{
    if (!TfrmCadastroTabelaPessoas::FormClose())
        return false;
    // The data module's dataset gets back the statement of every table.
    if (dados && !sqlOriginal_.isEmpty()) {
        dados->close();
        dados->setSql(sqlOriginal_);
    }
    if (tabela)
        tabela->setEnabled(true);
    if (it_idTabelaComissaoEscalonamento != 0)
        finance::RecalculaFaixasEscalonamento(shared::mainConnection().IBDezeridi, it_idTabelaComissaoEscalonamento);
    if (tabela)
        tabela->AtualizaFaixasEscalonamento();
    return true;
}

namespace finance::forms {

void installTabelaEscalonamentoComissao()
{
    shell::registerForm(QStringLiteral("TfrmTabelaEscalonamentoComissao"),
                        [](QWidget* p) -> QWidget* { return new TfrmTabelaEscalonamentoComissao(p); });
}

}  // namespace finance::forms
