#pragma once

#include "finance/UnBaixaLote.h"
#include "finance/UnGestaoFinanceira.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// "3E. Relatórios" and "3D. Cobrança Bancária" of "Gestão Financeira"
// without a window: the grouped receipt and the documents bordereau over the
// rows of the scope, the workbook of the scope with the balance summary, the
// documents attached to a title, and the collection-instruction remittance
// as finance sees it (the checks of the scope; the writer is banking's,
// registered at start-up).
//
// The routines that walk `mt` take it already restricted to the scope
// (FiltraRegistrosOpcaoAplicada) and leave its filter alone.
namespace finance {

// --- the grouped receipt ------------------------------------------------------------------------

// True when every visible row holds the value of the first one in the field
// (a null date counts as zero, so two open documents agree on "dt_baixa").
bool VerificaMesmoValorCampo(const platform::db::MemoryTable& mt, const QString& campo);
// The receipt's checks in order (company, person, movement type, payoff
// date): the message of the first field that differs.
std::optional<QString> VerificaReciboAgrupado(const platform::db::MemoryTable& mt);
// The sum of `vlbaixa` over the visible rows.
platform::Decimal SomaValorBaixaDocumentos(const platform::db::MemoryTable& mt);
// " Recebemos de <nome>, inscrita no CPF|CNPJ com o número <doc>, a
// importância de <por extenso> , referente aos documentos abaixo:" (the
// number clause only when the person has one; fewer than 12 characters
// read as a CPF).
QString MontaTextoRecibo(platform::db::Transaction& tr, int idPessoa, const platform::Decimal& valor);

// Who issues the receipt: the firm for receivables, the creditor for
// payables. Its billing address, main phone, fax and mail when it has them.
struct EmissorRecibo {
    QString nome, cnpjCpf, ieRg, site, endereco, cep, cidade, cidadeEstado, fone, fax, email;
};
EmissorRecibo LeEmissorRecibo(platform::db::Transaction& tr, int idPessoa);
// "<cidade>, dd de <mês> de yyyy."
QString LinhaDataReciboAgrupado(const QString& cidade, const QDate& data);

struct LinhaReciboAgrupado {
    QString documento;
    QDate emissao, vencimento;
    platform::Decimal valor;
    QString motivo, formaPagto, banco, cheque;
};
// What the receipt layout prints.
struct DadosReciboAgrupado {
    QString titulo;         // qrlTituloRelatorio
    QString valorPago;      // qrlValorPago, "###,###,##0.00"
    QString texto;          // qrlTextoRecibo
    bool cabecalho = true;  // PageHeaderBand1: the firm's letterhead, receivables only
    int idPessoa = 0;       // it_iidPessoa: the issuer
    EmissorRecibo emissor;
    QString localData;      // qrlData
    std::vector<LinhaReciboAgrupado> linhas;
};
// The receipt of the visible rows (already checked), from the first row's
// side: a receivable (types 2, 4, 6) is issued by the firm to the person,
// anything else by the person to the firm. The date line takes the first
// row's payoff date, `hoje` when it has none.
DadosReciboAgrupado MontaReciboAgrupado(platform::db::Transaction& tr, const platform::db::MemoryTable& mt, const QString& titulo,
                                        const QDate& hoje);

// --- the documents bordereau --------------------------------------------------------------------

// `valor` by movement type 1 to 6 and the documents of each pair (1/2,
// 3/4, 5/6); other types are listed but neither summed nor counted.
struct TotaisBorderoDocumentos {
    std::array<platform::Decimal, 7> porTipo{};
    std::array<qint64, 3> qtde{};
};
TotaisBorderoDocumentos CalculaTotaisBordero(const platform::db::MemoryTable& mt);
// The absolute difference "###,###,##0.00" with " (C)" when the payments do
// not pass the receipts, else " (D)".
QString ResultadoBordero(const platform::Decimal& recebimentos, const platform::Decimal& pagamentos);

struct LinhaBorderoDocumento {
    QString credorDevedor, documento, tipo;
    QDate emissao, vencimento;
    platform::Decimal valor;
    QString motivo, historico;
};
struct FaixaBorderoDocumentos {
    QString rotuloRec, rotuloPag;    // "REC =", "PAG ="
    QString totalRec, totalPag, resultado, qtde;
    bool imprime = false;            // the pair counted a document
};
// What the bordereau layout prints: qrlTitulo, the rows, and the three
// bands (qrlTotalRec/Pag, ... qrlQtdeDocRsmPsm).
struct DadosBorderoDocumentos {
    QString titulo;
    std::vector<LinhaBorderoDocumento> linhas;
    std::array<FaixaBorderoDocumentos, 3> faixas;
};
DadosBorderoDocumentos MontaBorderoDocumentos(const platform::db::MemoryTable& mt, const QString& titulo);

// The two layouts, which the reports area installs at start-up; without
// them the buttons say the report is not available.
using ImpressaoReciboAgrupado = std::function<void(const DadosReciboAgrupado&)>;
using ImpressaoBorderoDocumentos = std::function<void(const DadosBorderoDocumentos&)>;
void InstalaImpressaoReciboAgrupado(ImpressaoReciboAgrupado impressao);
void InstalaImpressaoBorderoDocumentos(ImpressaoBorderoDocumentos impressao);
const ImpressaoReciboAgrupado& ImpressaoReciboAgrupadoInstalada();
const ImpressaoBorderoDocumentos& ImpressaoBorderoDocumentosInstalada();

// --- the documents workbook ---------------------------------------------------------------------

// A line of the summary sheet.
struct LinhaResumoPlanilha {
    QString rotulo;
    platform::Decimal valor;
};
// "Saldo Anterior", "Total de Pagamentos", "Total de Recebimentos" and
// "Saldo Final", then each of the six further totals (to confirm, without
// movement, anticipated) only when above zero.
std::vector<LinhaResumoPlanilha> ResumoPlanilhaDocumentos(const TotaisGestao& t);
extern const char* const kMascaraValorPlanilha;  // "#.##0,00;\(#.##0,00\)"
// Writes the visible rows of `mt` to the sheet "Movimentos" (bold
// headings, texts as texts, the amount with the mask, dates as date cells,
// an empty date left blank) and the summary to "Resumos", columns fitted.
// Throws platform::workbook::WorkbookError when the file cannot be written;
// the file at `caminho` then stays as it was.
void ExportaPlanilhaDocumentos(const QString& caminho, platform::db::MemoryTable& mt,
                               const std::vector<LinhaResumoPlanilha>& resumo);

// --- attached documents -------------------------------------------------------------------------

// Kind 1 DS_DOC_ANEXO, 2 ds_doc_pagar_receber ("Documento Anexo"), 3
// ds_doc_pago_recebido ("Comprovante"): the stored path, trimmed.
QString CaminhoDocumentoFinanceiro(platform::db::Transaction& tr, int idFinanceiro, int tipo);

// --- the collection-instruction remittance ------------------------------------------------------

// The items of "Ação solicitada ao Banco"; the action is the first two
// characters of the item.
QStringList AcoesRemessaInstrucoes();
// The scope's checks, document by document in the list's order: a transfer
// motive, a title never sent to the bank, a second account, a bank other
// than 341, an account without collection model, next number or send
// folder, and a collection model other than 9 each refuse the whole run.
std::optional<RecusaBaixaLote> ValidaRemessaInstrucoes(platform::db::Transaction& tr, const QList<int>& ids);
// "Confirma a remessa de instruções de 3 registros com o valor total de R$ 1.234,56?"
QString PerguntaRemessaInstrucoes(qint64 qtde, const platform::Decimal& total);

// The writer of the file, which banking installs: the chosen item's text,
// the scope's ids and the day; it refuses (platform::ui::refuse) or
// returns the paths of the remittance and its log.
struct ResultadoRemessaInstrucoes {
    QString arquivo;
    QString log;
};
using GeradorRemessaInstrucoes =
    std::function<ResultadoRemessaInstrucoes(const QString& acao, const QList<int>& ids, const QDate& hoje)>;
void InstalaRemessaInstrucoes(GeradorRemessaInstrucoes gerador);
const GeradorRemessaInstrucoes& RemessaInstrucoesInstalada();

}  // namespace finance
