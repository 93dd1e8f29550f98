#include "commercial/UnReparosOperacao.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <map>

namespace commercial {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

constexpr int kTamanhoNumeroParcela = 10;

}  // namespace

int AtualizaCustoItens(platform::db::Database& database, const QDate& inicial, const QDate& final, bool manterCusto,
                       const std::function<void(int, int)>& passo)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    try {
        // The items of the period's documents, through the issue-date index.
        QString sql = QStringLiteral("select mci.id_nf_comercio_item, coalesce(cp.vl_custo, 0)"
                                     " from mov_nf_comercio mc"
                                     " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                     " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                     " where mc.dt_emissao between :inicial and :final");
        if (manterCusto)
            sql += QStringLiteral(" and coalesce(mci.vl_custo_venda, 0) = 0");
        std::vector<std::pair<int, Decimal>> itens;
        for (Rows r = platform::db::stream(tr, sql, {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
             !r.eof(); r.next())
            itens.emplace_back(r[0].asInteger(), r[1].asDecimal());
        int feitos = 0;
        for (const auto& [item, custo] : itens) {
            platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item set vl_custo_venda = :c where id_nf_comercio_item = :i"),
                               {{QStringLiteral("c"), platform::db::dec(custo)}, {QStringLiteral("i"), item}});
            if (passo)
                passo(++feitos, int(itens.size()));
        }
        tr.commit();
        return int(itens.size());
    } catch (...) {
        tr.rollback();
        throw;
    }
}

int AtualizaCustoItens(const QDate& inicial, const QDate& final, bool manterCusto, const std::function<void(int, int)>& passo)
{
    return AtualizaCustoItens(shared::mainConnection().IBDezeridi, inicial, final, manterCusto, passo);
}

QList<ItemSemCusto> ListaItensSemCusto(const QDate& inicial, const QDate& final)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ItemSemCusto> out;
    for (Rows r = platform::db::stream(
             tr, QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, mc.id_nf_comercio, mci.vl_custo_venda, mc.ds_serie_nf,"
                                " mc.nr_nota_fiscal, tno.cd_interno, cp.cd_produto, cp.nm_produto, mc.dt_emissao"
                                " from mov_nf_comercio mc"
                                " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                " where mc.dt_emissao between :inicial and :final and coalesce(mci.vl_custo_venda, 0) = 0"
                                " order by mc.dt_emissao, mc.nr_nota_fiscal, cp.cd_produto"),
             {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
         !r.eof(); r.next()) {
        ItemSemCusto i;
        i.idItem = r[0].asInteger();
        i.idProduto = r[1].asInteger();
        i.idNfComercio = r[2].asInteger();
        i.custo = r[3].isNull() ? Decimal() : r[3].asDecimal();
        i.serie = r[4].asString().trimmed();
        i.documento = r[5].asString().trimmed();
        i.operacao = r[6].asString().trimmed();
        i.codigoProduto = r[7].asString().trimmed();
        i.produto = r[8].asString().trimmed();
        i.emissao = r[9].isNull() ? QDate() : r[9].asDate();
        out.append(i);
    }
    return out;
}

ResultadoNumeroParcelas AtualizaNumeroDocumentoParcelas(platform::db::Database& database)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    try {
        struct Novo {
            int id;
            QString antes, depois;
        };
        std::vector<Novo> novos;
        std::map<int, bool> operacoes;
        // Every installment of an operation, with the operation's number
        // (null when the operation does not exist).
        for (Rows r = platform::db::stream(
                 tr, QStringLiteral("select mf.id_financeiro, mf.id_nf_comercio, mf.no_documento, mc.nr_nota_fiscal,"
                                    " mc.id_nf_comercio as existe"
                                    " from mov_financeiro mf left join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                                    " where mf.id_nf_comercio is not null order by mf.id_nf_comercio, mf.id_financeiro"));
             !r.eof(); r.next()) {
            operacoes[r[1].asInteger()] = true;
            if (r[4].isNull())
                continue;
            const QString numero = r[2].asString().trimmed();
            const int barra = numero.indexOf(QLatin1Char('/'));
            if (barra < 0)
                continue;
            const QString depois = (r[3].isNull() ? QString() : r[3].asString().trimmed()) + numero.mid(barra);
            if (depois != numero)
                novos.push_back({r[0].asInteger(), numero, depois});
        }
        QStringList longos;
        for (const Novo& n : novos)
            if (n.depois.size() > kTamanhoNumeroParcela)
                longos << n.antes + QStringLiteral(" -> ") + n.depois;
        if (!longos.isEmpty())
            platform::ui::refuse(QStringLiteral("Os números abaixo não cabem no Número do Documento (%1 caracteres)."
                                                " Nenhuma parcela foi alterada:\n\n")
                                     .arg(kTamanhoNumeroParcela)
                                 + longos.mid(0, 20).join(QLatin1Char('\n')));
        for (const Novo& n : novos)
            platform::db::exec(tr, QStringLiteral("update mov_financeiro set no_documento = :n where id_financeiro = :i"),
                               {{QStringLiteral("n"), n.depois}, {QStringLiteral("i"), n.id}});
        tr.commit();
        return {int(operacoes.size()), int(novos.size())};
    } catch (...) {
        tr.rollback();
        throw;
    }
}

ResultadoNumeroParcelas AtualizaNumeroDocumentoParcelas()
{
    return AtualizaNumeroDocumentoParcelas(shared::mainConnection().IBDezeridi);
}

}  // namespace commercial
