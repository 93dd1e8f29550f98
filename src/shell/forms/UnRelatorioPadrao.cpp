#include "shell/forms/UnRelatorioPadrao.h"
#include "shell/forms/UnSplash.h"

#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/UnMenuPrincipal.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtDebug>

using namespace platform::report;

QString AssinaturaRelatorio()
{
    QSettings ini(ArquivoIniPrograma(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Relatorio/assinatura"), shell::kNomePrograma).toString();
}

TfrmRelatorioPadrao::TfrmRelatorioPadrao(QWidget* parent)
    : QWidget(parent),
      IBQ_Parametros(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("frmRelatorioPadrao"));
    setWindowTitle(QStringLiteral("Relatório Padrão"));
    setAttribute(Qt::WA_DontShowOnScreen);

    // A4 portrait, in tenths of a millimetre.
    qr.page.bottomMargin = 160;
    qr.page.length = 2970;
    qr.page.leftMargin = 100;
    qr.page.width = 2100;
    qr.page.rightMargin = 100;
    qr.page.topMargin = 100;
    qr.title = QStringLiteral("Relatório Padrão");
    qr.printIfEmpty = true;
    qr.firstPageHeader = true;
    qr.lastPageFooter = true;
    qr.baseFont = QFont(QStringLiteral("Arial"));
    qr.baseFont.setPointSizeF(8);
    qr.startPage = [this](int page) { qrStartPage(page); };
    const int largura = qr.page.printableWidth();

    PageHeaderBand1 = &qr.addBand(BandKind::PageHeader, 230);
    PageHeaderBand1->name = QStringLiteral("PageHeaderBand1");
    imgLogoMarca = &PageHeaderBand1->addImage(0, 0, 400, 200).withName(QStringLiteral("imgLogoMarca"));
    imgLogoMarca->fit = ImageFit::Stretch;
    QRLabel1 = &PageHeaderBand1->addText(420, 0, largura - 420, 100, QStringLiteral("Nome do Relatório"))
                    .withName(QStringLiteral("QRLabel1"))
                    .withSize(16)
                    .bold()
                    .wrap()
                    .withBackground(QColor(192, 192, 192))
                    .align(Qt::AlignCenter);

    DetailBand1 = &qr.addBand(BandKind::Detail, 0);
    DetailBand1->name = QStringLiteral("DetailBand1");

    PageFooterBand1 = &qr.addBand(BandKind::PageFooter, 110);
    PageFooterBand1->name = QStringLiteral("PageFooterBand1");
    QRShape2 = &PageFooterBand1->addLine(0, 5, largura, 0).withName(QStringLiteral("QRShape2"));
    lblData = &PageFooterBand1->addText(0, 20, 100, 40, QStringLiteral("Data:")).withName(QStringLiteral("lblData"));
    QRSysData2 = &PageFooterBand1->addSystem(100, 20, 200, 40, SystemData::Date).withName(QStringLiteral("QRSysData2"));
    QRSysData3 = &PageFooterBand1->addSystem(300, 20, 200, 40, SystemData::Time).withName(QStringLiteral("QRSysData3"));
    lblPagina = &PageFooterBand1->addText(largura - 350, 20, 150, 40, QStringLiteral("Página"))
                     .withName(QStringLiteral("lblPagina"))
                     .align(Qt::AlignRight | Qt::AlignVCenter);
    QRSysData4 = &PageFooterBand1->addSystem(largura - 190, 20, 190, 40, SystemData::PageNumber)
                      .withName(QStringLiteral("QRSysData4"));
    QRLabel14 = &PageFooterBand1->addText(0, 65, largura / 2, 40, QString()).withName(QStringLiteral("QRLabel14"));
    QRLabel15 = &PageFooterBand1->addText(largura / 2, 65, largura / 2, 40, AssinaturaRelatorio())
                     .withName(QStringLiteral("QRLabel15"))
                     .align(Qt::AlignRight | Qt::AlignVCenter);

    IBQ_Parametros.setSql(shell::sqlParametros());
}

TfrmRelatorioPadrao::~TfrmRelatorioPadrao() = default;

void TfrmRelatorioPadrao::qrStartPage(int)
{
    if (!IBQ_Parametros.isOpen() || IBQ_Parametros.eof())
        return;
    QRLabel14->text = IBQ_Parametros.fieldByName(QStringLiteral("NM_EMPRESA")).asString();
    const auto logo = IBQ_Parametros.fieldByName(QStringLiteral("LOGO_EMPRESA"));
    if (logo.isNull()) {
        imgLogoMarca->image = QImage();
        return;
    }
    // The picture is decoded once per content, not once per page.
    const QByteArray bytes = logo.asBytes();
    if (!logoRead_ || bytes != logoBytes_) {
        logoRead_ = true;
        logoBytes_ = bytes;
        logo_ = QImage::fromData(bytes);
        // A logo that is no picture leaves the header without it; the
        // report still prints, and the fault is written once.
        if (logo_.isNull() && !logoFaultLogged_) {
            logoFaultLogged_ = true;
            qWarning("TAB_PARAMETRO.LOGO_EMPRESA não é uma imagem legível (%lld bytes); relatórios sem logotipo",
                     static_cast<long long>(bytes.size()));
        }
    }
    imgLogoMarca->image = logo_;
}

Document TfrmRelatorioPadrao::Gera()
{
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    return platform::report::render(qr);
}

platform::ui::ReportPreview* TfrmRelatorioPadrao::Preview()
{
    auto* preview = new platform::ui::ReportPreview(Gera(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

void TfrmRelatorioPadrao::Print(QPrinter& printer)
{
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    platform::report::print(qr, printer);
}

void TfrmRelatorioPadrao::SalvaPdf(const QString& arquivo)
{
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    platform::report::writePdf(qr, arquivo);
}
