#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The accounting system's entries file: the receipts and the cost-centre
// shares of the payments settled by an own company in a date range, one
// ";"-ended line of ten fields each, in
// "Excel/Cordilheira <cd_pessoa> <dd-mm-yyyy> <dd-mm-yyyy>.csv", and beside
// it the ".log" naming the entries that lack an accounting code.

namespace accounting {

struct LancamentoCordilheira {
    QDate data;
    QString debito, credito;
    platform::Decimal valor;
    QString documento, historico;
};

// One line: date "dd/mm/yyyy", debit, credit, amount with decimal comma and
// no grouping, three empty fields, document, an empty field, history; every
// field followed by ";". Document and history lose ";" and line breaks.
QString LinhaLancamentoCordilheira(const LancamentoCordilheira& l);

// A text field of the file: without ";", line breaks made blanks.
QString LimpaCampoCordilheira(const QString& texto);

enum class FaltaCodigoContabil { Cliente = 1, Banco = 2, CentroCusto = 3 };
// "No documento <doc> faltou o código contábil do Cliente|Banco|Centro de Custo <party>".
QString LinhaFaltaCodigoContabil(FaltaCodigoContabil caso, const QString& parte, const QString& documento);

// A settled payment's amount over its cost centres in proportion to their
// percentages (PO_RATEIO), each share rounded to cents and the last taking
// the remainder, so the shares add up to the settled amount.
std::vector<platform::Decimal> RateiaBaixaCentrosCusto(platform::Decimal baixa, const std::vector<platform::Decimal>& percentuais);

struct ArquivoLancamentosCordilheira {
    QStringList linhas;  // the CSV
    QStringList log;     // missing codes
};

// Reads the period on the main connection's transaction: receipts first,
// then one line per cost-centre share of each payment, with its share.
ArquivoLancamentosCordilheira LeLancamentosCordilheira(int idEmpresa, const QDate& inicio, const QDate& fim);

// "Cordilheira <cd_pessoa> dd-mm-yyyy dd-mm-yyyy.csv", cleaned of what a file
// name cannot hold, separators and "..".
QString NomeArquivoLancamentosCordilheira(const QString& cdPessoa, const QDate& inicio, const QDate& fim);

struct ResultadoLancamentosCordilheira {
    QString csv, log;
    int linhasLog = 0;
};

// The whole run: "Informe a Nossa Zodurad" refused without a company; the
// CSV and its log written whole together (a failure leaves neither replaced
// in part), then "Processamento realizado com sucesso. ..." shown.
ResultadoLancamentosCordilheira GeraArquivoLancamentosCordilheira(int idEmpresa, const QDate& inicio, const QDate& fim);

}  // namespace accounting
