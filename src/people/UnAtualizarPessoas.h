#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>

// "Atualizar Pessoas": changes to every person marked as selected
// (cad_pessoa.st_selecionado = 'S'). Each of the four update actions checks
// first (no selection, nothing asked), then writes every selected person as
// one unit of work on a transaction of its own: all change, or none does and
// the error goes on to the caller. Values are bound; the columns come from
// the fixed lists here.

namespace people {

// Called after each person with how many were done.
using PassoAtualizacao = std::function<void(int feitos)>;

int ContaPessoasSelecionadasAtualizar();

// Page 1: an id of 0 (or an empty option) leaves the column alone;
// `ativo` 0 leaves ST_ATIVO_INATIVO, 1 sets 'S', 2 sets 'N'.
struct InformacoesPessoas {
    int regiao1 = 0, regiao2 = 0, situacao = 0, formaPagto = 0, planoPagto = 0, centroCusto = 0, conta = 0, grupo = 0;
    QString categoria;  // CD_OPCAO_TABELA of the product-use option
    int tabelaPreco = 0;
    int ativo = 0;
    int natureza = 0, frete = 0, transportadora = 0;
};
void AlteraInformacoesPessoas(const InformacoesPessoas& i, const PassoAtualizacao& passo = {});

// Page 2: the five commissioned persons (0 leaves them) and their terms;
// index 0 seller, 1 supervisor, 2 to 4 commissioned 3 to 5. A flag alone
// counts as asked but is written only with its commission.
struct ComissaoPessoas {
    bool alterar = false;
    platform::Decimal percentual;
    bool pagtoAntecipado = false;
    bool adicional = false;  // not for the seller
};
struct ComissoesPessoas {
    int comissionado[5] = {0, 0, 0, 0, 0};
    ComissaoPessoas comissao[5];
};
void AlteraComissoesPessoas(const ComissoesPessoas& c, const PassoAtualizacao& passo = {});

// Page 3: the columns set to null.
struct ApagaInformacoes {
    bool vendedor = false, regiao1 = false, regiao2 = false, situacao = false, formaPagto = false, planoPagto = false,
         conta = false, grupo = false, tabelaPreco = false, centroCusto = false;
};
void ApagaInformacoesPessoas(const ApagaInformacoes& a, const PassoAtualizacao& passo = {});

// Page 4: the credit limit (above 0), its validity and the credit situation.
struct CreditoPessoas {
    bool alterarLimite = false;
    platform::Decimal limite;
    bool alterarValidade = false;
    QDate validade;
    bool alterarSituacao = false;
    int situacao = 0;
};
void AlteraCreditoPessoas(const CreditoPessoas& c, const PassoAtualizacao& passo = {});

// Page 5: sends the selected persons to the sales-force app. With
// `ignorarAtualizados` a person in app situation 1, 2 or 4 is skipped; a
// person without what the app needs is marked (5, or 6 when already in the
// app) and not sent. The failures are counted over every processed person.
struct ResultadoAppPessoas {
    int processados = 0;
    int falhaInclusao = 0, falhaAlteracao = 0, falhaExclusao = 0;
    int falhas() const { return falhaInclusao + falhaAlteracao + falhaExclusao; }
};
ResultadoAppPessoas AtualizaPessoasSelecionadasApp(bool ignorarAtualizados, const PassoAtualizacao& passo = {});
// True when the person lacks a condition for the app (and is then marked).
bool VerificaCondicoesApp(int idPessoa);

}  // namespace people
