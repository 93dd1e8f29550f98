#include "finance/UnComissaoOperacao.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

using platform::Decimal;
using platform::db::Query;
using platform::db::Rows;
using platform::db::dec;
using platform::db::exec;
using platform::db::firstRow;
using shared::mainConnection;

namespace {

// A seller-slot column: slot 1 has no digit (id_vendedor, id_vendedor2 ...).
QString slot(const char* column, int k)
{
    return QStringLiteral("n.") + QLatin1String(column) + (k == 1 ? QString() : QString::number(k));
}

enum class Credito { Faturamento, Recebimento };

// A slot whose commission is credited on billing ("S"), or on receipt
// ("N" or nothing).
QString creditado(int k, Credito credito)
{
    const QString st = slot("st_credito_fat", k);
    if (credito == Credito::Faturamento)
        return QStringLiteral("(%1 = 'S')").arg(st);
    return QStringLiteral("(%1 = 'N' or %1 is null)").arg(st);
}

QString percentual(int k) { return QStringLiteral("coalesce(%1, 0)").arg(slot("po_comissao", k)); }

QString ocupa(int k) { return QStringLiteral("(%1 = p.id_Pessoa)").arg(slot("id_vendedor", k)); }

// The seller's percentage in the operation, first true rule winning: seller
// 1 credited with the first later slot that repeats the same person and is
// credited too (only one such slot is ever added); then the first slot the
// seller holds that is credited.
QString percentualVendedor(Credito credito)
{
    QString s = QStringLiteral(" (case");
    for (int k = 2; k <= 5; ++k) {
        s += QStringLiteral(" when %1 and %2 and %3 and %4 then %5 + %6")
                 .arg(ocupa(1), creditado(1, credito), ocupa(k), creditado(k, credito), percentual(1), percentual(k));
    }
    for (int k = 1; k <= 5; ++k) {
        s += QStringLiteral(" when %1 and (%2 > 0) and %3 then %4")
                 .arg(ocupa(k), slot("id_vendedor", k), creditado(k, credito), percentual(k));
    }
    s += QStringLiteral(" else 0 end)");
    return s;
}

// Every seller, percentage and credit column of the operation.
QString colunasVendedores()
{
    QStringList columns;
    for (const char* column : {"id_vendedor", "po_comissao", "st_credito_fat"})
        for (int k = 1; k <= 5; ++k)
            columns << slot(column, k);
    return columns.join(QStringLiteral(", "));
}

QString juncoes()
{
    QStringList sellers;
    for (int k = 1; k <= 5; ++k)
        sellers << ocupa(k);
    return QStringLiteral("       from mov_nf_comercio n\n"
                          "      inner join cad_pessoa P on (")
        + sellers.join(QStringLiteral(" or "))
        + QStringLiteral(" )\n"
                         "      inner Join cad_Pessoa p2 on n.ID_DESTINATARIO_REMETENTE = p2.id_Pessoa \n"
                         "       inner join tab_nat_operacao o on (n.id_nat_operacao = o.id_nat_operacao and o.st_comissao_pagar = 'S')\n");
}

// The company, seller and seller-parameter conditions.
void filtros(finance::CommissionStatement& st, int idEmpresa, int idVendedor, bool comParametroVendedor)
{
    if (idEmpresa != 0) {
        st.sql += QStringLiteral("   and n.id_Empresa = :idEmpresa\n");
        st.params.emplace_back(QStringLiteral("idEmpresa"), idEmpresa);
    }
    if (idVendedor != 0) {
        st.sql += QStringLiteral("   and p.id_Pessoa = :idVendedor\n");
        st.params.emplace_back(QStringLiteral("idVendedor"), idVendedor);
    }
    if (comParametroVendedor)
        st.sql += QStringLiteral(" and p.id_Pessoa = :idPessoa\n");
}

void periodo(finance::CommissionStatement& st, const QDate& dataInicial, const QDate& dataFinal)
{
    st.params.emplace_back(QStringLiteral("dataInicial"), dataInicial);
    st.params.emplace_back(QStringLiteral("dataFinal"), dataFinal);
}

}  // namespace

