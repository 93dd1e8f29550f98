/*
 * Builds a purchase order as three separate reports: the supplier heading, the item table, and the
 * totals with conditions and signature. Each constructor lays out named elements and Abre loads
 * the operation; the heading and totals are filled there, while the item texts are filled as each
 * group header prints. PartesOC1 opens the three in reading order and ImprimeModeloOC1 hands them
 * to one composite preview. The copies, title and operation come from the shared print context,
 * which has to be set beforehand.
 */
#include "printing/forms/UnImpressaoOC1.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaOC1 = Qt::AlignRight | Qt::AlignVCenter;

Element& rotuloOC1(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

}  // namespace

// Lays out the heading only. The element names are the keys Abre passes to `poe`, and they need
// not match the query's columns: NM_PESSOA, for one, is filled from NM_DESTINATARIO.
TfrmOrdemCompra::TfrmOrdemCompra()
{
    qr.title = QStringLiteral("Ordem de Compra");
    Band& t = qr.addBand(BandKind::Title, 330);
    t.addLine(0, 2, 1900, 0);
    texto(t, 0, 10, 1100, 55, "lbTitulo").withSize(12).bold();
    rotuloOC1(t, 1120, 15, 60, "Nº");
    texto(t, 1180, 15, 250, 40, "NR_NOTA_FISCAL");
    rotuloOC1(t, 1440, 15, 160, "Emissão:");
    texto(t, 1600, 15, 300, 40, "DT_EMISSAO");
    rotuloOC1(t, 0, 70, 200, "Fornecedor:");
    texto(t, 200, 70, 1200, 40, "NM_PESSOA").bold();
    rotuloOC1(t, 1420, 70, 140, "Código:");
    texto(t, 1560, 70, 340, 40, "ID_PESSOA");
    rotuloOC1(t, 0, 115, 190, "CNPJ/CPF:");
    texto(t, 190, 115, 500, 40, "NO_CNPJ_CPF");
    rotuloOC1(t, 720, 115, 260, "Inscr.Est/RG:");
    texto(t, 980, 115, 500, 40, "NO_IE_RG");
    rotuloOC1(t, 0, 160, 180, "Endereço:");
    texto(t, 180, 160, 1720, 40, "lblEndereco");
    texto(t, 180, 200, 1720, 40, "lblCidadeCep");
    rotuloOC1(t, 0, 245, 150, "Contato:");
    texto(t, 150, 245, 800, 40, "NM_CONTATO");
    rotuloOC1(t, 970, 245, 260, "Departamento:");
    texto(t, 1230, 245, 670, 40, "DS_DEPARTAMENTO");
    rotuloOC1(t, 0, 288, 130, "Fone 1:");
    texto(t, 130, 288, 400, 40, "NO_FONE");
    rotuloOC1(t, 550, 288, 130, "Fone 2:");
    texto(t, 680, 288, 400, 40, "NO_FAX");
    rotuloOC1(t, 1100, 288, 120, "e-mail:");
    texto(t, 1220, 288, 680, 40, "NM_E_MAIL");
}

void TfrmOrdemCompra::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    qr.copies = c.iCopias;
    poe("lbTitulo", c.NmImpressao);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    // Without a document the part keeps its title and copies, and the remaining values stay as the
    // constructor left them.
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return doc[campo].asString(); };
    empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    poe("NR_NOTA_FISCAL", s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", DataBr(doc["DT_EMISSAO"].asDate()));
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("ID_PESSOA", s("ID_DESTINATARIO_REMETENTE"));
    poe("NO_CNPJ_CPF", FormataCNPJCPF(s("CNPJ_DESTINATARIO").trimmed()));
    poe("NO_IE_RG", s("IE_DESTINATARIO"));
    // The supplier's address the document bills to.
    const platform::db::Rows e = AbreEnderecoLayout(doc["ID_END_FATURAMENTO"].asInteger());
    // A missing address gives empty strings instead of reading a row that is not there.
    const auto es = [&](const char* campo) { return e.eof() ? QString() : e[campo].asString(); };
    // The separators are fixed, whichever pieces are blank: street "Rua A", number 10, no
    // complement and district "Centro" give "Rua A,10", three spaces, then "- Centro".
    poe("lblEndereco", es("NM_LOGRADOURO") + QLatin1Char(',') + es("DS_NUMERO") + QStringLiteral("  ")
                           + es("DS_COMPLEMENTO") + QStringLiteral(" - ") + es("NM_BAIRRO"));
    poe("lblCidadeCep", es("CIDADEESTADO") + QStringLiteral("   CEP:") + CepFormatado(es("NO_CEP")));
    const ContatosPessoa ct = LeContatosPessoa(doc["ID_DESTINATARIO_REMETENTE"].asInteger());
    poe("NM_CONTATO", ct.contato);
    poe("DS_DEPARTAMENTO", ct.departamento);
    poe("NO_FONE", ct.fone);
    poe("NO_FAX", ct.fax);
    poe("NM_E_MAIL", ct.email);
}

