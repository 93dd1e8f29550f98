#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>
#include <QStringList>

// The CT-e 4.00 request of one of the firm's own CT-e, for the transmitter:
// gathered from the database into a record of its own (one per request),
// then built whole in memory (UTF-8, one element a line, CR LF, every text
// escaped) and saved in one go as "<key>-cte.xml" in the company's
// "Envio". Every check runs before the file exists: a refusal is told and
// leaves nothing behind.

namespace exchange {

struct PessoaCTe {
    QString documento, ie, xNome, xFant, xLgr, nro, xCpl, xBairro, cMun, xMun, cep, uf, fone, crt, cPais, xPais;
    bool encontrada = false;
};

struct RegistroCTe {
    int idCte = 0;
    QString chave;  // "CTe" + 44 digits
    QString cUF, cCT, cfop, natOp, mod, serie, nCT, dhEmi, tpImp, tpEmis, cDV, tpAmb, verProc;
    QString cMunEnv, xMunEnv, ufEnv, cMunIni, xMunIni, ufIni, cMunFim, xMunFim, ufFim;
    QString toma, protocolo;
    PessoaCTe emitente, destinatario, remetente;
    QString rntrc;
    platform::Decimal vTPrest, vBCOutraUF, vTotTrib;
    QString cst, infAdFisco;
    platform::Decimal vBCUFFim, pFCPUFFim, pICMSUFFim, pICMSInter, vFCPUFFim, vICMSUFFim, vICMSUFIni;
    platform::Decimal vCarga, pesoBruto, volumes;
    QString proPred;
    QStringList chavesNFe;  // the 44 digits of each NF-e carried
    QString respCNPJ, respContato, respEmail, respFone;
};

// Gathers the CT-e. Refused with a message: no issuing row, operation type
// or service; no key; a missing city, option or party address; an emitter
// without IE (or "ISENTO") or RNTRC; no linked NF-e, or one without a valid
// key or a delivery city (named).
RegistroCTe CarregarDadosCTe(platform::db::Transaction& tr, int idCte);

// The request text of the record (CR LF line ends).
QByteArray MontarXmlCTe(const RegistroCTe& r);

// Writes the request into the "Envio" of the company whose CNPJ is given
// (as VerificarEmitenteCTe answered it); answers the path written.
QString GerarXmlCTe(platform::db::Transaction& tr, const RegistroCTe& r, const QString& cnpjEmitente);

// The emitter check, the gathering and the file, in this order; the
// caller composed the key before (GerarChaveAcessoCTe).
QString GerarCTe(platform::db::Transaction& tr, int idCte);

}  // namespace exchange
