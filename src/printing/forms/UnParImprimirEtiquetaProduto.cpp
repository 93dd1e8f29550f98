#include "printing/forms/UnParImprimirEtiquetaProduto.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "printing/UnEtiquetasTermicas.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfrmParImprimirEtiquetaProduto::TfrmParImprimirEtiquetaProduto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParImprimirEtiquetaProduto"));
    setWindowTitle(QStringLiteral("Imprimir Etiqueta dos Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboEtiqueta = new QComboBox(this);
    cboEtiqueta->setObjectName(QStringLiteral("cboEtiqueta"));
    cboEtiqueta->addItems({QStringLiteral("40 X 40mm"), QStringLiteral("50 X 50mm")});
    auto* rotulo = new QLabel(QStringLiteral("&Tamanho da Etiqueta"), this);
    rotulo->setBuddy(cboEtiqueta);
    form->addRow(rotulo, cboEtiqueta);
    coluna->addLayout(form);
    auto* grupo = new QGroupBox(this);
    auto* opcoes = new QVBoxLayout(grupo);
    rbProdutoSelecionado = new QRadioButton(QStringLiteral("Imprimir etiquetas do produto &selecionado"), grupo);
    rbProdutoSelecionado->setObjectName(QStringLiteral("rbProdutoSelecionado"));
    rbProdutoTodos = new QRadioButton(QStringLiteral("Imprimir etiquetas de to&dos produtos"), grupo);
    rbProdutoTodos->setObjectName(QStringLiteral("rbProdutoTodos"));
    rbProdutoSelecionado->setChecked(true);
    opcoes->addWidget(rbProdutoSelecionado);
    opcoes->addWidget(rbProdutoTodos);
    coluna->addWidget(grupo);
    coluna->addWidget(new QLabel(QStringLiteral("- Usar a impressora Zebra instalada na LPT1"), this));
    coluna->addWidget(new QLabel(QStringLiteral("- Imprimir a quantidade indicada em cada produto."), this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnConfirmar, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmParImprimirEtiquetaProduto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    cboEtiqueta->setCurrentIndex(0);
    cboEtiqueta->setFocus();
}

void TfrmParImprimirEtiquetaProduto::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmParImprimirEtiquetaProduto::btnConfirmarClick()
{
    const int documento = property("idDocumentoEtiqueta").toInt();
    if (documento == 0)
        return;
    int item = 0;
    if (rbProdutoSelecionado->isChecked()) {
        const platform::db::DataSet& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        if (!linhas.active() || linhas.isEmpty())
            return;
        item = linhas.fieldByName(QStringLiteral("ID_NF_COMERCIO_ITEM")).asInteger();
    }
    if (platform::ui::messageBox(QStringLiteral("Confirma a impressão de etiquetas com código de barras para todos os "
                                               "produtos deste documento, usando a impressora Zebra instalada na saída "
                                               "LPT1 de seu computador?"),
                                 platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    const QList<printing::ItemEtiqueta> itens = printing::ItensEtiquetaDocumento(documento, item);
    const QList<QByteArray> jobs = cboEtiqueta->currentIndex() == 0 ? printing::EtiquetasZebra40x40(itens)
                                                                    : printing::EtiquetasZebra50x50(itens);
    if (jobs.isEmpty())
        return;
    const QString erro = printing::EnviaEtiquetas(printing::portaEtiquetas(), jobs);
    if (!erro.isEmpty())
        platform::ui::showError(erro);
}
