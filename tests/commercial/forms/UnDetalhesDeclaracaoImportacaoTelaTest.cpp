// "Informações para Importação": locking by status, the AFRMM's route,
// the number's key filter and what closing stores.

#include "commercial/forms/UnDetalhesDeclaracaoImportacao.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Document 700 open, 701 calculated; the installed lists of states, routes and
// forms of import.
class DetalhesDeclaracaoImportacaoTela : public testsupport::InstalledDatabaseSuite {
protected:
    void SetUp() override
    {
        InstalledDatabaseSuite::SetUp();
        testsupport::execute({
            "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO in (700, 701)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, VL_IMPOSTO_IMPORTACAO, VL_PIS, VL_COFINS) values (700, 1, 1, 1, 1, '2025-03-10', 100, 2.10, 9.65)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, DS_DI, ID_VIA_TRANSP_IMP, VL_AFRMM_IMP, TP_DI) values (701, 1, 1, 1, 2, '2025-03-10', 'X1', -293,"
            " 80, 0)",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    void TearDown() override
    {
        Script::uninstall();
        InstalledDatabaseSuite::TearDown();
    }
    static std::unique_ptr<TfrmDetalhesDeclaracaoImportacao> abre(int id)
    {
        auto d = std::make_unique<TfrmDetalhesDeclaracaoImportacao>();
        d->iidNFComercio = id;
        d->show();
        QApplication::processEvents();
        return d;
    }
    static QString coluna(const char* nome, int id = 700)
    {
        return testsupport::readFromSecondAttachment(
            shared::mainConnection().IBDezeridi.databaseName(),
            QStringLiteral("select %1 from MOV_NF_COMERCIO where ID_NF_COMERCIO = %2").arg(QLatin1String(nome)).arg(id));
    }
    static bool travado(QWidget* w)
    {
        const bool leitura = qobject_cast<QLineEdit*>(w)        ? qobject_cast<QLineEdit*>(w)->isReadOnly()
                             : qobject_cast<QPlainTextEdit*>(w) ? qobject_cast<QPlainTextEdit*>(w)->isReadOnly()
                                                                : !w->isEnabled();
        return leitura && w->focusPolicy() == Qt::NoFocus && w->styleSheet().contains(QLatin1String("silver"));
    }
};

TEST_F(DetalhesDeclaracaoImportacaoTela, SituacaoCalculadaTravaTudoENaoGrava)
{
    auto d = abre(701);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Informações para Importação"));
    EXPECT_EQ(d->mskNumeroDI->text(), QStringLiteral("X1"));
    // The stored AFRMM shows after the route's rule.
    EXPECT_EQ(d->ceValorAFRMM->text(), QStringLiteral("80,00"));
    EXPECT_TRUE(d->rbDI->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{d->mskNumeroDI, d->dtDI, d->memLocalDesembaraco,
                                                      d->lkEstadoDesembaraco, d->dtDesembaraco, d->mskNumeroAtoConcessorio,
                                                      d->mskCNPJAdquirente, d->ceValorAFRMM, d->ceDespesasNacionalizacao,
                                                      d->lkViaTransporte, d->lkFormaImportacao, d->lkEstadoAdquirente})
        EXPECT_TRUE(travado(w)) << w->objectName().toStdString();
    EXPECT_FALSE(d->rbDI->isEnabled());
    EXPECT_FALSE(d->btnCapturarDadosDI->isEnabled());
    d->BitBtn1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(Script::shown().empty());
    // Closing an open document recomputes the other expenses; this one is
    // left as it was.
    EXPECT_EQ(coluna("coalesce(VL_OUT_DESPESAS, 'null')", 701), QStringLiteral("null"));
}

TEST_F(DetalhesDeclaracaoImportacaoTela, ViaMaritimaLiberaAFRMMAsOutrasZeramETravam)
{
    auto d = abre(700);
    EXPECT_TRUE(d->btnCapturarDadosDI->isEnabled());
    EXPECT_TRUE(travado(d->ceValorAFRMM));  // no route
    d->lkViaTransporte->setCurrentIndex(d->lkViaTransporte->findData(-293));
    EXPECT_FALSE(travado(d->ceValorAFRMM));
    EXPECT_EQ(d->ceValorAFRMM->text(), QStringLiteral("0,00"));
    d->ceValorAFRMM->setText(QStringLiteral("55"));
    d->lkViaTransporte->setCurrentIndex(d->lkViaTransporte->findData(-296));
    EXPECT_TRUE(travado(d->ceValorAFRMM));
    EXPECT_EQ(d->ceValorAFRMM->text(), QStringLiteral("0,00"));
    d->lkViaTransporte->setCurrentIndex(d->lkViaTransporte->findData(-293));
    EXPECT_FALSE(travado(d->ceValorAFRMM));
    EXPECT_EQ(d->ceValorAFRMM->text(), QStringLiteral("0,00"));
}

TEST_F(DetalhesDeclaracaoImportacaoTela, NumeroAceitaLetrasEDigitos)
{
    auto d = abre(700);
    d->mskNumeroDI->setFocus();
    QTest::keyClicks(d->mskNumeroDI, QStringLiteral("a-Z/ 5"));
    EXPECT_EQ(d->mskNumeroDI->text(), QStringLiteral("AZ5"));
    QTest::keyClick(d->mskNumeroDI, Qt::Key_Backspace);
    EXPECT_EQ(d->mskNumeroDI->text(), QStringLiteral("AZ"));
    QTest::keyClicks(d->mskNumeroDI, QStringLiteral("1234567890abcdefgh"));
    EXPECT_EQ(d->mskNumeroDI->text().size(), 15);
}

// Only the number: one warning, the number stored, dates and lists null,
// the other expenses recomputed with nulls as 0.
TEST_F(DetalhesDeclaracaoImportacaoTela, SoONumeroAvisaUmaVezEGravaNulos)
{
    auto d = abre(700);
    d->mskNumeroDI->setText(QStringLiteral("2501234567"));
    d->BitBtn1->click();
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text,
              QStringLiteral("Para emissão de NF-e de importação, todos os campos marcados com asterisco vermelho"
                             " deverão estar preenchidos."));
    EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::Warning);
    EXPECT_EQ(coluna("DS_DI || '|' || coalesce(DT_DI, 'null') || '|' || coalesce(ID_VIA_TRANSP_IMP, 'null') || '|'"
                     " || coalesce(ID_INTERMEDIO_IMP, 'null') || '|' || coalesce(TP_DI, 'null') || '|'"
                     " || coalesce(NM_LOCAL_DESEMBARACO, 'null') || '|' || VL_AFRMM_IMP || '|' || VL_OUT_DESPESAS"),
              QStringLiteral("2501234567|null|null|null|null|null|0.00|111.75"));
}

// Everything filled: no warning; the place on two lines comes back on two
// lines, "1.234,5" of AFRMM is 1234.50, the CNPJ keeps its digits.
TEST_F(DetalhesDeclaracaoImportacaoTela, TudoPreenchidoGravaEVoltaIgual)
{
    {
        auto d = abre(700);
        d->mskNumeroDI->setText(QStringLiteral("25BR0001"));
        d->dtDI->setText(QStringLiteral("05/03/2025"));
        d->memLocalDesembaraco->setPlainText(QStringLiteral("PORTO DE\nSANTOS"));
        d->lkEstadoDesembaraco->setCurrentIndex(d->lkEstadoDesembaraco->findData(QStringLiteral("SP")));
        d->dtDesembaraco->setText(QStringLiteral("07032025"));
        d->rbDSI->setChecked(true);
        d->lkViaTransporte->setCurrentIndex(d->lkViaTransporte->findData(-293));
        d->ceValorAFRMM->setText(QStringLiteral("1.234,5"));
        d->lkFormaImportacao->setCurrentIndex(d->lkFormaImportacao->findData(-306));
        d->ceDespesasNacionalizacao->setText(QStringLiteral("10"));
        d->mskCNPJAdquirente->setText(QStringLiteral("11222333000181"));
        d->lkEstadoAdquirente->setCurrentIndex(d->lkEstadoAdquirente->findData(QStringLiteral("PR")));
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(Script::shown().empty()) << Script::shown().front().text.toStdString();
    }
    EXPECT_EQ(coluna("cast(VL_AFRMM_IMP as varchar(20))"), QStringLiteral("1234.50"));
    EXPECT_EQ(coluna("NM_LOCAL_DESEMBARACO"), QStringLiteral("PORTO DE\nSANTOS\n"));
    EXPECT_EQ(coluna("NO_CNPJ_IMP || '|' || TP_DI || '|' || SG_UF_TERCEIRO_IMP || '|' || DT_DESEMBARACO"),
              QStringLiteral("11222333000181|1|PR|2025-03-07"));
    EXPECT_EQ(coluna("cast(VL_OUT_DESPESAS as varchar(20))"), QStringLiteral("1356.25"));

    auto d = abre(700);
    EXPECT_EQ(d->memLocalDesembaraco->toPlainText(), QStringLiteral("PORTO DE\nSANTOS"));
    EXPECT_EQ(d->ceValorAFRMM->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(d->dtDesembaraco->text(), QStringLiteral("07/03/2025"));
    EXPECT_TRUE(d->rbDSI->isChecked());

    // An amount that does not read keeps the dialog open, nothing stored.
    Script::clearShown();
    d->ceDespesasNacionalizacao->setText(QStringLiteral("abc"));
    d->BitBtn1->click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().front().text.contains(QStringLiteral("Despesas de Nacionalização")));
    EXPECT_EQ(coluna("cast(VL_DESPESAS_NACIONALIZACAO as varchar(20))"), QStringLiteral("10.00"));
}

}  // namespace
