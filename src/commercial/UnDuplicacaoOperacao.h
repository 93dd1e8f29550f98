#pragma once

#include "commercial/UnAcessoDados.h"

#include <QDate>
#include <QString>
#include <functional>

namespace platform::db {
class Transaction;
}

// Two copies of one operation picked in the operation search ("Ações
// Individuais"): the duplication with flags ("Duplicar Operação Comercial":
// header, items, service lines and serial numbers into another operation
// type, no installments nor expenses) and the separation order ("Gerar
// Ordem de Separação": the operation stamped with the storage location and
// its separator, moved to stock type 2 and phase -3, and a copy under its
// type's duplication type dated today). Each is one unit of work: the origin's
// marks, the new operation, its lines and the event rows commit together, and
// a refusal or a failure leaves the database as it was. The new operation's
// key comes from GEN_MOV_NF_COMERCIO_ID, its lines' keys from their tables'
// generators (DUPLICA_LINHAS_NF_COMERCIO).

namespace commercial {

// What the duplication dialog proposes for an operation.
struct PreparacaoDuplicacao {
    int idNatSugerida = 0;        // the type's duplication type, else the recipient's own, else the origin's
    int idNatOrigem = 0;          // the origin's own type: shown when the one proposed is not among the user's
    QDate emissao;                // today
    QDate entradaSaida;           // today
    bool integridade = false;     // ST_VERIFICAR_INTEGRIDADE_DOC of the origin's type
    bool zerarProdutos = false;   // ST_ZERAR_QTDE
    bool naoDuplicarParcelas = false;  // ST_NAO_DUPLICAR_PARCELAS (shown only: no installment is copied)
    QString serie;
    QString numero;
    // "Este documento ja foi Duplicado no dia dd/mm/yyyy hh:mm" when an
    // event-10 row exists for it (the latest); empty otherwise.
    QString avisoJaDuplicado;
};
PreparacaoDuplicacao PreparaDuplicacao(platform::db::Transaction& tr, int idNfComercio, const QDate& hoje);

struct OpcoesDuplicacao {
    int idNatDestino = 0;
    QDate emissao;
    QDate entradaSaida;
    bool cancelarPendencia = true;  // the origin's pending stock kinds 3 and 4 become 5 and 6
    bool integridade = false;       // the copy bound to its origin
    bool zerarProdutos = false;     // the copy's items with quantity and totals 0
    int usuario = 0;                // who duplicates (event log)
};

// The duplication; returns the new operation's id. `passo` is told after
// each of the header, the items, the services and the serial numbers.
int DuplicaOperacao(int idOrigem, const OpcoesDuplicacao& opcoes, const std::function<void()>& passo = {});
// The same inside the caller's unit of work; nothing committed.
int DuplicaOperacao(platform::db::Transaction& tr, int idOrigem, const OpcoesDuplicacao& opcoes,
                    const std::function<void()>& passo = {});

struct OpcoesSeparacao {
    int idLocal = 0;              // the destination storage location
    QString localComplementar;    // free text, "Locais Complementares"
    int idSeparador = 0;          // the employee; 0 keeps the operation's ID_TECNICO_ORCAMENTO
    int usuario = 0;
    QDate hoje;                   // the copy's dates and the origin's DT_DOC_GERADO
};

// The location's checks, before anything: none chosen ("Informe do Local de
// Destino.") or one with any storage row ("O Local de Destino deve estar
// vazio."), each an information box, then the silent abort.
void VerificaLocalSeparacao(platform::db::Transaction& tr, int idLocal);

// The separation order's lists: storage locations by their short name, and
// the employees who may separate, by search name.
OpcoesLista LocaisSeparacao(platform::db::Transaction& tr);
OpcoesLista SeparadoresOrdem(platform::db::Transaction& tr);

// The separation order; returns the new operation's id. `passo` as above.
int GeraOrdemSeparacao(int idOrigem, const OpcoesSeparacao& opcoes, const std::function<void()>& passo = {});
int GeraOrdemSeparacao(platform::db::Transaction& tr, int idOrigem, const OpcoesSeparacao& opcoes,
                       const std::function<void()>& passo = {});

}  // namespace commercial
