#pragma once

#include "commercial/UnConferenciaEntrada.h"

#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace commercial::forms {

// What sounds the conference's alarm: plays the file without waiting for it
// to end. The program's is Qt Multimedia's QSoundEffect; tests put their own.
class AlarmeConferencia {
public:
    virtual ~AlarmeConferencia() = default;
    virtual void toca(const QString& arquivo) = 0;
};
using FabricaAlarmeConferencia = std::function<std::unique_ptr<AlarmeConferencia>()>;
// Replaces how each conference makes its alarm; empty restores the sound.
void setAlarmeConferencia(FabricaAlarmeConferencia fabrica);

}  // namespace commercial::forms

// "Conferência para Entrada de Produtos": the clerk, called by a blinking
// and sounding alarm, states whether the product's text, photo and
// attachment are right and records its weight and dimensions, or cancels
// the line. It closes only confirmed or cancelled.
class TfrmConfEntradaProduto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfEntradaProduto(QWidget* parent = nullptr);
    ~TfrmConfEntradaProduto() override;

    int iidProduto = 0;
    // The server's data folder ("alarm.wav", "Produtos/"); read when shown
    // unless set.
    QString pastaDados;

    bool bFoto = false;
    bool bConfirmacao = false;
    bool bCancelarConferenciaProduto = false;
    int iCor = 0;
    commercial::ProdutoConferencia produto;
    QString arquivoFoto;

    QPlainTextEdit* mmEspecificacoesTecnicas = nullptr;
    QButtonGroup* rgEspecificacoes = nullptr;
    QLabel* imgProduto = nullptr;
    QButtonGroup* rgFoto = nullptr;
    QPushButton* btnMostrarFotoProduto = nullptr;
    QPushButton* btnConsultaSite = nullptr;
    QButtonGroup* rgAnexo = nullptr;
    QLineEdit* edtPesoBruto = nullptr;
    QPushButton* btnSugerirPesoBruto = nullptr;
    QLineEdit* edtComprimento = nullptr;
    QLineEdit* edtAltura = nullptr;
    QLineEdit* edtLargura = nullptr;
    QPushButton* btnSugerirMedidas = nullptr;
    QPlainTextEdit* mmInformacoesCompl = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnDesligarAlarme = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1Timer();
    bool btnConfirmarClick();
    void BitBtn1Click();
    void btnDesligarAlarmeClick();
    void btnSugerirPesoBrutoClick();
    void btnSugerirMedidasClick();
    void btnMostrarFotoProdutoClick();
    void btnConsultaSiteClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void saiDoNumero(QLineEdit* caixa);
    bool podeFechar();
    std::unique_ptr<commercial::forms::AlarmeConferencia> alarme_;
};

// "Foto do Produto": the conference's product photo at its own size; Esc
// closes it.
class TfrmFotoProdutoConf : public QDialog {
    Q_OBJECT
public:
    TfrmFotoProdutoConf(const QString& codigo, const QString& arquivo, QWidget* parent = nullptr);
    QLabel* imgFoto = nullptr;
};
