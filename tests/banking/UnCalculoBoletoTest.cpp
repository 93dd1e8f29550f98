#include "banking/UnCalculoBoleto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

namespace {

using banking::DadosCampoLivre;
using platform::Decimal;

QDate dia(const char* ddmmyyyy) { return QDate::fromString(QLatin1String(ddmmyyyy), QStringLiteral("dd/MM/yyyy")); }

// The text of the last message shown, after a refusal.
std::string ultimaMensagem()
{
    const auto& shown = platform::ui::Script::shown();
    return shown.empty() ? std::string() : shown.back().text.toStdString();
}

TEST(CalculoBoleto, ExemploCompleto)
{
    DadosCampoLivre d;
    d.banco = QStringLiteral("001");
    d.modelo = 1;
    d.cedente = QStringLiteral("1234567");
    d.docCobranca = QStringLiteral("12345670000000042");
    d.carteira = QStringLiteral("17");
    const QString livre = banking::MontaCampoVariavel(d);
    EXPECT_EQ(livre, QStringLiteral("0000001234567000000004217"));
    EXPECT_EQ(banking::FatorVencimento(dia("10/03/2025")), 1016);
    const QString codigo = banking::MontaCodigoBarras(d.banco, dia("10/03/2025"), Decimal::fromBrazilian(QStringLiteral("150,00")),
                                                      false, livre);
    EXPECT_EQ(codigo, QStringLiteral("00191101600000150000000001234567000000004217"));
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000015000"));
    EXPECT_EQ(banking::MontaLinhaDigitavel(codigo),
              QStringLiteral("00190.00009 01234.567004 00000.042176 1 10160000015000"));
}

TEST(CalculoBoleto, FatorDeVencimento)
{
    const std::pair<const char*, int> casos[] = {{"07/10/1997", 0},    {"21/02/2025", 9999}, {"22/02/2025", 1000},
                                                 {"13/10/2049", 9999}, {"14/10/2049", 1000}, {"15/10/2049", 1001}};
    for (const auto& [data, fator] : casos)
        EXPECT_EQ(banking::FatorVencimento(dia(data)), fator) << data;
    EXPECT_THROW(banking::FatorVencimento(dia("06/10/1997")), platform::SilentAbort);
    EXPECT_NE(ultimaMensagem().find("06/10/1997"), std::string::npos);
}

// Reads a digitable line back into the bar code, on its own: the 47
// digits, each field's modulo-10 digit checked, the groups put back in the
// bar code's order. Empty when the line is not such a line.
QString decodificaLinha(const QString& linha)
{
    QString d;
    for (QChar c : linha)
        if (c.isDigit())
            d += c;
        else if (c != QLatin1Char('.') && c != QLatin1Char(' '))
            return {};
    if (d.size() != 47)
        return {};
    const auto dv10 = [](const QString& campo) {
        int soma = 0;
        bool dobra = true;
        for (qsizetype i = campo.size() - 1; i >= 0; --i, dobra = !dobra) {
            const int p = campo.at(i).digitValue() * (dobra ? 2 : 1);
            soma += p / 10 + p % 10;
        }
        return (10 - soma % 10) % 10;
    };
    if (dv10(d.mid(0, 9)) != d.at(9).digitValue() || dv10(d.mid(10, 10)) != d.at(20).digitValue() ||
        dv10(d.mid(21, 10)) != d.at(31).digitValue())
        return {};
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

TEST(CalculoBoleto, LinhaDigitavelSempreIgualAoCodigoDeBarras)
{
    struct Caso {
        const char* nome;
        bool branco;
        const char* valor;
    };
    const QString livre = QStringLiteral("0000001234567000000004217");
    for (const Caso& k : {Caso{"comum", false, "150,00"}, Caso{"em branco sem valor", true, "0,00"},
                          Caso{"em branco com valor cobrado", true, "150,00"}}) {
        const QString codigo = banking::MontaCodigoBarras(QStringLiteral("001"), dia("10/03/2025"),
                                                          Decimal::fromBrazilian(QLatin1String(k.valor)), k.branco, livre);
        const QString linha = banking::MontaLinhaDigitavel(codigo);
        EXPECT_EQ(decodificaLinha(linha), codigo) << k.nome << ": " << linha.toStdString();
        EXPECT_EQ(codigo.mid(5, 4), k.branco ? QStringLiteral("0000") : QStringLiteral("1016")) << k.nome;
    }
    const QString branco = banking::MontaCodigoBarras(QStringLiteral("001"), dia("10/03/2025"), Decimal(), true, livre);
    EXPECT_TRUE(banking::MontaLinhaDigitavel(branco).endsWith(QStringLiteral(" 00000000000000")));
}

TEST(CalculoBoleto, JurosDiariosArredondadosUmaVezAoCentavo)
{
    // value, percent a month, interest a day
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"1.234,95", "3", "1,23"},   // 1,23495: one rounding, not 1,2350 and then 1,24
        {"1.234,56", "3", "1,23"},
        {"150,00", "2,5", "0,13"},   // 0,125: half up
        {"100,00", "0", "0,00"},
    };
    for (const auto& [valor, juros, dia] : casos)
        EXPECT_EQ(banking::jurosDiarios(Decimal::fromBrazilian(QLatin1String(valor)), Decimal::fromBrazilian(QLatin1String(juros))),
                  Decimal::fromBrazilian(QLatin1String(dia)))
            << valor << " a " << juros;
}

