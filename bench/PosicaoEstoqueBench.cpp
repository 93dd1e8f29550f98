// The stock position of every product at a date: 20,000 products in 3
// companies with 2,000,000 operation lines over five years, the daily rows
// already recalculated, read through the report's one statement on the
// embedded engine. Target: under 10 s. ERP_BENCH_ESCALA (a divisor, 1 by
// default) shrinks the fixture for a quick run.
#include "BenchDatabase.h"
#include "platform/db/Query.h"
#include "stock/UnFuncoesEstoque.h"
#include "stock/UnPosicaoEstoque.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int escala = std::max(1, qEnvironmentVariableIntValue("ERP_BENCH_ESCALA"));
    const int produtos = 20000 / escala;
    const int operacoes = 500000 / escala;
    const int linhasPorOperacao = 4;
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-posicao-estoque.fdb"));
    QElapsedTimer relogio;
    relogio.start();
    {
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("execute block as declare variable n integer = 0; begin"
                                       "  while (n < %1) do begin n = n + 1;"
                                       "    insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA)"
                                       "    values (:n, 'P' || :n, 'PRODUTO ' || :n, 'UN', 10); end end")
                                .arg(produtos));
        executa(db, tr, QStringLiteral("execute block as declare variable n integer = 0; begin"
                                       "  while (n < 3) do begin n = n + 1;"
                                       "    insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                                       "    values (100 + :n, 'EMPRESA ' || :n, 'EMPRESA ' || :n, 'S'); end end"));
        executa(db, tr, QStringLiteral(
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
                            .arg(produtos - 1));
        tr.commit();
        executa(db, tr, QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
        tr.commit();
    }
    std::printf("fixture: %d products, %d lines, %.1f s\n", produtos, operacoes * linhasPorOperacao,
                relogio.elapsed() / 1000.0);
    relogio.restart();
    stock::RecalculaEstoqueCustoMedio(0, QDate(2024, 12, 31), db);
    std::printf("recalculation (not timed): %.1f s\n", relogio.elapsed() / 1000.0);

    stock::ParametrosPosicaoEstoque p;
    p.data = QDate(2024, 12, 31);
    p.situacao = stock::SituacaoEstoque::Todos;
    p.custo = stock::PrecoCusto::CustoMedio;
    p.venda = stock::PrecoVenda::Varejo;
    double pior = 0;
    for (const int empresa : {0, 102}) {
        p.empresa = empresa;
        Transaction tr(&db, Transaction::EndAction::Rollback);
        relogio.restart();
        const int linhas = int(stock::PosicaoEstoque(p, tr).size());
        const double s = relogio.elapsed() / 1000.0;
        pior = std::max(pior, s);
        std::printf("position of company %d: %d rows, %.2f s (target < 10 s)\n", empresa, linhas, s);
    }
    db.disconnect();
    QFile::remove(path);
    return pior < 10.0 ? 0 : 1;
}
