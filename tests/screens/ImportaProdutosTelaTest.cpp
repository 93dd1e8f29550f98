// "Importar Tabela de Produtos" from the program's start-up on a new
// installation's database: opened from the menu at 1366x768, walked by Tab
// from the file box to "&Importar", a workbook typed in, "Atualizar todos os
// Dados" chosen by the keyboard and the run started with Alt+I; its
// messages, the products and registers it wrote and the log handed over.

#include "imports/forms/UnImportaTabelaProdutos.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ImportaProdutosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("importa-produtos-tela"); }
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        shared::setWorkbookOpener([this](const QString& p) { abertos_ << p; });
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        ProgramaSuite::TearDown();
    }
    static void teclaProd(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    QStringList abertos_;
};

TEST_F(ImportaProdutosTela, DoMenuPeloTeclado)
{
    const QString arquivo = pasta + QStringLiteral("/Precos.xls");
    {
        platform::workbook::Writer w(arquivo);
        auto& s = w.addSheet();
        const std::vector<std::map<int, QString>> linhas = {
            {{1, "Nome do Produto"}, {4, "Código"}},
            {{1, "Caneta Azul"}, {4, "CAN01"}, {9, "Papelaria"}, {16, "2,50"}, {25, "96081000"}, {33, "Distribuidora Sul"}},
            {{1, "Caderno"}, {9, "Papelaria"}},
        };
        for (size_t r = 0; r < linhas.size(); ++r)
            for (const auto& [c, v] : linhas[r])
                s.writeText(int(r), c - 1, v);
        w.close();
    }

    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|Importar Tabela de Produtos"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = ativa<TfrmImportaTabelaProdutos1>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Importar Tabela de Produtos"));
    EXPECT_TRUE(tela->RadioButton1->isChecked());
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_LE(sub->frameGeometry().width(), 1366);
    EXPECT_LE(sub->frameGeometry().height(), 768);
    foto(QStringLiteral("aberta"));
    percorreComTab(tela->FilenameEdit1->edtArquivo, tela->btnConfirmar);

    tela->FilenameEdit1->edtArquivo->setFocus();
    QTest::keyClicks(tela->FilenameEdit1->edtArquivo, arquivo);
    for (int i = 0; i < 20 && QApplication::focusWidget() != tela->RadioButton1; ++i)
        teclaProd(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->RadioButton1);
    teclaProd(Qt::Key_Right);
    EXPECT_TRUE(tela->rbAtualizar->isChecked());
    foto(QStringLiteral("preenchida"));
    platform::ui::Script::clearShown();
    QTest::keyClick(tela->rbAtualizar, Qt::Key_I, Qt::AltModifier);
    testsupport::esperaCliques();
    QApplication::processEvents();

    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{QStringLiteral("Algumas ocorrências foram registradas no log de processamento."),
                           QStringLiteral("Processamento realizado com sucesso. \nQuantidade de registros lidos:2\n"
                                          "Quantidade de registros gravados: 1")}));
    EXPECT_EQ(abertos_, QStringList{pasta + QStringLiteral("/Precos_Log.xlsx")});
    // the label the run showed beside the gauge
    EXPECT_EQ(tela->lblProg->text(), QStringLiteral("Transferindo planilha para o Banco de Dados..."));
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select p.nm_produto || '|' || g.nm_gr_produto || '|' || cast(p.vl_venda as varchar(20)) || '|' || p.ds_codigo_ipi"
                  " || '|' || f.nm_pessoa from cad_produto p join tab_grupo_produto g on g.id_gr_produto = p.id_gr_produto"
                  " join tab_produto_fornecedor pf on pf.id_produto = p.id_produto join cad_pessoa f on f.id_pessoa = pf.id_fornecedor"
                  " where p.cd_produto = 'CAN01'")),
              QStringLiteral("Caneta Azul|Papelaria|2.5000|9608.10.00|Distribuidora Sul"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from cad_produto where nm_produto = 'Caderno'")),
              QStringLiteral("0"));
    foto(QStringLiteral("importada"));
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join('\n').toStdString();
}

}  // namespace
