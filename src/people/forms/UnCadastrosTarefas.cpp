#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastrosTarefas.h"

#include "data/UnDmDezeridi.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValoresTarefa.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

struct NivelAcaoTarefa {
    const char* objeto;
    const char* titulo;
    const char* campoNome;
    const char* rotuloNome;
};

const NivelAcaoTarefa kNiveisAcaoTarefa[] = {
    {"frmAcaoTarefa", "Ações 1 das Tarefas", "DS_ACAO_TAREFA", "Título da Ação 1"},
    {"frmResultadoTarefa", "Ações 2 das Tarefas", "DS_RESULTADO_TAREFA", "Descrição do Resultado"},
    {"frmAcaoTarefa3", "Ações 3 das Tarefas", "DS_ACAO_TAREFA_3", "Título da Ação 3"},
    {"frmAcaoTarefa4", "Ações 4 das Tarefas", "DS_ACAO_TAREFA_4", "Título da Ação 4"},
};

// The usage flags in the order of the task types 1 to 4.
const char* const kUsoAcaoTarefa[] = {"ST_SERVICO_INTERNO", "ST_CAPTACAO_CLIENTE", "ST_POS_VENDA", "ST_COBRANCA"};

platform::db::DataSet* dadosNivelTarefa(int nivel)
{
    if (!DmDezeridi)
        return nullptr;
    switch (nivel) {
    case 1: return &DmDezeridi->IBQ_AcaoTarefa;
    case 2: return &DmDezeridi->IBQ_ResultadoTarefa;
    case 3: return &DmDezeridi->IBQ_AcaoTarefa_3;
    default: return &DmDezeridi->IBQ_AcaoTarefa_4;
    }
}

QString nomeNivelTarefa(int nivel)
{
    return LeParametro(QStringLiteral("DS_ACAO_TAREFA_%1").arg(nivel)).trimmed();
}

}  // namespace

// --- task types ----------------------------------------------------------------------

TfrmCadastroTipoTarefa::TfrmCadastroTipoTarefa(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroTipoTarefa"), QStringLiteral("Tipos de Tarefas"))
{
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_CadastroTipoTarefa);
        dados->fieldDef(QStringLiteral("DS_TP_TAREFA")).required = true;
    }
    texto("DS_TP_TAREFA", QStringLiteral("Tipo de Tarefa:"));
    ckExigirAcao = new QCheckBox(QStringLiteral("Obrigatório informar a ação 1 neste tipo de tarefa"), ficha);
    ckExigirAcao->setObjectName(QStringLiteral("ckExigirAcao"));
    binder->bind(ckExigirAcao, QStringLiteral("ST_EXIGIR_INFORMAR_ACAO"));
    formulario->addRow(ckExigirAcao);
    titulo("ST_EXIGIR_INFORMAR_ACAO", QStringLiteral("Exige a ação 1"));
    titulo("ID_TP_TAREFA", QStringLiteral("Código"));
    cresceParaAFicha();
}

void TfrmCadastroTipoTarefa::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    // The four types are fixed: no inclusion, no deletion.
    incluir = false;
    excluir = false;
    if (TfrmClassePrincipal* mw = principal()) {
        mw->bttIncluir->setEnabled(false);
        mw->bttExcluir->setEnabled(false);
    }
}

// --- action levels -------------------------------------------------------------------

