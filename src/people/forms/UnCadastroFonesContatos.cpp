#include "people/forms/UnCadastroFonesContatos.h"
#include "shared/UnDatas.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/db/Campos.h"

#include "shell/forms/Abas.h"
#include "data/UnDmDezeridi.h"
#include "people/UnCadastroPessoa.h"
#include "people/UnDocumentosPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnTutorial.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// The grid's columns, in order.
const char* const kColunasGradeFones[] = {
    "NM_CONTATO",    "ST_CONTATO_COBRANCA", "ST_CONTATO_COMERCIAL", "ST_RECEBEDOR_ENTREGA", "NO_FONE",
    "ST_FONE_PRINCIPAL", "ST_FAX_PRINCIPAL", "NM_E_MAIL", "ST_EMAIL_PRINCIPAL", "ST_EMAIL_NFE",
    "ST_EMAIL_COMISSAO", "DS_DEPARTAMENTO", "DS_CARGO", "CT_PROCURADOR", "CT_ADMINISTRADOR",
    "CT_CONTROLADOR", "NM_EMPRESA", "CT_CONTROLADORA", "CT_CONTROLADA", "CT_COLIGADA",
    "NO_CNPJ_CPF", "NO_IE_RG", "DT_NASCIMENTO", "CD_SEXO", "VL_RENDIMENTO",
    "QT_TEMPO_EMPRESA", "DT_CONFIRMACAO"};

DataSet* contatos() { return DmDezeridi ? &DmDezeridi->IBQ_FonesContatos : nullptr; }


// Keeps a line edit's text in one case as it is typed.
void forcaCaixa(QLineEdit* ed, bool maiusculas)
{
    QObject::connect(ed, &QLineEdit::textEdited, ed, [ed, maiusculas](const QString& t) {
        const QString novo = maiusculas ? t.toUpper() : t.toLower();
        if (novo == t)
            return;
        const int pos = ed->cursorPosition();
        ed->setText(novo);
        ed->setCursorPosition(pos);
    });
}

}  // namespace

