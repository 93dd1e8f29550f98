#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::workbook {
class Sheet;
}

// The standard people workbook: one row of 91 columns per person (identity,
// categories, documents, five contacts, the billing, delivery and collection
// addresses, sales data, credit). The people workbook import reads it back
// by position, recognising the header by "Tipo de Pessoa (F/J)" in column 1:
// titles, order and count are fixed.

namespace people {

// Which persons an export takes: employees only for a user of the personnel
// department, and all persons or only the marked ones; every category and
// both active and inactive persons otherwise.
struct ConjuntoExportacao {
    bool usuarioRH = false;
    bool apenasSelecionados = false;
};

// The conditions of the person set on cad_pessoa under the alias `pe`
// (fixed text, nothing typed goes in).
QString CondicaoConjuntoExportacao(const ConjuntoExportacao& conjunto);

// The 91 titles of row 1.
const QStringList& TitulosPlanilhaPadrao();

// One address block of a person.
struct EnderecoPlanilha {
    QString logradouro, numero, complemento, bairro, cep, cidade, estado, pais, pracaPagto;
};

// Writes the nine cells of an address block from `coluna` on (0-based) and
// leaves `coluna` nine columns further, whether or not there is an address.
void EscreveEnderecoPessoa(platform::workbook::Sheet& planilha, int linha, int& coluna, const EnderecoPlanilha* endereco);

// Progress of a run: persons written and the total.
using ProgressoPlanilha = std::function<void(int feitos, int total)>;

// Writes the standard workbook of the person set at `caminho`, in
// nm_pesquisa order, reading persons, contacts and addresses in a fixed
// number of statements. The file goes through the writer's temporary file:
// a failed run leaves an older file whole. Refuses (message, then the
// silent abort) an empty set ("Nenhum Registro Encontrado", no file) and a
// file that cannot be written. The number of persons written.
int GeraPlanilhaPadrao(platform::db::Transaction& tr, const QString& caminho, const ConjuntoExportacao& conjunto,
                       const ProgressoPlanilha& progresso = {});

}  // namespace people
