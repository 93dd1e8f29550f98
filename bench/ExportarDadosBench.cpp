// The daily export for the head office: the last month of 10,000 numbered
// operations with 30,000 items, 10,000 financial movements and 2,000 people
// changed in it, in a database of five years (2,000 operations, three items
// and a movement each, a month before it; 20,000 people). Reports the time
// of the run, the statements sent per workbook (a fixed number, whatever
// the rows), every statement whose plan reads a movement table or the
// people in full, and the rows of each workbook. Target: under 10 s on the
// embedded engine.
#include "BenchDatabase.h"
#include "integrations/UnExportarDados.h"
#include "integrations/UnPlanilhaFinanceiroDiaria.h"
#include "integrations/UnPlanilhaItensDiaria.h"
#include "integrations/UnPlanilhaOperacoesDiaria.h"
#include "integrations/UnPlanilhaPessoasDiaria.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace platform::db;

namespace {

// Months before the window, and operations in each.
constexpr int kMesesAntes = 59;
const int kOperacoesMesAntes = bench::tamanho(2000);
const int kOperacoesMes = bench::tamanho(10000);

QString criaBanco()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-exportar-dados.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, DH_LOG_INC)"
        " values (1, 'EMPRESA', 'EMP', 'S', 'J', '2021-01-01'); "
        "while (i <= 20000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA, DH_LOG_INC, DH_LOG)"
        " values (100 + :i, lpad(:i, 6, '0'), 'CLIENTE ' || :i, 'C' || :i, 'S', 'F', '2021-01-01',"
        " iif(mod(:i, 10) = 0, timestamp '2025-12-10 10:00', timestamp '2022-01-01')); "
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
        " values (:i, 100 + :i, 'CONTATO', '011', 'S'); i = i + 1; end "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ID_MODELO_DOC_FISCAL) values (900, '001', 'VENDA', 2, '55'); "
        "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (900, 'VENDAS'); "
        "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_EXPORTA_CONTAB)"
        " values (900, 'VENDA', 900, 'S'); "
        "insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (900, 'CARTEIRA'); "
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE)"
        " values (1, '0001', 'PRODUTO', 'PRODUTO', 'UN'); "
        "end"));
    const int antes = kMesesAntes * kOperacoesMesAntes;
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare j integer; declare d date; begin while (i <= %1) do begin "
        "d = iif(:i <= %2, dateadd(:i * 1795 / %2 day to date '2021-01-01'), dateadd(mod(:i, 30) day to date '2025-12-01')); "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, ID_VENDEDOR, ID_TP_PAGTO)"
        " values (:i, 1, 101 + mod(:i, 20000), 900, 2, :d, :d, '1', :i, 50, 101, 0); "
        "j = 0; while (j < 3) do begin "
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (:i * 3 + :j, :i, 1, 'PRODUTO', 0, 1, 10, 10); j = j + 1; end "
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, DH_LOG_INC) values (:i, 101, 1, 900, 1, :d, :d,"
        " 50, :i, 900, :d); "
        "i = i + 1; end end").arg(antes + kOperacoesMes).arg(antes));
    tr.commit();
    db.disconnect();
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("servidor.ini"));
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
    }
    shared::setServerIniSource([ini] { return ini; });
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(criaBanco());
    con.IBDezeridi.connect();

    integrations::FiltroExportacao filtro;
    filtro.inicio = QDateTime(QDate(2025, 12, 1), QTime(0, 0));
    filtro.apenasContabil = true;

    // Each workbook apart: its statements and the plans of what it reads.
    using Gera = int (*)(Transaction&, const integrations::FiltroExportacao&, const QString&,
                         const integrations::ProgressoPlanilha&);
    const std::pair<const char*, Gera> passos[] = {
        {"pessoas", integrations::GeraPlanilhaPessoas},
        {"operacoes", integrations::GeraPlanilhaOperacoesComerciais},
        {"itens", integrations::GeraPlanilhaProdutosOperacoes},
        {"financeiro", integrations::GeraPlanilhaMovimentosFinanceiros},
    };
    {
        Transaction tr(&con.IBDezeridi, Transaction::EndAction::Rollback);
        tr.setReadOnlySnapshot(true);
        PlanRecorder planos;
        for (const auto& [nome, gera] : passos) {
            const long long antes = statementsSent();
            const int linhas = gera(tr, filtro, pasta.filePath(QString::fromLatin1(nome) + QStringLiteral(".xlsx")), {});
            std::printf("%-10s rows %6d  statements %lld\n", nome, linhas, statementsSent() - antes);
        }
        for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_"), QStringLiteral("CAD_PESSOA")}))
            std::printf("full scan of %s: %s\n", qPrintable(tabelas.join(QStringLiteral(", "))), qPrintable(st.sql.left(120)));
    }

    // The run as the screen starts it.
    QElapsedTimer t;
    t.start();
    const auto r = integrations::ExportaDados(con.IBDezeridi, filtro, QDate(2026, 1, 1), pasta.path());
    std::printf("run: %lld ms (people %d, operations %d, items %d, movements %d); target 10000 ms\n",
                static_cast<long long>(t.elapsed()), r.linhas[0], r.linhas[1], r.linhas[2], r.linhas[3]);
    return 0;
}
