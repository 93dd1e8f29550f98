#include "shell/UnAtualizacao.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Query.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

QString NomeExecutavel;
QString PastaExecutavel;
QString NomeBanco;
QString PastaUpdate;
QString VersaoERP;
int ScriptRodado = 0;

namespace {

const QString kCaminhoSite = QStringLiteral("/update/Atualizacao/Quorvel%20Empresa/");
const QString kAtualizador = QStringLiteral("QuorvelAtualizador.exe");
const QString kAtualizadorNovo = QStringLiteral("oldQuorvelAtualizador.exe");

ManifestoAtualizacao& ultimoManifesto()
{
    static ManifestoAtualizacao m;
    return m;
}

QString semBrancos(QString s) { return s.replace(QLatin1Char(' '), QChar(0x00A7)); }

QString semBarraFinal(QString s)
{
    while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))))
        s.chop(1);
    return s;
}

}  // namespace

QString RetornaDataArquivo(const QString& file)
{
    return QFileInfo(file).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void ConfiguraPastasAtualizacao(const QString& databaseName, const QString& serverIni)
{
    NomeBanco = databaseName;
    NomeExecutavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    PastaExecutavel = platform::programFolder();
    // The Update folder lies beside the data folder, the server ini's folder.
    const QString dados = QFileInfo(platform::nativePath(serverIni)).absolutePath();
    PastaUpdate = platform::joinPath(QFileInfo(dados).absolutePath(), QStringLiteral("Update/"));
}

void VerificaVersaoBanco(platform::db::Database& database)
{
    platform::db::Query q(&database);
    q.sql() << QStringLiteral("select coalesce(VERSAO_ERP, 'Versao Inicial'), script_rodado from TAB_PARAMETRO");
    q.open();
    VersaoERP = q.eof() ? QStringLiteral("Versao Inicial") : q.field(0).asString();
    if (VersaoERP.trimmed().isEmpty())
        VersaoERP = QStringLiteral("Versao Inicial");
    ScriptRodado = q.eof() ? 0 : q.field(1).asInteger();
}

ManifestoAtualizacao LeManifesto(const QByteArray& conteudo)
{
    ManifestoAtualizacao m;
    static const QRegularExpression linhaHash(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    for (const QByteArray& bruta : conteudo.split('\n')) {
        const QString linha = QString::fromUtf8(bruta).trimmed();
        if (linha.startsWith(QLatin1String("#versao "))) {
            m.versao = linha.mid(8).trimmed();
            continue;
        }
        const QRegularExpressionMatch h = linhaHash.match(linha);
        if (!h.hasMatch())
            continue;
        m.hashes.insert(h.captured(2).trimmed().toLower(), h.captured(1).toLower().toLatin1());
        m.valido = true;
    }
    return m;
}

QByteArray HashArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return hash.result().toHex();
}

bool ArquivoConfere(const ManifestoAtualizacao& manifesto, const QString& arquivo, const QString& nome)
{
    const QByteArray esperado = manifesto.hashes.value(nome.toLower());
    return manifesto.valido && !esperado.isEmpty() && HashArquivo(arquivo) == esperado;
}

DecisaoAtualizacao DecideAtualizacaoLocal(const QString& programa, const QString& pastaUpdate)
{
    const QString nome = QFileInfo(programa).fileName();
    const QString copia = QDir(pastaUpdate).filePath(nome);
    if (!QFileInfo(copia).isFile())
        return DecisaoAtualizacao::SemCopia;
    if (RetornaDataArquivo(programa) == RetornaDataArquivo(copia))
        return DecisaoAtualizacao::Atual;
    QFile m(QDir(pastaUpdate).filePath(kArquivoManifesto));
    const ManifestoAtualizacao manifesto = m.open(QIODevice::ReadOnly) ? LeManifesto(m.readAll()) : ManifestoAtualizacao();
    if (!ArquivoConfere(manifesto, copia, nome))
        return DecisaoAtualizacao::NaoVerificado;
    if (HashArquivo(programa) == HashArquivo(copia))
        return DecisaoAtualizacao::Atual;
    return DecisaoAtualizacao::Instalar;
}

QString ArquivoExecIni()
{
    QString nome = NomeExecutavel;
    if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        nome.chop(4);
    return QDir(PastaExecutavel).filePath(QStringLiteral("Exec-") + nome + QStringLiteral(".ini"));
}

QString ArquivoExecCompanheiro() { return QDir(PastaExecutavel).filePath(QStringLiteral("Exec-") + NomeExecutavel); }

QStringList CopiaExecutaveisPastaMestre(const QString& execIni)
{
    QStringList copiados;
    const QString mestre =
        QSettings(execIni, QSettings::IniFormat).value(QStringLiteral("configuracao/pastamestre")).toString().trimmed();
    if (mestre.isEmpty() || !QFileInfo(mestre).isDir())
        return copiados;
    // The master folder lies on a share: nothing of it reaches the Update
    // folder (whose copies the workstations install and run) unless the
    // manifest vouches for it.
    QFile m(QDir(PastaUpdate).filePath(kArquivoManifesto));
    const ManifestoAtualizacao manifesto = m.open(QIODevice::ReadOnly) ? LeManifesto(m.readAll()) : ManifestoAtualizacao();
    if (!manifesto.valido)
        return copiados;
    QDir().mkpath(PastaUpdate);
    const QFileInfoList arquivos = QDir(mestre).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& origem : arquivos) {
        const QString nome = origem.fileName();
        const bool programa = origem.isExecutable() || nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
        if (!programa || nome.compare(kArquivoManifesto, Qt::CaseInsensitive) == 0)
            continue;
        const QString destino = QDir(PastaUpdate).filePath(nome);
        if (QFileInfo::exists(destino))
            continue;
        // The copy itself is checked, so a file changed on the share while
        // it was read cannot slip through.
        const QString temporario = destino + QStringLiteral(".copia");
        QFile::remove(temporario);
        if (!QFile::copy(origem.absoluteFilePath(), temporario))
            continue;
        if (ArquivoConfere(manifesto, temporario, nome) && QFile::rename(temporario, destino))
            copiados << nome;
        QFile::remove(temporario);
    }
    return copiados;
}

