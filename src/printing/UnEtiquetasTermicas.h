#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Thermal label jobs: printer-language text (EPL2 for the Zebra printers,
// PPLA for the Argox ones) built from plain values, one byte a character
// (Latin-1, the set the EPL2 line "I8,A,001" selects) and CR LF after each
// line. The jobs reach the printer through the raw output configured for a
// port name (`shared::DestinoPortaImpressora`).
namespace printing {

// The port the label printers are installed on.
inline QString portaEtiquetas() { return QStringLiteral("LPT1"); }

// One product label in EPL2: the company line, the product text in three
// lines of 45 characters, the code in text and in Code 128 subset A, and
// `quantidade` copies.
QByteArray EtiquetaEPL2Produto(const QString& empresa, const QString& produto, const QString& codigo,
                               int quantidade);

// The same label in PPLA: the lot, the first 45 characters of the product
// text and the code (upper case) as a bar code; `quantidade` copies.
QByteArray EtiquetaPPLAProduto(const QString& produto, const QString& codigo, const QString& lote, int quantidade);

// An item of a commercial document as its labels print it.
struct ItemEtiqueta {
    QString empresa;  // the own company's search name
    QString produto;  // the item's product text
    QString codigo;   // the product's code
    platform::Decimal quantidade;
};

// The 40 x 40 mm labels of the items, two side by side in each job (the
// first of a pair at x 410, the second at x 70), pairs running on across
// items; one label per unit of the whole quantity. An odd total ends with a
// job of one label; no labels, no job.
QList<QByteArray> EtiquetasZebra40x40(const QList<ItemEtiqueta>& itens);

// The 50 x 50 mm labels: one job per item, printing its whole quantity.
QList<QByteArray> EtiquetasZebra50x50(const QList<ItemEtiqueta>& itens);

// The items of a document (`idItem` above 0: only that line), in the order
// of their lines.
QList<ItemEtiqueta> ItensEtiquetaDocumento(int idNfComercio, int idItem);

// Sends the jobs, in order, to the output configured for `porta`. Returns
// an empty text when all were sent, else the message saying why not (the
// port has no output configured, or the output refused the bytes); nothing
// after a failed job is sent.
QString EnviaEtiquetas(const QString& porta, const QList<QByteArray>& jobs);

}  // namespace printing
