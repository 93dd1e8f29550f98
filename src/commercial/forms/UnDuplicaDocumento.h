#pragma once

#include "commercial/UnCopiaDocumento.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// "Copiar Documento": the choices of a copy of the operation shown by the
// operation form, and the copy itself (commercial::CopiaDocumento, one unit
// of work). The caller sets the origin and the preparation, shows it
// modally and, when `copiou` is set, shows `ID_PROXIMA_NF`.
class TfrmDuplicaDocumento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDuplicaDocumento(QWidget* parent = nullptr);

    int ID_NF = 0;         // the origin
    int ID_PROXIMA_NF = 0; // the copy, once made
    QString ItDuplicaAutomatico = QStringLiteral("N");  // "S": copies as soon as shown
    QString sSerieNF;
    QString sNoNota;
    int usuario = 0;
    bool copiou = false;

    QComboBox* RxDBLookupCombo9 = nullptr;  // type by internal code
    QComboBox* RxDBLookupCombo2 = nullptr;  // type by name
    QPushButton* btnPesquisarNaturezaOperacao = nullptr;
    QDateEdit* edtEmissao = nullptr;
    QDateEdit* edtSaidaEntrada = nullptr;
    QCheckBox* ckAtualizaVencto = nullptr;
    QCheckBox* ckbCancelarPendencia = nullptr;
    QCheckBox* ckbComposicao = nullptr;
    QCheckBox* ckbIntegridadeDoc = nullptr;
    QCheckBox* ckCopiarParcelas = nullptr;
    QCheckBox* ckbIncluirSaldoProduto = nullptr;
    QCheckBox* ckbNaoCopiarReferenciaDocOrigem = nullptr;
    QCheckBox* ckbNaoCriarVinculoDocOrigem = nullptr;
    QCheckBox* ckbUsarProdutoSubstitutoEstoque = nullptr;
    QLineEdit* ceConvertMoeda = nullptr;
    QProgressBar* progresso = nullptr;
    QPushButton* BtnGerarCopias = nullptr;
    QPushButton* btnFechar = nullptr;
    QTimer* tmFechaAutomatico = nullptr;

    // The preparation the operation form made: the type, dates and ticks.
    void aplicaPreparacao(const commercial::PreparacaoCopia& p);
    // The chosen type in both lists, and the three ticks it decides.
    void defineNatureza(int idNatOperacao);
    int naturezaEscolhida() const;
    // The dialog's choices as the copy takes them.
    commercial::OpcoesCopiaDocumento opcoes() const;

    void BtnGerarCopiasClick();
    void btnPesquisarNaturezaOperacaoClick();
    void RxDBLookupCombo9Change();
    void RxDBLookupCombo2Change();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool ativado_ = false;
    bool trocando_ = false;
};

namespace commercial::forms {
// Registers TfrmDuplicaDocumento under its class name.
void installDuplicaDocumento();
}  // namespace commercial::forms
