#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The MDF-e side of the answer monitor (run by the same timer as the
// NF-e's). The transmitter leaves its answers in the "Retorno" folder of
// each MDF-e issuing company under the MDF-e root: the MDF-e's protocol
// (`protMDFe`, in a lot answer, a situation answer or the authorised
// `mdfeProc`) and the event answers (`retEventoMDFe`: closing 110112,
// cancellation 110111, driver inclusion 110114). Each is claimed by moving
// it into "Retorno/OK" and written in one short transaction: the MDF-e's
// answer into MOV_MDFE (CD_ST_MDFE, NO_PROTOCOLO_MDFE, DH_PROCESSA_MDFE),
// the closing and the cancellation into their columns, the driver's into
// its MOV_MDF_CONDUTOR row of that sequence. An authorised `mdfeProc`
// (100) is kept as "MDFe<key>-procMDFe.xml" in "Backup MDFe/<CNPJ>/
// Autorizados/<yyyymm of the key>", where the print finds it.

namespace exchange {

enum class TipoRetornoMDFe { Protocolo, Evento };

struct RetornoMDFe {
    TipoRetornoMDFe tipo = TipoRetornoMDFe::Protocolo;
    QString chave;  // the 44 digits
    int status = 0;
    QString protocolo;
    QDateTime momento;
    int tpEvento = 0;
    int sequencia = 0;
    bool autorizado = false;  // an mdfeProc authorised (the file is the document)
};

// The answers of a file; empty when it is none the monitor knows. The
// name supplies the key, event type and sequence an event answer lacks
// ("MDFe<key>-<type>-<seq>-eve.xml").
std::vector<RetornoMDFe> LeRetornoMDFe(const QByteArray& xml, const QString& nomeArquivo = {});

// Writes the answers in one transaction of the caller; rows written.
int AplicaRetornoMDFe(platform::db::Transaction& tr, const RetornoMDFe& retorno);

// The answer files waiting in the companies' MDF-e "Retorno".
QStringList ArquivosRetornoMDFe(platform::db::Database& banco);

// Reads, claims and applies one file; true when applied.
bool ProcessaRetornoMDFe(platform::db::Database& banco, const QString& arquivo);

// One pass; the number of files applied.
int VarreRetornosMDFe(platform::db::Database& banco);

}  // namespace exchange
