#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalBlocos.h"
#include "fiscal/UnSpedFiscalLinha.h"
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
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const QString& b : ordemBlocosSped())
            if (!blocoSpedRegistrado(b)) {
                substituidos_ << b;
                registraBlocoSped(b, [b](GeracaoSped& g) {
                    if (b.size() > 1)
                        return;
                    g.arquivo.grava(b + QStringLiteral("001"), {QStringLiteral("1")});
                    g.arquivo.gravaEncerramento(b + QStringLiteral("990"));
                });
            }
    }
    void TearDown() override
    {
        for (const QString& b : substituidos_)
            removeBlocoSped(b);
        DatabaseSuite::TearDown();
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
    registraBlocoSped(QStringLiteral("C400"), [](GeracaoSped&) { throw std::runtime_error("falhou"); });
    GeracaoSped falha = geracao(pasta);
    EXPECT_THROW(GeraArquivoSped(falha), std::runtime_error);
    registraBlocoSped(QStringLiteral("C400"), [](GeracaoSped&) {});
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

}  // namespace
