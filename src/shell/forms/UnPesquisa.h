#pragma once

#include "platform/db/DataSet.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The generic search of the register screens: up to three conditions, each a
// field of the active register's dataset with a value editor made for the
// field's type, turned into the statement's "where" clause.

namespace shell {
// The three field lists of the search and sort dialogs: each empty list gets
// the labels, and lists beyond the dataset's number of fields stay closed.
void fillFieldCombos(const std::array<QComboBox*, 3>& combos, const QStringList& labels, int totalFields);
}  // namespace shell

namespace shell {

// The value editor the search gives a field.
enum class SearchEditor {
    Text,           // text columns: a case-insensitive "contains"
    Memo,           // text blobs: a case-sensitive "contains"
    PlainText,      // client-side (calculated) fields: no column to search, no condition
    NumberRange,    // numbers: from .. to
    DateRange,      // dates: from .. to
    DateTimeRange,  // date-times: from 00:00:00 .. to 23:59:59
    LookupList,     // lookup fields: one row of the lookup dataset
    CheckBox,       // flags (text fields tagged 1): "S" when ticked
};

// The editor for a declared field. Throws std::runtime_error
// "Tipo de Campo não encontrado." for a type the search has no editor for
// (times, Booleans).
SearchEditor searchEditorFor(const platform::db::FieldDef& field);

// The labels the search offers, in field order: fields given a caption
// (display label other than the name), except binary blobs and keys (names
// beginning with "ID").
QStringList searchFieldLabels(const platform::db::DataSet& dataSet);

// The offered field shown under a label (the last one when labels repeat);
// null for a label that names none.
const platform::db::FieldDef* searchField(const platform::db::DataSet& dataSet, const QString& label);

// What one row of the search holds; only the members of its editor count.
struct SearchRow {
    QString label;              // empty: the row is empty
    QString text;               // Text, Memo
    double from = 0;            // NumberRange
    double to = 0;
    QDate dateFrom;             // DateRange, DateTimeRange; a null date is a blank editor
    QDate dateTo;
    QVariantList lookupKey;     // LookupList: the chosen row's key values; empty when none
    bool checked = true;        // CheckBox
};

// The register's fixed condition: `mywhere` without its first five
// characters (the word "where"); empty when there is none or when `mywhere`
// holds the quick search's marker "BUSCARAPIDA".
QString fixedCondition(const QString& mywhere);

// The clause " where ..." that the rows give over the dataset's fields,
// after the fixed condition of `mywhere`. Values enter the text quoted; field
// names come only from the dataset's fields. All rows empty gives
// " where 0=1 " (nothing found), with the fixed condition after it.
QString searchWhereClause(const platform::db::DataSet& dataSet, const std::vector<SearchRow>& rows,
                          const QString& mywhere);

// " where 0=0 " followed by the fixed condition: the register's own filter.
QString showAllWhereClause(const QString& mywhere);

// The statement cut before its first lower-case "where" (its conditions and
// ordering dropped), followed by the clause. A statement without "where"
// keeps everything before its order clause.
QString replaceWhereClause(const QString& statement, const QString& clause);

// The toolbar's Pesquisar (F8): shows the search dialog modally over the
// dataset of `dsAtual` with the register's fixed condition `mywhere`. The
// dataset keeps the statement the dialog gave it. Nothing happens without a
// bound dataset. The caller refreshes its record count afterwards.
void Pesquisar(platform::db::DataSource* dsAtual, const QString& mywhere, QWidget* parent = nullptr);

}  // namespace shell

// The search dialog. The editors of row r (1 to 3) are found by name: text
// "me<r>" (memo "memo<r>"; a calculated field's edit has no name), number
// range "ce<r>" and "ce<r>b", date range "de<r>" and "de<r>b" with the label
// "lb<r>", lookup list "lc<r>", flag "ch<r>".
class TfrmPesquisa : public QDialog {
    Q_OBJECT
public:
    TfrmPesquisa(platform::db::DataSource* dsAtual, const QString& mywhere, QWidget* parent = nullptr);
    ~TfrmPesquisa() override;

    QComboBox* cb1;
    QComboBox* cb2;
    QComboBox* cb3;
    QPushButton* bttPesquisar;
    QPushButton* bttAplicar;
    QPushButton* bttMostrarTodos;
    QPushButton* BitBtn1;

    // The lookup field for which the last lookup list was made.
    QString LookupAtual;

    // What the row's editors hold now. Throws platform::ConversionError for
    // a date editor holding no valid date.
    shell::SearchRow rowValue(int row) const;
    // The editor kind of a row; false when the row has no editor.
    bool rowEditor(int row, shell::SearchEditor& kind) const;

public slots:
    // Fills the field lists, selects the first field in row 1 and builds its
    // editor; runs when the dialog is first shown.
    void FormShow();
    void cb1Change();
    void cb2Change();
    void cb3Change();
    // Applies the rows to the dataset; the dialog stays open.
    void bttAplicarClick();
    // Applies, then closes.
    void bttPesquisarClick();
    // Restores the register's own filter, then closes.
    void bttMostrarTodosClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row;
    Row& row(int r) const;
    QComboBox* combo(int r) const;
    void MontaCombos();
    void VerificaTipoCampo(int r);
    void MontaConteudoPesquisa(int r, const platform::db::FieldDef& field, shell::SearchEditor kind);
    void ExcluiCamposSobrepostos(int r);
    void VerificaCamposBrancos();
    void comboChanged(int r);
    void focusFirstEditor();
    // Rewrites and reopens the dataset; false when it failed (the user was told).
    bool aplicar();
    platform::db::DataSet* dataSet() const;

    platform::db::DataSource* dsAtual_;
    QString mywhere_;
    std::array<std::unique_ptr<Row>, 3> rows_;
    bool shown_ = false;
    bool filling_ = false;
};
