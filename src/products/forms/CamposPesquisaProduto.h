#pragma once

#include "products/UnPesquisaProduto.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

// The criteria controls that both product searches show, built in one place
// so the two dialogs read them alike.

namespace products::forms {

struct CamposPesquisaProduto {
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
    QCheckBox* ckbDispCompra = nullptr;

    // The criteria as the controls hold them.
    CriteriosPesquisaProduto criterios() const;
    // Every text empty, both boxes clear, every lookup on "<TODOS>".
    void limpa();
};

// Adds the controls to the form layout; the captions of the NF code and the
// exact code differ between the dialogs.
CamposPesquisaProduto criaCamposPesquisaProduto(QWidget* dono, QFormLayout* layout, const QString& rotuloCodigoNF,
                                                const QString& rotuloCodigo, const QString& nomeCaixaCompra);

// Refills a lookup: "<TODOS>" (no entry) then the choices; the entry chosen
// before stays chosen when it is still listed.
void preencheLista(QComboBox* combo, const products::OpcoesPesquisa& opcoes);

}  // namespace products::forms
