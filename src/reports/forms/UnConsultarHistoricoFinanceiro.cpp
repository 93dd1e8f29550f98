#include "reports/forms/UnConsultarHistoricoFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using platform::Decimal;
using reports::DocumentoHistorico;
using namespace platform::report;

namespace {

const QString kMascaraCaixa = QStringLiteral("#,###,##0.00");
const QString kMascaraImpressao = QStringLiteral("###,###,#0.00");

platform::db::Transaction& hfTransacao() { return shared::mainConnection().IBTransaction; }

QString hfData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QLineEdit* hfCaixa(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000,00")) + 14);
    return e;
}

}  // namespace

namespace reports::forms {

// The listing as the grid shows it.
class ModeloHistoricoFinanceiro : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void define(const std::vector<DocumentoHistorico>* docs)
    {
        beginResetModel();
        docs_ = docs;
        endResetModel();
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || !docs_ ? 0 : int(docs_->size()); }
    int columnCount(const QModelIndex& = {}) const override { return 11; }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        static const char* const titulos[11] = {"Tipo do Movimento", "Valor", "Vencimento", "Prazo", "Data Baixa", "Atraso",
                                                "Documento", "Emissão", "Motivo Financeiro", "Histórico", "Nº Evento"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 11)
            return QString::fromUtf8(titulos[s]);
        return {};
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || !docs_)
            return {};
        const DocumentoHistorico& d = (*docs_)[size_t(i.row())];
        if (role == Qt::TextAlignmentRole)
            return i.column() == 1 || i.column() == 10 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        if (role != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case 0: return d.situacao;
        case 1: return shared::formatMasked(d.valor, QStringLiteral("###,##0.00"));
        case 2: return hfData(d.vencimento);
        case 3: return d.prazo;
        case 4: return hfData(d.baixa);
        case 5: return d.atraso;
        case 6: return d.documento.left(10);
        case 7: return hfData(d.emissao);
        case 8: return d.motivo;
        case 9: return d.historico;
        case 10: return d.evento ? QVariant(*d.evento) : QVariant();
        }
        return {};
    }

private:
    const std::vector<DocumentoHistorico>* docs_ = nullptr;
};

}  // namespace reports::forms

