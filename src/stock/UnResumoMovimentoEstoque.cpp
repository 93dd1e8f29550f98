/*
 * Reads daily stock rows into a list with totals and lays such a list out as a worksheet.
 * ResumoMovimentoAtualizado runs the recalculation first and then hands a transaction of its own
 * to ResumoMovimento, which builds one query from the filter and derives averages and values row
 * by row. PlanilhaResumoMovimento runs no query: it formats the lines its caller passes. Calling
 * ResumoMovimento directly returns the rows as they stand, with no recalculation.
 */
#include "stock/UnResumoMovimentoEstoque.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "stock/UnFuncoesEstoque.h"

namespace stock {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

namespace {

// Null amounts count as zero, so the sums and products further down need no null check of their
// own.
Decimal decimalResumo(const platform::db::Field& f) { return f.isNull() ? Decimal() : f.asDecimal(); }

}  // namespace

ResultadoResumoMovimento ResumoMovimento(Transaction& tr, const FiltroResumoMovimento& f)
{
    QString sql = QStringLiteral("select");
    Params p;
    // `first` has to follow `select` directly, which is why the text is built in this order. The
    // rows it keeps depend on the final `order by`: with 5 rows wanted and 8 on the newest day,
    // the first 5 of that day by product name and company come back. A negative count is sent as
    // 0.
    if (f.ultimos) {
        sql += QStringLiteral(" first :n");
        p.push_back({QStringLiteral("n"), std::max(0, f.registros)});
    }
    // Opening stock is worked back from the closing stock: 12 at the end of the day, 5 out and 7
    // in give 12 + 5 - 7 = 10. The left join keeps rows whose company has no person record, while
    // a row without its product is dropped. `where 0 = 0` lets each filter below start with `and`.
    sql += QStringLiteral(
        " mpe.ID_PRODUTO_ESTOQUE, mpe.ID_PRODUTO, mpe.ID_EMPRESA, mpe.DT_MOVIMENTO, mpe.QT_TOTAL_ENTRADA, mpe.QT_TOTAL_SAIDA,"
        " mpe.QT_ESTOQUE_ATUAL, mpe.VL_CUSTO_REAL_ENTRADA, mpe.VL_CUSTO_MEDIO,"
        " mpe.QT_ESTOQUE_ATUAL + mpe.QT_TOTAL_SAIDA - mpe.QT_TOTAL_ENTRADA as QT_ESTOQUE_INICIAL,"
        " cp.CD_PRODUTO, cp.NM_PRODUTO, cp.DS_UNIDADE, emp.NM_PESQUISA"
        " from MOV_PRODUTO_ESTOQUE mpe"
        " inner join CAD_PRODUTO cp on (cp.ID_PRODUTO = mpe.ID_PRODUTO)"
        " left join CAD_PESSOA emp on (emp.ID_PESSOA = mpe.ID_EMPRESA)"
        " where 0 = 0");
    // The period, both ends included, applies only when the latest rows were not asked for.
    if (!f.ultimos) {
        sql += QStringLiteral(" and mpe.DT_MOVIMENTO between :inicial and :final");
        p.push_back({QStringLiteral("inicial"), f.inicial});
        p.push_back({QStringLiteral("final"), f.final});
    }
    if (f.produto != 0) {
        sql += QStringLiteral(" and mpe.ID_PRODUTO = :produto");
        p.push_back({QStringLiteral("produto"), f.produto});
    }
    if (f.empresa != 0) {
        sql += QStringLiteral(" and mpe.ID_EMPRESA = :empresa");
        p.push_back({QStringLiteral("empresa"), f.empresa});
    }
    // A day with both entries and exits passes either choice and still adds both quantities to the
    // totals; EntradasSaidas adds no condition.
    if (f.tipo == FiltroResumoMovimento::Entradas)
        sql += QStringLiteral(" and mpe.QT_TOTAL_ENTRADA > 0");
    else if (f.tipo == FiltroResumoMovimento::Saidas)
        sql += QStringLiteral(" and mpe.QT_TOTAL_SAIDA > 0");
    sql += QStringLiteral(" order by mpe.DT_MOVIMENTO desc, cp.NM_PRODUTO, mpe.ID_EMPRESA");

    ResultadoResumoMovimento r;
    for (Rows q = platform::db::stream(tr, sql, p); !q.eof(); q.next()) {
        LinhaResumoMovimento l;
        l.idProdutoEstoque = q["ID_PRODUTO_ESTOQUE"].asInteger();
        l.idProduto = q["ID_PRODUTO"].asInteger();
        l.idEmpresa = q["ID_EMPRESA"].asInteger();
        l.dia = q["DT_MOVIMENTO"].asDate();
        l.codigo = q["CD_PRODUTO"].asString().trimmed();
        l.produto = q["NM_PRODUTO"].asString().trimmed();
        l.unidade = q["DS_UNIDADE"].asString().trimmed();
        l.empresa = q["NM_PESQUISA"].asString().trimmed();
        l.entradas = decimalResumo(q["QT_TOTAL_ENTRADA"]);
        l.saidas = decimalResumo(q["QT_TOTAL_SAIDA"]);
        l.final = decimalResumo(q["QT_ESTOQUE_ATUAL"]);
        l.inicial = decimalResumo(q["QT_ESTOQUE_INICIAL"]);
        l.custoEntradas = decimalResumo(q["VL_CUSTO_REAL_ENTRADA"]);
        l.custoMedio = decimalResumo(q["VL_CUSTO_MEDIO"]);
        // Guards the division on days without entries; 6 units costing 150.00 give an average of
        // 25.00.
        l.medioEntrada = l.entradas != Decimal() ? l.custoEntradas / l.entradas : Decimal();
        l.valorEstoque = l.final * l.custoMedio;
        ++r.registros;
        r.entradas += l.entradas;
        r.saidas += l.saidas;
        r.linhas.append(l);
    }
    return r;
}

ResultadoResumoMovimento ResumoMovimentoAtualizado(const FiltroResumoMovimento& f)
{
    // The latest-rows mode has no period end, so it recalculates up to today, as does an invalid
    // end date. This comes before the transaction is created, so reading starts only after the
    // recalculation has returned.
    RecalculaEstoqueCustoMedio(0, f.ultimos || !f.final.isValid() ? shared::hoje() : f.final);
    // Only a select runs on this transaction, so ending it with a rollback loses nothing.
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return ResumoMovimento(tr, f);
}

SheetPlan PlanilhaResumoMovimento(const QList<LinhaResumoMovimento>& linhas, const QString& mascaraQuantidade,
                                  const std::function<void(int linha, int total)>& passo)
{
    SheetPlan s;
    CellFormat negrito, data, quantidade, moeda, quatro;
    negrito.bold = true;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    quantidade.numberFormat = platform::workbook::numberFormatCode(mascaraQuantidade);
    moeda.numberFormat = platform::workbook::numberFormatCode(QStringLiteral("#,##0.00"));
    quatro.numberFormat = platform::workbook::numberFormatCode(QStringLiteral("###,##0.0000"));
    // Titles are placed by their position in this list, while the cells below use the fixed column
    // numbers 1 to 13. A column added or moved here has to be changed there too.
    const QStringList titulos{QStringLiteral("Data"),
                              QStringLiteral("Código Interno"),
                              QStringLiteral("Produto"),
                              QStringLiteral("Unidade"),
                              QStringLiteral("Estoque Inicial"),
                              QStringLiteral("Entradas"),
                              QStringLiteral("Saídas"),
                              QStringLiteral("Estoque Final"),
                              QStringLiteral("Custo total das Entradas"),
                              QStringLiteral("Custo Médio das Entradas"),
                              QStringLiteral("Custo total do Estoque"),
                              QStringLiteral("Custo Médio do Estoque"),
                              NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"))};
    for (int c = 0; c < titulos.size(); ++c)
        s.text(1, c + 1, titulos[c], negrito);
    // Row 1 holds the titles, so sheet row n carries line n - 1: the first line reports 1 and
    // lands on row 2.
    int n = 2;
    for (const LinhaResumoMovimento& l : linhas) {
        if (passo)
            passo(n - 1, int(linhas.size()));
        s.date(n, 1, l.dia, data);
        s.text(n, 2, l.codigo);
        s.text(n, 3, l.produto);
        s.text(n, 4, l.unidade);
        s.number(n, 5, l.inicial, quantidade);
        s.number(n, 6, l.entradas, quantidade);
        s.number(n, 7, l.saidas, quantidade);
        s.number(n, 8, l.final, quantidade);
        s.number(n, 9, l.custoEntradas, moeda);
        s.number(n, 10, l.medioEntrada, quatro);
        s.number(n, 11, l.valorEstoque, moeda);
        s.number(n, 12, l.custoMedio, quatro);
        s.text(n, 13, l.empresa);
        ++n;
    }
    return s;
}

QString NomePlanilhaResumoMovimento() { return QStringLiteral("Resumo do Movimento do Estoque"); }

}  // namespace stock
