#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The running log of an NF-e request (mov_nfe.tx_log_processo): one line
// "dd/mm/yyyy hh:mm:ss - message" per action, lines separated by a carriage
// return alone.

// Appends a line to the latest mov_nfe row of the operation (the largest
// key) and stamps dh_remessa_nfe with the first one; an operation without
// NF-e rows is ignored. Runs on the connection's default transaction,
// committed; the log goes as a blob parameter, so its length is
// not bounded by the statement's.
void GravaLogProcessoNFe(int idNfComercio, const QString& mensagem, platform::db::Database& conexao);
