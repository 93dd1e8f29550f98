#include "fiscal/UnEfdContribuicoes.h"
#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnEfdContribuicoesVerificacoes.h"
#include "platform/core/Messages.h"
#include "platform/core/Abort.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace fiscal::efdcontrib;
using testsupport::dec;

TEST(FormataCampoEfdContrib, TextRulesOfItsOwnNumbersAndDatesShared)
{
    const struct {
        const char* nome;
        QVariant valor;
        char tipo;
        int tamanho;
        int decimais;
        QString esperado;
    } casos[] = {
        {"CR LF becomes ;", QStringLiteral("A\r\nB"), 'C', 10, 0, QStringLiteral("A;B")},
        {"lone CR becomes ;, lone LF dropped", QStringLiteral("A\rB\nC"), 'C', 10, 0, QStringLiteral("A;BC")},
        {"trimmed around", QStringLiteral("  nome  "), 'C', 10, 0, QStringLiteral("nome")},
        {"cut to size", QString(120, QLatin1Char('x')), 'C', 100, 0, QString(100, QLatin1Char('x'))},
        {"pipe becomes blank", QStringLiteral("a|b"), 'C', 10, 0, QStringLiteral("a b")},
        {"null text", QVariant(), 'C', 10, 0, QString()},
        {"empty number with 2 places", QString(), 'N', 0, 2, QStringLiteral("0,00")},
        {"1234.5 with 2 places", QVariant::fromValue(dec("1234.5")), 'N', 0, 2, QStringLiteral("1234,50")},
        {"7 with no places", 7, 'N', 0, 0, QStringLiteral("7")},
        {"-3 with 2 places", -3, 'N', 0, 2, QStringLiteral("-3,00")},
        {"date", QDate(2025, 3, 5), 'D', 0, 0, QStringLiteral("05032025")},
        {"other type", QStringLiteral("x"), 'X', 1, 0, QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FormataCampoEfdContrib(caso.valor, QLatin1Char(caso.tipo), caso.tamanho, caso.decimais), caso.esperado)
            << caso.nome;
}

TEST(NomeArquivoEfdContrib, CodeAndStartMonth)
{
    EXPECT_EQ(NomeArquivoEfdContrib(QStringLiteral("15"), QDate(2025, 3, 10)), QStringLiteral("EFD-CONTRIB-15-03-2025.txt"));
    EXPECT_EQ(NomeArquivoEfdContrib(QStringLiteral("../x"), QDate(2025, 3, 1)), QStringLiteral("EFD-CONTRIB-___x-03-2025.txt"));
}

TEST(PastaEfdContrib, SettingOrTheProgramFolder)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("efd-contrib-pasta"));
    const QString ini = QDir(pasta).filePath(QStringLiteral("programa.ini"));
    QFile::remove(ini);
    EXPECT_EQ(PastaEfdContrib(ini), platform::programFolder());
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("EfdContribuicoes/Pasta"), QStringLiteral("/tmp/efd"));
    }
    EXPECT_EQ(PastaEfdContrib(ini), QStringLiteral("/tmp/efd"));
}

QMap<QByteArray, QByteArray> ultimasLinhasEfdContrib(const QByteArray& conteudo)
{
    QMap<QByteArray, QByteArray> ultimo;
    for (const QByteArray& l : conteudo.split('\n'))
        if (l.size() > 5)
            ultimo[l.mid(1, 4)] = l;
    return ultimo;
}

TEST(BlocosEfdContrib, EmptyBlocksAndBlock9Counts)
{
    GeracaoEfdContrib g;
    g.arquivo.grava(QStringLiteral("0000"), {QStringLiteral("x")});
    g.arquivo.gravaEncerramento(QStringLiteral("0990"));
    GeraBlocoA(g);
    GeraBlocoD(g);
    GeraBlocoF(g);
    GeraBloco1(g);
    GeraBloco9(g);
    const QByteArray& c = g.arquivo.conteudo();
    for (const char* bloco : {"A", "D", "F", "1"}) {
        EXPECT_TRUE(c.contains(QByteArray("|") + bloco + "001|1|\r\n")) << bloco;
        EXPECT_TRUE(c.contains(QByteArray("|") + bloco + "990|2|\r\n")) << bloco;
    }
    // No conditional entry present: 40 lines of 9900.
    EXPECT_EQ(g.arquivo.linhasRegistro(QStringLiteral("9900")), 40);
    EXPECT_TRUE(c.contains("|9900|9900|40|\r\n"));
    EXPECT_TRUE(c.contains("|9900|0145|0|\r\n"));
    EXPECT_TRUE(c.contains("|9900|P100|0|\r\n"));
    EXPECT_TRUE(c.contains("|9900|A001|1|\r\n"));
    EXPECT_TRUE(c.contains("|9900|9990|1|\r\n|9900|9999|1|\r\n"));
    EXPECT_FALSE(c.contains("|9900|C120|"));
    const auto ultimo = ultimasLinhasEfdContrib(c);
    EXPECT_EQ(ultimo["9990"], "|9990|43|\r");  // 1 + 40 + 2
    const int total = 2 + 4 * 2 + 43;
    EXPECT_EQ(ultimo["9999"], QByteArray("|9999|") + QByteArray::number(total) + "|\r");
    EXPECT_EQ(c.count("\r\n"), total);

    // C120 and M210 present: 42 entries.
    GeracaoEfdContrib com;
    com.arquivo.grava(QStringLiteral("C120"), {});
    com.arquivo.grava(QStringLiteral("M210"), {});
    GeraBloco9(com);
    EXPECT_TRUE(com.arquivo.conteudo().contains("|9900|9900|42|\r\n"));
    EXPECT_TRUE(com.arquivo.conteudo().contains("|9900|C120|1|\r\n"));
    EXPECT_TRUE(com.arquivo.conteudo().contains("|9900|M210|1|\r\n"));
}

