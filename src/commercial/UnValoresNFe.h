#pragma once

#include <QString>

// Single values of a document's recipient that its fiscal texts and the
// NF-e both read. One statement each on the general transaction; a missing
// row or NULL gives empty text or 0; database errors reach the caller.

// cad_pessoa.ct_contribuinte_icms: "S" when the person pays ICMS.
QString RetornaContribuinteICMS(int idPessoa);

// cad_pessoa.ct_categoria: the consumer category ("C" final consumer, ...).
QString RetornaCategoriaPessoa(int idPessoa);

// tab_estado.id_st_estado of the state of the city of the person's address
// (2 for a state of the country, 3 abroad); 0 when the address is not the
// person's, or its city or state is missing.
int RetornaSituacaoEstadoEndereco(int idPessoa, int idEndPessoa);
