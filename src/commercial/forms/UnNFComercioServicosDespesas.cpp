// Tabs "3.Serviços" and "4.Despesas" of the operation form: the service
// lines and the expenses of the document. The rules are
// commercial::UnLinhasServicoDespesa; these handlers route clicks, keys and
// the enabling of the buttons.
#include "commercial/forms/UnNFComercio.h"

#include "commercial/UnControleNFComercio.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnLinhasServicoDespesa.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using commercial::Aba;
using platform::db::DataSet;
using namespace commercial::forms::componentes;

// State shared by the two tabs. montaAbasServicosDespesas creates it, and until then telaServicos_
// is null, which the methods called from outside the tabs test first. The binders have the form as
// parent and are freed with it, not by this struct. The totals are kept because ExcluiDespesa
// takes the previous ones as input.
struct TfrmNFComercio::TelaServicosDespesas {
    platform::ui::FieldBinder* binderServico = nullptr;
    platform::ui::FieldBinder* binderDespesa = nullptr;
    commercial::TotaisDespesas totais;
};

namespace {

// The grid shows only the columns given, with their titles.
void colunasGradeSD(DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    // Every field is hidden first, so a field added to the query later stays out of the grid until
    // it is listed here. The definitions belong to the data set itself, which the form shares
    // through dmProdutos, so the change is not private to one grid.
    for (const platform::db::FieldDef& d : ds.fieldDefs())
        ds.fieldDef(d.name).visible = false;
    for (const auto& [campo, titulo] : colunas) {
        platform::db::FieldDef& d = ds.fieldDef(QLatin1String(campo));
        d.visible = true;
        d.displayLabel = QString::fromUtf8(titulo);
    }
}

QTableView* gradeLinhasSD(const char* nome, platform::db::DataSource* ds)
{
    // The model has the grid as parent and is freed with it. Both callers run colunasGradeSD
    // first, so visibility and titles are set when the model is attached.
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(nome));
    (new platform::ui::DataSetModel(ds, g))->attach(g);
    g->resizeColumnsToContents();
    return g;
}

