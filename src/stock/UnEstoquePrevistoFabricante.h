#pragma once

#include "platform/core/Decimal.h"
#include "platform/net/Transfer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace platform::db {
class Database;
}

// "Importar Estoque Previsto do Fabricante": the manufacturer's FTP
// settings, the download of its forecast workbook and the load of its rows
// into mov_estoque_fab, which replaces that manufacturer's rows in one
// transaction.
namespace stock {

struct FabricantePrevisao {
    int id = 0;
    QString nome, codigo;
};
// The manufacturers (ct_fabrica 'S') by short name.
QList<FabricantePrevisao> ListaFabricantesPrevisao();

struct ParametrosFtpFabricante {
    QString servidor, conta, senha;  // the password as typed
    int porta = 0;                   // 0: the FTP port, 21
};

// The settings of the parameter row, the password decrypted with the
// installation's key (an unreadable one throws).
ParametrosFtpFabricante CarregaParametrosFTP(platform::db::Database& database);
// Writes the trimmed server and account, the password encrypted with the
// installation's key and the port, in one transaction.
void GravaParametrosFTP(platform::db::Database& database, const ParametrosFtpFabricante& p);

// True when the installation lets this server be reached over plain FTP
// (setting "FTP/ServidoresSemTLS" of the program ini: names separated by
// ";" or ","). Any other server must protect the login with TLS.
bool FtpSemTlsPermitido(const QString& servidor);

// "ftp://" + server + ":" + port + "/" + the file's name percent-encoded; a
// server typed with "ftp://", "ftps://" or "sftp://" keeps that scheme; the
// port 0 is 21 (22 for sftp, 990 for ftps). Empty for a server that is not
// a plain host name.
QString EnderecoArquivoFabricante(const ParametrosFtpFabricante& p, const QString& arquivo);

// "Previsão do Estoque - <code>.xls".
QString NomeArquivoPrevisao(const QString& codigoFabricante);

// The transfer options of the settings: account, password, the plain-FTP
// allowance of the server, the installation's certificate authorities.
platform::net::UploadOptions OpcoesFtpFabricante(const ParametrosFtpFabricante& p);

// Logs in and leaves.
platform::net::TransferResult TestaConexaoFTP(const ParametrosFtpFabricante& p);

// Downloads the manufacturer's workbook into the folder (an earlier copy
// removed first); the local path in `caminho` when it arrived.
platform::net::TransferResult BaixaPlanilhaPrevisao(const ParametrosFtpFabricante& p, const QString& codigoFabricante,
                                                    const QString& pasta, QString* caminho);

struct ResultadoImportacaoPrevisao {
    bool sucesso = false;      // rows loaded and committed
    int inseridas = 0;
    QString ultimoCodigo;      // the last product code read
    QString mensagem;          // what the user is told
};

// Reads the workbook's first sheet (row 1 titles; code, date, production,
// sales and stock from row 2 on) and, in one transaction, deletes the
// manufacturer's rows and inserts one row per line. A code without a
// product asks `continuaSemProduto` (true skips the line, false ends the
// import with nothing changed); a date or number that does not read, an
// unreadable file or a sheet without data rows change nothing either.
ResultadoImportacaoPrevisao CarregaPlanilhaEstoquePrevisto(platform::db::Database& database, int idFabrica,
                                                           const QString& caminho,
                                                           const std::function<bool(const QString&)>& continuaSemProduto,
                                                           const std::function<void(int, int)>& passo = {});

}  // namespace stock
