#pragma once

#include "shell/forms/Aberturas.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// What to enter into the NF-e transmitter for one own company: a checklist
// with the company's CNPJ, name, state and environment, the folders the
// system uses, and buttons that copy them to the clipboard. The company is
// handed over in the property it_iidPessoa; setting it reads the company
// and creates its backup folders.
class TfrmConfiguracoesUninfe : public QDialog, public shell::AbertaNaPessoa {
    Q_OBJECT
public:
    explicit TfrmConfiguracoesUninfe(QWidget* parent = nullptr);

    int pessoa() const { return it_iidPessoa; }
    void setPessoa(int id);
    // The people register's own company.
    void abreNaPessoa(int idPessoa) override { setPessoa(idPessoa); }

    int it_iidPessoa = 0;
    QLineEdit* edtCNPJ = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtUF = nullptr;
    QLineEdit* edtAmbiente = nullptr;
    QLineEdit* edtPastaEnvio = nullptr;
    QLineEdit* edtPastaBackup = nullptr;
    QLineEdit* edtCertificado = nullptr;
    QPushButton* btnCopiarCNPJ = nullptr;
    QPushButton* btnCopiarNome = nullptr;
    QPushButton* BitBtn1 = nullptr;        // copies the send folder
    QPushButton* btnCopiarPasta = nullptr;  // copies the backup folder
    QPushButton* btnFechar = nullptr;
};

namespace exchange::forms {
void installConfiguracoesUninfe();
}  // namespace exchange::forms
