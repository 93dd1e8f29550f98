#pragma once

#include "commercial/UnDialogosOperacao.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Equipamentos do Cliente": the customer's registered equipment; "Incluir
// o Equipamento" (or Enter) tells the operation form to add an equipment
// line with the selected one (none when the list is empty), "Fechar"
// changes nothing.
class TfrmEquipCliente : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int itIdCLiente MEMBER itIdCLiente)
    Q_PROPERTY(int id_destinatario_remetente MEMBER itIdCLiente)
    Q_PROPERTY(bool incluir MEMBER incluir)
    Q_PROPERTY(int idProdutoEscolhido MEMBER idProdutoEscolhido)
public:
    explicit TfrmEquipCliente(QWidget* parent = nullptr);
    int itIdCLiente = 0;
    bool incluir = false;
    int idProdutoEscolhido = 0;
    QTableWidget* grdEquipamentos = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnFechar = nullptr;

    void Incluir();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<commercial::EquipamentoCliente> equipamentos_;
};
