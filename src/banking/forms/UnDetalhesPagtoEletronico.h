#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TfrmMovimentoFinanceiro;

namespace platform::db {
class DataSet;
class DataSource;
}  // namespace platform::db
namespace platform::ui {
class FieldBinder;
}

// "Detalhes do Pagamento Eletrônico": the payment type and form, the
// favoured account, the "to send" mark and the boleto's digitable line of
// the payable open on the financial-movements form, edited on that form's
// row and saved through its Save. Each block of the line is checked as its
// last digit is typed.
class TfrmDetalhesPagtoEletronico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDetalhesPagtoEletronico(TfrmMovimentoFinanceiro& movimento);

    QComboBox* lkEDI_TP_PAGTO = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;
    QLineEdit* Edt_CD_BANCO = nullptr;
    QLineEdit* Edt_CD_AGENCIA = nullptr;
    QLineEdit* Edt_CD_CONTA = nullptr;
    QLineEdit* Edt_DV_CONTA = nullptr;
    QLineEdit* DBEdit1 = nullptr;  // file number
    QCheckBox* cbGerarArquivo = nullptr;
    QLineEdit* DBDateEdit1 = nullptr;
    QLineEdit* DBEdit2 = nullptr;  // return code
    QLineEdit* edDataRetorno = nullptr;
    QLineEdit* DBEdit3 = nullptr;  // bank's number
    QLineEdit* DBEdit4 = nullptr;  // batch
    QGroupBox* gbLinha = nullptr;
    QLineEdit* edtBloco1 = nullptr;
    QLineEdit* edtBloco2 = nullptr;
    QLineEdit* edtBloco3 = nullptr;
    QLineEdit* edtDV = nullptr;
    QLineEdit* edtBloco4 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void lkEDI_TP_PAGTOChange();
    void RxDBLookupCombo1Change();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    platform::db::DataSet& ds() const;
    void escreve(const char* campo, const QVariant& valor);
    void encheFormas(int tipo);
    int formaEscolhida() const;
    void travaConta(bool travada);
    void travaLinha(bool travada);
    void mostraLinha();
    void blocoDigitado(int bloco);
    bool corrigirLinha(const QString& titulo);

    TfrmMovimentoFinanceiro& movimento_;
    platform::db::DataSource* dsPadrao = nullptr;
    platform::ui::FieldBinder* binder_ = nullptr;
    bool enchendo_ = false;
    bool travado_ = false;
};
