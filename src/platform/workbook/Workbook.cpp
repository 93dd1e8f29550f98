#include "platform/workbook/Workbook.h"

#include "platform/core/SharedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <unzip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <numeric>
#include <memory>
#include <optional>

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
// A mask (maskMode) differs in two things: "\x" is the literal x, and "%"
// is the workbook's percentage rather than a sign.
QString sectionCode(const QString& section, bool maskMode = false)
{
    struct Token {
        enum Kind { Digit, Point, Comma, Exponent, Literal, Percent } kind;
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
        if (maskMode && c == QLatin1Char('\\') && i + 1 < section.size()) {
            literal += section[++i];
        } else if (maskMode && c == QLatin1Char('%')) {
            flush();
            tokens.push_back({Token::Percent, QString(c)});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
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
    bool percent = false;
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
        } else if (c == QLatin1Char('%')) {
            percent = true;
            ++literal;
        } else if (c != QLatin1Char('\\')) {
            ++literal;
        }
    }
    // A percentage shows the value times 100.
    if (percent)
        value *= 100;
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

// One part of the archive, inflated as it is read: a part is never held
// whole. Counts the bytes against the limit (the declared size may lie),
// counts the attributes of each tag in the raw text before the XML reader
// sees it (an "=" outside quotes between "<" and ">"), and at the end has
// the archive check the part's checksum. A failure ends the stream (the
// XML reader sees no more bytes) and is kept for the caller to raise.
class PartDevice : public QIODevice {
public:
    static constexpr int kMaxAttributes = 128;

    PartDevice(const QString& path, const QString& name, qint64 limit) : path_(path), name_(name), limit_(limit)
    {
        zip_ = unzOpen64(QFile::encodeName(path).constData());
        if (!zip_)
            throw WorkbookError(QStringLiteral("%1: não é uma pasta de trabalho (não é um arquivo zip)").arg(path));
    }
    ~PartDevice() override
    {
        if (open_)
            unzCloseCurrentFile(zip_);
        unzClose(zip_);
    }

    // Finds the part; false when the archive has none of that name.
    bool locate()
    {
        // Part names are matched regardless of case, as the package format asks.
        constexpr int kCaseInsensitive = 2;
        if (name_.isEmpty() || unzLocateFile(zip_, name_.toUtf8().constData(), kCaseInsensitive) != UNZ_OK)
            return false;
        unz_file_info64 info{};
        int status = unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        if (status == UNZ_OK && info.uncompressed_size > quint64(std::max<qint64>(limit_, 0)))
            throw WorkbookError(QStringLiteral("%1: a parte %2 tem %3 bytes descompactada, acima do limite de %4")
                                    .arg(path_, name_)
                                    .arg(info.uncompressed_size)
                                    .arg(limit_));
        if (status == UNZ_OK)
            status = unzOpenCurrentFile(zip_);
        if (status != UNZ_OK)
            throw WorkbookError(QStringLiteral("%1: não foi possível ler %2 (erro zip %3)").arg(path_, name_).arg(status));
        open_ = true;
        QIODevice::open(QIODevice::ReadOnly);
        return true;
    }

    bool isSequential() const override { return true; }
    // Reads what is left (the XML reader may stop at the document's end)
    // so the checksum is checked; raises what went wrong.
    void finish()
    {
        char buffer[65536];
        while (failure_.isEmpty() && open_ && readData(buffer, sizeof buffer) > 0) {
        }
        raise();
    }
    void raise() const
    {
        if (!failure_.isEmpty())
            throw WorkbookError(failure_);
    }
    // Begins the messages about the XML: the file and the part or sheet.
    void setWhere(const QString& where) { where_ = where; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!failure_.isEmpty() || !open_)
            return failure_.isEmpty() ? 0 : -1;
        if (maxSize <= 0)
            return 0;
        const int read = unzReadCurrentFile(zip_, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
        if (read == 0) {
            open_ = false;
            // Closing reports a part whose contents fail their checksum.
            const int closed = unzCloseCurrentFile(zip_);
            if (closed != UNZ_OK)
                return fail(QStringLiteral("%1: não foi possível ler %2 (erro zip %3)").arg(path_, name_).arg(closed));
            return 0;
        }
        if (read < 0)
            return fail(QStringLiteral("%1: não foi possível ler %2 (erro zip %3)").arg(path_, name_).arg(read));
        total_ += read;
        if (total_ > limit_)
            return fail(QStringLiteral("%1: a parte %2 passa de %3 bytes descompactada, o limite").arg(path_, name_).arg(limit_));
        for (int i = 0; i < read; ++i) {
            const char c = data[i];
            if (c == '\n')
                ++line_;
            if (quote_ != 0) {
                if (c == quote_)
                    quote_ = 0;
            } else if (!inTag_) {
                inTag_ = c == '<';
                attributes_ = 0;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            } else if (c == '>') {
                inTag_ = false;
            } else if (c == '=' && ++attributes_ > kMaxAttributes) {
                return fail(QStringLiteral("%1: elemento com mais de %2 atributos (linha %3)")
                                .arg(where_)
                                .arg(kMaxAttributes)
                                .arg(line_));
            }
        }
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 fail(const QString& text)
    {
        failure_ = text;
        return -1;
    }

    unzFile zip_ = nullptr;
    QString path_, name_, where_;
    qint64 limit_ = 0;
    bool open_ = false;
    qint64 total_ = 0;
    QString failure_;
    bool inTag_ = false;
    char quote_ = 0;
    int attributes_ = 0;
    qint64 line_ = 1;
};

// A part's XML read token by token as it is inflated, refusing what would
// make the stream reader hold far more than the file: nesting deeper than
// any workbook part has (it keeps every open element, so a part of nothing
// but "<a>" would hold gigabytes) and elements with more attributes than
// any workbook element has (it compares each attribute of an element with
// every other one, so a hundred thousand of them would hold it for
// minutes; the device counts them before the reader sees the tag).
class PartXml {
public:
    static constexpr int kMaxDepth = 256;

    // `where` begins every message: the file and the part or sheet.
    PartXml(PartDevice& device, const QString& where) : device_(device), where_(where)
    {
        device_.setWhere(where);
        xml_.setDevice(&device_);
    }

    bool atEnd() const { return xml_.atEnd(); }
    // The next token; Invalid at the end or on an error (see check()).
    QXmlStreamReader::TokenType next()
    {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::Invalid)
            device_.raise();
        if (token == QXmlStreamReader::StartElement && ++depth_ > kMaxDepth)
            throw WorkbookError(QStringLiteral("%1: elementos aninhados além de %2 níveis (linha %3)")
                                    .arg(where_)
                                    .arg(kMaxDepth)
                                    .arg(xml_.lineNumber()));
        if (token == QXmlStreamReader::EndElement)
            --depth_;
        return token;
    }
    bool isStart() const { return xml_.isStartElement(); }
    bool isEnd() const { return xml_.isEndElement(); }
    QStringView name() const { return xml_.name(); }
    // How many elements are open, the current start element included.
    int depth() const { return depth_; }
    QString attribute(const char* name) const { return xml_.attributes().value(QLatin1String(name)).toString(); }
    // The attribute without a copy; valid until the next token.
    QStringView attributeView(const QXmlStreamAttributes& all, const char* name) const { return all.value(QLatin1String(name)); }
    QXmlStreamAttributes attributes() const { return xml_.attributes(); }
    // The text of the current element, which holds no elements.
    QString text()
    {
        QString text = xml_.readElementText();
        if (xml_.hasError())
            device_.raise();
        if (xml_.isEndElement())
            --depth_;
        return text;
    }
    // Moves to the end of the current element, past whatever it holds.
    void skip()
    {
        const int level = depth_;
        while (depth_ >= level && next() != QXmlStreamReader::Invalid) {
        }
    }
    // Throws WorkbookError when the part could not be read or is no
    // well-formed XML.
    void check() const
    {
        device_.raise();
        if (xml_.hasError())
            throw WorkbookError(QStringLiteral("%1: XML inválido: %2 (linha %3, coluna %4)")
                                    .arg(where_, xml_.errorString())
                                    .arg(xml_.lineNumber())
                                    .arg(xml_.columnNumber()));
    }
    // At the end of the part: check() and the archive's checksum.
    void finish()
    {
        check();
        device_.finish();
    }

private:
    PartDevice& device_;
    QXmlStreamReader xml_;
    QString where_;
    int depth_ = 0;
};

// The text of a string item (<si> or <is>): its <t> parts, phonetic runs left out.
QString readStringItem(PartXml& xml)
{
    QString text;
    const int level = xml.depth();
    while (xml.next() != QXmlStreamReader::Invalid && xml.depth() >= level) {
        if (!xml.isStart())
            continue;
        if (xml.name() == QLatin1String("rPh"))
            xml.skip();
        else if (xml.name() == QLatin1String("t"))
            text += xml.text();
    }
    return unescapeText(text);
}

// What a cell reference of the file ("BC12") says.
enum class Reference { Valid, Malformed, OutsideSheet };

// "BC12" -> row 11, column 54 (0-based). Letters (either case) then digits,
// nothing else; a reference past XFD or row 1048576, or on row 0, lies
// outside the sheet. Counted in 64 bits and given up after a few more
// places than the limits have, so no length of reference overflows.
Reference parseReference(QStringView ref, int& row, int& column)
{
    qsizetype i = 0;
    qint64 col = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref[i].unicode();
        const int letter = c >= u'A' && c <= u'Z' ? c - u'A' + 1 : c >= u'a' && c <= u'z' ? c - u'a' + 1 : 0;
        if (letter == 0)
            break;
        col = std::min<qint64>(col * 26 + letter, kMaxColumns + 1);
    }
    const qsizetype letters = i;
    qint64 r = 0;
    for (; i < ref.size() && ref[i] >= QLatin1Char('0') && ref[i] <= QLatin1Char('9'); ++i)
        r = std::min<qint64>(r * 10 + (ref[i].unicode() - '0'), kMaxRows + 1);
    if (letters == 0 || i == letters || i != ref.size())
        return Reference::Malformed;
    if (col > kMaxColumns || r < 1 || r > kMaxRows)
        return Reference::OutsideSheet;
    row = int(r - 1);
    column = int(col - 1);
    return Reference::Valid;
}

