#include "finance/forms/UnBaixarContasPendentes.h"
#include "shared/UnDatas.h"

#include "finance/UnRegrasFinanceiro.h"

#include "finance/forms/CamposTelaFinanceiro.h"
#include "finance/forms/ModeloGradeMarcacao.h"
#include "finance/forms/UnDetalhesValorRecebidoPago.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace finance::forms::campos;
using platform::Decimal;

namespace {

platform::db::Transaction& blTransacao() { return shared::mainConnection().IBT_Gen; }

QLabel* rotulo(const QString& texto, QWidget* alvo)
{
    auto* l = new QLabel(texto);
    l->setBuddy(alvo);
    return l;
}

// A period box with its two dates: checking it makes them editable with
// today; unchecking greys and clears them.
void ligaPeriodo(QCheckBox* caixa, QLineEdit* inicio, QLineEdit* fim)
{
    auto aplica = [inicio, fim](bool marcado) {
        for (QLineEdit* e : {inicio, fim}) {
            e->setEnabled(marcado);
            e->setReadOnly(!marcado);
            e->setFocusPolicy(marcado ? Qt::StrongFocus : Qt::NoFocus);
            if (marcado)
                gfEscreveData(e, shared::hoje());
            else
                e->clear();
        }
    };
    QObject::connect(caixa, &QCheckBox::toggled, caixa, aplica);
    aplica(caixa->isChecked());
}

}  // namespace

TfrmBaixarContasPendentes::TfrmBaixarContasPendentes(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmBaixarContasPendentes"));
    setWindowTitle(QStringLiteral("Baixar Contas Pendentes por Lote"));
    btnConfirmar->hide();
    finance::PreparaTabelaBaixaLote(mt);

    auto* raiz = new QVBoxLayout(areaParametros());
    pc = new QTabWidget(areaParametros());
    pc->setObjectName(QStringLiteral("pc"));
    pc->addTab(montaPesquisa(), QStringLiteral("&1.Pesquisar"));
    pc->addTab(montaResultado(), QStringLiteral("&2.Resultado da Pesquisa"));
    pc->addTab(montaBaixa(), QStringLiteral("&3.Baixar Contas"));
    raiz->addWidget(pc);
    connect(pc, &QTabWidget::currentChanged, this, [this](int) { shell::runGuarded([this] { pcChange(); }); });
    resize(1010, 600);
}

TfrmBaixarContasPendentes::~TfrmBaixarContasPendentes() { delete modelo_; }

