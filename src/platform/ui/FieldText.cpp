#include "platform/ui/FieldText.h"

#include "platform/core/Decimal.h"
#include "platform/core/Paths.h"
#include "platform/ui/DataSetModel.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::ui {

namespace {

DocumentCheck& installedDocumentCheck()
{
    static DocumentCheck check;
    return check;
}

bool allAsciiDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// "1.234.567": a first group of one to three digits, then groups of three.
bool isThousandsGrouping(const QString& s)
{
    const QStringList groups = s.split(QLatin1Char('.'));
    if (groups.size() < 2 || groups[0].isEmpty() || groups[0].size() > 3)
        return false;
    for (const QString& g : groups)
        if (!allAsciiDigits(g) || (&g != &groups[0] && g.size() != 3))
            return false;
    return true;
}

// A typed number in SQL form ("-1234.56"), or empty when the text is not one.
QString typedNumberAsSql(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t[0] == QLatin1Char('-');
        t = t.mid(1);
    }
    if (t.count(QLatin1Char(',')) > 1)
        return QString();
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    QString integer = comma < 0 ? t : t.left(comma);
    QString fraction = comma < 0 ? QString() : t.mid(comma + 1);
    if (integer.contains(QLatin1Char('.'))) {
        if (isThousandsGrouping(integer)) {
            integer.remove(QLatin1Char('.'));
        } else if (comma < 0 && integer.count(QLatin1Char('.')) == 1) {
            // No thousands reading fits: the point was meant as the decimal comma.
            const qsizetype point = integer.indexOf(QLatin1Char('.'));
            fraction = integer.mid(point + 1);
            integer = integer.left(point);
        } else {
            return QString();
        }
    }
    if ((integer.isEmpty() && fraction.isEmpty()) || !allAsciiDigits(integer) || !allAsciiDigits(fraction))
        return QString();
    QString sql = negative ? QStringLiteral("-") : QString();
    sql += integer.isEmpty() ? QStringLiteral("0") : integer;
    if (!fraction.isEmpty())
        sql += QLatin1Char('.') + fraction;
    return sql;
}

bool isIntegerType(db::FieldType type)
{
    return type == db::FieldType::SmallInt || type == db::FieldType::Integer || type == db::FieldType::BigInt;
}

