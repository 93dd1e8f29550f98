#pragma once

#include "platform/db/DataSet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Event and change logs: the audit table MOV_LOG_CONTROLE, configured by
// FIX_LOG_EVENTO (which events are logged and their table), FIX_LOG_TABELA
// and FIX_LOG_CAMPO (which fields are compared). Statements take their
// values as parameters; table and column names come from the database's own
// catalogue. Log texts keep their lines separated by a carriage return alone.
//
// Transactions: a row written with a transaction joins it and is committed
// or undone with the caller's work; without one, the row is written and
// committed on a private transaction of IBDezeridi, so logging never commits
// anything else.

using platform::db::DataSet;
using platform::db::Transaction;

// Inserts one row with every column but ID_LOG_CAMPO. The old and new
// contents are written (as integers) only when neither null nor 0, the
// store-update date-time only when valid. The observation keeps its first
// 200 characters (the column's size).
void GravaLogEvento(int evento, int usuario, int registro, const QVariant& antigoConteudo,
                    const QVariant& novoConteudo, const QDateTime& atualizacaoLoja, const QDateTime& dataEvento,
                    const QString& observacao, const QString& textoLog, Transaction* transacao = nullptr);

// Inserts one row without ID_ANTIGO_CONTEUDO. The observation keeps its
// first 200 characters; the new content, store-update date-time and field
// are written only when not 0 (valid).
void GravaLogControle(int evento, int usuario, int registro, int novoConteudo, const QDateTime& atualizacaoLoja,
                      const QDateTime& dataEvento, const QString& observacao, const QString& textoLog, int campo,
                      Transaction* transacao = nullptr);

// Records the phase change of a commercial operation ("Mudança de Fase de:
// <old> para : <new>", the new phase as new content) for the logged-in user.
// An unknown old phase reads "NENHUM", an unknown new one empty.
void GravaLogMudancaFase(int evento, int faseNova, int faseAntiga, int registro, Transaction* transacao = nullptr);

// Called from a dataset's BeforePost: when the event is active, writes one
// row per field of the event's table marked for logging whose value
// changes, old text + " ==> " + new text (long texts in the complementary
// text). The rows go into the dataset's own transaction and are not
// committed here: they become permanent with the save, and the rollback of a
// refused or failed save takes them away too. The fields named in
// `omitidos` are never logged, whatever the configuration marks (secrets).
void GravaLogAlteracoes(int evento, DataSet& dataSet, const QStringList& omitidos = {});

namespace shared {

// Where the logs read the logged-in user (the shell points it at the
// start-up form's user); 0 until set.
void setLogUserSource(std::function<int()> source);
int logUser();

// Names the logged-in user on the attachment (USER_SESSION ID_USUARIO), for
// the triggers that stamp who made or changed a row; 0 clears it.
void MarcaUsuarioConexao(platform::db::Database& conexao, int usuario);

// The text with every line break ("\r\n", "\n") turned into a single "\r",
// as log texts are kept in the database.
QString logLines(const QString& text);

// Record-key column of a logged table by its id; empty when the table has
// none (its rows are logged with key 0).
QString logRecordKeyColumn(int idLogTabela);

}  // namespace shared
