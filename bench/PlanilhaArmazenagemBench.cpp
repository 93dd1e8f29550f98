// The storage workbook with neither period ticked over five years of
// storage lines (200,000 lines of 100,000 operations, two lines and one
// item per operation): the time of the count and of the workbook, the
// statements sent, every statement whose plan reads a movement table in
// full (with no period, reading every line is the point), and the peak
// memory. "--consulta" times the statement alone ("--consulta plano" prints
// its plan). Measured here: the count 1.8 s, the whole workbook 25 s, 2
// statements, 613 MB at the peak while the writer held every cell until it
// closed the file. Holding one row at a time (RowOrder::InOrder): the
// count 2.4 s, the whole workbook 18.5 s, 126 MB at the peak (load average
// about 7 on 8 cores).
#include "BenchDatabase.h"
#include "platform/db/StatementCount.h"
#include "reports/UnPlanilhaArmazenagem.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <cstdio>

using namespace platform::db;

namespace {

const int kOperacoesArmazenagem = bench::tamanho(100000);

QString criaBancoArmazenagem()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-planilha-armazenagem.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S'); "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (2, 'VENDEDOR', 'VENDEDOR', 'S'); "
        "while (i <= 2000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (100 + :i, 'CLIENTE ' || :i,"
        " 'CLIENTE ' || :i, 'S'); i = i + 1; end "
        "i = 1; while (i <= 500) do begin "
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (:i, 'P' || :i, 'PRODUTO ' || :i, 'SC');"
        " i = i + 1; end "
        // The storage rows a new database ships give way to the bench's own.
        "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0; delete from TAB_APRES_PRODUTO; "
        "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5; "
        "update or insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE) values (1, 'PROPRIO'); "
        "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
        " values (1, 'GALPAO', 'G1', 1); "
        "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9001, 90, 'PA', 'PADRAO'); "
        "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (1, 'SACO', 'SC'); "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
        " values (901, 'V', 'VENDA', 2); "
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 901); "
        "end"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_VENDEDOR,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DT_SOLICITACAO, HR_SOLICITACAO, DS_SERIE_NF, NR_NOTA_FISCAL)"
        " values (:i, 1, 101 + mod(:i, 2000), 901, 2, 2, 3, dateadd(:i * 1826 / %1 day to date '2021-01-01'),"
        " dateadd(:i * 1826 / %1 day to date '2021-01-02'), dateadd(:i * 1826 / %1 day to date '2020-12-31'), '09:00', '1', :i); "
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
        " VL_UNITARIO, VL_TOTAL) values (:i, :i, 1 + mod(:i, 500), 'PRODUTO', 0, 20, 10, 200); "
        "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (:i, :i); "
        "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, ID_LOCAL_ARMAZENA, ID_PADRAO_QUALIDADE,"
        " ID_APRES_PRODUTO, QT_ARMAZENA_PRO, VL_FATOR_MOV, NO_LOTE) values (:i * 2, :i, 1 + mod(:i, 500), 1, 9001, 1, 12, -1, 'L' || :i); "
        "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, ID_LOCAL_ARMAZENA, ID_PADRAO_QUALIDADE,"
        " ID_APRES_PRODUTO, QT_ARMAZENA_PRO, VL_FATOR_MOV, NO_LOTE) values (:i * 2 + 1, :i, 1 + mod(:i, 500), 1, 9001, 1, 8, -1,"
        " 'M' || :i); "
        "i = i + 1; end end").arg(kOperacoesArmazenagem));
    tr.commit();
    db.disconnect();
    return path;
}

long picoMemoriaArmazenagemKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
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
    con.IBDezeridi.setDatabaseName(criaBancoArmazenagem());
    con.IBDezeridi.connect();

    reports::armazenagem::FiltroArmazenagem f;
    f.codusuario = 1;
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("--consulta")) {
        // The statement alone, its rows read and dropped.
        const auto c = reports::armazenagem::MontaConsultaArmazenagem(f);
        PlanRecorder plano;
        {
            Rows r = stream(con.IBTransaction, c.sql, c.params);
        }
        for (const auto& st : plano.statements())
            std::printf("%s\n", qPrintable(st.plan));
        if (argc > 2)
            return 0;
        QElapsedTimer tc;
        tc.start();
        int n = 0;
        for (Rows r = stream(con.IBTransaction, c.sql, c.params); r; r.next())
            ++n;
        std::printf("statement alone: %d rows, %lld ms\n", n, tc.elapsed());
        return 0;
    }
    PlanRecorder planos;
    const long long antes = statementsSent();
    QElapsedTimer t;
    t.start();
    qint64 contagem = 0;
    reports::armazenagem::OpcoesPlanilhaArmazenagem o;
    o.inicio = [&](int) { contagem = t.elapsed(); };
    const QString arquivo = pasta.filePath(QStringLiteral("armazenagem.xlsx"));
    const int linhas = reports::armazenagem::GravaPlanilhaArmazenagem(con.IBTransaction, arquivo, f, o);
    const qint64 total = t.elapsed();
    std::printf("neither period: %d lines, count %lld ms, total %lld ms, %lld statements, peak %ld MB, %lld KB file\n", linhas,
                contagem, total, statementsSent() - antes, picoMemoriaArmazenagemKb() / 1024, QFileInfo(arquivo).size() / 1024);
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        std::printf("  full read of %s: %s\n", qPrintable(tabelas.join(QLatin1Char(','))), qPrintable(st.sql.left(120)));
    con.IBTransaction.commit();
    con.IBDezeridi.disconnect();
    return 0;
}
