/*
 * Renders the labels of one stored document to PDF, reads the text back page by page and compares
 * it with what the database rows should produce. The suite setup writes and commits that document
 * once, and the tests here read it without changing it. Two tests go through the paginas helper,
 * another builds the volume labels directly, and the two parameter dialogs are driven with key
 * presses. A dialog that must not print is checked by looking for its preview among the
 * application's top-level widgets.
 */
#include "printing/PedidoFixture.h"
#include "printing/forms/UnEtiquetaTransporte.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace printing::forms;

namespace {

// Document 9361 to 9002 (delivery address 9602, no complement) carried by
// 9003, 5 volumes of CAIXA; the company 9001 ships from address 9601.
class EtiquetaTransporte : public testsupport::DatabaseSuite {
protected:
    // The base suite is set up before the fixture rows, then the document is added on top of them,
    // and the commit comes last so that it also takes in the change to the company's address.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        pedidofixture::documento(9361, 9201, 9002,
                                 QStringLiteral("id_end_entrega = 9602, id_transportadora = 9003, vl_total_peso_brut "
                                                "= 1234.5, vl_total_peso_liq = 1200, ds_especie = 'CAIXA', "
                                                "no_volumes = 5"),
                                 1);
        testsupport::execute({"update cad_end_pessoa set st_entrega = 'S' where id_end_pessoa = 9601"});
        shared::mainConnection().IBTransaction.commit();
    }

    // The labels' pages as pdftotext reads them, blanks made single.
    static QStringList paginas(int modelo, int quantidade, const QString& nome)
    {
        // The file name comes from nome alone, so two calls with the same name write over the same
        // PDF; the callers pass different ones.
        const QString pdf = QDir(testsupport::workFolder(QStringLiteral("etiqueta_transporte")))
                                .filePath(nome + QStringLiteral(".pdf"));
        // The document paints from its parts: they live until it is written.
        const PartesLayout partes = PartesEtiquetaTransporte(9361, modelo, quantidade);
        const platform::report::Document doc = GeraComposto(partes);
        doc.writePdf(pdf);
        // With ERP_TELAS_PNG naming a folder, page 1 is also saved there as a picture for looking
        // at. Unset, empty or impossible to create, the folder is skipped and the assertions are
        // not affected.
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            testsupport::pdfPageImage(pdf, 1, 60).save(QDir(outra).filePath(nome + QStringLiteral(".png")));
        QStringList l;
        // PDF pages count from 1 and the returned list from 0, so page 1 is found at index 0.
        for (int p = 1; p <= doc.pageCount(); ++p)
            l << testsupport::pdfPageText(pdf, p).simplified();
        return l;
    }
};

}  // namespace

// Model 0 puts three labels on a page: 5 labels fill one page and leave 2 for the second.
TEST_F(EtiquetaTransporte, CompletaTresPorPaginaNumeradas)
{
    const QStringList p = paginas(0, 5, QStringLiteral("completa"));
    // An ASSERT rather than an EXPECT, because p[0] and p[1] are indexed below and a shorter list
    // must stop the test here.
    ASSERT_EQ(p.size(), 2);
    for (const char* n : {"1 / 5 CAIXA", "2 / 5 CAIXA", "3 / 5 CAIXA"})
        EXPECT_TRUE(p[0].contains(QLatin1String(n))) << n << "\n" << p[0].toStdString();
    EXPECT_TRUE(p[1].contains(QStringLiteral("4 / 5 CAIXA")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("5 / 5 CAIXA")));
    // Label 3 closes the first page and must not be repeated on the second.
    EXPECT_FALSE(p[1].contains(QStringLiteral("3 / 5")));
    const QString& t = p[0];
    // The stored weight 1234.5 has to come out as 1.234,50. The texts are matched exactly, down to
    // the missing blank after "Peso Líquido:".
    for (const char* esperado :
         {"NF: 1234", "Peso Bruto: 1.234,50 KG", "Peso Líquido:1.200,00 KG", "Cliente Alfa da Silva",
          "CPF/CNPJ: 123.456.789-01", "Telefone: (19) 9999-0002", "Avenida Brasil, Nº 55 Bairro: Jardim - Campinas - SP",
          "CEP: 13020-200", "Beta CPF/CNPJ: 98.765.432/0001-10", "Remetente: Empresa Modelo Ltda",
          "Rua da Empresa, Nº 100 - Sala 2 Bairro: Centro - Campinas - SP", "CEP: 13010-100"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
}

// Model 1 puts two labels on a page, so 3 labels give 2 and 1. The caption DESTINATÁRIO: stands
// once in a label and therefore counts them.
TEST_F(EtiquetaTransporte, SimplificadaDuasPorPaginaIguais)
{
    const QStringList p = paginas(1, 3, QStringLiteral("simplificada"));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].count(QStringLiteral("DESTINATÁRIO:")), 2);
    EXPECT_EQ(p[1].count(QStringLiteral("DESTINATÁRIO:")), 1);
    // The texts are looked for on the last page, where a single label stands. This model prints
    // names in capitals and the postcode as 13.020-200, where model 0 prints 13020-200.
    for (const char* esperado : {"CLIENTE ALFA", "Fone: (19) 9999-0002", "Série: 1", "Nº: 1234",
                                 "AVENIDA BRASIL, N° 55 -", "JARDIM - CAMPINAS - SP", "CEP: 13.020-200"})
        EXPECT_TRUE(p[1].contains(QString::fromUtf8(esperado))) << esperado << "\n" << p[1].toStdString();
}

