#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnDialogosPessoa.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString um(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBT_Gen);
    q.setSql(sql);
    q.open();
    return q.eof() || q.field(0).isNull() ? QStringLiteral("<null>") : q.field(0).asString().trimmed();
}

// The own company's dialogs and the copy dialog, opened through the registry
// with the property the register hands them.
class DialogosEmpresa : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("dialogos-empresa"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_EMPRESA) "
            "values (41, '41', 'Empresa Propria Ltda', 'PROPRIA', 'J', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) "
            "values (42, '42', 'Joana Fisica', 'JOANA', 'F')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        mostra();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
};

TEST_F(DialogosEmpresa, InscricoesSTBotoesSeguemOEstado)
{
    auto* tela = qobject_cast<TfrmCadastroInscricaoEstadualEmpresa*>(abre("TfrmCadastroInscricaoEstadualEmpresa"));
    ASSERT_NE(tela, nullptr);
    tela->setProperty("iidEmpresa", 41);
    EXPECT_TRUE(tela->btnIncluir->isEnabled());
    EXPECT_FALSE(tela->btnSalvar->isEnabled());
    EXPECT_FALSE(tela->btnExcluir->isEnabled()) << "no row yet";

    clica(tela->btnIncluir);
    EXPECT_TRUE(tela->btnSalvar->isEnabled());
    EXPECT_FALSE(tela->btnIncluir->isEnabled());
    // An empty number is refused and the row stays in edit.
    clica(tela->btnSalvar);
    EXPECT_EQ(testsupport::mensagens().value(0), "Informe a Inscrição Estadual.");
    EXPECT_TRUE(tela->btnSalvar->isEnabled());
    QTest::keyClicks(tela->edtInscricao, QStringLiteral("abc123"));
    EXPECT_EQ(tela->edtInscricao->text(), "ABC123");
    clica(tela->btnSalvar);
    ASSERT_EQ(tela->grid->rowCount(), 1);
    EXPECT_EQ(tela->grid->item(0, 1)->text(), "ABC123");
    EXPECT_TRUE(tela->btnExcluir->isEnabled());

    responde(platform::ui::Yes);
    clica(tela->btnExcluir);
    EXPECT_EQ(tela->grid->rowCount(), 0);
    EXPECT_FALSE(tela->btnExcluir->isEnabled()) << "the last row is gone";
    EXPECT_EQ(um("select count(*) from tab_ie_st where id_nossa_empresa = 41"), "0");
}

TEST_F(DialogosEmpresa, PerfilEFDVersoesERecusas)
{
    auto* tela = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(abre("TfrmInformacoesPessoaSPEDFiscal"));
    ASSERT_NE(tela, nullptr);
    tela->setProperty("iidNossaEmpresa", 41);
    EXPECT_EQ(tela->cbPerfil->currentText(), "Perfil A");
    EXPECT_EQ(tela->cbAtividade->currentIndex(), 0);
    EXPECT_EQ(tela->edtVersaoFiscal->text(), "0");

    auto* baixo = tela->findChild<QToolButton*>(QStringLiteral("edtVersaoFiscalDown"));
    auto* cima = tela->findChild<QToolButton*>(QStringLiteral("edtVersaoFiscalUp"));
    ASSERT_TRUE(baixo && cima);
    clica(baixo);
    EXPECT_EQ(tela->edtVersaoFiscal->text(), "0");
    clica(cima);
    clica(baixo);
    EXPECT_EQ(tela->edtVersaoFiscal->text(), "1") << "down stops at 1";
    clica(cima);

    QTest::keyClicks(tela->mskCodigoReceitaContribuicaoPrevidenciaria, QStringLiteral("12a3"));
    EXPECT_EQ(tela->mskCodigoReceitaContribuicaoPrevidenciaria->text(), "123");

    tela->cbAtividade->setCurrentIndex(tela->cbAtividade->count() - 1);  // "9 - Outros"
    tela->cbRegimeCumulativo->setCurrentIndex(2);
    tela->edtReceitaTotal->setText(QStringLiteral("1.234,5"));
    tela->chkBlocoK->setChecked(true);
    clica(tela->btnSalvar);
    EXPECT_EQ(um("select CD_ATIVIDADE_EFD from cad_pessoa_efd where id_nossa_empresa = 41"), "9");
    EXPECT_EQ(um("select NO_IND_REG_CUM from cad_pessoa_efd where id_nossa_empresa = 41"), "9");
    EXPECT_EQ(um("select cast(VL_REC_TOT as varchar(20)) from cad_pessoa_efd where id_nossa_empresa = 41"), "1234.50");
    EXPECT_EQ(um("select ST_BLOCO_K from cad_pessoa_efd where id_nossa_empresa = 41"), "S")
        << "the first save writes what the user typed";
    EXPECT_EQ(um("select NO_VERSAO_SPED from tab_parametro"), "2");

    auto* outra = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(abre("TfrmInformacoesPessoaSPEDFiscal"));
    ASSERT_NE(outra, nullptr);
    outra->setProperty("iidNossaEmpresa", 41);
    EXPECT_EQ(outra->cbAtividade->currentText(), "9 - Outros");
    EXPECT_EQ(outra->cbRegimeCumulativo->currentText(), "9 - Regime de Competência - Escrituração detalhada");
    EXPECT_TRUE(outra->chkBlocoK->isChecked());
}

