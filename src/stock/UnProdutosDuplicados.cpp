#include "stock/UnProdutosDuplicados.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <string_view>

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// Tables whose product column moves as it is (no key holds it with
// anything else): table, column.
struct Referencia {
    const char* tabela;
    const char* coluna;
};

// The references moved before the suppliers and the stock, in this order.
constexpr Referencia kReferenciasMovimento[] = {
    {"CAD_KIT", "ID_PRODUTO"},
    {"MOV_ARMAZENA_PRO", "ID_PRODUTO"},
    {"MOV_C_TRANSPORTE", "ID_PRODUTO"},
    {"MOV_EMBALAGEM", "ID_TP_EMBALAGEM"},
    {"MOV_EST_ARMAZENA", "ID_PRODUTO"},
    {"MOV_NF_COMERCIO_ITEM", "ID_PRODUTO"},
    {"MOV_NF_COMERCIO_SERIE", "ID_PRODUTO"},
    {"MOV_NF_COMERCIO_DESPESA", "ID_PRODUTO"},
    {"MOV_OCORRENCIA", "ID_PRODUTO"},
    {"MOV_PARTICIPA_NF", "ID_PRODUTO"},
};

// The registers moved after the stock.
constexpr Referencia kReferenciasCadastro[] = {
    {"TAB_FAIXA_PRECO", "ID_PRODUTO"},
    {"TAB_PRODUTO_INSUMO", "ID_PRODUTO"},
    {"TAB_PRODUTO_INSUMO", "ID_INSUMO"},
    {"TAB_PRODUTO_MAO_OBRA", "ID_PRODUTO"},
    {"TAB_PRODUTO_MATERIA_PRIMA", "ID_PRODUTO"},
    {"TAB_PRODUTO_MATERIA_PRIMA", "ID_MATERIA_PRIMA"},
    {"CAD_PRODUTO_CODIGO", "ID_PRODUTO"},
    {"CAD_PRODUTO_PRECO_QTD", "ID_PRODUTO"},
    {"MOV_DEMANDA_PREVISTA", "ID_PRODUTO"},
    {"MOV_ESTOQUE_FAB", "ID_PRODUTO"},
    {"MOV_PESAGEM", "ID_PRODUTO"},
    {"CAD_PRODUTO", "ID_PRODUTO_ENTRADA_ESTOQUE"},
    {"CAD_PRODUTO", "ID_PRODUTO_MONTAGEM"},
    {"TAB_PARAMETRO", "ID_PRODUTO_PRINCIPAL"},
    {"TAB_NAT_OPERACAO", "ID_SUGESTAO_PRODUTO"},
};

// Tables keyed by the product and something else: the removed product's
// row goes where the kept product has none for the same other key, and is
// deleted where it has. Table, the other key's columns.
struct ReferenciaChave {
    const char* tabela;
    const char* chave;
};
constexpr ReferenciaChave kReferenciasChave[] = {
    {"CAD_PRODUTO_EPI", "ID_EPI"},
    {"CAD_PRODUTO_SINAL_RISCO", "ID_SINALIZACAO_RISCO"},
    {"CAD_PRODUTO_USUARIO", "ID_USUARIO"},
    {"TAB_PRODUTO_SELECIONADO", "ID_USUARIO"},
    {"MOV_DEMANDA_PRODUTO", "NO_ANO, NO_MES"},
    {"TMP_PRODUTO_SELECIONADO_USUARIO", "ID_USUARIO"},
    {"TMP_SINTEGRA_PRODUTO", "ID_EXECUCAO"},
};

// Rows of the removed product that are deleted, not moved: its stock
// summaries and marks (rebuilt on the kept product), its price-table rows,
// its assembly balance of the transaction; and the product itself.
constexpr Referencia kExcluidosMesclagem[] = {
    {"MOV_PRODUTO_ESTOQUE_MARCA", "ID_PRODUTO"},
    {"CAD_PRODUTO_ESTOQUE_EMPRESA", "ID_PRODUTO"},
    {"CAD_PRODUTO_ESTOQUE", "ID_PRODUTO"},
    {"MOV_PRODUTO_ESTOQUE", "ID_PRODUTO"},
    {"TAB_PRECO_TABELA", "ID_PRODUTO"},
    {"TMP_SALDO_MONTAGEM", "ID_PRODUTO"},
    {"TAB_PRODUTO_FORNECEDOR", "ID_PRODUTO"},
    {"CAD_PRODUTO", "ID_PRODUTO"},
};

QString t(const char* s) { return QString::fromLatin1(s); }

void move(Transaction& tr, const Referencia& r, const Params& p)
{
    platform::db::exec(tr, QStringLiteral("update %1 set %2 = :k where %2 = :d").arg(t(r.tabela), t(r.coluna)), p);
}

// Deletes the removed product's rows whose other key the kept product
// already holds, then moves the rest.
void moveUnico(Transaction& tr, const QString& tabela, const QString& chave, const Params& p)
{
    QStringList iguais;
    for (const QString& c : chave.split(QLatin1Char(',')))
        iguais << QStringLiteral("k.%1 = d.%1").arg(c.trimmed());
    platform::db::exec(tr, QStringLiteral("delete from %1 d where d.ID_PRODUTO = :d and exists"
                                          " (select 1 from %1 k where k.ID_PRODUTO = :k and %2)")
                               .arg(tabela, iguais.join(QStringLiteral(" and "))),
                       p);
    platform::db::exec(tr, QStringLiteral("update %1 set ID_PRODUTO = :k where ID_PRODUTO = :d").arg(tabela), p);
}

bool existeProduto(Transaction& tr, int id)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from CAD_PRODUTO where ID_PRODUTO = :id"),
                                       {{QStringLiteral("id"), id}}, 0)
           > 0;
}

}  // namespace

