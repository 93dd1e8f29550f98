#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace platform::db {
class Database;
class Transaction;
}  // namespace platform::db

// The management trial balance: the position at the end of a period
// (account balances, open receivables and payables, stock at average cost)
// and the period's revenues, costs and expenses by motive, classified by
// the motives' accounting groups (option list 58), with the gross profit,
// the result and five percentages of the revenues.

namespace accounting {

struct LinhaBalancete {
    QString descricao;
    platform::Decimal valor;
};

struct DadosBalanceteGerencial {
    std::vector<LinhaBalancete> contas;  // accounts whose balance is not 0, by name
    platform::Decimal clientesEmAberto, outrasReceitasEmAberto, estoqueAtual, fornecedoresEmAberto, despesasEmAberto;
    std::vector<LinhaBalancete> receitas, receitasNaoOperacionais, custos, despesasFixas, despesasVariaveis;
    platform::Decimal estoqueInicial, estoqueFinal;
};

struct TotaisBalancete {
    platform::Decimal ativos, resultadoAcumulado, receitasOperacionais, receitasNaoOperacionais, receitas, custos, lucroBruto,
        despesasFixas, despesasVariaveis, despesas, resultado;
    // Costs, fixed expenses, variable expenses, expenses and result as
    // shares of the revenues (0 without revenue).
    std::array<platform::Decimal, 5> percentuais;
};

TotaisBalancete CalculaTotaisBalancete(const DadosBalanceteGerencial& d);

// The five analysis lines: "Total de Custos = 12,34 % do Total de Receitas".
std::array<QString, 5> LinhasAnaliseFinanceira(const TotaisBalancete& t);

// True when the scope has an own company (one, or any for 0).
bool ExisteEmpresaBalancete(platform::db::Transaction& tr, int idEmpresa);

// Reads the report's values for one company (0: all) and the period; with
// `semEstoque` every stock value is 0.
DadosBalanceteGerencial LeBalanceteGerencial(platform::db::Transaction& tr, int idEmpresa, const QDate& inicial, const QDate& final,
                                             bool semEstoque);

}  // namespace accounting