TypedValue typedNumber(const db::FieldDef& def, const QString& text, const QString& name)
{
    const QString sql = typedNumberAsSql(text);
    if (sql.isEmpty())
        return {{}, QStringLiteral("O valor \"%1\" não é um número válido para o campo %2. Digite o número como 1.234,56.")
                        .arg(text.trimmed(), name)};
    const qsizetype point = sql.indexOf(QLatin1Char('.'));
    QString integer = sql.left(point < 0 ? sql.size() : point);
    integer.remove(QLatin1Char('-'));
    while (integer.size() > 1 && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    QString fraction = point < 0 ? QString() : sql.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString tooBig = QStringLiteral("O valor \"%1\" é grande demais para o campo %2.").arg(text.trimmed(), name);

    if (isIntegerType(def.type) || (def.type == db::FieldType::Numeric && def.scale <= 0)) {
        if (!fraction.isEmpty())
            return {{}, QStringLiteral("O campo %1 aceita apenas números inteiros.").arg(name)};
        bool ok = false;
        const qint64 v = (sql.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString()).append(integer).toLongLong(&ok);
        qint64 limit = std::numeric_limits<qint64>::max();
        if (def.type == db::FieldType::SmallInt)
            limit = std::numeric_limits<qint16>::max();
        else if (def.type == db::FieldType::Integer)
            limit = std::numeric_limits<qint32>::max();
        if (!ok || v > limit || v < -limit - 1)
            return {{}, tooBig};
        if (isIntegerType(def.type))
            return {QVariant(v), {}};
    }
    if (def.type == db::FieldType::Numeric) {
        if (fraction.size() > def.scale)
            return {{}, QStringLiteral("O campo %1 aceita no máximo %2 casas decimais.").arg(name).arg(def.scale)};
        if (def.precision > 0 && integer != QLatin1String("0") && integer.size() > def.precision - def.scale)
            return {{}, tooBig};
        // A column of more places than the Decimal's four keeps the double
        // it is read as: a Decimal would round what was typed.
        if (def.scale > Decimal::places) {
            bool ok = false;
            const double v = sql.toDouble(&ok);
            return ok ? TypedValue{QVariant(v), {}} : TypedValue{{}, tooBig};
        }
        // An exact column takes the typed digits as they are, never through
        // a binary value.
        const std::optional<Decimal> exact = Decimal::parseSql(sql);
        if (!exact)
            return {{}, tooBig};
        return {QVariant::fromValue(*exact), {}};
    }
    bool ok = false;
    const double v = sql.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return {{}, tooBig};
    return {QVariant(v), {}};
}

// dd/mm/yyyy (day and month of one or two digits) or ddmmyyyy, and for a
// timestamp an optional time of day.
TypedValue typedDate(const db::FieldDef& def, const QString& text, const QString& name)
{
    static const QRegularExpression withSlashes(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression digitsOnly(
        QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = withSlashes.match(t);
    if (!m.hasMatch())
        m = digitsOnly.match(t);
    const bool timestamp = def.type == db::FieldType::Timestamp;
    QDate date;
    QTime time(0, 0);
    if (m.hasMatch() && (timestamp || m.captured(4).isEmpty())) {
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (!m.captured(4).isEmpty())
            time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    }
    if (!date.isValid() || !time.isValid())
        return {{}, QStringLiteral("A data \"%1\" não é válida para o campo %2. Digite a data como dd/mm/aaaa.").arg(t, name)};
    return {timestamp ? QVariant(QDateTime(date, time)) : QVariant(date), {}};
}

// hh:mm (the hour of one or two digits), hh:mm:ss or hhmm. A text that holds
// nothing but the separator (an input mask left blank) is no time at all.
TypedValue typedTime(const QString& text, const QString& name)
{
    static const QRegularExpression hora(QStringLiteral("^(\\d{1,2}):?(\\d{2})(?::(\\d{2}))?$"));
    QString t = text;
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (t.isEmpty() || t == QLatin1String(":"))
        return {};
    const QRegularExpressionMatch m = hora.match(t);
    const QTime time = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(),
                                            m.captured(3).isEmpty() ? 0 : m.captured(3).toInt())
                                    : QTime();
    if (!time.isValid())
        return {{}, QStringLiteral("A hora \"%1\" não é válida para o campo %2. Digite a hora como hh:mm.").arg(text.trimmed(), name)};
    return {QVariant(time), {}};
}

// A document or CEP typed with or without its mask: the characters that
// remain once the mask's punctuation is taken out.
QString withoutPunctuation(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QRegularExpression(QStringLiteral("[\\s./\\-]")));
    return s;
}

TypedValue typedDocument(const QString& text, const QString& name)
{
    const QString number = withoutPunctuation(text).toUpper();
    static const QRegularExpression cpf(QStringLiteral("^\\d{11}$"));
    static const QRegularExpression cnpj(QStringLiteral("^[0-9A-Z]{12}\\d{2}$"));
    const bool isCpf = cpf.match(number).hasMatch();
    if (!isCpf && !cnpj.match(number).hasMatch())
        return {{}, QStringLiteral("O campo %1 deve ter um CPF (11 números) ou um CNPJ (14 caracteres): \"%2\" não é nenhum "
                                   "dos dois.")
                        .arg(name, text.trimmed())};
    if (installedDocumentCheck() && !installedDocumentCheck()(number))
        return {{}, QStringLiteral("O %1 \"%2\" do campo %3 não é válido: confira os dígitos.")
                        .arg(isCpf ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), text.trimmed(), name)};
    return {QVariant(number), {}};
}

