#include "commercial/forms/UnEspecificacoesTexto.h"

#include "commercial/UnTextosTecnicos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/Application.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEspecificacoesTexto::TfrmEspecificacoesTexto(const QString& titulo, platform::db::DataSet& ds, const QString& coluna,
                                                 int idStNf, QWidget* parent)
    : QDialog(parent), ds_(ds), editavel_(commercial::TextoTecnicoEditavel(idStNf))
{
    setWindowTitle(titulo);
    fonte_ = new platform::db::DataSource(this);
    fonte_->setDataSet(&ds_);
    binder_ = new platform::ui::FieldBinder(fonte_, this);
    memo = new QPlainTextEdit;
    memo->setObjectName(QStringLiteral("memo"));
    memo->setTabChangesFocus(true);
    memo->setMinimumSize(560, 260);
    binder_->bind(memo, coluna);
    memo->setEnabled(editavel_);
    btnConfirmar = new QPushButton(editavel_ ? QStringLiteral("&Salvar") : QStringLiteral("&Fechar"));
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setAutoDefault(false);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { confirmar(); }); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(memo, 1);
    v->addLayout(botoes);
    binder_->refresh();
}

void TfrmEspecificacoesTexto::confirmar()
{
    if (editavel_ && gravaLinha_)
        binder_->runOnRow([this] { commercial::GravaTextoTecnico(ds_); });
    else if (editavel_)
        binder_->runOnRow([] {});
    accept();
}

TfrmEspecificacoesServico::TfrmEspecificacoesServico(platform::db::DataSet& servicos, int idStNf, QWidget* parent)
    : TfrmEspecificacoesTexto(QStringLiteral("Especificações Técnicas"), servicos, QStringLiteral("TX_COMPLEMENTAR"), idStNf,
                              parent)
{
    setObjectName(QStringLiteral("TfrmEspecificacoesServico"));
}

TfrmEspecificacoesDefeitoReclamado::TfrmEspecificacoesDefeitoReclamado(platform::db::DataSet& series, int idStNf,
                                                                       QWidget* parent)
    : TfrmEspecificacoesTexto(QStringLiteral("Defeito Reclamado ( Sintoma )"), series, QStringLiteral("TX_DEFEITO_CLIENTE"),
                              idStNf, parent)
{
    setObjectName(QStringLiteral("TfrmEspecificacoesDefeitoReclamado"));
}

TfrmEspecificacoesDefeitoEncontrado::TfrmEspecificacoesDefeitoEncontrado(platform::db::DataSet& series, int idStNf,
                                                                         QWidget* parent)
    : TfrmEspecificacoesTexto(QStringLiteral("Defeito Encontrado ( Causa )"), series,
                              QStringLiteral("TX_INFORMACOES_TECNICAS"), idStNf, parent)
{
    setObjectName(QStringLiteral("TfrmEspecificacoesDefeitoEncontrado"));
}

TfrmEspecificacoesServicoExecutado::TfrmEspecificacoesServicoExecutado(platform::db::DataSet& series, int idStNf,
                                                                       QWidget* parent)
    : TfrmEspecificacoesTexto(QStringLiteral("Serviço Executado ( Ação )"), series, QStringLiteral("TX_SERVICOS_EXECUTADOS"),
                              idStNf, parent)
{
    setObjectName(QStringLiteral("TfrmEspecificacoesServicoExecutado"));
}
