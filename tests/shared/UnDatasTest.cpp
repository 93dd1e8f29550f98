#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using platform::ConversionError;
using shared::mainConnection;

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

TEST(UnDatas, NamesAndGreeting)
{
    struct {
        const char* name;
        const char* month;
        const char* expected;
    } const months[] = {
        {"first", "1", "Janeiro"}, {"leading_zero", "03", "Março"}, {"last", "12", "Dezembro"},
        {"zero", "0", ""},         {"thirteen", "13", ""},
    };
    for (const auto& row : months) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NomeMes(QString::fromUtf8(row.month)), QString::fromUtf8(row.expected));
    }
    EXPECT_THROW(NomeMes(QStringLiteral("mar")), ConversionError);

    EXPECT_EQ(NomeDiaSemana(d(2024, 3, 3)), QStringLiteral("Domingo"));
    EXPECT_EQ(NomeDiaSemana(d(2024, 3, 5)), QStringLiteral("Terça-feira"));
    EXPECT_EQ(NomeDiaSemana(d(2024, 3, 9)), QStringLiteral("Sábado"));
    EXPECT_EQ(TextoDataExtenso(d(2024, 3, 5)), QStringLiteral("Hoje é Terça-feira, 5 de Março de 2024"));
}

TEST(UnDatas, DaysOfMonth)
{
    struct {
        const char* name;
        const char* text;
        int expected;
    } const rows[] = {
        {"long_month", "01/2023", 31},   {"short_month", "04/2023", 30},     {"leap_february", "02/2024", 29},
        {"february", "02/2023", 28},     {"no_century_rule", "02/1900", 29}, {"month_out_of_range", "13/2023", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DiasDoMes(QString::fromUtf8(row.text)), row.expected);
    }
    EXPECT_THROW(DiasDoMes(QStringLiteral("ab/2023")), ConversionError);
    EXPECT_THROW(DiasDoMes(QStringLiteral("2/2023")), ConversionError) << "the month takes two characters";

    EXPECT_EQ(RetornaUltimoDiaMes(2, 2024), 29);
    EXPECT_EQ(RetornaUltimoDiaMes(12, 2023), 31);
    EXPECT_EQ(RetornaUltimoDiaMes(2, 1900), 28) << "the calendar's own February";
    EXPECT_THROW(RetornaUltimoDiaMes(13, 2023), ConversionError);
}

TEST(UnDatas, ProximaDataDia)
{
    struct {
        const char* name;
        int day;
        QDate reference;
        QDate expected;
    } const rows[] = {
        {"later_day_same_month", 20, d(2024, 3, 15), d(2024, 3, 20)},
        {"same_day", 15, d(2024, 3, 15), d(2024, 3, 15)},
        {"earlier_day_next_month", 10, d(2024, 3, 15), d(2024, 4, 10)},
        {"december_to_january", 5, d(2023, 12, 20), d(2024, 1, 5)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProximaDataDia(row.day, row.reference), row.expected);
    }
    EXPECT_THROW(ProximaDataDia(31, d(2024, 4, 1)), ConversionError);
    EXPECT_THROW(ProximaDataDia(0, d(2024, 4, 1)), ConversionError);
}

