#pragma once

#include "platform/db/DataSet.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FieldBinder;
}

// "Detalhes da Comissão de Venda": divides the commission of the document
// the operation form shows among the seller, the supervisor and three other
// commissioned persons, on the document's own row (dmProdutos->IBQ_NF_Comercio).
// Closing a printed or archived document of a type that pays commission
// saves the split at once and marks it for posting again; otherwise the
// edits stay in the row for the operation form to save. A document whose
// commission was paid opens read-only.
class TfrmDetalhesComissaoVendedores : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDetalhesComissaoVendedores(QWidget* parent = nullptr);
    ~TfrmDetalhesComissaoVendedores() override;

    int Status = 0;  // the document's id_st_nf, set by the caller
    int it_iidPessoaPesquisa = 0;

    // Commissioned 1 (seller) to 5.
    std::array<QComboBox*, 5> pessoas{};
    std::array<QLineEdit*, 5> percentuais{};      // DBEdit6, dbeComissao2..5
    std::array<QCheckBox*, 5> adicionais{};       // [0] unused; cbAdicional2..5
    std::array<QCheckBox*, 5> antecipados{};      // cbCredifto_Fat..5
    std::array<QLineEdit*, 5> percentuaisAntecipacao{};  // DBEdit15, DBEdit17..20
    std::array<QLineEdit*, 5> valores{};          // DBEdit5, DBEdit16, DBEdit7..9
    std::array<QPushButton*, 3> pesquisas{};      // btnPesquisarOutrosComissionados1..3
    QLabel* lblVendedor = nullptr;
    QLabel* lblSupervisor = nullptr;
    QLabel* lblTipoComissao = nullptr;
    QLineEdit* DBEdit1 = nullptr;  // VL_COMISSAO, the products' commission (the slip reads it)
    QLineEdit* ceValorProdutos = nullptr;
    QLineEdit* edtPoResultadoVenda = nullptr;
    QLineEdit* ceDeducaoComissao = nullptr;
    QCheckBox* DBCheckBox4 = nullptr;  // ST_FIXAR_ANTECIPACAO
    QPushButton* BitBtn1 = nullptr;    // "Borderô de Comissões"
    QPushButton* bttFechar = nullptr;

    void CalculaPercentualComissao();
    void HabilitaPercentualAntecipacao();
    // A change of commissioned n (0: the seller).
    void PessoaChange(int n);
    void AntecipadoClick(int n);
    void PesquisaClick(int n);  // 2..4: commissioned 3..5
    void BitBtn1Click();
    // The close's check and save; false keeps the dialog open.
    bool FormClose();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::db::DataSet& nf() const;
    bool paga() const;
    bool escolhido(int n) const;
    void atualiza();
    void emEdicao();
    void poe(const char* campo, const QVariant& valor);
    void FormShow();
    void FormActivate();

    platform::db::DataSource* fonte_ = nullptr;
    platform::ui::FieldBinder* binder_ = nullptr;
    bool mostrado_ = false;
    int modo_ = -1;  // the operation type's id_sugerir_comissao
};

namespace finance::forms {
void installDetalhesComissao();
}
