#include "reports/forms/UnRelContasCorrentes.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reports::forms::contas {

using namespace platform::report;
using platform::Decimal;

platform::db::Transaction& transacaoCC() { return shared::mainConnection().IBTransaction; }

const QString kSemDadosCC = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kValorCC = QStringLiteral("###,###,##0.00");
const QString kValorDiaCC = QStringLiteral("##,###,###,##0.00");
const QString kDataCC = QStringLiteral("dd/mm/yyyy");
const Qt::Alignment kDireitaCC = Qt::AlignRight | Qt::AlignVCenter;

QString textoDataCC(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A layout over one statement walked forward once.
class LayoutContaCorrente : public TfrmRelatorioPadrao {
public:
    LayoutContaCorrente(const QString& nomeObjeto, const QString& titulo)
    {
        setObjectName(nomeObjeto);
        qr.title = titulo;
        QRLabel1->text = titulo;
        largura = qr.page.printableWidth();
    }

    // Opens the rows; false when there is none.
    bool abre(const ConsultaContaCorrente& consulta)
    {
        linhas_ = platform::db::stream(transacaoCC(), consulta.sql, consulta.parametros);
        fonte_ = std::make_unique<QueryRowSource>(linhas_.query());
        qr.source = fonte_.get();
        return !linhas_.eof();
    }
    RowSource& fonte() { return *fonte_; }

    // The account's heading under the standard page header: name, bank,
    // period, agency and account, then the column titles at `yTitulos`.
    void cabecalhoConta(const QString& conta, const CabecalhoConta& c, const QString& rotuloPeriodo, const QString& inicio,
                        const QString& fim, int linhasExtras = 0)
    {
        Band& b = *PageHeaderBand1;
        const int y = b.height;
        b.addText(0, y, 330, 45, QStringLiteral("Conta Corrente:")).bold();
        b.addText(340, y, 900, 45, conta).withName(QStringLiteral("LBL_Conta"));
        b.addText(1250, y, 150, 45, QStringLiteral("Banco:")).bold();
        b.addText(1400, y, largura - 1400, 45, c.banco).withName(QStringLiteral("QRDBText_Banco"));
        b.addText(0, y + 50, 330, 45, rotuloPeriodo).bold();
        b.addText(340, y + 50, 900, 45, inicio + QStringLiteral(" a ") + fim).withName(QStringLiteral("lbl_Periodo"));
        b.addText(1250, y + 50, 150, 45, QStringLiteral("Agência:")).bold();
        b.addText(1400, y + 50, 200, 45, c.agencia + QStringLiteral("-") + c.dvAgencia);
        b.addText(1250, y + 100, 150, 45, QStringLiteral("Conta:")).bold();
        b.addText(1400, y + 100, largura - 1400, 45, c.conta + QStringLiteral("-") + c.dvConta);
        yTitulos = y + 150 + 50 * linhasExtras;
        b.height = yTitulos + 55;
        b.addLine(0, yTitulos - 3, largura, 0);
        b.addLine(0, yTitulos + 50, largura, 0);
    }
    void tituloColuna(int x, int w, const QString& texto, bool direita = false)
    {
        PageHeaderBand1->addText(x, yTitulos + 2, w, 45, texto).bold().align(direita ? kDireitaCC : Qt::AlignLeft | Qt::AlignVCenter);
    }

    int largura = 0;
    int yTitulos = 0;

private:
    platform::db::Rows linhas_;
    std::unique_ptr<QueryRowSource> fonte_;
};

// The page footer of the reports: the standard one of the base layout.
platform::ui::ReportPreview* previaCC(TfrmRelatorioPadrao* layout, const QString& titulo)
{
    layout->IBQ_Parametros.close();
    layout->IBQ_Parametros.open();
    // The first page shows as soon as it is laid out.
    auto paginas = std::make_unique<Pagination>(std::vector<Report*>{&layout->qr});
    paginas->document().title = titulo;
    auto* preview = new platform::ui::ReportPreview(std::move(paginas), layout);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(titulo);
    // The layout goes with the preview that shows its pages.
    QObject::connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

QDateEdit* dataCC(QWidget* pai, const char* nome, bool podeFicarEmBranco = false)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    if (podeFicarEmBranco) {
        d->setMinimumDate(platform::db::zeroDate());
        d->setSpecialValueText(QStringLiteral(" "));
    }
    d->setMinimumWidth(120);
    return d;
}

QComboBox* listaCC(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(300);
    c->addItem(QString(), 0);
    return c;
}

void encheListaCC(QComboBox* c, const std::vector<ContaCorrenteRelatorio>& itens)
{
    const int atual = c->currentData().toInt();
    while (c->count() > 1)
        c->removeItem(1);
    for (const ContaCorrenteRelatorio& i : itens)
        c->addItem(i.nome, i.id);
    const int indice = c->findData(atual);
    c->setCurrentIndex(indice < 0 ? 0 : indice);
}

QLabel* rotuloCC(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

QHBoxLayout* periodoCC(QWidget* pai, QDateEdit* inicio, QDateEdit* fim)
{
    auto* h = new QHBoxLayout;
    h->addWidget(inicio);
    h->addWidget(new QLabel(QStringLiteral("a"), pai));
    h->addWidget(fim);
    h->addStretch(1);
    return h;
}

}  // namespace reports::forms::contas

using namespace reports::forms::contas;
using reports::CabecalhoConta;

// --- statement ---------------------------------------------------------------------------------

TfrmParRelExtratoContaCorrente::TfrmParRelExtratoContaCorrente(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelExtratoContaCorrente"));
    setWindowTitle(QStringLiteral("Relatório de Extrato de Contas Correntes"));
    QWidget* a = areaParametros();
    LK_Conta = listaCC(a, "LK_Conta");
    DTedt_DTInicial = dataCC(a, "DTedt_DTInicial");
    DTedt_DtFinal = dataCC(a, "DTedt_DtFinal");
    ckbImprimirMotivo = new QCheckBox(QStringLiteral("Imprimir o &Motivo e a Data do Movimento"), a);
    ckbImprimirMotivo->setObjectName(QStringLiteral("ckbImprimirMotivo"));
    MaskEdit1 = new QLineEdit(QStringLiteral("Extrato de Conta Corrente"), a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(60);
    auto* g = new QGridLayout(a);
    g->addWidget(rotuloCC(a, QStringLiteral("&Conta Corrente:"), LK_Conta), 0, 0);
    g->addWidget(LK_Conta, 0, 1);
    g->addWidget(rotuloCC(a, QStringLiteral("&Extrato de"), DTedt_DTInicial), 1, 0);
    g->addLayout(periodoCC(a, DTedt_DTInicial, DTedt_DtFinal), 1, 1);
    g->addWidget(ckbImprimirMotivo, 2, 1);
    g->addWidget(rotuloCC(a, QStringLiteral("&Nome do Relatório:"), MaskEdit1), 3, 0);
    g->addWidget(MaskEdit1, 3, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    btnGerarPlanilha = new QPushButton(QStringLiteral("&Gerar Planilha"), Panel1);
    btnGerarPlanilha->setObjectName(QStringLiteral("btnGerarPlanilha"));
    if (auto* botoes = qobject_cast<QHBoxLayout*>(btnConfirmar->parentWidget()->layout()->itemAt(1)->layout()))
        botoes->insertWidget(1, btnGerarPlanilha);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnGerarPlanilha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarPlanilhaClick(); }); });
    resize(620, 240);
}

