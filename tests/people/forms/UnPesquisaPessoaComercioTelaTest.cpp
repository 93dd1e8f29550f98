#include "people/forms/PeopleForms.h"
#include "people/forms/UnPesquisaPessoaComercio.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// The person search as the screens open it, through SelecionaPessoa.
class PesquisaPessoaComercioTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("pesquisa-pessoa-comercio"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_ATIVO_INATIVO, CT_CLIENTE,"
            " CT_FORNECEDOR) values (9301, 'K01', 'ZULU CLIENTE', 'ZULU', 'S', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_ATIVO_INATIVO, CT_CLIENTE,"
            " CT_FORNECEDOR) values (9302, 'K02', 'ZULU FORNECEDOR', 'ZULUF', 'S', 'N', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        mostra();
    }

    // Runs SelecionaPessoa with the dialog driven by `passo`.
    static int seleciona(const QString& tipo, const std::function<void(TfrmPesquisaPessoaComercio&)>& passo)
    {
        Script::queueDialog([passo](QDialog& d) {
            auto& f = dynamic_cast<TfrmPesquisaPessoaComercio&>(d);
            f.show();
            passo(f);
            const int r = f.result();
            f.hide();
            return r;
        });
        return SelecionaPessoa(tipo);
    }
};

TEST_F(PesquisaPessoaComercioTela, KeyboardSearchThenEnterTakesTheFirstRow)
{
    const int id = seleciona(QStringLiteral("C"), [](TfrmPesquisaPessoaComercio& f) {
        EXPECT_EQ(f.windowTitle(), "Pesquisa de Pessoas");
        EXPECT_EQ(f.lblLegendaParametro->text(), "Parâmetros para Pesquisa de Cliente");
        EXPECT_TRUE(f.ckbApenasCategoriasAbaixo->isChecked());
        EXPECT_TRUE(f.ckbCliente->isChecked() && f.ckbCliente->isEnabled());
        EXPECT_FALSE(f.ckbFornecedor->isChecked());
        EXPECT_EQ(f.focusWidget(), f.mskParteNome);
        QTest::keyClicks(f.mskParteNome, QStringLiteral("zulu"));
        QTest::keyClick(f.mskParteNome, Qt::Key_Return);  // searches
        EXPECT_EQ(f.lblQtdePessoas->text(), "1") << "only the client";
        EXPECT_EQ(f.focusWidget(), f.DBGrid1);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);  // confirms
    });
    EXPECT_EQ(id, 9301);
}

TEST_F(PesquisaPessoaComercioTela, ConfirmByCodeAndEscape)
{
    // A supplier's code while only Cliente is checked: told, the dialog stays.
    int id = seleciona(QStringLiteral("C"), [](TfrmPesquisaPessoaComercio& f) {
        f.mskCodigo->setText(QStringLiteral("K02"));
        f.mskParteNome->setFocus();
        f.Confirmar();
        EXPECT_EQ(testsupport::mensagens().value(0), "Esta pessoa não pertence às categorias informadas.");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.focusWidget(), f.mskCodigo);
        // Nova Pesquisa keeps what the user checked.
        f.ckbFornecedor->setChecked(true);
        f.btnNovaPesquisa->click();
        EXPECT_TRUE(f.ckbFornecedor->isChecked());
        EXPECT_TRUE(f.mskCodigo->text().isEmpty());
        f.mskCodigo->setText(QStringLiteral("K02"));
        f.mskParteNome->setFocus();
        f.Confirmar();
    });
    EXPECT_EQ(id, 9302);

    id = seleciona(QStringLiteral("CF"), [](TfrmPesquisaPessoaComercio& f) {
        QTest::keyClick(f.mskParteNome, Qt::Key_Escape);
    });
    EXPECT_EQ(id, 0);
}

TEST_F(PesquisaPessoaComercioTela, IncludedPersonIsReturned)
{
    const int id = seleciona(QStringLiteral("C"), [](TfrmPesquisaPessoaComercio& f) {
        f.btnInclusaoPessoa->click();
        EXPECT_EQ(f.pc->currentWidget(), f.tsInclusaoPessoa);
        f.rbJuridica->setChecked(true);
        EXPECT_EQ(f.lblIncNome->text(), "Razão Social");
        EXPECT_EQ(f.lblIncCNPJCPF->text(), "CNPJ");
        f.rbFisica->setChecked(true);
        EXPECT_EQ(f.lblIncNome->text(), "Nome Completo");
        // A refusal keeps the dialog open with the focus on the categories.
        f.edtIncNome->setText(QStringLiteral("XAVIER D'ÁVILA"));
        f.btnIncPessoa->click();
        EXPECT_EQ(testsupport::mensagens().value(0), "Marque pelo menos uma das Categorias da Pessoa");
        EXPECT_EQ(f.focusWidget(), f.ckbInc_Cliente);
        EXPECT_TRUE(f.isVisible());
        emit f.edtIncNome->editingFinished();
        EXPECT_EQ(f.edtIncNomePesquisa->text(), "XAVIER D'ÁVILA");
        f.ckbInc_Cliente->setChecked(true);
        f.btnIncPessoa->click();
    });
    ASSERT_GT(id, 0);
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi);
    q.setSql(QStringLiteral("select nm_pessoa, nm_pesquisa, ct_cliente from cad_pessoa where id_pessoa = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asString(), "XAVIER D'ÁVILA");
    EXPECT_EQ(q.field(1).asString(), "XAVIER D'ÁVILA");
    EXPECT_EQ(q.field(2).asString(), "S");
}

}  // namespace
