#pragma once

#include "banking/UnRemessa.h"

namespace platform::db {
class Database;
}

// HSBC (bank 399), CNAB 400: collection model 3.
namespace banking {

// Numbers the titles the file will carry as their boletos are numbered
// (the boleto engine: a title without a collection number takes the
// account's counter in one statement, and its bar code and digitable line
// are written again). A title of an account that prints its own boletos
// whose number is not eleven characters is left to the writer's refusal;
// one of an account whose boletos the bank prints that already holds a
// number is left as it is (the file sends zeros). A payer's billing
// contacts are not counted (the file names none). A title the engine
// refuses keeps the reason in `recusa`.
void numeraTitulosHSBC(platform::db::Database& db, const ContaRemessa& conta, std::vector<TituloRemessa>& titulos);

// The nosso número of 063-073: 11 zeros when the bank prints the boletos;
// with a carteira starting "1" the first ten digits of the collection
// number and their check digit (a stored wrong one replaced); otherwise
// the first ten characters and "0".
QString nossoNumeroHSBC(const ContaRemessa& conta, const TituloRemessa& titulo);

// The fine of 206-218: its amount (the percentage of the open amount plus
// the account's additional amount when instruction 19 or 22 is given) and
// the days of that instruction (instruction 2 wins when both are).
struct MultaHSBC {
    platform::Decimal valor;
    int dias = 0;
};
MultaHSBC multaHSBC(const ContaRemessa& conta, const TituloRemessa& titulo);

// Header, one detail per accepted title, trailer, and the log of every
// title: "CH" + ddMM + the file number's last two digits, ".REM" and ".LOG".
ArquivoRemessa remessaHSBC400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                              const CabecalhoRemessa& cabecalho);

}  // namespace banking
