#pragma once

#include "platform/core/Decimal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmConsultarHistoricoMovimento;

// "Estoque Disponível": the stock summary of the item's product.
class TfrmEstoqueDisponivel : public QDialog {
    Q_OBJECT
public:
    TfrmEstoqueDisponivel(int idProduto, int idNfComercioItem, QWidget* parent = nullptr);

    QLabel *lblNomeProduto = nullptr, *lblUnidade = nullptr, *lblEstoqueAtual = nullptr, *lblSaidasPendentes = nullptr,
           *lblEstoqueDisponivel = nullptr, *lblEntradasPendentes = nullptr, *lblPrevisaoMontagem = nullptr,
           *lblEstoqueFinal = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"
};

// "Alterar a Quantidade do Produto": the item's new quantity.
class TfrmAlteraQtdeHistoricoMovimento : public QDialog {
    Q_OBJECT
public:
    TfrmAlteraQtdeHistoricoMovimento(int idNfComercio, int idNfComercioItem, const platform::Decimal& quantidade,
                                     const QString& unidade, QWidget* parent = nullptr);

    QLineEdit* ceQtde = nullptr;
    QLabel* lblUnidade = nullptr;
    QPushButton* btnConfirmar = nullptr;  // "&Salvar"
    QPushButton* btnFechar = nullptr;     // "&Cancelar"

    // Saves; accepts the dialog when the quantity was written.
    void btnConfirmarClick();

private:
    int idNfComercio_ = 0, idNfComercioItem_ = 0;
    platform::Decimal cValorAnterior;
};

namespace stock::forms {

// The two dialogs on the inquiry's current item row; after a correction the
// inquiry searches again, without recalculating the stock, on the item.
void MostraEstoqueDisponivel(TfrmConsultarHistoricoMovimento* consulta);
void AlteraQuantidadeHistorico(TfrmConsultarHistoricoMovimento* consulta);

}  // namespace stock::forms
