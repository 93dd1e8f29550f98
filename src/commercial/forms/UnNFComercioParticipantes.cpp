// The header's searches and register shortcuts: the parties and the
// operation type chosen through the search dialogs (each then runs the
// combo's own change, as a pick in the list does), the registers behind
// them opened from beside them, and the document's contact and addresses
// taken again from the recipient. The checks Calcular runs on the parties
// are in commercial/UnParticipantesOperacao.

#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "commercial/forms/UnSelecionaCanalDivulgacao.h"

#include "commercial/UnListasNFComercio.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "data/UnDmProdutos.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnCaixaEscolha.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnFormularios.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <tuple>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using platform::db::DataSet;

using namespace commercial::forms::componentes;

namespace {

// A narrow button beside a field; its full caption is its tip.
QPushButton* botaoLateral(const char* nome, const QString& texto, const QString& dica)
{
    QPushButton* b = botao(nome, texto);
    b->setToolTip(dica);
    // Many of these buttons show just "..." or "+", so the full caption is also the accessible
    // name; without it a screen reader could not tell one from another.
    b->setAccessibleName(dica);
    // As wide as its text: the fields beside it keep the room.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(texto) + 2 * b->fontMetrics().horizontalAdvance(QLatin1Char('M')));
    return b;
}

// Puts the buttons after `campo` in its row of the form layout around it.
void poeAoLado(QWidget* campo, std::initializer_list<QWidget*> botoes)
{
    // The field must already sit in a form layout under its parent. With no parent, or with no
    // form row that holds it, the call ends without placing the buttons. findChildren also goes
    // into nested layouts, so a form inside a box layout of the same parent is found too.
    QWidget* pai = campo->parentWidget();
    if (!pai)
        return;
    for (QFormLayout* f : pai->findChildren<QFormLayout*>()) {
        // getWidgetPosition reports row -1 for a widget that the layout does not hold directly, so
        // forms that belong to other fields are passed over. A field that spans the whole row is
        // passed over as well, because its role is not FieldRole.
        int linha = -1;
        QFormLayout::ItemRole papel{};
        f->getWidgetPosition(campo, &linha, &papel);
        if (linha < 0 || papel != QFormLayout::FieldRole)
            continue;
        // takeRow removes the row without destroying its widgets, and the rows below move up by
        // one. For a field in row 3, row 3 is taken out and insertRow(3, ...) later puts the new
        // row back in the same place, so the order of the form is kept.
        const QFormLayout::TakeRowResult r = f->takeRow(linha);
        QWidget* rotulo = r.labelItem ? r.labelItem->widget() : nullptr;
        // The two layout items now belong to this function and are freed here. Deleting an item
        // does not delete the widget in it, but the label's pointer has to be read from its item
        // before this point.
        delete r.labelItem;
        delete r.fieldItem;
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        // Stretch 1 goes to the field and none to the buttons, so extra width widens the field.
        h->addWidget(campo, 1);
        for (QWidget* b : botoes)
            h->addWidget(b);
        if (rotulo)
            f->insertRow(linha, rotulo, h);
        else
            f->insertRow(linha, h);
        // The loop must end here: the layout has just been rebuilt and the field has its new
        // place.
        return;
    }
}

// The person is in the list (a person included in the search is not yet):
// what AtualizaListasPessoas reopened the people lists for.
void garanteNaLista(QComboBox* combo, int id)
{
    // findData gives -1 when no entry carries this id. The new entry gets the id as its item data,
    // which is what currentData and later findData calls read, so a second search for the same
    // person adds no duplicate.
    if (combo->findData(id) < 0)
        combo->addItem(commercial::NomePesquisaPessoa(commercial::transacaoTelas(), id), id);
}

}  // namespace

