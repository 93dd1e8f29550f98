#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "platform/db/DataSet.h"

#include <QPointer>

class QPushButton;
class QTableView;

// "Tabelas de Escalonamento de Comissão": the tables of value bands of the
// escalated commission, each table with its bands shown read only. The
// bands are kept on the band form, opened for one table at a time; when it
// closes the table's bands are chained again from their ends.
class TfrmTabelaEscalonamentoComissao : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaEscalonamentoComissao(QWidget* parent = nullptr);
    QTableView* RxDBGrid3 = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnAlterar = nullptr;
    platform::db::DataSet IBQ_FaixaValorEscalonamento;

    void AtualizaFaixasEscalonamento();
    void btnIncluirClick();
    void btnAlterarClick();

protected:
    void FormActivate() override;

private:
    void abreFaixas(int idFaixa);
    int tabelaAtual() const;
};

// "Faixas de valor para escalonamento": the bands of one table, each entered
// by its end and its percentage.
class TfrmTabelaEscalonamentoComissaoFaixaValor : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaEscalonamentoComissaoFaixaValor(QWidget* parent = nullptr);
    int it_idTabelaComissaoEscalonamento = 0;
    int faixaInicial = 0;  // the band to open on (0: the first)
    QPointer<TfrmTabelaEscalonamentoComissao> tabela;
    QPushButton* btnUltimaFaixa = nullptr;

    void btnUltimaFaixaClick();

protected:
    void FormShow() override;
    bool FormClose() override;

private:
    QString sqlOriginal_;
};

namespace finance::forms {
void installTabelaEscalonamentoComissao();
}
