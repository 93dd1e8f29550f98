// Calcular of a commercial operation on a company with years of data under
// IBS/CBS: 5,000 products, 200,000 or 400,000 earlier operations of 10 lines
// (2 or 4 million lines, each with its IBS/CBS row) and a fiscal table of 27
// states. Calcular of a 10-line and of a 990-line operation, whole (every
// step, its writes and the commit): again and again (a recalculation
// without and with the flag), on a sale never calculated before, with the
// history's stock marks still unfolded (the first Calcular, which folds its
// products' marks once committed, apart), after the upgrade's catch-up
// folded them (the catch-up timed apart) and after they were folded (the
// first Calcular after the fold apart); the product step's load and save
// apart. Each prints the statements it sent, per Calcular and per line, and
// the rows the engine read for it, sequentially and by index.
//
// Each history is built once per temporary folder
// (erp-bench-historico-<operations>.fdb) with its marks unfolded and kept:
// a later run reuses it when it is complete. The runs work on a copy, opened
// with the page cache the program asks of the embedded engine
// (platform::db::kEmbeddedPageBuffers); ERP_BENCH_PAGINAS asks for another
// (0: the engine's own). The Calcular runs with forced writes on, as a firm's
// database has them (the fixtures are built and folded without them;
// ERP_BENCH_ESCRITA_FORCADA=0 measures without); the time is then mostly the
// disk's, and pg_writes counts the pages each Calcular had to write through.
#include "BenchDatabase.h"
#include "commercial/UnCalculoOperacao.h"
#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Messages.h"
#include "platform/db/Migrations.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <cstdio>
#include <QFile>
#include <benchmark/benchmark.h>
#include <map>
#include <stdexcept>
#include <utility>

using namespace platform::db;

namespace {

using bench::linhasLidas;

using bench::cacheDoPrograma;
using bench::executa;

const int kProdutos = bench::tamanho(5000);
constexpr int kLinhasHistorico = 10;
constexpr int kPrimeiraHistorico = 1001;
// The operations calculated: 1 with 10 lines, 2 with 990.
constexpr int kLinhasPequena = 10;
constexpr int kLinhasGrande = 990;

int conta(Database& db, const QString& sql)
{
    Transaction tr(&db);
    Query q(&db, &tr);
    q.setSql(sql);
    q.open();
    const int n = q.field(0).asInteger();
    tr.commit();
    return n;
}

// The settings the whole Calcular asks for, written again on every start (a
// history built before they were part of the fixture gets them too).
void preencheConfiguracoes(Database& db, const QString& documentos = QStringLiteral("1, 2"))
{
    Transaction tr(&db);
    Query q(&db, &tr);
    for (const char* sql : {
             // The NF-e settings: normal emission by the taxpayer's program.
             "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
             " values (-251, 40, '1', 'NORMAL')",
             "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
             " values (-267, 44, '0', 'APLICATIVO DO CONTRIBUINTE')",
             "update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = 1, ID_AMBIENTE_NFE = 2, NO_VERSAO_EMISSOR_NFE = '4.00',"
             " ID_FORMA_EMISSAO_NFE = -251 where ID_PARAMETRO = 1",
             // The documents leave on the day they are issued.
             "update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = DT_EMISSAO where ID_NF_COMERCIO in (%1)",
             // An NF-e names its form of payment.
             "update MOV_NF_COMERCIO set ID_TP_PAGTO = -4 where ID_NF_COMERCIO in (%1)",
             // What the recipient and the company must carry for an NF-e.
             "update CAD_PESSOA set TP_PESSOA = 'J', NO_CNPJ_CPF = '11444777000161', NO_IE_RG = 'ISENTO' where ID_PESSOA = 2",
             "update CAD_PESSOA set TP_PESSOA = 'J', NO_CNPJ_CPF = '11222333000181', CT_EMPRESA = 'S' where ID_PESSOA = 1",
             "update TAB_NAT_OPERACAO set ST_ATIVA = 'S', ID_FINALIDADE_NFE = 1, ST_COMISSAO = 'N', ID_INDIC_PRES_COMPRADOR = 1,"
             " NM_CFOP = 'VENDA' where ID_NAT_OPERACAO = 1",
             "update CAD_END_PESSOA set ST_ENTREGA = 'S', ST_COBRANCA = 'S', DS_NUMERO = '1', NM_BAIRRO = 'CENTRO'"
             " where ID_END_PESSOA in (1, 2)",
         })
    {
        const QString texto = QString::fromLatin1(sql);
        executa(q, texto.contains(QLatin1String("%1")) ? texto.arg(documentos) : texto);
    }
    tr.commit();
}

// A sale of `linhas` lines keyed `id`, its lines keyed from `primeiraLinha`.
void insereOperacao(Query& q, int id, int linhas, int primeiraLinha)
{
    executa(q, QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE,"
                              " ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, VL_FRETE, ID_TP_FRETE, CT_CALCULAR_PESO,"
                              " DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE) values (%1, 1, 1, 2, 1, '2025-03-10', 'RJ', 2,"
                              " 55, 1, 10, 1, 'N', '1', %1, 2)")
                   .arg(id));
    executa(q, QStringLiteral("execute block as declare j integer = 0; begin while (j < %2) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CT_REVENDEDOR)"
                              " values (%3 + :j, %1, mod(:j * 37, %4) + 1, 'P', :j + 1, 3, 12.34, 37.02, 0, 'R');"
                              " j = j + 1; end end")
                   .arg(id)
                   .arg(linhas)
                   .arg(primeiraLinha)
                   .arg(kProdutos));
}