QList<ProdutoLista> ListaProdutosMesclagem(bool somentePositivos)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ProdutoLista> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select ID_PRODUTO, NM_PRODUTO from CAD_PRODUTO")
                                               + (somentePositivos ? QStringLiteral(" where ID_PRODUTO > 0") : QString())
                                               + QStringLiteral(" order by NM_PRODUTO, ID_PRODUTO"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

QList<ColunaProduto> ColunasProdutoMesclagem()
{
    QList<ColunaProduto> colunas;
    for (const Referencia& r : kReferenciasMovimento)
        colunas.append({t(r.tabela), t(r.coluna)});
    for (const Referencia& r : kReferenciasCadastro)
        colunas.append({t(r.tabela), t(r.coluna)});
    for (const ReferenciaChave& r : kReferenciasChave)
        colunas.append({t(r.tabela), QStringLiteral("ID_PRODUTO")});
    for (const Referencia& r : kExcluidosMesclagem)
        colunas.append({t(r.tabela), t(r.coluna)});
    return colunas;
}

void SubstituiProduto(int excluir, int manter, const std::function<void(int)>& passo)
{
    SubstituiProduto(excluir, manter, shared::mainConnection().IBDezeridi, passo);
}

void SubstituiProduto(int excluir, int manter, platform::db::Database& database, const std::function<void(int)>& passo)
{
    if (excluir == 0)
        platform::ui::refuse(QStringLiteral("Informe o Produto a ser excluído."));
    if (manter == 0)
        platform::ui::refuse(QStringLiteral("Informe o Produto que irá substituí-lo."));
    if (excluir == manter)
        platform::ui::refuse(QStringLiteral("O Produto a ser excluído e o que irá substituí-lo devem ser diferentes."));
    const Params p{{QStringLiteral("d"), excluir}, {QStringLiteral("k"), manter}};
    const Params soExcluir{p.front()};
    const Params soManter{p.back()};
    int feitos = 0;
    const auto avanca = [&passo, &feitos] {
        if (passo)
            passo(++feitos);
    };

    Transaction tr(&database, Transaction::EndAction::Rollback);
    try {
        // Both rows locked first: a second merge or an edit of either waits.
        for (const int id : {excluir, manter}) {
            if (!existeProduto(tr, id))
                platform::ui::refuse(QStringLiteral("O Produto %1 não está cadastrado.").arg(id));
            platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO set ID_PRODUTO = ID_PRODUTO where ID_PRODUTO = :id"),
                               {{QStringLiteral("id"), id}});
        }
        for (const Referencia& r : kReferenciasMovimento) {
            move(tr, r, p);
            avanca();
        }

        // A supplier of both products stays once, on the kept one.
        moveUnico(tr, QStringLiteral("TAB_PRODUTO_FORNECEDOR"), QStringLiteral("ID_FORNECEDOR"), p);
        avanca();

        // Stock: the kept product's recalculation goes back to the removed
        // product's first daily row; its rows on the days the removed one
        // also has are recomputed from the rows moved in.
        const QVariant primeiro = platform::db::scalarOr<QVariant>(
            tr, QStringLiteral("select min(DT_MOVIMENTO) from MOV_PRODUTO_ESTOQUE where ID_PRODUTO = :d"), soExcluir, QVariant());
        platform::db::exec(tr, QStringLiteral("delete from MOV_PRODUTO_ESTOQUE_MARCA where ID_PRODUTO = :d"), soExcluir);
        platform::db::exec(tr, QStringLiteral("delete from CAD_PRODUTO_ESTOQUE_EMPRESA where ID_PRODUTO = :d"), soExcluir);
        platform::db::exec(tr, QStringLiteral("delete from CAD_PRODUTO_ESTOQUE where ID_PRODUTO = :d"), soExcluir);
        platform::db::exec(tr, QStringLiteral("execute procedure ATUALIZA_ESTOQUE(:k)"), soManter);
        avanca();
        if (primeiro.isValid() && !primeiro.isNull()) {
            platform::db::exec(tr, QStringLiteral("update CAD_PRODUTO_ESTOQUE set DT_ATUALIZAR = :dia where ID_PRODUTO = :k"
                                                  " and (DT_ATUALIZAR is null or DT_ATUALIZAR > :dia)"),
                               {p.back(), {QStringLiteral("dia"), primeiro}});
            platform::db::exec(tr, QStringLiteral("delete from MOV_PRODUTO_ESTOQUE k where k.ID_PRODUTO = :k and exists"
                                                  " (select 1 from MOV_PRODUTO_ESTOQUE d where d.ID_PRODUTO = :d"
                                                  " and d.DT_MOVIMENTO = k.DT_MOVIMENTO)"),
                               p);
            platform::db::exec(tr, QStringLiteral("update MOV_PRODUTO_ESTOQUE set ID_PRODUTO = :k where ID_PRODUTO = :d"), p);
        }
        avanca();

        platform::db::exec(tr, QStringLiteral("delete from TAB_PRECO_TABELA where ID_PRODUTO = :d"), soExcluir);
        platform::db::exec(tr, QStringLiteral("delete from TMP_SALDO_MONTAGEM where ID_PRODUTO = :d"), soExcluir);
        avanca();
        for (const ReferenciaChave& r : kReferenciasChave) {
            moveUnico(tr, t(r.tabela), t(r.chave), p);
            avanca();
        }
        for (const Referencia& r : kReferenciasCadastro)
            move(tr, r, p);
        avanca();
        platform::db::exec(tr, QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO = :d"), soExcluir);
        avanca();
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    if (passo)
        passo(kPassosSubstituiProduto);
}

}  // namespace stock
