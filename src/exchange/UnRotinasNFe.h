#pragma once

#include "exchange/UnPastasNFe.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>

// The NF-e routines around the transmitter's folders: the company check
// before a request, the NFS-e folders, whether the exchange can run on this
// workstation, the daylight-saving flag, and the routines that open, copy
// or name a document's XML.
//
// The transmitter's answers are read by the system's own monitor
// (UnMonitorRetornoNFe): nothing outside the program is started or waited
// for. The "start" routines answer whether that monitor is on and the
// company's exchange folders pass their checks.

// Loads the NF-e company context of `idEmpresa` (the process-wide one and,
// when given, `contexto`, which the caller keeps with its document so the
// folder it writes to cannot change under it) and, with `validar`, checks
// the NF-e settings (time zone, daylight-saving flag, company issuing
// NF-e, root folder set and present), each failure with its own message
// (caption "Atenção"), then makes the company's folder and its "Validar".
// With `validar` false nothing is checked, said or made. True when nothing
// was wrong.
bool ValidarParametrosNFe(int idEmpresa, bool validar, exchange::NfeCompanyContext* contexto = nullptr);

// The transmitter folder of the company of a context: root + CNPJ, with a
// final separator.
QString PastaEmpresaNFe(const exchange::NfeCompanyContext& contexto);

// TAB_PARAMETRO.NM_CAMINHO_RAIZ_NFSE with a final separator.
QString RetornaPastaRaizNFSe();

// The NFS-e folder of a kind of the company: root, CNPJ and 1 "Envio",
// 2 "Retorno", 3 "Erro", 4 "Validar", 5 "Retorno/OK", each with a final
// separator; 99 gives the program folder's "NFSe/Retorno" (root and CNPJ
// ignored, no final separator); any other kind gives an empty text.
QString RetornaPastaNFSe(int tipo, const QString& raiz, const QString& cnpj);

// Makes the company's NFS-e folder and its kinds 1 to 5, each when missing.
// A CNPJ that is not letters and digits only names no folder: nothing is
// made.
void CriarPastasNFSe(const QString& raiz, const QString& cnpj);

// Whether the exchange with the transmitter can run for the company: the
// monitor is on (otherwise the user is told, caption "Atenção") and the
// company's exchange folders pass the check (writable for a request,
// reachable for a reprint). Nothing is started.
bool IniciarUniNFe();
bool IniciarMonitorDANFE(int idEmpresa);
bool IniciarMonitorNFSe(int idEmpresa);
bool VerificarUniDANFE(int idEmpresa);

// True when daylight-saving time is in force on this machine now.
bool HorarioVeraoWindowsAtivo();

// With the monitor on and automatic adjustment set in the parameters
// (ST_AJUSTE_AUTO_HR_VERAO "S"), sets ST_HORARIO_DE_VERAO to follow the
// machine and tells the user; silent when it already does.
void AjustarHorarioVeraoAutomatico();

// Opens the operation's NF-e XML with the desktop's application: the
// authorised copy in the backup folder, else the request in the company's
// "Erro" folder, else the program's "XML/Documento <series>-<number>.xml".
// None found: "Não foi encontrado o arquivo XML desta NF-e" and the action
// stops.
void AbrirXMLNFe(int idNFComercio);

// The file of the folder with that name without regard to letter case: the
// transmitter writes the authorised XML as "-procNFe.xml", the program asks
// for "-procnfe.xml". The path as asked when no such file exists.
QString ArquivoNFe(const QString& pasta, const QString& nome);

// Copies the file into the desktop's "XML DFE" folder (made when missing),
// opens the copy when `abrir`, and returns its path; every failure is told
// and gives an empty text.
QString CopiarXMLAreaTrabalho(const QString& arquivo, bool abrir);

// Put the short name of a fiscal document ("JOSE NF-e 1 123", "JOSE NFS-e
// 45") or of a boleto ("Boleto 1231 JOSE 05-03-2024") on the clipboard.
void CopiarNomeDocumentoFiscal(int idNFComercio);
void CopiarNomeBoleto(int idFinanceiro);

namespace exchange {

// Where the daylight-saving state is read: the machine's time zone and
// clock unless a test sets its own (an invalid zone restores the machine's).
void setRelogioHorarioVerao(QTimeZone zona, std::function<QDateTime()> relogio);

// The desktop folder CopiarXMLAreaTrabalho copies into (empty: the user's).
void setPastaAreaTrabalho(const QString& pasta);

// Installs the routines above where the lower areas call them: the main
// window's daylight-saving step and the NF-e check of a cancellation.
void InstalaRotinasNFe();

}  // namespace exchange
