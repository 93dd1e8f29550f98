// The commission statements of a month as PDF files: 50 sellers, 10,000
// documents of the month with two seller slots each, billed and received
// over three installments (80,000 postings), beside 200,000 postings of
// earlier years. Prints the time and the statements sent per seller.
// Target: the 50 statements under 30 s on the embedded engine.
#include "BenchDatabase.h"
#include "platform/db/StatementCount.h"
#include "reports/forms/UnRelComissoes.h"
#include "shared/MainConnection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;

namespace {

const int kDocumentos = bench::tamanho(10000);
constexpr int kVendedores = 50;
const int kHistorico = bench::tamanho(200000);

void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString caminho;
    {
        Database db;
        caminho = bench::criaBancoBench(db, QStringLiteral("erp-bench-rel-comissoes.fdb"));
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA,"
                                       " PO_RETENCAO_IR, VL_MINIMO_RETENCAO) values (1, '1', 'E', 'E', 'S', 1.5, 10)"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT,"
                                       " ID_REGIME_TRIBUTARIO_FEDERAL) values (100 + :i, 'V' || :i, 'VENDEDOR ' || :i, 'S',"
                                       " iif(mod(:i, 5) = 0, -251, -252)); i = i + 1; end end")
                            .arg(kVendedores));
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                       " ID_TP_MOV_ESTOQUE) values (1, '1', 'VENDA', 2)"));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_VENDEDOR, VL_COMISSAO, ST_RECEBIMENTO, ST_ENTREGA,"
                                       " ST_PAGAR, ST_CANCELADA, ID_EMPRESA, DT_CREDITO, ID_COMISSAO_GERADA) values ('2',"
                                       " 100 + mod(:i, %2), 3, 'S', 'S', 'S', 'N', 1, dateadd(mod(:i, 2500) day to date '2019-01-01'),"
                                       " 1 + mod(:i, 80)); i = i + 1; end end")
                            .arg(kHistorico)
                            .arg(kVendedores));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; declare f integer; declare p integer; begin"
                                       " while (i <= %1) do begin"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF) values (:i, 1, 1,"
                                       " 2, 3, dateadd(mod(:i, 28) day to date '2026-03-01'), :i, '1');"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_VENDEDOR, VL_COMISSAO, VL_OPERACAO,"
                                       " VL_BASE_COMISSAO, PO_COMISSAO, NM_CLIENTE, NO_DOCUMENTO, DS_SERIE, ST_RECEBIMENTO, ST_ENTREGA,"
                                       " ST_PAGAR, ST_CANCELADA, ID_EMPRESA, DT_CREDITO, DT_EMISSAO, ST_IRRF) values ('1', :i,"
                                       " 100 + mod(:i, %2), 5, 300, 300, 1.5, 'CLIENTE ' || :i, :i, '1', 'S', iif(mod(:i, 97) = 0,"
                                       " 'N', 'S'), 'S', 'N', 1, dateadd(mod(:i, 28) day to date '2026-03-01'),"
                                       " dateadd(mod(:i, 28) day to date '2026-03-01'), 'N');"
                                       " p = 1; while (p <= 3) do begin"
                                       " f = :i * 3 + :p;"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_FINANCEIRO, ID_VENDEDOR, VL_COMISSAO,"
                                       " VL_OPERACAO, VL_BASE_COMISSAO, PO_COMISSAO, NM_CLIENTE, NO_DOCUMENTO, ST_RECEBIMENTO,"
                                       " ST_ENTREGA, ST_PAGAR, ST_CANCELADA, ID_EMPRESA, DT_CREDITO, DT_EMISSAO, ST_IRRF) values"
                                       " ('2', :i, :f, 100 + mod(:i + 25, %2), 1, 100, 100, 1, 'CLIENTE ' || :i, :i || '/' || :p,"
                                       " 'S', 'S', 'S', 'N', 1, dateadd(mod(:i, 28) day to date '2026-03-01'),"
                                       " dateadd(mod(:i, 28) day to date '2026-03-01'), 'N');"
                                       " p = p + 1; end i = i + 1; end end")
                            .arg(kDocumentos)
                            .arg(kVendedores));
        tr.commit();
        db.disconnect();
    }
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(caminho);
    c.IBDezeridi.connect();
    QTemporaryDir pasta;
    ParametrosRelComissao p;
    p.filtro = {QDate(2026, 3, 1), QDate(2026, 3, 31), 1, 0};
    p.nomeEmpresa = QStringLiteral("E");
    p.pasta = pasta.path();
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    const ResultadoRelComissao r = GeraRelatoriosComissao(c.IBTransaction, p);
    const double segundos = double(relogio.elapsed()) / 1000.0;
    const long long comandos = statementsSent() - antes;
    std::printf("commission statements: %lld PDF files in %.2f s; %lld statements (%.2f per seller)\n", (long long)r.pdfs.size(),
                segundos, comandos, double(comandos) / std::max<qsizetype>(1, r.pdfs.size()));
    std::printf("target: under 30 s -> %s\n", segundos < 30.0 ? "met" : "MISSED");
    c.IBDezeridi.disconnect();
    return r.pdfs.size() == kVendedores ? 0 : 1;
}
