#pragma once

#include "finance/UnBaixaLote.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::db {
class Database;
class Transaction;
}

// The batch actions of "Gestão Financeira" over the documents of a scope:
// one processing of "3A. Processamentos" or "Outras Ações" of "3D. Cobrança
// Bancária", or the alterations toggled on "3B. Alterar Informações". The
// refusals come first, before anything is written: those of the inputs,
// then those of every document of the scope. Each document is then changed
// on its own unit of work (its cost-centre split, its client's credit and
// the log with it), through the document's editable row: only the columns
// changed are written, and a document another workstation changed
// meanwhile stops the run.

namespace finance {

enum class AcaoLote {
    ExecutarMarcadas,          // "Executar Todas as Ações Marcadas"
    CancelarDocCob,            // "Cancelar Documento de Cobrança"
    MarcarGerarArqCob,         // "Marcar para Gerar Arquivo de Cobrança"
    ApagarNumViagem,           // "Apagar Nº da Viagem"
    ApagarDataExtrato,         // "Apagar Data do Extrato"
    GravarDataExtrato,         // "Gravar Data do Extrato"
    AtualizarCentroCusto,      // "Atualizar com Centro de Custo do Credor / Devedor"
    CancelarBaixa,             // "Cancelar a Baixa"
    DesvincularOpeCom,         // "Desvincular da Operação Comercial"
    DesvincularContaCC,        // "Desvincular do Movimento de Conta Corrente"
    FazerBaixa,                // "Fazer a Baixa (1)"
    AlterarVenctoDiaUtil,      // "Alterar o Vencimento para um Dia Útil"
    AlterarEmissaoIgualVencto, // "Alterar a Emissão para igual ao Vencimento"
    CapturarContaCorrente,     // "Capturar a Conta Corrente do Movimento de Conta Corrente"
    CapturarDataExtrato,       // "Capturar a Data do Extrato do Movimento de Conta Corrente"
    BloquearCredito,           // "Bloquear Crédito dos Clientes"
    DesbloquearCredito,        // "Desbloquear Crédito dos Clientes"
    Excluir,                   // "Excluir o Movimento Financeiro"
};

// The fifteen toggles of "3B. Alterar Informações" with their values; a
// lookup left empty is none.
struct AlteracoesLote {
    bool credorDevedor = false;
    std::optional<int> pessoa;
    bool motivo = false;
    std::optional<int> idMotivo;
    bool contaCorrente = false;
    std::optional<int> conta;
    bool situacaoCobranca = false;
    std::optional<int> situacao;
    bool formaPagto = false;
    std::optional<int> tpPagto;
    bool historico = false;
    QString textoHistorico;
    bool numViagem = false;
    QString textoViagem;
    bool numCheque = false;
    QString textoCheque;
    bool codBanco = false;
    QString textoBanco;
    bool valorPrincipal = false;
    platform::Decimal principal;
    bool diaVencto = false;
    int dia = 0;
    bool vencto = false;
    QDate dataVencto;
    bool dataSitCobranca = false;
    QDate dataSituacao;
    bool dataExtrato = false;
    QDate novaDataExtrato;
    bool baixa = false;  // "Fazer a Baixa (2)"
    QDate dataBaixa;

    bool algumaMarcada() const;
};

// The refusals of the inputs, in order (`dataBaixa1` is the date of "Fazer
// a Baixa (1)").
std::optional<RecusaBaixaLote> ValidaEntradasAlteracaoLote(AcaoLote acao, const AlteracoesLote& alt, const QDate& dataBaixa1,
                                                           const QDate& hoje);

// What the refusals read of a document.
struct DocumentoAlteracao {
    int id = 0;
    QString documento;
    int tipo = 0;
    bool transferencia = false;
    bool operacao = false;      // linked to a commercial operation
    bool baixado = false;
    bool boletoOuRemessa = false;
    bool movimentoConta = false;
    bool semConta = false;
    bool comissaoGerada = false;
};
std::vector<DocumentoAlteracao> LeDocumentosAlteracao(platform::db::Transaction& tr, const QList<int>& ids);

// The first document of the scope that refuses the action, with its text.
// `tipoNovoMotivo` is the movement type of the motive chosen (0 when none).
std::optional<RecusaBaixaLote> ValidaDocumentosAlteracaoLote(AcaoLote acao, const AlteracoesLote& alt,
                                                             const std::vector<DocumentoAlteracao>& docs, int tipoNovoMotivo);
int TipoMovimentoMotivo(platform::db::Transaction& tr, int idMotivo);

// "Confirma a alteração de 1 registro com o valor total de R$ 10,00?" or
// "... de 3 registros ...".
QString PerguntaConfirmacaoLote(qint64 qtde, const platform::Decimal& total);

// The parameters' text for a credit block in batch (TX_BLOQUEIO).
QString TextoBloqueioParametro(platform::db::Transaction& tr);

// Who acts and what the block writes.
struct ContextoAlteracaoLote {
    int usuario = 0;
    QString textoBloqueio;  // the parameters' TX_BLOQUEIO
    QDate dataBaixa1;       // "Fazer a Baixa (1)" "no dia"
    QDateTime agora;
};

// A run stopped part-way: the documents before it stay changed.
class AlteracaoLoteInterrompida : public std::runtime_error {
public:
    AlteracaoLoteInterrompida(const QString& mensagem, int alterados)
        : std::runtime_error(mensagem.toStdString()), alterados(alterados) {}
    QString mensagem() const { return QString::fromStdString(what()); }
    int alterados;
};

// Changes the documents one by one, each committed on its own; `passo` is
// called after each (the screen repaints and steps its progress). Answers
// how many were changed.
int ExecutaAlteracaoLote(platform::db::Database& banco, AcaoLote acao, const AlteracoesLote& alt, const QList<int>& ids,
                         const ContextoAlteracaoLote& ctx, const std::function<void(int)>& passo = {});

// The per-document routines, on the caller's transaction.
void ExcluiMovimentoFinanceiro(platform::db::Transaction& tr, int idFinanceiro);
void RateiaCentroCustoPessoa(platform::db::Transaction& tr, int idFinanceiro);
void BloqueiaCreditoCliente(platform::db::Transaction& tr, int idPessoa, const QString& texto, int usuario,
                            const QDateTime& agora);
void DesbloqueiaCreditoCliente(platform::db::Transaction& tr, int idPessoa, int usuario, const QDateTime& agora);

}  // namespace finance
