#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalBlocos.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/UnSpedFiscalVerificacoes.h"
#include "platform/core/Messages.h"
#include "platform/core/Abort.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace fiscal::sped;
using platform::Decimal;
using testsupport::dec;

struct CasoCampo {
    const char* nome;
    QVariant valor;
    char tipo;
    int tamanho;
    int decimais;
    QString esperado;
};

TEST(FormataCampoSped, FixedPtBrRules)
{
    const QString longo = QStringLiteral("   ") + QString(120, QLatin1Char('x'));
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
    for (const auto& caso : casos)
        EXPECT_EQ(FormataCampoSped(caso.valor, QLatin1Char(caso.tipo), caso.tamanho, caso.decimais), caso.esperado)
            << caso.nome;
    EXPECT_THROW(FormataCampoSped(QStringLiteral("13.000-000"), QLatin1Char('N'), 8, 0), platform::ConversionError);
}

TEST(LinhaSped, FramedWindows1252WithCrLf)
{
    const QByteArray bytes = BytesLinhaSped(LinhaSped({QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("ç")}));
    EXPECT_EQ(bytes, QByteArray("|0001|0|\xE7|\r\n"));
}

TEST(ArquivoSped, CountsFeedEveryClosingLine)
{
    GeracaoSped g;
    g.arquivo.grava(QStringLiteral("C001"), {QStringLiteral("0")});
    g.arquivo.grava(QStringLiteral("C100"), {QStringLiteral("x")});
    g.arquivo.gravaEncerramento(QStringLiteral("C990"));
    GeraBlocoB(g);
    GeraBlocoG(g);
    GeraBloco1(g);
    GeraBloco9(g);
    const QList<QByteArray> linhas = g.arquivo.conteudo().split('\n');
    QMap<QByteArray, QByteArray> ultimo;  // register -> last line
    for (const QByteArray& l : linhas)
        if (l.size() > 5)
            ultimo[l.mid(1, 4)] = l;
    EXPECT_EQ(ultimo["C990"], "|C990|3|\r");
    EXPECT_EQ(ultimo["B990"], "|B990|2|\r");
    EXPECT_EQ(ultimo["G990"], "|G990|2|\r");
    EXPECT_EQ(ultimo["1990"], "|1990|3|\r");
    EXPECT_TRUE(g.arquivo.conteudo().contains("|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|\r\n"));
    // Non-industrial company: 74 registers listed, E500/E520 left out.
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9900|9900|74|\r\n"));
    EXPECT_FALSE(g.arquivo.conteudo().contains("|9900|E500|"));
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9900|C100|1|\r\n"));
    EXPECT_TRUE(g.arquivo.conteudo().contains("|9900|C110|0|\r\n"));
    EXPECT_EQ(ultimo["9990"], "|9990|77|\r");
    const int total = 3 + 2 + 2 + 3 + 77;
    EXPECT_EQ(ultimo["9999"], QByteArray("|9999|") + QByteArray::number(total) + "|\r");
    EXPECT_EQ(g.arquivo.totalLinhas(), total);

    GeracaoSped industria;
    industria.sCdAtividadeEfd = QStringLiteral("0");
    GeraBloco9(industria);
    EXPECT_TRUE(industria.arquivo.conteudo().contains("|9900|9900|76|\r\n"));
    EXPECT_TRUE(industria.arquivo.conteudo().contains("|9990|79|\r\n"));
}

TEST(NomeArquivoSped, CodeAndMonthSeparatorsCleaned)
{
    EXPECT_EQ(NomeArquivoSped(QStringLiteral("15"), QDate(2025, 3, 1)), QStringLiteral("SPED-FISCAL-15-03-2025.txt"));
    EXPECT_EQ(NomeArquivoSped(QStringLiteral("../a/b"), QDate(2025, 3, 1)), QStringLiteral("SPED-FISCAL-___a_b-03-2025.txt"));
}

