#pragma once

#include "finance/UnPagamentoComissao.h"
#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The commission prints and workbooks: the slip of one document, the
// statement of each seller for a period, the future commissions (receipt
// postings) and the per-product and detailed workbooks. Every reader takes
// the transaction given; sellers, companies, dates and typed texts are bound.
namespace reports::comissoes {

// --- the slip of one document ---------------------------------------------------------------

struct ItemBorderoComissao {
    QString produto;
    platform::Decimal quantidade, precoUnitario, poComissao, valorComissao;
};

// The document's items with their commission: the unit price without the
// unit freight when the freight is included in it ("S").
std::vector<ItemBorderoComissao> LeItensBorderoComissao(platform::db::Transaction& tr, int idNfComercio);
platform::Decimal PrecoSemFreteItem(platform::Decimal unitario, platform::Decimal freteUnitario, const QString& freteIncluso);
// quantity x price without freight x percentage / 100, to the cent.
platform::Decimal ComissaoItem(platform::Decimal quantidade, platform::Decimal precoSemFrete, platform::Decimal percentual);
// The document's discount as a percentage of the products; 0 when the
// products value is 0.
platform::Decimal PercentualDescontoDocumento(platform::Decimal desconto, platform::Decimal valorProdutos);
// The name of a person (empty when none).
QString NomePessoa(platform::db::Transaction& tr, int idPessoa);

// --- the statement per seller -----------------------------------------------------------------

struct FiltroRelComissao {
    QDate inicial, final;
    int idEmpresa = 0;
    int idVendedor = 0;  // 0: every seller
};

struct VendedorRelComissao {
    int id = 0;
    QString nome;
    int regimeFederal = 0;
};

// The sellers with postings in the statement's selection, by name.
std::vector<VendedorRelComissao> LeVendedoresRelComissao(platform::db::Transaction& tr, const FiltroRelComissao& f);

struct LancamentoRelComissao {
    QDate credito, emissao;
    QString serie, documento, cliente;
    platform::Decimal operacao, base, comissao, percentual;
    QString stRecebimento, stEntrega;
    // "1" receivable not received, "2" stub not delivered, else empty.
    QString observacao() const;
};

struct CanhotoPendente {
    QString serie, cliente;
    int numero = 0;
    QDate emissao;
};

// The sections of a statement, in printing order.
enum SecaoExtrato { Faturamento, Recebimento, AcrescimoIRRF, DescontoIRRF, Acrescimo, Desconto, kSecoesExtrato };

struct ExtratoComissao {
    VendedorRelComissao vendedor;
    std::array<std::vector<LancamentoRelComissao>, kSecoesExtrato> secoes;
    std::vector<CanhotoPendente> canhotos;
    // The seller's figures as the payables work them out (the listed
    // postings' sums, the company's rate and minimum retention).
    finance::ContaPagarVendedor conta;
    platform::Decimal valorBrutoNF;    // billing + receipts + additions - deductions subject to retention
    platform::Decimal valorLiquidoNF;  // the gross less the retention
    bool restituir() const { return valorLiquidoNF.isNegative(); }
    platform::Decimal total(SecaoExtrato s) const;
};

// One seller's statement: the postings credited in the period, paid
// already or not, with the payables' selection and retention.
ExtratoComissao LeExtratoComissao(platform::db::Transaction& tr, const FiltroRelComissao& f, const VendedorRelComissao& v);

// "Relatório de Comissões - <company code> - <seller> - dd-mm-yyyy a
// dd-mm-yyyy" without accents and without the characters a file name must
// not hold ("/", "\", ":" and control characters).
QString NomeArquivoRelComissao(const QString& codigoEmpresa, const QString& nomeVendedor, const QDate& inicial,
                               const QDate& final);
QString LimpaNomeArquivo(const QString& nome);
QString CodigoPessoa(platform::db::Transaction& tr, int idPessoa);
// The address for commission statements of a person (st_email_comissao).
QString EmailComissao(platform::db::Transaction& tr, int idPessoa);
// The logo and the system's name of the parameters.
struct ParametrosImpressao {
    QByteArray logo;
    QString sistema;
};
ParametrosImpressao LeParametrosImpressao(platform::db::Transaction& tr);
// True when the text holds a line break or another control character.
bool TemCaractereControle(const QString& texto);

// --- future commissions -----------------------------------------------------------------------

struct FiltroComissoesFuturas {
    QDate inicial, final;
    int idVendedor = 0;  // 0: every seller
    int idEmpresa = 0;   // 0: every company
    // 0 by emission, 1 by effective credit, 2 by expected credit, 3 pending.
    int opcao = 0;
};

// The receipt postings (one per installment), paid or not: kind 1 ordered
// by seller for the report, kind 2 by credit for the workbook.
platform::db::Rows AbreComissoesFuturas(platform::db::Transaction& tr, const FiltroComissoesFuturas& f, int tipo);
// The period's caption of the report by option.
QString RotuloPeriodoComissoesFuturas(int opcao);

// --- the per-product and detailed workbooks ---------------------------------------------------

struct FiltroPlanilhaComissao {
    QDate inicial, final;
    int idEmpresa = 0;      // 0: every company
    int idComissionado = 0; // 0: every seller
    bool detalhada = false; // one row per installment too
};

struct LinhaPlanilhaComissao {
    QDate emissao;
    QString serie, cliente, codigoProduto, produto, comissionado;
    int numero = 0;
    platform::Decimal precoTabela, percentual, quantidade, precoVenda, desconto, reducao;
    // The detailed workbook's installment.
    QString parcela;
    QDate vencimento, baixa;
    double fracaoRecebida = 0;
};

// The sale discount in percent: the list-price discount plus the
// document's share, each step on four places; 0 or less gives 0.
platform::Decimal DescontoVenda(platform::Decimal precoTabela, platform::Decimal unitario, platform::Decimal descontoDocumento,
                                platform::Decimal totalDocumento);
// The reduction of the band with the largest limit not above the discount
// (limits ascending in the map); 0 when none.
platform::Decimal ReducaoComissao(const std::map<platform::Decimal, platform::Decimal>& tabela, platform::Decimal desconto);
std::map<platform::Decimal, platform::Decimal> LeTabelaReducao(platform::db::Transaction& tr);
// The received part of the document an installment stands for: the
// smaller of settled and document value over the document's total; 0
// without a total or an installment.
double FracaoRecebida(std::optional<platform::Decimal> baixa, std::optional<platform::Decimal> documento,
                      platform::Decimal totalDocumento);

std::vector<LinhaPlanilhaComissao> LeLinhasPlanilhaComissao(platform::db::Transaction& tr, const FiltroPlanilhaComissao& f);

// Writes the workbook of the lines (15 columns, or 18 with the
// installments), the commission columns as formulas. `mascaraQuantidade`
// and `mascaraValor` are the system's display masks; `aCadaLinha`, when
// given, is called after each line is written.
void GravaPlanilhaComissao(const QString& caminho, const QString& nomeFolha, const std::vector<LinhaPlanilhaComissao>& linhas,
                           bool detalhada, const QString& mascaraQuantidade, const QString& mascaraValor,
                           const std::function<void()>& aCadaLinha = {});

// The future commissions workbook of the rows of AbreComissoesFuturas
// (kind 2); the number of rows written.
int GravaPlanilhaComissoesFuturas(const QString& caminho, platform::db::Rows& linhas);

// A sheet name from a typed one: the characters sheet names forbid
// removed, cut to 31 characters.
QString NomeFolhaPlanilha(const QString& nome);
// A typed workbook name: empty when it holds a separator or "..".
bool NomePlanilhaAceito(const QString& nome);

}  // namespace reports::comissoes
