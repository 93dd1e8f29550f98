#pragma once

#include "platform/core/Decimal.h"
#include "shared/UnDatas.h"
#include "platform/db/Sql.h"
#include "reports/UnSelecaoOperacoes.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The workbook of the commercial operations report: one row per document of
// the report's selection, with the audit column "Aviso de Alerta" and, when
// asked, the numbering-gap and missing-XML columns. One statement reads the
// rows with every value the audit needs (sums of items, services and
// installments, the NF-e row, the previous number), so the run costs the
// same few statements however many documents it writes.
namespace reports {

// The rows of the workbook over the selection, in its order; `hoje` bound
// as :ph_hoje (the "not authorised" check looks at documents emitted before
// it).
QString SqlPlanilhaOperacoes(const SelecaoOperacoes& s);
// How many rows that statement gives.
QString SqlContaPlanilhaOperacoes(const SelecaoOperacoes& s);

// What the audit of one document looks at.
struct DadosAuditoriaOperacao {
    bool notaEmpresa = true;       // tab.st_nota_empresa "S"
    int situacao = 0;              // id_st_nf
    bool imprimeNota = false;      // tab.st_imprime_nota "S"
    bool financeiro = false;       // tab.st_financeiro "S"
    platform::Decimal vlProdutos, vlServico, vlTotal;
    std::optional<platform::Decimal> somaItens, somaServicos, somaDuplicatas;  // none: no such rows
    QString ambiente;              // cd_opcao_tabela of the NF-e's environment
    bool naoAutorizada = false;    // an NF-e row still waiting for its authorisation
    QString stNfe, protocolo, stCancelamento, protocoloCancelamento;
    bool anteriorExiste = true;    // the document numbered one below exists
};

// The warning of a document (empty: none). `verificacao` tells that it came
// from a check of the document, which the end of the run reminds of;
// "Arquivar Documento" does not.
struct AvisoOperacao {
    QString texto;
    bool verificacao = false;
};
AvisoOperacao AuditaOperacao(const DadosAuditoriaOperacao& d);

// An NF-e access key as stored: "NFe" followed by its 44 digits.
bool ChaveNFeValida(const QString& chave);

struct OpcoesPlanilhaOperacoes {
    bool verificarNumeracao = false;  // "Verificar numeração e XML"
    OrdemOperacoes ordem = OrdemOperacoes::Emissao;
    QDate hoje = shared::hoje();
    QString mascaraValor;             // the amounts' display mask; empty: "###,##0.00"
    // Called once per row written (row, total).
    std::function<void(int, int)> progresso;
};

struct ResultadoPlanilhaOperacoes {
    int linhas = 0;         // document rows written
    bool avisos = false;    // some check found something
    QString erro;           // the error that ended the rows early; empty when all were written
    QString documento;      // the number of the document being written then
};

// Writes the workbook `caminho` with `total` rows expected (for the
// progress). An error while writing a row stops the rows and is returned;
// the rows before it are kept and the workbook is still closed. A workbook
// that cannot be written at all throws platform::workbook::WorkbookError.
ResultadoPlanilhaOperacoes GravaPlanilhaOperacoes(platform::db::Transaction& tr, const SelecaoOperacoes& s,
                                                  const OpcoesPlanilhaOperacoes& o, const QString& caminho, int total);

}  // namespace reports
