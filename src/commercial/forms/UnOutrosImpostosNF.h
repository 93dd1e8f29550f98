#pragma once

#include "commercial/UnValoresTotaisOperacao.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Valores Totais": every total and IBS/CBS value of an operation's header
// on three tabs. The import expenses and retained taxes are typed while the
// document is open (1) or being edited (6), and "Fechar" stores them then
// through the operation header (the products data module's IBQ_NF_Comercio)
// and the main window's save; in other situations it only closes. The
// close box closes without storing. "Ajustar Valores Totais" opens the
// adjustment of a calculated document's ICMS base or value.
class TfrmOutrosImpostosNF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_iidNfComercio MEMBER it_iidNfComercio)
public:
    explicit TfrmOutrosImpostosNF(QWidget* parent = nullptr);

    int it_iidNfComercio = 0;

    QTabWidget* pc = nullptr;
    QHash<QString, QLineEdit*> campos;  // by column name
    QPushButton* btnAjustarValoresTotais = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "Fechar"

    void pc_CarregaDados(int idNfComercio);
    void pc_HabilitaDesabilitaImpostosRetidos(bool habilita);
    // False when the values could not be stored (the dialog stays open).
    bool pc_GravarValoresImpostosRetidos();
    void BitBtn2Click();
    void pc_AbreAjusteValoresTotais(int idNfComercio);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int situacao_ = 0;
    bool carregado_ = false;
};

// "Ajustar Valores Totais": sets the document's total ICMS base or ICMS
// value to the value typed, spreading the difference over its items.
class TfrmAjustarValoresTotaisNF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_iidNFComercio MEMBER it_iidNFComercio)
public:
    explicit TfrmAjustarValoresTotaisNF(QWidget* parent = nullptr);

    int it_iidNFComercio = 0;

    QComboBox* cbValorASerAjustado = nullptr;
    QLineEdit* ceValorAtual = nullptr;
    QLineEdit* ceNovoValor = nullptr;
    QLineEdit* ceValorDiferenca = nullptr;
    QPushButton* btnAjustarValoresTotais = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "Fechar"

    void pc_CarregaValorAtual(int idNfComercio);
    void ceNovoValorExit();
    void btnAjustarValoresTotaisClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    commercial::ValorAjustado tipo() const;
    platform::Decimal atual_;
    bool carregado_ = false;
};

namespace commercial::forms {
void installOutrosImpostosNF();
// The operation's discount, product-list and totals dialogs.
void installDialogosValoresOperacao();
}  // namespace commercial::forms
