#include "imports/UnLeitorCsv.h"

#include <QFile>
#include <QStringDecoder>

namespace imports {

QString DecodificaCsv(const QByteArray& bytes)
{
    QByteArray dados = bytes;
    if (dados.startsWith("\xEF\xBB\xBF"))
        dados.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(dados);
    if (!utf8.hasError())
        return texto;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252.decode(dados);
    return QString::fromLatin1(dados);
}

namespace {

QChar lcsSepara(const QString& texto)
{
    int pontoVirgula = 0, virgula = 0;
    bool aspas = false;
    for (QChar c : texto) {
        if (c == QLatin1Char('"'))
            aspas = !aspas;
        else if (!aspas && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!aspas && c == QLatin1Char(';'))
            ++pontoVirgula;
        else if (!aspas && c == QLatin1Char(','))
            ++virgula;
    }
    return virgula > pontoVirgula ? QLatin1Char(',') : QLatin1Char(';');
}

}  // namespace

TabelaCsv LeTextoCsv(const QString& texto)
{
    TabelaCsv t;
    t.separador = lcsSepara(texto);
    QStringList linha;
    QString campo;
    bool aspas = false, campoIniciado = false, temLinha = false;
    auto fechaCampo = [&] {
        linha << campo;
        campo.clear();
        campoIniciado = false;
    };
    auto fechaLinha = [&] {
        fechaCampo();
        t.linhas.push_back(linha);
        linha.clear();
        temLinha = false;
    };
    const int n = int(texto.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (aspas) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                    campo += QLatin1Char('"');
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                campo += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !campoIniciado) {
            aspas = true;
            campoIniciado = true;
            temLinha = true;
        } else if (c == t.separador) {
            fechaCampo();
            temLinha = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n'))
                ++i;
            fechaLinha();
        } else {
            campo += c;
            campoIniciado = true;
            temLinha = true;
        }
    }
    if (temLinha || !campo.isEmpty() || !linha.isEmpty())
        fechaLinha();
    return t;
}

std::optional<TabelaCsv> LeArquivoCsv(const QString& caminho, QString* motivo)
{
    QFile f(caminho);
    if (!f.exists()) {
        if (motivo)
            *motivo = QStringLiteral("O arquivo %1 não existe.").arg(caminho);
        return std::nullopt;
    }
    if (f.size() > kTamanhoMaximoCsv) {
        if (motivo)
            *motivo = QStringLiteral("O arquivo tem mais de %1 MB.").arg(kTamanhoMaximoCsv / (1024 * 1024));
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (motivo)
            *motivo = f.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.contains('\0')) {
        if (motivo)
            *motivo = QStringLiteral("O arquivo não é um texto CSV.");
        return std::nullopt;
    }
    return LeTextoCsv(DecodificaCsv(bytes));
}

}  // namespace imports
