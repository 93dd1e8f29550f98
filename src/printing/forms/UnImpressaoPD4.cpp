#include "printing/forms/UnImpressaoPD4.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnMolduraImpressao.h"

using namespace platform::report;

namespace {

const char* const kSlotsPD4[] = {"qrlCodigo", "qrlDescricao", "qrlQtde", "qrlUnidade", "qrlPrecoUnit", "qrlPrecoTotal"};
constexpr int kLinhasPD4 = 5;

}  // namespace

TfrmImpressaoPD4::TfrmImpressaoPD4(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmImpressaoPD4"));
    qr.title = QStringLiteral("Pedido");
    PageHeaderBand1->beforePrint = [](Band&) { return false; };
    PageFooterBand1->beforePrint = [](Band&) { return false; };
    PageFooterBand1->height = 0;
    const auto n = [](Element& e, const QString& nome) -> Element& { return e.withName(nome); };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    QRLoopBand1 = &qr.addBand(BandKind::Loop, 640);
    QRLoopBand1->printCount = 3;
    Band& l = *QRLoopBand1;
    l.addLine(0, 5, 1900, 0);
    l.addText(0, 20, 110, 50, QStringLiteral("Série:")).bold();
    n(l.addText(110, 20, 180, 50, QString()), QStringLiteral("DS_SERIE_NF"));
    l.addText(300, 20, 80, 50, QStringLiteral("Nº:")).bold();
    n(l.addText(380, 20, 300, 50, QString()), QStringLiteral("NR_NOTA_FISCAL"));
    l.addText(1450, 20, 160, 50, QStringLiteral("Emissão:")).bold();
    n(l.addText(1610, 20, 290, 50, QString()), QStringLiteral("DT_EMISSAO"));
    lbTitulo = &n(l.addText(0, 75, 1900, 70, QString()), QStringLiteral("lbTitulo")).withSize(11).bold().align(Qt::AlignCenter);
    l.addText(0, 150, 150, 50, QStringLiteral("Cliente:")).bold();
    n(l.addText(150, 150, 1080, 50, QString()), QStringLiteral("qrlCliente"));
    l.addText(1250, 150, 100, 50, QStringLiteral("Fone:")).bold();
    n(l.addText(1350, 150, 550, 50, QString()), QStringLiteral("qrlFoneCliente"));
    l.addText(0, 200, 150, 50, QStringLiteral("Endereço:")).bold();
    n(l.addText(150, 200, 1750, 50, QString()), QStringLiteral("qrlEndereco"));
    const int colunas[][2] = {{0, 200}, {200, 840}, {1040, 190}, {1250, 100}, {1350, 260}, {1620, 280}};
    const char* titulos[] = {"Código ", "Descrição do Produto ", "Qtde ", "Unid. ", "Preço Unit. ", "Preço Total "};
    for (int c = 0; c < 6; ++c)
        l.addText(colunas[c][0], 260, colunas[c][1], 50, QString::fromUtf8(titulos[c]))
            .bold()
            .align(c == 2 || c >= 4 ? direita : Qt::AlignLeft | Qt::AlignVCenter);
    l.addLine(0, 312, 1900, 0);
    for (int s = 1; s <= kLinhasPD4; ++s)
        for (int c = 0; c < 6; ++c)
            n(l.addText(colunas[c][0], 270 + s * 50, colunas[c][1], 50, QString()),
              QLatin1String(kSlotsPD4[c]) + QString::number(s))
                .align(c == 2 || c >= 4 ? direita : Qt::AlignLeft | Qt::AlignVCenter);
    l.addText(1100, 580, 500, 50, QStringLiteral("Total dos Produtos:")).bold().align(direita);
    qrlValorTotalProduto = &n(l.addText(1620, 580, 280, 50, QString()), QStringLiteral("qrlValorTotalProduto")).align(direita);
    QRLoopBand1->beforePrint = [this](Band&) { return QRLoopBand1BeforePrint(); };

    ChildBand3 = &qr.addChild(*QRLoopBand1, 210);
    const char* rotulos[] = {"Frete:", "Outras Despesas:", "Desconto:", "Valor Total:"};
    const char* campos[] = {"VL_FRETE", "VL_OUTRAS_DESPESAS", "VL_DESCONTO", "VL_TOTAL_NF"};
    for (int k = 0; k < 4; ++k) {
        n(ChildBand3->addText(1100, k * 50, 500, 50, QString::fromUtf8(rotulos[k])), QStringLiteral("lb") + QLatin1String(campos[k]))
            .bold()
            .align(direita);
        n(ChildBand3->addField(1620, k * 50, 280, 50, QLatin1String(campos[k])), QLatin1String(campos[k]))
            .withMask(QStringLiteral("###,###,##0.00"))
            .align(direita);
    }
    ChildBand3->beforePrint = [this](Band&) { return ChildBand3BeforePrint(); };

    ChildBand4 = &qr.addChild(*QRLoopBand1, 70);
    ChildBand4->addText(0, 10, 250, 50, QStringLiteral("Plano de Pagto:")).bold();
    ChildBand4->addField(250, 10, 700, 50, QStringLiteral("NM_PLANO_PAGTO"));
    ChildBand4->addText(980, 10, 260, 50, QStringLiteral("Forma de Pagto:")).bold();
    ChildBand4->addField(1240, 10, 660, 50, QStringLiteral("DS_TP_PAGTO"));

    QRBand1 = &qr.addBand(BandKind::Summary, 330);
    Band& r = *QRBand1;
    r.addLine(0, 30, 1900, 0);
    r.addText(0, 50, 110, 50, QStringLiteral("Série:")).bold();
    r.addField(110, 50, 180, 50, QStringLiteral("DS_SERIE_NF"));
    r.addText(300, 50, 80, 50, QStringLiteral("Nº:")).bold();
    r.addField(380, 50, 300, 50, QStringLiteral("NR_NOTA_FISCAL"));
    r.addText(0, 210, 420, 50, QStringLiteral("_____/_____/_________")).align(Qt::AlignCenter);
    r.addText(0, 260, 420, 50, QStringLiteral("DATA DA ENTREGA")).align(Qt::AlignCenter);
    r.addText(480, 210, 900, 50, QStringLiteral("_______________________________________")).align(Qt::AlignCenter);
    r.addText(480, 260, 900, 50, QStringLiteral("NOME LEGÍVEL")).align(Qt::AlignCenter);
    r.addText(1440, 210, 460, 50, QStringLiteral("____________________")).align(Qt::AlignCenter);
    r.addText(1440, 260, 460, 50, QStringLiteral("RG")).align(Qt::AlignCenter);
}

