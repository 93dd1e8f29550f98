#pragma once

#include <QDate>
#include <QString>

// The installment lines of a commercial operation (tab "5.Pagamentos"):
// the single-installment buttons on dmFinanceiro->IBQ_Financeiro_NF, the
// plan change, the renumbering on the document number and the check for
// paid installments. Logic only: the operation form binds its buttons and
// fields to these functions.

namespace finance {

// What the installment rules need of the operation form: the document and
// the values the header shows (they may not be saved yet).
struct FormularioParcela {
    int idNfComercio = 0;      // iIdNfComercio
    int idPessoa = 0;          // iIdPessoa
    int idEmpresa = 0;         // iIdEmpresa
    QDate dtEmissao;           // the issue date shown on tab 1
    int idNatOperacao = 0;     // the header's operation type
    int idMotivoFinanc = 0;    // iIdMotivoFinanc: the operation type's motive
    int idTpMovFinanc = 0;     // iIdTPMovFinanc: that motive's financial kind
    int idCentroCusto = 0;     // iIdCentroCusto: used when above 0
    int idPlanoPagto = 0;      // the header's payment plan (0: none)
    int idTpPagto = 0;         // the header's payment type (0: none)
};

// The form's values as the stored header gives them (read on IBTransaction):
// person, company, issue date, operation type and its motive with the
// motive's kind and cost centre, plan and payment type.
FormularioParcela FormularioDoDocumento(int idNfComercio);

// Who changes the row: the user on the tab, or the generation from the plan
// (whose cash and due-date settlements are its own and not refused as paid).
enum class OrigemParcela { Usuario, Geracao };

// True when the payment type has ST_BLOQUEIO_COMERCIAL = "S".
bool RetornaBloqueioComercialTipoPagto(int idTpPagto);

// "Salvar (4)": saves the installment being edited or inserted in
// IBQ_Financeiro_NF. Without an edit: silent abort. A user's edit of a paid
// installment, or of one whose payment type (stored, or the header's for a
// new row) is blocked for the commercial side, is cancelled with "Não permite
// alterar parcela baixada ou com forma de pagto bloqueada para o Comercial";
// for a generated row only a settled one of a blocked type is refused. A new
// row takes its key from SP_GEN_MOV_FINANCEIRO_ID_PRY; the form's document,
// person, company and issue date are written; a "/A" row (or every row when
// the plan applies its first motive to all) takes the plan's first motive
// and account; the cost centre; the net value VL_BAIXA with the plan's
// collection expense deducted into VL_OUTRAS_REDUCOES. Without a payment
// type: "Informe a Forma de Pagto da Parcela" (the row stays in edit). The
// row is posted and applied on IBTransaction; with `commit` the transaction
// is committed, without it the caller's unit of work holds it.
// Refusals show their message and throw platform::SilentAbort.
void SalvaParcelaOperacao(const FormularioParcela& form, OrigemParcela origem, bool commit);

// "Incluir (4)": saves an installment being edited first (committing), then
// inserts a row of the document with the operation type's motive, its
// financial kind (the operation type's stock type, 2 when it has none), the
// motive's cost centre, the header's issue date, company and payment type.
void IncluiParcelaOperacao(const FormularioParcela& form);

// "Excluir (4)": asks "Excluir este registro ?" (No default; No returns
// false); a paid installment or one of a blocked payment type is refused
// with "Não permite excluir parcela baixada ou com forma de pagto bloqueada
// para o Comercial"; otherwise the row is deleted, applied and committed.
bool ExcluiParcelaOperacao();

// The header's payment plan changed (`RxDBLookupCombo5Change`).
struct MudancaPlano {
    bool consultarPlanoHabilitado = false;  // "Consultar Plano de Pagto"
    // The header's ST_INCLUIR_FRETE_PARC and ST_IMPOSTO_ANTEC from the plan
    // ("S"/"N"); empty without a plan (left as they are).
    QString stIncluirFreteParc;
    QString stImpostoAntec;
    bool mudouPlanoPagto = false;  // Mudou_Plano_Pagto and bAvisoParcela
};
MudancaPlano MudancaPlanoPagto(int idPlanoNovo, int idPlanoGravado);

// `DBEdit2Exit`: every installment of the document takes the number
// nrNotaFiscal + "/" + the part of its old number behind the slash,
// committed. Paid installments and those of a payment type blocked
// for the commercial side keep their number; those whose number would have
// changed are named in a warning.
// IBQ_Financeiro_NF is reloaded when it is open.
void RenumeraParcelasDocumento(int idNfComercio, const QString& nrNotaFiscal);

// `VerificaDuplicatas`: bDuplicatasBaixadas, true when an installment of the
// document has a payment date (read on IBTransaction).
bool VerificaDuplicatas(int idNfComercio);

}  // namespace finance
