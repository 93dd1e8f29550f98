#include "platform/core/Messages.h"
#include "printing/PedidoFixture.h"
#include "printing/UnEtiquetasTermicas.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Decimal;
using printing::ItemEtiqueta;

namespace {

// The lines of a job, each closed by CR LF, as the printer receives them.
QByteArray linhasJob(std::initializer_list<const char*> linhas)
{
    QByteArray b;
    for (const char* l : linhas)
        b += QByteArray(l) + "\r\n";
    return b;
}

QByteArray cabecalho(const char* comprimento, const char* densidade)
{
    return linhasJob({"I8,A,001", comprimento, "q750", "S4", densidade, "ZT", "JF", "OD", "f100", "N"});
}

}  // namespace

TEST(EtiquetasTermicas, EPL2DoProdutoEscapaAspasEGravaLatin1)
{
    // 56 characters of product text: the third line is empty.
    const QString produto = QStringLiteral("Parafuso 3/8\" açúcar inox 12345678901234567890ABCDEFGHIJ");
    const QByteArray esperado =
        cabecalho("Q480,024", "D7")
        + QByteArray("A0,10,0,4,1,1,N,\"Agropecu\xe1ria S\xe3o Jo\xe3o\"\r\n")
        + QByteArray("A0,100,0,4,1,1,N,\"Parafuso 3/8\\\" a\xe7\xfa""car inox 1234567890123456789\"\r\n")
        + QByteArray("A0,130,0,4,1,1,N,\"0ABCDEFGHIJ\"\r\n") + QByteArray("A0,160,0,4,1,1,N,\"\"\r\n")
        + QByteArray("A120,270,0,3,1,1,N,\"AB-12\"\r\n") + QByteArray("B120,300,0,1A,3,3,100,N,\"AB-12\"\r\n")
        + QByteArray("P3\r\n");
    EXPECT_EQ(printing::EtiquetaEPL2Produto(QStringLiteral("Agropecuária São João"), produto,
                                            QStringLiteral("  AB-12 "), 3),
              esperado);
}

TEST(EtiquetasTermicas, PPLADoProduto)
{
    const QByteArray esperado = QByteArray("\x02L\r\nH17\r\nD11\r\n121100200150010Lote:\r\n")
                                + "121100200150050L-77\r\n"
                                + "121100200000010Ra\xe7\xe3o \"Premium\" 25kg\r\n"
                                + "1A0003500250010AB-12\r\n" + "Q0012\r\nE\r\n";
    EXPECT_EQ(printing::EtiquetaPPLAProduto(QStringLiteral("Ração \"Premium\" 25kg"), QStringLiteral(" ab-12"),
                                            QStringLiteral(" L-77 "), 12),
              esperado);
}

