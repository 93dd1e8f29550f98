#include "printing/forms/UnImpressaoPD1.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using namespace printing::forms;
using platform::Decimal;

namespace {

const Qt::Alignment kDireitaPD1 = Qt::AlignRight | Qt::AlignVCenter;

Element& rotuloPD1(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 45, QString::fromUtf8(t)).bold();
}

bool simPD1(const platform::db::Rows& r, const char* campo)
{
    return !r.eof() && r[campo].asString() == QLatin1String("S");
}

}  // namespace

TfrmPedido::TfrmPedido()
{
    qr.title = QStringLiteral("Pedido");
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
    Band& t = qr.addBand(BandKind::Title, 245);
    t.addLine(0, 2, 1900, 0);
    texto(t, 0, 10, 800, 55, "lbTitulo").withSize(12).bold();
    rotuloPD1(t, 820, 15, 110, "Série:");
    texto(t, 930, 15, 150, 45, "DS_SERIE_NF");
    rotuloPD1(t, 1090, 15, 70, "Nº:");
    texto(t, 1160, 15, 250, 45, "NR_NOTA_FISCAL");
    rotuloPD1(t, 1420, 15, 160, "Emissão:");
    texto(t, 1580, 15, 320, 45, "DT_EMISSAO");
    rotuloPD1(t, 0, 70, 220, "Ref. Cliente:");
    texto(t, 220, 70, 600, 45, "DS_PEDIDO_CLIENTE");
    rotuloPD1(t, 830, 70, 200, "Nossa Ref.:");
    texto(t, 1030, 70, 500, 45, "DS_NOSSO_PEDIDO");
    rotuloPD1(t, 1540, 70, 60, "ID:");
    texto(t, 1600, 70, 300, 45, "ID_NF_COMERCIO");
    rotuloPD1(t, 0, 120, 150, "Cliente:");
    texto(t, 150, 120, 1300, 45, "NM_PESSOA").bold();
    rotuloPD1(t, 1460, 120, 140, "Código:");
    texto(t, 1600, 120, 300, 45, "CD_PESSOA");
    rotuloPD1(t, 0, 170, 190, "CNPJ/CPF:");
    texto(t, 190, 170, 450, 45, "NO_CNPJ_CPF");
    texto(t, 650, 170, 260, 45, "lblInscricao").bold();
    texto(t, 910, 170, 450, 45, "NO_IE_RG");
    rotuloPD1(t, 1370, 170, 210, "Nascimento:").withName(QStringLiteral("lblNascimento"));
    texto(t, 1580, 170, 320, 45, "DT_NASCIMENTO");
    t.addLine(0, 235, 1900, 0);
}

