#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Company 9401 issues NF-e; 9402 does not. Operation 9411 is an NF-e of
// series 1 number 123, 9412 an NFS-e number 45, both for JOSÉ (9403).
class RotinasNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, ST_EMITENTE_NFE)"
            " values (9401, 'Emitente', 'EMITENTE', 'S', '11222333000181', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, ST_EMITENTE_NFE)"
            " values (9402, 'Nao Emite', 'NAO EMITE', 'S', '11444777000161', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9403, 'José da Silva', 'JOSÉ')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL) values (9411, 9401, 1, 9403, 1, '2024-03-01', 55, '1 ', 123)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_MODELO_DOC_FISCAL, NR_NOTA_FISCAL) values (9412, 9401, 1, 9403, 1, '2024-03-01', 99, 45)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("rotinas-nfe"));
        exchange::nfeCompanyContext() = {};
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        exchange::ParaMonitorRetornosNFe();
        exchange::setRelogioHorarioVerao({}, {});
        shared::setDesktopHooks({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static void parametros(const QString& raiz, const char* fuso, const char* verao)
    {
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = %1, ID_FUSO_HORARIO = %2,"
                                             " ST_HORARIO_DE_VERAO = %3 where ID_PARAMETRO = 1")
                                  .arg(raiz.isNull() ? QStringLiteral("null") : QLatin1Char('\'') + raiz + QLatin1Char('\''),
                                       QLatin1String(fuso), QLatin1String(verao))});
        shared::mainConnection().IBTransaction.commitRetaining();
    }
    QStringList mensagens() const
    {
        QStringList m;
        for (const auto& s : Script::shown())
            m << s.text;
        return m;
    }
    QString pasta_;
};

const QString kMenus = QStringLiteral("\rOs menus ficam bloqueados com a operação aberta: feche a operação e abra Arquivo > "
                                      "Configurações Gerais.");
const QString kFuso = QStringLiteral("Procedimento não realizado. Faltou informar o Fuso Horário para NF-e em Arquivo / "
                                     "Configurações Gerais / 5. Documentos Fiscais / 5A. NF-e.") + kMenus;
const QString kVerao = QStringLiteral("Procedimento não realizado. Faltou marcar ou desmarcar a opção de Horário de Verão em "
                                      "Arquivo / Configurações Gerais / 5. Documentos Fiscais / 5A. NF-e.") + kMenus;
const QString kEmitente = QStringLiteral("Esta Nossa Zodurad não está marcada como Emitente de NF-e.");
const QString kSemPasta = QStringLiteral("Não foi informada a Pasta para controle da NF-e. Verifique em Configurações Gerais.") + kMenus;
const QString kPastaInvalida = QStringLiteral("A Pasta para controle da NF-e não é válida para este computador. Verifique em "
                                              "Configurações Gerais.") + kMenus;

