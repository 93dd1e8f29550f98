#include "exchange/forms/UnCadastrarCIOTMDF.h"

#include "exchange/UnFluxoMDFe.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCadastrarCIOTMDF::TfrmCadastrarCIOTMDF(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmCadastrarCIOTMDF"));
    setWindowTitle(QStringLiteral("Cadastrar CIOT"));
    auto* raiz = new QVBoxLayout(areaParametros());
    auto* form = new QFormLayout;
    mskNumeroCIOT = new QLineEdit;
    mskNumeroCIOT->setObjectName(QStringLiteral("mskNumeroCIOT"));
    mskNumeroCIOT->setMaxLength(12);
    lkTomadorServico = new QComboBox;
    lkTomadorServico->setObjectName(QStringLiteral("lkTomadorServico"));
    lkTomadorServico->setMinimumContentsLength(35);
    lkTomadorServico->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btnPesquisaPessoa = new QPushButton(QStringLiteral("&Pesquisar"));
    btnPesquisaPessoa->setObjectName(QStringLiteral("btnPesquisaPessoa"));
    auto* numero = new QLabel(QStringLiteral("&Número do CIOT"));
    numero->setBuddy(mskNumeroCIOT);
    auto* tomador = new QLabel(QStringLiteral("&Tomador do Serviço"));
    tomador->setBuddy(lkTomadorServico);
    auto* linhaTomador = new QHBoxLayout;
    linhaTomador->addWidget(lkTomadorServico, 1);
    linhaTomador->addWidget(btnPesquisaPessoa);
    form->addRow(numero, mskNumeroCIOT);
    form->addRow(tomador, linhaTomador);
    raiz->addLayout(form);
    raiz->addStretch(1);
    btnConfirmar->setText(QStringLiteral("&Incluir"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnPesquisaPessoa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisaPessoaClick(); }); });
    resize(560, 170);
}

void TfrmCadastrarCIOTMDF::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    if (!PermissaoAcesso)
        return;
    data::forms::encheListaLookUp(lkTomadorServico, QStringLiteral("IBQ_Pessoas"), QString(), QStringLiteral("NM_PESSOA"));
    mskNumeroCIOT->setFocus();
}

void TfrmCadastrarCIOTMDF::btnPesquisaPessoaClick()
{
    const int id = SelecionaPessoa(QString());
    if (id == 0)
        return;
    int linha = lkTomadorServico->findData(id);
    if (linha < 0) {
        // Someone registered since the list was read.
        data::forms::encheListaLookUp(lkTomadorServico, QStringLiteral("IBQ_Pessoas"), QString(), QStringLiteral("NM_PESSOA"));
        linha = lkTomadorServico->findData(id);
    }
    lkTomadorServico->setCurrentIndex(std::max(0, linha));
}

void TfrmCadastrarCIOTMDF::btnConfirmarClick()
{
    if (it_iidMDF == 0)
        return;
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    {
        platform::db::UnitOfWork unidade(tr, {});
        exchange::IncluirCIOTMDFe(tr, it_iidMDF, mskNumeroCIOT->text(), lkTomadorServico->currentData().toInt());
        unidade.commit();
    }
    emit ciotIncluido(it_iidMDF);
    janela()->close();
}

namespace exchange::forms {

void installCadastrarCIOTMDF()
{
    shell::registerForm(QStringLiteral("TfrmCadastrarCIOTMDF"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastrarCIOTMDF(parent); });
}

}  // namespace exchange::forms
