#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Gerar Ordem de Separação": the checked operation stamped with the storage
// location where its goods are gathered and its separator, and copied under
// its type's duplication type (commercial::GeraOrdemSeparacao, one unit of
// work). The caller sets IdNFComercio, calls CarregaCampos and shows it
// modally; `ID_PROXIMA_NF` holds the copy once made.
class TfrmOrdemSeparacao : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int IdNFComercio MEMBER IdNFComercio)
public:
    explicit TfrmOrdemSeparacao(QWidget* parent = nullptr);

    int IdNFComercio = 0;
    int ID_PROXIMA_NF = 0;
    bool gerou = false;

    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtNumero = nullptr;
    QComboBox* lkLocalArmazenagem = nullptr;
    QLineEdit* edtLocalCompl = nullptr;
    QComboBox* lkNomeSeparador = nullptr;
    QProgressBar* progresso = nullptr;
    QPushButton* BtnGerarCopias = nullptr;
    QPushButton* btnFechar = nullptr;

    void CarregaCampos();
    void BtnGerarCopiasClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

namespace commercial::forms {
void installOrdemSeparacao();
}