int primeiraLinhaCalculada(int operacoes) { return (kPrimeiraHistorico + operacoes + 1) * kLinhasHistorico; }

void preencheHistorico(Database& db, int operacoes)
{
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        // The installation rows (states, cities, models, CFOPs) may already be there.
        for (const char* sql : {
                 "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 1, 0)",
                 "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('RJ', 'RIO', 2, 0)",
                 "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
                 "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'RIO', 'RJ')",
                 // A company under IBS/CBS: every line gets its IBS/CBS row.
                 "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
                 " CT_TRIBUTACAO_IPI, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF) values (1, 'EMPRESA', 'E1', -160, 'S', 'N', 'S', 'J',"
                 " '11222333000181')",
                 "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, TP_PESSOA,"
                 " NO_CNPJ_CPF) values (2, 'CLIENTE', 'C2', 'R', 'S', 'J', '11444777000161')",
                 "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                 " values (1, 1, '01000000', 1, 'RUA A', 'S')",
                 "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                 " values (2, 2, '20000000', 2, 'RUA B', 'S')",
                 "update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
                 " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
                 // Stock is checked and the recipient becomes each product's supplier:
                 // both read over the document's products.
                 "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
                 " CD_CFOP, CT_FRETE, ST_VERIFICA_ESTOQUE, ST_ATUALIZA_FORNECEDOR, ST_TRIB_IBS_CBS) values (1, '101', 'VENDA', 2,"
                 " 1, 55, 'S', 'S', 'S', 'N', '6102', 'I', 'S', 'S', 'S')",
                 "update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
                 "update or insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
                 "update or insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
                 " values (1, 'INTERESTADUAL', 0, 12)",
                 "update or insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
                 " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
             })
            executa(q, QString::fromLatin1(sql));
        // 5,000 products over 1,000 fiscal classifications, and the
        // approximate-tax table of those classifications in 27 states.
        executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                  " insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                                  " ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (:i, 'P' || :i,"
                                  " 'UN', '7318.' || lpad(mod(:i, 1000), 4, '0'), 0, 1, '01', '01'); i = i + 1; end end")
                           .arg(kProdutos));
        executa(q, QStringLiteral("execute block as declare i integer = 0; declare u integer; begin"
                                  " while (i < 1000) do begin u = 0; while (u < 27) do begin"
                                  " insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP,"
                                  " PO_ALIQ_EST, PO_ALIQ_MUN, SG_ESTADO) values (:i * 27 + :u + 1, '7318.' || lpad(:i, 4,"
                                  " '0'), '0', 13.45, 15.45, 18, 0, iif(:u = 0, 'SP', iif(:u = 1, 'RJ',"
                                  " ascii_char(65 + :u / 26) || ascii_char(65 + mod(:u, 26)))));"
                                  " u = u + 1; end i = i + 1; end end"));
        tr.commit();
    }
    // The history, in chunks of 10,000 operations: three sales for each
    // purchase, each line of another product.
    for (int inicio = kPrimeiraHistorico; inicio < kPrimeiraHistorico + operacoes; inicio += 10000) {
        Transaction tr(&db);
        Query q(&db, &tr);
        executa(q, QStringLiteral("execute block as declare i integer = %1; declare j integer; begin"
                                  " while (i < %2) do begin"
                                  " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                  " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE,"
                                  " ID_MODELO_DOC_FISCAL, VL_TOTAL_NF) values (:i, 1, 1, 2, 3, dateadd(mod(:i, 1800) day"
                                  " to date '2020-01-01'), 'RJ', iif(mod(:i, 4) = 0, 1, 2), 55, 100);"
                                  " j = 0; while (j < %3) do begin"
                                  " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                  " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (:i * %3 + :j, :i,"
                                  " mod(:i * 7 + :j * 501, %4) + 1, 'P', :j + 1, iif(mod(:i, 4) = 0, 30, 1), 10, 10, 0);"
                                  " insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_REGRA_IBS_CBS,"
                                  " ST_TRIBUTADO, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_CBS, VL_BC_IBS_CBS, VL_IBS_UF, VL_CBS,"
                                  " VL_ITEM) values (:i * %3 + :j, -1, 'S', 0.1, 0.9, 10, 0.01, 0.09, 10.10);"
                                  " j = j + 1; end i = i + 1; end end")
                           .arg(inicio)
                           .arg(std::min(inicio + 10000, kPrimeiraHistorico + operacoes))
                           .arg(kLinhasHistorico)
                           .arg(kProdutos));
        tr.commit();
    }
    // The two operations calculated, their lines keyed above the history's.
    Transaction tr(&db);
    Query q(&db, &tr);
    insereOperacao(q, 1, kLinhasPequena, primeiraLinhaCalculada(operacoes));
    insereOperacao(q, 2, kLinhasGrande, primeiraLinhaCalculada(operacoes) + kLinhasPequena);
    // The history's stock marks stay unfolded: the runs fold them on their copy.
    // The indexes' statistics as a maintained database has them.
    for (const char* indice : {"IX_MOV_NF_COMERCIO_ITEM_NF", "IX_MOV_NF_COMERCIO_ITEM_PROD", "IX_MOV_NF_COMERCIO_DOCUMENTO",
                               "IX_TAB_NCM_NBS_CODIGO", "IX_TAB_PRODUTO_FORNECEDOR_FORN", "PK_MOV_NF_COMERCIO_IBS_CBS"})
        executa(q, QStringLiteral("set statistics index %1").arg(QString::fromLatin1(indice)));
    tr.commit();
}