QLineEdit* totalSomenteLeitura(const char* nome)
{
    // With no focus policy the Tab key skips the field and a click does not enter it.
    auto* e = edit(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

// Builds both tabs on the two pages given. The shared state comes first because the lambdas and
// the button logic rely on it; each tab then goes from data source to binder, controls, layout and
// signals. The data sets themselves are opened later, by preparaAbaServicosDespesas or by the
// insert and search handlers.
void TfrmNFComercio::montaAbasServicosDespesas(QWidget* abaServicos, QWidget* abaDespesas)
{
    telaServicos_ = std::make_shared<TelaServicosDespesas>();
    TelaServicosDespesas& t = *telaServicos_;

    // Tab 3: the service lines.
    DS_ServicoNF = new platform::db::DataSource(this);
    // The data set is the one in dmProdutos that the rule functions also work on, so a rule's
    // change is made on the same row that these controls show.
    DS_ServicoNF->setDataSet(&dmProdutos->IBQ_Comercio_Servico);
    t.binderServico = new platform::ui::FieldBinder(DS_ServicoNF, this);
    colunasGradeSD(dmProdutos->IBQ_Comercio_Servico, {{"DS_SERVICO_NF", "Descrição p/ NF"},
                                                      {"QT_SERVICO", "Qtde"},
                                                      {"VL_UNITARIO", "Valor Unitário"},
                                                      {"VL_TOTAL_SERVICO", "Valor Total"}});
    RxDBGrid3 = gradeLinhasSD("RxDBGrid3", DS_ServicoNF);
    lkCodigoServico = lista("lkCodigoServico");
    btnPesquisaServico = botao("btnPesquisaServico", QStringLiteral("Pesquisar Serviço"));
    DBEdit60 = edit("DBEdit60");
    DBEdit60->setMaxLength(80);
    DBEdit51 = edit("DBEdit51");
    DBEdit52 = edit("DBEdit52");
    Edt_ValorTotalServicos = edit("Edt_ValorTotalServicos");
    DBEdit53 = edit("DBEdit53");
    DBMemo2 = new QPlainTextEdit;
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setTabChangesFocus(true);
    DBMemo2->setMaximumHeight(70);
    cmbExecutor = lista("cmbExecutor");
    // The line's cost centre, shown: it is changed by its own buttons.
    lkCodigoCentroCusto = lista("lkCodigoCentroCusto");
    lkCentroCusto = lista("lkCentroCusto");
    for (QComboBox* c : {lkCodigoCentroCusto, lkCentroCusto}) {
        c->setEnabled(false);
        c->setProperty("semTrava", true);
    }
    DBEdit48 = edit("DBEdit48");
    DBEdit70 = edit("DBEdit70");
    DBEdit71 = edit("DBEdit71");
    lblUnidadeServico = new QLabel;
    lblUnidadeServico->setObjectName(QStringLiteral("lblUnidadeServico"));
    Label_QtdServico = new QLabel;
    Label_QtdServico->setObjectName(QStringLiteral("Label_QtdServico"));
    BtnIncluirServico = botao("BtnIncluirServico", QStringLiteral("Incluir (2)"));
    Btn_SalvarServico = botao("Btn_SalvarServico", QStringLiteral("Salvar (2)"));
    BtnExcluirServico = botao("BtnExcluirServico", QStringLiteral("Excluir (2)"));
    btnSugerirServico = botao("btnSugerirServico", QStringLiteral("Sugerir os serviços da Pessoa (Alt + S)"));
    t.binderServico->bind(lkCodigoServico, QStringLiteral("ID_SERVICO"));
    t.binderServico->bind(DBEdit60, QStringLiteral("DS_SERVICO_NF"));
    t.binderServico->bind(DBEdit51, QStringLiteral("QT_SERVICO"));
    t.binderServico->bind(DBEdit52, QStringLiteral("VL_UNITARIO"));
    t.binderServico->bind(Edt_ValorTotalServicos, QStringLiteral("VL_TOTAL_SERVICO"));
    t.binderServico->bind(DBEdit53, QStringLiteral("PO_COMISSAO"));
    t.binderServico->bind(DBMemo2, QStringLiteral("TX_COMPLEMENTAR"));
    t.binderServico->bind(cmbExecutor, QStringLiteral("ID_PESSOA"));
    // Both combos are bound to the same id, one listing the centres by code and the other by name,
    // so they show the same centre side by side. They are read-only in the binder as well as
    // disabled on the screen.
    for (QComboBox* c : {lkCodigoCentroCusto, lkCentroCusto}) {
        t.binderServico->bind(c, QStringLiteral("ID_CENTRO_CUSTO"));
        t.binderServico->setReadOnly(c, true);
    }
    t.binderServico->bind(DBEdit48, QStringLiteral("VL_TEMPO_PREVISTO"));
    t.binderServico->bind(DBEdit70, QStringLiteral("DH_INICIO"));
    t.binderServico->bind(DBEdit71, QStringLiteral("DH_FINAL"));

    auto* dados = new QGroupBox(QStringLiteral("Dados do Serviço"));
    auto* f = new QFormLayout(dados);
    auto* servico = new QHBoxLayout;
    servico->addWidget(lkCodigoServico, 1);
    servico->addWidget(btnPesquisaServico);
    f->addRow(QStringLiteral("Serviço"), servico);
    f->addRow(QStringLiteral("Descrição p/ NF"), DBEdit60);
    auto* qtde = new QHBoxLayout;
    qtde->addWidget(DBEdit51);
    qtde->addWidget(lblUnidadeServico);
    qtde->addWidget(new QLabel(QStringLiteral("Valor Unitário")));
    qtde->addWidget(DBEdit52);
    qtde->addWidget(new QLabel(QStringLiteral("Valor Total")));
    qtde->addWidget(Edt_ValorTotalServicos);
    qtde->addWidget(new QLabel(QStringLiteral("Comissão %")));
    qtde->addWidget(DBEdit53);
    f->addRow(QStringLiteral("Qtde"), qtde);
    f->addRow(QStringLiteral("Especificações Técnicas"), DBMemo2);
    // Adds its own rows to the form at this point, so its place in the sequence decides where they
    // appear: below the specifications and above the executor.
    montaTextosTecnicosServico(f);
    auto* tempo = new QHBoxLayout;
    tempo->addWidget(cmbExecutor, 1);
    tempo->addWidget(new QLabel(QStringLiteral("Horas")));
    tempo->addWidget(DBEdit48);
    tempo->addWidget(new QLabel(QStringLiteral("Início")));
    tempo->addWidget(DBEdit70);
    tempo->addWidget(new QLabel(QStringLiteral("Final")));
    tempo->addWidget(DBEdit71);
    f->addRow(QStringLiteral("Executor"), tempo);
    auto* centro = new QHBoxLayout;
    centro->addWidget(lkCodigoCentroCusto);
    centro->addWidget(lkCentroCusto, 1);
    f->addRow(QStringLiteral("Centro de Custo"), centro);

    // "Tributação dos Serviços": the header's service totals and retentions.
    auto* tributacao = new QGroupBox(QStringLiteral("Tributação dos Serviços"));
    auto* ft = new QFormLayout(tributacao);
    // From here the controls use binder_, the header's binder, not the service line's: these
    // amounts belong to the document as a whole and do not change with the selected line.
    DBEdt_VL_Servico = totalSomenteLeitura("DBEdt_VL_Servico");
    binder_->bind(DBEdt_VL_Servico, QStringLiteral("VL_SERVICO"));
    ft->addRow(QStringLiteral("Valor dos Serviços"), DBEdt_VL_Servico);
    const char* const totais[][2] = {{"VL_IMPOSTOS_SERVICO", "Impostos"},
                                     {"VL_LIQUIDO", "Valor Líquido"},
                                     {"VL_TOT_SERV_MES", "Total no Mês"}};
    for (const auto& c : totais) {
        auto* e = totalSomenteLeitura(c[0]);
        binder_->bind(e, QLatin1String(c[0]));
        ft->addRow(QString::fromUtf8(c[1]), e);
    }
    const char* const retencoes[][2] = {{"VL_RETENCAO_ISS", "Retenção ISS"},
                                        {"VL_RETENCAO_IR", "Retenção IR"},
                                        {"VL_RETENCAO_PIS", "Retenção PIS"},
                                        {"VL_RETENCAO_COFINS", "Retenção COFINS"},
                                        {"VL_RETENCAO_CSLL", "Retenção CSLL"}};
    for (const auto& c : retencoes) {
        auto* e = edit(c[0]);
        binder_->bind(e, QLatin1String(c[0]));
        ft->addRow(QString::fromUtf8(c[1]), e);
        // Kept in a list so that preparaAbaServicosDespesas can lock or release them together; a
        // retention added to the table above is covered without further code.
        retencoesServico.push_back(e);
    }

    auto* btnIncluirCadastroServico = botao("btn_IncluirServico", QStringLiteral("Incluir um novo Serviço"));
    auto* btnConsultarServico = botao("Btn_ConsultarServico", QStringLiteral("Consultar Serviço"));
    auto* botoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnIncluirServico, Btn_SalvarServico, BtnExcluirServico,
                                                      btnSugerirServico, Label_QtdServico})
        botoes->addWidget(w);
    botoes->addStretch();
    botoes->addWidget(btnIncluirCadastroServico);
    botoes->addWidget(btnConsultarServico);
    // The services register, for a new service or on the line's own.
    connect(btnIncluirCadastroServico, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            // A service line still being edited is saved before the register opens, so no
            // half-typed line is left behind the other window.
            if (servicoOuDespesaPendente(Aba::Servicos))
                Btn_SalvarServicoClick();
            commercial::AbreTelaOperacao(QStringLiteral("TfrmCadastroServicos"), {}, false);
            AbrirDataSet = QStringLiteral("N");
        });
    });
    connect(btnConsultarServico, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (servicoOuDespesaPendente(Aba::Servicos))
                Btn_SalvarServicoClick();
            // Read after the save, from the current line. The id travels as text behind the
            // field's name: service 35 gives "ID_SERVICO,35".
            const int servico = campoInteiro(dmProdutos->IBQ_Comercio_Servico, "ID_SERVICO");
            commercial::AbreTelaOperacao(QStringLiteral("TfrmCadastroServicos"),
                                         {{QStringLiteral("ProcuraRegistro"), QStringLiteral("ID_SERVICO,%1").arg(servico)}},
                                         false);
            // With no service on the line there is no record to find, and AbrirDataSet keeps its
            // value.
            if (servico != 0)
                AbrirDataSet = QStringLiteral("N");
        });
    });
    auto* topo = new QHBoxLayout;
    topo->addWidget(dados, 3);
    topo->addWidget(tributacao, 1);
    auto* vs = new QVBoxLayout(abaServicos);
    vs->addLayout(topo);
    vs->addLayout(botoes);
    vs->addWidget(RxDBGrid3, 1);

    connect(BtnIncluirServico, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BtnIncluirServicoClick(); }); });
    connect(Btn_SalvarServico, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Btn_SalvarServicoClick(); }); });
    connect(BtnExcluirServico, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BtnExcluirServicoClick(); }); });
    connect(btnSugerirServico, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSugerirServicoClick(); }); });
    connect(btnPesquisaServico, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisaServicoClick(); }); });
    // activated fires for the user's own picks, not when code changes the combo. Loading the list
    // or refreshing the binder therefore does not run the suggestion again over values that were
    // already typed.
    connect(lkCodigoServico, &QComboBox::activated, this, [this](int i) {
        const int id = lkCodigoServico->itemData(i).toInt();
        // The blank entry stays chosen, not shown again as no choice at all:
        // Home then Down goes on from it to the first service.
        if (id == 0)
            return;
        // The suggestion writes to the data set, not to the controls, so the binder is refreshed
        // afterwards to show it.
        shell::runGuarded([this, id] {
            commercial::SugestaoServico(*dmProdutos, commercial::CodigoServico(id));
            telaServicos_->binderServico->refresh();
        });
    });
    // Leaving the quantity or unit value recomputes the total; leaving the
    // total or the commission, the unit value.
    for (QLineEdit* e : {DBEdit51, DBEdit52})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // editingFinished comes when focus leaves the field and also on Enter. Text set by
            // code does not raise it, so the refresh below cannot start the opposite calculation,
            // and the two directions do not call each other in a loop.
            shell::runGuarded([this] {
                telaServicos_->binderServico->runOnRow([] { commercial::RecalculaTotalServico(*dmProdutos); });
                telaServicos_->binderServico->refresh();
            });
        });
    for (QLineEdit* e : {Edt_ValorTotalServicos, DBEdit53})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            shell::runGuarded([this] {
                telaServicos_->binderServico->runOnRow([] { commercial::RecalculaUnitarioServico(*dmProdutos); });
                telaServicos_->binderServico->refresh();
            });
        });
    // Whether a line is being edited decides the save and delete buttons, so they are worked out
    // again at each change of state.
    DS_ServicoNF->OnStateChange = [this](platform::db::DataSource&) { habilitaBotoesServicosDespesas(); };
    // The unit belongs to the service of the current line, so it follows the row; with no line the
    // label is emptied.
    DS_ServicoNF->OnDataChange = [this](platform::db::DataSource&, int) {
        const DataSet& ds = dmProdutos->IBQ_Comercio_Servico;
        lblUnidadeServico->setText(temLinha(ds) ? commercial::UnidadeServico(campoInteiro(ds, "ID_SERVICO")) : QString());
    };

    // Tab 4: the expenses.
    dsDespesasExtras = new platform::db::DataSource(this);
    dsDespesasExtras->setDataSet(&dmProdutos->IBQ_NF_Comercio_Despesa);
    t.binderDespesa = new platform::ui::FieldBinder(dsDespesasExtras, this);
    colunasGradeSD(dmProdutos->IBQ_NF_Comercio_Despesa, {{"DS_DESPESA", "Despesa"},
                                                         {"VL_DESPESA", "Valor"},
                                                         {"ST_INCLUIR_VALOR", "Direta"},
                                                         {"DT_DESPESA", "Data da Despesa"},
                                                         {"NO_DOC_COMPROVANTE", "Nº Comprovante"}});
    RxDBGrid4 = gradeLinhasSD("RxDBGrid4", dsDespesasExtras);
    RxDBLookupCombo20 = lista("RxDBLookupCombo20");
    DBEdit72 = edit("DBEdit72");
    DBEdit72->setMaxLength(50);
    DBEdit73 = edit("DBEdit73");
    DBCheckBox10 = new QCheckBox(QStringLiteral("Despesa Direta (somar esta despesa no valor total do documento)"));
    DBCheckBox10->setObjectName(QStringLiteral("DBCheckBox10"));
    DBDateEdit6 = edit("DBDateEdit6");
    DBEdit74 = edit("DBEdit74");
    DBEdit74->setMaxLength(10);
    // The two totals are not bound to a field. mostraTotaisDespesas writes them, and it has to be
    // called after each change to the stored totals.
    curValorTotalDespesas = totalSomenteLeitura("curValorTotalDespesas");
    curValorTotalDespesasDiretas = totalSomenteLeitura("curValorTotalDespesasDiretas");
    curValorTotalDespesasDiretas->setToolTip(QStringLiteral("Valor que será somado no total do documento"));
    btnIncluirDespesa = botao("btnIncluirDespesa", QStringLiteral("Incluir (3)"));
    btnSalvarDespesa = botao("btnSalvarDespesa", QStringLiteral("Salvar (3)"));
    btnExcluirDespesa = botao("btnExcluirDespesa", QStringLiteral("Excluir (3)"));
    t.binderDespesa->bind(RxDBLookupCombo20, QStringLiteral("ID_PRODUTO"));
    t.binderDespesa->bind(DBEdit72, QStringLiteral("DS_DESPESA"));
    t.binderDespesa->bind(DBEdit73, QStringLiteral("VL_DESPESA"));
    t.binderDespesa->bind(DBCheckBox10, QStringLiteral("ST_INCLUIR_VALOR"));
    t.binderDespesa->bind(DBDateEdit6, QStringLiteral("DT_DESPESA"));
    t.binderDespesa->bind(DBEdit74, QStringLiteral("NO_DOC_COMPROVANTE"));
    auto* extras = new QGroupBox(QStringLiteral("Despesas Extras"));
    auto* fd = new QFormLayout(extras);
    fd->addRow(QStringLiteral("Referente ao Produto"), RxDBLookupCombo20);
    fd->addRow(QStringLiteral("Descrição da Despesa"), DBEdit72);
    fd->addRow(QStringLiteral("Valor"), DBEdit73);
    fd->addRow(QString(), DBCheckBox10);
    fd->addRow(QStringLiteral("Data da Despesa"), DBDateEdit6);
    fd->addRow(QStringLiteral("Nº Comprovante"), DBEdit74);
    auto* somas = new QFormLayout;
    somas->addRow(QStringLiteral("Total de Despesas Extras"), curValorTotalDespesas);
    somas->addRow(QStringLiteral("Total de Despesas Diretas"), curValorTotalDespesasDiretas);
    auto* topoD = new QHBoxLayout;
    topoD->addWidget(extras, 3);
    topoD->addLayout(somas, 1);
    auto* btnEditarDespesas = botao("btnEditarDespesas", QStringLiteral("Despesas Indiretas"));
    auto* botoesD = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluirDespesa, btnSalvarDespesa, btnExcluirDespesa})
        botoesD->addWidget(w);
    botoesD->addStretch();
    botoesD->addWidget(btnEditarDespesas);
    // btnEditarDespesasClick: the operation's indirect expenses register.
    connect(btnEditarDespesas, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            // An id of 0 or less means that no operation is shown, so there is nothing to open the
            // register for.
            const int id = operacaoMostrada();
            if (id <= 0)
                return;
            // The pending expense is saved first, because the tab's data is read again when the
            // register returns.
            if (emEdicao(dmProdutos->IBQ_NF_Comercio_Despesa))
                btnSalvarDespesaClick();
            // The register recomputes the lines' real cost as it closes; the
            // lines and the expenses are read again after it.
            commercial::AbreTelaOperacao(QStringLiteral("TfrmCadastroDespesasNF"), {{QStringLiteral("iidNfComercio"), id}},
                                         true);
            // This relies on the call above returning only after the register has closed, which is
            // why it passes true where the services register gets false.
            itens().StartTabela();
            preparaAbaServicosDespesas(Aba::Despesas);
        });
    });
    auto* vd = new QVBoxLayout(abaDespesas);
    vd->addLayout(topoD);
    vd->addLayout(botoesD);
    vd->addWidget(RxDBGrid4, 1);
    connect(btnIncluirDespesa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnIncluirDespesaClick(); }); });
    connect(btnSalvarDespesa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSalvarDespesaClick(); }); });
    connect(btnExcluirDespesa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirDespesaClick(); }); });
    // Here the buttons follow the data change, while the services source uses its data change for
    // the unit label and its state change for the buttons.
    dsDespesasExtras->OnDataChange = [this](platform::db::DataSource&, int) { habilitaBotoesServicosDespesas(); };
    // First evaluation, made now that the buttons of both tabs exist: the method touches both sets
    // whichever tab is in use.
    habilitaBotoesServicosDespesas();
}

