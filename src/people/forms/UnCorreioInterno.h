#pragma once

#include "shell/forms/Aberturas.h"

#include "shell/forms/UnCadastroPadrao.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// "Mensagens": the internal mail of the logged user over
// DmDezeridi->IBQ_CorreioInterno. Every list holds only the messages the
// user sent or received; the text of an unread message shows only to its
// sender; the recipient reads it by "Ler Mensagem", which stamps the
// reading; only the sender's unread message may be changed or deleted.
class TfrmCorreioInterno : public TfrmCadastroPadrao, public shell::CorreioRecebido {
    Q_OBJECT
public:
    explicit TfrmCorreioInterno(QWidget* parent = nullptr);
    ~TfrmCorreioInterno() override;

    QString editar;  // "S" while "Ler Mensagem" records the reading

    QLineEdit* edtData = nullptr;
    QLineEdit* edtHora = nullptr;
    QLineEdit* edtRemetente = nullptr;
    QComboBox* lkDestinatario = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QLineEdit* edtDataLeitura = nullptr;
    QLineEdit* edtHoraLeitura = nullptr;
    QPushButton* btnLerMensagem = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnNaoLidas = nullptr;
    QPushButton* btnRecebidas = nullptr;
    QPushButton* btnEnviadas = nullptr;
    QPushButton* btnFechar = nullptr;
    QTableView* DBGrid1 = nullptr;

    // The control panel's opening: the first message after "Ler as
    // Mensagens".
    void CorreioInterno() override;
    void btnLerMensagemClick();
    void btnImprimirClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    int usuario() const;
    void aplicaVisibilidade();
    void estadoMudou();
    void carregaUsuarios();
    void ajustaGrade();
    void lista(int qual);
    void mostra(bool texto, bool ler, bool imprimir);

    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    bool emCancelamento_ = false;
};