// Field counts of the registers written so far, from the Guia Prático da
// EFD-Contribuições (REG included).
const QMap<QByteArray, int>& camposLayoutEfdContrib()
{
    static const QMap<QByteArray, int> campos{
        {"0000", 14}, {"0001", 2}, {"0100", 14}, {"0110", 5}, {"0140", 9}, {"0145", 6}, {"0150", 13}, {"0190", 3},
        {"0200", 12}, {"0400", 3}, {"0450", 3}, {"0500", 9}, {"0990", 2}, {"A001", 2}, {"A990", 2}, {"C001", 2},
        {"C010", 3}, {"C990", 2}, {"D001", 2}, {"D990", 2}, {"F001", 2}, {"F990", 2}, {"M001", 2}, {"M990", 2},
        {"P001", 2}, {"P990", 2}, {"1001", 2}, {"1990", 2}, {"9001", 2}, {"9900", 3}, {"9990", 2}, {"9999", 2},
    };
    return campos;
}

// Framing, CR LF, block order, field counts, the x990 counts and 9999.
void confereLayoutEfdContrib(const QByteArray& arquivo)
{
    ASSERT_TRUE(arquivo.endsWith("\r\n"));
    EXPECT_EQ(arquivo.count('\n'), arquivo.count("\r\n"));
    const QByteArray ordem = "0ACDFMP19";
    QList<QByteArray> linhas = arquivo.split('\n');
    linhas.removeLast();
    int posicaoBloco = 0;
    QMap<char, int> porBloco;
    for (const QByteArray& bruta : linhas) {
        const QByteArray l = bruta.chopped(1);
        ASSERT_TRUE(l.startsWith('|') && l.endsWith('|')) << l.constData();
        const QList<QByteArray> campos = l.mid(1, l.size() - 2).split('|');
        const QByteArray reg = campos.value(0);
        ASSERT_TRUE(camposLayoutEfdContrib().contains(reg)) << reg.constData();
        EXPECT_EQ(campos.size(), camposLayoutEfdContrib()[reg]) << l.constData();
        const int p = int(ordem.indexOf(reg.at(0)));
        ASSERT_GE(p, posicaoBloco) << l.constData();
        posicaoBloco = p;
        ++porBloco[reg.at(0)];
        if (reg.endsWith("990") && reg != "9990")
            EXPECT_EQ(campos.value(1).toInt(), porBloco[reg.at(0)]) << l.constData();
    }
    EXPECT_EQ(linhas.last().chopped(1), "|9999|" + QByteArray::number(linhas.size()) + "|");
}

// Company 10501 (code 15); blocks 0, C and M, written by later units, are
// stood in for here by writers of their opening and closing lines.
class EfdContribArquivo : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (10501, '15', 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, NO_CAMPO_REG_M200, CD_RECEITA_PIS,"
            " CD_CONTRIBUICAO_SOCIAL_PIS, CD_CONTRIBUICAO_SOCIAL_COFINS) values (10501, 10501, 'A', 12, '691201', 1, 51)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const QString& b : {QStringLiteral("0"), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("P")})
            if (!blocoEfdContribRegistrado(b)) {
                registraBlocoEfdContrib(b, substituto(b));
                substituidos_ << b;
            }
    }
    void TearDown() override
    {
        for (const QString& b : substituidos_)
            removeBlocoEfdContrib(b);
        DatabaseSuite::TearDown();
    }

    static BlocoEfdContrib substituto(const QString& b)
    {
        return [b](GeracaoEfdContrib& g) {
            if (b == QLatin1String("0")) {
                g.arquivo.grava(QStringLiteral("0001"), {QStringLiteral("0")});
                if (!g.arquivoContabil.isEmpty())
                    CopiaLinhas(g, QStringLiteral("0145"), LinhasArquivoContabil(g, QStringLiteral("0145"), false));
            } else if (b == QLatin1String("C")) {
                GravaAberturaBlocoC(g);
            } else {
                g.arquivo.grava(b + QStringLiteral("001"), {QStringLiteral("1")});
            }
            GravaEncerramentoBloco(g, b.at(0));
        };
    }

    GeracaoEfdContrib geracao(const QString& pasta)
    {
        GeracaoEfdContrib g;
        g.tr = &shared::mainConnection().IBTransaction;
        g.idEmpresa = 10501;
        g.dtInicial = QDate(2025, 3, 1);
        g.dtFinal = QDate(2025, 3, 31);
        g.pasta = pasta;
        return g;
    }

    QStringList substituidos_;
};

