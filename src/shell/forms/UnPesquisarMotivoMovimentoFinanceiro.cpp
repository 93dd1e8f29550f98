#include "shell/forms/UnPesquisarMotivoMovimentoFinanceiro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QValidator>

namespace {
class MaiusculasMotivo : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
}  // namespace

TfrmPesquisarMotivoMovimentoFinanceiro::TfrmPesquisarMotivoMovimentoFinanceiro(QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Pesquisar Motivo do Movimento Financeiro"),
                           {{QStringLiteral("DS_MOTIVO_FINANC"), QStringLiteral("Motivo do Movimento")},
                            {QStringLiteral("DS_TP_MOV_FINANC"), QStringLiteral("Tipo de Movimento")}},
                           QStringLiteral("ID_MOTIVO_FINANC"), parent)
{
    setObjectName(QStringLiteral("frmPesquisarMotivoMovimentoFinanceiro"));
    edtPalavraChave = new QLineEdit(this);
    edtPalavraChave->setValidator(new MaiusculasMotivo(edtPalavraChave));
    cbTipoMovimento = new QComboBox(this);
    cbTipoMovimento->addItems({QStringLiteral("Pagamento"), QStringLiteral("Recebimento"), QStringLiteral("Todos")});
    lcGrupoMotivo = new QComboBox(this);
    lcGrupoContabil = new QComboBox(this);
    filtros()->addRow(QStringLiteral("Palavra Chave"), edtPalavraChave);
    filtros()->addRow(QStringLiteral("Tipo de Movimento"), cbTipoMovimento);
    filtros()->addRow(QStringLiteral("Grupo do Motivo"), lcGrupoMotivo);
    filtros()->addRow(QStringLiteral("Grupo Contábil"), lcGrupoContabil);
    resize(492, 445);
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
}

void TfrmPesquisarMotivoMovimentoFinanceiro::reabreListas()
{
    preencheLista(lcGrupoMotivo, shell::SqlListaPesquisa(shell::ListaPesquisa::GruposMotivo));
    preencheLista(lcGrupoContabil, shell::SqlListaPesquisa(shell::ListaPesquisa::GruposContabeis));
}

shell::PesquisaSql TfrmPesquisarMotivoMovimentoFinanceiro::montaSql()
{
    shell::FiltroMotivo f;
    f.palavraChave = edtPalavraChave->text();
    f.tipo = shell::TipoMovimentoMotivo(cbTipoMovimento->currentIndex());
    f.idGrupoMotivo = chaveLista(lcGrupoMotivo);
    f.idGrContabil = chaveLista(lcGrupoContabil);
    return shell::SqlPesquisaMotivo(f);
}

void TfrmPesquisarMotivoMovimentoFinanceiro::NovaPesquisa()
{
    edtPalavraChave->clear();
    cbTipoMovimento->setCurrentIndex(2);
    lcGrupoMotivo->setCurrentIndex(0);
    lcGrupoContabil->setCurrentIndex(0);
    limpaResultado();
}

// Confirming before any search finds no row: nothing is chosen.
void TfrmPesquisarMotivoMovimentoFinanceiro::Confirmar()
{
    iidMotivoMovimento = chaveAtual();
    fecha();
}
