#include "banking/UnLeitorOFX.h"

#include "platform/core/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace banking {

using platform::Decimal;

namespace {

// Windows-1252's characters at 0x80..0x9F; the other bytes are Latin-1.
const char16_t kOfxCp1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString ofxDeCp1252(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        s.append(b >= 0x80 && b < 0xA0 ? QChar(kOfxCp1252[b - 0x80]) : QChar(char16_t(b)));
    }
    return s;
}

// The elements and aggregates the reader takes; a line holding one of them
// and another opening tag cannot be read.
bool ofxMarcaLida(const QString& tag)
{
    static const QStringList marcas = {
        QStringLiteral("STMTTRN"), QStringLiteral("TRNTYPE"), QStringLiteral("DTPOSTED"), QStringLiteral("TRNAMT"),
        QStringLiteral("FITID"),   QStringLiteral("CHKNUM"),  QStringLiteral("MEMO"),     QStringLiteral("BANKID"),
        QStringLiteral("ACCTID"),  QStringLiteral("ACCTTYPE"), QStringLiteral("LEDGER"),  QStringLiteral("BALAMT"),
        QStringLiteral("DTSTART"), QStringLiteral("DTEND"),   QStringLiteral("LEDGERBAL"),
    };
    return marcas.contains(tag);
}

// The line without its SGML comments ("<!-- ... -->"), which may follow a
// value or run over several lines; emComentario carries an open comment to
// the next line.
QString ofxSemComentarios(const QString& linha, bool& emComentario)
{
    QString r;
    int i = 0;
    while (i < linha.size()) {
        if (emComentario) {
            const int fim = linha.indexOf(QStringLiteral("-->"), i);
            if (fim < 0)
                return r;
            emComentario = false;
            i = fim + 3;
            continue;
        }
        const int inicio = linha.indexOf(QStringLiteral("<!--"), i);
        if (inicio < 0) {
            r += QStringView(linha).mid(i);
            break;
        }
        r += QStringView(linha).mid(i, inicio - i);
        emComentario = true;
        i = inicio + 4;
    }
    return r;
}

bool ofxExtrato(const QString& tag)
{
    return tag == QLatin1String("STMTRS") || tag == QLatin1String("CCSTMTRS") || tag == QLatin1String("INVSTMTRS");
}

[[noreturn]] void ofxRecusa(int linha, const QString& texto)
{
    platform::ui::refuse(QStringLiteral("Linha %1 do arquivo OFX: %2").arg(linha).arg(texto));
}

}  // namespace

QString LeValorTagOFX(const QString& linha, const QString& tag)
{
    bool emComentario = false;
    const QString t = ofxSemComentarios(linha, emComentario).trimmed();
    const int maior = t.indexOf(QLatin1Char('>'));
    if (maior < 0)
        return QString();
    QString valor = t.mid(maior + 1);
    const int fecha = valor.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), 0, Qt::CaseInsensitive);
    if (fecha >= 0)
        valor.truncate(fecha);
    return valor;
}

