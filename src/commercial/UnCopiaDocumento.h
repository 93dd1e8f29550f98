#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>

namespace platform::db {
class Transaction;
}

// "Copiar Documento": a commercial operation copied into a new operation of
// another type (a return, the receiving company's entry of a transfer, a
// complementary NF-e, an order turned invoice), and the integrity control
// that binds a copy to its origin.

namespace commercial {

using platform::Decimal;

// The copy dialog's choices.
struct OpcoesCopiaDocumento {
    int idNatDestino = 0;                 // the copy's operation type
    QDate emissao;                        // DT_EMISSAO of the copy
    QDate saidaEntrada;                   // DT_SAIDA_ENTRADA of the copy
    bool atualizaVencimento = true;       // shift the copied installments' due dates
    bool cancelarPendencia = true;        // the origin's pending stock and installments cancelled
    bool composicao = false;              // items built from the products' compositions
    bool integridade = false;             // the copy bound to its origin
    bool copiarParcelas = false;          // the installments copied
    bool incluirSaldoProduto = false;     // only what earlier copies did not carry
    bool naoCopiarReferencia = false;     // no client order, our order, NF-e key or trip event
    bool naoCriarVinculo = false;         // no link between origin and copy
    bool usarProdutoSubstituto = false;   // products replaced by their stock-entry substitutes
    Decimal fator = Decimal(1);           // every monetary value multiplied by it
    QString serieOrigem;                  // the origin's series and number, for "Nosso Pedido"
    QString numeroOrigem;
    int usuario = 0;                      // who copies (event log)
};

// What the operation form offers in the dialog for a document.
struct PreparacaoCopia {
    int idNatSugerida = 0;
    QDate emissao;
    QDate saidaEntrada;
    QString serie;
    QString numero;
    bool composicao = false;
    bool integridade = false;
    bool copiarParcelas = true;
    bool incluirSaldoProduto = false;
    bool automatico = false;          // ST_DUPLICAR_SEM_CONFIRMACAO: copies without asking
    bool imprimirAposCopiar = false;  // ST_IMPRIMIR_APOS_DUPLICAR
    bool segundaSugestao = false;     // the type's second suggestion is in use
    // "ATENÇÃO: Este documento já foi copiado em dd/mm/yyyy hh:mm"; empty
    // when the document was never copied or the second suggestion is used.
    QString avisoJaCopiado;
};

// The preparation of the dialog from the document's operation type. Refuses
// (message, then the silent abort) a transfer between own companies whose
// recipient is not one of them, and the second suggestion while the first
// copy is missing and the parameters ask for it. `hoje` dates a transfer.
PreparacaoCopia PreparaCopiaDocumento(platform::db::Transaction& tr, int idNfComercio, const QDate& hoje);

// The copy: the origin marked (copied, returned, pendencies cancelled, its
// phase and, for a printed origin, its unpaid commissions deleted), the new
// operation with its lines, installments, serial numbers and expenses, the
// adjustments the options ask for and the event rows 6, 10 and 1. One unit
// of work on a transaction of its own: a refusal or a failure leaves the
// database as it was. `passo` is told after each stage (13 in all).
// Returns the new operation's id.
int CopiaDocumento(int idOrigem, const OpcoesCopiaDocumento& opcoes, const std::function<void()>& passo = {});
// The same inside the caller's unit of work; nothing committed.
int CopiaDocumento(platform::db::Transaction& tr, int idOrigem, const OpcoesCopiaDocumento& opcoes,
                   const std::function<void()>& passo = {});

// The origin's commissions as a copy leaves them: a printed origin whose
// type passes the commission to its copies loses its commission rows, unless
// some reached the financial side (then a warning, and they stay).
void ComissoesOrigemCopia(platform::db::Transaction& tr, int idOrigem);

// The operation types a copy may take, by internal code or by name.
OpcoesLista NaturezasCopia(platform::db::Transaction& tr, bool porCodigo);

// Pieces of the copy, for the dialog and the tests.
// The referenced NF-e key a return or complementary copy carries.
QString FcChaveAcessoNfAnterior(platform::db::Transaction& tr, int idNf, int idNatDestino);
// The note of the copy: the type's observation with "<no_documento>" and
// "<dt_emissao>" filled from the operation, after the operation's own note.
QString MontaObservacaoNatureza(platform::db::Transaction& tr, int idNatOperacao, int idNfComercio);
// Both types return goods (st_retorno or st_devolucao "S").
bool NaturezasDeRetorno(platform::db::Transaction& tr, int idNatOrigem, int idNatDestino);
// A complementary NF-e type copied into another complementary one.
bool VerificaComplementarReferenciada(platform::db::Transaction& tr, int idNatOrigem, int idNatDestino);

// The integrity control. Calcular's step: every copy of the document that
// asks for it, and its own origin when it asks, compared with it; refuses
// after naming every difference.
void VerificaIntegridadeDocumentosGerados(platform::db::Transaction& tr, int idNfComercio);
// Compares the document with another one: company, seller, recipient, the
// total quantity and each product of the other one. Shows one warning per
// difference, then aborts silently when there was any.
void ComparaDocumentoIntegridade(platform::db::Transaction& tr, int idNfComercio, int idOutro);
// "Alterar Integridade": switches the control, logs event 14 (now on) or
// 15 (now off), one unit of work. Returns whether the control is now on.
bool AlteraIntegridadeDocumento(int idNfComercio, int usuario);

}  // namespace commercial