TypedValue typedCep(const QString& text, const QString& name)
{
    const QString cep = withoutPunctuation(text);
    if (cep.size() != 8 || !allAsciiDigits(cep))
        return {{}, QStringLiteral("O CEP \"%1\" do campo %2 não é válido: digite os 8 números.").arg(text.trimmed(), name)};
    return {QVariant(cep), {}};
}

// A phone typed with or without DDD and punctuation, kept in the one form
// the reports print: "(DD) NNNN-NNNN", "(DD) NNNNN-NNNN", or "NNNN-NNNN" /
// "NNNNN-NNNN" without the DDD.
TypedValue typedPhone(const QString& text, const QString& name)
{
    QString digits = text.trimmed();
    digits.remove(QRegularExpression(QStringLiteral("[\\s()\\-.]")));
    if (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);  // the long-distance prefix: no DDD starts with 0
    if (digits.size() < 8 || digits.size() > 11 || !allAsciiDigits(digits))
        return {{}, QStringLiteral("O telefone \"%1\" do campo %2 não é válido: digite o DDD e o número, como "
                                   "(11) 3333-4444.")
                        .arg(text.trimmed(), name)};
    const bool ddd = digits.size() >= 10;
    const QString area = ddd ? digits.left(2) : QString();
    const QString number = ddd ? digits.mid(2) : digits;
    const QString formatted = number.left(number.size() - 4) + QLatin1Char('-') + number.right(4);
    return {QVariant(ddd ? QStringLiteral("(%1) %2").arg(area, formatted) : formatted), {}};
}

// A plate in the old form (three letters, four digits) or the Mercosul one
// (three letters, digit, letter, two digits), kept upper case without the dash.
TypedValue typedPlate(const QString& text, const QString& name)
{
    QString plate = text.trimmed().toUpper();
    plate.remove(QRegularExpression(QStringLiteral("[\\s\\-]")));
    static const QRegularExpression form(QStringLiteral("^[A-Z]{3}\\d[A-Z0-9]\\d{2}$"));
    if (!form.match(plate).hasMatch())
        return {{}, QStringLiteral("A placa \"%1\" do campo %2 não é válida: digite três letras e quatro números "
                                   "(ABC-1234) ou a placa Mercosul (ABC1D23).")
                        .arg(text.trimmed(), name)};
    return {QVariant(plate), {}};
}

// An edit mask of the system: "mask;0" keeps its literals out of the field
// ("##.###.###/####-##;0; "). Its placeholders take one character each.
struct EditMask {
    QString pattern;  // one character a place: '_' a placeholder, any other a literal
    bool literalsKept = true;
};

EditMask editMaskOf(const QString& mask)
{
    EditMask m;
    const QStringList sections = mask.split(QLatin1Char(';'));
    m.literalsKept = sections.size() < 2 || sections[1].trimmed() != QLatin1String("0");
    const QString& p = sections[0];
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == QLatin1Char('\\') && i + 1 < p.size())
            m.pattern += p[++i];
        else if (QStringLiteral("09#LlAaCc").contains(c))
            m.pattern += QLatin1Char('_');
        else if (c != QLatin1Char('!') && c != QLatin1Char('>') && c != QLatin1Char('<'))
            m.pattern += c;
    }
    return m;
}

// The stored characters placed in the mask; as stored when they do not fill it.
QString maskedText(const QString& mask, const QString& stored)
{
    const EditMask m = editMaskOf(mask);
    if (m.literalsKept || stored.size() != m.pattern.count(QLatin1Char('_')))
        return stored;
    QString out;
    qsizetype k = 0;
    for (QChar c : m.pattern)
        out += c == QLatin1Char('_') ? stored[k++] : c;
    return out;
}

// The typed text without the mask's literals when it fills the mask; as
// typed otherwise (the screen's rules judge it).
QString unmaskedText(const QString& mask, const QString& typed)
{
    const EditMask m = editMaskOf(mask);
    if (m.literalsKept || typed.size() != m.pattern.size())
        return typed;
    QString out;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (m.pattern[i] == QLatin1Char('_'))
            out += typed[i];
        else if (typed[i] != m.pattern[i])
            return typed;
    }
    return out;
}

}  // namespace

