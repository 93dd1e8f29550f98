#include "banking/forms/UnCadastrosDeposito.h"

#include "banking/UnDepositoIdentificado.h"
#include "banking/forms/BankingForms.h"
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

QString campoTexto(const platform::db::DataSet* ds, const char* campo)
{
    return ds && ds->active() && !ds->eof() ? ds->fieldByName(QLatin1String(campo)).asString().trimmed() : QString();
}

}  // namespace

// --- identifiers -----------------------------------------------------------------------------------

TfrmIdentificadoresDeposito::TfrmIdentificadoresDeposito(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmIdentificadoresDeposito"), QStringLiteral("Identificadores para Depósito"))
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_DepositoIdentificado;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lkDepositante = lista(p, "ID_PESSOA", QStringLiteral("Depositante:"), QStringLiteral("pessoas"));
    lkDepositante->setMinimumContentsLength(30);
    campo(p, "NO_DOCUMENTO", QStringLiteral("Nr. Documento:"));
    campo(p, "VL_DEPOSITAR", QStringLiteral("Valor para Depositar:"));
    campo(p, "DT_VALIDADE", QStringLiteral("Data de Validade:"));
    edtCodigo = campo(p, "CD_DEPOSITO_INICIAL", QStringLiteral("Código Identificação:"));
    edtCodigo->setMaxLength(17);
    // Digits only: any other key is dropped as it is typed.
    edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodigo));
    caixa(p, "ST_VALOR_IGUAL", QStringLiteral("Exige Valor Igual"));
    caixa(p, "ST_DATA_IGUAL", QStringLiteral("Exige Data Igual"));
    caixa(p, "ST_ACEITA_REUTILIZACAO", QStringLiteral("Aceita Reutilização"));
    caixa(p, "ST_ENVIAR_BANCO", QStringLiteral("Envia ao Banco"));
    memo(p, "TX_OBSERVACAO", QStringLiteral("Observações"));
    QLineEdit* somenteLeitura[] = {campo(p, "DT_REMESSA", QStringLiteral("Data da Remessa:")),
                                   campo(p, "NO_REMESSA", QStringLiteral("Nr. da Remessa:")),
                                   campo(p, "DT_RETORNO", QStringLiteral("Data do Retorno:")),
                                   campo(p, "TP_RETORNO", QStringLiteral("Tipo do Retorno:")),
                                   campo(p, "CD_RETORNO", QStringLiteral("Código do Retorno:"))};
    for (QLineEdit* e : somenteLeitura) {
        binder->setReadOnly(e, true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    edtDescricaoRetorno = new QLineEdit(p);
    edtDescricaoRetorno->setObjectName(QStringLiteral("edtDescricaoRetorno"));
    edtDescricaoRetorno->setReadOnly(true);
    edtDescricaoRetorno->setFocusPolicy(Qt::ClickFocus);
    linha(p, edtDescricaoRetorno, 1, 3);

    nomeNaGrade("ID_PESSOA", "nm_depositante", QStringLiteral("Depositante"),
                dmLookUp ? &dmLookUp->lista(QStringLiteral("IBQ_Pessoas")) : nullptr, "ID_PESSOA", "NM_PESQUISA");
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) {
            shell::runGuarded([this] { MostraDescricaoRetorno(); });
        });
    resize(860, 460);
}

void TfrmIdentificadoresDeposito::MostraDescricaoRetorno()
{
    const QString codigo = campoTexto(NomeDataSet, "CD_RETORNO");
    if (descricaoLida_ && codigo == codigoRetorno_)
        return;
    codigoRetorno_ = codigo;
    descricaoLida_ = true;
    edtDescricaoRetorno->setText(banking::DescricaoOcorrenciaDeposito(shared::mainConnection().IBTransaction, codigo));
}

