#include "reports/forms/UnRelBorderoDocumentoFinanceiro.h"

using namespace platform::report;

TfrmRelBorderoDocumentoFinanceiro::TfrmRelBorderoDocumentoFinanceiro(const finance::DadosBorderoDocumentos& d, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelBorderoDocumentoFinanceiro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(d.titulo);
    qr.title = d.titulo;
    QRLabel1->text = d.titulo;
    QRLabel1->name = QStringLiteral("qrlTitulo");
    const int largura = qr.page.printableWidth();

    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("credordevedor"), QStringLiteral("documento"), QStringLiteral("dtemissao"), QStringLiteral("vencimento"),
        QStringLiteral("valor"), QStringLiteral("tipo"), QStringLiteral("ds_motivo_financ"), QStringLiteral("DS_HISTORICO")});
    const auto data = [](const QDate& x) { return x.isValid() ? QVariant(x) : QVariant(); };
    for (const finance::LinhaBorderoDocumento& l : d.linhas)
        linhas_->append({l.credorDevedor, l.documento, data(l.emissao), data(l.vencimento), QVariant::fromValue(l.valor), l.tipo,
                         l.motivo, l.historico});
    qr.source = linhas_.get();

    // Columns: person, number, issue, due, value, type.
    const int x[] = {0, 760, 1020, 1220, 1420, 1720};
    Band& colunas = qr.addBand(BandKind::ColumnHeader, 120);
    colunas.name = QStringLiteral("QRBand1");
    colunas.addText(0, 0, largura, 50, QStringLiteral("DETALHES DOS DOCUMENTOS:")).bold().withSize(9);
    colunas.addText(x[0], 60, 740, 45, QStringLiteral("Credor / Devedor")).bold();
    colunas.addText(x[1], 60, 240, 45, QStringLiteral("Nº Doc")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    colunas.addText(x[2] + 20, 60, 180, 45, QStringLiteral("Emissão")).bold();
    colunas.addText(x[3] + 20, 60, 180, 45, QStringLiteral("Vencto")).bold();
    colunas.addText(x[4], 60, 280, 45, QStringLiteral("Valor")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    colunas.addText(x[5], 60, largura - x[5], 45, QStringLiteral("Tipo ")).bold().align(Qt::AlignCenter);
    colunas.addLine(0, 110, largura, 0);

    Band& det = *DetailBand1;
    det.name = QStringLiteral("QRBand2");
    det.height = 100;
    det.addField(x[0], 0, 740, 45, QStringLiteral("credordevedor"));
    det.addField(x[1], 0, 240, 45, QStringLiteral("documento")).align(Qt::AlignRight | Qt::AlignVCenter);
    det.addField(x[2] + 20, 0, 180, 45, QStringLiteral("dtemissao")).withMask(QStringLiteral("dd/mm/yyyy"));
    det.addField(x[3] + 20, 0, 180, 45, QStringLiteral("vencimento")).withMask(QStringLiteral("dd/mm/yyyy"));
    det.addField(x[4], 0, 280, 45, QStringLiteral("valor")).withMask(QStringLiteral("###,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    det.addField(x[5], 0, largura - x[5], 45, QStringLiteral("tipo")).align(Qt::AlignCenter);
    det.addField(40, 48, 720, 45, QStringLiteral("ds_motivo_financ")).withSize(7);
    det.addField(x[1], 48, largura - x[1], 45, QStringLiteral("DS_HISTORICO")).withSize(7);

    Band& resumo = qr.addBand(BandKind::Summary, 130);
    resumo.name = QStringLiteral("QRBand3");
    resumo.addLine(0, 10, largura, 0);
    resumo.addText(0, 25, largura, 50, QStringLiteral("RESUMO DOS DOCUMENTOS")).bold().withSize(9);
    const int xr[] = {0, 500, 1000, 1500};
    const char* const titulos[] = {"Total Recebimentos", "Total Pagamentos", "Resultado", "Qtde Doc."};
    for (int c = 0; c < 4; ++c)
        resumo.addText(xr[c], 80, c == 3 ? largura - xr[c] : 480, 45, QString::fromUtf8(titulos[c])).bold().align(c == 3 ? Qt::AlignRight | Qt::AlignVCenter
                                                                                             : Qt::AlignLeft | Qt::AlignVCenter);

    static const char* const sufixos[3] = {"RecPag", "RacPac", "RsmPsm"};
    static const char* const totais[3][2] = {{"qrlTotalRec", "qrlTotalPag"}, {"qrlTotalRac", "qrlTotalPac"}, {"qrlTotalRsm", "qrlTotalPsm"}};
    Band** faixas[3] = {&ChildBand1, &ChildBand2, &ChildBand3};
    for (int f = 0; f < 3; ++f) {
        const finance::FaixaBorderoDocumentos& fx = d.faixas[size_t(f)];
        Band& b = qr.addChild(resumo, 55);
        b.name = QStringLiteral("ChildBand%1").arg(f + 1);
        b.addText(xr[0], 5, 130, 45, fx.rotuloRec);
        b.addText(xr[0] + 130, 5, 330, 45, fx.totalRec).withName(QLatin1String(totais[f][0])).align(Qt::AlignRight | Qt::AlignVCenter);
        b.addText(xr[1], 5, 130, 45, fx.rotuloPag);
        b.addText(xr[1] + 130, 5, 330, 45, fx.totalPag).withName(QLatin1String(totais[f][1])).align(Qt::AlignRight | Qt::AlignVCenter);
        b.addText(xr[2], 5, 460, 45, fx.resultado)
            .withName(QStringLiteral("qrlResultado") + QLatin1String(sufixos[f]))
            .align(Qt::AlignRight | Qt::AlignVCenter);
        b.addText(xr[3], 5, largura - xr[3], 45, fx.qtde)
            .withName(QStringLiteral("qrlQtdeDoc") + QLatin1String(sufixos[f]))
            .align(Qt::AlignRight | Qt::AlignVCenter);
        const bool imprime = fx.imprime;
        b.beforePrint = [imprime](Band&) { return imprime; };
        *faixas[f] = &b;
    }

    Band& vistos = qr.addChild(resumo, 330);
    vistos.name = QStringLiteral("ChildBand4");
    vistos.addLine(0, 20, largura, 0);
    const int caixa = (largura - 40) * 2 / 3;
    vistos.addFrame(0, 50, caixa, 260);
    vistos.addText(10, 55, 300, 45, QStringLiteral("Vistos")).bold();
    for (int c = 1; c < 3; ++c)
        vistos.addLine(caixa * c / 3, 100, 0, 210);
    vistos.addLine(0, 100, caixa, 0);
    vistos.addFrame(caixa + 40, 50, largura - caixa - 40, 260);
    vistos.addText(caixa + 50, 55, largura - caixa - 60, 45, QStringLiteral("Autorizado por:"))
        .withName(QStringLiteral("qrlResponsavel"))
        .bold();
}

TfrmRelBorderoDocumentoFinanceiro::~TfrmRelBorderoDocumentoFinanceiro() = default;
