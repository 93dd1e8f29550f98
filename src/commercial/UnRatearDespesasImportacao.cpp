#include "commercial/UnRatearDespesasImportacao.h"

#include "commercial/UnPrecosCustos.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "stock/UnFuncoesEstoque.h"

#include <vector>

namespace commercial {

using platform::Decimal;
using platform::db::Database;
using platform::db::Rows;
using platform::db::Transaction;

PesquisaDI PesquisaDocumentosDI(Database& database, const QString& numero)
{
    PesquisaDI out;
    const QString di = numero.trimmed();
    if (di.isEmpty())
        return out;
    Transaction tr(&database, Transaction::EndAction::Rollback);
    for (Rows r = platform::db::open(
             tr, QStringLiteral("select mc.id_nf_comercio, emp.nm_pesquisa, tno.cd_interno, forn.nm_pesquisa, mc.nr_nota_fiscal,"
                                " mc.dt_emissao, mc.vl_total_nf, st.nm_st_nf"
                                " from mov_nf_comercio mc"
                                " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                " left join cad_pessoa forn on (forn.id_pessoa = mc.id_destinatario_remetente)"
                                " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                " left join fix_st_nf st on (st.id_st_nf = mc.id_st_nf)"
                                " where mc.ds_di = :di and mc.id_tp_mov_estoque = 1 and mc.vl_total_nf > 0"
                                " order by mc.dt_emissao desc, mc.id_nf_comercio desc"),
             {{"di", di}});
         !r.eof(); r.next()) {
        DocumentoDI d;
        d.id = r[0].asInteger();
        d.empresa = r[1].asString().trimmed();
        d.operacao = r[2].asString().trimmed();
        d.fornecedor = r[3].asString().trimmed();
        d.numero = r[4].asInteger();
        d.emissao = r[5].asDate();
        d.valor = r[6].asDecimal();
        d.situacao = r[7].asString().trimmed();
        out.total += d.valor;
        out.documentos.append(d);
    }
    for (DocumentoDI& d : out.documentos)
        d.percentual = PercentualDocumentoDI(d.valor, out.total);
    return out;
}

Decimal PercentualDocumentoDI(Decimal valorDocumento, Decimal totalDI)
{
    if (totalDI.isZero())
        return Decimal();
    // The quotient is rounded half up to four places, which is the
    // percentage to two.
    return (valorDocumento / totalDI) * Decimal(100);
}

Decimal ParcelaDespesaDI(Decimal despesa, Decimal percentual)
{
    return (despesa * percentual / Decimal(100)).rounded(2);
}

void RateiaDespesaImportacao(Database& database, const PesquisaDI& pesquisa, const DespesaImportacao& despesa,
                             const std::function<void(int)>& passo)
{
    const QString comprovante = despesa.comprovante.trimmed();
    Transaction tr(&database, Transaction::EndAction::Rollback);
    int feitos = 0;
    for (const DocumentoDI& d : pesquisa.documentos) {
        const Decimal parcela = ParcelaDespesaDI(despesa.valor, PercentualDocumentoDI(d.valor, pesquisa.total));
        platform::db::exec(tr,
                           QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO,"
                                          " DS_DESPESA, VL_DESPESA, DT_DESPESA, NO_DOC_COMPROVANTE, ST_INCLUIR_VALOR)"
                                          " values (:id, :doc, null, :descricao, :valor, :data, :comprovante, 'N')"),
                           {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_DESPESA_ID"))},
                            {"doc", d.id},
                            {"descricao", despesa.descricao.trimmed()},
                            {"valor", platform::db::dec(parcela)},
                            {"data", despesa.data},
                            {"comprovante", comprovante.isEmpty() ? QVariant() : QVariant(comprovante)}});
        // The real cost of each item, in item order, with the expense now on the document.
        std::vector<std::pair<int, Decimal>> itens;
        for (Rows r = platform::db::open(tr,
                                         QStringLiteral("select id_nf_comercio_item, vl_total_ajustado from mov_nf_comercio_item"
                                                        " where id_nf_comercio = :doc order by id_nf_comercio_item"),
                                         {{"doc", d.id}});
             !r.eof(); r.next())
            itens.emplace_back(r[0].asInteger(), r[1].asDecimal());
        CustosReaisDocumento custos(tr, d.id);
        for (const auto& [item, total] : itens)
            custos.grava(item, total);
        custos.envia();
        if (passo)
            passo(++feitos);
    }
    tr.commit();
    // The items' new costs marked their products; folding the marks now keeps
    // them few, and the next recalculation takes the new average cost.
    for (const DocumentoDI& d : pesquisa.documentos)
        stock::IncorporaMarcasOperacao(database, d.id);
}

}  // namespace commercial
