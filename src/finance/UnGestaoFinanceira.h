#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/MemoryTable.h"
#include "platform/db/Sql.h"
#include "shell/UnRestricoesUsuario.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// "Gestão Financeira" without a window: the filters of the search as one
// statement with its bound values, the user's access conditions, the guard
// count, the result table `mt` with its per-type totals and the balance
// before the period, the marks with their counters and targets, the scopes
// the batch actions walk and their id lists, and the period and type rules
// of the filter controls.
//
// Every value the user types or picks is a bound parameter; only keys of
// the program's own lists, column names and fixed texts are statement
// text. The access conditions (the login's flags and the user's financial
// restriction) enter every statement of the search, the guard count and
// the balance alike.

namespace finance {

// "Situação da Baixa", "Tipo de Vencimento" and "Tipo de Movimento", in the
// order of their items.
enum class SituacaoBaixa { Baixados = 0, Pendentes = 1, Todos = 2 };
enum class TipoVencimento { Passado = 0, PresenteFuturo = 1, Todos = 2 };
enum class TipoMovimentoGestao { Pagamentos = 0, Recebimentos = 1, Todos = 2 };

// A period of the filters: set when its start is a date (an empty end
// counts as the start).
struct PeriodoGestao {
    QDate inicial;
    QDate final;
    bool ativo() const { return inicial.isValid(); }
};

// The six periods, by the selector of their "Criar Período" button.
enum class PeriodoFiltro { Emissao = 1, Vencimento, Baixa, Extrato, SituacaoAlterada, Remessa };

struct FiltrosGestaoFinanceira {
    SituacaoBaixa situacaoBaixa = SituacaoBaixa::Todos;
    TipoVencimento tipoVencimento = TipoVencimento::Todos;
    TipoMovimentoGestao tipoMovimento = TipoMovimentoGestao::Todos;
    // "Incluir ... a confirmar", "... sem movimento", "... antecipados"
    bool incluirAConfirmar = false, incluirSemMovimento = false, incluirAntecipados = false;
    // "Outras Opções"
    bool excluirTransferencia = false, excluirTransferenciaMesmoTitular = false, categoriaLiberado = false;
    bool semContaCorrente = false, semVinculoOperacao = false, semDataExtrato = false, comVinculoOperacao = false;
    bool saldoCliente = false, docAgrupado = false, docGeradoAgrupado = false, reciboImpresso = false;
    bool reciboNaoImpresso = false, comissaoGerada = false, comContaCorrente = false, comDataExtrato = false;
    PeriodoGestao emissao, vencimento, baixa, extrato, remessa, situacaoAlterada;
    // "Não incluir cobranças já remetidas ao banco", "Não incluir boletos já impressos"
    bool naoRemetidas = false, naoImpressos = false;
    // The lookups: a key, or nothing.
    std::optional<int> empresa, credorDevedor, vendedor, motivo, tipoPagtoNFe, centroCusto, conta, formaPagto;
    std::optional<int> tipoMovFinanc, situacaoCobranca, grupoMotivo, grupoCusto, cobrador;
    bool pessoaMesmoGrupo = false;  // "*" beside "Credor / Devedor"
    // Edits, as typed.
    QString nrEvento, noReferencia, noReferenciaOriginal, numComprovante, codigoBanco, numRemessa, nossoNumero;
    QString noDoc, historico;
    bool noDocInicial = false;  // "*" beside "Nº Doc": numbers beginning with it
    int idFinanceiro = 0;
    bool valorInicialAtivo = false, valorFinalAtivo = false;
    platform::Decimal valorInicial, valorFinal;
    // "Cobrança Bancária"
    bool boletosNaoImpressos = false, remessaPendente = false, retornoPendente = false, retornoErro = false;
    // "Limitar a Quantidade de Registros da Pesquisa"
    bool ultimosRegistros = false;
    int numRegistros = 30;
    // The ordering's item, -1 for none.
    int ordenacao = 4;