// --- service lines ------------------------------------------------------------------------------------

void TfrmNFComercio::BtnIncluirServicoClick()
{
    DataSet& ds = dmProdutos->IBQ_Comercio_Servico;
    // The previous line is saved before the new one is appended, without asking whether it is
    // pending. If saving throws, nothing is appended and the user stays on the old line.
    Btn_SalvarServicoClick();
    // The data set may still be closed, and a row can be appended only to an open one.
    if (!ds.active())
        commercial::AbreServicosOperacao(*dmProdutos);
    ds.append();
    commercial::HabilitaInclusaoServico(*dmProdutos);
    telaServicos_->binderServico->refresh();
    // The combo may be disabled at this point, and a disabled widget does not take the focus.
    if (lkCodigoServico->isEnabled())
        lkCodigoServico->setFocus();
}

void TfrmNFComercio::Btn_SalvarServicoClick()
{
    // An exception from SalvaServico skips the lines below, so the count, the grid and the buttons
    // keep the state they had for the unsaved line.
    telaServicos_->binderServico->runOnRow([] { commercial::SalvaServico(*dmProdutos); });
    Label_QtdServico->setText(QStringLiteral("Serviços: %1").arg(dmProdutos->IBQ_Comercio_Servico.recordCount()));
    habilitaGradeServicos(true);
    habilitaBotoesServicosDespesas();
}

