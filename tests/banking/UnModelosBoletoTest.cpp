/*
 * Checks how a title gets its number and what is printed with it: banking::numeraTituloNovo for
 * new titles, banking::numeraSegundaVia for reprints, and the helpers that format the payee code,
 * the instruction text and the postal code. Accounts come from conta() and instruction values from
 * valores(), and each test changes the fields its case depends on. A numbering result has three
 * parts that can differ: the document number, the value stored in the title and the number
 * printed. Refusals arrive as platform::SilentAbort, with the text left in platform::ui::Script.
 */
#include "banking/UnModelosBoleto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

namespace {

using banking::ContaModelo;
using banking::Numeracao;
using platform::Decimal;

ContaModelo conta(int modelo, const char* banco)
{
    ContaModelo c;
    c.modelo = modelo;
    c.banco = QLatin1String(banco);
    c.agencia = QStringLiteral("1234");
    c.dvAgencia = QStringLiteral("5");
    c.agenciaDv = QStringLiteral("1234-5");
    c.conta = QStringLiteral("67890");
    c.dvConta = QStringLiteral("1");
    c.cedente = QStringLiteral("7654321");
    c.carteira = QStringLiteral("17");
    c.fixo = QStringLiteral("12");
    c.stImprimeBoleto = QStringLiteral("E");
    return c;
}

// Issue and due dates fall in different years, so model 8's 24/200012-7 proves that the year comes
// from the issue date.
const QDate emissao2024(2024, 5, 2);
const QDate vencimento(2025, 3, 10);

TEST(ModelosBoleto, NumeroNovoPorModelo)
{
    struct Caso {
        ContaModelo c;
        qint64 prox;
        const char* doc;
        const char* gravado;
        const char* nosso;
    };
    ContaModelo m1 = conta(1, "001");
    m1.cedente = QStringLiteral("1234567");
    // Without the fixed part the sequence alone fills the ten digits, which is just enough for
    // 2147483647.
    ContaModelo m1sem = m1;
    m1sem.fixo.clear();
    ContaModelo m8b = conta(8, "748");
    // With B instead of E the digit after the year becomes 1 instead of 2: 24/100012-3 against
    // 24/200012-7.
    m8b.stImprimeBoleto = QStringLiteral("B");
    ContaModelo m13 = conta(13, "104");
    m13.fixo = QStringLiteral("1234");
    m13.carteira = QStringLiteral("11");
    ContaModelo m13outra = m13;
    // Any wallet other than 11 is represented by 14 here: a 9 goes in front and the sequence
    // shrinks to five digits, 9 + 1234 + 00056.
    m13outra.carteira = QStringLiteral("14");
    // The fixed part goes before the padded sequence. Model 4 joins 12 and 000345 and pads the
    // result to eleven digits, 00012000345; the wallet 17 goes in front and counts towards the
    // check digit 7.
    const Caso casos[] = {
        // The sequence takes the ten digits after the agreement; the title stores the 17-digit nosso número.
        {m1, 345, "0000012345", "12345670000012345", "12345670000012345"},
        {m1sem, 1000000, "0001000000", "12345670001000000", "12345670001000000"},
        {m1sem, 2147483647, "2147483647", "12345672147483647", "12345672147483647"},
        {conta(4, "237"), 345, "17/00012000345-7", "17/00012000345-7", "17/00012000345-7"},
        {conta(8, "748"), 12, "24/200012-7", "24/200012-7", "24/200012-7"},
        {m8b, 12, "24/100012-3", "24/100012-3", "24/100012-3"},
        {m13, 56, "1234000056-6", "1234000056-6", "1234000056-6"},
        {m13outra, 56, "9123400056-6", "9123400056-6", "9123400056-6"},
    };
    for (const Caso& k : casos) {
        const Numeracao n = banking::numeraTituloNovo(k.c, k.prox, emissao2024, vencimento);
        EXPECT_EQ(n.docCobranca, QLatin1String(k.doc)) << "modelo " << k.c.modelo;
        EXPECT_EQ(n.gravado, QLatin1String(k.gravado)) << "modelo " << k.c.modelo;
        EXPECT_EQ(n.nossoNumero, QLatin1String(k.nosso)) << "modelo " << k.c.modelo;
        // A new number has to pass the format check used for reprints, or the title could not be
        // printed again.
        EXPECT_TRUE(banking::formatoAceito(k.c.modelo, n.nossoNumero)) << "modelo " << k.c.modelo;
    }
}

TEST(ModelosBoleto, SegundaViaConverteOuReusa)
{
    ContaModelo m2 = conta(2, "001");
    m2.cedente = QStringLiteral("654321");
    // Dotted: the dot goes, the rest is stored and printed.
    Numeracao n = banking::numeraSegundaVia(m2, QStringLiteral("123456.78901-3"), vencimento);
    EXPECT_EQ(n.gravado, QStringLiteral("12345678901-3"));
    EXPECT_EQ(n.nossoNumero, QStringLiteral("12345678901-3"));
    // Eleven digits: the agreement in front of the last five, then its digit.
    n = banking::numeraSegundaVia(m2, QStringLiteral("99999912345"), vencimento);
    EXPECT_EQ(n.docCobranca, QStringLiteral("65432112345"));
    EXPECT_EQ(n.gravado, QStringLiteral("65432112345-7"));

    ContaModelo m1 = conta(1, "001");
    m1.cedente = QStringLiteral("1234567");
    n = banking::numeraSegundaVia(m1, QStringLiteral("000012345"), vencimento);
    EXPECT_EQ(n.gravado, QStringLiteral("12345670000012345"));
    // The 17-digit result goes in again and comes out unchanged, so repeated reprints do not put
    // the agreement in front twice.
    n = banking::numeraSegundaVia(m1, QStringLiteral("12345670000012345"), vencimento);
    EXPECT_EQ(n.gravado, QStringLiteral("12345670000012345"));

    n = banking::numeraSegundaVia(conta(4, "237"), QStringLiteral("00012000345"), vencimento);
    EXPECT_EQ(n.nossoNumero, QStringLiteral("17/00012000345-7"));
    n = banking::numeraSegundaVia(conta(12, "033"), QStringLiteral("0000120003459"), vencimento);
    EXPECT_EQ(n.gravado, QStringLiteral("0000120003459"));
    // Model 12 stores the plain digits and sets the last one apart with a space in print, so the
    // two values must not be swapped.
    EXPECT_EQ(n.nossoNumero, QStringLiteral("000012000345 9"));
}

TEST(ModelosBoleto, FormatosDaSegundaVia)
{
    // The strings are all ones, so length alone decides. Nine digits fail for model 1 here,
    // although numeraSegundaVia turns such a number into an accepted one of 17.
    const std::tuple<int, int, bool> casos[] = {{1, 17, true}, {1, 11, true}, {1, 9, false}, {3, 10, false}, {12, 13, false},
                                                {13, 12, true}, {17, 3, true}, {18, 40, true}, {21, 12, false}};
    for (const auto& [modelo, tamanho, aceito] : casos)
        EXPECT_EQ(banking::formatoAceito(modelo, QString(tamanho, QLatin1Char('1'))), aceito) << modelo << "/" << tamanho;
    EXPECT_TRUE(banking::mensagemFormatoIncompativel(13).contains(QStringLiteral("o Nosso Número")));
    EXPECT_TRUE(banking::mensagemFormatoIncompativel(4).contains(QStringLiteral("o Doc. Cobrança")));
}

TEST(ModelosBoleto, RecusasComNomeDoCampo)
{
    ContaModelo c = conta(4, "237");
    c.carteira = QStringLiteral("1A");
    EXPECT_THROW(banking::verificaCamposNumericos(c), platform::SilentAbort);
    c = conta(20, "077");
    EXPECT_THROW(banking::numeraTituloNovo(c, 1, emissao2024, vencimento), platform::SilentAbort);
    // Model 1's sequence past the ten digits the bank takes is refused, not cut.
    c = conta(1, "001");
    // Clears earlier messages so that back() below belongs to this call. The fixed part 12 before
    // 123456789 makes eleven digits, one too many, and the message shows them uncut.
    platform::ui::Script::clearShown();
    EXPECT_THROW(banking::numeraTituloNovo(c, 123456789, emissao2024, vencimento), platform::SilentAbort);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_TRUE(platform::ui::Script::shown().back().text.contains(QStringLiteral("12123456789")));
    c.fixo = QStringLiteral("1-2");
    EXPECT_THROW(banking::verificaCamposNumericos(c), platform::SilentAbort);
}

TEST(ModelosBoleto, CodigoDoCedenteImpresso)
{
    EXPECT_EQ(banking::codigoCedenteImpresso(conta(1, "001")), QStringLiteral("1234-5/67890-1"));
    EXPECT_EQ(banking::codigoCedenteImpresso(conta(3, "399")), QStringLiteral("1234-12346789001"));
    // The second argument is the digit that MontaCampoVariavel returns for bank 356; the account
    // is padded to seven places.
    EXPECT_EQ(banking::codigoCedenteImpresso(conta(10, "356"), QStringLiteral("3")), QStringLiteral("1234/0067890/3"));
    EXPECT_EQ(banking::codigoCedenteImpresso(conta(12, "033")), QStringLiteral("1234-5 / 7654321"));
}

banking::ValoresInstrucao valores(int modelo)
{
    banking::ValoresInstrucao v;
    v.modelo = modelo;
    v.vencimento = QDate(2025, 3, 10);
    v.poMulta = 2;
    v.vlDocumento = Decimal::fromInt64(150);
    v.vlAdicionalMulta = Decimal::fromInt64(1);
    return v;
}

TEST(ModelosBoleto, MarcadoresDasInstrucoes)
{
    // 2 % of 150,00 is 3,00; model 3 also adds the fixed 1,00 and gets 4,00. Markers match in
    // either case.
    EXPECT_EQ(banking::SubstituiMarcadoresInstrucao(QStringLiteral("Multa de <VL_MULTA>"), 0, valores(1)),
              QStringLiteral("Multa de 3,00"));
    EXPECT_EQ(banking::SubstituiMarcadoresInstrucao(QStringLiteral("Multa de <vl_multa>"), 0, valores(3)),
              QStringLiteral("Multa de 4,00"));
    // The start date is the due date plus the five days. A repeated marker is replaced once, so
    // the second <QT_DIAS> stays in the text.
    EXPECT_EQ(banking::SubstituiMarcadoresInstrucao(QStringLiteral("Após <DT_INICIAL>, <qt_dias> dias, <QT_DIAS>"), 5, valores(1)),
              QStringLiteral("Após 15/03/2025, 5 dias, <QT_DIAS>"));
}

TEST(ModelosBoleto, TextoDasInstrucoes)
{
    banking::ValoresInstrucao v = valores(1);
    v.poJuros = Decimal::fromInt64(3);
    v.vlDocumento = Decimal::fromInt64(1500);
    // Interest is monthly and divided by 30: 3 % of 1500,00 is 45,00, or 1,50 a day. The empty
    // first instruction still leaves its line break at the front.
    EXPECT_EQ(banking::MontaInstrucoes({}, 0, QStringLiteral("Protestar"), 0, QStringLiteral("Texto do título"), v),
              QStringLiteral("\rProtestar\rJuros de mora de R$ 1,50 ao dia.\rMulta por atraso de R$ 30,00\rTexto do título"));
    // On a blank boleto the interest and fine lines are left out, and the coded instruction stays.
    v.boletoBranco = true;
    EXPECT_EQ(banking::MontaInstrucoes(QStringLiteral("A"), 0, {}, 0, {}, v), QStringLiteral("A\r"));

    // Model 3 leaves its fine line out when a coded instruction mentions the fine, in any case.
    banking::ValoresInstrucao m3 = valores(3);
    EXPECT_EQ(banking::MontaInstrucoes(QStringLiteral("Cobrar multa"), 0, {}, 0, {}, m3), QStringLiteral("Cobrar multa\r"));
    // The word in the free text does not suppress the fine line; the check looks at the coded
    // instructions.
    EXPECT_EQ(banking::MontaInstrucoes(QStringLiteral("Protestar"), 0, {}, 0, QStringLiteral("multa"), m3),
              QStringLiteral("Protestar\rMulta por atraso de R$ 4,00\rmulta"));
}

TEST(ModelosBoleto, Cep)
{
    EXPECT_EQ(banking::formataCep(QStringLiteral("01310-100")), QStringLiteral("01310-100"));
    EXPECT_EQ(banking::formataCep(QStringLiteral("01310100")), QStringLiteral("01310-100"));
    EXPECT_EQ(banking::formataCep(QString()), QString());
    // Text that does not hold a full postal code comes back as it was, not padded or cut.
    EXPECT_EQ(banking::formataCep(QStringLiteral("CEP 013")), QStringLiteral("CEP 013"));
}

}  // namespace