QWidget* TfrmBaixarContasPendentes::montaPesquisa()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int r = 0;
    lkTipoMovimento = gfCombo("lkTipoMovimento");
    g->addWidget(rotulo(QStringLiteral("Tipo de &Movimento"), lkTipoMovimento), r, 0);
    g->addWidget(lkTipoMovimento, r++, 1, 1, 3);

    CheckBox1 = gfCaixa("CheckBox1", QStringLiteral("Emi&ssão de"));
    DateEdit1 = gfData("DateEdit1");
    DateEdit2 = gfData("DateEdit2");
    g->addWidget(CheckBox1, r, 0);
    g->addWidget(DateEdit1, r, 1);
    g->addWidget(new QLabel(QStringLiteral("à")), r, 2, Qt::AlignCenter);
    g->addWidget(DateEdit2, r++, 3);
    ligaPeriodo(CheckBox1, DateEdit1, DateEdit2);

    CheckBox2 = gfCaixa("CheckBox2", QStringLiteral("&Vencimento de"));
    DateEdit3 = gfData("DateEdit3");
    DateEdit4 = gfData("DateEdit4");
    g->addWidget(CheckBox2, r, 0);
    g->addWidget(DateEdit3, r, 1);
    g->addWidget(new QLabel(QStringLiteral("à")), r, 2, Qt::AlignCenter);
    g->addWidget(DateEdit4, r++, 3);
    ligaPeriodo(CheckBox2, DateEdit3, DateEdit4);
    ckbDataLimitePagto = gfCaixa("ckbDataLimitePagto",
                                 QStringLiteral("Incluir os documentos com data limite p/ pagto dentro do período de vencto"));
    ckbDataLimitePagto->setEnabled(false);
    connect(CheckBox2, &QCheckBox::toggled, ckbDataLimitePagto, &QCheckBox::setEnabled);
    g->addWidget(ckbDataLimitePagto, r++, 1, 1, 5);

    mskPesquisaNumDoc = gfEdit("mskPesquisaNumDoc", 9, true);
    mskPesquisaRefCliente = gfEdit("mskPesquisaRefCliente", 30);
    g->addWidget(rotulo(QStringLiteral("Nº &Documento"), mskPesquisaNumDoc), r, 0);
    g->addWidget(mskPesquisaNumDoc, r, 1);
    g->addWidget(rotulo(QStringLiteral("Ref. C&liente"), mskPesquisaRefCliente), r, 2);
    g->addWidget(mskPesquisaRefCliente, r++, 3);

    struct Lk {
        QComboBox*& combo;
        const char* nome;
        QString titulo;
    };
    lblNossaEmpresa = new QLabel;
    lblGrupo = new QLabel;
    RxDBLookupCombo1 = gfCombo("RxDBLookupCombo1", 36);
    lblNossaEmpresa->setBuddy(RxDBLookupCombo1);
    g->addWidget(lblNossaEmpresa, r, 0);
    g->addWidget(RxDBLookupCombo1, r++, 1, 1, 3);
    for (const Lk& l : {Lk{RxDBLookupCombo2, "RxDBLookupCombo2", QStringLiteral("Credor / Dev&edor")},
                        Lk{RxDBLookupCombo3, "RxDBLookupCombo3", QStringLiteral("M&otivo Movimento")},
                        Lk{RxDBLookupCombo4, "RxDBLookupCombo4", QStringLiteral("Centro de C&usto")},
                        Lk{RxDBLookupCombo5, "RxDBLookupCombo5", QStringLiteral("Conta C&rédito / Débito")},
                        Lk{RxDBLookupCombo7, "RxDBLookupCombo7", QStringLiteral("Forma de Pa&gto")},
                        Lk{lkSituacaoCobranca, "lkSituacaoCobranca", QStringLiteral("Situação de Co&brança")}}) {
        l.combo = gfCombo(l.nome, 36);
        g->addWidget(rotulo(l.titulo, l.combo), r, 0);
        g->addWidget(l.combo, r++, 1, 1, 3);
    }
    RxDBLookupCombo9 = gfCombo("RxDBLookupCombo9", 36);
    lblGrupo->setBuddy(RxDBLookupCombo9);
    g->addWidget(lblGrupo, r, 0);
    g->addWidget(RxDBLookupCombo9, r++, 1, 1, 3);
    ComboBox1 = gfCombo("ComboBox1", 20);
    ComboBox1->addItems(finance::TitulosOrdenacaoBaixaLote());
    g->addWidget(rotulo(QStringLiteral("Orde&nação"), ComboBox1), r, 0);
    g->addWidget(ComboBox1, r++, 1, 1, 2);
    BitBtn1 = gfBotao("BitBtn1", QStringLiteral("&Pesquisar"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    g->addWidget(BitBtn1, r++, 3, Qt::AlignRight);
    g->setColumnStretch(5, 1);
    g->setRowStretch(r, 1);
    return w;
}

QWidget* TfrmBaixarContasPendentes::montaResultado()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    modelo_ = new finance::forms::ModeloGradeMarcacao(mt, finance::ColunasGradeBaixaLote(), nullptr);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(modelo_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->verticalHeader()->hide();
    const int larguras[] = {70, 220, 100, 85, 85, 90, 85, 160, 140};
    for (int c = 0; c < modelo_->columnCount(); ++c)
        DBGrid1->setColumnWidth(c, larguras[c]);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { mt.moveTo(atual.row()); });
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (modelo_->colunaMarca(i.column()))
            AlternaMarcaLinha(i.row());
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!modelo_->colunaMarca(i.column()))
            BitBtn6->click();  // nothing while the button is off
    });
    l->addWidget(DBGrid1, 1);

    auto* baixo = new QHBoxLayout;
    auto* resumo = new QGroupBox(QStringLiteral(" Resumo das Contas Pendentes: "));
    auto* gr = new QGridLayout(resumo);
    gr->addWidget(new QLabel(QStringLiteral("Qtd.")), 0, 1);
    gr->addWidget(new QLabel(QStringLiteral("Valor")), 0, 2);
    CurrencyEdit1 = gfMostrador("CurrencyEdit1", "999.999");
    CurrencyEdit2 = gfMostrador("CurrencyEdit2");
    CurrencyEdit3 = gfMostrador("CurrencyEdit3", "999.999");
    CurrencyEdit4 = gfMostrador("CurrencyEdit4");
    CurrencyEdit5 = gfMostrador("CurrencyEdit5", "999.999");
    CurrencyEdit6 = gfMostrador("CurrencyEdit6");
    gr->addWidget(new QLabel(QStringLiteral("Selecionadas")), 1, 0);
    gr->addWidget(CurrencyEdit1, 1, 1);
    gr->addWidget(CurrencyEdit2, 1, 2);
    gr->addWidget(new QLabel(QStringLiteral("Não Selecionadas")), 2, 0);
    gr->addWidget(CurrencyEdit3, 2, 1);
    gr->addWidget(CurrencyEdit4, 2, 2);
    gr->addWidget(new QLabel(QStringLiteral("Total")), 3, 0);
    gr->addWidget(CurrencyEdit5, 3, 1);
    gr->addWidget(CurrencyEdit6, 3, 2);
    baixo->addWidget(resumo);

    auto* botoes = new QVBoxLayout;
    BitBtn4 = gfBotao("BitBtn4", QStringLiteral("&Selecionar Todas"));
    BitBtn5 = gfBotao("BitBtn5", QStringLiteral("Des&marcar Todas"));
    BitBtn6 = gfBotao("BitBtn6", QStringLiteral("&Alterar Valores"));
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6})
        botoes->addWidget(b);
    botoes->addStretch(1);
    baixo->addLayout(botoes);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn4Click(); }); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn5Click(); }); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn6Click(); }); });

    auto* objetivo = new QGroupBox(QStringLiteral("Avaliação do Objetivo"));
    auto* go = new QGridLayout(objetivo);
    ceQtdeObjetivo = gfEdit("ceQtdeObjetivo", 6, true);
    ceQtdeObjetivo->setAlignment(Qt::AlignRight);
    ceQtdeObjetivo->setMaximumWidth(80);
    ceValorObjetivo = gfValor("ceValorObjetivo");
    ceQtdeFalta = gfMostrador("ceQtdeFalta", "999.999");
    ceValorFalta = gfMostrador("ceValorFalta");
    ceQtdeSobra = gfMostrador("ceQtdeSobra", "999.999");
    ceValorSobra = gfMostrador("ceValorSobra");
    go->addWidget(rotulo(QStringLiteral("O&bjetivo"), ceQtdeObjetivo), 0, 0);
    go->addWidget(ceQtdeObjetivo, 0, 1);
    go->addWidget(ceValorObjetivo, 0, 2);
    go->addWidget(new QLabel(QStringLiteral("Falta")), 1, 0);
    go->addWidget(ceQtdeFalta, 1, 1);
    go->addWidget(ceValorFalta, 1, 2);
    go->addWidget(new QLabel(QStringLiteral("Sobra")), 2, 0);
    go->addWidget(ceQtdeSobra, 2, 1);
    go->addWidget(ceValorSobra, 2, 2);
    baixo->addWidget(objetivo);
    connect(ceQtdeObjetivo, &QLineEdit::textChanged, this, [this] { shell::runGuarded([this] { AvaliaObjetivo(); }); });
    connect(ceValorObjetivo, &QLineEdit::textChanged, this, [this] { shell::runGuarded([this] { AvaliaObjetivo(); }); });

    auto* botoes2 = new QVBoxLayout;
    BitBtn7 = gfBotao("BitBtn7", QStringLiteral("&Confirmar a Marcação"));
    BitBtn2 = gfBotao("BitBtn2", QStringLiteral("Consultar Credor/De&vedor"));
    botoes2->addWidget(BitBtn7);
    botoes2->addWidget(BitBtn2);
    botoes2->addStretch(1);
    baixo->addLayout(botoes2);
    baixo->addStretch(1);
    connect(BitBtn7, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn7Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    l->addLayout(baixo);
    return w;
}