void TfrmNFComercio::BtnExcluirServicoClick()
{
    commercial::ExcluiServico(*dmProdutos);
    Label_QtdServico->setText(QStringLiteral("Serviços: %1").arg(dmProdutos->IBQ_Comercio_Servico.recordCount()));
    // The deletion also puts the header in edit state, so the document itself is left to be saved.
    // A header without a row, or one already being edited, is left as it is.
    DataSet& nf = cabecalho();
    if (temLinha(nf) && !emEdicao(nf))
        nf.edit();
    habilitaGradeServicos(true);
    habilitaBotoesServicosDespesas();
}

void TfrmNFComercio::btnSugerirServicoClick()
{
    // As with the picks in the list, the rule fills the data set and the refresh brings the result
    // to the controls.
    telaServicos_->binderServico->runOnRow([] { commercial::SugereServicoPessoa(*dmProdutos); });
    telaServicos_->binderServico->refresh();
}

void TfrmNFComercio::btnPesquisaServicoClick()
{
    // The dialog comes first: when nothing is chosen, the data set is neither opened nor given a
    // new row.
    const int id = SelecionaServico();
    if (id == 0)
        return;
    DataSet& ds = dmProdutos->IBQ_Comercio_Servico;
    if (!emEdicao(ds)) {
        if (!ds.active())
            commercial::AbreServicosOperacao(*dmProdutos);
        // A row is appended only when the document has no service line yet. With three lines
        // present the count stays three and no new line is made for the chosen service.
        if (ds.isEmpty())
            ds.append();
    }
    commercial::SugestaoServico(*dmProdutos, commercial::CodigoServico(id));
    telaServicos_->binderServico->refresh();
}

