/*
 * Runs SQL on Firebird and hands out the rows as typed fields. open() or exec() prepares the text,
 * turns ":name" into positional parameters, packs the values into the engine's input message and
 * then executes it or opens a cursor. fetchOne() copies rows as raw bytes into chunks owned by the
 * query; fields decode them on demand, unless a row was edited and has values of its own. The
 * statement's text and the catalogue tell whether it writes, which decides the transaction it runs
 * on. Prepared statements can pass from one query to the next through a StatementReuse pool.
 */
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/db/FbApi.h"

#include <QDebug>
#include <QLocale>
#include <atomic>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace Firebird;
using platform::Decimal;

namespace platform::db {

namespace {

constexpr unsigned kLatin1 = 21;   // ISO8859_1
// The character set of raw bytes: a VARCHAR column in it decodes to a QByteArray, and a parameter
// in it is not relabelled as Latin-1.
constexpr unsigned kOctets = 1;
// Firebird counts dates in days from this one, so 18 November 1858 is stored as 1 and earlier
// dates are negative.
const QDate kIscEpoch(1858, 11, 17);

// Expects the type with its low bit cleared. Firebird uses that bit to mark a nullable column, and
// a code that still carries it would fall to Unknown. An integer type with a scale is reported as
// Numeric, whatever its width.
FieldType fieldTypeOf(unsigned sqlType, int subType, int scale)
{
    switch (sqlType) {
    case SQL_SHORT: return scale ? FieldType::Numeric : FieldType::SmallInt;
    case SQL_LONG: return scale ? FieldType::Numeric : FieldType::Integer;
    case SQL_INT64: return scale ? FieldType::Numeric : FieldType::BigInt;
    case SQL_FLOAT: return FieldType::Float;
    case SQL_DOUBLE: case SQL_D_FLOAT: return FieldType::Double;
    case SQL_TEXT: return FieldType::Char;
    case SQL_VARYING: return FieldType::VarChar;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_TIMESTAMP: return FieldType::Timestamp;
    case SQL_BLOB: return subType == 1 ? FieldType::TextBlob : FieldType::BinaryBlob;
    case SQL_BOOLEAN: return FieldType::Boolean;
    case SQL_NULL: return FieldType::Null;
    default: return FieldType::Unknown;
    }
}

// Gives 1 for zero or a negative n, so callers can pass -scale without testing it first. The
// largest power that fits is 10^18.
qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}


// Text of a scaled integer with a decimal comma and no trailing zeros. For v = -1250 and scale =
// -2, p is 100, the fraction "50" shortens to "5" and the result is "-12,5". For v = 5 the
// fraction is padded to "05", giving "0,05"; for v = 1200 it vanishes and "12" is left.
QString scaledText(qint64 v, int scale)
{
    if (scale >= 0)
        return QString::number(v * pow10(scale));
    const qint64 p = pow10(-scale);
    const bool negative = v < 0;
    // The smallest qint64 has no positive counterpart, so 1 is added before the sign changes and
    // given back once the number is unsigned.
    const quint64 a = negative ? quint64(-(v + 1)) + 1 : quint64(v);
    QString frac = QString::number(a % quint64(p)).rightJustified(-scale, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString s = QString::number(a / quint64(p));
    if (!frac.isEmpty())
        s += QLatin1Char(',') + frac;
    if (negative && s != QLatin1String("0"))
        s.prepend(QLatin1Char('-'));
    return s;
}

QDate decodeDate(ISC_DATE d) { return kIscEpoch.addDays(d); }
// An ISC_TIME counts ten-thousandths of a second: 10:00 is 360000000, or 36000000 ms. What lies
// below a millisecond is cut off here, and encodeTime() multiplies by 10 to go back.
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }
ISC_DATE encodeDate(const QDate& d) { return ISC_DATE(kIscEpoch.daysTo(d)); }
ISC_TIME encodeTime(const QTime& t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }

// Statements that define routines keep their ":variables".
bool definesRoutine(const QString& sql)
{
    // The pattern is tied to the first word, so a "create" further on does not match. "execute
    // block" is covered too, while "execute procedure P(:A)" is not and has its parameters
    // replaced.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(create|alter|recreate|execute\\s+block)\\b"), QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// Replaces each ":name" outside literals and comments by "?" and records the
// names in order.
QString positionalSql(const QString& sql, std::vector<QString>& names)
{
    // "where A = :x and B = ':y'" becomes "where A = ? and B = ':y'" with names = {X}. A name used
    // twice is recorded twice, because buildInput() pairs the names with the question marks by
    // position.
    names.clear();
    if (definesRoutine(sql))
        return sql;
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // Quoted text is copied untouched, so a colon in it starts no parameter. A doubled quote
        // is seen as two literals in a row, which copies the same characters.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n && sql[j] != c)
                ++j;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out += sql.mid(i, j - i);
            i = j - 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j - 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < n && isIdent(sql[j]))
                ++j;
            // In capitals, as setParam() stores its keys; the two must agree or the value would
            // not be found and NULL would be sent.
            names.push_back(sql.mid(i + 1, j - i - 1).toUpper());
            out += QLatin1Char('?');
            // Set back by one, since the loop's own increment moves on to the character after the
            // name.
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

// The words of a statement or a routine's source outside its literals and
// comments: keywords and plain identifiers in capitals, quoted identifiers
// as written, and each other character that is not blank as a word of its
// own.
std::vector<QString> sqlWords(const QString& sql)
{
    // For select "a b", f(x) from T where c = 'update' the words are SELECT, a b, the comma, F, (,
    // X, ), FROM, T, WHERE, C and =. The literal yields no word, so an "update" inside a string is
    // not mistaken for a write.
    std::vector<QString> words;
    const qsizetype n = sql.size();
    auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('\'')) {
            while (++i < n && sql[i] != c) {
            }
        } else if (c == QLatin1Char('"')) {
            const qsizetype start = i + 1;
            while (++i < n && sql[i] != c) {
            }
            // The quotes are dropped and the case is kept, which is the form in which the
            // catalogue holds such a name.
            words.push_back(sql.mid(start, i - start));
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            // Left on the closing slash, which the loop's increment then passes; a comment without
            // an end takes the rest of the text.
            i = j < 0 ? n : j + 1;
        } else if (isIdent(c)) {
            const qsizetype start = i;
            while (i + 1 < n && isIdent(sql[i + 1]))
                ++i;
            words.push_back(sql.mid(start, i - start + 1).toUpper());
        } else {
            words.push_back(QString(c));
        }
    }
    return words;
}

bool isNameWord(const QString& w)
{
    // Numbers count as words in sqlWords(), so the first character has to tell a name from them
    // and from punctuation.
    return !w.isEmpty() && (w[0].isLetter() || w[0] == QLatin1Char('_'));
}

}  // namespace

// What a select's text tells of its writes: a lock clause, and the names it
// reads from (after from, join or a comma) or calls (before a parenthesis),
// among which the procedures and functions it runs.
struct SelectWords {
    bool locks = false;
    // Sorted and without duplicates. Tables, columns and built-in functions get in as well; that
    // does no harm, as routinesWrite() reacts just to names it knows as writing routines.
    std::vector<QString> names;
};

namespace {

// "select F(A), B from P(1) join T with lock" gives locks = true and names {B, F, P, T}. P is
// found twice, after FROM and before its parenthesis, and the duplicate is removed at the end.
SelectWords selectWords(const QString& sql)
{
    SelectWords r;
    const std::vector<QString> w = sqlWords(sql);
    const size_t n = w.size();
    for (size_t i = 0; i < n; ++i) {
        if (w[i] == QLatin1String("WITH") && i + 1 < n && w[i + 1] == QLatin1String("LOCK"))
            r.locks = true;
        if (w[i] == QLatin1String("FROM") || w[i] == QLatin1String("JOIN") || w[i] == QLatin1String(",")) {
            // LATERAL stands between the join and the name, so it is stepped over.
            size_t j = i + 1;
            if (j < n && w[j] == QLatin1String("LATERAL"))
                ++j;
            if (j < n && isNameWord(w[j]))
                r.names.push_back(w[j]);
        } else if (isNameWord(w[i]) && i + 1 < n && w[i + 1] == QLatin1String("(")) {
            r.names.push_back(w[i]);
        }
    }
    std::sort(r.names.begin(), r.names.end());
    r.names.erase(std::unique(r.names.begin(), r.names.end()), r.names.end());
    return r;
}

// What a routine's source writes in the transaction it runs in, or may: a
// write, a lock, a statement built at run time, an autonomous transaction
// are work, unless every write is an insert, update, delete or merge of one
// of the transaction's own temporary tables (`scratchTables`), which is
// scratch. A write whose table cannot be told counts as work.
enum class SourceWrites { Nothing, Scratch, Work };

SourceWrites sourceWrites(const QString& source, const std::set<QString>& scratchTables)
{
    const std::vector<QString> w = sqlWords(source);
    // Reading past the last word gives an empty string, so the lookahead below needs no bounds
    // checks. An empty name is not among the temporary tables, and a write cut short therefore
    // counts as work.
    const auto at = [&](size_t i) { return i < w.size() ? w[i] : QString(); };
    SourceWrites found = SourceWrites::Nothing;
    for (size_t i = 0; i < w.size(); ++i) {
        const QString& x = w[i];
        const QString next = at(i + 1);
        // These three decide the matter at once, since nothing read later could lower the result.
        if (x == QLatin1String("AUTONOMOUS") || (x == QLatin1String("WITH") && next == QLatin1String("LOCK"))
            || (x == QLatin1String("EXECUTE") && next == QLatin1String("STATEMENT")))
            return SourceWrites::Work;
        if (x != QLatin1String("INSERT") && x != QLatin1String("UPDATE") && x != QLatin1String("DELETE")
            && x != QLatin1String("MERGE"))
            continue;
        // The table written: INSERT INTO t, UPDATE OR INSERT INTO t, UPDATE t,
        // DELETE FROM t, MERGE INTO t.
        size_t j = i + 1;
        // In UPDATE OR INSERT INTO T, j moves from OR to INTO and then, by the next test, to T.
        if (x == QLatin1String("UPDATE") && at(j) == QLatin1String("OR") && at(j + 1) == QLatin1String("INSERT"))
            j += 2;
        if (at(j) == QLatin1String("INTO") || at(j) == QLatin1String("FROM"))
            ++j;
        if (!scratchTables.contains(at(j)))
            return SourceWrites::Work;
        found = SourceWrites::Scratch;
        // Reading goes on after the table's name, so the INSERT of an UPDATE OR INSERT is not
        // examined a second time.
        i = j;
    }
    return found;
}

// A statement of metadata that creates, changes or drops a routine (the
// words before its body name what it is about).
bool changesRoutines(const QString& ddl)
{
    // The first 200 characters hold the verb and the kind of object, which spares splitting a long
    // body. A table that merely has one of these words near its start also answers true; the price
    // is one more reading of the catalogue.
    const std::vector<QString> w = sqlWords(ddl.left(200));
    return std::any_of(w.begin(), w.end(), [](const QString& x) {
        return x == QLatin1String("PROCEDURE") || x == QLatin1String("FUNCTION") || x == QLatin1String("PACKAGE");
    });
}

QString typeError(const QVariant& v, const char* what)
{
    return QStringLiteral("'%1' is not a valid %2 value").arg(v.toString(), QLatin1String(what));
}

// buildInput() sends such values as text to number, date and time parameters, and locate()
// compares as text when either side is one.
bool isTextual(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QChar;
}

// A number held in a QVariant as text, or an error in the words the other
// getters use.
Decimal decimalFromText(const QString& text)
{
    // The SQL form is tried first, so a text that both parsers accept takes that reading.
    if (const auto d = Decimal::parseSql(text))
        return *d;
    if (const auto d = Decimal::parseBrazilian(text))
        return *d;
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}

// SQL text of an amount with the decimal comma, as NUMERIC columns read.
QString decimalText(const Decimal& d) { return d.toSql().replace(QLatin1Char('.'), QLatin1Char(',')); }

// Owns an open blob until it is closed. A successful close releases the
// handle itself; a blob left behind by a failure (a segment refused, a close
// that fails) is released here.
class BlobHandle {
public:
    // Takes over the handle, which may be null after a failed open; callers build this object
    // before they check the status, so the destructor tests for null.
    explicit BlobHandle(IBlob* blob) : blob_(blob) {}
    ~BlobHandle()
    {
        if (blob_)
            blob_->release();
    }
    BlobHandle(const BlobHandle&) = delete;
    BlobHandle& operator=(const BlobHandle&) = delete;

