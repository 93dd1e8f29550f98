#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "shared/MainConnection.h"

#include "data/UnDmDezeridi.h"
#include "people/UnEstadosCidades.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnShell.h"
#include "shared/UnTexto.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QUrl>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace people::forms {

namespace {
// Pending: setContasContabeisAlteradas - nothing registers it yet, so closing the accounting codes refreshes no list
std::function<void()> g_contasAlteradas;
}

void AbrePaginaConfigurada(const QString& chave, const QString& descricao)
{
    const QString pagina = shared::settingValue(chave).trimmed();
    if (!LinkWebValido(pagina)) {
        platform::ui::showWarning(QStringLiteral("Não foi configurado o endereço do site de ") + descricao + QStringLiteral(" (")
                                  + chave + QStringLiteral(")."));
        throw platform::SilentAbort{};
    }
    shared::openDesktopUrl(QUrl(pagina));
}

void setContasContabeisAlteradas(std::function<void()> aviso) { g_contasAlteradas = std::move(aviso); }

}  // namespace people::forms

namespace {

QPushButton* botaoTabela(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

// --- countries ----------------------------------------------------------------------

TfrmCadastroPais::TfrmCadastroPais(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroPais"), QStringLiteral("Países"))
{
    // The registers data module's dataset, as the other registers see it.
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Pais);
    } else {
        criaDados(QStringLiteral("IBQ_Pais"), QStringLiteral("TAB_PAIS"), people::SqlCadastroPaises(),
                  {"NM_PAIS"});
    }
    texto("NM_PAIS", QStringLiteral("Nome do País:"));
    texto("CD_PAIS", QStringLiteral("Código do BACEN:"), 4);
    dados->fieldDef(QStringLiteral("CD_PAIS")).displayFormat = QStringLiteral("0000");
    btnProcuraCodigoPais = botaoTabela(ficha, "btnProcuraCodigoPais", QStringLiteral("Pesquisar Código do BACEN"));
    formulario->addRow(btnProcuraCodigoPais);
    connect(btnProcuraCodigoPais, &QPushButton::clicked, this, [] {
        people::forms::AbrePaginaConfigurada(QStringLiteral("Web/CodigosPaisesBACEN"),
                                             QStringLiteral("códigos de países do BACEN"));
    });
}

// --- states -------------------------------------------------------------------------

namespace {
TfrmCadastroEstado* g_estadoAtivo = nullptr;
}

TfrmCadastroEstado::TfrmCadastroEstado(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroEstado"), QStringLiteral("Estados"))
{
    // The module's fields are declared on first use, which may be this
    // register when it opens before any other of the module's screens.
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Estado);
    }
    auto* sigla = texto("SG_ESTADO", QStringLiteral("Sigla do Estado:"), 2, true);
    sigla->setMaximumWidth(60);
    texto("NM_ESTADO", QStringLiteral("Nome do Estado:"));
    lkTipoEstado = lista("ID_ST_ESTADO", QStringLiteral("Tipo do Estado:"));
    texto("PO_ALIQ_ICMS", QStringLiteral("Alíquota Interna do ICMS (%):"));
    lkPais = lista("ID_PAIS", QStringLiteral("Nome do País:"));
    auto* paises = new QHBoxLayout;
    btnEstado = botaoTabela(ficha, "btnEstado", QStringLiteral("Incluir um novo País"));
    btnConsultarPais = botaoTabela(ficha, "btnConsultarPais", QStringLiteral("Consultar o País"));
    paises->addWidget(btnEstado);
    paises->addWidget(btnConsultarPais);
    formulario->addRow(paises);
    texto("CD_ESTADO", QStringLiteral("Código do IBGE:"), 2);
    btnMesmaPessoa = botaoTabela(ficha, "btnMesmaPessoa", QStringLiteral("Preencher Código do IBGE"));
    formulario->addRow(btnMesmaPessoa);
    texto("PO_ALIQ_ICMS_CT", QStringLiteral("Alíquota do ICMS p/ Conhec. Transp. (%):"));
    texto("PO_FCP", QStringLiteral("Alíquota do Fundo de Combate à Pobreza (%):"));
    if (dados) {
        dados->fieldDef(QStringLiteral("PO_ALIQ_ICMS")).displayFormat = QStringLiteral("#0.00");
        dados->fieldDef(QStringLiteral("NO_IE_SUBST")).visible = false;
    }
    connect(btnEstado, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmCadastroPais")); });
    connect(btnConsultarPais, &QPushButton::clicked, this, [this] { btnConsultarPaisClick(); });
    connect(btnMesmaPessoa, &QPushButton::clicked, this, [this] { btnMesmaPessoaClick(); });
}

TfrmCadastroEstado::~TfrmCadastroEstado()
{
    if (g_estadoAtivo == this)
        g_estadoAtivo = nullptr;
}

bool TfrmCadastroEstado::ativo()
{
    if (!g_estadoAtivo)
        return false;
    TfrmClassePrincipal* mw = g_estadoAtivo->principal();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(mw);
    QMdiSubWindow* sub = menu && menu->findChild<QMdiArea*>() ? menu->findChild<QMdiArea*>()->activeSubWindow() : nullptr;
    return sub && sub->widget() == g_estadoAtivo;
}

void TfrmCadastroEstado::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    enche(lkTipoEstado, people::ListaTiposEstado(shared::mainConnection().IBTransaction));
    enche(lkPais, people::ListaPaises(shared::mainConnection().IBTransaction));
    binder->refresh();
}

