#include "imports/forms/UnImportaTabelaPessoas.h"
#include "imports/forms/UnImportaTabelaProdutos.h"
#include "imports/forms/UnImportarPedidosSM.h"
#include "imports/forms/UnImportarOperacaoComercial.h"

#include "imports/UnImportaPessoas.h"
#include "shared/MainConnection.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmImportaTabelaPessoas::TfrmImportaTabelaPessoas(QWidget* parent)
    : TfrmQuadroImportacao(QStringLiteral("Arquivos XLS (*.xlsx *.xls)"), parent)
{
    setObjectName(QStringLiteral("frmImportaTabelaPessoas"));
    setWindowTitle(QStringLiteral("Importar Tabela de Pessoas"));
    auto* v = new QVBoxLayout(areaOpcoes());
    v->setContentsMargins(0, 0, 0, 0);
    GroupBox4 = new QGroupBox(QStringLiteral("Opção para procurar pessoas cadastradas"));
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* h = new QHBoxLayout(GroupBox4);
    rbCodigo = new QRadioButton(QStringLiteral("Código"));
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbNome = new QRadioButton(QStringLiteral("Nome"));
    rbNome->setObjectName(QStringLiteral("rbNome"));
    rbCPF = new QRadioButton(QStringLiteral("CNPJ / CPF"));
    rbCPF->setObjectName(QStringLiteral("rbCPF"));
    RadioButton5 = new QRadioButton(QStringLiteral("Nenhum"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    for (QRadioButton* b : {rbCodigo, rbNome, rbCPF, RadioButton5})
        h->addWidget(b);
    h->addStretch();
    rbCPF->setChecked(true);
    GroupBox1 = new QGroupBox(QStringLiteral("Ações para pessoas já cadastradas"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    ckbAlterarDadosBasicos = new QCheckBox(QStringLiteral("Atualizar o cadastro, contatos e endereços"));
    ckbAlterarDadosBasicos->setObjectName(QStringLiteral("ckbAlterarDadosBasicos"));
    g1->addWidget(ckbAlterarDadosBasicos);
    v->addWidget(GroupBox4);
    v->addWidget(GroupBox1);
    resize(sizeHint().expandedTo(QSize(560, 280)));
}

imports::OpcoesImportaPessoas TfrmImportaTabelaPessoas::opcoes() const
{
    imports::OpcoesImportaPessoas o;
    o.busca = rbCodigo->isChecked()   ? imports::BuscaPessoa::Codigo
              : rbNome->isChecked()   ? imports::BuscaPessoa::Nome
              : rbCPF->isChecked()    ? imports::BuscaPessoa::CnpjCpf
                                      : imports::BuscaPessoa::Nenhum;
    o.atualizar = ckbAlterarDadosBasicos->isChecked();
    return o;
}

imports::ResultadoQuadro TfrmImportaTabelaPessoas::ExecutaImportacao(const QString& arquivo)
{
    return imports::ImportaPlanilhaPessoas(arquivo, opcoes(), shared::mainConnection().IBDezeridi, progresso());
}

namespace imports::forms {

void installImportsForms()
{
    shell::registerForm(QStringLiteral("TfrmImportaTabelaPessoas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportaTabelaPessoas(parent); });
    shell::registerForm(QStringLiteral("TfrmImportaTabelaProdutos1"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportaTabelaProdutos1(parent); });
    shell::registerForm(QStringLiteral("TfrmImportarPedidosSM"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarPedidosSM(parent); });
    installImportsOperacoesForms();
}

}  // namespace imports::forms