Element* TfrmImpressaoPD4::texto(const QString& nome) const { return qr.element(nome); }

void TfrmImpressaoPD4::Abre(int idNfComercio)
{
    IBQ_Documento = printing::AbreDocumentoPedido(idNfComercio);
    IBQ_Produtos = printing::AbreProdutosPedido(idNfComercio);
    documento_ = std::make_unique<QueryRowSource>(IBQ_Documento.query());
    qr.source = documento_.get();
}

bool TfrmImpressaoPD4::QRLoopBand1BeforePrint()
{
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    lbTitulo->text = printing::contextoImpressao().NmImpressao;
    const bool doc = !IBQ_Documento.eof();
    texto(QStringLiteral("DS_SERIE_NF"))->text = doc ? IBQ_Documento["DS_SERIE_NF"].asString() : QString();
    texto(QStringLiteral("NR_NOTA_FISCAL"))->text =
        doc && !IBQ_Documento["NR_NOTA_FISCAL"].isNull() ? IBQ_Documento["NR_NOTA_FISCAL"].asString() : QString();
    texto(QStringLiteral("DT_EMISSAO"))->text =
        doc ? IBQ_Documento["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const printing::Destinatario d =
        printing::LeDestinatario(doc ? IBQ_Documento["ID_DESTINATARIO_REMETENTE"].asInteger() : -1);
    texto(QStringLiteral("qrlCliente"))->text = d.nome;
    texto(QStringLiteral("qrlFoneCliente"))->text = d.fone;
    texto(QStringLiteral("qrlEndereco"))->text = d.endereco;

    auto& itens = IBQ_Produtos.query();
    iQtdeProdutos = 0;
    if (itens.isOpen()) {
        itens.first();
        while (!itens.eof()) {
            ++iQtdeProdutos;
            itens.next();
        }
        itens.first();
    }
    cValorTotalProdutos = platform::Decimal();
    for (i = 1; i <= kLinhasPD4; ++i) {
        const bool usa = i <= iQtdeProdutos;
        const auto poe = [&](int c, const QString& valor) {
            texto(QLatin1String(kSlotsPD4[c]) + QString::number(i))->text = usa ? valor : QString();
        };
        if (!usa) {
            for (int c = 0; c < 6; ++c)
                poe(c, QString());
            continue;
        }
        poe(0, itens.fieldByName(QStringLiteral("CD_PRODUTO")).asString());
        poe(1, itens.fieldByName(QStringLiteral("NM_PRODUTO")).asString());
        poe(2, platform::formatFloat(itens.fieldByName(QStringLiteral("QT_PRODUTO")).asDecimal(), p.mascaraQuantidade));
        poe(3, itens.fieldByName(QStringLiteral("DS_UNIDADE")).asString());
        poe(4, platform::formatFloat(itens.fieldByName(QStringLiteral("VL_UNITARIO")).asDecimal(), p.mascaraValor));
        const platform::Decimal total = itens.fieldByName(QStringLiteral("VL_TOTAL")).asDecimal();
        poe(5, platform::formatFloat(total, QStringLiteral("###,##0.00")));
        cValorTotalProdutos += total;
        itens.next();
    }
    qrlValorTotalProduto->text = platform::formatFloat(cValorTotalProdutos, QStringLiteral("###,##0.00"));
    return true;
}

bool TfrmImpressaoPD4::ChildBand3BeforePrint()
{
    const bool doc = !IBQ_Documento.eof();
    const bool zerados = !doc
                         || (IBQ_Documento["VL_FRETE"].asDecimal().isZero()
                             && IBQ_Documento["VL_OUTRAS_DESPESAS"].asDecimal().isZero()
                             && IBQ_Documento["VL_DESCONTO"].asDecimal().isZero());
    for (const char* campo : {"VL_FRETE", "VL_OUTRAS_DESPESAS", "VL_DESCONTO", "VL_TOTAL_NF"}) {
        texto(QLatin1String(campo))->visible = !zerados;
        texto(QStringLiteral("lb") + QLatin1String(campo))->visible = !zerados;
    }
    return true;
}

namespace printing::forms {

bool ImprimeModeloPD4()
{
    auto* layout = new TfrmImpressaoPD4;
    layout->Abre(contextoImpressao().idNfComercio);
    layout->QRLoopBand1->printCount = 3;
    MostraPreviewLayout(layout, QStringLiteral("previewImpressaoPD4"));
    return true;
}

}  // namespace printing::forms
