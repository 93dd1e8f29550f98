#include "products/forms/UnCodigosProdutoAba.h"

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "products/UnCodigosProduto.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
    connect(btnIncluirCodigo, &QPushButton::clicked, this, [this] { abreDialogo(true); });
    connect(btnAlterarCodigo, &QPushButton::clicked, this, [this] { abreDialogo(false); });
    connect(RxDBGrid2, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnAlterarCodigo->isEnabled())
            abreDialogo(false);
    });
    connect(btnExcluiCodigo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { exclui(); }); });
    atualiza();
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
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(products::SqlListaCodigosProduto());
        q.setParam(QStringLiteral("idProduto"), idProduto_);
        q.open();
        for (; !q.eof(); q.next()) {
            const int r = RxDBGrid2->rowCount();
            RxDBGrid2->insertRow(r);
            auto* tipo = new QTableWidgetItem(q.fieldByName(QStringLiteral("DS_CATEGORIA")).asString().trimmed());
            tipo->setData(Qt::UserRole, q.fieldByName(QStringLiteral("ID_PRODUTO_CODIGO")).asInteger());
            RxDBGrid2->setItem(r, 0, tipo);
            RxDBGrid2->setItem(r, 1, new QTableWidgetItem(q.fieldByName(QStringLiteral("CD_PRODUTO")).asString()));
            RxDBGrid2->setItem(r, 2, new QTableWidgetItem(q.fieldByName(QStringLiteral("NM_PESQUISA")).asString()));
        }
        if (RxDBGrid2->rowCount() > 0)
            RxDBGrid2->setCurrentCell(0, 0);
    }
    lblQtdeCodigo->setText(QString::number(RxDBGrid2->rowCount()));
    setSomenteLeitura(somenteLeitura_);
}

void TfraCodigosProduto::abreDialogo(bool incluir)
{
    const auto fabrica = shell::formFactory(QStringLiteral("TfrmCadastroCodigoIdentificacaoProduto"));
    if (!fabrica) {
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
        return;
    }
    QWidget* tela = fabrica(window());
    if (!tela)
        return;
    tela->setProperty("idProduto", idProduto_);
    tela->setProperty("idProdutoCodigo", codigoAtual());
    tela->setProperty("bIncluir", incluir);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    connect(tela, &QObject::destroyed, this, [this] {
        atualiza();
        emit codigosAlterados();
    });
    tela->show();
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