// The kept history of `operacoes` earlier operations, built when missing or
// incomplete.
QString historico(int operacoes)
{
    const QString arquivo = QStringLiteral("erp-bench-historico-%1.fdb").arg(operacoes);
    const QString existente = QDir::tempPath() + QLatin1Char('/') + arquivo;
    if (QFile::exists(existente)) {
        Database db;
        db.setDatabaseName(existente);
        try {
            db.connect();
            // A history made before the schema's last change is brought up
            // to date as an installation's database would be.
            if (!platform::db::MigrationRunner().pending(db).isEmpty()) {
                platform::db::MigrationRunner().apply(db);
                QFile::remove(QDir::tempPath() + QStringLiteral("/erp-bench-incorporada-%1.fdb").arg(operacoes));
            }
            const bool completa =
                conta(db, QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = 2")) == kLinhasGrande
                && conta(db, QStringLiteral("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = %1")
                                 .arg((kPrimeiraHistorico + operacoes - 1) * kLinhasHistorico))
                       == 1;
            db.disconnect();
            if (completa)
                return existente;
            fprintf(stderr, "the kept history is incomplete: building it again\n");
        } catch (const std::exception& e) {
            fprintf(stderr, "the kept history cannot be used (%s): building it again\n", e.what());
        }
    }
    Database db;
    QElapsedTimer relogio;
    relogio.start();
    const QString path = bench::criaBancoBench(db, arquivo);
    QFile::remove(QDir::tempPath() + QStringLiteral("/erp-bench-incorporada-%1.fdb").arg(operacoes));
    preencheHistorico(db, operacoes);
    db.disconnect();
    fprintf(stderr, "history of %d operations built in %.1f s\n", operacoes, relogio.elapsed() / 1000.0);
    return path;
}

// The copy a size's runs work on, and whether its marks were folded.
struct Copia {
    QString path;
    bool incorporada = false;
};

Copia& copiaDe(int operacoes)
{
    static std::map<int, Copia> copias;
    return copias[operacoes];
}

// The copy of the history, made afresh (marks unfolded) on first use or
// when `refaz`.
const QString& bancoDe(int operacoes, bool refaz = false)
{
    Copia& c = copiaDe(operacoes);
    if (c.path.isEmpty() || refaz) {
        const QString origem = historico(operacoes);
        c.path = QDir::tempPath() + QStringLiteral("/erp-bench-calculo-%1.fdb").arg(operacoes);
        QFile::remove(c.path);
        if (!QFile::copy(origem, c.path))
            throw std::runtime_error("the history cannot be copied");
        Database db;
        db.setDatabaseName(c.path);
        db.connect();
        preencheConfiguracoes(db);
        db.disconnect();
        c.incorporada = false;
    }
    return c.path;
}

// Folds the copy's marks as the stock recalculation does (the fold, its
// commit, then the collection of what it deleted), once.
void incorpora(int operacoes, bool usaGuardada = true)
{
    Copia& c = copiaDe(operacoes);
    // The copy folded by an earlier run, kept beside the history, serves the
    // cases that only need the marks folded.
    historico(operacoes);
    const QString dobrada = QDir::tempPath() + QStringLiteral("/erp-bench-incorporada-%1.fdb").arg(operacoes);
    if (c.path.isEmpty() && usaGuardada && QFile::exists(dobrada)) {
        c.path = QDir::tempPath() + QStringLiteral("/erp-bench-calculo-%1.fdb").arg(operacoes);
        QFile::remove(c.path);
        if (!QFile::copy(dobrada, c.path))
            throw std::runtime_error("the folded copy cannot be copied");
        c.incorporada = true;
        return;
    }
    bancoDe(operacoes);
    if (c.incorporada)
        return;
    Database db;
    db.setDatabaseName(c.path);
    cacheDoPrograma(db);
    db.connect();
    QElapsedTimer relogio;
    relogio.start();
    {
        Transaction tr(&db);
        Query q(&db, &tr);
        executa(q, QStringLiteral("execute procedure ESTOQUE_INCORPORA_MARCAS(null)"));
        tr.commit();
    }
    const double dobra = relogio.elapsed() / 1000.0;
    stock::ColetaMarcasIncorporadas(db);
    fprintf(stderr, "%d operations: marks folded in %.1f s, collected in %.1f s\n", operacoes, dobra,
            relogio.elapsed() / 1000.0 - dobra);
    db.disconnect();
    c.incorporada = true;
    QFile::remove(dobrada);
    QFile::copy(c.path, dobrada);
}


// Nothing is asked of a complete operation; a question stops the run.
class SemPerguntas : public fiscal::DecisoesCalculo {
public:
    bool perguntou = false;
    bool excluirQuantidadeZero() override { return perguntou = true; }
    bool alterarCategoriaConsumidor(const QString&) override { return !(perguntou = true); }
    void avisar(const QString&, platform::ui::Icon) override {}
};

int linhasDe(const benchmark::State& state) { return int(state.range(0)); }
int operacoesDe(const benchmark::State& state) { return int(state.range(1)); }
int operacaoDe(const benchmark::State& state) { return linhasDe(state) == kLinhasPequena ? 1 : 2; }

// The rows read and the statements sent, per iteration and per line.
void contadores(benchmark::State& state, long long comandos, std::pair<qint64, qint64> antes,
                std::pair<qint64, qint64> depois, const bench::Paginas* paginas = nullptr)
{
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["statements"] = double(comandos) / n;
    state.counters["statements_per_line"] = double(comandos) / n / linhasDe(state);
    state.counters["seq_reads"] = double(depois.first - antes.first) / n;
    state.counters["idx_reads"] = double(depois.second - antes.second) / n;
    // The engine's pages for each Calcular: read from and written to the
    // file, fetched from the cache and marked dirty.
    if (paginas) {
        state.counters["pg_reads"] = double(paginas->lidas) / n;
        state.counters["pg_writes"] = double(paginas->gravadas) / n;
        state.counters["pg_fetches"] = double(paginas->buscadas) / n;
        state.counters["pg_marks"] = double(paginas->marcadas) / n;
    }
}

// A sale like the bench's document, never calculated: a new key each time.
int novaOperacao(Database& db, int linhas, int operacoes)
{
    static int proxima = 100;
    const int id = ++proxima;
    Transaction tr(&db);
    Query q(&db, &tr);
    insereOperacao(q, id, linhas, primeiraLinhaCalculada(operacoes) + id * 1000);
    tr.commit();
    preencheConfiguracoes(db, QString::number(id));
    return id;
}

enum class Documento { OMesmo, Recalculo, Novo };

// Calcular on the bench's document (or on a new one each iteration), once
// per iteration, with its counters; a calculation that stops short skips
// the benchmark.
void mede(benchmark::State& state, Database& db, Documento documento = Documento::OMesmo)
{
    long long comandos = 0;
    const auto antes = linhasLidas(db);
    const bench::Paginas paginasAntes = bench::paginas(db);
    const qint64 coletadasAntes = bench::versoesColetadas(db);
    for (auto _ : state) {
        int id = operacaoDe(state);
        if (documento == Documento::Novo) {
            state.PauseTiming();
            id = novaOperacao(db, linhasDe(state), operacoesDe(state));
            state.ResumeTiming();
        }
        SemPerguntas decisoes;
        commercial::ContextoCalculoDocumento ctx;
        ctx.idNfComercio = id;
        ctx.recalcular = documento == Documento::Recalculo;
        ctx.decisoes = &decisoes;
        const long long inicio = statementsSent();
        const commercial::ResultadoAcao r = commercial::CalcularDocumento(ctx);
        comandos += statementsSent() - inicio;
        if (r.fim != commercial::FimAcao::Concluida || decisoes.perguntou) {
            // The step that ended it; its message went to the log.
            const std::string motivo = "the calculation did not run through: ended at step " + r.passo.toStdString()
                                       + (decisoes.perguntou ? " (a question was asked)" : "");
            state.SkipWithError(motivo.c_str());
            break;
        }
    }
    // The new documents' inserts stay in the counts: a few pages each.
    const bench::Paginas feitas = bench::paginas(db) - paginasAntes;
    contadores(state, comandos, antes, linhasLidas(db), &feitas);
    // The old versions its reads cleaned up (garbage another step left).
    state.counters["collected"] =
        double(bench::versoesColetadas(db) - coletadasAntes) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The main connection on the size's copy, folded or not, for one benchmark.
struct Conexao {
    shared::MainConnection& c = shared::mainConnection();
    Conexao(int operacoes, bool incorporada)
    {
        if (incorporada)
            incorpora(operacoes);
        else
            bancoDe(operacoes, copiaDe(operacoes).incorporada);
        c.IBDezeridi.setDatabaseName(copiaDe(operacoes).path);
        cacheDoPrograma(c.IBDezeridi);
        bench::escritaForcada(c.IBDezeridi);
        c.IBDezeridi.connect();
        static bool dito = false;
        if (!std::exchange(dito, true))
            fprintf(stderr, "forced writes %s\n", bench::escritaForcadaLigada(c.IBDezeridi) ? "on" : "off");
        // What a program pays once, at its first read of the people (the
        // collations' library loaded), stays out of the times.
        conta(c.IBDezeridi, QStringLiteral("select count(*) from cad_pessoa where nm_pessoa = 'A'"));
    }
    ~Conexao()
    {
        if (c.IBTransaction.active())
            c.IBTransaction.commit();
        c.IBDezeridi.disconnect();
    }
    Database& db() { return c.IBDezeridi; }
};

// The history's marks still unfolded, as a database never folded would have
// them: the first Calcular reads each product's marks and, once committed,
// folds those of its products (the whole history of each, once); the
// collection of what it deleted is timed apart.
void BM_PrimeiroMarcasPendentes(benchmark::State& state)
{
    Conexao c(operacoesDe(state), false);
    mede(state, c.db());
    // The versions that fold deleted wait for the transactions the program
    // had open before it (the forms' and the general one) to end; then one
    // reading of those products' marks collects them, timed apart.
    if (c.c.IBTransaction.active())
        c.c.IBTransaction.commit();
    if (c.c.IBT_Gen.active())
        c.c.IBT_Gen.commit();
    QElapsedTimer relogio;
    relogio.start();
    stock::IncorporaMarcasOperacao(c.db(), operacaoDe(state));
    fprintf(stderr, "%d operations, %d lines: the first Calcular's folded marks collected in %.1f s\n",
            operacoesDe(state), linhasDe(state), relogio.elapsed() / 1000.0);
}

// The upgrade on a history whose marks were never folded: the catch-up's
// migrations (the fold of every mark, then the collection of what it
// deleted) run as an installation's upgrade runs them, timed apart on
// stderr; then the first Calcular, which finds nothing to fold or clean.
void BM_PrimeiroAposAtualizacao(benchmark::State& state)
{
    {
        const QString& path = bancoDe(operacoesDe(state), true);
        Database db;
        db.setDatabaseName(path);
        cacheDoPrograma(db);
        db.connect();
        {
            Transaction tr(&db);
            Query q(&db, &tr);
            executa(q, QStringLiteral("delete from SIS_MIGRACAO where NM_MIGRACAO starting with '1692_'"
                                      " or NM_MIGRACAO starting with '1693_'"));
            tr.commit();
        }
        QElapsedTimer relogio;
        relogio.start();
        platform::db::MigrationRunner().apply(db);
        fprintf(stderr, "%d operations: the upgrade's fold of every mark and its clean-up in %.1f s\n", operacoesDe(state),
                relogio.elapsed() / 1000.0);
        db.disconnect();
    }
    Conexao c(operacoesDe(state), false);
    mede(state, c.db());
}

// Calcular again on that copy: its products' marks are only those the last
// Calcular left, whatever the history.
void BM_CalcularMarcasPendentes(benchmark::State& state)
{
    Conexao c(operacoesDe(state), false);
    mede(state, c.db());
}

// The first Calcular after the fold of every mark (the fold and the
// collection of what it deleted timed apart, on stderr): the reader that
// would meet the deleted marks.
void BM_PrimeiroAposIncorporar(benchmark::State& state)
{
    if (!copiaDe(operacoesDe(state)).incorporada)
        incorpora(operacoesDe(state), false);
    Conexao c(operacoesDe(state), true);
    mede(state, c.db());
}

// Calcular again and again, the marks folded.
void BM_Calcular(benchmark::State& state)
{
    Conexao c(operacoesDe(state), true);
    mede(state, c.db());
}

// Recalcular (the flag set) of a calculated document.
void BM_Recalcular(benchmark::State& state)
{
    Conexao c(operacoesDe(state), true);
    mede(state, c.db(), Documento::Recalculo);
}

// A sale never calculated before: no IBS/CBS rows, marks or figures of its own.
void BM_CalcularNova(benchmark::State& state)
{
    Conexao c(operacoesDe(state), true);
    mede(state, c.db(), Documento::Novo);
}

// Calcular again with the line steps of commissions, lots and costs at
// work: the operation type suggests each line's commission (kind 1, the
// product's rate) and updates the products' cost, base, minimum, retail
// and wholesale prices from the lines' real costs and base values, and
// every product controls its manufacturing and sale lots (the lines carry
// them). Against BM_Calcular, the difference is what those steps add: the
// commission rules, products and prices read once per calculation (the
// statements counter shows the few they add, whatever the number of lines).
void BM_CalcularComPassosLinhas(benchmark::State& state)
{
    Conexao conexao(operacoesDe(state), true);
    auto& c = conexao.c;
    auto configura = [&](bool liga) {
        Transaction tr(&c.IBDezeridi);
        Query q(&c.IBDezeridi, &tr);
        const QString s = liga ? QStringLiteral("'S'") : QStringLiteral("null");
        executa(q, QStringLiteral("update TAB_NAT_OPERACAO set ST_COMISSAO = %1, ID_SUGERIR_COMISSAO = %2,"
                                  " ST_ATUALIZA_CUSTO = %1, ST_ATUALIZAR_PRECO_BASE = %1, ST_ATUALIZA_MINIMO = %1,"
                                  " ST_ATUALIZA_PRECO = %1, ST_ATUALIZA_ATACADO = %1, ST_EXIGIR_LOTE_FABRIC = %1, ST_EXIGIR_LOTE_VENDA = %1,"
                                  " ST_ATUALIZAR_LOTE_FABRI = %1, ST_ATUALIZAR_LOTE_VENDA = %1 where ID_NAT_OPERACAO = 1")
                       .arg(s, liga ? QStringLiteral("1") : QStringLiteral("null")));
        executa(q, QStringLiteral("update CAD_PRODUTO set ST_CONTROLAR_LOTE_FABRIC = %1, ST_CONTROLAR_LOTE_VENDA = %1,"
                                  " PO_COMISSAO = %2 where ID_PRODUTO <= %3")
                       .arg(s, liga ? QStringLiteral("2") : QStringLiteral("null"))
                       .arg(kProdutos));
        // A commissioned type asks for the seller.
        executa(q, QStringLiteral("update MOV_NF_COMERCIO set ID_VENDEDOR = %1 where ID_NF_COMERCIO in (1, 2)")
                       .arg(liga ? QStringLiteral("2") : QStringLiteral("null")));
        // The lines' lots and real costs (which the prices are taken from)
        // stay: without the flags nothing reads them, and a real cost changed
        // back and forth would leave stock marks behind at every run.
        if (liga)
            executa(q, QStringLiteral("update MOV_NF_COMERCIO_ITEM set NO_LOTE_FABRICACAO = 'F1', DT_FABRICACAO = '2025-01-01',"
                                      " DT_VALIDADE = '2026-01-01', NO_LOTE_VENDA = 'V1', DT_CRIACAO_LOTE_VENDA = '2025-01-01',"
                                      " DT_VALIDADE_VENDA = '2026-01-01', VL_CUSTO_REAL = 30"
                                      " where ID_NF_COMERCIO in (1, 2)"));
        tr.commit();
    };
    configura(true);
    mede(state, c.IBDezeridi);
    configura(false);
}

// The product step's load alone.
void BM_CargaCalculo(benchmark::State& state)
{
    Conexao conexao(operacoesDe(state), true);
    auto& c = conexao.c;
    const int id = operacaoDe(state);
    long long comandos = 0;
    const auto antes = linhasLidas(c.IBDezeridi);
    for (auto _ : state) {
        const long long inicio = statementsSent();
        fiscal::CarregadorCalculo carga(c.IBDezeridi, id);
        benchmark::DoNotOptimize(carga.documento().linhas.size());
        comandos += statementsSent() - inicio;
    }
    contadores(state, comandos, antes, linhasLidas(c.IBDezeridi));
}

// The product step's save alone (undone after each run).
void BM_GravacaoCalculo(benchmark::State& state)
{
    Conexao conexao(operacoesDe(state), true);
    auto& c = conexao.c;
    const int id = operacaoDe(state);
    long long comandos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fiscal::CarregadorCalculo carga(c.IBDezeridi, id);
        SemPerguntas decisoes;
        const fiscal::ResultadoCalculo r = fiscal::ValidarProdutosCalculo(carga.documento(), carga, decisoes);
        if (r.recusa)
            state.SkipWithError(r.recusa->texto.toStdString().c_str());
        state.ResumeTiming();
        const long long inicio = statementsSent();
        fiscal::GravaCalculoProdutos(c.IBDezeridi, carga.documento(), r, nullptr, false);
        comandos += statementsSent() - inicio;
        state.PauseTiming();
        c.IBTransaction.rollbackRetaining();
        state.ResumeTiming();
    }
    state.counters["statements"] = double(comandos) / double(state.iterations());
    c.IBTransaction.rollback();
}

// Registered per size, so each size's copy goes through its states in
// order: unfolded, folded (the first Calcular after the fold), then the
// folded cases.
void registra()
{
    const QList<int> tamanhos = bench::minimo() ? QList<int>{2000} : QList<int>{200000, 400000};
    for (int operacoes : tamanhos) {
        for (int linhas : {kLinhasPequena, kLinhasGrande}) {
            benchmark::RegisterBenchmark("BM_PrimeiroMarcasPendentes", BM_PrimeiroMarcasPendentes)
                ->Args({linhas, operacoes})->Unit(benchmark::kMillisecond)->Iterations(1);
            benchmark::RegisterBenchmark("BM_CalcularMarcasPendentes", BM_CalcularMarcasPendentes)
                ->Args({linhas, operacoes})->Unit(benchmark::kMillisecond)->Iterations(3);
        }
        benchmark::RegisterBenchmark("BM_PrimeiroAposAtualizacao", BM_PrimeiroAposAtualizacao)
            ->Args({kLinhasGrande, operacoes})->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark("BM_PrimeiroAposIncorporar", BM_PrimeiroAposIncorporar)
            ->Args({kLinhasGrande, operacoes})->Unit(benchmark::kMillisecond)->Iterations(1);
        using Caso = std::pair<const char*, void (*)(benchmark::State&)>;
        for (auto [nome, f] : {Caso{"BM_Calcular", BM_Calcular}, Caso{"BM_Recalcular", BM_Recalcular},
                               Caso{"BM_CalcularNova", BM_CalcularNova}})
            for (int linhas : {kLinhasPequena, kLinhasGrande})
                benchmark::RegisterBenchmark(nome, f)
                    ->Args({linhas, operacoes})->Unit(benchmark::kMillisecond)->Iterations(linhas == kLinhasPequena ? 10 : 3);
        if (operacoes != tamanhos.first())
            continue;
        benchmark::RegisterBenchmark("BM_CalcularComPassosLinhas", BM_CalcularComPassosLinhas)
            ->Args({kLinhasGrande, operacoes})->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_CargaCalculo", BM_CargaCalculo)
            ->Args({kLinhasPequena, operacoes})->Args({kLinhasGrande, operacoes})->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_GravacaoCalculo", BM_GravacaoCalculo)
            ->Args({kLinhasPequena, operacoes})->Args({kLinhasGrande, operacoes})->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    commercial::InstalaPassosCalculo();
    registra();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
