/*
 * Builds and drives the form that edits spreadsheet models and how they are published: by schedule
 * or timer, into a folder or over FTP. The data set behind dsPadrao holds the record. A binder
 * links most editors to its fields, while the radio buttons and the password are written and shown
 * by hand. Changes of row, data or state come back through the handlers set in the constructor,
 * which refresh these controls, the caption and the tabs. AtualizaAbas then decides which pages
 * show and which publication editors are enabled. FormShow must have run before there is a record
 * to work on, so the methods check for a missing, closed or empty data set first.
 */
#include "reports/forms/UnTabelaRelatorio.h"

#include "shell/forms/Abas.h"
#include "data/UnDmDezeridi.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Layouts.h"
#include "reports/UnTabelaRelatorio.h"
#include "reports/forms/UnDetalhesRelatorio.h"
#include "shared/UnSegredo.h"
#include "shared/UnTexto.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// The grid's columns, in their order, under their own titles.
struct ColunaGradeModelo {
    // Field name, compared exactly with the model's column name; the title beside it is UTF-8 and
    // goes through fromUtf8 because of its accents.
    const char* campo;
    const char* titulo;
};
// The position in this table is also the position in the grid: ajustaGrade moves each listed
// column to its index here and hides the columns that are not listed. Adding a line is enough to
// show another field.
constexpr ColunaGradeModelo kColunasGradeModelo[] = {
    {"NM_RELATORIO", "Nome da Planilha"},
    {"lkUsuario", "Criado por"},
    {"DT_CRIACAO", "Data da Criação"},
    {"ST_ATIVO", "Publicação Ativa"},
    {"HO_PUBLICACAO", "Hora da Publicação"},
    {"lkNossaEmpresa", "Nossa Zodurad"},
    {"QT_MESES_PUBLICACAO", "Qtde de meses fechados para publicação"},
    {"DS_PASTA_FTP", "Pasta FTP"},
    {"DS_SERVIDOR_FTP", "Servidor FTP"},
    {"NO_PORTA_FTP", "Porta FTP"},
    {"DS_USUARIO_FTP", "Usuário FTP"},
};

// Gives the index in the table, or -1 for a field that is not listed. Callers rely on the sign:
// ajustaGrade hides a column on -1, and headerData falls back to the base title.
int colunaGradeModelo(const QString& campo)
{
    for (int i = 0; i < int(std::size(kColunasGradeModelo)); ++i)
        if (campo == QLatin1String(kColunasGradeModelo[i].campo))
            return i;
    return -1;
}

// Changes only the header titles; rows, values and editing stay with DataSetModel. ajustaGrade
// casts modelo_ to this type, so the constructor must keep creating it as such.
class ModeloGradeRelatorio : public platform::ui::DataSetModel {
public:
    using DataSetModel::DataSetModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Other roles and the vertical header go to the base class, as do columns without a title
        // in the table.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const int c = colunaGradeModelo(campoDaColuna(section)); c >= 0)
                return QString::fromUtf8(kColunasGradeModelo[c].titulo);
        return DataSetModel::headerData(section, orientation, role);
    }
    // Makes the field name of a column available to ajustaGrade, which has to recognise columns by
    // name because their numbers follow the data set.
    QString campoDaColuna(int section) const { return columnName(section); }
};

// Creates an editor with its object name. A width of 0 sets no maximum length here, so the
// QLineEdit default stays.
QLineEdit* editorModelo(const char* nome, int largura = 0)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setMaxLength(largura);
    return e;
}

}  // namespace

