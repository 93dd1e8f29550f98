#include "products/forms/UnCodigosProdutoAba.h"
#include "platform/db/Campos.h"

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "products/UnCadastroProdutos.h"
#include "products/UnCodigosProduto.h"
#include "products/forms/UnCadastroCodigoIdentificacaoProduto.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using platform::db::DataSet;

}  // namespace

TfraCodigosProduto::TfraCodigosProduto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraCodigosProduto"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RxDBGrid2 = new QTableWidget(0, 3, this);
    RxDBGrid2->setObjectName(QStringLiteral("RxDBGrid2"));
    RxDBGrid2->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Código"), QStringLiteral("Fornecedor")});
    RxDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid2->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(RxDBGrid2);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Qtde:"), this));
    lblQtdeCodigo = new QLabel(QStringLiteral("0"), this);
    lblQtdeCodigo->setObjectName(QStringLiteral("lblQtdeCodigo"));
    linha->addWidget(lblQtdeCodigo);
    linha->addStretch();
    auto botao = [this, linha](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        linha->addWidget(b);
        return b;
    };
    btnIncluirCodigo = botao("btnIncluirCodigo", QStringLiteral("Incluir (3)"));
    btnAlterarCodigo = botao("btnAlterarCodigo", QStringLiteral("Alterar (3)"));
    btnExcluiCodigo = botao("btnExcluiCodigo", QStringLiteral("Excluir (3)"));
    layout->addLayout(linha);
    connect(btnIncluirCodigo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { abreDialogo(true); }); });
    connect(btnAlterarCodigo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { abreDialogo(false); }); });
    connect(RxDBGrid2, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnAlterarCodigo->isEnabled())
            shell::runGuarded([this] { abreDialogo(false); });
    });
    connect(btnExcluiCodigo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { exclui(); }); });
    atualiza();
}

TfraCodigosProduto::~TfraCodigosProduto()
{
    if (dialogo_)
        disconnect(dialogo_, nullptr, this, nullptr);
}

void TfraCodigosProduto::mostraProduto(int idProduto)
{
    idProduto_ = idProduto;
    shell::runGuarded([this] { atualiza(); });
}

void TfraCodigosProduto::setSomenteLeitura(bool somenteLeitura)
{
    somenteLeitura_ = somenteLeitura;
    const bool ativo = idProduto_ >= 1 && !somenteLeitura_;
    for (QPushButton* b : {btnIncluirCodigo, btnAlterarCodigo, btnExcluiCodigo})
        b->setEnabled(ativo);
}

int TfraCodigosProduto::codigoAtual() const
{
    const int linha = RxDBGrid2->currentRow();
    if (linha < 0 || !RxDBGrid2->item(linha, 0))
        return 0;
    return RxDBGrid2->item(linha, 0)->data(Qt::UserRole).toInt();
}

void TfraCodigosProduto::atualiza()
{
    RxDBGrid2->setRowCount(0);
    if (idProduto_ >= 1 && shared::mainConnection().IBDezeridi.connected()) {
        for (const products::CodigoListado& c : products::CodigosListadosProduto(shared::mainConnection().IBTransaction, idProduto_)) {
            const int r = RxDBGrid2->rowCount();
            RxDBGrid2->insertRow(r);
            auto* tipo = new QTableWidgetItem(c.categoria);
            tipo->setData(Qt::UserRole, c.idProdutoCodigo);
            RxDBGrid2->setItem(r, 0, tipo);
            RxDBGrid2->setItem(r, 1, new QTableWidgetItem(c.codigo));
            RxDBGrid2->setItem(r, 2, new QTableWidgetItem(c.proprietario));
        }
        if (RxDBGrid2->rowCount() > 0)
            RxDBGrid2->setCurrentCell(0, 0);
    }
    lblQtdeCodigo->setText(QString::number(RxDBGrid2->rowCount()));
    setSomenteLeitura(somenteLeitura_);
}

void TfraCodigosProduto::abreDialogo(bool incluir)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(frmClassePrincipal());
    if (!menu || !dmProdutos || idProduto_ < 1 || somenteLeitura_)
        return;
    // A change of the product being typed is saved first: the code rules
    // post and store the product with the codes they write. A refused save
    // keeps the dialog closed.
    DataSet& produto = dmProdutos->IBQ_Produto;
    if (produto.active() && editando(produto)) {
        menu->bttSalvar->click();
        if (editando(produto))
            throw platform::SilentAbort{};
    }
    // The dialog starts on the current code.
    if (const int chave = codigoAtual(); chave > 0)
        menu->ProcuraRegistro = QStringLiteral("ID_PRODUTO_CODIGO,") + QString::number(chave);
    menu->mywhere = products::CondicaoDoProduto(idProduto_);
    // The register waits while the dialog is open.
    QPointer<QWidget> cadastro;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<TfrmFormPadrao*>(w))
            cadastro = w;
    if (cadastro)
        cadastro->setEnabled(false);
    QWidget* tela = menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroCodigoIdentificacaoProduto"), "FICHA");
    auto* dialogo = qobject_cast<TfrmCadastroCodigoIdentificacaoProduto*>(tela);
    if (!dialogo) {
        menu->ProcuraRegistro.clear();
        if (cadastro)
            cadastro->setEnabled(true);
        return;
    }
    if (dialogo_ != dialogo) {
        dialogo_ = dialogo;
        connect(dialogo, &QObject::destroyed, this, [this, cadastro] {
            if (cadastro)
                cadastro->setEnabled(true);
            shell::runGuarded([this] { atualiza(); });
            emit codigosAlterados();
        });
    }
    if (incluir)
        dialogo->incluiCodigo();
}

void TfraCodigosProduto::exclui()
{
    const int chave = codigoAtual();
    if (chave <= 0)
        return;
    if (products::ExcluiCodigoProduto(chave)) {
        atualiza();
        emit codigosAlterados();
    }
}
