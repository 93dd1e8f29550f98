#include "commercial/forms/UnAlterarFaseProcesso.h"
#include "shared/UnDatas.h"

#include "commercial/UnControleNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A date box's text: empty for none, invalid when it is not a date.
std::optional<QDate> dataDaCaixa(const QLineEdit* caixa)
{
    QString t = caixa->text();
    if (t.remove(QLatin1Char('/')).trimmed().isEmpty())
        return QDate();
    const QDate d = QDate::fromString(caixa->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

}  // namespace

TfrmAlterarFaseProcesso::TfrmAlterarFaseProcesso(QWidget* parent) : QDialog(parent)
{
    using namespace commercial::forms::componentes;
    setObjectName(QStringLiteral("frmAlterarFaseProcesso"));
    setWindowTitle(QStringLiteral("Alterar Fase do Processo Comercial"));
    lkFase = lista("lkFase");
    lkFase->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    edtData = edit("edtData");
    edtData->setInputMask(QStringLiteral("99/99/9999;_"));
    edtData->setMaximumWidth(edtData->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    btnHoje = botao("btnHoje", QStringLiteral("&Hoje"));
    edtObservacoes = edit("edtObservacoes");
    edtObservacoes->setMaxLength(40);
    edtObservacoes->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28);
    auto* data = new QHBoxLayout;
    data->addWidget(edtData);
    data->addWidget(btnHoje);
    data->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Fase"), lkFase);
    auto* rotuloData = new QLabel(QStringLiteral("&Data"));
    rotuloData->setBuddy(edtData);
    form->addRow(rotuloData, data);
    form->addRow(QStringLiteral("&Observações"), edtObservacoes);
    btnSalvar = botao("btnSalvar", QStringLiteral("&Salvar"));
    btnFechar = botao("btnFechar", QStringLiteral("F&echar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(botoes);
    connect(btnHoje, &QPushButton::clicked, this,
            [this] { edtData->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy"))); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (Salvar())
                accept();
        });
    });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAlterarFaseProcesso::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        auto& tr = commercial::transacaoTelas();
        commercial::forms::componentes::carregaLista(lkFase, commercial::FasesProcesso(tr));
        const commercial::FaseProcesso f = commercial::LeFaseProcesso(tr, iidNfComercio);
        faseLida_ = f.fase;
        lkFase->setCurrentIndex(std::max(0, lkFase->findData(f.fase)));
        edtData->setText(f.data.isValid() ? f.data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        edtObservacoes->setText(f.observacoes);
        lkFase->setFocus();
    });
}

bool TfrmAlterarFaseProcesso::Salvar()
{
    const auto data = dataDaCaixa(edtData);
    if (!data) {
        platform::ui::showWarning(QStringLiteral("Data inválida."));
        edtData->setFocus();
        return false;
    }
    commercial::FaseProcesso f;
    f.fase = lkFase->currentData().toInt();
    f.data = *data;
    f.observacoes = edtObservacoes->text();
    if (const auto recusa = commercial::ValidaFaseProcesso(f)) {
        platform::ui::showWarning(*recusa);
        (f.fase == 3 && f.data.isValid() ? static_cast<QWidget*>(edtObservacoes) : edtData)->setFocus();
        return false;
    }
    commercial::GravaFaseProcesso(iidNfComercio, faseLida_, f, shared::hoje());
    return true;
}