// The order of the tabs added here is a contract: index 0 is the general data, 1 the grid, 2 the
// publication page and 3 the options of the fixed sheets. AtualizaAbas, FormShow and the page
// change handler use these numbers directly, so a tab inserted in between would break them.
TfrmTabelaRelatorio::TfrmTabelaRelatorio(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmTabelaRelatorio"));
    setWindowTitle(QStringLiteral("Modelos de Planilha"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    // --- 1.Dados Gerais -----------------------------------------------------------------
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    edtNome = editorModelo("DBEdit1", 50);
    edtCriadoPor = editorModelo("DBEdit2");
    edtDataCriacao = editorModelo("DBEdit3");
    // The creator and the creation date are for reading: they are bound like other fields, but
    // take neither typing nor focus.
    for (QLineEdit* e : {edtCriadoPor, edtDataCriacao}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
    }
    btnDetalhesRelatorio = new QPushButton(QStringLiteral("Configurações da Planilha"));
    btnDetalhesRelatorio->setObjectName(QStringLiteral("btnDetalhesRelatorio"));
    btnFechar1 = new QPushButton(QStringLiteral("Fechar (1)"));
    btnFechar1->setObjectName(QStringLiteral("btnFechar1"));
    {
        auto* coluna = new QVBoxLayout(TabSheet1);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Nome da Planilha"), edtNome);
        form->addRow(QStringLiteral("Criado por"),
                     platform::ui::row({edtCriadoPor, new QLabel(QStringLiteral("em")), edtDataCriacao}));
        coluna->addLayout(form);
        coluna->addWidget(platform::ui::row({btnDetalhesRelatorio, btnFechar1}));
        coluna->addStretch();
    }
    pc->addTab(TabSheet1, QStringLiteral("&1.Dados Gerais"));

    // The grid gets this model instead of a plain one so that its titles come from the table
    // above. It is created before the handlers further down connect to its signals.
    modelo_ = new ModeloGradeRelatorio(dsPadrao, this);
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), {}, modelo_);

    // --- 2.Publicação -------------------------------------------------------------------
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    chkAtivo = new QCheckBox(QStringLiteral("Publicação Ativa"));
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    rbDiariamente = new QRadioButton(QStringLiteral("Diariamente"));
    rbDiariamente->setObjectName(QStringLiteral("rbDiariamente"));
    rbCronometro = new QRadioButton(QStringLiteral("Cronômetro"));
    rbCronometro->setObjectName(QStringLiteral("rbCronometro"));
    edtHora = editorModelo("edtHora");
    // Hours and minutes only, the colon in place.
    edtHora->setInputMask(QStringLiteral("00:00; "));
    edtHorasCronometro = editorModelo("edtHorasCronometro");
    rbSalvarPasta = new QRadioButton(QStringLiteral("Salvar na Pasta"));
    rbSalvarPasta->setObjectName(QStringLiteral("rbSalvarPasta"));
    rbEnviarFtp = new QRadioButton(QStringLiteral("Enviar por FTP"));
    rbEnviarFtp->setObjectName(QStringLiteral("rbEnviarFtp"));
    edtPastaSalvar = editorModelo("edtPastaSalvar");
    // The FTP editors exist twice, once on each publication page, and both sets are bound to the
    // same fields. The suffix keeps their object names apart.
    ftp1 = criaEditoresFtp(QStringLiteral("1"));
    lblEmpresa = new QLabel(QStringLiteral("Nossa Zodurad"));
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    cbEmpresa = new QComboBox;
    cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
    edtMeses = editorModelo("edtMeses");
    spMesesAcima = new QToolButton;
    spMesesAcima->setObjectName(QStringLiteral("spMesesAcima"));
    spMesesAcima->setArrowType(Qt::UpArrow);
    spMesesAbaixo = new QToolButton;
    spMesesAbaixo->setObjectName(QStringLiteral("spMesesAbaixo"));
    spMesesAbaixo->setArrowType(Qt::DownArrow);
    {
        auto* coluna = new QVBoxLayout(TabSheet3);
        coluna->addWidget(chkAtivo);

        auto* agendamento = new QGroupBox(QStringLiteral("Tipo de Agendamento"));
        auto* la = new QHBoxLayout(agendamento);
        la->addWidget(rbDiariamente);
        la->addWidget(rbCronometro);
        la->addStretch();
        auto* parametros = new QGroupBox(QStringLiteral("Parâmetros p/ Agendamento"));
        auto* lp = new QFormLayout(parametros);
        lp->addRow(QStringLiteral("Hora para Publicar"), platform::ui::row({edtHora, new QLabel(QStringLiteral("h"))}));
        lp->addRow(QStringLiteral("Publicar a cada"), platform::ui::row({edtHorasCronometro, new QLabel(QStringLiteral("horas"))}));
        coluna->addWidget(platform::ui::row({agendamento, parametros}));

        auto* publicacao = new QGroupBox(QStringLiteral("Tipo de Publicação"));
        auto* lt = new QHBoxLayout(publicacao);
        lt->addWidget(rbSalvarPasta);
        lt->addWidget(rbEnviarFtp);
        lt->addStretch();
        coluna->addWidget(publicacao);
        auto* pasta = new QGroupBox(QStringLiteral("Parâmetros para Salvar na Pasta"));
        auto* lpasta = new QFormLayout(pasta);
        lpasta->addRow(QStringLiteral("Pasta para Salvar"), edtPastaSalvar);
        coluna->addWidget(pasta);
        auto* grupoFtp = new QGroupBox(QStringLiteral("Parâmetros para Enviar por FTP"));
        auto* lf = new QFormLayout(grupoFtp);
        lf->addRow(QStringLiteral("Pasta FTP"), ftp1.pasta);
        lf->addRow(QStringLiteral("Servidor FTP"), ftp1.servidor);
        lf->addRow(QStringLiteral("Porta FTP"), ftp1.porta);
        lf->addRow(QStringLiteral("Usuário FTP"), ftp1.usuario);
        lf->addRow(QStringLiteral("Senha FTP"), ftp1.senha);
        lf->addRow(QString(), ftp1.testar);
        coluna->addWidget(grupoFtp);

        auto* opcoes = new QGroupBox(QStringLiteral("Opções para a Planilha de Operações Comerciais"));
        auto* lo = new QFormLayout(opcoes);
        lo->addRow(lblEmpresa, cbEmpresa);
        lo->addRow(QStringLiteral("Publicar os "),
                   platform::ui::row({edtMeses, spMesesAcima, spMesesAbaixo, new QLabel(QStringLiteral("últimos meses fechados e o mês atual"))}));
        coluna->addWidget(opcoes);
        coluna->addStretch();
    }
    pc->addTab(TabSheet3, QStringLiteral("&2.Publicação"));

    // --- 2.Opções para Publicação (fixed sheets) -------------------------------------------
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    edtPastaSalvar2 = editorModelo("edtPastaSalvar2");
    ftp2 = criaEditoresFtp(QStringLiteral("2"));
    btnFechar2 = new QPushButton(QStringLiteral("&Fechar (2)"));
    btnFechar2->setObjectName(QStringLiteral("btnFechar2"));
    {
        auto* coluna = new QVBoxLayout(TabSheet4);
        auto* grupo = new QGroupBox(QStringLiteral("Parâmetros p/ Publicação"));
        auto* lf = new QFormLayout(grupo);
        lf->addRow(QStringLiteral("Pasta para Salvar"), edtPastaSalvar2);
        lf->addRow(QStringLiteral("Pasta FTP"), ftp2.pasta);
        lf->addRow(QStringLiteral("Servidor FTP"), ftp2.servidor);
        lf->addRow(QStringLiteral("Porta FTP"), ftp2.porta);
        lf->addRow(QStringLiteral("Usuário FTP"), ftp2.usuario);
        lf->addRow(QStringLiteral("Senha FTP"), ftp2.senha);
        lf->addRow(QString(), ftp2.testar);
        coluna->addWidget(grupo);
        coluna->addWidget(platform::ui::row({btnFechar2}));
        coluna->addStretch();
    }
    pc->addTab(TabSheet4, QStringLiteral("&2.Opções para Publicação"));

    binder_->bind(edtNome, QStringLiteral("NM_RELATORIO"));
    binder_->bind(edtCriadoPor, QStringLiteral("lkUsuario"));
    binder_->bind(edtDataCriacao, QStringLiteral("DT_CRIACAO"));
    binder_->bind(chkAtivo, QStringLiteral("ST_ATIVO"));
    binder_->bind(edtHora, QStringLiteral("HO_PUBLICACAO"));
    binder_->bind(edtHorasCronometro, QStringLiteral("QT_HORAS_CRONOMETRO"));
    // Folders are never cut to their column: a longer one is refused.
    binder_->bind(edtPastaSalvar, QStringLiteral("DS_PASTA_SALVAR"), platform::ui::TextKind::Path);
    // Shares its field with edtPastaSalvar; AtualizaAbas enables the one that belongs to the page
    // on show.
    binder_->bind(edtPastaSalvar2, QStringLiteral("DS_PASTA_SALVAR"), platform::ui::TextKind::Path);
    binder_->bind(cbEmpresa, QStringLiteral("ID_EMPRESA"));
    binder_->bind(edtMeses, QStringLiteral("QT_MESES_PUBLICACAO"));
    for (const EditoresFtp* f : {&ftp1, &ftp2}) {
        binder_->bind(f->pasta, QStringLiteral("DS_PASTA_FTP"), platform::ui::TextKind::Path);
        binder_->bind(f->servidor, QStringLiteral("DS_SERVIDOR_FTP"));
        binder_->bind(f->porta, QStringLiteral("NO_PORTA_FTP"));
        binder_->bind(f->usuario, QStringLiteral("DS_USUARIO_FTP"));
        // The password stays out of the binder, because a plain binding would put the stored,
        // encrypted text in the editor. ligaSenha carries typing to the field and mostraSenha
        // brings the decrypted value back.
        ligaSenha(f->senha);
        connect(f->testar, &QPushButton::clicked, this, [this] { TestaConexaoFTP(); });
    }

    // A reset or new columns can bring back columns that should be hidden or put them in another
    // order, so the layout is applied again after both.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ajustaGrade(); });
    connect(modelo_, &QAbstractItemModel::columnsInserted, this, [this] { ajustaGrade(); });

    connect(btnDetalhesRelatorio, &QPushButton::clicked, this, [this] { btnDetalhesRelatorioClick(); });
    for (QPushButton* fechar : {btnFechar1, btnFechar2})
        connect(fechar, &QPushButton::clicked, this, [this] {
            if (QWidget* j = janela())
                j->close();
        });
    connect(spMesesAcima, &QToolButton::clicked, this, [this] { spMesesClick(+1); });
    connect(spMesesAbaixo, &QToolButton::clicked, this, [this] { spMesesClick(-1); });
    // A choice in a radio group is the model's value and sets the editors.
    auto radio = [this](QRadioButton* botao, const char* campo, const char* valor) {
        // Uses clicked, not toggled: the setChecked calls in mostraRadios emit toggled but not
        // clicked, so showing a record never writes to it. The captured pointers stay valid
        // because the callers pass string literals.
        connect(botao, &QRadioButton::clicked, this, [this, campo, valor] { escolheRadio(campo, QLatin1String(valor)); });
    };
    radio(rbDiariamente, "TP_AGENDAMENTO", "1");
    radio(rbCronometro, "TP_AGENDAMENTO", "2");
    radio(rbSalvarPasta, "TP_PUBLICACAO", "1");
    radio(rbEnviarFtp, "TP_PUBLICACAO", "2");
    // pcChange: a pending edit is saved before another page shows.
    // Only a change between the record view's pages is the user's; the
    // toolbar's switch to and from the grid is not.
    connect(pc, &QTabWidget::currentChanged, this, [this](int pagina) {
        // The previous page is replaced before the save below, so anything that asks for it during
        // the save already finds the new page.
        const int anterior = paginaAnterior_;
        paginaAnterior_ = pagina;
        // Going from page 0 to 2 counts as a change between record pages and saves a pending edit;
        // going from 2 to 1, the grid, or from 1 to 0 does not. A negative previous page means
        // that none has been recorded yet.
        const bool entrePaginas = anterior >= 0 && anterior != 1 && pagina != 1 && anterior != pagina;
        if (DataSet* ds = modelo(); entrePaginas && ds && ds->active() && (editando(*ds) || ds->updatesPending()))
            if (TfrmClassePrincipal* mw = principal())
                mw->bttSalvarClick();
        AtualizaAbas();
    });
    // A state change such as entering insert can alter the set of pages, so tabs and caption are
    // worked out again here even when the record stays the same.
    dsPadrao->OnStateChange = [this](platform::db::DataSource&) {
        dsPadraoStateChange();
        AtualizaAbas();
        AtualizaTitulo();
    };
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) {
        DataSet* ds = modelo();
        // Without a row the key is an invalid QVariant, which also differs from the key of the
        // last record, so emptying the set refreshes the caption and tabs too.
        const QVariant id = ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_RELATORIO")) : QVariant();
        mostraRadios();
        mostraSenha();
        mostraTodasEmpresas();
        // The radios, the password and the company are refreshed on each notification, but caption
        // and tabs only when another record is shown. This keeps ordinary edits of a field from
        // rearranging the pages.
        if (id != idMostrado_) {
            idMostrado_ = id;
            AtualizaTitulo();
            AtualizaAbas();
        }
    });
    resize(620, 640);
}

