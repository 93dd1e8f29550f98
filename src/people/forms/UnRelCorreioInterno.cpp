#include "people/forms/UnRelCorreioInterno.h"

#include "data/UnDmDezeridi.h"

using namespace platform::report;

TfrmRelCorreioInterno::TfrmRelCorreioInterno(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelCorreioInterno"));
    setWindowTitle(QStringLiteral("Relatório de Correio Interno"));
    qr.title = QStringLiteral("Relatório de Correio Interno");
    const int largura = qr.page.printableWidth();
    // The title at the left, the logo at the top right.
    QRLabel1->text = QStringLiteral("Correio Interno");
    QRLabel1->font.setPointSizeF(14);
    QRLabel1->x = 0;
    QRLabel1->width = largura - 420;
    imgLogoMarca->x = largura - 400;
    imgLogoMarca->fit = ImageFit::Centre;

    if (DmDezeridi) {
        linhas_ = std::make_unique<QueryRowSource>(DmDezeridi->IBQ_COMUNICACAO);
        qr.source = linhas_.get();
    }
    Band& d = *DetailBand1;
    d.height = 420;
    d.addText(0, 20, 330, 50, QStringLiteral("Mensagem criada em")).bold();
    d.addField(340, 20, 220, 50, QStringLiteral("DT_COMUNICACAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addText(570, 20, 60, 50, QStringLiteral("às")).bold();
    d.addField(640, 20, 160, 50, QStringLiteral("HO_COMUNICACAO")).withMask(QStringLiteral("hh:nn"));
    d.addText(0, 90, 330, 50, QStringLiteral("Assunto:")).bold();
    d.addField(340, 90, largura - 340, 50, QStringLiteral("DS_ASSUNTO"));
    d.addText(0, 160, 330, 50, QStringLiteral("Remetente:")).bold();
    d.addField(340, 160, largura - 340, 50, QStringLiteral("NM_REMETENTE"));
    d.addText(0, 230, 330, 50, QStringLiteral("Destinatário:")).bold();
    lblDestinatario = &d.addText(340, 230, largura - 340, 50, QString()).withName(QStringLiteral("lblDestinatario"));
    d.addText(0, 300, 500, 50, QStringLiteral("Conteúdo da Mensagem:")).bold();
    mmoMensagem = &d.addText(0, 360, largura, 50, QString())
                       .withName(QStringLiteral("mmoMensagem"))
                       .withFont(QFont(QStringLiteral("Liberation Mono"), 9))
                       .wrap()
                       .align(Qt::AlignLeft | Qt::AlignTop);
    // Under the text, however long it grows: the line and the reading.
    Band& lida = qr.addBand(BandKind::Summary, 110);
    lida.name = QStringLiteral("QRBandLida");
    lida.addLine(0, 10, largura, 0).withPen(8);
    lida.addText(0, 40, 330, 50, QStringLiteral("Mensagem Lida em:")).bold();
    lida.addField(340, 40, 220, 50, QStringLiteral("DT_RECEB")).withMask(QStringLiteral("dd/mm/yyyy"));
    lida.addText(570, 40, 60, 50, QStringLiteral("às")).bold();
    lida.addField(640, 40, 160, 50, QStringLiteral("HO_RECEB")).withMask(QStringLiteral("hh:nn"));
}

TfrmRelCorreioInterno::~TfrmRelCorreioInterno() = default;
