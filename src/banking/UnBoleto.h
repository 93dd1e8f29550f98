#pragma once

#include "banking/UnModelosBoleto.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Database;
}

// The boleto of one receivable: the title loaded with its account, payer,
// issuing company, bank and account holder, then numbered by the account's
// collection model, its free field, bar code and digitable line built and
// written back to the title.
//
// Each write stands by itself, committed at once: the account's counter,
// the title's collection number, its bar code and its digitable line. A
// refusal after the numbering leaves the title numbered; its next boleto is
// a second copy of that number.
namespace banking {

struct Boleto {
    int idFinanceiro = 0;

    // Issuing company (its billing address).
    QString empresaNome, empresaCodigo, empresaLogradouro, empresaNumero, empresaComplemento, empresaBairro, empresaCep,
        empresaCidadeEstado, empresaFone, empresaFax, empresaSite, empresaEmail, empresaCnpjCpf, empresaIeRg;

    // Payer (its collection address) and its billing contact.
    QString nmCliente, nmContato, clienteCnpjCpf, clienteLogradouro, clienteNumero, clienteComplemento, clienteCidade,
        clienteCep;

    // Title.
    QDate dtEmissao, dtVencimento;
    QString noDocumento;      // printed in the document box
    QString noDocCobranca;    // collection number as held by the numbering
    bool boletoBranco = false;  // face value zero
    platform::Decimal vlPrincipal, vlDocumento;  // VL_DOCUMENTO, VL_BAIXA (the amount charged)
    platform::Decimal vlDeducoes, vlAcrescimos;
    int diasInstrucao1 = 0, diasInstrucao2 = 0;
    QString instrucao1, instrucao2;  // coded instructions, replaced by the whole text once built
    QString instrucaoTitulo;         // the title's own instruction text
    QString cdIdentificacao;

    // Account.
    int idConta = 0;
    ContaModelo conta;
    QString cdBancoDv, cdAgenciaDv, nmBanco, aplicacao, convenioLider, operacao;
    int proximoNumero = 0;  // the counter as loaded; the numbering takes its own
    QString localPagto, sgEspecie;
    int poMulta = 0;
    platform::Decimal poJuros, vlAdicionalMulta;

    // Account holder (the beneficiary).
    QString nmTitular, enderecoTitular, cidadeTitular, ufTitular, cepTitular;

    // Built by the model.
    bool reimprime = false;
    bool exibeRelatorio = false;
    QString codigoCedente, nossoNumero, campoLivre, codigoBarras, padraoBarras, linhaDigitavel, digitao;
    QString especieDoc, usoBanco;

    // What the print form shows.
    QString recibo;              // caption of the payer's receipt
    bool exibeContato = false;   // the contact label and field
    bool focaNossoNumero = false;  // a second copy's number goes to the movement form's field
    // A blank boleto prints lines to fill in by hand and the nosso número's
    // characters 12 to 21 in their own box.
    QString rotuloPagador;
    QString nossoNumeroEmBranco;

    // Street, ", n° " number, " - " complement, " - " neighbourhood, the
    // empty parts left out.
    QString enderecoEmpresa() const;
    // Street + ", " + number, then " - " complement when there is one.
    QString enderecoFaturamento() const;
};

// Whether a payer's billing contacts may be more than one: a printed
// boleto shows one, so more are refused; the remittance's numbering prints
// none and takes the first.
enum class ContatoCobranca { UmSo, OPrimeiro };

// Loads the title. Refused, with the reason, when the title does not
// exist, has no current account or (`UmSo`) its payer has more than one
// billing contact.
Boleto CarregaBoleto(platform::db::Database& db, int idFinanceiro, ContatoCobranca contato = ContatoCobranca::UmSo);

// Numbers the loaded title by its model and builds its numbers, writing
// them back. A title with a collection number is a second copy and never
// takes a number from the account.
void MontaBoleto(platform::db::Database& db, Boleto& b);

}  // namespace banking
