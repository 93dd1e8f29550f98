#include "imports/forms/UnImportaTabelaMovFinanceiro.h"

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
    imports::ImportaMovFinanceiro importa(opcoes());
    imports::QuadroImportacao quadro(importa.configuracao(), shared::mainConnection().IBDezeridi);
    return executaQuadro(quadro, arquivo,
                         [&importa](imports::QuadroImportacao& q, platform::db::Transaction& tr) { importa.ImportaLinha(q, tr); });
}
