#include "commercial/UnAcessoDados.h"

namespace commercial {

bool TabelaExiste(platform::db::Transaction& tr, const QString& tabela)
{
    return exists(tr, QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :t"), {{"t", tabela.toUpper()}});
}

OpcoesLista LeOpcoes(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& params)
{
    OpcoesLista opcoes;
    for (platform::db::Rows r = open(tr, sql, params); !r.eof(); r.next())
        opcoes.push_back({r[0].value(), r[1].asString()});
    return opcoes;
}

}  // namespace commercial