QWidget* TfrmBaixarContasPendentes::montaBaixa()
{
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);

    auto* linhaBaixa = new QHBoxLayout;
    cbxDataBaixa = gfCaixa("cbxDataBaixa", QStringLiteral("Fazer a &baixa no dia"));
    DateEdit5 = gfData("DateEdit5");
    DateEdit5->setEnabled(false);
    connect(cbxDataBaixa, &QCheckBox::toggled, this, [this](bool marcado) {
        DateEdit5->setEnabled(marcado);
        if (marcado && !gfDataOuNada(DateEdit5).isValid())
            gfEscreveData(DateEdit5, shared::hoje());
    });
    linhaBaixa->addWidget(cbxDataBaixa);
    linhaBaixa->addWidget(DateEdit5);
    linhaBaixa->addStretch(1);
    l->addLayout(linhaBaixa, 0, 0, 1, 2);

    // The account movement.
    ckbGerarMovimentoCC = gfCaixa("ckbGerarMovimentoCC", QStringLiteral("Gerar Novo Movimento em Conta &Corrente com o Valor Total"));
    gbMovimentoCC = new QGroupBox(QStringLiteral("Parâmetros para geração do movimento em conta corrente"));
    auto* gc = new QGridLayout(gbMovimentoCC);
    lkContaCorrente = gfCombo("lkContaCorrente", 30);
    lkMotivoMovimento = gfCombo("lkMotivoMovimento", 30);
    mskNumDocumento = gfEdit("mskNumDocumento", 10);
    dtExtrato = gfData("dtExtrato");
    mskHistorico = gfEdit("mskHistorico", 50);
    connect(mskNumDocumento, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            mskNumDocumento->setText(t.toUpper());
    });
    gc->addWidget(rotulo(QStringLiteral("Conta Corrente"), lkContaCorrente), 0, 0);
    gc->addWidget(lkContaCorrente, 0, 1);
    gc->addWidget(rotulo(QStringLiteral("Motivo do Movimento"), lkMotivoMovimento), 1, 0);
    gc->addWidget(lkMotivoMovimento, 1, 1);
    gc->addWidget(rotulo(QStringLiteral("Nº Documento"), mskNumDocumento), 2, 0);
    gc->addWidget(mskNumDocumento, 2, 1);
    gc->addWidget(rotulo(QStringLiteral("Data do Extrato"), dtExtrato), 3, 0);
    gc->addWidget(dtExtrato, 3, 1);
    gc->addWidget(rotulo(QStringLiteral("Histórico"), mskHistorico), 4, 0);
    gc->addWidget(mskHistorico, 4, 1);
    gbMovimentoCC->setEnabled(false);
    connect(ckbGerarMovimentoCC, &QCheckBox::toggled, gbMovimentoCC, &QWidget::setEnabled);
    connect(lkMotivoMovimento, &QComboBox::currentIndexChanged, this, [this] {
        shell::runGuarded([this] {
            const auto motivo = gfChave(lkMotivoMovimento);
            if (motivo && mskHistorico->text().trimmed().isEmpty())
                mskHistorico->setText(finance::HistoricoMotivoConta(blTransacao(), *motivo).trimmed().left(50));
        });
    });
    auto* colCC = new QVBoxLayout;
    colCC->addWidget(ckbGerarMovimentoCC);
    colCC->addWidget(gbMovimentoCC);
    l->addLayout(colCC, 1, 0);

    // The new financial document.
    ckbGerarMovFinanceiro = gfCaixa("ckbGerarMovFinanceiro", QStringLiteral("Gerar Novo Movimento F&inanceiro com o Valor Total"));
    gbMovFinanceiro = new QGroupBox(QStringLiteral("Parâmetros para a geração do movimento financeiro"));
    auto* gf = new QGridLayout(gbMovFinanceiro);
    lkMotivoFinanceiro = gfCombo("lkMotivoFinanceiro", 30);
    mskDocFinanceiro = gfEdit("mskDocFinanceiro", 10);
    dtVencto = gfData("dtVencto");
    dbNossaEmpresa = gfCombo("dbNossaEmpresa", 30);
    dbCredor = gfCombo("dbCredor", 30);
    gf->addWidget(rotulo(QStringLiteral("Motivo do Movimento"), lkMotivoFinanceiro), 0, 0);
    gf->addWidget(lkMotivoFinanceiro, 0, 1);
    gf->addWidget(rotulo(QStringLiteral("Documento"), mskDocFinanceiro), 1, 0);
    gf->addWidget(mskDocFinanceiro, 1, 1);
    gf->addWidget(rotulo(QStringLiteral("Vencimento"), dtVencto), 2, 0);
    gf->addWidget(dtVencto, 2, 1);
    gf->addWidget(rotulo(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")), dbNossaEmpresa), 3, 0);
    gf->addWidget(dbNossaEmpresa, 3, 1);
    gf->addWidget(rotulo(QStringLiteral("Credor / Devedor"), dbCredor), 4, 0);
    gf->addWidget(dbCredor, 4, 1);
    gbMovFinanceiro->setEnabled(false);
    connect(ckbGerarMovFinanceiro, &QCheckBox::toggled, this, [this](bool marcado) {
        gbMovFinanceiro->setEnabled(marcado);
        if (marcado) {
            // The search's company, person and motive, when chosen.
            if (auto v = gfChave(RxDBLookupCombo1); v && *v > 0)
                gfPoeChave(dbNossaEmpresa, v);
            if (auto v = gfChave(RxDBLookupCombo2); v && *v > 0)
                gfPoeChave(dbCredor, v);
            if (auto v = gfChave(RxDBLookupCombo3); v && *v > 0)
                gfPoeChave(lkMotivoFinanceiro, v);
        } else {
            for (QComboBox* c : {dbNossaEmpresa, dbCredor, lkMotivoFinanceiro})
                c->setCurrentIndex(0);
        }
    });
    auto* colFin = new QVBoxLayout;
    colFin->addWidget(ckbGerarMovFinanceiro);
    colFin->addWidget(gbMovFinanceiro);
    l->addLayout(colFin, 1, 1);

    // Other information.
    auto* outras = new QGroupBox(QStringLiteral("Alterar Outras Informações"));
    auto* go = new QGridLayout(outras);
    RxDBLookupCombo6 = gfCombo("RxDBLookupCombo6", 26);
    RxDBLookupCombo8 = gfCombo("RxDBLookupCombo8", 26);
    dtSituacaoCobranca = gfData("dtSituacaoCobranca");
    lkAlterarContaCorrente = gfCombo("lkAlterarContaCorrente", 26);
    cbxNfTransporte = gfCaixa("cbxNfTransporte", QStringLiteral("Número dos &Volumes p/Transporte"));
    mskNFTransporte = gfEdit("mskNFTransporte", 10);
    mskNFTransporte->setEnabled(false);
    connect(cbxNfTransporte, &QCheckBox::toggled, mskNFTransporte, &QWidget::setEnabled);
    go->addWidget(rotulo(QStringLiteral("Forma de Pagto"), RxDBLookupCombo6), 0, 0);
    go->addWidget(RxDBLookupCombo6, 0, 1);
    go->addWidget(rotulo(QStringLiteral("Situação de Cobrança"), RxDBLookupCombo8), 1, 0);
    go->addWidget(RxDBLookupCombo8, 1, 1);
    go->addWidget(rotulo(QStringLiteral("Data da Situação da Cobrança"), dtSituacaoCobranca), 2, 0);
    go->addWidget(dtSituacaoCobranca, 2, 1);
    go->addWidget(rotulo(QStringLiteral("Conta Corrente"), lkAlterarContaCorrente), 3, 0);
    go->addWidget(lkAlterarContaCorrente, 3, 1);
    go->addWidget(cbxNfTransporte, 4, 0);
    go->addWidget(mskNFTransporte, 4, 1);
    l->addWidget(outras, 2, 0);

    auto* resumo = new QGroupBox(QStringLiteral("Resumo das Contas para Baixar"));
    auto* gr = new QGridLayout(resumo);
    ceQtdeContaSelecionada = gfMostrador("ceQtdeContaSelecionada", "999.999");
    ceValorContaSelecionada = gfMostrador("ceValorContaSelecionada");
    gr->addWidget(new QLabel(QStringLiteral("Qtde Documentos")), 0, 0);
    gr->addWidget(ceQtdeContaSelecionada, 0, 1);
    gr->addWidget(new QLabel(QStringLiteral("Valor Total")), 1, 0);
    gr->addWidget(ceValorContaSelecionada, 1, 1);
    btExecutarAcoes = gfBotao("btExecutarAcoes", QStringLiteral("E&xecutar as Ações Marcadas"));
    connect(btExecutarAcoes, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btExecutarAcoesClick(); }); });
    gr->addWidget(btExecutarAcoes, 2, 0, 1, 2);
    l->addWidget(resumo, 2, 1, Qt::AlignTop);
    l->setRowStretch(3, 1);
    return w;
}