// The order inside matters. The buttons are created first, then placed beside their fields, and
// the signals are connected last, because the tables below copy the button pointers as they stand
// at that moment. The combos, btnAtualizaContato and btnAtualizaEnderecos are not created here and
// must exist before the call.
void TfrmNFComercio::montaParticipantes()
{
    btnPesquisaPessoa = botaoLateral("btnPesquisaPessoa", QStringLiteral("..."),
                                     QStringLiteral("Pesquisar Remetente/Destinatário (Alt + R)"));
    btnPesquisaNossaEmpresa = botaoLateral("btnPesquisaNossaEmpresa", QStringLiteral("..."),
                                           QStringLiteral("Pesquisar Nossa Zodurad (Alt + E)"));
    btnPesquisaTransportador = botaoLateral("btnPesquisaTransportador", QStringLiteral("..."),
                                            QStringLiteral("Pesquisar Transportador (Alt + T)"));
    btnPesquisaVendedor =
        botaoLateral("btnPesquisaVendedor", QStringLiteral("..."), QStringLiteral("Pesquisar Vendedor (Alt + V)"));
    btnPesquisarNaturezaOperacao = botaoLateral("btnPesquisarNaturezaOperacao", QStringLiteral("..."),
                                                QStringLiteral("Pesquisar Natureza de Operação"));
    BitBtn4 = botaoLateral("BitBtn4", QStringLiteral("Consultar"), QStringLiteral("Consultar Nossa Zodurad"));
    BitBtn5 = botaoLateral("BitBtn5", QStringLiteral("Consultar"), QStringLiteral("Consultar Natureza de Operação"));
    BitBtn9 = botaoLateral("BitBtn9", QStringLiteral("Consultar"), QStringLiteral("Consultar Conta para Cobrança"));
    BitBtn12 = botaoLateral("BitBtn12", QStringLiteral("Nova"), QStringLiteral("Incluir uma nova Forma de Pagamento"));
    BitBtn8 = botaoLateral("BitBtn8", QStringLiteral("Consultar"),
                           QStringLiteral("Consultar Equipamento (Informações Técnicas)"));
    BitBtn7 = botaoLateral("BitBtn7", QStringLiteral("Novo"),
                           QStringLiteral("Incluir um novo Equipamento (Informações Técnicas)"));
    btnIncluirEmpresa = botaoLateral("btnIncluirEmpresa", QStringLiteral("+"), QStringLiteral("Incluir um novo(a) Zodurad"));
    btnIncluirRemetente =
        botaoLateral("btnIncluirRemetente", QStringLiteral("+"), QStringLiteral("Incluir um novo Remetente / Destinatário"));
    btnIncluirTransportador =
        botaoLateral("btnIncluirTransportador", QStringLiteral("+"), QStringLiteral("Incluir um novo Transportador"));
    btnIncluirVendedor = botaoLateral("btnIncluirVendedor", QStringLiteral("+"), QStringLiteral("Incluir um novo Vendedor"));
    btnIncluirNatureza =
        botaoLateral("btnIncluirNatureza", QStringLiteral("+"), QStringLiteral("Inserir uma nova Natureza de Operação"));
    btnConsultarRemetente = botaoLateral("btnConsultarRemetente", QStringLiteral("Consultar"),
                                         QStringLiteral("Consultar Remetente/Destinatário"));
    btnConsultarTransportador =
        botaoLateral("btnConsultarTransportador", QStringLiteral("Consultar"), QStringLiteral("Consultar Transportador "));
    btnConsultarVendedor = botaoLateral("btnConsultarVendedor", QStringLiteral("Consultar"), QStringLiteral("Consultar Vendedor "));
    // Created before montaContatoDocumento runs, since that method places it in the e-mail row. It
    // keeps its natural width and takes no tip, as its caption is already complete.
    BitBtn10 = botao("BitBtn10", QStringLiteral("Copiar E-Mail"));
    // These two start disabled, as nothing is chosen yet. RxDBLookupCombo1Change and
    // RxDBLookupCombo4Change enable them once their combos hold a choice and the user is
    // permitted.
    BitBtn4->setEnabled(false);
    BitBtn9->setEnabled(false);

    // The buttons appear to the right of the field in the order of each list.
    poeAoLado(RxDBLookupCombo9, {btnPesquisarNaturezaOperacao, btnIncluirNatureza, BitBtn5});
    poeAoLado(cmbEmpresa, {btnPesquisaNossaEmpresa, btnIncluirEmpresa, BitBtn4});
    poeAoLado(cmbDestinatario, {btnPesquisaPessoa, btnIncluirRemetente, btnConsultarRemetente});
    poeAoLado(RxDBLookupCombo6, {btnPesquisaTransportador, btnIncluirTransportador, btnConsultarTransportador});
    poeAoLado(dblVendedor, {btnPesquisaVendedor, btnIncluirVendedor, btnConsultarVendedor});
    poeAoLado(RxDBLookupCombo14, {BitBtn8, BitBtn7});
    // The charging account's row of the installments' parameters.
    if (auto* g = qobject_cast<QGridLayout*>(cmbContaCobranca->parentWidget()->layout())) {
        // The row is asked of the grid through the combo, so the buttons follow it if rows are
        // added above. When the parent's layout is not a grid, the whole block is skipped.
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        // "Consultar" under the other rows' "Consultar", the new account's button beside it.
        g->getItemPosition(g->indexOf(cmbContaCobranca), &linha, &coluna, &linhas, &colunas);
        // The account type button is lifted out and put back in column 3, which leaves column 2 to
        // "Consultar".
        g->removeWidget(btnTipoCobranca);
        g->addWidget(BitBtn9, linha, 2);
        g->addWidget(btnTipoCobranca, linha, 3);
        // The same variables are reused: from here on linha is the payment form's row, no longer
        // the account's.
        g->getItemPosition(g->indexOf(cmbFormaPagto), &linha, &coluna, &linhas, &colunas);
        g->addWidget(BitBtn12, linha, 3);
    }
    // The contact on the commercial details' page.
    montaContatoDocumento();

    // Button and handler pairs. A new shortcut with a plain handler needs one more row here, and
    // its button must have been created by this point.
    const std::pair<QPushButton*, void (TfrmNFComercio::*)()> acoes[] = {
        {btnPesquisaPessoa, &TfrmNFComercio::btnPesquisaPessoaClick},
        {btnPesquisaNossaEmpresa, &TfrmNFComercio::btnPesquisaNossaEmpresaClick},
        {btnPesquisaTransportador, &TfrmNFComercio::btnPesquisaTransportadorClick},
        {btnPesquisaVendedor, &TfrmNFComercio::btnPesquisaVendedorClick},
        {btnPesquisarNaturezaOperacao, &TfrmNFComercio::btnPesquisarNaturezaOperacaoClick},
        {BitBtn4, &TfrmNFComercio::BitBtn4Click},
        {BitBtn5, &TfrmNFComercio::BitBtn5Click},
        {BitBtn7, &TfrmNFComercio::BitBtn7Click},
        {BitBtn8, &TfrmNFComercio::BitBtn8Click},
        {BitBtn9, &TfrmNFComercio::BitBtn9Click},
        {BitBtn10, &TfrmNFComercio::BitBtn10Click},
        {BitBtn12, &TfrmNFComercio::BitBtn12Click},
        {btnAtualizaContato, &TfrmNFComercio::btnAtualizarInfContatoClick},
        {btnAtualizaEnderecos, &TfrmNFComercio::btAtualizaEnderecoClick},
    };
    // The handler is copied into the lambda, because the click comes long after this local table
    // is gone. The form is the connection's context object, so the connection ends with the form.
    for (const auto& [b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { shell::runGuarded([&] { (this->*acao)(); }); });
    // The third column names the role field that incluiCadastro sets to "S" on the new record;
    // nullptr leaves the record's roles as they are.
    const std::tuple<QPushButton*, const char*, const char*> inclusoes[] = {
        {btnIncluirEmpresa, "TfrmCadastroPessoas", "CT_EMPRESA"},
        {btnIncluirRemetente, "TfrmCadastroPessoas", nullptr},
        {btnIncluirTransportador, "TfrmCadastroPessoas", "CT_TRANSPORT"},
        {btnIncluirVendedor, "TfrmCadastroPessoas", "CT_REPRESENT"},
        {btnIncluirNatureza, "TfrmNaturezaOperacao", nullptr},
    };
    for (const auto& [b, classe, categoria] : inclusoes)
        connect(b, &QPushButton::clicked, this,
                [this, classe = classe, categoria = categoria] { shell::runGuarded([&] { incluiCadastro(classe, categoria); }); });
    // The field's name is stored, not its value, so a click opens the person that the header holds
    // at that moment.
    const std::pair<QPushButton*, const char*> consultas[] = {
        {btnConsultarRemetente, "ID_DESTINATARIO_REMETENTE"},
        {btnConsultarTransportador, "ID_TRANSPORTADORA"},
        {btnConsultarVendedor, "ID_VENDEDOR"},
    };
    for (const auto& [b, campo] : consultas)
        connect(b, &QPushButton::clicked, this, [this, campo = campo] { shell::runGuarded([&] { consultaPessoa(campo); }); });

    // The shortcuts follow what their combos show.
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this] { RxDBLookupCombo1Change(); });
    connect(cmbContaCobranca, &QComboBox::currentIndexChanged, this, [this] { RxDBLookupCombo4Change(); });
    connect(dblVendedor, &QComboBox::currentIndexChanged, this, [this] { HabilitaConsultarVendedor(); });
    // Called once by hand, since the signal connected above has not fired yet and this button,
    // unlike BitBtn4 and BitBtn9, was not disabled at creation.
    HabilitaConsultarVendedor();
}

