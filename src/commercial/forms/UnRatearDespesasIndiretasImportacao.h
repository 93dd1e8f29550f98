#pragma once

#include "commercial/UnRatearDespesasImportacao.h"
#include "shell/forms/UnParametroProcessamento.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Ratear Despesas Indiretas da Importação": the stock entries of one
// DI / DUIMP and one expense spread over them by their totals.
class TfrmRatearDespesasIndiretasImportacao : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmRatearDespesasIndiretasImportacao(QWidget* parent = nullptr);

    QLineEdit* edNumeroDI = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* btnConsultarDocumento = nullptr;
    QLabel* lblQtdeDocumentos = nullptr;
    QLabel* lblValorTotal = nullptr;
    QLineEdit* edDescricao = nullptr;
    QLineEdit* edValor = nullptr;
    QDateEdit* edData = nullptr;
    QLineEdit* edComprovante = nullptr;
    QLabel* lblLegenda = nullptr;
    QPushButton* btnRatear = nullptr;

    void btnPesquisarClick();
    void btnRatearClick();
    void ConsultarDocumento();
    void AtualizaLegenda();
    const commercial::PesquisaDI& pesquisa() const { return pesquisa_; }

protected:
    void FormShow() override;

private:
    platform::Decimal valorDespesa() const;
    commercial::PesquisaDI pesquisa_;
};

namespace commercial::forms {
void installRatearDespesasIndiretasImportacao();
}
