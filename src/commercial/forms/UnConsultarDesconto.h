#pragma once

#include "commercial/UnDescontoOperacao.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Detalhes do Desconto": the operation's two cascaded discounts on the
// products and two on the services, each typed as a percentage or a value,
// kept in the operation header shown by the operation form (the products
// data module's IBQ_NF_Comercio) while the document is open (1) or being
// edited (6); "&Fechar" stores them with the products' total discount
// through the main window's save. "Distribuir Desconto nos Produtos"
// spreads the stored products' discount into the lines of a calculated
// document and sets `itDistribuirProduto`, so the opener calculates it
// again. Esc closes without storing.
class TfrmConsultarDesconto : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int id_nf_comercio MEMBER idNfComercio)
    Q_PROPERTY(bool itDistribuirProduto MEMBER itDistribuirProduto)
public:
    explicit TfrmConsultarDesconto(QWidget* parent = nullptr);

    int idNfComercio = 0;
    bool itDistribuirProduto = false;

    // One part's controls: products (0) or services (1).
    struct Parte {
        std::array<QRadioButton*, 2> porcentagem{};  // type "P" of discounts 1 and 2
        std::array<QRadioButton*, 2> valor{};        // type "V"
        std::array<QButtonGroup*, 2> tipos{};
        std::array<QLineEdit*, 2> po{};
        std::array<QLineEdit*, 2> vl{};
        std::array<QLineEdit*, 2> motivo{};
        QLineEdit* bruto = nullptr;
        QLineEdit* desconto = nullptr;
        QLineEdit* liquido = nullptr;
        QLineEdit* porcentagemTotal = nullptr;
        // The working amounts.
        commercial::ColunasDesconto colunas;
        platform::Decimal vlBruto;
        platform::Decimal vlReferencia;
        std::array<platform::Decimal, 2> lembradas{};  // the percentages as last seen
    };
    std::array<Parte, 2> partes;
    QPushButton* bntDistribuirDesconto = nullptr;
    QPushButton* bttFechar = nullptr;

    void FormShow();
    void HabilitaCampos();
    void bntDistribuirDescontoClick();
    void bttFecharClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool gravavel() const { return situacao_ == 1 || situacao_ == 6; }
    void poeColuna(const QString& coluna, const QVariant& valor);
    void gravaParte(int parte);
    void mostraResultado(int parte, const commercial::ResultadoDesconto& r);
    void saiuPorcentagem(int parte, int desconto);
    void saiuValor(int parte, int desconto);
    void saiuMotivo(int parte, int desconto);
    // Leaving a part's total discount (the products' or the services').
    void saiuDescontoTotal(int parte, int);
    void mudouTipo(int parte, int desconto);
    QString sufixo(int parte) const;

    int situacao_ = 0;
    bool carregado_ = false;
    bool tratando_ = false;
};

namespace commercial::forms {
// Registers the dialog by its class name.
void installConsultarDesconto();
}  // namespace commercial::forms