TEST_F(RotinasNFe, CompanyCheckBeforeARequest)
{
    struct Caso {
        const char* nome;
        const char* raiz;  // "" empty, "ok" the work folder (no final separator), "falta" a missing folder
        const char* fuso;
        const char* verao;
        int empresa;
        bool validar;
        bool resultado;
        QStringList mensagens;
        bool pastasFeitas;
    };
    const Caso casos[] = {
        {"validar false checks nothing", "", "null", "null", 9402, false, true, {}, false},
        {"empty root", "", "-284", "'N'", 9401, true, false, {kSemPasta}, false},
        {"all set", "ok", "-284", "'N'", 9401, true, true, {}, true},
        {"every failure told", "falta", "null", "null", 9402, true, false, {kFuso, kVerao, kEmitente, kPastaInvalida}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(pasta_).removeRecursively();
        QDir().mkpath(pasta_);
        const QString raiz = QLatin1String(c.raiz) == QLatin1String("ok")      ? pasta_
                             : QLatin1String(c.raiz) == QLatin1String("falta") ? pasta_ + QStringLiteral("/nao-existe")
                                                                                : QString();
        parametros(raiz, c.fuso, c.verao);
        Script::clearShown();
        exchange::NfeCompanyContext contexto;
        EXPECT_EQ(ValidarParametrosNFe(c.empresa, c.validar, &contexto), c.resultado);
        EXPECT_EQ(mensagens(), c.mensagens);
        for (const auto& s : Script::shown())
            EXPECT_EQ(s.title, QStringLiteral("Atenção"));
        // The context is loaded whatever the result, and handed back.
        EXPECT_EQ(contexto.CNPJEmpresaNFe, c.empresa == 9401 ? QStringLiteral("11222333000181") : QStringLiteral("11444777000161"));
        EXPECT_EQ(exchange::nfeCompanyContext().CNPJEmpresaNFe, contexto.CNPJEmpresaNFe);
        EXPECT_EQ(QDir(pasta_).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(), !c.pastasFeitas);
        if (c.pastasFeitas) {
            EXPECT_EQ(contexto.PastaRaizNFe, pasta_ + QLatin1Char('/'));
            EXPECT_TRUE(QFileInfo(pasta_ + QStringLiteral("/11222333000181/Validar")).isDir());
            EXPECT_EQ(PastaEmpresaNFe(contexto), pasta_ + QStringLiteral("/11222333000181/"));
        }
    }
}

TEST_F(RotinasNFe, NfseFoldersByKind)
{
    const QString raiz = pasta_ + QStringLiteral("/nfse");
    const QString base = raiz + QStringLiteral("/11222333000181/");
    const std::pair<int, QString> casos[] = {
        {1, base + QStringLiteral("Envio/")},   {2, base + QStringLiteral("Retorno/")},    {3, base + QStringLiteral("Erro/")},
        {4, base + QStringLiteral("Validar/")}, {5, base + QStringLiteral("Retorno/OK/")}, {0, QString()},
        {6, QString()},
    };
    for (const auto& [tipo, pasta] : casos)
        EXPECT_EQ(RetornaPastaNFSe(tipo, raiz, QStringLiteral("11222333000181")), pasta) << tipo;
    EXPECT_EQ(RetornaPastaNFSe(99, raiz, QStringLiteral("11222333000181")),
              platform::joinPath(platform::programFolder(), QStringLiteral("NFSe/Retorno")));

    QDir().mkpath(raiz);
    CriarPastasNFSe(raiz, QStringLiteral("11222333000181"));
    for (int tipo = 1; tipo <= 5; ++tipo)
        EXPECT_TRUE(QFileInfo(RetornaPastaNFSe(tipo, raiz, QStringLiteral("11222333000181"))).isDir()) << tipo;
    // A CNPJ that would climb out of the root makes nothing.
    CriarPastasNFSe(raiz, QStringLiteral("../fora"));
    EXPECT_FALSE(QFileInfo::exists(pasta_ + QStringLiteral("/fora")));
}

TEST_F(RotinasNFe, DocumentShortNameOnTheClipboard)
{
    QStringList copiados;
    shared::setDesktopHooks({{}, [&](const QString& t) { copiados << t; }});
    // Through the print's hook, as the operation's print runs it.
    const auto ganchos = commercial::impressaoDocumentos();
    exchange::InstalaConsultasNFe();
    ASSERT_TRUE(commercial::impressaoDocumentos().copiaNomeDocumentoFiscal);
    commercial::impressaoDocumentos().copiaNomeDocumentoFiscal(9411);
    commercial::impressaoDocumentos().copiaNomeDocumentoFiscal(9412);
    EXPECT_EQ(copiados, (QStringList{QStringLiteral("JOSE NF-e 1 123"), QStringLiteral("JOSE NFS-e 45")}));
    commercial::impressaoDocumentos() = ganchos;
}

TEST_F(RotinasNFe, DaylightFlagFollowsTheMachine)
{
    const QTimeZone zona(QByteArrayLiteral("Europe/Berlin"));
    if (!zona.isValid())
        GTEST_SKIP() << "no time-zone data on this machine";
    struct Caso {
        const char* nome;
        bool monitor;
        const char* automatico;
        const char* flag;
        bool verao;
        const char* depois;
        QString mensagem;
    };
    const Caso casos[] = {
        {"monitor off", false, "S", "N", true, "N", {}},
        {"automatic adjustment off", true, "N", "N", true, "N", {}},
        {"already in step", true, "S", "S", true, "S", {}},
        {"summer begins", true, "S", "N", true, "S", QStringLiteral("ativou")},
        {"summer ends", true, "S", "S", false, "N", QStringLiteral("desativou")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.monitor ? exchange::IniciaMonitorRetornosNFe() : exchange::ParaMonitorRetornosNFe();
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_AJUSTE_AUTO_HR_VERAO = '%1', ST_HORARIO_DE_VERAO = '%2'")
                                  .arg(QLatin1String(c.automatico), QLatin1String(c.flag))});
        shared::mainConnection().IBTransaction.commitRetaining();
        const QDateTime momento(QDate(2024, c.verao ? 7 : 1, 15), QTime(12, 0), zona);
        exchange::setRelogioHorarioVerao(zona, [momento] { return momento; });
        EXPECT_EQ(HorarioVeraoWindowsAtivo(), c.verao);
        Script::clearShown();
        AjustarHorarioVeraoAutomatico();
        EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select ST_HORARIO_DE_VERAO from TAB_PARAMETRO")),
                  QLatin1String(c.depois));
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(Script::shown().empty());
        } else {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("IMPORTANTE: O sistema Quorvel ") + c.mensagem
                                                           + QStringLiteral(" automaticamente o Horário de Verão")));
        }
    }
}

TEST_F(RotinasNFe, XmlCopiedToTheDesktopFolder)
{
    const QString area = pasta_ + QStringLiteral("/desktop");
    QDir().mkpath(area);
    exchange::setPastaAreaTrabalho(area);
    QStringList abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u.toLocalFile();
                                 return true;
                             },
                             {}});
    const QString origem = pasta_ + QStringLiteral("/NFe1-procNFe.xml");
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfeProc/>");
    f.close();

    const QString copia = CopiarXMLAreaTrabalho(origem, true);
    EXPECT_EQ(copia, area + QStringLiteral("/XML DFE/NFe1-procNFe.xml"));
    EXPECT_TRUE(QFileInfo(copia).isFile());
    EXPECT_EQ(abertos, QStringList{copia});
    // Again over the earlier copy: replaced, not refused.
    EXPECT_EQ(CopiarXMLAreaTrabalho(origem, false), copia);

    Script::clearShown();
    EXPECT_EQ(CopiarXMLAreaTrabalho(pasta_ + QStringLiteral("/nao-existe.xml"), false), QString());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("XML do Documento não encontrado."));
    exchange::setPastaAreaTrabalho({});
}

TEST_F(RotinasNFe, OpeningAnNfeWithoutAnyXmlStops)
{
    parametros(pasta_, "-284", "'N'");
    Script::clearShown();
    EXPECT_THROW(AbrirXMLNFe(9411), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Não foi encontrado o arquivo XML desta NF-e"));
}

}  // namespace