TfrmConsultarHistoricoFinanceiro::TfrmConsultarHistoricoFinanceiro(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultarHistoricoFinanceiro"));
    setWindowTitle(QStringLiteral("Consultar Histórico Financeiro"));
    AbrirDataSet = QStringLiteral("N");
    hoje = shared::hoje();
    resize(764, 484);

    auto* coluna = new QVBoxLayout(this);
    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    coluna->addWidget(pc);

    // --- 1. Resultado da Pesquisa
    auto* aba1 = new QWidget;
    aba1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(aba1);
    auto* topo = new QGridLayout;
    lkCredorDevedor = new TRelLookup(aba1);
    lkCredorDevedor->setObjectName(QStringLiteral("lkCredorDevedor"));
    lkCredorDevedor->setMinimumContentsLength(30);
    lkCredorDevedor->addItem(QString(), 0);
    auto* rotuloPessoa = new QLabel(QStringLiteral("&Credor/Devedor:"), aba1);
    rotuloPessoa->setBuddy(lkCredorDevedor);
    btnConsultarCredorDevedor = shell::forms::botaoNomeado(QStringLiteral("btnConsultarCredorDevedor"), QStringLiteral("..."), aba1);
    btnConsultarCredorDevedor->setToolTip(QStringLiteral("Consultar Credor/Devedor"));
    btnConsultarCredorDevedor->setEnabled(false);
    lkOrdenarPor = new QComboBox(aba1);
    lkOrdenarPor->setObjectName(QStringLiteral("lkOrdenarPor"));
    lkOrdenarPor->addItems({QStringLiteral("Data do Vencimento"), QStringLiteral("Data da Baixa"), QStringLiteral("Data de Emissão"),
                            QStringLiteral("Valor "), QStringLiteral("Número do Documento")});
    auto* rotuloOrdem = new QLabel(QStringLiteral("&Ordenar Por:"), aba1);
    rotuloOrdem->setBuddy(lkOrdenarPor);
    sbPesquisar = shell::forms::botaoNomeado(QStringLiteral("sbPesquisar"), QStringLiteral("&Pesquisar"), aba1);
    btnImprimir = shell::forms::botaoNomeado(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), aba1);
    sbPesquisar->setEnabled(false);
    btnImprimir->setEnabled(false);
    topo->addWidget(rotuloPessoa, 0, 0);
    topo->addWidget(lkCredorDevedor, 0, 1);
    topo->addWidget(btnConsultarCredorDevedor, 0, 2);
    topo->addWidget(rotuloOrdem, 0, 3);
    topo->addWidget(lkOrdenarPor, 0, 4);
    topo->setColumnStretch(1, 1);
    CheckBoxContasPendentes = new QCheckBox(QStringLiteral("Mostrar apenas as contas pe&ndentes"), aba1);
    CheckBoxContasPendentes->setObjectName(QStringLiteral("CheckBoxContasPendentes"));
    ckbContasEmAtraso = new QCheckBox(QStringLiteral("Mostrar apenas as contas com &atraso"), aba1);
    ckbContasEmAtraso->setObjectName(QStringLiteral("ckbContasEmAtraso"));
    ckbPessoaMesmoGrupo = new QCheckBox(QStringLiteral("Consultar pelo Grupo Financeiro da pessoa"), aba1);
    ckbPessoaMesmoGrupo->setObjectName(QStringLiteral("ckbPessoaMesmoGrupo"));
    ckbPessoaMesmoGrupo->setChecked(true);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(CheckBoxContasPendentes);
    caixas->addWidget(ckbContasEmAtraso);
    caixas->addWidget(ckbPessoaMesmoGrupo);
    caixas->addStretch();
    caixas->addWidget(sbPesquisar);
    caixas->addWidget(btnImprimir);
    l1->addLayout(topo);
    l1->addLayout(caixas);
    auto* rotuloGrade = new QLabel(QStringLiteral("&Resultado da Pesquisa:"), aba1);
    GridResultadoPesquisa = new QTableView(aba1);
    GridResultadoPesquisa->setObjectName(QStringLiteral("GridResultadoPesquisa"));
    rotuloGrade->setBuddy(GridResultadoPesquisa);
    modelo_ = new reports::forms::ModeloHistoricoFinanceiro(this);
    modelo_->define(&historico_.documentos);
    GridResultadoPesquisa->setModel(modelo_);
    GridResultadoPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridResultadoPesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    GridResultadoPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridResultadoPesquisa->verticalHeader()->setDefaultSectionSize(GridResultadoPesquisa->fontMetrics().height() + 6);
    GridResultadoPesquisa->verticalHeader()->hide();
    // Tab leaves the grid; the arrows walk it.
    GridResultadoPesquisa->setTabKeyNavigation(false);
    const int larguras[11] = {120, 90, 80, 70, 80, 70, 80, 80, 180, 220, 70};
    for (int c = 0; c < 11; ++c)
        GridResultadoPesquisa->setColumnWidth(c, larguras[c]);
    l1->addWidget(rotuloGrade);
    l1->addWidget(GridResultadoPesquisa, 1);
    pc->addTab(aba1, QStringLiteral("&1. Resultado da Pesquisa"));
    QWidget* ordem[] = {lkCredorDevedor, btnConsultarCredorDevedor, lkOrdenarPor, CheckBoxContasPendentes, ckbContasEmAtraso,
                        ckbPessoaMesmoGrupo, sbPesquisar, btnImprimir, GridResultadoPesquisa};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // --- 2. Resumo Financeiro
    auto* aba2 = new QWidget;
    aba2->setObjectName(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(aba2);
    auto* linhaAlta = new QHBoxLayout;

    auto* grpPendentes = new QGroupBox(QStringLiteral("Resumo das Contas Pendentes"), aba2);
    auto* gp = new QGridLayout(grpPendentes);
    static const char* const nomesPendentes[12] = {
        "Cedt_VL_RECEBER_A", "Cedt_VL_RECEBER_B", "Cedt_VL_TOTAL_C", "Cedt_VL_RECEBER_D", "Cedt_VL_RECEBER_E", "Cedt_TOTAL_F",
        "CEdt_VL_PAGAR_A",   "CEdt_VL_PAGAR_B",   "CEdt_TOTAL_PAGAR_C", "CEdt_VL_PAGAR_D", "CEdt_VL_PAGAR_E",  "CEdt_TOTAL_PAGAR_F"};
    static const char* const cabecalhos[4][2] = {{"Recebimento", "Vencido"}, {"Recebimento", "A Vencer"}, {"Pagamento", "Vencido"},
                                                 {"Pagamento", "A Vencer"}};
    static const char* const linhasPendentes[3] = {"Até 30 dias:", "Até 60 dias:", "Total:"};
    for (int c = 0; c < 4; ++c) {
        gp->addWidget(new QLabel(QString::fromUtf8(cabecalhos[c][0]), grpPendentes), 0, c + 1, Qt::AlignCenter);
        gp->addWidget(new QLabel(QString::fromUtf8(cabecalhos[c][1]), grpPendentes), 1, c + 1, Qt::AlignCenter);
    }
    for (int r = 0; r < 3; ++r) {
        gp->addWidget(new QLabel(QString::fromUtf8(linhasPendentes[r]), grpPendentes), r + 2, 0);
        for (int c = 0; c < 4; ++c) {
            QLineEdit*& e = pendentes[c * 3 + r];
            e = hfCaixa(nomesPendentes[c * 3 + r], grpPendentes);
            gp->addWidget(e, r + 2, c + 1);
        }
    }
    CEdt_TOTAL_PENDENTE_RECEBER = hfCaixa("CEdt_TOTAL_PENDENTE_RECEBER", grpPendentes);
    CEdt_TOTAL_PAGAR = hfCaixa("CEdt_TOTAL_PAGAR", grpPendentes);
    gp->addWidget(new QLabel(QStringLiteral("Total a Receber:"), grpPendentes), 5, 0, 1, 2, Qt::AlignRight);
    gp->addWidget(CEdt_TOTAL_PENDENTE_RECEBER, 5, 2);
    gp->addWidget(new QLabel(QStringLiteral("Total a Pagar:"), grpPendentes), 5, 3, Qt::AlignRight);
    gp->addWidget(CEdt_TOTAL_PAGAR, 5, 4);
    linhaAlta->addWidget(grpPendentes, 2);

    auto* grpBaixados = new QGroupBox(QStringLiteral("Resumo das Contas Baixadas"), aba2);
    auto* gb = new QGridLayout(grpBaixados);
    static const char* const nomesBaixados[10] = {"CEdt_Recebido30dias", "CEdt_Recebido60dias", "CEdt_Recebido90dias",
                                                  "CEdt_Recebido12meses", "CEdt_TOTAL_RECEBIDO", "CEdt_PAGO_30DIAS",
                                                  "CEdt_PAGO_60DIAS",    "CEdt_PAGO_90DIAS",    "CEdt_PAGO_12MESES",
                                                  "CEdt_TOTAL_PAGO"};
    static const char* const linhasBaixados[5] = {"Últimos 30 dias:", "Últimos 60 dias:", "Últimos 90 dias:", "Últimos 12 meses:",
                                                  "Total :"};
    gb->addWidget(new QLabel(QStringLiteral("Recebido"), grpBaixados), 0, 1, Qt::AlignCenter);
    gb->addWidget(new QLabel(QStringLiteral("Pago"), grpBaixados), 0, 2, Qt::AlignCenter);
    for (int r = 0; r < 5; ++r) {
        gb->addWidget(new QLabel(QString::fromUtf8(linhasBaixados[r]), grpBaixados), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            baixados[c * 5 + r] = hfCaixa(nomesBaixados[c * 5 + r], grpBaixados);
            gb->addWidget(baixados[c * 5 + r], r + 1, c + 1);
        }
    }
    linhaAlta->addWidget(grpBaixados, 1);
    l2->addLayout(linhaAlta);

    auto* grpGeral = new QGroupBox(QStringLiteral("Resumo Geral das Contas"), aba2);
    auto* gg = new QGridLayout(grpGeral);
    static const char* const titulosGeral[7] = {"Primeiro", "Último", "Quantidade", "Valor Total", "Valor Médio", "Prazo Médio",
                                                "Atraso Médio"};
    static const char* const nomesGeral[2][7] = {
        {"EdtPrimeiroRecebimento", "Edt_UltimoRecebimento", "Edt_QuantidadeRecebimento", "CEdt_TotalRecebimento",
         "CEdt_ValorMedioRecebimento", "Edt_PrazoMedioRecebimento", "Edt_AtrasoMedioRecebimento"},
        {"EdtPrimeiroPagamento", "edt_UltimoPagamento", "Edt_QuantidadePagamento", "cEdt_TotalPagamento", "CEdt_ValorMedioPagamento",
         "Edt_PrazoMedioPagamento", "Edt_AtrasoMedioPagamento"}};
    for (int c = 0; c < 7; ++c)
        gg->addWidget(new QLabel(QString::fromUtf8(titulosGeral[c]), grpGeral), 0, c + 1, Qt::AlignCenter);
    for (int r = 0; r < 2; ++r) {
        gg->addWidget(new QLabel(r == 0 ? QStringLiteral("Recebimentos") : QStringLiteral("Pagamentos"), grpGeral), r + 1, 0);
        for (int c = 0; c < 7; ++c) {
            geral[r][c] = hfCaixa(nomesGeral[r][c], grpGeral);
            if (c != 3 && c != 4)
                geral[r][c]->setAlignment(Qt::AlignLeft);
            gg->addWidget(geral[r][c], r + 1, c + 1);
        }
    }
    l2->addWidget(grpGeral);
    l2->addStretch();
    pc->addTab(aba2, QStringLiteral("&2. Resumo Financeiro"));

    connect(lkCredorDevedor, &QComboBox::currentIndexChanged, this, [this] { lkCredorDevedorChange(); });
    shell::forms::aoClicar(this, sbPesquisar, [this] { sbPesquisarClick(); });
    shell::forms::aoClicar(this, btnImprimir, [this] { btnImprimirClick(); });
    shell::forms::aoClicar(this, btnConsultarCredorDevedor, [this] { btnConsultarCredorDevedorClick(); });
    connect(GridResultadoPesquisa, &QTableView::doubleClicked, this,
            [this] { shell::runGuarded([this] { GridResultadoPesquisaDblClick(); }); });
    shell::runGuarded([this] { enchePessoas(); });
}