TEST(UnDatas, SomaMesesVencimento)
{
    struct {
        const char* name;
        const char* day;
        int months;
        int step;
        QDate base;
        QDate expected;
    } const rows[] = {
        {"31_into_february", "31", 1, 0, d(2023, 1, 15), d(2023, 2, 28)},
        {"31_into_leap_february", "31", 1, 0, d(2024, 1, 15), d(2024, 2, 29)},
        {"31_into_30_day_month", "31", 1, 0, d(2024, 3, 10), d(2024, 4, 30)},
        {"29_into_february", "29", 1, 30, d(2023, 1, 29), d(2023, 2, 28)},
        {"twelve_months_exact_multiple", "20", 12, 0, d(2023, 12, 20), d(2024, 12, 20)},
        {"thirteen_months", "10", 13, 0, d(2023, 12, 1), d(2025, 1, 10)},
        {"day_other_than_base", "5", 2, 30, d(2024, 1, 31), d(2024, 3, 5)},
        {"step_minus_29_adds", "15", 5, -29, d(2024, 1, 10), d(2024, 6, 15)},
        {"step_minus_30_keeps_month", "31", 5, -30, d(2024, 2, 10), d(2024, 2, 29)},
        {"step_far_below_keeps_month", "31", 5, -90, d(2024, 6, 10), d(2024, 6, 30)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SomaMesesVencimento(QString::fromUtf8(row.day), row.months, row.step, row.base), row.expected);
    }
    EXPECT_THROW(SomaMesesVencimento(QStringLiteral("0"), 1, 0, d(2024, 1, 10)), ConversionError);
    EXPECT_THROW(SomaMesesVencimento(QStringLiteral("x"), 1, 0, d(2024, 1, 10)), ConversionError);
    EXPECT_THROW(SomaMesesVencimento(QStringLiteral("32"), 2, 0, d(2024, 1, 10)), ConversionError);
    // February takes any day above 28 as its last one.
    EXPECT_EQ(SomaMesesVencimento(QStringLiteral("32"), 1, 0, d(2024, 1, 10)), d(2024, 2, 29));
}

TEST(UnDatas, MonthsAndWorkingDays)
{
    EXPECT_EQ(QuantidadeMeses(d(2024, 1, 10), d(2024, 3, 5)), 3);
    EXPECT_EQ(QuantidadeMeses(d(2024, 3, 1), d(2024, 3, 31)), 1);
    EXPECT_EQ(QuantidadeMeses(d(2023, 11, 30), d(2024, 2, 1)), 4);
    EXPECT_LE(QuantidadeMeses(d(2024, 3, 10), d(2024, 1, 5)), 0);

    struct {
        const char* name;
        int days;
        QDate date;
        QDate forward;
        QDate back;
    } const rows[] = {
        // 8 March 2024 is a Friday.
        {"none", 0, d(2024, 3, 8), d(2024, 3, 8), d(2024, 3, 8)},
        {"friday", 1, d(2024, 3, 8), d(2024, 3, 11), d(2024, 3, 7)},
        {"monday", 1, d(2024, 3, 11), d(2024, 3, 12), d(2024, 3, 8)},
        {"saturday", 1, d(2024, 3, 9), d(2024, 3, 11), d(2024, 3, 8)},
        {"sunday", 1, d(2024, 3, 10), d(2024, 3, 11), d(2024, 3, 8)},
        {"a_week", 5, d(2024, 3, 4), d(2024, 3, 11), d(2024, 2, 26)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SomaDiasUteis(row.days, row.date), row.forward);
        EXPECT_EQ(SubtraiDiasUteis(row.days, row.date), row.back);
    }
}

TEST(UnDatas, TextoDias)
{
    struct {
        const char* name;
        QVariant number;
        const char* expected;
    } const rows[] = {
        {"zero", QVariant(0), ""},           {"null", QVariant(), ""},        {"negative", QVariant(-1), ""},
        {"one", QVariant(1), "1 Dia"},       {"many", QVariant(5), "5 Dias"}, {"text", QVariant(QStringLiteral("30")), "30 Dias"},
        {"fraction", QVariant(2.5), "2,5 Dias"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextoDias(row.number), QString::fromUtf8(row.expected));
    }
}

// ---- network time ----

quint64 toNtp(const QDateTime& moment)
{
    const qint64 ms = moment.toMSecsSinceEpoch();
    const quint64 seconds = quint64(ms / 1000 + 2208988800LL);
    return (seconds << 32) | ((quint64(ms % 1000) << 32) / 1000);
}

// A time server on 127.0.0.1, in a thread of its own because the client
// waits blocking for the answer.
class SntpResponder {
public:
    enum Behaviour { Answers, Silent, KissOfDeath, AnswersAnotherRequest };