    IBlob* operator->() const { return blob_; }
    void close(fb::Status& status)
    {
        blob_->close(status.get());
        // The pointer is dropped before check() can throw, and just on success. Otherwise the
        // destructor would release a handle that the close has already released, or leak one that
        // it has not.
        if (!status.failed())
            blob_ = nullptr;
        status.check();
    }

private:
    IBlob* blob_;
};

// Reads a whole blob.
QByteArray readBlob(IAttachment* att, ITransaction* tra, const ISC_QUAD& id)
{
    fb::Status status;
    // The API takes a pointer to a non-const id, hence the cast.
    BlobHandle blob(att->openBlob(status.get(), tra, const_cast<ISC_QUAD*>(&id), 0, nullptr));
    status.check();
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(status.get(), sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means the segment is longer than the chunk and the rest comes with the
        // next call. Both results carry data, and segment borders are not kept.
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
            data.append(chunk, got);
            continue;
        }
        if (r == IStatus::RESULT_NO_DATA)
            break;
        status.check();
        break;
    }
    blob.close(status);
    return data;
}

// Creates the blob and returns the id to be stored in a parameter. 70000 bytes go out as segments
// of 32768, 32768 and 4464. Empty data makes an empty blob, not a NULL. The id belongs to the
// transaction given here, so the statement that stores it has to run on the same one.
ISC_QUAD writeBlob(IAttachment* att, ITransaction* tra, const QByteArray& data)
{
    fb::Status status;
    ISC_QUAD id{};
    BlobHandle blob(att->createBlob(status.get(), tra, &id, 0, nullptr));
    status.check();
    for (qsizetype pos = 0; pos < data.size(); pos += 32768) {
        const unsigned len = unsigned(std::min<qsizetype>(32768, data.size() - pos));
        blob->putSegment(status.get(), len, data.constData() + pos);
        status.check();
    }
    blob.close(status);
    return id;
}

std::atomic<long long> statementsSentCount{0};
// The single slot for a recorder: constructing one fills it and destroying one empties it. While
// it is null, statements run without their plans being read.
PlanRecorder* planRecorder = nullptr;

}  // namespace

PlanRecorder::PlanRecorder() { planRecorder = this; }
PlanRecorder::~PlanRecorder() { planRecorder = nullptr; }
PlanRecorder* activePlanRecorder() { return planRecorder; }

// Statements are told apart by their text. A repeat raises the count and keeps the plan of the
// first run.
void PlanRecorder::record(const QString& sql, const QString& plan)
{
    for (Statement& s : statements_)
        if (s.sql == sql) {
            ++s.times;
            return;
        }
    statements_.push_back({sql, plan});
}

std::vector<std::pair<PlanRecorder::Statement, QStringList>> PlanRecorder::fullScans(const QStringList& prefixes) const
{
    // Looks for a plan line such as: Table "CLIENTS" as "C" Full Scan. The [^\n]* keeps the match
    // within one line, so a table is not paired with the scan of the next. Its format is that of
    // the detailed plan which plan() asks for.
    static const QRegularExpression varredura(QStringLiteral("Table \"([A-Z0-9_$]+)\"[^\n]*Full Scan"));
    std::vector<std::pair<Statement, QStringList>> r;
    for (const Statement& s : statements_) {
        QStringList tabelas;
        for (auto m = varredura.globalMatch(s.plan); m.hasNext();) {
            const QString tabela = m.next().captured(1);
            // A table is listed once per statement, even if several prefixes or several scans
            // match. With no prefixes nothing is listed.
            for (const QString& p : prefixes)
                if (tabela.startsWith(p) && !tabelas.contains(tabela))
                    tabelas << tabela;
        }
        if (!tabelas.isEmpty())
            r.emplace_back(s, tabelas);
    }
    return r;
}

// Stands in for a null date in asDate() and asDateTime(). It is also day zero of asDouble(), where
// 1 January 1900 gives 2.
QDate zeroDate() { return QDate(1899, 12, 30); }

// Makes a complete literal with its outer quotes: O'Neil becomes 'O''Neil'.
QString quotedSql(const QString& text)
{
    // Mapped first, so a typographic quote becomes a plain one and is doubled.
    QString s = plainLatin1(text);
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// ---------------------------------------------------------------------------

struct Query::Prepared {
    // The whole statement, row restriction included, with its ":names" still in place. prepare()
    // compares it to decide whether this statement still serves, and the reuse pool uses it as its
    // key.
    QString text;
    Database* database = nullptr;
    IStatement* statement = nullptr;
    unsigned type = 0;
    SelectWords words;  // a select's (see selectWords)
    // One entry per question mark, in order and with repeats.
    std::vector<QString> paramNames;
    IMessageMetadata* input = nullptr;
    IMessageMetadata* output = nullptr;

    // The pointers are null when a preparation failed part-way, so each is tested. This object
    // owns one reference to each interface.
    ~Prepared()
    {
        if (input)
            input->release();
        if (output)
            output->release();
        if (statement)
            statement->release();  // freeing a statement of a lost attachment is not worth reporting
    }
};

Query::Query(Database* database, Transaction* transaction)
{
    setDatabase(database);
    // May be null, in which case transaction() falls back to the database's default one.
    transaction_ = transaction;
}

// The order matters. Rows point into the chunks, so they go before the chunks return to the pool;
// the cursor is closed before its statement is offered for reuse, where another query could open
// it at once.
Query::~Query()
{
    rows_.clear();
    releaseChunks();
    closeCursor();
    letGoPrepared();
    if (database_)
        database_->detach(this);
}

// keep() takes the statement over when a reuse is active for its database and then leaves
// prepared_ empty. When it refuses, prepared_ is unchanged and is freed here.
void Query::letGoPrepared()
{
    if (prepared_ && !StatementReuse::keep(prepared_->database, prepared_))
        prepared_.reset();
}

// The result and the statement belong to the old attachment, so they are released while database_
// still points to it. The statement is freed, not offered for reuse.
void Query::setDatabase(Database* database)
{
    if (database_ == database)
        return;
    close();
    unprepare();
    if (database_)
        database_->detach(this);
    database_ = database;
    if (database_)
        database_->attach(this);
}

// The open cursor belongs to the old transaction and is closed. The prepared statement stays,
// since it depends on the attachment and not on the transaction.
void Query::setTransaction(Transaction* transaction)
{
    if (transaction_ == transaction)
        return;
    close();
    transaction_ = transaction;
}

Transaction* Query::transaction() const
{
    if (transaction_)
        return transaction_;
    return database_ ? database_->defaultTransaction() : nullptr;
}

// Closes the result but keeps the prepared statement and the parameter values. Setting the same
// text again therefore costs no new preparation.
void Query::setSql(const QString& text)
{
    close();
    sql_.clear();
    if (!text.isEmpty())
        sql_ << text;
}

void Query::setRowRestriction(const QString& alias, const QString& condition)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    // The alias is pasted into the statement by statementText(), so it has to be a plain
    // identifier. The condition is pasted as given and may hold ":names" of its own.
    if (!condition.trimmed().isEmpty() && !identifier.match(alias).hasMatch())
        throw DatabaseError(QStringLiteral("Invalid alias for a row restriction: %1").arg(alias));
    const QString novo = condition.trimmed().isEmpty() ? QString() : condition;
    // An unchanged restriction leaves an open result alone. With both conditions empty the alias
    // makes no difference.
    if (novo == restriction_ && (novo.isEmpty() || alias == restrictionAlias_))
        return;
    close();
    restriction_ = novo;
    restrictionAlias_ = novo.isEmpty() ? QString() : alias;
}

// With the text "select A from T", alias Q and condition "A > 1", this gives select * from (select
// A from T) Q where (A > 1), apart from line breaks. The condition thus sees the result's columns,
// not those of the tables beneath.
QString Query::statementText() const
{
    const QString text = sqlText();
    if (restriction_.isEmpty() || text.trimmed().isEmpty())
        return text;
    // Each part on its own line: a line comment ending the statement ends
    // before the closing parenthesis.
    return QStringLiteral("select * from (\n") + text + QStringLiteral("\n) ") + restrictionAlias_
           + QStringLiteral(" where (\n") + restriction_ + QStringLiteral("\n)");
}