void TfrmParRelExtratoContaCorrente::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The accounts come again at every activation.
    listaReabertaNaAtivacao(LK_Conta, [this] { encheListaCC(LK_Conta, reports::ContasCorrentesRelatorio(transacaoCC())); });
    DTedt_DTInicial->setDate(shared::hoje().addDays(-30));
    DTedt_DtFinal->setDate(shared::hoje());
}

bool TfrmParRelExtratoContaCorrente::ValidaConta()
{
    if (LK_Conta->currentData().toInt() > 0)
        return true;
    platform::ui::showWarning(QStringLiteral("Informe a Conta Corrente!"));
    LK_Conta->setFocus();
    return false;
}

namespace reports::forms::contas {

// The statement layout: the opening balances in the title band on the
// first page, the movements grouped by statement date, each day closed by
// its debits, credits, available and statement balances.
class TfrmRelExtratoContaCorrente : public LayoutContaCorrente {
public:
    TfrmRelExtratoContaCorrente(int conta, const QString& titulo)
        : LayoutContaCorrente(QStringLiteral("frmRelExtratoContaCorrente"), titulo), disponiveis(transacaoCC(), conta)
    {
    }

    // Values of the run, each started again whenever the report is laid out.
    Decimal rExtratoParametro, rSaldoDisponivel, rSaldoExtrato, rSaldoDia;
    QDate dataInicial, data;
    reports::SaldosDisponiveisPorData disponiveis;

    void monta(const QString& conta, const CabecalhoConta& c, const QString& inicio, const QString& fim, bool motivo)
    {
        cabecalhoConta(conta, c, QStringLiteral("Extrato de:"), inicio, fim);
        tituloColuna(0, 220, QStringLiteral("Data Extrato"));
        tituloColuna(230, 770, QStringLiteral("Histórico"));
        tituloColuna(1010, 290, QStringLiteral("Documento"));
        tituloColuna(1310, 290, QStringLiteral("Débito"), true);
        tituloColuna(1610, largura - 1610, QStringLiteral("Crédito"), true);

        Band& t = qr.addBand(BandKind::Title, 60);
        t.name = QStringLiteral("QRBand1");
        t.addText(0, 5, 300, 45, QStringLiteral("Saldo do Dia:")).bold();
        t.addExpression(300, 5, 400, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(rSaldoDisponivel); })
            .align(kDireitaCC)
            .withName(QStringLiteral("SaldoDisponivel"));
        t.addText(900, 5, 400, 45, QStringLiteral("Saldo do Extrato:")).bold();
        t.addExpression(1300, 5, 400, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(rExtratoParametro); })
            .align(kDireitaCC)
            .withName(QStringLiteral("SaldoAnterior"));

