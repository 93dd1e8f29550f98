#include "shell/forms/UnRelatorioPadrao.h"
#include "shared/UnDatas.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

QByteArray encoded(const QColor& colour, const char* format)
{
    QImage image(QSize(60, 30), QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

int warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QStringLiteral("LOGO_EMPRESA")))
        ++warnings;
}

// A descendant as the reports will be written: a list of clients over the
// standard header and footer.
class RelacaoClientes : public TfrmRelatorioPadrao {
public:
    MemoryRowSource linhas{{QStringLiteral("NOME")}};

    RelacaoClientes()
    {
        QRLabel1->text = QStringLiteral("Relação de Clientes por Ordem Alfabética");
        qr.source = &linhas;
        DetailBand1->height = 50;
        DetailBand1->addField(0, 0, 1200, 50, QStringLiteral("NOME"));
        for (int i = 1; i <= 130; ++i)
            linhas.append({QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0'))});
    }
};

class RelatorioPadrao : public testsupport::DatabaseSuite {
protected:
    static void setParametros(const QVariant& logo)
    {
        platform::db::Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
        q.setSql(QStringLiteral("update TAB_PARAMETRO set NM_EMPRESA = :nome, LOGO_EMPRESA = :logo where ID_PARAMETRO = 1"));
        q.setParam(QStringLiteral("nome"), QStringLiteral("Comércio d'Oeste Ltda"));
        q.setParam(QStringLiteral("logo"), logo);
        q.exec();
        ASSERT_EQ(q.rowsAffected(), 1);
    }
    static QString pdfFile(const QString& name)
    {
        static const QString folder = testsupport::workFolder(QStringLiteral("relatorio_padrao"));
        return QDir(folder).filePath(name);
    }
};

// The firm's name and the footer's texts on every page, the logo in the
// header when the parameter holds a picture, and a page without a logo when
// it holds none or something that is no picture (written to the log once).
TEST_F(RelatorioPadrao, FirmOnEveryPageAndLogoFromTheParameter)
{
    struct Case {
        const char* name;
        QVariant logo;
        bool red;      // the logo's place shows it
        int warnings;  // log lines about an unreadable logo
    } cases[] = {
        {"jpeg_logo", encoded(Qt::red, "JPG"), true, 0},
        {"png_logo", encoded(Qt::red, "PNG"), true, 0},
        {"no_logo", QVariant(), false, 0},
        {"logo_not_a_picture", QByteArray("isto nao e uma imagem"), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setParametros(c.logo);
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
        RelacaoClientes relatorio;
        const QString pdf = pdfFile(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        relatorio.SalvaPdf(pdf);
        qInstallMessageHandler(previous);
        EXPECT_EQ(warnings, c.warnings);

        const int pages = testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")).toInt();
        ASSERT_GE(pages, 3);
        EXPECT_TRUE(testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
        const QString hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        int clientes = 0;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QString text = testsupport::pdfPageText(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Relação de Clientes"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Data: +") + hoje)));
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Página +%1\\b").arg(page))));
            EXPECT_TRUE(text.contains(QStringLiteral("Comércio d'Oeste Ltda")));
            EXPECT_TRUE(text.contains(QStringLiteral("Quorvel Zodurad"))) << "the product's title in the footer";
            clientes += int(text.count(QRegularExpression(QStringLiteral("Cliente \\d{3}"))));
        }
        EXPECT_EQ(clientes, 130);

        // The logo's place (left of the header, 10 mm margin, 40 x 20 mm)
        // on the last page, at 50 dpi.
        const QImage image = testsupport::pdfPageImage(pdf, pages, 50);
        const QColor centre = image.pixelColor(int(30 / 25.4 * 50), int(20 / 25.4 * 50));
        if (c.red)
            EXPECT_TRUE(centre.red() > 200 && centre.green() < 60) << centre.name().toStdString();
        else
            EXPECT_EQ(centre, QColor(Qt::white)) << centre.name().toStdString();
    }
}

}  // namespace