// lkPesquisaMercado doubles as the mark that the page is built, so a second call returns at once.
// BitBtn10 must exist before the call, because it is added to the e-mail row.
void TfrmNFComercio::montaContatoDocumento()
{
    QWidget* aba = pc->widget(6);  // "7.Detalhes Comerciais"
    if (!aba || lkPesquisaMercado)
        return;
    auto* contato = new QGroupBox(QStringLiteral("Informações para Contato"));
    contato->setObjectName(QStringLiteral("GroupBoxContato"));
    auto* form = new QFormLayout(contato);
    const std::pair<const char*, const char*> campos[] = {
        {"NM_CONTATO", "Contato"}, {"DS_DEPARTAMENTO", "Departamento"}, {"NO_FONE", "Fone"},
        {"NO_FAX", "Fax"},         {"DS_EMAIL", "E-Mail"},
    };
    // The field's name serves both as the control's object name and as the binding, so a new pair
    // in the table gives a complete, bound row.
    for (const auto& [campo, rotulo] : campos) {
        QLineEdit* e = edit(campo);
        binder_->bind(e, QLatin1String(campo));
        // The e-mail control is kept in DBEdit57 because BitBtn10Click copies its text.
        if (QLatin1String(campo) == QLatin1String("DS_EMAIL")) {
            DBEdit57 = e;
            auto* h = new QHBoxLayout;
            h->addWidget(e, 1);
            h->addWidget(BitBtn10);
            form->addRow(QString::fromUtf8(rotulo), h);
        } else {
            form->addRow(QString::fromUtf8(rotulo), e);
        }
    }

    auto* pesquisa = new QGroupBox(QStringLiteral("Pesquisa de Mercado"));
    pesquisa->setObjectName(QStringLiteral("GroupBoxPesquisaMercado"));
    lkPesquisaMercado = lista("lkPesquisaMercado");
    binder_->bind(lkPesquisaMercado, QStringLiteral("ID_CANAL_DIVULGACAO"));
    auto* fp = new QFormLayout(pesquisa);
    fp->addRow(QStringLiteral("Canal de Divulgação"), lkPesquisaMercado);

    // The contact comes first on the page; the groups of the other
    // subjects follow it.
    auto* dados = new QWidget(aba);
    dados->setObjectName(QStringLiteral("pnlContatoDocumento"));
    auto* g = new QGridLayout(dados);
    g->setContentsMargins(0, 0, 0, 0);
    commercial::forms::componentes::poeNaPagina(aba, dados, true);
    g->addWidget(contato, 0, 0);
    g->addWidget(pesquisa, 0, 1, Qt::AlignTop);
    // Row 1 is empty and takes the spare height, which holds both groups at the top. The widths
    // share 3 to 2: of 1000 pixels the contact gets about 600 and the other group about 400, as
    // far as their minimum sizes allow.
    g->setRowStretch(1, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
}

void TfrmNFComercio::carregaListasParticipantes()
{
    // The combo is created by montaContatoDocumento, so that has to run before this list is
    // loaded.
    carregaLista(lkPesquisaMercado, commercial::CanaisDivulgacao(commercial::transacaoTelas()));
}

bool TfrmNFComercio::teclaParticipantes(QKeyEvent* e)
{
    // The modifiers must be exactly Alt, so Alt + Shift + R is left to others, and the shortcuts
    // work on the first page alone, where currentIndex is 0.
    if (e->modifiers() != Qt::AltModifier || pc->currentIndex() != 0)
        return false;
    void (TfrmNFComercio::*acao)() = nullptr;
    switch (e->key()) {
    case Qt::Key_R: acao = &TfrmNFComercio::btnPesquisaPessoaClick; break;
    case Qt::Key_E: acao = &TfrmNFComercio::btnPesquisaNossaEmpresaClick; break;
    case Qt::Key_T: acao = &TfrmNFComercio::btnPesquisaTransportadorClick; break;
    case Qt::Key_V: acao = &TfrmNFComercio::btnPesquisaVendedorClick; break;
    default: return false;
    }
    // True is returned even when the handler stops early, for instance because of the document's
    // status or a cancelled search: the key counts as handled and goes no further.
    shell::runGuarded([this, acao] { (this->*acao)(); });
    return true;
}

// --- searches ------------------------------------------------------------------------------------------

int TfrmNFComercio::pesquisaPessoaCabecalho(const QString& tipo, std::initializer_list<int> situacoes)
{
    // Returns the chosen person's id, or 0 when there is no header row, when the status is not in
    // the list or when nothing was chosen. After a positive result the header is in edit state, so
    // the callers can write the field at once.
    DataSet& nf = cabecalho();
    if (!temLinha(nf))
        return 0;
    // The status is tested before the dialog opens, so nobody picks a person that could not be
    // stored. With {1, 6} and status 0 the method returns 0 and shows no dialog.
    const int situacao = campoInteiro(nf, "ID_ST_NF");
    if (std::find(situacoes.begin(), situacoes.end(), situacao) == situacoes.end())
        return 0;
    const int id = SelecionaPessoa(tipo);
    if (id <= 0)
        return 0;
    // The controls are committed before the caller writes the new id and runs the combo's change,
    // so that change works with what is on the screen.
    binder_->commitAll();
    if (!emEdicao(nf))
        nf.edit();
    return id;
}

void TfrmNFComercio::btnPesquisaPessoaClick()
{
    const int id = pesquisaPessoaCabecalho(QStringLiteral("R"), {0, 1});
    if (id <= 0)
        return;
    // The entry is added before the field is written, so the combo already has an item for the id
    // when it has to show it. The change handler is then called by hand, as no pick in the list
    // took place.
    garanteNaLista(cmbDestinatario, id);
    cabecalho().setFieldValue(QStringLiteral("ID_DESTINATARIO_REMETENTE"), id);
    RxDBLookupCombo3Change();
    if (pc->currentIndex() == 0 && btnPesquisarNaturezaOperacao->isEnabled())
        btnPesquisarNaturezaOperacao->setFocus();
}

void TfrmNFComercio::btnPesquisaNossaEmpresaClick()
{
    const int id = pesquisaPessoaCabecalho(QStringLiteral("E"), {0, 1});
    if (id <= 0)
        return;
    garanteNaLista(cmbEmpresa, id);
    cabecalho().setFieldValue(QStringLiteral("ID_EMPRESA"), id);
    RxDBLookupCombo1Change();
    if (btnPesquisarNaturezaOperacao->isEnabled())
        btnPesquisarNaturezaOperacao->setFocus();
}

void TfrmNFComercio::btnPesquisaTransportadorClick()
{
    // A document in status 6 still takes a new carrier or seller but no new recipient or company;
    // in status 0 it is the other way round. Status 1 allows all four.
    const int id = pesquisaPessoaCabecalho(QStringLiteral("T"), {1, 6});
    if (id <= 0)
        return;
    cabecalho().setFieldValue(QStringLiteral("ID_TRANSPORTADORA"), id);
    RxDBLookupCombo6Change();
}

void TfrmNFComercio::btnPesquisaVendedorClick()
{
    const int id = pesquisaPessoaCabecalho(QStringLiteral("V"), {1, 6});
    if (id <= 0)
        return;
    garanteNaLista(dblVendedor, id);
    cabecalho().setFieldValue(QStringLiteral("ID_VENDEDOR"), id);
    dblVendedorChange();
}

void TfrmNFComercio::btnPesquisarNaturezaOperacaoClick()
{
    // This repeats the steps of pesquisaPessoaCabecalho for another dialog, and with status 1 as
    // the one accepted: check, choose, commit, edit, write, then the combo's change.
    DataSet& nf = cabecalho();
    if (!temLinha(nf) || campoInteiro(nf, "ID_ST_NF") != 1)
        return;
    const int id = SelecionaNaturezaOperacao();
    if (id <= 0)
        return;
    binder_->commitAll();
    if (!emEdicao(nf))
        nf.edit();
    nf.setFieldValue(QStringLiteral("ID_NAT_OPERACAO"), id);
    RxDBLookupCombo2Change();
}

// --- register shortcuts ----------------------------------------------------------------------------------

void TfrmNFComercio::abreCadastro(const char* classe, QPointer<QWidget>& tela, const char* campo, int chave)
{
    AbreFormulario(QLatin1String(classe), tela, 2, QLatin1String(campo), chave);
    // A key of 0 means that there is no record to look for, and AbrirDataSet then keeps its value.
    if (chave != 0)
        AbrirDataSet = QStringLiteral("N");
}

// The first request for a class creates an empty slot in the map. The reference lets
// AbreFormulario fill that slot, and a QPointer turns null by itself when its window is destroyed,
// so a closed register leaves no dangling pointer behind.
QPointer<QWidget>& TfrmNFComercio::cadastroAberto(const char* classe)
{
    // One instance per register: a new opening replaces the one opened
    // before, whichever button opened it.
    return cadastrosAbertos_[QLatin1String(classe)];
}

void TfrmNFComercio::incluiCadastro(const char* classe, const char* categoria)
{
    AbreFormulario(QLatin1String(classe), cadastroAberto(classe), 1);
    AbrirDataSet = QStringLiteral("N");
    // The new person comes with the role it is registered for.
    auto* cadastro = dynamic_cast<TfrmCadastroPadrao*>(cadastroAberto(classe).data());
    // The slot is read again after AbreFormulario has filled it. The data set stays null when no
    // role was given, when the window is not a TfrmCadastroPadrao or when it has no dsPadrao.
    DataSet* ds = categoria && cadastro && cadastro->dsPadrao ? cadastro->dsPadrao->dataSet() : nullptr;
    // The role is written only while the register is inserting, so an existing record never
    // receives it from here. For btnIncluirTransportador the new person gets CT_TRANSPORT = "S".
    if (ds && ds->state() == platform::db::DataSetState::Insert)
        ds->setFieldValue(QLatin1String(categoria), QStringLiteral("S"));
}

void TfrmNFComercio::consultaPessoa(const char* campo)
{
    const int id = campoInteiro(cabecalho(), campo);
    if (id == 0)
        return;
    abreCadastro("TfrmCadastroPessoas", cadastroAberto("TfrmCadastroPessoas"), "ID_PESSOA", id);
}

void TfrmNFComercio::BitBtn4Click()
{
    abreCadastro("TfrmCadastroPessoas", cadastroAberto("TfrmCadastroPessoas"),
                 "ID_PESSOA", campoInteiro(cabecalho(), "ID_EMPRESA"));
}

void TfrmNFComercio::BitBtn5Click()
{
    abreCadastro("TfrmNaturezaOperacao", cadastroAberto("TfrmNaturezaOperacao"),
                 "ID_NAT_OPERACAO", campoInteiro(cabecalho(), "ID_NAT_OPERACAO"));
}

void TfrmNFComercio::BitBtn8Click()
{
    // The key comes from the combo's item data, not from the header. With nothing selected, toInt
    // gives 0 and abreCadastro leaves AbrirDataSet alone.
    abreCadastro("TfrmCadastroProdutos", cadastroAberto("TfrmCadastroProdutos"),
                 "ID_PRODUTO", RxDBLookupCombo14->currentData().toInt());
}

void TfrmNFComercio::BitBtn9Click()
{
    abreCadastro("TfrmCadastroContasCorrentes", cadastroAberto("TfrmCadastroContasCorrentes"),
                 "ID_CONTA", campoInteiro(cabecalho(), "ID_CONTA"));
}

void TfrmNFComercio::BitBtn7Click()
{
    AbreFormulario(QStringLiteral("TfrmCadastroProdutos"), cadastroAberto("TfrmCadastroProdutos"), 1);
    AbrirDataSet = QStringLiteral("N");
}

void TfrmNFComercio::BitBtn12Click()
{
    AbreFormulario(QStringLiteral("TfrmCadastroFormasPagamento"), cadastroAberto("TfrmCadastroFormasPagamento"), 1);
    AbrirDataSet = QStringLiteral("N");
}

void TfrmNFComercio::RxDBLookupCombo1Change()
{
    // Without permission neither branch touches the button, which then stays disabled as
    // montaParticipantes left it.
    if (cmbEmpresa->currentData().toInt() <= 0)
        BitBtn4->setEnabled(false);
    else if (permitido(BitBtn4))
        BitBtn4->setEnabled(true);
}

void TfrmNFComercio::HabilitaConsultarVendedor()
{
    btnConsultarVendedor->setEnabled(dblVendedor->currentData().toInt() > 0 && permitido(btnConsultarVendedor));
}

void TfrmNFComercio::RxDBLookupCombo4Change()
{
    // The account's register only where the group holds the button.
    const QString texto = cmbContaCobranca->currentText();
    // The list has an entry "<NENHUMA>" for no account, so a filled text alone does not prove that
    // one is chosen.
    BitBtn9->setEnabled(!texto.isEmpty() && texto != QLatin1String("<NENHUMA>") && permitido(BitBtn9));
}

// --- contact and addresses -------------------------------------------------------------------------------

void TfrmNFComercio::btnAtualizarInfContatoClick()
{
    DataSet& nf = cabecalho();
    if (campoInteiro(nf, "ID_DESTINATARIO_REMETENTE") <= 0)
        return;
    // A pending edit of the header goes first, so the refresh loses nothing.
    if (emEdicao(nf) && !salvaBarra())
        return;
    // The update works on the stored document by its id, in the screens' transaction. It is
    // committed before the main window's refresh, which comes last so that it follows the finished
    // change.
    auto& tr = commercial::transacaoTelas();
    commercial::AtualizaContatoDocumento(tr, campoInteiro(nf, "ID_NF_COMERCIO"));
    tr.commitWork();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttAtualizaClick();
}

void TfrmNFComercio::btAtualizaEnderecoClick()
{
    DataSet& nf = cabecalho();
    const int destinatario = campoInteiro(nf, "ID_DESTINATARIO_REMETENTE");
    if (destinatario < 1)
        return;
    // The recipient was read above, from the row as it stood before saving. If the save fails, the
    // method stops before any address is replaced.
    if (emEdicao(nf) && !salvaBarra())
        return;
    AtualizaEnderecosDocumento(campoInteiro(nf, "ID_NF_COMERCIO"), destinatario, true, true);
    if (TfrmClassePrincipal* mw = principal())
        mw->bttAtualizaClick();
}

void TfrmNFComercio::BitBtn10Click()
{
    // The whole text is copied whatever was selected; selecting it shows the user what went to the
    // clipboard.
    DBEdit57->selectAll();
    QApplication::clipboard()->setText(DBEdit57->text());
}

namespace commercial::forms {

void installParticipantesOperacao()
{
    // Has to run before the first calculation that asks the user something. The lambda captures
    // nothing, so the hook does not depend on any open form.
    installSelecionaCanalDivulgacao();
    // The calculation's typed answers go to the choice box.
    fiscal::setCaixaEscolhaCalculo([](const QString& pergunta, const QString& validos, int tamanho, int largura) {
        return shell::askChoice(pergunta, validos, tamanho, largura);
    });
}

}  // namespace commercial::forms