    SntpResponder(Behaviour behaviour, const QDateTime& time = QDateTime())
        : behaviour_(behaviour), time_(time)
    {
        std::promise<quint16> bound;
        auto port = bound.get_future();
        thread_ = std::thread([this, &bound] { run(bound); });
        port_ = port.get();
    }
    ~SntpResponder() { stop(); }

    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // The requests sent to it so far. It stops serving first: a request
    // already sent may still wait in its socket while the machine is busy.
    int requests()
    {
        stop();
        return requests_;
    }

private:
    void run(std::promise<quint16>& bound)
    {
        QUdpSocket socket;
        socket.bind(QHostAddress::LocalHost, 0);
        bound.set_value(socket.localPort());
        while (!stop_) {
            if (!socket.waitForReadyRead(20))
                continue;
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram request = socket.receiveDatagram();
                ++requests_;
                if (behaviour_ == Silent || request.data().size() < 48)
                    continue;
                QByteArray reply(48, '\0');
                reply[0] = char(0x24);  // version 4, server
                reply[1] = char(behaviour_ == KissOfDeath ? 0 : 2);
                quint64 origin = qFromBigEndian<quint64>(request.data().constData() + 40);
                if (behaviour_ == AnswersAnotherRequest)
                    ++origin;
                qToBigEndian(origin, reply.data() + 24);
                qToBigEndian(toNtp(time_), reply.data() + 32);
                qToBigEndian(toNtp(time_), reply.data() + 40);
                socket.writeDatagram(reply, request.senderAddress(), quint16(request.senderPort()));
            }
        }
        while (socket.hasPendingDatagrams()) {
            socket.receiveDatagram();
            ++requests_;
        }
    }

    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    Behaviour behaviour_;
    QDateTime time_;
    std::thread thread_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
};

const QDateTime serverTime(QDate(2021, 7, 14), QTime(15, 30, 45), Qt::UTC);

// A port on 127.0.0.1 that nobody listens to.
QString closedServer()
{
    QUdpSocket s;
    s.bind(QHostAddress::LocalHost, 0);
    return QStringLiteral("127.0.0.1:%1").arg(s.localPort());
}

TEST(NetworkTime, TakesTheFirstValidAnswerInOrder)
{
    SntpResponder silent(SntpResponder::Silent);
    SntpResponder kissOfDeath(SntpResponder::KissOfDeath, serverTime);
    SntpResponder unrelated(SntpResponder::AnswersAnotherRequest, serverTime);
    SntpResponder good(SntpResponder::Answers, serverTime);
    SntpResponder notAsked(SntpResponder::Answers, serverTime.addDays(1));

    shared::NetworkTimeSettings settings;
    // Long enough for the good server to answer on a busy machine; the
    // silent and the unrelated server each cost it once.
    settings.timeoutMs = 2000;
    settings.servers = {closedServer(), silent.server(), kissOfDeath.server(), unrelated.server(), good.server(),
                        notAsked.server()};
    const auto time = shared::networkTime(settings);
    ASSERT_TRUE(time.has_value());
    // The server's time plus half the round trip on the loopback.
    EXPECT_GE(time->toMSecsSinceEpoch(), serverTime.toMSecsSinceEpoch());
    EXPECT_LT(time->toMSecsSinceEpoch(), serverTime.toMSecsSinceEpoch() + 1000);
    EXPECT_EQ(silent.requests(), 1);
    EXPECT_EQ(kissOfDeath.requests(), 1);
    EXPECT_EQ(unrelated.requests(), 1);
    EXPECT_EQ(good.requests(), 1);
    EXPECT_EQ(notAsked.requests(), 0);
}

TEST(NetworkTime, NothingWhenNoServerAnswers)
{
    SntpResponder silent(SntpResponder::Silent);
    shared::NetworkTimeSettings settings;
    settings.timeoutMs = 100;
    settings.servers = {silent.server(), closedServer()};
    EXPECT_FALSE(shared::networkTime(settings).has_value());
    EXPECT_EQ(silent.requests(), 1);
    EXPECT_EQ(shared::defaultNetworkTimeSettings().servers.size(), 5);
}