TfrmCadastroFonesContatos::TfrmCadastroFonesContatos(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroFonesContatos"));
    setWindowTitle(QStringLiteral("Contatos"));
    NomeDataSet = contatos();
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    // 1. general data
    QWidget* geral = pagina(QStringLiteral("1.Dados Gerais"));
    auto* fg = static_cast<QFormLayout*>(geral->layout());
    dbNomeContato = new QLineEdit(geral);
    dbNomeContato->setObjectName(QStringLiteral("dbNomeContato"));
    binder_->bind(dbNomeContato, QStringLiteral("NM_CONTATO"));
    SpeedButton1 = new QToolButton(geral);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Copiar nome da Pessoa"));
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(dbNomeContato, 1);
    linhaNome->addWidget(SpeedButton1);
    fg->addRow(QStringLiteral("Nome do Contato"), linhaNome);
    dbFone = texto(geral, "NO_FONE", QStringLiteral("Fone"));
    auto* usoFone = new QGroupBox(QStringLiteral("Utilização do Fone"), geral);
    auto* uf = new QHBoxLayout(usoFone);
    uf->addWidget(marca(usoFone, "ST_FONE_PRINCIPAL", QStringLiteral("Fone Principal")));
    uf->addWidget(marca(usoFone, "ST_FAX_PRINCIPAL", QStringLiteral("Fone 2")));
    fg->addRow(usoFone);
    dbEmail = texto(geral, "NM_E_MAIL", QStringLiteral("e-mail"), -1);
    auto* usoContato = new QGroupBox(QStringLiteral("Utilização do Contato"), geral);
    auto* uc = new QHBoxLayout(usoContato);
    uc->addWidget(marca(usoContato, "ST_CONTATO_COBRANCA", QStringLiteral("Contato Financeiro")));
    uc->addWidget(marca(usoContato, "ST_CONTATO_COMERCIAL", QStringLiteral("Contato Comercial")));
    uc->addWidget(marca(usoContato, "ST_RECEBEDOR_ENTREGA", QStringLiteral("Recebedor para Entrega")));
    fg->addRow(usoContato);
    auto* usoEmail = new QGroupBox(QStringLiteral("Utilização do e-mail"), geral);
    auto* ue = new QHBoxLayout(usoEmail);
    ue->addWidget(marca(usoEmail, "ST_EMAIL_PRINCIPAL", QStringLiteral("e-mail Principal")));
    ue->addWidget(marca(usoEmail, "ST_EMAIL_NFE", QStringLiteral("e-mail p/ NF-e")));
    ue->addWidget(marca(usoEmail, "ST_EMAIL_COMISSAO", QStringLiteral("e-mail p/ Outros Documentos")));
    fg->addRow(usoEmail);

    modelo_ = new platform::ui::DataSetModel(dsPadrao, this);
    DBGrid1 = montaTabela(QString(), [this] { ExibeFicha(); }, modelo_);
    connect(modelo_, &QAbstractItemModel::modelReset, this, &TfrmCadastroFonesContatos::ordenaGrade);

    // 2. commercial data
    QWidget* comercial = pagina(QStringLiteral("2.Dados Comerciais"));
    auto* fc = static_cast<QFormLayout*>(comercial->layout());
    texto(comercial, "DS_DEPARTAMENTO", QStringLiteral("Depto"));
    texto(comercial, "DS_CARGO", QStringLiteral("Cargo"));
    texto(comercial, "NM_EMPRESA", QStringLiteral("Nome da Zodurad"));
    auto* catContato = new QGroupBox(QStringLiteral("Categorias do Contato"), comercial);
    auto* cc = new QVBoxLayout(catContato);
    cc->addWidget(marca(catContato, "CT_PROCURADOR", QStringLiteral("Procurador da Zodurad")));
    cc->addWidget(marca(catContato, "CT_ADMINISTRADOR", QStringLiteral("Administrador da Zodurad")));
    cc->addWidget(marca(catContato, "CT_CONTROLADOR", QStringLiteral("Controlador da Zodurad")));
    fc->addRow(catContato);
    auto* catEmpresa = new QGroupBox(QStringLiteral("Categorias da Zodurad"), comercial);
    auto* ce = new QVBoxLayout(catEmpresa);
    ce->addWidget(marca(catEmpresa, "CT_CONTROLADORA", QStringLiteral("Zodurad Controladora")));
    ce->addWidget(marca(catEmpresa, "CT_CONTROLADA", QStringLiteral("Zodurad Controlada")));
    ce->addWidget(marca(catEmpresa, "CT_COLIGADA", QStringLiteral("Zodurad Coligada")));
    fc->addRow(catEmpresa);

    // 3. personal data
    QWidget* pessoais = pagina(QStringLiteral("3.Dados Pessoais"));
    auto* fp = static_cast<QFormLayout*>(pessoais->layout());
    dbCPF_CNPJ = texto(pessoais, "NO_CNPJ_CPF", QStringLiteral("CPF"));
    dbCPF_CNPJ->setObjectName(QStringLiteral("dbCPF_CNPJ"));
    dbRG = texto(pessoais, "NO_IE_RG", QStringLiteral("RG"), 1);
    texto(pessoais, "DT_NASCIMENTO", QStringLiteral("Nascimento:"));
    cbSexo = new QComboBox(pessoais);
    cbSexo->setObjectName(QStringLiteral("cbSexo"));
    cbSexo->addItem(QString(), QVariant());
    cbSexo->addItem(QStringLiteral("Masculino"), QStringLiteral("M"));
    cbSexo->addItem(QStringLiteral("Feminino"), QStringLiteral("F"));
    binder_->bind(cbSexo, QStringLiteral("CD_SEXO"));
    fp->addRow(QStringLiteral("Sexo"), cbSexo);

    // 4. delivery recipient
    QWidget* entrega = pagina(QStringLiteral("4. Dados p/ Entrega"));
    texto(entrega, "NM_EMPRESA", QStringLiteral("Razão Social ou Nome do Recebedor"));
    dbCPF_CNPJ_Recebedor = texto(entrega, "NO_CNPJ_CPF", QStringLiteral("CNPJ/CPF do Recebedor"));
    dbCPF_CNPJ_Recebedor->setObjectName(QStringLiteral("dbCPF_CNPJ_Recebedor"));
    texto(entrega, "NO_IE_RG", QStringLiteral("Inscrição Estadual do Recebedor"), 1);

    // 5. further data
    QWidget* adicionais = pagina(QStringLiteral("5.Dados Adicionais"));
    auto* fa = static_cast<QFormLayout*>(adicionais->layout());
    lkTipoContato = new QComboBox(adicionais);
    lkTipoContato->setObjectName(QStringLiteral("lkTipoContato"));
    binder_->bind(lkTipoContato, QStringLiteral("ID_TP_CONTATO"));
    fa->addRow(QStringLiteral("Tipo de Contato:"), lkTipoContato);
    auto* rendimentos = new QGroupBox(QStringLiteral("Rendimentos"), adicionais);
    auto* fr = new QFormLayout(rendimentos);
    auto* valor = new QLineEdit(rendimentos);
    valor->setObjectName(QStringLiteral("VL_RENDIMENTO"));
    binder_->bind(valor, QStringLiteral("VL_RENDIMENTO"));
    fr->addRow(QStringLiteral("Valor Rendimentos:"), valor);
    auto* tempo = new QLineEdit(rendimentos);
    tempo->setObjectName(QStringLiteral("QT_TEMPO_EMPRESA"));
    binder_->bind(tempo, QStringLiteral("QT_TEMPO_EMPRESA"));
    fr->addRow(QStringLiteral("Tempo na Zodurad (Anos):"), tempo);
    fa->addRow(rendimentos);
    texto(adicionais, "DT_CONFIRMACAO", QStringLiteral("Data da Confirmação das Informações:"));
    dbObservacao = new QPlainTextEdit(adicionais);
    dbObservacao->setObjectName(QStringLiteral("TXT_OBSERVACAO"));
    binder_->bind(dbObservacao, QStringLiteral("TXT_OBSERVACAO"));
    fa->addRow(QStringLiteral("Informações Complementares:"), dbObservacao);

    // 6. actions
    QWidget* acoes = pagina(QStringLiteral("6.Ações"));
    auto* fac = static_cast<QFormLayout*>(acoes->layout());
    btnEnviaEmail = new QPushButton(QStringLiteral("Enviar Email"), acoes);
    btnEnviaEmail->setObjectName(QStringLiteral("btnEnviaEmail"));
    btnConsultarLogEvento = new QPushButton(QStringLiteral("Consultar Log de Eventos"), acoes);
    btnConsultarLogEvento->setObjectName(QStringLiteral("btnConsultarLogEvento"));
    fac->addRow(btnEnviaEmail);
    fac->addRow(btnConsultarLogEvento);

    // Below the pages: the tutorial and "Fechar".
    auto* rodape = new QHBoxLayout;
    Image2 = new QToolButton(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setText(QStringLiteral("?"));
    Image2->setToolTip(QStringLiteral("TUTORIAL - Cadastro de Pessoas - Contatos"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    rodape->addWidget(Image2);
    rodape->addStretch();
    rodape->addWidget(BitBtn1);
    if (auto* v = qobject_cast<QBoxLayout*>(layout()))
        v->addLayout(rodape);

    forcaCaixa(dbEmail, false);
    for (QLineEdit* d : {dbCPF_CNPJ, dbCPF_CNPJ_Recebedor})
        connect(d, &QLineEdit::editingFinished, this, [this, d] { shell::runGuarded([&] { documentoSaida(d); }); });
    dbCPF_CNPJ_Recebedor->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { shell::runGuarded([&] { SpeedButton1Click(); }); });
    connect(btnEnviaEmail, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnEnviaEmailClick(); }); });
    connect(btnConsultarLogEvento, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { btnConsultarLogEventoClick(); }); });
    connect(Image2, &QToolButton::clicked, this, [] {
        shell::runGuarded([] { AbreTutorialFormulario(QStringLiteral("frmCadastroFonesContatos"), 1); });
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    connect(pc, &QTabWidget::currentChanged, this, &TfrmCadastroFonesContatos::trocaPagina);
    people::setTelaContatos(this);
    resize(640, 460);
}

TfrmCadastroFonesContatos::~TfrmCadastroFonesContatos()
{
    if (dsPadrao)
        disconnect(dsPadrao, nullptr, this, nullptr);
    people::setTelaContatos(nullptr);
    if (cadastroPessoas_)
        cadastroPessoas_->setEnabled(true);
}

QWidget* TfrmCadastroFonesContatos::pagina(const QString& titulo)
{
    auto* p = new QWidget;
    p->setObjectName(titulo);
    new QFormLayout(p);
    pc->addTab(p, titulo);
    return p;
}

QLineEdit* TfrmCadastroFonesContatos::texto(QWidget* p, const char* campo, const QString& rotulo, int caixa)
{
    auto* ed = new QLineEdit(p);
    ed->setObjectName(p->objectName() + QLatin1Char('|') + QLatin1String(campo));
    binder_->bind(ed, QLatin1String(campo),
                  qstrcmp(campo, "NO_FONE") == 0 ? platform::ui::TextKind::Phone : platform::ui::TextKind::Automatic);
    if (caixa != 0)
        forcaCaixa(ed, caixa > 0);
    static_cast<QFormLayout*>(p->layout())->addRow(rotulo, ed);
    return ed;
}

QCheckBox* TfrmCadastroFonesContatos::marca(QWidget* pai, const char* campo, const QString& rotulo)
{
    auto* ck = new QCheckBox(rotulo, pai);
    ck->setObjectName(QLatin1String(campo));
    binder_->bind(ck, QLatin1String(campo), QStringLiteral("S"), QStringLiteral("N"));
    return ck;
}

int TfrmCadastroFonesContatos::idPessoa() const
{
    if (!DmDezeridi || !DmDezeridi->IBQ_Pessoas.active() || DmDezeridi->IBQ_Pessoas.isEmpty())
        return 0;
    return DmDezeridi->IBQ_Pessoas.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
}

void TfrmCadastroFonesContatos::preparaExibicao()
{
    MostrarTodos = QStringLiteral("S");
    NomeDataSet = contatos();
    QString nome;
    if (DmDezeridi && DmDezeridi->IBQ_Pessoas.active() && !DmDezeridi->IBQ_Pessoas.isEmpty())
        nome = DmDezeridi->IBQ_Pessoas.fieldByName(QStringLiteral("NM_PESSOA")).asString();
    setWindowTitle(QStringLiteral("Contatos - ") + nome);
    pc->setCurrentIndex(0);
    if (DataSet* ds = contatos(); ds && ds->findFieldDef(QStringLiteral("NO_CNPJ_CPF")))
        ds->fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask = people::MascaraDocumento(dbCPF_CNPJ_Recebedor->text());
    // The people register waits for the contacts.
    if (!cadastroPessoas_)
        if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
            for (QWidget* w : menu->listaFormularios())
                if (w->objectName().compare(QLatin1String("frmCadastroPessoas"), Qt::CaseInsensitive) == 0)
                    cadastroPessoas_ = w;
    if (cadastroPessoas_)
        cadastroPessoas_->setEnabled(false);
}

void TfrmCadastroFonesContatos::FormShow()
{
    MostrarTodos = QStringLiteral("S");
    NomeDataSet = contatos();
    TfrmCadastroPadrao::FormShow();
    preparaExibicao();
}

void TfrmCadastroFonesContatos::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    data::forms::encheListaLookUp(lkTipoContato, QStringLiteral("IBQ_TpContato"), QStringLiteral("<Nenhum>"));
    // Every activation binds the contacts to the register's current person.
    if (TfrmClassePrincipal* mw = principal())
        mw->mywhere = people::CondicaoPessoa(idPessoa());
    preparaExibicao();
    binder_->refresh();
}

