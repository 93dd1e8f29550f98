#pragma once

#include <QString>
#include <QStringList>

// The e-mail outbox file: a small text file that a mail program outside the
// system picks up from "Caixa de Saída" and sends; and the hand-over of one
// message to the desktop's mail program.

// Writes emailFolder + outboxFolder + baseName + ".cfe" (lines "De:",
// "Para:", "Cco:" when a blind copy is given, "Assunto:", "Corpo:" with
// emailFolder + "Textos/" + bodyName + ".txt", "Anexo:" with emailFolder +
// "Anexos/" + baseName + suffix), CRLF, Latin-1. The folders must exist.
// A file that cannot be written raises std::runtime_error with the reason;
// an existing file is replaced only by a complete one.
void GravaEmailSaida(const QString& pastaEmail, const QString& pastaSaida, const QString& nomeBase,
                     const QString& remetente, const QString& destinatario, const QString& copiaOculta,
                     const QString& assunto, const QString& texto1, const QString& texto2,
                     const QString& sufixoAnexo, const QString& nomeCorpo);

// The same file for a message whose body is the text itself and whose
// attachment is given by its full path: writes `caminhoSaida` with the six
// lines "De:", "Para:", "Cco:", "Assunto:", "Corpo:" + `corpo`, "Anexo:" +
// `anexo`. Each address has CR and LF removed and must then be one plain
// address (EnderecoEmailDesktopValido), subject, body and attachment lose
// their line breaks, so no value can add a line of its own. A refused
// address raises std::invalid_argument naming it, before any file; a file
// that cannot be written std::runtime_error.
void GravaEmailSaidaAnexo(const QString& caminhoSaida, const QString& remetente, const QString& destinatario,
                          const QString& copiaOculta, const QString& assunto, const QString& corpo,
                          const QString& anexo);
// The six lines of that file (for tests and the call above).
QStringList LinhasEmailSaidaAnexo(const QString& remetente, const QString& destinatario, const QString& copiaOculta,
                                  const QString& assunto, const QString& corpo, const QString& anexo);

// Mails a report to a product owner through an outbox file in the e-mail
// folder's "Caixa de Saída/", named report name + " - " + owner code + the
// time, with the lines "De:", "Para:", "Assunto:", "Corpo:" (the body text
// itself) and "Anexo:", each without line breaks. Missing configuration is
// reported; a missing recipient is reported and returns false so the
// caller goes on with the next owner; the others abandon. A file that
// cannot be written is reported. True when written.
bool GravaEmailRelatorioProprietario(int idEmpresa, int idProprietario, const QString& nomeRelatorio,
                                     const QString& assunto, const QString& corpo, const QString& caminhoAnexo);

// Hands one message to the desktop's mail program (xdg-email): lines
// "to=", "subject=", "body=", "attachment0=", "attachment1=" ... (numbered
// from 0, up to the first gap). 0 when the program took it; a failure shows
// "Erro tentando mandar E-Mail..." and returns its code. An address that
// fails EnderecoEmailDesktopValido is refused (-1) and nothing starts.
int EnviaEmailMAPI(const QStringList& linhas);
// The xdg-email arguments for the lines (for tests and the call above): the
// options, then the address as the last argument.
QStringList ArgumentosEmailDesktop(const QStringList& linhas);
// True for one plain address: not empty, with "@", not starting with "-",
// without blanks, control characters or any of : ? & % , ; < > " ' (which
// would let it become an option or add fields, such as an attachment, to
// the mailto: link the mail program receives).
bool EnderecoEmailDesktopValido(const QString& endereco);

// True when every character of the lower-cased text is a-z, 0-9, "@", ".",
// "-", "_", ";" or a blank.
bool EmailValido(const QString& texto);
