#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

// Date routines: Portuguese month and weekday names, the greeting line,
// days of a month, month and working-day arithmetic, the due-date rule of
// installment plans and the date-time from the network for the electronic
// fiscal documents. February has 29 days in every year divisible by 4 (no
// century rule). Texts that are not numbers and days that do not exist
// throw platform::ConversionError.

// "Janeiro" ... "Dezembro" for the month number as text; empty outside 1-12.
QString NomeMes(const QString& month);
// "Domingo" ... "Sábado".
QString NomeDiaSemana(const QDate& date);
// "Hoje é Terça-feira, 5 de Março de 2024".
QString TextoDataExtenso(const QDate& date);
// Days of the month of a "mm/yyyy" text; 0 for a month outside 1-12.
int DiasDoMes(const QString& monthYear);
// Last day number of the month.
int RetornaUltimoDiaMes(int month, int year);
// The date with that day in the reference month, or in the next month when
// the day is earlier than the reference date's day.
QDate ProximaDataDia(int day, const QDate& reference);
// Due date keeping the day of month: the base month plus the months (for a
// step above -30; from -30 down the base month itself), the day brought
// into the month (31 becomes 30 in a 30-day month, 29 or 28 in February).
QDate SomaMesesVencimento(const QString& day, int months, int step, const QDate& base);
// Calendar months from the first date to the second, both counted.
int QuantidadeMeses(const QDate& first, const QDate& second);
// The date moved forward / back that many weekdays (holidays not counted).
QDate SomaDiasUteis(int days, const QDate& date);
QDate SubtraiDiasUteis(int days, const QDate& date);
// "1 Dia", "5 Dias"; empty below 1.
QString TextoDias(const QVariant& number);

// Date and time from public time servers as "yyyy-mm-ddThh:mm:ss" told in
// the firm's time-zone offset from the parameters (zone row of table 77 of
// tab_opcao_tabela), followed by it; the clock (shared::agora) when no
// server answers. Reads the zone on IBTransaction. Every date and time an
// electronic fiscal document states comes from here or from
// shared::agoraEmpresa.
QString DataHoraRede();

namespace shared {

// Where DataHoraRede asks for the time: the servers in order, their UDP
// port and the time each may take to answer.
struct NetworkTimeSettings {
    QStringList servers;
    quint16 port = 123;
    int timeoutMs = 3000;
};
// The settings in use, initially five public servers on port 123.
NetworkTimeSettings& networkTimeSettings();
NetworkTimeSettings defaultNetworkTimeSettings();

// Asks one server by SNTP (version 4, client mode) and gives its time
// corrected by half the round trip, or nothing when no valid answer arrives
// in time (unknown host, refused, silent, malformed or unrelated reply).
std::optional<QDateTime> askTimeServer(const QString& host, quint16 port, int timeoutMs);
// The first time given by the servers in order, or nothing.
std::optional<QDateTime> networkTime(const NetworkTimeSettings& settings);

// The firm's time zone as the parameters hold it.
struct TimeZoneSetting {
    QString cd_opcao_tabela;      // offset text, such as -03:00
    QString st_horario_de_verao;  // "S"/"N"
    int id_opcao_tabela = 0;      // the zone's row
};
// Reads it (no row: all empty) on IBTransaction.
TimeZoneSetting readTimeZoneSetting();
// The offset written after the time: with daylight saving (any flag but
// "N") by zone row, -283 "-01:00", -284 "-02:00", -285 "-03:00", other zones
// none; without it the row's offset text.
QString timeZoneOffset(const TimeZoneSetting& zone);
// "yyyy-mm-ddThh:mm:ss" of the moment told in the offset ("-03:00"),
// followed by it; an offset of another form keeps the local time.
QString formatNetworkDateTime(const QDateTime& moment, const QString& offset);

// The workstation's clock: the moment now. Tests set another one
// (empty: the machine's again).
QDateTime agora();
void setRelogio(std::function<QDateTime()> relogio);

// The program's one "now" and "today": the clock's moment (agora) told in
// the firm's offset (fusoEmpresa, from the zone picked in the parameters),
// so that every date or time a screen proposes, a check compares, a report
// states or a file writes is the same day on every workstation, whatever
// zone the machine keeps. While the firm has picked no zone (or one without
// a fixed offset), or with no database open, the workstation's local time,
// everywhere alike. Never throws.
QDateTime agoraEmpresa();
QDate hoje();
// The day of a moment as the firm reads it (the same rule).
QDate hoje(const QDateTime& momento);
// The same day and moment as SQL literals ("date '2026-12-18'", "timestamp
// '2026-12-18 21:30:00'", "time '21:30:00'"), for statements that compare or
// write them where they are built as text: the engine's current_date is the
// server machine's day, not the firm's.
QString hojeSql();
QString agoraSql();
QString horaSql();
// The offset agoraEmpresa and DataHoraRede state ("-03:00"), possibly empty;
// empty too when it cannot be read.
QString fusoEmpresa();
// That moment told in the firm's offset.
QDateTime horaNaEmpresa(const QDateTime& moment, const QString& offset);

}  // namespace shared
