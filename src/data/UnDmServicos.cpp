#include "data/UnDmServicos.h"

#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;

TDmServicos* DmServicos = nullptr;

TDmServicos::TDmServicos()
    : IBQ_GrupoServicos(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Servicos(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_CentroCustoServico(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_TributacaoISSQNServico(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    IBQ_GrupoServicos.objectName = QStringLiteral("IBQ_GrupoServicos");
    IBQ_GrupoServicos.setSql(QStringLiteral("select * from tab_grupo_servico order by nm_grupo_servico"));
    IBQ_GrupoServicos.setGenerator(
        {QStringLiteral("GEN_TAB_GRUPO_SERVICO_ID"), QStringLiteral("ID_GRUPO_SERVICO"), 1, DataSet::GeneratorApply::OnNewRecord});
    IBQ_Servicos.objectName = QStringLiteral("IBQ_Servicos");
    IBQ_Servicos.setSql(QStringLiteral("select * from tab_servico order by nm_servico"));
    IBQ_Servicos.setGenerator(
        {QStringLiteral("GEN_TAB_SERVICO_ID"), QStringLiteral("ID_SERVICO"), 1, DataSet::GeneratorApply::OnNewRecord});
    IBQ_CentroCustoServico.setSql(
        QStringLiteral("select id_centro_custo, nm_centro_custo from tab_centro_custo order by nm_centro_custo"));
    IBQ_TributacaoISSQNServico.setSql(QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela"
                                                     " where id_tabela = 97 order by ds_opcao_tabela"));
    if (shared::mainConnection().IBDezeridi.connected())
        DeclaraCampos();
}

void TDmServicos::DeclaraCampos()
{
    if (declarados_)
        return;
    data::declareTableFields(IBQ_GrupoServicos, QStringLiteral("TAB_GRUPO_SERVICO"));
    data::declareTableFields(IBQ_Servicos, QStringLiteral("TAB_SERVICO"));
    for (const char* c : {"ID_GRUPO_SERVICO", "NM_GRUPO_SERVICO"})
        IBQ_GrupoServicos.fieldDef(QString::fromLatin1(c)).required = true;
    for (const char* c : {"ID_SERVICO", "CD_SERVICO", "NM_SERVICO", "DS_SERVICO_NF", "ID_GRUPO_SERVICO", "DS_UNIDADE"})
        IBQ_Servicos.fieldDef(QString::fromLatin1(c)).required = true;
    IBQ_GrupoServicos.fieldDef(QStringLiteral("NM_GRUPO_SERVICO")).displayLabel = QStringLiteral("Grupo de Serviço");
    IBQ_Servicos.fieldDef(QStringLiteral("CD_SERVICO")).displayLabel = QStringLiteral("Código");
    IBQ_Servicos.fieldDef(QStringLiteral("NM_SERVICO")).displayLabel = QStringLiteral("Serviço");
    IBQ_Servicos.fieldDef(QStringLiteral("VL_SERVICO")).displayFormat = QStringLiteral("###,###,##0.00");

    auto lookup = [this](const char* nome, const char* chave, platform::db::Query* lista, const char* chaveLista,
                         const char* resultado, const char* rotulo) {
        FieldDef d;
        d.name = QString::fromLatin1(nome);
        d.displayLabel = QString::fromUtf8(rotulo);
        d.kind = FieldKind::Lookup;
        d.type = FieldType::VarChar;
        d.size = 40;
        d.keyFields = QString::fromLatin1(chave);
        d.lookupDataSet = lista;
        d.lookupKeyFields = QString::fromLatin1(chaveLista);
        d.lookupResultField = QString::fromLatin1(resultado);
        IBQ_Servicos.addField(d);
    };
    lookup("DS_GRUPO", "ID_GRUPO_SERVICO", &IBQ_GrupoServicos, "ID_GRUPO_SERVICO", "NM_GRUPO_SERVICO", "Grupo de Serviço");
    lookup("lkCentroCusto", "ID_CENTRO_CUSTO", &IBQ_CentroCustoServico, "ID_CENTRO_CUSTO", "NM_CENTRO_CUSTO", "Centro de Custo");
    lookup("lkTributacaoISSQN", "ID_TRIBUTACAO_ISSQN", &IBQ_TributacaoISSQNServico, "ID_OPCAO_TABELA", "DS_OPCAO_TABELA",
           "Tributação do ISSQN");
    declarados_ = true;
}