TEST(CalculoBoleto, CampoLivreOuValorForaDoFormatoRecusados)
{
    const Decimal valor = Decimal::fromInt64(10);
    for (const QString& livre : {QString(), QString(24, QLatin1Char('0')), QStringLiteral("00000000000000000000000A0")})
        EXPECT_THROW(banking::MontaCodigoBarras(QStringLiteral("748"), dia("10/03/2025"), valor, false, livre), platform::SilentAbort);
    EXPECT_THROW(banking::MontaCodigoBarras(QStringLiteral("748"), dia("10/03/2025"), Decimal::fromInt64(-1), false,
                                            QString(25, QLatin1Char('0'))),
                 platform::SilentAbort);
    EXPECT_THROW(banking::ValorCodigoBarras(Decimal::fromInt64(100000000)), platform::SilentAbort);
}

TEST(CalculoBoleto, DigitosVerificadores)
{
    EXPECT_EQ(banking::CalculaModulo10(QStringLiteral("12-34")), QStringLiteral("4"));
    EXPECT_EQ(banking::CalculaModulo10(QStringLiteral("abc")), QString());
    EXPECT_EQ(banking::CalculaModulo10(QStringLiteral("19")), QStringLiteral("0"));  // 1 + (1 + 8)
    // General digit: "0" leaves remainder 0 and "6" (6 x 2 = 12) remainder 1; both give 1.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"0", "1", "0"}, {"6", "1", "0"}, {"3", "5", "5"}, {"4x", "", ""}};
    for (const auto& [texto, geral, mod11] : casos) {
        EXPECT_EQ(banking::CalculaDVCodigoBarras(QLatin1String(texto)), QLatin1String(geral)) << texto;
        EXPECT_EQ(banking::CalculaModulo11(QLatin1String(texto)), QLatin1String(mod11)) << texto;
    }
    // Weights 9 down to 2 from the right: "21" is 9 + 16 = 25, remainder 3; "6" is 54, remainder 10.
    EXPECT_EQ(banking::CalculaModulo11Pesos9a2(QStringLiteral("21")), QStringLiteral("3"));
    EXPECT_EQ(banking::CalculaModulo11Pesos9a2(QStringLiteral("6")), QStringLiteral("X"));
    EXPECT_EQ(banking::CalculaModulo11Pesos9a2(QStringLiteral("1a")), QStringLiteral(" "));
}

TEST(CalculoBoleto, DataJuliana)
{
    EXPECT_EQ(banking::GregorianoParaJuliano(dia("31/12/2025")), QStringLiteral("3655"));
    EXPECT_EQ(banking::GregorianoParaJuliano(dia("01/01/2026")), QStringLiteral("0016"));
    EXPECT_EQ(banking::GregorianoParaJuliano(QDate()), QStringLiteral("0000"));
}

}  // namespace