void Query::setParam(const QString& name, const QVariant& value) { paramValues_.insert(name.toUpper(), value); }

// A name that was not set gives an invalid QVariant, which buildInput() sends as NULL.
QVariant Query::param(const QString& name) const { return paramValues_.value(name.toUpper()); }

// Read from the text without preparing it, in order of first appearance and without repeats. A
// statement that defines a routine yields none.
QStringList Query::paramNames()
{
    std::vector<QString> names;
    positionalSql(statementText(), names);
    QStringList out;
    for (const QString& n : names)
        if (!out.contains(n))
            out << n;
    return out;
}

// Frees the statement outright, past the reuse pool; the cursor goes first because it runs on that
// statement.
void Query::unprepare()
{
    closeCursor();
    prepared_.reset();
}

void Query::prepare()
{
    if (!database_)
        throw DatabaseError(QStringLiteral("Query has no database"));
    Transaction* tr = transaction();
    if (!tr)
        throw DatabaseError(QStringLiteral("Query has no transaction"));
    const QString text = statementText();
    // The usual case of a repeated run: same text, same database and still connected, so the
    // statement serves as it is. The transaction is not compared.
    if (prepared_ && prepared_->text == text && prepared_->database == database_ && database_->connected())
        return;
    closeCursor();
    letGoPrepared();
    if (text.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("SQL statement is empty"));
    // A statement taken from the pool brings its parameter names, metadata and select words with
    // it, so nothing further is asked of the engine.
    if (auto kept = StatementReuse::take(database_, text)) {
        prepared_ = std::move(kept);
        return;
    }

    // Built apart and moved into prepared_ at the end. If a step below throws, the parts obtained
    // so far are released and prepared_ stays empty, so the next call starts afresh.
    auto p = std::make_unique<Prepared>();
    p->text = text;
    p->database = database_;
    const QByteArray sql = toLatin1Statement(positionalSql(text, p->paramNames));
    fb::Status status;
    IAttachment* att = database_->handle();
    // A length of 0 tells the engine that the text ends at its null byte. The 3 is the SQL
    // dialect, in which double quotes enclose identifiers, as sqlWords() assumes.
    p->statement = att->prepare(status.get(), tr->handle(), 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    p->type = p->statement->getType(status.get());
    status.check();
    p->input = p->statement->getInputMetadata(status.get());
    status.check();
    p->output = p->statement->getOutputMetadata(status.get());
    status.check();
    // Read once per prepared statement and reused on later opens. Other kinds of statement count
    // as work without a look at their words.
    if (p->type == isc_info_sql_stmt_select)
        p->words = selectWords(text);
    prepared_ = std::move(p);
}

namespace {

// The input message: its layout and its bytes. meta is one reference that the destructor gives
// back, even when it is the statement's own metadata, for which buildInput() adds a reference
// first.
struct BoundInput {
    IMessageMetadata* meta = nullptr;
    std::vector<unsigned char> buffer;
    ~BoundInput()
    {
        if (meta)
            meta->release();
    }
};

// Releases the metadata builder on every path out of the input's build.
struct BuilderGuard {
    IMetadataBuilder* builder;
    ~BuilderGuard()
    {
        if (builder)
            builder->release();
    }
};

bool isDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

// A column's scaled integer as a Decimal. The usual case (up to four places,
// well inside the range) is a multiplication, read for every amount of a
// walk; the rest goes through Decimal::fromScaled.
Decimal exactScaled(qint64 value, int scale)
{
    static constexpr qint64 factor[] = {1, 10, 100, 1000, 10000};  // 10^(places + scale)
    // Within this bound even the largest factor cannot overflow.
    constexpr qint64 safe = std::numeric_limits<qint64>::max() / 10000;
    // With four decimal places, 1250 at scale -2 takes factor[2] = 100 and becomes 125000 units,
    // which is 12.5. A positive scale, or more places than a Decimal has, would index outside the
    // table and goes the other way.
    if (scale <= 0 && scale >= -Decimal::places && value <= safe && value >= -safe)
        return Decimal::fromUnits(value * factor[Decimal::places + scale]);
    return Decimal::fromScaled(value, scale);
}

// An amount given for a parameter that is no integer, NUMERIC or DECIMAL:
// the plain value that type takes, or its SQL text.
QVariant decimalFor(const Decimal& d, unsigned type)
{
    // The integer types keep the Decimal, so scaledParam() can scale it without passing through a
    // double. Dates, times and character types get the SQL text.
    switch (type) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64:
        return QVariant::fromValue(d);
    case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT:
        return QVariant(d.toDouble());
    case SQL_BOOLEAN:
        return QVariant(!d.isZero());
    default:
        return QVariant(d.toSql());
    }
}

// The integer an integer, NUMERIC or DECIMAL parameter of that type and
// scale stores for a number; empty when it does not fit.
std::optional<qint64> scaledParam(const QVariant& v, unsigned type, int scale)
{
    // 12.5 or 7 for a column of scale -2 becomes 1250 or 700. An empty result is not an error
    // here: buildInput() then sends the number as text. A value that is no number at all throws
    // instead.
    qint64 x = 0;
    if (isDecimal(v)) {
        try {
            x = v.value<Decimal>().toScaled(scale);
        } catch (const std::overflow_error&) {
            return std::nullopt;
        }
    } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble() * double(pow10(-scale));
        // 9.2e18 lies just below the limit of qint64, so llround() stays within its range.
        // Infinities and NaN are turned away here as well.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return std::nullopt;
        x = std::llround(d);
    } else {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (!ok)
            throw DatabaseError(typeError(v, "parameter"));
        if (__builtin_mul_overflow(n, pow10(-scale), &x))
            return std::nullopt;
    }
    // The narrower types are checked after scaling: 40000 fits a SMALLINT no more than 400.00 at
    // scale -2 does.
    if (type == SQL_SHORT && (x < std::numeric_limits<short>::min() || x > std::numeric_limits<short>::max()))
        return std::nullopt;
    if (type == SQL_LONG && (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()))
        return std::nullopt;
    return x;
}

