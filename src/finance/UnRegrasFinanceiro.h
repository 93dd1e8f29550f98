#pragma once

#include "data/UnDmFinanceiro.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

namespace finance {
using platform::db::DataSet;
}

// The rules of the financial documents of dmFinanceiro: IBQ_Financeiro (a
// payable or receivable on the financial-movements form) and
// IBQ_Financeiro_NF (the installments of one commercial operation). Defaults
// of a new document, the ordered checks and derived values of a post, the
// account movement kept in step with a settled document, the duplicate-number
// warning, the delete guards and the calculated totals. Attached to the
// datasets' events by InstalaRegrasFinanceiro; a document is stored by
// SalvaFinanceiro and removed by ExcluiFinanceiro, each one unit of work.

namespace finance {

// What the rules share with the financial-movements form while it is open.
// The screen implements it and registers itself; without a screen the rules
// use a plain instance that stands for "no form open": the row itself gives
// the creditor/debtor and company names and the remembered settlement date,
// and nothing is shown or moved.
class TelaMovimentoFinanceiro {
public:
    virtual ~TelaMovimentoFinanceiro() = default;

    // Open the person search on the next insert (set after every post).
    bool it_bAbrirTelaPesquisaPessoa = false;

    virtual bool aberta() const { return false; }
    // The form is the active screen (the buttons and the cost-centre split
    // follow the current row only then).
    virtual bool ativa() const { return false; }
    // The texts the creditor/debtor (lkCredorDevedor) and own-company
    // (LkEmpresa) combos show; without a form, the persons' search names.
    virtual QString textoCredorDevedor(const DataSet& ds) const;
    virtual QString textoEmpresa(const DataSet& ds) const;
    virtual bool credorDevedorComFoco() const { return false; }
    // The settlement date remembered when the record was opened; without a
    // form, the stored one.
    virtual QDate databaixa(const DataSet& ds) const;

    // Data page shown, day and status labels hidden, "Credor/Devedor" caption.
    virtual void preparaNovoDocumento() {}
    virtual void abrir_campos() {}
    virtual void lkCredorDevedorChange() {}
    // Hands a typed settlement value over before the post (the focus leaves
    // the settlement-value edit for the settlement-date edit).
    virtual void confirmaValorBaixa() {}
    // VL_BAIXA := VL_PAGO while editing or inserting.
    virtual void CalcularValorBaixa(DataSet& ds);
    virtual void CaptionForm() {}
    virtual void GerarCentroCustoFinanceiro() {}
    virtual void MensagemData() {}
    virtual void VerificaOcorrencia(int /*idPessoa*/, const QString& /*nome*/) {}
    // Lbl_DiaSemana, LabelStatus and Label_Dias emptied.
    virtual void limpaRotulos() {}
    // btnCadastroCliente and BitBtn2 enabled after their combos and rights.
    virtual void atualizaBotoes() {}
};

void setTelaMovimentoFinanceiro(TelaMovimentoFinanceiro* tela);
TelaMovimentoFinanceiro& telaMovimentoFinanceiro();

// What the installment rules share with the commercial-operation form. The
// operation's screen implements it; without one the operation header of
// dmProdutos stands for the form's current operation and recipient.
class TelaParcelasOperacao {
public:
    virtual ~TelaParcelasOperacao() = default;
    virtual bool aberta() const { return false; }
    virtual int operacaoAtual() const;      // the form's current operation id (0: never saved)
    virtual int destinatarioAtual() const;  // the form's current recipient
    virtual void HabilitaBotoes(bool /*sim*/) {}
    virtual void mostraAbaParcelas() {}           // TabSheet3
    virtual void habilitaGradeParcelas(bool /*sim*/) {}  // RxDBGrid2
    virtual void posicionaNatureza(int /*idNatOperacao*/) {}
    // The record toolbar's Save (stores the operation header).
    virtual void salvaCabecalho() {}
};

void setTelaParcelasOperacao(TelaParcelasOperacao* tela);
TelaParcelasOperacao& telaParcelasOperacao();

// Attaches the rules to the financial datasets of the module.
void InstalaRegrasFinanceiro(TdmFinanceiro& dm);

// Saves the document being inserted or edited in IBQ_Financeiro as one unit
// of work on IBTransaction: the post with its checks, the commission rows
// cleared, the account movement and the log rows, the row applied, then
// commit. A refusal or failure leaves nothing of it written (the
// row stays in the dataset with the user's values) and is raised.
void SalvaFinanceiro(TdmFinanceiro& dm);

// Deletes the current document of IBQ_Financeiro. A refusal changes
// nothing; otherwise the row and its delete log are one unit of work.
void ExcluiFinanceiro(TdmFinanceiro& dm);

// The totals of a document: reductions, additions and the net amount
// (document - reductions + additions + exchange variation); missing values
// count as 0.
platform::Decimal totalReducoes(const DataSet& ds);
platform::Decimal totalAcrescimos(const DataSet& ds);
platform::Decimal valorPago(const DataSet& ds);

// The variant itself, or 0 (kind "I") or empty text (kind "S") for a null.
QVariant TrataValorNulo(const QVariant& valor, const QString& tipo);

// Whether a commission posting of the document was already paid, and the
// warning that says so.
bool comissaoPaga(int idFinanceiro, platform::db::Transaction& tr);
extern const QString kComissaoPaga;

}  // namespace finance

// Commissions of a financial document. Both run on the transaction given
// (the caller's unit of work commits them) or, without one, on the general
// transaction, committed at once.
//
// When commission rows of the document were already paid, warns "Não é
// possivel alterar a comissão pois já foram gerados pagamentos da comissão
// desta duplicata." and returns 1; otherwise deletes the document's rows and
// returns 0. An id of 0 does nothing and returns 0.
int ExcluiComissaoFinanceiro(int idFinanceiro, platform::db::Transaction* transacao = nullptr);
// Marks st_calc_comissao of a document of an operation: "S" when the
// operation type's st_comissao_pagar is "S", else "N". 0 does nothing.
void DefineCalculoComissaoFinanceiro(int idFinanceiro, platform::db::Transaction* transacao = nullptr);
