#include "shell/forms/UnPesquisa.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/ui/Messages.h"
#include "shared/UnFuncoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <stdexcept>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using shell::SearchEditor;

namespace {

// Layout of the rows: the editors sit right of the field lists.
constexpr int kRowTopPesquisa[3] = {39, 66, 95};
constexpr int kRowHeight = 21;
constexpr int kComboLeft = 32;
constexpr int kComboWidth = 236;
constexpr int kEditorLeft = 276;
constexpr int kSingleWidth = 264;
constexpr int kRangeWidth = 107;
constexpr int kRangeSecondLeft = 410;
constexpr int kRangeLabelLeft = 393;

const QString kDateMask = QStringLiteral("99/99/9999");
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Runs a button's work: a refusal already told stops silently, any other
// failure is shown with its own text. False when the work failed.
template <class Work>
bool guardedPesquisa(Work&& work)
{
    try {
        work();
        return true;
    } catch (const platform::SilentAbort&) {
    } catch (const std::exception& e) {
        platform::ui::messageBox(QString::fromUtf8(e.what()), platform::ui::Icon::Error);
    }
    return false;
}

QLocale numberLocale()
{
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// A date in a masked edit; blank reads as the null date.
QDate editedDate(const QLineEdit* edit)
{
    const QString text = edit->displayText();
    QString digits = text;
    digits.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    if (digits.isEmpty())
        return QDate();
    const QDate date = QDate::fromString(text, kDateFormat);
    if (!date.isValid())
        throw platform::ConversionError(
            (QLatin1Char('\'') + text + QStringLiteral("' não é uma data válida")).toStdString());
    return date;
}

}  // namespace

namespace shell {

void Pesquisar(platform::db::DataSource* dsAtual, const QString& mywhere, QWidget* parent)
{
    if (!dsAtual || !dsAtual->dataSet())
        return;
    TfrmPesquisa dialog(dsAtual, mywhere, parent);
    platform::ui::execDialog(dialog);
}

}  // namespace shell

// --- the dialog -------------------------------------------------------------

// The editors of one row; all null while the row has none.
struct TfrmPesquisa::Row {
    SearchEditor kind = SearchEditor::Text;
    bool built = false;
    QLineEdit* me = nullptr;          // text, memo, plain text
    QDoubleSpinBox* ce = nullptr;     // number from
    QDoubleSpinBox* ceb = nullptr;    // number to
    QLineEdit* de = nullptr;          // date from
    QLineEdit* deb = nullptr;         // date to
    QLabel* lb = nullptr;             // "à" between a range's editors
    QComboBox* lc = nullptr;          // lookup list
    std::unique_ptr<platform::db::Query> ib;  // its rows
    QCheckBox* ch = nullptr;          // flag
};

TfrmPesquisa::TfrmPesquisa(platform::db::DataSource* dsAtual, const QString& mywhere, QWidget* parent)
    : QDialog(parent), dsAtual_(dsAtual), mywhere_(mywhere)
{
    setObjectName(QStringLiteral("frmPesquisa"));
    setWindowTitle(QStringLiteral("Pesquisar os Registros da Tabela"));
    setModal(true);
    for (auto& r : rows_)
        r = std::make_unique<Row>();

    auto* tituloCampo = new QLabel(QStringLiteral("Campo para Pesquisar"), this);
    tituloCampo->setGeometry(kComboLeft, 16, kComboWidth, 17);
    auto* tituloConteudo = new QLabel(QStringLiteral("Conteúdo a Pesquisar"), this);
    tituloConteudo->setGeometry(kEditorLeft, 16, kSingleWidth, 17);

    QComboBox** combos[3] = {&cb1, &cb2, &cb3};
    const char* ordinals[3] = {"1º", "2º", "3º"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(ordinals[i]), this);
        label->setGeometry(8, kRowTopPesquisa[i] + 2, 22, 17);
        auto* cb = new QComboBox(this);
        cb->setObjectName(QStringLiteral("cb%1").arg(i + 1));
        cb->setToolTip(QStringLiteral("Selecione o Campo para Pesquisa"));
        cb->setGeometry(kComboLeft, kRowTopPesquisa[i], kComboWidth, kRowHeight);
        *combos[i] = cb;
    }
    connect(cb1, &QComboBox::currentIndexChanged, this, &TfrmPesquisa::cb1Change);
    connect(cb2, &QComboBox::currentIndexChanged, this, &TfrmPesquisa::cb2Change);
    connect(cb3, &QComboBox::currentIndexChanged, this, &TfrmPesquisa::cb3Change);

