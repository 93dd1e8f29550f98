#include "people/UnAtualizaCodigoCidade.h"
#include "people/UnEnderecoPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The main database holds the cities; a second one, made from the same
// template, the municipalities list.
class AtualizaCodigoCidade : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        municipios_ = new QString(testsupport::copiaBanco(testsupport::templateDatabase(), QStringLiteral("municipios-ibge")));
        platform::db::Database db;
        db.setDatabaseName(*municipios_);
        db.connect();
        {
            platform::db::Transaction tr(&db);
            for (const char* sql : {"insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (3550308, 'SAO PAULO', 'SP')",
                                    "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (2910057, 'DIAS D''AVILA', 'BA')",
                                    "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (3509502, 'CAMPINAS', 'SP')",
                                    "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (5300108, 'BRASILIA', 'DF')"})
                platform::db::exec(tr, QString::fromLatin1(sql));
            tr.commit();
        }
        db.disconnect();
        testsupport::execute({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (300, 'Sao Paulo', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (301, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (302, 'Dias d''Ávila', 'BA')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (303, 'Nenhures', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (304, 'Campinas', 'SP', 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (305, 'Brasilia', 'GO')",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        Script::uninstall();
        shared::clearSettingValues();
        delete municipios_;
        DatabaseSuite::TearDownTestSuite();
    }
    void SetUp() override { Script::clearShown(); }
    static QString codigos()
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select list(id_cidade || ':' || coalesce(cd_municipio, '-'), ' ')"
                                           " from (select * from tab_cidade where id_cidade between 300 and 399 order by id_cidade)"));
    }
    static people::ResultadoCodigoCidade roda()
    {
        people::BancoMunicipios banco;
        return people::AtualizaCodigosMunicipio(banco);
    }
    static inline QString* municipios_ = nullptr;
};

TEST_F(AtualizaCodigoCidade, UnconfiguredChangesNothing)
{
    const QString antes = codigos();
    for (const QString& banco : {QString(), QDir(testsupport::workFolder("sem-municipios")).filePath("MunicipiosIBGE.fdb")}) {
        Script::clearShown();
        shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), banco);
        EXPECT_FALSE(roda().executado);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text, QStringLiteral("Não foi encontrado o arquivo MunicipiosIBGE.FDB"));
    }
    EXPECT_EQ(codigos(), antes);
}

// A database on a server is never reached as its administrator: without a
// user, or with SYSDBA, nothing is attempted and the user is told why.
TEST_F(AtualizaCodigoCidade, AServerDatabaseNeedsItsOwnUser)
{
    shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), QStringLiteral("127.0.0.1:/dados/MunicipiosIBGE.fdb"));
    for (const char* usuario : {"", "sysdba"}) {
        SCOPED_TRACE(usuario);
        shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Usuario"), QString::fromLatin1(usuario));
        Script::clearShown();
        people::BancoMunicipios banco;
        EXPECT_FALSE(banco.conecta());
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_TRUE(Script::shown().front().text.startsWith(
            QStringLiteral("O banco de municípios do IBGE está em um servidor: informe na configuração MunicipiosIBGE/Usuario")));
    }
    shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Usuario"), QString());
}

TEST_F(AtualizaCodigoCidade, FillsByNameAndStateThenReportsWhatIsLeft)
{
    shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), *municipios_);
    people::ResultadoCodigoCidade r = roda();
    ASSERT_TRUE(r.executado);
    // Both homonyms of SP get the code; the name with an apostrophe and an
    // accent is found; a city of another state keeps none.
    EXPECT_EQ(codigos(), "300:3550308 301:3550308 302:2910057 303:- 304:1 305:-");
    EXPECT_EQ(r.atualizadas, 3);
    EXPECT_EQ(r.restantes, 2);
    EXPECT_EQ(people::MensagemCodigosMunicipio(r),
              "Importação efetuada com sucesso !\nQtde de cidades atualizadas 3.\nRestaram 2 cidades sem o código do IBGE.\n"
              "Preencher diretamente na tabela de Cidades.");

    testsupport::execute({"update TAB_CIDADE set CD_MUNICIPIO = 9 where CD_MUNICIPIO is null"});
    shared::mainConnection().IBTransaction.commit();
    r = roda();
    EXPECT_EQ(r.atualizadas, 0);
    EXPECT_EQ(people::MensagemCodigosMunicipio(r),
              "Importação efetuada com sucesso !\nQtde de cidades atualizadas 0.\n"
              "Todas as cidades estão com o código do IBGE preenchido.");
}

}  // namespace
