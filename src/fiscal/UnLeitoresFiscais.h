#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

// Single fiscal values the NF-e, NFS-e, CT-e and MDF-e writers and the
// registers read: one statement each on the general transaction, keys
// bound as parameters. No row, or NULL, gives the kind's "none": empty
// text, 0, a null date, false. When several rows match, the first one the
// database returns is used.

// People and companies (cad_pessoa).
bool EmitenteNFSe(int idPessoa);                          // st_emitente_nfse = "S"
platform::Decimal RetornaAliquotaISSPessoa(int idPessoa);  // po_aliquota_iss
platform::Decimal RetornaRetencaoIRPessoa(int idPessoa);   // PO_RETENCAO_IR
int RetornaRegimeTributario(int idPessoa);                 // id_regime_tributario
int RetornaRegimeTributarioFederal(int idPessoa);          // ID_REGIME_TRIBUTARIO_FEDERAL
QString RetornaRNTRC(int idPessoa);                        // cd_rntrc
QString IncluirValorProdutosBaseISS(int idPessoa);         // ST_INCLUIR_VALOR_PROD_BASE_ISS
QString RegimeSimplesHibrido(int idPessoa);                // ST_REGIME_TRIBUT_SIMPLES_HIBRID
QString RetornaCategoriaEmpresaCNPJ(const QString& cnpj);  // ct_empresa of the person with that CNPJ
int RetornaEscritorioContabil(int idEmpresa);              // cad_pessoa_efd.id_escritorio_contab
int RetornaQtdeInscricoesST(int idEmpresa);                // tab_ie_st rows of the company
// "N" when the person's ST_CLAU_23_CONV_52_2017 and the product's
// ST_ANEXO_27_CONV_52_2017 are both "S"; "S" otherwise.
QString RetornaIndicadorEscala(int idProduto, int idPessoa);

// Addresses: the billing (st_fatura) and delivery (st_entrega) address.
int RetornaMunicipioFatura(int idPessoa);                   // IBGE code of its city
int RetornaCidadeFatura(int idPessoa);                      // id_cidade
QString RetornaUFFatura(int idPessoa);                      // state of its city
int RetornaMunicipioEntrega(int idPessoa);                  // IBGE code of its city
platform::Decimal RetornaRetencaoISSEntrega(int idPessoa);  // its city's PO_RETENCAO_ISS
QString RetornaReferenciaEntrega(int idPessoa);             // txt_referencia
// The address flagged by the column, one of st_fatura, st_entrega,
// st_cobranca, st_corresp (any other name throws before reaching SQL).
int RetornaEnderecoPorTipo(int idPessoa, const QString& colunaFlag);
QString RetornaUFEnderecoPorTipo(int idPessoa, const QString& colunaFlag);

// Contacts: the e-mail of a contact flagged for NF-e / billing.
QString RetornaEmailsNFe(int idPessoa);
QString RetornaEmailsCobranca(int idPessoa);

// Cities and states.
int RetornaMunicipioCidade(int idCidade);
QString RetornaMunicipioCidadeTexto(int idCidade);
QString RetornaNomeCidade(int idCidade);
QString RetornaUFCidade(int idCidade);
int RetornaCodigoUFCidade(int idCidade);
int RetornaCodigoUF(const QString& uf);
QString RetornaNomeEstado(const QString& uf);
platform::Decimal RetornaPercentualFCP(const QString& uf);

// Operation types (tab_nat_operacao).
QString RetornaObservacaoNatureza(int idNatureza);
QString RetornaCFOPNatureza(int idNatureza);
QString RetornaCFOP4Natureza(int idNatureza);
int RetornaFinalidadeNFe(int idNatureza);
QString RetornaConfigUniDANFE(int idNatureza);
int RetornaModeloDocNatureza(int idNatureza);
int RetornaModeloDocFiscalNatureza(int idNatureza);
QString TributaIBSCBSNatureza(int idNatureza);
QString CalculaImpostosNatureza(int idNatureza);
int RetornaTipoNFCredito(int idNatureza);
int RetornaTipoNFDebito(int idNatureza);

// System parameters.
QDate RetornaDataFinalIBPT();
QString RetornaChaveIBPT();
QString EnviarNFeTransportadora();
int RetornaFusoHorario();
QString RetornaHorarioVerao();

// Option lists and fixed lists.
QString RetornaCodigoOpcaoTabela(int idOpcao);
QString RetornaIdOpcaoTabela(int idTabela, const QString& codigo);  // the id, as text
QString RetornaDescricaoCategoriaConsumidor(const QString& codigo);  // list 95
int RetornaFormaPagtoNFe(int idTpPagto);
QString RetornaDescricaoFormaPagto(int idTpPagto);
QString RetornaMostraDuplicataNF(int idTpPagto);
int RetornaTipoFinanceiroCFOP(const QString& cfop);
QString UsarAliquotaEfetivaDifal(int idRegraIcms);
QString ExisteConvenioProtocolo(int idRegraIcms);
platform::Decimal RetornaAliquotaICMSUFDestino(int idRegraIcms);

// Commercial operations and their items.
platform::Decimal RetornaTotalIPIDevolvido(int idNfComercio);
platform::Decimal RetornaTotalFCPST(int idNfComercio);
// Installments with a current account paid with the customer's balance
// (payment kind -454).
platform::Decimal RetornaValorSaldoCliente(int idNfComercio);
QString RetornaChaveAcessoNFe(int idNfComercio);
QString RetornaChaveAcessoNFSe(int idNfComercio);
QString RetornaChaveEnvioDPS(int idNfComercio);
int RetornaNaturezaItem(int idNfComercioItem);

// The internal (same UF) or interstate ICMS rate between two states on a
// date, from the fixed rules; 0 when either is not one of the 27 states.
platform::Decimal RetornaAliquotaICMSUF(const QString& ufOrigem, const QString& ufDestino, const QDate& data);

// The approximate-tax rate of an NCM/NBS code in a state from tab_ncm_nbs:
// `coluna` one of PO_ALIQ_NAC, PO_ALIQ_IMP, PO_ALIQ_EST, PO_ALIQ_MUN,
// PO_ALIQ_SIMPLES_NAC (any other throws); `tabelas` the code tables
// (0 products, 1 services, 2 services of LC 116).
platform::Decimal RetornaAliquotaIBPT(const QString& coluna, const QString& codigo, const QList<int>& tabelas, const QString& uf);
