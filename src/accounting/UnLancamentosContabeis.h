#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The accountant's entries workbook: one month of settled payments,
// receipts and transfers of one current account turned into double-entry
// rows (debit, credit, value, history) with the codes of the accounting
// system, written to "Contabilidade/<name>.xlsx" under the program's folder.

namespace accounting {

// One settled document of the month as the entries need it: the columns of
// mov_financeiro with the codes of its account, motive and person for the
// document's own company already looked up.
struct MovimentoContabil {
    int idFinanceiro = 0;
    int tipo = 0;  // 1 payment, 2 receipt
    int idEmpresa = 0;
    int idDocOrigem = 0;
    QString noDocumento, nmPessoa, dsHistorico;
    QDate dtExtrato;
    platform::Decimal vlDocumento, vlBaixa;
    platform::Decimal vlOutros, vlMulta, vlJuros, vlOutrosAcrescimos, vlMonetaria, vlVariacaoCambial;
    platform::Decimal vlDesconto, vlAbatimento, vlOutrasReducoes;
    platform::Decimal retencoes;  // ISS, IRRF, PIS, COFINS and CS retained
    bool transferencia = false;
    int titularDestino = 0, titularOrigem = 0;
    QString contaDestino;     // the chosen current account's code
    QString contaOrigem;      // the code of the linked document's account (transfers)
    QString empresaContabil;  // the holder's code in the accounting system
    QString contaMotivo, contaFornecedor, contaCliente;
};

// The payment and receipt accounts and the description of an accounting
// item, by (company, item).
struct ContaItemContabil {
    QString pagto, recebto, descricao;
};
using ContasItensContabeis = std::map<std::pair<int, int>, ContaItemContabil>;

// One row of the sheet.
struct LinhaLancamento {
    QDate data;
    QString debito, credito;
    platform::Decimal valor;
    QString historico;
    QString empresaContabil;
    bool operator==(const LinhaLancamento&) const = default;
};

// The sheet's rows for the month's documents, in their order: a payment's or
// receipt's main row (value less the retentions), then one row per
// non-zero addition and reduction; a transfer between two accounts of one
// holder once, from its outgoing side.
std::vector<LinhaLancamento> MontaLancamentosContabeis(const std::vector<MovimentoContabil>& movimentos,
                                                       const ContasItensContabeis& itens);

// "12.345": a document id as the history shows it.
QString IdLancamento(qint64 id);

// The checks of the chosen account before anything is read (refused with
// their message, error icon).
void ValidaContaCorrenteContabil(int idConta);
// The first day of "mm/yyyy"; refused when the text is no month.
QDate MesLancamentos(const QString& mesAno);
// The workbook's path: the program's folder + "Contabilidade/" + the name
// cleaned of the characters a file name cannot hold, separators and "..";
// the folder is created.
QString CaminhoPlanilhaLancamentos(const QString& nome);
// The name the dialog proposes: "Lançamentos Contábeis mm-yyyy - <account>".
QString NomePlanilhaLancamentos(const QString& mesAno, const QString& nomeConta);

// The month's settled documents of the account, on the transaction of the
// main connection, and the item accounts of their companies.
std::vector<MovimentoContabil> LeMovimentosContabeis(int idConta, const QDate& mes);
ContasItensContabeis LeContasItensContabeis(const std::vector<MovimentoContabil>& movimentos);

// Writes the rows under the title row to the workbook at `caminho`.
// `avanca` is called once a line written.
void GravaPlanilhaLancamentos(const QString& caminho, const std::vector<LinhaLancamento>& linhas,
                              const std::function<void()>& avanca = {});

// The whole run: validates, reads, refuses "Nenhum registro encontrado!"
// before any file, writes. Returns the workbook written.
QString GeraPlanilhaLancamentos(int idConta, const QString& mesAno, const QString& nome);

}  // namespace accounting
