#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// What the current-accounts and the financial-motives registers decide
// without a window: the captions and format hints of a collection model,
// the coded-instruction list of a bank, the print choice of the models the
// bank prints, the key filter of the variable "nosso número", the internet
// banking address, and the motive's history, transfer flags, group class
// and accounting accounts.

namespace finance {

// Captions and format hints of the collection fields of an account. The
// captions start from the defaults ("Código da Carteira", "Código
// Convênio", "Aplicação", "Convênio Líder") and the hints from empty, then
// the model sets its own.
struct LegendasModelo {
    QString carteira = QStringLiteral("Código da Carteira");
    QString carteiraDica;
    QString especieDica;
    QString cedente = QStringLiteral("Código Convênio");
    QString cedenteDica;
    QString aplicacao = QStringLiteral("Aplicação");
    QString aplicacaoDica;
    QString fixoDica;
    QString variavelDica;
    QString operacaoDica;
    QString convenioLider = QStringLiteral("Convênio Líder");
    QString convenioLiderDica;
    QString tipoDica;
    QString transmissaoDica;
    bool segundaInstrucao = true;   // model 13 hides the second instruction
    bool escolheImpressao = true;   // model 20: the bank always prints
};
// `carteira` is the account's CD_CARTEIRA (model 13 reads it).
LegendasModelo legendasModelo(int modelo, const QString& carteira);

// Model 20: the bank prints its boletos. Puts "B" into ST_IMPRIME_BOLETO
// (the row into edit first) when it holds anything else; true when it
// changed the row.
bool aplicaImpressaoPeloBanco(platform::db::DataSet& conta);

// The statement of the coded-instruction lists for a typed bank code, with
// the code bound as an integer; none when the trimmed code is not three
// digits (the lists stay as they were). Models 8 and 16 offer only their
// instruction codes.
struct ConsultaInstrucoes {
    QString sql;
    platform::db::Params params;
};
std::optional<ConsultaInstrucoes> consultaInstrucoesCobranca(const QString& codigoBanco, int modelo);

// The key filter of the variable "nosso número": Backspace and Delete
// always; a digit while the text holds at most six characters.
bool aceitaTeclaNossoNumero(int tecla, const QString& digitado, const QString& texto);
// The MCI code, contract and remittance number: digits, Backspace, Delete.
bool aceitaTeclaSoDigitos(int tecla, const QString& digitado);

// The internet-banking address as one the desktop may open: an http or
// https address with a host (one kept without a scheme taken as http);
// empty for anything else.
QString enderecoInternetBanking(const QString& texto);

// --- motives ----------------------------------------------------------------------

// Leaving the description while editing: an empty history takes it.
void historicoDoMotivo(platform::db::DataSet& motivo);
// "Usar para transferência financeira" unticked clears the same-holder
// flag; the same-holder flag ticked ticks the transfer flag.
void ajustaTransferenciaMotivo(platform::db::DataSet& motivo, const QString& campoMudado);
// "A - Conta de Ativo", "P - Conta de Passivo", "R - Conta de Resultado"
// or empty for the group's CD_GRUPO_CONTABIL.
QString textoGrupoContabil(const QString& codigo);
// The accounting class of a motive group (0: no group, empty).
QString grupoContabilDoGrupo(platform::db::Transaction& tr, int idGrupo);
// The accounts of a motive as the register lists them (id, company, account).
QString sqlContasContabeisMotivo();

// The (key, text) choices of a screen's list, read by a statement of this
// area.
struct ItemEscolha {
    QVariant chave;
    QString texto;
};
using ItensEscolha = std::vector<ItemEscolha>;
ItensEscolha itensEscolha(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& params = {});
// The lists of the finance screens, by name: "pessoas", "empresas",
// "formasPagto", "contas", "centrosCusto", "gruposCusto", "tiposRateio",
// "situacoesCobranca", "cobradores",
// "tiposCobranca", "gruposMotivo", "classificacoesDre", "tiposMovimento",
// "fornecedores", "gruposConta", "motivosContaDebito", "motivosContaCredito",
// "moedas".
ItensEscolha itensLista(platform::db::Transaction& tr, const QString& nome);
// The statement of a list by that name (key first, then the text shown);
// empty for a name the area does not know.
QString sqlLista(const QString& nome);
// The collection models of a bank code (bound as text).
ItensEscolha itensModelos(platform::db::Transaction& tr, const QString& codigoBanco);
// Deletes one accounting account of a motive and commits.
void excluiContaContabilMotivo(platform::db::Transaction& tr, int idMotivo, int idMotivoContabil);

}  // namespace finance
