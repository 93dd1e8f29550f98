// The three imports of a month's daily export (10,000 operations, 30,000
// items, 10,000 financial movements with two cost-centre shares each) into
// an embedded database holding five years of operations (60,000) and their
// movements. Reports each import's time, the statements per row and every
// statement whose plan reads a document or register table in full.
// Target: under 60 s in all.
#include "BenchDatabase.h"
#include "imports/UnImportaItensOperacao.h"
#include "imports/UnImportaMovFinanceiro.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "platform/core/Messages.h"
#include "platform/db/StatementCount.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace platform::db;

namespace {

// Every stored operation takes its loop counter both as external id and as note number, so this
// count has to stay below 100000 and 500000, where the workbook's note numbers and external
// numbers start; otherwise imported rows would meet stored ones.
const int kOperacoesBanco = bench::tamanho(60000);
const int kOperacoes = bench::tamanho(10000);
constexpr int kItensPorOperacao = 3;

// Seeds everything in one server-side block, so filling the database costs one statement instead
// of one per row, then disconnects and returns the path for main to open through the shared
// connection.
QString criaBanco()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-importa-operacoes.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // The codes inserted here are the ones planilhas writes into its cells: EMP, VEN, V01, Vendas,
    // Venda, C1 to C2000 and P1 to P2000. Change them in both places. Document ids come from the
    // generators, which therefore already stand past the seeded rows when the imports start.
    // Client ids wrap with mod(i, 2000) + 1: operation 1999 goes to client 2000 and operation 2000
    // to client 1. Dates reach back at most 1799 days.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, CT_EMPRESA) values (900001, 'EMP', 'EMPRESA', 'J', 'S');"
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, CT_REPRESENT) values (900002, 'VEN', 'VENDEDOR', 'F', 'S');"
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (900, 'V01', 'VENDA', 2);"
        "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (900, 'Vendas');"
        "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (900, 'Venda', 900, 2);"
        "while (i <= 2000) do begin "
        " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, CT_CLIENTE) values (:i, 'C' || :i, 'CLIENTE ' || :i, 'F', 'S');"
        " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (:i, 'P' || :i, 'PRODUTO ' || :i, 'UN');"
        " i = i + 1; end "
        "i = 1; while (i <= %1) do begin "
        " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DS_SERIE_NF,"
        "  NR_NOTA_FISCAL, DT_EMISSAO, ID_EXTERNO) values (gen_id(GEN_MOV_NF_COMERCIO_ID, 1), 900001, 900, mod(:i, 2000) + 1, 2, '1', :i,"
        "  dateadd(-mod(:i, 1800) day to current_date), :i);"
        " insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_EMPRESA, ID_PESSOA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, NO_DOCUMENTO, DT_EMISSAO,"
        "  DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values (gen_id(GEN_MOV_FINANCEIRO_ID_PRY, 1), 900001, mod(:i, 2000) + 1, 900, 2,"
        "  'A' || :i, dateadd(-mod(:i, 1800) day to current_date), current_date, 100, 0);"
        " i = i + 1; end end").arg(kOperacoesBanco));
    // Without the commit the rows would not be visible to the connection main opens later.
    tr.commit();
    db.disconnect();
    return path;
}

