/*
 * Takes a typed order number to a parsed and checked store order, in steps the caller runs one
 * after another. MontaEnderecoPedido gives the address and the local paths, BaixaPedidoLoja
 * fetches the bytes and GuardaPedidoLoja writes them to disk. The text then goes through
 * DecodificaPedidoLoja, NormalizaPedidoLoja and LePedidoLoja, whose forward-only reading depends
 * on the line layout the normalisation gives. ConverteValoresPedido comes last and turns the
 * money, date and quantity texts into typed values. Download and decoding hand their failure text
 * back to the caller, while the addressing, storing, reading and converting steps call
 * platform::ui::refuse.
 */
#include "integrations/UnPedidoLojaVirtual.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"
#include "platform/net/Http.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace integrations {

namespace {

// Matched with this exact case; only its first occurrence in the store setting is replaced.
const QString kPlaceholderPedido = QStringLiteral("<no_pedido>");

// Windows-1252 in 0x80-0x9F; 0 marks the five bytes it leaves undefined.
constexpr char16_t kCp1252Pedido[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The line break parts the fixed title from the reason, so the refusals built here share their
// first line.
QString recusaArquivo(const QString& motivo)
{
    return QStringLiteral("Arquivo não encontrado\r\n") + motivo;
}

}  // namespace

QString RecusaNumeroPedido(const QString& numero)
{
    // The character class has no slash, backslash, colon or percent sign, so a number cannot bring
    // a path or an escape sequence into the address or the file name. The leading point is tested
    // apart, which also keeps out "." and "..".
    static const QRegularExpression valido(QStringLiteral("^[0-9A-Za-z._-]{1,30}$"));
    // The pattern would refuse a blank number too; testing it first gives the user the message
    // that asks for a number.
    if (numero.trimmed().isEmpty())
        return QStringLiteral("Informe o número do pedido para capturar");
    if (!valido.match(numero).hasMatch() || numero.startsWith(QLatin1Char('.')))
        return QStringLiteral("O número do pedido aceita apenas letras, algarismos, \".\", \"_\" e \"-\", até 30 "
                              "caracteres, sem começar por \".\".");
    return {};
}

EnderecoPedidoLoja MontaEnderecoPedido(const QString& pastaLoja, const QString& numero, const QString& pastaPrograma)
{
    if (const QString recusa = RecusaNumeroPedido(numero); !recusa.isEmpty())
        platform::ui::refuse(recusa);
    EnderecoPedidoLoja e;
    QString base = pastaLoja.trimmed();
    // A setting that already names a scheme is kept as it is, http included; BaixaPedidoLoja
    // decides later whether the address may be used.
    if (!base.contains(QStringLiteral("://")))
        base = QStringLiteral("https://") + base;
    const int posicao = base.indexOf(kPlaceholderPedido);
    if (posicao < 0) {
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        // "123" becomes "123.xml" and "123.xml" stays as typed, so the extension is not doubled.
        e.nomeArquivo = numero.contains(QStringLiteral(".xml")) ? numero : numero + QStringLiteral(".xml");
        e.url = base + QString::fromLatin1(QUrl::toPercentEncoding(e.nomeArquivo));
        e.arquivoFinal = e.nomeArquivo;
    } else {
        // With a placeholder the setting supplies whatever follows the number, so a typed
        // extension is dropped: "123" and "123.xml" both put "123" in the address.
        const int xml = numero.indexOf(QStringLiteral(".xml"));
        e.nomeArquivo = xml < 0 ? numero : numero.left(xml);
        e.placeholder = true;
        e.url = base.left(posicao) + QString::fromLatin1(QUrl::toPercentEncoding(e.nomeArquivo))
                + base.mid(posicao + kPlaceholderPedido.size());
        // Here arquivoLocal ends in "123" and arquivoFinal in "123.xml"; without a placeholder the
        // two paths are the same.
        e.arquivoFinal = e.nomeArquivo + QStringLiteral(".xml");
    }
    if (e.nomeArquivo.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o número do pedido para capturar"));
    const QString pasta = QDir::cleanPath(platform::joinPath(pastaPrograma, QStringLiteral("Pedido")));
    // cleanPath resolves "." and ".." segments first, so the parent folder compared below is the
    // one the path really names.
    e.arquivoLocal = QDir::cleanPath(platform::joinPath(pasta, e.nomeArquivo));
    const QString final = QDir::cleanPath(platform::joinPath(pasta, e.arquivoFinal));
    // Both paths must have the "Pedido" folder as their direct parent. The two sides are made
    // absolute, so a relative program folder compares correctly as well.
    for (const QString& caminho : {e.arquivoLocal, final})
        if (QFileInfo(caminho).absolutePath() != QFileInfo(pasta).absoluteFilePath())
            platform::ui::refuse(QStringLiteral("O número do pedido não pode indicar outra pasta."));
    // Until this point the field held only the file name, which the path above was built from;
    // callers get the full path.
    e.arquivoFinal = final;
    return e;
}

RespostaPedidoLoja BaixaPedidoLoja(const QString& url, int segundosLimite)
{
    RespostaPedidoLoja r;
    // Checked before the request, so a refused address is never contacted.
    if (!platform::net::isAllowedAddress(url)) {
        r.recusa = recusaArquivo(QStringLiteral("O endereço dos pedidos deve ser https: ") + url);
        return r;
    }
    platform::net::HttpOptions opcoes;
    opcoes.timeoutSeconds = segundosLimite;
    opcoes.maxBytes = kLimitePedidoLoja;
    const platform::net::HttpResult h = platform::net::httpGet(url, opcoes);
    // Tested before completed, so an oversized answer gets the size message even if the transfer
    // is also reported as not completed.
    if (h.tooLarge) {
        r.recusa = recusaArquivo(platform::net::tooLargeMessage(kLimitePedidoLoja));
        return r;
    }
    if (!h.completed) {
        r.recusa = QStringLiteral("Não foi possivel realizar o download do arquivo. Verifique se o acesso a internet "
                                  "esta funcionando corretamente.\r\n")
                   + h.error;
        return r;
    }
    // Only the 2xx range passes: a redirect status that reaches this point is refused like an
    // error page.
    if (h.status < 200 || h.status > 299) {
        r.recusa = recusaArquivo(QStringLiteral("O servidor respondeu %1 %2.").arg(h.status).arg(h.reason));
        return r;
    }
    if (h.body.trimmed().isEmpty()) {
        r.recusa = recusaArquivo(QStringLiteral("O servidor respondeu um arquivo vazio."));
        return r;
    }
    QString erro;
    // The decoding is a trial run: its text is thrown away and the raw bytes are returned, so the
    // stored copy is what the server sent. The caller decodes again before normalising.
    if (DecodificaPedidoLoja(h.body, &erro).isEmpty()) {
        r.recusa = recusaArquivo(erro);
        return r;
    }
    r.bytes = h.body;
    return r;
}

void GuardaPedidoLoja(const QString& arquivo, const QByteArray& bytes)
{
    const QString pasta = QFileInfo(arquivo).absolutePath();
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // a repeated capture passes.
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta, platform::ui::Icon::Error);
    QString erro;
    if (!platform::writeFileNoFollow(arquivo, bytes, &erro))
        platform::ui::refuse(erro, platform::ui::Icon::Error);
}

QString DecodificaPedidoLoja(const QByteArray& bytes, QString* erro)
{
    QString texto;
    // Stateless makes a multi-byte sequence cut off at the end of the data count as an error
    // instead of being held for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    texto = utf8.decode(bytes);
    // The conversion runs when its result is assigned to texto, so hasError can only be asked
    // afterwards. One invalid sequence sends the whole file to the single-byte reading; the two
    // encodings are never mixed.
    if (utf8.hasError()) {
        texto.clear();
        texto.reserve(bytes.size());
        for (const char c : bytes) {
            // char may be signed, and a byte from 0x80 up would then be negative and fail the
            // range test.
            const auto b = static_cast<unsigned char>(c);
            // Only this range needs the table, indexed from 0x80: byte 0x85 reads entry 5. In
            // Windows-1252 the other bytes have the same number as their Unicode character.
            if (b >= 0x80 && b <= 0x9F) {
                if (kCp1252Pedido[b - 0x80] == 0) {
                    if (erro)
                        *erro = QStringLiteral("O arquivo contém o byte 0x%1, que não é texto.")
                                    .arg(b, 2, 16, QLatin1Char('0'));
                    return {};
                }
                texto += QChar(kCp1252Pedido[b - 0x80]);
            } else {
                texto += QChar(b);
            }
        }
    }
    // A byte order mark left in place would become part of the first line.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    // Runs after either decoding, so a binary answer whose bytes happen to be valid UTF-8 is still
    // refused when it holds such characters.
    for (const QChar c : texto)
        if ((c.unicode() < 32 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            || c.unicode() == 0x7F) {
            if (erro)
                *erro = QStringLiteral("O arquivo contém caracteres de controle e não é texto.");
            return {};
        }
    return texto;
}

QStringList NormalizaPedidoLoja(const QString& texto)
{
    QString saida;
    bool aposData = false;
    QString fonte = texto;
    // The pair is replaced before the lone carriage return; the other way round each "\r\n" would
    // give two line breaks and an extra empty line.
    fonte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = fonte.split(QLatin1Char('\n'));
    // A text ending in a line break has no line after it.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QString linha : linhas) {
        // The marks go first because they hide tag borders: "<IP><![CDATA[]]></IP>" must become
        // "<IP></IP>" for the next replacements to see it.
        linha.remove(QStringLiteral("<![CDATA["));
        linha.remove(QStringLiteral("]]>"));
        // Must come before the next replacement, or an empty element would be split over two
        // lines. "<VENDA><IP></IP></VENDA>" first becomes "<VENDA><IP> </IP> </VENDA>" and then
        // breaks only between "<VENDA>" and "<IP>". A closing tag after another tag therefore
        // stays on the same line.
        linha.replace(QStringLiteral("></"), QStringLiteral("> </"));
        linha.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
        // The switch never goes back: lines before the date keep their own breaks, and the joining
        // applies from this line itself.
        if (!aposData && linha.contains(QStringLiteral("<DATA>")))
            aposData = true;
        saida += linha;
        // The pieces are joined with nothing between them. A broken text whose first part happens
        // to hold "/", such as "Entregar 10/12", keeps its break here and is left for leProxima to
        // mend.
        if (!aposData || linha.contains(QLatin1Char('/')))
            saida += QLatin1Char('\n');
    }
    QStringList resultado = saida.split(QLatin1Char('\n'));
    if (!resultado.isEmpty() && resultado.last().isEmpty())
        resultado.removeLast();
    return resultado;
}

QString InsereVirgulaDecimal(const QString& digitos)
{
    // An empty text gives "," and a single character such as "5" gives ",5"; valorPedido reads the
    // first as 0 and refuses the second.
    if (digitos.size() < 2)
        return QStringLiteral(",") + digitos;
    return digitos.left(digitos.size() - 2) + QLatin1Char(',') + digitos.right(2);
}

QString ConverteValorLoja(const QString& texto)
{
    QString t = texto;
    // Whatever stands before the currency mark is dropped with it. A blank after the mark
    // survives, and valorPedido trims it.
    const int cifrao = t.indexOf(QStringLiteral("R$"));
    if (cifrao >= 0)
        t = t.mid(cifrao + 2);
    // Separators are dropped without looking at their place, so the result is right only for
    // amounts written with two decimals: "10,00" gives "10,00", but "10" gives ",10".
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char(','));
    return InsereVirgulaDecimal(t);
}

