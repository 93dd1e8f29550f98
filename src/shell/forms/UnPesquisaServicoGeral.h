#pragma once

#include "shell/forms/UnPesquisaRegistro.h"

class QComboBox;
class QLineEdit;

// Finds a service by parts or the beginning of its name, its codes, group
// or cost centre. Enter searches from a filter and confirms from the grid.
class TfrmPesquisaServicoGeral : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfrmPesquisaServicoGeral(QWidget* parent = nullptr);

    // The chosen service; 0 when none was chosen.
    int it_iidServico = 0;
    // The last statement run.
    QString it_sSql;

    QLineEdit* edtPartesNome = nullptr;
    QLineEdit* edtCodigoInterno = nullptr;
    QLineEdit* edtInicioNome = nullptr;
    QLineEdit* edtInicioCodigo = nullptr;
    QLineEdit* edtCodigoIssqn = nullptr;
    QLineEdit* edtCodigoComplementar = nullptr;
    QLineEdit* edtCodigoNbs = nullptr;
    QComboBox* lcGrupoServico = nullptr;
    QComboBox* lcCentroCusto = nullptr;

    void Confirmar() override;
    void NovaPesquisa() override;

protected:
    shell::PesquisaSql montaSql() override;
    void reabreListas() override;
    void teclaEnter() override;
};
