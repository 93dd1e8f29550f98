#include "reports/forms/UnParticipacaoProprietarios.h"
#include "shared/UnDatas.h"

#include "platform/ui/Messages.h"
#include "reports/UnParticipacaoProprietarios.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace part = reports::participacao;

TfrmAtualizaParticipacaoProprietario::TfrmAtualizaParticipacaoProprietario(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizaParticipacaoProprietario"));
    setWindowTitle(QStringLiteral("Atualização da Participação dos Proprietários"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    mskMes = new QLineEdit(area);
    mskMes->setObjectName(QStringLiteral("mskMes"));
    mskMes->setInputMask(QStringLiteral("99/9999;_"));
    mskMes->setMaximumWidth(90);
    auto* rotulo = new QLabel(QStringLiteral("&Mês / Ano"), area);
    rotulo->setBuddy(mskMes);
    form->addRow(rotulo, mskMes);
    layout->addLayout(form);
    layout->addStretch(1);

    criaAguarde();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(460, 160);
}

void TfrmAtualizaParticipacaoProprietario::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    mskMes->setText(part::MesAnteriorAtualizacao(shared::hoje()));
}

void TfrmAtualizaParticipacaoProprietario::btnConfirmarClick()
{
    const QString texto = mskMes->text();
    QString digitos = texto;
    digitos.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    if (digitos.trimmed() == QLatin1String("/") || digitos.trimmed().isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Informe o Mês/Ano para atualização"));
        mskMes->setFocus();
        return;
    }
    const auto [inicial, final] = part::PeriodoDoMes(digitos);
    if (!inicial.isValid()) {
        platform::ui::showWarning(QStringLiteral("'01/%1' não é uma data válida.").arg(digitos));
        mskMes->setFocus();
        return;
    }
    part::ResultadoAtualizacao r;
    {
        const Aguardando esconde = mostraAguarde();
        try {
            r = part::AtualizaParticipacaoProprietarios(shared::mainConnection().IBDezeridi, inicial, final,
                                                        [this](int feitos, int total) {
                                                            if (feitos % 200 == 0 || feitos == total)
                                                                progressoAguarde(feitos, total);
                                                        });
        } catch (const std::exception& e) {
            platform::ui::showWarning(QStringLiteral("Ocorreram problemas no processamento.\n%1").arg(QString::fromUtf8(e.what())));
            return;
        }
    }
    if (r.itens == 0) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado."));
        return;
    }
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso."));
}

namespace reports::forms {

void installParticipacaoProprietarios()
{
    shell::registerForm(QStringLiteral("TfrmAtualizaParticipacaoProprietario"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizaParticipacaoProprietario(parent); });
}

}  // namespace reports::forms