TfrmAcaoTarefaNivel::TfrmAcaoTarefaNivel(QWidget* parent, int nivel)
    : TfrmCadastroTabelaPessoas(parent, QLatin1String(kNiveisAcaoTarefa[nivel - 1].objeto),
                                QString::fromUtf8(kNiveisAcaoTarefa[nivel - 1].titulo)),
      nivel_(nivel),
      campoNome_(kNiveisAcaoTarefa[nivel - 1].campoNome)
{
    if (platform::db::DataSet* ds = dadosNivelTarefa(nivel)) {
        DmDezeridi->DeclaraCampos();
        usaDados(*ds);
        dados->fieldDef(QLatin1String(campoNome_)).required = true;
    }
    texto(campoNome_, QString::fromUtf8(kNiveisAcaoTarefa[nivel - 1].rotuloNome));
    lblNome = qobject_cast<QLabel*>(formulario->labelForField(ficha->findChild<QWidget*>(QLatin1String(campoNome_))));
    gbOndeUsar = new QGroupBox(QStringLiteral("Onde usar esta ação"), ficha);
    gbOndeUsar->setObjectName(QStringLiteral("gbOndeUsar"));
    auto* grade = new QGridLayout(gbOndeUsar);
    for (int t = 0; t < 4; ++t) {
        ckUso[t] = new QCheckBox(gbOndeUsar);
        ckUso[t]->setObjectName(QLatin1String(kUsoAcaoTarefa[t]));
        ckUso[t]->setMinimumWidth(180);
        binder->bind(ckUso[t], QLatin1String(kUsoAcaoTarefa[t]));
        grade->addWidget(ckUso[t], t / 2, t % 2);
    }
    formulario->addRow(gbOndeUsar);
    if (nivel < 4) {
        ckExigirAcao = new QCheckBox(QStringLiteral("Obrigatório informar o campo Ação %1").arg(nivel + 1), ficha);
        ckExigirAcao->setObjectName(QStringLiteral("ckExigirAcao"));
        binder->bind(ckExigirAcao, QStringLiteral("ST_EXIGIR_INFORMAR_ACAO"));
        formulario->addRow(ckExigirAcao);
    }
    titulo(kNiveisAcaoTarefa[nivel - 1].campoNome, QString::fromUtf8(kNiveisAcaoTarefa[nivel - 1].rotuloNome));
    cresceParaAFicha();
    resize(std::max(width(), 560), height());
}

void TfrmAcaoTarefaNivel::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    // The installation names the levels and the types itself.
    const QString nome = nomeNivelTarefa(nivel_);
    if (!nome.isEmpty()) {
        if (lblNome)
            lblNome->setText(nome + QLatin1Char(':'));
        if (dados)
            dados->fieldDef(QLatin1String(campoNome_)).displayLabel = nome;
    }
    if (ckExigirAcao && !nomeNivelTarefa(nivel_ + 1).isEmpty()) {
        const QString seguinte = nomeNivelTarefa(nivel_ + 1);
        ckExigirAcao->setText(QStringLiteral("Obrigatório informar o campo ") + seguinte);
        if (dados)
            dados->fieldDef(QStringLiteral("ST_EXIGIR_INFORMAR_ACAO")).displayLabel = seguinte + QStringLiteral(" (obrigatório)");
    }
    for (int t = 0; t < 4; ++t) {
        const QString tipo = RetornaDescricaoTipoTarefa(t + 1);
        ckUso[t]->setText(tipo);
        if (dados)
            dados->fieldDef(QLatin1String(kUsoAcaoTarefa[t])).displayLabel = tipo;
    }
}

namespace people::forms {

void installTarefasRegisterForms()
{
    shell::registerForm(QStringLiteral("TfrmCadastroTipoTarefa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroTipoTarefa(parent); });
    shell::registerForm(QStringLiteral("TfrmAcaoTarefa"), [](QWidget* parent) -> QWidget* { return new TfrmAcaoTarefa(parent); });
    shell::registerForm(QStringLiteral("TfrmResultadoTarefa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmResultadoTarefa(parent); });
    shell::registerForm(QStringLiteral("TfrmAcaoTarefa3"), [](QWidget* parent) -> QWidget* { return new TfrmAcaoTarefa3(parent); });
    shell::registerForm(QStringLiteral("TfrmAcaoTarefa4"), [](QWidget* parent) -> QWidget* { return new TfrmAcaoTarefa4(parent); });
}

}  // namespace people::forms
