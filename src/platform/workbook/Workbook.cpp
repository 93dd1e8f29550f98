#include "platform/workbook/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <unzip.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform::workbook {

namespace {

// The longest text a cell holds.
constexpr int kMaxTextLength = 32767;
// Widths are given in characters; the workbook allows no more than this.
constexpr double kMaxColumnWidth = 255;

QDate serialEpoch() { return QDate(1899, 12, 30); }

// The workbook's limits.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// --- numberFormatCode -----------------------------------------------------

// Literal characters the workbook shows as they are outside quotes.
bool isPlainLiteral(QChar c)
{
    static const QString plain = QStringLiteral("$-+():!^&~{}<>= ");
    return plain.contains(c);
}

void appendLiteral(QString& out, const QString& literal)
{
    if (literal.isEmpty())
        return;
    if (literal.contains(QLatin1Char('"'))) {
        for (QChar c : literal)
            out += isPlainLiteral(c) ? QString(c) : QStringLiteral("\\") + c;
        return;
    }
    bool plain = true;
    for (QChar c : literal)
        plain = plain && isPlainLiteral(c);
    out += plain ? literal : QLatin1Char('"') + literal + QLatin1Char('"');
}

bool isDigitPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// One section ("positive", "negative" or "zero") of a numeric display format.
QString sectionCode(const QString& section)
{
    struct Token {
        enum Kind { Digit, Point, Comma, Exponent, Literal } kind;
        QString text;
    };
    std::vector<Token> tokens;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            tokens.push_back({Token::Literal, literal});
        literal.clear();
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(c, i + 1);
            literal += section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            i = end < 0 ? section.size() : end;
        } else if (isDigitPlaceholder(c)) {
            flush();
            tokens.push_back({Token::Digit, QString(c)});
        } else if (c == QLatin1Char('.')) {
            flush();
            tokens.push_back({Token::Point, QString(c)});
        } else if (c == QLatin1Char(',')) {
            flush();
            tokens.push_back({Token::Comma, QString(c)});
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
            flush();
            tokens.push_back({Token::Exponent, QStringLiteral("E") + section[i + 1]});
            ++i;
        } else {
            literal += c;
        }
    }
    flush();

    // The system groups thousands when a "," appears anywhere; the workbook
    // groups only for a "," between digit placeholders and scales by a
    // thousand for one that ends the integer part.
    bool grouping = false;
    bool kept = false;
    bool inInteger = true;
    std::vector<Token> out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Point || t.kind == Token::Exponent)
            inInteger = false;
        if (t.kind != Token::Comma) {
            out.push_back(t);
            continue;
        }
        grouping = true;
        const bool betweenDigits = inInteger && !out.empty() && out.back().kind == Token::Digit
                                   && i + 1 < tokens.size() && tokens[i + 1].kind == Token::Digit;
        if (betweenDigits) {
            out.push_back(t);
            kept = true;
        }
    }
    if (grouping && !kept) {
        // Put the separator before the last digit of the integer part.
        int lastInteger = -1;
        int integerDigits = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i].kind == Token::Point || out[i].kind == Token::Exponent)
                break;
            if (out[i].kind == Token::Digit) {
                lastInteger = int(i);
                ++integerDigits;
            }
        }
        if (lastInteger >= 0) {
            out.insert(out.begin() + lastInteger, Token{Token::Comma, QStringLiteral(",")});
            if (integerDigits == 1)
                out.insert(out.begin() + lastInteger, Token{Token::Digit, QStringLiteral("#")});
        }
    }

    QString code;
    for (const Token& t : out) {
        if (t.kind == Token::Literal)
            appendLiteral(code, t.text);
        else
            code += t.text;
    }
    return code;
}

// The sections of a format, split at ";" outside quotes.
QStringList splitSections(const QString& format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// --- widths -----------------------------------------------------------------

int textWidth(const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, int(line.size()));
    return widest;
}

