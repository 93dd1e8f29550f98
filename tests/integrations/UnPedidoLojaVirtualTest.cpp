// The store's order file without the database: the address and the local
// copy, the normalisation, the fixed order of the elements, the money
// conversion and the refusals of a file that is no order.

#include "PedidoLojaFixture.h"
#include "integrations/UnPedidoLojaVirtual.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace integrations;
using lojafixture::pedidoXml;
using lojafixture::recusado;

namespace {

// Runs the three stages in the order the program needs: bytes to text, text to one element per
// line, lines to fields. The decoder's message in erro is dropped, so bytes that fail to decode go
// on as empty text. Tests that care about the message call DecodificaPedidoLoja directly.
PedidoLoja leTexto(const QByteArray& bytes)
{
    QString erro;
    return LePedidoLoja(NormalizaPedidoLoja(DecodificaPedidoLoja(bytes, &erro)));
}

// Script is installed before each test and uninstalled after it, so one test's state does not
// reach the next.
class PedidoLojaTextoTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ui::Script::install(); }
    void TearDown() override { platform::ui::Script::uninstall(); }
};

TEST_F(PedidoLojaTextoTest, AddressAndLocalCopyStayInsideThePedidoFolder)
{
    const QString programa = QStringLiteral("/opt/erp/");
    const EnderecoPedidoLoja pasta = MontaEnderecoPedido(QStringLiteral("loja.example/pedidos"), QStringLiteral("123"), programa);
    EXPECT_EQ(pasta.url, QStringLiteral("https://loja.example/pedidos/123.xml"));
    EXPECT_EQ(pasta.arquivoLocal, QStringLiteral("/opt/erp/Pedido/123.xml"));
    EXPECT_FALSE(pasta.placeholder);

    // With <no_pedido> in the address the number takes its place and the rest of the query stays.
    // The .xml typed with the number is dropped first, so n=123 and not n=123.xml. Here the local
    // copy has no extension and arquivoFinal carries the .xml name.
    const EnderecoPedidoLoja modelo = MontaEnderecoPedido(QStringLiteral("https://loja.example/xml?n=<no_pedido>&t=1"),
                                                          QStringLiteral("123.xml"), programa);
    EXPECT_EQ(modelo.url, QStringLiteral("https://loja.example/xml?n=123&t=1"));
    EXPECT_EQ(modelo.arquivoLocal, QStringLiteral("/opt/erp/Pedido/123"));
    EXPECT_EQ(modelo.arquivoFinal, QStringLiteral("/opt/erp/Pedido/123.xml"));
    EXPECT_TRUE(modelo.placeholder);

    // The number becomes part of a path and of an address, so separators, dots alone, blanks,
    // quotes and an empty name are refused. The long one has 31 digits.
    for (const char* ruim : {"../x", "a/b", "..", "1234567890123456789012345678901", "a b", "x'; --", ""}) {
        SCOPED_TRACE(ruim);
        EXPECT_TRUE(recusado([&] { MontaEnderecoPedido(QStringLiteral("loja.example/p"), QString::fromLatin1(ruim), programa); }));
    }
    // Thirty characters still pass, which with the 31 above fixes the limit from both sides.
    EXPECT_FALSE(recusado([&] { MontaEnderecoPedido(QStringLiteral("loja.example/p"), QString(30, QLatin1Char('9')), programa); }));
}

