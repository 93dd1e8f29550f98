#include "people/UnRegrasTarefas.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shared/UnValoresTarefa.h"

#include <QDateTime>

using platform::db::DataSet;
using platform::ui::Icon;
using platform::ui::refuse;

namespace people {

namespace {

TelaAgendaTarefas* g_agendaTarefas = nullptr;
bool g_ocorrenciasAbertas = false;
bool g_correioAberto = false;

const char* const kDepartamentosTarefa[] = {"ST_COMERCIAL", "ST_OPERACIONAL", "ST_ADMINISTRATIVO", "ST_FINANCEIRO",
                                            "ST_COMPRAS"};
const char* const kTiposOcorrencia[] = {"CT_CONTATO",  "CT_INFORMATIVO", "CT_RECLAMACAO", "CT_SOLITACAO",
                                        "CT_SUGESTAO", "CT_ALERTA",      "CT_VISITA"};

void novaTarefa(DataSet& ds)
{
    poe(ds, "DH_CRIACAO", shared::agoraEmpresa());
    poe(ds, "ID_USUARIO_CRIACAO", shared::logUser());
    for (const char* d : kDepartamentosTarefa)
        poe(ds, d, QStringLiteral("N"));
    poe(ds, "DT_AVISO", shared::hoje());
    poe(ds, "ID_TP_TAREFA", 1);
    poe(ds, "ID_PRIORIDADE_TAREFA", 1);
    poe(ds, "ID_ST_TAREFA", 1);
    if (g_agendaTarefas)
        g_agendaTarefas->pc_MostrarSituacaoTarefa(1);
}

void gravaTarefa(DataSet& ds)
{
    if (g_agendaTarefas)
        g_agendaTarefas->limpaTarefaPermitida();
    bool departamento = false;
    for (const char* d : kDepartamentosTarefa)
        departamento = departamento || txt(ds, d) == QLatin1String("S");
    if (inteiro(ds, "ID_USUARIO_AVISO") == 0 && !departamento)
        refuse(QStringLiteral("Indique os Departamentos Interessados ou Usuário para Avisar"), Icon::Error);
    if (nulo(ds, "DT_AVISO")) {
        platform::ui::messageBox(QStringLiteral("Informe a data para avisar"), Icon::Error);
        if (g_agendaTarefas)
            g_agendaTarefas->focaDataAviso();
        throw platform::SilentAbort{};
    }
    const int situacao = SituacaoTarefa(!nulo(ds, "DH_INICIO"), !nulo(ds, "DH_CONCLUSAO"), !nulo(ds, "DH_CANCELAMENTO"));
    poe(ds, "ID_ST_TAREFA", situacao);

    // The chain of follow-up actions: a level that requires the next one
    // refuses the task without it.
    const int acao1 = inteiro(ds, "ID_ACAO_TAREFA");
    const int acao2 = inteiro(ds, "ID_RESULTADO_TAREFA");
    const int acao3 = inteiro(ds, "ID_ACAO_TAREFA_3");
    const int acao4 = inteiro(ds, "ID_ACAO_TAREFA_4");
    if (RetornaExigirAcaoTipoTarefa(inteiro(ds, "ID_TP_TAREFA")) == QLatin1String("S") && acao1 == 0)
        refuse(QStringLiteral("Este tipo de tarefa exige que seja informada a ação 1. Favor preencher este campo e tentar novamente."),
               Icon::Error);
    if (acao1 != 0 && RetornaExigirAcaoTarefa(acao1) == QLatin1String("S") && acao2 == 0)
        refuse(QStringLiteral("Esta ação 1 exige que seja informada a ação 2. Favor preencher este campo e tentar novamente."),
               Icon::Error);
    if (acao2 != 0 && RetornaExigirAcaoResultadoTarefa(acao2) == QLatin1String("S") && acao3 == 0)
        refuse(QStringLiteral("Esta ação 2 exige que seja informada a ação 3. Favor preencher este campo e tentar novamente."),
               Icon::Error);
    if (acao3 != 0 && RetornaExigirAcaoTarefa3(acao3) == QLatin1String("S") && acao4 == 0)
        refuse(QStringLiteral("Esta ação 3 exige que seja informada a ação 4. Favor preencher este campo e tentar novamente."),
               Icon::Error);

    if (g_agendaTarefas) {
        g_agendaTarefas->pc_MostrarSituacaoTarefa(situacao);
        g_agendaTarefas->pc_MostrarLegendaPrazoExecucao(situacao, ds.fieldByName(QStringLiteral("DT_AVISO")).asDate());
    }
    GravaLogAlteracoes(32, ds);
}

void excluiTarefa(DataSet& ds)
{
    if (inteiro(ds, "ID_USUARIO_CRIACAO") != shared::logUser())
        refuse(QStringLiteral("Exclusão permitida apenas para o usuário que criou a tarefa"), Icon::Error);
    if (!nulo(ds, "DH_INICIO") || !nulo(ds, "DH_CONCLUSAO"))
        refuse(QStringLiteral("Exclusão não permitida! Houve início ou conclusão da tarefa"), Icon::Error);
}

void novaAcaoTarefa(DataSet& ds)
{
    for (const char* c : {"ST_CAPTACAO_CLIENTE", "ST_COBRANCA", "ST_POS_VENDA", "ST_SERVICO_INTERNO"})
        poe(ds, c, QStringLiteral("N"));
    if (ds.findFieldDef(QStringLiteral("ST_EXIGIR_INFORMAR_ACAO")))
        poe(ds, "ST_EXIGIR_INFORMAR_ACAO", QStringLiteral("N"));
}

void novaOcorrencia(DataSet& ds)
{
    if (g_ocorrenciasAbertas) {
        poe(ds, "DT_REGISTRO", shared::hoje());
        poe(ds, "ID_USUARIO", shared::logUser());
    }
    for (const char* c : kTiposOcorrencia)
        poe(ds, c, QStringLiteral("N"));
}

void gravaOcorrencia(DataSet& ds)
{
    for (const char* c : kTiposOcorrencia)
        if (txt(ds, c) == QLatin1String("S"))
            return;
    refuse(QStringLiteral("Selecione o Tipo de Ocorrência"), Icon::Error);
}

void novaMensagem(DataSet& ds)
{
    if (!g_correioAberto)
        return;
    const QDateTime agora = shared::agoraEmpresa();
    poe(ds, "DT_COMUNICACAO", agora.date());
    poe(ds, "HO_COMUNICACAO", QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    poe(ds, "ID_REMETENTE", shared::logUser());
}

}  // namespace

void setTelaAgendaTarefas(TelaAgendaTarefas* tela) { g_agendaTarefas = tela; }
void setRegistroOcorrenciasAberto(bool aberto) { g_ocorrenciasAbertas = aberto; }
bool RegistroOcorrenciasAberto() { return g_ocorrenciasAbertas; }
void setCorreioInternoAberto(bool aberto) { g_correioAberto = aberto; }
bool CorreioInternoAberto() { return g_correioAberto; }

int SituacaoTarefa(bool iniciada, bool concluida, bool cancelada)
{
    if (cancelada)
        return 4;
    if (concluida)
        return 3;
    return iniciada ? 2 : 1;
}

void InstalaRegrasTarefas(TDmDezeridi& dm)
{
    dm.IBQ_AgendaTarefas.AfterInsert = novaTarefa;
    dm.IBQ_AgendaTarefas.BeforePost = gravaTarefa;
    dm.IBQ_AgendaTarefas.BeforeDelete = excluiTarefa;
    for (DataSet* ds : {&dm.IBQ_AcaoTarefa, &dm.IBQ_ResultadoTarefa, &dm.IBQ_AcaoTarefa_3, &dm.IBQ_AcaoTarefa_4})
        ds->AfterInsert = novaAcaoTarefa;
    dm.IBQ_RegistroOcorrencias.AfterInsert = novaOcorrencia;
    dm.IBQ_RegistroOcorrencias.BeforePost = gravaOcorrencia;
    dm.IBQ_SituacaoOcorrencia.BeforePost = [](DataSet& ds) { poe(ds, "ID_TABELA", 63); };
    dm.IBQ_MotivoOcorrencia.BeforePost = [](DataSet& ds) { poe(ds, "ID_TABELA", 64); };
    dm.IBQ_CorreioInterno.AfterInsert = novaMensagem;
}

}  // namespace people