void setDocumentCheck(DocumentCheck check) { installedDocumentCheck() = std::move(check); }

TypedValue readTypedText(const db::FieldDef* def, TextKind kind, const QString& text, const QString& name)
{
    if (text.trimmed().isEmpty())
        return {};
    if (kind == TextKind::CpfCnpj)
        return typedDocument(text, name);
    if (kind == TextKind::Cep)
        return typedCep(text, name);
    if (kind == TextKind::Phone)
        return typedPhone(text, name);
    if (kind == TextKind::Plate)
        return typedPlate(text, name);
    if (kind == TextKind::Path) {
        if (const QString refusal = longPathRefusal(text, name, def ? def->size : 0); !refusal.isEmpty())
            return {{}, refusal};
        return {QVariant(text), {}};
    }
    if (!def)
        return {QVariant(text), {}};
    if (def->isNumeric())
        return typedNumber(*def, text, name);
    if (def->type == db::FieldType::Date || def->type == db::FieldType::Timestamp)
        return typedDate(*def, text, name);
    if (def->type == db::FieldType::Time)
        return typedTime(text, name);
    if (!def->editMask.isEmpty())
        return {QVariant(unmaskedText(def->editMask, text)), {}};
    return {QVariant(text), {}};
}

int editorMaxLength(const db::FieldDef* def, TextKind kind)
{
    if (kind == TextKind::CpfCnpj)
        return 18;  // "12.345.678/0001-90"
    if (kind == TextKind::Cep)
        return 10;  // "01.310-100"
    if (kind == TextKind::Phone)
        return 16;  // "(011) 93333-4444"
    if (kind == TextKind::Plate)
        return 8;  // "ABC-1234"
    if (kind == TextKind::Path)
        return 0;  // a longer name is refused where it was typed, never cut
    // A text blob holds any length: the declared size is only the default
    // of a field, and a cap there would cut what the user typed.
    if (!def || def->size <= 0 || def->isNumeric() || def->type == db::FieldType::Date || def->type == db::FieldType::Timestamp
        || def->type == db::FieldType::TextBlob || def->type == db::FieldType::BinaryBlob)
        return 0;
    if (!def->editMask.isEmpty())
        return std::max(def->size, int(editMaskOf(def->editMask).pattern.size()));
    return def->size;
}

QString editorText(const db::FieldDef* def, TextKind kind, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (kind == TextKind::CpfCnpj) {
        const QString s = value.toString().trimmed();
        if (s.size() == 11)
            return maskedText(QStringLiteral("###.###.###-##;0"), s);
        return maskedText(QStringLiteral("##.###.###/####-##;0"), s);
    }
    if (kind == TextKind::Cep)
        return maskedText(QStringLiteral("#####-###;0"), value.toString().trimmed());
    if (kind == TextKind::Plate) {
        const QString plate = value.toString().trimmed();
        static const QRegularExpression old(QStringLiteral("^[A-Z]{3}\\d{4}$"));
        return old.match(plate).hasMatch() ? plate.left(3) + QLatin1Char('-') + plate.mid(3) : plate;
    }
    if (!def)
        return displayText(nullptr, value);
    if (def->isNumeric()) {
        db::FieldDef shown = *def;
        if (!def->editFormat.isEmpty())
            shown.displayFormat = def->editFormat;
        else if (def->displayFormat.isEmpty() && def->type == db::FieldType::Numeric && def->scale > 0)
            shown.displayFormat = QStringLiteral("#,##0.") + QString(def->scale, QLatin1Char('0'));
        return displayText(&shown, value);
    }
    const QString text = displayText(def, value);
    if (!def->editMask.isEmpty() && (def->type == db::FieldType::Char || def->type == db::FieldType::VarChar))
        return maskedText(def->editMask, text);
    return text;
}

}  // namespace platform::ui
