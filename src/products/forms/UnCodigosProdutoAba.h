#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The code list of the product register's tab "&A. Códigos": the product's
// codes (type, code, supplier), their count, and the buttons that add,
// change and delete one. The buttons stay disabled while no saved product
// is shown or the list is read-only.
class TfraCodigosProduto : public QWidget {
    Q_OBJECT
public:
    explicit TfraCodigosProduto(QWidget* parent = nullptr);
    ~TfraCodigosProduto() override;

    // Shows the codes of the product (0: none).
    void mostraProduto(int idProduto);
    void setSomenteLeitura(bool somenteLeitura);

    QTableWidget* RxDBGrid2 = nullptr;
    QLabel* lblQtdeCodigo = nullptr;
    QPushButton* btnIncluirCodigo = nullptr;
    QPushButton* btnAlterarCodigo = nullptr;
    QPushButton* btnExcluiCodigo = nullptr;

    // The key of the current row (0: none).
    int codigoAtual() const;
    // The code dialog while it is open.
    QWidget* dialogo() const { return dialogo_; }

signals:
    // The product's codes changed (the register refreshes the product).
    void codigosAlterados();

private:
    void atualiza();
    void abreDialogo(bool incluir);
    void exclui();

    int idProduto_ = 0;
    bool somenteLeitura_ = false;
    QPointer<QWidget> dialogo_;
};
