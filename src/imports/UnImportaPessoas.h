#pragma once

#include "imports/UnQuadroImportacao.h"

#include <QHash>
#include <QSet>

// "Importar Tabela de Pessoas": one person a row of the first sheet, in the
// 89 columns users fill or the 91 of the people export (people/
// UnPlanilhaPessoas, recognised by its headings; its seller's and carrier's
// names are skipped), with the registers it names, its contacts and its
// addresses; each row one unit of work on the import's own transaction.

namespace imports {

// How an existing person is found.
enum class BuscaPessoa { Codigo, Nome, CnpjCpf, Nenhum };

struct OpcoesImportaPessoas {
    BuscaPessoa busca = BuscaPessoa::CnpjCpf;
    bool atualizar = false;  // "Atualizar o cadastro, contatos e endereços"
};

// The heading of the people sheet's first column.
QString TituloPrimeiraColunaPessoas();
// The headings of the 89-column layout (the export's without its two names).
const QStringList& TitulosLayoutPessoas();

// The import's state over one run: its options, the layout found and the
// keys of the registers it looked up (forgotten when a row is undone).
class ImportaPessoas {
public:
    explicit ImportaPessoas(const OpcoesImportaPessoas& opcoes) : opcoes_(opcoes) {}

    // The frame's values: sheet "Pessoas", headings "Código" and "Nome",
    // stop column 2, the heading row, the layout check.
    ConfiguracaoQuadro configuracao();
    // The row step.
    void ImportaLinha(QuadroImportacao& q, platform::db::Transaction& tr);

    // The layout check: empty when the sheet fits; the headings, when row 1
    // holds them, decide between 89 and 91 columns.
    QString ValidaLayout(const PlanilhaQuadro& p);
    bool layoutExportacao() const { return layout91_; }
    // The sheet column of a column of the 89-column layout.
    int coluna(int coluna89) const;

    // Linked registers (UnImportaPessoasCadastros).
    // A register entry by its exact name, created when absent; 0 for an
    // empty text or an entry that could not be created.
    enum class Cadastro { Atividade, RegiaoVenda, GrupoEmpresa, TabelaPreco };
    int LocalizaCadastro(platform::db::Transaction& tr, Cadastro cadastro, const QString& nome);
    // The seller (kind 1) or carrier (kind 2) of a CNPJ/CPF: found among
    // them, an existing person given the category, or a person created.
    int LocalizaVendedorTransportadora(platform::db::Transaction& tr, const QString& numero, int tipo);

    // Contacts and addresses (UnImportaPessoasEnderecos), for a person this
    // row inserted or updated; `novo`: inserted by this row, so without any.
    void ImportaContatos(QuadroImportacao& q, platform::db::Transaction& tr, int idPessoa, bool novo);
    void ImportaEnderecos(QuadroImportacao& q, platform::db::Transaction& tr, int idPessoa, bool novo);

    // Forgets every looked-up key (a row was undone).
    void esquece();

private:
    int localizaPais(QuadroImportacao& q, platform::db::Transaction& tr, const QString& nome, int bloco);
    QString localizaEstado(QuadroImportacao& q, platform::db::Transaction& tr, const QString& sigla, int pais);
    int localizaCidade(QuadroImportacao& q, platform::db::Transaction& tr, const QString& nome, const QString& sigla);

    OpcoesImportaPessoas opcoes_;
    bool layout91_ = false;
    QHash<QString, int> cadastros_;  // "<kind>|name" -> key
    QHash<QString, int> paises_, cidades_;
    QHash<QString, bool> estados_;
    // The sellers and carriers this run created from another row's link:
    // the person's own row, when it comes, fills them as a new person.
    QSet<int> provisorias_;
};

// The next free person code, checked on the row's transaction.
QString ProximoCodigoPessoaImportacao(platform::db::Transaction& tr);

// The whole run on the database (the main connection's attachment in the
// program) with the options given.
ResultadoQuadro ImportaPlanilhaPessoas(const QString& arquivo, const OpcoesImportaPessoas& opcoes, platform::db::Database& banco,
                                       const QuadroImportacao::Progresso& progresso = {});

}  // namespace imports
