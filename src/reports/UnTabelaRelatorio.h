#pragma once

#include <QString>

// The spreadsheet models register: the rules of its dataset
// (DmDezeridi->IBQ_TabelaRelatorio), the pages and editors its form shows for
// a model, the months spin and the test of a model's FTP settings.

class TDmDezeridi;

namespace platform::db {
class DataSet;
}

namespace reports {

// A new model starts inactive, at "00:00", with 0 months and of type 1. At
// the post: on insert the creator is the logged-in user and the creation
// date today; a folder to save in gets its closing backslash; the FTP
// password is stored encrypted (an encrypted one stays as it is).
void InstalaRegrasTabelaRelatorio(TDmDezeridi& dm);

// The pages of the register for a model: type 1 shows "1.Dados Gerais" and,
// once saved, "2.Publicação"; type 2 only "2.Opções para Publicação". Any
// other type changes no page (valida false).
struct PaginasModelo {
    bool valida = false;
    bool dadosGerais = false;
    bool publicacao = false;
    bool opcoesPublicacao = false;
};
PaginasModelo PaginasDoModelo(int tipoRelatorio, bool inserindo);

// Which editors of a publication page are enabled, by the schedule
// ("1" daily, "2" every n hours) and the destination ("1" folder, "2" FTP).
// A group without a choice leaves its editors as they are (nullopt-like:
// the *Definido flag false).
struct EdicaoPublicacao {
    bool agendamentoDefinido = false;
    bool hora = false;
    bool cronometro = false;
    bool destinoDefinido = false;
    bool pasta = false;
    bool ftp = false;  // folder, server, port, user, password and the test
};
EdicaoPublicacao EdicaoDaPublicacao(const QString& tipoAgendamento, const QString& tipoPublicacao);

// The months spin on the model being shown: down subtracts 1 while the
// value is above 0, up adds 1; the row goes into edit when needed. Nothing
// happens on a closed or empty dataset, or down at 0.
void AvancaMesesPublicacao(platform::db::DataSet& modelo, int passo);

// The FTP settings of a model as typed (the password in the clear).
struct ConfiguracaoFtp {
    QString servidor;
    int porta = 0;
    QString usuario;
    QString senha;
    QString pasta;
    QString caFile;  // empty: the system's certificate authorities
    int timeoutSeconds = 30;
};

// The settings of the model on the dataset's current row, the password
// decrypted.
ConfiguracaoFtp ConfiguracaoFtpDoModelo(const platform::db::DataSet& modelo);

// The address of the test file's folder: "ftp://" + server + ":" + port +
// "/" + folder + "/" (the folder's pieces percent-encoded). A server typed
// with "ftps://" or "sftp://" keeps its scheme. Empty when the server is
// not a plain host name (blanks, "/", "@", ...), so nothing the user typed
// changes where the session goes.
QString EnderecoPastaFtp(const ConfiguracaoFtp& config);

// Sends a small generated file to the folder, deletes it there and tells
// the user the outcome: "Arquivo de teste enviado com sucesso!" or the
// failure, "ERRO: ..." with "Não foi possível conectar ao FTP. ..." when
// the server was not reached or refused the login, else "Erro no envio do
// arquivo de teste!". Over FTP the session is protected by TLS before the
// login, or it fails. True on success.
bool TestaConexaoFTP(const ConfiguracaoFtp& config);

}  // namespace reports
