#include "people/UnTabelasPessoa.h"

#include "people/UnPadroesOperacaoPessoa.h"
#include "platform/db/Sql.h"

namespace people {

namespace {

const char* const kContasContabeis = "select cpc.*, pe.nm_pesquisa as LKNOSSAEMPRESA from cad_pessoa_contabil cpc"
                                     " left join cad_pessoa pe on (pe.id_pessoa = cpc.id_empresa)";

}  // namespace

ItensLista ItensDaConsulta(platform::db::Transaction& tr, const QString& sql)
{
    ItensLista itens;
    for (platform::db::Rows r = platform::db::open(tr, sql); !r.eof(); r.next())
        itens.append({r[0].value(), r[1].asString()});
    return itens;
}

ItensLista ListaEstados(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select sg_estado, nm_estado from tab_estado order by nm_estado"));
}

ItensLista ListaEstadosComSigla(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select sg_estado, nm_estado || ' - ' || sg_estado from tab_estado order by nm_estado"));
}

ItensLista ListaTiposEstado(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select id_st_estado, ds_st_estado from fix_st_estado order by ds_st_estado"));
}

ItensLista ListaPaises(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select a.id_pais, a.nm_pais from tab_pais a order by a.nm_pais"));
}

ItensLista ListaCidadesUF(platform::db::Transaction& tr, int largura)
{
    ItensLista itens = ItensDaConsulta(
        tr, QStringLiteral("select c.id_cidade, c.nm_cidade || ' - ' || c.sg_estado from tab_cidade c order by c.nm_cidade"));
    if (largura > 0)
        for (ItemLista& i : itens)
            i.texto = i.texto.left(largura);
    return itens;
}

ItensLista ListaNossasEmpresas(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa"));
}

ItensLista ListaFornecedores(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_fornecedor = 'S'"
                                            " order by nm_pesquisa"));
}

ItensLista ListaTiposPagtoEDI(platform::db::Transaction& tr)
{
    return ItensDaConsulta(tr, QStringLiteral("select id_edi_tp_pagto, ds_edi_tp_pagto from fix_edi_tp_pagto order by id_edi_tp_pagto"));
}

ItensLista ListaFormasPagtoEDI(platform::db::Transaction& tr, int idEdiTpPagto)
{
    return ItensDaConsulta(tr, QStringLiteral("select id_edi_forma_pagto, ds_edi_forma_pagto from fix_edi_forma_pagto ")
                                 + FiltroFormaPagtoEDI(idEdiTpPagto) + QStringLiteral(" order by id_edi_forma_pagto"));
}

CidadeUF NomeCidadeUF(platform::db::Transaction& tr, int idCidade)
{
    const platform::db::Rows r = platform::db::firstRow(
        tr, QStringLiteral("select nm_cidade, sg_estado from tab_cidade where id_cidade = :id"), {{QStringLiteral("id"), idCidade}});
    if (r.eof())
        return {};
    return {r[0].asString(), r[1].asString()};
}

QString SqlCadastroPaises() { return QStringLiteral("select * from tab_pais"); }
QString SqlCadastroCidades() { return QStringLiteral("select * from tab_cidade order by nm_cidade"); }
QString SqlCadastroRegioesVenda() { return QStringLiteral("select * from tab_regiao_venda"); }
QString SqlCadastroSituacoesPessoa() { return QStringLiteral("select * from tab_st_pessoa order by ds_st_pessoa"); }
QString SqlCadastroGruposEmpresa() { return QStringLiteral("select * from tab_grupo_empresa"); }

QString SqlContasContabeisPessoa(std::optional<int> idPessoa)
{
    QString sql = QString::fromLatin1(kContasContabeis);
    if (idPessoa)
        sql += QStringLiteral(" where cpc.ID_PESSOA = ") + QString::number(*idPessoa);
    return sql;
}

int PessoaDaCondicao(const QString& condicao)
{
    const QString c = condicao.trimmed();
    const qsizetype igual = c.lastIndexOf(QLatin1Char('='));
    if (!c.startsWith(QLatin1String("and ID_PESSOA"), Qt::CaseInsensitive) || igual <= 0)
        return 0;
    return c.mid(igual + 1).trimmed().toInt();
}

QString CondicaoContasContabeisPessoa(int idPessoa)
{
    // The column is named with its table: the joined company has one of that name too.
    return QStringLiteral(" and cpc.ID_PESSOA = ") + QString::number(idPessoa);
}

}  // namespace people
