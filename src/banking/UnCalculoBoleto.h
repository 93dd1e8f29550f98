#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// The numbers of an interbank boleto: the check digits shared by the banks'
// rules, the due-date factor, the 44-digit bar code, the 47-digit digitable
// line, the free field of each bank and the nosso-número check digit of
// each bank. Plain functions over plain values; nothing here reads or
// writes the database.
namespace banking {

// Check digits over a text of digits, weights applied from the rightmost
// character leftwards. A text holding anything but digits gives an empty
// digit (CalculaModulo11Pesos9a2: one blank).
QString CalculaModulo10(const QString& text);  // "-" removed first
QString CalculaDVCodigoBarras(const QString& text);
QString CalculaModulo11(const QString& text);
QString CalculaModulo11Pesos9a2(const QString& text);

// Due-date factor: days since 07/10/1997, starting again at 1000 each time
// 9999 is passed. A due date before 07/10/1997 is refused.
int FatorVencimento(const QDate& vencimento);

// The amount in cents, ten digits; a negative amount or one past
// 99.999.999,99 is refused.
QString ValorCodigoBarras(const platform::Decimal& valor);

// Interest per day of an amount at a monthly percent: amount x percent /
// 100 / 30, rounded once to the cent.
platform::Decimal jurosDiarios(const platform::Decimal& valor, const platform::Decimal& poJurosMes);

// Day of the year on three digits and the year's last digit; "0000" for a
// null date.
QString GregorianoParaJuliano(const QDate& data);

// The 44-digit bar code: bank, "9", general digit, factor ("0000" for a
// blank boleto), amount, free field. A bank code that is not three digits
// or a free field that is not 25 digits is refused.
QString MontaCodigoBarras(const QString& banco, const QDate& vencimento, const platform::Decimal& valor,
                          bool boletoBranco, const QString& campoLivre);

// The 47-digit digitable line of a 44-digit bar code. Group 5 is always
// the bar code's factor and amount (a blank boleto's factor is "0000"), so
// the line and the bar code never disagree.
QString MontaLinhaDigitavel(const QString& codigoBarras);

// What the free field of a bank reads.
struct DadosCampoLivre {
    QString banco;
    int modelo = 0;
    QString docCobranca;  // the collection number as the model holds it
    QString nossoNumero;
    QString agencia, dvAgencia, conta, dvConta;
    QString cedente, carteira, aplicacao, convenioLider, operacao;
    QDate vencimento;
};

// The 25-character free field of the account's bank; empty when the bank's
// layout does not serve the collection model. Bank 356 also gives its
// complementary digit in `digitao`. A wallet that is not a number (bank
// 237) is refused.
QString MontaCampoVariavel(const DadosCampoLivre& d, QString* digitao = nullptr);

// The nosso-número check digit of a bank (three characters for bank 399
// outside model 3 and for bank 641). Empty for a bank without a rule and
// for a number holding anything but digits. Bank 399's sum past 15 digits
// is refused.
QString CalculaDVNossoNumero(const QString& banco, int modelo, const QString& numero, const QString& prefixo,
                             const QString& extra);

// True when the text is made of digits only (an empty text is).
bool soDigitos(const QString& text);

}  // namespace banking
