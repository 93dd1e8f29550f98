#include "CorridaImpressao.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

// Ten workstations, each a process of its own with its own attachment to
// one database on the Firebird server, calculate and print new sales at the
// same time, all numbered from one counter: every print goes through, the
// numbers with no repeat and no gap, and no station is shown a conflict or
// a number it did not get. The suite's race runs for
// ERP_CORRIDA_IMPRESSAO_SEGUNDOS seconds (30 unless set); the bench
// bench_corrida_impressao runs it for two minutes.

namespace {

QString texto(const QStringList& linhas) { return linhas.join(QLatin1Char('\n')); }

class CorridaImpressaoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
        if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
            GTEST_SKIP() << "no Firebird server for this run (scripts/test starts one)";
        arquivo_ = pasta + QStringLiteral("/corrida-impressao-%1.fdb").arg(QCoreApplication::applicationPid());
        QFile::remove(arquivo_);
        ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), arquivo_));
        QFile::setPermissions(arquivo_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        banco_ = QStringLiteral("localhost:") + arquivo_;
        corridaImpressao::preparaBanco(banco_);
    }

    void TearDown() override
    {
        if (!arquivo_.isEmpty())
            QFile::remove(arquivo_);
    }

    QString arquivo_, banco_;
};

TEST_F(CorridaImpressaoServidor, DezEstacoesCalculamEImprimemSemNumeroRepetidoNemFalta)
{
    const int segundos = qEnvironmentVariableIsEmpty("ERP_CORRIDA_IMPRESSAO_SEGUNDOS")
                             ? 30
                             : qEnvironmentVariableIntValue("ERP_CORRIDA_IMPRESSAO_SEGUNDOS");
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < corridaImpressao::kEstacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_CORRIDA_IMPRESSAO_BANCO"), banco_);
        env.insert(QStringLiteral("ERP_CORRIDA_IMPRESSAO_ESTACAO"), QString::number(i));
        env.insert(QStringLiteral("ERP_CORRIDA_IMPRESSAO_SEGUNDOS"), QString::number(segundos));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=CorridaImpressaoEstacao.DISABLED_Estacao"), QStringLiteral("--gtest_also_run_disabled_tests")});
        estacoes.push_back(std::move(p));
    }
    QStringList saidas;
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(testsupport::timeAllowance((segundos + 120) * 1000))) << "a station did not finish";
        saidas << QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << saidas.last().right(3000).toStdString()
                                    << QString::fromUtf8(p->readAllStandardError()).right(3000).toStdString();
    }
    const corridaImpressao::Resultado r = corridaImpressao::leResultado(saidas);
    // Every print went through, and no user was told anything besides the
    // print's own outcome.
    EXPECT_TRUE(r.falhas.isEmpty()) << texto(r.falhas).toStdString();
    EXPECT_TRUE(r.avisos.isEmpty()) << texto(r.avisos).toStdString();
    EXPECT_GE(r.impressos.size(), corridaImpressao::kEstacoes) << "each station printed at least once";
    for (const QString& problema : corridaImpressao::verifica(banco_, r))
        ADD_FAILURE() << problema.toStdString();
    std::printf("%d sales calculated and printed by %d stations in %d s\n", int(r.impressos.size()), corridaImpressao::kEstacoes,
                segundos);
}

}  // namespace

// One station of the race above, run in a process of its own.
TEST(CorridaImpressaoEstacao, DISABLED_Estacao)
{
    const QString banco = qEnvironmentVariable("ERP_CORRIDA_IMPRESSAO_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "run by the race, as a process of its own";
    corridaImpressao::estacao(banco, qEnvironmentVariableIntValue("ERP_CORRIDA_IMPRESSAO_ESTACAO"),
                              std::chrono::seconds(qEnvironmentVariableIntValue("ERP_CORRIDA_IMPRESSAO_SEGUNDOS")));
}
