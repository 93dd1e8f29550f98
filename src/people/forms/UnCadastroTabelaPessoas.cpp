#include "people/forms/UnCadastroTabelaPessoas.h"
#include "shell/forms/BotoesTela.h"

#include "data/UnDmDezeridi.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

TfrmCadastroTabelaPessoas::TfrmCadastroTabelaPessoas(QWidget* parent, const QString& nome, const QString& titulo)
    : TfrmCadastroPadrao(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    ficha = new QWidget;
    formulario = new QFormLayout(ficha);
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });
    binder = new platform::ui::FieldBinder(dsPadrao, this);
    resize(520, 260);
}

TfrmCadastroTabelaPessoas::~TfrmCadastroTabelaPessoas()
{
    // The editors go before the dataset: nothing of it may reach them then.
    if (dsPadrao)
        disconnect(dsPadrao, nullptr, this, nullptr);
}

platform::db::DataSet& TfrmCadastroTabelaPessoas::criaDados(const QString& objeto, const QString& tabela, const QString& sql,
                                                            std::initializer_list<const char*> obrigatorios)
{
    auto& c = shared::mainConnection();
    proprios_ = std::make_unique<platform::db::DataSet>(&c.IBDezeridi, &c.IBTransaction);
    proprios_->objectName = objeto;
    proprios_->setSql(sql);
    data::declareTableFields(*proprios_, tabela);
    for (const char* campo : obrigatorios)
        proprios_->fieldDef(QLatin1String(campo)).required = true;
    usaDados(*proprios_);
    return *proprios_;
}

void TfrmCadastroTabelaPessoas::usaDados(platform::db::DataSet& conjunto)
{
    dados = &conjunto;
    NomeDataSet = &conjunto;
}

QLineEdit* TfrmCadastroTabelaPessoas::texto(const char* campo, const QString& rotulo, int maximo, bool maiusculas)
{
    auto* ed = new QLineEdit(ficha);
    ed->setObjectName(QLatin1String(campo));
    const platform::db::FieldDef* def = dados ? dados->findFieldDef(QLatin1String(campo)) : nullptr;
    if (maximo > 0)
        ed->setMaxLength(maximo);
    else if (def && (def->type == platform::db::FieldType::VarChar || def->type == platform::db::FieldType::Char))
        ed->setMaxLength(def->size);
    if (maiusculas)
        connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
            const int pos = ed->cursorPosition();
            ed->setText(t.toUpper());
            ed->setCursorPosition(pos);
        });
    binder->bind(ed, QLatin1String(campo));
    formulario->addRow(rotulo, ed);
    titulo(campo, rotulo);
    cresceParaAFicha();
    return ed;
}

QComboBox* TfrmCadastroTabelaPessoas::lista(const char* campo, const QString& rotulo)
{
    auto* combo = new QComboBox(ficha);
    combo->setObjectName(QLatin1String(campo));
    combo->setMinimumContentsLength(30);
    binder->bind(combo, QLatin1String(campo));
    formulario->addRow(rotulo, combo);
    titulo(campo, rotulo);
    cresceParaAFicha();
    return combo;
}

void TfrmCadastroTabelaPessoas::cresceParaAFicha()
{
    // Every row at its full height: the window grows with the form (the
    // form's own margins and the page's frame around it).
    formulario->activate();
    const QSize ficha = formulario->totalSizeHint() + QSize(24, 48);
    if (ficha.height() > height() || ficha.width() > width())
        resize(std::max(width(), ficha.width()), std::max(height(), ficha.height()));
}

void TfrmCadastroTabelaPessoas::titulo(const char* campo, const QString& rotulo)
{
    if (!dados)
        return;
    if (auto* def = const_cast<platform::db::FieldDef*>(dados->findFieldDef(QLatin1String(campo)))) {
        QString limpo = rotulo;
        if (limpo.endsWith(QLatin1Char(':')))
            limpo.chop(1);
        def->displayLabel = limpo;
    }
}

void TfrmCadastroTabelaPessoas::enche(QComboBox* combo, const people::ItensLista& itens)
{
    const QVariant atual = combo->currentData();
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const people::ItemLista& i : itens)
        combo->addItem(i.texto, i.chave);
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmCadastroTabelaPessoas::enche(QComboBox* combo, const QString& consulta)
{
    enche(combo, people::ItensDaConsulta(shared::mainConnection().IBTransaction, consulta));
}

QWidget* TfrmCadastroTabelaPessoas::abreTela(const QString& classe)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || !shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    return menu->AbreTelaRegistrada(classe);
}
