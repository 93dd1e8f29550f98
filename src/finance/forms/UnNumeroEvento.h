#pragma once

#include "finance/UnNumeroEvento.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Alterar / Copiar o Nº do Evento": sets, copies, pastes or clears the
// event number of a financial document, or of a commercial operation and
// all its documents. The operation form opens it by class name with the
// properties idNfComercio and nrEvento.
class TfrmAlterarNrViagem : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int idNfComercio READ idNfComercio WRITE setIdNfComercio)
    Q_PROPERTY(int idFinanceiro READ idFinanceiro WRITE setIdFinanceiro)
    Q_PROPERTY(int nrEvento READ nrEvento WRITE setNrEvento)
public:
    explicit TfrmAlterarNrViagem(QWidget* parent = nullptr);

    int idNfComercio() const { return alvo_.idNfComercio; }
    int idFinanceiro() const { return alvo_.idFinanceiro; }
    int nrEvento() const;
    void setIdNfComercio(int id) { alvo_.idNfComercio = id; }
    void setIdFinanceiro(int id) { alvo_.idFinanceiro = id; }
    void setNrEvento(int numero);

    void btGravarClick();
    void btCancelarClick();
    void btUsarIdClick();
    void btCopiarClick();
    void btColarClick();

    QLineEdit* mkNrViagem = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btUsarId = nullptr;
    QPushButton* btCopiar = nullptr;
    QPushButton* btColar = nullptr;
    QPushButton* btFechar = nullptr;

private:
    finance::AlvoNumeroEvento alvo_;
};

// "Incluir Anotações": a text appended to the current document's notes.
class TfrmIncluirAnotacoesMovimentoFinanceiro : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIncluirAnotacoesMovimentoFinanceiro(QWidget* parent = nullptr);

    QPlainTextEdit* memAnotacoes = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnFechar = nullptr;
};

namespace finance::forms {
void installNumeroEvento();
}