// About how many characters a number shows with a format code.
int numberWidth(double value, const QString& code)
{
    const QString section = splitSections(code).value(0);
    int decimals = 0;
    bool grouping = false;
    bool afterPoint = false;
    int literal = 0;
    bool quoted = false;
    for (QChar c : section) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) {
            ++literal;
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (isDigitPlaceholder(c)) {
            decimals += afterPoint ? 1 : 0;
        } else if (c == QLatin1Char(',')) {
            grouping = true;
        } else if (c != QLatin1Char('\\')) {
            ++literal;
        }
    }
    if (code.isEmpty())
        decimals = std::min(10, int(QString::number(value, 'g', 15).section(QLatin1Char('.'), 1).size()));
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    const int integerDigits = int(digits.section(QLatin1Char('.'), 0, 0).size());
    return int(digits.size()) + (grouping ? (integerDigits - 1) / 3 : 0) + literal + (value < 0 ? 1 : 0);
}

// --- reading ----------------------------------------------------------------

QString builtinFormat(int id)
{
    static const QHash<int, QString> builtins = {
        {0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}, {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")}, {11, QStringLiteral("0.00E+00")}, {12, QStringLiteral("# ?/?")},
        {13, QStringLiteral("# ?\?/??")}, {14, QStringLiteral("mm-dd-yy")}, {15, QStringLiteral("d-mmm-yy")},
        {16, QStringLiteral("d-mmm")}, {17, QStringLiteral("mmm-yy")}, {18, QStringLiteral("h:mm AM/PM")},
        {19, QStringLiteral("h:mm:ss AM/PM")}, {20, QStringLiteral("h:mm")}, {21, QStringLiteral("h:mm:ss")},
        {22, QStringLiteral("m/d/yy h:mm")}, {37, QStringLiteral("#,##0 ;(#,##0)")},
        {38, QStringLiteral("#,##0 ;[Red](#,##0)")}, {39, QStringLiteral("#,##0.00;(#,##0.00)")},
        {40, QStringLiteral("#,##0.00;[Red](#,##0.00)")}, {45, QStringLiteral("mm:ss")},
        {46, QStringLiteral("[h]:mm:ss")}, {47, QStringLiteral("mmss.0")}, {48, QStringLiteral("##0.0E+0")},
        {49, QStringLiteral("@")},
    };
    return builtins.value(id, QStringLiteral("General"));
}

// Texts keep characters the XML cannot carry as "_xHHHH_".
QString unescapeText(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    for (auto it = escaped.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

// The text of a string item (<si> or <is>): its <t> parts, phonetic runs left out.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    const QString end = xml.name().toString();
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isEndElement() && xml.name() == end)
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("rPh"))
            xml.skipCurrentElement();
        else if (xml.name() == QLatin1String("t"))
            text += xml.readElementText();
    }
    return unescapeText(text);
}

void checkXml(const QXmlStreamReader& xml, const QString& part)
{
    if (xml.hasError())
        throw WorkbookError(QStringLiteral("%1: %2").arg(part, xml.errorString()));
}

QString attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

// "BC12" -> row 11, column 54 (0-based); false when it is no cell reference.
bool parseReference(const QString& ref, int& row, int& column)
{
    qsizetype i = 0;
    int col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

qint64 cellKey(int row, int column) { return (qint64(row) << 20) | qint64(column); }

}  // namespace

QString numberFormatCode(const QString& displayFormat)
{
    if (displayFormat.trimmed().isEmpty())
        return QString();
    QStringList sections = splitSections(displayFormat);
    while (sections.size() > 3)
        sections.removeLast();
    QStringList codes;
    for (const QString& s : sections)
        codes << sectionCode(s);
    return codes.join(QLatin1Char(';'));
}

