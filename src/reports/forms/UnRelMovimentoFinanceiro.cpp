#include "reports/forms/UnRelMovimentoFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "reports/UnRelContasPagasRecebidas.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"
#include "shell/UnMenuPrincipal.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

namespace reports::forms::movimento {

using namespace platform::report;
using platform::Decimal;

platform::db::Transaction& transacaoMov() { return shared::mainConnection().IBTransaction; }

const QString kSemDadosMov = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kValorMov = QStringLiteral("###,##0.00");
const QString kTotalMov = QStringLiteral("##,###,###,##0.00");
const QString kResumoMov = QStringLiteral("#,###,##0.00");
const QString kDataMov = QStringLiteral("dd/MM/yyyy");
const Qt::Alignment kDireitaMov = Qt::AlignRight | Qt::AlignVCenter;

QString rotuloEmpresaMov() { return NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")); }

// The footer every layout of these reports prints: the firm's name, the
// signature, date, time and page.
void rodapeMov(Report& qr, const QString& empresa)
{
    const int w = qr.page.printableWidth();
    Band& f = qr.addBand(BandKind::PageFooter, 110);
    f.addLine(0, 5, w, 0);
    f.addText(0, 15, 900, 40, empresa).withSize(7);
    f.addText(w - 500, 15, 500, 40, AssinaturaRelatorio()).withSize(7).align(kDireitaMov);
    f.addText(0, 60, 80, 40, QStringLiteral("Data:")).withSize(7);
    f.addSystem(80, 60, 200, 40, SystemData::Date).withSize(7);
    f.addSystem(300, 60, 200, 40, SystemData::Time).withSize(7);
    f.addText(w - 300, 60, 140, 40, QStringLiteral("Página")).withSize(7).align(kDireitaMov);
    f.addSystem(w - 150, 60, 150, 40, SystemData::PageNumber).withSize(7).align(kDireitaMov);
}

// A listing over a statement walked forward once.
class LayoutMov : public TfrmRelatorioPadrao {
public:
    LayoutMov(const char* nome, const QString& titulo, const QString& sql, const platform::db::Params& p)
    {
        setObjectName(QLatin1String(nome));
        qr.title = titulo;
        QRLabel1->text = titulo;
        linhas_ = platform::db::stream(transacaoMov(), sql, p);
        fonte_ = std::make_unique<QueryRowSource>(linhas_.query());
        qr.source = fonte_.get();
        largura = qr.page.printableWidth();
    }
    bool vazio() const { return linhas_.eof(); }
    const RowSource& fonte() const { return *fonte_; }
    Band& linha(std::function<bool(const RowSource&)> quando, int altura)
    {
        Band& b = qr.addChild(*DetailBand1, altura);
        b.beforePrint = [this, quando](Band&) { return quando(*fonte_); };
        return b;
    }

    int largura = 0;
    // The summary laid out after the listing, living as long as it.
    std::unique_ptr<Report> resumo;
    std::unique_ptr<MemoryRowSource> linhasResumo;

private:
    platform::db::Rows linhas_;
    std::unique_ptr<QueryRowSource> fonte_;
};

bool temTextoMov(const RowSource& r, const char* campo) { return !r.text(QLatin1String(campo)).trimmed().isEmpty(); }

QVariant dataOuNadaMov(const Context& c, const char* campo)
{
    const QVariant v = c.row().value(QLatin1String(campo));
    if (v.isNull() || !v.toDate().isValid())
        return QString();
    return v.toDate().toString(kDataMov);
}

// The second line of a document: the original value, deductions,
// additions, total and settlement date, from x = 300 on.
void valoresDocumentoMov(Band& d, int y, int w)
{
    d.addField(300, y, 260, 45, QStringLiteral("VL_ORIGINAL")).withMask(kValorMov).align(kDireitaMov).withName(QStringLiteral("qrlValorOriginal"));
    d.addField(580, y, 260, 45, QStringLiteral("VL_DEDUCOES")).withMask(kValorMov).align(kDireitaMov).withName(QStringLiteral("qrlDeducao"));
    d.addField(860, y, 260, 45, QStringLiteral("VL_ACRESCIMOS")).withMask(kValorMov).align(kDireitaMov).withName(QStringLiteral("qrlAcrescimo"));
    d.addField(1140, y, 320, 45, QStringLiteral("VL_BAIXA")).withMask(kTotalMov).align(kDireitaMov);
    d.addExpression(1500, y, w - 1500, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_BAIXA"); });
}

void titulosValoresMov(Band& b, int y, int w)
{
    b.addText(300, y, 260, 45, QStringLiteral("Valor Original")).bold().align(kDireitaMov);
    b.addText(580, y, 260, 45, QStringLiteral("Deduções")).bold().align(kDireitaMov);
    b.addText(860, y, 260, 45, QStringLiteral("Acréscimos")).bold().align(kDireitaMov);
    b.addText(1140, y, 320, 45, QStringLiteral("Valor Total")).bold().align(kDireitaMov);
    b.addText(1500, y, w - 1500, 45, QStringLiteral("Baixa")).bold();
}

// A summary layout by motive: its column titles under `cabecalho`.
struct ColunaResumoMov {
    const char* titulo;
    const char* campo;
    int x, largura;
    bool contagem;
};
const std::vector<ColunaResumoMov> kColunasResumoMov = {
    {"Qtde.", "QUANTIDADE", 700, 150, true},           {"Valor Original", "VALOR_ORIGINAL", 860, 260, false},
    {"Deduções", "TOTAL_DEDUCOES", 1130, 250, false}, {"Acréscimos", "TOTAL_ACRESCIMOS", 1390, 250, false},
    {"Valor Total", "VALOR_TOTAL", 1650, 0, false},
};

void titulosResumoMov(Band& b, int y, int w)
{
    b.addText(0, y, 680, 45, QStringLiteral("Motivo")).bold();
    for (const ColunaResumoMov& c : kColunasResumoMov)
        b.addText(c.x, y, c.largura ? c.largura : w - c.x, 45, QString::fromUtf8(c.titulo)).bold().align(kDireitaMov);
}

void linhaResumoMov(Band& d, int w)
{
    d.addField(0, 0, 680, 45, QStringLiteral("DS_MOTIVO_FINANC"));
    for (const ColunaResumoMov& c : kColunasResumoMov)
        d.addField(c.x, 0, c.largura ? c.largura : w - c.x, 45, QLatin1String(c.campo))
            .withMask(c.contagem ? QStringLiteral("###,##0") : kResumoMov)
            .align(kDireitaMov);
}

void totaisResumoMov(Band& b, int y, int w, int nivel)
{
    b.addText(0, y, 680, 45, QStringLiteral("Total:")).bold();
    for (const ColunaResumoMov& c : kColunasResumoMov)
        b.addSum(c.x, y, c.largura ? c.largura : w - c.x, 45, QLatin1String(c.campo), nivel)
            .withMask(c.contagem ? QStringLiteral("###,##0") : kResumoMov)
            .bold()
            .align(kDireitaMov);
}

QRadioButton* radioMov(QWidget* pai, const char* nome, const QString& texto)
{
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    return r;
}

QCheckBox* caixaMov(QWidget* pai, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

QLabel* rotuloMov(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

reports::LadoMovimento ladoDeMov(const QRadioButton* pagto, const QRadioButton* recebto)
{
    if (pagto->isChecked())
        return reports::LadoMovimento::Pagamentos;
    if (recebto->isChecked())
        return reports::LadoMovimento::Recebimentos;
    return reports::LadoMovimento::Todos;
}

QString textoLadoMov(reports::LadoMovimento l)
{
    switch (l) {
    case reports::LadoMovimento::Pagamentos: return QStringLiteral("Pagamentos");
    case reports::LadoMovimento::Recebimentos: return QStringLiteral("Recebimentos");
    default: return QStringLiteral("<TODOS>");
    }
}

void encheLookupMov(QComboBox* c, const std::vector<reports::ItemListaRelatorio>& itens)
{
    const int atual = c->currentData().toInt();
    while (c->count() > 1)
        c->removeItem(1);
    for (const reports::ItemListaRelatorio& item : itens)
        c->addItem(item.texto, item.chave);
    const int i = c->findData(atual);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// The frame's controls these dialogs do not use stay hidden.
void escondeMov(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        w->hide();
}

QString restricaoMov() { return reports::RestricaoRelatorioFinanceiro(shell::userDataRestrictions().restricaoFinanceira); }

// A group box with its radioMov buttons in a row, the last checked.
QGroupBox* grupoRadiosMov(QWidget* pai, const QString& titulo, std::initializer_list<QRadioButton*> rs, QRadioButton* marcado)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    for (QRadioButton* r : rs) {
        r->setParent(g);
        l->addWidget(r);
    }
    l->addStretch(1);
    marcado->setChecked(true);
    return g;
}

}  // namespace reports::forms::movimento

using namespace reports::forms::movimento;

// --- Relatório de Movimentos Financeiros ------------------------------------------------------

TfrmParRelMovimentoFinanceiro::TfrmParRelMovimentoFinanceiro(QWidget* parent)
    : TfrmParRelFinanceiro(QStringLiteral("Relatório de Movimentos Financeiros"), parent)
{
    setObjectName(QStringLiteral("frmParRelMovimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Relatório de Movimentos Financeiros"));
    QWidget* a = areaParametros();
    dtInicial->setObjectName(QStringLiteral("dtInicio"));
    lkMotivo->setObjectName(QStringLiteral("lkMotivoMovimento"));
    lkMotivo->setItemText(0, QStringLiteral("<Todos>"));
    lkEmpresa->setItemText(0, QStringLiteral("<TODAS>"));
    MaskEdit1->setObjectName(QStringLiteral("mskNomeRelatorio"));
    auto* g = new QGridLayout(a);
    g->addWidget(rotuloMov(a, QStringLiteral("&Emissão de"), dtInicial), 0, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), a));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, 0, 1);
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, 1, 0);
    g->addWidget(lkEmpresa, 1, 1);
    rbPagamentos = radioMov(a, "rbPagamentos", QStringLiteral("&Pagamentos"));
    rbRecebimentos = radioMov(a, "rbRecebimentos", QStringLiteral("&Recebimentos"));
    RadioButton5 = radioMov(a, "RadioButton5", QStringLiteral("&Todos"));
    auto* tipo = grupoRadiosMov(a, QStringLiteral("Tipo do Movimento"), {rbPagamentos, rbRecebimentos, RadioButton5}, RadioButton5);
    tipo->setObjectName(QStringLiteral("GroupBox2"));
    g->addWidget(tipo, 2, 0, 1, 2);
    g->addWidget(rotuloMov(a, QStringLiteral("&Motivo do Movimento"), lkMotivo), 3, 0);
    g->addWidget(lkMotivo, 3, 1);
    CheckBox1 = caixaMov(a, "CheckBox1", QStringLiteral("Imprimir Informações Comp&lementares"), true);
    ckbCobranca = caixaMov(a, "ckbCobranca", QStringLiteral("Imprimir Informações para &Cobrança"), false);
    g->addWidget(CheckBox1, 4, 1);
    g->addWidget(ckbCobranca, 5, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Nome do Relatório"), MaskEdit1), 6, 0);
    g->addWidget(MaskEdit1, 6, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(7, 1);
    escondeMov({lkCredor, lkCentro, lkFormaPagto, lkContaCobranca, lkSituacaoCobranca, dtReferencia, ckbConsiderarDataReferencia, BitBtn2});
    for (QRadioButton* r : {rbPagamentos, rbRecebimentos, RadioButton5})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                shell::runGuarded([this] { recarregaMotivos(); });
        });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(640, 420);
}