TEST_F(EfdContribArquivo, WritesTheWholeFileInBlockOrderAndOnlyOnSuccess)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("efd-contrib"));
    GeracaoEfdContrib g = geracao(pasta);
    const QString nome = GeraArquivoEfdContrib(g);
    EXPECT_EQ(QFileInfo(nome).fileName(), QStringLiteral("EFD-CONTRIB-15-03-2025.txt"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray primeira = f.readAll();
    f.close();
    confereLayoutEfdContrib(primeira);
    EXPECT_TRUE(primeira.contains("|C001|0|\r\n|C010|11222333000181|2|\r\n"));
    // Without a 0145 line there is no block P.
    EXPECT_FALSE(primeira.contains("\n|P001|"));
    EXPECT_TRUE(primeira.contains("|9900|P001|0|\r\n"));

    // A failing block leaves the earlier file as it was and no other file.
    registraBlocoEfdContrib(QStringLiteral("F"), [](GeracaoEfdContrib& g) {
        GeraBlocoF(g);
        throw std::runtime_error("falhou");
    });
    GeracaoEfdContrib falha = geracao(pasta);
    EXPECT_THROW(GeraArquivoEfdContrib(falha), std::runtime_error);
    registraBlocoEfdContrib(QStringLiteral("F"), GeraBlocoF);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeira);
    f.close();
    EXPECT_EQ(QDir(pasta).entryList({QStringLiteral("EFD-CONTRIB-*")}, QDir::Files),
              QStringList{QStringLiteral("EFD-CONTRIB-15-03-2025.txt")});

    // Two runs in a row give the same file: every counter starts at zero.
    GeracaoEfdContrib segunda = geracao(pasta);
    EXPECT_EQ(GeraArquivoEfdContrib(segunda), nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeira);
}

TEST_F(EfdContribArquivo, BlocksStillWithoutWriterAreNamedAndNothingIsWritten)
{
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("efd-contrib-faltante"))).filePath(QStringLiteral("saida"));
    removeBlocoEfdContrib(QStringLiteral("C"));
    removeBlocoEfdContrib(QStringLiteral("M"));
    GeracaoEfdContrib g = geracao(pasta);
    try {
        GeraArquivoEfdContrib(g);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("blocos C, M"))) << e.what();
    }
    EXPECT_FALSE(QDir(pasta).exists());
}

TEST_F(EfdContribArquivo, C010CarriesTheCompanysCnpj)
{
    GeracaoEfdContrib g = geracao(QString());
    GravaAberturaBlocoC(g);
    EXPECT_EQ(g.arquivo.conteudo(), QByteArray("|C001|0|\r\n|C010|11222333000181|2|\r\n"));
}

TEST_F(EfdContribArquivo, BlockMDefaultsComeFromTheCompanysSettings)
{
    const ParametrosBlocoM p = CarregaParametrosBlocoM(shared::mainConnection().IBTransaction, 10501);
    EXPECT_EQ(p.numeroCampoM205, 12);
    EXPECT_EQ(p.codRecM205, QStringLiteral("691201"));
    EXPECT_EQ(p.contribSocialPIS, 1);
    EXPECT_EQ(p.numeroCampoM605, 8);  // empty column: the form's default
    EXPECT_EQ(p.codRecM605, QStringLiteral("810902"));
    EXPECT_EQ(p.contribSocialCOFINS, 51);
    const ParametrosBlocoM semLinha = CarregaParametrosBlocoM(shared::mainConnection().IBTransaction, 999999);
    EXPECT_EQ(semLinha.numeroCampoM205, 8);
    EXPECT_EQ(semLinha.contribSocialPIS, 0);
}

