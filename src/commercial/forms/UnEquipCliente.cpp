#include "commercial/forms/UnEquipCliente.h"

#include "commercial/forms/UnNFComercioComponentes.h"
#include "shell/forms/Application.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmEquipCliente::TfrmEquipCliente(QWidget* parent) : QDialog(parent)
{
    using commercial::forms::componentes::botao;
    setObjectName(QStringLiteral("frmEquipCliente"));
    setWindowTitle(QStringLiteral("Equipamentos do Cliente"));
    grdEquipamentos = new QTableWidget(0, 3);
    grdEquipamentos->setObjectName(QStringLiteral("grdEquipamentos"));
    grdEquipamentos->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Nº Registro"), QStringLiteral("Equipamento")});
    grdEquipamentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEquipamentos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdEquipamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEquipamentos->verticalHeader()->hide();
    grdEquipamentos->horizontalHeader()->setStretchLastSection(true);
    grdEquipamentos->setMinimumSize(600, 260);
    btnIncluir = botao("btnIncluir", QStringLiteral("&Incluir o Equipamento"));
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnIncluir);
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grdEquipamentos, 1);
    v->addLayout(botoes);
    connect(btnIncluir, &QPushButton::clicked, this, [this] { Incluir(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // The double click is the button's way in: nothing while the button is off.
    connect(grdEquipamentos, &QTableWidget::cellDoubleClicked, btnIncluir, &QAbstractButton::click);
}

void TfrmEquipCliente::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        equipamentos_ = commercial::EquipamentosCliente(commercial::transacaoTelas(), itIdCLiente);
        grdEquipamentos->setRowCount(int(equipamentos_.size()));
        for (int i = 0; i < int(equipamentos_.size()); ++i) {
            const auto& e = equipamentos_[size_t(i)];
            grdEquipamentos->setItem(i, 0, new QTableWidgetItem(e.codigo));
            grdEquipamentos->setItem(i, 1, new QTableWidgetItem(e.registro));
            grdEquipamentos->setItem(i, 2, new QTableWidgetItem(e.nome));
        }
        grdEquipamentos->resizeColumnsToContents();
        if (!equipamentos_.empty())
            grdEquipamentos->setCurrentCell(0, 0);
        grdEquipamentos->setFocus();
    });
}

void TfrmEquipCliente::Incluir()
{
    const int linha = grdEquipamentos->currentRow();
    idProdutoEscolhido = linha >= 0 && linha < int(equipamentos_.size()) ? equipamentos_[size_t(linha)].idProduto : 0;
    incluir = true;
    accept();
}

void TfrmEquipCliente::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Incluir();
        return;
    }
    QDialog::keyPressEvent(event);
}
