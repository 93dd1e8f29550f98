#pragma once

#include "platform/db/DataSet.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <memory>
#include <vector>

// The read-only lists behind the system's lookup fields and combos: people
// by category, products, operation types, accounts, the option tables and
// the small fixed tables. Every list is described by one row of a table
// (name, statement, key and display columns, transaction); the module builds
// them all closed and hands them out by name. No list is ever edited.
//
// Most lists run on the module's own read-committed transaction IBTs, which
// nobody commits: reopening a list shows what any workstation has committed
// since. A few run on the main IBTransaction, so they also show what the
// user's own open edits wrote.

namespace data {

// One list of the catalogue.
struct ListaLookUp {
    const char* nome;       // "IBQ_Vendedor"
    QString sql;            // the statement as built
    QString chave;          // the key column
    QString exibe;          // the column shown to the user
    bool transacaoPrincipal = false;  // on IBTransaction rather than IBTs
};

// Every list of the module, in the order they are declared.
const std::vector<ListaLookUp>& catalogoLookUp();

}  // namespace data

class TdmLookUp {
public:
    // Builds every list, closed, on the main connection.
    TdmLookUp();
    ~TdmLookUp();
    TdmLookUp(const TdmLookUp&) = delete;
    TdmLookUp& operator=(const TdmLookUp&) = delete;

    // The list of that name; throws for a name the module does not hold.
    platform::db::DataSet& lista(const QString& nome);
    bool possui(const QString& nome) const { return listas_.contains(nome); }
    // Key and display columns of a list (for combos and lookup fields).
    const data::ListaLookUp& descricao(const QString& nome) const;
    // Closes and reopens a list, so it shows the rows committed since.
    platform::db::DataSet& Reabre(const QString& nome);

    // Opens every list once and answers, by list, the engine's refusal of
    // those that cannot open on this database (a table or column that does
    // not exist yet); empty when every list works. Lists left open before
    // stay open.
    QMap<QString, QString> ListasIndisponiveis();

    platform::db::Transaction IBTs;

private:
    std::vector<std::unique_ptr<platform::db::DataSet>> datasets_;
    QHash<QString, platform::db::DataSet*> listas_;
    QHash<QString, const data::ListaLookUp*> descricoes_;
};

// The one instance, created at start-up after the financial module (null
// before and after).
extern TdmLookUp* dmLookUp;
