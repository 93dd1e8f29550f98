/*
 * Builds the OR3 quote from five parts: heading, equipment, products, services and totals.
 * Constructors place the bands, and Abre reads the data and fills each part's own company block.
 * Products and services share one class, told apart by a flag, whose rows are written by
 * LinhaBeforePrint, while the equipment part binds its fields straight to the columns. Memo blocks
 * drop out when their text is blank. PartesOR3 opens the parts in printing order and
 * ImprimeModeloOR3 hands them to the preview.
 */
#include "printing/forms/UnImpressaoOR3.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaOR3 = Qt::AlignRight | Qt::AlignVCenter;
// Used for the line totals and for the sums at the end, so that both are written alike.
const QString kMascaraTotalOR3 = QStringLiteral("###,###,###,##0.00");

Element& rotuloOR3(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

// A band of a caption over a memo, printed only when the memo has text.
Band& blocoTextoOR3(ParteLayout& p, Band& pai, const char* titulo, const char* nome)
{
    // With a title the caption takes the first 45 and the memo starts below it; without one the
    // memo starts at the top and the band is half as high.
    Band& b = p.qr.addChild(pai, titulo ? 90 : 45);
    if (titulo)
        rotuloOR3(b, 0, 0, 900, titulo);
    p.texto(b, 0, titulo ? 45 : 0, 1900, 40, nome).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    // The test runs at printing time, so it sees texts set by Abre as well as those set for each
    // row. The callback keeps the part's reference and the bare name pointer, so both must outlive
    // the layout; callers pass string literals.
    b.beforePrint = [&p, nome](Band&) { return !p.el(nome)->text.trimmed().isEmpty(); };
    return b;
}

// Page settings that every constructor of this layout applies first, so that the margins agree
// from part to part.
void setupOR3(ParteLayout& p)
{
    p.qr.page.rightMargin = 70;
    p.qr.page.bottomMargin = 150;
    p.qr.title = QStringLiteral("Orçamento");
}

}  // namespace

// Lays out the title and recipient, a child band with the contact, and a detail band for the
// opening text.
TfrmOrcamentoModelo3::TfrmOrcamentoModelo3()
{
    setupOR3(*this);
    Band& t = qr.addBand(BandKind::Title, 200);
    t.addLine(0, 2, 1900, 0);
    texto(t, 0, 10, 1400, 55, "lblTitulo").withSize(12).bold();
    rotuloOR3(t, 1420, 15, 160, "Emissão:");
    texto(t, 1580, 15, 320, 45, "DT_EMISSAO");
    texto(t, 0, 70, 200, 40, "lblParte").bold();
    texto(t, 200, 70, 1700, 40, "NM_PESSOA");
    rotuloOR3(t, 0, 112, 200, "Endereço:");
    texto(t, 200, 112, 1700, 40, "lblEndereco");
    texto(t, 200, 154, 1700, 40, "lblBairroCidade");
    Band& c = qr.addChild(t, 100);
    rotuloOR3(c, 0, 5, 150, "Contato:");
    texto(c, 150, 5, 800, 40, "NM_CONTATO");
    rotuloOR3(c, 1000, 5, 250, "Departamento:");
    texto(c, 1250, 5, 650, 40, "DS_DEPARTAMENTO");
    rotuloOR3(c, 0, 50, 100, "Fone:");
    texto(c, 100, 50, 400, 40, "NO_FONE");
    rotuloOR3(c, 520, 50, 130, "Fone 2:");
    texto(c, 650, 50, 350, 40, "NO_FAX");
    rotuloOR3(c, 1000, 50, 130, "E-mail:");
    texto(c, 1130, 50, 770, 40, "DS_EMAIL");
    // The opening text is the only thing in the detail band, which is dropped when that text is
    // blank.
    Band& d = qr.addBand(BandKind::Detail, 45);
    texto(d, 0, 0, 1900, 40, "TX_INICIAL").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    d.beforePrint = [this](Band&) { return !el("TX_INICIAL")->text.trimmed().isEmpty(); };
}

