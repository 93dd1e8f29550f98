#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}
class TdmFinanceiro;

// Copies of a financial document: monthly installments of a rent or a
// loan, a new document with the same data, or plain copies. Each copy is a
// new document whose number and dates step from the previous copy and whose
// origin (ID_DOC_ORIGEM) is the source document.

// The next number of a document: a last capital letter A to Y steps to the
// next letter; three last digits count up with carry (NF009 gives NF010);
// two last digits after a non-digit likewise (A09 gives A10); another last
// character from "0" to "Z" steps to the next one, a 9 after a non-digit
// becoming 10 (A9 gives A10, 1/9 gives 1/10). 999, 99 after a non-digit, Z
// and any other last character leave the number as it is.
QString IncrementaNumero(const QString& numero);

// The due dates of monthly copies on the same day of the month: the running
// date steps by the days given and, for a multiple of 30 days with the flag
// "S", is brought back to the remembered day of the month (the last day of
// a month too short for it).
class CalculaVencimentoMesmoDia {
public:
    QDate data;      // the running date
    int diaMes = 0;  // the remembered day of the month, 0 for none yet
    QDate calcula(const QString& flag, int dias);
};

namespace finance {

enum class PerfilCopia { NovaParcela, NovoDocumento, MesmoDocumento };

// The dialog's choices.
struct OpcoesCopia {
    int copias = 1;               // 1 to 99
    bool incrementaNumero = true;
    bool incrementaEmissao = false;
    int diasEmissao = 30;
    bool incrementaVencimento = true;
    int diasVencimento = 30;
    bool mesmoDia = true;
    int idMotivo = 0;             // 0: the source's
    int idPessoa = 0;             // 0: the source's
};
// The ticks a profile gives (the day counts stay).
void aplicaPerfilCopia(OpcoesCopia& o, PerfilCopia perfil);

// The motive offered for the copies: the motive's duplication suggestion,
// or the motive itself when it has none.
int motivoSugeridoCopia(platform::db::Transaction& tr, int idMotivo);

// What the dialog offers of the source: its motive and person.
struct DadosCopia {
    int idMotivo = 0;
    int idPessoa = 0;
};
DadosCopia DadosFonteCopia(platform::db::Transaction& tr, int idFinanceiro);

// The person's caption for a motive: "Credor" for sides 1, 3 and 5,
// "Devedor" for the other sides, "Credor/Devedor" without a side.
QString rotuloPessoaMotivo(platform::db::Transaction& tr, int idMotivo);

// The source's checks: a transfer motive is refused.
void VerificaCopia(platform::db::Transaction& tr, int idFinanceiro);

// Makes the copies through the financial document's own save: each copy is
// a new row of the module's IBQ_Financeiro, posted with its rules (the
// credit notices and limit, the account holder, the coded instruction, the
// insert log) and applied with its cost-centre shares, all of them one unit
// of work on the forms' transaction that commits together or leaves
// nothing. A refusal of the save stops the run with the save's message. The
// progress is told the copy being made (1 to n). Returns the new ids.
std::vector<int> GeraCopias(TdmFinanceiro& dm, int idFonte, const OpcoesCopia& opcoes,
                            const std::function<void(int)>& progresso = {});
// The same on the workstation's module (one made for the run when none is).
std::vector<int> GeraCopias(int idFonte, const OpcoesCopia& opcoes, const std::function<void(int)>& progresso = {});

}  // namespace finance
