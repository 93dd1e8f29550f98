#include "finance/UnComissaoOperacao.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::firstRow;
using shared::mainConnection;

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
