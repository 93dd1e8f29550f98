#pragma once

#include "platform/db/Query.h"
#include "shell/UnPesquisaDialogos.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// What the modal record searches share: the filters in "Parâmetros para
// Pesquisa", the result grid "Resultado da Pesquisa" with its row count, and
// "Pesquisar" (F12), "Confirmar" (Enter), "&Nova Pesquisa" and "&Fechar".
// A search builds its statement from the filters, runs it and shows the rows;
// the key of the chosen row goes into the descendant's result field.
class TfrmPesquisaRegistro : public QDialog {
    Q_OBJECT
public:
    QGroupBox* gbParametros = nullptr;
    QGroupBox* gbResultado = nullptr;
    QTableWidget* grdResultado = nullptr;
    QLabel* lblQtde = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnNovaPesquisa = nullptr;
    QPushButton* btnFechar = nullptr;

    // Rows of the last search (0 when none was run or it was reset).
    int quantidade() const;
    // The key of the grid's current row; 0 when there is none.
    int chaveAtual() const;

public slots:
    // Runs the search; false when the statement failed (the user was told).
    bool Pesquisar();
    virtual void Confirmar() = 0;
    virtual void NovaPesquisa();

protected:
    struct Coluna {
        QString campo;
        QString titulo;
        bool valor = false;  // an amount, "###,###,##0.00"
    };
    TfrmPesquisaRegistro(const QString& titulo, std::vector<Coluna> colunas, const QString& campoChave,
                         QWidget* parent);

    virtual shell::PesquisaSql montaSql() = 0;
    // Where the search runs: the general transaction unless a descendant
    // keeps to the main one.
    virtual platform::db::Transaction* transacao();
    // Refills the lookup lists (on show).
    virtual void reabreListas() {}
    // Enter: confirms unless a descendant says otherwise.
    virtual void teclaEnter() { Confirmar(); }
    virtual void teclaEsc() { reject(); }

    QFormLayout* filtros() const { return filtros_; }
    // The grid takes the focus after every search, also a failed one, in
    // the searches that want it.
    bool focaGradeAposPesquisa_ = false;
    // The count's display format ("###,###,##0" unless set).
    QString formatoQtde_ = QStringLiteral("###,###,##0");
    // Closes with the key in the descendant's result field.
    void fecha() { accept(); }

    // A lookup list: "<TODOS>" (key 0) then the statement's rows, the key in
    // the first column and the text in the second.
    static void preencheLista(QComboBox* combo, const QString& sql, const QString& vazio = QStringLiteral("<TODOS>"));
    static int chaveLista(const QComboBox* combo);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void limpaResultado();

    platform::db::Query resultado_;

private:
    void mostraResultado();

    std::vector<Coluna> colunas_;
    QString campoChave_;
    QFormLayout* filtros_ = nullptr;
};
