#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// What goes between the tags of the fiscal XML the system writes (NF-e,
// NFS-e, CT-e, MDF-e): free text cleaned to a safe character set, numbers
// with a point, dates, and the firm's UTC offset. No state is kept.

// Free text made safe for an XML element: CR LF becomes ";", a lone LF is
// dropped, accents lose their marks ("ª" "a", "º" and "°" "o"), "&" becomes
// "e", "<" "(" and ">" ")", quotes a space; anything outside letters,
// digits, blank and , . ; : / ? ! @ # $ % * ( ) _ = - + \ becomes a space;
// blanks around are removed (inner runs kept).
QString TratarTextoXML(const QString& texto);

// Free text for an NF-e element, which the writer escapes: CR LF becomes
// ";", a lone LF is dropped, accents lose their marks as above; every other
// character the layout's text type takes (blank to "ÿ": quotes, "&", "<",
// "§" and the like) is kept as it is, any other becomes a space; blanks
// around are removed.
QString TratarTextoNFe(const QString& texto);
// The same keeping the accented letters, which the layout's text type takes
// (the correction letter's text).
QString TratarTextoAcentuadoNFe(const QString& texto);

// The value with exactly `casas` decimals (a tie away from zero), a point
// as separator, no thousands separator: 0.125 with 2 gives "0.13".
QString FormatarNumeroXML(int casas, const platform::Decimal& valor);
QString FormatarNumeroXML(int casas, double valor);

// A party's CPF or CNPJ as the layouts take it: its digits, a CPF when 11
// and a CNPJ when 14, both check digits right. Any other number refuses
// (platform::ui::refuse) naming the person, before any file is written.
struct DocumentoParteXML {
    QString numero;
    bool cpf = false;
};
DocumentoParteXML DocumentoParte(const QString& documento, const QString& pessoa);

// "yyyy-mm-dd".
QString FormatarDataXML(const QDate& data);

// The digits of the trimmed text, in order.
QString SomenteNumerosNFe(const QString& texto);

// The firm's UTC offset (time-zone option of the parameters): with daylight
// saving off ("N") the option's code as stored; otherwise "-01:00",
// "-02:00" or "-03:00" for the options -283, -284, -285 and empty for any
// other. Read on the forms' transaction.
QString RetornaFusoHorarioXML();

// The date given with the network time of day and the firm's offset:
// "yyyy-mm-ddThh:mm:ss-03:00".
QString RetornaDataHoraXML(const QDate& data);

// The access key of the electronic fiscal documents (NF-e, CT-e, MDF-e,
// NFS-e): 43 digits and a modulus-11 check digit. The digit of a 43-digit
// text; -1 when the text is not exactly 43 digits.
int CalcularDigitoChaveAcesso(const QString& chave);
// Whether the access key is 44 digits whose last is its check digit.
bool ChaveAcessoValida(const QString& chave);
