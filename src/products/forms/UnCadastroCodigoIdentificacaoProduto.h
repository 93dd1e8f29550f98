#pragma once

#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Código de Identificação do Produto": adds and edits one code of the
// product current in dmProdutos->IBQ_Produto, over
// dmProdutos->IBQ_CodigoIdentificacaoProduto (its rules check and write the
// codes). It shows every code of that product; the opener names the code to
// start on in the main window's ProcuraRegistro ("ID_PRODUTO_CODIGO,<key>").
// Salvar and closing with "Sim" save the row and the product codes it writes
// as one unit of work.
class TfrmCadastroCodigoIdentificacaoProduto : public TfrmCadastroPadrao, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmCadastroCodigoIdentificacaoProduto(QWidget* parent = nullptr);
    ~TfrmCadastroCodigoIdentificacaoProduto() override;

    QLineEdit* DBEdit1 = nullptr;        // the code, in capitals
    QGroupBox* RgTipoCodigo = nullptr;   // "Tipo de Código"
    QRadioButton* rbInterno = nullptr;   // "I"
    QRadioButton* rbNF = nullptr;        // "N"
    QRadioButton* rbOutros = nullptr;    // "O"
    QLineEdit* mskProprietario = nullptr;
    QPushButton* btnPesquisaProprietario = nullptr;
    QPushButton* btnCancelarProprietario = nullptr;
    QPushButton* btnGerarCodigo = nullptr;
    QTableView* DBGrid1 = nullptr;

    // The product whose codes the dialog shows (0 before the show).
    int produto() const { return idProduto_; }
    // A new code of the product, the focus on its edit.
    void incluiCodigo();

    // --- Salvar (shell::SavesOwnRecord) ------------------------------------------
    void salvaRegistro() override;

    void MostraProprietario();
    void btnPesquisaProprietarioClick();
    void btnCancelarProprietarioClick();
    void RgTipoCodigoChange();
    void btnGerarCodigoClick();

protected:
    void FormShow() override;
    bool FormClose() override;

private:
    void mostraCategoria();
    void categoriaEscolhida(int indice);

    platform::ui::FieldBinder* binder_ = nullptr;
    QButtonGroup* categorias_ = nullptr;
    QString sqlProjeto_;  // the dataset's own statement, given back at the close
    int idProduto_ = 0;
};
