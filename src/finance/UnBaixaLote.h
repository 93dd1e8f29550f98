#pragma once

#include "finance/UnGestaoFinanceira.h"
#include "platform/core/Decimal.h"
#include "platform/db/MemoryTable.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// "Baixar Contas Pendentes por Lote" without a window: the search of open
// documents as one statement with bound values under the user's whole
// financial access, the work table `mt` with its marks (the counters and
// targets are those of "Gestão Financeira"), the paid or received amount of
// a row worked from its deductions and additions, the checks of a run and
// the run itself as one unit of work.

namespace finance {

// --- search ----------------------------------------------------------------------------------------

struct FiltrosBaixaLote {
    int tipoMovimento = 1;  // 0: every type
    bool emissaoAtiva = false;
    QDate emissaoInicial, emissaoFinal;
    bool vencimentoAtivo = false;
    QDate vencimentoInicial, vencimentoFinal;
    bool incluirDataLimite = false;  // "Incluir os documentos com data limite ..."
    QString numeroOperacao;          // digits only
    QString refCliente;
    std::optional<int> empresa, pessoa, motivo, centroCusto, conta, formaPagto, situacaoCobranca, grupoPessoa;
    int ordenacao = 4;  // item of TitulosOrdenacaoBaixaLote
};

// "<NENHUMA>", "Credor / Devedor", "Nº Documento", "Data Emissão",
// "Data Vencimento", "Valor", "Doc. Cobrança".
QStringList TitulosOrdenacaoBaixaLote();

// A refusal of the search or of a run: the message and the control that
// takes the focus (empty: none).
struct RecusaBaixaLote {
    QString mensagem;
    QString campo;
    bool erro = false;  // an error box rather than a warning
};

// The date checks of the search, in the screen's order.
std::optional<RecusaBaixaLote> VerificaFiltrosBaixaLote(const FiltrosBaixaLote& f);

// A due period starting on a Monday asks whether to take in the weekend.
bool PerguntaFimDeSemanaBaixaLote(const FiltrosBaixaLote& f);
extern const char* const kPerguntaFimDeSemana;  // "Incluir o fim de semana no período de vencimento?"

// The search statement: open documents of the filters, under the login's
// flags and the user's financial restriction (released motives included).
SqlGestao MontaPesquisaBaixaLote(const FiltrosBaixaLote& f, const AcessoGestao& a);

// The work table's fields (`seleciona`, `credordevedor`, `vlbaixa`, ...)
// and the grid's columns with their titles.
void PreparaTabelaBaixaLote(platform::db::MemoryTable& mt);
const std::vector<ColunaGestao>& ColunasGradeBaixaLote();

// Runs the search into `mt` (every row unmarked, on the first) and answers
// the counters of a fresh result.
ContadoresMarcacao PesquisaBaixaLote(platform::db::Transaction& tr, const FiltrosBaixaLote& f, const AcessoGestao& a,
                                     platform::db::MemoryTable& mt);

// The lists of tab 3: account motives of the account movement type that
// goes with the search's type (1 and 2 as themselves, any other 0), the
// financial motives of the search's side, and an account motive's history.
std::vector<ItemListaGestao> MotivosContaBaixaLote(platform::db::Transaction& tr, int tipoMovimento);
std::vector<ItemListaGestao> MotivosFinanceirosBaixaLote(platform::db::Transaction& tr, int tipoMovimento);
QString HistoricoMotivoConta(platform::db::Transaction& tr, int idMotivoConta);

// --- the paid or received amount of a row ------------------------------------------------------------

// Deductions: ISS, IR, PIS, COFINS, CSLL retained, discount, rebate, other
// deductions. Additions: "Valor Outros", monetary update, fine, interest,
// other additions.
platform::Decimal TotalDeducoesLinha(const platform::db::MemoryTable& mt, int linha);
platform::Decimal TotalAcrescimosLinha(const platform::db::MemoryTable& mt, int linha);
// Principal + additions - deductions, written into the row's `vlbaixa`.
platform::Decimal CalculaBaixaLinha(platform::db::MemoryTable& mt, int linha);
// "Lançar 10,00 em Deduções" when the target is below the amount, else
// "... em Acréscimos".
QString TextoObjetivoBaixa(const platform::Decimal& objetivo, const platform::Decimal& valor);

// --- the run ---------------------------------------------------------------------------------------

struct AcoesBaixaLote {
    bool baixar = false;
    QDate dataBaixa;
    // "Gerar Novo Movimento em Conta Corrente com o Valor Total"
    bool gerarMovimentoConta = false;
    std::optional<int> contaMovimento, motivoConta;
    QString numDocumento, historico;
    QDate dataExtrato;
    // "Gerar Novo Movimento Financeiro com o Valor Total"
    bool gerarFinanceiro = false;
    std::optional<int> motivoFinanceiro, empresaFinanceiro, pessoaFinanceiro;
    QString docFinanceiro;
    QDate vencimentoFinanceiro;
    // "Alterar Outras Informações"
    std::optional<int> formaPagto, situacaoCobranca, contaAlterada;
    QDate dataSituacao;
    bool alterarVolumes = false;
    QString volumes;

