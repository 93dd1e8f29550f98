#pragma once

#include <QString>

namespace platform::db {
class Transaction;
}

// One-line descriptions of a record for the event log, built from its id
// when an operation is deleted, duplicated, captured or changed. They read on the main connection's forms
// transaction (IBTransaction), so a record a screen has applied but not
// committed yet is described too. Texts come as stored, amounts as
// "1.234,56", dates as dd/mm/yyyy; an id of 0 or of a record that does not
// exist gives empty text.

// "Documento: <series> - <number> - Emissão: <issue date> - Valor: <total>"
QString ResumoDocumento(int idNfComercio);
// The same read on the given transaction (a unit of work that wrote the
// operation and has not committed it yet).
QString ResumoDocumento(int idNfComercio, platform::db::Transaction* tr);

