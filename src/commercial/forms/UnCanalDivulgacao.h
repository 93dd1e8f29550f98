#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QCheckBox;
class QLineEdit;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Canais de Divulgação": the advertising channels an operation records
// (DmDezeridi->IBQ_CanalDivulgacao), kept through the record toolbar; a
// new channel starts active.
class TfrmCanalDivulgacao : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCanalDivulgacao(QWidget* parent = nullptr);

    QLineEdit* DBEdit1 = nullptr;     // DS_CANAL_DIVULGACAO
    QCheckBox* DBCheckBox1 = nullptr;  // ST_ATIVO
    QTableView* DBGrid1 = nullptr;

    // Between the grid and the record view.

protected:
    void FormShow() override;

private:
    platform::ui::FieldBinder* binder_ = nullptr;
};

namespace commercial::forms {
void installCanalDivulgacao();
}
