#include "printing/forms/UnImpressaoRM1.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaRM1 = Qt::AlignRight | Qt::AlignVCenter;
const QString kDinheiroRM1 = QStringLiteral("###,###,##0.00");

Element& rotuloRM1(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

// A memo band printed only when its text is not empty.
Band& textoOpcionalRM1(ParteLayout& p, Band& pai, const char* titulo, const char* nome)
{
    Band& b = p.qr.addChild(pai, titulo ? 95 : 50);
    if (titulo)
        rotuloRM1(b, 0, 5, 900, titulo);
    p.texto(b, 0, titulo ? 50 : 5, 1900, 40, nome).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    b.beforePrint = [&p, nome](Band&) { return !p.el(nome)->text.trimmed().isEmpty(); };
    return b;
}

// Captioned values of the document, two columns.
void condicoesRM1(ParteLayout& p, Band& b, int y, std::initializer_list<std::pair<const char*, const char*>> itens)
{
    int k = 0;
    for (const auto& [rotulo, nome] : itens) {
        const int x = (k % 2) * 950, linha = y + (k / 2) * 45;
        rotuloRM1(b, x, linha, 330, rotulo);
        p.texto(b, x + 330, linha, 600, 40, nome);
        ++k;
    }
}

}  // namespace

QString TituloListaItens(const QString& nmImpressao, const QString& serie, const QString& numero, bool serieOC2)
{
    QString t = nmImpressao;
    if (!serie.trimmed().isEmpty())
        t += (serieOC2 ? QStringLiteral(" - Série ") : QStringLiteral(" - ")) + serie.trimmed();
    if (!numero.trimmed().isEmpty())
        t += QStringLiteral(" - Nº ") + numero.trimmed();
    return t;
}