void TfrmBaixarContasPendentes::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    if (!PermissaoAcesso)
        return;
    defineBorda(true);
    TfrmClassePrincipal* mw = principal();
    acesso_ = finance::AcessoUsuarioGestao(mw ? mw->contextoLogin().rest_financeiro : QString(),
                                           mw ? mw->contextoLogin().rest_faturamento : QString());
    lblNossaEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    lblGrupo->setText(NomeCategoriaPessoa(QStringLiteral("GRUPO")));
    pc->setCurrentIndex(0);
    AtualizaListas();
    LimpaTela();
    gfPoeChave(lkTipoMovimento, 1);
    lkTipoMovimento->setFocus();
}

void TfrmBaixarContasPendentes::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    shell::runGuarded([this] { AtualizaListas(); });
}

void TfrmBaixarContasPendentes::AtualizaListas()
{
    auto& tr = blTransacao();
    const QString todas = QStringLiteral("<TODAS>"), todos = QStringLiteral("<TODOS>");
    const QString naoAlterar = QStringLiteral("<Não Alterar>"), nenhum = QStringLiteral("<Nenhum>");
    const struct {
        QComboBox* combo;
        const QString& placeholder;
        finance::ListaGestao lista;
    } listas[] = {
        {lkTipoMovimento, todos, finance::ListaGestao::TiposMovimento},
        {RxDBLookupCombo1, todas, finance::ListaGestao::Empresas},
        {RxDBLookupCombo2, todas, finance::ListaGestao::Pessoas},
        {RxDBLookupCombo3, todas, finance::ListaGestao::Motivos},
        {RxDBLookupCombo4, todas, finance::ListaGestao::CentrosCusto},
        {RxDBLookupCombo5, todas, finance::ListaGestao::Contas},
        {RxDBLookupCombo7, todas, finance::ListaGestao::FormasPagto},
        {lkSituacaoCobranca, todas, finance::ListaGestao::SituacoesCobranca},
        {RxDBLookupCombo9, todos, finance::ListaGestao::GruposPessoa},
        {lkContaCorrente, QString(), finance::ListaGestao::Contas},
        {dbNossaEmpresa, nenhum, finance::ListaGestao::Empresas},
        {dbCredor, nenhum, finance::ListaGestao::Pessoas},
        {RxDBLookupCombo6, naoAlterar, finance::ListaGestao::FormasPagto},
        {RxDBLookupCombo8, naoAlterar, finance::ListaGestao::SituacoesCobranca},
        {lkAlterarContaCorrente, naoAlterar, finance::ListaGestao::Contas},
    };
    for (const auto& l : listas)
        gfEnche(l.combo, l.placeholder, finance::ItensListaGestao(tr, l.lista));
}

