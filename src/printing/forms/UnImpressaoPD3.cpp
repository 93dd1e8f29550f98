#include "printing/forms/UnImpressaoPD3.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaPD3 = Qt::AlignRight | Qt::AlignVCenter;

Element& rotuloPD3(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

}  // namespace

QString CepPontuado(const QString& cep)
{
    const QString c = cep.trimmed();
    return c.isEmpty() ? QString() : c.left(2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('-') + c.mid(5, 3);
}

QString PesoTotalPD3(const Decimal& peso)
{
    return peso.isZero() ? QString() : platform::formatFloat(peso, QStringLiteral("###,###")) + QStringLiteral(" Kg");
}

TfrmPedidoPD3::TfrmPedidoPD3()
{
    qr.title = QStringLiteral("Pedido");
    qr.page.bottomMargin = 150;
    Band& t = qr.addBand(BandKind::Title, 240);
    t.addLine(0, 2, 1900, 0);
    rotuloPD3(t, 0, 10, 100, "Para:");
    texto(t, 100, 10, 1300, 40, "NM_PESSOA").bold();
    rotuloPD3(t, 1420, 10, 140, "Código:");
    texto(t, 1560, 10, 340, 40, "CD_PESSOA");
    texto(t, 0, 55, 1150, 40, "lblEndereco");
    texto(t, 1160, 55, 450, 40, "CIDADEESTADO");
    rotuloPD3(t, 1620, 55, 80, "CEP:");
    texto(t, 1700, 55, 200, 40, "lblCep");
    rotuloPD3(t, 0, 100, 150, "Entrega:");
    texto(t, 150, 100, 1750, 40, "lblEntrega");
    rotuloPD3(t, 0, 145, 190, "CNPJ/CPF:");
    texto(t, 190, 145, 500, 40, "NO_CNPJ_CPF");
    rotuloPD3(t, 720, 145, 80, "I.E.:");
    texto(t, 800, 145, 500, 40, "NO_IE_RG");
    rotuloPD3(t, 0, 190, 80, "A/C:");
    texto(t, 80, 190, 400, 40, "NM_CONTATO");
    rotuloPD3(t, 490, 190, 110, "Depto:");
    texto(t, 600, 190, 250, 40, "DS_DEPARTAMENTO");
    rotuloPD3(t, 860, 190, 100, "Fone:");
    texto(t, 960, 190, 250, 40, "NO_FONE");
    rotuloPD3(t, 1220, 190, 80, "Fax:");
    texto(t, 1300, 190, 230, 40, "NO_FAX");
    rotuloPD3(t, 1540, 190, 110, "Email:");
    texto(t, 1650, 190, 250, 40, "NM_E_MAIL");
    Band& c = qr.addChild(t, 70);
    c.addLine(0, 2, 1900, 0);
    rotuloPD3(c, 0, 15, 100, "Série:");
    texto(c, 100, 15, 150, 40, "DS_SERIE_NF").bold();
    rotuloPD3(c, 270, 15, 60, "Nº:");
    texto(c, 330, 15, 250, 40, "NR_NOTA_FISCAL").bold();
    rotuloPD3(c, 600, 15, 160, "Emissão:");
    texto(c, 760, 15, 250, 40, "DT_EMISSAO").bold();
    texto(c, 1030, 10, 870, 55, "lbTitulo").bold().withSize(12).align(kDireitaPD3);
}

void TfrmPedidoPD3::Abre(int idNfComercio)
{
    const ContextoImpressao& ctx = contextoImpressao();
    qr.copies = ctx.iCopias;
    poe("lbTitulo", ctx.NmImpressao);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return doc[campo].asString(); };
    empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("CD_PESSOA", s("CD_DESTINATARIO"));
    poe("NO_CNPJ_CPF", FormataCNPJCPF(s("CNPJ_DESTINATARIO").trimmed()));
    poe("NO_IE_RG", s("IE_DESTINATARIO"));
    poe("DS_SERIE_NF", s("DS_SERIE_NF"));
    poe("NR_NOTA_FISCAL", s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", DataBr(doc["DT_EMISSAO"].asDate()));
    // The billing address comes first among the addressee's addresses.
    const platform::db::Rows e = AbreEnderecosDestinatario(idNfComercio);
    if (!e.eof()) {
        const auto es = [&](const char* c) { return e[c].asString().trimmed(); };
        poe("lblEndereco", es("NM_LOGRADOURO") + QStringLiteral(", ") + es("DS_NUMERO") + QStringLiteral(" - ")
                               + es("NM_BAIRRO") + QStringLiteral(" - ") + es("DS_COMPLEMENTO"));
        poe("CIDADEESTADO", es("CIDADEESTADO"));
        poe("lblCep", CepPontuado(es("NO_CEP")));
    }
    const platform::db::Rows en = AbreEntregaDocumento(idNfComercio);
    if (!en.eof()) {
        const auto es = [&](const char* c) { return en[c].asString().trimmed(); };
        poe("lblEntrega", es("NM_LOGRADOURO") + QStringLiteral(", ") + es("DS_NUMERO") + QStringLiteral(" - ")
                              + es("DS_COMPLEMENTO") + QLatin1Char(' ') + es("NM_BAIRRO") + QStringLiteral(" - ")
                              + es("CIDADEESTADO") + QLatin1Char(' ') + es("TXT_REFERENCIA"));
    }
    const ContatosPessoa ct = LeContatosPessoa(doc["ID_DESTINATARIO_REMETENTE"].asInteger());
    poe("NM_CONTATO", ct.contato);
    poe("DS_DEPARTAMENTO", ct.departamento);
    poe("NO_FONE", ct.fone);
    poe("NO_FAX", ct.fax);
    poe("NM_E_MAIL", ct.email);
}

TfrmPedidoPD3Linhas::TfrmPedidoPD3Linhas(bool servicos) : servicos_(servicos)
{
    qr.title = servicos ? QStringLiteral("Pedido - Serviços") : QStringLiteral("Pedido - Produtos");
    qr.printIfEmpty = false;
    if (!servicos)
        qr.page.bottomMargin = 70;
    Band& t = qr.addBand(BandKind::Title, 100);
    t.addLine(0, 5, 1900, 0);
    Band& d = qr.addBand(BandKind::Detail, 45);
    Band& s = qr.addBand(BandKind::Summary, 60);
    s.addLine(0, 3, 1900, 0).withPen(1);
    const QColor cinza(220, 220, 220);
    if (!servicos) {
        rotuloPD3(t, 0, 12, 400, "Produtos:");
        const char* titulos[] = {"Código", "Descrição", "Unid.", "Qtde", "Preco Unit.", "Preço Total"};
        const char* nomes[] = {"CD_PRODUTO", "NM_PRODUTO", "DS_UNIDADE", "QT_PRODUTO", "VL_UNITARIO", "VL_TOTAL_ITEM"};
        const int x[] = {0, 250, 1000, 1120, 1350, 1620};
        const int w[] = {250, 750, 120, 230, 270, 280};
        for (int k = 0; k < 6; ++k) {
            rotuloPD3(t, x[k], 55, w[k], titulos[k]).withBackground(cinza).align(k >= 3 ? kDireitaPD3 : Qt::AlignLeft | Qt::AlignVCenter);
            texto(d, x[k], 0, w[k], 40, nomes[k]).align(k >= 3 ? kDireitaPD3 : Qt::AlignLeft | Qt::AlignVCenter);
        }
        rotuloPD3(s, 1200, 12, 400, "Total de Produtos:").align(kDireitaPD3);
        texto(s, 1620, 12, 280, 40, "VL_PRODUTOS").align(kDireitaPD3);
        rotuloPD3(s, 0, 12, 200, "Peso Total:");
        texto(s, 200, 12, 400, 40, "lblPesoTotal");
    } else {
        rotuloPD3(t, 0, 12, 400, "Serviços:");
        const char* titulos[] = {"Descrição", "Qtde", "Preço Total"};
        const char* nomes[] = {"DS_SERVICO_NF", "QT_SERVICO", "VL_TOTAL_SERVICO"};
        const int x[] = {0, 1200, 1550};
        const int w[] = {1200, 350, 350};
        for (int k = 0; k < 3; ++k) {
            rotuloPD3(t, x[k], 55, w[k], titulos[k]).withBackground(cinza).align(k >= 1 ? kDireitaPD3 : Qt::AlignLeft | Qt::AlignVCenter);
            texto(d, x[k], 0, w[k], 40, nomes[k]).align(k >= 1 ? kDireitaPD3 : Qt::AlignLeft | Qt::AlignVCenter);
        }
        rotuloPD3(s, 1100, 12, 450, "Total de Serviços:").align(kDireitaPD3);
        texto(s, 1550, 12, 350, 40, "VL_SERVICO").align(kDireitaPD3);
    }
    d.beforePrint = [this](Band&) { return LinhaBeforePrint(); };
}

void TfrmPedidoPD3Linhas::Abre(int idNfComercio)
{
    const ParametrosImpressao p = LeParametrosImpressao();
    mascaraQuantidade_ = servicos_ ? MascaraQuantidadeServico() : p.mascaraQuantidade;
    mascaraValor_ = p.mascaraValor;
    IBQ_Linhas = servicos_ ? AbreServicosLayout(idNfComercio) : AbreItensLayout(idNfComercio);
    qr.source = &fonte(IBQ_Linhas);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    poe("VL_PRODUTOS", Dinheiro2(doc["VL_PRODUTOS"].asDecimal()));
    poe("VL_SERVICO", Dinheiro2(doc["VL_SERVICO"].asDecimal()));
    poe("lblPesoTotal", PesoTotalPD3(doc["VL_TOTAL_PESO_LIQ"].asDecimal()));
}

bool TfrmPedidoPD3Linhas::LinhaBeforePrint()
{
    const platform::db::Rows& r = IBQ_Linhas;
    if (servicos_) {
        poe("DS_SERVICO_NF", r["DS_SERVICO_NF"].asString());
        poe("QT_SERVICO", Mascara(r["QT_SERVICO"].asDecimal(), mascaraQuantidade_));
        poe("VL_TOTAL_SERVICO", Dinheiro2(r["VL_TOTAL_SERVICO"].asDecimal()));
        return true;
    }
    for (const char* c : {"CD_PRODUTO", "NM_PRODUTO", "DS_UNIDADE"})
        poe(c, r[c].asString());
    poe("QT_PRODUTO", Mascara(r["QT_PRODUTO"].asDecimal(), mascaraQuantidade_));
    poe("VL_UNITARIO", Mascara(r["VL_UNITARIO"].asDecimal(), mascaraValor_));
    poe("VL_TOTAL_ITEM", Dinheiro2(r["QT_PRODUTO"].asDecimal() * r["VL_UNITARIO"].asDecimal()));
    return true;
}

TfrmPedidoPD33::TfrmPedidoPD33()
{
    qr.title = QStringLiteral("Pedido - Valores");
    Band& t = qr.addBand(BandKind::Title, 160);
    t.addLine(0, 5, 1900, 0);
    const struct {
        const char* rotulo;
        const char* nome;
        int x;
    } valores[] = {{"Valor do Frete:", "VL_FRETE", 0}, {"Valor IPI:", "VL_IPI", 480}, {"Valor Desconto:", "VL_DESCONTO", 960},
                   {"Valor Total:", "VL_TOTAL_NF", 1440}};
    for (const auto& v : valores) {
        rotuloPD3(t, v.x, 15, 270, v.rotulo).withName(QStringLiteral("lbl") + QLatin1String(v.nome));
        texto(t, v.x + 270, 15, 190, 40, v.nome).align(kDireitaPD3);
    }
    el("VL_TOTAL_NF")->bold();
    rotuloPD3(t, 0, 65, 600, "Condições de Pagamento:");
    const char* colunas[] = {"Parcela", "Vencto", "Vlr Parcela", "Pagto", "Forma de Pagamento"};
    const char* campos[] = {"NO_DOCUMENTO", "DT_VENCTO", "VL_DOCUMENTO", "DT_BAIXA", "DS_TP_PAGTO"};
    const int x[] = {0, 300, 600, 950, 1250};
    const int w[] = {300, 300, 300, 300, 650};
    Band& d = qr.addBand(BandKind::Detail, 45);
    for (int k = 0; k < 5; ++k) {
        rotuloPD3(t, x[k], 110, w[k], colunas[k]).align(k == 2 ? kDireitaPD3 : Qt::AlignLeft | Qt::AlignVCenter);
        Element& e = d.addField(x[k], 0, w[k], 40, QLatin1String(campos[k])).align(k == 2 ? kDireitaPD3 : Qt::AlignLeft | Qt::AlignVCenter);
        if (k == 2)
            e.withMask(QStringLiteral("###,##0.00"));
    }
    Band& s = qr.addBand(BandKind::Summary, 240);
    s.addLine(0, 5, 1900, 0);
    rotuloPD3(s, 0, 15, 250, "Observações:");
    texto(s, 0, 60, 900, 40, "TX_OBS_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const struct {
        const char* rotulo;
        const char* nome;
    } condicoes[] = {{"Tipo de Frete:", "DS_TP_FRETE"},
                     {"Transportador:", "NOME_TRANSPORTADORA"},
                     {"Sua Referência:", "DS_PEDIDO_CLIENTE"},
                     {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"}};
    for (int k = 0; k < 4; ++k) {
        rotuloPD3(s, 950, 15 + k * 45, 320, condicoes[k].rotulo);
        texto(s, 1270, 15 + k * 45, 630, 40, condicoes[k].nome);
    }
    RodapePadrao(*this, false);
}

void TfrmPedidoPD33::Abre(int idNfComercio)
{
    IBQ_Parcelas = AbreParcelasLayout(idNfComercio);
    qr.source = &fonte(IBQ_Parcelas);
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    if (doc.eof())
        return;
    for (const char* c : {"VL_FRETE", "VL_IPI", "VL_DESCONTO"}) {
        const Decimal v = doc[c].asDecimal();
        poe(c, platform::formatFloat(v, QStringLiteral("###,##0.00")));
        mostra(c, !v.isZero());
        mostra(QByteArray("lbl").append(c).constData(), !v.isZero());
    }
    poe("VL_TOTAL_NF", platform::formatFloat(doc["VL_TOTAL_NF"].asDecimal(), QStringLiteral("###,##0.00")));
    for (const char* c : {"TX_OBS_NF", "DS_TP_FRETE", "DS_PEDIDO_CLIENTE", "DS_PRAZO_ENTREGA"})
        poe(c, doc[c].asString());
    poe("NOME_TRANSPORTADORA", doc["PESQUISA_TRANSPORTADOR"].asString());
}

PartesLayout PartesPD3(int idNfComercio)
{
    PartesLayout partes;
    auto cabecalho = std::make_unique<TfrmPedidoPD3>();
    cabecalho->Abre(idNfComercio);
    partes.push_back(std::move(cabecalho));
    for (bool servicos : {false, true}) {
        auto linhas = std::make_unique<TfrmPedidoPD3Linhas>(servicos);
        linhas->Abre(idNfComercio);
        partes.push_back(std::move(linhas));
    }
    auto valores = std::make_unique<TfrmPedidoPD33>();
    valores->Abre(idNfComercio);
    partes.push_back(std::move(valores));
    return partes;
}

bool ImprimeModeloPD3()
{
    MostraPreviewComposto(PartesPD3(contextoImpressao().idNfComercio), QStringLiteral("previewPedidoPD3"));
    return true;
}

}  // namespace printing::forms
