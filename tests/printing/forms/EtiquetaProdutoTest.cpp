#include "platform/core/Messages.h"
#include "printing/UnEtiquetaProduto.h"
#include "printing/UnEtiquetasTermicas.h"
#include "printing/forms/UnParRelEtiquetaProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;
using printing::DadosEtiquetaProduto;

TEST(EtiquetaProdutoMatricial, SaltaUmaVezEEscreveAsNoveLinhas)
{
    DadosEtiquetaProduto d;
    d.empresa = QStringLiteral("Agropecuária São João Ltda");
    d.produto = QStringLiteral("Ração bovinos engorda premium 25 kg");
    d.quantidade = QStringLiteral("25 sacos");
    d.cor = QStringLiteral("Verde");
    d.data = QStringLiteral("16/12/2026");
    QByteArray esperado = "\x1b@";
    for (int i = 0; i < 18; ++i)
        esperado += " \r\n";
    const QByteArray etiqueta = QByteArray(" \r\n") + "\x0e" + "Agropecuaria Sa\r\n"
                                + "\x1b" "E" "REFER.: Ra\xe7\xe3o bovinos engorda premium \r\n"
                                + "QUANT.: 25 sacos" + QByteArray(20, ' ') + "\r\n" + "COR   : Verde\r\n"
                                + "DATA  : 16/12/2026\r\n" + " \r\n \r\n \r\n";
    esperado += etiqueta + etiqueta;
    EXPECT_EQ(printing::EtiquetasMatriciaisProduto(d, 2, 2, QStringLiteral("\x1b@"), QStringLiteral("\x0e"),
                                                   QStringLiteral("\x1b" "E")),
              esperado);
    EXPECT_EQ(printing::EtiquetasMatriciaisProduto(d, 0, 2, QStringLiteral("\x1b@"), QString(), QString()),
              QByteArray("\x1b@"));
}

TEST(EtiquetaProdutoFolha, LinhasComAsPosicoesSaltadas)
{
    struct Caso {
        int quantidade, saltar, porLinha, linhas;
    };
    for (const Caso& c : {Caso{4, 2, 3, 2}, Caso{6, 4, 3, 4}, Caso{3, 0, 2, 2}, Caso{3, 0, 3, 1}})
        EXPECT_EQ(printing::LinhasEtiquetas(c.quantidade, c.saltar, c.porLinha), c.linhas)
            << c.quantidade << " " << c.saltar;
    EXPECT_EQ(printing::PrecoEtiquetaFolha(QStringLiteral(" 1990 ")), QStringLiteral("00001990"));
    EXPECT_EQ(printing::PrecoEtiquetaFolha(QStringLiteral("0")), QStringLiteral("00000000"));
    EXPECT_EQ(printing::PrecoEtiquetaFolha(QString()), QString());
}

namespace {

// Product 9451 (code "ET-451", price 19,90) and printer family 9401 on
// model 9401's port "Impressora LPT2 do balcão".
class EtiquetaProduto : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into cad_produto (id_produto, cd_produto, nm_produto, ds_produto_nf, nm_produto_reduzido, "
            "ds_unidade, cd_local, no_lote, vl_venda) values (9451, 'ET-451', 'Sal mineral', 'SAL MINERAL "
            "PROTEINADO PARA BOVINOS DE CORTE', 'SAL MIN', 'UN', 'A-12', 'L2026', 19.90)",
            "insert into fix_impressora (id_impressora, nm_impressora, cd_reset, cd_expandido, cd_negrito) values "
            "(9401, 'EPSON BALCAO', '27;64;', '14;', '27;69;')",
            "insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, nm_impressora, id_impressora, "
            "tp_impressora, qt_max_item, qt_max_parcela, qt_copias, id_tp_documento) values (9401, 'ETQ', "
            "'Etiqueta', 'Impressora LPT2 do balcão', 9401, 'M', 0, 0, 1, 1)",
            "update tab_parametro set nm_empresa = 'Agro Vale'",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        shared::clearSettingValues();
        saida = QDir(testsupport::workFolder(QStringLiteral("etiqueta_produto"))).filePath(QStringLiteral("porta"));
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    QByteArray enviado() const
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    static void modelo(TfrmParRelEtiquetaProduto& t, int id)
    {
        t.lkEtiquetas->setCurrentIndex(t.lkEtiquetas->findData(id));
        ASSERT_GE(t.lkEtiquetas->currentIndex(), 0) << id;
    }
    QString saida;
};

}  // namespace

