#pragma once

#include "exchange/UnDecisoesImportacao.h"
#include "shell/forms/UnPesquisaRegistro.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The pickers of an NF-e capture: each shows the group "Informações do XML"
// and ends in a choice or an abort ("Abortar a Importação desta NF-e", Esc
// or the title bar's close).

// "Conversão da Natureza de Operação": the operation type for the supplier's
// nature, searched among the active types the document's first CFOP allows.
class TfrmPesquisaConverteNat : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfrmPesquisaConverteNat(const exchange::PedidoNatureza& pedido, QWidget* parent = nullptr);

    QGroupBox* gbInformacoes = nullptr;
    QLineEdit* meCodigo = nullptr;        // "Código Interno"
    QLineEdit* mePalavraChave = nullptr;  // "Parte da Descrição"
    QLineEdit* meCFOP = nullptr;          // "CFOP"
    QLabel* lblDica = nullptr;            // what the list is narrowed to

    // The chosen type; 0 while none is.
    int idNatOperacao = 0;

    void Confirmar() override;
    void NovaPesquisa() override;

protected:
    shell::PesquisaSql montaSql() override;
    void showEvent(QShowEvent* event) override;

private:
    exchange::PedidoNatureza pedido_;
    bool mostrado_ = false;
};

// "Conversão do CFOP": our CFOP for the supplier's, in the mirrored group.
class TfrmConversaoCfopNfe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConversaoCfopNfe(const exchange::PedidoCfop& pedido, QWidget* parent = nullptr);

    QGroupBox* gbInformacoes = nullptr;
    QLineEdit* meCodigo = nullptr;            // the supplier's CFOP
    QLineEdit* mePalavraChave = nullptr;      // its group
    QLineEdit* meGrupoCFOPEmpresa = nullptr;  // our group
    QLineEdit* meCFOPEmpresa = nullptr;       // "Nosso CFOP"
    QPushButton* Label2 = nullptr;            // help on the supplier's group
    QPushButton* Label6 = nullptr;            // help on ours
    QPushButton* btCOnfirma = nullptr;
    QPushButton* BitBtn1 = nullptr;  // abort

    // Our CFOP once confirmed.
    QString cfopItem;

    void btCOnfirmaClick();

private:
    exchange::PedidoCfop pedido_;
};

// "Remetente / Destinatário Não Identificado": the person that stands for the
// recipient of one of our own NF-e.
class TfrmPesquisarPessoaImportacaoXML : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfrmPesquisarPessoaImportacaoXML(const exchange::PedidoDestinatario& pedido, QWidget* parent = nullptr);

    QGroupBox* gbInformacoes = nullptr;
    QLineEdit* edtDestinatarioXml = nullptr;
    QLineEdit* mskParteNome = nullptr;
    QLineEdit* mskInicioNome = nullptr;
    QLineEdit* mskCNPJ_CPF = nullptr;
    QLineEdit* mskCodigo = nullptr;
    QLineEdit* mskParteCodigo = nullptr;

    int iidDestinatario = 0;

    void Confirmar() override;
    void NovaPesquisa() override;

protected:
    shell::PesquisaSql montaSql() override;
    void teclaEnter() override;
    void showEvent(QShowEvent* event) override;

private:
    bool exata_ = false;
};

class QCheckBox;
class QStackedWidget;

// "Pesquisa de Produto Não Identificado": the product of an item no code
// stands for: found, created under a new name, or the generic product
// (optionally fixed for the issuer).
class TfPesquisaProduto : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfPesquisaProduto(const exchange::PedidoProduto& pedido, QWidget* parent = nullptr);

    QGroupBox* gbInformacoes = nullptr;
    QLineEdit* edtDescricaoXml = nullptr;
    QLineEdit* meCodigo = nullptr;
    QLineEdit* meCodigoInterno = nullptr;
    QLineEdit* mePalavraChave = nullptr;
    QLineEdit* meProduto = nullptr;
    QLineEdit* meCodigoFabricante = nullptr;
    QComboBox* cbFabricante = nullptr;
    QComboBox* cbTipoProduto = nullptr;
    QComboBox* cbGrupoProduto = nullptr;
    QComboBox* cbAplicacaoProduto = nullptr;
    QPushButton* btnIncluirNovo = nullptr;
    QPushButton* btnGenerico = nullptr;
    QCheckBox* ckbFixarEmitente = nullptr;
    QGroupBox* gbNovoProduto = nullptr;
    QLineEdit* edtDescricaoNovo = nullptr;
    QPushButton* btnIncluirProduto = nullptr;
    QPushButton* btnCancelarInclusao = nullptr;

    exchange::EscolhaProduto escolha;

    void Confirmar() override;
    void NovaPesquisa() override;
    void IncluirNovoProduto();
    void IncluirProduto();
    void UsarGenerico();

protected:
    shell::PesquisaSql montaSql() override;
    void reabreListas() override;
    void teclaEnter() override;
    void showEvent(QShowEvent* event) override;
    // The capture's transaction, when it gives one.
    platform::db::Transaction* transacao() override;

private:
    void mostraNovoProduto(bool mostra);
    void limpaFiltros();
    void mostraProdutoComNome(const QString& nome);
    platform::db::Transaction* tr_ = nullptr;
};

namespace exchange::forms {
// The pickers as the capture's DecisoesImportacao.
void installDecisoesImportacao();
}  // namespace exchange::forms
