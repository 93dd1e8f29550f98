#include "stock/UnMovimentosEstoque.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace stock {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

const QStringList& PrecosMovimento()
{
    static const QStringList l{QStringLiteral("Preço Informado"), QStringLiteral("Custo Real"), QStringLiteral("Valor Ajustado")};
    return l;
}

QString TextoTipoMovimento(const ParametrosMovimentosEstoque& p)
{
    if (p.entrada && p.saida)
        return QStringLiteral("Entrada e Saída");
    return p.entrada ? QStringLiteral("Entrada") : QStringLiteral("Saída");
}

namespace {

Decimal decimalMovimento(const platform::db::Field& f) { return f.isNull() ? Decimal() : f.asDecimal(); }

// A total over the quantity, 0 for a quantity of 0.
Decimal porQuantidade(const Decimal& total, const Decimal& quantidade)
{
    return quantidade == Decimal() ? Decimal() : total / quantidade;
}

}  // namespace

QList<LinhaMovimentoEstoque> MovimentosEstoque(const ParametrosMovimentosEstoque& p, Transaction& tr)
{
    if (!p.entrada && !p.saida)
        platform::ui::refuse(QStringLiteral("Informe um tipo de Movimento."));
    QString sql = QStringLiteral(
        "select mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, tno.cd_interno, mc.id_st_nf, pe.cd_pessoa as codigo_pessoa,"
        " cv.cd_pessoa as codigo_vendedor, cp.cd_produto, mci.nm_produto, mci.qt_produto, mci.vl_unitario, mci.vl_total_ajustado,"
        " mci.vl_custo_real, tco.id_classe_operacao, tco.ds_classe_operacao, tno.id_modelo_doc"
        " from mov_nf_comercio mc"
        " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
        " inner join tab_nat_operacao tno on (mc.id_nat_operacao = tno.id_nat_operacao)"
        " left join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
        " left join cad_pessoa cv on (cv.id_pessoa = mc.id_vendedor)"
        " left join cad_produto cp on (mci.id_produto = cp.id_produto)"
        " inner join tab_classe_operacao tco on (tno.id_classe_operacao = tco.id_classe_operacao)"
        " where mc.dt_emissao between :inicial and :final");
    Params par{{QStringLiteral("inicial"), p.inicial}, {QStringLiteral("final"), p.final}};
    if (p.empresa != 0) {
        sql += QStringLiteral(" and mc.id_empresa = :empresa");
        par.push_back({QStringLiteral("empresa"), p.empresa});
    }
    if (p.entrada && p.saida)
        sql += QStringLiteral(" and tno.id_tp_mov_estoque in (1, 2)");
    else
        sql += p.entrada ? QStringLiteral(" and tno.id_tp_mov_estoque = 1") : QStringLiteral(" and tno.id_tp_mov_estoque = 2");
    if (p.classeOperacao != 0) {
        sql += QStringLiteral(" and tco.id_classe_operacao = :classe");
        par.push_back({QStringLiteral("classe"), p.classeOperacao});
    }
    sql += QStringLiteral(" order by tco.ds_classe_operacao, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, cp.cd_produto");

    QList<LinhaMovimentoEstoque> out;
    for (Rows r = platform::db::stream(tr, sql, par); !r.eof(); r.next()) {
        LinhaMovimentoEstoque l;
        l.idClasse = r["ID_CLASSE_OPERACAO"].asInteger();
        l.classe = r["DS_CLASSE_OPERACAO"].asString().trimmed();
        l.emissao = r["DT_EMISSAO"].isNull() ? QDate() : r["DT_EMISSAO"].asDate();
        l.serie = r["DS_SERIE_NF"].asString().trimmed();
        l.documento = r["NR_NOTA_FISCAL"].asString().trimmed();
        l.operacao = r["CD_INTERNO"].asString().trimmed();
        l.pessoa = r["CODIGO_PESSOA"].asString().trimmed();
        l.vendedor = r["CODIGO_VENDEDOR"].asString().trimmed();
        l.codigoProduto = r["CD_PRODUTO"].asString().trimmed();
        l.produto = r["NM_PRODUTO"].asString().trimmed();
        l.quantidade = decimalMovimento(r["QT_PRODUTO"]);
        const Decimal unitario = decimalMovimento(r["VL_UNITARIO"]);
        const Decimal custo = decimalMovimento(r["VL_CUSTO_REAL"]);
        l.totalAjustado = decimalMovimento(r["VL_TOTAL_AJUSTADO"]);
        switch (p.preco) {
        case PrecoMovimento::Informado:
            l.unitario = unitario;
            l.total = unitario * l.quantidade;
            break;
        case PrecoMovimento::CustoReal:
            l.unitario = porQuantidade(custo, l.quantidade);
            l.total = custo;
            break;
        case PrecoMovimento::Ajustado:
            l.unitario = porQuantidade(l.totalAjustado, l.quantidade);
            l.total = l.totalAjustado;
            break;
        }
        const int situacao = r["ID_ST_NF"].asInteger();
        if (situacao == 1)
            l.situacao = QStringLiteral("Aberto");
        else if (situacao == 2 && r["ID_MODELO_DOC"].asInteger() > 0)
            l.situacao = QStringLiteral("Não Impresso");
        else if (custo == Decimal())
            l.situacao = QStringLiteral("Custo Zero");
        out.append(l);
    }
    return out;
}

QList<LinhaMovimentoEstoque> MovimentosEstoque(const ParametrosMovimentosEstoque& p)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return MovimentosEstoque(p, tr);
}

QList<ItemLista> ListaClassesOperacao()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ItemLista> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_classe_operacao, ds_classe_operacao from tab_classe_operacao"
                                                          " order by ds_classe_operacao"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

}  // namespace stock
