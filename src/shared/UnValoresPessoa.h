#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QString>

// Single values of the people register (cad_pessoa and its contacts,
// addresses and fiscal-book settings), of the municipality and vehicle
// registers and of the users. Each runs one statement (left in sSQLGeral)
// on the general transaction unless said otherwise; no row or a NULL column
// gives 0, empty text, the zero date-time or false.

// --- Columns of cad_pessoa, by person id -----------------------------------

QString RetornaCNPJCPFPessoa(int idPessoa);            // no_cnpj_cpf
QString RetornaTipoPessoa(int idPessoa);               // tp_pessoa
QString RetornaObjetoContrato(int idPessoa);           // ds_objeto_contrato
QString RetornaNomePesquisaPessoa(int idPessoa);       // nm_pesquisa, as stored
QString RetornaCodigoPessoa(int idPessoa);             // cd_pessoa, trimmed
QString RetornaNomePessoa(int idPessoa);               // nm_pessoa, trimmed
int RetornaVendedorPessoa(int idPessoa);               // id_vendedor: the person's seller
int RetornaNatOperacaoPessoa(int idPessoa);            // ID_NAT_OPERACAO: default operation type
int RetornaGrupoEmpresaPessoa(int idPessoa);           // ID_GRUPO_EMPRESA
int RetornaTabelaPrecoPessoa(int idPessoa);            // ID_TABELA_PRECO
int RetornaServicoPessoa(int idPessoa);                // id_servico
int RetornaRegiaoVendaPessoa(int idPessoa);            // id_regiao_venda
int RetornaRegiaoVenda2Pessoa(int idPessoa);           // id_regiao_venda2
int RetornaComissaoEscalonamentoPessoa(int idPessoa);  // ID_COMISSAO_ESCALONAMENTO
int RetornaSituacaoPessoa(int idPessoa);               // ID_ST_PESSOA
int RetornaPotencialPessoa(int idPessoa);              // ID_POTENCIAL
int RetornaCodigoAuvoPessoa(int idPessoa);             // CD_INTERNO_AUVO: code in the field-service system
QString RetornaCategoriaEmpresaPessoa(int idPessoa);   // ct_empresa
QString RetornaRepresentantePessoa(int idPessoa);      // ct_represent
QString RetornaCNPJCPFXmlNFePessoa(int idPessoa);      // no_cnpj_cpf_xml_nfe
QString RetornaAnteciparVenctoDiaUtilPessoa(int idPessoa);  // ST_ANTECIPAR_VENCTO_DIA_UTIL
platform::Decimal RetornaLimiteCreditoPessoa(int idPessoa);  // VL_LIMITE_CREDITO
QDateTime RetornaValidadeCreditoPessoa(int idPessoa);        // DT_VALIDADE_CREDITO
// st_credito_fat as "S" or "N": anything but "S", and an unknown person, is "N".
QString RetornaCreditoFaturamentoPessoa(int idPessoa);
// The named column of CAD_PESSOA as text. Only a column the table has is
// accepted; any other name throws DatabaseError.
QString LeCampoPessoa(const QString& column, int idPessoa);

// --- People found by a text key ----------------------------------------------
// With several matching rows, the first row the database returns.

// ID_PESSOA by CD_PESSOA, the code compared as given.
int RetornaIDPessoaPorCodigo(const QString& codigo);
// id_pessoa / nm_pesquisa by no_cnpj_cpf: the key trimmed and reduced to its
// digits and letters, so "12.345.678/0001-95" finds "12345678000195".
int RetornaIDPessoaPorCNPJ(const QString& cnpjCpf);
QString RetornaNomePesquisaPorCNPJ(const QString& cnpjCpf);

// --- Contacts and addresses ---------------------------------------------------

// E-mail of the person's contact marked for the kind: "CM" commercial, "PR"
// main e-mail, "CB" collection. Read on the forms' transaction, so a contact
// the person form applied but did not commit yet is found. Any other kind
// throws DatabaseError.
QString RetornaEmailContato(int idPessoa, const QString& tipo);
// Number of the person's contacts marked for collection.
int ExisteContatoCobranca(int idPessoa);
// Phone of the person's contact marked for collection (1), commerce (2) or
// delivery (3); any other kind: the person's first contact.
QString RetornaFoneContatoPessoa(int idPessoa, int tipo);
// Id of the person's address whose flag column (st_fatura, st_entrega,
// st_cobranca or st_corresp; others throw DatabaseError) is "S"; 0 when
// none. Read on the forms' transaction.
int RetornaIdEnderecoPessoa(int idPessoa, const QString& flagColumn);
// Latitude of the person's billing (1), delivery (2), collection (3) or
// correspondence (4) address; any other kind: the person's first address.
double RetornaLatitudeEnderecoPessoa(int idPessoa, int tipo);
// The named column of the own company's CAD_PESSOA_EFD row as text. Only a
// column the table has is accepted; any other name throws DatabaseError.
QString LeCampoPessoaEFD(int idNossaEmpresa, const QString& column);

// --- Lists that describe people ----------------------------------------------

QString RetornaDescricaoSituacaoPessoa(int idStPessoa);  // TAB_ST_PESSOA
QString RetornaDescricaoPotencial(int idPotencial);      // FIX_POTENCIAL

// --- Municipalities and vehicles ---------------------------------------------

// id_municipio of tab_municipio, as text, on the caller's connection and
// transaction (null: the connection's default one). The city is compared
// by its first 30 characters, trimmed; city and state upper-cased (a to z
// only).
QString RetornaIdMunicipio(const QString& cidade, const QString& estado, platform::db::Database& database,
                           platform::db::Transaction* transaction);
// id_veiculo of cad_veiculo by the plate, trimmed.
int RetornaIdVeiculo(const QString& placa);

// --- Users (sis_usuario), by user id -----------------------------------------

QString RetornaNomeUsuario(int idUsuario);            // nm_usuario
int RetornaPessoaUsuario(int idUsuario);              // id_pessoa: the person who is the user
QString RestricaoProdutosVenda(int idUsuario);        // ST_RESTRICAO_PRO_VENDA
QString RestricaoProdutosSegmento(int idUsuario);     // ST_RESTRICAO_PRO_SEG
// ST_RESTRICAO_CLI; also during login, on the login connection.
QString RetornaRestricaoClienteUsuario(int idUsuario);
bool PermiteEditarPrecoOperacao(int idUsuario);       // ST_PERMITIR_EDITAR_PRECO_OP_COM
bool PermiteAcessoCustoOperacao(int idUsuario);       // ST_PERMITIR_ACESSO_CUSTO_OP_COM
bool PermiteAlterarClienteVendedor(int idUsuario);    // ST_PERMITIR_ALTERAR_CLIENTE_VEN
// ct_represent of the user's person is "S"; false for a user without one.
bool VerificaUsuarioRepresentante(int idUsuario);
// ID_GR_USUARIO of the group of that name (trimmed).
int RetornaIDGrupoUsuarioPorNome(const QString& nome);
