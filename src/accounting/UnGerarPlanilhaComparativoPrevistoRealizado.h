#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <vector>

// The planned-versus-realised workbook: the rows of mov_previsto_realizado
// of a period and one own company, day by day, each day closed by a balance
// row carrying the planned and the realised running balance from an opening
// balance, written to "Excel/<name>.xlsx" under the program's folder. It
// reads only: the comparison run builds the table.

namespace accounting {

// One row of the comparison with the names the sheet shows.
struct LinhaPrevistoRealizado {
    QDate dia;
    int tipoMovimento = 0;  // the motive's id_tp_mov_financ
    QString dsTipoMovimento, nmGrupoMotivo, dsMotivo, dsGrupoContabil;
    platform::Decimal previsto, realizado, diferenca, variacao;
    QString indicador;
};

// The period's rows of the company in the sheet's order (day, movement
// type, motive). Rows whose motive lacks a movement type or a motive group
// are not listed.
std::vector<LinhaPrevistoRealizado> LeLinhasPrevistoRealizado(platform::db::Transaction& tr, const QDate& inicial, const QDate& final,
                                                              int idEmpresa);

// One row of the sheet below the title row.
struct LinhaPlanilhaComparativo {
    enum class Tipo { SaldoInicial, Detalhe, SaldoDia };
    Tipo tipo = Tipo::Detalhe;
    QDate dia;
    QString dsTipoMovimento, nmGrupoMotivo, dsMotivo, dsGrupoContabil;  // "Saldo" as the type of a balance row
    platform::Decimal previsto, realizado, diferenca;
    // Percent as the cell holds it: a detail row's stored variation; a
    // balance row's (realised - planned) / planned x 100 as a binary ratio
    // (no amount is derived from it), 999 when the planned balance is not
    // above 0; 0 on the opening row.
    double variacao = 0;
    QString indicador;  // detail rows
};

// The sheet's rows: the opening balance on the day before the period, then
// each day's rows closed by its balance row. A reason of types 1, 3 and 5
// (paying side) lowers both balances, any other raises them. No rows give
// no sheet rows.
std::vector<LinhaPlanilhaComparativo> MontaPlanilhaComparativo(const std::vector<LinhaPrevistoRealizado>& linhas,
                                                               const platform::Decimal& saldoInicial, const QDate& inicial);

// The mark of an indicator: the value and font colour (0xRRGGBB) of the
// "Marlett" glyph: "1" 116 green, "2" 103 red, anything else 110 dark blue.
struct MarcaIndicador {
    int codigo;
    int cor;
};
MarcaIndicador MarcaIndicadorComparativo(const QString& indicador);

// The workbook's path: "Excel/" under the program's folder, the trimmed
// name cleaned of separators, ".." and characters a file name cannot hold,
// ".xlsx"; the folder is created (else "Não pode ser Criado o Diretório ").
QString CaminhoPlanilhaComparativo(const QString& nome);

// Writes the rows under the title row (nothing at all for no rows).
void GravaPlanilhaComparativo(const QString& caminho, const std::vector<LinhaPlanilhaComparativo>& linhas);

struct PlanilhaComparativo {
    QDate inicial;
    QDate final;
    int idEmpresa = 0;
    platform::Decimal saldoInicial;
    QString nome;
};

// The whole run: checks (company, period), reads on the transaction given,
// writes; returns the workbook written.
QString GeraPlanilhaComparativo(platform::db::Transaction& tr, const PlanilhaComparativo& p);

}  // namespace accounting