bool TfrmCadastroFonesContatos::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    if (cadastroPessoas_)
        cadastroPessoas_->setEnabled(true);
    return true;
}

void TfrmCadastroFonesContatos::trocaPagina(int indice)
{
    // The grid stands alone; the other pages show their tabs.
    for (int i = 0; i < pc->count(); ++i)
        shell::defineAbaVisivel(pc, i, i != 1 && indice != 1);
}

void TfrmCadastroFonesContatos::ordenaGrade()
{
    DataSet* ds = contatos();
    if (!ds || !ds->active())
        return;
    QHeaderView* cab = DBGrid1->horizontalHeader();
    const int colunas = modelo_->columnCount();
    std::vector<bool> usada(size_t(colunas), false);
    int destino = 0;
    for (const char* nome : kColunasGradeFones) {
        const int coluna = ds->fieldIndex(QLatin1String(nome));
        for (int c = 0; c < colunas; ++c)
            if (modelo_->datasetColumn(c) == coluna) {
                cab->moveSection(cab->visualIndex(c), destino++);
                usada[size_t(c)] = true;
            }
    }
    for (int c = 0; c < colunas; ++c)
        cab->setSectionHidden(c, !usada[size_t(c)]);
}

void TfrmCadastroFonesContatos::focaCpfCnpj()
{
    QLineEdit* alvo = pc->currentWidget() && pc->currentWidget()->isAncestorOf(dbCPF_CNPJ_Recebedor) ? dbCPF_CNPJ_Recebedor
                                                                                                      : dbCPF_CNPJ;
    alvo->setFocus();
}

