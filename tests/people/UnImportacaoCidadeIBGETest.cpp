/*
 * Checks the import of municipalities into the city table: repeated runs, matching against cities
 * already there, and a state that is not registered. The suite fills a second database with five
 * municipalities once, and each test reads them through BancoMunicipios, which finds that database
 * by a setting. SetUp puts the city and state rows back to a known start, so the tests do not
 * depend on their order. Results are judged by the returned counters and by a one-line text of the
 * table.
 */
#include "people/UnEnderecoPessoa.h"
#include "people/UnImportacaoCidadeIBGE.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The main database holds the cities; a second one, made from the same
// template, the municipalities list.
class ImportacaoCidadeIBGE : public testsupport::DatabaseSuite {
protected:
    // The base suite must be set up first, since the copy is made from its template. The list
    // covers three cases beside the plain ones: an apostrophe with an accent, a name longer than
    // 30 characters, and a state, ZZ, that is not registered.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        municipios_ = new QString(testsupport::copiaBanco(testsupport::templateDatabase(), QStringLiteral("municipios-importacao")));
        platform::db::Database db;
        db.setDatabaseName(*municipios_);
        db.connect();
        {
            // The inner block ends the transaction object before the database it points to is
            // disconnected.
            platform::db::Transaction tr(&db);
            for (const char* sql :
                 {"insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (2910057, 'Dias d''Ávila', 'BA')",
                  "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (2927408, 'Salvador', 'BA')",
                  "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (2900000, 'Um Nome De Municipio Bem Maior Que Trinta', 'BA')",
                  "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (3550308, 'São Paulo', 'SP')",
                  "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (9999999, 'Lugar', 'ZZ')"})
                platform::db::exec(tr, QString::fromUtf8(sql));
            tr.commit();
        }
        db.disconnect();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        Script::uninstall();
        shared::clearSettingValues();
        delete municipios_;
        DatabaseSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), *municipios_);
        // Cities go before the states they name. Salvador starts in lower case and without a
        // municipality code, so an import has to find it by name and fill in the rest.
        testsupport::execute({"delete from TAB_CIDADE where SG_ESTADO in ('BA', 'SP', 'ZZ')",
                              "delete from TAB_ESTADO where SG_ESTADO in ('BA', 'SP')",
                              "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('BA', 'BAHIA', 2)",
                              "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
                              "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (401, 'salvador', 'BA')"});
        // Commits the starting rows while keeping the transaction usable for the import that
        // follows.
        tr().commitRetaining();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // Gives each BA and SP city as name:state:code, joined by bars, with a dash for a missing
    // code. The inner select sorts the rows so the text can be compared whole.
    static QString cidades()
    {
        return testsupport::readValue(QStringLiteral("select list(nm_cidade || ':' || sg_estado || ':' || coalesce(cd_municipio, '-'), '|')"
                                                     " from (select * from tab_cidade where sg_estado in ('BA', 'SP')"
                                                     " order by sg_estado, nm_cidade)"));
    }
    static QString* municipios_;
};

QString* ImportacaoCidadeIBGE::municipios_ = nullptr;

TEST_F(ImportacaoCidadeIBGE, DuasImportacoesDaoAsMesmasLinhas)
{
    people::BancoMunicipios banco;
    ASSERT_TRUE(banco.conecta());
    const auto ba = banco.municipios(QStringLiteral("BA"));
    ASSERT_EQ(ba.size(), 3u);
    auto r = people::ImportaCidadesIBGE(tr(), ba, false, false);
    // Of the three BA rows only Salvador matches an existing city, which gives two inserts and one
    // update.
    EXPECT_EQ(r.incluidas, 2);
    EXPECT_EQ(r.atualizadas, 1);
    const QString primeira = cidades();
    // The long name is cut to its first 30 characters, ending at "Maior". The second run must
    // still recognise that shortened city, or it would insert it again.
    EXPECT_EQ(primeira, QStringLiteral("Dias d'Ávila:BA:2910057|Salvador:BA:2927408|Um Nome De Municipio Bem Maior:BA:2900000"));
    const QString ids = testsupport::readValue(QStringLiteral("select list(id_cidade) from tab_cidade where sg_estado = 'BA'"));
    r = people::ImportaCidadesIBGE(tr(), ba, false, false);
    EXPECT_EQ(r.incluidas, 0);
    EXPECT_EQ(r.atualizadas, 3);
    EXPECT_EQ(cidades(), primeira);
    // Equal keys show that the rows were updated in place, not deleted and inserted again.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_cidade) from tab_cidade where sg_estado = 'BA'")), ids);

    // In upper case: found whatever the case and rewritten.
    people::ImportaCidadesIBGE(tr(), ba, false, true);
    EXPECT_EQ(cidades(), QStringLiteral("DIAS D'ÁVILA:BA:2910057|SALVADOR:BA:2927408|UM NOME DE MUNICIPIO BEM MAIOR:BA:2900000"));
}

// The installation writes its cities without accents: an accented
// municipality finds its city by name, and a city already holding the
// municipality's code is that city whatever its name.
TEST_F(ImportacaoCidadeIBGE, CidadeSemAcentoOuComOCodigoEAtualizadaNaoDuplicada)
{
    testsupport::execute({"insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (402, 'DIAS D''AVILA', 'BA')",
                          "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (403, 'SAMPA', 'SP', 3550308)"});
    tr().commitRetaining();
    people::BancoMunicipios banco;
    ASSERT_TRUE(banco.conecta());
    auto municipios = banco.municipios(QStringLiteral("BA"));
    const auto sp = banco.municipios(QStringLiteral("SP"));
    municipios.insert(municipios.end(), sp.begin(), sp.end());
    const auto r = people::ImportaCidadesIBGE(tr(), municipios, false, true);
    EXPECT_EQ(r.incluidas, 1) << "only the long name is new";
    // Salvador matches by name, DIAS D'AVILA by name without the accent, and SAMPA by its code
    // 3550308. Both names are then rewritten with their accents.
    EXPECT_EQ(r.atualizadas, 3);
    EXPECT_EQ(cidades(), QStringLiteral("DIAS D'ÁVILA:BA:2910057|SALVADOR:BA:2927408|UM NOME DE MUNICIPIO BEM MAIOR:BA:2900000|"
                                        "SÃO PAULO:SP:3550308"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_cidade) from (select id_cidade from tab_cidade"
                                                    " where id_cidade in (401, 402, 403) order by id_cidade)")),
              QStringLiteral("401,402,403"));
}

TEST_F(ImportacaoCidadeIBGE, TodosOsEstadosParaNoEstadoAusente)
{
    people::BancoMunicipios banco;
    ASSERT_TRUE(banco.conecta());
    testsupport::execute({"delete from TAB_ESTADO where SG_ESTADO = 'ZZ'"});
    // An empty state selects the whole list: three rows of BA, one of SP and one of ZZ.
    const auto todos = banco.municipios(QString());
    ASSERT_EQ(todos.size(), 5u);
    const auto r = people::ImportaCidadesIBGE(tr(), todos, true, false);
    EXPECT_EQ(r.estadoAusente, QStringLiteral("ZZ"));
    // The four BA and SP rows are counted; the ZZ row is reported through estadoAusente and not
    // stored.
    EXPECT_EQ(r.incluidas + r.atualizadas, 4);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from tab_cidade where sg_estado = 'ZZ'")), QStringLiteral("0"));
}

}  // namespace
