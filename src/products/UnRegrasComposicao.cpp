#include "products/UnRegrasComposicao.h"

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <stdexcept>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;

namespace products {

namespace {

struct Lista {
    const char* tabela;
    const char* componente;
    const char* quantidade;
};

constexpr Lista materiaPrima{"tab_produto_materia_prima", "ID_MATERIA_PRIMA", "QT_UTILIZADA"};
constexpr Lista insumo{"tab_produto_insumo", "ID_INSUMO", "QT_UTILIZADO"};
constexpr Lista maoObra{"tab_produto_mao_obra", "ID_SERVICO", "QT_UTILIZADO"};

void numeraLinha(const Lista& lista, DataSet& ds)
{
    if (ds.state() != DataSetState::Insert)
        return;
    const auto numero = ds.fieldByName(QStringLiteral("NO_ITEM"));
    if (!numero.isNull() && numero.asInteger() != 0)
        return;
    ds.setFieldValue(QStringLiteral("NO_ITEM"),
                     Fc_NrItem(QString::fromLatin1(lista.tabela), ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger()));
}

// A line without a component has no value; a component without a unit
// value counts as 0.
void calculaLinha(const Lista& lista, DataSet& ds)
{
    const auto componente = ds.fieldByName(QString::fromLatin1(lista.componente));
    if (componente.isNull() || componente.asInteger() <= 0)
        return;
    const Decimal unitario = ds.fieldByName(QStringLiteral("lkValorUnitario")).asDecimal();
    const Decimal quantidade = ds.fieldByName(QString::fromLatin1(lista.quantidade)).asDecimal();
    ds.setFieldValue(QStringLiteral("calcValorTotal"), QVariant::fromValue(unitario * quantidade));
}

void reabre(Query& lista)
{
    lista.close();
    lista.open();
}

void instala(DataSet& ds, const Lista& lista, Query& componentes)
{
    ds.BeforeOpen = [c = &componentes](DataSet&) { reabre(*c); };
    ds.BeforePost = [l = &lista](DataSet& d) { numeraLinha(*l, d); };
    ds.OnCalcFields = [l = &lista](DataSet& d) { calculaLinha(*l, d); };
}

}  // namespace

int Fc_NrItem(const QString& tabela, int idProduto)
{
    const QString nome = tabela.trimmed().toLower();
    const Lista* lista = nullptr;
    for (const Lista* l : {&materiaPrima, &insumo, &maoObra})
        if (nome == QLatin1String(l->tabela))
            lista = l;
    if (!lista)
        throw std::invalid_argument("Fc_NrItem: not a composition table");
    return platform::db::scalarOr<int>(shared::mainConnection().IBTransaction,
                                       QStringLiteral("select coalesce(max(no_item), 0) + 1 as numero from ") + QLatin1String(lista->tabela)
                                           + QStringLiteral(" where id_produto = :produto"),
                                       {{"produto", idProduto}}, 1);
}

void InstalaRegrasComposicao(TdmProdutos& dm)
{
    instala(dm.IBQ_ProdutoMateriaPrima, materiaPrima, dm.IBQ_ComponenteProduto);
    instala(dm.IBQ_ProdutoInsumo, insumo, dm.IBQ_ComponenteProduto);
    instala(dm.IBQ_ProdutoMaoObra, maoObra, dm.IBQ_ComponenteServico);
}

}  // namespace products
