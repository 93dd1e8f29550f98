#pragma once

#include "exchange/UnDecisoesImportacao.h"
#include "platform/db/Connection.h"
#include "shell/UnPesquisaDialogos.h"

#include <QString>
#include <optional>

// The remembered conversions of a supplier's nature text and CFOP into our
// operation type and entry CFOP (tab_converte_natureza, tab_converte_cfop).
// A rule is found by exact equality of the supplier's document and the
// nature text (case, blanks and accents count) or the supplier's CFOP; when
// several rows match, the first the database returns wins. A missing rule
// is asked through DecisoesImportacao; the answer is stored at once on a
// short transaction of its own, so it stays when the document that asked is
// abandoned (the rules are the user's answers, not the document's).

namespace exchange {

// "Importação abortada pelo Usúario: " + the user's name: the error line of a
// document the user abandoned in a picker.
QString MensagemAbortoUsuario(const QString& usuario);

// The CFOP group text by the first digit (1, 2, 3, 5, 6, 7); empty otherwise.
QString RetornaGrupoCFOP(const QString& cfop);
// The group our CFOP must belong to for a supplier's CFOP: 1 and 5, 2 and 6,
// 3 and 7 swapped. Empty for any other first digit.
QString RetornaGrupoCFOPEspelho(const QString& cfopFornecedor);
// Why our CFOP cannot stand for the supplier's (the warning shown), or
// empty when it can: it must start with the mirrored group's digit and have
// four digits. A supplier's CFOP of no group accepts nothing.
QString ValidaNossoCfop(const QString& cfopFornecedor, const QString& nossoCfop);
// The help page of a CFOP group (workstation setting "NFe/ajudaCfopGrupo<N>",
// http or https only); empty when not set, or the text is of no group.
QString EnderecoAjudaGrupoCFOP(const QString& textoGrupo);

// The nature picker's search: active operation types by the typed filters
// (bound), narrowed by the document: for "Próprio" types whose first CFOP is
// the first item's; otherwise types whose first CFOP begins with the
// mirrored digit of the first item's (1-5, 2-6, 3-7).
struct FiltroNaturezaImportacao {
    QString codigo;
    QString parteDescricao;
    QString cfop;
};
shell::PesquisaSql SqlPesquisaNaturezasImportacao(const FiltroNaturezaImportacao& filtro, const QString& tipo,
                                                  const QString& cfopPrimeiroItem);
// What the nature picker's list is narrowed to, told above the list so an
// empty list says which operation type would appear; empty when nothing
// narrows it.
QString DicaPesquisaNaturezasImportacao(const QString& tipo, const QString& cfopPrimeiroItem);

// The rules' lookups, on the caller's transaction: 0 / empty when none.
int ProcuraRegraNatureza(platform::db::Transaction& tr, const QString& documento, const QString& natureza);
QString ProcuraRegraCfop(platform::db::Transaction& tr, const QString& documento, const QString& cfopFornecedor);

// Stores a rule on a transaction of its own, committed; the key from the
// table's generator.
void GravaRegraNatureza(const QString& documento, const QString& natureza, int idNatOperacao);
void GravaRegraCfop(const QString& documento, const QString& cfopFornecedor, const QString& nossoCfop);

// Our operation type for the document's nature: the rule, or the picker's
// answer stored as a new rule. Nothing on abort.
std::optional<int> ConverterNaturezaOperacao(platform::db::Transaction& tr, const PedidoNatureza& pedido,
                                             DecisoesImportacao& decisoes);
// Our CFOP for an item's supplier CFOP, the same way. An answer that
// ValidaNossoCfop refuses is refused (std::invalid_argument) and stored
// nowhere.
std::optional<QString> ConverterCFOP(platform::db::Transaction& tr, const PedidoCfop& pedido, DecisoesImportacao& decisoes);

}  // namespace exchange
