#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace platform::db {
class Query;
}

namespace platform::report {

// The rows a report walks: a forward cursor over named fields. The engine
// reads amounts through decimal() so sums stay exact, pictures through
// bytes().
class RowSource {
public:
    virtual ~RowSource() = default;

    // Moves to the first row; false when there is none.
    virtual bool first() = 0;
    // Moves to the next row; past the last it answers false and stays on
    // the last row (as the data layer's queries do).
    virtual bool next() = 0;
    virtual bool eof() const = 0;
    // Moves back one row (a group footer prints on the group's last row).
    virtual void prior() = 0;

    // The current row's value (an invalid QVariant for null or an unknown
    // field).
    virtual QVariant value(const QString& field) const = 0;
    // Exact amount: a Decimal carried as such, an integer, or a number
    // written as text; null is 0.
    virtual platform::Decimal decimal(const QString& field) const;
    virtual QByteArray bytes(const QString& field) const;
    virtual QString text(const QString& field) const;
};

// A query or an editable dataset of the data layer, walked from its first
// row. Amounts come through Field::asDecimal (exact for NUMERIC columns).
class QueryRowSource : public RowSource {
public:
    explicit QueryRowSource(platform::db::Query& query) : query_(query) {}

    bool first() override;
    bool next() override;
    bool eof() const override;
    void prior() override;
    QVariant value(const QString& field) const override;
    platform::Decimal decimal(const QString& field) const override;
    QByteArray bytes(const QString& field) const override;
    QString text(const QString& field) const override;

private:
    // A forward-only query keeps one row: the row left by next() is kept
    // here, so prior() (a group footer printing on the group's last row)
    // shows it until the following next() returns to the live row.
    struct Guardado {
        QVariant valor;
        platform::Decimal decimal;
        QByteArray bytes;
        QString texto;
    };
    const Guardado* guardado(const QString& field) const;
    platform::db::Query& query_;
    std::vector<Guardado> anterior_;
    bool voltou_ = false;
    bool andou_ = false;  // moved past the first row since the last first()
};

// Rows held in memory, for layouts fed by code, tests and the bench.
class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(QStringList columns) : columns_(std::move(columns)) {}

    // Values in the order of the columns.
    void append(std::vector<QVariant> row) { rows_.push_back(std::move(row)); }
    void clear() { rows_.clear(); current_ = 0; eof_ = true; }
    int rowCount() const { return int(rows_.size()); }

    bool first() override;
    bool next() override;
    bool eof() const override;
    void prior() override;
    QVariant value(const QString& field) const override;

private:
    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
    std::size_t current_ = 0;
    bool eof_ = true;
};

}  // namespace platform::report
