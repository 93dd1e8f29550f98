/*
 * Builds the register of history-conversion rules over one dataset of dmFinanceiro and keeps the
 * motives on offer in step with the movement type shown. Showing or activating the form, picking a
 * type, moving to another rule and starting a new one all lead to AtualizaMotivosTipo, which
 * refills the motive list and then sets the consult button. That method reads the type from
 * lkTipoMovimento and not from the row, so the combo has to hold the right type before it is
 * called. A successful close has the open OFX import windows rebuild their summary.
 */
#include "banking/forms/UnConverteHistoricoConta.h"

#include "banking/UnImportaOFX.h"
#include "banking/forms/UnParIncluirMovimentosFinanceirosOFX.h"
#include "data/UnDmFinanceiro.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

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
    auto* botoes = new QWidget(p);
    auto* lb = new QHBoxLayout(botoes);
    lb->setContentsMargins(0, 0, 0, 0);
    btnIncluirMotivoMovimento = new QPushButton(QStringLiteral("&Incluir Motivo"), botoes);
    btnIncluirMotivoMovimento->setObjectName(QStringLiteral("btnIncluirMotivoMovimento"));
    btnIncluirMotivoMovimento->setToolTip(QStringLiteral("Incluir um novo Motivo de Movimento"));
    btnConsultarMotivoMovimento = new QPushButton(QStringLiteral("C&onsultar Motivo"), botoes);
    btnConsultarMotivoMovimento->setObjectName(QStringLiteral("btnConsultarMotivoMovimento"));
    btnConsultarMotivoMovimento->setToolTip(QStringLiteral("Consultar o Motivo de Movimento"));
    btnConsultarMotivoMovimento->setEnabled(false);
    lb->addWidget(btnIncluirMotivoMovimento);
    lb->addWidget(btnConsultarMotivoMovimento);
    lb->addStretch();
    linha(p, botoes);
    titulo("CD_BANCO", QStringLiteral("Banco"));
    titulo("DS_HISTORICO", QStringLiteral("Histórico"));
    // The table view reads each rule's motive by its name, not its key.
    if (dmFinanceiro)
        nomeNaGrade("ID_MOTIVO_FINANC", "lkMotivoFinanc", QStringLiteral("Motivo do Movimento"), &dmFinanceiro->IBQ_MotivoFinanceiro,
                    "ID_MOTIVO_FINANC", "DS_MOTIVO_FINANC");
    escondeNaGrade({"ID_CONVERTE_HISTORICO_CONTA", "ID_TP_MOV_FINANC"});
    // activated is emitted only for a choice made by the user, so code that moves this combo with
    // setCurrentIndex must call AtualizaMotivosTipo itself, as RegraAtualMudou and novaRegra do.
    connect(lkTipoMovimento, &QComboBox::activated, this, [this] { shell::runGuarded([this] { AtualizaMotivosTipo(); }); });
    // currentIndexChanged also comes from changes made by code, so the button follows the list
    // when a refill moves the selection, not just when the user picks a motive.
    connect(lkMotivoMovimento, &QComboBox::currentIndexChanged, this, [this] { habilitaConsulta(); });
    connect(btnIncluirMotivoMovimento, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnIncluirMotivoMovimentoClick(); }); });
    connect(btnConsultarMotivoMovimento, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultarMotivoMovimentoClick(); }); });
    // Another rule current (a move, a search, a new rule): its own motives.
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
            // A column of zero or more means one field was edited; those are skipped, so typing in
            // a rule does not refill the motive list.
            if (coluna < 0)
                shell::runGuarded([this] { RegraAtualMudou(); });
        });
    resize(680, 300);
}

QString TfrmConverteHistoricoConta::condicaoProcura(const platform::db::DataSet& ds, const QString& pedido) const
{
    // A request is a field name, a comma and a value: "CD_BANCO,1" gives CD_BANCO here, in any
    // letter case, and "1" as the rest. Requests on another field keep the base search.
    const QString campo = pedido.section(QLatin1Char(','), 0, 0).trimmed();
    if (campo.compare(QLatin1String("CD_BANCO"), Qt::CaseInsensitive) != 0)
        return TfrmCadastroFinanceiro::condicaoProcura(ds, pedido);
    return banking::CondicaoRegrasDoBanco(pedido.section(QLatin1Char(','), 1));
}

