#include "fiscal/UnEfdContribuicoes.h"
#include "fiscal/UnEfdContribuicoesBlocoC.h"
#include "fiscal/UnEfdContribuicoesBlocoM.h"
#include "fiscal/UnEfdContribuicoesBlocoP.h"
#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnEfdContribuicoesVerificacoes.h"
#include "platform/core/Messages.h"
#include "platform/core/Abort.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "support/ConferenciaFiscal.h"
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
        {"half up away from zero", QVariant::fromValue(dec("-1234.565")), 'N', 0, 2, QStringLiteral("-1234,57")},
        {"a negative that rounds to zero", QVariant::fromValue(dec("-0.004")), 'N', 0, 2, QStringLiteral("0,00")},
        {"five places from four", QVariant::fromValue(dec("2.5")), 'N', 0, 5, QStringLiteral("2,50000")},
        {"rate with 4 places", QVariant::fromValue(dec("1.65")), 'N', 0, 4, QStringLiteral("1,6500")},
        {"large amount", QVariant::fromValue(dec("987654321012.99")), 'N', 0, 2, QStringLiteral("987654321012,99")},
        {"no places", QVariant::fromValue(dec("101.5")), 'N', 0, 0, QStringLiteral("102")},
        {"null number", QVariant(), 'N', 0, 2, QStringLiteral("0,00")},
        {"text in Brazilian form", QStringLiteral("1.234,5"), 'N', 0, 2, QStringLiteral("1234,50")},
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
    GeraBlocoD(g);
    GeraBlocoF(g);
    GeraBlocoI(g);
    GeraBloco1(g);
    GeraBloco9(g);
    const QByteArray& c = g.arquivo.conteudo();
    // Block I (I001/I990) opens and closes in every file from July 2013.
    for (const char* bloco : {"D", "F", "I", "1"}) {
        EXPECT_TRUE(c.contains(QByteArray("|") + bloco + "001|1|\r\n")) << bloco;
        EXPECT_TRUE(c.contains(QByteArray("|") + bloco + "990|2|\r\n")) << bloco;
    }
    // No conditional entry present: 42 lines of 9900.
    EXPECT_EQ(g.arquivo.linhasRegistro(QStringLiteral("9900")), 42);
    EXPECT_TRUE(c.contains("|9900|9900|42|\r\n"));
    EXPECT_TRUE(c.contains("|9900|F990|1|\r\n|9900|I001|1|\r\n|9900|I990|1|\r\n|9900|M001|"));
    EXPECT_TRUE(c.contains("|9900|0145|0|\r\n"));
    EXPECT_TRUE(c.contains("|9900|P100|0|\r\n"));
    EXPECT_TRUE(c.contains("|9900|A001|0|\r\n"));
    EXPECT_TRUE(c.contains("|9900|9990|1|\r\n|9900|9999|1|\r\n"));
    EXPECT_FALSE(c.contains("|9900|C120|"));
    const auto ultimo = ultimasLinhasEfdContrib(c);
    EXPECT_EQ(ultimo["9990"], "|9990|45|\r");  // 1 + 42 + 2
    const int total = 2 + 4 * 2 + 45;
    EXPECT_EQ(ultimo["9999"], QByteArray("|9999|") + QByteArray::number(total) + "|\r");
    EXPECT_EQ(c.count("\r\n"), total);

    // C120 and M210 present: 44 entries.
    GeracaoEfdContrib com;
    com.arquivo.grava(QStringLiteral("C120"), {});
    com.arquivo.grava(QStringLiteral("M210"), {});
    GeraBloco9(com);
    EXPECT_TRUE(com.arquivo.conteudo().contains("|9900|9900|44|\r\n"));
    EXPECT_TRUE(com.arquivo.conteudo().contains("|9900|C120|1|\r\n"));
    EXPECT_TRUE(com.arquivo.conteudo().contains("|9900|M210|1|\r\n"));
}

// Field counts of the registers, from the Guia Prático da EFD-Contribuições
// (REG included).
const QMap<QByteArray, int>& camposLayoutEfdContrib()
{
    static const QMap<QByteArray, int> campos{
        {"0000", 14}, {"0001", 2}, {"0100", 14}, {"0110", 5}, {"0140", 9}, {"0145", 6}, {"0150", 13}, {"0190", 3},
        {"0200", 12}, {"0400", 3}, {"0450", 3}, {"0500", 9}, {"0990", 2}, {"A001", 2}, {"A990", 2}, {"C001", 2},
        {"C010", 3}, {"C100", 29}, {"C110", 3}, {"C120", 6}, {"C170", 37}, {"C990", 2}, {"D001", 2}, {"D990", 2},
        {"F001", 2}, {"F990", 2}, {"I001", 2}, {"I990", 2}, {"M001", 2}, {"M200", 13}, {"M205", 4}, {"M210", 16}, {"M400", 5}, {"M410", 5},
        {"M600", 13}, {"M605", 4}, {"M610", 16}, {"M800", 5}, {"M810", 5}, {"M990", 2}, {"P001", 2}, {"P010", 2},
        {"P100", 12}, {"P200", 7}, {"P990", 2}, {"1001", 2}, {"1990", 2}, {"9001", 2}, {"9900", 3}, {"9990", 2},
        {"9999", 2},
    };
    return campos;
}

// The accountant (CPF, CRC) and the office (CNPJ, billing address in the
// city given) the Guia's 0100 requires, for `empresa`; keys from `base`.
QStringList contabilistaEfd(int empresa, int base, int cidade)
{
    return {QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_REG_CONS_REGIONAL)"
                           " values (%1, 'CT%1', 'CONTADOR', 'CONTADOR', 'F', '12345678909', 'SP-123456')")
                .arg(base),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (%1, 'ES%1', 'ESCRITORIO', 'ESCRITORIO', 'J', '55666777000181')")
                .arg(base + 1),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
                           " values (%1, %1, %2, '13000090', 'RUA DO ESCRITORIO', 'S')")
                .arg(base + 1)
                .arg(cidade),
            QStringLiteral("update CAD_PESSOA_EFD set ID_CONTABILISTA = %1, ID_ESCRITORIO_CONTAB = %2 where ID_NOSSA_EMPRESA = %3")
                .arg(base)
                .arg(base + 1)
                .arg(empresa)};
}

// Framing, CR LF, block order, field counts, the x990 counts and 9999,
// then the independent check of the Guia's layout and rules.
void confereLayoutEfdContrib(const QByteArray& arquivo)
{
    ASSERT_TRUE(arquivo.endsWith("\r\n"));
    EXPECT_EQ(arquivo.count('\n'), arquivo.count("\r\n"));
    for (const QString& falta : conferencia::confereEfdContribuicoes(arquivo))
        ADD_FAILURE() << falta.toStdString();
    const QByteArray ordem = "0ACDFIMP19";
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

// Company 10501 (code 15), without documents.
class EfdContribArquivo : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (10501, '15', 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, NO_CAMPO_REG_M200, CD_RECEITA_PIS,"
            " CD_CONTRIBUICAO_SOCIAL_PIS, CD_CONTRIBUICAO_SOCIAL_COFINS, CD_ATIVIDADE_EFD) values (10501, 10501, 'A', 12, '691201', 1, 51, '2')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10509, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10501, 10501, 10509, '13000000', 'RUA E', 'S')",
        });
        testsupport::execute(contabilistaEfd(10501, 10597, 10509));
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6"});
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
    registraBlocoEfdContrib(QStringLiteral("C"), GeraBlocoC);
    registraBlocoEfdContrib(QStringLiteral("M"), GeraBlocoM);
    EXPECT_TRUE(blocosEfdContribFaltantes().isEmpty());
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

