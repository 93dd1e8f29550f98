#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UndmLookUp.h"
#include "exchange/forms/ExchangeForms.h"
#include "exchange/forms/UnConfiguracoesUninfe.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/forms/ScreenSuite.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Our company 71 with a billing address in Sao Paulo, our company 72
// without a billing address; the transmitter root is a Windows setting.
class ConfiguracoesUninfe : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("config-uninfe"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'CAMPINAS', 'SP')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-262, 42, '1', 'Produção')",
            "update TAB_PARAMETRO set ID_AMBIENTE_NFE = -262, NM_CAMINHO_RAIZ_NFE = 'D:\\UniNFe'",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) "
            "values (71, '71', 'J', 'Nossa Matriz Comercio Ltda', 'MATRIZ', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) "
            "values (72, '72', 'J', 'Nossa Filial Ltda', 'FILIAL', 'S', '11444777000161')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (711, 71, '13000000', 1, 'RUA DA FATURA', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        exchange::forms::installExchangeForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        shared::setDesktopHooks({[](const QUrl&) { return true; }, [this](const QString& t) { copiados << t; }});
        mostra();
        mw->grupousuario = -1;
        // The server's data folder: the folder of the ini that names the database.
        shared::setServerIniSource([this] { return pasta + QStringLiteral("/Base.ini"); });
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setServerIniSource({});
        shared::setDesktopHooks({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    TfrmCadastroPessoas* abrePessoa(int id)
    {
        auto* tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "ULT50"));
        if (!tela)
            return nullptr;
        tela->dsPadrao->dataSet()->fetchAll();
        EXPECT_TRUE(tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), id));
        tela->ExibeFicha();
        platform::ui::Script::clearShown();
        return tela;
    }

    QStringList copiados;
};

// The register's button shows the company's data and folders modally; the
// copy buttons put each on the clipboard; the backup folders exist after.
TEST_F(ConfiguracoesUninfe, RegisterButtonShowsTheCompany)
{
    TfrmCadastroPessoas* tela = abrePessoa(71);
    ASSERT_NE(tela, nullptr);
    auto* botao = tela->findChild<QPushButton*>(QStringLiteral("btnConfigUninfe"));
    ASSERT_NE(botao, nullptr);

    struct Visto {
        QString titulo, cnpj, nome, uf, ambiente, envio, backup, certificado;
        int pessoa = 0;
    } visto;
    bool mostrado = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* f = qobject_cast<TfrmConfiguracoesUninfe*>(&d);
        if (!f)
            return int(QDialog::Rejected);
        mostrado = true;
        visto = {f->windowTitle(),      f->edtCNPJ->text(),      f->edtNome->text(),
                 f->edtUF->text(),      f->edtAmbiente->text(),  f->edtPastaEnvio->text(),
                 f->edtPastaBackup->text(), f->edtCertificado->text(), f->it_iidPessoa};
        for (QLineEdit* e : f->findChildren<QLineEdit*>())
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        for (QPushButton* b : {f->btnCopiarCNPJ, f->btnCopiarNome, f->BitBtn1, f->btnCopiarPasta})
            b->click();
        return int(QDialog::Rejected);
    });
    clica(botao);
    ASSERT_TRUE(mostrado) << testsupport::mensagens().join('|').toStdString();
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('|').toStdString();

    const QString backup = pasta + QStringLiteral("/Backup NFe/11222333000181");
    EXPECT_EQ(visto.titulo, QStringLiteral("Configurações do UniNFe"));
    EXPECT_EQ(visto.pessoa, 71);
    EXPECT_EQ(visto.cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(visto.nome, QStringLiteral("MATRIZ"));
    EXPECT_EQ(visto.uf, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(visto.ambiente, QStringLiteral("Produção"));
    EXPECT_EQ(visto.certificado, QStringLiteral("Nossa Matriz Comercio Ltda"));
    EXPECT_EQ(visto.envio, QStringLiteral("D:/UniNFe/11222333000181/Envio/"));
    EXPECT_EQ(visto.backup.toStdString(), backup.toStdString());
    EXPECT_EQ(copiados, (QStringList{visto.cnpj, visto.nome, visto.envio, visto.backup}));
    EXPECT_TRUE(QFileInfo(backup + QStringLiteral("/Autorizados/")
                          + shared::hoje().toString(QStringLiteral("yyyyMM")))
                    .isDir());
}

// Without a billing address the register refuses before the form; the form
// itself shows an empty state for such a company.
TEST_F(ConfiguracoesUninfe, CompanyWithoutBillingAddress)
{
    TfrmCadastroPessoas* tela = abrePessoa(72);
    ASSERT_NE(tela, nullptr);
    clica(tela->findChild<QPushButton*>(QStringLiteral("btnConfigUninfe")));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o Endereço de Faturamento da Zodurad")});

    TfrmConfiguracoesUninfe form;
    form.setPessoa(72);
    EXPECT_EQ(form.edtNome->text(), QStringLiteral("FILIAL"));
    EXPECT_TRUE(form.edtUF->text().isEmpty());
    EXPECT_EQ(form.edtPastaBackup->text().toStdString(),
              (pasta + QStringLiteral("/Backup NFe/11444777000161")).toStdString());
}

// Without the NF-e root the sending folder is not shown at the disk's root:
// the form says where to set the root, and its copy button is off.
TEST_F(ConfiguracoesUninfe, WithoutTheNFeRootTheFormSaysWhereToSetIt)
{
    const auto raiz = [](const char* sql) {
        testsupport::execute({QString::fromLatin1(sql)});
        shared::mainConnection().IBTransaction.commit();
        if (shared::mainConnection().IBT_Gen.active())
            shared::mainConnection().IBT_Gen.commit();
    };
    raiz("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = null");
    TfrmConfiguracoesUninfe form;
    form.setPessoa(71);
    EXPECT_TRUE(form.edtPastaEnvio->text().isEmpty()) << form.edtPastaEnvio->text().toStdString();
    EXPECT_EQ(form.edtPastaEnvio->placeholderText(),
              QStringLiteral("Informe a Pasta para controle da NF-e em Configurações Gerais / 5. Documentos Fiscais / 5A. NF-e"));
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    raiz("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = 'D:\\UniNFe'");
    form.setPessoa(71);
    EXPECT_EQ(form.edtPastaEnvio->text(), QStringLiteral("D:/UniNFe/11222333000181/Envio/"));
    EXPECT_TRUE(form.BitBtn1->isEnabled());
}

}  // namespace
