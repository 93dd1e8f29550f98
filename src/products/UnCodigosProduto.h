#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}

// A product's identification codes beyond the rules of the code dataset
// (UnRegrasCodigoProduto): the register's code list and its delete, the
// generation of a new code from a prefix or from the code sequence, and the
// one-off fill of the code table of a database that had none.

namespace products {

// The register's list of one product's codes (param idProduto), with the
// owner's search name and the category's description.
QString SqlListaCodigosProduto();

// One row of that list.
struct CodigoListado {
    int idProdutoCodigo = 0;
    QString categoria;    // "Código Interno", "Código para NF" or "Outros Códigos"
    QString codigo;
    QString proprietario;  // the owner's search name; empty without owner
};
// The product's codes by category and code.
std::vector<CodigoListado> CodigosListadosProduto(platform::db::Transaction& tr, int idProduto);

// The statement the code dialog's dataset takes: the product's code rows by
// category and code.
QString SqlCodigosDoProduto(int idProduto);

// The search name of a code's owner; empty when there is none.
QString NomeProprietarioCodigo(platform::db::Transaction& tr, int idProprietario);

// The code after `codigo`, stepped from its last character: "0"-"8" and
// "A"-"Y" move on one and end the stepping, "9" and "Z" turn to "0" and "A"
// and carry to the character before, any other character is passed over.
// A carry out of the first character gives an empty code.
QString ProximoCodigoPrefixo(const QString& codigo);

// Where the highest code with a prefix is looked for.
enum class OrigemCodigo { Produto = 1, TabelaCodigos = 2 };

// The highest code starting with `prefixo` (taken as typed: "%" and "_"
// match themselves), trimmed; empty when none does.
QString MaiorCodigoComPrefixo(OrigemCodigo origem, const QString& prefixo);

// The next value of the product code sequence that no product uses as its
// internal code, read in the forms' transaction, so the products of the
// unit of work under way count (the shared ProximoCodigoProduto reads on the
// general transaction and would not see them).
QString ProximoCodigoSequencia();

// The new code: from the highest code with the prefix (in capitals, trimmed)
// when one is given, else from the sequence. May be empty.
QString GeraCodigoProduto(OrigemCodigo origem, const QString& prefixo);

// True when the code table has no row at all.
bool TabelaCodigosVazia();

// Fills an empty code table from the products: an "I" row per internal code
// (for the highest product that has it), then an "N" row per code for
// invoices that differs from the internal code and is not yet an ownerless
// code. Each phase is one unit of work. `progresso` hears the phase's text,
// the position and the count. Nothing happens when the table has a row.
// Returns the rows written.
struct ProgressoPreenchimento {
    std::function<void(const QString& status)> fase;
    std::function<void(int posicao, int maximo)> passo;
};
int PreencheTabelaCodigos(const ProgressoPreenchimento& progresso = {});

// The register's "Excluir (3)": asks, refuses the internal code, and deletes
// the row with the product's code for invoices reset when the row is its
// "N" code, as one unit of work. True when the row was deleted.
bool ExcluiCodigoProduto(int idProdutoCodigo);

}  // namespace products
