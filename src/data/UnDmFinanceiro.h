#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <map>
#include <memory>

// The finance data module: the financial documents (payables and
// receivables), the current accounts and their movements, and the small
// finance registers. Its datasets run on the main connection's
// IBTransaction; the rules are attached by the finance area.

class TdmFinanceiro {
public:
    // Builds the datasets on the main connection (closed); their fields are
    // declared from the catalogue at once when the connection is attached,
    // else by DeclaraCampos once it is.
    TdmFinanceiro();
    void DeclaraCampos();
    TdmFinanceiro(const TdmFinanceiro&) = delete;
    TdmFinanceiro& operator=(const TdmFinanceiro&) = delete;

    // Work queries of the handlers, on IBTransaction.
    platform::db::Query IBQ_Gen;
    platform::db::Query IBQ_Procura;

    // Financial documents (mov_financeiro, keys from GEN_MOV_FINANCEIRO_ID_PRY):
    // the one being edited, and the installments of one operation (param
    // id_nf_comercio). The rules are finance::InstalaRegrasFinanceiro's.
    platform::db::DataSet IBQ_Financeiro;
    platform::db::DataSet IBQ_Financeiro_NF;
    // The lists the movements screen reads for its combos, by name
    // ("pessoas"), reopened by it: IBQ_Financeiro's name columns read some
    // of them, so they live as long as the dataset does.
    std::map<QString, std::unique_ptr<platform::db::Query>> ListasMovimentos;
    // The work statements of their rules: the account movement pointed back
    // to its document, its value and its date; the next document number
    // (SP_GEN_MOV_FINANCEIRO_DOC, output ID); the motives read for their
    // cost centre; the cost-centre split of the current document; the
    // current user's logged events on the current document (:id, :idUsuario).
    platform::db::Query IBQ_ALTERA_ID_CONTA;
    platform::db::Query IBQ_ALTERA_VALOR_MOV_CONTA;
    platform::db::Query IBQ_ALTERA_DATA_MOV_CONTA;
    platform::db::StoredProc IBS_GEN_MOV_FINANCEIRO_DOC;
    platform::db::Query IBQ_TAB_MOTIVO_FINANC;
    platform::db::Query IBQ_Mov_Financeiro_CentroCusto;
    platform::db::Query qr_evento;
    // Set by the movement form only while it cancels a commission payment:
    // the save then skips the date notices and the commission steps.
    bool CancelarPagamentoComissao = false;
    // Kept by the movement form and its dialogs.
    bool BAixado = false;
    // --- current accounts, account movements and the finance registers ----
    // Cached updates on IBTransaction unless marked as a list; rules attached
    // by finance::InstalaRegrasContaCorrente and
    // finance::InstalaRegrasCadastrosFinanceiros.
    platform::db::DataSet IBQ_MOV_CONTA;   // mov_conta by date
    platform::db::DataSet IBQ_CAD_CONTA;   // cad_conta by name
    platform::db::DataSet IBQ_CentroCusto;
    platform::db::DataSet IBQ_GrupoCusto;
    platform::db::DataSet IBQ_MotivoFinanceiro;
    platform::db::DataSet IBQ_GruposMotivo;
    platform::db::DataSet IBQ_CAD_MOTIVO_CONTABIL;
    platform::db::DataSet IBQ_CAD_CONTA_CONTABIL_ESPECIFICA;
    platform::db::DataSet IBQ_TipoCobranca;
    platform::db::DataSet IBQ_TAB_MOTIVO_CONTA;
    platform::db::DataSet IBQ_Grupo_Conta;
    platform::db::DataSet IBQ_TAB_CONVERTE_HISTORICO_CONTA;
    platform::db::DataSet IBQ_CadastroCheque;
    platform::db::DataSet IBQ_CadastroMoedaEstrangeira;
    platform::db::DataSet IBQ_CadastroCotacaoMoedaEstrangeira;
    platform::db::DataSet IBQ_FaturaPrevisto;
    platform::db::DataSet IBQ_PrazoFaturamento;
    platform::db::DataSet IBQ_ConsultarPrevisaoVenda;  // calcPO_VENDA_DINHEIRO, calcDiaSemana
    platform::db::DataSet IBQ_Situacao_Cobranca;
    platform::db::DataSet IBQ_tp_Rateio;
    platform::db::DataSet IBQ_tp_rateio_valores;  // param idRateio
    // Lists (read only).
    platform::db::Query IBQ_ConsultaCodigoMotivoContabil;  // param iidMotivoMovimentoFinanceiro
    platform::db::Query IBQ_fix_instrucoes_cobranca;
    platform::db::Query IBQ_ConsultarInstrucaoCobranca;
    platform::db::Query IBQ_TipoMovFinanceiro;
    platform::db::Query IBQ_TPPagto;
    platform::db::Query IBQ_FIX_TP_MOV_CONTA;
    platform::db::Query IBQ_Empresa;
    platform::db::Query IBQ_PESSOAS;
    platform::db::Query IBQ_PesquisaCliente;  // param id_pessoa
    platform::db::Query IBQ_TAB_CENTRO_CUSTO;
    platform::db::Query IBQ_FichaFinanceira;  // param id_pessoa
    platform::db::Query IBQ_Parametros;       // tab_parametro
    void PreparaContas();
    void DeclaraCamposContas();

private:
    bool declarados_ = false;
};

// The one instance, created by the program after DmDezeridi (null before and
// after).
extern TdmFinanceiro* dmFinanceiro;
