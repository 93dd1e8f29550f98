#pragma once

#include <QString>

namespace platform::db {
class Database;
}

// Update context, set at start-up and read by the about box, the error
// report, the support upload and the update entries.
extern QString NomeExecutavel;
extern QString PastaExecutavel;
extern QString NomeBanco;
extern QString PastaUpdate;
extern QString VersaoERP;
extern int ScriptRodado;

// Last-write date and time of a file as "dd/mm/yyyy hh:mm:ss".
QString RetornaDataArquivo(const QString& file);

// Sets the executable and update folders from the database name and the
// server ini in use.
void ConfiguraPastasAtualizacao(const QString& databaseName, const QString& serverIni);

// Compares the database's version marks with the program's.
void VerificaVersaoBanco(platform::db::Database& database);
