#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Ações Individuais no Documento Selecionado": the actions on one
// operation picked in the operation search (property iId_Nf_Comercio, set
// by the opener), on four tabs. The rules are commercial/UnAcoesIndividuais;
// the copy, separation order, return and write-off documents and the
// tracking-code list are screens of their own, opened by class name.
class TfrmOutrasAcoesOperacaoComercial : public TfrmFormPadrao {
    Q_OBJECT
    Q_PROPERTY(int iId_Nf_Comercio MEMBER iId_Nf_Comercio)
public:
    explicit TfrmOutrasAcoesOperacaoComercial(QWidget* parent = nullptr);

    int iId_Nf_Comercio = 0;

    QTabWidget* pc = nullptr;
    QWidget* TabSheet2 = nullptr;  // "2. Ações NFe"
    QLabel* lblDocumento = nullptr;
    QPushButton* BtnGerarCopias = nullptr;
    QPushButton* BitBtn1 = nullptr;  // separation order
    QPushButton* btRemessa = nullptr;
    QPushButton* btnBaixarEstoque = nullptr;
    QPushButton* btnCriarCartaCorrecao = nullptr;
    QPushButton* btnConsultarCartaCorrecao = nullptr;
    QPushButton* Image2 = nullptr;  // the tutorial
    QLineEdit* mskCodigoRastreamento = nullptr;
    QPushButton* btnEnviarEmail = nullptr;
    QPushButton* BitBtn2 = nullptr;  // tracking codes
    QLineEdit* mkNrViagem = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btnExcluirNulos = nullptr;
    QLabel* lblAviso = nullptr;
    QPushButton* btnFechar = nullptr;

    // The header of the current operation and its tracking code, again.
    void CarregaNfComercio();
    void BtnGerarCopiasClick();
    void BitBtn1Click();
    // The shipment's return and the raw-material write-off: the new
    // document made in one unit of work and shown in the operation form.
    void btRemessaClick();
    void btnBaixarEstoqueClick();
    void btnCriarCartaCorrecaoClick();
    void btnConsultarCartaCorrecaoClick();
    void btnEnviarEmailClick();
    void btGravarClick();
    void btCancelarClick();
    void btnFecharClick();

protected:
    void FormShow() override;

private:
    QString rastreamentoLido_;  // the tracking code as last read
};

// "Log de Erro": the lines a check produced, saved on request as
// "logErro_<hhmm>.txt" in the user's data folder.
class TfrmLog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLog(QWidget* parent = nullptr);

    QStringList sLog;
    QPlainTextEdit* reLog = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Salvar Log"
    QPushButton* btnFechar = nullptr;

    void CarregaLog();
    // The file written.
    QString BitBtn1Click();
};

namespace commercial::forms {
void installOutrasAcoesOperacao();
}
