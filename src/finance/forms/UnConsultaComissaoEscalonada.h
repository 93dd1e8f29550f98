#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "platform/db/DataSet.h"

class QDate;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

// "Comissões Escalonadas": the monthly escalated commission of each
// commissioned person, read only. "1. Consulta" shows one month's row with
// its band slices, the grid lists every row, "2. Ações" generates or
// deletes a month.
class TfrmConsultaComissaoEscalonada : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmConsultaComissaoEscalonada(QWidget* parent = nullptr);
    QTabWidget* pcConsulta = nullptr;  // "1. Consulta", "2. Ações"
    QLineEdit* lkComissionado = nullptr;
    QLineEdit* edtTabelaAplicada = nullptr;
    QPushButton *btnComissionado = nullptr, *btnTabela = nullptr;
    QPushButton *btnVendas = nullptr, *btnCanceladas = nullptr, *btnDevolvidas = nullptr, *btnDevCanceladas = nullptr;
    QTableView* grdFaixas = nullptr;
    QSpinBox *ceMes = nullptr, *ceAno = nullptr;
    QSpinBox *ceMesGerarComissao = nullptr, *ceAnoGerarComissao = nullptr;
    QSpinBox *ceMesExcluirComissao = nullptr, *ceAnoExcluirComissao = nullptr;
    QPushButton *btnPesquisar = nullptr, *btnGerarComissao = nullptr, *btnExcluirComissao = nullptr;
    platform::db::DataSet IBQ_RegistrosGrid;

    void GerarComissoes();
    void ExcluirComissoes();
    void PesquisaComissaoEscalonadaMes(int mes, int ano);
    void AtualizaFaixasComissaoMes();
    // The documents behind a value: 1 sales, 2 cancelled sales, 3 returns,
    // 4 cancelled returns, in the operation search.
    void ConsultaDocumentosEscalonamento(int tipo);
    void OcultaBotoesEdicao();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    int inteiroAtual(const char* campo) const;
};

namespace finance::forms {
void installConsultaComissaoEscalonada();

// The operation search (of the commercial area, above this one) opened on
// the documents behind a value of an escalated commission: the seller's
// documents of the month (tipo 1 sales, 2 cancelled sales, 3 returns, 4
// cancelled returns), searched.
class PesquisaDocumentosComissao {
public:
    virtual ~PesquisaDocumentosComissao() = default;
    virtual void pesquisaDocumentosComissao(int idVendedor, int tipo, const QDate& inicioMes) = 0;
};
}