// DataHoraRede reads the firm's time zone from the parameters.
class DataHoraRedeDb : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBT_Gen);
        q.setSql(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'TAB_OPCAO_TABELA'"));
        q.open();
        const bool exists = q.field(0).asInteger() > 0;
        q.close();
        if (!exists) {
            q.setSql(QStringLiteral("create table tab_opcao_tabela (id_opcao_tabela integer not null primary key, "
                                    "id_tabela integer, cd_opcao_tabela varchar(15), ds_opcao_tabela varchar(100), "
                                    "ds_obs varchar(250))"));
            q.exec();
            c.IBT_Gen.commit();
        }
        const char* const zones[] = {
            "-283, 77, '-02:00', 'Fernando de Noronha'",
            "-284, 77, '-03:00', 'Brasília'",
            "-285, 77, '-04:00', 'Amazonas'",
        };
        for (const char* zone : zones) {
            q.setSql(QStringLiteral("update or insert into tab_opcao_tabela "
                                    "(id_opcao_tabela, id_tabela, cd_opcao_tabela, ds_opcao_tabela) values (%1) "
                                    "matching (id_opcao_tabela)")
                         .arg(QString::fromUtf8(zone)));
            q.exec();
        }
        c.IBT_Gen.commit();
    }

protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        saved_ = shared::networkTimeSettings();
    }
    void TearDown() override
    {
        shared::networkTimeSettings() = saved_;
        DatabaseSuite::TearDown();
    }

    // Written on the forms' transaction, where DataHoraRede reads; rolled
    // back after the test.
    static void setZone(int zone, const QString& daylightSaving)
    {
        auto& c = mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("update tab_parametro set id_fuso_horario = :zone, st_horario_de_verao = :dst "
                                "where id_parametro = 1"));
        q.setParam(QStringLiteral("zone"), zone == 0 ? QVariant() : QVariant(zone));
        q.setParam(QStringLiteral("dst"), daylightSaving);
        q.exec();
    }

    shared::NetworkTimeSettings saved_;
};

TEST_F(DataHoraRedeDb, NetworkTimeWithTheZoneOffset)
{
    SntpResponder good(SntpResponder::Answers, serverTime);
    shared::networkTimeSettings().servers = {good.server()};
    // The server answers: a long wait costs nothing unless the machine is
    // so busy that its answer comes late, and then it still counts.
    shared::networkTimeSettings().timeoutMs = 10000;
    // The server's time plus half the round trip, which on a busy machine
    // may pass a second: the whole seconds up to half the call's length.
    // Told in the firm's offset whatever the machine's zone; without an
    // offset, in the machine's local time.
    const auto localTimes = [](qint64 elapsedMs, const QString& offset) {
        QStringList texts;
        for (qint64 s = 0; s <= elapsedMs / 2000; ++s) {
            const QDateTime t = serverTime.addSecs(s);
            const int minutes = offset.isEmpty() ? 0 : (offset.mid(1, 2).toInt() * 60 + offset.mid(4, 2).toInt());
            const QDateTime told = offset.isEmpty() ? t.toLocalTime()
                                                    : t.toOffsetFromUtc((offset.startsWith(QLatin1Char('-')) ? -60 : 60) * minutes);
            texts << told.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        }
        return texts;
    };

    struct {
        const char* name;
        int zone;
        const char* daylightSaving;
        const char* offset;
    } const rows[] = {
        {"standard_time_takes_the_row", -284, "N", "-03:00"},
        {"standard_time_acre", -77001, "N", "-05:00"},
        {"daylight_saving_brasilia", -284, "S", "-02:00"},
        {"daylight_saving_noronha", -283, "S", "-01:00"},
        {"daylight_saving_amazonas", -285, "S", "-03:00"},
        {"daylight_saving_other_zone", -77001, "S", ""},
        {"no_zone", 0, "N", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setZone(row.zone, QString::fromUtf8(row.daylightSaving));
        QElapsedTimer call;
        call.start();
        const QString text = DataHoraRede();
        QStringList expected;
        for (const QString& localTime : localTimes(call.elapsed(), QString::fromUtf8(row.offset)))
            expected << localTime + QString::fromUtf8(row.offset);
        EXPECT_TRUE(expected.contains(text)) << text.toStdString() << " is none of " << expected.join(QLatin1Char(' ')).toStdString();
    }
}

// A new database offers every zone of the country, Acre's among them, as
// the parameters' zone list reads it.
TEST_F(DataHoraRedeDb, ANewDatabaseOffersEveryZoneOfTheCountry)
{
    auto& c = mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBT_Gen);
    q.setSql(QStringLiteral("select trim(cd_opcao_tabela), ds_opcao_tabela from tab_opcao_tabela "
                            "where id_tabela = 77 order by cd_opcao_tabela"));
    q.open();
    QStringList zones;
    for (; !q.eof(); q.next())
        zones << q.field(0).asString() + QLatin1Char(' ') + q.field(1).asString();
    q.close();
    EXPECT_EQ(zones, (QStringList{QStringLiteral("-02:00 Fernando de Noronha"), QStringLiteral("-03:00 Brasília"),
                                  QStringLiteral("-04:00 Amazonas"), QStringLiteral("-05:00 Acre")}));
}

