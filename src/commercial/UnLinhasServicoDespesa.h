#pragma once

#include "commercial/UnAcessoDados.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QString>

// The service lines (tab "3.Serviços") and the expense lines (tab
// "4.Despesas") of a commercial operation without widgets. Lines live in
// dmProdutos' IBQ_Comercio_Servico and IBQ_NF_Comercio_Despesa for the
// header's current row; each save or delete is posted, applied and
// committed at once. New keys come from the tables' generators.

namespace commercial {

using platform::Decimal;

// --- service lines ---

// Reopens the service lines of the header's document.
void AbreServicosOperacao(TdmProdutos& dm);
// The warnings about a new line (the line stays): the ISS retention rate of
// the recipient's delivery city, the model accepting services. True when
// the document's model takes services.
bool HabilitaInclusaoServico(TdmProdutos& dm);
// "Salvar (2)": refuses a line without service, quantity or description
// (the line stays in edit); a total left 0 is quantity x unit value.
void SalvaServico(TdmProdutos& dm);
// "Excluir (2)": asks, deletes and commits; a failure is reported and the
// line shown again as stored.
void ExcluiServico(TdmProdutos& dm);
// A service chosen by its code fills the current line; false when no
// service has that code.
bool SugestaoServico(TdmProdutos& dm, const QString& codigo);
// "Sugerir os serviços da Pessoa": a line with the client's own service
// (not saved). Refused outside ABERTO and EM EDIÇÃO; false when the client
// has no service.
bool SugereServicoPessoa(TdmProdutos& dm);
// Leaving the quantity or unit value: total = quantity x unit value;
// leaving the total: unit value = total / quantity.
void RecalculaTotalServico(TdmProdutos& dm);
void RecalculaUnitarioServico(TdmProdutos& dm);
// The service's unit for the label; empty without a service.
QString UnidadeServico(int idServico);

// The screen's lists: services by code, the people who may execute a
// service, the products of the document's lines (for an expense).
OpcoesLista ServicosPorCodigo();
OpcoesLista ExecutoresServico();
// The cost centres, by code and by name, that a service line shows.
OpcoesLista CentrosCustoPorCodigo();
OpcoesLista CentrosCustoPorNome();
OpcoesLista ProdutosDoDocumento(int idNfComercio);
// The service's code; empty without one.
QString CodigoServico(int idServico);

// --- expense lines ---

struct TotaisDespesas {
    Decimal todas;    // "Total de Despesas Extras"
    Decimal diretas;  // "Total de Despesas Diretas"
};
void AbreDespesasOperacao(TdmProdutos& dm);
TotaisDespesas LeTotaisDespesas(int idNfComercio);
// "Salvar (3)": refuses an expense without description, value or date (the
// row stays in edit and keeps the key it was given), then writes the
// header's VL_DESPESA_EXTRA with the total of all expenses.
TotaisDespesas SalvaDespesa(TdmProdutos& dm);
// "Excluir (3)": asks and deletes; the header's VL_DESPESA_EXTRA is brought
// up to date by the next save. `atuais` are the totals shown.
TotaisDespesas ExcluiDespesa(TdmProdutos& dm, TotaisDespesas atuais);

}  // namespace commercial
