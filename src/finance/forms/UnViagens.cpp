/*
 * Shows a trip's financial closing as a printed report and moves a trip's balance to another trip.
 * The closing starts in TfrmFechamentoFinanceiro, which reads the trip and the dates, has
 * CalculaFechamentoViagem work out the figures and hands them to TfrmRelFechamentoFinanceiro for
 * preview. That report flattens five lists into one row source tagged by section number, and a
 * single set of bands rearranges itself from that number as it prints. TfrmTransfSaldo keeps the
 * two reasons a transfer needs and generates its entries. Lookups outside a save go through the
 * main connection's shared transaction, while both writing methods open their own and commit
 * explicitly.
 */
#include "finance/forms/UnViagens.h"
#include "shared/UnDatas.h"

#include "finance/UnMovimentoContas.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::Decimal;
using namespace platform::report;

namespace {

// Shared with the rest of the program, so the code here uses it for reading and neither commits
// nor rolls it back.
platform::db::Transaction& transacaoViagens() { return shared::mainConnection().IBTransaction; }

QString valorViagem(Decimal v) { return shared::formatMasked(v, QStringLiteral("#,##0.00")); }
// An invalid date becomes an empty string, so a line without a date prints a blank cell.
QString dataViagem(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A date typed as dd/mm/yyyy; empty is none, anything else is refused.
QDate leDataViagem(const QLineEdit* e, const QString& rotulo)
{
    const QString t = e->text().trimmed();
    // These are what a date mask leaves when nothing is filled in; "  /  /    " trims to "/  /",
    // for example. They count as no date and come back as a null QDate.
    if (t.isEmpty() || t == QLatin1String("//") || t == QLatin1String("/  /") || t == QLatin1String("__/__/____"))
        return {};
    // The day must exist in the calendar as well as fit the pattern: 31/02/2024 has the right
    // shape but gives an invalid QDate, and is refused under the field's label.
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("Data inválida em \"%1\": %2").arg(rotulo, t));
    return d;
}

// Builds a digits-only field for a trip number. The largest size asked for here is 9 digits, and
// 999,999,999 still fits the int that holds the number later.
QLineEdit* numeroViagem(QWidget* pai, const char* nome, int digitos)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(digitos);
    // The pattern ends in * and not +, so an empty field is acceptable too. QLineEdit holds back
    // editingFinished while its validator is unsatisfied, and a blank trip number has to get
    // through.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(120);
    return e;
}

void avisoViagem(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
}

// The columns of each section of the closing: heading, left, width and
// alignment (tenths of a millimetre).
struct ColunaFechamento {
    // A null heading marks an unused slot. Sections with fewer than seven columns rely on this, as
    // the slots left out of an initializer are zeroed.
    const char* titulo;
    int x, w;
    bool direita;
};
// The first index is the section number minus one and the second the field C1 to C7 minus one, so
// the column order must match the order in which the report appends its values. Columns of the
// three widest sections end at 1900, as in 1370 + 530, 1240 + 660 and 1630 + 270; a wider column
// has to take its space from a neighbour.
const ColunaFechamento kColunasFechamento[5][7] = {
    {{"Data", 0, 170, false}, {"Valor", 170, 220, true}, {"Tipo", 410, 150, false}, {"Forma Pagto", 570, 250, false},
     {"Documento", 830, 220, false}, {"Motivo", 1060, 300, false}, {"Histórico", 1370, 530, false}},
    {{"Data", 0, 170, false}, {"Valor", 170, 220, true}, {"Forma Pagto", 410, 250, false}, {"Documento", 670, 220, false},
     {"Motivo", 900, 330, false}, {"Histórico", 1240, 660, false}, {nullptr, 0, 0, false}},
    {{"Motivo", 0, 800, false}, {"Valor", 800, 250, true}},
    {{"Forma Pagto", 0, 800, false}, {"Valor", 800, 250, true}},
    {{"Data", 0, 170, false}, {"Valor Recebido", 170, 260, true}, {"Forma de Pagto", 450, 250, false}, {"Documento", 710, 220, false},
     {"Cliente", 940, 480, false}, {"Vencto", 1430, 190, false}, {"Valor Original", 1630, 270, true}},
};
// Indexed by section number minus one, in step with kColunasFechamento.
const char* const kTitulosFechamento[5] = {"Pagtos e Recebtos ao Colaborador", "Despesas Informadas (Pagtos a Confirmar)",
                                           "Resumo por Motivo de Pagto ", "Resumo por Forma de Pagto", "Cobranças Recebidas"};

}  // namespace

