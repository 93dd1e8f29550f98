#include "people/UnImpressaoEnvelope.h"
#include "shared/UnDatas.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "printing/forms/UnCarteirinha.h"
#include "printing/forms/UnEtiquetasPessoas.h"
#include "printing/forms/UnFichaPessoa.h"
#include "printing/forms/UnRelProdutosFabricante.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The person prints on a new installation's database, from the main
// window's menu and the people register, by keyboard on the office screen.
class ImpressoesPessoasTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("impressoes-pessoas"); }

    QWidget* abreMenu(const char* menu, const char* entrada)
    {
        QAction* acao = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(entrada));
        EXPECT_NE(acao, nullptr) << entrada;
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }

    // Space on the button; the messages it showed.
    static QStringList executa(QPushButton* botao)
    {
        platform::ui::Script::clearShown();
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        testsupport::esperaCliques();
        return testsupport::mensagens();
    }

    // The preview shown, photographed and closed.
    void fotoPrevia(const char* nome)
    {
        auto* previa = ativa<platform::ui::ReportPreview>();
        ASSERT_NE(previa, nullptr) << nome;
        ASSERT_TRUE(previa->finishLayout());
        EXPECT_GE(previa->pageCount(), 1);
        foto(QString::fromLatin1(nome));
        previa->close();
        QApplication::processEvents();
    }

    static void fecha(QWidget* tela)
    {
        (tela->parentWidget() ? tela->parentWidget() : tela)->close();
        QApplication::processEvents();
    }
};

