#pragma once

#include "banking/UnBoleto.h"
#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::db {
class Database;
}

// Printing boletos: the values of one printed page copied from a built
// boleto, the checks a title and its account pass before a boleto is built,
// the boleto of one receivable and the batch run over a list of titles.
// Reads and writes go through the database given (the main connection in
// the program), each write committed at once as the numbering's are.
namespace banking {

// What one boleto page prints. The receipt caption, the contact line and
// the blank-boleto lines belong to the row, so a run of several boletos
// prints each with its own.
struct TituloRegistro {
    QString idFinanceiro, nmPessoa, cdEmpresa, endereco, noCep, cidadeEstado, noFone, noFax, nmWebSite, nmEmail,
        noCnpjCpf, noIeRg, nmCliente, noCobranca, noDocumento, codigoCedente, nossoNumero, carteira;
    QDate dtEmissao, dtVencimento;
    platform::Decimal vlPrincipal, vlDocumento, vlDeducoes, vlAcrescimos;
    QString nmBanco, cdBanco, cdBancoDv, nmTitular, enderecoTitular, cidadeTitular, cepTitular, ufTitular,
        noCnpjCpfCliente, enderecoFaturamento, cepFat, cidadeEstadoFat, dsLocalPagto, sgEspecie, cdIde, espDoc,
        nmContato, instrucao1, instrucao2, linhaDigitavel, codigoBarra, usoBanco;
    QString cnpjTitular;  // the account holder's CNPJ or CPF, masked
    // A second copy of a model whose number goes back to the movement
    // form's collection-number field, and that number as stored.
    bool focaNossoNumero = false;
    QString noDocCobranca;

    QString recibo;
    bool exibeContato = false;
    bool boletoBranco = false;
    QString rotuloPagador;

