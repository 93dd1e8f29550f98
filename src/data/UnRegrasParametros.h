#pragma once

#include "data/UnDmDezeridi.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The save rules of the parameters row (IBQ_Parametros): folders closed by
// "\", the daylight-saving flag filled, the sales-force app settings required
// together, the compared passwords kept as hashes, and the field-change log
// without the secrets.

namespace data {

// What the rules ask of the parameters form while it is open: the page of the
// sales-force app settings before a refusal about them.
class TelaParametros {
public:
    virtual ~TelaParametros() = default;
    virtual void mostraVendaExterna() {}  // tab "7. Sistemas Externos", sub-tab "7B. Venda Externa"
};
void setTelaParametros(TelaParametros* tela);

// The columns that hold secrets: never written to the change log.
const QStringList& ColunasSecretasParametro();
// The secrets among them the program hands to a server (the app token, the
// maker's FTP password, the NF-e technician's CSRT tokens), with their
// columns' widths and the names the screen gives them: kept encrypted with
// the installation's key (shared/UnSegredo.h); read them through
// shared::decifraSegredo.
struct SegredoParametro {
    QString coluna;
    int largura = 0;
    QString nome;
};
const QList<SegredoParametro>& ColunasSegredoReversivel();
// The passwords among them that are only compared: stored as hashes.
const QStringList& ColunasSenhaParametro();

// Attaches the rules to DmDezeridi.IBQ_Parametros (a new row is ID 1).
void InstalaRegrasParametros(TDmDezeridi& dm);

// True when the password matches the one kept in the parameters column
// (DS_SENHA_EXC_PRO or DS_SENHA_CAN_VEN); a column without a password, a
// value not kept as a hash or another column matches nothing.
bool ConfereSenhaParametro(const QString& coluna, const QString& senha);

}  // namespace data
