#pragma once

#include "platform/db/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

// The life of an MDF-e behind the buttons of its form: the route check, the
// closing (checks, unloading city and state, totals, carrier, vehicle data,
// control row, status 2), the numbering (model 94 of the document
// numbering, one UPDATE ... RETURNING), "Imprimir" (closing when open, the
// date moved to now while no key exists, number, key, then the request or
// the print of the authorised copy), "Abrir", the further drivers, the
// manual authorisation, the automatic linking of an NF-e's documents and
// the status controller that follows the answers. Every routine works on
// the caller's transaction (one unit of work); a refusal is a message and
// a SilentAbort.
//
// Status (mov_mdf.ID_ST_MDF): 1 Aberto, 2 Fechado, 3 Impresso (authorised),
// 4 Cancelado, 5 Encerrado.

namespace exchange {

// One of the 27 state abbreviations.
bool VerificaUFPercurso(const QString& uf);
// Equal states, or a pair of TAB_UF_FRONTEIRA in either order.
bool UFsFazemFronteira(platform::db::Transaction& tr, const QString& a, const QString& b);
// Refuses the first item of the route that is no state ("O Percurso
// indicado na aba 2 está irregular. Não existe a UF <item> ."); an empty
// route passes.
void ValidarPercursoMDFe(const QString& percurso);
// The route rule of the closing on the stored values: the route stored
// normalised ("SP;MG;"), its items, the loading and unloading states out of
// it, a route only between states that do not share a border.
void AplicarRegraPercursoMDFe(platform::db::Transaction& tr, int idMdf);

// "Calcular MDF-e": the closing of an open MDF-e, checked and totalled,
// then status 2 with its control row. `hoje` is the date the emission date
// must have. Answers the notice to show (the CIOT notice of the parameters
// when the MDF-e has no CIOT), empty when none.
QString FecharMDFe(platform::db::Transaction& tr, int idMdf, const QDate& hoje);

// Gives the MDF-e its series and number once, from the company's model-94
// row, taken and advanced in one statement (two workstations never take one
// number).
void NumerarMDFe(platform::db::Transaction& tr, int idMdf);

// "Imprimir". Status 1 is closed first; while no key exists, an emission
// date other than today moves to `agora`; then the number, the key and the
// request ("<key>-mdfe.xml"), or, once authorised (answer 100), the print of
// the authorised copy, which sends nothing. True when it printed. The
// closing's notice, when it closed, goes to `aviso`.
bool EmitirMDFe(platform::db::Transaction& tr, int idMdf, const QDateTime& agora, QString* aviso = nullptr);

// "Abrir": back to status 1 from status 2, unless authorised (answer 100)
// or sent and still waiting for its answer; a rejected request's answer is
// cleared.
void AbrirMDFe(platform::db::Transaction& tr, int idMdf);

// The events of an authorised MDF-e (status 3).
QString EncerrarMDFe(platform::db::Transaction& tr, int idMdf);
QString CancelarMDFe(platform::db::Transaction& tr, int idMdf);

// A further driver of an authorised MDF-e: checked (a person of type "F"
// with a name of 2 or more characters and a CPF), stored with the next
// sequence (key from its generator) and its inclusion event written.
// Answers the sequence.
int IncluirCondutorMDFe(platform::db::Transaction& tr, int idMdf, int idCondutor);

// An authorisation obtained elsewhere, for a closed MDF-e (status 2): the
// key (44 digits, check digit, model 58, the emitter's CNPJ; the MDF-e's
// series and number, or, for an MDF-e not numbered yet, the key's, unless
// another MDF-e of the company has them) and the protocol (15 digits)
// recorded with answer 100, status 3; the document links stay.
void RegistrarAutorizacaoMDFe(platform::db::Transaction& tr, int idMdf, const QString& chave, const QString& protocolo);

// The NF-e issued (status 3, model 55) with that plate on or after the date
// and in no MDF-e yet, linked (keys from the generator); the totals
// refreshed. Answers how many were linked.
int IncluirNFeAutomatico(platform::db::Transaction& tr, int idMdf, const QString& placa, const QDate& data);

// The NF-e the picker offers for the MDF-e: issued (status 3) NF-e (model
// 55, with their key) of the MDF-e's company, in no MDF-e yet, newest
// first; each as id, number, date, recipient and delivery city.
struct NFeDisponivelMDFe {
    int idNfComercio = 0;
    QString numero, serie, emissao, destinatario, cidade, uf, placa;
};
// The picker's search: the plate the operations carry and the emission
// period (an empty plate or an invalid day: no such limit).
struct FiltroNFeMDFe {
    QString placa;
    QDate de, ate;
};
// Newest first; delivered in Brazil (a foreign state's operation is never
// offered).
std::vector<NFeDisponivelMDFe> NFeDisponiveisMDFe(platform::db::Transaction& tr, int idMdf, const FiltroNFeMDFe& filtro = {});
// Links the ticked NF-e (keys from the generator) and refreshes the totals;
// none ticked: "Não foi informando nenhuma NF-e!". An NF-e the picker would
// not offer is refused naming it.
void VincularNFeMDFe(platform::db::Transaction& tr, int idMdf, const std::vector<int>& ids);

// A CIOT of the MDF-e (key from the generator): the number (1 to 12
// characters, bound as typed) and the contracting party, who must have a
// CPF or CNPJ.
void IncluirCIOTMDFe(platform::db::Transaction& tr, int idMdf, const QString& numero, int idTomador);

// The totals of the linked NF-e into QT_NFE, VL_PESO_TOTAL_TRANSP and
// VL_TOTAL_CARGA.
void AtualizarTotaisMDFe(platform::db::Transaction& tr, int idMdf);

// The status controller: the answers of the control row move the status
// (100 in status 2 to 3; closing 135 in status 3 without a cancellation to
// 5; cancellation 135 in status 3 to 4, the document links removed). Any
// other combination changes nothing. Answers the status now.
int AtualizarSituacaoMDFe(platform::db::Transaction& tr, int idMdf);

// The quick search: the condition and its bound values (series compared in
// capitals, the number an integer: a number that is not one finds nothing).
struct FiltroMDFe {
    QDate emissao;
    QString serie;
    QString numero;
    int idVeiculo = 0;
    int situacao = 0;  // 0: every status
};
QString SqlPesquisaMDFe(const FiltroMDFe& filtro, platform::db::Params& parametros);

}  // namespace exchange
