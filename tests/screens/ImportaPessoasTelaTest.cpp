// "Importar Tabela de Pessoas" from the program's start-up on a new
// installation's database: opened from the menu at 1366x768, walked by
// Tab from the file box to "&Importar", a workbook typed in, the update
// option ticked and the run started from the keyboard; its messages, the
// people it wrote and the log handed to the opener.

#include "imports/UnImportaPessoas.h"
#include "imports/forms/UnImportaTabelaPessoas.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ImportaPessoasTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("importa-pessoas-tela"); }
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
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    QStringList abertos_;
};

TEST_F(ImportaPessoasTela, DoMenuPeloTeclado)
{
    // The workbook a user fills: the headings, two people (one with an
    // address in an installed city) and a row without a name.
    const QString arquivo = pasta + QStringLiteral("/Clientes.xlsx");
    {
        platform::workbook::Writer w(arquivo);
        auto& s = w.addSheet();
        const QStringList& t = imports::TitulosLayoutPessoas();
        for (int c = 0; c < t.size(); ++c)
            s.writeText(0, c, t[c]);
        const std::vector<std::map<int, QString>> linhas = {
            {{1, "J"}, {2, "Padaria Central"}, {3, "Padaria"}, {5, "S"}, {21, "12.345.678/0001-95"}, {31, "S"}, {32, "Rita"},
             {34, "rita@padaria.com.br"}, {52, "Rua das Flores"}, {53, "100"}, {56, "01310-100"}, {57, "São Paulo"}, {58, "SP"},
             {59, "Brasil"}, {79, "Panificação"}},
            {{1, "F"}, {2, "   "}, {4, "X1"}},
            {{1, "F"}, {2, "João Souza"}, {5, "S"}, {21, "123.456.789-09"}, {31, "S"}, {89, "1.500,00"}},
        };
        for (size_t r = 0; r < linhas.size(); ++r)
            for (const auto& [c, v] : linhas[r])
                s.writeText(int(r) + 1, c - 1, v);
        w.close();
    }

    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|Importar Tabela de Pessoas"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = ativa<TfrmImportaTabelaPessoas>();
    ASSERT_NE(tela, nullptr);
    foto(QStringLiteral("aberta"));
    percorreComTab(tela->FilenameEdit1->edtArquivo, tela->btnConfirmar);

    // The file typed, the update option ticked, "&Importar" pressed: all by keyboard.
    tela->FilenameEdit1->edtArquivo->setFocus();
    QTest::keyClicks(tela->FilenameEdit1->edtArquivo, arquivo);
    for (int i = 0; i < 20 && QApplication::focusWidget() != tela->ckbAlterarDadosBasicos; ++i)
        tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->ckbAlterarDadosBasicos);
    tecla(Qt::Key_Space);
    EXPECT_TRUE(tela->ckbAlterarDadosBasicos->isChecked());
    foto(QStringLiteral("preenchida"));
    platform::ui::Script::clearShown();
    QTest::keyClick(tela->ckbAlterarDadosBasicos, Qt::Key_I, Qt::AltModifier);
    testsupport::esperaCliques();
    QApplication::processEvents();

    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{QStringLiteral("Algumas ocorrências foram registradas no log de processamento."),
                           QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 3\n"
                                          "Quantidade de registros gravados: 2")}));
    EXPECT_EQ(abertos_, QStringList{pasta + QStringLiteral("/Clientes_Log.xlsx")});
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select p.nm_pessoa || '|' || a.nm_atividade || '|' || e.nm_logradouro || '|' || e.no_cep || '|' || c.nm_cidade"
                  " || '|' || ct.nm_contato from cad_pessoa p join tab_atividade a on a.id_atividade = p.id_atividade"
                  " join cad_end_pessoa e on e.id_pessoa = p.id_pessoa join tab_cidade c on c.id_cidade = e.id_cidade"
                  " join cad_contato_pessoa ct on ct.id_pessoa = p.id_pessoa where p.no_cnpj_cpf = '12345678000195'")),
              QStringLiteral("Padaria Central|Panificação|Rua das Flores|01310100|SÃO PAULO|Rita"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(vl_limite_credito as varchar(20)) from cad_pessoa where no_cnpj_cpf = '12345678909'")),
              QStringLiteral("1500.00"));
    foto(QStringLiteral("importada"));
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join('\n').toStdString();
}

}  // namespace
