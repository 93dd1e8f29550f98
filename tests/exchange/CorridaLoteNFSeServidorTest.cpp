#include "exchange/UnDpsNacional.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

// Two workstations, each a process of its own attached to one database on
// the Firebird server, send the national NFS-e of the same operations at
// the same time (a company of city 4100400, whose lots come from its lot
// counter): each operation gets one request, under one key and one lot,
// whichever station sent it, and no two operations share a lot.

namespace {

constexpr int kOperacoes = 60;
constexpr int kEstacoes = 2;
constexpr int kPrimeiroLote = 7;

platform::db::ConnectOptions opcoesServidor()
{
    platform::db::ConnectOptions o;
    o.password = qEnvironmentVariable("ISC_PASSWORD");
    o.lockTimeout = 10;
    return o;
}

void preparaBanco(const QString& banco, const QString& raiz)
{
    platform::db::Database db;
    db.setDatabaseName(banco);
    db.setOptions(opcoesServidor());
    db.connect();
    {
        platform::db::Transaction tr(&db);
        const QStringList cadastros{
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990102, '2', 'Homologação')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9702, 'ALMIRANTE', 'PR', 4100400)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMISSOR_NACIONAL_NFSE) values (9702, "
            "'9702', 'Autônomo', 'F', '12345678909', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9702, 9702, "
            "'83500000', 9702, 'Rua B', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (9710, '9710', 'Tomadora', 'J', "
            "'11444777000161')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9710, 9710, "
            "'83500000', 9702, 'Rua C', 'S')",
            "update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9720, 'Serviços')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE) "
            "values (9720, 'S1', 'Consultoria', 'Consultoria', 9720, 'UN', '010101')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA) values (9740, 2, 'SV', 'Serviço', 99, 'S')",
            "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, NO_PROXIMO_NUM) values (9702, 9702, 95, 7)",
        };
        for (const QString& sql : cadastros)
            platform::db::exec(tr, sql);
        platform::db::exec(tr,
                           QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = :raiz, ID_AMBIENTE_NFSE = 990102, "
                                          "NO_VERSAO_EMISSOR_NFSE = '1.0', NO_VERSAO_EMISSOR_NFE = '1.0', ID_FUSO_HORARIO = -284, "
                                          "ST_HORARIO_DE_VERAO = 'N'"),
                           {{"raiz", raiz + QLatin1Char('/')}});
        for (int i = 1; i <= kOperacoes; ++i) {
            platform::db::exec(tr,
                               QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                              "ID_DESTINATARIO_REMETENTE, ID_END_FATURAMENTO, ID_ST_NF, DT_EMISSAO, "
                                              "ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, ID_CIDADE) values "
                                              "(:id, 9702, 9740, 9710, 9710, 2, '2026-03-05', 99, '1', :n, 100.00, 9702)"),
                               {{"id", 98000 + i}, {"n", i}});
            platform::db::exec(tr,
                               QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, "
                                              "ID_SERVICO, DS_SERVICO_NF, VL_TOTAL_SERVICO) values (:id, :id, 9720, 'Consultoria', "
                                              "100.00)"),
                               {{"id", 98000 + i}});
        }
        tr.commit();
    }
    db.disconnect();
}

class CorridaLoteNFSeServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
        if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
            GTEST_SKIP() << "no Firebird server for this run (scripts/test starts one)";
        arquivo_ = pasta + QStringLiteral("/corrida-lote-nfse-%1.fdb").arg(QCoreApplication::applicationPid());
        QFile::remove(arquivo_);
        ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), arquivo_));
        QFile::setPermissions(arquivo_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        banco_ = QStringLiteral("localhost:") + arquivo_;
        raiz_ = testsupport::workFolder(QStringLiteral("corrida-lote-nfse"));
        preparaBanco(banco_, raiz_);
    }
    void TearDown() override
    {
        if (!arquivo_.isEmpty())
            QFile::remove(arquivo_);
    }
    QString arquivo_, banco_, raiz_;
};

