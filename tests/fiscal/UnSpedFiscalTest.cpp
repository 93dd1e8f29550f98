/*
 * Runs the EFD ICMS/IPI generator over small database fixtures and compares the text it produces,
 * register by register, with expected lines. A test fills a GeracaoSped with company, period and
 * folder, runs the generator, then reads the same object, because the run leaves the written
 * lines, counters and totals in it. Block writers sit in a registry that outlives a single test,
 * so a test that swaps one has to put it back. The database fixtures build on each other: the base
 * one commits two companies, the next adds a full month of an industrial one. Formatting, naming,
 * layout-version and date rules are tested without a database.
 */
#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalBlocoD.h"
#include "fiscal/UnSpedFiscalBlocoE.h"
#include "fiscal/UnSpedFiscalBlocos.h"
#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "fiscal/UnSpedFiscalECF.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/UnSpedFiscalVerificacoes.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Abort.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shared/UnWeb.h"
#include "stock/UnFuncoesEstoque.h"
#include "support/ConferenciaFiscal.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace fiscal::sped;
using platform::Decimal;
using testsupport::dec;

// Generates the file and reads it back with the independent check of the
// Guia's layout and rules.
QString geraConferido(GeracaoSped& g)
{
    // The run also fills g, so callers go on to read g.arquivo and the totals after this returns.
    // The check below works on the bytes read from disk, not on g.arquivo, so it covers what
    // really reached the file.
    const QString nome = GeraArquivoSped(g);
    QFile f(nome);
    // Failures here are recorded without stopping. ASSERT_TRUE cannot be used because it returns
    // nothing from a function that must return a QString. If the file does not open, readAll
    // yields no bytes and the check then runs on empty input, so further failures may follow this
    // one.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no file " << nome.toStdString();
    // Each finding becomes a failure of its own, so one run lists everything the check objects to
    // instead of only the first point.
    for (const QString& falta : conferencia::confereEfdIcmsIpi(f.readAll()))
        ADD_FAILURE() << QFileInfo(nome).fileName().toStdString() << " " << falta.toStdString();
    return nome;
}

// One row of the formatting table: the four arguments of FormataCampoSped and the text it must
// give. The name is printed when a row fails, since the loop would otherwise not tell which row it
// was.
struct CasoCampo {
    const char* nome;
    QVariant valor;
    char tipo;
    // For type 'C' this is the length the text is cut to. For type 'N' it cuts nothing: the row
    // with size 3 still gives 1234567,89, since shortening a number would change its value.
    int tamanho;
    int decimais;
    QString esperado;
};

TEST(FormataCampoSped, FixedPtBrRules)
{
    // Three blanks and 120 letters tell the order of the two steps apart. Trimming first and then
    // cutting at 100 leaves 100 letters; cutting first would keep the blanks in the count and
    // leave only 97.
    const QString longo = QStringLiteral("   ") + QString(120, QLatin1Char('x'));
    // Rounding goes away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where rounding
    // half to even would give 2 and -2. In the row with the pipe, the outer blanks go and then
    // each forbidden character turns into one blank, so "b\r\nc" comes out with two blanks between
    // the letters. An unknown type letter gives an empty field, not an error.
    const CasoCampo casos[] = {
        {"decimal two places", QVariant::fromValue(dec("1234.5")), 'N', 15, 2, QStringLiteral("1234,50")},
        {"empty text is zero", QString(), 'N', 15, 2, QStringLiteral("0,00")},
        {"negative keeps sign", -3, 'N', 15, 2, QStringLiteral("-3,00")},
        {"half away from zero", QVariant::fromValue(dec("2.5")), 'N', 15, 0, QStringLiteral("3")},
        {"negative half away from zero", QVariant::fromValue(dec("-2.5")), 'N', 15, 0, QStringLiteral("-3")},
        {"no thousands, no padding", QVariant::fromValue(dec("1234567.891")), 'N', 3, 2, QStringLiteral("1234567,89")},
        {"integer never padded", 123, 'N', 9, 0, QStringLiteral("123")},
        {"five-place quantity", QVariant::fromValue(dec("1.5")), 'N', 15, 5, QStringLiteral("1,50000")},
        {"Brazilian text", QStringLiteral("1.234,5"), 'N', 15, 2, QStringLiteral("1234,50")},
        {"date", QDate(2025, 2, 5), 'D', 8, 0, QStringLiteral("05022025")},
        {"text trimmed then cut", longo, 'C', 100, 0, QString(100, QLatin1Char('x'))},
        {"pipe and line break become blanks", QStringLiteral(" a|b\r\nc "), 'C', 60, 0, QStringLiteral("a b  c")},
        {"null text", QVariant(), 'C', 10, 0, QString()},
        {"accents kept", QStringLiteral("Ação"), 'C', 10, 0, QStringLiteral("Ação")},
        {"unknown type", QStringLiteral("x"), 'X', 1, 0, QString()},
    };
    // EXPECT_EQ lets the remaining rows run after one fails.
    for (const auto& caso : casos)
        EXPECT_EQ(FormataCampoSped(caso.valor, QLatin1Char(caso.tipo), caso.tamanho, caso.decimais), caso.esperado)
            << caso.nome;
    // Text that is not a number is refused and not read as zero. A postal code typed with its mask
    // must therefore lose the mask before it is formatted as 'N'; only an empty value is taken as
    // zero.
    EXPECT_THROW(FormataCampoSped(QStringLiteral("13.000-000"), QLatin1Char('N'), 8, 0), platform::ConversionError);
}

TEST(LinhaSped, FramedWindows1252WithCrLf)
{
    // The letter ç takes two bytes in UTF-8 but the single byte E7 in Windows-1252, so this one
    // character shows which code page was written. In the expected literal the hex escape ends at
    // the pipe, which is not a hex digit.
    const QByteArray bytes = BytesLinhaSped(LinhaSped({QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("ç")}));
    EXPECT_EQ(bytes, QByteArray("|0001|0|\xE7|\r\n"));
}

TEST(ArquivoSped, CountsFeedEveryClosingLine)
{
    // No transaction, company or period is set: the writers of blocks B, G, 1 and 9 called here
    // work from the counters inside g.arquivo alone. Block C is written by hand so that its count
    // is known.
    GeracaoSped g;
    g.arquivo.grava(QStringLiteral("C001"), {QStringLiteral("0")});
    g.arquivo.grava(QStringLiteral("C100"), {QStringLiteral("x")});
    // The closing line counts itself, so C001, C100 and C990 give 3.
    g.arquivo.gravaEncerramento(QStringLiteral("C990"));
    GeraBlocoB(g);
    GeraBlocoG(g);
    GeraBloco1(g);
    GeraBloco9(g);
    // Splitting at LF leaves the CR at the end of every line, which is why the expected lines
    // below end in \r. The piece after the last LF is empty, and the length test in the loop drops
    // it before its register code is taken.
    const QList<QByteArray> linhas = g.arquivo.conteudo().split('\n');
    QMap<QByteArray, QByteArray> ultimo;  // register -> last line
    for (const QByteArray& l : linhas)
        if (l.size() > 5)
            ultimo[l.mid(1, 4)] = l;
    EXPECT_EQ(ultimo["C990"], "|C990|3|\r");
    EXPECT_EQ(ultimo["B990"], "|B990|2|\r");
    EXPECT_EQ(ultimo["G990"], "|G990|2|\r");
    EXPECT_EQ(ultimo["1990"], "|1990|3|\r");
    // The register code and thirteen flags make the 14 fields of 1010 in the current layout; the
    // run for 2018 further down expects one flag less.
    EXPECT_TRUE(g.arquivo.conteudo().contains("|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|\r\n"));
    // Non-industrial company: 74 registers listed, E500/E520 left out.
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9900|9900|74|\r\n"));
    EXPECT_FALSE(g.arquivo.conteudo().contains("|9900|E500|"));
    // Block 9 lists registers that have no line as well: C100 was written once and shows 1, C110
    // never and shows 0. The number of 9900 lines therefore depends on the list of registers and
    // not on what the file holds.
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9900|C100|1|\r\n"));
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9900|C110|0|\r\n"));
    // 9001, the 74 lines of 9900, 9990 itself and 9999 make 77. The closing line of block 9 counts
    // the 9999 that follows it, unlike those of the other blocks, which end at their own line.
    EXPECT_EQ(ultimo["9990"], "|9990|77|\r");
    // Blocks C, B, G, 1 and 9 in that order, 87 lines in all. It is written as a sum so that a
    // changed block shows which term to adjust.
    const int total = 3 + 2 + 2 + 3 + 77;
    EXPECT_EQ(ultimo["9999"], QByteArray("|9999|") + QByteArray::number(total) + "|\r");
    EXPECT_EQ(g.arquivo.totalLinhas(), total);

    GeracaoSped industria;
    // Activity "0" adds three registers to the list: 77 lines of 9900 instead of 74, and so 80
    // instead of 77 for the block. Block 9 is the only one written here, which shows that the list
    // follows the activity even when no block E ran.
    industria.sCdAtividadeEfd = QStringLiteral("0");
    GeraBloco9(industria);
    EXPECT_TRUE(industria.arquivo.conteudo().contains("|9900|9900|77|\r\n"));
    EXPECT_TRUE(industria.arquivo.conteudo().contains("|9990|80|\r\n"));
}

TEST(NomeArquivoSped, CodeAndMonthSeparatorsCleaned)
{
    EXPECT_EQ(NomeArquivoSped(QStringLiteral("15"), QDate(2025, 3, 1)), QStringLiteral("SPED-FISCAL-15-03-2025.txt"));
    // Each dot and each slash of the code becomes one underscore, so "../" gives three and the
    // slash between a and b one. The company code therefore cannot move the file out of the chosen
    // folder.
    EXPECT_EQ(NomeArquivoSped(QStringLiteral("../a/b"), QDate(2025, 3, 1)), QStringLiteral("SPED-FISCAL-___a_b-03-2025.txt"));
}