TfrmConsultarHistoricoFinanceiro::~TfrmConsultarHistoricoFinanceiro() = default;

int TfrmConsultarHistoricoFinanceiro::pessoa() const { return lkCredorDevedor->currentData().toInt(); }
void TfrmConsultarHistoricoFinanceiro::setPessoa(int idPessoa) { lkCredorDevedor->setKeyValue(idPessoa); }

void TfrmConsultarHistoricoFinanceiro::abreNaPessoa(int idPessoa)
{
    setPessoa(idPessoa);
    sbPesquisarClick();
}

void TfrmConsultarHistoricoFinanceiro::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.opcao == QStringLiteral("Consultar PENDÊNCIAS FINANCEIRAS"))
        setApenasPendentes(true);
    if (escolha.pessoa > 0)
        setPessoa(escolha.pessoa);
}
bool TfrmConsultarHistoricoFinanceiro::apenasPendentes() const { return CheckBoxContasPendentes->isChecked(); }
void TfrmConsultarHistoricoFinanceiro::setApenasPendentes(bool v) { CheckBoxContasPendentes->setChecked(v); }
bool TfrmConsultarHistoricoFinanceiro::apenasAtraso() const { return ckbContasEmAtraso->isChecked(); }
void TfrmConsultarHistoricoFinanceiro::setApenasAtraso(bool v) { ckbContasEmAtraso->setChecked(v); }

