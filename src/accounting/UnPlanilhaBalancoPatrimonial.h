#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/Workbook.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace platform::db {
class Transaction;
}

// The balance-sheet workbook: what the update stored for a range of months
// written as the sheets "Zodurad" (ATIVO, PASSIVO, DRE, INDICADORES, the
// sales-goal and cost-of-goods-sold sections) and "Resumo" (the indicators
// alone). The sheet is first built as a model of cells from the stored
// values by pure functions (the marks read the model back, as they compare
// a cell with the one two columns to its left), then written.

namespace accounting {

// One line of TAB_ITEM_AVAL_PATRIMONIO.
struct ItemBalanco {
    int id = 0, grupo = 0, subGrupo = 0, detalhe = 0, ordem = 0;
    QString descricao;
    platform::Decimal fatorPlanilha = 1;
};

// One stored value of a month.
struct ValorBalanco {
    platform::Decimal valor, percentual;
    int fatorMov = 1;
};

// What a workbook reads: the lines and the values of the range's months in
// one company scope.
struct DadosPlanilhaBalanco {
    QString empresa;  // as the company lookup shows it ("<Todas>")
    QString periodo;  // the two dates as the dialog shows them, joined by " a "
    QDate inicial, final;
    std::vector<ItemBalanco> itens;                        // by group, subgroup, order
    std::map<std::tuple<int, int, int>, ValorBalanco> valores;  // (year, month, item)

    // The stored value and percentage of a month (0 when absent).
    platform::Decimal V(int ano, int mes, int item) const;
    platform::Decimal P(int ano, int mes, int item) const;
};

// Reads the lines and the values of the months from `inicial` to `final`
// for one company (0: the all-companies values).
DadosPlanilhaBalanco LeDadosPlanilhaBalanco(platform::db::Transaction& tr, int idEmpresa, const QDate& inicial,
                                            const QDate& final);

// The number of months of a range: one more than the whole months between
// its dates, counted as days over 30.4375.
int QtdeMesesPlanilha(const QDate& inicial, const QDate& final);
// A month's heading: "jan/2024".
QString CabecalhoMes(const QDate& mes);

// The marks of the indicators and the sales-goal rows.
constexpr int kMarcaMelhorou = 110;
constexpr int kMarcaPiorou = 103;

// A cell of the model: a text, a number, or only a format.
struct CelulaPlanilha {
    enum class Tipo { Texto, Numero, Vazia } tipo = Tipo::Vazia;
    QString texto;
    double numero = 0;
    platform::workbook::CellFormat formato;
    QString comentario;
};

// The cells of one sheet by row and column (both from 1).
class FolhaPlanilha {
public:
    void texto(int linha, int coluna, const QString& t, const platform::workbook::CellFormat& f = {});
    void numero(int linha, int coluna, double n, const platform::workbook::CellFormat& f = {});
    void formato(int linha, int coluna, const platform::workbook::CellFormat& f);
    void comentario(int linha, int coluna, const QString& c);
    const CelulaPlanilha* celula(int linha, int coluna) const;
    // The number a cell holds (0 for a text or an empty cell).
    double valor(int linha, int coluna) const;
    const std::map<std::pair<int, int>, CelulaPlanilha>& celulas() const { return celulas_; }

private:
    std::map<std::pair<int, int>, CelulaPlanilha> celulas_;
};

struct ModeloPlanilhaBalanco {
    FolhaPlanilha zodurad, resumo;
    // First rows of the sections, for whoever reads the sheet.
    int linhaAtivo = 0, linhaPassivo = 0, linhaDre = 0, linhaIndicadores = 0, linhaMetaVenda = 0, linhaCmv = 0;
};

// The nine indicators of a month, in the order of their rows.
std::vector<platform::Decimal> IndicadoresMes(const DadosPlanilhaBalanco& d, int ano, int mes);

// `avanca` is told three times after each of the six sections (18 steps,
// the screen's gauge).
ModeloPlanilhaBalanco MontaPlanilhaBalanco(const DadosPlanilhaBalanco& d, const std::function<void()>& avanca = {});

// Writes the model as an .xlsx file (columns fitted).
void GravaPlanilhaBalanco(const ModeloPlanilhaBalanco& m, const QString& caminho);

// "Excel/Planilha de Balanço Patrimonial-<code>-dd-mm-yyyy-dd-mm-yyyy.xlsx"
// under the program's folder (created when missing); the company code is
// cleared of what a file name cannot hold.
QString CaminhoPlanilhaBalanco(const QString& codigoEmpresa, const QDate& inicial, const QDate& final);

// The whole generation: the company's code, the values, the model, the
// file. Returns the file's path.
QString GeraPlanilhaBalancoPatrimonial(platform::db::Transaction& tr, int idEmpresa, const QString& empresa,
                                       const QDate& inicial, const QDate& final, const QString& periodo,
                                       const std::function<void()>& avanca = {});

}  // namespace accounting