void TfrmBaixarContasPendentes::LimpaTela()
{
    mt.emptyTable();
    for (QComboBox* c : {RxDBLookupCombo1, RxDBLookupCombo2, RxDBLookupCombo3, RxDBLookupCombo4, RxDBLookupCombo5,
                         RxDBLookupCombo6, RxDBLookupCombo8})
        c->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(4);
    CheckBox1->setChecked(false);
    DateEdit5->clear();
    gfEscreveData(dtSituacaoCobranca, shared::hoje());
    mskNFTransporte->clear();
    contadores = finance::ContadoresMarcacao{};
    mostraContadores();
}

finance::FiltrosBaixaLote TfrmBaixarContasPendentes::filtros() const
{
    finance::FiltrosBaixaLote f;
    f.tipoMovimento = gfChave(lkTipoMovimento).value_or(0);
    f.emissaoAtiva = CheckBox1->isChecked();
    if (f.emissaoAtiva) {
        f.emissaoInicial = gfDataOuNada(DateEdit1);
        f.emissaoFinal = gfDataOuNada(DateEdit2);
    }
    f.vencimentoAtivo = CheckBox2->isChecked();
    if (f.vencimentoAtivo) {
        f.vencimentoInicial = gfDataOuNada(DateEdit3);
        f.vencimentoFinal = gfDataOuNada(DateEdit4);
        f.incluirDataLimite = ckbDataLimitePagto->isChecked();
    }
    f.numeroOperacao = mskPesquisaNumDoc->text();
    f.refCliente = mskPesquisaRefCliente->text();
    f.empresa = gfChave(RxDBLookupCombo1);
    f.pessoa = gfChave(RxDBLookupCombo2);
    f.motivo = gfChave(RxDBLookupCombo3);
    f.centroCusto = gfChave(RxDBLookupCombo4);
    f.conta = gfChave(RxDBLookupCombo5);
    f.formaPagto = gfChave(RxDBLookupCombo7);
    f.situacaoCobranca = gfChave(lkSituacaoCobranca);
    f.grupoPessoa = gfChave(RxDBLookupCombo9);
    f.ordenacao = ComboBox1->currentIndex();
    return f;
}

