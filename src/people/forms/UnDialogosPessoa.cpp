/*
 * Builds two dialogs that create a person and registers both with the shell by class name. The
 * first loads an existing person, lets the user edit the names and document, and has the people
 * module duplicate the record. The second cleans and checks a CNPJ, then drives the main window's
 * own save button on the shared person dataset, looks up the company's data and may open a map.
 * Button actions run inside a guard that swallows SilentAbort, so a step refuses by throwing and
 * the dialog stays open. Both dialogs delete themselves on close, so callers must not keep plain
 * pointers to them afterwards.
 */
#include "people/forms/UnDialogosPessoa.h"

#include "people/forms/UnCadastroPessoas.h"
#include "shared/UnProgressoGeral.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "data/UnDmDezeridi.h"
#include "people/UnCadastroPessoa.h"
#include "people/UnDuplicarPessoa.h"
#include "people/UnEnderecoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnMapas.h"
#include "shared/UnTexto.h"
#include "shared/UnValidaDocumento.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSetState;

namespace {

QPushButton* novoBotao(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// QLineEdit applies the limit to text set by code as well as to typed text: with 50, a loaded name
// of 60 characters keeps its first 50.
QLineEdit* novaEdicao(const char* nome, int tamanho, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    return e;
}

// Runs an action; a refusal ends it with its message already shown.
template <typename F>
void protegidoDialogo(F acao)
{
    // SilentAbort is the one exception stopped here; anything else passes on to the caller of the
    // slot.
    try {
        acao();
    } catch (const platform::SilentAbort&) {
    }
}

}  // namespace

// --- copy of a person ------------------------------------------------------------------

TfrmDuplicarPessoa::TfrmDuplicarPessoa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuplicarPessoa"));
    setWindowTitle(QStringLiteral("Parâmetros para Copiar a Pessoa"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* texto = new QLabel(QStringLiteral("Este processamento irá criar um novo cadastro de pessoa com as mesmas "
                                            "informações do cadastro original."),
                             this);
    texto->setWordWrap(true);
    lbNome = new QLabel(this);
    lbNomeReduzido = new QLabel(this);
    lbDocumento = new QLabel(this);
    edtNM_PESSOA = novaEdicao("edtNM_PESSOA", 50, this);
    edtNM_PESQUISA = novaEdicao("edtNM_PESQUISA", 40, this);
    edtNO_CNPJCPF = novaEdicao("edtNO_CNPJCPF", 14, this);
    // Only digits reach the document edit (copy, cut and paste stay).
    edtNO_CNPJCPF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    btnFechar = novoBotao("btnFechar", QStringLiteral("Cancelar"), this);
    BitBtn1 = novoBotao("BitBtn1", QStringLiteral("Criar Cópia desta Pessoa"), this);
    auto* campos = new QFormLayout;
    campos->addRow(lbNome, edtNM_PESSOA);
    campos->addRow(lbNomeReduzido, edtNM_PESQUISA);
    campos->addRow(lbDocumento, edtNO_CNPJCPF);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    botoes->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    // The flag is raised before the close, so code reacting to the closing can already read the
    // cancellation.
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        it_bCancelarDuplicacao = true;
        close();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { protegidoDialogo([this] { BitBtn1Click(); }); });
}

// Also the write side of the it_iidPessoaAtual property, so setting the property by name fills the
// edits. Assigning the public field directly changes the id that will be copied but leaves the
// edits showing the previous person.
void TfrmDuplicarPessoa::setPessoaAtual(int idPessoa)
{
    it_iidPessoaAtual = idPessoa;
    CarregaPessoa(idPessoa);
}

void TfrmDuplicarPessoa::CarregaPessoa(int idPessoa)
{
    const people::PessoaParaCopia p = people::LePessoaParaCopia(idPessoa);
    const bool juridica = p.juridica;
    // This caption doubles as state: BitBtn1Click compares it with "Razão Social" to tell a legal
    // person from a natural one. Change the text in both places, or the name check will treat a
    // company as an individual.
    lbNome->setText(juridica ? QStringLiteral("Razão Social") : QStringLiteral("Nome Completo"));
    lbNomeReduzido->setText(juridica ? QStringLiteral("Nome Fantasia") : QStringLiteral("Nome Reduzido"));
    lbDocumento->setText(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    edtNM_PESSOA->setText(p.nome);
    edtNM_PESQUISA->setText(p.nomeReduzido);
    edtNO_CNPJCPF->setText(p.documento);
}

// Runs in the order warn, check, store, copy. The name warnings do not stop the copy, while a
// refused document throws before the it_s fields and the cancel flag are touched. An empty
// document skips the check and is passed on empty.
void TfrmDuplicarPessoa::BitBtn1Click()
{
    // 1. names in use: warnings only
    for (const QString& aviso : people::AvisosDuplicidadeCopia(edtNM_PESSOA->text(), edtNM_PESQUISA->text(),
                                                               lbNome->text() == QLatin1String("Razão Social")))
        platform::ui::showWarning(aviso);
    // 2. the document, under the installation's duplicate policy
    if (!edtNO_CNPJCPF->text().isEmpty()) {
        const QString doc = edtNO_CNPJCPF->text().trimmed();
        // The length picks the kind of document: 14 characters, as in a CNPJ, pass 2, and any
        // other length passes 1, so an 11-digit CPF passes 1. An empty result means refusal.
        const QString aceito = ValidaCNPJCPF(doc.size() == 14 ? 2 : 1, 0, doc, QString());
        if (aceito.isEmpty()) {
            edtNO_CNPJCPF->clear();
            edtNO_CNPJCPF->setFocus();
            // Caught by the guard around the click, which ends the action with the dialog open and
            // the cursor in the emptied edit.
            throw platform::SilentAbort{};
        }
        // The text returned by the check replaces the typed one, and the copy below reads it back
        // from the edit.
        edtNO_CNPJCPF->setText(aceito);
    }
    it_sNM_PESSOA_Duplic = edtNM_PESSOA->text().trimmed();
    it_sNM_PESQUISA_Duplic = edtNM_PESQUISA->text().trimmed();
    it_sNO_CNPJ_CPF_Duplic = edtNO_CNPJCPF->text().trimmed();
    // Clears a cancellation left by an earlier use of the flag, since from here on the user has
    // asked for the copy.
    it_bCancelarDuplicacao = false;

    TfrmClassePrincipal* mw = frmClassePrincipal();
    people::ResultadoCopia copia;
    try {
        // Without a main window the user code passed is 0.
        copia = people::DuplicaPessoa(it_iidPessoaAtual, it_sNM_PESSOA_Duplic, it_sNM_PESQUISA_Duplic,
                                      it_sNO_CNPJ_CPF_Duplic, mw ? mw->codusuario : 0);
    } catch (const platform::db::DatabaseError&) {
        platform::ui::messageBox(QStringLiteral("Não foi possível duplicar o cadastro da pessoa."),
                                 platform::ui::Icon::Information);
        // A database error leaves the dialog open with its edits intact, so the user can correct
        // them and try again. The register is not touched, because copia has no new id to show.
        return;
    }
    // The register shows the copy alone until it is refreshed.
    if (DmDezeridi)
        people::MostraSoPessoa(DmDezeridi->IBQ_Pessoas, copia.novoId);
    platform::ui::showInfo(QStringLiteral("Nova pessoa criada com sucesso."));
    close();
}

// --- quick registration ----------------------------------------------------------------

TfrmCadastroRapidoPessoa::TfrmCadastroRapidoPessoa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCadastroRapidoPessoa"));
    setWindowTitle(QStringLiteral("Inclusão Rápida de Pessoas Jurídicas"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Letters (raised) and digits only, at most 14: a typed mark is dropped
    // and a pasted masked CNPJ brings only its letters and digits (the
    // length is cut after the cleaning, so the marks do not use it up).
    edtCNPJCPF = novaEdicao("edtCNPJCPF", 32767, this);
    // textEdited fires for the user's changes and not for setText, so writing the cleaned text
    // back does not call this handler again.
    connect(edtCNPJCPF, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString limpo = people::LimpaCNPJRapido(t).left(14);
        if (limpo != t)
            edtCNPJCPF->setText(limpo);
    });
    // The caption comes from the category name configured under the key, with the built-in text
    // when that name is empty. The key and the object name need not match: chkTransportador looks
    // up "Transportadora".
    auto caixa = [this](const char* nome, const QString& chave, const char* padrao) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QLatin1String(nome));
        const QString configurado = NomeCategoriaPessoa(chave);
        c->setText(configurado.isEmpty() ? QString::fromUtf8(padrao) : configurado);
        return c;
    };
    chkCliente = caixa("chkCliente", QStringLiteral("Cliente"), "Cliente");
    chkFabricante = caixa("chkFabricante", QStringLiteral("Fabricante"), "Fabricante");
    chkNossaEmpresa = caixa("chkNossaEmpresa", QStringLiteral("Nossa Zodurad"), "Nossa Zodurad");
    // The user sees this category but cannot tick it, although categorias() still reads its state.
    chkNossaEmpresa->setEnabled(false);
    chkVendedor = caixa("chkVendedor", QStringLiteral("Vendedor"), "Vendedor");
    chkFornecedor = caixa("chkFornecedor", QStringLiteral("Fornecedor"), "Fornecedor");
    chkTransportador = caixa("chkTransportador", QStringLiteral("Transportadora"), "Transportador");
    chkFuncionario = caixa("chkFuncionario", QStringLiteral("Funcionario"), "Funcionário");
    // The key here is "Outros", while the tick is handed on as the motorista category.
    chkMotorista = caixa("chkMotorista", QStringLiteral("Outros"), "Motorista");
    chkVerMapa = new QCheckBox(QStringLiteral("Ver no mapa após a inclusão"), this);
    chkVerMapa->setObjectName(QStringLiteral("chkVerMapa"));
    // The last choice is remembered in this parameter, which btnIncluirPessoaClick writes back;
    // any value other than "S" leaves the box unticked.
    chkVerMapa->setChecked(LeParametro(QStringLiteral("ST_VER_MAPA_INC_PESSOA")).trimmed() == QLatin1String("S"));
    btnIncluirPessoa = novoBotao("btnIncluirPessoa", QStringLiteral("Capturar os Dados e Incluir a Pessoa"), this);
    btnFechar = novoBotao("btnFechar", QStringLiteral("Fechar"), this);

