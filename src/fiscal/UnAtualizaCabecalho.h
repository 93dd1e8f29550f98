#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// The header values a calculation writes once the lines and the net value
// are settled: the financial amount the installments are made from, the
// items' tax sums and the service taxes, the ICMS period and book-keeping
// date, the delivery-place and Simples credit texts of the fiscal message,
// the NF-e or NFS-e control row, and copies of the operation type.
//
// A step of the calculation: it writes on the forms' transaction and
// commits nothing; the calculation's unit of work keeps or undoes it. A
// refusal shows its message and throws platform::SilentAbort, leaving
// nothing of the step behind (no header change, no new NF-e row).

namespace fiscal {

// What the operation form holds of the operation type, the company and its
// own change tracking.
struct ContextoCabecalho {
    // Stock movement type and operation type the document had when it was
    // shown or its operation type was last chosen.
    int idTpMovEstoqueControle = 0;
    int idNatOperacaoControle = 0;
    // st_financeiro of the operation type: "N" means no installments.
    QString sLancarDuplicata;
    // "S" when the company pays the tax on services, and when the operation
    // type bears it.
    QString sEmpTribPis, sEmpTribCofins, sEmpTribCsll, sEmpTribIr;
    QString sOperacaoTributaPis, sOperacaoTributaCofins, sOperacaoTributaCsll, sOperacaoTributaIr;
    // The company's rates of those taxes, in percent.
    platform::Decimal poPisEmpresa, poCofinsEmpresa, poCsllEmpresa, poIrpjEmpresa;
};

// What the form takes back into its working fields.
struct ResultadoCabecalho {
    int idTpMovEstoqueControle = 0;
    int idNatOperacaoControle = 0;
    QDate dtSintegra;  // the book-keeping date written
};

ResultadoCabecalho AtualizaCabecalhoCalculo(int idNfComercio, const ContextoCabecalho& ctx);

}  // namespace fiscal