TfrmOrdemCompra1::TfrmOrdemCompra1()
{
    qr.title = QStringLiteral("Ordem de Compra - Produtos");
    Band& t = qr.addBand(BandKind::Title, 150);
    t.addText(0, 5, 1900, 50, QStringLiteral("Produtos")).bold().withSize(10);
    // These four arrays are parallel and must keep the same length and order. Each column starts
    // where the previous one ends, 0 + 280 = 280, 280 + 280 = 560, up to 1550 + 350 = 1900, so
    // widening one means shifting those after it.
    const char* titulos[] = {"Código Interno", "Código Fabr.", "Unid.", "Qtde", "Preço Unitário", "Preço Total", "Valor do IPI"};
    const char* nomes[] = {"CD_PRODUTO", "CD_PRODUTO_FAB", "DS_UNIDADE", "QT_PRODUTO", "VL_UNITARIO", "VL_TOTAL", "VL_IPI"};
    const int x[] = {0, 280, 560, 700, 900, 1200, 1550};
    const int w[] = {280, 280, 140, 200, 300, 350, 350};
    const QColor cinza(220, 220, 220);
    rotuloOC1(t, 0, 58, 1900, "Nome do Produto").withBackground(cinza);
    // The item is printed by the group header, one per item id, with the product name above its
    // row of values. The detail band further down therefore has no height.
    Group& g = qr.addGroup(QStringLiteral("ID_NF_COMERCIO_ITEM"), 95, 0);
    Band& b = *g.header;
    texto(b, 0, 2, 1900, 40, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    for (int k = 0; k < 7; ++k) {
        // From index 3, the quantity, the columns hold numbers and are right-aligned, in the
        // heading and the values alike.
        rotuloOC1(t, x[k], 100, w[k], titulos[k]).withBackground(cinza).align(k >= 3 ? kDireitaOC1 : Qt::AlignLeft | Qt::AlignVCenter);
        texto(b, x[k], 48, w[k], 40, nomes[k]).align(k >= 3 ? kDireitaOC1 : Qt::AlignLeft | Qt::AlignVCenter).withBackground(Qt::white);
    }
    // The callback keeps `this`, which holds because PartesOC1 moves only the owning pointer; the
    // part itself stays where it was created.
    b.beforePrint = [this](Band&) { return QRGroup1BeforePrint(); };
    qr.addBand(BandKind::Detail, 0);
    RodapePadrao(*this, true);
}

void TfrmOrdemCompra1::Abre(int idNfComercio)
{
    qr.copies = contextoImpressao().iCopias;
    // The rows are kept in the member because QRGroup1BeforePrint reads its values from there
    // while rendering moves through the source. Both have to refer to the same object, so the
    // source is made from the member after the assignment.
    IBQ_Produtos = AbreItensLayout(idNfComercio);
    qr.source = &fonte(IBQ_Produtos);
    const ParametrosImpressao p = LeParametrosImpressao();
    mascaraQuantidade_ = p.mascaraQuantidade;
    mascaraValor_ = p.mascaraValor;
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (!doc.eof())
        empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger(), false, true);
}

// Copies the current item into the group header just before it prints. It depends on Abre for the
// rows and for both masks, and returning true lets the header print.
bool TfrmOrdemCompra1::QRGroup1BeforePrint()
{
    const platform::db::Rows& i = IBQ_Produtos;
    for (const char* c : {"NM_PRODUTO", "CD_PRODUTO", "CD_PRODUTO_FAB", "DS_UNIDADE"})
        poe(c, i[c].asString());
    poe("QT_PRODUTO", Mascara(i["QT_PRODUTO"].asDecimal(), mascaraQuantidade_));
    poe("VL_UNITARIO", Mascara(i["VL_UNITARIO"].asDecimal(), mascaraValor_));
    // The total is calculated, not read, and uses the full stored price rather than the masked
    // text: 3 at 1.255 is 3.765 before the two-decimal mask applies.
    poe("VL_TOTAL", platform::formatFloat(i["QT_PRODUTO"].asDecimal() * i["VL_UNITARIO"].asDecimal(),
                                          QStringLiteral("#,###,###.00")));
    poe("VL_IPI", Dinheiro2(i["VL_IPI"].asDecimal()));
    return true;
}

