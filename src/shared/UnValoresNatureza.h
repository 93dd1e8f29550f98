#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"

#include <QString>

class QObject;
class QObject;

// Single values of the operation types, of a few small fixed lists and of
// the system parameters, plus the rights mark on buttons. Every reader runs
// one statement (built in sSQLGeral) on the general transaction unless said
// otherwise; no row or a NULL column gives 0, empty text or false.

// --- Operation types (tab_nat_operacao, by id_nat_operacao) ---------------

// st_exportar_tralvena is "S"; read on the forms' transaction.
bool NaturezaExportaTralvena(int idNatOperacao);
// Stock movement kind of the type (ID_TP_MOV_ESTOQUE).
int RetornaTipoMovEstoqueNatureza(int idNatOperacao);
QString NaturezaApenasProdDispVenda(int idNatOperacao);   // ST_APENAS_PROD_DISP_VENDA
QString NaturezaApenasProdDispCompra(int idNatOperacao);  // ST_APENAS_PROD_DISP_COMPRA
QString NaturezaVerificaPrecoZero(int idNatOperacao);     // ST_VERIFICA_PRECO_ZERO
QString NaturezaEntreEmpresas(int idNatOperacao);         // ST_OPERACAO_ENTRE_EMPRESAS
QString NaturezaGeraFinanceiro(int idNatOperacao);        // ST_FINANCEIRO
// Financial motive of the type (ID_MOTIVO_FINANC).
int RetornaMotivoFinancNatOperacao(int idNatOperacao);
QString RetornaNatOperacaoImprimirUsoInterno(int idNatOperacao);  // ST_IMPRIMIR_USO_INTERNO
// Price kind of the type (ID_TP_PRECO).
int RetornaTipoPrecoNatOperacao(int idNatOperacao);
QString RetornaNatOperacaoExigirCredSuficiente(int idNatOperacao);       // ST_EXIGIR_CRED_SUFICIENTE
QString RetornaNatOperacaoSomarICMS(int idNatOperacao);                  // ST_SOMAR_ICMS
QString RetornaNatOperacaoComissaoSupervVariaProd(int idNatOperacao);    // ST_COMISSAO_SUPERV_VARIA_PROD
QString RetornaNatOperacaoSugerirServicoCliente(int idNatOperacao);      // ST_SUGERIR_SERVICO_CLIENTE_CALC
QString RetornaNatOperacaoSincronizarAuvo(int idNatOperacao);            // ST_SINCRONIZAR_SISTEMA_AUVO
// Task type and creating user in the field-service system.
int RetornaTipoTarefaAuvoNatOperacao(int idNatOperacao);                 // CD_TIPO_TAREFA_AUVO
int RetornaUsuarioTarefaAuvoNatOperacao(int idNatOperacao);              // CD_USUARIO_CRIA_TAREFA_AUVO
QString RetornaNatOperacaoUsarIDOperEvento(int idNatOperacao);           // ST_USAR_ID_OPER_COM_EVENTO
QString RetornaNatOperacaoIncluirSaldoProduto(int idNatOperacao);        // ST_INCLUIR_SALDO_PRODUTO
QString RetornaNatOperacaoSomarFreteFOB(int idNatOperacao);              // ST_SOMAR_FRETE_FOB_FINANC
QString RetornaNatOperacaoDeduzirICMSCustoReal(int idNatOperacao);       // ST_DEDUZIR_ICMS_CUSTO_REAL
QString RetornaNatOperacaoDeduzirIPICustoReal(int idNatOperacao);        // ST_DEDUZIR_IPI_CUSTO_REAL
QString RetornaNatOperacaoInformarImpostosManual(int idNatOperacao);     // ST_INFORMAR_IMPOSTOS_MANUAL
QString RetornaNatOperacaoDeduzirICMSPrecoBase(int idNatOperacao);       // ST_DEDUZIR_ICMS_PRECO_BASE
QString RetornaNatOperacaoDeduzirIPIPrecoBase(int idNatOperacao);        // ST_DEDUZIR_IPI_PRECO_BASE
QString RetornaNatOperacaoUsarProdSubstituto(int idNatOperacao);         // ST_USAR_PROD_SUBSTITUTO_ESTOQUE
QString RetornaNatOperacaoNaoCopiarRefDocOrigem(int idNatOperacao);      // ST_NAO_COPIAR_REF_DOC_ORIGEM
QString RetornaNatOperacaoNaoCriarVinculoOrigem(int idNatOperacao);      // ST_NAO_CRIAR_VINCULO_DO_ORIGEM
QString RetornaNatOperacaoCopiarTextoInfComplement(int idNatOperacao);   // ST_COPIAR_TEXTO_INF_COMPLEMENT
QString RetornaCodigoInternoNatOperacao(int idNatOperacao);              // CD_INTERNO
// Description of the type's operation class; empty when it has none.
QString RetornaClasseOperacaoNatOperacao(int idNatOperacao);

// --- Small fixed lists and option tables ----------------------------------

QString RetornaDescricaoTipoMovEstoque(int idTpMovEstoque);  // FIX_TP_MOV_ESTOQUE
int RetornaTipoDocumentoModelo(int idModeloDoc);             // fix_modelo_doc.id_tp_documento
QString RetornaDescricaoTipoFrete(int idTpFrete);            // FIX_TP_FRETE
QString RetornaLogEventoAtivo(int idLogEvento);              // FIX_LOG_EVENTO.ST_LOG_ATIVO
QString RetornaDescricaoOpcaoTabela(int idOpcaoTabela);      // tab_opcao_tabela

// --- System parameters (tab_parametro) ------------------------------------
// The keyless readers take whichever row the table returns first; the two
// price-update periods read row 1.

int RetornaEmpresaPadrao();                                // id_empresa: the default own company
int RetornaDiasValidadeCredito();                          // qt_dias_valida_credito
QString RetornaPastaEDI();                                 // nm_pasta_edi: folder of bank files
platform::Decimal RetornaPercentualCreditoFaturamento();   // po_credito_fat
int RetornaPrazoAtualizaPreco();                           // PZ_ATUALIZA_PRECO of row 1
int RetornaPrazoMaxAtualizaPreco();                        // PZ_MAX_ATUALIZA_PRECO of row 1
QString RetornaNomeEmpresa();                              // nm_empresa
QString RetornaExigirCadastroEvento();                     // ST_EXIGIR_CADASTRO_EVENTO
QString RetornaExigirPagtoDiaVendaCred();                  // ST_EXIGIR_PAGTO_DIA_VENDA_CRED
// VL_FATOR_AVALIACAO_<n> for n 1 to 3; any other n throws DatabaseError.
platform::Decimal RetornaFatorAvaliacao(int n);
// True only for the name "st_controlar_estoque_previsto" when that column of
// the parameters dataset holds "S". The dataset is opened when closed and
// then left open, not refreshed.
bool ControlaEstoquePrevisto(const QString& name);

// --- Rights mark ----------------------------------------------------------
// Buttons the user's group may use carry the tag 1 (set when the form is
// shown); code that enables a button later keeps an unmarked one disabled.

bool TagLiberado(int tag);
// The same, on the tag the component carries.
bool TagLiberado(const QObject* button);
// Enables the button when its tag is 1; otherwise leaves it as it is.
void HabilitaBotaoTag(QObject* button);

namespace shared {
// The parameters dataset ("select * from TAB_PARAMETRO" on the main
// connection and the forms' transaction), opened when closed or when the
// main connection now points at another database.
platform::db::Query& parametrosDataset();
}  // namespace shared
