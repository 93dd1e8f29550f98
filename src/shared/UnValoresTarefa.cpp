#include "shared/UnValoresTarefa.h"

#include "shared/UnValorUnico.h"

using shared::LeInteiro;
using shared::LeTexto;
using shared::sqlId;

namespace {

// One column of a row found by a key and the own company.
QString porEmpresa(const char* column, const char* table, const char* key, int id, int idEmpresa)
{
    return shared::columnById(column, table, key, id) + QStringLiteral(" and id_empresa = ") + sqlId(idEmpresa);
}

}  // namespace

// --- Tasks and occurrences -----------------------------------------------------

int ContaTarefasOperacao(int id)
{
    return LeInteiro(QStringLiteral("select count(*) from tab_tarefa tt where tt.id_nf_comercio = ") + sqlId(id));
}

int ContaTarefasPessoa(int id)
{
    return LeInteiro(QStringLiteral("select count(*) from tab_tarefa tt where tt.ID_PESSOA = ") + sqlId(id));
}

int ContaOcorrenciasPessoa(int id)
{
    return LeInteiro(QStringLiteral("select count(*) from MOV_OCORRENCIA mc where mc.ID_PESSOA = ") + sqlId(id));
}

QString RetornaDescricaoTipoTarefa(int id) { return LeTexto(shared::columnById("DS_TP_TAREFA", "FIX_TP_TAREFA", "ID_TP_TAREFA", id)); }

QString RetornaExigirAcaoTipoTarefa(int id)
{
    return LeTexto(shared::columnById("st_exigir_informar_acao", "fix_tp_tarefa", "id_tp_tarefa", id));
}

QString RetornaExigirAcaoTarefa(int id)
{
    return LeTexto(shared::columnById("st_exigir_informar_acao", "tab_acao_tarefa", "id_acao_tarefa", id));
}

QString RetornaExigirAcaoTarefa3(int id)
{
    return LeTexto(shared::columnById("st_exigir_informar_acao", "tab_acao_tarefa_3", "id_acao_tarefa_3", id));
}

QString RetornaExigirAcaoResultadoTarefa(int id)
{
    return LeTexto(shared::columnById("st_exigir_informar_acao", "tab_resultado_tarefa", "id_resultado_tarefa", id));
}

// --- Accounting codes -------------------------------------------------------------

QString RetornaCodigoEmpresaContabil(int idPessoa)
{
    return LeTexto(shared::columnById("CD_EMPRESA_SISTEMA_CONTABIL", "cad_pessoa", "id_pessoa", idPessoa));
}

QString RetornaContaContabilConta(int idConta) { return LeTexto(shared::columnById("CD_CONTA_CONTABIL", "CAD_CONTA", "ID_CONTA", idConta)); }

QString RetornaContaContabilCliente(int idPessoa, int idEmpresa)
{
    return LeTexto(porEmpresa("cd_conta_contabil_cliente", "cad_pessoa_contabil", "id_pessoa", idPessoa, idEmpresa));
}

QString RetornaContaContabilFornecedor(int idPessoa, int idEmpresa)
{
    return LeTexto(porEmpresa("cd_conta_contabil_fornecedor", "cad_pessoa_contabil", "id_pessoa", idPessoa, idEmpresa));
}

QString RetornaContaContabilMotivo(int idMotivoFinanc, int idEmpresa)
{
    return LeTexto(porEmpresa("cd_conta_contabil", "cad_motivo_contabil", "id_motivo_financ", idMotivoFinanc, idEmpresa));
}

QString RetornaContaContabilPagtoEspecifica(int idInformacaoContabil, int idEmpresa)
{
    return LeTexto(porEmpresa("cd_conta_contabil_pagto", "cad_conta_contabil_especifica", "id_informacao_contabil",
                              idInformacaoContabil, idEmpresa));
}

QString RetornaContaContabilRecebtoEspecifica(int idInformacaoContabil, int idEmpresa)
{
    return LeTexto(porEmpresa("cd_conta_contabil_recebto", "cad_conta_contabil_especifica", "id_informacao_contabil",
                              idInformacaoContabil, idEmpresa));
}

QString RetornaDescricaoInformacaoContabil(int id)
{
    return LeTexto(shared::columnById("ds_informacao_contabil", "fix_informacao_contabil", "id_informacao_contabil", id));
}

// --- Field-service task status ------------------------------------------------------

QString RetornaSituacaoTarefaAuvo(const QString& codigo)
{
    const QString semTarefa = QStringLiteral("<Sem Tarefa>");
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (!ok)
        return semTarefa;  // empty, or not a whole number
    switch (numero) {
    case 0: return QStringLiteral("0. Sendo Criada");
    case 1: return QStringLiteral("1. Tarefa Aberta");
    case 2: return QStringLiteral("2. Em Deslocamento");
    case 3: return QStringLiteral("3. Chegada no Local");
    case 4: return QStringLiteral("4. Saída do Local");
    case 5: return QStringLiteral("5. Tarefa Finalizada");
    case 6: return QStringLiteral("6. Aguardando");
    case 99: return QStringLiteral("99. Arquivada quorvel");
    default: return QString::number(numero);
    }
}