    PeriodoGestao& periodo(PeriodoFiltro p);
};

// The items of "Ordenação" (both combos).
QStringList TitulosOrdenacaoGestao();

// What a movement type (1 PAG .. 8 RAN) stands for, as the screen hints it;
// empty for any other value.
QString DicaTipoMovimentoFinanceiro(int idTipo);

// Who searches: the login's flags ST_FINANCEIRO and ST_FATURAMENTO and the
// user's financial access record.
struct AcessoGestao {
    QString stFinanceiro;
    QString stFaturamento;
    TRestricaoAcessoFinanceiroUsuario restricao;
};
// The logged-in user's.
AcessoGestao AcessoUsuarioGestao(const QString& stFinanceiro, const QString& stFaturamento);

// The login's flags as a condition on the alias's type column: both 'S'
// nothing; only ST_FINANCEIRO types 1, 3, 5; only ST_FATURAMENTO 2, 4, 6;
// neither, no row.
QString CondicaoAcessoLogin(const AcessoGestao& a, const QString& alias);
// Both conditions joined, on the document alias and the motive alias (the
// same ones for the search and the balance): empty when there is none.
QString CondicaoAcessoGestao(const AcessoGestao& a, const QString& aliasDoc, const QString& aliasMotivo);

// True when at least one filter counts (the inclusion, transfer and
// category options, "Todos" and the ordering do not).
bool ExisteFiltroInformado(const FiltrosGestaoFinanceira& f);

// "Apenas retorno de cobrança com erro" with another pending-collection
// option: those are unchecked; true when something changed (the screen
// warns).
bool VerificaFiltrosCobranca(FiltrosGestaoFinanceira& f);
extern const char* const kAvisoFiltrosCobranca;

// A payoff period with "Pendentes" turns the situation to "Todos"; true when
// it did.
bool AjustaSituacaoBaixa(FiltrosGestaoFinanceira& f);

// Choosing a "Tipo de Movimento Financeiro": its inclusion option checked,
// and "Tipo de Movimento" turned to "Todos" when the type is of the other
// side.
void AjustaOpcoesTipoMovimento(FiltrosGestaoFinanceira& f, int tipo);

// The statement of the search and its values. `grupoCredor` is the company
// group of the chosen person (0: none), read by GrupoEmpresaPessoa. An edit
// that must hold a number and does not refuses the search naming it.
struct SqlGestao {
    QString select;   // the whole statement, ordering included
    QString contagem; // the guard's count over the same rows
    platform::db::Params params;
};
SqlGestao MontaFiltroPesquisa(const FiltrosGestaoFinanceira& f, const AcessoGestao& a, int grupoCredor = 0);
int GrupoEmpresaPessoa(platform::db::Transaction& tr, int idPessoa);

// The lookup lists of the filters, each by its description (the movement
// types by their key): the companies, every person, the motives and their
// groups, the accounts, the payment forms and the invoice payment forms,
// the cost centres and their groups, the movement types, the collectors
// (suppliers and employees), the sellers (the persons of category
// "Vendedor"), the collection situations and the person
// groups. Texts trimmed, empty when not informed.
enum class ListaGestao {
    Empresas,
    Pessoas,
    Motivos,
    GruposMotivo,
    Contas,
    FormasPagto,
    FormasPagtoNFe,
    CentrosCusto,
    GruposCusto,
    TiposMovimento,
    Cobradores,
    Vendedores,
    SituacoesCobranca,
    GruposPessoa
};
struct ItemListaGestao {
    int chave = 0;
    QString texto;
};
std::vector<ItemListaGestao> ItensListaGestao(platform::db::Transaction& tr, ListaGestao lista);

// The guard: the documents the search would show (without FIRST).
qint64 ContaDocumentosPesquisa(platform::db::Transaction& tr, const FiltrosGestaoFinanceira& f, const AcessoGestao& a);
constexpr qint64 kLimitePesquisaSemPergunta = 500;
QString PerguntaPesquisaCompleta(qint64 qtde);

// The result table: its fields, their grid titles (null: not shown) and
// display formats.
struct CampoGestao {
    const char* nome;
    platform::db::FieldType tipo;
    int tamanho;  // texts are cut to it
};
const std::vector<CampoGestao>& CamposGestao();
struct ColunaGestao {
    const char* campo;
    const char* titulo;
};
const std::vector<ColunaGestao>& ColunasGradeGestao();
void PreparaResultadoGestao(platform::db::MemoryTable& mt);

// The balance lines: which box they fill.
enum class ModoSaldo { Nenhum = 0, Baixa = 1, Extrato = 2, Vencimento = 3 };

struct TotaisGestao {
    qint64 qtde = 0;
    std::array<platform::Decimal, 9> porTipo{};  // VL_BAIXA by movement type 1..8 (0 unused)
    ModoSaldo modoSaldo = ModoSaldo::Nenhum;
    platform::Decimal saldoInicial, saldoFinal;
    // REC - PAG, RAC - PAC, RSM - PSM, RAN - PAN
    platform::Decimal resultado(int coluna) const { return porTipo[size_t(2 * coluna + 2)] - porTipo[size_t(2 * coluna + 1)]; }
};

// Balance before the period: receipts minus payments of types 1 and 2
// paid (mode 1) or stated (2) before the period's start, or stated up to
// `hoje` (3), for the chosen company, person, cost centre, account, payment
// form, motive group and cost group, under the user's access conditions.
platform::Decimal CalculaSaldoAnterior(platform::db::Transaction& tr, ModoSaldo modo, const FiltrosGestaoFinanceira& f,
                                       const AcessoGestao& a, const QDate& hoje);

// Runs the search: the rows read whole (a failure leaves `mt` as it was),
// then `mt` refilled in the statement's order, unfiltered, on its first row,
// every row unmarked; the totals by type and the balance lines.
TotaisGestao PesquisaGestaoFinanceira(platform::db::Transaction& tr, const FiltrosGestaoFinanceira& f,
                                      const AcessoGestao& a, platform::db::MemoryTable& mt, const QDate& hoje);

// "#,##0.00;#,##0.00 (-)": negative values unsigned followed by " (-)".
QString FormataSaldo(const platform::Decimal& v);

// --- marks ----------------------------------------------------------------------------------------

// "Resumo da Marcação": marked, unmarked and total, quantities and sums of
// `vlbaixa`. They follow the transitions of the mark: a row counts as
// marked only while its `seleciona` is "T".
struct ContadoresMarcacao {
    qint64 qtdMarcados = 0, qtdDesmarcados = 0, qtdTotal = 0;
    platform::Decimal vlMarcados, vlDesmarcados, vlTotal;
};
// The counters of a fresh result: nothing marked.
ContadoresMarcacao ContadoresIniciais(const TotaisGestao& t, const platform::db::MemoryTable& mt);

// Sets the mark of one visible row; the counters change only when the
// row's state does.
void DefineMarca(platform::db::MemoryTable& mt, int linha, bool marcado, ContadoresMarcacao& c);
// A click or Space on the mark: toggles it.
void AlternaMarca(platform::db::MemoryTable& mt, int linha, ContadoresMarcacao& c);
// "Marcar todos", "Desmarcar todos", "Inverter marcação": every visible row,
// back on the first.
void MarcaTodos(platform::db::MemoryTable& mt, ContadoresMarcacao& c);
void DesmarcaTodos(platform::db::MemoryTable& mt, ContadoresMarcacao& c);
void InverteMarcacao(platform::db::MemoryTable& mt, ContadoresMarcacao& c);
bool Marcado(const QVariant& seleciona);

// "Objetivos de Marcação".
struct ObjetivosMarcacao {
    qint64 qtdObjetivo = 0;
    platform::Decimal vlObjetivo;
    qint64 qtdFalta = 0, qtdSobra = 0;
    platform::Decimal vlFalta, vlSobra;
};
void CalculaObjetivosMarcacao(const ContadoresMarcacao& c, ObjetivosMarcacao& o);

// --- scopes of the batch actions -----------------------------------------------------------------

enum class EscopoAcao { RegistroAtual = 0, Marcados = 1, Todos = 2 };
extern const char* const kMensagemEscopoVazio;  // "Indique os documentos para aplicar as ações"

// Restricts `mt` to the scope (the current row, the marked rows, every
// row), on its first row; an empty table or scope refuses with the message
// and leaves `mt` unfiltered. The caller walks the rows and then calls
// mt.clearFilter().
void FiltraRegistrosOpcaoAplicada(platform::db::MemoryTable& mt, EscopoAcao escopo, const QString& mensagem);
// The ids of the scope, in the rows' order; `mt` left unfiltered. Empty
// when the scope has no row.
QList<int> MontaListaIDFinanceiro(platform::db::MemoryTable& mt, EscopoAcao escopo);
// An id list in pieces below the engine's limit of values in one IN list
// ("5,7,9" each): a statement per piece serves a scope of any size.
constexpr int kMaximoIdsPorLista = 1000;
QStringList BlocosListaID(const QList<int>& ids, int maximo = kMaximoIdsPorLista);

// The side of a movement type: 1 for the payment side (odd types), 2 for the
// receipt side and for 0.
int RetornaTipoBaseMovimento(int tipo);

// --- period controls ---------------------------------------------------------------------------

// Leaving the start: a date fills an empty or earlier end; an empty start
// clears the end.
void SaiInicioPeriodo(QDate& inicial, QDate& final);
// Leaving the end: a date moves a later start down to it; an empty end
// clears the start; an empty start takes the end.
void SaiFimPeriodo(QDate& inicial, QDate& final);

}  // namespace finance