TfrmTabelaRelatorio::~TfrmTabelaRelatorio() = default;

// Builds one set of FTP editors and leaves placing, binding and connecting them to the
// constructor. The widgets have no parent until a layout takes them.
TfrmTabelaRelatorio::EditoresFtp TfrmTabelaRelatorio::criaEditoresFtp(const QString& sufixo)
{
    EditoresFtp f;
    auto edit = [&sufixo](const char* nome, int largura) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome) + sufixo);
        if (largura > 0)
            e->setMaxLength(largura);
        return e;
    };
    f.pasta = edit("edtPastaFtp", 250);
    f.servidor = edit("edtServidorFtp", 250);
    f.porta = edit("edtPortaFtp", 3);
    f.usuario = edit("edtUsuarioFtp", 250);
    // Encrypted, the stored form of up to 140 characters fits its column.
    f.senha = edit("edtSenhaFtp", 140);
    f.senha->setEchoMode(QLineEdit::Password);
    f.testar = new QPushButton(QStringLiteral("Testar FTP (") + sufixo + QLatin1Char(')'));
    f.testar->setObjectName(QStringLiteral("btnTestarFtp") + sufixo);
    return f;
}

// Asked anew on each use rather than kept, since the data set is assigned only when the form is
// shown. The result can be null.
DataSet* TfrmTabelaRelatorio::modelo() const { return dsPadrao->dataSet(); }

