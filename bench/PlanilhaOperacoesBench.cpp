// The commercial operations workbook over one year of 300,000 operations of
// five years (about 60,000 documents; 2 companies, 200 operation types that
// print their documents, five items, one installment and one NF-e row per
// document, a service row on one in ten), "Verificar numeração e XML"
// ticked and the order "Documento", the authorised XML of one month in the
// backup folder. Reports the time of the count and of the workbook, the
// statements sent, every statement whose plan reads a movement table in
// full, and the peak memory. Target: under 20 s on the embedded engine.
#include "BenchDatabase.h"
#include "exchange/UnPastasNFe.h"
#include "platform/db/StatementCount.h"
#include "reports/UnPlanilhaOperacoes.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <cstdio>

using namespace platform::db;

namespace {

// Serves twice in the movement block, as the loop bound and as the divisor of the date formula, so
// the documents spread over the same five years at whatever size is used.
const int kOperacoes = bench::tamanho(300000);

// Builds the fixture through a connection of its own, commits, disconnects and returns the file's
// path. main() then opens that file through the shared connection, so nothing here may stay
// uncommitted.
QString criaBanco()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-planilha-operacoes.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // The movement block computes its foreign keys with mod(), so these id ranges must match it:
    // companies 1 and 2, clients 101 to 2100, operation types 901 to 1100. The counter i is set
    // back to 1 between the two loops; without that the second would not run.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
        " values (1, 'EMPRESA A', 'A', 'S', 'J', '12345678000195'); "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
        " values (2, 'EMPRESA B', 'B', 'S', 'J', '98765432000198'); "
        "while (i <= 2000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA, NO_CNPJ_CPF) values (100 + :i,"
        " 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'S', 'F', '12345678909'); i = i + 1; end "
        "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (901, 'DINHEIRO'); "
        "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9421, 42, '1', 'PRODUCAO'); "
        "i = 1; while (i <= 200) do begin "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ST_FINANCEIRO) values (900 + :i, 'N' || :i, 'NATUREZA ' || :i, 2, 'S', 'S', 'S'); "
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 900 + :i); i = i + 1; end "
        "end"));
    // The dates use integer division: row 10 gets 10 * 1826 / 300000 = 0 days, so 2021-01-01, and
    // the last row gets 1826 days, so 2026-01-01. Even rows belong to company 1 and odd ones to
    // company 2, while the number is i / 2. Rows 10 and 11 are therefore both number 5, one in
    // each company, and the numbering of either company has no gaps. Item ids i * 5 + j cannot
    // collide because j stays below 5. A single arg() call replaces both %1 marks.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare j integer; begin while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, ID_TP_PAGTO,"
        " ST_DEVOLVIDO, ID_MODELO_DOC, TX_OBS_NF) values (:i, 1 + mod(:i, 2), 101 + mod(:i, 2000), 901 + mod(:i, 200), 2, 3,"
        " dateadd(:i * 1826 / %1 day to date '2021-01-01'), '1', :i / 2, 50, 50, 901, 'N', 55, 'ENTREGAR NA PORTARIA'); "
        "j = 0; while (j < 5) do begin "
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (:i * 5 + :j, :i, 1, 'PRODUTO', 0, 1, 10, 10); j = j + 1; end "
        "if (mod(:i, 10) = 0) then insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO,"
        " DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO) values (:i, :i, 'INSTALACAO', 1, 5, 5); "
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
        " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (:i, 101, 1, 1, 1, current_date, current_date,"
        " 50, :i, 0); "
        "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, NO_PROTOCOLO_NFE,"
        " QT_MEDIA_RESPOSTA_NFE) values (:i, :i, 9421, 'NFe' || lpad(:i, 44, '0'), 100, 'P' || :i, 0); "
        "i = i + 1; end end").arg(kOperacoes));
    tr.commit();
    db.disconnect();
    return path;
}