// Builds the input message: each parameter keeps the type the statement
// declares, except text given for a non-text parameter, which goes as text
// for the engine to convert (and to refuse with its own words). A number
// too large for its parameter goes as text too, so the engine refuses it
// instead of a wrapped value reaching the table.
void buildInput(BoundInput& in, IMessageMetadata* declared, const std::vector<QString>& names,
                const QHash<QString, QVariant>& values, IAttachment* att, ITransaction* tra)
{
    // Works in two passes. The first settles how each value travels, either in the declared type
    // or as text; the second writes the bytes. Between them the message's layout is fixed, because
    // the offsets depend on those choices.
    fb::Status status;
    const unsigned count = declared->getCount(status.get());
    status.check();
    if (count == 0)
        return;
    std::vector<QVariant> vals(count);
    std::vector<QByteArray> texts(count);
    std::vector<qint64> scaledValues(count);
    std::vector<char> comoTexto(count, 0);
    // The statement's own message serves when every parameter takes its
    // declared type and may be null: no new message for the engine to map.
    bool declarada = true;
    for (unsigned i = 0; i < count; ++i) {
        // A parameter without a value goes as NULL, and so does one without a name, such as a
        // plain "?" in the text.
        vals[i] = i < names.size() ? values.value(names[i]) : QVariant();
        const unsigned tipoDeclarado = declared->getType(status.get(), i);
        // The low bit says that the parameter may be null. If one lacks it, a new message is built
        // in which each type carries it.
        declarada = declarada && (tipoDeclarado & 1u);
        const unsigned type = tipoDeclarado & ~1u;
        const int scale = declared->getScale(status.get(), i);
        status.check();
        QVariant& v = vals[i];
        const bool null = !v.isValid() || v.isNull();
        bool asText = false;
        if (!null) {
            if (isDecimal(v))
                v = decimalFor(v.value<Decimal>(), type);
            switch (type) {
            case SQL_TEXT: case SQL_VARYING:
                asText = true;
                break;
            case SQL_BLOB: case SQL_NULL: case SQL_BOOLEAN:
                break;
            case SQL_SHORT: case SQL_LONG: case SQL_INT64:
                asText = isTextual(v);
                if (!asText) {
                    // The scaled integer is kept for the second pass, so the conversion and its
                    // range checks are done once.
                    if (const auto x = scaledParam(v, type, scale)) {
                        scaledValues[i] = *x;
                    } else {
                        v = isDecimal(v) ? QVariant(v.value<Decimal>().toSql()) : QVariant(v.toString());
                        asText = true;
                    }
                }
                break;
            default:
                asText = isTextual(v);
            }
        }
        if (asText) {
            // Bytes go as they are; other values are mapped to Latin-1.
            texts[i] = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : toLatin1(v.toString());
            // A Latin-1 text that fits its CHAR or VARCHAR parameter goes as
            // declared (a CHAR padded with spaces, as the engine would).
            const unsigned cs = declared->getCharSet(status.get(), i);
            const unsigned tamanho = declared->getLength(status.get(), i);
            status.check();
            // Latin-1 takes one byte per character, so the byte count can be compared with the
            // declared length. A longer text goes in a VARCHAR of its own size, and the engine
            // decides what to do with it.
            const bool cabe = (type == SQL_TEXT || type == SQL_VARYING) && cs == kLatin1
                              && unsigned(texts[i].size()) <= tamanho;
            if (!cabe) {
                comoTexto[i] = 1;
                declarada = false;
            }
        }
    }
    if (declarada) {
        // BoundInput releases its metadata when it ends, so the borrowed pointer needs a reference
        // of its own.
        declared->addRef();
        in.meta = declared;
    } else {
        // The builder starts from the declared message, so parameters that keep their type need no
        // more than the null bit set below.
        BuilderGuard guard{declared->getBuilder(status.get())};
        status.check();
        IMetadataBuilder* builder = guard.builder;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned type = declared->getType(status.get(), i) & ~1u;
            if (comoTexto[i]) {
                const unsigned cs = declared->getCharSet(status.get(), i);
                builder->setType(status.get(), i, SQL_VARYING + 1);
                // At least 1, so that an empty text still gets a valid VARCHAR.
                builder->setLength(status.get(), i, unsigned(std::max<qsizetype>(texts[i].size(), 1)));
                // A text parameter of raw bytes keeps that character set; marked as Latin-1, its
                // bytes would be subject to conversion. The rest goes as Latin-1, whatever the
                // declared set, and the engine converts it.
                builder->setCharSet(status.get(), i,
                                    (type == SQL_TEXT || type == SQL_VARYING) && cs == kOctets ? kOctets : kLatin1);
                builder->setScale(status.get(), i, 0);
                builder->setSubType(status.get(), i, 0);
            } else {
                builder->setType(status.get(), i, type + 1);
            }
            status.check();
        }
        in.meta = builder->getMetadata(status.get());
    }
    status.check();
    // Types and offsets are read from in.meta from here on, not from the declared message, since a
    // parameter sent as text shifts those after it.
    in.buffer.assign(in.meta->getMessageLength(status.get()), 0);
    unsigned char* buf = in.buffer.data();
    for (unsigned i = 0; i < count; ++i) {
        const unsigned type = in.meta->getType(status.get(), i) & ~1u;
        const unsigned off = in.meta->getOffset(status.get(), i);
        const unsigned nullOff = in.meta->getNullOffset(status.get(), i);
        status.check();
        const QVariant& v = vals[i];
        auto* nullFlag = reinterpret_cast<short*>(buf + nullOff);
        if (!v.isValid() || v.isNull()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        unsigned char* dst = buf + off;
        // A conversion that fails still copies its bytes, but the test after the switch throws
        // before the message can be sent.
        bool ok = true;
        switch (type) {
        case SQL_VARYING: {
            // A VARCHAR in a message is a two-byte length followed by the characters.
            const QByteArray& t = texts[i];
            const auto len = static_cast<unsigned short>(t.size());
            std::memcpy(dst, &len, 2);
            std::memcpy(dst + 2, t.constData(), size_t(t.size()));
            break;
        }
        case SQL_TEXT: {
            // A declared CHAR (see above): the text, then spaces.
            const QByteArray& t = texts[i];
            const unsigned tamanho = in.meta->getLength(status.get(), i);
            std::memset(dst, ' ', tamanho);
            std::memcpy(dst, t.constData(), size_t(t.size()));
            break;
        }
        // Already checked to fit their type.
        case SQL_SHORT: { const auto x = static_cast<short>(scaledValues[i]); std::memcpy(dst, &x, sizeof x); break; }
        case SQL_LONG: { const auto x = static_cast<int>(scaledValues[i]); std::memcpy(dst, &x, sizeof x); break; }
        case SQL_INT64: { const qint64 x = scaledValues[i]; std::memcpy(dst, &x, sizeof x); break; }
        case SQL_FLOAT: { const float x = v.toFloat(&ok); std::memcpy(dst, &x, sizeof x); break; }
        case SQL_DOUBLE: case SQL_D_FLOAT: { const double x = v.toDouble(&ok); std::memcpy(dst, &x, sizeof x); break; }
        case SQL_BOOLEAN: {
            const unsigned char x = v.toBool() ? 1 : 0;
            *dst = x;
            break;
        }
        case SQL_TYPE_DATE: {
            // A timestamp given for a DATE loses its time; in the same way a TIME parameter takes
            // just the time, and a TIMESTAMP takes a plain date as midnight.
            const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            ok = d.isValid();
            const ISC_DATE x = encodeDate(d);
            std::memcpy(dst, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME: {
            const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
            ok = t.isValid();
            const ISC_TIME x = encodeTime(t);
            std::memcpy(dst, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            ok = dt.isValid();
            ISC_TIMESTAMP x{encodeDate(dt.date()), encodeTime(dt.time())};
            std::memcpy(dst, &x, sizeof x);
            break;
        }
        case SQL_BLOB: {
            const int sub = in.meta->getSubType(status.get(), i);
            const QByteArray data = (sub == 1 && v.typeId() != QMetaType::QByteArray) ? toLatin1(v.toString()) : v.toByteArray();
            // The blob is written at once and the message carries its id, so this work in the
            // transaction comes before the statement itself runs.
            const ISC_QUAD id = writeBlob(att, tra, data);
            std::memcpy(dst, &id, sizeof id);
            break;
        }
        // A parameter used as "? is null" has no data; its null flag says it all.
        case SQL_NULL:
            break;
        default:
            throw DatabaseError(QStringLiteral("Unsupported parameter type %1").arg(type));
        }
        if (!ok)
            throw DatabaseError(typeError(v, "parameter"));
    }
}

}  // namespace

// Bookkeeping queries opened to read the catalogue are left out of this count.
long long statementsSent() { return statementsSentCount.load(); }

// Callers make sure that a recorder is active and the statement prepared. A plan that cannot be
// read is recorded as a note, so recording does not stop the statement from running.
void Query::recordPlan()
{
    QString texto;
    try {
        texto = plan();
    } catch (const DatabaseError& e) {
        texto = QStringLiteral("(no plan: ") + QString::fromUtf8(e.what()) + QLatin1Char(')');
    }
    planRecorder->record(prepared_->text, texto);
}

QString Query::plan()
{
    prepare();
    fb::Status status;
    // The true asks for the detailed plan, whose "Full Scan" lines fullScans() searches for.
    const char* texto = prepared_->statement->getPlan(status.get(), true);
    status.check();
    return texto ? QString::fromLatin1(texto).trimmed() : QString();
}

void Query::open()
{
    // Opening an open query does nothing, so new parameter values take effect after a close().
    if (open_)
        return;
    beforeOpen();
    prepare();
    Transaction* tr = transaction();
    const Writes writes = statementWrites();
    // A dataset's result is read on the attachment's reader when its own
    // transaction has nothing uncommitted to show it: the result then
    // outlives the commits of the work around it, and ending that work
    // reads no rows the grid never shows. A statement that turns out to
    // write though nothing told (a routine created by another attachment
    // since the catalogue was read) runs again on the transaction itself.
    const bool aparte = readsApart_ && !forwardOnly_ && writes == Writes::Nothing && tr->database() == database_
                        && tr->nothingOfItsOwnToShow();
    try {
        openOn(aparte ? &database_->readerTransaction() : tr, writes);
    } catch (const DatabaseError& e) {
        // Just the refusal to write on a read-only transaction is tried again; other errors go to
        // the caller. openOn() builds its message anew for the second run, because blob parameters
        // belong to the transaction they were written in.
        if (!aparte || e.gdsCode() != isc_read_only_trans)
            throw;
        openOn(tr, Writes::Work);
    }
}

Query::Writes Query::statementWrites()
{
    if (prepared_->type != isc_info_sql_stmt_select || prepared_->words.locks)
        return Writes::Work;
    // A bookkeeping query skips the question. It is the one that reads the catalogue for
    // routinesWrite(), and asking here would start that reading again without end.
    return bookkeeping_ ? Writes::Nothing : routinesWrite(prepared_->words.names);
}

Query::Writes Query::routinesWrite(const std::vector<QString>& names)
{
    if (names.empty())
        return Writes::Nothing;
    // Kept by the database and shared by its queries until exec() resets it after a change to a
    // routine. A failed reading is stored as an empty list too and is not tried again until then.
    std::optional<Database::RoutineWrites>& known = database_->writingRoutines();
    if (!known)
        known = loadWritingRoutines(database_, transaction());
    Writes writes = Writes::Nothing;
    for (const QString& n : names) {
        if (!known->writing.contains(n))
            continue;
        // One routine that does real work settles the answer. Scratch is returned when at least
        // one routine writes and none of them goes beyond temporary tables.
        if (!known->scratch.contains(n))
            return Writes::Work;
        writes = Writes::Scratch;
    }
    return writes;
}

// Read on the query's own transaction, which sees the routines it created
// itself. A catalogue that cannot be read (a server without these columns)
// leaves the list empty: the reader's refusal still sends a write back to
// the transaction it belongs to.
Database::RoutineWrites Query::loadWritingRoutines(Database* database, Transaction* transaction)
{
    std::set<QString> writing;
    std::set<QString> work;  // the writing routines whose writes are not all scratch
    std::map<QString, std::vector<QString>> calledBy;  // routine -> the routines that call it
    try {
        Query q(database, transaction);
        // Set before the first open(), or this function would be called again from within itself.
        q.bookkeeping_ = true;
        // The transaction's own temporary tables: their rows go at its end.
        std::set<QString> scratchTables;
        q.setSql(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$RELATION_TYPE = 5"));
        for (q.open(); !q.eof(); q.next())
            scratchTables.insert(q.field(0).asString());
        q.setSql(QStringLiteral(
            "select trim(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE, 1 from RDB$PROCEDURES"
            " where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null"
            " union all select trim(RDB$FUNCTION_NAME), RDB$FUNCTION_SOURCE, 0 from RDB$FUNCTIONS"
            " where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null"));
        for (q.open(); !q.eof(); q.next()) {
            // A procedure without its source may do anything; a function
            // without one is an external library's, which cannot reach the
            // database.
            const bool procedure = q.field(2).asInteger() == 1;
            const SourceWrites w = q.field(1).isNull()
                ? (procedure ? SourceWrites::Work : SourceWrites::Nothing)
                : sourceWrites(q.field(1).asString(), scratchTables);
            // writing holds both kinds and work is the part of it that is more than scratch; the
            // difference between the two is taken at the end.
            if (w != SourceWrites::Nothing)
                writing.insert(q.field(0).asString());
            if (w == SourceWrites::Work)
                work.insert(q.field(0).asString());
        }
        q.setSql(QStringLiteral(
            "select trim(RDB$DEPENDENT_NAME), trim(RDB$DEPENDED_ON_NAME) from RDB$DEPENDENCIES"
            " where RDB$DEPENDENT_TYPE in (5, 15) and RDB$DEPENDED_ON_TYPE in (5, 15)"));
        // Stored from the called routine to its callers, the direction in which the effect of a
        // write spreads.
        for (q.open(); !q.eof(); q.next())
            calledBy[q.field(1).asString()].push_back(q.field(0).asString());
    } catch (const DatabaseError& e) {
        qWarning().noquote() << "The routines that write could not be read from the catalogue:" << e.message();
        return {};
    }
    // A routine that calls one that writes writes too, and does work when
    // the one it calls does.
    const auto propagate = [&](std::set<QString>& set) {
        // If A calls B, B calls C and C writes, the list starts with C, adds B and then A. A
        // routine is queued when it first enters the set, so routines that call each other in a
        // circle still come to an end.
        std::vector<QString> pending(set.begin(), set.end());
        while (!pending.empty()) {
            const QString called = pending.back();
            pending.pop_back();
            for (const QString& caller : calledBy[called])
                if (set.insert(caller).second)
                    pending.push_back(caller);
        }
    };
    propagate(writing);
    // Run on its own set: a caller of one scratch routine and one working routine ends up in both
    // sets and so counts as work.
    propagate(work);
    Database::RoutineWrites r;
    r.writing = std::move(writing);
    for (const QString& n : r.writing)
        if (!work.contains(n))
            r.scratch.insert(n);
    return r;
}

void Query::openOn(Transaction* tr, Writes writes)
{
    fb::Status status;
    IAttachment* att = database_->handle();
    ITransaction* tra = tr->handle();
    BoundInput in;
    // Done before the old columns are cleared, so a parameter that cannot be converted throws
    // without touching them.
    buildInput(in, prepared_->input, prepared_->paramNames, paramValues_, att, tra);

    columns_.clear();
    columnIndex_.clear();
    rows_.clear();
    releaseChunks();
    // Rows hold indexes into this list, so it is emptied together with them.
    blobs_.clear();
    IMessageMetadata* out = prepared_->output;
    const unsigned count = out->getCount(status.get());
    status.check();
    // The size of one raw row. allocateRow() and fetchOne() depend on it, as do the offsets read
    // below.
    rowLength_ = out->getMessageLength(status.get());
    columns_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ColumnInfo c;
        c.name = QString::fromLatin1(out->getAlias(status.get(), i));
        c.relation = QString::fromLatin1(out->getRelation(status.get(), i));
        c.origin = QString::fromLatin1(out->getField(status.get(), i));
        c.sqlType = out->getType(status.get(), i) & ~1u;
        c.subType = out->getSubType(status.get(), i);
        c.scale = out->getScale(status.get(), i);
        c.length = out->getLength(status.get(), i);
        c.charset = out->getCharSet(status.get(), i);
        c.nullable = out->isNullable(status.get(), i);
        c.offset = out->getOffset(status.get(), i);
        c.nullOffset = out->getNullOffset(status.get(), i);
        status.check();
        c.type = fieldTypeOf(c.sqlType, c.subType, c.scale);
        // With two columns of the same name, a lookup by name finds the first; the second is
        // reached by its index.
        if (!columnIndex_.contains(c.name.toUpper()))
            columnIndex_.insert(c.name.toUpper(), int(columns_.size()));
        columns_.push_back(std::move(c));
    }
    hasBlobColumns_ = std::any_of(columns_.begin(), columns_.end(), [](const ColumnInfo& c) { return c.sqlType == SQL_BLOB; });

    if (!bookkeeping_) {
        ++statementsSentCount;
        // Done before the statement runs, so one that fails is on record as well.
        if (planRecorder)
            recordPlan();
    }
    // Marked before execution, so the transaction counts as written even if the statement fails
    // half-way.
    if (writes == Writes::Work)
        tr->markWritten();
    else if (writes == Writes::Scratch)
        tr->markScratch();
    if (prepared_->type == isc_info_sql_stmt_select || prepared_->type == isc_info_sql_stmt_select_for_upd) {
        cursor_ = prepared_->statement->openCursor(status.get(), tra, in.meta, in.buffer.data(), out, 0);
        status.check();
        // Both are undone by closeCursor(). Blobs met while fetching are read on this same
        // transaction.
        cursorTransaction_ = tr;
        tr->attachCursor(this);
    } else {
        // A procedure or a "returning" statement: its one output row.
        char* row = count ? allocateRow() : nullptr;
        prepared_->statement->execute(status.get(), tra, in.meta, in.buffer.data(), count ? out : nullptr, row);
        status.check();
        // Added after the check, so a failed execution leaves no row behind. A statement without
        // output opens as an empty result.
        if (count)
            rows_.push_back(Row{row, nullptr, 0, nullptr, nullptr});
    }
    // A first fetch that fails has already released the cursor and left the
    // query closed, so the next open runs the statement again.
    const bool hasRow = !rows_.empty() || fetchOne();
    open_ = true;
    // Changes on each open and close, so a number noted earlier tells whether the result is still
    // the same one.
    ++generation_;
    // setPosition() is used and not setCurrent(), so that afterScroll() runs after afterOpen() and
    // not before it.
    if (hasRow)
        setPosition(0, true, false);
    else
        setPosition(-1, true, true);
    afterOpen();
    if (current_ >= 0)
        afterScroll();
}

// Adds the next row to rows_, or overwrites the one kept in forward-only mode. It returns false at
// the end of the result, and closes the cursor there, so that cursor_ being null means there is
// nothing more to read.
bool Query::fetchOne()
{
    if (!cursor_) {
        if (pendingError_) {
            // The failure met while the result was drained, where the rows
            // read before it end.
            const std::exception_ptr failure = std::exchange(pendingError_, nullptr);
            if (open_)
                close();
            else
                resetResult();
            std::rethrow_exception(failure);
        }
        return false;
    }
    // Kept from row to row, which spares creating a status object for each fetch.
    if (!fetchStatus_)
        fetchStatus_ = std::make_unique<fb::Status>();
    fb::Status& status = *fetchStatus_;
    // The engine writes into a small buffer that stays in cache; the row is
    // then copied in one stream to its place.
    if (scratch_.size() < rowLength_)
        scratch_.resize(rowLength_);
    try {
        const int r = cursor_->fetchNext(status.get(), scratch_.data());
        if (r != IStatus::RESULT_OK) {
            // Throws if the fetch failed; when it does not, the result has simply ended.
            status.check();
            closeCursor();
            return false;
        }
        // Forward only: the one row kept is overwritten in place.
        const bool reuse = forwardOnly_ && rows_.size() == 1 && rows_.front().data && !rows_.front().values;
        // The kept row's blobs go with it, and the indexes start again at 0.
        if (reuse)
            blobs_.clear();
        char* rowData = reuse ? rows_.front().data : allocateRow();
        std::memcpy(rowData, scratch_.data(), rowLength_);
        for (const ColumnInfo& c : columns_) {
            if (!hasBlobColumns_)
                break;
            if (c.sqlType != SQL_BLOB || c.isVirtual)
                continue;
            if (*reinterpret_cast<short*>(rowData + c.nullOffset))
                continue;
            ISC_QUAD id;
            std::memcpy(&id, rowData + c.offset, sizeof id);
            // Blobs are read along with the row, while the cursor's transaction is at hand. The
            // index in blobs_ then takes the place of the eight-byte id in the row, and decode()
            // reads it from there.
            blobs_.push_back(readBlob(database_->handle(), cursorTransaction_->handle(), id));
            const quint64 index = blobs_.size() - 1;
            std::memcpy(rowData + c.offset, &index, sizeof index);
        }
        if (!reuse)
            rows_.push_back(Row{rowData, nullptr, 0, nullptr, nullptr});
        return true;
    } catch (...) {
        // A result cut short must not pass for a complete one: the query
        // closes (its cursor released) and the error goes on. Met while
        // its transaction drains it, the failure waits for the reader, who
        // meets it past the last row read.
        if (draining_) {
            closeCursor();
            pendingError_ = std::current_exception();
            return false;
        }
        // close() if the result was already open, with its afterClose(); a failure during open()
        // needs no more than the reset.
        if (open_)
            close();
        else
            resetResult();
        throw;
    }
}

namespace {

// Full-size row chunks are kept for the next result instead of going back
// to the system: reopening a large result then touches no fresh memory.
constexpr size_t kChunkSize = size_t(64) << 10;
// 512 chunks of 64 KiB keep at most 32 MiB per thread.
constexpr size_t kPoolLimit = 512;

std::vector<std::unique_ptr<char[]>>& chunkPool()
{
    // One pool per thread, so it needs no lock. Chunks go to the pool of the thread that releases
    // them.
    thread_local std::vector<std::unique_ptr<char[]>> pool;
    return pool;
}

}  // namespace

// Rows point into these chunks, so callers clear rows_ first. Chunks of another size are freed, as
// are those beyond the pool's limit.
void Query::releaseChunks()
{
    auto& pool = chunkPool();
    for (size_t i = 0; i < chunks_.size(); ++i)
        if (chunkSizes_[i] == kChunkSize && pool.size() < kPoolLimit)
            pool.push_back(std::move(chunks_[i]));
    chunks_.clear();
    chunkSizes_.clear();
    chunkUsed_ = 0;
    chunkSize_ = 0;
}

// Hands out room for one row; its address stays valid until releaseChunks(), since a full chunk is
// left in place and a new one is begun.
char* Query::allocateRow()
{
    const size_t length = std::max<size_t>(rowLength_, 8);
    if (chunks_.empty() || chunkUsed_ + length > chunkSize_) {
        // Chunks grow with the result: small queries stay small.
        chunkSize_ = std::max<size_t>(length, std::min<size_t>(kChunkSize, std::max<size_t>(4096, chunkSize_ * 2)));
        auto& pool = chunkPool();
        if (chunkSize_ == kChunkSize && !pool.empty()) {
            chunks_.push_back(std::move(pool.back()));
            pool.pop_back();
        } else {
            chunks_.push_back(std::unique_ptr<char[]>(new char[chunkSize_]));
        }
        chunkSizes_.push_back(chunkSize_);
        chunkUsed_ = 0;
    }
    char* p = chunks_.back().get() + chunkUsed_;
    chunkUsed_ += length;
    return p;
}

void Query::closeCursor()
{
    if (!cursor_)
        return;
    fb::Status status;
    cursor_->close(status.get());
    // A successful close releases the cursor itself; after a failed one it has to be released by
    // hand. The error is not passed on, so this can run in the destructor.
    if (status.failed())
        cursor_->release();
    cursor_ = nullptr;
    if (cursorTransaction_)
        cursorTransaction_->detachCursor(this);
    cursorTransaction_ = nullptr;
}

// Ends the cursor and keeps the result usable: the remaining rows are read into memory. A
// forward-only query has room for one row, so its cursor is just closed and that row stays.
void Query::finishCursor()
{
    if (forwardOnly_) {
        closeCursor();
        return;
    }
    // While this is set, fetchOne() stores a failure in pendingError_ instead of throwing it out
    // of here.
    draining_ = true;
    while (fetchOne()) {
    }
    draining_ = false;
}

// Returns whether more rows may follow. True is no promise, as the end shows when a fetch finds
// nothing.
bool Query::fetchMoreRows(int count)
{
    if (forwardOnly_)
        return cursor_ != nullptr;  // reading ahead would replace the current row
    for (int i = 0; i < count; ++i)
        if (!fetchOne())
            return false;
    return cursor_ != nullptr;
}

void Query::fetchAll()
{
    // Forward-only queries are left out, because reading on would replace the current row.
    if (!open_ || forwardOnly_)
        return;
    while (fetchOne()) {
    }
}

// Empties the result but keeps columns_, so the fields' descriptions stay available after a close.
// The rows are cleared before their chunks.
void Query::resetResult()
{
    pendingError_ = nullptr;
    closeCursor();
    rows_.clear();
    releaseChunks();
    blobs_.clear();
    current_ = -1;
    bof_ = eof_ = true;
}

void Query::close()
{
    if (!open_)
        return;
    // Cleared first, so a nested call to close() returns at once. The prepared statement survives
    // for the next open.
    open_ = false;
    ++generation_;
    resetResult();
    afterClose();
}

// Sends such commands through the Transaction object and not to the engine as SQL. " COMMIT  Work
// ; " is reduced to "commit work". True means that the text was such a command, even when there is
// no transaction to act on.
bool Query::runTransactionCommand(const QString& text)
{
    const QString t = text.trimmed().toLower().simplified();
    const QString cmd = t.endsWith(QLatin1Char(';')) ? t.chopped(1).trimmed() : t;
    Transaction* tr = transaction();
    if (cmd == QLatin1String("commit retain") || cmd == QLatin1String("commit retaining")
        || cmd == QLatin1String("commit work retain") || cmd == QLatin1String("commit work retaining")) {
        if (tr)
            tr->commitRetaining();
        return true;
    }
    if (cmd == QLatin1String("commit") || cmd == QLatin1String("commit work")) {
        if (tr)
            tr->commit();
        return true;
    }
    if (cmd == QLatin1String("rollback") || cmd == QLatin1String("rollback work")) {
        if (tr)
            tr->rollback();
        return true;
    }
    if (cmd == QLatin1String("rollback retain") || cmd == QLatin1String("rollback retaining")) {
        if (tr)
            tr->rollbackRetaining();
        return true;
    }
    return false;
}

void Query::exec()
{
    close();
    rowsAffected_ = 0;
    // The transaction commands are short: a long text (a block of a few
    // hundred parameters, say) is a statement for the engine, and is not
    // copied to be looked at.
    qsizetype tamanho = 0;
    for (const QString& linha : sql_)
        tamanho += linha.size() + 1;
    if (tamanho < 256 && runTransactionCommand(sqlText()))
        return;
    prepare();
    // A select run by exec() is opened and read in full; rowsAffected_ stays 0.
    if (prepared_->type == isc_info_sql_stmt_select || prepared_->type == isc_info_sql_stmt_select_for_upd) {
        open();
        fetchAll();
        return;
    }
    // True for a procedure with output parameters or a statement with "returning". open() then
    // executes it and keeps the single row.
    const bool hasOutput = [&] {
        fb::Status st;
        return prepared_->output->getCount(st.get()) > 0;
    }();
    if (hasOutput) {
        // Output parameters stay readable as fields.
        open();
    } else {
        Transaction* tr = transaction();
        fb::Status status;
        IAttachment* att = database_->handle();
        ITransaction* tra = tr->handle();
        BoundInput in;
        buildInput(in, prepared_->input, prepared_->paramNames, paramValues_, att, tra);
        ++statementsSentCount;
        if (planRecorder)
            recordPlan();
        tr->markWritten();
        prepared_->statement->execute(status.get(), tra, in.meta, in.buffer.data(), nullptr, nullptr);
        status.check();
        // A routine created, changed or dropped: the writes are read again.
        if (prepared_->type == isc_info_sql_stmt_ddl && changesRoutines(prepared_->text))
            database_->writingRoutines().reset();
    }
    fb::Status status;
    // Asked after the execution, on either path above. If the engine gives no count, the statement
    // still succeeded and 0 is reported.
    const ISC_UINT64 affected = prepared_->statement->getAffectedRecords(status.get());
    rowsAffected_ = status.failed() ? 0 : int(affected);
}

// --- navigation -----------------------------------------------------------

void Query::setPosition(int row, bool bof, bool eof)
{
    // Moves without telling anyone; setCurrent() does the same and then calls afterScroll() if
    // there is a row.
    current_ = row;
    bof_ = bof;
    eof_ = eof;
}

void Query::setCurrent(int row, bool bof, bool eof)
{
    current_ = row;
    bof_ = bof;
    eof_ = eof;
    if (row >= 0)
        afterScroll();
}

// Fetches as far as needed, so the result is read as the user moves through it. Returns false for
// a negative row or one past the end; in the latter case the whole result has been read.
bool Query::ensureRow(int row)
{
    while (row >= int(rows_.size()))
        if (!fetchOne())
            return false;
    return row >= 0;
}

// With a cursor still open the answer is no, as rows may follow.
bool Query::isEmpty() const { return rows_.empty() && cursor_ == nullptr; }

void Query::first()
{
    if (!open_)
        return;
    beforeScroll();
    if (ensureRow(0))
        setCurrent(0, true, false);
    else
        setCurrent(-1, true, true);
}

void Query::last()
{
    if (!open_)
        return;
    beforeScroll();
    fetchAll();
    if (rows_.empty())
        setCurrent(-1, true, true);
    else
        setCurrent(int(rows_.size()) - 1, false, true);
}

void Query::next()
{
    if (!open_)
        return;
    beforeScroll();
    if (forwardOnly_) {
        // The new row overwrites the old one in place, so the index stays 0.
        if (current_ >= 0 && fetchOne())
            setCurrent(0, false, false);
        else
            eof_ = true;
        return;
    }
    if (ensureRow(current_ + 1))
        setCurrent(current_ + 1, false, false);
    else
        eof_ = true;
}

void Query::prior()
{
    if (!open_ || rows_.empty())
        return;
    beforeScroll();
    if (current_ > 0)
        setCurrent(current_ - 1, false, false);
    else
        bof_ = true;
}

// A row out of range leaves the position as it was, although beforeScroll() has already run.
void Query::moveTo(int row)
{
    if (!open_)
        return;
    beforeScroll();
    if (ensureRow(row))
        setCurrent(row, false, false);
}

// Fields are separated by semicolons: "ID;NAME" needs two values. The search starts at row 0 and
// fetches as it goes. If nothing matches, the position does not change, but the result has been
// read to its end.
bool Query::locate(const QString& fieldNames, const QVariantList& values, int options)
{
    if (!open_)
        return false;
    beforeScroll();
    std::vector<int> cols;
    for (const QString& name : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        cols.push_back(fieldByName(name.trimmed()).index());
    if (int(cols.size()) != values.size())
        throw DatabaseError(QStringLiteral("Locate: %1 fields and %2 values").arg(cols.size()).arg(values.size()));
    const Qt::CaseSensitivity cs = (options & LocateCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int row = 0; ensureRow(row); ++row) {
        bool match = true;
        for (size_t k = 0; k < cols.size() && match; ++k) {
            const QVariant have = valueAt(row, cols[k]);
            const QVariant& want = values[int(k)];
            // A null looked for matches a null field and nothing else.
            if (!want.isValid() || want.isNull()) {
                match = !have.isValid() || have.isNull();
            } else if (!have.isValid() || have.isNull()) {
                match = false;
            } else if (isTextual(want) || isTextual(have)) {
                const QString h = have.toString();
                const QString w = want.toString();
                match = (options & LocatePartialKey) ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
            } else {
                match = QVariant::compare(have, want) == QPartialOrdering::Equivalent
                        || have.toDouble() == want.toDouble();
            }
        }
        if (match) {
            setCurrent(row, row == 0, false);
            return true;
        }
    }
    return false;
}

// --- fields ---------------------------------------------------------------

int Query::fieldIndex(const QString& name) const { return columnIndex_.value(name.toUpper(), -1); }

std::optional<Field> Query::findField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return Field(this, i);
}

// The Field returned holds the query and an index, not a value. It reads the query's active row
// each time it is asked, so it can be kept while moving through the rows.
Field Query::fieldByName(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, i);
}

QVariant Query::decode(const char* row, int column) const
{
    const ColumnInfo& c = columns_[size_t(column)];
    // A non-zero flag marks a NULL, and the data bytes then mean nothing.
    if (*reinterpret_cast<const short*>(row + c.nullOffset))
        return QVariant();
    const char* p = row + c.offset;
    // With exactNumbers_ set, amounts come out as Decimal; without it, the switch below divides
    // them into a double, so 1250 at scale -2 becomes 12.5. A column with more places than a
    // Decimal holds also takes that way.
    if (exactNumbers_ && c.scale < 0 && c.scale >= -Decimal::places
        && (c.sqlType == SQL_SHORT || c.sqlType == SQL_LONG || c.sqlType == SQL_INT64)) {
        qint64 v = 0;
        switch (c.sqlType) {
        case SQL_SHORT: { short x; std::memcpy(&x, p, sizeof x); v = x; break; }
        case SQL_LONG: { int x; std::memcpy(&x, p, sizeof x); v = x; break; }
        default: std::memcpy(&v, p, sizeof v); break;
        }
        // A value beyond the Decimal's range (a NUMERIC(18) near its limit)
        // still reads, as the double it always was.
        const qint64 limit = Decimal::fromUnits(std::numeric_limits<qint64>::max()).truncated() * pow10(-c.scale);
        if (v <= limit && v >= -limit)
            return QVariant::fromValue(Decimal::fromScaled(v, c.scale));
    }
    switch (c.sqlType) {
    case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); return c.scale ? QVariant(double(v) / double(pow10(-c.scale))) : QVariant(int(v)); }
    case SQL_LONG: { int v; std::memcpy(&v, p, sizeof v); return c.scale ? QVariant(double(v) / double(pow10(-c.scale))) : QVariant(v); }
    case SQL_INT64: { qint64 v; std::memcpy(&v, p, sizeof v); return c.scale ? QVariant(double(v) / double(pow10(-c.scale))) : QVariant(v); }
    case SQL_FLOAT: { float v; std::memcpy(&v, p, sizeof v); return QVariant(double(v)); }
    case SQL_DOUBLE: case SQL_D_FLOAT: { double v; std::memcpy(&v, p, sizeof v); return QVariant(v); }
    case SQL_TEXT: {
        // The engine pads a CHAR with spaces to its full length, and these are removed.
        qsizetype len = qsizetype(c.length);
        while (len > 0 && p[len - 1] == ' ')
            --len;
        return QVariant(QString::fromLatin1(p, len));
    }
    case SQL_VARYING: {
        unsigned short len;
        std::memcpy(&len, p, 2);
        if (c.charset == kOctets)
            return QVariant(QByteArray(p + 2, len));
        return QVariant(QString::fromLatin1(p + 2, len));
    }
    case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, sizeof d); return QVariant(decodeDate(d)); }
    case SQL_TYPE_TIME: { ISC_TIME t; std::memcpy(&t, p, sizeof t); return QVariant(decodeTime(t)); }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return QVariant(QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time)));
    }
    case SQL_BLOB: {
        quint64 index;
        std::memcpy(&index, p, sizeof index);
        // The row holds the index that fetchOne() put in place of the blob's id.
        const QByteArray& data = blobs_[size_t(index)];
        return c.subType == 1 ? QVariant(QString::fromLatin1(data)) : QVariant(data);
    }
    case SQL_BOOLEAN: return QVariant(*p != 0);
    default: return QVariant();
    }
}

