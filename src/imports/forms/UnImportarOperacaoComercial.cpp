#include "imports/forms/UnImportarOperacaoComercial.h"

#include "imports/UnImportaItensOperacao.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "imports/forms/UnImportaTabelaMovFinanceiro.h"
#include "imports/forms/UnImportar_produto_operacao.h"
#include "shared/MainConnection.h"
#include "shell/forms/FormRegistry.h"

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
    // The label counts the sheet rows as they go.
    const imports::QuadroImportacao::Progresso barra = progresso();
    const imports::ResultadoQuadro r =
        imports::ImportaPlanilhaOperacoes(arquivo, shared::mainConnection().IBDezeridi, [this, &barra](int posicao, int maximo) {
            lblProg->setText(QStringLiteral("Importando dados...") + QString::number(posicao));
            barra(posicao, maximo);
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
    const imports::ResultadoQuadro r =
        imports::ImportaPlanilhaItensOperacao(arquivo, shared::mainConnection().IBDezeridi, progresso());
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
