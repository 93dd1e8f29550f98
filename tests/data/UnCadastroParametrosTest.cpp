#include "data/UnCadastroParametros.h"
#include "data/UnDmDezeridi.h"
#include "data/UnRegrasParametros.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

TEST(CadastroParametros, DecimalPlacesAndMasks)
{
    struct Caso {
        const char* mascara;
        bool preco;
        int casas;
    } casos[] = {{"#,##0.00", true, 2}, {"#,##0.000", true, 3}, {" #,##0.0000 ", true, 4}, {"#,##0.", true, 2},
                 {"#,##0", false, 0},   {"#,##0.000", false, 3}, {"", false, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(data::CasasDecimaisMascara(QLatin1String(c.mascara), c.preco), c.casas) << c.mascara;

    EXPECT_EQ(data::MascaraCasasDecimais(3, true), QStringLiteral("#,##0.000"));
    EXPECT_EQ(data::MascaraCasasDecimais(1, true), QStringLiteral("#,##0.00"));
    EXPECT_EQ(data::MascaraCasasDecimais(0, false), QStringLiteral("#,##0"));
    EXPECT_EQ(data::MascaraCasasDecimais(2, false), QStringLiteral("#,##0.00"));

    // Price within 2 to 4, quantities within 0 to 3: a step past a bound stays.
    EXPECT_EQ(data::AvancaCasasDecimais(2, -1, 2, 4), 2);
    EXPECT_EQ(data::AvancaCasasDecimais(4, +1, 2, 4), 4);
    EXPECT_EQ(data::AvancaCasasDecimais(3, +1, 2, 4), 4);
    EXPECT_EQ(data::AvancaCasasDecimais(0, -1, 0, 3), 0);
    EXPECT_EQ(data::AvancaCasasDecimais(3, +1, 0, 3), 3);
    EXPECT_EQ(data::AvancaCasasDecimais(1, -1, 0, 3), 0);
}

// Only web pages open as links; a local program or file never does.
TEST(CadastroParametros, OnlyWebLinksOpen)
{
    QStringList abertos;
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u.toString();
                                 return true;
                             },
                             {}});
    struct Caso {
        const char* endereco;
        bool abre;
    } casos[] = {{"https://www.exemplo.gov.br/consulta", true}, {"http://consulta.exemplo.com.br", true},
                 {"file:///usr/bin/xterm", false},              {"/usr/bin/xterm", false},
                 {"C:\\Windows\\System32\\calc.exe", false},    {"javascript:alert(1)", false},
                 {"", false},                                   {"ftp://servidor/arquivo", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(data::AbreLinkParametro(QLatin1String(c.endereco)), c.abre) << c.endereco;
    EXPECT_EQ(abertos.size(), 2);

    // The GED place: a cloud link or a folder that exists.
    abertos.clear();
    const QString pasta = testsupport::workFolder(QStringLiteral("ged"));
    EXPECT_TRUE(data::AbrePastaGED(pasta + QStringLiteral("\\")));
    EXPECT_FALSE(data::AbrePastaGED(pasta + QStringLiteral("/nao-existe\\")));
    EXPECT_FALSE(data::AbrePastaGED(QStringLiteral("/usr/bin/xterm")));
    EXPECT_TRUE(data::AbrePastaGED(QStringLiteral("https://nuvem.exemplo.com/ged\\"))) << "as the save keeps it";
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(abertos.back(), QStringLiteral("https://nuvem.exemplo.com/ged"));
    shared::setDesktopHooks({});
}

TEST(CadastroParametros, EmailTextFiles)
{
    Script::install();
    auto recusa = [](const QString& pasta) {
        Script::clearShown();
        try {
            data::ArquivoTextoEmail(pasta, QStringLiteral("Email Aviso.txt"));
        } catch (const platform::SilentAbort&) {
            return Script::shown().back().text;
        }
        return QString();
    };
    EXPECT_EQ(recusa(QStringLiteral("  ")),
              QStringLiteral("Informe a Pasta para controle de e-mail nas configurações gerais do sistema"));
    const QString pasta = testsupport::workFolder(QStringLiteral("email"));
    EXPECT_EQ(recusa(pasta + QStringLiteral("/falta\\")),
              QStringLiteral("Não foi encontrada a pasta para controle de e-mail. Pasta selecionada: ") + pasta
                  + QStringLiteral("/falta\\"));
    const QString arquivo = data::ArquivoTextoEmail(pasta + QStringLiteral("\\"), QStringLiteral("Email Boletos.txt"));
    EXPECT_EQ(QDir::cleanPath(arquivo), QDir::cleanPath(pasta + QStringLiteral("/Textos/Email Boletos.txt")));
    EXPECT_TRUE(QFile::exists(arquivo));
    Script::uninstall();
}

// The GED link from the clipboard and the save of the screen's own values,
// on the template's parameters row.
class CadastroParametrosBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 1; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        data::InstalaRegrasParametros(*dm);
        dm->IBQ_Parametros.open();
    }
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(CadastroParametrosBanco, GedLinkAndSave)
{
    auto& p = dm->IBQ_Parametros;
    Script::clearShown();
    EXPECT_THROW(data::CapturaLinkGED(p, QStringLiteral("/home/ana/documentos")), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Copie para a área de transferência o link da pasta GED na nuvem"));
    data::CapturaLinkGED(p, QStringLiteral("https://nuvem.exemplo.com/ged"));
    EXPECT_EQ(txt(p, "NM_PASTA_EDI"), QStringLiteral("https://nuvem.exemplo.com/ged"));

    data::GravaParametros(p, {15, 30, 3, 0, 2});
    EXPECT_EQ(p.state(), platform::db::DataSetState::Browse);
    const QString db = databasePath();
    auto lido = [&db](const char* coluna) {
        return testsupport::readFromSecondAttachment(db, QStringLiteral("select %1 from tab_parametro where id_parametro = 1")
                                                            .arg(QLatin1String(coluna)));
    };
    EXPECT_EQ(lido("FM_MASCARA_VALOR"), QStringLiteral("#,##0.000"));
    EXPECT_EQ(lido("FM_MASCARA_QUANTIDADE"), QStringLiteral("#,##0"));
    EXPECT_EQ(lido("FM_MASCARA_QTDE_SERV"), QStringLiteral("#,##0.00"));
    EXPECT_EQ(lido("QT_DIAS_ATRASO_BLOQ_CRED"), QStringLiteral("15"));
    EXPECT_EQ(lido("QT_DIAS_VALIDA_CREDITO"), QStringLiteral("30"));
    // The folders end in a separator: a link in its own, never a backslash.
    EXPECT_EQ(lido("NM_PASTA_EDI"), QStringLiteral("https://nuvem.exemplo.com/ged/"));
}

}  // namespace