// A count or index of the file: digits only (surrounding blanks allowed),
// -1 when it is none. Long ones stop growing at kIndexCap, past every
// limit of the sheet, instead of overflowing.
constexpr qint64 kIndexCap = qint64(1) << 40;

qint64 parseIndex(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = std::min(value * 10 + (c.unicode() - '0'), kIndexCap);
    }
    return value;
}

// One key per cell of the sheet; callers keep row and column inside it.
qint64 cellKey(int row, int column) { return qint64(row) * kMaxColumns + column; }

// The widths of the <col> ranges of a sheet, the last range winning where
// they overlap. Walked from the last range back, each column is set once:
// `next` skips the columns already set, so a flood of overlapping ranges
// costs no more than the sheet's columns.
struct ColumnRange {
    int first;  // 0-based, inside the sheet
    int last;
    double width;
};

std::map<int, double> columnWidths(const std::vector<ColumnRange>& ranges)
{
    std::map<int, double> widths;
    if (ranges.empty())
        return widths;
    std::vector<int> next(size_t(kMaxColumns) + 1);
    for (size_t c = 0; c < next.size(); ++c)
        next[c] = int(c);
    auto unset = [&next](int c) {
        while (next[size_t(c)] != c) {
            next[size_t(c)] = next[size_t(next[size_t(c)])];
            c = next[size_t(c)];
        }
        return c;
    };
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        for (int c = unset(range->first); c <= range->last; c = unset(c)) {
            widths.emplace(c, range->width);
            next[size_t(c)] = c + 1;
        }
    }
    return widths;
}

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