// The dialog: the volumes come in, a quantity below 1 prints nothing, Esc
// closes it.
TEST_F(EtiquetaTransporte, DialogoPeloTeclado)
{
    auto* d = new TfrmParametroEtiquetaTransporte;
    // The inputs are dynamic properties set before show(); the checks after the event round prove
    // that the quantity reached its spin box.
    d->setProperty("F_IdNfComercio", QStringLiteral("9361"));
    d->setProperty("edtQuantidade", 5);
    d->show();
    QApplication::processEvents();
    EXPECT_EQ(d->edtQuantidade->value(), 5);
    EXPECT_TRUE(d->rbCompleto->isChecked());
    EXPECT_LE(d->frameGeometry().height(), 768);
    d->grab().save(QDir(testsupport::workFolder(QStringLiteral("etiqueta_transporte")))
                       .filePath(QStringLiteral("dialogo.png")));
    // The typed 0 has to replace the 5 that is there: added behind it would give 50, and before it
    // 5 again.
    QTest::keyClicks(d->edtQuantidade, QStringLiteral("0"));
    EXPECT_EQ(d->edtQuantidade->value(), 0);
    d->btnConfirmar->setFocus();
    // Space on a focused button works as a click, so the dialog is confirmed with quantity 0.
    QTest::keyClick(d->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("previewEtiquetaTransporte"));
    QPointer<TfrmParametroEtiquetaTransporte> guarda(d);
    QTest::keyClick(d, Qt::Key_Escape);
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletions here, so they are sent explicitly.
    // Without this the QPointer could still hold a dialog that is already closed and waiting to be
    // deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
}

namespace {

// Five volumes of packaging model 86: three pages, 1/5 to 5/5; the
// address joins only the parts that are there.
TEST_F(EtiquetaTransporte, VolumesDoModelo86)
{
    const PartesLayout partes = PartesEtiquetaVolumes(9361, 5);
    const platform::report::Document doc = GeraComposto(partes);
    const QString pdf = QDir(testsupport::workFolder(QStringLiteral("etiqueta_transporte")))
                            .filePath(QStringLiteral("volumes.pdf"));
    doc.writePdf(pdf);
    // Two volumes stand on a page, so 5 volumes take 2, 2 and 1, and volume 5 is looked for on
    // page 3.
    ASSERT_EQ(doc.pageCount(), 3);
    const QString p1 = testsupport::pdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(p1.contains(QStringLiteral("Cliente Alfa"))) << p1.toStdString();
    // Address 9602 has no complement: the number 55 is followed directly by the district, with no
    // empty piece between two dashes.
    EXPECT_TRUE(p1.contains(QStringLiteral("Avenida Brasil - 55 - Jardim"))) << p1.toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("CEP: 13020 - 200 - Campinas - SP")));
    EXPECT_TRUE(p1.contains(QStringLiteral("VOLUME: 1/5 NF: 1234")));
    EXPECT_TRUE(p1.contains(QStringLiteral("VOLUME: 2/5 NF: 1234")));
    EXPECT_TRUE(testsupport::pdfPageText(pdf, 3).simplified().contains(QStringLiteral("VOLUME: 5/5 NF: 1234")));

    // The dialog prints only for model 86.
    auto* d = new TfrmParrelEtiquetaEmbalagemMod3;
    // Any model other than 86 would do. The quantity is a valid 5, so the preview can be missing
    // only because of the model.
    d->setProperty("iidModeloDoc", 85);
    d->setProperty("iidNfComercio", 9361);
    // The quantity is handed over as text and must arrive in the spin box as the number 5.
    d->setProperty("mskQtdeVolumes", QStringLiteral("5"));
    d->show();
    QApplication::processEvents();
    EXPECT_EQ(d->mskQtdeVolumes->value(), 5);
    d->btnConfirmar->setFocus();
    QTest::keyClick(d->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("previewEtiquetaVolumes"));
    QTest::keyClick(d, Qt::Key_Escape);
    QApplication::processEvents();
}

}  // namespace