// Company 9701 (code 15) with its EFD row; the blocks without a writer of
// their own here are stood in for by writers of a single counted block.
class SpedFiscalArquivo : public testsupport::DatabaseSuite {
protected:
    // Runs once for the suite, not once for each test. Tests share these rows, and one that
    // changes a row that later tests read must mind how it leaves it.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The statements run in order, and rows come before those that refer to them: people
        // before addresses, documents before items. The later updates complete documents 9741 and
        // 9742 inserted further up. Document 9743 is dated 1 April, one day past the period, to
        // show that the end date cuts. The tax numbers and access keys need correct check digits,
        // since the generator verifies them and would otherwise refuse the run for a reason the
        // test did not mean.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9701, '15', 'EMPRESA', 'EMPRESA', 'S', 'J', '55666777000181', '111222333')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD) values (9701, 9701, 'A', '1')",
            // Block 0 fixture: company 9711 with accountant 9712 and office
            // 9713; 9714 is both the supplier of a received document and the
            // carrier of a freight bill; 9715 a person buying from the
            // company, whose items stay out of 0200.
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (9701, 'BRASIL TESTE', '1058')",
            "update TAB_ESTADO set ID_PAIS = 9701 where SG_ESTADO = 'SP'",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9701, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA)"
            " values (97011, 9701, 9701, '13000009', 'RUA UM', 'CENTRO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9711, 'E1', 'EMPRESA SPED', 'FANTASIA', 'S', 'J', '11222333000181', '123456789')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_REG_CONS_REGIONAL)"
            " values (9712, 'CT', 'CONTADOR', 'CONTADOR', 'F', '12345678909', 'SP-123456')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (9713, 'ESC', 'ESCRITORIO', 'ESCRITORIO', 'J', '44555666000262')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9714, 'F1', 'FORNECEDOR|TRANSP', 'F1', 'J', '77888999000181', '110.042.490-114')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9715, 'C1', 'CONSUMIDOR', 'C1', 'F', '98765432100', 'ISENTO')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (97111, 9711, 9701, '01300000', 'RUA DA EMPRESA', '10', 'CENTRO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (97131, 9713, 9701, '13000000', 'RUA DO ESCRITORIO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (97141, 9714, 9701, '13000001', 'RUA F', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (97151, 9715, 9701, '13000002', 'RUA DO CONSUMIDOR', '7', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_PRINCIPAL)"
            " values (97131, 9713, 'FISCAL', ' fiscal@escritorio.com.br ', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD, ID_CONTABILISTA, ID_ESCRITORIO_CONTAB)"
            " values (9711, 9711, 'A', '0', 9712, 9713)",
            "insert into TAB_IE_ST (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE) values (9711, 9711, 'RJ', '87654321')",
            "insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (9701, 'ZZ9', 'UNIDADE TESTE')",
            "insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (9702, 'ZZ8', 'OUTRA')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, DS_CODIGO_IPI, CD_CEST)"
            " values (9721, 'P1', 'PRODUTO', 'PRODUTO COMPRADO', 'ZZ9', '8471.30.12', '0100100')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9722, 'P2', 'VENDIDO', 'ZZ8')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA)"
            " values (9731, 'E1', 'COMPRA', 'COMPRA PARA REVENDA', 1, '1102', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA)"
            " values (9732, 'S1', 'VENDA', 'VENDA', 2, '5102', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ID_MODELO_DOC_FISCAL)"
            " values (9733, 'FR', 'FRETE', 1, '1353', 'S', 57)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
            " values (9741, 9711, 9731, 9714, 3, '2025-03-10', '2025-03-10', 55)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
            " values (9742, 9711, 9732, 9715, 3, '2025-03-11', '2025-03-11', 55)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
            " values (9743, 9711, 9731, 9715, 3, '2025-04-01', '2025-04-01', 55)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO) values (97411, 9741, 9721, 'PRODUTO', 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO) values (97421, 9742, 9722, 'VENDIDO', 0)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DT_AQUISICAO_PRESTACAO,"
            " DS_SERIE_CT, NO_CT, NO_CHV_CTE, DT_EMISSAO, VL_SERVICO, CD_CST_ICMS, PO_ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, ID_REMETENTE, ID_DESTINATARIO)"
            " values (9751, 9711, 9714, 9733, '2025-03-12', '1', 55, '35250377888999000181570010000000551000000554', '2025-03-12', 10,"
            " '040', 0, 0, 0, 9714, 9711)",
            // Block C: 9741 received with a typed key (two CST/CFOP/rate
            // groups), 9742 issued, 9744 issued and cancelled, 9745 a
            // complementary NF-e issued.
            "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1, DS_SERIE_NF = '1', NR_NOTA_FISCAL = 123, DT_SAIDA_ENTRADA = '2025-03-10',"
            " VL_TOTAL_NF = 1234.5, VL_PRODUTOS = 1234.5, VL_BASE_ICMS = 1000, VL_ICMS = 180,"
            " CD_CHAVE_ACESSO_NFE = ' 35250377888999000181550010000001231000000010 ' where ID_NF_COMERCIO = 9741",
            "update MOV_NF_COMERCIO_ITEM set NO_ITEM = 1, QT_PRODUTO = 2, VL_TOTAL = 1000, VL_TOTAL_AJUSTADO = 1000, CD_SITUACAO_TRIBUTARIA = '000',"
            " CD_CFOP = '1102', VL_BASE_TOTAL_ICMS = 1000, PO_ALIQ_ICMS = 18, VL_ICMS = 180, PO_PIS = 1.65, VL_BC_PIS = 1000, VL_PIS = 16.5"
            " where ID_NF_COMERCIO_ITEM = 97411",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, QT_PRODUTO,"
            " VL_TOTAL, VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, PO_ALIQ_ICMS, PO_PIS)"
            " values (97412, 9741, 9721, 'PRODUTO', 0, 2, 1.5, 234.5, 234.5, '060', '1403', 0, 0)",
            "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2, DS_SERIE_NF = '1', NR_NOTA_FISCAL = 124, VL_TOTAL_NF = 50, VL_PRODUTOS = 50,"
            " VL_BASE_ICMS = 50, VL_ICMS = 9, DT_SAIDA_ENTRADA = '2025-03-11' where ID_NF_COMERCIO = 9742",
            "update MOV_NF_COMERCIO_ITEM set NO_ITEM = 1, VL_TOTAL_AJUSTADO = 50, CD_SITUACAO_TRIBUTARIA = '000', CD_CFOP = '5102',"
            " PO_ALIQ_ICMS = 18, VL_BASE_TOTAL_ICMS = 50, VL_ICMS = 9 where ID_NF_COMERCIO_ITEM = 97421",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9742, 9742, 'NFe35250311222333000181550010000001241000000017')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SINTEGRA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL)"
            " values (9744, 9711, 9732, 9715, 4, '2025-03-12', '2025-03-12', 55, 2, '1', 125)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_CFOP, CD_SITUACAO_TRIBUTARIA)"
            " values (97441, 9744, 9722, 'VENDIDO', 0, '5102', '000')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9744, 9744, 'NFe35250311222333000181550010000001251000000014')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SINTEGRA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, DT_SAIDA_ENTRADA, VL_TOTAL_NF,"
            " VL_PRODUTOS, VL_ICMS)"
            " values (9745, 9711, 9732, 9715, 3, '2025-03-13', '2025-03-13', 55, 2, '1', 126, '2025-03-13', 10, 10, 1.8)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_CFOP,"
            " CD_SITUACAO_TRIBUTARIA, VL_TOTAL_AJUSTADO, VL_ICMS, PO_ALIQ_ICMS) values (97451, 9745, 9722, 'VENDIDO', 0, '5102', '000', 10, 1.8, 18)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, ID_FINALIDADE_NFE)"
            " values (9745, 9745, 'NFe35250311222333000181550010000001261000000011', -265)",
        });
        // Committed so that the rows outlive this transaction: a later rollback takes back a
        // test's own changes, not the fixture.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        // Fills the gaps in the writer registry so that a whole file can be generated, because
        // GeraArquivoSped refuses to run while a block has no writer. A block that already has a
        // real writer keeps it.
        DatabaseSuite::SetUp();
        for (const QString& b : ordemBlocosSped())
            if (!blocoSpedRegistrado(b)) {
                // Noted so that TearDown removes just what was added here and leaves the real
                // writers registered.
                substituidos_ << b;
                registraBlocoSped(b, substituto(b));
            }
    }
    void TearDown() override
    {
        // The registry outlives the test object. A substitute left behind would make the block
        // look supplied to whatever runs next.
        for (const QString& b : substituidos_)
            removeBlocoSped(b);
        DatabaseSuite::TearDown();
    }

    static BlocoSped substituto(const QString& b)
    {
        // The code is captured by value because the writer is stored in the registry and called
        // long after the loop variable in SetUp is gone.
        return [b](GeracaoSped& g) {
            // A longer entry of the block order writes nothing: adding "001" to it would not give
            // a register code of four characters.
            if (b.size() > 1)
                return;
            // The opening line carries "1", the mark of a block without data, as in the K001 line
            // of a run with block K off. With the closing line the block counts two lines.
            g.arquivo.grava(b + QStringLiteral("001"), {QStringLiteral("1")});
            g.arquivo.gravaEncerramento(b + QStringLiteral("990"));
        };
    }

    // Company 9701 and March 2025 are the defaults, and tests that need another company or period
    // overwrite them afterwards. The transaction is the shared one, so the generator sees changes
    // a test has made but not yet committed.
    GeracaoSped geracao(const QString& pasta)
    {
        GeracaoSped g;
        g.tr = &shared::mainConnection().IBTransaction;
        g.idEmpresa = 9701;
        g.dtInicial = QDate(2025, 3, 1);
        g.dtFinal = QDate(2025, 3, 31);
        g.pasta = pasta;
        return g;
    }

    // Belongs to one test, since GoogleTest builds a new fixture object for each.
    QStringList substituidos_;
};

TEST_F(SpedFiscalArquivo, WritesWholeFileAndReplacesItOnlyOnSuccess)
{
    // This subfolder is not created here, so the run has to make it. The test for missing writers
    // relies on the opposite: a refused run leaves no folder.
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("sped-fiscal"))).filePath(QStringLiteral("SPED Fiscal"));
    // Register 0100 needs an accountant and an accounting office. The fixture leaves both out for
    // company 9701 so that the test of the checks can find them missing.
    testsupport::execute({"update CAD_PESSOA_EFD set ID_CONTABILISTA = 9712, ID_ESCRITORIO_CONTAB = 9713 where ID_PESSOA_EFD = 9701"});
    GeracaoSped g = geracao(pasta);
    const QString nome = geraConferido(g);
    EXPECT_EQ(QFileInfo(nome).fileName(), QStringLiteral("SPED-FISCAL-15-03-2025.txt"));
    EXPECT_EQ(g.sPerfilEmpresa, QStringLiteral("A"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Kept in memory as the reference for the two later runs: after the failed one the file must
    // still hold these bytes, and a repeated run over unchanged data must produce them again.
    const QByteArray primeira = f.readAll();
    f.close();
    EXPECT_TRUE(primeira.endsWith("\r\n"));
    // Equal counts mean that no LF stands without its CR. Together with the line total below, the
    // file on disk holds just the lines the writer counted.
    EXPECT_EQ(primeira.count('\n'), primeira.count("\r\n"));
    EXPECT_EQ(primeira.count("\r\n"), g.arquivo.totalLinhas());

    // A failing block leaves the earlier file untouched.
    registraBlocoSped(QStringLiteral("D"), [](GeracaoSped& g) {
        // The real block runs first and the exception comes after it, so the failure strikes when
        // a good part of the file has been produced and not at the start.
        GeraBlocoD(g);
        throw std::runtime_error("falhou");
    });
    GeracaoSped falha = geracao(pasta);
    EXPECT_THROW(GeraArquivoSped(falha), std::runtime_error);
    // The real writer goes back before the ASSERT below, which leaves the test at once when it
    // fails and would keep the throwing writer registered.
    registraBlocoSped(QStringLiteral("D"), GeraBlocoD);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeira);
    f.close();
    // The folder holds the one file and nothing else, so the failed run left no partial or
    // temporary file beside it.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("SPED-FISCAL-15-03-2025.txt")});

    // A second run replaces the file.
    GeracaoSped segunda = geracao(pasta);
    // The name depends on company code and month only, so the same period gives the same path and
    // the run has to replace a file that is already there.
    EXPECT_EQ(GeraArquivoSped(segunda), nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeira);
}

TEST_F(SpedFiscalArquivo, MissingBlockWritersRefuseBeforeAnyFile)
{
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("sped-faltante"))).filePath(QStringLiteral("SPED Fiscal"));
    // Two blocks are taken out so that the message can be seen to list every block without a
    // writer, in block order, and not stop at the first.
    removeBlocoSped(QStringLiteral("H"));
    removeBlocoSped(QStringLiteral("K"));
    GeracaoSped g = geracao(pasta);
    try {
        GeraArquivoSped(g);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("blocos H, K"))) << e.what();
    }
    // Even the folder is absent: the writers are checked before the run touches the disk.
    EXPECT_FALSE(QDir(pasta).exists());
    // The registry is shared with the other tests, so the real writers of both blocks return here.
    registraBlocoSped(QStringLiteral("H"), GeraBlocoH);
    registraBlocoSped(QStringLiteral("K"), GeraBlocoK);
}

// 0000 COD_VER is the layout of the period (the Guia's version table: 013
// for 2019, 018 for 2024, 019 for 2025); the setting no longer states a
// retired layout for a new installation.
TEST(VersaoLayoutSpedPeriodo, TheGuiasVersionOfThePeriod)
{
    // The table shows when the setting counts. For a period with a known version, a lower or empty
    // setting is ignored: 17 for March 2025 still gives 019. A higher one is taken, so 20 for 2026
    // gives 020 while 0 gives 019, the latest version listed here. Before 2019 the setting itself
    // is the answer, so 12 gives 012.
    const struct {
        QDate inicio;
        int configurada;
        QString esperado;
    } casos[] = {
        {QDate(2019, 1, 1), 0, QStringLiteral("013")},  {QDate(2024, 6, 1), 9, QStringLiteral("018")},
        {QDate(2025, 3, 1), 0, QStringLiteral("019")},  {QDate(2025, 3, 1), 17, QStringLiteral("019")},
        {QDate(2026, 1, 1), 0, QStringLiteral("019")},  {QDate(2026, 1, 1), 20, QStringLiteral("020")},
        {QDate(2018, 5, 1), 12, QStringLiteral("012")},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(VersaoLayoutSpedPeriodo(caso.inicio, caso.configurada), caso.esperado) << caso.inicio.toString().toStdString();
    // For a period before 2019 with no setting there is nothing to go by, and the function throws
    // instead of guessing a version.
    EXPECT_THROW(VersaoLayoutSpedPeriodo(QDate(2018, 5, 1), 0), std::runtime_error);
}

TEST_F(SpedFiscalArquivo, LayoutVersionOfTheRunsPeriod)
{
    auto& tr = shared::mainConnection().IBTransaction;
    // Null, zero and two outdated versions all end in the layout of March 2025. This covers the
    // reading of the stored parameter, where the previous test passes the number in directly.
    for (const char* valor : {"null", "0", "9", "17"}) {
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NO_VERSAO_SPED = %1").arg(QLatin1String(valor))});
        EXPECT_EQ(RetornaVersaoLayoutSped(tr, QDate(2025, 3, 1)), QStringLiteral("019")) << valor;
    }
}

TEST_F(SpedFiscalArquivo, Block0DeclaresCompanyParticipantsUnitsAndItems)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("sped-bloco0"));
    GeracaoSped g = geracao(pasta);
    // Company 9711 is used because it has the accountant, the office, the address and the
    // documents that the registers of block 0 draw on.
    g.idEmpresa = 9711;
    geraConferido(g);
    QStringList bloco0;
    // The prefix with its pipe matches the register at the start of a line and not a zero further
    // on. The chop removes the CR that splitting at LF leaves, and the Latin-1 reading suits the
    // accented letters of Windows-1252.
    for (const QByteArray& l : g.arquivo.conteudo().split('\n'))
        if (l.startsWith("|0"))
            bloco0 << QString::fromLatin1(l.chopped(1));
    const QString versao = RetornaVersaoLayoutSped(shared::mainConnection().IBTransaction, g.dtInicial);
    // The lines show the cleaning on the way: the pipe in the supplier's name becomes a blank,
    // 110.042.490-114 keeps its digits, ISENTO leaves the state registration empty, 8471.30.12
    // becomes 84713012 with chapter 84, and the e-mail loses its blanks. Product P2 and its unit
    // ZZ8 are absent because only documents issued by the company carry them. The closing line
    // counts these 11 lines, itself included.
    const QStringList esperado{
        QStringLiteral("|0000|%1|0|01032025|31032025|EMPRESA SPED|11222333000181||SP|123456789|3509502|||A|0|").arg(versao),
        QStringLiteral("|0001|0|"),
        QStringLiteral("|0005|FANTASIA|01300000|RUA DA EMPRESA|10||CENTRO||||"),
        QStringLiteral("|0015|RJ|87654321|"),
        QStringLiteral("|0100|CONTADOR|12345678909|SP-123456|44555666000262|13000000|RUA DO ESCRITORIO||||||fiscal@escritorio.com.br|3509502|"),
        QStringLiteral("|0150|C1|CONSUMIDOR|1058||98765432100||3509502||RUA DO CONSUMIDOR|7|||"),
        QStringLiteral("|0150|F1|FORNECEDOR TRANSP|1058|77888999000181||110042490114|3509502||RUA F||||"),
        QStringLiteral("|0190|ZZ9|UNIDADE TESTE|"),
        QStringLiteral("|0200|P1|PRODUTO COMPRADO|||ZZ9|00|84713012||84||0,00|0100100|"),
        QStringLiteral("|0400|E1|COMPRA PARA REVENDA|"),
        QStringLiteral("|0990|11|"),
    };
    // Both lists are joined into one text so that a failure shows the differing lines in their
    // context, which comparing list sizes or single entries would not.
    EXPECT_EQ(bloco0.join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());
    // The activity starts out unset in g and is filled in by the run from the company's EFD row.
    // Block 9 depends on it for its list of registers.
    EXPECT_EQ(g.sCdAtividadeEfd, QStringLiteral("0"));
}

