#pragma once

#include "platform/db/Connection.h"

#include <QChar>
#include <QString>

// Document numbers: CPF and CNPJ check digits, the firm's policy for a
// number another person already has, state registrations, vehicle plates
// and state abbreviations.

// True when the text is 11 digits whose two check digits are right. A masked
// number ("123.456.789-09") is false.
bool ValidaCPF(const QString& cpf);

// Value of a CNPJ character for the check digits: its code minus 48, so
// "0"-"9" are 0-9 and "A"-"Z" (lower case raised first) 17-42. Throws
// std::invalid_argument "Caractere inválido no CNPJ." for any other character.
int ValorCaracterCNPJ(QChar caracter);

// True when the CNPJ (masked or not, letters allowed in its first 12
// positions, any case) has 14 characters and both check digits are right.
bool ValidaCNPJAlfanumerico(const QString& cnpj);

// Checks a CPF (tipo 1) or CNPJ (tipo 2) typed for the person and applies the
// duplicate policy of tab_parametro.TP_TRATAMENTO_CNPJ_CPF, telling the user
// by message box. Returns the number to store: the number without its mask,
// the previous number (an authorisation refused) or empty (refused).
QString ValidaCNPJCPF(int tipo, int idPessoa, const QString& numero, const QString& numeroAnterior);
// The same with the other persons read in the unit of work given (a person
// it has just written counts); the policy is the firm's setting.
QString ValidaCNPJCPF(platform::db::Transaction& tr, int tipo, int idPessoa, const QString& numero,
                      const QString& numeroAnterior);

// True when the state registration is NOT valid for the state; false for an
// empty state (nothing is checked).
bool ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);

// The words a legal entity's state registration may hold in place of a
// number ("ISENTO", "MEI") are for ICMS contributors only: the refusal
// the documents and the person register both give a non-contributor
// ("S" in `ctContribuinte` is a contributor), empty when none applies.
QString RecusaInscricaoSemContribuinte(const QString& tpPessoa, const QString& inscricao, const QString& ctContribuinte);

// True when the plate is in neither the former (ABC1234) nor the Mercosul
// (ABC1D23) format; case does not matter.
bool PlacaVeiculoInvalida(const QString& placa);

// True when the upper-cased text is one of the 27 state abbreviations.
bool SiglaEstadoValida(const QString& sigla);

namespace shared {

// What the duplicate policy needs of the logged-in session: the user's group
// and the administrator-authorisation dialog (TfrmAutorizacaoUsuario). The
// application shell installs the real one; until it does, the default
// answers group 0 (not an administrator) and "not authorised".
class AutorizacaoAdministrador {
public:
    virtual ~AutorizacaoAdministrador() = default;
    // Group of the logged-in user; 1 is the administrators'.
    virtual int grupoUsuario() const { return 0; }
    // Opens the administrator-authorisation dialog showing the notice; true
    // when an administrator authorised the operation.
    virtual bool TfrmAutorizacaoUsuario(const QString& aviso) { return false; }
};

// The installed one (the default when none is).
AutorizacaoAdministrador& autorizacaoAdministrador();
// Installs an implementation, not owned; nullptr restores the default.
void setAutorizacaoAdministrador(AutorizacaoAdministrador* autorizacao);

}  // namespace shared
