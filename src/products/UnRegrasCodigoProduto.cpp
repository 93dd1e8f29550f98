#include "products/UnRegrasCodigoProduto.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace products {

namespace {

// Whether the product has a code row of the category other than `chave`.
bool temOutraLinha(platform::db::Transaction& tr, int idProduto, const char* categoria, int chave)
{
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from cad_produto_codigo where ct_categoria = :categoria and id_produto = :produto "
                                               "and id_produto_codigo <> :chave"),
                                {{"categoria", QString::fromLatin1(categoria)}, {"produto", idProduto}, {"chave", chave}});
}

// The product being edited, in edit, for the codes the row writes.
DataSet& produtoEmEdicao(TdmProdutos& dm)
{
    DataSet& p = dm.IBQ_Produto;
    if (p.state() != DataSetState::Edit && p.state() != DataSetState::Insert)
        p.edit();
    return p;
}

void codigoDepoisInserir(TdmProdutos& dm, DataSet& ds)
{
    poe(ds, "ID_PRODUTO", dm.IBQ_Produto.fieldValue(QStringLiteral("ID_PRODUTO")));
    // The first code of a product is its internal code. The new row itself
    // is the only one when the dataset held none.
    const bool primeiro = ds.recordCount() <= 1 && nulo(ds, "ID_PROPRIETARIO");
    poe(ds, "CT_CATEGORIA", primeiro ? QStringLiteral("I") : QStringLiteral("O"));
}

void codigoAntesGravar(TdmProdutos& dm, DataSet& ds)
{
    const QString categoria = txt(ds, "CT_CATEGORIA");
    const QString codigo = txt(ds, "CD_PRODUTO");
    const int chave = nulo(ds, "ID_PRODUTO_CODIGO") ? -1 : inteiro(ds, "ID_PRODUTO_CODIGO");
    const int produto = inteiro(ds, "ID_PRODUTO");
    // 1. length
    if (codigo.size() > 60) {
        if (categoria == QLatin1String("I"))
            refuse(QStringLiteral("O código Interno deve conter no máximo 60 caracteres!"));
        if (categoria == QLatin1String("N"))
            refuse(QStringLiteral("O código p/ NF deve conter no máximo 60 caracteres!"));
        refuse(QStringLiteral("O Novo Código deve conter no máximo 60 caracteres!"));
    }
    // 2. uniqueness
    const int dono = nulo(ds, "ID_PROPRIETARIO") ? 0 : inteiro(ds, "ID_PROPRIETARIO");
    if (!FcValidacao(chave, dono, codigo, categoria))
        throw platform::SilentAbort{};
    // 3. the internal code and the code for invoices keep their category
    if (ds.state() == DataSetState::Edit) {
        const QString antes = ds.oldValue(QStringLiteral("CT_CATEGORIA")).toString();
        if (antes == QLatin1String("I") && categoria != antes)
            refuse(QStringLiteral("Não permite alterar o Tipo de Código quando for Código Interno."));
        if (antes == QLatin1String("N") && categoria != antes)
            refuse(QStringLiteral("Não permite alterar o Tipo de Código quando for Código p/ NF."));
    }
    // 4. codes printed on an NF-e
    const bool interno = categoria == QLatin1String("I");
    const bool nf = categoria == QLatin1String("N");
    const auto& foraPadrao = servicosProduto().CodigoForaPadraoNFe;
    if ((interno || nf) && foraPadrao && foraPadrao(codigo))
        refuse(QStringLiteral("O Código do Produto está fora dos padrões estabelecidos pela Sefaz para a NF-e. São aceitos apenas "
                              "letras, números e os caracteres especiais :.+-/(). Não é permitido espaço em branco."));
    // 5. and 6. the product takes the code; its own save rules run on the
    // post and a refusal there refuses this row too.
    if (interno) {
        if (temOutraLinha(shared::mainConnection().IBTransaction, produto, "I", chave))
            refuse(QStringLiteral("Já existe outro produto com este mesmo código interno."));
        DataSet& p = produtoEmEdicao(dm);
        poe(p, "CD_PRODUTO", codigo);
        if (!temOutraLinha(shared::mainConnection().IBTransaction, produto, "N", chave))
            poe(p, "CD_PRODUTO_FAB", codigo);
        p.post();
    } else if (nf) {
        if (temOutraLinha(shared::mainConnection().IBTransaction, produto, "N", chave))
            refuse(QStringLiteral("Já existe outro produto com este mesmo código para NF."));
        DataSet& p = produtoEmEdicao(dm);
        poe(p, "CD_PRODUTO_FAB", codigo);
        p.post();
    }
}