// Listens to textEdited, which setText does not emit. So neither the copy into the twin editor
// below nor a refresh by mostraSenha is taken for typing.
void TfrmTabelaRelatorio::ligaSenha(QLineEdit* senha)
{
    // What is typed goes to the field as typed; the save stores it
    // encrypted. The editor never shows the stored form.
    connect(senha, &QLineEdit::textEdited, this, [this, senha](const QString& texto) {
        DataSet* ds = modelo();
        if (!ds || !ds->active() || ds->isEmpty())
            return;
        // Outside edit mode, typing opens an edit only if the data source allows automatic
        // editing; otherwise the field is left untouched.
        if (!editando(*ds)) {
            if (!dsPadrao->autoEdit)
                return;
            ds->edit();
        }
        // The flag makes mostraSenha return at once while the field is written. Otherwise a data
        // change notification raised by the write would try to decrypt the text just typed and
        // could overwrite the editor.
        mostrandoSenha_ = true;
        poe(*ds, "DS_SENHA_FTP", texto);
        mostrandoSenha_ = false;
        // Both pages edit one field, so the twin editor follows each keystroke.
        for (QLineEdit* outra : {ftp1.senha, ftp2.senha})
            if (outra != senha)
                outra->setText(texto);
    });
}

// Shows the decrypted password in both editors, or nothing when there is no row.
void TfrmTabelaRelatorio::mostraSenha()
{
    if (mostrandoSenha_)
        return;
    DataSet* ds = modelo();
    QString senha;
    if (ds && ds->active() && !ds->isEmpty()) {
        try {
            senha = shared::decifraSegredo(txt(*ds, "DS_SENHA_FTP"));
        } catch (const std::runtime_error&) {
            // Kept under another installation's key: shown empty, typed again.
            senha.clear();
        }
    }
    // Setting only a different text spares the cursor, which setText would move to the end.
    for (QLineEdit* e : {ftp1.senha, ftp2.senha})
        if (e->text() != senha)
            e->setText(senha);
}

