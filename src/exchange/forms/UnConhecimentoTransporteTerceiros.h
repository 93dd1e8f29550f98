#pragma once

#include "shell/forms/UnCadastroPadrao.h"

#include <QDate>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "CT-e de Terceiros": the freight bills outside carriers issue to the firm
// (dmProdutos->IBQ_Mov_c_Transporte), kept through the record toolbar, and
// the payable of each one. The dataset's rules check a bill before it is
// saved (the key 44 digits with its check digit) and keep one while finance
// pays it.
class TfrmConhecimentoTransporteTerceiros : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmConhecimentoTransporteTerceiros(QWidget* parent = nullptr);

    // Record view (the keyboard and tests reach them by name).
    QComboBox* lkEmpresa = nullptr;         // ID_EMPRESA
    QComboBox* lkTransportadora = nullptr;  // ID_TRANSPORTADORA
    QComboBox* lkNatCodigo = nullptr;       // ID_NAT_OPERACAO by internal code
    QComboBox* lkNatOperacao = nullptr;     // ID_NAT_OPERACAO by name
    QLineEdit* DBEdit22 = nullptr;          // NO_CHV_CTE: digits only
    QLineEdit* edSerie = nullptr;           // DS_SERIE_CT
    QLineEdit* edNumero = nullptr;          // NO_CT
    QLineEdit* edEmissao = nullptr;         // DT_EMISSAO
    QLineEdit* edAquisicao = nullptr;       // DT_AQUISICAO_PRESTACAO
    QComboBox* lkRemetente = nullptr;       // ID_REMETENTE
    QComboBox* lkDestinatario = nullptr;    // ID_DESTINATARIO
    QComboBox* lkTipoFrete = nullptr;       // ID_TP_FRETE
    QLineEdit* edValorFrete = nullptr;      // VL_LIQ_FRETE
    QLineEdit* edCst = nullptr;             // CD_CST_ICMS
    QLineEdit* edAliquota = nullptr;        // PO_ALIQ_ICMS
    QLineEdit* edValorIcms = nullptr;       // VL_ICMS (computed on save)
    QLineEdit* edVencimento = nullptr;      // DT_VENCTO
    QPushButton* btnConsultarEmpresa = nullptr;
    QPushButton* btnTransportador = nullptr;
    QPushButton* btnPesquisaPessoa = nullptr;
    QPushButton* btnNatOperacao = nullptr;
    QPushButton* btnPesquisarNaturezaOperacao = nullptr;
    QPushButton* btnRemetente = nullptr;
    QPushButton* btnPesquisaRemetente = nullptr;
    QPushButton* btnDestinatario = nullptr;
    QPushButton* btnPesquisaDestinatario = nullptr;
    QPushButton* BitBtn3 = nullptr;  // "Gerar Movimento Financeiro"
    QPushButton* btnConsultarMovimentoFinanceiro = nullptr;
    QTableView* DBGrid1 = nullptr;

    // "CT-e de Terceiros", or with the bill's series, number and carrier.
    void AtualizarTitulo();
    // "Gerar Movimento Financeiro": the bill saved and its payable written
    // in one unit of work, then shown on the financial-movement form. A
    // refusal of the payable keeps the bill saved.
    void BitBtn3Click();
    // "Consultar Movimento Financeiro": the bill's payable on the
    // financial-movement form.
    void btnConsultarMovimentoFinanceiroClick();
    // The bills included on that day (the date bound), in the record view;
    // a bill being edited keeps the register as it is.
    void pc_MostrarIncluidosEm(const QDate& dia);
    // The id_financeiro of the person's movement with that document number
    // (0: none).
    int fc_VerificaMovimentoFinanceiroExistente(int fc_iidPessoa, const QString& fc_sNoDocumento);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void carregaListas();
    // The id the search chose written into the field (the bill put in edit).
    void escolhe(const char* campo, int id, QComboBox* lista);
    void consultaPessoa(const char* campo);
    int idBill() const;

    platform::ui::FieldBinder* binder_ = nullptr;
};

namespace exchange::forms {
// Registers the screen with the shell under its class name.
void installConhecimentoTransporteTerceiros();
}  // namespace exchange::forms
