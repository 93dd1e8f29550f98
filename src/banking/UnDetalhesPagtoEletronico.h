#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// What the electronic-payment details of a payable offer and check: the
// payment types and the fixed forms of each, which boxes each form uses,
// and the digitable line of a boleto typed block by block.
namespace banking {

using ItensPagtoEletronico = std::vector<std::pair<int, QString>>;

// The payment types of FIX_EDI_TP_PAGTO.
ItensPagtoEletronico tiposPagtoEletronico(platform::db::Transaction& tr);
// The forms of payment a type offers (20 suppliers, 22 taxes; none for any
// other type), with their descriptions.
std::vector<int> formasDoTipoPagto(int tipo);
ItensPagtoEletronico formasPagtoEletronico(platform::db::Transaction& tr, int tipo);

// Forms 13, 16, 18, 30 and 31 take no favoured account.
bool formaSemContaFavorecido(int forma);
// Forms 30 and 31 are boletos: their digitable line is typed.
bool formaComLinhaDigitavel(int forma);

// The digitable line of 47 digits in its boxes.
struct BlocosLinhaDigitavel {
    QString bloco1;  // 10 digits: bank, currency, free field 1-5, block digit
    QString bloco2;  // 11 digits
    QString bloco3;  // 11 digits
    QString dv;      // the bar code's general digit
    QString bloco4;  // 14 digits: due-date factor and value
};
BlocosLinhaDigitavel divideLinhaDigitavel(const QString& linha);
QString juntaLinhaDigitavel(const BlocosLinhaDigitavel& b);
// The digits of a box (its mask's dot and blanks left out).
QString digitosBloco(const QString& texto);
// Whether every box holds all its digits.
bool linhaDigitavelCompleta(const BlocosLinhaDigitavel& b);
// Block checks: the last digit of a full block 1, 2 or 3 against Modulo10 of
// the ones before; block 4 and DV against Modulo11 of the bar code they
// rebuild. A box not yet full passes.
bool blocoLinhaValido(int bloco, const QString& digitos);
bool bloco4LinhaValido(const BlocosLinhaDigitavel& b);
// Block 4 zero-filled on the left to its 14 digits (empty stays empty).
QString completaBloco4(const QString& digitos);

// The purposes of DOC (`ted` false) or TED transfers as their register
// shows them: the dataset on the main transaction, its fields declared,
// the grid's columns "Código" and "Descrição".
void preparaFinalidades(platform::db::DataSet& ds, bool ted);

}  // namespace banking
