#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnValidacoesOperacao.h"
#include "data/UnDmDezeridi.h"
#include "fiscal/UnRegrasICMS.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "fiscal/forms/FiscalForms.h"
#include "products/forms/ProductsForms.h"
#include "fiscal/forms/UnTabelasICMS.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::ui::Script;

// A firm registers its ICMS group, a rule and the rule's application from
// the menu's screens, typing into their editors.
class TabelasICMSTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("tabelas-icms-telas"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('RJ', 'Rio de Janeiro', 1)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('MG', 'Minas Gerais', 1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        products::forms::installProductsForms();
        fiscal::forms::installFiscalForms();
        DmDezeridi = new TDmDezeridi;
        fiscal::InstalaRegrasICMS(*DmDezeridi);
        fiscal::setServicosRegrasICMS({ValidaListaEstados, commercial::FValidarNatOperacoes});
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        fiscal::setServicosRegrasICMS({});
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    template <class T>
    T* abreInclusao(const char* classe)
    {
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("INC");
        auto* tela = qobject_cast<T*>(abre(QLatin1String(classe), "INC"));
        if (tela)
            EXPECT_EQ(tela->dsPadrao->dataSet()->state(), DataSetState::Insert);
        return tela;
    }
    static void digita(QWidget* pai, const char* campo, const QString& texto)
    {
        auto* ed = pai->findChild<QLineEdit*>(QLatin1String(campo));
        ASSERT_NE(ed, nullptr) << campo;
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        QTest::keyClick(ed, Qt::Key_Tab);
    }
    // Down arrow on the list until it shows the text, as a user would.
    static void escolhe(QComboBox* combo, const QString& texto)
    {
        ASSERT_GE(combo->findText(texto), 0) << texto.toStdString();
        combo->setFocus();
        for (int i = 0; i < combo->count() && combo->currentText() != texto; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentText(), texto);
    }
    void salva(QWidget* tela)
    {
        Script::clearShown();
        clica(mw->bttSalvar);
        EXPECT_EQ(static_cast<TfrmCadastroTabelaPessoas*>(tela)->dsPadrao->dataSet()->state(), DataSetState::Browse)
            << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    }
    static QString le(const char* sql) { return testsupport::readFromSecondAttachment(databasePath(), QString::fromUtf8(sql)); }
};

TEST_F(TabelasICMSTelas, GrupoRegraEAplicacaoCadastradosPelasTelas)
{
    auto* grupo = abreInclusao<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
    ASSERT_NE(grupo, nullptr);
    digita(grupo, "DS_GRUPO_ICMS", QStringLiteral("Revenda geral"));
    salva(grupo);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* regra = abreInclusao<TfrmTabelaRegrasICMS>("TfrmTabelaRegrasICMS");
    ASSERT_NE(regra, nullptr);
    digita(regra, "DS_REGRA_ICMS", QStringLiteral("Interestadual 12"));
    escolhe(regra->lkTributacao, QStringLiteral("00 - Tributada integralmente"));
    digita(regra, "PO_ALIQ_ICMS", QStringLiteral("12,00"));
    digita(regra, "PO_REDUCAO_BC_ICMS", QStringLiteral("0"));
    salva(regra);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* aplicacao = abreInclusao<TfrmTabelaRegrasGrupoICMS>("TfrmTabelaRegrasGrupoICMS");
    ASSERT_NE(aplicacao, nullptr);
    escolhe(aplicacao->lkGrupo, QStringLiteral("Revenda geral"));
    escolhe(aplicacao->lkRegra, QStringLiteral("Interestadual 12"));
    digita(aplicacao, "CD_SG_ESTADO", QStringLiteral("rj;mg;"));
    salva(aplicacao);

    EXPECT_EQ(le("select g.DS_GRUPO_ICMS || '|' || r.DS_REGRA_ICMS || '|' || r.ID_TRIBUT_ICMS || '|' || r.PO_ALIQ_ICMS || '|' "
                 "|| a.CD_SG_ESTADO || '|' || a.CT_CONSUMIDOR_REVENDEDOR from TAB_REGRA_GRUPO a "
                 "join TAB_GRUPO_ICMS g on g.ID_GRUPO_ICMS = a.ID_GRUPO_ICMS join TAB_REGRA_ICMS r on r.ID_REGRA_ICMS = a.ID_REGRA_ICMS"),
              QStringLiteral("Revenda geral|Interestadual 12|0|12.00|RJ;MG;|T"));
    // The application's priority is computed from what it restricts.
    EXPECT_NE(le("select coalesce(NO_PRIORIDADE, 0) from TAB_REGRA_GRUPO"), QStringLiteral("0"));
}

}  // namespace