void TfrmCadastroEstado::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    g_estadoAtivo = this;
    enche(lkPais, people::ListaPaises(shared::mainConnection().IBTransaction));
    binder->refresh();
}

void TfrmCadastroEstado::btnMesmaPessoaClick()
{
    if (!dados || !dados->active())
        return;
    if (dados->state() == DataSetState::Browse)
        dados->edit();
    const int codigo = CodigoIBGEEstado(dados->fieldByName(QStringLiteral("SG_ESTADO")).asString().trimmed());
    dados->setFieldValue(QStringLiteral("CD_ESTADO"), codigo == 0 ? QVariant() : QVariant(codigo));
    binder->refresh();
}

void TfrmCadastroEstado::btnConsultarPaisClick()
{
    if (!dados || !dados->active() || dados->fieldByName(QStringLiteral("ID_PAIS")).isNull())
        return;
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro = QStringLiteral("id_pais,") + QString::number(dados->fieldByName(QStringLiteral("ID_PAIS")).asInteger());
    abreTela(QStringLiteral("TfrmCadastroPais"));
}

// --- sales regions, situations, financial groups ----------------------------------------

TfrmRegiaoVenda::TfrmRegiaoVenda(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmRegiaoVenda"), QStringLiteral("Regiões de Venda"))
{
    // The registers data module's dataset, as the other registers see it.
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Regiao_Venda);
    } else {
        criaDados(QStringLiteral("IBQ_Regiao_Venda"), QStringLiteral("TAB_REGIAO_VENDA"),
                  people::SqlCadastroRegioesVenda(), {"NM_REGIAO_VENDA"});
    }
    texto("NM_REGIAO_VENDA", QStringLiteral("Nome da Região"));
    auto* freq = texto("QT_FREQUENCIA_VISITA", QStringLiteral("Frequência de Visitas (Dias)"), 6);
    freq->setMaximumWidth(80);
}

TfrmTabelaSituacao::TfrmTabelaSituacao(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaSituacao"), QStringLiteral("Tabela de Situações"))
{
    // The registers data module's dataset, as the other registers see it.
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Situacao);
    } else {
        criaDados(QStringLiteral("IBQ_Situacao"), QStringLiteral("TAB_ST_PESSOA"),
                  people::SqlCadastroSituacoesPessoa(), {"DS_ST_PESSOA"});
    }
    texto("DS_ST_PESSOA", QStringLiteral("Situação"));
}

TfrmCadastrogrupoempresa::TfrmCadastrogrupoempresa(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastrogrupoempresa"), QStringLiteral("Grupo Financeiro"))
{
    // The registers data module's dataset, as the other registers see it.
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Grupo_Empresa);
    } else {
        criaDados(QStringLiteral("IBQ_Grupo_Empresa"), QStringLiteral("TAB_GRUPO_EMPRESA"),
                  people::SqlCadastroGruposEmpresa(), {"NM_GRUPO_EMPRESA"});
    }
    texto("NM_GRUPO_EMPRESA", QStringLiteral("Grupo Financeiro"));
    lblGrupo = qobject_cast<QLabel*>(formulario->labelForField(ficha->findChild<QLineEdit*>(QStringLiteral("NM_GRUPO_EMPRESA"))));
}

