/*
 * Checks the fixed state tables, the accent folding of city names, and the functions that find a
 * state or city or create it when it is absent. Results are read back through a second attachment,
 * which sees only committed data; that is how the tests tell functions that commit their own work
 * from the lookup that leaves the commit to its caller. The database tests expect particular keys,
 * so the seed rows and the order of the calls belong together.
 */
#include "people/UnEstadosCidades.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::db::Query;

namespace {

TEST(UnEstadosCidadesTabelas, NamesCodesAndFolding)
{
    struct Row {
        const char* sigla;
        QString nome;
        int ibge;
    };
    // Lower-case "sp" is expected to find nothing, so these tables match capitals only. An unknown
    // or empty abbreviation gives an empty name and code 0 rather than an error.
    const Row rows[] = {{"SP", QStringLiteral("São Paulo"), 35},  {"sp", QString(), 0},
                        {"RN", QStringLiteral("Rio Grande do Norte"), 24}, {"DF", QStringLiteral("Distrito Federal"), 53},
                        {"XX", QString(), 0},                       {"", QString(), 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sigla);
        EXPECT_EQ(NomeEstadoPorSigla(QString::fromLatin1(r.sigla)), r.nome);
        EXPECT_EQ(CodigoIBGEEstado(QString::fromLatin1(r.sigla)), r.ibge);
    }
    EXPECT_EQ(TiraAcentosCidade(QStringLiteral("São José")), QStringLiteral("Sao Jose"));
    EXPECT_EQ(TiraAcentosCidade(QStringLiteral("ÇAÇAPAVA Ü è ñ")), QStringLiteral("CACAPAVA U è ñ"))
        << "capitals stay capitals; letters outside the list stay";
}

class UnEstadosCidades : public testsupport::DatabaseSuite {
protected:
    static QString texto(const QString& sql)
    {
        Query q(&shared::mainConnection().IBDezeridi);
        q.setSql(sql);
        q.open();
        return q.eof() ? QStringLiteral("<none>") : q.field(0).asString();
    }
    // A separate attachment cannot see uncommitted rows, so a value found here has been committed.
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(UnEstadosCidades, MissingStatesAreCreatedOnce)
{
    // The only MG row has a lower-case abbreviation; the count of 1 further down shows that no
    // second row was added beside it.
    testsupport::execute({QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('mg', 'MINAS', 2)")});
    shared::mainConnection().IBTransaction.commit();

    EXPECT_EQ(GaranteEstadoCadastrado(QStringLiteral("MG")), QStringLiteral("MG"));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_ESTADO where upper(SG_ESTADO) = 'MG'")), QStringLiteral("1"))
        << "a state stored in lower case is found";

    // A created state takes its name in capitals from the built-in table, along with country 1 and
    // status 2.
    EXPECT_EQ(GaranteEstadoCadastrado(QStringLiteral("AP")), QStringLiteral("AP"));
    EXPECT_EQ(committed(QStringLiteral("select NM_ESTADO || '/' || ID_PAIS || '/' || ID_ST_ESTADO from TAB_ESTADO"
                                       " where SG_ESTADO = 'AP'")),
              QStringLiteral("AMAPÁ/1/2"));
    EXPECT_EQ(GaranteEstadoCadastrado(QStringLiteral("EX")), QStringLiteral("EX"));
    // The brackets tell an empty name from a null one: joining null to text in SQL gives null, not
    // "[]".
    EXPECT_EQ(committed(QStringLiteral("select '[' || NM_ESTADO || ']' from TAB_ESTADO where SG_ESTADO = 'EX'")),
              QStringLiteral("[]")) << "an unknown abbreviation gets no name";
    // The second call for the same state must find the row that the first one created.
    GaranteEstadoCadastrado(QStringLiteral("AP"));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_ESTADO where SG_ESTADO = 'AP'")), QStringLiteral("1"));
}

TEST_F(UnEstadosCidades, CitiesAreFoundByFoldedNameOrCreated)
{
    // Clearing the table leaves 40 and 41 as the only keys, and the new cities below are expected
    // to take 42 to 45 in call order. Adding or moving a call that creates a city changes the
    // numbers after it.
    testsupport::execute({QStringLiteral("delete from TAB_CIDADE"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (40, 'Sao Jose', 'SC')"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (41, 'Maringá', 'PR')")});
    shared::mainConnection().IBTransaction.commit();

    // The seeded row has no municipality code, so the match has to come from the name and state,
    // whatever their case and accents.
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("SÃO JOSÉ"), QStringLiteral("sc"), QStringLiteral("4216602")), 40);
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("São José"), QStringLiteral("SP"), QStringLiteral("3549904")), 42)
        << "same name, other state: a new city with the next key";
    // This function stores the folded name, "Sao Jose" for "São José".
    EXPECT_EQ(committed(QStringLiteral("select NM_CIDADE || '/' || SG_ESTADO || '/' || CD_MUNICIPIO from TAB_CIDADE"
                                       " where ID_CIDADE = 42")),
              QStringLiteral("Sao Jose/SP/3549904"));
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("Maringa"), QStringLiteral("PR"), QString()), 41)
        << "an accented stored name is found unaccented";
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("Londrina"), QStringLiteral("PR"), QString()), 43);
    // An empty code is stored as null, which coalesce turns into -1 so that it can be compared.
    EXPECT_EQ(committed(QStringLiteral("select coalesce(CD_MUNICIPIO, -1) from TAB_CIDADE where ID_CIDADE = 43")),
              QStringLiteral("-1"));
    // The apostrophe must neither break the SQL nor prevent the second call, in lower case, from
    // finding the same row.
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("O'Higgins"), QStringLiteral("PR"), QString()), 44);
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("o'higgins"), QStringLiteral("PR"), QString()), 44);

    // Names beyond the old 30 characters are stored whole; one beyond the
    // column is refused with its message and writes nothing.
    const QString longo = QStringLiteral("Vila Bela da Santissima Trindade do Rio Guapore de Mato Gr");
    // The length matters to both checks: 58 characters fit the limit of 60, and adding "osso"
    // makes 62.
    ASSERT_EQ(longo.size(), 58);
    EXPECT_EQ(GaranteCidadeCadastrada(longo, QStringLiteral("MT"), QStringLiteral("5105507")), 45);
    EXPECT_EQ(committed(QStringLiteral("select NM_CIDADE from TAB_CIDADE where ID_CIDADE = 45")), longo);
    // A plain try block is used because the text of the exception is checked as well as its type.
    try {
        GaranteCidadeCadastrada(longo + QStringLiteral("osso"), QStringLiteral("MT"), QString());
        ADD_FAILURE() << "a 62-character name was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O nome da cidade \"%1osso\" tem mais de 60 caracteres.").arg(longo));
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_CIDADE where ID_CIDADE > 45")), QStringLiteral("0"));
}