        qr.beforePrint = [this] {
            rSaldoExtrato = rExtratoParametro;
            rSaldoDia = rSaldoDisponivel;
            data = dataInicial.addDays(-1);
        };

        Band& d = *DetailBand1;
        d.height = 50;
        d.addField(0, 0, 220, 45, QStringLiteral("DT_EXTRATO")).withMask(kDataCC);
        d.addField(230, 0, 770, 45, QStringLiteral("DS_HISTORICO"));
        d.addField(1010, 0, 290, 45, QStringLiteral("NO_DOCUMENTO"));
        d.addField(1310, 0, 290, 45, QStringLiteral("VL_DEBITO")).withMask(kValorCC).align(kDireitaCC);
        d.addField(1610, 0, largura - 1610, 45, QStringLiteral("VL_CREDITO")).withMask(kValorCC).align(kDireitaCC);
        d.beforePrint = [this](Band&) {
            RowSource& r = fonte();
            rSaldoExtrato += r.decimal(QStringLiteral("VL_CREDITO")) - r.decimal(QStringLiteral("VL_DEBITO"));
            const QDate movimento = r.value(QStringLiteral("DT_MOVIMENTO")).toDate();
            if (movimento.isValid())
                data = movimento;
            // The available balance at the movement's date: the procedure
            // once per distinct date of the run.
            rSaldoDia = disponiveis.saldo(data);
            return true;
        };
        if (motivo) {
            Band& c = qr.addChild(d, 45);
            c.name = QStringLiteral("ChildBand1");
            c.addText(230, 0, 100, 45, QStringLiteral("Data:")).bold();
            c.addField(330, 0, 220, 45, QStringLiteral("DT_MOVIMENTO")).withMask(kDataCC);
            c.addText(570, 0, 230, 45, QStringLiteral("Movimento:")).bold();
            c.addField(800, 0, largura - 800, 45, QStringLiteral("DS_MOTIVO_CONTA"));
        }

        // The day's header prints nothing: it only starts the statement date.
        Group& dia = qr.addGroup(QStringLiteral("DT_EXTRATO"), 0, 110);
        dia.header->name = QStringLiteral("QRGroup1");
        dia.repeatHeader = true;
        Band& f = *dia.footer;
        f.name = QStringLiteral("QRBandGroupFooter");
        f.addLine(0, 2, largura, 0);
        f.addText(0, 8, 220, 45, QStringLiteral("Débito dia")).bold();
        f.addSum(230, 8, 330, 45, QStringLiteral("VL_DEBITO"), 0).withMask(kValorDiaCC).align(kDireitaCC).withName(QStringLiteral("lblDebitodia"));
        f.addText(0, 55, 220, 45, QStringLiteral("Crédito dia")).bold();
        f.addSum(230, 55, 330, 45, QStringLiteral("VL_CREDITO"), 0).withMask(kValorDiaCC).align(kDireitaCC).withName(QStringLiteral("lblcreditodia"));
        f.addText(900, 8, 400, 45, QStringLiteral("Saldo do Dia:")).bold();
        f.addExpression(1300, 8, largura - 1300, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(rSaldoDia); })
            .bold()
            .align(kDireitaCC)
            .withName(QStringLiteral("LBL_TotalDia"));
        f.addText(900, 55, 400, 45, QStringLiteral("Saldo do Extrato:")).bold();
        f.addExpression(1300, 55, largura - 1300, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(rSaldoExtrato); })
            .bold()
            .align(kDireitaCC)
            .withName(QStringLiteral("LBL_TotalExtrato"));

        Band& s = qr.addBand(BandKind::Summary, 70);
        s.name = QStringLiteral("QRSummary");
        s.addLine(0, 5, largura, 0);
        s.addText(0, 15, 400, 45, QStringLiteral("Total de Débitos:")).bold();
        s.addSum(400, 15, 400, 45, QStringLiteral("VL_DEBITO")).withMask(kValorCC).bold().align(kDireitaCC);
        s.addText(900, 15, 400, 45, QStringLiteral("Total de Créditos:")).bold();
        s.addSum(1300, 15, largura - 1300, 45, QStringLiteral("VL_CREDITO")).withMask(kValorCC).bold().align(kDireitaCC);
    }
};

}  // namespace reports::forms::contas

