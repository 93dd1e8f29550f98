#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// The collection details of the receivable open on the financial-movements
// form: its coded instructions and their days, species and acceptance, the
// remittance mark, and the cancellation of an issued boleto. Everything
// works on the form's current row; `salva` is the form's Save.
namespace banking {

struct InstrucaoCobranca {
    int id = 0;
    int codigo = 0;
    QString descricao;
};

// The coded instructions of the account's bank, by description.
std::vector<InstrucaoCobranca> instrucoesDaConta(platform::db::Transaction& tr, int idConta);

// The instructions, species and acceptance may change only while the title
// is not kept out of the remittance ("N"), the document may still be
// edited and no boleto was issued.
bool instrucoesEditaveis(const platform::db::DataSet& ds, bool documentoTravado);

// Collection model 13 takes one instruction only.
bool mostraSegundaInstrucao(platform::db::Transaction& tr, int idConta);

// Days of instruction 1 or 2 up or down by one; never below 0.
void alteraDiasInstrucao(platform::db::DataSet& ds, int instrucao, int passo);

// Cancels the issued boleto: refused while the title is in a remittance
// file; asks first. The number, the line and the return are cleared, the
// bar code kept. True when cancelled.
bool cancelaBoleto(platform::db::DataSet& ds, const std::function<void()>& salva);

// Marks the title for the next remittance, asking first when the bank
// already returned it or it was already sent. True when marked.
bool marcaRemessa(platform::db::DataSet& ds, const std::function<void()>& salva);

// Keeps the title out of the next remittance.
void naoGeraRemessa(platform::db::DataSet& ds, const std::function<void()>& salva);

}  // namespace banking