// Company 9701 (code 15) with its EFD row; the blocks without a writer of
// their own here are stood in for by writers of a single counted block.
class SpedFiscalArquivo : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9701, '15', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD) values (9701, 9701, 'A', '1')",
            // Block 0 fixture: company 9711 with accountant 9712 and office
            // 9713; 9714 is both the supplier of a received document and the
            // carrier of a freight bill; 9715 a person buying from the
            // company, whose items stay out of 0200.
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (9701, 'BRASIL TESTE', '1058')",
            "update TAB_ESTADO set ID_PAIS = 9701 where SG_ESTADO = 'SP'",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9701, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9711, 'E1', 'EMPRESA SPED', 'FANTASIA', 'S', 'J', '11222333000181', '123456789')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_REG_CONS_REGIONAL)"
            " values (9712, 'CT', 'CONTADOR', 'CONTADOR', 'F', '12345678909', 'SP-123456')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (9713, 'ESC', 'ESCRITORIO', 'ESCRITORIO', 'J', '44555666000199')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9714, 'F1', 'FORNECEDOR|TRANSP', 'F1', 'J', '77888999000155', '110.042.490-114')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9715, 'C1', 'CONSUMIDOR', 'C1', 'F', '98765432100', 'ISENTO')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (97111, 9711, 9701, '01300000', 'RUA DA EMPRESA', '10', 'CENTRO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (97131, 9713, 9701, '13000000', 'RUA DO ESCRITORIO', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (97141, 9714, 9701, '13000001', 'RUA F', 'S')",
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
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DT_AQUISICAO_PRESTACAO)"
            " values (9751, 9711, 9714, 9733, '2025-03-12')",
            // Block C: 9741 received with a typed key (two CST/CFOP/rate
            // groups), 9742 issued, 9744 issued and cancelled, 9745 a
            // complementary NF-e issued.
            "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1, DS_SERIE_NF = '1', NR_NOTA_FISCAL = 123, DT_SAIDA_ENTRADA = '2025-03-10',"
            " VL_TOTAL_NF = 1234.5, VL_PRODUTOS = 1234.5, VL_BASE_ICMS = 1000, VL_ICMS = 180,"
            " CD_CHAVE_ACESSO_NFE = ' 35250377888999000155550010000001231000000019 ' where ID_NF_COMERCIO = 9741",
            "update MOV_NF_COMERCIO_ITEM set NO_ITEM = 1, QT_PRODUTO = 2, VL_TOTAL = 1000, VL_TOTAL_AJUSTADO = 1000, CD_SITUACAO_TRIBUTARIA = '000',"
            " CD_CFOP = '1102', VL_BASE_TOTAL_ICMS = 1000, PO_ALIQ_ICMS = 18, VL_ICMS = 180, PO_PIS = 1.65, VL_PIS = 16.5"
            " where ID_NF_COMERCIO_ITEM = 97411",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, QT_PRODUTO,"
            " VL_TOTAL, VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, PO_ALIQ_ICMS, PO_PIS)"
            " values (97412, 9741, 9721, 'PRODUTO', 0, 2, 1.5, 234.5, 234.5, '060', '1403', 0, 0)",
            "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2, DS_SERIE_NF = '1', NR_NOTA_FISCAL = 124, VL_TOTAL_NF = 50 where ID_NF_COMERCIO = 9742",
            "update MOV_NF_COMERCIO_ITEM set NO_ITEM = 1, VL_TOTAL_AJUSTADO = 50, CD_SITUACAO_TRIBUTARIA = '000', CD_CFOP = '5102',"
            " PO_ALIQ_ICMS = 18, VL_BASE_TOTAL_ICMS = 50, VL_ICMS = 9 where ID_NF_COMERCIO_ITEM = 97421",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9742, 9742, 'NFe35250311222333000181550010000001241000000010')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SINTEGRA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL)"
            " values (9744, 9711, 9732, 9715, 4, '2025-03-12', '2025-03-12', 55, 2, '1', 125)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_CFOP, CD_SITUACAO_TRIBUTARIA)"
            " values (97441, 9744, 9722, 'VENDIDO', 0, '5102', '000')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9744, 9744, 'NFe35250311222333000181550010000001251000000015')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SINTEGRA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL)"
            " values (9745, 9711, 9732, 9715, 3, '2025-03-13', '2025-03-13', 55, 2, '1', 126)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_CFOP,"
            " CD_SITUACAO_TRIBUTARIA, VL_TOTAL_AJUSTADO, VL_ICMS, PO_ALIQ_ICMS) values (97451, 9745, 9722, 'VENDIDO', 0, '5102', '000', 10, 1.8, 18)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, ID_FINALIDADE_NFE)"
            " values (9745, 9745, 'NFe35250311222333000181550010000001261000000010', -265)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const QString& b : ordemBlocosSped())
            if (!blocoSpedRegistrado(b)) {
                substituidos_ << b;
                registraBlocoSped(b, substituto(b));
            }
    }
    void TearDown() override
    {
        for (const QString& b : substituidos_)
            removeBlocoSped(b);
        DatabaseSuite::TearDown();
    }

    static BlocoSped substituto(const QString& b)
    {
        return [b](GeracaoSped& g) {
            if (b.size() > 1)
                return;
            g.arquivo.grava(b + QStringLiteral("001"), {QStringLiteral("1")});
            g.arquivo.gravaEncerramento(b + QStringLiteral("990"));
        };
    }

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

    QStringList substituidos_;
};

