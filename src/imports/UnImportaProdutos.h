#pragma once

#include "imports/UnQuadroImportacao.h"

#include <QHash>
#include <stdexcept>

// "Importar Tabela de Produtos": one product a row of the first sheet, in
// 42 fixed columns, with the registers it names (manufacturer, type, group,
// activity, ICMS group, cost centre, supplier: UnImportaProdutosReferencias);
// each row one unit of work on the import's own transaction.

namespace imports {

struct OpcoesImportaProdutos {
    bool atualizar = false;  // "Atualizar todos os Dados"; false: "Manter Dados Existentes"
};

// The first n characters of the text, trimmed.
QString CortaTexto(const QString& texto, int n);
// The NCM of column 25 as it is stored: special characters removed, then
// "nnnn.nn.nn" (first 10 characters).
QString FormataNcmPlanilha(const QString& texto);

// The sheet's first heading (a row whose column 1 begins with it is skipped).
QString TituloPrimeiraColunaProdutos();

// A cell that the column it fills cannot take: the run stops at its row.
class ErroConversaoProduto : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The import's state over one run: its option and the keys of the
// registers it looked up or created (forgotten when a row is undone).
class ImportaProdutos {
public:
    explicit ImportaProdutos(const OpcoesImportaProdutos& opcoes) : opcoes_(opcoes) {}

    // The frame's values: sheet "Produtos", headings "Código" and
    // "Produto", stop column 1, the log named after the input less its last
    // four characters, the heading rows skipped, the sheet row in "Linha",
    // the run stopped by a cell that does not convert.
    ConfiguracaoQuadro configuracao();
    // The row step.
    void ImportaLinha(QuadroImportacao& q, platform::db::Transaction& tr);

    // References (UnImportaProdutosReferencias). A register by its exact
    // name, created when absent; 0 for an empty name or a register that
    // could not be created.
    enum class Cadastro { TipoProduto, GrupoProduto, Atividade, GrupoIcms, CentroCusto };
    int LocalizaCadastro(platform::db::Transaction& tr, Cadastro cadastro, const QString& nome);
    // The cost group "GERAL" (any letter case), created when absent; 0 when
    // it cannot be created.
    int GrupoCustoGeral(platform::db::Transaction& tr);
    // A manufacturer (`fabricante`) or supplier by its exact name: the
    // person found, used unchanged, or a person created with the category.
    int LocalizaPessoa(platform::db::Transaction& tr, const QString& nome, bool fabricante);
    // The code of a new person of key `id`: the key with its check digit,
    // followed by A, B, ... while another person holds it.
    static QString CodigoPessoaNova(platform::db::Transaction& tr, int id);
    // Links the product to the supplier unless the link exists; a link
    // that cannot be written is left out.
    static void VinculaFornecedorProduto(platform::db::Transaction& tr, int idProduto, int idFornecedor);
    static bool ExisteProdutoFornecedor(platform::db::Transaction& tr, int idProduto, int idFornecedor);

    // Forgets every looked-up key (a row was undone).
    void esquece();

    // The run stopped at a row: its sheet row and reason (0 when it did not).
    int linhaInterrupcao() const { return linhaInterrupcao_; }

private:
    OpcoesImportaProdutos opcoes_;
    QHash<QString, int> cadastros_;  // "<kind>|name" -> key
    int grupoCusto_ = -1;            // -1: not looked up yet
    int linhaAtual_ = 0;
    int linhaInterrupcao_ = 0;
    QString motivoInterrupcao_;
};

// The whole run on the database (the main connection's attachment in the
// program) with the option given.
ResultadoQuadro ImportaPlanilhaProdutos(const QString& arquivo, const OpcoesImportaProdutos& opcoes, platform::db::Database& banco,
                                        const QuadroImportacao::Progresso& progresso = {});

}  // namespace imports
