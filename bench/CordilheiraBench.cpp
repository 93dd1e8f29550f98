// The accounting system's files on the embedded engine. "NOTASAI.txt": one
// company's month with 5,000 outgoing documents of 10 items each (people and
// items included), beside 20,000 documents of the months before. The entries
// file: 20,000 settled documents of the period (half receipts, half payments
// split over two cost centres), beside 60,000 of the year before. Prints the
// time and the statements sent. Targets: under 10 s and under 5 s.
#include "BenchDatabase.h"
#include "accounting/UnArquivoCordilheira.h"
#include "accounting/UnLancamentoContabilCordilheira.h"
#include "platform/core/Paths.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;

namespace {

// Runs one statement with a query of its own inside the caller's transaction; nothing is committed
// here.
void executa(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    bench::executa(q, sql);
}

// Fills the whole fixture in one transaction. The statements run in array order, which puts
// parents before the rows that name them: person, state and city, nature, account, cost centres,
// clients, products, then documents.
void preenche(Database& db)
{
    Transaction tr(&db);
    // The state is written with "update or insert", so it works whether or not the new database
    // already has SP. Document i goes to client mod(i, 500), so 5,000 documents give each client
    // ten. The first 5,000 fall on March 1 to 31; document 5000 goes back 1 + mod(5000, 700) = 101
    // days, to 2026-11-20. Only the March documents get items, with j mod 3 choosing the ICMS
    // rate: four items at 7, three at 12 and three at 18.
    const QString sql[] = {
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, PO_ALIQUOTA_ISS)"
                       " values (90000, 'E1', 'Empresa', 'EMPRESA', 'S', '11222333000181', 5)"),
        QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)"),
        QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (90001, 'CAMPINAS', 'SP', 3509502)"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                       " ID_MODELO_DOC_FISCAL) values (90001, 'V', 'VENDA', 2, '5102', 55)"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_CONTABIL) values (90002, 'Banco', 'BANCO', '1.1')"),
        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (90001, 'Conta', 90000, 90002)"),
        QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (90001, 'G')"),
        QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (90001, 'M', 90001)"),
        QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (90001, 'GC')"),
        QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO) values (90001, 'A', 90001, 'CA')"),
        QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (90002, 'B', 90001)"),
        // 500 clients with billing address and phone; 50 products.
        QStringLiteral("execute block as declare i integer = 0; begin while (i < 500) do begin"
                       " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_CLIENTE, CD_CONTABIL)"
                       " values (100000 + :i, 'C' || :i, 'Cliente ' || :i, 'CLI' || :i, lpad(:i, 14, '0'), 'S', :i);"
                       " insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
                       " values (100000 + :i, 100000 + :i, 90001, '13000000', 'RUA', 'S');"
                       " insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
                       " values (100000 + :i, 100000 + :i, 'C', '(19) 3333-4444', 'S'); i = i + 1; end end"),
        QStringLiteral("execute block as declare i integer = 0; begin while (i < 50) do begin"
                       " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (100001 + :i, 'P' || :i, 'P', 'UN');"
                       " i = i + 1; end end"),
        // 25,000 documents: 5,000 of March 2027, the rest of the months before.
        QStringLiteral("execute block as declare i integer = 0; declare j integer; declare d date; begin while (i < %1) do begin"
                       " d = iif(:i < 5000, dateadd(mod(:i, 31) day to date '2027-03-01'), dateadd(-1 - mod(:i, 700) day to date '2027-03-01'));"
                       " insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, NR_NOTA_FISCAL,"
                       " DS_SERIE_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ID_ST_NF, ID_MODELO_DOC_FISCAL, VL_TOTAL_NF)"
                       " values (1 + :i, 90000, 90001, 100000 + mod(:i, 500), 1 + :i, '1', :d, :d, 2, 3, 55, 1000);"
                       " if (i < 5000) then begin j = 0; while (j < 10) do begin"
                       " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                       " QT_PRODUTO, VL_TOTAL, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS, CD_SITUACAO_TRIBUTARIA, CD_CFOP)"
                       " values (:i * 10 + :j + 1, 1 + :i, 100001 + mod(:i + :j, 50), 'P', 0, 1, 100, 100, iif(mod(:j, 3) = 0, 7,"
                       " iif(mod(:j, 3) = 1, 12, 18)), 10, '000', '5102'); j = j + 1; end end i = i + 1; end end").arg(bench::tamanho(25000)),
        // 80,000 settled documents: 20,000 of March 2027; payments split in two.
        QStringLiteral("execute block as declare i integer = 0; declare d date; begin while (i < %1) do begin"
                       " d = iif(:i < 20000, dateadd(mod(:i, 31) day to date '2027-03-01'), dateadd(-1 - mod(:i, 365) day to date '2027-03-01'));"
                       " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, DS_HISTORICO)"
                       " values (1 + :i, 'D' || :i, 100000 + mod(:i, 500), 90000, 90001, iif(mod(:i, 2) = 0, 1, 2), :d, :d, :d, 100, 100, 0, 90001, 'H');"
                       " if (mod(:i, 2) = 0) then begin"
                       " insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO, VL_RATEIO, PO_RATEIO)"
                       " values (:i * 2 + 1, 1 + :i, 90001, 60, 60);"
                       " insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO, VL_RATEIO, PO_RATEIO)"
                       " values (:i * 2 + 2, 1 + :i, 90002, 40, 40); end i = i + 1; end end").arg(bench::tamanho(80000)),
    };
    // Settled document i has type 1 when i is even and type 2 when odd. Only the even ones get
    // cost centre rows, 60 and 40 of their 100, with ids i * 2 + 1 and i * 2 + 2: document 0 takes
    // 1 and 2, document 2 takes 5 and 6, so no id repeats.
    for (const QString& s : sql)
        executa(db, tr, s);
    tr.commit();
}

}  // namespace

