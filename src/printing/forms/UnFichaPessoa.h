#pragma once

#include "printing/UnImpressaoPessoas.h"
#include "printing/forms/UnLayoutComposto.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::report {
class MemoryRowSource;
}

namespace printing::forms {

// The record sheet ("Ficha Cadastral") of a person: identification with the
// client and supplier details, contacts, addresses and remarks, as four
// reports one after another. `documentoTela` is the CNPJ/CPF as the
// register shows it (printed when the stored one is neither 11 nor 14
// characters long).
PartesLayout PartesFichaCadastral(const pessoas::FichaPessoa& ficha, const std::vector<pessoas::ContatoFicha>& contatos,
                                  const std::vector<pessoas::EnderecoFicha>& enderecos, const QString& documentoTela,
                                  const QByteArray& logo);
// The sheet of the person the register shows, previewed.
void ImprimeFichaCadastral(int idPessoa);

}  // namespace printing::forms

// The persons list's layout.
class TfrmRelPessoas : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelPessoas(std::vector<printing::pessoas::PessoaLista> pessoas, const QString& titulo, bool contatoPrincipal,
                   bool contatoFinanceiro, bool contatoComercial, QWidget* parent = nullptr);
    ~TfrmRelPessoas() override;

private:
    std::vector<printing::pessoas::PessoaLista> pessoas_;
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
    printing::pessoas::ContatoLista contato_;
};

// "Relatório de Pessoas".
class TfrmParRelPessoas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelPessoas(QWidget* parent = nullptr);

    QLineEdit* MaskEdit1 = nullptr;
    QRadioButton* rbTodasPessoas = nullptr;
    QRadioButton* rbApenasSelecionados = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QCheckBox* cbContatoPrincipal = nullptr;
    QCheckBox* cbContatoFinanceiro = nullptr;
    QCheckBox* cbContatoComercial = nullptr;

    // The layout previewed; null when there was nothing to show.
    TfrmRelPessoas* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace printing::forms {
void installFichaPessoa();
}