TEST(EtiquetasTermicas, Zebra40x40EmParesQueAtravessamOsItens)
{
    const QString empresa = QStringLiteral("Cooperativa Agroindustrial Vale Verde");  // 37 characters
    const QList<ItemEtiqueta> itens = {
        {empresa, QStringLiteral("Semente \"milho\" d'agua hibrido AG-1051 saco 20 kg"), QStringLiteral("M1 "),
         Decimal::fromSql(QStringLiteral("1"))},
        {empresa, QStringLiteral("Adubo"), QStringLiteral("A2"), Decimal::fromSql(QStringLiteral("2.9"))},
        {empresa, QStringLiteral("Nada"), QStringLiteral("Z0"), Decimal::fromSql(QStringLiteral("0"))},
    };
    const auto direita = [&](const char* produto1, const char* produto2, const char* produto3, const char* codigo) {
        return QByteArray("A410,10,0,4,1,1,N,\"Cooperativa Agroin\"\r\n")
               + "A410,50,0,4,1,1,N,\"dustrial Vale Verd\"\r\n" + "A410,86,0,3,1,1,N,\"" + produto1 + "\"\r\n"
               + "A410,116,0,3,1,1,N,\"" + produto2 + "\"\r\n" + "A410,146,0,3,1,1,N,\"" + produto3 + "\"\r\n"
               + "B410,175,0,1E,2,5,100,N,\"" + codigo + "\"\r\n" + "A410,288,0,3,1,1,N,\"" + codigo + "\"\r\n";
    };
    const QByteArray esquerdaAdubo = QByteArray("A70,10,0,4,1,1,N,\"Cooperativa Agroin\"\r\n")
                                     + "A70,50,0,4,1,1,N,\"dustrial Vale Verd\"\r\n"
                                     + "A70,86,0,3,1,1,N,\"Adubo\"\r\n" + "A70,116,0,3,1,1,N,\"\"\r\n"
                                     + "A70,146,0,3,1,1,N,\"\"\r\n" + "B70,175,4,1E,2,5,100,N,\"A2\"\r\n"
                                     + "A70,288,0,3,1,1,N,\"A2\"\r\n";
    const QList<QByteArray> jobs = printing::EtiquetasZebra40x40(itens);
    ASSERT_EQ(jobs.size(), 2);
    // Quotes are removed from the product text; the 37th character of the
    // company is cut; the quantity 2.9 gives two labels, 0 none.
    EXPECT_EQ(jobs[0], cabecalho("Q320,024", "D30")
                           + direita("Semente milho dagua h", "ibrido AG-1051 saco 2", "0 kg", "M1") + esquerdaAdubo
                           + "P1\r\n");
    EXPECT_EQ(jobs[1], cabecalho("Q320,024", "D30") + direita("Adubo", "", "", "A2") + "P1\r\n");
    EXPECT_TRUE(printing::EtiquetasZebra40x40({itens[2]}).isEmpty());
}

TEST(EtiquetasTermicas, Zebra50x50UmJobPorItem)
{
    const QList<ItemEtiqueta> itens = {
        {QStringLiteral("Empresa"), QStringLiteral("Adubo \"forte\""), QStringLiteral("A2"),
         Decimal::fromSql(QStringLiteral("4.5"))},
        {QStringLiteral("Empresa"), QStringLiteral("Nada"), QStringLiteral("Z0"), Decimal()},
    };
    const QList<QByteArray> jobs = printing::EtiquetasZebra50x50(itens);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0], printing::EtiquetaEPL2Produto(QStringLiteral("Empresa"), QStringLiteral("Adubo \"forte\""),
                                                     QStringLiteral("A2"), 4));
    EXPECT_TRUE(jobs[0].contains("A0,100,0,4,1,1,N,\"Adubo \\\"forte\\\"\"\r\n"));
    EXPECT_TRUE(jobs[1].endsWith("\r\nP0\r\n"));
}

namespace {

class EtiquetasDocumento : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        // Two items: P7 "Produto Gamma" x 1 and P6 "Produto Foxtrot" x 2.
        pedidofixture::documento(9351, 9201, 9002, QStringLiteral("vl_produtos = 10"), 2);
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::clearSettingValues();
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }
};

}  // namespace

TEST_F(EtiquetasDocumento, ItensDoDocumentoOuDoItemEscolhido)
{
    const QList<ItemEtiqueta> todos = printing::ItensEtiquetaDocumento(9351, 0);
    ASSERT_EQ(todos.size(), 2);
    EXPECT_EQ(todos[0].empresa, QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(todos[0].codigo, QStringLiteral("P7"));
    EXPECT_EQ(todos[1].produto, QStringLiteral("Produto Foxtrot"));
    EXPECT_EQ(todos[1].quantidade, Decimal::fromSql(QStringLiteral("2")));
    const QList<ItemEtiqueta> um = printing::ItensEtiquetaDocumento(9351, 935101);
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].codigo, QStringLiteral("P6"));
}

