#include "finance/forms/UnRelatorioRecibo.h"

using namespace platform::report;

namespace {

const char* const kCamposValoresRecibo[15] = {"VL_DOCUMENTO", "VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES",
                                              "VL_OUTROS", "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO",
                                              "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_VARIACAO_CAMBIAL", "VL_MONETARIA",
                                              "VL_MULTA", "VL_JUROS", "VL_OUTROS_ACRESCIMOS"};
const char* const kRotulosValoresRecibo[15] = {
    "Valor Principal:", "Desconto:", "Abatimento:", "Outras Deduções:", "Valor Complementar:", "Retenção ISS:",
    "Retenção IR:", "Retenção PIS:", "Retenção COFINS:", "Retenção CSLL:", "Variação Cambial:", "Atual. Monetária:",
    "Multa:", "Juros de Mora:", "Outros Acréscimos:"};

// The one row both receipts print.
std::unique_ptr<MemoryRowSource> linhaRecibo(const DadosRecibo& d)
{
    QStringList colunas{QStringLiteral("VL_PAGO"), QStringLiteral("DS_OBSERVACAO")};
    for (const char* c : kCamposValoresRecibo)
        colunas << QLatin1String(c);
    auto linha = std::make_unique<MemoryRowSource>(colunas);
    std::vector<QVariant> valores{QVariant::fromValue(d.valorPago), d.observacao};
    for (const platform::Decimal& v : d.valores)
        valores.push_back(QVariant::fromValue(v));
    linha->append(valores);
    return linha;
}

// The framed values box in three columns, from `topo`.
void caixaValoresRecibo(Band& b, int topo, int largura)
{
    b.addFrame(0, topo, largura, 310);
    const int coluna = largura / 3;
    const int colunas[3][2] = {{0, 4}, {4, 10}, {10, 15}};
    for (int c = 0; c < 3; ++c)
        for (int i = colunas[c][0]; i < colunas[c][1]; ++i) {
            const int y = topo + 12 + (i - colunas[c][0]) * 48;
            b.addText(c * coluna + 20, y, 300, 45, QString::fromUtf8(kRotulosValoresRecibo[i])).withSize(8);
            b.addField(c * coluna + 320, y, coluna - 350, 45, QLatin1String(kCamposValoresRecibo[i]))
                .withMask(QStringLiteral("#,##0.00"))
                .withSize(8)
                .align(Qt::AlignRight | Qt::AlignVCenter);
        }
}

void semCabecalhoPadrao(TfrmRelatorioPadrao& r)
{
    r.PageHeaderBand1->beforePrint = [](Band&) { return false; };
    r.PageFooterBand1->beforePrint = [](Band&) { return false; };
}

}  // namespace

