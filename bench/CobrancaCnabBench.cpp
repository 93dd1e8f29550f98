// Remittances of 10,000 open titles and returns of 15,000 settled titles
// with the credit in the current account, for Itaú's CNAB 400 (model 9) and
// Caixa's SIGCB CNAB 240 (model 15), on accounts that already hold 300,000
// movements and years of settled titles. Reports the statements sent and the
// commits per title or line.
#include "BenchDatabase.h"
#include "banking/UnRemessa.h"
#include "banking/UnRetorno.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

using bench::executa;

// Times the two halves of bank collection, sending remittances and processing returns, for account
// 9 and account 15. The first benchmark to run has conecta build and fill a scratch database
// through bancoCnab; the later ones reuse the open shared connection. Remessa and retorno put
// their titles back to a known state while the timer is paused, then measure the banking calls and
// the statements these send. An account's id equals its model number, so one modelo argument picks
// the account, the id range of its titles and the file layout. The main function closes the
// connection at the end.
const int kTitulos = bench::tamanho(10000);
const int kLinhas = bench::tamanho(15000);
const int kMovimentos = bench::tamanho(300000);
// The fixed date goes to both the remittance and the return calls in place of the clock, so the
// seeded due dates and the dates written into the return lines keep the same distance from it on
// any day.
const QDate kHoje(2025, 3, 17);

// The static initialiser runs once per process: the first call removes the folder with whatever an
// earlier run left there and creates it anew, and later calls just return the path. Files written
// during the run are therefore kept until the next run.
QString pastaBench()
{
    static const QString p = [] {
        const QString pasta = QDir::tempPath() + QStringLiteral("/erp-bench-cnab");
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        return pasta;
    }();
    return p;
}

// Account 9 (Itaú, model 9) and account 15 (Caixa SIGCB, model 15), each
// with its movements, its settled history, the open titles the remittance
// sends (ids from 1,000,000) and the ones the return pays (from 2,000,000).
QString bancoCnab()
{
    // A filled path means the database already exists, so a second call returns at once and
    // doesn't insert the same fixed ids again.
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-cnab.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    executa(q, QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (900001, 'SAO PAULO', 'SP')"));
    executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA,"
                              " NO_CNPJ_CPF) values (1, '1', 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')"));
    // Creates customers 2 to 501, each with one collection address. The titles choose theirs with
    // mod(:i, 500) + 2, which stays in that range: i = 499 gives 501 and i = 500 wraps to 2.
    executa(q, QStringLiteral("execute block as declare i integer = 2; begin while (i <= 501) do begin"
                              " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
                              " values (:i, :i, 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'F', '123456789' || :i);"
                              " insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                              " NM_BAIRRO, ST_COBRANCA) values (:i, :i, '01310100', 900001, 'RUA A', '1', 'CENTRO', 'S');"
                              " i = i + 1; end end"));
    executa(q, QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                              " ID_TP_MOV_FINANC) values (1, 'VENDAS', 1, 2)"));
    executa(q, QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                              " values (7, 'COBRANCA', 2)"));
    // ID_CONTA and ID_MODELO_COB_BANCO are both 9 here and both 15 in the next insert. Remessa
    // passes modelo as the account id, so the two columns have to stay equal.
    executa(q, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, DV_CONTA,"
                              " ID_MODELO_COB_BANCO, CD_CARTEIRA, ST_IMPRIME_BOLETO, PO_JUROS, PO_MULTA, NO_PROX_REMESSA,"
                              " NO_PROXIMO_NUM, ID_MOTIVO_CONTA_COBRANCA) values (9, 'ITAU', 1, '341', '0123', '45678', '9', 9,"
                              " '109', 'E', 3, 2, 1, 1, 7)"));
    executa(q, QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, ID_MODELO_COB_BANCO,"
                              " CD_CEDENTE, CD_CARTEIRA, CD_TRANSMISSAO, ST_IMPRIME_BOLETO, PO_JUROS, PO_MULTA, NO_PROX_REMESSA,"
                              " NO_PROXIMO_NUM, ID_MOTIVO_CONTA_COBRANCA) values (15, 'CAIXA', 1, '104', '1234', 15, '654321', '1',"
                              " 'TRANS01', 'E', 3, 2, 1, 1, 7)"));
    // Has no where clause, so it sets the folder on both accounts and has to follow the two
    // inserts. The path goes in as a parameter and needs no quoting.
    exec(tr, QStringLiteral("update CAD_CONTA set DS_DIRETORIO_ENVIO = :p"), {{QStringLiteral("p"), pastaBench()}});
    for (int conta : {9, 15}) {
        // Ids come from the generator GEN_MOV_CONTA_ID, so ids drawn from it later can't collide
        // with these rows. The dates cycle through 2,000 days ending on 1 March 2025, so 300,000
        // movements make 150 a day.
        executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                  " insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                                  " VL_MOVIMENTO) values (gen_id(GEN_MOV_CONTA_ID, 1), %2,"
                                  " dateadd(-mod(:i, 2000) day to date '2025-03-01'), 7, 2, 10); i = i + 1; end end")
                       .arg(kMovimentos)
                       .arg(conta));
        // Years of settled titles.
        executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                  " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA,"
                                  " ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                  " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOC_COBRANCA, DT_BAIXA) values (1,"
                                  " %2 * 100000000 + :i, 'H' || :i, mod(:i, 500) + 2, 1, 1, 2, -2, 'N', '2020-01-01', '2020-02-01',"
                                  " 100, 100, %2, 'H' || lpad(:i, 16, '0'), '2020-02-01'); i = i + 1; end end")
                       .arg(3 * kLinhas)
                       .arg(conta));
    }
    // The open titles the remittances send, with the stored number of each model.
    const std::pair<int, const char*> abertos[] = {{9, "'109/' || lpad(:i, 8, '0') || '-0'"},
                                                   {15, "'14' || lpad(:i, 15, '0') || '-0'"}};
    // The second member of each pair is an SQL expression, not a value: it replaces %3 unquoted
    // and is evaluated per row. For i = 42 account 9 stores 109/00000042-0, and account 15 stores
    // 14 followed by 000000000000042-0. Ids are the account times 1,000,000 plus i, so account 9
    // starts at 9,000,001, well apart from its return titles at 90,000,001 and its history at
    // 900,000,001.
    for (const auto& [conta, nosso] : abertos)
        executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                  " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA,"
                                  " ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                  " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOC_COBRANCA) values (1,"
                                  " %2 * 1000000 + :i, lpad(:i, 8, '0'), mod(:i, 500) + 2, 1, 1, 2, -2, 'S', '2025-03-01',"
                                  " '2025-04-01', 150.25, 150.25, %2, %3); i = i + 1; end end")
                       .arg(kTitulos)
                       .arg(conta)
                       .arg(QLatin1String(nosso)));
    // The titles the returns pay, already sent.
    for (int conta : {9, 15})
        executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                  " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA,"
                                  " ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                  " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOC_COBRANCA) values (1,"
                                  " %2 * 10000000 + :i, lpad(:i, 8, '0'), mod(:i, 500) + 2, 1, 1, 2, -2, 'N', '2025-03-01',"
                                  " '2025-03-20', 150.25, 150.25, %2, lpad(:i, 8, '0')); i = i + 1; end end")
                       .arg(kLinhas)
                       .arg(conta));
    // The benchmarks read through another connection, which sees these rows only once they are
    // committed.
    tr.commit();
    db.disconnect();
    return path;
}

