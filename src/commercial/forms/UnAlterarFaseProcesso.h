#pragma once

#include "commercial/UnAlterarFaseProcesso.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Alterar Fase do Processo Comercial": the phase, its date ("Hoje" puts
// today) and the observations of the operation; "Salvar" checks and saves
// them in one unit of work, "Fechar" leaves them as they were.
class TfrmAlterarFaseProcesso : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio MEMBER iidNfComercio)
public:
    explicit TfrmAlterarFaseProcesso(QWidget* parent = nullptr);
    int iidNfComercio = 0;
    QComboBox* lkFase = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtObservacoes = nullptr;
    QPushButton* btnHoje = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnFechar = nullptr;

    bool Salvar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int faseLida_ = 0;
};
