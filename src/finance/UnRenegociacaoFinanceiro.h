#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

// The renegotiation of an open payable or receivable: a new due date with
// the fine and the daily interest of the delay, its collection data reset so
// that it goes into the next remittance again, a dated remark in its notes
// and, when it had gone to the bank, the finance task "Baixar Título no
// Banco".

namespace finance {

// The amounts of the dialog, as shown and typed (cents).
struct ValoresRenegociacao {
    platform::Decimal complementar;     // VL_OUTROS
    platform::Decimal monetaria;        // VL_MONETARIA
    platform::Decimal multa;            // VL_MULTA
    platform::Decimal juros;            // VL_JUROS
    platform::Decimal outrosAcrescimos; // VL_OUTROS_ACRESCIMOS (with the re-issue fee)
    platform::Decimal variacaoCambial;  // VL_VARIACAO_CAMBIAL
    platform::Decimal desconto;
    platform::Decimal abatimento;
    platform::Decimal outrasReducoes;
};

// The document as the dialog loads it, with the percentages that apply.
struct DocumentoRenegociacao {
    int id = 0;
    int tipoMov = 0;
    int idPessoa = 0;
    int idConta = 0;
    int idNfComercio = 0;
    int idSituacao = 0;
    int arquivoCobranca = 0;    // NO_EDI_ARQUIVO_COB: above 0 it went to the bank
    QString numeroCobranca;     // NO_DOC_COBRANCA
    QString nomeConta;
    QDate emissao;
    QDate vencimentoAnterior;   // DT_VENCTO_ORIG, or DT_VENCTO while it has none
    platform::Decimal principal;
    platform::Decimal retencao;  // the five withheld taxes
    platform::Decimal poMulta;   // the account's, else the system's, else 0
    platform::Decimal poJuros;   // a month; the same order
    QString observacao;          // DS_OBSERVACAO
    ValoresRenegociacao valores; // as loaded: fine and interest 0
};

// Reads the document and checks that it may be renegotiated: a transfer
// motive, a settled document or one of a type other than 1 and 2, a zero
// principal and a document whose boleto was issued are refused. The other
// additions carry the system's boleto re-issue fee.
DocumentoRenegociacao CarregaRenegociacao(platform::db::Transaction& tr, int idFinanceiro);

// The due date before the first renegotiation: DT_VENCTO copied into an
// empty DT_VENCTO_ORIG of the open document, committed at once (the
// renegotiation's opening step).
void GravaVencimentoOriginal(int idFinanceiro);

// Days from the prior due date to the new one (negative before it).
int atrasoRenegociacao(const QDate& anterior, const QDate& novo);
// Fine: the percentage of the principal once, from one day late; else 0.
platform::Decimal multaRenegociacao(platform::Decimal principal, platform::Decimal percentual, int atraso);
// Interest: principal x percentage / 100 / 30 a day late; else 0.
platform::Decimal jurosRenegociacao(platform::Decimal principal, platform::Decimal percentualMes, int atraso);
// The updated value: principal, additions, minus deductions and retention.
platform::Decimal valorAtualizado(const DocumentoRenegociacao& doc, const ValoresRenegociacao& v);
// "( 2,00 % )" and "( 3,00 % a.m.)" (the interest over the delay, one day at
// least, brought to a month).
QString rotuloMulta(platform::Decimal multa, platform::Decimal principal);
QString rotuloJuros(platform::Decimal juros, platform::Decimal principal, int atraso);

// What the user confirms.
struct Renegociacao {
    QDate novoVencimento;
    QDate vencimentoAnterior;  // the prior due date written (replaced by "Copiar do Novo Vencto")
    ValoresRenegociacao valores;
    int idSituacao = 0;
    QString notas;             // this renegotiation's notes
};

// The remark put ahead of the document's notes.
QString observacaoRenegociacao(const DocumentoRenegociacao& doc, const Renegociacao& r, const QString& usuario,
                               const QString& situacaoAnterior, const QString& situacaoNova, const QDateTime& agora);

// Stores the renegotiation as one unit of work on a transaction of its own:
// the document, the task of a title that went to the bank and the log of a
// replaced prior due date commit together, or nothing is written. An empty
// new due date is refused.
void GravaRenegociacao(const DocumentoRenegociacao& doc, const Renegociacao& r);
void GravaRenegociacao(platform::db::Transaction& tr, const DocumentoRenegociacao& doc, const Renegociacao& r);

}  // namespace finance
