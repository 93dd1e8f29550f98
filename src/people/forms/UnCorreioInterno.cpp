#include "people/forms/UnCorreioInterno.h"

#include "data/UnDmDezeridi.h"
#include "people/UnCorreioInterno.h"
#include "people/UnRegrasTarefas.h"
#include "people/forms/UnRelCorreioInterno.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnLog.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

const char* const kColunasCorreio[] = {"DT_COMUNICACAO", "HO_COMUNICACAO", "lkRemetente", "lkDestinatario",
                                       "DS_ASSUNTO",     "DS_COMUNICACAO", "DT_RECEB",    "HO_RECEB"};

// The grid leaves blank the text the record view would hide.
class ModeloCorreio : public platform::ui::DataSetModel {
public:
    ModeloCorreio(platform::db::DataSource* fonte, std::function<int()> usuario, QObject* pai)
        : DataSetModel(fonte, pai), usuario_(std::move(usuario))
    {
    }
    QString campo(int coluna) const { return columnName(coluna); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole)
            && campo(index.column()).compare(QLatin1String("DS_COMUNICACAO"), Qt::CaseInsensitive) == 0) {
            const QVariant lida = value(index.row(), QStringLiteral("DT_RECEB"));
            const int remetente = value(index.row(), QStringLiteral("ID_REMETENTE")).toInt();
            if (!people::TextoVisivelNaGrade(lida.isValid() && !lida.isNull(), remetente, usuario_()))
                return QString();
        }
        return DataSetModel::data(index, role);
    }

private:
    std::function<int()> usuario_;
};

}  // namespace

TfrmCorreioInterno::TfrmCorreioInterno(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCorreioInterno"));
    setWindowTitle(QStringLiteral("Mensagens"));

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* coluna = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    auto edit = [ficha](const char* nome, bool leitura) {
        auto* e = new QLineEdit(ficha);
        e->setObjectName(QLatin1String(nome));
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    edtData = edit("edtData", true);
    edtHora = edit("edtHora", true);
    for (QLineEdit* e : {edtData, edtHora}) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    auto* dataHora = new QHBoxLayout;
    dataHora->addWidget(edtData);
    dataHora->addWidget(new QLabel(QStringLiteral("Hora"), ficha));
    dataHora->addWidget(edtHora);
    form->addRow(QStringLiteral("Data"), dataHora);
    edtRemetente = edit("edtRemetente", true);
    form->addRow(QStringLiteral("Remetente"), edtRemetente);
    lkDestinatario = new QComboBox(ficha);
    lkDestinatario->setObjectName(QStringLiteral("lkDestinatario"));
    lkDestinatario->setMinimumContentsLength(30);
    form->addRow(QStringLiteral("Destinatario"), lkDestinatario);
    edtAssunto = edit("edtAssunto", false);
    edtAssunto->setMaxLength(50);
    form->addRow(QStringLiteral("Assunto"), edtAssunto);
    DBMemo1 = new QPlainTextEdit(ficha);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    DBMemo1->setTabChangesFocus(true);
    form->addRow(QStringLiteral("Conteudo da Mensagem:"), DBMemo1);
    edtDataLeitura = edit("edtDataLeitura", true);
    edtHoraLeitura = edit("edtHoraLeitura", true);
    auto* leitura = new QHBoxLayout;
    leitura->addWidget(edtDataLeitura);
    leitura->addWidget(new QLabel(QStringLiteral("as"), ficha));
    leitura->addWidget(edtHoraLeitura);
    form->addRow(QStringLiteral("Mensagem lida em:"), leitura);

    auto* botoes = new QHBoxLayout;
    btnLerMensagem = shell::forms::botaoNomeado(QStringLiteral("btnLerMensagem"), QStringLiteral("Ler Mensagem"), ficha);
    btnImprimir = shell::forms::botaoNomeado(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), ficha);
    btnNaoLidas = shell::forms::botaoNomeado(QStringLiteral("btnNaoLidas"), QStringLiteral("Mensagens não lidas"), ficha);
    btnRecebidas = shell::forms::botaoNomeado(QStringLiteral("btnRecebidas"), QStringLiteral("Mensagens Recebidas"), ficha);
    btnEnviadas = shell::forms::botaoNomeado(QStringLiteral("btnEnviadas"), QStringLiteral("Mensagens Enviadas"), ficha);
    btnFechar = shell::forms::botaoNomeado(QStringLiteral("btnFechar"), QStringLiteral("Fechar"), ficha);
    for (QPushButton* b : {btnLerMensagem, btnImprimir, btnNaoLidas, btnRecebidas, btnEnviadas, btnFechar})
        botoes->addWidget(b);
    coluna->addLayout(botoes);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    auto* modelo = new ModeloCorreio(dsPadrao, [this] { return usuario(); }, this);
    modelo_ = modelo;
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), {}, modelo_);

    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    binder_->bind(edtData, QStringLiteral("DT_COMUNICACAO"));
    binder_->bind(edtHora, QStringLiteral("HO_COMUNICACAO"));
    binder_->bind(edtRemetente, QStringLiteral("lkRemetente"));
    binder_->bind(lkDestinatario, QStringLiteral("ID_DESTINATARIO"));
    binder_->bind(edtAssunto, QStringLiteral("DS_ASSUNTO"));
    binder_->bind(DBMemo1, QStringLiteral("DS_COMUNICACAO"));
    binder_->bind(edtDataLeitura, QStringLiteral("DT_RECEB"));
    binder_->bind(edtHoraLeitura, QStringLiteral("HO_RECEB"));
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ajustaGrade(); });

    auto clique = [this](QPushButton* b, std::function<void()> acao) { shell::forms::aoClicar(this, b, std::move(acao)); };
    clique(btnLerMensagem, [this] { btnLerMensagemClick(); });
    clique(btnImprimir, [this] { btnImprimirClick(); });
    clique(btnNaoLidas, [this] { lista(int(people::ListaMensagens::NaoLidas)); });
    clique(btnRecebidas, [this] { lista(int(people::ListaMensagens::Recebidas)); });
    clique(btnEnviadas, [this] { lista(int(people::ListaMensagens::Enviadas)); });
    clique(btnFechar, [this] { janela()->close(); });

    dsPadrao->OnStateChange = [this](platform::db::DataSource&) { estadoMudou(); };
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { aplicaVisibilidade(); });
    // Typing in the subject or choosing a recipient puts the row in edit:
    // the check of the state runs at once.
    connect(edtAssunto, &QLineEdit::textEdited, this, [this] { estadoMudou(); });
    connect(lkDestinatario, &QComboBox::activated, this, [this] { estadoMudou(); });
    resize(700, 500);
}

