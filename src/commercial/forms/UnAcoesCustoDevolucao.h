#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;

// "Entrada no Estoque de Produto sem Custo": what to do with a returned
// item whose real cost the stock cannot give. The answer is the chosen
// option (0, 1, 2) or -1 for Cancelar.
class TfrmAcoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAcoes(const QString& texto, QWidget* parent = nullptr);
    int itAcaoDisponivel = -1;
    QLabel* lblTexto = nullptr;
    QButtonGroup* acoes = nullptr;

private:
    void confirmar();
};

namespace commercial::forms {
// Makes the calculation ask this dialog.
void installAcoesCustoDevolucao();
}
