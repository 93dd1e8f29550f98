#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "shell/UnPesquisaDialogos.h"

#include <QString>

namespace shell {

// What the quick search must know of the user and of the system parameters.
struct ContextoBusca {
    int codusuario = 0;
    bool restricaoCliente = false;   // ST_RESTRICAO_CLI: only his own clients
    QString restricaoCadPessoa;      // the condition of that restriction (alias cad_pessoa)
    bool departamentoRH = false;     // ST_RH: sees employees' document numbers
    bool somenteVenda = false;       // ST_RESTRICAO_PRO: only products for sale
    bool restricaoProdutos = false;  // ST_RESTRICAO_PRO_VENDA or _SEG: his product list
    bool exataPessoa = false;        // ST_PESQUISA_EXATA_PESSOA
    bool exataProduto = false;       // ST_PESQUISA_EXATA_PRODUTO
};

// Reads the user's restrictions and the two search parameters (two
// statements); the client restriction's condition comes from the login.
ContextoBusca LeContextoBusca(int codusuario, const QString& restricaoCadPessoa, platform::db::Database& database);

// Each search replaces the dataset's statement (typed text always goes as a
// parameter) and leaves it closed. Person searches give ID_PESSOA,
// NM_PESQUISA, NM_PESSOA, NO_CNPJ_CPF, CT_FUNCIONARIO, CD_PESSOA,
// ID_ST_CREDITO and the person's main-phone contact (NM_CONTATO, NO_TELEFONE)
// in the same statement; product searches the product, its prices and its
// stock. An empty text (for the code search: a text without any letter or
// digit) leaves the dataset alone and answers false.
//
// By name: every word of the text in the search name, or every word in the
// full name.
bool PreparaBuscaPessoaNome(platform::db::Query& query, const QString& texto, const ContextoBusca& contexto);
// By code or document number: the code as typed, or the document number's
// letters and digits; equal or starting with, by the parameter.
bool PreparaBuscaPessoaCodigo(platform::db::Query& query, const QString& texto, const ContextoBusca& contexto);
// The statement an advanced search left, with its values, on a result
// query, closed. A person list (ID_PESSOA among its columns) gains, in the
// person grid, the main contact's name and phone the quick search shows.
void PreparaPesquisaAvancada(platform::db::Query& query, const PesquisaSql& sql);
void PreparaPesquisaAvancadaPessoas(platform::db::Query& query, const PesquisaSql& sql);
// By every word of the product's name or invoice description.
bool PreparaBuscaProdutoNome(platform::db::Query& query, const QString& texto, const ContextoBusca& contexto);
// By any of the product's identification codes.
bool PreparaBuscaProdutoCodigo(platform::db::Query& query, const QString& texto, const ContextoBusca& contexto);

// Declares the result fields, titles and widths of the person and product
// grids, with their calculated columns (CPF_CNPJ; calcEstoqueDisponivel).
void DeclaraCamposPessoa(platform::db::DataSet& dataSet, bool departamentoRH);
void DeclaraCamposProduto(platform::db::DataSet& dataSet);
void DeclaraCamposEndereco(platform::db::DataSet& dataSet);
// The user's choices for the two price places of the product grid (PRECO1,
// PRECO2): each shows the chosen price under its title, 0 an empty place
// without title, any other value leaves the place as it was; both take the
// value mask.
void DefineColunasPreco(platform::db::DataSet& dataSet, int cdPreco1, int cdPreco2, const QString& mascaraValor);

// An employee's document number is "Acesso Restrito" outside HR; any other
// number is shown with its mask.
QString TextoCpfCnpj(const QString& numero, bool funcionario, bool departamentoRH);
// Stock less pending outflow, never below 0.
platform::Decimal EstoqueDisponivel(const platform::Decimal& atual, const platform::Decimal& saidaPendente);
// The fill colour of a person row by its credit situation (0xRRGGBB):
// yellow for 2, red for 3, white otherwise.
unsigned CorSituacaoCredito(int idStCredito);

}  // namespace shell
