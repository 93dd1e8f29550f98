#include "shared/UnFuncoes.h"

#include "platform/core/Abort.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"

#include <QRegularExpression>
#include <QHash>
#include <QSet>

using platform::db::DatabaseError;
using platform::db::quotedSql;
using platform::db::StoredProc;
using shared::mainConnection;

namespace {

void prepareOnGeneral(Query& query, const QString& statement)
{
    query.close();
    query.sql().clear();
    query.setTransaction(&mainConnection().IBT_Gen);
    query.setSql(statement);
}

// Columns of one table, read from the catalogue once per database (again
// when a name is missing, in case the table changed since).
QSet<QString> tableColumns(platform::db::Database& db, const QString& table, bool refresh)
{
    static QHash<QString, QSet<QString>> columnsByTable;
    const QString tableKey = table.trimmed().toUpper();
    QSet<QString>& columns = columnsByTable[db.databaseName() + QLatin1Char('|') + tableKey];
    if (refresh || columns.isEmpty()) {
        platform::db::Transaction tr(&db);
        columns.clear();
        for (platform::db::Rows r = platform::db::stream(
                 tr, QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :t"),
                 {{"t", tableKey}});
             !r.eof(); r.next())
            columns.insert(r[0].asString().toUpper());
        tr.commit();
    }
    return columns;
}

const QString& parameterColumn(const QString& column)
{
    return shared::checkedParameterColumn(column, mainConnection().IBDezeridi);
}

QString nextFreeCode(const QString& procedure, const QString& existsStatement)
{
    StoredProc proc(&mainConnection().IBDezeridi);
    proc.setProcedureName(procedure);
    for (;;) {
        proc.execProc();
        const QString code = proc.output(QStringLiteral("ID")).asString();
        if (!platform::db::exists(mainConnection().IBT_Gen, existsStatement, {{"codigo", code}}))
            return code;
    }
}

}  // namespace

namespace shared {

const QString& checkedTableColumn(const QString& table, const QString& column, platform::db::Database& database)
{
    const QString key = column.trimmed().toUpper();
    if (!tableColumns(database, table, false).contains(key) && !tableColumns(database, table, true).contains(key))
        throw DatabaseError(QStringLiteral("Column unknown: %1.%2").arg(table.trimmed().toUpper(), column));
    return column;
}

const QString& checkedParameterColumn(const QString& column, platform::db::Database& database)
{
    return checkedTableColumn(QStringLiteral("TAB_PARAMETRO"), column, database);
}

const QString& checkedIdentifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^([A-Za-z_][A-Za-z0-9_$]*\\.)?[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!plain.match(name.trimmed()).hasMatch())
        throw DatabaseError(QStringLiteral("Invalid identifier '%1'").arg(name));
    return name;
}

QStringList ExtraiPalavras(const QString& text)
{
    QStringList words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto isBreak = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    while (i < n) {
        while (i < n && isBreak(text[i]))
            ++i;
        const qsizetype start = i;
        QChar quote;
        while (i < n) {
            const QChar c = text[i];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                if (quote.isNull())
                    quote = c;
                else if (quote == c)
                    quote = QChar();
            } else if (quote.isNull() && isBreak(c)) {
                break;
            }
            ++i;
        }
        if (i > start)
            words << text.mid(start, i - start);
        ++i;
    }
    return words;
}

}  // namespace shared

void AbreConsulta(Query& query, const QString& statement)
{
    prepareOnGeneral(query, statement);
    query.open();
    query.fetchAll();
    query.first();
}

void AbreConsultaParametro(Query& query, const QString& parameter, const QString& value)
{
    query.close();
    query.setParam(parameter, value);
    query.open();
    query.fetchAll();
    query.first();
}

void ExecutaComando(Query& query, const QString& statement, bool commit)
{
    prepareOnGeneral(query, statement);
    query.exec();
    if (commit)
        query.transaction()->commitWork();
}

void ExecutaComandoSQL(Query& query, const QString& statement, bool commit) { ExecutaComando(query, statement, commit); }

void ExecutaInstrucaoSQL(Query& query, const QString& statement, bool commit) { ExecutaComando(query, statement, commit); }

int RetornaCampoInteiro(const QString& table, const QString& column, const QString& keyColumn, int keyValue)
{
    const platform::db::Rows r = platform::db::firstRow(
        mainConnection().IBTransaction,
        QStringLiteral(" select ") + shared::checkedIdentifier(column) + QStringLiteral(" from ")
            + shared::checkedIdentifier(table) + QStringLiteral(" where ") + shared::checkedIdentifier(keyColumn)
            + QStringLiteral(" = :chave"),
        {{"chave", keyValue}});
    return r[column.section(QLatin1Char('.'), -1)].asInteger();
}

int GeraIDProcedure(const QString& procedure)
{
    StoredProc proc(&mainConnection().IBDezeridi);
    proc.setProcedureName(shared::checkedIdentifier(procedure));
    proc.execProc();
    return proc.output(QStringLiteral("ID")).asInteger();
}