double dateSerial(const QDateTime& value)
{
    const QDate date = value.date();
    if (!date.isValid() || date < QDate(1900, 1, 1))
        throw WorkbookError(QStringLiteral("Data fora do intervalo da planilha: %1").arg(date.toString(QStringLiteral("dd/MM/yyyy"))));
    double serial = double(serialEpoch().daysTo(date));
    // The 1900 system counts a 29 February 1900 that never was.
    if (date < QDate(1900, 3, 1))
        serial -= 1;
    return serial + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime dateFromSerial(double serial, bool date1904)
{
    double days = std::floor(serial);
    qint64 msecs = qint64(std::llround((serial - days) * 86400000.0));
    if (msecs >= 86400000) {
        days += 1;
        msecs -= 86400000;
    }
    QDate base = date1904 ? QDate(1904, 1, 1) : serialEpoch();
    if (!date1904 && days < 61)
        base = base.addDays(1);
    return QDateTime(base.addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

bool isDateFormat(const QString& formatCode)
{
    QString plain;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = formatCode.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? formatCode.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;  // the next character is a literal (or a padding character)
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = formatCode.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = formatCode.mid(i + 1, (end < 0 ? formatCode.size() : end) - i - 1).toLower();
            // Elapsed times ([h], [mm], [ss]) are times; colours and locales are not.
            static const QRegularExpression elapsed(QStringLiteral("^(h+|m+|s+)$"));
            if (elapsed.match(inside).hasMatch())
                plain += inside;
            i = end < 0 ? formatCode.size() : end;
        } else {
            plain += c.toLower();
        }
    }
    if (plain == QLatin1String("general"))
        return false;
    for (QChar c : plain)
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') || c == QLatin1Char('h')
            || c == QLatin1Char('s'))
            return true;
    return false;
}

// --- writing --------------------------------------------------------------

namespace {

// "A1" style reference of a cell.
QString cellReference(int row, int column)
{
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

void checkCell(const QString& sheet, int row, int column)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        throw WorkbookError(QStringLiteral("%1: cell %2,%3 lies outside the sheet").arg(sheet).arg(row + 1).arg(column + 1));
}

QString libraryError(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

// A text as the library takes it: UTF-8, cut to the longest text a cell
// holds (never inside a character). The library writes control characters
// as "_xHHHH_" itself; a text that already reads like such an escape keeps
// its "_" as "_x005F_", and U+FFFE and U+FFFF, which the XML cannot carry,
// go as escapes too. The cut holds both for the text's own characters and
// for the escaped form, which is the one the library measures.
struct CellText {
    QByteArray utf8;
    qsizetype kept;  // UTF-16 units of the text that went in
};

CellText cellText(const QString& text)
{
    static const QRegularExpression looksEscaped(QStringLiteral("^_x[0-9A-Fa-f]{4}_"));
    bool plain = text.size() <= kMaxTextLength;
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        plain = u != u'_' && u != 0xFFFE && u != 0xFFFF;
    }
    if (plain)
        return {text.toUtf8(), text.size()};

    QString out;
    qsizetype characters = 0;  // code points of `out`
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QString piece;
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            piece = QStringLiteral("_x") + QString::number(c.unicode(), 16).toUpper() + QLatin1Char('_');
        else if (c == QLatin1Char('_') && looksEscaped.match(QStringView(text).mid(i)).hasMatch())
            piece = QStringLiteral("_x005F_");
        else
            piece = text.mid(i, units);
        const qsizetype pieceCharacters = units == 2 ? 1 : piece.size();
        if (i + units > kMaxTextLength || characters + pieceCharacters > kMaxTextLength)
            break;
        out += piece;
        characters += pieceCharacters;
        i += units;
    }
    return {out.toUtf8(), i};
}

}  // namespace

void Sheet::check(int error, const QString& where) const
{
    if (error != LXW_NO_ERROR)
        throw WorkbookError(QStringLiteral("%1: %2: %3").arg(name_, where, libraryError(lxw_error(error))));
}

void Sheet::noteWidth(int column, int characters, bool bold)
{
    const double width = bold ? characters * 1.1 : characters;
    double& widest = widest_[column];
    widest = std::max(widest, width);
}

void Sheet::writeText(int row, int column, const QString& text, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    const CellText value = cellText(text);
    check(worksheet_write_string(worksheet_, lxw_row_t(row), lxw_col_t(column), value.utf8.constData(),
                                 writer_->format(format)),
          cellReference(row, column));
    noteWidth(column, textWidth(text.left(value.kept)), format.bold);
}

