#pragma once

#include "commercial/UnDialogosOperacao.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Informações para Exportação": where an export's goods are shipped and
// the registration of an indirect export. Editable only while the
// operation is open (1); every close then stores the three values, with a
// warning when only one of state and place is filled.
class TfrmDetalhesExportacao : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNFComercio MEMBER iidNFComercio)
public:
    explicit TfrmDetalhesExportacao(QWidget* parent = nullptr);
    int iidNFComercio = 0;
    int iidStNf = 0;
    QComboBox* lkEstadoEmbarque = nullptr;
    QLineEdit* mskLocalEmbarque = nullptr;
    QLineEdit* mskNoRegistroExportacao = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
};

// "Nº de Série": the serial number of an equipment line, in capitals;
// "&Salvar" (and Esc) store it, "&Fechar" leaves it.
class TfrmAlterarSerieDetalhesTecnicos : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int id_nf_comercio_serie MEMBER idNfComercioSerie)
public:
    explicit TfrmAlterarSerieDetalhesTecnicos(QWidget* parent = nullptr);
    int idNfComercioSerie = 0;
    QLineEdit* edtNoSerie = nullptr;
    QPushButton* btnVoltar = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void salva();
};

// "Alterar o Transportador e Placa do Veículo": the operation's carrier,
// plate and plate state in any situation, the carrier's change logged.
class TfrmAlterarPlacaVeiculoNF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_idNfComercio MEMBER it_idNfComercio)
    Q_PROPERTY(int it_iidTransportadorAntigo MEMBER it_iidTransportadorAntigo)
public:
    explicit TfrmAlterarPlacaVeiculoNF(QWidget* parent = nullptr);
    int it_idNfComercio = 0;
    int it_iidTransportadorAntigo = 0;
    int it_iidTransportador = 0;
    QLabel* lblTransportador = nullptr;
    QLineEdit* edtTransportador = nullptr;
    QPushButton* btnPesquisarTransportador = nullptr;
    QPushButton* btnApagarTransportador = nullptr;
    QLineEdit* mskPlacaVeiculo = nullptr;
    QLineEdit* mskUFPlaca = nullptr;
    QPushButton* btnOk = nullptr;

    bool Ok();

protected:
    void showEvent(QShowEvent* event) override;
};
