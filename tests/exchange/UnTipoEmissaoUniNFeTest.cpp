#include "data/UnCadastroParametros.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class UnTipoEmissaoUniNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
                           " values (9101, 41, '6', 'SVC-AN')"),
            QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
                           " values (9102, 40, '9', 'outra lista')"),
            // two issuing companies, one without CNPJ, one that does not issue
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_NFE, NO_CNPJ_CPF)"
                           " values (9001, 'A', 'S', 'S', '11111111000111')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_NFE, NO_CNPJ_CPF)"
                           " values (9002, 'B', 'S', 'S', '22222222000122')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_NFE, NO_CNPJ_CPF)"
                           " values (9003, 'C', 'S', 'S', '   ')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_NFE, NO_CNPJ_CPF)"
                           " values (9004, 'D', 'S', 'N', '44444444000144')"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        exchange::setEmissionTypePause(std::chrono::milliseconds(0));
        exchange::setContingencyResender([this](const QString& raiz, const QString& empresa, const QString& modo) {
            calls_ << raiz + QLatin1Char('|') + empresa + QLatin1Char('|') + modo;
        });
        root_ = testsupport::workFolder(QStringLiteral("uninfe"));
    }
    void TearDown() override
    {
        exchange::setContingencyResender(nullptr);
        exchange::setEmissionTypePause(std::chrono::milliseconds(3000));
        DatabaseSuite::TearDown();
    }
    QString arquivo(const QString& cnpj) const { return root_ + QLatin1Char('/') + cnpj + QStringLiteral("/Envio/uninfe-alt-con.xml"); }
    static QByteArray conteudo(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString root_;
    QStringList calls_;
};

TEST_F(UnTipoEmissaoUniNFe, AllCompaniesGetTheFileAndResendInOrder)
{
    AlteraTipoEmissaoUniNFe(root_, QStringLiteral("T"), 9101);

    const QByteArray esperado = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<altConfUniNFe>\r\n<tpEmis>6</tpEmis>\r\n"
                                "</altConfUniNFe>\r\n";
    EXPECT_EQ(conteudo(arquivo(QStringLiteral("11111111000111"))), esperado);
    EXPECT_EQ(conteudo(arquivo(QStringLiteral("22222222000122"))), esperado);
    EXPECT_EQ(QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("11111111000111"), QStringLiteral("22222222000122")}))
        << "a blank CNPJ or a company that does not issue gets no folder";
    ASSERT_EQ(calls_.size(), 2);
    EXPECT_TRUE(calls_.at(0).endsWith(QStringLiteral("|S"))) << calls_.at(0).toStdString();
    EXPECT_TRUE(calls_.at(1).endsWith(QStringLiteral("|U"))) << calls_.at(1).toStdString();
}

TEST_F(UnTipoEmissaoUniNFe, TypeZeroOnlyRemovesThePendingFileOfOneCompany)
{
    AlteraTipoEmissaoUniNFe(root_, QStringLiteral("T"), 9101);
    calls_.clear();
    AlteraTipoEmissaoUniNFe(root_, QStringLiteral("22222222000122"), 0);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("22222222000122"))));
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("11111111000111")))) << "the other company is left alone";
    EXPECT_TRUE(calls_.isEmpty()) << "a single company sends nothing again";

    // A type of another list has no code: the file says 0.
    AlteraTipoEmissaoUniNFe(root_, QStringLiteral("22222222000122"), 9102);
    EXPECT_EQ(conteudo(arquivo(QStringLiteral("22222222000122"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<altConfUniNFe>\r\n<tpEmis>0</tpEmis>\r\n"
                         "</altConfUniNFe>\r\n"));
}

TEST_F(UnTipoEmissaoUniNFe, FolderErrorsAndUnsafeNamesReachTheCaller)
{
    QFile bloqueio(root_ + QStringLiteral("/arquivo"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_THROW(AlteraTipoEmissaoUniNFe(root_ + QStringLiteral("/arquivo"), QStringLiteral("T"), 9101), std::runtime_error)
        << "a root that is a file";

    testsupport::execute({QStringLiteral("update CAD_PESSOA set NO_CNPJ_CPF = '../../fora' where ID_PESSOA = 9002")});
    EXPECT_THROW(AlteraTipoEmissaoUniNFe(root_, QStringLiteral("../../fora"), 9101), std::runtime_error);
    EXPECT_FALSE(QFile::exists(root_ + QStringLiteral("/../../fora")));
}

}  // namespace

// The parameters screen's emission type reaches the transmitter only for an
// option whose text begins with "1", and then every issuing company's.
TEST_F(UnTipoEmissaoUniNFe, ParametersScreenHandsTheEmissionType)
{
    data::setAlteraTipoEmissao(
        [](const QString& pastaRaiz, int idOpcao) { AlteraTipoEmissaoUniNFe(pastaRaiz, QStringLiteral("T"), idOpcao); });
    struct Caso {
        const char* texto;
        const char* raiz;
        bool escreve;
    } casos[] = {{"2 - Contingência", "x", false}, {"1 - Normal", "", false}, {"1 - Normal", "x", true}};
    for (const Caso& c : casos) {
        const QString raiz = QLatin1String(c.raiz).isEmpty() ? QString() : root_;
        EXPECT_EQ(data::TipoEmissaoNFeMudou(raiz, QString::fromUtf8(c.texto), 9101), c.escreve) << c.texto;
        EXPECT_EQ(QFile::exists(arquivo(QStringLiteral("11111111000111"))), c.escreve) << c.texto;
        EXPECT_EQ(QFile::exists(arquivo(QStringLiteral("22222222000122"))), c.escreve) << c.texto;
        EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("44444444000144")))) << "a company that does not issue";
    }
    data::setAlteraTipoEmissao({});
}
