#pragma once

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <utility>

namespace fiscal {
class DecisoesCalculo;
}

// The checks of the two parties of a commercial operation before its taxes
// are computed: our company (ValidaNossaEmpresa), the recipient's data the
// operation type requires (ValidaDadosDestinatario: every gap told, one
// abort), and the addresses, IBGE codes and districts of both
// (ValidaEnderecos). A refusal shows its message ("Aviso do Sistema") and
// throws platform::SilentAbort. Reads run on the transaction given.

namespace fiscal {

// True when a person with this id is one of our companies.
bool VerificaPessoaNossaEmpresa(platform::db::Transaction& tr, int idPessoa);

// The recipient bound to another of our companies, then our company not a
// legal person, then without CNPJ: refused.
void ValidaNossaEmpresa(platform::db::Transaction& tr, int idDestinatario, int idEmpresa);

// The recipient's data that the operation type requires; `hoje` for the
// credit validity.
void ValidaDadosDestinatario(platform::db::Transaction& tr, int idNfComercio, const QDate& hoje,
                             DecisoesCalculo& decisoes);

// True when the operation's payment is guaranteed: the header's payment
// type and every installment's are marked guaranteed (the header's alone
// when there are no installments).
bool PagamentoGarantidoOperacao(platform::db::Transaction& tr, int idNfComercio);

// The id of the person's first address flagged by `coluna` (one of
// "ST_FATURA", "ST_ENTREGA", "ST_COBRANCA"); 0 when none.
int EnderecoPessoaPorTipo(platform::db::Transaction& tr, int idPessoa, const QString& coluna);

// The state of the first address of `idPessoa`, else of `idOutra`; empty
// when neither has one. Person 0 is refused with `erroPadrao`.
QString RetornaUFEnderecoPessoa(platform::db::Transaction& tr, int idPessoa, int idOutra, const QString& erroPadrao);

// The country and IBGE codes of an address (not required abroad).
void ValidaCodigosIBGEEndereco(platform::db::Transaction& tr, int idEndPessoa);

// The districts of the person's billing and delivery addresses: two
// characters at least.
void ValidaBairrosPessoa(platform::db::Transaction& tr, int idPessoa, const QString& rotulo);

// The destination state, our company's billing address and, for NF-e and
// NFS-e (models 55 and 99), the addresses' codes and districts. Answers the
// destination state. Refusals of the state and billing address set
// `sRetorno` to "Erro".
QString ValidaEnderecos(platform::db::Transaction& tr, int idNfComercio, const QString& erroPadrao,
                        DecisoesCalculo& decisoes, QString& sRetorno);

}  // namespace fiscal

namespace fiscal {

// The recipient's registrations and fiscal marks as one check reads them.
struct InscricaoDestinatario {
    QString estado;          // of the billing address; empty without one
    QString tpPessoa;        // "J" or "F"
    QString noIeRg;          // untrimmed
    QString cdProdutor;      // untrimmed
    bool contribuinteNulo = true;  // ct_contribuinte_icms has no value
    QString ctContribuinte;
    QString ctCategoria;
    QString pessoa;          // name and code, as a refusal names the person
};

// The first failing check of the registrations against each other and the
// fiscal model of the type (55 NF-e, 99 NFS-e, 0 none): its message and
// icon; empty when they agree. The message goes on with the person and
// the field of the person register that sets what is wrong.
std::pair<QString, platform::ui::Icon> ConfereInscricaoDestinatario(const InscricaoDestinatario& d, int modeloFiscal);

// `VerificaInscricaoDestinatario`: reads the recipient and refuses with the
// first failing check.
void VerificaInscricaoDestinatario(platform::db::Transaction& tr, int idPessoa, int modeloFiscal);

}  // namespace fiscal
