#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Confirmação para Impressão": the number, series and model of the
// document before it is printed; bImprimir is true only after "Sim".
class TfrmConfirmaImpressaoNF : public QDialog {
    Q_OBJECT

public:
    explicit TfrmConfirmaImpressaoNF(QWidget* parent = nullptr);
    bool bImprimir = false;
    QLabel* lblNumeroNota = nullptr;
    QLabel* lblSerie = nullptr;
    QLabel* lblModelo = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sim"
    QPushButton* BitBtn2 = nullptr;  // "&Não"
};

// The NF-e's process log ("Log do Envio da NFe"), one window at a time.
class TfrmLogImpressaoNFe : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString titulo READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(QString texto READ texto WRITE setTexto)

public:
    explicit TfrmLogImpressaoNFe(QWidget* parent = nullptr);
    QString texto() const;
    // Clears the memo and adds the log's lines.
    void setTexto(const QString& texto);
    QPlainTextEdit* meLog = nullptr;
};

// "Recuperar NF-e Excluída": the number an operation without one gets back
// (exchange::RecuperaNumeroNFe); accepted only when it was written.
class TfrmRecuperarNFeExcluida : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio MEMBER it_iID_NF_COMERCIO)

public:
    explicit TfrmRecuperarNFeExcluida(QWidget* parent = nullptr);
    int it_iID_NF_COMERCIO = 0;
    QSpinBox* ceNoDoc = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    void btnSalvarClick();
};

namespace exchange::forms {
void installJanelasImpressaoNFe();
}
