#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}  // namespace platform::db

// What tab "5. Exportar" of the product selection does with the listed
// products: three workbooks (products for a commercial operation, for a
// data transfer, their prices by quantity), the publication to the
// sales-force app, the copy of their photos into a folder and the mark for
// the client-relationship program's own export. The products come as their
// keys in the order of the selection grid.

namespace products {

// Progress of a pass: row n of total.
using ProgressoSelecao = std::function<void(int n, int total)>;

// The workbook of an export: "<name>.xlsx" in the "Excel" folder of the
// program folder (made when missing). A name that is empty, holds a
// character no file name may hold, or is dots alone is refused with the
// message that the file cannot be created.
QString CaminhoPlanilhaSelecao(const QString& nome);
// "O arquivo "<name>.xlsx" foi gravado na pasta <folder>".
QString MensagemPlanilhaGravada(const QString& caminho);

enum class IdentificacaoProduto { CodigoInterno = 0, CodigoFabricante };
enum class ColunaQtde { NaoGravar = 0, Zero, Um, SugestaoCompra, EstoqueAtual };
enum class ColunaPreco { NaoGravar = 0, Zero, Compra, Custo, Minimo, Maximo, Atacado, Varejo };

struct OpcoesOperacaoComercial {
    IdentificacaoProduto identificacao = IdentificacaoProduto::CodigoInterno;
    ColunaQtde qtde = ColunaQtde::NaoGravar;
    ColunaPreco preco = ColunaPreco::NaoGravar;
    // The current stock of a product ("Gravar Estoque Atual"); 0 without one.
    std::function<platform::Decimal(int idProduto)> estoqueAtual;
};

// Export 1: title row, then one row per product. The rows written.
int ExportaProdutosOperacaoComercial(platform::db::Transaction& tr, const std::vector<int>& ids, const QString& caminho,
                                     const OpcoesOperacaoComercial& opcoes, const ProgressoSelecao& progresso = {});
// Export 2: the 41 fields of each product from row 1.
int ExportaProdutosTransferencia(platform::db::Transaction& tr, const std::vector<int>& ids, const QString& caminho,
                                 const ProgressoSelecao& progresso = {});
// Export 3: one row per price by quantity of each product, by code and
// minimum quantity; an empty price, discount or markup is an empty cell.
int ExportaPrecosQuantidade(platform::db::Transaction& tr, const std::vector<int>& ids, const QString& caminho,
                            const ProgressoSelecao& progresso = {});

// --- labels ---

// One label: a listed product, its photo file (empty without one) and, for
// the layout with prices by quantity, its first eight quantity prices by
// minimum quantity.
struct EtiquetaProduto {
    int idProduto = 0;
    QString codigo, codigoFabricante, local, nome;
    platform::Decimal atacado, qtdeCaixa;
    QDateTime precoAtacadoEm;
    QString foto;
    std::vector<std::pair<platform::Decimal, platform::Decimal>> precosQtde;  // minimum, price
};
// The products of the user's list in the database's row order.
std::vector<EtiquetaProduto> EtiquetasSelecionados(platform::db::Transaction& tr, int usuario, const QString& pastaFotos,
                                                   bool precosQtde);

// --- the sales-force app ---

// The app calls a publication makes (people/UnAppForcaVendaProduto by
// default; tests put their own).
struct ChamadasAppSelecao {
    std::function<void()> verificaHabilitado;
    std::function<void(int idProduto)> inclui;
    std::function<void(int idProduto, const QString& idApp)> altera;
};
ChamadasAppSelecao ChamadasAppPadrao();

// A product not eligible for the app (not offered in the store, its group
// or ICMS group unknown to the app, no IPI rate or no origin) is marked as
// failed (situation 5 without an app id, 6 with one) and true returned.
bool VerificaProdutoRecusadoAppForcaVenda(platform::db::Transaction& tr, int idProduto);

struct FalhasApp {
    int inclusao = 0, atualizacao = 0, exclusao = 0;
    int total() const { return inclusao + atualizacao + exclusao; }
};
// The products of the ids in situation 5, 6 or 7, counted in batches.
FalhasApp ContaFalhasApp(platform::db::Transaction& tr, const std::vector<int>& ids);

// "Atualizar no APP": sends every product (skipping those in situation
// 1, 2 or 4 when `ignorarAtualizados`), then counts the failures. The
// closing sentence.
QString AtualizaProdutosAppForcaVenda(platform::db::Transaction& tr, const std::vector<int>& ids, bool ignorarAtualizados,
                                      const ChamadasAppSelecao& app, const ProgressoSelecao& progresso = {});

// --- photos ---

// The folder "Nome da Pasta" names under the program folder: refuses an
// empty, absolute or ".." name and "Produtos" (the photos' own folder).
QString PastaExportacaoFotos(const QString& programa, const QString& nome);
struct ResultadoFotos {
    int copiadas = 0;
    QStringList naoExcluidos;  // files of the folder that could not be deleted
};
// Makes the folder (one level), empties its files when `limpar`
// (subfolders stay) and copies "<code>.jpg" of each product that has a
// photo in `pastaFotos`.
ResultadoFotos ExportaFotosProdutos(platform::db::Transaction& tr, const std::vector<int>& ids, const QString& pastaFotos,
                                    const QString& pasta, bool limpar);

// --- the client-relationship program ---

// Marks the products for its export (st_enviar_tralvena = "S") in one unit.
// Refuses an empty list ("Nenhum produto foi selecionado para a exportação").
void MarcaProdutosTralvena(platform::db::Transaction& tr, const std::vector<int>& ids);

}  // namespace products
