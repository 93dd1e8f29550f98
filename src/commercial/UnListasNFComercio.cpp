#include "commercial/UnListasNFComercio.h"

#include "commercial/UnItensOperacao.h"

#include <algorithm>
#include <stdexcept>

namespace commercial {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

OpcoesLista NaturezasDoUsuario(Transaction& tr, int idUsuario, bool porCodigo)
{
    return LeOpcoes(tr,
                    porCodigo ? QStringLiteral("select n.id_nat_operacao, n.cd_interno || ' - ' || n.nm_natureza_interno"
                                               " from tab_nat_operacao n inner join tmp_nat_operacao_usuario t"
                                               " on (t.id_nat_operacao = n.id_nat_operacao) where t.id_usuario = :u"
                                               " order by n.cd_interno")
                              : QStringLiteral("select n.id_nat_operacao, n.nm_natureza_interno from tab_nat_operacao n"
                                               " inner join tmp_nat_operacao_usuario t on (t.id_nat_operacao = n.id_nat_operacao)"
                                               " where t.id_usuario = :u order by n.nm_natureza_interno"),
                    {{"u", idUsuario}});
}

namespace {

QString sqlLista(ListaOperacao lista)
{
    switch (lista) {
    case ListaOperacao::TiposMovimentoEstoque:
        return QStringLiteral("select id_tp_mov_estoque, ds_tp_mov_estoque from fix_tp_mov_estoque order by id_tp_mov_estoque");
    case ListaOperacao::Empresas:
        return QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa");
    case ListaOperacao::Destinatarios:
        return QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ((ct_funcionario <> 'S') or"
                              " (ct_funcionario is null) or (ct_cliente = 'S') or (ct_fornecedor = 'S')) order by nm_pesquisa");
    case ListaOperacao::SituacoesDocumento:
        return QStringLiteral("select id_st_nf, nm_st_nf from fix_st_nf order by id_st_nf");
    case ListaOperacao::Vendedores:
        return QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_represent = 'S' order by nm_pesquisa");
    case ListaOperacao::Contas:
        return QStringLiteral("select id_conta, nm_conta from cad_conta order by nm_conta");
    case ListaOperacao::PlanosPagamento:
        return QStringLiteral("select id_plano_pagto, nm_plano_pagto from tab_plano_pagto order by nm_plano_pagto");
    case ListaOperacao::TiposPagamento:
        return QStringLiteral("select id_tp_pagto, ds_tp_pagto from fix_tp_pagto order by ds_tp_pagto");
    case ListaOperacao::Equipamentos:
        return QStringLiteral("select p.id_produto, p.nm_produto from cad_produto p inner join tab_tipo_produto t"
                              " on (t.id_tp_produto = p.id_tp_produto) where t.ct_equipamento = 'S' order by p.nm_produto");
    case ListaOperacao::EquipamentosPorCodigo:
        return QStringLiteral("select p.id_produto, p.cd_produto from cad_produto p inner join tab_tipo_produto t"
                              " on (t.id_tp_produto = p.id_tp_produto) where t.ct_equipamento = 'S'"
                              " and p.cd_produto is not null order by p.cd_produto");
    case ListaOperacao::EquipamentosPorCodigoFabricante:
        return QStringLiteral("select p.id_produto, p.cd_produto_fab from cad_produto p inner join tab_tipo_produto t"
                              " on (t.id_tp_produto = p.id_tp_produto) where t.ct_equipamento = 'S'"
                              " and p.cd_produto_fab is not null and p.cd_produto_fab <> '' order by p.cd_produto_fab");
    case ListaOperacao::Tecnicos:
        return QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_funcionario = 'S' order by nm_pesquisa");
    case ListaOperacao::TiposOperacaoTecnica:
        return QStringLiteral("select id_tp_operacao, ds_tp_operacao from fix_tp_operacao order by ds_tp_operacao");
    case ListaOperacao::ModosSolicitacao:
        return QStringLiteral("select id_solicitacao, ds_solicitacao from fix_solicitacao order by ds_solicitacao");
    case ListaOperacao::TiposFrete:
        return QStringLiteral("select id_tp_frete, ds_tp_frete from fix_tp_frete order by ds_tp_frete");
    }
    throw std::invalid_argument("unknown list of the operation screen");
}

}  // namespace

OpcoesLista LeLista(Transaction& tr, ListaOperacao lista) { return LeOpcoes(tr, sqlLista(lista)); }

OpcoesLista Transportadores(Transaction& tr, int idNfComercio)
{
    return LeOpcoes(tr,
                    QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_transport = 'S' or ct_outros = 'S'"
                                   " or id_pessoa = (select id_transportadora from mov_nf_comercio where id_nf_comercio = :id)"
                                   " order by nm_pesquisa"),
                    {{"id", idNfComercio}});
}

