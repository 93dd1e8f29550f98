#include "imports/forms/UnImportarOperacaoComercial.h"

#include "imports/UnImportaItensOperacao.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "imports/forms/UnImportaTabelaMovFinanceiro.h"
#include "imports/forms/UnImportar_produto_operacao.h"
#include "shared/MainConnection.h"
#include "shell/forms/FormRegistry.h"

#include <QCoreApplication>
#include <algorithm>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfrmImportarOperacaoComercial::TfrmImportarOperacaoComercial(QWidget* parent)
    : TfrmQuadroImportacao(QStringLiteral("Arquivos do Excel (*.xls *.xlsx)"), parent)
{
    setObjectName(QStringLiteral("frmImportarOperacaoComercial"));
    setWindowTitle(QStringLiteral("Importar Operações Comerciais"));
    if (btnFechar)
        btnFechar->setText(QStringLiteral("&Sair"));
    resize(sizeHint().expandedTo(QSize(560, 160)));
}

imports::ResultadoQuadro TfrmImportarOperacaoComercial::ExecutaImportacao(const QString& arquivo)
{
    imports::ImportaOperacaoComercial importa;
    imports::QuadroImportacao quadro(importa.configuracao(), shared::mainConnection().IBDezeridi);
    // The label counts the sheet rows as they go.
    const imports::ResultadoQuadro r = quadro.Executa(
        arquivo, [&importa](imports::QuadroImportacao& q, platform::db::Transaction& tr) { importa.ImportaLinha(q, tr); },
        [this](int posicao, int maximo) {
            lblProg->setText(QStringLiteral("Importando dados...") + QString::number(posicao));
            if (!Progressao->isVisible())
                Progressao->show();
            Progressao->setMaximum(std::max(1, maximo));
            Progressao->setValue(std::min(posicao, std::max(1, maximo)));
            QCoreApplication::processEvents();
        });
    lblProg->setText(QStringLiteral("Processando..."));
    return r;
}

TfrmImportar_produto_operacao::TfrmImportar_produto_operacao(QWidget* parent)
    : TfrmQuadroImportacao(QStringLiteral("Arquivos do Excel (*.xls *.xlsx)"), parent)
{
    setObjectName(QStringLiteral("frmImportar_produto_operacao"));
    setWindowTitle(QStringLiteral("Importar Produtos das Operações Comerciais"));
    btnConfirmar->setText(QStringLiteral("&Importação"));
    btnConfirmar->setFixedWidth(std::max(75, btnConfirmar->sizeHint().width()));
    resize(sizeHint().expandedTo(QSize(560, 160)));
}

imports::ResultadoQuadro TfrmImportar_produto_operacao::ExecutaImportacao(const QString& arquivo)
{
    imports::ImportaItensOperacao importa;
    imports::QuadroImportacao quadro(importa.configuracao(), shared::mainConnection().IBDezeridi);
    const imports::ResultadoQuadro r = executaQuadro(
        quadro, arquivo, [&importa](imports::QuadroImportacao& q, platform::db::Transaction& tr) { importa.ImportaLinha(q, tr); });
    lblProg->setText(QStringLiteral("Processando..."));
    return r;
}

namespace imports::forms {

void installImportsOperacoesForms()
{
    shell::registerForm(QStringLiteral("TfrmImportarOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarOperacaoComercial(parent); });
    shell::registerForm(QStringLiteral("TfrmImportar_produto_operacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportar_produto_operacao(parent); });
    shell::registerForm(QStringLiteral("TfrmImportaTabelaMovFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportaTabelaMovFinanceiro(parent); });
}

}  // namespace imports::forms
