#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The update confirmation: the notes before an update, and the list of
// programs attached to the database, which must be the two of this
// workstation before the updater may start.
class TfrmConfirmaAtualz : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfirmaAtualz(QWidget* parent = nullptr);

    QString FileNameBancoDados;  // the database inspected (the main connection's)
    int it_iIdUsuario = 0;       // handed to the updater

    // Reads the attachments afresh into the grid (header row first).
    void ListaAplicativos();
    int quantidadeAplicativos() const { return aplicativos_.size(); }

    void btatualizaClick();
    void btVerificarNovamenteClick();
    void btCancelarClick() { close(); }

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* sgAplicativos = nullptr;
    QPushButton* btatualiza = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btVerificarNovamente = nullptr;
    QLabel* lbAqui = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QPair<QString, QString>> aplicativos_;  // address, program file name
    bool iniciouAtualizador_ = false;
};

// "Deseja forçar a atualização do sistema?": Sim refreshes the updater and
// opens the confirmation.
class TfrmForcaAtualizacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmForcaAtualizacao(QWidget* parent = nullptr);
    void btnSimClick();
    int idUsuario = 0;  // who asks for the update
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;
};

namespace shell::forms {
// Refreshes the updater from the update site against the manifest, then
// opens the confirmation (unless one is open). False when the refresh failed
// (already reported).
bool AtualizaEConfirma(QWidget* parent, int idUsuario);
}  // namespace shell::forms
