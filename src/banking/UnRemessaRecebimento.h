#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// "Remessa de Recebimentos": the receivables of the last 366 days that are
// new or changed since they were last sent, one fixed-width record each in
// the credit bureau's layout ("J" 387 characters for a legal entity, "F"
// 353 for anyone else), written as "Equifax.txt" (Latin-1, CR LF) into the
// TXT folder of the data area. The file is written under a temporary name,
// the receivables are marked on the caller's unit of work, then the file
// takes its name: a failed write leaves nothing marked.

namespace banking {

// One receivable with its person's data, as the record takes them.
struct DadosRecebimento {
    QString tipoPessoa, cnpjCpf, nome, pesquisa, ieRg, emissorRg;
    QString endereco, cidade, estado, cep;
    QString fone, fax, email;
    QDate cadastro;
    QString documento;
    platform::Decimal valor;
    QDate emissao, vencimento;
    std::optional<QDate> baixa;
    platform::Decimal valorBaixa;
};

// The record, accents replaced and anything outside codes 32-126 blanked.
QString RegistroRecebimento(const DadosRecebimento& d);

// The area code (4) and number (10) of a telephone: its digits without a
// leading trunk "0"; with ten or more digits the first two are the area
// code, otherwise there is none; both zero-filled.
QString FoneRecebimento(const QString& fone);

// The folder the file goes to: "TXT" in the data area (the server ini's
// folder; the program's folder while that is unknown).
QString PastaRemessaRecebimento();

struct ResultadoRemessaRecebimento {
    QString arquivo;
    int registros = 0;
};

// Selects, writes and marks (DH_REMESSA_EQUIFAX := agora). An empty
// selection is refused with "Não Existem Registro para atualização."; a
// folder that cannot be made or a file that cannot be written is an error
// that leaves nothing marked. `progresso` is told after each receivable.
ResultadoRemessaRecebimento GeraRemessaRecebimento(platform::db::Transaction& tr, const QString& pasta, const QDate& hoje,
                                                   const QDateTime& agora,
                                                   const std::function<void(int feito, int total)>& progresso = {});

}  // namespace banking
