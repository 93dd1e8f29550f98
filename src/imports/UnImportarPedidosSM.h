#pragma once

#include "imports/UnLeitorCsv.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <limits>

// "Importar Pedidos da Soft Marketing": the order sheet the outside sales
// system exports as CSV, one order a row under a header row. Each order not
// yet imported (series and number for the chosen company and operation
// type) becomes a new customer with its address and up to two contacts, an
// operation with up to two items and an event-log row: one unit of work a
// row, so a failing row leaves nothing and is reported, and the next row
// goes on.

namespace imports {

// A list with nothing chosen (0 is a key: the administrator's user).
constexpr int kSemEscolhaSM = std::numeric_limits<int>::min();

// The four choices, remembered in the parameter row.
struct OpcoesPedidosSM {
    int empresa = kSemEscolhaSM;   // own company (cad_pessoa)
    int natureza = kSemEscolhaSM;  // operation type (tab_nat_operacao)
    int vendedor = kSemEscolhaSM;  // seller (cad_pessoa)
    int usuario = kSemEscolhaSM;   // user (sis_usuario)
};

// The columns of the order sheet.
constexpr int kColunasPedidoSM = 27;

// One order row, its texts as read (untrimmed).
struct PedidoSM {
    QStringList celulas;  // columns 1 to 27
    QString celula(int coluna) const { return coluna >= 1 && coluna <= celulas.size() ? celulas[coluna - 1] : QString(); }
};

// The first check that fails, as the screen shows it; empty when all pass.
QString ValidaParametrosSM(const OpcoesPedidosSM& opcoes, const QString& arquivo);
// The choices last stored (kSemEscolhaSM where none).
OpcoesPedidosSM BuscaParametrosSM(platform::db::Database& banco);
// Stores the choices in the parameter row.
void GravaParametrosSM(platform::db::Database& banco, const OpcoesPedidosSM& opcoes);

// The sales channel of the complementary information: the text after
// "#canal" and one character more, up to the second character before the
// first ";", trimmed; empty without either.
QString CanalVendaSM(const QString& informacoes);

struct ResultadoPedidosSM {
    bool aberto = false;  // the file was read
    int lidos = 0;        // order rows read
    int importados = 0;   // orders written
    int existentes = 0;   // orders imported before, skipped
    int falhas = 0;       // rows reported and skipped
};

// The whole run: the file read (the reason of a refusal shown), the
// progress window, one message per failing row, the closing message.
ResultadoPedidosSM ImportaPlanilhaPedidos(const QString& arquivo, const OpcoesPedidosSM& opcoes, platform::db::Database& banco);

// One order on its unit of work: true when written, false when it was
// imported before. Throws, with the reason, for an order that cannot be
// written (a number or date that does not read, a database error).
bool ImportaPedidoSM(platform::db::Transaction& tr, const PedidoSM& pedido, const OpcoesPedidosSM& opcoes);

}  // namespace imports
