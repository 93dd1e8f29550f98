#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/PesquisasRegistro.h"
#include "shell/forms/UnPesquisaCentroCusto.h"
#include "shell/forms/UnPesquisaServicoGeral.h"
#include "shell/forms/UnPesquisarMotivoMovimentoFinanceiro.h"
#include "shell/forms/unPesquisaNaturezaOperacao.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

// The keys the grid shows, in its order.
QString chaves(const TfrmPesquisaRegistro& d)
{
    QStringList out;
    for (int r = 0; r < d.grdResultado->rowCount(); ++r)
        out << d.grdResultado->item(r, 0)->data(Qt::UserRole).toString();
    return out.join(QLatin1Char(','));
}

void selecionaLista(QComboBox* combo, int chave) { combo->setCurrentIndex(combo->findData(chave)); }

class PesquisasRegistro : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shell::forms::installSearchDialogs();
        testsupport::execute({
            "delete from TAB_MOTIVO_FINANC", "delete from TAB_GRUPO_MOTIVO", "delete from TAB_NAT_OPERACAO",
            "delete from TAB_SERVICO", "delete from TAB_GRUPO_SERVICO", "delete from TAB_CENTRO_CUSTO",
            "delete from TAB_GRUPO_CUSTO",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'DESPESAS')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (2, 'RECEITAS')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (1, 'ALUGUEL D''AGUA', 1, 1)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (2, 'VENDAS', 2, 2)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (3, 'ALUGUEL RECEBIDO', 2, 4)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA,"
            " CD_CFOP3) values (10, 'S01', 'Servico', 2, 'S', '5933')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA)"
            " values (11, 'X01', 'Sem fiscal', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA,"
            " CD_CFOP) values (12, 'V01', 'Venda inativa', 2, 'N', '5102')",
            "insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (1, 'MANUTENCAO')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, VL_SERVICO, DS_UNIDADE)"
            " values (1, 'MP01', 'PREVENTIVA DE MANUTENCAO', 'x', 1, 1234.5, 'HR')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
            " values (2, 'OB01', 'VISITA O''BRIEN', 'x', 1, 'UN')",
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'ADMINISTRATIVO')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO)"
            " values (5, 'Diretoria', 1, '1.01')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO)"
            " values (6, 'Escritório O''Brien', 1, 'O''B')",
        });
        // The motive and service searches read on the general transaction,
        // which sees committed rows only.
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(PesquisasRegistro, MotivoPorCadaFiltroEConfirmarSemPesquisaNaoEscolhe)
{
    TfrmPesquisarMotivoMovimentoFinanceiro d;
    d.show();
    EXPECT_EQ(d.cbTipoMovimento->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(d.size(), QSize(492, 445));

    d.btnPesquisar->click();
    EXPECT_EQ(chaves(d), QStringLiteral("1,2,3"));
    EXPECT_EQ(d.lblQtde->text(), QStringLiteral("3"));

    QTest::keyClicks(d.edtPalavraChave, QStringLiteral("d'agua"));
    EXPECT_EQ(d.edtPalavraChave->text(), QStringLiteral("D'AGUA"));
    QTest::keyClick(&d, Qt::Key_F12);
    EXPECT_EQ(chaves(d), QStringLiteral("1"));

    d.edtPalavraChave->clear();
    d.cbTipoMovimento->setCurrentText(QStringLiteral("Recebimento"));
    d.btnPesquisar->click();
    EXPECT_EQ(chaves(d), QStringLiteral("2,3"));

    d.cbTipoMovimento->setCurrentText(QStringLiteral("Todos"));
    selecionaLista(d.lcGrupoMotivo, 1);
    d.btnPesquisar->click();
    EXPECT_EQ(chaves(d), QStringLiteral("1"));

    d.btnNovaPesquisa->click();
    EXPECT_EQ(d.lblQtde->text(), QStringLiteral("0"));
    EXPECT_EQ(d.lcGrupoMotivo->currentIndex(), 0);
    d.btnConfirmar->click();
    EXPECT_EQ(d.iidMotivoMovimento, 0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(PesquisasRegistro, NaturezaConfirmaPesquisandoAntesESemInativas)
{
    TfrmPesquisaNaturezaOperacao d;
    d.show();
    // Letters cannot be typed into the CFOP.
    QTest::keyClicks(d.edtCfop, QStringLiteral("5a1"));
    EXPECT_EQ(d.edtCfop->text(), QStringLiteral("51"));
    d.edtCfop->clear();

    d.cbGrupoCfop->setCurrentText(QStringLiteral("5. Saída Dentro do Estado"));
    d.btnPesquisar->click();
    EXPECT_EQ(chaves(d), QStringLiteral("10"));  // third CFOP; the inactive one stays out
    d.ckbInativas->setChecked(true);
    d.btnPesquisar->click();
    EXPECT_EQ(chaves(d), QStringLiteral("10,12"));

    d.btnNovaPesquisa->click();
    d.cbGrupoCfop->setCurrentText(QStringLiteral("<Sem CFOP>"));
    // Enter before any search searches and takes the first row.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.it_iidNatOperacao, 11);
}

TEST_F(PesquisasRegistro, ServicoEnterPesquisaNoFiltroEConfirmaNaGrade)
{
    TfrmPesquisaServicoGeral d;
    d.show();
    QTest::keyClicks(d.edtPartesNome, QStringLiteral("manutencao preventiva"));
    d.edtPartesNome->setFocus();
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(chaves(d), QStringLiteral("1"));
    EXPECT_EQ(d.grdResultado->item(0, 3)->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(d.it_sSql.contains(QStringLiteral(":p1")));
    EXPECT_FALSE(d.it_sSql.contains(QStringLiteral("MANUTENCAO")));

    d.btnNovaPesquisa->click();
    QTest::keyClicks(d.edtPartesNome, QStringLiteral("o'brien"));
    d.btnPesquisar->click();
    EXPECT_EQ(chaves(d), QStringLiteral("2"));
    d.grdResultado->setFocus();
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.it_iidServico, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The service and cost-centre searches hand the focus to the grid after a
// search, whichever way it ran, so Enter then confirms the row found.
TEST_F(PesquisasRegistro, ServicoECentroCustoFocamAGradeAposPesquisar)
{
    for (const bool porTecla : {true, false}) {
        SCOPED_TRACE(porTecla ? "F12" : "Pesquisar");
        {
            TfrmPesquisaServicoGeral d;
            d.show();
            QTest::keyClicks(d.edtPartesNome, QStringLiteral("o'brien"));
            d.edtPartesNome->setFocus();
            if (porTecla)
                QTest::keyClick(&d, Qt::Key_F12);
            else
                d.btnPesquisar->click();
            EXPECT_EQ(d.focusWidget(), d.grdResultado);
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_EQ(d.it_iidServico, 2);
        }
        {
            TfrmPesquisaCentroCusto d;
            d.show();
            QTest::keyClicks(d.edtParteNome, QStringLiteral("o'brien"));
            d.edtParteNome->setFocus();
            if (porTecla)
                QTest::keyClick(&d, Qt::Key_F12);
            else
                d.btnPesquisar->click();
            EXPECT_EQ(d.focusWidget(), d.grdResultado);
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_EQ(d.iidCentroCusto, 6);
        }
    }
}

TEST_F(PesquisasRegistro, CentroCustoPorCodigoSemPesquisaEMensagemDeCodigoDesconhecido)
{
    {
        TfrmPesquisaCentroCusto d;
        d.show();
        d.edtCodigo->setFocus();
        QTest::keyClicks(d.edtCodigo, QStringLiteral("O'B"));
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(d.iidCentroCusto, 6);
        EXPECT_EQ(d.lblQtde->text(), QStringLiteral("0"));  // no search was run
    }
    {
        TfrmPesquisaCentroCusto d;
        d.show();
        ui::Script::clearShown();
        d.edtCodigo->setFocus();
        QTest::keyClicks(d.edtCodigo, QStringLiteral("9.99"));
        QTest::keyClick(&d, Qt::Key_Return);
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Código não Encontrado."));
        EXPECT_EQ(ui::Script::shown().front().icon, ui::Icon::Warning);
        EXPECT_EQ(d.iidCentroCusto, 0);
        EXPECT_EQ(d.result(), 0);

        d.edtCodigo->clear();
        QTest::keyClicks(d.edtParteNome, QStringLiteral("o'brien"));
        QTest::keyClick(&d, Qt::Key_F12);
        EXPECT_EQ(chaves(d), QStringLiteral("6"));
        d.grdResultado->setFocus();
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(d.iidCentroCusto, 6);
    }
}

TEST_F(PesquisasRegistro, LancadoresDevolvemAChaveEscolhidaOuZero)
{
    ui::Script::queueDialog([](QDialog& shown) {
        auto& d = dynamic_cast<TfrmPesquisaCentroCusto&>(shown);
        EXPECT_EQ(d.iidCentroCusto, 0);
        d.show();
        d.btnPesquisar->click();
        d.grdResultado->setCurrentCell(1, 0);
        d.grdResultado->setFocus();
        d.btnConfirmar->click();
        return d.result();
    });
    EXPECT_EQ(SelecionaCentroCusto(), 6);

    ui::Script::queueDialog([](QDialog& shown) {
        auto& d = dynamic_cast<TfrmPesquisarMotivoMovimentoFinanceiro&>(shown);
        d.show();
        d.btnPesquisar->click();
        d.grdResultado->setCurrentCell(2, 0);
        d.btnConfirmar->click();
        return d.result();
    });
    EXPECT_EQ(SelecionaMotivoFinanceiro(), 3);

    ui::Script::queueDialog([](QDialog& shown) {
        auto& d = dynamic_cast<TfrmPesquisaNaturezaOperacao&>(shown);
        d.show();
        QTest::keyClicks(d.edtCodigoInterno, QStringLiteral("x"));
        d.btnConfirmar->click();
        return d.result();
    });
    EXPECT_EQ(SelecionaNaturezaOperacao(), 11);

    // Closed without choosing.
    ui::Script::queueDialog([](QDialog& shown) {
        auto& d = dynamic_cast<TfrmPesquisaServicoGeral&>(shown);
        d.show();
        d.btnPesquisar->click();
        d.btnFechar->click();
        return d.result();
    });
    EXPECT_EQ(SelecionaServico(), 0);
}

}  // namespace