// On Linux ru_maxrss is in kilobytes, and main() divides it by 1024 to print MB. It is the
// high-water mark of the whole process, so building the fixture counts towards it too. The zeroed
// struct makes a failed getrusage() report 0.
long picoMemoriaKb()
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
        // Opening for writing is enough to create the file, which stays empty. The inner scope
        // closes it before its path is handed on.
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
    }
    shared::setServerIniSource([ini] { return ini; });
    auto& con = shared::mainConnection();
    // criaBanco() runs to its end while the argument is evaluated, so the fixture is complete and
    // its own connection closed before this one opens.
    con.IBDezeridi.setDatabaseName(criaBanco());
    con.IBDezeridi.connect();

    reports::OpcoesOperacoes o;
    // 2024 covers 366 of the 1,826 days, hence about 60,000 of the 300,000 documents.
    o.emissao = reports::PeriodoOperacoes{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    o.ordem = reports::OrdemOperacoes::Documento;
    const reports::SelecaoOperacoes s = reports::MontaSelecaoOperacoes(o, {1, 0});

    // The authorised XML of January in the company's backup folder.
    const QString janeiro = CaminhoPastaBackupNFe(QStringLiteral("12345678000195"), QStringLiteral("202401"), false);
    // QFile does not create missing folders, so the whole path has to exist before the loop writes
    // into it.
    QDir().mkpath(janeiro);
    int arquivos = 0;
    for (Rows r = open(con.IBTransaction,
                       QStringLiteral("select n.cd_chave_acesso_nfe from mov_nf_comercio mc join mov_nfe n on n.id_nf_comercio ="
                                      " mc.id_nf_comercio where mc.dt_emissao between '2024-01-01' and '2024-01-31'"
                                      " and mc.id_empresa = 1"));
         !r.eof(); r.next(), ++arquivos) {
        // The key is appended straight to the folder path, which must therefore end in a
        // separator. The file is left empty: only its name carries the access key.
        QFile f(janeiro + r[0].asString() + QStringLiteral("-procNFe.xml"));
        f.open(QIODevice::WriteOnly);
    }

    // The recorder and the statement counter start only here, after the fixture and the XML query,
    // so that neither shows up in the results.
    PlanRecorder planos;
    const long long antes = statementsSent();
    QElapsedTimer t;
    t.start();
    const int total = scalarOr<int>(con.IBTransaction, reports::SqlContaPlanilhaOperacoes(s), s.params, 0);
    // restart() returns the elapsed time and sets the clock to zero in one step, so the count and
    // the workbook are timed without overlap.
    const qint64 contagem = t.restart();
    reports::OpcoesPlanilhaOperacoes op;
    op.verificarNumeracao = true;
    // The same order goes into the selection and into the workbook options; change both together.
    op.ordem = o.ordem;
    const QString arquivo = pasta.filePath(QStringLiteral("operacoes.xlsx"));
    const reports::ResultadoPlanilhaOperacoes res = reports::GravaPlanilhaOperacoes(con.IBTransaction, s, op, arquivo, total);
    const qint64 escrita = t.elapsed();
    std::printf("one year, numbering and XML: %d rows (%d XML in January), count %lld ms, workbook %lld ms, total %lld ms"
                " (target 20000), %lld statements, peak %ld MB, %lld KB file%s\n",
                res.linhas, arquivos, contagem, escrita, contagem + escrita, statementsSent() - antes, picoMemoriaKb() / 1024,
                QFileInfo(arquivo).size() / 1024, res.erro.isEmpty() ? "" : qPrintable(QStringLiteral("; error: ") + res.erro));
    // Only plans that touch tables with the MOV_ prefix are listed, and each statement is cut to
    // its first 120 characters.
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        std::printf("  full read of %s: %s\n", qPrintable(tabelas.join(QLatin1Char(','))), qPrintable(st.sql.left(120)));
    con.IBTransaction.commit();
    con.IBDezeridi.disconnect();
    // The 20 s target is only printed. A slow run or an error text in res does not change the exit
    // code.
    return 0;
}
