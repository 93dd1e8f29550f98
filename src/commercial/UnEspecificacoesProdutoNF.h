#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>

// "Detalhes do Produto": what the item detail editor of an operation line
// reads, which of its fields the user may change, how it writes the line
// back, and the reads behind its buttons. The screen
// (forms/UnEspecificacoesProdutoNF) only shows and gathers texts.
//
// The save is one unit of work on a transaction of its own: the line, the
// lines of its kit, the header's commission mark and the line's IBS/CBS
// row are written together or not at all. Only the columns the user
// changed are written, each checked against the value the editor read: a
// column another workstation changed meanwhile is reported
// (kRowChangedMessage) and nothing is written.

namespace commercial {

using platform::Decimal;

// How an editor's text becomes a column's value.
enum class TipoColunaItem {
    Texto,         // as typed; null when the trimmed text is empty
    TextoAparado,  // trimmed; null when empty
    Memo,          // as typed, never null
    Inteiro,       // a whole number; null when 0 or empty
    Numero,        // a whole number, 0 when empty (never null)
    Dec4,          // an amount at four places (0 when empty)
    Dec2,          // an amount rounded half up to two places
    Qtde3,         // a quantity rounded half up to three places
    Data,          // dd/mm/yyyy; null when empty
    SimNao,        // "S" or "N"
};

struct ColunaItem {
    const char* nome;
    TipoColunaItem tipo;
};

// The columns of mov_nf_comercio_item the editor writes, in the order of
// the line update (DT_MOV_PREVISTO is computed from the delivery term).
const std::vector<ColunaItem>& ColunasLinhaItem();
// The columns of the line's mov_nf_comercio_ibs_cbs row the editor writes
// (COMPET_APUR, the classification and its CST are handled apart).
const std::vector<ColunaItem>& ColunasIBSItem();

// The value a text gives for the kind; a text that is not a number or a
// date refuses, naming the column.
QVariant ValorEditadoItem(TipoColunaItem tipo, const QString& texto, const QString& coluna = QString());

// What the editor shows of one line and what it keeps to save it.
struct DadosItemNF {
    int idItem = 0;
    int idNfComercio = 0;
    int idProduto = 0;
    int idEmpresa = 0;
    int idCentroCusto = 0;
    int idStNf = 0;
    int idNatOperacao = 0;
    int idRegraIcms = 0;
    int idGrupoIcms = 0;
    int idOrigemMerc = 0;
    int idRegimeEmitente = 0;      // it_iID_REGIME_TRIBUT_EMIT
    int idRegimeDestinatario = 0;  // it_iID_REGIME_TRIBUT_DEST
    int idComissaoGerada = 0;
    int idCstIBS = 0;              // it_iidCST_IBS_CBS
    int idClassificacaoIBS = 0;    // it_iidClassificacao_IBS_CBS
    int idTpEnteGovernamental = 0;
    QDate emissao;
    QString stCalcComissao;        // the header's ST_CALC_COMISSAO as read
    QString stAlterarComissao, stAlterarImpostos, stCalcularImpostos, stComissaoSupervVaria;
    QString indGDif, indGRed, indGIBSCBS, indGAjusteCompet;  // of the line's CST
    bool temIBS = false;
    // Every column of the line and of its IBS/CBS row, typed (Decimal,
    // int, QDate, QString; an invalid QVariant for null).
    QVariantMap linha;
    QVariantMap ibs;
    // What the pages show that is not a column of the line, by the name of
    // the field on the page (GRUPO_ICMS, NCM, ORIGEM, UF_EMITENTE, ...).
    QHash<QString, QString> textos;
    // The defaults of page 1D as shown: the kit number, number of kits and
    // quantity per kit, and "Local de Aplicação".
    int noKit = 0;
    int qtKit = 1;
    Decimal qtProdutoKit;
    QString dsObservacoes;
};

// CarregaDadosItem: the line, its product, header, parties, operation type,
// rule, cost centre and IBS/CBS row, read on the transaction. A line that
// no longer exists refuses.
DadosItemNF CarregaDadosItem(platform::db::Transaction& tr, int idItem);

// "C" Consumo Final, "I" Industrialização, "R" Revenda, otherwise empty.
QString TextoUsoProduto(const QString& categoria);
// "Bloco Obrigatório" / "Bloco Não Permitido".
QString RotuloBloco(bool obrigatorio);
// "Qtde Pendente": empty for null, the quantity shown positive.
QString TextoQtdePendente(const QVariant& pendente);

// Which fields the operation's status and type let the user change.
struct PermissoesItem {
    bool geral = false;             // order, memo, kits, lots, delivery, freight, export (status 1 or 6)
    bool impostos = false;          // the tax values (ST_ALTERAR_IMPOSTOS "S" and status 1)
    bool situacoes = false;         // CSOSN, CST ICMS and cBenef (also ST_CALCULAR_IMPOSTOS "N")
    bool comissaoSupervisor = false;
    bool reducaoComissao = false;   // status 1 or 6
    bool usarDesconto = false;      // no commission generated and ST_ALTERAR_COMISSAO "S"
};
PermissoesItem PermissoesEdicaoItem(const DadosItemNF& d, int idStNf);

// What the editor hands to the save: the texts of its fields by column
// name, and the flags its commands set.
struct EdicaoItemNF {
    QHash<QString, QString> linha;  // by the names of ColunasLinhaItem
    QHash<QString, QString> ibs;    // by the names of ColunasIBSItem
    QString periodoApuracao;        // "MM/YYYY" or its six digits; empty keeps the column
    int idClassificacaoIBS = 0;     // 0: none (classification and CST written null)
    int idCstIBS = 0;
    int prazoEntrega = 0;           // days; the predicted date is emission + term
    QString stCalcComissao;         // "S" makes the next calculation recompute the commission
    bool alterarComissao = false;   // it_bAlterarComissao
    bool atualizarLista = false;    // a command already asked for the list to be reloaded
};

// ValidaDadosItem: the warning that stops the close, empty when none.
QString ValidaDadosItem(const QString& cBenef, const QString& chaveDfe, int itemDfe);

// The period typed as "MM/YYYY" (or "MMYYYY") as the column keeps it,
// "YYYY-MM"; nothing when empty; refuses a month that does not exist.
std::optional<QString> CompetenciaApuracao(const QString& periodo);
// The stored "YYYY-MM" as the editor shows it ("MM/YYYY"); empty otherwise.
QString PeriodoApuracaoTexto(const QVariant& competencia);

struct ResultadoGravacaoItem {
    bool gravou = false;
    bool atualizarLista = false;     // the operation's product list must be reloaded
    bool atualizarCabecalho = false; // the header must be read again
};

// GravaDadosItem: saves the line when the status is 1 or 6 or a
// commission value was unlocked; nothing otherwise. One unit of work.
ResultadoGravacaoItem GravaDadosItem(const DadosItemNF& carregado, const EdicaoItemNF& editado, int idStNf);
ResultadoGravacaoItem GravaDadosItem(const DadosItemNF& carregado, const EdicaoItemNF& editado, int idStNf,
                                     platform::db::Database& database);

// --- the commands --------------------------------------------------------------------------

// "Alterar a Comissão de Venda" / "Alterar Redução da Comissão": the
// refusal, empty when allowed.
QString RecusaAlterarComissao(const DadosItemNF& d);
// "Alterar o Frete Unitário": the refusal, empty when allowed.
QString RecusaAlterarFrete(const DadosItemNF& d, bool freteIncluso, int idStNf, const Decimal& freteUnitario);
// UsaDescontoVenda: the product's list price less the line's unit price,
// 0 when not above 0.
Decimal ReducaoComissaoDescontoVenda(platform::db::Transaction& tr, int idItem);

// "Novo Kit": the largest kit number of the operation plus one.
int ProximoKit(platform::db::Transaction& tr, int idNfComercio);
// Leaving the kit number: the number of kits of that kit, 1 when none.
int QtdeKitsDoKit(platform::db::Transaction& tr, int idNfComercio, int noKit);

struct LoteVenda {
    QString numero;
    QDate criacao, validade;
};
// "Manter o Lote de Venda atual": the product's lot and dates.
LoteVenda LoteVendaAtual(platform::db::Transaction& tr, int idProduto);
// "Criar novo Lote de Venda": the highest lot of every product that starts
// with the product's lot, incremented; created now, the product's validity.
LoteVenda NovoLoteVenda(platform::db::Transaction& tr, int idProduto);
// The odometer increment of a lot number (L09 → L10, AZ → BA, 99 stays).
QString IncrementaLote(const QString& lote);

// The values a new ICMS rule application takes from what page 2 shows
// (tab_regra_grupo columns).
QVariantMap ValoresNovaAplicacaoICMS(const DadosItemNF& d);

// "Consultar Aplicação das Regras para ICMS": the register's statement,
// every application by priority.
QString SqlConsultaAplicacoesICMS();

// The reminder shown on page 2 for interstate sales to non-contributors;
// empty when not due.
QString LembreteCFOPForaEstado(const QString& cfop, const QString& cfop4, const QString& contribuinte);

// "Detalhes do CFOP".
struct DetalhesCFOP {
    QString codigo, descricao, tipoMovimento;
};
DetalhesCFOP LeDetalhesCFOP(platform::db::Transaction& tr, const QString& cfop);
QString TipoMovimentoCFOP(int tipo);

// The cost centre's code and name; empty when none.
std::pair<QString, QString> LeCentroCusto(platform::db::Transaction& tr, int idCentroCusto);

// AtualizaPosicaoEstoque: the stock of the company and of every company
// at the date, after the product's daily rows are brought up to date.
std::pair<Decimal, Decimal> PosicaoEstoqueItem(int idEmpresa, int idProduto, const QDate& data);

}  // namespace commercial