// Layout 1 with 4 labels after 2 skipped positions: row 1 holds label 1 in
// its third column, row 2 labels 2 to 4; the bar codes read the code.
TEST_F(EtiquetaProduto, FolhaComPosicoesSaltadasECodigoDeBarras)
{
    DadosEtiquetaProduto d;
    d.empresa = QStringLiteral("Agro Vale");
    d.produto = QStringLiteral("SAL MINERAL PROTEINADO PARA BOVINOS DE CORTE");
    d.codigo = QStringLiteral("ET-451");
    d.preco = QStringLiteral("1990");
    const printing::forms::PartesLayout partes =
        printing::forms::PartesEtiquetaProdutoFolha(printing::kEtiquetaFolha1a, d, 4, 2, QStringLiteral("Outra"));
    const platform::report::Document doc = printing::forms::GeraComposto(partes);
    const QString pasta = testsupport::workFolder(QStringLiteral("etiqueta_produto"));
    const QString pdf = QDir(pasta).filePath(QStringLiteral("folha1.pdf"));
    doc.writePdf(pdf);
    ASSERT_EQ(doc.pageCount(), 1);
    const QString texto = testsupport::pdfText(pdf);
    EXPECT_EQ(texto.count(QStringLiteral("Agro Vale")), 4) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("00001990")), 4);
    EXPECT_EQ(texto.count(QStringLiteral("SAL MINERAL PROTEINADO PARA BOV")), 4);
    EXPECT_FALSE(texto.contains(QStringLiteral("Outra")));
    const QString png = QDir(pasta).filePath(QStringLiteral("folha1.png"));
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 300);
    ASSERT_TRUE(pagina.save(png));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        testsupport::pdfPageImage(pdf, 1, 60).save(QDir(outra).filePath(QStringLiteral("etiqueta-folha1.png")));
    const QStringList codigos = testsupport::decodeBarcodes(png);
    // The reader names each distinct symbol once.
    EXPECT_EQ(codigos, QStringList{QStringLiteral("CODE-128:ET-451")});
    // The first row's label is in the third column: the top-left quarter of
    // the page holds no text of a label.
    const QImage cantoEsquerdo = pagina.copy(0, 0, pagina.width() / 3, 300 * 30 / 25);
    bool escuro = false;
    for (int y = 0; y < cantoEsquerdo.height() && !escuro; ++y)
        for (int x = 0; x < cantoEsquerdo.width() && !escuro; ++x)
            escuro = qGray(cantoEsquerdo.pixel(x, y)) < 128;
    EXPECT_FALSE(escuro);

    // Layout 2: 210 x 305 mm, the parameters' company, the fourth line.
    const printing::forms::PartesLayout partes2 =
        printing::forms::PartesEtiquetaProdutoFolha(printing::kEtiquetaFolha2a, d, 1, 0, QStringLiteral("Outra"));
    const platform::report::Document doc2 = printing::forms::GeraComposto(partes2);
    const QString pdf2 = QDir(pasta).filePath(QStringLiteral("folha2.pdf"));
    doc2.writePdf(pdf2);
    EXPECT_TRUE(testsupport::pdfText(pdf2).contains(QStringLiteral("Outra")));
}

// Sheets 1 and 2, each placement: a one-character code (and a long one)
// prints with the price and the next column beside it and reads back.
TEST_F(EtiquetaProduto, FolhasUmEDoisComCodigoCurtoOuLongo)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("etiqueta_produto"));
    for (const int modelo : {printing::kEtiquetaFolha1a, printing::kEtiquetaFolha1b, printing::kEtiquetaFolha2a,
                             printing::kEtiquetaFolha2b})
        for (const QString& codigo : {QStringLiteral("7"), QStringLiteral("ET-451-AB")}) {
            if (codigo.size() > 1 && (modelo == printing::kEtiquetaFolha1b || modelo == printing::kEtiquetaFolha2b))
                continue;  // the same box as the other placement
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(modelo).arg(codigo).toStdString());
            DadosEtiquetaProduto d;
            d.empresa = QStringLiteral("Agro Vale");
            d.produto = QStringLiteral("SAL MINERAL PROTEINADO PARA BOVINOS DE CORTE");
            d.codigo = codigo;
            d.preco = QStringLiteral("1990");
            const QString pdf = QDir(pasta).filePath(QStringLiteral("folha-codigo.pdf"));
            try {
                const printing::forms::PartesLayout partes =
                    printing::forms::PartesEtiquetaProdutoFolha(modelo, d, 3, 0, QStringLiteral("Outra"));
                printing::forms::GeraComposto(partes).writePdf(pdf);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            const QString png = QDir(pasta).filePath(QStringLiteral("folha-codigo.png"));
            ASSERT_TRUE(testsupport::pdfPageImage(pdf, 1, 300).save(png));
            EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("CODE-128:") + codigo});
        }
}