TEST_F(SpedFiscalArquivo, WritesWholeFileAndReplacesItOnlyOnSuccess)
{
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("sped-fiscal"))).filePath(QStringLiteral("SPED Fiscal"));
    GeracaoSped g = geracao(pasta);
    const QString nome = GeraArquivoSped(g);
    EXPECT_EQ(QFileInfo(nome).fileName(), QStringLiteral("SPED-FISCAL-15-03-2025.txt"));
    EXPECT_EQ(g.sPerfilEmpresa, QStringLiteral("A"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray primeira = f.readAll();
    f.close();
    EXPECT_TRUE(primeira.endsWith("\r\n"));
    EXPECT_EQ(primeira.count('\n'), primeira.count("\r\n"));
    EXPECT_EQ(primeira.count("\r\n"), g.arquivo.totalLinhas());

    // A failing block leaves the earlier file untouched.
    const BlocoSped blocoD = substituto(QStringLiteral("D"));
    registraBlocoSped(QStringLiteral("D"), [blocoD](GeracaoSped& g) {
        blocoD(g);
        throw std::runtime_error("falhou");
    });
    GeracaoSped falha = geracao(pasta);
    EXPECT_THROW(GeraArquivoSped(falha), std::runtime_error);
    registraBlocoSped(QStringLiteral("D"), blocoD);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeira);
    f.close();
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("SPED-FISCAL-15-03-2025.txt")});

    // A second run replaces the file.
    GeracaoSped segunda = geracao(pasta);
    EXPECT_EQ(GeraArquivoSped(segunda), nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeira);
}

TEST_F(SpedFiscalArquivo, MissingBlockWritersRefuseBeforeAnyFile)
{
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("sped-faltante"))).filePath(QStringLiteral("SPED Fiscal"));
    removeBlocoSped(QStringLiteral("H"));
    removeBlocoSped(QStringLiteral("K"));
    GeracaoSped g = geracao(pasta);
    try {
        GeraArquivoSped(g);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("blocos H, K"))) << e.what();
    }
    EXPECT_FALSE(QDir(pasta).exists());
}

TEST_F(SpedFiscalArquivo, LayoutVersionHasThreeDigits)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const struct {
        const char* valor;
        QString esperado;
    } casos[] = {{"null", QStringLiteral("009")}, {"0", QStringLiteral("009")}, {"17", QStringLiteral("017")}};
    for (const auto& caso : casos) {
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NO_VERSAO_SPED = %1").arg(QLatin1String(caso.valor))});
        EXPECT_EQ(RetornaVersaoLayoutSped(tr), caso.esperado) << caso.valor;
    }
}

TEST_F(SpedFiscalArquivo, Block0DeclaresCompanyParticipantsUnitsAndItems)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("sped-bloco0"));
    GeracaoSped g = geracao(pasta);
    g.idEmpresa = 9711;
    GeraArquivoSped(g);
    QStringList bloco0;
    for (const QByteArray& l : g.arquivo.conteudo().split('\n'))
        if (l.startsWith("|0"))
            bloco0 << QString::fromLatin1(l.chopped(1));
    const QString versao = RetornaVersaoLayoutSped(shared::mainConnection().IBTransaction);
    const QStringList esperado{
        QStringLiteral("|0000|%1|0|01032025|31032025|EMPRESA SPED|11222333000181||SP|123456789|3509502|||A|0|").arg(versao),
        QStringLiteral("|0001|0|"),
        QStringLiteral("|0005|FANTASIA|1300000|RUA DA EMPRESA|10||CENTRO||||"),
        QStringLiteral("|0015|RJ|87654321|"),
        QStringLiteral("|0100|CONTADOR|12345678909|SP-123456|44555666000199|13000000|RUA DO ESCRITORIO||||||fiscal@escritorio.com.br|3509502|"),
        QStringLiteral("|0150|C1|CONSUMIDOR|0||98765432100||0||||||"),
        QStringLiteral("|0150|F1|FORNECEDOR TRANSP|1058|77888999000155||110042490114|3509502||RUA F||||"),
        QStringLiteral("|0190|ZZ9|UNIDADE TESTE|"),
        QStringLiteral("|0200|P1|PRODUTO COMPRADO|||ZZ9|00|84713012||84||0,00|0100100|"),
        QStringLiteral("|0400|E1|COMPRA PARA REVENDA|"),
        QStringLiteral("|0990|11|"),
    };
    EXPECT_EQ(bloco0.join(QLatin1Char(0x0a)).toStdString(), esperado.join(QLatin1Char(0x0a)).toStdString());
    EXPECT_EQ(g.sCdAtividadeEfd, QStringLiteral("0"));
}

