// The product suggestions of the operation form over a firm's registers:
// the assembly suggestion over 10,000 products (2,000 bases, each made into
// 4 assembled products) and a million daily stock rows, and the supplier
// suggestion over 2,000 supplier products with 20,000 order lines. The
// reads are a fixed number of statements whatever the number of products
// (one statement reads every product's stock once, one block writes the
// products' figures, one statement computes every suggestion with its
// costs); each suggested line costs one prepared insert. Each is also run on a tenth of the registers: the time
// grows with the rows, not with round trips per product. Target: each
// under 5 s.
#include "BenchDatabase.h"
#include "commercial/UnSugestaoProdutos.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"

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

// Products 1..n: every fifth a base (itself its base), the four after it
// assembled from it with 1 to 4 units; stock rows of `dias` days each.
void preencheMontagem(Database& db, int produtos, int dias)
{
    Transaction tr(&db);
    executa(db, tr, QStringLiteral(
        "execute block as\n"
        "declare variable n integer = 0;\n"
        "declare variable base integer;\n"
        "declare variable d integer;\n"
        "begin\n"
        "  while (n < %1) do begin\n"
        "    n = n + 1;\n"
        "    base = n - mod(n - 1, 5);\n"
        "    insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_ESTOQUE_MIN,"
        "      ID_PRODUTO_MONTAGEM, ST_MONTAGEM) values (:n, 'P' || :n, 'P' || :n, 'UN', 5 + mod(:n, 40), :base,"
        "      iif(:n = :base, 'N', 'S'));\n"
        "    insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (:n, 1 + mod(:n * 7, 50));\n"
        "    if (n <> base) then\n"
        "      insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA,"
        "        QT_UTILIZADA, NO_ITEM) values (:n, :n, :base, :n - :base, 1);\n"
        "    d = 0;\n"
        "    while (d < %2) do begin\n"
        "      insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO,"
        "        QT_TOTAL_ENTRADA, QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
        "        values ((:n - 1) * %2 + :d + 1, :n, 1, dateadd(:d day to date '2026-01-01'), mod(:n + :d, 7),"
        "        mod(:n * :d, 5), 0, 2 + mod(:n, 9));\n"
        "      d = d + 1;\n"
        "    end\n"
        "  end\n"
        "end")
                        .arg(produtos)
                        .arg(dias));
    executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')"));
    executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                   " ID_TP_MOV_ESTOQUE, ID_SUGESTAO_PRODUTO, ID_TP_PRECO, VL_MULTIPLICADOR_PRECO)"
                                   " values (1, 'M', 'MONTAGEM', 1, -142, 2, 1)"));
    executa(db, tr, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                                   " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO)"
                                   " values (1, 1, 1, 1, 1, 1, date '2026-12-31')"));
    tr.commit();
}

// Supplier 2 with `produtos` products; `linhas` lines on pending entry and
// exit documents.
void preencheFornecedor(Database& db, int produtos, int linhas)
{
    Transaction tr(&db);
    executa(db, tr, QStringLiteral(
        "execute block as\n"
        "declare variable n integer = 0;\n"
        "begin\n"
        "  insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, QT_DIAS_PEDIDO) values (2, 'FORNECEDOR', 30);\n"
        "  insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        "    ID_SUGESTAO_PRODUTO, ID_TP_PRECO, VL_MULTIPLICADOR_PRECO) values (2, 'PC', 'PEDIDO', 3, -144, 1, 1);\n"
        "  insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
        "    values (3, 'PV', 'PEDIDO VENDA', 4);\n"
        "  insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        "    ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO) values (2, 1, 2, 2, 3, 1, date '2026-12-31');\n"
        "  insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        "    ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO) values (3, 1, 2, 2, 3, 3, date '2026-12-01');\n"
        "  insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        "    ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO) values (4, 1, 2, 3, 4, 3, date '2026-12-01');\n"
        "  while (n < %1) do begin\n"
        "    n = n + 1;\n"
        "    update CAD_PRODUTO set QT_VENDA_MEDIA = 10 + mod(:n, 90), VL_COMPRA = 3.5 where ID_PRODUTO = :n;\n"
        "    insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (:n, :n, 2);\n"
        "  end\n"
        "  n = 0;\n"
        "  while (n < %2) do begin\n"
        "    n = n + 1;\n"
        "    insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
        "      values (3 + mod(:n, 2), 1 + mod(:n * 13, %1), 'P', 0, 1 + mod(:n, 4));\n"
        "  end\n"
        "end")
                        .arg(produtos)
                        .arg(linhas));
    tr.commit();
}

double cronometra(Database& db, bool montagem, int& linhas, long long& comandos)
{
    QElapsedTimer t;
    t.start();
    const long long antes = statementsSent();
    Transaction tr(&db, Transaction::EndAction::Rollback);
    linhas = montagem ? commercial::SugereProdutosMontagem(tr, 1) : commercial::SugereProdutosFornecedor(tr, 2);
    tr.commit();
    comandos = statementsSent() - antes;
    return t.elapsed() / 1000.0;
}

bool roda(int produtos, int dias, int produtosFornecedor, int linhasPedidos, bool alvo)
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-sugestao-%1.fdb").arg(produtos));
    QElapsedTimer relogio;
    relogio.start();
    preencheMontagem(db, produtos, dias);
    preencheFornecedor(db, produtosFornecedor, linhasPedidos);
    std::printf("fixture: %d products, %d daily rows, %d supplier products, %d order lines, %.1f s\n", produtos,
                produtos * dias, produtosFornecedor, linhasPedidos, relogio.elapsed() / 1000.0);
    int linhasMontagem = 0, linhasFornecedor = 0;
    long long comandosMontagem = 0, comandosFornecedor = 0;
    const double m = cronometra(db, true, linhasMontagem, comandosMontagem);
    const double f = cronometra(db, false, linhasFornecedor, comandosFornecedor);
    std::printf("  assembly suggestion: %.2f s, %d lines, %lld statements besides the inserts%s\n", m, linhasMontagem,
                comandosMontagem - linhasMontagem, alvo ? " (target < 5 s)" : "");
    std::printf("  supplier suggestion: %.2f s, %d lines, %lld statements besides the inserts%s\n", f, linhasFornecedor,
                comandosFornecedor - linhasFornecedor, alvo ? " (target < 5 s)" : "");
    db.disconnect();
    QFile::remove(path);
    return !alvo || (m < 5.0 && f < 5.0);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using bench::tamanho;
    roda(tamanho(1000), 100, tamanho(200), tamanho(2000), false);
    return roda(tamanho(10000), 100, tamanho(2000), tamanho(20000), true) || bench::minimo() ? 0 : 1;
}
