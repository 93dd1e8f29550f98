#include "shell/UnCadastroPadrao.h"

#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnFuncoes.h"
#include "shell/UnPesquisa.h"

using platform::db::DataSet;
using platform::db::FieldKind;

// --- the statement of a register ----------------------------------------------------------------

namespace shell {

QString SqlUltimos50(const QString& sql)
{
    QString s = sql;
    if (!s.toUpper().contains(QLatin1String("FIRST"))) {
        const qsizetype select = s.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
        if (select >= 0)
            s = QStringLiteral("select FIRST 50 ") + s.mid(select + 7).trimmed();
    }
    if (!s.toUpper().contains(QLatin1String("ORDER BY 1"))) {
        const qsizetype ordem = s.toUpper().indexOf(QLatin1String("ORDER BY"));
        if (ordem >= 0)
            s = s.left(ordem);
        s += QStringLiteral(" ORDER BY 1 desc");
    }
    return s;
}

QString CondicaoProcuraRegistro(const DataSet& dataSet, const QString& pedido)
{
    const qsizetype virgula = pedido.indexOf(QLatin1Char(','));
    const QString campo = virgula >= 0 ? pedido.left(virgula).trimmed() : QString();
    if (campo.isEmpty())
        throw platform::db::DatabaseError(QStringLiteral("Registro procurado sem campo: %1").arg(pedido));
    shared::checkedIdentifier(campo);
    // The key column is one the register knows: a data field of its dataset.
    if (!dataSet.fieldDefs().empty()) {
        bool conhecido = false;
        for (const platform::db::FieldDef& d : dataSet.fieldDefs())
            if (d.kind == platform::db::FieldKind::Data && d.name.compare(campo, Qt::CaseInsensitive) == 0)
                conhecido = true;
        if (!conhecido)
            throw platform::db::DatabaseError(QStringLiteral("Campo %1 não pertence a %2").arg(campo, dataSet.objectName));
    }
    return campo + QStringLiteral(" = ") + platform::db::quotedSql(pedido.mid(virgula + 1).trimmed());
}

SqlCadastro MontaSqlCadastro(const QString& original, bool mostrarTodos, const QString& condicaoPedido)
{
    SqlCadastro r;
    QString sql = original;

    // The fixed condition: from the word "where" up to the order clause.
    const qsizetype onde = sql.indexOf(QLatin1String("where"));
    if (onde >= 0) {
        r.mywhere = sql.mid(onde);
        const qsizetype ordemNoWhere = r.mywhere.toLower().indexOf(QLatin1String("order by"));
        if (ordemNoWhere < 0) {
            sql = sql.left(onde);
        } else {
            const QString ordem = r.mywhere.mid(ordemNoWhere);
            r.mywhere = r.mywhere.left(ordemNoWhere);
            sql = (sql.left(onde) + ordem).trimmed();
        }
    }
    // The order clause.
    const qsizetype ordem = sql.toLower().indexOf(QLatin1String("order by"));
    if (ordem >= 0) {
        r.myorderby = sql.mid(ordem);
        sql = sql.left(ordem);
    }

    // Every row, one requested row (the fixed condition dropped), or none
    // until the user asks.
    const bool pedido = !condicaoPedido.isEmpty();
    if (pedido)
        r.mywhere.clear();
    const QString condicao = (mostrarTodos || pedido) ? QStringLiteral(" 0=0 ") : QStringLiteral(" 0=1 ");
    if (r.mywhere.isEmpty())
        sql += QStringLiteral(" where ") + condicao;
    else
        sql += r.mywhere + QStringLiteral(" and ") + condicao;

    if (pedido && !sql.contains(condicaoPedido))
        sql += (sql.contains(QLatin1String("where")) ? QStringLiteral(" and ") : QStringLiteral(" where ")) + condicaoPedido;
    if (!r.myorderby.isEmpty()) {
        if (!sql.endsWith(QLatin1Char(' ')))
            sql += QLatin1Char(' ');
        sql += r.myorderby;
    }
    r.sql = sql;
    return r;
}

QString MontaSqlMostrarTodos(const QString& sql, const QString& mywhere, const QString& campoOrdem)
{
    QString s = sql;
    s.replace(QStringLiteral("FIRST 50"), QString(), Qt::CaseInsensitive);
    s = replaceWhereClause(s, showAllWhereClause(mywhere));
    if (!campoOrdem.isEmpty())
        s += QStringLiteral(" order by ") + campoOrdem;
    return s;
}

QString CampoOrdemMostrarTodos(const DataSet& dataSet)
{
    for (const platform::db::FieldDef& d : dataSet.fieldDefs()) {
        // A calculated value is not a column the server can order by.
        if (d.kind == FieldKind::Calculated)
            continue;
        if (d.displayLabel.isEmpty() || d.displayLabel == d.name)
            continue;
        if (d.kind == FieldKind::Lookup)
            return QString(d.keyFields).replace(QLatin1Char(';'), QLatin1Char(','));
        return d.name;
    }
    return QString();
}

bool ChaveGravada(platform::db::Transaction& tr, const QString& tabela, const QString& campo, const QVariant& chave)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from ") + shared::checkedIdentifier(tabela)
                                           + QStringLiteral(" where ") + shared::checkedIdentifier(campo) + QStringLiteral(" = :chave"),
                                       {{"chave", chave}}, 0)
           > 0;
}

QString SqlRefreshTodasColunas(const QString& refresh)
{
    const qsizetype from = refresh.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
    return from >= 0 ? QStringLiteral("Select * from ") + refresh.mid(from + 4) : QString();
}

}  // namespace shell