// Looks in three places in turn: computed columns, then the values of an edited or added row, then
// the raw bytes. A wrong column or a row that does not exist gives an invalid QVariant, which
// reads as null.
QVariant Query::valueAt(int row, int column) const
{
    if (column < 0 || column >= int(columns_.size()))
        return QVariant();
    if (columns_[size_t(column)].isVirtual)
        return virtualValue(row, column);
    if (const auto* values = ownValues(row))
        return size_t(column) < values->size() ? (*values)[size_t(column)] : QVariant();
    const char* raw = rawRow(row);
    return raw ? decode(raw, column) : QVariant();
}

// --- row storage for the editable layer -------------------------------------

int Query::appendRow()
{
    // A row without raw data: its values start out invalid, so its fields read as null until they
    // are set.
    rows_.push_back(Row{nullptr, std::make_unique<std::vector<QVariant>>(columns_.size()), 0, nullptr, nullptr});
    return int(rows_.size()) - 1;
}

void Query::insertRow(int at)
{
    // at has to lie between 0 and the number of rows. Later rows move up by one index, but their
    // raw data stays where it is.
    rows_.insert(rows_.begin() + at, Row{nullptr, std::make_unique<std::vector<QVariant>>(columns_.size()), 0, nullptr, nullptr});
}

void Query::removeRow(int row)
{
    if (row >= 0 && row < int(rows_.size()))
        rows_.erase(rows_.begin() + row);
}

