#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Selecione o Canal de Divulgação": the advertising channel of the
// operation, asked by Calcular when the operation type wants it. With the
// option -141 the dialog cannot be left without a channel; with -140 it
// can, and then nothing is chosen. The chosen channel is `canal` (0: none);
// the calculation writes it to the header.
class TfrmSelecionaCanalDivulgacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecionaCanalDivulgacao(int idOpcaoAcao, QWidget* parent = nullptr);

    int iidOpcaoAcao = 0;
    int canal = 0;
    QComboBox* lkCanalDivulgacao = nullptr;
    QPushButton* btnConfirmar = nullptr;

    void btnConfirmarClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool exigeCanalSemEscolha();
};

namespace commercial::forms {
// Makes the calculation ask this dialog for the channel.
void installSelecionaCanalDivulgacao();
}
