#pragma once

#include "banking/UnRetorno.h"

#include <functional>

// The frame of the CNAB 400 returns: the header most banks write, the walk
// over the detail lines, the title of a line and the treatment of a line
// once its title is found (the occurrence's category, the settlement's
// checks, the title's unit of work and the closing log line). A bank's
// reader is its positions (leDetalhe...), how it finds a title and the
// rules below.
namespace banking {

// What differs between the banks' returns.
struct RegrasOcorrencia {
    // The date the settlement takes when the user gave none.
    std::optional<QDate> dataBaixa;
    // Whether a line of an unknown code still records its return code.
    bool gravaDesconhecida = false;
    // The code named in the unknown code's message.
    QString codigoDesconhecido;
    // Whether the return code stored is the occurrence code alone (else the
    // code, "-" and the line's complement).
    bool codigoSemComplemento = false;
    // Whether a line without a return date is refused; when not, the title
    // keeps the return date it had.
    bool exigeGeracao = true;
    // The settlement's amounts; liquidacaoPadrao when empty.
    std::function<void(TituloRetorno&, const LinhaRetorno&)> liquidacao;
    // The credit date handed to the settlement's booking.
    std::optional<QDate> dataCredito;
    // The bank's fee and other charges are booked (creditaLiquidacao): the
    // title settles at the amount paid, the account is credited with it and
    // debited with the fee, the statement and both dated the line's credit
    // date.
    bool tarifaNoCredito = false;
    // The notice whose line debits a fee of the title (Bradesco's 28,
    // "Débito de tarifas/custas"): the fee is debited on the account
    // (ExecucaoRetorno::debitaTarifaAviso); -1: none.
    int codigoDebitoTarifa = -1;
    // A second such notice, where the bank has two (Caixa's 31 and 32).
    int outroCodigoDebitoTarifa = -1;
};

// The header of a CNAB 400 collection return as most banks write it: 400
// characters, a return's header "02" at 001-002, the collection service
// "01" at 010-011 and the bank's code `banco` at 077-079. `nome` names the
// bank in the messages ("do Inter", "da CEF"). Empty when it is one.
QString verificaCabecalhoCobranca400(const QString& linha, const QString& banco, const QString& nome);

// How a line's nosso número is compared with the stored one.
enum class ComparaNossoNumero {
    Igual,           // equal to the stored one
    SemSeparadores,  // equal to the stored one without its "-" and "/"
    Digitos,         // the same digits, the stored one without its "-" and "/", both without leading zeros
};

// The title of a CNAB 400 line among the account's receivables: by the id
// the remittance sent (the line's `idFinanceiro`), else by the nosso número
// as the bank returns it, compared with the stored one as `compara` says.
// `encontrados` counts the titles of the nosso número; none when it is not
// exactly one.
std::optional<TituloRetorno> localizaTitulo400(int idConta, const LinhaRetorno& l, const QString& nossoNumero,
                                               ComparaNossoNumero compara, int& encontrados);

// The title of a line as localizaTitulo400 finds it, its id kept for the
// summary; none, and the line logged ("Título não encontrado", "Diversos
// títulos encontrados"), when there is not exactly one.
std::optional<TituloRetorno> tituloDaLinha400(ExecucaoRetorno& e, const LinhaRetorno& l, const QString& nossoNumero,
                                              ComparaNossoNumero compara);

void trataOcorrencia(ExecucaoRetorno& e, const LinhaRetorno& l, TituloRetorno& t, const RegrasOcorrencia& regras);

// The detail lines (record type `tipo`, "1" in most layouts) after a CNAB
// 400 return's header, with the run's progress: each is read by `le` and
// its id kept for the summary; a line that cannot be read is logged and
// left, the others go to `trata`. The summary closes the log.
void percorreDetalhes400(ExecucaoRetorno& e, const QStringList& linhas,
                         const std::function<LinhaRetorno(const QString&)>& le,
                         const std::function<void(LinhaRetorno&, const QString&)>& trata, QChar tipo = QLatin1Char('1'));

// A CNAB 400 return whose header and account were checked before the run
// (verificaArquivoRetorno): the log's heading, then the detail lines
// (percorreDetalhes400).
void percorreRetorno400(ExecucaoRetorno& e, const QStringList& linhas, const std::function<LinhaRetorno(const QString&)>& le,
                        const std::function<void(LinhaRetorno&, const QString&)>& trata, QChar tipo = QLatin1Char('1'));

}  // namespace banking