    auto* grupo = new QGroupBox(QStringLiteral("Categorias da Pessoa"), this);
    auto* g = new QGridLayout(grupo);
    const QCheckBox* ordem[] = {chkCliente,    chkFabricante,    chkNossaEmpresa, chkVendedor,
                                chkFornecedor, chkTransportador, chkFuncionario,  chkMotorista};
    // Fills the grid down the columns, four boxes in each: index 3 goes to row 3, column 0, and
    // index 4 (chkFornecedor) to row 0, column 1. The loop bound must follow the size of the
    // array.
    for (int i = 0; i < 8; ++i)
        g->addWidget(const_cast<QCheckBox*>(ordem[i]), i % 4, i / 4);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("CNPJ"), edtCNPJCPF);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnIncluirPessoa);
    botoes->addWidget(btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grupo);
    layout->addWidget(chkVerMapa);
    layout->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(btnIncluirPessoa, &QPushButton::clicked, this, [this] { protegidoDialogo([this] { btnIncluirPessoaClick(); }); });
    edtCNPJCPF->setFocus();
}

// Enter takes the same guarded path as the button, so a refusal does not escape from the event
// handler.
void TfrmCadastroRapidoPessoa::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        protegidoDialogo([this] { btnIncluirPessoaClick(); });
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyReleaseEvent(event);
}

