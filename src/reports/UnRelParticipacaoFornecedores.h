#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

// "Relatório de Participação de Fornecedores": one workbook per owner and
// product in "Excel/Participação de Fornecedores", one row per receivable
// installment of each sold item line, the owner's participation worked out
// by cell formulas (the participation rule of the product, its bounds
// written as constants where they apply).

namespace reports::participacao_fornecedores {

struct Periodo {
    QDate inicial, final;
};

struct FiltroParticipacaoFornecedores {
    std::optional<Periodo> recebimento;  // mf.dt_baixa
    std::optional<Periodo> emissao;      // mf.dt_emissao
    std::optional<Periodo> vencimento;   // mf.dt_vencto
    int idFornecedor = 0;  // 0: every owner
    int idProduto = 0;     // 0: every product
};

// The file name of an owner and product: "Participação de <owner> em
// <product>.xlsx", each name through the file-name sanitiser.
QString NomePlanilhaParticipacao(const QString& proprietario, const QString& produto);

struct ResultadoParticipacaoFornecedores {
    QString pasta;
    QStringList arquivos;
    int linhas = 0;
};
using ProgressoParticipacao = std::function<void(int linhas)>;

// The whole run, the rows streamed: the folders made under the program
// folder, one workbook per owner and product. No row: an empty result and
// nothing written. Errors raise.
ResultadoParticipacaoFornecedores GeraPlanilhasParticipacaoFornecedores(platform::db::Transaction& tr,
                                                                        const FiltroParticipacaoFornecedores& filtro,
                                                                        const QString& pastaPrograma,
                                                                        const ProgressoParticipacao& progresso = {});

}  // namespace reports::participacao_fornecedores
