#include "people/forms/UnExcluirPessoasDuplicadas.h"

#include "people/UnExcluirPessoasDuplicadas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfrmExcluirPessoasDuplicadas::TfrmExcluirPessoasDuplicadas(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmExcluirPessoasDuplicadas"));
    setWindowTitle(QStringLiteral("Excluir Pessoas Duplicadas"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    auto* grade = new QGridLayout(areaParametros());
    auto lista = [&](QComboBox*& c, const char* nome, const QString& rotulo, int linha) {
        auto* l = new QLabel(rotulo, areaParametros());
        c = new QComboBox(areaParametros());
        c->setObjectName(QLatin1String(nome));
        c->setMinimumWidth(280);
        l->setBuddy(c);
        grade->addWidget(l, linha, 0);
        grade->addWidget(c, linha, 1);
    };
    lista(lkPessoaExcluida, "lkPessoaExcluida", QStringLiteral("&Pessoa a ser Excluída:"), 0);
    lista(lkPessoaSubstituta, "lkPessoaSubstituta", QStringLiteral("Pessoa &Substituta:"), 1);
    lblAguarde = new QLabel(QStringLiteral("Aguarde"), areaParametros());
    lblAtualizacao = new QLabel(areaParametros());
    lblAtualizacao->setObjectName(QStringLiteral("lblAtualizacao"));
    lblAtualizacao->setMinimumWidth(280);
    ProgressBar1 = new QProgressBar(areaParametros());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    grade->addWidget(lblAguarde, 2, 0);
    grade->addWidget(lblAtualizacao, 2, 1);
    grade->addWidget(ProgressBar1, 3, 0, 1, 2);
    lblAguarde->hide();
    lblAtualizacao->hide();
    ProgressBar1->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 200);
    shell::runGuarded([this] { AbreListas(); });
}

void TfrmExcluirPessoasDuplicadas::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] { AbreListas(); });
}

void TfrmExcluirPessoasDuplicadas::AbreListas()
{
    const auto pessoas = people::PessoasParaFusao();
    for (QComboBox* c : {lkPessoaExcluida, lkPessoaSubstituta}) {
        const QVariant atual = c->currentData();
        c->clear();
        for (const auto& [id, nome] : pessoas)
            c->addItem(nome, id);
        c->setCurrentIndex(atual.isValid() ? c->findData(atual) : -1);
    }
}

void TfrmExcluirPessoasDuplicadas::btnConfirmarClick()
{
    const int excluida = lkPessoaExcluida->currentIndex() < 0 ? 0 : lkPessoaExcluida->currentData().toInt();
    const int substituta = lkPessoaSubstituta->currentIndex() < 0 ? 0 : lkPessoaSubstituta->currentData().toInt();
    struct Esconde {
        TfrmExcluirPessoasDuplicadas* f;
        ~Esconde()
        {
            f->ProgressBar1->hide();
            f->lblAguarde->hide();
            f->lblAtualizacao->clear();
            f->lblAtualizacao->hide();
        }
    } esconde{this};
    ProgressBar1->setRange(0, people::PassosExclusaoPessoaDuplicada());
    ProgressBar1->setValue(0);
    try {
        people::ExcluiPessoaDuplicada(excluida, substituta, [this](int passo, const QString& tabela) {
            ProgressBar1->show();
            lblAguarde->show();
            lblAtualizacao->show();
            ProgressBar1->setValue(passo - 1);
            lblAtualizacao->setText(QStringLiteral("Atualizando ") + tabela.toUpper());
            lblAtualizacao->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const platform::SilentAbort&) {
        (excluida <= 0 || substituta <= 0 ? (excluida <= 0 ? lkPessoaExcluida : lkPessoaSubstituta) : lkPessoaExcluida)->setFocus();
        throw;
    }
    ProgressBar1->setValue(ProgressBar1->maximum());
    platform::ui::showWarning(QStringLiteral("Processamento Concluído com Sucesso"));
    lkPessoaExcluida->setCurrentIndex(-1);
    lkPessoaSubstituta->setCurrentIndex(-1);
    AbreListas();
    lkPessoaExcluida->setFocus();
}

namespace people::forms {
void installExcluirPessoasDuplicadas()
{
    shell::registerForm(QStringLiteral("TfrmExcluirPessoasDuplicadas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmExcluirPessoasDuplicadas(parent); });
}
}  // namespace people::forms