TEST_F(SpedFiscalArquivo, BlockCDocumentsItemsAndAnalyticTotals)
{
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-blococ")));
    g.idEmpresa = 9711;
    GeraArquivoSped(g);
    QStringList blocoC;
    for (const QByteArray& l : g.arquivo.conteudo().split('\n'))
        if (l.startsWith("|C"))
            blocoC << QString::fromLatin1(l.chopped(1));
    const QString vazios = QString(20, QLatin1Char('|'));
    const QStringList esperado{
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C100|0|1|F1|55|00|1|123|35250377888999000155550010000001231000000019|10032025|10032025|1234,50|2|0,00|0,00|"
                       "1234,50|9|0,00|0,00|0,00|1000,00|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C170|1|P1|PRODUTO|2,00000|ZZ9|1000,00|0,00|0|000|1102|E1|1000,00|18,00|180,00|0,00|0,00|0,00|0|||0,00|"
                       "0,00|0,00||1000,00|1,6500|||16,50||0,00|0,0000|||0,00||0,00|"),
        QStringLiteral("|C170|2|P1|PRODUTO|1,50000|ZZ9|234,50|0,00|0|060|1403|E1|0,00|0,00|0,00|0,00|0,00|0,00|0|||0,00|"
                       "0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|"),
        QStringLiteral("|C190|000|1102|18,00|1000,00|1000,00|180,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C190|060|1403|0,00|234,50|0,00|0,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C100|1|0|C1|55|00|1|124|35250311222333000181550010000001241000000010|11032025||50,00|2|0,00|0,00|"
                       "0,00|9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C190|000|5102|18,00|50,00|50,00|9,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|C100|1|0||55|02|001|000000125|35250311222333000181550010000001251000000015") + vazios + QLatin1Char('|'),
        QStringLiteral("|C100|1|0||55|06|001|000000126|35250311222333000181550010000001261000000010") + vazios + QLatin1Char('|'),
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
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CFOP = null where ID_NF_COMERCIO_ITEM = 97412"});
    GeracaoSped g = geracao(pasta);
    g.idEmpresa = 9711;
    try {
        GeraArquivoSped(g);
        ADD_FAILURE() << "no refusal";
    } catch (const platform::ConversionError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("documento 123"))) << e.what();
    }
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CFOP = '1403' where ID_NF_COMERCIO_ITEM = 97412"});
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

TEST_F(SpedFiscalArquivo, ChecksStopTheRunWithTheirMessageInOrder)
{
    using platform::ui::Script;
    const bool roteiro = Script::installed();
    if (!roteiro)
        Script::install();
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
    for (const auto& caso : casos) {
        if (caso.ajuste)
            testsupport::execute({QString::fromLatin1(caso.ajuste)});
        Script::clearShown();
        GeracaoSped g = geracao(QString());
        g.idEmpresa = caso.empresa;
        EXPECT_THROW(VerificaDadosGeracao(g), platform::SilentAbort) << caso.mensagem.toStdString();
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text.toStdString(), caso.mensagem.toStdString());
    }
    // With the address in place the checks pass (block K is off).
    testsupport::execute({"insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
                          " values (97151, 9715, 9701, '13000002', 'RUA C', 'S')"});
    GeracaoSped g = geracao(QString());
    g.idEmpresa = 9711;
    EXPECT_NO_THROW(VerificaDadosGeracao(g));
    testsupport::execute({"delete from CAD_END_PESSOA where ID_END_PESSOA = 97151"});
    if (!roteiro)
        Script::uninstall();
}