void TfrmPedido::Abre(int idNfComercio)
{
    const printing::ContextoImpressao& c = printing::contextoImpressao();
    qr.copies = c.iCopias;
    IBQ_Pedido = printing::AbreDocumentoLayout(idNfComercio);
    if (IBQ_Pedido.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Pedido[campo].asString(); };
    empresa_->preenche(IBQ_Pedido["ID_EMPRESA"].asInteger(), IBQ_Pedido["ID_NAT_OPERACAO"].asInteger(), true);
    poe("lbTitulo", c.NmImpressao);
    poe("DS_SERIE_NF", s("DS_SERIE_NF"));
    poe("NR_NOTA_FISCAL", s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", DataBr(IBQ_Pedido["DT_EMISSAO"].asDate()));
    poe("DS_PEDIDO_CLIENTE", s("DS_PEDIDO_CLIENTE"));
    poe("DS_NOSSO_PEDIDO", s("DS_NOSSO_PEDIDO"));
    poe("ID_NF_COMERCIO", s("ID_NF_COMERCIO"));
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("CD_PESSOA", s("CD_DESTINATARIO"));
    poe("NO_CNPJ_CPF", FormataCNPJCPF(s("CNPJ_DESTINATARIO").trimmed()));
    const bool produtor = !s("CD_PRODUTOR").trimmed().isEmpty();
    poe("lblInscricao", produtor ? QStringLiteral("Inscr.Produtor: ") : QStringLiteral("Inscr.Est/RG: "));
    poe("NO_IE_RG", produtor ? s("CD_PRODUTOR") : s("IE_DESTINATARIO"));
    const bool fisica = s("TP_PESSOA") == QLatin1String("F");
    mostra("lblNascimento", fisica);
    mostra("DT_NASCIMENTO", fisica);
    poe("DT_NASCIMENTO", DataBr(IBQ_Pedido["DT_NASCIMENTO"].asDate()));
}

TfrmPedido3::TfrmPedido3()
{
    qr.title = QStringLiteral("Pedido - Produtos");
    // Pages the items run onto carry the company block.
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);

    Band& t = qr.addBand(BandKind::Title, 110);
    t.addText(0, 5, 1900, 50, QStringLiteral("Produtos")).bold().withSize(10);
    const QColor cinza(220, 220, 220);
    rotuloPD1(t, 0, 60, 700, "Nome do Produto").withBackground(cinza);
    rotuloPD1(t, 700, 60, 220, "Código").withBackground(cinza);
    rotuloPD1(t, 920, 60, 100, "Unid.").withBackground(cinza);
    rotuloPD1(t, 1020, 60, 170, "Qtde").withBackground(cinza).align(kDireitaPD1);
    rotuloPD1(t, 1190, 60, 220, "Preço Unitário").withBackground(cinza).align(kDireitaPD1);
    rotuloPD1(t, 1410, 60, 190, "Preço Total").withBackground(cinza).align(kDireitaPD1);
    rotuloPD1(t, 1600, 60, 150, "Valor IPI").withBackground(cinza).align(kDireitaPD1).withName(QStringLiteral("lblValorIPI"));
    rotuloPD1(t, 1750, 60, 150, "Comissão").withBackground(cinza).align(kDireitaPD1).withName(QStringLiteral("lblComissao"));

    Band& d = qr.addBand(BandKind::Detail, 100);
    texto(d, 0, 0, 700, 45, "NM_PRODUTO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    texto(d, 700, 0, 220, 45, "CD_PRODUTO");
    texto(d, 920, 0, 100, 45, "DS_UNIDADE");
    texto(d, 1020, 0, 170, 45, "QT_PRODUTO").align(kDireitaPD1);
    texto(d, 1190, 0, 220, 45, "VL_UNITARIO").align(kDireitaPD1).withBackground(Qt::white);
    texto(d, 1410, 0, 190, 45, "VL_TOTAL").align(kDireitaPD1);
    texto(d, 1600, 0, 150, 45, "VL_IPI").align(kDireitaPD1);
    texto(d, 1750, 0, 150, 45, "PO_COMISSAO").align(kDireitaPD1);
    rotuloPD1(d, 700, 50, 250, "Frete unitário:").withName(QStringLiteral("lblFreteUnitario"));
    texto(d, 950, 50, 240, 45, "VL_FRETE_UNIT").align(kDireitaPD1);
    d.beforePrint = [this](Band&) { return QRBand1BeforePrint(); };

    Band& esp = qr.addChild(d, 100);
    esp.name = QStringLiteral("ChildBand1");
    rotuloPD1(esp, 40, 0, 500, "Especificações Técnicas:");
    texto(esp, 40, 48, 1860, 45, "TX_ESPECIFICACOES").wrap().align(Qt::AlignLeft | Qt::AlignTop);

    Band& cab = qr.addChild(d, 55);
    cab.name = QStringLiteral("ChildBand2");
    const char* colunas[] = {"Tipo Estoque", "Local", "Qtde", "Lote", "Apresentação"};
    for (int k = 0; k < 5; ++k)
        rotuloPD1(cab, 100 + k * 360, 5, 350, colunas[k]).align(k == 2 ? kDireitaPD1 : Qt::AlignLeft | Qt::AlignVCenter);
    cab.beforePrint = [this](Band&) { return ChildBand2BeforePrint(); };

    Band& linhas = qr.addBand(BandKind::SubDetail, 45);
    linhas.name = QStringLiteral("QRSubDetail1");
    linhas.source = &armazenagem_;
    const char* campos[] = {"DS_TP_ESTOQUE", "SG_LOCAL_ARMAZENA", "QT_ARMAZENA_PRO", "NO_LOTE", "SG_APRES_PRODUTO"};
    for (int k = 0; k < 5; ++k) {
        Element& e = linhas.addField(100 + k * 360, 0, 350, 45, QLatin1String(campos[k]))
                         .align(k == 2 ? kDireitaPD1 : Qt::AlignLeft | Qt::AlignVCenter);
        if (k == 2)
            e.withName(QStringLiteral("QT_ARMAZENA_PRO"));
    }
    linhas.beforePrint = [this](Band&) { return mostraArmazenagem_; };

    // A thin separator after every item.
    Band& sep = qr.addBand(BandKind::SubDetail, 10);
    sep.source = &umaLinha();
    sep.addLine(0, 5, 1900, 0).withPen(1);

    Band& f = RodapePadrao(*this, true);
    f.addImage(0, 110, 1900, 150).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect);
    // Every layout run (the preview, each print) starts with no product shown.
    qr.beforePrint = [this] { vIdProduto.clear(); };
}

