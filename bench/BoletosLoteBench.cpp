// 1,000 boletos of one account built as the batch run builds them and laid
// out into one PDF: first the new numbers (each title numbered and written
// back), then second copies of the same titles. Reports the time of the
// numbering and of the layout and PDF apart, and the statements each title
// sends.
#include "BenchDatabase.h"
#include "banking/UnImpressaoBoleto.h"
#include "banking/forms/UnRelImpressaoBoleto.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

const int kTitulos = bench::tamanho(1000);

QString bancoBoletos()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-boletos.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'EMPRESA', 'EMPRESA', 'S')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'CLIENTE', 'CLIENTE')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, '3', 'BANCO', 'BANCO')"));
    executa(q, QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                              " ST_FATURA) values (1, 1, '01310100', 1, 'AV PAULISTA', '100', 'S')"));
    executa(q, QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                              " ST_COBRANCA) values (2, 2, '01310100', 1, 'RUA A', '5', 'S')"));
    executa(q, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA,"
                              " DV_AGENCIA, CD_CONTA, DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, NO_PROXIMO_NUM,"
                              " CD_EDI_IDENTIFICACAO, DS_LOCAL_PAGTO, ST_IMPRIME_BOLETO) values (1, 'BB', 1, 3, '001', '9', '1234',"
                              " '5', '67890', '1', 1, '1234567', '17', 1, 'N', 'PAGAVEL EM QUALQUER BANCO', 'E')"));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA,"
                              " ID_TP_PAGTO) values (:i, lpad(:i, 6, '0'), 2, 1, 1, 2, '2026-03-01', '2026-04-01', 100 + :i,"
                              " 100 + :i, 0, 1, -2); i = i + 1; end end")
                   .arg(kTitulos));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_BoletosLote(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(bancoBoletos());
    c.IBDezeridi.connect();
    banking::FiltroCobranca f;
    f.idEmpresa = 1;
    f.inicial = f.final = QDate(2026, 3, 1);
    f.idConta = 1;
    f.mostrarImpressos = true;
    for (auto _ : state) {
        state.PauseTiming();
        exec(c.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = null"));
        exec(c.IBTransaction, QStringLiteral("update CAD_CONTA set NO_PROXIMO_NUM = 1"));
        c.IBTransaction.commit();
        state.ResumeTiming();
        for (const char* passo : {"new", "second copy"}) {
            std::vector<banking::TituloCobranca> lista = banking::ListaTitulosCobranca(c.IBDezeridi, f);
            QElapsedTimer t;
            t.start();
            const long long antes = statementsSent();
            const banking::LoteBoletos lote = banking::GeraBoletosLote(c.IBDezeridi, 1, lista);
            const double numeracao = double(t.elapsed());
            const double comandos = double(statementsSent() - antes) / double(kTitulos);
            t.restart();
            TfrmRelImpressaoBoleto rel;
            for (const banking::TituloRegistro& r : lote.titulos)
                rel.AdicionaDadosMultiplos(r);
            rel.SalvaPdf(QDir::temp().filePath(QStringLiteral("erp-bench-boletos.pdf")));
            const std::string p(passo);
            state.counters[p + " numbering ms"] = numeracao;
            state.counters[p + " layout+pdf ms"] = double(t.elapsed());
            state.counters[p + " statements/title"] = comandos;
        }
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_BoletosLote)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