void Sheet::writeNumber(int row, int column, double value, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    if (!std::isfinite(value))
        throw WorkbookError(QStringLiteral("%1: %2 is not a number the sheet can hold").arg(cellReference(row, column), numberText(value)));
    check(worksheet_write_number(worksheet_, lxw_row_t(row), lxw_col_t(column), value, writer_->format(format)),
          cellReference(row, column));
    noteWidth(column, numberWidth(value, format.numberFormat), format.bold);
}

void Sheet::writeDate(int row, int column, const QDateTime& value, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    dateSerial(value);  // refuses dates before the workbook's first day
    const QDate date = value.date();
    if (date.year() > 9999)
        throw WorkbookError(QStringLiteral("Data fora do intervalo da planilha: %1").arg(date.toString(QStringLiteral("dd/MM/yyyy"))));
    CellFormat f = format;
    if (f.numberFormat.isEmpty())
        f.numberFormat = value.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss");
    const QTime time = value.time();
    lxw_datetime when{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                      time.second() + time.msec() / 1000.0};
    check(worksheet_write_datetime(worksheet_, lxw_row_t(row), lxw_col_t(column), &when, writer_->format(f)),
          cellReference(row, column));
    noteWidth(column, int(f.numberFormat.size()), f.bold);
}

void Sheet::writeDate(int row, int column, const QDate& value, const CellFormat& format)
{
    writeDate(row, column, QDateTime(value, QTime(0, 0)), format);
}

void Sheet::setColumnWidth(int column, double width)
{
    writer_->checkOpen();
    checkCell(name_, 0, column);
    widths_[column] = std::clamp(width, 0.0, kMaxColumnWidth);
}

void Sheet::fitColumns()
{
    // A character of room beside the widest cell, as the spreadsheet's own fit leaves.
    for (const auto& [column, widest] : widest_)
        if (widest > 0)
            setColumnWidth(column, std::ceil(widest) + 1);
}

void Sheet::applyWidths()
{
    // Given once per column here: the library keeps the last width of each.
    for (const auto& [column, width] : widths_)
        check(worksheet_set_column(worksheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr),
              QStringLiteral("column %1").arg(column + 1));
}

Writer::Writer(const QString& path) : path_(path)
{
    // The library writes the whole file when closed; it goes to a name of
    // its own beside the target and is moved over it once complete.
    const QFileInfo target(path);
    do {
        temporaryPath_ = QStringLiteral("%1/.%2.%3.tmp")
                             .arg(target.absolutePath(), target.fileName())
                             .arg(QRandomGenerator::global()->generate64(), 0, 36);
    } while (QFileInfo::exists(temporaryPath_));
    workbook_ = workbook_new(QFile::encodeName(temporaryPath_).constData());
    if (!workbook_)
        throw WorkbookError(QStringLiteral("%1: %2").arg(path_, libraryError(LXW_ERROR_MEMORY_MALLOC_FAILED)));
}

Writer::~Writer()
{
    if (!closed_) {
        try {
            close();
        } catch (const WorkbookError&) {
            // A destructor cannot report it; close() is the way to hear of it.
        }
    }
    discard();
}

void Writer::checkOpen() const
{
    if (closed_)
        throw WorkbookError(QStringLiteral("%1: workbook already closed").arg(path_));
}

void Writer::discard()
{
    if (!workbook_)
        return;
    lxw_workbook_free(workbook_);
    workbook_ = nullptr;
    QFile::remove(temporaryPath_);
}

Sheet& Writer::addSheet(const QString& name)
{
    checkOpen();
    return newSheet(name.isEmpty() ? QStringLiteral("Plan%1").arg(sheets_.size() + 1) : name);
}

Sheet& Writer::newSheet(const QString& sheetName)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (sheetName.size() > 31 || sheetName.contains(forbidden) || sheetName.startsWith(QLatin1Char('\''))
        || sheetName.endsWith(QLatin1Char('\'')))
        throw WorkbookError(QStringLiteral("%1: invalid sheet name").arg(sheetName));
    for (const auto& sheet : sheets_)
        if (sheet->name().compare(sheetName, Qt::CaseInsensitive) == 0)
            throw WorkbookError(QStringLiteral("%1: sheet name already in use").arg(sheetName));
    const QByteArray utf8 = sheetName.toUtf8();
    const lxw_error valid = workbook_validate_sheet_name(workbook_, utf8.constData());
    if (valid != LXW_NO_ERROR)
        throw WorkbookError(QStringLiteral("%1: %2").arg(sheetName, libraryError(valid)));
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook_, utf8.constData());
    if (!worksheet)
        throw WorkbookError(QStringLiteral("%1: the sheet cannot be added").arg(sheetName));
    sheets_.push_back(std::unique_ptr<Sheet>(new Sheet(this, worksheet, sheetName)));
    return *sheets_.back();
}

