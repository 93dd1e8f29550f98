#pragma once

#include "reports/UnRelSolicitacoesClientes.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace platform::report {
class MemoryRowSource;
}

// The texts both layouts print in their page header.
struct CabecalhoSolicitacoes {
    QString titulo, dataInicial, dataFinal, rotuloVendedor, vendedor, operacao;
};

// The layout of "Relatório de Solicitações de Clientes": one line per
// document and the count of the period.
class TfrmRelatorioSolicitacoesClientes : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioSolicitacoesClientes(const std::vector<reports::solicitacoes::Solicitacao>& linhas,
                                      const CabecalhoSolicitacoes& c, QWidget* parent = nullptr);
    ~TfrmRelatorioSolicitacoesClientes() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Solicitações de Clientes".
class TfrmParRelSolicitacaoCliente : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelSolicitacaoCliente(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* lkVendedor = nullptr;
    QComboBox* lkOperacaoComercial = nullptr;
    QLineEdit* MaskEdit1 = nullptr;

    TfrmRelatorioSolicitacoesClientes* BitBtn1Click();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// The layout of "Relatório de Contatos do Vendedor": a framed header per
// document, one detail and one framed child band per contact, and the
// counts.
class TfrmRelatorioContatoVendedor : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioContatoVendedor(const std::vector<reports::solicitacoes::ContatoVendedor>& contatos,
                                 const reports::solicitacoes::ContagemContatos& contagem, const CabecalhoSolicitacoes& c,
                                 QWidget* parent = nullptr);
    ~TfrmRelatorioContatoVendedor() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Contatos do Vendedor".
class TfrmParrelContatoVendedor : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParrelContatoVendedor(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* lkVendedor = nullptr;
    QLineEdit* MaskEdit1 = nullptr;

    // The counts of the last run; they start from 0 on every run.
    reports::solicitacoes::ContagemContatos contagem;

    TfrmRelatorioContatoVendedor* BitBtn1Click();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelSolicitacoesClientes();
}
