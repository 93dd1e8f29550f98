#include "platform/db/Sql.h"

#include <algorithm>

namespace platform::db {

void bind(Query& query, const Params& params)
{
    for (const auto& [name, value] : params)
        query.setParam(name, value);
}

int exec(Transaction& tr, const QString& sql, const Params& params)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    bind(q, params);
    q.exec();
    return q.rowsAffected();
}

namespace {

Rows openRows(Transaction& tr, const QString& sql, const Params& params, bool forwardOnly)
{
    auto q = std::make_unique<Query>(tr.database(), &tr);
    q->setForwardOnly(forwardOnly);
    q->setSql(sql);
    bind(*q, params);
    q->open();
    return Rows(std::move(q));
}

}  // namespace

Rows open(Transaction& tr, const QString& sql, const Params& params) { return openRows(tr, sql, params, false); }

Rows stream(Transaction& tr, const QString& sql, const Params& params) { return openRows(tr, sql, params, true); }

bool exists(Transaction& tr, const QString& sql, const Params& params) { return !open(tr, sql, params).eof(); }

QString sqlLiteral(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (value.metaType() == QMetaType::fromType<platform::Decimal>())
        return value.value<platform::Decimal>().toSql();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return value.toString();
    case QMetaType::QDate:
        return QStringLiteral("date '") + value.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    default:
        return quotedSql(value.toString());
    }
}

MergeBatch::MergeBatch(Transaction& tr, const QString& table, std::vector<Column> columns, bool insertMissing)
    : tr_(tr), table_(table), columns_(std::move(columns)), insertMissing_(insertMissing)
{
}

MergeBatch::~MergeBatch() = default;

void MergeBatch::add(const std::vector<QVariant>& values)
{
    if (values.size() != columns_.size())
        throw DatabaseError(QStringLiteral("MergeBatch: %1 values for %2 columns of %3")
                                .arg(values.size())
                                .arg(columns_.size())
                                .arg(table_));
    rows_.push_back(values);
    // Whole blocks only, so that no row waits for a statement of its own.
    if (rows_.size() >= size_t(12 * blockRows))
        send();
}

namespace {

// A column's type as it would be declared, from its catalogue row; empty
// for a type this does not spell out.
QString spelledType(int type, int subType, int precision, int scale, int length, const QString& charset,
                    const QString& collation)
{
    auto exact = [&](int defaultPrecision, const char* integral) {
        if (scale < 0 || subType == 1 || subType == 2)
            return QStringLiteral("%1(%2, %3)")
                .arg(subType == 2 ? QStringLiteral("decimal") : QStringLiteral("numeric"))
                .arg(precision > 0 ? precision : defaultPrecision)
                .arg(-scale);
        return QString::fromLatin1(integral);
    };
    auto text = [&](const char* kind) {
        // A cast's type takes no collation: a column of one other than its
        // character set's own keeps the column's type by name.
        if (!collation.isEmpty() && collation != charset)
            return QString();
        QString t = QStringLiteral("%1(%2)").arg(QString::fromLatin1(kind)).arg(length);
        if (!charset.isEmpty())
            t += QStringLiteral(" character set ") + charset;
        return t;
    };
    switch (type) {
    case 7: return exact(4, "smallint");
    case 8: return exact(9, "integer");
    case 16: return exact(18, "bigint");
    case 10: return QStringLiteral("float");
    case 27: return scale < 0 ? exact(15, "double precision") : QStringLiteral("double precision");
    case 12: return QStringLiteral("date");
    case 13: return QStringLiteral("time");
    case 35: return QStringLiteral("timestamp");
    case 23: return QStringLiteral("boolean");
    case 14: return text("char");
    case 37: return text("varchar");
    default: return {};
    }
}

}  // namespace

// The type a block's cast gives a column's value: the one the batch was
// given or, read once per attachment from the catalogue, the column's own
// as declared. (Naming the column's type in the statement, "type of column",
// makes the engine look the column up for every cell of the block it
// prepares: hundreds of lookups for a block of lines.)
QString MergeBatch::castType(size_t column) const
{
    if (!columns_[column].type.isEmpty())
        return columns_[column].type;
    Database* db = tr_.database();
    const QString tabela = table_.toUpper();
    auto& tipos = db->declaredTypes();
    auto it = tipos.find(tabela);
    if (it == tipos.end()) {
        std::map<QString, QString> colunas;
        Rows q = open(tr_,
                      QStringLiteral("select trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0),"
                                     " coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_scale, 0),"
                                     " coalesce(f.rdb$character_length, f.rdb$field_length), trim(cs.rdb$character_set_name),"
                                     " trim(co.rdb$collation_name), f.rdb$computed_blr"
                                     " from rdb$relation_fields rf"
                                     " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                                     " left join rdb$character_sets cs on cs.rdb$character_set_id = f.rdb$character_set_id"
                                     " left join rdb$collations co on co.rdb$character_set_id = f.rdb$character_set_id"
                                     " and co.rdb$collation_id = coalesce(rf.rdb$collation_id, f.rdb$collation_id)"
                                     " where rf.rdb$relation_name = :tabela"),
                      {{QStringLiteral("tabela"), tabela}});
        for (; !q.eof(); q.next())
            if (q[8].isNull())
                colunas[q[0].asString()] = spelledType(q[1].asInteger(), q[2].asInteger(), q[3].asInteger(),
                                                       q[4].asInteger(), q[5].asInteger(), q[6].asString(),
                                                       q[7].asString());
        it = tipos.emplace(tabela, std::move(colunas)).first;
    }
    const QString tipo = it->second[columns_[column].name.toUpper()];
    return tipo.isEmpty() ? QStringLiteral("type of column ") + table_ + QLatin1Char('.') + columns_[column].name : tipo;
}

