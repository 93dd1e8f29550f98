#pragma once

#include "banking/UnRemessa.h"

// BMP Money Plus (bank 274), CNAB 400: collection model 19.
namespace banking {

// The file's base name: "CG", the day as ddMMyyyy, the holder's person code
// (its first nine characters) and the last digit of the file number.
QString nomeBaseBmp(const QDate& hoje, const QString& codigoTitular, int noArquivo);

// Header, one detail per accepted title followed by the drawer's address
// record (type 7) when the title's company is not the account's holder,
// trailer. The nosso número is the stored one without "-" and "/"; when the
// firm prints the boletos it must have 12 characters. The name carries only
// the file number's last digit: a file of that name already in the folder
// refuses the run instead of being replaced.
ArquivoRemessa remessaBmp400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                             const CabecalhoRemessa& cabecalho);

}  // namespace banking
