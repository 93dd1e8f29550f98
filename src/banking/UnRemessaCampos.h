#pragma once

#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessa.h"
#include "shared/UnCampoFixo.h"

#include <QDate>
#include <QString>
#include <QVariant>

// Fields written the same way by the CNAB 400 remittances of models 4 and 21.
namespace banking {

// A date as ddMMyy.
inline QString remessaData(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }
// An amount in cents, without separators.
inline QString remessaCentavos(platform::Decimal v) { return QString::number(v.rounded(2).toScaled(-2)); }
inline QString remessaVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// A record's sequence number in six digits.
inline QString remessaSequencia(int n) { return CompletaZerosEsquerda(QString::number(n), 6); }

// The payer's registration type: "02" CNPJ, "01" CPF, "99" neither.
inline QString remessaInscricao(const QString& cnpjCpf)
{
    const qsizetype n = cnpjCpf.trimmed().size();
    return n == 14 ? QStringLiteral("02") : n == 11 ? QStringLiteral("01") : QStringLiteral("99");
}

// "2" and the percentage in four digits (2 % gives 20200); zeros without fine.
inline QString remessaMulta(platform::Decimal poMulta)
{
    if (poMulta <= platform::Decimal())
        return QStringLiteral("00000");
    return QStringLiteral("2") + CompletaZerosEsquerda(remessaCentavos(poMulta), 4);
}

// The closing record: "9", blanks and the sequence.
inline QString trailerRemessa400(int sequencia)
{
    return montaRegistro({{1, 1, '9', QStringLiteral("9")}, {2, 393, 'X', {}}, {395, 6, '9', remessaSequencia(sequencia)}}, 400);
}

}  // namespace banking
