#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>

// The reads of the order, quote and purchase layouts, on the operation
// forms' transaction (a document numbered by the print and not yet
// committed prints as it is).
namespace printing {

// The company with its billing address and city: NM_PESSOA, CD_PESSOA, CT_EMPRESA,
// NO_CNPJ_CPF, NO_IE_RG, NM_WEB_SITE, NM_LOGRADOURO, DS_NUMERO,
// DS_COMPLEMENTO, NM_BAIRRO, NO_CEP, NM_CIDADE, SG_ESTADO.
platform::db::Rows AbreEmitenteLayout(int idPessoa);
// A person's main phone (with its e-mail) and main fax.
struct ContatosPessoa {
    QString fone, email, fax, contato, departamento;
};
ContatosPessoa LeContatosPessoa(int idPessoa);

// A person's first commercial contact (the buyer of a purchase order).
struct ContatoComercial {
    QString nome, cargo, fone, email;
};
ContatoComercial LeContatoComercial(int idPessoa);

// The document with its type (NM_IMPRESSAO, ST_IMPRIMIR_USO_INTERNO,
// TX_INICIAL, TX_FINAL), addressee (NM_DESTINATARIO, PESQUISA_DESTINATARIO:
// the search name or, when empty, the name; CD_DESTINATARIO,
// CNPJ_DESTINATARIO, IE_DESTINATARIO, CD_PRODUTOR, TP_PESSOA, DT_NASCIMENTO,
// NO_INSC_MUNICIPAL, TP_CADASTRO), payment plan (NM_PLANO_PAGTO), freight
// type (DS_TP_FRETE), seller (NM_VENDEDOR, CD_VENDEDOR, EMAIL_VENDEDOR,
// PESQUISA_VENDEDOR his search name) and
// carrier (NM_TRANSPORTADOR), besides every column of the document.
platform::db::Rows AbreDocumentoLayout(int idNfComercio);

// The addressee's addresses the document bills to or marks for delivery
// or collection: the billing address first, the others by the distance of
// their id from it. CIDADEESTADO is the city, " - " and the state.
platform::db::Rows AbreEnderecosDestinatario(int idNfComercio);

// One address with CIDADEESTADO (city, " - ", state).
platform::db::Rows AbreEnderecoLayout(int idEndPessoa);

// The document's delivery address (its own, else the addressee's first
// delivery address), with TXT_REFERENCIA and CIDADEESTADO.
platform::db::Rows AbreEntregaDocumento(int idNfComercio);

// The items by number, with their product: NO_ITEM, ID_NF_COMERCIO_ITEM,
// ID_PRODUTO, CD_PRODUTO, NM_PRODUTO (the item's), DS_UNIDADE, QT_PRODUTO,
// VL_UNITARIO, VL_TOTAL, VL_FRETE_UNIT, VL_IPI, VL_CUSTO_VENDA, PO_COMISSAO,
// PO_ALIQ_IPI, VL_ICMS_SUBST,
// VL_CUSTO, ID_FABRICA, NM_FABRICANTE, NM_WEB_SITE, TX_ESPECIFICACOES,
// QT_MESES_GARANTIA, DS_PRODUTO_NF, CD_PRODUTO_FAB, QT_KIT.
platform::db::Rows AbreItensLayout(int idNfComercio);

// The storage lines of a product of the document for the direction of the
// movement (1 entry, -1 exit), summed by type, place, lot and presentation.
platform::db::Rows AbreArmazenagemItem(int idNfComercio, int idProduto, int fator);

// The document's installments: NO_DOCUMENTO, DT_VENCTO, VL_DOCUMENTO,
// DT_BAIXA, DS_TP_PAGTO, NM_CONTA, by due date.
platform::db::Rows AbreParcelasLayout(int idNfComercio);

// The equipment of the document (serial numbers with their defects and
// services), and its services with the service's unit; a service line
// without its own description prints the register's.
platform::db::Rows AbreEquipamentosLayout(int idNfComercio);
platform::db::Rows AbreServicosLayout(int idNfComercio);
// The parameters' mask of service quantities, trimmed.
QString MascaraQuantidadeServico();

// Sums over the document's items: the quantity, and the sale cost
// (VL_CUSTO_VENDA times the quantity).
platform::Decimal QuantidadeTotalItens(int idNfComercio);
platform::Decimal CustoTotalItens(int idNfComercio);

}  // namespace printing
