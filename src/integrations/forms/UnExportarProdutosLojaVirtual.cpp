#include "integrations/forms/UnExportarProdutosLojaVirtual.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "integrations/UnExportarProdutosLojaVirtual.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmExportarProdutosLojaVirtual::TfrmExportarProdutosLojaVirtual(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmExportarProdutosLojaVirtual"));
    setWindowTitle(QStringLiteral("Exportar Produtos para Loja Virtual"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);

    GroupBox1 = new QGroupBox(QStringLiteral("Opções para Exportação"), area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QFont negrito = GroupBox1->font();
    negrito.setBold(true);
    GroupBox1->setFont(negrito);
    auto* opcoes = new QVBoxLayout(GroupBox1);
    QFont normal = area->font();
    normal.setBold(false);
    ckbProdutoLojaVirtual =
        new QCheckBox(QStringLiteral("Apenas os &produtos e preços disponíveis para venda na loja virtual."), GroupBox1);
    ckbProdutoLojaVirtual->setObjectName(QStringLiteral("ckbProdutoLojaVirtual"));
    ckbProdutoLojaVirtual->setChecked(true);
    ckbProdutosAlteracaoEstoquePreco = new QCheckBox(QStringLiteral("Apenas produtos com &alteração de estoque ou preço"), GroupBox1);
    ckbProdutosAlteracaoEstoquePreco->setObjectName(QStringLiteral("ckbProdutosAlteracaoEstoquePreco"));
    auto* linhaData = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Alterações a partir &de"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    dtInicial = new QDateEdit(GroupBox1);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtInicial->setCalendarPopup(true);
    dtInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtInicial->setDate(shared::hoje());
    dtInicial->setEnabled(false);
    Label1->setBuddy(dtInicial);
    for (QWidget* w : std::initializer_list<QWidget*>{ckbProdutoLojaVirtual, ckbProdutosAlteracaoEstoquePreco, Label1, dtInicial})
        w->setFont(normal);
    linhaData->addSpacing(20);
    linhaData->addWidget(Label1);
    linhaData->addWidget(dtInicial);
    linhaData->addStretch(1);
    opcoes->addWidget(ckbProdutoLojaVirtual);
    opcoes->addWidget(ckbProdutosAlteracaoEstoquePreco);
    opcoes->addLayout(linhaData);
    layout->addWidget(GroupBox1);

    auto* linhaNome = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("&Nome do Arquivo"), area);
    Label4->setObjectName(QStringLiteral("Label4"));
    mskNomeArquivo = new QLineEdit(QStringLiteral("Versions"), area);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    mskNomeArquivo->setMaxLength(31);
    // Reached by its label's key, not by Tab.
    mskNomeArquivo->setFocusPolicy(Qt::ClickFocus);
    Label4->setBuddy(mskNomeArquivo);
    linhaNome->addWidget(Label4);
    linhaNome->addWidget(mskNomeArquivo, 1);
    layout->addLayout(linhaNome);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo do Excel"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 12));
    criaAguarde(QStringLiteral("Aguarde ..."));
    connect(ckbProdutosAlteracaoEstoquePreco, &QCheckBox::toggled, this, [this] { ckbProdutosAlteracaoEstoquePrecoClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(ckbProdutoLojaVirtual, ckbProdutosAlteracaoEstoquePreco);
    setTabOrder(ckbProdutosAlteracaoEstoquePreco, dtInicial);
    setTabOrder(dtInicial, btnConfirmar);
    resize(560, 240);
}

void TfrmExportarProdutosLojaVirtual::ckbProdutosAlteracaoEstoquePrecoClick()
{
    const bool marcado = ckbProdutosAlteracaoEstoquePreco->isChecked();
    dtInicial->setEnabled(marcado);
    if (marcado)
        dtInicial->setDate(shared::hoje());
}

QString TfrmExportarProdutosLojaVirtual::btnConfirmarClick()
{
    integrations::OpcoesLojaVirtual o;
    o.apenasLoja = ckbProdutoLojaVirtual->isChecked();
    o.apenasAlterados = ckbProdutosAlteracaoEstoquePreco->isChecked();
    o.alteracoesDesde = dtInicial->date();
    o.nomeArquivo = mskNomeArquivo->text();
    o.hoje = shared::hoje();
    o.mascaraValor = shared::displayMasks().sMascaraValor;
    o.mascaraQuantidade = shared::displayMasks().sMascaraQuantidade;

    const Aguardando esconde(this);
    const QString caminho = integrations::ExportaProdutosLojaVirtual(
        shared::mainConnection().IBTransaction, o,
        [this](int total) {
            iQtdeRegistros = total;
            exibeAguarde(total + 3, 2);
        },
        [this](int feitos) {
            Gauge1->setValue(feitos + 2);
            if (feitos % 200 == 0)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    shared::entregaPlanilha(caminho);
    return caminho;
}

namespace integrations::forms {

void installExportarProdutosLojaVirtual()
{
    shell::registerForm(QStringLiteral("TfrmExportarProdutosLojaVirtual"),
                        [](QWidget* parent) -> QWidget* { return new TfrmExportarProdutosLojaVirtual(parent); });
}

}  // namespace integrations::forms