TEST_F(EfdContribArquivo, LayoutVersionHasThreeDigits)
{
    const struct {
        const char* valor;
        QString esperado;
    } casos[] = {{"null", QStringLiteral("000")}, {"0", QStringLiteral("000")}, {"6", QStringLiteral("006")}};
    for (const auto& caso : casos) {
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = %1").arg(QLatin1String(caso.valor))});
        EXPECT_EQ(RetornaVersaoLayoutEfdContrib(shared::mainConnection().IBTransaction), caso.esperado) << caso.valor;
    }
}

QString arquivoContabilTeste(const QString& nome, const QByteArray& cnpj, const QByteArray& inicio)
{
    const QString caminho = QDir(testsupport::workFolder(QStringLiteral("efd-contrib-contabil"))).filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("|0000|006|0|||" + inicio + "|31032025|EMPRESA|" + cnpj + "|SP|3509502||00|2|\r\n"
            "|0001|0|\r\n"
            "|0145|1|1000,00|600,00|400,00|Informa\xE7\xE3o|\r\n"
            "|0145|1|9,00|9,00|0,00||\r\n"
            "|9999|4|\r\n");
    return caminho;
}

TEST_F(EfdContribArquivo, Register0145IsCopiedFromTheAccountantsFileOfTheSameCompanyAndPeriod)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("efd-contrib-0145"));
    GeracaoEfdContrib g = geracao(pasta);
    g.arquivoContabil = arquivoContabilTeste(QStringLiteral("contador.txt"), "11222333000181", "01032025");
    const QString nome = GeraArquivoEfdContrib(g);
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    f.close();
    // One line only, unchanged (Windows-1252 kept).
    EXPECT_TRUE(conteudo.contains("\n|0145|1|1000,00|600,00|400,00|Informa\xE7\xE3o|\r\n"));
    EXPECT_FALSE(conteudo.contains("|0145|1|9,00|"));
    EXPECT_TRUE(conteudo.contains("|9900|0145|1|\r\n"));
    // The 0145 line brings block P.
    EXPECT_TRUE(conteudo.contains("\n|P001|"));
    confereLayoutEfdContrib(conteudo);

    const struct {
        const char* nome;
        QByteArray cnpj;
        QByteArray inicio;
    } recusas[] = {{"another CNPJ", "99888777000166", "01032025"}, {"another period", "11222333000181", "01022025"}};
    for (const auto& r : recusas) {
        QFile::remove(nome);
        GeracaoEfdContrib outra = geracao(pasta);
        outra.arquivoContabil = arquivoContabilTeste(QStringLiteral("outro.txt"), r.cnpj, r.inicio);
        try {
            GeraArquivoEfdContrib(outra);
            ADD_FAILURE() << r.nome << ": no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("linha 1: |0000|"))) << r.nome << ": " << e.what();
        }
        EXPECT_FALSE(QFile::exists(nome)) << r.nome;
    }
}

}  // namespace

namespace {

// Company 10521 keeps accounts by document (non-cumulative regime); type
// 10521 is marked for the file with a cash-sale and a term-sale account.
// Documents: 10521 in March without installments (cash), 10522 in March
// with an installment a day after issue (term), 10523 in April.
class EfdContribVerificacoes : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (10521, 'E21', 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values (10522, 'C22', 'CLIENTE', 'CLIENTE', 'F')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values (10523, 'C21', 'OUTRO', 'OUTRO', 'F')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, NO_COD_INC_TRIB) values (10521, 10521, 'A', 1)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10521, 'CAMPINAS', 'SP', 3509502)",
            "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA)"
            " values (10521, '01', 'A', 4, '1.1.01''VISTA', 'VENDAS A VISTA')",
            "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA)"
            " values (10522, '01', 'A', 4, '1.1.02', 'VENDAS A PRAZO')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_PIS_COFINS,"
            " ID_PLANO_CONTA_CONTAB, ID_PLANO_CONTA_CONTAB_PRAZO) values (10521, 'V21', 'VENDA', 2, '5102', 'S', 10521, 10522)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
            " values (10521, 10521, 10521, 10522, 3, '2025-03-10', '2025-03-10', 55)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
            " values (10522, 10521, 10521, 10522, 5, '2025-03-11', '2025-03-11', 55)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL, CD_CTA)"
            " values (10523, 10521, 10521, 10522, 3, '2025-04-01', '2025-04-01', 55, 'ANTIGA')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10521, 'P21', 'PRODUTO', 'UN')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, CD_CST_PIS, PO_PIS,"
            " CD_CST_COFINS, PO_COFINS) values (10521, 10521, 10521, 'PRODUTO', 0, '01', 1.65, '01', 0)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO,"
            " VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) values (10521, 10522, 10521, 1, 40, '2025-03-11', '2025-03-11', 10, 10522, 0, 1)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO,"
            " VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) values (10522, 10522, 10521, 1, 40, '2025-03-11', '2025-03-12', 10, 10522, 0, 1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static GeracaoEfdContrib geracao()
    {
        GeracaoEfdContrib g;
        g.tr = &shared::mainConnection().IBTransaction;
        g.idEmpresa = 10521;
        g.dtInicial = QDate(2025, 3, 1);
        g.dtFinal = QDate(2025, 3, 31);
        g.blocoM.contribSocialPIS = 1;
        g.blocoM.contribSocialCOFINS = 1;
        return g;
    }
};