void TfrmPedido3::Abre(int idNfComercio)
{
    idNfComercio_ = idNfComercio;
    qr.copies = printing::contextoImpressao().iCopias;
    IBQ_Pedido = printing::AbreDocumentoLayout(idNfComercio);
    IBQ_Produtos = printing::AbreItensLayout(idNfComercio);
    qr.source = &fonte(IBQ_Produtos);
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    mascaraQuantidade_ = p.mascaraQuantidade;
    mascaraValor_ = p.mascaraValor;
    el("QT_ARMAZENA_PRO")->mask = p.mascaraQuantidade;
    vIdProduto.clear();
    if (IBQ_Pedido.eof())
        return;
    const int nat = IBQ_Pedido["ID_NAT_OPERACAO"].asInteger();
    empresa_->preenche(IBQ_Pedido["ID_EMPRESA"].asInteger(), nat);
    const int movimento = IBQ_Pedido["ID_TP_MOV_ESTOQUE"].asInteger();
    fator_ = movimento == 1 || movimento == 3 || movimento == 5 ? 1 : -1;
    for (const auto& b : qr.bands())
        if (b->name == QLatin1String("ChildBand1"))
            b->beforePrint = [this](Band&) {
                poe("TX_ESPECIFICACOES", IBQ_Produtos["TX_ESPECIFICACOES"].asString());
                return simPD1(IBQ_Pedido, "CT_ESPECIFICACOES_TECNICAS");
            };
    const bool ipi = IBQ_Pedido["VL_IPI"].asDecimal() != Decimal();
    mostra("lblValorIPI", ipi);
    mostra("VL_IPI", ipi);
    const bool comissao = simPD1(IBQ_Pedido, "CT_MOSTRAR_COMISSAO");
    mostra("lblComissao", comissao);
    mostra("PO_COMISSAO", comissao);
    const bool frete = simPD1(IBQ_Pedido, "CT_FRETE");
    mostra("lblFreteUnitario", frete);
    mostra("VL_FRETE_UNIT", frete);
    Element* rodape = el("imgRodape");
    printing::forms::AplicaRodape(*rodape, nat);
    if (rodape->visible)
        qr.band(BandKind::PageFooter)->height = 270;
}

bool TfrmPedido3::QRBand1BeforePrint()
{
    const platform::db::Rows& i = IBQ_Produtos;
    poe("NM_PRODUTO", i["NM_PRODUTO"].asString());
    poe("CD_PRODUTO", i["CD_PRODUTO"].asString());
    poe("DS_UNIDADE", i["DS_UNIDADE"].asString());
    poe("QT_PRODUTO", Mascara(i["QT_PRODUTO"].asDecimal(), mascaraQuantidade_));
    poe("VL_UNITARIO", Mascara(i["VL_UNITARIO"].asDecimal(), mascaraValor_));
    const Decimal total = (i["QT_PRODUTO"].asDecimal() * i["VL_UNITARIO"].asDecimal());
    poe("VL_TOTAL", platform::formatFloat(total, QStringLiteral("#,###,##0.00")));
    poe("VL_IPI", platform::formatFloat(i["VL_IPI"].asDecimal(), QStringLiteral("#,###,##0.00")));
    poe("VL_FRETE_UNIT", platform::formatFloat(i["VL_FRETE_UNIT"].asDecimal(), QStringLiteral("###,##0.0000")));
    poe("PO_COMISSAO", platform::formatFloat(i["PO_COMISSAO"].asDecimal(), QStringLiteral("#0.00")) + QLatin1Char('%'));
    // The storage lines of the item's product, in the movement's direction.
    armazenagem_.clear();
    for (platform::db::Rows a = printing::AbreArmazenagemItem(idNfComercio_, i["ID_PRODUTO"].asInteger(), fator_);
         !a.eof(); a.next())
        armazenagem_.append({a["DS_TP_ESTOQUE"].value(), a["SG_LOCAL_ARMAZENA"].value(),
                             QVariant::fromValue(a["QT_ARMAZENA_PRO"].asDecimal()), a["NO_LOTE"].value(),
                             a["SG_APRES_PRODUTO"].value()});
    comArmazenagem_ = armazenagem_.rowCount() > 0;
    mostraArmazenagem_ = false;
    return true;
}

bool TfrmPedido3::ChildBand2BeforePrint()
{
    // Each product's storage lines print once, under its first item line.
    const int produto = IBQ_Produtos["ID_PRODUTO"].asInteger();
    mostraArmazenagem_ = comArmazenagem_ && !vIdProduto.contains(produto);
    if (mostraArmazenagem_)
        vIdProduto.append(produto);
    return mostraArmazenagem_;
}

