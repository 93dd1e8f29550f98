// The people import of a 20,000-row workbook (five contacts and three
// addresses a row; activities, regions, groups, price tables, sellers,
// carriers and cities repeated across rows) into an embedded database of
// 100,000 people. Reports the time, the statements per row and every
// statement whose plan reads a people table in full. Target: under 30 s.
#include "BenchDatabase.h"
#include "imports/UnImportaPessoas.h"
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

// The sellers cited in the workbook have documents up to 100000, so with fewer stored people some
// of them would not be found in the seed.
const int kPessoasBanco = bench::tamanho(100000);
const int kLinhas = bench::tamanho(20000);

QString criaBanco()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-importa-pessoas.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // Each person's document is the counter padded to 11 digits, and every thousandth person is a
    // representative: 100 of 100,000, with documents 00000001000, 00000002000 and so on. Column 82
    // of the workbook cites exactly these.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_REPRESENT, TP_PESSOA, NO_CNPJ_CPF)"
        " values (gen_id(GEN_CAD_PESSOA_ID_PESSOA, 1), 'B' || :i, 'PESSOA ' || :i, 'PESSOA ' || :i, 'S',"
        " iif(mod(:i, 1000) = 0, 'S', 'N'), 'F', lpad(:i, 11, '0')); i = i + 1; end end").arg(kPessoasBanco));
    tr.commit();
    db.disconnect();
    return path;
}

// Writes the layout's own titles in row 0 and the people in rows 1 to kLinhas, then returns the
// path it was given.
QString criaPlanilha(const QString& caminho)
{
    platform::workbook::Writer w(caminho);
    auto& s = w.addSheet();
    const QStringList& t = imports::TitulosLayoutPessoas();
    for (int c = 0; c < t.size(); ++c)
        s.writeText(0, c, t[c]);
    for (int i = 1; i <= kLinhas; ++i) {
        // Takes columns counted from 1, as the calls below do, and shifts them to the writer's
        // count from 0.
        auto poe = [&](int coluna, const QString& v) { s.writeText(i, coluna - 1, v); };
        poe(1, QStringLiteral("J"));
        poe(2, QStringLiteral("EMPRESA IMPORTADA %1").arg(i));
        poe(3, QStringLiteral("IMPORTADA %1").arg(i));
        poe(5, QStringLiteral("S"));
        // Fourteen digits, distinct per row and longer than the seeded 11-digit documents, so no
        // row matches a stored person by document. The value needs 64 bits.
        poe(21, QStringLiteral("%1").arg(10000000000000LL + i));
        poe(30, QStringLiteral("05/03/2024"));
        poe(31, QStringLiteral("S"));
        // Each contact takes a step of four columns with the fourth left blank: k = 0 writes 32 to
        // 34, k = 4 writes 48 to 50.
        for (int k = 0; k < 5; ++k) {
            poe(32 + 4 * k, QStringLiteral("Contato %1").arg(k + 1));
            poe(33 + 4 * k, QStringLiteral("11333%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
            poe(34 + 4 * k, QStringLiteral("c%1@empresa%2.com.br").arg(k).arg(i));
        }
        for (int b = 0; b < 3; ++b) {
            // Address blocks are nine columns wide: b = 0 starts at 52, right after the contacts'
            // last step, and b = 2 covers 70 to 78, just before the activity in 79. The third
            // column of each block stays empty.
            const int c = 52 + 9 * b;
            poe(c, QStringLiteral("Rua %1").arg(b + 1));
            poe(c + 1, QString::number(i));
            poe(c + 3, QStringLiteral("Centro"));
            poe(c + 4, QStringLiteral("01310-100"));
            poe(c + 5, QStringLiteral("Cidade %1").arg(i % 100));
            poe(c + 6, QStringLiteral("SP"));
            poe(c + 7, QStringLiteral("Brasil"));
            poe(c + 8, QStringLiteral("Cidade %1").arg(i % 7));
        }
        poe(79, QStringLiteral("Atividade %1").arg(i % 50));
        poe(80, QStringLiteral("Região %1").arg(i % 20));
        // Shares its names with column 80: Região 0 to 12 occur in both, so the two columns
        // together hold 20 distinct regions.
        poe(81, QStringLiteral("Região %1").arg(i % 13));
        // Picks one of the 100 seeded representatives: i = 1 gives 00000002000, i = 99 gives
        // 00000100000, i = 100 starts again at 00000001000.
        poe(82, QStringLiteral("%1").arg((i % 100 + 1) * 1000, 11, 10, QLatin1Char('0')));
        poe(83, QStringLiteral("Grupo %1").arg(i % 10));
        poe(84, QStringLiteral("Tabela %1").arg(i % 5));
        poe(85, QStringLiteral("%1").arg(20000000000000LL + i % 20));
        // Text with Brazilian separators, so the import has to convert it instead of receiving a
        // number.
        poe(89, QStringLiteral("1.234,56"));
    }
    // The file has to be closed before the caller opens it for reading.
    w.close();
    return caminho;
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
    // Answers Ok to each message, so the import runs through without a user.
    platform::ui::setMessagePresenter([](const platform::ui::ShownMessage& m, int) {
        std::printf("message: %s\n", qPrintable(m.text));
        return int(platform::ui::Ok);
    });
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(criaBanco());
    con.IBDezeridi.connect();
    QElapsedTimer t;
    t.start();
    const QString arquivo = criaPlanilha(pasta.filePath(QStringLiteral("Pessoas.xlsx")));
    std::printf("workbook of %d rows written in %lld ms\n", kLinhas, t.elapsed());

    t.restart();
    // Times the reading by itself to show how much of the import's time it accounts for. The
    // result goes no further than the printed line, since the import receives the path; -1 rows
    // means that nothing was read.
    const std::optional<imports::PlanilhaQuadro> lida = imports::LePlanilhaQuadro(arquivo, nullptr);
    std::printf("workbook read alone in %lld ms (%d rows)\n", t.elapsed(), lida ? lida->ultimaLinha() : -1);

    // Created after the separate read and before the import, so the plans and the count below
    // cover the import alone.
    PlanRecorder planos;
    const long long antes = statementsSent();
    t.restart();
    const imports::ResultadoQuadro r =
        imports::ImportaPlanilhaPessoas(arquivo, imports::OpcoesImportaPessoas{}, con.IBDezeridi);
    const qint64 ms = t.elapsed();
    const long long enviados = statementsSent() - antes;
    // The max avoids dividing by zero when no row was read.
    std::printf("%d rows read, %d written, %zu log entries in %lld ms (target 30000); %lld statements, %.1f a row\n", r.lidos,
                r.gravados, r.entradas.size(), ms, enviados, double(enviados) / std::max(1, r.lidos));
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("CAD_"), QStringLiteral("TAB_CIDADE")}))
        std::printf("  full read of %s: %s\n", qPrintable(tabelas.join(QLatin1Char(','))), qPrintable(st.sql.left(140)));
    con.IBDezeridi.disconnect();
    return 0;
}
