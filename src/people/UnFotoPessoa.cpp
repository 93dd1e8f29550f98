#include "people/UnFotoPessoa.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Messages.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace people {

namespace {

// The photo's file name of a code, or empty when the code would leave the
// folder or name no file.
QString nomeArquivoFotoPessoa(const QString& codigo)
{
    const QString nome = codigo.trimmed();
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('.')))
        return {};
    for (const QChar c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            return {};
    return nome;
}

}  // namespace

QString CaminhoFotoPessoa(const QString& codigo, const QString& pasta)
{
    const QString nome = nomeArquivoFotoPessoa(codigo);
    if (nome.isEmpty())
        return {};
    return QDir(pasta).filePath(QStringLiteral("Pessoas/") + nome + QStringLiteral(".JPG"));
}

ResultadoFoto IncluiFotoPessoa(const QString& codigo, const QString& pasta, const QString& arquivoEscolhido)
{
    const QString destino = CaminhoFotoPessoa(codigo, pasta);
    if (destino.isEmpty())
        return ResultadoFoto::SemNome;
    QFile origem(arquivoEscolhido);
    if (!QFileInfo(arquivoEscolhido).isFile() || !origem.open(QIODevice::ReadOnly))
        return ResultadoFoto::FalhaLeitura;
    const QByteArray dados = origem.readAll();
    // A JPEG stream opens with the start-of-image marker and a segment
    // marker, and closes with the end-of-image marker.
    if (dados.size() < 4 || !dados.startsWith("\xFF\xD8\xFF") || !dados.contains("\xFF\xD9"))
        return ResultadoFoto::NaoJPEG;
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
        return ResultadoFoto::FalhaGravacao;
    if (!platform::writeFileNoFollow(destino, dados))
        return ResultadoFoto::FalhaGravacao;
    return ResultadoFoto::Gravada;
}

QString MensagemFoto(ResultadoFoto resultado)
{
    switch (resultado) {
    case ResultadoFoto::Gravada:
        return {};
    case ResultadoFoto::SemNome:
        return QStringLiteral("O código desta pessoa não pode dar nome ao arquivo da foto.");
    case ResultadoFoto::NaoJPEG:
        return QStringLiteral("O arquivo indicado não é uma imagem JPEG.");
    case ResultadoFoto::FalhaLeitura:
        return QStringLiteral("Não foi possível ler o arquivo indicado.");
    case ResultadoFoto::FalhaGravacao:
        break;
    }
    return QStringLiteral("Não foi possível gravar o arquivo da foto.");
}

void ExcluiFotoPessoa(const QString& codigo, const QString& pasta)
{
    const QString nome = nomeArquivoFotoPessoa(codigo);
    if (nome.isEmpty())
        return;
    const QDir base(pasta);
    for (const QString& subpasta : {QStringLiteral("Pessoas"), QStringLiteral("pessoas")})
        for (const QString& extensao : {QStringLiteral(".JPG"), QStringLiteral(".jpg")}) {
            const QString caminho = base.filePath(subpasta + QLatin1Char('/') + nome + extensao);
            if (QFileInfo(caminho).isFile())
                QFile::remove(caminho);
        }
}

bool AbreSitePessoa(const QString& site)
{
    const QString texto = site.trimmed();
    const QUrl url = QUrl::fromUserInput(texto);
    const QString esquema = url.scheme().toLower();
    if (texto.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        platform::ui::showWarning(QStringLiteral("Somente endereços http ou https podem ser abertos como Web Site."));
        return false;
    }
    shared::openDesktopUrl(url);
    return true;
}

bool AbreDocumentoAnexo(const QString& caminho)
{
    const QFileInfo info(caminho.trimmed());
    if (caminho.trimmed().isEmpty() || !info.exists() || !info.isFile() || info.isExecutable()) {
        platform::ui::showWarning(QStringLiteral("O documento anexo não é um arquivo existente que possa ser aberto:\n")
                                  + caminho.trimmed());
        return false;
    }
    shared::openDesktopUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

}  // namespace people