lxw_format* Writer::format(const CellFormat& cellFormat)
{
    // The library keeps no more than this of a number format code (and
    // would cut it mid-character); a longer one leaves the cell General.
    QByteArray code = cellFormat.numberFormat.toUtf8();
    if (code.size() >= LXW_FORMAT_FIELD_LEN)
        code.clear();
    if (code.isEmpty() && !cellFormat.bold)
        return nullptr;
    const QString key = QString::fromUtf8(code) + (cellFormat.bold ? QStringLiteral("\x01" "b") : QString());
    const auto it = formats_.constFind(key);
    if (it != formats_.cend())
        return *it;
    lxw_format* made = workbook_add_format(workbook_);
    if (!made)
        throw WorkbookError(QStringLiteral("%1: %2").arg(path_, libraryError(LXW_ERROR_MEMORY_MALLOC_FAILED)));
    if (!code.isEmpty())
        format_set_num_format(made, code.constData());
    if (cellFormat.bold)
        format_set_bold(made);
    formats_.insert(key, made);
    return made;
}

void Writer::close()
{
    checkOpen();
    try {
        // Said plainly here: the library would blame the permissions.
        if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir())
            throw WorkbookError(QStringLiteral("%1: the folder does not exist").arg(path_));
        // A workbook holds at least one sheet.
        if (sheets_.empty())
            newSheet(QStringLiteral("Plan1"));
        for (const auto& sheet : sheets_)
            sheet->applyWidths();
    } catch (...) {
        closed_ = true;
        discard();
        throw;
    }
    closed_ = true;

    // Closing frees the workbook whether or not the file could be written.
    const lxw_error written = workbook_close(workbook_);
    workbook_ = nullptr;
    formats_.clear();
    const QByteArray temporary = QFile::encodeName(temporaryPath_);
    if (written != LXW_NO_ERROR) {
        QFile::remove(temporaryPath_);
        throw WorkbookError(QStringLiteral("%1: %2").arg(path_, libraryError(written)));
    }
    // A file being replaced keeps its permissions.
    if (QFileInfo::exists(path_))
        QFile::setPermissions(temporaryPath_, QFile::permissions(path_));
    if (std::rename(temporary.constData(), QFile::encodeName(path_).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporaryPath_);
        throw WorkbookError(QStringLiteral("%1: %2").arg(path_, reason));
    }
}

// --- SheetContents --------------------------------------------------------

const Cell* SheetContents::cell(int row, int column) const
{
    const auto it = index_.constFind(cellKey(row, column));
    return it == index_.cend() ? nullptr : &cells[size_t(*it)];
}

int SheetContents::rowCount() const
{
    int rows = 0;
    for (const Cell& c : cells)
        rows = std::max(rows, c.row + 1);
    return rows;
}

int SheetContents::columnCount() const
{
    int columns = 0;
    for (const Cell& c : cells)
        columns = std::max(columns, c.column + 1);
    return columns;
}

QString SheetContents::text(int row, int column) const
{
    const Cell* c = cell(row, column);
    return c ? c->text : QString();
}

// --- Reader ---------------------------------------------------------------

