// The commission payables run over a month: 50 sellers, 10,000 documents
// of the month with two seller slots each paid on receipt of three
// installments (60,000 open postings), beside 200,000 postings of earlier
// years already paid. Prints the time and the statements per seller.
// Target: under 10 s on the embedded engine, statements per seller fixed.
#include "BenchDatabase.h"
#include "finance/UnPagamentoComissao.h"
#include "platform/db/StatementCount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    QCoreApplication app(argc, argv);
    Database db;
    bench::criaBancoBench(db, QStringLiteral("erp-bench-pagamento-comissao.fdb"));
    {
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, PO_RETENCAO_IR,"
                                       " VL_MINIMO_RETENCAO) values (1, 'E', 'E', 'S', 1.5, 10)"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT,"
                                       " ID_REGIME_TRIBUTARIO_FEDERAL) values (100 + :i, 'V' || :i, 'V' || :i, 'S',"
                                       " iif(mod(:i, 5) = 0, -251, -252)); i = i + 1; end end")
                            .arg(kVendedores));
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                       " ID_TP_MOV_ESTOQUE) values (1, '1', 'VENDA', 2)"));
        executa(db, tr, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                                       " ID_TP_MOV_FINANC) values (7, 'COMISSOES', 1, 1)"));
        // Years of postings already paid by earlier runs.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_VENDEDOR, VL_COMISSAO, ST_RECEBIMENTO, ST_ENTREGA,"
                                       " ST_PAGAR, ST_CANCELADA, ID_EMPRESA, DT_CREDITO, ID_COMISSAO_GERADA) values ('2',"
                                       " 100 + mod(:i, %2), 3, 'S', 'S', 'S', 'N', 1, dateadd(mod(:i, 2500) day to date '2019-01-01'),"
                                       " 1 + mod(:i, 80)); i = i + 1; end end")
                            .arg(kHistorico)
                            .arg(kVendedores));
        // The month: each document with three installments and two slots.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; declare f integer; declare p integer; begin"
                                       " while (i <= %1) do begin"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL) values (:i, 1, 1, 2, 3,"
                                       " '2026-02-10', :i);"
                                       " p = 1; while (p <= 3) do begin"
                                       " f = :i * 3 + :p;"
                                       " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA,"
                                       " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO,"
                                       " ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (:f, :f, 2, 1, 7, 2, '2026-02-10',"
                                       " '2026-03-10', dateadd(mod(:i, 28) day to date '2026-03-01'), 100, :i, 0);"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_FINANCEIRO, ID_VENDEDOR, VL_COMISSAO,"
                                       " ST_RECEBIMENTO, ST_ENTREGA, ST_PAGAR, ST_CANCELADA, ID_EMPRESA, DT_CREDITO, ST_IRRF) values"
                                       " ('2', :i, :f, 100 + mod(:i, %2), 2, 'S', 'S', 'S', 'N', 1,"
                                       " dateadd(mod(:i, 28) day to date '2026-03-01'), 'N');"
                                       " insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_FINANCEIRO, ID_VENDEDOR, VL_COMISSAO,"
                                       " ST_RECEBIMENTO, ST_ENTREGA, ST_PAGAR, ST_CANCELADA, ID_EMPRESA, DT_CREDITO, ST_IRRF) values"
                                       " ('2', :i, :f, 100 + mod(:i + 25, %2), 1, 'S', 'S', 'S', 'N', 1,"
                                       " dateadd(mod(:i, 28) day to date '2026-03-01'), 'N');"
                                       " p = p + 1; end i = i + 1; end end")
                            .arg(kDocumentos)
                            .arg(kVendedores));
        tr.commit();
    }
    finance::ParametrosPagamentoComissao p;
    p.inicial = QDate(2026, 3, 1);
    p.final = QDate(2026, 3, 31);
    p.idEmpresa = 1;
    p.idMotivo = 7;
    p.vencimento = QDate(2026, 4, 10);
    const long long antes = statementsSent();
    QElapsedTimer relogio;
    relogio.start();
    const finance::ResultadoPagamentoComissao r = finance::GeraContasPagarComissao(db, p);
    const double segundos = double(relogio.elapsed()) / 1000.0;
    const long long comandos = statementsSent() - antes;
    std::printf("commission payables: %zu sellers in %.2f s; %lld statements (%.2f per seller)\n", r.vendedores.size(), segundos,
                comandos, double(comandos) / std::max<size_t>(1, r.vendedores.size()));
    std::printf("target: under 10 s -> %s\n", segundos < 10.0 ? "met" : "MISSED");
    db.disconnect();
    return r.vendedores.size() == size_t(kVendedores) ? 0 : 1;
}