TEST_F(SpedFiscalArquivo, BlockCDocumentsItemsAndAnalyticTotals)
{
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-blococ")));
    g.idEmpresa = 9711;
    geraConferido(g);
    QStringList blocoC;
    for (const QByteArray& l : g.arquivo.conteudo().split('\n'))
        if (l.startsWith("|C"))
            blocoC << QString::fromLatin1(l.chopped(1));
    // A cancelled document keeps its identification only. Nine fields stand filled or placed up to
    // the access key, and C100 has 29, so twenty empty ones follow; the extra pipe added below
    // closes the key's own field.
    const QString vazios = QString(20, QLatin1Char('|'));
    // The received document 9741 gets a C170 for each item, while the issued ones go straight to
    // their C190. Its two C190 lines split by CST, CFOP and rate, and 1000,00 plus 234,50 gives
    // back the 1234,50 of the document. Keys come out as bare digits: blanks are trimmed and the
    // NFe prefix dropped. The cancelled document has no C190 at all, and its number is written
    // with nine digits where the others are not padded.
    const QStringList esperado{
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C100|0|1|F1|55|00|001|123|35250377888999000181550010000001231000000010|10032025|10032025|1234,50|2|0,00|0,00|"
                       "1234,50|9|0,00|0,00|0,00|1000,00|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C170|1|P1|PRODUTO|2,00000|ZZ9|1000,00|0,00|0|000|1102|E1|1000,00|18,00|180,00|0,00|0,00|0,00|0|||0,00|"
                       "0,00|0,00||1000,00|1,6500|||16,50||0,00|0,0000|||0,00||0,00|"),
        QStringLiteral("|C170|2|P1|PRODUTO|1,50000|ZZ9|234,50|0,00|0|060|1403|E1|0,00|0,00|0,00|0,00|0,00|0,00|0|||0,00|"
                       "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
        QStringLiteral("|C190|000|1102|18,00|1000,00|1000,00|180,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C190|060|1403|0,00|234,50|0,00|0,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C100|1|0|C1|55|00|001|124|35250311222333000181550010000001241000000017|11032025|11032025|50,00|2|0,00|0,00|"
                       "50,00|9|0,00|0,00|0,00|50,00|9,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C190|000|5102|18,00|50,00|50,00|9,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C100|1|0||55|02|001|000000125|35250311222333000181550010000001251000000014") + vazios + QLatin1Char('|'),
        // The complementary NF-e (exception 3) whole, with its participant and day.
        QStringLiteral("|C100|1|0|C1|55|06|001|126|35250311222333000181550010000001261000000011|13032025|13032025|10,00|2|0,00|0,00|"
                       "10,00|9|0,00|0,00|0,00|0,00|1,80|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C190|000|5102|18,00|10,00|0,00|1,80|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C990|12|"),
    };
    EXPECT_EQ(blocoC.join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());
    // Only the entry CFOPs feed the credit total.
    EXPECT_EQ(g.cValorTotalICMSE110, dec("180"));
}

TEST_F(SpedFiscalArquivo, BlockCRefusesAnItemWithoutCfopBeforeAnyFile)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("sped-cfop"));
    // Only the second of the document's two items loses its CFOP, so the run has to look at each
    // item and not just at the first. CFOP is one of the keys C190 groups by, and an item without
    // it belongs to no group.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CFOP = null where ID_NF_COMERCIO_ITEM = 97412"});
    GeracaoSped g = geracao(pasta);
    g.idEmpresa = 9711;
    try {
        GeraArquivoSped(g);
        ADD_FAILURE() << "no refusal";
    } catch (const platform::ConversionError& e) {
        // The message names the document's number and not its database key, so that the user can
        // find it.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("documento 123"))) << e.what();
    }
    // Restored before the last check, so the row is whole again whatever the folder turns out to
    // hold.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CFOP = '1403' where ID_NF_COMERCIO_ITEM = 97412"});
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

TEST_F(SpedFiscalArquivo, ChecksStopTheRunWithTheirMessageInOrder)
{
    using platform::ui::Script;
    // Remembers whether scripted messages were already in place. Only when this test installed
    // them does it remove them at the end, so a setting made for the whole test program survives.
    const bool roteiro = Script::installed();
    if (!roteiro)
        Script::install();
    // The rows build on each other. The first finds no accountant; the second adds one to the same
    // company and so reaches the next check, the accounting office; the third uses a company that
    // has both and gets as far as the participants' addresses. Each therefore proves that the
    // checks before it passed.
    const struct {
        int empresa;
        const char* ajuste;
        QString mensagem;
    } casos[] = {
        {9701, nullptr, QStringLiteral("Faltou informar o Contabilista nas Informações para EFD desta empresa, com Nome, CPF e CRC.")},
        {9701, "update CAD_PESSOA_EFD set ID_CONTABILISTA = 9712 where ID_PESSOA_EFD = 9701",
         QStringLiteral("Faltou informar o Escritório Contábil nas Informações para EFD desta empresa, com o cadastro completo.")},
        // 9715 bought from 9711 and has no billing address.
        {9711, nullptr, QStringLiteral("Arquivo Sped não gerado. Faltou informar o endereço de faturamento da pessoa com código C1")},
    };
    // Removed ahead of the loop although only the third case needs it: the first two stop at an
    // earlier check.
    testsupport::execute({"delete from CAD_END_PESSOA where ID_END_PESSOA = 97151"});
    for (const auto& caso : casos) {
        if (caso.ajuste)
            testsupport::execute({QString::fromLatin1(caso.ajuste)});
        // Cleared for each case so that the count below means messages of this case alone.
        Script::clearShown();
        GeracaoSped g = geracao(QString());
        g.idEmpresa = caso.empresa;
        // SilentAbort signals that the user has already been told, so the text is looked for among
        // the shown messages and not in the exception.
        EXPECT_THROW(VerificaDadosGeracao(g), platform::SilentAbort) << caso.mensagem.toStdString();
        // ASSERT and not EXPECT, because the next line reads the first entry and must not run on
        // an empty list.
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text.toStdString(), caso.mensagem.toStdString());
    }
    // With the address in place the checks pass (block K is off).
    testsupport::execute({"insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
                          " values (97151, 9715, 9701, '13000002', 'RUA DO CONSUMIDOR', '7', 'S')"});
    GeracaoSped g = geracao(QString());
    g.idEmpresa = 9711;
    EXPECT_NO_THROW(VerificaDadosGeracao(g));
    if (!roteiro)
        Script::uninstall();
}

// Field counts (register code included) and hierarchy levels typed from
// the register tables of the Guia Prático EFD ICMS/IPI; D100 has 23 fields
// up to layout 011 and 25 from 012 on.
struct RegistroLayout {
    // Counts the register code too, so a plain closing line has 2 fields. It is compared with the
    // line as split between its outer pipes.
    int campos;
    // Depth in the hierarchy: 0 for the first and last line of the file, 1 for the opening and
    // closing lines of a block, 2 and up for data. The check of the parent applies from level 2.
    int nivel;
    const char* pai;  // the register of the level above (level 2 hangs from its block's x001)
};

const QMap<QByteArray, RegistroLayout>& registrosLayout()
{
    // Built once, on the first call, and shared afterwards. The table is typed by hand and not
    // taken from the generator, so a mistake in the writers cannot confirm itself. A register that
    // is not listed here makes the layout check fail, so a new one has to be added with its field
    // count, level and parent.
    static const QMap<QByteArray, RegistroLayout> registros{
        {"0000", {15, 0, nullptr}}, {"0001", {2, 1, nullptr}},  {"0005", {10, 2, nullptr}}, {"0015", {3, 2, nullptr}},
        {"0100", {14, 2, nullptr}}, {"0150", {13, 2, nullptr}}, {"0190", {3, 2, nullptr}},  {"0200", {13, 2, nullptr}},
        {"0400", {3, 2, nullptr}},  {"0990", {2, 1, nullptr}},  {"B001", {2, 1, nullptr}},  {"B990", {2, 1, nullptr}},
        {"C001", {2, 1, nullptr}},  {"C100", {29, 2, nullptr}}, {"C170", {38, 3, "C100"}},  {"C190", {12, 3, "C100"}},
        {"C400", {5, 2, nullptr}},  {"C405", {7, 3, "C400"}},   {"C420", {5, 4, "C405"}},   {"C490", {8, 4, "C405"}},
        {"C990", {2, 1, nullptr}},  {"D001", {2, 1, nullptr}},  {"D100", {25, 2, nullptr}}, {"D150", {11, 3, "D100"}},
        {"D160", {8, 3, "D100"}},   {"D162", {10, 4, "D160"}},  {"D190", {9, 3, "D100"}},   {"D990", {2, 1, nullptr}},
        {"E001", {2, 1, nullptr}},  {"E100", {3, 2, nullptr}},  {"E110", {15, 3, "E100"}},  {"E116", {10, 4, "E110"}},
        {"E500", {4, 2, nullptr}},  {"E510", {6, 3, "E500"}},   {"E520", {8, 3, "E500"}},   {"E990", {2, 1, nullptr}},  {"G001", {2, 1, nullptr}},
        {"G990", {2, 1, nullptr}},  {"H001", {2, 1, nullptr}},  {"H005", {4, 2, nullptr}},  {"H010", {11, 3, "H005"}},  {"H020", {4, 4, "H010"}},
        {"H990", {2, 1, nullptr}},  {"K001", {2, 1, nullptr}},  {"K100", {3, 2, nullptr}},  {"K200", {6, 3, "K100"}},
        {"K230", {6, 3, "K100"}},   {"K235", {5, 4, "K230"}},   {"K280", {7, 3, "K100"}},   {"K990", {2, 1, nullptr}},
        {"1001", {2, 1, nullptr}},  {"1010", {14, 2, nullptr}}, {"1990", {2, 1, nullptr}},  {"9001", {2, 1, nullptr}},
        {"9900", {3, 2, nullptr}},  {"9990", {2, 1, nullptr}},  {"9999", {2, 0, nullptr}}};
    return registros;
}

