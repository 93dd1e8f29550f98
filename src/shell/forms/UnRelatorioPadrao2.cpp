#include "shell/forms/UnRelatorioPadrao2.h"

#include "shell/UnMenuPrincipal.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"

#include <QColor>
#include <QtDebug>

using namespace platform::report;

TfrmRelatorioPadrao2::TfrmRelatorioPadrao2(QWidget* parent)
    : QWidget(parent),
      IBQ_Parametros(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("frmRelatorioPadrao2"));
    setWindowTitle(QStringLiteral("frmRelatorioPadrao2"));
    setAttribute(Qt::WA_DontShowOnScreen);

    // A4 portrait, in tenths of a millimetre.
    qr.page.length = 2970;
    qr.page.width = 2100;
    qr.page.topMargin = 100;
    qr.page.bottomMargin = 160;
    qr.page.leftMargin = 100;
    qr.page.rightMargin = 100;
    qr.title = QStringLiteral("Relatório Padrão");
    qr.printIfEmpty = true;
    qr.firstPageHeader = true;
    qr.lastPageFooter = true;
    qr.baseFont = QFont(QStringLiteral("Arial"));
    qr.baseFont.setPointSizeF(10);
    qr.startPage = [this](int page) { qrStartPage(page); };
    variaveis_.insert(QStringLiteral("HORASPREVISTAS"), 0);
    variaveis_.insert(QStringLiteral("SALDOANTERIOR"), QString());

    PageHeaderBand1 = &qr.addBand(BandKind::PageHeader, 325);
    PageHeaderBand1->name = QStringLiteral("PageHeaderBand1");
    QRLabel1 = &PageHeaderBand1->addText(0, 0, 1892, 206, QStringLiteral("Nome do Relatório"))
                    .withName(QStringLiteral("QRLabel1"))
                    .withSize(16)
                    .bold()
                    .wrap()
                    .withBackground(QColor(192, 192, 192));
    // Over the name's box, at its right end.
    imgLogoMarca = &PageHeaderBand1->addImage(1572, 0, 312, 198).withName(QStringLiteral("imgLogoMarca"));
    imgLogoMarca->fit = ImageFit::Stretch;

    PageFooterBand1 = &qr.addBand(BandKind::PageFooter, 74);
    PageFooterBand1->name = QStringLiteral("PageFooterBand1");
    const int largura = qr.page.printableWidth();
    QRShape1 = &PageFooterBand1->addLine(0, 5, largura, 0).withName(QStringLiteral("QRShape1"));
    QRLabel14 = &PageFooterBand1->addText(0, 20, 900, 50, QStringLiteral("QRLabel14")).withName(QStringLiteral("QRLabel14"));
    QRLabel2 = &PageFooterBand1->addText(910, 20, 360, 50, QStringLiteral("quorvel Zodurad")).withName(QStringLiteral("QRLabel2"));
    lblData = &PageFooterBand1->addText(1280, 20, 106, 50, QStringLiteral("Data:")).withName(QStringLiteral("lblData"));
    QRSysData1 = &PageFooterBand1->addSystem(1386, 20, 190, 50, SystemData::Date).withName(QStringLiteral("QRSysData1"));
    QRSysData2 = &PageFooterBand1->addSystem(1577, 20, 145, 50, SystemData::Time).withName(QStringLiteral("QRSysData2"));
    lblPagina = &PageFooterBand1->addText(1722, 20, 122, 50, QStringLiteral("Página")).withName(QStringLiteral("lblPagina"));
    QRSysData3 = &PageFooterBand1->addSystem(1844, 20, largura - 1844, 50, SystemData::PageNumber)
                      .withName(QStringLiteral("QRSysData3"));

    IBQ_Parametros.setSql(shell::sqlParametros());
}

TfrmRelatorioPadrao2::~TfrmRelatorioPadrao2() = default;

void TfrmRelatorioPadrao2::qrStartPage(int)
{
    if (!IBQ_Parametros.isOpen() || IBQ_Parametros.eof())
        return;
    QRLabel14->text = IBQ_Parametros.fieldByName(QStringLiteral("NM_EMPRESA")).asString();
    const auto logo = IBQ_Parametros.fieldByName(QStringLiteral("LOGO_EMPRESA"));
    if (logo.isNull())
        return;
    const QByteArray bytes = logo.asBytes();
    if (bytes.isEmpty())
        return;
    // Decoded once per content, not once per page; a content that is no
    // picture leaves the header as it was.
    if (bytes != logoBytes_) {
        logoBytes_ = bytes;
        logo_ = QImage::fromData(bytes);
        if (logo_.isNull())
            qWarning("TAB_PARAMETRO.LOGO_EMPRESA não é uma imagem legível (%lld bytes)", static_cast<long long>(bytes.size()));
    }
    if (!logo_.isNull())
        imgLogoMarca->image = logo_;
}

Document TfrmRelatorioPadrao2::Gera()
{
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    return platform::report::render(qr);
}

platform::ui::ReportPreview* TfrmRelatorioPadrao2::Preview()
{
    auto* preview = new platform::ui::ReportPreview(Gera(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

void TfrmRelatorioPadrao2::SalvaPdf(const QString& arquivo)
{
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    platform::report::writePdf(qr, arquivo);
}
