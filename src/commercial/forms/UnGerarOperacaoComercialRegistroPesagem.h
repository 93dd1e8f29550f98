#pragma once

#include "platform/core/Decimal.h"
#include "shell/forms/UnFormPadrao.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Gerar Operação Comercial": from an archived weighing ticket, one
// commercial operation with the weighed product; the quantity comes from the
// net weight by the product's unit and may be typed. The operation is made
// and the ticket linked in one unit of work (commercial::GeraOperacaoPesagem),
// then shown in the operation form.
class TfrmGerarOperacaoComercialRegistroPesagem : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmGerarOperacaoComercialRegistroPesagem(QWidget* parent = nullptr);

    int it_iidRegistroPesagem = 0;
    int it_iidPesquisa = 0;

    QLineEdit* edtPesoLiquido = nullptr;  // "Peso Líquido Corrgido", read only
    QComboBox* lkNaturezaOperacao = nullptr;
    QComboBox* lkProduto = nullptr;
    QLabel* lblUnidade = nullptr;
    QLineEdit* edtQuantidade = nullptr;  // "Qtde do Produto"
    QPushButton* btnPesquisarNatureza = nullptr;
    QPushButton* btnConsultarNatureza = nullptr;
    QPushButton* btnPesquisarProduto = nullptr;
    QPushButton* btnConsultarProduto = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnFechar = nullptr;

    // Run after the operation is made (the register shows the link).
    std::function<void()> aoGerar;

    // Fills the dialog for the ticket: the net weight, the person's default
    // operation type, the product, its unit and the quantity it suggests.
    void Prepara(int idPesagem, int pesoLiquido, int idPessoa, int idProduto);
    // "&Gerar Operação Comercial"; the new operation's key (0 when refused).
    int Gera();

protected:
    void FormActivate() override;

private:
    void carregaListas();
    void mostraUnidade();
    platform::Decimal quantidade() const;
};
