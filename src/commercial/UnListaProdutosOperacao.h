#pragma once

#include <QString>

// "Importar / Exportar Produtos": an operation's items saved to a workbook
// (.xlsx, in the "Excel" folder beside the program), with their prices and
// the ICMS details of every item when asked, and a product list captured
// from a workbook (.xlsx or .xls) into the operation as new item rows.

namespace commercial {

struct OpcoesListaProdutos {
    bool codigoFabricante = false;  // column B holds cd_produto_fab, not cd_produto
    bool semPreco = false;          // "Não salvar o preço dos produtos"
    bool detalhesICMS = false;      // "Incluir detalhes do ICMS" (save only)
};

// The name typed for the workbook without its points and without anything
// that would take it out of the folder ("/", "\").
QString NomeArquivoListaLimpo(const QString& nome);

// The path of the workbook saved under that name: the "Excel" folder beside
// the program (made when missing; refused with a message when it cannot be)
// + the cleaned name + ".xlsx". An existing file there that cannot be
// removed is refused with a message.
QString PreparaArquivoListaProdutos(const QString& nome);

// Writes the operation's items to the workbook at `caminho`: sheet
// "Produtos" (description, code, quantity, unit price; with the ICMS
// details columns E to AE and a "TOTAL" row of sums) and, with the ICMS
// details, sheet "Operação" with the operation's fiscal header. The number
// of item rows written.
int SalvaListaProdutos(int idNfComercio, const QString& caminho, const OpcoesListaProdutos& opcoes);

struct ResultadoCaptura {
    int capturados = 0;  // rows inserted
    int falhas = 0;      // rows not inserted: unknown code, a value that is not a number
    bool primeiraLinhaVazia = false;  // row 2 has no description: nothing was read
};

// Reads the first sheet of the workbook from row 2 (A description, B code,
// C quantity, D unit price) while the rows go on (the first needs its
// description, the others a quantity), inserting one item row each into
// the operation, as one unit of work on the forms' transaction with the
// event 16 row. The operation must be open (situation 1); a missing or
// unreadable file is refused with a message and nothing is written.
ResultadoCaptura CapturaListaProdutos(int idNfComercio, const QString& arquivo, const OpcoesListaProdutos& opcoes,
                                      int usuario);

// What the user is told after a capture.
QString MensagemCaptura(const ResultadoCaptura& r);

}  // namespace commercial
