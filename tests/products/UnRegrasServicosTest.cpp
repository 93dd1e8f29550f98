// The services register's defaults in DmServicos.

#include "data/UnDmServicos.h"
#include "platform/db/Sql.h"
#include "products/UnRegrasServicos.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class RegrasServicos : public testsupport::DatabaseSuite {
protected:
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
};

TEST_F(RegrasServicos, ANewServiceAndGroupStartWithTheirDefaults)
{
    TDmServicos dm;
    products::InstalaRegrasServicos(dm);
    dm.IBQ_GrupoServicos.open();
    dm.IBQ_GrupoServicos.append();
    EXPECT_EQ(dm.IBQ_GrupoServicos.fieldByName(QStringLiteral("ST_SERVICO_TRANSP_CTE")).asString(), QStringLiteral("N"));
    dm.IBQ_GrupoServicos.setFieldValue(QStringLiteral("NM_GRUPO_SERVICO"), QStringLiteral("Montagem"));
    dm.IBQ_GrupoServicos.post();
    dm.IBQ_GrupoServicos.applyUpdates();
    const int grupo = dm.IBQ_GrupoServicos.fieldByName(QStringLiteral("ID_GRUPO_SERVICO")).asInteger();
    ASSERT_GT(grupo, 0);

    dm.IBQ_Servicos.open();
    dm.IBQ_Servicos.append();
    const struct {
        const char* campo;
        const char* valor;
    } padroes[] = {{"ST_RETENCAO_PIS", "N"},         {"ST_RETENCAO_COFINS", "N"},      {"ST_RETENCAO_CSLL", "N"},
                   {"ST_INCLUIR_DADOS_OBRA_NFSE", "N"}, {"CD_TP_PRESTADOR_SERVICO", "T"}, {"CD_TP_INCIDENCIA_IMPOSTO", "T"}};
    for (const auto& p : padroes)
        EXPECT_EQ(dm.IBQ_Servicos.fieldByName(QString::fromLatin1(p.campo)).asString(), QString::fromLatin1(p.valor)) << p.campo;
    for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"CD_SERVICO", QStringLiteral("S1")}, {"NM_SERVICO", QStringLiteral("Montagem de painel")},
             {"DS_SERVICO_NF", QStringLiteral("MONTAGEM")}, {"ID_GRUPO_SERVICO", grupo}, {"DS_UNIDADE", QStringLiteral("H")}})
        dm.IBQ_Servicos.setFieldValue(QString::fromLatin1(campo), valor);
    dm.IBQ_Servicos.post();
    dm.IBQ_Servicos.applyUpdates();
    EXPECT_EQ(dm.IBQ_Servicos.fieldByName(QStringLiteral("DS_GRUPO")).asString(), QStringLiteral("Montagem"));
    EXPECT_EQ(platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                              QStringLiteral("select ST_RETENCAO_PIS || CD_TP_PRESTADOR_SERVICO || CD_TP_INCIDENCIA_IMPOSTO"
                                                             " from TAB_SERVICO where CD_SERVICO = 'S1'"),
                                              {}, QString()),
              QStringLiteral("NTT"));
}

}  // namespace
