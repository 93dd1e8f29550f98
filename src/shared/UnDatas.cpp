#include "shared/UnDatas.h"

#include <QRegularExpression>

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

using platform::ConversionError;

namespace {

const char* const monthNames[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                  "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

int toInteger(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    return n;
}

QDate checkedDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        throw ConversionError(QStringLiteral("'%1/%2/%3' is not a valid date")
                                  .arg(day, 2, 10, QLatin1Char('0'))
                                  .arg(month, 2, 10, QLatin1Char('0'))
                                  .arg(year)
                                  .toStdString());
    return date;
}

bool leapByFour(int year) { return year % 4 == 0; }

// The day of an installment placed in a month: 31 becomes 30 in a 30-day
// month; in February a day above 28 becomes 29 or 28.
int dayInMonth(int day, int month, int year)
{
    switch (month) {
    case 2:
        return day <= 28 ? day : (leapByFour(year) ? 29 : 28);
    case 4: case 6: case 9: case 11:
        return day == 31 ? 30 : day;
    default:
        return day;
    }
}

}  // namespace

QString NomeMes(const QString& month)
{
    const int n = toInteger(month);
    return n >= 1 && n <= 12 ? QString::fromUtf8(monthNames[n - 1]) : QString();
}

QString NomeDiaSemana(const QDate& date)
{
    static const char* const names[] = {"Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
                                        "Quinta-feira", "Sexta-feira",   "Sábado"};
    return QString::fromUtf8(names[date.dayOfWeek() % 7]);  // Qt: Monday 1 ... Sunday 7
}

QString TextoDataExtenso(const QDate& date)
{
    return QStringLiteral("Hoje é ") + NomeDiaSemana(date) + QStringLiteral(", ") + QString::number(date.day())
           + QStringLiteral(" de ") + NomeMes(QString::number(date.month())) + QStringLiteral(" de ")
           + QString::number(date.year());
}

int DiasDoMes(const QString& monthYear)
{
    const int month = toInteger(monthYear.mid(0, 2));
    const int year = toInteger(monthYear.mid(3, 4));
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return leapByFour(year) ? 29 : 28;
    default:
        return 0;
    }
}

int RetornaUltimoDiaMes(int month, int year)
{
    return checkedDate(year, month, 1).addMonths(1).addDays(-1).day();
}

