/*
 * Builds and fills a quote whose items are grouped first by observation and then by kit. The
 * constructor lays out the bands and gives names to the elements that change per document. Abre
 * then reads the rows, makes them the report's source and writes the heading texts through those
 * names, so a name changed on one side must change on the other. Item, kit and total fields are
 * bound to columns instead and take their values as the report runs. ImprimeModeloOrcamento4
 * creates the layout, opens it for the document in the print context and passes it to the preview,
 * in that order.
 */
#include "printing/forms/UnImpressaoOR4.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasOrcamentos.h"
#include "printing/UnMolduraLayout.h"

using namespace platform::report;
using namespace printing::forms;
using platform::Decimal;

namespace {

const Qt::Alignment kDireitaOR4 = Qt::AlignRight | Qt::AlignVCenter;
const QString kSubtotalOR4 = QStringLiteral("###,###,##0.00");

// The captions hold accented letters, hence fromUtf8. The element is returned so that callers can
// chain a background, a name or an alignment.
Element& rotuloOR4(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

}  // namespace

TfrmRelatorioOrcamento4::TfrmRelatorioOrcamento4()
{
    qr.title = QStringLiteral("Relatório Padrão");
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    // Kept in a member because the block is placed here but gets its data only in Abre, once the
    // company is known from the rows.
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
    // Title, customer and column captions on every page.
    Band& c = qr.addChild(h, 300);
    c.name = QStringLiteral("ChildBand1");
    c.addLine(0, 2, 1900, 0);
    // The last argument of texto is the element's name, not its text; Abre finds the element by it
    // and sets the text.
    texto(c, 0, 10, 1900, 55, "lbTituloRelatorio").withSize(12).bold().align(Qt::AlignCenter);
    rotuloOR4(c, 0, 70, 130, "Cliente:");
    texto(c, 130, 70, 1770, 40, "lblCliente");
    rotuloOR4(c, 0, 112, 100, "Fone:");
    texto(c, 100, 112, 400, 40, "CLIENTE_FONE");
    rotuloOR4(c, 520, 112, 130, "Fone 2:");
    texto(c, 650, 112, 350, 40, "CLIENTE_FAX");
    rotuloOR4(c, 1020, 112, 330, "Pessoa de Contato:");
    texto(c, 1350, 112, 550, 40, "NM_CONTATO");
    rotuloOR4(c, 0, 154, 110, "Email:");
    texto(c, 110, 154, 890, 40, "DS_EMAIL");
    rotuloOR4(c, 1020, 154, 250, "Departamento:");
    texto(c, 1270, 154, 630, 40, "DS_DEPARTAMENTO");
    rotuloOR4(c, 0, 196, 240, "Data Emissão:");
    texto(c, 240, 196, 250, 40, "DT_EMISSAO");
    rotuloOR4(c, 500, 196, 250, "Data Validade:");
    texto(c, 750, 196, 250, 40, "lbDataValidade");
    rotuloOR4(c, 1020, 196, 320, "Prazo de Entrega:");
    texto(c, 1340, 196, 560, 40, "DS_PRAZO_ENTREGA");
    const QColor cinza(220, 220, 220);
    // Named, unlike the other column captions, because Abre hides it together with the
    // CD_PRODUTO_FAB field.
    rotuloOR4(c, 0, 250, 300, "Cod.Fabric.").withBackground(cinza).withName(QStringLiteral("lblCodFabric"));
    rotuloOR4(c, 300, 250, 250, "Código").withBackground(cinza);
    rotuloOR4(c, 550, 250, 1150, "Descrição").withBackground(cinza);
    rotuloOR4(c, 1700, 250, 200, "Qtd").withBackground(cinza).align(kDireitaOR4);

    // The order of the two addGroup calls sets the nesting: observation outside, kit inside. The
    // kit footer's sums pass 1 as their level, so adding or reordering groups means checking those
    // arguments too.
    Group& obs = qr.addGroup(QStringLiteral("DS_OBSERVACOES"), 50, 0);
    obs.header->name = QStringLiteral("grpObservacao");
    obs.header->addField(0, 5, 1900, 40, QStringLiteral("DS_OBSERVACOES")).bold();
    Group& kit = qr.addGroup(QStringLiteral("NO_KIT"), 50, 100);
    kit.header->name = QStringLiteral("grpKit");
    rotuloOR4(*kit.header, 0, 5, 100, "Kit:");
    kit.header->addField(100, 5, 300, 40, QStringLiteral("NO_KIT"));
    Band& r = *kit.footer;
    r.name = QStringLiteral("grpRodapeKit");
    r.addLine(0, 3, 1900, 0).withPen(1);
    rotuloOR4(r, 0, 10, 300, "Total do Kit");
    rotuloOR4(r, 400, 10, 250, "Qtde de Kits:");
    r.addField(650, 10, 150, 40, QStringLiteral("QT_KIT"));
    rotuloOR4(r, 850, 10, 280, "Valor Unitário:");
    // Divides the kit's summed VL_TOTAL_ITEM by the QT_KIT of the current row, which assumes that
    // the rows of one kit carry the same QT_KIT. A null or non-numeric quantity becomes 0 through
    // toInt and leaves the cell blank.
    r.addExpression(1130, 10, 250, 40, [](const Context& ctx) -> QVariant {
         return ValorUnitarioKit(ctx.sum(QStringLiteral("VL_TOTAL_ITEM"), 1), ctx.row().value(QStringLiteral("QT_KIT")).toInt());
     }).withName(QStringLiteral("expSubQtItem")).align(kDireitaOR4);
    rotuloOR4(r, 1420, 10, 220, "Valor Total:");
    // Sums VL_TOTAL, whereas the unit value beside it rests on VL_TOTAL_ITEM; neither figure is
    // calculated from the other.
    r.addSum(1640, 10, 260, 40, QStringLiteral("VL_TOTAL"), 1)
        .withMask(kSubtotalOR4)
        .withName(QStringLiteral("expSubTotalItem"))
        .align(kDireitaOR4);
    // The kit's items summed for the unit value.
    r.addSum(0, 55, 10, 10, QStringLiteral("VL_TOTAL_ITEM"), 1).visible = false;

    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 300, 40, QStringLiteral("CD_PRODUTO_FAB")).withName(QStringLiteral("CD_PRODUTO_FAB"));
    d.addField(300, 0, 250, 40, QStringLiteral("CD_PRODUTO"));
    // Cuts the product name to its first 100 characters, so that it fits the single line of the 45
    // high band.
    d.addExpression(550, 0, 1150, 40, [](const Context& ctx) -> QVariant {
         return ctx.row().text(QStringLiteral("NM_PRODUTO")).left(100);
     }).withName(QStringLiteral("lbProduto"));
    // The name lets Abre set the quantity mask, which comes from the print parameters and is not
    // known here.
    d.addField(1700, 0, 200, 40, QStringLiteral("QT_PRODUTO")).withName(QStringLiteral("QT_PRODUTO")).align(kDireitaOR4);