void conecta()
{
    auto& c = shared::mainConnection();
    // The connection stays open between benchmarks, so only the first one pays for building the
    // database, and it does so before its timed loop.
    if (!c.IBDezeridi.connected()) {
        c.IBDezeridi.setDatabaseName(bancoCnab());
        c.IBDezeridi.connect();
    }
}

// Each iteration selects the titles, loads the account, composes the file with the writer of the
// model and records the result, as one complete remittance. The writer is looked up once, outside
// the loop.
void remessa(benchmark::State& state, int modelo)
{
    conecta();
    auto& c = shared::mainConnection();
    const auto escritor = banking::escritorRemessa(modelo);
    long long comandos = 0;
    int titulos = 0;
    int numero = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Gives the titles back their flag and clears the file number and date, so each iteration
        // starts from the same set. The lower bound matches no title, because the seeded ids begin
        // one above it.
        exec(c.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'S', NO_EDI_ARQUIVO_COB = null,"
                                             " DT_EDI_REMESSA = null where ID_FINANCEIRO between :a and :b"),
             {{QStringLiteral("a"), modelo * 1000000}, {QStringLiteral("b"), modelo * 1000000 + kTitulos}});
        // Keeps the account's next number equal to numero, which also goes into the file header
        // and to gravaRemessa. The three must agree in each iteration.
        exec(c.IBTransaction, QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = :n where ID_CONTA = :c"),
             {{QStringLiteral("n"), numero}, {QStringLiteral("c"), modelo}});
        // The selection below runs in a transaction of its own and would not see the reset if it
        // were still uncommitted.
        c.IBTransaction.commit();
        state.ResumeTiming();
        // Taken after the reset, so the preparing statements stay out of the difference.
        const long long antes = statementsSent();
        Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
        const auto ts = banking::selecionaTitulosRemessa(tr, modelo, kHoje, 0, kHoje);
        const banking::ContaRemessa conta = banking::carregaContaRemessa(tr, modelo);
        // The reading transaction ends before gravaRemessa, which isn't handed it; titles and
        // account are used from memory from here on.
        tr.rollback();
        banking::CabecalhoRemessa cab;
        cab.hoje = kHoje;
        cab.noArquivo = numero;
        const banking::ArquivoRemessa a = escritor(conta, ts, cab);
        banking::gravaRemessa(conta, numero, a, kHoje);
        comandos += statementsSent() - antes;
        // Counts the titles the writer accepted, not those selected, so a rejected title lowers
        // the titles counter and raises the statements per title.
        titulos += static_cast<int>(a.aceitos.size());
        ++numero;
    }
    state.counters["titles"] = state.iterations() ? double(titulos) / double(state.iterations()) : 0;
    // Divides the totals of all iterations and yields 0 when no title was accepted. For instance,
    // 300 statements for 30,000 titles would show as 0.01.
    state.counters["statements_per_title"] = titulos ? double(comandos) / titulos : 0;
}

