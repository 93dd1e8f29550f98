#include "products/UnRegrasComposicao.h"

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <map>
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
    const char* restricaoNumero;  // one line number per product
};

constexpr Lista materiaPrima{"tab_produto_materia_prima", "ID_MATERIA_PRIMA", "QT_UTILIZADA", "UQ_TAB_PRODUTO_MAT_PRIMA_ITEM"};
constexpr Lista insumo{"tab_produto_insumo", "ID_INSUMO", "QT_UTILIZADO", "UQ_TAB_PRODUTO_INSUMO_ITEM"};
constexpr Lista maoObra{"tab_produto_mao_obra", "ID_SERVICO", "QT_UTILIZADO", "UQ_TAB_PRODUTO_MAO_OBRA_ITEM"};

const Lista* listaDaTabela(const QString& tabela)
{
    const QString nome = tabela.trimmed().toLower();
    for (const Lista* l : {&materiaPrima, &insumo, &maoObra})
        if (nome == QLatin1String(l->tabela))
            return l;
    return nullptr;
}

// The save's unit of work, so the lines it has written count.
platform::db::Transaction& transacaoComposicao(DataSet& ds)
{
    return ds.transaction() ? *ds.transaction() : shared::mainConnection().IBTransaction;
}

void numeraLinha(const Lista& lista, DataSet& ds)
{
    if (ds.state() != DataSetState::Insert)
        return;
    const auto numero = ds.fieldByName(QStringLiteral("NO_ITEM"));
    if (!numero.isNull() && numero.asInteger() != 0)
        return;
    ds.setFieldValue(QStringLiteral("NO_ITEM"), Fc_NrItem(transacaoComposicao(ds), QString::fromLatin1(lista.tabela),
                                                          ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger()));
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

int Fc_NrItem(const QString& tabela, int idProduto) { return Fc_NrItem(shared::mainConnection().IBTransaction, tabela, idProduto); }

int Fc_NrItem(platform::db::Transaction& tr, const QString& tabela, int idProduto)
{
    const Lista* lista = listaDaTabela(tabela);
    if (!lista)
        throw std::invalid_argument("Fc_NrItem: not a composition table");
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select coalesce(max(no_item), 0) + 1 as numero from ") + QLatin1String(lista->tabela)
                                           + QStringLiteral(" where id_produto = :produto"),
                                       {{"produto", idProduto}}, 1);
}

void GravaLinhasComposicao(DataSet& ds)
{
    const Lista* lista = ds.fieldDefs().empty() ? nullptr : listaDaTabela(ds.fieldDefs().front().originTable());
    if (!lista)
        throw std::invalid_argument("GravaLinhasComposicao: not a composition list");
    // Another workstation may store a number between our numbering and our
    // save; each try renumbers the new lines past what is stored by then.
    constexpr int kTentativas = 5;
    for (int tentativa = 1;; ++tentativa) {
        try {
            ds.applyUpdates();
            return;
        } catch (const platform::db::DatabaseError& e) {
            if (tentativa == kTentativas || !e.isUniqueViolation()
                || !e.message().contains(QLatin1String(lista->restricaoNumero), Qt::CaseInsensitive))
                throw;
        }
        // The failed apply took back all it wrote; the new lines are still in
        // the cache, numbered anew in their order.
        platform::db::Transaction& tr = transacaoComposicao(ds);
        const int atual = ds.currentRow();
        std::map<int, int> proximo;  // product -> its next number
        ds.disableControls();
        struct Reativa {
            DataSet& ds;
            ~Reativa() { ds.enableControls(); }
        } reativa{ds};
        for (ds.first(); !ds.eof(); ds.next()) {
            if (ds.updateStatus() != platform::db::UpdateStatus::Inserted)
                continue;
            const int produto = ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
            auto it = proximo.find(produto);
            if (it == proximo.end())
                it = proximo.emplace(produto, Fc_NrItem(tr, QString::fromLatin1(lista->tabela), produto)).first;
            ds.edit();
            ds.setFieldValue(QStringLiteral("NO_ITEM"), it->second++);
            ds.post();
        }
        if (atual >= 0 && atual < ds.recordCount())
            ds.moveTo(atual);
    }
}

void InstalaRegrasComposicao(TdmProdutos& dm)
{
    instala(dm.IBQ_ProdutoMateriaPrima, materiaPrima, dm.IBQ_ComponenteProduto);
    instala(dm.IBQ_ProdutoInsumo, insumo, dm.IBQ_ComponenteProduto);
    instala(dm.IBQ_ProdutoMaoObra, maoObra, dm.IBQ_ComponenteServico);
}

}  // namespace products
