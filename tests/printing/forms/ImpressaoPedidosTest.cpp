#include "platform/core/Messages.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPreview.h"
#include "printing/PedidoFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/UnImpressaoPD2.h"
#include "printing/forms/UnImpressaoPD4.h"
#include "printing/forms/UnImpressaoPD6.h"
#include "printing/forms/UnMolduraImpressao.h"
#include "printing/forms/UnParRelatorioAuxiliar.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

QString pastaPedidos()
{
    static const QString pasta = testsupport::workFolder(QStringLiteral("impressao_pedidos"));
    return pasta;
}

// The PDF's text, each line with its runs of blanks made single.
QString textoPdf(TfrmRelatorioPadrao& layout, const QString& nome)
{
    const QString pdf = QDir(pastaPedidos()).filePath(nome + QStringLiteral(".pdf"));
    layout.SalvaPdf(pdf);
    QStringList linhas;
    for (const QString& l : testsupport::pdfText(pdf).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            linhas << l.simplified();
    return linhas.join(QLatin1Char('\n'));
}

QByteArray jpeg(const QColor& cor, int largura, int altura)
{
    return testsupport::pictureBytes(cor, largura, altura, "JPG");
}

class ImpressaoPedidos : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        // 3 items (63,00) with freight and other expenses; the same without
        // values for the type that hides them; products equal to the total.
        pedidofixture::documento(9311, 9201, 9002,
                                 QStringLiteral("vl_produtos = 63, vl_total_nf = 70, vl_frete = 5, vl_seguro = 1, "
                                                "vl_out_despesas = 1, vl_desconto = 0"),
                                 3);
        pedidofixture::documento(9312, 9202, 9002, QStringLiteral("vl_produtos = 63, vl_total_nf = 70, vl_frete = 7"), 3);
        pedidofixture::documento(9313, 9201, -1,
                                 QStringLiteral("vl_produtos = 10.5, vl_total_nf = 10.5, id_tp_pagto = 9903, "
                                                "id_plano_pagto = null"),
                                 1, QStringLiteral("null"));
        pedidofixture::documento(9321, 9201, 9002,
                                 QStringLiteral("vl_produtos = 294, vl_total_nf = 294, vl_frete = 0, vl_desconto = 0, "
                                                "vl_seguro = 0, vl_out_despesas = 0, vl_icms_subst = 0, vl_servico = 0, "
                                                "vl_ipi = 0"),
                                 7);
        pedidofixture::documento(9322, 9201, 9002, QStringLiteral("vl_produtos = 10.5, vl_total_nf = 15, vl_frete = 4.5"), 1);
        pedidofixture::documento(9331, 9201, 9002,
                                 QStringLiteral("vl_produtos = 63, vl_desconto = 1, vl_ipi = 3.75, vl_icms_subst = 1.5, "
                                                "vl_frete = 5, vl_seguro = 1.5, vl_out_despesas = 2, vl_total_nf = 75.75"),
                                 3);
        pedidofixture::documento(9332, 9201, 9003, QStringLiteral("vl_produtos = 10.5, id_tp_frete = 2"), 1);
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        printing::contextoImpressao() = printing::ContextoImpressao{};
        printing::contextoImpressao().NmImpressao = QStringLiteral("PEDIDO");
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static QString pd2(int documento, int natureza)
    {
        printing::contextoImpressao().giCodNatOperacao = natureza;
        TfrmImpressaoPD2 layout;
        layout.Abre(documento);
        const QString texto = textoPdf(layout, QStringLiteral("pd2_%1").arg(documento));
        EXPECT_EQ(printing::contextoImpressao().giCodNatOperacao, 0) << "the layout clears the type it was handed";
        return texto;
    }
};

