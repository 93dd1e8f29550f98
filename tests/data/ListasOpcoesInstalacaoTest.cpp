#include "platform/db/Migrations.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A database made before the option lists of the operation type, the
// product and the NF-e's note kinds were filled, on which the firm had
// registered items of its own: the installation adds what is missing and
// never a second row for an item the firm has (same code, or same text in
// the list without codes), and running it again adds nothing. The keys the
// program itself tests are added beside the firm's own rows.
TEST(ListasOpcoesInstalacao, AnExistingDatabaseKeepsTheFirmsItemsAndGetsTheRestOnce)
{
    platform::db::Database banco;
    banco.setDatabaseName(testsupport::freshDatabase(QStringLiteral("listas-opcoes-instalacao")));
    banco.setOptions({});
    {
        platform::db::Transaction tr(&banco);
        platform::db::exec(tr, QStringLiteral("delete from TAB_OPCAO_TABELA where ID_TABELA in (54, 55, 69, 70, 71, 94, "
                                              "100, 101, 102, 105)"));
        for (const char* sql :
             {"insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
              "(500, 101, '3', 'Débito fora da apuração')",
              "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
              "(501, 100, null, 'Fixa')",
              "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
              "(502, 55, null, 'Produtos do catálogo')"})
            platform::db::exec(tr, QString::fromUtf8(sql));
        tr.commit();
    }
    // The installation's script twice, under names not applied yet.
    const QString pasta = testsupport::workFolder(QStringLiteral("listas-opcoes-instalacao"));
    for (const char* nome : {"9844_listas.sql", "9845_listas.sql"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/db/migrations/1844_listas_operacao_produto_fiscais.sql"),
                                pasta + QLatin1Char('/') + QLatin1String(nome)));
    ASSERT_EQ(platform::db::MigrationRunner(pasta).apply(banco).size(), 2);

    struct Caso {
        int lista;
        const char* chaves;
    };
    static const Caso casos[] = {
        {55, "-455 -144 -143 -142 502"},
        {100, "-100005 -100003 -100002 -100001 501"},
        {101, "-101008 -101007 -101006 -101005 -101004 -101002 -101001 500"},
        {105, "-105004 -105003 -105002 -105001 -105000"},
    };
    platform::db::Transaction tr(&banco);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(platform::db::scalarOr<QString>(tr,
                                                  QStringLiteral("select list(ID_OPCAO_TABELA, ' ') from (select "
                                                                 "ID_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = "
                                                                 "%1 order by ID_OPCAO_TABELA)")
                                                      .arg(c.lista),
                                                  {}, QString()),
                  QLatin1String(c.chaves));
    }
    // The firm's item keeps its own text.
    EXPECT_EQ(platform::db::scalarOr<QString>(
                  tr, QStringLiteral("select DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = 500"), {}, QString()),
              QStringLiteral("Débito fora da apuração"));
    tr.rollback();
    banco.disconnect();
}

}  // namespace
