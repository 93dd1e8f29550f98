// The tasks, occurrences and internal mail of DmDezeridi: statements and
// field declarations.

#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;

QString TDmDezeridi::SqlBaseOcorrencias()
{
    return QStringLiteral(
        "select mov_ocorrencia.*, totSit.ds_opcao_tabela as SITUACAO, totMot.ds_opcao_tabela as MOTIVO "
        "from mov_ocorrencia "
        "left join tab_opcao_tabela totSit on (totSit.id_opcao_tabela = mov_ocorrencia.id_situacao) "
        "left join tab_opcao_tabela totMot on (totMot.id_opcao_tabela = mov_ocorrencia.id_motivo)");
}

QString TDmDezeridi::SqlBaseCorreio(int idUsuario, int lista)
{
    return QStringLiteral("select * from SP_CORREIO_INTERNO(%1, %2)").arg(idUsuario).arg(lista);
}

void TDmDezeridi::PreparaTarefas()
{
    auto& c = shared::mainConnection();
    auto prepara = [&c](DataSet& ds, const char* nome, const QString& sql) {
        ds.setDatabase(&c.IBDezeridi);
        ds.setTransaction(&c.IBTransaction);
        ds.objectName = QString::fromLatin1(nome);
        ds.setSql(sql);
    };
    auto chave = [](DataSet& ds, const char* gerador, const char* campo) {
        ds.setGenerator({QString::fromLatin1(gerador), QString::fromLatin1(campo), 1, DataSet::GeneratorApply::OnPost});
    };
    prepara(IBQ_AgendaTarefas, "IBQ_AgendaTarefas", QStringLiteral("select * from tab_tarefa\norder by dh_criacao desc"));
    chave(IBQ_AgendaTarefas, "GEN_TAB_TAREFA_ID", "ID_TAREFA");
    prepara(IBQ_AcaoTarefa, "IBQ_AcaoTarefa", QStringLiteral("select * from tab_acao_tarefa\norder by ds_acao_tarefa"));
    chave(IBQ_AcaoTarefa, "GEN_TAB_ACAO_TAREFA_ID", "ID_ACAO_TAREFA");
    prepara(IBQ_ResultadoTarefa, "IBQ_ResultadoTarefa",
            QStringLiteral("select * from tab_resultado_tarefa\norder by ds_resultado_tarefa"));
    chave(IBQ_ResultadoTarefa, "GEN_TAB_RESULTADO_TAREFA_ID", "ID_RESULTADO_TAREFA");
    // Keyed by its own key: two entries of one text stay two rows.
    prepara(IBQ_AcaoTarefa_3, "IBQ_AcaoTarefa_3", QStringLiteral("select * from tab_acao_tarefa_3\norder by ds_acao_tarefa_3"));
    chave(IBQ_AcaoTarefa_3, "GEN_TAB_ACAO_TAREFA_3_ID", "ID_ACAO_TAREFA_3");
    prepara(IBQ_AcaoTarefa_4, "IBQ_AcaoTarefa_4", QStringLiteral("select * from tab_acao_tarefa_4\norder by ds_acao_tarefa_4"));
    chave(IBQ_AcaoTarefa_4, "GEN_TAB_ACAO_TAREFA_4_ID", "ID_ACAO_TAREFA_4");
    prepara(IBQ_CadastroTipoTarefa, "IBQ_CadastroTipoTarefa", QStringLiteral("select * from FIX_TP_TAREFA\norder by DS_TP_TAREFA"));

    prepara(IBQ_RegistroOcorrencias, "IBQ_RegistroOcorrencias",
            SqlBaseOcorrencias() + QStringLiteral("\norder by dt_registro desc"));
    chave(IBQ_RegistroOcorrencias, "GEN_MOV_OCORRENCIA_ID", "ID_OCORRENCIA");
    prepara(IBQ_SituacaoOcorrencia, "IBQ_SituacaoOcorrencia",
            QStringLiteral("select * from tab_opcao_tabela where id_tabela = 63\norder by ds_opcao_tabela"));
    chave(IBQ_SituacaoOcorrencia, "GEN_TAB_OPCAO_TABELA_ID", "ID_OPCAO_TABELA");
    prepara(IBQ_MotivoOcorrencia, "IBQ_MotivoOcorrencia",
            QStringLiteral("select * from tab_opcao_tabela where id_tabela = 64\norder by ds_opcao_tabela"));
    chave(IBQ_MotivoOcorrencia, "GEN_TAB_OPCAO_TABELA_ID", "ID_OPCAO_TABELA");
    prepara(IBQ_Pes_Ocorrencias, "IBQ_Pes_Ocorrencias", QString());
    IBQ_Pes_Ocorrencias.setUpdateObject(false);

    // No user yet: the screen sets the logged user's messages.
    prepara(IBQ_CorreioInterno, "IBQ_CorreioInterno",
            SqlBaseCorreio(0) + QStringLiteral("\norder by dt_comunicacao desc, ho_comunicacao desc"));
    chave(IBQ_CorreioInterno, "GEN_SIS_COMUNICACAO_ID", "ID_COMUNICACAO");

    for (Query* q : {&IBQ_AgendaTarefasEvento, &IBQ_COMUNICACAO}) {
        q->setDatabase(&c.IBDezeridi);
        q->setTransaction(&c.IBTransaction);
    }
    IBQ_AgendaTarefasEvento.setSql(QStringLiteral(
        "select l.DH_LOG_EVENTO, l.DS_LOG_OBSERVACAO, u.NM_ACESSO, "
        "trim(e.NM_EVENTO || ' ' || coalesce(f.DS_CAMPO, '')) as DS_EVENTO "
        "from MOV_LOG_CONTROLE l "
        "join SIS_USUARIO u on u.ID_USUARIO = l.ID_LOG_USUARIO "
        "join FIX_LOG_EVENTO e on e.ID_LOG_EVENTO = l.ID_LOG_EVENTO "
        "left join FIX_LOG_CAMPO f on f.ID_LOG_CAMPO = l.ID_LOG_CAMPO "
        "where e.ID_LOG_TABELA = 6 and l.ID_LOG_REGISTRO = :id and l.ID_LOG_USUARIO = :idUsuario "
        "order by l.DH_LOG_EVENTO desc"));
    IBQ_COMUNICACAO.setSql(QStringLiteral("select c.*, r.nm_acesso as NM_REMETENTE, d.nm_acesso as NM_DESTINATARIO "
                                          "from sis_comunicacao c "
                                          "left join sis_usuario r on r.id_usuario = c.id_remetente "
                                          "left join sis_usuario d on d.id_usuario = c.id_destinatario "
                                          "where c.id_comunicacao = :idComunicacao "
                                          "order by c.dt_comunicacao, c.ho_comunicacao"));
}