// Fills the heading, taking names and contact from the document but the address from a separate
// lookup.
void TfrmOrcamentoModelo3::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    qr.copies = c.iCopias;
    // The heading lists no rows of its own, so it gets a source of a single line for its detail
    // band. This is set before the document is checked.
    qr.source = &umaLinha();
    IBQ_Pedido = AbreDocumentoLayout(idNfComercio);
    if (IBQ_Pedido.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Pedido[campo].asString(); };
    empresa().preenche(IBQ_Pedido["ID_EMPRESA"].asInteger(), IBQ_Pedido["ID_NAT_OPERACAO"].asInteger());
    poe("lblTitulo", c.NmImpressao + QStringLiteral(" - ") + s("DS_SERIE_NF") + QStringLiteral(" - Nº ")
                         + s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", DataBr(IBQ_Pedido["DT_EMISSAO"].asDate()));
    // Movements 1, 3 and 5 name the other party as supplier; any other number, such as 2 or 4,
    // names it as customer.
    const int movimento = IBQ_Pedido["ID_TP_MOV_ESTOQUE"].asInteger();
    poe("lblParte", movimento == 1 || movimento == 3 || movimento == 5 ? QStringLiteral("Fornecedor:")
                                                                       : QStringLiteral("Cliente:"));
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    // The address belongs to the party the document refers to in ID_DESTINATARIO_REMETENTE.
    const platform::db::Rows e = AbreEmitenteLayout(IBQ_Pedido["ID_DESTINATARIO_REMETENTE"].asInteger());
    // The street decides for both address lines: if it is null, the district and city stay blank
    // too.
    if (!e.eof() && !e["NM_LOGRADOURO"].isNull()) {
        poe("lblEndereco", e["NM_LOGRADOURO"].asString() + QStringLiteral(", ") + e["DS_NUMERO"].asString()
                               + QStringLiteral(" - ") + e["DS_COMPLEMENTO"].asString());
        poe("lblBairroCidade", e["NM_BAIRRO"].asString() + QStringLiteral("       ") + e["NM_CIDADE"].asString()
                                   + QStringLiteral(" - ") + e["SG_ESTADO"].asString());
    }
    // These elements carry the names of their columns, so a single loop can fill them.
    for (const char* campo : {"NM_CONTATO", "DS_DEPARTAMENTO", "NO_FONE", "NO_FAX", "DS_EMAIL", "TX_INICIAL"})
        poe(campo, s(campo));
}

// Lays out one block per piece of equipment. The fields are bound to columns by name, so no
// callback has to write them row by row.
TfrmOrcamentoModelo3Equipamentos::TfrmOrcamentoModelo3Equipamentos()
{
    setupOR3(*this);
    Band& d = qr.addBand(BandKind::Detail, 50);
    d.addLine(0, 2, 1900, 0);
    rotuloOR3(d, 0, 8, 260, "EQUIPAMENTO:");
    d.addField(260, 8, 800, 40, QStringLiteral("DS_PRODUTO"));
    rotuloOR3(d, 1080, 8, 130, "Modelo:");
    d.addField(1210, 8, 250, 40, QStringLiteral("NM_MODELO"));
    rotuloOR3(d, 1470, 8, 160, "Nº Série:");
    d.addField(1630, 8, 270, 40, QStringLiteral("NO_SERIE"));
    Band& a = qr.addChild(d, 45);
    rotuloOR3(a, 0, 0, 220, "Acessórios:");
    a.addField(220, 0, 1680, 40, QStringLiteral("DS_ACESSORIOS"));
    const struct {
        const char* titulo;
        const char* campo;
    } textos[] = {{"Defeito Reclamado:", "TX_DEFEITO_CLIENTE"},
                  {"Defeito Encontrado:", "TX_INFORMACOES_TECNICAS"},
                  {"Serviço Executado:", "TX_SERVICOS_EXECUTADOS"}};
    // Each text block hangs on the one before, which keeps complaint, finding and service in this
    // order under the accessories.
    Band* pai = &a;
    for (const auto& t : textos) {
        Band& b = qr.addChild(*pai, 90);
        rotuloOR3(b, 0, 0, 900, t.titulo);
        b.addField(0, 45, 1900, 40, QLatin1String(t.campo)).wrap().align(Qt::AlignLeft | Qt::AlignTop);
        // The column's name is copied into the callback, because the array t refers to is gone
        // when the constructor ends.
        const QString campo = QLatin1String(t.campo);
        // Bound fields have no text set by this class, so the test reads the current equipment row
        // itself.
        b.beforePrint = [this, campo](Band&) { return !IBQ_Equipamentos[campo].asString().trimmed().isEmpty(); };
        pai = &b;
    }
    // A quote without equipment leaves this whole part out.
    qr.printIfEmpty = false;
}