std::vector<QVariant> Query::rowValues(int row) const
{
    std::vector<QVariant> out(columns_.size());
    for (size_t c = 0; c < columns_.size(); ++c)
        out[c] = valueAt(row, int(c));
    return out;
}

// From here on the row reads from these values and no longer from its raw bytes. The list is cut
// or filled to the number of columns, and the row has to exist.
void Query::setRowValues(int row, std::vector<QVariant> values)
{
    values.resize(columns_.size());
    rows_[size_t(row)].values = std::make_unique<std::vector<QVariant>>(std::move(values));
}

// openOn() rebuilds the columns, so virtual ones have to be added again after each open.
void Query::addVirtualColumn(const ColumnInfo& column)
{
    ColumnInfo c = column;
    c.isVirtual = true;
    if (!columnIndex_.contains(c.name.toUpper()))
        columnIndex_.insert(c.name.toUpper(), int(columns_.size()));
    columns_.push_back(std::move(c));
    // Edited rows need one more place for the new column; raw rows need nothing, as virtual values
    // are computed.
    for (Row& r : rows_)
        if (r.values)
            r.values->resize(columns_.size());
}

void Query::setRowOriginal(int row, std::vector<QVariant> values)
{
    rows_[size_t(row)].original = std::make_unique<std::vector<QVariant>>(std::move(values));
}

