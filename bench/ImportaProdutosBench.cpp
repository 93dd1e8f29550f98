// The product import of a 20,000-row workbook (makers, types, groups,
// activities, ICMS groups, cost centres and suppliers repeated across rows)
// into an embedded database of 50,000 products: once inserting every row
// ("Manter Dados Existentes"), then the same sheet again updating them
// ("Atualizar todos os Dados"). Reports the times, the statements per row
// and every statement whose plan reads a product or people table in full.
// Target: under 30 s each.
#include "BenchDatabase.h"
#include "imports/UnImportaProdutos.h"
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

// Passed through bench::tamanho, so the loops, the seeding block and the printed figures go by
// these two names and not by the literal numbers.
const int kProdutosBanco = bench::tamanho(50000);
const int kLinhasProdutos = bench::tamanho(20000);

// Seeds through a connection of its own and hands back only the path, which main opens again on
// the shared connection. The seeded codes ('B1') and names ('PRODUTO 1') differ from the sheet's
// ('IMP1', 'PRODUTO IMPORTADO 1'), so they add table size without standing for rows of the sheet.
QString criaBancoProdutos()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-importa-produtos.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // The loop runs inside the engine as one statement. Taking ids from gen_id moves the generator
    // past the seeded rows, so ids drawn from it later do not collide with them.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_UNIDADE)"
        " values (gen_id(GEN_CAD_PRODUTO_ID, 1), 'B' || :i, 'B' || :i, 'PRODUTO ' || :i, 'UN'); i = i + 1; end end")
                          .arg(kProdutosBanco));
    // The rows must be committed here: the import reads them through another connection.
    tr.commit();
    db.disconnect();
    return path;
}

QString criaPlanilhaProdutos(const QString& caminho)
{
    platform::workbook::Writer w(caminho);
    auto& s = w.addSheet();
    // Row 0 is the heading row and gets just this one title; products start at row 1.
    s.writeText(0, 0, QStringLiteral("Nome do Produto"));
    for (int i = 1; i <= kLinhasProdutos; ++i) {
        // Columns are counted from 1 here and from 0 in the writer: poe(4, ...) fills column index
        // 3.
        auto poe = [&](int coluna, const QString& v) { s.writeText(i, coluna - 1, v); };
        poe(1, QStringLiteral("PRODUTO IMPORTADO %1").arg(i));
        poe(4, QStringLiteral("IMP%1").arg(i));
        // The remainder makes values repeat: rows 1 and 41 both name "Fabricante 1", giving 40
        // makers, numbered 0 to 39.
        poe(7, QStringLiteral("Fabricante %1").arg(i % 40));
        poe(8, QStringLiteral("Tipo %1").arg(i % 5));
        poe(9, QStringLiteral("Grupo %1").arg(i % 30));
        poe(10, QStringLiteral("Atividade %1").arg(i % 10));
        // Six numbers as text with a decimal comma: row 503 holds "3,12" in column 12.
        for (int c = 11; c <= 16; ++c)
            poe(c, QStringLiteral("%1,%2").arg(i % 500).arg(c));
        poe(17, QStringLiteral("UN"));
        poe(20, QStringLiteral("1,250"));
        poe(22, QStringLiteral("0"));
        poe(23, QStringLiteral("ICMS %1").arg(i % 4));
        poe(25, QStringLiteral("8471.30.12"));
        poe(32, QStringLiteral("Centro %1").arg(i % 8));
        poe(33, QStringLiteral("Fornecedor %1").arg(i % 60));
        // Zero-padded to ten digits, so row 7 gives "7890000000007": 13 characters and different
        // on each row.
        poe(42, QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')));
    }
    w.close();
    return caminho;
}

void rodada(const char* nome, const QString& arquivo, bool atualizar)
{
    auto& con = shared::mainConnection();
    PlanRecorder planos;
    // The counter keeps running across both rounds, so a round's own share is the difference from
    // this reading.
    const long long antes = statementsSent();
    QElapsedTimer t;
    t.start();
    const imports::ResultadoQuadro r =
        imports::ImportaPlanilhaProdutos(arquivo, imports::OpcoesImportaProdutos{atualizar}, con.IBDezeridi);
    const qint64 ms = t.elapsed();
    const long long enviados = statementsSent() - antes;
    // With no row read the divisor becomes 1, so the average never divides by zero.
    std::printf("%s: %d rows read, %d written, %zu log entries in %lld ms (target 30000); %lld statements, %.1f a row\n", nome,
                r.lidos, r.gravados, r.entradas.size(), ms, enviados, double(enviados) / std::max(1, r.lidos));
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("CAD_"), QStringLiteral("TAB_PRODUTO_FORNECEDOR")}))
        std::printf("  full read of %s: %s\n", qPrintable(tabelas.join(QLatin1Char(','))), qPrintable(st.sql.left(140)));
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
    // Messages are printed and answered Ok at once, so none waits for a user during the timing.
    platform::ui::setMessagePresenter([](const platform::ui::ShownMessage& m, int) {
        std::printf("message: %s\n", qPrintable(m.text));
        return int(platform::ui::Ok);
    });
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(criaBancoProdutos());
    con.IBDezeridi.connect();
    QElapsedTimer t;
    t.start();
    const QString arquivo = criaPlanilhaProdutos(pasta.filePath(QStringLiteral("Produtos.xls")));
    std::printf("workbook of %d rows written in %lld ms\n", kLinhasProdutos, t.elapsed());
    // Order matters: this round inserts the products that the next one finds and updates.
    rodada("Manter Dados Existentes (new products)", arquivo, false);
    rodada("Atualizar todos os Dados (the same rows)", arquivo, true);
    con.IBDezeridi.disconnect();
    return 0;
}
