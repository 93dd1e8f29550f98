#include "printing/UnRelProdutosFabricante.h"

namespace printing::produtosfabricante {

using platform::db::Rows;

std::vector<ProdutoFabricante> LeProdutosFabricante(platform::db::Transaction& tr, const FiltroProdutos& f)
{
    QString sql = QStringLiteral(
        "select fab.nm_pesquisa, ttp.nm_tp_produto, tgp.nm_gr_produto, cp.cd_produto, cp.cd_local, cp.nm_produto,"
        " cp.ds_unidade, cp.vl_compra, cp.vl_custo, cp.vl_minimo, cp.vl_maximo, cp.vl_atacado, cp.vl_venda"
        " from cad_produto cp"
        " left join cad_pessoa fab on (cp.id_fabrica = fab.id_pessoa)"
        " left join tab_tipo_produto ttp on (cp.id_tp_produto = ttp.id_tp_produto)"
        " left join tab_grupo_produto tgp on (cp.id_gr_produto = tgp.id_gr_produto)"
        " where 0=0");
    platform::db::Params p;
    if (f.fabricante) {
        sql += QStringLiteral(" and cp.id_fabrica = :fabricante");
        p.emplace_back("fabricante", *f.fabricante);
    }
    if (f.tipo) {
        sql += QStringLiteral(" and cp.id_tp_produto = :tipo");
        p.emplace_back("tipo", *f.tipo);
    }
    if (f.grupo) {
        sql += QStringLiteral(" and cp.id_gr_produto = :grupo");
        p.emplace_back("grupo", *f.grupo);
    }
    if (f.apenasVenda)
        sql += QStringLiteral(" and cp.st_venda = 'S'");
    sql += f.agrupa == AgrupaProdutos::Grupo ? QStringLiteral(" order by tgp.nm_gr_produto, ")
                                             : QStringLiteral(" order by fab.nm_pesquisa, ttp.nm_tp_produto, tgp.nm_gr_produto, ");
    sql += f.ordem == OrdemProdutos::Codigo ? QStringLiteral("cp.cd_produto, cp.id_produto")
                                            : QStringLiteral("cp.nm_produto, cp.id_produto");
    std::vector<ProdutoFabricante> r;
    for (Rows q = platform::db::stream(tr, sql, p); q; q.next()) {
        ProdutoFabricante g;
        g.fabricante = q[0].asString().trimmed();
        g.tipo = q[1].asString().trimmed();
        g.grupo = q[2].asString().trimmed();
        g.codigo = q[3].asString().trimmed();
        g.local = q[4].asString().trimmed();
        g.nome = q[5].asString().trimmed();
        g.unidade = q[6].asString().trimmed();
        for (int i = 0; i < 6; ++i)
            g.precos[std::size_t(i)] = q[7 + i].asDecimal();
        r.push_back(std::move(g));
    }
    return r;
}

QString NomePrecoProduto(int tipoPreco)
{
    static const char* const nomes[6] = {"Preço de Compra", "Preço de Custo",   "Preço Mínimo",
                                         "Preço Máximo",    "Preço de Atacado", "Preço de Varejo"};
    return tipoPreco >= 1 && tipoPreco <= 6 ? QString::fromUtf8(nomes[tipoPreco - 1]) : QString();
}

std::optional<platform::Decimal> PrecoProduto(const ProdutoFabricante& p, int tipoPreco)
{
    if (tipoPreco < 1 || tipoPreco > 6)
        return std::nullopt;
    return p.precos[std::size_t(tipoPreco - 1)];
}

bool RestricaoProdutosVenda(platform::db::Transaction& tr, int codusuario)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select st_restricao_pro from sis_usuario where id_usuario = :u"),
                                           {{"u", codusuario}}, QString())
               .trimmed()
           == QLatin1String("S");
}

}  // namespace printing::produtosfabricante