TEST(UnDatas, TheMomentIsToldInTheFirmsOffsetWhateverTheMachinesZone)
{
    // 12:00 UTC is 09:00 at -03:00, whether the clock reads it in UTC, in
    // +05:00 or in the machine's zone.
    const QDateTime utc(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    for (const QDateTime& clock : {utc, utc.toOffsetFromUtc(5 * 3600), utc.toLocalTime()})
        EXPECT_EQ(shared::formatNetworkDateTime(clock, QStringLiteral("-03:00")), QStringLiteral("2026-03-10T09:00:00-03:00"));
    // Past midnight in the offset the day is the offset's.
    EXPECT_EQ(shared::formatNetworkDateTime(QDateTime(QDate(2026, 3, 10), QTime(1, 30), Qt::UTC), QStringLiteral("-02:00")),
              QStringLiteral("2026-03-09T23:30:00-02:00"));
}

// The firm's day at 01:30 UTC of the 17th: still the 16th in Brazil, in the
// zone picked; daylight saving only when ticked "S"; while no zone is picked,
// the workstation's own day, as every other date of the program.
TEST_F(DataHoraRedeDb, TheFirmsDayIsToldInItsZone)
{
    const QDateTime utc(QDate(2026, 12, 17), QTime(1, 30), Qt::UTC);
    struct {
        const char* name;
        int zone;
        const char* daylightSaving;
        QDate dia;
    } const rows[] = {
        {"no_zone_is_the_machines", 0, "N", utc.toLocalTime().date()},
        {"no_zone_flag_unset", 0, "", utc.toLocalTime().date()},
        {"brasilia", -284, "N", QDate(2026, 12, 16)},
        {"noronha_with_daylight_saving", -283, "S", QDate(2026, 12, 17)},
        {"noronha", -283, "N", QDate(2026, 12, 16)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setZone(row.zone, QString::fromUtf8(row.daylightSaving));
        EXPECT_EQ(shared::hoje(utc), row.dia);
        EXPECT_EQ(shared::hoje(utc.toOffsetFromUtc(5 * 3600)), row.dia) << "whatever zone the moment is told in";
    }
    setZone(-284, QStringLiteral("N"));
    EXPECT_EQ(shared::hoje(QDateTime(QDate(2026, 12, 17), QTime(3, 0), Qt::UTC)), QDate(2026, 12, 17));
}

TEST_F(DataHoraRedeDb, LocalClockWhenNoServerAnswers)
{
    SntpResponder silent(SntpResponder::Silent);
    shared::networkTimeSettings().servers = QStringList(5, silent.server());
    shared::networkTimeSettings().timeoutMs = 100;
    setZone(-284, QStringLiteral("N"));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = DataHoraRede();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    EXPECT_EQ(silent.requests(), 5);
    ASSERT_TRUE(text.endsWith(QStringLiteral("-03:00"))) << text.toStdString();
    // The instant, read with its offset.
    const QDateTime read = QDateTime::fromString(text, Qt::ISODate);
    ASSERT_TRUE(read.isValid()) << text.toStdString();
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
}

}  // namespace