namespace {

// The reading cursor over the normalised lines.
class LeitorPedidoLoja {
public:
    // Keeps a reference, so the list must outlive the reader.
    explicit LeitorPedidoLoja(const QStringList& linhas) : linhas_(linhas) {}

    // True only after a read beyond the last line. With 5 lines the fifth read leaves proxima_ at
    // 5, which is not the end yet, so loops still handle the last line.
    bool fim() const { return proxima_ > linhas_.size(); }
    const QString& atual() const { return atual_; }

    void lePlana()
    {
        // Reading past the end gives an empty line, in which no element is found, and still
        // advances the counter that fim() tests.
        atual_ = proxima_ < linhas_.size() ? linhas_[proxima_] : QString();
        ++proxima_;
    }

    // A line that does not end with ">" is joined with the next when that
    // one does; otherwise the next replaces it.
    void leProxima()
    {
        lePlana();
        if (fim() || atual_.endsWith(QLatin1Char('>')))
            return;
        // Saved because the next read overwrites atual_.
        const QString guardada = atual_;
        lePlana();
        if (atual_.endsWith(QLatin1Char('>')))
            atual_ = guardada + atual_;
    }

    // The element's text when the current line holds it, then the next line
    // read as asked; nullopt (same line kept) when it does not.
    std::optional<QString> elemento(const char* nome, bool juntando)
    {
        const QString abre = QStringLiteral("<%1>").arg(QLatin1String(nome));
        const QString fecha = QStringLiteral("</%1>").arg(QLatin1String(nome));
        const int inicio = atual_.indexOf(abre);
        if (inicio < 0)
            return std::nullopt;
        const int de = inicio + abre.size();
        const int ate = atual_.indexOf(fecha, de);
        // Without a closing mark the rest of the line is taken as the value.
        const QString valor = ate < 0 ? atual_.mid(de) : atual_.mid(de, ate - de);
        // The flag governs the line that follows, not this element: it says whether the next
        // element may be broken over two lines.
        juntando ? leProxima() : lePlana();
        return valor;
    }

private:
    const QStringList& linhas_;
    QString atual_;
    int proxima_ = 0;
};

// Unlike LeitorPedidoLoja::elemento, it needs both marks and does not move the cursor. achou tells
// a missing element from an empty one, since both give an empty text.
QString entreMarcas(const QString& linha, const char* nome, bool* achou)
{
    const QString abre = QStringLiteral("<%1>").arg(QLatin1String(nome));
    const QString fecha = QStringLiteral("</%1>").arg(QLatin1String(nome));
    const int inicio = linha.indexOf(abre);
    const int fim = linha.indexOf(fecha);
    *achou = inicio >= 0 && fim >= inicio + abre.size();
    return *achou ? linha.mid(inicio + abre.size(), fim - inicio - abre.size()) : QString();
}

// A value cut to the column's size, the full text kept in the note.
QString cortaComNota(const QString& valor, int tamanho, const char* rotulo, QString& nota)
{
    if (valor.size() <= tamanho)
        return valor;
    nota += QLatin1Char('\r') + QString::fromUtf8(rotulo) + valor;
    return valor.left(tamanho);
}

QString cidadePedido(const QString& texto)
{
    // The cut comes before the trimming, so leading blanks count towards the 30 characters.
    return RemoveAspas(RemoveAcentos(texto.left(30).trimmed())).toUpper();
}

}  // namespace