void Query::setRowValue(int row, int column, const QVariant& value)
{
    Row& r = rows_[size_t(row)];
    // The first change to a raw row decodes the whole of it, so its other columns keep their
    // values once the raw bytes are no longer read.
    if (!r.values)
        setRowValues(row, rowValues(row));
    (*rows_[size_t(row)].values)[size_t(column)] = value;
}

// --- Field ----------------------------------------------------------------


bool Field::isNull() const
{
    const int row = query_->activeRow();
    if (info().isVirtual) {
        const QVariant v = value();
        return !v.isValid() || v.isNull();
    }
    if (const auto* values = query_->ownValues(row)) {
        const QVariant& v = (*values)[size_t(index_)];
        return !v.isValid() || v.isNull();
    }
    const char* raw = info().isVirtual ? nullptr : query_->rawRow(row);
    // With no row to read, the field counts as null.
    if (!raw)
        return true;
    return *reinterpret_cast<const short*>(raw + info().nullOffset) != 0;
}

QVariant Field::value() const { return query_->valueAt(query_->activeRow(), index_); }

QString Field::asString() const
{
    const ColumnInfo& c = info();
    const int row = query_->activeRow();
    // The raw bytes are read where possible, which spares a QVariant for each field. Virtual
    // columns and edited rows have none and go through value().
    const char* raw = info().isVirtual ? nullptr : query_->rawRow(row);
    if (raw) {
        if (*reinterpret_cast<const short*>(raw + c.nullOffset))
            return QString();
        const char* p = raw + c.offset;
        switch (c.sqlType) {
        case SQL_VARYING: {
            unsigned short len;
            std::memcpy(&len, p, 2);
            return QString::fromLatin1(p + 2, len);
        }
        case SQL_TEXT: {
            qsizetype len = qsizetype(c.length);
            while (len > 0 && p[len - 1] == ' ')
                --len;
            return QString::fromLatin1(p, len);
        }
        // Numbers are written from their scaled integer, so an amount shows its exact digits: 1250
        // at scale -2 gives "12,5".
        case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); return scaledText(v, c.scale); }
        case SQL_LONG: { int v; std::memcpy(&v, p, sizeof v); return scaledText(v, c.scale); }
        case SQL_INT64: { qint64 v; std::memcpy(&v, p, sizeof v); return scaledText(v, c.scale); }
        default: break;
        }
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return QString();
    if (isDecimal(v))
        return decimalText(v.value<Decimal>());
    switch (v.typeId()) {
    case QMetaType::Double: return platform::plainNumberText(v.toDouble());
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A time of exactly midnight is left out, so a timestamp without a time looks like a date.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

qint64 Field::asInt64() const
{
    const ColumnInfo& c = info();
    const int row = query_->activeRow();
    const char* raw = info().isVirtual ? nullptr : query_->rawRow(row);
    // Just whole-number columns take the short way. A scaled one goes through value() and loses
    // its fraction towards zero: 12.90 gives 12 and -12.90 gives -12.
    if (raw && c.scale == 0) {
        if (*reinterpret_cast<const short*>(raw + c.nullOffset))
            return 0;
        const char* p = raw + c.offset;
        switch (c.sqlType) {
        case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); return v; }
        case SQL_LONG: { int v; std::memcpy(&v, p, sizeof v); return v; }
        case SQL_INT64: { qint64 v; std::memcpy(&v, p, sizeof v); return v; }
        default: break;
        }
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0;
    if (isDecimal(v))
        return v.value<Decimal>().truncated();
    switch (v.typeId()) {
    case QMetaType::Double: return qint64(std::trunc(v.toDouble()));
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        // Blanks around the number are allowed. Text that is no integer throws, the empty string
        // included, while a null gives 0.
        const QString s = v.toString().trimmed();
        const qint64 x = s.toLongLong(&ok);
        if (!ok)
            throw DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(s));
        return x;
    }
    default: {
        bool ok = false;
        const qint64 x = v.toLongLong(&ok);
        if (!ok)
            throw DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
        return x;
    }
    }
}

int Field::asInteger() const { return int(asInt64()); }

double Field::asDouble() const
{
    const ColumnInfo& c = info();
    const int row = query_->activeRow();
    const char* raw = info().isVirtual ? nullptr : query_->rawRow(row);
    if (raw) {
        if (*reinterpret_cast<const short*>(raw + c.nullOffset))
            return 0.0;
        const char* p = raw + c.offset;
        // Applies to the three integer types. With scale 0 it is 1.
        const double divisor = double(pow10(-c.scale));
        switch (c.sqlType) {
        case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); return double(v) / divisor; }
        case SQL_LONG: { int v; std::memcpy(&v, p, sizeof v); return double(v) / divisor; }
        case SQL_INT64: { qint64 v; std::memcpy(&v, p, sizeof v); return double(v) / divisor; }
        case SQL_DOUBLE: { double v; std::memcpy(&v, p, sizeof v); return v; }
        default: break;
        }
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (isDecimal(v))
        return v.value<Decimal>().toDouble();
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        bool ok = false;
        double x = s.toDouble(&ok);
        // Text that does not read as a plain number is tried again with a decimal comma:
        // "1.234,56" loses its dot and becomes 1234.56. "1.234" already passes the first attempt
        // and stays 1.234.
        if (!ok) {
            s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
            x = s.toDouble(&ok);
        }
        if (!ok)
            throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
        return x;
    }
    if (v.typeId() == QMetaType::QDate)
        return double(zeroDate().daysTo(v.toDate()));
    return v.toDouble();
}

