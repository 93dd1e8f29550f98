#include "products/UnPesquisaProduto.h"

#include "platform/db/Sql.h"
#include "shared/UnTexto.h"
#include "shared/UnFuncoes.h"

#include <algorithm>

using platform::db::Database;
using platform::db::Rows;
using shell::PesquisaSql;

namespace products {

namespace {

const QString kComercio = QStringLiteral(
    " select cp.id_produto, cp.cd_produto, cp.cd_produto_fab, cp.nm_produto_reduzido, cp.vl_venda,"
    " cp.id_origem_merc, cp.nm_produto, cp.st_venda, coalesce(cpe.qt_estoque_atual, 0) as calcEstoqueAtual"
    " from cad_produto cp left join VW_PRODUTO_ESTOQUE cpe on (cpe.id_produto = cp.id_produto) where 0=0 ");

const QString kAvancada = QStringLiteral(
    " select  cp.id_produto, cp.nm_produto, cp.cd_produto, cp.cd_local, cp.vl_atacado, cp.vl_venda, cp.vl_compra,"
    " cp.vl_custo, cp.vl_maximo, cp.vl_minimo,  cpe.QT_ESTOQUE_ATUAL, cpe.QT_SAIDA_PEND FROM cad_produto cp"
    " left join VW_PRODUTO_ESTOQUE cpe on (cpe.id_produto = cp.id_produto) where 0=0 ");

// " and <column> like <text>%" with the text taken literally.
void comecaCom(PesquisaSql& s, const QString& coluna, const QString& texto)
{
    if (texto.isEmpty())
        return;
    s.text += QStringLiteral(" and ") + coluna + QStringLiteral(" like ")
              + s.bind(EscapaLike(texto.toUpper()) + QLatin1Char('%')) + QStringLiteral(" escape '\\'");
}

void chave(PesquisaSql& s, const char* coluna, const std::optional<int>& valor)
{
    if (valor)
        s.text += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" = ") + QString::number(*valor);
}

// The operation type's flags and the user's list, with or without the alias.
void restringe(PesquisaSql& s, const RestricoesPesquisaProduto& r, const QString& prefixo)
{
    if (r.apenasVendaNatureza)
        s.text += QStringLiteral(" and ") + prefixo + QStringLiteral("st_venda = 'S'");
    if (r.apenasCompraNatureza)
        s.text += QStringLiteral(" and ") + prefixo + QStringLiteral("st_disponivel_compra = 'S'");
    if (r.usuarioComLista)
        s.text += CondicaoListaProdutosUsuario(*r.usuarioComLista, prefixo);
}

QString sim(const Rows& r, const char* coluna) { return r[coluna].asString().trimmed(); }

// The database's own transaction, the one its screens read on.
platform::db::Transaction& transacaoPesquisaProduto(Database& database) { return *database.defaultTransaction(); }

}  // namespace

