#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The online store's order file: where it is fetched from and kept, how its
// text is normalised into one element per line, and the order's values read
// in the file's fixed sequence. Plain values only: nothing here touches the
// database.
namespace integrations {

using platform::Decimal;

// The address of an order file and its local copy in the "Pedido" folder.
struct EnderecoPedidoLoja {
    QString url;           // the store's address of the file, the number percent-encoded
    QString nomeArquivo;   // the number, with ".xml" when the address has no placeholder
    QString arquivoLocal;  // <program folder>/Pedido/<nomeArquivo>
    QString arquivoFinal;  // where the copy stays: ends in ".xml"
    bool placeholder = false;
};

// The order number as typed: letters, digits, ".", "_" and "-", up to 30
// characters. The text of the refusal, empty when the number is accepted.
QString RecusaNumeroPedido(const QString& numero);

// Builds the address from the store setting (a folder address, given
// "https://" when it has no scheme, or an address holding "<no_pedido>")
// and the typed number. A number refused by RecusaNumeroPedido, or a local
// path that would leave the "Pedido" folder, is refused with its message.
EnderecoPedidoLoja MontaEnderecoPedido(const QString& pastaLoja, const QString& numero, const QString& pastaPrograma);

// The answer of the store: the file's bytes, or the refusal's text.
struct RespostaPedidoLoja {
    QByteArray bytes;
    QString recusa;  // empty when the file arrived
};

// Fetches the order file (https with the server verified; http only to
// 127.0.0.1), answer limit 1 MB, 60 seconds. A server that does not answer
// gives the download message; an error status, an empty, oversized or
// non-text answer gives "Arquivo não encontrado" with the reason.
RespostaPedidoLoja BaixaPedidoLoja(const QString& url, int segundosLimite = 60);
inline constexpr qint64 kLimitePedidoLoja = 1024 * 1024;

// Keeps the file in the "Pedido" folder (created when missing): written
// under a temporary name and renamed, so the folder never holds half a
// file. Refused with its message when it cannot be written.
void GuardaPedidoLoja(const QString& arquivo, const QByteArray& bytes);

// The file's text: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
// Empty with `erro` set when the bytes hold a control character other
// than tab and line ends, or a byte Windows-1252 does not define.
QString DecodificaPedidoLoja(const QByteArray& bytes, QString* erro);

// The normalisation: CDATA marks dropped, an empty element given one blank,
// every element on a line of its own; from the line holding "<DATA>" on, a
// line without "/" joins the next one (a remark the store broke over
// several lines comes back whole).
QStringList NormalizaPedidoLoja(const QString& texto);

// The money conversion: the text after "R$" without its points and commas,
// a comma before the last two characters ("R$1.234,56" and "1234.56" give
// "1234,56"; "1234.5" gives "123,45").
QString InsereVirgulaDecimal(const QString& digitos);
QString ConverteValorLoja(const QString& texto);

// One product line of the order.
struct ItemPedidoLoja {
    QString codigo;
    QString valor;       // money-converted text
    QString quantidade;  // as written
    QString total;       // money-converted text
};

// The order's values, named after their elements.
struct PedidoLoja {
    QString DATA, NUMEROCOMPRA, IP, SUBTOTALPEDIDO, DESCONTOPROGRESSIVO, DIFERENCIALICMS, DESCONTOCONCEDIDO,
        DESCONTOCUPOM, CODIGOCUPOM, FRETEPEDIDO, TOTALPEDIDO, MEIOTRANSPORTE, PARCELAS, FORMADEPAGAMENTO,
        NOMECOMPRADOR, RUACOMPRADOR, NUMERORUACOMPRADOR, COMPLEMENTOENDERECOCOMPRADOR, BAIRROCOMPRADOR,
        CIDADECOMPRADOR, ESTADOCOMPRADOR, CEPCOMPRADOR, PAISCOMPRADOR, DDDCOMPRADOR, TELEFONECOMPRADOR,
        DDDCELULARCOMPRADOR, TELEFONECELULARCOMPRADOR, CPFCOMPRADOR, RGCOMPRADOR, EMAILCOMPRADOR,
        ANIVERSARIOCOMPRADOR, OBSVENDA, NOMEENTREGA, RUAENTREGA, NUMERORUAENTREGA, BAIRROENTREGA, CIDADEENTREGA,
        ESTADOENTREGA, CEPENTREGA, PAISENTREGA, DDDENTREGA, TELEFONEENTREGA;
    // The cut address values in full ("\r" + label + value for each).
    QString notaEndereco;
    std::vector<ItemPedidoLoja> itens;
};

// Reads the normalised lines: three lines skipped, then the elements in
// their fixed order (an element not on the current line is skipped and the
// line offered to the next; an element out of order leaves every later one
// empty), then the product blocks to the end. A product block without its
// four value lines, or a file without the order's closing "</VENDA>", is
// refused with its message (a truncated file).
PedidoLoja LePedidoLoja(const QStringList& linhas);

// The values the capture converts, checked before anything is written.
struct ValoresPedidoLoja {
    QDate data;
    std::optional<QDate> aniversario;  // empty element: none
    Decimal descontoConcedido, descontoCupom, frete, total;
    struct Item {
        Decimal valor, quantidade, total;
    };
    std::vector<Item> itens;
};

// A present but empty amount reads 0; a text that is no amount, a date
// that is not "dd/mm/yyyy" (optionally followed by the time) is refused
// with a message naming the element.
ValoresPedidoLoja ConverteValoresPedido(const PedidoLoja& pedido);

// The buyer's phone texts: "(" + DDD + ") " + first four + "-" + next four.
QString TextoFone(const QString& ddd, const QString& numero);

}  // namespace integrations