Reader::Reader(const QString& path) : path_(path)
{
    if (!QFileInfo(path).isFile())
        throw WorkbookError(QStringLiteral("%1: file not found").arg(path));

    // Sheets and where their parts lie.
    const QByteArray workbookPart = part(QStringLiteral("xl/workbook.xml"));
    if (workbookPart.isEmpty())
        throw WorkbookError(QStringLiteral("%1: not a workbook").arg(path));
    QHash<QString, QString> relationTargets;
    {
        QXmlStreamReader xml(part(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
                QString target = attribute(xml, "Target");
                target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
                relationTargets.insert(attribute(xml, "Id"), QDir::cleanPath(target));
            }
        }
        checkXml(xml, QStringLiteral("workbook.xml.rels"));
    }
    {
        QXmlStreamReader xml(workbookPart);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                const QString v = attribute(xml, "date1904");
                date1904_ = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                QString id;
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        id = a.value().toString();
                names_ << attribute(xml, "name");
                targets_ << relationTargets.value(id);
            }
        }
        checkXml(xml, QStringLiteral("workbook.xml"));
    }

    // Shared strings (a workbook without texts has none).
    {
        const QByteArray data = part(QStringLiteral("xl/sharedStrings.xml"));
        QXmlStreamReader xml(data);
        while (!data.isEmpty() && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                strings_ << readStringItem(xml);
        }
        if (!data.isEmpty())
            checkXml(xml, QStringLiteral("sharedStrings.xml"));
    }

    // Styles: the number format and boldness of each cell format.
    {
        QHash<int, QString> numberFormats;
        std::vector<bool> boldFonts;
        const QByteArray data = part(QStringLiteral("xl/styles.xml"));
        QXmlStreamReader xml(data);
        QString section;
        while (!data.isEmpty() && !xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && (xml.name() == QLatin1String("fonts") || xml.name() == QLatin1String("cellXfs")))
                section.clear();
            if (!xml.isStartElement())
                continue;
            const auto name = xml.name();
            if (name == QLatin1String("numFmt")) {
                numberFormats.insert(attribute(xml, "numFmtId").toInt(), attribute(xml, "formatCode"));
            } else if (name == QLatin1String("fonts") || name == QLatin1String("cellXfs")) {
                section = name.toString();
            } else if (section == QLatin1String("fonts") && name == QLatin1String("font")) {
                boldFonts.push_back(false);
            } else if (section == QLatin1String("fonts") && name == QLatin1String("b") && !boldFonts.empty()) {
                const QString v = attribute(xml, "val");
                boldFonts.back() = v.isEmpty() || v == QLatin1String("1") || v == QLatin1String("true");
            } else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
                const int id = attribute(xml, "numFmtId").toInt();
                const int font = attribute(xml, "fontId").toInt();
                Style style;
                style.numberFormat = numberFormats.contains(id) ? numberFormats.value(id) : builtinFormat(id);
                style.bold = font >= 0 && size_t(font) < boldFonts.size() && boldFonts[size_t(font)];
                styles_.push_back(style);
            }
        }
        if (!data.isEmpty())
            checkXml(xml, QStringLiteral("styles.xml"));
    }
}

Reader::~Reader() = default;

