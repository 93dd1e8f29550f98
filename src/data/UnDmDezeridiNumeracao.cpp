// The document numbering and the NF-e number voiding requests of
// DmDezeridi: statements and field declarations.

#include "data/UnDmDezeridi.h"

#include "shared/MainConnection.h"
#include "shell/UnNumDocumento.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;

void TDmDezeridi::PreparaNumeracao()
{
    auto& c = shared::mainConnection();
    for (DataSet* ds : {&IBQ_Num_Documento, &IBQ_InutilizacaoNumeracaoNfe}) {
        ds->setDatabase(&c.IBDezeridi);
        ds->setTransaction(&c.IBTransaction);
    }
    for (platform::db::Query* lista : {&IBQ_AmbienteNFeInutil, &IBQ_ModeloDocNumeracao}) {
        lista->setDatabase(&c.IBDezeridi);
        lista->setTransaction(&c.IBTransaction);
    }
    IBQ_ModeloDocNumeracao.setSql(shell::SqlModelosDocNumeracao());

    IBQ_Num_Documento.objectName = QStringLiteral("IBQ_Num_Documento");
    IBQ_Num_Documento.setSql(shell::SqlNumDocumentos());
    IBQ_Num_Documento.setGenerator(
        {QStringLiteral("GEN_TAB_NUM_DOCUMENTO_ID"), QStringLiteral("ID_NUM_DOCUMENTO"), 1, DataSet::GeneratorApply::OnNewRecord});

    IBQ_InutilizacaoNumeracaoNfe.objectName = QStringLiteral("IBQ_InutilizacaoNumeracaoNfe");
    IBQ_InutilizacaoNumeracaoNfe.setSql(QStringLiteral("select * from MOV_NFE_INUTIL order by DT_INUTIL desc, ID_NFE_INUTIL desc"));
    IBQ_InutilizacaoNumeracaoNfe.setGenerator(
        {QStringLiteral("GEN_MOV_NFE_INUTIL_ID"), QStringLiteral("ID_NFE_INUTIL"), 1, DataSet::GeneratorApply::OnNewRecord});
    // The NF-e environments: list 42 of the option table.
    IBQ_AmbienteNFeInutil.setSql(QStringLiteral("select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA"
                                                " where ID_TABELA = 42 order by DS_OPCAO_TABELA"));
}

void TDmDezeridi::DeclaraCamposNumeracao()
{
    auto& n = IBQ_Num_Documento;
    data::declareTableFields(n, QStringLiteral("TAB_NUM_DOCUMENTO"));
    for (const char* campo : {"ID_NUM_DOCUMENTO", "ID_EMPRESA", "ID_MODELO_DOC", "NO_PROXIMO_NUM"})
        n.fieldDef(QString::fromLatin1(campo)).required = true;
    auto rotulo = [](DataSet& ds, const char* campo, const QString& texto) {
        ds.fieldDef(QString::fromLatin1(campo)).displayLabel = texto;
    };
    rotulo(n, "ID_EMPRESA", QStringLiteral("Zodurad"));
    rotulo(n, "ID_MODELO_DOC", QStringLiteral("Modelo para Impressão"));
    rotulo(n, "DS_SERIE_NF", QStringLiteral("Série"));
    rotulo(n, "NO_PROXIMO_NUM", QStringLiteral("Próximo Número"));
    // The names of the company and of the model follow the row's keys as
    // they are chosen, not only as the row was read.
    auto nome = [&n](const char* campo, const QString& texto, int tamanho, const char* chave, platform::db::Query* lista,
                     const char* chaveLista, const char* resultado) {
        FieldDef d;
        d.name = QString::fromLatin1(campo);
        d.kind = FieldKind::Lookup;
        d.type = FieldType::VarChar;
        d.size = tamanho;
        d.readOnly = true;
        d.displayLabel = texto;
        d.keyFields = QString::fromLatin1(chave);
        d.lookupDataSet = lista;
        d.lookupKeyFields = QString::fromLatin1(chaveLista);
        d.lookupResultField = QString::fromLatin1(resultado);
        n.addField(d);
    };
    nome("NMEMPRESA", QStringLiteral("Nossa Zodurad"), 40, "ID_EMPRESA", &IBQ_Empresa, "ID_PESSOA", "NM_PESQUISA");
    nome("DS_MODELO_DOC", QStringLiteral("Modelo"), 60, "ID_MODELO_DOC", &IBQ_ModeloDocNumeracao, "ID_MODELO_DOC", "DS_MODELO_DOC");
    nome("CD_MODELO_DOC", QStringLiteral("Código do Modelo"), 5, "ID_MODELO_DOC", &IBQ_ModeloDocNumeracao, "ID_MODELO_DOC",
         "CD_MODELO_DOC");
    for (const char* oculto : {"ID_EMPRESA", "ID_MODELO_DOC"})
        n.fieldDef(QString::fromLatin1(oculto)).visible = false;

    auto& i = IBQ_InutilizacaoNumeracaoNfe;
    data::declareTableFields(i, QStringLiteral("MOV_NFE_INUTIL"));
    for (const char* campo : {"ID_NFE_INUTIL", "ID_EMPRESA", "ID_AMBIENTE_NFE", "DT_INUTIL", "NO_SERIE_NFE",
                              "NO_NFE_INICIAL", "NO_NFE_FINAL", "DS_MOTIVO_INUTIL"})
        i.fieldDef(QString::fromLatin1(campo)).required = true;
    rotulo(i, "DT_INUTIL", QStringLiteral("Data"));
    rotulo(i, "NO_SERIE_NFE", QStringLiteral("Série"));
    rotulo(i, "NO_NFE_INICIAL", QStringLiteral("Número Inicial"));
    rotulo(i, "NO_NFE_FINAL", QStringLiteral("Número Final"));
    rotulo(i, "DS_MOTIVO_INUTIL", QStringLiteral("Justificativa"));
    rotulo(i, "CD_RESPOSTA", QStringLiteral("Código da Resposta"));
    rotulo(i, "DS_RESPOSTA", QStringLiteral("Resposta"));
    rotulo(i, "NO_PROTOCOLO", QStringLiteral("Protocolo"));
    rotulo(i, "DH_PROCESSAMENTO", QStringLiteral("Processamento"));
    i.fieldDef(QStringLiteral("DT_INUTIL")).displayFormat = QStringLiteral("dd/mm/yyyy");
    i.fieldDef(QStringLiteral("DH_PROCESSAMENTO")).displayFormat = QStringLiteral("dd/mm/yyyy hh:mm");
    auto lookup = [&i](const char* nome, const QString& texto, const char* chave, platform::db::Query* lista,
                       const char* chaveLista, const char* resultado) {
        FieldDef d;
        d.name = QString::fromLatin1(nome);
        d.kind = FieldKind::Lookup;
        d.type = FieldType::VarChar;
        d.size = 40;
        d.displayLabel = texto;
        d.keyFields = QString::fromLatin1(chave);
        d.lookupDataSet = lista;
        d.lookupKeyFields = QString::fromLatin1(chaveLista);
        d.lookupResultField = QString::fromLatin1(resultado);
        i.addField(d);
    };
    lookup("lkNossaEmpresa", QStringLiteral("Nossa Zodurad"), "ID_EMPRESA", &IBQ_Empresa, "ID_PESSOA", "NM_PESQUISA");
    lookup("lkAmbienteNFe", QStringLiteral("Ambiente"), "ID_AMBIENTE_NFE", &IBQ_AmbienteNFeInutil, "ID_OPCAO_TABELA",
           "DS_OPCAO_TABELA");
}