// Field counts (register code included) typed from the EFD ICMS/IPI
// layout's register tables; stand-in blocks write only their x001/x990.
const QMap<QByteArray, int>& camposLayout()
{
    static const QMap<QByteArray, int> campos{
        {"0000", 15}, {"0001", 2}, {"0005", 10}, {"0015", 3}, {"0100", 14}, {"0150", 13}, {"0190", 3}, {"0200", 13},
        {"0400", 3},  {"0990", 2}, {"B001", 2},  {"B990", 2}, {"C001", 2},  {"C100", 29}, {"C170", 38}, {"C190", 12},
        {"C990", 2},  {"D001", 2}, {"D990", 2},  {"E001", 2}, {"E990", 2},  {"G001", 2},  {"G990", 2},  {"H001", 2},
        {"H990", 2},  {"K001", 2}, {"K990", 2},  {"1001", 2}, {"1010", 14}, {"1990", 2},  {"9001", 2},  {"9900", 3},
        {"9990", 2},  {"9999", 2}};
    return campos;
}

// Reads the file as the tax authority's validator would, without the
// writer's counters: framing, line ends, code page, field counts, block
// order, x990, 9900 and 9999 totals.
void confereLayout(const QByteArray& arquivo)
{
    ASSERT_TRUE(arquivo.endsWith("\r\n"));
    for (int i = 0; i < arquivo.size(); ++i) {
        const auto b = static_cast<unsigned char>(arquivo[i]);
        if (b == '\n')
            ASSERT_TRUE(i > 0 && arquivo[i - 1] == '\r') << "LF without CR at " << i;
        else if (b == '\r')
            ASSERT_TRUE(i + 1 < arquivo.size() && arquivo[i + 1] == '\n') << "CR without LF at " << i;
        else
            ASSERT_TRUE(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                << "byte " << int(b) << " at " << i;
    }
    QList<QByteArray> linhas = arquivo.chopped(1).split('\n');
    const QByteArray ordemBlocos = "0BCDEGHK19";
    QMap<QByteArray, int> porRegistro;
    QMap<char, int> porBloco;
    QMap<QByteArray, int> declarados9900;
    int blocoAtual = 0;
    for (QByteArray l : linhas) {
        l.chop(1);  // the CR
        ASSERT_TRUE(l.startsWith('|') && l.endsWith('|')) << l.constData();
        const QList<QByteArray> campos = l.mid(1, l.size() - 2).split('|');
        const QByteArray reg = campos[0];
        ASSERT_TRUE(camposLayout().contains(reg)) << "register " << reg.constData();
        EXPECT_EQ(campos.size(), camposLayout()[reg]) << l.constData();
        const int posicao = ordemBlocos.indexOf(reg[0]);
        ASSERT_GE(posicao, blocoAtual) << "block order at " << l.constData();
        if (posicao > blocoAtual || porBloco.isEmpty())
            EXPECT_TRUE(reg.endsWith("001") || reg == "0000") << "block opens with " << reg.constData();
        blocoAtual = posicao;
        ++porRegistro[reg];
        ++porBloco[reg[0]];
        if (reg.endsWith("990") && reg != "9990")
            EXPECT_EQ(campos[1].toInt(), porBloco[reg[0]]) << l.constData();
        if (reg == "9900")
            declarados9900[campos[1]] = campos[2].toInt();
        if (reg == "9990")
            EXPECT_EQ(campos[1].toInt(), porBloco['9'] + 1);
        if (reg == "9999")
            EXPECT_EQ(campos[1].toInt(), linhas.size());
    }
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        EXPECT_EQ(declarados9900.value(it.key(), -1), it.value()) << "9900 of " << it.key().constData();
    for (auto it = declarados9900.cbegin(); it != declarados9900.cend(); ++it)
        EXPECT_EQ(porRegistro.value(it.key()), it.value()) << "9900 declares " << it.key().constData();
}

TEST_F(SpedFiscalArquivo, TheWholeFileFollowsTheLayout)
{
    GeracaoSped g = geracao(testsupport::workFolder(QStringLiteral("sped-layout")));
    g.idEmpresa = 9711;
    QFile f(GeraArquivoSped(g));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    confereLayout(f.readAll());
}

TEST(DataInventarioSped, YearEndOrThePeriodsEnd)
{
    GeracaoSped g;
    g.dtFinal = QDate(2025, 2, 28);
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 3, 5)), g.dtFinal);
    g.inventario = 1;
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 3, 5)), QDate(2024, 12, 31));
    g.dtFinal = QDate(2025, 12, 31);
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 6, 1)), QDate(2025, 12, 31));
    g.sBlocoGerarK = QStringLiteral("S");
    g.dtFinal = QDate(2025, 2, 28);
    EXPECT_EQ(DataInventarioSped(g, QDate(2025, 3, 5)), g.dtFinal);
}

}  // namespace
