#include "commercial/UnSituacaoAdministrativa.h"
#include "commercial/forms/UnSituacaoAdministrativaDireitos.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using commercial::SituacaoAdministrativa;

namespace {

QString leSituacao(const QString& sql)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), sql);
}

int grupoDoUsuario(int usuario)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("select ID_GR_USUARIO from SIS_USUARIO where ID_USUARIO = ") + QString::number(usuario));
    q.open();
    return q.eof() ? 0 : q.field(0).asInteger();
}

// The built-in administrator (user 0, group 1 "ADMINISTRADORES") and a
// seller (user 5) of another group.
class SituacaoAdministrativaTest : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Committed: the rights are read on the system's own transaction.
        testsupport::execute({"update or insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (2, 'VENDAS') "
                              "matching (ID_GR_USUARIO)",
                              "update or insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) "
                              "values (5, 'VENDEDOR', 2, 'VEND') matching (ID_USUARIO)",
                              "delete from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = 2",
                              // The catalogue as the support user's login registers the operation form.
                              "update or insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO) "
                              "values (-7, 'frmNFComercio', 'Operações Comerciais', 1, 'S') matching (ID_FORM)",
                              "update or insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, "
                              "ST_ATIVO, ST_MODIFICADO) values (-20, -7, 'btnCalcular', 'TBitBtn', 'Calcular Documento', 'S', 'S') "
                              "matching (ID_COMPONENTE)",
                              "update or insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, "
                              "ST_ATIVO, ST_MODIFICADO) values (-21, -7, 'btnAlterarSituacaoAberto', 'TBitBtn', "
                              "'Alterar Situação para Aberto', 'S', 'S') matching (ID_COMPONENTE)",
                              "update or insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION, "
                              "ST_ATIVO, ST_MODIFICADO) values (-22, -7, 'btnAlterarSituacaoImpresso', 'TBitBtn', "
                              "'Alterar Situação para Impresso', 'S', 'S') matching (ID_COMPONENTE)"});
        shared::mainConnection().IBTransaction.commit();
    }
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
};

TEST_F(SituacaoAdministrativaTest, OnlyTheAdministratorsHoldTheMovesByDefault)
{
    struct Caso {
        int usuario;
        bool aberto;
        bool impresso;
    };
    const Caso casos[] = {{0, true, true}, {5, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        const int grupo = grupoDoUsuario(c.usuario);
        EXPECT_EQ(commercial::forms::GrupoPodeAlterarSituacao(grupo, SituacaoAdministrativa::Aberto), c.aberto);
        EXPECT_EQ(commercial::forms::GrupoPodeAlterarSituacao(grupo, SituacaoAdministrativa::Impresso), c.impresso);
    }
    EXPECT_TRUE(commercial::forms::GrupoPodeAlterarSituacao(-1, SituacaoAdministrativa::Impresso));
    // The administrators get the two moves as the catalogue takes them in,
    // once each, and no other button of the form.
    EXPECT_EQ(leSituacao(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO where ID_GR_USUARIO = 1 and ID_COMPONENTE in (-21, -22)")),
              QStringLiteral("2"));
    EXPECT_EQ(leSituacao(QStringLiteral("select count(*) from SIS_EVENTO_AUTORIZADO where ID_COMPONENTE = -20")), QStringLiteral("0"));
}

TEST_F(SituacaoAdministrativaTest, EachMoveIsARightOfItsOwn)
{
    // Granting one move to the sellers gives them that one only.
    testsupport::execute(
        {"insert into SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO, ID_GR_USUARIO, ID_COMPONENTE) "
         "select coalesce(max(ID_EVENTO_AUTORIZADO), 0) + 1, 2, -22 from SIS_EVENTO_AUTORIZADO"});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_TRUE(commercial::forms::GrupoPodeAlterarSituacao(2, SituacaoAdministrativa::Impresso));
    EXPECT_FALSE(commercial::forms::GrupoPodeAlterarSituacao(2, SituacaoAdministrativa::Aberto));
}

TEST_F(SituacaoAdministrativaTest, EachUseIsLogged)
{
    struct Caso {
        SituacaoAdministrativa s;
        int registro;
        const char* evento;
        const char* observacao;
    };
    const Caso casos[] = {
        {SituacaoAdministrativa::Aberto, 901, "36", "Alterada Situação para Aberto"},
        {SituacaoAdministrativa::Impresso, 902, "37", "Alterada Situação para Impresso"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.evento);
        commercial::GravaLogSituacaoAdministrativa(c.s, c.registro, 5);
        const QString onde = QStringLiteral(" from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = ") + QString::number(c.registro);
        EXPECT_EQ(leSituacao(QStringLiteral("select ID_LOG_EVENTO") + onde), QLatin1String(c.evento));
        EXPECT_EQ(leSituacao(QStringLiteral("select ID_LOG_USUARIO") + onde), QStringLiteral("5"));
        EXPECT_EQ(leSituacao(QStringLiteral("select DS_LOG_OBSERVACAO") + onde), QString::fromUtf8(c.observacao));
        EXPECT_EQ(leSituacao(QStringLiteral("select NM_EVENTO from FIX_LOG_EVENTO where ID_LOG_EVENTO = ") + QLatin1String(c.evento)),
                  QString::fromUtf8(c.observacao));
    }
}

TEST_F(SituacaoAdministrativaTest, TheLogJoinsTheMovesWorkAndGoesWithItsRollback)
{
    auto& c = shared::mainConnection();
    if (!c.IBTransaction.active())
        c.IBTransaction.start();
    commercial::GravaLogSituacaoAdministrativa(SituacaoAdministrativa::Aberto, 903, 0, &c.IBTransaction);
    c.IBTransaction.rollback();
    EXPECT_EQ(leSituacao(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 903")), QStringLiteral("0"));
}

}  // namespace