void TfrmConsultarHistoricoFinanceiro::enchePessoas()
{
    const QSignalBlocker bloqueio(lkCredorDevedor);
    const int atual = pessoa();
    while (lkCredorDevedor->count() > 1)
        lkCredorDevedor->removeItem(1);
    for (const reports::ItemListaRelatorio& item : reports::ItensListaRelatorio(hfTransacao(), reports::ListaRelatorioFinanceiro::Pessoas))
        lkCredorDevedor->addItem(item.texto, item.chave);
    const int i = lkCredorDevedor->findData(atual);
    lkCredorDevedor->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmConsultarHistoricoFinanceiro::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    defineBorda(true);
    // The people come again at every activation.
    listaReabertaNaAtivacao(lkCredorDevedor, [this] { enchePessoas(); });
    pc->setCurrentIndex(0);
    ckbPessoaMesmoGrupo->setText(QStringLiteral("Consultar pelo ") + NomeCategoriaPessoa(QStringLiteral("Grupo"))
                                 + QStringLiteral(" da pessoa"));
    HabilitaBotoes();
    const TRestricaoAcessoFinanceiroUsuario& r = shell::userDataRestrictions().restricaoFinanceira;
    if (r.bTemRestricao)
        platform::ui::showWarning(QStringLiteral("ATENCÃO: ") + r.sTextoRestricao);
    lkCredorDevedor->setFocus();
}