void TfrmConverteHistoricoConta::FormShow()
{
    shell::runGuarded([this] {
        // Types come first: AtualizaMotivosTipo takes its filter from the entry current in this
        // list.
        enche(lkTipoMovimento, banking::TiposMovimentoConversao(shared::mainConnection().IBTransaction));
        AtualizaMotivosTipo();
    });
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmConverteHistoricoConta::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    shell::runGuarded([this] {
        // The motives the grid names, read again unless the motives
        // register is editing one.
        if (dmFinanceiro) {
            platform::db::DataSet& motivos = dmFinanceiro->IBQ_MotivoFinanceiro;
            if (!motivos.isOpen())
                motivos.open();
            else if (motivos.state() == platform::db::DataSetState::Browse)
                motivos.refresh();
        }
        // Coming back from the motives register activates this form, and this is where a motive
        // added there enters the list.
        AtualizaMotivosTipo();
    });
}

void TfrmConverteHistoricoConta::AtualizaMotivosTipo()
{
    enche(lkMotivoMovimento, banking::MotivosConversao(shared::mainConnection().IBTransaction, lkTipoMovimento->currentData().toInt()));
    habilitaConsulta();
}

int TfrmConverteHistoricoConta::motivoAtual() const
{
    // The list wins; the row's own field is the fallback when the list has no motive selected, for
    // example when the rule's motive is not among those offered. With list key 0 and 12 in the row
    // the result is 12; with the dataset closed or empty it stays 0.
    const int daLista = lkMotivoMovimento->currentData().toInt();
    if (daLista != 0 || !NomeDataSet || !NomeDataSet->active() || NomeDataSet->isEmpty())
        return daLista;
    return NomeDataSet->fieldValue(QStringLiteral("ID_MOTIVO_FINANC")).toInt();
}

void TfrmConverteHistoricoConta::habilitaConsulta() { btnConsultarMotivoMovimento->setEnabled(motivoAtual() != 0); }

void TfrmConverteHistoricoConta::RegraAtualMudou()
{
    // A dataset closed or without rules has no current rule.
    if (!NomeDataSet || !NomeDataSet->active() || NomeDataSet->isEmpty())
        return;
    // The list shows the current rule's type before its motives are offered.
    const int tipo = NomeDataSet->fieldValue(QStringLiteral("ID_TP_MOV_FINANC")).toInt();
    // A type of 2 present in the list is selected; a type of 0 goes to the first entry; a type the
    // list lacks leaves the selection as it was.
    const int i = lkTipoMovimento->findData(tipo);
    if (i >= 0 && tipo != 0)
        lkTipoMovimento->setCurrentIndex(i);
    else if (tipo == 0 && lkTipoMovimento->count() > 0)
        lkTipoMovimento->setCurrentIndex(0);
    AtualizaMotivosTipo();
}

void TfrmConverteHistoricoConta::btnIncluirMotivoMovimentoClick() { abreTela(QStringLiteral("TfrmCadastroMotivoFinanceiro")); }

void TfrmConverteHistoricoConta::btnConsultarMotivoMovimentoClick()
{
    const int motivo = motivoAtual();
    if (motivo == 0)
        return;
    // Same field-comma-value form that condicaoProcura reads: motive 12 is asked for as
    // "ID_MOTIVO_FINANC,12".
    abreTela(QStringLiteral("TfrmCadastroMotivoFinanceiro"), QStringLiteral("ID_MOTIVO_FINANC,%1").arg(motivo));
}

bool TfrmConverteHistoricoConta::FormClose()
{
    if (!TfrmCadastroFinanceiro::FormClose())
        return false;
    if (TfrmClassePrincipal* mw = principal())
        for (auto* importacao : mw->findChildren<TfrmParIncluirMovimentosFinanceirosOFX*>())
            shell::runGuarded([importacao] { importacao->pc_PreencheResumo(); });
    return true;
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
    // The values are written only to a record being inserted or edited; if none could be begun,
    // the request is dropped.
    if (ds.state() != platform::db::DataSetState::Insert && ds.state() != platform::db::DataSetState::Edit)
        return;
    ds.setFieldValue(QStringLiteral("CD_BANCO"), banco);
    // A longer history is cut: of 64 characters the first 50 are kept, which suits a rule that
    // holds the beginning of a history.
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
