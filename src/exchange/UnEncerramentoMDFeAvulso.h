#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

// The closing of an MDF-e known only by its key and authorisation
// protocol ("Encerramento de MDF-e Avulso"): the checks before the request
// is written, the answer the MDF-e monitor stores in mov_mdfe, and the
// MDF-e marked closed once the answer is 135.
namespace exchange {

// The typed key as the dialog works with it: blanks around it removed.
// Accepted only as 44 digits with a valid check digit and model 58.
bool ChaveEncerramentoMDFeValida(const QString& chave);

// The checks of the closing, each refused with its message (title "Aviso
// do Sistema", error icon): the key, the protocol and the city filled, the
// key well formed, the key's CNPJ an own company, the company's MDF-e
// "Envio" folder present. Answers that folder.
QString ValidarDadosEncerramento(platform::db::Transaction& tr, const QString& chave, const QString& protocolo, int idCidade);

// The own company of the key's CNPJ (positions 7 to 20); 0 when none.
int EmpresaChaveMDFe(platform::db::Transaction& tr, const QString& chave);
// That company's CNPJ and name, for the certificate check.
struct EmpresaEncerramentoMDFe {
    int id = 0;
    QString cnpj;
    QString nome;
};
EmpresaEncerramentoMDFe EmpresaEncerramento(platform::db::Transaction& tr, const QString& chave);

// The closing answer stored for the key ("MDFe" + the 44 digits).
struct RespostaEncerramentoMDFe {
    bool encontrado = false;
    int idMdf = 0;
    QString resposta;   // cd_st_enc_mdfe as text; empty without an answer
    QString protocolo;  // no_protocolo_enc_mdfe
    QDateTime processado;  // dh_processa_enc_mdfe; invalid when empty
    bool encerrado() const { return resposta.trimmed() == QLatin1String("135"); }
};
RespostaEncerramentoMDFe LerRespostaEncerramento(platform::db::Transaction& tr, const QString& chave);

// Marks the key's MDF-e closed (id_st_mdf 5) on the caller's transaction;
// false when the key has no mov_mdfe row.
bool MarcarMDFeEncerrado(platform::db::Transaction& tr, const QString& chave);

}  // namespace exchange