TEST_F(ImpressaoPedidos, PD2PrintsTheOrderWithTheParametersMasks)
{
    const QString t = pd2(9311, 9201);
    for (const char* linha :
         {"Série: 1 Nº: 1234 Emissão: 10/03/2025", "PEDIDO", "Cliente: Cliente Alfa Fone: (19) 9999-0002",
          "Endereço: Avenida Brasil,55 - Jardim - Campinas - SP",
          "Código Descrição do Produto Qtde Unid. Preço Unit. Preço Total",
          "P5 Produto Echo 3,000 UN 10,5000 31,50\nP6 Produto Foxtrot 2,000 UN 10,5000 21,00\n"
          "P7 Produto Gamma 1,000 UN 10,5000 10,50",
          "Total dos Produtos: 63,00", "Frete: 5,00", "Outras Despesas: 2,00", "Desconto: 0,00", "Valor Total: 70,00",
          "Plano de Pagto: 30/60 DIAS Forma de Pagto: BOLETO", "DATA NOME LEGÍVEL RG / CPF"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
}

TEST_F(ImpressaoPedidos, PD2HidesValuesForATypeThatPrintsNoneAndTheNextPrintShowsThem)
{
    const QString sem = pd2(9312, 9202);
    for (const char* ausente : {"Preço", "10,5000", "Total dos Produtos", "Frete:", "7,00", "Valor Total", "Plano de Pagto",
                                "30/60", "BOLETO"})
        EXPECT_FALSE(sem.contains(QString::fromUtf8(ausente))) << ausente << "\n" << sem.toStdString();
    EXPECT_TRUE(sem.contains(QStringLiteral("P7 Produto Gamma 1,000 UN"))) << sem.toStdString();
    const QString com = pd2(9311, 9201);
    for (const char* presente : {"Preço Unit.", "10,5000", "Total dos Produtos: 63,00", "Plano de Pagto: 30/60 DIAS"})
        EXPECT_TRUE(com.contains(QString::fromUtf8(presente))) << presente;
}

TEST_F(ImpressaoPedidos, PD2LeavesOutWhatTheDocumentDoesNotHave)
{
    // No addressee, products equal to the total, no plan and an unnamed payment type, no series.
    const QString t = pd2(9313, 0);
    for (const char* ausente : {"Endereço:", "Fone:", "Frete:", "Valor Total:", "Plano de Pagto", "Forma de Pagto",
                                "<NÃO INFORMADO>"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Total dos Produtos: 10,50"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Série: Nº: 1234"))) << t.toStdString();
}

TEST_F(ImpressaoPedidos, PD2OpensItsPreviewAskingTheTypesCopies)
{
    printing::contextoImpressao().idNfComercio = 9311;
    printing::contextoImpressao().copias = 2;
    ASSERT_TRUE(printing::forms::ImprimeModeloPD2());
    platform::ui::ReportPreview* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("previewImpressaoPD2"))
            preview = qobject_cast<platform::ui::ReportPreview*>(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(preview->document().copies, 2);
    QPrinter printer;
    preview->document().preparePrinter(printer);
    EXPECT_EQ(printer.copyCount(), 2);
    preview->close();
    delete preview;
}

TEST_F(ImpressaoPedidos, PD4PrintsThreeBlocksOfTheFirstFiveLines)
{
    struct Caso {
        int documento;
        int fretes;  // "Frete:" captions printed
        const char* total;
    } casos[] = {{9321, 0, "Total dos Produtos: 262,50"}, {9322, 3, "Total dos Produtos: 10,50"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        TfrmImpressaoPD4 layout;
        layout.Abre(c.documento);
        const QString t = textoPdf(layout, QStringLiteral("pd4_%1").arg(c.documento));
        EXPECT_EQ(t.count(QString::fromUtf8(c.total)), 3) << t.toStdString();
        EXPECT_EQ(t.count(QStringLiteral("PEDIDO")), 3);
        EXPECT_EQ(t.count(QStringLiteral("Frete:")), c.fretes);
        EXPECT_EQ(t.count(QStringLiteral("Plano de Pagto: 30/60 DIAS")), 3);
        EXPECT_EQ(t.count(QStringLiteral("DATA DA ENTREGA")), 1);
        if (c.documento == 9321) {
            EXPECT_EQ(t.count(QStringLiteral("P1 Produto Alpha 7,000 UN 10,5000 73,50")), 3) << t.toStdString();
            EXPECT_EQ(t.count(QStringLiteral("Produto Echo")), 3);
            EXPECT_EQ(t.count(QStringLiteral("Produto Foxtrot")), 0) << "items past the fifth are not printed";
            EXPECT_EQ(layout.iQtdeProdutos, 7);
        } else {
            EXPECT_EQ(t.count(QStringLiteral("Frete: 4,50")), 3) << t.toStdString();
        }
    }
}

TEST_F(ImpressaoPedidos, PD6PrintsTheBlocksAndTheTotalsBox)
{
    struct Caso {
        int documento;
        QStringList presentes;
    } casos[] = {
        {9331,
         {"1 : 1234", "Data de Emissão", "10/03/2025", "EMPRESA", "Empresa Modelo Ltda", "Rua da Empresa - Nº 100 - Sala 2",
          "Campinas - SP", "CNPJ: 12.345.678/0001-95", "(19) 3333-1000 / (19) 3333-1001", "REPRESENTANTE", "Rep Contato",
          "Gerente", "rep@modelo.com.br", "CPF: 123.456.789-01", "Avenida Brasil - Nº 55", "13020-200",
          "Cond.Pgto: 30/60 DIAS", "Validade: 15 dias", "Frete: CIF", "Contato: Joana",
          "1 P7 Produto Gamma UN 1,000 10,5000 10,50 1,25 0,50 12%", "Sub-Total: 63,00", "Desconto: 1,00",
          "Total IPI: 3,75", "Total ICMS/ST: 1,50", "Outras Despesas: 3,50", "TOTAL: 75,75", "Entregar pela manha",
          "Página 1", "Empresa Modelo"}},
        {9332, {"CNPJ: 98.765.432/0001-10", "Frete: FOB", "Beta Comercio SA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        TfrmImpressaoPD6 layout;
        layout.Abre(c.documento);
        const QString t = textoPdf(layout, QStringLiteral("pd6_%1").arg(c.documento));
        for (const QString& p : c.presentes)
            EXPECT_TRUE(t.contains(p)) << p.toStdString() << "\n" << t.toStdString();
    }
}

// The logo comes from the parameters; the type's "Cab" picture takes its
// place on PD6, where the company block stays.
TEST_F(ImpressaoPedidos, PD6LogoAndLetterheadPicture)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("impressao_pedidos_cab"));
    shared::setServerIniSource([pasta] { return QDir(pasta).filePath(QStringLiteral("servidor.ini")); });
    auto& c = shared::mainConnection();
    {
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("update tab_parametro set logo_empresa = :logo"));
        q.setParam(QStringLiteral("logo"), jpeg(Qt::red, 40, 20));
        q.exec();
    }
    const auto logo = [](TfrmImpressaoPD6& l) {
        const platform::report::Document d = l.Gera();
        for (const auto& item : d.pages.at(0))
            if (item.element == l.imgLogoMarca)
                return item.graphic ? item.graphic->image.size() : QSize();
        return QSize();
    };
    {
        TfrmImpressaoPD6 layout;
        layout.Abre(9331);
        EXPECT_EQ(logo(layout), QSize(40, 20));
    }
    QDir(pasta).mkpath(QStringLiteral("IMAGENS"));
    QFile cab(QDir(pasta).filePath(QStringLiteral("IMAGENS/cab9201.jpg")));
    ASSERT_TRUE(cab.open(QIODevice::WriteOnly));
    cab.write(jpeg(Qt::blue, 60, 30));
    cab.close();
    {
        TfrmImpressaoPD6 layout;
        layout.Abre(9331);
        EXPECT_EQ(logo(layout), QSize(60, 30));
        EXPECT_TRUE(textoPdf(layout, QStringLiteral("pd6_cab")).contains(QStringLiteral("Empresa Modelo Ltda")));
    }
    testsupport::execute({"update tab_parametro set logo_empresa = null"});
}

// The frame's letterhead rule: with the picture only the picture prints.
TEST_F(ImpressaoPedidos, LetterheadReplacesTheCompanyBlockAndPhotosMayBeMissing)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("impressao_timbrado"));
    shared::setServerIniSource([pasta] { return QDir(pasta).filePath(QStringLiteral("servidor.ini")); });
    const auto gera = [](int natureza) {
        TfrmRelatorioPadrao layout;
        layout.PageHeaderBand1->beforePrint = [](platform::report::Band&) { return false; };
        platform::report::Band& b = layout.qr.addBand(platform::report::BandKind::Title, 300);
        platform::report::Element& imagem = b.addImage(0, 0, 600, 200);
        platform::report::Element& nome = b.addText(0, 220, 900, 50, QStringLiteral("Empresa Modelo Ltda"));
        platform::report::Element& fone = b.addText(900, 220, 900, 50, QStringLiteral("Fone: 3333"));
        const bool usa = printing::forms::AplicaPapelTimbrado(imagem, {&nome, &fone}, natureza);
        const QString texto = textoPdf(layout, QStringLiteral("timbrado_%1").arg(natureza));
        return std::pair{usa, texto};
    };
    QDir(pasta).mkpath(QStringLiteral("Imagens"));
    QFile cab(QDir(pasta).filePath(QStringLiteral("Imagens/CAB7.JPG")));
    ASSERT_TRUE(cab.open(QIODevice::WriteOnly));
    cab.write(jpeg(Qt::green, 30, 10));
    cab.close();
    const auto [com, textoCom] = gera(7);
    EXPECT_TRUE(com);
    EXPECT_FALSE(textoCom.contains(QStringLiteral("Empresa Modelo Ltda"))) << textoCom.toStdString();
    EXPECT_FALSE(textoCom.contains(QStringLiteral("Fone:")));
    const auto [sem, textoSem] = gera(8);
    EXPECT_FALSE(sem);
    EXPECT_TRUE(textoSem.contains(QStringLiteral("Empresa Modelo Ltda Fone: 3333"))) << textoSem.toStdString();

    QDir(pasta).mkpath(QStringLiteral("Produtos"));
    QFile ruim(QDir(pasta).filePath(QStringLiteral("Produtos/RUIM.JPG")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("not a picture");
    ruim.close();
    QFile boa(QDir(pasta).filePath(QStringLiteral("Produtos/boa.jpg")));
    ASSERT_TRUE(boa.open(QIODevice::WriteOnly));
    boa.write(jpeg(Qt::black, 8, 8));
    boa.close();
    EXPECT_TRUE(printing::forms::FotoProduto(QStringLiteral("ruim")).isNull());
    EXPECT_TRUE(printing::forms::FotoProduto(QStringLiteral("FALTA")).isNull());
    EXPECT_EQ(printing::forms::FotoProduto(QStringLiteral("BOA")).size(), QSize(8, 8));
}

TEST_F(ImpressaoPedidos, ChooserOffersTheModelsAndRestartsThePrint)
{
    pedidofixture::documento(9341, 9202, 9002, QStringLiteral("vl_produtos = 0"), 0);
    QStringList reinicios;
    printing::reiniciaImpressao() = [&reinicios](int id, bool auxiliar, const QString& modelo) {
        reinicios << QStringLiteral("%1:%2:%3").arg(id).arg(auxiliar ? "aux" : "principal", modelo);
    };
    struct Caso {
        int documento;
        const char* botao;
        const char* legendaAux;
        const char* legenda;
        bool auxLigado, principalLigado;
        const char* reinicio;
    } casos[] = {
        {9311, "btnImpressaoAux", "&1.Imprimir ORCAMENTO", "&2.Imprimir PEDIDO", true, true, "9311:aux:PD6"},
        {9311, "btnImpressao", "&1.Imprimir ORCAMENTO", "&2.Imprimir PEDIDO", true, true, "9311:principal:PD2"},
        {9341, "", "&1.Imprimir ", "&2.Imprimir ENTREGA", false, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        reinicios.clear();
        QPointer<TfrmParRelatorioAuxiliar> janela = new TfrmParRelatorioAuxiliar;
        janela->setProperty("iidNfComercio", c.documento);
        janela->show();
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Modelos para Impressão do Documento"));
        EXPECT_EQ(janela->btnImpressaoAux->text(), QString::fromUtf8(c.legendaAux));
        EXPECT_EQ(janela->btnImpressao->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(janela->btnImpressaoAux->isEnabled(), c.auxLigado);
        EXPECT_EQ(janela->btnImpressao->isEnabled(), c.principalLigado);
        if (*c.botao) {
            janela->findChild<QPushButton*>(QLatin1String(c.botao))->click();
            QApplication::processEvents();
            EXPECT_EQ(reinicios, QStringList{QLatin1String(c.reinicio)});
            EXPECT_TRUE(janela.isNull() || !janela->isVisible()) << "the chooser closes after the print";
        }
        delete janela.data();
    }
    // Esc and "&Fechar" close it without printing.
    for (const char* modo : {"esc", "fechar"}) {
        SCOPED_TRACE(modo);
        reinicios.clear();
        QPointer<TfrmParRelatorioAuxiliar> janela = new TfrmParRelatorioAuxiliar;
        janela->setProperty("iidNfComercio", 9311);
        janela->show();
        if (QLatin1String(modo) == QLatin1String("esc"))
            QTest::keyClick(janela.data(), Qt::Key_Escape);
        else
            janela->BitBtn2->click();
        QApplication::processEvents();
        EXPECT_TRUE(janela.isNull() || !janela->isVisible());
        EXPECT_TRUE(reinicios.isEmpty());
        delete janela.data();
    }
    printing::reiniciaImpressao() = nullptr;
}

}  // namespace
