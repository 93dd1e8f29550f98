#include "products/forms/UnCriarTabelaPreco.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::refuse;

using platform::db::DataSetState;

namespace {

bool nomeEmUso(const QString& nome)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("select count(*) from TAB_TABELA_PRECO where DS_TABELA_PRECO = :nome"));
    q.setParam(QStringLiteral("nome"), nome);
    q.open();
    const bool usado = q.field(0).asInteger() > 0;
    q.close();
    return usado;
}

}  // namespace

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
    layout->addLayout(form);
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
        if (dmProdutos && dmProdutos->IBQ_Tabela_Preco.state() == DataSetState::Insert)
            dmProdutos->IBQ_Tabela_Preco.cancel();
    });
}

void TfrmCriarTabelaPreco::btnCriarTabelaClick()
{
    if (!dmProdutos)
        return;
    platform::db::DataSet& tabela = dmProdutos->IBQ_Tabela_Preco;
    const QString nome = edtNomeTabela->text().trimmed();
    if (nome.isEmpty())
        refuse(QStringLiteral("Informe o Nome da Tabela"));
    if (nomeEmUso(nome))
        refuse(QStringLiteral("Já existe uma tabela de preço com este nome"));
    if (tabela.state() != DataSetState::Insert) {
        if (!tabela.active())
            tabela.open();
        tabela.append();
    }
    tabela.setFieldValue(QStringLiteral("DS_TABELA_PRECO"), nome);
    tabela.setFieldValue(QStringLiteral("ST_TABELA_ATIVA"), QStringLiteral("S"));
    auto& tr = shared::mainConnection().IBTransaction;
    const int chave = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_TABELA_PRECO_ID")));
    tabela.setFieldValue(QStringLiteral("ID_TABELA_PRECO"), chave);
    // Stored as one unit: a refused or failed save leaves nothing written
    // and the row in insert, so the user may correct the name.
    platform::db::saveAsUnit(tabela, tr);
    idTabelaCriada_ = chave;
    accept();
}
