#include "people/UnImportacaoCidadeIBGE.h"

#include "people/UnEstadosCidades.h"

#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"

#include <QHash>

using platform::db::Rows;

namespace people {

namespace {

// The cities of one state as the import matches them: by IBGE code, and by
// name without accents, case or blanks (the first city of a name, by key).
struct CidadesEstado {
    QHash<int, int> porCodigo;
    QHash<QString, int> porNome;

    void poe(int id, const QVariant& codigo, const QString& nome)
    {
        if (codigo.isValid() && !codigo.isNull() && !porCodigo.contains(codigo.toInt()))
            porCodigo.insert(codigo.toInt(), id);
        const QString chave = ChaveNomeCidade(nome);
        if (!porNome.contains(chave))
            porNome.insert(chave, id);
    }
};

CidadesEstado leCidades(platform::db::Transaction& tr, const QString& uf)
{
    CidadesEstado c;
    for (Rows q = platform::db::stream(tr, QStringLiteral("select id_cidade, nm_cidade, cd_municipio from tab_cidade"
                                                         " where upper(sg_estado) = :uf order by id_cidade"),
                                       {{QStringLiteral("uf"), uf.toUpper()}});
         !q.eof(); q.next())
        c.poe(q[0].asInteger(), q[2].isNull() ? QVariant() : QVariant(q[2].asInteger()), q[1].asString());
    return c;
}

}  // namespace

ResultadoCidadesIBGE ImportaCidadesIBGE(platform::db::Transaction& tr, const std::vector<std::array<QString, 3>>& municipios,
                                        bool todosEstados, bool maiusculas, const std::function<void(int, int)>& passo)
{
    ResultadoCidadesIBGE r;
    const int total = int(municipios.size());
    int n = 0;
    // Each state's cities read once, as its first municipality comes.
    QHash<QString, CidadesEstado> estados;
    for (const auto& [codigo, nomeMunicipio, estado] : municipios) {
        const QString uf = estado.trimmed();
        if (todosEstados
            && !platform::db::exists(tr, QStringLiteral("select 1 from tab_estado uf where uf.sg_estado = :uf"), {{QStringLiteral("uf"), uf}})) {
            r.estadoAusente = uf;
            return r;
        }
        const QString nome = nomeMunicipio.trimmed().left(30).trimmed();
        const QString gravado = maiusculas ? nome.toUpper() : nome;
        bool numero = false;
        const int cd = codigo.trimmed().toInt(&numero);
        const QVariant ibge = numero ? QVariant(cd) : QVariant();
        auto atual = estados.find(uf.toUpper());
        if (atual == estados.end())
            atual = estados.insert(uf.toUpper(), leCidades(tr, uf));
        CidadesEstado& cidades = *atual;
        // The city of the same code first; then the city of the same name,
        // written with or without accents, in any case.
        int id = numero ? cidades.porCodigo.value(cd, 0) : 0;
        if (id == 0)
            id = cidades.porNome.value(ChaveNomeCidade(nome), 0);
        if (id != 0) {
            platform::db::exec(tr,
                               QStringLiteral("update tab_cidade set nm_cidade = :n, sg_estado = :uf, cd_municipio = :c"
                                              " where id_cidade = :id"),
                               {{QStringLiteral("n"), gravado}, {QStringLiteral("uf"), uf}, {QStringLiteral("c"), ibge},
                                {QStringLiteral("id"), id}});
            ++r.atualizadas;
        } else {
            id = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CIDADE_ID")));
            platform::db::exec(tr,
                               QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, cd_municipio, sg_estado)"
                                              " values (:id, :n, :c, :uf)"),
                               {{QStringLiteral("id"), id},
                                {QStringLiteral("n"), gravado},
                                {QStringLiteral("c"), ibge},
                                {QStringLiteral("uf"), maiusculas ? uf.toUpper() : uf}});
            ++r.incluidas;
        }
        cidades.poe(id, ibge, nome);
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