    bool algumaAlteracao() const { return formaPagto || situacaoCobranca || alterarVolumes; }
};

// The checks before a run, in order; `telaMovimentoAberta` tells whether
// the financial movements screen is open. A payoff date ahead of today is
// accepted (a payment scheduled at the bank).
std::optional<RecusaBaixaLote> ValidaAcoesBaixaLote(const AcoesBaixaLote& a, const platform::db::MemoryTable& mt,
                                                    bool telaMovimentoAberta);

// A run stopped by a document (settled meanwhile by another workstation,
// or deleted): the message names it; the caller rolls back and shows it.
class BaixaLoteRecusada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit BaixaLoteRecusada(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

struct ResultadoBaixaLote {
    QList<int> baixados;          // settled, in grid order
    QList<int> alterados;         // altered (payment form, situation, volumes)
    int idFinanceiroGerado = 0;
    int idMovConta = 0;
    QStringList comissoesPagas;   // documents whose commission was already paid
    // What the run settled of each document (its row's payoff value): a
    // grouping document keeps zero once its grouped documents take it.
    std::map<int, platform::Decimal> valoresBaixados;
};

// The run over the marked rows of `mt`, on `tr`, never committed (the
// caller commits, or rolls back on any error): the new financial document
// and the account movement for the marked total, each marked document
// settled with its row's values (re-checked open: one settled meanwhile
// refuses the run naming it), its cost centres, grouped documents and
// commission marks refreshed, then the alterations. Keys from the
// generators. Without a payoff only the alterations run.
ResultadoBaixaLote ExecutaBaixaLote(platform::db::Transaction& tr, const AcoesBaixaLote& a, const FiltrosBaixaLote& f,
                                    const platform::db::MemoryTable& mt);

// The statement date of a payoff by the payment form's rule: 2 the payoff
// date; 3 the payoff date moved on by the account's floating business days
// (no account: the payoff date); anything else none.
QDate DataExtratoBaixa(int gravaDataExtrato, const QDate& dataBaixa, bool temConta, int diasFloating);

// --- bordereau -------------------------------------------------------------------------------------

struct LinhaBordero {
    int idFinanceiro = 0;
    QString pessoa, documento, docCobranca, historico;
    QDate emissao, vencimento;
    platform::Decimal valor;
};
// The settled documents as the bordereau prints them, read by their ids;
// each with the value the run settled (`valores`) where it is given, so a
// grouping document's row shows what its summary counts.
std::vector<LinhaBordero> LinhasBordero(platform::db::Transaction& tr, const QList<int>& ids,
                                        const std::map<int, platform::Decimal>& valores = {});

struct ContaBordero {
    QString agencia, conta;  // "1234" + digit; "56789-0"
};
ContaBordero DadosContaBordero(platform::db::Transaction& tr, int idConta);

// What the payment or receipt bordereau prints: the title ("Borderô de
// Pagamento" for payables of type 1, else "Borderô de Recebimento"), the
// person heading and signature line, the summary, the account band when
// an account movement was written, and the documents.
struct DadosBordero {
    QString titulo, pessoa, responsavel;
    QString qtdeDocumentos, valorTotal, dataBaixa, formaPagto;
    bool contaCorrente = false;
    QString nomeConta, agencia, conta, motivo, numDocumento, historico, dataExtrato;
    std::vector<LinhaBordero> linhas;
};
DadosBordero MontaDadosBordero(int tipoMovimento, const std::vector<LinhaBordero>& linhas);

// The bordereau's layout lives with the reports, which install the routine
// that previews it; without one the user is told it is not available.
using ImpressaoBordero = std::function<void(const DadosBordero&)>;
void InstalaImpressaoBordero(ImpressaoBordero impressao);
void ImprimeBorderoPagtoRecebto(const DadosBordero& dados);

}  // namespace finance
