#pragma once

#include "banking/UnLeitorOFX.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/db/MemoryTable.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// "Conciliação Bancária com OFX" without a window: a statement in OFX
// checked against a current account (bank, agency and account cut from
// ACCTID by bank), its lines found or pending by their FITID among the
// account's movements (mov_conta), the automatic pass (one unreconciled
// movement of the same day, value and direction), a line reconciled with a
// chosen movement and the reconciliation undone. Every statement runs on
// the caller's unit of work; the caller commits or rolls back.

namespace banking {

inline const QString kSituacaoPendente = QStringLiteral("Pendente");
inline const QString kSituacaoEncontrado = QStringLiteral("Encontrado");

// The banks whose statements the screen reads: 001, 104, 237, 341, 399.
bool BancoHomologadoConciliacao(const QString& cdBanco);

// The current account a statement is reconciled with; its codes trimmed.
struct ContaConciliacao {
    int idConta = 0;
    QString nome, banco, agencia, conta;
};
// The accounts with bank, agency and account all filled, by name.
finance::ItensEscolha ContasConciliacao(platform::db::Transaction& tr);
std::optional<ContaConciliacao> LeContaConciliacao(platform::db::Transaction& tr, int idConta);

// The agency and account parts of ACCTID for the file's bank (empty agency
// where the bank writes none).
struct PartesContaOFX {
    QString agencia, conta;
};
PartesContaOFX CortaContaOFX(int banco, const QString& acctId);

// The statement against the account: refused (with the screen's message)
// when it lacks the bank or the account, or when they are not the
// account's.
void ValidaArquivoConciliacao(const LeitorOFX& leitor, const ContaConciliacao& conta);

// The work table: DATA, HISTORICO (50), TIPO, VALOR (unsigned), SITUACAO,
// ID_OFX, VALOR_REAL (signed), TYPE.
void PreparaLinhasConciliacao(platform::db::MemoryTable& t);

struct ContagemConciliacao {
    int pendentes = 0, encontrados = 0;
};
// The statement's lines, each "Encontrado" when a movement of the account
// holds its FITID, "Pendente" otherwise.
ContagemConciliacao CarregaLinhasConciliacao(platform::db::Transaction& tr, int idConta, const LeitorOFX& leitor,
                                             platform::db::MemoryTable& t);

// 2 (credit) for a "Crédito" line, 1 otherwise.
int DirecaoLinha(const QString& tipo);

// The note appended to a reconciled movement's observation, and the
// observation without it.
QString NotaConciliacao(const QString& type, const QString& historico, const QString& idOfx);
QString RemoveNotaConciliacao(const QString& observacao);

// The line (date, FITID, type, memo) written into the movement, which must
// still be unreconciled: false, writing nothing, when it is not (another
// workstation reconciled it first).
struct LinhaConciliacao {
    QDate data;
    QString idOfx, type, historico;
};
bool ConciliaMovimento(platform::db::Transaction& tr, int idMovConta, const LinhaConciliacao& linha);
LinhaConciliacao LinhaAtual(const platform::db::MemoryTable& t);

// The unreconciled movements of the account dated (or with statement date)
// on the day, of that value and direction.
std::vector<int> CandidatosConciliacao(platform::db::Transaction& tr, int idConta, const QDate& dia,
                                       const platform::Decimal& valor, int direcao);

// The titles settled in the account within the range (by settlement or
// statement date), of the amount settled (VL_BAIXA) and the direction (a payment type a
// debit, a receipt type a credit), that no account movement holds yet: the
// settlement dialog writes none, so the statement line of such a receipt
// has no movement to meet until the title's "Criar um Movimento de Conta
// Corrente" makes it.
struct TituloSemMovimento {
    int id = 0;
    QDate baixa;
    QString documento, pessoa;
};
std::vector<TituloSemMovimento> TitulosSemMovimentoConciliacao(platform::db::Transaction& tr, int idConta, const QDate& de,
                                                               const QDate& ate, const platform::Decimal& valor, int direcao);
// "documento 12/A de FULANO, baixado em 05/03/2026", the titles joined by "; ".
QString DescreveTitulosSemMovimento(const std::vector<TituloSemMovimento>& titulos);

// A pending line the automatic pass left, and why.
struct PendenciaConciliacao {
    enum Motivo { SemMovimento, VariosMovimentos, TituloSemMovimento };
    Motivo motivo = SemMovimento;
    QDate data;
    platform::Decimal valor;
    QString tipo, historico;
    QString titulos;  // TituloSemMovimento: the titles described
};

// The automatic pass over every pending line (the filter cleared): a line
// with exactly one candidate is reconciled with it and becomes
// "Encontrado". The number of lines reconciled; each line left pending,
// with why, into `pendencias` when given.
int ConciliacaoAutomatica(platform::db::Transaction& tr, int idConta, platform::db::MemoryTable& t,
                          std::vector<PendenciaConciliacao>* pendencias = nullptr);
// What the pass says at its end: "Processamento Concluído com Sucesso" when
// no pending line was left; else how many were reconciled, and each line
// left with why and what the user does about it.
QString MensagemConciliacaoAutomatica(int feitas, const std::vector<PendenciaConciliacao>& pendencias);

// Undo of a line: the movements made from it (ST_OFX "I") deleted, the
// others' FITID cleared and each one's own observation stripped of its
// note; the statement date is kept.
void DesfazConciliacao(platform::db::Transaction& tr, int idConta, const QString& idOfx);

// The movements of the account reconciled with the FITID.
std::vector<int> MovimentosConciliados(platform::db::Transaction& tr, int idConta, const QString& idOfx);

// --- a line handled by hand ---------------------------------------------

// The motives of a direction (1 debit, 2 credit), by description.
finance::ItensEscolha MotivosContaDirecao(platform::db::Transaction& tr, int direcao);

// The unreconciled movements of the account dated within the range, of the
// value and direction (and of the motive, when one above 0 is given), by
// date.
struct MovimentoPesquisado {
    int id = 0;
    QDate data;
    QString historico, motivo;
};
std::vector<MovimentoPesquisado> PesquisaMovimentosConciliacao(platform::db::Transaction& tr, int idConta, const QDate& de,
                                                               const QDate& ate, const platform::Decimal& valor, int direcao,
                                                               int idMotivo);

// A value typed as on screen, "1.234,56", read with the Brazilian format
// whatever the system's; nothing when it is not one.
std::optional<platform::Decimal> LeValorTela(const QString& texto);

// A current-account movement as the entry dialog shows and saves it.
struct MovimentoCC {
    int id = 0;  // 0 for a new one
    int idConta = 0;
    QDate data, extrato;
    int direcao = 0;
    platform::Decimal valor;
    QString historico;
    int idMotivo = 0, idFavorecido = 0;
    QString observacao, idOfx;
    bool doExtrato = false;  // created from a statement line (ST_OFX "I")
};
// The movement a line creates: dated the line's day, its history the OFX
// type, " - " and the memo (50 characters), its observation the note.
MovimentoCC NovoMovimentoDaLinha(int idConta, int direcao, const platform::Decimal& valor, const LinhaConciliacao& linha);
std::optional<MovimentoCC> LeMovimentoCC(platform::db::Transaction& tr, int idMovConta);
// Saves it: a motive is required; a blank history takes the motive's. A new
// one gets its key from the generator and is refused when the account
// already holds its FITID; an existing one changes only history, motive,
// payee and observation. The movement's key.
int GravaMovimentoCC(platform::db::Transaction& tr, MovimentoCC& m);
// The person's search name (empty when there is none).
QString NomeFavorecido(platform::db::Transaction& tr, int idPessoa);

}  // namespace banking
