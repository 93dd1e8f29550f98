#pragma once

#include "shell/forms/UnPesquisaRegistro.h"

class QComboBox;
class QLineEdit;

// Finds a cost centre by its accounting code, group or part of its name; a
// known code confirmed from its field is taken without a search.
class TfrmPesquisaCentroCusto : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfrmPesquisaCentroCusto(QWidget* parent = nullptr);

    // The chosen cost centre; 0 when none was chosen.
    int iidCentroCusto = 0;

    QLineEdit* edtCodigo = nullptr;
    QComboBox* lcGrupoCusto = nullptr;
    QLineEdit* edtParteNome = nullptr;

    void Confirmar() override;
    void NovaPesquisa() override;

protected:
    shell::PesquisaSql montaSql() override;
    platform::db::Transaction* transacao() override;
    void reabreListas() override;
    void teclaEsc() override {}
};
