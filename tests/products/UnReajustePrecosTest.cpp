#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "products/UnReajustePrecos.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using products::OpcaoReajuste;

namespace {

Decimal dr(const char* s) { return Decimal::fromSql(QString::fromLatin1(s)); }

// Products 601 and 602 of group 60, 603 of group 61; table 61 prices 601 at
// 100 and 603 at 100, table 62 prices 602 at 125 (discount 5, inactive).
class ReajustePrecos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        // Some runs commit: each test starts from the same rows.
        testsupport::execute({
            QStringLiteral("delete from TAB_PRECO_TABELA"),
            QStringLiteral("delete from TAB_TABELA_PRECO"),
            QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO between 601 and 603"),
            QStringLiteral("delete from TAB_GRUPO_PRODUTO where ID_GR_PRODUTO in (60, 61)"),
            QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (60, 'G60')"),
            QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (61, 'G61')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " ID_GR_PRODUTO, VL_PRECO_BASE) values (601, 'A', 'A', 'A', 'UN', 60, 70)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " ID_GR_PRODUTO, VL_PRECO_BASE) values (602, 'B', 'B', 'B', 'UN', 60, 80)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                           " ID_GR_PRODUTO) values (603, 'C', 'C', 'C', 'UN', 61)"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (61, 'Um')"),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (62, 'Dois')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
                           " values (611, 61, 601, 100, 'S')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO)"
                           " values (613, 61, 603, 100, 'S')"),
            QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO,"
                           " PO_DESCONTO) values (622, 62, 602, 125, 'N', 5)"),
        });
    }
    void TearDown() override
    {
        platform::ui::Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static QString preco(int id)
    {
        return testsupport::readValue(QStringLiteral("select VL_PRECO || '' from TAB_PRECO_TABELA where ID_PRECO_TABELA = %1").arg(id));
    }
    platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    const QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
};

TEST_F(ReajustePrecos, QuatroFormulasEDesfazer)
{
    struct Caso {
        OpcaoReajuste opcao;
        const char* percentual;
        const char* antes;
        const char* depois;
    };
    const Caso casos[] = {
        {OpcaoReajuste::AplicarPorFora, "20", "100", "120.0000"},
        {OpcaoReajuste::DesfazerPorFora, "20", "120", "100.0000"},
        {OpcaoReajuste::AplicarPorDentro, "20", "100", "125.0000"},
        {OpcaoReajuste::DesfazerPorDentro, "20", "125", "100.0000"},
        {OpcaoReajuste::AplicarPorDentro, "3", "10", "10.3093"},
        {OpcaoReajuste::AplicarPorFora, "-10", "100", "90.0000"},
    };
    products::SelecaoReajuste s;
    s.produto = 601;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.depois);
        testsupport::execute({QStringLiteral("update TAB_PRECO_TABELA set VL_PRECO = %1 where ID_PRECO_TABELA = 611")
                                  .arg(QLatin1String(c.antes))});
        EXPECT_EQ(products::ReajustaPrecos(tr(), s, c.opcao, dr(c.percentual), 7, 30, agora), 1);
        EXPECT_EQ(preco(611), QString::fromLatin1(c.depois));
    }
}

TEST_F(ReajustePrecos, GrupoEmTodasAsTabelasGuardaOAnteriorEAValidade)
{
    products::SelecaoReajuste s;
    s.grupo = 60;
    EXPECT_EQ(products::ReajustaPrecos(tr(), s, OpcaoReajuste::AplicarPorFora, dr("10"), 7, 30, agora), 2);
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select list(ID_PRECO_TABELA || ':' || VL_PRECO || ':' || VL_ULTIMO_PRECO || ':' || VL_PRECO_BASE || ':'"
                  " || DT_VALIDADE_PRECO || ':' || ID_USUARIO) from (select * from TAB_PRECO_TABELA"
                  " where VL_ULTIMO_PRECO is not null order by ID_PRECO_TABELA)")),
              QStringLiteral("611:110.0000:100.0000:70.0000:2026-04-09:7,622:137.5000:125.0000:80.0000:2026-04-09:7"));
    EXPECT_EQ(preco(613), QStringLiteral("100.0000"));
}

