#include "people/UnPessoasCidade.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"


namespace people {

QList<PessoaAtendeCidade> PessoasQueAtendemCidade(int idCidade)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("select cpc.id_pessoa, pe.cd_pessoa, pe.nm_pesquisa from cad_pessoa_cidade cpc"
                            " inner join cad_pessoa pe on (pe.id_pessoa = cpc.id_pessoa)"
                            " where cpc.id_cidade = :idCidade order by pe.nm_pesquisa"));
    q.setParam(QStringLiteral("idCidade"), idCidade);
    q.open();
    QList<PessoaAtendeCidade> pessoas;
    for (; !q.eof(); q.next())
        pessoas.append({q.field(0).asInteger(), q.field(1).asString(), q.field(2).asString()});
    return pessoas;
}

bool IncluiPessoaCidade(int idCidade, int idPessoa)
{
    auto& c = shared::mainConnection();
    try {
        // Only this row is undone on a refusal: a rollback of the whole
        // transaction would take whatever else is pending with it.
        platform::db::Savepoint marca(c.IBTransaction);
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        const int id = int(platform::db::nextKey(c.IBTransaction, QStringLiteral("GEN_CAD_PESSOA_CIDADE_ID")));
        q.setSql(QStringLiteral("insert into cad_pessoa_cidade (id_pessoa_cidade, id_pessoa, id_cidade)"
                                " values (:id, :idPessoa, :idCidade)"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("idPessoa"), idPessoa);
        q.setParam(QStringLiteral("idCidade"), idCidade);
        q.exec();
        marca.release();
        c.IBTransaction.commitRetaining();
        return true;
    } catch (const platform::db::DatabaseError&) {
        return false;
    }
}

void ExcluiPessoaCidade(int idCidade, int idPessoa)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("delete from cad_pessoa_cidade where id_pessoa = :idPessoa and id_cidade = :idCidade"));
    q.setParam(QStringLiteral("idPessoa"), idPessoa);
    q.setParam(QStringLiteral("idCidade"), idCidade);
    q.exec();
    c.IBTransaction.commitRetaining();
}

}  // namespace people