// The merge of `rows` rows: row r's column c is the parameter :p<r>_<c>.
QString MergeBatch::statement(int rows) const
{
    std::vector<QString> tipos;
    for (size_t c = 0; c < columns_.size(); ++c)
        tipos.push_back(castType(c));
    QStringList linhas;
    for (int r = 0; r < rows; ++r) {
        QStringList celulas;
        for (size_t c = 0; c < columns_.size(); ++c)
            celulas << QStringLiteral("cast(:p%1_%2 as %3) as %4").arg(r).arg(c).arg(tipos[c], columns_[c].name);
        linhas << QStringLiteral("select ") + celulas.join(QStringLiteral(", ")) + QStringLiteral(" from rdb$database");
    }
    const QString chave = columns_.front().name;
    QStringList sets, nomes, origens, mudou;
    for (size_t i = 0; i < columns_.size(); ++i) {
        nomes << columns_[i].name;
        origens << QStringLiteral("s.") + columns_[i].name;
        if (i > 0) {
            sets << columns_[i].name + QStringLiteral(" = s.") + columns_[i].name;
            mudou << QStringLiteral("t.%1 is distinct from s.%1").arg(columns_[i].name);
        }
    }
    QString sql = QStringLiteral("merge into %1 t using (%2) s on (t.%3 = s.%3)")
                      .arg(table_, linhas.join(QStringLiteral(" union all ")), chave);
    if (!sets.isEmpty())
        sql += QStringLiteral(" when matched and (") + mudou.join(QStringLiteral(" or "))
               + QStringLiteral(") then update set ") + sets.join(QStringLiteral(", "));
    if (insertMissing_)
        sql += QStringLiteral(" when not matched then insert (") + nomes.join(QStringLiteral(", "))
               + QStringLiteral(") values (") + origens.join(QStringLiteral(", ")) + QLatin1Char(')');
    return sql;
}

void MergeBatch::sendRows(Query& q, size_t first, size_t count)
{
    const size_t colunas = columns_.size();
    while (size_t(names_.size()) < count * colunas) {
        const size_t n = names_.size();
        names_ << QStringLiteral("P%1_%2").arg(n / colunas).arg(n % colunas);
    }
    for (size_t r = 0; r < count; ++r) {
        const std::vector<QVariant>& valores = rows_[first + r];
        for (size_t c = 0; c < colunas; ++c)
            q.setParam(names_[qsizetype(r * colunas + c)], valores[c]);
    }
    q.exec();
}

void MergeBatch::send()
{
    // A key alone, with nothing to update nor insert, writes nothing.
    if (rows_.empty() || (columns_.size() < 2 && !insertMissing_)) {
        rows_.clear();
        return;
    }
    size_t feitas = 0;
    for (; rows_.size() - feitas >= size_t(blockRows); feitas += blockRows) {
        if (!block_) {
            block_ = std::make_unique<Query>(tr_.database(), &tr_);
            block_->setSql(statement(blockRows));
        }
        block_->setTransaction(&tr_);
        sendRows(*block_, feitas, blockRows);
    }
    // The rows left over one by one: a statement of one row costs little to
    // compile, and the same one serves every row.
    for (; feitas < rows_.size(); ++feitas) {
        if (!row_) {
            row_ = std::make_unique<Query>(tr_.database(), &tr_);
            row_->setSql(rowStatement());
        }
        row_->setTransaction(&tr_);
        sendRows(*row_, feitas, 1);
    }
    rows_.clear();
}

// The statement of one row, its values the parameters of the block's first.
QString MergeBatch::rowStatement() const
{
    auto valor = [&](size_t c) {
        const QString p = QStringLiteral(":p0_%1").arg(c);
        return columns_[c].type.isEmpty() ? p : QStringLiteral("cast(%1 as %2)").arg(p, columns_[c].type);
    };
    const QString chave = columns_.front().name;
    if (insertMissing_) {
        QStringList nomes, valores;
        for (size_t c = 0; c < columns_.size(); ++c) {
            nomes << columns_[c].name;
            valores << valor(c);
        }
        return QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
            .arg(table_, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), chave);
    }
    QStringList sets, mudou;
    for (size_t c = 1; c < columns_.size(); ++c) {
        sets << columns_[c].name + QStringLiteral(" = ") + valor(c);
        mudou << columns_[c].name + QStringLiteral(" is distinct from ") + valor(c);
    }
    return QStringLiteral("update %1 set %2 where %3 = %4 and (%5)")
        .arg(table_, sets.join(QStringLiteral(", ")), chave, valor(0), mudou.join(QStringLiteral(" or ")));
}

}  // namespace platform::db
