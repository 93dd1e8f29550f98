// The EFD-Contribuições file of the SPED Fiscal bench's month (10,000
// documents, 60,000 items, two years of history around it), on the
// embedded engine: the operation types marked for the file with their
// accounts, the items with PIS and COFINS (CST 01 at a rate, every third
// CST 06), half the products with a nature of revenue and an activity of
// the contribution on gross revenue, the company non-cumulative with
// accounts by document and a 0145 line (so block P). Prints the run's time
// (target: under 10 s), each block's time and statements, the statements
// per document of the month, and the statements whose plan reads a
// movement table in full.
#include "SpedFiscalBenchBanco.h"
#include "fiscal/UnEfdContribuicoes.h"
#include "fiscal/UnEfdContribuicoesBloco0.h"
#include "fiscal/UnEfdContribuicoesBlocoC.h"
#include "fiscal/UnEfdContribuicoesBlocoM.h"
#include "fiscal/UnEfdContribuicoesBlocoP.h"
#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;

namespace {

void preparaEfdContrib(const QString& banco)
{
    Database db;
    db.setDatabaseName(banco);
    db.connect();
    Transaction tr(&db);
    Query q(&db, &tr);
    for (const QString& sql : QStringList{
             "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA, ST_CTA_EMPRESA)"
             " values (1, '01', 'A', 4, '3.1.01', 'VENDAS A VISTA', 'S')",
             "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA, ST_CTA_EMPRESA)"
             " values (2, '01', 'A', 4, '3.1.02', 'VENDAS A PRAZO', 'S')",
             "update TAB_NAT_OPERACAO set ST_SPED_PIS_COFINS = 'S', ID_MODELO_DOC_FISCAL = 55, ID_PLANO_CONTA_CONTAB = 1,"
             " ID_PLANO_CONTA_CONTAB_PRAZO = 2 where ID_NAT_OPERACAO in (1, 2)",
             "update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6, DT_ALT_INC_CTA = '2024-01-01'",
             "update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 1, NO_IND_APRO_CRED = 1, NO_COD_TIPO_CONT = 1, NO_IND_NAT_PJ = 0,"
             " CD_INC_TRIB = '1', VL_REC_TOT = 1000000, VL_REC_ATIV = 600000, VL_REC_DEMAIS_ATIV = 400000,"
             " CD_CONTRIB_PREVIDENCIA = '299101' where ID_PESSOA_EFD = 1",
             "update CAD_PRODUTO set CD_NATUREZA_RECEITA_CST_PIS = '101', CD_NATUREZA_RECEITA_CST_COFINS = '101', PO_PIS_SAI = 0,"
             " PO_COFINS_SAI = 0, CD_ATIVIDADE_PREVIDENCIA = '12345678', PO_CONTRIB_PREVIDENCIA = iif(mod(ID_PRODUTO, 4) = 0, 1.5, 2.5)"
             " where mod(ID_PRODUTO, 2) = 0",
             "update MOV_NF_COMERCIO_ITEM set CD_CST_PIS = iif(mod(NO_ITEM, 3) = 0, '06', '01'),"
             " CD_CST_COFINS = iif(mod(NO_ITEM, 3) = 0, '06', '01'), PO_PIS = iif(mod(NO_ITEM, 3) = 0, 0, 1.65),"
             " VL_BC_PIS = iif(mod(NO_ITEM, 3) = 0, 0, VL_TOTAL), VL_PIS = iif(mod(NO_ITEM, 3) = 0, 0, 1.65),"
             " PO_COFINS = iif(mod(NO_ITEM, 3) = 0, 0, 7.6), VL_BC_COFINS = iif(mod(NO_ITEM, 3) = 0, 0, VL_TOTAL),"
             " VL_COFINS = iif(mod(NO_ITEM, 3) = 0, 0, 7.6)",
             "update MOV_NF_COMERCIO set TX_MSG_FISCO = 'PEDIDO ' || ID_NF_COMERCIO where mod(ID_NF_COMERCIO, 5) = 0",
         })
        bench::executa(q, sql);
    tr.commit();
    db.disconnect();
}

void cronometraBlocos()
{
    using namespace fiscal::efdcontrib;
    const std::pair<const char*, BlocoEfdContrib> blocos[] = {{"0", GeraBloco0}, {"A", GeraBlocoA}, {"C", GeraBlocoC},
                                                              {"D", GeraBlocoD}, {"F", GeraBlocoF}, {"I", GeraBlocoI}, {"M", GeraBlocoM},
                                                              {"P", GeraBlocoP}, {"1", GeraBloco1}, {"9", GeraBloco9}};
    for (const auto& [nome, escritor] : blocos)
        registraBlocoEfdContrib(QString::fromLatin1(nome), [nome, escritor](GeracaoEfdContrib& g) {
            QElapsedTimer t;
            t.start();
            const long long antes = statementsSent();
            escritor(g);
            std::printf("    block %s: %lld ms, %lld statements\n", nome, static_cast<long long>(t.elapsed()), statementsSent() - antes);
        });
}

void geraArquivo(const char* nome, const QString& pasta)
{
    auto& c = shared::mainConnection();
    fiscal::efdcontrib::GeracaoEfdContrib g;
    g.tr = &c.IBTransaction;
    g.idEmpresa = 1;
    g.dtInicial = QDate(2025, 3, 1);
    g.dtFinal = QDate(2025, 3, 31);
    g.pasta = pasta;
    g.blocoM.contribSocialPIS = 1;
    g.blocoM.contribSocialCOFINS = 1;
    const long long antes = statementsSent();
    PlanRecorder planos;
    QElapsedTimer t;
    t.start();
    fiscal::efdcontrib::GeraArquivoEfdContrib(g);
    const qint64 ms = t.elapsed();
    const long long enviados = statementsSent() - antes;
    std::printf("%s: %lld ms, %d lines, %d documents stamped, %lld statements (%.3f per document of the month)\n", nome,
                static_cast<long long>(ms), g.arquivo.totalLinhas(), g.documentosAtualizados, enviados,
                double(enviados) / bench::documentosMes);
    for (const auto& [instrucao, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        std::printf("  reads in full %s: %s\n", qPrintable(tabelas.join(QStringLiteral(", "))), qPrintable(instrucao.sql.left(160)));
    c.IBTransaction.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir pasta;
    QElapsedTimer montagem;
    montagem.start();
    const QString banco = bench::bancoSped(QStringLiteral("erp-bench-efd-contribuicoes.fdb"));
    preparaEfdContrib(banco);
    std::printf("database filled in %lld ms\n", static_cast<long long>(montagem.elapsed()));
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco);
    c.IBDezeridi.connect();
    cronometraBlocos();
    // The first run stamps every document with its account; the second
    // finds them stamped.
    geraArquivo("first run", pasta.path());
    geraArquivo("second run", pasta.path());
    c.IBDezeridi.disconnect();
    QFile::remove(banco);
    return 0;
}
