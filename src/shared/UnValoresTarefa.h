#pragma once

#include <QString>

// Single values of the task agenda, of the accounting codes kept per own
// company and the display text of a field-service task status. The readers
// run one statement (left in sSQLGeral) on the general transaction; no row
// or a NULL column gives 0 or empty text.

// --- Tasks and occurrences ---------------------------------------------------

int ContaTarefasOperacao(int idNfComercio);  // tasks of the commercial document
int ContaTarefasPessoa(int idPessoa);        // tasks of the person, in any state
int ContaOcorrenciasPessoa(int idPessoa);    // occurrences of the person
QString RetornaDescricaoTipoTarefa(int idTpTarefa);  // FIX_TP_TAREFA.DS_TP_TAREFA
// "S" when choosing that task type, action or result obliges the user to
// enter a further action (st_exigir_informar_acao).
QString RetornaExigirAcaoTipoTarefa(int idTpTarefa);
QString RetornaExigirAcaoTarefa(int idAcaoTarefa);
QString RetornaExigirAcaoTarefa3(int idAcaoTarefa3);
QString RetornaExigirAcaoResultadoTarefa(int idResultadoTarefa);

// --- Accounting codes -----------------------------------------------------------
// Codes of the outside accounting system; empty when none is set for the pair.

QString RetornaCodigoEmpresaContabil(int idPessoa);  // CD_EMPRESA_SISTEMA_CONTABIL of an own company
QString RetornaContaContabilConta(int idConta);      // CAD_CONTA.CD_CONTA_CONTABIL
QString RetornaContaContabilCliente(int idPessoa, int idEmpresa);
QString RetornaContaContabilFornecedor(int idPessoa, int idEmpresa);
QString RetornaContaContabilMotivo(int idMotivoFinanc, int idEmpresa);
QString RetornaContaContabilPagtoEspecifica(int idInformacaoContabil, int idEmpresa);
QString RetornaContaContabilRecebtoEspecifica(int idInformacaoContabil, int idEmpresa);
QString RetornaDescricaoInformacaoContabil(int idInformacaoContabil);

// --- Field-service task status -------------------------------------------------

// "5" -> "5. Tarefa Finalizada"; an empty code or one that is not a whole
// number gives "<Sem Tarefa>"; a number without a text of its own comes
// back as its digits, so a status added later still shows.
QString RetornaSituacaoTarefaAuvo(const QString& codigo);
