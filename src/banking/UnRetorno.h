#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::db {
class Transaction;
}

// Return files of registered collection: the bank's answer to the
// remittances of one collection account. Each detail line is first read
// into plain values (`LinhaRetorno`); the title it speaks of is looked up
// among the titles of the chosen account only; its occurrence is recorded,
// and a payment settles it. Each title is one unit of work: its
// settlement, the documents grouped into it and the current-account credit
// with its link are kept together, or nothing of that title is and its
// line is logged as refused. A run commits its titles in groups, each
// title a savepoint of the group's transaction, with the file's progress
// (MOV_RETORNO_ANDAMENTO): a run cut short loses at most its open group,
// whole titles only, and the next run of the file settles nothing twice.
// The log, ending with the summary of the run, is saved beside the file,
// also when a run stops half-way.
namespace banking {

// --- reading ---------------------------------------------------------------

// The lines of a return file: Latin-1 bytes, lines ended by CR LF, LF or
// CR alone (line ends removed; a last empty line dropped).
QStringList linhasArquivoRetorno(const QByteArray& dados);

// The largest return file read (a larger one is no collection return).
inline constexpr qint64 kTamanhoMaximoRetorno = 64LL * 1024 * 1024;

// Why a file cannot be trusted as a return of the model for the account of
// this agency, number, beneficiary code, agreement (the leading agreement
// of a Banco do Brasil account) and account check digit; empty when it
// can: an empty
// file, one whose first line is no return header of the model's layout,
// the reader's own refusal of the header, a header (or, where the layout
// repeats it, a title line) naming another agency, account, company code
// or agreement, a file without its trailer.
QString verificaArquivoRetorno(int modelo, const QStringList& linhas, const QString& agencia, const QString& conta,
                               const QString& cedente, const QString& convenio = {}, const QString& dvConta = {});
// The title lines of a file (not header, batch records or trailer).
int linhasDeTitulosRetorno(int layout, const QStringList& linhas);

// The title id of a line's control field: the digits as read, "0" when the
// field is empty, holds anything but digits or does not fit a key.
QString idFinanceiroDaLinha(const QString& texto);

// Reads fixed positions (1-based) of one line; the first position that
// cannot be read leaves its reason in `falha()` and reads as empty.
class LeitorPosicoes {
public:
    explicit LeitorPosicoes(const QString& linha) : linha_(linha) {}
    // The text of the positions, trimmed.
    QString texto(int inicio, int largura);
    // An amount: `inteiros` digits of reais followed by two of cents; blanks
    // read as zero.
    platform::Decimal valor(int inicio, int inteiros, const QString& nome);
    // A date written DDMMYY; blanks or zeros give none.
    std::optional<QDate> data(int inicio, const QString& nome);
    // A date written DDMMYYYY (the CNAB 240 files); blanks or zeros give none.
    std::optional<QDate> data8(int inicio, const QString& nome);
    const QString& falha() const { return falha_; }

private:
    bool cabe(int inicio, int largura);
    const QString& linha_;
    QString falha_;
};

// One detail line as plain values (the fields every parser fills).
struct LinhaRetorno {
    QString idFinanceiro = QStringLiteral("0");
    QString nossoNumero;
    // The bank's nosso número, where `nossoNumero` holds another key.
    QString nossoNumeroBanco;
    QString complemento;
    QString comando;         // occurrence code, two digits
    QString dataLiquidacao;  // DDMMYY as read
    QString numeroDocumento;
    QString dataVencto;      // DDMMYY as read
    QString dataGeracao;     // DDMMYY: the file date or the occurrence date
    platform::Decimal valorOriginal, valorRecebido, valorJuros, abatimento, desconto;
    platform::Decimal valorMulta;     // the fine paid, where the line states it apart from the interest
    platform::Decimal tarifa;         // the bank's fee on the title
    platform::Decimal outrasDespesas; // the bank's other charges on the title (protest costs and the like)
    platform::Decimal valorLiquido;   // what the bank credits; zero when the line does not say
    std::optional<QDate> credito;     // the day the bank credits the account
    std::optional<QDate> liquidacao;  // the settlement date's digits as a date
    std::optional<QDate> geracao;     // the date stored as the return's date
    QString falha;  // not empty: the line cannot be read, and why
};

// True when the line carries no due date (blank or "000000"): the bank
// fills it only for some wallets.
bool semVencimento(const LinhaRetorno& l);
// What the bank credits for a settled line: the net amount it states, else
// the amount paid less its fee and other charges.
platform::Decimal creditoLiquido(const LinhaRetorno& l);
// The occurrence codes of one bank in one file layout (400 or 240):
// description and category ("B" settlement, "E" error, "A" notice).
struct Ocorrencia {
    QString descricao;
    QString categoria;
};
using TabelaOcorrencias = std::map<int, Ocorrencia>;
TabelaOcorrencias ocorrenciasBanco(platform::db::Transaction& tr, const QString& banco, int layout = 400);
// The codes of the bank and layout whose return the model reads.
TabelaOcorrencias ocorrenciasModelo(platform::db::Transaction& tr, int modelo);
// The code of a line ("06") as a number; -1 when it is not one.
int codigoOcorrencia(const QString& comando);

// --- log -------------------------------------------------------------------

QStringList cabecalhoLogRetorno(const QString& conta, const QString& arquivo, const QDate& hoje);
// One log line; `devedor` is the debtor's name (blank when unknown).
QString linhaLogRetorno(const LinhaRetorno& l, const QString& devedor, const QString& tipo, const QString& descricao,
                        const QString& observacao);
// The summary block: the titles of the ids (of the account) as they are
// now, grouped by their return code; any number of ids, each title once.
QStringList resumoRetorno(platform::db::Transaction& tr, int idConta, const QStringList& ids,
                          const TabelaOcorrencias& ocorrencias);
// The log beside the file: its last three characters become "log".
QString nomeLogRetorno(const QString& arquivo);

// --- titles ----------------------------------------------------------------

// A title as the settlement reads and writes it.
struct TituloRetorno {
    int idFinanceiro = 0;
    int idTpMovFinanc = 0;
    QDate vencto;
    std::optional<QDate> baixa;
    QString devedor;
    platform::Decimal documento, vlBaixa, abatimento, descontoTit, juros, multa, monetaria, outrosAcrescimos,
        outrasReducoes, irrf, pis, cofins, cs, iss, outros;
    // What the return writes.
    QString cdRetorno;
    std::optional<QDate> dtRetorno;
    QString gerarArquivo;  // ST_EDI_GERAR_ARQUIVO; empty: left as it is
    std::optional<QDate> extrato;          // DT_EXTRATO of a settlement; none: the settlement date
    bool manterExtrato = false;            // without `extrato`, DT_EXTRATO keeps its value
    std::optional<QString> novoDocCobranca;  // the bank's nosso número, when it numbers the boletos
};

// The title with its debtor; none when either is missing.
std::optional<TituloRetorno> carregaTituloRetorno(platform::db::Transaction& tr, int idFinanceiro);

// Standard settlement of an amount paid: the line's rebate, discount,
// interest and fine added to the title, the expected amount worked out, and a
// difference to the amount paid added to the other additions or reductions.
void liquidacaoPadrao(TituloRetorno& t, const LinhaRetorno& l);
// The settlement of the type 7 return: the amount paid becomes the
// settlement, the interest is added, and what remains of the difference to
// the former amount goes to the other additions or reductions.
void liquidacaoTipo7(TituloRetorno& t, const LinhaRetorno& l);

// A settlement or occurrence that cannot be stored: the title's unit of work
// is rolled back and its line logged with this reason.
class RecusaTitulo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bank's deductions on a settled title (fee and other charges: the
// amount paid less the net credit) are the account's own debit, not the
// payer's: the title settles at the amount paid and the account is
// credited with it and debited with the fee beside it
// (ExecucaoRetorno::creditaLiquidacao), so it moves by what the bank
// credited. A net credit above the amount paid is refused (RecusaTitulo).
void verificaTarifaBanco(const LinhaRetorno& l);
// The bank's deductions on a settled line: the amount paid less the net
// credit (zero when the line gives none).
platform::Decimal tarifaBanco(const LinhaRetorno& l);

// Writes the occurrence (and, with `liquida`, the settlement) of the title.
// A notice or an error is recorded on a settled title too; a settlement of
// a title settled meanwhile by another run is refused.
void gravaTituloRetorno(platform::db::Transaction& tr, const TituloRetorno& t, bool liquida);

// Books the amount received for a settled title as a credit of the
// title's account with the account's credit motive, and links the title
// to it. Refused when the title has no financial motive or debtor, or its
// account no credit motive. Returns the movement's key.
// The movement is dated `dataCredito` when given (the bank's credit date),
// else the title's settlement date.
int geraCreditoContaCorrente(platform::db::Transaction& tr, int idFinanceiro, platform::Decimal valor,
                             const std::optional<QDate>& dataCredito = std::nullopt);
// Books a bank's fee on a title as a debit of the title's account, under
// the account's fee motive (ID_MOTIVO_CONTA_TARIFA, a debit motive, the
// account's "Motivo para Débito da Tarifa") and its history, on
// `dataCredito` (else the settlement date); the movement names the title's
// nosso número in `observacao` and is linked to no document (the title's
// own movement is its credit). Refused (RecusaTitulo) when the account has
// no fee motive or it is not a debit's. Returns the movement's key.
int geraDebitoTarifaBanco(platform::db::Transaction& tr, int idFinanceiro, platform::Decimal valor,
                          const std::optional<QDate>& dataCredito = std::nullopt, const QString& observacao = {});

// --- the screen's lists ----------------------------------------------------

// The accounts with a collection model, by name: (key, name).
std::vector<std::pair<int, QString>> contasComModeloCobranca(platform::db::Transaction& tr);
// The account's return folder as stored (trimmed).
QString diretorioRetorno(platform::db::Transaction& tr, int idConta);

// --- the run ---------------------------------------------------------------

struct PedidoRetorno {
    int idConta = 0;
    QString conta;    // the account as shown
    QString arquivo;  // the file as typed
    std::optional<QDate> dataBaixa;  // the settlement date chosen, when asked
    bool gerarCredito = false;
    QDate hoje;
    std::function<void(int linha, int total)> progresso;
};

// What a parser works with during one run.
struct ExecucaoRetorno {
    const PedidoRetorno& pedido;
    QString banco;
    TabelaOcorrencias ocorrencias;
    QStringList log;
    QStringList ids;  // the id of every detail line, for the summary
    int detalhes = 0;  // the file's title lines
    // What the title's unit of work has to add to its log line (how its
    // fee was booked); the next log line takes it.
    QString notaTitulo = {};
    // What the run did, for its closing message and the log's end: the
    // titles' units of work written, the lines that wrote nothing counted
    // by their reason (the log line's observation up to its ":"), the
    // bank's fees debited on the account and their movements, and whether
    // the file had been read to its end before.
    int gravados = 0;
    std::map<QString, int> deixadas = {};
    platform::Decimal tarifasDebitadas = {};
    int debitosTarifa = 0;
    bool jaProcessado = false;
    // Within the title's unit of work: whether it was written, and the fee
    // it debited (counted once the unit is).
    bool unidadeGravada = false;
    platform::Decimal tarifaDaUnidade = {};
    int debitosDaUnidade = 0;

