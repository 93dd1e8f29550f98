// The Sintegra file of one month on the SPED Fiscal bench's database (the
// embedded engine): 10,000 documents in the month beside 48,000 of the
// months around it, 5,000 products, 3,000 with a year of daily stock rows,
// 500 freight bills in the month and two fiscal printers. First the
// document preparation on its own, then the whole file with every record
// family (record 74 over the company's stock at the end of the month).
// Each prints its time, the statements it sent and those whose plan reads a
// movement table in full (the history must not be read). Target: each
// under 10 s.
#include "SpedFiscalBenchBanco.h"
#include "fiscal/UnSintegra.h"
#include "fiscal/UnSintegraConsumidorTransporte.h"
#include "fiscal/UnSintegraECF.h"
#include "fiscal/UnSintegraEstoque.h"
#include "fiscal/UnSintegraNotas.h"
#include "fiscal/UnSintegraPreparacao.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;

namespace {

fiscal::sintegra::GeracaoSintegra geracao(const QString& pasta)
{
    fiscal::sintegra::GeracaoSintegra g;
    g.tr = &shared::mainConnection().IBTransaction;
    g.idEmpresa = 1;
    g.dtInicial = QDate(2025, 3, 1);
    g.dtFinal = QDate(2025, 3, 31);
    g.tipo60 = g.tipo60D = g.tipo60I = g.tipo61 = g.tipo61R = g.tipo74 = true;
    g.dtInventario = QDate(2025, 3, 31);
    g.recalculaEstoque = false;  // measured by bench_sped_fiscal
    g.idNatOperacao75 = 1;
    g.pasta = pasta;
    return g;
}

template <typename F>
void mede(const char* nome, F&& passo)
{
    const long long antes = statementsSent();
    PlanRecorder planos;
    QElapsedTimer t;
    t.start();
    passo();
    std::printf("%s: %lld ms, %lld statements\n", nome, static_cast<long long>(t.elapsed()), statementsSent() - antes);
    for (const auto& [instrucao, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        std::printf("  reads in full %s: %s\n", qPrintable(tabelas.join(QStringLiteral(", "))), qPrintable(instrucao.sql.left(160)));
}

// Each family's writer timed on its own.
void cronometraFamilias()
{
    using namespace fiscal::sintegra;
    const std::pair<const char*, FamiliaSintegra> familias[] = {
        {"50", GravaRegistro50}, {"51", GravaRegistro51}, {"53", GravaRegistro53}, {"54", GravaRegistro54Itens},
        {"60", GravaRegistros60}, {"61", GravaRegistro61}, {"61R", GravaRegistro61R}, {"70", GravaRegistro70},
        {"71", GravaRegistro71}, {"74", GravaRegistro74}, {"75", GravaRegistro75}};
    for (const auto& [nome, escritor] : familias)
        registraFamiliaSintegra(QString::fromLatin1(nome), [nome, escritor](GeracaoSintegra& g) {
            QElapsedTimer t;
            t.start();
            const long long antes = statementsSent();
            escritor(g);
            std::printf("    record %s: %lld ms, %lld statements\n", nome, static_cast<long long>(t.elapsed()), statementsSent() - antes);
        });
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir pasta;
    const QString banco = bench::bancoSped();
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco);
    c.IBDezeridi.connect();
    {
        Transaction tr(&c.IBDezeridi);
        Query q(&c.IBDezeridi, &tr);
        for (const char* sql : {"update CAD_PESSOA set NM_PESSOA_SINTEGRA = 'RESPONSAVEL', DS_FONE_SINTEGRA = '4133334444' where ID_PESSOA = 1",
                                "update TAB_NAT_OPERACAO set ID_MODELO_DOC_FISCAL = 55 where ID_NAT_OPERACAO in (1, 2)",
                                "update MOV_NF_COMERCIO set ID_CIDADE = 1, ST_GERAR_SINTEGRA = null where ID_NF_COMERCIO <= 10000"})
            bench::executa(q, QString::fromLatin1(sql));
        tr.commit();
    }

    cronometraFamilias();
    fiscal::sintegra::GeracaoSintegra preparacao = geracao(pasta.path());
    mede("preparation of the month", [&] { fiscal::sintegra::PreparaDocumentos(preparacao); });
    fiscal::sintegra::GeracaoSintegra g = geracao(pasta.path());
    fiscal::sintegra::ResultadoSintegra r;
    mede("file with every record family", [&] { r = fiscal::sintegra::GeraArquivoSintegra(g); });
    if (!r.criticas.isEmpty())
        std::printf("critique instead of the file: %s\n", qPrintable(r.problemas.value(1)));
    std::printf("%d lines; 50: %d, 54: %d, 60: %d, 70: %d, 74: %d, 75: %d\n", g.arquivo.totalLinhas(), g.arquivo.linhas(QStringLiteral("50")),
                g.arquivo.linhas(QStringLiteral("54")), g.arquivo.linhas(QStringLiteral("60")), g.arquivo.linhas(QStringLiteral("70")),
                g.arquivo.linhas(QStringLiteral("74")), g.arquivo.linhas(QStringLiteral("75")));
    c.IBTransaction.commit();
    c.IBDezeridi.disconnect();
    QFile::remove(banco);
    return 0;
}
