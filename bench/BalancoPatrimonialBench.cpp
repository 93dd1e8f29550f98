// One month's balance-sheet update on the embedded engine: 2 own companies,
// 10,000 products, 1,000,000 daily stock rows (50 days of each product in
// each company), 20,000 documents of the month with two lines each, 20,000
// financial documents and 50 current accounts. Prints the time of each
// phase (target: the whole month under 60 s), then the workbook of 24
// months (target: under 5 s). ERP_BENCH_ESCALA (a divisor) shrinks the data.
#include "BenchDatabase.h"
#include "accounting/UnBalancoPatrimonial.h"
#include "accounting/UnPlanilhaBalancoPatrimonial.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using platform::db::Query;
    using platform::db::Transaction;
    const int escala = std::max(1, qEnvironmentVariableIntValue("ERP_BENCH_ESCALA"));
    const int produtos = 10000 / escala, dias = 50, documentos = 20000 / escala;
    platform::db::Database db;
    const QString caminho = bench::criaBancoBench(db, QStringLiteral("bench_balanco.fdb"));
    QElapsedTimer relogio;
    relogio.start();
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        const QStringList comandos{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, PO_INADIMPLENCIA_VENDAS)"
                           " values (101, 'EMPRESA 1', 'EMPRESA 1', 'S', 2)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (102, 'EMPRESA 2', 'EMPRESA 2', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (110, 'CLIENTE', 'CLIENTE')"),
            QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, CT_AVALIACAO_META_VENDA)"
                           " values (901, 'REVENDA', 0, 'S')"),
            QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD) values (902, 'IMOBILIZADO', 8)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_ESTAT_VENDA) values (901, 'V', 'VENDA', 2, 'S')"),
            QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (901, 'A VISTA', 1, 0)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL)"
                           " values (901, 'ALUGUEL', 1, -165)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL)"
                           " values (902, 'FRETES', 1, -166)"),
            QStringLiteral("execute block as declare variable n integer = 0; begin while (n < 50) do begin n = n + 1;"
                           " insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (1000 + :n, 'CONTA ' || :n, 101 + mod(:n, 2));"
                           " insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA, VL_MOVIMENTO)"
                           " values (:n, 1000 + :n, 1, date '2024-02-10', 2, 1000); end end"),
            QStringLiteral("execute block as declare variable n integer = 0; begin while (n < %1) do begin n = n + 1;"
                           " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO)"
                           " values (:n, 'P' || :n, 'PRODUTO ' || :n, 'UN', iif(mod(:n, 100) = 0, 902, 901)); end end")
                .arg(produtos),
            // The rows are written with their last day, as the recalculation
            // writes them (its context keeps the triggers from mending them).
            QStringLiteral("execute block as declare variable n integer = 0; declare variable e integer; declare variable d integer;"
                           " declare variable k integer = 0; declare variable x integer; begin"
                           " x = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', 1);"
                           " while (n < %1) do begin n = n + 1; e = 100;"
                           " while (e < 102) do begin e = e + 1; d = 0; while (d < %2) do begin d = d + 1; k = k + 1;"
                           " insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO,"
                           " DT_FIM_POSICAO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (:k, :n, :e,"
                           " dateadd(:d day to date '2023-12-31'), iif(:d = %2, date '3000-12-31',"
                           " dateadd(:d day to date '2023-12-31')), 10 + :d, 5 + mod(:n, 7)); end end end"
                           " x = rdb$set_context('USER_TRANSACTION', 'ESTOQUE_GRAVA_DIAS', null); end")
                .arg(produtos)
                .arg(dias),
            QStringLiteral("execute block as declare variable n integer = 0; begin while (n < %1) do begin n = n + 1;"
                           " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_PLANO_PAGTO, VL_TOTAL_NF, ID_TP_MOV_ESTOQUE)"
                           " values (:n, 101 + mod(:n, 2), 901, 110, 3, dateadd(mod(:n, 29) day to date '2024-02-01'),"
                           " dateadd(mod(:n, 29) day to date '2024-02-01'), 901, 100, 2);"
                           " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                           " VL_TOTAL_AJUSTADO) values (:n, 1 + mod(:n, %2), 'P', 0, 2, 60);"
                           " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                           " VL_TOTAL_AJUSTADO) values (:n, 1 + mod(:n * 7, %2), 'P', 0, 1, 40);"
                           " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                           " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                           " values (:n, 'D', 1 + mod(:n, 2), 110, 101 + mod(:n, 2), 901 + mod(:n, 2),"
                           " dateadd(mod(:n, 29) day to date '2024-02-01'), dateadd(mod(:n, 150) day to date '2024-02-01'), 50, 50, 0);"
                           " end end")
                .arg(documentos)
                .arg(produtos),
        };
        for (const QString& c : comandos) {
            bench::executa(q, c);
            tr.commit();
        }
    }
    std::printf("fixture: %d products, %d stock rows, %d documents, %.1f s\n", produtos, produtos * 2 * dias, documentos,
                relogio.elapsed() / 1000.0);

    relogio.restart();
    const accounting::TemposBalanco t = accounting::AtualizaBalancoPatrimonial(
        db, accounting::EscopoMes(0, QStringLiteral("02"), QStringLiteral("2024")));
    const double total = relogio.elapsed() / 1000.0;
    std::printf("update of February 2024, all companies: balance sheet %.1f s, results %.1f s, sales goal %.1f s,"
                " cost summary %.1f s; total %.1f s (target 60 s) %s\n",
                t.balanco / 1000.0, t.resultado / 1000.0, t.metaVenda / 1000.0, t.resumoCmv / 1000.0, total,
                total < 60 ? "ok" : "SLOW");

    // 24 months of values: February's copied to the months before.
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        for (int k = 1; k < 24; ++k) {
            const QDate m = QDate(2024, 2, 1).addMonths(-k);
            bench::executa(q, QStringLiteral("insert into MOV_AVAL_PATRIMONIO (ID_AVAL_PATRIMONIO, NO_ANO, NO_MES,"
                                             " ID_ITEM_AVAL_PATRIMONIO, VL_ITEM, PO_ITEM, VL_FATOR_MOV, ID_EMPRESA) select"
                                             " next value for GEN_MOV_AVAL_PATRIMONIO_ID, %1, %2, ID_ITEM_AVAL_PATRIMONIO,"
                                             " VL_ITEM + %3, PO_ITEM, VL_FATOR_MOV, ID_EMPRESA from MOV_AVAL_PATRIMONIO"
                                             " where NO_ANO = 2024 and NO_MES = 2")
                                  .arg(m.year())
                                  .arg(m.month())
                                  .arg(k));
        }
        tr.commit();
        relogio.restart();
        accounting::DadosPlanilhaBalanco d = accounting::LeDadosPlanilhaBalanco(tr, 0, QDate(2022, 3, 1), QDate(2024, 2, 29));
        d.empresa = QStringLiteral("<Todas>");
        const QString arquivo = QDir::tempPath() + QStringLiteral("/bench_balanco.xlsx");
        accounting::GravaPlanilhaBalanco(accounting::MontaPlanilhaBalanco(d), arquivo);
        const double planilha = relogio.elapsed() / 1000.0;
        std::printf("workbook of 24 months: %.2f s (target 5 s) %s\n", planilha, planilha < 5 ? "ok" : "SLOW");
        QFile::remove(arquivo);
    }
    db.disconnect();
    QFile::remove(caminho);
    return 0;
}