PedidoLoja LePedidoLoja(const QStringList& linhas)
{
    PedidoLoja p;
    LeitorPedidoLoja l(linhas);
    // Four reads make the fourth line current, the only place where DATA is found. If it is not
    // there DATA stays empty, and ConverteValoresPedido refuses the order.
    for (int i = 0; i < 4; ++i)
        l.lePlana();
    enum Conv { Nada, Dinheiro };
    // Each element: its value (when present), how the next line is read.
    auto le = [&](const char* nome, bool juntando, QString& destino, Conv conv = Nada) {
        // A missing element leaves destino untouched, which is what lets defaults set beforehand
        // survive.
        if (const std::optional<QString> v = l.elemento(nome, juntando))
            destino = conv == Dinheiro ? ConverteValorLoja(*v) : *v;
    };
    QString descartado;
    // An unconverted "0" marks a discount that was not in the file; ConverteValorLoja always puts
    // in a comma and so never gives this text.
    p.DESCONTOCONCEDIDO = QStringLiteral("0");
    p.DESCONTOCUPOM = QStringLiteral("0");
    le("DATA", false, p.DATA);
    le("NUMEROCOMPRA", true, p.NUMEROCOMPRA);
    le("IP", false, p.IP);
    le("SUBTOTALPEDIDO", false, p.SUBTOTALPEDIDO, Dinheiro);
    le("DESCONTOPROGRESSIVO", false, p.DESCONTOPROGRESSIVO, Dinheiro);
    le("DIFERENCIALICMS", false, p.DIFERENCIALICMS, Dinheiro);
    le("DESCONTOCONCEDIDO", false, p.DESCONTOCONCEDIDO, Dinheiro);
    le("DESCONTOCUPOM", false, p.DESCONTOCUPOM, Dinheiro);
    le("CODIGOCUPOM", false, p.CODIGOCUPOM);
    le("FRETEPEDIDO", false, p.FRETEPEDIDO, Dinheiro);
    // Unused values must still be read in their place: the cursor moves only when an element is
    // found, so leaving one out would keep its line current and make every later element miss.
    le("FRETEPESO", false, descartado);
    le("FRETEMEDIDAS", false, descartado);
    le("TOTALPEDIDO", true, p.TOTALPEDIDO, Dinheiro);
    le("MEIOTRANSPORTE", false, p.MEIOTRANSPORTE);
    p.MEIOTRANSPORTE = p.MEIOTRANSPORTE.left(40).trimmed();
    le("PREVISAOENTREGA", false, descartado);
    le("PARCELAS", true, p.PARCELAS);
    le("FORMADEPAGAMENTO", true, p.FORMADEPAGAMENTO);
    p.FORMADEPAGAMENTO = p.FORMADEPAGAMENTO.left(20).trimmed();
    le("NOMECOMPRADOR", true, p.NOMECOMPRADOR);
    p.NOMECOMPRADOR = p.NOMECOMPRADOR.left(50).trimmed();
    le("RUACOMPRADOR", true, p.RUACOMPRADOR);
    p.RUACOMPRADOR = cortaComNota(p.RUACOMPRADOR.trimmed(), 50, "Endereço Original: ", p.notaEndereco);
    le("NUMERORUACOMPRADOR", true, p.NUMERORUACOMPRADOR);
    p.NUMERORUACOMPRADOR = cortaComNota(p.NUMERORUACOMPRADOR.trimmed(), 10, "Número Original: ", p.notaEndereco);
    le("COMPLEMENTOENDERECOCOMPRADOR", true, p.COMPLEMENTOENDERECOCOMPRADOR);
    p.COMPLEMENTOENDERECOCOMPRADOR =
        cortaComNota(p.COMPLEMENTOENDERECOCOMPRADOR.trimmed(), 20, "Complemento Original: ", p.notaEndereco);
    le("BAIRROCOMPRADOR", true, p.BAIRROCOMPRADOR);
    p.BAIRROCOMPRADOR = cortaComNota(p.BAIRROCOMPRADOR.trimmed(), 30, "Bairro Original: ", p.notaEndereco);
    le("CIDADECOMPRADOR", true, p.CIDADECOMPRADOR);
    p.CIDADECOMPRADOR = cidadePedido(p.CIDADECOMPRADOR);
    le("ESTADOCOMPRADOR", true, p.ESTADOCOMPRADOR);
    p.ESTADOCOMPRADOR = p.ESTADOCOMPRADOR.trimmed().toUpper();
    le("CEPCOMPRADOR", true, p.CEPCOMPRADOR);
    le("PAISCOMPRADOR", true, p.PAISCOMPRADOR);
    p.PAISCOMPRADOR = p.PAISCOMPRADOR.trimmed();
    le("DDDCOMPRADOR", true, p.DDDCOMPRADOR);
    le("TELEFONECOMPRADOR", true, p.TELEFONECOMPRADOR);
    le("DDDCELULARCOMPRADOR", true, p.DDDCELULARCOMPRADOR);
    le("TELEFONECELULARCOMPRADOR", true, p.TELEFONECELULARCOMPRADOR);
    le("CPFCOMPRADOR", true, p.CPFCOMPRADOR);
    le("RGCOMPRADOR", true, p.RGCOMPRADOR);
    le("EMAILCOMPRADOR", true, p.EMAILCOMPRADOR);
    le("ANIVERSARIOCOMPRADOR", true, p.ANIVERSARIOCOMPRADOR);
    le("OBSVENDA", true, p.OBSVENDA);
    le("EMBALAGEMPRESENTE", false, descartado);
    le("NOMEENTREGA", true, p.NOMEENTREGA);
    p.NOMEENTREGA = p.NOMEENTREGA.left(50).trimmed();
    // Must follow the reading of the buyer's name. An empty element arrives as one blank, which
    // the trimming above reduces to nothing.
    if (p.NOMEENTREGA.isEmpty())
        p.NOMEENTREGA = p.NOMECOMPRADOR;
    le("RUAENTREGA", true, p.RUAENTREGA);
    p.RUAENTREGA = cortaComNota(p.RUAENTREGA, 50, "Endereço Original: ", p.notaEndereco);
    le("NUMERORUAENTREGA", true, p.NUMERORUAENTREGA);
    p.NUMERORUAENTREGA = cortaComNota(p.NUMERORUAENTREGA, 10, "Número Original: ", p.notaEndereco);
    le("BAIRROENTREGA", true, p.BAIRROENTREGA);
    p.BAIRROENTREGA = cortaComNota(p.BAIRROENTREGA, 30, "Bairro Original: ", p.notaEndereco);
    le("CIDADEENTREGA", true, p.CIDADEENTREGA);
    p.CIDADEENTREGA = cidadePedido(p.CIDADEENTREGA);
    le("ESTADOENTREGA", true, p.ESTADOENTREGA);
    p.ESTADOENTREGA = p.ESTADOENTREGA.toUpper();
    le("CEPENTREGA", true, p.CEPENTREGA);
    le("PAISENTREGA", true, p.PAISENTREGA);
    le("DDDENTREGA", true, p.DDDENTREGA);
    le("TELEFONEENTREGA", false, p.TELEFONEENTREGA);

    // The product blocks, from the current line to the end.
    bool fechado = false;
    // Lines outside a product block are passed over, so the closing tags between blocks need no
    // handling.
    for (; !l.fim(); l.lePlana()) {
        if (l.atual().contains(QStringLiteral("</VENDA>")))
            fechado = true;
        if (!l.atual().contains(QStringLiteral("<PRODUTO>")))
            continue;
        l.lePlana();
        // Each optional line is skipped at most once and only in this order; in another order the
        // cursor stays on one of them and the check for CODIGO refuses the file.
        for (const char* opcional : {"<NCM>", "<CEST>", "<TIPO>", "<VERSAO>"})
            if (l.atual().contains(QLatin1String(opcional)))
                l.lePlana();
        ItemPedidoLoja item;
        // The two arrays run in parallel and fix the order in which the value lines must come.
        QString* destinos[] = {&item.codigo, &item.valor, &item.quantidade, &item.total};
        const char* nomes[] = {"CODIGO", "VALOR", "QUANTIDADE", "TOTAL"};
        for (int i = 0; i < 4; ++i) {
            bool achou = false;
            *destinos[i] = entreMarcas(l.atual(), nomes[i], &achou);
            if (!achou)
                platform::ui::refuse(QStringLiteral("O arquivo do pedido está incompleto: o produto %1 não tem o "
                                                    "elemento <%2>.")
                                         .arg(p.itens.size() + 1)
                                         .arg(QLatin1String(nomes[i])));
            // After TOTAL the cursor stays, because the outer loop makes the next read; reading
            // here as well would skip a line.
            if (i < 3)
                l.lePlana();
        }
        item.valor = ConverteValorLoja(item.valor);
        item.total = ConverteValorLoja(item.total);
        p.itens.push_back(item);
    }
    // Checked only after the whole list is read, so a file cut between two products is caught
    // although each block in it is complete.
    if (!fechado)
        platform::ui::refuse(QStringLiteral("O arquivo do pedido está incompleto: falta o fim da venda (</VENDA>)."));
    return p;
}

