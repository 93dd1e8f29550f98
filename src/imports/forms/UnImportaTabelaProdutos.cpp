#include "imports/forms/UnImportaTabelaProdutos.h"

#include "imports/UnImportaProdutos.h"
#include "shared/MainConnection.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmImportaTabelaProdutos1::TfrmImportaTabelaProdutos1(QWidget* parent)
    : TfrmQuadroImportacao(QStringLiteral("Arquivos XLS (*.xls *.xlsx)"), parent)
{
    setObjectName(QStringLiteral("frmImportaTabelaProdutos1"));
    setWindowTitle(QStringLiteral("Importar Tabela de Produtos"));
    auto* v = new QVBoxLayout(areaOpcoes());
    v->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(QStringLiteral("Opções para Tratar Cadastros com mesmo Código do Produto"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* h = new QHBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("Manter Dados Existentes"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    rbAtualizar = new QRadioButton(QStringLiteral("Atualizar todos os Dados"));
    rbAtualizar->setObjectName(QStringLiteral("rbAtualizar"));
    h->addWidget(RadioButton1);
    h->addWidget(rbAtualizar);
    h->addStretch();
    RadioButton1->setChecked(true);
    v->addWidget(GroupBox1);
    resize(sizeHint().expandedTo(QSize(560, 240)));
}

imports::OpcoesImportaProdutos TfrmImportaTabelaProdutos1::opcoes() const
{
    imports::OpcoesImportaProdutos o;
    o.atualizar = rbAtualizar->isChecked();
    return o;
}

QString TfrmImportaTabelaProdutos1::textoImportando() const { return QStringLiteral("Transferindo planilha para o Banco de Dados..."); }

imports::ResultadoQuadro TfrmImportaTabelaProdutos1::ExecutaImportacao(const QString& arquivo)
{
    return imports::ImportaPlanilhaProdutos(arquivo, opcoes(), shared::mainConnection().IBDezeridi, progresso());
}
