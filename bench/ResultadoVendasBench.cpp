// The sales results over the five-year fixture of the commercial operations
// report: 300,000 sales of two companies (1.5 million items of 1,000
// products, about 25,000 items a month) with a monthly stock position of
// every product in both companies. For March 2024, with the stock already
// up to date:
// - the sales result by product workbook (every column) under each cost
//   basis: the items read, the costs and prices looked up and the file
//   written; target under 10 s each;
// - the cost of the goods that left stock: the rows read and the layout's
//   first page; target under 5 s;
// - the sales result report's rows under each basis (no target).
// Prints the time and the statements sent by each. An argument divides the
// fixture (`bench_resultado_vendas 10`: a tenth of the documents).
#include "BenchDatabase.h"
#include "platform/db/StatementCount.h"
#include "platform/report/Renderer.h"
#include "reports/UnRelResultadoVendas.h"
#include "reports/forms/UnRelResultadoVendas.h"
#include "shared/MainConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace platform::db;
namespace res = reports::resultado;

namespace {

// Fills a Firebird database with sales and stock positions, then times three kinds of sales result
// over one month of it. Every measurement goes through medeResultado, which runs a given body once
// and prints its time, statements and a short detail. The bodies share the main connection's
// transaction, committed after each one so that the next does not run inside it. A missed target
// does not stop the run but turns the exit code to 1.
constexpr int kProdutosResultado = 1000;

// documentos sets only the number of sales; products and positions keep their size. Each of the
// 1,000 products has 60 months in 2 companies, which makes 120,000 positions, with an average cost
// that cycles through 5, 6 and 7.
QString criaBancoResultado(int documentos)
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-resultado-vendas.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // The operation types are also listed for user 1 in TMP_NAT_OPERACAO_USUARIO; the filters in
    // main use that same user number, so the two must change together.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (1, 'EMPRESA A', 'A', 'S', 'J'); "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (2, 'EMPRESA B', 'B', 'S', 'J'); "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, TP_PESSOA) values (3, 'VENDEDOR', 'V', 'S', 'F'); "
        "while (i <= 2000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA) values (100 + :i, 'C' || :i,"
        " 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'S', 'F'); i = i + 1; end "
        "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (901, 'VENDAS'); "
        "i = 1; while (i <= 200) do begin "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (900 + :i, 'N' || :i, 'NATUREZA ' || :i, 2, 901, 'S'); "
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 900 + :i); i = i + 1; end "
        "end"));
    // Products, then one stock position a month of each in both companies,
    // in date order (the positions' validity follows from the next one).
    bench::executa(q, QStringLiteral(
        "execute block as declare p integer = 0; declare m integer; declare e integer; declare n integer = 1; begin "
        "while (p < %1) do begin "
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_CUSTO, VL_ATACADO, VL_VENDA,"
        " ST_CONTROLAR_ESTOQUE) values (10 + :p, 'P' || :p, 'PRODUTO ' || :p, 'UN', 6, 9, 12, 'S'); "
        "m = 0; while (m < 60) do begin e = 1; while (e <= 2) do begin "
        "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL,"
        " VL_CUSTO_MEDIO) values (:n, 10 + :p, :e, dateadd(:m month to date '2021-01-01'), 100, 5 + mod(:m + :p, 3)); "
        "n = n + 1; e = e + 1; end m = m + 1; end "
        "p = p + 1; end end").arg(kProdutosResultado));
    // Dates spread evenly over 1826 days from 2021-01-01: with 300,000 documents, number 150,000
    // falls 913 days in, on 2023-07-03. Item ids i * 5 + j cannot collide because j stays below 5.
    // Products are 10 + mod(i * 7 + j, 1000), so document 1 sells 17 to 21 and the ids stay within
    // those inserted above. The five items of 10 plus 1 of freight add up to the document's 50, 5
    // and 55.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare j integer; begin while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, ID_VENDEDOR,"
        " ST_DEVOLVIDO, VL_FRETE, VL_ICMS) values (:i, 1 + mod(:i, 2), 101 + mod(:i, 2000), 901 + mod(:i, 200), 2, 3,"
        " dateadd(:i * 1826 / %1 day to date '2021-01-01'), '1', :i, 55, 50, 3, 'N', 5, 2); "
        "j = 0; while (j < 5) do begin "
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, VL_CUSTO_VENDA, VL_FRETE_UNIT, ST_FRETE_INCLUSO) values"
        " (:i * 5 + :j, :i, 10 + mod(:i * 7 + :j, %2), 'PRODUTO', 2, 1, 10, 10, 11, 6, 1, iif(mod(:j, 2) = 0, 'S', 'N'));"
        " j = j + 1; end "
        "i = i + 1; end end")
                          .arg(documentos)
                          .arg(kProdutosResultado));
    // The fixture is committed and its connection closed before main opens the same file through
    // the shared connection.
    tr.commit();
    db.disconnect();
    return path;
}

