/*
 * Lists the persons with a balance other than zero, with the SQL splitting each balance into a
 * credit and a debit column, and adds up the totals while the rows stream in.
 */
#include "reports/UnRelSaldoClientes.h"

#include "platform/db/Sql.h"

using platform::Decimal;
using namespace platform::db;

namespace reports {

const char* const kNomeRelatorioSaldoClientes = "Saldo dos Clientes";

SaldoClientes LeSaldoClientes(Transaction& tr, const TRestricaoAcessoFinanceiroUsuario& restricao)
{
    SaldoClientes s;
    // No query runs here; the result goes back with no rows and default totals.
    if (restricao.TipoAcessoFinanceiro == opSemAcesso)
        return s;
    QString sql = QStringLiteral(
        " select pe.id_pessoa, pe.nm_pessoa, (case when pe.vl_saldo >= 0 then pe.vl_saldo else 0 end) as vl_credito,"
        " (case when pe.vl_saldo < 0 then (pe.vl_saldo * -1) else 0 end) as vl_debito from cad_pessoa pe"
        " where pe.vl_saldo <> 0");
    if (restricao.TipoAcessoFinanceiro == opSomentePagar)
        sql += QStringLiteral(" and pe.vl_saldo > 0");
    else if (restricao.TipoAcessoFinanceiro == opSomenteReceber)
        sql += QStringLiteral(" and pe.vl_saldo < 0");
    for (Rows r = stream(tr, sql); !r.eof(); r.next()) {
        LinhaSaldoCliente l;
        l.idPessoa = r["ID_PESSOA"].asInteger();
        l.nome = r["NM_PESSOA"].asString();
        l.credito = r["VL_CREDITO"].asDecimal();
        l.debito = r["VL_DEBITO"].asDecimal();
        s.totalCredito += l.credito;
        s.totalDebito += l.debito;
        s.linhas.push_back(std::move(l));
    }
    // Credits of 130 against debits of 150 give -20, so saldoDebito becomes 20 and saldoCredito
    // keeps its default. Equal totals take the else branch and store 0 there.
    const Decimal diferenca = s.totalCredito - s.totalDebito;
    if (diferenca.isNegative())
        s.saldoDebito = diferenca.abs();
    else
        s.saldoCredito = diferenca;
    return s;
}

}  // namespace reports
