#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The IBS/CBS registers: the official situation (CST) and classification
// lists, browsed only, and the rule applications that tell the calculation
// which classification and rates a line takes.

// "CST do IBS e CBS" (fix_cst_ibs_cbs): read only.
class TfrmCadastroCSTdoIBSCBS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroCSTdoIBSCBS(QWidget* parent = nullptr);
    // The main toolbar's edit buttons are hidden: the list is not changed here.
    void OcultaBotoesEdicao();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    std::unique_ptr<platform::db::DataSet> lista_;
};

// "Classificação Tributária do IBS e CBS" (fix_class_trib_ibs_cbs): read
// only, with its CST and rate type and the law's link.
class TfrmClassificacaoTributariaIBSCBS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmClassificacaoTributariaIBSCBS(QWidget* parent = nullptr);
    void OcultaBotoesEdicao();
    QPushButton* btnAbrirLink = nullptr;
    // "Abrir Link": the row's DS_LINK with the desktop's program, only an
    // http(s) address. False when nothing was opened.
    bool AbrirLink();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    std::unique_ptr<platform::db::DataSet> lista_;
};

// "Aplicações das Regras de IBS e CBS" (tab_regra_ibs_cbs, over
// DmDezeridi's IBQ_GrupoProdutoIBS_CBS and its save rules).
class TfrmTabelaRegrasGrupoIBSeCBS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaRegrasGrupoIBSeCBS(QWidget* parent = nullptr);
    QComboBox* lkGrupo = nullptr;
    QComboBox* lkRegime = nullptr;
    QComboBox* lkClassificacao = nullptr;
    QLineEdit* edtNaturezas = nullptr;
    QLineEdit* edtPrioridade = nullptr;
    QCheckBox* chkFixarPrioridade = nullptr;
    QLineEdit* edtNomeClassificacao = nullptr;
    QLineEdit* edtCST = nullptr;
    QLineEdit* edtDescricaoCST = nullptr;
    QLineEdit* edtTipoAliquota = nullptr;
    QLineEdit* edtReducaoIBS = nullptr;
    QLineEdit* edtReducaoCBS = nullptr;
    QPushButton* btnIncluirGrupo = nullptr;
    QPushButton* btnConsultarGrupo = nullptr;
    QPushButton* btnIncluirNatureza = nullptr;

    void ReabreListasRegras();
    void HabilitaPrioridade();
    void HabilitaConsultaGrupo();
    void MostraClassificacaoTributaria(int idClassificacao);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void linhaMudou();
    void mostraNomesNaGrade();
};

namespace commercial::forms {
void installCadastrosIBSCBS();
}
