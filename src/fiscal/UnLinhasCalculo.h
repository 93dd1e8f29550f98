#pragma once

// The product lines of the document under Calcular, held between the steps
// that change them: the product step's taxes, the indicators, the atypical
// marks, the item loop's adjusted values, real cost and DIFAL split, and the
// rounding differences. Each step gives a line's columns here instead of
// writing the table; a step that reads those columns in between takes the
// held value over the table's. At the end of the item loop every changed
// line is written once: a line that Calcular fills grows past its page, and
// each further write of it would move it to a fresh one.

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace platform::db {
class Field;
}

namespace fiscal {

class LinhasCalculo {
public:
    LinhasCalculo(platform::db::Transaction& tr, int idNfComercio);
    LinhasCalculo(const LinhasCalculo&) = delete;
    LinhasCalculo& operator=(const LinhasCalculo&) = delete;

    int documento() const { return id_; }

    // A line's column as a step leaves it (a value as the table would keep
    // it: an amount rounded to the column's places).
    void altera(int item, const QString& coluna, const QVariant& valor);
    // The value a step left in the column, if any.
    std::optional<QVariant> alterado(int item, const QString& coluna) const;

    // The column as the calculation has it: the held value, else the
    // table's (`tabela`, the same column read from the line's row).
    platform::Decimal decimal(int item, const QString& coluna, const platform::db::Field& tabela) const;
    QString texto(int item, const QString& coluna, const platform::db::Field& tabela) const;
    bool nulo(int item, const QString& coluna, const platform::db::Field& tabela) const;
    // The same from a value the caller already read.
    platform::Decimal decimal(int item, const QString& coluna, const platform::Decimal& tabela) const;
    QString texto(int item, const QString& coluna, const QString& tabela) const;

    // The sums of the document's lines' columns as the calculation has them.
    std::vector<platform::Decimal> somas(const QStringList& colunas) const;

    // Every changed line written with one statement each (a row already
    // holding its values is left alone); nothing is held afterwards.
    void grava();

private:
    int escala(const QString& coluna);

    platform::db::Transaction& tr_;
    const int id_;
    std::map<int, std::vector<std::pair<QString, QVariant>>> linhas_;  // the changed columns, in the order given
    std::optional<std::map<QString, int>> escalas_;                     // the places of each exact column
};

// The lines held for the document under Calcular, or null: then the steps
// write the table themselves.
LinhasCalculo* LinhasDoCalculo(int idNfComercio);
// The held lines of whichever document is under Calcular (a step that knows
// only a line asks this one; a line of another document is never held).
LinhasCalculo* LinhasEmCalculo();

// Holds the lines of a document while it lives.
class GuardaLinhasCalculo {
public:
    GuardaLinhasCalculo(platform::db::Transaction& tr, int idNfComercio);
    ~GuardaLinhasCalculo();
    GuardaLinhasCalculo(const GuardaLinhasCalculo&) = delete;
    GuardaLinhasCalculo& operator=(const GuardaLinhasCalculo&) = delete;
    LinhasCalculo& linhas() { return linhas_; }

private:
    LinhasCalculo linhas_;
};

// A held value as text (null: empty); as an amount, platform::amountOf.
QString textoDe(const QVariant& valor);

}  // namespace fiscal
