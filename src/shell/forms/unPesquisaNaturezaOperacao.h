#pragma once

#include "shell/forms/UnPesquisaRegistro.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Finds an operation type by its codes, CFOP group, description, fiscal and
// stock lookups, the kinds of operation it is, active or not.
class TfrmPesquisaNaturezaOperacao : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfrmPesquisaNaturezaOperacao(QWidget* parent = nullptr);

    // The chosen operation type; 0 when none was chosen.
    int it_iidNatOperacao = 0;

    QLineEdit* edtCodigoInterno = nullptr;
    QLineEdit* edtCfop = nullptr;
    QComboBox* cbGrupoCfop = nullptr;
    QLineEdit* edtDescricaoInterna = nullptr;
    QComboBox* lcModeloDocFiscal = nullptr;
    QComboBox* lcTpDocIss = nullptr;
    QComboBox* lcTpMovEstoque = nullptr;
    QComboBox* lcClasseOperacao = nullptr;
    std::array<QCheckBox*, shell::QtdeTiposOperacao> ckbTipos{};
    QCheckBox* ckbInativas = nullptr;
    QComboBox* cbOrdenacao = nullptr;

    void Confirmar() override;
    void NovaPesquisa() override;

protected:
    shell::PesquisaSql montaSql() override;
    platform::db::Transaction* transacao() override;
    void reabreListas() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
