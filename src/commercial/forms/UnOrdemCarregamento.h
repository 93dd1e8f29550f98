#pragma once

#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include "platform/report/RowSource.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Ordens de Carregamento": the loading orders the delivery agenda made
// (dmProdutos->IBQ_OrdemCarregamento), completed here (vehicle, driver,
// loader, notes) through the record toolbar, with their items and weights,
// printed and cancelled. The screen neither creates nor deletes orders.
class TfrmOrdemCarregamento : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmOrdemCarregamento(QWidget* parent = nullptr);

    QLineEdit* DBEdit1 = nullptr;  // ID_ORDEM_CARREGAMENTO (hidden)
    QLineEdit* edNumero = nullptr;
    QLineEdit* edEmissao = nullptr;
    QLineEdit* edHora = nullptr;
    QLineEdit* edOperador = nullptr;
    QComboBox* lkVeiculo = nullptr;
    QComboBox* lkMotorista = nullptr;
    QLineEdit* edResponsavel = nullptr;
    QPlainTextEdit* meObservacoes = nullptr;
    QLabel* lblCancelamento = nullptr;
    QLabel* lblCancelada = nullptr;
    QTableWidget* grdProdutos = nullptr;
    QTableWidget* grdResumo = nullptr;
    QLabel* lblTotalVolumes = nullptr;
    QLabel* lblPesoTotal = nullptr;
    QPushButton* btnIncluirVeiculo = nullptr;
    QPushButton* btnConsultarVeiculo = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Incluir novo Motorista"
    QPushButton* BitBtn5 = nullptr;  // "Consultar Motorista"
    QPushButton* btnConsultarDocumento = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnFechar = nullptr;
    QTableView* DBGrid1 = nullptr;

    // The current order's key; 0 when none.
    int ordemAtual() const;
    void CarregaProdutosOrdem();
    void MostraCancelamento();
    void btnConsultarVeiculoClick();
    void BitBtn5Click();
    void btnConsultarDocumentoClick();
    // The composite print; the layouts are returned for a caller (a test)
    // that reads them, null when nothing is printed.
    class TfrmRelOrdemCarregamento* btnImprimirClick();
    void btnCancelarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void OcultaBotoes();
    void carregaListas();
    void salvaPendente();

    platform::ui::FieldBinder* binder_ = nullptr;
    int ordemMostrada_ = -1;
};

// Layout 2: the summary by product, the notes and the signatures; the
// cancellation text when the order was cancelled.
class TfrmRelOrdemCarregamento2 : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelOrdemCarregamento2(QWidget* parent = nullptr);
    void Abre(int idOrdem);
    platform::report::Element* lblCancelamento = nullptr;

private:
    platform::report::MemoryRowSource resumo_;
};

// Layout 1: the order's items with the driver, plate and issue in the
// heading, the totals at the end; the composite "Ordens de Carregamento"
// prints it followed by layout 2.
class TfrmRelOrdemCarregamento : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelOrdemCarregamento(QWidget* parent = nullptr);
    void Abre(int idOrdem, const QString& numero);
    TfrmRelOrdemCarregamento2* resumo = nullptr;
    // Both layouts as one document.
    platform::report::Document GeraComposto();
    int linhasItens() const { return itens_.rowCount(); }

private:
    platform::report::MemoryRowSource itens_;
};

namespace commercial::forms {
void installOrdemCarregamento();
}  // namespace commercial::forms