namespace {

Decimal valorPedido(const QString& texto, const char* elemento)
{
    const QString t = texto.trimmed();
    // An empty money element reaches this point as ", ": the normalisation leaves one blank and
    // InsereVirgulaDecimal puts a comma before it. Trimmed, that is "," and counts as 0, as does
    // an element that was missing.
    if (t.isEmpty() || t == QStringLiteral(","))
        return Decimal();
    // Exactly two decimals are required, which also catches letters: "abc" was turned into "a,bc"
    // and is refused. A minus sign is accepted.
    static const QRegularExpression formato(QStringLiteral("^-?[0-9]*,[0-9]{2}$"));
    const std::optional<Decimal> v = formato.match(t).hasMatch() ? Decimal::parseBrazilian(t) : std::nullopt;
    if (!v)
        platform::ui::refuse(QStringLiteral("O pedido foi rejeitado pois o valor de <%1> não é um número: \"%2\".")
                                 .arg(QLatin1String(elemento), texto));
    // Relies on refuse not returning, as v is empty in that case.
    return *v;
}

std::optional<QDate> dataPedido(const QString& texto, const char* elemento, bool vazioAceito)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() && vazioAceito)
        return std::nullopt;
    // Day and month may have one digit, and a time after the date is accepted but ignored:
    // "5/3/2024 14:30" gives 5 March 2024.
    static const QRegularExpression formato(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    const QRegularExpressionMatch m = formato.match(t);
    // The pattern checks only the shape; QDate rejects impossible days, so "31/02/2024" is refused
    // below.
    const QDate d = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()) : QDate();
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("O pedido foi rejeitado pois <%1> não é uma data válida: \"%2\".")
                                 .arg(QLatin1String(elemento), texto));
    return d;
}

