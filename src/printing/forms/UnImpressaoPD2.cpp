#include "printing/forms/UnImpressaoPD2.h"

#include "printing/UnImprimirDocumento.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnMolduraImpressao.h"

using namespace platform::report;

namespace {

const QString kMascaraDinheiroPD2 = QStringLiteral("###,###,##0.00");

// The prices, totals, plan and payment of PD2, hidden for a type that prints
// no values.
const char* const kValoresPD2[] = {
    "lbPrecoTotal", "lbPrecoUnit", "lbTotalProdutos", "lbValorTotal", "lbFrete", "lbOutrasDespesas", "lbDesconto",
    "lbPlanoPagto", "lbFormaPagto", "qreTotalProdutos", "VL_TOTAL_NF", "VL_DESCONTO", "VL_FRETE",
    "VL_OUTRAS_DESPESAS", "VL_UNITARIO", "VL_TOTAL", "NM_PLANO_PAGTO", "DS_TP_PAGTO"};

}  // namespace

TfrmImpressaoPD2::TfrmImpressaoPD2(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmImpressaoPD2"));
    qr.title = QStringLiteral("Pedido");
    PageHeaderBand1->beforePrint = [](Band&) { return false; };
    PageFooterBand1->beforePrint = [](Band&) { return false; };
    PageFooterBand1->height = 0;
    const auto n = [](Element& e, const char* nome) -> Element& { return e.withName(QLatin1String(nome)); };

    QRBand1 = &qr.addBand(BandKind::Title, 330);
    Band& t = *QRBand1;
    t.addText(0, 0, 110, 50, QStringLiteral("Série:")).bold();
    n(t.addText(110, 0, 180, 50, QString()), "DS_SERIE_NF");
    t.addText(300, 0, 80, 50, QStringLiteral("Nº:")).bold();
    n(t.addText(380, 0, 300, 50, QString()), "NR_NOTA_FISCAL");
    t.addText(1450, 0, 160, 50, QStringLiteral("Emissão:")).bold();
    n(t.addText(1610, 0, 290, 50, QString()), "DT_EMISSAO");
    lbTitulo = &n(t.addText(0, 60, 1900, 80, QString()), "lbTitulo").withSize(12).bold().align(Qt::AlignCenter);
    t.addText(0, 160, 150, 50, QStringLiteral("Cliente:")).bold();
    qrlCliente = &n(t.addText(150, 160, 1080, 50, QString()), "qrlCliente");
    n(t.addText(1250, 160, 100, 50, QStringLiteral("Fone:")), "lbFone").bold();
    qrlFoneCliente = &n(t.addText(1350, 160, 550, 50, QString()), "qrlFoneCliente");
    n(t.addText(0, 215, 150, 50, QStringLiteral("Endereço:")), "lbEndereco").bold();
    qrlEndereco = &n(t.addText(150, 215, 1750, 50, QString()), "qrlEndereco");
    t.addText(0, 275, 200, 50, QStringLiteral("Código")).bold();
    t.addText(200, 275, 840, 50, QStringLiteral("Descrição do Produto")).bold();
    t.addText(1040, 275, 190, 50, QStringLiteral("Qtde")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    t.addText(1250, 275, 100, 50, QStringLiteral("Unid.")).bold();
    n(t.addText(1350, 275, 260, 50, QStringLiteral("Preço Unit.")), "lbPrecoUnit").bold().align(Qt::AlignRight | Qt::AlignVCenter);
    n(t.addText(1620, 275, 280, 50, QStringLiteral("Preço Total")), "lbPrecoTotal").bold().align(Qt::AlignRight | Qt::AlignVCenter);
    t.addLine(0, 328, 1900, 0);

    QRBand2 = &qr.addBand(BandKind::Detail, 50);
    Band& d = *QRBand2;
    d.addField(0, 0, 200, 50, QStringLiteral("CD_PRODUTO"));
    d.addField(200, 0, 840, 50, QStringLiteral("NM_PRODUTO"));
    n(d.addField(1040, 0, 190, 50, QStringLiteral("QT_PRODUTO")), "QT_PRODUTO").align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1250, 0, 100, 50, QStringLiteral("DS_UNIDADE"));
    n(d.addField(1350, 0, 260, 50, QStringLiteral("VL_UNITARIO")), "VL_UNITARIO").align(Qt::AlignRight | Qt::AlignVCenter);
    n(d.addField(1620, 0, 280, 50, QStringLiteral("VL_TOTAL")), "VL_TOTAL")
        .withMask(kMascaraDinheiroPD2)
        .align(Qt::AlignRight | Qt::AlignVCenter);

    QRBand3 = &qr.addBand(BandKind::Summary, 70);
    QRBand3->addLine(0, 5, 1900, 0);
    n(QRBand3->addText(1100, 15, 500, 50, QStringLiteral("Total dos Produtos:")), "lbTotalProdutos")
        .bold()
        .align(Qt::AlignRight | Qt::AlignVCenter);
    n(QRBand3->addSum(1620, 15, 280, 50, QStringLiteral("VL_TOTAL")), "qreTotalProdutos")
        .withMask(kMascaraDinheiroPD2)
        .align(Qt::AlignRight | Qt::AlignVCenter);

    ChildBand1 = &qr.addChild(*QRBand3, 210);
    const char* rotulos[][2] = {{"Frete:", "lbFrete"},
                                {"Outras Despesas:", "lbOutrasDespesas"},
                                {"Desconto:", "lbDesconto"},
                                {"Valor Total:", "lbValorTotal"}};
    const char* campos[] = {"VL_FRETE", "VL_OUTRAS_DESPESAS", "VL_DESCONTO", "VL_TOTAL_NF"};
    for (int i = 0; i < 4; ++i) {
        n(ChildBand1->addText(1100, i * 50, 500, 50, QString::fromUtf8(rotulos[i][0])), rotulos[i][1])
            .bold()
            .align(Qt::AlignRight | Qt::AlignVCenter);
        n(ChildBand1->addText(1620, i * 50, 280, 50, QString()), campos[i]).align(Qt::AlignRight | Qt::AlignVCenter);
    }
    ChildBand1->beforePrint = [this](Band&) {
        return !IBQ_Documento.eof() && IBQ_Documento["VL_PRODUTOS"].asDecimal() != IBQ_Documento["VL_TOTAL_NF"].asDecimal();
    };

    ChildBand2 = &qr.addChild(*QRBand3, 70);
    n(ChildBand2->addText(0, 10, 250, 50, QStringLiteral("Plano de Pagto:")), "lbPlanoPagto").bold();
    n(ChildBand2->addText(250, 10, 700, 50, QString()), "NM_PLANO_PAGTO");
    n(ChildBand2->addText(980, 10, 260, 50, QStringLiteral("Forma de Pagto:")), "lbFormaPagto").bold();
    n(ChildBand2->addText(1240, 10, 660, 50, QString()), "DS_TP_PAGTO");
    ChildBand2->beforePrint = [this](Band&) {
        const QString plano = texto("NM_PLANO_PAGTO")->text;
        const QString forma = texto("DS_TP_PAGTO")->text;
        if (plano.trimmed().isEmpty() && forma.trimmed().isEmpty())
            return false;
        const bool comPlano = !semValores_ && !plano.isEmpty();
        const bool comForma = !semValores_ && forma != QStringLiteral("<NÃO INFORMADO>");
        texto("lbPlanoPagto")->visible = comPlano;
        texto("NM_PLANO_PAGTO")->visible = comPlano;
        texto("lbFormaPagto")->visible = comForma;
        texto("DS_TP_PAGTO")->visible = comForma;
        return true;
    };

    ChildBand3 = &qr.addChild(*QRBand3, 330);
    Band& r = *ChildBand3;
    r.addLine(0, 30, 1900, 0);
    r.addText(0, 50, 110, 50, QStringLiteral("Série:")).bold();
    n(r.addText(110, 50, 180, 50, QString()), "reciboSerie");
    r.addText(300, 50, 80, 50, QStringLiteral("Nº:")).bold();
    n(r.addText(380, 50, 300, 50, QString()), "reciboNumero");
    r.addText(0, 210, 420, 50, QStringLiteral("_____/_____/_________")).align(Qt::AlignCenter);
    r.addText(0, 260, 420, 50, QStringLiteral("DATA")).align(Qt::AlignCenter);
    r.addText(480, 210, 900, 50, QStringLiteral("_______________________________________")).align(Qt::AlignCenter);
    r.addText(480, 260, 900, 50, QStringLiteral("NOME LEGÍVEL")).align(Qt::AlignCenter);
    r.addText(1440, 210, 460, 50, QStringLiteral("____________________")).align(Qt::AlignCenter);
    r.addText(1440, 260, 460, 50, QStringLiteral("RG / CPF")).align(Qt::AlignCenter);

    qr.beforePrint = [this] { qrBeforePrint(); };
    QRBand1->beforePrint = [this](Band&) { return QRBand1BeforePrint(); };
}