QDate ProximaDataDia(int day, const QDate& reference)
{
    int month = reference.month();
    int year = reference.year();
    if (day < reference.day()) {
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return checkedDate(year, month, day);
}

QDate SomaMesesVencimento(const QString& day, int months, int step, const QDate& base)
{
    const int d = toInteger(day);
    int month = base.month();
    int year = base.year();
    if (step / 30 >= 0) {
        month += months;
        if (month > 12) {
            // 24 is December of the next year, not January of the one after.
            year += month / 12 - (month % 12 == 0 ? 1 : 0);
            month = month % 12 == 0 ? 12 : month % 12;
        }
    }
    return checkedDate(year, month, dayInMonth(d, month, year));
}

int QuantidadeMeses(const QDate& first, const QDate& second)
{
    return (second.year() - first.year()) * 12 + (second.month() - first.month()) + 1;
}

QDate SomaDiasUteis(int days, const QDate& date)
{
    QDate d = date;
    for (int i = 0; i < days; ++i) {
        d = d.addDays(1);
        if (d.dayOfWeek() == Qt::Sunday)
            d = d.addDays(1);
        else if (d.dayOfWeek() == Qt::Saturday)
            d = d.addDays(2);
    }
    return d;
}

QDate SubtraiDiasUteis(int days, const QDate& date)
{
    QDate d = date;
    for (int i = 0; i < days; ++i) {
        d = d.addDays(-1);
        if (d.dayOfWeek() == Qt::Sunday)
            d = d.addDays(-2);
        else if (d.dayOfWeek() == Qt::Saturday)
            d = d.addDays(-1);
    }
    return d;
}

QString TextoDias(const QVariant& number)
{
    if (!number.isValid() || number.isNull())
        return QString();
    double n = 0;  // a count of days, no amount
    if (number.typeId() == QMetaType::QString) {
        n = platform::Decimal::fromBrazilian(number.toString()).toDouble();
    } else {
        bool ok = false;
        n = number.toDouble(&ok);
        if (!ok)
            throw ConversionError(
                QStringLiteral("'%1' is not a valid floating point value").arg(number.toString()).toStdString());
    }
    if (n < 1)
        return QString();
    if (n == 1)
        return QStringLiteral("1 Dia");
    return shared::formatMasked(n, QString()) + QStringLiteral(" Dias");
}

namespace shared {

namespace {

// NTP time stamps count seconds from 1 January 1900 in 32 bits, with a
// 32-bit fraction; values with the high bit clear belong to the era that
// starts in 2036.
constexpr qint64 kNtpToUnixSeconds = 2208988800LL;

quint64 toNtp(qint64 msecsSinceEpoch)
{
    const qint64 seconds = msecsSinceEpoch / 1000 + kNtpToUnixSeconds;
    const quint64 fraction = (quint64(msecsSinceEpoch % 1000) << 32) / 1000;
    return (quint64(quint32(seconds)) << 32) | fraction;
}

qint64 fromNtp(quint64 stamp)
{
    qint64 seconds = qint64(stamp >> 32);
    if (!(seconds & 0x80000000LL))
        seconds += 0x100000000LL;
    const qint64 msecs = qint64(((stamp & 0xffffffffULL) * 1000) >> 32);
    return (seconds - kNtpToUnixSeconds) * 1000 + msecs;
}

std::optional<QHostAddress> resolve(const QString& host)
{
    QHostAddress address;
    if (address.setAddress(host))
        return address;
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return std::nullopt;
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a;
    return info.addresses().first();
}

// "host" or "host:port".
std::pair<QString, quint16> splitServer(const QString& entry, quint16 defaultPort)
{
    const QString server = entry.trimmed();
    if (server.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const uint port = server.section(QLatin1Char(':'), 1).toUInt(&ok);
        if (ok && port > 0 && port < 65536)
            return {server.section(QLatin1Char(':'), 0, 0), quint16(port)};
    }
    return {server, defaultPort};
}

}  // namespace

NetworkTimeSettings defaultNetworkTimeSettings()
{
    NetworkTimeSettings s;
    s.servers = {QStringLiteral("a.st1.ntp.br"), QStringLiteral("b.st1.ntp.br"), QStringLiteral("c.st1.ntp.br"),
                 QStringLiteral("d.st1.ntp.br"), QStringLiteral("a.ntp.br")};
    return s;
}

NetworkTimeSettings& networkTimeSettings()
{
    static NetworkTimeSettings settings = defaultNetworkTimeSettings();
    return settings;
}

std::optional<QDateTime> askTimeServer(const QString& host, quint16 port, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const auto address = resolve(host);
    if (!address)
        return std::nullopt;

    // Client request: leap indicator 0, version 4, mode 3, and our clock as
    // the transmit stamp, which the server must send back as the origin.
    QByteArray request(48, '\0');
    request[0] = char(0x23);
    const qint64 sent = QDateTime::currentMSecsSinceEpoch();
    const quint64 origin = toNtp(sent);
    qToBigEndian(origin, request.data() + 40);

    QUdpSocket socket;
    if (socket.writeDatagram(request, *address, port) != request.size())
        return std::nullopt;
    for (;;) {
        const qint64 remaining = timeoutMs - clock.elapsed();
        if (remaining <= 0 || !socket.waitForReadyRead(int(remaining)))
            return std::nullopt;
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            const qint64 received = QDateTime::currentMSecsSinceEpoch();
            const QByteArray reply = datagram.data();
            if (datagram.senderPort() != port
                || !datagram.senderAddress().isEqual(*address, QHostAddress::TolerantConversion)
                || reply.size() < 48)
                continue;
            const auto* bytes = reinterpret_cast<const uchar*>(reply.constData());
            const int leap = bytes[0] >> 6;
            const int mode = bytes[0] & 0x7;
            const int stratum = bytes[1];
            const quint64 echoedOrigin = qFromBigEndian<quint64>(bytes + 24);
            const quint64 receiveStamp = qFromBigEndian<quint64>(bytes + 32);
            const quint64 transmitStamp = qFromBigEndian<quint64>(bytes + 40);
            // Not synchronised, a kiss-of-death or an answer to another request.
            if (leap == 3 || mode != 4 || stratum == 0 || stratum > 15 || echoedOrigin != origin || transmitStamp == 0)
                continue;
            // Clock offset from the four stamps, as NTP defines it.
            const qint64 offset = ((fromNtp(receiveStamp) - sent) + (fromNtp(transmitStamp) - received)) / 2;
            return QDateTime::fromMSecsSinceEpoch(received + offset, Qt::UTC);
        }
    }
}

std::optional<QDateTime> networkTime(const NetworkTimeSettings& settings)
{
    for (const QString& entry : settings.servers) {
        const auto [host, port] = splitServer(entry, settings.port);
        if (auto time = askTimeServer(host, port, settings.timeoutMs))
            return time;
    }
    return std::nullopt;
}

TimeZoneSetting readTimeZoneSetting()
{
    const platform::db::Rows q = platform::db::firstRow(
        mainConnection().IBTransaction,
        QStringLiteral(" select o.cd_opcao_tabela, o.ds_opcao_tabela, p.st_horario_de_verao, o.id_opcao_tabela"
                       " from tab_opcao_tabela o"
                       " inner join tab_parametro p on (p.id_fuso_horario = o.id_opcao_tabela)"
                       " where o.id_tabela = 77"));
    TimeZoneSetting zone;
    if (!q.eof()) {
        zone.cd_opcao_tabela = q["cd_opcao_tabela"].asString().trimmed();
        zone.st_horario_de_verao = q["st_horario_de_verao"].asString();
        zone.id_opcao_tabela = q["id_opcao_tabela"].asInteger();
    }
    return zone;
}

QString timeZoneOffset(const TimeZoneSetting& zone)
{
    if (zone.st_horario_de_verao == QLatin1String("N"))
        return zone.cd_opcao_tabela;
    switch (zone.id_opcao_tabela) {
    case -283: return QStringLiteral("-01:00");
    case -284: return QStringLiteral("-02:00");
    case -285: return QStringLiteral("-03:00");
    default: return QString();
    }
}

QDateTime horaNaEmpresa(const QDateTime& moment, const QString& offset)
{
    // "+hh:mm" or "-hh:mm": the moment is told in that offset, whatever the
    // machine's own zone; anything else leaves the local time as it is.
    static const QRegularExpression forma(QStringLiteral("^([+-])([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch m = forma.match(offset);
    if (!m.hasMatch())
        return moment.toLocalTime();
    const int segundos = (m.captured(2).toInt() * 60 + m.captured(3).toInt()) * 60;
    return moment.toOffsetFromUtc(m.captured(1) == QLatin1String("-") ? -segundos : segundos);
}

QString formatNetworkDateTime(const QDateTime& moment, const QString& offset)
{
    return horaNaEmpresa(moment, offset).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + offset;
}

namespace {
std::function<QDateTime()>& relogio()
{
    static std::function<QDateTime()> r;
    return r;
}
}  // namespace

QDateTime agora() { return relogio() ? relogio()() : QDateTime::currentDateTime(); }

void setRelogio(std::function<QDateTime()> r) { relogio() = std::move(r); }

QString fusoEmpresa()
{
    // Before the login, or with the connection lost, there is no firm to
    // ask: the workstation's own time serves, as for a firm without a zone.
    try {
        if (!mainConnection().IBDezeridi.connected())
            return QString();
        return timeZoneOffset(readTimeZoneSetting());
    } catch (...) {
        return QString();
    }
}

namespace {
QDateTime momentoAtual()
{
    const std::optional<QDateTime> network = networkTime(networkTimeSettings());
    return network ? *network : agora();
}
}  // namespace

QDateTime agoraEmpresa() { return horaNaEmpresa(agora(), fusoEmpresa()); }

QDate hoje() { return agoraEmpresa().date(); }

QDate hoje(const QDateTime& momento) { return horaNaEmpresa(momento, fusoEmpresa()).date(); }

QString hojeSql() { return QStringLiteral("date '") + hoje().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\''); }

QString agoraSql()
{
    return QStringLiteral("timestamp '") + agoraEmpresa().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
}

QString horaSql() { return QStringLiteral("time '") + agoraEmpresa().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\''); }

}  // namespace shared

QString DataHoraRede() { return shared::formatNetworkDateTime(shared::momentoAtual(), shared::fusoEmpresa()); }
