#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>

// Single values of the product and service registers, the price tables,
// the stock and storage balances, and the image folders of the product
// forms. Each runs one statement (two for the price fallback) and gives the
// kind's "none" (0, empty text, the zero date) when no row or NULL is read.

// Columns of cad_produto, by product id.
QString RetornaCdProduto(int idProduto);
QString RetornaNomeProdutoID(int idProduto);
// The description printed on fiscal documents, trimmed.
QString RetornaDescricaoProdutoNF(int idProduto);
QString RetornaUnidadeProduto(int idProduto);
// Abbreviation of the product's tributary unit; empty when it has none.
QString RetornaSiglaUnidadeProduto(int idProduto);
// A factor of six places (numeric(18,6)), more than Decimal holds: double.
double RetornaFatorUnidadeTributavel(int idProduto);
int RetornaFabricaProduto(int idProduto);
platform::Decimal RetornaComissaoSupervisorProduto(int idProduto);
QString RetornaLoteProduto(int idProduto);
QString RetornaLoteVendaProduto(int idProduto);
QDateTime RetornaDataFabricacaoProduto(int idProduto);
QDateTime RetornaDataValidadeProduto(int idProduto);
QString RetornaFormaObtencaoProduto(int idProduto);
// The id of the product with that code (blanks around the code ignored).
int RetornaIDProdutoPorCodigo(const QString& codigo);
// <ini folder>Produtos/<code trimmed>.JPG, whether or not the product or
// the file exists.
QString RetornaFotoProduto(int idProduto);

// Columns of tab_servico, by service id.
int RetornaCentroCustoServico(int idServico);
QString RetornaTipoPrestadorServico(int idServico);
QString RetornaTipoIncidenciaImpostoServico(int idServico);

// The product's price in the table, whatever its validity, and that row's id.
platform::Decimal RetornaPrecoTabelaProduto(int idTabelaPreco, int idProduto);
int RetornaIDPrecoTabela(int idTabelaPreco, int idProduto);
// Number of products (rows) of the price table.
int ContaProdutosTabelaPreco(int idTabelaPreco);
QString RetornaDescricaoTabelaPreco(int idTabelaPreco);
// One of the product's own prices: 1 purchase, 2 cost, 3 minimum,
// 4 maximum, 5 wholesale, 6 sale, 7 base price; 0 for any other kind.
platform::Decimal RetornaPrecoProdutoPorTipo(int idProduto, int tipo);
// The product's price in the table while still valid (no validity date, or
// not before the server's date); otherwise the valid price in the
// alternative table when it is not 0; otherwise 0.
platform::Decimal RetornaPrecoTabelaVigente(int idTabelaAlternativa, int idTabelaPreco, int idProduto);
// The person's price table when it is active, holds the product in an
// active row and is open to the user (not restricted, or the user may use
// restricted tables); otherwise 0.
int RetornaTabelaPrecoPermitida(int idPessoa, int idProduto, int idUsuario);

// Current stock of the product today (all companies) minus its pending
// outgoing quantity; runs on the forms' transaction.
platform::Decimal RetornaEstoqueDisponivel(int idProduto);
// Stored quantity of the product: the sum of each storage row's quantity
// times its movement factor.
platform::Decimal RetornaSaldoArmazenadoProduto(int idProduto);

// Image folders under the folder of the server ini in use, each ending
// with a separator.
QString RetornaPastaImagens();
QString RetornaPastaSinalizacoesRisco();
QString RetornaPastaEPIs();
