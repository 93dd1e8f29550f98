#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

namespace fiscal {
class DecisoesCalculo;
}

// The financial step of an operation's calculation: the installments
// (mov_financeiro rows of the document) are compared with the header and
// with the settings remembered when they were made; they are kept, refused,
// regenerated after a question, or generated when there are none. Then the
// customer checks tied to them. Everything reads and writes on the
// transaction given (the calculation's unit of work), so a later refusal
// keeps the former installments.

namespace finance {

using platform::Decimal;

// The header's values as the installments last saw them; the form keeps
// them for the document shown and the step updates each one it finds
// changed (so a change is reported once).
struct ParcelasLembradas {
    int idParcCliente = 0;        // id_destinatario_remetente   (1)
    int idParcEmpresa = 0;        // id_empresa                  (2)
    QDate dParcDtEmissao;         // dt_emissao                  (5)
    QDate dDataPrimeiraParc;      // dt_vencto1                  (8)
    QString sStFreteParc;         // st_incluir_frete_parc       (8)
    QString sStImpostosAntec;     // st_imposto_antec            (8)
    Decimal cValorPrimeiraParc;   // vl_primeira_parc            (8)
    int idParcFormaPagto = 0;     // id_tp_pagto                 (9)
    int idParcContaCobranca = 0;  // id_conta                    (10)
    bool Mudou_Plano_Pagto = false;  // the user picked another plan
};

// The settings as the header holds them now (what the form remembers when
// it shows a document).
ParcelasLembradas LeParcelasLembradas(platform::db::Transaction& tr, int idNfComercio);

// The name of a divergence code (1 to 12); empty for any other.
QString RetornaNomeCampoFinanceiro(int codigo);

// "S" when the payment type may not be used by the commercial department;
// empty when the type does not exist.
QString RetornaBloqueioComercialTipoPagto(platform::db::Transaction& tr, int idTpPagto);

struct ContextoFinanceiroCalculo {
    QString sStFinanceiro;          // st_financeiro of the operation type
    ParcelasLembradas* lembradas = nullptr;  // null: the header's current values
    QString sRetorno;               // "Erro" after the two refusals that set it
};

// `ValidaFinanceiroCalculo`. Refusals show their message and throw
// platform::SilentAbort; warnings and the regeneration question go
// through `decisoes`.
void ValidaFinanceiroCalculo(platform::db::Transaction& tr, int idNfComercio, ContextoFinanceiroCalculo& ctx,
                             fiscal::DecisoesCalculo& decisoes);

// `AvisaSaldoCreditoCliente`: the client's credit balance at the company,
// told as a warning when not zero.
void AvisaSaldoCreditoCliente(platform::db::Transaction& tr, int idPessoa, int idEmpresa,
                              fiscal::DecisoesCalculo& decisoes);

// The client's overdue receivables before `hoje` (0 when the warning is
// switched off by ST_AVISO_PENDENCIA_FINANCEIRA), and the question asked
// about them.
int ContaPendenciasCliente(platform::db::Transaction& tr, int idPessoa, const QDate& hoje);
QString PerguntaPendenciasCliente(int quantidade);

// Pending entries (stock movement 3) of the supplier.
int ContaEntradasPendentesFornecedor(platform::db::Transaction& tr, int idPessoa);

}  // namespace finance