    Band& s = qr.addBand(BandKind::Summary, 160);
    s.addLine(0, 5, 1900, 0);
    const struct {
        const char* rotulo;
        const char* campo;
        int y;
    } totais[] = {{"Total Produtos:", "VL_PRODUTOS", 15}, {"Desconto:", "VL_DESCONTO", 60}, {"Total Geral:", "VL_TOTAL_NF", 105}};
    // The totals are read from columns of the item query and not added up from the printed rows.
    for (const auto& t : totais) {
        rotuloOR4(s, 1200, t.y, 300, t.rotulo);
        s.addField(1500, t.y, 400, 40, QLatin1String(t.campo)).withMask(QStringLiteral("#,##0.00")).align(kDireitaOR4);
    }
    rotuloOR4(s, 0, 15, 350, "Qtde Total de Kits:");
    s.addField(350, 15, 200, 40, QStringLiteral("NO_KIT")).withMask(QStringLiteral("###,##0"));
    // Each of the following bands is a child of the one before it, so they print after the totals
    // in this order: payment plan, commercial conditions, seller.
    Band& plano = qr.addChild(s, 50);
    rotuloOR4(plano, 0, 5, 420, "Condições de Pagamento:");
    plano.addField(420, 5, 1480, 40, QStringLiteral("NM_PLANO_PAGTO"));
    Band& comerciais = qr.addChild(plano, 95);
    rotuloOR4(comerciais, 0, 5, 420, "Condições Comerciais:");
    comerciais.addField(0, 50, 1900, 40, QStringLiteral("TX_INFORMACAO_IMPRESSAO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& vendedor = qr.addChild(comerciais, 50);
    rotuloOR4(vendedor, 0, 5, 170, "Vendedor:");
    vendedor.addField(170, 5, 800, 40, QStringLiteral("VENDEDOR"));
    rotuloOR4(vendedor, 1000, 5, 100, "Fone:");
    texto(vendedor, 1100, 5, 500, 40, "lbFoneVendedor");

    Band& f = RodapePadrao(*this, true);
    (void)f;
}

// Call it once the constructor has created the named elements and before the preview. The heading
// is taken from the first row, as the document's data is repeated on its item rows. Without rows
// it returns early: the source, the copies and the quantity mask are set, but no heading text is.
void TfrmRelatorioOrcamento4::Abre(int idNfComercio)
{
    const printing::ContextoImpressao& c = printing::contextoImpressao();
    qr.copies = c.iCopias;
    IBQ_Pedido = printing::AbreItensOR4(idNfComercio);
    qr.source = &fonte(IBQ_Pedido);
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    el("QT_PRODUTO")->mask = p.mascaraQuantidade;
    if (IBQ_Pedido.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Pedido[campo].asString(); };
    empresa_->preenche(IBQ_Pedido["ID_EMPRESA"].asInteger(), IBQ_Pedido["ID_NAT_OPERACAO"].asInteger());
    // For a print name "Orçamento", series "A" and number 57 the title reads "Orçamento - A- Nº
    // 57".
    poe("lbTituloRelatorio", c.NmImpressao + QStringLiteral(" - ") + s("DS_SERIE_NF") + QStringLiteral("- Nº ")
                                 + platform::formatFloat(IBQ_Pedido["NR_NOTA_FISCAL"].asDecimal(), QStringLiteral("###,##0")));
    poe("lblCliente", s("CD_CLIENTE") + QStringLiteral(" - ") + s("NM_CLIENTE"));
    for (const char* campo : {"CLIENTE_FONE", "CLIENTE_FAX", "NM_CONTATO", "DS_EMAIL", "DS_DEPARTAMENTO", "DS_PRAZO_ENTREGA"})
        poe(campo, s(campo));
    const QDate emissao = IBQ_Pedido["DT_EMISSAO"].asDate();
    poe("DT_EMISSAO", DataBr(emissao));
    // The validity date is the issue date plus QT_DIAS_VALIDADE calendar days: 30 January with 5
    // days gives 4 February. Without a valid issue date the field is left empty.
    poe("lbDataValidade", emissao.isValid() ? DataBr(emissao.addDays(IBQ_Pedido["QT_DIAS_VALIDADE"].asInteger())) : QString());
    const QString fone = s("FONE_VENDEDOR");
    // Puts a hyphen after the fourth character, so "33334444" prints as "3333-4444"; an empty
    // number stays empty instead of printing a lone hyphen.
    poe("lbFoneVendedor", fone.isEmpty() ? QString() : fone.left(4) + QLatin1Char('-') + fone.mid(4));
    // Only an exact "S" hides the manufacturer's code. Caption and field are switched together,
    // and the other columns keep their positions.
    const bool omite = s("ST_OMITIR_COD_FAB") == QLatin1String("S");
    mostra("lblCodFabric", !omite);
    mostra("CD_PRODUTO_FAB", !omite);
}

namespace printing::forms {

QString ValorUnitarioKit(const Decimal& totalItens, int qtKit)
{
    // Guards the division below: zero or negative quantities give an empty text. A total of 150
    // over 4 kits gives 37.5, shown with two decimals.
    if (qtKit <= 0)
        return QString();
    return platform::formatFloat(totalItens / Decimal::fromInt64(qtKit), kSubtotalOR4);
}

// Reads the document's id from the print context, which must be set before the call. The result is
// true even when the document has no rows, so it doesn't tell whether anything was found.
bool ImprimeModeloOrcamento4()
{
    auto* layout = new TfrmRelatorioOrcamento4;
    layout->Abre(contextoImpressao().idNfComercio);
    PartesLayout partes;
    // The raw pointer goes into partes, which is then moved into the preview; layout must not be
    // used after that, so Abre has to run first.
    partes.emplace_back(layout);
    MostraPreviewComposto(std::move(partes), QStringLiteral("previewOrcamento4"));
    return true;
}

}  // namespace printing::forms