// Opened as the fiscal books open it (the people register not on the
// company), "6. Sintegra" shows the company's own person, takes typing and
// Salvar writes it to the company.
TEST_F(DialogosEmpresa, SintegraForaDoCadastroAceitaDigitacaoESalva)
{
    testsupport::execute({"update CAD_PESSOA set NM_PESSOA_SINTEGRA = 'ANTIGO' where ID_PESSOA = 41"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(abre("TfrmInformacoesPessoaSPEDFiscal"));
    ASSERT_NE(tela, nullptr);
    tela->setProperty("iidNossaEmpresa", 41);
    EXPECT_EQ(tela->edtPessoaSintegra->text(), "ANTIGO");
    tela->pc->setCurrentIndex(5);
    EXPECT_EQ(tela->pc->tabText(5), "6. Sintegra");
    tela->activateWindow();
    tela->edtPessoaSintegra->setFocus();
    tela->edtPessoaSintegra->selectAll();
    QTest::keyClicks(tela->edtPessoaSintegra, QStringLiteral("MARIA DA SILVA"));
    QTest::keyClick(tela->edtPessoaSintegra, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->edtFoneSintegra);
    QTest::keyClicks(tela->edtFoneSintegra, QStringLiteral("1133334444"));
    EXPECT_EQ(tela->edtPessoaSintegra->text(), "MARIA DA SILVA");
    EXPECT_EQ(tela->edtFoneSintegra->text(), "1133334444");
    tela->resize(tela->sizeHint());
    tela->grab().save(pasta + QStringLiteral("/InformacoesEFD-Sintegra.png"));
    clica(tela->btnSalvar);
    EXPECT_EQ(um("select NM_PESSOA_SINTEGRA from cad_pessoa where id_pessoa = 41"), "MARIA DA SILVA");
    EXPECT_EQ(um("select DS_FONE_SINTEGRA from cad_pessoa where id_pessoa = 41"), "1133334444");
}

TEST_F(DialogosEmpresa, CopiaRotulosPorTipoEAvisos)
{
    auto* tela = qobject_cast<TfrmDuplicarPessoa*>(abre("TfrmDuplicarPessoa"));
    ASSERT_NE(tela, nullptr);
    tela->setProperty("it_iidPessoaAtual", 42);
    EXPECT_EQ(tela->lbNome->text(), "Nome Completo");
    EXPECT_EQ(tela->lbDocumento->text(), "CPF");
    EXPECT_EQ(tela->edtNM_PESSOA->text(), "Joana Fisica");
    QTest::keyClicks(tela->edtNO_CNPJCPF, QStringLiteral("12-3"));
    EXPECT_EQ(tela->edtNO_CNPJCPF->text(), "123") << "only digits";
    tela->edtNO_CNPJCPF->clear();

    // Unchanged names warn twice and the copy is still made; the register's
    // dataset shows the copy alone.
    clica(tela->BitBtn1);
    const QStringList m = testsupport::mensagens();
    EXPECT_TRUE(m.contains("Nome Completo já cadastrado"));
    EXPECT_TRUE(m.contains("Nome Reduzido já cadastrado"));
    EXPECT_TRUE(m.contains("Nova pessoa criada com sucesso."));
    EXPECT_EQ(um("select count(*) from cad_pessoa where nm_pessoa = 'Joana Fisica'"), "2");
    ASSERT_TRUE(DmDezeridi->IBQ_Pessoas.active());
    const int copia = DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("ID_PESSOA")).toInt();
    EXPECT_NE(copia, 42);
    EXPECT_EQ(um("select NO_CNPJ_CPF from cad_pessoa where id_pessoa = " + QString::number(copia)), "<null>");
}

}  // namespace

namespace {

TEST_F(DialogosEmpresa, CadastroRapidoEdicaoDoCNPJ)
{
    auto* tela = qobject_cast<TfrmCadastroRapidoPessoa*>(abre("TfrmCadastroRapidoPessoa"));
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(tela->chkNossaEmpresa->isEnabled());
    QTest::keyClicks(tela->edtCNPJCPF, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(tela->edtCNPJCPF->text(), "11222333000181");
    tela->edtCNPJCPF->clear();
    QTest::keyClicks(tela->edtCNPJCPF, QStringLiteral("ab12cd34ef5678xyz"));
    EXPECT_EQ(tela->edtCNPJCPF->text(), "AB12CD34EF5678");

    // 13 characters: refused, nothing created.
    tela->edtCNPJCPF->setText(QStringLiteral("1122233300018"));
    tela->chkCliente->setChecked(true);
    const QString antes = um("select count(*) from cad_pessoa");
    clica(tela->btnIncluirPessoa);
    EXPECT_EQ(testsupport::mensagens().value(0), "O campo CNPJ deve ter 14 dígitos");
    EXPECT_EQ(um("select count(*) from cad_pessoa"), antes);
    // The map choice is kept for the next opening.
    tela->chkVerMapa->setChecked(true);
    clica(tela->btnIncluirPessoa);
    EXPECT_EQ(um("select ST_VER_MAPA_INC_PESSOA from tab_parametro"), "S");
    tela->close();
    testsupport::liberaFechadas();
    auto* outra = qobject_cast<TfrmCadastroRapidoPessoa*>(abre("TfrmCadastroRapidoPessoa"));
    ASSERT_NE(outra, nullptr);
    EXPECT_TRUE(outra->chkVerMapa->isChecked());
}

}  // namespace
