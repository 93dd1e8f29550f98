#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Instruções p/ Pagto": a person's link and instructions, kept by
// finance (UnInstrucoesPagtoPessoa); opened modally by
// AbreInstrucoesPagtoPessoa.
class TfrmAlterarInstrucoesPagtoPessoa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAlterarInstrucoesPagtoPessoa(QWidget* parent = nullptr);

    QLineEdit* edtLinkInstrucaoPagto = nullptr;
    QPushButton* btnConsultaAnexo = nullptr;
    QPushButton* btnCopiarConteudo = nullptr;
    QPlainTextEdit* memInstrucaoCobranca = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    int it_iidPessoa = 0;

    void pc_CarregaDados(int idPessoa);
    void GravaInstrucoes(int idPessoa);
    // Mode "O" and kind 1 open the link; anything else does nothing.
    void AbreLinkInstrucao(const QString& modo, int tipo);
    void btnSalvarClick();
    void btnCopiarConteudoClick();
};

namespace finance::forms {
void installInstrucoesPagtoPessoa();
}
