#include "platform/core/Format.h"

namespace platform {

QString formatFloat(double value, const QString& format)
{
    // Replaced by the shared mask formatter below once it moves here.
    QString s = QString::number(value, 'f', format.isEmpty() ? 10 : 2);
    if (format.isEmpty() && s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString formatDateTimePattern(const QString& format)
{
    // Minutes are "nn" in the system's patterns; months "mm" outside a time.
    QString out;
    const QString f = format;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run].toLower() == c)
            ++run;
        switch (c.unicode()) {
        case 'd': out += QString(run, QLatin1Char('d')); break;
        case 'm': out += QString(run, QLatin1Char('M')); break;
        case 'y': out += QString(run, QLatin1Char('y')); break;
        case 'h': out += QString(run, QLatin1Char('H')); break;
        case 'n': out += QString(run, QLatin1Char('m')); break;
        case 's': out += QString(run, QLatin1Char('s')); break;
        default: out += f.mid(i, run); break;
        }
        i += run;
    }
    return out;
}

}  // namespace platform
