#include "finance/forms/UnCadastroFinanceiroBase.h"

#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TfrmCadastroFinanceiro::TfrmCadastroFinanceiro(QWidget* parent, const QString& nome, const QString& titulo)
    : TfrmCadastroPadrao(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    auto* ficha = new QWidget;
    auto* l = new QVBoxLayout(ficha);
    paginas = new QTabWidget(ficha);
    paginas->setObjectName(QStringLiteral("paginas"));
    l->addWidget(paginas);
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });
    binder = new platform::ui::FieldBinder(dsPadrao, this);
    resize(860, 520);
}

TfrmCadastroFinanceiro::~TfrmCadastroFinanceiro()
{
    if (dsPadrao)
        disconnect(dsPadrao, nullptr, this, nullptr);
}

QWidget* TfrmCadastroFinanceiro::pagina(const QString& titulo, const char* nome)
{
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto* g = new QGridLayout(p);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(99, 1);
    p->setProperty("proximo", 0);
    // A numbered page answers to Alt and its number.
    paginas->addTab(p, !titulo.isEmpty() && titulo.at(0).isDigit() ? QStringLiteral("&") + titulo : titulo);
    return p;
}

static void posicionaCadastroFinanceiro(QWidget* p, QWidget* rotulo, QWidget* editor)
{
    auto* g = static_cast<QGridLayout*>(p->layout());
    const int n = p->property("proximo").toInt();
    const int linha = n / 2;
    const int coluna = (n % 2) * 2;
    if (rotulo)
        g->addWidget(rotulo, linha, coluna);
    g->addWidget(editor, linha, coluna + 1);
    p->setProperty("proximo", n + 1);
}

void TfrmCadastroFinanceiro::linha(QWidget* p, QWidget* w, int coluna, int colunas)
{
    auto* g = static_cast<QGridLayout*>(p->layout());
    int n = p->property("proximo").toInt();
    if (n % 2)
        ++n;
    g->addWidget(w, n / 2, coluna, 1, colunas);
    p->setProperty("proximo", n + 2);
}

QLabel* TfrmCadastroFinanceiro::rotuloDe(QWidget* editor) const
{
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == editor)
            return l;
    return nullptr;
}

void TfrmCadastroFinanceiro::titulo(const char* campo, const QString& rotulo)
{
    platform::db::DataSet* d = NomeDataSet;
    if (!d)
        return;
    if (auto* def = const_cast<platform::db::FieldDef*>(d->findFieldDef(QLatin1String(campo))))
        def->displayLabel = rotulo;
}

QLineEdit* TfrmCadastroFinanceiro::campo(QWidget* p, const char* nomeCampo, const QString& rotulo, bool maiusculas)
{
    return campoLigado(p, nomeCampo, rotulo, maiusculas, false);
}

QLineEdit* TfrmCadastroFinanceiro::campoPasta(QWidget* p, const char* nomeCampo, const QString& rotulo)
{
    return campoLigado(p, nomeCampo, rotulo, false, true);
}

QLineEdit* TfrmCadastroFinanceiro::campoLigado(QWidget* p, const char* nomeCampo, const QString& rotulo, bool maiusculas, bool pasta)
{
    auto* ed = new QLineEdit(p);
    ed->setObjectName(QLatin1String(nomeCampo));
    ed->setMinimumWidth(150);
    if (NomeDataSet && !pasta)
        if (const platform::db::FieldDef* def = NomeDataSet->findFieldDef(QLatin1String(nomeCampo));
            def && (def->type == platform::db::FieldType::VarChar || def->type == platform::db::FieldType::Char))
            ed->setMaxLength(def->size);
    if (maiusculas)
        connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
            const int pos = ed->cursorPosition();
            ed->setText(t.toUpper());
            ed->setCursorPosition(pos);
        });
    auto* lbl = new QLabel(rotulo, p);
    lbl->setBuddy(ed);
    binder->bind(ed, QLatin1String(nomeCampo), pasta ? platform::ui::TextKind::Path : platform::ui::TextKind::Automatic);
    titulo(nomeCampo, rotulo);
    posicionaCadastroFinanceiro(p, lbl, ed);
    return ed;
}

QComboBox* TfrmCadastroFinanceiro::lista(QWidget* p, const char* nomeCampo, const QString& rotulo, const QString& nomeLista)
{
    auto* combo = new QComboBox(p);
    combo->setObjectName(QLatin1String(nomeCampo));
    combo->setMinimumContentsLength(22);
    auto* lbl = new QLabel(rotulo, p);
    lbl->setBuddy(combo);
    binder->bind(combo, QLatin1String(nomeCampo));
    titulo(nomeCampo, rotulo);
    if (!nomeLista.isEmpty())
        listas << qMakePair(combo, nomeLista);
    posicionaCadastroFinanceiro(p, lbl, combo);
    return combo;
}

