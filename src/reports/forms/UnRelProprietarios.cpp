/*
 * Writes the owners' participation reports as one PDF per owner, with optional e-mails, and builds
 * the landscape MAPA sheet for preview. One parameter form, specialised by a RelatorioProprietario
 * value, calls GeraRelatoriosProprietarios, which loops over the owners and has
 * MontaLayoutProprietario build and fill a layout for each. The MAPA form collects its data in a
 * Dados value and hands it to a layout of its own. Where a report depends on stock balances, these
 * are brought up to date before the reading transaction starts. Columns, rows and printed fields
 * are tied together just by position and by name.
 */
#include "reports/forms/UnRelProprietarios.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "stock/UnFuncoesEstoque.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtDebug>

namespace relprop = reports::proprietarios;
using platform::Decimal;
using platform::report::BandKind;
using platform::report::MemoryRowSource;
using relprop::RelatorioProprietario;

namespace {

const Qt::Alignment kPropDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kPropMoeda = QStringLiteral("###,##0.00");
// No decimals, unlike the money mask: a fractional quantity prints without its fraction.
const QString kPropQuantidade = QStringLiteral("###,##0");

// Decimal is not one of QVariant's built-in types, so the braced rows below need this explicit
// wrapping.
QVariant propDec(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// An invalid date gives an empty text. QDate formats want MM for the month, as mm means minutes
// there; the report masks further down write the month as mm, so the two kinds of format cannot be
// exchanged.
QString propData(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A per-owner layout: the standard page with "Proprietário:" and, where
// the report has one, "Período de:" under its title.
class LayoutProprietario : public TfrmRelatorioPadrao {
public:
    // Sets up what the owner reports share. The colunas go to the row source first; the rows come
    // later from the montaProp functions, which append straight to fonte.
    LayoutProprietario(RelatorioProprietario r, const relprop::Proprietario& p, const QDate& inicial, const QDate& final,
                       QStringList colunas)
        : fonte(std::move(colunas))
    {
        qr.title = relprop::TituloRelatorio(r);
        QRLabel1->text = qr.title;
        // qr keeps just the address of fonte, so the rows may be appended after this line but the
        // layout must outlive the printing.
        qr.source = &fonte;
        const int w = qr.page.printableWidth();
        PageHeaderBand1->addText(420, 120, 220, 40, QStringLiteral("Proprietário:")).bold();
        PageHeaderBand1->addText(640, 120, w - 640, 40, p.nome).withName(QStringLiteral("qrlProprietario"));
        // Forms without a period pass invalid dates, which would print as a lone " a " in the
        // header.
        if (relprop::TemPeriodo(r)) {
            PageHeaderBand1->addText(420, 170, 220, 40, QStringLiteral("Período de:")).bold();
            PageHeaderBand1->addText(640, 170, w - 640, 40, propData(inicial) + QStringLiteral(" a ") + propData(final))
                .withName(QStringLiteral("qrlPeriodo"));
        }
    }

    // "Touro:" and the product's name, then the column titles, for each
    // product; "Total do Touro:" under it.
    platform::report::Group& grupoTouro(const QString& chave, const std::vector<std::pair<QString, std::pair<int, int>>>& titulos,
                                        int rodape)
    {
        // chave names the column whose value separates the groups, and rodape is the footer
        // height. With 0 the footer gets no line and no label, so callers that add sums must pass
        // a height that has room for them; the reports here use 60.
        platform::report::Group& g = qr.addGroup(chave, 110, rodape);
        g.repeatHeader = true;
        g.header->addText(0, 10, 150, 45, QStringLiteral("Touro:")).bold().withSize(9);
        g.header->addField(150, 10, 1200, 45, QStringLiteral("PRODUTO")).bold().withSize(9);
        // A title is aligned right when its x is above 500 or its text starts with a space, to
        // match the numeric columns. In the sales report "Cliente" at 300 stays left and "Qt
        // Doses" at 530 goes right. Callers set the alignment again where this rule does not suit
        // a column.
        for (const auto& [texto, pos] : titulos)
            g.header->addText(pos.first, 60, pos.second, 40, texto)
                .bold()
                .align(texto.startsWith(QLatin1Char(' ')) || pos.first > 500 ? kPropDireita : Qt::AlignLeft | Qt::AlignVCenter);
        // This line must stay the last element of the header, and the footer's line the first of
        // the footer: montaPropResumoPendentes picks them with back() and front() to shorten them.
        g.header->addLine(0, 105, qr.page.printableWidth(), 0).withPen(2);
        if (rodape > 0) {
            g.footer->addLine(0, 2, qr.page.printableWidth(), 0).withPen(2);
            g.footer->addText(0, 8, 300, 40, QStringLiteral("Total do Touro:")).bold();
        }
        return g;
    }

    MemoryRowSource fonte;
};

// Prints one detail line per sale, sums under each product and a box with the totals of the
// period. The groups are keyed by ID_PRODUTO and not by the name, so two products with the same
// name keep separate totals.
void montaPropVendas(LayoutProprietario& l, platform::db::Transaction& tr, int id, const QDate& i, const QDate& f)
{
    // The values go in by position and must match the Vendas list in colunasPropRelatorio. Here
    // PARTICIPACAO receives the percentage and VL_PARTICIPA the amount.
    for (const relprop::LinhaVendaSemen& v : relprop::LeVendasSemen(tr, id, i, f))
        l.fonte.append({v.idProduto, v.produto, v.emissao, v.nf, v.cliente, propDec(v.quantidade), propDec(v.unitario),
                        propDec(v.total), v.plano, propDec(v.percentual), propDec(v.participacao)});
    // x and width of each column.
    const std::pair<int, int> c[] = {{0, 150},   {150, 150},  {300, 230},  {530, 170}, {700, 200},
                                     {900, 220}, {1130, 330}, {1470, 180}, {1660, 240}};
    // The plan column is moved 20 to the right to keep its left-aligned text clear of the
    // right-aligned total before it: that total ends at 1120 and the plan starts at 1150. The
    // detail field repeats the same shift, so both must change together.
    auto& g = l.grupoTouro(QStringLiteral("ID_PRODUTO"),
                           {{QStringLiteral("Dt Venda"), c[0]},
                            {QStringLiteral("NF"), c[1]},
                            {QStringLiteral("Cliente"), c[2]},
                            {QStringLiteral("Qt Doses"), c[3]},
                            {QStringLiteral("Pc Venda"), c[4]},
                            {QStringLiteral("Vlr Total"), c[5]},
                            {QStringLiteral("Plano de Pagto"), {c[6].first + 20, c[6].second - 20}},
                            {QStringLiteral("Particip."), c[7]},
                            {QStringLiteral("Vlr Particip."), c[8]}},
                           60);
    // The plan's title reads from the left like its column.
    for (const auto& e : g.header->elements())
        if (e->text == QLatin1String("Plano de Pagto"))
            e->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    auto* d = l.DetailBand1;
    d->height = 42;
    d->addField(c[0].first, 0, c[0].second, 40, QStringLiteral("EMISSAO")).withMask(QStringLiteral("dd/mm/yy"));
    d->addField(c[1].first, 0, c[1].second, 40, QStringLiteral("NF"));
    d->addField(c[2].first, 0, c[2].second, 40, QStringLiteral("CLIENTE"));
    d->addField(c[3].first, 0, c[3].second, 40, QStringLiteral("QT_VENDA")).withMask(kPropQuantidade).align(kPropDireita);
    d->addField(c[4].first, 0, c[4].second, 40, QStringLiteral("VL_UNITARIO")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[5].first, 0, c[5].second, 40, QStringLiteral("VL_TOTAL")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[6].first + 20, 0, c[6].second - 20, 40, QStringLiteral("PLANO"));
    d->addField(c[7].first, 0, c[7].second, 40, QStringLiteral("PARTICIPACAO")).withMask(QStringLiteral("##0.00%")).align(kPropDireita);
    d->addField(c[8].first, 0, c[8].second, 40, QStringLiteral("VL_PARTICIPA")).withMask(kPropMoeda).align(kPropDireita);
    // Sums in a product footer pass a trailing 0, and sums in the Summary band leave it out. Keep
    // to this when a total is added. The unit price and the percentage get no sum, as adding them
    // up would mean nothing.
    g.footer->addSum(c[3].first, 8, c[3].second, 40, QStringLiteral("QT_VENDA"), 0).withMask(kPropQuantidade).align(kPropDireita).bold();
    g.footer->addSum(c[5].first, 8, c[5].second, 40, QStringLiteral("VL_TOTAL"), 0).withMask(kPropMoeda).align(kPropDireita).bold();
    g.footer->addSum(c[8].first, 8, c[8].second, 40, QStringLiteral("VL_PARTICIPA"), 0).withMask(kPropMoeda).align(kPropDireita).bold();

    // The box runs from 20 to 220 inside a band of 230, so there is room for exactly the three
    // totals below.
    auto& s = l.qr.addBand(BandKind::Summary, 230);
    s.addFrame(0, 20, 1000, 200);
    s.addText(20, 30, 900, 45, QStringLiteral("Total Geral do Período")).bold().withSize(10);
    const std::pair<QString, QString> totais[] = {{QStringLiteral("Qtde Total de Doses Vendidas"), QStringLiteral("QT_VENDA")},
                                                  {QStringLiteral("Valor Total das Vendas"), QStringLiteral("VL_TOTAL")},
                                                  {QStringLiteral("Valor Total da Participação"), QStringLiteral("VL_PARTICIPA")}};
    // The totals land at 85, 130 and 175, and the last one ends at 215. A fourth would need a
    // taller frame and a taller band.
    int y = 85;
    for (const auto& [rotulo, campo] : totais) {
        s.addText(20, y, 600, 40, rotulo + QStringLiteral(":"));
        s.addSum(620, y, 350, 40, campo).withMask(campo == QLatin1String("QT_VENDA") ? kPropQuantidade : kPropMoeda).align(kPropDireita).bold();
        y += 45;
    }
}

// Same structure as the sales report, but with one detail line per instalment received and its due
// and payment dates.
void montaPropRecebimento(LayoutProprietario& l, platform::db::Transaction& tr, int id, const QDate& i, const QDate& f)
{
    // In this report PERCENTUAL holds the rate and PARTICIPACAO the amount, while in the sales
    // report PARTICIPACAO holds the rate. Copying a field or a sum from one function to the other
    // therefore changes its meaning.
    for (const relprop::LinhaRecebimento& r : relprop::LeRecebimentos(tr, id, i, f))
        l.fonte.append({r.idProduto, r.produto, r.emissao, r.documento, r.cliente, propDec(r.parcela), propDec(r.percentual),
                        propDec(r.participacao), r.vencimento, r.baixa});
    // These pairs of x and width serve the titles, the detail fields and the sums alike, so a
    // column is moved by changing it here alone.
    const std::pair<int, int> c[] = {{0, 180}, {180, 250}, {430, 250}, {680, 260}, {940, 240}, {1180, 260}, {1460, 220}, {1680, 220}};
    auto& g = l.grupoTouro(QStringLiteral("ID_PRODUTO"),
                           {{QStringLiteral("Dt Venda"), c[0]},
                            {QStringLiteral("Duplicata"), c[1]},
                            {QStringLiteral("Cliente"), c[2]},
                            {QStringLiteral("Vlr Parcela"), c[3]},
                            {QStringLiteral("Participação"), c[4]},
                            {QStringLiteral("Vlr Particip."), c[5]},
                            {QStringLiteral("Dt Vencto"), c[6]},
                            {QStringLiteral("Dt Recebto"), c[7]}},
                           60);
    auto* d = l.DetailBand1;
    d->height = 42;
    d->addField(c[0].first, 0, c[0].second, 40, QStringLiteral("EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d->addField(c[1].first, 0, c[1].second, 40, QStringLiteral("DOCUMENTO"));
    d->addField(c[2].first, 0, c[2].second, 40, QStringLiteral("CLIENTE"));
    d->addField(c[3].first, 0, c[3].second, 40, QStringLiteral("PARCELA")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[4].first, 0, c[4].second, 40, QStringLiteral("PERCENTUAL")).withMask(QStringLiteral("###,##0.00%")).align(kPropDireita);
    d->addField(c[5].first, 0, c[5].second, 40, QStringLiteral("PARTICIPACAO")).withMask(kPropMoeda).align(kPropDireita);
    // The titles of the two last dates lie beyond x 500 and so are aligned right by grupoTouro;
    // the fields follow them.
    d->addField(c[6].first, 0, c[6].second, 40, QStringLiteral("VENCIMENTO")).withMask(QStringLiteral("dd/mm/yyyy")).align(kPropDireita);
    d->addField(c[7].first, 0, c[7].second, 40, QStringLiteral("BAIXA")).withMask(QStringLiteral("dd/mm/yyyy")).align(kPropDireita);
    g.footer->addSum(c[3].first, 8, c[3].second, 40, QStringLiteral("PARCELA"), 0).withMask(kPropMoeda).align(kPropDireita).bold();
    g.footer->addSum(c[5].first, 8, c[5].second, 40, QStringLiteral("PARTICIPACAO"), 0).withMask(kPropMoeda).align(kPropDireita).bold();

    // Two totals instead of three, so the frame ends at 180 and the last row at 170.
    auto& s = l.qr.addBand(BandKind::Summary, 190);
    s.addFrame(0, 20, 1000, 160);
    s.addText(20, 30, 900, 45, QStringLiteral("Total Geral do Período")).bold().withSize(10);
    s.addText(20, 85, 600, 40, QStringLiteral("Valor Total Recebido:"));
    s.addSum(620, 85, 350, 40, QStringLiteral("PARCELA")).withMask(kPropMoeda).align(kPropDireita).bold();
    s.addText(20, 130, 600, 40, QStringLiteral("Valor Total da Participação:"));
    s.addSum(620, 130, 350, 40, QStringLiteral("PARTICIPACAO")).withMask(kPropMoeda).align(kPropDireita).bold();
}

// Takes no dates: the pending amounts are read for the owner alone. The report has product footers
// but no Summary band, so it prints no total over all the products.
void montaPropPendentes(LayoutProprietario& l, platform::db::Transaction& tr, int id)
{
    // The number of pendencies goes in without propDec and is printed without a mask, unlike the
    // Decimal amounts beside it.
    for (const relprop::LinhaPendente& p : relprop::LeRecebimentosPendentes(tr, id))
        l.fonte.append({p.idProduto, p.produto, p.emissao, p.nf, p.cliente, propDec(p.venda), propDec(p.pendente),
                        p.primeiraPendencia, propDec(p.participacaoPendente), p.pendencias});
    const std::pair<int, int> c[] = {{0, 180}, {180, 180}, {360, 280}, {640, 250}, {890, 250}, {1140, 250}, {1390, 270}, {1660, 240}};
    auto& g = l.grupoTouro(QStringLiteral("ID_PRODUTO"),
                           {{QStringLiteral("Dt Venda"), c[0]},
                            {QStringLiteral("NF"), c[1]},
                            {QStringLiteral("Cliente"), c[2]},
                            {QStringLiteral("Vlr Venda"), c[3]},
                            {QStringLiteral("Vlr Pendente"), c[4]},
                            {QStringLiteral("1ª Pendência"), c[5]},
                            {QStringLiteral("Particip. Pend."), c[6]},
                            {QStringLiteral("Qt Pendencias"), c[7]}},
                           60);
    auto* d = l.DetailBand1;
    d->height = 42;
    d->addField(c[0].first, 0, c[0].second, 40, QStringLiteral("EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d->addField(c[1].first, 0, c[1].second, 40, QStringLiteral("NF"));
    d->addField(c[2].first, 0, c[2].second, 40, QStringLiteral("CLIENTE"));
    d->addField(c[3].first, 0, c[3].second, 40, QStringLiteral("VL_VENDA")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[4].first, 0, c[4].second, 40, QStringLiteral("VALOR_PENDENTE")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[5].first, 0, c[5].second, 40, QStringLiteral("PENDENCIA")).withMask(QStringLiteral("dd/mm/yyyy")).align(kPropDireita);
    d->addField(c[6].first, 0, c[6].second, 40, QStringLiteral("PARTICIP_PENDENTE")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[7].first, 0, c[7].second, 40, QStringLiteral("QTDE_PENDENCIA")).align(kPropDireita);
    // The pending value and the pending share are summed. The full sale value is printed on the
    // lines but gets no total.
    g.footer->addSum(c[4].first, 8, c[4].second, 40, QStringLiteral("VALOR_PENDENTE"), 0).withMask(kPropMoeda).align(kPropDireita).bold();
    g.footer->addSum(c[6].first, 8, c[6].second, 40, QStringLiteral("PARTICIP_PENDENTE"), 0).withMask(kPropMoeda).align(kPropDireita).bold();
}

// Prints one line per product and month, with its own title band, product footers and a general
// total. It is a narrow table of three columns that ends at 1000 and not at the page width.
void montaPropResumoPendentes(LayoutProprietario& l, platform::db::Transaction& tr, int id)
{
    // The product's name fills both CHAVE and PRODUTO, so here the groups go by name and not by an
    // id as in the other grouped reports.
    for (const relprop::LinhaResumoPendente& p : relprop::LeResumoPendentes(tr, id))
        l.fonte.append({p.produto, p.produto, p.mesAno, propDec(p.pendente), propDec(p.participacaoPendente)});
    auto& titulo = l.qr.addBand(BandKind::Title, 70);
    titulo.addText(0, 10, l.qr.page.printableWidth(), 50, QStringLiteral("Resumo das Pendências por Mês de Vencimento"))
        .bold()
        .withSize(11)
        .align(Qt::AlignCenter);
    const std::pair<int, int> c[] = {{0, 300}, {300, 350}, {650, 350}};
    auto& g = l.grupoTouro(QStringLiteral("CHAVE"),
                           {{QStringLiteral("Mês"), c[0]}, {QStringLiteral("Vlr Pendente"), c[1]}, {QStringLiteral("Particip. Pend."), c[2]}},
                           60);
    // "Vlr Pendente" starts at 300, below the limit of 500 in grupoTouro, and would stay left
    // above right-aligned figures. The product name is a field and not a text element, so the kind
    // test leaves it as it is.
    for (const auto& e : g.header->elements())
        if (e->kind == platform::report::ElementKind::Text && e->text != QStringLiteral("Touro:") && e->text != QStringLiteral("Mês"))
            e->alignment = kPropDireita;
    // The last column ends at 650 + 350 = 1000, hence the shorter line. This has to run before
    // another element is added to the header, or back() would return that one.
    g.header->elements().back()->width = 1000;  // the line under the titles
    auto* d = l.DetailBand1;
    d->height = 42;
    d->addField(c[0].first, 0, c[0].second, 40, QStringLiteral("MES_ANO"));
    d->addField(c[1].first, 0, c[1].second, 40, QStringLiteral("VALOR_PENDENTE")).withMask(kPropMoeda).align(kPropDireita);
    d->addField(c[2].first, 0, c[2].second, 40, QStringLiteral("PARTICIP_PENDENTE")).withMask(kPropMoeda).align(kPropDireita);
    // The footer line was added first, so front() finds it; the sums appended below do not change
    // that.
    g.footer->elements().front()->width = 1000;
    g.footer->addSum(c[1].first, 8, c[1].second, 40, QStringLiteral("VALOR_PENDENTE"), 0).withMask(kPropMoeda).align(kPropDireita).bold();
    g.footer->addSum(c[2].first, 8, c[2].second, 40, QStringLiteral("PARTICIP_PENDENTE"), 0).withMask(kPropMoeda).align(kPropDireita).bold();
    auto& s = l.qr.addBand(BandKind::Summary, 70);
    s.addLine(0, 5, 1000, 0);
    s.addText(0, 15, 300, 45, QStringLiteral("Total Geral:")).bold().withSize(9);
    s.addSum(c[1].first, 15, c[1].second, 45, QStringLiteral("VALOR_PENDENTE")).withMask(kPropMoeda).align(kPropDireita).bold();
    s.addSum(c[2].first, 15, c[2].second, 45, QStringLiteral("PARTICIP_PENDENTE")).withMask(kPropMoeda).align(kPropDireita).bold();
}

// Uses no group and no sums. Each product is one row whose six figures are printed below each
// other, with a label on the left and "Doses" on the right.
void montaPropEstoque(LayoutProprietario& l, platform::db::Transaction& tr, const relprop::Proprietario& p, const QDate& i, const QDate& f)
{
    // The final balance is taken from the row as read. It is not worked out here, so the printed
    // lines agree only as far as LeEstoqueSemen makes them agree.
    for (const relprop::LinhaEstoqueSemen& e : relprop::LeEstoqueSemen(tr, p.id, i, f))
        l.fonte.append({e.idProduto, e.produto, propDec(e.inicial), propDec(e.producao), propDec(e.outrasEntradas), propDec(e.vendas),
                        propDec(e.outrasSaidas), propDec(e.final)});
    // One block per product; the detail band prints it whole.
    auto* d = l.DetailBand1;
    // The height follows from the rows below: six rows of 42 from y 135 put the last at 345, and
    // its text ends at 389. One more row needs a taller band.
    d->height = 400;
    d->addText(0, 20, 150, 50, QStringLiteral("Touro:")).bold().withSize(10);
    d->addField(150, 20, 1500, 50, QStringLiteral("PRODUTO")).bold().withSize(10);
    d->addText(100, 80, 900, 45, QStringLiteral("Resumo da Movimentação do Estoque")).bold();
    d->addLine(100, 125, 1000, 0).withPen(2);
    const std::pair<QString, QString> linhas[] = {
        {QStringLiteral("Estoque Inicial"), QStringLiteral("ESTOQUE_INICIAL")},
        {QStringLiteral("Produção no Período"), QStringLiteral("PRODUCAO")},
        {QStringLiteral("Outras Entradas no Período"), QStringLiteral("OUTRAS_ENTRADAS")},
        {QStringLiteral("Vendas no Período"), QStringLiteral("VENDAS")},
        {QStringLiteral("Outras Saídas no Período"), QStringLiteral("OUTRAS_SAIDAS")},
        {QStringLiteral("Estoque Final"), QStringLiteral("ESTOQUE_FINAL")},
    };
    int y = 135;
    for (const auto& [rotulo, campo] : linhas) {
        // The closing balance is recognised by its column name, and gets a line above it and bold
        // text. Renaming the column without changing this test would drop both.
        const bool ultimo = campo == QLatin1String("ESTOQUE_FINAL");
        if (ultimo)
            d->addLine(100, y, 1000, 0).withPen(2);
        d->addText(100, y + 4, 600, 40, rotulo).bold(ultimo);
        d->addField(700, y + 4, 250, 40, campo).withMask(kPropQuantidade).align(kPropDireita).bold(ultimo);
        d->addText(970, y + 4, 130, 40, QStringLiteral("Doses")).bold(ultimo);
        y += 42;
    }
}

// Gives the column names of each report in the order in which its montaProp function appends the
// values. Nothing here checks the match: a field inserted in one place and not in the other shifts
// all values after it. The names are also the ones used by addField, addSum and the group key, so
// a new column usually touches three places.
QStringList colunasPropRelatorio(RelatorioProprietario r)
{
    switch (r) {
    case RelatorioProprietario::Vendas:
        return {QStringLiteral("ID_PRODUTO"), QStringLiteral("PRODUTO"),  QStringLiteral("EMISSAO"),      QStringLiteral("NF"),
                QStringLiteral("CLIENTE"),    QStringLiteral("QT_VENDA"), QStringLiteral("VL_UNITARIO"),  QStringLiteral("VL_TOTAL"),
                QStringLiteral("PLANO"),      QStringLiteral("PARTICIPACAO"), QStringLiteral("VL_PARTICIPA")};
    case RelatorioProprietario::Recebimento:
        return {QStringLiteral("ID_PRODUTO"), QStringLiteral("PRODUTO"),    QStringLiteral("EMISSAO"),
                QStringLiteral("DOCUMENTO"),  QStringLiteral("CLIENTE"),    QStringLiteral("PARCELA"),
                QStringLiteral("PERCENTUAL"), QStringLiteral("PARTICIPACAO"), QStringLiteral("VENCIMENTO"),
                QStringLiteral("BAIXA")};
    case RelatorioProprietario::Pendentes:
        return {QStringLiteral("ID_PRODUTO"),     QStringLiteral("PRODUTO"),   QStringLiteral("EMISSAO"),
                QStringLiteral("NF"),             QStringLiteral("CLIENTE"),   QStringLiteral("VL_VENDA"),
                QStringLiteral("VALOR_PENDENTE"), QStringLiteral("PENDENCIA"), QStringLiteral("PARTICIP_PENDENTE"),
                QStringLiteral("QTDE_PENDENCIA")};
    case RelatorioProprietario::ResumoPendentes:
        return {QStringLiteral("CHAVE"), QStringLiteral("PRODUTO"), QStringLiteral("MES_ANO"), QStringLiteral("VALOR_PENDENTE"),
                QStringLiteral("PARTICIP_PENDENTE")};
    case RelatorioProprietario::Estoque:
        return {QStringLiteral("ID_PRODUTO"),   QStringLiteral("PRODUTO"),       QStringLiteral("ESTOQUE_INICIAL"),
                QStringLiteral("PRODUCAO"),     QStringLiteral("OUTRAS_ENTRADAS"), QStringLiteral("VENDAS"),
                QStringLiteral("OUTRAS_SAIDAS"), QStringLiteral("ESTOQUE_FINAL")};
    }
    // Reached just for a value outside the enumerators above. Without a default label, compilers
    // can warn when a new enumerator has no case.
    return {};
}

}  // namespace

namespace reports::forms {

// Creates the layout and fills it at once: the rows are read through tr during this call and
// stored in the layout, so tr has to be started before. The caller owns the result and gets it as
// the base type.
std::unique_ptr<TfrmRelatorioPadrao> MontaLayoutProprietario(platform::db::Transaction& tr, RelatorioProprietario relatorio,
                                                             const relprop::Proprietario& p, const QDate& inicial, const QDate& final)
{
    auto l = std::make_unique<LayoutProprietario>(relatorio, p, inicial, final, colunasPropRelatorio(relatorio));
    // The two pending reports ignore the dates. A new report needs a case here, a column list in
    // colunasPropRelatorio and its title in TituloRelatorio.
    switch (relatorio) {
    case RelatorioProprietario::Vendas:
        montaPropVendas(*l, tr, p.id, inicial, final);
        break;
    case RelatorioProprietario::Recebimento:
        montaPropRecebimento(*l, tr, p.id, inicial, final);
        break;
    case RelatorioProprietario::Pendentes:
        montaPropPendentes(*l, tr, p.id);
        break;
    case RelatorioProprietario::ResumoPendentes:
        montaPropResumoPendentes(*l, tr, p.id);
        break;
    case RelatorioProprietario::Estoque:
        montaPropEstoque(*l, tr, p, inicial, final);
        break;
    }
    return l;
}

void GravaPdfProprietario(platform::db::Transaction& tr, RelatorioProprietario relatorio, const relprop::Proprietario& p,
                          const QDate& inicial, const QDate& final, const QString& caminho)
{
    // The layout is a temporary that is destroyed at the end of this statement, so a run over many
    // owners holds one layout at a time.
    MontaLayoutProprietario(tr, relatorio, p, inicial, final)->SalvaPdf(caminho);
}

ResultadoRelProprietarios GeraRelatoriosProprietarios(RelatorioProprietario relatorio, int idProprietario, const QDate& inicial,
                                                      const QDate& final, bool enviarEmail, const QString& pastaPrograma)
{
    // The stock report reads stored balances, so they are recalculated up to the final date when
    // something is outstanding. This comes before tr starts, so that the reads below follow the
    // recalculation.
    if (relatorio == RelatorioProprietario::Estoque && stock::ExisteEstoqueAtualizar(final, shared::mainConnection().IBDezeridi))
        stock::RecalculaEstoqueCustoMedio(0, final, shared::mainConnection().IBDezeridi);
    // One transaction serves the owner list and all the layouts. It is used for reading, so it
    // ends with a rollback.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    tr.start();
    const std::vector<relprop::Proprietario> proprietarios = relprop::LeProprietarios(tr, relatorio, idProprietario, inicial, final);
    // An empty list is refused before folders are created. The stock report has its own text
    // because there it means that the owner takes part in no product, not that the period has no
    // movement.
    if (proprietarios.empty())
        platform::ui::refuse(relatorio == RelatorioProprietario::Estoque
                                 ? QStringLiteral("Não existe nenhum Produto com Participação deste Proprietário.")
                                 : QStringLiteral("Nenhum registro encontrado"));
    ResultadoRelProprietarios r;
    const QString pdf = QDir(pastaPrograma).filePath(QStringLiteral("PDF"));
    // The path ends in a slash on purpose: file names are appended to it directly, and two of the
    // closing messages cut the slash off again with chopped(1).
    r.pasta = QDir(pdf).filePath(QStringLiteral("Participação de Fornecedores")) + QLatin1Char('/');
    // mkpath also succeeds when the folder exists. Going from the outer folder to the inner one
    // makes the error name the first folder that could not be created.
    for (const QString& pasta : {pdf, r.pasta})
        if (!QDir().mkpath(pasta))
            throw std::runtime_error(
                (QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    // The company is looked up once, and only when e-mails are wanted.
    const int empresa = enviarEmail ? RetornaEmpresaPadrao() : 0;
    for (const relprop::Proprietario& p : proprietarios) {
        const QString caminho = r.pasta + relprop::NomePdfProprietario(relatorio, p);
        GravaPdfProprietario(tr, relatorio, p, inicial, final, caminho);
        r.pdfs << caminho;
        // The e-mail is recorded after its PDF has been written, because it carries the path of
        // that file. It is counted only when the call reports success.
        if (enviarEmail
            && GravaEmailRelatorioProprietario(empresa, p.id, relprop::TituloRelatorio(relatorio),
                                               relprop::AssuntoEmail(relatorio, inicial, final),
                                               relprop::CorpoEmail(relatorio, inicial, final), QDir::toNativeSeparators(caminho)))
            ++r.emails;
        // Lets the windows repaint during a long run. User input is held back, so a second click
        // on the button cannot start another run inside this loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    tr.rollback();
    return r;
}

}  // namespace reports::forms

// Builds the form for the given report. When TemPeriodo is false, no date fields are created and
// dtInicial remains unset; the other methods use that pointer to tell whether the form has a
// period.
TfrmParRelProprietario::TfrmParRelProprietario(RelatorioProprietario relatorio, const QString& nome, const QString& titulo,
                                               QWidget* parent)
    : TfrmParametroRelatorio(parent), relatorio_(relatorio)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    lkProprietario = new QComboBox(area);
    lkProprietario->setObjectName(QStringLiteral("lkProprietario"));
    lkProprietario->setMinimumWidth(340);
    auto* rotuloProprietario = new QLabel(QStringLiteral("P&roprietário"), area);
    rotuloProprietario->setBuddy(lkProprietario);
    form->addRow(rotuloProprietario, lkProprietario);
    // Both dates are created together, so testing dtInicial is enough to know that dtFinal exists
    // too.
    if (relprop::TemPeriodo(relatorio)) {
        auto* periodo = new QHBoxLayout;
        dtInicial = new QDateEdit(area);
        dtInicial->setObjectName(QStringLiteral("dtInicial"));
        dtFinal = new QDateEdit(area);
        dtFinal->setObjectName(QStringLiteral("dtFinal"));
        for (QDateEdit* e : {dtInicial, dtFinal}) {
            e->setCalendarPopup(true);
            e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        }
        periodo->addWidget(dtInicial);
        periodo->addWidget(new QLabel(QStringLiteral("a"), area));
        periodo->addWidget(dtFinal);
        periodo->addStretch(1);
        auto* rotuloPeriodo = new QLabel(relatorio == RelatorioProprietario::Estoque ? QStringLiteral("&Movimentos de")
                                                                                      : QStringLiteral("Perío&do de"),
                                         area);
        rotuloPeriodo->setBuddy(dtInicial);
        form->addRow(rotuloPeriodo, periodo);
    }
    ckbEnviarEmail = new QCheckBox(QStringLiteral("&Enviar e-mail para os proprietários"), area);
    ckbEnviarEmail->setObjectName(QStringLiteral("ckbEnviarEmail"));
    form->addRow(QString(), ckbEnviarEmail);
    layout->addLayout(form);
    layout->addStretch(1);
    btnConfirmar->setText(relatorio == RelatorioProprietario::Estoque ? QStringLiteral("&Gerar Relatórios")
                                                                      : QStringLiteral("&Gerar Relatório"));
    btnConfirmar->setMinimumWidth(130);
    // The click runs through runGuarded, which is where an exception that leaves btnConfirmarClick
    // ends up.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    // Without dates the chain goes straight from the owner to the check box; passing null widgets
    // to setTabOrder would be of no use.
    if (dtInicial) {
        setTabOrder(lkProprietario, dtInicial);
        setTabOrder(dtInicial, dtFinal);
        setTabOrder(dtFinal, ckbEnviarEmail);
    } else {
        setTabOrder(lkProprietario, ckbEnviarEmail);
    }
    resize(560, dtInicial ? 200 : 170);
}

// Puts the default period back each time the form is shown, replacing the dates chosen earlier.
// The owner list is filled in FormActivate instead.
void TfrmParRelProprietario::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    if (dtInicial) {
        const auto [inicio, fim] = relprop::PeriodoPadraoProprietarios(shared::hoje());
        dtInicial->setDate(inicio);
        dtFinal->setDate(fim);
    }
}

void TfrmParRelProprietario::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkProprietario, QStringLiteral("IBQ_Fornecedor"), data::forms::PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
}

// Checks the dates, runs the generation and reports the outcome. Two things vary by report:
// whether a failure is caught here, and which closing message is shown.
void TfrmParRelProprietario::btnConfirmarClick()
{
    // On forms without a period both dates stay invalid, and the layouts of those reports do not
    // print them.
    QDate inicial, final;
    if (dtInicial) {
        inicial = dtInicial->date();
        final = dtFinal->date();
        // The stock report does not check its dates.
        if (relatorio_ != RelatorioProprietario::Estoque) {
            // The focus moves before refuse is called, because no statement after refuse is meant
            // to run. The same holds for the final date.
            if (!inicial.isValid()) {
                dtInicial->setFocus();
                platform::ui::refuse(relatorio_ == RelatorioProprietario::Recebimento ? QStringLiteral("Informe a data Inicial.")
                                                                                      : QStringLiteral("Informe a data inicial."));
            }
            if (!final.isValid()) {
                dtFinal->setFocus();
                platform::ui::refuse(QStringLiteral("Informe a data Final."));
            }
        }
    }
    const bool email = ckbEnviarEmail->isChecked();
    reports::forms::ResultadoRelProprietarios r;
    if (relatorio_ == RelatorioProprietario::Pendentes) {
        // Failures reach the general error handler with their text.
        r = reports::forms::GeraRelatoriosProprietarios(relatorio_, lkProprietario->currentData().toInt(), inicial, final, email,
                                                        platform::programFolder());
        platform::ui::showInfo(QStringLiteral("Relatórios foram gerados no formato PDF e gravados na pasta: ")
                               + QDir::toNativeSeparators(r.pasta.chopped(1)));
        return;
    }
    // For the other reports the details go to the log, with the window title to tell which report
    // failed, and the user sees one general message. The return keeps the success messages below
    // from showing after a failure.
    try {
        r = reports::forms::GeraRelatoriosProprietarios(relatorio_, lkProprietario->currentData().toInt(), inicial, final, email,
                                                        platform::programFolder());
    } catch (const std::exception& e) {
        qWarning().noquote() << windowTitle() << QString::fromUtf8(e.what());
        platform::ui::showWarning(QStringLiteral("Ocorreram problemas na geração do relatório."));
        return;
    }
    // This report closes with the same short message as the pending one, but its failures are
    // caught above, so it cannot simply join that branch.
    if (relatorio_ == RelatorioProprietario::ResumoPendentes) {
        platform::ui::showInfo(QStringLiteral("Relatórios foram gerados no formato PDF e gravados na pasta: ")
                               + QDir::toNativeSeparators(r.pasta.chopped(1)));
        return;
    }
    // This message keeps the final slash of the folder, while the two shorter ones remove it.
    QString texto = QStringLiteral("Processamento concluído com sucesso.\nOs arquivos PDF foram gerados na pasta: ")
                    + QDir::toNativeSeparators(r.pasta);
    if (email)
        texto += QStringLiteral("\nOs e-mail já estão na Caixa de Saída e serão enviados automaticamente pelo quorvel Monitor de E-mail");
    platform::ui::showInfo(texto);
}

// This form and the four after it add no behaviour of their own. They fix the report value, the
// object name and the title, and the base class decides the rest from the report value.
TfrmParRelVendasSemen::TfrmParRelVendasSemen(QWidget* parent)
    : TfrmParRelProprietario(RelatorioProprietario::Vendas, QStringLiteral("frmParRelVendasSemen"),
                             QStringLiteral("Relatório de Vendas por Fornecedor"), parent)
{
}

// Beyond choosing the report, this value changes just the wording of the message for a missing
// initial date.
TfrmParRelRecebimentoVendas::TfrmParRelRecebimentoVendas(QWidget* parent)
    : TfrmParRelProprietario(RelatorioProprietario::Recebimento, QStringLiteral("frmParRelRecebimentoVendas"),
                             QStringLiteral("Relatório de Recebimento das Vendas"), parent)
{
}

// With this value btnConfirmarClick takes its first branch, in which exceptions are not caught.
TfrmParRelRecebimentosPendentes::TfrmParRelRecebimentosPendentes(QWidget* parent)
    : TfrmParRelProprietario(RelatorioProprietario::Pendentes, QStringLiteral("frmParRelRecebimentosPendentes"),
                             QStringLiteral("Relatório de Recebimentos Pendentes"), parent)
{
}

// With this value failures are caught, and success ends in the short message that names the
// folder.
TfrmParRelResumoRecebimentoPendente::TfrmParRelResumoRecebimentoPendente(QWidget* parent)
    : TfrmParRelProprietario(RelatorioProprietario::ResumoPendentes, QStringLiteral("frmParRelResumoRecebimentoPendente"),
                             QStringLiteral("Relatório de Resumo dos Recebimentos Pendentes"), parent)
{
}

// This value changes the most in the base class: the period label and button text, no date check,
// and a stock recalculation before the reading.
TfrmParRelEstoqueSemen::TfrmParRelEstoqueSemen(QWidget* parent)
    : TfrmParRelProprietario(RelatorioProprietario::Estoque, QStringLiteral("frmParRelEstoqueSemen"),
                             QStringLiteral("Relatório de Estoque por Fornecedor"), parent)
{
}

// ---- MAPA ----

TfrmRelatorioComercializacaoMAPA::TfrmRelatorioComercializacaoMAPA(Dados dados, QWidget* parent)
    : TfrmRelatorioPadrao(parent), dados_(std::move(dados))
{
    setObjectName(QStringLiteral("frmRelatorioComercializacaoMAPA"));
    // The orientation is set before the width is read, since the positions that follow are derived
    // from w.
    qr.page.landscape = true;
    const int w = qr.page.printableWidth();
    // The standard bands were laid for the portrait sheet.
    QRLabel1->width = w - 420;
    QRShape2->width = w;
    lblPagina->x = w - 350;
    QRSysData4->x = w - 190;
    QRLabel14->width = w / 2;
    QRLabel15->x = w / 2;
    QRLabel15->width = w / 2;
    // An empty title falls back to a standard text for the report's own title, while the heading
    // printed on the page stays as the user left it.
    qr.title = dados_.titulo.isEmpty() ? QStringLiteral("Relatório de Comercialização do MAPA") : dados_.titulo;
    QRLabel1->text = dados_.titulo;
    QRLabel1->name = QStringLiteral("qrlNomeRelatorio");

    PageHeaderBand1->height = 230;
    // Writes one caption and its value on the same height. The four calls form two columns and two
    // rows: captions at 420 and 1300, values at 720 and 1750, with the right-hand values running
    // to the page edge.
    const auto rotulo = [&](int x, int y, int largura, const QString& texto, int xValor, int larguraValor, const QString& valor) {
        PageHeaderBand1->addText(x, y, largura, 40, texto).bold();
        PageHeaderBand1->addText(xValor, y, larguraValor, 40, valor);
    };
    rotulo(420, 115, 300, QStringLiteral("Registro no MAPA:"), 720, 500, dados_.cabecalho.registroMapa);
    rotulo(1300, 115, 450, QStringLiteral("Estabelecimento Importador:"), 1750, w - 1750, dados_.cabecalho.estabelecimento);
    rotulo(420, 165, 300, QStringLiteral("Espécie Animal:"), 720, 500, dados_.especie);
    rotulo(1300, 165, 450, QStringLiteral("Período de:"), 1750, w - 1750,
           propData(dados_.inicial) + QStringLiteral(" a ") + propData(dados_.final));

    // x and width of the eleven columns.
    const std::pair<int, int> c[] = {{0, 360},    {360, 200},  {560, 180},  {740, 400},  {1140, 280}, {1420, 225},
                                     {1645, 225}, {1870, 225}, {2095, 225}, {2320, 225}, {2545, 225}};
    auto& colunas = qr.addBand(BandKind::ColumnHeader, 110);
    // Draws a grey heading over the columns de to ate, both included. For 3 to 4 it starts at 740
    // and is 1140 + 280 - 740 = 680 wide, so it follows the table when c changes.
    const auto grupo = [&](int de, int ate, const QString& texto) {
        const int x = c[de].first;
        const int largura = c[ate].first + c[ate].second - x;
        colunas.addFrame(x, 0, largura, 50, QColor(224, 224, 224));
        colunas.addText(x, 0, largura, 50, texto).bold().align(Qt::AlignCenter);
    };
    grupo(0, 2, QStringLiteral("IDENTIFICAÇÂO DO REPRODUTOR"));
    grupo(3, 4, QStringLiteral("ORIGEM DO PRODUTO"));
    grupo(5, 10, QStringLiteral("DOSES DE SÊMEN"));
    const QString titulos[] = {QStringLiteral("Nome"),           QStringLiteral("Raça"),       QStringLiteral("RG"),
                               QStringLiteral("Estabelecimento"), QStringLiteral("País"),       QStringLiteral("Saldo Anterior"),
                               QStringLiteral("Adquiridas"),     QStringLiteral("Vendidas"),   QStringLiteral("Devolvidas"),
                               QStringLiteral("Utilizadas"),     QStringLiteral("Estoque")};
    // The title frames begin at 50, right under the grey headings. Columns from index 5 on hold
    // doses and are aligned right; the first five hold text.
    for (int i = 0; i < 11; ++i) {
        colunas.addFrame(c[i].first, 50, c[i].second, 55);
        colunas.addText(c[i].first + 10, 50, c[i].second - 20, 55, titulos[i])
            .bold()
            .align(i >= 5 ? kPropDireita : Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Eleven names in the same order as c, titulos and the values appended below. The loops use
    // one index for them, so a column has to be added to all four and to the fixed count of 11.
    const QStringList campos{QStringLiteral("NOME"),    QStringLiteral("RACA"),       QStringLiteral("RG"),
                             QStringLiteral("ORIGEM"),  QStringLiteral("PAIS"),       QStringLiteral("SALDO_ANTERIOR"),
                             QStringLiteral("ADQUIRIDAS"), QStringLiteral("VENDIDAS"), QStringLiteral("DEVOLVIDAS"),
                             QStringLiteral("UTILIZADAS"), QStringLiteral("ESTOQUE")};
    fonte_ = std::make_unique<MemoryRowSource>(campos);
    for (const relprop::LinhaMapa& l : dados_.linhas)
        fonte_->append({l.nome, l.raca, l.registro, l.estabelecimento, l.pais, propDec(l.saldoAnterior), propDec(l.adquiridas),
                        propDec(l.vendidas), propDec(l.devolvidas), propDec(l.utilizadas), propDec(l.estoque)});
    // qr gets a plain pointer, while fonte_ keeps the ownership for as long as the layout exists.
    qr.source = fonte_.get();
    // The quantity mask from the settings wins; without one the doses print as whole numbers.
    const QString mascara = dados_.mascaraQuantidade.isEmpty() ? kPropQuantidade : dados_.mascaraQuantidade;
    DetailBand1->height = 45;
    for (int i = 0; i < 11; ++i) {
        // The text is 10 narrower on either side than its frame, so it does not touch the cell
        // borders.
        auto& e = DetailBand1->addField(c[i].first + 10, 0, c[i].second - 20, 45, campos[i]);
        if (i >= 5)
            e.withMask(mascara).align(kPropDireita);
        DetailBand1->addFrame(c[i].first, 0, c[i].second, 45);
    }

    auto& resumo = qr.addBand(BandKind::Summary, 330);
    // Place and date of signing: the date is the day of printing, not the end of the period.
    resumo.addText(0, 60, w, 45, relprop::LocalDataMapa(dados_.cabecalho.cidade, shared::hoje()))
        .align(Qt::AlignCenter)
        .withName(QStringLiteral("qrlLocalData"));
    // The line is 1000 wide and starts 500 left of the centre, and the text below is 1400 wide
    // from 700 left of it, so both are centred for whatever width w has.
    resumo.addLine(w / 2 - 500, 240, 1000, 0);
    // When no name was read for the technician, a caption for stamp and signature takes its place,
    // so the sheet can be signed by hand.
    resumo.addText(w / 2 - 700, 250, 1400, 45,
                   dados_.cabecalho.responsavel.isEmpty() ? QStringLiteral("Carimbo e Assinatura do Responsável Técnico")
                                                          : dados_.cabecalho.responsavel)
        .align(Qt::AlignCenter)
        .withName(QStringLiteral("qrlResponsavel"));
}

// Defined here, where MemoryRowSource is a complete type, so that fonte_ can delete its object.
TfrmRelatorioComercializacaoMAPA::~TfrmRelatorioComercializacaoMAPA() = default;

TfrmParRelComercializacaoMAPA::TfrmParRelComercializacaoMAPA(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelComercializacaoMAPA"));
    setWindowTitle(QStringLiteral("Relatório de Comercialização do MAPA"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    // Creates a combo box with its label and adds the row at once. The pointer comes by reference
    // because the member itself is assigned; the order of the calls is the order of the rows on
    // the form.
    const auto combo = [&](QComboBox*& c, const char* nome, const QString& rotulo) {
        c = new QComboBox(area);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumWidth(360);
        auto* l = new QLabel(rotulo, area);
        l->setBuddy(c);
        form->addRow(l, c);
    };
    combo(lkEmpresa, "lkEmpresa", QStringLiteral("Nossa &Zodurad"));
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), area));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("Perio&do de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);
    combo(lkModeloRelatorio, "lkModeloRelatorio", QStringLiteral("&Modelo do Relatório"));
    mskNomeRelatorio = new QLineEdit(area);
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome do Relatório"), area);
    rotuloNome->setBuddy(mskNomeRelatorio);
    form->addRow(rotuloNome, mskNomeRelatorio);
    combo(lkTipoProduto1, "lkTipoProduto1", QStringLiteral("&Tipo de Produto 1"));
    combo(lkTipoProduto2, "lkTipoProduto2", QStringLiteral("Tip&o de Produto 2"));
    combo(lkResponsavelTecnico, "lkResponsavelTecnico", QStringLiteral("&Responsável Técnico"));
    edtEspecieAnimal = new QLineEdit(area);
    edtEspecieAnimal->setObjectName(QStringLiteral("edtEspecieAnimal"));
    auto* rotuloEspecie = new QLabel(QStringLiteral("&Espécie Animal"), area);
    rotuloEspecie->setBuddy(edtEspecieAnimal);
    form->addRow(rotuloEspecie, edtEspecieAnimal);
    layout->addLayout(form);
    layout->addStretch(1);
    // Choosing a model replaces the report name, including one typed by hand. Index -1, an empty
    // selection, is ignored so that clearing the list does not wipe the name.
    connect(lkModeloRelatorio, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            mskNomeRelatorio->setText(lkModeloRelatorio->itemText(i));
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkModeloRelatorio);
    setTabOrder(lkModeloRelatorio, mskNomeRelatorio);
    setTabOrder(mskNomeRelatorio, lkTipoProduto1);
    setTabOrder(lkTipoProduto1, lkTipoProduto2);
    setTabOrder(lkTipoProduto2, lkResponsavelTecnico);
    setTabOrder(lkResponsavelTecnico, edtEspecieAnimal);
    resize(600, 360);
}

// Sets the default period, the company and the first model each time the form is shown.
void TfrmParRelComercializacaoMAPA::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    const auto [inicio, fim] = relprop::PeriodoPadraoProprietarios(shared::hoje());
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    // The companies first, so the parameters' company can be chosen among
    // them (the refill on activation keeps the choice).
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), std::nullopt);
    // findData gives -1 when the default company is not in the list, and max turns that into the
    // first entry. With no default company the selection stays as it was.
    if (const int empresa = RetornaEmpresaPadrao(); empresa != 0)
        lkEmpresa->setCurrentIndex(std::max(0, lkEmpresa->findData(empresa)));
    lkModeloRelatorio->setCurrentIndex(lkModeloRelatorio->count() > 0 ? 0 : -1);
    // Set directly because currentIndexChanged is not emitted when index 0 was already current,
    // and a name left from an earlier use would remain.
    if (lkModeloRelatorio->count() > 0)
        mskNomeRelatorio->setText(lkModeloRelatorio->itemText(0));
}

void TfrmParRelComercializacaoMAPA::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), std::nullopt);
    // An entry without data counts as no choice. MontaRelatorio then sees company 0 and asks for
    // one.
    if (lkEmpresa->currentIndex() < 0 || !lkEmpresa->currentData().isValid())
        lkEmpresa->setCurrentIndex(-1);
    const data::forms::PrimeiraEscolha nenhum{QStringLiteral("<Nenhum>"), 0};
    data::forms::encheListaLookUp(lkTipoProduto1, QStringLiteral("IBQ_TipoProduto"), nenhum);
    data::forms::encheListaLookUp(lkTipoProduto2, QStringLiteral("IBQ_TipoProduto"), nenhum);
    data::forms::encheListaLookUp(lkResponsavelTecnico, QStringLiteral("IBQ_Funcionario"), nenhum);
    // Unlike the other lists, this one is filled just while it is empty. A refill on each
    // activation could change the index, and the handler would then overwrite a name typed by the
    // user.
    if (lkModeloRelatorio->count() == 0) {
        data::forms::encheListaLookUp(lkModeloRelatorio, QStringLiteral("IBQ_ModeloRelatorio"), std::nullopt);
        // The first model, its title suggested (the list fills after the
        // form shows).
        if (lkModeloRelatorio->count() > 0) {
            lkModeloRelatorio->setCurrentIndex(0);
            // A name that is already there, from the index handler or typed, is kept.
            if (mskNomeRelatorio->text().isEmpty())
                mskNomeRelatorio->setText(lkModeloRelatorio->itemText(0));
        }
    }
}

// Checks the required fields, reads the data and returns a new layout with this form as parent. It
// returns null after showing a warning when a field is missing or nothing was found, so the caller
// has no message of its own to show.
TfrmRelatorioComercializacaoMAPA* TfrmParRelComercializacaoMAPA::MontaRelatorio()
{
    // Both no selection and a company without a key end up as 0, which the test below rejects.
    const int empresa = lkEmpresa->currentIndex() >= 0 ? lkEmpresa->currentData().toInt() : 0;
    if (empresa == 0) {
        lkEmpresa->setFocus();
        platform::ui::showWarning(QStringLiteral("Informe a Nossa Zodurad."));
        return nullptr;
    }
    // Type 1 is required, so its "<Nenhum>" entry with key 0 is refused. Type 2 and the technician
    // are optional, and their 0 is passed on as it is.
    const int tipo1 = lkTipoProduto1->currentData().toInt();
    if (tipo1 == 0) {
        lkTipoProduto1->setFocus();
        platform::ui::showWarning(QStringLiteral("Informe o Tipo de Produto 1"));
        return nullptr;
    }
    // Text made up of spaces counts as empty, and the value is trimmed again when it is stored for
    // the sheet.
    if (edtEspecieAnimal->text().trimmed().isEmpty()) {
        edtEspecieAnimal->setFocus();
        platform::ui::showWarning(QStringLiteral("Informe a Espécie Animal"));
        return nullptr;
    }
    relprop::FiltroMapa filtro;
    filtro.idEmpresa = empresa;
    filtro.inicial = dtInicial->date();
    filtro.final = dtFinal->date();
    filtro.idTipoProduto1 = tipo1;
    filtro.idTipoProduto2 = lkTipoProduto2->currentData().toInt();
    TfrmRelatorioComercializacaoMAPA::Dados dados;
    // The balances come from the daily stock rows: brought up to the end
    // of the period first, as the owners' stock report does.
    if (stock::ExisteEstoqueAtualizar(filtro.final, shared::mainConnection().IBDezeridi))
        stock::RecalculaEstoqueCustoMedio(0, filtro.final, shared::mainConnection().IBDezeridi);
    {
        // The inner block ends the transaction before the layout is built. The early return does
        // not call rollback itself and leaves the ending to the EndAction given here.
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        relprop::ResultadoMapa r = relprop::LeLinhasMapa(tr, filtro);
        // The test is on the number of products and not on the lines, and it comes before the
        // header is read, which is needed only for a sheet that will be shown.
        if (r.produtos == 0) {
            platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado."));
            return nullptr;
        }
        dados.linhas = std::move(r.linhas);
        dados.cabecalho = relprop::LeCabecalhoMapa(tr, empresa, lkResponsavelTecnico->currentData().toInt());
        tr.rollback();
    }
    dados.titulo = mskNomeRelatorio->text();
    dados.especie = edtEspecieAnimal->text().trimmed();
    dados.inicial = filtro.inicial;
    // The period printed is the one used in the query, taken from filtro and not read from the
    // widgets again.
    dados.final = filtro.final;
    dados.mascaraQuantidade = shared::displayMasks().sMascaraQuantidade;
    return new TfrmRelatorioComercializacaoMAPA(std::move(dados), this);
}

// Shows the sheet in a preview window of its own; nothing is saved here. Null means that
// MontaRelatorio has already told the user why.
void TfrmParRelComercializacaoMAPA::btnConfirmarClick()
{
    TfrmRelatorioComercializacaoMAPA* layout = MontaRelatorio();
    if (!layout)
        return;
    platform::ui::ReportPreview* preview = layout->Preview();
    // Changing window flags hides a widget, so this has to come before showMaximized. fitPage
    // comes last, to work on the maximized window.
    preview->setWindowFlag(Qt::Window);
    // The layout must outlive the preview that shows it, so it is deleted when the preview is
    // destroyed. Should the form go first, the layout goes with it as its child.
    connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
}

namespace reports::forms {

// Registers the five owner forms and the MAPA form under their class names as text. The shared
// base TfrmParRelProprietario is not registered, as it needs a report value that the factories
// here do not receive.
void installRelProprietarios()
{
    shell::registerForm(QStringLiteral("TfrmParRelVendasSemen"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelVendasSemen(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelRecebimentoVendas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelRecebimentoVendas(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelRecebimentosPendentes"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelRecebimentosPendentes(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResumoRecebimentoPendente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResumoRecebimentoPendente(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelEstoqueSemen"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelEstoqueSemen(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelComercializacaoMAPA"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelComercializacaoMAPA(parent); });
}

}  // namespace reports::forms
