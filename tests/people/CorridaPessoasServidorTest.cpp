#include "people/CorridaPessoas.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kEstacoes = 20;
constexpr int kSalvamentosPorEstacao = 8;

// Twenty workstations, each a process of its own with its own attachment to
// one database on the Firebird server, save new persons (with an address and
// a contact) through the register's rules at the same time, a fixed number
// each. The server suite's script starts the server and says where the
// database may be kept.
class CorridaPessoasServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
        if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
            GTEST_SKIP() << "no Firebird server for this run (scripts/test starts one)";
        arquivo_ = pasta + QStringLiteral("/corrida-pessoas-%1.fdb").arg(QCoreApplication::applicationPid());
        QFile::remove(arquivo_);
        ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), arquivo_));
        QFile::setPermissions(arquivo_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    }

    void TearDown() override
    {
        if (!arquivo_.isEmpty())
            QFile::remove(arquivo_);
    }

    QString arquivo_;
};

TEST_F(CorridaPessoasServidor, VinteEstacoesSalvamPessoasSemChaveRepetidaNemRestos)
{
    const QString banco = QStringLiteral("localhost:") + arquivo_;
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_CORRIDA_BANCO"), banco);
        env.insert(QStringLiteral("ERP_CORRIDA_ESTACAO"), QString::number(i));
        env.insert(QStringLiteral("ERP_CORRIDA_SALVAMENTOS"), QString::number(kSalvamentosPorEstacao));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=CorridaPessoasEstacao.DISABLED_Estacao"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
        estacoes.push_back(std::move(p));
    }
    QStringList saidas;
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(testsupport::timeAllowance(120000))) << "a station did not finish";
        saidas << QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << QString::fromUtf8(p->readAllStandardError()).toStdString();
    }
    const corrida::Resultado r = corrida::leResultado(saidas);
    EXPECT_TRUE(r.inesperados.isEmpty()) << r.inesperados.join(QLatin1Char('\n')).toStdString();
    // Keys come from generators: nothing collides, every save goes through.
    EXPECT_EQ(r.salvas.size(), kEstacoes * kSalvamentosPorEstacao);
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.join(QLatin1Char('\n')).toStdString();

    const corrida::Verificacao v = corrida::verifica(banco, r);
    for (const QString& problema : v.problemas)
        ADD_FAILURE() << problema.toStdString();
    EXPECT_EQ(v.pessoas, r.salvas.size());
}

}  // namespace

// One station of the race above, run in a process of its own.
TEST(CorridaPessoasEstacao, DISABLED_Estacao)
{
    const QString banco = qEnvironmentVariable("ERP_CORRIDA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "run by the race, as a process of its own";
    corrida::estacao(banco, qEnvironmentVariableIntValue("ERP_CORRIDA_ESTACAO"),
                     qEnvironmentVariableIntValue("ERP_CORRIDA_SALVAMENTOS"), std::chrono::seconds(0));
}