void TfrmCadastroFonesContatos::salvaRegistro()
{
    if (!DmDezeridi)
        throw platform::SilentAbort{};
    binder_->commitAll();
    people::SalvaPessoa(*DmDezeridi);
}

void TfrmCadastroFonesContatos::SpeedButton1Click()
{
    DataSet* ds = contatos();
    if (!ds || !ds->active() || !DmDezeridi->IBQ_Pessoas.active())
        return;
    if (!editando(*ds))
        ds->edit();
    ds->setFieldValue(QStringLiteral("NM_CONTATO"),
                      DmDezeridi->IBQ_Pessoas.fieldByName(QStringLiteral("NM_PESSOA")).asString().left(40));
    binder_->refresh();
}

bool TfrmCadastroFonesContatos::documentoSaida(QLineEdit* edit)
{
    // The message box takes the focus: that exit is not the user's.
    if (verificando_)
        return true;
    verificando_ = true;
    struct Fim {
        bool& v;
        ~Fim() { v = false; }
    } fim{verificando_};
    QString digitado = edit->text();
    digitado.remove(QRegularExpression(QStringLiteral("[./\\-]")));
    const std::optional<QString> mascara = people::VerificaDocumentoContato(digitado);
    if (!mascara) {
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        return false;
    }
    if (!digitado.isEmpty())
        if (DataSet* ds = contatos(); ds && ds->findFieldDef(QStringLiteral("NO_CNPJ_CPF")))
            ds->fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask = *mascara;
    return true;
}

