#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>

// Refreshes a legal person's register from the public company-registry
// service: GET <base address>/cnpj/<CNPJ> answers a JSON document with the
// legal name, tax regime, establishment, address, phones, partners and
// state registrations. The base address is a setting (section
// "ConsultaCNPJ", key "EnderecoBase" of the program ini; https, or http to
// 127.0.0.1).
//
// Every value of the answer reaches the database as a parameter. Each step
// commits the connection's default transaction, as the register
// does; the state registrations are replaced in one unit of work, after the
// whole new list was read.

using platform::db::Database;

// The statuses of ConsultarCNPJReceita.
enum StatusConsultaCNPJ {
    CNPJ_ATUALIZADO = 0,
    CNPJ_JA_ATUALIZADO_HOJE = 1,
    CNPJ_NAO_E_PESSOA_JURIDICA = 2,
    CNPJ_NAO_INFORMADO = 3,
    CNPJ_ATUALIZADO_COM_LOG = 10,
    CNPJ_SERVICO_INDISPONIVEL = 91,
    CNPJ_RESPOSTA_INVALIDA = 92,
    CNPJ_LIMITE_CONSULTAS = 93,
};

// The people register's text for a status (empty for an unknown one).
QString MensagemConsultaCNPJ(int status);

// Looks the person up at most once a day and applies the answer: 1 already
// refreshed today, 2 not a legal person, 3 no CNPJ; otherwise the result of
// AtualizaPessoaCNPJ, or 92 / 93 / 91 when the service answered 400 / 429 /
// another error status. A service that cannot be reached (or an address
// that is not set) raises std::runtime_error.
int ConsultarCNPJReceita(int idPessoa, int idUsuario, Database& conexao);

// The service's answer error: the HTTP status it gave.
class ErroServicoCNPJ : public std::runtime_error {
public:
    explicit ErroServicoCNPJ(int status);
    int status() const { return status_; }

private:
    int status_;
};

// The CNPJ as it goes into the address: upper case, only 0-9 and A-Z.
QString CNPJParaConsulta(const QString& cnpj);

// GETs the document for the CNPJ and returns its body. Throws
// ErroServicoCNPJ for an error status, std::runtime_error when the service
// cannot be reached or the address is not set.
QByteArray BaixaDadosCNPJ(const QString& cnpj);

// Applies an answer to the person: 0, or 10 when the change log was
// written; 92 when the answer is not a JSON object (nothing is written, not
// even the refresh date).
int AtualizaPessoaCNPJ(const QByteArray& resposta, int idPessoa, int idUsuario, Database& conexao);

// The steps of the answer, each adding its lines to the change log (lines
// separated by a carriage return).
int AtualizaEnderecoCNPJ(const QJsonObject& estabelecimento, int idPessoa, int idUsuario, Database& conexao,
                         QString& logAlteracoes);
int AtualizaContatosCNPJ(const QJsonObject& documento, int idPessoa, int idUsuario, Database& conexao);
int AtualizaInscricoesCNPJ(const QJsonObject& estabelecimento, int idPessoa, int idUsuario, Database& conexao,
                           QString& logAlteracoes);

// The pair's value as text ("" for a missing object or pair, or null);
// numbers without a fraction are written as integers.
QString LeTextoJSON(const std::optional<QJsonObject>& objeto, const QString& nome);
// "yyyy-mm-dd" as a date; an invalid (null) date when year, month (1-12) or
// day (1-31, and real for the month) is not valid.
QDate ConverteDataISO(const QString& texto);
// The abbreviation when tab_estado has it (compared in upper case), else "00".
QString RetornaUFValida(const QString& sigla, Database& conexao);
// Every run of blanks reduced to one blank.
QString CompactaEspacos(const QString& texto);
// One row of MOV_LOG_CONTROLE on the connection's default transaction,
// committed: 0 when written, 99 (and a warning in the program's
// log) on any error. Field and new content 0 are written as null.
int GravaLogControleTexto(int evento, int usuario, int registro, Database& conexao, const QString& texto,
                          const QString& observacao, const QDateTime& dataHora, int campo, int novoConteudo);

namespace people {
// Overrides the base address of the company-registry service (the program
// ini's value when empty).
void setCompanyRegistryAddress(const QString& address);
QString companyRegistryAddress();
}  // namespace people
