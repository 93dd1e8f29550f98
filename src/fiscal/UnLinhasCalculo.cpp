/*
 * Keeps changed column values of a document's lines in memory, lays them over the table's values
 * when they are read, and writes them together in grava. A guard owns the held lines and publishes
 * them through a pointer kept per thread, which the two lookup functions hand to the calculation
 * steps. Whatever has not gone through grava when the guard ends is dropped, so grava must run
 * before that.
 */
#include "fiscal/UnLinhasCalculo.h"

#include "platform/core/DecimalVariant.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <memory>

using platform::Decimal;

namespace fiscal {

namespace {

// Per thread: a Calcular runs on one thread, and another thread's Calcular
// must never see or write its lines.
LinhasCalculo*& ativas()
{
    // Returned by reference so that the guard can set and clear the pointer itself, not a copy.
    thread_local LinhasCalculo* linhas = nullptr;
    return linhas;
}

}  // namespace

QString textoDe(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return QString();
    // Decimal is a custom type to QVariant, so its text comes from its own toSql and not from
    // toString.
    if (valor.userType() == qMetaTypeId<Decimal>())
        return valor.value<Decimal>().toSql();
    return valor.toString();
}

LinhasCalculo::LinhasCalculo(platform::db::Transaction& tr, int idNfComercio) : tr_(tr), id_(idNfComercio) {}

// The places of the line's exact columns, read once from the catalogue: a
// held amount is kept as the table would keep it.
int LinhasCalculo::escala(const QString& coluna)
{
    // The map is created before the query runs, so the catalogue is asked only at the first call.
    // The scale is stored negative there: -2 is negated to 2 places. The names come padded, hence
    // the trim.
    if (!escalas_) {
        escalas_.emplace();
        platform::db::Rows q = platform::db::open(
            tr_, QStringLiteral("select trim(rf.rdb$field_name), -f.rdb$field_scale from rdb$relation_fields rf"
                                " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                                " where rf.rdb$relation_name = 'MOV_NF_COMERCIO_ITEM' and f.rdb$field_type in (7, 8, 16)"
                                " and f.rdb$field_scale < 0"));
        for (; !q.eof(); q.next())
            (*escalas_)[q[0].asString()] = q[1].asInteger();
    }
    // The catalogue's names are matched in upper case. A column not found there gets 4 places, and
    // one with more is cut to 4: a scale of 6 gives 4, a scale of 2 stays 2.
    const auto e = escalas_->find(coluna.toUpper());
    return e == escalas_->end() ? 4 : std::min(e->second, 4);
}

void LinhasCalculo::altera(int item, const QString& coluna, const QVariant& valor)
{
    // Amounts are rounded before they are held, so a later step that reads or sums them works with
    // the figure that will be written. Other types are held as given.
    QVariant v = valor;
    if (v.userType() == qMetaTypeId<Decimal>())
        v = QVariant::fromValue(v.value<Decimal>().rounded(escala(coluna)));
    auto& colunas = linhas_[item];
    // A column appears once per line: a second change replaces the value but keeps the first
    // spelling and position of the name, and grava groups lines by exactly those.
    for (auto& [nome, atual] : colunas)
        if (nome.compare(coluna, Qt::CaseInsensitive) == 0) {
            atual = v;
            return;
        }
    colunas.emplace_back(coluna, v);
}

std::optional<QVariant> LinhasCalculo::alterado(int item, const QString& coluna) const
{
    // An empty optional means no step touched the column. A held null comes back as a filled
    // optional with a null QVariant, so it still wins over the table's value.
    const auto l = linhas_.find(item);
    if (l == linhas_.end())
        return std::nullopt;
    for (const auto& [nome, valor] : l->second)
        if (nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return valor;
    return std::nullopt;
}

Decimal LinhasCalculo::decimal(int item, const QString& coluna, const platform::db::Field& tabela) const
{
    const auto v = alterado(item, coluna);
    return v ? platform::amountOf(*v) : tabela.asDecimal();
}

QString LinhasCalculo::texto(int item, const QString& coluna, const platform::db::Field& tabela) const
{
    const auto v = alterado(item, coluna);
    return v ? textoDe(*v) : tabela.asString();
}

bool LinhasCalculo::nulo(int item, const QString& coluna, const platform::db::Field& tabela) const
{
    const auto v = alterado(item, coluna);
    // A column set to null by a step reads as null even when its table row has a value, and the
    // reverse.
    return v ? (v->isNull() || !v->isValid()) : tabela.isNull();
}

Decimal LinhasCalculo::decimal(int item, const QString& coluna, const Decimal& tabela) const
{
    const auto v = alterado(item, coluna);
    return v ? platform::amountOf(*v) : tabela;
}

QString LinhasCalculo::texto(int item, const QString& coluna, const QString& tabela) const
{
    const auto v = alterado(item, coluna);
    return v ? textoDe(*v) : tabela;
}

std::vector<Decimal> LinhasCalculo::somas(const QStringList& colunas) const
{
    // The column names become part of the SQL text, so they must come from the code and never from
    // input, and at least one is needed after the id. The results follow the order of the list.
    std::vector<Decimal> s(size_t(colunas.size()));
    platform::db::Rows q = platform::db::open(tr_,
                                              QStringLiteral("select id_nf_comercio_item, ") + colunas.join(QStringLiteral(", "))
                                                  + QStringLiteral(" from mov_nf_comercio_item where id_nf_comercio = :id"),
                                              {{QStringLiteral("id"), id_}});
    for (; !q.eof(); q.next()) {
        // Field 0 is the line's key, so column c of the list sits in field c + 1: the second
        // column, c = 1, is field 2. A held value replaces the one just read; a held line without
        // a row in the table adds nothing.
        const int item = q[0].asInteger();
        for (qsizetype c = 0; c < colunas.size(); ++c)
            s[size_t(c)] += decimal(item, colunas.at(c), q[int(c) + 1]);
    }
    return s;
}

void LinhasCalculo::grava()
{
    // One batch for each set of columns; each line is one row of one batch.
    std::map<QString, std::unique_ptr<platform::db::MergeBatch>> lotes;
    for (const auto& [item, colunas] : linhas_) {
        if (colunas.empty())
            continue;
        // The key is the column names in the order they were given. Lines with the same columns in
        // another order, such as "a,b," and "b,a,", go to separate batches, because values are
        // matched to columns by position.
        QString chave;
        std::vector<QVariant> valores{item};
        for (const auto& [nome, valor] : colunas) {
            chave += nome + QLatin1Char(',');
            valores.push_back(valor);
        }
        auto& lote = lotes[chave];
        // The first line with a key fixes the batch's columns. Later lines with that key have the
        // same names in the same order, so their values fit.
        if (!lote) {
            std::vector<platform::db::MergeBatch::Column> nomes{{QStringLiteral("id_nf_comercio_item"), QString()}};
            for (const auto& coluna : colunas)
                nomes.push_back({coluna.first, QString()});
            lote = std::make_unique<platform::db::MergeBatch>(tr_, QStringLiteral("mov_nf_comercio_item"), nomes, false);
        }
        lote->add(valores);
    }
    for (auto& [chave, lote] : lotes)
        lote->send();
    // Reached only after each batch was sent; if a send throws, the lines are still held.
    linhas_.clear();
}

LinhasCalculo* LinhasDoCalculo(int idNfComercio)
{
    LinhasCalculo* l = ativas();
    // Another document's lines are not handed out: a caller asking for document 8 while 7 is held
    // gets null.
    return l && l->documento() == idNfComercio ? l : nullptr;
}

LinhasCalculo* LinhasEmCalculo() { return ativas(); }

GuardaLinhasCalculo::GuardaLinhasCalculo(platform::db::Transaction& tr, int idNfComercio) : linhas_(tr, idNfComercio)
{
    // The pointer belongs to the current thread, so the guard must be created and destroyed on the
    // thread that runs the calculation.
    ativas() = &linhas_;
}

GuardaLinhasCalculo::~GuardaLinhasCalculo()
{
    // Cleared only while it still points at this guard's lines, so ending this guard cannot take
    // away lines that another one has since published.
    if (ativas() == &linhas_)
        ativas() = nullptr;
}

}  // namespace fiscal
