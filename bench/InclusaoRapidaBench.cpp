// 500 quick inclusions into one document, each a new product scanned by
// its code: the time of the first and of the 500th scan and the statements
// each one sends. The statements per scan stay the same however many lines
// the document already has, so the 500th scan should take no more than
// about twice the first.
#include "BenchDatabase.h"
#include "commercial/UnItensOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "data/UnDmProdutos.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace platform::db;

namespace {

constexpr int kProdutos = 500;

QString benchDatabase()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-inclusao-rapida.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    auto executa = [&](const QString& sql) {
        q.setSql(sql);
        q.exec();
    };
    executa(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) "
                           "values (1, 'E1', 'EMPRESA', 'EMPRESA', 'S')"));
    executa(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
                           "values (2, 'C2', 'CLIENTE', 'CLIENTE', 'S')"));
    executa(QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
                           "ID_TP_PRECO, VL_MULTIPLICADOR_PRECO) values (1, 'V', 'VENDA', 3, 6, 1)"));
    executa(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                           "ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (1, 1, 1, 2, 1, '2025-03-10', 3)"));
    executa(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                           "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
                           "values (:i, '789' || :i, 'PRODUTO ' || :i, 'PRODUTO ' || :i, 'UN', 1.25); i = i + 1; end end")
                .arg(kProdutos));
    // The register of codes takes each product's own code.
    executa(QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) "
                           "select 100000 + p.ID_PRODUTO, p.ID_PRODUTO, 'I', p.CD_PRODUTO from CAD_PRODUTO p "
                           "where not exists (select 1 from CAD_PRODUTO_CODIGO c where c.ID_PRODUTO = p.ID_PRODUTO)"));
    tr.commit();
    db.disconnect();
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    dmProdutos = new TdmProdutos;
    commercial::InstalaRegrasOperacao(*dmProdutos);
    int linhas = 0;
    {
        // The screen's items and their rules live inside the data module's
        // lifetime: they are gone before it is.
        commercial::TelaItensOperacao tela;
        commercial::ItensOperacao itens(*dmProdutos, tela);
        auto& h = dmProdutos->IBQ_NF_Comercio;
        h.setSql(QStringLiteral("select * from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1"));
        h.open();
        itens.StartTabela();

        double primeiro = 0, ultimo = 0;
        long long comandosPrimeiro = 0, comandosUltimo = 0;
        for (int i = 1; i <= kProdutos; ++i) {
            const long long antes = commercial::ComandosItens();
            QElapsedTimer t;
            t.start();
            itens.InclusaoRapida(QStringLiteral("789") + QString::number(i), QStringLiteral("2"));
            const double ms = t.nsecsElapsed() / 1e6;
            if (i == 1) {
                primeiro = ms;
                comandosPrimeiro = commercial::ComandosItens() - antes;
            }
            if (i == kProdutos) {
                ultimo = ms;
                comandosUltimo = commercial::ComandosItens() - antes;
            }
        }
        linhas = itens.contagem();
        std::printf("lines: %d\n", linhas);
        std::printf("scan 1:   %.2f ms, %lld statements\n", primeiro, comandosPrimeiro);
        std::printf("scan %d: %.2f ms, %lld statements\n", kProdutos, ultimo, comandosUltimo);
        std::printf("ratio: %.2f (target: at most 2)\n", primeiro > 0 ? ultimo / primeiro : 0.0);
    }
    delete dmProdutos;
    dmProdutos = nullptr;
    c.IBDezeridi.disconnect();
    if (linhas != kProdutos) {
        std::fprintf(stderr, "expected %d lines, the document holds %d\n", kProdutos, linhas);
        return 1;
    }
    return 0;
}