platform::ui::ReportPreview* TfrmParRelExtratoContaCorrente::btnConfirmarClick()
{
    if (!ValidaConta())
        return nullptr;
    const int conta = LK_Conta->currentData().toInt();
    const QDate inicial = DTedt_DTInicial->date(), final = DTedt_DtFinal->date();
    auto l = std::make_unique<TfrmRelExtratoContaCorrente>(conta, MaskEdit1->text());
    if (!l->abre(reports::MontaSQLExtrato(conta, inicial, final))) {
        platform::ui::showInfo(kSemDadosCC);
        return nullptr;
    }
    // The opening balances: both at the end of the day before the period.
    const reports::SaldosContaCorrente abertura = reports::AtualizaSaldosConta(transacaoCC(), conta, inicial.addDays(-1));
    l->rExtratoParametro = abertura.extrato;
    l->rSaldoDisponivel = abertura.disponivel;
    l->dataInicial = inicial;
    l->monta(LK_Conta->currentText(), reports::LeCabecalhoConta(transacaoCC(), conta), DTedt_DTInicial->text(), DTedt_DtFinal->text(),
             ckbImprimirMotivo->isChecked());
    return previaCC(l.release(), MaskEdit1->text());
}

QString TfrmParRelExtratoContaCorrente::btnGerarPlanilhaClick()
{
    if (!ValidaConta())
        return QString();
    const QString nome = MaskEdit1->text().trimmed();
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta)) {
        platform::ui::showError(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta));
        return QString();
    }
    // An old workbook that cannot be replaced stops the run; one that can is
    // replaced only once the new one is written.
    if (QFileInfo::exists(caminho) && !(QFileInfo(pasta).isWritable() && QFileInfo(caminho).isWritable())) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + nome + QLatin1Char('\n')
                                  + QStringLiteral("Feche este arquivo caso esteja em uso."));
        return QString();
    }
    reports::OpcoesPlanilhaExtrato o;
    o.conta = LK_Conta->currentData().toInt();
    o.inicial = DTedt_DTInicial->date();
    o.final = DTedt_DtFinal->date();
    o.nomeRelatorio = nome;
    o.caminho = caminho;
    // The progress closes however the run ends.
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    MostraProgresso();
    int escritos = 0;
    try {
        escritos = reports::GeraPlanilhaExtrato(transacaoCC(), o, [](int total) {
            if (total >= 0)
                IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha ..."),
                                QStringLiteral("Aguarde o processamento..."), 0, total);
            else
                IncrementaProgresso();
        });
    } catch (const platform::workbook::WorkbookError&) {
        FechaProgresso();
        platform::ui::showWarning(QStringLiteral("Erro na geração do arquivo"));
        return QString();
    }
    FechaProgresso();
    if (escritos == 0) {
        platform::ui::showWarning(QStringLiteral("Nenhum Registro Encontrado"));
        return QString();
    }
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + QDir::toNativeSeparators(caminho),
                            platform::ui::Icon::Warning);
    return caminho;
}

// --- movements ---------------------------------------------------------------------------------

