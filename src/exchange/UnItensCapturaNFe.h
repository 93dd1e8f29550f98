#pragma once

#include "exchange/UnCapturaNFe.h"
#include "shell/UnPesquisaDialogos.h"

#include <optional>

// The items of a captured NF-e, on the document's unit: one
// mov_nf_comercio_item per det (in the file's order) with its product, our
// CFOP, its ICMS, IPI, PIS and COFINS values and its IBS/CBS row, then the
// adjusted totals, the last item absorbing what keeps their sum from the
// document's total. And the closing of the document: the NF-e record
// (mov_nfe linked or created), the financial documents from cobr/dup or
// one installment, and event 19 of the log.

namespace exchange {

// The item's name: xProd trimmed to 120; longer than 120, its first 80
// characters trimmed and "(vide Espec. Téc.)". The technical description: the
// whole xProd when longer than 100, else empty.
QString NomeProdutoItem(const QString& xProd);
QString EspecificacaoItem(const QString& xProd);

// An item's share of the document's freight, insurance, other costs and
// discount: item total × amount ÷ products, rounded once to two places
// (the share itself is not rounded); 0 when the products are 0.
platform::Decimal ParteItem(platform::Decimal totalItem, platform::Decimal valorDocumento, platform::Decimal produtos);

// The financial document number of an installment: the trimmed nNF, "/",
// nDup without its leading zeros, cut to 10 characters.
QString NumeroParcela(const QString& nNF, const QString& nDup);
// The payment type of an own NF-e's pag/tPag: 1 -4, 2 -5, 3 -8, 4 9, else 0.
int TipoPagamentoXml(const QString& tPag);

// The code of the product whose trimmed name is the name as typed (the
// lowest code when several are); none when no product has it.
std::optional<QString> CodigoProdutoComNome(platform::db::Transaction& tr, const QString& nome);
// Why a new product cannot take that name ("Já existe produto com o mesmo
// nome." and the code of the product holding it, "O Nome do Produto deve
// conter no máximo 100 caracteres"); empty when it can.
QString ValidaNomeNovoProduto(platform::db::Transaction& tr, const QString& nome);
// The product picker's search: every typed text bound (upper case), LIKE
// patterns escaped; the manufacturer, type, group and application chosen in
// its lists (0: any) bound as keys.
struct FiltroProdutoImportacao {
    QString codigo, inicioCodigo, parteNome, inicioNome, codigoFabricante;
    int idFabricante = 0, idTipoProduto = 0, idGrupoProduto = 0, idAtividade = 0;
};
shell::PesquisaSql SqlPesquisaProdutosImportacao(const FiltroProdutoImportacao& f);

// The NCM as the register writes it: "8471.30.12".
QString NcmComPontos(const QString& ncm);
// A new product from the item: "GEN" the next product code, "XML" the
// item's code as both codes.
int IncluirProdutoCaptura(DocumentoCaptura& d, const ElementoXml* prod, const ElementoXml* imposto, const QString& nome,
                          const QString& categoria, int origem);

void LeItensCaptura(DocumentoCaptura& d);
void FechaDocumentoCaptura(DocumentoCaptura& d);

// Registers both as the capture's steps.
void InstalaPassosCaptura();

}  // namespace exchange
