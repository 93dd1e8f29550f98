#include "people/UnImportacaoCidadeIBGE.h"

#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"

using platform::db::Rows;

namespace people {

ResultadoCidadesIBGE ImportaCidadesIBGE(platform::db::Transaction& tr, const std::vector<std::array<QString, 3>>& municipios,
                                        bool todosEstados, bool maiusculas, const std::function<void(int, int)>& passo)
{
    ResultadoCidadesIBGE r;
    const int total = int(municipios.size());
    int n = 0;
    for (const auto& [codigo, nomeMunicipio, estado] : municipios) {
        const QString uf = estado.trimmed();
        if (todosEstados
            && !platform::db::exists(tr, QStringLiteral("select 1 from tab_estado uf where uf.sg_estado = :uf"), {{QStringLiteral("uf"), uf}})) {
            r.estadoAusente = uf;
            return r;
        }
        const QString nome = nomeMunicipio.trimmed().left(30).trimmed();
        // Compared in the database's own upper case on both sides, accents included.
        const QString chave = nomeMunicipio.left(30).trimmed();
        const QString gravado = maiusculas ? nome.toUpper() : nome;
        const QVariant ibge = codigo.trimmed().isEmpty() ? QVariant() : QVariant(codigo.trimmed().toInt());
        const int alteradas = platform::db::exec(
            tr,
            QStringLiteral("update tab_cidade set nm_cidade = :n, sg_estado = :uf, cd_municipio = :c"
                           " where upper(nm_cidade) = upper(cast(:k as varchar(30))) and upper(sg_estado) = :ufk"),
            {{QStringLiteral("n"), gravado}, {QStringLiteral("uf"), uf}, {QStringLiteral("c"), ibge}, {QStringLiteral("k"), chave},
             {QStringLiteral("ufk"), uf.toUpper()}});
        if (alteradas > 0) {
            ++r.atualizadas;
        } else {
            platform::db::exec(tr,
                               QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, cd_municipio, sg_estado)"
                                              " values (:id, :n, :c, :uf)"),
                               {{QStringLiteral("id"), platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CIDADE_ID"))},
                                {QStringLiteral("n"), gravado},
                                {QStringLiteral("c"), ibge},
                                {QStringLiteral("uf"), maiusculas ? uf.toUpper() : uf}});
            ++r.incluidas;
        }
        tr.commitWork();
        if (passo)
            passo(++n, total);
    }
    return r;
}

std::vector<std::pair<QString, QString>> EstadosImportacaoIBGE(platform::db::Transaction& tr)
{
    std::vector<std::pair<QString, QString>> r;
    for (Rows q = platform::db::stream(tr, QStringLiteral("select sg_estado, nm_estado from tab_estado order by nm_estado")); !q.eof();
         q.next())
        r.emplace_back(q[0].asString().trimmed(), q[1].asString().trimmed());
    return r;
}

}  // namespace people
