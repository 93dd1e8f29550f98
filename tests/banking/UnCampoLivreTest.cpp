/*
 * Checks the 25-digit free field that banking::MontaCampoVariavel builds for each bank and model,
 * and the check digits of banking::CalculaDVNossoNumero. Every field test starts from the account
 * of contaBase, changes what its case needs and compares the result with a literal. The remaining
 * cases cover the refusals: an empty result for a model the bank does not have, and
 * platform::SilentAbort for account data or sums that do not fit.
 */
#include "banking/UnCalculoBoleto.h"
#include "platform/core/Abort.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using banking::DadosCampoLivre;

// One account for every layout: agency 1234-5, account 67890-1, code
// 7654321, wallet 17, application 02, leading agreement 112233,
// operation 870, due 10/03/2025.
DadosCampoLivre contaBase(const char* banco, int modelo, const char* doc)
{
    DadosCampoLivre d;
    d.banco = QLatin1String(banco);
    d.modelo = modelo;
    d.docCobranca = QLatin1String(doc);
    d.agencia = QStringLiteral("1234");
    d.dvAgencia = QStringLiteral("5");
    d.conta = QStringLiteral("67890");
    d.dvConta = QStringLiteral("1");
    d.cedente = QStringLiteral("7654321");
    d.carteira = QStringLiteral("17");
    d.aplicacao = QStringLiteral("02");
    d.convenioLider = QStringLiteral("112233");
    d.operacao = QStringLiteral("870");
    d.vencimento = QDate(2025, 3, 10);
    return d;
}

struct Layout {
    const char* banco;
    int modelo;
    const char* doc;
    // Optional change to the shared account, for layouts that need an agreement code or wallet of
    // another length or value.
    std::function<void(DadosCampoLivre&)> ajuste;
    const char* esperado;
};

TEST(CampoLivre, UmaLinhaPorLayout)
{
    // Each expected string splits into the parts its layout joins. Bank 001 model 7 gives
    // 78901234567 (the last eleven digits of the document), 1234, 07654321 and 17. In bank 399
    // model 6 the group 0695 fits the due date: day 69 of the year (31 + 28 + 10), then the 5 of
    // 2025.
    const Layout casos[] = {
        {"001", 1, "000012345", [](auto& d) { d.cedente = QStringLiteral("1234567"); }, "0000001234567000001234517"},
        {"001", 2, "12345678901-7", {}, "1234567890112340006789017"},
        {"001", 11, "12345678901234567", {}, "6543211234567890123456721"},
        {"001", 7, "12345678901234567", {}, "7890123456712340765432117"},
        {"237", 4, "17/12345678901-P", {}, "1234171234567890100678900"},
        {"399", 6, "1234567890123404", {}, "7654321123456789012306952"},
        {"399", 3, "12345678901", {}, "1234567890112346789001171"},
        {"641", 0, "12345678901234567890", [](auto& d) { d.cedente = QStringLiteral("12345678901"); }, "6789044567890123456789007"},
        {"104", 13, "123456789012", {}, "1234567890000000007654321"},
        {"104", 15, "14000000000000123-0", [](auto& d) { d.cedente = QStringLiteral("123456"); }, "1234560000100040000001230"},
        {"104", 0, "123456789", [](auto& d) { d.cedente = QStringLiteral("76543210"); }, "8223456789123487076543210"},
        {"341", 7, "109/12345678-9", {}, "0171234567821234678900000"},
        {"409", 5, "1/12345678901/2", {}, "0425031012345123456789007"},
        {"748", 8, "25/200012-3", {}, "1125200012012340554321102"},
        {"748", 16, "25/200012-3", {}, "1125200012012340554321102"},
        {"356", 10, "0000123456789", [](auto& d) { d.nossoNumero = QStringLiteral("0000123456789"); }, "1234006789030000123456789"},
        {"033", 12, "1234567890123", {}, "9765432112345678901230017"},
        {"756", 17, "12345678", {}, "7123402765432112345678001"},
        {"085", 18, "123456789", {}, "1122330765432112345678917"},
        {"274", 19, "12345678901-2", {}, "1234171234567890100678900"},
        {"077", 0, "1234567890-1", {}, "1234017011223312345678901"},
        {"099", 21, "12345678901-P", [](auto& d) { d.carteira = QStringLiteral("55"); }, "1234091234567890100678900"},
    };
    for (const Layout& c : casos) {
        DadosCampoLivre d = contaBase(c.banco, c.modelo, c.doc);
        // Calling an empty std::function throws, so rows with {} skip the change.
        if (c.ajuste)
            c.ajuste(d);
        QString digitao;
        EXPECT_EQ(banking::MontaCampoVariavel(d, &digitao), QLatin1String(c.esperado)) << c.banco << " modelo " << c.modelo;
        // Bank 356 also hands back a digit through the pointer; the same 3 stands twelfth in its
        // field, after 1234 and 0067890.
        if (QLatin1String(c.banco) == QLatin1String("356")) {
            EXPECT_EQ(digitao, QStringLiteral("3"));
        }
    }
}

TEST(CampoLivre, ModeloQueOBancoNaoAtendeDaCampoVazio)
{
    // The first pair is spelled out to fix the element type for the bare braces after it.
    // Comparing with QString() accepts a null or an empty result.
    for (auto [banco, modelo] : {std::pair{"748", 1}, {"756", 1}, {"085", 17}})
        EXPECT_EQ(banking::MontaCampoVariavel(contaBase(banco, modelo, "12345678")), QString()) << banco;
}

TEST(CampoLivre, CarteiraNaoNumericaDoBanco237Recusada)
{
    DadosCampoLivre d = contaBase("237", 4, "17/12345678901-P");
    // The document still carries the numeric wallet 17, so the refusal comes from the account's
    // wallet.
    d.carteira = QStringLiteral("A9");
    EXPECT_THROW(banking::MontaCampoVariavel(d), platform::SilentAbort);
}

TEST(NossoNumero, DigitoPorBanco)
{
    // The prefix takes part in the sum. For bank 237, 2 x 2 + 9 x 7 = 67 leaves 1 modulo 11; 11 -
    // 1 would need two digits, so P is written. For bank 409 a letter in the number yields an
    // empty digit instead of an abort.
    const std::tuple<const char*, int, const char*, const char*, const char*, const char*> casos[] = {
        {"237", 4, "00000000002", "09", "", "P"},
        {"099", 21, "00000000002", "09", "", "P"},
        {"001", 1, "12345", "", "", ""},
        {"399", 6, "0000000012345", "1234567", "100325", "544"},
        {"399", 3, "0000012345", "", "", "5"},
        {"409", 5, "0000012345", "", "", "5"},
        {"409", 5, "00000A2345", "", "", ""},
        {"748", 8, "123456789", "", "", "7"},
        {"104", 13, "1234567890", "", "", "0"},
    };
    for (const auto& [banco, modelo, numero, prefixo, extra, esperado] : casos)
        EXPECT_EQ(banking::CalculaDVNossoNumero(QLatin1String(banco), modelo, QLatin1String(numero), QLatin1String(prefixo),
                                                QLatin1String(extra)),
                  QLatin1String(esperado))
            << banco << " " << numero;
}

TEST(NossoNumero, SomaDoBanco399AlemDe15DigitosRecusada)
{
    // The prefix alone has sixteen digits, so the sum passes fifteen whatever the other parts are.
    EXPECT_THROW(banking::CalculaDVNossoNumero(QStringLiteral("399"), 6, QStringLiteral("9999999999999"),
                                               QStringLiteral("9999999999999999"), QStringLiteral("100325")),
                 platform::SilentAbort);
}

}  // namespace
