#pragma once

#include <QString>

// Product groups (the app's categories) and products in the sales-force
// app, on the same service, address and token as the clients
// (people/UnAppForcaVenda.h). Each call stores its outcome in the record's
// row at once, committed: DS_RETORNO_API_APP "True" or "False",
// DS_MENSAGEM_API_APP (the operation's success text, the app's "message" or
// the transfer's error, at most 100 characters) and ST_SITUACAO_APP (1
// included, 5 inclusion failed, 2 updated, 6 update failed, 4 deleted, 7
// deletion failed; a failed delete keeps the app id). The stock and the
// expected entries of a product have columns of their own and leave the
// situation alone. Each returns "OK" on success and an empty text otherwise.

namespace people {

// The app id of a product group (an ICMS group); empty when never sent.
QString RetornaIdAppCategoria(int idGrupo);
QString RetornaIdAppGrupoICMS(int idGrupoICMS);

QString IncluiCategoriaAppForcaVenda(int idGrupo, const QString& nome);
QString AlteraCategoriaAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome);
QString ExcluiCategoriaAppForcaVenda(int idGrupo, const QString& idApp);

QString IncluiProdutoAppForcaVenda(int idProduto);
QString AlteraProdutoAppForcaVenda(int idProduto, const QString& idApp);
QString ExcluiProdutoAppForcaVenda(int idProduto, const QString& idApp);
QString AtualizaEstoqueAppForcaVenda(int idProduto, qint64 quantidade, const QString& idApp);
QString AtualizaEntradaPrevistaAppForcaVenda(int idProduto, const QString& texto, const QString& idApp);

// The expected entries of a product's open purchases, one after the other:
// "Entrada prevista de <qty 0.##> <unit> em <delivery term>; ", trimmed.
QString RetornaEntradaPrevistaProduto(int idProduto);

}  // namespace people
