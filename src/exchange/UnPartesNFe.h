#pragma once

#include "exchange/UnSolicitacaoNFe.h"

// The steps of the NF-e request that follow `ide`: the parties (emit, dest,
// retirada or entrega, autXML) and the lines (goods, the complementary-tax
// line, services). Each refuses before anything is written when a value
// the layout requires is missing.

namespace exchange {

void EscrevePartesNFe(QXmlStreamWriter& w, DocumentoNFe& d, platform::db::Rows& mc);
void EscreveItensNFe(QXmlStreamWriter& w, DocumentoNFe& d, platform::db::Rows& mc);

// Single values the request reads, on the request's transaction (the
// forms' IBTransaction) so every step sees the same data: the first
// column of the first row, trimmed; empty or 0 when there is none.
QString textoNFe(const QString& sql, const platform::db::Params& params);
int inteiroNFe(const QString& sql, const platform::db::Params& params);
platform::Decimal decimalNFe(const QString& sql, const platform::db::Params& params);
QString codigoOpcaoNFe(int idOpcao);  // cd_opcao_tabela of an option
int municipioEntregaNFe(int idPessoa);  // IBGE code of the delivery address's city
int enderecoNFe(int idPessoa, bool entrega);  // the billing (or delivery) address id

// The maker's CNPJ set by setCNPJAutorizadoXML.
QString CNPJAutorizadoXML();

}  // namespace exchange