// Shows the record's two choices without changing the record.
void TfrmTabelaRelatorio::mostraRadios()
{
    DataSet* ds = modelo();
    const bool linha = ds && ds->active() && !ds->isEmpty();
    // Values are trimmed before they are compared, so a stored "1 " still selects the first
    // button.
    const QString agenda = linha ? txt(*ds, "TP_AGENDAMENTO").trimmed() : QString();
    const QString destino = linha ? txt(*ds, "TP_PUBLICACAO").trimmed() : QString();
    auto marca = [](QRadioButton* a, QRadioButton* b, const QString& valor) {
        // Exclusive groups cannot show "none" while one is checked.
        for (QRadioButton* r : {a, b})
            r->setAutoExclusive(false);
        // With "2" the first button is cleared and the second checked; with an empty or unknown
        // value both end up clear.
        a->setChecked(valor == QLatin1String("1"));
        b->setChecked(valor == QLatin1String("2"));
        for (QRadioButton* r : {a, b})
            r->setAutoExclusive(true);
    };
    marca(rbDiariamente, rbCronometro, agenda);
    marca(rbSalvarPasta, rbEnviarFtp, destino);
}

// Writes the choice of a radio group to the record, then lets AtualizaAbas enable the editors that
// go with it.
void TfrmTabelaRelatorio::escolheRadio(const char* campo, const QString& valor)
{
    DataSet* ds = modelo();
    if (!ds || !ds->active() || ds->isEmpty()) {
        // The click has already checked the button on screen; with no row to hold the choice, the
        // display is put back.
        mostraRadios();
        return;
    }
    // Clicking the option already stored writes nothing and opens no edit.
    if (txt(*ds, campo).trimmed() != valor) {
        if (!editando(*ds))
            ds->edit();
        poe(*ds, campo, valor);
    }
    AtualizaAbas();
}