void TrataArquivoExec(const QString& pastaDesktop)
{
    const QString ini = ArquivoExecIni();
    if (QFileInfo::exists(ini)) {
        CriaAtalhoNovo(NomeExecutavel, PastaExecutavel, pastaDesktop);
        QFile::remove(ArquivoExecCompanheiro());
        const QString base = NomeExecutavel.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
                                 ? NomeExecutavel.chopped(4)
                                 : NomeExecutavel;
        if (base.compare(QLatin1String("DuraruzEdadeze"), Qt::CaseInsensitive) == 0
            || base.compare(QLatin1String("DuraruzEdadeze4"), Qt::CaseInsensitive) == 0)
            CopiaExecutaveisPastaMestre(ini);
        QFile::remove(ini);
    }
    QFile::remove(ArquivoExecCompanheiro());
}

QStringList ArgumentosAtualizacaoInicial()
{
    return {QStringLiteral("@F1"), QStringLiteral("@M") + semBrancos(semBarraFinal(PastaUpdate)),
            QStringLiteral("@E") + semBrancos(semBarraFinal(PastaExecutavel)), QStringLiteral("@A") + NomeExecutavel};
}

QStringList ArgumentosAtualizacaoConfirmada(int idUsuario)
{
    return {QStringLiteral("@F3"),
            QStringLiteral("@M") + semBrancos(semBarraFinal(PastaUpdate)),
            QStringLiteral("@V") + semBrancos(VersaoERP),
            QStringLiteral("@E") + semBrancos(semBarraFinal(PastaExecutavel)),
            QStringLiteral("@B") + semBrancos(NomeBanco),
            QStringLiteral("@A") + NomeExecutavel,
            QStringLiteral("@I") + QString::number(idUsuario)};
}

