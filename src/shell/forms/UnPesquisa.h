#pragma once

#include "platform/db/DataSet.h"
#include "shell/UnPesquisa.h"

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
// field's type, turned into the statement's condition (shell/UnPesquisa.h).

namespace shell {
// The three field lists of the search and sort dialogs: each empty list gets
// the labels, and lists beyond the dataset's number of fields stay closed.
void fillFieldCombos(const std::array<QComboBox*, 3>& combos, const QStringList& labels, int totalFields);
}  // namespace shell

namespace shell {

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