// Connects the form to its data, then fills what the binder does not handle. The data set is named
// before the inherited FormShow runs, and the refreshes come after it.
void TfrmTabelaRelatorio::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_TabelaRelatorio;
        for (platform::db::Query* lista :
             {static_cast<platform::db::Query*>(&DmDezeridi->IBQ_UsuarioRelatorio), static_cast<platform::db::Query*>(&DmDezeridi->IBQ_Empresa)}) {
            // Closing before opening runs the query again, so users and companies added since the
            // last showing appear in the lists.
            lista->close();
            lista->open();
        }
    }
    TfrmCadastroPadrao::FormShow();
    // Without access permission the rest is skipped and the lists stay unfilled.
    if (!permissaoAcesso())
        return;
    lblEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    carregaEmpresas();
    ajustaGrade();
    // A form showing the grid stays on it; from another page it returns to the general data.
    if (pc->currentIndex() != 1)
        pc->setCurrentIndex(0);
    mostraRadios();
    mostraSenha();
    AtualizaAbas();
    AtualizaTitulo();
}

// Reads the companies again on each activation, since they may have changed while another window
// was in front.
void TfrmTabelaRelatorio::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    if (DmDezeridi) {
        DmDezeridi->IBQ_Empresa.close();
        DmDezeridi->IBQ_Empresa.open();
        carregaEmpresas();
    }
    // "Todos" lists the configurable models only.
    if (TfrmClassePrincipal* mw = principal())
        mw->mywhere = QStringLiteral(" and id_tp_relatorio = 1");
}

// Rebuilds the company list without losing the record's choice: the binder sets the selection
// again from the field once the new entries are there.
void TfrmTabelaRelatorio::carregaEmpresas()
{
    // Clearing and filling move the current index. With signals blocked, none of those moves
    // reaches the binder as a choice of the user.
    const QSignalBlocker bloqueio(cbEmpresa);
    cbEmpresa->clear();
    // The entry for all companies carries an invalid QVariant instead of a key and must stay
    // first, because mostraTodasEmpresas selects it by index 0.
    cbEmpresa->addItem(QStringLiteral("<TODAS>"), QVariant());
    if (DmDezeridi && DmDezeridi->IBQ_Empresa.isOpen()) {
        auto& lista = DmDezeridi->IBQ_Empresa;
        // The loop below reads rows by number up to recordCount, so they are all fetched first.
        lista.fetchAll();
        for (int r = 0; r < lista.recordCount(); ++r)
            cbEmpresa->addItem(lista.valueAt(r, lista.fieldIndex(QStringLiteral("NM_PESQUISA"))).toString(),
                               lista.valueAt(r, lista.fieldIndex(QStringLiteral("ID_PESSOA"))));
    }
    binder_->refresh();
    mostraTodasEmpresas();
}

// Selects the first entry when the field's value matches no entry (index -1). Signals are blocked
// so that this display does not become a write to the record.
void TfrmTabelaRelatorio::mostraTodasEmpresas()
{
    // No company is all of them.
    if (cbEmpresa->currentIndex() < 0 && cbEmpresa->count() > 0) {
        const QSignalBlocker bloqueio(cbEmpresa);
        cbEmpresa->setCurrentIndex(0);
    }
}

