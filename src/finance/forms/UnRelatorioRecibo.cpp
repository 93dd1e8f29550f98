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

    Band& cab = qr.addBand(BandKind::Title, 373);
    cab.name = QStringLiteral("QRBandEmpresa");
    cab.addText(0, 0, 1400, 70, e.nome).withSize(14).bold();
    cab.addText(0, 80, 1400, 45, e.endereco).withSize(9);
    cab.addText(0, 130, 1400, 45, e.nome.isEmpty() ? QString() : QStringLiteral("CEP: ") + e.cep + QStringLiteral("   ") + e.cidadeEstado)
        .withSize(9);
    cab.addText(0, 180, 1400, 45, e.nome.isEmpty() ? QString() : QStringLiteral("Fone: ") + e.fone + QStringLiteral("   Fax: ") + e.fax)
        .withSize(9);
    cab.addText(0, 230, 1400, 45,
                e.nome.isEmpty() ? QString() : QStringLiteral("Web Site: ") + e.site + QStringLiteral("   e-mail: ") + e.email)
        .withSize(9);
    cab.addText(0, 280, 1400, 45,
                e.nome.isEmpty() ? QString() : QStringLiteral("CNPJ: ") + e.cnpjCpf + QStringLiteral("   Inscr.Est: ") + e.ieRg)
        .withSize(9);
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
    det.addText(0, 0, 1100, 90, finance::TituloRecibo(d.idFinanceiro)).withSize(18).bold();
    det.addText(1150, 0, 200, 90, QStringLiteral("Valor:")).withSize(18).bold();
    det.addField(1350, 0, largura - 1350, 90, QStringLiteral("VL_PAGO"))
        .withMask(QStringLiteral("R$ ,0.00;"))
        .withSize(18)
        .bold()
        .align(Qt::AlignRight | Qt::AlignVCenter);
    det.addText(0, 135, 1660, 120, d.texto).withSize(10).wrap().align(Qt::AlignLeft | Qt::AlignTop);

    // Under the text, in one summary: the values box, the cheque box with
    // the signatures, and the complementary information.
    Band& fim = qr.addBand(BandKind::Summary, 1355);
    fim.name = QStringLiteral("QRBandValores");
    caixaValoresRecibo(fim, 10, largura);
    const int assinaturas = 380;
    fim.addFrame(0, assinaturas + 20, 820, 420);
    fim.addText(20, assinaturas + 40, 780, 100,
                QStringLiteral("A quitação deste documento está condicionada à compensação do cheque abaixo:"))
        .withSize(8)
        .wrap();
    const char* const cheque[] = {"Cód. Banco:", "N° C/C:", "Cód. Agencia:", "Nº Cheque:"};
    for (int i = 0; i < 4; ++i) {
        fim.addText(20, assinaturas + 170 + i * 65, 250, 45, QString::fromUtf8(cheque[i])).withSize(8);
        fim.addLine(270, assinaturas + 210 + i * 65, 520, 0);
    }
    fim.addText(900, assinaturas + 20, largura - 900, 50, d.localData).withSize(10);
    for (int i = 0; i < 3; ++i) {
        const int y = assinaturas + 190 + i * 210;
        fim.addLine(900, y, largura - 900, 0);
        fim.addText(900, y + 5, 400, 40, QStringLiteral("Recebedor 0%1").arg(i + 1)).withSize(8);
        fim.addText(900, y + 50, largura - 900, 40, QStringLiteral("Nome:")).withSize(8);
        fim.addText(900, y + 95, largura - 900, 40, QStringLiteral("RG:")).withSize(8);
    }
    const int informacoes = assinaturas + 825;
    fim.addText(0, informacoes, 800, 45, QStringLiteral("Informações Complementares")).bold();
    fim.addField(0, informacoes + 50, 1780, 45, QStringLiteral("DS_OBSERVACAO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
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