void TfrmCadastrogrupoempresa::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    // The installation names the category its own way.
    const QString nome = NomeCategoriaPessoa(QStringLiteral("Grupo"));
    if (!nome.isEmpty()) {
        if (lblGrupo)
            lblGrupo->setText(nome);
        dados->fieldDef(QStringLiteral("NM_GRUPO_EMPRESA")).displayLabel = nome;
    }
}

// --- accounting codes of a person ---------------------------------------------------

TfrmCadastroContaContabilClienteFornecedor::TfrmCadastroContaContabilClienteFornecedor(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroContaContabilClienteFornecedor"),
                                QStringLiteral("Contas Contábeis para Identificação de Cliente e Fornecedor"))
{
    // The own company's name comes joined, for the grid.
    auto& ds = criaDados(QStringLiteral("IBQ_CAD_PESSOA_CONTABIL"), QStringLiteral("CAD_PESSOA_CONTABIL"),
                         people::SqlContasContabeisPessoa(), {"ID_PESSOA", "ID_EMPRESA"});
    platform::db::FieldDef empresa;
    empresa.name = QStringLiteral("LKNOSSAEMPRESA");
    empresa.type = platform::db::FieldType::VarChar;
    empresa.size = 40;
    empresa.readOnly = true;
    ds.addField(empresa);
    ds.fieldDef(QStringLiteral("ID_PESSOA")).visible = false;
    ds.fieldDef(QStringLiteral("ID_EMPRESA")).visible = false;
    ds.OnNewRecord = [this](DataSet& d) {
        if (idPessoa_ > 0)
            d.setFieldValue(QStringLiteral("ID_PESSOA"), idPessoa_);
    };
    lkNossaEmpresa = lista("ID_EMPRESA", QStringLiteral("Nossa Zodurad"));
    lblNossaEmpresa = qobject_cast<QLabel*>(formulario->labelForField(lkNossaEmpresa));
    titulo("LKNOSSAEMPRESA", QStringLiteral("Nossa Zodurad"));
    texto("CD_CONTA_CONTABIL_CLIENTE", QStringLiteral("Conta Contábil Cliente"), 0, true);
    texto("CD_CONTA_CONTABIL_FORNECEDOR", QStringLiteral("Conta Contábil Fornecedor"), 0, true);
}

void TfrmCadastroContaContabilClienteFornecedor::FormShow()
{
    MostrarTodos = QStringLiteral("S");
    // The people register names the person in the main window's condition.
    if (TfrmClassePrincipal* mw = principal())
        if (const int pessoa = people::PessoaDaCondicao(mw->mywhere); pessoa != 0)
            idPessoa_ = pessoa;
    // Only the person's codes (a requested row replaces the condition).
    dados->setSql(people::SqlContasContabeisPessoa(idPessoa_));
    abreEmpresas();
    TfrmCadastroTabelaPessoas::FormShow();
    const QString nome = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    if (!nome.isEmpty() && lblNossaEmpresa)
        lblNossaEmpresa->setText(nome);
}

void TfrmCadastroContaContabilClienteFornecedor::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    // "Todos" and the searches show only the person's codes.
    if (TfrmClassePrincipal* mw = principal())
        mw->mywhere = people::CondicaoContasContabeisPessoa(idPessoa_);
    abreEmpresas();
    binder->refresh();
}

void TfrmCadastroContaContabilClienteFornecedor::abreEmpresas()
{
    enche(lkNossaEmpresa, people::ListaNossasEmpresas(shared::mainConnection().IBTransaction));
}

bool TfrmCadastroContaContabilClienteFornecedor::FormClose()
{
    if (!TfrmCadastroTabelaPessoas::FormClose())
        return false;
    if (people::forms::g_contasAlteradas)
        people::forms::g_contasAlteradas();
    return true;
}
