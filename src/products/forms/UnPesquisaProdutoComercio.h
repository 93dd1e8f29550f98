#pragma once

#include "platform/db/Query.h"
#include "products/UnPesquisaProduto.h"
#include "products/forms/CamposPesquisaProduto.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Pesquisa de Produtos": finds products by name words, codes, manufacturer,
// type, group and application, lists them with price and current stock and
// hands the chosen product's key to SelecionaProduto. The operation type's
// flags and the user's own product list bound every search; the boxes narrow
// it further but never widen it.
class TfrmPesquisaProdutoComercio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPesquisaProdutoComercio(QWidget* parent = nullptr);

    // The chosen product; 0 until one is confirmed.
    int iidProduto = 0;
    // The operation type, set before showing.
    int it_iidNatOperacao = 0;
    // The operation type's restrictions, read on show.
    bool it_bST_APENAS_PROD_DISP_VENDA = false;
    bool it_bST_APENAS_PROD_DISP_COMPRA = false;
    // The logged-in user (the main window's, when there is one).
    int it_iidUsuario = 0;

    QLineEdit* mePalavraChave = nullptr;
    QLineEdit* meProduto = nullptr;
    QLineEdit* meCodigo = nullptr;
    QLineEdit* meCodigoInterno = nullptr;
    QLineEdit* meCodigoFabricante = nullptr;
    QLineEdit* mskNumeroRegistro = nullptr;
    QComboBox* cbFabricante = nullptr;
    QComboBox* cbTipoProduto = nullptr;
    QComboBox* cbGrupoProduto = nullptr;
    QComboBox* cbAplicacaoProduto = nullptr;
    QCheckBox* ckbProdutoInativo = nullptr;
    QCheckBox* ckbProdutoDispCompra = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* BitBtn4 = nullptr;  // Pesquisar
    QPushButton* BitBtn2 = nullptr;  // Confirmar
    QPushButton* BitBtn3 = nullptr;  // Nova Pesquisa
    QPushButton* BitBtn1 = nullptr;  // Fechar

    void LimpaPesquisa();
    void LeRestricoesNatureza();

public slots:
    void Pesquisar();
    // Takes the current row when the grid or the button has the focus,
    // otherwise the product of the exact code typed.
    void Confirmar(bool focoNaGradeOuBotao);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    products::CriteriosPesquisaProduto criterios() const;
    products::RestricoesPesquisaProduto restricoes() const;
    void abre(const shell::PesquisaSql& sql);
    void mostraResultado();
    void limpaResultado();
    void selecionaCodigo();
    void reabreListas();

    products::forms::CamposPesquisaProduto campos_;
    platform::db::Query IBQ_CAD_PRODUTO;
    std::optional<int> usuarioComLista_;
    products::MascarasPesquisaProduto mascaras_;
};

namespace products::forms {
// The launch behind SelecionaProduto: the boxes marked from the two flags,
// the operation type passed, the dialog shown modally; the chosen key, 0
// when none.
int SelecionaProdutoPelaPesquisa(bool apenasDisponivelVenda, bool apenasDisponivelCompra, int idNatOperacao);
}  // namespace products::forms