void BM_RemessaItau(benchmark::State& state) { remessa(state, 9); }
// The fixed count keeps the library from choosing its own number of iterations, each of which
// needs a full reset.
BENCHMARK(BM_RemessaItau)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RemessaCaixa240(benchmark::State& state) { remessa(state, 15); }
BENCHMARK(BM_RemessaCaixa240)->Unit(benchmark::kMillisecond)->Iterations(3);

// Starts from a line of blanks and overwrites each field at its column, counted from 1 as in the
// bank layouts: a value of 8 characters at 38 fills columns 38 to 45. The length holds only while
// each field ends inside the line, since a longer value would extend it. Where fields overlap, the
// later one wins.
QString linhaBench(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// Zero-fills on the left, so centavos(13, 15025) gives 0000000015025 for 150,25. A value with more
// digits than largura is not cut and would run into the next field.
QString centavos(int largura, int valor) { return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0')); }

// Itaú: each title paid 150,25, the bank's fee 2,50 and the principal 147,75.
QStringList retornoItau()
{
    // The agency, account and bank in the header repeat those of account 9 in bancoCnab, so a
    // change there has to be made here too.
    QStringList linhas{linhaBench(400, {{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("0123")},
                                        {31, QStringLiteral("00")}, {33, QStringLiteral("45678")}, {77, QStringLiteral("341")}})};
    // Column 38 carries the title's id: i = 1 writes 90000001, the first return title of account
    // 9. Columns 63 and 117 carry the same zero-filled number that the seed stored in
    // NO_DOC_COBRANCA. The 26 zeros at column 228 end at 253, right before the principal at 254.
    for (int i = 1; i <= kLinhas; ++i)
        linhas << linhaBench(400, {{1, QStringLiteral("1")},
                                   {38, QString::number(90000000 + i)},
                                   {63, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))},
                                   {83, QStringLiteral("109")},
                                   {108, QStringLiteral("I")},
                                   {109, QStringLiteral("06")},
                                   {111, QStringLiteral("150325")},
                                   {117, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))},
                                   {147, QStringLiteral("200325")},
                                   {153, centavos(13, 15025)},
                                   {176, centavos(13, 250)},
                                   {228, centavos(26, 0)},
                                   {254, centavos(13, 14775)},
                                   {267, centavos(13, 0)},
                                   {296, QStringLiteral("170325")}});
    linhas << linhaBench(400, {{1, QStringLiteral("9")}});
    return linhas;
}

// Caixa SIGCB: a pair of segments T and U per title, paid 150,25.
QStringList retornoCaixa240()
{
    // The file header names 654321, the CD_CEDENTE of account 15, and the batch header follows it.
    QStringList linhas{linhaBench(240, {{1, QStringLiteral("10400000")}, {59, QStringLiteral("654321")}, {143, QStringLiteral("2")},
                                        {164, QStringLiteral("040")}}),
                       linhaBench(240, {{1, QStringLiteral("10400011")}, {9, QStringLiteral("T")}, {192, QStringLiteral("16032025")}})};
    for (int i = 1; i <= kLinhas; ++i) {
        // Segment T identifies the title: for i = 1 column 106 holds 150000001, the first return
        // title of account 15.
        linhas << linhaBench(240, {{1, QStringLiteral("10400013")},
                                   {14, QStringLiteral("T")},
                                   {16, QStringLiteral("06")},
                                   {42, QStringLiteral("%1").arg(i, 15, 10, QLatin1Char('0'))},
                                   {59, QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))},
                                   {74, QStringLiteral("20032025")},
                                   {82, centavos(15, 15025)},
                                   {106, QString::number(150000000 + i)},
                                   {214, QStringLiteral("0000000000")}});
        // Segment U holds amounts and a date but no title number, so only its place directly after
        // its T ties it to the title.
        linhas << linhaBench(240, {{1, QStringLiteral("10400013")},
                                   {14, QStringLiteral("U")},
                                   {16, QStringLiteral("06")},
                                   {18, centavos(45, 0)},
                                   {78, centavos(15, 15025)},
                                   {138, QStringLiteral("15032025")}});
    }
    // Closes the batch first and then the file, the reverse of the headers.
    linhas << linhaBench(240, {{1, QStringLiteral("10400015")}}) << linhaBench(240, {{1, QStringLiteral("10499999")}});
    return linhas;
}