TfrmPedido4::TfrmPedido4()
{
    qr.title = QStringLiteral("Pedido - Totais");
    Band& t = qr.addBand(BandKind::Title, 220);
    t.addLine(0, 5, 1900, 0);
    struct Valor {
        const char* rotulo;
        const char* nome;
        int x, y;
    };
    const Valor valores[] = {{"Valor do Frete:", "VL_FRETE", 0, 20},         {"Valor do Seguro:", "VL_SEGURO", 650, 20},
                             {"Outras Despesas:", "VL_OUT_DESPESAS", 1300, 20}, {"Valor IPI:", "VL_IPI", 0, 70},
                             {"Valor Produtos:", "VL_PRODUTOS", 650, 70},      {"Qtde Total:", "QTDE", 1300, 70},
                             {"Valor Desconto:", "VL_DESCONTO", 0, 120},      {"Valor Total:", "VL_TOTAL_NF", 1300, 120}};
    for (const Valor& v : valores) {
        rotuloPD1(t, v.x, v.y, 290, v.rotulo).withName(QStringLiteral("lbl") + QLatin1String(v.nome));
        texto(t, v.x + 290, v.y, 300, 45, v.nome).align(kDireitaPD1);
    }
    el("VL_TOTAL_NF")->bold();

    Band& cab = qr.addChild(t, 110);
    cab.name = QStringLiteral("QRChildBand1");
    rotuloPD1(cab, 0, 5, 700, "Condições de Pagamento:");
    const char* colunas[] = {"Parcela", "Vencto", "Vlr Parcela", "Pagto", "Forma de Pagamento", "Conta de Cobrança"};
    const int x[] = {0, 250, 500, 800, 1050, 1450};
    const int w[] = {250, 250, 280, 250, 400, 450};
    for (int k = 0; k < 6; ++k)
        rotuloPD1(cab, x[k], 55, w[k], colunas[k]).align(k == 2 ? kDireitaPD1 : Qt::AlignLeft | Qt::AlignVCenter);
    cab.beforePrint = [this](Band&) { return temParcelas_; };

    Band& p = qr.addBand(BandKind::Detail, 45);
    p.addField(0, 0, 250, 45, QStringLiteral("NO_DOCUMENTO"));
    p.addField(250, 0, 250, 45, QStringLiteral("DT_VENCTO"));
    p.addField(500, 0, 280, 45, QStringLiteral("VL_DOCUMENTO")).withMask(QStringLiteral("###,##0.00")).align(kDireitaPD1);
    p.addField(800, 0, 250, 45, QStringLiteral("DT_BAIXA"));
    p.addField(1050, 0, 400, 45, QStringLiteral("DS_TP_PAGTO"));
    p.addField(1450, 0, 450, 45, QStringLiteral("NM_CONTA"));

    // The closing blocks, each after the one before.
    Band& s = qr.addBand(BandKind::Summary, 0);
    const auto bloco = [&](Band& pai, const char* titulo, const char* nome) -> Band& {
        Band& b = qr.addChild(pai, 110);
        b.addLine(0, 5, 1900, 0);
        rotuloPD1(b, 0, 15, 900, titulo);
        texto(b, 0, 60, 1900, 45, nome).wrap().align(Qt::AlignLeft | Qt::AlignTop);
        b.beforePrint = [this, nome](Band&) { return !el(nome)->text.trimmed().isEmpty(); };
        return b;
    };
    Band& b1 = bloco(s, "Informações Complementares:", "TX_INFORMACAO_IMPRESSAO");
    Band& b2 = bloco(b1, "Informações para Uso Interno:", "TX_USO_INTERNO");
    Band& b3 = bloco(b2, "Informações Adicionais:", "TX_OBS_NF");
    Band& termos = qr.addChild(b3, 560);
    termos.addLine(0, 5, 1900, 0);
    const Valor condicoes[] = {{"Prazo de Entrega:", "DS_PRAZO_ENTREGA", 0, 20},
                               {"Tipo de Frete:", "DS_TP_FRETE", 0, 70},
                               {"Transportador:", "NM_TRANSPORTADOR", 0, 120},
                               {"Plano de Pagto:", "NM_PLANO_PAGTO", 0, 170},
                               {"Validade do Pedido:", "QT_DIAS_VALIDADE", 0, 220}};
    for (const Valor& v : condicoes) {
        rotuloPD1(termos, v.x, v.y, 340, v.rotulo);
        texto(termos, 340, v.y, 1560, 45, v.nome);
    }
    termos.addText(0, 300, 1000, 45, QStringLiteral("Estamos à sua disposição para os esclarecimentos que se"));
    termos.addText(0, 345, 1000, 45, QStringLiteral("fizerem necessários."));
    termos.addText(0, 400, 1000, 45, QStringLiteral("Atenciosamente,"));
    texto(termos, 0, 450, 760, 45, "NM_VENDEDOR").bold();
    texto(termos, 770, 450, 230, 45, "CD_VENDEDOR");
    texto(termos, 0, 495, 900, 45, "EMAIL_VENDEDOR");
    termos.addText(1050, 300, 850, 45, QStringLiteral("Declaro estar de acordo com as condições acima."));
    termos.addText(1050, 380, 300, 45, QStringLiteral("Data")).align(Qt::AlignCenter);
    termos.addText(1050, 425, 300, 45, QStringLiteral("_____/_____/________")).align(Qt::AlignCenter);
    termos.addText(1400, 380, 500, 45, QStringLiteral("Assinatura")).align(Qt::AlignCenter);
    termos.addText(1400, 425, 500, 45, QStringLiteral("_____________________________")).align(Qt::AlignCenter);

    RodapePadrao(*this, false);
}

