#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The first sheet of a workbook a user gives to an import: ".xlsx" through
// the workbook reader, ".xls" (the older binary format) through libfreexl.
// The file is only read, never written back.

namespace products {

struct CelulaEntrada {
    enum class Tipo { Vazia, Texto, Numero, Data } tipo = Tipo::Vazia;
    QString texto;       // texts as written; numbers in their shortest form ("12.5"); dates "dd/mm/yyyy"
    double numero = 0;
    QDateTime data;
};

class PlanilhaEntrada {
public:
    // One past the last row holding a cell (rows count from 0).
    int linhas() const { return int(celulas_.size()); }
    CelulaEntrada celula(int linha, int coluna) const;
    // The cell as text, trimmed or not.
    QString texto(int linha, int coluna) const { return celula(linha, coluna).texto; }
    // A number cell, or a text that reads as a number (Brazilian or plain
    // form); none for an empty cell or a text that does not read.
    std::optional<platform::Decimal> decimal(int linha, int coluna) const;

    std::vector<std::vector<CelulaEntrada>> celulas_;
};

// Refuses (the message given, then the silent abort) a file that cannot be
// read as a workbook.
PlanilhaEntrada LePlanilhaEntrada(const QString& caminho, const QString& mensagemFalha);

// The same without a message, the kind told by the file's content (an
// OLE2 compound file is the binary .xls, anything else is read as .xlsx):
// none, with the reason, when it cannot be read.
std::optional<PlanilhaEntrada> LePlanilhaEntradaConteudo(const QString& caminho, QString* motivo);

}  // namespace products
