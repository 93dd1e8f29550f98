#include "products/UnFaixaPrecoProduto.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace products {

FaixasPreco CarregaFaixas(Transaction& tr, int idProduto, bool* maisDeVinte)
{
    FaixasPreco f{};
    size_t i = 0;
    bool mais = false;
    for (Rows q = platform::db::open(tr,
                                     QStringLiteral("select VL_FAIXA_PRECO, DS_FAIXA_PRECO from TAB_FAIXA_PRECO"
                                                    " where ID_PRODUTO = :id order by DS_FAIXA_PRECO"),
                                     {{QStringLiteral("id"), idProduto}});
         !q.eof(); q.next()) {
        if (i == f.size()) {
            mais = true;
            break;
        }
        f[i++] = {q[0].asDecimal(), q[1].asString().trimmed()};
    }
    if (maisDeVinte)
        *maisDeVinte = mais;
    return f;
}

void SalvaFaixas(Transaction& tr, int idProduto, const FaixasPreco& faixas)
{
    std::vector<FaixaPreco> validas;
    for (const FaixaPreco& f : faixas) {
        if (f.vazia())
            continue;
        const QString letra = f.letra.trimmed().toUpper();
        if (f.preco > Decimal(0) && letra.isEmpty())
            platform::ui::refuse(QStringLiteral("Existem faixas de preço sem identificação."));
        if (f.preco <= Decimal(0))
            platform::ui::refuse(QStringLiteral("Existem faixas de preço com valor inválido."));
        for (const FaixaPreco& anterior : validas) {
            if (anterior.preco == f.preco)
                platform::ui::refuse(QStringLiteral("Existem faixas de preço com o mesmo valor."));
            if (anterior.letra == letra)
                platform::ui::refuse(QStringLiteral("Existem faixas de preço com a mesma identificação."));
        }
        validas.push_back({f.preco, letra.left(1)});
    }
    platform::db::UnitOfWork unidade(tr, {});
    platform::db::exec(tr, QStringLiteral("delete from TAB_FAIXA_PRECO where ID_PRODUTO = :id"), {{QStringLiteral("id"), idProduto}});
    for (const FaixaPreco& f : validas)
        platform::db::exec(tr,
                           QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO,"
                                          " DS_FAIXA_PRECO) values (:chave, :id, :preco, :letra)"),
                           {{QStringLiteral("chave"), platform::db::nextKey(tr, QStringLiteral("GEN_TAB_FAIXA_PRECO_ID"))},
                            {QStringLiteral("id"), idProduto},
                            {QStringLiteral("preco"), platform::db::dec(f.preco)},
                            {QStringLiteral("letra"), f.letra}});
    unidade.commit();
}

std::vector<std::tuple<int, QString, QString>> ProdutosFaixa(int grupo, bool porCodigo)
{
    QString sql = QStringLiteral("select ID_PRODUTO, NM_PRODUTO, CD_PRODUTO from CAD_PRODUTO");
    platform::db::Params p;
    if (grupo > 0) {
        sql += QStringLiteral(" where ID_GR_PRODUTO = :grupo");
        p.emplace_back(QStringLiteral("grupo"), grupo);
    }
    sql += porCodigo ? QStringLiteral(" order by CD_PRODUTO") : QStringLiteral(" order by NM_PRODUTO");
    std::vector<std::tuple<int, QString, QString>> r;
    for (Rows q = platform::db::open(shared::mainConnection().IBTransaction, sql, p); !q.eof(); q.next())
        r.emplace_back(q[0].asInteger(), q[1].asString().trimmed(), q[2].asString().trimmed());
    return r;
}

std::vector<std::pair<int, QString>> GruposFaixa()
{
    std::vector<std::pair<int, QString>> r;
    for (Rows q = platform::db::open(shared::mainConnection().IBTransaction,
                                     QStringLiteral("select ID_GR_PRODUTO, NM_GR_PRODUTO from TAB_GRUPO_PRODUTO order by NM_GR_PRODUTO"));
         !q.eof(); q.next())
        r.emplace_back(q[0].asInteger(), q[1].asString().trimmed());
    return r;
}

std::vector<PrecoConsultado> PrecosProdutoUsuario(Transaction& tr, int idProduto, int idUsuario)
{
    std::vector<PrecoConsultado> r;
    for (Rows q = platform::db::open(
             tr,
             QStringLiteral(
                 "select ttp.ID_TABELA_PRECO, ttp.DS_TABELA_PRECO, tpt.VL_PRECO, ttp.ST_TABELA_ATIVA,"
                 " ttp.ST_RESTRITO_USER_CREDENCIADO from TAB_PRECO_TABELA tpt"
                 " inner join TAB_TABELA_PRECO ttp on (ttp.ID_TABELA_PRECO = tpt.ID_TABELA_PRECO)"
                 " left join SIS_USUARIO su on (su.ID_USUARIO = :usuario)"
                 " where tpt.ID_PRODUTO = :produto and ttp.ST_TABELA_ATIVA = 'S' and tpt.ST_ATIVO = 'S'"
                 " and (coalesce(ttp.ST_RESTRITO_USER_CREDENCIADO, 'N') <> 'S' or su.ST_PERMITIR_ACESSO_TAB_PRECO = 'S')"
                 " and (ttp.DT_VALIDADE_INICIAL is null or ttp.DT_VALIDADE_INICIAL <= ") + shared::hojeSql() + QStringLiteral(")"
                 " and (ttp.DT_VALIDADE_FINAL is null or ttp.DT_VALIDADE_FINAL >= ") + shared::hojeSql() + QStringLiteral(")"
                 " order by ttp.DS_TABELA_PRECO, tpt.VL_PRECO"),
             {{QStringLiteral("usuario"), idUsuario}, {QStringLiteral("produto"), idProduto}});
         !q.eof(); q.next())
        r.push_back({q[0].asInteger(), q[1].asString().trimmed(), q[2].asDecimal(), q[3].asString().trimmed(),
                     q[4].asString().trimmed()});
    return r;
}

}  // namespace products
