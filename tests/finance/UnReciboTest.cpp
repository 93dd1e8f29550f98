#include "finance/UnRecibo.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

TEST(Recibo, TitulosLinhaDeDataTextosEDocumentos)
{
    EXPECT_EQ(finance::TituloRecibo(12345), QStringLiteral("RECIBO Nº 12.345"));
    EXPECT_EQ(finance::TituloRecibo(7), QStringLiteral("RECIBO Nº 7"));
    EXPECT_EQ(finance::LinhaLocalDataRecibo(QStringLiteral("C,"), QDate(2024, 3, 5)), QStringLiteral("C,5 de Março de 2024."));
    EXPECT_EQ(finance::LinhaLocalDataRecibo(QString(), QDate(2024, 12, 25)), QStringLiteral("25 de Dezembro de 2024."));
    for (int lado : {1, 3, 5})
        EXPECT_TRUE(finance::ReciboDePagamento(lado)) << lado;
    for (int lado : {2, 4, 6})
        EXPECT_FALSE(finance::ReciboDePagamento(lado)) << lado;

    const struct {
        const char* documento;
        bool sempre;
        const char* clausula;
    } casos[] = {
        {"52998224725", false, ", inscrita no CPF com o número 529.982.247-25"},
        {"11222333000181", false, ", inscrita no CNPJ com o número 11.222.333/0001-81"},
        {"", false, ""},
        {"", true, ", inscrita no CPF com o número "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(finance::TextoRecibo(QStringLiteral("ANA"), QLatin1String(c.documento), c.sempre, Decimal::fromInt64(10),
                                       QStringLiteral("VENDA"), QStringLiteral(" D1 "), QDate(2024, 3, 1)),
                  QStringLiteral("          Recebemos de ANA") + QString::fromUtf8(c.clausula)
                      + QStringLiteral(", a importância de Dez Reais, referente à VENDA, conforme documento número D1,"
                                       " emitido em 01/03/2024."))
            << c.documento;
    EXPECT_EQ(finance::DocumentoAssinaturaRecibo(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(finance::DocumentoAssinaturaRecibo(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(finance::ObservacaoEventoRecibo(Decimal::fromBrazilian(QStringLiteral("1234,5")), QDate(2024, 3, 1), QStringLiteral("ANA"),
                                              QStringLiteral("VENDA")),
              QStringLiteral("Valor R$ 1.234,50 - Emissão: 01/03/2024, Credor/Devedor: ANA, Histórico: VENDA"));
}

}  // namespace