// --- parameters of the closing --------------------------------------------------------------------

TfrmFechamentoFinanceiro::TfrmFechamentoFinanceiro(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmFechamentoFinanceiro"));
    setWindowTitle(QStringLiteral("Fechamento Financeiro"));
    auto* l = new QVBoxLayout(areaParametros());
    PageControl1 = new QTabWidget(areaParametros());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1);
    auto* p1 = new QWidget;
    auto* f1 = new QFormLayout(p1);
    edNrViagem = numeroViagem(p1, "edNrViagem", 9);
    auto* rotuloViagem = new QLabel(QStringLiteral("&Viagem"), p1);
    rotuloViagem->setBuddy(edNrViagem);
    f1->addRow(rotuloViagem, edNrViagem);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QLineEdit(p1);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QLineEdit(p1);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QLineEdit* e : {dtInicial, dtFinal}) {
        e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        e->setMaximumWidth(120);
    }
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), p1));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), p1);
    rotuloPeriodo->setBuddy(dtInicial);
    f1->addRow(rotuloPeriodo, periodo);
    PageControl1->addTab(p1, QStringLiteral("&1. Parâmetros Gerais"));
    auto* p2 = new QWidget;
    auto* f2 = new QFormLayout(p2);
    edNomeRelatorio = new QLineEdit(QStringLiteral("Fechamento Financeiro"), p2);
    edNomeRelatorio->setObjectName(QStringLiteral("edNomeRelatorio"));
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome do Relatório"), p2);
    rotuloNome->setBuddy(edNomeRelatorio);
    f2->addRow(rotuloNome, edNomeRelatorio);
    PageControl1->addTab(p2, QStringLiteral("&2. Outras Opções"));
    // Connected after both pages are in place, because QTabWidget already emits currentChanged
    // when its first page is added. From then on a change of tab puts the cursor in that page's
    // main field.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int i) { (i == 1 ? static_cast<QWidget*>(edNomeRelatorio) : edNrViagem)->setFocus(); });
    connect(edNrViagem, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { edNrViagemExit(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(edNrViagem, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    resize(520, 260);
}

void TfrmFechamentoFinanceiro::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The period starts today until a trip supplies its own start. The final date gets no default,
    // and leaving it blank passes a null date to the calculation.
    dtInicial->setText(dataViagem(shared::hoje()));
}

void TfrmFechamentoFinanceiro::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    // The trip number lives on the first page, so the focus is left alone when the other page is
    // showing.
    if (PageControl1->currentIndex() == 0)
        edNrViagem->setFocus();
}

// Runs when editing of the trip number ends. A blank number leaves the typed period as it is; a
// known trip overwrites the initial date with its own start, even one typed by hand.
void TfrmFechamentoFinanceiro::edNrViagemExit()
{
    if (edNrViagem->text().trimmed().isEmpty())
        return;
    const finance::Viagem v = finance::LeViagem(transacaoViagens(), finance::NumeroViagem(edNrViagem->text()));
    if (!v.existe) {
        avisoViagem(QStringLiteral("Viagem não cadastrada"));
        edNrViagem->setFocus();
        return;
    }
    dtInicial->setText(dataViagem(v.inicio.date()));
}

void TfrmFechamentoFinanceiro::btnConfirmarClick()
{
    // Both dates are parsed before the database is touched, so a mistyped one is reported first.
    const QDate inicio = leDataViagem(dtInicial, QStringLiteral("Período de"));
    const QDate fim = leDataViagem(dtFinal, QStringLiteral("a"));
    const int idViagem = finance::NumeroViagem(edNrViagem->text());
    const finance::Viagem v = finance::LeViagem(transacaoViagens(), idViagem);
    // Just a positive number has to belong to a registered trip. With zero or less the closing
    // goes on without this check, and the calculation receives that number with the two dates.
    if (idViagem > 0 && !v.existe) {
        avisoViagem(QStringLiteral("Viagem não cadastrada"));
        edNrViagem->setFocus();
        return;
    }
    // The report gets the trip number and dates as typed, for printing. It must take what it needs
    // from v and f during construction, as both are locals that end with this method.
    const finance::FechamentoViagem f = finance::CalculaFechamentoViagem(transacaoViagens(), idViagem, inicio, fim);
    (new TfrmRelFechamentoFinanceiro(v, edNrViagem->text().trimmed(), dtInicial->text().trimmed(), dtFinal->text().trimmed(), f,
                                     edNomeRelatorio->text()))
        ->Preview();
}

// --- the closing's layout -------------------------------------------------------------------------

TfrmRelFechamentoFinanceiro::TfrmRelFechamentoFinanceiro(const finance::Viagem& v, const QString& numeroViagem, const QString& inicio,
                                                         const QString& fim, const finance::FechamentoViagem& f, const QString& titulo,
                                                         QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelFechamentoFinanceiro"));
    // The window is created with new and no pointer to it is kept, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Relatório Fechamento Financeiro"));
    qr.title = titulo;
    QRLabel1->text = titulo;
    // A closing without a single line still has balances to show in the summary.
    qr.printIfEmpty = true;
    const int largura = qr.page.printableWidth();

    // Every line of every section, in printing order.
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("SECAO"), QStringLiteral("C1"), QStringLiteral("C2"),
                                                            QStringLiteral("C3"), QStringLiteral("C4"), QStringLiteral("C5"),
                                                            QStringLiteral("C6"), QStringLiteral("C7")});
    // Rows go in by ascending section number because the group breaks on SECAO; mixing sections
    // would repeat headings and totals. A section with no lines adds no row. Each append supplies
    // eight values, the section and C1 to C7, with empty strings where the section has fewer
    // columns.
    for (const auto& l : f.movimentos)
        linhas_->append({1, dataViagem(l.data), valorViagem(l.valor), l.tipo, l.formaPagto, l.documento, l.motivo, l.historico});
    for (const auto& l : f.despesas)
        linhas_->append({2, dataViagem(l.data), valorViagem(l.valor), l.formaPagto, l.documento, l.motivo, l.historico, QString()});
    for (const auto& l : f.porMotivo)
        linhas_->append({3, l.descricao, valorViagem(l.valor), QString(), QString(), QString(), QString(), QString()});
    for (const auto& l : f.porForma)
        linhas_->append({4, l.descricao, valorViagem(l.valor), QString(), QString(), QString(), QString(), QString()});
    for (const auto& l : f.cobrancas)
        linhas_->append({5, dataViagem(l.data), valorViagem(l.valorRecebido), l.formaPagto, l.documento, l.cliente,
                         dataViagem(l.vencimento), valorViagem(l.valorOriginal)});
    // The report is given a plain pointer, so linhas_ stays a member and owns the rows for as long
    // as the window can paint them.
    qr.source = linhas_.get();

    // The trip, under the page header on every page.
    Band& cab = qr.addBand(BandKind::ColumnHeader, 170);
    cab.name = QStringLiteral("BandViagem");
    // Places a label and, directly to its right, its value. With x 1000, label width 220 and value
    // width 680, the label takes 1000 to 1220 and the value 1220 to 1900. The rows are 55 apart,
    // so the third ends at 110 + 45 = 155, inside the band's 170.
    const auto par = [&cab](int x, int y, int wr, int wv, const QString& rotulo, const QString& valor, const char* nome) {
        cab.addText(x, y, wr, 45, rotulo).withSize(9).bold();
        cab.addText(x + wr, y, wv, 45, valor).withSize(9).withName(QLatin1String(nome));
    };
    par(0, 0, 280, 700, QStringLiteral("Nossa Zodurad:"), v.empresa, "qrlEmpresa");
    par(1000, 0, 220, 680, QStringLiteral("Colaborador:"), v.vendedor, "qrlColaborador");
    par(0, 55, 280, 700, QStringLiteral("Região:"), v.regiao, "qrlRegiao");
    par(1000, 55, 220, 200, QStringLiteral("Nº Viagem"), numeroViagem, "qrlViagem");
    par(1450, 55, 150, 300, QStringLiteral("Nº Kit"), v.kit, "qrlKit");
    par(0, 110, 280, 900, QStringLiteral("Período:"), inicio + QStringLiteral(" a ") + fim, "qrlPeriodo");

    // Each section opens with its heading and column heads and closes with its totals.
    Group& g = qr.addGroup(QStringLiteral("SECAO"), 130, 160);
    Band& cabecalho = *g.header;
    // Created empty; the header's beforePrint fills in the title of the section about to start.
    Element* tituloSecao = &cabecalho.addText(0, 20, largura, 50, QString()).withSize(10).bold();
    // Each column has a left- and a right-aligned element: the alignment is
    // read as the page is painted, so a section shows the one it needs.
    std::array<Element*, 14> cabecas{};
    std::array<Element*, 14> campos{};
    // Two elements per column: i / 2 is the column and i % 2 the alignment, odd being right. For i
    // = 5 that is the right-aligned element of the third column, bound to C3. Position 0 and width
    // 10 are placeholders until dispoe sets the real ones.
    for (int i = 0; i < 14; ++i) {
        const Qt::Alignment a = (i % 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        cabecas[std::size_t(i)] = &cabecalho.addText(0, 80, 10, 40, QString()).withSize(8).bold().align(a);
        campos[std::size_t(i)] = &DetailBand1->addField(0, 0, 10, 40, QStringLiteral("C%1").arg(i / 2 + 1)).withSize(8).align(a);
    }
    cabecalho.addLine(0, 125, largura, 0);
    DetailBand1->height = 42;
    // Fits one set of 14 elements to a section. Heads and detail fields go through the same table,
    // which keeps values under their headings.
    const auto dispoe = [](const std::array<Element*, 14>& elementos, int secao, bool titulos) {
        for (int i = 0; i < 14; ++i) {
            const ColunaFechamento& c = kColunasFechamento[secao - 1][i / 2];
            Element* e = elementos[std::size_t(i)];
            // One element of each pair shows at most. In section 3 the second column is
            // right-aligned, so i = 2 is hidden and i = 3 appears at 800 with width 250; from the
            // third column on the heading is null and both elements stay hidden.
            e->visible = c.titulo != nullptr && c.direita == (i % 2 == 1);
            e->x = c.x;
            // Unused slots have width 0 in the table; the minimum of 10 gives even a hidden
            // element a positive width.
            e->width = std::max(c.w, 10);
            // Detail elements take their text from their bound field, so headings are written just
            // for the header.
            if (titulos)
                e->text = c.titulo ? QString::fromUtf8(c.titulo) : QString();
        }
    };
    // The element pointers and dispoe are captured by value, because this runs while pages are
    // produced, after the constructor's locals are gone. The section comes from the current row of
    // linhas_.
    cabecalho.beforePrint = [this, tituloSecao, cabecas, dispoe](Band&) {
        const int secao = linhas_->value(QStringLiteral("SECAO")).toInt();
        tituloSecao->text = QString::fromUtf8(kTitulosFechamento[secao - 1]);
        dispoe(cabecas, secao, true);
        return true;
    };
    // All sections share this one detail band, so it is laid out again for every row.
    DetailBand1->beforePrint = [this, campos, dispoe](Band&) {
        dispoe(campos, linhas_->value(QStringLiteral("SECAO")).toInt(), false);
        return true;
    };
    Band& rodape = *g.footer;
    std::array<Element*, 6> totais{};
    // Three rows of two: i = 3 lands at x 950, y 55. The last row ends at 100 + 45 = 145, within
    // the footer's 160.
    for (int i = 0; i < 6; ++i)
        totais[std::size_t(i)] = &rodape.addText((i % 2) * 950, 10 + (i / 2) * 45, 900, 45, QString()).withSize(8).bold();
    rodape.addLine(0, 5, largura, 0);
    // The totals are turned into text now, since f refers to the caller's object and can't be
    // relied on when the footer prints. The indexes of cobrado are 0 cash, 1 cheque at sight, 2
    // post-dated cheque, 3 credit card and 4 debit card.
    const std::array<QString, 6> totaisCobranca = {
        QStringLiteral("Total Dinheiro: ") + valorViagem(f.cobrado[0]), QStringLiteral("Total Cheque a Vista: ") + valorViagem(f.cobrado[1]),
        QStringLiteral("Total Cheque Pré-datado: ") + valorViagem(f.cobrado[2]),
        QStringLiteral("Total Cartão Crédito: ") + valorViagem(f.cobrado[3]),
        QStringLiteral("Total Cartão Débito: ") + valorViagem(f.cobrado[4]),
        QStringLiteral("Total Recebido: ") + shared::formatMasked(f.totalCobrado, QStringLiteral("###,###,##0.00"))};
    // Sections 3 and 4 are totalled from the very lines they list, so heading, lines and total
    // agree.
    Decimal somaMotivos, somaFormas;
    for (const auto& l : f.porMotivo)
        somaMotivos += l.valor;
    for (const auto& l : f.porForma)
        somaFormas += l.valor;
    // Indexed by section number minus one. The fifth entry is empty because section 5 prints the
    // six collection totals instead.
    const std::array<QString, 5> totalSecao = {
        QStringLiteral("Total de Pagtos: ") + valorViagem(f.totalPago), QStringLiteral("Total de Despesas: ") + valorViagem(f.totalDespesas),
        QStringLiteral("Total de Despesas: ") + valorViagem(somaMotivos), QStringLiteral("Total de Despesas: ") + valorViagem(somaFormas),
        QString()};
    const QString recebtos = QStringLiteral("Total de Recebtos: ") + valorViagem(f.totalRecebido);
    rodape.beforePrint = [this, totais, totaisCobranca, totalSecao, recebtos](Band&) {
        const int secao = linhas_->value(QStringLiteral("SECAO")).toInt();
        // The same six elements serve every section, so they are blanked first. Otherwise the
        // receipts total of section 1, held in the second element, would still be there under
        // section 2.
        for (int i = 0; i < 6; ++i)
            totais[std::size_t(i)]->text = QString();
        if (secao == 5) {
            for (int i = 0; i < 6; ++i)
                totais[std::size_t(i)]->text = totaisCobranca[std::size_t(i)];
        } else {
            totais[0]->text = totalSecao[std::size_t(secao - 1)];
            // Section 1 lists payments and receipts together and so has a second total beside the
            // first.
            if (secao == 1)
                totais[1]->text = recebtos;
        }
        return true;
    };

    // The financial summary.
    Band& resumo = qr.addBand(BandKind::Summary, 1000);
    resumo.name = QStringLiteral("ChildBand3");
    resumo.addText(0, 30, largura, 55, QStringLiteral("RESUMO FINANCEIRO")).withSize(11).bold();
    resumo.addLine(0, 90, largura, 0);
    // The signs are just part of the labels. Nothing is added up here: the final balance below is
    // f.saldoFinal as calculated, so a change to its formula has to be matched in this list by
    // hand.
    const struct {
        QString rotulo;
        Decimal valor;
    } linhasResumo[] = {
        {QStringLiteral("Saldo Anterior"), f.saldoAnterior},
        {QStringLiteral("(+) Total Pago ao Colaborador"), f.totalPago},
        {QStringLiteral("(-) Total Recebido do Colaborador"), f.totalRecebido},
        {QStringLiteral("(+) Vendas Externas em Dinheiro"), f.vendas[0]},
        {QStringLiteral("(+) Vendas Externas com Cheque a Vista"), f.vendas[1]},
        {QStringLiteral("(+) Cobranças em Dinheiro"), f.cobrado[0]},
        {QStringLiteral("(+) Cobranças com Cheque a Vista"), f.cobrado[1]},
        {QStringLiteral("(-) Despesas em Dinheiro"), f.despesasDinheiro},
    };
    int y = 110;
    for (const auto& l : linhasResumo) {
        resumo.addText(0, y, 800, 45, l.rotulo).withSize(9);
        resumo.addText(800, y, 300, 45, valorViagem(l.valor)).withSize(9).align(Qt::AlignRight | Qt::AlignVCenter);
        y += 48;
    }
    resumo.addLine(800, y, 300, 0);
    y += 10;
    resumo.addText(0, y, 800, 50, QStringLiteral("(=) Saldo Final")).withSize(10).bold();
    resumo.addText(800, y, 300, 50, valorViagem(f.saldoFinal)).withSize(10).bold().align(Qt::AlignRight | Qt::AlignVCenter)
        .withName(QStringLiteral("qrlSaldoFinal"));
    // The caption takes the width remaining to the right of the balance.
    resumo.addText(1150, y, largura - 1150, 50, f.legenda).withSize(10).bold().withName(QStringLiteral("qrlLegenda"));
    y += 90;
    // Post-dated cheques and cards, indexes 2 to 4 of vendas and cobrado, are shown for
    // information under the final balance; the lines above it use indexes 0 and 1.
    const struct {
        QString rotulo;
        Decimal valor;
    } informacoes[] = {
        {QStringLiteral("Vendas Externas com Cheque Pré-Datado"), f.vendas[2]},
        {QStringLiteral("Vendas Externas com Cartão de Crédito"), f.vendas[3]},
        {QStringLiteral("Vendas Externas com Cartão de Débito"), f.vendas[4]},
        {QStringLiteral("Cobranças com Cheque Pré-Datado"), f.cobrado[2]},
        {QStringLiteral("Cobranças com Cartão de Crédito"), f.cobrado[3]},
        {QStringLiteral("Cobranças com Cartão de Débito"), f.cobrado[4]},
    };
    for (const auto& l : informacoes) {
        resumo.addText(0, y, 800, 45, l.rotulo).withSize(9);
        resumo.addText(800, y, 300, 45, valorViagem(l.valor)).withSize(9).align(Qt::AlignRight | Qt::AlignVCenter);
        y += 48;
    }
}

