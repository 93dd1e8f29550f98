#include "commercial/UnAcessoDados.h"
#include "commercial/UnVendaAtipica.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Messages.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace atipica_teste {

// The choice box's answers in order, and the questions asked.
class CaixaRoteiro : public fiscal::DecisoesCalculo {
public:
    QStringList perguntas;
    QStringList respostas;
    QString validos;
    int tamanho = 0, largura = 0;
    QString escolher(const QString& pergunta, const QString& valoresValidos, int t, int l) override
    {
        perguntas << pergunta;
        validos = valoresValidos;
        tamanho = t;
        largura = l;
        return respostas.isEmpty() ? QString() : respostas.takeFirst();
    }
};

// Product 1 sold, in January 2024, 90 units in 40 operations of which 30
// units in 10 wholesale operations (retail normal 3.0, wholesale 4.5 at
// factor 1.5); December 2024 and January 2025 have far larger averages, so
// a document of January 2025 that marks 3.5 compared with January 2024.
// Product 2 had no wholesale operations in January 2024. Operation types:
// 1 retail, factor 1.5; 2 wholesale, factor 1.5; 3 retail with
// confirmation; 4 without the check.
class VendaAtipica : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        static bool feito = false;
        if (feito)
            return;
        feito = true;
        fixtures::sql({
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'PARAFUSO', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (2, 'PORCA', 'CX')",
            "insert into MOV_DEMANDA_PRODUTO (ID_MOV_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_VENDA,"
            " QT_VENDA_ATACADO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO) values (1, 1, 1, 2024, 90, 30, 40, 10)",
            "insert into MOV_DEMANDA_PRODUTO (ID_MOV_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_VENDA,"
            " QT_VENDA_ATACADO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO) values (2, 1, 12, 2024, 9000, 0, 1, 0)",
            "insert into MOV_DEMANDA_PRODUTO (ID_MOV_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_VENDA,"
            " QT_VENDA_ATACADO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO) values (3, 1, 1, 2025, 9000, 0, 1, 0)",
            "insert into MOV_DEMANDA_PRODUTO (ID_MOV_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_VENDA,"
            " QT_VENDA_ATACADO, QT_OPERACAO_VENDA, QT_OPERACAO_VENDA_ATACADO) values (4, 2, 1, 2024, 50, null, 5, null)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_MARCAR_ATIPICA,"
            " ST_VENDA_ATACADO, VL_FATOR_ATIPICA, ST_CONFIRMAR_ATIPICA) values (1, '1', 'VAREJO', 2, 'S', 'N', 1.5, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_MARCAR_ATIPICA,"
            " ST_VENDA_ATACADO, VL_FATOR_ATIPICA, ST_CONFIRMAR_ATIPICA) values (2, '2', 'ATACADO', 2, 'S', 'S', 1.5, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_MARCAR_ATIPICA,"
            " ST_VENDA_ATACADO, VL_FATOR_ATIPICA, ST_CONFIRMAR_ATIPICA) values (3, '3', 'CONFIRMA', 2, 'S', 'N', 1.5, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_MARCAR_ATIPICA,"
            " ST_VENDA_ATACADO, VL_FATOR_ATIPICA) values (4, '4', 'SEM MARCA', 2, 'N', 'N', 1.5)",
        });
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Document `id` of the type and date with one line of the product and
    // quantity, marked as given ("null" for none); the line is id * 10.
    static int linhaAtipica(int id, int natureza, const char* emissao, int produto, const char* quantidade,
                            const char* marca)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO) values (%1, 1, %2, 1, 1, '%3')")
                          .arg(id)
                          .arg(natureza)
                          .arg(QLatin1String(emissao)));
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                     " NM_PRODUTO, NO_ITEM, QT_PRODUTO, PO_COMISSAO, ST_VENDA_ATIPICA) values (%1, %2,"
                                     " %3, 'P', 4, %4, 0, %5)")
                          .arg(id * 10)
                          .arg(id)
                          .arg(produto)
                          .arg(QLatin1String(quantidade))
                          .arg(QString::fromLatin1(marca) == QLatin1String("null")
                                   ? QStringLiteral("null")
                                   : QLatin1Char('\'') + QLatin1String(marca) + QLatin1Char('\'')));
        fixtures::commit();
        return id * 10;
    }

    static QString marcaLinha(int linha)
    {
        return fixtures::le(
            QStringLiteral("select ST_VENDA_ATIPICA from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = %1").arg(linha));
    }
};

}  // namespace atipica_teste

using namespace atipica_teste;