// Writes three workbooks that refer to each other through the external number: column 0 of
// operations and items, column 30 of the movements. Rows and columns count from 0. Operations and
// items start at row 0 without titles, while the movements have a title there and start at row 1.
void planilhas(const QString& operacoes, const QString& itens, const QString& financeiro)
{
    platform::workbook::Writer wo(operacoes), wi(itens), wf(financeiro);
    auto& so = wo.addSheet();
    auto& si = wi.addSheet();
    auto& sf = wf.addSheet();
    sf.writeText(0, 0, QStringLiteral("Pagador"));
    // Runs on across operations instead of restarting: operation i fills item rows 3i to 3i + 2.
    int linhaItem = 0;
    for (int i = 0; i < kOperacoes; ++i) {
        const int externo = 500000 + i;
        const QString cliente = QStringLiteral("C%1").arg(i % 2000 + 1);
        // The day stays between 1 and 28, valid in every month, and is padded to two digits: i =
        // 27 gives 28/12/2026, i = 28 gives 01/12/2026.
        const QString data = QStringLiteral("%1/12/2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        so.writeNumber(i, 0, externo);
        so.writeText(i, 1, QStringLiteral("EMP"));
        so.writeText(i, 2, QStringLiteral("V01"));
        so.writeText(i, 3, QStringLiteral("2"));
        so.writeNumber(i, 4, 100000 + i);
        so.writeNumber(i, 6, 2);
        so.writeText(i, 7, cliente);
        so.writeText(i, 8, data);
        // The amounts agree across the workbooks: three items of 2.5 x 40.1 = 100.25 make 300.75,
        // which is also the movement's value and the sum of its two shares, 100.25 + 200.5. Change
        // one and the others have to follow.
        so.writeNumber(i, 36, 300.75);
        so.writeText(i, 55, QStringLiteral("VEN"));
        so.writeNumber(i, 60, 2.5);
        so.writeText(i, 87, QStringLiteral("Venda"));
        so.writeText(i, 88, QStringLiteral("Boleto Bancário"));
        for (int k = 0; k < kItensPorOperacao; ++k, ++linhaItem) {
            si.writeNumber(linhaItem, 0, externo);
            // Consecutive products, so the items of one operation differ. The series wraps at
            // 2000: for i = 666, k = 1 gives P2000 and k = 2 gives P1.
            si.writeText(linhaItem, 1, QStringLiteral("P%1").arg((i * 3 + k) % 2000 + 1));
            si.writeNumber(linhaItem, 2, 2.5);
            si.writeNumber(linhaItem, 3, 40.1);
            si.writeNumber(linhaItem, 7, 0);
            si.writeNumber(linhaItem, 8, 0);
            si.writeNumber(linhaItem, 18, 1);
        }
        const int r = i + 1;
        sf.writeText(r, 0, cliente);
        sf.writeNumber(r, 1, 2);
        sf.writeText(r, 2, QStringLiteral("Vendas"));
        sf.writeText(r, 3, QStringLiteral("Venda"));
        // The prefix N keeps these document numbers apart from the seeded ones, which begin with
        // A.
        sf.writeText(r, 4, QStringLiteral("N%1").arg(i));
        sf.writeText(r, 5, data);
        sf.writeText(r, 7, QStringLiteral("EMP"));
        sf.writeText(r, 8, data);
        sf.writeNumber(r, 9, 300.75);
        sf.writeText(r, 12, QStringLiteral("Em carteira"));
        sf.writeNumber(r, 30, externo);
        sf.writeText(r, 31, QStringLiteral("Comercial"));
        sf.writeText(r, 32, QStringLiteral("Loja %1").arg(i % 10));
        sf.writeNumber(r, 33, 100.25);
        sf.writeText(r, 34, QStringLiteral("Comercial"));
        // The first share names Loja 0 to 9 and the second Loja 10 to 19, so a movement's two
        // shares fall on different names; for i = 23 they are Loja 3 and Loja 13.
        sf.writeText(r, 35, QStringLiteral("Loja %1").arg(i % 10 + 10));
        sf.writeNumber(r, 36, 200.5);
    }
    wo.close();
    wi.close();
    wf.close();
}

// Runs one import, passed as a callable returning a ResultadoQuadro. The recorder exists before
// the call, and the statement count is the difference between two readings of a running counter.
template <typename F>
void mede(const char* nome, F&& executa)
{
    PlanRecorder planos;
    const long long antes = statementsSent();
    QElapsedTimer t;
    t.start();
    const imports::ResultadoQuadro r = executa();
    // Time and count are taken before the report, so printing and evaluating the plans do not
    // weigh on either.
    const qint64 ms = t.elapsed();
    const long long enviados = statementsSent() - antes;
    // The max keeps the division valid when the import read no rows; the ratio then shows the
    // plain statement count.
    std::printf("%s: %d rows read, %d written, %zu log entries in %lld ms; %lld statements, %.1f a row\n", nome, r.lidos, r.gravados,
                r.entradas.size(), ms, enviados, double(enviados) / std::max(1, r.lidos));
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("CAD_"), QStringLiteral("MOV_"), QStringLiteral("TAB_")}))
        std::printf("  full read of %s: %s\n", qPrintable(tabelas.join(QLatin1Char(','))), qPrintable(st.sql.left(140)));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("servidor.ini"));
    {
        // Opening for writing creates an empty file, and the block's end closes it. The database
        // name is set directly further down.
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
    }
    shared::setServerIniSource([ini] { return ini; });
    // Prints each message and answers Ok, so no message waits for a user during a timed run.
    platform::ui::setMessagePresenter([](const platform::ui::ShownMessage& m, int) {
        std::printf("message: %s\n", qPrintable(m.text));
        return int(platform::ui::Ok);
    });
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(criaBanco());
    con.IBDezeridi.connect();
    const QString operacoes = pasta.filePath(QStringLiteral("Operacoes.xls")), itens = pasta.filePath(QStringLiteral("Itens.xls")),
                  financeiro = pasta.filePath(QStringLiteral("Financeiro.xls"));
    planilhas(operacoes, itens, financeiro);
    QElapsedTimer total;
    // Starts after the workbooks are written. It does include the plan reports inside mede, so the
    // total exceeds the sum of the three times printed.
    total.start();
    // Operations go first because the items and movements refer to external numbers from 500000
    // up, which the seed does not contain.
    mede("operations", [&] { return imports::ImportaPlanilhaOperacoes(operacoes, con.IBDezeridi); });
    mede("items", [&] { return imports::ImportaPlanilhaItensOperacao(itens, con.IBDezeridi); });
    mede("movements", [&] { return imports::ImportaPlanilhaMovFinanceiro(financeiro, imports::OpcoesImportaMovFinanceiro{}, con.IBDezeridi); });
    std::printf("three imports in %lld ms (target 60000)\n", total.elapsed());
    con.IBDezeridi.disconnect();
    return 0;
}
