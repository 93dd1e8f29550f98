#pragma once

#include "imports/UnQuadroImportacao.h"
#include "platform/core/Decimal.h"

#include <QHash>

// "Importar Movimentos Financeiros": one payable or receivable a row of the
// first sheet from row 2 (the financial movements workbook of the daily
// export), 56 columns: payer or receiver, type, motive group and motive,
// amounts and dates, the registers it names by their names (created when
// missing: UnImportaMovFinanceiroReferencias), the operation by its outside
// id (column 31) and up to six cost-centre shares. The rows share a
// transaction committed every 500 rows; each row runs under a savepoint, so
// a refused or failing row leaves nothing of its movement, shares or
// registers.

namespace imports {

struct OpcoesImportaMovFinanceiro {
    // "Pesquisar pelo CNPJ ou Nome caso não encontre o código do Pagador / Recebedor"
    bool pesquisarNomeCnpj = true;
};

class ImportaMovFinanceiro {
public:
    explicit ImportaMovFinanceiro(const OpcoesImportaMovFinanceiro& opcoes) : opcoes_(opcoes) {}

    // Sheet "Movimento Financeiro", headings "Data Emissão" and "Nº
    // Documento" (columns 6 and 5), stop column 1, first row 2, the sheet
    // row in "Linha", 500 rows a commit.
    ConfiguracaoQuadro configuracao();
    void ImportaLinha(QuadroImportacao& q, platform::db::Transaction& tr);

    // The settlement value: principal − reductions and withholdings +
    // additions + other amounts.
    struct Valores {
        platform::Decimal documento, outros, irrf, pis, cofins, cs, desconto, abatimento, outrasReducoes, monetaria, multa, juros,
            outrosAcrescimos;
    };
    static platform::Decimal ValorBaixa(const Valores& v);

    // Registers (UnImportaMovFinanceiroReferencias). Each gives 0 for an
    // empty name or a register that could not be written.
    // The payer or receiver: by code in capitals, then (with the option) by
    // short name, name or CNPJ/CPF digits; created otherwise (a supplier of
    // a movement of type 1, 3 or 5, else a client). `criar` false only looks.
    int LocalizaPessoa(platform::db::Transaction& tr, const QString& texto, int tipoMovimento, bool criar);
    // The own company by its code in capitals (never created).
    int LocalizaEmpresa(platform::db::Transaction& tr, const QString& codigo);
    // The motive of the group, description and type; created with a type 1
    // to 4. `tipoInvalido` is set for a missing motive of another type.
    int LocalizaMotivo(platform::db::Transaction& tr, int idGrupo, const QString& descricao, int tipo, int* tipoMotivo, bool* tipoInvalido);
    enum class Cadastro { GrupoMotivo, SituacaoCobranca, FormaPagto, Conta, TipoRateio, GrupoCusto };
    // `idTitular`: the own company a new current account belongs to.
    int LocalizaCadastro(platform::db::Transaction& tr, Cadastro cadastro, const QString& nome, int idTitular = 0);
    int LocalizaCentroCusto(platform::db::Transaction& tr, const QString& nome, int idGrupo);
    // The cost-centre shares of columns 32 to 49 of a stored movement; a
    // split without a group cell takes the group of the last split that
    // named one in the run.
    void GravaRateios(QuadroImportacao& q, platform::db::Transaction& tr, int idFinanceiro, const platform::Decimal& documento);

    void esquece();

private:
    int criaRegistro(platform::db::Transaction& tr, const QString& tabela, const QString& chave,
                     const std::vector<std::pair<QString, QVariant>>& colunas);

    OpcoesImportaMovFinanceiro opcoes_;
    QHash<QString, int> cadastros_;  // "<kind>|NAME" -> key
    // The cost group of the last split that named one, in this row or an
    // earlier one: a new centre of a split without a group goes under it.
    int grupoCustoAtual_ = 0;
    QHash<QString, QString> geradores_;
};

ResultadoQuadro ImportaPlanilhaMovFinanceiro(const QString& arquivo, const OpcoesImportaMovFinanceiro& opcoes, platform::db::Database& banco,
                                             const QuadroImportacao::Progresso& progresso = {});

}  // namespace imports
