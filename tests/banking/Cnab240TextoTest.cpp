#include "banking/UnRemessa.h"

#include <gtest/gtest.h>

// Every CNAB 240 remittance writes the holder's, the payer's and the
// drawer's texts from their first letter: blanks and non-breaking spaces
// around a name are trimmed before the name is cut to its field, so a name
// typed with a leading space neither moves right nor loses its end.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;

TEST(Cnab240Texto, NomesDesdeAPrimeiraLetraEmTodoBanco)
{
    const QString nbsp(QChar(0x00A0));
    const struct {
        int modelo;
        const char* nossoNumero;
    } casos[] = {{5, "123456789012345"}, {8, "24/212345-6"}, {10, "1234567890123"}, {12, "1234567890123"},
                 {15, "1234567890123456789"}, {17, "12345678"}, {18, "12345678901234567"}};
    for (const auto& caso : casos) {
        for (const QString& antes : {QStringLiteral("   "), nbsp}) {
            ContaRemessa c;
            c.modelo = caso.modelo;
            c.idTitular = 1;
            c.tpTitular = QStringLiteral("J");
            c.cnpjTitular = QStringLiteral("11222333000181");
            c.nmTitular = antes + QStringLiteral("EMPRESA DE NOME BEM MAIS COMPRIDO QUE TRINTA");
            c.agencia = QStringLiteral("1234");
            c.conta = QStringLiteral("67890");
            c.carteira = QStringLiteral("1");
            c.imprimeBoleto = QStringLiteral("E");
            TituloRemessa t;
            t.idFinanceiro = 7;
            t.docCobranca = QLatin1String(caso.nossoNumero);
            t.documento = QStringLiteral("D7");
            t.vencto = QDate(2025, 3, 20);
            t.emissao = QDate(2025, 3, 1);
            t.valor = t.vlDocumento = platform::Decimal(100);
            t.idEmpresa = 4;  // another company: the drawer is written
            t.empresaCnpj = antes + QStringLiteral("44555666000199");
            t.empresaNome = antes + QStringLiteral("FILIAL COMERCIO DE COISAS LTDA NOME MAIOR QUE QUARENTA");
            t.devedorCnpj = QStringLiteral("12345678901");
            t.devedorNome = antes + QStringLiteral("MARIA ANTONIA DE SOUZA E ALBUQUERQUE CAVALCANTI");
            t.logradouro = QStringLiteral("RUA DAS FLORES");
            t.numero = QStringLiteral("100");
            t.bairro = antes + QStringLiteral("JARDIM PAULISTANO");
            t.cep = QStringLiteral("01310100");
            t.cidade = antes + QStringLiteral("SANTA BARBARA D OESTE");
            t.uf = antes + QStringLiteral("SP");
            banking::CabecalhoRemessa cab;
            cab.hoje = QDate(2025, 3, 10);
            cab.noArquivo = 1;
            const banking::ArquivoRemessa a = banking::escritorRemessa(caso.modelo)(c, {t}, cab);
            const std::string onde = "model " + std::to_string(caso.modelo) + (antes == nbsp ? " nbsp" : " blanks");
            ASSERT_EQ(a.aceitos.size(), 1u) << onde;
            const QString& q = a.registros.at(3);
            ASSERT_EQ(q.mid(13, 1), QLatin1String("Q")) << onde;
            EXPECT_EQ(a.registros.at(0).mid(72, 30), QStringLiteral("EMPRESA DE NOME BEM MAIS COMPR")) << onde;
            EXPECT_EQ(a.registros.at(1).mid(73, 30), QStringLiteral("EMPRESA DE NOME BEM MAIS COMPR")) << onde;
            EXPECT_EQ(q.mid(33, 40), QStringLiteral("MARIA ANTONIA DE SOUZA E ALBUQUERQUE CAV")) << onde;
            EXPECT_EQ(q.mid(113, 15), QStringLiteral("JARDIM PAULISTA")) << onde;
            EXPECT_EQ(q.mid(136, 15), QStringLiteral("SANTA BARBARA D")) << onde;
            EXPECT_EQ(q.mid(151, 2), QStringLiteral("SP")) << onde;
            EXPECT_EQ(q.mid(154, 15), QStringLiteral("044555666000199")) << onde;
            EXPECT_TRUE(q.mid(169, 30).startsWith(QLatin1String("FILIAL COMERCIO DE COISAS LTDA"))) << onde;
        }
    }
}

}  // namespace
