#include "platform/db/Migrations.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The voiding table may come from elsewhere with some of its columns (and
// others of its own): the NF-e register's migrations add what is missing,
// keep what is there, and give it its generator and trigger.
TEST(MigracaoRegistroNFe, VoidingTableThatExistsGetsTheMissingColumnsOnly)
{
    platform::db::Database banco;
    banco.setDatabaseName(testsupport::freshDatabase(QStringLiteral("migracao-registro-nfe")));
    banco.setOptions({});
    {
        platform::db::Transaction tr(&banco);
        for (const char* sql : {"drop trigger MOV_NFE_INUTIL_BI", "drop table MOV_NFE_INUTIL"})
            platform::db::exec(tr, QString::fromLatin1(sql));
        tr.commit();
    }
    {
        platform::db::Transaction tr(&banco);
        platform::db::exec(tr, QStringLiteral("create table MOV_NFE_INUTIL (ID_NFE_INUTIL integer not null primary key,"
                                              " CD_IDENTIFICADOR varchar(41), DS_OUTRA varchar(10))"));
        tr.commit();
    }
    {
        platform::db::Transaction tr(&banco);
        platform::db::exec(tr, QStringLiteral("insert into MOV_NFE_INUTIL values (7, 'X', 'mantida')"));
        tr.commit();
    }
    // The three schema files again, under names not applied yet.
    const QString pasta = testsupport::workFolder(QStringLiteral("migracao-registro-nfe"));
    for (const char* nome : {"0320_registro_nfe_eventos.sql", "0321_nfe_inutil_colunas.sql", "0322_registro_nfe_chaves.sql"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/db/migrations/") + QLatin1String(nome),
                                pasta + QStringLiteral("/9") + QLatin1String(nome).mid(1)));
    EXPECT_EQ(platform::db::MigrationRunner(pasta).apply(banco).size(), 3);

    platform::db::Transaction tr(&banco);
    EXPECT_EQ(platform::db::scalarOr<int>(tr,
                                          QStringLiteral("select count(*) from rdb$relation_fields"
                                                         " where rdb$relation_name = 'MOV_NFE_INUTIL'"),
                                          {}, 0),
              18);  // the 17 columns of the register and the table's own
    EXPECT_EQ(platform::db::scalarOr<QString>(tr, QStringLiteral("select DS_OUTRA from MOV_NFE_INUTIL where ID_NFE_INUTIL = 7"), {},
                                              QString()),
              QStringLiteral("mantida"));
    // Keys from the generator, past the row already there.
    platform::db::exec(tr, QStringLiteral("insert into MOV_NFE_INUTIL (NO_SERIE_NFE, DS_RESPOSTA, DH_PROCESSAMENTO)"
                                          " values (1, 'ok', current_timestamp)"));
    EXPECT_EQ(platform::db::scalarOr<int>(tr, QStringLiteral("select max(ID_NFE_INUTIL) from MOV_NFE_INUTIL"), {}, 0), 8);
    tr.rollback();
    banco.disconnect();
}

}  // namespace
