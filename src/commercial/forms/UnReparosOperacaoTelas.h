#pragma once

#include "commercial/UnReparosOperacao.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnParametroRelatorio.h"

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Atualiza Custo das Operações Comerciais".
class TfrmAtualizaCustoOperacaoComercial : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmAtualizaCustoOperacaoComercial(QWidget* parent = nullptr);

    QDateEdit *dtInicio = nullptr, *dtFinal = nullptr;
    QRadioButton *rbManter = nullptr, *rbAlterar = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnConsultarDocumento = nullptr, *btnConsultarProduto = nullptr;
    QProgressBar* Gauge = nullptr;
    QLabel* lblAguarde = nullptr;
    bool bEncontrouRegistros = false;

    void btnConfirmarClick();
    const QList<commercial::ItemSemCusto>& semCusto() const { return semCusto_; }

protected:
    void FormShow() override;

private:
    void consulta(bool documento);
    QList<commercial::ItemSemCusto> semCusto_;
};

// "Atualizar Número do Documento das Parcelas".
class TfrmAtualzaNumeroDocumentoParcela : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmAtualzaNumeroDocumentoParcela(QWidget* parent = nullptr);
    QPushButton* BitBtn1 = nullptr;  // "Processar"
    QLabel* lblQuantidade = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    void BitBtn1Click();
};

namespace commercial::forms {
void installReparosOperacao();
}