TEST_F(EfdContribVerificacoes, EachCheckRefusesWithItsMessageAndThenPasses)
{
    using platform::ui::Script;
    const bool roteiro = Script::installed();
    if (!roteiro)
        Script::install();
    const struct {
        const char* nome;
        QStringList falha;
        QStringList desfaz;
        std::function<void(GeracaoEfdContrib&)> ajuste;
        QString mensagem;
    } casos[] = {
        {"IPI CST without rate",
         {"update CAD_PRODUTO set CD_CST_IPI_SAI = '50' where ID_PRODUTO = 10521"},
         {"update CAD_PRODUTO set CD_CST_IPI_SAI = null where ID_PRODUTO = 10521"},
         nullptr,
         QStringLiteral("Faltou informar a Alíquota do IPI das Saídas, na aba 3 (Tributação) de alguns produtos com CST do IPI.")},
        {"COFINS entry CST without rate",
         {"update CAD_PRODUTO set CD_CST_COFINS_ENT = '50' where ID_PRODUTO = 10521"},
         {"update CAD_PRODUTO set CD_CST_COFINS_ENT = null where ID_PRODUTO = 10521"},
         nullptr,
         QStringLiteral("Faltou informar a Alíquota da COFINS das Entradas, na aba 3 (Tributação) de alguns produtos com CST da COFINS.")},
        {"social-security rate only checked with the contribution on",
         {"update CAD_PRODUTO set PO_CONTRIB_PREVIDENCIA = 1.5 where ID_PRODUTO = 10521",
          "update CAD_PESSOA_EFD set CD_INC_TRIB = 1 where ID_PESSOA_EFD = 10521"},
         {"update CAD_PRODUTO set PO_CONTRIB_PREVIDENCIA = null where ID_PRODUTO = 10521",
          "update CAD_PESSOA_EFD set CD_INC_TRIB = null where ID_PESSOA_EFD = 10521"},
         nullptr,
         QStringLiteral("Faltou informar o Código da Atividade de Contribuição Previdenciária, na aba 3 (Tributação) de alguns produtos com "
                        "Alíquota da Contribuição Previdenciária.")},
        {"two people with two billing addresses: the lower code named",
         {"insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10521, 10522, 10521, '13000000', 'A', 'S')",
          "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10522, 10522, 10521, '13000000', 'B', 'S')",
          "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10523, 10523, 10521, '13000000', 'C', 'S')",
          "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10524, 10523, 10521, '13000000', 'D', 'S')"},
         {"delete from CAD_END_PESSOA where ID_END_PESSOA between 10521 and 10524"},
         nullptr,
         QStringLiteral("A geração do arquivo foi abortada pois existe inconsistência no banco de dados: O cliente/fornecedor com código "
                        "C21 tem mais de um endereço de faturamento.")},
        {"PIS item at a rate needs the PIS code", {}, {}, [](GeracaoEfdContrib& g) { g.blocoM.contribSocialPIS = 0; },
         QStringLiteral("Faltou informar o Código da contribuição social do PIS na aba 2.PIS.")},
        {"non-cumulative regime refuses a cumulative PIS code", {}, {}, [](GeracaoEfdContrib& g) { g.blocoM.contribSocialPIS = 51; },
         QStringLiteral("O Código da Contribuição Social do PIS não é compatível com o Código da Incidência Tributária no Período.")},
        {"non-cumulative regime refuses field 12 of M200", {}, {}, [](GeracaoEfdContrib& g) { g.blocoM.numeroCampoM205 = 12; },
         QStringLiteral("O Número do Campo Registro 200 não é compatível com o Código da Incidência Tributária no Período .")},
        {"cumulative regime refuses field 8 of M600",
         {"update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 2 where ID_PESSOA_EFD = 10521"},
         {"update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 1 where ID_PESSOA_EFD = 10521"},
         [](GeracaoEfdContrib& g) {
             g.blocoM.contribSocialPIS = 51;
             g.blocoM.contribSocialCOFINS = 51;
             g.blocoM.numeroCampoM205 = 12;
         },
         QStringLiteral("O Número do Campo Registro 600 não é compatível com o Código da Incidência Tributária no Período .")},
        {"a marked type without its term-sale account, used or not",
         {"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_PIS_COFINS,"
          " ID_PLANO_CONTA_CONTAB) values (10522, 'V22', 'OUTRA', 2, '5102', 'S', 10521)"},
         {"delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 10522"},
         nullptr,
         QStringLiteral("Não foi informada a conta contábil para uma ou mais naturezas de operações marcadas para geração do EFD Contribuições.")},
    };
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("efd-contrib-checks"))).filePath(QStringLiteral("saida"));
    for (const auto& caso : casos) {
        testsupport::execute(caso.falha);
        Script::clearShown();
        GeracaoEfdContrib g = geracao();
        g.pasta = pasta;
        if (caso.ajuste)
            caso.ajuste(g);
        EXPECT_THROW(GeraArquivoEfdContrib(g), platform::SilentAbort) << caso.nome;
        ASSERT_EQ(Script::shown().size(), 1u) << caso.nome;
        EXPECT_EQ(Script::shown()[0].text.toStdString(), caso.mensagem.toStdString()) << caso.nome;
        EXPECT_FALSE(QDir(pasta).exists()) << caso.nome;
        testsupport::execute(caso.desfaz);
    }
    // Nothing was stamped by the refused runs.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cd_cta from mov_nf_comercio where id_nf_comercio = 10521")), QStringLiteral("null"));
    Script::clearShown();
    EXPECT_NO_THROW(ValidaDados(geracao()));
    EXPECT_TRUE(Script::shown().empty());
    // PIS items at rate 0 only: no code needed.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set PO_PIS = 0 where ID_NF_COMERCIO_ITEM = 10521"});
    GeracaoEfdContrib semCodigo = geracao();
    semCodigo.blocoM.contribSocialPIS = 0;
    EXPECT_NO_THROW(ValidaDados(semCodigo));
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set PO_PIS = 1.65 where ID_NF_COMERCIO_ITEM = 10521"});
    if (!roteiro)
        Script::uninstall();
}

