#include "shared/UnShell.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QUrl>


namespace {

[[noreturn]] void abandona(const QString& texto, platform::ui::Icon icone = platform::ui::Icon::Warning)
{
    platform::ui::messageBox(texto, icone);
    throw platform::SilentAbort();
}

// A name that stays inside its folder: no separator, not "." or "..".
bool nomeSimples(const QString& nome)
{
    return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\'))
           && !nome.contains(QLatin1String("..")) && !nome.contains(QChar(0));
}

QString linkParametro(const QString& coluna)
{
    // The column comes from the fixed list of the callers below.
    return platform::db::scalarOr<QString>(shared::mainConnection().IBT_Gen,
                                           QStringLiteral("select tp.") + coluna + QStringLiteral(" from tab_parametro tp"),
                                           {}, QString());
}

void abreConsulta(const QString& coluna, const QString& faltando, const QString& area, QString link = {})
{
    if (link.isNull())
        link = linkParametro(coluna);
    if (link.trimmed().isEmpty())
        abandona(faltando);
    if (!LinkWebValido(link.trimmed()))
        abandona(QStringLiteral("O link para consulta informado no cadastro de parâmetros não é um endereço da "
                                "internet (http ou https): ")
                 + link.trimmed());
    if (!area.isNull())
        shared::copyToClipboard(area);
    shared::openDesktopUrl(QUrl(link.trimmed(), QUrl::StrictMode));
}

QString pastaImagens(const QString& nome) { return RetornaPastaDadosServidor() + QStringLiteral("Imagens/") + nome; }

bool criaPasta(const QString& pasta) { return QDir().mkpath(pasta); }

bool renomeia(const QString& pasta, const QString& antigo, const QString& novo)
{
    if (!nomeSimples(antigo) || !nomeSimples(novo))
        return false;
    return QFile::rename(QDir(pasta).filePath(antigo), QDir(pasta).filePath(novo));
}

bool exclui(const QString& pasta, const QString& nome)
{
    return nomeSimples(nome) && QFile::remove(QDir(pasta).filePath(nome));
}

}  // namespace

namespace shared {

QStringList programaConfigurado(const QString& chave)
{
    return QProcess::splitCommand(settingValue(chave));
}

bool iniciaProgramaConfigurado(const QString& chave, const QStringList& argumentos)
{
    QStringList comando = programaConfigurado(chave);
    if (comando.isEmpty())
        return false;
    const QString programa = comando.takeFirst();
    return QProcess::startDetached(programa, comando + argumentos);
}

}  // namespace shared

int ExecutaArquivo(const QString& programa, const QStringList& argumentos, bool aguardar)
{
    if (!aguardar)
        return QProcess::startDetached(programa, argumentos) ? 0 : -1;
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForStarted(30000))
        return -1;
    while (!processo.waitForFinished(100))
        QCoreApplication::processEvents();
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