void TfrmConsultarHistoricoFinanceiro::HabilitaBotoes()
{
    const bool temPessoa = pessoa() > 0;
    btnConsultarCredorDevedor->setEnabled(temPessoa);
    shell::forms::habilitaPorDireito(sbPesquisar, temPessoa);
    shell::forms::habilitaPorDireito(btnImprimir, temPessoa);
}

void TfrmConsultarHistoricoFinanceiro::lkCredorDevedorChange()
{
    HabilitaBotoes();
    // The callers preset the boxes and the person in one turn: the search
    // runs once they are all in.
    if (pesquisaAgendada_)
        return;
    pesquisaAgendada_ = true;
    QTimer::singleShot(0, this, [this] {
        if (pesquisaAgendada_)
            shell::runGuarded([this] { sbPesquisarClick(); });
    });
}

reports::FiltroHistoricoFinanceiro TfrmConsultarHistoricoFinanceiro::filtro() const
{
    reports::FiltroHistoricoFinanceiro f;
    f.idPessoa = pessoa();
    f.mesmoGrupo = ckbPessoaMesmoGrupo->isChecked();
    f.pendentes = CheckBoxContasPendentes->isChecked();
    f.atraso = ckbContasEmAtraso->isChecked();
    f.ordem = lkOrdenarPor->currentIndex();
    f.hoje = hoje;
    f.restricaoLogin = shell::userDataRestrictions().restricaoFinanceiro;
    f.restricaoUsuario = MontaFiltroRestricaoFinanceira(shell::userDataRestrictions().restricaoFinanceira,
                                                        QStringLiteral("mf.ID_TP_MOV_FINANC"), QStringLiteral("t.ST_CATEGORIA_LIBERADO"));
    return f;
}

void TfrmConsultarHistoricoFinanceiro::sbPesquisarClick()
{
    pesquisaAgendada_ = false;
    // The document shown stays current when it is listed again.
    int atual = 0;
    if (const QModelIndex i = GridResultadoPesquisa->currentIndex(); i.isValid() && size_t(i.row()) < historico_.documentos.size())
        atual = historico_.documentos[size_t(i.row())].idFinanceiro;
    reports::HistoricoFinanceiro h = reports::ConsultaHistoricoFinanceiro(hfTransacao(), filtro());
    modelo_->define(nullptr);
    historico_ = std::move(h);
    modelo_->define(&historico_.documentos);
    mostraResumos();
    if (atual > 0)
        for (size_t r = 0; r < historico_.documentos.size(); ++r)
            if (historico_.documentos[r].idFinanceiro == atual) {
                GridResultadoPesquisa->setCurrentIndex(modelo_->index(int(r), 0));
                break;
            }
}

