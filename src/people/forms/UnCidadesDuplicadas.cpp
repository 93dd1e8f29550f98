#include "people/forms/UnCidadesDuplicadas.h"

#include "people/UnCidadesDuplicadas.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

QLineEdit* ufCidadesDuplicadas(const QString& nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(48);
    e->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
    return e;
}

}  // namespace

TfrmCidadesDuplicadas::TfrmCidadesDuplicadas(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmCidadesDuplicadas"));
    setWindowTitle(QStringLiteral("Excluir Cidades Duplicadas"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    btnConfirmar->setEnabled(false);

    auto* grade = new QGridLayout(areaParametros());
    auto* lbExcluir = new QLabel(QStringLiteral("Excluir a &Cidade"), areaParametros());
    RxDBLookupCombo5 = new QComboBox(areaParametros());
    RxDBLookupCombo5->setObjectName(QStringLiteral("RxDBLookupCombo5"));
    RxDBLookupCombo5->setMinimumWidth(300);
    lbExcluir->setBuddy(RxDBLookupCombo5);
    edUFExcluir = ufCidadesDuplicadas(QStringLiteral("edUFExcluir"), areaParametros());
    auto* lbSubstituir = new QLabel(QStringLiteral("&Substituir pela Cidade"), areaParametros());
    RxDBLookupCombo1 = new QComboBox(areaParametros());
    RxDBLookupCombo1->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    RxDBLookupCombo1->setMinimumWidth(300);
    lbSubstituir->setBuddy(RxDBLookupCombo1);
    edUFSubstituir = ufCidadesDuplicadas(QStringLiteral("edUFSubstituir"), areaParametros());
    grade->addWidget(lbExcluir, 0, 0);
    grade->addWidget(RxDBLookupCombo5, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("UF"), areaParametros()), 0, 2);
    grade->addWidget(edUFExcluir, 0, 3);
    grade->addWidget(lbSubstituir, 1, 0);
    grade->addWidget(RxDBLookupCombo1, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("UF"), areaParametros()), 1, 2);
    grade->addWidget(edUFSubstituir, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("e onde estiver sendo utilizada esta Cidade"), areaParametros()), 2, 1, 1, 3);
    lblExecutando = new QLabel(QStringLiteral("Executando:"), areaParametros());
    lblExecutando->setObjectName(QStringLiteral("lblExecutando"));
    ProgressBar1 = new QProgressBar(areaParametros());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    grade->addWidget(lblExecutando, 3, 0);
    grade->addWidget(ProgressBar1, 3, 1, 1, 3);
    lblExecutando->hide();
    ProgressBar1->hide();
    setTabOrder(RxDBLookupCombo5, RxDBLookupCombo1);
    setTabOrder(RxDBLookupCombo1, btnConfirmar);

    for (QComboBox* lista : {RxDBLookupCombo5, RxDBLookupCombo1})
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { escolhaMudou(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 200);
}

void TfrmCidadesDuplicadas::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    shell::runGuarded([this] {
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        people::DiferenciaCidadesDuplicadas([this](int feitos, int total) {
            ProgressBar1->setRange(0, total);
            ProgressBar1->setValue(feitos);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    ProgressBar1->hide();
    AbreListas();
}

void TfrmCidadesDuplicadas::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    AbreListas();
}

void TfrmCidadesDuplicadas::AbreListas()
{
    const QList<people::CidadeLista> cidades = people::ListaCidadesMesclagem();
    for (QComboBox* lista : {RxDBLookupCombo5, RxDBLookupCombo1}) {
        const QVariant atual = lista->currentData();
        const QSignalBlocker bloqueio(lista);
        lista->clear();
        for (const people::CidadeLista& c : cidades)
            lista->addItem(c.nome, QVariantList{c.id, c.uf});
        int indice = -1;
        if (atual.isValid())
            for (int i = 0; i < lista->count() && indice < 0; ++i)
                if (lista->itemData(i).toList().value(0) == atual.toList().value(0))
                    indice = i;
        lista->setCurrentIndex(indice);
    }
    escolhaMudou();
}

void TfrmCidadesDuplicadas::escolhaMudou()
{
    edUFExcluir->setText(RxDBLookupCombo5->currentData().toList().value(1).toString());
    edUFSubstituir->setText(RxDBLookupCombo1->currentData().toList().value(1).toString());
    btnConfirmar->setEnabled(RxDBLookupCombo5->currentIndex() >= 0 || RxDBLookupCombo1->currentIndex() >= 0);
}

void TfrmCidadesDuplicadas::btnConfirmarClick()
{
    const int excluir = RxDBLookupCombo5->currentData().toList().value(0).toInt();
    const int manter = RxDBLookupCombo1->currentData().toList().value(0).toInt();
    struct Esconde {
        TfrmCidadesDuplicadas* f;
        ~Esconde()
        {
            f->ProgressBar1->hide();
            f->lblExecutando->hide();
        }
    } esconde{this};
    lblExecutando->show();
    ProgressBar1->setRange(0, 6);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    people::SubstituiCidade(excluir, manter, [this](int passo) {
        ProgressBar1->setValue(passo);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    RxDBLookupCombo5->setCurrentIndex(-1);
    RxDBLookupCombo1->setCurrentIndex(-1);
    AbreListas();
    platform::ui::showWarning(QStringLiteral("Processamento Concluído"));
    RxDBLookupCombo5->setFocus();
}
