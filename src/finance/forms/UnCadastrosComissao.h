#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"
#include "platform/db/DataSet.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The commission registers: the seven tables the operations' commission
// percentages are taken from ("Comissão de Venda" of the products menu),
// the commission settlements and the read-only view of the postings.
// Each is a finance register over its dataset; the lists of names are
// filled again on every activation, and the grids show names, not keys.
class TfrmCadastroComissao : public TfrmCadastroFinanceiro {
    Q_OBJECT
protected:
    TfrmCadastroComissao(QWidget* parent, const QString& nome, const QString& titulo, platform::db::DataSet* dados);

    void FormShow() override;
    void FormActivate() override;

    // A list whose empty entry stands for every row ("<TODOS>").
    QComboBox* listaTodos(QWidget* pagina, const char* campo, const QString& rotulo, const QString& lista, const QString& todos);
    // The grid's columns, in order, with their titles (the others hidden);
    // applied as the screen shows, before the rows are read.
    void colunasGrade(std::vector<std::pair<QString, QString>> colunas) { colunas_ = std::move(colunas); }
    // Reopens the lookup lists the grid's names come from.
    virtual void reabreListas() {}

private:
    QList<QPair<QComboBox*, QString>> todos_;
    std::vector<std::pair<QString, QString>> colunas_;
    void encheTodas();
};

// "Comissão por Margem de Venda" (tab_comissao), on its own dataset.
class TfrmComissaoVendedor : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmComissaoVendedor(QWidget* parent = nullptr);
    platform::db::DataSet IBQ_TAB_COMISSAO;
    QLabel* lblVendedor = nullptr;

protected:
    void FormShow() override;
    void reabreListas() override;
};

// "Tabelas de Comissões por Faixa de Preço" (tab_comissao_vendedor).
class TfrmTabelaComissao : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmTabelaComissao(QWidget* parent = nullptr);
};

// "Faixas de Preço dos Produto" (tab_faixa_preco).
class TfrmTabelaFaixaPreco : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmTabelaFaixaPreco(QWidget* parent = nullptr);

protected:
    void FormActivate() override;
    void reabreListas() override;
};

// "Comissão por Tabela e Faixa de Preço" (tab_comissao_vendedor_faixa).
class TfrmComissaoTabela : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmComissaoTabela(QWidget* parent = nullptr);

protected:
    void reabreListas() override;
};

// "Comissão por Condição de Pagamento" (tab_comissao_cond_pagto).
class TfrmComissaoCondicaoPagto : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmComissaoCondicaoPagto(QWidget* parent = nullptr);

protected:
    void FormActivate() override;
    void reabreListas() override;
};

// "Redução da Comissão Conforme Desconto" (tab_comissao_reducao).
class TfrmReducaoComissao : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmReducaoComissao(QWidget* parent = nullptr);
};

// "Comissão por Fabricante" (tab_comissao_por_vendedor).
class TfrmComissaoPorVendedor : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmComissaoPorVendedor(QWidget* parent = nullptr);

protected:
    void reabreListas() override;
};

// "Acertos de Comissão": a seller's additions and deductions.
class TfrmAcertoComissaoVenda : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmAcertoComissaoVenda(QWidget* parent = nullptr);
    QComboBox* lkRepresentante = nullptr;
    QPushButton* btnConsultarRepresentante = nullptr;
    QLabel* lblRepresentante = nullptr;
    QLabel* lblEmpresa = nullptr;

    void HabilitaBotoes();
    void btnConsultarRepresentanteClick();

protected:
    void FormShow() override;
    void reabreListas() override;
};

// "Comissões Geradas": the commission postings, read only.
class TfrmConsultaComissaoGerada : public TfrmCadastroComissao {
    Q_OBJECT
public:
    explicit TfrmConsultaComissaoGerada(QWidget* parent = nullptr);
    QLabel* lblTipoRegistro = nullptr;
    QLabel* lblComissaoCancelada = nullptr;
    QLineEdit* edtFaseProcessoOperacaoComercial = nullptr;
    QLabel* lblDocumentoEmitido = nullptr;

    void OcultaBotoesEdicao();
    void MostraDetalhesComissao();

protected:
    void FormShow() override;
    void FormActivate() override;
    void reabreListas() override;
};

namespace finance::forms {
void installCadastrosComissao();
}