// Returns whether the target was met. A target of 0 or less means none: no verdict is printed and
// the result is true. The comparison is strict, so exactly 10 s against a target of 10 counts as
// missed.
bool medeResultado(const char* nome, double alvo, const std::function<QString()>& corpo)
{
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    // The body runs before the time and the counter are read again, so everything it does is
    // measured, including building its detail text.
    const QString detalhe = corpo();
    const double s = double(relogio.elapsed()) / 1000.0;
    std::printf("%s: %.2f s, %lld statements%s%s\n", nome, s, statementsSent() - antes, detalhe.isEmpty() ? "" : "; ",
                qPrintable(detalhe));
    if (alvo > 0)
        std::printf("  target under %.0f s -> %s\n", alvo, s < alvo ? "met" : "MISSED");
    return alvo <= 0 || s < alvo;
}

}  // namespace

int main(int argc, char** argv)
{
    // The layout needs fonts only, no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number converts to 0, and the max raises that, like any negative value,
    // to 1, the full fixture. An argument of 10 leaves 30,000 documents.
    const int divisor = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 1;
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(criaBancoResultado(300000 / divisor));
    con.IBDezeridi.connect();
    Transaction& tr = con.IBTransaction;
    const QDate inicial(2024, 3, 1), final(2024, 3, 31);
    // The folder is removed with its contents when main ends. The three workbooks use one file
    // name inside it.
    QTemporaryDir pasta;
    bool ok = true;

    // The workbook and the report name the cost basis with different enumerations; each row pairs
    // the two so that one table drives both loops.
    const struct {
        const char* nome;
        res::CustoConsiderado custo;
        res::BaseCustoDocumento base;
    } bases[] = {{"average cost on the sale date", res::CustoConsiderado::CustoMedio, res::BaseCustoDocumento::CustoMedio},
                 {"products table cost", res::CustoConsiderado::CustoTabela, res::BaseCustoDocumento::CustoTabela},
                 {"cost given on the sale", res::CustoConsiderado::CustoVenda, res::BaseCustoDocumento::CustoVenda}};
    for (const auto& b : bases) {
        const QString titulo = QStringLiteral("result by product workbook, one month, %1").arg(QLatin1String(b.nome));
        // The &= still runs the measurement after an earlier miss, where && would skip it.
        ok &= medeResultado(qPrintable(titulo), 10, [&] {
            res::FiltroResultadoVendaProduto f;
            f.inicial = inicial;
            f.final = final;
            f.codusuario = 1;
            // The items are read again for each basis, so each time stands for a complete run and
            // not just the writing.
            const std::vector<res::ItemResultadoVenda> itens = res::LeItensResultadoVenda(tr, f);
            res::OpcoesPlanilhaResultado o;
            // All columns are switched on, so none of the workbook's work is left out of the time.
            o.colunas.fill(true);
            o.custo = b.custo;
            o.dataFinal = final;
            o.mascaraQuantidade = QStringLiteral("###,##0.000");
            o.mascaraValor = QStringLiteral("###,##0.00");
            const res::TotaisResultadoVenda t =
                res::GravaPlanilhaResultadoVenda(tr, pasta.filePath(QStringLiteral("resultado.xlsx")), itens, o);
            return QStringLiteral("%1 items, cost %2").arg(itens.size()).arg(t.custo.toBrazilian());
        });
        tr.commit();
    }

    ok &= medeResultado("cost of the goods that left stock, one month: rows and first page", 5, [&] {
        res::FiltroCustoSaidas f;
        f.inicial = inicial;
        f.final = final;
        const std::vector<res::LinhaCustoSaida> linhas = res::LeCustoSaidas(tr, f);
        // The period shown is plain text and does not follow inicial and final; it has to be
        // changed along with them.
        TfrmRelatorioCustoVendas layout(linhas, QStringLiteral("Relatório de Custo das Saídas do Estoque"), QStringLiteral("Nossa Zodurad"),
                                        QStringLiteral("<TODOS>"), QStringLiteral("01/03/2024 à 31/03/2024"), QString(),
                                        QStringLiteral("###,##0.000"));
        // The pagination is advanced only for the first page, so laying out the remaining pages is
        // not part of this time.
        platform::report::Pagination paginas(layout.qr);
        paginas.advance(-1, 1);
        return QStringLiteral("%1 rows, %2 page(s) ready").arg(linhas.size()).arg(paginas.readyPages());
    });
    tr.commit();

    for (const auto& b : bases) {
        const QString titulo = QStringLiteral("sales result report rows, one month, %1").arg(QLatin1String(b.nome));
        // The result is dropped because a target of 0 cannot fail, so these rows never affect the
        // exit code.
        medeResultado(qPrintable(titulo), 0, [&] {
            res::FiltroResultadoVenda f;
            f.inicial = inicial;
            f.final = final;
            f.custo = b.base;
            f.codusuario = 1;
            return QStringLiteral("%1 documents").arg(res::LeResultadoVendas(tr, f).size());
        });
        tr.commit();
    }
    con.IBDezeridi.disconnect();
    // A script can rely on the exit code: 0 when both kinds of target were met, 1 when at least
    // one was missed.
    return ok ? 0 : 1;
}
