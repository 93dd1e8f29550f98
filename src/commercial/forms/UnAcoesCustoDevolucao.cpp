#include "commercial/forms/UnAcoesCustoDevolucao.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmAcoes::TfrmAcoes(const QString& texto, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAcoes"));
    setWindowTitle(QStringLiteral("Entrada no Estoque de Produto sem Custo"));
    lblTexto = new QLabel(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    auto* grupo = new QGroupBox(QStringLiteral("Ações Disponíveis"));
    auto* vg = new QVBoxLayout(grupo);
    acoes = new QButtonGroup(this);
    const char* const opcoes[] = {"1. Alterar o estoque para obter o Custo Real exato.",
                                  "2. Usar o Preço de Custo atual da tabela de produtos.",
                                  "3. Ignorar para todos produtos e não calcular Custo Médio."};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(opcoes[i]));
        r->setObjectName(QStringLiteral("rbAcao%1").arg(i));
        acoes->addButton(r, i);
        vg->addWidget(r);
    }
    auto* confirmarBotao = new QPushButton(QStringLiteral("Confirmar"));
    confirmarBotao->setObjectName(QStringLiteral("btnConfirmar"));
    auto* cancelarBotao = new QPushButton(QStringLiteral("Cancelar"));
    cancelarBotao->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(confirmarBotao);
    botoes->addWidget(cancelarBotao);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblTexto);
    v->addWidget(grupo);
    v->addLayout(botoes);
    connect(confirmarBotao, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(cancelarBotao, &QPushButton::clicked, this, [this] {
        itAcaoDisponivel = -1;
        reject();
    });
}

void TfrmAcoes::confirmar()
{
    if (acoes->checkedId() < 0) {
        platform::ui::showWarning(QStringLiteral("Selecione uma das ações disponíveis"));
        return;
    }
    itAcaoDisponivel = acoes->checkedId();
    accept();
}

namespace commercial::forms {

void installAcoesCustoDevolucao()
{
    fiscal::setEscolhaCustoDevolucao([](const QString& texto) {
        TfrmAcoes dialogo(texto);
        platform::ui::execDialog(dialogo);
        return dialogo.itAcaoDisponivel;
    });
}

}  // namespace commercial::forms
