#pragma once

#include <QString>

// The copy of a product under new codes and a new name: the product row
// (DUPLICA_PRODUTO, which leaves quantity prices and compositions behind),
// its suppliers and the names for invoices, as one unit of work. The code
// table follows the copy through the database's own rules.

namespace products {

struct DadosDuplicacao {
    QString codigo;    // new internal code
    QString codigoNF;  // new code for invoices
    QString nome;      // new name
};

// The edit a refusal points at.
enum class CampoDuplicacao { Nenhum, Codigo, CodigoNF, Nome };

struct ResultadoDuplicacao {
    int idProduto = 0;  // the copy's key; 0 when nothing was written
    CampoDuplicacao foco = CampoDuplicacao::Nenhum;
};

// Copies `idProdutoOrigem`. The checks come first, in order, each a warning
// that ends the copy with the edit to focus: the empty fields; codes already
// used by another product (in the code table without owner, or as a
// product's internal code or code for invoices); the name already used; the
// codes outside the NF-e pattern (then the general failure message too).
// Codes are compared in capitals, trimmed and cut as they will be written.
// Any failure of the copy itself reports "Ocorreu um problema na
// duplicação do produto. O produto não foi duplicado." and leaves no trace.
// On success the work is committed and the new key returned.
ResultadoDuplicacao DuplicaProduto(int idProdutoOrigem, const DadosDuplicacao& dados);

// The statement the product register's dataset takes to show the copy alone.
QString SqlProdutoDuplicado(int idProduto);

}  // namespace products
