/*
 * Builds a quote in one of two models as a list of report parts that are previewed together. Each
 * part's constructor places named elements on bands, and Abre, called once afterwards, reads the
 * document, writes texts into those elements with poe and hides them with mostra. The items part
 * does this again for each row, through callbacks that run while the report prints. The element
 * names are the only link between layout and data, so a name changed in a constructor must change
 * in the filling code too. PartesOrcamento fixes the order of the parts, and the two print
 * functions pass its result to the preview.
 */
#include "printing/forms/UnImpressaoOR1.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using namespace printing::forms;
using platform::Decimal;

namespace {

// Shared by the captions and values of number columns, so that both end at the same right edge.
const Qt::Alignment kDireitaOR = Qt::AlignRight | Qt::AlignVCenter;

// Adds a bold caption 40 high and returns it, so that callers can chain background, alignment or a
// name. Only a caption that gets a name can be hidden later through mostra.
Element& rotuloOR(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

// Price over cost as a percentage above it; 0 without a cost.
Decimal margemOR(const Decimal& preco, const Decimal& custo)
{
    // Without a cost the division below has no divisor, so the margin counts as 0.
    if (custo.isZero())
        return Decimal();
    // The percentage is taken on the cost, not on the price: 150 over a cost of 100 gives 50, and
    // 80 over the same cost gives -20.
    return preco / custo * Decimal::fromInt64(100) - Decimal::fromInt64(100);
}

}  // namespace

// Lays out the heading; the texts placed with a name stay blank until Abre fills them.
TfrmOrcamento::TfrmOrcamento()
{
    qr.title = QStringLiteral("Orçamento");
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    // The company block draws on the page header band, so the band must exist first. It is kept in
    // a member because Abre fills it later.
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
    Band& t = qr.addBand(BandKind::Title, 215);
    t.addLine(0, 2, 1900, 0);
    texto(t, 0, 10, 1400, 55, "lblTitulo").withSize(12).bold();
    rotuloOR(t, 1420, 15, 160, "Emissão:");
    texto(t, 1580, 15, 320, 45, "DT_EMISSAO");
    t.addText(0, 70, 1900, 45, QStringLiteral("Informações do Cliente")).bold().withBackground(QColor(220, 220, 220));
    rotuloOR(t, 0, 120, 110, "Nome:");
    texto(t, 110, 120, 1300, 40, "NM_PESSOA").bold();
    rotuloOR(t, 1460, 120, 140, "Código:");
    texto(t, 1600, 120, 300, 40, "CD_PESSOA");
    rotuloOR(t, 0, 165, 190, "CNPJ/CPF:");
    texto(t, 190, 165, 500, 40, "NO_CNPJ_CPF");
    rotuloOR(t, 750, 165, 140, "I.E/RG:");
    texto(t, 890, 165, 500, 40, "NO_IE_RG");
}

// Fills the heading from the document's row. The company block needs both the company and the
// nature of operation of that row.
void TfrmOrcamento::Abre(int idNfComercio)
{
    const printing::ContextoImpressao& c = printing::contextoImpressao();
    qr.copies = c.iCopias;
    IBQ_Pedido = printing::AbreDocumentoLayout(idNfComercio);
    // Without a row there is nothing to read, so the part keeps its captions and blank values.
    if (IBQ_Pedido.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Pedido[campo].asString(); };
    empresa_->preenche(IBQ_Pedido["ID_EMPRESA"].asInteger(), IBQ_Pedido["ID_NAT_OPERACAO"].asInteger());
    // With the print name "Orçamento", series "A" and number 250 the title reads "Orçamento - A -
    // Nº 250".
    poe("lblTitulo", c.NmImpressao + QStringLiteral(" - ") + s("DS_SERIE_NF") + QStringLiteral(" - Nº ")
                         + s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", DataBr(IBQ_Pedido["DT_EMISSAO"].asDate()));
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("CD_PESSOA", s("CD_DESTINATARIO"));
    // Padding blanks are cut before the number is formatted.
    poe("NO_CNPJ_CPF", FormataCNPJCPF(s("CNPJ_DESTINATARIO").trimmed()));
    poe("NO_IE_RG", s("IE_DESTINATARIO"));
}

// Hangs all that an item prints on the group header: below it come OR2's cost line, the web link,
// the specifications and the photo, each a child of the band before it. The callbacks read
// IBQ_Pedido and IBQ_Produtos, so Abre must have run before printing.
TfrmOrcamento3::TfrmOrcamento3(ModeloOrcamento modelo) : modelo_(modelo)
{
    qr.title = QStringLiteral("Orçamento - Produtos");
    const bool or1 = modelo == ModeloOrcamento::OR1;
    Band& t = qr.addBand(BandKind::Title, 60);
    t.addText(0, 5, 1900, 50, QStringLiteral("Produtos")).bold().withSize(10);

    // One group per item line, with its own captions.
    Group& g = qr.addGroup(QStringLiteral("ID_NF_COMERCIO_ITEM"), or1 ? 175 : 130, 0);
    Band& b = *g.header;
    b.name = QStringLiteral("QRGroup1");
    const QColor cinza(230, 230, 230);
    // Each column starts where the one before ends (130 + 200 = 330, 330 + 560 = 890) and the last
    // closes at 1900. The value row repeats the same positions and widths, so a change to one
    // column touches both rows and its neighbours.
    if (or1) {
        rotuloOR(b, 0, 0, 130, "Nº Item").withBackground(cinza);
        rotuloOR(b, 130, 0, 200, "Código").withBackground(cinza);
        // The description's column has no caption: the manufacturer goes on
        // a line of its own under the description.
        rotuloOR(b, 330, 0, 560, "").withBackground(cinza);
        rotuloOR(b, 890, 0, 100, "Unid.").withBackground(cinza);
        rotuloOR(b, 990, 0, 160, "Qtde").withBackground(cinza).align(kDireitaOR);
        rotuloOR(b, 1150, 0, 200, "Preço Unit.").withBackground(cinza).align(kDireitaOR);
        rotuloOR(b, 1350, 0, 200, "Preço Total").withBackground(cinza).align(kDireitaOR);
        // The IPI and warranty captions get names because they are hidden per item, together with
        // their values.
        rotuloOR(b, 1550, 0, 180, "Valor IPI").withBackground(cinza).align(kDireitaOR).withName(QStringLiteral("lblIPI"));
        rotuloOR(b, 1730, 0, 170, "Garantia").withBackground(cinza).align(kDireitaOR).withName(QStringLiteral("lblGarantia"));
        texto(b, 0, 42, 130, 40, "NO_ITEM");
        texto(b, 130, 42, 200, 40, "CD_PRODUTO");
        texto(b, 330, 42, 560, 40, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        texto(b, 890, 42, 100, 40, "DS_UNIDADE");
        texto(b, 990, 42, 160, 40, "QT_PRODUTO").align(kDireitaOR);
        texto(b, 1150, 42, 200, 40, "VL_UNITARIO").align(kDireitaOR);
        texto(b, 1350, 42, 200, 40, "VL_TOTAL").align(kDireitaOR);
        texto(b, 1550, 42, 180, 40, "VL_IPI").align(kDireitaOR);
        texto(b, 1730, 42, 170, 40, "QT_MESES_GARANTIA").align(kDireitaOR);
        rotuloOR(b, 330, 86, 180, "Fabricante:");
        texto(b, 510, 86, 1390, 40, "lblFabricante");
        // This row starts at 130, just where the band ends when Abre shortens it from 175 to 130.
        rotuloOR(b, 0, 130, 200, "Custo Unit.:").withName(QStringLiteral("lblCusto"));
        texto(b, 200, 130, 200, 40, "VL_CUSTO_VENDA");
        rotuloOR(b, 420, 130, 150, "Margem:").withName(QStringLiteral("lblMargem"));
        texto(b, 570, 130, 200, 40, "MARGEM");
        rotuloOR(b, 800, 130, 260, "Frete Unitário:").withName(QStringLiteral("lblFrete"));
        texto(b, 1060, 130, 250, 40, "VL_FRETE_UNIT");
        rotuloOR(b, 1350, 130, 180, "Comissão:").withName(QStringLiteral("lblComissao"));
        texto(b, 1530, 130, 200, 40, "PO_COMISSAO");
    } else {
        rotuloOR(b, 0, 0, 250, "Código").withBackground(cinza);
        rotuloOR(b, 250, 0, 850, "Descrição").withBackground(cinza);
        rotuloOR(b, 1100, 0, 200, "Qtde").withBackground(cinza).align(kDireitaOR);
        rotuloOR(b, 1300, 0, 300, "Preço Unit.").withBackground(cinza).align(kDireitaOR);
        rotuloOR(b, 1600, 0, 300, "Preço Total").withBackground(cinza).align(kDireitaOR);
        texto(b, 0, 42, 250, 40, "CD_PRODUTO");
        texto(b, 250, 42, 850, 40, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        texto(b, 1100, 42, 200, 40, "QT_PRODUTO").align(kDireitaOR);
        texto(b, 1300, 42, 300, 40, "VL_UNITARIO").align(kDireitaOR);
        texto(b, 1600, 42, 300, 40, "VL_TOTAL").align(kDireitaOR);
        // Replaces the 130 given to addGroup above: a caption row and a value row end at 82, so 90
        // is enough.
        b.height = 90;
    }
    // The callbacks keep a pointer to this part, so it must stay at its address until printing is
    // over. PartesOrcamento holds it by unique_ptr, and moving that pointer does not move the
    // part.
    b.beforePrint = [this](Band&) { return QRGroup1BeforePrint(); };

    // The band that the web link hangs on: the item itself in OR1, the cost line in OR2.
    Band* ultima = &b;
    if (!or1) {
        // Cost, profit, freight and commission on a line of their own.
        Band& c = qr.addChild(b, 45);
        c.name = QStringLiteral("QRBand3");
        rotuloOR(c, 0, 0, 100, "Custo:").withName(QStringLiteral("lblCusto"));
        texto(c, 100, 0, 200, 40, "VL_CUSTO");
        rotuloOR(c, 320, 0, 110, "Lucro:").withName(QStringLiteral("lblMargem"));
        texto(c, 430, 0, 200, 40, "MARGEM");
        rotuloOR(c, 800, 0, 260, "Frete Unitário:").withName(QStringLiteral("lblFrete"));
        texto(c, 1060, 0, 250, 40, "VL_FRETE_UNIT");
        rotuloOR(c, 1350, 0, 180, "Comissão:").withName(QStringLiteral("lblComissao"));
        texto(c, 1530, 0, 200, 40, "PO_COMISSAO");
        // One flag is enough to keep the line; Abre then hides the values whose own flag is off.
        c.beforePrint = [this](Band&) {
            return flag("CT_CUSTO_MARGEM") || flag("CT_FRETE") || flag("CT_MOSTRAR_COMISSAO");
        };
        ultima = &c;
    }
    Band& link = qr.addChild(*ultima, 45);
    rotuloOR(link, 0, 0, 300, "Link da Internet:");
    texto(link, 300, 0, 1600, 40, "NM_WEB_SITE");
    // The document's flag alone decides here, and likewise for the specifications below; the
    // item's own text is not looked at.
    link.beforePrint = [this](Band&) { return flag("CT_INTERNET"); };
    Band& esp = qr.addChild(link, 90);
    rotuloOR(esp, 0, 0, 500, "Especificações Técnicas:");
    texto(esp, 0, 45, 1900, 40, "TX_ESPECIFICACOES").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    esp.beforePrint = [this](Band&) { return flag("CT_ESPECIFICACOES_TECNICAS"); };
    // The height of 10 is only a start, as FotoBeforePrint sets it anew for each item.
    Band& foto = qr.addChild(esp, 10);
    foto.name = QStringLiteral("bandFoto");
    foto.addImage(0, 0, 600, 450).withName(QStringLiteral("imgProduto")).withFit(ImageFit::KeepAspect);
    texto(foto, 0, 0, 400, 40, "lblFotoIlustrativa").text = QStringLiteral("Foto ilustrativa");
    foto.beforePrint = [this](Band& f) { return FotoBeforePrint(f); };
    // The detail band has no height and no elements, since the group header and its children print
    // the whole item.
    qr.addBand(BandKind::Detail, 0);

    Band& f = RodapePadrao(*this, !or1);
    if (or1) {
        // The picture runs from 110 to 260 within the page footer, which Abre raises to 270 when
        // the picture is visible.
        Element& r = f.addImage(0, 110, 1900, 150).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect);
        r.lastPageOnly = true;
    } else {
        qr.addBand(BandKind::Summary, 10).addLine(0, 5, 1900, 0).withPen(1);
    }
}

// Tells whether an option of the document is on. Only the exact text "S" counts, and a document
// that was not found has every option off, which lets the callbacks ask without checking for a row
// themselves.
bool TfrmOrcamento3::flag(const char* campo) const
{
    return !IBQ_Pedido.eof() && IBQ_Pedido[campo].asString() == QLatin1String("S");
}

// Reads the document and its items and settles what holds for the whole quote; values that differ
// by item are left to QRGroup1BeforePrint. It does not stop when the document is missing, because
// flag then answers false and the later reads are guarded.
void TfrmOrcamento3::Abre(int idNfComercio)
{
    qr.copies = printing::contextoImpressao().iCopias;
    IBQ_Pedido = printing::AbreDocumentoLayout(idNfComercio);
    IBQ_Produtos = printing::AbreItensLayout(idNfComercio);
    // Printing has to step through the same rows that QRGroup1BeforePrint reads, hence the member
    // and not a local result.
    qr.source = &fonte(IBQ_Produtos);
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    // The masks are read once here and kept for all the item lines.
    mascaraQuantidade_ = p.mascaraQuantidade;
    mascaraValor_ = p.mascaraValor;
    const bool custo = flag("CT_CUSTO_MARGEM"), frete = flag("CT_FRETE"), comissao = flag("CT_MOSTRAR_COMISSAO");
    // The list serves both models: OR1 has an element VL_CUSTO_VENDA and OR2 one called VL_CUSTO,
    // so one of the two names finds no element.
    for (const char* n : {"lblCusto", "VL_CUSTO_VENDA", "VL_CUSTO", "lblMargem", "MARGEM"})
        mostra(n, custo);
    mostra("lblComissao", comissao);
    mostra("PO_COMISSAO", comissao);
    mostra("lblFrete", frete);
    mostra("VL_FRETE_UNIT", frete);
    // Without any of the cost line's values the item loses that line.
    if (modelo_ == ModeloOrcamento::OR1)
        qr.groups().front().header->height = custo || frete || comissao ? 175 : 130;
    // Only OR1 places this picture; in OR2 el gives null and both steps are skipped.
    if (Element* r = el("imgRodape"); r && !IBQ_Pedido.eof())
        AplicaRodape(*r, IBQ_Pedido["ID_NAT_OPERACAO"].asInteger());
    // Tested after AplicaRodape, so that the footer grows according to the visibility it leaves.
    if (Element* r = el("imgRodape"); r && r->visible)
        qr.band(BandKind::PageFooter)->height = 270;
}

// Runs before each item is printed and also fills the child bands, which come after it. Elements
// keep their state from row to row, so every text and every per-item visibility is set again each
// time. ExisteFoto is settled here for FotoBeforePrint.
bool TfrmOrcamento3::QRGroup1BeforePrint()
{
    const platform::db::Rows& i = IBQ_Produtos;
    const auto s = [&](const char* c) { return i[c].asString(); };
    poe("NO_ITEM", s("NO_ITEM"));
    poe("CD_PRODUTO", s("CD_PRODUTO"));
    poe("NM_PRODUTO", s("NM_PRODUTO"));
    poe("DS_UNIDADE", s("DS_UNIDADE"));
    poe("QT_PRODUTO", Mascara(i["QT_PRODUTO"].asDecimal(), mascaraQuantidade_));
    poe("VL_UNITARIO", Mascara(i["VL_UNITARIO"].asDecimal(), mascaraValor_));
    // The line total is worked out and not read: 3 units at 12.50 give 37.50.
    poe("VL_TOTAL", platform::formatFloat(i["QT_PRODUTO"].asDecimal() * i["VL_UNITARIO"].asDecimal(),
                                          QStringLiteral("#,###,##0.00")));
    poe("TX_ESPECIFICACOES", s("TX_ESPECIFICACOES"));
    poe("NM_WEB_SITE", s("NM_WEB_SITE"));
    // The manufacturer's name is used only when the item refers to a manufacturer; otherwise the
    // text is cleared, so that the former item's name does not remain.
    poe("lblFabricante", i["ID_FABRICA"].isNull() ? QString() : s("NM_FABRICANTE"));
    const Decimal ipi = i["VL_IPI"].asDecimal();
    // An item without IPI loses the caption as well as the value, which works because every item
    // has captions of its own.
    mostra("lblIPI", ipi > Decimal());
    mostra("VL_IPI", ipi > Decimal());
    poe("VL_IPI", Dinheiro2(ipi));
    // Only a null hides the warranty; a stored 0 is printed as 0.
    const bool garantia = !i["QT_MESES_GARANTIA"].isNull();
    mostra("lblGarantia", garantia);
    mostra("QT_MESES_GARANTIA", garantia);
    poe("QT_MESES_GARANTIA", s("QT_MESES_GARANTIA"));
    // Each model takes its cost from a different column. The value goes to both element names, and
    // the margin below uses the same cost.
    const Decimal custo = i[modelo_ == ModeloOrcamento::OR1 ? "VL_CUSTO_VENDA" : "VL_CUSTO"].asDecimal();
    poe("VL_CUSTO_VENDA", Dinheiro2(custo));
    poe("VL_CUSTO", Dinheiro2(custo));
    poe("MARGEM", platform::formatFloat(margemOR(i["VL_UNITARIO"].asDecimal(), custo), QStringLiteral("##,##0.00"))
                      + QLatin1Char('%'));
    poe("PO_COMISSAO", platform::formatFloat(i["PO_COMISSAO"].asDecimal(), QStringLiteral("##0.00")) + QLatin1Char('%'));
    const Decimal frete = i["VL_FRETE_UNIT"].asDecimal();
    // Narrows what Abre set: the freight also needs a value above zero in this item. Both elements
    // are set on every row, or one item without freight would hide it for those after it.
    const bool mostraFrete = flag("CT_FRETE") && frete > Decimal();
    mostra("lblFrete", mostraFrete);
    mostra("VL_FRETE_UNIT", mostraFrete);
    poe("VL_FRETE_UNIT", platform::formatFloat(frete, QStringLiteral("###,##0.0000")));

    // The photo, unless the document says not to show photos.
    ExisteFoto = false;
    Element* img = el("imgProduto");
    // Clears the former item's picture before this item's is looked for.
    img->image = QImage();
    // Here the test is reversed: only "N" turns photos off, so any other value, or a missing
    // document, leaves them on.
    if (IBQ_Pedido.eof() || IBQ_Pedido["CT_MOSTRAR_FOTO"].asString() != QLatin1String("N")) {
        const QString arquivo = printing::ArquivoFotoProduto(s("CD_PRODUTO").trimmed());
        // An item without a photo file passes silently; only a file that does not decode brings up
        // the message, and printing goes on without the picture.
        if (!arquivo.isEmpty()) {
            img->image = QImage::fromData(printing::LeImagem(arquivo, false));
            if (img->image.isNull())
                platform::ui::showInfo(QStringLiteral("A imagem do Produto ") + s("CD_PRODUTO")
                                       + QStringLiteral(" não é um arquivo válido!"));
            else
                ExisteFoto = true;
        }
    }
    return true;
}

// Fits the photo band to the picture loaded for the current item, so it relies on
// QRGroup1BeforePrint having run first.
bool TfrmOrcamento3::FotoBeforePrint(Band& b)
{
    Element* img = el("imgProduto");
    Element* legenda = el("lblFotoIlustrativa");
    if (!ExisteFoto) {
        b.height = 1;
        return false;
    }
    // The picture at its proportions within 60 x 45 mm, the caption at its side.
    QSizeF tamanho = img->image.size();
    // Scaling works both ways: 1200 x 600 pixels become 600 x 300, and 300 x 300 grow to 450 x
    // 450.
    tamanho.scale(600, 450, Qt::KeepAspectRatio);
    // The cast drops fractions, so a picture of 2000 x 1 would get height 0 without the lower
    // limit of 1.
    img->width = qMax(1, int(tamanho.width()));
    img->height = qMax(1, int(tamanho.height()));
    b.height = img->height + 10;
    legenda->x = img->width + 10;
    // The caption sits near the picture's lower edge: at height 300 it starts at 250. For pictures
    // lower than 50 it stays at the top.
    legenda->y = qMax(0, img->height - 50);
    return true;
}

// Lays out the totals, the terms and the acceptance block. The cost total, the margin and the
// additional information exist in OR1 only.
TfrmOrcamento4::TfrmOrcamento4(ModeloOrcamento modelo) : modelo_(modelo)
{
    qr.title = QStringLiteral("Orçamento - Totais");
    const bool or1 = modelo == ModeloOrcamento::OR1;
    Band& t = qr.addBand(BandKind::Title, or1 ? 175 : 130);
    t.addLine(0, 5, 1900, 0);
    struct Valor {
        const char* rotulo;
        const char* nome;
        int x, y;
    };
    // Three columns 650 apart, each with a caption of 290 and a value of 300. The third row holds
    // only the total, which leaves its first two places to OR1's cost and margin.
    const Valor valores[] = {{"Valor do Frete:", "VL_FRETE", 0, 20},     {"Valor do Seguro:", "VL_SEGURO", 650, 20},
                             {"Outras Despesas:", "VL_OUT_DESPESAS", 1300, 20}, {"Valor Produtos:", "VL_PRODUTOS", 0, 65},
                             {"Valor IPI:", "VL_IPI", 650, 65},           {"Valor Desconto:", "VL_DESCONTO", 1300, 65},
                             {"Valor Total:", "VL_TOTAL_NF", 1300, 110}};
    for (const Valor& v : valores) {
        // The caption's name is "lbl" plus the value's name, so Abre can build it and hide the
        // pair together.
        rotuloOR(t, v.x, v.y, 290, v.rotulo).withName(QStringLiteral("lbl") + QLatin1String(v.nome));
        texto(t, v.x + 290, v.y, 300, 40, v.nome).align(kDireitaOR);
    }
    el("VL_TOTAL_NF")->bold();
    if (or1) {
        rotuloOR(t, 0, 110, 290, "Custo Total:").withName(QStringLiteral("lblCustoTotal"));
        texto(t, 290, 110, 300, 40, "CUSTO_TOTAL").align(kDireitaOR);
        rotuloOR(t, 650, 110, 290, "Margem:").withName(QStringLiteral("lblMargemTotal"));
        texto(t, 940, 110, 300, 40, "MARGEM_TOTAL").align(kDireitaOR);
        Band& info = qr.addChild(t, 100);
        info.addLine(0, 5, 1900, 0);
        rotuloOR(info, 0, 12, 900, "Informações Adicionais");
        texto(info, 0, 55, 1900, 40, "TX_INFORMACAO_IMPRESSAO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        // Looks at the text Abre has written by the time of printing; a blank one drops the band
        // with its line and heading.
        info.beforePrint = [this](Band&) { return !el("TX_INFORMACAO_IMPRESSAO")->text.trimmed().isEmpty(); };
    }

    Band& s = qr.addBand(BandKind::Summary, 560);
    s.addLine(0, 5, 1900, 0);
    rotuloOR(s, 0, 15, 250, "Observações:");
    texto(s, 0, 60, 900, 40, "TX_OBS_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const Valor condicoes[] = {{"Condições de Pagto:", "NM_PLANO_PAGTO", 950, 15},
                               {"Tipo de Frete:", "DS_TP_FRETE", 950, 60},
                               {"Sua Referência:", "DS_PEDIDO_CLIENTE", 950, 105},
                               {"Prazo de Entrega:", "DS_PRAZO_ENTREGA", 950, 150},
                               {or1 ? "Validade deste Documento:" : "Validade deste Orçamento:", "lblValidade", 950, 195}};
    // These captions have no names and are printed even when the value beside them is blank.
    for (const Valor& v : condicoes) {
        rotuloOR(s, v.x, v.y, 450, v.rotulo);
        texto(s, v.x + 450, v.y, 500, 40, v.nome);
    }
    s.addText(0, 290, 1000, 40, QStringLiteral("Estamos à sua disposição para os esclarecimentos que se"));
    s.addText(0, 330, 1000, 40, QStringLiteral("fizerem necessários."));
    s.addText(0, 380, 1000, 40, QStringLiteral("Atenciosamente,"));
    texto(s, 0, 430, 900, 40, "NM_VENDEDOR").bold();
    texto(s, 0, 470, 900, 40, "EMAIL_VENDEDOR");
    s.addText(1050, 290, 850, 40, QStringLiteral("Declaro estar de acordo com as condições acima."));
    s.addText(1050, 380, 300, 40, QStringLiteral("Data")).align(Qt::AlignCenter);
    s.addText(1050, 425, 300, 40, QStringLiteral("_____/_____/________")).align(Qt::AlignCenter);
    s.addText(1400, 380, 500, 40, QStringLiteral("Assinatura do Cliente")).align(Qt::AlignCenter);
    s.addText(1400, 425, 500, 40, QStringLiteral("_____________________________")).align(Qt::AlignCenter);

    Band& f = RodapePadrao(*this, false);
    if (or1)
        f.addImage(0, 110, 1900, 150).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect).lastPageOnly = true;
}

// Fills the totals and terms from the document's row and leaves them blank if there is none.
void TfrmOrcamento4::Abre(int idNfComercio)
{
    qr.copies = printing::contextoImpressao().iCopias;
    IBQ_Pedido = printing::AbreDocumentoLayout(idNfComercio);
    if (IBQ_Pedido.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Pedido[campo].asString(); };
    for (const char* c : {"VL_FRETE", "VL_SEGURO", "VL_OUT_DESPESAS", "VL_IPI", "VL_DESCONTO", "VL_PRODUTOS", "VL_TOTAL_NF"}) {
        const Decimal v = IBQ_Pedido[c].asDecimal();
        poe(c, Dinheiro2(v));
        // QByteArray compares the characters; comparing the bare pointers would not. The products
        // and the total stay visible even at zero, while the other amounts show only above zero.
        const bool sempre = QByteArray(c) == "VL_PRODUTOS" || QByteArray(c) == "VL_TOTAL_NF";
        mostra(c, sempre || v > Decimal());
        mostra(QByteArray("lbl").append(c).constData(), sempre || v > Decimal());
    }
    const bool custo = IBQ_Pedido["CT_CUSTO_MARGEM"].asString() == QLatin1String("S");
    for (const char* n : {"lblCustoTotal", "CUSTO_TOTAL", "lblMargemTotal", "MARGEM_TOTAL"})
        mostra(n, custo);
    if (custo) {
        // The items' cost is summed only when it is going to be shown.
        const Decimal total = printing::CustoTotalItens(idNfComercio);
        poe("CUSTO_TOTAL", Dinheiro2(total));
        // Set against the products' value, not the document's total, so freight and other charges
        // do not raise the margin: products of 1300 over a cost of 1000 give 30%.
        poe("MARGEM_TOTAL", platform::formatFloat(margemOR(IBQ_Pedido["VL_PRODUTOS"].asDecimal(), total),
                                                  QStringLiteral("##,##0.00"))
                                + QLatin1Char('%'));
    }
    for (const char* c : {"TX_INFORMACAO_IMPRESSAO", "TX_OBS_NF", "NM_PLANO_PAGTO", "DS_TP_FRETE", "DS_PEDIDO_CLIENTE",
                          "DS_PRAZO_ENTREGA", "NM_VENDEDOR", "EMAIL_VENDEDOR"})
        poe(c, s(c));
    poe("lblValidade", s("QT_DIAS_VALIDADE") + QStringLiteral(" dias."));
    if (Element* r = el("imgRodape")) {
        AplicaRodape(*r, IBQ_Pedido["ID_NAT_OPERACAO"].asInteger());
        if (r->visible)
            qr.band(BandKind::PageFooter)->height = 270;
    }
}

namespace printing::forms {

// Creates and opens each part in the order in which it is printed. The heading, items and totals
// each read the document for themselves, so they share no state; items and totals must get the
// same model to match.
PartesLayout PartesOrcamento(int idNfComercio, ModeloOrcamento modelo)
{
    PartesLayout partes;
    auto cabecalho = std::make_unique<TfrmOrcamento>();
    cabecalho->Abre(idNfComercio);
    partes.push_back(std::move(cabecalho));
    auto enderecos = std::make_unique<TfrmEnderecosDocumento>(EstiloEndereco::Orcamento);
    enderecos->Abre(idNfComercio);
    partes.push_back(std::move(enderecos));
    auto contato = std::make_unique<TfrmContatoDocumento>(EstiloEndereco::Orcamento);
    contato->Abre(idNfComercio);
    partes.push_back(std::move(contato));
    auto itens = std::make_unique<TfrmOrcamento3>(modelo);
    itens->Abre(idNfComercio);
    partes.push_back(std::move(itens));
    auto totais = std::make_unique<TfrmOrcamento4>(modelo);
    totais->Abre(idNfComercio);
    partes.push_back(std::move(totais));
    return partes;
}

// Takes the document from the print context, which must be set before the call. The result is true
// whatever the document holds.
bool ImprimeModeloOR1()
{
    MostraPreviewComposto(PartesOrcamento(contextoImpressao().idNfComercio, ModeloOrcamento::OR1),
                          QStringLiteral("previewOrcamentoOR1"));
    return true;
}

bool ImprimeModeloOR2()
{
    MostraPreviewComposto(PartesOrcamento(contextoImpressao().idNfComercio, ModeloOrcamento::OR2),
                          QStringLiteral("previewOrcamentoOR2"));
    return true;
}

}  // namespace printing::forms