QString maskFormatCode(const QString& brazilianMask)
{
    if (brazilianMask.trimmed().isEmpty())
        return QString();
    // The separators swap places; quoted and escaped characters stay.
    QString neutral;
    QChar quote;
    for (qsizetype i = 0; i < brazilianMask.size(); ++i) {
        const QChar c = brazilianMask[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            neutral += c;
        } else if (c == QLatin1Char('\\') && i + 1 < brazilianMask.size()) {
            neutral += c;
            neutral += brazilianMask[++i];
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            neutral += c;
        } else if (c == QLatin1Char(',')) {
            neutral += QLatin1Char('.');
        } else if (c == QLatin1Char('.')) {
            neutral += QLatin1Char(',');
        } else {
            neutral += c;
        }
    }
    QStringList sections = splitSections(neutral);
    while (sections.size() > 3)
        sections.removeLast();
    QStringList codes;
    for (const QString& section : sections)
        codes << sectionCode(section, true);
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
    // 31/12/9999 is the workbook's last day; past it (or before its first,
    // or no number at all) there is no date to give.
    constexpr double kLastSerial = 2958466;
    if (!std::isfinite(serial) || serial < 0 || serial >= kLastSerial)
        return QDateTime();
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

QString columnLetters(int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

QString cellReference(int row, int column) { return columnLetters(column + 1) + QString::number(row + 1); }

namespace {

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

void Sheet::checkRow(int row, int column)
{
    if (writer_->order_ != RowOrder::InOrder)
        return;
    if (row < currentRow_)
        throw WorkbookError(QStringLiteral("%1: %2: row %3 is already written (this workbook writes its rows in order)")
                                .arg(name_, cellReference(row, column))
                                .arg(row + 1));
    currentRow_ = row;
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
    checkRow(row, column);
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
    checkRow(row, column);
    if (!std::isfinite(value))
        throw WorkbookError(QStringLiteral("%1: %2 is not a number the sheet can hold").arg(cellReference(row, column), numberText(value)));
    check(worksheet_write_number(worksheet_, lxw_row_t(row), lxw_col_t(column), value, writer_->format(format)),
          cellReference(row, column));
    noteWidth(column, numberWidth(value, format.numberFormat), format.bold);
}

void Sheet::writeDecimal(int row, int column, const platform::Decimal& value, const CellFormat& format)
{
    writeNumber(row, column, value.toDouble(), format);
}

void Sheet::writeBlank(int row, int column, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    checkRow(row, column);
    lxw_format* f = writer_->format(format);
    if (f)
        check(worksheet_write_blank(worksheet_, lxw_row_t(row), lxw_col_t(column), f), cellReference(row, column));
}

void Sheet::writeComment(int row, int column, const QString& text)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    checkRow(row, column);
    check(worksheet_write_comment(worksheet_, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData()),
          cellReference(row, column));
}

void Sheet::writeFormula(int row, int column, const QString& formula, double cachedValue, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    checkRow(row, column);
    if (!std::isfinite(cachedValue))
        throw WorkbookError(QStringLiteral("%1: %2 is not a number the sheet can hold").arg(cellReference(row, column), numberText(cachedValue)));
    const QString text = formula.startsWith(QLatin1Char('=')) ? formula : QStringLiteral("=") + formula;
    check(worksheet_write_formula_num(worksheet_, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(),
                                      writer_->format(format), cachedValue),
          cellReference(row, column));
    noteWidth(column, numberWidth(cachedValue, format.numberFormat), format.bold);
}

void Sheet::writeFormula(int row, int column, const QString& formula, const platform::Decimal& cachedValue,
                         const CellFormat& format)
{
    writeFormula(row, column, formula, cachedValue.toDouble(), format);
}

void Sheet::writeFormulaText(int row, int column, const QString& formula, const QString& cachedValue, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    checkRow(row, column);
    const QString text = formula.startsWith(QLatin1Char('=')) ? formula : QStringLiteral("=") + formula;
    check(worksheet_write_formula_str(worksheet_, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(),
                                      writer_->format(format), cachedValue.toUtf8().constData()),
          cellReference(row, column));
    noteWidth(column, int(cachedValue.size()), format.bold);
}

void Sheet::writeDate(int row, int column, const QDateTime& value, const CellFormat& format)
{
    writer_->checkOpen();
    checkCell(name_, row, column);
    checkRow(row, column);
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

Writer::Writer(const QString& path, RowOrder order) : path_(path), order_(order)
{
    // The library writes the whole file when closed; it goes to a name of
    // its own beside the target and is moved over it once complete.
    const QFileInfo target(path);
    do {
        temporaryPath_ = QStringLiteral("%1/.%2.%3.tmp")
                             .arg(target.absolutePath(), target.fileName())
                             .arg(QRandomGenerator::global()->generate64(), 0, 36);
    } while (QFileInfo::exists(temporaryPath_));
    if (order_ == RowOrder::InOrder) {
        // Each row goes to the library's file of the sheet as the next one
        // starts; those files lie beside the target (the system's temporary
        // folder may be held in memory).
        temporaryFolder_ = QFile::encodeName(target.absolutePath());
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = temporaryFolder_.data();
        workbook_ = workbook_new_opt(QFile::encodeName(temporaryPath_).constData(), &options);
    } else {
        workbook_ = workbook_new(QFile::encodeName(temporaryPath_).constData());
    }
    if (!workbook_)
        throw WorkbookError(QStringLiteral("%1: %2").arg(path_, libraryError(LXW_ERROR_MEMORY_MALLOC_FAILED)));
}

Writer::~Writer()
{
    if (!closed_ && std::uncaught_exceptions() == 0) {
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
    const bool plain = !cellFormat.bold && cellFormat.fontName.isEmpty() && cellFormat.fontSize <= 0 &&
                       !cellFormat.underline && cellFormat.fontColor < 0 && cellFormat.fillColor < 0 &&
                       cellFormat.align == CellFormat::Align::Default && !cellFormat.border;
    if (code.isEmpty() && plain)
        return nullptr;
    QString key = QString::fromUtf8(code) + (cellFormat.bold ? QStringLiteral("\x01" "b") : QString()) +
                  (cellFormat.fontName.isEmpty() ? QString() : QStringLiteral("\x01" "f") + cellFormat.fontName);
    if (!plain)
        key += QStringLiteral("\x01" "s%1:%2:%3:%4:%5:%6")
                   .arg(cellFormat.fontSize)
                   .arg(int(cellFormat.underline))
                   .arg(cellFormat.fontColor)
                   .arg(cellFormat.fillColor)
                   .arg(int(cellFormat.align))
                   .arg(int(cellFormat.border));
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
    if (!cellFormat.fontName.isEmpty())
        format_set_font_name(made, cellFormat.fontName.toUtf8().constData());
    if (cellFormat.fontSize > 0)
        format_set_font_size(made, cellFormat.fontSize);
    if (cellFormat.underline)
        format_set_underline(made, LXW_UNDERLINE_SINGLE);
    if (cellFormat.fontColor >= 0)
        format_set_font_color(made, (cellFormat.fontColor & 0xFFFFFF) == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(cellFormat.fontColor & 0xFFFFFF));
    if (cellFormat.fillColor >= 0) {
        format_set_pattern(made, LXW_PATTERN_SOLID);
        format_set_bg_color(made, (cellFormat.fillColor & 0xFFFFFF) == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(cellFormat.fillColor & 0xFFFFFF));
    }
    switch (cellFormat.align) {
    case CellFormat::Align::Left: format_set_align(made, LXW_ALIGN_LEFT); break;
    case CellFormat::Align::Center: format_set_align(made, LXW_ALIGN_CENTER); break;
    case CellFormat::Align::Right: format_set_align(made, LXW_ALIGN_RIGHT); break;
    case CellFormat::Align::Default: break;
    }
    if (cellFormat.border)
        format_set_border(made, LXW_BORDER_THIN);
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
    if (written != LXW_NO_ERROR) {
        QFile::remove(temporaryPath_);
        throw WorkbookError(QStringLiteral("%1: %2").arg(path_, libraryError(written)));
    }
    // A file being replaced keeps its permissions. Exports may go to a
    // shared folder: a link in the file's or the folder's place is refused.
    const QFileInfo target(path_);
    if (target.exists() && !target.isSymLink())
        QFile::setPermissions(temporaryPath_, QFile::permissions(path_));
    QString reason;
    if (!platform::replaceNoFollow(temporaryPath_, path_, &reason))
        throw WorkbookError(reason);
}

// --- Cells and SheetContents -----------------------------------------------

Cell Cells::operator[](size_t index) const
{
    const Slot& slot = slots_.at(index);
    Cell cell;
    cell.row = int(slot.row);
    cell.column = slot.column;
    cell.type = CellType(slot.type);
    cell.number = slot.number;
    cell.text = textOf(slot);
    cell.numberFormat = formats_.at(slot.format);
    cell.bold = (slot.flags & Bold) != 0;
    if (slot.flags & HasFormula)
        cell.formula = formulas_.at(quint32(index));
    if (cell.type == CellType::Date)
        cell.dateTime = (slot.flags & IsoDate) ? QDateTime::fromString(cell.text, Qt::ISODateWithMs)
                                               : dateFromSerial(cell.number, date1904_);
    return cell;
}

QString Cells::textOf(const Slot& slot) const
{
    if (slot.text == kNoText)
        return QString();
    if (slot.flags & SharedText)
        return shared_->at(slot.text);
    const quint32 start = ownStarts_[slot.text];
    return QString::fromUtf8(ownTexts_.constData() + start, qsizetype(ownStarts_[slot.text + 1] - start));
}

void Cells::keepText(Slot& slot, const QString& text)
{
    slot.flags &= quint8(~SharedText);
    slot.text = quint32(ownStarts_.size() - 1);
    ownTexts_ += text.toUtf8();
    ownStarts_.push_back(quint32(ownTexts_.size()));
}

qsizetype Cells::find(int row, int column) const
{
    const qint64 key = cellKey(row, column);
    auto keyOf = [this](quint32 index) { return cellKey(int(slots_[index].row), slots_[index].column); };
    if (byPlace_.empty()) {
        // The file's order is the order of places: search the cells themselves.
        const auto it = std::lower_bound(slots_.begin(), slots_.end(), key, [](const Slot& s, qint64 k) {
            return cellKey(int(s.row), s.column) < k;
        });
        return it != slots_.end() && cellKey(int(it->row), it->column) == key ? it - slots_.begin() : -1;
    }
    const auto it = std::lower_bound(byPlace_.begin(), byPlace_.end(), key,
                                     [&keyOf](quint32 index, qint64 k) { return keyOf(index) < k; });
    return it != byPlace_.end() && keyOf(*it) == key ? qsizetype(*it) : -1;
}

const Cell* SheetContents::cell(int row, int column) const
{
    // Keys are unique only inside the sheet.
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return nullptr;
    const qsizetype index = cells.find(row, column);
    if (index < 0)
        return nullptr;
    auto it = asked_.find(quint32(index));
    if (it == asked_.end())
        it = asked_.emplace(quint32(index), cells[size_t(index)]).first;
    return &it->second;
}

int SheetContents::rowCount() const
{
    int rows = 0;
    for (const Cells::Slot& s : cells.slots_)
        rows = std::max(rows, int(s.row) + 1);
    return rows;
}

int SheetContents::columnCount() const
{
    int columns = 0;
    for (const Cells::Slot& s : cells.slots_)
        columns = std::max(columns, int(s.column) + 1);
    return columns;
}

QString SheetContents::text(int row, int column) const
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return QString();
    const qsizetype index = cells.find(row, column);
    return index < 0 ? QString() : cells.textOf(cells.slots_[size_t(index)]);
}

// --- Reader ---------------------------------------------------------------

namespace {

// The part, ready to be read; none when the archive has no such part.
std::unique_ptr<PartDevice> openPart(const QString& path, const QString& name, qint64 limit)
{
    auto device = std::make_unique<PartDevice>(path, name, limit);
    if (!device->locate())
        return nullptr;
    return device;
}

// A reference as the file wrote it, cut short for a message.
QString shown(const QString& text)
{
    return text.size() > 24 ? text.left(24) + QStringLiteral("...") : text;
}

WorkbookError sheetError(const QString& path, const QString& sheet, const QString& where, const QString& reason)
{
    return WorkbookError(QStringLiteral("%1: planilha \"%2\", %3: %4").arg(path, sheet, where, reason));
}

QString cellPlace(const QString& reference) { return QStringLiteral("célula %1").arg(reference); }

// The last word of a relationship type ("worksheet", "sharedStrings", "styles").
QString relationKind(const QString& type) { return type.section(QLatin1Char('/'), -1); }

}  // namespace

Reader::Reader(const QString& path, const ReadLimits& limits) : path_(path), limits_(limits)
{
    if (!QFileInfo(path).isFile())
        throw WorkbookError(QStringLiteral("%1: arquivo não encontrado").arg(path));

    // Sheets and where their parts lie.
    const std::unique_ptr<PartDevice> workbookPart = openPart(path, QStringLiteral("xl/workbook.xml"), limits_.maxPartSize);
    if (!workbookPart)
        throw WorkbookError(QStringLiteral("%1: não é uma pasta de trabalho (falta xl/workbook.xml)").arg(path));
    const QString relationsName = QStringLiteral("xl/_rels/workbook.xml.rels");
    const std::unique_ptr<PartDevice> relations = openPart(path, relationsName, limits_.maxPartSize);
    if (!relations)
        throw WorkbookError(QStringLiteral("%1: falta a parte %2").arg(path, relationsName));
    QHash<QString, QString> relationTargets;  // id -> part
    QHash<QString, QString> kindTargets;      // "styles" -> part
    {
        PartXml xml(*relations, QStringLiteral("%1: %2").arg(path, relationsName));
        while (!xml.atEnd()) {
            xml.next();
            if (xml.isStart() && xml.name() == QLatin1String("Relationship")) {
                QString target = xml.attribute("Target");
                target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
                target = QDir::cleanPath(target);
                relationTargets.insert(xml.attribute("Id"), target);
                kindTargets.insert(relationKind(xml.attribute("Type")), target);
            }
        }
        xml.finish();
    }
    {
        PartXml xml(*workbookPart, QStringLiteral("%1: xl/workbook.xml").arg(path));
        while (!xml.atEnd()) {
            xml.next();
            if (!xml.isStart())
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                const QString v = xml.attribute("date1904");
                date1904_ = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                QString id;
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        id = a.value().toString();
                if (names_.size() >= limits_.maxSheets)
                    throw WorkbookError(QStringLiteral("%1: a pasta de trabalho tem mais de %2 planilhas, o limite de leitura")
                                            .arg(path)
                                            .arg(limits_.maxSheets));
                names_ << xml.attribute("name");
                targets_ << relationTargets.value(id);
            }
        }
        xml.finish();
    }

    // The shared texts and the styles lie where the workbook's relations say,
    // or at their usual names. A workbook without texts or formats may have
    // neither; one that names a part it lacks is broken.
    auto namedPart = [&](const QString& kind, const QString& name) {
        std::unique_ptr<PartDevice> data = openPart(path, name, limits_.maxPartSize);
        if (!data && kindTargets.contains(kind))
            throw WorkbookError(QStringLiteral("%1: falta a parte %2, a que a pasta de trabalho se refere").arg(path, name));
        return data;
    };

    // Shared strings.
    const QString stringsName = kindTargets.value(QStringLiteral("sharedStrings"), QStringLiteral("xl/sharedStrings.xml"));
    if (const std::unique_ptr<PartDevice> data = namedPart(QStringLiteral("sharedStrings"), stringsName)) {
        hasSharedStrings_ = true;
        // One block of UTF-8 for all of them: a text costs its bytes and
        // four more, not an object of its own.
        auto strings = std::make_shared<SharedTexts>();
        PartXml xml(*data, QStringLiteral("%1: %2").arg(path, stringsName));
        while (!xml.atEnd()) {
            xml.next();
            if (!xml.isStart() || xml.name() != QLatin1String("si"))
                continue;
            if (qint64(strings->size()) >= limits_.maxCells)
                throw WorkbookError(QStringLiteral("%1: %2 tem mais de %3 textos, o limite de leitura")
                                        .arg(path, stringsName)
                                        .arg(limits_.maxCells));
            strings->append(readStringItem(xml));
        }
        xml.finish();
        strings->utf8.squeeze();
        strings->starts.shrink_to_fit();
        strings_ = std::move(strings);
    }

    // Styles: the number format and boldness of each cell format.
    const QString stylesName = kindTargets.value(QStringLiteral("styles"), QStringLiteral("xl/styles.xml"));
    if (const std::unique_ptr<PartDevice> data = namedPart(QStringLiteral("styles"), stylesName)) {
        hasStyles_ = true;
        QHash<int, QString> numberFormats;
        std::vector<bool> boldFonts;
        PartXml xml(*data, QStringLiteral("%1: %2").arg(path, stylesName));
        QString section;
        while (!xml.atEnd()) {
            xml.next();
            if (xml.isEnd() && (xml.name() == QLatin1String("fonts") || xml.name() == QLatin1String("cellXfs")))
                section.clear();
            if (!xml.isStart())
                continue;
            const auto name = xml.name();
            if (name == QLatin1String("numFmt")) {
                numberFormats.insert(xml.attribute("numFmtId").toInt(), xml.attribute("formatCode"));
            } else if (name == QLatin1String("fonts") || name == QLatin1String("cellXfs")) {
                section = name.toString();
            } else if (section == QLatin1String("fonts") && name == QLatin1String("font")) {
                boldFonts.push_back(false);
            } else if (section == QLatin1String("fonts") && name == QLatin1String("b") && !boldFonts.empty()) {
                const QString v = xml.attribute("val");
                boldFonts.back() = v.isEmpty() || v == QLatin1String("1") || v == QLatin1String("true");
            } else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
                const int id = xml.attribute("numFmtId").toInt();
                const int font = xml.attribute("fontId").toInt();
                Style style;
                style.numberFormat = numberFormats.contains(id) ? numberFormats.value(id) : builtinFormat(id);
                style.bold = font >= 0 && size_t(font) < boldFonts.size() && boldFonts[size_t(font)];
                styles_.push_back(style);
            }
        }
        xml.finish();
    }
}

Reader::~Reader() = default;

QStringList Reader::sheetNames() const { return names_; }

SheetContents Reader::sheet(const QString& name) const
{
    const qsizetype index = names_.indexOf(name);
    if (index < 0)
        throw WorkbookError(QStringLiteral("%1: não há planilha chamada \"%2\"").arg(path_, name));
    return sheet(int(index));
}

SheetContents Reader::sheet(int index) const
{
    if (index < 0 || index >= names_.size())
        throw WorkbookError(QStringLiteral("%1: não há planilha %2").arg(path_).arg(index));
    SheetContents contents;
    contents.name = names_.at(index);
    const std::unique_ptr<PartDevice> data = openPart(path_, targets_.at(index), limits_.maxPartSize);
    if (!data)
        throw WorkbookError(QStringLiteral("%1: falta a parte da planilha \"%2\" (%3)").arg(path_, contents.name, targets_.at(index)));
    auto fail = [&](const QString& where, const QString& reason) {
        return sheetError(path_, contents.name, where, reason);
    };
    const QString outside = QStringLiteral("fora da planilha (A1:XFD1048576)");

    PartXml xml(*data, QStringLiteral("%1: planilha \"%2\"").arg(path_, contents.name));
    std::vector<ColumnRange> widths;
    int row = -1;
    int column = -1;
    Cells& store = contents.cells;
    store.shared_ = strings_;
    store.date1904_ = date1904_;
    QHash<QString, quint32> formatIndex;
    // The format of each style, found once: -1 until a cell uses it.
    std::vector<qint64> styleFormat(styles_.size() + 1, -1);
    std::vector<bool> formatIsDate;  // by format index
    const qint64 stringCount = strings_ ? qint64(strings_->size()) : 0;
    const QString repeated = QStringLiteral("a célula aparece mais de uma vez na planilha");
    qint64 lastKey = -1;
    bool inPlaceOrder = true;  // each cell after the one before it, as spreadsheets write them
    while (!xml.atEnd()) {
        xml.next();
        if (!xml.isStart())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("col")) {
            // Ranges past the last column are cut there; empty ones say nothing.
            const qint64 first = parseIndex(xml.attribute("min"));
            const qint64 last = std::min<qint64>(parseIndex(xml.attribute("max")), kMaxColumns);
            if (first >= 1 && first <= last)
                widths.push_back({int(first - 1), int(last - 1), xml.attribute("width").toDouble()});
        } else if (name == QLatin1String("row")) {
            const QString r = xml.attribute("r");
            const qint64 number = r.isEmpty() ? qint64(row) + 2 : parseIndex(r);
            if (number < 1 || number > kMaxRows)
                throw fail(QStringLiteral("linha %1").arg(r.isEmpty() ? QString::number(number) : shown(r)), outside);
            row = int(number - 1);
            column = -1;
        } else if (name == QLatin1String("c")) {
            if (qint64(store.slots_.size()) >= limits_.maxCells)
                throw fail(QStringLiteral("linha %1").arg(row + 1),
                           QStringLiteral("mais de %1 células, o limite de leitura").arg(limits_.maxCells));
            // Where the cell lies: its reference, or the place after the
            // previous cell of the row.
            int cellRow = 0;
            int cellColumn = 0;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView ref = xml.attributeView(attributes, "r");
            if (ref.isEmpty()) {
                cellRow = std::max(row, 0);
                if (column + 1 >= kMaxColumns)
                    throw fail(cellPlace(cellReference(cellRow, column + 1)), outside);
                cellColumn = column + 1;
            } else {
                switch (parseReference(ref, cellRow, cellColumn)) {
                case Reference::Valid:
                    break;
                case Reference::Malformed:
                    throw fail(cellPlace(shown(ref.toString())), QStringLiteral("referência de célula inválida"));
                case Reference::OutsideSheet:
                    throw fail(cellPlace(shown(ref.toString())), outside);
                }
            }
            column = cellColumn;
            auto where = [&] { return cellPlace(cellReference(cellRow, cellColumn)); };
            // A second cell at a place: which one the file means is unknown.
            const qint64 key = cellKey(cellRow, cellColumn);
            if (key == lastKey)
                throw fail(where(), repeated);
            inPlaceOrder = inPlaceOrder && key > lastKey;
            lastKey = key;

            // Its format: style 0 is the plain one, whether or not the file lists it.
            const QStringView s = xml.attributeView(attributes, "s");
            const qint64 styleIndex = s.isEmpty() ? 0 : parseIndex(s);
            const Style* style = nullptr;
            if (styleIndex >= 0 && styleIndex < qint64(styles_.size()))
                style = &styles_[size_t(styleIndex)];
            else if (styleIndex < 0)
                throw fail(where(), QStringLiteral("índice de estilo inválido (%1)").arg(shown(s.toString())));
            else if (!hasStyles_ && styleIndex != 0)
                throw fail(where(), QStringLiteral("usa o estilo %1, mas o arquivo não tem estilos (xl/styles.xml)").arg(styleIndex));
            else if (styleIndex != 0)
                throw fail(where(), QStringLiteral("o estilo %1 não existe (há %2)").arg(styleIndex).arg(styles_.size()));
            // Style 0 stands for a style the file does not list (the plain one).
            const size_t styleSlot = style ? size_t(styleIndex) : styles_.size();
            if (styleFormat[styleSlot] < 0) {
                const QString code = !style || style->numberFormat.isEmpty() ? QStringLiteral("General") : style->numberFormat;
                auto format = formatIndex.constFind(code);
                if (format == formatIndex.cend()) {
                    format = formatIndex.insert(code, quint32(store.formats_.size()));
                    store.formats_ << code;
                    formatIsDate.push_back(isDateFormat(code));
                }
                styleFormat[styleSlot] = *format;
            }

            Cells::Slot cell;
            cell.row = quint32(cellRow);
            cell.column = quint16(cellColumn);
            cell.format = quint32(styleFormat[styleSlot]);
            if (style && style->bold)
                cell.flags |= Cells::Bold;
            const QString type = xml.attributeView(attributes, "t").toString();

            QString value;
            QString formula;
            bool hasValue = false;
            const int level = xml.depth();
            while (xml.next() != QXmlStreamReader::Invalid && xml.depth() >= level) {
                if (!xml.isStart())
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.text();
                    hasValue = true;
                } else if (xml.name() == QLatin1String("f")) {
                    formula = xml.text();
                } else if (xml.name() == QLatin1String("is")) {
                    value = readStringItem(xml);
                    hasValue = true;
                } else {
                    xml.skip();
                }
            }
            xml.check();

            // An empty value of a number or a date is no value.
            const bool numeric = type.isEmpty() || type == QLatin1String("n");
            const bool date = type == QLatin1String("d");
            CellType cellType = CellType::Empty;
            if (!hasValue || ((numeric || date) && value.trimmed().isEmpty())) {
                cellType = CellType::Empty;
            } else if (type == QLatin1String("s")) {
                if (!hasSharedStrings_)
                    throw fail(where(), QStringLiteral("usa textos compartilhados, mas o arquivo não tem xl/sharedStrings.xml"));
                const qint64 item = parseIndex(value);
                if (item < 0 || item >= stringCount)
                    throw fail(where(), QStringLiteral("o texto compartilhado %1 não existe (há %2)").arg(shown(value)).arg(stringCount));
                cellType = CellType::Text;
                cell.text = quint32(item);
                cell.flags |= Cells::SharedText;
            } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str")) {
                cellType = CellType::Text;
                store.keepText(cell, type == QLatin1String("str") ? unescapeText(value) : value);
            } else if (type == QLatin1String("b")) {
                cellType = CellType::Boolean;
                store.keepText(cell, value);
                cell.number = value.trimmed() == QLatin1String("1") ? 1 : 0;
            } else if (type == QLatin1String("e")) {
                cellType = CellType::Error;
                store.keepText(cell, value);
            } else if (date) {
                const QDateTime dateTime = QDateTime::fromString(value, Qt::ISODateWithMs);
                if (!dateTime.isValid())
                    throw fail(where(), QStringLiteral("data inválida (%1)").arg(shown(value)));
                cellType = CellType::Date;
                cell.flags |= Cells::IsoDate;
                store.keepText(cell, value);
                if (dateTime.date() >= QDate(1900, 1, 1))
                    cell.number = dateSerial(dateTime);
            } else {
                bool ok = false;
                cell.number = value.toDouble(&ok);
                if (!ok || !std::isfinite(cell.number))
                    throw fail(where(), QStringLiteral("valor numérico inválido (%1)").arg(shown(value)));
                cellType = formatIsDate[cell.format] ? CellType::Date : CellType::Number;
                // A date the workbook's calendar has no day for is an error
                // of the cell, not a date nobody can read.
                if (cellType == CellType::Date && !dateFromSerial(cell.number, date1904_).isValid())
                    throw fail(where(), QStringLiteral("data fora do intervalo da planilha (%1)").arg(shown(value)));
                store.keepText(cell, value);
            }
            cell.type = quint8(cellType);
            if (!formula.isEmpty()) {
                cell.flags |= Cells::HasFormula;
                store.formulas_.emplace(quint32(store.slots_.size()), formula);
            }
            store.slots_.push_back(cell);
        }
    }
    xml.finish();
    if (!inPlaceOrder) {
        // Cells out of order: an index by place, which also shows a place
        // given twice however far apart.
        std::vector<quint32>& byPlace = store.byPlace_;
        byPlace.resize(store.slots_.size());
        std::iota(byPlace.begin(), byPlace.end(), quint32(0));
        auto keyOf = [&store](quint32 index) { return cellKey(int(store.slots_[index].row), store.slots_[index].column); };
        std::stable_sort(byPlace.begin(), byPlace.end(), [&keyOf](quint32 a, quint32 b) { return keyOf(a) < keyOf(b); });
        const auto twice = std::adjacent_find(byPlace.begin(), byPlace.end(),
                                              [&keyOf](quint32 a, quint32 b) { return keyOf(a) == keyOf(b); });
        if (twice != byPlace.end()) {
            const Cells::Slot& slot = store.slots_[*twice];
            throw fail(cellPlace(cellReference(int(slot.row), slot.column)), repeated);
        }
    }
    contents.columnWidths = columnWidths(widths);
    return contents;
}

}  // namespace platform::workbook