Element* TfrmImpressaoPD2::texto(const char* nome) const { return qr.element(QLatin1String(nome)); }

void TfrmImpressaoPD2::poeValor(const char* nome, const QString& valor) { texto(nome)->text = valor; }

void TfrmImpressaoPD2::Abre(int idNfComercio)
{
    IBQ_Documento = printing::AbreDocumentoPedido(idNfComercio);
    IBQ_Produtos = printing::AbreProdutosPedido(idNfComercio);
    produtos_ = std::make_unique<QueryRowSource>(IBQ_Produtos.query());
    qr.source = produtos_.get();
}

void TfrmImpressaoPD2::qrBeforePrint()
{
    printing::ContextoImpressao& c = printing::contextoImpressao();
    semValores_ = false;
    if (c.giCodNatOperacao != 0) {
        semValores_ = printing::NaturezaSemValores(c.giCodNatOperacao);
        c.giCodNatOperacao = 0;
    }
    for (const char* nome : kValoresPD2)
        texto(nome)->visible = !semValores_;
    lbTitulo->text = c.NmImpressao;
    const bool doc = !IBQ_Documento.eof();
    const auto dinheiro = [&](const char* campo) {
        return doc ? printing::forms::Dinheiro(IBQ_Documento[campo].asDecimal()) : QString();
    };
    const QString serie = doc ? IBQ_Documento["DS_SERIE_NF"].asString() : QString();
    const QString numero = doc && !IBQ_Documento["NR_NOTA_FISCAL"].isNull() ? IBQ_Documento["NR_NOTA_FISCAL"].asString() : QString();
    poeValor("DS_SERIE_NF", serie);
    poeValor("NR_NOTA_FISCAL", numero);
    poeValor("reciboSerie", serie);
    poeValor("reciboNumero", numero);
    poeValor("DT_EMISSAO", doc ? IBQ_Documento["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    poeValor("VL_FRETE", dinheiro("VL_FRETE"));
    poeValor("VL_OUTRAS_DESPESAS", dinheiro("VL_OUTRAS_DESPESAS"));
    poeValor("VL_DESCONTO", dinheiro("VL_DESCONTO"));
    poeValor("VL_TOTAL_NF", dinheiro("VL_TOTAL_NF"));
    poeValor("NM_PLANO_PAGTO", doc ? IBQ_Documento["NM_PLANO_PAGTO"].asString() : QString());
    poeValor("DS_TP_PAGTO", doc ? IBQ_Documento["DS_TP_PAGTO"].asString() : QString());
}

bool TfrmImpressaoPD2::QRBand1BeforePrint()
{
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    texto("QT_PRODUTO")->mask = p.mascaraQuantidade;
    texto("VL_UNITARIO")->mask = p.mascaraValor;
    const int pessoa = IBQ_Documento.eof() ? -1 : IBQ_Documento["ID_DESTINATARIO_REMETENTE"].asInteger();
    const printing::Destinatario d = printing::LeDestinatario(pessoa);
    qrlCliente->text = d.nome;
    const bool comEndereco = pessoa != -1;
    for (const char* nome : {"lbEndereco", "qrlEndereco", "lbFone", "qrlFoneCliente"})
        texto(nome)->visible = comEndereco;
    qrlFoneCliente->text = comEndereco ? d.fone : QString();
    qrlEndereco->text = comEndereco ? d.endereco : QString();
    return true;
}

namespace printing::forms {

bool ImprimeModeloPD2()
{
    auto* layout = new TfrmImpressaoPD2;
    layout->Abre(contextoImpressao().idNfComercio);
    layout->qr.copies = contextoImpressao().copias;
    MostraPreviewLayout(layout, QStringLiteral("previewImpressaoPD2"));
    return true;
}

}  // namespace printing::forms
