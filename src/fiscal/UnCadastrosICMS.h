#pragma once

#include <QString>

namespace platform::db {
class DataSet;
}

// What the ICMS registers' buttons do, without the screens: duplicating a
// rule and a rule application into a new unsaved row of the same dataset,
// and publishing an ICMS group to the sales-force app.

namespace fiscal {

// Starts a new rule on the dataset with the shown rule's rates, situations,
// flags and texts; its interstate rate, real-base DIFAL flag and validity
// keep the new row's defaults. Not saved.
void DuplicaRegraICMS(platform::db::DataSet& ds);
// Saves a pending edit, then starts a new application with the shown one's
// conditions (a group, rule or regime of 0, an empty list and an empty date
// keep the new row's defaults). Not saved; saved unchanged it is refused as
// a duplicate.
void DuplicaRegraGrupoICMS(platform::db::DataSet& ds);

// "Atualizar no APP": sends the group (insert when it has no app id, update
// otherwise). Refuses when the app is switched off.
void AtualizaGrupoICMSApp(int idGrupo);
// "Excluir no APP": refuses a group never published or already deleted
// there, then deletes it in the app.
void ExcluiGrupoICMSApp(int idGrupo);
// Whether "Excluir no APP" may be enabled for a group in that situation.
bool PodeExcluirGrupoICMSApp(const QString& situacao);

// The help page about the origin codes of goods (an http(s) setting; empty
// when none or not http(s)).
QString EnderecoAjudaOrigemMercadoria();

// The choice lists of the ICMS registers (key, then text, by text): the
// CSOSN and the IPI, PIS and COFINS situations keyed by their code, the
// issuer's and the recipient's tax regimes keyed by their id.
enum class ListaICMS { CSOSN, CSTIPI, CSTPIS, CSTCOFINS, RegimeEmitente, RegimeDestinatario };
QString SqlListaICMS(ListaICMS lista);
// The explanation of an ICMS tax situation; empty for none.
QString ExplicacaoTributacaoICMS(int idTributIcms);

}  // namespace fiscal