    auto button = [this](const QString& name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(left, 132, 96, 27);
        return b;
    };
    bttPesquisar = button(QStringLiteral("bttPesquisar"), QStringLiteral("&Pesquisar"), 110);
    bttAplicar = button(QStringLiteral("bttAplicar"), QStringLiteral("&Aplicar"), 212);
    bttMostrarTodos = button(QStringLiteral("bttMostrarTodos"), QStringLiteral("&Mostrar Todos"), 314);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&Fechar"), 416);
    connect(bttPesquisar, &QPushButton::clicked, this, &TfrmPesquisa::bttPesquisarClick);
    connect(bttAplicar, &QPushButton::clicked, this, &TfrmPesquisa::bttAplicarClick);
    connect(bttMostrarTodos, &QPushButton::clicked, this, &TfrmPesquisa::bttMostrarTodosClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmPesquisa::BitBtn1Click);

    setFixedSize(kEditorLeft + kSingleWidth + 12, 170);
}

TfrmPesquisa::~TfrmPesquisa() = default;

TfrmPesquisa::Row& TfrmPesquisa::row(int r) const { return *rows_[size_t(r - 1)]; }

namespace shell {

void fillFieldCombos(const std::array<QComboBox*, 3>& combos, const QStringList& labels, int totalFields)
{
    for (QComboBox* cb : combos) {
        if (!cb->currentText().isEmpty())
            continue;
        cb->clear();
        cb->addItems(labels);
        cb->setCurrentIndex(-1);
    }
    // Rows beyond the dataset's number of fields stay closed.
    for (int r = 0; r < 3; ++r) {
        const bool enabled = r < totalFields;
        combos[size_t(r)]->setEnabled(enabled);
        combos[size_t(r)]->setStyleSheet(enabled ? QString() : QStringLiteral("QComboBox { background-color: silver; }"));
    }
}

}  // namespace shell

QComboBox* TfrmPesquisa::combo(int r) const { return r == 1 ? cb1 : r == 2 ? cb2 : cb3; }

DataSet* TfrmPesquisa::dataSet() const { return dsAtual_ ? dsAtual_->dataSet() : nullptr; }

void TfrmPesquisa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmPesquisa::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        BitBtn1Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bttPesquisarClick();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmPesquisa::FormShow()
{
    shown_ = true;
    MontaCombos();
    if (cb1->count() > 0) {
        filling_ = true;
        cb1->setCurrentIndex(0);
        filling_ = false;
    }
    guardedPesquisa([&] { VerificaTipoCampo(1); });
    focusFirstEditor();
}

void TfrmPesquisa::MontaCombos()
{
    const DataSet* ds = dataSet();
    const QStringList labels = ds ? shell::searchFieldLabels(*ds) : QStringList();
    filling_ = true;
    shell::fillFieldCombos({cb1, cb2, cb3}, labels, ds ? int(ds->fieldDefs().size()) : 0);
    filling_ = false;
}

void TfrmPesquisa::cb1Change() { comboChanged(1); }
void TfrmPesquisa::cb2Change() { comboChanged(2); }
void TfrmPesquisa::cb3Change() { comboChanged(3); }

void TfrmPesquisa::comboChanged(int r)
{
    if (filling_)
        return;
    guardedPesquisa([&] {
        // One field is shown in one row only: the row changed last keeps it.
        const QString text = combo(r)->currentText();
        for (int other = 1; other <= 3; ++other) {
            if (other == r || text.isEmpty() || combo(other)->currentText() != text)
                continue;
            filling_ = true;
            combo(other)->setCurrentIndex(-1);
            filling_ = false;
            VerificaTipoCampo(other);
        }
        VerificaTipoCampo(r);
        VerificaCamposBrancos();
        MontaCombos();
    });
}

void TfrmPesquisa::VerificaTipoCampo(int r)
{
    ExcluiCamposSobrepostos(r);
    const DataSet* ds = dataSet();
    if (!ds)
        return;
    const FieldDef* field = shell::searchField(*ds, combo(r)->currentText());
    if (!field)
        return;
    const SearchEditor kind = shell::searchEditorFor(*field);
    if (kind == SearchEditor::LookupList)
        LookupAtual = field->name;
    MontaConteudoPesquisa(r, *field, kind);
}