TEST_F(EfdContribVerificacoes, EveryDocumentOfThePeriodIsStampedWithItsAccount)
{
    auto& tr = shared::mainConnection().IBTransaction;
    EXPECT_FALSE(DocumentoAPrazo(tr, 10521));
    EXPECT_TRUE(DocumentoAPrazo(tr, 10522));
    EXPECT_EQ(RetornaContaContabilDocumento(tr, 10521), QStringLiteral("1.1.01'VISTA"));
    EXPECT_EQ(RetornaContaContabilDocumento(tr, 10522), QStringLiteral("1.1.02"));

    const auto contas = [] {
        return QStringList{testsupport::readFromSecondAttachment(databasePath(),
                                                                 QStringLiteral("select cd_cta from mov_nf_comercio where id_nf_comercio = 10521")),
                           testsupport::readFromSecondAttachment(databasePath(),
                                                                 QStringLiteral("select cd_cta from mov_nf_comercio where id_nf_comercio = 10522")),
                           testsupport::readFromSecondAttachment(databasePath(),
                                                                 QStringLiteral("select cd_cta from mov_nf_comercio where id_nf_comercio = 10523"))};
    };
    GeracaoEfdContrib g = geracao();
    EXPECT_EQ(AtualizaContaDocumentos(g), 2);
    // Committed (seen by another attachment); April's document keeps its code.
    const QStringList esperadas{QStringLiteral("1.1.01'VISTA"), QStringLiteral("1.1.02"), QStringLiteral("ANTIGA")};
    EXPECT_EQ(contas(), esperadas);
    GeracaoEfdContrib segunda = geracao();
    EXPECT_EQ(AtualizaContaDocumentos(segunda), 2);
    EXPECT_EQ(contas(), esperadas);

    // A cumulative company on the cash basis keeps no accounts by document.
    testsupport::execute({"update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 2, NO_IND_REG_CUM = 1 where ID_PESSOA_EFD = 10521",
                          "update MOV_NF_COMERCIO set CD_CTA = 'X' where ID_NF_COMERCIO = 10521"});
    GeracaoEfdContrib caixa = geracao();
    EXPECT_EQ(AtualizaContaDocumentos(caixa), 0);
    EXPECT_EQ(RetornaContaContabilDocumento(tr, 10521), QString());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cd_cta from mov_nf_comercio where id_nf_comercio = 10521")), QStringLiteral("X"));
    testsupport::execute({"update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 1, NO_IND_REG_CUM = null where ID_PESSOA_EFD = 10521"});
}

}  // namespace