QCheckBox* TfrmCadastroFinanceiro::caixa(QWidget* p, const char* nomeCampo, const QString& rotulo)
{
    auto* c = new QCheckBox(rotulo, p);
    c->setObjectName(QLatin1String(nomeCampo));
    binder->bind(c, QLatin1String(nomeCampo));
    titulo(nomeCampo, rotulo);
    posicionaCadastroFinanceiro(p, nullptr, c);
    return c;
}

QPlainTextEdit* TfrmCadastroFinanceiro::memo(QWidget* p, const char* nomeCampo, const QString& rotulo)
{
    auto* m = new QPlainTextEdit(p);
    m->setObjectName(QLatin1String(nomeCampo));
    m->setTabChangesFocus(true);
    m->setMinimumHeight(60);
    binder->bind(m, QLatin1String(nomeCampo));
    titulo(nomeCampo, rotulo);
    auto* lbl = new QLabel(rotulo, p);
    lbl->setBuddy(m);
    linha(p, lbl, 0);
    linha(p, m, 0, 4);
    return m;
}

void TfrmCadastroFinanceiro::enche(QComboBox* combo, const finance::ItensEscolha& itens)
{
    const bool antes = combo->blockSignals(true);
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const finance::ItemEscolha& i : itens)
        combo->addItem(i.texto, i.chave);
    combo->blockSignals(antes);
    binder->refresh();
}

std::map<QString, finance::ItensEscolha> TfrmCadastroFinanceiro::encheListas()
{
    std::map<QString, finance::ItensEscolha> lidas;
    for (const auto& [combo, nome] : listas) {
        auto it = lidas.find(nome);
        if (it == lidas.end())
            it = lidas.emplace(nome, finance::itensLista(shared::mainConnection().IBTransaction, nome)).first;
        enche(combo, it->second);
    }
    return lidas;
}

void TfrmCadastroFinanceiro::encheListasNaAtivacao(std::function<void()> depois)
{
    if (listas.empty())
        return;
    listaReabertaNaAtivacao(listas.front().first, [this, depois = std::move(depois)] {
        if (NomeDataSet && platform::db::editando(*NomeDataSet))
            binder->commitAll();
        encheListas();
        if (depois)
            depois();
    });
}

QWidget* TfrmCadastroFinanceiro::abreTela(const QString& classe, const QString& procura)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(window());
    for (QWidget* w = this; w && !menu; w = w->parentWidget())
        menu = dynamic_cast<TfrmMenuPrincipal*>(w);
    if (!menu || !shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    if (!procura.isEmpty())
        menu->ProcuraRegistro = procura;
    QWidget* tela = menu->AbreTelaRegistrada(classe);
    // The request is for this opening only: a screen already open is only
    // brought forward, and the next screen opened must not take it.
    menu->ProcuraRegistro.clear();
    return tela;
}

void TfrmCadastroFinanceiro::nomeNaGrade(const char* chave, const char* nome, const QString& rotulo, platform::db::Query* lista,
                                         const char* chaveLista, const char* campoLista)
{
    if (!NomeDataSet || !lista)
        return;
    // The data module's datasets outlive the screen: the field is added once.
    if (!NomeDataSet->findFieldDef(QLatin1String(nome))) {
        platform::db::FieldDef def;
        def.name = QLatin1String(nome);
        def.kind = platform::db::FieldKind::Lookup;
        def.size = 60;
        def.displayLabel = rotulo;
        def.keyFields = QLatin1String(chave);
        def.lookupDataSet = lista;
        def.lookupKeyFields = QLatin1String(chaveLista);
        def.lookupResultField = QLatin1String(campoLista);
        NomeDataSet->addField(def);
    } else {
        const_cast<platform::db::FieldDef*>(NomeDataSet->findFieldDef(QLatin1String(nome)))->displayLabel = rotulo;
    }
    escondeNaGrade({chave});
}

void TfrmCadastroFinanceiro::escondeNaGrade(std::initializer_list<const char*> campos)
{
    if (!NomeDataSet)
        return;
    for (const char* c : campos)
        if (auto* def = const_cast<platform::db::FieldDef*>(NomeDataSet->findFieldDef(QLatin1String(c))))
            def->visible = false;
}

void TfrmCadastroFinanceiro::OcultaBotoesEdicao()
{
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttExcluir, mw->bttCancelar, mw->bttEditar})
            if (b)
                b->setVisible(false);
}
