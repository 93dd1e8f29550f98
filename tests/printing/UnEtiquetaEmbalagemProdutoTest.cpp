/*
 * Checks the text sent to two kinds of label printer: the ZT231 job built by EtiquetaZebraZT231,
 * and the Argox file that a monitor folder receives. The plain tests fill a data structure by hand
 * and compare the whole output byte for byte. The EtiquetaZT231Banco tests cover the steps around
 * that: reading labels from document 9371, saving production data on a product, writing the Argox
 * file to the configured folder and choosing the city. They share rows created once for the suite,
 * and they use separate products or documents, or undo a change, to keep apart.
 */
#include "printing/PedidoFixture.h"
#include "printing/UnEtiquetaEmbalagemProduto.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using printing::DadosEtiquetaZT231;

// The input is chosen to hit the text rules: outer blanks, accents, a line break inside a text,
// and texts longer than their field.
TEST(EtiquetaZT231, JobComTextosImagensSeloEQuantidade)
{
    DadosEtiquetaZT231 d;
    d.produto = QStringLiteral("  Detergente Alcalino  ");
    d.finalidade = QStringLiteral("Limpeza pesada");
    d.especificacao = QStringLiteral("Galão de cinco litros");
    d.qtdeEmbalagem = QStringLiteral("5 L");
    d.numeroNota = QStringLiteral("1234567");
    d.lote = QStringLiteral(" L-77 ");
    // The expiry date is left unset, and the expected job goes straight from the manufacturing
    // date at 610 to the registration at 657, with no line for it.
    d.fabricacao = QDate(2026, 1, 15);
    d.registro = QStringLiteral("MS 3.1234");
    d.precaucoes = QStringLiteral("Manter fora do alcance\r\nde crianças e animais domésticos, sempre");
    d.modoUsar = QString(30, QLatin1Char('a'));
    d.composicao = QStringLiteral("Água");
    d.epis = {QStringLiteral("10,10,1,FF"), QStringLiteral("10,10,1,0F")};
    d.riscos = {QStringLiteral("20,20,2,AA")};
    d.loteVenda = QStringLiteral("V9");
    d.selo = QStringLiteral("8,8,1,11");
    d.quantidade = QStringLiteral("3");
    // Blanks around the product and the lot are trimmed, and the specification is cut to 16
    // characters ("Galão de cinco l"). The precautions turn their line break into a space and wrap
    // at 32 characters, even in the middle of a word. The usage text wraps at 28, so 30 letters
    // give lines of 28 and 2. Accented letters are single Latin-1 bytes, such as \xe3 for ã.
    QByteArray esperado =
        "^XA^FWB\r\n"
        "^FT130,840^AD,30,10^FDDetergente Alcalino^FS\r\n"
        "^FT170,840^AD,30,10^FDLimpeza pesada^FS\r\n"
        "^FT170,280^AD,30,10^FDGal\xe3o de cinco l^FS\r\n"
        "^FT300,1200^AD,40,10^FD5 L^FS\r\n"
        "^FT565,1140^AD,20,10^FD1234567^FS\r\n"
        "^FT589,1140^AD,20,10^FDL-77^FS\r\n"
        "^FT610,1140^AD,20,10^FD15/01/2026^FS\r\n"
        "^FT657,1080^AD,20,10^FDMS 3.1234^FS\r\n"
        "^FT570,820^AD,25,10^FDManter fora do alcance de crian\xe7^FS\r\n"
        "^FT590,820^AD,25,10^FDas e animais dom\xe9sticos, sempre^FS\r\n"
        "^FT270,390^AD,25,10^FDaaaaaaaaaaaaaaaaaaaaaaaaaaaa^FS\r\n"
        "^FT290,390^AD,25,10^FDaa^FS\r\n";
    // The usage block always fills 12 lines in this job: two with text at 270 and 290, then ten
    // empty ones from 310 to 490. The composition works the same way with 4 lines, one of text and
    // three empty.
    for (int y = 310; y <= 490; y += 20)
        esperado += "^FT" + QByteArray::number(y) + ",390^AD,25,10^FD^FS\r\n";
    esperado += "^FT580,390^AD,25,10^FD\xc1gua^FS\r\n";
    for (int y = 600; y <= 640; y += 20)
        esperado += "^FT" + QByteArray::number(y) + ",390^AD,25,10^FD^FS\r\n";
    // Each image string is placed unchanged after ^GFA. The second protection image sits 70 below
    // the first on the other axis, 1150 and then 1080. The quantity goes into ^PQ, and ^XZ must
    // close the job.
    esperado +=
        "^FO420,1150^GFA,10,10,1,FF^FS\r\n"
        "^FO420,1080^GFA,10,10,1,0F^FS\r\n"
        "^FO600,740^GFA,20,20,2,AA^FS\r\n"
        "^FT730,470^AD,20,10^FDREG: V9^FS\r\n"
        "^FT750,510^AD,25,10^FDNonfood Compounds^FS\r\n"
        "^FT770,430^AD,25,10^FDG 6^FS\r\n"
        "^FO710,520^GFA,8,8,1,11^FS\r\n"
        "^PQ3\r\n"
        "^XZ\r\n";
    EXPECT_EQ(printing::EtiquetaZebraZT231(d), esperado);

    // No seal graphic (no picture or the service failed): no seal lines.
    d.selo.clear();
    // loteVenda still holds V9 here, so the empty seal alone is what removes the REG line.
    const QByteArray semSelo = printing::EtiquetaZebraZT231(d);
    EXPECT_FALSE(semSelo.contains("REG: "));
    EXPECT_FALSE(semSelo.contains("^FO710,520"));
}