void codigoAntesExcluir(TdmProdutos& dm, DataSet& ds)
{
    if (txt(ds, "CT_CATEGORIA") == QLatin1String("I"))
        refuse(QStringLiteral("Este é o Código Interno do Produto e não pode ser excluído"));
    // Without its "N" row the internal code serves again as the code for
    // invoices, written in the transaction that applies the row's delete.
    // Other codes leave the product as it is.
    if (txt(ds, "CT_CATEGORIA") != QLatin1String("N"))
        return;
    platform::db::exec(shared::mainConnection().IBTransaction,
                       QStringLiteral("update cad_produto set cd_produto_fab = cd_produto where id_produto = :produto"),
                       {{"produto", inteiro(ds, "ID_PRODUTO")}});
    if (dm.IBQ_Produto.active())
        dm.IBQ_Produto.refreshRecord();
}

}  // namespace

bool FcValidacao(int idProdutoCodigo, int idProprietario, const QString& codigo, const QString& categoria)
{
    const bool porDono = categoria == QLatin1String("O") && idProprietario > 0;
    platform::db::Params params{{"categoria", categoria}, {"codigo", codigo}, {"chave", idProdutoCodigo}};
    if (porDono)
        params.push_back({QStringLiteral("dono"), idProprietario});
    if (!platform::db::exists(shared::mainConnection().IBTransaction,
                              QStringLiteral("select id_produto from cad_produto_codigo where ct_categoria = :categoria and cd_produto = :codigo "
                                             "and id_produto_codigo <> :chave")
                                  + (porDono ? QStringLiteral(" and id_proprietario = :dono") : QString()),
                              params))
        return true;
    QString texto;
    if (categoria == QLatin1String("I"))
        texto = QStringLiteral("Já existe outro produto com este mesmo código interno");
    else if (categoria == QLatin1String("N"))
        texto = QStringLiteral("Já existe outro produto com este mesmo código para NF");
    else if (porDono)
        texto = QStringLiteral("Já existe outro produto deste fornecedor com este mesmo código");
    else
        texto = QStringLiteral("Já existe outro produto com este mesmo código");
    platform::ui::messageBox(texto, Icon::Warning);
    return false;
}

void InstalaRegrasCodigoProduto(TdmProdutos& dm)
{
    TdmProdutos* m = &dm;
    dm.IBQ_CodigoIdentificacaoProduto.setGenerator({QStringLiteral("GEN_CAD_PRODUTO_CODIGO_ID"), QStringLiteral("ID_PRODUTO_CODIGO"), 1,
                                                    DataSet::GeneratorApply::OnNewRecord});
    dm.IBQ_CodigoIdentificacaoProduto.AfterInsert = [m](DataSet& ds) { codigoDepoisInserir(*m, ds); };
    dm.IBQ_CodigoIdentificacaoProduto.BeforePost = [m](DataSet& ds) { codigoAntesGravar(*m, ds); };
    dm.IBQ_CodigoIdentificacaoProduto.BeforeDelete = [m](DataSet& ds) { codigoAntesExcluir(*m, ds); };
    dm.IBQ_ProdutoFornecedor.AfterInsert = [m](DataSet& ds) {
        poe(ds, "ID_PRODUTO", m->IBQ_Produto.fieldValue(QStringLiteral("ID_PRODUTO")));
        poe(ds, "ST_GERAR_ROYALTIES", QStringLiteral("N"));
    };
    dm.IBQ_ProdutoPrecoQtd.AfterInsert = [m](DataSet& ds) {
        poe(ds, "ID_PRODUTO", m->IBQ_Produto.fieldValue(QStringLiteral("ID_PRODUTO")));
        poe(ds, "ST_LOJA_VIRTUAL", QStringLiteral("N"));
    };
}

void SalvaCodigoProduto(TdmProdutos& dm)
{
    auto& ds = dm.IBQ_CodigoIdentificacaoProduto;
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return;
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::Savepoint ponto(tr);
    try {
        ds.post();
        // The row first: the database keeps the product's "I" and "N" rows
        // in step with its codes, and finds this row already there.
        ds.applyUpdates();
        if (dm.IBQ_Produto.active())
            dm.IBQ_Produto.applyUpdates();
        ponto.release();
    } catch (...) {
        ponto.undo();
        throw;
    }
    tr.commitWork();
}

}  // namespace products
