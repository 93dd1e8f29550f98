#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "reports/forms/UnMetasVenda.h"
#include "reports/forms/UnRelVendas.h"
#include "screens/Programa.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The sales reports and the sales targets from their menu entries, on a
// database made as a new installation makes it, by keyboard at 1366x768.
class VendasTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("vendas"); }
    void foto(const QString& nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("vendas-") + nome + QStringLiteral(".png")));
    }
    QWidget* abreMenu(const QString& entrada)
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), entrada);
        EXPECT_NE(acao, nullptr) << entrada.toStdString();
        if (!acao)
            return nullptr;
        Script::clearShown();
        acao->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(Script::shown().empty()) << entrada.toStdString() << ": " << Script::shown().front().text.toStdString();
        QMdiSubWindow* sub = mw->mdiArea->currentSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::AltModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        testsupport::esperaCliques();
        QApplication::processEvents();
    }
};

TEST_F(VendasTela, EachReportOpensFromItsMenuEntryAndSaysWhenThereIsNoSale)
{
    struct Caso {
        const char *entrada, *classe, *foto, *mensagem;
    } casos[] = {
        {"Relatórios|Relatório de Vendas por Produto", "TfrmParRelatorioVendasProduto", "produto",
         "Não existem dados que atendam as condições para geração deste relatório."},
        {"Relatórios|Relatório de Resumo das Vendas por Produto", "TfrmParRelResumoVendasProduto", "resumo-produto",
         "Não existem dados que atendam as condições para geração deste relatório."},
        {"Relatórios|Relatório de Vendas por Região", "TfrmParRelVendasRegiao", "regiao",
         "Não existem dados que atendam as condições para geração deste relatório."},
        {"Relatórios|Relatório de Vendas por Estado", "TfrmParRelVendasPorEstado", "estado",
         "Não existem dados que atendam as condições para geração deste relatório."},
        {"Relatórios|Relatório de Vendas por Plano de Pagamento", "TfrmParRelVendasPlanoPagamento", "plano",
         "Não foi encontrada nenhuma Venda neste período"},
        {"Relatórios|Relatório de Resumo das Vendas por Vendedor", "TfrmParRelResumoVendasVendedor", "vendedor",
         "Não existem dados que atendam as condições para geração deste relatório."},
        {"Relatórios|Relatório de Resumo das Vendas por Grupo de Produto", "TfrmParRelResumoVendaGrupoProduto", "grupo",
         "Nenhum registro encontrado!"},
        {"Relatórios|Relatório de Vendas por Produto Base", "TfrmParRelVendaProdutoBase", "produto-base", "Nenhum registro encontrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        QWidget* w = abreMenu(QString::fromUtf8(c.entrada));
        ASSERT_NE(w, nullptr);
        auto* form = qobject_cast<TfrmParRelVendasBase*>(w);
        ASSERT_NE(form, nullptr) << w->metaObject()->className();
        EXPECT_STREQ(form->metaObject()->className(), c.classe);
        EXPECT_TRUE(form->btnConfirmar->isEnabled());
        EXPECT_EQ(form->dtInicio->date(), shared::hoje());
        const QRect r = form->window()->frameGeometry();
        EXPECT_LE(r.width(), 1366);
        EXPECT_LE(r.height(), 768);
        foto(QString::fromLatin1(c.foto));
        // Tab walks the form's fields and buttons and comes back to the first.
        QWidget* primeiro = QApplication::focusWidget();
        ASSERT_NE(primeiro, nullptr);
        EXPECT_TRUE(form->isAncestorOf(primeiro));
        // (A date moves through its day, month and year first.)
        bool imprimir = false, voltou = false, saiu = false;
        for (int i = 0; i < 40 && !voltou; ++i) {
            tecla(Qt::Key_Tab, Qt::NoModifier);
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            EXPECT_TRUE(form->isAncestorOf(foco)) << foco->objectName().toStdString();
            imprimir = imprimir || foco == form->btnConfirmar;
            saiu = saiu || foco != primeiro;
            voltou = saiu && foco == primeiro;
        }
        EXPECT_TRUE(imprimir);
        EXPECT_TRUE(voltou);
        // A new firm has no sale: "&Imprimir" says so.
        Script::clearShown();
        tecla(Qt::Key_I);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().back().text, QString::fromUtf8(c.mensagem));
        tecla(Qt::Key_F);
        testsupport::liberaFechadas();
    }
}

TEST_F(VendasTela, TargetsRegisterAndProcessingFromTheMenu)
{
    QWidget* w = abreMenu(QStringLiteral("Metas de Vendas|Atualizar Resultados Obtidos"));
    auto* proc = qobject_cast<TfrmAtualizarResuladosObtidos*>(w);
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(proc->mskMesAno->text(), shared::hoje().addMonths(-1).toString(QStringLiteral("MM/yyyy")));
    foto(QStringLiteral("atualizar-resultados"));
    Script::clearShown();
    tecla(Qt::Key_E);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Processamento concluído com sucesso!"));
    // A month that is not one: the error box, nothing written.
    proc->mskMesAno->setText(QStringLiteral("13/2026"));
    Script::clearShown();
    tecla(Qt::Key_E);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Ocorreu o seguinte erro no processamento: \n")));
    EXPECT_TRUE(Script::shown().back().text.endsWith(QStringLiteral("Entre em contato com o administrador do sistema.")));
    tecla(Qt::Key_F);
    testsupport::liberaFechadas();

    w = abreMenu(QStringLiteral("Metas de Vendas|Metas de Venda"));
    auto* reg = qobject_cast<TfrmConsultarMetasVenda*>(w);
    ASSERT_NE(reg, nullptr);
    const QRect r = reg->window()->frameGeometry();
    EXPECT_LE(r.width(), 1366);
    EXPECT_LE(r.height(), 768);
    foto(QStringLiteral("metas-de-venda"));
}

}  // namespace
