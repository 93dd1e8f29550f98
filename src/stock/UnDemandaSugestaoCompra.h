#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The purchase suggestion workbook: the chosen products with their stock,
// pending movements, monthly average sales, minimum and maximum, and live
// formulas for the days until the stock runs out, the demand over the
// provisioning period and the suggested purchase with its value; and the
// reminder task for the next purchase.

namespace stock {

using platform::Decimal;

struct FiltroSugestaoCompra {
    int tipoProduto = 0, grupoProduto = 0, atividade = 0, fornecedor = 0, tipoDemanda = 0, classeAbc = 0, fabricante = 0;
    bool disponivelCompra = true;
    bool porNome = false;  // else by code
};

struct LinhaSugestaoCompra {
    int idProduto = 0;
    QString codigo, nome, unidade, fornecedores, fabricante, tipoProduto, grupoProduto, aplicacao, tipoDemanda,
        classeAbc, disponivelCompra;
    Decimal estoqueAtual, entradasPendentes, saidasPendentes, estoqueMinimo, estoqueMaximo, vendaMedia, precoCompra;
    int prazoEntrega = 0;
};

// The workbook's path for a typed name: "<program folder>/Excel/Sugestão de
// Compra/<name>.xlsx". A name that is empty or holds a character a file
// name cannot hold (a path separator among them) is refused.
QString CaminhoSugestaoCompra(const QString& nome, const QString& pastaPrograma);

// The default name: "Planilha de Sugestão de Compra em dd-mm-yy".
QString NomePadraoSugestaoCompra(const QDate& hoje);
// The reminder's day: today + the provisioning days + 1.
QDate DataTarefaSugestao(const QDate& hoje, int dias);
QString TextoTarefaSugestao(const QDate& hoje, int dias);

// The products of the filter with their positions, in the chosen order.
std::vector<LinhaSugestaoCompra> LeProdutosSugestaoCompra(const FiltroSugestaoCompra& f, const QDate& hoje);

// Writes the workbook: `dias` the provisioning days typed (empty: none),
// `mascaraQuantidade` the system's quantity mask ("#,##0.000").
void GravaPlanilhaSugestaoCompra(const QString& caminho, const std::vector<LinhaSugestaoCompra>& linhas,
                                 const QString& dias, bool porNome, const QString& mascaraQuantidade);

// The reminder task of the next purchase, on the general transaction.
void CriaTarefaProximaCompra(int idUsuario, int dias, const QString& nomePlanilha, const QDateTime& agora);
// A task of the purchasing department (ST_COMPRAS), created by the user (0:
// nobody), warned on `aviso`, on the general transaction, committed;
// returns its key.
int CriaTarefaCompras(int idUsuario, const QString& descricao, const QDate& aviso, const QString& detalhe);

// The whole run after the screen's checks: recalculates the stock, reads
// the products (none: refused with "Não foi encontrado nenhum registro
// para geração do arquivo."), writes the workbook and, when asked, the
// task. Returns the number of products.
struct PedidoSugestaoCompra {
    FiltroSugestaoCompra filtro;
    QString nome;      // the typed workbook name
    QString caminho;   // CaminhoSugestaoCompra of it
    QString dias;      // as typed
    bool criaTarefa = false;
    int idUsuario = 0;
};
int GeraSugestaoCompra(const PedidoSugestaoCompra& p);

}  // namespace stock
