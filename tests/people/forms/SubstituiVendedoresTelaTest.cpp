#include "data/UndmLookUp.h"
#include "people/forms/UnSubstituiVendedores.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace substitui_vendedores_tela {

using platform::ui::Script;

// Sellers 81 (the pair), 82 and 83; client 84 of the pair.
class SubstituiVendedoresTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("substitui-vendedores"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql;
        for (int v : {81, 82, 83})
            sql << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT)"
                                  " values (%1, 'V%1', 'VENDEDOR %1', 'VENDEDOR %1', 'S')")
                       .arg(v);
        sql << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR)"
                              " values (84, 'C84', 'CLIENTE', 'CLIENTE', 81)");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        dmLookUp = new TdmLookUp;
        people::forms::installSubstituiVendedores();
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }
    static void escolhe(QComboBox* c, int chave) { c->setCurrentIndex(c->findData(chave)); }
    QString vendedoresCliente() const
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select id_vendedor || '/' || coalesce(id_representante, 0) from cad_pessoa where id_pessoa = 84"));
    }
};

TEST_F(SubstituiVendedoresTela, ChecksAsksAndCountsWhatChanged)
{
    auto* tela = qobject_cast<TfrmSubstituiVendedores*>(abre(QStringLiteral("TfrmSubstituiVendedores")));
    ASSERT_NE(tela, nullptr);
    tela->window()->grab().save(QDir(pasta).filePath(QStringLiteral("substitui-vendedores.png")));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Executar"));
    EXPECT_FALSE(tela->ProgressBar1->isVisible());
    ASSERT_GE(tela->RxDBLookupCombo1->findData(81), 0);

    // The checks in their order, each leaving the focus on what is missing.
    struct Caso {
        int dupla, v1, v2;
        const char* mensagem;
        QComboBox* TfrmSubstituiVendedores::*foco;
    } casos[] = {
        {0, 82, 83, "Informe a Dupla de Vendedores", &TfrmSubstituiVendedores::RxDBLookupCombo1},
        {81, 0, 83, "Informe o Vendedor 1", &TfrmSubstituiVendedores::RxDBLookupCombo2},
        {81, 82, 0, "Informe o Vendedor 2", &TfrmSubstituiVendedores::RxDBLookupCombo3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        tela->RxDBLookupCombo1->setCurrentIndex(std::max(0, tela->RxDBLookupCombo1->findData(c.dupla)));
        tela->RxDBLookupCombo2->setCurrentIndex(std::max(0, tela->RxDBLookupCombo2->findData(c.v1)));
        tela->RxDBLookupCombo3->setCurrentIndex(std::max(0, tela->RxDBLookupCombo3->findData(c.v2)));
        Script::clearShown();
        clica(tela->btnConfirmar);
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE((tela->*c.foco)->hasFocus());
    }

    escolhe(tela->RxDBLookupCombo1, 81);
    escolhe(tela->RxDBLookupCombo2, 82);
    escolhe(tela->RxDBLookupCombo3, 83);
    // No to the question: nothing changes.
    responde(platform::ui::No);
    clica(tela->btnConfirmar);
    EXPECT_EQ(vendedoresCliente(), QStringLiteral("81/0"));
    responde(platform::ui::Yes);
    Script::clearShown();
    clica(tela->btnConfirmar);
    ASSERT_EQ(Script::shown().size(), 2u);
    EXPECT_TRUE(Script::shown()[0].text.contains(QStringLiteral("VENDEDOR 81")));
    EXPECT_EQ(Script::shown()[1].text, QStringLiteral("Processamento concluído com sucesso!\n\nPessoas alteradas: 1\n"
                                                      "Operações comerciais alteradas: 0"));
    EXPECT_EQ(vendedoresCliente(), QStringLiteral("82/83"));
    EXPECT_FALSE(tela->ProgressBar1->isVisible());
}

}  // namespace substitui_vendedores_tela
