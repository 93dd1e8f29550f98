#pragma once

#include "platform/core/Decimal.h"
#include "shared/UnDatas.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class TdmProdutos;

namespace platform::db {
class Transaction;
}  // namespace platform::db

// Price workbooks: a sheet of codes and prices into a price table, a price
// table made for a person, the sale prices out to a model workbook and back,
// a manufacturer's list into the product register and the prices by
// quantity. Input workbooks (.xlsx or .xls) are only read. Typed codes,
// names and sheet values reach the database as bound parameters.

namespace products {

using ProgressoImportacao = std::function<void()>;

// Who imports and when.
struct ContextoImportacao {
    int usuario = 0;
    QString nomeUsuario;
    QDateTime agora = shared::agoraEmpresa();
};

// --- the sheet of codes and prices into a price table ---

// "<program>/TXT/LOG da Importação da Planilha de Preços <table>.txt".
QString CaminhoLogPlanilhaPreco(int idTabela);
// Column A the internal code, B the price, from row 2. A product not in
// the table is added, a different price updated (the previous one kept), an
// equal one has its validity renewed; each row is committed by itself. The
// lines of this run are appended to `log` (which a dialog keeps between
// runs) and the whole log written to the log file; its path.
QString ImportaPlanilhaPreco(platform::db::Transaction& tr, int idTabela, const QString& arquivo, QStringList& log,
                             const ContextoImportacao& c, const ProgressoImportacao& progresso = {});

// --- a price table for a person ---

enum class SugestaoPreco { Nenhum = 0, Atacado, Compra, Custo, Maximo, Minimo, Varejo };
QStringList TextosSugestaoPreco();
// Creates the table the module's IBQ_Tabela_Preco holds in insert under the
// typed name, fills it (when `preencher`) with every product for sale at the
// suggested price (0 for none or an empty price) and binds it to the person,
// all in one unit. Refuses an empty or used name. The new table's key.
int CriaTabelaPrecoPessoa(TdmProdutos& dm, const QString& nome, int idPessoa, bool preencher, SugestaoPreco sugestao,
                          const ContextoImportacao& c);

// --- the sale-price model workbook ---

// "<program>/Preços de Venda/<name>.xlsx": refuses an empty name ("Informe
// o nome da planilha"); the characters a file name cannot hold are dropped.
QString NomePlanilhaPrecoVenda(const QString& nome);
QString CaminhoPlanilhaPrecoVenda(const QString& nome);
// The model: the products for sale by name. Refuses none ("Nenhum registro
// encontrado!"). The rows written.
int GeraPlanilhaPrecoVenda(platform::db::Transaction& tr, const QString& caminho);
// Reads the model back: the retail, wholesale, minimum and promotional
// prices above 0 and the promotion dates that differ are written (the
// previous retail, wholesale and minimum price, when and by whom kept) and
// the tables holding a changed product marked for the app. The log file's
// path (beside the workbook in "Preços de Venda", ".txt").
QString ImportaPlanilhaPrecoVenda(platform::db::Transaction& tr, const QString& arquivo, QStringList& log,
                                  const ContextoImportacao& c, const ProgressoImportacao& progresso = {});

// --- the manufacturer's list ---

struct ResumoTabelaFabricante {
    int incluidos = 0, atualizados = 0, codigosInvalidos = 0, nomesDuplicados = 0, faltaCampos = 0;
    QString mensagem() const;
};
// The code of column A as the list keeps it: no blanks, quotes, accents or
// special characters.
QString CodigoFabricanteLimpo(const QString& texto);
// The box volume in cm³ (length × width × height); 0 when one is 0.
platform::Decimal VolumeCaixa(const platform::Decimal& comprimento, const platform::Decimal& largura,
                              const platform::Decimal& altura);
ResumoTabelaFabricante ImportaTabelaFabricante(platform::db::Transaction& tr, const QString& arquivo, int idFabricante,
                                               const ContextoImportacao& c, const ProgressoImportacao& progresso = {});

// --- prices by quantity ---

struct ResultadoPrecosQtde {
    int lidos = 0, inseridos = 0;
    QString log;  // the workbook of the codes not found; empty when none
    QString mensagem() const;
};
// Rows from row 1 to the first with an empty column A: each block of rows
// of one code replaces that product's prices by quantity in one unit. The
// codes not found (and rows that could not be saved) go to
// "<program>/Excel/Produtos Não Encontrados.xlsx".
ResultadoPrecosQtde ImportaPrecosQuantidadePlanilha(platform::db::Transaction& tr, const QString& arquivo,
                                                    const ProgressoImportacao& progresso = {});

}  // namespace products