QString FiltroNomeProdutoParametros(PesquisaSql& sql, const QString& alias, const QString& texto)
{
    const QString a = shared::checkedIdentifier(alias);
    QStringList pecas;
    for (const QString& bruta : shared::ExtraiPalavras(texto)) {
        const QString palavra = bruta.trimmed().toUpper();
        if (palavra.isEmpty())
            continue;
        const QString padrao = sql.bind(QLatin1Char('%') + EscapaLike(palavra) + QLatin1Char('%'));
        pecas << QStringLiteral("(Upper(%1.nm_produto) like %2 escape '\\' or Upper(%1.ds_produto_nf) like %2 escape '\\')")
                     .arg(a, padrao);
    }
    if (pecas.isEmpty())
        return QString();
    return QStringLiteral(" (") + pecas.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

PesquisaSql SqlPesquisaProduto(PesquisaProduto dialogo, const CriteriosPesquisaProduto& c,
                               const RestricoesPesquisaProduto& r)
{
    PesquisaSql s;
    s.text = dialogo == PesquisaProduto::Comercio ? kComercio : kAvancada;

    comecaCom(s, QStringLiteral("Upper(cp.nm_produto)"), c.inicioNome);
    if (!c.codigo.isEmpty())
        s.text += QStringLiteral(" and cp.cd_produto = ") + s.bind(c.codigo.toUpper());
    comecaCom(s, QStringLiteral("cp.cd_produto"), c.inicioCodigo);
    comecaCom(s, QStringLiteral("cp.cd_produto_fab"), c.codigoFabricante);
    comecaCom(s, QStringLiteral("cp.NO_REGISTRO"), c.numeroRegistro);
    chave(s, "cp.id_fabrica", c.idFabrica);
    chave(s, "cp.id_tp_produto", c.idTpProduto);
    chave(s, "cp.id_gr_produto", c.idGrProduto);
    chave(s, "cp.id_atividade", c.idAtividade);
    if (c.apenasDisponivelVenda)
        s.text += QStringLiteral(" and ( cp.st_venda = 'S')");
    if (c.apenasDisponivelCompra)
        s.text += QStringLiteral(" and ( cp.st_disponivel_compra = 'S')");
    // Blanks alone are no words: no condition rather than a dangling "and".
    const QString nome = FiltroNomeProdutoParametros(s, QStringLiteral("cp"), c.partesNome);
    if (!nome.isEmpty())
        s.text += QStringLiteral(" and") + nome;

    // The advanced search has no operation type; the user's list bounds both,
    // whatever the boxes say.
    RestricoesPesquisaProduto limites = r;
    if (dialogo == PesquisaProduto::Avancada)
        limites.apenasVendaNatureza = limites.apenasCompraNatureza = false;
    restringe(s, limites, QStringLiteral("cp."));

    s.text += QStringLiteral(" order by cp.nm_produto ");
    return s;
}

PesquisaSql SqlProdutoPorCodigo(const QString& codigo, const RestricoesPesquisaProduto& r)
{
    PesquisaSql s;
    s.text = kComercio + QStringLiteral(" and cp.cd_produto = ") + s.bind(codigo);
    restringe(s, r, QStringLiteral("cp."));
    return s;
}

bool SugereApenasDisponivelVenda(int idUsuario, Database& database)
{
    const Rows r = platform::db::firstRow(transacaoPesquisaProduto(database),
                                          QStringLiteral("select st_Restricao_pro from sis_usuario where id_usuario = :id"),
                                          {{"id", idUsuario}});
    return !r.eof() && sim(r, "ST_RESTRICAO_PRO") == QLatin1String("S");
}

std::optional<int> UsuarioComListaProdutos(int idUsuario, Database& database)
{
    const Rows r = platform::db::firstRow(
        transacaoPesquisaProduto(database),
        QStringLiteral("select ST_RESTRICAO_PRO_VENDA, ST_RESTRICAO_PRO_SEG from sis_usuario where id_usuario = :id"), {{"id", idUsuario}});
    if (!r.eof() && (sim(r, "ST_RESTRICAO_PRO_VENDA") == QLatin1String("S") || sim(r, "ST_RESTRICAO_PRO_SEG") == QLatin1String("S")))
        return idUsuario;
    return std::nullopt;
}

void LeRestricoesNatureza(int idNatOperacao, RestricoesPesquisaProduto& r, Database& database)
{
    r.apenasVendaNatureza = r.apenasCompraNatureza = false;
    const Rows n = platform::db::firstRow(transacaoPesquisaProduto(database),
                                          QStringLiteral("select tno.ST_APENAS_PROD_DISP_VENDA, tno.ST_APENAS_PROD_DISP_COMPRA "
                                                         "from tab_nat_operacao tno where tno.id_nat_operacao = :id"),
                                          {{"id", idNatOperacao}});
    if (n.eof())
        return;
    r.apenasVendaNatureza = sim(n, "ST_APENAS_PROD_DISP_VENDA") == QLatin1String("S");
    r.apenasCompraNatureza = sim(n, "ST_APENAS_PROD_DISP_COMPRA") == QLatin1String("S");
}

QString CondicaoListaProdutosUsuario(int idUsuario, const QString& prefixo)
{
    return QStringLiteral(" and ") + prefixo + QStringLiteral("id_produto in (select id_produto from cad_produto_usuario where id_usuario = ")
           + QString::number(idUsuario) + QLatin1Char(')');
}

OpcoesPesquisa OpcoesPesquisaProduto(platform::db::Transaction& tr, ListaPesquisaProduto lista)
{
    struct Lista {
        ListaPesquisaProduto lista;
        const char* sql;  // key, then the text shown, by the text
    };
    static const Lista listas[] = {
        {ListaPesquisaProduto::Fabricantes, "select id_pessoa, nm_pesquisa from cad_pessoa where ct_fabrica = 'S' order by nm_pesquisa"},
        {ListaPesquisaProduto::GruposProduto, "select id_gr_produto, nm_gr_produto from tab_grupo_produto order by nm_gr_produto"},
        {ListaPesquisaProduto::TiposProduto, "select id_tp_produto, nm_tp_produto from tab_tipo_produto order by nm_tp_produto"},
        {ListaPesquisaProduto::Aplicacoes, "select id_atividade, nm_atividade from tab_atividade order by nm_atividade"},
    };
    OpcoesPesquisa opcoes;
    for (const Lista& l : listas)
        if (l.lista == lista)
            for (Rows r = platform::db::stream(tr, QString::fromLatin1(l.sql)); !r.eof(); r.next())
                opcoes.push_back({r[0].asInteger(), r[1].asString()});
    return opcoes;
}

OpcoesPesquisa LeOpcoesPesquisa(platform::db::Transaction& tr, const QString& sql, const QString& chave, const QString& exibe)
{
    OpcoesPesquisa opcoes;
    for (Rows r = platform::db::stream(tr, sql); !r.eof(); r.next())
        opcoes.push_back({r[chave].asInteger(), r[exibe].asString()});
    return opcoes;
}

OpcoesPesquisa LeOpcoesPesquisa(platform::db::Query& lista, const QString& chave, const QString& exibe)
{
    OpcoesPesquisa opcoes;
    for (lista.first(); !lista.eof(); lista.next())
        opcoes.push_back({lista.fieldByName(chave).asInteger(), lista.fieldByName(exibe).asString()});
    return opcoes;
}

MascarasPesquisaProduto LeMascarasPesquisaProduto(Database& database)
{
    const Rows r = platform::db::firstRow(transacaoPesquisaProduto(database),
                                          QStringLiteral("select fm_mascara_quantidade, fm_mascara_valor from tab_parametro order by id_parametro"));
    MascarasPesquisaProduto m;
    if (!r.eof()) {
        m.valor = sim(r, "FM_MASCARA_VALOR");
        m.quantidade = sim(r, "FM_MASCARA_QUANTIDADE");
    }
    return m;
}

}  // namespace products
