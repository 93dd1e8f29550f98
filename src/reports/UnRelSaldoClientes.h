#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "shell/UnRestricoesUsuario.h"

#include <QString>
#include <vector>

// "Relatório de Saldo dos Clientes": every person whose balance
// (cad_pessoa.vl_saldo, positive a credit, negative a debit) is not zero.
namespace reports {

struct LinhaSaldoCliente {
    int idPessoa = 0;
    QString nome;
    platform::Decimal credito;  // the balance when 0 or more
    platform::Decimal debito;   // minus the balance when below 0
};

struct SaldoClientes {
    std::vector<LinhaSaldoCliente> linhas;
    platform::Decimal totalCredito, totalDebito;
    // The net balance in one of the two columns, the other 0.
    platform::Decimal saldoCredito, saldoDebito;
};

// The rows and their totals. The user's financial access limits them: a
// user without it sees none, a payables-only user only the persons the
// firm owes (credits), a receivables-only user only those who owe it
// (debits).
SaldoClientes LeSaldoClientes(platform::db::Transaction& tr, const TRestricaoAcessoFinanceiroUsuario& restricao);

extern const char* const kNomeRelatorioSaldoClientes;  // "Saldo dos Clientes"

}  // namespace reports
