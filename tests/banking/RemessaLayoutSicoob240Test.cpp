#include "banking/UnRemessaSicoob240.h"

#include <gtest/gtest.h>

// The remittance of collection model 17 against the bank's CNAB 240 layout
// (version 081): segment sequence and counts, and the fields each case
// fixes, by position.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString scU(const char* s) { return QString::fromUtf8(s); }

ContaRemessa scConta(int multa)
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("756");
    c.modelo = 17;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Empresa Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("3069");
    c.dvAgencia = QString();
    c.conta = QStringLiteral("123456");
    c.dvConta = QStringLiteral("7");
    c.carteira = QStringLiteral("1");
    c.aplicacao = QStringLiteral("01");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(multa);
    return c;
}

banking::CabecalhoRemessa scCabecalho()
{
    banking::CabecalhoRemessa cab;
    cab.noArquivo = 123;
    cab.hoje = QDate(2025, 3, 5);
    cab.agora = QTime(9, 30, 0);
    return cab;
}

TituloRemessa scTitulo(int id, const QString& nosso)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = nosso;
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 10);
    t.valor = Decimal(1000);
    t.especie = QStringLiteral("02");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.devedorNome = scU("João & Cia");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.cep = QStringLiteral("88010000");
    return t;
}

TEST(RemessaLayoutSicoob240, SegmentosContagensECampos)
{
    // Fine charged, no texts: P, Q and R per title.
    TituloRemessa a = scTitulo(1, QStringLiteral("12345678"));
    a.idInstrucao1 = 167;
    a.dias1 = 5;
    const banking::ArquivoRemessa r = banking::remessaSicoob240(scConta(2), {a, scTitulo(2, QStringLiteral("12345679"))},
                                                                scCabecalho());
    ASSERT_EQ(r.registros.size(), 10);
    EXPECT_EQ(r.nome, QStringLiteral("CH050323.REM"));
    for (const QString& l : r.registros)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(r.registros[0].mid(143, 23), QStringLiteral("05032025093000000123081"));
    EXPECT_EQ(r.registros[1].mid(183, 8), QStringLiteral("00000123"));
    const char* segmentos = "PQRPQR";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.registros[i + 2].mid(8, 6), QStringLiteral("%1%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(QLatin1Char(segmentos[i])));
    const QString& p = r.registros[2];
    EXPECT_EQ(p.mid(37, 10), QStringLiteral("0012345678"));
    EXPECT_EQ(p.mid(117, 24), QStringLiteral("1") + QStringLiteral("11032025") + QStringLiteral("000000000000100"));
    EXPECT_EQ(p.mid(220, 3), QStringLiteral("105"));
    EXPECT_EQ(r.registros[5].mid(220, 3), QStringLiteral("300"));
    EXPECT_EQ(r.registros[3].mid(17, 56), QStringLiteral("2044555666000199") + QStringLiteral("JOAO E CIA").leftJustified(40));
    EXPECT_EQ(r.registros[4].mid(65, 24), QStringLiteral("2") + QStringLiteral("10032025") + QStringLiteral("000000000000200"));
    EXPECT_EQ(r.registros[8].mid(17, 29), QStringLiteral("000008000002") + QStringLiteral("00000000000200000"));
    EXPECT_EQ(r.registros[9].mid(17, 18), QStringLiteral("000001000010000000"));
    EXPECT_TRUE(r.log.join(QLatin1Char('\n')).contains(scU("Qtde de Títulos:  ")));
}

TEST(RemessaLayoutSicoob240, SemMultaComTextoESemJuros)
{
    ContaRemessa conta = scConta(0);
    conta.poJuros = Decimal();
    TituloRemessa t = scTitulo(1, QStringLiteral("12345678"));
    t.instrucoesTexto = scU("Não receber após\r\no vencimento");
    const banking::ArquivoRemessa r =
        banking::remessaSicoob240(conta, {t, scTitulo(2, QStringLiteral("1234567"))}, scCabecalho());
    EXPECT_EQ(r.aceitos, (std::vector<int>{1}));
    EXPECT_TRUE(r.log.join(QLatin1Char('\n')).contains(scU("Nosso número fora do padrão")));
    ASSERT_EQ(r.registros.size(), 7);
    EXPECT_EQ(r.registros[4].mid(8, 6), QStringLiteral("00003S"));
    EXPECT_EQ(r.registros[4].mid(17, 41), QStringLiteral("3") + QStringLiteral("NAO RECEBER APOS O VENCIMENTO").leftJustified(40));
    EXPECT_EQ(r.registros[2].mid(117, 24), QString(24, QLatin1Char('0')));
    EXPECT_EQ(r.registros[5].mid(17, 6), QStringLiteral("000005"));
    EXPECT_EQ(r.registros[6].mid(23, 6), QStringLiteral("000007"));

    // The bank prints: the length of the number is not checked.
    conta.imprimeBoleto = QStringLiteral("B");
    EXPECT_EQ(banking::remessaSicoob240(conta, {scTitulo(2, QStringLiteral("1234567"))}, scCabecalho()).aceitos,
              (std::vector<int>{2}));
}

// Ailos: the Sicoob layout with the differences of its own table.
TEST(RemessaLayoutAilos240, DiferencasDoSicoob)
{
    ContaRemessa conta = scConta(2);
    conta.cdBanco = QStringLiteral("085");
    conta.poJuros = Decimal();
    TituloRemessa a = scTitulo(1, QStringLiteral("12345678901234567"));
    a.idInstrucao1 = 168;
    a.dias1 = 10;
    TituloRemessa b = scTitulo(2, QStringLiteral("12345678901234568"));
    b.idInstrucao1 = 167;  // Sicoob's protest id
    const banking::ArquivoRemessa r =
        banking::remessaAilos240(conta, {a, b, scTitulo(3, QStringLiteral("1234567890123456"))}, scCabecalho());
    EXPECT_EQ(r.aceitos, (std::vector<int>{1, 2}));
    EXPECT_TRUE(r.log.join(QLatin1Char('\n')).contains(scU("Nosso número fora do padrão")));
    ASSERT_EQ(r.registros.size(), 10);
    for (const QString& l : r.registros) {
        EXPECT_EQ(l.left(3), QStringLiteral("085"));
        EXPECT_EQ(l.size(), 240);
    }
    // A blank agreement leaves its positions blank in both headers.
    EXPECT_EQ(r.registros[0].mid(32, 20), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(r.registros[0].mid(71, 1), QStringLiteral(" "));
    EXPECT_EQ(r.registros[0].mid(102, 30), QStringLiteral("AILOS").leftJustified(30));
    EXPECT_EQ(r.registros[0].mid(163, 3), QStringLiteral("087"));
    EXPECT_EQ(r.registros[1].mid(13, 3), QStringLiteral("045"));
    EXPECT_EQ(r.registros[1].mid(33, 20), QString(20, QLatin1Char(' ')));
    const QString& p = r.registros[2];
    EXPECT_EQ(p.mid(37, 20), QStringLiteral("12345678901234567   "));
    EXPECT_EQ(p.mid(58, 2), QStringLiteral("11"));
    EXPECT_EQ(p.mid(117, 9), QStringLiteral("300000000"));
    EXPECT_EQ(p.mid(220, 4), QStringLiteral("1102"));
    EXPECT_EQ(r.registros[5].mid(220, 4), QStringLiteral("3002"));
    EXPECT_EQ(r.registros[4].mid(230, 1), QStringLiteral("2"));

    conta.convenioLider = QStringLiteral("CONV123");
    const banking::ArquivoRemessa todos =
        banking::remessaAilos240(conta, {scTitulo(3, QStringLiteral("1234567890123456"))}, scCabecalho());
    ASSERT_EQ(todos.registros.size(), 4);
    EXPECT_EQ(todos.registros[0].mid(32, 20), QStringLiteral("CONV123").leftJustified(20));
    EXPECT_EQ(todos.registros[1].mid(33, 20), QStringLiteral("CONV123").leftJustified(20));
    EXPECT_EQ(todos.registros[2].mid(17, 12), QStringLiteral("000002000000"));
    EXPECT_EQ(todos.registros[3].mid(17, 12), QStringLiteral("000001000004"));
}

}  // namespace