TfrmRelFechamentoFinanceiro::~TfrmRelFechamentoFinanceiro() = default;

// --- balance transfer -----------------------------------------------------------------------------

TfrmTransfSaldo::TfrmTransfSaldo(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmTransfSaldo"));
    setWindowTitle(QStringLiteral("Transferência de Saldo de Viagem"));
    auto* l = new QVBoxLayout(areaParametros());
    PageControl1 = new QTabWidget(areaParametros());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1);
    auto* p1 = new QWidget;
    auto* f1 = new QFormLayout(p1);
    edNrViagemOrig = numeroViagem(p1, "edNrViagemOrig", 6);
    edNrViagemTransfDestino = numeroViagem(p1, "edNrViagemTransfDestino", 6);
    auto* r1 = new QLabel(QStringLiteral("Nº da &Viagem com Saldo a Transferir"), p1);
    r1->setBuddy(edNrViagemOrig);
    auto* r2 = new QLabel(QStringLiteral("Nº da Viagem que &Receberá o Saldo"), p1);
    r2->setBuddy(edNrViagemTransfDestino);
    f1->addRow(r1, edNrViagemOrig);
    f1->addRow(r2, edNrViagemTransfDestino);
    PageControl1->addTab(p1, QStringLiteral("&1. Parâmetros Gerais"));
    auto* p2 = new QWidget;
    auto* f2 = new QFormLayout(p2);
    lkMotivoSaida = new QComboBox(p2);
    lkMotivoSaida->setObjectName(QStringLiteral("lkMotivoSaida"));
    lkMotivoEntrada = new QComboBox(p2);
    lkMotivoEntrada->setObjectName(QStringLiteral("lkMotivoEntrada"));
    // The reasons are stored settings, so they stay locked until btAlterarClick opens them.
    for (QComboBox* c : {lkMotivoSaida, lkMotivoEntrada}) {
        c->setMinimumContentsLength(30);
        c->setEnabled(false);
    }
    f2->addRow(new QLabel(QStringLiteral("Motivo da Saída para Transferência de Saldo de Viagem"), p2));
    f2->addRow(lkMotivoSaida);
    f2->addRow(new QLabel(QStringLiteral("Motivo da Entrada para Transferência de Saldo de Viagem"), p2));
    f2->addRow(lkMotivoEntrada);
    auto* botoes = new QHBoxLayout;
    btAlterar = new QPushButton(QStringLiteral("&Alterar"), p2);
    btAlterar->setObjectName(QStringLiteral("btAlterar"));
    btSalvar = new QPushButton(QStringLiteral("&Salvar"), p2);
    btSalvar->setObjectName(QStringLiteral("btSalvar"));
    // The enabled state of btSalvar also tells FormActivate that the reasons are being edited.
    btSalvar->setEnabled(false);
    botoes->addWidget(btAlterar);
    botoes->addWidget(btSalvar);
    botoes->addStretch(1);
    f2->addRow(botoes);
    PageControl1->addTab(p2, QStringLiteral("&2. Configurações"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    btnFechar->setText(QStringLiteral("&Cancelar"));
    // This handler touches widgets alone and is called directly; the other two work on the
    // database and go through runGuarded.
    connect(btAlterar, &QPushButton::clicked, this, [this] { btAlterarClick(); });
    connect(btSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btSalvarClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(edNrViagemOrig, edNrViagemTransfDestino);
    resize(560, 260);
    encheMotivos();
}

// Reloads both lists and selects the stored reasons, discarding any choice not yet saved.
void TfrmTransfSaldo::encheMotivos()
{
    const finance::MotivosTransferenciaSaldo m = finance::LeMotivosTransferenciaSaldo(transacaoViagens());
    const auto enche = [](QComboBox* c, const std::vector<std::pair<int, QString>>& itens, int atual) {
        // Signals are held back while the list is rebuilt, and the previous blocking state is
        // restored afterwards instead of being forced off.
        const bool antes = c->blockSignals(true);
        c->clear();
        // The blank first entry carries id 0, which btSalvarClick rejects as no reason chosen.
        c->addItem(QString(), 0);
        for (const auto& [id, nome] : itens)
            c->addItem(nome, id);
        // findData gives -1 when the stored reason isn't in the list, and max turns that into 0,
        // so the blank entry is selected instead of nothing.
        c->setCurrentIndex(std::max(0, c->findData(atual)));
        c->blockSignals(antes);
    };
    // Type 1 fills the outgoing reasons and type 2 the incoming ones.
    enche(lkMotivoSaida, finance::motivosFinanceirosDoTipo(transacaoViagens(), 1), m.saida);
    enche(lkMotivoEntrada, finance::motivosFinanceirosDoTipo(transacaoViagens(), 2), m.entrada);
}

void TfrmTransfSaldo::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    // While saving is enabled an edit is under way, and refilling the lists on returning to the
    // window would throw it away.
    if (!btSalvar->isEnabled())
        encheMotivos();
    if (PageControl1->currentIndex() == 0)
        edNrViagemOrig->setFocus();
}

// Opens the reasons for editing; btSalvarClick locks them again once they are stored.
void TfrmTransfSaldo::btAlterarClick()
{
    lkMotivoSaida->setEnabled(true);
    lkMotivoEntrada->setEnabled(true);
    shell::forms::habilitaPorDireito(btSalvar, true);
    btAlterar->setEnabled(false);
    lkMotivoSaida->setFocus();
}

void TfrmTransfSaldo::btSalvarClick()
{
    // The ids come from the item data, so a blank entry yields 0 and is caught by the checks that
    // follow, before a transaction is opened.
    const finance::MotivosTransferenciaSaldo m{lkMotivoSaida->currentData().toInt(), lkMotivoEntrada->currentData().toInt()};
    if (m.saida <= 0) {
        lkMotivoSaida->setFocus();
        avisoViagem(QStringLiteral("Informe o Motivo da Saída para Transferência de Saldo"));
        return;
    }
    if (m.entrada <= 0) {
        lkMotivoEntrada->setFocus();
        avisoViagem(QStringLiteral("Informe o Motivo da Entrada para Transferência de Saldo"));
        return;
    }
    // A transaction of its own, ending in rollback unless committed: if the write throws, nothing
    // is stored. The fields are locked after the commit, so a failure also leaves them open with
    // the choices made.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    finance::GravaMotivosTransferenciaSaldo(tr, m);
    tr.commit();
    lkMotivoSaida->setEnabled(false);
    lkMotivoEntrada->setEnabled(false);
    btSalvar->setEnabled(false);
    shell::forms::habilitaPorDireito(btAlterar, true);
}

void TfrmTransfSaldo::btnConfirmarClick()
{
    // Reasons, validation, balance and entries all use this one transaction, and leaving early on
    // a refusal ends it by rollback.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    // Read from the database and not from the combo boxes, so a reason chosen but not saved has no
    // effect on the transfer.
    const finance::MotivosTransferenciaSaldo m = finance::LeMotivosTransferenciaSaldo(tr);
    if (const auto recusa = finance::ValidaTransferenciaSaldo(tr, edNrViagemOrig->text(), edNrViagemTransfDestino->text(), m)) {
        // The order is the meaning of recusa->foco: 0 and 1 are the trip numbers on the first
        // page, 2 and 3 the reasons on the second. A negative value points to no field.
        QWidget* foco[4] = {edNrViagemOrig, edNrViagemTransfDestino, lkMotivoSaida, lkMotivoEntrada};
        if (recusa->foco >= 0) {
            // The page is switched before the focus is set, so that the field is on the visible
            // page. A foco of 2 opens the second page and goes to lkMotivoSaida.
            PageControl1->setCurrentIndex(recusa->foco < 2 ? 0 : 1);
            foco[recusa->foco]->setFocus();
        }
        avisoViagem(recusa->mensagem);
        return;
    }
    const int origem = finance::NumeroViagem(edNrViagemOrig->text());
    const int destino = finance::NumeroViagem(edNrViagemTransfDestino->text());
    const Decimal saldo = finance::SaldoViagemATransferir(finance::LeViagem(tr, origem));
    // Compared after rounding to cents, so a leftover such as 0.004 counts as no balance. A
    // negative balance isn't zero and is transferred with its sign.
    if (saldo.rounded(2) == Decimal()) {
        avisoViagem(QStringLiteral("Não existe Saldo a Transferir desta viagem"));
        return;
    }
    try {
        // With no main window there is no logged user to record, and 0 is passed. The commit sits
        // inside the try as well, so a failure there is reported like one while generating.
        finance::GeraLancamentosTransferencia(tr, origem, destino, saldo, m, principal() ? principal()->codusuario : 0);
        tr.commit();
    } catch (const std::exception&) {
        // Rolled back before the message appears, so the transaction isn't kept open while the
        // user reads it.
        tr.rollback();
        // Neither document stays: the two trips keep their balances.
        platform::ui::messageBox(QStringLiteral("Não foi possível gerar os lançamentos da transferência de saldo; nenhum lançamento foi "
                                                "gravado."),
                                 platform::ui::Icon::Error, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
        return;
    }
    avisoViagem(QStringLiteral("Os lançamentos financeiros para transferência de saldo foram gerados com sucesso"));
    // Reached after a successful commit alone. Clearing both numbers keeps a second click from
    // repeating the transfer, whereas a refusal or failure leaves them in place for another try.
    PageControl1->setCurrentIndex(0);
    edNrViagemOrig->clear();
    edNrViagemTransfDestino->clear();
}

namespace finance::forms {

// Must run before either form is requested by its name. The report isn't registered, because it
// can't be built without a calculated closing and is created directly by btnConfirmarClick.
void installViagens()
{
    shell::registerForm(QStringLiteral("TfrmFechamentoFinanceiro"), [](QWidget* p) -> QWidget* { return new TfrmFechamentoFinanceiro(p); });
    shell::registerForm(QStringLiteral("TfrmTransfSaldo"), [](QWidget* p) -> QWidget* { return new TfrmTransfSaldo(p); });
}

}  // namespace finance::forms
