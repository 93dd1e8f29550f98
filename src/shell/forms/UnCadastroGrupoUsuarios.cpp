#include "shell/forms/UnCadastroGrupoUsuarios.h"
#include "shell/UnOrdena.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnValoresPessoa.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Pending changes of the register are saved first, as the toolbar's Salvar.
void salvaPendente(platform::db::DataSource* ds)
{
    auto* dataSet = ds ? ds->dataSet() : nullptr;
    if (dataSet && (dataSet->state() == platform::db::DataSetState::Edit
                    || dataSet->state() == platform::db::DataSetState::Insert || dataSet->updatesPending()))
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
            mw->bttSalvarClick();
}

QLineEdit* somenteLeitura(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("background-color: silver"));
    return e;
}

}  // namespace

// --- groups ---------------------------------------------------------------------------------

TfrmCadastroGrupoUsuarios::TfrmCadastroGrupoUsuarios(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroGrupoUsuarios"));
    setWindowTitle(QStringLiteral("Grupos de Usuário"));
    resize(460, 200);
    NomeDataSet = &shell::DmAdministrador()->IBQGrupos;
    dsPadrao->setDataSet(NomeDataSet);

    auto* ficha = new QWidget;
    auto* form = new QFormLayout(ficha);
    DBEdtCodigo = somenteLeitura(ficha);
    DBEdtCodigo->setObjectName(QStringLiteral("DBEdit1"));
    DBEdtNomeGrupo = new QLineEdit(ficha);
    DBEdtNomeGrupo->setObjectName(QStringLiteral("DBEdtNomeGrupo"));
    DBEdtNomeGrupo->setMaxLength(30);
    form->addRow(QStringLiteral("Código"), DBEdtCodigo);
    form->addRow(QStringLiteral("Nome Grupo de Usuários"), DBEdtNomeGrupo);
    btnDuplicarGrupo = new QPushButton(QStringLiteral("Duplicar Este Grupo"), ficha);
    btnDuplicarGrupo->setObjectName(QStringLiteral("btnDuplicarGrupo"));
    form->addRow(btnDuplicarGrupo);
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela();

    auto* binder = new platform::ui::FieldBinder(dsPadrao, this);
    binder->bind(DBEdtCodigo, QStringLiteral("ID_GR_USUARIO"));
    binder->bind(DBEdtNomeGrupo, QStringLiteral("NM_GR_USUARIO"));
    connect(DBEdtCodigo, &QLineEdit::textChanged, this, [this] { HabilitaDuplicarGrupo(); });
    connect(btnDuplicarGrupo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnDuplicarGrupoClick(); }); });
}

void TfrmCadastroGrupoUsuarios::FormShow()
{
    NomeDataSet = &shell::DmAdministrador()->IBQGrupos;
    TfrmCadastroPadrao::FormShow();
    HabilitaDuplicarGrupo();
}

void TfrmCadastroGrupoUsuarios::HabilitaDuplicarGrupo()
{
    const auto* ds = NomeDataSet;
    btnDuplicarGrupo->setEnabled(ds && ds->active() && !ds->eof()
                                 && ds->fieldByName(QStringLiteral("ID_GR_USUARIO")).asInteger() != 0);
}

void TfrmCadastroGrupoUsuarios::btnDuplicarGrupoClick()
{
    salvaPendente(dsPadrao);
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (mw && mw->VerificaFormAtivo(QStringLiteral("TfrmParDuplicarGrupoUsuario"), QStringLiteral("frmParDuplicarGrupoUsuario")))
        return;
    auto* dialogo = new TfrmParDuplicarGrupoUsuario;
    dialogo->pc_PreencheNomeGrupo(NomeDataSet->fieldByName(QStringLiteral("NM_GR_USUARIO")).asString());
    if (mw)
        mw->AbreFilhoMDI(dialogo);
    else
        dialogo->show();
}

// --- duplication --------------------------------------------------------------------------------