namespace {

// Company 10531: 3 participants (a Brazilian firm with a dotted IE, a
// person with an IE, a foreign firm), 5 products over 2 documents of
// March and one of another company, 4 operation types marked for the
// file sharing 1 account, and 0145 from its settings.
class EfdContribBloco0 : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (10531, 'BRASIL T', '1058')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (10532, 'EXTERIOR T', '0434')",
            "update TAB_ESTADO set ID_PAIS = 10531 where SG_ESTADO = 'SP'",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO, ID_PAIS) values ('EX', 'EXTERIOR', 2, 99, 10532)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10531, 'CAMPINAS', 'SP', 3509502)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10532, 'BUENOS AIRES', 'EX', 9999999)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (10531, 'E31', 'EMPRESA|CONTRIB', 'EMPRESA', 'S', 'J', '11222333000181', '123.456.789-0')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10531, 10531, 10531, '13000000', 'RUA E', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD, NO_IND_NAT_PJ, NO_COD_INC_TRIB,"
            " NO_IND_APRO_CRED, NO_COD_TIPO_CONT, CD_INC_TRIB, VL_REC_TOT, VL_REC_ATIV, VL_REC_DEMAIS_ATIV)"
            " values (10531, 10531, 'A', '2', 0, 1, 1, 1, '1', 1000, 600, 400)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (10532, 'P1', 'FIRMA', 'FIRMA', 'J', '44555666000199', '110.042.490-114')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (10533, 'P2', 'PESSOA', 'PESSOA', 'F', '12345678909', '12.345.678-9')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_IE_RG) values (10534, 'P3', 'EXTERIOR', 'EXT', 'J', 'isento')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10532, 10532, 10531, '13000001', 'RUA F', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10534, 10534, 10532, '00000000', 'CALLE', 'S')",
            "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA, ST_CTA_EMPRESA)"
            " values (10531, '01', 'A', 4, '3.1.01', 'RECEITA', 'S')",
        };
        for (int t = 1; t <= 4; ++t)
            sql << QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                  " ST_SPED_PIS_COFINS, ID_MODELO_DOC_FISCAL, ID_PLANO_CONTA_CONTAB, ID_PLANO_CONTA_CONTAB_PRAZO)"
                                  " values (%1, 'T%2', 'TIPO %2', 'VENDA %2', 2, '5102', 'S', 55, 10531, 10531)")
                       .arg(10530 + t)
                       .arg(t);
        for (int p = 1; p <= 5; ++p)
            sql << QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, DS_CODIGO_IPI)"
                                  " values (%1, 'Q%2', 'PROD %2', 'PRODUTO %2', 'UN', '8471.30.1%2')")
                       .arg(10530 + p)
                       .arg(p);
        const struct {
            int id, empresa, parte, tipo;
            const char* data;
        } docs[] = {{10531, 10531, 10532, 10531, "2025-03-10"}, {10532, 10531, 10533, 10532, "2025-03-11"},
                    {10533, 10531, 10534, 10531, "2025-03-12"}, {10534, 10531, 10532, 10531, "2025-04-01"}};
        for (const auto& d : docs)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                                  " DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL) values (%1, %2, %3, %4, 3, '%5', '%5', 55)")
                       .arg(d.id)
                       .arg(d.empresa)
                       .arg(d.tipo)
                       .arg(d.parte)
                       .arg(QLatin1String(d.data));
        const int itens[][2] = {{10531, 10531}, {10531, 10532}, {10532, 10533}, {10532, 10534}, {10533, 10535}, {10533, 10531}};
        int n = 0;
        for (const auto& i : itens)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO)"
                                  " values (%1, %2, %3, 'X', 0)")
                       .arg(10531 + n++)
                       .arg(i[0])
                       .arg(i[1]);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const QString& b : {QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("P")})
            if (!blocoEfdContribRegistrado(b)) {
                registraBlocoEfdContrib(b, [b](GeracaoEfdContrib& g) {
                    if (b == QLatin1String("C"))
                        GravaAberturaBlocoC(g);
                    else
                        g.arquivo.grava(b + QStringLiteral("001"), {QStringLiteral("1")});
                    GravaEncerramentoBloco(g, b.at(0));
                });
                substituidos_ << b;
            }
    }
    void TearDown() override
    {
        for (const QString& b : substituidos_)
            removeBlocoEfdContrib(b);
        DatabaseSuite::TearDown();
    }
    static GeracaoEfdContrib geracao()
    {
        GeracaoEfdContrib g;
        g.tr = &shared::mainConnection().IBTransaction;
        g.idEmpresa = 10531;
        g.dtInicial = QDate(2025, 3, 1);
        g.dtFinal = QDate(2025, 3, 31);
        g.pasta = testsupport::workFolder(QStringLiteral("efd-contrib-bloco0"));
        g.blocoM.contribSocialPIS = 1;
        g.blocoM.contribSocialCOFINS = 1;
        return g;
    }
    static QByteArray gera(GeracaoEfdContrib& g)
    {
        QFile f(GeraArquivoEfdContrib(g));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QStringList substituidos_;
};

