#include "products/UnCadastroProdutos.h"

#include "platform/core/Decimal.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace products {

namespace {

bool vazio(const DataSet& ds, const char* campo)
{
    const auto& f = ds.fieldByName(QString::fromLatin1(campo));
    return f.isNull() || f.asString().trimmed().isEmpty();
}

void escreve(DataSet& ds, const char* campo, const QVariant& valor)
{
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        ds.edit();
    ds.setFieldValue(QString::fromLatin1(campo), valor);
}

}  // namespace

bool CodigoProdutoForaPadraoNFe(const QString& codigo)
{
    const auto& verifica = servicosProduto().CodigoForaPadraoNFe;
    return verifica && verifica(codigo);
}

void PreencheCodigoNF(DataSet& ds)
{
    if (!ds.active())
        return;
    if (vazio(ds, "CD_PRODUTO_FAB") && !vazio(ds, "CD_PRODUTO"))
        escreve(ds, "CD_PRODUTO_FAB", txt(ds, "CD_PRODUTO"));
}

void PreencheNomesProduto(DataSet& ds)
{
    if (!ds.active() || vazio(ds, "NM_PRODUTO"))
        return;
    const QString nome = txt(ds, "NM_PRODUTO");
    if (vazio(ds, "DS_PRODUTO_NF"))
        escreve(ds, "DS_PRODUTO_NF", nome);
    if (vazio(ds, "NM_PRODUTO_REDUZIDO"))
        escreve(ds, "NM_PRODUTO_REDUZIDO", nome.left(29));
}

void PropoeCentroCustoGrupo(DataSet& ds)
{
    if (!ds.active() || vazio(ds, "ID_GR_PRODUTO") || !vazio(ds, "ID_CENTRO_CUSTO"))
        return;
    const int centro = platform::db::scalarOr<int>(
        shared::mainConnection().IBTransaction, QStringLiteral("select id_centro_custo from tab_grupo_produto where id_gr_produto = :grupo"),
        {{"grupo", ds.fieldByName(QStringLiteral("ID_GR_PRODUTO")).asInteger()}}, 0);
    if (centro > 0)
        escreve(ds, "ID_CENTRO_CUSTO", centro);
}

void CalculaVolumeProduto(DataSet& ds)
{
    if (!ds.active())
        return;
    const Decimal c = ds.fieldByName(QStringLiteral("VL_COMPRIMENTO")).asDecimal();
    const Decimal l = ds.fieldByName(QStringLiteral("VL_LARGURA")).asDecimal();
    const Decimal a = ds.fieldByName(QStringLiteral("VL_ALTURA")).asDecimal();
    if (c.isZero() || l.isZero() || a.isZero())
        return;
    escreve(ds, "VL_VOLUME_UNIT", QVariant::fromValue(c * l * a));
}

bool CodigoNFEmOutroProduto(platform::db::Transaction& tr, const QString& codigo, int idProduto)
{
    return platform::db::exists(tr, QStringLiteral("select 1 from cad_produto where cd_produto_fab = :codigo and id_produto <> :id"),
                                {{"codigo", codigo}, {"id", idProduto > 0 ? idProduto : -1}});
}

std::vector<FornecedorProduto> FornecedoresProduto(platform::db::Transaction& tr, int idProduto)
{
    std::vector<FornecedorProduto> lista;
    for (platform::db::Rows r = platform::db::stream(
             tr, QStringLiteral("select pf.id_produto_fornecedor, pf.id_fornecedor, pe.nm_pesquisa, pf.po_participacao, "
                                "pf.st_gerar_royalties from tab_produto_fornecedor pf "
                                "left join cad_pessoa pe on (pe.id_pessoa = pf.id_fornecedor) "
                                "where pf.id_produto = :idProduto order by pf.id_produto_fornecedor"),
             {{"idProduto", idProduto}});
         !r.eof(); r.next()) {
        FornecedorProduto f;
        f.idProdutoFornecedor = r["ID_PRODUTO_FORNECEDOR"].asInteger();
        f.idFornecedor = r["ID_FORNECEDOR"].asInteger();
        f.nome = r["NM_PESQUISA"].asString();
        if (!r["PO_PARTICIPACAO"].isNull())
            f.participacao = r["PO_PARTICIPACAO"].asDecimal();
        f.gerarRoyalties = r["ST_GERAR_ROYALTIES"].asString();
        lista.push_back(f);
    }
    return lista;
}

void ExcluiFornecedorProduto(platform::db::Transaction& tr, int idProdutoFornecedor)
{
    platform::db::exec(tr, QStringLiteral("delete from tab_produto_fornecedor where id_produto_fornecedor = :id"),
                       {{"id", idProdutoFornecedor}});
    tr.commitWork();
}

QString CondicaoDoProduto(int idProduto) { return QStringLiteral(" and id_produto = ") + QString::number(idProduto); }

CamposParticipacao CamposParticipacaoEditaveis(const QVariant& tipo)
{
    CamposParticipacao campos;
    if (!tipo.isValid() || tipo.isNull())
        return campos;
    const int t = tipo.toInt();
    campos.fixa = t == -1;
    campos.variavel = t == -2;
    return campos;
}

}  // namespace products
