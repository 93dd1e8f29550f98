#include "banking/forms/BankingForms.h"
#include "banking/forms/UnRetornoCobranca.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

QString rtTelaRegistro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// Account 1 of bank 001 on collection model 1 with a credit motive, its
// return folder set; receivable 31 of 80,00 due on 20/03/2025.
class RetornoCobrancaTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, "
                           "CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, "
                           "CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, "
                           "DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, "
                           "DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, "
                           "ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " DS_DIRETORIO_RECEB) values (1, 'BB COBRANCA', 1, '001', 1, 7, "
                           "'/retornos')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, "
                           "CD_BANCO) values (2, 'CAIXA INTERNO', 1, '001')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, "
                           "ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                           " ID_TP_MOV_FINANC, ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, "
                           "VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO,"
                           " NO_DOC_COBRANCA) values (1, 31, 2, 1, 1, 2, -2, "
                           "'2025-03-01', '2025-03-20', 80, 80, 1, 'D31', 'N31')"),
        });
        shared::mainConnection().IBTransaction.commit();
        banking::forms::installBankingForms();
        mostra();
        mw->resize(1366, 768);
    }
};

TEST_F(RetornoCobrancaTela, ExecutarLiquidaECreditaPelaTela)
{
    const QString arquivo = pasta + QStringLiteral("/CBR0001.RET");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l :
             {rtTelaRegistro(
                  {{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")}, {95, QStringLiteral("160325")}}),
              rtTelaRegistro({{1, QStringLiteral("7")},
                              {39, QStringLiteral("31")},
                              {64, QStringLiteral("N31")},
                              {87, QStringLiteral("00")},
                              {109, QStringLiteral("06")},
                              {111, QStringLiteral("150325")},
                              {147, QStringLiteral("200325")},
                              {153, QStringLiteral("0000000008000")},
                              {176, QStringLiteral("170325")},
                              {254, QStringLiteral("0000000008000")},
                              {267, QStringLiteral("0000000000000")}}),
              rtTelaRegistro({{1, QStringLiteral("9")}})})
            f.write(platform::toLatin1(l) + "\n");
    }
    auto* tela =
        qobject_cast<TfrmProcessarRetornoCobrancaRegistrada*>(abre(QStringLiteral("TfrmProcessarRetornoCobrancaRegistrada")));
    ASSERT_NE(tela, nullptr);
    QApplication::processEvents();
    // Only the accounts with a collection model are offered.
    ASSERT_EQ(tela->lkContaCobranca->count(), 2);
    EXPECT_EQ(tela->lkContaCobranca->itemText(0), QStringLiteral("<Selecione a conta de cobrança>"));
    Script::clearShown();
    tela->BitBtn2->click();
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Conta de Cobrança não informada"));
    EXPECT_EQ(tela->focusWidget(), tela->lkContaCobranca);

    tela->lkContaCobranca->setCurrentIndex(1);
    tela->BitBtn2->setFocus();
    tela->BitBtn2->click();
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Selecione um arquivo de retorno."));
    EXPECT_EQ(tela->focusWidget(), tela->fedtArquivoRetorno);
    EXPECT_EQ(tela->edtCaminhoPasta->text(), QStringLiteral("/retornos"));
    tela->fedtArquivoRetorno->setText(arquivo);
    EXPECT_EQ(tela->edtNomeArquivo->text(), QStringLiteral("CBR0001.RET"));
    tela->ckbDFataBaixa->setChecked(true);
    EXPECT_TRUE(tela->dtDataBaixa->isEnabled());
    tela->dtDataBaixa->setText(QStringLiteral("18/03/2025"));
    tela->ckbGerarMovContaCorrente->setChecked(true);
    responde(platform::ui::No);
    // The gauge reaches its end before the closing message.
    int maior = 0;
    QObject::connect(tela->Progresso, &QProgressBar::valueChanged, tela, [&](int v) { maior = std::max(maior, v); });
    tela->BitBtn2->click();
    QApplication::processEvents();
    EXPECT_EQ(maior, tela->Progresso->maximum());
    EXPECT_EQ(Script::shown().back().text.left(29), QStringLiteral("Arquivo processado com sucess"));

    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/CBR0001.log")));
    // The chosen day is the settlement's, the statement's and the credit's
    // (the line's credit date is the 17th).
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select cast(F.DT_BAIXA as varchar(10)) || '|' || F.DT_EXTRATO || '|' || M.DT_MOVIMENTO"
                                                 " || '|' || M.VL_MOVIMENTO from MOV_FINANCEIRO F join MOV_CONTA M"
                                                 " on M.ID_MOV_CONTA = F.ID_MOV_CONTA where F.ID_FINANCEIRO = 31")),
              QStringLiteral("2025-03-18|2025-03-18|2025-03-18|80.00"));
    EXPECT_EQ(tela->Progresso->value(), 0);
    tela->close();
}

}  // namespace