namespace {

// The darkest grey inside a rectangle of a page image (mm at `dpi`).
int cinzaMinimo(const QImage& pagina, int dpi, double x, double y, double w, double h)
{
    const auto px = [dpi](double mm) { return int(mm * dpi / 25.4); };
    int minimo = 255;
    for (int j = px(y); j < px(y + h) && j < pagina.height(); ++j)
        for (int i = px(x); i < px(x + w) && i < pagina.width(); ++i)
            minimo = std::min(minimo, qGray(pagina.pixel(i, j)));
    return minimo;
}

void gravaFotoProduto(const QString& pasta, const QString& nome, const QByteArray& dados)
{
    QDir(pasta).mkpath(QStringLiteral("Produtos"));
    QFile f(QDir(pasta).filePath(QStringLiteral("Produtos/") + nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

// A new shared data folder holding a black photo under the file name.
QString pastaComFoto(const QString& nome, const QString& arquivo)
{
    const QString pasta = testsupport::workFolder(nome);
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    shared::setServerIniSource([pasta] { return QDir(pasta).filePath(QStringLiteral("servidor.ini")); });
    gravaFotoProduto(pasta, arquivo, testsupport::pictureBytes(Qt::black, 60, 40, "JPG"));
    return pasta;
}

DadosEtiquetaProduto dadosComFoto()
{
    DadosEtiquetaProduto d;
    d.produto = QStringLiteral("SAL MINERAL PROTEINADO PARA BOVINOS DE CORTE");
    d.codigo = QStringLiteral("ET-451");
    d.local = QStringLiteral("A-12");
    return d;
}

}  // namespace

// Layout 3 (-218): two a row from 20 mm left and 24 mm down; 3 labels make
// two rows, the last position blank; the photo of the shared folder fills
// its box; without the photo the box stays empty; a file that is no
// picture is told and the labels still print.
TEST_F(EtiquetaProduto, FolhaComFotoDuasPorLinha)
{
    const QString pasta = pastaComFoto(QStringLiteral("etiqueta_produto_foto"), QStringLiteral("et-451.jpg"));
    const DadosEtiquetaProduto d = dadosComFoto();
    const auto gera = [&](const QString& nome, int quantidade, int saltar) {
        const printing::forms::PartesLayout partes =
            printing::forms::PartesEtiquetaProdutoFolha(printing::kEtiquetaFoto, d, quantidade, saltar, QString());
        const platform::report::Document doc = printing::forms::GeraComposto(partes);
        const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
        doc.writePdf(pdf);
        EXPECT_EQ(doc.pageCount(), 1);
        return pdf;
    };
    const QString pdf = gera(QStringLiteral("foto"), 3, 0);
    // Label k of row r starts at 20 + 0.5 + 84.4 k mm, 24 + 52.4 r mm.
    const auto area = [&](int coluna, int linha, int dy, int h) {
        return testsupport::pdfAreaText(pdf, 1, 200 + 5 + 844 * coluna, 240 + 524 * linha + dy, 390, h);
    };
    for (int k = 0; k < 3; ++k) {
        const int c = k % 2, l = k / 2;
        EXPECT_EQ(area(c, l, 0, 55), QStringLiteral("Código:")) << k;
        EXPECT_EQ(area(c, l, 60, 55), QStringLiteral("ET-451")) << k;
        EXPECT_EQ(area(c, l, 120, 55), QStringLiteral("Local:")) << k;
        EXPECT_EQ(area(c, l, 175, 55), QStringLiteral("A-12")) << k;
        EXPECT_TRUE(testsupport::pdfAreaText(pdf, 1, 200 + 5 + 844 * c, 240 + 524 * l + 350, 790, 150)
                        .startsWith(QStringLiteral("SAL MINERAL PROTEINADO")))
            << k;
    }
    EXPECT_EQ(area(1, 1, 0, 520), QString());
    const QImage pagina = testsupport::pdfPageImage(pdf, 1, 300);
    const QString png = QDir(pasta).filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(pagina.save(png));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        testsupport::pdfPageImage(pdf, 1, 60).save(QDir(outra).filePath(QStringLiteral("etiqueta-foto.png")));
    EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("CODE-128:ET-451")});
    // The photo's box (left + 40.2 mm, 6.3 mm down, 37.6 x 24.9 mm) is
    // black on the filled labels and white on the blank one.
    EXPECT_LT(cinzaMinimo(pagina, 300, 20 + 0.5 + 40.2 + 5, 24 + 6.3 + 5, 20, 10), 60);
    EXPECT_LT(cinzaMinimo(pagina, 300, 20 + 0.5 + 40.2 + 5, 24 + 52.4 + 6.3 + 5, 20, 10), 60);
    EXPECT_EQ(cinzaMinimo(pagina, 300, 20 + 84.9, 24 + 52.4, 78, 50), 255);

    // One skipped position: the first label in the second column.
    const QString saltada = gera(QStringLiteral("foto-saltada"), 1, 1);
    EXPECT_EQ(testsupport::pdfAreaText(saltada, 1, 205, 240, 780, 520), QString());
    EXPECT_EQ(testsupport::pdfAreaText(saltada, 1, 200 + 849, 240 + 60, 390, 55), QStringLiteral("ET-451"));

    // No photo: the box stays empty, nothing is told.
    QFile::remove(QDir(pasta).filePath(QStringLiteral("Produtos/et-451.jpg")));
    Script::clearShown();
    const QImage semFoto = testsupport::pdfPageImage(gera(QStringLiteral("sem-foto"), 1, 0), 1, 150);
    EXPECT_EQ(cinzaMinimo(semFoto, 150, 20 + 0.5 + 40.2 + 1, 24 + 6.3 + 1, 35, 22), 255);
    EXPECT_TRUE(avisos().isEmpty()) << avisos().toStdString();

    // A file that is no picture: told once, printed without it.
    gravaFotoProduto(pasta, QStringLiteral("ET-451.JPG"), "not a picture");
    const QString ruim = gera(QStringLiteral("foto-ruim"), 1, 0);
    EXPECT_EQ(avisos(), QStringLiteral("A imagem deste Produto não é um arquivo válido!"));
    EXPECT_EQ(testsupport::pdfAreaText(ruim, 1, 205, 300, 390, 55), QStringLiteral("ET-451"));
    shared::setServerIniSource({});
}

// The shelf cards (-219): two an A4 page from 18 mm left and 14 mm down,
// the second 150.3 mm under the first, with the photo, the captions and
// their values, the bar code, the text and the movement grid's headings.
TEST_F(EtiquetaProduto, CartoesDePrateleiraDoisPorPagina)
{
    const QString pasta = pastaComFoto(QStringLiteral("etiqueta_produto_cartao"), QStringLiteral("ET-451.JPG"));
    DadosEtiquetaProduto d = dadosComFoto();
    d.quantidade = QStringLiteral("12");
    const printing::forms::PartesLayout partes =
        printing::forms::PartesEtiquetaProdutoFolha(printing::kEtiquetaPrateleira, d, 2, 1, QString());
    const platform::report::Document doc = printing::forms::GeraComposto(partes);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("cartoes.pdf"));
    doc.writePdf(pdf);
    // One skipped card and two cards: two pages, the first card blank.
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(testsupport::pdfAreaText(pdf, 1, 180, 140, 1800, 1400), QString());
    for (const auto& [pagina, topo] : {std::pair{1, 140 + 1503}, std::pair{2, 140}}) {
        const auto area = [&, pagina = pagina, topo = topo](int x, int dy, int w, int h) {
            return testsupport::pdfAreaText(pdf, pagina, 180 + x, topo + dy, w, h);
        };
        EXPECT_EQ(area(780, 0, 320, 90), QStringLiteral("Código:")) << pagina;
        EXPECT_EQ(area(1110, 0, 680, 90), QStringLiteral("ET-451")) << pagina;
        EXPECT_EQ(area(780, 90, 320, 90), QStringLiteral("Qtd. Cx:")) << pagina;
        EXPECT_EQ(area(1110, 90, 680, 90), QStringLiteral("12")) << pagina;
        EXPECT_EQ(area(1110, 180, 680, 90), QStringLiteral("A-12")) << pagina;
        EXPECT_TRUE(area(0, 520, 1800, 280).startsWith(QStringLiteral("SAL MINERAL PROTEINADO"))) << pagina;
        EXPECT_EQ(area(0, 800, 900, 55), QStringLiteral("Nome Qtde Data")) << pagina;
        EXPECT_EQ(area(900, 800, 900, 55), QStringLiteral("Nome Qtde Data")) << pagina;
    }
    EXPECT_TRUE(testsupport::pdfAreaText(pdf, 2, 180, 140 + 1503, 1800, 1200).isEmpty());
    const QImage pagina = testsupport::pdfPageImage(pdf, 2, 300);
    const QString png = QDir(pasta).filePath(QStringLiteral("cartao.png"));
    ASSERT_TRUE(pagina.save(png));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        testsupport::pdfPageImage(pdf, 2, 60).save(QDir(outra).filePath(QStringLiteral("etiqueta-cartao.png")));
    EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("CODE-128:ET-451")});
    EXPECT_LT(cinzaMinimo(pagina, 300, 18 + 10, 14 + 10, 50, 30), 60);  // the photo
    shared::setServerIniSource({});
}

