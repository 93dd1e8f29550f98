#include "shell/UnPesquisaDialogos.h"

#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"

namespace shell {

QString PesquisaSql::bind(const QVariant& value)
{
    const QString name = QStringLiteral("p") + QString::number(params.size() + 1);
    params.emplace_back(name, value);
    return QLatin1Char(':') + name;
}

QString PesquisaSql::likeComecaCom(const QString& texto)
{
    return QStringLiteral(" like ") + bind(EscapaLike(texto) + QLatin1Char('%')) + QStringLiteral(" escape '\\'");
}

QString PesquisaSql::likeContem(const QString& texto)
{
    return QStringLiteral(" like ") + bind(QLatin1Char('%') + EscapaLike(texto) + QLatin1Char('%'))
           + QStringLiteral(" escape '\\'");
}

void AbrePesquisa(platform::db::Query& query, const PesquisaSql& sql, platform::db::Transaction* transaction)
{
    query.close();
    query.sql().clear();
    if (transaction)
        query.setTransaction(transaction);
    query.setSql(sql.text);
    for (const auto& [name, value] : sql.params)
        query.setParam(name, value);
    query.open();
    query.fetchAll();
    query.first();
}

PesquisaSql SqlPesquisaMotivo(const FiltroMotivo& filtro)
{
    PesquisaSql s;
    s.text = QStringLiteral(
        " select tmf.id_motivo_financ, tmf.ds_motivo_financ, ftf.ds_tp_mov_financ from tab_motivo_financ tmf"
        " inner join fix_tp_mov_financ ftf on (ftf.id_tp_mov_financ = tmf.id_tp_mov_financ) where 0=0");
    if (!filtro.palavraChave.trimmed().isEmpty())
        s.text += QStringLiteral(" and Upper(tmf.ds_motivo_financ)") + s.likeContem(filtro.palavraChave.toUpper());
    if (filtro.tipo == TipoMovimentoMotivo::Pagamento)
        s.text += QStringLiteral(" and tmf.id_tp_mov_financ in (1,3,5)");
    else if (filtro.tipo == TipoMovimentoMotivo::Recebimento)
        s.text += QStringLiteral(" and tmf.id_tp_mov_financ in (2,4,6)");
    if (filtro.idGrupoMotivo != 0)
        s.text += QStringLiteral(" and tmf.id_grupo_motivo = ") + QString::number(filtro.idGrupoMotivo);
    if (filtro.idGrContabil != 0)
        s.text += QStringLiteral(" and tmf.id_gr_contabil = ") + QString::number(filtro.idGrContabil);
    return s;
}

const char* flagTipoOperacao(int tipo)
{
    static const char* const flags[QtdeTiposOperacao] = {
        "ST_HIST_COMPRA", "ST_DEVOLUCAO", "ST_RETORNO", "ST_ESTAT_VENDA", "ST_PERDA", "ST_REMESSA",
        "ST_BONIFICACAO", "ST_DOACAO", "ST_SERVICO_REQUISITADO", "ST_SERVICO_PRESTADO", "ST_SERVICO_TRANSPORTE",
        "ST_VENDA_ATACADO"};
    return tipo >= 0 && tipo < QtdeTiposOperacao ? flags[tipo] : "";
}

PesquisaSql SqlPesquisaNatureza(const FiltroNatureza& filtro)
{
    static const char* const cfops[5] = {"cd_cfop", "cd_cfop2", "cd_cfop3", "cd_cfop4", "cd_cfop5"};
    PesquisaSql s;
    s.text = QStringLiteral(
        " select tno.ID_NAT_OPERACAO, tno.CD_INTERNO, tno.NM_NATUREZA_INTERNO, tco.DS_CLASSE_OPERACAO"
        " from tab_nat_operacao tno left join tab_classe_operacao tco on (tco.id_classe_operacao = "
        "tno.id_classe_operacao) where 0=0");
    if (!filtro.codigoInterno.trimmed().isEmpty())
        s.text += QStringLiteral(" and tno.CD_INTERNO") + s.likeContem(filtro.codigoInterno.trimmed().toUpper());
    if (!filtro.cfop.trimmed().isEmpty())
        s.text += QStringLiteral(" and tno.CD_CFOP") + s.likeComecaCom(filtro.cfop.trimmed());

    if (filtro.grupoCfop == GrupoCfop::SemCfop) {
        s.text += QStringLiteral(" and (");
        for (int i = 0; i < 5; ++i)
            s.text += QStringLiteral(" (tno.") + QLatin1String(cfops[i]) + QStringLiteral(" is null)")
                      + (i < 4 ? QStringLiteral(" and") : QString());
        s.text += QLatin1Char(')');
    } else if (filtro.grupoCfop == GrupoCfop::Digito && filtro.digitoCfop.isDigit()) {
        // Any of the five CFOPs beginning with the group's digit.
        const QString pattern = QString(filtro.digitoCfop) + QLatin1Char('%');
        s.text += QStringLiteral(" and (");
        for (int i = 0; i < 5; ++i)
            s.text += QStringLiteral(" (tno.") + QLatin1String(cfops[i]) + QStringLiteral(" like ")
                      + platform::db::quotedSql(pattern) + (i < 4 ? QStringLiteral(") or") : QStringLiteral(")"));
        s.text += QLatin1Char(')');
    }

    if (!filtro.descricaoInterna.trimmed().isEmpty())
        s.text += QStringLiteral(" and tno.NM_NATUREZA_INTERNO") + s.likeContem(filtro.descricaoInterna.trimmed());
    if (filtro.idModeloDocFiscal != 0)
        s.text += QStringLiteral(" and tno.ID_MODELO_DOC_FISCAL = ") + QString::number(filtro.idModeloDocFiscal);
    if (filtro.idTpDocIss != 0)
        s.text += QStringLiteral(" and tno.ID_TP_DOC_ISS = ") + QString::number(filtro.idTpDocIss);
    if (filtro.idTpMovEstoque != 0)
        s.text += QStringLiteral(" and tno.ID_TP_MOV_ESTOQUE = ") + QString::number(filtro.idTpMovEstoque);
    if (filtro.idClasseOperacao != 0)
        s.text += QStringLiteral(" and tno.ID_CLASSE_OPERACAO = ") + QString::number(filtro.idClasseOperacao);

    QStringList termos;
    for (int t = 0; t < QtdeTiposOperacao; ++t)
        if (filtro.tipos[t])
            termos << QStringLiteral("(tno.") + QLatin1String(flagTipoOperacao(t)) + QStringLiteral(" = 'S')");
    if (!termos.isEmpty())
        s.text += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QLatin1Char(')');

    if (!filtro.incluirInativas)
        s.text += QStringLiteral(" and tno.ST_ATIVA = 'S'");

    switch (filtro.ordem) {
    case OrdemNatureza::CodigoInterno:
        s.text += QStringLiteral(" order by tno.CD_INTERNO");
        break;
    case OrdemNatureza::DescricaoInterna:
        s.text += QStringLiteral(" order by tno.NM_NATUREZA_INTERNO");
        break;
    case OrdemNatureza::ClasseOperacao:
        s.text += QStringLiteral(" order by tco.DS_CLASSE_OPERACAO, tno.NM_NATUREZA_INTERNO");
        break;
    }
    return s;
}

PesquisaSql SqlPesquisaServico(const FiltroServico& filtro)
{
    PesquisaSql s;
    s.text = QStringLiteral(
        " select ts.id_servico, ts.cd_servico, ts.nm_servico, tgs.nm_grupo_servico, ts.vl_servico, ts.ds_unidade"
        " from tab_servico ts left join tab_grupo_servico tgs on (tgs.id_grupo_servico = ts.id_grupo_servico)"
        " where 0=0");
    // Every word of the name parts anywhere in the upper-cased name; a run in
    // quotes is one word, as the other word searches take it.
    QStringList palavras;
    for (const QString& raw : shared::ExtraiPalavras(filtro.partesNome)) {
        const QString palavra = raw.trimmed().toUpper();
        if (!palavra.isEmpty())
            palavras << QStringLiteral("(Upper(ts.NM_SERVICO)") + s.likeContem(palavra) + QLatin1Char(')');
    }
    if (!palavras.isEmpty())
        s.text += QStringLiteral(" and (") + palavras.join(QStringLiteral(" and ")) + QLatin1Char(')');

    auto igual = [&s](const QString& column, const QString& value) {
        if (!value.trimmed().isEmpty())
            s.text += QStringLiteral(" and Upper(") + column + QStringLiteral(") = ")
                      + s.bind(value.trimmed().toUpper());
    };
    igual(QStringLiteral("ts.cd_servico"), filtro.codigoInterno);
    if (!filtro.inicioNome.trimmed().isEmpty())
        s.text += QStringLiteral(" and Upper(ts.nm_servico)") + s.likeComecaCom(filtro.inicioNome.trimmed().toUpper());
    if (!filtro.inicioCodigo.trimmed().isEmpty())
        s.text += QStringLiteral(" and Upper(ts.cd_servico)") + s.likeComecaCom(filtro.inicioCodigo.trimmed().toUpper());
    igual(QStringLiteral("ts.CD_SERVICO_NFE"), filtro.codigoIssqn);
    igual(QStringLiteral("ts.CD_ISSQN_MUNICIPAL"), filtro.codigoComplementar);
    igual(QStringLiteral("ts.CD_NBS"), filtro.codigoNbs);
    if (filtro.idGrupoServico != 0)
        s.text += QStringLiteral(" and ts.id_grupo_servico = ") + QString::number(filtro.idGrupoServico);
    if (filtro.idCentroCusto != 0)
        s.text += QStringLiteral(" and ts.id_centro_custo = ") + QString::number(filtro.idCentroCusto);
    return s;
}

namespace {
const QString kCentroCustoHead = QStringLiteral(
    " select id_centro_custo, nm_centro_custo, id_grupo_custo, cd_centro_custo  from tab_centro_custo ");
}

PesquisaSql SqlPesquisaCentroCusto(const FiltroCentroCusto& filtro)
{
    PesquisaSql s;
    s.text = kCentroCustoHead + QStringLiteral(" where 0=0 ");
    // The code as typed: it is an exact accounting code.
    if (!filtro.codigo.isEmpty())
        s.text += QStringLiteral(" and cd_centro_custo = ") + s.bind(filtro.codigo);
    if (filtro.idGrupoCusto != 0)
        s.text += QStringLiteral(" and id_grupo_custo = ") + QString::number(filtro.idGrupoCusto);
    if (!filtro.parteNome.isEmpty())
        s.text += QStringLiteral(" and Upper(nm_centro_custo)") + s.likeContem(filtro.parteNome.toUpper());
    s.text += QStringLiteral(" order by nm_centro_custo ");
    return s;
}

PesquisaSql SqlCentroCustoPorCodigo(const QString& codigo)
{
    PesquisaSql s;
    s.text = kCentroCustoHead + QStringLiteral(" where cd_centro_custo = ");
    s.text += s.bind(codigo);
    return s;
}

PesquisaSql SqlPesquisaPessoa(const FiltroPessoa& filtro, bool mostrarTodos)
{
    static const char* const colunas[QtdeCategoriasPessoa] = {
        "ct_cliente", "ct_fornecedor", "ct_fabrica", "ct_transport", "ct_empresa", "ct_funcionario", "ct_represent", "ct_outros"};
    PesquisaSql s;
    QStringList linhas;
    if (mostrarTodos) {
        linhas << QStringLiteral("select * from cad_pessoa where 0=0 ");
    } else {
        linhas << QStringLiteral("select * from cad_pessoa where 1=1");
        // Names match from their beginning, whatever the case.
        if (!filtro.nomeCompleto.isEmpty())
            linhas << QStringLiteral("and upper(nm_pessoa)") + s.likeComecaCom(filtro.nomeCompleto.toUpper());
        if (!filtro.nomePesquisa.isEmpty())
            linhas << QStringLiteral("and upper(nm_pesquisa)") + s.likeComecaCom(filtro.nomePesquisa.toUpper());
        if (!filtro.cnpjCpf.isEmpty())
            linhas << QStringLiteral("and no_cnpj_cpf = ") + s.bind(filtro.cnpjCpf);
    }
    QStringList categorias;
    for (int c = 0; c < QtdeCategoriasPessoa; ++c)
        if (filtro.categorias[c])
            categorias << QLatin1String(colunas[c]) + QStringLiteral(" = 'S'");
    if (!categorias.isEmpty())
        linhas << QStringLiteral("and ( ") + categorias.join(QStringLiteral(" or ")) + QStringLiteral(" ) ");
    linhas << QStringLiteral(" order by nm_pessoa");
    s.text = linhas.join(QLatin1Char('\n'));
    return s;
}

QString SqlListaPesquisa(ListaPesquisa lista)
{
    switch (lista) {
    case ListaPesquisa::GruposMotivo:
        return QStringLiteral("select id_grupo_motivo, nm_grupo_motivo from tab_grupo_motivo order by nm_grupo_motivo");
    case ListaPesquisa::GruposContabeis:
        return QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela"
                              " where id_tabela = 58 order by ds_opcao_tabela");
    case ListaPesquisa::GruposCusto:
        return QStringLiteral("select id_grupo_custo, nm_grupo_custo from tab_grupo_custo order by nm_grupo_custo");
    case ListaPesquisa::GruposServico:
        return QStringLiteral("select tgs.id_grupo_servico, tgs.nm_grupo_servico from"
                              " tab_grupo_servico tgs order by tgs.nm_grupo_servico");
    case ListaPesquisa::CentrosCusto:
        return QStringLiteral("select id_centro_custo, nm_centro_custo from TAB_CENTRO_CUSTO order by nm_centro_custo");
    case ListaPesquisa::ModelosDocFiscal:
        return QStringLiteral("select id_modelo_doc_fiscal, ds_modelo_doc_fiscal from fix_modelo_doc_fiscal order by ds_modelo_doc_fiscal");
    case ListaPesquisa::TiposDocIss:
        return QStringLiteral("select id_tp_doc_iss, ds_tp_doc_iss from fix_tp_doc_iss order by ds_tp_doc_iss");
    case ListaPesquisa::TiposMovEstoque:
        return QStringLiteral("select id_tp_mov_estoque, ds_tp_mov_estoque from fix_tp_mov_estoque order by ds_tp_mov_estoque");
    case ListaPesquisa::ClassesOperacao:
        return QStringLiteral("select id_classe_operacao, ds_classe_operacao from tab_classe_operacao order by ds_classe_operacao");
    }
    return QString();
}

}  // namespace shell
