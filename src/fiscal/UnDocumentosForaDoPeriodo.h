#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What a fiscal file of a period (SPED Fiscal, Sintegra) left out and why:
// a file that holds no document of the period is not a success, and the run
// names the documents the firm captured in the period whose entry date lies
// outside it (the capture dates the entry by the XML unless a fixed date is
// chosen), so the clerk sees why they are missing.
namespace fiscal {

struct DocumentosDoPeriodo {
    // Issued, printed or cancelled documents of the firm whose book date
    // (the entry's for entries, the otherwise) falls in the period.
    int noPeriodo = 0;
    // The NF-e captured in the period whose book date falls outside it, one
    // line each: number, series, supplier, entry and capture dates.
    QStringList capturadosFora;
};

DocumentosDoPeriodo ConfereDocumentosDoPeriodo(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio,
                                               const QDate& fim);

// The run's warning, empty when the file holds documents of the period and
// no capture of the period was dated outside it. `arquivo` is the file
// written, named at the end.
QString AvisoDocumentosForaDoPeriodo(const DocumentosDoPeriodo& d, const QDate& inicio, const QDate& fim,
                                     const QString& arquivo);

}  // namespace fiscal