// Reads the file as the tax authority's validator would, without the
// writer's counters: framing, line ends, code page, field counts, block
// order, hierarchy, x990, 9900 and 9999 totals.
void confereLayout(const QByteArray& arquivo)
{
    // Has to come first: the split below drops exactly one closing LF and relies on it being
    // there. The function returns nothing, which is what allows the ASSERT macros; they leave this
    // function only, and the calling test goes on.
    ASSERT_TRUE(arquivo.endsWith("\r\n"));
    for (int i = 0; i < arquivo.size(); ++i) {
        // Taken as unsigned because plain char may be signed, and accented letters would then be
        // negative and fall below 0x20. The values 81, 8D, 8F, 90 and 9D are the ones Windows-1252
        // leaves unassigned, and 7F is a control character.
        const auto b = static_cast<unsigned char>(arquivo[i]);
        if (b == '\n')
            ASSERT_TRUE(i > 0 && arquivo[i - 1] == '\r') << "LF without CR at " << i;
        else if (b == '\r')
            ASSERT_TRUE(i + 1 < arquivo.size() && arquivo[i + 1] == '\n') << "CR without LF at " << i;
        else
            ASSERT_TRUE(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                << "byte " << int(b) << " at " << i;
    }
    // Without its last LF the text splits into exactly one piece for each line, so the size of the
    // list can be compared with the total in 9999.
    QList<QByteArray> linhas = arquivo.chopped(1).split('\n');
    // The position of a register's first character in this string is the rank of its block. A
    // letter that is not here gives -1, which fails the order check because the rank starts at 0.
    const QByteArray ordemBlocos = "0BCDEGHK19";
    QMap<QByteArray, int> porRegistro;
    QMap<char, int> porBloco;
    QMap<QByteArray, int> declarados9900;
    std::vector<std::pair<QByteArray, int>> pilha;  // the open registers, by level
    int versao = 0;
    int blocoAtual = 0;
    for (QByteArray l : linhas) {
        l.chop(1);  // the CR
        ASSERT_TRUE(l.startsWith('|') && l.endsWith('|')) << l.constData();
        // The outer pipes go before the split, so that they do not add an empty field at each end
        // while empty fields at the end of the line still count: "|C990|3|" gives two fields.
        const QList<QByteArray> campos = l.mid(1, l.size() - 2).split('|');
        const QByteArray reg = campos[0];
        // Checked before the lookup because reading an absent key from a constant QMap gives a
        // default entry, and the line would then be measured against zero fields.
        ASSERT_TRUE(registrosLayout().contains(reg)) << "register " << reg.constData();
        const RegistroLayout& layout = registrosLayout()[reg];
        // The first line states the layout as "019" and the like. It is read here because the
        // length of D100, much further down, depends on it.
        if (reg == "0000")
            versao = campos[1].toInt();
        EXPECT_EQ(campos.size(), reg == "D100" && versao <= 11 ? 23 : layout.campos) << l.constData();
        const int posicao = ordemBlocos.indexOf(reg[0]);
        ASSERT_GE(posicao, blocoAtual) << "block order at " << l.constData();
        // The second condition covers the very first line, whose block has rank 0 and so is not
        // higher than the starting value. Any other change of block must begin with its x001 line.
        if (posicao > blocoAtual || porBloco.isEmpty())
            EXPECT_TRUE(reg.endsWith("001") || reg == "0000") << "block opens with " << reg.constData();
        blocoAtual = posicao;
        // Closes every register at the same or a deeper level, so the top of the stack is the one
        // this line belongs to. A C190 after a C170 removes the C170 and finds C100; the next C100
        // removes everything down to C001; the level 0 of 9999 empties the stack.
        while (!pilha.empty() && pilha.back().second >= layout.nivel)
            pilha.pop_back();
        if (layout.nivel >= 2) {
            ASSERT_FALSE(pilha.empty()) << "no parent for " << l.constData();
            // A table entry without a parent hangs from the opening line of its own block, built
            // from the first character: D100 gives D001.
            const QByteArray pai = layout.pai ? QByteArray(layout.pai) : reg.left(1) + "001";
            EXPECT_EQ(pilha.back().first, pai) << "parent of " << l.constData();
            EXPECT_EQ(pilha.back().second, layout.nivel - 1) << l.constData();
        }
        pilha.emplace_back(reg, layout.nivel);
        ++porRegistro[reg];
        ++porBloco[reg[0]];
        // The block's counter already includes this line, so the closing value must equal it. 9990
        // is left out because it also counts the 9999 still to come, and it is tested below with
        // one added.
        if (reg.endsWith("990") && reg != "9990")
            EXPECT_EQ(campos[1].toInt(), porBloco[reg[0]]) << l.constData();
        if (reg == "9900")
            declarados9900[campos[1]] = campos[2].toInt();
        if (reg == "9990")
            EXPECT_EQ(campos[1].toInt(), porBloco['9'] + 1);
        if (reg == "9999")
            EXPECT_EQ(campos[1].toInt(), linhas.size());
    }
    // The two loops look in opposite directions. This one takes the registers found in the file,
    // and the default of -1 makes one that 9900 does not list fail. The next takes the listed
    // ones, where a register declared with 0 passes because it has no line.
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        EXPECT_EQ(declarados9900.value(it.key(), -1), it.value()) << "9900 of " << it.key().constData();
    for (auto it = declarados9900.cbegin(); it != declarados9900.cend(); ++it)
        EXPECT_EQ(porRegistro.value(it.key()), it.value()) << "9900 declares " << it.key().constData();
}

TEST_F(SpedFiscalArquivo, TheWholeFileFollowsTheLayout)
{
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-layout")));
    g.idEmpresa = 9711;
    // Calls the generator directly and not through geraConferido, because the same bytes go
    // through two separate checks: the layout table of this file and the conference helper.
    QFile f(GeraArquivoSped(g));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    confereLayout(arquivo);
    for (const QString& falta : conferencia::confereEfdIcmsIpi(arquivo))
        ADD_FAILURE() << falta.toStdString();
}

TEST(DataInventarioSped, YearEndOrThePeriodsEnd)
{
    GeracaoSped g;
    g.dtFinal = QDate(2025, 2, 28);
    // With no inventory asked for, the date is the end of the period, whatever day the run takes
    // place.
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 3, 5)), g.dtFinal);
    g.inventario = 1;
    // Reason 1 without block K goes back to 31 December of the year before the run: a run on 5
    // March 2025 gives 31 December 2024.
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 3, 5)), QDate(2024, 12, 31));
    g.dtFinal = QDate(2025, 12, 31);
    // When the period itself ends on 31 December that day is used, although counting back from the
    // run's date in June would give the year before.
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 6, 1)), QDate(2025, 12, 31));
    // With block K on, this function returns to the period's end even for reason 1. Block H does
    // not follow that rule and has its own function, tested next.
    g.sBlocoGerarK = QStringLiteral("S");
    g.dtFinal = QDate(2025, 2, 28);
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 3, 5)), g.dtFinal);
}

// Block H's own date: reason 01 is the year-end inventory whatever the
// period and whether the company keeps block K; every other reason, and the
// inventory due without one, is the period's end.
TEST(DataInventarioBlocoH, TheYearBeforesEndForReason01OnlyBlockKOrNot)
{
    // The pair with and without block K shows that the switch changes nothing for reason 1. The
    // December row is run in January 2026 and still gives 31 December 2025. The row with inventory
    // 0 shows the fallback: the period's end as date, and 1 as the reason that is written.
    const struct {
        const char* nome;
        int inventario;
        const char* blocoK;
        QDate fim, hoje, esperada;
        int motivo;
    } casos[] = {
        {"reason01", 1, "N", QDate(2025, 2, 28), QDate(2025, 3, 5), QDate(2024, 12, 31), 1},
        {"reason01_blockK", 1, "S", QDate(2025, 2, 28), QDate(2025, 3, 5), QDate(2024, 12, 31), 1},
        {"reason01_december", 1, "N", QDate(2025, 12, 31), QDate(2026, 1, 20), QDate(2025, 12, 31), 1},
        {"none_blockK", 0, "S", QDate(2025, 2, 28), QDate(2025, 3, 5), QDate(2025, 2, 28), 1},
        {"reason03_blockK", 3, "S", QDate(2025, 2, 28), QDate(2025, 3, 5), QDate(2025, 2, 28), 3},
        {"reason04", 4, "N", QDate(2025, 2, 28), QDate(2025, 3, 5), QDate(2025, 2, 28), 4},
    };
    for (const auto& caso : casos) {
        // Adds the name of the row to a failure of either check below.
        SCOPED_TRACE(caso.nome);
        GeracaoSped g;
        g.inventario = caso.inventario;
        g.sBlocoGerarK = QString::fromLatin1(caso.blocoK);
        g.dtFinal = caso.fim;
        EXPECT_EQ(DataInventarioBlocoH(g, caso.hoje), caso.esperada);
        EXPECT_EQ(MotivoInventarioSped(g), caso.motivo);
    }
}

}  // namespace

