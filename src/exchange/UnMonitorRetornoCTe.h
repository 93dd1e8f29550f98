#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The CT-e side of the answer monitor. The transmitter leaves its answers
// to the CT-e requests in the "Retorno" folder of the company under the
// CT-e root, named by the stored key ("CTe" + 44 digits):
//
//   "<key>-procCTe.xml"  the authorised CT-e (cteProc with protCTe)
//   "<key>-ret-cte.xml"  the answer to the CT-e that did not authorise it
//                        (retCTe with protCTe)
//   "<key>-sit.xml"      the situation query (retConsSitCTe, protCTe)
//   "<key>-eve.xml"      the cancellation event (retEventoCTe or
//                        procEventoCTe, infEvento)
//
// The monitor claims the file (moved into "Retorno/OK") and writes into the
// CT-e's issuing row (MOV_CTE_RET, found by its key) in one short
// transaction: the protocol's cStat, nProt and dhRecbto into CD_ST_CTE,
// NO_PROTOCOLO_CTE and DH_PROCESSA_CTE; the event's into CD_ST_CAN_CTE,
// NO_PROTOCOLO_CAN_CTE and DH_PROCESSA_CAN_CTE. An authorised CT-e (100) is
// kept as "<key>-procCTe.xml" in the backup folder of its emission month,
// where the print finds it.

namespace exchange {

struct RetornoCTe {
    QString chave;  // 44 digits
    bool evento = false;
    QString situacao, protocolo;
    std::optional<QDateTime> momento;
    bool documentoAutorizado = false;  // a cteProc with 100
};

// The answer of a file (its kind from the name); nullopt when the name or
// the content is not a CT-e answer the monitor knows.
std::optional<RetornoCTe> LeRetornoCTe(const QByteArray& xml, const QString& nomeArquivo);

// The answer files waiting in the CT-e "Retorno" folders of the companies
// that issue CT-e.
QStringList ArquivosRetornoCTe(platform::db::Database& banco);

enum class ResultadoRetornoCTe { Aplicado, JaTomado, Ilegivel, SemRegistro, Adiado };

// Reads, claims and applies one answer file.
ResultadoRetornoCTe ProcessaRetornoCTe(platform::db::Database& banco, const QString& arquivo);

// One pass over every waiting file; the number applied.
int VarreRetornosCTe(platform::db::Database& banco);

}  // namespace exchange
