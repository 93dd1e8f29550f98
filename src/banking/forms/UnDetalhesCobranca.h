#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TfrmMovimentoFinanceiro;

namespace platform::db {
class DataSet;
class DataSource;
}  // namespace platform::db
namespace platform::ui {
class FieldBinder;
}

// "Detalhes da Cobrança Bancária": the collection data of the receivable
// open on the financial-movements form, edited on that form's row and
// saved through its Save. Payment form -3 shows the instructions, species
// and acceptance only.
// The most characters of a title's instruction text.
inline constexpr int kMaximoInstrucoes = 80;

class TfrmDetalhesCobrancaRegistrada : public QDialog {
    Q_OBJECT
public:
    TfrmDetalhesCobrancaRegistrada(TfrmMovimentoFinanceiro& movimento, bool semArquivos);

    QComboBox* lkCodigoInstrucao1 = nullptr;
    QComboBox* lkInstrucao1 = nullptr;
    QLineEdit* edDias1 = nullptr;
    QToolButton* sbDias1Up = nullptr;
    QToolButton* sbDias1Down = nullptr;
    QComboBox* lkCodigoInstrucao2 = nullptr;
    QComboBox* lkInstrucao2 = nullptr;
    QLineEdit* edDias2 = nullptr;
    QToolButton* sbdias2Up = nullptr;
    QToolButton* sbdias2Down = nullptr;
    QLabel* lblInstrucao2 = nullptr;
    QPlainTextEdit* mmInstrucoes = nullptr;
    QLineEdit* edEspecie = nullptr;
    QLineEdit* edAceite = nullptr;
    QGroupBox* gbRemessa = nullptr;
    QGroupBox* gbRetorno = nullptr;
    QCheckBox* cbGerarRemessa = nullptr;
    QPushButton* btnMarcarRemessa = nullptr;
    QPushButton* btnCancelarRemessa = nullptr;
    QPushButton* btnCancelarBoleto = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void HabilitaInstrucoes();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    platform::db::DataSet& ds() const;
    void salva();
    void carregaInstrucoes();
    void sincroniza(QComboBox* origem, QComboBox* destino);
    void linhaInstrucao(class QGridLayout* g, int linha, QLabel* rotulo, QComboBox*& codigo, QComboBox*& descricao,
                        QLineEdit*& dias, QToolButton*& up, QToolButton*& down, const char* campoInstrucao,
                        const char* campoDias, int numero);

    TfrmMovimentoFinanceiro& movimento_;
    platform::db::DataSource* dsPadrao = nullptr;
    platform::ui::FieldBinder* binder_ = nullptr;
    bool sincronizando_ = false;
    bool ativado_ = false;  // the activation that follows the show passed
};
