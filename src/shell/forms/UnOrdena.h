#pragma once

#include "platform/db/DataSet.h"
#include "shell/UnOrdena.h"

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

// The sort of the register screens: up to three fields of the active
// register, each ascending or descending, given to the dataset's statement
// (shell/UnOrdena.h).

namespace shell {

// The toolbar's Ordenar (F9): shows the sort dialog modally over the dataset
// of `dsAtual`. The dataset keeps the statement the dialog gave it. Nothing
// happens without a bound dataset. The caller refreshes its record count.
void Ordenar(platform::db::DataSource* dsAtual, QWidget* parent = nullptr);

}  // namespace shell

// The sort dialog.
class TfrmOrdena : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOrdena(platform::db::DataSource* dsAtual, QWidget* parent = nullptr);

    QComboBox* cb1;
    QComboBox* cb2;
    QComboBox* cb3;
    QCheckBox* ckbOrdem1;
    QCheckBox* ckbOrdem2;
    QCheckBox* ckbOrdem3;
    QPushButton* bttOrdena;
    QPushButton* bttAplicar;
    QPushButton* BitBtn1;

    // The order clause last built.
    QString sql;

public slots:
    // Fills the field lists and selects the first field in row 1; runs when
    // the dialog is first shown.
    void FormShow();
    void cb1Change();
    void cb2Change();
    void cb3Change();
    // Rewrites the dataset's order and reopens it; false when that failed
    // (the user was told).
    bool MontaQuery();
    // Applies, then closes.
    void bttOrdenaClick();
    // Applies; the dialog stays open.
    void bttAplicarClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* combo(int r) const;
    QCheckBox* inverse(int r) const;
    void MontaCombos();
    void comboChanged(int r);
    platform::db::DataSet* dataSet() const;

    platform::db::DataSource* dsAtual_;
    bool shown_ = false;
    bool filling_ = false;
};
