#pragma once

#include "reports/UnPlanilhaArmazenagem.h"
#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

// "Planilha de Armazenagem": the storage lines of the operations chosen,
// written to "Excel/<Nome do Arquivo>.xlsx" and opened.
class TfrmParRelPlanilhaArmazenagem : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParRelPlanilhaArmazenagem(QWidget* parent = nullptr);

    QLabel* lblEmpresa = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QCheckBox* ckbEmissao = nullptr;
    QDateEdit* dtEmissaoInicial = nullptr;
    QDateEdit* dtEmissaoFinal = nullptr;
    QCheckBox* ckbSaida = nullptr;
    QDateEdit* dtSaidaInicial = nullptr;
    QDateEdit* dtSaidaFinal = nullptr;
    QComboBox* lkRepresentante = nullptr;
    QComboBox* lkCliente = nullptr;
    QComboBox* lkFaseProcesso = nullptr;
    QComboBox* lkProduto = nullptr;
    QComboBox* lkTipoEstoque = nullptr;
    QRadioButton* rbEntradas = nullptr;
    QRadioButton* rbSaidas = nullptr;
    QRadioButton* rbTodos = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge1 = nullptr;

    // The options as the screen holds them.
    reports::armazenagem::FiltroArmazenagem Filtro() const;
    // The workbook written and opened; empty when nothing was opened.
    QString btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void HabilitaDatasEmissao();
    void HabilitaDatasSaida();
};

namespace reports::forms {
void installPlanilhaArmazenagem();
}