void TfrmBaixarContasPendentes::focaCampo(const QString& nome)
{
    if (nome.isEmpty())
        return;
    if (auto* w = findChild<QWidget*>(nome)) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (int i = pc->indexOf(p); i >= 0) {
                pc->setCurrentIndex(i);
                break;
            }
        w->setFocus();
    }
}

void TfrmBaixarContasPendentes::BitBtn1Click()
{
    AtualizaListas();
    finance::FiltrosBaixaLote f = filtros();
    if (const auto recusa = finance::VerificaFiltrosBaixaLote(f)) {
        platform::ui::messageBox(recusa->mensagem, platform::ui::Icon::Warning);
        focaCampo(recusa->campo);
        return;
    }
    if (finance::PerguntaFimDeSemanaBaixaLote(f) && platform::ui::askYesNo(QString::fromUtf8(finance::kPerguntaFimDeSemana))) {
        f.vencimentoInicial = f.vencimentoInicial.addDays(-2);
        gfEscreveData(DateEdit3, f.vencimentoInicial);
    }
    contadores = finance::PesquisaBaixaLote(blTransacao(), f, acesso_, mt);
    mostraContadores();
    if (!ckbGerarMovimentoCC->isChecked())
        gbMovimentoCC->setEnabled(false);
    pc->setCurrentIndex(1);
    if (mt.recordCount() > 0)
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
    ceQtdeObjetivo->setFocus();
}

void TfrmBaixarContasPendentes::mostraContadores()
{
    CurrencyEdit1->setText(gfQtde(contadores.qtdMarcados));
    CurrencyEdit2->setText(gfDinheiro(contadores.vlMarcados));
    CurrencyEdit3->setText(gfQtde(contadores.qtdDesmarcados));
    CurrencyEdit4->setText(gfDinheiro(contadores.vlDesmarcados));
    CurrencyEdit5->setText(gfQtde(contadores.qtdTotal));
    CurrencyEdit6->setText(gfDinheiro(contadores.vlTotal));
    AvaliaObjetivo();
}

