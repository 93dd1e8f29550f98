#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The collection-instruction codes of the banks, and the duplicates issued
// in a period with their collection numbers.
namespace banking {

struct InstrucaoCobrancaBanco {
    int banco = 0;
    int codigo = 0;
    QString descricao;
};
// By bank and code.
QList<InstrucaoCobrancaBanco> InstrucoesCobranca();

struct DuplicataCobranca {
    QDate emissao, vencimento;
    QString documento, nossoNumero, remessa;
    std::optional<platform::Decimal> valor;  // VL_BAIXA; none while unpaid
};
// The financial documents (payables too) issued in the period, of one
// account (0: every account, those without one included), by document
// number and issue date.
QList<DuplicataCobranca> DuplicatasCobranca(int idConta, const QDate& inicial, const QDate& final);

struct ContaCobrancaLista {
    int id = 0;
    QString nome;
};
QList<ContaCobrancaLista> ContasCobranca();

}  // namespace banking
