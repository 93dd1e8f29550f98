#pragma once

#include <QString>
#include <QStringList>

// Shell, web and file utilities: outside programs, the desktop's
// applications for files and pages, the public consultation pages, the
// shared folders of the data folder.

namespace shared {

// The command of a setting naming an outside program ("Programas/...");
// empty when the program is not configured (those programs exist only on
// another platform, so each is optional here).
QStringList programaConfigurado(const QString& chave);
// Starts the configured command with the extra arguments, detached. False
// when it is not configured or did not start.
bool iniciaProgramaConfigurado(const QString& chave, const QStringList& argumentos);

}  // namespace shared

// Starts the program with the arguments (no shell between); with the wait
// flag it waits, keeping events running, and returns the exit code; without
// it returns 0. A failed start gives -1.
int ExecutaArquivo(const QString& programa, const QStringList& argumentos, bool aguardar);

// True when a process of this machine runs the file (a name, compared with
// the executable's name, or a full path, compared with its path), without
// regard to letter case.
bool ProcessoEmExecucao(const QString& executavel);

// Opens "Anexos/<nome>" of the data folder with the desktop's application.
// Only a document of the folder itself opens: a name holding a separator or
// "..", a symbolic link, a path that resolves outside "Anexos", a folder,
// an executable file or a type outside the allowed list is refused; a
// missing file is reported. Both abandon the action.
void AbreAnexo(const QString& nome);
// Opens a document whose path a record stores (either separator) with the
// desktop's application, by the same rules: only an existing regular file
// of an allowed type that is neither a link nor executable; anything else
// is refused and the action abandoned. Nothing is ever run.
void AbreDocumentoArquivo(const QString& caminho);
// The file types (extensions, lower case) an attachment may have: setting
// "Anexos/Tipos" of the program ini (separated by "," ";" or blanks), by
// default PDF, images, office documents, text, CSV and XML.
QStringList TiposAnexoPermitidos();

// The consultation pages of the parameters: the link is read from
// TAB_PARAMETRO; an empty link or one that is not an http(s) address is
// reported and the action abandoned; the argument goes to the clipboard.
void ConsultaCPFWeb(const QString& cpf);
void ConsultaCNPJWeb(const QString& cnpj);
void ConsultaIEWeb(const QString& ie);
void ConsultaSuframaWeb(const QString& suframa);
void ConsultaSimeiWeb();
void ConsultaCCCWeb(const QString& numero);
// True when the text is an http or https address with a host.
bool LinkWebValido(const QString& link);

// "Pessoas/" + trimmed person code + ".JPG" in the data folder.
QString CaminhoFotoPessoa(int idPessoa);
QString CaminhoParaURL(const QString& caminho);
// Lines of a text file; a missing one is reported and the action abandoned.
int ContaLinhasArquivo(const QString& arquivo);
// True when the file exists and cannot be opened for reading and writing.
bool VerificaArquivoEmUso(const QString& arquivo);
QString RemoveCaracteresArquivo(const QString& texto);
QString RemoveCaracteresInvalidosArquivo(const QString& texto);

// Image folders of the data folder ("Imagens/Sinalizações de Risco",
// "Imagens/EPIs"); names are single file names (a separator or ".." fails).
bool CriaPastaSinalizacoesRisco();
bool CriaPastaEPIs();
bool RenomeiaImagemSinalizacaoRisco(const QString& antigo, const QString& novo);
bool RenomeiaImagemEPI(const QString& antigo, const QString& novo);
bool ExcluiImagemSinalizacaoRisco(const QString& nome);
bool ExcluiImagemEPI(const QString& nome);

// Runs the download program (setting "Programas/Download") with the switch
// arguments and waits for it. The password never goes on its command line:
// the program reads it from its standard input. Returns the arguments used
// (empty when the program is not configured, which is reported).
QStringList ExecutaDownloadArquivos(const QString& servidor, const QString& usuario, const QString& senha,
                                    const QString& extensao, const QString& pastaA, const QString& textoC, int porta,
                                    int todos, bool r);
// The switch arguments of the download program, the password left out.
QStringList ArgumentosDownloadArquivos(const QString& servidor, const QString& usuario, const QString& extensao,
                                       const QString& pastaA, const QString& textoC, int porta, int todos, bool r);

// Opens a document or page with the desktop's application, or starts a
// program (an executable file) with the arguments, without waiting. False
// when nothing could be started.
bool ExecutaShell(const QString& arquivo, const QStringList& parametros = {});

// The desktop launcher "Novo <program less its extension>.desktop" in the
// folder (the user's desktop when empty), starting the program of that
// folder. Returns the file written, empty when it could not be written.
QString CriaAtalhoNovo(const QString& nomeExecutavel, const QString& pastaExecutavel, const QString& pastaDesktop = {});
// The text of that launcher.
QString ConteudoAtalho(const QString& nome, const QString& programa);

// True when the desktop names an application for spreadsheets (xdg-mime).
bool VerificaExcelInstalado();

// Puts the company name on the clipboard and opens the company-search page
// (setting "Web/PesquisaCNPJ", an http(s) address) after telling the user
// how to use it. An empty or non-web address is reported.
void PesquisaCNPJPorNome(const QString& nomeEmpresa);