void TfrmPesquisa::ExcluiCamposSobrepostos(int r)
{
    Row& ed = row(r);
    for (QWidget* w : std::initializer_list<QWidget*>{ed.me, ed.ce, ed.ceb, ed.de, ed.deb, ed.lb, ed.lc, ed.ch})
        delete w;
    ed.me = nullptr;
    ed.ce = ed.ceb = nullptr;
    ed.de = ed.deb = nullptr;
    ed.lb = nullptr;
    ed.lc = nullptr;
    ed.ib.reset();
    ed.ch = nullptr;
    ed.built = false;
}

void TfrmPesquisa::VerificaCamposBrancos()
{
    for (int r = 1; r <= 3; ++r)
        if (combo(r)->currentText().isEmpty())
            ExcluiCamposSobrepostos(r);
}

void TfrmPesquisa::MontaConteudoPesquisa(int r, const FieldDef& field, SearchEditor kind)
{
    ExcluiCamposSobrepostos(r);
    Row& ed = row(r);
    const int top = kRowTopPesquisa[r - 1];
    const QString n = QString::number(r);
    QWidget* first = nullptr;
    QWidget* second = nullptr;

    auto rangeLabel = [&] {
        ed.lb = new QLabel(QStringLiteral("à"), this);
        ed.lb->setObjectName(QStringLiteral("lb") + n);
        QFont bold = ed.lb->font();
        bold.setBold(true);
        bold.setPointSize(10);
        ed.lb->setFont(bold);
        ed.lb->setGeometry(kRangeLabelLeft, top + 2, kRangeSecondLeft - kRangeLabelLeft, 17);
        ed.lb->show();
    };

    switch (kind) {
    case SearchEditor::Text:
    case SearchEditor::Memo:
    case SearchEditor::PlainText:
        ed.me = new QLineEdit(this);
        if (kind == SearchEditor::Text)
            ed.me->setObjectName(QStringLiteral("me") + n);
        else if (kind == SearchEditor::Memo)
            ed.me->setObjectName(QStringLiteral("memo") + n);
        ed.me->setGeometry(kEditorLeft, top, kSingleWidth, kRowHeight);
        first = ed.me;
        break;
    case SearchEditor::NumberRange: {
        const int decimals = shell::searchFieldIsInteger(field) ? 0 : 2;
        auto number = [&](const QString& name, int left, double value) {  // a start value; the typed one is read from the text
            auto* ce = new QDoubleSpinBox(this);
            ce->setObjectName(name);
            ce->setLocale(numberLocale());
            ce->setDecimals(decimals);
            const double limite = shell::kSearchNumberLimit.toDouble();  // the spin box's range is double; 14 digits are exact
            ce->setRange(-limite, limite);
            ce->setButtonSymbols(QAbstractSpinBox::NoButtons);
            ce->setAlignment(Qt::AlignRight);
            ce->setValue(value);
            ce->setGeometry(left, top, kRangeWidth, kRowHeight);
            return ce;
        };
        ed.ce = number(QStringLiteral("ce") + n, kEditorLeft, 0);
        ed.ceb = number(QStringLiteral("ce") + n + QLatin1Char('b'), kRangeSecondLeft, 9999999);
        rangeLabel();
        first = ed.ce;
        second = ed.ceb;
        break;
    }
    case SearchEditor::DateRange:
    case SearchEditor::DateTimeRange: {
        auto date = [&](const QString& name, int left) {
            auto* de = new QLineEdit(this);
            de->setObjectName(name);
            de->setInputMask(kDateMask);
            de->setText(shared::hoje().toString(kDateFormat));
            de->setGeometry(left, top, kRangeWidth, kRowHeight);
            return de;
        };
        ed.de = date(QStringLiteral("de") + n, kEditorLeft);
        ed.deb = date(QStringLiteral("de") + n + QLatin1Char('b'), kRangeSecondLeft);
        rangeLabel();
        first = ed.de;
        second = ed.deb;
        break;
    }
    case SearchEditor::LookupList: {
        ed.lc = new QComboBox(this);
        ed.lc->setObjectName(QStringLiteral("lc") + n);
        ed.lc->setGeometry(kEditorLeft, top, kSingleWidth, kRowHeight);
        ed.lc->setMaxVisibleItems(r == 1 ? 10 : 8);
        first = ed.lc;
        if (platform::db::Query* source = field.lookupDataSet) {
            // A private copy of the lookup's statement, so the lookup dataset
            // itself is left as it is.
            ed.ib = std::make_unique<platform::db::Query>(source->database(), source->transaction());
            ed.ib->setSql(source->sqlText());
            ed.ib->setRowRestriction(source->rowRestrictionAlias(), source->rowRestriction());
            for (const QString& p : source->paramNames())
                ed.ib->setParam(p, source->param(p));
            ed.ib->open();
            const QStringList keys = shell::searchKeyFields(field.lookupKeyFields);
            while (!ed.ib->eof()) {
                QVariantList key;
                for (const QString& k : keys)
                    key << ed.ib->fieldByName(k).value();
                ed.lc->addItem(ed.ib->fieldByName(field.lookupResultField).asString(), key);
                ed.ib->next();
            }
        }
        ed.lc->setCurrentIndex(-1);
        break;
    }
    case SearchEditor::CheckBox:
        ed.ch = new QCheckBox(this);
        ed.ch->setObjectName(QStringLiteral("ch") + n);
        ed.ch->setChecked(true);
        ed.ch->setGeometry(kEditorLeft, top, kRowHeight, kRowHeight);
        first = ed.ch;
        break;
    }
    ed.kind = kind;
    ed.built = true;

    // Tab order: the row's field list, then its editors.
    for (QWidget* w : {first, second})
        if (w)
            w->show();
    if (first)
        QWidget::setTabOrder(combo(r), first);
    if (first && second)
        QWidget::setTabOrder(first, second);
}

