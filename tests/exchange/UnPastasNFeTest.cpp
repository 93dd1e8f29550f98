#include "exchange/UnPastasNFe.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Companies: 9101 with CNPJ and a billing address in Sao Paulo, 9102 with
// CNPJ and only a delivery address, 9103 without CNPJ, 9104 with a CNPJ
// that would climb out of the backup folder.
class PastasNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'CAMPINAS', 'SP')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-263, 42, '2', 'Homologação')",
            "update TAB_PARAMETRO set ID_AMBIENTE_NFE = -263",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9101, 'Nossa Matriz Comercio Ltda', 'MATRIZ', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9102, 'Nossa Filial Ltda', 'FILIAL', 'S', '11444777000161')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9103, 'Sem Numero', 'SEM', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9104, 'Fora', 'FORA', 'S', '../../fora')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (91011, 9101, '13000000', 1, 'RUA DA ENTREGA', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (91012, 9101, '13000000', 1, 'RUA DA FATURA', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (91021, 9102, '13000000', 1, 'RUA B', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dados_ = testsupport::workFolder(QStringLiteral("pastas-nfe"));
        QFile ini(dados_ + QStringLiteral("/Base.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\n");
        ini.close();
        shared::setServerIniSource([this] { return dados_ + QStringLiteral("/Base.ini"); });
        exchange::nfeCompanyContext() = {};
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        exchange::nfeCompanyContext() = {};
        DatabaseSuite::TearDown();
    }
    static void raiz(const QString& valor)
    {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = :v where ID_PARAMETRO = 1"));
        q.setParam(QStringLiteral("v"), valor);
        q.exec();
        // The parameter is read on a transaction of its own.
        shared::mainConnection().IBTransaction.commitRetaining();
    }

    QString dados_;
};

TEST_F(PastasNFe, TransmitterFoldersByKind)
{
    const struct {
        const char* nome;
        int tipo;
        QString base;
        QString pasta;
    } casos[] = {
        {"send", 1, "/srv/uninfe/11222333000181", "/srv/uninfe/11222333000181/Envio/"},
        {"lot", 2, "/srv/uninfe/X", "/srv/uninfe/X/EnvioEmLote/"},
        {"answers", 3, "/srv/uninfe/X", "/srv/uninfe/X/Retorno/"},
        {"processed", 4, "/srv/uninfe/X", "/srv/uninfe/X/Enviado/"},
        {"rejected", 5, "/srv/uninfe/X", "/srv/uninfe/X/Erro/"},
        {"validate", 6, "/srv/uninfe/X", "/srv/uninfe/X/Validar/"},
        {"validated", 8, "/srv/uninfe/X", "/srv/uninfe/X/Validar/Validado/"},
        {"authorised", 9, "/srv/uninfe/X", "/srv/uninfe/X/Enviado/Autorizados/"},
        {"denied", 10, "/srv/uninfe/X", "/srv/uninfe/X/Enviado/Denegados/"},
        {"in process", 11, "/srv/uninfe/X", "/srv/uninfe/X/Enviado/EmProcessamento/"},
        {"answers read", 12, "/srv/uninfe/X", "/srv/uninfe/X/Retorno/OK/"},
        {"windows setting", 1, "D:\\UniNFe\\11222333000181", "D:/UniNFe/11222333000181/Envio/"},
        {"base ending in a separator", 3, "/srv/uninfe/X/", "/srv/uninfe/X/Retorno/"},
        {"kind 0", 0, "/srv/uninfe/X", ""},
        {"kind 7", 7, "/srv/uninfe/X", ""},
        {"kind 13", 13, "/srv/uninfe/X", ""},
        {"negative kind", -1, "/srv/uninfe/X", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RetornaPastaUniNFe(c.tipo, c.base), c.pasta);
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/srv/uninfe/X"))) << "nothing is created";
}

TEST_F(PastasNFe, RootSettingGetsItsFinalSeparator)
{
    const struct {
        const char* nome;
        QString setting;
        QString raiz;
    } casos[] = {
        {"windows without separator", "D:\\UniNFe", "D:/UniNFe/"},
        {"windows with separator", "D:\\UniNFe\\", "D:/UniNFe/"},
        {"this machine's", "/srv/uninfe/", "/srv/uninfe/"},
        {"this machine's without separator", "/srv/uninfe", "/srv/uninfe/"},
        {"typed with its separator, saved with another", "/srv/uninfe/\\", "/srv/uninfe/"},
        {"doubled inside", "/srv//uninfe\\", "/srv/uninfe/"},
        {"empty", "", "/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        raiz(c.setting);
        EXPECT_EQ(RetornaPastaRaizNFe().toStdString(), c.raiz.toStdString());
    }
}

// The backup folder of a month is made level by level under the server's
// data folder; an empty CNPJ is the company's, which the context keeps.
TEST_F(PastasNFe, BackupFolderIsCreatedForTheCompany)
{
    const QString base = dados_ + QStringLiteral("/Backup NFe/");
    const QString negada = RetornaPastaBackupNFe(QString(), QStringLiteral("202506"), 9101, true);
    EXPECT_EQ(negada, base + QStringLiteral("11222333000181/Denegados/202506/"));
    EXPECT_TRUE(QFileInfo(negada).isDir());
    EXPECT_EQ(exchange::nfeCompanyContext().CNPJEmpresaNFe, QStringLiteral("11222333000181"));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("11222333000181/Autorizados")));

    // A given CNPJ is used as it is, and leaves the context alone.
    const QString autorizada = RetornaPastaBackupNFe(QStringLiteral("11444777000161"), QStringLiteral("202507"), 9101, false);
    EXPECT_EQ(autorizada, base + QStringLiteral("11444777000161/Autorizados/202507/"));
    EXPECT_TRUE(QFileInfo(autorizada).isDir());
    EXPECT_EQ(exchange::nfeCompanyContext().CNPJEmpresaNFe, QStringLiteral("11222333000181"));
    // Called again, the folders that exist are simply returned.
    EXPECT_EQ(RetornaPastaBackupNFe(QStringLiteral("11444777000161"), QStringLiteral("202507"), 9101, false), autorizada);
}

// A CNPJ or month that would name another folder, or no CNPJ at all, is
// refused before any folder is made.
TEST_F(PastasNFe, BackupFolderRefusesNamesThatLeaveIt)
{
    const struct {
        const char* nome;
        QString cnpj;
        QString mes;
        int empresa;
    } casos[] = {
        {"stored CNPJ climbing out", "", "202506", 9104},
        {"given CNPJ with a separator", "11222333/0001", "202506", 9101},
        {"company without CNPJ", "", "202506", 9103},
        {"month climbing out", "11222333000181", "../../x", 9101},
        {"windows separator in the month", "11222333000181", "..\\x", 9101},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(RetornaPastaBackupNFe(c.cnpj, c.mes, c.empresa, false), std::runtime_error);
    }
    EXPECT_FALSE(QFileInfo::exists(dados_ + QStringLiteral("/Backup NFe")));
}

TEST_F(PastasNFe, SettingsFormDataOfTheCompany)
{
    const exchange::DadosConfiguracaoUninfe matriz = exchange::LeDadosConfiguracaoUninfe(9101);
    EXPECT_EQ(matriz.cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(matriz.nome, QStringLiteral("Nossa Matriz Comercio Ltda"));
    EXPECT_EQ(matriz.nomeReduzido, QStringLiteral("MATRIZ"));
    EXPECT_EQ(matriz.estado, QStringLiteral("SAO PAULO")) << "the billing address's state";
    EXPECT_EQ(matriz.ambiente, QStringLiteral("Homologação"));

    const exchange::DadosConfiguracaoUninfe filial = exchange::LeDadosConfiguracaoUninfe(9102);
    EXPECT_EQ(filial.nomeReduzido, QStringLiteral("FILIAL"));
    EXPECT_TRUE(filial.estado.isEmpty()) << "no billing address, no state";
    EXPECT_TRUE(exchange::LeDadosConfiguracaoUninfe(424242).cnpj.isEmpty());
}

}  // namespace
