#include "accounting/UnBalanceteGerencial.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;

namespace {

// Company 9801 in March 2026: account 98 with +500 and -200 (a type 0
// movement and one of April left out: balance 300); a receivable of the
// operating revenue (1.000,00, open), one of the non-operating revenue
// (200,00, settled), a cost payable (400,00, open), a fixed expense (100,00,
// settled) and a variable one (50,00, open); product 9821 worth 20,00 at
// the end of February and 30,00 at the end of March. Company 9802 has a
// receivable of 700,00 and an account of its own.
class BalanceteGerencial : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const auto doc = [](int id, int empresa, int motivo, int tipo, const char* emissao, const char* valor, bool aberto) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                  " values (%1, 9803, %2, %3, %4, '%5', '%5', %6, %7, %7, 0)")
                .arg(id)
                .arg(empresa)
                .arg(motivo)
                .arg(tipo)
                .arg(QLatin1String(emissao), aberto ? QStringLiteral("null") : QStringLiteral("'%1'").arg(QLatin1String(emissao)),
                     QLatin1String(valor));
        };
        const auto mov = [](int id, int conta, const char* data, int tipo, const char* valor) {
            return QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA, VL_MOVIMENTO,"
                                  " ID_MOTIVO_CONTA) values (%1, %2, '%3', %4, %5, 9831)")
                .arg(id)
                .arg(conta)
                .arg(QLatin1String(data))
                .arg(tipo)
                .arg(QLatin1String(valor));
        };
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9801, 'E1', 'UM', 'UM', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9802, 'E2', 'DOIS', 'DOIS', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (9803, 'C', 'CLIENTE', 'CLIENTE')"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA) values (9831, 'MOVIMENTO')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (98, 'BANCO UM', 9801)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (99, 'BANCO DOIS', 9802)"),
            mov(98001, 98, "2026-03-10", 2, "500"), mov(98002, 98, "2026-03-15", 1, "200"), mov(98003, 98, "2026-03-16", 0, "100"),
            mov(98004, 98, "2026-04-05", 2, "50"), mov(98005, 99, "2026-03-10", 2, "80"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9811, 'VENDAS', 1, -162)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9812, 'COMPRAS', 1, -164)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9813, 'ALUGUEL', 1, -165)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9814, 'FRETES', 1, -166)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9815, 'JUROS', 1, -163)"),
            doc(98101, 9801, 9811, 2, "2026-03-05", "1000", true), doc(98102, 9801, 9815, 2, "2026-03-06", "200", false),
            doc(98103, 9801, 9812, 1, "2026-03-07", "400", true), doc(98104, 9801, 9813, 1, "2026-03-08", "100", false),
            doc(98105, 9801, 9814, 1, "2026-03-09", "50", true), doc(98106, 9802, 9811, 2, "2026-03-09", "700", true),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_CONTROLAR_ESTOQUE)"
                           " values (9821, 'P', 'PECA', 'UN', 'S')"),
            QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL,"
                           " VL_CUSTO_MEDIO) values (98201, 9821, 9801, '2026-02-20', 10, 2)"),
            QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL,"
                           " VL_CUSTO_MEDIO) values (98202, 9821, 9801, '2026-03-20', 12, 2.5)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(BalanceteGerencial, OneCompanysPositionResultAndAnalysis)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const accounting::DadosBalanceteGerencial d = accounting::LeBalanceteGerencial(tr, 9801, QDate(2026, 3, 1), QDate(2026, 3, 31), false);
    ASSERT_EQ(d.contas.size(), 1u);
    EXPECT_EQ(d.contas[0].descricao, QStringLiteral("BANCO UM"));
    EXPECT_EQ(d.contas[0].valor, dec("300"));
    EXPECT_EQ(d.clientesEmAberto, dec("1000"));
    EXPECT_EQ(d.outrasReceitasEmAberto, Decimal());
    EXPECT_EQ(d.fornecedoresEmAberto, dec("400"));
    EXPECT_EQ(d.despesasEmAberto, dec("50"));
    EXPECT_EQ(d.estoqueInicial, dec("20"));
    EXPECT_EQ(d.estoqueFinal, dec("30"));
    EXPECT_EQ(d.estoqueAtual, dec("30"));

    const accounting::TotaisBalancete t = accounting::CalculaTotaisBalancete(d);
    EXPECT_EQ(t.ativos, dec("1330"));            // 300 + 1.000 + 30
    EXPECT_EQ(t.resultadoAcumulado, dec("880"));  // 1.330 - 400 - 50
    EXPECT_EQ(t.receitasOperacionais, dec("1000"));
    EXPECT_EQ(t.receitasNaoOperacionais, dec("200"));
    EXPECT_EQ(t.receitas, dec("1200"));
    EXPECT_EQ(t.custos, dec("390"));  // 400 + 20 - 30
    EXPECT_EQ(t.lucroBruto, dec("810"));
    EXPECT_EQ(t.despesas, dec("150"));
    EXPECT_EQ(t.resultado, dec("660"));
    const std::array<QString, 5> analise = accounting::LinhasAnaliseFinanceira(t);
    EXPECT_EQ(analise[0], QStringLiteral("Total de Custos = 32,50 % do Total de Receitas"));
    EXPECT_EQ(analise[3], QStringLiteral("Total de Despesas = 12,50 % do Total de Receitas"));
    EXPECT_EQ(analise[4], QStringLiteral("Resultado do Período = 55,00 % do Total de Receitas"));

    // Without the stock the costs are the cost lines alone.
    const accounting::TotaisBalancete semEstoque =
        accounting::CalculaTotaisBalancete(accounting::LeBalanceteGerencial(tr, 9801, QDate(2026, 3, 1), QDate(2026, 3, 31), true));
    EXPECT_EQ(semEstoque.custos, dec("400"));
    EXPECT_EQ(semEstoque.ativos, dec("1300"));

    // Every company together: both accounts and both open receivables.
    const accounting::DadosBalanceteGerencial todas = accounting::LeBalanceteGerencial(tr, 0, QDate(2026, 3, 1), QDate(2026, 3, 31), true);
    EXPECT_EQ(todas.contas.size(), 2u);
    EXPECT_EQ(todas.clientesEmAberto, dec("1700"));
}

TEST_F(BalanceteGerencial, APeriodWithoutRevenueGivesZeroShares)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const accounting::TotaisBalancete t =
        accounting::CalculaTotaisBalancete(accounting::LeBalanceteGerencial(tr, 9801, QDate(2026, 5, 1), QDate(2026, 5, 31), true));
    EXPECT_EQ(t.receitas, Decimal());
    for (const QString& linha : accounting::LinhasAnaliseFinanceira(t))
        EXPECT_TRUE(linha.contains(QStringLiteral(" = 0,00 % do Total de Receitas"))) << linha.toStdString();
}

}  // namespace
