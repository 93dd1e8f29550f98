// A remittance of 10,000 open titles of one Banco do Brasil account: the
// selection, the records and log in memory, then the file and the marks in
// one unit of work. Reports the statements sent and the commits per title.
#include "BenchDatabase.h"
#include "banking/UnRemessa.h"
#include "banking/UnRemessaBancoBrasil.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

// Measures a bank remittance from selection to written file against a Firebird database that it
// fills itself. The fixture is built once per process; every iteration then puts the open titles
// back to unsent outside the timed part and runs the whole remittance on them. Statements are
// counted as the difference of a running counter around the measured calls, and accepted titles
// are added up so that both results come out per title.
const int kTitulos = bench::tamanho(10000);
// A fixed day keeps every run alike: the open titles are issued on 2025-03-01, before it, and fall
// due on 2025-04-01, after it.
const QDate kHoje(2025, 3, 10);

// Empties the folder left by an earlier run and creates it again, so files already there cannot
// affect the new ones.
QString pastaRemessaBench()
{
    const QString p = QDir::tempPath() + QStringLiteral("/erp-bench-remessa");
    QDir(p).removeRecursively();
    QDir().mkpath(p);
    return p;
}

// Builds the database on the first call and afterwards returns the same path. The folder is stored
// in the account row at that time, so a different pasta on a later call would have no effect.
QString bancoRemessa(const QString& pasta)
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-remessa.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (900001, 'SAO PAULO', 'SP')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA,"
                              " NO_CNPJ_CPF) values (1, '1', 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')"));
    // Customers get ids 2 to 501, and the titles below pick theirs with mod(i, 500) + 2: title 499
    // goes to customer 501 and title 500 to customer 2.
    executa(q, QStringLiteral("execute block as declare i integer = 2; begin while (i <= 501) do begin"
                              " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
                              " values (:i, :i, 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'F', '123456789' || :i);"
                              " insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                              " NM_BAIRRO, ST_COBRANCA) values (:i, :i, '01310100', 900001, 'RUA A', '1', 'CENTRO', 'S');"
                              " i = i + 1; end end"));
    executa(q, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, DV_AGENCIA, CD_CONTA,"
                              " DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, ST_IMPRIME_BOLETO, PO_JUROS, PO_MULTA,"
                              " NO_PROX_REMESSA) values (1, 'BB', 1, '001', '1234', '5', '67890', '1', 1, '1234567', '17', 'E', 3,"
                              " 2, 1)"));
    // The folder is passed as a parameter, so its characters need no quoting inside the SQL.
    exec(tr, QStringLiteral("update CAD_CONTA set DS_DIRETORIO_ENVIO = :p"), {{QStringLiteral("p"), pasta}});
    // Years of history sent before, then the open titles.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                              " ID_CONTA, NO_DOC_COBRANCA, NO_EDI_ARQUIVO_COB, DT_EDI_REMESSA, DT_BAIXA) values (1, :i, 'H' || :i,"
                              " mod(:i, 500) + 2, 1, 1, 2, -2, 'N', '2020-01-01', '2020-02-01', 100, 0, 1,"
                              " '1234567' || lpad(:i, 10, '0'), mod(:i, 900) + 1000, '2020-01-02', '2020-02-01'); i = i + 1; end end")
                   .arg(3 * kTitulos));
    // Ids start above 1,000,000 so that the reset before each iteration can tell these titles from
    // the history, whose ids run from 1 to 3 * kTitulos. The collection number is the account's
    // 1234567 followed by the id padded to ten digits: the first title gets 12345670001000001.
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                              " ID_CONTA, NO_DOC_COBRANCA) values (1, 1000000 + :i, lpad(:i, 8, '0'), mod(:i, 500) + 2, 1, 1, 2, -2,"
                              " 'S', '2025-03-01', '2025-04-01', 150.25, 150.25, 1, '1234567' || lpad(1000000 + :i, 10, '0'));"
                              " i = i + 1; end end")
                   .arg(kTitulos));
    tr.commit();
    db.disconnect();
    return path;
}

void BM_RemessaBancoBrasil(benchmark::State& state)
{
    const QString pasta = pastaRemessaBench();
    auto& c = shared::mainConnection();
    // The folder must exist first, since its path is written into the database being built.
    c.IBDezeridi.setDatabaseName(bancoRemessa(pasta));
    c.IBDezeridi.connect();
    long long comandos = 0;
    int titulos = 0;
    int numero = 1;
    for (auto _ : state) {
        // Without this reset the second iteration would find titles already marked as sent. It is
        // committed so that the separate transaction below can see it, and it stays out of both
        // the time and the statement count.
        state.PauseTiming();
        exec(c.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'S', NO_EDI_ARQUIVO_COB = null,"
                                             " DT_EDI_REMESSA = null where ID_FINANCEIRO > 1000000"));
        exec(c.IBTransaction, QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = :n"), {{QStringLiteral("n"), numero}});
        c.IBTransaction.commit();
        state.ResumeTiming();
        const long long antes = statementsSent();
        // This transaction only reads and is rolled back before the writing starts; gravaRemessa
        // is not given it.
        Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
        const auto ts = banking::selecionaTitulosRemessa(tr, 1, kHoje, 0, kHoje);
        const banking::ContaRemessa conta = banking::carregaContaRemessa(tr, 1);
        tr.rollback();
        banking::CabecalhoRemessa cab;
        cab.hoje = kHoje;
        cab.noArquivo = numero;
        // The records are built from data already loaded, with no transaction passed in. The same
        // number goes to the header, the account row and gravaRemessa, and rises with each
        // iteration.
        const banking::ArquivoRemessa a = banking::remessaBancoBrasil400Tipo7(conta, ts, cab);
        banking::gravaRemessa(conta, numero, a, kHoje);
        comandos += statementsSent() - antes;
        // Only accepted titles form the divisor, so refused ones raise the cost shown per title.
        titulos += static_cast<int>(a.aceitos.size());
        ++numero;
    }
    state.counters["statements_per_title"] = titulos ? double(comandos) / titulos : 0;
    // Commits are not counted but taken as one per iteration: 3 iterations of 10,000 accepted
    // titles give 0.0001. With no accepted title both figures are 0 instead of a division by zero.
    state.counters["commits_per_title"] = titulos ? double(state.iterations()) / titulos : 0;
    // Closing here lets a repeated run set the database name and connect again.
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_RemessaBancoBrasil)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