void TfrmConsultarHistoricoFinanceiro::mostraResumos()
{
    const auto dinheiro = [](const Decimal& v) { return shared::formatMasked(v, kMascaraCaixa); };
    for (int i = 0; i < 12; ++i)
        pendentes[i]->setText(dinheiro(historico_.pendentes.valores[size_t(i)]));
    CEdt_TOTAL_PENDENTE_RECEBER->setText(dinheiro(historico_.pendentes.totalReceber()));
    CEdt_TOTAL_PAGAR->setText(dinheiro(historico_.pendentes.totalPagar()));
    for (int i = 0; i < 10; ++i) {
        if (!historico_.baixados)
            baixados[i]->clear();
        else
            baixados[i]->setText(dinheiro(i < 5 ? historico_.baixados->recebido[size_t(i)] : historico_.baixados->pago[size_t(i - 5)]));
    }
    const reports::ResumoGeralTipo* tipos[2] = {&historico_.recebimentos, &historico_.pagamentos};
    const QString medias[2][2] = {{historico_.prazoMedioRecebimento, historico_.atrasoMedioRecebimento},
                                  {historico_.prazoMedioPagamento, historico_.atrasoMedioPagamento}};
    for (int r = 0; r < 2; ++r) {
        const reports::ResumoGeralTipo& t = *tipos[r];
        geral[r][0]->setText(hfData(t.primeiro));
        geral[r][1]->setText(hfData(t.ultimo));
        geral[r][2]->setText(t.quantidade ? QString::number(*t.quantidade) : QString());
        geral[r][3]->setText(dinheiro(t.total.value_or(Decimal())));
        geral[r][4]->setText(dinheiro(t.valorMedio()));
        geral[r][5]->setText(medias[r][0]);
        geral[r][6]->setText(medias[r][1]);
    }
}

TfrmRelatorioPadrao* TfrmConsultarHistoricoFinanceiro::MontaImpressao()
{
    ImpressaoHistoricoFinanceiro d;
    d.credorDevedor = lkCredorDevedor->currentText();
    d.apenasPendentes = CheckBoxContasPendentes->isChecked();
    d.mesmoGrupo = ckbPessoaMesmoGrupo->isChecked();
    d.documentos = historico_.documentos;
    const auto& p = historico_.pendentes.valores;
    const Decimal recebido = historico_.baixados ? historico_.baixados->recebido[4] : Decimal();
    const Decimal pago = historico_.baixados ? historico_.baixados->pago[4] : Decimal();
    d.recebimentos = {p[2], p[5], p[2] + p[5], recebido, historico_.recebimentos.total.value_or(Decimal())};
    d.pagamentos = {p[8], p[11], p[8] + p[11], pago, historico_.pagamentos.total.value_or(Decimal())};
    return new TfrmImpressaoHistoricoFinanceiro(d);
}

void TfrmConsultarHistoricoFinanceiro::btnImprimirClick()
{
    if (pessoa() <= 0)
        return;
    MontaImpressao()->Preview();
}

void TfrmConsultarHistoricoFinanceiro::GridResultadoPesquisaDblClick()
{
    const QModelIndex i = GridResultadoPesquisa->currentIndex();
    if (!i.isValid() || size_t(i.row()) >= historico_.documentos.size())
        return;
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        menu->AbreRegistro(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("id_financeiro"),
                           historico_.documentos[size_t(i.row())].idFinanceiro, false);
}

void TfrmConsultarHistoricoFinanceiro::btnConsultarCredorDevedorClick()
{
    if (pessoa() <= 0)
        return;
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), pessoa(), false);
}

// --- the print ------------------------------------------------------------------------------------

