/*
 * Declares two dialogs about correction letters, one that sends a letter and follows it and one
 * that lists letters for printing. Both take the operation's number through the Qt property
 * iidNfComercio, so an opener can hand it over by name without including this header. The setters
 * store the number and nothing else.
 */
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

// "Criar Carta de Correção": the letter of the operation's NF-e, sent into
// the transmitter's "Envio" and followed until the answer arrives.
class TfrmCriarCartaCorrecao : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio READ idNfComercio WRITE setIdNfComercio)
public:
    explicit TfrmCriarCartaCorrecao(QWidget* parent = nullptr);
    int idNfComercio() const { return id_; }
    // Triggers no load, so setting it on a dialog that is already filled does not by itself change
    // what is shown.
    void setIdNfComercio(int id) { id_ = id; }

    // Raw pointers with no destructor declared for them: each widget needs a Qt parent, which then
    // frees it.
    QLineEdit* edtChave = nullptr;
    QLineEdit* edtSequencia = nullptr;
    QPlainTextEdit* mmCorrecao = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnEnviar = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnAtualizar = nullptr;
    QPushButton* btnConsultarSituacao = nullptr;
    QPushButton* btnTutorial = nullptr;
    QPushButton* btnFechar = nullptr;
    QTimer* Timer1 = nullptr;

    void CarregarCartaCorrecao();
    void Atualizar();
    void btnEnviarClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Stays 0 until an operation is handed over.
    int id_ = 0;
    bool temSituacao_ = false;
};

// "Consultar Cartas de Correção": the operation's letters and the print of
// a registered one.
class TfrmConsultarCartasCorrecao : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio READ idNfComercio WRITE setIdNfComercio)
public:
    explicit TfrmConsultarCartasCorrecao(QWidget* parent = nullptr);
    int idNfComercio() const { return id_; }
    void setIdNfComercio(int id) { id_ = id; }

    QLineEdit* edtChave = nullptr;
    QTableWidget* grdCartas = nullptr;
    QPlainTextEdit* mmMotivo = nullptr;
    QPlainTextEdit* mmCorrecao = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnFechar = nullptr;

    void CarregarCartasCorrecao();
    void btnImprimirClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int id_ = 0;
};

namespace exchange::forms {
void installCartasCorrecao();
}
