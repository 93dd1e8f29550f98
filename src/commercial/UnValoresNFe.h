#pragma once

#include "platform/db/Connection.h"

#include <QString>

// Single values of a document's recipient that its fiscal texts and the
// NF-e both read. One statement each on the general transaction; a missing
// row or NULL gives empty text or 0; database errors reach the caller.

// cad_pessoa.ct_contribuinte_icms: "S" when the person pays ICMS.
QString RetornaContribuinteICMS(int idPessoa);

// cad_pessoa.ct_categoria: the consumer category ("C" final consumer, ...).
QString RetornaCategoriaPessoa(int idPessoa);

// The purpose of the goods for the fiscal text, from the items' reseller
// category (mov_nf_comercio_item.ct_revendedor: "C" final consumption, "I"
// industrialisation, "R" resale): the sentence of the category with most
// items (a tie of consumption and industrialisation goes to
// industrialisation, any tie with resale to resale; no such item: resale),
// then "Exceto o(s) item(ns) ..." for each other category present, its
// item numbers each followed by ", ". Read on the transaction given.
QString MontarTextoFinalidadeMercadorias(int idNfComercio, platform::db::Transaction& tr);