    // The beneficiary code as printed: Caixa (104) titles whose nosso número
    // is not 19 characters long print it as 0000.000.00000000-0.
    bool mascaraCaixa() const;
    QString codigoCedenteImpresso() const;
    QString tituloInstrucoes() const;
    // The "Sacador / Avalista" line names the issuing company only when the
    // account belongs to someone else.
    bool sacadorAvalista() const { return nmTitular != nmPessoa; }
};

// Copies a built boleto. Model 12 prints "REAL" as the currency species;
// the batch run leaves the company code out (its pages take no picture from
// the people's folder).
TituloRegistro PreencheTitulo(platform::db::Database& db, const Boleto& b, bool comCodigoEmpresa = true);

// The firm's logo of the parameters (a JPEG), empty without one.
QByteArray LogoEmpresa(platform::db::Database& db);

// The CNPJ (14 characters or any other length) or CPF (11) as printed.
QString MascaraCnpjCpfTitular(const QString& numero);

// The account check: 0 when the account can print boletos, else the code of
// the first gap (see MensagemContaBoleto). The movement form tests the print
// option (11) before the bank (10) and the counter (9); the batch form tests
// them in the order of their codes.
int ValidaContaBoleto(platform::db::Database& db, int idConta, bool ordemDosCodigos = false);
QString MensagemContaBoleto(int codigo);
// The account's collection model, 0 without one.
int ModeloCobrancaConta(platform::db::Database& db, int idConta);

// The duplicate check of a title's commercial operation and the invoice
// numbers added once to the title's instructions. Refused when a duplicate
// has not been printed and the firm requires it (the message given, or the
// single boleto's when empty). True when the instructions changed.
bool IncluiNotaFiscalInstrucoes(platform::db::Database& db, int idFinanceiro, int idNfComercio,
                                const QString& recusa = QString());

// The movement form's boleto: the title's checks in their order, each
// refused with its message.
void VerificaBoletoTitulo(platform::db::Database& db, int idFinanceiro);
// Builds (numbering it the first time) and copies the boleto of one title
// that passed the checks; false for a model without printed boleto.
bool GeraBoletoModelo(platform::db::Database& db, int idFinanceiro, TituloRegistro& titulo);

// "Boleto " + document number + " " + payer's short name + " " + issue date,
// the name suggested when the preview is saved.
QString NomeBoleto(platform::db::Database& db, int idFinanceiro);

// --- the batch form ---------------------------------------------------------------------

struct FiltroCobranca {
    int idEmpresa = 0;
    QDate inicial, final;
    int idConta = 0;
    int idCliente = 0;
    int idNfComercio = 0;
    bool mostrarImpressos = false;
};

struct TituloCobranca {
    int idFinanceiro = 0;
    int idPessoa = 0;
    int idNfComercio = 0;
    QString devedor, documento, noDocCobranca;
    QDate emissao, vencimento;
    platform::Decimal valor;
    bool imprimir = false;
    bool impresso() const { return !noDocCobranca.trimmed().isEmpty(); }
};

// Clears every title's mark (the form's opening).
void LimpaMarcasBoleto(platform::db::Database& db);
// Writes the marks of the listed titles (only the mark).
void GravaMarcasBoleto(platform::db::Database& db, const std::vector<TituloCobranca>& titulos);
// Refuses a filter without company, dates or account, or an account whose
// boletos the bank prints.
void ValidaFiltroCobranca(platform::db::Database& db, const FiltroCobranca& f);
// The open boleto receivables of the filter by document number, all marked.
std::vector<TituloCobranca> ListaTitulosCobranca(platform::db::Database& db, const FiltroCobranca& f);
// True when the operation has boleto titles on its own account.
bool MarcarMostrarBoletosImpressos(platform::db::Database& db, int idNfComercio);
// The operation's company, date, account and client for the filter.
FiltroCobranca FiltroDaOperacao(platform::db::Database& db, int idNfComercio);
int EmpresaPadrao(platform::db::Database& db);
// The filter's lists: the firm's companies, the accounts whose boletos the
// firm prints, every person; (key, shown name) by name.
using ListaCobranca = std::vector<std::pair<int, QString>>;
ListaCobranca EmpresasCobranca(platform::db::Database& db);
ListaCobranca ContasCobranca(platform::db::Database& db);
ListaCobranca ClientesCobranca(platform::db::Database& db);
// The e-mail of the person's billing contact, empty without one.
QString EmailCobranca(platform::db::Database& db, int idPessoa);

enum class AcaoBoletos { Imprimir, Enviar, ImprimirEnviar };

// Sender, recipient and file base name of an e-mail run; refused without
// client, e-mail folder or the body text file, or without recipient.
struct EnvioBoletos {
    QString pastaEmail;  // ends with a separator
    QString remetente, destinatario, nomeArquivo;
    QString anexo() const;   // the PDF in "Anexos"
    QString saida() const;   // the outbox file in "Caixa de Saída"
};
EnvioBoletos PreparaEnvioBoletos(platform::db::Database& db, int idEmpresa, int idCliente, const QDateTime& agora);
// The e-mail folder with "Anexos" and "Caixa de Saída" created when missing.
void CriaPastasEmail(const EnvioBoletos& e);
void GravaSaidaBoletos(const EnvioBoletos& e);
// "Boletos - " + short name + " - " + yyyymmddhhmmss, a plain file name.
QString NomeArquivoBoletos(const QString& nomeCliente, const QDateTime& agora);

struct LoteBoletos {
    std::vector<TituloRegistro> titulos;
};

// Builds the marked titles of the list in order. A run that prints
// (`impressao`) tells, unmarks and skips a payer without billing address or
// with two billing contacts and a title whose duplicates are unprinted; an
// e-mail run alone sends them (the first billing contact). The invoice
// numbers go into the instructions of every marked title of an operation,
// one just unmarked too. A boleto refused while built ends the run with its
// message (the titles numbered before stay numbered). Marks come from the list, not from the database, so another
// workstation opening the form meanwhile changes nothing of the run.
LoteBoletos GeraBoletosLote(platform::db::Database& db, int idConta, std::vector<TituloCobranca>& titulos, bool impressao = true);

}  // namespace banking
