#pragma once

#include "commercial/UnAcessoDados.h"

#include <QDate>
#include <QString>
#include <optional>

// "Alterar Fase do Processo Comercial": the operation's process phase, its
// date and observations, saved with the phase-change log, the commissions'
// delivery mark and, for a phase that reserves stock, the parked dates of
// the operation and its storage documents, all in one unit of work.
namespace commercial {

struct FaseProcesso {
    int fase = 0;  // ID_SITUACAO_ORCAMENTO; 0 for none
    QDate data;    // DT_SITUACAO_ORCAMENTO
    QString observacoes;  // DS_MOTIVO_FINALIZACAO
};

// The operation's phase as stored.
FaseProcesso LeFaseProcesso(platform::db::Transaction& tr, int idNfComercio);

// The first check the phase fails: archiving (3) needs a date and
// observations, approval (2) a date. Empty when it passes.
std::optional<QString> ValidaFaseProcesso(const FaseProcesso& f);

// The date a phase change parks or releases the operation at: a reserving
// phase on an operation in situation 1 or 2 parks it at 01/01/2050 (unless
// both dates are parked already); any other phase there releases a parked
// one to `hoje`; other situations keep their dates (empty).
std::optional<QDate> NovaDataReservaEstoque(bool reservaEstoque, int situacao, const QDate& emissao,
                                            const QDate& saidaEntrada, const QDate& hoje);
inline QDate DataReservaEstoque() { return QDate(2050, 1, 1); }

// Saves the phase on a transaction of its own: the event-13 log row when
// the phase differs from `faseLida` (the one the dialog showed), the
// commissions' delivery mark, the reservation dates of header and storage
// documents, and the header. A refusal (ValidaFaseProcesso) or a failure
// leaves everything as it was.
void GravaFaseProcesso(int idNfComercio, int faseLida, const FaseProcesso& nova, const QDate& hoje);

}  // namespace commercial
