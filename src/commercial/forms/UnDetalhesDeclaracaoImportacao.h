#pragma once

#include "commercial/UnDeclaracaoImportacao.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Informações para Importação": the import declaration of the operation
// whose key the opener sets in `iidNFComercio`. With the document open
// (status 1) every field is editable, "Capturar Dados da DI" fills the
// declaration and the items from a DI file, and closing saves the fields
// (one unit of work); with a higher status every field is locked and
// closing writes nothing.
class TfrmDetalhesDeclaracaoImportacao : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNFComercio MEMBER iidNFComercio)
public:
    explicit TfrmDetalhesDeclaracaoImportacao(QWidget* parent = nullptr);

    int iidNFComercio = 0;
    int iidStNf = 0;

    QLineEdit* mskNumeroDI = nullptr;
    QLineEdit* dtDI = nullptr;
    QPlainTextEdit* memLocalDesembaraco = nullptr;
    QComboBox* lkEstadoDesembaraco = nullptr;
    QLineEdit* dtDesembaraco = nullptr;
    QButtonGroup* rgTipoImportacao = nullptr;
    QRadioButton* rbDI = nullptr;
    QRadioButton* rbDSI = nullptr;
    QLineEdit* mskNumeroAtoConcessorio = nullptr;
    QComboBox* lkViaTransporte = nullptr;
    QComboBox* lkFormaImportacao = nullptr;
    QLineEdit* ceValorAFRMM = nullptr;
    QLineEdit* ceDespesasNacionalizacao = nullptr;
    QLineEdit* mskCNPJAdquirente = nullptr;
    QComboBox* lkEstadoAdquirente = nullptr;
    QLineEdit* ceValorPis = nullptr;     // hidden
    QLineEdit* ceValorCofins = nullptr;  // hidden
    QLineEdit* edtNomeArquivo = nullptr; // hidden: the chosen file's name
    QPushButton* btnCapturarDadosDI = nullptr;
    QPushButton* BitBtn1 = nullptr;      // "&Fechar"

    void pc_CarregaDadosDI();
    void pc_BloqueiaCampos();
    void pc_HabilitaCaptura();
    void pc_HabilitaAFRMM();
    void pc_CapturaDadosDI();

    // The fields as the save takes them; a text that does not read (an
    // amount, a date, a CNPJ) is told, its field focused, and nothing comes.
    std::optional<commercial::DeclaracaoImportacao> camposDigitados();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    bool carregado_ = false;
};

namespace commercial::forms {
// Registers the dialog by its class name.
void installDetalhesDeclaracaoImportacao();
}  // namespace commercial::forms
