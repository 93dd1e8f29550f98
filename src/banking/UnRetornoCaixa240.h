#pragma once

#include "banking/UnRetorno.h"

// Caixa Econômica Federal CNAB 240 returns of the SIGCB collection (layout
// 040): collection model 15. Each segment T is paired with the segment U
// that follows it.
namespace banking {

// Whether a CNAB 240 line is a detail record (record type "3" at 008) of
// the segment `letra` (014), as FEBRABAN's layout tells them apart: a
// header or trailer (types 0, 1, 5 and 9) is never a segment, whatever it
// holds at 014.
bool segmento240(const QString& linha, QChar letra);

// The message when the first line is not a SIGCB 040 return of the
// beneficiary `cedente`; empty when it is.
QString verificaCabecalhoCaixa240(const QString& linha, const QString& cedente);

// A segment T and its segment U as plain values; `falha` tells a pair that
// cannot be read. `dataLote` is the batch header's date of recording.
LinhaRetorno leSegmentosCaixa240(const QString& t, const QString& u, const std::optional<QDate>& dataLote);

void retornoCaixa240(ExecucaoRetorno& execucao, const QStringList& linhas);

// The amounts of a segment U as FEBRABAN's CNAB 240 places them: interest,
// fine and charges (018-032), discount (033-047), rebate (048-062), amount
// paid (078-092) and net credit (093-107).
void valoresSegmentoU240(LeitorPosicoes& pu, LinhaRetorno& l);
// The dates of a segment U: the occurrence (138-145), the day the title is
// settled and the return's date, and the bank's credit (146-153).
void datasSegmentoU240(LeitorPosicoes& pu, LinhaRetorno& l);
// Why a pair cannot be read: a movement code that is no number, else the
// first field of the T, then of the U, that could not be read; empty when
// it can.
QString falhaPar240(const LinhaRetorno& l, const LeitorPosicoes& pt, const LeitorPosicoes& pu);

// What the CNAB 240 returns do differently with a pair of segments.
struct Regras240 {
    // The fallback search compares the document's first six characters.
    bool seisPrimeiros = false;
    // A payment below the balance settles at the net amount credited.
    bool creditoLiquidoAbaixo = false;
    // Without the title's id, the nosso número as the bank returns it
    // before the document number.
    bool porNossoNumero = false;
    // Where in the stored nosso número (1-based) the characters the
    // remittance sends, and the bank returns, start; 0: the whole number.
    int nossoNumeroDe = 0;
    // The bank's fee and other charges are booked: the settlement and the
    // account's credit are the net amount credited, the credit dated the
    // bank's credit date.
    bool tarifaNoCredito = false;
    // The notice whose fee (T 199-213) the bank debits on the account
    // ("Débito de tarifas/custas"): booked as the account's fee; -1 none.
    int codigoDebitoTarifa = -1;
    QString avisoDocumento = QStringLiteral("Aviso sobre o documento");
    QString dataRetornoIncorreta = QStringLiteral("Data do retorno incorreta");
    // The layout's own log line (the title found, or null); the return
    // log's line when not set.
    std::function<void(const LinhaRetorno&, const TituloRetorno* titulo, const QString& devedor, const QString& mensagem)> registra;
    // The layout's own log line shows a found title's settled value and due
    // date (041-058, 063-072) where it shows the amount paid and the
    // occurrence date for a line without a title.
    bool logDoTitulo = false;
};

// The title of the account with the line's id; without one, the one
// receivable of the account due on `vencto` whose document is the line's
// document number (with `seisPrimeiros`, whose first six characters are).
// With `porNossoNumero`, before the document the one receivable whose
// stored nosso número (from `nossoNumeroDe`, see Regras240) is the bank's.
std::optional<int> localizaTituloRetorno(platform::db::Transaction& tr, int idConta, const LinhaRetorno& l,
                                         const std::optional<QDate>& vencto, bool seisPrimeiros, bool porNossoNumero = false,
                                         int nossoNumeroDe = 0);

// The log of the returns that keep their own: the heading (file, date and
// the column line) and one CNAB 240 pair's line (debtor, amount paid,
// occurrence date, the identification `nossoNumero` holds, the message).
QStringList cabecalhoLogProprio(const QString& arquivo, const QDate& hoje);
// With `titulo`, its settled value and due date in 041-058 and 063-072.
QString linhaLogPar240(const LinhaRetorno& l, const QString& devedor, const QString& mensagem,
                       const TituloRetorno* titulo = nullptr);

// The pairs of a CNAB 240 return with that log: each segment T completed by
// the segment U right after it (a T without one is logged), read by `le`,
// the due date at `inicioVencto` of the T, then treated by trataPar240.
void percorrePares240(ExecucaoRetorno& execucao, const QStringList& linhas,
                      const std::function<LinhaRetorno(const QString& t, const QString& u)>& le, int inicioVencto,
                      Regras240 regras);

// One pair T/U read into `l`: the title located within the account (by id,
// else by document and due date when exactly one title has them), its
// occurrence stored and a settlement booked in the title's unit of work.
void trataPar240(ExecucaoRetorno& execucao, LinhaRetorno& l, const std::optional<QDate>& vencto,
                 const std::optional<QDate>& ocorrencia, const Regras240& regras);

}  // namespace banking