TfrmParRelMovimentoContaCorrente::TfrmParRelMovimentoContaCorrente(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelMovimentoContaCorrente"));
    setWindowTitle(QStringLiteral("Relatório de Movimentos de Conta Corrente"));
    QWidget* a = areaParametros();
    LK_Conta = listaCC(a, "LK_Conta");
    DTedit_Dt_inicial = dataCC(a, "DTedit_Dt_inicial");
    DTedit_Dt_Final = dataCC(a, "DTedit_Dt_Final");
    GroupBox1 = new QGroupBox(QStringLiteral("Imprimir Informação"), a);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    rdb_Movimento = new QRadioButton(QStringLiteral("Motivo do Mo&vimento"), GroupBox1);
    rdb_Movimento->setObjectName(QStringLiteral("rdb_Movimento"));
    rdb_Pagador_Favorecido = new QRadioButton(QStringLiteral("&Pagador / Favorecido"), GroupBox1);
    rdb_Pagador_Favorecido->setObjectName(QStringLiteral("rdb_Pagador_Favorecido"));
    auto* lg = new QHBoxLayout(GroupBox1);
    lg->addWidget(rdb_Movimento);
    lg->addWidget(rdb_Pagador_Favorecido);
    lg->addStretch(1);
    MaskEdit1 = new QLineEdit(QStringLiteral("Movimentos de Conta Corrente"), a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(60);
    auto* g = new QGridLayout(a);
    g->addWidget(rotuloCC(a, QStringLiteral("&Conta Corrente:"), LK_Conta), 0, 0);
    g->addWidget(LK_Conta, 0, 1);
    g->addWidget(rotuloCC(a, QStringLiteral("&Movimentos de:"), DTedit_Dt_inicial), 1, 0);
    g->addLayout(periodoCC(a, DTedit_Dt_inicial, DTedit_Dt_Final), 1, 1);
    g->addWidget(GroupBox1, 2, 0, 1, 2);
    g->addWidget(rotuloCC(a, QStringLiteral("&Nome do Relatório:"), MaskEdit1), 3, 0);
    g->addWidget(MaskEdit1, 3, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(620, 280);
}

void TfrmParRelMovimentoContaCorrente::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The accounts come again at every activation.
    listaReabertaNaAtivacao(LK_Conta, [this] { encheListaCC(LK_Conta, reports::ContasCorrentesRelatorio(transacaoCC())); });
    rdb_Movimento->setChecked(true);
    DTedit_Dt_inicial->setDate(shared::hoje().addDays(-30));
    DTedit_Dt_Final->setDate(shared::hoje());
}

namespace reports::forms::contas {

// The movements layout: the opening balances on the first page, two lines
// per movement grouped by movement date, each day closed by its debits,
// credits, the running available balance and the statement balance at the
// latest statement date printed.
class TfrmRelMovimentoContaCorrente : public LayoutContaCorrente {
public:
    TfrmRelMovimentoContaCorrente(int conta, const QString& titulo)
        : LayoutContaCorrente(QStringLiteral("frmRelMovimentoContaCorrente"), titulo), conta_(conta)
    {
    }

    Decimal rSaldoAnterior, rSaldoExtrato;
    QDate dataInicial;

    void monta(const QString& conta, const CabecalhoConta& c, const QString& inicio, const QString& fim, bool motivo)
    {
        cabecalhoConta(conta, c, QStringLiteral("Movimentos de:"), inicio, fim);
        tituloColuna(0, 220, QStringLiteral("Data"));
        tituloColuna(230, 770, motivo ? QStringLiteral("Motivo do Movimento / Histórico") : QStringLiteral("Pagador - Favorecido / Histórico"));
        tituloColuna(1010, 290, QStringLiteral("Documento"));
        tituloColuna(1310, 290, QStringLiteral("Débito"), true);
        tituloColuna(1610, largura - 1610, QStringLiteral("Crédito"), true);

        Band& t = qr.addBand(BandKind::Title, 60);
        t.name = QStringLiteral("bandTotalSaldo");
        t.addText(0, 5, 300, 45, QStringLiteral("Saldo do Dia:")).bold();
        t.addExpression(300, 5, 400, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(rSaldoAnterior); })
            .align(kDireitaCC)
            .withName(QStringLiteral("SaldoAnterior"));
        t.addText(900, 5, 400, 45, QStringLiteral("Saldo do Extrato:")).bold();
        t.addExpression(1300, 5, 400, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(rSaldoExtrato); })
            .bold()
            .align(kDireitaCC)
            .withName(QStringLiteral("SaldoExtrato"));

        qr.beforePrint = [this] {
            data_ = dataInicial.addDays(-1);
            debitos_ = creditos_ = Decimal();
        };

        Band& d = *DetailBand1;
        d.height = 95;
        d.addField(0, 0, 220, 45, QStringLiteral("DT_MOVIMENTO")).withMask(kDataCC);
        d.addField(230, 0, 770, 45, motivo ? QStringLiteral("DS_MOTIVO_CONTA") : QStringLiteral("NM_PESQUISA")).withName(QStringLiteral("QRLabel20"));
        d.addField(1010, 0, 290, 45, QStringLiteral("NO_DOCUMENTO"));
        d.addField(1310, 0, 290, 45, QStringLiteral("VL_DEBITO")).withMask(kValorCC).align(kDireitaCC);
        d.addField(1610, 0, largura - 1610, 45, QStringLiteral("VL_CREDITO")).withMask(kValorCC).align(kDireitaCC);
        d.addField(230, 47, 770, 45, QStringLiteral("DS_HISTORICO"));
        d.addText(1010, 47, 160, 45, QStringLiteral("Extrato:")).bold();
        d.addField(1170, 47, 250, 45, QStringLiteral("DT_EXTRATO")).withMask(kDataCC);
        d.beforePrint = [this](Band&) {
            RowSource& r = fonte();
            debitos_ += r.decimal(QStringLiteral("VL_DEBITO"));
            creditos_ += r.decimal(QStringLiteral("VL_CREDITO"));
            const QDate extrato = r.value(QStringLiteral("DT_EXTRATO")).toDate();
            if (extrato.isValid())
                data_ = extrato;
            return true;
        };

        Group& dia = qr.addGroup(QStringLiteral("DT_MOVIMENTO"), 0, 110);
        Band& f = *dia.footer;
        f.name = QStringLiteral("QRBand1");
        f.addLine(0, 2, largura, 0);
        f.addText(0, 8, 220, 45, QStringLiteral("Débito dia:")).bold();
        f.addSum(230, 8, 330, 45, QStringLiteral("VL_DEBITO"), 0).withMask(kValorDiaCC).align(kDireitaCC).withName(QStringLiteral("lblDebitodia"));
        f.addText(0, 55, 220, 45, QStringLiteral("Crédito dia:")).bold();
        f.addSum(230, 55, 330, 45, QStringLiteral("VL_CREDITO"), 0).withMask(kValorDiaCC).align(kDireitaCC).withName(QStringLiteral("lblCreditoDia"));
        f.addText(900, 8, 400, 45, QStringLiteral("Saldo Dia:")).bold();
        f.addExpression(1300, 8, largura - 1300, 45, [this](const Context&) -> QVariant {
             return reports::TextoSaldoCD(rSaldoAnterior + creditos_ - debitos_);
         })
            .bold()
            .align(kDireitaCC)
            .withName(QStringLiteral("LblCredito"));
        f.addText(900, 55, 400, 45, QStringLiteral("Saldo Extrato:")).bold();
        f.addExpression(1300, 55, largura - 1300, 45, [this](const Context&) -> QVariant { return reports::TextoSaldoCD(extrato(data_)); })
            .bold()
            .align(kDireitaCC)
            .withName(QStringLiteral("lblExtratao"));

        Band& s = qr.addBand(BandKind::Summary, 70);
        s.name = QStringLiteral("SummaryBand");
        s.addLine(0, 5, largura, 0);
        s.addText(0, 15, 400, 45, QStringLiteral("Total de Débitos:")).bold();
        s.addSum(400, 15, 400, 45, QStringLiteral("VL_DEBITO")).withMask(kValorCC).bold().align(kDireitaCC).withName(QStringLiteral("Total_Debito"));
        s.addText(900, 15, 400, 45, QStringLiteral("Total de Créditos:")).bold();
        s.addSum(1300, 15, largura - 1300, 45, QStringLiteral("VL_CREDITO")).withMask(kValorCC).bold().align(kDireitaCC).withName(QStringLiteral("Total_Credito"));
    }

private:
    // The statement balance at a date: the procedure once per date.
    Decimal extrato(const QDate& d)
    {
        const auto it = extratos_.find(d);
        if (it != extratos_.end())
            return it->second;
        const Decimal s = reports::SaldoExtratoConta(transacaoCC(), conta_, d);
        extratos_.emplace(d, s);
        return s;
    }

    int conta_;
    QDate data_;
    Decimal debitos_, creditos_;
    std::map<QDate, Decimal> extratos_;
};

}  // namespace reports::forms::contas