OpcoesLista ProdutosDaNatureza(Transaction& tr, int idNatOperacao, int idUsuario, const QString& nome, int limite)
{
    const ConsultaProdutos condicoes =
        idNatOperacao > 0 ? CondicoesProdutosNatureza(idNatOperacao, idUsuario) : ConsultaProdutos{};
    Params params{{"nome", nome.trimmed().toUpper()}};
    for (auto it = condicoes.parametros.cbegin(); it != condicoes.parametros.cend(); ++it)
        params.emplace_back(it.key(), it.value());
    return LeOpcoes(tr,
                    QStringLiteral("select first %1 id_produto, nm_produto from cad_produto"
                                   " where upper(nm_produto) starting with :nome%2 order by upper(nm_produto)")
                        .arg(std::max(limite, 1))
                        .arg(condicoes.sql),
                    params);
}

OpcoesLista ProdutosDasLinhas(Transaction& tr, int idNfComercio)
{
    return LeOpcoes(tr,
                    QStringLiteral("select distinct p.id_produto, p.nm_produto from mov_nf_comercio_item i"
                                   " inner join cad_produto p on (p.id_produto = i.id_produto)"
                                   " where i.id_nf_comercio = :doc order by p.nm_produto"),
                    {{"doc", idNfComercio}});
}

QString ConfirmaSairParametro(Transaction& tr)
{
    return scalarOr<QString>(tr, QStringLiteral("select first 1 st_confirma_sair from tab_parametro"), {}, QString());
}

LegendasSolicitacao LeLegendasSolicitacao(Transaction& tr)
{
    LegendasSolicitacao l;
    const Rows r = firstRow(tr, QStringLiteral("select first 1 ds_solicitante, ds_modo_solicitacao from tab_parametro"));
    if (!r.eof()) {
        l.solicitante = r[0].asString().trimmed();
        l.modo = r[1].asString().trimmed();
    }
    return l;
}

QString NomeSituacaoDocumento(Transaction& tr, int idStNf)
{
    return scalarOr<QString>(tr, QStringLiteral("select nm_st_nf from fix_st_nf where id_st_nf = :id"), {{"id", idStNf}},
                             QString());
}

QString NomePesquisaPessoa(Transaction& tr, int idPessoa)
{
    return scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}},
                             QString());
}

QString NomeProduto(Transaction& tr, int idProduto)
{
    return scalarOr<QString>(tr, QStringLiteral("select nm_produto from cad_produto where id_produto = :id"), {{"id", idProduto}},
                             QString());
}

std::optional<QString> UnidadeProduto(Transaction& tr, int idProduto)
{
    const Rows r = firstRow(tr, QStringLiteral("select ds_unidade from cad_produto where id_produto = :id"), {{"id", idProduto}});
    if (r.eof())
        return std::nullopt;
    return r[0].asString();
}

int PlanoPagamentoGravado(Transaction& tr, int idNfComercio)
{
    return scalarOr<int>(tr, QStringLiteral("select id_plano_pagto from mov_nf_comercio where id_nf_comercio = :id"),
                         {{"id", idNfComercio}}, 0);
}

std::optional<ImpressaoNatureza> LeImpressaoNatureza(Transaction& tr, int idNatOperacao)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select st_imprime_nota, id_modelo_doc_aux, st_alterar_documento from tab_nat_operacao"
                                           " where id_nat_operacao = :nat"),
                            {{"nat", idNatOperacao}});
    if (r.eof())
        return std::nullopt;
    ImpressaoNatureza i;
    i.imprimeNota = r[0].asString() == QLatin1String("S");
    i.temModeloAuxiliar = r[1].asInteger() != 0;
    i.alterarDocumento = r[2].asString() != QLatin1String("N");
    return i;
}

QString SqlDocumentosComerciais() { return QStringLiteral("select * from mov_nf_comercio "); }

}  // namespace commercial