bool ExecutaAtualizacaoAutomatica(platform::db::Database& database)
{
    if (QFileInfo::exists(QDir(PastaExecutavel).filePath(QStringLiteral("DebugarMorvane.tmp")))) {
        platform::ui::showWarning(QStringLiteral("O aplicativo ") + NomeExecutavel
                                  + QStringLiteral(" não será atualizado. A pasta ") + PastaExecutavel
                                  + QStringLiteral(" está com o arquivo DebugarMorvane.tmp"));
        return false;
    }
    QDir().mkpath(PastaUpdate);
    TrataArquivoExec();
    if (shared::programaConfigurado(QStringLiteral("Programas/Atualizador")).isEmpty())
        return false;
    VerificaVersaoBanco(database);
    const QString programa = QDir(PastaExecutavel).filePath(NomeExecutavel);
    switch (DecideAtualizacaoLocal(programa, PastaUpdate)) {
    case DecisaoAtualizacao::Atual:
        return false;
    case DecisaoAtualizacao::SemCopia:
        platform::ui::showWarning(QStringLiteral("Falha na atualização do aplicativo. Não foi encontrado o arquivo ")
                                  + NomeExecutavel + QStringLiteral(" na pasta ") + PastaUpdate
                                  + QStringLiteral(".\nO Sistema será finalizado."));
        return true;
    case DecisaoAtualizacao::NaoVerificado:
        platform::ui::showWarning(QStringLiteral("A cópia do aplicativo ") + NomeExecutavel
                                  + QStringLiteral(" na pasta ") + PastaUpdate
                                  + QStringLiteral(" não confere com o manifesto de atualização e não será instalada."));
        return false;
    case DecisaoAtualizacao::Instalar:
        break;
    }
    platform::ui::showInfo(QStringLiteral("AVISO: Existe uma nova versão do aplicativo ")
                           + NomeExecutavel.section(QLatin1Char('.'), 0, 0)
                           + QStringLiteral(". A atualização será feita automaticamente. Aguarde..."));
    return shared::iniciaProgramaConfigurado(QStringLiteral("Programas/Atualizador"), ArgumentosAtualizacaoInicial());
}

QString TextoSemAtualizacao()
{
    return QStringLiteral("A versão atual do seu sistema é ") + VersaoERP
           + QStringLiteral(" e não foram encontradas novas atualizações. Caso seja necessário utilize a opção "
                            "Forçar Atualização deste mesmo menu.");
}

const ManifestoAtualizacao& UltimoManifestoSite() { return ultimoManifesto(); }

QString ProcuraNovaVersao(const QString& versao, const QString& modo)
{
    const QString base = RetornaURLServidorArquivos();
    if (base.isEmpty())
        throw ErroVerificacaoVersao("no update site configured");
    QDir().mkpath(PastaUpdate);
    const QString temporario = QDir(PastaUpdate).filePath(QStringLiteral("versao.tmp"));
    const bool baixado = BaixaArquivoHTTPS(base + kCaminhoSite + kArquivoManifesto, temporario);
    QByteArray conteudo;
    if (baixado) {
        QFile f(temporario);
        if (f.open(QIODevice::ReadOnly))
            conteudo = f.readAll();
    }
    QFile::remove(temporario);
    const ManifestoAtualizacao manifesto = LeManifesto(conteudo);
    if (!baixado || !manifesto.valido || manifesto.versao.isEmpty())
        throw ErroVerificacaoVersao("the update manifest could not be fetched");
    ultimoManifesto() = manifesto;
    if (manifesto.versao == versao.trimmed()) {
        if (modo == QLatin1String("procurar"))
            platform::ui::messageBox(TextoSemAtualizacao(), platform::ui::Icon::Information, platform::ui::Ok,
                                     QStringLiteral("Aviso"));
        return QStringLiteral("IGUAL");
    }
    return QStringLiteral("DIFERENTE");
}

bool AtualizaAtualizador(const ManifestoAtualizacao& manifesto)
{
    const QString novo = QDir(PastaUpdate).filePath(kAtualizadorNovo);
    const QString base = RetornaURLServidorArquivos();
    QDir().mkpath(PastaUpdate);
    const bool baixado = !base.isEmpty() && BaixaArquivoHTTPS(base + kCaminhoSite + kAtualizador, novo);
    if (!baixado || !ArquivoConfere(manifesto, novo, kAtualizador)) {
        QFile::remove(novo);
        platform::ui::messageBox(QStringLiteral("Não foi possível baixar o aplicativo Quorvel Atualizador do site da "
                                                "Quorvel. A atualização do sistema será abortada."),
                                 platform::ui::Icon::None);
        return false;
    }
    const QString instalado = QDir(PastaUpdate).filePath(kAtualizador);
    QFile::remove(instalado);
    const bool ok = QFile::rename(novo, instalado);
    QFile::remove(novo);
    return ok;
}