namespace {

// Company 9761 (code 16, profile A, industrial, blocks H and K on) and its
// month of March 2025 with every block: a purchase carried by a model 8
// bill, a sale, an air freight bill and a CT-e, production with its
// consumption, stock corrections, stock positions, and two fiscal printers
// of its own beside one of company 9701.
class SpedFiscalMes : public SpedFiscalArquivo {
protected:
    // Calls the base version by hand, since this static method hides it and GoogleTest runs only
    // the one of the fixture in use. The operation types, people, units and cities used below come
    // from there.
    static void SetUpTestSuite()
    {
        SpedFiscalArquivo::SetUpTestSuite();
        // Many rows exist to be left out: stock row 97707 belongs to another company, product 9773
        // has no stock, 9774 is of a type outside the inventory, bill 9794 was acquired in April,
        // and printers ECF9 and EMULADOR do not belong in this company's book. The rest is tied
        // together by reference: the purchase points to the bill that carried it through
        // ID_C_TRANSPORTE, and consumption items point to the produced item through
        // ID_ITEM_ORIGEM. The tests below depend on these amounts, so changing one moves several
        // expected lines.
        testsupport::execute({
            "update or insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (9761, '1 - POR CONTA DO DESTINATARIO (FOB)')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9761, '16', 'INDUSTRIA SPED', 'INDUSTRIA', 'S', 'J', '33444555000181', '987654321')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
            " values (97611, 9761, 9701, '13000003', 'RUA DA FABRICA', '5', 'DISTRITO', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_ENTREGA)"
            " values (97142, 9714, 9701, '13000001', 'RUA F', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD, ID_CONTABILISTA,"
            " ID_ESCRITORIO_CONTAB, ST_BLOCO_K, ST_BLOCO_H, CD_CONTABIL_PROD_INVENT)"
            " values (9761, 9761, 'A', '0', 9712, 9713, 'S', 'S', '1.1.4.01')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, ST_INVENTARIO) values (9761, 'MATERIA PRIMA', 1, 'S')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, ST_INVENTARIO) values (9762, 'ACABADO', 4, 'S')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, ST_INVENTARIO) values (9763, 'USO E CONSUMO', 7, 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO, ST_CONTROLAR_ESTOQUE, DS_CODIGO_IPI)"
            " values (9771, 'MP', 'MATERIA', 'MATERIA PRIMA', 'ZZ9', 9761, 'S', '7208.10.00')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO, ST_CONTROLAR_ESTOQUE, DS_CODIGO_IPI)"
            " values (9772, 'PA', 'ACABADO', 'PRODUTO ACABADO', 'ZZ8', 9762, 'S', '7308.90.10')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO, ST_CONTROLAR_ESTOQUE)"
            " values (9773, 'ZERO', 'SEM ESTOQUE', 'SEM ESTOQUE', 'ZZ9', 9761, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO, ST_CONTROLAR_ESTOQUE)"
            " values (9774, 'T7', 'USO', 'USO E CONSUMO', 'ZZ9', 9763, 'S')",
            // Daily stock rows: the procedures read them.
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97701, 9771, 9761, '2024-12-20', 3, 2)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97702, 9771, 9761, '2025-03-05', 10, 2.5)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97703, 9771, 9761, '2025-03-15', 6.5, 2.5)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97704, 9772, 9761, '2025-03-15', 3, 7.1235)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97705, 9773, 9761, '2025-03-01', 0, 3)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97706, 9774, 9761, '2025-03-01', 5, 1)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (97707, 9771, 9701, '2025-03-05', 99, 1)",
            // Operation types.
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA)"
            " values (9761, 'S2', 'VENDA IND', 'VENDA DE PRODUCAO', 2, '5101', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_TP_REGISTRO_SPED)"
            " values (9762, 'PR', 'PRODUCAO', 1, 'S', 'S', -351)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_TP_REGISTRO_SPED)"
            " values (9763, 'CO', 'CONSUMO', 2, 'S', 'S', -352)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_TP_REGISTRO_SPED)"
            " values (9764, 'C+', 'CORRECAO ENTRADA', 1, 'S', 'S', -353)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_TP_REGISTRO_SPED)"
            " values (9765, 'C-', 'CORRECAO SAIDA', 2, 'S', 'S', -353)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_MODELO_DOC_FISCAL)"
            " values (9766, 'F8', 'FRETE RODOVIARIO', 1, '1353', 'S', 'N', 8)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_MODELO_DOC_FISCAL)"
            " values (9767, 'FA', 'FRETE AEREO', 1, '2353', 'S', 'N', 10)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA, ID_MODELO_DOC_FISCAL)"
            " values (9768, 'FV', 'FRETE SOBRE VENDA', 2, '5353', 'S', 'N', 57)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL, ST_NOTA_EMPRESA)"
            " values (9769, 'CF', 'VENDA CUPOM', 2, '5102', 'S', 'S')",
            // 9781 bought from 9714 and carried by bill 9791; 9782 sold to 9715.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, VL_BASE_ICMS, VL_ICMS,"
            " NO_VOLUMES, VL_TOTAL_PESO_BRUT, VL_TOTAL_PESO_LIQ, ID_C_TRANSPORTE, CD_CHAVE_ACESSO_NFE)"
            " values (9781, 9761, 9731, 9714, 3, '2025-03-04', '2025-03-05', '2025-03-05', 55, 1, '2', 501, 110, 100, 100, 18, 3, 120.5, 118.25, 9791,"
            " '35250377888999000181550020000005011000005012')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, QT_PRODUTO, VL_TOTAL,"
            " VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS, VL_BASE_IPI, PO_ALIQ_IPI, VL_IPI)"
            " values (97811, 9781, 9771, 'MATERIA', 0, 1, 10, 100, 110, '000', '1101', 100, 18, 18, 100, 10, 10)",
            // The purchase carries IPI: the raw material's entry CST 00.
            "update MOV_NF_COMERCIO set VL_IPI = 10 where ID_NF_COMERCIO = 9781",
            "update CAD_PRODUTO set CD_CST_IPI_ENT = '00' where ID_PRODUTO = 9771",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, VL_BASE_ICMS, VL_ICMS)"
            " values (9782, 9761, 9761, 9715, 3, '2025-03-20', '2025-03-20', '2025-03-20', 55, 2, '1', 77, 200, 200, 200, 36)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, QT_PRODUTO, VL_TOTAL,"
            " VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS)"
            " values (97821, 9782, 9772, 'ACABADO', 0, 1, 1, 200, 200, '000', '5101', 200, 18, 36)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9782, 9782, 'NFe35250333444555000181550010000000771000000775')",
            // Production 9783 with its consumption 9784; 9785 cancelled with
            // consumption; 9787 whose only consumption 9788 is cancelled.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9783, 9761, 9762, 9761, 3, '2025-03-12', '2025-03-12', '2025-03-12', 1, 'OP ', 31)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (97831, 9783, 9772, 'ACABADO', 0, 4)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9784, 9761, 9763, 9761, 5, '2025-03-11', '2025-03-11', '2025-03-11', 2, 'OP', 32)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, ID_ITEM_ORIGEM)"
            " values (97841, 9784, 9771, 'MATERIA', 0, 3.5, 97831)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9785, 9761, 9762, 9761, 4, '2025-03-13', '2025-03-13', '2025-03-13', 1, 'OP', 33)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (97851, 9785, 9772, 'ACABADO', 0, 9)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9786, 9761, 9763, 9761, 3, '2025-03-13', '2025-03-13', '2025-03-13', 2, 'OP', 34)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, ID_ITEM_ORIGEM)"
            " values (97861, 9786, 9771, 'MATERIA', 0, 7, 97851)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9787, 9761, 9762, 9761, 3, '2025-03-14', '2025-03-14', '2025-03-14', 1, 'OP', 35)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (97871, 9787, 9772, 'ACABADO', 0, 2)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9788, 9761, 9763, 9761, 4, '2025-03-14', '2025-03-14', '2025-03-14', 2, 'OP', 36)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, ID_ITEM_ORIGEM)"
            " values (97881, 9788, 9771, 'MATERIA', 0, 1, 97871)",
            // Corrections: MP +5 and -8, PA +1.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9789, 9761, 9764, 9761, 3, '2025-03-02', '2025-03-02', 1, 'AJ', 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (97891, 9789, 9771, 'MATERIA', 0, 5)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (97892, 9789, 9772, 'ACABADO', 0, 1)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL) values (9790, 9761, 9765, 9761, 5, '2025-03-02', '2025-03-02', 2, 'AJ', 2)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (97901, 9790, 9771, 'MATERIA', 0, 8)",
            // Bills: 9791 model 8 carrying 9781, 9792 air freight of 2018 (a
            // model taken only before 2019), 9793 a CT-e on a sale, 9794 of April.
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT, NO_CT, DT_EMISSAO,"
            " DT_AQUISICAO_PRESTACAO, VL_SERVICO, CD_CST_ICMS, PO_ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, ID_REMETENTE, ID_DESTINATARIO)"
            " values (9791, 9761, 9714, 9766, '1', 123, '2025-03-05', '2025-03-06', 100, '000', 12, 100, 12, 9714, 9761)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT, NO_CT, DT_EMISSAO,"
            " DT_AQUISICAO_PRESTACAO, VL_SERVICO, CD_CST_ICMS, PO_ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, ID_REMETENTE, ID_DESTINATARIO, ID_TP_FRETE,"
            " DS_IDENTIFICACAO_AERONAVE, DS_NUMERO_VOO, ID_IND_TFA, VL_PESO_TAX, VL_TX_TERR, VL_TX_RED, VL_OUT_AEREO, VL_TX_ADV)"
            " values (9792, 9761, 9714, 9767, '3', 4567, '2018-03-07', '2018-03-08', 80.5, '040', 0, 0, 0, 9714, 9761, 9761,"
            " 'PR-ABC', 'G3 1234', 1, 15.5, 2, 1.5, 0.75, 0.25)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT, NO_CT, NO_CHV_CTE,"
            " DT_EMISSAO, DT_AQUISICAO_PRESTACAO, VL_SERVICO, CD_CST_ICMS, PO_ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, ID_REMETENTE, ID_DESTINATARIO)"
            " values (9793, 9761, 9714, 9768, '1', 900, '35250377888999000181570010000009001000009005', '2025-03-21', '2025-03-21', 50, '000',"
            " 12, 50, 6, 9761, 9715)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT, NO_CT, DT_EMISSAO,"
            " DT_AQUISICAO_PRESTACAO, VL_SERVICO, CD_CST_ICMS, PO_ALIQ_ICMS, VL_BC_ICMS, VL_ICMS)"
            " values (9794, 9761, 9714, 9766, '1', 124, '2025-03-30', '2025-04-01', 10, '000', 12, 10, 1.2)",
            // Printers: ECF1 and ECF2 sell for 9761, ECF9 for 9701, and the
            // point of sale's test printer.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, NO_PDV_SERIE) values (9801, 9761, 9769, 9715, 3, '2025-03-10', '2025-03-10', 2, 2, 'ECF1')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_SITUACAO_TRIBUTARIA,"
            " PO_ALIQ_ICMS, VL_TOTAL_AJUSTADO, VL_BASE_TOTAL_ICMS, VL_ICMS) values (98011, 9801, 9772, 'ACABADO', 0, '000', 18, 50, 50, 9)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_SITUACAO_TRIBUTARIA,"
            " PO_ALIQ_ICMS, VL_TOTAL_AJUSTADO, VL_BASE_TOTAL_ICMS, VL_ICMS) values (98012, 9801, 9772, 'ACABADO', 0, '000', 18, 30, 30, 5.4)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_SITUACAO_TRIBUTARIA,"
            " PO_ALIQ_ICMS, VL_TOTAL_AJUSTADO, VL_BASE_TOTAL_ICMS, VL_ICMS) values (98013, 9801, 9772, 'ACABADO', 0, '060', 18, 20, 20, 3.6)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, NO_PDV_SERIE) values (9802, 9761, 9769, 9715, 3, '2025-03-10', '2025-03-10', 2, 2, 'ECF2')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_SITUACAO_TRIBUTARIA,"
            " PO_ALIQ_ICMS, VL_TOTAL_AJUSTADO, VL_BASE_TOTAL_ICMS, VL_ICMS) values (98021, 9802, 9772, 'ACABADO', 0, '040', 0, 15, 0, 0)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, NO_PDV_SERIE) values (9803, 9701, 9769, 9715, 3, '2025-03-10', '2025-03-10', 2, 2, 'ECF9')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
            " ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, NO_PDV_SERIE) values (9804, 9761, 9769, 9715, 3, '2025-03-10', '2025-03-10', 2, 2, 'EMULADOR')",
            "insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO, NO_CONTADOR_INICIAL,"
            " NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL) values (9801, '2025-03-10', 'ECF1', 1, 41, 1, 100, 120, 129, 15000.5, '2D')",
            "insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO, NO_CONTADOR_INICIAL,"
            " NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL) values (9802, '2025-03-11', 'ECF1', 1, 42, 1, 121, 130, 0, 15000.5, '2D')",
            "insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO, NO_CONTADOR_INICIAL,"
            " NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL) values (9803, '2025-03-10', 'ECF2', 2, 7, 0, 10, 12, 15, 300, '2D')",
            "insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO, NO_CONTADOR_INICIAL,"
            " NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL) values (9804, '2025-03-10', 'ECF9', 1, 5, 0, 1, 2, 10, 10, '2D')",
            "insert into MOV_PDV_RESUMO (ID_PDV_RESUMO, DT_EMISSAO, NO_PDV_SERIE, NO_ECF, NO_REDUCAO_Z, NO_REINICIO, NO_CONTADOR_INICIAL,"
            " NO_CONTADOR_FINAL, VL_VENDA_BRUTA, VL_TOTAL_GERAL, TP_MODELO_DOC_FISCAL) values (9805, '2025-03-10', 'EMULADOR', 9, 1, 0, 1, 2, 10, 10, '2D')",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9801, 'ECF1', '2025-03-10', '1800', 60)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9802, 'ECF1', '2025-03-10', '1800', 20)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9803, 'ECF1', '2025-03-10', 'F', 20)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9804, 'ECF1', '2025-03-10', 'CANC', 5)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9805, 'ECF1', '2025-03-10', 'DESC', 1)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9806, 'ECF1', '2025-03-10', 'I', 3)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9807, 'ECF2', '2025-03-10', 'I', 15)",
            "insert into MOV_PDV_TRIBUTOS (ID_PDV_TRIBUTOS, NO_PDV_SERIE, DT_EMISSAO, CD_SITUACAO_TRIB, VL_ACUMULADO) values (9808, 'ECF9', '2025-03-10', 'F', 10)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        SpedFiscalArquivo::SetUp();
        // Set before each test, because some tests change both values. ID_EMPRESA makes 9761 the
        // default company, which the fiscal printer registers require. Version 17 is older than
        // the period's layout, so the runs also show that it is overridden.
        testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED = 17, ID_EMPRESA = 9761"});
    }

    GeracaoSped mes(const QString& pasta)
    {
        GeracaoSped g = geracao(pasta);
        g.idEmpresa = 9761;
        // The run's date is fixed so that the year-end inventory, which counts back from it, does
        // not change with the calendar.
        g.hoje = QDate(2025, 4, 10);
        return g;
    }

    // The lines of the registers that start with `prefixo`, CR LF removed.
    static QStringList linhas(const GeracaoSped& g, const QStringList& prefixos)
    {
        // Lines keep the order of the file. A prefix may hold more than the register code, such as
        // "D100|1|0|F1|08", to pick out a single line. Prefixes given together must not overlap,
        // or a line would be listed twice.
        QStringList lista;
        for (const QByteArray& l : g.arquivo.conteudo().split('\n'))
            for (const QString& p : prefixos)
                if (l.startsWith(('|' + p).toLatin1()))
                    lista << QString::fromLatin1(l.chopped(1));
        return lista;
    }
};

TEST_F(SpedFiscalMes, BlockDBillsTheirCargoAndAnalyticLines)
{
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-blocod")));
    geraConferido(g);
    // Bill 9791 has a D160 and a D162 because purchase 9781 refers to it; no document refers to
    // bill 9793, so it goes straight to its D190. The series stays "1" for model 08 and becomes
    // "001" for model 57. The 2018 bill and the one acquired in April are outside the period and
    // absent.
    const QStringList esperado{
        QStringLiteral("|D001|0|"),
        QStringLiteral("|D100|0|1|F1|08|00|1||123||05032025|06032025|||100,00||9|100,00|100,00|12,00|0,00|||||"),
        QStringLiteral("|D160||77888999000181|110042490114|3509502|33444555000181|987654321|3509502|"),
        QStringLiteral("|D162|55|2|501|04032025|110,00|100,00|3|120,50|118,25|"),
        QStringLiteral("|D190|000|1353|12,00|100,00|100,00|12,00|0,00||"),
        // A CT-e bought (D100 fields 24 and 25): the sender's and the
        // recipient's cities, this one from its billing address.
        QStringLiteral("|D100|0|1|F1|57|00|001||900|35250377888999000181570010000009001000009005|21032025|21032025|0||50,00||9|50,00|50,00|"
                       "6,00|0,00|||3509502|3509502|"),
        QStringLiteral("|D190|000|5353|12,00|50,00|50,00|6,00|0,00||"),
        QStringLiteral("|D990|8|"),
    };
    EXPECT_EQ(linhas(g, {QStringLiteral("D")}).join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());
    // C190 1101 (18,00) and D190 1353 (12,00); 2353 carries no ICMS, 5353 is an exit.
    EXPECT_EQ(g.cValorTotalICMSE110, dec("30"));

    // Profile C gets no D150, D160, D162; a setting of layout 011 no longer
    // shortens the D100 of a 2025 period (its layout is 019).
    testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED = 11",
                          "update CAD_PESSOA_EFD set CD_PERFIL_EFD = 'C' where ID_PESSOA_EFD = 9761"});
    GeracaoSped antiga = mes(testsupport::workFolder(QStringLiteral("sped-blocod-011")));
    geraConferido(antiga);
    const QStringList d = linhas(antiga, {QStringLiteral("D")});
    // The eight lines of the first run less D160 and D162.
    ASSERT_EQ(d.size(), 6);
    // A framed line has one pipe more than it has fields, hence the subtraction.
    EXPECT_EQ(d[1].count(QLatin1Char('|')) - 1, 25) << d[1].toStdString();
    EXPECT_EQ(d[2], QStringLiteral("|D190|000|1353|12,00|100,00|100,00|12,00|0,00||"));
    EXPECT_EQ(d[5], QStringLiteral("|D990|6|"));
}

// The Guia's D100 fields 24 and 25: a bill the company issued (an exit)
// carries the origin and destination cities whatever its model.
TEST_F(SpedFiscalMes, D100OfAnExitCarriesBothCitiesWhateverTheModel)
{
    // Turns the operation type of bill 9791 from a purchase into an exit on the company's own
    // bill. Its model stays 8, so the cities can only come from the direction of the operation.
    testsupport::execute({"update TAB_NAT_OPERACAO set ID_TP_MOV_ESTOQUE = 2, ST_NOTA_EMPRESA = 'S', CD_CFOP = '5353' where ID_NAT_OPERACAO = 9766"});
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-d100-saida")));
    geraConferido(g);
    // Put back as soon as the file is written and before the assertions, one of which can end the
    // test early.
    testsupport::execute({"update TAB_NAT_OPERACAO set ID_TP_MOV_ESTOQUE = 1, ST_NOTA_EMPRESA = 'N', CD_CFOP = '1353' where ID_NAT_OPERACAO = 9766"});
    const QStringList d100 = linhas(g, {QStringLiteral("D100|1|0|F1|08")});
    ASSERT_EQ(d100.size(), 1);
    EXPECT_TRUE(d100[0].endsWith(QStringLiteral("|||3509502|3509502|"))) << d100[0].toStdString();
}