TfrmImpressaoHistoricoFinanceiro::TfrmImpressaoHistoricoFinanceiro(const ImpressaoHistoricoFinanceiro& d, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmImpressaoHistoricoFinanceiro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Histórico Financeiro"));
    qr.title = QStringLiteral("Histórico Financeiro");
    QRLabel1->text = QStringLiteral("Histórico Financeiro");
    const int largura = qr.page.printableWidth();

    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("ds_situacao"), QStringLiteral("VL_BAIXA"), QStringLiteral("DT_VENCTO"), QStringLiteral("Prazo"),
        QStringLiteral("DT_BAIXA"), QStringLiteral("Atraso"), QStringLiteral("NO_DOCUMENTO"), QStringLiteral("DT_EMISSAO"),
        QStringLiteral("DS_MOTIVO_FINANC")});
    const auto data = [](const QDate& x) { return x.isValid() ? QVariant(x) : QVariant(); };
    for (const DocumentoHistorico& l : d.documentos)
        linhas_->append({l.situacao, QVariant::fromValue(l.valor), data(l.vencimento), l.prazo, data(l.baixa), l.atraso, l.documento,
                         data(l.emissao), l.motivo});
    qr.source = linhas_.get();

    // Under the base heading: the person, the boxes' notes, the columns.
    Band& cab = *PageHeaderBand1;
    const int topo = cab.height;
    cab.height = topo + 200;
    cab.addText(0, topo, 330, 45, QStringLiteral("Credor / Devedor:")).bold();
    cab.addText(340, topo, largura - 340, 45, d.credorDevedor).withName(QStringLiteral("qrlCredorDevedor"));
    int y = topo + 50;
    if (d.apenasPendentes)
        cab.addText(0, y, 800, 45, QStringLiteral("Apenas Contas Pendentes")).withName(QStringLiteral("qrlApenasPendentes"));
    if (d.mesmoGrupo)
        cab.addText(900, y, largura - 900, 45, QStringLiteral("Incluindo todas as pessoas do mesmo grupo"))
            .withName(QStringLiteral("qrlMesmoGrupo"));
    y += 60;
    struct Coluna {
        int x, w;
        const char* titulo;
        const char* campo;
        bool direita;
        const char* mascara;
    };
    static const Coluna colunas[9] = {
        {0, 270, "Tipo Movimento", "ds_situacao", false, nullptr},
        {270, 200, "Valor", "VL_BAIXA", true, "###,###,#0.00"},
        {490, 180, "Vencimento", "DT_VENCTO", false, "dd/mm/yyyy"},
        {670, 140, "Prazo", "Prazo", true, nullptr},
        {830, 180, "Data Baixa", "DT_BAIXA", false, "dd/mm/yyyy"},
        {1010, 140, "Atraso", "Atraso", true, nullptr},
        {1170, 200, "Documento", "NO_DOCUMENTO", false, nullptr},
        {1380, 180, "Emissão", "DT_EMISSAO", false, "dd/mm/yyyy"},
        {1570, 0, "Motivo Financ.", "DS_MOTIVO_FINANC", false, nullptr},
    };
    const auto alinha = [](bool direita) { return direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter; };
    Band& det = *DetailBand1;
    det.name = QStringLiteral("QRBand1");
    det.height = 45;
    for (const Coluna& c : colunas) {
        const int w = c.w > 0 ? c.w : largura - c.x;
        cab.addText(c.x, y, w, 45, QString::fromUtf8(c.titulo)).bold().align(alinha(c.direita));
        Element& e = det.addField(c.x, 0, w, 45, QLatin1String(c.campo)).align(alinha(c.direita));
        if (c.mascara)
            e.withMask(QLatin1String(c.mascara));
    }
    cab.addLine(0, y + 50, largura, 0);

    Band& resumo = qr.addBand(BandKind::Summary, 260);
    resumo.name = QStringLiteral("QRBand2");
    resumo.addLine(0, 10, largura, 0);
    resumo.addText(0, 25, 300, 45, QStringLiteral("Total:")).bold();
    static const char* const titulos[5] = {"Vencido", "A Vencer", "Pendente", "Baixado", "Total"};
    const int x0 = 400, passo = (largura - x0) / 5;
    for (int c = 0; c < 5; ++c)
        resumo.addText(x0 + c * passo, 25, passo, 45, QString::fromUtf8(titulos[c])).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    static const char* const nomes[2][5] = {
        {"qrlRecebtoVencido", "qrlRecebtoAVencer", "qrlRecebtoPendente", "qrlRecebtoBaixado", "qrlTotalRecebto"},
        {"qrlPagtoVencido", "qrlPagtoAVencer", "qrlPagtoPendente", "qrlPagtoBaixado", "qrlTotalPagto"}};
    for (int r = 0; r < 2; ++r) {
        const int yl = 90 + r * 60;
        resumo.addText(0, yl, 390, 45, r == 0 ? QStringLiteral("Recebimentos") : QStringLiteral("Pagamentos"));
        const auto& valores = r == 0 ? d.recebimentos : d.pagamentos;
        for (int c = 0; c < 5; ++c)
            resumo.addText(x0 + c * passo, yl, passo, 45, shared::formatMasked(valores[size_t(c)], kMascaraImpressao))
                .withName(QLatin1String(nomes[r][c]))
                .align(Qt::AlignRight | Qt::AlignVCenter);
    }
}

TfrmImpressaoHistoricoFinanceiro::~TfrmImpressaoHistoricoFinanceiro() = default;

namespace reports::forms {

void installConsultarHistoricoFinanceiro()
{
    shell::registerForm(QStringLiteral("TfrmConsultarHistoricoFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarHistoricoFinanceiro(parent); });
}

}  // namespace reports::forms
