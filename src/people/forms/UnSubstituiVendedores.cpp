#include "people/forms/UnSubstituiVendedores.h"

#include "data/forms/ListaLookUpTela.h"
#include "people/UnSubstituiVendedores.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

QComboBox* listaSubstituiVendedores(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(32);
    return c;
}

int chaveSubstituiVendedores(const QComboBox* c) { return c->currentData().toInt(); }

}  // namespace

TfrmSubstituiVendedores::TfrmSubstituiVendedores(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmSubstituiVendedores"));
    setWindowTitle(QStringLiteral("Substituir Dupla de Vendedores"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    btnConfirmar->setFixedWidth(btnConfirmar->fontMetrics().horizontalAdvance(QStringLiteral("Executar")) + 32);
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    RxDBLookupCombo1 = listaSubstituiVendedores(a, "RxDBLookupCombo1");
    RxDBLookupCombo2 = listaSubstituiVendedores(a, "RxDBLookupCombo2");
    RxDBLookupCombo3 = listaSubstituiVendedores(a, "RxDBLookupCombo3");
    const std::pair<QComboBox*, const char*> rotulos[] = {
        {RxDBLookupCombo1, "&Dupla de Vendedores"}, {RxDBLookupCombo2, "Vendedor &1"}, {RxDBLookupCombo3, "Vendedor &2"}};
    for (const auto& [combo, texto] : rotulos) {
        auto* l = new QLabel(QString::fromUtf8(texto), a);
        l->setBuddy(combo);
        form->addRow(l, combo);
    }
    // The bar sits in the button panel, hidden at rest.
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    if (auto* botoes = qobject_cast<QHBoxLayout*>(Panel1->layout()->itemAt(1)->layout()))
        botoes->insertWidget(0, ProgressBar1, 1);
    setTabOrder(RxDBLookupCombo1, RxDBLookupCombo2);
    setTabOrder(RxDBLookupCombo2, RxDBLookupCombo3);
    setTabOrder(RxDBLookupCombo3, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(460, 190);
}

void TfrmSubstituiVendedores::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    for (QComboBox* c : {RxDBLookupCombo1, RxDBLookupCombo2, RxDBLookupCombo3})
        data::forms::encheListaLookUp(c, QStringLiteral("IBQ_Vendedor"));
}

bool TfrmSubstituiVendedores::ValidaVendedores()
{
    const std::pair<QComboBox*, const char*> exigidos[] = {{RxDBLookupCombo1, "Informe a Dupla de Vendedores"},
                                                           {RxDBLookupCombo2, "Informe o Vendedor 1"},
                                                           {RxDBLookupCombo3, "Informe o Vendedor 2"}};
    for (const auto& [combo, mensagem] : exigidos)
        if (chaveSubstituiVendedores(combo) <= 0) {
            platform::ui::showWarning(QString::fromUtf8(mensagem));
            combo->setFocus();
            return false;
        }
    return true;
}

void TfrmSubstituiVendedores::btnConfirmarClick()
{
    // The rights of the screen and of its button were checked as it
    // showed; a refused screen never reaches here.
    if (!PermissaoAcesso || !btnConfirmar->isEnabled())
        return;
    if (!ValidaVendedores())
        return;
    struct EscondeBarra {
        QProgressBar* barra;
        ~EscondeBarra() { barra->hide(); }
    } esconde{ProgressBar1};
    SubstituiVendedores();
}

void TfrmSubstituiVendedores::SubstituiVendedores()
{
    const QString dupla = RxDBLookupCombo1->currentText();
    if (!platform::ui::askYesNo(QStringLiteral("Substituir a dupla ") + dupla + QStringLiteral(" por ")
                                    + RxDBLookupCombo2->currentText() + QStringLiteral(" (Vendedor 1) e ")
                                    + RxDBLookupCombo3->currentText()
                                    + QStringLiteral(" (Vendedor 2) nas pessoas e nas operações comerciais em que ela é o vendedor?"),
                                platform::ui::No))
        return;
    ProgressBar1->setRange(0, 2);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const people::ResultadoSubstituicaoVendedores r = people::SubstituiVendedores(
        shared::mainConnection().IBDezeridi, chaveSubstituiVendedores(RxDBLookupCombo1), chaveSubstituiVendedores(RxDBLookupCombo2),
        chaveSubstituiVendedores(RxDBLookupCombo3), [this](int passo, int) {
            ProgressBar1->setValue(passo);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso!\n\nPessoas alteradas: %1\nOperações comerciais alteradas: %2")
                                  .arg(r.pessoas)
                                  .arg(r.operacoes));
}

namespace people::forms {

void installSubstituiVendedores()
{
    shell::registerForm(QStringLiteral("TfrmSubstituiVendedores"),
                        [](QWidget* parent) -> QWidget* { return new TfrmSubstituiVendedores(parent); });
}

}  // namespace people::forms
