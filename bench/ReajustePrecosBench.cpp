// Readjusting and copying a price table of 100,000 products on the embedded
// engine, each run one unit of work, each twice over the same rows (the
// second pass meets the versions the first left). Prints each run's time.
// Target: every run under 20 s.
#include "BenchDatabase.h"
#include "shared/UnDatas.h"
#include "products/UnReajustePrecos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

const int kProdutos = bench::tamanho(100000);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-reajuste-precos.fdb"));
    QElapsedTimer relogio;
    relogio.start();
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (1, 'Origem')"));
        bench::executa(q, QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (2, 'Destino')"));
        bench::executa(q, QStringLiteral(
                              "execute block as\n"
                              "declare variable n integer = 0;\n"
                              "begin\n"
                              "  while (n < %1) do begin\n"
                              "    n = n + 1;\n"
                              "    insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                              "      VL_PRECO_BASE) values (:n, 'P', 'P' || :n, 'P' || :n, 'UN', 5);\n"
                              "    insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO,"
                              "      ST_ATIVO) values (:n, 1, :n, 10 + mod(:n, 90), 'S');\n"
                              "  end\n"
                              "end")
                              .arg(kProdutos));
        tr.commit();
    }
    std::printf("fixture: %d products priced, %.1f s\n", kProdutos, relogio.elapsed() / 1000.0);

    bool dentro = true;
    Transaction tr(&db);
    const QDateTime agora = shared::agoraEmpresa();
    auto mede = [&](const char* nome, auto&& acao) {
        relogio.restart();
        const int linhas = acao();
        const double s = relogio.elapsed() / 1000.0;
        std::printf("%s: %d rows, %.2f s (target < 20 s)\n", nome, linhas, s);
        dentro = dentro && s < 20.0;
    };
    products::SelecaoReajuste s;
    s.tabela = 1;
    for (const char* nome : {"readjust, fresh rows", "readjust, rows updated once"})
        mede(nome, [&] {
            return products::ReajustaPrecos(tr, s, products::OpcaoReajuste::AplicarPorFora, platform::Decimal(10), 1, 30,
                                            agora);
        });
    for (const char* nome : {"copy, new rows", "copy, existing rows"})
        mede(nome, [&] {
            Savepoint unidade(tr);
            const int n = products::CopiaPrecos(tr, 1, 2, platform::Decimal(5), 1, 30, agora);
            unidade.release();
            tr.commitRetaining();
            return n;
        });
    tr.commit();
    db.disconnect();
    QFile::remove(path);
    return dentro ? 0 : 1;
}