void TfrmCadastroFonesContatos::dbCPF_CNPJ_RecebedorEnter()
{
    if (DataSet* ds = contatos(); ds && ds->findFieldDef(QStringLiteral("NO_CNPJ_CPF")))
        ds->fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask.clear();
}

bool TfrmCadastroFonesContatos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbCPF_CNPJ_Recebedor && event->type() == QEvent::FocusIn)
        dbCPF_CNPJ_RecebedorEnter();
    return TfrmCadastroPadrao::eventFilter(watched, event);
}

QUrl TfrmCadastroFonesContatos::enderecoMailto(const QString& emails)
{
    QStringList enderecos;
    for (const QString& e : emails.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        const QString limpo = e.trimmed();
        if (!limpo.isEmpty())
            enderecos << QString::fromLatin1(QUrl::toPercentEncoding(limpo, "@"));
    }
    return QUrl::fromEncoded(QByteArray("mailto:") + enderecos.join(QLatin1Char(',')).toLatin1());
}

void TfrmCadastroFonesContatos::btnEnviaEmailClick()
{
    DataSet* ds = contatos();
    if (!ds || !ds->active())
        return;
    if (editando(*ds)) {
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvar->click();
        // A refused save keeps the mail program closed.
        if (editando(*ds))
            throw platform::SilentAbort{};
    }
    shared::openDesktopUrl(enderecoMailto(ds->fieldByName(QStringLiteral("NM_E_MAIL")).asString()));
}

void TfrmCadastroFonesContatos::btnConsultarLogEventoClick()
{
    DataSet* ds = contatos();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const int id = ds->fieldByName(QStringLiteral("ID_CONTATO_PESSOA")).asInteger();
    if (id == 0)
        return;
    // The contacts table of the log, this contact.
    shell::forms::ConsultaLogEventos(4, id);
}
