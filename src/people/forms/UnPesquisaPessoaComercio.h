#pragma once

#include "people/UnPesquisaPessoaComercio.h"
#include "platform/db/Query.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// "Pesquisa de Pessoas": the modal dialog through which a screen picks one
// person for a role (the search-type code), or includes one on the spot: a
// legal person from its CNPJ alone, completed from the company registry, or
// any person from a name and categories. Opened by SelecionaPessoa; the
// chosen or included person's key is left in iidPessoa (0: none).
class TfrmPesquisaPessoaComercio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPesquisaPessoaComercio(QWidget* parent = nullptr);

    QString sTipoPesquisa;
    int iidPessoa = 0;

    QTabWidget* pc = nullptr;
    QWidget* tsPesquisaPessoa = nullptr;
    QWidget* tsInclusaoRapidaPJ = nullptr;
    QWidget* tsInclusaoPessoa = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnNovaPesquisa = nullptr;
    QPushButton* btnInclusaoRapidaPJ = nullptr;
    QPushButton* btnInclusaoPessoa = nullptr;

    // Page 1
    QLabel* lblLegendaParametro = nullptr;
    QLineEdit* mskParteNome = nullptr;
    QLineEdit* mskInicioNome = nullptr;
    QLineEdit* mskCNPJ_CPF = nullptr;
    QLineEdit* mskCodigo = nullptr;
    QLineEdit* mskParteCodigo = nullptr;
    QComboBox* lkCidade = nullptr;
    QComboBox* lkEstado = nullptr;
    QCheckBox* ckbApenasCategoriasAbaixo = nullptr;
    QCheckBox* ckbCliente = nullptr;
    QCheckBox* ckbFornecedor = nullptr;
    QCheckBox* ckbTransportadora = nullptr;
    QCheckBox* ckbMotorista = nullptr;
    QCheckBox* ckbNossaEmpresa = nullptr;
    QCheckBox* ckbVendedor = nullptr;
    QCheckBox* ckbPessoasInativas = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* lblQtdePessoas = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Pesquisar"
    QPushButton* BitBtn2 = nullptr;  // "Confirmar"

    // Page 2
    QLineEdit* edtIncPJ_CNPJ = nullptr;
    QCheckBox* ckbIncPJ_Cliente = nullptr;
    QCheckBox* ckbIncPJ_Fornecedor = nullptr;
    QCheckBox* ckbIncPJ_Fabricante = nullptr;
    QCheckBox* ckbIncPJ_Transportador = nullptr;
    QCheckBox* ckbIncPJ_NossaEmpresa = nullptr;
    QCheckBox* ckbIncPJ_Funcionario = nullptr;
    QCheckBox* ckbIncPJ_Vendedor = nullptr;
    QCheckBox* ckbIncPJ_Motorista = nullptr;
    QCheckBox* ckbIncPJ_VerMapa = nullptr;
    QPushButton* btnIncPJ = nullptr;

    // Page 3
    QRadioButton* rbFisica = nullptr;
    QRadioButton* rbJuridica = nullptr;
    QLabel* lblIncNome = nullptr;
    QLabel* lblIncNomePesquisa = nullptr;
    QLabel* lblIncCNPJCPF = nullptr;
    QLineEdit* edtIncNome = nullptr;
    QLineEdit* edtIncNomePesquisa = nullptr;
    QLineEdit* edtIncCNPJCPF = nullptr;
    QCheckBox* ckbInc_Cliente = nullptr;
    QCheckBox* ckbInc_Fornecedor = nullptr;
    QCheckBox* ckbInc_Fabricante = nullptr;
    QCheckBox* ckbInc_Transportador = nullptr;
    QCheckBox* ckbInc_NossaEmpresa = nullptr;
    QCheckBox* ckbInc_Funcionario = nullptr;
    QCheckBox* ckbInc_Vendedor = nullptr;
    QCheckBox* ckbInc_Motorista = nullptr;
    QPushButton* btnIncPessoa = nullptr;

    // The result list (id_pessoa, cd_pessoa, nm_pesquisa, no_cnpj_cpf).
    platform::db::Query IBQ_Pessoas;

    void PreparaPesquisa();
    void Pesquisar();
    void Confirmar();
    // Kind 2: page 2 (quick legal person); kind 3: page 3.
    void IncluiPessoa(int tipo);
    void AjustaRotulosTipoPessoa();
    // Refreshes the people lookup list and closes.
    void Fechar();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carregaListas();
    void mostraResultado(const QString& formato);
    people::CategoriasPesquisaPessoa categoriasPesquisa() const;
    people::CategoriasRapidas categoriasInclusao(int tipo) const;
    QString restricao() const;
    int usuario() const;
    bool preparada_ = false;
};

namespace people::forms {
// SelecionaPessoa through this dialog: created for one choice over the
// active window, shown modally, its key read, freed.
int SelecionaPessoaComercio(const QString& tipoPesquisa);
// Registers the dialog as the program's person search.
void installPesquisaPessoaComercio();
}  // namespace people::forms