// 0000 COD_VER of the period: 006 from 2020, whatever an empty or older
// setting says; a later layout typed in the setting is kept.
TEST_F(EfdContribArquivo, LayoutVersionOfThePeriodInThreeDigits)
{
    const struct {
        const char* valor;
        QString esperado;
    } casos[] = {{"null", QStringLiteral("006")}, {"0", QStringLiteral("006")}, {"5", QStringLiteral("006")}, {"7", QStringLiteral("007")}};
    for (const auto& caso : casos) {
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = %1").arg(QLatin1String(caso.valor))});
        EXPECT_EQ(RetornaVersaoLayoutEfdContrib(shared::mainConnection().IBTransaction, QDate(2025, 3, 1)), caso.esperado) << caso.valor;
    }
    EXPECT_EQ(VersaoLayoutEfdContribPeriodo(QDate(2019, 6, 1), 5), QStringLiteral("005"));
    EXPECT_THROW(VersaoLayoutEfdContribPeriodo(QDate(2019, 6, 1), 0), std::runtime_error);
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
    } recusas[] = {{"another CNPJ", "99888777000100", "01032025"}, {"another period", "11222333000181", "01022025"}};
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
         QStringLiteral("O Código da Contribuição Social do PIS não é compatível com o Código da Incidência Tributária no Período."
                        " Informe-o na aba \"2. PIS\", campo \"Código da Contribuição Social\" (de 51 a 54 ou 72 para a"
                        " incidência cumulativa, de 01 a 04 ou 71 para a não cumulativa).")},
        {"non-cumulative regime refuses field 12 of M200", {}, {}, [](GeracaoEfdContrib& g) { g.blocoM.numeroCampoM205 = 12; },
         QStringLiteral("O Número do Campo Registro 200 não é compatível com o Código da Incidência Tributária no Período . Informe"
                        " o do PIS na aba \"2. PIS\", campo \"Número do Campo Registro M200\" (ou, para as próximas gerações, nas"
                        " Informações para EFD da empresa, aba \"5. EFD Contribuições\"): 8 para a incidência não cumulativa.")},
        {"cumulative regime refuses field 8 of M600",
         {"update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 2 where ID_PESSOA_EFD = 10521"},
         {"update CAD_PESSOA_EFD set NO_COD_INC_TRIB = 1 where ID_PESSOA_EFD = 10521"},
         [](GeracaoEfdContrib& g) {
             g.blocoM.contribSocialPIS = 51;
             g.blocoM.contribSocialCOFINS = 51;
             g.blocoM.numeroCampoM205 = 12;
         },
         QStringLiteral("O Número do Campo Registro 600 não é compatível com o Código da Incidência Tributária no Período . Informe"
                        " o da COFINS na aba \"3. COFINS\", campo \"Número do Campo Registro M600\" (ou, para as próximas"
                        " gerações, nas Informações para EFD da empresa, aba \"5. EFD Contribuições\"): 12 para a incidência"
                        " cumulativa.")},
        {"a marked type without its term-sale account, used or not",
         {"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_PIS_COFINS,"
          " ID_PLANO_CONTA_CONTAB) values (10522, 'V22', 'OUTRA', 2, '5102', 'S', 10521)"},
         {"delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 10522"},
         nullptr,
         QStringLiteral("Não foi informada a conta contábil para uma ou mais naturezas de operações marcadas para geração do EFD Contribuições."
                        " Informe-as em Naturezas de Operação, aba \"2. Regras\", \"2F. Contabilidade\", campos \"Conta Contábil"
                        " (à vista)\" e \"Conta Contábil (a prazo)\".")},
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
    // A cash document takes the cash-sale account, a term one (an
    // installment due after the issue) the term-sale account.
    const QHash<int, QString> lidas = ContasContabeisDocumentos(geracao());
    EXPECT_EQ(lidas.value(10521), QStringLiteral("1.1.01'VISTA"));
    EXPECT_EQ(lidas.value(10522), QStringLiteral("1.1.02"));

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
    EXPECT_FALSE(ContasContabeisDocumentos(geracao()).contains(10521));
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
            " values (10532, 'P1', 'FIRMA', 'FIRMA', 'J', '44555666000262', '110.042.490-114')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (10533, 'P2', 'PESSOA', 'PESSOA', 'F', '12345678909', '12.345.678-9')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_IE_RG) values (10534, 'P3', 'EXTERIOR', 'EXT', 'J', 'isento')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10532, 10532, 10531, '13000001', 'RUA F', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10534, 10534, 10532, '00000000', 'CALLE', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10533, 10533, 10531, '13000003', 'RUA P', 'S')",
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
        sql << contabilistaEfd(10531, 10597, 10531);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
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
        const QByteArray arquivo = f.readAll();
        for (const QString& falta : conferencia::confereEfdContribuicoes(arquivo))
            ADD_FAILURE() << falta.toStdString();
        return arquivo;
    }
};

QList<QByteArray> linhasDo(const QByteArray& arquivo, const QByteArray& reg)
{
    QList<QByteArray> r;
    for (const QByteArray& l : arquivo.split('\n'))
        if (l.startsWith("|" + reg + "|"))
            r << l.chopped(1);
    return r;
}

// The run shows the shared progress window, names the registers as it
// writes them and closes the window at the end.
TEST_F(EfdContribBloco0, TheRunShowsItsRegistersInTheProgressWindow)
{
    struct Gravado : shared::ProgressDisplay {
        void show() override { ++mostrado; }
        void setUp(const QString&, const QString& title, const QString&, int, int) override { titulos << title; }
        void step() override {}
        void close() override { ++fechado; }
        int mostrado = 0;
        int fechado = 0;
        QStringList titulos;
    } p;
    testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6, DT_ALT_INC_CTA = '2024-01-01'"});
    shared::setProgressDisplay(shared::ProgressKind::Process, &p);
    GeracaoEfdContrib g = geracao();
    gera(g);
    shared::setProgressDisplay(shared::ProgressKind::Process, nullptr);
    EXPECT_EQ(p.mostrado, 1);
    EXPECT_EQ(p.fechado, 1);
    EXPECT_TRUE(p.titulos.contains(QStringLiteral("Gerando Registro 0150..."))) << p.titulos.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(p.titulos.contains(QStringLiteral("Gerando Registro M990...")));
    // The documents' accounts are stamped under their own title, first.
    ASSERT_GT(g.documentosAtualizados, 0);
    EXPECT_EQ(p.titulos.value(0), QStringLiteral("Atualizando documentos..."));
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
    EXPECT_EQ(participantes.value(0), "|0150|P1|FIRMA|1058|44555666000262||110042490114|3509502||RUA F||||");
    EXPECT_EQ(participantes.value(1), "|0150|P2|PESSOA|1058||12345678909||3509502||RUA P||||");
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
        // The Guia's field 05: the receipt's 41 characters, in capitals.
        {"rectifying writes it", 1, 2, "|0000|006|1|2|0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E7F8A9B0|01032025|"},
    };
    testsupport::execute({"update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6"});
    for (const auto& caso : casos) {
        GeracaoEfdContrib g = geracao();
        g.tipoEnvio = caso.tipoEnvio;
        g.tipoOperacao = caso.situacao;
        g.numeroReciboAnterior = QStringLiteral(" 0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E7F8A9B0 ").toLower();
        EXPECT_TRUE(linhasDo(gera(g), "0000").value(0).startsWith(caso.inicio)) << caso.nome;
    }
    {
        // A receipt not of 41 characters is refused, naming 0000.
        GeracaoEfdContrib g = geracao();
        g.tipoEnvio = 1;
        g.numeroReciboAnterior = QStringLiteral("REC-123");
        try {
            gera(g);
            ADD_FAILURE() << "no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Registro 0000, empresa"))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("41 caracteres ('REC-123')"))) << e.what();
        }
    }
    // Without the settings row no 0000 can be written: refused, naming it.
    testsupport::execute({"update CAD_PESSOA_EFD set ID_NOSSA_EMPRESA = 10599 where ID_PESSOA_EFD = 10531"});
    GeracaoEfdContrib g = geracao();
    try {
        gera(g);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Registro 0000, empresa"))) << e.what();
    }
    testsupport::execute({"update CAD_PESSOA_EFD set ID_NOSSA_EMPRESA = 10531 where ID_PESSOA_EFD = 10531"});
}

}  // namespace