QString ProximoCodigoPessoa()
{
    return nextFreeCode(QStringLiteral("SP_GEN_CAD_PESSOA_CD_PESSOA"),
                        QStringLiteral(" select 1 from cad_pessoa where cd_pessoa = :codigo"));
}

QString ProximoCodigoProduto()
{
    return nextFreeCode(QStringLiteral("SP_GEN_CAD_PRODUTO_CD_PRODUTO"),
                        QStringLiteral(" select 1 from cad_produto where cd_produto = :codigo"));
}

namespace {

// The parameter row's one column, read on the general transaction.
platform::db::Rows parameterRow(const QString& column)
{
    return platform::db::firstRow(mainConnection().IBT_Gen, QStringLiteral(" select ") + parameterColumn(column)
                                                                + QStringLiteral(" from TAB_PARAMETRO where ID_PARAMETRO = 1"));
}

}  // namespace

QString LeParametro(const QString& column) { return parameterRow(column)[column.trimmed()].asString(); }

int LeParametroInteiro(const QString& column) { return parameterRow(column)[column.trimmed()].asInteger(); }

void GravaParametro(int kind, const QString& column, const QString& value)
{
    QVariant bound;
    switch (kind) {
    case 1: case 3: case 4: case 5:
        bound = value;
        break;
    case 2: {
        bool ok = false;
        const int key = value.trimmed().toInt(&ok);
        if (!ok)
            throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(value).toStdString());
        if (key != 0)
            bound = key;
        break;
    }
    default:
        throw DatabaseError(QStringLiteral("Invalid parameter kind %1 for %2").arg(kind).arg(column));
    }
    auto& c = mainConnection();
    platform::db::exec(c.IBT_Gen, QStringLiteral(" update tab_parametro set ") + parameterColumn(column) + QStringLiteral(" = :valor"),
                       {{"valor", bound}});
    c.IBT_Gen.commitWork();
}

QString TrocaVirgulaPorPonto(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(','))
            out += QLatin1Char('.');
        else if (c != QLatin1Char('.'))
            out += c;
    }
    return out;
}

QString FiltroPalavrasLike(const QString& text, const QString& column)
{
    QString rest = text.trimmed();
    auto condition = [&](const QString& word) {
        return column + QStringLiteral(" like ") + quotedSql(QLatin1Char('%') + word + QLatin1Char('%'));
    };
    if (!rest.contains(QLatin1Char(' ')))
        return condition(rest);
    QString result;
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        QString word;
        if (blank < 0) {
            word = rest;
            rest.clear();
        } else {
            word = rest.left(blank);
            rest = rest.mid(blank + 1);
        }
        if (!result.isEmpty())
            result += QStringLiteral(" and ");
        result += condition(word);
    }
    return result;
}

QString MontaFiltroLikePalavras(const QString& text, const QString& column) { return FiltroPalavrasLike(text, column); }

namespace {

QString wordConditions(const QString& text, const std::function<QString(const QString&)>& perWord)
{
    if (text.trimmed().isEmpty())
        return QString();
    QStringList pieces;
    for (const QString& raw : shared::ExtraiPalavras(text)) {
        const QString word = raw.trimmed().toUpper();
        if (!word.isEmpty())
            pieces << perWord(word);
    }
    if (pieces.isEmpty())
        return QString();
    return QStringLiteral(" (") + pieces.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

}  // namespace

QString MontaFiltroNomeProduto(const QString& alias, const QString& text)
{
    const QString a = shared::checkedIdentifier(alias);
    return wordConditions(text, [&](const QString& w) {
        return QLatin1Char('(') + FiltroPalavrasLike(w, QStringLiteral("Upper(") + a + QStringLiteral(".nm_produto)"))
               + QStringLiteral(" or ")
               + FiltroPalavrasLike(w, QStringLiteral("Upper(") + a + QStringLiteral(".ds_produto_nf)")) + QLatin1Char(')');
    });
}

QString MontaFiltroNomeServico(const QString& alias, const QString& text, platform::db::Params& params)
{
    const QString coluna = QStringLiteral("Upper(") + shared::checkedIdentifier(alias) + QStringLiteral(".NM_SERVICO)");
    return wordConditions(text, [&](const QString& w) {
        QStringList partes;
        for (const QString& parte : w.split(QLatin1Char(' '))) {
            const QString nome = QStringLiteral("nm_servico") + QString::number(params.size());
            params.emplace_back(nome, QLatin1Char('%') + EscapaLike(parte) + QLatin1Char('%'));
            partes << coluna + QStringLiteral(" like :") + nome + QStringLiteral(" escape '\\'");
        }
        return QLatin1Char('(') + partes.join(QStringLiteral(" and ")) + QLatin1Char(')');
    });
}

void GravaAtualizaKitFinanceiro(int idNfComercio, int value)
{
    auto& c = mainConnection();
    platform::db::exec(c.IBT_Gen,
                       QStringLiteral(" update mov_financeiro mf set mf.id_atualiza_kit = :kit where mf.id_nf_comercio = :nf"
                                      " and Coalesce(mf.id_atualiza_kit, 0) <> :kit"),
                       {{"kit", value}, {"nf", idNfComercio}});
    c.IBT_Gen.commitWork();
}