// --- expenses ---------------------------------------------------------------------------------------------

namespace {

// Called after saving, after deleting and when the tab is prepared, the three places that replace
// the stored totals.
void mostraTotaisDespesas(TfrmNFComercio& f, const commercial::TotaisDespesas& t)
{
    f.curValorTotalDespesas->setText(t.todas.toBrazilian(2, true));
    f.curValorTotalDespesasDiretas->setText(t.diretas.toBrazilian(2, true));
}

}  // namespace

void TfrmNFComercio::btnIncluirDespesaClick()
{
    DataSet& ds = dmProdutos->IBQ_NF_Comercio_Despesa;
    // The pending expense is saved first, because appending would move away from it. Unlike
    // BtnIncluirServicoClick, this saves only when the row is really being edited.
    if (emEdicao(ds))
        btnSalvarDespesaClick();
    if (!ds.active())
        commercial::AbreDespesasOperacao(*dmProdutos);
    ds.append();
    telaServicos_->binderDespesa->refresh();
    RxDBLookupCombo20->setFocus();
}

void TfrmNFComercio::btnSalvarDespesaClick()
{
    // The new totals are stored inside the callback, so they are ready when the next line shows
    // them. If saving throws, the earlier totals remain both in memory and on the screen.
    telaServicos_->binderDespesa->runOnRow([this] { telaServicos_->totais = commercial::SalvaDespesa(*dmProdutos); });
    mostraTotaisDespesas(*this, telaServicos_->totais);
    habilitaGradeDespesas(true);
}