platform::ui::ReportPreview* TfrmParRelMovimentoContaCorrente::btnConfirmarClick()
{
    const int conta = LK_Conta->currentData().toInt();
    if (conta <= 0) {
        platform::ui::showWarning(QStringLiteral("Informe a Conta Corrente!"));
        LK_Conta->setFocus();
        return nullptr;
    }
    const QDate inicial = DTedit_Dt_inicial->date(), final = DTedit_Dt_Final->date();
    auto l = std::make_unique<TfrmRelMovimentoContaCorrente>(conta, MaskEdit1->text());
    if (!l->abre(reports::SqlMovimentoContaCorrente(conta, inicial, final))) {
        platform::ui::showInfo(kSemDadosCC);
        return nullptr;
    }
    const reports::SaldosContaCorrente abertura = reports::AtualizaSaldosConta(transacaoCC(), conta, inicial.addDays(-1));
    l->rSaldoAnterior = abertura.disponivel;
    l->rSaldoExtrato = abertura.extrato;
    l->dataInicial = inicial;
    l->monta(LK_Conta->currentText(), reports::LeCabecalhoConta(transacaoCC(), conta), DTedit_Dt_inicial->text(),
             DTedit_Dt_Final->text(), rdb_Movimento->isChecked());
    return previaCC(l.release(), MaskEdit1->text());
}

// --- balances ----------------------------------------------------------------------------------

TfrmParRelSaldoContaCorrentes::TfrmParRelSaldoContaCorrentes(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelSaldoContaCorrentes"));
    setWindowTitle(QStringLiteral("Relatório de Saldo das Contas Correntes"));
    QWidget* a = areaParametros();
    edtDtReferencia = dataCC(a, "edtDtReferencia", true);
    edtNmRelatorio = new QLineEdit(QStringLiteral("Saldo das Contas Correntes"), a);
    edtNmRelatorio->setObjectName(QStringLiteral("edtNmRelatorio"));
    edtNmRelatorio->setMaxLength(60);
    auto* g = new QGridLayout(a);
    g->addWidget(rotuloCC(a, QStringLiteral("&Data de Referência:"), edtDtReferencia), 0, 0);
    g->addWidget(edtDtReferencia, 0, 1, Qt::AlignLeft);
    g->addWidget(rotuloCC(a, QStringLiteral("&Nome do Relatório:"), edtNmRelatorio), 1, 0);
    g->addWidget(edtNmRelatorio, 1, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 160);
}

void TfrmParRelSaldoContaCorrentes::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    edtDtReferencia->setDate(shared::hoje());
}

