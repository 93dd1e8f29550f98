// The Z2E sales files and the online store's product workbook on the
// embedded engine. Z2E: a year of 10,000 operations of 10 items (100,000
// items), 1,000 products each in three price tables, 500 clients with a
// sales region. The store: 20,000 products for the store with three tiers
// each. Prints the time and the statements sent. Targets: under 10 s each.
#include "BenchDatabase.h"
#include "integrations/UnExportarDadosZ2E.h"
#include "integrations/UnExportarProdutosLojaVirtual.h"
#include "platform/core/Paths.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace platform::db;

namespace {

void executaExportacoes(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

// The process's user + system seconds so far (the embedded engine runs in
// it): the figure a busy machine disturbs least.
double segundosCpu()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

void preencheExportacoes(Database& db)
{
    Transaction tr(&db);
    const QString sql[] = {
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                       " values (90000, 'E1', 'Empresa', 'EMPRESA', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT)"
                       " values (90003, 'V1', 'Vendedor', 'VENDEDOR', 'S')"),
        QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)"),
        QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (90001, 'CAMPINAS', 'SP', 3509502)"),
        QStringLiteral("insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (90001, 'INTERIOR')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                       " ST_ESTAT_VENDA, ST_COMISSAO_PAGAR) values (90001, 'V', 'VENDA', 2, '5102', 'S', 'S')"),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= 3) do begin"
                       " insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (90000 + :i, 'T' || :i, 'S');"
                       " i = i + 1; end end"),
        // 500 clients with a region and a billing address.
        QStringLiteral("execute block as declare i integer = 0; begin while (i < 500) do begin"
                       " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_CLIENTE, ID_REGIAO_VENDA)"
                       " values (100000 + :i, 'C' || :i, 'Cliente ' || :i, 'CLI' || :i, lpad(:i, 14, '0'), 'S', 90001);"
                       " insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
                       " values (100000 + :i, 100000 + :i, 90001, '13000000', 'RUA', '1', 'S'); i = i + 1; end end"),
        // 20,000 store products with three tiers and a stock row; the first 1,000 in three price tables.
        QStringLiteral("execute block as declare i integer = 0; declare j integer; begin while (i < %1) do begin"
                       " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_LOJA_VIRTUAL, VL_VENDA, VL_ATACADO,"
                       " PESO_BRUTO, CD_LOCAL) values (100001 + :i, lpad(:i, 6, '0'), 'P', 'UN', 'S', 100, 90, 1.5, 'A1');"
                       " update or insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (100001 + :i, 50);"
                       " j = 1; while (j <= 3) do begin"
                       " insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, ST_LOJA_VIRTUAL)"
                       " values (:i * 3 + :j, 100001 + :i, :j * 10, 100 - :j, 'S');"
                       " if (i < 1000) then insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO)"
                       " values (:i * 3 + :j, 90000 + :j, 100001 + :i, 100 + :j); j = j + 1; end i = i + 1; end end").arg(bench::tamanho(20000)),
        // 10,000 operations of 10 items over the year before 2027-03-01.
        QStringLiteral("execute block as declare i integer = 0; declare j integer; declare d date; begin while (i < %1) do begin"
                       " d = dateadd(-1 - mod(:i, 365) day to date '2027-03-01');"
                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_VENDEDOR,"
                       " NR_NOTA_FISCAL, DS_SERIE_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ID_ST_NF, ID_CIDADE,"
                       " ID_END_FATURAMENTO, ST_DEVOLVIDO, VL_PRODUTOS, VL_DESCONTO, VL_TOTAL_NF)"
                       " values (1 + :i, 90000, 90001, 100000 + mod(:i, 500), 90003, 1 + :i, '1', :d, :d, 2, 3, 90001,"
                       " 100000 + mod(:i, 500), 'N', 1000, 10, 990);"
                       " j = 0; while (j < 10) do begin"
                       " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                       " QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (:i * 10 + :j + 1, 1 + :i, 100001 + mod(:i * 10 + :j, 1000), 'P',"
                       " 2, 1, 100, 100); j = j + 1; end i = i + 1; end end").arg(bench::tamanho(10000)),
    };
    for (const QString& s : sql)
        executaExportacoes(db, tr, s);
    tr.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString caminho;
    {
        Database db;
        caminho = bench::criaBancoBench(db, QStringLiteral("erp-bench-exportacoes-integracao.fdb"));
        preencheExportacoes(db);
        db.disconnect();
    }
    QTemporaryDir pasta;
    platform::setProgramFolder(pasta.path() + QLatin1Char('/'));
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(caminho);
    c.IBDezeridi.connect();
    bool ok = true;
    {
        const long long antes = statementsSent();
        const double cpuAntes = segundosCpu();
        QElapsedTimer relogio;
        relogio.start();
        const integrations::ArquivosZ2E a =
            integrations::LeDadosZ2E(c.IBTransaction, QDate(2026, 3, 1), QDate(2027, 2, 28));
        std::printf("Z2E read in %.2f s\n", double(relogio.elapsed()) / 1000.0);
        integrations::GravaArquivosZ2E(QDir(pasta.path()).filePath(QStringLiteral("Exportação Z2E")), a);
        const double s = double(relogio.elapsed()) / 1000.0;
        std::printf("Z2E: %lld sales lines, %lld cities, %lld clients in %.2f s (cpu %.2f s); %lld statements\n",
                    static_cast<long long>(a.vendas.size()), static_cast<long long>(a.cidades.size()),
                    static_cast<long long>(a.clientes.size()), s, segundosCpu() - cpuAntes, statementsSent() - antes);
        std::printf("target: under 10 s -> %s\n", s < 10.0 ? "met" : "MISSED");
        ok &= s < 10.0 && a.vendas.size() == bench::tamanho(10000) * 10;
    }
    {
        const long long antes = statementsSent();
        QElapsedTimer relogio;
        relogio.start();
        integrations::OpcoesLojaVirtual o;
        o.hoje = QDate(2027, 3, 1);
        o.mascaraValor = QStringLiteral("###,##0.00");
        o.mascaraQuantidade = QStringLiteral("###,##0.000");
        QElapsedTimer leitura;
        leitura.start();
        const auto lidos = integrations::LeProdutosLojaVirtual(c.IBTransaction, o);
        std::printf("store products read: %lld in %.2f s\n", static_cast<long long>(lidos.size()), double(leitura.elapsed()) / 1000.0);
        relogio.restart();
        int produtos = 0;
        integrations::ExportaProdutosLojaVirtual(c.IBTransaction, o, [&](int total) { produtos = total; });
        const double s = double(relogio.elapsed()) / 1000.0;
        std::printf("store workbook: %d products in %.2f s; %lld statements\n", produtos, s, statementsSent() - antes);
        std::printf("target: under 10 s -> %s\n", s < 10.0 ? "met" : "MISSED");
        ok &= s < 10.0 && produtos == bench::tamanho(20000);
    }
    c.IBDezeridi.disconnect();
    QFile::remove(caminho);
    return ok ? 0 : 1;
}
