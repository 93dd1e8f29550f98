#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>

// The reads of the separation lists (RM2 to RM6), the service orders (OS1
// to OS5, OSE) and the technical-visit quotes (ORS1, ORS2), on the
// operation forms' transaction. Every statement reads the document's own
// rows.
namespace printing {

// The document with what the service layouts print about it: every column
// of the document, the type (NM_IMPRESSAO, TX_FINAL, QT_COPIAS_TIPO), the
// addressee (NM_DESTINATARIO, PESQUISA_DESTINATARIO: search name or name,
// CD_DESTINATARIO, TP_PESSOA, CNPJ_DESTINATARIO, IE_DESTINATARIO,
// FONE_DESTINATARIO: its main phone), the delivery address (ENT_LOGRADOURO,
// ENT_NUMERO, ENT_COMPLEMENTO, ENT_BAIRRO, ENT_CEP, ENT_CIDADE, ENT_UF: the
// document's own, else the addressee's first delivery address), the
// billing address (FAT_ and the same), the delivery city of the document
// (CID_ENTREGA, UF_ENTREGA), the operation kind (DS_TP_OPERACAO), the
// request mode (DS_SOLICITACAO), the seller (NM_VENDEDOR, PESQUISA_VENDEDOR,
// EMAIL_VENDEDOR), the quote and repair technicians (TECNICO_ORCAMENTO,
// TECNICO_CONSERTO), the plan (NM_PLANO_PAGTO), the freight type
// (DS_TP_FRETE), the carrier (PESQUISA_TRANSPORTADORA) and the company's
// search name (PESQUISA_EMPRESA, its name when empty).
platform::db::Rows AbreDocumentoServico(int idNfComercio);

// RM2: one row per item, by item observation and number, with the stock
// balance of the document's company at today (SALDO_ATUAL, rpe_individual
// mode 4), the product's location (CD_LOCAL) and current stock
// (QT_ESTOQUE_ATUAL).
platform::db::Rows AbreItensRM2(int idNfComercio);
// RM4: the items summed per product (QT_PRODUTO), by code and name, with the
// document's storage id (ID_ARMAZENA: its own storage, else its first; null
// without storage), so a document with two storages lists each product once.
platform::db::Rows AbreProdutosRM4(int idNfComercio);
// The storage lines of a document's storage (RM4): DS_TP_ESTOQUE,
// SG_LOCAL_ARMAZENA, QT_ARMAZENA_PRO, NO_LOTE, SG_APRES_PRODUTO,
// CD_OPCAO_TABELA, with ID_PRODUTO, by product.
platform::db::Rows AbreLinhasArmazenagem(int idArmazena);
// RM3: one row per storage line of the document's own storage (type 1),
// with SG_LOCAL_ARMAZENA, DS_APRES_PRODUTO, QT_ARMAZENA_PRO, CD_PRODUTO,
// TX_DADOS_ADICIONAIS, DS_PRODUTO_NF; by place and presentation.
platform::db::Rows AbreArmazenagemRM3(int idNfComercio);
// RM5: the items by number (NO_ITEM, ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB,
// NM_PRODUTO, QT_PRODUTO), and every storage line of the document's own
// storage with ID_PRODUTO, SG_APRES_PRODUTO, NO_LOTE, CD_OPCAO_TABELA,
// SG_LOCAL_ARMAZENA, QT_ARMAZENA_PRO, by product, place and lot.
platform::db::Rows AbreItensRM5(int idNfComercio);
platform::db::Rows AbreArmazenagemRM5(int idNfComercio);
// RM6: the storage lines summed by stock type, place, product, unit, lot,
// presentation and standard (QT_ARMAZENA_PRO), by stock type and place
// (descending).
platform::db::Rows AbreArmazenagemRM6(int idNfComercio);

// The equipment lines: ID_NF_COMERCIO_SERIE, NO_SERIE, DS_PRODUTO,
// NM_MODELO, DS_VOLTAGEM, DS_ACESSORIOS, TX_DEFEITO_CLIENTE,
// TX_INFORMACOES_TECNICAS, TX_SERVICOS_EXECUTADOS, by id.
platform::db::Rows AbreSeriesServico(int idNfComercio);
// The items with their product: CD_PRODUTO, NM_PRODUTO, DS_UNIDADE,
// QT_PRODUTO, VL_UNITARIO, VL_TOTAL, by number.
platform::db::Rows AbreItensServico(int idNfComercio);
// The service lines: CD_SERVICO, DS_SERVICO_NF (the register's when
// empty), DS_UNIDADE, TX_COMPLEMENTAR, QT_SERVICO, VL_UNITARIO,
// VL_TOTAL_SERVICO, by id.
platform::db::Rows AbreServicosServico(int idNfComercio);
// How many items the document has.
int QuantidadeItensServico(int idNfComercio);

// The tab_parametro captions of the service orders (trimmed).
struct ParametrosServico {
    QString solicitante;      // DS_SOLICITANTE
    QString modoSolicitacao;  // DS_MODO_SOLICITACAO
    QString apresentacao;     // DS_APRESENTACAO
    QString mascaraQuantidadeServico;
};
ParametrosServico LeParametrosServico();

}  // namespace printing
