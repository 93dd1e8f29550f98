#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The two small dialogs a task opens on its person: one list, "Salvar"
// (refused with nothing chosen; the change is committed at once) and
// "&Fechar". it_iidPessoa is the person, set before showing.
class TfrmDialogoPessoaTarefa : public QDialog {
    Q_OBJECT
public:
    int it_iidPessoa = 0;
    QLabel* lblCampo = nullptr;
    QComboBox* lkValor = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnFechar = nullptr;

    void btnSalvarClick();

protected:
    TfrmDialogoPessoaTarefa(QWidget* parent, bool potencial);
    void showEvent(QShowEvent* event) override;

private:
    bool potencial_;
};

// "Alterar o potencial comercial".
class TfrmAlterarPotencialComercialPessoaTarefa : public TfrmDialogoPessoaTarefa {
    Q_OBJECT
public:
    explicit TfrmAlterarPotencialComercialPessoaTarefa(QWidget* parent = nullptr) : TfrmDialogoPessoaTarefa(parent, true) {}
};

// "Alterar a situação da pessoa" (its label from the parameter NM_ST_PESSOA).
class TfrmAlterarSituacaoPessoaTarefa : public TfrmDialogoPessoaTarefa {
    Q_OBJECT
public:
    explicit TfrmAlterarSituacaoPessoaTarefa(QWidget* parent = nullptr) : TfrmDialogoPessoaTarefa(parent, false) {}
};
