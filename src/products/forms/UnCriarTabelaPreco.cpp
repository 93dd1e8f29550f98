/*
 * The dialog collects a name, a choice to include products and a price suggestion, and passes them
 * with the client to CriaTabelaPrecoPessoa(), which does the storing. It works on a row that is
 * already in insert in the shared price table dataset: confirming completes that row, giving up
 * cancels it. The opener sets the client before the user confirms and reads the new key after the
 * dialog closes.
 */
#include "products/forms/UnCriarTabelaPreco.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnImportacoesPreco.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


using platform::db::DataSetState;

TfrmCriarTabelaPreco::TfrmCriarTabelaPreco(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCriarTabelaPreco"));
    setWindowTitle(QStringLiteral("Criar Tabela de Preço"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtNomeTabela = new QLineEdit(this);
    edtNomeTabela->setObjectName(QStringLiteral("edtNomeTabela"));
    edtNomeTabela->setMaxLength(40);
    form->addRow(QStringLiteral("Nome da Tabela:"), edtNomeTabela);
    CheckBox1 = new QCheckBox(QStringLiteral("Inserir todos os produtos disponíveis para venda."), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    form->addRow(CheckBox1);
    cbxSugestao = new QComboBox(this);
    cbxSugestao->setObjectName(QStringLiteral("cbxSugestao"));
    // The position of each text matters, since btnCriarTabelaClick() casts the index to
    // SugestaoPreco. The list and the enumeration must keep the same order.
    cbxSugestao->addItems(products::TextosSugestaoPreco());
    cbxSugestao->setEnabled(false);
    form->addRow(QStringLiteral("Sugestão de preço:"), cbxSugestao);
    layout->addLayout(form);
    // The index returns to 0 on every toggle. The click handler passes the index on even when the
    // box is unchecked, so an earlier choice must not linger in the disabled list.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool marcado) {
        cbxSugestao->setCurrentIndex(0);
        cbxSugestao->setEnabled(marcado);
    });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnCriarTabela = new QPushButton(QStringLiteral("Criar Tabela"), this);
    btnCriarTabela->setObjectName(QStringLiteral("btnCriarTabela"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnCriarTabela);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnCriarTabela, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnCriarTabelaClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The name the opener proposed on the row it inserted.
    if (dmProdutos && dmProdutos->IBQ_Tabela_Preco.state() == DataSetState::Insert)
        edtNomeTabela->setText(dmProdutos->IBQ_Tabela_Preco.fieldValue(QStringLiteral("DS_TABELA_PRECO")).toString());
    // Giving up drops the row the opener inserted.
    connect(this, &QDialog::rejected, this, [] {
        // The state is tested again at this moment, so a row that is no longer in insert is left
        // alone. Escape and the window's close button also end in reject() and so come through
        // here.
        if (dmProdutos && dmProdutos->IBQ_Tabela_Preco.state() == DataSetState::Insert)
            dmProdutos->IBQ_Tabela_Preco.cancel();
    });
}

void TfrmCriarTabelaPreco::btnCriarTabelaClick()
{
    if (!dmProdutos)
        return;
    // Stored as one unit: a refused or failed save leaves nothing written
    // and the row in insert, so the user may correct the name.
    products::ContextoImportacao c;
    c.usuario = shared::logUser();
    // currentIndex() is -1 when nothing is selected, and max() turns that into the first
    // suggestion, while 2 stays 2. If the call throws, the two lines below are skipped: the key
    // stays 0 and the dialog stays open.
    const int chave = products::CriaTabelaPrecoPessoa(*dmProdutos, edtNomeTabela->text(), itIdCliente, CheckBox1->isChecked(),
                                                      products::SugestaoPreco(std::max(0, cbxSugestao->currentIndex())), c);
    // Stored before accept(), so the opener already finds the key when the dialog reports its end.
    idTabelaCriada_ = chave;
    accept();
}