// The Guia's layout column: a period of 2018 is written in its layout (012),
// without the fields later layouts brought (C170 VL_ABAT_NT in 013, 1010
// IND_REST_RESSARC_COMPL_ICMS in 014), and takes the air bill (model 10,
// D150) that the Guia admits only before 2019.
TEST_F(SpedFiscalMes, APeriodOf2018InItsLayoutWithTheAirBillAndD150)
{
    // 9796 bought in March 2018, only for this run (a movement of 2018 would
    // send the other runs' stock recalculation back to that year).
    testsupport::execute({
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA,"
        " DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, VL_BASE_ICMS, VL_ICMS,"
        " CD_CHAVE_ACESSO_NFE) values (9796, 9761, 9731, 9714, 3, '2018-03-05', '2018-03-05', '2018-03-05', 55, 1, '2', 601, 50, 50, 50, 9,"
        " '35180377888999000181550020000006011000006011')",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, QT_PRODUTO, VL_TOTAL,"
        " VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS)"
        " values (97961, 9796, 9771, 'MATERIA', 0, 1, 5, 50, 50, '000', '1102', 50, 18, 9)",
        "update TAB_PARAMETRO set NO_VERSAO_SPED = 12"});
    // Same company, another period. The version has to be set to 12 for this run, because a period
    // before 2019 takes its layout from the setting and would be refused without one.
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-2018")));
    g.dtInicial = QDate(2018, 3, 1);
    g.dtFinal = QDate(2018, 3, 31);
    g.hoje = QDate(2018, 4, 10);
    geraConferido(g);
    // The item is deleted before its document, as it refers to it.
    testsupport::execute({"delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 97961", "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9796"});
    // value(0) gives an empty text when there is no such line, so the check fails normally instead
    // of reading outside the list.
    EXPECT_TRUE(linhas(g, {QStringLiteral("0000")}).value(0).startsWith(QStringLiteral("|0000|012|0|01032018|31032018|")));
    // The freight mark is 1 here because the bill names a freight type whose text begins with "1";
    // the bills without one show 9 in the other tests. D150 carries the aircraft and the flight,
    // with the cities of sender and recipient in front. The bill has CST 040, so base, rate and
    // ICMS are zero while the operation's 80,50 remains.
    const QStringList esperado{
        QStringLiteral("|D001|0|"),
        QStringLiteral("|D100|0|1|F1|10|00|3||4567||07032018|08032018|||80,50||1|80,50|0,00|0,00|0,00|||||"),
        QStringLiteral("|D150|3509502|3509502|PR-ABC|G3 1234|1|15,50|2,00|1,50|0,75|0,25|"),
        QStringLiteral("|D190|040|2353|0,00|80,50|0,00|0,00|0,00||"),
        QStringLiteral("|D990|5|"),
    };
    EXPECT_EQ(linhas(g, {QStringLiteral("D")}).join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());
    EXPECT_EQ(linhas(g, {QStringLiteral("1010")}), QStringList{QStringLiteral("|1010|N|N|N|N|N|N|N|N|N|N|N|N|")});
    const QStringList c170 = linhas(g, {QStringLiteral("C170")});
    ASSERT_EQ(c170.size(), 1);
    // One field fewer than the 38 of the current layout.
    EXPECT_EQ(c170[0].count(QLatin1Char('|')) - 1, 37) << c170[0].toStdString();
}

TEST_F(SpedFiscalMes, BlockEDebitsCreditsAndTheIcmsToPay)
{
    // The balance can be followed through the lines below: 56,40 of debits less 30,00 of credits
    // leaves 26,40, which appears in E110 as the balance and as the amount due, and again in E116
    // as the amount to pay.
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-blocoe")));
    geraConferido(g);
    // The Guia's E110 VL_TOT_DEBITOS: the ICMS of C190 and D190 of CFOP 5, 6
    // and 7 and of the printers' C490: the sale's 36,00, the coupons' 14,40
    // and the CT-e on a sale's 6,00 (the production documents stay out);
    // credits 30,00 (C190 1101 and D190 1353). E510/E520: the purchase's
    // IPI of 10,00 is a credit of CFOP 1101, CST 00.
    const QStringList esperado{
        QStringLiteral("|E001|0|"),
        QStringLiteral("|E100|01032025|31032025|"),
        QStringLiteral("|E110|56,40|0,00|0,00|0,00|30,00|0,00|0,00|0,00|0,00|26,40|0,00|26,40|0,00|0,00|"),
        QStringLiteral("|E116|000|26,40|10042025|1015|||||032025|"),
        QStringLiteral("|E500|0|01032025|31032025|"),
        QStringLiteral("|E510|1101|00|110,00|100,00|10,00|"),
        QStringLiteral("|E520|0,00|0,00|10,00|0,00|0,00|10,00|0,00|"),
        QStringLiteral("|E990|8|"),
    };
    EXPECT_EQ(linhas(g, {QStringLiteral("E")}).join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());
    // Activity "0" gives the longer list of registers. These 77 lines with 9001, 9990 and 9999
    // make the 80 of the closing line.
    EXPECT_EQ(g.arquivo.linhasRegistro(QStringLiteral("9900")), 77);
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9990|80|\r\n"));

    // Credits above the debits, activity "1": no E116, E500 nor E520.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set VL_ICMS = 5 where ID_NF_COMERCIO_ITEM = 97821",
                          "update MOV_NF_COMERCIO set VL_ICMS = 5 where ID_NF_COMERCIO = 9782",
                          "update CAD_PESSOA_EFD set CD_ATIVIDADE_EFD = '1' where ID_PESSOA_EFD = 9761"});
    // The sale's ICMS fell from 36,00 to 5,00, so the debits are 5,00 + 14,40 + 6,00 = 25,40
    // against credits of 30,00. Nothing is due, the 4,60 left over goes into the field for the
    // credit carried forward, and with nothing to pay there is no E116.
    GeracaoSped credor = mes(testsupport::workFolder(QStringLiteral("sped-blocoe-credor")));
    geraConferido(credor);
    const QStringList e = linhas(credor, {QStringLiteral("E")});
    ASSERT_EQ(e.size(), 4);
    EXPECT_EQ(e[2], QStringLiteral("|E110|25,40|0,00|0,00|0,00|30,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|4,60|0,00|"));
    EXPECT_EQ(e[3], QStringLiteral("|E990|4|"));
    // The activity is no longer "0", so the list shrinks by three registers and the block's total
    // from 80 to 77.
    EXPECT_EQ(credor.arquivo.linhasRegistro(QStringLiteral("9900")), 74);
    EXPECT_TRUE(credor.arquivo.conteudo().contains("|9990|77|\r\n"));
}

TEST_F(SpedFiscalMes, BlocksHAndKFromTheStockProcedures)
{
    // Several runs follow on the same data with different reasons and with block K on or off. Each
    // step changes rows through the shared transaction, so their order matters and the expected
    // lines hold only for the state reached at that point.
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-blocoshk")));
    geraConferido(g);
    // MP 6,5 x 2,5 = 16,25 and PA 3 x 7,1235 = 21,37; ZERO (no stock) and
    // T7 (not an inventory type) stay out.
    const QStringList esperado{
        QStringLiteral("|H001|0|"),
        QStringLiteral("|H005|31032025|37,62|01|"),
        QStringLiteral("|H010|MP|ZZ9|6,500|2,500000|16,25|0|||1.1.4.01|16,25|"),
        QStringLiteral("|H010|PA|ZZ8|3,000|7,123500|21,37|0|||1.1.4.01|21,37|"),
        QStringLiteral("|H990|5|"),
        QStringLiteral("|K001|0|"),
        QStringLiteral("|K100|01032025|31032025|"),
        QStringLiteral("|K200|31032025|MP|6,500|0||"),
        QStringLiteral("|K200|31032025|PA|3,000|0||"),
        // a controlled product out of stock is still declared
        QStringLiteral("|K200|31032025|ZERO|0,000|0||"),
        QStringLiteral("|K230|12032025|12032025|OP-31|PA|4,000|"),
        QStringLiteral("|K235|11032025|MP|3,500||"),
        QStringLiteral("|K280|28022025|MP||3,000|0||"),
        QStringLiteral("|K280|28022025|PA|1,000||0||"),
        QStringLiteral("|K990|10|"),
    };
    // Production appears once although three are recorded: 9785 is cancelled and the only
    // consumption of 9787 is. The order number joins the trimmed series "OP " and 31. The
    // corrections are netted for each product: MP has 5 in and 8 out, so 3,000 stands in the
    // column for decreases, while PA has 1,000 in the column for increases. They are dated on the
    // day before the period opens, 28 February.
    EXPECT_EQ(linhas(g, {QStringLiteral("H"), QStringLiteral("K")}).join(QLatin1Char(0x0a)).toStdString(),
              esperado.join(QLatin1Char(0x0a)).toStdString());

    // The set read gives what the stock procedures give, product by product
    // and for the whole company, two rows on one day included.
    testsupport::execute({"insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL,"
                          " VL_CUSTO_MEDIO) values (97708, 9772, 9761, '2025-03-15', 2.5, 7.3333)"});
    // Two dates, five products and three columns give thirty combinations, each compared twice.
    // Product 9721 has no stock row at all, so the case of a product without movement is covered
    // too. The queries that read a set turn an absent row into 0 to match.
    for (const char* data : {"2024-12-31", "2025-03-31"})
        for (const char* produto : {"9771", "9772", "9773", "9774", "9721"})
            for (const char* coluna : {"qt_estoque_atual", "vl_custo_medio_unit", "vl_custo_medio"}) {
                const QString individual = testsupport::readValue(QStringLiteral("select %1 from rpe_individual(9761, %2, '%3', 4)")
                                                                      .arg(QLatin1String(coluna), QLatin1String(produto), QLatin1String(data)));
                const QString conjunto = testsupport::readValue(
                    QStringLiteral("select coalesce(max(%1), 0) from rpe_posicoes_empresa(9761, '%3') where id_produto = %2")
                        .arg(QLatin1String(coluna), QLatin1String(produto), QLatin1String(data)));
                const QString semProduto = testsupport::readValue(
                    QStringLiteral("select coalesce(max(%1), 0) from rpe_sem_produto(9761, '%3', 4) where id_produto = %2")
                        .arg(QLatin1String(coluna), QLatin1String(produto), QLatin1String(data)));
                EXPECT_EQ(conjunto, individual) << produto << " " << coluna << " " << data;
                EXPECT_EQ(conjunto, semProduto) << produto << " " << coluna << " " << data;
            }
    // The second row of 15 March would change the stock of PA from the 3,000 that the runs below
    // still expect.
    testsupport::execute({"delete from MOV_PRODUTO_ESTOQUE where ID_PRODUTO_ESTOQUE = 97708"});

    // Reason 01 with block K off: the inventory of 31 December of the year
    // before the run's, and no block K data.
    testsupport::execute({"update CAD_PESSOA_EFD set ST_BLOCO_K = 'N' where ID_PESSOA_EFD = 9761"});
    // On 31 December 2024 only MP has a stock row, that of 20 December with 3 units at 2,00, hence
    // 6,00. PA had its first row in March 2025 and is left out. With block K off, K001 carries "1"
    // and only the closing line follows.
    GeracaoSped anual = mes(testsupport::workFolder(QStringLiteral("sped-blocoshk-anual")));
    anual.inventario = 1;
    geraConferido(anual);
    EXPECT_EQ(linhas(anual, {QStringLiteral("H"), QStringLiteral("K")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31122024|6,00|01|"),
                           QStringLiteral("|H010|MP|ZZ9|3,000|2,000000|6,00|0|||1.1.4.01|6,00|"), QStringLiteral("|H990|4|"),
                           QStringLiteral("|K001|1|"), QStringLiteral("|K990|2|")}));

    // Reason 01 with block K on: still the year-end inventory.
    testsupport::execute({"update CAD_PESSOA_EFD set ST_BLOCO_K = 'S' where ID_PESSOA_EFD = 9761"});
    // Only block K's switch differs from the run before, and the lines of block H have to be the
    // same.
    GeracaoSped anualK = mes(testsupport::workFolder(QStringLiteral("sped-blocoshk-anual-k")));
    anualK.inventario = 1;
    geraConferido(anualK);
    EXPECT_EQ(linhas(anualK, {QStringLiteral("H")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31122024|6,00|01|"),
                           QStringLiteral("|H010|MP|ZZ9|3,000|2,000000|6,00|0|||1.1.4.01|6,00|"), QStringLiteral("|H990|4|")}));

    // Reason 02 (a change of taxation): at the period's end, each item with
    // its own-state ICMS: MP taxed with its base reduced by 10 % (unit 2,50,
    // base 2,25, ICMS 18 % 0,41), PA of foreign origin under ST (no own ICMS).
    testsupport::execute({
        "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (9761, 'REDUZIDA')",
        "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (9762, 'ST')",
        "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_REDUCAO_BC_ICMS)"
        " values (9761, 'REDUZIDA', 20, 18, 10)",
        "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS) values (9762, 'ST', 60, 18)",
        "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
        " CT_CONTRIBUINTE_ICMS) values (9761, 1, 9761, 9761, 'T', 'T')",
        "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
        " CT_CONTRIBUINTE_ICMS) values (9762, 1, 9762, 9762, 'T', 'T')",
        "update CAD_PRODUTO set ID_GRUPO_ICMS = 9761, ID_ORIGEM_MERC = 0 where ID_PRODUTO = 9771",
        "update CAD_PRODUTO set ID_GRUPO_ICMS = 9762, ID_ORIGEM_MERC = 1 where ID_PRODUTO = 9772",
    });
    // The CST in H020 joins the product's origin and the rule's tax code: 0 and 20 give 020, 1 and
    // 60 give 160. Base and ICMS are those of one unit and not of the stock: 2,50 less 10 % is
    // 2,25, and 18 % of that is 0,405, written as 0,41.
    GeracaoSped motivo = mes(testsupport::workFolder(QStringLiteral("sped-motivo")));
    motivo.inventario = 2;
    geraConferido(motivo);
    EXPECT_EQ(linhas(motivo, {QStringLiteral("H")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31032025|37,62|02|"),
                           QStringLiteral("|H010|MP|ZZ9|6,500|2,500000|16,25|0|||1.1.4.01|16,25|"),
                           QStringLiteral("|H020|020|2,25|0,41|"),
                           QStringLiteral("|H010|PA|ZZ8|3,000|7,123500|21,37|0|||1.1.4.01|21,37|"),
                           QStringLiteral("|H020|160|0,00|0,00|"), QStringLiteral("|H990|7|")}));

    // An item no ICMS rule reaches refuses the run before any file, naming it.
    testsupport::execute({"update CAD_PRODUTO set ID_GRUPO_ICMS = null where ID_PRODUTO = 9772"});
    const QString pasta = testsupport::workFolder(QStringLiteral("sped-motivo-sem-regra"));
    GeracaoSped semRegra = mes(pasta);
    // Reason 3 needs H020 just as reason 2 does, so the product without a tax group cannot be
    // skipped.
    semRegra.inventario = 3;
    try {
        GeraArquivoSped(semRegra);
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("H020"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("PA"))) << e.what();
    }
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
    // The products let go of their groups first, then the links between rule and group are
    // deleted, and only then the rules and groups they refer to.
    testsupport::execute({"update CAD_PRODUTO set ID_GRUPO_ICMS = null, ID_ORIGEM_MERC = null where ID_PRODUTO in (9771, 9772)",
                          "delete from TAB_REGRA_GRUPO where ID_REGRA_GRUPO in (9761, 9762)",
                          "delete from TAB_REGRA_ICMS where ID_REGRA_ICMS in (9761, 9762)",
                          "delete from TAB_GRUPO_ICMS where ID_GRUPO_ICMS in (9761, 9762)"});
}

