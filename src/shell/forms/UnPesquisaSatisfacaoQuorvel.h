#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The exit survey: four answers and a comment, stored as one line in the
// data folder's "PESQUISA" (UnPesquisaSatisfacao).
class TfrmPesquisaSatisfacaoQuorvel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPesquisaSatisfacaoQuorvel(QWidget* parent = nullptr);

    int it_iIdUsuario = 0;
    QString it_sNomeUsuario;
    QString it_sNomeGrupoUsuario;
    QString it_sCNPJEmpresa;
    QString it_sIPComputador;
    int it_iOpcaoEscolhida = 0;
    QString it_sNomeArquivo;  // the file written, empty when none

    // Answers 1 to 4, as the four buttons do.
    void Responde(int opcao);

    QLabel* lblTitulo = nullptr;
    QPlainTextEdit* meComentario = nullptr;
    QPushButton* btnGostei = nullptr;
    QPushButton* btnRazoavel = nullptr;
    QPushButton* btnGosteiMuito = nullptr;
    QPushButton* btnNaoFoiBoa = nullptr;
    QPushButton* btnSairSemResponder = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
