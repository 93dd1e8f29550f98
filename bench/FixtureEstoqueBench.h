/*
 * Builds a stock database on the server side of the engine, through execute block loops, so no row
 * travels from the client. The filling runs in its own transaction, which is committed before the
 * stock recalculation is handed the connection. The row counts depend only on the scale, while
 * types, dates, products, quantities and costs are drawn with rand(). The returned struct tells a
 * bench how many products and lines it really got and which file to remove.
 */
#pragma once

// The stock benches' data: 20,000 products in 3 companies (101 to 103) with
// 2,000,000 operation lines (500,000 operations of four lines, 60% entries)
// over five years from 2020-01-01, the stock marks folded, then the daily
// rows recalculated up to the end of 2024 (not timed by the benches).
// ERP_BENCH_ESCALA (a divisor, 1 by default) shrinks it for a quick run.
#include "BenchDatabase.h"
#include "platform/db/Query.h"
#include "stock/UnFuncoesEstoque.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace bench {

struct FixtureEstoque {
    int produtos = 0;
    int linhas = 0;
    QString caminho;  // the database file, removed by the bench at its end
};

inline FixtureEstoque enchePosicaoEstoque(platform::db::Database& db, const QString& arquivo)
{
    using platform::db::Query;
    using platform::db::Transaction;
    // Unset or non-numeric reads as 0, which the max turns into 1, so the divisions below never
    // divide by zero. A scale of 10 gives 2,000 products and 50,000 operations, hence 200,000
    // lines.
    const int escala = std::max(1, qEnvironmentVariableIntValue("ERP_BENCH_ESCALA"));
    FixtureEstoque f;
    f.produtos = 20000 / escala;
    const int operacoes = 500000 / escala;
    const int linhasPorOperacao = 4;
    f.linhas = operacoes * linhasPorOperacao;
    f.caminho = criaBancoBench(db, arquivo);
    QElapsedTimer relogio;
    relogio.start();
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        executa(q, QStringLiteral("execute block as declare variable n integer = 0; begin"
                                  "  while (n < %1) do begin n = n + 1;"
                                  "    insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA)"
                                  "    values (:n, 'P' || :n, 'PRODUTO ' || :n, 'UN', 10); end end")
                       .arg(f.produtos));
        // Ids 101 to 103 are the ones the operations pick with 101 + mod(n, 3): operation 1 goes
        // to 102, operation 3 to 101.
        executa(q, QStringLiteral("execute block as declare variable n integer = 0; begin"
                                  "  while (n < 3) do begin n = n + 1;"
                                  "    insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                                  "    values (100 + :n, 'EMPRESA ' || :n, 'EMPRESA ' || :n, 'S'); end end"));
        // The random ranges end on existing data. With 20,000 products the draw is at most 19,999,
        // plus 1, so no line names a product beyond the last. A date offset of at most 1826 days
        // reaches 2024-12-31, the day the recalculation stops at. Only type 1 gets a cost; type 2
        // is written with 0.
        executa(q, QStringLiteral(
            "execute block as\n"
            "declare variable n integer = 0;\n"
            "declare variable k integer;\n"
            "declare variable tipo integer;\n"
            "begin\n"
            "  while (n < %1) do begin\n"
            "    n = n + 1;\n"
            "    tipo = iif(rand() < 0.6, 1, 2);\n"
            "    insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            "      ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DT_SAIDA_ENTRADA)"
            "      values (:n, 101 + mod(:n, 3), 1, 1, 1, date '2020-01-01', :tipo,"
            "      dateadd(cast(rand() * 1826 as integer) day to date '2020-01-01'));\n"
            "    k = 0;\n"
            "    while (k < %2) do begin\n"
            "      k = k + 1;\n"
            "      insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            "        VL_CUSTO_REAL) values (:n, 1 + cast(rand() * %3 as integer), 'P', 0,"
            "        1 + cast(rand() * 20 as integer), iif(:tipo = 1, cast(rand() * 500 as numeric(18,4)), 0));\n"
            "    end\n"
            "  end\n"
            "end")
                       .arg(operacoes)
                       .arg(linhasPorOperacao)
                       .arg(f.produtos - 1));
        tr.commit();
        executa(q, QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
        tr.commit();
    }
    std::printf("fixture: %d products, %d lines, %.1f s\n", f.produtos, f.linhas, relogio.elapsed() / 1000.0);
    relogio.restart();
    // Takes the connection rather than the transaction above, hence the commit of the folded marks
    // before it.
    stock::RecalculaEstoqueCustoMedio(0, QDate(2024, 12, 31), db);
    std::printf("recalculation (not timed): %.1f s\n", relogio.elapsed() / 1000.0);
    return f;
}

}  // namespace bench
