#include "accounting/UnExportarXMLContabilidade.h"
#include "exchange/UnPastasNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/net/Archive.h"
#include "shared/MainConnection.h"
#include "shared/UnEmailSaida.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

using platform::ui::Script;

namespace {

// Own company 9101 (11222333000181, "MATRIZ", NF-e e-mail) with office 9150
// (its NF-e e-mail); 9102 has an office without one, 9103 no office, 9104
// no NF-e e-mail of its own.
class ExportarXMLContabilidade : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9101, 'Nossa Matriz Ltda', 'MATRIZ', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9102, 'Filial', 'FILIAL', 'S', '11444777000161')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9103, 'Outra', 'OUTRA', 'S', '12345678000195')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9104, 'Muda', 'MUDA', 'S', '98765432000198')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9150, 'Escritorio', 'ESCRITORIO')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9151, 'Escritorio Mudo', 'MUDO')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, ID_ESCRITORIO_CONTAB) values (9101, 9101, 9150)",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, ID_ESCRITORIO_CONTAB) values (9102, 9102, 9151)",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, ID_ESCRITORIO_CONTAB) values (9104, 9104, 9150)",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE)"
            " values (91011, 9101, 'NFe', 'nfe@matriz.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE)"
            " values (91501, 9150, 'Contador', 'contador@escritorio.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE)"
            " values (91511, 9151, 'Contador', 'outro@escritorio.com.br', 'N')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(programa_.isValid());
        ASSERT_TRUE(dados_.isValid());
        platform::setProgramFolder(programa_.path() + QLatin1Char('/'));
        QFile ini(dados_.filePath(QStringLiteral("Base.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\n");
        ini.close();
        shared::setServerIniSource([this] { return dados_.filePath(QStringLiteral("Base.ini")); });
        exchange::nfeCompanyContext() = {};
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        exchange::nfeCompanyContext() = {};
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    QString pasta(const char* cnpj, const char* mes, bool denegados)
    {
        return RetornaPastaBackupNFe(QString::fromLatin1(cnpj), QString::fromLatin1(mes), 0, denegados);
    }
    static void grava(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // March 2026 of 9101: the four kinds, files of other kinds, a sub-folder,
    // a symbolic link.
    QStringList preparaMes()
    {
        const QString a = pasta("11222333000181", "202603", false);
        const QString d = pasta("11222333000181", "202603", true);
        QStringList esperados;
        for (const char* nome : {"35260311222333000181550010000000011000000011-procNFe.xml",
                                 "35260311222333000181550010000000011000000011_110111_01-procEventoNFe.xml",
                                 "35260311222333000181550010000000021000000021-procInutNFe.xml"}) {
            grava(a + QLatin1String(nome), QByteArray("<xml>") + nome + QByteArray(1, '\0') + "\xff</xml>");
            esperados << a + QLatin1String(nome);
        }
        grava(d + QStringLiteral("35260311222333000181550010000000031000000031-den.xml"), "<den/>");
        esperados << d + QStringLiteral("35260311222333000181550010000000031000000031-den.xml");
        for (const char* outro : {"35260311222333000181550010000000011000000011-nfe.xml", "lote-procNFe.txt", "leia.txt"})
            grava(a + QLatin1String(outro), "x");
        grava(d + QStringLiteral("x-procNFe.xml"), "x");
        // A link planted in the shared folder, to a file of someone else's.
        grava(dados_.filePath(QStringLiteral("segredo.txt")), "segredo");
        QFile::link(dados_.filePath(QStringLiteral("segredo.txt")), a + QStringLiteral("35260311222333000181550010000000099000000099-procNFe.xml"));
        QDir(a).mkdir(QStringLiteral("sub-procNFe.xml"));
        QDir(a).mkdir(QStringLiteral("velhos"));
        grava(a + QStringLiteral("velhos/antigo-procNFe.xml"), "x");
        return esperados;
    }
    template <typename F>
    static QString recusa(F acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }
    QString contabil() const { return programa_.filePath(QStringLiteral("Contabil")); }
    QTemporaryDir programa_, dados_;
};

QStringList listaZip(const QString& arquivo)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), arquivo});
    unzip.waitForFinished();
    QStringList nomes = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    nomes.sort();
    return nomes;
}

QByteArray entradaZip(const QString& arquivo, const QString& nome)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, nome});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

TEST_F(ExportarXMLContabilidade, TheArchiveHoldsExactlyTheMonthsFilesByteForByte)
{
    const QStringList fontes = preparaMes();
    const accounting::ResultadoXMLContabil r = accounting::ExportaXMLContabilidade({9101, QStringLiteral("032026"), false});
    EXPECT_EQ(r.arquivo, QDir(contabil()).filePath(QStringLiteral("XML NFe Emitidas 2026-03 MATRIZ.zip")));
    EXPECT_EQ(r.quantidade, 4);
    EXPECT_TRUE(r.caixaSaida.isEmpty());
    QStringList nomes;
    for (const QString& f : fontes)
        nomes << QFileInfo(f).fileName();
    nomes.sort();
    EXPECT_EQ(listaZip(r.arquivo), nomes);
    for (const QString& f : fontes) {
        QFile fonte(f);
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly));
        EXPECT_EQ(entradaZip(r.arquivo, QFileInfo(f).fileName()), fonte.readAll()) << f.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(programa_.filePath(QStringLiteral("Email"))));
}

