#pragma once

#include "shared/UnDatas.h"

#include <QDate>
#include <QString>
#include <functional>

// A price table and its prices in the sales-force app, and the actions of
// the price table register ("Tabelas de Preço").
//
// The app is reached as the people register reaches it (setting
// "AppForcaVendas/EnderecoBase", bearer token DS_TOKEN_APP_FORCA_VENDA).
// A reply is a JSON object: "success" true (or the text "true") is success,
// with the record's app id in "data"."id"; a delete succeeds when the
// object's first member is "success" and true. Each outcome is written at
// once (IBT_Gen, committed) into the table or the price row:
// ID_APP_FORCA_VENDA, DS_RETORNO_API_APP ("True"/"False"),
// DS_MENSAGEM_API_APP and, for the table, ST_SITUACAO_APP (1 included,
// 2 updated, 4 deleted, 5, 6, 7 the failures). Failures of the app or the
// network are recorded, never thrown; database errors are thrown.

namespace products {

// POST /tabelas {"nome": name}: 1 or 5. "OK" on success, empty otherwise.
QString IncluiTabelaPrecoAppForcaVenda(int idTabela, const QString& nome);
// PUT /tabelas/<app id>: 2 or 6; a successful reply's id replaces the app id.
QString AlteraTabelaPrecoAppForcaVenda(int idTabela, const QString& idApp, const QString& nome);
// DELETE /tabelas/<app id>: 4 (the app id cleared) or 7 (the app id kept).
QString ExcluiTabelaPrecoAppForcaVenda(int idTabela, const QString& idApp);
// DELETE /tabelas/<app id>/precos/: every price of the table in the app;
// writes nothing.
QString ExcluiPrecoTabelaAppForcaVenda(const QString& idAppTabela);
// POSTs each price row valid for publication (price above 0, active, valid
// after today, product and group in the app) to /tabelas/<app id>/precos,
// records each outcome in its row and returns the summary sentence
// ("... sem erros ..." when every processed row was accepted).
QString PublicaPrecosTabelaAppForcaVenda(int idTabela, const QDate& hoje = shared::hoje());

// Whether a table with these dates, flags is published with its prices today.
bool TabelaPublicavel(const QDate& inicio, const QDate& fim, const QString& ativa, const QString& restrita,
                      const QDate& hoje);

// "Atualizar no APP" of a stored table (the switch checked first): update
// or inclusion by its app id; after "OK", the app's prices removed and, when
// the table is publishable today, published, the summary handed to
// `mostraResumo` (the text and whether it reports no error).
void AtualizaTabelaApp(int idTabela, const std::function<void(const QString&, bool semErro)>& mostraResumo,
                       const QDate& hoje = shared::hoje());
// "Excluir no APP": refuses a table never sent or already deleted there.
void ExcluiTabelaApp(int idTabela);

// "Excluir Todos os Produtos desta Tabela": asks with the count ("1.234"),
// deletes the table's price rows and writes log 55 in one unit, then says
// so. No aborts the action.
void ExcluiProdutosTabela(int idTabela);

// The description of an app situation code ("1" to "7"), empty for none.
QString DescricaoSituacaoApp(const QString& situacao);

// The caption of the actions group: " Ações para os <n> produtos desta tabela".
QString TituloAcoesTabela(int idTabela);

}  // namespace products
