#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

// The NF-e register browsed read-only ("Registros das NF-e"), the NF-e that
// must be restored, and the workbook of the authorised and denied NF-e
// whose XML is missing from the backup folder ("Planilha de XML de NF-e
// Não Encontrados").
namespace exchange {

// Every mov_nfe row with its environment, purpose and cancellation reason.
QString SqlRegistroNFe();
// The production NF-e with a key, authorised or denied (100, 110, 205, 301,
// 302), whose commercial operation is gone.
QString SqlRecuperacaoNFe();

// One NF-e of the workbook: the issuer's CNPJ and the key's year and month
// as the key holds them, the 44 digits, "Autorizados" or "Denegados".
struct NFeSemXML {
    QString cnpj;
    QString situacao;
    QString emissao;  // "20" + YYMM
    QString chave;    // the 44 digits, without the stored prefix
};

// The production NF-e with a key, authorised or denied (303 included), of
// operations issued in the period (of one company when `idEmpresa` > 0),
// in key order, whose "-procNFe.xml" (authorised) or "-den.xml" (denied) is
// not in the key's month folder of the NF-e backup. `lidas` gets the count
// of NF-e read.
QList<NFeSemXML> NFeSemXMLBackup(platform::db::Transaction& tr, const QDate& inicio, const QDate& fim, int idEmpresa,
                                 int* lidas = nullptr);

// The workbook's path: the program's folder + "Excel/" + the trimmed name
// + ".xlsx".
QString ArquivoPlanilhaXMLNFe(const QString& nomePlanilha);
// Writes the workbook: one sheet named by the trimmed name, the bold heads
// "Emitente", "Situação", "Emissão", "Chave de Acesso", then one row per
// NF-e (texts).
void GravaPlanilhaXMLNFe(const QString& caminho, const QString& nomePlanilha, const QList<NFeSemXML>& linhas);

}  // namespace exchange
