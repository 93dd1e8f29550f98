#include "banking/UnDepositoIdentificado.h"
#include "support/Referencias.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;
using testsupport::dec;

// Account 8651 of bank 001 (agency 1234, account 56789, MCI 123456789,
// contract 987, next file 007) writing into a work folder; identifiers
// 8661 (code 123, 150,75 demanded, reusable), 8662 (date demanded), 8663
// (not to be sent), 8664 (code 55); today is 2026-12-16.
class DepositoIdentificado : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("deposito-identificado"));
        QDir(pasta_).removeRecursively();
        QDir().mkpath(pasta_);
        testsupport::execute({
            QStringLiteral("delete from MOV_DEPOSITO_IDENTIFICADO"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA = 8651"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA = 8650"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (8650, 'DEPOSITANTE', 'DEPOSITANTE')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, CD_MCI, NO_CONTRATO,"
                           " NO_DEPOSITO_RETIFICADO, DS_DIR_DEPOSITO_ENVIO) values (8651, 'BB DEPOSITOS', 8650, '001', '1234', '56789',"
                           " '123456789', '987', '007', '%1')")
                .arg(pasta_),
            ident(8661, "00000000000000123", "150.75", "S", "N", "S", "S"),
            ident(8662, "00000000000000999", "10.00", "N", "S", "N", "S"),
            ident(8663, "00000000000000444", "10.00", "S", "S", "S", "N"),
            ident(8664, "00000000000000055", "1.00", "N", "N", "N", "S"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static QString ident(int id, const char* codigo, const char* valor, const char* vi, const char* di, const char* re, const char* env)
    {
        return QStringLiteral("insert into MOV_DEPOSITO_IDENTIFICADO (ID_DEPOSITO_IDENTIFICADO, ID_PESSOA, VL_DEPOSITAR, DT_VALIDADE,"
                              " CD_DEPOSITO_INICIAL, ST_VALOR_IGUAL, ST_DATA_IGUAL, ST_ACEITA_REUTILIZACAO, ST_ENVIAR_BANCO)"
                              " values (%1, 8650, %2, '2027-01-31', '%3', '%4', '%5', '%6', '%7')")
            .arg(id)
            .arg(QLatin1String(valor), QLatin1String(codigo), QLatin1String(vi), QLatin1String(di), QLatin1String(re), QLatin1String(env));
    }

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static QDate hoje() { return QDate(2026, 12, 16); }
    QString pasta_;
};

TEST_F(DepositoIdentificado, FileAsTheLayoutThenMarksAndNumber)
{
    const banking::ResultadoDepositoIdentificado r = banking::GeraArquivoDepositoIdentificado(tr(), 8651, hoje());
    tr().commit();
    EXPECT_EQ(r.identificadores, 3);
    QFile gerado(r.arquivo), golden(testsupport::caminhoFonte("/tests/fixtures/banking/deposito_identificado/DEPBB.TXT"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "golden file missing";
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(gerado.readAll()), QString::fromLatin1(golden.readAll()));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_deposito_identificado || ':' || no_remessa, ',') from"
                                                    " (select * from mov_deposito_identificado where dt_remessa = '2026-12-16'"
                                                    " order by id_deposito_identificado)")),
              QStringLiteral("8661:7,8662:7,8664:7"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select no_deposito_retificado from cad_conta where id_conta = 8651")),
              QStringLiteral("008"));

    // A date demanded without a date writes zeros; none marked gives the
    // header and a trailer counting 2.
    banking::ContaDepositoIdentificado c{QStringLiteral("1"), QStringLiteral("2"), QString(), QString(), 1};
    banking::IdentificadorDeposito semData{QStringLiteral("1"), dec("1"), false, true, false, QDate()};
    EXPECT_EQ(banking::DetalheDepositoIdentificado(c, semData).mid(69, 9), QStringLiteral("100000000"));
    testsupport::execute({QStringLiteral("update MOV_DEPOSITO_IDENTIFICADO set ST_ENVIAR_BANCO = 'N'")});
    tr().commit();
    EXPECT_EQ(banking::GeraArquivoDepositoIdentificado(tr(), 8651, hoje()).identificadores, 0);
    tr().commit();
    QFile vazio(r.arquivo);
    ASSERT_TRUE(vazio.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = vazio.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 3);  // two lines and the end
    EXPECT_EQ(linhas[1].mid(33, 15), QByteArray("000000000000002"));
    EXPECT_EQ(linhas[0].mid(56, 3), QByteArray("008"));
}

