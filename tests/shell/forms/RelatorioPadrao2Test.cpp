#include "shell/forms/UnRelatorioPadrao2.h"
#include "shared/UnDatas.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform::report;

namespace relatorio_padrao2 {

// A descendant as the layouts over the second base are written: its own
// detail band over its rows, a title of its own, and the user value
// "SALDOANTERIOR" shown in a summary.
class Cobranca : public TfrmRelatorioPadrao2 {
public:
    MemoryRowSource linhas{{QStringLiteral("DOCUMENTO")}};

    explicit Cobranca(int documentos)
    {
        QRLabel1->text = QStringLiteral("Duplicatas para Cobrança");
        qr.title = QStringLiteral("Duplicatas para Cobrança");
        qr.source = &linhas;
        Band& detalhe = qr.addBand(BandKind::Detail, 50);
        detalhe.addField(0, 0, 1200, 50, QStringLiteral("DOCUMENTO"));
        Band& resumo = qr.addBand(BandKind::Summary, 50);
        resumo.addExpression(0, 0, 1200, 50, [this](const Context&) {
            return QStringLiteral("Saldo anterior: ") + Variavel(QStringLiteral("SALDOANTERIOR")).toString();
        });
        setVariavel(QStringLiteral("SALDOANTERIOR"), QStringLiteral("1.234,56"));
        for (int i = 1; i <= documentos; ++i)
            linhas.append({QStringLiteral("Duplicata %1").arg(i, 3, 10, QLatin1Char('0'))});
    }
};

class RelatorioPadrao2 : public testsupport::DatabaseSuite {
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
        static const QString folder = testsupport::workFolder(QStringLiteral("relatorio_padrao2"));
        return QDir(folder).filePath(name);
    }
};

// Header (title, logo) and footer (firm, program, date, page) on every page,
// the first and the last included; without a logo the header keeps only
// the title; no rows still give one page with both.
TEST_F(RelatorioPadrao2, FrameOnEveryPageWithOrWithoutLogoOrRows)
{
    QImage vermelho(QSize(60, 30), QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    vermelho.save(&buffer, "JPG");

    struct Caso {
        const char* nome;
        QVariant logo;
        int documentos;
        int paginasMinimas;
        bool logoVisivel;
    } casos[] = {
        {"com_logo", jpeg, 150, 3, true},
        {"sem_logo", QVariant(), 150, 3, false},
        {"sem_linhas", QVariant(), 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        setParametros(c.logo);
        Cobranca relatorio(c.documentos);
        const QString pdf = pdfFile(QString::fromLatin1(c.nome) + QStringLiteral(".pdf"));
        relatorio.SalvaPdf(pdf);
        const int paginas = testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")).toInt();
        if (c.documentos == 0)
            EXPECT_EQ(paginas, 1);
        else
            EXPECT_GE(paginas, c.paginasMinimas);
        EXPECT_TRUE(testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
        const QString hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        int documentos = 0;
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            SCOPED_TRACE(pagina);
            const QString texto = testsupport::pdfPageText(pdf, pagina);
            EXPECT_TRUE(texto.contains(QStringLiteral("Duplicatas para Cobrança"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("Comércio d'Oeste Ltda"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("quorvel Zodurad")));
            EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Data: +") + hoje))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Página +%1\\b").arg(pagina)))) << texto.toStdString();
            documentos += int(texto.count(QRegularExpression(QStringLiteral("Duplicata \\d{3}"))));
            if (pagina == paginas)
                EXPECT_TRUE(texto.contains(QStringLiteral("Saldo anterior: 1.234,56")));
        }
        EXPECT_EQ(documentos, c.documentos);

        // The logo's place: the right end of the header (157.2 mm from the
        // band's left edge, 10 mm margins), on the last page, at 50 dpi.
        const QImage imagem = testsupport::pdfPageImage(pdf, paginas, 50);
        const QColor centro = imagem.pixelColor(int((10 + 157.2 + 15.6) / 25.4 * 50), int((10 + 9.9) / 25.4 * 50));
        if (c.logoVisivel)
            EXPECT_TRUE(centro.red() > 200 && centro.green() < 60) << centro.name().toStdString();
        else
            EXPECT_EQ(centro, QColor(192, 192, 192)) << "the title's silver box: " << centro.name().toStdString();
    }
}

TEST_F(RelatorioPadrao2, UserValuesStartAsTheLayoutSetsThem)
{
    TfrmRelatorioPadrao2 r;
    EXPECT_EQ(r.Variavel(QStringLiteral("HORASPREVISTAS")).toInt(), 0);
    EXPECT_TRUE(r.Variavel(QStringLiteral("SALDOANTERIOR")).toString().isEmpty());
    EXPECT_EQ(r.qr.page.topMargin, 100);
    EXPECT_EQ(r.qr.page.bottomMargin, 160);
    EXPECT_TRUE(r.qr.printIfEmpty);
}

}  // namespace relatorio_padrao2
