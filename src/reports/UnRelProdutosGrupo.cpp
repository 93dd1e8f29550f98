#include "reports/UnRelProdutosGrupo.h"

namespace reports::produtosgrupo {

std::vector<ProdutoGrupo> LeProdutosGrupo(platform::db::Transaction& tr, const FiltroProdutosGrupo& f)
{
    FiltroProdutosGrupo porGrupo = f;
    porGrupo.agrupa = printing::produtosfabricante::AgrupaProdutos::Grupo;
    return printing::produtosfabricante::LeProdutosFabricante(tr, porGrupo);
}

}  // namespace reports::produtosgrupo