// Reads the boxes anew on each call, so a caller sees the ticks as they are at that moment.
people::CategoriasRapidas TfrmCadastroRapidoPessoa::categorias() const
{
    people::CategoriasRapidas c;
    c.cliente = chkCliente->isChecked();
    c.fabricante = chkFabricante->isChecked();
    c.nossaEmpresa = chkNossaEmpresa->isChecked();
    c.vendedor = chkVendedor->isChecked();
    c.fornecedor = chkFornecedor->isChecked();
    c.transportador = chkTransportador->isChecked();
    c.funcionario = chkFuncionario->isChecked();
    c.motorista = chkMotorista->isChecked();
    return c;
}

// Validates first, then saves through IncluiPessoa, then opens the map, and closes last. An abort
// in any of these steps skips the rest, including the close, so the typed data stays on screen.
void TfrmCadastroRapidoPessoa::btnIncluirPessoaClick()
{
    if (edtCNPJCPF->text().isEmpty()) {
        edtCNPJCPF->setFocus();
        people::ValidaCadastroRapido(QString(), categorias());
    }
    // Saved ahead of the validation below, so the map choice is kept even when the CNPJ is then
    // refused.
    GravaParametro(4, QStringLiteral("ST_VER_MAPA_INC_PESSOA"),
                   chkVerMapa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    if (!categorias().alguma())
        chkCliente->setFocus();
    // Repeats the cleaning done while typing, because text set by code does not pass through the
    // textEdited handler.
    edtCNPJCPF->setText(people::LimpaCNPJRapido(edtCNPJCPF->text()));
    QString cnpj;
    try {
        cnpj = people::ValidaCadastroRapido(edtCNPJCPF->text(), categorias());
    } catch (const platform::SilentAbort&) {
        // With no category ticked the focus was already put on chkCliente, and moving it here
        // would take the user away from the field to fill in. The edit gets the focus when the
        // categories are not the problem.
        if (categorias().alguma())
            edtCNPJCPF->setFocus();
        throw;
    }
    edtCNPJCPF->setText(cnpj);
    const int id = IncluiPessoa(cnpj);
    if (id > 0 && chkVerMapa->isChecked()) {
        // An address of 0 means there is nothing to show, and the map is skipped.
        const int endereco = people::PrimeiroEnderecoPessoa(shared::mainConnection().IBTransaction, id);
        if (endereco != 0)
            AbreMapaEndereco(endereco, shared::mainConnection().IBDezeridi);
    }
    // The register's name takes the focus once the dialog is gone: the
    // name the lookup gave, or the provisional one, to check or type.
    close();
    // The dialog is already closing and will be deleted, so the delayed call captures guarded
    // pointers to the main window and the register instead of this. The zero timer runs once
    // control is back in the event loop, after the current handler has ended.
    if (TfrmClassePrincipal* mw = frmClassePrincipal())
        if (QPointer<TfrmCadastroPessoas> registro = mw->findChild<TfrmCadastroPessoas*>())
            QTimer::singleShot(0, registro, [registro, principal = QPointer<TfrmClassePrincipal>(mw)] {
                // Either window may have been destroyed before the timer fired, which turns its
                // guarded pointer null.
                if (!registro || !principal)
                    return;
                // The register has a subwindow to activate only when it sits in the MDI area;
                // otherwise it just receives the focus.
                if (auto* sub = qobject_cast<QMdiSubWindow*>(registro->parentWidget()))
                    principal->mdiArea->setActiveSubWindow(sub);
                registro->DBEdit2->setFocus();
            });
}

// Inserts and saves the person, then tries to complete it from the company lookup. Returns the new
// ID_PESSOA, or throws SilentAbort when the data module or main window is absent or the save does
// not go through.
int TfrmCadastroRapidoPessoa::IncluiPessoa(const QString& cnpj)
{
    TfrmClassePrincipal* mw = frmClassePrincipal();
    if (!DmDezeridi || !mw)
        throw platform::SilentAbort{};
    auto& ds = DmDezeridi->IBQ_Pessoas;
    if (!ds.active())
        ds.open();
    // An insert already in progress is reused, and the quick fields are written over its values.
    if (ds.state() != DataSetState::Insert)
        ds.insert();
    const QClipboard* area = QApplication::clipboard();
    for (const auto& [coluna, valor] : people::CamposPessoaRapida(cnpj, categorias(), area ? area->text() : QString()))
        ds.setFieldValue(coluna, valor);
    // click() runs directly connected handlers before it returns, which is what lets the state
    // check below judge the result. A disabled button does nothing, so the row stays in Insert and
    // is treated as a refused save.
    mw->bttSalvar->click();
    // A refused save leaves the row pending; its message was shown.
    if (ds.state() == DataSetState::Insert || ds.state() == DataSetState::Edit)
        throw platform::SilentAbort{};
    // The id is read before the refresh, which may move the current row; locate then brings the
    // dataset back to the new person.
    const int id = ds.fieldValue(QStringLiteral("ID_PESSOA")).toInt();
    mw->bttAtualizaClick();
    ds.locate(QStringLiteral("ID_PESSOA"), id);
    // The lookup of the company's data, in the general progress window,
    // closed however it ends.
    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Capturando dados da empresa..."),
                         QStringLiteral("Aguarde o processamento..."), 1, 2);
    // The destructor closes the progress window on the normal return and also when the lookup or
    // the refresh throws.
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    // A successful lookup needs a second refresh and locate so that the register shows the
    // captured data. If it fails the person is still saved and its id is returned.
    if (people::CapturaDadosEmpresa(id, mw->codusuario)) {
        mw->bttAtualizaClick();
        ds.locate(QStringLiteral("ID_PESSOA"), id);
        IncrementaProgressoGeral();
    }
    return id;
}

namespace people::forms {

// Must run before the shell is asked for either dialog by name. Each factory returns a new dialog
// owned by the given parent.
void installDialogosPessoa()
{
    shell::registerForm(QStringLiteral("TfrmDuplicarPessoa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDuplicarPessoa(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroRapidoPessoa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroRapidoPessoa(parent); });
}

}  // namespace people::forms
