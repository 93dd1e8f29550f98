#include "stock/forms/UnProdutosDuplicados.h"

#include "platform/core/Messages.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "stock/UnProdutosDuplicados.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

QComboBox* listaProdutos(const QString& nome, QWidget* pai)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setMinimumWidth(420);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QToolButton* botaoPesquisa(const QString& nome, const QString& dica, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

void escolhe(QComboBox* lista, int id)
{
    lista->setCurrentIndex(id == 0 ? -1 : lista->findData(id));
}

}  // namespace

TfrmProdutosDuplicados::TfrmProdutosDuplicados(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmProdutosDuplicados"));
    setWindowTitle(QStringLiteral("Excluir Produtos Duplicados"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    btnConfirmar->setEnabled(false);

    QWidget* area = areaParametros();
    auto* grade = new QGridLayout(area);
    auto* lbExcluir = new QLabel(QStringLiteral("E&xcluir Produto"), area);
    lkProdutoAntigo = listaProdutos(QStringLiteral("lkProdutoAntigo"), area);
    lbExcluir->setBuddy(lkProdutoAntigo);
    btnPesquisaProdutoAntigo =
        botaoPesquisa(QStringLiteral("btnPesquisaProdutoAntigo"), QStringLiteral("Pesquisar Produto que será excluído"), area);
    auto* lbSubstituir = new QLabel(QStringLiteral("&Substituir pelo Produto"), area);
    lkProdutoNovo = listaProdutos(QStringLiteral("lkProdutoNovo"), area);
    lbSubstituir->setBuddy(lkProdutoNovo);
    btnPesquisaProdutoNovo =
        botaoPesquisa(QStringLiteral("btnPesquisaProdutoNovo"), QStringLiteral("Pesquisar Produto que substituto"), area);
    grade->addWidget(lbExcluir, 0, 0);
    grade->addWidget(lkProdutoAntigo, 0, 1);
    grade->addWidget(btnPesquisaProdutoAntigo, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("e onde estiver sendo utilizado este Produto"), area), 1, 1, 1, 2);
    grade->addWidget(lbSubstituir, 2, 0);
    grade->addWidget(lkProdutoNovo, 2, 1);
    grade->addWidget(btnPesquisaProdutoNovo, 2, 2);
    lblExecutando = new QLabel(QStringLiteral("Executando:"), area);
    lblExecutando->setObjectName(QStringLiteral("lblExecutando"));
    ProgressBar1 = new QProgressBar(area);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    grade->addWidget(lblExecutando, 3, 0);
    grade->addWidget(ProgressBar1, 3, 1, 1, 2);
    grade->setRowStretch(4, 1);
    lblExecutando->hide();
    ProgressBar1->hide();
    setTabOrder(lkProdutoAntigo, btnPesquisaProdutoAntigo);
    setTabOrder(btnPesquisaProdutoAntigo, lkProdutoNovo);
    setTabOrder(lkProdutoNovo, btnPesquisaProdutoNovo);
    setTabOrder(btnPesquisaProdutoNovo, btnConfirmar);

    for (QComboBox* lista : {lkProdutoAntigo, lkProdutoNovo})
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { lkProdutoAntigoChange(); });
    connect(btnPesquisaProdutoAntigo, &QToolButton::clicked, this, [this] { pesquisa(lkProdutoAntigo); });
    connect(btnPesquisaProdutoNovo, &QToolButton::clicked, this, [this] { pesquisa(lkProdutoNovo); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(640, 220);
}

void TfrmProdutosDuplicados::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    AbreListas();
}

void TfrmProdutosDuplicados::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    AbreListas();
}

void TfrmProdutosDuplicados::AbreListas()
{
    shell::runGuarded([this] {
        for (QComboBox* lista : {lkProdutoAntigo, lkProdutoNovo}) {
            const QList<stock::ProdutoLista> produtos = stock::ListaProdutosMesclagem(lista == lkProdutoAntigo);
            const QVariant atual = lista->currentData();
            const QSignalBlocker bloqueio(lista);
            lista->clear();
            for (const stock::ProdutoLista& p : produtos)
                lista->addItem(p.nome, p.id);
            lista->setCurrentIndex(atual.isValid() ? lista->findData(atual) : -1);
        }
    });
    lkProdutoAntigoChange();
}

void TfrmProdutosDuplicados::lkProdutoAntigoChange()
{
    btnConfirmar->setEnabled(lkProdutoAntigo->currentIndex() >= 0 && lkProdutoNovo->currentIndex() >= 0);
}

void TfrmProdutosDuplicados::pesquisa(QComboBox* lista)
{
    shell::runGuarded([lista] {
        const int id = ::SelecionaProduto(false, false, 0);
        if (id != 0)
            escolhe(lista, id);
    });
    lista->setFocus();
}

void TfrmProdutosDuplicados::btnConfirmarClick()
{
    const int excluir = lkProdutoAntigo->currentIndex() >= 0 ? lkProdutoAntigo->currentData().toInt() : 0;
    const int manter = lkProdutoNovo->currentIndex() >= 0 ? lkProdutoNovo->currentData().toInt() : 0;
    struct Esconde {
        TfrmProdutosDuplicados* f;
        ~Esconde()
        {
            f->ProgressBar1->hide();
            f->lblExecutando->hide();
        }
    } esconde{this};
    lblExecutando->show();
    ProgressBar1->setRange(0, stock::kPassosSubstituiProduto);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    stock::SubstituiProduto(excluir, manter, [this](int passo) {
        ProgressBar1->setValue(passo);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    lkProdutoAntigo->setCurrentIndex(-1);
    lkProdutoNovo->setCurrentIndex(-1);
    AbreListas();
    platform::ui::showWarning(QStringLiteral("Processamento Concluído"));
    lkProdutoAntigo->setFocus();
}