QList<QByteArray> linhasDo(const QByteArray& arquivo, const QByteArray& reg)
{
    QList<QByteArray> r;
    for (const QByteArray& l : arquivo.split('\n'))
        if (l.startsWith("|" + reg + "|"))
            r << l.chopped(1);
    return r;
}

TEST_F(EfdContribBloco0, DeclaresCompanyParticipantsUnitsItemsTypesAndAccounts)
{
    testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6, DT_ALT_INC_CTA = '2024-01-01'"});
    GeracaoEfdContrib g = geracao();
    const QByteArray arquivo = gera(g);
    confereLayoutEfdContrib(arquivo);
    const int unidades = testsupport::readValue(QStringLiteral("select count(*) from tab_unid_medida")).toInt();
    const int tipos = testsupport::readValue(QStringLiteral("select count(*) from tab_nat_operacao where id_modelo_doc_fiscal is not null"
                                                            " and st_sped_pis_cofins = 'S'")).toInt();
    EXPECT_EQ(tipos, 4);
    EXPECT_EQ(linhasDo(arquivo, "0150").size(), 3);
    EXPECT_EQ(linhasDo(arquivo, "0190").size(), unidades);
    EXPECT_EQ(linhasDo(arquivo, "0200").size(), 5);
    EXPECT_EQ(linhasDo(arquivo, "0500").size(), 1);
    // 3 + units + 5 + 4 + 1 + the 8 single lines (23 with 2 units).
    EXPECT_EQ(linhasDo(arquivo, "0990").value(0), "|0990|" + QByteArray::number(3 + unidades + 5 + 4 + 1 + 8) + "|");

    EXPECT_EQ(linhasDo(arquivo, "0000").value(0),
              "|0000|006|0|||01032025|31032025|EMPRESA CONTRIB|11222333000181|SP|3509502||00|2|");
    EXPECT_EQ(linhasDo(arquivo, "0110").value(0), "|0110|1|1|1||");
    EXPECT_EQ(linhasDo(arquivo, "0140").value(0), "|0140|E31|EMPRESA CONTRIB|11222333000181|SP|1234567890|3509502|||");
    EXPECT_EQ(linhasDo(arquivo, "0145").value(0), "|0145|1|1000,00|600,00|400,00||");
    EXPECT_TRUE(arquivo.contains("\n|P001|"));
    const QList<QByteArray> participantes = linhasDo(arquivo, "0150");
    EXPECT_EQ(participantes.value(0), "|0150|P1|FIRMA|1058|44555666000199||110042490114|3509502||RUA F||||");
    EXPECT_EQ(participantes.value(1), "|0150|P2|PESSOA|0||12345678909||||||||");
    EXPECT_EQ(participantes.value(2), "|0150|P3|EXTERIOR|434||||||CALLE||||");
    EXPECT_EQ(linhasDo(arquivo, "0200").value(0), "|0200|Q1|PRODUTO 1|||UN|00|84713011||84||0,00|");
    EXPECT_EQ(linhasDo(arquivo, "0450").value(0), "|0450|000001|INFORMACOES COMPLEMENTARES:|");
    EXPECT_EQ(linhasDo(arquivo, "0500").value(0), "|0500|01012024|01|A|4|3.1.01|RECEITA||11222333000181|");
}

TEST_F(EfdContribBloco0, OpeningRegisterKindSituationAndReceipt)
{
    const struct {
        const char* nome;
        int tipoEnvio;
        int situacao;
        QByteArray inicio;
    } casos[] = {
        {"original keeps the receipt out", 0, 5, "|0000|006|0|||01032025|"},
        {"rectifying writes it", 1, 2, "|0000|006|1|2|REC-123|01032025|"},
    };
    testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6"});
    for (const auto& caso : casos) {
        GeracaoEfdContrib g = geracao();
        g.tipoEnvio = caso.tipoEnvio;
        g.tipoOperacao = caso.situacao;
        g.numeroReciboAnterior = QStringLiteral("REC-123");
        EXPECT_TRUE(linhasDo(gera(g), "0000").value(0).startsWith(caso.inicio)) << caso.nome;
    }
    // Without the settings row the version is "000".
    testsupport::execute({"update CAD_PESSOA_EFD set ID_NOSSA_EMPRESA = 10599 where ID_PESSOA_EFD = 10531"});
    GeracaoEfdContrib g = geracao();
    try {
        EXPECT_TRUE(linhasDo(gera(g), "0000").value(0).startsWith("|0000|000|0|||01032025|31032025||||||||"));
    } catch (...) {
        ADD_FAILURE() << "run failed";
    }
    testsupport::execute({"update CAD_PESSOA_EFD set ID_NOSSA_EMPRESA = 10531 where ID_PESSOA_EFD = 10531"});
}

}  // namespace