TfrmCorreioInterno::~TfrmCorreioInterno() { people::setCorreioInternoAberto(false); }

int TfrmCorreioInterno::usuario() const { return shared::logUser(); }

void TfrmCorreioInterno::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_CorreioInterno;
        // Only the user's messages, whatever list or search follows.
        people::PreparaCorreioUsuario(*NomeDataSet, usuario());
        dsPadrao->setDataSet(NomeDataSet);
    }
    people::setCorreioInternoAberto(true);
    carregaUsuarios();
    TfrmCadastroPadrao::FormShow();
    if (!permissaoAcesso())
        return;
    ajustaGrade();
    aplicaVisibilidade();
}

void TfrmCorreioInterno::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    carregaUsuarios();
    DataSet* ds = dsPadrao->dataSet();
    if (ds && !platform::db::editando(*ds))
        lista(int(people::ListaMensagens::NaoLidas));
}

bool TfrmCorreioInterno::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    people::setCorreioInternoAberto(false);
    return true;
}

void TfrmCorreioInterno::carregaUsuarios()
{
    const QVariant atual = lkDestinatario->currentData();
    const QSignalBlocker bloqueio(lkDestinatario);
    lkDestinatario->clear();
    lkDestinatario->addItem(QString(), QVariant());
    if (!DmDezeridi)
        return;
    auto& u = DmDezeridi->IBQ_Usuarios;
    u.close();
    u.open();
    u.fetchAll();
    const int id = u.fieldIndex(QStringLiteral("ID_USUARIO"));
    const int nome = u.fieldIndex(QStringLiteral("NM_ACESSO"));
    for (int r = 0; r < u.recordCount(); ++r)
        lkDestinatario->addItem(u.valueAt(r, nome).toString(), u.valueAt(r, id));
    lkDestinatario->setCurrentIndex(std::max(0, lkDestinatario->findData(atual)));
    binder_->refresh();
}

