#include "exchange/UnLogProcessoNFe.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using platform::db::Query;

namespace {

class UnLogProcessoNFe : public testsupport::DatabaseSuite {
protected:
    static platform::db::Database& db() { return shared::mainConnection().IBDezeridi; }
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString log(int idNfe)
    {
        return committed(QStringLiteral("select TX_LOG_PROCESSO from MOV_NFE where ID_NFE = %1").arg(idNfe));
    }
};

const QString kCarimbo = QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - ");

TEST_F(UnLogProcessoNFe, FirstLineStampsTheSendingTimeLaterLinesAppend)
{
    testsupport::execute({QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO) values (10, 500)"),
                          QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO) values (11, 500)")});
    shared::mainConnection().IBTransaction.commit();

    GravaLogProcessoNFe(500, QStringLiteral("Solicitação gravada"), db());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + kCarimbo + QStringLiteral("Solicitação gravada$"))
                    .match(log(11))
                    .hasMatch())
        << log(11).toStdString();
    const QString remessa = committed(QStringLiteral("select DH_REMESSA_NFE from MOV_NFE where ID_NFE = 11"));
    EXPECT_FALSE(remessa.isEmpty());
    EXPECT_TRUE(log(10).isEmpty()) << "only the latest request of the operation";

    testsupport::execute({QStringLiteral("update MOV_NFE set DH_REMESSA_NFE = '2020-01-02 03:04:05' where ID_NFE = 11")});
    shared::mainConnection().IBTransaction.commit();
    GravaLogProcessoNFe(500, QStringLiteral("Consulta d'O Status"), db());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + kCarimbo + QStringLiteral("Solicitação gravada\r") + kCarimbo
                                   + QStringLiteral("Consulta d'O Status$"))
                    .match(log(11))
                    .hasMatch())
        << log(11).toStdString();
    EXPECT_EQ(committed(QStringLiteral("select cast(DH_REMESSA_NFE as varchar(30)) from MOV_NFE where ID_NFE = 11")),
              QStringLiteral("2020-01-02 03:04:05.0000"));

    GravaLogProcessoNFe(999, QStringLiteral("sem NF-e"), db());  // no row: nothing happens
}

TEST_F(UnLogProcessoNFe, LongLogIsKeptWhole)
{
    const QString longo = QString(70500, QLatin1Char('x')) + QStringLiteral("'fim");
    testsupport::execute({QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO) values (20, 600)")});
    shared::mainConnection().IBTransaction.commit();
    {
        Query q(&db());
        q.setSql(QStringLiteral("update MOV_NFE set TX_LOG_PROCESSO = :T where ID_NFE = 20"));
        q.setParam(QStringLiteral("T"), longo);
        q.exec();
        shared::mainConnection().IBTransaction.commit();
    }
    GravaLogProcessoNFe(600, QStringLiteral("mais uma"), db());
    const QString gravado = log(20);
    EXPECT_EQ(gravado.size(), longo.size() + 1 + 22 + 8);
    EXPECT_TRUE(gravado.startsWith(longo + QLatin1Char('\r')));
    EXPECT_TRUE(gravado.endsWith(QStringLiteral(" - mais uma")));
}

}  // namespace