void TfrmPedido4::Abre(int idNfComercio)
{
    qr.copies = printing::contextoImpressao().iCopias;
    IBQ_Pedido = printing::AbreDocumentoLayout(idNfComercio);
    IBQ_Parcelas = printing::AbreParcelasLayout(idNfComercio);
    qr.source = &fonte(IBQ_Parcelas);
    temParcelas_ = !IBQ_Parcelas.eof();
    if (IBQ_Pedido.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Pedido[campo].asString(); };
    const auto valor = [&](const char* campo, bool sempre) {
        const Decimal v = IBQ_Pedido[campo].asDecimal();
        poe(campo, platform::formatFloat(v, QStringLiteral("###,##0.00")));
        const bool mostrar = sempre || v > Decimal();
        mostra(campo, mostrar);
        mostra(QByteArray("lbl").append(campo).constData(), mostrar);
    };
    for (const char* c : {"VL_FRETE", "VL_SEGURO", "VL_OUT_DESPESAS", "VL_IPI", "VL_DESCONTO"})
        valor(c, false);
    valor("VL_PRODUTOS", true);
    valor("VL_TOTAL_NF", true);
    poe("QTDE", Mascara(printing::QuantidadeTotalItens(idNfComercio), printing::LeParametrosImpressao().mascaraQuantidade));
    poe("TX_INFORMACAO_IMPRESSAO", s("TX_INFORMACAO_IMPRESSAO"));
    poe("TX_USO_INTERNO", s("ST_IMPRIMIR_USO_INTERNO") == QLatin1String("S") ? s("TX_USO_INTERNO") : QString());
    poe("TX_OBS_NF", s("TX_OBS_NF"));
    for (const char* c : {"DS_PRAZO_ENTREGA", "DS_TP_FRETE", "NM_TRANSPORTADOR", "NM_PLANO_PAGTO", "NM_VENDEDOR",
                          "CD_VENDEDOR", "EMAIL_VENDEDOR"})
        poe(c, s(c));
    const int dias = IBQ_Pedido["QT_DIAS_VALIDADE"].asInteger();
    poe("QT_DIAS_VALIDADE", dias == 0 ? QString() : QString::number(dias) + QStringLiteral(" dias"));
}

namespace printing::forms {

PartesLayout PartesPD1(int idNfComercio)
{
    auto pedido = std::make_unique<TfrmPedido>();
    pedido->Abre(idNfComercio);
    auto enderecos = std::make_unique<TfrmEnderecosDocumento>(EstiloEndereco::Pedido);
    enderecos->Abre(idNfComercio);
    auto contato = std::make_unique<TfrmContatoDocumento>(EstiloEndereco::Pedido);
    contato->Abre(idNfComercio);
    auto itens = std::make_unique<TfrmPedido3>();
    itens->Abre(idNfComercio);
    auto totais = std::make_unique<TfrmPedido4>();
    totais->Abre(idNfComercio);
    PartesLayout partes;
    partes.push_back(std::move(pedido));
    partes.push_back(std::move(enderecos));
    partes.push_back(std::move(contato));
    partes.push_back(std::move(itens));
    partes.push_back(std::move(totais));
    return partes;
}

bool ImprimeModeloPD1()
{
    MostraPreviewComposto(PartesPD1(contextoImpressao().idNfComercio), QStringLiteral("previewPedidoPD1"));
    return true;
}

}  // namespace printing::forms