namespace finance {

void CommissionStatement::applyTo(Query& query) const
{
    query.setSql(sql);
    platform::db::bind(query, params);
}

}  // namespace finance

Decimal CalculaBaseComissao(int idNfComercio) { return CalculaBaseComissao(mainConnection().IBT_Gen, idNfComercio); }

Decimal CalculaBaseComissao(platform::db::Transaction& tr, int idNfComercio)
{
    const Decimal freteIncluso = firstRow(tr,
                                          QStringLiteral(" select SUM(qt_produto * vl_frete_unit) as Valor from mov_nf_comercio_item "
                                                         " where id_nf_comercio = :id and ST_FRETE_INCLUSO = 'S'"),
                                          {{"id", idNfComercio}})["Valor"]
                                     .asDecimal();

    Rows q = firstRow(tr,
                      QStringLiteral(" select mc.vl_desconto, mc.vl_produtos, mc.VL_FRETE, mc.VL_SEGURO, mc.VL_SERVICO, "
                                     " mc.VL_OUT_DESPESAS, mc.VL_IPI, mc.VL_ICMS_SUBST, tno.id_sugerir_comissao"
                                     " from mov_nf_comercio mc"
                                     " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                     " where id_nf_comercio = :id"),
                      {{"id", idNfComercio}});
    const auto v = [&](const char* column) { return q[column].asDecimal(); };

    Decimal base = v("vl_produtos") - v("vl_desconto");
    if (q["id_sugerir_comissao"].asInteger() == 6)
        base += v("VL_SERVICO");
    if (LeParametro(QStringLiteral("ST_COMISSAO_FRETE_DESPESA")) == QLatin1String("S"))
        base += v("VL_OUT_DESPESAS") + v("VL_FRETE") + v("VL_SEGURO");
    else
        base -= freteIncluso;  // the freight inside the item prices earns no commission
    if (LeParametro(QStringLiteral("ST_COMISSAO_IPI_ICMSST")) == QLatin1String("S"))
        base += v("VL_IPI") + v("VL_ICMS_SUBST");
    return base;
}

void AtualizaComissaoItens(int idNfComercio, Decimal percentual)
{
    auto& c = mainConnection();
    exec(c.IBT_Gen, QStringLiteral(" update mov_nf_comercio_item set po_comissao = :percentual where ID_NF_COMERCIO = :id"),
         {{"percentual", dec(percentual.rounded(2))}, {"id", idNfComercio}});
    c.IBT_Gen.commitWork();
}

void MarcaCalculoComissao(int idNfComercio, const QString& marca)
{
    auto& c = mainConnection();
    exec(c.IBT_Gen, QStringLiteral(" update mov_financeiro set st_calc_comissao = :marca where ID_NF_COMERCIO = :id"),
         {{"marca", marca}, {"id", idNfComercio}});
    c.IBT_Gen.commitWork();
}

finance::CommissionStatement SQLComissaoVendedores(const QDate& dataInicial, const QDate& dataFinal, int idEmpresa,
                                                   int idVendedor, bool comSelect, bool comParametroVendedor)
{
    const QString caso = percentualVendedor(Credito::Faturamento);
    const QString colunas = QStringLiteral("n.id_nf_comercio, n.ds_serie_nf, n.nr_nota_fiscal, n.dt_emissao, P.id_Pessoa, "
                                           "P.nm_pessoa, p2.nm_Pessoa, n.vl_total_nf, n.vl_Produtos, n.vl_desconto");
    finance::CommissionStatement st;
    if (comSelect)
        st.sql += QStringLiteral("    Select  ") + colunas + QStringLiteral(",") + caso + QStringLiteral(" as po_Comissao_Vendedor\n");
    st.sql += juncoes();

    QStringList creditados;
    for (int k = 1; k <= 5; ++k)
        creditados << QStringLiteral("(%1 > 0 and %2)").arg(slot("id_vendedor", k), creditado(k, Credito::Faturamento));
    st.sql += QStringLiteral(" where n.vl_comissao > 0 and ( ") + creditados.join(QStringLiteral(" or ")) + QStringLiteral(" ) \n");
    st.sql += QStringLiteral(" and (n.dt_emissao between :dataInicial and :dataFinal ) and n.id_st_nf = 3 \n");
    periodo(st, dataInicial, dataFinal);
    filtros(st, idEmpresa, idVendedor, comParametroVendedor);

    st.sql += QStringLiteral(" group by ") + colunas + QStringLiteral(", ") + colunasVendedores() + QStringLiteral("\n");
    st.sql += QStringLiteral(" having") + caso + QStringLiteral("  > 0\n");
    st.sql += QStringLiteral(" order by p.nm_Pessoa, n.dt_emissao");
    return st;
}

finance::CommissionStatement SQLComissaoRecebimentos(const QDate& dataInicial, const QDate& dataFinal, int idEmpresa,
                                                     int idVendedor, bool comSelect, bool comParametroVendedor)
{
    const QString caso = percentualVendedor(Credito::Recebimento);
    const QString colunasOperacao = QStringLiteral("n.id_nf_comercio, n.dt_emissao, n.vl_Produtos, n.vl_desconto, P.id_Pessoa, "
                                                   "P.nm_pessoa, P2.nm_pessoa, n.vl_total_nf");
    const QString colunasParcela = QStringLiteral("F.id_financeiro, F.no_documento, F.vl_Baixa, F.vl_documento, F.dt_Baixa, "
                                                  "F.vl_desconto, f.vl_abatimento, f.vl_outras_reducoes");
    finance::CommissionStatement st;
    if (comSelect) {
        // Other reductions and rebates count only where there is a discount.
        st.sql += QStringLiteral(
                      "Select  n.id_nf_comercio, n.dt_emissao, f.dt_baixa,  f.no_documento, n.vl_Produtos,n.vl_desconto, "
                      "P.id_Pessoa ,P.nm_pessoa, P2.nm_pessoa, n.vl_total_nf,F.vl_desconto as Vl_Desc_financeiro, F.vl_documento, "
                      "F.vl_abatimento as vl_abat_financeiro, F.vl_outras_reducoes as vl_reduc_financeiro,"
                      " case  when f.vl_desconto > 0 then f.vl_documento - f.vl_desconto - coalesce(f.vl_outras_reducoes, 0)"
                      " - coalesce(f.vl_abatimento, 0) else f.vl_documento end as Vl_Financeiro,"
                      " F.id_financeiro, F.no_documento, F.dt_Baixa,")
            + caso + QStringLiteral(" as po_Comissao_Vendedor\n");
    }
    st.sql += juncoes();
    st.sql += QStringLiteral("       inner join mov_financeiro F on n.id_nf_comercio = f.id_nf_comercio\n");
    st.sql += QStringLiteral(" where (f.dt_baixa between :dataInicial and :dataFinal) \n");
    periodo(st, dataInicial, dataFinal);
    filtros(st, idEmpresa, idVendedor, comParametroVendedor);

    QStringList ocupados;
    for (int k = 1; k <= 5; ++k)
        ocupados << QStringLiteral("(%1 > 0 )").arg(slot("id_vendedor", k));
    st.sql += QStringLiteral(" and n.vl_comissao > 0 and ( ") + ocupados.join(QStringLiteral(" or ")) + QStringLiteral(" )\n");

    st.sql += QStringLiteral(" group by ") + colunasOperacao + QStringLiteral(", ") + colunasVendedores() + QStringLiteral(", ")
        + colunasParcela + QStringLiteral("\n");
    st.sql += QStringLiteral(" having") + caso + QStringLiteral("  > 0\n");
    st.sql += QStringLiteral(" order by p.nm_Pessoa, f.dt_baixa, f.no_documento");
    return st;
}