std::optional<Decimal> ValorOFX(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // With both marks the last one is the decimal one; a single mark is the
    // decimal one whichever it is.
    const int ponto = t.lastIndexOf(QLatin1Char('.')), virgula = t.lastIndexOf(QLatin1Char(','));
    if (ponto >= 0 && virgula >= 0) {
        const QChar milhar = ponto > virgula ? QLatin1Char(',') : QLatin1Char('.');
        t.remove(milhar);
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    return Decimal::parseSql(t);
}

bool LeitorOFX::Process()
{
    itens_.clear();
    QFile arquivo(OFXFile);
    if (!QFileInfo::exists(OFXFile) || !arquivo.open(QIODevice::ReadOnly))
        return false;
    return Process(arquivo);
}

bool LeitorOFX::Process(QIODevice& origem)
{
    itens_.clear();
    if (origem.size() > kTamanhoMaximoArquivo)
        platform::ui::refuse(QStringLiteral("O arquivo OFX tem mais de %1 MB e não será lido.").arg(kTamanhoMaximoArquivo / (1024 * 1024)));
    bool ofx = false, fimOfx = false, utf8 = false, dentroLedgerBal = false, emComentario = false;
    bool temInicio = false, temFim = false;
    int extratos = 0;
    std::optional<Decimal> ledger, saldoLedgerBal;
    Decimal soma;
    bool bloco = false, temValor = false;
    ItemOFX item;
    qint64 lidos = 0;
    int n = 0;
    static const QRegularExpression abertura(QStringLiteral("<([A-Za-z0-9_.]+)>"));

    auto fechaBloco = [&] {
        if (!bloco)
            return;
        if (!temValor)
            ofxRecusa(item.linha, QStringLiteral("o lançamento não traz o valor (TRNAMT)."));
        try {
            soma += item.Value;
        } catch (const std::overflow_error&) {
            ofxRecusa(item.linha, QStringLiteral("o valor %1 leva a soma dos lançamentos além do que o sistema guarda.")
                                      .arg(item.Value.toBrazilian()));
        }
        itens_.push_back(item);
        bloco = false;
    };

    while (!origem.atEnd()) {
        QByteArray bytes = origem.readLine(kTamanhoMaximoLinha + 2);
        ++n;
        lidos += bytes.size();
        if (lidos > kTamanhoMaximoArquivo)
            platform::ui::refuse(QStringLiteral("O arquivo OFX tem mais de %1 MB e não será lido.").arg(kTamanhoMaximoArquivo / (1024 * 1024)));
        if (bytes.size() > kTamanhoMaximoLinha && !bytes.endsWith('\n'))
            ofxRecusa(n, QStringLiteral("a linha tem mais de %1 caracteres.").arg(kTamanhoMaximoLinha));
        if (n == 1 && bytes.startsWith("\xEF\xBB\xBF")) {
            utf8 = true;
            bytes.remove(0, 3);
        }
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        const QString linha = ofxSemComentarios(utf8 ? QString::fromUtf8(bytes) : ofxDeCp1252(bytes), emComentario);
        const QString maiusculas = linha.toUpper();
        if (!ofx) {
            if (!maiusculas.contains(QStringLiteral("<OFX>")))
                continue;
            ofx = true;
        }
        if (fimOfx)
            continue;
        // The opening tags of the line.
        QStringList tags;
        for (auto it = abertura.globalMatch(maiusculas); it.hasNext();)
            tags << it.next().captured(1);
        const QString t = maiusculas.trimmed();
        if (tags.isEmpty()) {
            if (t.startsWith(QStringLiteral("</"))) {
                const QString fecha = t.mid(2).section(QLatin1Char('>'), 0, 0);
                if (fecha == QLatin1String("STMTTRN") || fecha == QLatin1String("BANKTRANLIST"))
                    fechaBloco();
                else if (fecha == QLatin1String("LEDGERBAL"))
                    dentroLedgerBal = false;
                else if (fecha == QLatin1String("OFX")) {
                    fechaBloco();
                    fimOfx = true;
                }
            }
            continue;
        }
        // One file, one statement: the fields of a second one would
        // overwrite the first's account while its transactions stay.
        for (const QString& tag : std::as_const(tags))
            if (ofxExtrato(tag) && ++extratos > 1)
                ofxRecusa(n, QStringLiteral("o arquivo traz mais de um extrato (<%1>); cada arquivo deve trazer o extrato de uma só"
                                            " conta.")
                                 .arg(tag));
        if (tags.size() > 1) {
            for (const QString& tag : std::as_const(tags))
                if (ofxMarcaLida(tag))
                    ofxRecusa(n, QStringLiteral("a marca <%1> divide a linha com outras; cada marca deve estar em uma linha.").arg(tag));
            continue;
        }
        const QString tag = tags.first();
        const QString valor = LeValorTagOFX(linha, tag);
        if (tag == QLatin1String("STMTTRN")) {
            fechaBloco();
            item = ItemOFX{};
            item.linha = n;
            bloco = true;
            temValor = false;
            continue;
        }
        if (bloco) {
            if (tag == QLatin1String("TRNTYPE")) {
                item.MovType = valor.trimmed();
            } else if (tag == QLatin1String("DTPOSTED")) {
                const QString d = valor.trimmed();
                const QDate data(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt());
                if (!data.isValid())
                    ofxRecusa(n, QStringLiteral("a data do lançamento \"%1\" não é uma data.").arg(d));
                item.MovDate = data;
            } else if (tag == QLatin1String("TRNAMT")) {
                const auto v = ValorOFX(valor);
                if (!v)
                    ofxRecusa(n, QStringLiteral("o valor \"%1\" não é um número.").arg(valor.trimmed()));
                item.Value = *v;
                temValor = true;
            } else if (tag == QLatin1String("FITID")) {
                item.ID = valor.trimmed();
            } else if (tag == QLatin1String("CHKNUM")) {
                item.Document = valor.trimmed();
            } else if (tag == QLatin1String("MEMO")) {
                // Leading blanks of the history count for the rules.
                item.Desc = valor;
            }
            continue;
        }
        if (tag == QLatin1String("BANKID")) {
            bool ok = false;
            BankID = valor.trimmed().toInt(&ok);
            if (!ok)
                BankID = 0;
        } else if (tag == QLatin1String("ACCTID")) {
            AccountID = valor.trimmed();
        } else if (tag == QLatin1String("ACCTTYPE")) {
            AccountType = valor.trimmed();
        } else if (tag == QLatin1String("LEDGER")) {
            const auto v = ValorOFX(valor);
            if (!v)
                ofxRecusa(n, QStringLiteral("o saldo \"%1\" não é um número.").arg(valor.trimmed()));
            ledger = *v;
        } else if (tag == QLatin1String("LEDGERBAL")) {
            dentroLedgerBal = true;
        } else if (tag == QLatin1String("BALAMT") && dentroLedgerBal) {
            const auto v = ValorOFX(valor);
            if (!v)
                ofxRecusa(n, QStringLiteral("o saldo \"%1\" não é um número.").arg(valor.trimmed()));
            saldoLedgerBal = *v;
        } else if (tag == QLatin1String("DTSTART") && !temInicio) {
            // The first period is the transaction list's; later ones belong
            // to summaries (a year to date ...).
            DtStart = valor.trimmed();
            temInicio = true;
        } else if (tag == QLatin1String("DTEND") && !temFim) {
            DtEnd = valor.trimmed();
            temFim = true;
        }
    }
    if (!ofx)
        return false;
    if (bloco)
        ofxRecusa(item.linha, QStringLiteral("o lançamento não termina; o arquivo está incompleto."));
    if (!fimOfx)
        ofxRecusa(n, QStringLiteral("o arquivo termina antes de </OFX>; está incompleto."));
    FinalBalance = ledger ? *ledger : saldoLedgerBal.value_or(Decimal());
    try {
        InitialBalance = FinalBalance - soma;
    } catch (const std::overflow_error&) {
        ofxRecusa(n, QStringLiteral("o saldo %1 menos a soma dos lançamentos, %2, passa do que o sistema guarda.")
                         .arg(FinalBalance.toBrazilian(), soma.toBrazilian()));
    }
    return true;
}

}  // namespace banking