bool ProcessoEmExecucao(const QString& executavel)
{
    const bool caminho = executavel.contains(QLatin1Char('/'));
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        pid.toLongLong(&numero);
        if (!numero)
            continue;
        const QString exe = QFileInfo(proc.filePath(pid + QStringLiteral("/exe"))).symLinkTarget();
        if (caminho) {
            if (!exe.isEmpty() && exe.compare(QFileInfo(executavel).absoluteFilePath(), Qt::CaseInsensitive) == 0)
                return true;
            continue;
        }
        if (!exe.isEmpty() && QFileInfo(exe).fileName().compare(executavel, Qt::CaseInsensitive) == 0)
            return true;
        // Without the right to read another user's link, the command name.
        QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
        if (exe.isEmpty() && comm.open(QIODevice::ReadOnly)
            && QString::fromLocal8Bit(comm.readAll()).trimmed().compare(executavel.left(15), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList TiposAnexoPermitidos()
{
    const QString lista = shared::settingValue(QStringLiteral("Anexos/Tipos"));
    QStringList tipos;
    for (const QString& t : lista.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts))
        tipos << t.trimmed().toLower().remove(QLatin1Char('.'));
    if (!tipos.isEmpty())
        return tipos;
    return {QStringLiteral("pdf"),  QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
            QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("tif"),  QStringLiteral("tiff"),
            QStringLiteral("webp"), QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("xls"),
            QStringLiteral("xlsx"), QStringLiteral("ppt"),  QStringLiteral("pptx"), QStringLiteral("odt"),
            QStringLiteral("ods"),  QStringLiteral("odp"),  QStringLiteral("rtf"),  QStringLiteral("csv"),
            QStringLiteral("txt"),  QStringLiteral("xml")};
}

void AbreAnexo(const QString& nome)
{
    if (!nomeSimples(nome))
        abandona(QStringLiteral("Nome de anexo inválido: ") + nome);
    const QString pasta = RetornaPastaDadosServidor() + QStringLiteral("Anexos/");
    const QFileInfo arquivo(pasta + nome);
    if (!arquivo.exists() && !arquivo.isSymLink())
        abandona(QStringLiteral("Não foi encontrado o arquivo ") + nome, platform::ui::Icon::Information);
    // Attachments are documents of the folder itself: a link (which could
    // point anywhere), a folder, a program or a type the desktop might run
    // (a launcher, a script) is never handed to it.
    const QString real = arquivo.canonicalFilePath();
    const QString pastaReal = QFileInfo(pasta).canonicalFilePath();
    const bool dentro = !real.isEmpty() && !pastaReal.isEmpty() && real.startsWith(pastaReal + QLatin1Char('/'))
                        && !real.mid(pastaReal.size() + 1).contains(QLatin1Char('/'));
    if (arquivo.isSymLink() || !dentro || !arquivo.isFile() || arquivo.isExecutable()
        || !TiposAnexoPermitidos().contains(arquivo.suffix().toLower()))
        abandona(QStringLiteral("O anexo não é um documento e não será aberto: ") + nome);
    shared::openDesktopUrl(QUrl::fromLocalFile(real));
}

void AbreDocumentoArquivo(const QString& caminho)
{
    const QString nativo = platform::nativePath(caminho.trimmed());
    const QFileInfo arquivo(nativo);
    if (nativo.isEmpty() || (!arquivo.exists() && !arquivo.isSymLink()))
        abandona(QStringLiteral("Não foi encontrado o arquivo ") + caminho.trimmed(), platform::ui::Icon::Information);
    if (arquivo.isSymLink() || !arquivo.isFile() || arquivo.isExecutable()
        || !TiposAnexoPermitidos().contains(arquivo.suffix().toLower()))
        abandona(QStringLiteral("O anexo não é um documento e não será aberto: ") + caminho.trimmed());
    shared::openDesktopUrl(QUrl::fromLocalFile(arquivo.absoluteFilePath()));
}

bool LinkWebValido(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

void ConsultaCPFWeb(const QString& cpf)
{
    abreConsulta(QStringLiteral("NM_LINK_CONSULTA_CPF"),
                 QStringLiteral("Não foi informado o link para consulta do CPF no cadastro de parâmetros"), cpf);
}

void ConsultaCNPJWeb(const QString& cnpj)
{
    QString link = linkParametro(QStringLiteral("NM_LINK_CONSULTA_CNPJ")).trimmed();
    QString numeros = cnpj;
    numeros.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    link.replace(QLatin1String("<cnpj>"), QString::fromLatin1(QUrl::toPercentEncoding(numeros)));
    abreConsulta(QStringLiteral("NM_LINK_CONSULTA_CNPJ"),
                 QStringLiteral("Não foi informado o link para consulta do CNPJ no cadastro de parâmetros"), QString(),
                 link.isNull() ? QString(QLatin1String("")) : link);
}

void ConsultaIEWeb(const QString& ie)
{
    abreConsulta(QStringLiteral("NM_LINK_CONSULTA_IE"),
                 QStringLiteral("Não foi informado o link para consulta da IE no cadastro de parâmetros"), ie);
}

void ConsultaSuframaWeb(const QString& suframa)
{
    abreConsulta(QStringLiteral("NM_LINK_CONSULTA_SUFRAMA"),
                 QStringLiteral("Não foi informado o link para consulta do Código SUFRAMA no cadastro de parâmetros"),
                 suframa);
}

void ConsultaSimeiWeb()
{
    abreConsulta(
        QStringLiteral("NM_LINK_CONSULTA_SIMEI"),
        QStringLiteral("Não foi informado o link para consulta do Simples Nacional e SIMEI no cadastro de parâmetros"),
        QString());
}

void ConsultaCCCWeb(const QString& numero)
{
    abreConsulta(QStringLiteral("NM_LINK_CONSULTA_CCC"),
                 QStringLiteral("Não foi informado o link para consulta do CCC no cadastro de parâmetros"), numero);
}

QString CaminhoFotoPessoa(int idPessoa)
{
    const QString codigo = platform::db::scalarOr<QString>(shared::mainConnection().IBT_Gen,
                                                           QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"),
                                                           {{"id", idPessoa}}, QString())
                               .trimmed();
    return RetornaPastaDadosServidor() + QStringLiteral("Pessoas/") + codigo + QStringLiteral(".JPG");
}

QString CaminhoParaURL(const QString& caminho)
{
    return QStringLiteral("file:///") + caminho.toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
}

int ContaLinhasArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        abandona(QStringLiteral("Arquivo Texto não encontrado."));
    int linhas = 0;
    while (!f.atEnd()) {
        f.readLine();
        ++linhas;
    }
    return linhas;
}

bool VerificaArquivoEmUso(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.exists())
        return false;
    return !f.open(QIODevice::ReadWrite);
}

QString RemoveCaracteresArquivo(const QString& texto)
{
    QString r = texto;
    for (const QChar c : QStringLiteral("\\/?\"*:|[]<>"))
        r.remove(c);
    return r;
}

QString RemoveCaracteresInvalidosArquivo(const QString& texto)
{
    QString r = texto;
    for (const QChar c : QStringLiteral("\"*/:<>?\\|"))
        r.remove(c);
    return r;
}

bool CriaPastaSinalizacoesRisco() { return criaPasta(pastaImagens(QStringLiteral("Sinalizações de Risco"))); }
bool CriaPastaEPIs() { return criaPasta(pastaImagens(QStringLiteral("EPIs"))); }

bool RenomeiaImagemSinalizacaoRisco(const QString& antigo, const QString& novo)
{
    return renomeia(pastaImagens(QStringLiteral("Sinalizações de Risco")), antigo, novo);
}

bool RenomeiaImagemEPI(const QString& antigo, const QString& novo)
{
    return renomeia(pastaImagens(QStringLiteral("EPIs")), antigo, novo);
}

bool ExcluiImagemSinalizacaoRisco(const QString& nome)
{
    return exclui(pastaImagens(QStringLiteral("Sinalizações de Risco")), nome);
}

bool ExcluiImagemEPI(const QString& nome) { return exclui(pastaImagens(QStringLiteral("EPIs")), nome); }

QStringList ArgumentosDownloadArquivos(const QString& servidor, const QString& usuario, const QString& extensao,
                                       const QString& pastaA, const QString& textoC, int porta, int todos, bool r)
{
    QStringList a;
    if (!servidor.trimmed().isEmpty())
        a << QStringLiteral("s") + servidor;
    if (!usuario.trimmed().isEmpty())
        a << QStringLiteral("u") + usuario;
    a << QStringLiteral("t") + QString::number(porta == 0 ? 21 : porta);
    if (!extensao.trimmed().isEmpty())
        a << QStringLiteral("e") + QString(extensao).remove(QLatin1Char('.'));
    if (!pastaA.trimmed().isEmpty())
        a << QStringLiteral("a") + pastaA;
    if (todos == 1)
        a << QStringLiteral("/*");
    if (r)
        a << QStringLiteral("R");
    if (!textoC.trimmed().isEmpty())
        a << QStringLiteral("C") + textoC;
    return a;
}

QStringList ExecutaDownloadArquivos(const QString& servidor, const QString& usuario, const QString& senha,
                                    const QString& extensao, const QString& pastaA, const QString& textoC, int porta,
                                    int todos, bool r)
{
    QStringList comando = shared::programaConfigurado(QStringLiteral("Programas/Download"));
    if (comando.isEmpty()) {
        platform::ui::showWarning(
            QStringLiteral("O programa de download de arquivos não está configurado neste computador."));
        return {};
    }
    const QStringList argumentos = ArgumentosDownloadArquivos(servidor, usuario, extensao, pastaA, textoC, porta, todos, r);
    QProcess processo;
    const QString programa = comando.takeFirst();
    processo.start(programa, comando + argumentos);
    if (!processo.waitForStarted(30000)) {
        platform::ui::showWarning(QStringLiteral("Não foi possível iniciar o programa de download de arquivos."));
        return {};
    }
    processo.write(senha.toUtf8() + '\n');
    processo.closeWriteChannel();
    processo.waitForFinished(-1);
    return argumentos;
}

bool ExecutaShell(const QString& arquivo, const QStringList& parametros)
{
    const QFileInfo info(arquivo);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), parametros);
    if (info.exists())
        return shared::openDesktopUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (LinkWebValido(arquivo))
        return shared::openDesktopUrl(QUrl(arquivo));
    return false;
}

