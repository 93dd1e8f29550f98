/*
 * Builds and fills a landscape quote with one row per item, fed by two queries. The item rows are
 * the report's source and drive the detail band, while the customer row supplies the heading, the
 * totals and the conditions, which Abre writes as fixed texts into elements named by the
 * constructor. Some bands decide at print time whether they appear, from the item cursor or from a
 * text that Abre has set. ImprimeModeloOR5 runs the steps in the order needed: construct, open,
 * then hand over to the preview.
 */
#include "printing/forms/UnImpressaoOR5.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasOrcamentos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnMolduraImpressao.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using namespace printing::forms;

namespace {

const Qt::Alignment kDireitaOR5 = Qt::AlignRight | Qt::AlignVCenter;
const QString kDinheiroOR5 = QStringLiteral("#,##0.00");

// Returns the element so that callers can chain an alignment or a background onto the bold
// caption.
Element& rotuloOR5(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

}  // namespace

TfrmImpressaoOR5::TfrmImpressaoOR5()
{
    qr.title = QStringLiteral("Orçamento de Venda");
    // Set before the width is read below, because L has to be the printable width of the turned
    // page; the lines, the letterhead and the footer image all span it.
    qr.page.landscape = true;
    const int L = qr.page.printableWidth();  // 2770

    Band& h = qr.addBand(BandKind::PageHeader, 270);
    h.addImage(0, 0, 400, 260).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
    // Covers the same area as the logo and the company texts and is added before those texts. Abre
    // decides whether it is shown.
    h.addImage(0, 0, L, 260).withName(QStringLiteral("imgCabecalho")).withFit(ImageFit::KeepAspect);
    texto(h, 420, 0, 1600, 50, "NM_PESSOA").bold().withSize(11);
    texto(h, 420, 55, 1600, 40, "lblEndEmpresa");
    rotuloOR5(h, 420, 100, 90, "CEP:");
    texto(h, 510, 100, 250, 40, "NO_CEP");
    texto(h, 780, 100, 800, 40, "CIDADE");
    rotuloOR5(h, 420, 145, 110, "CNPJ:");
    texto(h, 530, 145, 400, 40, "NO_CNPJ_CPF");
    rotuloOR5(h, 950, 145, 180, "Inscr.Est:");
    texto(h, 1130, 145, 400, 40, "NO_IE_RG");
    rotuloOR5(h, 420, 190, 130, "Fone 1:");
    texto(h, 550, 190, 350, 40, "NO_FONE");
    rotuloOR5(h, 920, 190, 130, "Fone 2:");
    texto(h, 1050, 190, 350, 40, "FAX");
    rotuloOR5(h, 1420, 190, 80, "Site:");
    texto(h, 1500, 190, 500, 40, "NM_WEB_SITE");
    rotuloOR5(h, 2020, 190, 120, "E-mail:");
    texto(h, 2140, 190, 630, 40, "NM_E_MAIL");

    Band& c = qr.addChild(h, 250);
    c.name = QStringLiteral("ChildBand1");
    c.addLine(0, 2, L, 0);
    texto(c, 0, 8, 1800, 55, "lblTitulo").withSize(12).bold();
    rotuloOR5(c, 1850, 15, 60, "Nº:");
    texto(c, 1910, 15, 250, 40, "NR_NOTA_FISCAL");
    rotuloOR5(c, 2170, 15, 150, "Emissão:");
    texto(c, 2320, 15, 200, 40, "DT_EMISSAO");
    rotuloOR5(c, 2530, 15, 120, "Página:");
    // The text is a pattern for the system element: the page number and the page count take the
    // places of %1 and %2, as in "2/5".
    c.addSystem(2650, 15, 120, 40, SystemData::PageOfCount).withName(QStringLiteral("lbPagTotal")).text = QStringLiteral("%1/%2");
    rotuloOR5(c, 0, 70, 140, "Cliente:");
    texto(c, 140, 70, 1300, 40, "NM_CLIENTE");
    rotuloOR5(c, 1460, 70, 200, "CNPJ/CPF:");
    texto(c, 1660, 70, 400, 40, "CNPJ_CLIENTE");
    rotuloOR5(c, 2080, 70, 220, "Ins.Est./RG:");
    texto(c, 2300, 70, 470, 40, "IE_CLIENTE");
    rotuloOR5(c, 0, 115, 170, "Endereço:");
    texto(c, 170, 115, 1300, 40, "lblEndCliente");
    rotuloOR5(c, 1480, 115, 90, "CEP:");
    texto(c, 1570, 115, 250, 40, "CEP_CLIENTE");
    texto(c, 1840, 115, 600, 40, "ESTADO");
    rotuloOR5(c, 0, 160, 150, "Contato:");
    texto(c, 150, 160, 600, 40, "NM_CONTATO");
    rotuloOR5(c, 770, 160, 110, "Depto:");
    texto(c, 880, 160, 400, 40, "DS_DEPARTAMENTO");
    rotuloOR5(c, 1300, 160, 130, "Fone 1:");
    texto(c, 1430, 160, 300, 40, "FONE_CLIENTE");
    rotuloOR5(c, 1740, 160, 130, "Fone 2:");
    texto(c, 1870, 160, 300, 40, "FAX_CLIENTE");
    rotuloOR5(c, 2180, 160, 120, "E-mail:");
    texto(c, 2300, 160, 470, 40, "DS_EMAIL");

    // Column captions: a page that starts after the last item has none.
    Band& cab = qr.addChild(c, 60);
    cab.name = QStringLiteral("ChildBand4");
    const char* titulos[] = {"Item", "Descrição", "Preço Unit. R$", "Valor R$ ICM/ST", "Qtde", "Prazo Entrega",
                             "Preço Total R$", "Valor Total R$"};
    // Positions and widths are shared by the captions and the detail fields, which keeps them
    // aligned. Each column starts where the one before it ends, for example 120 + 1130 = 1250, and
    // the last ends at 2480 + 290 = 2770, the full width. Changing one width means moving every
    // column after it.
    const int x[] = {0, 120, 1250, 1500, 1750, 1950, 2200, 2480};
    const int w[] = {120, 1130, 250, 250, 200, 250, 280, 290};
    for (int k = 0; k < 8; ++k)
        rotuloOR5(cab, x[k], 10, w[k], titulos[k])
            .withBackground(QColor(220, 220, 220))
            .align(k >= 2 ? kDireitaOR5 : Qt::AlignLeft | Qt::AlignVCenter);
    // Evaluated as each page starts, not now; it reads the same rows that the report moves
    // through, so it must refer to the member and not to a copy.
    cab.beforePrint = [this](Band&) { return !IBQ_Itens.eof(); };

    Band& d = qr.addBand(BandKind::Detail, 130);
    d.addField(x[0], 0, w[0], 40, QStringLiteral("NO_ITEM"));
    // The description column stacks three lines, at 0, 42 and 84: name, product code and NCM.
    // Together with the rule at 128 they take up the band's height of 130.
    d.addField(x[1], 0, w[1], 40, QStringLiteral("NM_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    d.addField(x[1], 42, w[1], 40, QStringLiteral("CODIGOPRODUTO"));
    d.addField(x[1], 84, w[1], 40, QStringLiteral("NCM"));
    d.addField(x[2], 0, w[2], 40, QStringLiteral("VL_UNITARIO")).withMask(kDinheiroOR5).align(kDireitaOR5);
    d.addField(x[3], 0, w[3], 40, QStringLiteral("VL_ICMS_SUBST")).withMask(kDinheiroOR5).align(kDireitaOR5);
    // Named so that Abre can set the quantity mask from the print parameters.
    d.addField(x[4], 0, w[4], 40, QStringLiteral("QT_PRODUTO")).withName(QStringLiteral("QT_PRODUTO")).align(kDireitaOR5);
    // A delivery time of 15 prints as "15 dias". Zero prints "ISVP", and so does a null or
    // non-numeric value, since toInt turns both into 0.
    d.addExpression(x[5], 0, w[5], 40, [](const Context& ctx) -> QVariant {
         const int dias = ctx.row().value(QStringLiteral("QT_DIAS_PRAZO_ENTREGA")).toInt();
         return dias != 0 ? QString::number(dias) + QStringLiteral(" dias") : QStringLiteral("ISVP");
     }).withName(QStringLiteral("lblPrazo")).align(kDireitaOR5);
    d.addField(x[6], 0, w[6], 40, QStringLiteral("PRECO_TOTAL")).withMask(kDinheiroOR5).align(kDireitaOR5);
    d.addField(x[7], 0, w[7], 40, QStringLiteral("VALOR_TOTAL")).withMask(kDinheiroOR5).align(kDireitaOR5);
    d.addLine(0, 128, L, 0).withPen(1);

    Band& s = qr.addBand(BandKind::Summary, 150);
    const struct {
        const char* rotulo;
        const char* nome;
        int y;
    } totais[] = {{"Total de Produtos R$", "VL_PRODUTOS", 10}, {"Total R$ ICMS/ST", "VL_ICMS_SUBST", 55}, {"Valor Total R$", "VL_TOTAL_NF", 100}};
    // Unlike the detail's amounts these are plain texts without a mask; Abre formats the values of
    // the customer row before it sets them.
    for (const auto& t : totais) {
        rotuloOR5(s, 1900, t.y, 450, t.rotulo).align(kDireitaOR5);
        texto(s, 2370, t.y, 400, 40, t.nome).align(kDireitaOR5);
    }
    Band& cond = qr.addChild(s, 250);
    cond.name = QStringLiteral("ChildBand2");
    cond.addLine(0, 5, L, 0);
    const struct {
        const char* rotulo;
        const char* nome;
        int x, y;
    } condicoes[] = {{"Ref.Cliente:", "DS_PEDIDO_CLIENTE", 0, 15},      {"Tipo de Frete:", "DS_TP_FRETE", 0, 60},
                     {"Plano do Pagto:", "NM_PLANO_PAGTO", 0, 105},      {"Prazo de Entrega:", "lblPrazoEntrega", 0, 150},
                     {"Validade de Proposta:", "PROPOSTA", 0, 195},      {"Representante:", "REPRESENTANTE", 1400, 15},
                     {"Fone:", "FONE_REPRESENTANTE", 1400, 60},         {"Email:", "EMAILREPRESENTANTE", 1400, 105}};
    for (const auto& v : condicoes) {
        rotuloOR5(cond, v.x, v.y, 380, v.rotulo);
        texto(cond, v.x + 380, v.y, 950, 40, v.nome);
    }
    // A fixed text that Abre leaves alone: the delivery time is given per item in the detail band.
    el("lblPrazoEntrega")->text = QStringLiteral("Conforme coluna Prazo");
    Band& obs = qr.addChild(cond, 100);
    obs.name = QStringLiteral("ChildBand3");
    rotuloOR5(obs, 0, 5, 800, "OBSERVAÇÕES IMPORTANTES:");
    texto(obs, 0, 50, L, 40, "TX_INFORMACAO_IMPRESSAO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    // Drops the whole band, heading included, when the remarks are empty or only blanks. The check
    // runs at print time and so sees the text set by Abre.
    obs.beforePrint = [this](Band&) { return !el("TX_INFORMACAO_IMPRESSAO")->text.trimmed().isEmpty(); };

    // Starts with no height, so that a document without a footer image loses no space; Abre
    // enlarges the band when there is one.
    Band& f = qr.addBand(BandKind::PageFooter, 0);
    f.addImage(0, 0, L, 150).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect);
}

// Must run after the constructor and before the preview. If the customer query is empty it returns
// early, with copies, item source, quantity mask and logo set but the heading, totals, letterhead
// and footer untouched.
void TfrmImpressaoOR5::Abre(int idNfComercio)
{
    qr.copies = printing::contextoImpressao().iCopias;
    IBQ_CLiente = printing::AbreClienteOR5(idNfComercio);
    IBQ_Itens = printing::AbreItensOR5(idNfComercio);
    qr.source = &fonte(IBQ_Itens);
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    el("QT_PRODUTO")->mask = p.mascaraQuantidade;
    // Data that can't be decoded gives a null image.
    el("imgLogoMarca")->image = QImage::fromData(p.logo);
    if (IBQ_CLiente.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_CLiente[campo].asString(); };
    const int nat = IBQ_CLiente["ID_NAT_OPERACAO"].asInteger();
    const platform::db::Rows e = printing::AbreEmitenteLayout(IBQ_CLiente["ID_EMPRESA"].asInteger());
    const printing::ContatosPessoa ce = printing::LeContatosPessoa(IBQ_CLiente["ID_EMPRESA"].asInteger());
    // The company's registration data is optional: without a row its texts are skipped, while
    // phone, fax and e-mail, which come from a separate read, are set in either case.
    if (!e.eof()) {
        const auto es = [&](const char* c) { return e[c].asString(); };
        poe("NM_PESSOA", es("NM_PESSOA"));
        poe("lblEndEmpresa", FcMontaEndereco(es("NM_LOGRADOURO"), es("DS_NUMERO"), es("NM_BAIRRO"), es("DS_COMPLEMENTO")));
        poe("NO_CEP", es("NO_CEP"));
        poe("CIDADE", es("NM_CIDADE") + QLatin1Char('-') + es("SG_ESTADO"));
        poe("NO_CNPJ_CPF", FormataCNPJCPF(es("NO_CNPJ_CPF").trimmed()));
        poe("NO_IE_RG", es("NO_IE_RG"));
        poe("NM_WEB_SITE", es("NM_WEB_SITE"));
    }
    poe("NO_FONE", ce.fone);
    poe("FAX", ce.fax);
    poe("NM_E_MAIL", ce.email);
    poe("lblTitulo", s("NM_IMPRESSAO"));
    poe("NR_NOTA_FISCAL", s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", DataBr(IBQ_CLiente["DT_EMISSAO"].asDate()));
    // Both queries have columns such as NM_PESSOA, NO_CEP and NO_CNPJ_CPF. The elements of those
    // names belong to the company, so the customer's values go to elements with names of their
    // own.
    poe("NM_CLIENTE", s("NM_PESSOA"));
    poe("CNPJ_CLIENTE", FormataCNPJCPF(s("NO_CNPJ_CPF").trimmed()));
    poe("IE_CLIENTE", s("NO_IE_RG"));
    poe("lblEndCliente", FcMontaEndereco(s("NM_LOGRADOURO"), s("DS_NUMERO"), s("NM_BAIRRO"), s("DS_COMPLEMENTO")));
    poe("CEP_CLIENTE", s("NO_CEP"));
    poe("ESTADO", s("ESTADO"));
    poe("FONE_CLIENTE", s("NO_FONE"));
    poe("FAX_CLIENTE", s("NO_FAX"));
    // These elements are named after their columns, so one string serves both to read and to
    // write; renaming either side breaks the pair.
    for (const char* campo : {"NM_CONTATO", "DS_DEPARTAMENTO", "DS_EMAIL", "DS_PEDIDO_CLIENTE", "DS_TP_FRETE",
                              "NM_PLANO_PAGTO", "PROPOSTA", "REPRESENTANTE", "FONE_REPRESENTANTE", "EMAILREPRESENTANTE",
                              "TX_INFORMACAO_IMPRESSAO"})
        poe(campo, s(campo));
    for (const char* campo : {"VL_PRODUTOS", "VL_ICMS_SUBST", "VL_TOTAL_NF"})
        poe(campo, platform::formatFloat(IBQ_CLiente[campo].asDecimal(), kDinheiroOR5));
    // The letterhead goes over the company block, which stays printed.
    const QString cab = printing::ArquivoCabecalho(nat);
    Element* imgCab = el("imgCabecalho");
    // No file name and data that can't be decoded both end in a null image, which hides the
    // element on the next line and leaves the company block visible.
    imgCab->image = cab.isEmpty() ? QImage() : QImage::fromData(printing::LeImagem(cab, true));
    imgCab->visible = !imgCab->image.isNull();
    Element* rodape = el("imgRodape");
    // Has to come before the height is set, because the next line relies on the visibility it
    // leaves. A visible footer gets 160, which is the image's 150 plus a margin of 10.
    AplicaRodape(*rodape, nat);
    qr.band(BandKind::PageFooter)->height = rodape->visible ? 160 : 0;
}

namespace printing::forms {

// Joins the address as street, number, complement and district; the last two print in the reverse
// of their parameter order. "Rua A", "12", "Centro" and "Sala 3" give "Rua A, Nº 12, Sala 3,
// Centro". Parts are trimmed, and an empty complement or district is left out with its comma.
QString FcMontaEndereco(const QString& rua, const QString& numero, const QString& bairro, const QString& complemento)
{
    QString s = rua.trimmed();
    // Without a street the text starts at the number, as in "Nº 12", with no leading comma. The
    // "Nº " is written even if the number is empty.
    s = s.isEmpty() ? QStringLiteral("Nº ") + numero.trimmed() : s + QStringLiteral(", Nº ") + numero.trimmed();
    for (const QString& parte : {complemento.trimmed(), bairro.trimmed()})
        if (!parte.isEmpty())
            s = s.trimmed().isEmpty() ? parte : s + QStringLiteral(", ") + parte;
    return s;
}

// Needs the document's id in the print context. It returns true whether or not the document was
// found.
bool ImprimeModeloOR5()
{
    auto* layout = new TfrmImpressaoOR5;
    layout->Abre(contextoImpressao().idNfComercio);
    PartesLayout partes;
    // From here on the list holds the layout and is moved into the preview, so everything that
    // needs the pointer, such as Abre, comes first.
    partes.emplace_back(layout);
    MostraPreviewComposto(std::move(partes), QStringLiteral("previewOrcamentoOR5"));
    return true;
}

}  // namespace printing::forms
