#pragma once

#include "commercial/UnCadastroNatureza.h"
#include "commercial/UnRegrasNatureza.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TfrmAtualizacaoFaseProcesso;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// "Naturezas de Operação": the operation types (DmDezeridi->IBQ_Nat_Operacao)
// kept through the record toolbar. The save checks and defaults are the
// dataset's rules (UnRegrasNatureza); the CFOP fill, the duplication and the
// image files are UnCadastroNatureza's.
class TfrmNaturezaOperacao : public TfrmCadastroPadrao, public commercial::TelaNaturezaOperacao {
    Q_OBJECT
public:
    explicit TfrmNaturezaOperacao(QWidget* parent = nullptr);
    ~TfrmNaturezaOperacao() override;

    QTabWidget* pcNatureza = nullptr;  // the record view's tabs
    QLineEdit* edtNome = nullptr;      // NM_NATUREZA_INTERNO
    QLineEdit* edtCodigo = nullptr;    // CD_INTERNO
    QComboBox* cmbMovEstoque = nullptr;
    QCheckBox* chkNotaEmpresa = nullptr;
    QCheckBox* chkImprimeNota = nullptr;
    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtCfop[5] = {};  // CD_CFOP, CD_CFOP2 ... CD_CFOP5
    QLabel* imgCabecalho = nullptr;
    QLabel* imgRodape = nullptr;
    QPushButton* btnDuplicar = nullptr;
    QPushButton* btnFase = nullptr;
    QTableView* DBGrid1 = nullptr;

    void btnDuplicarClick();
    void btnFaseClick();
    // Copies the chosen JPEG as the row's header or footer file.
    void gravaImagem(commercial::ImagemNatureza tipo, const QString& arquivo);
    void removeImagem(commercial::ImagemNatureza tipo);

    // --- commercial::TelaNaturezaOperacao ------------------------------------------------
    void mostraDadosGerais() override;
    void mostraImagens(const QString& cabecalho, const QString& rodape) override;

protected:
    void FormShow() override;

private:
    void dsPadraoDataChange();
    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    QPointer<TfrmAtualizacaoFaseProcesso> fase_;
};
