#include "products/UnCadastroProdutos.h"

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace products {

namespace {

QString texto(const DataSet& ds, const char* campo) { return ds.fieldByName(QString::fromLatin1(campo)).asString(); }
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
        escreve(ds, "CD_PRODUTO_FAB", texto(ds, "CD_PRODUTO"));
}

void PreencheNomesProduto(DataSet& ds)
{
    if (!ds.active() || vazio(ds, "NM_PRODUTO"))
        return;
    const QString nome = texto(ds, "NM_PRODUTO");
    if (vazio(ds, "DS_PRODUTO_NF"))
        escreve(ds, "DS_PRODUTO_NF", nome);
    if (vazio(ds, "NM_PRODUTO_REDUZIDO"))
        escreve(ds, "NM_PRODUTO_REDUZIDO", nome.left(29));
}

void PropoeCentroCustoGrupo(DataSet& ds)
{
    if (!ds.active() || vazio(ds, "ID_GR_PRODUTO") || !vazio(ds, "ID_CENTRO_CUSTO"))
        return;
    auto& conexao = shared::mainConnection();
    platform::db::Query q(&conexao.IBDezeridi, &conexao.IBTransaction);
    q.setSql(QStringLiteral("select id_centro_custo from tab_grupo_produto where id_gr_produto = :grupo"));
    q.setParam(QStringLiteral("grupo"), ds.fieldByName(QStringLiteral("ID_GR_PRODUTO")).asInteger());
    q.open();
    const int centro = q.eof() ? 0 : q.field(0).asInteger();
    q.close();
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