TfrmParDuplicarGrupoUsuario::TfrmParDuplicarGrupoUsuario(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParDuplicarGrupoUsuario"));
    setWindowTitle(QStringLiteral("Duplicar o Grupo de Usuários"));
    auto* layout = new QVBoxLayout(areaParametros());
    lblAviso = new QLabel(
        QStringLiteral("Será criado um novo grupo de usuários com as mesmas restrições do grupo original."), areaParametros());
    lblAviso->setWordWrap(true);
    layout->addWidget(lblAviso);
    layout->addWidget(new QLabel(QStringLiteral("Nome do Novo Grupo"), areaParametros()));
    edtNomeGrupo = new QLineEdit(areaParametros());
    edtNomeGrupo->setObjectName(QStringLiteral("edtNomeGrupo"));
    edtNomeGrupo->setMaxLength(30);
    layout->addWidget(edtNomeGrupo);
    btnConfirmar->setText(QStringLiteral("&Duplicar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmParDuplicarGrupoUsuario::pc_PreencheNomeGrupo(const QString& sNomeGrupo)
{
    edtNomeGrupo->setText(sNomeGrupo.trimmed());
    it_iIdGrupoNovo = 0;
    it_iIdGrupoAntigo = RetornaIDGrupoUsuarioPorNome(sNomeGrupo);
}

void TfrmParDuplicarGrupoUsuario::btnConfirmarClick()
{
    try {
        shell::ValidaNomeGrupo(edtNomeGrupo->text());
    } catch (const platform::SilentAbort&) {
        edtNomeGrupo->setFocus();
        throw;
    }
    it_iIdGrupoNovo = shell::DuplicaGrupo(it_iIdGrupoAntigo, edtNomeGrupo->text());
    platform::ui::messageBox(QStringLiteral("Grupo de usuários duplicado com sucesso"));
    edtNomeGrupo->setFocus();
}

// --- login log ----------------------------------------------------------------------------------

TfrmRegistroAcessoSistema::TfrmRegistroAcessoSistema(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmRegistroAcessoSistema"));
    setWindowTitle(QStringLiteral("Registros de Acesso ao Sistema"));
    resize(520, 260);
    NomeDataSet = &shell::DmAdministrador()->IBQ_SIS_LOG_LOGIN;
    dsPadrao->setDataSet(NomeDataSet);

    auto* ficha = new QWidget;
    auto* form = new QFormLayout(ficha);
    auto* binder = new platform::ui::FieldBinder(dsPadrao, this);
    const std::pair<const char16_t*, const char*> rotulos[] = {
        {u"Aplicativo", "NM_APLICATIVO"}, {u"Entrada", "DH_LOGIN"}, {u"Saída", "DH_LOGOFF"},
        {u"Grupo", "lkGrupoUsuario"},     {u"Usuário", "lkUsuario"}, {u"IP do PC", "CD_IP"}};
    for (const auto& [rotulo, campo] : rotulos) {
        QLineEdit* e = somenteLeitura(ficha);
        e->setObjectName(QStringLiteral("edt") + QLatin1String(campo));
        form->addRow(QString::fromUtf16(rotulo), e);
        binder->bind(e, QLatin1String(campo));
        campos << e;
    }
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela();
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); });
}

void TfrmRegistroAcessoSistema::FormShow()
{
    NomeDataSet = &shell::DmAdministrador()->IBQ_SIS_LOG_LOGIN;
    shell::DmAdministrador()->IBQLogins.close();
    shell::DmAdministrador()->IBQLogins.open();
    if (!shell::DmAdministrador()->IBQGrupos.active())
        shell::DmAdministrador()->IBQGrupos.open();
    TfrmCadastroPadrao::FormShow();
    OcultaBotoesEdicao();
}

void TfrmRegistroAcessoSistema::setMostrarTodos(const QString& value)
{
    TfrmCadastroPadrao::setMostrarTodos(value);
    // "Todos" has just reopened the log ordered by its first labelled column,
    // the oldest login first; a log is read from its latest login, so the
    // order is given back and the cursor lands on the latest login.
    platform::db::DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    const QString sql = ds->sqlText();
    const QString ordenado = shell::sqlOrdemUltimoLogin(sql);
    if (ordenado == sql)
        return;
    ds->close();
    ds->setSql(ordenado);
    ds->open();
}

void TfrmRegistroAcessoSistema::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    OcultaBotoesEdicao();
}

void TfrmRegistroAcessoSistema::OcultaBotoesEdicao()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
        if (b)
            b->setVisible(false);
}
