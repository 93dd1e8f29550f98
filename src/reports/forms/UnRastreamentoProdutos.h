#pragma once

#include "reports/UnRastreamentoProdutos.h"
#include "shell/forms/UnFormPadrao.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Rastreamento de Produtos": an equipment serial number traced to the
// commercial documents that recorded it, each opened in the commercial
// operation form as the operation search opens one.
class TfrmRastreamentoProdutos : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmRastreamentoProdutos(QWidget* parent = nullptr);

    QLineEdit* meSerie = nullptr;
    QPushButton* sbPesquisar = nullptr;
    QPushButton* btnPesquisaAbrangente = nullptr;
    QPushButton* btnConsultarDocumento = nullptr;
    QLabel* lblQtdeRegistros = nullptr;
    QTableWidget* DBGrid1 = nullptr;

    void PesquisaNumeroSerie(reports::ModoRastreamento modo);
    // Opens the document in the operation form; an operation form already
    // open is only brought forward and keeps its document.
    void AbreDocumento(int idNfComercio);
    void btnConsultarDocumentoClick();
    void DBGrid1DblClick();
    const std::vector<reports::LinhaRastreamento>& linhas() const { return linhas_; }

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* event) override;

private:
    int documentoAtual() const;
    std::vector<reports::LinhaRastreamento> linhas_;
    bool pesquisou_ = false;
};

namespace reports::forms {
void installRastreamentoProdutos();
}
