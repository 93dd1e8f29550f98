/*
 * Turns an attachment slot number into its column and its standard file name, and turns the stored
 * text back into something that can be opened. Nothing here keeps state or writes to the database.
 * Refusals are returned as an empty result, with a message for the user through an optional
 * pointer.
 */
#include "finance/UnAnexosDocumento.h"

#include "shared/UnShell.h"

#include <QFileInfo>

namespace finance {

QString ColunaAnexo(int slot)
{
    // The order follows the slot numbers used by NomeAnexo, so slot 3 reads index 2,
    // DS_DOC_PAGO_RECEBIDO.
    static const char* const colunas[4] = {"DS_DOC_ANEXO", "DS_DOC_PAGAR_RECEBER", "DS_DOC_PAGO_RECEBIDO", "DS_DOC_FISCAL"};
    return slot >= 1 && slot <= 4 ? QLatin1String(colunas[slot - 1]) : QString();
}

QString NomeAnexo(int slot, const QString& pessoa, const QString& numero, int tipoMovimento, const QDate& emissao,
                  const QDate& vencimento, const QDate& baixa, QString* recusa)
{
    const QString p = RemoveCaracteresArquivo(pessoa.trimmed());
    const QString n = RemoveCaracteresArquivo(numero.trimmed());
    const bool paga = tipoMovimento == 1 || tipoMovimento == 3 || tipoMovimento == 5;
    // An invalid date becomes empty text, so the name then ends in a space instead of being
    // refused.
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); };
    switch (slot) {
    case 1:
        return p + QStringLiteral(" - Relatório ") + n + QLatin1Char(' ') + data(emissao);
    case 2:
        return p + QStringLiteral(" - ") + (paga ? QStringLiteral("A Pagar") : QStringLiteral("A Receber")) + QLatin1Char(' ') + n
               + QLatin1Char(' ') + data(vencimento);
    case 3:
        // The settlement date is only required to exist; the name itself carries the due date.
        if (!baixa.isValid()) {
            if (recusa)
                *recusa = QStringLiteral("Faltou informar a data da baixa deste documento");
            return QString();
        }
        return p + QStringLiteral(" - ") + (paga ? QStringLiteral("Pago") : QStringLiteral("Recebido")) + QLatin1Char(' ') + n
               + QLatin1Char(' ') + data(vencimento);
    case 4:
        return p + QStringLiteral(" - Doc Fiscal ") + n + QLatin1Char(' ') + data(emissao);
    }
    return QString();
}

bool LinkAnexoAceito(const QString& texto) { return texto.startsWith(QLatin1String("http")); }

QUrl EnderecoAnexo(const QString& guardado, QString* recusa)
{
    const QString t = guardado.trimmed();
    const auto recusado = [recusa](const QString& motivo) {
        if (recusa)
            *recusa = motivo;
        return QUrl();
    };
    if (t.isEmpty())
        return recusado(QStringLiteral("Nenhum documento vinculado."));
    if (t.startsWith(QLatin1String("http"))) {
        const QUrl url(t, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) || url.host().isEmpty())
            return recusado(QStringLiteral("O link vinculado não é um endereço http ou https válido:\n%1").arg(t));
        return url;
    }
    // A relative path would depend on the working directory, and a folder exists without being a
    // file, so both are refused.
    const QFileInfo arquivo(t);
    if (!arquivo.isAbsolute() || !arquivo.exists() || !arquivo.isFile())
        return recusado(QStringLiteral("O arquivo vinculado não foi encontrado:\n%1").arg(t));
    // A program or a launcher would run instead of being shown.
    if (arquivo.isExecutable() || arquivo.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return recusado(QStringLiteral("O arquivo vinculado é um programa e não será aberto:\n%1").arg(t));
    return QUrl::fromLocalFile(arquivo.absoluteFilePath());
}

QString PastaAnexos(platform::db::Transaction& tr)
{
    // The query has no filter, so it relies on tab_parametro holding a single row.
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pasta_edi from tab_parametro"), {}, QString()).trimmed();
}

}  // namespace finance