Decimal Field::asDecimal() const
{
    const ColumnInfo& c = info();
    const int row = query_->activeRow();
    const char* raw = c.isVirtual ? nullptr : query_->rawRow(row);
    if (raw) {
        if (*reinterpret_cast<const short*>(raw + c.nullOffset))
            return Decimal();
        const char* p = raw + c.offset;
        // The scaled integer as the engine stores it, never through a double.
        switch (c.sqlType) {
        case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); return exactScaled(v, c.scale); }
        case SQL_LONG: { int v; std::memcpy(&v, p, sizeof v); return exactScaled(v, c.scale); }
        case SQL_INT64: { qint64 v; std::memcpy(&v, p, sizeof v); return exactScaled(v, c.scale); }
        default: break;
        }
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return Decimal();
    if (isDecimal(v))
        return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
        return Decimal::fromDouble(v.toDouble());
    // Whole numbers convert exactly, without the double used for the case above.
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Long:
        return Decimal::fromInt64(v.toLongLong());
    case QMetaType::Bool:
        return Decimal(v.toBool() ? 1 : 0);
    case QMetaType::QString:
        return decimalFromText(v.toString());
    case QMetaType::QByteArray:
        return decimalFromText(QString::fromLatin1(v.toByteArray()));
    default:
        // Dates, times and other types have no amount, so they throw; a null gives zero instead.
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()).toStdString());
    }
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        // "s", "True", "yes" and "1" are true in either case of letters; other text is false, with
        // no error for an unknown word.
        return s.startsWith(QLatin1Char('S')) || s.startsWith(QLatin1Char('T')) || s.startsWith(QLatin1Char('Y'))
               || s == QLatin1String("1");
    }
    if (v.typeId() == QMetaType::Double)
        return v.toDouble() != 0.0;
    if (isDecimal(v))
        return !v.value<Decimal>().isZero();
    return v.toBool();
}

QDate Field::asDate() const
{
    const ColumnInfo& c = info();
    const int row = query_->activeRow();
    const char* raw = info().isVirtual ? nullptr : query_->rawRow(row);
    if (raw && c.sqlType == SQL_TYPE_DATE) {
        if (*reinterpret_cast<const short*>(raw + c.nullOffset))
            return zeroDate();
        ISC_DATE d;
        std::memcpy(&d, raw + c.offset, sizeof d);
        return decodeDate(d);
    }
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return zeroDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString) {
        // The first ten characters are the date, so "25/12/2024 10:30:00" is accepted and its time
        // ignored.
        const QDate d = QDate::fromString(v.toString().left(10), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(v.toString()));
        return d;
    }
    return v.toDate();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return QDateTime(zeroDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    // A time alone is placed on the zero date.
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(zeroDate(), v.toTime());
    return v.toDateTime();
}

QTime Field::asTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return QTime(0, 0);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    return v.toTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull())
        return QByteArray();
    // Text returns to Latin-1, the coding in which it was read from the row.
    if (v.typeId() == QMetaType::QString)
        return toLatin1(v.toString());
    return v.toByteArray();
}

// --- StoredProc -----------------------------------------------------------

StoredProc::StoredProc(Database* database, Transaction* transaction) : query_(database, transaction) {}

void StoredProc::setProcedureName(const QString& name)
{
    // In capitals, since the catalogue stores unquoted names that way. A new name forgets the old
    // one's parameter list but keeps the values set so far.
    name_ = name.trimmed().toUpper();
    inputNames_.clear();
}

void StoredProc::execProc()
{
    // Looked up once per procedure name; later runs use the stored list.
    if (inputNames_.isEmpty()) {
        // The input parameters, in their declared order.
        Query meta(query_.database(), query_.transaction());
        meta.setSql(QStringLiteral("select trim(rdb$parameter_name) from rdb$procedure_parameters "
                                   "where rdb$procedure_name = :proc and rdb$parameter_type = 0 "
                                   "order by rdb$parameter_number"));
        meta.setParam(QStringLiteral("proc"), name_);
        meta.open();
        for (; !meta.eof(); meta.next())
            inputNames_ << meta.field(0).asString();
        // The empty entry keeps the list from looking unread on the next run, and the loop below
        // leaves it out of the call.
        if (inputNames_.isEmpty())
            inputNames_ << QString();  // marks "looked up, none"
    }
    QStringList placeholders;
    for (const QString& n : inputNames_)
        if (!n.isEmpty())
            placeholders << QLatin1Char(':') + n;
    static const QRegularExpression plainName(QStringLiteral("^[A-Z0-9_$]+$"));
    // The name becomes part of the statement's text, so just plain identifiers pass. The catalogue
    // query above takes it as a parameter.
    if (!plainName.match(name_).hasMatch())
        throw DatabaseError(QStringLiteral("Invalid procedure name '%1'").arg(name_));
    // For a procedure P with inputs A and B this gives "execute procedure P(:A, :B)"; without
    // inputs there are no parentheses. An input that was not given a value goes as NULL.
    query_.setSql(QStringLiteral("execute procedure ") + name_
                  + (placeholders.isEmpty() ? QString() : QLatin1Char('(') + placeholders.join(QLatin1String(", ")) + QLatin1Char(')')));
    for (auto it = inputs_.cbegin(); it != inputs_.cend(); ++it)
        query_.setParam(it.key(), it.value());
    query_.exec();
}

}  // namespace platform::db

namespace platform::db {

// --- statement reuse -------------------------------------------------------

struct StatementReuse::Pool {
    // A multimap, because two queries can have the same text prepared at the same time and both
    // hand their statement back.
    std::unordered_multimap<QString, std::unique_ptr<Query::Prepared>> kept;
};

namespace {

// Guards the pools and the stashes. Statements are moved under it and, where possible, freed after
// it is released.
std::mutex reuseMutex;
// Lets keep() and take() leave without the lock while no reuse is active.
std::atomic<int> reuseCount{0};
std::unordered_map<Database*, StatementReuse::Pool*>& reusePools()
{
    static std::unordered_map<Database*, StatementReuse::Pool*> pools;
    return pools;
}

}  // namespace

// The statements a named reuse left, with the attachment they were
// prepared on.
struct StatementReuse::Stash {
    IAttachment* attachment = nullptr;
    std::unordered_multimap<QString, std::unique_ptr<Query::Prepared>> kept;
};

namespace {

// The stashes by database and name.
std::map<std::pair<Database*, QString>, StatementReuse::Stash>& reuseStashes()
{
    // Allocated and not deleted, so no destructor releases the stashed statements while the
    // program ends.
    static auto* stashes = new std::map<std::pair<Database*, QString>, StatementReuse::Stash>;
    return *stashes;
}

}  // namespace

StatementReuse::StatementReuse(Database& database, const char* stash) : database_(&database), stash_(stash)
{
    // Declared before the lock and therefore destroyed after it, so outdated statements are
    // released without holding the mutex.
    std::unordered_multimap<QString, std::unique_ptr<Query::Prepared>> freed;
    std::lock_guard lock(reuseMutex);
    auto& pools = reusePools();
    // Inside another reuse of the same database the outer pool goes on serving. This object then
    // owns nothing, and its destructor does nothing.
    if (pools.count(database_))
        return;
    Pool* pool = new Pool;
    pools[database_] = pool;
    owner_ = true;
    ++reuseCount;
    if (!stash_)
        return;
    const auto it = reuseStashes().find({database_, QString::fromLatin1(stash_)});
    if (it == reuseStashes().end())
        return;
    // Statements of another attachment (a reconnection) are not used.
    if (database_->connected() && it->second.attachment == database_->handle())
        pool->kept.swap(it->second.kept);
    else
        freed.swap(it->second.kept);
    reuseStashes().erase(it);
}

StatementReuse::~StatementReuse()
{
    if (!owner_)
        return;
    Pool* pool = nullptr;
    {
        std::lock_guard lock(reuseMutex);
        auto& pools = reusePools();
        const auto it = pools.find(database_);
        pool = it->second;
        pools.erase(it);
        --reuseCount;
        if (stash_ && database_->connected()) {
            Stash& s = reuseStashes()[{database_, QString::fromLatin1(stash_)}];
            s.attachment = database_->handle();
            // Statements move to the stash until it is full; the rest stay in the pool and are
            // freed with it below, outside the lock.
            for (auto k = pool->kept.begin(); k != pool->kept.end() && s.kept.size() < stashLimit;)
                if (k->second && k->second->database == database_) {
                    s.kept.emplace(k->first, std::move(k->second));
                    k = pool->kept.erase(k);
                } else {
                    ++k;
                }
        }
    }
    delete pool;
}

// Drops the statements kept for this database, both stashed and pooled. An active pool itself
// remains and can fill again.
void StatementReuse::release(Database* database)
{
    std::vector<std::unordered_multimap<QString, std::unique_ptr<Query::Prepared>>> freed;
    std::lock_guard lock(reuseMutex);
    for (auto it = reuseStashes().begin(); it != reuseStashes().end();)
        if (it->first.first == database) {
            freed.push_back(std::move(it->second.kept));
            it = reuseStashes().erase(it);
        } else {
            ++it;
        }
    if (reuseCount.load() == 0)
        return;
    const auto it = reusePools().find(database);
    if (it != reusePools().end()) {
        freed.emplace_back();
        freed.back().swap(it->second->kept);
    }
}

// Ownership passes just when true is returned. On false the caller still has the statement and
// frees it, as letGoPrepared() does.
bool StatementReuse::keep(Database* database, std::unique_ptr<Query::Prepared>& prepared)
{
    if (reuseCount.load() == 0 || !database || !database->connected())
        return false;
    std::lock_guard lock(reuseMutex);
    const auto it = reusePools().find(database);
    if (it == reusePools().end())
        return false;
    const QString text = prepared->text;
    it->second->kept.emplace(text, std::move(prepared));
    return true;
}

std::unique_ptr<Query::Prepared> StatementReuse::take(Database* database, const QString& text)
{
    if (reuseCount.load() == 0 || !database || !database->connected())
        return nullptr;
    std::lock_guard lock(reuseMutex);
    const auto it = reusePools().find(database);
    if (it == reusePools().end())
        return nullptr;
    const auto found = it->second->kept.find(text);
    if (found == it->second->kept.end())
        return nullptr;
    // Taken out of the pool, so one query at a time owns it; the text has to match to the letter.
    std::unique_ptr<Query::Prepared> p = std::move(found->second);
    it->second->kept.erase(found);
    return p;
}

}  // namespace platform::db
