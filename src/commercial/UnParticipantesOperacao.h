#pragma once

#include "commercial/UnAcessoDados.h"

#include <QString>
#include <functional>

namespace fiscal {
class DecisoesCalculo;
}

// The parties of an operation's header as Calcular checks them (their
// CPF/CNPJ, their alert occurrences, the advertising channel the operation
// type asks for) and the contact the document takes from its recipient.
// Each runs on the transaction it is given: Calcular passes its unit of
// work, the form's buttons the forms' transaction.
namespace commercial {

// The name a CPF/CNPJ message gives a party: 1 "Remetente/Destinatário",
// 2 "Transportadora", 3 "Comprador/Vendedor"; empty for any other kind.
QString NomeTipoParticipante(int tipo);

// The person's CPF/CNPJ: a person without a number (or no person, id 0)
// passes; a natural person ("F") needs 11 characters, a legal person ("J")
// 14 and a valid CNPJ (letters allowed), any other kind a valid CPF. A
// failure is refused (error icon), which stops the calculation.
void ValidaCNPJCPFPessoa(platform::db::Transaction& tr, int idPessoa, int tipo);

// The person's alert occurrences: with any, asks "Existem n Avisos de
// Alerta para <nome>. Mostrar os Avisos?" and on Yes opens the occurrences
// on the person (setMostraOcorrenciasPessoa). Goes on whatever the answer.
void VerificaOcorrenciaPessoa(platform::db::Transaction& tr, int idPessoa, const QString& nome,
                              fiscal::DecisoesCalculo& decisoes);
// The screen that shows a person's alerts; the people area registers it.
void setMostraOcorrenciasPessoa(std::function<void(int idPessoa)> mostra);

// The advertising channel when the operation type asks for it
// (id_opcao_acao -140: asks; -141: asks and the dialog requires one). The
// channel dialog (setEscolhaCanalDivulgacao) is shown with that option; a
// channel chosen is written to the header's ID_CANAL_DIVULGACAO. Always
// true: the dialog alone decides whether a channel is written.
bool SelecionaCanalDivulgacao(platform::db::Transaction& tr, int idNfComercio);
// The dialog: given the option, returns the channel chosen (0: none).
void setEscolhaCanalDivulgacao(std::function<int(int idOpcaoAcao)> escolha);
// The channels the dialog offers, by description.
OpcoesLista CanaisDivulgacao(platform::db::Transaction& tr);

// The document's contact from its recipient's first billing contact (name,
// department, phone, e-mail) and the phone of the recipient's main fax
// contact; every column NULL when the recipient has no billing contact.
void AtualizaContatoDocumento(platform::db::Transaction& tr, int idNfComercio);

}  // namespace commercial