// Opens the equipment rows as the part's source. They stay in a member because the callbacks read
// them during printing; the document is needed only for the company block.
void TfrmOrcamentoModelo3Equipamentos::Abre(int idNfComercio)
{
    IBQ_Equipamentos = AbreEquipamentosLayout(idNfComercio);
    qr.source = &fonte(IBQ_Equipamentos);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (!doc.eof())
        empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
}

// Lays out the table of products or of services, depending on the flag, which also steers Abre and
// LinhaBeforePrint.
TfrmOrcamentoModelo3Linhas::TfrmOrcamentoModelo3Linhas(bool servicos) : servicos_(servicos)
{
    setupOR3(*this);
    Band& t = qr.addBand(BandKind::Title, 100);
    t.addLine(0, 5, 1900, 0);
    Band& d = qr.addBand(BandKind::Detail, 45);
    if (!servicos) {
        rotuloOR3(t, 0, 12, 400, "PRODUTOS:");
        // The four arrays go together by index, so a new column needs an entry in each and a
        // higher loop limit. Each column starts where the last one ends: 600 + 200 = 800, and 1700
        // + 200 = 1900.
        const char* titulos[] = {"Código", "Unid.", "Qtde", "Preço Unit.", "Preço Total", "% IPI", "Valor IPI",
                                 "Valor ICMS/ST"};
        const char* nomes[] = {"CD_PRODUTO", "DS_UNIDADE", "QT_PRODUTO", "VL_UNITARIO", "VL_TOTAL", "PO_ALIQ_IPI",
                               "VL_IPI", "VL_ICMS_SUBST"};
        const int x[] = {600, 800, 900, 1060, 1230, 1400, 1520, 1700};
        const int w[] = {200, 100, 160, 170, 170, 120, 180, 200};
        texto(d, 0, 0, 600, 40, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        for (int k = 0; k < 8; ++k) {
            // From the quantity on, the columns hold numbers and are aligned to the right; the
            // code and unit before them stay on the left.
            rotuloOR3(t, x[k], 55, w[k], titulos[k])
                .align(k >= 2 ? kDireitaOR3 : Qt::AlignLeft | Qt::AlignVCenter)
                .withName(QStringLiteral("lbl") + QLatin1String(nomes[k]));
            texto(d, x[k], 0, w[k], 40, nomes[k]).align(k >= 2 ? kDireitaOR3 : Qt::AlignLeft | Qt::AlignVCenter);
        }
    } else {
        rotuloOR3(t, 0, 12, 400, "SERVIÇOS:");
        const char* titulos[] = {"Unid", "Qtde", "Valor Unit", "Preço Total"};
        const char* nomes[] = {"DS_UNIDADE", "QT_SERVICO", "VL_UNITARIO", "VL_TOTAL_SERVICO"};
        const int x[] = {1000, 1150, 1400, 1650};
        const int w[] = {150, 250, 250, 250};
        texto(d, 0, 0, 1000, 40, "DS_SERVICO_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        for (int k = 0; k < 4; ++k) {
            // Only the unit comes before the numbers here, so right alignment starts one column
            // earlier than for products.
            rotuloOR3(t, x[k], 55, w[k], titulos[k])
                .align(k >= 1 ? kDireitaOR3 : Qt::AlignLeft | Qt::AlignVCenter)
                .withName(QStringLiteral("lbl") + QLatin1String(nomes[k]));
            texto(d, x[k], 0, w[k], 40, nomes[k]).align(k >= 1 ? kDireitaOR3 : Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Hangs on the detail band, so LinhaBeforePrint has already written this service's text
        // when the block checks whether it is blank.
        blocoTextoOR3(*this, d, "Especificações Técnicas:", "TX_COMPLEMENTAR");
    }
    d.beforePrint = [this](Band&) { return LinhaBeforePrint(); };
}

// Picks rows, quantity mask and hiding flag by the kind of line. The source is set before the
// document is looked up, so a missing document does not keep the rows from being set.
void TfrmOrcamentoModelo3Linhas::Abre(int idNfComercio)
{
    const ParametrosImpressao p = LeParametrosImpressao();
    // Services have a quantity mask of their own; the unit price mask is the same for both kinds.
    mascaraQuantidade_ = servicos_ ? MascaraQuantidadeServico() : p.mascaraQuantidade;
    mascaraValor_ = p.mascaraValor;
    IBQ_Linhas = servicos_ ? AbreServicosLayout(idNfComercio) : AbreItensLayout(idNfComercio);
    qr.source = &fonte(IBQ_Linhas);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    // Hidden values hide the price columns; the hidden service values,
    // the service totals and the unit caption.
    omiteValores_ = doc[servicos_ ? "ST_OMITIR_VL_SERVICO" : "ST_OMITIR_VL_PRODUTO"].asString() == QLatin1String("S");
    const char* ocultos[] = {servicos_ ? "lblDS_UNIDADE" : "lblVL_UNITARIO", servicos_ ? "lblVL_TOTAL_SERVICO" : "lblVL_TOTAL",
                             servicos_ ? "VL_TOTAL_SERVICO" : "VL_UNITARIO", servicos_ ? "VL_TOTAL_SERVICO" : "VL_TOTAL"};
    // Visibility is set once for the whole table. LinhaBeforePrint writes only texts, so the
    // columns hidden here stay hidden on every row.
    for (const char* n : ocultos)
        mostra(n, !omiteValores_);
}

// Runs before each line and copies the current row into the elements. The two kinds share few
// columns, so services are finished first and return early. Returning true prints every row.
bool TfrmOrcamentoModelo3Linhas::LinhaBeforePrint()
{
    const platform::db::Rows& r = IBQ_Linhas;
    const auto s = [&](const char* c) { return r[c].asString(); };
    if (servicos_) {
        poe("DS_SERVICO_NF", s("DS_SERVICO_NF"));
        poe("DS_UNIDADE", s("DS_UNIDADE"));
        poe("QT_SERVICO", Mascara(r["QT_SERVICO"].asDecimal(), mascaraQuantidade_));
        poe("VL_UNITARIO", Mascara(r["VL_UNITARIO"].asDecimal(), mascaraValor_));
        // A service's total comes from its row as stored, unlike a product's, which is worked out
        // below.
        poe("VL_TOTAL_SERVICO", platform::formatFloat(r["VL_TOTAL_SERVICO"].asDecimal(), kMascaraTotalOR3));
        poe("TX_COMPLEMENTAR", s("TX_COMPLEMENTAR"));
        return true;
    }
    poe("NM_PRODUTO", s("NM_PRODUTO"));
    poe("CD_PRODUTO", s("CD_PRODUTO"));
    poe("DS_UNIDADE", s("DS_UNIDADE"));
    poe("QT_PRODUTO", Mascara(r["QT_PRODUTO"].asDecimal(), mascaraQuantidade_));
    poe("VL_UNITARIO", Mascara(r["VL_UNITARIO"].asDecimal(), mascaraValor_));
    // Quantity times unit price: 4 units at 2.25 give 9.00.
    poe("VL_TOTAL", platform::formatFloat(r["QT_PRODUTO"].asDecimal() * r["VL_UNITARIO"].asDecimal(), kMascaraTotalOR3));
    poe("PO_ALIQ_IPI", Dinheiro2(r["PO_ALIQ_IPI"].asDecimal()));
    poe("VL_IPI", Dinheiro2(r["VL_IPI"].asDecimal()));
    poe("VL_ICMS_SUBST", Dinheiro2(r["VL_ICMS_SUBST"].asDecimal()));
    return true;
}

// Lays out the totals in the title band and hangs the rest below it in turn: additional
// information, notes and terms, closing text, and the acceptance block.
TfrmOrcamentoModelo3Totais::TfrmOrcamentoModelo3Totais()
{
    setupOR3(*this);
    Band& t = qr.addBand(BandKind::Title, 160);
    t.addLine(0, 5, 1900, 0);
    const struct {
        const char* rotulo;
        const char* nome;
        int x, y;
    } totais[] = {{"Total Produtos:", "TOTAL_PRODUTOS", 0, 15},   {"Total Serviços:", "TOTAL_SERVICOS", 0, 60},
                  {"Total Geral:", "TOTAL_GERAL", 0, 105},        {"Descontos:", "VL_DESCONTO", 1000, 15},
                  {"Total IPI:", "VL_IPI", 1000, 60},             {"Total ICMS/ST:", "VL_ICMS_SUBST", 1000, 105}};
    for (const auto& v : totais) {
        rotuloOR3(t, v.x, v.y, 300, v.rotulo);
        texto(t, v.x + 300, v.y, 400, 40, v.nome).align(kDireitaOR3);
    }
    el("TOTAL_GERAL")->bold();
    // No title is passed, so the block is the memo alone; the same goes for the closing text
    // further down.
    Band& info = blocoTextoOR3(*this, t, nullptr, "TX_INFORMACAO_IMPRESSAO");
    Band& c = qr.addChild(info, 330);
    c.addLine(0, 5, 1900, 0);
    rotuloOR3(c, 0, 15, 250, "Observações:");
    texto(c, 0, 60, 900, 40, "TX_OBS_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const struct {
        const char* rotulo;
        const char* nome;
    } condicoes[] = {{"Condições de Pagto:", "PLANO_PAGTO"},       {"Tipo de Frete:", "DS_TP_FRETE"},
                     {"Sua Referência:", "DS_PEDIDO_CLIENTE"},      {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"},
                     {"Validade Deste Documento:", "QT_DIAS_VALIDADE"}, {"Tempo de Garantia:", "QT_DIAS_GARANTIA"}};
    // Six rows 50 apart start at 15; the last starts at 265 and ends at 305, inside the band's
    // 330. A seventh would need a higher band.
    for (int k = 0; k < 6; ++k) {
        rotuloOR3(c, 950, 15 + k * 50, 450, condicoes[k].rotulo);
        texto(c, 1400, 15 + k * 50, 500, 40, condicoes[k].nome);
    }
    Band& final = blocoTextoOR3(*this, c, nullptr, "TX_FINAL");
    Band& a = qr.addChild(final, 330);
    a.addText(0, 20, 1000, 40, QStringLiteral("Estamos à sua disposição para os esclarecimentos que se"));
    a.addText(0, 60, 1000, 40, QStringLiteral("fizerem necessários."));
    a.addText(0, 140, 1000, 40, QStringLiteral("Atenciosamente,"));
    texto(a, 0, 220, 900, 40, "NM_VENDEDOR").bold();
    a.addText(1050, 20, 850, 40, QStringLiteral("Declaro estar de acordo com as condições acima."));
    a.addText(1050, 100, 300, 40, QStringLiteral("Data")).align(Qt::AlignCenter);
    a.addText(1050, 145, 300, 40, QStringLiteral("_____/_____/________")).align(Qt::AlignCenter);
    a.addText(1400, 100, 500, 40, QStringLiteral("Assinatura")).align(Qt::AlignCenter);
    a.addText(1400, 145, 500, 40, QStringLiteral("_____________________________")).align(Qt::AlignCenter);
}

// Sums the lines, then fills in amounts and terms from the document. The sums need no document
// row, so they are written before that check.
void TfrmOrcamentoModelo3Totais::Abre(int idNfComercio)
{
    // The running totals of the products and services printed above.
    vl_total_items = vl_total_servicos = Decimal();
    // The rows are read again here, so the sums do not depend on the line parts having been opened
    // or printed. Lines of 2 x 10.00 and 3 x 5.00 add up to 35.00, by the same product that each
    // line prints.
    for (platform::db::Rows i = AbreItensLayout(idNfComercio); !i.eof(); i.next())
        vl_total_items += i["QT_PRODUTO"].asDecimal() * i["VL_UNITARIO"].asDecimal();
    for (platform::db::Rows s = AbreServicosLayout(idNfComercio); !s.eof(); s.next())
        vl_total_servicos += s["VL_TOTAL_SERVICO"].asDecimal();
    poe("TOTAL_PRODUTOS", platform::formatFloat(vl_total_items, kMascaraTotalOR3));
    poe("TOTAL_SERVICOS", platform::formatFloat(vl_total_servicos, kMascaraTotalOR3));
    // Products plus services only; discount, IPI and ICMS/ST are printed beside it and do not
    // enter the sum.
    poe("TOTAL_GERAL", platform::formatFloat(vl_total_items + vl_total_servicos, kMascaraTotalOR3));
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    const auto s = [&](const char* c) { return doc[c].asString(); };
    empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    for (const char* c : {"VL_DESCONTO", "VL_IPI", "VL_ICMS_SUBST"})
        poe(c, platform::formatFloat(doc[c].asDecimal(), QStringLiteral("###,###,##0.00")));
    for (const char* c : {"TX_INFORMACAO_IMPRESSAO", "TX_OBS_NF", "DS_TP_FRETE", "DS_PEDIDO_CLIENTE",
                          "DS_PRAZO_ENTREGA", "TX_FINAL", "NM_VENDEDOR"})
        poe(c, s(c));
    // Kept out of the loop above because the element's name differs from the column's, and a null
    // plan prints "Nenhum" instead of a blank.
    poe("PLANO_PAGTO", doc["NM_PLANO_PAGTO"].isNull() ? QStringLiteral("Nenhum") : s("NM_PLANO_PAGTO"));
    poe("QT_DIAS_VALIDADE", s("QT_DIAS_VALIDADE") + QStringLiteral(" dias."));
    // A stored 90 reads "90 dias."
    poe("QT_DIAS_GARANTIA", s("QT_DIAS_GARANTIA") + QStringLiteral(" dias."));
}

// Opens each part before handing it to the list, whose order is the printing order. The parts are
// held by pointer, so the callbacks that refer to them stay valid when the list grows.
PartesLayout PartesOR3(int idNfComercio)
{
    PartesLayout partes;
    auto cabecalho = std::make_unique<TfrmOrcamentoModelo3>();
    cabecalho->Abre(idNfComercio);
    partes.push_back(std::move(cabecalho));
    auto equipamentos = std::make_unique<TfrmOrcamentoModelo3Equipamentos>();
    equipamentos->Abre(idNfComercio);
    partes.push_back(std::move(equipamentos));
    // The same class serves twice, first for the products and then for the services.
    for (bool servicos : {false, true}) {
        auto linhas = std::make_unique<TfrmOrcamentoModelo3Linhas>(servicos);
        linhas->Abre(idNfComercio);
        partes.push_back(std::move(linhas));
    }
    auto totais = std::make_unique<TfrmOrcamentoModelo3Totais>();
    totais->Abre(idNfComercio);
    partes.push_back(std::move(totais));
    return partes;
}

// The document's number must already be in the print context; the result is true whatever was
// found.
bool ImprimeModeloOR3()
{
    MostraPreviewComposto(PartesOR3(contextoImpressao().idNfComercio), QStringLiteral("previewOrcamentoOR3"));
    return true;
}

}  // namespace printing::forms
