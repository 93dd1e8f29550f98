#include "EstoqueFixture.h"

#include "stock/UnFuncoesEstoque.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class ColetaMarcasSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
    }
};

// What an attachment of its own meets reading every mark: the marks it
// counts, and the old versions it had to purge or expunge on the way
// ("marks|garbage").
QString leituraDasMarcas(const QString& banco)
{
    return testsupport::readFromSecondAttachment(
        banco,
        QStringLiteral("execute block returns (r varchar(40)) as declare n integer; declare lixo bigint; begin"
                       " select count(*) from MOV_PRODUTO_ESTOQUE_MARCA into :n;"
                       " select r.mon$record_purges + r.mon$record_expunges from mon$attachments a"
                       " inner join mon$record_stats r on (r.mon$stat_id = a.mon$stat_id)"
                       " where a.mon$attachment_id = current_connection into :lixo;"
                       " r = n || '|' || lixo; suspend; end"));
}

// The fold deletes the marks it folds; the collection that follows its
// commit leaves none of those versions for the next reader, who reads the
// marks left without cleaning anything.
TEST_F(ColetaMarcasSuite, ONextReaderAfterTheFoldFindsNoGarbage)
{
    const QDate dia(2024, 3, 1);
    for (int op = 1; op <= 30; ++op) {
        operacao(op, 1 + op % 2, op % 3 == 0 ? 2 : 1, dia.addDays(op % 7));
        linha(op, op, 1 + op % 4, "2", op % 3 == 0 ? "0" : "10");
    }
    commit();
    const int antes = valor(QStringLiteral("select count(*) from MOV_PRODUTO_ESTOQUE_MARCA")).toInt();
    ASSERT_GT(antes, 0);
    sql(QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
    commit();
    stock::ColetaMarcasIncorporadas(shared::mainConnection().IBDezeridi);
    const QStringList leitura = leituraDasMarcas(databasePath()).split(QLatin1Char('|'));
    ASSERT_EQ(leitura.size(), 2);
    EXPECT_LT(leitura[0].toInt(), antes);
    EXPECT_EQ(leitura[1], QStringLiteral("0")) << "the reader after the fold cleaned old versions";
}

}  // namespace