TEST(QuantidadeNormalVenda, RetailAndWholesaleAveragesTimesTheFactor)
{
    const commercial::DemandaMes d{Decimal::fromSql(QStringLiteral("90")), Decimal::fromSql(QStringLiteral("30")), 40, 10};
    const Decimal fator = Decimal::fromSql(QStringLiteral("1.5"));
    EXPECT_EQ(commercial::QuantidadeNormalVenda(d, false, fator), Decimal::fromSql(QStringLiteral("3")));
    EXPECT_EQ(commercial::QuantidadeNormalVenda(d, true, fator), Decimal::fromSql(QStringLiteral("4.5")));
    // No operations of the kind: 0.
    EXPECT_EQ(commercial::QuantidadeNormalVenda({d.qtVenda, Decimal(), 40, 0}, true, fator), Decimal());
    EXPECT_EQ(commercial::QuantidadeNormalVenda({d.qtVenda, d.qtVenda, 10, 10}, false, fator), Decimal());
    // Each step at four places: 10 / 3 = 3.3333, x 1.5 = 5.0000 (4.99995 up).
    EXPECT_EQ(commercial::QuantidadeNormalVenda({Decimal::fromSql(QStringLiteral("10")), Decimal(), 3, 0}, false, fator),
              Decimal::fromSql(QStringLiteral("5")));
}

TEST_F(VendaAtipica, LinesAgainstTheSameMonthOfTheYearBefore)
{
    struct Caso {
        const char* nome;
        int natureza;
        const char* emissao;
        int produto;
        const char* quantidade;
        const char* antes;
        const char* depois;
    };
    const Caso casos[] = {
        {"retail: the normal quantity is normal", 1, "2025-01-15", 1, "3", "null", "N"},
        {"retail: above it is atypical", 1, "2025-01-15", 1, "3.5", "null", "S"},
        {"retail: a line back to normal", 1, "2025-01-15", 1, "2", "S", "N"},
        {"wholesale: 4.5 is normal", 2, "2025-01-20", 1, "4.5", "N", "N"},
        {"wholesale: above 4.5", 2, "2025-01-20", 1, "4.6", "N", "S"},
        {"wholesale without wholesale operations: normal", 2, "2025-01-20", 2, "1000", "S", "N"},
        {"no history that month: normal", 1, "2025-02-10", 1, "1000", "null", "N"},
        {"the flag off clears a mark", 4, "2025-01-15", 1, "1000", "S", "N"},
    };
    int id = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int linha = linhaAtipica(++id, c.natureza, c.emissao, c.produto, c.quantidade, c.antes);
        CaixaRoteiro caixa;
        EXPECT_TRUE(commercial::MarcarAtipica(commercial::transacaoTelas(), linha, caixa));
        EXPECT_EQ(marcaLinha(linha), QString::fromLatin1(c.depois));
        EXPECT_TRUE(caixa.perguntas.isEmpty());
    }
}

TEST_F(VendaAtipica, WithConfirmationOnlyTheAnswerSMarks)
{
    const QString pergunta = QStringLiteral(
        "A qtde vendida do item 4  foi de 3,50 UN sendo que a venda normal é de até 3,00 UN.\r\r"
        "Deseja Marcar esta venda como atípica? \r\nDigite S para Sim ou N para Não.");
    struct Caso {
        const char* nome;
        const char* resposta;
        const char* depois;
    };
    const Caso casos[] = {
        {"answer S", "S", "S"},
        {"answer N", "N", "N"},
        {"the box closed without an answer", "", "N"},
    };
    int id = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int linha = linhaAtipica(++id, 3, "2025-01-15", 1, "3.5", "null");
        CaixaRoteiro caixa;
        caixa.respostas = {QString::fromLatin1(c.resposta)};
        EXPECT_TRUE(commercial::MarcarAtipica(commercial::transacaoTelas(), linha, caixa));
        EXPECT_EQ(caixa.perguntas, QStringList{pergunta});
        EXPECT_EQ(caixa.validos, QStringLiteral("S;N"));
        EXPECT_EQ(caixa.tamanho, 1);
        EXPECT_EQ(caixa.largura, 18);
        EXPECT_EQ(marcaLinha(linha), QString::fromLatin1(c.depois));
    }
    // A normal quantity is not asked about.
    const int linha = linhaAtipica(++id, 3, "2025-01-15", 1, "3", "null");
    CaixaRoteiro caixa;
    EXPECT_TRUE(commercial::MarcarAtipica(commercial::transacaoTelas(), linha, caixa));
    EXPECT_TRUE(caixa.perguntas.isEmpty());
    EXPECT_EQ(marcaLinha(linha), QStringLiteral("N"));
}
