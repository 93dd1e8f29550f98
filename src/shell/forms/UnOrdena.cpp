#include "shell/forms/UnOrdena.h"
#include "shell/forms/UnPesquisa.h"

#include "platform/core/Abort.h"
#include "platform/ui/Messages.h"
#include "shared/UnFuncoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;

namespace {

constexpr int kRowTop[3] = {36, 63, 90};

template <class Work>
bool guarded(Work&& work)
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

}  // namespace

namespace shell {

void Ordenar(platform::db::DataSource* dsAtual, QWidget* parent)
{
    if (!dsAtual || !dsAtual->dataSet())
        return;
    TfrmOrdena dialog(dsAtual, parent);
    platform::ui::execDialog(dialog);
}

}  // namespace shell

// --- the dialog -------------------------------------------------------------

TfrmOrdena::TfrmOrdena(platform::db::DataSource* dsAtual, QWidget* parent) : QDialog(parent), dsAtual_(dsAtual)
{
    setObjectName(QStringLiteral("frmOrdena"));
    setWindowTitle(QStringLiteral("Ordenar os Registros da Tabela"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("Campos Para Ordenar"), this);
    titulo->setGeometry(32, 12, 240, 17);

    QComboBox** combos[3] = {&cb1, &cb2, &cb3};
    QCheckBox** checks[3] = {&ckbOrdem1, &ckbOrdem2, &ckbOrdem3};
    const char* ordinals[3] = {"1º", "2º", "3º"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(ordinals[i]), this);
        label->setGeometry(8, kRowTop[i] + 2, 22, 17);
        auto* cb = new QComboBox(this);
        cb->setObjectName(QStringLiteral("cb%1").arg(i + 1));
        cb->setToolTip(QStringLiteral("Selecione o Campo para Ordenar"));
        cb->setGeometry(32, kRowTop[i], 236, 21);
        *combos[i] = cb;
        auto* ck = new QCheckBox(QStringLiteral("Ordem inversa"), this);
        ck->setObjectName(QStringLiteral("ckbOrdem%1").arg(i + 1));
        ck->setGeometry(280, kRowTop[i], 110, 21);
        *checks[i] = ck;
    }
    QWidget::setTabOrder(cb1, ckbOrdem1);
    QWidget::setTabOrder(ckbOrdem1, cb2);
    QWidget::setTabOrder(cb2, ckbOrdem2);
    QWidget::setTabOrder(ckbOrdem2, cb3);
    QWidget::setTabOrder(cb3, ckbOrdem3);
    connect(cb1, &QComboBox::currentIndexChanged, this, &TfrmOrdena::cb1Change);
    connect(cb2, &QComboBox::currentIndexChanged, this, &TfrmOrdena::cb2Change);
    connect(cb3, &QComboBox::currentIndexChanged, this, &TfrmOrdena::cb3Change);

    auto button = [this](const QString& name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(left, 126, 96, 27);
        return b;
    };
    bttOrdena = button(QStringLiteral("bttOrdena"), QStringLiteral("&Ordenar"), 42);
    bttAplicar = button(QStringLiteral("bttAplicar"), QStringLiteral("&Aplicar"), 144);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&Fechar"), 246);
    connect(bttOrdena, &QPushButton::clicked, this, &TfrmOrdena::bttOrdenaClick);
    connect(bttAplicar, &QPushButton::clicked, this, &TfrmOrdena::bttAplicarClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmOrdena::BitBtn1Click);

    setFixedSize(400, 164);
}

QComboBox* TfrmOrdena::combo(int r) const { return r == 1 ? cb1 : r == 2 ? cb2 : cb3; }

QCheckBox* TfrmOrdena::inverse(int r) const { return r == 1 ? ckbOrdem1 : r == 2 ? ckbOrdem2 : ckbOrdem3; }

DataSet* TfrmOrdena::dataSet() const { return dsAtual_ ? dsAtual_->dataSet() : nullptr; }

void TfrmOrdena::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shown_)
        FormShow();
}

void TfrmOrdena::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        BitBtn1Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bttOrdenaClick();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmOrdena::FormShow()
{
    shown_ = true;
    MontaCombos();
    if (cb1->count() > 0) {
        filling_ = true;
        cb1->setCurrentIndex(0);
        filling_ = false;
    }
    cb1->setFocus();
}

void TfrmOrdena::MontaCombos()
{
    const DataSet* ds = dataSet();
    const QStringList labels = ds ? shell::sortFieldLabels(*ds) : QStringList();
    filling_ = true;
    shell::fillFieldCombos({cb1, cb2, cb3}, labels, ds ? int(ds->fieldDefs().size()) : 0);
    filling_ = false;
}

void TfrmOrdena::cb1Change() { comboChanged(1); }
void TfrmOrdena::cb2Change() { comboChanged(2); }
void TfrmOrdena::cb3Change() { comboChanged(3); }

void TfrmOrdena::comboChanged(int r)
{
    if (filling_)
        return;
    // One field is shown in one row only: the row changed last keeps it.
    const QString text = combo(r)->currentText();
    filling_ = true;
    for (int other = 1; other <= 3; ++other)
        if (other != r && !text.isEmpty() && combo(other)->currentText() == text)
            combo(other)->setCurrentIndex(-1);
    filling_ = false;
    MontaCombos();
}

bool TfrmOrdena::MontaQuery()
{
    return guarded([&] {
        DataSet* ds = dataSet();
        if (!ds)
            return;
        std::vector<shell::SortRow> rows;
        for (int r = 1; r <= 3; ++r)
            rows.push_back({combo(r)->currentText(), inverse(r)->isChecked()});
        sql = shell::sortOrderClause(*ds, rows);
        const QString statement = ds->sqlText();
        ds->close();
        ds->setSql(shell::replaceOrderClause(statement, sql));
        ds->open();
    });
}

void TfrmOrdena::bttOrdenaClick()
{
    if (MontaQuery())
        accept();
}

void TfrmOrdena::bttAplicarClick() { MontaQuery(); }

void TfrmOrdena::BitBtn1Click() { reject(); }