// The file read back by the bank's record layout alone (200 characters a
// record; header "SOLIDD", one detail per identifier, a trailer counting
// every record), sharing nothing with the writer: each field cut by its
// positions and compared with the rows it came from.
TEST_F(DepositoIdentificado, TheFileReadByItsLayout)
{
    const banking::ResultadoDepositoIdentificado r = banking::GeraArquivoDepositoIdentificado(tr(), 8651, hoje());
    tr().commit();
    QFile f(r.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> registros = f.readAll().split('\n');
    ASSERT_FALSE(registros.isEmpty());
    EXPECT_TRUE(registros.takeLast().isEmpty());  // the last record ends with its line break
    ASSERT_EQ(registros.size(), 5);
    // Positions counted from 1, as the layout gives them.
    const auto campo = [](const QByteArray& reg, int de, int ate) { return QString::fromLatin1(reg.mid(de - 1, ate - de + 1)); };
    for (QByteArray& reg : registros) {
        ASSERT_TRUE(reg.endsWith('\r'));
        reg.chop(1);
        ASSERT_EQ(reg.size(), 200);
        EXPECT_EQ(campo(reg, 1, 4), QStringLiteral("1234"));
        EXPECT_EQ(campo(reg, 5, 15), QStringLiteral("00000056789"));
    }
    const QByteArray& h = registros.first();
    EXPECT_EQ(campo(h, 16, 33), QString(18, QLatin1Char('0')));
    EXPECT_EQ(campo(h, 34, 39), QStringLiteral("SOLIDD"));
    EXPECT_EQ(campo(h, 40, 47), QStringLiteral("20261216"));
    EXPECT_EQ(campo(h, 48, 56), QStringLiteral("123456789"));
    EXPECT_EQ(campo(h, 57, 59), QStringLiteral("007"));
    EXPECT_EQ(campo(h, 60, 68), QStringLiteral("000000987"));
    EXPECT_EQ(campo(h, 69, 197).trimmed(), QString());
    EXPECT_EQ(campo(h, 198, 200), QStringLiteral("000"));

    struct Esperado {
        const char* codigo;
        const char* valorIgual;
        const char* centavos;
        const char* dataIgual;
        const char* data;
        const char* reutiliza;
    };
    const Esperado esperados[] = {
        {"00000000000000123", "1", "00000000000015075", "0", "00000000", "1"},
        {"00000000000000999", "0", "00000000000000000", "1", "20270131", "0"},
        {"00000000000000055", "0", "00000000000000000", "0", "00000000", "0"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QByteArray& d = registros[i + 1];
        const Esperado& e = esperados[i];
        EXPECT_EQ(campo(d, 16, 16), QStringLiteral("1"));
        EXPECT_EQ(campo(d, 17, 33), QLatin1String(e.codigo));
        EXPECT_EQ(campo(d, 34, 50), QLatin1String(e.codigo));
        EXPECT_EQ(campo(d, 51, 51), QStringLiteral("1"));
        EXPECT_EQ(campo(d, 52, 52), QLatin1String(e.valorIgual));
        EXPECT_EQ(campo(d, 53, 69), QLatin1String(e.centavos));
        EXPECT_EQ(campo(d, 70, 70), QLatin1String(e.dataIgual));
        EXPECT_EQ(campo(d, 71, 78), QLatin1String(e.data));
        EXPECT_EQ(campo(d, 79, 79), QLatin1String(e.reutiliza));
        EXPECT_EQ(campo(d, 80, 200).trimmed(), QString());
    }
    const QByteArray& t = registros.last();
    EXPECT_EQ(campo(t, 16, 33), QString(18, QLatin1Char('9')));
    EXPECT_EQ(campo(t, 34, 48).toInt(), int(registros.size()));
    EXPECT_EQ(campo(t, 49, 200).trimmed(), QString());
}

TEST_F(DepositoIdentificado, RefusalsAndAFailedWriteMarkNothing)
{
    Script::clearShown();
    auto recusa = [](int conta) {
        Script::clearShown();
        try {
            banking::GeraArquivoDepositoIdentificado(tr(), conta, hoje());
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    };
    EXPECT_EQ(recusa(0), QStringLiteral("Selecione uma Conta Corrente"));
    testsupport::execute({QStringLiteral("update CAD_CONTA set DS_DIR_DEPOSITO_ENVIO = '%1/nada' where ID_CONTA = 8651").arg(pasta_)});
    tr().commit();
    EXPECT_EQ(recusa(8651), QStringLiteral("Pasta para geração do arquivo não encontrada."));
    testsupport::execute({QStringLiteral("update CAD_CONTA set DS_DIR_DEPOSITO_ENVIO = '%1', NO_DEPOSITO_RETIFICADO = 'AB'"
                                         " where ID_CONTA = 8651").arg(pasta_)});
    tr().commit();
    EXPECT_TRUE(recusa(8651).startsWith(QStringLiteral("Ocorreram problemas na geração do arquivo.")));
    testsupport::execute({QStringLiteral("update CAD_CONTA set NO_DEPOSITO_RETIFICADO = '007' where ID_CONTA = 8651")});
    tr().commit();

    // "DEPBB.TXT" cannot be given its name (a folder holds it).
    ASSERT_TRUE(QDir(pasta_).mkdir(QStringLiteral("DEPBB.TXT")));
    EXPECT_THROW(banking::GeraArquivoDepositoIdentificado(tr(), 8651, hoje()), std::runtime_error);
    tr().rollback();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_deposito_identificado where dt_remessa is not null")),
              QStringLiteral("0"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select no_deposito_retificado from cad_conta where id_conta = 8651")),
              QStringLiteral("007"));
}

}  // namespace