Decimal quantidadePedido(const QString& texto, int item)
{
    const QString t = texto.trimmed();
    // One separator is allowed and it is always the decimal one: "2,5" is two and a half, and
    // "1.234" is a little over one, not a thousand. Signs are refused.
    static const QRegularExpression formato(QStringLiteral("^[0-9]+([.,][0-9]{1,4})?$"));
    std::optional<Decimal> q;
    if (formato.match(t).hasMatch())
        q = Decimal::parseSql(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!q || q->isZero())
        platform::ui::refuse(QStringLiteral("O pedido foi rejeitado pois a quantidade do produto %1 não é válida: "
                                            "\"%2\".")
                                 .arg(item)
                                 .arg(texto));
    return *q;
}

}  // namespace

ValoresPedidoLoja ConverteValoresPedido(const PedidoLoja& p)
{
    ValoresPedidoLoja v;
    // Can be dereferenced because with false an empty date is refused instead of giving nullopt.
    v.data = *dataPedido(p.DATA, "DATA", false);
    v.aniversario = dataPedido(p.ANIVERSARIOCOMPRADOR, "ANIVERSARIOCOMPRADOR", true);
    // The "0" of an absent discount has no comma and would fail the format in valorPedido, so it
    // is passed as empty, which reads 0.
    v.descontoConcedido = valorPedido(p.DESCONTOCONCEDIDO == QStringLiteral("0") ? QString() : p.DESCONTOCONCEDIDO,
                                      "DESCONTOCONCEDIDO");
    v.descontoCupom =
        valorPedido(p.DESCONTOCUPOM == QStringLiteral("0") ? QString() : p.DESCONTOCUPOM, "DESCONTOCUPOM");
    v.frete = valorPedido(p.FRETEPEDIDO, "FRETEPEDIDO");
    v.total = valorPedido(p.TOTALPEDIDO, "TOTALPEDIDO");
    int n = 0;
    for (const ItemPedidoLoja& i : p.itens) {
        ++n;
        // Braces evaluate from left to right, so the first bad value in file order is the one
        // reported. n counts from 1 for the message.
        v.itens.push_back({valorPedido(i.valor, "VALOR"), quantidadePedido(i.quantidade, n), valorPedido(i.total, "TOTAL")});
    }
    return v;
}

QString TextoFone(const QString& ddd, const QString& numero)
{
    // "11" and "12345678" give "(11) 1234-5678"; a shorter number keeps the hyphen, so "123" gives
    // "(11) 123-".
    return QStringLiteral("(") + ddd + QStringLiteral(") ") + numero.left(4) + QLatin1Char('-') + numero.mid(4, 4);
}

}  // namespace integrations