void TfrmCorreioInterno::ajustaGrade()
{
    auto* modelo = static_cast<ModeloCorreio*>(modelo_);
    auto posicao = [](const QString& campo) {
        for (int i = 0; i < int(std::size(kColunasCorreio)); ++i)
            if (campo.compare(QLatin1String(kColunasCorreio[i]), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    QHeaderView* cabecalho = DBGrid1->horizontalHeader();
    for (int col = 0; col < modelo->columnCount(); ++col)
        DBGrid1->setColumnHidden(col, posicao(modelo->campo(col)) < 0);
    for (int destino = 0; destino < int(std::size(kColunasCorreio)); ++destino)
        for (int col = 0; col < modelo->columnCount(); ++col)
            if (posicao(modelo->campo(col)) == destino)
                cabecalho->moveSection(cabecalho->visualIndex(col), destino);
}

void TfrmCorreioInterno::lista(int qual)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds)
        return;
    if (platform::db::editando(*ds))
        ds->cancel();
    people::AbreListaMensagens(*ds, people::ListaMensagens(qual), usuario());
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
    aplicaVisibilidade();
}

void TfrmCorreioInterno::mostra(bool texto, bool ler, bool imprimir)
{
    DBMemo1->setVisible(texto);
    btnLerMensagem->setEnabled(ler);
    btnImprimir->setEnabled(imprimir);
}

void TfrmCorreioInterno::aplicaVisibilidade()
{
    DataSet* ds = dsPadrao->dataSet();
    const people::Mensagem m = ds ? people::MensagemAtual(*ds) : people::Mensagem{};
    const people::VisaoMensagem v = people::RegraVisibilidade(m, usuario());
    mostra(v.texto, v.lerMensagem, v.imprimir);
    // After the toolbar's own update of the state: only the sender's unread
    // message may be deleted.
    auto excluirBarra = [this, pode = v.excluir && excluir] {
        if (TfrmClassePrincipal* mw = principal(); mw && mw->dsAtual == dsPadrao)
            mw->bttExcluir->setEnabled(pode);
    };
    excluirBarra();
    QTimer::singleShot(0, this, excluirBarra);
    emit modelo_->layoutChanged();
}

void TfrmCorreioInterno::estadoMudou()
{
    dsPadraoStateChange();
    DataSet* ds = dsPadrao->dataSet();
    if (ds && !emCancelamento_ && editar != QLatin1String("S") && ds->state() == DataSetState::Edit
        && !people::PodeAlterarMensagem(people::MensagemAtual(*ds), usuario())) {
        // Someone else's message, or one already read: no change.
        emCancelamento_ = true;
        ds->cancel();
        emCancelamento_ = false;
        binder_->refresh();
    }
    aplicaVisibilidade();
}

void TfrmCorreioInterno::btnLerMensagemClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    editar = QStringLiteral("S");
    struct Limpa {
        QString& editar;
        ~Limpa() { editar.clear(); }
    } limpa{editar};
    people::LerMensagem(*ds);
    editar.clear();
    binder_->refresh();
    aplicaVisibilidade();
    DBMemo1->setVisible(true);
    btnLerMensagem->setEnabled(false);
}

void TfrmCorreioInterno::btnImprimirClick()
{
    DataSet* ds = dsPadrao->dataSet();
    TfrmClassePrincipal* mw = principal();
    if (ds && platform::db::editando(*ds) && mw)
        mw->bttSalvarClick();
    const int id = ds && ds->active() && !ds->isEmpty() ? inteiro(*ds, "ID_COMUNICACAO") : 0;
    if (id == 0) {
        platform::ui::showWarning(QStringLiteral("Não existem dados para serem impressos !"));
        return;
    }
    people::AbreMensagemImpressao(id);
    auto* relatorio = new TfrmRelCorreioInterno;
    relatorio->lblDestinatario->text = lkDestinatario->currentText();
    relatorio->mmoMensagem->text = DBMemo1->isVisible() ? DBMemo1->toPlainText() : QString();
    platform::ui::ReportPreview* preview = relatorio->Preview();
    preview->setParent(nullptr, Qt::Window);
    preview->setObjectName(QStringLiteral("previewCorreioInterno"));
    preview->setWindowModality(Qt::ApplicationModal);
    preview->showMaximized();
    // The layout goes with its preview.
    connect(preview, &QObject::destroyed, relatorio, &QObject::deleteLater);
}

void TfrmCorreioInterno::CorreioInterno()
{
    try {
        TfrmClassePrincipal* mw = principal();
        if (!mw || mw->ActiveMDIChild() != this)
            return;
        mw->bttExcluir->setEnabled(false);
        DataSet* ds = dsPadrao->dataSet();
        const people::Mensagem m = ds ? people::MensagemAtual(*ds) : people::Mensagem{};
        const people::VisaoMensagem v =
            people::RegraAbertura(m, usuario(), ds && platform::db::editando(*ds));
        mostra(v.texto, v.lerMensagem, v.imprimir);
    } catch (...) {
        // The opening from the panel never fails the panel.
    }
}