TfrmOrdemCompra2::TfrmOrdemCompra2()
{
    qr.title = QStringLiteral("Ordem de Compra - Totais");
    Band& t = qr.addBand(BandKind::Title, 170);
    t.addLine(0, 5, 1900, 0);
    const struct {
        const char* rotulo;
        const char* nome;
        int x, y;
    } valores[] = {{"Valor do Frete:", "VL_FRETE", 0, 20},        {"Valor do Seguro:", "VL_SEGURO", 650, 20},
                   {"Outras Despesas:", "VL_OUT_DESPESAS", 1300, 20}, {"Valor Produtos:", "VL_PRODUTOS", 0, 65},
                   {"Valor IPI:", "VL_IPI", 650, 65},             {"Valor Desconto:", "VL_DESCONTO", 1300, 65},
                   {"Valor Total:", "VL_TOTAL_NF", 1300, 115}};
    // Each value starts 290 after its caption, so the right-hand column ends at 1300 + 290 + 300 =
    // 1890. VL_IPI here is the document's amount; the item part has an element of the same name,
    // but in its own report.
    for (const auto& v : valores) {
        rotuloOC1(t, v.x, v.y, 290, v.rotulo);
        texto(t, v.x + 290, v.y, 300, 40, v.nome).align(kDireitaOC1);
    }
    // Looked up by name, so it has to follow the loop that creates the element.
    el("VL_TOTAL_NF")->bold();
    Band& s = qr.addBand(BandKind::Summary, 250);
    s.addLine(0, 5, 1900, 0);
    rotuloOC1(s, 0, 15, 250, "Observações:");
    texto(s, 0, 60, 900, 40, "TX_OBS_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const struct {
        const char* rotulo;
        const char* nome;
    } condicoes[] = {{"Plano de Pagto:", "NM_PLANO_PAGTO"},
                     {"Tipo de Frete:", "DS_TP_FRETE"},
                     {"Transportador:", "NM_TRANSPORTADOR"},
                     {"Orçamento:", "DS_PEDIDO_CLIENTE"}};
    for (int k = 0; k < 4; ++k) {
        rotuloOC1(s, 950, 15 + k * 45, 300, condicoes[k].rotulo);
        texto(s, 1250, 15 + k * 45, 650, 40, condicoes[k].nome);
    }
    Band& a = qr.addChild(s, 230);
    a.addText(0, 10, 1900, 40, QStringLiteral("Autorizo a compra destes produtos nas condições acima descritas."));
    a.addText(0, 70, 900, 40, QStringLiteral("Atenciosamente,"));
    texto(a, 0, 140, 900, 40, "NM_VENDEDOR").bold();
    texto(a, 0, 180, 900, 40, "EMAIL_VENDEDOR");
    Band& f = RodapePadrao(*this, false);
    // The image occupies 110 to 260 of the footer, below the standard content, and is restricted
    // to the last page.
    f.addImage(0, 110, 1900, 150).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect).lastPageOnly = true;
}

void TfrmOrdemCompra2::Abre(int idNfComercio)
{
    qr.copies = contextoImpressao().iCopias;
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    for (const char* c : {"VL_FRETE", "VL_SEGURO", "VL_OUT_DESPESAS", "VL_PRODUTOS", "VL_IPI", "VL_DESCONTO", "VL_TOTAL_NF"})
        poe(c, Dinheiro2(doc[c].asDecimal()));
    for (const char* c : {"TX_OBS_NF", "NM_PLANO_PAGTO", "DS_TP_FRETE", "NM_TRANSPORTADOR", "DS_PEDIDO_CLIENTE",
                          "NM_VENDEDOR", "EMAIL_VENDEDOR"})
        poe(c, doc[c].asString());
    Element* r = el("imgRodape");
    AplicaRodape(*r, doc["ID_NAT_OPERACAO"].asInteger());
    // Visibility is tested only after AplicaRodape has worked on the image. The footer is set to
    // 270 just when the image shows, enough for its lower edge at 260; otherwise it keeps its
    // former height.
    if (r->visible)
        qr.band(BandKind::PageFooter)->height = 270;
}

// The order of the list is the order of the document. Each part is opened before it is added and
// reads the operation by itself, so none depends on another having run.
PartesLayout PartesOC1(int idNfComercio)
{
    PartesLayout partes;
    auto cabecalho = std::make_unique<TfrmOrdemCompra>();
    cabecalho->Abre(idNfComercio);
    partes.push_back(std::move(cabecalho));
    auto itens = std::make_unique<TfrmOrdemCompra1>();
    itens->Abre(idNfComercio);
    partes.push_back(std::move(itens));
    auto totais = std::make_unique<TfrmOrdemCompra2>();
    totais->Abre(idNfComercio);
    partes.push_back(std::move(totais));
    return partes;
}

// Takes the operation from the print context and returns true in every case, also when the
// operation yields no document.
bool ImprimeModeloOC1()
{
    MostraPreviewComposto(PartesOC1(contextoImpressao().idNfComercio), QStringLiteral("previewOrdemCompraOC1"));
    return true;
}

}  // namespace printing::forms
