/*
 * Fills the calculated fields of the monthly demand rows and stamps the situation on forecast rows
 * before they are saved. InstalaRegrasDemanda attaches both rules to the datasets' events, so they
 * run whenever a row is calculated or posted. Each division is guarded and gives 0 where its
 * divisor cannot be used.
 */
#include "products/UnDemandaProduto.h"

#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/UnDatas.h"

using platform::Decimal;
using platform::db::DataSet;
using platform::db::dec;

namespace products {

namespace {

// The quotient, or 0 when the divisor is not above 0.
Decimal mediaDemanda(Decimal dividendo, Decimal divisor)
{
    return divisor > Decimal() ? dividendo / divisor : Decimal();
}

void calculaDemanda(DataSet& ds)
{
    const int operacoes = inteiro(ds, "QT_OPERACAO_VENDA");
    const int operacoesAtacado = inteiro(ds, "QT_OPERACAO_VENDA_ATACADO");
    const Decimal venda = valor(ds, "QT_VENDA");
    const Decimal vendaAtacado = valor(ds, "QT_VENDA_ATACADO");
    const Decimal valorVenda = valor(ds, "VL_VENDA");
    const Decimal cmv = valor(ds, "VL_CMV");

    poe(ds, "QT_OPERACAO_VAREJO", operacoes - operacoesAtacado);
    poe(ds, "QT_VENDA_VAREJO", dec(venda - vendaAtacado));
    // Units per operation: 10 operations with 3 wholesale, and 50 units with 20 wholesale, leave
    // 30 units over 7 retail operations, about 4.29. With no retail operation the average is 0.
    poe(ds, "VL_MEDIA_VAREJO", dec(mediaDemanda(venda - vendaAtacado, Decimal::fromInt64(operacoes - operacoesAtacado))));
    poe(ds, "VL_MEDIA_ATACADO", dec(mediaDemanda(vendaAtacado, Decimal::fromInt64(operacoesAtacado))));
    const bool precoMedio = valorVenda > Decimal() && operacoes >= 1 && venda != Decimal();
    poe(ds, "VL_PRECO_MEDIO", dec(precoMedio ? valorVenda / venda : Decimal()));
    poe(ds, "QT_VENDAS_NORMAIS", dec(venda - valor(ds, "QT_VENDA_ATIPICA")));
    const QString mesAno =
        QStringLiteral("%1/%2").arg(inteiro(ds, "NO_MES"), 2, 10, QLatin1Char('0')).arg(inteiro(ds, "NO_ANO"));
    // For month 3 of 2024 the text is "03/2024"; 31 days less 4 at zero stock give 27.
    poe(ds, "QT_DIAS_COM_ESTOQUE", DiasDoMes(mesAno) - inteiro(ds, "QT_DIAS_ZERADO"));
    poe(ds, "VL_CUSTO_MEDIO_VENDA", dec(cmv > Decimal() && venda > Decimal() ? cmv / venda : Decimal()));
}

}  // namespace

void InstalaRegrasDemanda(TDmDezeridi& dm)
{
    dm.IBQ_MovDemandaProduto.OnCalcFields = calculaDemanda;
    dm.IBQ_DemandaPrevistaProduto.BeforePost = [](DataSet& ds) { poe(ds, "ID_SITUACAO_PREVISAO", kSituacaoPrevisaoGravada); };
}

}  // namespace products