void TfrmParRelMovimentoFinanceiro::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    Label6->setText(rotuloEmpresaMov() + QLatin1Char(':'));
    const QDate ontem = shared::hoje().addDays(-1);
    dtInicial->setDate(ontem);
    dtFinal->setDate(ontem);
    recarregaMotivos();
}

void TfrmParRelMovimentoFinanceiro::recarregaMotivos()
{
    encheLookupMov(lkMotivo, reports::MotivosDoLado(transacaoMov(), ladoDeMov(rbPagamentos, rbRecebimentos)));
}

reports::OpcoesMovimentoFinanceiro TfrmParRelMovimentoFinanceiro::opcoes() const
{
    reports::OpcoesMovimentoFinanceiro o;
    o.inicio = dtInicial->date();
    o.fim = dtFinal->date();
    o.empresa = lkEmpresa->currentData().toInt();
    o.motivo = lkMotivo->currentData().toInt();
    o.lado = ladoDeMov(rbPagamentos, rbRecebimentos);
    o.restricao = restricaoMov();
    return o;
}

platform::ui::ReportPreview* TfrmParRelMovimentoFinanceiro::btnConfirmarClick()
{
    const reports::OpcoesMovimentoFinanceiro o = opcoes();
    const reports::SelecaoFinanceira s = reports::SelecaoMovimentoFinanceiro(o);
    const QString titulo = MaskEdit1->text();
    auto l = std::make_unique<LayoutMov>("frmRelatorioMovimentoFinanceiro", titulo, reports::SqlMovimentoFinanceiro(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDadosMov);
        return nullptr;
    }
    const int w = l->largura;
    const bool cobranca = ckbCobranca->isChecked();
    const bool informacoes = CheckBox1->isChecked();

    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 215);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 1100, 45, QStringLiteral("Emissão de ") + o.inicio.toString(kDataMov) + QStringLiteral(" a ") + o.fim.toString(kDataMov))
        .bold()
        .withName(QStringLiteral("qrlPeriodo"));
    cab.addText(1150, 5, w - 1150, 45, QStringLiteral("Tipo do Movimento: ") + textoLadoMov(o.lado)).withName(QStringLiteral("lblTpMovim"));
    cab.addText(0, 55, 300, 45, Label6->text()).bold().withName(QStringLiteral("QRLabel2"));
    cab.addText(310, 55, w - 310, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlEmpresa"));
    cab.addLine(0, 105, w, 0);
    cab.addText(0, 110, 220, 45, QStringLiteral("Emissão")).bold();
    cab.addText(230, 110, 300, 45, QStringLiteral("Documento")).bold();
    cab.addText(540, 110, 700, 45, QStringLiteral("Credor / Devedor")).bold();
    cab.addText(1250, 110, w - 1250, 45, QStringLiteral("Histórico")).bold();
    cab.addText(0, 160, 220, 45, QStringLiteral("Vencimento")).bold();
    titulosValoresMov(cab, 160, w);
    cab.addLine(0, 210, w, 0);

    Band& d = *l->DetailBand1;
    d.name = QStringLiteral("QRBand2");
    d.height = 100;
    d.addField(0, 0, 220, 45, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 0, 300, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(540, 0, 700, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(1250, 0, w - 1250, 45, QStringLiteral("DS_HISTORICO"));
    d.addField(0, 50, 220, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    valoresDocumentoMov(d, 50, w);
    if (cobranca) {
        Band& b = l->linha([](const RowSource&) { return true; }, 50);
        b.name = QStringLiteral("ChildBand2");
        b.addText(230, 0, 280, 45, QStringLiteral("Conta Corrente:")).bold();
        b.addField(520, 0, 700, 45, QStringLiteral("NM_CONTA"));
        b.addText(1250, 0, 260, 45, QStringLiteral("Doc Cobrança:")).bold();
        b.addField(1520, 0, w - 1520, 45, QStringLiteral("NO_DOC_COBRANCA"));
    }
    if (informacoes) {
        Band& b = l->linha([](const RowSource& r) { return temTextoMov(r, "DS_OBSERVACAO"); }, 95);
        b.name = QStringLiteral("ChildBand1");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold();
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap();
    }
    // One line closes each document, under whatever it printed.
    Band& fecho = l->linha([](const RowSource&) { return true; }, 12);
    fecho.addLine(0, 5, w, 0);

    // The summary by side and motive, receipts first.
    const QStringList colunas = {QStringLiteral("GRUPO"),           QStringLiteral("DS_MOTIVO_FINANC"), QStringLiteral("QUANTIDADE"),
                                 QStringLiteral("VALOR_ORIGINAL"),  QStringLiteral("TOTAL_DEDUCOES"),   QStringLiteral("TOTAL_ACRESCIMOS"),
                                 QStringLiteral("VALOR_TOTAL"),     QStringLiteral("PRAZO_MEDIO")};
    l->linhasResumo = std::make_unique<MemoryRowSource>(colunas);
    Decimal totalPagto, totalRecebto;
    // Each side's average term, from its rows' sums.
    auto prazos = std::make_shared<std::map<int, std::pair<Decimal, Decimal>>>();
    for (platform::db::Rows q = platform::db::open(transacaoMov(), reports::SqlResumoMovimentoFinanceiro(s), s.parametros); q; q.next()) {
        std::vector<QVariant> linha{q["GRUPO"].asInteger(), q["DS_MOTIVO_FINANC"].asString(), q["QUANTIDADE"].asInt64()};
        for (const char* c : {"VALOR_ORIGINAL", "TOTAL_DEDUCOES", "TOTAL_ACRESCIMOS", "VALOR_TOTAL", "PRAZO_MEDIO"})
            linha.push_back(QVariant::fromValue(q[c].asDecimal()));
        (q["GRUPO"].asInteger() == 1 ? totalPagto : totalRecebto) += q["VALOR_TOTAL"].asDecimal();
        auto& [prazo, base] = (*prazos)[q["GRUPO"].asInteger()];
        prazo += q["PRAZO_MEDIO"].asDecimal();
        base += q["VALOR_TOTAL"].asDecimal();
        l->linhasResumo->append(std::move(linha));
    }
    l->resumo = std::make_unique<Report>();
    Report& r = *l->resumo;
    r.baseFont = l->qr.baseFont;  // the document reads as one
    r.title = titulo;
    r.source = l->linhasResumo.get();
    Group& grupo = r.addGroup(QStringLiteral("GRUPO"), 130, 120);
    grupo.header->name = QStringLiteral("QRGroup1");
    grupo.header->addExpression(0, 10, w, 50, [](const Context& c) -> QVariant {
        return c.row().value(QStringLiteral("GRUPO")).toInt() == 1 ? QStringLiteral("RESUMO DOS PAGAMENTOS POR MOTIVO DE MOVIMENTO")
                                                                    : QStringLiteral("RESUMO DOS RECEBIMENTOS POR MOTIVO DE MOVIMENTO");
    }).bold();
    titulosResumoMov(*grupo.header, 75, w);
    grupo.header->addLine(0, 125, w, 0);
    Band& dr = r.addBand(BandKind::Detail, 50);
    dr.name = QStringLiteral("QRBand2");
    linhaResumoMov(dr, w);
    grupo.footer->name = QStringLiteral("QRBand1");
    grupo.footer->addLine(0, 3, w, 0);
    totaisResumoMov(*grupo.footer, 10, w, 0);
    grupo.footer->addExpression(0, 60, 700, 45, [](const Context& c) -> QVariant {
        return c.row().value(QStringLiteral("GRUPO")).toInt() == 1 ? QStringLiteral("Prazo Médio dos Pagamentos:")
                                                                    : QStringLiteral("Prazo Médio dos Recebimentos:");
    }).bold();
    grupo.footer->addExpression(700, 60, 300, 45, [prazos](const Context& c) -> QVariant {
        const auto& [soma, base] = (*prazos)[c.row().value(QStringLiteral("GRUPO")).toInt()];
        const std::optional<Decimal> prazo = reports::PrazoMedio(soma, base);
        return prazo ? platform::formatFloat(*prazo, QStringLiteral("##,##0")) + QStringLiteral(" dias") : QString();
    }).bold().align(kDireitaMov).withName(QStringLiteral("qrlPrazoMedio"));
    if (o.lado == reports::LadoMovimento::Todos) {
        Band& sm = r.addBand(BandKind::Summary, 80);
        sm.name = QStringLiteral("QRBand3");
        sm.addLine(0, 5, w, 0);
        sm.addText(0, 20, 700, 50, QStringLiteral("RESULTADO DO PERÍODO:")).bold();
        sm.addText(1400, 20, w - 1400, 50, platform::formatFloat(totalRecebto - totalPagto, QStringLiteral("###,###,##0.00;-###,###,##0.00")))
            .bold()
            .align(kDireitaMov)
            .withName(QStringLiteral("qrlResultado"));
    }
    rodapeMov(r, reports::NomeEmpresaParametros(transacaoMov()));
    LayoutMov* layout = l.release();
    return previa(layout, {&layout->qr, layout->resumo.get()}, titulo);
}

// --- Relatório de Atualizações no Movimento Financeiro ------------------------------------------

TfrmParRelAlteracaoMovimentoFinanceiro::TfrmParRelAlteracaoMovimentoFinanceiro(QWidget* parent)
    : TfrmParRelFinanceiro(QStringLiteral("Relatório de Atualizações no Movimento Financeiro"), parent)
{
    setObjectName(QStringLiteral("frmParRelAlteracaoMovimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Relatório de Atualizações no Movimento Financeiro"));
    QWidget* a = areaParametros();
    dtInicial->setObjectName(QStringLiteral("dtInicio"));
    MaskEdit1->setObjectName(QStringLiteral("mskNomeRelatorio"));
    lkUsuario = lookup("lkUsuario", QStringLiteral("<TODOS>"));
    auto* g = new QGridLayout(a);
    g->addWidget(rotuloMov(a, QStringLiteral("&Atualizações de"), dtInicial), 0, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("à"), a));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, 0, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Usuário"), lkUsuario), 1, 0);
    g->addWidget(lkUsuario, 1, 1);
    rbIncluisao = radioMov(a, "rbIncluisao", QStringLiteral("Inc&lusões"));
    rbAlteracao = radioMov(a, "rbAlteracao", QStringLiteral("Al&terações"));
    auto* atualizacao = grupoRadiosMov(a, QStringLiteral("Tipo de Atualização"), {rbIncluisao, rbAlteracao}, rbIncluisao);
    atualizacao->setObjectName(QStringLiteral("GroupBox1"));
    g->addWidget(atualizacao, 2, 0, 1, 2);
    rbPagamentos = radioMov(a, "rbPagamentos", QStringLiteral("&Pagamentos"));
    rbRecebimentos = radioMov(a, "rbRecebimentos", QStringLiteral("&Recebimentos"));
    RadioButton5 = radioMov(a, "RadioButton5", QStringLiteral("T&odos"));
    auto* tipo = grupoRadiosMov(a, QStringLiteral("Tipo do Movimento"), {rbPagamentos, rbRecebimentos, RadioButton5}, RadioButton5);
    tipo->setObjectName(QStringLiteral("GroupBox2"));
    g->addWidget(tipo, 3, 0, 1, 2);
    CheckBox1 = caixaMov(a, "CheckBox1", QStringLiteral("Imprimir Informações &Complementares"), true);
    g->addWidget(CheckBox1, 4, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Nome do Relatório"), MaskEdit1), 5, 0);
    g->addWidget(MaskEdit1, 5, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(6, 1);
    escondeMov({Label6, lkEmpresa, lkCredor, lkMotivo, lkCentro, lkFormaPagto, lkContaCobranca, lkSituacaoCobranca, dtReferencia,
                ckbConsiderarDataReferencia, BitBtn2});
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(640, 400);
}

void TfrmParRelAlteracaoMovimentoFinanceiro::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    encheLookupMov(lkUsuario, reports::UsuariosRelatorio(transacaoMov()));
    const QDate ontem = shared::hoje().addDays(-1);
    dtInicial->setDate(ontem);
    dtFinal->setDate(ontem);
}

reports::OpcoesAlteracaoMovimento TfrmParRelAlteracaoMovimentoFinanceiro::opcoes() const
{
    reports::OpcoesAlteracaoMovimento o;
    o.inicio = dtInicial->date();
    o.fim = dtFinal->date();
    o.alteracoes = rbAlteracao->isChecked();
    o.usuario = lkUsuario->currentData().toInt();
    o.lado = ladoDeMov(rbPagamentos, rbRecebimentos);
    o.restricao = restricaoMov();
    return o;
}

platform::ui::ReportPreview* TfrmParRelAlteracaoMovimentoFinanceiro::btnConfirmarClick()
{
    const reports::OpcoesAlteracaoMovimento o = opcoes();
    const reports::SelecaoComColuna s = reports::SelecaoAlteracaoMovimento(o);
    const QString titulo = MaskEdit1->text();
    auto l = std::make_unique<LayoutMov>("frmRelatorioAlteracaoMovimentoFinanceiro", titulo, reports::SqlAlteracaoMovimento(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDadosMov);
        return nullptr;
    }
    const int w = l->largura;
    const bool informacoes = CheckBox1->isChecked();
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 215);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 900, 45, QStringLiteral("Período de ") + o.inicio.toString(kDataMov) + QStringLiteral(" à ") + o.fim.toString(kDataMov))
        .bold()
        .withName(QStringLiteral("qrlPeriodo"));
    cab.addText(950, 5, w - 950, 45, QStringLiteral("Usuário: ") + (o.usuario ? lkUsuario->currentText() : QStringLiteral("<TODOS>")))
        .withName(QStringLiteral("qrlUsuario"));
    cab.addText(0, 55, 900, 45, QStringLiteral("Tipo de Atualização: ") + (o.alteracoes ? QStringLiteral("Alterações") : QStringLiteral("Inclusões")))
        .withName(QStringLiteral("lblTpAtualiz"));
    cab.addText(950, 55, w - 950, 45, QStringLiteral("Tipo do Movimento: ") + textoLadoMov(o.lado)).withName(QStringLiteral("lblTpMovim"));
    cab.addLine(0, 105, w, 0);
    cab.addText(0, 110, 290, 45, QStringLiteral("Data / Hora")).bold();
    cab.addText(300, 110, 280, 45, QStringLiteral("Documento")).bold();
    cab.addText(590, 110, 600, 45, QStringLiteral("Credor / Devedor")).bold();
    cab.addText(1200, 110, 450, 45, QStringLiteral("Histórico")).bold();
    cab.addText(1660, 110, w - 1660, 45, QStringLiteral("Vencimento")).bold();
    cab.addText(0, 160, 290, 45, QStringLiteral("Usuário")).bold();
    titulosValoresMov(cab, 160, w);
    cab.addLine(0, 210, w, 0);

    Band& d = *l->DetailBand1;
    d.name = QStringLiteral("QRBand2");
    d.height = 100;
    d.addExpression(0, 0, 290, 45, [](const Context& c) -> QVariant {
        const QDateTime dh = c.row().value(QStringLiteral("DH_ATUALIZACAO")).toDateTime();
        return dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
    });
    d.addField(300, 0, 280, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(590, 0, 600, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(1200, 0, 450, 45, QStringLiteral("DS_HISTORICO"));
    d.addExpression(1660, 0, w - 1660, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_VENCTO"); });
    d.addField(0, 50, 290, 45, QStringLiteral("NM_USUARIO"));
    valoresDocumentoMov(d, 50, w);
    if (informacoes) {
        Band& b = l->linha([](const RowSource&) { return true; }, 95);
        b.name = QStringLiteral("ChildBand1");
        b.addText(300, 0, w - 300, 45, QStringLiteral("Informações Complementares:")).bold();
        b.addField(300, 45, w - 300, 45, QStringLiteral("DS_OBSERVACAO")).wrap();
    }
    Band& fecho = l->linha([](const RowSource&) { return true; }, 12);
    fecho.addLine(0, 5, w, 0);

    const QStringList colunas = {QStringLiteral("DS_MOTIVO_FINANC"), QStringLiteral("QUANTIDADE"),       QStringLiteral("VALOR_ORIGINAL"),
                                 QStringLiteral("TOTAL_DEDUCOES"),   QStringLiteral("TOTAL_ACRESCIMOS"), QStringLiteral("VALOR_TOTAL")};
    l->linhasResumo = std::make_unique<MemoryRowSource>(colunas);
    for (platform::db::Rows q = platform::db::open(transacaoMov(), reports::SqlResumoAlteracaoMovimento(s), s.parametros); q; q.next()) {
        std::vector<QVariant> linha{q["DS_MOTIVO_FINANC"].asString(), q["QUANTIDADE"].asInt64()};
        for (const char* c : {"VALOR_ORIGINAL", "TOTAL_DEDUCOES", "TOTAL_ACRESCIMOS", "VALOR_TOTAL"})
            linha.push_back(QVariant::fromValue(q[c].asDecimal()));
        l->linhasResumo->append(std::move(linha));
    }
    l->resumo = std::make_unique<Report>();
    Report& r = *l->resumo;
    r.baseFont = l->qr.baseFont;  // the document reads as one
    r.title = titulo;
    r.source = l->linhasResumo.get();
    Band& t = r.addBand(BandKind::Title, 130);
    t.addText(0, 10, w, 50, QStringLiteral("RESUMO POR MOTIVO DO MOVIMENTO")).bold();
    titulosResumoMov(t, 75, w);
    t.addLine(0, 125, w, 0);
    Band& dr = r.addBand(BandKind::Detail, 50);
    linhaResumoMov(dr, w);
    Band& sm = r.addBand(BandKind::Summary, 70);
    sm.addLine(0, 3, w, 0);
    totaisResumoMov(sm, 10, w, -1);
    rodapeMov(r, reports::NomeEmpresaParametros(transacaoMov()));
    LayoutMov* layout = l.release();
    return previa(layout, {&layout->qr, layout->resumo.get()}, titulo);
}

// --- Relatório de Cheques Pré-Datados ------------------------------------------------------------

TfrmParRelCheque::TfrmParRelCheque(QWidget* parent) : TfrmParRelFinanceiro(QStringLiteral("Cheques Pré-Datados"), parent)
{
    setObjectName(QStringLiteral("frmParRelCheque"));
    setWindowTitle(QStringLiteral("Relatório de Cheques Pré-Datados"));
    QWidget* a = areaParametros();
    dtInicial->setObjectName(QStringLiteral("Dt_Inicial"));
    dtFinal->setObjectName(QStringLiteral("Dt_Final"));
    lkEmpresa->setObjectName(QStringLiteral("LkEmpresa"));
    lkEmpresa->setItemText(0, QStringLiteral("<TODAS>"));
    ComboBox1 = new QComboBox(a);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Emissão"), QStringLiteral("Entrega"), QStringLiteral("Recebimento"), QStringLiteral("Vencimento")});
    LkRecebido = lookup("LkRecebido", QStringLiteral("<TODOS>"));
    LkEntregue = lookup("LkEntregue", QStringLiteral("<TODOS>"));
    CheckBox_Recebido = caixaMov(a, "CheckBox_Recebido", QStringLiteral("Selecionar os Cheques &Recebidos"), true);
    CheckBox_Entregue = caixaMov(a, "CheckBox_Entregue", QStringLiteral("Selecionar os Cheques &Entregues"), true);
    mskCodigoBanco = new QLineEdit(a);
    mskCodigoBanco->setObjectName(QStringLiteral("mskCodigoBanco"));
    mskCodigoBanco->setMaxLength(3);
    mskCodigoBanco->setMaximumWidth(80);
    auto* g = new QGridLayout(a);
    int l = 0;
    g->addWidget(rotuloMov(a, QStringLiteral("Selecionar os Cheques com &Data de:"), ComboBox1), l, 0);
    g->addWidget(ComboBox1, l++, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("no &Período de:"), dtInicial), l, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral(" a "), a));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, l++, 1);
    auto* lbRecebido = rotuloMov(a, QStringLiteral("Recebido de:"), LkRecebido);
    lbRecebido->setObjectName(QStringLiteral("Label5"));
    auto* lbEntregue = rotuloMov(a, QStringLiteral("Entregue para:"), LkEntregue);
    lbEntregue->setObjectName(QStringLiteral("Label6E"));
    g->addWidget(CheckBox_Recebido, l++, 1);
    g->addWidget(lbRecebido, l, 0);
    g->addWidget(LkRecebido, l++, 1);
    g->addWidget(CheckBox_Entregue, l++, 1);
    g->addWidget(lbEntregue, l, 0);
    g->addWidget(LkEntregue, l++, 1);
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("Código do &Banco"), mskCodigoBanco), l, 0);
    g->addWidget(mskCodigoBanco, l++, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Nome do Relatório:"), MaskEdit1), l, 0);
    g->addWidget(MaskEdit1, l++, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    escondeMov({lkCredor, lkMotivo, lkCentro, lkFormaPagto, lkContaCobranca, lkSituacaoCobranca, dtReferencia, ckbConsiderarDataReferencia, BitBtn2});
    connect(CheckBox_Recebido, &QCheckBox::toggled, this, [this, lbRecebido](bool on) {
        lbRecebido->setEnabled(on);
        LkRecebido->setEnabled(on);
    });
    connect(CheckBox_Entregue, &QCheckBox::toggled, this, [this, lbEntregue](bool on) {
        lbEntregue->setEnabled(on);
        LkEntregue->setEnabled(on);
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(640, 420);
}

void TfrmParRelCheque::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    Label6->setText(rotuloEmpresaMov() + QLatin1Char(':'));
    // The people come again at every activation.
    listaReabertaNaAtivacao(LkRecebido, [this] {
        const auto pessoas = reports::ItensListaRelatorio(transacaoMov(), reports::ListaRelatorioFinanceiro::Pessoas);
        encheLookupMov(LkRecebido, pessoas);
        encheLookupMov(LkEntregue, pessoas);
    });
    dtInicial->setDate(shared::hoje().addDays(-30));
    dtFinal->setDate(shared::hoje());
    ComboBox1->setCurrentIndex(3);
}

reports::OpcoesCheque TfrmParRelCheque::opcoes() const
{
    reports::OpcoesCheque o;
    o.data = static_cast<reports::DataCheque>(std::clamp(ComboBox1->currentIndex(), 0, 3));
    o.inicio = dtInicial->date();
    o.fim = dtFinal->date();
    o.recebidos = CheckBox_Recebido->isChecked();
    o.entregues = CheckBox_Entregue->isChecked();
    // A person lookup whose box is unticked is off: it adds nothing.
    o.recebidoDe = o.recebidos ? LkRecebido->currentData().toInt() : 0;
    o.entreguePara = o.entregues ? LkEntregue->currentData().toInt() : 0;
    o.empresa = lkEmpresa->currentData().toInt();
    o.banco = mskCodigoBanco->text();
    return o;
}

platform::ui::ReportPreview* TfrmParRelCheque::btnConfirmarClick()
{
    const reports::OpcoesCheque o = opcoes();
    if (const QString erro = reports::ValidaCheque(o); !erro.isEmpty()) {
        platform::ui::showWarning(erro);
        return nullptr;
    }
    const reports::SelecaoFinanceira s = reports::SelecaoCheques(o);
    const QString titulo = MaskEdit1->text();
    auto l = std::make_unique<LayoutMov>("frmRelCheque", titulo, reports::SqlCheques(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDadosMov);
        return nullptr;
    }
    const int w = l->largura;
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 265);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 1100, 45, ComboBox1->currentText() + QStringLiteral(" de ") + o.inicio.toString(kDataMov) + QStringLiteral(" a ")
                                    + o.fim.toString(kDataMov))
        .bold()
        .withName(QStringLiteral("QRLabel4"));
    cab.addText(0, 55, 350, 45, Label6->text()).bold().withName(QStringLiteral("QRLabel18"));
    cab.addText(360, 55, w - 360, 45, lkEmpresa->currentText()).withName(QStringLiteral("QrNossaEmpresa"));
    cab.addLine(0, 105, w, 0);
    // Three lines per cheque, their columns under these titles.
    cab.addText(0, 110, 220, 45, QStringLiteral("Vencto.")).bold();
    cab.addText(230, 110, 300, 45, QStringLiteral("Valor do Cheque")).bold().align(kDireitaMov);
    cab.addText(560, 110, 300, 45, QStringLiteral("CNPJ/CPF")).bold();
    cab.addText(870, 110, 800, 45, QStringLiteral("Nome do Emitente")).bold();
    cab.addText(1680, 110, w - 1680, 45, QStringLiteral("Emissão")).bold();
    cab.addText(0, 160, 220, 45, QStringLiteral("Banco")).bold();
    cab.addText(230, 160, 150, 45, QStringLiteral("Agência")).bold();
    cab.addText(390, 160, 250, 45, QStringLiteral("Conta")).bold();
    cab.addText(650, 160, 210, 45, QStringLiteral("Cheque")).bold();
    cab.addText(870, 160, 800, 45, QStringLiteral("Recebido de")).bold();
    cab.addText(1680, 160, w - 1680, 45, QStringLiteral("Recebimento")).bold();
    cab.addText(0, 210, 860, 45, rotuloEmpresaMov()).bold().withName(QStringLiteral("QRLabel22"));
    cab.addText(870, 210, 800, 45, QStringLiteral("Entregue Para")).bold();
    cab.addText(1680, 210, w - 1680, 45, QStringLiteral("Entrega")).bold();
    cab.addLine(0, 260, w, 0);

    Band& d = *l->DetailBand1;
    d.name = QStringLiteral("TQR_Detail");
    d.height = 160;
    d.addExpression(0, 0, 220, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_VENCIMENTO"); });
    d.addField(230, 0, 300, 45, QStringLiteral("VL_CHEQUE")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaMov);
    d.addField(560, 0, 300, 45, QStringLiteral("NO_CNPJ_CPF"));
    d.addField(870, 0, 800, 45, QStringLiteral("NM_EMITENTE"));
    d.addExpression(1680, 0, w - 1680, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_EMISSAO"); });
    d.addField(0, 50, 220, 45, QStringLiteral("CD_BANCO")).withMask(QStringLiteral("000"));
    d.addField(230, 50, 150, 45, QStringLiteral("CD_AGENCIA"));
    d.addField(390, 50, 250, 45, QStringLiteral("CD_CONTA"));
    d.addExpression(650, 50, 210, 45, [](const Context& c) -> QVariant {
        return QString::number(c.row().value(QStringLiteral("NR_CHEQUE")).toDouble(), 'f', 0);
    });
    d.addField(870, 50, 800, 45, QStringLiteral("NM_RECEBIDO"));
    d.addExpression(1680, 50, w - 1680, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_RECEBIMENTO"); });
    d.addField(0, 100, 860, 45, QStringLiteral("NM_EMPRESA"));
    d.addField(870, 100, 800, 45, QStringLiteral("NM_ENTREGUE"));
    d.addExpression(1680, 100, w - 1680, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_ENTREGA"); });
    d.addLine(0, 152, w, 0);
    Band& sm = l->qr.addBand(BandKind::Summary, 70);
    sm.name = QStringLiteral("QRBand1");
    sm.addText(0, 15, 220, 45, QStringLiteral("VALOR TOTAL")).bold();
    sm.addSum(230, 15, 300, 45, QStringLiteral("VL_CHEQUE")).withMask(QStringLiteral("###,###,##0.00")).bold().align(kDireitaMov);
    sm.addText(870, 15, 250, 45, QStringLiteral("Qtde Total:")).bold();
    sm.addCount(1130, 15, 200, 45).withMask(QStringLiteral("###,##0")).bold().align(kDireitaMov);
    // This listing's footer: the print stamp under "Impressão:" and the
    // system's name of the parameters beside the firm's.
    l->lblData->text = QStringLiteral("Impressão:");
    l->lblData->width = 180;
    l->QRSysData2->x = 180;
    l->QRSysData3->x = 380;
    if (const QString sistema = reports::NomeSistemaParametros(transacaoMov()); !sistema.isEmpty())
        l->QRLabel15->text = sistema;
    LayoutMov* layout = l.release();
    return previa(layout, {&layout->qr}, titulo);
}

// --- Relatório de Contas a Receber por Representante ---------------------------------------------

TfrmParRelPendenciaVendedor::TfrmParRelPendenciaVendedor(QWidget* parent)
    : TfrmParRelFinanceiro(QStringLiteral("Contas a Receber por Representante"), parent)
{
    setObjectName(QStringLiteral("frmParRelPendenciaVendedor"));
    setWindowTitle(QStringLiteral("Relatório de Contas a Receber por Representante"));
    QWidget* a = areaParametros();
    lkEmpresa->setItemText(0, QStringLiteral("<TODAS>"));
    lkSituacaoCobranca->setItemText(0, QStringLiteral("<TODAS>"));
    LK_Vendedor = lookup("LK_Vendedor", QStringLiteral("<TODOS>"));
    ckbVendedor = caixaMov(a, "ckbVendedor", QString(), false);
    ckbMostrarRecebto = caixaMov(a, "ckbMostrarRecebto", QStringLiteral("Imprimir Recebtos a &Confirmar"), false);
    ckbContato = caixaMov(a, "ckbContato", QStringLiteral("Imprimir Informações para C&ontato"), false);
    chkImprimirSituacaoCobranca = caixaMov(a, "chkImprimirSituacaoCobranca", QStringLiteral("Imprimir Situação de Co&brança"), false);
    auto* g = new QGridLayout(a);
    int l = 0;
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Vencimento de:"), dtInicial), l, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), a));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, l++, 1);
    auto* lbVendedor = rotuloMov(a, QString(), LK_Vendedor);
    lbVendedor->setObjectName(QStringLiteral("Label1"));
    g->addWidget(lbVendedor, l, 0);
    g->addWidget(LK_Vendedor, l++, 1);
    g->addWidget(ckbVendedor, l++, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Situação da Cobrança"), lkSituacaoCobranca), l, 0);
    g->addWidget(lkSituacaoCobranca, l++, 1);
    for (QCheckBox* c : {ckbMostrarRecebto, ckbContato, chkImprimirSituacaoCobranca})
        g->addWidget(c, l++, 1);
    g->addWidget(rotuloMov(a, QStringLiteral("&Nome do Relatório:"), MaskEdit1), l, 0);
    g->addWidget(MaskEdit1, l++, 1);
    auto* direita = new QVBoxLayout;
    auto* lbGrade = new QLabel(QStringLiteral("Igno&rar as Situações de Cobrança Marcadas"), a);
    lbGrade->setObjectName(QStringLiteral("Label10"));
    DBGrid1 = new TGradeIgnorarSituacoes(a);
    lbGrade->setBuddy(DBGrid1);
    DBGrid1->setMinimumWidth(280);
    direita->addWidget(lbGrade);
    direita->addWidget(DBGrid1, 1);
    g->addLayout(direita, 0, 2, l, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(l, 1);
    escondeMov({lkCredor, lkMotivo, lkCentro, lkFormaPagto, lkContaCobranca, dtReferencia, ckbConsiderarDataReferencia, BitBtn2});
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(900, 440);
}

void TfrmParRelPendenciaVendedor::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    const QString vendedor = NomeCategoriaPessoa(QStringLiteral("VENDEDOR"));
    if (auto* lb = findChild<QLabel*>(QStringLiteral("Label1")))
        lb->setText(vendedor + QLatin1Char(':'));
    Label6->setText(rotuloEmpresaMov() + QLatin1Char(':'));
    ckbVendedor->setText(QStringLiteral("Usar o ") + vendedor + QStringLiteral(" indicado no cadastro do cliente"));
    listaReabertaNaAtivacao(LK_Vendedor, [this] { encheLookupMov(LK_Vendedor, reports::VendedoresRelatorio(transacaoMov())); });
    DBGrid1->carrega(reports::ItensListaRelatorio(transacaoMov(), reports::ListaRelatorioFinanceiro::SituacoesCobranca));
}

reports::OpcoesPendenciaVendedor TfrmParRelPendenciaVendedor::opcoes() const
{
    reports::OpcoesPendenciaVendedor o;
    o.inicial = dataEmBranco(dtInicial) ? QDate() : dtInicial->date();
    o.final = dtFinal->date();
    o.empresa = lkEmpresa->currentData().toInt();
    o.vendedor = LK_Vendedor->currentData().toInt();
    o.situacao = lkSituacaoCobranca->currentData().toInt();
    o.vendedorCliente = ckbVendedor->isChecked();
    o.mostrarRecebto = ckbMostrarRecebto->isChecked();
    o.ignorar = DBGrid1->ignoradas();
    o.restricao = restricaoMov();
    return o;
}

platform::ui::ReportPreview* TfrmParRelPendenciaVendedor::btnConfirmarClick()
{
    const reports::OpcoesPendenciaVendedor o = opcoes();
    const reports::SelecaoComColuna s = reports::SelecaoPendenciaVendedor(o);
    const QString titulo = MaskEdit1->text();
    auto l = std::make_unique<LayoutMov>("frmRelPendeciaVendedor", titulo, reports::SqlPendenciaVendedor(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado."));
        return nullptr;
    }
    const int w = l->largura;
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 110);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 350, 45, Label6->text()).bold();
    cab.addText(360, 5, w - 360, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlEmpresa"));
    cab.addText(0, 55, 1100, 45, QStringLiteral("Vencimento de: ") + (o.inicial.isValid() ? o.inicial.toString(kDataMov) : QString())
                                     + QStringLiteral(" a ") + o.final.toString(kDataMov))
        .bold()
        .withName(QStringLiteral("qrlDataInicial"));
    cab.addText(1150, 55, w - 1150, 45, o.mostrarRecebto ? QStringLiteral("Incluindo Recebtos a Confirmar") : QString())
        .withName(QStringLiteral("QRLabel2"));

    // Each seller on pages of its own; its name and the column titles
    // head every one of them.
    Group& vendedor = l->qr.addGroup(QStringLiteral("ID_VENDEDOR"), 115, 70);
    vendedor.startOnNewPage = true;
    vendedor.repeatHeader = true;
    Band& gh = *vendedor.header;
    gh.name = QStringLiteral("ChildBand1");
    gh.addText(0, 5, 350, 45, QStringLiteral("Representante:")).bold();
    gh.addField(360, 5, w - 360, 45, QStringLiteral("VENDEDOR")).bold().withName(QStringLiteral("qrlVendedor"));
    gh.addLine(0, 55, w, 0);
    gh.addText(0, 60, 220, 45, QStringLiteral("Vencimento")).bold();
    gh.addText(230, 60, 320, 45, QStringLiteral("Documento")).bold();
    gh.addText(560, 60, 1000, 45, NomeCategoriaPessoa(QStringLiteral("CLIENTE"))).bold().withName(QStringLiteral("QRLabel10"));
    gh.addText(1570, 60, w - 1570, 45, QStringLiteral("Valor")).bold().align(kDireitaMov);
    gh.addLine(0, 110, w, 0);
    Band& d = *l->DetailBand1;
    d.height = 50;
    d.addField(0, 0, 220, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 0, 320, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(560, 0, 1000, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(1570, 0, w - 1570, 45, QStringLiteral("VL_BAIXA")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaMov);
    if (ckbContato->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; }, 50);
        b.name = QStringLiteral("ChildBand2");
        b.addText(230, 0, 120, 45, QStringLiteral("Fone:")).bold();
        b.addField(360, 0, 400, 45, QStringLiteral("NO_FONE"));
        b.addText(780, 0, 400, 45, QStringLiteral("Pessoa para Contato:")).bold();
        b.addField(1190, 0, w - 1190, 45, QStringLiteral("NM_CONTATO"));
    }
    if (chkImprimirSituacaoCobranca->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; }, 50);
        b.name = QStringLiteral("bandSituacao");
        b.addText(230, 0, 400, 45, QStringLiteral("Situação de Cobrança:")).bold();
        b.addField(640, 0, 600, 45, QStringLiteral("DS_SITUACAO_COBRANCA"));
        b.addText(1250, 0, 300, 45, QStringLiteral("Data da Situação:")).bold();
        b.addExpression(1560, 0, w - 1560, 45, [](const Context& c) { return dataOuNadaMov(c, "DT_SITUACAO_COBRANCA"); });
    }
    Band& rodape = *vendedor.footer;
    rodape.name = QStringLiteral("Summary");
    rodape.addLine(0, 5, w, 0);
    rodape.addText(560, 15, 250, 45, QStringLiteral("Qtde Total:")).bold();
    rodape.addCount(820, 15, 200, 45, 0).withMask(QStringLiteral("###,##0")).bold().align(kDireitaMov);
    rodape.addText(1100, 15, 200, 45, QStringLiteral("Total:")).bold();
    rodape.addSum(1310, 15, w - 1310, 45, QStringLiteral("VL_BAIXA"), 0).withMask(QStringLiteral("###,###,##0.00")).bold().align(kDireitaMov);
    LayoutMov* layout = l.release();
    return previa(layout, {&layout->qr}, titulo);
}

namespace reports::forms {

void installRelMovimentoFinanceiro()
{
    shell::registerForm(QStringLiteral("TfrmParRelMovimentoFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelMovimentoFinanceiro(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelAlteracaoMovimentoFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelAlteracaoMovimentoFinanceiro(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelCheque"), [](QWidget* parent) -> QWidget* { return new TfrmParRelCheque(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelPendenciaVendedor"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelPendenciaVendedor(parent); });
}

}  // namespace reports::forms

void TfrmParRelCheque::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa <= 0)
        return;
    const bool cliente = shell::papeisPessoa(shared::mainConnection().IBT_Gen, escolha.pessoa).cliente;
    (cliente ? LkRecebido : LkEntregue)->setKeyValue(escolha.pessoa);
}