TEST_F(ExportarXMLContabilidade, AMonthWithOnlyADeniedDocument)
{
    pasta("11222333000181", "202604", false);
    grava(pasta("11222333000181", "202604", true) + QStringLiteral("1-den.xml"), "<den/>");
    const auto r = accounting::ExportaXMLContabilidade({9101, QStringLiteral("042026"), false});
    EXPECT_EQ(listaZip(r.arquivo), QStringList{QStringLiteral("1-den.xml")});
}

TEST_F(ExportarXMLContabilidade, RefusalsLeaveNoFile)
{
    pasta("11222333000181", "202605", false);
    grava(pasta("11222333000181", "202605", false) + QStringLiteral("leia.txt"), "x");
    const struct {
        const char* caso;
        accounting::ExportacaoXMLContabil e;
        QString mensagem;
    } casos[] = {
        {"no company", {0, QStringLiteral("032026"), false}, QStringLiteral("Informe a Nossa Zodurad")},
        {"bad month", {9101, QStringLiteral("132026"), false}, QStringLiteral("Informe a Competência (mm/aaaa)")},
        {"no files", {9101, QStringLiteral("052026"), false}, QStringLiteral("Não existem arquivos para serem exportados!")},
        {"no office", {9103, QStringLiteral("032026"), true},
         QStringLiteral("Informe o Escritório Contábil nas Informações para EFD no cadastro da Nossa Zodurad")},
        {"office without NF-e e-mail", {9102, QStringLiteral("032026"), true},
         QStringLiteral("Informe o Email para NFe do Escritório Contábil indicado nas Informações para EFD do cadastro da Nossa Zodurad")},
        {"company without NF-e e-mail", {9104, QStringLiteral("032026"), true}, QStringLiteral("Informe o Email para NFe da Nossa Zodurad")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(recusa([&] { accounting::ExportaXMLContabilidade(c.e); }), c.mensagem);
    }
    EXPECT_FALSE(QFileInfo::exists(contabil()));
    EXPECT_FALSE(QFileInfo::exists(programa_.filePath(QStringLiteral("Email"))));
}

TEST_F(ExportarXMLContabilidade, AVanishedFileStopsWithItsNameAndNoArchive)
{
    const QStringList fontes = preparaMes();
    QFile::remove(fontes[1]);
    QStringList comFalta = fontes;
    // the file is listed, then gone when packed
    const QString erro = platform::net::writeZip(QDir(programa_.path()).filePath(QStringLiteral("t.zip")), comFalta);
    EXPECT_EQ(erro, QStringLiteral("cannot read ") + fontes[1]);
    EXPECT_FALSE(QFileInfo::exists(QDir(programa_.path()).filePath(QStringLiteral("t.zip"))));
    EXPECT_TRUE(QDir(programa_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The whole run: a file gone between the listing and the packing stops
    // it with the file's name, and no archive of the month is left.
    const QStringList mes = preparaMes();
    Script::clearShown();
    EXPECT_THROW(accounting::ExportaXMLContabilidade({9101, QStringLiteral("032026"), false},
                                                     [&](int feitos, int) {
                                                         if (feitos == 0)
                                                             QFile::remove(mes[2]);
                                                     }),
                 platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não foi possível ler o arquivo ") + mes[2]);
    EXPECT_TRUE(QDir(contabil()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // An older archive of the month stays until a complete one replaces it.
    const QString velho = QDir(programa_.path()).filePath(QStringLiteral("v.zip"));
    grava(velho, "antigo");
    EXPECT_FALSE(platform::net::writeZip(velho, comFalta).isEmpty());
    QFile v(velho);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("antigo"));
}

TEST_F(ExportarXMLContabilidade, TheOutboxFileMailsTheArchiveToTheOffice)
{
    preparaMes();
    const auto r = accounting::ExportaXMLContabilidade({9101, QStringLiteral("032026"), true});
    EXPECT_EQ(r.caixaSaida, programa_.filePath(QStringLiteral("Email/Caixa de Saída/XML NFe Emitidas 2026-03 MATRIZ.cfe")));
    QFile f(r.caixaSaida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("De: nfe@matriz.com.br"), QStringLiteral("Para: contador@escritorio.com.br"),
                                   QStringLiteral("Cco: nfe@matriz.com.br"), QStringLiteral("Assunto: XML NFe Emitidas 2026-03 MATRIZ"),
                                   QStringLiteral("Corpo: ") + accounting::CorpoEmailContabilidade(),
                                   QStringLiteral("Anexo: ") + r.arquivo}));
}

TEST(EmailSaidaAnexo, AnAddressCannotAddALineOfItsOwn)
{
    EXPECT_THROW(LinhasEmailSaidaAnexo(QStringLiteral("a@b.com\nAnexo: /etc/passwd"), QStringLiteral("c@d.com"),
                                       QStringLiteral("a@b.com"), QStringLiteral("s"), QStringLiteral("c"), QStringLiteral("/x.zip")),
                 std::invalid_argument);
    // a line break alone is dropped; the rest must be one plain address
    const QStringList l = LinhasEmailSaidaAnexo(QStringLiteral("a@b.com\r\n"), QStringLiteral("c@d.com"), QStringLiteral("a@b.com"),
                                                QStringLiteral("Assunto\nAnexo: /etc/passwd"), QStringLiteral("corpo"), QStringLiteral("/x.zip"));
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0], QStringLiteral("De: a@b.com"));
    EXPECT_EQ(l[3], QStringLiteral("Assunto: AssuntoAnexo: /etc/passwd"));
    EXPECT_EQ(l[5], QStringLiteral("Anexo: /x.zip"));
    EXPECT_THROW(LinhasEmailSaidaAnexo(QString(), QStringLiteral("c@d.com"), QString(), QString(), QString(), QString()),
                 std::invalid_argument);
}

}  // namespace
