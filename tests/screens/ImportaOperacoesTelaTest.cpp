// "Importar Operações Comerciais", "Importar Produtos das Operações
// Comerciais" and "Importar Movimentos Financeiros" from the program's
// start-up on a new installation's database: each opened from the menu at
// 1366x768, walked by Tab from the file box to "&Importar", a workbook
// typed in and the run started from the keyboard; its messages and the log
// handed to the opener.

#include "imports/forms/UnImportaTabelaMovFinanceiro.h"
#include "imports/forms/UnImportarOperacaoComercial.h"
#include "imports/forms/UnImportar_produto_operacao.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ImportaOperacoesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("importa-operacoes-tela"); }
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
    QString planilha(const QString& nome, const std::vector<std::map<int, QString>>& linhas)
    {
        const QString arquivo = pasta + QLatin1Char('/') + nome;
        platform::workbook::Writer w(arquivo);
        auto& s = w.addSheet();
        for (size_t r = 0; r < linhas.size(); ++r)
            for (const auto& [c, v] : linhas[r])
                s.writeText(int(r), c - 1, v);
        w.close();
        return arquivo;
    }
    // Opens the entry, walks it by Tab, types the file and presses Alt+I.
    template <typename Tela>
    Tela* executa(const QString& entrada, const QString& arquivo, const QString& nomeFoto)
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|") + entrada);
        EXPECT_NE(acao, nullptr);
        if (!acao)
            return nullptr;
        acao->trigger();
        auto* tela = ativa<Tela>();
        EXPECT_NE(tela, nullptr);
        if (!tela)
            return nullptr;
        foto(nomeFoto);
        percorreComTab(tela->FilenameEdit1->edtArquivo, tela->btnConfirmar);
        tela->FilenameEdit1->edtArquivo->setFocus();
        QTest::keyClicks(tela->FilenameEdit1->edtArquivo, arquivo);
        platform::ui::Script::clearShown();
        abertos_.clear();
        QTest::keyClick(tela->FilenameEdit1->edtArquivo, Qt::Key_I, Qt::AltModifier);
        testsupport::esperaCliques();
        QApplication::processEvents();
        return tela;
    }
    QStringList abertos_;
};

const QString kImpOpOcorrencias = QStringLiteral("Algumas ocorrências foram registradas no log de processamento.");

TEST_F(ImportaOperacoesTela, TresImportacoesDoMenuPeloTeclado)
{
    // An operation of a company this installation does not have.
    auto* operacoes = executa<TfrmImportarOperacaoComercial>(
        QStringLiteral("Importar Operações Comerciais"),
        planilha(QStringLiteral("Operacoes.xls"), {{{1, "10"}, {2, "X99"}, {3, "V1"}, {5, "12"}, {8, "C1"}, {9, "01/03/2026"}}}),
        QStringLiteral("operacoes"));
    ASSERT_NE(operacoes, nullptr);
    EXPECT_EQ(operacoes->btnFechar->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(operacoes->lblProg->text(), QStringLiteral("Processando..."));
    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{kImpOpOcorrencias, QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 1\n"
                                                            "Quantidade de registros gravados: 0")}));
    EXPECT_EQ(abertos_, QStringList{pasta + QStringLiteral("/Operacoes_Log.xls")});
    ASSERT_EQ(operacoes->ultimoResultado().entradas.size(), 1u);
    EXPECT_EQ(operacoes->ultimoResultado().entradas[0].descricao, QStringLiteral("Nossa empresa não cadastrada."));

    // Items of an operation never imported.
    auto* itens = executa<TfrmImportar_produto_operacao>(
        QStringLiteral("Importar Produtos das Operações Comerciais"),
        planilha(QStringLiteral("Itens.xls"), {{{1, "10"}, {2, "P1"}, {3, "1"}, {4, "2"}, {19, "0"}}}), QStringLiteral("itens"));
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens->btnConfirmar->text(), QStringLiteral("&Importação"));
    EXPECT_EQ(itens->lblProg->text(), QStringLiteral("Processando..."));
    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{kImpOpOcorrencias, QStringLiteral("Processamento realizado com sucesso. \nQuantidade de registros lidos:1\n"
                                                            "Quantidade de registros gravados: 0")}));
    EXPECT_EQ(abertos_, QStringList{pasta + QStringLiteral("/Itens_Log.xls")});

    // A movement whose due date is missing, the search option cleared by keyboard.
    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|Importar Movimentos Financeiros"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* financeiro = ativa<TfrmImportaTabelaMovFinanceiro>();
    ASSERT_NE(financeiro, nullptr);
    EXPECT_TRUE(financeiro->ckbPesquisarPagReceb->isChecked());
    foto(QStringLiteral("financeiro"));
    percorreComTab(financeiro->FilenameEdit1->edtArquivo, financeiro->btnConfirmar);
    financeiro->ckbPesquisarPagReceb->setFocus();
    QTest::keyClick(financeiro->ckbPesquisarPagReceb, Qt::Key_Space);
    EXPECT_FALSE(financeiro->opcoes().pesquisarNomeCnpj);
    financeiro->FilenameEdit1->edtArquivo->setFocus();
    QTest::keyClicks(financeiro->FilenameEdit1->edtArquivo,
                     planilha(QStringLiteral("Financeiro.xls"), {{{1, "Pagador"}},
                                                                 {{1, "C1"}, {2, "2"}, {3, "Vendas"}, {4, "Venda"}, {5, "1"},
                                                                  {6, "01/03/2026"}, {8, "E1"}, {10, "100,00"}}}));
    platform::ui::Script::clearShown();
    abertos_.clear();
    QTest::keyClick(financeiro->FilenameEdit1->edtArquivo, Qt::Key_I, Qt::AltModifier);
    testsupport::esperaCliques();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{kImpOpOcorrencias, QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 1\n"
                                                            "Quantidade de registros gravados: 0")}));
    EXPECT_EQ(abertos_, QStringList{pasta + QStringLiteral("/Financeiro_Log.xls")});
    ASSERT_EQ(financeiro->ultimoResultado().entradas.size(), 1u);
    EXPECT_EQ(financeiro->ultimoResultado().entradas[0].descricao, QStringLiteral("Não tem Data de Vencimento"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_financeiro")), QStringLiteral("0"));
    foto(QStringLiteral("financeiro-importado"));
    EXPECT_TRUE(linhasAvisos().isEmpty()) << linhasAvisos().join('\n').toStdString();
}

}  // namespace