// Hides the columns without a title and puts the others in the table's order. It can be repeated
// at any time, since it starts from the present positions.
void TfrmTabelaRelatorio::ajustaGrade()
{
    auto* m = static_cast<ModeloGradeRelatorio*>(modelo_);
    QHeaderView* cabecalho = DBGrid1->horizontalHeader();
    for (int col = 0; col < m->columnCount(); ++col)
        DBGrid1->setColumnHidden(col, colunaGradeModelo(m->campoDaColuna(col)) < 0);
    // moveSection takes visual positions, hence visualIndex; the model's column numbers do not
    // change. For example, with ID_RELATORIO, DT_CRIACAO, NM_RELATORIO, the name moves from 2 to 0
    // and pushes the date to 2, which is its own place in the table. A listed field missing from
    // the data set is passed over.
    for (int destino = 0; destino < int(std::size(kColunasGradeModelo)); ++destino)
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->campoDaColuna(col) == QLatin1String(kColunasGradeModelo[destino].campo))
                cabecalho->moveSection(cabecalho->visualIndex(col), destino);
}

// Turns the form into the settings of one fixed sheet: the name is locked, the options page is
// shown, and the toolbar keeps just cancel and save.
void TfrmTabelaRelatorio::publicaPlanilha(const QString& nomePlanilha)
{
    // From here on a name that is not empty stops AtualizaTitulo from replacing the caption set
    // below.
    it_sNomePlanilha = nomePlanilha;
    edtNome->setReadOnly(true);
    edtNome->setEnabled(false);
    defineKeyPreview(false);
    setWindowTitle(QStringLiteral("Tabela de Planilhas - ") + nomePlanilha);
    const int pagina = pc->indexOf(TabSheet4);
    // QTabWidget signals only a real change of page, so when the page is already current the tabs
    // have to be updated by a direct call.
    if (pc->currentIndex() != pagina)
        pc->setCurrentIndex(pagina);  // its change handler runs
    else
        AtualizaAbas();
    if (TfrmClassePrincipal* mw = principal())
        for (QToolButton* b : mw->botoesBarra())
            b->setVisible(b == mw->bttCancelar || b == mw->bttSalvar);
}

// Without a row the name is empty and the caption ends after the dash.
void TfrmTabelaRelatorio::AtualizaTitulo()
{
    DataSet* ds = modelo();
    const QString nome = ds && ds->active() && !ds->isEmpty() ? txt(*ds, "NM_RELATORIO") : QString();
    // A sheet being published keeps its own caption.
    if (it_sNomePlanilha.isEmpty())
        setWindowTitle(QStringLiteral("Modelos de Planilha - ") + nome);
}

// Brings pages and editors in line with the record's type, the state of the data set and the
// current page. It runs after page, state and record changes and after a radio choice, so it must
// be harmless to repeat.
void TfrmTabelaRelatorio::AtualizaAbas()
{
    DataSet* ds = modelo();
    if (!ds || !ds->active())
        return;
    // A record being inserted counts as a row even if the set is still empty. With no row at all,
    // type 1 is assumed.
    const bool linha = !ds->isEmpty() || ds->state() == DataSetState::Insert;
    const int tipo = linha ? inteiro(*ds, "ID_TP_RELATORIO") : 1;
    const reports::PaginasModelo paginas = reports::PaginasDoModelo(tipo, ds->state() == DataSetState::Insert);
    const int atual = pc->currentIndex();
    const bool grade = atual == 1;
    if (paginas.valida) {
        // Hiding tabs or changing the page would emit currentChanged, whose handler saves pending
        // edits and calls this method again. The block prevents both.
        const QSignalBlocker bloqueio(pc);
        // The record view's tab shows on the record view only.
        shell::defineAbaVisivel(pc, 0, paginas.dadosGerais && !grade);
        shell::defineAbaVisivel(pc, 1, false);
        shell::defineAbaVisivel(pc, 2, paginas.publicacao && !grade);
        shell::defineAbaVisivel(pc, 3, paginas.opcoesPublicacao && !grade);
        // Moves away from a page that does not suit the record. With the options page offered,
        // page 0 gives way to 3; without it, page 3 goes to 0, and so does page 2 if publication
        // is not offered. The grid is never left here.
        if (!grade) {
            if (paginas.opcoesPublicacao && atual != 3)
                pc->setCurrentIndex(3);
            else if (!paginas.opcoesPublicacao && (atual == 3 || (atual == 2 && !paginas.publicacao)))
                pc->setCurrentIndex(0);
        }
        pc->tabBar()->setVisible(!grade);
        // The change handler did not run while signals were blocked, so the page is recorded by
        // hand; otherwise the next change would be judged from an outdated page.
        paginaAnterior_ = pc->currentIndex();
    }
    // The editors of the publication page follow its choices.
    const int pagina = pc->currentIndex();
    // The remaining steps concern only the two publication pages.
    if (pagina != 2 && pagina != 3)
        return;
    const reports::EdicaoPublicacao e = reports::EdicaoDaPublicacao(linha ? txt(*ds, "TP_AGENDAMENTO") : QString(),
                                                                    linha ? txt(*ds, "TP_PUBLICACAO") : QString());
    const EditoresFtp& f = pagina == 2 ? ftp1 : ftp2;
    // While no schedule type is defined, the two editors keep the state they had. They exist on
    // page 2 only.
    if (e.agendamentoDefinido && pagina == 2) {
        edtHora->setEnabled(e.hora);
        edtHorasCronometro->setEnabled(e.cronometro);
    }
    if (e.destinoDefinido) {
        (pagina == 2 ? edtPastaSalvar : edtPastaSalvar2)->setEnabled(e.pasta);
        // The test button follows the FTP editors, so it cannot be pressed while they are
        // disabled.
        for (QWidget* w : std::initializer_list<QWidget*>{f.pasta, f.servidor, f.porta, f.usuario, f.senha, f.testar})
            w->setEnabled(e.ftp);
    }
}