TEST_F(CorridaLoteNFSeServidor, DuasEstacoesNuncaPoemUmaDpsEmDoisLotesNemDuasDpsNoMesmoLote)
{
    std::vector<std::unique_ptr<QProcess>> estacoes;
    // Both start at one moment, once attached.
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch() + testsupport::timeAllowance(4000);
    for (int i = 0; i < kEstacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_CORRIDA_NFSE_BANCO"), banco_);
        env.insert(QStringLiteral("ERP_CORRIDA_NFSE_INICIO"), QString::number(inicio));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=CorridaLoteNFSeEstacao.DISABLED_Estacao"), QStringLiteral("--gtest_also_run_disabled_tests")});
        estacoes.push_back(std::move(p));
    }
    // operation -> "key lot" as each station saw it
    QHash<int, QSet<QString>> vistos;
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(testsupport::timeAllowance(180000))) << "a station did not finish";
        const QString saida = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << saida.right(3000).toStdString() << QString::fromUtf8(p->readAllStandardError()).right(3000).toStdString();
        int enviados = 0;
        for (const QString& linha : saida.split(QLatin1Char('\n'))) {
            const QStringList c = linha.trimmed().split(QLatin1Char('\t'));
            if (c.value(0) == QLatin1String("FALHOU"))
                ADD_FAILURE() << linha.toStdString();
            if (c.value(0) != QLatin1String("LOTE"))
                continue;
            vistos[c.value(1).toInt()].insert(c.value(2) + QLatin1Char(' ') + c.value(3));
            ++enviados;
        }
        EXPECT_EQ(enviados, kOperacoes) << saida.right(3000).toStdString();
    }
    platform::db::Database db;
    db.setDatabaseName(banco_);
    db.setOptions(opcoesServidor());
    db.connect();
    platform::db::Transaction tr(&db, platform::db::Transaction::EndAction::Rollback);
    QSet<QString> lotes;
    for (int i = 1; i <= kOperacoes; ++i) {
        const int id = 98000 + i;
        EXPECT_EQ(vistos.value(id).size(), 1) << "operation " << id << " sent under different keys or lots";
        platform::db::Rows r = platform::db::open(
            tr, QStringLiteral("select CD_CHAVE_ENVIO_DPS, NO_LOTE_NFSE from MOV_NFSE where ID_NF_COMERCIO = :id"), {{"id", id}});
        int linhas = 0;
        for (; !r.eof(); r.next()) {
            ++linhas;
            const QString lote = r[1].asString().trimmed();
            EXPECT_FALSE(lotes.contains(lote)) << "lot " << lote.toStdString() << " given twice";
            lotes.insert(lote);
            EXPECT_TRUE(vistos.value(id).contains(r[0].asString().trimmed() + QLatin1Char(' ') + lote));
        }
        EXPECT_EQ(linhas, 1) << "operation " << id;
    }
    EXPECT_EQ(platform::db::scalarOr<int>(tr, QStringLiteral("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_NUM_DOCUMENTO = 9702"),
                                          {}, 0),
              kPrimeiroLote + kOperacoes);
    tr.rollback();
    db.disconnect();
}

}  // namespace

// One station of the race above, run in a process of its own: every
// operation sent in order, as fast as it goes.
TEST(CorridaLoteNFSeEstacao, DISABLED_Estacao)
{
    const QString banco = qEnvironmentVariable("ERP_CORRIDA_NFSE_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "run by the race, as a process of its own";
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco);
    c.IBDezeridi.setOptions(opcoesServidor());
    c.IBDezeridi.connect();
    platform::ui::Script::install();
    exchange::setAleatorioChaveDps([] { return int(QCoreApplication::applicationPid() % 1000000); });
    const qint64 inicio = qEnvironmentVariable("ERP_CORRIDA_NFSE_INICIO").toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < inicio)
        QThread::msleep(1);
    for (int i = 1; i <= kOperacoes; ++i) {
        const int id = 98000 + i;
        QString linha;
        try {
            platform::ui::Script::clearShown();
            exchange::GerarLoteDpsNacional(id);
            platform::db::Rows r = platform::db::firstRow(
                c.IBTransaction, QStringLiteral("select first 1 CD_CHAVE_ENVIO_DPS, NO_LOTE_NFSE from MOV_NFSE where ID_NF_COMERCIO = :id"),
                {{"id", id}});
            linha = QStringLiteral("LOTE\t%1\t%2\t%3").arg(id).arg(r[0].asString().trimmed(), r[1].asString().trimmed());
        } catch (const platform::SilentAbort&) {
            QStringList textos;
            for (const auto& m : platform::ui::Script::shown())
                textos << m.text;
            linha = QStringLiteral("FALHOU\t%1\t").arg(id) + textos.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            c.IBTransaction.rollbackRetaining();
        } catch (const std::exception& e) {
            linha = QStringLiteral("FALHOU\t%1\t").arg(id) + QString::fromUtf8(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            c.IBTransaction.rollbackRetaining();
        }
        std::printf("%s\n", qUtf8Printable(linha));
        std::fflush(stdout);
    }
    c.IBDezeridi.disconnect();
}