// The form: the product by its code, the models by keys, the jobs sent.
TEST_F(EtiquetaProduto, FormularioEnviaOsModelosDeImpressora)
{
    auto* t = new TfrmParRelEtiquetaProduto;
    t->resize(1000, 500);
    t->show();
    QApplication::processEvents();
    EXPECT_EQ(t->lkEtiquetas->count(), 9);
    EXPECT_EQ(t->lkEtiquetas->itemData(0).toInt(), -212);
    EXPECT_EQ(t->mskEmpresa->text(), QStringLiteral("Agro Vale"));
    EXPECT_FALSE(t->lkPreco->isEnabled());
    t->Lk_CDInterno->setFocus();
    QTest::keyClicks(t->Lk_CDInterno, QStringLiteral("ET-451"));
    QTest::keyClick(t->Lk_CDInterno, Qt::Key_Tab);
    EXPECT_EQ(t->Memo1->toPlainText(), QStringLiteral("SAL MINERAL PROTEINADO PARA BOVINOS DE CORTE"));
    EXPECT_EQ(t->mskLocal->text(), QStringLiteral("A-12"));
    EXPECT_EQ(t->mskLote->text(), QStringLiteral("L2026"));
    EXPECT_TRUE(t->lkPreco->isEnabled());
    t->lkPreco->setCurrentIndex(t->lkPreco->findData(6));
    EXPECT_EQ(t->mskPreco->text(), QStringLiteral("1990"));
    t->lkPreco->setCurrentIndex(0);
    EXPECT_EQ(t->mskPreco->text(), QString());
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        t->grab().save(QDir(outra).filePath(QStringLiteral("etiqueta-produto.png")));
    t->SpinEdt_QtdeEtiqueta->setValue(2);

    // EPL2 to the Zebra of LPT1: not configured, then configured.
    modelo(*t, printing::kEtiquetaEPL2);
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(avisos().contains(QStringLiteral("As etiquetas não foram impressas na porta LPT1"))) << avisos().toStdString();
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), saida);
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(enviado(), printing::EtiquetaEPL2Produto(QStringLiteral("Agro Vale"),
                                                       QStringLiteral("SAL MINERAL PROTEINADO PARA BOVINOS DE CORTE"),
                                                       QStringLiteral("ET-451"), 2));

    // The matrix model asks for the printer family, then prints on LPT2.
    QFile::resize(saida, 0);
    modelo(*t, printing::kEtiquetaMatricial);
    EXPECT_TRUE(t->RxDBLookupCombo1->isEnabled());
    Script::clearShown();
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(avisos().contains(QStringLiteral("Informe o Modelo de impressora."))) << avisos().toStdString();
    t->RxDBLookupCombo1->setCurrentIndex(t->RxDBLookupCombo1->findData(9401));
    Script::clearShown();
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(avisos().contains(QStringLiteral("porta LPT2"))) << avisos().toStdString();
    EXPECT_TRUE(enviado().isEmpty());
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta2"), QStringLiteral("LPT2"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino2"), saida);
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    const QByteArray matricial = enviado();
    EXPECT_TRUE(matricial.startsWith("\x1b@ \r\n\x0e" "Agro Vale      \r\n\x1b" "EREFER.: SAL MINERAL")) << matricial.toStdString();
    EXPECT_EQ(matricial.count("\r\n"), 18);

    // PPLA with the lot.
    QFile::resize(saida, 0);
    modelo(*t, printing::kEtiquetaPPLA);
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(enviado(), printing::EtiquetaPPLAProduto(QStringLiteral("SAL MINERAL PROTEINADO PARA BOVINOS DE CORTE"),
                                                       QStringLiteral("ET-451"), QStringLiteral("L2026"), 2));
    QPointer<TfrmParRelEtiquetaProduto> guarda(t);
    QTest::keyClick(t->SpinEdt_QtdeEtiqueta, Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
}
