// The owners' participation: one month rebuilt out of five years of sales
// (200 owners, 400 products of one or two owners, 20,000 item lines in the
// month among 80,000), then the supplier participation workbooks with no
// period ticked (every installment of the five years). Prints the times,
// the rows and the peak memory. Target: the month under 5 s on the
// embedded engine.
#include "BenchDatabase.h"
#include "reports/UnParticipacaoProprietarios.h"
#include "reports/UnRelParticipacaoFornecedores.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace platform::db;

namespace {

constexpr int kProprietarios = 200;
constexpr int kProdutos = 400;
const int kItensMes = bench::tamanho(20000);
const int kItensHistorico = bench::tamanho(60000);

void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

double picoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString caminho;
    {
        Database db;
        caminho = bench::criaBancoBench(db, QStringLiteral("erp-bench-participacao.fdb"));
        Transaction tr(&db);
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                                       " values (1, '1', 'E', 'E', 'S')"));
        executa(db, tr, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'C', 'C')"));
        executa(db, tr, QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                                       " ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA) values (1, '1', 'VENDA', 2, 'S')"));
        executa(db, tr, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                                       " ID_TP_MOV_FINANC) values (7, 'VENDAS', 1, 1)"));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (100 + :i,"
                                       " 'DONO ' || :i, 'DONO ' || :i, 'S'); i = i + 1; end end")
                            .arg(kProprietarios));
        executa(db, tr, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin"
                                       " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PARTICIPACAO,"
                                       " PO_PARTICIPACAO_FIXA, PO_PARTICIPACAO_POR1, PO_PARTICIPACAO_MIN, PO_PARTICIPACAO_MAX) values"
                                       " (1000 + :i, 'P' || :i, 'TOURO ' || :i, 'DS', iif(mod(:i, 2) = 0, -1, -2), 10, 0.5, 5, 12);"
                                       " insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR,"
                                       " PO_PARTICIPACAO) values (2 * :i + 1, 1000 + :i, 100 + mod(:i, %2), iif(mod(:i, 3) = 0, 50, 100));"
                                       " if (mod(:i, 3) = 0) then insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO,"
                                       " ID_FORNECEDOR, PO_PARTICIPACAO) values (2 * :i + 2, 1000 + :i, 100 + mod(:i + 7, %2), 50);"
                                       " i = i + 1; end end")
                            .arg(kProdutos)
                            .arg(kProprietarios));
        // Documents of two items; the month's documents in March 2026, the
        // others spread over the five years before.
        executa(db, tr, QStringLiteral("execute block as declare i integer = 1; declare d date; begin while (i <= %1) do begin"
                                       " d = iif(:i <= %2, dateadd(mod(:i, 31) day to date '2026-03-01'),"
                                       " dateadd(mod(:i, 1800) day to date '2021-03-01'));"
                                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF,"
                                       " VL_PRODUTOS, ST_DEVOLVIDO) values (:i, 1, 1, 2, 3, :d, :i, '1', 200, 200, 'N');"
                                       " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                       " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (2 * :i, :i, 1000 + mod(:i, %3), 'T', 0,"
                                       " 10, 10, 100);"
                                       " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                       " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (2 * :i + 1, :i, 1000 + mod(:i + 1, %3),"
                                       " 'T', 0, 5, 20, 100);"
                                       " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, ID_PESSOA, ID_EMPRESA,"
                                       " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                       " values (2 * :i, :i || '/1', dateadd(30 day to :d), 2, 1, 2, 7, :d, 100, :i, 0);"
                                       " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, ID_PESSOA, ID_EMPRESA,"
                                       " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                       " values (2 * :i + 1, :i || '/2', dateadd(60 day to :d), 2, 1, 2, 7, :d, 100, :i, 0);"
                                       " i = i + 1; end end")
                            .arg((kItensMes + kItensHistorico) / 2)
                            .arg(kItensMes / 2)
                            .arg(kProdutos));
        tr.commit();
        db.disconnect();
    }
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(caminho);
    c.IBDezeridi.connect();

    QElapsedTimer relogio;
    relogio.start();
    const auto r = reports::participacao::AtualizaParticipacaoProprietarios(c.IBDezeridi, QDate(2026, 3, 1), QDate(2026, 3, 31));
    const double mes = double(relogio.elapsed()) / 1000.0;
    std::printf("participation update: %d item lines, %d rows in %.2f s; target under 5 s -> %s\n", r.itens, r.linhas, mes,
                mes < 5.0 ? "met" : "MISSED");

    QTemporaryDir pasta;
    relogio.restart();
    Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
    tr.start();
    const auto p = reports::participacao_fornecedores::GeraPlanilhasParticipacaoFornecedores(tr, {}, pasta.path());
    tr.rollback();
    std::printf("supplier participation, no period: %lld workbooks, %d rows in %.2f s; peak memory %.1f MB\n",
                (long long)p.arquivos.size(), p.linhas, double(relogio.elapsed()) / 1000.0, picoMb());
    c.IBDezeridi.disconnect();
    return r.itens == kItensMes ? 0 : 1;
}
