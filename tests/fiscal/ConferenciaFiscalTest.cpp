#include "support/ConferenciaFiscal.h"
#include "support/Referencias.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace conferencia;

TEST(ConferenciaFiscal, CheckDigitsOfCnpjCpfAndKey)
{
    EXPECT_TRUE(cnpjValido(QStringLiteral("11222333000181")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("11222333000180")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("00000000000000")));
    EXPECT_TRUE(cpfValido(QStringLiteral("12345678909")));
    EXPECT_FALSE(cpfValido(QStringLiteral("12345678900")));
    EXPECT_FALSE(cpfValido(QStringLiteral("11111111111")));
    EXPECT_TRUE(chaveAcessoValida(QStringLiteral("35250311222333000181550010000001011000001027")));
    EXPECT_FALSE(chaveAcessoValida(QStringLiteral("35250311222333000181550010000001011000001028")));
}

}  // namespace

