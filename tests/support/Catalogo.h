#pragma once

#include "support/TestDatabase.h"

#include <QStringList>

namespace testsupport {

// Every column of the database's own tables ("TABLE.COLUMN", in order) that
// holds a key of `tabela`: those named in `nomes` and those a foreign key
// ties to `tabela`. A deletion's test compares it with the columns the
// deletion covers and those it keeps on purpose, so that a table added
// later that the deletion does not know fails there.
inline QStringList colunasComChave(const QString& tabela, const QStringList& nomes)
{
    QStringList citados;
    for (const QString& n : nomes)
        citados << QLatin1Char('\'') + n + QLatin1Char('\'');
    const QString lista = readValue(
        QStringLiteral("select list(c, ',') from (select trim(f.RDB$RELATION_NAME) || '.' || trim(f.RDB$FIELD_NAME) c"
                       " from RDB$RELATION_FIELDS f join RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME"
                       " where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null"
                       " and coalesce(r.RDB$RELATION_TYPE, 0) <> 5"  // rows of a transaction's own: gone with it
                       " and (f.RDB$FIELD_NAME in (%1)"
                       " or exists (select 1 from RDB$RELATION_CONSTRAINTS c"
                       " join RDB$REF_CONSTRAINTS rc on rc.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME"
                       " join RDB$RELATION_CONSTRAINTS u on u.RDB$CONSTRAINT_NAME = rc.RDB$CONST_NAME_UQ"
                       " join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME"
                       " where c.RDB$RELATION_NAME = f.RDB$RELATION_NAME and s.RDB$FIELD_NAME = f.RDB$FIELD_NAME"
                       " and u.RDB$RELATION_NAME = '%2')) order by 1)")
            .arg(citados.join(QLatin1Char(',')), tabela));
    return lista == QLatin1String("null") || lista.isEmpty() ? QStringList() : lista.split(QLatin1Char(','));
}

}  // namespace testsupport