void TfrmBaixarContasPendentes::AvaliaObjetivo()
{
    objetivos.qtdObjetivo = ceQtdeObjetivo->text().trimmed().toLongLong();
    objetivos.vlObjetivo = Decimal::parseBrazilian(ceValorObjetivo->text().trimmed()).value_or(Decimal());
    finance::CalculaObjetivosMarcacao(contadores, objetivos);
    ceQtdeFalta->setText(gfQtde(objetivos.qtdFalta));
    ceValorFalta->setText(gfDinheiro(objetivos.vlFalta));
    ceQtdeSobra->setText(gfQtde(objetivos.qtdSobra));
    ceValorSobra->setText(gfDinheiro(objetivos.vlSobra));
}

void TfrmBaixarContasPendentes::AlternaMarcaLinha(int linha)
{
    finance::AlternaMarca(mt, linha, contadores);
    mostraContadores();
}

void TfrmBaixarContasPendentes::BitBtn4Click()
{
    finance::MarcaTodos(mt, contadores);
    mostraContadores();
    if (mt.recordCount() > 0)
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
}

void TfrmBaixarContasPendentes::BitBtn5Click()
{
    finance::DesmarcaTodos(mt, contadores);
    mostraContadores();
    if (mt.recordCount() > 0)
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
}

void TfrmBaixarContasPendentes::BitBtn6Click()
{
    const int linha = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : mt.currentRow();
    if (linha < 0 || linha >= mt.recordCount())
        return;
    const int colValor = mt.fieldIndex(QStringLiteral("vlbaixa"));
    const Decimal antes = mt.valueAt(linha, colValor).value<Decimal>();
    TfrmDetalhesValorRecebidoPago dialogo(mt, linha, this);
    const int tipo = gfChave(lkTipoMovimento).value_or(0);
    dialogo.Label9->setText(tipo == 1 || tipo == 3 || tipo == 5 ? QStringLiteral("Valor Pago") : QStringLiteral("Valor Recebido"));
    if (platform::ui::execDialog(dialogo) != QDialog::Accepted)
        return;
    const Decimal diferenca = mt.valueAt(linha, colValor).value<Decimal>() - antes;
    if (finance::Marcado(mt.valueAt(linha, mt.fieldIndex(QStringLiteral("seleciona")))))
        contadores.vlMarcados += diferenca;
    else
        contadores.vlDesmarcados += diferenca;
    contadores.vlTotal = contadores.vlMarcados + contadores.vlDesmarcados;
    mostraContadores();
}

void TfrmBaixarContasPendentes::BitBtn7Click()
{
    pc->setCurrentIndex(2);
    pcChange();
}

void TfrmBaixarContasPendentes::BitBtn2Click()
{
    const int linha = mt.currentRow();
    if (linha < 0)
        return;
    const int pessoa = mt.valueAt(linha, mt.fieldIndex(QStringLiteral("id_pessoa"))).toInt();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (pessoa == 0 || !menu)
        return;
    menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), pessoa, false);
}

void TfrmBaixarContasPendentes::pcChange()
{
    if (pc->currentIndex() != 2)
        return;
    ceQtdeContaSelecionada->setText(gfQtde(contadores.qtdMarcados));
    ceValorContaSelecionada->setText(gfDinheiro(contadores.vlMarcados));
    const int tipo = gfChave(lkTipoMovimento).value_or(0);
    auto& tr = blTransacao();
    gfEnche(lkMotivoMovimento, QString(), finance::MotivosContaBaixaLote(tr, tipo));
    gfEnche(lkMotivoFinanceiro, QString(), finance::MotivosFinanceirosBaixaLote(tr, tipo));
}

bool TfrmBaixarContasPendentes::ExisteDocumentoSelecionado()
{
    const int marca = mt.fieldIndex(QStringLiteral("seleciona"));
    bool algum = false;
    for (int i = 0; i < mt.recordCount() && !algum; ++i)
        algum = finance::Marcado(mt.valueAt(i, marca));
    mt.first();
    return algum;
}

finance::AcoesBaixaLote TfrmBaixarContasPendentes::acoes() const
{
    finance::AcoesBaixaLote a;
    a.baixar = cbxDataBaixa->isChecked();
    a.dataBaixa = a.baixar ? gfDataOuNada(DateEdit5) : QDate();
    a.gerarMovimentoConta = ckbGerarMovimentoCC->isChecked();
    a.contaMovimento = gfChave(lkContaCorrente);
    a.motivoConta = gfChave(lkMotivoMovimento);
    a.numDocumento = mskNumDocumento->text().trimmed();
    a.dataExtrato = gfDataOuNada(dtExtrato);
    a.historico = mskHistorico->text();
    a.gerarFinanceiro = ckbGerarMovFinanceiro->isChecked();
    a.motivoFinanceiro = gfChave(lkMotivoFinanceiro);
    a.empresaFinanceiro = gfChave(dbNossaEmpresa);
    a.pessoaFinanceiro = gfChave(dbCredor);
    a.docFinanceiro = mskDocFinanceiro->text().trimmed();
    a.vencimentoFinanceiro = gfDataOuNada(dtVencto);
    a.formaPagto = gfChave(RxDBLookupCombo6);
    a.situacaoCobranca = gfChave(RxDBLookupCombo8);
    a.contaAlterada = gfChave(lkAlterarContaCorrente);
    a.dataSituacao = gfDataOuNada(dtSituacaoCobranca);
    a.alterarVolumes = cbxNfTransporte->isChecked();
    a.volumes = mskNFTransporte->text();
    return a;
}