void TfrmNFComercio::btnExcluirDespesaClick()
{
    // The totals before the deletion go in and the new ones come out, so the stored pair must
    // belong to the document shown; preparaAbaServicosDespesas loads it with LeTotaisDespesas.
    telaServicos_->totais = commercial::ExcluiDespesa(*dmProdutos, telaServicos_->totais);
    mostraTotaisDespesas(*this, telaServicos_->totais);
}

// --- what the controller asks of the tabs ------------------------------------------------------------------

bool TfrmNFComercio::servicoOuDespesaPendente(Aba aba)
{
    // Before the tabs are built nothing can be pending. Any tab other than these two also gets
    // false.
    if (!telaServicos_)
        return false;
    if (aba == Aba::Servicos)
        return emEdicao(dmProdutos->IBQ_Comercio_Servico);
    if (aba == Aba::Despesas)
        return emEdicao(dmProdutos->IBQ_NF_Comercio_Despesa);
    return false;
}

// Runs for the tab about to be shown and reads its lists and rows again. The lists are loaded
// before the binder's refresh, so the combos already hold the entries for the ids that they have
// to display.
void TfrmNFComercio::preparaAbaServicosDespesas(Aba aba)
{
    if (!telaServicos_)
        return;
    const int id = operacaoMostrada();
    if (aba == Aba::Servicos) {
        carregaLista(lkCodigoServico, commercial::ServicosPorCodigo());
        carregaLista(cmbExecutor, commercial::ExecutoresServico());
        carregaLista(lkCodigoCentroCusto, commercial::CentrosCustoPorCodigo());
        carregaLista(lkCentroCusto, commercial::CentrosCustoPorNome());
        commercial::AbreServicosOperacao(*dmProdutos);
        Label_QtdServico->setText(QStringLiteral("Serviços: %1").arg(dmProdutos->IBQ_Comercio_Servico.recordCount()));
        // The retentions are typed only where the operation type allows it.
        const bool alterar = sAlterarImpostos == QLatin1String("S");
        // The permission is the text "S" in sAlterarImpostos. Without it the amounts stay visible
        // in grey but take no typing.
        for (QLineEdit* e : retencoesServico) {
            e->setReadOnly(!alterar);
            // The palette is changed on a copy and takes effect only when it is set back on the
            // control.
            QPalette p = e->palette();
            p.setColor(QPalette::Text, alterar ? Qt::black : Qt::darkGray);
            e->setPalette(p);
        }
        telaServicos_->binderServico->refresh();
    } else if (aba == Aba::Despesas) {
        carregaLista(RxDBLookupCombo20, commercial::ProdutosDoDocumento(id));
        commercial::AbreDespesasOperacao(*dmProdutos);
        // The totals are read by the operation's id, not left over from the document shown before.
        telaServicos_->totais = commercial::LeTotaisDespesas(id);
        mostraTotaisDespesas(*this, telaServicos_->totais);
        telaServicos_->binderDespesa->refresh();
    }
    // Comes last, because opening the data sets above decides whether there are lines to delete.
    habilitaBotoesServicosDespesas();
}

