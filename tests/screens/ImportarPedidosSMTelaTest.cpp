// "Importar Pedidos da Soft Marketing" from the program's start-up on a new
// installation's database: opened from the menu at 1366x768, walked by Tab
// from the first list to "&Processar", the four choices and the file given
// by the keyboard, the run started with Alt+P; its messages, the order it
// wrote and the choices remembered when the screen opens again.

#include "imports/forms/UnImportarPedidosSM.h"
#include "platform/core/Messages.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ImportarPedidosSMTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("importa-pedidos-sm-tela"); }
    static void teclaSM(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    TfrmImportarPedidosSM* abre()
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|Importar Pedidos da Soft Marketing"));
        EXPECT_NE(acao, nullptr);
        if (!acao)
            return nullptr;
        acao->trigger();
        return ativa<TfrmImportarPedidosSM>();
    }
};

TEST_F(ImportarPedidosSMTela, DoMenuPeloTeclado)
{
    testsupport::execute({
        QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, ct_empresa)"
                       " values (9501, 'Zeta Comércio Ltda', 'Zeta Comércio', 'Z1', 'J', 'S')"),
        QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, tp_pessoa, ct_represent)"
                       " values (9502, 'Ximena Vendas', 'Ximena Vendas', 'X1', 'F', 'S')"),
        QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque)"
                       " values (9601, 'WSM', 'Wvenda Soft Marketing', 2)"),
    });
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const QString arquivo = pasta + QStringLiteral("/pedidos.csv");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Serie;Numero;Emissao;CPF;Nome;Logradouro;Numero;Complemento;Bairro;Cidade;UF;CEP;Fone1;Fone2;Email;Produto1;Qtde1;"
                "Unit1;Total1;Produto2;Qtde2;Unit2;Total2;TotalPedido;FormaPagto;PlanoPagto;Informacoes\r\n"
                "1;77;05/03/2024;123.456.789-09;Ana Souza;Rua A;10;;Centro;Campinas;SP;13010000;1933334444;;;P1;1;5.00;5.00;;;;;5.00;;;\r\n");
    }

    auto* tela = abre();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Processar"));
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_LE(sub->frameGeometry().width(), 1366);
    EXPECT_LE(sub->frameGeometry().height(), 768);
    foto(QStringLiteral("aberta"));
    percorreComTab(tela->lkNossaEmpresa, tela->btnConfirmar);

    // Nothing chosen: the first check, the focus on its list.
    platform::ui::Script::clearShown();
    tela->btnFechar->setFocus();
    QTest::keyClick(tela->btnFechar, Qt::Key_P, Qt::AltModifier);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Nossa Zodurad")});
    EXPECT_EQ(QApplication::focusWidget(), tela->lkNossaEmpresa);

    // The four lists by their first letters, the file typed.
    QTest::keyClicks(tela->lkNossaEmpresa, QStringLiteral("Zeta"));
    teclaSM(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Wvenda"));
    teclaSM(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ximena"));
    teclaSM(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ADMIN"));
    EXPECT_EQ(tela->lkNossaEmpresa->currentData().toInt(), 9501);
    EXPECT_EQ(tela->lkNaturezaOperacao->currentData().toInt(), 9601);
    EXPECT_EQ(tela->lkVendedor->currentData().toInt(), 9502);
    EXPECT_EQ(tela->lkUsuario->currentText(), QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(tela->lkUsuario->currentData(), QVariant(0));
    for (int i = 0; i < 5 && QApplication::focusWidget() != tela->feArquivo->edtArquivo; ++i)
        teclaSM(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->feArquivo->edtArquivo);
    QTest::keyClicks(tela->feArquivo->edtArquivo, arquivo);
    foto(QStringLiteral("preenchida"));
    platform::ui::Script::clearShown();
    QTest::keyClick(tela->feArquivo->edtArquivo, Qt::Key_P, Qt::AltModifier);
    testsupport::esperaCliques();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Processamento concluído com sucesso.")});
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select n.nr_nota_fiscal || '|' || p.nm_pessoa || '|' || n.id_vendedor || '|' || i.nm_produto from mov_nf_comercio n"
                  " join cad_pessoa p on p.id_pessoa = n.id_destinatario_remetente join mov_nf_comercio_item i on"
                  " i.id_nf_comercio = n.id_nf_comercio where n.id_empresa = 9501 and n.id_nat_operacao = 9601")),
              QStringLiteral("77|Ana Souza|9502|P1"));
    foto(QStringLiteral("importada"));

    // Opened again: the choices remembered.
    sub->close();
    QApplication::processEvents();
    auto* outra = abre();
    ASSERT_NE(outra, nullptr);
    EXPECT_EQ(outra->lkNossaEmpresa->currentData().toInt(), 9501);
    EXPECT_EQ(outra->lkNaturezaOperacao->currentData().toInt(), 9601);
    EXPECT_EQ(outra->lkVendedor->currentData().toInt(), 9502);
    EXPECT_EQ(outra->lkUsuario->currentData(), QVariant(0));
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join('\n').toStdString();
}

}  // namespace