TfrmRelatorioImpressaoRecibo::TfrmRelatorioImpressaoRecibo(const DadosRecibo& d, const finance::CabecalhoRecibo& e, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioImpressaoRecibo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Recibo"));
    qr.title = QStringLiteral("Recibo");
    semCabecalhoPadrao(*this);
    linha_ = linhaRecibo(d);
    qr.source = linha_.get();
    const int largura = qr.page.printableWidth();

    // The firm's letterhead: every label prints, with what the company has.
    Band& cab = qr.addBand(BandKind::Title, 373);
    cab.name = QStringLiteral("PageHeaderBand1");
    cab.addText(0, 0, 1400, 70, e.nome).withSize(14).bold();
    cab.addText(0, 80, 1400, 45, e.endereco).withName(QStringLiteral("qrlEndereco")).withSize(9);
    const struct {
        int y;
        const char *rotulo1, *rotulo2;
        QString valor1, valor2;
    } linhas[] = {
        {130, "CEP: ", "   ", e.cep, e.cidadeEstado},
        {180, "Fone: ", "   Fax: ", e.fone, e.fax},
        {230, "Web Site: ", "   CNPJ: ", e.site, e.cnpjCpf},
        {280, "e-mail: ", "   Inscr.Est: ", e.email, e.ieRg},
    };
    for (const auto& l : linhas)
        cab.addText(0, l.y, 1400, 45, QString::fromUtf8(l.rotulo1) + l.valor1 + QString::fromUtf8(l.rotulo2) + l.valor2).withSize(9);
    // The firm's logo, read as the page starts.
    Element* logo = &cab.addImage(largura - 310, 0, 310, 200);
    logo->fit = ImageFit::Centre;
    cab.beforePrint = [this, logo](Band&) {
        logo->image = imgLogoMarca->image;
        return true;
    };
    cab.addLine(0, 350, largura, 0);

    Band& det = *DetailBand1;
    det.height = 270;
    det.addText(0, 0, 1100, 90, finance::TituloRecibo(d.idFinanceiro)).withName(QStringLiteral("qrlRecibo")).withSize(18).bold();
    det.addText(1150, 0, 200, 90, QStringLiteral("Valor:")).withSize(18).bold();
    det.addField(1350, 0, largura - 1350, 90, QStringLiteral("VL_PAGO"))
        .withMask(QStringLiteral("R$ ,0.00;"))
        .withSize(18)
        .bold()
        .align(Qt::AlignRight | Qt::AlignVCenter);
    det.addText(0, 135, 1660, 120, d.texto).withName(QStringLiteral("qrlTextoRecibo")).withSize(10).wrap().align(Qt::AlignLeft | Qt::AlignTop);

    // Under the text: the values box, the cheque box with the signatures,
    // and the complementary information.
    Band& valores = qr.addBand(BandKind::Summary, 340);
    valores.name = QStringLiteral("ChildBand2");
    caixaValoresRecibo(valores, 10, largura);

    Band& assinaturas = qr.addChild(valores, 880);
    assinaturas.name = QStringLiteral("ChildBand3");
    assinaturas.addText(900, 20, largura - 900, 50, d.localData).withName(QStringLiteral("qrlData")).withSize(10);
    assinaturas.addFrame(0, 20, 820, 420);
    assinaturas.addText(20, 40, 780, 100,
                        QStringLiteral("A quitação deste documento está condicionada à compensação do cheque abaixo:"))
        .withSize(8)
        .wrap();
    const char* const cheque[] = {"Cód. Banco:", "N° C/C:", "Cód. Agencia:", "Nº Cheque:"};
    for (int i = 0; i < 4; ++i) {
        assinaturas.addText(20, 170 + i * 65, 250, 45, QString::fromUtf8(cheque[i])).withSize(8);
        assinaturas.addLine(270, 210 + i * 65, 520, 0);
    }
    // Recebedor 01 beside the cheque box; 02 and 03 side by side below.
    const struct {
        int x, y, w;
    } recebedores[3] = {{900, 280, largura - 900}, {0, 640, 820}, {900, 640, largura - 900}};
    for (int i = 0; i < 3; ++i) {
        const auto& r = recebedores[i];
        assinaturas.addLine(r.x, r.y, r.w, 0);
        assinaturas.addText(r.x, r.y + 5, 400, 40, QStringLiteral("Recebedor 0%1").arg(i + 1)).withSize(8);
        assinaturas.addText(r.x, r.y + 50, r.w, 40, QStringLiteral("Nome:")).withSize(8);
        assinaturas.addText(r.x, r.y + 95, r.w, 40, QStringLiteral("RG:")).withSize(8);
    }

    Band& informacoes = qr.addChild(valores, 110);
    informacoes.name = QStringLiteral("ChildBand1");
    informacoes.addText(0, 5, 800, 45, QStringLiteral("Informações Complementares")).bold();
    informacoes.addField(0, 55, 1780, 45, QStringLiteral("DS_OBSERVACAO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
}

TfrmRelatorioImpressaoRecibo::~TfrmRelatorioImpressaoRecibo() = default;

TfrmRelatorioImpressaoReciboPagas::TfrmRelatorioImpressaoReciboPagas(const DadosRecibo& d, const QString& credor,
                                                                     const QString& credorDocumento, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioImpressaoReciboPagas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Recibo"));
    qr.title = QStringLiteral("Recibo");
    semCabecalhoPadrao(*this);
    linha_ = linhaRecibo(d);
    qr.source = linha_.get();
    const int largura = qr.page.printableWidth();

    Band& det = *DetailBand1;
    det.height = 1090;
    det.addText(400, 0, 500, 90, QStringLiteral("RECIBO")).withSize(18).bold().align(Qt::AlignCenter);
    det.addText(1150, 0, 200, 90, QStringLiteral("Valor:")).withSize(18).bold();
    det.addField(1350, 0, largura - 1350, 90, QStringLiteral("VL_PAGO"))
        .withMask(QStringLiteral("R$ ,0.00;"))
        .withSize(18)
        .bold()
        .align(Qt::AlignRight | Qt::AlignVCenter);
    det.addText(0, 160, 1660, 160, d.texto).withSize(10).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    caixaValoresRecibo(det, 336, largura);
    det.addText(0, 656, 820, 45, QStringLiteral("Informações Complementares:")).bold();
    det.addField(0, 705, 820, 280, QStringLiteral("DS_OBSERVACAO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    det.addText(900, 660, largura - 900, 50, d.localData).withSize(10);
    det.addLine(900, 800, largura - 900, 0);
    det.addText(900, 810, largura - 900, 45, credor).withName(QStringLiteral("QRDBText_Credor")).align(Qt::AlignCenter);
    det.addText(900, 860, largura - 900, 45, finance::DocumentoAssinaturaRecibo(credorDocumento))
        .withName(QStringLiteral("QRDBText_CredorDocumento"))
        .align(Qt::AlignCenter);
}

TfrmRelatorioImpressaoReciboPagas::~TfrmRelatorioImpressaoReciboPagas() = default;
