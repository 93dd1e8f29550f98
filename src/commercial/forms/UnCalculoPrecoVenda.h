#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Sugerir o Valor Unitário (1)": the unit price of the item line in edit
// set against the product's reference prices, by typing the price or a
// margin or by taking a reference. The opener fills `linha` and the line's
// save; the margins and reads are commercial/UnSugestaoPrecoItem.
class TfrmCalculoPrecoVenda : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalculoPrecoVenda(QWidget* parent = nullptr);

    struct Linha {
        int idProduto = 0;
        int idEmpresa = 0;
        int idDestinatario = 0;
        int idStNf = 0;
        int tipoMovEstoque = 0;
        int idUsuario = 0;
        QDate emissao;
        QDate saidaEntrada;
        platform::Decimal custoVenda;
        platform::Decimal unitario;
        platform::Decimal custoReal;  // the line's, for its whole quantity
        platform::Decimal quantidade;
    };
    // Writes the line's unit price, cost and total and saves it; set by the
    // operation form.
    std::function<void(platform::Decimal unitario, platform::Decimal custo, platform::Decimal total)> gravaLinha;

    // Fills the dialog from the line (the form's show).
    void carrega(const Linha& linha);

    // The references "Compra", "Custo", "Mínimo", "Máximo", "Atacado",
    // "Varejo", then the price table's; each with its margin and button.
    enum Referencia { Compra, Custo, Minimo, Maximo, Atacado, Varejo, Tabela, QtdReferencias };
    std::array<QLineEdit*, QtdReferencias> precos{};
    std::array<QLineEdit*, QtdReferencias> margens{};
    std::array<QPushButton*, QtdReferencias> botoes{};
    QTabWidget* pcCalculo = nullptr;
    QComboBox* lkTabelaPreco = nullptr;
    QLineEdit* CurrencyEdit13 = nullptr;  // "Valor Unitário Aplicado"
    QLineEdit* ceCustoReal = nullptr;
    QLineEdit* ceCustoMedio = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnAtualizarCusto = nullptr;
    QPushButton* btnFichaTecnica = nullptr;

    platform::Decimal valor(QLineEdit* e) const;
    void AplicadoSaiu();
    void ReferenciaSaiu(int referencia);
    void MargemSaiu(int referencia);
    void UsaReferencia(int referencia);
    void TabelaEscolhida();
    void btnConfirmarClick();
    void btnAtualizarCustoClick();
    void btnFichaTecnicaClick();

private:
    Linha linha_;
    QString mascara_;
    void mostra(QLineEdit* e, platform::Decimal v);
    void recalculaMargem(int referencia);
    void recalculaMargens();
    void BloqueiaEdicao();
};