TEST_F(EtiquetasDocumento, EnviaOsJobsASaidaDaPortaOuDizPorQueNao)
{
    QTemporaryDir pasta;
    const QString lpt1 = pasta.filePath(QStringLiteral("lpt1"));
    {
        QFile f(lpt1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QList<QByteArray> jobs = {QByteArray("N\r\nP1\r\n"), QByteArray("N\r\nP2\r\n")};
    // No output configured for LPT1: the message names the port.
    const QString semSaida = printing::EnviaEtiquetas(QStringLiteral("LPT1"), jobs);
    EXPECT_TRUE(semSaida.startsWith(QStringLiteral("As etiquetas não foram impressas na porta LPT1")));

    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("lpt1"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt1);
    EXPECT_EQ(printing::EnviaEtiquetas(QStringLiteral("LPT1"), jobs), QString());
    QFile f(lpt1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("N\r\nP1\r\nN\r\nP2\r\n"));

    // A device that went away: refused with the system's reason.
    QFile::remove(lpt1);
    EXPECT_FALSE(printing::EnviaEtiquetas(QStringLiteral("LPT1"), jobs).isEmpty());
    EXPECT_FALSE(QFile::exists(lpt1));
}

#include "printing/UnEtiquetaEmbalagem.h"

TEST(EtiquetaEmbalagem, NumeroInteiroComSeisDigitosNoMinimo)
{
    EXPECT_EQ(printing::NumeroEtiquetaEmbalagem(1234), QStringLiteral("001.234"));
    EXPECT_EQ(printing::NumeroEtiquetaEmbalagem(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(printing::NumeroEtiquetaEmbalagem(0), QStringLiteral("000.000"));
}

TEST(EtiquetaEmbalagem, TextoMatricialComMargemEFragil)
{
    printing::DadosEtiquetaEmbalagem d;
    d.empresa = QStringLiteral("Agropecuária");
    d.destinatario = QStringLiteral("João");
    d.cidade = QStringLiteral("Jundiaí - SP");
    d.numero = printing::NumeroEtiquetaEmbalagem(1234567);
    d.emissao = QStringLiteral("16/12/2026");
    d.quantidade = QStringLiteral("3");
    d.referencia = QStringLiteral("Ração");
    d.cor = QStringLiteral("Azul");
    d.volume = QStringLiteral("1/2");
    d.fragil = true;
    const printing::CodigosEmbalagem c{QStringLiteral("@"), QStringLiteral("<X>"), QStringLiteral("</X>"),
                                       QStringLiteral("<B>"), QStringLiteral("</B>")};
    const auto p = [](const char* s, int n) { return QByteArray(s).leftJustified(n, ' '); };
    const QByteArray etiqueta = "<X>" + p("Agropecuaria", 29) + "\r\n" + "<B> \r\n" + "  PARA: " + p("Joao", 29)
                                + "\r\n" + "CIDADE: " + p("Jundiai - SP", 30) + "\r\n" + " \r\n" + "N.F.  : "
                                + p("1.234.567", 10) + "Emissao: 16/12/2026\r\n" + "QUANT.: " + p("3", 28) + "\r\n"
                                + "REFER.: Ra\xe7\xe3o\r\n" + "COR   : Azul\r\n" + "VOLUME: " + p("1/2", 40) + "\r\n"
                                + "</B> \r\n" + " \r\n" + QByteArray(18, ' ') + "<X><B> F R A G I L \r\n"
                                + "</X></B> \r\n" + " \r\n \r\n \r\n \r\n";
    EXPECT_EQ(printing::EtiquetasEmbalagemMatricial(d, 2, 2, c), "@\r\n\r\n" + etiqueta + etiqueta);
    EXPECT_EQ(printing::EtiquetasEmbalagemMatricial(d, 0, 1, c), QByteArray("@\r\n"));
    d.fragil = false;
    EXPECT_EQ(printing::EtiquetasEmbalagemMatricial(d, 1, 0, c).count("\r\n"), 18);
}