    // Logs one line of the run.
    void registra(const LinhaRetorno& l, const QString& devedor, const QString& tipo, const QString& observacao);
    // Runs `passo` as the title's unit of work and commits it; false (the
    // unit rolled back, the reason in `motivo`) when a step failed.
    bool unidadeTitulo(const std::function<void(platform::db::Transaction&)>& passo, QString& motivo);
    // Writes the title's return marks and, when `liquida`, its settlement
    // (gravaTituloRetorno). A settlement date chosen on the screen is also
    // the statement date, whatever day the bank credited.
    void gravaTitulo(platform::db::Transaction& tr, TituloRetorno& t, bool liquida);
    // Settles the grouped documents and books the credit when asked; inside
    // the title's unit of work.
    void depoisDaLiquidacao(platform::db::Transaction& tr, int idFinanceiro, platform::Decimal recebido,
                            const std::optional<QDate>& dataCredito = std::nullopt);
    // The same for a settlement whose bank's fee is booked: the account is
    // credited with the amount paid and, when the bank deducted a fee or
    // other charges (tarifaBanco), debited with them under the account's fee
    // motive, so it moves by the net amount the bank credited. An account
    // without the fee motive is credited with the net amount, which the log
    // line tells (`notaTitulo`).
    void creditaLiquidacao(platform::db::Transaction& tr, int idFinanceiro, const LinhaRetorno& l,
                           const std::optional<QDate>& dataCredito);
    // A notice that debits a fee of the title (Bradesco's "Débito de
    // tarifas/custas"): with the credits asked, the fee of the line is
    // debited under the account's fee motive on the line's date, once: a
    // second run of the file finds it booked and books nothing.
    void debitaTarifaAviso(platform::db::Transaction& tr, const TituloRetorno& t, const LinhaRetorno& l,
                           const std::optional<QDate>& data);
};

// A header that is not the parser's: its message, and nothing is changed.
class CabecalhoRecusado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The closing message of a run: "Arquivo processado com sucesso" only
// when titles were written and no line was left out; otherwise how many
// lines wrote nothing and why, and a file read to its end before says so.
QString mensagemFimRetorno(const ExecucaoRetorno& execucao);

// The checks of the screen, the parser of the account's collection model
// and the log file (saved also when the run stops; a later run of a file
// adds its log after the earlier one's). Returns the log's path.
// The checks tell the user and abort (platform::ui::refuse).
QString processaRetorno(const PedidoRetorno& pedido);

// The run without the screen's checks: the lines of the file through the
// parser of `modelo`; the log lines, the summary included, in `log`.
// Throws CabecalhoRecusado, before anything is changed, for a file that
// cannot be trusted (verificaArquivoRetorno). A file already read to its
// end for the account is read again with a note: its settled titles are
// told as settled, never settled twice.
void executaRetorno(ExecucaoRetorno& execucao, int modelo, const QStringList& linhas);

// The titles a run commits at once (500; the tests set fewer).
void defineTitulosPorGrupoRetorno(int titulos);

// True when the collection model has a return parser.
bool modeloComRetorno(int modelo);
// The bank whose occurrence codes describe the model's returns.
QString bancoDoModelo(int modelo);

}  // namespace banking
