#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/LoginContext.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using platform::db::DataSet;

namespace {

// Person 1 (a client, no task nor occurrence) with the accounting code 70
// at own company 10; city 50 "Campinas".
class LadosPessoaTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) "
            "values (1, '1', 'J', 'Ana Cliente', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) "
            "values (10, '10', 'J', 'Nossa Matriz', 'MATRIZ', 'S')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (50, 'Campinas', 'SP')",
            "insert into CAD_PESSOA_CONTABIL (ID_PESSOA_CONTABIL, ID_PESSOA, ID_EMPRESA, CD_CONTA_CONTABIL_CLIENTE, "
            "CD_CONTA_CONTABIL_FORNECEDOR) values (70, 1, 10, '1.1', '2.1')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        people::forms::installPeopleRegisterForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    TfrmCadastroPessoas* abrePessoa1()
    {
        shell::LoginContext ctx;
        ctx.codusuario = 7;
        ctx.grupousuario = -1;
        ctx.DepartamentoRH = QStringLiteral("S");
        mw->setContextoLogin(ctx);
        mostra();
        mw->grupousuario = -1;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("ULT50");
        auto* tela = qobject_cast<TfrmCadastroPessoas*>(abre(QStringLiteral("TfrmCadastroPessoas"), "ULT50"));
        if (!tela || !tela->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), 1))
            return nullptr;
        tela->ExibeFicha();
        QApplication::processEvents();
        return tela;
    }
    QString contas(const QString& condicao = QString()) const
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select count(*) from cad_pessoa_contabil where id_pessoa = 1") + condicao);
    }
};

TEST_F(LadosPessoaTela, EmptyListsAreRefused)
{
    TfrmCadastroPessoas* tela = abrePessoa1();
    ASSERT_NE(tela, nullptr);
    struct Caso {
        QPushButton* botao;
        const char* mensagem;
    } casos[] = {{tela->BtnOcorrencias, "Não existem ocorrências vinculadas a esta pessoa"},
                 {tela->btnTarefas, "Não existem tarefas vinculadas a esta pessoa"}};
    for (const Caso& c : casos) {
        platform::ui::Script::clearShown();
        clica(c.botao);
        EXPECT_EQ(testsupport::mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(tela->isEnabled());
    }
}

// The accounting codes: locked until their group is unlocked, a new code
// typed in its form for the person, one altered there, and one deleted
// only after the question.
TEST_F(LadosPessoaTela, AccountingCodesIncludedAlteredDeleted)
{
    TfrmCadastroPessoas* tela = abrePessoa1();
    ASSERT_NE(tela, nullptr);
    auto* grade = tela->findChild<QTableWidget*>(QStringLiteral("DBGrid3"));
    auto* incluir = tela->findChild<QPushButton*>(QStringLiteral("btnIncluirCodigoContaContabil"));
    auto* alterar = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarCodigoContaContabil"));
    auto* excluir = tela->findChild<QPushButton*>(QStringLiteral("btnExcluirCodigoContaContabil"));
    ASSERT_TRUE(grade && incluir && alterar && excluir);
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), QStringLiteral("MATRIZ"));
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("1.1"));
    EXPECT_EQ(incluir->focusPolicy(), Qt::NoFocus) << "locked with its group";
    clica(tela->grupo(QStringLiteral("(4G) Contabilidade"))->btnAlterar);
    EXPECT_NE(incluir->focusPolicy(), Qt::NoFocus);

    // A new code for the person, saved in its form; the list follows.
    clica(incluir);
    auto* codigos = mw->findChild<TfrmCadastroContaContabilClienteFornecedor*>();
    ASSERT_NE(codigos, nullptr);
    DataSet& ds = *codigos->dsPadrao->dataSet();
    ASSERT_EQ(ds.state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(ds.fieldValue(QStringLiteral("ID_PESSOA")).toInt(), 1);
    ds.setFieldValue(QStringLiteral("ID_EMPRESA"), 10);
    ds.setFieldValue(QStringLiteral("CD_CONTA_CONTABIL_CLIENTE"), QStringLiteral("9.9"));
    clica(mw->bttSalvar);
    EXPECT_EQ(contas(QStringLiteral(" and cd_conta_contabil_cliente = '9.9'")), QStringLiteral("1"))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    codigos->close();
    testsupport::liberaFechadas();
    ASSERT_EQ(grade->rowCount(), 2);

    // Altered: the form opens on the chosen code.
    grade->setCurrentCell(0, 0);
    const int escolhida = grade->item(0, 0)->data(Qt::UserRole).toInt();
    clica(alterar);
    codigos = mw->findChild<TfrmCadastroContaContabilClienteFornecedor*>();
    ASSERT_NE(codigos, nullptr);
    EXPECT_EQ(codigos->dsPadrao->dataSet()->fieldValue(QStringLiteral("ID_PESSOA_CONTABIL")).toInt(), escolhida);
    codigos->close();
    testsupport::liberaFechadas();

    // Deleted only on Yes.
    grade->setCurrentCell(0, 0);
    responde(platform::ui::No);
    clica(excluir);
    EXPECT_EQ(contas(), QStringLiteral("2"));
    responde(platform::ui::Yes);
    clica(excluir);
    EXPECT_EQ(contas(), QStringLiteral("1"));
    EXPECT_EQ(grade->rowCount(), 1);
}

TEST_F(LadosPessoaTela, CitiesServedAddedAndRemoved)
{
    TfrmCadastroPessoas* tela = abrePessoa1();
    ASSERT_NE(tela, nullptr);
    tela->pc->setCurrentIndex(4);
    QApplication::processEvents();
    clica(tela->grupo(QStringLiteral("(4E) Cidades Atendidas"))->btnAlterar);
    auto* lista = tela->findChild<QComboBox*>(QStringLiteral("lkCidadeAtendida"));
    auto* grade = tela->findChild<QTableWidget*>(QStringLiteral("DBGrid2"));
    ASSERT_TRUE(lista && grade);
    lista->setCurrentIndex(lista->findData(50));
    ASSERT_EQ(lista->currentData().toInt(), 50);
    clica(tela->findChild<QPushButton*>(QStringLiteral("BitBtn10")));
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), QStringLiteral("Campinas"));
    grade->setCurrentCell(0, 0);
    clica(tela->findChild<QPushButton*>(QStringLiteral("BitBtn9")));
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select count(*) from cad_pessoa_cidade where id_pessoa = 1")),
              QStringLiteral("0"));
}

}  // namespace
