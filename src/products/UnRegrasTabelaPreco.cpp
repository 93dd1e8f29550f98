#include "products/UnRegrasTabelaPreco.h"
#include "shared/UnDatas.h"
#include "platform/core/DecimalVariant.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresProduto.h"

#include <QDateTime>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace products {

namespace {

platform::db::Transaction* transacao() { return &shared::mainConnection().IBTransaction; }

// The situation in the sales-force app allows a delete only when empty or 4
// (the app removed the record).
void recusaSeNoApp(const DataSet& ds)
{
    const QString app = txt(ds, "ST_SITUACAO_APP").trimmed();
    if (!app.isEmpty() && app != QLatin1String("4"))
        refuse(QStringLiteral("Antes de excluir este registro faça a exclusão no APP"), Icon::Error);
}

void tabelaAntesGravar(DataSet& ds)
{
    const bool inserindo = ds.state() == DataSetState::Insert;
    if (!inserindo && ds.oldValue(QStringLiteral("DS_TABELA_PRECO")).toString() != txt(ds, "DS_TABELA_PRECO"))
        poe(ds, "ST_SITUACAO_APP", QStringLiteral("3"));
    if (inserindo)
        GravaLogControle(47, shared::logUser(), inteiro(ds, "ID_TABELA_PRECO"), 0, QDateTime(), shared::agoraEmpresa(),
                         QStringLiteral("Inclusão"), QString(), 0, transacao());
    else
        GravaLogAlteracoes(48, ds);
}

void tabelaAntesExcluir(DataSet& ds)
{
    recusaSeNoApp(ds);
    GravaLogControle(49, shared::logUser(), inteiro(ds, "ID_TABELA_PRECO"), 0, QDateTime(), shared::agoraEmpresa(),
                     QStringLiteral("Excluída a tabela %1 (ID %2)").arg(txt(ds, "DS_TABELA_PRECO"), txt(ds, "ID_TABELA_PRECO")),
                     QString(), 0, transacao());
}

void precoAntesGravar(TdmProdutos& dm, DataSet& ds)
{
    const bool inserindo = ds.state() == DataSetState::Insert;
    if (nulo(ds, "ID_TABELA_PRECO"))
        refuse(QStringLiteral("Tabela de preço é obrigatório"), Icon::Warning);
    if (nulo(ds, "ID_PRODUTO"))
        refuse(QStringLiteral("Produto é obrigatório"), Icon::Warning);
    if (nulo(ds, "VL_PRECO"))
        refuse(QStringLiteral("Preço do produto é obrigatório"), Icon::Warning);
    // A product has one price per table, whether the row is new or edited.
    const int chave = nulo(ds, "ID_PRECO_TABELA") ? -1 : inteiro(ds, "ID_PRECO_TABELA");
    if (!dm.ExisteProdutoTabelaPreco(inteiro(ds, "ID_TABELA_PRECO"), inteiro(ds, "ID_PRODUTO"), chave))
        refuse(QStringLiteral("Já existe este produto para esta tabela"), Icon::Warning);
    const QVariant antes = ds.oldValue(QStringLiteral("VL_PRECO"));
    const bool antesVazio = !antes.isValid() || antes.isNull();
    const Decimal precoAntigo = platform::amountOf(antes);
    const bool mudouPreco = !inserindo && (antesVazio || precoAntigo != ds.fieldByName(QStringLiteral("VL_PRECO")).asDecimal());
    if (inserindo || mudouPreco) {
        const QDateTime agora = shared::agoraEmpresa();
        poe(ds, "DT_VALIDADE_PRECO", agora.date().addDays(RetornaPrazoAtualizaPreco()));
        poe(ds, "DT_ULTIMO_REAJUSTE", agora);
    }
    if (mudouPreco) {
        ds.setFieldValue(QStringLiteral("VL_ULTIMO_PRECO"), antesVazio ? QVariant() : QVariant::fromValue(precoAntigo));
        poe(ds, "ID_USUARIO", shared::logUser());
    }
    ds.setFieldValue(QStringLiteral("VL_PRECO_BASE"), QVariant::fromValue(RetornaPrecoProdutoPorTipo(inteiro(ds, "ID_PRODUTO"), 7)));
    if (inserindo)
        GravaLogControle(51, shared::logUser(), chave, 0, QDateTime(), shared::agoraEmpresa(), QStringLiteral("Inclusão"),
                         QString(), 0, transacao());
    else
        GravaLogAlteracoes(52, ds);
}

void precoAntesExcluir(DataSet& ds)
{
    GravaLogControle(53, shared::logUser(), inteiro(ds, "ID_PRECO_TABELA"), 0, QDateTime(), shared::agoraEmpresa(),
                     QStringLiteral("Excluído o produto %1 da tabela %2")
                         .arg(RetornaCdProduto(inteiro(ds, "ID_PRODUTO")), RetornaDescricaoTabelaPreco(inteiro(ds, "ID_TABELA_PRECO"))),
                     QString(), 0, transacao());
}

}  // namespace

void InstalaRegrasTabelaPreco(TdmProdutos& dm)
{
    TdmProdutos* m = &dm;
    dm.IBQ_Tabela_Preco.AfterInsert = [](DataSet& ds) {
        poe(ds, "ST_TABELA_ATIVA", QStringLiteral("N"));
        poe(ds, "ST_RESTRITO_USER_CREDENCIADO", QStringLiteral("N"));
    };
    dm.IBQ_Tabela_Preco.BeforePost = tabelaAntesGravar;
    dm.IBQ_Tabela_Preco.BeforeDelete = tabelaAntesExcluir;
    dm.IBQ_Tabela_Preco_Produto.OnNewRecord = [](DataSet& ds) {
        poe(ds, "ST_ATIVO", QStringLiteral("S"));
        poe(ds, "ID_USUARIO", shared::logUser());
    };
    dm.IBQ_Tabela_Preco_Produto.BeforePost = [m](DataSet& ds) { precoAntesGravar(*m, ds); };
    dm.IBQ_Tabela_Preco_Produto.BeforeDelete = precoAntesExcluir;
}

void SalvaPrecoTabela(TdmProdutos& dm)
{
    auto& ds = dm.IBQ_Tabela_Preco_Produto;
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return;
    auto& tr = *transacao();
    platform::db::saveAsUnit(ds, tr);
}

bool ExisteTabelaPrecoComNome(platform::db::Transaction& tr, const QString& nome)
{
    return platform::db::exists(tr, QStringLiteral("select 1 from TAB_TABELA_PRECO where DS_TABELA_PRECO = :nome"), {{"nome", nome}});
}

QString SqlListaTabelasPreco()
{
    return QStringLiteral("select ID_TABELA_PRECO, DS_TABELA_PRECO from TAB_TABELA_PRECO order by DS_TABELA_PRECO");
}

QString SqlListaProdutosTabelaPreco() { return QStringLiteral("select ID_PRODUTO, NM_PRODUTO from CAD_PRODUTO order by NM_PRODUTO"); }

}  // namespace products
