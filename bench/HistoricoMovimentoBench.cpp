// The commercial history of one product over the stock benches' data
// (FixtureEstoqueBench.h: 2,000,000 operation lines over five years, 20,000
// products, 3 companies), as the inquiry's full search with the product
// ticked runs it on the embedded engine: the recalculation (already up to
// date), the documents of the product, its items with the prices the user
// may see, and the summary. Target: under 2 s.
#include "FixtureEstoqueBench.h"
#include "shared/UnDatas.h"
#include "stock/UnConsultarHistoricoMovimento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Database db;
    const bench::FixtureEstoque fixture = bench::enchePosicaoEstoque(db, QStringLiteral("erp-bench-historico.fdb"));
    {
        // The recipient and the operation type of the fixture's documents,
        // allowed to the administrator, who sees every price.
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, 'CLIENTE', 'CLIENTE')"));
        bench::executa(q, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                         " ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (1, '1', 'VENDA', 2, -2, 'S')"));
        bench::executa(q, QStringLiteral("update or insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO,"
                                         " ST_COMPRA, ST_COMERCIAL) values (0, 'ADMIN', -1, 'ADMIN', 'S', 'S')"));
        bench::executa(q, QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (0, 1)"));
        tr.commit();
    }
    stock::FiltrosHistorico f;
    f.produtos = true;
    double pior = 0;
    for (const int produto : {fixture.produtos / 2, 17 % fixture.produtos + 1, fixture.produtos}) {
        f.produto = produto;
        QElapsedTimer relogio;
        relogio.start();
        stock::RecalculaEstoqueCustoMedio(0, shared::hoje(), db);
        Transaction tr(&db, Transaction::EndAction::Rollback);
        const stock::UsuarioHistorico u = stock::LeUsuarioHistorico(tr, 0);
        const int documentos = stock::PesquisaHistorico(tr, stock::TipoPesquisaHistorico::Documentos, f, u).size();
        const stock::TabelaHistorico itens = stock::PesquisaHistorico(tr, stock::TipoPesquisaHistorico::Produtos, f, u);
        const stock::ResumoProdutosHistorico resumo = stock::ResumoProdutos(itens);
        const double s = relogio.elapsed() / 1000.0;
        pior = std::max(pior, s);
        std::printf("history of product %d: %d documents, %d items (balance %s), %.2f s (target < 2 s)\n", produto,
                    documentos, itens.size(), qPrintable(resumo.saldo.toBrazilian(3)), s);
    }
    db.disconnect();
    QFile::remove(fixture.caminho);
    return pior < 2.0 ? 0 : 1;
}
