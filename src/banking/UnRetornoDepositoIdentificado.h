#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The bank's two answers to the identifier file, records of 200
// characters: the identifier return ("SOLIDR" at 34-39) gives each code
// its answer (type at 197, code at 198-200); the deposit return ("IED810"
// at 13-18) lists the day's deposits (type 1) and further cheques of the
// last deposit (type 3, five slots of 35 characters from 16). Each file is
// read whole and written on the caller's unit of work: a line that cannot
// be read refuses the file ("Ocorreram problemas no processamento.") and
// nothing of it is kept.

namespace banking {

struct ResultadoRetornoIdentificadores {
    int atualizados = 0;           // lines whose code was found
    QStringList naoEncontrados;    // the messages of the codes not found
};
ResultadoRetornoIdentificadores ProcessaRetornoIdentificadores(platform::db::Transaction& tr, const QString& arquivo,
                                                               const QDate& hoje);

// `reprocessar` is asked when the file's day is already loaded; false
// leaves it as it was (the result then counts nothing).
struct ResultadoRetornoDepositos {
    QDate dia;
    int linhas = 0;
    bool processado = false;
};
ResultadoRetornoDepositos ProcessaRetornoDepositos(platform::db::Transaction& tr, const QString& arquivo,
                                                   const std::function<bool()>& reprocessar);

// The received deposits of the period for their report, each deposit once
// (the row of its own line, not its further cheques' rows; two deposits of
// the same day, code, branch and total are two) with the document
// and depositor of the first identifier of its code, by day and code.
struct DepositoRecebido {
    QDate data;
    platform::Decimal valor;
    QString codigo, documento, depositante;
};
std::vector<DepositoRecebido> DepositosRecebidos(platform::db::Transaction& tr, const QDate& de, const QDate& ate);

}  // namespace banking