TEST_F(PedidoLojaTextoTest, NormalisationSplitsElementsKeepsBlanksAndRejoinsRemarks)
{
    const QStringList linhas = NormalizaPedidoLoja(QStringLiteral(
        "<?xml version=\"1.0\"?>\n<PEDIDOS>\n<VENDA>\n<DATA>16/12/2026</DATA><NUMEROCOMPRA>77</NUMEROCOMPRA>\n"
        "<CODIGOCUPOM></CODIGOCUPOM>\n<OBSVENDA>entregar\nde tarde\nobrigado</OBSVENDA>\n<![CDATA[x]]>\n"));
    ASSERT_GE(linhas.size(), 8);
    EXPECT_EQ(linhas[3], QStringLiteral("<DATA>16/12/2026</DATA>"));
    EXPECT_EQ(linhas[4], QStringLiteral("<NUMEROCOMPRA>77</NUMEROCOMPRA>"));
    // An empty element receives one blank, which keeps "present but empty" apart from "absent" in
    // the fields read later.
    EXPECT_EQ(linhas[5], QStringLiteral("<CODIGOCUPOM> </CODIGOCUPOM>"));
    // The line breaks inside a remark vanish with nothing in their place, hence "entregar" and "de
    // tarde" run together.
    EXPECT_EQ(linhas[6], QStringLiteral("<OBSVENDA>entregarde tardeobrigado</OBSVENDA>"));

    QByteArray xml = pedidoXml({{"CODIGOCUPOM", ""}, {"OBSVENDA", "linha um\nlinha dois\nlinha tres"}});
    // Puts two elements on one line, so that reading depends on the split. The text must match the
    // fixture byte for byte, since replace changes nothing when it finds no match.
    xml.replace("<DATA>16/12/2026</DATA>\n<NUMEROCOMPRA>123</NUMEROCOMPRA>",
                "<DATA>16/12/2026</DATA><NUMEROCOMPRA>123</NUMEROCOMPRA>");
    const PedidoLoja p = leTexto(xml);
    EXPECT_EQ(p.DATA, QStringLiteral("16/12/2026"));
    EXPECT_EQ(p.NUMEROCOMPRA, QStringLiteral("123"));
    EXPECT_EQ(p.CODIGOCUPOM, QStringLiteral(" "));
    EXPECT_EQ(p.OBSVENDA, QStringLiteral("linha umlinha doislinha tres"));
    EXPECT_EQ(p.NOMECOMPRADOR, QStringLiteral("Maria da Silva"));
    EXPECT_EQ(p.CIDADECOMPRADOR, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(p.ESTADOCOMPRADOR, QStringLiteral("SP"));
    EXPECT_EQ(p.TELEFONEENTREGA, QStringLiteral("12345678"));
    // Stops here if no item was read, because the lines below index the first one.
    ASSERT_EQ(p.itens.size(), 1u);
    EXPECT_EQ(p.itens[0].codigo, QStringLiteral("ABC"));
    EXPECT_EQ(p.itens[0].valor, QStringLiteral("10,00"));
    EXPECT_EQ(p.itens[0].quantidade, QStringLiteral("2"));
    // The fixture writes this total as 20.00. Amounts already have the decimal comma when leTexto
    // returns.
    EXPECT_EQ(p.itens[0].total, QStringLiteral("20,00"));
}

TEST_F(PedidoLojaTextoTest, MoneyConversion)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // The cases fit one rule: R$, dots and commas go, then a comma is put before the last two
    // characters. So 1234.5 becomes 12345 and then 123,45, while a lone 5 gives ,5 and an empty
    // text gives just the comma. Blanks are kept and count as characters.
    for (const Caso& c : {Caso{"R$1.234,56", "1234,56"}, Caso{"1234.56", "1234,56"}, Caso{"1234.5", "123,45"},
                          Caso{"R$ 10,00", " 10,00"}, Caso{"", ","}, Caso{" ", ", "}, Caso{"5", ",5"}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ConverteValorLoja(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
    }
    // A present but empty discount or freight reads 0; a missing discount too.
    const PedidoLoja p = leTexto(pedidoXml({{"DESCONTOCONCEDIDO", ""}, {"FRETEPEDIDO", ""}, {"DESCONTOCUPOM", "<omit>"},
                                            {"TOTALPEDIDO", "R$1.234,56"}}));
    // The two empty elements arrive here with the blank from the normalisation, the omitted one
    // without any line, and all three must end as the same zero.
    const ValoresPedidoLoja v = ConverteValoresPedido(p);
    EXPECT_EQ(v.descontoConcedido, platform::Decimal());
    EXPECT_EQ(v.descontoCupom, platform::Decimal());
    EXPECT_EQ(v.frete, platform::Decimal());
    EXPECT_EQ(v.total, platform::Decimal::fromBrazilian(QStringLiteral("1234,56")));
    EXPECT_EQ(v.data, QDate(2026, 12, 16));
    EXPECT_EQ(v.aniversario, QDate(1980, 2, 1));
    // Values that are no amount or date are refused before anything is written.
    for (const auto& [elemento, valor] : std::vector<std::pair<QString, QString>>{
             {"TOTALPEDIDO", "abc"}, {"FRETEPEDIDO", "R$1,2x"}, {"DATA", "31/02/2026"}, {"ANIVERSARIOCOMPRADOR", "ontem"}}) {
        SCOPED_TRACE(elemento.toStdString());
        // Read outside recusado on purpose: the reader has to accept these texts, and the refusal
        // must come from the conversion. 31/02/2026 has the right shape but is no day of the
        // calendar.
        const PedidoLoja ruim = leTexto(pedidoXml({{elemento, valor}}));
        EXPECT_TRUE(recusado([&] { ConverteValoresPedido(ruim); }));
    }
}

TEST_F(PedidoLojaTextoTest, FixedOrderOfTheElements)
{
    // Without <IP> the subtotal is read from the same line.
    const PedidoLoja semIp = leTexto(pedidoXml({{"IP", "<omit>"}, {"SUBTOTALPEDIDO", "7.00"}}));
    EXPECT_EQ(semIp.SUBTOTALPEDIDO, QStringLiteral("7,00"));
    EXPECT_EQ(semIp.NOMECOMPRADOR, QStringLiteral("Maria da Silva"));

    // <IP> after <SUBTOTALPEDIDO>: the subtotal is read, the line with <IP>
    // stops the reading and every later element stays empty.
    QByteArray xml = pedidoXml();
    // Swaps two neighbouring lines of the fixture; both must match it exactly for the swap to
    // happen.
    xml.replace("<IP>10.0.0.1</IP>\n<SUBTOTALPEDIDO>R$20,00</SUBTOTALPEDIDO>\n",
                "<SUBTOTALPEDIDO>R$20,00</SUBTOTALPEDIDO>\n<IP>10.0.0.1</IP>\n");
    const PedidoLoja fora = leTexto(xml);
    EXPECT_EQ(fora.SUBTOTALPEDIDO, QStringLiteral("20,00"));
    // The reader does not go back: once the subtotal is taken, the place for <IP> has passed, so
    // its value is lost although the file has it.
    EXPECT_TRUE(fora.IP.isEmpty());
    EXPECT_TRUE(fora.NOMECOMPRADOR.isEmpty());
    EXPECT_TRUE(fora.CPFCOMPRADOR.isEmpty());
}

TEST_F(PedidoLojaTextoTest, LongAddressValuesAreCutAndKeptInTheNote)
{
    const QString rua = QString(60, QLatin1Char('R'));
    const PedidoLoja p = leTexto(pedidoXml({{"RUACOMPRADOR", rua}, {"BAIRROENTREGA", QString(31, QLatin1Char('B'))}}));
    // Of the 60 characters the field keeps the first 50, and the note below keeps all 60.
    EXPECT_EQ(p.RUACOMPRADOR, rua.left(50));
    // Each cut value adds a carriage return, its label and the full text. Buyer and delivery
    // addresses share the one note, here with the street before the district.
    EXPECT_EQ(p.notaEndereco, QStringLiteral("\rEndereço Original: ") + rua + QStringLiteral("\rBairro Original: ")
                                  + QString(31, QLatin1Char('B')));
}

TEST_F(PedidoLojaTextoTest, FilesThatAreNoOrderAreRefused)
{
    QString erro;
    // 0x81 alone is not valid UTF-8 and has no character in Windows-1252, so neither decoding
    // works. Failure gives an empty text and fills erro.
    EXPECT_TRUE(DecodificaPedidoLoja(QByteArray("<DATA>\x81</DATA>"), &erro).isEmpty());
    EXPECT_FALSE(erro.isEmpty());
    // The length is passed because the constructor without it would stop at the zero byte and keep
    // only <DATA>.
    EXPECT_TRUE(DecodificaPedidoLoja(QByteArray("<DATA>\0</DATA>", 15), &erro).isEmpty());
    // Windows-1252 when the bytes are not UTF-8.
    EXPECT_EQ(DecodificaPedidoLoja(QByteArray("S\xe3o \x80"), &erro), QStringLiteral("São €"));

    const QByteArray inteiro = pedidoXml();
    // Cut just before the closing tag, as an interrupted download would leave it.
    EXPECT_TRUE(recusado([&] { leTexto(inteiro.left(inteiro.indexOf("</VENDA>"))); }));
    QByteArray semTotal = inteiro;
    // An item needs its total, unlike the discount or <IP>, which may be absent. The line break
    // goes too, so no empty line stays behind.
    semTotal.replace("<TOTAL>20.00</TOTAL>\n", "");
    EXPECT_TRUE(recusado([&] { leTexto(semTotal); }));
}

}  // namespace
