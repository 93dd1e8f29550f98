#include "people/UnLadosPessoa.h"

#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace people {

QList<CidadeAtendida> CidadesAtendidasPessoa(int idPessoa)
{
    QList<CidadeAtendida> cidades;
    for (platform::db::Rows r = platform::db::open(
             shared::mainConnection().IBTransaction,
             QStringLiteral("select ci.id_cidade, ci.nm_cidade, ci.sg_estado from cad_pessoa_cidade pc"
                            " inner join tab_cidade ci on (ci.id_cidade = pc.id_cidade)"
                            " where pc.id_pessoa = :idPessoa order by ci.nm_cidade"),
             {{QStringLiteral("idPessoa"), idPessoa}});
         !r.eof(); r.next())
        cidades.append({r[0].asInteger(), r[1].asString(), r[2].asString()});
    return cidades;
}

QList<ContaContabilPessoa> ContasContabeisDaPessoa(int idPessoa)
{
    QList<ContaContabilPessoa> contas;
    for (platform::db::Rows r = platform::db::open(
             shared::mainConnection().IBTransaction,
             QStringLiteral("select cpc.id_pessoa_contabil, pe.nm_pesquisa, cpc.cd_conta_contabil_cliente,"
                            " cpc.cd_conta_contabil_fornecedor from cad_pessoa_contabil cpc"
                            " left join cad_pessoa pe on (pe.id_pessoa = cpc.id_empresa)"
                            " where cpc.id_pessoa = :idPessoa"
                            " order by pe.nm_pesquisa, cpc.cd_conta_contabil_cliente, cpc.cd_conta_contabil_fornecedor"),
             {{QStringLiteral("idPessoa"), idPessoa}});
         !r.eof(); r.next())
        contas.append({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asString()});
    return contas;
}

bool ExcluiContaContabilPessoa(int idPessoa, int idPessoaContabil)
{
    if (idPessoa == 0 || idPessoaContabil == 0)
        return false;
    auto& tr = shared::mainConnection().IBTransaction;
    const int linhas = platform::db::exec(
        tr, QStringLiteral("delete from cad_pessoa_contabil where id_pessoa = :idPessoa and id_pessoa_contabil = :id"),
        {{QStringLiteral("idPessoa"), idPessoa}, {QStringLiteral("id"), idPessoaContabil}});
    tr.commitWork();
    return linhas > 0;
}

}  // namespace people
