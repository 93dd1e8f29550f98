#pragma once

#include "reports/UnRelContasPagarReceber.h"

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The selections of four financial reports: the documents issued in a
// period with their summary by motive, the documents included or last
// changed in a period, the post-dated cheques and the open receivables by
// seller. Every key, date and typed text is a bound parameter; each
// deduction and addition column is coalesced on its own.
namespace reports {

// A selection whose column depends on the options: the stamp read, or the
// seller (the operation's or the client's).
struct SelecaoComColuna : SelecaoFinanceira {
    QString coluna;
};

// The side of the documents: 0 every type, 1 payments, 2 receipts.
enum class LadoMovimento { Todos = 0, Pagamentos = 1, Recebimentos = 2 };

// Documents issued in a period ("Relatório de Movimentos Financeiros").
struct OpcoesMovimentoFinanceiro {
    QDate inicio, fim;
    int empresa = 0;
    int motivo = 0;
    LadoMovimento lado = LadoMovimento::Todos;
    QString restricao;  // the login's condition on mf and tmf
};
SelecaoFinanceira SelecaoMovimentoFinanceiro(const OpcoesMovimentoFinanceiro& opcoes);
// One row per document by issue date, number and person: DT_EMISSAO,
// NO_DOCUMENTO, NM_PESQUISA, DS_HISTORICO, DT_VENCTO, VL_ORIGINAL,
// VL_DEDUCOES, VL_ACRESCIMOS, VL_BAIXA, DT_BAIXA, NM_CONTA,
// NO_DOC_COBRANCA, DS_OBSERVACAO.
QString SqlMovimentoFinanceiro(const SelecaoFinanceira& selecao);
// One row per side and motive, receipts first: GRUPO (1 payments for types
// 1, 3 and 5, 2 receipts), ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, QUANTIDADE,
// VALOR_ORIGINAL, TOTAL_DEDUCOES, TOTAL_ACRESCIMOS, VALOR_TOTAL,
// PRAZO_MEDIO (the days from issue to due date times the document's
// value; a side's average term divides its sum by the side's VALOR_TOTAL).
QString SqlResumoMovimentoFinanceiro(const SelecaoFinanceira& selecao);
// The average term of a side in days: Σ days × value / Σ value; null
// (nothing printed) when the values add up to zero.
std::optional<platform::Decimal> PrazoMedio(platform::Decimal prazo, platform::Decimal base);

// Documents included or last changed in a period ("Relatório de
// Atualizações no Movimento Financeiro").
struct OpcoesAlteracaoMovimento {
    QDate inicio, fim;  // the end date takes its whole day
    bool alteracoes = false;  // the last change's stamp, else the inclusion's
    int usuario = 0;
    LadoMovimento lado = LadoMovimento::Todos;
    QString restricao;
};
SelecaoComColuna SelecaoAlteracaoMovimento(const OpcoesAlteracaoMovimento& opcoes);
// One row per document by the stamp: DH_ATUALIZACAO (the chosen stamp),
// NM_USUARIO, NO_DOCUMENTO, NM_PESQUISA, DS_HISTORICO, DT_VENCTO,
// VL_ORIGINAL, VL_DEDUCOES, VL_ACRESCIMOS, VL_BAIXA, DT_BAIXA, DS_OBSERVACAO.
QString SqlAlteracaoMovimento(const SelecaoComColuna& selecao);
// One row per motive (documents without one under a null motive, counted
// as none): DS_MOTIVO_FINANC, QUANTIDADE, VALOR_ORIGINAL, TOTAL_DEDUCOES,
// TOTAL_ACRESCIMOS, VALOR_TOTAL.
QString SqlResumoAlteracaoMovimento(const SelecaoComColuna& selecao);

// Post-dated cheques ("Relatório de Cheques Pré-Datados").
enum class DataCheque { Emissao = 0, Entrega = 1, Recebimento = 2, Vencimento = 3 };
struct OpcoesCheque {
    DataCheque data = DataCheque::Vencimento;
    QDate inicio, fim;
    bool recebidos = true, entregues = true;
    int recebidoDe = 0;    // 0: anyone (or the lookup is disabled)
    int entreguePara = 0;
    int empresa = 0;
    QString banco;  // typed; trimmed, blank adds nothing
};
// Empty when the options are valid, else the message to show.
QString ValidaCheque(const OpcoesCheque& opcoes);
SelecaoFinanceira SelecaoCheques(const OpcoesCheque& opcoes);
// One row per cheque by due date: ID_CHEQUE, DT_VENCIMENTO, VL_CHEQUE,
// NO_CNPJ_CPF, NM_EMITENTE, DT_EMISSAO, CD_BANCO, CD_AGENCIA, CD_CONTA,
// NR_CHEQUE, NM_RECEBIDO, DT_RECEBIMENTO, NM_EMPRESA, NM_ENTREGUE,
// DT_ENTREGA.
QString SqlCheques(const SelecaoFinanceira& selecao);

// Open receivables of commercial operations by seller ("Relatório de
// Contas a Receber por Representante").
struct OpcoesPendenciaVendedor {
    QDate inicial;  // invalid: no lower bound
    QDate final;
    int empresa = 0;
    int vendedor = 0;
    int situacao = 0;
    bool vendedorCliente = false;  // the client's seller, else the operation's
    bool mostrarRecebto = false;   // type 4 besides type 2
    QList<int> ignorar;            // situations left out when no single one is chosen
    QString restricao;
};
SelecaoComColuna SelecaoPendenciaVendedor(const OpcoesPendenciaVendedor& opcoes);
// One row per document by seller, due date and number: ID_VENDEDOR,
// VENDEDOR, DT_VENCTO, NO_DOCUMENTO, NM_PESQUISA, VL_BAIXA,
// DS_SITUACAO_COBRANCA, DT_SITUACAO_COBRANCA, NO_FONE, NM_CONTATO (the
// client's first collection contact).
QString SqlPendenciaVendedor(const SelecaoComColuna& selecao);

// The motives of one side (every motive for Todos), by description.
std::vector<ItemListaRelatorio> MotivosDoLado(platform::db::Transaction& tr, LadoMovimento lado);
// The users, by name.
std::vector<ItemListaRelatorio> UsuariosRelatorio(platform::db::Transaction& tr);
// The system's name of the parameters (NM_SISTEMA), trimmed; empty when none.
QString NomeSistemaParametros(platform::db::Transaction& tr);

}  // namespace reports
