#include "banking/forms/UnConverteHistoricoConta.h"

#include "banking/UnImportaOFX.h"
#include "data/UnDmFinanceiro.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>

TfrmConverteHistoricoConta::TfrmConverteHistoricoConta(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmConverteHistoricoConta"),
                             QStringLiteral("Conversão do Histórico de Conta Corrente"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_TAB_CONVERTE_HISTORICO_CONTA;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "CD_BANCO", QStringLiteral("Código do Banco:"));
    campo(p, "DS_HISTORICO", QStringLiteral("Histórico:"));
    lkTipoMovimento = lista(p, "ID_TP_MOV_FINANC", QStringLiteral("Tipo de Movimento:"), QString());
    lkMotivoMovimento = lista(p, "ID_MOTIVO_FINANC", QStringLiteral("Motivo do Movimento:"), QString());
    titulo("ID_CONVERTE_HISTORICO_CONTA", QStringLiteral("Código"));
    titulo("CD_BANCO", QStringLiteral("Banco"));
    titulo("DS_HISTORICO", QStringLiteral("Histórico"));
    connect(lkTipoMovimento, &QComboBox::activated, this, [this] { shell::runGuarded([this] { AtualizaMotivosTipo(); }); });
    resize(680, 300);
}

void TfrmConverteHistoricoConta::FormShow()
{
    shell::runGuarded([this] {
        enche(lkTipoMovimento, banking::TiposMovimentoConversao(shared::mainConnection().IBTransaction));
        AtualizaMotivosTipo();
    });
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmConverteHistoricoConta::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    shell::runGuarded([this] { AtualizaMotivosTipo(); });
}

void TfrmConverteHistoricoConta::AtualizaMotivosTipo()
{
    enche(lkMotivoMovimento, banking::MotivosConversao(shared::mainConnection().IBTransaction, lkTipoMovimento->currentData().toInt()));
}

void TfrmConverteHistoricoConta::novaRegra(const QString& banco, const QString& historico, int tipo)
{
    TfrmClassePrincipal* mw = principal();
    if (!mw || !NomeDataSet)
        return;
    platform::db::DataSet& ds = *NomeDataSet;
    // The register opens on a new record; otherwise one is begun.
    if (ds.state() != platform::db::DataSetState::Insert)
        mw->bttIncluirClick();
    if (ds.state() != platform::db::DataSetState::Insert && ds.state() != platform::db::DataSetState::Edit)
        return;
    ds.setFieldValue(QStringLiteral("CD_BANCO"), banco);
    ds.setFieldValue(QStringLiteral("DS_HISTORICO"), historico.left(50));
    ds.setFieldValue(QStringLiteral("ID_TP_MOV_FINANC"), tipo);
    const int i = lkTipoMovimento->findData(tipo);
    if (i >= 0)
        lkTipoMovimento->setCurrentIndex(i);
    AtualizaMotivosTipo();
    lkMotivoMovimento->setFocus();
}

namespace banking::forms {

void installConverteHistoricoConta()
{
    shell::registerForm(QStringLiteral("TfrmConverteHistoricoConta"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConverteHistoricoConta(parent); });
}

}  // namespace banking::forms
