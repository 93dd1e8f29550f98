#include "platform/core/Decimal.h"
#include "platform/db/MemoryTable.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;

// Keys 1..4: a date (one null), a value and a mark.
MemoryTable memTabela()
{
    MemoryTable t({{QStringLiteral("id"), FieldType::Integer, 0},
                   {QStringLiteral("dt"), FieldType::Date, 0},
                   {QStringLiteral("vl"), FieldType::Numeric, 0},
                   {QStringLiteral("marca"), FieldType::VarChar, 1}});
    t.load({{1, QDate(2026, 3, 2), QVariant::fromValue(Decimal(30)), QStringLiteral("S")},
            {2, QVariant(), QVariant::fromValue(Decimal(5)), QVariant()},
            {3, QDate(2026, 3, 1), QVariant::fromValue(Decimal::fromUnits(301000)), QStringLiteral("S")},
            {4, QDate(2026, 3, 2), QVariant::fromValue(Decimal(100)), QStringLiteral("N")}});
    return t;
}

QString memIds(const MemoryTable& t)
{
    QStringList r;
    for (int i = 0; i < t.recordCount(); ++i)
        r << t.valueAt(i, 0).toString();
    return r.join(QLatin1Char(','));
}

TEST(MemoryTable, IndexesSortWithNullFirstAndKeepTheCurrentRow)
{
    const struct {
        const char* name;
        std::vector<MemoryTable::IndexField> index;
        const char* order;
    } rows[] = {
        {"append_order", {}, "1,2,3,4"},
        {"date_then_value", {{QStringLiteral("DT")}, {QStringLiteral("vl")}}, "2,3,1,4"},
        {"date_descending_then_id", {{QStringLiteral("dt"), true}, {QStringLiteral("id")}}, "1,4,3,2"},
        {"value_descending_exact", {{QStringLiteral("vl"), true}}, "4,3,1,2"},
        {"text_null_first", {{QStringLiteral("marca")}, {QStringLiteral("id"), true}}, "2,4,3,1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryTable t = memTabela();
        ASSERT_TRUE(t.locate(QStringLiteral("id"), 3));
        t.setIndex(row.index);
        EXPECT_EQ(memIds(t), QString::fromLatin1(row.order));
        EXPECT_EQ(t.value(QStringLiteral("id")).toInt(), 3);
    }
}

TEST(MemoryTable, FilterHidesRowsAndGivesThemBack)
{
    MemoryTable t = memTabela();
    t.moveTo(3);
    t.setFilterEquals(QStringLiteral("marca"), QStringLiteral("S"));
    EXPECT_EQ(memIds(t), QStringLiteral("1,3"));
    EXPECT_EQ(t.currentRow(), 0);  // the current row was hidden: the first one
    t.next();
    t.setValue(QStringLiteral("vl"), QVariant::fromValue(Decimal(7)));
    t.clearFilter();
    EXPECT_EQ(memIds(t), QStringLiteral("1,2,3,4"));
    EXPECT_EQ(t.value(QStringLiteral("id")).toInt(), 3);
    EXPECT_EQ(t.value(QStringLiteral("vl")).value<Decimal>(), Decimal(7));
    EXPECT_EQ(t.totalCount(), 4);

    t.append({5, QDate(2026, 1, 1)});
    EXPECT_EQ(t.value(QStringLiteral("id")).toInt(), 5);
    EXPECT_FALSE(t.value(QStringLiteral("marca")).isValid());
    EXPECT_THROW(t.value(QStringLiteral("nada")), std::runtime_error);
    t.emptyTable();
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.value(QStringLiteral("id")).isValid());
}

// A predicate filter: the rows it accepts, appended ones included; a field
// filter replaces it and clearing gives every row back.
TEST(MemoryTable, PredicateFilterShowsTheRowsItAccepts)
{
    MemoryTable t = memTabela();
    t.setFilter([](const std::vector<QVariant>& linha) { return linha[2].value<Decimal>() > Decimal(10); });
    EXPECT_TRUE(t.filtered());
    EXPECT_EQ(memIds(t), QStringLiteral("1,3,4"));
    t.append({5, QVariant(), QVariant::fromValue(Decimal(1))});
    t.append({6, QVariant(), QVariant::fromValue(Decimal(11))});
    EXPECT_EQ(memIds(t), QStringLiteral("1,3,4,6"));
    t.setFilterEquals(QStringLiteral("marca"), QStringLiteral("N"));
    EXPECT_EQ(memIds(t), QStringLiteral("4"));
    t.clearFilter();
    EXPECT_FALSE(t.filtered());
    EXPECT_EQ(t.recordCount(), 6);
}

}  // namespace
