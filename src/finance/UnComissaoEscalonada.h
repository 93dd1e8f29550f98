#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QString>
#include <vector>

// The escalated commission: tables of value bands (each band entered by its
// end and its percentage, the start and size derived by re-chaining the
// table's bands), and the monthly commission of each commissioned person
// whose documents' operation types pay by escalation (commission mode 7):
// the month's sales less cancellations and returns form a base that is
// spread over the bands of the person's table.
//
// A month is generated as one unit of work on a transaction of its own:
// every person's row with its slices, or nothing (a failure leaves the
// month as it was). A month's rows are found by a date range on the
// documents' issue and cancellation times, which their indexes serve.

namespace finance {

using platform::Decimal;

struct FaixaEscalonamento {
    int id = 0;
    Decimal inicio, fim, tamanho, percentual;
};

// One band's share of a base.
struct FatiaComissaoEscalonada {
    Decimal inicio, fim, tamanho, percentual;
    Decimal venda;     // the part of the base inside the band
    Decimal comissao;  // percentual x venda / 100, to the cent
};

// The end that stands for the last, open band.
inline constexpr qint64 kFimUltimaFaixaCentavos = 99999999999;
Decimal FimUltimaFaixa();

// Bands ordered by their end, with their starts and sizes chained: the
// first starts at 0.01, each other one cent after the end before it, and
// every size is end - start + 0.01.
std::vector<FaixaEscalonamento> EncadeiaFaixas(std::vector<FaixaEscalonamento> faixas);

// Re-chains the stored bands of a table (its key) on the caller's
// transaction.
void RecalculaFaixasEscalonamento(platform::db::Transaction& tr, int idTabela);
// The same as one unit on a transaction of its own on the database.
void RecalculaFaixasEscalonamento(platform::db::Database& db, int idTabela);

// Refuses ("Já existe uma faixa ...") an end that another band of the same
// table already has; idFaixa is the band being saved (0 for a new one).
void RecusaFaixaRepetida(platform::db::Transaction& tr, int idTabela, int idFaixa, Decimal fim);

// A base spread over the bands (ordered by their end): each band takes the
// smaller of its size and what is left (nothing when nothing is left); only
// the bands that took something are returned. A base of 0 or below gives
// none.
std::vector<FatiaComissaoEscalonada> DistribuiBase(Decimal base, const std::vector<FaixaEscalonamento>& faixas);

struct ResultadoComissaoMes {
    int comissionados = 0;  // rows written
};

// "Gerar as Comissões": replaces the month's rows (and their slices) by one
// row per commissioned person of the month's documents, with the counts,
// values, base, ticket, slices, total and average; one unit on a
// transaction of its own, with the general progress window.
ResultadoComissaoMes GeraComissaoEscalonadaMes(platform::db::Database& db, int mes, int ano);

// "Excluir as Comissões": deletes the month's rows; their slices go with
// them. The number of rows deleted.
int ExcluiComissaoEscalonadaMes(platform::db::Database& db, int mes, int ano);

// The statement "Pesquisar" reopens the results with: month and year filter
// when greater than 0, newest first.
QString SqlPesquisaComissaoEscalonadaMes(int mes, int ano);

// The slices of one month row, for the screen's grid.
QString SqlFaixasComissaoMes();

}  // namespace finance

namespace finance {

// The bands of the current table for the table form's grid (parameter
// idComissaoEscalonamento), by their start.
QString SqlFaixasTabelaEscalonamento();
// The band form's statement: the bands of one table.
QString SqlFaixasDaTabela(int idTabela);

}  // namespace finance

namespace finance {

// Names shown beside a month's row: the commissioned person's search name
// and the escalated table's name (empty when there is none).
QString NomeComissionadoEscalonado(platform::db::Transaction& tr, int idPessoa);
QString NomeTabelaEscalonamento(platform::db::Transaction& tr, int idTabela);

}  // namespace finance