TEST_F(ImpressoesPessoasTela, PersonPrintsByKeyboard)
{
    const QString semDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
    testsupport::execute(
        {"insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (9501, 'Campinas', 'SP')",
         "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, ct_cliente, ct_funcionario, "
         "st_selecionado) values (9801, 'Ana Cliente da Silva', 'Ana', '101', 'F', 'S', 'N', 'S')",
         "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, nm_logradouro, ds_numero, nm_bairro, no_cep, "
         "st_corresp, st_fatura) values (9811, 9801, 9501, 'Rua Um', '10', 'Centro', '13010100', 'S', 'S')"});
    shared::mainConnection().IBTransaction.commit();

    // --- correspondence labels -------------------------------------------------
    auto* etiquetas = qobject_cast<TfrmParRelEtiquetas*>(abreMenu("Pessoas", "Etiquetas para Correspondência"));
    ASSERT_NE(etiquetas, nullptr);
    EXPECT_TRUE(etiquetas->rbApenasSelecionados->text().endsWith(QStringLiteral("( Qtde: 1 )")))
        << etiquetas->rbApenasSelecionados->text().toStdString();
    percorreComTab(etiquetas->rbTodasPessoas, etiquetas->btnConfirmar);
    foto(QStringLiteral("etiquetas-correspondencia"));
    etiquetas->cbModelo->setFocus();
    QTest::keyClick(etiquetas->cbModelo, Qt::Key_Down);
    EXPECT_EQ(etiquetas->cbModelo->currentIndex(), 1);
    EXPECT_EQ(executa(etiquetas->btnConfirmar), QStringList());
    fotoPrevia("etiquetas-correspondencia-previa");
    fecha(etiquetas);

    // --- persons list --------------------------------------------------------------
    auto* pessoas = qobject_cast<TfrmParRelPessoas*>(abreMenu("Pessoas", "Relatório de Pessoas"));
    ASSERT_NE(pessoas, nullptr);
    percorreComTab(pessoas->MaskEdit1, pessoas->btnConfirmar);
    pessoas->cbContatoPrincipal->setFocus();
    QTest::keyClick(pessoas->cbContatoPrincipal, Qt::Key_Space);
    EXPECT_TRUE(pessoas->cbContatoPrincipal->isChecked());
    foto(QStringLiteral("relatorio-pessoas"));
    EXPECT_EQ(executa(pessoas->btnConfirmar), QStringList());
    fotoPrevia("relatorio-pessoas-previa");
    fecha(pessoas);

    // --- identification cards: no background configured ----------------------------
    auto* cartoes = qobject_cast<TfrmParRelImpressaoCarteirinha*>(abreMenu("Pessoas", "Imprimir Cartão de Identificação"));
    ASSERT_NE(cartoes, nullptr);
    EXPECT_EQ(cartoes->DateEdit1->date(), shared::hoje().addDays(365));
    percorreComTab(cartoes->rbPessoa, cartoes->btnConfirmar);
    foto(QStringLiteral("cartao-identificacao"));
    EXPECT_EQ(executa(cartoes->btnConfirmar),
              QStringList{QStringLiteral("Arquivo de imagem do Cartão de Identificação não encontrado.\rSelecione o arquivo em "
                                         "Configurações Gerais")});
    EXPECT_EQ(ativa<platform::ui::ReportPreview>(), nullptr);
    fecha(cartoes);

    // --- product list ------------------------------------------------------------------
    auto* produtos = qobject_cast<TfrmParRelProdutos*>(abreMenu("Produtos e Serviços", "Relatório de Produtos por Fabricante"));
    ASSERT_NE(produtos, nullptr);
    EXPECT_EQ(produtos->MaskEdit1->text(), QStringLiteral("Relatório de Produtos por Fabricante"));
    percorreComTab(produtos->MaskEdit1, produtos->btnConfirmar);
    foto(QStringLiteral("produtos-por-fabricante"));
    const QStringList avisoProdutos = executa(produtos->btnConfirmar);
    if (avisoProdutos.isEmpty())
        fotoPrevia("produtos-por-fabricante-previa");
    else
        EXPECT_EQ(avisoProdutos, QStringList{semDados});
    fecha(produtos);

    // --- the address screen's label and envelope ------------------------------------
    const people::DadosEnvelope dados{QStringLiteral("Ana Cliente da Silva"), QStringLiteral("Joana"), QStringLiteral("Rua Um"),
                                      QStringLiteral("10"), QString(), QStringLiteral("Centro"), QStringLiteral("Campinas"),
                                      QStringLiteral("SP"), QStringLiteral("13010-100")};
    people::ImprimeEnvelopeEndereco(people::TipoImpressaoEnvelope::Etiqueta, dados);
    auto* etiqueta = ativa<TfrmImpressaoEnvelope>();
    ASSERT_NE(etiqueta, nullptr);
    percorreComTab(etiqueta->EditNomePessoa, etiqueta->btnImprimir);
    etiqueta->SpinEdit1->setFocus();
    QTest::keyClick(etiqueta->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(etiqueta->SpinEdit1, QStringLiteral("12"));
    EXPECT_EQ(etiqueta->SpinEdit1->value(), 12);
    foto(QStringLiteral("etiqueta-endereco"));
    EXPECT_EQ(executa(etiqueta->btnImprimir), QStringList());
    fotoPrevia("etiqueta-endereco-previa");
    etiqueta->close();
    QApplication::processEvents();

    bool viuEnvelope = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* envelope = qobject_cast<TfrmImpressaoEnvelopeNovo*>(&d);
        if (!envelope)
            return int(QDialog::Rejected);
        viuEnvelope = true;
        d.show();
        QApplication::processEvents();
        percorreComTab(envelope->EditNomePessoa, envelope->btnImprimir);
        envelope->lk_modelorelatorio->setFocus();
        QTest::keyClick(envelope->lk_modelorelatorio, Qt::Key_Down);
        EXPECT_EQ(envelope->lk_modelorelatorio->currentIndex(), 1);
        envelope->mskMargemSuperior->setFocus();
        QTest::keyClick(envelope->mskMargemSuperior, Qt::Key_Up);
        QTest::keyClick(envelope->mskMargemSuperior, Qt::Key_Up);
        QTest::keyClick(envelope->mskMargemEsquerda, Qt::Key_Down);
        EXPECT_EQ(envelope->mskMargemSuperior->value(), 2);
        EXPECT_EQ(envelope->mskMargemEsquerda->value(), 0) << "down stops at 0";
        foto(QStringLiteral("envelope"));
        envelope->btnImprimir->setFocus();
        QTest::keyClick(envelope->btnImprimir, Qt::Key_Space);
        QApplication::processEvents();
        fotoPrevia("envelope-previa");
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select vl_margem_env_reme_sup from tab_parametro")), QStringLiteral("2"));
        // Another model shows its own stored margins; back again, the ones written.
        envelope->mskMargemSuperior->setValue(7);
        envelope->lk_modelorelatorio->setFocus();
        QTest::keyClick(envelope->lk_modelorelatorio, Qt::Key_Down);
        EXPECT_EQ(envelope->lk_modelorelatorio->currentIndex(), 2);
        EXPECT_EQ(envelope->mskMargemSuperior->value(), 0);
        EXPECT_FALSE(envelope->cbLogoMarca->isEnabled());
        QTest::keyClick(envelope->lk_modelorelatorio, Qt::Key_Up);
        EXPECT_EQ(envelope->mskMargemSuperior->value(), 2);
        EXPECT_TRUE(envelope->cbLogoMarca->isEnabled());
        return int(QDialog::Rejected);
    });
    people::ImprimeEnvelopeEndereco(people::TipoImpressaoEnvelope::Envelope, dados);
    EXPECT_TRUE(viuEnvelope);

    // --- the people register's record sheet --------------------------------------------
    auto* cadastro = qobject_cast<TfrmCadastroPessoas*>(abreMenu("Pessoas", "Pessoas"));
    ASSERT_NE(cadastro, nullptr);
    auto* ficha = cadastro->findChild<QPushButton*>(QStringLiteral("btnCadastro"));
    ASSERT_NE(ficha, nullptr);
    // A register opens empty; "Todos (F7)" lists its rows.
    cadastro->DBEdit2->setFocus();
    QTest::keyClick(cadastro->DBEdit2, Qt::Key_F7);
    QTest::qWait(200);
    testsupport::esperaCliques();
    auto* registro = cadastro->dsPadrao->dataSet();
    ASSERT_TRUE(registro->active());
    ASSERT_FALSE(registro->isEmpty());
    EXPECT_TRUE(ficha->isEnabled());
    EXPECT_EQ(executa(ficha), QStringList());
    fotoPrevia("ficha-cadastral-previa");
    fecha(cadastro);
}

}  // namespace
