// The product selection list over 100,000 products on the embedded engine:
// "Criar Nova Lista", a fiscal change of two fields and a cost readjustment
// with markups and prices by quantity, each one unit of work and each twice
// over the same rows. Prints each run's time. Target: every run under 20 s.
#include "BenchDatabase.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "products/UnSelecionarProdutos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

// The user whose selection the runs build (the selection is kept per user).
constexpr int kUsuarioBench = 1;

const int kProdutos = bench::tamanho(100000);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::ui::Script::install();
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-selecao-produtos.fdb"));
    QElapsedTimer relogio;
    relogio.start();
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral(
                              "execute block as\n"
                              "declare variable n integer = 0;\n"
                              "begin\n"
                              "  while (n < %1) do begin\n"
                              "    n = n + 1;\n"
                              "    insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE,"
                              "      VL_CUSTO, VL_VENDA, VL_ATACADO, VL_MARKUP_ATACADO, VL_MARKUP_VAREJO, VL_MARKUP_MINIMO)"
                              "      values (:n, 'P', 'P' || :n, 'P' || :n, 'UN', 10 + mod(:n, 90), 20, 15, 1.5, 2, 1.2);\n"
                              "    insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA,"
                              "      PO_DESCONTO, VL_MARKUP) values (:n, :n, 10, 18, 10, 1.8);\n"
                              "  end\n"
                              "end")
                              .arg(kProdutos));
        tr.commit();
    }
    std::printf("fixture: %d products, %.1f s\n", kProdutos, relogio.elapsed() / 1000.0);

    bool dentro = true;
    Transaction tr(&db);
    auto mede = [&](const char* nome, auto&& acao) {
        relogio.restart();
        acao();
        const double s = relogio.elapsed() / 1000.0;
        std::printf("%s: %.2f s (target < 20 s)\n", nome, s);
        dentro = dentro && s < 20.0;
    };
    std::vector<int> ids;
    for (const char* nome : {"new list, fresh rows", "new list, same rows"})
        mede(nome, [&] {
            products::CriaNovaLista(tr, kUsuarioBench, products::FiltroSelecaoProdutos{});
            ids.clear();
            for (const auto& p : products::CarregaListaSelecionados(tr, kUsuarioBench, products::OrdemLista::CodigoInterno))
                ids.push_back(p.idProduto);
        });
    std::printf("listed: %zu\n", ids.size());
    products::AlteracaoTributacao t;
    t.ncm = QStringLiteral("8471.30.12");
    t.aliquotaIpi = platform::Decimal(5);
    for (const char* nome : {"fiscal change, fresh rows", "fiscal change, rows updated once"})
        mede(nome, [&] { products::AplicaAtribuicoes(tr, products::AtribuicoesTributacao(t), ids); });
    const products::ContextoPreco c{1, shared::agoraEmpresa(), 2};
    for (const char* nome : {"cost readjustment", "cost readjustment again"})
        mede(nome, [&] { products::ReajustaPrecoSelecao(tr, ids, products::TipoPreco::Custo, platform::Decimal(5), c); });
    tr.commit();
    db.disconnect();
    QFile::remove(path);
    return dentro ? 0 : 1;
}
