/*
 * Checks dot-matrix printing at two levels. The plain tests feed the port parser and the text
 * builder directly, with no database. The ImpressaoMatricial tests store document 9361 with model
 * NF28 and call ImprimeLayout, whose output goes to a temporary file that the settings map to a
 * printer port. They then look at three results: the messages recorded by Script, the data left in
 * dadosImpressaoMatricial() and the bytes in the file. SetUp clears the settings for each case, so
 * a case has to configure its port before it prints.
 */
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "printing/PedidoFixture.h"
#include "printing/UnDocumentoMatricial.h"
#include "printing/UnImprimirDocumento.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::Script;

// Covers three outcomes: an LPT port found anywhere in the name is cut out, a network path is
// taken from its double backslash onwards, and a name with neither is returned whole.
TEST(DocumentoMatricial, PortaDoNomeDaImpressora)
{
    const struct {
        const char* nome;
        const char* porta;
    } casos[] = {
        {"Epson LPT2 sala", "LPT2"},
        {"LPT1", "LPT1"},
        {"rede \\\\srv\\epson", "\\\\srv\\epson"},
        {"EPSON", "EPSON"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(printing::PortaImpressoraMatricial(QLatin1String(c.nome)), QLatin1String(c.porta)) << c.nome;
}

// Uses plain letters for several control codes so that their places in the text are easy to read,
// and accented words to show that they come out as unaccented letters.
TEST(DocumentoMatricial, TextoComCodigosMargemEFormFeed)
{
    printing::DadosImpressaoMatricial d;
    d.reset = QStringLiteral("@");
    d.cpi10 = QStringLiteral("P");
    d.lpi6 = QStringLiteral("2");
    d.cpi17 = QStringLiteral("\x0f");
    d.expandido = QStringLiteral("\x0e");
    d.desexpandido = QStringLiteral("\x14");
    d.negrito = QStringLiteral("E");
    d.desnegrito = QStringLiteral("F");
    d.margem = 2;
    d.numero = QStringLiteral("1234567");
    d.nome = QStringLiteral("José Ação");
    d.itens << printing::LinhaItemMatricial{QStringLiteral("P1"), QStringLiteral("Pão"), QStringLiteral("000"),
                                            QStringLiteral("UN"), platform::Decimal::fromSql(QStringLiteral("2")),
                                            platform::Decimal::fromSql(QStringLiteral("1234.5")),
                                            platform::Decimal::fromSql(QStringLiteral("2469")), platform::Decimal::fromSql(QStringLiteral("18"))};
    const QByteArray t = printing::TextoDocumentoMatricial(d);
    // The text opens with reset, 10 cpi and 6 lpi ("@P2"), then one line break for each unit of
    // margin, here two. The literal is split after \x0e because the E that follows is a hex digit
    // and would be read as part of the escape; the same goes for the C of CODIGO below.
    EXPECT_TRUE(t.startsWith("@P2\r\n\r\n\x0e" "ENUMERO: 1234567F\x14\r\n")) << t.left(40).toHex().constData();
    EXPECT_TRUE(t.contains("DESTINATARIO: Jose Acao"));
    EXPECT_TRUE(t.contains("\x0f" "CODIGO"));
    // The row is built from fixed columns: 15 for the code, 50 for the name, 8 for "000 UN  ",
    // then 14, 16, 16 and 7 for the right-aligned numbers, 126 characters in all. Quantity 2 shows
    // three decimals and 1234.5 becomes 1.234,50. Removing accents before padding matters, since a
    // letter stored in two bytes would shift the later columns.
    EXPECT_TRUE(t.contains(QByteArray("P1").leftJustified(15, ' ') + QByteArray("Pao").leftJustified(50, ' ') + "000 UN  "
                           + QByteArray("2,000").rightJustified(14, ' ') + QByteArray("1.234,50").rightJustified(16, ' ')
                           + QByteArray("2.469,00").rightJustified(16, ' ') + QByteArray("18,00").rightJustified(7, ' ')
                           + "\r\nP"));
    EXPECT_TRUE(t.endsWith("\r\n\f"));
    EXPECT_FALSE(t.contains("FATURA"));
}

namespace {

// Gives each case a recorded message box, empty settings and the real ImprimeMatricial plugged
// into impressaoMatricial(). The database rows are created once and shared, so a case that changes
// them has to put them back.
class ImpressaoMatricial : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        // Control codes are stored as decimal byte values, each ended by a semicolon: '27;64;'
        // becomes ESC and @. Model 9820 takes its printer and codes from row 9990 and allows 10
        // items but 0 services, which the limit test depends on. This must follow cria() and
        // precede documento(), which refers to type 9210.
        testsupport::execute({
            "insert into fix_impressora (id_impressora, nm_impressora, cd_reset, cd_10cpi, cd_17cpi, cd_6lpi, "
            "cd_expandido, cd_desexpandido, cd_negrito, cd_desnegrito) values (9990, 'Familia', '27;64;', '27;80;', "
            "'15;', '27;50;', '14;', '20;', '27;69;', '27;70;')",
            "insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, qt_max_parcela, "
            "qt_max_servico, nm_impressora, id_impressora, vl_margem_superior, tp_impressora, id_tp_documento) values "
            "(9820, 'NF28', 'Nota 28', 10, 0, 0, 'Epson LPT2 sala', 9990, 3, 'M', 1)",
            "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, "
            "id_modelo_doc, nm_impressao, cd_cfop, nm_cfop, tx_msg_fisco) values (9210, 'N28', 'Nota matricial', 1, 9820, "
            "'NOTA', '5102', 'VENDA', 'Modelo do tipo')",
        });
        shared::mainConnection().IBTransaction.commit();
        // The document's fiscal message differs from the 'Modelo do tipo' of its operation type,
        // so a test can see which one was printed. It also holds a line break, made with
        // ascii_char(13) and ascii_char(10), which is expected to come out as a single space.
        pedidofixture::documento(9361, 9210, 9002,
                                 QStringLiteral("nr_nota_fiscal = 1234567, tx_msg_fisco = 'DIFAL: R$ 1,00' || ascii_char(13) || "
                                                "ascii_char(10) || 'Revenda'"),
                                 2);
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        shared::clearSettingValues();
        printing::impressaoMatricial() = printing::ImprimeMatricial;
    }
    // Undoes SetUp in reverse and leaves the base class for last. Without the reset, the function
    // pointer and the port settings are global state that would leak into later tests in the same
    // process.
    void TearDown() override
    {
        printing::impressaoMatricial() = nullptr;
        shared::clearSettingValues();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // An empty result means that no message was shown; the check avoids calling back() on an empty
    // list.
    QString ultimaMensagem() const { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

}  // namespace

TEST_F(ImpressaoMatricial, PortaSemSaidaEDitaENadaEImpresso)
{
    // LPT2 has no configured output: told, and no LPT1 stands in.
    QTemporaryDir pasta;
    const QString lpt1 = pasta.filePath(QStringLiteral("lpt1"));
    // Creates the empty file up front, so the read at the end can open it and an empty result
    // proves that nothing was sent there.
    QFile(lpt1).open(QIODevice::WriteOnly);
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt1);
    EXPECT_THROW(printing::ImprimeLayout(9361, QStringLiteral("NF28"), 1, QString()), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("A porta LPT2 da impressora deste modelo de documento não pôde ser "
                                               "aberta. Verifique a saída configurada para esta porta "
                                               "(ImpressorasMatriciais)."));
    EXPECT_EQ(Script::shown().back().title, QStringLiteral("Aviso do Sistema"));
    // The shared print data can still be read after the exception and shows that the port was
    // never ready.
    EXPECT_FALSE(printing::dadosImpressaoMatricial().portaPronta);
    QFile f(lpt1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty());
}

TEST_F(ImpressaoMatricial, LimitesDoModeloESemImpressora)
{
    // One service against a limit of 0 is enough to stop the print: zero means none allowed here,
    // not unlimited.
    testsupport::execute({"insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, ds_servico_nf, "
                          "qt_servico, vl_unitario, vl_total_servico) values (93611, 9361, 'Montagem', 1, 5, 5)"});
    EXPECT_THROW(printing::ImprimeLayout(9361, QStringLiteral("NF28"), 1, QString()), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Este modelo de documento permite no máximo 0 Serviços."));
    // The service is removed first, otherwise the limit message would come up again. A printer
    // name made only of blanks counts as no printer.
    testsupport::execute({"delete from mov_nf_comercio_servico where id_nf_comercio_servico = 93611",
                          "update fix_modelo_doc set nm_impressora = '  ' where id_modelo_doc = 9820"});
    EXPECT_THROW(printing::ImprimeLayout(9361, QStringLiteral("NF28"), 1, QString()), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não foi encontrado nenhuma impressora para este modelo de documento."));
    // Restores the name for the other cases, which share this row. The checks above are EXPECT and
    // not ASSERT, so this line is reached even if one of them fails.
    testsupport::execute({"update fix_modelo_doc set nm_impressora = 'Epson LPT2 sala' where id_modelo_doc = 9820"});
}

TEST_F(ImpressaoMatricial, DocumentoNaSaidaDaPortaComMargemECodigos)
{
    QTemporaryDir pasta;
    const QString lpt2 = pasta.filePath(QStringLiteral("lpt2"));
    QFile(lpt2).open(QIODevice::WriteOnly);
    // The port is written in lower case on purpose: it must still match the LPT2 taken from the
    // name 'Epson LPT2 sala'.
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("lpt2"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt2);
    EXPECT_TRUE(printing::ImprimeLayout(9361, QStringLiteral("NF28"), 2, QString()));
    EXPECT_TRUE(Script::shown().empty()) << ultimaMensagem().toStdString();
    const printing::DadosImpressaoMatricial& d = printing::dadosImpressaoMatricial();
    EXPECT_TRUE(d.portaPronta);
    EXPECT_EQ(d.porta, QStringLiteral("LPT2"));
    EXPECT_EQ(d.modelo, QStringLiteral("NF28"));
    EXPECT_EQ(d.cnpjCpf, QStringLiteral("123.456.789-01"));
    EXPECT_EQ(d.cep, QStringLiteral("13020-200"));
    EXPECT_EQ(d.itens.size(), 2);
    // The document's own fiscal message, as the calculation wrote it.
    EXPECT_EQ(d.mensagemFisco, QStringLiteral("DIFAL: R$ 1,00 Revenda"));
    QFile f(lpt2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // These are the stored decimal codes as bytes: '27;64;' is \x1b@, '27;80;' is \x1bP and
    // '27;50;' is \x1b followed by 2. Three line breaks follow for the margin of 3. The literals
    // are split wherever a hex digit comes right after an escape.
    const QByteArray inicio = "\x1b@\x1bP\x1b" "2\r\n\r\n\r\n\x0e\x1b" "ENUMERO: 1234567\x1b" "F\x14\r\n";
    // Two copies, each whole, each closed by a form feed.
    EXPECT_TRUE(bytes.startsWith(inicio)) << bytes.left(40).toHex().constData();
    EXPECT_EQ(bytes.count(inicio), 2);
    EXPECT_EQ(bytes.count('\f'), 2);
    EXPECT_TRUE(bytes.contains("CIDADE: Campinas"));
}
