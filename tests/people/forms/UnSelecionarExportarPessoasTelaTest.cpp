#include "people/UnExportarPessoas.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnExportarPessoas.h"
#include "people/forms/UnSelecionarPessoas.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Persons 1 to 4 (codes "001" to "004"), 3 marked; 5 an employee, marked.
class TelasSelecaoPessoas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("selecao-pessoas"); }
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (1, '001', 'Ana', 'ANA', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (2, '002', 'Bia', 'BIA', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (3, '003', 'Caio', 'CAIO', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (4, '004', 'Duda', 'DUDA', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (5, '005', 'Eli', 'ELI', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleRegisterForms();
        auto& tr = shared::mainConnection().IBT_Gen;
        platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_selecionado = iif(id_pessoa in (3, 5), 'S', 'N')"));
        tr.commitRetaining();
        mostra();
    }
    QString marcadas() const
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select list(cd_pessoa) from (select cd_pessoa from cad_pessoa"
                                           " where st_selecionado = 'S' order by cd_pessoa)"));
    }
    static QStringList codigosLista(const TfrmSelecionarPessoas& t)
    {
        QStringList l;
        for (const auto& p : t.lista())
            l << p.cdPessoa + QLatin1Char(':') + p.selecionado;
        return l;
    }
};

TEST_F(TelasSelecaoPessoas, CountersMarkAndUnmark)
{
    {
        TfrmSelecionarPessoas fechada;
        EXPECT_EQ(fechada.lblJaMarcadas->text(), QStringLiteral("000.000")) << "before its dataset opens";
    }
    auto* t = qobject_cast<TfrmSelecionarPessoas*>(abre(QStringLiteral("TfrmSelecionarPessoas")));
    ASSERT_TRUE(t);
    EXPECT_EQ(testsupport::mensagens(), QStringList()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->lblJaMarcadas->text(), QStringLiteral("2"));
    EXPECT_EQ(t->lblSeraoMarcadas->text(), QStringLiteral("3"));
    EXPECT_EQ(t->lblFinal->text(), QStringLiteral("5"));
    EXPECT_EQ(t->lblTotal->text(), QStringLiteral("5"));
    EXPECT_TRUE(t->bttMarcar_Pessoas->isEnabled());

    // categories ticked without a box: the message, nothing to mark
    t->ckCateg->setChecked(true);
    clica(t->BitBtn3);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Selecione as categorias das pessoas")});
    EXPECT_EQ(t->lblSeraoMarcadas->text(), QStringLiteral("0"));
    EXPECT_FALSE(t->bttMarcar_Pessoas->isEnabled());
    t->ckCateg->setChecked(false);

    clica(t->BitBtn3);
    clica(t->bttMarcar_Pessoas);
    EXPECT_EQ(marcadas(), QStringLiteral("001,002,003,004,005"));
    EXPECT_EQ(t->lblSeraoMarcadas->text(), QStringLiteral("0"));
    clica(t->bttDesmarcar);
    EXPECT_EQ(marcadas(), QString());
    EXPECT_EQ(t->lblJaMarcadas->text(), QStringLiteral("0")) << "open and empty";
    EXPECT_FALSE(t->bttDesmarcar->isEnabled());
}

TEST_F(TelasSelecaoPessoas, ListOfMarkedPersons)
{
    auto* t = qobject_cast<TfrmSelecionarPessoas*>(abre(QStringLiteral("TfrmSelecionarPessoas")));
    ASSERT_TRUE(t);
    // a person added to an empty list is listed at once
    clica(t->bttDesmarcar);
    t->pc->setCurrentIndex(4);
    EXPECT_TRUE(t->lista().isEmpty());
    t->edtCodigoPessoa->setText(QStringLiteral("002"));
    Script::clearShown();
    clica(t->BitBtn6);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Pessoa incluída com sucesso")});
    EXPECT_EQ(codigosLista(*t), QStringList{"002:S"});
    for (const char* codigo : {"001", "003", "004"}) {
        t->edtCodigoPessoa->setText(QLatin1String(codigo));
        clica(t->BitBtn6);
    }
    const std::pair<const char*, const char*> recusas[] = {{"999", "Código da pessoa não encontrado"},
                                                           {"003", "Esta pessoa já estava selecionada"}};
    for (const auto& [codigo, mensagem] : recusas) {
        Script::clearShown();
        t->edtCodigoPessoa->setText(QLatin1String(codigo));
        clica(t->BitBtn6);
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(mensagem)});
    }
    EXPECT_EQ(marcadas(), QStringLiteral("001,002,003,004"));

    // ticks live in memory: "Marcar Toda Lista" alone writes nothing
    clica(t->BitBtn2);
    clica(t->BitBtn4);
    EXPECT_EQ(marcadas(), QStringLiteral("001,002,003,004"));
    // untick two rows, then refresh: exactly those two go
    t->DBGrid1->cellClicked(1, 3);
    t->DBGrid1->cellClicked(3, 3);
    t->DBGrid1->cellClicked(2, 0);
    EXPECT_EQ(codigosLista(*t), (QStringList{"001:S", "002:N", "003:S", "004:N"}));
    EXPECT_EQ(t->DBGrid1->item(1, 3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(marcadas(), QStringLiteral("001,002,003,004"));
    clica(t->btnAtualizarLista);
    EXPECT_EQ(marcadas(), QStringLiteral("001,003"));
    EXPECT_EQ(codigosLista(*t), (QStringList{"001:S", "003:S"}));
    t->cbOrdenacao->setCurrentIndex(2);
    EXPECT_EQ(t->lista().size(), 2);
}

class TelaExportarPessoas : public TelasSelecaoPessoas {
protected:
    QString nomePasta() const override { return QStringLiteral("exportar-pessoas"); }
    void SetUp() override
    {
        TelasSelecaoPessoas::SetUp();
        shared::setWorkbookOpener([this](const QString& caminho) { abertos << caminho; });
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        TelasSelecaoPessoas::TearDown();
    }
    QStringList abertos;
};

TEST_F(TelaExportarPessoas, ExportsTheChosenSet)
{
    auto* t = qobject_cast<TfrmExportarPessoas*>(abre(QStringLiteral("TfrmExportarPessoas")));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->rbTodasPessoas->text().endsWith(QStringLiteral("( Qtde: 5 )")));
    EXPECT_TRUE(t->rbApenasSelecionados->text().endsWith(QStringLiteral("( Qtde: 2 )")));

    // the optional groups follow the custom model and keep their ticks
    EXPECT_FALSE(t->informacoesOpcionais[0]->isEnabled());
    t->cbModeloExportacao->setCurrentIndex(people::PlanilhaPersonalizada);
    t->informacoesOpcionais[2]->setChecked(true);
    t->cbModeloExportacao->setCurrentIndex(people::PlanilhaPadraoQuorvel);
    EXPECT_FALSE(t->informacoesOpcionais[2]->isEnabled());
    EXPECT_TRUE(t->informacoesOpcionais[2]->isChecked());

    // the logged-in user is not of the personnel department: the marked employee stays out
    t->rbApenasSelecionados->setChecked(true);
    t->MaskEdit1->setText(QStringLiteral("Clientes SP"));
    clica(t->btnConfirmar);
    const QString esperado = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Clientes SP.xlsx"));
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Planilha gerada com sucesso.\n\nArquivo gerado em ")
                          + QDir::toNativeSeparators(QFileInfo(esperado).absoluteFilePath())});
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).absoluteFilePath(), QFileInfo(esperado).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(esperado));
    EXPECT_FALSE(t->lblMensagem->isVisible());

    // nobody marked
    naOutraEstacao(QStringLiteral("update cad_pessoa set st_selecionado = 'N'"));
    Script::clearShown();
    clica(t->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum Registro Encontrado")});
    EXPECT_EQ(abertos.size(), 1);

    // nobody marked either: the client-relationship workbook writes nothing, the marks tell so
    for (const auto& [modelo, mensagem] : {std::pair{1, QStringLiteral("Nenhum Registro Encontrado")},
                                           {2, QStringLiteral("Nenhuma pessoa foi selecionada para a exportação")}}) {
        Script::clearShown();
        t->cbModeloExportacao->setCurrentIndex(modelo);
        clica(t->btnConfirmar);
        EXPECT_EQ(testsupport::mensagens(), QStringList{mensagem}) << modelo;
    }
    EXPECT_EQ(abertos.size(), 1);

    // the custom model asks before replacing the file, then finds nobody
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    t->cbModeloExportacao->setCurrentIndex(3);
    clica(t->btnConfirmar);
    ASSERT_EQ(testsupport::mensagens().size(), 2);
    EXPECT_EQ(testsupport::mensagens()[1], QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
    EXPECT_EQ(abertos.size(), 1);
}

}  // namespace
