#pragma once

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

namespace fiscal {
class DecisoesCalculo;
}

// What an operation that becomes an NF-e (model 55) or NFS-e (model 99)
// must carry before it is calculated: the operation type's fiscal
// settings, our company's registration, the client's address and
// registration, import and export data, the carrier, the NFS-e settings and
// the recipient's e-mail. A refusal shows its message ("Aviso do Sistema")
// and throws platform::SilentAbort; warnings and the one question go
// through the decisions given. Reads run on the transaction given.

namespace fiscal {

// Single values the electronic documents read, on the transaction given.
bool EmitenteNFSe(platform::db::Transaction& tr, int idEmpresa);
QString EnviarNFeTransportadora(platform::db::Transaction& tr);
QString RetornaEmailsNFe(platform::db::Transaction& tr, int idPessoa);
int RetornaRegimeTributarioFederal(platform::db::Transaction& tr, int idPessoa);
// The payment form of the operation and of each installment must have its
// NF-e code; refused otherwise.
void ValidarFormaPagtoNFe(platform::db::Transaction& tr, int idNfComercio);

// The NFS-e's other information: the operation's observations, then
// "; Dados Adic.: " with its fiscal message and the delivery address, then
// "; Link:" with the NFS-e link. Above 255 characters it tells how many to
// cut ("Esta NFS-e não poderá ser impressa. ...") and answers an empty text.
QString MontarInformacoesNFSe(platform::db::Transaction& tr, int idNfComercio);

// An NF-e access key: 44 digits.
bool ChaveAcessoNFeValida(const QString& chave);
// A SUFRAMA registration: empty, or 8 or 9 characters.
bool RegistroSuframaValido(const QString& registro);

// What the check leaves for the later steps.
struct ResultadoDadosFiscais {
    int iIdRegimeTributarioEmpresa = 0;
    QString sST_IMPRIME_NOTA;  // the type's st_nota_empresa
};

// `ValidaDadosDocumentoFiscal`, which also makes the checks of
// `ValidaDadosFiscaisDocumento`: the operation type's NF-e indicators, the
// company's regime and registrations, the recipient's SUFRAMA and country,
// the CFOP cases, the service city's ISS retention rate and the e-mails.
ResultadoDadosFiscais ValidaDadosDocumentoFiscal(platform::db::Transaction& tr, int idNfComercio, bool xmlImportado,
                                                 const QDate& hoje, DecisoesCalculo& decisoes);

}  // namespace fiscal
