#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"

#include <QString>
#include <optional>
#include <vector>

// The checks of an operation's ICMS codes that the calculation runs: which
// of CST and CSOSN the document uses, the CFOP's first digit against the
// direction and the destination, the CST and CSOSN of each line against its
// ICMS amounts, and the CSOSN of an ICMS rule.
//
// Each check is a plain function over the values it reads and answers with
// the refusal to tell (or nothing when the codes fit); the loader reads
// those values for a document in two statements. The routines that take an
// id load, check, and on a refusal show it ("Aviso do Sistema") and end the
// calculation with the silent abort.

namespace fiscal {

// One product line as the checks see it. Empty columns read as 0 or empty
// text; the flags keep what "empty" means where the checks tell it apart.
struct ItemValidacaoCST {
    int idNfComercioItem = 0;
    int noItem = 0;
    int idProduto = 0;
    QString cdProduto;               // the product's code, for the missing-CFOP message
    int idTributICMS = 0;            // the CST as an integer (ID_TRIBUT_ICMS)
    bool temTributICMS = false;      // ID_TRIBUT_ICMS not null
    QString cdCSOSN;                 // CD_CSOSN, empty when null
    bool temCSOSN = false;           // CD_CSOSN not null
    bool temSituacaoTributaria = false;  // CD_SITUACAO_TRIBUTARIA not null
    QString cdCFOP;
    platform::Decimal vlBaseTotalICMS;
    platform::Decimal vlICMS;
    platform::Decimal vlICMSOp;      // deferred ICMS of the operation
    platform::Decimal vlICMSDif;     // deferred ICMS
    platform::Decimal vlBaseICMSSubst;
    platform::Decimal vlICMSSubst;
};

// The document's header, its operation type, its parties and its lines.
struct DocumentoValidacaoCST {
    int idNfComercio = 0;
    int idTpMovEstoque = 0;            // the document's stock-movement kind
    int idModeloDocFiscal = 0;         // the document's fiscal model
    int idEmpresa = 0;
    int idDestinatarioRemetente = 0;
    int idTpMovEstoqueNatureza = 0;    // the operation type's stock-movement kind
    int idFinalidadeNFe = 0;           // the operation type's NF-e finality
    int idModeloDocFiscalNatureza = 0; // the operation type's fiscal model
    QString stNotaEmpresa;             // "N": a document issued by the other party
    QString cdCFOPNatureza;            // the operation type's CFOP, trimmed
    int idRegimeTributarioEmpresa = 0;
    platform::Decimal poCreditoICMS;   // the company's ICMS credit percent
    QString contribuinteICMS;          // the recipient's ct_contribuinte_icms
    int situacaoEstado = 0;            // 1 inside the state, 2 another state, 3 abroad, 0 no city
    std::vector<ItemValidacaoCST> itens;  // in the grid's order (NO_ITEM)
};

// What a refused check tells before the calculation ends.
struct RecusaCST {
    QString mensagem;
    platform::ui::Icon icone = platform::ui::Icon::Warning;
};
using ResultadoCST = std::optional<RecusaCST>;

// Working fields of the operation form that these checks set and the later
// steps of the calculation read.
struct CamposValidacaoCST {
    QString sST_SAIDA_DEVOLUCAO;            // "S": an outgoing return
    QString sST_OPERACAO_SIMPLES_NACIONAL;  // "S": the lines are taxed by CSOSN
    QString sMensagem;                      // the last CFOP message of the item check
};

// Kinds of ValidaCFOP's subject.
constexpr int CFOPNatureza = 1;
constexpr int CFOPProdutos = 2;

// Document finality of an outgoing return.
constexpr int FinalidadeDevolucao = -292;
// The Simples Nacional regime, whose lines carry a CSOSN.
constexpr int RegimeSimplesNacional = -158;

// ---- The checks over plain values ----

// The situation of the state of a document's city for the CFOP's first
// digit: 3 abroad (the state's kind in "Tabelas > Estados"), 1 the state of
// our company's billing address, 2 any other state; the state's own kind
// when the company has no billing address; 0 without a city.
int SituacaoEstadoDocumento(platform::db::Transaction& tr, int idCidade, int idEmpresa);

// The message of a CFOP that does not fit the direction (movement kind 1
// entry, 2 exit; others are not checked) or the destination (situation 1,
// 2, 3); empty when it fits. Every failing check replaces the message, so
// the last one decides. Kinds other than 1 and 2 give no message.
QString ValidaCFOP(const QString& cfop, int situacaoEstado, const QString& cdProduto, int tipo, int tpMovEstoque);

// A refusal's text: a message the destination decided (situation 1, 2 or 3)
// goes with a line saying where the destination comes from.
QString ExplicaDestinoCFOP(const QString& mensagem, const QString& cfop, const QString& cdProduto, int tipo, int tpMovEstoque);

// Which of CST and CSOSN the document uses. Sets sST_SAIDA_DEVOLUCAO and,
// unless refused, sST_OPERACAO_SIMPLES_NACIONAL.
ResultadoCST ExigeCSTouCSOSN(const DocumentoValidacaoCST& documento, CamposValidacaoCST& campos);

// The operation type's CFOP against its direction and the document's
// destination; only a recipient who is an ICMS contributor is refused.
ResultadoCST ValidaCFOPLocalizacao(const DocumentoValidacaoCST& documento);

// The lines' CFOPs, in the grid's order: each line with a CFOP puts its
// message into sMensagem; the first message for a contributor refuses.
ResultadoCST ValidaCFOPItens(const DocumentoValidacaoCST& documento, CamposValidacaoCST& campos);

// A line's CST against its ICMS amounts (documents not taxed by CSOSN).
ResultadoCST ValidaCSTICMSItem(const ItemValidacaoCST& item);

// A line's CSOSN against its amounts, and against a recipient who is not an
// ICMS contributor on an exit.
ResultadoCST ValidaCSOSNItens(const ItemValidacaoCST& item, const QString& contribuinteICMS, int tpMovEstoque);

// The CSOSN of the ICMS rule applied to a line of a Simples Nacional
// company, and the company's credit percent that CSOSN 101 needs.
ResultadoCST ValidaCSOSNRegraICMS(const QString& cdCSOSNRegra, const QString& dsRegraICMS, platform::Decimal poCreditoICMS);

// Shows the refusal and ends the action with the silent abort; nothing
// when there is none.
void ExigeValidacaoCST(const ResultadoCST& resultado);

// ---- Reading the values ----

// The header, operation type, parties, city state and every line of the
// document; an unknown document gives a value whose ids are 0 and no lines.
DocumentoValidacaoCST CarregaValidacaoCST(int idNfComercio, platform::db::Database& database);

// The same for the document of one line, with that line alone.
DocumentoValidacaoCST CarregaValidacaoCSTItem(int idNfComercioItem, platform::db::Database& database);

// ---- The routines the calculation calls (refusals shown, then the abort) ----

void ExigeCSTouCSOSN(int idNfComercio, CamposValidacaoCST& campos, platform::db::Database& database);
void ValidaCFOPLocalizacao(int idNfComercio, platform::db::Database& database);
void ValidaCFOPItens(int idNfComercio, CamposValidacaoCST& campos, platform::db::Database& database);
void ValidaCSTICMSItem(int idNfComercioItem, platform::db::Database& database);
void ValidaCSOSNItens(int idNfComercioItem, platform::db::Database& database);
// The rule's CSOSN and description and the company's credit percent.
void ValidaCSOSNRegraICMS(int idRegraICMS, int idEmpresa, platform::db::Database& database);

}  // namespace fiscal