TEST_F(SpedFiscalMes, FiscalPrintersOfTheCompany)
{
    EXPECT_EQ(CodigoTotalizadorSped(QStringLiteral("0700")), QStringLiteral("T0700"));
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-ecf")));
    geraConferido(g);
    // The two rows of rate 1800, 60 and 20, are added into one C420 of 80,00. C490 is built from
    // the items: 50 and 30 at 18 % give 80,00 with ICMS of 9,00 + 5,40 = 14,40, while the item of
    // CST 060 keeps its value and has rate, base and ICMS set to zero, although the row stores 18
    // %. The items carry no CFOP, so 5102 comes from the operation type. The day of 11 March sold
    // nothing and has only its C405.
    const QStringList esperado{
        QStringLiteral("|C400|2D|ECF1|ECF1|1|"),
        QStringLiteral("|C405|10032025|1|41|120|15000,50|129,00|"),
        QStringLiteral("|C420|T1800|80,00|||"),
        QStringLiteral("|C420|Can-T|5,00|||"),
        QStringLiteral("|C420|DT|1,00|||"),
        QStringLiteral("|C420|F1|20,00|||"),
        QStringLiteral("|C420|I1|3,00|||"),
        QStringLiteral("|C490|000|5102|18,00|80,00|80,00|14,40||"),
        QStringLiteral("|C490|060|5102|0,00|20,00|0,00|0,00||"),
        QStringLiteral("|C405|11032025|1|42|130|15000,50|0,00|"),
        QStringLiteral("|C400|2D|ECF2|ECF2|2|"),
        QStringLiteral("|C405|10032025|0|7|12|300,00|15,00|"),
        QStringLiteral("|C420|I1|15,00|||"),
        QStringLiteral("|C490|040|5102|0,00|15,00|0,00|0,00||"),
    };
    EXPECT_EQ(linhas(g, {QStringLiteral("C4")}).join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());

    // Not the default company: no printer registers.
    testsupport::execute({"update TAB_PARAMETRO set ID_EMPRESA = 9701"});
    // Same company, same month and same printers; only the default company in the parameters is
    // another, and that alone removes the registers.
    GeracaoSped outra = mes(testsupport::workFolder(QStringLiteral("sped-ecf-outra")));
    geraConferido(outra);
    EXPECT_TRUE(linhas(outra, {QStringLiteral("C4")}).isEmpty());
}

// Refusals before any file, each naming the register and the row, where
// the Guia requires what the registers lack (the Sintegra critique is the
// model: the user learns what to mend).
TEST_F(SpedFiscalMes, RefusesMissingRequiredDataNamingRegisterAndRow)
{
    // Each row breaks one thing, names the statement that mends it and gives the part of the
    // message that must appear. The reversal has to restore exactly what the change touched, since
    // the next row starts from the same data. In the two rows without a number the message falls
    // back on date, series and participant code, the only way left to name the document.
    const struct {
        const char* nome;
        const char* muda;
        const char* desfaz;
        const char* mensagem;
    } casos[] = {
        {"0000 company without IE", "update CAD_PESSOA set NO_IE_RG = null where ID_PESSOA = 9761",
         "update CAD_PESSOA set NO_IE_RG = '987654321' where ID_PESSOA = 9761", "Registro 0000, empresa 16: falta a inscrição estadual"},
        {"0000 CNPJ with wrong check digits", "update CAD_PESSOA set NO_CNPJ_CPF = '33444555000182' where ID_PESSOA = 9761",
         "update CAD_PESSOA set NO_CNPJ_CPF = '33444555000181' where ID_PESSOA = 9761", "Registro 0000, empresa 16: o CNPJ"},
        {"0100 without accountant", "update CAD_PESSOA_EFD set ID_CONTABILISTA = null where ID_PESSOA_EFD = 9761",
         "update CAD_PESSOA_EFD set ID_CONTABILISTA = 9712 where ID_PESSOA_EFD = 9761", "Registro 0100, empresa 16: falta o contabilista"},
        {"0150 party without billing address", "update CAD_END_PESSOA set ST_FATURA = 'N' where ID_END_PESSOA = 97151",
         "update CAD_END_PESSOA set ST_FATURA = 'S' where ID_END_PESSOA = 97151", "Registro 0150, participante C1: falta o endereço"},
        {"0150 CPF with wrong check digits", "update CAD_PESSOA set NO_CNPJ_CPF = '98765432101' where ID_PESSOA = 9715",
         "update CAD_PESSOA set NO_CNPJ_CPF = '98765432100' where ID_PESSOA = 9715", "Registro 0150, participante C1: o CNPJ/CPF"},
        {"0200 unit not registered", "update CAD_PRODUTO set DS_UNIDADE = 'XX' where ID_PRODUTO = 9771",
         "update CAD_PRODUTO set DS_UNIDADE = 'ZZ9' where ID_PRODUTO = 9771", "Registro 0200, item MP: a unidade 'XX' do produto não está cadastrada (registro 0190). Cadastre-a com o código 'XX' em "
         "Produtos e Serviços > Tabelas Auxiliares > Unidades de Medida"},
        {"C100 without number", "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = null where ID_NF_COMERCIO = 9782",
         "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 77 where ID_NF_COMERCIO = 9782", "Registro C100, documento de 20/03/2025 série 1 (C1)"},
        {"C100 key with wrong check digit",
         "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '35250377888999000181550020000005011000005013' where ID_NF_COMERCIO = 9781",
         "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '35250377888999000181550020000005011000005012' where ID_NF_COMERCIO = 9781",
         "Registro C100, documento 501: a chave de acesso"},
        {"D100 CT-e key with wrong check digit",
         "update MOV_C_TRANSPORTE set NO_CHV_CTE = '35250377888999000181570010000009001000009006' where ID_C_TRANSPORTE = 9793",
         "update MOV_C_TRANSPORTE set NO_CHV_CTE = '35250377888999000181570010000009001000009005' where ID_C_TRANSPORTE = 9793",
         "Registro D100, conhecimento 900: a chave do CT-e"},
        {"D100 without number", "update MOV_C_TRANSPORTE set NO_CT = null where ID_C_TRANSPORTE = 9791",
         "update MOV_C_TRANSPORTE set NO_CT = 123 where ID_C_TRANSPORTE = 9791", "Registro D100, conhecimento de 06/03/2025 série 1 (F1)"},
        {"0005 BAIRRO required", "update CAD_END_PESSOA set NM_BAIRRO = null where ID_END_PESSOA = 97611",
         "update CAD_END_PESSOA set NM_BAIRRO = 'DISTRITO' where ID_END_PESSOA = 97611",
         "Registro 0005, empresa 16: o endereço de faturamento da empresa precisa de CEP, logradouro e bairro"},
        {"0100 EMAIL required", "update CAD_CONTATO_PESSOA set ST_EMAIL_PRINCIPAL = 'N' where ID_CONTATO_PESSOA = 97131",
         "update CAD_CONTATO_PESSOA set ST_EMAIL_PRINCIPAL = 'S' where ID_CONTATO_PESSOA = 97131",
         "Registro 0100, empresa 16: falta o e-mail principal do escritório contábil"},
        {"0150 END required", "update CAD_END_PESSOA set NM_LOGRADOURO = ' ' where ID_END_PESSOA = 97151",
         "update CAD_END_PESSOA set NM_LOGRADOURO = 'RUA DO CONSUMIDOR' where ID_END_PESSOA = 97151",
         "Registro 0150, participante C1: falta o logradouro"},
        {"D100 COD_MUN_DEST of a CT-e bought", "update MOV_C_TRANSPORTE set ID_DESTINATARIO = null where ID_C_TRANSPORTE = 9793",
         "update MOV_C_TRANSPORTE set ID_DESTINATARIO = 9715 where ID_C_TRANSPORTE = 9793",
         "Registro D100, conhecimento 900: o remetente e o destinatário precisam de endereço com a cidade"},
        {"D100 DT_DOC of model 10 before 2019",
         "update MOV_C_TRANSPORTE set DT_EMISSAO = '2025-03-07', DT_AQUISICAO_PRESTACAO = '2025-03-08' where ID_C_TRANSPORTE = 9792",
         "update MOV_C_TRANSPORTE set DT_EMISSAO = '2018-03-07', DT_AQUISICAO_PRESTACAO = '2018-03-08' where ID_C_TRANSPORTE = 9792",
         "Registro D100, conhecimento 4567: o modelo 10 só é aceito em documentos emitidos até 31/12/2018"},
    };
    // In every row the file must not appear, so a refusal that came too late would fail even with
    // the right message. The row for model 10 moves the bill of 2018 into March 2025, because a
    // bill outside the period would never be looked at.
    for (const auto& caso : casos) {
        testsupport::execute({QString::fromLatin1(caso.muda)});
        const QString pasta = testsupport::workFolder(QStringLiteral("sped-recusa"));
        GeracaoSped g = mes(pasta);
        try {
            GeraArquivoSped(g);
            // Records a failure without throwing, so the reversal below still runs and the
            // remaining rows are not spoiled.
            ADD_FAILURE() << caso.nome << ": no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(caso.mensagem))) << caso.nome << ": " << e.what();
        }
        EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty()) << caso.nome;
        testsupport::execute({QString::fromLatin1(caso.desfaz)});
    }
}

TEST_F(SpedFiscalMes, TheMonthFollowsTheLayoutAndTheGoldenFile)
{
    GeracaoSped g = mes(testsupport::workFolder(QStringLiteral("sped-mes")));
    QFile f(GeraArquivoSped(g));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    // The layout check reports on form and totals, the comparison at the end on every byte. When
    // both fail, this one tells which rule was broken.
    confereLayout(arquivo);
    for (const QString& falta : conferencia::confereEfdIcmsIpi(arquivo))
        ADD_FAILURE() << falta.toStdString();
    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/fiscal/SPED-FISCAL-16-03-2025.txt");
    QFile golden(referencia);
    // Without the reference file the helper decides: a text from it fails the test, and nothing
    // from it ends the test without a comparison, the checks above having already run.
    if (!golden.open(QIODevice::ReadOnly)) {
        if (const auto falta = testsupport::referenciaAusente(referencia))
            FAIL() << falta->toStdString();
        return;
    }
    // Compared byte for byte, so any intended change in the output, the fixture or the period
    // requires a new reference file.
    EXPECT_EQ(arquivo.toStdString(), golden.readAll().toStdString());
}

}  // namespace

namespace {

TEST(PastaSped, TheSettingOrTheDefaultBesideTheProgram)
{
    // The settings file stays the same for all cases, and each case overwrites or removes the key
    // the one before it left.
    const QString ini = QDir(testsupport::workFolder(QStringLiteral("sped-ini"))).filePath(QStringLiteral("programa.ini"));
    // No key and a blank value both mean the default folder. A trailing slash is dropped from an
    // absolute path, and a relative path starts at the program's folder and not at the current
    // directory, which depends on how the program was started.
    const struct {
        const char* valor;
        QString esperado;
    } casos[] = {
        {nullptr, PastaSpedPadrao()},
        {"  ", PastaSpedPadrao()},
        {"/srv/fiscal/sped/", QStringLiteral("/srv/fiscal/sped")},
        {"Arquivos/SPED", QDir::cleanPath(platform::joinPath(platform::programFolder(), QStringLiteral("Arquivos/SPED")))},
    };
    for (const auto& caso : casos) {
        {
            // The inner block ends the life of this object before PastaSped reads the file,
            // because QSettings writes its pending changes at the latest when it is destroyed.
            QSettings s(ini, QSettings::IniFormat);
            if (caso.valor)
                s.setValue(QStringLiteral("SpedFiscal/Pasta"), QString::fromLatin1(caso.valor));
            else
                s.remove(QStringLiteral("SpedFiscal/Pasta"));
        }
        EXPECT_EQ(PastaSped(ini), caso.esperado) << (caso.valor ? caso.valor : "(none)");
    }
}

}  // namespace