namespace {

// Prepares document 9371 and seven protection images for product 9101. The rows are made once for
// the suite and committed, not rebuilt for each case.
class EtiquetaZT231Banco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        // Three items: P7 x 1, P6 x 2, P5 x 3.
        pedidofixture::documento(9371, 9201, 9002, QStringLiteral("nr_nota_fiscal = 1234567"), 3);
        QStringList s = {
            "update cad_produto set no_lote = 'L-1', dt_fabricacao = '2026-01-15', dt_validade = null, "
            "ds_modo_usar = 'Diluir', no_lote_venda = 'V1' where id_produto = 9101",
        };
        // Images are inserted from G down to A: id 9370 is 'EPI G' with code 'GG', and 9376 is
        // 'EPI A' with 'GA'. Reading them by id would therefore give a different five than reading
        // them by name.
        for (int i = 0; i < 7; ++i)
            s << QStringLiteral("insert into tab_epi (id_epi, nm_epi, tx_codigo_imagem_zpl) values (%1, 'EPI %2', "
                                "'G%2')")
                     .arg(9370 + i)
                     .arg(QChar(QLatin1Char('G' - i)))
              << QStringLiteral("insert into cad_produto_epi (id_produto, id_epi) values (9101, %1)").arg(9370 + i);
        testsupport::execute(s);
        shared::mainConnection().IBTransaction.commit();
    }
};

}  // namespace

// With the flag false, only item 937100 is read and the label count is the "4" passed in. With
// true, the items of the document come back and the ones checked carry their own quantity instead.
TEST_F(EtiquetaZT231Banco, UmItemOuTodosComAsPrimeirasCincoImagensPorNome)
{
    const QList<DadosEtiquetaZT231> um =
        printing::LeEtiquetasZT231(9371, 937100, false, QStringLiteral("4"), [](const QString&) { return QString(); });
    // Has to be ASSERT: the lines below index the list and must not run if it is empty.
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].produto, QStringLiteral("Produto Gamma"));
    EXPECT_EQ(um[0].numeroNota, QStringLiteral("1234567"));
    EXPECT_EQ(um[0].lote, QStringLiteral("L-1"));
    EXPECT_EQ(um[0].fabricacao, QDate(2026, 1, 15));
    EXPECT_FALSE(um[0].validade.isValid());
    EXPECT_EQ(um[0].quantidade, QStringLiteral("4"));
    // Only the first five names are kept, so 'GF' and 'GG' drop out although they were inserted
    // first.
    EXPECT_EQ(um[0].epis, (QStringList{"GA", "GB", "GC", "GD", "GE"}));

    const QList<DadosEtiquetaZT231> todos =
        printing::LeEtiquetasZT231(9371, 937100, true, QStringLiteral("4"), [](const QString&) { return QString(); });
    ASSERT_EQ(todos.size(), 3);
    EXPECT_EQ(todos[1].quantidade, QStringLiteral("2"));
    EXPECT_EQ(todos[2].quantidade, QStringLiteral("3"));
    // Adds up the item quantities, 1 + 2 + 3, and returns the total as text without decimals.
    EXPECT_EQ(printing::QuantidadeEtiquetasDocumento(9371), QStringLiteral("6"));
}

