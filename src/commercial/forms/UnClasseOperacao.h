#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QLineEdit;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Classes de Operação": the classes an operation type may belong to
// (DmDezeridi->IBQ_Classe_Operacao), kept through the record toolbar; the
// record view edits the description, the grid lists it.
class TfrmClasseOperacao : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmClasseOperacao(QWidget* parent = nullptr);

    QLineEdit* DBEdit1 = nullptr;  // DS_CLASSE_OPERACAO
    QTableView* DBGrid1 = nullptr;

    // Back to the record view on the row double-clicked.

protected:
    void FormShow() override;

private:
    platform::ui::FieldBinder* binder_ = nullptr;
};
