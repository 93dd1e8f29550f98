#include "exchange/UnTipoEmissaoUniNFe.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ReenvioContingencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        raiz_ = testsupport::workFolder(QStringLiteral("contingencia"));
        exchange::setContingencyNotice([this](const QString& texto, bool ciencia) {
            avisos_ << (ciencia ? QStringLiteral("[ciente] ") : QString()) + texto;
            // What stood in sending when the notice showed.
            momentos_ << QDir(raiz_ + QStringLiteral("/11111111000111/Envio")).entryList(QDir::Files).size();
        });
        exchange::contingencyFilesFound() = 0;
    }
    void TearDown() override { exchange::setContingencyNotice(nullptr); }

    void grava(const QString& relativo, const QByteArray& conteudo)
    {
        const QString caminho = raiz_ + QLatin1Char('/') + relativo;
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QByteArray le(const QString& relativo) const
    {
        QFile f(raiz_ + QLatin1Char('/') + relativo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    QString raiz_;
    QStringList avisos_;
    QList<int> momentos_;
};

TEST_F(ReenvioContingencia, TwoCompaniesTheOpeningNoticeFirstAndTheSummaryCountsEveryFileFound)
{
    grava(QStringLiteral("11111111000111/Validar/Validado/1-nfe.xml"), "um");
    grava(QStringLiteral("11111111000111/Validar/Validado/2-nfe.xml"), "dois");
    grava(QStringLiteral("11111111000111/Envio/2-nfe.xml"), "ja estava");

    ReenviaNFeContingencia(raiz_, QStringLiteral("11111111000111"), QStringLiteral("S"));
    ReenviaNFeContingencia(raiz_, QStringLiteral("22222222000122"), QStringLiteral("U"));

    ASSERT_EQ(avisos_.size(), 2);
    EXPECT_EQ(avisos_.at(0),
              QStringLiteral("O Tipo de Emissão da NF-e foi alterado para 1 (Normal).\r"
                             "O sistema irá verificar se existem NF-e emitidas em Formulário de Segurança e que\r"
                             "ainda não foram enviadas para a Receita Estadual.\r"
                             "Este processamento poderá demorar alguns minutos."));
    EXPECT_EQ(momentos_.at(0), 1) << "the opening notice comes before the first company's files move";
    EXPECT_EQ(avisos_.at(1),
              QStringLiteral("[ciente] Foram encontradas 2 NF-e emitidas em Formulário de Segurança.\r"
                             "Estas NF-e estão sendo enviadas neste momento para a Receita Estadual.\r"
                             "As NF-e que forem autorizadas serão impressas automaticamente.\r"
                             "As NF-e não autorizadas deverão ser tratadas individualmente."));

    EXPECT_EQ(le(QStringLiteral("11111111000111/Envio/1-nfe.xml")), QByteArray("um"));
    EXPECT_EQ(le(QStringLiteral("11111111000111/Validar/Validado/1-nfe.xml")), QByteArray("<ausente>")) << "moved";
    EXPECT_EQ(le(QStringLiteral("11111111000111/Envio/2-nfe.xml")), QByteArray("ja estava")) << "never overwritten";
    EXPECT_EQ(le(QStringLiteral("11111111000111/Validar/Validado/2-nfe.xml")), QByteArray("dois")) << "stays";
}

TEST_F(ReenvioContingencia, NothingFoundSaysSoWithoutAcknowledgement)
{
    ReenviaNFeContingencia(raiz_, QStringLiteral("33333333000133"), QStringLiteral("U"));
    ASSERT_EQ(avisos_.size(), 1) << "a single company gets only the summary";
    EXPECT_EQ(avisos_.at(0), QStringLiteral("Nenhuma NF-e emitida em Formulário de Segurança foi encontrada."));
}

TEST_F(ReenvioContingencia, ACompanyThatIsNoPlainNameNeverBecomesAPath)
{
    EXPECT_THROW(ReenviaNFeContingencia(raiz_, QStringLiteral("../fora"), QStringLiteral("N")), std::runtime_error);
    EXPECT_TRUE(avisos_.isEmpty());
}

}  // namespace
