#include "shell/UnEnviarBancoDados.h"
#include "platform/db/Sql.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/net/Archive.h"
#include "platform/net/Smtp.h"
#include "platform/net/Transfer.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnProgresso.h"
#include "shared/UnWeb.h"
#include "shell/UnAtualizacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString parteEmpresa(const QString& nmEmpresa)
{
    return nmEmpresa.left(10).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString setting(const char* chave) { return shared::settingValue(QString::fromLatin1(chave)).trimmed(); }

}  // namespace

QString NomeArquivoEnvioBanco(const QString& nmEmpresa, const QString& versaoErp, const QString& scriptRodado)
{
    QString nome = parteEmpresa(nmEmpresa) + QStringLiteral("_V") + versaoErp + QStringLiteral("_BD") + scriptRodado
                   + QStringLiteral(".rar");
    return RemoveAcentos(nome.replace(QLatin1Char(' '), QLatin1Char('_')));
}

QString NomePastaEnvioBanco()
{
    // The link to the folder is all it takes to fetch the archive: a name
    // nobody can guess (128 random bits), not one made of the firm and the time.
    QByteArray bytes(16, Qt::Uninitialized);
    for (char& b : bytes)
        b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

QString GeraSenhaEnvio()
{
    // No look-alike letters: the user reads it out to support.
    static const QString alfabeto = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QString senha;
    for (int i = 0; i < 20; ++i)
        senha += alfabeto.at(int(QRandomGenerator::system()->bounded(quint32(alfabeto.size()))));
    return senha;
}

bool EnderecoEnvioSeguro(const QString& url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (esquema == QLatin1String("ftps") || esquema == QLatin1String("sftp"));
}

QString CompactaComSenha(const QString& destino, const QStringList& arquivos, const QString& senha)
{
    return platform::net::writeEncryptedZip(destino, arquivos, senha);
}

QStringList ArquivosEnvioBanco(const QString& copiaBanco)
{
    QStringList arquivos{copiaBanco};
    if (PastaUpdate.isEmpty())
        return arquivos;
    const QString programa = QDir(PastaUpdate).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (QFileInfo(programa).isFile())
        arquivos << programa;
    return arquivos;
}

ResultadoEnvioBanco EnviaBancoDados(const QString& nmEmpresa)
{
    namespace ui = platform::ui;
    ResultadoEnvioBanco r;
    const QString endereco = setting("Suporte/EnderecoEnvio");
    if (!EnderecoEnvioSeguro(endereco)) {
        ui::showWarning(QStringLiteral("O endereço de envio ao suporte não está configurado ou não é seguro. "
                                       "Informe um endereço ftps:// ou sftp:// na configuração (Suporte/EnderecoEnvio)."));
        return r;
    }

    // The database file: the server ini's "Database/name" beside that ini.
    const QString ini = shared::serverIniPath();
    if (ini.isEmpty() || !QFileInfo(ini).isFile()) {
        ui::showError(QStringLiteral("Não foi encontrado o arquivo de inicialização"));
        return r;
    }
    const QString nomeBanco = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Database/name")).toString().trimmed();
    const QString banco = platform::joinPath(shared::serverIniFolder(), nomeBanco);
    if (nomeBanco.isEmpty() || !QFileInfo(banco).isFile()) {
        ui::showWarning(QStringLiteral("Não foi encontrado o arquivo do banco de dados: ") + banco);
        return r;
    }
    IncrementaProgresso();

    // Copy and archive live in a temporary folder that goes whatever happens.
    QTemporaryDir temporaria;
    if (!temporaria.isValid()) {
        ui::showError(QStringLiteral("O sistema não conseguiu copiar o arquivo de banco de dados."));
        return r;
    }
    const QString copia = temporaria.filePath(QStringLiteral("TESSARYN.FDB"));
    IncrementaProgresso();  // the folder is new: no copy from before
    if (!QFile::copy(banco, copia) || !QFileInfo(copia).isFile()) {
        ui::showError(QStringLiteral("O sistema não conseguiu copiar o arquivo de banco de dados."));
        return r;
    }
    IncrementaProgresso();

    r.arquivo = NomeArquivoEnvioBanco(nmEmpresa, VersaoERP, QString::number(ScriptRodado));
    r.pasta = NomePastaEnvioBanco();
    const QString pacote = temporaria.filePath(r.arquivo);
    const QString senha = GeraSenhaEnvio();
    const QString erroPacote = CompactaComSenha(pacote, ArquivosEnvioBanco(copia), senha);
    if (!erroPacote.isEmpty()) {
        ui::showError(QStringLiteral("Não foi possível compactar o banco de dados: ") + erroPacote);
        return r;
    }
    IncrementaProgresso();

    platform::net::UploadOptions opcoes;
    opcoes.user = setting("Suporte/UsuarioEnvio");
    opcoes.password = shared::settingValue(QStringLiteral("Suporte/SenhaEnvio"));
    opcoes.caFile = setting("Web/CertificadosCA");
    QString destino = endereco;
    if (!destino.endsWith(QLatin1Char('/')))
        destino += QLatin1Char('/');
    destino += QString::fromLatin1(QUrl::toPercentEncoding(r.pasta)) + QLatin1Char('/')
               + QString::fromLatin1(QUrl::toPercentEncoding(r.arquivo));
    const platform::net::TransferResult envio = platform::net::uploadFile(destino, pacote, opcoes);
    if (!envio.ok) {
        ui::showError(QStringLiteral("Erro na transferencia do arquivo para o FTP. O banco de dados não foi enviado.\n")
                      + envio.error);
        return r;
    }
    r.enviado = true;
    r.senha = senha;
    IncrementaProgresso();
    QFile::remove(copia);
    IncrementaProgresso();
    QFile::remove(pacote);
    IncrementaProgresso();

    // The link goes to support; the password does not (the user tells it).
    const QString servidorEmail = setting("Suporte/ServidorEmail");
    const QString caixa = setting("Suporte/EmailSuporte");
    QStringList destinatarios;
    for (const QString& d : setting("Suporte/EmailDestino").split(QRegularExpression(QStringLiteral("[,;]"))))
        if (!d.trimmed().isEmpty())
            destinatarios << d.trimmed();
    if (servidorEmail.isEmpty() || caixa.isEmpty() || destinatarios.isEmpty()) {
        ui::showWarning(QStringLiteral("Não foi possível enviar o email para a Quorvel: o email não está configurado."));
    } else {
        const platform::net::SmtpAccount conta{servidorEmail, caixa,
                                               shared::settingValue(QStringLiteral("Suporte/SenhaEmail")),
                                               setting("Web/CertificadosCA")};
        const platform::net::MailMessage mensagem{
            caixa, QCoreApplication::applicationName(), destinatarios,
            QStringLiteral("Envio de Banco de Dados - ") + r.arquivo,
            QStringLiteral("Link para baixar o Banco de Dados: ") + RetornaURLServidorArquivos()
                + QStringLiteral("/suporte/Dados/") + r.pasta};
        const platform::net::SmtpResult enviado = platform::net::sendMail(conta, mensagem);
        if (enviado.loginRefused)
            ui::showError(QStringLiteral("Erro de autenticação no envio do email"));
        else if (!enviado.ok)
            ui::showError(QStringLiteral("Não foi possível enviar o email para a Quorvel"));
    }
    IncrementaProgresso();
    ui::showWarning(QStringLiteral("Arquivo enviado com sucesso!"));
    return r;
}

QString NomeEmpresaEnvio(platform::db::Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_empresa from tab_parametro where id_parametro = 1"), {},
                                           QString())
        .trimmed();
}
