#pragma once

#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessa.h"
#include "shared/UnCampoFixo.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <algorithm>

// Fields the CNAB 400 remittances write alike.
namespace banking {

// A date as ddMMyy.
inline QString remessaData(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }
// An amount in cents, without separators.
inline QString remessaCentavos(platform::Decimal v) { return QString::number(v.rounded(2).toScaled(-2)); }
inline QString remessaVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// A record's sequence number in six digits.
inline QString remessaSequencia(int n) { return CompletaZerosEsquerda(QString::number(n), 6); }

// The registration type: "02" CNPJ, "01" CPF, the layout's code for neither
// ("99" unless given).
inline QString remessaInscricao(const QString& cnpjCpf, const QString& nenhum = QStringLiteral("99"))
{
    const qsizetype n = cnpjCpf.trimmed().size();
    return n == 14 ? QStringLiteral("02") : n == 11 ? QStringLiteral("01") : nenhum;
}

// "2" and the percentage in four digits (2 % gives 20200); zeros without fine.
inline QString remessaMulta(platform::Decimal poMulta)
{
    if (poMulta <= platform::Decimal())
        return QStringLiteral("00000");
    return QStringLiteral("2") + CompletaZerosEsquerda(remessaCentavos(poMulta), 4);
}

// The stored nosso número without its separators "-" and "/".
inline QString remessaSemSeparadores(const QString& docCobranca)
{
    QString n = docCobranca;
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('/'));
    return n;
}

// The payer's address in 40 positions, the street shortened so that ", Nº "
// number " - " complement always stays whole (Bradesco's layout, also
// Uniprime's, Caixa's CNAB 400 and Santander's CNAB 240).
inline QString enderecoBradesco(const TituloRemessa& t)
{
    const QString sufixo = QStringLiteral(", Nº ") + t.numero.trimmed() + QStringLiteral(" - ") + t.complemento.trimmed();
    const qsizetype cabe = std::max<qsizetype>(0, 40 - sufixo.size());
    return (t.logradouro.trimmed().left(cabe) + sufixo).left(40);
}

}  // namespace banking
