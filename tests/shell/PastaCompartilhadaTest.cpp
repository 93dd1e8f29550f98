#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnPastaServidor.h"
#include "shell/UnErroSistema.h"
#include "shell/UnPesquisaSatisfacao.h"
#include "support/Arquivos.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace ui = platform::ui;

// Whoever can write the data folder plants a link where the program writes
// a file (or a folder) of its own, pointing at a file of the user's. Each
// writer of the share refuses it: the user's file keeps its bytes and the
// user is told why.
TEST(PastaCompartilhada, ALinkPlantedForAFileOfTheShareIsRefusedAndTheUserTold)
{
    struct Caso {
        const char* nome;
        QString link;  // relative to the data folder; a folder when it ends in "/"
        // Runs the writer; gives what the user is told.
        std::function<QString(const QString& dados)> grava;
    };
    const QString pesquisa = QStringLiteral("PESQUISA/");
    const std::vector<Caso> casos = {
        {"warnings log", QStringLiteral("Avisos do Sistema.log"),
         [](const QString& dados) {
             QString erro;
             EXPECT_FALSE(shell::appendWarningsLog(dados, QStringLiteral("$(touch /tmp/x)"), &erro));
             return erro;
         }},
        {"connection marker", QStringLiteral("Conectado.txt"),
         [](const QString&) {
             EXPECT_FALSE(GravaArquivoConectado(QStringLiteral("CONECTAR")));
             return ui::Script::shown().empty() ? QString() : ui::Script::shown().back().text;
         }},
        {"outbox", QStringLiteral("Email/Caixa de Saída/msg.cfe"),
         [](const QString& dados) {
             try {
                 GravaEmailSaida(dados + QStringLiteral("Email/"), QStringLiteral("Caixa de Saída/"), QStringLiteral("msg"),
                                 QStringLiteral("a@b.c"), QStringLiteral("d@e.f"), {}, QStringLiteral("Assunto"),
                                 QStringLiteral("texto"), {}, {}, QStringLiteral("corpo"));
             } catch (const std::runtime_error& e) {
                 return QString::fromStdString(e.what());
             }
             return QString();
         }},
        {"survey folder", pesquisa,
         [](const QString& dados) {
             RespostaPesquisa r;
             r.cnpjEmpresa = QStringLiteral("123");
             r.ipComputador = QStringLiteral("10.0.0.7");
             r.dataHora = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
             try {
                 GravaPesquisaSatisfacao(dados, r);
             } catch (const std::runtime_error& e) {
                 return QString::fromStdString(e.what());
             }
             return QString();
         }},
        {"spreadsheet export", QStringLiteral("Exportacao.xlsx"),
         [](const QString& dados) {
             try {
                 platform::workbook::Writer w(dados + QStringLiteral("Exportacao.xlsx"));
                 w.addSheet().writeText(0, 0, QStringLiteral("x"));
                 w.close();
             } catch (const platform::workbook::WorkbookError& e) {
                 return QString::fromStdString(e.what());
             }
             return QString();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui::Script::clearShown();
        const QString raiz = testsupport::workFolder(QStringLiteral("link_compartilhado"));
        const QString dados = raiz + QStringLiteral("/Dados/");
        const QString usuario = raiz + QStringLiteral("/home/");
        ASSERT_TRUE(QDir().mkpath(dados + QStringLiteral("Email/Caixa de Saída")));
        ASSERT_TRUE(QDir().mkpath(usuario));
        testsupport::gravaArquivo(dados + QStringLiteral("servidor.ini"), "[Database]\n");
        shared::setServerIniSource([dados] { return dados + QStringLiteral("servidor.ini"); });
        const QString alvo = usuario + QStringLiteral(".bashrc");
        testsupport::gravaArquivo(alvo, "original\n");
        QString link = dados + c.link;
        const bool pasta = link.endsWith(QLatin1Char('/'));
        if (pasta)
            link.chop(1);
        ASSERT_TRUE(QFile::link(pasta ? usuario : alvo, link));

        const QString dito = c.grava(dados);
        EXPECT_TRUE(dito.contains(QStringLiteral("link simbólico"))) << dito.toStdString();
        EXPECT_EQ(testsupport::conteudoArquivo(alvo), QByteArray("original\n"));
        EXPECT_EQ(QDir(usuario).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".bashrc")})
            << "nothing new beside the user's file";
    }
    shared::setServerIniSource({});
}

}  // namespace