// Called with +1 or -1 by the two arrow buttons. The commit comes first because the step works on
// the data set, where a number still only in the editor would not be counted.
void TfrmTabelaRelatorio::spMesesClick(int passo)
{
    DataSet* ds = modelo();
    if (!ds)
        return;
    // What was typed counts before the step.
    binder_->commitAll();
    reports::AvancaMesesPublicacao(*ds, passo);
}

// Opens the configuration of the current model, which needs a saved record with a key. Pending
// changes are therefore saved first, and the state is checked again afterwards.
void TfrmTabelaRelatorio::btnDetalhesRelatorioClick()
{
    DataSet* ds = modelo();
    if (!ds || !ds->active())
        return;
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    // Saving goes through the main window. Without one nothing is saved here, and a record still
    // in edit ends the method at the next check.
    if ((editando(*ds) || ds->updatesPending()) && mw)
        mw->bttSalvarClick();
    // A refused save keeps the row in edit: no configuration for it.
    if (editando(*ds) || ds->isEmpty())
        return;
    const int id = inteiro(*ds, "ID_RELATORIO");
    // A key of 0 is taken as no stored model.
    if (id == 0)
        return;
    const QString nome = txt(*ds, "NM_RELATORIO");
    QWidget* detalhes = nullptr;
    if (mw) {
        // An open configuration comes to the front as it is.
        if (mw->VerificaFormAtivo(QStringLiteral("TfrmDetalhesRelatorio"), QStringLiteral("frmDetalhesRelatorio")))
            return;
        // This way passes only the class name; the model's key is handed over directly just in the
        // branch without a main window.
        detalhes = mw->AbreTelaRegistrada(QStringLiteral("TfrmDetalhesRelatorio"));
    } else {
        detalhes = new TfrmDetalhesRelatorio(id);
        detalhes->show();
    }
    if (detalhes)
        detalhes->setWindowTitle(QStringLiteral("Configurações da Planilha - ") + nome);
}

// Serves the test buttons of both pages, since both sets of editors feed the same fields.
// Committing first makes the test use what is on screen, even if it has not been saved.
void TfrmTabelaRelatorio::TestaConexaoFTP()
{
    DataSet* ds = modelo();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    binder_->commitAll();
    reports::ConfiguracaoFtp config;
    // Only a failure to read the settings from the record becomes a refusal with its message; an
    // exception from the test itself passes on to the caller.
    try {
        config = reports::ConfiguracaoFtpDoModelo(*ds);
    } catch (const std::runtime_error& e) {
        platform::ui::refuse(QString::fromUtf8(e.what()));
    }
    reports::TestaConexaoFTP(config);
}
