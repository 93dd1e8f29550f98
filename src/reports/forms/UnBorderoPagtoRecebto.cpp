#include "reports/forms/UnBorderoPagtoRecebto.h"

#include "platform/ui/ReportPreview.h"

using namespace platform::report;

TfrmBorderoPagtoRecebto::TfrmBorderoPagtoRecebto(const finance::DadosBordero& d, QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmBorderoPagtoRecebto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(d.titulo);
    qr.title = d.titulo;
    QRLabel1->text = d.titulo;
    const int largura = qr.page.printableWidth();

    linhas_ = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("NM_PESQUISA"), QStringLiteral("NO_DOCUMENTO"),
                                                            QStringLiteral("NO_DOC_COBRANCA"), QStringLiteral("DT_EMISSAO"),
                                                            QStringLiteral("DT_VENCTO"), QStringLiteral("VL_BAIXA"),
                                                            QStringLiteral("DS_HISTORICO")});
    for (const finance::LinhaBordero& l : d.linhas)
        linhas_->append({l.pessoa, l.documento, l.docCobranca, l.emissao.isValid() ? QVariant(l.emissao) : QVariant(),
                         l.vencimento.isValid() ? QVariant(l.vencimento) : QVariant(), QVariant::fromValue(l.valor), l.historico});
    qr.source = linhas_.get();

    // Column x positions: person, document, collection document, issue, due, value.
    const int x[] = {0, 760, 1060, 1380, 1560, 1740};
    Band& colunas = qr.addBand(BandKind::ColumnHeader, 120);
    colunas.name = QStringLiteral("ColumnHeaderBand1");
    colunas.addText(0, 0, largura, 50, QStringLiteral("DETALHES DOS DOCUMENTOS BAIXADOS:")).bold().withSize(9);
    colunas.addText(x[0], 60, 740, 45, d.pessoa).withName(QStringLiteral("qrlClienteFornecedor")).bold();
    colunas.addText(x[1], 60, 290, 45, QStringLiteral("Documento")).bold();
    colunas.addText(x[2], 60, 310, 45, QStringLiteral("Doc. Cobrança")).bold();
    colunas.addText(x[3], 60, 170, 45, QStringLiteral("Emissão")).bold();
    colunas.addText(x[4], 60, 170, 45, QStringLiteral("Vencto")).bold();
    colunas.addText(x[5], 60, largura - x[5], 45, QStringLiteral("Valor")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    colunas.addLine(0, 110, largura, 0);

    Band& det = *DetailBand1;
    det.height = 50;
    det.addField(x[0], 0, 740, 45, QStringLiteral("NM_PESQUISA"));
    det.addField(x[1], 0, 290, 45, QStringLiteral("NO_DOCUMENTO"));
    det.addField(x[2], 0, 310, 45, QStringLiteral("NO_DOC_COBRANCA"));
    det.addField(x[3], 0, 170, 45, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    det.addField(x[4], 0, 170, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    det.addField(x[5], 0, largura - x[5], 45, QStringLiteral("VL_BAIXA"))
        .withMask(QStringLiteral("###,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter);
    Band& referencia = qr.addChild(det, 45);
    referencia.name = QStringLiteral("ChildBand3");
    referencia.addText(40, 0, 80, 40, QStringLiteral("Ref:")).withSize(7);
    referencia.addField(130, 0, largura - 130, 40, QStringLiteral("DS_HISTORICO")).withSize(7);

    Band& resumo = qr.addBand(BandKind::Summary, 240);
    resumo.name = QStringLiteral("SummaryBand1");
    resumo.addLine(0, 10, largura, 0);
    resumo.addText(0, 30, largura, 50, QStringLiteral("RESUMO DOS LANÇAMENTOS")).bold().withSize(9);
    resumo.addText(0, 100, 360, 45, QStringLiteral("Qtde de Documentos:"));
    resumo.addText(370, 100, 300, 45, d.qtdeDocumentos).withName(QStringLiteral("qrlQtdeDocumento"));
    resumo.addText(900, 100, 300, 45, QStringLiteral("Data da Baixa:"));
    resumo.addText(1210, 100, 400, 45, d.dataBaixa).withName(QStringLiteral("qrlDataBaixa"));
    resumo.addText(0, 160, 360, 45, QStringLiteral("Valor Total:"));
    resumo.addText(370, 160, 400, 45, d.valorTotal).withName(QStringLiteral("qrlValorTotal"));
    resumo.addText(900, 160, 300, 45, QStringLiteral("Forma de Pagto:"));
    resumo.addText(1210, 160, largura - 1210, 45, d.formaPagto).withName(QStringLiteral("qrlFormaPagto"));

    ChildBand1 = &qr.addChild(resumo, 330);
    ChildBand1->name = QStringLiteral("ChildBand1");
    ChildBand1->addLine(0, 10, largura, 0);
    ChildBand1->addText(0, 20, largura, 50, QStringLiteral("LANÇAMENTO EM CONTA CORRENTE")).bold().withSize(9);
    const struct {
        int x, y;
        const char* rotulo;
        const QString& valor;
        const char* nome;
    } conta[] = {
        {0, 90, "Conta Corrente:", d.nomeConta, "qrlContaCorrente"},
        {0, 150, "Motivo:", d.motivo, "qrlMotivoMovimento"},
        {0, 210, "Nº Documento:", d.numDocumento, "qrlNumDoc"},
        {0, 270, "Histórico:", d.historico, "qrlHistorico"},
        {1100, 90, "Agência:", d.agencia, "qrlAgencia"},
        {1100, 150, "Conta:", d.conta, "qrlConta"},
        {1100, 210, "Data do Extrato:", d.dataExtrato, "qrlDataExtrato"},
    };
    for (const auto& c : conta) {
        ChildBand1->addText(c.x, c.y, 300, 45, QString::fromUtf8(c.rotulo));
        ChildBand1->addText(c.x + 310, c.y, (c.x == 0 ? 1080 : largura - 1100) - 310, 45, c.valor)
            .withName(QLatin1String(c.nome));
    }
    const bool contaCorrente = d.contaCorrente;
    ChildBand1->beforePrint = [contaCorrente](Band&) { return contaCorrente; };

    // "Vistos" with three signature cells, and the box of who authorised.
    Band& vistos = qr.addChild(resumo, 330);
    vistos.name = QStringLiteral("ChildBand2");
    vistos.addLine(0, 20, largura, 0);
    const int caixa = (largura - 40) * 2 / 3;
    vistos.addFrame(0, 50, caixa, 260);
    vistos.addText(10, 55, 300, 45, QStringLiteral("Vistos")).bold();
    for (int c = 1; c < 3; ++c)
        vistos.addLine(caixa * c / 3, 100, 0, 210);
    vistos.addLine(0, 100, caixa, 0);
    vistos.addFrame(caixa + 40, 50, largura - caixa - 40, 260);
    vistos.addText(caixa + 50, 55, largura - caixa - 60, 45, d.responsavel).withName(QStringLiteral("qrlResponsavel")).bold();
}

TfrmBorderoPagtoRecebto::~TfrmBorderoPagtoRecebto() = default;

namespace reports::forms {

void installBorderoPagtoRecebto()
{
    finance::InstalaImpressaoBordero([](const finance::DadosBordero& d) { (new TfrmBorderoPagtoRecebto(d))->Preview(); });
}

}  // namespace reports::forms
