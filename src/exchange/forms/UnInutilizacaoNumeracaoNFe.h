#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace platform::ui {
class FieldBinder;
}

// "Inutilizações de Numeração de NF-e": the voiding requests of skipped
// NF-e numbers over DmDezeridi.IBQ_InutilizacaoNumeracaoNfe (its rules
// attached by data::InstalaRegrasNumeracao). "Solicitar Inutilização"
// writes the request; a timer re-reads the row until the answer arrives.
class TfrmInutilizacaoNumeracaoNFe : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmInutilizacaoNumeracaoNFe(QWidget* parent = nullptr);
    ~TfrmInutilizacaoNumeracaoNFe() override;

    QComboBox* lkEmpresa = nullptr;
    QComboBox* lkAmbiente = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtInicial = nullptr;
    QLineEdit* edtFinal = nullptr;
    QPlainTextEdit* mmMotivo = nullptr;
    QLineEdit* edtIdentificador = nullptr;
    QLineEdit* edtResposta = nullptr;
    QLineEdit* edtDsResposta = nullptr;
    QLineEdit* edtProcessamento = nullptr;
    QLineEdit* edtProtocolo = nullptr;
    QCheckBox* cbxFaixa = nullptr;
    QLabel* lblTamanhoFaixa = nullptr;
    QLabel* lblSituacao = nullptr;
    QPushButton* btnSolicitar = nullptr;
    QPushButton* btnConsultarSite = nullptr;
    QTableView* DBGrid1 = nullptr;
    QTimer* Timer1 = nullptr;

    void AtualizarSituacao();
    void MostrarTamanhoFaixa();
    void btnSolicitarClick();

protected:
    void FormShow() override;

private:
    platform::ui::FieldBinder* binder_ = nullptr;
    void copiaInicialParaFinal();
    void tick();
};

namespace exchange::forms {
void installInutilizacaoNumeracaoNFe();
}
