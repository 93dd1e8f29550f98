#pragma once

#include "platform/core/Messages.h"

#include <QString>

namespace shared {

// How every export ends once its workbook is written: one box holding the
// export's own closing words (`aviso`; none when empty) and, unless they
// name the file and its folder already, "Arquivo gerado em " with the
// workbook's path; then the workbook goes to the opener (openWorkbook).
// Without a program for workbooks nothing opens, and the user still knows
// where the file is.
void entregaPlanilha(const QString& caminho, const QString& aviso = {},
                     platform::ui::Icon icone = platform::ui::Icon::Information,
                     const QString& titulo = platform::ui::defaultTitle());

// The text of that box.
QString textoPlanilhaGerada(const QString& caminho, const QString& aviso = {});

}  // namespace shared