namespace {

// A value of a desktop entry's Exec key: quoted, with the characters that
// are special inside the quotes escaped, and "%" doubled.
QString argumentoDesktop(QString valor)
{
    QString r;
    for (const QChar c : valor) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    r.replace(QLatin1Char('%'), QLatin1String("%%"));
    // The key's own escapes come on top of the quoting: a backslash is doubled.
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

QString semQuebras(QString s)
{
    s.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

}  // namespace

QString ConteudoAtalho(const QString& nome, const QString& programa)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + semQuebras(nome)
           + QStringLiteral("\nComment=") + semQuebras(nome) + QStringLiteral("\nExec=")
           + semQuebras(argumentoDesktop(programa)) + QStringLiteral("\nPath=")
           + semQuebras(QFileInfo(programa).absolutePath()) + QStringLiteral("\nTerminal=false\n");
}

QString CriaAtalhoNovo(const QString& nomeExecutavel, const QString& pastaExecutavel, const QString& pastaDesktop)
{
    const QString nomeArquivo = QFileInfo(nomeExecutavel).fileName();
    if (nomeArquivo.isEmpty())
        return {};
    const QString base = QFileInfo(nomeArquivo).completeBaseName();
    QString pasta = pastaDesktop;
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        return {};
    const QString destino = QDir(pasta).filePath(QStringLiteral("Novo ") + base + QStringLiteral(".desktop"));
    QSaveFile f(destino);
    const QByteArray texto = ConteudoAtalho(base, QDir(pastaExecutavel).filePath(nomeArquivo)).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        return {};
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return destino;
}

bool VerificaExcelInstalado()
{
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"),
               QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (!xdg.waitForStarted(5000))
        return false;
    if (!xdg.waitForFinished(10000)) {
        xdg.kill();
        xdg.waitForFinished(1000);
        return false;
    }
    return xdg.exitStatus() == QProcess::NormalExit && xdg.exitCode() == 0
           && !xdg.readAllStandardOutput().trimmed().isEmpty();
}

void PesquisaCNPJPorNome(const QString& nomeEmpresa)
{
    const QString pagina = shared::settingValue(QStringLiteral("Web/PesquisaCNPJ")).trimmed();
    if (!LinkWebValido(pagina))
        abandona(QStringLiteral("Não foi configurado o endereço do site de pesquisa de CNPJ (Web/PesquisaCNPJ)."));
    platform::ui::showWarning(
        QStringLiteral("Após abrir o site, clique no campo de pesquisa e tecle Ctrl + V para colar o nome da empresa "
                       "informado. E depois de pesquisar, caso encontre a empresa desejada, selecione o CNPJ e tecle "
                       "Ctrl + C para copiar para a área de trabalho."));
    shared::copyToClipboard(nomeEmpresa);
    shared::openDesktopUrl(QUrl(pagina));
}
