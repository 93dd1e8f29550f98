/*
 * Finds the spreadsheet model to preselect and pushes the configured person-category names into
 * the field catalogue. The two functions share no state: the first reads on the connection's
 * default transaction, the second writes on the one its caller hands in and commits it as it goes.
 */
#include "reports/UnGerarRelatorio.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnTexto.h"

namespace reports {

int RetornaPrimeiroRelatorio(platform::db::Database& database)
{
    // Read on the connection's default transaction.
    platform::db::Transaction* padrao = database.defaultTransaction();
    // Checked before the dereference below, so a connection without a default transaction ends in
    // a database error the caller can catch.
    if (!padrao)
        throw platform::db::DatabaseError(QStringLiteral("Query has no transaction"));
    // min() over no matching rows yields a single NULL rather than no row; the fallback 0 stands
    // for "no model".
    return platform::db::scalarOr<int>(*padrao,
                                       QStringLiteral(" select min(te.id_relatorio) as ID from tab_relatorio te"
                                                      " where te.id_relatorio > 0 and te.id_tp_relatorio = 1"),
                                       {}, 0);
}

void AtualizaNomesCategorias(platform::db::Database& database, platform::db::Transaction& transaction)
{
    // The category key of each field and the position in the model
    // register's field list that keeps it in its place.
    struct Campo {
        const char* categoria;
        const char* prefixo;
        int id;
    };
    static const Campo campos[] = {
        {"CLIENTE", "A31", 88},     {"FORNECEDOR", "A32", 89}, {"FABRICANTE", "A33", 90},
        {"TRANSPORTADORA", "A34", 91}, {"NOSSA EMPRESA", "A35", 92}, {"FUNCIONARIO", "A36", 93},
        {"VENDEDOR", "A37", 94},    {"OUTROS", "A38", 95},     {"OUTROS 2", "A39", 96},
        {"OUTROS 3", "A40", 97},    {"OUTROS 4", "A41", 98},   {"OUTROS 5", "A42", 99},
        {"OUTROS 6", "A43", 100},   {"OUTROS 7", "A44", 101},  {"OUTROS 8", "A45", 102},
        {"OUTROS 9", "A46", 103},
    };
    for (const Campo& c : campos) {
        // For "CLIENTE" this builds "A31. Cliente: Categoria " plus the configured name for field
        // 88, and "Categoria " plus the same name as its column heading.
        const QString nome = NomeCategoriaPessoa(QLatin1String(c.categoria));
        platform::db::exec(transaction,
                           QStringLiteral(" UPDATE FIX_RELATORIO_CAMPO SET NM_RELATORIO_CAMPO = :nome, DS_LEGENDA_COLUNA = :legenda"
                                          " WHERE ID_RELATORIO_CAMPO = :id"),
                           {{"nome", QLatin1String(c.prefixo) + QStringLiteral(". Cliente: Categoria ") + nome},
                            {"legenda", QStringLiteral("Categoria ") + nome},
                            {"id", c.id}});
        // A failure part-way keeps the renames already committed.
        transaction.commitWork();
    }
}

}  // namespace reports