QByteArray Reader::part(const QString& name) const
{
    // The archive is opened for each part: a reader holds no file open.
    struct Archive {
        unzFile zip;
        ~Archive()
        {
            if (zip)
                unzClose(zip);
        }
    } archive{unzOpen64(QFile::encodeName(path_).constData())};
    if (!archive.zip)
        throw WorkbookError(QStringLiteral("%1: not a workbook (no zip archive)").arg(path_));
    // Part names are matched regardless of case, as the package format asks.
    constexpr int kCaseInsensitive = 2;
    if (unzLocateFile(archive.zip, name.toUtf8().constData(), kCaseInsensitive) != UNZ_OK)
        return QByteArray();
    unz_file_info64 info{};
    int status = unzGetCurrentFileInfo64(archive.zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (status == UNZ_OK)
        status = unzOpenCurrentFile(archive.zip);
    if (status != UNZ_OK)
        throw WorkbookError(QStringLiteral("%1: cannot read %2 (zip error %3)").arg(path_, name).arg(status));
    QByteArray data;
    data.reserve(qsizetype(std::min<ZPOS64_T>(info.uncompressed_size, 16 * 1024 * 1024)));
    char buffer[65536];
    int read = 0;
    while ((read = unzReadCurrentFile(archive.zip, buffer, sizeof buffer)) > 0)
        data.append(buffer, read);
    // Closing reports a part whose contents fail their checksum.
    const int closed = unzCloseCurrentFile(archive.zip);
    if (read < 0 || closed != UNZ_OK)
        throw WorkbookError(QStringLiteral("%1: cannot read %2 (zip error %3)").arg(path_, name).arg(read < 0 ? read : closed));
    return data;
}

QStringList Reader::sheetNames() const { return names_; }

SheetContents Reader::sheet(const QString& name) const
{
    const qsizetype index = names_.indexOf(name);
    if (index < 0)
        throw WorkbookError(QStringLiteral("%1: no sheet named %2").arg(path_, name));
    return sheet(int(index));
}

SheetContents Reader::sheet(int index) const
{
    if (index < 0 || index >= names_.size())
        throw WorkbookError(QStringLiteral("%1: no sheet %2").arg(path_).arg(index));
    SheetContents contents;
    contents.name = names_.at(index);
    const QByteArray data = part(targets_.at(index));
    if (data.isEmpty())
        throw WorkbookError(QStringLiteral("%1: sheet %2 is missing").arg(path_, contents.name));

    QXmlStreamReader xml(data);
    int row = -1;
    int column = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("col")) {
            const int min = attribute(xml, "min").toInt();
            const int max = std::min(attribute(xml, "max").toInt(), min + 16384);
            const double width = attribute(xml, "width").toDouble();
            for (int c = min; c >= 1 && c <= max; ++c)
                contents.columnWidths[c - 1] = width;
        } else if (name == QLatin1String("row")) {
            const int r = attribute(xml, "r").toInt();
            row = r > 0 ? r - 1 : row + 1;
            column = -1;
        } else if (name == QLatin1String("c")) {
            Cell cell;
            if (!parseReference(attribute(xml, "r"), cell.row, cell.column)) {
                cell.row = std::max(row, 0);
                cell.column = column + 1;
            }
            column = cell.column;
            const int styleIndex = attribute(xml, "s").toInt();
            const Style style = styleIndex >= 0 && size_t(styleIndex) < styles_.size() ? styles_[size_t(styleIndex)] : Style{};
            cell.numberFormat = style.numberFormat.isEmpty() ? QStringLiteral("General") : style.numberFormat;
            cell.bold = style.bold;
            const QString type = attribute(xml, "t");

            QString value;
            bool hasValue = false;
            while (xml.readNext() != QXmlStreamReader::Invalid) {
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    value = readStringItem(xml);
                    hasValue = true;
                } else {
                    xml.skipCurrentElement();
                }
            }
            checkXml(xml, contents.name);

            if (!hasValue) {
                cell.type = CellType::Empty;
            } else if (type == QLatin1String("s")) {
                cell.type = CellType::Text;
                cell.text = strings_.value(value.toInt());
            } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str")) {
                cell.type = CellType::Text;
                cell.text = type == QLatin1String("str") ? unescapeText(value) : value;
            } else if (type == QLatin1String("b")) {
                cell.type = CellType::Boolean;
                cell.text = value;
                cell.number = value.trimmed() == QLatin1String("1") ? 1 : 0;
            } else if (type == QLatin1String("e")) {
                cell.type = CellType::Error;
                cell.text = value;
            } else if (type == QLatin1String("d")) {
                cell.type = CellType::Date;
                cell.text = value;
                cell.dateTime = QDateTime::fromString(value, Qt::ISODateWithMs);
                if (cell.dateTime.isValid() && cell.dateTime.date() >= QDate(1900, 1, 1))
                    cell.number = dateSerial(cell.dateTime);
            } else {
                cell.text = value;
                cell.number = value.toDouble();
                cell.type = isDateFormat(cell.numberFormat) ? CellType::Date : CellType::Number;
                if (cell.type == CellType::Date)
                    cell.dateTime = dateFromSerial(cell.number, date1904_);
            }
            contents.index_.insert(cellKey(cell.row, cell.column), int(contents.cells.size()));
            contents.cells.push_back(std::move(cell));
        }
    }
    checkXml(xml, contents.name);
    return contents;
}

}  // namespace platform::workbook
