#pragma once

#include "banking/UnRemessa.h"

// Caixa Econômica Federal (bank 104), CNAB 400: collection model 13.
namespace banking {

// The eleven digits of a stored nosso número (ten digits, "-" and the
// check digit); empty when it holds more than eleven digits.
QString nossoNumeroCaixa400(const QString& docCobranca);

// Header, one detail per accepted title, trailer, and the log of every
// title. A title without nosso número, or with one of more than eleven
// digits, is logged and left out.
ArquivoRemessa remessaCaixa400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho);

}  // namespace banking