void TDmDezeridi::DeclaraCamposTarefas()
{
    data::declareTableFields(IBQ_AgendaTarefas, QStringLiteral("TAB_TAREFA"));
    data::declareTableFields(IBQ_AcaoTarefa, QStringLiteral("TAB_ACAO_TAREFA"));
    data::declareTableFields(IBQ_ResultadoTarefa, QStringLiteral("TAB_RESULTADO_TAREFA"));
    data::declareTableFields(IBQ_AcaoTarefa_3, QStringLiteral("TAB_ACAO_TAREFA_3"));
    data::declareTableFields(IBQ_AcaoTarefa_4, QStringLiteral("TAB_ACAO_TAREFA_4"));
    data::declareTableFields(IBQ_CadastroTipoTarefa, QStringLiteral("FIX_TP_TAREFA"));
    data::declareTableFields(IBQ_RegistroOcorrencias, QStringLiteral("MOV_OCORRENCIA"));
    data::declareTableFields(IBQ_SituacaoOcorrencia, QStringLiteral("TAB_OPCAO_TABELA"));
    data::declareTableFields(IBQ_MotivoOcorrencia, QStringLiteral("TAB_OPCAO_TABELA"));
    data::declareTableFields(IBQ_Pes_Ocorrencias, QStringLiteral("MOV_OCORRENCIA"));
    data::declareTableFields(IBQ_CorreioInterno, QStringLiteral("SIS_COMUNICACAO"));

    auto rotulo = [](DataSet& ds, const char* campo, const char* texto) {
        ds.fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(texto);
    };
    auto exige = [](DataSet& ds, std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            ds.fieldDef(QString::fromLatin1(c)).required = true;
    };
    // Names shown beside a row, read with it and never written.
    auto mostrado = [](DataSet& ds, const char* nome, const char* origem, int tamanho, const char* texto) {
        FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.origin = QString::fromLatin1(origem);
        def.type = FieldType::VarChar;
        def.size = tamanho;
        def.readOnly = true;
        def.displayLabel = QString::fromUtf8(texto);
        ds.addField(def);
    };

    exige(IBQ_AgendaTarefas, {"DS_TAREFA"});
    rotulo(IBQ_AgendaTarefas, "DS_TAREFA", "Assunto");
    exige(IBQ_AcaoTarefa, {"DS_ACAO_TAREFA"});
    rotulo(IBQ_AcaoTarefa, "DS_ACAO_TAREFA", "Título da Ação 1");
    exige(IBQ_ResultadoTarefa, {"DS_RESULTADO_TAREFA"});
    rotulo(IBQ_ResultadoTarefa, "DS_RESULTADO_TAREFA", "Descrição do Resultado");
    exige(IBQ_AcaoTarefa_3, {"DS_ACAO_TAREFA_3"});
    rotulo(IBQ_AcaoTarefa_3, "DS_ACAO_TAREFA_3", "Título da Ação 3");
    exige(IBQ_AcaoTarefa_4, {"DS_ACAO_TAREFA_4"});
    rotulo(IBQ_AcaoTarefa_4, "DS_ACAO_TAREFA_4", "Título da Ação 4");
    for (DataSet* ds : {&IBQ_AcaoTarefa, &IBQ_ResultadoTarefa, &IBQ_AcaoTarefa_3, &IBQ_AcaoTarefa_4}) {
        rotulo(*ds, "ST_SERVICO_INTERNO", "Serviço Interno");
        rotulo(*ds, "ST_CAPTACAO_CLIENTE", "Captar Clientes");
        rotulo(*ds, "ST_POS_VENDA", "Pós Venda");
        rotulo(*ds, "ST_COBRANCA", "Cobrança");
    }
    rotulo(IBQ_AcaoTarefa, "ST_EXIGIR_INFORMAR_ACAO", "Obrigatório informar o campo Ação 2");
    rotulo(IBQ_ResultadoTarefa, "ST_EXIGIR_INFORMAR_ACAO", "Obrigatório informar o campo Ação 3");
    rotulo(IBQ_AcaoTarefa_3, "ST_EXIGIR_INFORMAR_ACAO", "Obrigatório informar o campo Ação 4");
    exige(IBQ_CadastroTipoTarefa, {"DS_TP_TAREFA"});

    auto lookup = [](DataSet& ds, const char* nome, const char* chave, const char* chaveLista, const char* resultado,
                     const char* texto, Query* lista) {
        FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.kind = FieldKind::Lookup;
        def.size = 60;
        def.displayLabel = QString::fromUtf8(texto);
        def.keyFields = QString::fromLatin1(chave);
        def.lookupDataSet = lista;
        def.lookupKeyFields = QString::fromLatin1(chaveLista);
        def.lookupResultField = QString::fromLatin1(resultado);
        ds.addField(def);
    };

    auto& o = IBQ_RegistroOcorrencias;
    exige(o, {"TX_OCORRENCIA"});
    rotulo(o, "TX_OCORRENCIA", "Detalhes da Ocorrência");
    rotulo(o, "DT_REGISTRO", "Data de Registro");
    o.fieldDef(QStringLiteral("DT_REGISTRO")).displayFormat = QStringLiteral("DD/MM/YYYY");
    rotulo(o, "CT_SUGESTAO", "Sugestão");
    rotulo(o, "CT_RECLAMACAO", "Reclamação");
    rotulo(o, "CT_INFORMATIVO", "Informativo");
    rotulo(o, "CT_SOLITACAO", "Solicitação");
    rotulo(o, "CT_CONTATO", "Contato");
    rotulo(o, "CT_VISITA", "Visita");
    rotulo(o, "CT_ALERTA", "Alerta");
    mostrado(o, "SITUACAO", "\"TAB_OPCAO_TABELA\".\"DS_OPCAO_TABELA\"", 100, "Situação");
    mostrado(o, "MOTIVO", "\"TAB_OPCAO_TABELA\".\"DS_OPCAO_TABELA\"", 100, "Motivo");
    // The names beside the keys: lists the screens attach (the lookup
    // module's people, products and users).
    lookup(o, "lkCodigoPessoa", "ID_PESSOA", "ID_PESSOA", "CD_PESSOA", "Código Pessoa", nullptr);
    lookup(o, "NM_Pessoa", "ID_PESSOA", "ID_PESSOA", "NM_PESQUISA", "Referente à Pessoa", nullptr);
    lookup(o, "NM_Produto", "ID_PRODUTO", "ID_PRODUTO", "NM_PRODUTO", "Referente ao Produto", nullptr);
    lookup(o, "NM_Usuario", "ID_USUARIO", "ID_USUARIO", "NM_ACESSO", "Usuário", &IBQ_Usuarios);
    for (DataSet* ds : {&IBQ_SituacaoOcorrencia, &IBQ_MotivoOcorrencia}) {
        exige(*ds, {"DS_OPCAO_TABELA"});
        rotulo(*ds, "DS_OPCAO_TABELA", "Descrição");
    }

    auto& m = IBQ_CorreioInterno;
    exige(m, {"DT_COMUNICACAO", "HO_COMUNICACAO", "ID_REMETENTE", "ID_DESTINATARIO", "DS_ASSUNTO"});
    rotulo(m, "DT_COMUNICACAO", "Data");
    rotulo(m, "HO_COMUNICACAO", "Hora");
    rotulo(m, "ID_REMETENTE", "Remetente");
    rotulo(m, "ID_DESTINATARIO", "Destinatário");
    rotulo(m, "DS_ASSUNTO", "Assunto");
    rotulo(m, "DS_COMUNICACAO", "Conteúdo da Mensagem");
    rotulo(m, "DT_RECEB", "Data do Recebimento");
    rotulo(m, "HO_RECEB", "Hora do Recebimento");
    m.fieldDef(QStringLiteral("DT_COMUNICACAO")).displayFormat = QStringLiteral("DD/MM/YYYY");
    m.fieldDef(QStringLiteral("DT_RECEB")).displayFormat = QStringLiteral("DD/MM/YYYY");
    m.fieldDef(QStringLiteral("HO_COMUNICACAO")).displayFormat = QStringLiteral("hh:mm");
    m.fieldDef(QStringLiteral("HO_RECEB")).displayFormat = QStringLiteral("hh:mm");
    lookup(m, "lkRemetente", "ID_REMETENTE", "ID_USUARIO", "NM_ACESSO", "Remetente", &IBQ_Usuarios);
    lookup(m, "lkDestinatario", "ID_DESTINATARIO", "ID_USUARIO", "NM_ACESSO", "Destinatário", &IBQ_Usuarios);
}