// Fills the database, then times the two generators one after the other on the main connection.
// The exit code is 0 only when both meet their time and the first file has the expected number of
// lines.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString caminho;
    {
        // The filling connection lives in this block alone and is closed before the main
        // connection opens the same file.
        Database db;
        caminho = bench::criaBancoBench(db, QStringLiteral("erp-bench-cordilheira.fdb"));
        preenche(db);
        db.disconnect();
    }
    // Deleted with its contents when main returns, so whatever is written under the program folder
    // during the run does not stay behind.
    QTemporaryDir pasta;
    // path() comes without a closing slash, hence the one added. The folder is set before either
    // generator runs.
    platform::setProgramFolder(pasta.path() + QLatin1Char('/'));
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(caminho);
    c.IBDezeridi.connect();
    bool ok = true;
    {
        // statementsSent() is a running total that may already include the filling, so each block
        // takes its value first and reports the difference.
        const long long antes = statementsSent();
        QElapsedTimer relogio;
        relogio.start();
        QString arquivo;
        // Company 90000 and month 03/2027 are those of the fixture's first 5,000 documents; the
        // older ones are there to be passed over.
        const auto r = accounting::GeraArquivoCordilheira(90000, QStringLiteral("03/2027"), true, true, QDate(2027, 4, 1), arquivo);
        const double s = double(relogio.elapsed()) / 1000.0;
        // Read before anything else can send a statement, so the difference belongs to the
        // generator alone.
        const long long comandos = statementsSent() - antes;
        std::printf("NOTASAI.txt: %lld lines of 5,000 documents x 10 items in %.2f s; %lld statements (%.4f per document)\n",
                    static_cast<long long>(r.linhas.size()), s, comandos, double(comandos) / 5000.0);
        std::printf("target: under 10 s -> %s\n", s < 10.0 ? "met" : "MISSED");
        // A header, the month's clients (500, fewer in the smallest run), 11
        // lines a document and a trailer.
        const int documentos = std::min(5000, bench::tamanho(25000));
        // At full size the file must have 1 + 500 + 5,000 * 11 + 1 = 55,502 lines. With 300
        // documents, each has a different client, and the figure is 1 + 300 + 3,300 + 1 = 3,602.
        // Because of &=, a failure here stays in ok whatever the second block finds.
        ok &= s < 10.0 && r.linhas.size() == size_t(1 + std::min(500, documentos) + documentos * 11 + 1);
    }
    {
        const long long antes = statementsSent();
        QElapsedTimer relogio;
        relogio.start();
        // The period matches the dates of the first 20,000 settled documents, March 1 to 31; the
        // others are settled before March 1.
        const auto r = accounting::GeraArquivoLancamentosCordilheira(90000, QDate(2027, 3, 1), QDate(2027, 3, 31));
        const double s = double(relogio.elapsed()) / 1000.0;
        const long long comandos = statementsSent() - antes;
        std::printf("entries file: 20,000 settled documents in %.2f s (%d log lines); %lld statements\n", s, r.linhasLog, comandos);
        std::printf("target: under 5 s -> %s\n", s < 5.0 ? "met" : "MISSED");
        // This part is judged by time alone; the number of log lines is printed but not compared.
        ok &= s < 5.0;
    }
    // Ends whatever the generators left open in the shared transaction before the connection
    // closes.
    c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
    return ok ? 0 : 1;
}
