#include "people/UnPessoasCidade.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"


namespace people {

QList<PessoaAtendeCidade> PessoasQueAtendemCidade(int idCidade)
{
    auto& c = shared::mainConnection();
    QList<PessoaAtendeCidade> pessoas;
    for (platform::db::Rows r = platform::db::open(
             c.IBTransaction,
             QStringLiteral("select cpc.id_pessoa, pe.cd_pessoa, pe.nm_pesquisa from cad_pessoa_cidade cpc"
                            " inner join cad_pessoa pe on (pe.id_pessoa = cpc.id_pessoa)"
                            " where cpc.id_cidade = :idCidade order by pe.nm_pesquisa"),
             {{QStringLiteral("idCidade"), idCidade}});
         !r.eof(); r.next())
        pessoas.append({r[0].asInteger(), r[1].asString(), r[2].asString()});
    return pessoas;
}

bool IncluiPessoaCidade(int idCidade, int idPessoa)
{
    auto& c = shared::mainConnection();
    try {
        // Only this row is undone on a refusal: a rollback of the whole
        // transaction would take whatever else is pending with it.
        platform::db::Savepoint marca(c.IBTransaction);
        const int id = int(platform::db::nextKey(c.IBTransaction, QStringLiteral("GEN_CAD_PESSOA_CIDADE_ID")));
        platform::db::exec(c.IBTransaction,
                           QStringLiteral("insert into cad_pessoa_cidade (id_pessoa_cidade, id_pessoa, id_cidade)"
                                          " values (:id, :idPessoa, :idCidade)"),
                           {{QStringLiteral("id"), id}, {QStringLiteral("idPessoa"), idPessoa}, {QStringLiteral("idCidade"), idCidade}});
        marca.release();
        c.IBTransaction.commitWork();
        return true;
    } catch (const platform::db::DatabaseError&) {
        return false;
    }
}

void ExcluiPessoaCidade(int idCidade, int idPessoa)
{
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBTransaction,
                       QStringLiteral("delete from cad_pessoa_cidade where id_pessoa = :idPessoa and id_cidade = :idCidade"),
                       {{QStringLiteral("idPessoa"), idPessoa}, {QStringLiteral("idCidade"), idCidade}});
    c.IBTransaction.commitWork();
}

}  // namespace people
