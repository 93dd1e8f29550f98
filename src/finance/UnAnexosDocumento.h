#pragma once

#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <QUrl>

// The four attachments of a financial document ("GED"): the statement, the
// document to pay or receive, the payment voucher and the fiscal document.
// Only the path or the link is stored; the files stay where the user keeps
// them.
namespace finance {

// The column of slot 1 to 4 (empty outside).
QString ColunaAnexo(int slot);

// The standard file name of a slot: the person and the number without the
// characters file names cannot hold, the slot's word by side (1, 3 and 5
// pay) and the date as dd-mm-yyyy (issue for 1 and 4, due date for 2 and
// 3). Slot 3 needs the settlement date: `recusa` gets the message and the
// name is empty.
QString NomeAnexo(int slot, const QString& pessoa, const QString& numero, int tipoMovimento, const QDate& emissao,
                  const QDate& vencimento, const QDate& baixa, QString* recusa = nullptr);

// A pasted link is taken only when it starts with "http" (in lower case).
bool LinkAnexoAceito(const QString& texto);

// What an attachment opens as: an http or https address, or an existing
// file that is neither a program nor a desktop launcher. Anything else
// gives an invalid address and the reason in `recusa`.
QUrl EnderecoAnexo(const QString& guardado, QString* recusa);

// The folder the file picker starts in (the parameters' GED folder).
QString PastaAnexos(platform::db::Transaction& tr);

}  // namespace finance