TfrmImpressaoListaItens::TfrmImpressaoListaItens(ModeloListaItens modelo) : modelo_(modelo)
{
    const bool oc2 = modelo == ModeloListaItens::OC2, rm1 = modelo == ModeloListaItens::RM1;
    qr.title = oc2 ? QStringLiteral("Ordem de Compra") : rm1 ? QStringLiteral("Requisição") : QStringLiteral("Cotação");
    if (oc2)
        qr.page.bottomMargin = 150;
    // The company block, the title line and the initial text: first page only.
    Band& t = qr.addBand(BandKind::Title, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, t);
    Band& linha = qr.addChild(t, 70);
    linha.addLine(0, 2, 1900, 0);
    texto(linha, 0, 10, 1450, 55, "lblTitulo").withSize(12).bold();
    rotuloRM1(linha, 1460, 15, 160, "Emissão:");
    texto(linha, 1620, 15, 280, 40, "DT_EMISSAO");
    Band* ultima = &linha;
    if (!rm1) {
        Band& d = qr.addChild(linha, 145);
        rotuloRM1(d, 0, 5, 200, oc2 ? "Para:" : "Fornecedor:");
        texto(d, 200, 5, 1100, 40, "NM_PESSOA");
        rotuloRM1(d, 1320, 5, 140, "Código:");
        texto(d, 1460, 5, 440, 40, "CD_PESSOA");
        rotuloRM1(d, 0, 50, 80, "A/C:");
        texto(d, 80, 50, 500, 40, "NM_CONTATO");
        rotuloRM1(d, 600, 50, 110, "Depto:");
        texto(d, 710, 50, 400, 40, "DS_DEPARTAMENTO");
        rotuloRM1(d, 1130, 50, 100, "Fone:");
        texto(d, 1230, 50, 670, 40, "NO_FONE");
        rotuloRM1(d, 0, 95, 130, oc2 ? "Fone 2:" : "Fax:");
        texto(d, 130, 95, 450, 40, "NO_FAX");
        rotuloRM1(d, 600, 95, 120, oc2 ? "E-mail:" : "Email:");
        texto(d, 720, 95, 1180, 40, "DS_EMAIL");
        d.addLine(0, 140, 1900, 0).withPen(1);
        ultima = &d;
    }
    textoOpcionalRM1(*this, *ultima, nullptr, "TX_INICIAL");

    Band& col = qr.addBand(BandKind::ColumnHeader, 55);
    const QColor cinza(220, 220, 220);
    rotuloRM1(col, 0, 10, 120, "Item").withBackground(cinza);
    Band& d = qr.addBand(BandKind::Detail, 90);
    texto(d, 0, 0, 120, 40, "lblItem");
    if (!oc2) {
        rotuloRM1(col, 120, 10, 1080, "Descrição").withBackground(cinza);
        rotuloRM1(col, 1200, 10, 300, "Código").withBackground(cinza);
        rotuloRM1(col, 1500, 10, 150, "Unid.").withBackground(cinza);
        rotuloRM1(col, 1650, 10, 250, "Qtde.").withBackground(cinza).align(kDireitaRM1);
        texto(d, 120, 0, 1780, 40, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        texto(d, 1200, 45, 300, 40, "CD_PRODUTO");
        texto(d, 1500, 45, 150, 40, "DS_UNIDADE");
        texto(d, 1650, 45, 250, 40, "QT_PRODUTO").align(kDireitaRM1);
    } else {
        const char* titulos[] = {"Descrição do Produto", "Unid.", "Qtde.", "Preço Unit.", "Preço Total", "Valor do IPI"};
        const int x[] = {120, 880, 980, 1150, 1380, 1620};
        const int w[] = {760, 100, 170, 230, 240, 280};
        for (int k = 0; k < 6; ++k)
            rotuloRM1(col, x[k], 10, w[k], titulos[k]).withBackground(cinza).align(k >= 2 ? kDireitaRM1 : Qt::AlignLeft | Qt::AlignVCenter);
        texto(d, 120, 0, 1780, 40, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        rotuloRM1(d, 120, 45, 130, "Código:");
        texto(d, 250, 45, 650, 40, "CD_PRODUTO");
        texto(d, 900, 45, 120, 40, "DS_UNIDADE");
        const char* nomes[] = {"QT_PRODUTO", "VL_UNITARIO", "PRECO_TOTAL", "VL_IPI"};
        for (int k = 0; k < 4; ++k)
            texto(d, x[k + 2], 45, w[k + 2], 40, nomes[k]).align(kDireitaRM1);
    }
    d.beforePrint = [this](Band&) { return ItemBeforePrint(); };
    Band& esp = qr.addChild(d, 95);
    rotuloRM1(esp, 120, 5, 600, "Especificações Técnicas:");
    texto(esp, 120, 50, 1780, 40, "TX_ESPECIFICACOES").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    esp.beforePrint = [this](Band&) { return especificacoes_ && !el("TX_ESPECIFICACOES")->text.trimmed().isEmpty(); };
    Band& sep = qr.addChild(esp, 8);
    sep.addLine(0, 4, 1900, 0).withPen(1);

    qr.beforePrint = [this] { iNoItem = 0; };

    if (oc2)
        return;  // the closing is OC2_2's
    Band& s = qr.addBand(BandKind::Summary, 110);
    s.addLine(0, 5, 1900, 0);
    if (rm1)
        condicoesRM1(*this, s, 15,
                     {{"Cliente:", "NM_PESQUISA"}, {"Requisitante:", "NM_CONTATO_REQ"}, {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"}});
    else
        condicoesRM1(*this, s, 15,
                     {{"Nossa Referência:", "DS_NOSSO_PEDIDO"},
                      {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"},
                      {"Tipo de Frete:", "DS_TP_FRETE"},
                      {"Plano de Pagto:", "NM_PLANO_PAGTO"}});
    Band& info = textoOpcionalRM1(*this, s, "Informações Adicionais:", "TX_INFORMACAO_IMPRESSAO");
    Band& fim = textoOpcionalRM1(*this, info, nullptr, "TX_FINAL");
    if (!rm1) {
        Band& v = qr.addChild(fim, 150);
        texto(v, 0, 60, 800, 40, "NOME_VENDEDOR").align(Qt::AlignCenter);
        v.addLine(0, 105, 800, 0);
    }
    RodapePadrao(*this, false);
}

void TfrmImpressaoListaItens::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    qr.copies = c.iCopias;
    IBQ_NF_Comercio = AbreDocumentoLayout(idNfComercio);
    IBQ_Itens = AbreItensLayout(idNfComercio);
    qr.source = &fonte(IBQ_Itens);
    const ParametrosImpressao p = LeParametrosImpressao();
    mascaraQuantidade_ = p.mascaraQuantidade;
    mascaraValor_ = p.mascaraValor;
    if (IBQ_NF_Comercio.eof()) {
        poe("lblTitulo", c.NmImpressao);
        return;
    }
    const platform::db::Rows& doc = IBQ_NF_Comercio;
    const auto s = [&](const char* campo) { return doc[campo].asString(); };
    empresa_->preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    poe("lblTitulo", TituloListaItens(c.NmImpressao, s("DS_SERIE_NF"), s("NR_NOTA_FISCAL"), modelo_ == ModeloListaItens::OC2));
    poe("DT_EMISSAO", DataBr(doc["DT_EMISSAO"].asDate()));
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("CD_PESSOA", s("CD_DESTINATARIO"));
    for (const char* campo : {"NM_CONTATO", "DS_DEPARTAMENTO", "NO_FONE", "NO_FAX", "DS_EMAIL", "TX_INICIAL",
                              "DS_NOSSO_PEDIDO", "DS_PRAZO_ENTREGA", "DS_TP_FRETE", "NM_PLANO_PAGTO",
                              "TX_INFORMACAO_IMPRESSAO", "TX_FINAL"})
        poe(campo, s(campo));
    poe("NM_CONTATO_REQ", s("NM_CONTATO"));
    poe("NOME_VENDEDOR", s("NM_VENDEDOR"));
    poe("NM_PESQUISA", s("PESQUISA_DESTINATARIO"));
    especificacoes_ = modelo_ != ModeloListaItens::RM1 || s("CT_ESPECIFICACOES_TECNICAS") == QLatin1String("S");
}

bool TfrmImpressaoListaItens::ItemBeforePrint()
{
    const platform::db::Rows& i = IBQ_Itens;
    poe("lblItem", QString::number(++iNoItem));
    poe("NM_PRODUTO", i["NM_PRODUTO"].asString());
    poe("CD_PRODUTO", i["CD_PRODUTO"].asString());
    poe("DS_UNIDADE", i["DS_UNIDADE"].asString());
    poe("QT_PRODUTO", Mascara(i["QT_PRODUTO"].asDecimal(), mascaraQuantidade_));
    poe("VL_UNITARIO", Mascara(i["VL_UNITARIO"].asDecimal(), mascaraValor_));
    poe("PRECO_TOTAL", platform::formatFloat(i["QT_PRODUTO"].asDecimal() * i["VL_UNITARIO"].asDecimal(), kDinheiroRM1));
    poe("VL_IPI", platform::formatFloat(i["VL_IPI"].asDecimal(), kDinheiroRM1));
    poe("TX_ESPECIFICACOES", i["TX_ESPECIFICACOES"].asString());
    return true;
}

TfrmImpressaoOC2_2::TfrmImpressaoOC2_2()
{
    qr.title = QStringLiteral("Ordem de Compra - Condições");
    qr.page.bottomMargin = 150;
    Band& t = qr.addBand(BandKind::Title, 100);
    t.addLine(0, 5, 1900, 0);
    rotuloRM1(t, 0, 12, 800, "Condições de Pagamento:");
    const char* titulos[] = {"Parcela", "Vencimento", "Valor da Parcela", "Pagamento", "Forma de Pagamento"};
    const char* campos[] = {"NO_DOCUMENTO", "DT_VENCTO", "VL_DOCUMENTO", "DT_BAIXA", "DS_TP_PAGTO"};
    const int x[] = {0, 300, 600, 950, 1250};
    const int w[] = {300, 300, 300, 300, 650};
    Band& d = qr.addBand(BandKind::Detail, 45);
    for (int k = 0; k < 5; ++k) {
        rotuloRM1(t, x[k], 55, w[k], titulos[k]).align(k == 2 ? kDireitaRM1 : Qt::AlignLeft | Qt::AlignVCenter);
        Element& e = d.addField(x[k], 0, w[k], 40, QLatin1String(campos[k]))
                         .align(k == 2 ? kDireitaRM1 : Qt::AlignLeft | Qt::AlignVCenter);
        if (k == 2)
            e.withMask(kDinheiroRM1);
    }
    t.beforePrint = [this](Band&) { return temParcelas_; };

    Band& s = qr.addBand(BandKind::Summary, 170);
    s.addLine(0, 5, 1900, 0);
    const struct {
        const char* rotulo;
        const char* nome;
        int x, y;
    } valores[] = {{"Valor do Frete:", "VL_FRETE", 0, 15},          {"Valor Seguro:", "VL_SEGURO", 650, 15},
                   {"Despesas:", "VL_OUT_DESPESAS", 1300, 15},      {"Valor Desconto:", "VL_DESCONTO", 0, 60},
                   {"Valor do IPI:", "VL_IPI", 650, 60},            {"Valor Produtos:", "VL_PRODUTOS", 1300, 60},
                   {"Valor Total:", "VL_TOTAL_NF", 1300, 110}};
    for (const auto& v : valores) {
        rotuloRM1(s, v.x, v.y, 290, v.rotulo).withName(QStringLiteral("lbl") + QLatin1String(v.nome));
        texto(s, v.x + 290, v.y, 300, 40, v.nome).align(kDireitaRM1);
    }
    el("VL_TOTAL_NF")->bold();
    Band& c = qr.addChild(s, 110);
    condicoesRM1(*this, c, 5,
                 {{"Nossa Referência:", "DS_NOSSO_PEDIDO"},
                  {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"},
                  {"Tipo de Frete:", "DS_TP_FRETE"},
                  {"Plano de Pagto:", "NM_PLANO_PAGTO"}});
    rotuloRM1(c, 0, 95, 330, "Data Entrega Real:");
    c.addText(330, 95, 600, 40, QStringLiteral("_____/_____/__________"));
    c.height = 140;
    Band& info = textoOpcionalRM1(*this, c, "Informações Adicionais:", "TX_INFORMACAO_IMPRESSAO");
    Band& fim = textoOpcionalRM1(*this, info, nullptr, "TX_FINAL");
    Band& comprador = qr.addChild(fim, 150);
    comprador.addLine(0, 10, 900, 0);
    texto(comprador, 0, 20, 900, 40, "NM_CONTATO_COMPRADOR").bold();
    texto(comprador, 0, 60, 900, 40, "DS_CARGO_COMPRADOR");
    rotuloRM1(comprador, 0, 100, 100, "Fone:");
    texto(comprador, 100, 100, 400, 40, "NO_FONE_COMPRADOR");
    texto(comprador, 520, 100, 600, 40, "NM_E_MAIL_COMPRADOR");
    RodapePadrao(*this, false);
}

void TfrmImpressaoOC2_2::Abre(int idNfComercio)
{
    IBQ_Parcelas = AbreParcelasLayout(idNfComercio);
    temParcelas_ = !IBQ_Parcelas.eof();
    qr.source = &fonte(IBQ_Parcelas);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return doc[campo].asString(); };
    for (const char* campo : {"VL_FRETE", "VL_SEGURO", "VL_OUT_DESPESAS", "VL_DESCONTO", "VL_IPI"}) {
        const Decimal v = doc[campo].asDecimal();
        poe(campo, v > Decimal() ? platform::formatFloat(v, kDinheiroRM1) : QString());
        mostra(QByteArray("lbl").append(campo).constData(), v > Decimal());
    }
    poe("VL_PRODUTOS", platform::formatFloat(doc["VL_PRODUTOS"].asDecimal(), kDinheiroRM1));
    poe("VL_TOTAL_NF", platform::formatFloat(doc["VL_TOTAL_NF"].asDecimal(), kDinheiroRM1));
    for (const char* campo : {"DS_NOSSO_PEDIDO", "DS_PRAZO_ENTREGA", "DS_TP_FRETE", "NM_PLANO_PAGTO",
                              "TX_INFORMACAO_IMPRESSAO", "TX_FINAL"})
        poe(campo, s(campo));
    const ContatoComercial comprador = LeContatoComercial(doc["ID_VENDEDOR"].asInteger());
    poe("NM_CONTATO_COMPRADOR", comprador.nome);
    poe("DS_CARGO_COMPRADOR", comprador.cargo);
    poe("NO_FONE_COMPRADOR", comprador.fone);
    poe("NM_E_MAIL_COMPRADOR", comprador.email);
}

PartesLayout PartesListaItens(int idNfComercio, ModeloListaItens modelo)
{
    PartesLayout partes;
    auto lista = std::make_unique<TfrmImpressaoListaItens>(modelo);
    lista->Abre(idNfComercio);
    partes.push_back(std::move(lista));
    if (modelo == ModeloListaItens::OC2) {
        auto condicoes = std::make_unique<TfrmImpressaoOC2_2>();
        condicoes->Abre(idNfComercio);
        partes.push_back(std::move(condicoes));
    }
    return partes;
}

bool ImprimeModeloRM1()
{
    MostraPreviewComposto(PartesListaItens(contextoImpressao().idNfComercio, ModeloListaItens::RM1),
                          QStringLiteral("previewImpressaoRM1"));
    return true;
}

bool ImprimeModeloCT1()
{
    MostraPreviewComposto(PartesListaItens(contextoImpressao().idNfComercio, ModeloListaItens::CT1),
                          QStringLiteral("previewImpressaoCT1"));
    return true;
}

bool ImprimeModeloOC2()
{
    MostraPreviewComposto(PartesListaItens(contextoImpressao().idNfComercio, ModeloListaItens::OC2),
                          QStringLiteral("previewImpressaoOC2"));
    return true;
}

}  // namespace printing::forms
