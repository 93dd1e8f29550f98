#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Company 9201 with a CNPJ, 9202 without one, 9203 with a CNPJ that would
// leave the transmitter root.
class MonitorNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9201, 'Nossa', 'NOSSA', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9202, 'Sem', 'SEM', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9203, 'Fora', 'FORA', 'S', '../fora')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        raiz_ = testsupport::workFolder(QStringLiteral("monitor-nfe"));
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = :v where ID_PARAMETRO = 1"));
        // As the parameters kept a folder typed with its own final "/".
        q.setParam(QStringLiteral("v"), raiz_ + QStringLiteral("/\\"));
        q.exec();
        c.IBTransaction.commitRetaining();
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        exchange::ParaMonitorRetornosNFe();
        QFile::setPermissions(raiz_ + QStringLiteral("/11222333000181/Retorno"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DatabaseSuite::TearDown();
    }
    QString raiz_;
};

TEST_F(MonitorNFe, ExchangeFoldersMustExistAndTakeFilesForAFirstPrint)
{
    exchange::InstalaMonitorDocumentosFiscais();
    auto& m = commercial::monitorDocumentosFiscais();
    const QString empresa = raiz_ + QStringLiteral("/11222333000181");

    // With the answer monitor off nothing can follow a request.
    exchange::ParaMonitorRetornosNFe();
    EXPECT_FALSE(m.IniciarMonitorDANFE(9201));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].title, QStringLiteral("Atenção"));
    Script::clearShown();
    exchange::IniciaMonitorRetornosNFe();

    // Missing folders: refused, naming them all at once and who makes them.
    const QString cadastre = QStringLiteral("\rCadastre a empresa no transmissor com a pasta para envio que a tela "
                                            "\"Configurações do UniNFe\" mostra: ele cria as pastas de envio e de retorno.");
    EXPECT_FALSE(m.IniciarMonitorDANFE(9201));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("As pastas do transmissor de NF-e não foram encontradas: ") + empresa
                                           + QStringLiteral("/Envio/, ") + empresa + QStringLiteral("/Retorno/") + cadastre);
    ASSERT_TRUE(QDir().mkpath(empresa + QStringLiteral("/Envio")));
    Script::clearShown();
    EXPECT_FALSE(m.IniciarMonitorDANFE(9201));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("A pasta do transmissor de NF-e não foi encontrada: ") + empresa + QStringLiteral("/Retorno/") + cadastre);

    ASSERT_TRUE(QDir().mkpath(empresa + QStringLiteral("/Envio")));
    ASSERT_TRUE(QDir().mkpath(empresa + QStringLiteral("/Retorno")));
    Script::clearShown();
    EXPECT_TRUE(m.IniciarMonitorDANFE(9201));
    EXPECT_TRUE(m.IniciarMonitorNFSe(9201));
    EXPECT_TRUE(Script::shown().empty());

    // A folder that takes no files: a first print is refused, a reprint is not.
    ASSERT_TRUE(QFile::setPermissions(empresa + QStringLiteral("/Retorno"), QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(empresa + QStringLiteral("/Retorno")).isWritable())
        GTEST_SKIP() << "running with rights that write anywhere";
    EXPECT_FALSE(m.IniciarMonitorDANFE(9201));
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("A pasta do transmissor de NF-e não permite gravação")));
    EXPECT_TRUE(m.VerificarUniDANFE(9201));
}

TEST_F(MonitorNFe, CompanyWithoutAUsableCNPJHasNoFolders)
{
    EXPECT_TRUE(exchange::PastasTrocaNFe(9202).isEmpty());
    EXPECT_TRUE(exchange::PastasTrocaNFe(9203).isEmpty());
    EXPECT_EQ(exchange::PastasTrocaNFe(9201).size(), 2);
    EXPECT_FALSE(exchange::VerificaPastasTrocaNFe(9203, false));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Não foi possível localizar as pastas do transmissor de NF-e desta "
                                                      "empresa. Verifique a pasta raiz da NF-e nos parâmetros e o CNPJ da "
                                                      "empresa."));
}

}  // namespace