// The one lookup both importers use, on the caller's transaction: the code
// first, then the name without accents, case or surrounding blanks, within
// the state; a miss inserts the name as given under the generator's next key.
TEST_F(UnEstadosCidades, OneLookupFindsOrCreatesOnTheCallersTransaction)
{
    // Only Campinas gets a municipality code, so just that row can be found by code; the other two
    // can only match by name.
    testsupport::execute({QStringLiteral("delete from TAB_CIDADE"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (40, 'Sao Jose', 'SC')"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (41, 'Maringá', 'PR')"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO)"
                                         " values (50, 'Campinas', 'SP', 3509502)")});
    shared::mainConnection().IBTransaction.commit();

    // The lookup runs on a connection and transaction of its own, apart from the main connection,
    // so the test alone decides when its work is committed.
    platform::db::Database db;
    db.setDatabaseName(databasePath());
    db.connect();
    platform::db::Transaction tr(&db, platform::db::Transaction::EndAction::Rollback);
    struct Caso {
        const char* nome;
        const char* uf;
        const char* codigo;
        int esperado;  // 0: a new city
        const char* gravado;  // name/state/code of a new city
    };
    // "Campinas Velha" finds city 50 through its code despite the different name, and "Campinas"
    // with an unknown code falls back to the name. "São José" exists only in SC, so asking for SP
    // creates a city, keeping the accents as given. The code "abc" is not a number and ends up
    // null, shown as "-".
    const Caso casos[] = {
        {"SÃO JOSÉ", "sc", "", 40, nullptr},
        {"maringa", "PR", "", 41, nullptr},
        {"  Maringá ", "pr", "4115200", 41, nullptr},
        {"Campinas Velha", "SP", "3509502", 50, nullptr},
        {"Campinas", "SP", "9999999", 50, nullptr},
        {"São José", "SP", "3549904", 0, "São José/SP/3549904"},
        {"Nova Cidade", "SC", "abc", 0, "Nova Cidade/SC/-"},
    };
    // Starts at the highest seeded key. Only growth is checked, because deleting rows does not set
    // a generator back.
    int anterior = 50;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starting from true means a found city passes only if the call really sets the flag to
        // false.
        bool incluida = true;
        const int id = people::LocalizaOuIncluiCidade(tr, QString::fromUtf8(c.nome), QString::fromLatin1(c.uf),
                                                      QString::fromLatin1(c.codigo), &incluida);
        EXPECT_EQ(incluida, c.esperado == 0);
        if (c.esperado != 0) {
            EXPECT_EQ(id, c.esperado);
            continue;
        }
        EXPECT_GT(id, anterior) << "the next key of the generator";
        anterior = id;
        // The new row is read inside the same transaction, since no other one can see it before
        // the commit.
        EXPECT_EQ(platform::db::scalarOr<QString>(
                      tr, QStringLiteral("select NM_CIDADE || '/' || SG_ESTADO || '/' || coalesce(CD_MUNICIPIO, '-')"
                                         " from TAB_CIDADE where ID_CIDADE = :id"),
                      {{QStringLiteral("id"), id}}, QString()),
                  QString::fromUtf8(c.gravado));
    }
    // The three seeded cities are all that others see at this point; after the commit the two new
    // ones make five.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_CIDADE")), QStringLiteral("3"))
        << "nothing is committed before the caller commits";
    tr.commit();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_CIDADE")), QStringLiteral("5"));
}

}  // namespace
