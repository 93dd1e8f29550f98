#include "data/UnDmDezeridi.h"
#include "fiscal/UnCadastrosICMS.h"
#include "fiscal/UnRegrasICMS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Rule 40 (CST 10, 12 %, MVA 40 %, DIFAL flags set, interstate rate 4) and
// one application of it to group 7 in RJ; group 7 published nowhere yet.
class CadastrosICMS : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::gravaComitado({
            "delete from TAB_REGRA_GRUPO", "delete from TAB_REGRA_ICMS", "delete from TAB_GRUPO_ICMS",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (7, 'PARAFUSOS 1/2\"')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_VAL_AGREGADO,"
            " ST_USAR_ALIQ_EFET_ICMS_DIFAL, ST_EXISTE_CONVENIO_PROTOCOLO, PO_ICMS_UF_DEST, PO_ICMS_INTER,"
            " ST_BASE_REAL_DIFAL, CD_BENEF, TX_MSG_FISCO, ST_CARGA_MEDIA, ST_BASE_REAL_ICMS_ST) values (40, 'ST RJ', 10,"
            " 12, 40, 'S', 'S', 20, 4, 'S', 'RJ810001', 'Texto', 'N', 'N')",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, ID_GRUPO_ICMS, ID_REGRA_ICMS, CD_SG_ESTADO,"
            " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE)"
            " values (1, 7, 40, 'RJ;', 'T', 'T', 996, 'N')",
        });
        dm = std::make_unique<TDmDezeridi>();
        fiscal::InstalaRegrasICMS(*dm);
        fiscal::setServicosRegrasICMS({[](const QString&) { return true; }, [](const QString&) { return true; }});
        for (DataSet* ds : {&dm->IBQ_Regra_Grupo, &dm->IBQ_Regra_ICMS, &dm->IBQ_Grupo_ICMS}) {
            ds->open();
            ds->fetchAll();
        }
    }
    void TearDown() override
    {
        dm.reset();
        fiscal::setServicosRegrasICMS({});
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }
    static QString lido(const char* sql)
    {
        return testsupport::readFromSecondAttachment(databasePath(), QString::fromUtf8(sql)).trimmed();
    }
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(CadastrosICMS, DuplicacaoDeRegraCopiaSemSalvar)
{
    DataSet& ds = dm->IBQ_Regra_ICMS;
    fiscal::DuplicaRegraICMS(ds);
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_REGRA_ICMS")).asString(), "ST RJ");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PO_VAL_AGREGADO")).asInteger(), 40);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ST_USAR_ALIQ_EFET_ICMS_DIFAL")).asString(), "S");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CD_BENEF")).asString(), "RJ810001");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PO_ICMS_UF_DEST")).asInteger(), 20);
    // The interstate rate and the real-base flag keep the new row's defaults.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PO_ICMS_INTER")).asInteger(), 0);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ST_BASE_REAL_DIFAL")).asString(), "N");
    EXPECT_EQ(lido("select count(*) from tab_regra_icms"), "1");
}

TEST_F(CadastrosICMS, AplicacaoDuplicadaSalvaIgualERecusada)
{
    DataSet& ds = dm->IBQ_Regra_Grupo;
    fiscal::DuplicaRegraGrupoICMS(ds);
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_REGRA_ICMS")).asInteger(), 40);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CD_SG_ESTADO")).asString(), "RJ;");
    EXPECT_THROW(ds.post(), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, "Já existe uma regra para esta situação");
}

// Group 7 against a local app.
class CadastrosICMSApp : public CadastrosICMS {
protected:
    void SetUp() override
    {
        CadastrosICMS::SetUp();
        server = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server->base() + QStringLiteral("/api"));
        testsupport::gravaComitado({"update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S',"
                                    " DS_TOKEN_APP_FORCA_VENDA = 'tok'"});
    }
    void TearDown() override
    {
        server.reset();
        testsupport::gravaComitado({"update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'N'"});
        CadastrosICMS::TearDown();
    }
    static QString grupo()
    {
        return lido("select coalesce(id_app_forca_venda, 'null') || '|' || st_situacao_app || '|' || ds_retorno_api_app"
                    " || '|' || ds_mensagem_api_app from tab_grupo_icms where id_grupo_icms = 7");
    }
    std::unique_ptr<testsupport::FakeWebServer> server;
};

TEST_F(CadastrosICMSApp, PublicaAlteraEExcluiOGrupo)
{
    server->set(QStringLiteral("/api/grupos-icms"), 201, R"({"success": true, "data": {"id": 77}})");
    server->set(QStringLiteral("/api/grupos-icms/77"), 200, R"({"success": true, "data": {}})");
    fiscal::AtualizaGrupoICMSApp(7);
    EXPECT_EQ(grupo(), "77|1|True|Incluído com sucesso");
    // The name goes as JSON, its quote escaped.
    EXPECT_TRUE(server->requests().back().endsWith(R"({"nome":"PARAFUSOS 1/2\""})"));
    fiscal::AtualizaGrupoICMSApp(7);
    EXPECT_EQ(grupo(), "77|2|True|Atualizado com sucesso");
    EXPECT_TRUE(fiscal::PodeExcluirGrupoICMSApp(QStringLiteral("2")));
    fiscal::ExcluiGrupoICMSApp(7);
    EXPECT_EQ(grupo(), "null|4|True|Registro apagado com sucesso");
    EXPECT_THROW(fiscal::ExcluiGrupoICMSApp(7), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, "Este registro já foi excluído no APP");
}

TEST_F(CadastrosICMSApp, FalhasERecusas)
{
    EXPECT_THROW(fiscal::ExcluiGrupoICMSApp(7), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, "Este registro não foi cadastrado no APP");
    testsupport::gravaComitado({"update tab_grupo_icms set id_app_forca_venda = 'X9', st_situacao_app = '3'"
                                " where id_grupo_icms = 7"});
    server->set(QStringLiteral("/api/grupos-icms/X9"), 422, R"({"success": false, "message": "nome invalido"})");
    fiscal::AtualizaGrupoICMSApp(7);
    EXPECT_EQ(grupo(), "X9|6|False|nome invalido");
    testsupport::gravaComitado({"update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'N'"});
    EXPECT_THROW(fiscal::AtualizaGrupoICMSApp(7), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, "O APP Força de Vendas precisa estar habilitado");
    EXPECT_FALSE(fiscal::PodeExcluirGrupoICMSApp(QString()));
    EXPECT_FALSE(fiscal::PodeExcluirGrupoICMSApp(QStringLiteral("E")));
}

}  // namespace