void retorno(benchmark::State& state, int modelo, const QStringList& linhas)
{
    conecta();
    auto& c = shared::mainConnection();
    // The seeded ids start one above this value, so the inclusive range up to primeiro + kLinhas
    // covers exactly the titles of the return.
    const int primeiro = modelo * 10000000;
    long long comandos = 0;
    long long liquidados = 0;
    long long lidas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the credits an earlier pass made for these titles, which the count below would
        // otherwise include. The seeded movements name no ID_MOV_FINANC and stay in place as the
        // account's bulk.
        exec(c.IBTransaction, QStringLiteral("delete from MOV_CONTA where ID_MOV_FINANC between :a and :b"),
             {{QStringLiteral("a"), primeiro}, {QStringLiteral("b"), primeiro + kLinhas}});
        // Reopens the titles with the amount they were seeded with, 150.25, and clears what a
        // settlement fills in.
        exec(c.IBTransaction, QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = null, DT_EXTRATO = null, VL_BAIXA = 150.25,"
                                             " VL_OUTROS_ACRESCIMOS = null, VL_OUTRAS_REDUCOES = null, VL_MULTA = null,"
                                             " CD_EDI_RETORNO = null, DT_EDI_RETORNO = null, ID_MOV_CONTA = null"
                                             " where ID_FINANCEIRO between :a and :b"),
             {{QStringLiteral("a"), primeiro}, {QStringLiteral("b"), primeiro + kLinhas}});
        c.IBTransaction.commit();
        banking::PedidoRetorno p;
        p.idConta = modelo;
        p.conta = QStringLiteral("BENCH");
        p.arquivo = QStringLiteral("BENCH.RET");
        // Asks for the credit in the current account, which the count of MOV_CONTA rows below
        // relies on.
        p.gerarCredito = true;
        p.hoje = kHoje;
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(modelo), {}, {}, {}, 0};
        {
            // The occurrences are loaded in a transaction that ends with this block, before the
            // timer and the statement count start.
            Transaction tr(&c.IBDezeridi, Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasModelo(tr, modelo);
        }
        state.ResumeTiming();
        const long long antes = statementsSent();
        banking::executaRetorno(e, modelo, linhas);
        comandos += statementsSent() - antes;
        // Adds the number of titles, not of text lines. A Caixa title takes two lines, so the
        // per-line counters are per pair of segments there.
        lidas += kLinhas;
        // Runs after the statement difference is taken, so this query isn't counted among the
        // statements of the return.
        liquidados += scalarOr<int>(c.IBTransaction,
                                    QStringLiteral("select count(*) from MOV_CONTA where ID_MOV_FINANC between :a and :b"),
                                    {{QStringLiteral("a"), primeiro}, {QStringLiteral("b"), primeiro + kLinhas}}, 0);
        c.IBTransaction.commit();
    }
    // Reaches 1 when each title got exactly one movement, as 15,000 / 15,000; a lower figure means
    // that some titles got no credit.
    state.counters["settled_per_line"] = lidas ? double(liquidados) / double(lidas) : 0;
    state.counters["statements_per_line"] = lidas ? double(comandos) / double(lidas) : 0;
}

// The lines are composed before retorno is entered, so building them is not part of the
// measurement.
void BM_RetornoItauComCredito(benchmark::State& state) { retorno(state, 9, retornoItau()); }
BENCHMARK(BM_RetornoItauComCredito)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RetornoCaixa240ComCredito(benchmark::State& state) { retorno(state, 15, retornoCaixa240()); }
BENCHMARK(BM_RetornoCaixa240ComCredito)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The benchmarks leave the shared connection open for one another, so it is closed here after
    // the last of them.
    shared::mainConnection().IBDezeridi.disconnect();
    return 0;
}
