#include "imports/forms/UnImportaTabelaMovFinanceiro.h"

#include "imports/UnImportaMovFinanceiro.h"
#include "shared/MainConnection.h"

#include <QCheckBox>
#include <QVBoxLayout>

TfrmImportaTabelaMovFinanceiro::TfrmImportaTabelaMovFinanceiro(QWidget* parent)
    : TfrmQuadroImportacao(QStringLiteral("Arquivos XLS (*.xls *.xlsx)"), parent)
{
    setObjectName(QStringLiteral("frmImportaTabelaMovFinanceiro"));
    setWindowTitle(QStringLiteral("Importar Movimentos Financeiros"));
    auto* v = new QVBoxLayout(areaOpcoes());
    v->setContentsMargins(0, 0, 0, 0);
    ckbPesquisarPagReceb =
        new QCheckBox(QStringLiteral("Pesquisar pelo CNPJ ou Nome caso não encontre o código do Pagador / Recebedor"));
    ckbPesquisarPagReceb->setObjectName(QStringLiteral("ckbPesquisarPagReceb"));
    ckbPesquisarPagReceb->setChecked(true);
    v->addWidget(ckbPesquisarPagReceb);
    resize(sizeHint().expandedTo(QSize(560, 180)));
}

imports::OpcoesImportaMovFinanceiro TfrmImportaTabelaMovFinanceiro::opcoes() const
{
    imports::OpcoesImportaMovFinanceiro o;
    o.pesquisarNomeCnpj = ckbPesquisarPagReceb->isChecked();
    return o;
}

imports::ResultadoQuadro TfrmImportaTabelaMovFinanceiro::ExecutaImportacao(const QString& arquivo)
{
    return imports::ImportaPlanilhaMovFinanceiro(arquivo, opcoes(), shared::mainConnection().IBDezeridi, progresso());
}
