#include "platform/core/Messages.h"
#include "reports/forms/UnPlanilhaArmazenagem.h"
#include "reports/forms/UnRelCustoEntradas.h"
#include "reports/forms/UnRelFaturamentoVenda.h"
#include "reports/forms/UnRelProdutosGrupo.h"
#include "reports/forms/UnRelSolicitacoesClientes.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The commercial reports of cost of entries, storage, billing, transport,
// products by group, requests and contacts on a new installation's
// database: each opened from its menu entry, walked by keyboard on the
// office screen and run by the keyboard.
class RelatoriosComercioMenu : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorios-comercio-menu"); }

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

    void foto(const char* nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }

    // Tab from the first control reaches the run button through the
    // controls named; each lies on the office screen.
    static void percorre(QWidget* primeiro, const QList<QWidget*>& ordem, QPushButton* alvo)
    {
        primeiro->setFocus();
        QApplication::processEvents();
        const QRect escritorio(0, 0, 1366, 768);
        QList<QWidget*> vistos;
        for (int i = 0; i < 60 && QApplication::focusWidget() != alvo; ++i) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            if (vistos.isEmpty() || vistos.last() != f)
                vistos << f;
            EXPECT_TRUE(escritorio.contains(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()))) << f->objectName().toStdString();
            QTest::keyClick(f, Qt::Key_Tab);
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), alvo);
        for (QWidget* w : ordem)
            EXPECT_TRUE(vistos.contains(w)) << w->objectName().toStdString();
    }

    // Space on the run button; the messages it showed.
    static QStringList executa(QPushButton* botao)
    {
        platform::ui::Script::clearShown();
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        testsupport::esperaCliques();
        return testsupport::mensagens();
    }

    static void fecha(QWidget* tela)
    {
        (tela->parentWidget() ? tela->parentWidget() : tela)->close();
        QApplication::processEvents();
    }
};

TEST_F(RelatoriosComercioMenu, EachEntryOpensWalksAndRunsByKeyboard)
{
    QStringList abertos;
    shared::setWorkbookOpener([&](const QString& p) { abertos << p; });
    const QString semDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");

    auto* custo = qobject_cast<TfrmParRelCustoEntradas*>(
        abreMenu("Comércio", "Informações para Contabilidade|Relatório de Custo das Entradas no Estoque"));
    ASSERT_NE(custo, nullptr);
    percorre(custo->lkEmpresa, {custo->dtInicio, custo->dtFinal, custo->EdtTitulo}, custo->btnConfirmar);
    foto("custo-das-entradas");
    EXPECT_EQ(executa(custo->btnConfirmar), QStringList{semDados});
    fecha(custo);

    auto* planilha = qobject_cast<TfrmParRelPlanilhaArmazenagem*>(abreMenu("Comércio", "Relatórios|Planilha de Armazenagem"));
    ASSERT_NE(planilha, nullptr);
    percorre(planilha->lkNossaEmpresa,
             {planilha->ckbEmissao, planilha->ckbSaida, planilha->lkRepresentante, planilha->lkCliente, planilha->lkFaseProcesso,
              planilha->lkProduto, planilha->lkTipoEstoque, planilha->mskNomeArquivo},
             planilha->btnConfirmar);
    // Space ticks the box and the dates follow it.
    planilha->ckbEmissao->setFocus();
    QTest::keyClick(planilha->ckbEmissao, Qt::Key_Space);
    EXPECT_TRUE(planilha->dtEmissaoInicial->isEnabled());
    foto("planilha-armazenagem");
    EXPECT_EQ(executa(planilha->btnConfirmar), QStringList{QStringLiteral("Nenhum Registro Encontrado")});
    EXPECT_TRUE(abertos.isEmpty());
    fecha(planilha);

    auto* faturamento = qobject_cast<TfrmParRelFaturamentoVenda*>(abreMenu("Comércio", "Relatórios|Relatório de Faturamento das Vendas"));
    ASSERT_NE(faturamento, nullptr);
    percorre(faturamento->lkEmpresa,
             {faturamento->dtInicial, faturamento->dtFinal, faturamento->lkRepresentante, faturamento->lkCliente,
              faturamento->lkContaCobranca, faturamento->lkTipoProduto},
             faturamento->btnConfirmar);
    foto("faturamento-das-vendas");
    EXPECT_EQ(executa(faturamento->btnConfirmar), QStringList{QStringLiteral("Nenhum registro encontrado.")});
    fecha(faturamento);

    auto* transporte = qobject_cast<TfrmParRelConhecimentoTransporte*>(
        abreMenu("Comércio", "Relatórios|Relatório de Conhecimentos de Transportes"));
    ASSERT_NE(transporte, nullptr);
    percorre(transporte->lkEmpresa, {transporte->dtInicial, transporte->dtFinal}, transporte->btnConfirmar);
    foto("conhecimentos-transporte");
    EXPECT_EQ(executa(transporte->btnConfirmar), QStringList{QStringLiteral("Nenhum registro encontrado.")});
    fecha(transporte);

    auto* produtos = qobject_cast<TfrmParRelProdutosGrupo*>(abreMenu("Produtos e Serviços", "Relatório de Produtos por Grupo"));
    ASSERT_NE(produtos, nullptr);
    percorre(produtos->lkFabricante,
             {produtos->lkTipoProduto, produtos->lkGrupoProduto, produtos->ckProduto, produtos->rbNome, produtos->lkPreco1,
              produtos->lkPreco2, produtos->MaskEdit1},
             produtos->btnConfirmar);
    foto("produtos-por-grupo");
    fecha(produtos);

    auto* solicitacoes = qobject_cast<TfrmParRelSolicitacaoCliente*>(
        abreMenu("Comércio", "Relatórios|Relatório de Solicitações de Clientes"));
    ASSERT_NE(solicitacoes, nullptr);
    percorre(solicitacoes->dtInicial, {solicitacoes->dtFinal, solicitacoes->lkOperacaoComercial, solicitacoes->lkVendedor,
                                       solicitacoes->MaskEdit1},
             solicitacoes->btnConfirmar);
    foto("solicitacoes-clientes");
    EXPECT_EQ(executa(solicitacoes->btnConfirmar), QStringList{semDados});
    fecha(solicitacoes);

    auto* contatos = qobject_cast<TfrmParrelContatoVendedor*>(abreMenu("Comércio", "Relatórios|Relatório de Contatos do Vendedor"));
    ASSERT_NE(contatos, nullptr);
    percorre(contatos->dtInicial, {contatos->dtFinal, contatos->lkVendedor, contatos->MaskEdit1}, contatos->btnConfirmar);
    foto("contatos-vendedor");
    EXPECT_EQ(executa(contatos->btnConfirmar), QStringList{QStringLiteral("Informe o Vendedor!")});
    EXPECT_EQ(QApplication::focusWidget(), contatos->lkVendedor);
    fecha(contatos);
}

}  // namespace
