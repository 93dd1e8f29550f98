// The commercial operations report over 300,000 operations of five years
// (1.5 million items, 2 companies, 200 operation types; a service row on
// one document in ten, a technical row on one in twenty), every detail
// ticked. Two runs of each selection:
// - the statements alone: the list walked to its end with the sub-details
//   of every block (what the layout reads as it goes), then the kind
//   summary and the three summaries; the time, the statements sent, and
//   every statement whose plan reads a movement table in full;
// - the report as the preview runs it: the list opened with the first
//   block's details (all the first page waits for), every page laid out
//   (the rest read as the layout goes), the PDF, and the peak memory.
#include "BenchDatabase.h"
#include "platform/db/StatementCount.h"
#include "platform/report/Renderer.h"
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "shared/MainConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sys/resource.h>

#include <cstdio>

using namespace platform::db;

namespace {

const int kOperacoes = bench::tamanho(300000);

QString criaBanco()
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-relatorio-operacoes.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (1, 'EMPRESA A', 'A', 'S', 'J'); "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (2, 'EMPRESA B', 'B', 'S', 'J'); "
        "while (i <= 2000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA, NO_CNPJ_CPF) values (100 + :i,"
        " 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'S', 'F', '12345678909'); i = i + 1; end "
        "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (901, 'VENDAS'); "
        "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (901, 'DINHEIRO'); "
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P1', 'PRODUTO', 'UN'); "
        "i = 1; while (i <= 200) do begin "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (900 + :i, 'N' || :i, 'NATUREZA ' || :i, 2, 901, 'S'); "
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 900 + :i); i = i + 1; end "
        "end"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; declare j integer; begin while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, ID_TP_PAGTO,"
        " ST_DEVOLVIDO) values (:i, 1 + mod(:i, 2), 101 + mod(:i, 2000), 901 + mod(:i, 200), 2, 3,"
        " dateadd(:i * 1826 / %1 day to date '2021-01-01'), '1', :i, 50, 50, 901, 'N'); "
        "j = 0; while (j < 5) do begin "
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO) values (:i * 5 + :j, :i, 1, 'PRODUTO', 0, 1, 10, 10); j = j + 1; end "
        "if (mod(:i, 10) = 0) then insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO,"
        " DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO) values (:i, :i, 'INSTALACAO', 1, 5, 5); "
        "if (mod(:i, 20) = 0) then insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, DS_PRODUTO,"
        " NM_MODELO, NO_SERIE) values (:i, :i, 'BOMBA', 'B1', 'S' || :i); "
        "i = i + 1; end end").arg(kOperacoes));
    tr.commit();
    db.disconnect();
    return path;
}

long picoMemoriaKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void planosLidos(const PlanRecorder& planos)
{
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        std::printf("  full read of %s: %s\n", qPrintable(tabelas.join(QLatin1Char(','))), qPrintable(st.sql.left(120)));
}

void corre(const char* nome, const reports::OpcoesOperacoes& o)
{
    auto& con = shared::mainConnection();
    reports::forms::ImpressaoOperacoes p;
    p.produtos = p.servicos = p.tecnicos = p.origem = p.gerados = p.impostos = true;
    const reports::SelecaoOperacoes s = reports::MontaSelecaoOperacoes(o, {1, 0});

    // The statements alone.
    {
        PlanRecorder planos;
        const long long antes = statementsSent();
        QElapsedTimer t;
        t.start();
        auto rel = std::make_unique<TfrmRelatorioEntradaSaida>();
        rel->Carrega(con.IBTransaction, s, p);
        int documentos = 1;
        while (rel->qr.source->next())
            ++documentos;
        reports::CalculaResumoTipo(con.IBTransaction, s);
        for (platform::report::Report* r : {&rel->qrClasse, &rel->qrNatureza, &rel->qrFormaPagto})
            r->beforePrint();
        std::printf("%s: %d documents; statements alone %lld ms, %lld statements\n", nome, documentos, t.elapsed(),
                    statementsSent() - antes);
        planosLidos(planos);
        con.IBTransaction.commit();
    }

    // The report.
    const long long antes = statementsSent();
    QElapsedTimer t;
    t.start();
    auto rel = std::make_unique<TfrmRelatorioEntradaSaida>();
    rel->Carrega(con.IBTransaction, s, p);
    const qint64 primeiroBloco = t.restart();
    const platform::report::Document d = rel->GeraComposto();
    const qint64 paginas = t.restart();
    const QString pdf = QDir::tempPath() + QStringLiteral("/erp-bench-relatorio-operacoes.pdf");
    d.writePdf(pdf);
    const qint64 escrita = t.elapsed();
    std::printf("%s: first block read %lld ms, all %d pages laid out %lld ms more, PDF %lld ms, %lld statements, peak %ld MB\n",
                nome, primeiroBloco, d.pageCount(), paginas, escrita, statementsSent() - antes, picoMemoriaKb() / 1024);
    QFile::remove(pdf);
    con.IBTransaction.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(criaBanco());
    con.IBDezeridi.connect();
    reports::OpcoesOperacoes mes;
    mes.emissao = reports::PeriodoOperacoes{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    corre("one month, every detail", mes);
    corre("five years, every detail", reports::OpcoesOperacoes{});
    con.IBDezeridi.disconnect();
    return 0;
}