void TfrmIdentificadoresDeposito::FormShow()
{
    // The depositors are read again each time the register is shown.
    if (dmLookUp)
        dmLookUp->Reabre(QStringLiteral("IBQ_Pessoas"));
    encheListas();
    // The table's columns, in their order; the dataset is the data module's
    // and is set up again each time, unless a row is being edited.
    if (platform::db::DataSet* ds = NomeDataSet;
        ds && ds->state() != platform::db::DataSetState::Edit && ds->state() != platform::db::DataSetState::Insert) {
        ds->close();
        ds->showFields({{QStringLiteral("nm_depositante"), QStringLiteral("Depositante")},
                        {QStringLiteral("NO_DOCUMENTO"), QStringLiteral("Nr. Documento")},
                        {QStringLiteral("VL_DEPOSITAR"), QStringLiteral("Valor para Depositar")},
                        {QStringLiteral("ST_VALOR_IGUAL"), QStringLiteral("Exige Valor Igual")},
                        {QStringLiteral("DT_VALIDADE"), QStringLiteral("Data de Validade")},
                        {QStringLiteral("ST_DATA_IGUAL"), QStringLiteral("Exige Data Igual")},
                        {QStringLiteral("CD_DEPOSITO_INICIAL"), QStringLiteral("Código Identificação")},
                        {QStringLiteral("ST_ACEITA_REUTILIZACAO"), QStringLiteral("Aceita Reutilização")},
                        {QStringLiteral("ST_ENVIAR_BANCO"), QStringLiteral("Envia ao Banco")},
                        {QStringLiteral("DT_REMESSA"), QStringLiteral("Data da Remessa")},
                        {QStringLiteral("NO_REMESSA"), QStringLiteral("Nr. da Remessa")},
                        {QStringLiteral("DT_RETORNO"), QStringLiteral("Data do Retorno")},
                        {QStringLiteral("TP_RETORNO"), QStringLiteral("Tipo do Retorno")},
                        {QStringLiteral("CD_RETORNO"), QStringLiteral("Código do Retorno")}});
    }
    TfrmCadastroFinanceiro::FormShow();
    descricaoLida_ = false;
    MostraDescricaoRetorno();
}

void TfrmIdentificadoresDeposito::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (NomeDataSet && NomeDataSet->state() == platform::db::DataSetState::Browse)
        encheListas();
}

// --- received deposits -------------------------------------------------------------------------------

TfrmDepositoRecebido::TfrmDepositoRecebido(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmDepositoRecebido"), QStringLiteral("Depósitos Recebidos"))
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_DepositoRecebido;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    const std::pair<const char*, const char*> campos[] = {
        {"CD_DEPOSITO", "Código Identificação:"},  {"TP_DEPOSITO", "Tipo:"},
        {"DT_DEPOSITO", "Data do Depósito:"},       {"VL_DEPOSITO", "Valor do Depósito:"},
        {"CD_AGENCIA_RECEBEDORA", "Agência Recebedora:"}, {"CD_BANCO_CHEQUE", "Banco do Cheque:"},
        {"CD_AGENCIA_CHEQUE", "Agência do Cheque:"}, {"NO_CHEQUE", "Nr. do Cheque:"},
        {"VL_CHEQUE", "Valor do Cheque:"},          {"QT_DIAS_BLOQUEIO", "Dias de Bloqueio:"}};
    for (const auto& [nome, rotulo] : campos) {
        QLineEdit* e = campo(p, nome, QString::fromUtf8(rotulo));
        binder->setReadOnly(e, true);
        colunas_.push_back({QLatin1String(nome), QString::fromUtf8(rotulo).chopped(1)});
    }
    // Nothing is added, changed or deleted here, whatever page or row is shown.
    // Queued: the main window sets its buttons for the page after the page turns.
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); }, Qt::QueuedConnection);
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { OcultaBotoesEdicao(); },
                Qt::QueuedConnection);
    resize(760, 360);
}

void TfrmDepositoRecebido::FormShow()
{
    if (NomeDataSet) {
        NomeDataSet->close();
        NomeDataSet->showFields(colunas_);
    }
    TfrmCadastroFinanceiro::FormShow();
    OcultaBotoesEdicao();
}

void TfrmDepositoRecebido::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    OcultaBotoesEdicao();
}

namespace banking::forms {

void installCadastrosDeposito()
{
    shell::registerForm(QStringLiteral("TfrmIdentificadoresDeposito"),
                        [](QWidget* parent) -> QWidget* { return new TfrmIdentificadoresDeposito(parent); });
    shell::registerForm(QStringLiteral("TfrmDepositoRecebido"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDepositoRecebido(parent); });
}

}  // namespace banking::forms