namespace reports::forms::contas {

// Every account with its three balances and their totals.
class TfrmRelSaldoContaCorrentes : public TfrmRelatorioPadrao {
public:
    TfrmRelSaldoContaCorrentes(const QString& titulo, const QString& referencia, const std::vector<reports::SaldoContaCorrenteRelatorio>& saldos)
        : contas_(QStringList{QStringLiteral("NM_CONTA"), QStringLiteral("SaldoAtual"), QStringLiteral("SaldoFuturo"),
                              QStringLiteral("SaldoExtrato")})
    {
        setObjectName(QStringLiteral("frmRelSaldoContaCorrentes"));
        qr.title = titulo;
        QRLabel1->text = titulo;
        for (const reports::SaldoContaCorrenteRelatorio& s : saldos)
            contas_.append({s.nome, QVariant::fromValue(s.atual), QVariant::fromValue(s.futuro), QVariant::fromValue(s.extrato)});
        qr.source = &contas_;
        const int w = qr.page.printableWidth();
        const QString mascara = QStringLiteral("###,###,###,##0.00");
        Band& b = *PageHeaderBand1;
        const int y = b.height;
        b.addText(0, y, 400, 45, QStringLiteral("Data de Referência:")).bold();
        b.addText(400, y, 400, 45, referencia).withName(QStringLiteral("QRLblDtReferencia"));
        b.addLine(0, y + 52, w, 0);
        b.addText(0, y + 55, 700, 45, QStringLiteral("Conta Corrente")).bold();
        const char* titulos[] = {"Saldo Atual", "Saldo Futuro", "Saldo Extrato"};
        for (int i = 0; i < 3; ++i)
            b.addText(700 + 400 * i, y + 55, 390, 45, QLatin1String(titulos[i])).bold().align(Qt::AlignCenter);
        b.addLine(0, y + 103, w, 0);
        b.height = y + 108;
        Band& d = *DetailBand1;
        d.height = 50;
        d.addField(0, 0, 690, 45, QStringLiteral("NM_CONTA"));
        const char* campos[] = {"SaldoAtual", "SaldoFuturo", "SaldoExtrato"};
        for (int i = 0; i < 3; ++i)
            d.addField(700 + 400 * i, 0, 390, 45, QLatin1String(campos[i])).withMask(mascara).align(kDireitaCC);
        Band& s = qr.addBand(BandKind::Summary, 70);
        s.addLine(0, 5, w, 0);
        s.addText(0, 15, 690, 45, QStringLiteral("Total")).bold();
        for (int i = 0; i < 3; ++i)
            s.addSum(700 + 400 * i, 15, 390, 45, QLatin1String(campos[i])).withMask(mascara).bold().align(kDireitaCC);
    }

private:
    MemoryRowSource contas_;
};

}  // namespace reports::forms::contas

platform::ui::ReportPreview* TfrmParRelSaldoContaCorrentes::btnConfirmarClick()
{
    if (edtDtReferencia->date() <= platform::db::zeroDate()) {
        platform::ui::showWarning(QStringLiteral("Informe a Data de Referência!"));
        edtDtReferencia->setFocus();
        return nullptr;
    }
    const QString nome = edtNmRelatorio->text().trimmed().isEmpty() ? QStringLiteral("Relatório de Saldo das Contas Correntes")
                                                                    : edtNmRelatorio->text();
    auto* l = new TfrmRelSaldoContaCorrentes(nome, edtDtReferencia->text(),
                                             reports::SaldosContasCorrentes(transacaoCC(), edtDtReferencia->date()));
    return previaCC(l, nome);
}

// --- movements by motive -----------------------------------------------------------------------