namespace {

// Company 10601 (code 61), non-cumulative, accounts by document, with the
// contribution on gross revenue; a small month of March 2025:
// - 10601 own cash sale, freight by the buyer, a complementary text and
//   two NF-e records (the latest is written): C3 CST 01 at 1,65 % (PIS
//   60,00), A1 and B2 CST 06, and a C3 item without PIS CST;
// - 10602 own term sale (account 3.1.02), no text: C3 CST 01 at 0,65 %
//   (PIS 40,00), A1 CST 06, B2 CST 05;
// - 10603 received purchase with a typed key, no plan, no freight type;
// - 10604 own import (CFOP 3102) with its import data;
// - 10605 denied NF-e and 10606 complementary NF-e (short C100);
// - left out: 10607 (type not marked), 10608 (April), 10609 (cancelled).
// A1 (nature 101, output rate 0) is sold for 100,00 + 50,00 at the
// activity rate of 2,5 %, B2 (nature 102, output rate 1,65) for 30,00 +
// 40,00 at 1 %.
class EfdContribMes : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (10601, 'BRASIL', '1058')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO, ID_PAIS) values ('SP', 'SAO PAULO', 2, 35, 10601)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10601, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (10601, '61', 'EMPRESA MES', 'EMPRESA MES', 'S', 'J', '11222333000181', '1234567890')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10601, 10601, 10601, '13000000', 'RUA E', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, CD_ATIVIDADE_EFD, NO_IND_NAT_PJ, NO_COD_INC_TRIB,"
            " NO_IND_APRO_CRED, NO_COD_TIPO_CONT, CD_INC_TRIB, VL_REC_TOT, VL_REC_ATIV, VL_REC_DEMAIS_ATIV, CD_CONTRIB_PREVIDENCIA)"
            " values (10601, 10601, 'A', '2', 0, 1, 1, 1, '1', 9000, 8000, 1000, '299101')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (10602, 'C1', 'CLIENTE', 'CLIENTE', 'J', '44555666000262')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (10603, 'F1', 'FORNECEDOR', 'FORNECEDOR', 'J', '77888999000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values (10604, 'X1', 'EXTERIOR', 'EXTERIOR', 'J')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (10602, 'ARGENTINA', '0639')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO, ID_PAIS) values ('EX', 'EXTERIOR', 2, 99, 10602)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10602, 'BUENOS AIRES', 'EX', 9999999)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10604, 10604, 10602, '00000000', 'CALLE', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA) values (10602, 10602, 10601, '13000001', 'RUA C', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (10603, 10603, 10601, '13000002', 'RUA F', '12', 'CENTRO', 'S')",
            "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA, ST_CTA_EMPRESA)"
            " values (10601, '01', 'A', 4, '3.1.01', 'VENDAS A VISTA', 'S')",
            "insert into TAB_PLANO_CONTA_CONTAB (ID_PLANO_CONTA_CONTAB, CD_NAT_CC, CD_IND_CTA, NO_NIVEL_CTA, CD_CTA, NM_CTA, ST_CTA_EMPRESA)"
            " values (10602, '01', 'A', 4, '3.1.02', 'VENDAS A PRAZO', 'S')",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (10601, 'A VISTA', 1, 0)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2) values (10602, '30/60', 2, 30, 60)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, DS_CODIGO_IPI, CD_NATUREZA_RECEITA_CST_PIS,"
            " CD_NATUREZA_RECEITA_CST_COFINS, PO_PIS_SAI, PO_COFINS_SAI, CD_ATIVIDADE_PREVIDENCIA, PO_CONTRIB_PREVIDENCIA)"
            " values (10601, 'A1', 'PRODUTO A', 'PRODUTO A', 'UN', '84713011', '101', '101', 0, 0, '12345678', 2.5)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, DS_CODIGO_IPI, CD_NATUREZA_RECEITA_CST_PIS,"
            " CD_NATUREZA_RECEITA_CST_COFINS, PO_PIS_SAI, PO_COFINS_SAI, CD_ATIVIDADE_PREVIDENCIA, PO_CONTRIB_PREVIDENCIA)"
            " values (10602, 'B2', 'PRODUTO B', 'PRODUTO B', 'UN', '84713012', '102', '202', 1.65, 7.6, '12345678', 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, DS_CODIGO_IPI)"
            " values (10603, 'C3', 'PRODUTO C', 'PRODUTO C', 'KG', '84713013')",
            "update TAB_PARAMETRO set NO_VERSAO_SPED_CONTRIB = 6, DT_ALT_INC_CTA = '2024-01-01'",
            "update or insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (2, '1 - POR CONTA DO DESTINATARIO (FOB)')",
        };
        // Operation types, all with their two accounts.
        const struct {
            int id;
            const char *codigo, *cfop, *marcado, *propria, *denegada;
            int movimento;
        } tipos[] = {{10601, "V", "5102", "S", "S", "N", 2}, {10602, "C", "1102", "S", "N", "N", 1}, {10603, "I", "3102", "S", "S", "N", 1},
                     {10604, "D", "5102", "S", "S", "S", 2}, {10605, "N", "5102", "N", "S", "N", 2}};
        for (const auto& t : tipos)
            sql << QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE,"
                                  " CD_CFOP, ST_SPED_PIS_COFINS, ST_NOTA_EMPRESA, ST_NFE_DENEGADA, ID_MODELO_DOC_FISCAL,"
                                  " ID_PLANO_CONTA_CONTAB, ID_PLANO_CONTA_CONTAB_PRAZO)"
                                  " values (%1, '%2', 'TIPO %2', 'TIPO %2', %3, '%4', '%5', '%6', '%7', 55, 10601, 10602)")
                       .arg(t.id)
                       .arg(QLatin1String(t.codigo))
                       .arg(t.movimento)
                       .arg(QLatin1String(t.cfop), QLatin1String(t.marcado), QLatin1String(t.propria), QLatin1String(t.denegada));
        const struct {
            int id, tipo, parte, estado, movimento, numero;
            const char *serie, *data, *extra;
        } docs[] = {
            {10601, 10601, 10602, 3, 2, 101, "1", "2025-03-03",
             ", ID_PLANO_PAGTO = 10601, ID_TP_FRETE = 2, VL_FRETE = 10, VL_TOTAL_NF = 3796.36, VL_PRODUTOS = 3786.36, VL_DESCONTO = 0,"
             " VL_BASE_ICMS = 3786.36, VL_ICMS = 681.54, VL_PIS = 60, VL_COFINS = 276.36,"
             " TX_MSG_FISCO = ' Pedido 77|A' || ascii_char(13) || ascii_char(10) || 'Entrega no local '"},
            {10602, 10601, 10602, 5, 2, 102, "1", "2025-03-10", ", ID_PLANO_PAGTO = 10602, VL_TOTAL_NF = 6243.85, VL_PRODUTOS = 6243.85,"
                                                                 " CD_CHAVE_ACESSO_NFE = '35250311222333000181550010000001021000001024',"
                                                                 " VL_PIS = 40, VL_COFINS = 184.62"},
            {10603, 10602, 10603, 3, 1, 5001, "2", "2025-03-12", ", CD_CHAVE_ACESSO_NFE = ' 35250377888999000181550020000050011000050013 ',"
                                                                  " VL_TOTAL_NF = 300, VL_PRODUTOS = 300, VL_PIS = 4.95, VL_COFINS = 22.80"},
            {10604, 10603, 10604, 3, 1, 103, "1", "2025-03-14", ", VL_TOTAL_NF = 500, VL_PRODUTOS = 500, TP_DI = 0, DS_DI = 'DI2025001',"
                                                                 " VL_PIS_IMP = 10.5, VL_COFINS_IMP = 48.25, NO_ACDRAW = '20250000001'"},
            {10605, 10604, 10602, 3, 2, 7, "1", "2025-03-20", ""},
            {10606, 10601, 10602, 3, 2, 104, "1", "2025-03-21", ", VL_TOTAL_NF = 10"},
            {10607, 10605, 10602, 3, 2, 105, "1", "2025-03-22", ""},
            {10608, 10601, 10602, 3, 2, 106, "1", "2025-04-01", ""},
            {10609, 10601, 10602, 4, 2, 107, "1", "2025-03-25", ""},
        };
        for (const auto& d : docs)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                                  " DT_EMISSAO, DT_SINTEGRA, DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
                                  " NR_NOTA_FISCAL) values (%1, 10601, %2, %3, %4, '%5', '%5', '%5', 55, %6, '%7', %8)")
                       .arg(d.id)
                       .arg(d.tipo)
                       .arg(d.parte)
                       .arg(d.estado)
                       .arg(QLatin1String(d.data))
                       .arg(d.movimento)
                       .arg(QLatin1String(d.serie))
                       .arg(d.numero)
                << QStringLiteral("update MOV_NF_COMERCIO set ID_EMPRESA = 10601%1 where ID_NF_COMERCIO = %2").arg(QLatin1String(d.extra)).arg(d.id);
        // Items: document, number, product, total, PIS CST, rate, base and
        // value, COFINS CST, rate, base and value.
        const struct {
            int doc, numero, produto;
            const char *total, *cstPis, *poPis, *bcPis, *vlPis, *cstCofins, *poCofins, *bcCofins, *vlCofins;
        } itens[] = {
            {10601, 1, 10603, "3636.36", "'01'", "1.65", "3636.36", "60", "'01'", "7.6", "3636.36", "276.36"},
            {10601, 2, 10601, "100", "'06'", "0", "0", "0", "'06'", "0", "0", "0"},
            {10601, 3, 10602, "30", "'06'", "0", "0", "0", "'06'", "0", "0", "0"},
            {10601, 4, 10603, "20", "null", "null", "null", "null", "null", "null", "null", "null"},
            {10602, 1, 10603, "6153.85", "'01'", "0.65", "6153.85", "40", "'01'", "3", "6153.85", "184.62"},
            {10602, 2, 10601, "50", "'06'", "0", "0", "0", "'06'", "0", "0", "0"},
            {10602, 3, 10602, "40", "'05'", "0", "0", "0", "'05'", "0", "0", "0"},
            {10603, 1, 10601, "300", "'50'", "1.65", "300", "4.95", "'50'", "7.6", "300", "22.8"},
            {10604, 1, 10603, "500", "'50'", "0", "0", "0", "'50'", "0", "0", "0"},
            {10605, 1, 10603, "10", "'01'", "0", "0", "0", "'01'", "0", "0", "0"},
            {10606, 1, 10603, "10", "'01'", "0", "0", "0", "'01'", "0", "0", "0"},
            {10607, 1, 10601, "1000", "'01'", "1.65", "1000", "16.5", "'01'", "7.6", "1000", "76"},
            {10608, 1, 10601, "1000", "'01'", "1.65", "1000", "16.5", "'01'", "7.6", "1000", "76"},
            {10609, 1, 10601, "1000", "'01'", "1.65", "1000", "16.5", "'01'", "7.6", "1000", "76"},
        };
        for (const auto& i : itens)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                                  " NO_ITEM, QT_PRODUTO, VL_TOTAL, VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, CD_CFOP, VL_BASE_TOTAL_ICMS,"
                                  " PO_ALIQ_ICMS, VL_ICMS, CD_CST_IPI, CD_CST_PIS, PO_PIS, VL_BC_PIS, VL_PIS, CD_CST_COFINS, PO_COFINS,"
                                  " VL_BC_COFINS, VL_COFINS) values (%1, %2, %3, 'X', 0, %4, 2, %5, %5, '000', '%6', %5, 18,"
                                  " %5 * 0.18, '53', %7, %8, %9, %10, %11, %12, %13, %14)")
                       .arg(i.doc * 10 + i.numero)
                       .arg(i.doc)
                       .arg(i.produto)
                       .arg(i.numero)
                       .arg(QLatin1String(i.total))
                       .arg(QLatin1String(i.doc == 10603 ? "1102" : i.doc == 10604 ? "3102" : "5102"))
                       .arg(QLatin1String(i.cstPis), QLatin1String(i.poPis), QLatin1String(i.bcPis), QLatin1String(i.vlPis),
                            QLatin1String(i.cstCofins), QLatin1String(i.poCofins), QLatin1String(i.bcCofins), QLatin1String(i.vlCofins));
        sql << "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (10601, 10601, 'NFe35250311222333000181550010000001011000001019')"
            << "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (10602, 10601, 'NFe35250311222333000181550010000001011000001027')"
            << "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (10604, 10604, 'NFe35250311222333000181550010000001031000001030')"
            << "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (10605, 10605, 'NFe35250311222333000181550010000000071000000070')"
            << "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, ID_FINALIDADE_NFE)"
               " values (10606, 10606, 'NFe35250311222333000181550010000001041000001045', -265)"
            // The term sale's installment falls due after its issue.
            << "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO,"
               " VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) values (10602, 10602, 10601, 1, 40, '2025-03-10',"
               " '2025-04-09', 6243.85, 10602, 0, 1)";
        sql << contabilistaEfd(10601, 10697, 10601);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    static GeracaoEfdContrib geracao(const QString& pasta = QString())
    {
        GeracaoEfdContrib g;
        g.tr = &shared::mainConnection().IBTransaction;
        g.idEmpresa = 10601;
        g.dtInicial = QDate(2025, 3, 1);
        g.dtFinal = QDate(2025, 3, 31);
        g.pasta = pasta.isEmpty() ? testsupport::workFolder(QStringLiteral("efd-contrib-mes")) : pasta;
        g.blocoM.contribSocialPIS = 1;
        g.blocoM.contribSocialCOFINS = 1;
        g.sCnpjEmpresa = QStringLiteral("11222333000181");
        return g;
    }
    static QByteArray gera(GeracaoEfdContrib& g)
    {
        QFile f(GeraArquivoEfdContrib(g));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray arquivo = f.readAll();
        for (const QString& falta : conferencia::confereEfdContribuicoes(arquivo))
            ADD_FAILURE() << falta.toStdString();
        return arquivo;
    }
    // The lines whose register starts with one of `prefixos`, CR LF removed.
    static QStringList linhas(const QByteArray& arquivo, const QStringList& prefixos)
    {
        QStringList lista;
        for (const QByteArray& l : arquivo.split('\n'))
            for (const QString& p : prefixos)
                if (l.startsWith(('|' + p).toLatin1()))
                    lista << QString::fromLatin1(l.chopped(1));
        return lista;
    }
    static std::string junta(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(EfdContribMes, BlockCDocumentsWithTheirTextsImportsAndItems)
{
    GeracaoEfdContrib g = geracao();
    const QByteArray arquivo = gera(g);
    const QStringList esperado{
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C010|11222333000181|2|"),
        // Own cash sale: the latest NF-e record's key, freight "1" (FOB),
        // the text with its line break as ";" and its "|" as a blank.
        QStringLiteral("|C100|1|0|C1|55|00|001|101|35250311222333000181550010000001011000001027|03032025|03032025|3796,36|0|0,00|0,00|"
                       "3786,36|1|10,00|0,00|0,00|3786,36|681,54|0,00|0,00|0,00|60,00|276,36|0,00|0,00|"),
        QStringLiteral("|C110|000001|Pedido 77 A;Entrega no local|"),
        QStringLiteral("|C170|1|C3|PRODUTO C|2,00000|KG|3636,36||0|000|5102|V|3636,36|18,00|654,54|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "01|3636,36|1,6500|||60,00|01|3636,36|7,6000|||276,36|3.1.01|"),
        QStringLiteral("|C170|2|A1|PRODUTO A|2,00000|UN|100,00||0|000|5102|V|100,00|18,00|18,00|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "06|0,00|0,0000|||0,00|06|0,00|0,0000|||0,00|3.1.01|"),
        QStringLiteral("|C170|3|B2|PRODUTO B|2,00000|UN|30,00||0|000|5102|V|30,00|18,00|5,40|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "06|0,00|0,0000|||0,00|06|0,00|0,0000|||0,00|3.1.01|"),
        // Own term sale: no text, the term-sale account.
        QStringLiteral("|C100|1|0|C1|55|00|001|102|35250311222333000181550010000001021000001024|10032025|10032025|6243,85|1|0,00|0,00|6243,85|9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                       "0,00|40,00|184,62|0,00|0,00|"),
        QStringLiteral("|C110|000001||"),
        QStringLiteral("|C170|1|C3|PRODUTO C|2,00000|KG|6153,85||0|000|5102|V|6153,85|18,00|1107,69|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "01|6153,85|0,6500|||40,00|01|6153,85|3,0000|||184,62|3.1.02|"),
        QStringLiteral("|C170|2|A1|PRODUTO A|2,00000|UN|50,00||0|000|5102|V|50,00|18,00|9,00|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "06|0,00|0,0000|||0,00|06|0,00|0,0000|||0,00|3.1.02|"),
        QStringLiteral("|C170|3|B2|PRODUTO B|2,00000|UN|40,00||0|000|5102|V|40,00|18,00|7,20|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "05|0,00|0,0000|||0,00|05|0,00|0,0000|||0,00|3.1.02|"),
        // Received purchase: the typed key trimmed, no plan, no freight type.
        QStringLiteral("|C100|0|1|F1|55|00|002|5001|35250377888999000181550020000050011000050013|12032025|12032025|300,00|2|0,00|0,00|"
                       "300,00|9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|4,95|22,80|0,00|0,00|"),
        QStringLiteral("|C110|000001||"),
        QStringLiteral("|C170|1|A1|PRODUTO A|2,00000|UN|300,00||0|000|1102|C|300,00|18,00|54,00|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "50|300,00|1,6500|||4,95|50|300,00|7,6000|||22,80|3.1.01|"),
        // Own import: C120 after C110.
        QStringLiteral("|C100|0|0|X1|55|00|001|103|35250311222333000181550010000001031000001030|14032025|14032025|500,00|2|0,00|0,00|"
                       "500,00|9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C110|000001||"),
        QStringLiteral("|C120|0|DI2025001|10,50|48,25|20250000001|"),
        QStringLiteral("|C170|1|C3|PRODUTO C|2,00000|KG|500,00||0|000|3102|I|500,00|18,00|90,00|0,00|0,00|0,00|0|53||0,00|0,00|0,00|"
                       "50|0,00|0,0000|||0,00|50|0,00|0,0000|||0,00|3.1.01|"),
        // Denied and complementary: the short form, without children.
        QStringLiteral("|C100|1|0||55|04|001|000000007|35250311222333000181550010000000071000000070|||||||||||||||||||||"),
        // The complementary NF-e (COD_SIT 06) whole, with its participant,
        // day and items (the Guia's exception 3).
        QStringLiteral("|C100|1|0|C1|55|06|001|104|35250311222333000181550010000001041000001045|21032025|21032025|10,00|2|0,00|0,00|"
                       "0,00|9|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
        QStringLiteral("|C110|000001||"),
        QStringLiteral("|C170|1|C3|PRODUTO C|2,00000|KG|10,00||0|000|5102|V|10,00|18,00|1,80|0,00|0,00|0,00|0|53||0,00|0,00|0,00|01|0,00|"
                       "0,0000|||0,00|01|0,00|0,0000|||0,00|3.1.01|"),
        QStringLiteral("|C990|24|"),
    };
    EXPECT_EQ(junta(linhas(arquivo, {QStringLiteral("C")})), junta(esperado));

    // A period without documents: the opening lines and C990 = 3.
    GeracaoEfdContrib vazio = geracao();
    vazio.dtInicial = QDate(2025, 2, 1);
    vazio.dtFinal = QDate(2025, 2, 28);
    GeraBlocoC(vazio);
    EXPECT_EQ(vazio.arquivo.conteudo(), QByteArray("|C001|0|\r\n|C010|11222333000181|2|\r\n|C990|3|\r\n"));
}

TEST_F(EfdContribMes, M200AndM600FromTheCodeTheSumAndTheDeductions)
{
    // PIS of the month: 60,00 + 40,00; COFINS: 276,36 + 184,62.
    const struct {
        const char* nome;
        int codigo;
        int deducao;  // each of the four typed deductions
        QString m200, m205, m600, m605;
    } casos[] = {
        {"non-cumulative code 1", 1, 0, QStringLiteral("|M200|100,00|0,00|0,00|100,00|0,00|0,00|100,00|0,00|0,00|0,00|0,00|100,00|"),
         QStringLiteral("|M205|08|810902|100,00|"),
         QStringLiteral("|M600|460,98|0,00|0,00|460,98|0,00|0,00|460,98|0,00|0,00|0,00|0,00|460,98|"),
         QStringLiteral("|M605|08|810902|460,98|")},
        {"cumulative code 51", 51, 0, QStringLiteral("|M200|0,00|0,00|0,00|0,00|0,00|0,00|0,00|100,00|0,00|0,00|100,00|100,00|"),
         QStringLiteral("|M205|08|810902|100,00|"),
         QStringLiteral("|M600|0,00|0,00|0,00|0,00|0,00|0,00|0,00|460,98|0,00|0,00|460,98|460,98|"),
         QStringLiteral("|M605|08|810902|460,98|")},
        {"code 32 in both, deductions subtracted", 32, 1,
         QStringLiteral("|M200|100,00|0,00|0,00|100,00|1,00|1,00|98,00|100,00|1,00|1,00|98,00|196,00|"),
         QStringLiteral("|M205|08|810902|196,00|"),
         QStringLiteral("|M600|460,98|0,00|0,00|460,98|1,00|1,00|458,98|460,98|1,00|1,00|458,98|917,96|"),
         QStringLiteral("|M605|08|810902|917,96|")},
        {"code 99: only the deductions, negated", 99, 1,
         QStringLiteral("|M200|0,00|0,00|0,00|0,00|1,00|1,00|-2,00|0,00|1,00|1,00|-2,00|-4,00|"), QStringLiteral("|M205|08|810902|-4,00|"),
         QStringLiteral("|M600|0,00|0,00|0,00|0,00|1,00|1,00|-2,00|0,00|1,00|1,00|-2,00|-4,00|"), QStringLiteral("|M605|08|810902|-4,00|")},
        {"code 99 without deductions: no M205", 99, 0,
         QStringLiteral("|M200|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"), QString(),
         QStringLiteral("|M600|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"), QString()},
    };
    for (const auto& caso : casos) {
        GeracaoEfdContrib g = geracao();
        auto& m = g.blocoM;
        m.contribSocialPIS = m.contribSocialCOFINS = caso.codigo;
        for (platform::Decimal* d : {&m.vlRetNcM200, &m.vlOutDedNcM200, &m.vlRetCumM200, &m.vlOutDedCumM200, &m.vlRetNcM600,
                                     &m.vlOutDedNcM600, &m.vlRetCumM600, &m.vlOutDedCumM600})
            *d = platform::Decimal(caso.deducao);
        GeraBlocoM(g);
        const QByteArray& a = g.arquivo.conteudo();
        EXPECT_EQ(junta(linhas(a, {QStringLiteral("M200"), QStringLiteral("M205")})),
                  junta(QStringList{caso.m200, caso.m205}.filter(QStringLiteral("|"))))
            << caso.nome;
        EXPECT_EQ(junta(linhas(a, {QStringLiteral("M600"), QStringLiteral("M605")})),
                  junta(QStringList{caso.m600, caso.m605}.filter(QStringLiteral("|"))))
            << caso.nome;
        // Every M210 and M610 line carries the typed code.
        for (const QString& l : linhas(a, {QStringLiteral("M210"), QStringLiteral("M610")}))
            EXPECT_TRUE(l.startsWith(l.left(6) + QStringLiteral("%1|").arg(caso.codigo, 2, 10, QLatin1Char('0')))) << l.toStdString();
    }
    // The field number and revenue code typed; an empty code leaves M205 out.
    GeracaoEfdContrib g = geracao();
    g.blocoM.numeroCampoM205 = 12;
    g.blocoM.codRecM205 = QStringLiteral("691201");
    g.blocoM.codRecM605 = QStringLiteral("  ");
    GeraBlocoM(g);
    EXPECT_EQ(junta(linhas(g.arquivo.conteudo(), {QStringLiteral("M205"), QStringLiteral("M605")})), "|M205|12|691201|100,00|");
}

TEST_F(EfdContribMes, M210ByCstAndRateAndM400ByCstAndAccount)
{
    GeracaoEfdContrib g = geracao();
    const QStringList esperado{
        QStringLiteral("|M001|0|"),
        QStringLiteral("|M200|100,00|0,00|0,00|100,00|0,00|0,00|100,00|0,00|0,00|0,00|0,00|100,00|"),
        QStringLiteral("|M205|08|810902|100,00|"),
        QStringLiteral("|M210|01|6153,85|6153,85|0,00|0,00|6153,85|0,65|0,00||40,00|0,00|0,00|0,00|0,00|40,00|"),
        QStringLiteral("|M210|01|3636,36|3636,36|0,00|0,00|3636,36|1,65|0,00||60,00|0,00|0,00|0,00|0,00|60,00|"),
        // A1 (output rate 0) and B2 (1,65) under CST 06 and 3.1.01: one
        // line; the CST 05 group of 3.1.02 has only B2 and stays out.
        QStringLiteral("|M400|06|130,00|3.1.01||"),
        QStringLiteral("|M410|101|100,00|3.1.01||"),
        QStringLiteral("|M410|102|30,00|3.1.01||"),
        QStringLiteral("|M400|06|50,00|3.1.02||"),
        QStringLiteral("|M410|101|50,00|3.1.02||"),
        QStringLiteral("|M600|460,98|0,00|0,00|460,98|0,00|0,00|460,98|0,00|0,00|0,00|0,00|460,98|"),
        QStringLiteral("|M605|08|810902|460,98|"),
        QStringLiteral("|M610|01|6153,85|6153,85|0,00|0,00|6153,85|3,00|0,00||184,62|0,00|0,00|0,00|0,00|184,62|"),
        QStringLiteral("|M610|01|3636,36|3636,36|0,00|0,00|3636,36|7,60|0,00||276,36|0,00|0,00|0,00|0,00|276,36|"),
        QStringLiteral("|M800|06|130,00|3.1.01||"),
        QStringLiteral("|M810|101|100,00|3.1.01||"),
        QStringLiteral("|M810|202|30,00|3.1.01||"),
        QStringLiteral("|M800|06|50,00|3.1.02||"),
        QStringLiteral("|M810|101|50,00|3.1.02||"),
        QStringLiteral("|M990|20|"),
    };
    // The documents carry their accounts once the run has stamped them.
    EXPECT_EQ(AtualizaContaDocumentos(g), 6);
    GeracaoEfdContrib m = geracao();
    GeraBlocoM(m);
    EXPECT_EQ(junta(linhas(m.arquivo.conteudo(), {QStringLiteral("M")})), junta(esperado));

    // Documents without an account: a group of their own, COD_CTA empty,
    // with its amounts and detail (its CST 05 group, B2 only, stays out).
    testsupport::execute({"update MOV_NF_COMERCIO set CD_CTA = null where ID_NF_COMERCIO = 10602"});
    GeracaoEfdContrib semConta = geracao();
    GeraBlocoM(semConta);
    EXPECT_EQ(junta(linhas(semConta.arquivo.conteudo(), {QStringLiteral("M400"), QStringLiteral("M410")})),
              junta({QStringLiteral("|M400|06|50,00|||"), QStringLiteral("|M410|101|50,00|||"), QStringLiteral("|M400|06|130,00|3.1.01||"),
                     QStringLiteral("|M410|101|100,00|3.1.01||"), QStringLiteral("|M410|102|30,00|3.1.01||")}));
    // A CST 05 group with a product of output rate 0 enters, its total
    // counting every product with a nature code.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CST_PIS = '05' where ID_NF_COMERCIO_ITEM = 106022"});
    GeracaoEfdContrib cst05 = geracao();
    GeraBlocoM(cst05);
    EXPECT_EQ(junta(linhas(cst05.arquivo.conteudo(), {QStringLiteral("M400"), QStringLiteral("M410")})),
              junta({QStringLiteral("|M400|05|90,00|||"), QStringLiteral("|M410|101|50,00|||"), QStringLiteral("|M410|102|40,00|||"),
                     QStringLiteral("|M400|06|130,00|3.1.01||"), QStringLiteral("|M410|101|100,00|3.1.01||"),
                     QStringLiteral("|M410|102|30,00|3.1.01||")}));
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set CD_CST_PIS = '06' where ID_NF_COMERCIO_ITEM = 106022",
                          "update MOV_NF_COMERCIO set CD_CTA = '3.1.02' where ID_NF_COMERCIO = 10602"});

    // Without any item: M001, M200 and M600 with zeros, M990 = 4.
    GeracaoEfdContrib vazio = geracao();
    vazio.dtInicial = QDate(2025, 2, 1);
    vazio.dtFinal = QDate(2025, 2, 28);
    GeraBlocoM(vazio);
    EXPECT_EQ(junta(linhas(vazio.arquivo.conteudo(), {QStringLiteral("M")})),
              junta({QStringLiteral("|M001|0|"), QStringLiteral("|M200|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                     QStringLiteral("|M600|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"), QStringLiteral("|M990|4|")}));
}

TEST_F(EfdContribMes, BlockPByActivityAndRateOrCopiedFromTheAccountant)
{
    GeracaoEfdContrib g = geracao();
    const QByteArray arquivo = gera(g);
    // A1: 100,00 + 50,00 at 2,5 % = 3,75; B2: 30,00 + 40,00 at 1 % = 0,70.
    // The purchase of A1 and the items of other months stay out.
    const QStringList esperado{
        QStringLiteral("|P001|0|"),
        QStringLiteral("|P010|11222333000181|"),
        QStringLiteral("|P100|01032025|31032025|70,00|12345678|70,00||70,00|1,00|0,70|||"),
        QStringLiteral("|P100|01032025|31032025|150,00|12345678|150,00||150,00|2,50|3,75|||"),
        QStringLiteral("|P200|032025|4,45|||4,45|299101|"),
        QStringLiteral("|P990|6|"),
    };
    EXPECT_EQ(junta(linhas(arquivo, {QStringLiteral("P")})), junta(esperado));

    // Thirds of a cent: each P100 rounded once, P200 their sum.
    testsupport::execute({"update CAD_PRODUTO set PO_CONTRIB_PREVIDENCIA = 1.3333 where ID_PRODUTO = 10602"});
    GeracaoEfdContrib tercos = geracao();
    tercos.arquivo.grava(QStringLiteral("0145"), {});
    GeraBlocoP(tercos);
    const QStringList p = linhas(tercos.arquivo.conteudo(), {QStringLiteral("P100"), QStringLiteral("P200")});
    ASSERT_EQ(p.size(), 3);
    EXPECT_TRUE(p[0].endsWith(QStringLiteral("|70,00|1,33|0,93|||"))) << p[0].toStdString();  // 0,93331
    EXPECT_EQ(p[2], QStringLiteral("|P200|032025|4,68|||4,68|299101|"));
    testsupport::execute({"update CAD_PRODUTO set PO_CONTRIB_PREVIDENCIA = 1 where ID_PRODUTO = 10602"});

    // Without 0145 there is no block P.
    testsupport::execute({"update CAD_PESSOA_EFD set VL_REC_TOT = null where ID_PESSOA_EFD = 10601"});
    GeracaoEfdContrib sem = geracao();
    const QByteArray semP = gera(sem);
    EXPECT_TRUE(linhas(semP, {QStringLiteral("P")}).isEmpty());
    EXPECT_TRUE(semP.contains("|9900|P100|0|\r\n"));
    confereLayoutEfdContrib(semP);
    testsupport::execute({"update CAD_PESSOA_EFD set VL_REC_TOT = 9000 where ID_PESSOA_EFD = 10601"});

    // From the accountant's file: its 0145, then its runs of P100 and P200.
    const QString contabil = QDir(testsupport::workFolder(QStringLiteral("efd-contrib-mes-contabil"))).filePath(QStringLiteral("contador.txt"));
    {
        QFile f(contabil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("|0000|006|0|||01032025|31032025|EMPRESA MES|11222333000181|SP|3509502||00|2|\r\n"
                "|0145|1|9000,00|8000,00|1000,00||\r\n"
                "|P001|0|\r\n|P010|11222333000181|\r\n"
                "|P100|01032025|31032025|800,00|23456789|800,00||800,00|1,50|12,00|||\r\n"
                "|P100|01032025|31032025|200,00|23456789|200,00||200,00|2,00|4,00|||\r\n"
                "|P200|032025|16,00|||16,00|299101|\r\n|P990|6|\r\n");
    }
    GeracaoEfdContrib copia = geracao();
    copia.arquivoContabil = contabil;
    const QByteArray copiado = gera(copia);
    EXPECT_EQ(junta(linhas(copiado, {QStringLiteral("P")})),
              junta({QStringLiteral("|P001|0|"), QStringLiteral("|P010|11222333000181|"),
                     QStringLiteral("|P100|01032025|31032025|800,00|23456789|800,00||800,00|1,50|12,00|||"),
                     QStringLiteral("|P100|01032025|31032025|200,00|23456789|200,00||200,00|2,00|4,00|||"),
                     QStringLiteral("|P200|032025|16,00|||16,00|299101|"), QStringLiteral("|P990|6|")}));
    confereLayoutEfdContrib(copiado);

    // An accountant's file without P100: P010 opens no establishment's lines,
    // so the block has no data and no P010.
    {
        QFile f(contabil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("|0000|006|0|||01032025|31032025|EMPRESA MES|11222333000181|SP|3509502||00|2|\r\n"
                "|0145|1|9000,00|8000,00|1000,00||\r\n|P001|1|\r\n|P990|2|\r\n");
    }
    GeracaoEfdContrib semP100 = geracao();
    semP100.arquivoContabil = contabil;
    const QByteArray vazio = gera(semP100);
    EXPECT_EQ(junta(linhas(vazio, {QStringLiteral("P")})), junta({QStringLiteral("|P001|1|"), QStringLiteral("|P990|2|")}));
    confereLayoutEfdContrib(vazio);
}

// Refusals before any file, each naming the register and the row, as the
// Guia's required fields ask.
// A month of services alone (May): an own NFS-e of two lines in block A,
// each line's PIS and COFINS at the company's service rates, the service in
// 0200 as a service item, its type in 0400, and block M counting them. Without the rates the
// file is refused naming the register, the field and the tab.
TEST_F(EfdContribMes, BlockAServiceDocumentsWithTheirLinesAndBlockM)
{
    testsupport::execute({
        "insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (10601, 'GRUPO')",
        "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
        " values (10601, 'S1', 'MANUTENCAO', 'MANUTENCAO', 10601, 'UN')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, CD_CFOP,"
        " ST_SPED_PIS_COFINS, ST_NOTA_EMPRESA, ST_NFE_DENEGADA, ID_MODELO_DOC_FISCAL, ID_PLANO_CONTA_CONTAB, ID_PLANO_CONTA_CONTAB_PRAZO)"
        " values (10606, 'S', 'TIPO S', null, 2, '5933', 'S', 'S', 'N', 99, 10601, 10602)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " DT_SINTEGRA, DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, ID_PLANO_PAGTO,"
        " VL_SERVICO, VL_TOTAL_NF, VL_DESCONTO, VL_ISS, VL_RETENCAO_PIS, VL_RETENCAO_COFINS) values (10610, 10601, 10606, 10602, 3,"
        " '2025-05-06', '2025-05-06', '2025-05-06', 99, 2, '1', 501, 10601, 1250.50, 1250.50, 0, 62.53, 0, 0)",
        "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO, DS_SERVICO_NF, QT_SERVICO,"
        " VL_UNITARIO, VL_TOTAL_SERVICO) values (10601, 10610, 10601, 'MANUTENCAO', 1, 1000, 1000)",
        "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO, DS_SERVICO_NF, QT_SERVICO,"
        " VL_UNITARIO, VL_TOTAL_SERVICO) values (10602, 10610, 10601, 'REVISAO', 1, 250.50, 250.50)",
    });
    shared::mainConnection().IBTransaction.commit();
    // The other tests' month knows nothing of these rows.
    struct Desfaz {
        ~Desfaz()
        {
            shared::mainConnection().IBTransaction.rollback();
            testsupport::execute({"delete from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 10610",
                                  "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 10610",
                                  "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 10606",
                                  "delete from TAB_SERVICO where ID_SERVICO = 10601",
                                  "delete from TAB_GRUPO_SERVICO where ID_GRUPO_SERVICO = 10601",
                                  "update CAD_PESSOA set PO_ALIQUOTA_PIS = null, PO_ALIQUOTA_COFINS = null where ID_PESSOA = 10601"});
            shared::mainConnection().IBTransaction.commit();
        }
    } desfaz;
    const auto maio = [] {
        GeracaoEfdContrib g = geracao(testsupport::workFolder(QStringLiteral("efd-contrib-servicos")));
        g.dtInicial = QDate(2025, 5, 1);
        g.dtFinal = QDate(2025, 5, 31);
        return g;
    };
    {
        GeracaoEfdContrib g = maio();
        try {
            gera(g);
            ADD_FAILURE() << "no refusal without the service rates";
        } catch (const std::runtime_error& e) {
            const QString texto = QString::fromUtf8(e.what());
            for (const char* parte : {"Registro A170, documento 501", "aba \"(2B) Tributação\"", "\"Alíquota PIS\""})
                EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << ": " << e.what();
        }
        EXPECT_TRUE(QDir(g.pasta).entryList(QDir::Files).isEmpty());
    }
    testsupport::execute({"update CAD_PESSOA set PO_ALIQUOTA_PIS = 0.65, PO_ALIQUOTA_COFINS = 3 where ID_PESSOA = 10601"});
    shared::mainConnection().IBTransaction.commit();
    GeracaoEfdContrib g = maio();
    const QByteArray arquivo = gera(g);
    // 6,50 + 1,63 of PIS (1,628 rounded), 30,00 + 7,52 of COFINS (7,515).
    EXPECT_EQ(junta(linhas(arquivo, {QStringLiteral("A")})),
              junta({QStringLiteral("|A001|0|"), QStringLiteral("|A010|11222333000181|"),
                     QStringLiteral("|A100|1|0|C1|00|1||501||06052025|06052025|1250,50|0|0,00|1250,50|8,13|1250,50|37,52|0,00|0,00|62,53|"),
                     QStringLiteral("|A170|1|S1|MANUTENCAO|1000,00|0,00|||01|1000,00|0,6500|6,50|01|1000,00|3,0000|30,00|||"),
                     QStringLiteral("|A170|2|S1|REVISAO|250,50|0,00|||01|250,50|0,6500|1,63|01|250,50|3,0000|7,52|||"),
                     QStringLiteral("|A990|6|")}));
    EXPECT_EQ(junta(linhas(arquivo, {QStringLiteral("0200|S1")})), "|0200|S1|MANUTENCAO|||UN|09||||||");
    // A type typed without its CFOP's description is described by its name.
    EXPECT_EQ(junta(linhas(arquivo, {QStringLiteral("0400|S|")})), "|0400|S|TIPO S|");
    EXPECT_EQ(junta(linhas(arquivo, {QStringLiteral("M200"), QStringLiteral("M210"), QStringLiteral("M600"), QStringLiteral("M610")})),
              junta({QStringLiteral("|M200|8,13|0,00|0,00|8,13|0,00|0,00|8,13|0,00|0,00|0,00|0,00|8,13|"),
                     QStringLiteral("|M210|01|1250,50|1250,50|0,00|0,00|1250,50|0,65|0,00||8,13|0,00|0,00|0,00|0,00|8,13|"),
                     QStringLiteral("|M600|37,52|0,00|0,00|37,52|0,00|0,00|37,52|0,00|0,00|0,00|0,00|37,52|"),
                     QStringLiteral("|M610|01|1250,50|1250,50|0,00|0,00|1250,50|3,00|0,00||37,52|0,00|0,00|0,00|0,00|37,52|")}));
    for (const char* entrada : {"|9900|A010|1|", "|9900|A100|1|", "|9900|A170|2|"})
        EXPECT_TRUE(arquivo.contains(QByteArray(entrada) + "\r\n")) << entrada;
}

TEST_F(EfdContribMes, RefusesMissingRequiredDataNamingRegisterAndRow)
{
    const struct {
        const char* nome;
        const char* muda;
        const char* desfaz;
        const char* mensagem;
    } casos[] = {
        {"0100 without accountant", "update CAD_PESSOA_EFD set ID_CONTABILISTA = null where ID_PESSOA_EFD = 10601",
         "update CAD_PESSOA_EFD set ID_CONTABILISTA = 10697 where ID_PESSOA_EFD = 10601", "Registro 0100, empresa 61"},
        {"0150 foreign party without address", "update CAD_END_PESSOA set ST_FATURA = 'N' where ID_END_PESSOA = 10604",
         "update CAD_END_PESSOA set ST_FATURA = 'S' where ID_END_PESSOA = 10604", "Registro 0150, participante X1"},
        {"0150 CNPJ with wrong check digits", "update CAD_PESSOA set NO_CNPJ_CPF = '44555666000263' where ID_PESSOA = 10602",
         "update CAD_PESSOA set NO_CNPJ_CPF = '44555666000262' where ID_PESSOA = 10602", "Registro 0150, participante C1"},
        {"0000 company CNPJ with wrong check digits", "update CAD_PESSOA set NO_CNPJ_CPF = '11222333000182' where ID_PESSOA = 10601",
         "update CAD_PESSOA set NO_CNPJ_CPF = '11222333000181' where ID_PESSOA = 10601", "Registro 0000, empresa 61"},
        {"C100 key with wrong check digit",
         "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '35250311222333000181550010000001021000001025' where ID_NF_COMERCIO = 10602",
         "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '35250311222333000181550010000001021000001024' where ID_NF_COMERCIO = 10602",
         "Registro C100, documento 102"},
        {"C100 without number", "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = null where ID_NF_COMERCIO = 10603",
         "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 5001 where ID_NF_COMERCIO = 10603", "Registro C100, documento de 12/03/2025 série 2 (F1)"},
    };
    for (const auto& caso : casos) {
        testsupport::execute({QString::fromLatin1(caso.muda)});
        GeracaoEfdContrib g = geracao();
        g.pasta = testsupport::workFolder(QStringLiteral("efd-contrib-recusa"));
        try {
            gera(g);
            ADD_FAILURE() << caso.nome << ": no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(caso.mensagem))) << caso.nome << ": " << e.what();
        }
        EXPECT_TRUE(QDir(g.pasta).entryList(QDir::Files).isEmpty()) << caso.nome;
        // The run commits the accounts it stamps: the fixture is put back for good.
        testsupport::execute({QString::fromLatin1(caso.desfaz)});
        shared::mainConnection().IBTransaction.commit();
    }
}

TEST_F(EfdContribMes, TheMonthFollowsTheLayoutAndTheGoldenFile)
{
    GeracaoEfdContrib g = geracao();
    const QByteArray arquivo = gera(g);
    confereLayoutEfdContrib(arquivo);
    // The conditional entries of 9900 are there with their counts.
    for (const char* entrada : {"|9900|C120|1|", "|9900|M205|1|", "|9900|M210|2|", "|9900|M400|2|", "|9900|M410|3|", "|9900|M605|1|",
                                "|9900|M610|2|", "|9900|M800|2|", "|9900|M810|3|", "|9900|C100|6|", "|9900|C170|9|", "|9900|P100|2|",
                                "|9900|I001|1|", "|9900|I990|1|"})
        EXPECT_TRUE(arquivo.contains(QByteArray(entrada) + "\r\n")) << entrada;
    EXPECT_EQ(linhasDo(arquivo, "9900").size(), 51);
    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/fiscal/EFD-CONTRIB-61-03-2025.txt");
    QFile golden(referencia);
    if (!golden.open(QIODevice::ReadOnly)) {
        if (const auto falta = testsupport::referenciaAusente(referencia))
            FAIL() << falta->toStdString();
        return;
    }
    EXPECT_EQ(arquivo.toStdString(), golden.readAll().toStdString());
}

}  // namespace