TEST_F(EtiquetaZT231Banco, LoteEDatasGravadosNoProdutoDataVaziaENula)
{
    // The apostrophe would end a quoted SQL literal early, so reading back the same text shows
    // that the value is stored as data.
    const QString lote = QStringLiteral("O'Brien; drop");
    // An invalid QDate is how the caller says "no date"; it must reach the table as null. Product
    // 9102 is used because the label test expects its own values on 9101.
    printing::GravaDadosFabricacaoProduto(9102, lote, QDate(2026, 2, 1), QDate());
    const platform::db::Rows r = platform::db::firstRow(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select no_lote, dt_fabricacao, dt_validade from cad_produto where id_produto = 9102"));
    EXPECT_EQ(r[0].asString(), lote);
    EXPECT_EQ(r[1].asDate(), QDate(2026, 2, 1));
    EXPECT_TRUE(r[2].isNull());
}

#include "printing/UnEtiquetaEmbalagem.h"
#include "shared/UnFuncoes.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

TEST(EtiquetaArgox, ArquivoDoMonitorLinhaALinha)
{
    printing::DadosEtiquetaEmbalagem d;
    d.empresa = QStringLiteral("Agro Vale");
    d.destinatario = QStringLiteral("José D'Ávila");
    d.cidade = QStringLiteral("Jundiaí - SP");
    d.numero = printing::NumeroEtiquetaEmbalagem(1234567);
    d.emissao = QStringLiteral("10/03/2025");
    // This quantity is only text printed on the label. The number of copies is the separate
    // argument 5, which ends up as Q0005.
    d.quantidade = QStringLiteral("3");
    d.referencia = QStringLiteral("Ração");
    d.cor = QStringLiteral("Verde");
    d.volume = QStringLiteral("1/2");
    d.fragil = true;
    // Pads with blanks on the right up to n; a longer text is not cut by leftJustified.
    const auto pad = [](const char* s, int n) { return QByteArray(s).leftJustified(n, ' '); };
    // Each printed line is a 15-digit prefix with the text joined straight to it, so
    // "4311002010001201.234.567" is 431100201000120 followed by 1.234.567. The company is padded
    // to 50 characters and most values to 40, while the number and the date are not padded.
    // Accents are removed, as in "Jundiai" and "Racao".
    const QByteArray esperado = "\x02L\r\nH17\r\nD11\r\n431100200600030" + pad("Agro Vale", 50)
                                + "\r\n431100200600060PARA:\r\n431100201100060" + pad("Jose D'Avila", 40)  // the apostrophe kept, as the printer takes it
                                + "\r\n431100200600100CIDADE:\r\n431100201300100" + pad("Jundiai - SP", 40)
                                + "\r\n431100200600120N.F:\r\n4311002010001201.234.567\r\n431100200600140EMISSAO:\r\n"
                                  "43110020130014010/03/2025\r\n431100200600160QUANT.:\r\n431100201250160"
                                + pad("3", 40) + "\r\n431100200600180REFER.:\r\n431100201250180" + pad("Racao", 40)
                                + "\r\n431100200600200COR:\r\n431100201050200" + pad("Verde", 40)
                                + "\r\n431100200600220VOLUME:\r\n431100201250220" + pad("1/2", 40)
                                + "\r\n461100202000270FRAGIL\r\nQ0005\r\nE\r\n";
    EXPECT_EQ(printing::ArquivoMonitorArgox(d, 5), esperado);
    // The FRAGIL line depends on the flag alone and disappears completely when it is off.
    d.fragil = false;
    EXPECT_FALSE(printing::ArquivoMonitorArgox(d, 5).contains("FRAGIL"));
    EXPECT_EQ(printing::NomeArquivoMonitorArgox(), QStringLiteral("Etiqueta_OS214Plus.txt"));
}

// The folder comes from the firm's parameters ("Monitoramento de Etiquetas
// Argox"), with or without its closing separator; empty asks for it.
TEST_F(EtiquetaZT231Banco, PastaDoMonitorArgoxDosParametros)
{
    printing::DadosEtiquetaEmbalagem d;
    d.empresa = QStringLiteral("Agro");
    // GeraArquivoMonitorArgox reports problems through its return value: a text for the user on
    // failure, an empty string on success.
    GravaParametro(1, QStringLiteral("NM_PASTA_LEITURA_ARGOX"), QString());
    EXPECT_EQ(printing::GeraArquivoMonitorArgox(d, 1),
              QStringLiteral("Informe a pasta para Monitoramento de Etiquetas Argox nas configurações gerais do "
                             "sistema."));
    const QString pasta = testsupport::workBase() + QStringLiteral("/monitor-argox");
    // Removes anything left by an earlier run, so the folder does not exist yet and the call has
    // to succeed without it.
    QDir(pasta).removeRecursively();
    // Saved with a closing slash, while the path read back is expected without it.
    GravaParametro(1, QStringLiteral("NM_PASTA_LEITURA_ARGOX"), pasta + QLatin1Char('/'));
    EXPECT_EQ(printing::PastaMonitorArgox(), pasta);
    EXPECT_EQ(printing::GeraArquivoMonitorArgox(d, 2), QString());
    QFile f(QDir(pasta).filePath(QStringLiteral("Etiqueta_OS214Plus.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), printing::ArquivoMonitorArgox(d, 2));
    QDir(pasta).removeRecursively();
}

// The monitor's label takes the city of the document's delivery address,
// not the client's first one.
TEST_F(EtiquetaZT231Banco, CidadeDoMonitorArgoxEADoEnderecoDeEntregaDoDocumento)
{
    // Stores the chosen delivery address on the document itself, which is the value the city must
    // follow.
    pedidofixture::documento(9372, 9201, 9002, QStringLiteral("id_end_entrega = 93722"), 1);
    // Ties type 9201 to label model 93720, which uses printer 10. Client 9002 then has three
    // delivery addresses: 9602 in Campinas, 93721 in Primeira and 93722 in Jundiaí. Only the id on
    // the document singles out the last one, so taking the client's first address would give
    // another city.
    testsupport::execute({
        "update or insert into fix_impressora (id_impressora, nm_impressora) values (10, 'ARGOX') matching (id_impressora)",
        "update or insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, qt_max_parcela, "
        "qt_max_servico, qt_copias, tp_impressora, id_tp_documento, id_impressora) values (93720, 'EMBA', 'Argox', 0, 0, 0, 1, "
        "'M', 3, 10) matching (id_modelo_doc)",
        "update tab_nat_operacao set id_modelo_etiqueta_emb = 93720 where id_nat_operacao = 9201",
        "update or insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (93721, 'Primeira', 'SP') matching (id_cidade)",
        "update or insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (93722, 'Jundiaí', 'SP') matching (id_cidade)",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, st_entrega) values "
        "(93721, 9002, '13000000', 93721, 'Rua 1', 'S')",
        "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, st_entrega) values "
        "(93722, 9002, '13200000', 93722, 'Rua 2', 'S')",
    });
    shared::mainConnection().IBTransaction.commit();
    const printing::ImpressaoEmbalagem p = printing::LeImpressaoEmbalagem(9372);
    EXPECT_TRUE(p.erro.isEmpty()) << p.erro.toStdString();
    EXPECT_TRUE(p.argox);
    // The accent is still present at this stage; it is removed only when the file text is built.
    EXPECT_EQ(p.dados.cidade, QStringLiteral("Jundiaí - SP"));
    // Type 9201 is shared with document 9371, so the link to the label model is taken off again
    // and committed.
    testsupport::execute({"update tab_nat_operacao set id_modelo_etiqueta_emb = null where id_nat_operacao = 9201"});
    shared::mainConnection().IBTransaction.commit();
}