TEST_F(ReajustePrecos, PercentualZeroOuPorDentroDeCemRecusados)
{
    products::SelecaoReajuste s;
    EXPECT_THROW(products::ReajustaPrecos(tr(), s, OpcaoReajuste::AplicarPorFora, Decimal(), 7, 30, agora),
                 platform::SilentAbort);
    EXPECT_THROW(products::ReajustaPrecos(tr(), s, OpcaoReajuste::AplicarPorDentro, dr("100"), 7, 30, agora),
                 platform::SilentAbort);
    EXPECT_EQ(preco(611), QStringLiteral("100.0000"));
}

TEST_F(ReajustePrecos, FalhaNoMeioNaoDeixaNadaGravadoNemPendente)
{
    tr().commit();
    testsupport::execute({QStringLiteral("create exception E_TESTE_REAJUSTE 'teto'")});
    tr().commit();
    testsupport::execute({QStringLiteral("create trigger TESTE_REAJUSTE for TAB_PRECO_TABELA before update as begin"
                                         " if (new.VL_PRECO > 130) then exception E_TESTE_REAJUSTE; end")});
    tr().commit();
    products::SelecaoReajuste s;
    EXPECT_THROW(products::ReajustaPrecos(tr(), s, OpcaoReajuste::AplicarPorFora, dr("10"), 7, 30, agora),
                 platform::db::DatabaseError);
    tr().commit();  // nothing pending reaches the database
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_PRECO) from (select VL_PRECO from TAB_PRECO_TABELA"
                                                    " order by ID_PRECO_TABELA)")),
              QStringLiteral("100.0000,100.0000,125.0000"));
    testsupport::execute({QStringLiteral("drop trigger TESTE_REAJUSTE")});
    tr().commit();
    testsupport::execute({QStringLiteral("drop exception E_TESTE_REAJUSTE")});
    tr().commit();
}

TEST_F(ReajustePrecos, CopiaArredondaACentavosEMantemALinhaExistente)
{
    testsupport::execute({QStringLiteral("update TAB_PRECO_TABELA set VL_PRECO = 10 where ID_PRECO_TABELA = 611"),
                          QStringLiteral("update TAB_PRECO_TABELA set VL_PRECO = 3.333 where ID_PRECO_TABELA = 613"),
                          QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO,"
                                         " VL_PRECO, ST_ATIVO, PO_DESCONTO) values (621, 62, 601, 50, 'N', 4)")});
    EXPECT_EQ(products::CopiaPrecos(tr(), 61, 62, dr("10"), 7, 30, agora), 2);
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select VL_PRECO || ':' || VL_ULTIMO_PRECO || ':' || ST_ATIVO || ':' || PO_DESCONTO || ':' ||"
                  " DT_VALIDADE_PRECO || ':' || ID_USUARIO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 621")),
              QStringLiteral("11.0000:50.0000:N:4.00:2026-04-09:7"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select VL_PRECO || ':' || VL_ULTIMO_PRECO || ':' || ST_ATIVO || ':' || PO_DESCONTO || ':' ||"
                  " iif(ID_PRECO_TABELA > 0, 'chave', 'sem') from TAB_PRECO_TABELA where ID_TABELA_PRECO = 62"
                  " and ID_PRODUTO = 603")),
              QStringLiteral("3.6700:0.0000:S:0.00:chave"));
    // Unchanged by 0 %: 3.333 keeps two places.
    testsupport::execute({QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (63, 'Tres')")});
    products::CopiaPrecos(tr(), 61, 63, Decimal(), 7, 30, agora);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_PRECO) from (select VL_PRECO from TAB_PRECO_TABELA"
                                                    " where ID_TABELA_PRECO = 63 order by VL_PRECO)")),
              QStringLiteral("3.3300,10.0000"));
    EXPECT_EQ(products::OpcoesReajuste(products::ListaReajuste::TabelasOrigem, 62).size(), 2u);
}

}  // namespace