// What the shared progress window was told.
struct ProgressoGravado : shared::ProgressDisplay {
    // Takes the place of the progress window for as long as the object lives. A test therefore
    // creates it in a block of its own around the run, and two of them must not overlap, since the
    // destructor of either clears the display.
    ProgressoGravado() { shared::setProgressDisplay(shared::ProgressKind::Process, this); }
    ~ProgressoGravado() override { shared::setProgressDisplay(shared::ProgressKind::Process, nullptr); }
    void show() override { ++mostrado; }
    // Keeps the title alone; its order in the list is the order in which the steps were announced.
    void setUp(const QString&, const QString& title, const QString&, int, int) override { titulos << title; }
    void step() override { ++passos; }
    void close() override { ++fechado; }
    // Counted and not just flagged, so that a window shown or closed twice is noticed.
    int mostrado = 0;
    int fechado = 0;
    int passos = 0;
    QStringList titulos;
};

namespace {

// The block K checks on a database of their own: they recalculate stock
// from the documents.
class SpedFiscalListasBlocoK : public SpedFiscalMes {};

TEST_F(SpedFiscalListasBlocoK, NegativeStockThenProductionWithoutConsumptionStopTheRun)
{
    using platform::ui::Script;
    const bool roteiro = Script::installed();
    if (!roteiro)
        Script::install();
    QStringList abertos;
    // The lists are normally opened on the user's desktop; here their paths are collected and
    // reported as opened. The first function holds a reference to the local list, so the hooks
    // must be reset before this test ends.
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u.toLocalFile();
                                 return true;
                             },
                             [](const QString&) {}});
    testsupport::execute({"insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
                          " values (97152, 9715, 9701, '13000002', 'RUA C', 'S')"});
    const QString pasta = testsupport::workFolder(QStringLiteral("sped-listas"));
    // Gives an empty text when the file does not exist, so the comparison fails with the expected
    // content visible.
    const auto lista = [&pasta](const char* nome) {
        QFile f(QDir(pasta).filePath(QString::fromUtf8(nome)));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };

    // A cancelled production counts, and so does a cancelled consumption:
    // 9787, whose only consumption is cancelled, passes; 97991, cancelled
    // with no consumption at all, has no raw material.
    testsupport::execute({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                          " DT_EMISSAO, DT_SINTEGRA, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL)"
                          " values (97991, 9761, 9762, 9761, 4, '2025-03-16', '2025-03-16', '2025-03-16', 1, 'OP', 98)",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
                          " values (979911, 97991, 9772, 'ACABADO', 0, 1)"});
    Script::clearShown();
    // The run's own folder is empty, and the lists go to the folder passed as second argument: the
    // checks write their lists independently of where the file itself would go.
    GeracaoSped producao = mes(QString());
    {
        // Each check names itself in the shared progress window, which the
        // refusal closes.
        ProgressoGravado p;
        EXPECT_THROW(VerificaDadosGeracao(producao, pasta), platform::SilentAbort);
        EXPECT_EQ(p.mostrado, 1);
        EXPECT_EQ(p.fechado, 1);
        // Both titles appear, so the check for negative stock ran first and found nothing before
        // the one for production stopped the run.
        EXPECT_EQ(p.titulos, (QStringList{QStringLiteral("Procurando produtos com estoque negativo..."),
                                          QStringLiteral("Verificando bloco K235...")}));
    }
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown()[0].text.contains(QStringLiteral("produzidos sem a indicação da matéria prima"))) << Script::shown()[0].text.toStdString();
    // Only the product code is listed, once, below its heading. The same path must have been
    // handed to the desktop.
    EXPECT_EQ(lista(arquivoProducaoSemConsumo), QStringLiteral("Produtos produzidos sem a indicação da matéria prima consumida:\r\nPA\r\n"));
    EXPECT_EQ(abertos, QStringList{QDir(pasta).filePath(QString::fromUtf8(arquivoProducaoSemConsumo))});
    // Removed so that this production cannot cause the refusal expected in the second half.
    testsupport::execute({"delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 979911",
                          "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 97991"});

    // MP below zero at the period's end comes first: a consumption of the
    // 30th takes more than there is. The run recalculates what fell due by
    // the period's end, not only by its first day.
    testsupport::execute({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                          " DT_EMISSAO, DT_SINTEGRA, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL)"
                          " values (97990, 9761, 9763, 9761, 3, '2025-03-30', '2025-03-30', '2025-03-30', 2, 'OP', 99)",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
                          " values (979901, 97990, 9771, 'MATERIA', 0, 100)"});
    // Makes the consumption permanent in the database, which is one reason this test has a fixture
    // class to itself.
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    // Emptied so that the path found afterwards belongs to the second run.
    abertos.clear();
    GeracaoSped negativo = mes(QString());
    EXPECT_THROW(VerificaDadosGeracao(negativo, pasta), platform::SilentAbort);
    // A single message: the run stops at the first check that fails, and the one for production is
    // not reached.
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("O Bloco K não pode ser gerado pois existem alguns produtos com estoque negativo")))
        << Script::shown()[0].text.toStdString();
    EXPECT_EQ(lista(arquivoEstoqueNegativo), QStringLiteral("Produtos com estoque negativo:\r\nMP\r\n"));
    EXPECT_EQ(abertos, QStringList{QDir(pasta).filePath(QString::fromUtf8(arquivoEstoqueNegativo))});
    EXPECT_TRUE(QDir(pasta).entryList({QStringLiteral("SPED-FISCAL-*")}, QDir::Files).isEmpty());
    // Must happen while the list is still alive, because the installed function refers to it.
    shared::setDesktopHooks({});
    if (!roteiro)
        Script::uninstall();
}

}  // namespace

// A company under the Simples Nacional: the calculation leaves its exits
// without CST and writes the CSOSN, which C190 then carries; phones typed
// with their mask go out as their digits.
TEST_F(SpedFiscalArquivo, SimplesExitsCarryTheCsosnAndPhonesTheirDigits)
{
    // An absent CST and one of blanks only are treated alike, which the two updates cover. The
    // received document keeps its CST, so the run has both kinds of code in the same register.
    testsupport::execute({
        "update MOV_NF_COMERCIO_ITEM set CD_SITUACAO_TRIBUTARIA = null, CD_CSOSN = '102' where ID_NF_COMERCIO_ITEM in (97421, 97451)",
        "update MOV_NF_COMERCIO_ITEM set CD_SITUACAO_TRIBUTARIA = '  ', CD_CSOSN = '102' where ID_NF_COMERCIO_ITEM = 97441",
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
        " values (97132, 9713, 'FONE', '(11) 3333-4444', 'S')",
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FAX_PRINCIPAL)"
        " values (97133, 9713, 'FAX', '(11) 3333-4445', 'S')",
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
        " values (97111, 9711, 'FONE', '(19) 3222-1000', 'S')",
    });
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-simples")));
    g.idEmpresa = 9711;
    geraConferido(g);
    QStringList c190;
    QString r0005;
    QString r0100;
    for (const QByteArray& l : g.arquivo.conteudo().split('\n')) {
        const QString linha = QString::fromLatin1(l.chopped(1));
        // The line begins with a pipe, so section 0 is empty, section 1 is the register and
        // sections 2 and 3 are the code and the CFOP.
        if (linha.startsWith(QLatin1String("|C190|")))
            c190 << linha.section(QLatin1Char('|'), 2, 3);
        if (linha.startsWith(QLatin1String("|0005|")))
            r0005 = linha;
        if (linha.startsWith(QLatin1String("|0100|")))
            r0100 = linha;
    }
    // The supplier's document keeps 000 and 060, the two issued documents carry 102. The cancelled
    // one, whose item also lost its CST, has no C190 and neither adds an entry nor stops the run.
    EXPECT_EQ(c190.join(QLatin1Char(' ')).toStdString(), "000|1102 060|1403 102|5102 102|5102");
    // The text ends in a pipe because the next field, the fax, is empty: the company has only a
    // telephone. The office below has both.
    EXPECT_EQ(r0005.section(QLatin1Char('|'), 8, 9).toStdString(), "1932221000|");
    EXPECT_EQ(r0100.section(QLatin1Char('|'), 11, 12).toStdString(), "1133334444|1133334445");
}

TEST_F(SpedFiscalArquivo, TheRunShowsItsRegistersInTheProgressWindowAndClosesIt)
{
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-progresso")));
    g.idEmpresa = 9711;
    {
        // The recorder is installed before the run and leaves with this block, so the second half
        // starts with counters at zero.
        ProgressoGravado p;
        geraConferido(g);
        EXPECT_EQ(p.mostrado, 1);
        EXPECT_EQ(p.fechado, 1);
        EXPECT_TRUE(p.titulos.contains(QStringLiteral("Gerando Registro 0000..."))) << p.titulos.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(p.titulos.contains(QStringLiteral("Gerando Registro C190...")));
        EXPECT_TRUE(p.titulos.contains(QStringLiteral("Gerando Registro 9999...")));
        // One step for each title means the bar moves with every register announced and neither
        // lags behind nor runs ahead.
        EXPECT_EQ(p.passos, p.titulos.size());
    }
    {
        // A refusal inside a block still closes the window.
        testsupport::execute({"update CAD_PESSOA set NO_IE_RG = null where ID_PESSOA = 9711"});
        ProgressoGravado p;
        // The same g is used again with a company that no longer has a state registration. Only
        // the window matters here, so any exception is accepted; the message is tested elsewhere.
        EXPECT_ANY_THROW(GeraArquivoSped(g));
        EXPECT_EQ(p.mostrado, 1);
        EXPECT_EQ(p.fechado, 1);
    }
}

// Operation types as a clerk creates them leave "Incluir no SPED Fiscal"
// off: their documents stay out of the file, and the run counts them by
// type so the user is told.
TEST_F(SpedFiscalArquivo, DocumentsOfTypesLeftOutOfTheBookAreCountedByType)
{
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-fora")));
    g.idEmpresa = 9711;
    // The starting state is tested first: with the fixture alone nothing is left out, so the
    // counts below come from the rows added here. An empty list gives an empty notice, so a normal
    // run says nothing.
    EXPECT_TRUE(DocumentosForaDoSped(g).empty());
    EXPECT_TRUE(AvisoDocumentosForaDoSped({}).isEmpty());
    testsupport::execute({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL)"
        " values (9734, 'S2', 'VENDA BALCAO', 2, '5102', 'N')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
        " values (9735, 'E2', 'COMPRA USO', 1, '1556')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9761, 9711, 9734, 9715, 3, '2025-03-05', '2025-03-05', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9762, 9711, 9734, 9715, 5, '2025-03-06', '2025-03-06', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9763, 9711, 9735, 9714, 3, '2025-03-07', '2025-03-07', 55)",
        // Outside: another month, a document still open, another company.
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9764, 9711, 9734, 9715, 3, '2025-04-05', '2025-04-05', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9765, 9711, 9734, 9715, 1, '2025-03-05', '2025-03-05', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9766, 9701, 9734, 9715, 3, '2025-03-05', '2025-03-05', 55)",
    });
    const auto fora = DocumentosForaDoSped(g);
    // Type E2 has no value in the flag at all and counts as left out, just as the 'N' of S2 does.
    // S2 reaches 2 because documents in states 3 and 5 both count, while the one in state 1 does
    // not.
    ASSERT_EQ(fora.size(), 2u);
    EXPECT_EQ(fora[0], std::make_pair(QStringLiteral("E2 - COMPRA USO"), 1));
    EXPECT_EQ(fora[1], std::make_pair(QStringLiteral("S2 - VENDA BALCAO"), 2));
    // The notice gives the sum over the types, 1 + 2 = 3, and then the count of each.
    const QString aviso = AvisoDocumentosForaDoSped(fora);
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Atenção: 3 documento(s) do período ficaram fora do arquivo"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\"Incluir no SPED Fiscal\"")));
    EXPECT_TRUE(aviso.contains(QStringLiteral("S2 - VENDA BALCAO: 2 documento(s)")));
}

namespace {

// A new database has the units a Brazilian firm writes on its invoices,
// "UN" (the product register's and the NF-e capture's default) among them,
// each code once: block 0 finds the units its products carry.
TEST_F(SpedFiscalArquivo, ANewDatabaseShipsTheUnitsItsProductsCarry)
{
    // Eight codes are asked for and eight rows expected. The count alone could be right with one
    // code doubled and another absent, which the next query rules out.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_UNID_MEDIDA where CD_UNID_MEDIDA in"
                                                    " ('UN', 'PC', 'CX', 'KG', 'L', 'M', 'M2', 'M3')")),
              QStringLiteral("8"));
    // Units from 9700 up are those of the fixture, so the limit keeps this to the ones the
    // database came with.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from (select CD_UNID_MEDIDA from TAB_UNID_MEDIDA"
                                                    " where ID_UNID_MEDIDA < 9700 group by CD_UNID_MEDIDA having count(*) > 1)")),
              QStringLiteral("0"));
}

}  // namespace
