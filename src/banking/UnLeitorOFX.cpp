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

// The text with its character references decoded: the five XML entities
// and numeric references (&#233; &#xE9;); anything else stays as written.
QString ofxEntidades(const QString& texto)
{
    if (!texto.contains(QLatin1Char('&')))
        return texto;
    static const std::pair<const char*, char16_t> nomeadas[] = {
        {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u' '},
    };
    QString r;
    r.reserve(texto.size());
    int i = 0;
    while (i < texto.size()) {
        const QChar c = texto.at(i);
        const int fim = c == QLatin1Char('&') ? texto.indexOf(QLatin1Char(';'), i) : -1;
        if (fim < 0 || fim - i > 10) {
            r += c;
            ++i;
            continue;
        }
        const QString nome = texto.mid(i + 1, fim - i - 1);
        bool feito = false;
        if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint codigo = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? nome.mid(2).toUInt(&ok, 16)
                                                                                         : nome.mid(1).toUInt(&ok, 10);
            if (ok && codigo > 0 && codigo <= 0x10FFFF) {
                r += QString::fromUcs4(reinterpret_cast<const char32_t*>(&codigo), 1);
                feito = true;
            }
        } else {
            for (const auto& [n, ch] : nomeadas)
                if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
                    r += QChar(ch);
                    feito = true;
                    break;
                }
        }
        if (feito) {
            i = fim + 1;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

// The encoding the file declares before <OFX>: UTF-8 after a byte-order
// mark, in an XML declaration (encoding="UTF-8") or in the SGML header
// (ENCODING:UTF-8); Windows-1252 otherwise.
bool ofxDeclaraUtf8(const QByteArray& dados)
{
    if (dados.startsWith("\xEF\xBB\xBF"))
        return true;
    const QByteArray inicio = dados.left(65536).toUpper();
    const qsizetype ofx = inicio.indexOf("<OFX");
    const QString cabecalho = QString::fromLatin1(ofx >= 0 ? inicio.left(ofx) : inicio);
    static const QRegularExpression xml(QStringLiteral("ENCODING\\s*=\\s*[\"']([^\"']+)[\"']"));
    static const QRegularExpression sgml(QStringLiteral("(?:^|[\\r\\n])\\s*ENCODING\\s*:\\s*([A-Z0-9_-]+)"));
    for (const QRegularExpression* re : {&xml, &sgml}) {
        const QRegularExpressionMatch m = re->match(cabecalho);
        if (m.hasMatch()) {
            // OFX 1.x names UTF-8 "UNICODE" as well.
            const QString nome = m.captured(1).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
            return nome == QLatin1String("UTF8") || nome == QLatin1String("UNICODE");
        }
    }
    return false;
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
    const auto grandeDemais = [] {
        platform::ui::refuse(QStringLiteral("O arquivo OFX tem mais de %1 MB e não será lido.").arg(kTamanhoMaximoArquivo / (1024 * 1024)));
    };
    if (origem.size() > kTamanhoMaximoArquivo)
        grandeDemais();
    QByteArray dados = origem.read(kTamanhoMaximoArquivo + 1);
    if (dados.size() > kTamanhoMaximoArquivo)
        grandeDemais();
    const bool utf8 = ofxDeclaraUtf8(dados);
    if (dados.startsWith("\xEF\xBB\xBF"))
        dados.remove(0, 3);
    const QString texto = utf8 ? QString::fromUtf8(dados) : ofxDeCp1252(dados);
    dados = QByteArray();

    bool ofx = false, fimOfx = false, dentroLedgerBal = false;
    bool temInicio = false, temFim = false, temCheckNum = false;
    int extratos = 0;
    std::optional<Decimal> ledger, saldoLedgerBal;
    Decimal soma;
    bool bloco = false, temValor = false;
    ItemOFX item;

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

    // The value of an element (SGML leaves its end tag out, XML writes it).
    auto elemento = [&](const QString& tag, const QString& valor, int n) {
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
            } else if (tag == QLatin1String("CHECKNUM")) {
                // The standard's cheque number; some banks write CHKNUM.
                item.Document = valor.trimmed();
                temCheckNum = true;
            } else if (tag == QLatin1String("CHKNUM")) {
                if (!temCheckNum)
                    item.Document = valor.trimmed();
            } else if (tag == QLatin1String("MEMO")) {
                // Leading blanks of the history count for the rules.
                item.Desc = valor;
            }
            return;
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
    };

    // The markup read as tags and text wherever the lines break: one tag a
    // line (SGML as most banks write it), several, or the whole file on one.
    int n = 1;           // the line at `pos`
    qsizetype pos = 0;
    const auto avanca = [&](qsizetype ate) {
        for (; pos < ate; ++pos) {
            const QChar c = texto.at(pos);
            if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (pos + 1 >= texto.size() || texto.at(pos + 1) != QLatin1Char('\n'))))
                ++n;
        }
    };
    QString aberta;      // the tag whose value may follow
    int linhaAberta = 0;
    const auto semValor = [&] {
        if (!aberta.isEmpty() && ofx && !fimOfx)
            elemento(aberta, QString(), linhaAberta);
        aberta.clear();
    };
    while (pos < texto.size()) {
        const qsizetype menor = texto.indexOf(QLatin1Char('<'), pos);
        const qsizetype fimTexto = menor < 0 ? texto.size() : menor;
        if (fimTexto > pos) {
            const QStringView trecho = QStringView(texto).mid(pos, fimTexto - pos);
            if (!trecho.trimmed().isEmpty() && ofx && !fimOfx) {
                const int linhaTexto = n;
                if (trecho.size() > kTamanhoMaximoLinha)
                    ofxRecusa(linhaAberta ? linhaAberta : linhaTexto,
                              QStringLiteral("o texto de <%1> tem mais de %2 caracteres.").arg(aberta).arg(kTamanhoMaximoLinha));
                if (!aberta.isEmpty()) {
                    // Line breaks before and blanks after the value are the layout's, not the value's.
                    QString valor = trecho.toString();
                    while (!valor.isEmpty() && (valor.front() == QLatin1Char('\r') || valor.front() == QLatin1Char('\n')))
                        valor.remove(0, 1);
                    while (!valor.isEmpty() && valor.back().isSpace())
                        valor.chop(1);
                    elemento(aberta, ofxEntidades(valor), linhaAberta);
                    aberta.clear();
                }
            }
            avanca(fimTexto);
        }
        if (menor < 0)
            break;
        // Comments, declarations and processing instructions say nothing.
        if (QStringView(texto).mid(menor, 4) == QLatin1String("<!--")) {
            const qsizetype fim = texto.indexOf(QStringLiteral("-->"), menor + 4);
            avanca(fim < 0 ? texto.size() : fim + 3);
            continue;
        }
        const qsizetype maior = texto.indexOf(QLatin1Char('>'), menor + 1);
        if (maior < 0) {
            avanca(texto.size());
            break;
        }
        const QString marca = texto.mid(menor + 1, maior - menor - 1).trimmed().toUpper();
        const int linhaMarca = n;
        avanca(maior + 1);
        if (marca.startsWith(QLatin1Char('?')) || marca.startsWith(QLatin1Char('!')) || marca.isEmpty())
            continue;
        const bool fecha = marca.startsWith(QLatin1Char('/'));
        const QString nome = (fecha ? marca.mid(1) : marca).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('/'));
        if (!ofx) {
            if (fecha || nome != QLatin1String("OFX"))
                continue;
            ofx = true;
            continue;
        }
        if (fimOfx)
            continue;
        if (fecha) {
            if (aberta == nome)
                semValor();  // <MEMO></MEMO>: an empty value
            aberta.clear();
            if (nome == QLatin1String("STMTTRN") || nome == QLatin1String("BANKTRANLIST")) {
                fechaBloco();
            } else if (nome == QLatin1String("LEDGERBAL")) {
                dentroLedgerBal = false;
            } else if (nome == QLatin1String("OFX")) {
                fechaBloco();
                fimOfx = true;
            }
            continue;
        }
        semValor();
        // One file, one statement: the fields of a second one would
        // overwrite the first's account while its transactions stay.
        if (ofxExtrato(nome) && ++extratos > 1)
            ofxRecusa(linhaMarca, QStringLiteral("o arquivo traz mais de um extrato (<%1>); cada arquivo deve trazer o extrato de uma só"
                                                 " conta.")
                                      .arg(nome));
        if (nome == QLatin1String("STMTTRN")) {
            fechaBloco();
            item = ItemOFX{};
            item.linha = linhaMarca;
            bloco = true;
            temValor = false;
            temCheckNum = false;
            continue;
        }
        if (nome == QLatin1String("LEDGERBAL")) {
            dentroLedgerBal = true;
            continue;
        }
        aberta = nome;
        linhaAberta = linhaMarca;
    }
    semValor();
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
