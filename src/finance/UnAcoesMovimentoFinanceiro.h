#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform::db {
class Transaction;
}

// What the action and print panels of the financial-movements screen do
// without a window: the clauses that walk to a document's origin and to the
// documents made from it (the screen's dataset keeps the user's row
// restriction around them), the authentication line and its output, and
// the cheques linked to a document.

namespace finance {

// "4. Doc. Origem": the clause of one document; "5. Doc Gerados": the
// documents whose origin is the given one, in key order.
QString clausulaDocumentoFinanceiro(int idFinanceiro);
QString clausulaDocumentosGerados(int idFinanceiro);

// --- "4. Autenticação" ---------------------------------------------------------------------

// The operation code of a side: 1 "SAI", 2 "ENT", 3 "SAC", 4 "EAC", 5 "SSM",
// 6 "ESM", any other empty.
QString OperacaoAutenticacao(int tipoMovFinanc);
// company code + " " + "(" + trimmed number + ")" + " " + operation + " R$ "
// + net amount ("1.234,50") + " " + date (dd/mm/yy) + " " + time (hh:mm).
QString LinhaAutenticacao(const QString& codigoEmpresa, const QString& documento, int tipoMovFinanc,
                          const platform::Decimal& valor, const QDateTime& agora);
// The own company's register code (cad_pessoa.cd_pessoa); empty when not found.
QString CodigoEmpresaAutenticacao(platform::db::Transaction& tr, int idEmpresa);
// The port the line goes to: setting "Autenticacao/Porta", "LPT1" when empty.
QString PortaAutenticacao();
// Whether the port has an output configured (ImpressorasMatriciais/Porta<n>
// and Destino<n>): there is no parallel port here, a port is a name that
// the settings tie to a device file or a print queue.
bool PortaAutenticacaoConfigurada(const QString& porta);
// Writes the line (and a line end) to the port's output. A port without an
// output, or one that cannot be opened or written, is refused with a
// message naming it; nothing else is written.
void ImprimeAutenticacao(const QString& porta, const QString& linha);

// --- cheques of a document ----------------------------------------------------------------

int ContaChequesVinculados(platform::db::Transaction& tr, int idFinanceiro);
// "Não existe nenhum cheque vinculado a este Movimento Financeiro" for zero
// or less, else "Existem <n> cheques vinculados a este Movimento Financeiro".
QString TextoChequesVinculados(int quantidade);

// The values a new cheque of a document starts with: a payable (sides 1, 3
// and 5) is a cheque the firm hands out, drawn on the document's account;
// any other side one the firm receives, drawn on the person's bank data.
// Agency and account are cut to 4 and 10 characters, trimmed.
struct ChequeVinculado {
    bool encontrado = false;
    bool entregue = false;  // handed out: ID_PESSOA_ENTREGUE/DT_ENTREGA, else the received pair
    QString banco, agencia, conta;
    int idPessoa = 0;
    QString emitente, cnpjCpf;
    QDate emissao, vencimento;
    platform::Decimal valor;
    int idEmpresa = 0;
    int idFinanceiro = 0;
};
ChequeVinculado LeChequeVinculado(platform::db::Transaction& tr, int idFinanceiro);

}  // namespace finance
