#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Duplicar Operação Comercial": the operation picked in the per-document
// actions copied into another operation type with the options its type
// proposes (commercial::DuplicaOperacao, one unit of work). The caller sets
// ID_NF and shows it modally; `ID_PROXIMA_NF` holds the copy once made.
class TfrmDuplicarOperacaoComercial : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iId_Nf_Comercio MEMBER ID_NF)
public:
    explicit TfrmDuplicarOperacaoComercial(QWidget* parent = nullptr);

    int ID_NF = 0;
    int ID_PROXIMA_NF = 0;
    bool duplicou = false;

    QGroupBox* gbParametros = nullptr;  // "A. Parâmetros para Duplicação"
    QGroupBox* gbOpcoes = nullptr;      // "B. Opções para Duplicação"
    QComboBox* dblNatOperacaoCodigo = nullptr;
    QComboBox* dblNatOperacao = nullptr;
    QDateEdit* dtEmissao = nullptr;
    QDateEdit* dtEntradaSaida = nullptr;
    QCheckBox* ckbCancelarPendencia = nullptr;
    QCheckBox* ckbIntegridadeDoc = nullptr;
    QCheckBox* ckZeraProdutos = nullptr;
    QCheckBox* ckNaoDuplicarParcelas = nullptr;
    QProgressBar* progresso = nullptr;
    QPushButton* BtnDuplicarDoc = nullptr;
    QPushButton* btnAlterarParametros = nullptr;
    QPushButton* btnFechar = nullptr;

    // The origin and what its type proposes; the warning of an earlier
    // duplication is shown.
    void CarregaCampos();
    void btnAlterarParametrosClick();
    void BtnDuplicarDocClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool carregado_ = false;
    bool trocando_ = false;
};

namespace commercial::forms {
void installDuplicarOperacaoComercial();
}
