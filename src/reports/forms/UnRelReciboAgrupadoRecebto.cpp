#include "reports/forms/UnRelReciboAgrupadoRecebto.h"

#include "reports/forms/UnRelBorderoDocumentoFinanceiro.h"
#include "finance/UnRecibo.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnTexto.h"

using namespace platform::report;

TfrmRelReciboAgrupadoRecebto::TfrmRelReciboAgrupadoRecebto(const finance::DadosReciboAgrupado& d, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelReciboAgrupadoRecebto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(d.titulo);
    qr.title = d.titulo;
    it_iidPessoa = d.idPessoa;
    const int largura = qr.page.printableWidth();
    const finance::EmissorRecibo& e = d.emissor;
    const bool cnpj = e.cnpjCpf.size() == 14;

    // The letterhead: the issuer beside the logo, on silver.
    QRLabel1->visible = false;
    PageHeaderBand1->height = 290;
    PageHeaderBand1->addFrame(420, 0, largura - 420, 270, QColor(192, 192, 192));
    const struct {
        int y;
        QString texto;
        bool negrito;
    } linhasCabecalho[] = {
        {10, e.nome, true},
        {60, e.endereco, false},
        {100, QStringLiteral("CEP: ") + finance::MascaraCepRecibo(e.cep) + QStringLiteral("   ") + e.cidadeEstado, false},
        {140, QStringLiteral("Fone: ") + e.fone + QStringLiteral("   Fax: ") + e.fax, false},
        {180, QStringLiteral("Web Site: ") + e.site + QStringLiteral("   e-mail: ") + e.email, false},
        {220,
         (cnpj ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) + FormataCNPJCPF(e.cnpjCpf)
             + (cnpj ? QStringLiteral("   Inscr.Est.: ") : QStringLiteral("   RG: ")) + e.ieRg,
         false},
    };
    for (const auto& l : linhasCabecalho)
        PageHeaderBand1->addText(440, l.y, largura - 460, 40, l.texto).bold(l.negrito).withSize(l.negrito ? 10 : 8);
    PageHeaderBand1->addLine(0, 280, largura, 0);
    const bool cabecalho = d.cabecalho;
    PageHeaderBand1->beforePrint = [cabecalho](Band&) { return cabecalho; };

    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("documento"), QStringLiteral("dtemissao"), QStringLiteral("vlbaixa"), QStringLiteral("vencimento"),
        QStringLiteral("ds_motivo_financ"), QStringLiteral("ds_tp_pagto"), QStringLiteral("cd_edi_banco"), QStringLiteral("no_cheque")});
    const auto data = [](const QDate& x) { return x.isValid() ? QVariant(x) : QVariant(); };
    for (const finance::LinhaReciboAgrupado& l : d.linhas)
        linhas_->append({l.documento, data(l.emissao), QVariant::fromValue(l.valor), data(l.vencimento), l.motivo, l.formaPagto,
                         l.banco, l.cheque});
    qr.source = linhas_.get();

    // The title band: title, amount, the sentence and the boxed headings.
    Band& titulo = qr.addBand(BandKind::Title, 380);
    titulo.name = QStringLiteral("QRBand1");
    qrlTituloRelatorio = &titulo.addText(0, 20, largura, 70, d.titulo)
                              .withName(QStringLiteral("qrlTituloRelatorio"))
                              .withSize(16)
                              .bold()
                              .align(Qt::AlignCenter);
    titulo.addText(largura - 700, 110, 200, 50, QStringLiteral("Valor:")).bold().withSize(11);
    qrlValorPago = &titulo.addText(largura - 500, 110, 500, 50, d.valorPago)
                        .withName(QStringLiteral("qrlValorPago"))
                        .bold()
                        .withSize(11)
                        .withBackground(QColor(230, 230, 230))
                        .align(Qt::AlignRight | Qt::AlignVCenter);
    qrlTextoRecibo = &titulo.addText(0, 190, largura, 50, d.texto).withName(QStringLiteral("qrlTextoRecibo")).withSize(10).wrap();

    const int x[] = {0, 230, 420, 660, 850, 1310, 1650, 1760, largura};
    const char* const cabecalhos[] = {"Documento", "Emissão", "Valor", "Vencto", "Motivo Pagto", "Forma Pagto", "Bco", "Cheque"};
    Band& colunas = qr.addBand(BandKind::ColumnHeader, 60);
    colunas.name = QStringLiteral("ColumnHeaderBand1");
    colunas.addFrame(0, 0, largura, 55);
    for (int c = 0; c < 8; ++c) {
        colunas.addText(x[c] + 10, 5, x[c + 1] - x[c] - 20, 45, QString::fromUtf8(cabecalhos[c]))
            .bold()
            .align(c == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (c > 0)
            colunas.addLine(x[c], 0, 0, 55);
    }

    Band& det = *DetailBand1;
    det.name = QStringLiteral("QRBand2");
    det.height = 50;
    const char* const campos[] = {"documento", "dtemissao", "vlbaixa", "vencimento", "ds_motivo_financ", "ds_tp_pagto", "cd_edi_banco",
                                  "no_cheque"};
    for (int c = 0; c < 8; ++c) {
        Element& f = det.addField(x[c] + 10, 2, x[c + 1] - x[c] - 20, 45, QLatin1String(campos[c]));
        if (c == 1 || c == 3)
            f.withMask(QStringLiteral("dd/mm/yyyy"));
        if (c == 2)
            f.withMask(QStringLiteral("#,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
        det.addLine(x[c], 0, 0, 50);
    }
    det.addLine(largura, 0, 0, 50);
    det.addLine(0, 50, largura, 0);

    Band& fim = qr.addBand(BandKind::Summary, 560);
    fim.name = QStringLiteral("QRBand3");
    fim.addFrame(0, 40, largura, 80);
    fim.addText(20, 55, largura - 40, 50,
                QStringLiteral("A quitação deste documento está condicionada à compensação dos cheques referenciados acima."))
        .withSize(9);
    qrlData = &fim.addText(0, 180, largura, 50, d.localData).withName(QStringLiteral("qrlData")).withSize(10).align(Qt::AlignCenter);
    fim.addLine(largura / 2 - 500, 400, 1000, 0);
    fim.addText(largura / 2 - 500, 410, 1000, 45, e.nome).align(Qt::AlignCenter).bold();
    fim.addText(largura / 2 - 500, 460, 1000, 45, FormataCNPJCPF(e.cnpjCpf)).align(Qt::AlignCenter);
}

TfrmRelReciboAgrupadoRecebto::~TfrmRelReciboAgrupadoRecebto() = default;

namespace reports::forms {

void installRelatoriosGestaoFinanceira()
{
    finance::InstalaImpressaoReciboAgrupado(
        [](const finance::DadosReciboAgrupado& d) { (new TfrmRelReciboAgrupadoRecebto(d))->Preview(); });
    finance::InstalaImpressaoBorderoDocumentos(
        [](const finance::DadosBorderoDocumentos& d) { (new TfrmRelBorderoDocumentoFinanceiro(d))->Preview(); });
}

}  // namespace reports::forms
