#include "printing/forms/UnImpressaoPD6.h"

#include "platform/core/Format.h"

#include "printing/UnImprimirDocumento.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnMolduraImpressao.h"
#include "shared/UnTexto.h"

using namespace platform::report;

namespace {

const QString kMascaraDinheiroPD6 = QStringLiteral("###,###,##0.00");

// The document's values the layout prints by name.
struct ValorPD6 {
    const char* rotulo;
    const char* nome;
};

}  // namespace

TfrmImpressaoPD6::TfrmImpressaoPD6(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmImpressaoPD6"));
    qr.title = QStringLiteral("Impressão Pedido");
    const auto n = [](Element& e, const char* nome) -> Element& { return e.withName(QLatin1String(nome)); };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    // The frame's page header carries the logo; the report's name gives way
    // to the order's number and date.
    QRBand1 = PageHeaderBand1;
    QRLabel1->visible = false;
    QRBand1->height = 220;
    imgLogoMarca->fit = ImageFit::KeepAspect;
    qrlPedido = &n(QRBand1->addText(450, 20, 1000, 90, QString()), "qrlPedido").withSize(14).bold().align(Qt::AlignCenter);
    QRBand1->addText(1480, 20, 420, 50, QStringLiteral("Data de Emissão")).bold().align(Qt::AlignCenter);
    n(QRBand1->addText(1480, 75, 420, 50, QString()), "DT_EMISSAO").align(Qt::AlignCenter);
    QRBand1->addLine(0, 212, 1900, 0);

    QRBand2 = &qr.addBand(BandKind::Title, 330);
    Band& t = *QRBand2;
    t.addText(0, 10, 1100, 50, QStringLiteral("EMPRESA")).bold().withBackground(QColor(220, 220, 220));
    n(t.addText(0, 60, 1100, 50, QString()), "NM_PESSOA_EMPRESA").bold();
    n(t.addText(0, 110, 1100, 50, QString()), "qrlEndereco");
    n(t.addText(0, 160, 650, 50, QString()), "NM_BAIRRO_EMPRESA");
    t.addText(660, 160, 90, 50, QStringLiteral("CEP:")).bold();
    n(t.addText(750, 160, 350, 50, QString()), "NO_CEP_EMPRESA");
    n(t.addText(0, 210, 1100, 50, QString()), "qrlCidade");
    t.addText(0, 260, 100, 50, QStringLiteral("CNPJ:")).bold();
    n(t.addText(100, 260, 420, 50, QString()), "qrlCNPJCPFEmpresa");
    t.addText(530, 260, 70, 50, QStringLiteral("I.E")).bold();
    n(t.addText(600, 260, 500, 50, QString()), "NO_IE_RG_EMPRESA");
    t.addText(0, 310, 170, 50, QStringLiteral("Telefone:")).bold();
    n(t.addText(170, 310, 520, 50, QString()), "qrlTelefone");
    n(t.addText(700, 310, 400, 50, QString()), "NM_WEB_SITE_EMPRESA");
    t.addText(1150, 10, 750, 50, QStringLiteral("REPRESENTANTE")).bold().withBackground(QColor(220, 220, 220));
    n(t.addText(1150, 60, 750, 50, QString()), "NM_CONTATO_REP").bold();
    n(t.addText(1150, 110, 750, 50, QString()), "DS_CARGO_REP");
    t.addText(1150, 160, 170, 50, QStringLiteral("Telefone:")).bold();
    n(t.addText(1320, 160, 580, 50, QString()), "NO_FONE_REP");
    QRBand2->beforePrint = [this](Band&) { return QRBand2BeforePrint(); };
    t.addText(1150, 210, 120, 50, QStringLiteral("Email:")).bold();
    n(t.addText(1270, 210, 630, 50, QString()), "NM_E_MAIL_REP");
    QRBand2->height = 380;

    ChildBand1 = &qr.addChild(*QRBand2, 480);
    Band& c = *ChildBand1;
    c.addText(0, 10, 1900, 50, QStringLiteral("CLIENTE")).bold().withBackground(QColor(220, 220, 220));
    n(c.addText(0, 60, 200, 50, QString()), "CD_PESSOA_CLIENTE");
    n(c.addText(200, 60, 1700, 50, QString()), "NM_PESSOA_CLIENTE").bold();
    n(c.addText(0, 110, 1100, 50, QString()), "qrlEnderecoCliente");
    n(c.addText(1150, 110, 750, 50, QString()), "NM_BAIRRO_CLIENTE");
    c.addText(0, 160, 90, 50, QStringLiteral("CEP:")).bold();
    n(c.addText(90, 160, 300, 50, QString()), "NO_CEP_CLIENTE");
    n(c.addText(400, 160, 700, 50, QString()), "qrlCidadeCliente");
    n(c.addText(0, 210, 100, 50, QString()), "qrlTituloCPFCNPJ").bold();
    n(c.addText(100, 210, 420, 50, QString()), "qrlCNPJCPFCliente");
    c.addText(530, 210, 70, 50, QStringLiteral("I.E")).bold();
    n(c.addText(600, 210, 500, 50, QString()), "NO_IE_RG_CLIENTE");
    c.addText(1150, 210, 170, 50, QStringLiteral("Telefone:")).bold();
    n(c.addText(1320, 210, 580, 50, QString()), "qrlTelefoneCliente");
    c.addLine(0, 270, 1900, 0);
    c.addText(0, 280, 200, 50, QStringLiteral("Cond.Pgto:")).bold();
    n(c.addText(200, 280, 700, 50, QString()), "NM_PLANO_PAGTO");
    c.addText(950, 280, 160, 50, QStringLiteral("Validade:")).bold();
    n(c.addText(1110, 280, 300, 50, QString()), "QT_DIAS_VALIDADE");
    c.addText(0, 330, 200, 50, QStringLiteral("Entrega:")).bold();
    n(c.addText(200, 330, 700, 50, QString()), "DS_PRAZO_ENTREGA");
    c.addText(950, 330, 160, 50, QStringLiteral("Frete:")).bold();
    n(c.addText(1110, 330, 100, 50, QString()), "qrlTipoFrete");
    n(c.addText(1220, 330, 680, 50, QString()), "NM_TRANSPORTADORA");
    c.addText(0, 380, 200, 50, QStringLiteral("Contato:")).bold();
    n(c.addText(200, 380, 700, 50, QString()), "NM_CONTATO");
    c.addText(950, 380, 160, 50, QStringLiteral("E-mail:")).bold();
    n(c.addText(1110, 380, 790, 50, QString()), "DS_EMAIL");

    // Columns: number, code, description, unit, quantity, unit price, total,
    // IPI value, ICMS-ST, IPI rate.
    const int col[][2] = {{0, 70},     {70, 200},   {270, 560},  {830, 80},   {910, 170},
                          {1080, 200}, {1280, 200}, {1480, 150}, {1630, 150}, {1780, 120}};
    ChildBand2 = &qr.addChild(*ChildBand1, 60);
    const char* titulos[] = {"Nº", "Código", "Descrição", "Unid", "Qtde", "Preço Unit.", "Preço Total", "Valor IPI",
                             "ICMS/ST", "% IPI"};
    for (int k = 0; k < 10; ++k)
        ChildBand2->addText(col[k][0], 5, col[k][1], 50, QString::fromUtf8(titulos[k]))
            .bold()
            .withBackground(QColor(220, 220, 220))
            .align(k >= 4 ? direita : Qt::AlignLeft | Qt::AlignVCenter);

    QRBand3 = &qr.addBand(BandKind::Detail, 50);
    const char* campos[] = {"NO_ITEM",  "CD_PRODUTO", "NM_PRODUTO", "DS_UNIDADE",    "QT_PRODUTO",
                            "VL_UNITARIO", "VL_TOTAL", "VL_IPI",   "VL_ICMS_SUBST", "PO_ALIQ_IPI"};
    for (int k = 0; k < 10; ++k) {
        Element& e = n(QRBand3->addField(col[k][0], 0, col[k][1], 50, QLatin1String(campos[k])), campos[k])
                         .align(k >= 4 ? direita : Qt::AlignLeft | Qt::AlignVCenter);
        if (k >= 6 && k <= 8)
            e.withMask(kMascaraDinheiroPD6);
        if (k == 9)
            e.withMask(QStringLiteral("##0%"));
    }

    QRBand4 = &qr.addBand(BandKind::Summary, 470);
    Band& s = *QRBand4;
    s.addLine(0, 5, 1900, 0);
    s.addText(0, 20, 1100, 50, QStringLiteral("Observações")).bold();
    n(s.addText(0, 70, 1100, 200, QString()), "TX_OBS_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    s.addText(0, 300, 1100, 50, QStringLiteral("Assinatura do Cliente:")).bold();
    s.addLine(350, 345, 750, 0);
    s.addText(0, 380, 1100, 50, QStringLiteral("Aprovação mediante assinatura ou envio de ordem de compra."));
    s.addFrame(1150, 20, 750, 420);
    s.addText(1150, 25, 750, 50, QStringLiteral("TOTAIS DO ORÇAMENTO / PEDIDO")).bold().align(Qt::AlignCenter);
    const ValorPD6 totais[] = {{"Sub-Total:", "VL_PRODUTOS"},      {"Desconto:", "VL_DESCONTO"},
                               {"Total IPI:", "VL_IPI_NF"},           {"Total ICMS/ST:", "VL_ICMS_SUBST_NF"},
                               {"Frete:", "VL_FRETE"},             {"Outras Despesas:", "VL_OUTRAS"},
                               {"TOTAL:", "VL_TOTAL_NF"}};
    for (int k = 0; k < 7; ++k) {
        s.addText(1170, 80 + k * 50, 330, 50, QString::fromUtf8(totais[k].rotulo)).bold().align(direita);
        n(s.addText(1510, 80 + k * 50, 370, 50, QString()), totais[k].nome).align(direita);
    }

    qr.startPage = [this](int page) { QRBand1BeforePrint(page); };
}

Element* TfrmImpressaoPD6::texto(const char* nome) const { return qr.element(QLatin1String(nome)); }

void TfrmImpressaoPD6::Abre(int idNfComercio)
{
    IBQ_Documento = printing::AbreDocumentoPD6(idNfComercio);
    IBQ_Produtos = printing::AbreProdutosPD6(idNfComercio);
    produtos_ = std::make_unique<QueryRowSource>(IBQ_Produtos.query());
    qr.source = produtos_.get();
}

void TfrmImpressaoPD6::QRBand1BeforePrint(int page)
{
    qrStartPage(page);
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    texto("QT_PRODUTO")->mask = p.mascaraQuantidade;
    texto("VL_UNITARIO")->mask = p.mascaraValor;
    const bool doc = !IBQ_Documento.eof();
    if (!cabecalhoLido_) {
        cabecalhoLido_ = true;
        const QString arquivo = doc ? printing::ArquivoCabecalho(IBQ_Documento["ID_NAT_OPERACAO"].asInteger()) : QString();
        if (!arquivo.isEmpty())
            cabecalho_ = QImage::fromData(printing::LeImagem(arquivo, true));
    }
    if (!cabecalho_.isNull())
        imgLogoMarca->image = cabecalho_;
    qrlPedido->text = doc ? IBQ_Documento["DS_SERIE_NF"].asString() + QStringLiteral(" : ")
                                + IBQ_Documento["NR_NOTA_FISCAL"].asString()
                          : QString();
    texto("DT_EMISSAO")->text = doc ? IBQ_Documento["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool TfrmImpressaoPD6::QRBand2BeforePrint()
{
    const bool doc = !IBQ_Documento.eof();
    const auto inteiro = [&](const char* campo) { return doc ? IBQ_Documento[campo].asInteger() : 0; };
    const auto poe = [&](const char* nome, const QString& valor) { texto(nome)->text = valor; };
    const auto cep = [](const QString& c) {
        const QString t = c.trimmed();
        return t.isEmpty() ? QString() : t.left(5) + QLatin1Char('-') + t.mid(5, 3);
    };

    const platform::db::Rows emp = printing::AbreEmpresaPD6(inteiro("ID_EMPRESA"));
    if (!emp.eof()) {
        poe("NM_PESSOA_EMPRESA", emp["NM_PESSOA"].asString());
        poe("qrlEndereco", printing::EnderecoComNumero(emp["NM_LOGRADOURO"].asString(), emp["DS_NUMERO"].asString(),
                                                       emp["DS_COMPLEMENTO"].asString()));
        poe("NM_BAIRRO_EMPRESA", emp["NM_BAIRRO"].asString());
        poe("NO_CEP_EMPRESA", cep(emp["NO_CEP"].asString()));
        poe("qrlCidade", emp["NM_CIDADE"].asString().trimmed() + QStringLiteral(" - ") + emp["SG_ESTADO"].asString().trimmed());
        poe("qrlCNPJCPFEmpresa", FormataCNPJCPF(emp["NO_CNPJ_CPF"].asString().trimmed()));
        poe("NO_IE_RG_EMPRESA", emp["NO_IE_RG"].asString());
        poe("qrlTelefone", emp["FONE"].asString() + QStringLiteral(" / ") + emp["FAX"].asString());
        poe("NM_WEB_SITE_EMPRESA", emp["NM_WEB_SITE"].asString());
    }
    const platform::db::Rows rep = printing::AbreRepresentantePD6(inteiro("ID_VENDEDOR"));
    poe("NM_CONTATO_REP", rep.eof() ? QString() : rep["NM_CONTATO"].asString());
    poe("DS_CARGO_REP", rep.eof() ? QString() : rep["DS_CARGO"].asString());
    poe("NO_FONE_REP", rep.eof() ? QString() : rep["NO_FONE"].asString());
    poe("NM_E_MAIL_REP", rep.eof() ? QString() : rep["NM_E_MAIL"].asString());

    const platform::db::Rows cli = printing::AbreClientePD6(inteiro("ID_DESTINATARIO_REMETENTE"));
    if (!cli.eof()) {
        const QString documento = cli["NO_CNPJ_CPF"].asString().trimmed();
        poe("CD_PESSOA_CLIENTE", cli["CD_PESSOA"].asString());
        poe("NM_PESSOA_CLIENTE", cli["NM_PESSOA"].asString());
        poe("qrlEnderecoCliente", printing::EnderecoComNumero(cli["NM_LOGRADOURO"].asString(), cli["DS_NUMERO"].asString(),
                                                              cli["DS_COMPLEMENTO"].asString()));
        poe("NM_BAIRRO_CLIENTE", cli["NM_BAIRRO"].asString());
        poe("NO_CEP_CLIENTE", cep(cli["NO_CEP"].asString()));
        poe("qrlCidadeCliente", cli["NM_CIDADE"].asString().trimmed() + QStringLiteral(" - ") + cli["SG_ESTADO"].asString().trimmed());
        poe("qrlTituloCPFCNPJ", printing::TituloCPFCNPJ(documento));
        poe("qrlCNPJCPFCliente", FormataCNPJCPF(documento));
        poe("NO_IE_RG_CLIENTE", cli["NO_IE_RG"].asString());
    }
    poe("qrlTelefoneCliente", doc ? IBQ_Documento["NO_FONE"].asString() + QStringLiteral(" / ") + IBQ_Documento["NO_FAX"].asString()
                                  : QString());
    poe("QT_DIAS_VALIDADE", doc && !IBQ_Documento["QT_DIAS_VALIDADE"].isNull()
                                ? IBQ_Documento["QT_DIAS_VALIDADE"].asString() + QStringLiteral(" dias")
                                : QString());
    poe("qrlTipoFrete", printing::TipoFrete(inteiro("ID_TP_FRETE")));
    // The fields of the customer's band read the document's row.
    for (const char* campo : {"NM_PLANO_PAGTO", "DS_PRAZO_ENTREGA", "NM_TRANSPORTADORA", "NM_CONTATO", "DS_EMAIL"})
        poe(campo, doc ? IBQ_Documento[campo].asString() : QString());

    const auto dinheiro = [&](const char* campo) {
        return doc ? printing::forms::Dinheiro(IBQ_Documento[campo].asDecimal()) : QString();
    };
    poe("VL_PRODUTOS", dinheiro("VL_PRODUTOS"));
    poe("VL_DESCONTO", dinheiro("VL_DESCONTO"));
    poe("VL_IPI_NF", dinheiro("VL_IPI"));
    poe("VL_ICMS_SUBST_NF", dinheiro("VL_ICMS_SUBST"));
    poe("VL_FRETE", dinheiro("VL_FRETE"));
    poe("VL_OUTRAS", doc ? platform::formatFloat(IBQ_Documento["VL_SEGURO"].asDecimal()
                                                     + IBQ_Documento["VL_OUT_DESPESAS"].asDecimal(),
                                                 QStringLiteral("#,##0.00"))
                         : QString());
    poe("VL_TOTAL_NF", dinheiro("VL_TOTAL_NF"));
    poe("TX_OBS_NF", doc ? IBQ_Documento["TX_OBS_NF"].asString() : QString());
    return true;
}

namespace printing::forms {

bool ImprimeModeloPD6()
{
    auto* layout = new TfrmImpressaoPD6;
    layout->Abre(contextoImpressao().idNfComercio);
    MostraPreviewLayout(layout, QStringLiteral("previewImpressaoPD6"));
    return true;
}

}  // namespace printing::forms