void TfrmBaixarContasPendentes::btExecutarAcoesClick()
{
    const finance::AcoesBaixaLote a = acoes();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    const bool movimentoAberto = a.gerarFinanceiro && menu
                                 && menu->VerificaFormAtivo(QStringLiteral("TfrmMovimentoFinanceiro"),
                                                            QStringLiteral("frmMovimentoFinanceiro"));
    if (const auto recusa = finance::ValidaAcoesBaixaLote(a, mt, movimentoAberto)) {
        platform::ui::messageBox(recusa->mensagem, recusa->erro ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
        focaCampo(recusa->campo);
        return;
    }
    const finance::FiltrosBaixaLote f = filtros();
    finance::ResultadoBaixaLote r;
    {
        // One unit of work: the new document, the movement, every payoff,
        // commission step and alteration commit together or not at all.
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            r = finance::ExecutaBaixaLote(tr, a, f, mt);
            tr.commit();
        } catch (const finance::BaixaLoteRecusada& e) {
            QApplication::restoreOverrideCursor();
            tr.rollback();
            platform::ui::messageBox(e.mensagem(), platform::ui::Icon::Warning);
            return;
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
    sIdFinanceiro = r.baixados;
    IdFinanceiroGerado = r.idFinanceiroGerado;
    if (r.idMovConta != 0)
        iidMovConta = r.idMovConta;
    for (const QString& documento : r.comissoesPagas)
        platform::ui::showWarning(finance::kComissaoPaga + QStringLiteral("\n") + documento);
    if (a.baixar && !r.baixados.isEmpty())
        ImprimeBordero(r, a);
    IdFinanceiroGerado = 0;
    BitBtn1Click();
}

void TfrmBaixarContasPendentes::ImprimeBordero(const finance::ResultadoBaixaLote& r, const finance::AcoesBaixaLote& a)
{
    auto& tr = blTransacao();
    finance::DadosBordero d = finance::MontaDadosBordero(gfChave(lkTipoMovimento).value_or(0), finance::LinhasBordero(tr, r.baixados, r.valoresBaixados));
    d.qtdeDocumentos = ceQtdeContaSelecionada->text();
    d.valorTotal = ceValorContaSelecionada->text();
    d.dataBaixa = DateEdit5->text();
    d.formaPagto = RxDBLookupCombo6->currentText();
    d.contaCorrente = a.gerarMovimentoConta;
    if (d.contaCorrente) {
        d.nomeConta = lkContaCorrente->currentText();
        const finance::ContaBordero c = finance::DadosContaBordero(tr, a.contaMovimento.value_or(0));
        d.agencia = c.agencia;
        d.conta = c.conta;
        d.motivo = lkMotivoMovimento->currentText();
        d.numDocumento = mskNumDocumento->text();
        d.historico = mskHistorico->text();
        d.dataExtrato = gfDataOuNada(dtExtrato).isValid() ? dtExtrato->text() : QString();
    }
    finance::ImprimeBorderoPagtoRecebto(d);
}

bool TfrmBaixarContasPendentes::FormKeyPress(QKeyEvent* e)
{
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier;
    if (enter) {
        if (auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget()); botao && isAncestorOf(botao)) {
            botao->click();
            return true;
        }
        switch (pc->currentIndex()) {
        case 0: shell::runGuarded([this] { BitBtn1Click(); }); return true;
        case 1:
            if (mt.recordCount() > 0)
                shell::runGuarded([this] { BitBtn7Click(); });
            return true;
        case 2: shell::runGuarded([this] { btExecutarAcoesClick(); }); return true;
        default: break;
        }
    }
    return TfrmParametroRelatorio::FormKeyPress(e);
}

bool TfrmBaixarContasPendentes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QModelIndex atual = DBGrid1->currentIndex();
        if (k->key() == Qt::Key_Space && atual.isValid()) {
            AlternaMarcaLinha(atual.row());
            return true;
        }
    }
    return TfrmParametroRelatorio::eventFilter(watched, event);
}

namespace finance::forms {

void installBaixarContasPendentes()
{
    shell::registerForm(QStringLiteral("TfrmBaixarContasPendentes"),
                        [](QWidget* parent) -> QWidget* { return new TfrmBaixarContasPendentes(parent); });
}

}  // namespace finance::forms
