#include "shell/UnConfiguracaoBanco.h"

#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

QString ArquivoIniPrograma()
{
    // Beside the program, in its folder as platform::programFolder names it.
    return platform::programFolder() + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
           + QStringLiteral(".ini");
}

QString LeNomeArquivoIniServidor(const QString& programIni)
{
    QSettings ini(programIni, QSettings::IniFormat);
    return ini.value(QStringLiteral("IniServidor/nomearquivo")).toString();
}

void GravaNomeArquivoIniServidor(const QString& programIni, const QString& serverIni)
{
    QSettings ini(programIni, QSettings::IniFormat);
    ini.setValue(QStringLiteral("IniServidor/nomearquivo"), serverIni);
    ini.sync();
}

DadosServidor LeIniServidor(const QString& serverIni)
{
    QSettings ini(platform::nativePath(serverIni), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    DadosServidor d;
    d.servidor = ini.value(QStringLiteral("servidor")).toString().trimmed();
    d.path = ini.value(QStringLiteral("path")).toString();
    d.name = ini.value(QStringLiteral("name")).toString();
    d.usuario = ini.value(QStringLiteral("usuario")).toString().trimmed();
    d.senha = ini.value(QStringLiteral("senha")).toString();
    d.lockTimeout = ini.value(QStringLiteral("lock_timeout")).toInt();
    bool ok = false;
    const int paginas = ini.value(QStringLiteral("paginas_cache")).toString().trimmed().toInt(&ok);
    if (ok && paginas >= 0)
        d.paginasCache = paginas;
    const QString envUser = qEnvironmentVariable("ISC_USER");
    const QString envPassword = qEnvironmentVariable("ISC_PASSWORD");
    if (!envUser.isEmpty())
        d.usuario = envUser;
    if (!envPassword.isEmpty())
        d.senha = envPassword;
    return d;
}

bool ConectaComoSysdbaNoServidor(const DadosServidor& dados)
{
    return !dados.servidor.trimmed().isEmpty()
           && dados.usuario.trimmed().compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0;
}

QString RecusaSemUsuario(const DadosServidor& dados)
{
    if (dados.servidor.trimmed().isEmpty() || !dados.usuario.trimmed().isEmpty())
        return {};
    return QStringLiteral(
        "Não foi informado o usuário do banco de dados: o arquivo de inicialização do servidor não tem a chave usuario "
        "(seção [Database]) e a variável de ambiente ISC_USER deste computador não está definida.\n"
        "Informe o usuário do Firebird criado para o sistema em um dos dois lugares. A conexão não será feita.");
}

QString TextoAvisoSysdba()
{
    return QStringLiteral(
        "O sistema está conectado ao servidor do banco de dados com o usuário SYSDBA, o administrador do Firebird.\n"
        "Crie no Firebird um usuário só para o sistema, informe-o na chave usuario do arquivo de inicialização do "
        "servidor e guarde a senha em cada computador na variável de ambiente ISC_PASSWORD (ou em um arquivo que só o "
        "usuário do computador possa ler), e não no arquivo de inicialização da pasta compartilhada.");
}

QString MontaStringConexao(const QString& servidor, const QString& path, const QString& name)
{
    if (!servidor.isEmpty())
        return servidor + QLatin1Char(':') + path + name;
    return path + name;
}

QString StringConexaoLocal(const DadosServidor& d)
{
    if (!d.servidor.isEmpty())
        return MontaStringConexao(d.servidor, d.path, d.name);
    return platform::joinPath(d.path, d.name);
}

platform::db::ConnectOptions OpcoesConexao(const DadosServidor& d)
{
    platform::db::ConnectOptions o;
    // The embedded engine checks no password: its administrator is the
    // usual account there. A server is reached only as the user named.
    o.user = d.usuario.isEmpty() && d.servidor.isEmpty() ? QStringLiteral("SYSDBA") : d.usuario;
    o.password = d.senha;
    if (d.lockTimeout > 0)
        o.lockTimeout = d.lockTimeout;
    // A server's cache is its configuration's unless the ini asks: on a
    // classic server each attachment holds its own.
    if (d.paginasCache >= 0)
        o.pageBuffers = std::min(d.paginasCache, platform::db::kMaxPageBuffers);
    else if (d.servidor.isEmpty())
        o.pageBuffers = platform::db::kEmbeddedPageBuffers;
    return o;
}

QStringList BancosProcuradosAoLadoDoIni(const QString& serverIni)
{
    const QString base = platform::nativePath(serverIni).chopped(qMin<qsizetype>(4, serverIni.size()));
    return {base + QStringLiteral(".GDB"), base + QStringLiteral(".FDB"), base + QStringLiteral(".gdb"),
            base + QStringLiteral(".fdb")};
}

QString BancoAoLadoDoIni(const QString& serverIni)
{
    for (const QString& candidate : BancosProcuradosAoLadoDoIni(serverIni))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return QString();
}

int DiasBackupDesatualizado(const QString& ibutilIni, const QDate& hoje)
{
    if (!QFileInfo::exists(ibutilIni))
        return -1;
    QSettings ini(ibutilIni, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Parametros"));
    if (ini.value(QStringLiteral("MensagemAlerta")).toString() != QLatin1String("S"))
        return -1;
    bool ok = false;
    const int limite = ini.value(QStringLiteral("DiasMensagem")).toString().trimmed().toInt(&ok);
    if (!ok)
        return -1;
    const QDate ultimo =
        QDate::fromString(ini.value(QStringLiteral("UltimoBackup")).toString().left(10), QStringLiteral("dd/MM/yyyy"));
    if (!ultimo.isValid())
        return -1;
    const int dias = int(ultimo.daysTo(hoje));
    return dias >= limite ? dias : -1;
}
