#pragma once

#include "finance/UnRecibo.h"
#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>

// The principal worked out from a calculation base ("Detalhes do Valor
// Principal") and the due-date notice of one document ("Aviso de
// Vencimento").
namespace finance {

// The principal: percentage / 100 x base, to the cent.
platform::Decimal PrincipalDaBase(platform::Decimal base, platform::Decimal percentual);

// "Conta p/ Débito" for the paying sides 1, 3 and 5, "Conta p/ Crédito"
// otherwise.
QString RotuloContaAviso(int tipoMovimento);

// Whole days from issue to due date (0 when either is missing).
int PrazoAviso(const QDate& emissao, const QDate& vencimento);

// What the notice prints of the document and of the issuing company.
struct AvisoVencimento {
    bool existe = false;
    QString pessoa, contato, foneContato;
    QString documento, docCobranca, historico, observacao, motivo, conta, formaPagto;
    QDate emissao, vencimento, limite;
    platform::Decimal valor;
    int tipoMovimento = 0;
    int prazo = 0;
    QString rotuloConta;
    QString empresa;  // the company's search name
    CabecalhoRecibo cabecalho;
};
AvisoVencimento LeAvisoVencimento(platform::db::Transaction& tr, int idFinanceiro);

}  // namespace finance
