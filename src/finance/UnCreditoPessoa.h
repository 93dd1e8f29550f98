#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Credit checks of persons and of commercial operations.
//
// The checks read on the general transaction (committed rows only) and show
// the credit windows of the financial movements through finance::JanelasCredito,
// which the finance screens install at start-up; the rules never include a
// form.

namespace finance {

// The kinds of restriction VerificaRestricaoCreditoPessoa looks for.
enum TipoRestricaoCredito {
    kLimiteUltrapassado = 1,  // open receivables above a positive limit
    kCreditoComRestricoes = 2,  // credit status 2
    kCreditoBloqueado = 3,  // credit status 3
};

// What the restriction window shows on top of the person's own data.
struct AvisoRestricaoCredito {
    int idPessoa = 0;
    QString titulo;  // the caption of the window's label
    bool amarelo = false;  // yellow caption (otherwise the window's red)
    bool iconeAlerta = false;  // the warning icon (Image2) instead of the stop icon (Image1)
};

// The three credit windows. Each call shows its window modally and returns
// when the user closed it.
class JanelasCredito {
public:
    virtual ~JanelasCredito() = default;
    // "Restrições de Crédito do Cliente".
    virtual void mostraRestricao(const AvisoRestricaoCredito& aviso) = 0;
    // "Limite de Crédito Vencido ou Insuficiente": credit in use elsewhere
    // and the amount this operation will use.
    virtual void mostraLimiteVencido(int idPessoa, platform::Decimal creditoUtilizado,
                                     platform::Decimal creditoAUtilizar) = 0;
    // "Limite de Crédito do Cliente".
    virtual void mostraLimiteUtilizado(int idPessoa) = 0;
};

// Installs the windows (null: none). Without windows the checks tell the
// user the window's headline through the message gate instead.
void setJanelasCredito(JanelasCredito* janelas);

// The legend of a credit validity date: the caption and its colour.
struct LegendaValidadeCredito {
    enum class Cor { Inalterada, Verde, Vermelha };
    QString texto;
    Cor cor = Cor::Inalterada;
};

// The legend for a validity date seen on the day given: empty (colour left
// as it was) when there is no date, "Válido por mais N dias" (green),
// "Válido apenas para hoje" (green) or "Venceu a N dias" (red).
LegendaValidadeCredito legendaValidadeCredito(const QDateTime& validade, const QDate& hoje);

// True when the date-time stands for "no date" (null, or the zero date
// 30/12/1899 or earlier).
bool semData(const QDateTime& valor);

// The statement the restriction window's dataset runs: the person's limit
// (VL_LIMITE_CREDITO), credit status text (DS_ST_CREDITO) and the reason of
// the restriction (TX_RESTRICAO); the person is the parameter :id_pessoa.
QString sqlRestricaoCreditoPessoa();

}  // namespace finance

// Shows the restriction window of the person for one kind of restriction
// (finance::TipoRestricaoCredito) and answers whether it did. Never stops
// by itself: the caller decides.
bool VerificaRestricaoCreditoPessoa(int idPessoa, int tipo);

// Checks a commercial operation against its client's credit limit and
// validity, reading on the unit of work given (the calculation's, so the
// total and installments it has just written count). Shows the limit window
// when the limit is short or the validity expired (unless every payment is
// guaranteed); when the amount of the operation exceeds the credit
// available, throws platform::SilentAbort after the window closed. An
// operation that does not exist, or has no recipient, throws
// platform::db::DatabaseError.
void VerificaLimiteCreditoOperacao(int idNfComercio, platform::db::Transaction& transacao);

// True when the operation is paid only with guaranteed payment types: on
// the general transaction, or on the unit of work given.
bool VerificaPagtoGarantidoOperacao(int idNfComercio);
bool VerificaPagtoGarantidoOperacao(int idNfComercio, platform::db::Transaction& transacao);

// Opens the used-credit window of a person.
void MostraLimiteCreditoUtilizado(int idPessoa);

// Shows the window "Limite de Crédito Vencido ou Insuficiente" of a person
// with the credit in use elsewhere and the amount about to be used (the
// headline through the message gate while no window is installed).
void MostraLimiteCreditoVencido(int idPessoa, platform::Decimal creditoUtilizado, platform::Decimal creditoAUtilizar);
