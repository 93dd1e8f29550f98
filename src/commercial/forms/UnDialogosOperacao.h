#pragma once

#include "commercial/UnDialogosOperacao.h"
#include "shell/forms/Capacidades.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Informações para Exportação": where an export's goods are shipped and
// the registration of an indirect export. Editable only while the
// operation is open (1); every close then stores the three values, with a
// warning when only one of state and place is filled.
class TfrmDetalhesExportacao : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNFComercio MEMBER iidNFComercio)
public:
    explicit TfrmDetalhesExportacao(QWidget* parent = nullptr);
    int iidNFComercio = 0;
    int iidStNf = 0;
    QComboBox* lkEstadoEmbarque = nullptr;
    QLineEdit* mskLocalEmbarque = nullptr;
    QLineEdit* mskNoRegistroExportacao = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
};

// "Nº de Série": the serial number of an equipment line, in capitals;
// "&Salvar" (and Esc) store it, "&Fechar" leaves it.
class TfrmAlterarSerieDetalhesTecnicos : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int id_nf_comercio_serie MEMBER idNfComercioSerie)
public:
    explicit TfrmAlterarSerieDetalhesTecnicos(QWidget* parent = nullptr);
    int idNfComercioSerie = 0;
    QLineEdit* edtNoSerie = nullptr;
    QPushButton* btnVoltar = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void salva();
};

// "Alterar o Transportador e Placa do Veículo": the operation's carrier,
// plate and plate state in any situation, the carrier's change logged.
class TfrmAlterarPlacaVeiculoNF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_idNfComercio MEMBER it_idNfComercio)
    Q_PROPERTY(int it_iidTransportadorAntigo MEMBER it_iidTransportadorAntigo)
public:
    explicit TfrmAlterarPlacaVeiculoNF(QWidget* parent = nullptr);
    int it_idNfComercio = 0;
    int it_iidTransportadorAntigo = 0;
    int it_iidTransportador = 0;
    QLabel* lblTransportador = nullptr;
    QLineEdit* edtTransportador = nullptr;
    QPushButton* btnPesquisarTransportador = nullptr;
    QPushButton* btnApagarTransportador = nullptr;
    QLineEdit* mskPlacaVeiculo = nullptr;
    QLineEdit* mskUFPlaca = nullptr;
    QPushButton* btnOk = nullptr;

    bool Ok();

protected:
    void showEvent(QShowEvent* event) override;
};

class QTableWidget;

// "Despesas Indiretas da Operação Comercial": the operation's expenses that
// add to the products' real cost but not to the document's total. Closing
// it recomputes every line's real cost; the opener then reloads its lines
// and expenses.
// The group's insert, change and delete rights over the register apply.
class TfrmCadastroDespesasNF : public QDialog, public shell::ChecksStandardOperations {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio MEMBER iidNfComercio)
public:
    explicit TfrmCadastroDespesasNF(QWidget* parent = nullptr);
    int iidNfComercio = 0;
    int grupoUsuario = 0;  // read from the main window when shown, unless set
    QTableWidget* grdDespesas = nullptr;
    QComboBox* lkProduto = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtValor = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* edtComprovante = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnFechar = nullptr;

    void Incluir();
    bool Salvar();
    void Excluir();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    void carrega(int manter = 0);
    void mostraLinha();
    std::vector<commercial::DespesaIndireta> despesas_;
    bool nova_ = false;
    bool fechou_ = false;
    bool incluir_ = true, alterar_ = true, excluir_ = true;
};

// "Entradas Pendentes Deste Fornecedor": the supplier's documents waiting
// for goods; those the received goods fulfil are marked and taken out of
// the pending entries.
class TfrmEntradaPendenteFornecedor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_iDestinatarioRemetente MEMBER it_iDestinatarioRemetente)
public:
    explicit TfrmEntradaPendenteFornecedor(QWidget* parent = nullptr);
    int it_iDestinatarioRemetente = 0;
    QTableWidget* grdDocumentos = nullptr;
    QLineEdit* ceQtdeMarcado = nullptr;
    QLineEdit* ceValorTotalMarcado = nullptr;
    QPushButton* btnCancelarPendencia = nullptr;
    QPushButton* btnFechar = nullptr;

    // False when there is nothing to show ("Nenhum Registro Encontrado!").
    bool carrega();
    void marca(int linha);
    void CancelarPendencias();
    int qtdeMarcada() const { return qtde_; }
    platform::Decimal valorMarcado() const { return valor_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mostraResumo();
    std::vector<commercial::EntradaPendente> documentos_;
    int qtde_ = 0;
    platform::Decimal valor_;
};

// "Sugerir o Valor Unitário (2)": the line's wholesale and retail prices and
// those of the price tables the user may see; the chosen one becomes the
// line's unit price through the operation form's item save.
class TfrmOpcoesPrecoOperacaoComercial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpcoesPrecoOperacaoComercial(QWidget* parent = nullptr);
    QTableWidget* grdPrecos = nullptr;
    QLineEdit* ceValorPrecoAtacado = nullptr;
    QLineEdit* ceValorPrecoVenda = nullptr;
    QPushButton* btnPrecoAtacado = nullptr;
    QPushButton* btnPrecoVarejo = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    // Writes the chosen unit price into the line (the opener's item save).
    std::function<void(platform::Decimal unitario)> gravaPreco;

    void pc_CarregaRegistros(int idProduto, int idUsuario, int idStNf);
    // 1 wholesale, 2 retail, 3 the selected table row; the dialog closes.
    void escolhe(int tipo);

private:
    std::vector<commercial::PrecoTabela> precos_;
    platform::Decimal atacado_;
    platform::Decimal varejo_;
};
