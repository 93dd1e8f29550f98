#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The actions on one commercial operation picked in the operation search
// ("Ações Individuais no Documento Selecionado"), without widgets: the
// checks before the separation order and the correction letter, the tracking
// code and its e-mail, the link to a trip event. Each check shows its message
// ("Aviso do Sistema") and ends the action with a silent abort; nothing is
// written before the checks have passed.

namespace commercial {

struct OperacaoAcoes {
    bool achada = false;
    int id = 0;
    int idStNf = 0;
    int idTpMovEstoque = 0;
    int idNatOperacao = 0;
    int idSituacaoOrcamento = 0;
    int idAtualizaKit = 0;  // the trip event; 0 when none
    QString serie;
    QString numero;
    QDate emissao;
    platform::Decimal total;
    QString rastreamento;
};
// The operation's header and tracking code.
OperacaoAcoes LeOperacaoAcoes(int idNfComercio);

// The tracking code typed (at most 13 characters) into the operation,
// committed.
void GravaCodigoRastreamento(int idNfComercio, const QString& codigo);

// The separation order's checks, in their order: situation printed or
// archived, phase -2, every installment released by the financial
// department (a document without installments is refused too), then the
// saleable storage stock of each product. Returns the lines of the products
// short of stock ("Produto: <code> - <name> Falta a quantidade de <n>
// <unit>"); empty when every product has enough, and then the operation
// type must name the type of its copy and the phase -3 must exist.
QStringList VerificaOrdemSeparacao(int idNfComercio);

// The correction letter applies to a printed NF-e only.
void VerificaCartaCorrecao(int idNfComercio);

// "Gravar Nº Evento": links the operation to the trip event typed (digits),
// with event 24 logged, in one unit; "Apagar Nº Evento" unlinks it.
void GravaNumeroEvento(int idNfComercio, const QString& digitado);
void ApagaNumeroEvento(int idNfComercio);

// The tracking e-mail of a printed or archived operation, written into the
// mail folder's "Caixa de Saída" for the mail monitor; the file's path.
QString EnviaEmailRastreamento(int idNfComercio, const QDateTime& agora);

}  // namespace commercial
