/*
 * Stores one survey answer as a text file holding a single line. GravaPesquisaSatisfacao prepares
 * the folders, then takes the file name from NomeArquivoPesquisa and the content from
 * LinhaPesquisa. The name is built from a stripped copy of the answer, the line from the answer as
 * received.
 */
#include "shell/UnPesquisaSatisfacao.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Latin1.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

QString NomeArquivoPesquisa(const RespostaPesquisa& r)
{
    const QString final = r.ipComputador.section(QLatin1Char('.'), -1).left(3);
    return QStringLiteral("PQS_") + r.cnpjEmpresa + QLatin1Char('_') + final + QLatin1Char('_')
           + QStringLiteral("%1").arg(r.aleatorio, 4, 10, QLatin1Char('0')) + QLatin1Char('_')
           + r.dataHora.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".txt");
}

QString LinhaPesquisa(const RespostaPesquisa& r)
{
    QString comentario = r.comentario;
    // Pairs go first, so a CR LF becomes one blank; the single replacements alone would leave two.
    comentario.replace(QLatin1String("\r\n"), QLatin1String(" "));
    comentario.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QStringList campos{r.dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                             r.cnpjEmpresa,
                             r.nomeUsuario,
                             r.nomeGrupoUsuario,
                             r.ipComputador,
                             r.nomeAplicativo,
                             QString::number(r.opcao),
                             comentario};
    return QLatin1Char('|') + campos.join(QLatin1Char('|')) + QLatin1Char('|');
}

QString GravaPesquisaSatisfacao(const QString& pastaDados, const RespostaPesquisa& r)
{
    const QString proprio = shared::settingValue(QStringLiteral("Suporte/CnpjProprio"));
    if (!proprio.isEmpty() && proprio == r.cnpjEmpresa)
        return {};
    const QString pasta = QDir(pastaDados).filePath(QStringLiteral("PESQUISA"));
    for (const QString& p : {pasta, QDir(pasta).filePath(QStringLiteral("ERRO"))})
        if (!QDir().mkpath(p))
            throw std::runtime_error(("Não pode ser Criado o Diretório " + p).toStdString());
    // The CNPJ and the address reach a file name: only letters and digits stay.
    RespostaPesquisa nome = r;
    nome.cnpjEmpresa.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    nome.ipComputador.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z.:]")));
    const QString caminho = QDir(pasta).filePath(NomeArquivoPesquisa(nome));
    QString erro;
    if (!platform::writeFileNoFollow(caminho, platform::toLatin1(LinhaPesquisa(r)) + "\r\n", &erro))
        throw std::runtime_error(erro.toStdString());
    return caminho;
}
