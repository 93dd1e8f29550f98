#include "stock/forms/UnProgressaoAtualizaEstoque.h"
#include "stock/forms/UnExcluirListaProdutos.h"
#include "stock/forms/UnImportacaoEstoquePrevisto.h"

#include "shell/forms/FormRegistry.h"
#include "stock/forms/UnAtualizaEstoqueProdutos.h"
#include "stock/forms/UnConsultarHistoricoMovimento.h"
#include "stock/forms/UnDemandaTelas.h"
#include "stock/forms/UnContagemEstoqueTelas.h"
#include "stock/forms/UnPosicaoEstoqueTelas.h"
#include "stock/forms/UnProdutosDuplicados.h"
#include "shared/forms/UnProgressoForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmProgressaoAtualizaEstoque::TfrmProgressaoAtualizaEstoque(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmProgressaoAtualizaEstoque"));
    setWindowTitle(QStringLiteral("Atualização do Estoque dos Produtos"));
    auto* layout = new QVBoxLayout(this);
    lblFase = new QLabel(QStringLiteral("Atualizando o Estoque da tabela de produtos"), this);
    lblFase->setObjectName(QStringLiteral("lblFase"));
    Label1 = new QLabel(QStringLiteral("Aguarde o processamento..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    layout->addWidget(lblFase);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label1);
    // Room for the longest phase text.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Fase 2/4 - Calculando entradas e saídas de produtos."))
                    + 6 * fontMetrics().averageCharWidth());
}

void TfrmProgressaoAtualizaEstoque::Progressao(int fase)
{
    static const char* const textos[] = {"Fase 1/4 - Preparando Tabela de produtos.",
                                         "Fase 2/4 - Calculando entradas e saídas de produtos.",
                                         "Fase 3/4 - Eliminando datas sem movimento.",
                                         "Fase 4/4 - Calculando estoque e custo médio."};
    if (fase >= 1 && fase <= 4) {
        lblFase->setText(QString::fromUtf8(textos[fase - 1]));
        lblFase->repaint();
        shared::serviceWindowEvents();
    } else if (fase == 5) {
        lblFase->clear();
        Label1->clear();
        ProgressBar1->setValue(0);
        ProgressBar1->hide();
        lblFase->setEnabled(false);
        Label1->setEnabled(false);
        fechando_ = true;
        close();
        fechando_ = false;
    }
}

void TfrmProgressaoAtualizaEstoque::defineFaixa(int maximo)
{
    ProgressBar1->setRange(0, maximo);
    ProgressBar1->setValue(0);
}

void TfrmProgressaoAtualizaEstoque::avanca()
{
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    shared::serviceWindowEvents();
}

void TfrmProgressaoAtualizaEstoque::showEvent(QShowEvent* event)
{
    lblFase->setEnabled(true);
    Label1->setEnabled(true);
    ProgressBar1->show();
    QDialog::showEvent(event);
}

void TfrmProgressaoAtualizaEstoque::closeEvent(QCloseEvent* event)
{
    if (fechando_)
        event->accept();
    else
        event->ignore();
}

void TfrmProgressaoAtualizaEstoque::keyPressEvent(QKeyEvent* event)
{
    // Esc would reject the dialog: the user cannot close it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

namespace stock::forms {

void installStockForms()
{
    stock::setProgressoAtualizaEstoque([]() -> std::unique_ptr<stock::ProgressoAtualizaEstoque> {
        auto janela = std::make_unique<TfrmProgressaoAtualizaEstoque>();
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->show();
        shared::serviceWindowEvents();
        return janela;
    });
    shell::registerForm(QStringLiteral("TfrmProdutosDuplicados"),
                        [](QWidget* parent) -> QWidget* { return new TfrmProdutosDuplicados(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelPosicaoEstoque"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelPosicaoEstoque(parent); });
    shell::registerForm(QStringLiteral("TfrmAtualizaEstoqueProdutos2"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizaEstoqueProdutos2(parent); });
    shell::registerForm(QStringLiteral("TfrmLancamentoContagemEstoque"),
                        [](QWidget* parent) -> QWidget* { return new TfrmLancamentoContagemEstoque(parent); });
    installConsultarHistoricoMovimento();
    installDemandaForms();
    installManutencaoEstoque();
    installImportacaoEstoquePrevisto();
}

}  // namespace stock::forms