void TfrmPesquisa::focusFirstEditor()
{
    const Row& ed = row(1);
    for (QWidget* w : std::initializer_list<QWidget*>{ed.me, ed.ce, ed.de, ed.lc, ed.ch})
        if (w) {
            w->setFocus();
            return;
        }
}

bool TfrmPesquisa::rowEditor(int r, SearchEditor& kind) const
{
    const Row& ed = row(r);
    kind = ed.kind;
    return ed.built;
}

shell::SearchRow TfrmPesquisa::rowValue(int r) const
{
    const Row& ed = row(r);
    shell::SearchRow value;
    // A row without an editor (its field has none) counts as empty.
    if (!ed.built)
        return value;
    value.label = combo(r)->currentText();
    if (ed.me)
        value.text = ed.me->text();
    if (ed.ce)
        value.from = platform::Decimal::fromBrazilian(ed.ce->cleanText());
    if (ed.ceb)
        value.to = platform::Decimal::fromBrazilian(ed.ceb->cleanText());
    if (ed.de)
        value.dateFrom = editedDate(ed.de);
    if (ed.deb)
        value.dateTo = editedDate(ed.deb);
    if (ed.lc && ed.lc->currentIndex() >= 0)
        value.lookupKey = ed.lc->currentData().toList();
    if (ed.ch)
        value.checked = ed.ch->isChecked();
    return value;
}

bool TfrmPesquisa::aplicar()
{
    return guardedPesquisa([&] {
        DataSet* ds = dataSet();
        if (!ds)
            return;
        std::vector<shell::SearchRow> rows;
        for (int r = 1; r <= 3; ++r)
            rows.push_back(rowValue(r));
        const QString clause = shell::searchWhereClause(*ds, rows, mywhere_);
        const QString statement = ds->sqlText();
        ds->close();
        ds->setSql(shell::replaceWhereClause(statement, clause));
        ds->open();
    });
}

void TfrmPesquisa::bttAplicarClick() { aplicar(); }

void TfrmPesquisa::bttPesquisarClick()
{
    if (aplicar())
        accept();
}

void TfrmPesquisa::bttMostrarTodosClick()
{
    const bool done = guardedPesquisa([&] {
        DataSet* ds = dataSet();
        if (!ds)
            return;
        const QString statement = ds->sqlText();
        ds->close();
        ds->setSql(shell::replaceWhereClause(statement, shell::showAllWhereClause(mywhere_)));
        ds->open();
    });
    if (done)
        accept();
}

void TfrmPesquisa::BitBtn1Click() { reject(); }
