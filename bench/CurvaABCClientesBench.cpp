// The customer ABC curve over five years of sales: 30,000 customers, 5,000
// products, 200,000 documents of 10 lines each (2 million item lines).
// Times the curve's work tables with "Tabela geral" and with city and
// product type ticked, the general workbook, and the customers who did not
// buy and the new customers over the same history; prints the statements
// each sent. Target: each curve's work tables under 30 s on the embedded
// engine. An argument divides the fixture (`bench_curva_abc 10`: a tenth).
#include "BenchDatabase.h"
#include "platform/db/StatementCount.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnCurvaABCClientes.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;
namespace abc = reports::abc;

namespace {

void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

// Runs f once, prints its time and the statements it sent, and returns the seconds so that main
// can compare them with the target. The value f returns is dropped, so results leave through
// variables the lambda captures by reference.
template <typename F>
double mede(const char* nome, F f)
{
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    f();
    const double s = double(relogio.elapsed()) / 1000.0;
    std::printf("%s: %.2f s, %lld statements\n", nome, s, statementsSent() - antes);
    return s;
}

}  // namespace

// Builds the history on a connection of its own, then runs the measures on the main connection,
// all in its one transaction. The exit code tells only whether the general curve gave exactly one
// sheet; the time target is just printed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An argument that is not a number converts to 0, and max turns 0 or a negative into 1, the
    // full size.
    const int divisor = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 1;
    // Integer division: a divisor of 10 gives 3,000 customers, 500 products and 20,000 documents.
    const int clientes = 30000 / divisor, produtos = 5000 / divisor, documentos = 200000 / divisor;
    QString caminho;
    {
        Database db;
        caminho = bench::criaBancoBench(db, QStringLiteral("erp-bench-curva-abc.fdb"));
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E', 'E', 'S')"));
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                                       " ST_ESTAT_VENDA) values (1, '1', 'VENDA', 2, 'S')"));
        // Ties nature 1 to user 1, the same user number both filters carry in codusuario below.
        executa(db, tr, QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 1)"));
        executa(db, tr, QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (501, 'A')"));
        executa(db, tr, QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (502, 'B')"));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < 20) do begin"
                                       " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (100 + :i,"
                                       " 'V' || :i, 'VENDEDOR ' || :i, 'S'); i = i + 1; end end"));
        // Ids are kept in separate ranges: company 1, sellers 100 to 119, customers from 1000 up.
        // Customer i belongs to seller 100 + mod(i, 20).
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR) values (1000 + :i,"
                                       " 'C' || :i, 'CLIENTE ' || :i, 100 + mod(:i, 20)); i = i + 1; end end")
                            .arg(clientes));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO) values"
                                       " (10 + :i, 'P' || :i, 'PRODUTO ' || :i, 'UN', 501 + mod(:i, 2)); i = i + 1; end end")
                            .arg(produtos));
        // The products inserted above all have a type, so this reaches only those the new database
        // already held, if any, and brings them under the types the filter names.
        executa(db, tr, QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = 501 where ID_TP_PRODUTO is null"));
        // Dates run over 1,826 days, 2022-01-01 to 2026-12-31, the filter's exact period. Document
        // 1 goes to customer 1007 and its lines to products 23 to 32; ten lines of 10 make up its
        // total of 100. As 7 shares no factor with 30,000, the full size reaches every customer
        // six or seven times. Each arg() fills the lowest marker left, so the order must stay
        // documents, customers, products.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; declare l integer; begin while (i <= %1) do begin"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF,"
                                       " ID_VENDEDOR, ST_DEVOLVIDO, ID_CIDADE_ENTREGA, SG_ESTADO_ENTREGA, ID_TP_MOV_ESTOQUE)"
                                       " values (:i, 1, 1, 1000 + mod(:i * 7, %2), 3, dateadd(mod(:i, 1826) day to date '2022-01-01'),"
                                       " :i, '1', 100, 100 + mod(:i, 20), 'N', null, 'SP', 2);"
                                       " l = 0; while (l < 10) do begin"
                                       " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                       " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO) values (:i * 10 + :l, :i,"
                                       " 10 + mod(:i * 13 + :l, %3), 'P', 0, 1, 10, 10); l = l + 1; end"
                                       " i = i + 1; end end")
                            .arg(documentos)
                            .arg(clientes)
                            .arg(produtos));
        tr.commit();
        db.disconnect();
    }
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(caminho);
    c.IBDezeridi.connect();
    // One transaction serves every measure, so the workbook reads the work tables as the curve
    // before it left them, with no commit between.
    Transaction& tr = c.IBTransaction;
    abc::FiltroCurvaABC f;
    f.inicial = QDate(2022, 1, 1);
    f.final = QDate(2026, 12, 31);
    f.tiposProduto = {501, 502};
    f.usuario.codusuario = 1;
    int planilhas = 0;
    const double geral = mede("ABC curve, general table: work tables", [&] { planilhas = abc::ProcessaCurvaABC(tr, f); });
    QTemporaryDir pasta;
    mede("ABC curve, general table: workbook", [&] {
        abc::LayoutABC l;
        l.inicial = f.inicial;
        l.final = f.final;
        // Takes the first sheet listed, so the curve must have been processed before this.
        const abc::PlanilhaABC p = abc::LePlanilhasABC(tr).at(0);
        const platform::workbook::SheetPlan s = abc::MontaPlanilhaCurvaABC(tr, p, l);
        platform::workbook::Writer w(pasta.filePath(p.arquivo));
        s.writeTo(w.addSheet());
        // Closing inside the lambda counts the finishing of the file in the workbook's time.
        w.close();
    });
    // The filter is changed in place, so the general table has to be measured before this point.
    f.dimensoes.cidade = true;
    f.dimensoes.tipoProduto = true;
    const double dimensoes = mede("ABC curve, city and product type: work tables", [&] { abc::ProcessaCurvaABC(tr, f); });
    // The last half of 2026 is 184 of the 1,826 days. At full size it holds 109 * 184 = 20,056
    // documents for 30,000 customers, so at least 9,944 customers bought nothing in it.
    abc::FiltroClientes fc;
    fc.inicial = QDate(2026, 7, 1);
    fc.final = QDate(2026, 12, 31);
    fc.usuario.codusuario = 1;
    mede("customers who did not buy", [&] { abc::ProcessaClientes(tr, abc::ListaClientes::SemCompra, fc); });
    mede("new customers", [&] { abc::ProcessaClientes(tr, abc::ListaClientes::Novos, fc); });
    tr.commit();
    std::printf("target: each curve's work tables under 30 s -> %s\n", geral < 30.0 && dimensoes < 30.0 ? "met" : "MISSED");
    c.IBDezeridi.disconnect();
    return planilhas == 1 ? 0 : 1;
}