TfrmParRelMovCC_P_Motivo::TfrmParRelMovCC_P_Motivo(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelMovCC_P_Motivo"));
    setWindowTitle(QStringLiteral("Relatório de Movimentos por Motivo"));
    QWidget* a = areaParametros();
    RxDbLkpContaCorrente = listaCC(a, "RxDbLkpContaCorrente");
    RxDBLookupCombo2 = listaCC(a, "RxDBLookupCombo2");
    DateEdit1 = dataCC(a, "DateEdit1");
    DateEdit2 = dataCC(a, "DateEdit2");
    EdtNmRelatorio = new QLineEdit(QStringLiteral("Movimentos por Motivo"), a);
    EdtNmRelatorio->setObjectName(QStringLiteral("EdtNmRelatorio"));
    EdtNmRelatorio->setMaxLength(60);
    auto* g = new QGridLayout(a);
    g->addWidget(rotuloCC(a, QStringLiteral("&Conta Corrente:"), RxDbLkpContaCorrente), 0, 0);
    g->addWidget(RxDbLkpContaCorrente, 0, 1);
    g->addWidget(rotuloCC(a, QStringLiteral("Mo&tivo do Movimento:"), RxDBLookupCombo2), 1, 0);
    g->addWidget(RxDBLookupCombo2, 1, 1);
    g->addWidget(rotuloCC(a, QStringLiteral("&Movimentos de"), DateEdit1), 2, 0);
    g->addLayout(periodoCC(a, DateEdit1, DateEdit2), 2, 1);
    g->addWidget(rotuloCC(a, QStringLiteral("&Nome do Relatório:"), EdtNmRelatorio), 3, 0);
    g->addWidget(EdtNmRelatorio, 3, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    connect(RxDBLookupCombo2, qOverload<int>(&QComboBox::activated), this, [this] { RxDBLookupCombo2Change(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(620, 220);
}

void TfrmParRelMovCC_P_Motivo::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The accounts and motives come again at every activation.
    listaReabertaNaAtivacao(RxDbLkpContaCorrente, [this] {
        encheListaCC(RxDbLkpContaCorrente, reports::ContasCorrentesRelatorio(transacaoCC()));
        encheListaCC(RxDBLookupCombo2, reports::MotivosContaRelatorio(transacaoCC()));
    });
    DateEdit1->setDate(shared::hoje().addDays(-30));
    DateEdit2->setDate(shared::hoje());
}

void TfrmParRelMovCC_P_Motivo::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    // The period is set once, as the dialog shows: coming back to it from
    // another window keeps the dates the user typed.
}

void TfrmParRelMovCC_P_Motivo::RxDBLookupCombo2Change()
{
    if (RxDBLookupCombo2->currentData().toInt() > 0)
        EdtNmRelatorio->setText(QStringLiteral("Relatório de ") + RxDBLookupCombo2->currentText());
}

namespace reports::forms::contas {

// The movements of one motive with their count and total.
class TfrmRelMovCC_P_Motivo : public LayoutContaCorrente {
public:
    explicit TfrmRelMovCC_P_Motivo(const QString& titulo) : LayoutContaCorrente(QStringLiteral("frmRelMovCC_P_Motivo"), titulo)
    {
        // An empty period still prints its heading and totals.
        qr.printIfEmpty = true;
    }

    void monta(const QString& conta, const CabecalhoConta& c, const QString& inicio, const QString& fim, const QString& motivo)
    {
        cabecalhoConta(conta, c, QStringLiteral("Movimentos de"), inicio, fim, 1);
        PageHeaderBand1->addText(0, yTitulos - 55, 450, 45, QStringLiteral("Motivo do Movimento:")).bold();
        PageHeaderBand1->addText(460, yTitulos - 55, 1100, 45, motivo).withName(QStringLiteral("QRLabel6"));
        tituloColuna(0, 220, QStringLiteral("Movimento"));
        tituloColuna(230, 220, QStringLiteral("Extrato"));
        tituloColuna(460, 900, QStringLiteral("Histórico"));
        tituloColuna(1370, 250, QStringLiteral("Documento"));
        tituloColuna(1630, largura - 1630, QStringLiteral("Valor"), true);
        Band& d = *DetailBand1;
        d.height = 50;
        d.addField(0, 0, 220, 45, QStringLiteral("DT_MOVIMENTO")).withMask(kDataCC);
        d.addField(230, 0, 220, 45, QStringLiteral("DT_EXTRATO")).withMask(kDataCC);
        d.addField(460, 0, 900, 45, QStringLiteral("DS_HISTORICO"));
        d.addField(1370, 0, 250, 45, QStringLiteral("NO_DOCUMENTO"));
        d.addField(1630, 0, largura - 1630, 45, QStringLiteral("VL_MOVIMENTO")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaCC);
        Band& s = qr.addBand(BandKind::Summary, 70);
        s.addLine(0, 5, largura, 0);
        s.addText(0, 15, 300, 45, QStringLiteral("Qtde Total:")).bold();
        s.addCount(300, 15, 200, 45).withMask(QStringLiteral("###,###")).align(kDireitaCC).withName(QStringLiteral("QRLabel25"));
        s.addText(1100, 15, 300, 45, QStringLiteral("Valor Total:")).bold();
        s.addSum(1400, 15, largura - 1400, 45, QStringLiteral("VL_MOVIMENTO")).withMask(QStringLiteral("###,###,##0.00")).bold().align(kDireitaCC);
    }
};

}  // namespace reports::forms::contas

platform::ui::ReportPreview* TfrmParRelMovCC_P_Motivo::btnConfirmarClick()
{
    const int conta = RxDbLkpContaCorrente->currentData().toInt();
    if (conta < 1) {
        platform::ui::showInfo(QStringLiteral("Informe a Conta Corrente."));
        RxDbLkpContaCorrente->setFocus();
        return nullptr;
    }
    const int motivo = RxDBLookupCombo2->currentData().toInt();
    if (motivo < 1) {
        platform::ui::showInfo(QStringLiteral("Informe o Motivo do Movimento."));
        RxDBLookupCombo2->setFocus();
        return nullptr;
    }
    auto l = std::make_unique<TfrmRelMovCC_P_Motivo>(EdtNmRelatorio->text());
    l->abre(reports::SqlMovimentosPorMotivo(conta, motivo, DateEdit1->date(), DateEdit2->date()));
    l->monta(RxDbLkpContaCorrente->currentText(), reports::LeCabecalhoConta(transacaoCC(), conta), textoDataCC(DateEdit1->date()),
             textoDataCC(DateEdit2->date()), RxDBLookupCombo2->currentText());
    return previaCC(l.release(), EdtNmRelatorio->text());
}

namespace reports::forms {

void installRelContasCorrentes()
{
    shell::registerForm(QStringLiteral("TfrmParRelExtratoContaCorrente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelExtratoContaCorrente(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelMovimentoContaCorrente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelMovimentoContaCorrente(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelSaldoContaCorrentes"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelSaldoContaCorrentes(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelMovCC_P_Motivo"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelMovCC_P_Motivo(parent); });
}

}  // namespace reports::forms
