#include "platform/report/RowSource.h"

#include "platform/db/Query.h"

namespace platform::report {

platform::Decimal RowSource::decimal(const QString& field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.canConvert<platform::Decimal>() && v.metaType() == QMetaType::fromType<platform::Decimal>())
        return v.value<platform::Decimal>();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return platform::Decimal::fromInt64(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // A binary number handed in by code: its value to four places.
        return platform::Decimal::fromDouble(v.toDouble());
    default:
        break;
    }
    const QString s = v.toString();
    if (auto d = platform::Decimal::parseSql(s))
        return *d;
    return platform::Decimal::fromBrazilian(s);
}

QByteArray RowSource::bytes(const QString& field) const
{
    return value(field).toByteArray();
}

QString RowSource::text(const QString& field) const
{
    const QVariant v = value(field);
    if (v.metaType() == QMetaType::fromType<platform::Decimal>())
        return v.value<platform::Decimal>().toBrazilian(2, false);
    return v.toString();
}

bool QueryRowSource::first()
{
    voltou_ = false;
    anterior_.clear();
    // A forward-only query keeps no row behind it: a new pass (a report
    // counting its pages first, a PDF written after the preview began)
    // runs the statement again.
    if (query_.forwardOnly() && query_.isOpen() && andou_)
        query_.close();
    andou_ = false;
    if (!query_.isOpen())
        query_.open();
    query_.first();
    return !query_.eof();
}

bool QueryRowSource::next()
{
    if (voltou_) {
        voltou_ = false;
        return !query_.eof();
    }
    if (query_.forwardOnly() && query_.isOpen() && !query_.eof()) {
        anterior_.clear();
        anterior_.reserve(std::size_t(query_.fieldCount()));
        for (int i = 0; i < query_.fieldCount(); ++i) {
            const platform::db::Field f = query_.field(i);
            Guardado g{f.value(), platform::Decimal(), f.asBytes(), f.asString()};
            try {
                g.decimal = f.asDecimal();
            } catch (const std::exception&) {
                // not a number: no amount kept
            }
            anterior_.push_back(std::move(g));
        }
    }
    query_.next();
    andou_ = true;
    if (query_.forwardOnly() && query_.eof())
        anterior_.clear();  // past the last row the query stays on it
    return !query_.eof();
}

bool QueryRowSource::eof() const
{
    return !voltou_ && (!query_.isOpen() || query_.eof());
}

void QueryRowSource::prior()
{
    if (query_.forwardOnly()) {
        voltou_ = !anterior_.empty();
        return;
    }
    query_.prior();
}

const QueryRowSource::Guardado* QueryRowSource::guardado(const QString& field) const
{
    if (!voltou_)
        return nullptr;
    const int i = query_.fieldIndex(field);
    return i >= 0 && std::size_t(i) < anterior_.size() ? &anterior_[std::size_t(i)] : nullptr;
}

QVariant QueryRowSource::value(const QString& field) const
{
    if (voltou_) {
        const Guardado* g = guardado(field);
        return g ? g->valor : QVariant();
    }
    const auto f = query_.findField(field);
    return f ? f->value() : QVariant();
}

platform::Decimal QueryRowSource::decimal(const QString& field) const
{
    if (voltou_) {
        const Guardado* g = guardado(field);
        return g ? g->decimal : platform::Decimal();
    }
    const auto f = query_.findField(field);
    return f ? f->asDecimal() : platform::Decimal();
}

QByteArray QueryRowSource::bytes(const QString& field) const
{
    if (voltou_) {
        const Guardado* g = guardado(field);
        return g ? g->bytes : QByteArray();
    }
    const auto f = query_.findField(field);
    return f ? f->asBytes() : QByteArray();
}

QString QueryRowSource::text(const QString& field) const
{
    if (voltou_) {
        const Guardado* g = guardado(field);
        return g ? g->texto : QString();
    }
    const auto f = query_.findField(field);
    return f ? f->asString() : QString();
}

bool MemoryRowSource::first()
{
    current_ = 0;
    eof_ = rows_.empty();
    return !eof_;
}

bool MemoryRowSource::next()
{
    if (current_ + 1 < rows_.size())
        ++current_;
    else
        eof_ = true;
    return !eof_;
}

bool MemoryRowSource::eof() const
{
    return eof_;
}

void MemoryRowSource::prior()
{
    if (current_ > 0)
        --current_;
    eof_ = rows_.empty();
}

QVariant MemoryRowSource::value(const QString& field) const
{
    if (current_ >= rows_.size())
        return {};
    int i = columns_.indexOf(field);
    for (int c = 0; i < 0 && c < columns_.size(); ++c)
        if (columns_[c].compare(field, Qt::CaseInsensitive) == 0)
            i = c;
    if (i < 0 || std::size_t(i) >= rows_[current_].size())
        return {};
    return rows_[current_][std::size_t(i)];
}

}  // namespace platform::report