void TfrmNFComercio::habilitaBotoesServicosDespesas()
{
    if (!telaServicos_)
        return;
    const DataSet& nf = cabecalho();
    // A header without a row counts as status 0, which turns off the buttons that depend on the
    // status.
    const int situacao = temLinha(nf) ? campoInteiro(nf, "ID_ST_NF") : 0;
    // Lines can be added and removed in statuses 1 and 6. With status 6, full permission, no line
    // and no edit, insert and suggest are enabled while save and delete are not.
    const bool linhas = situacao == 1 || situacao == 6;
    const DataSet& s = dmProdutos->IBQ_Comercio_Servico;
    const bool editandoServico = emEdicao(s);
    const bool temServicos = s.active() && !s.isEmpty();
    BtnIncluirServico->setEnabled(permitido(BtnIncluirServico) && linhas);
    // Saving depends on the pending edit and the permission, not on the status, so a line already
    // being edited can still be stored.
    Btn_SalvarServico->setEnabled(permitido(Btn_SalvarServico) && editandoServico);
    // A line just being typed also counts, so it can be dropped even when the document has no
    // other.
    BtnExcluirServico->setEnabled(permitido(BtnExcluirServico) && linhas && (temServicos || editandoServico));
    btnSugerirServico->setEnabled(permitido(btnSugerirServico) && linhas);
    // The three expense buttons follow permission and status alone; whether an expense exists or
    // is being edited plays no part.
    for (QPushButton* b : {btnIncluirDespesa, btnSalvarDespesa, btnExcluirDespesa})
        b->setEnabled(permitido(b) && linhas);
}

