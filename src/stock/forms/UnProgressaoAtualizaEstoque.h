#pragma once

#include "stock/UnFuncoesEstoque.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// The window of the stock recalculation: four phases, a bar, no way for the
// user to close it while the run goes on.
class TfrmProgressaoAtualizaEstoque : public QDialog, public stock::ProgressoAtualizaEstoque {
    Q_OBJECT
public:
    explicit TfrmProgressaoAtualizaEstoque(QWidget* parent = nullptr);

    // Phases 1 to 4 show their text at once; 5 clears and hides everything
    // and closes the window; other values do nothing.
    void Progressao(int fase) override;
    void defineFaixa(int maximo) override;
    void avanca() override;

    QLabel* lblFase = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fechando_ = false;
};

namespace stock::forms {
// Registers the window as the recalculation's progress; the program calls
// it at start-up, the screen tests too.
void installStockForms();
}  // namespace stock::forms
