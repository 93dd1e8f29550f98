// The storage documents of a 990-line exit rebuilt: the own document's
// lines taken from the stock rows (three rows per product over 5,000
// products, some products short, so the shortage place is used too) and
// the entry counterpart copied from them, with the statements sent and how
// many of them read the stock rows. Each run is undone afterwards.
#include "BenchDatabase.h"
#include "commercial/UnArmazenagemDocumento.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

const int kProdutos = bench::tamanho(5000);
constexpr int kLinhas = 990;
constexpr int kOperacao = 1;

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-armazenagem.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    for (const char* sql : {
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, TP_PESSOA) values (1, 'EMPRESA', 'E1', 'J')",
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, TP_PESSOA) values (2, 'CLIENTE', 'C2', 'J')",
             "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, TP_PESSOA) values (3, 'VENDEDOR', 'V3', 'F')",
             // An exit whose counterpart enters the separation place 2.
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
             " ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_SAIDA_ARMAZENAGEM, ID_MOTIVO_ENTRADA_ARMAZENAGEM)"
             " values (1, '101', 'TRANSFERENCIA', 2, 'S', 20, 22)",
             // The storage rows a new database ships give way to the fixture's own.
             "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
             "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
             "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (1, 'PRATELEIRA', 'S')",
             "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (2, 'VENDEDOR', 'S')",
             "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (1, 'P1', 1)",
             "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (2, 'P2', 1)",
             "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, ID_TP_ESTOQUE, ID_RESPONSAVEL)"
             " values (3, 'V3', 2, 3)",
             "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO) values (1, 'CAIXA')",
             "update TAB_PARAMETRO set ID_APRES_PRODUTO = 1, ID_PADRAO_QUALIDADE = 1 where ID_PARAMETRO = 1",
         })
        executa(q, QString::fromLatin1(sql));
    // 5,000 products, each with three stock rows of 1 to 3 units in three
    // lots (a line of 3 to 9 units is often short).
    executa(q, QStringLiteral("execute block as declare i integer = 1; declare r integer; begin while (i <= %1) do begin"
                              " insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (:i, 'P' || :i, 'UN');"
                              " r = 0; while (r < 3) do begin"
                              " insert into MOV_EST_ARMAZENA (ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA,"
                              " ID_PADRAO_QUALIDADE, NO_LOTE, QT_EST_ARMAZENA) values (:i, 1, 1 + mod(:r, 3), 1,"
                              " 'L' || :r, 1 + mod(:i + :r, 3)); r = r + 1; end i = i + 1; end end")
                   .arg(kProdutos));
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_VENDEDOR, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA,"
                              " ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, ID_LOCAL_ARMAZENA, DS_PEDIDO_CLIENTE)"
                              " values (%1, 1, 1, 2, 3, 1, '2025-03-10', '2025-03-10', 2, '1', 77, 2, 'PEDIDO 9')")
                   .arg(kOperacao));
    executa(q, QStringLiteral("execute block as declare j integer = 0; begin while (j < %1) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
                              " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (%2, mod(:j * 37, %3) + 1, 'P', :j + 1,"
                              " 3 + mod(:j, 7), 10, 10, 0); j = j + 1; end end")
                   .arg(kLinhas)
                   .arg(kOperacao)
                   .arg(kProdutos));
    executa(q, QStringLiteral("set statistics index IX_MOV_NF_COMERCIO_ITEM_NF"));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_RefazDocumentosArmazenagem(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    long long comandos = 0;
    long long linhas = 0;
    for (auto _ : state) {
        const long long inicio = statementsSent();
        const commercial::DocumentosArmazenagem d = commercial::AtualizaDocumentosArmazenagem(c.IBTransaction, kOperacao);
        comandos += statementsSent() - inicio;
        state.PauseTiming();
        if (d.idArmazenagem == 0 || d.idArmazenagemEntrada == 0)
            state.SkipWithError("the storage documents were not made");
        Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("select count(*) from mov_armazena_pro"));
        q.open();
        linhas += q.field(0).asInteger();
        q.close();
        c.IBTransaction.rollbackRetaining();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["statements"] = double(comandos) / n;
    state.counters["storage_lines"] = double(linhas) / n;
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_RefazDocumentosArmazenagem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