bool TfrmNFComercio::teclaServicosDespesas(QKeyEvent* e)
{
    // The index counts from 0, so 2 is "3.Serviços" and 3 is "4.Despesas".
    const int aba = pc->currentIndex();
    if (aba != 2 && aba != 3)
        return false;
    // The key goes through the button, so the status and permission behind its enabled state hold
    // for the keyboard too. True is returned for a disabled button as well, so the key is used up
    // and does nothing else.
    auto aciona = [](QPushButton* b) {
        if (b->isEnabled())
            b->click();
        return true;
    };
    if (aba == 2 && e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_S)
        return aciona(btnSugerirServico);
    if (aba == 2 && e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_E)
        return aciona(btnEspecificacoesServico);
    // Below this point the keys must come without a modifier, so Shift + F2 is not taken here. The
    // two Alt shortcuts have to be tested above it.
    if (e->modifiers() != Qt::NoModifier)
        return false;
    switch (e->key()) {
    // The same three keys serve both tabs: F2 inserts, F3 saves and F5 deletes, on a service line
    // or an expense according to the page shown.
    case Qt::Key_F2: return aciona(aba == 2 ? BtnIncluirServico : btnIncluirDespesa);
    case Qt::Key_F3: return aciona(aba == 2 ? Btn_SalvarServico : btnSalvarDespesa);
    case Qt::Key_F5: return aciona(aba == 2 ? BtnExcluirServico : btnExcluirDespesa);
    default: return false;
    }
}

void TfrmNFComercio::habilitaGradeServicos(bool sim)
{
    // The grid pointer may still be null, as this can be asked before the tabs are built.
    if (RxDBGrid3)
        RxDBGrid3->setEnabled(sim);
}

void TfrmNFComercio::habilitaGradeDespesas(bool sim)
{
    if (RxDBGrid4)
        RxDBGrid4->setEnabled(sim);
}

void TfrmNFComercio::habilitaExcluirServico(bool sim)
{
    // The caller can turn the button off, but turning it on still needs the permission. The next
    // habilitaBotoesServicosDespesas decides the state anew.
    if (BtnExcluirServico)
        BtnExcluirServico->setEnabled(sim && permitido(BtnExcluirServico));
}

void TfrmNFComercio::selecionaPagina(int aba)
{
    // setCurrentIndex emits its change signal before it returns, so the slots run while atalho_ is
    // true and can tell this switch from a click on the tab. The page number counts from 1: 3
    // gives index 2, the services.
    atalho_ = true;
    pc->setCurrentIndex(aba - 1);
    atalho_ = false;
}
