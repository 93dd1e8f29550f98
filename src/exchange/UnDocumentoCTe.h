#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// What the CT-e form and its NF-e picker do to the database: the NF-e a CT-e
// carries (MOV_CTE_NFE, keys from its generator), the issued NF-e not yet
// carried, the status that follows the answers in MOV_CTE_RET, reopening,
// and the checks before a cancellation. Every statement runs on the
// caller's transaction.

namespace exchange {

// An issued NF-e the picker offers.
struct NFeParaCTe {
    int idNfComercio = 0;
    QDate emissao;
    QString serie;
    int numero = 0;
    QString destinatario, cidade, uf;
};

// The issued NF-e (situation 3, with its mov_nfe row) of the period whose
// delivery city is in a state of the country and that no CT-e carries,
// newest first. Reads the period's rows through the emission-date index.
QList<NFeParaCTe> NFeDisponiveisCTe(platform::db::Transaction& tr, const QDate& de, const QDate& ate);

// Links the operations to the CT-e, in order (one already carried by a
// CT-e, or without an NF-e row, is passed over), then refreshes the CT-e's
// totals. Refused with "Não foi informando nenhuma NF-e!" when the list is
// empty. Answers how many were linked.
int VincularNFeCTe(platform::db::Transaction& tr, int idCte, const QList<int>& operacoes);

// Removes one link and refreshes the totals; 0 is refused with
// "Selecione uma NF-e para Excluir!".
void ExcluirNFeVinculadaCTe(platform::db::Transaction& tr, int idCte, int idCteNfe);

// The status the answers call for, applied: "100" moves a calculated CT-e
// (2) to authorised (3); "135" moves an authorised one (3) to cancelled (4),
// frees its NF-e, writes off its open receivables and leaves the finance
// tasks. Any other combination changes nothing (a repeated poll is
// harmless). Answers the status after the poll.
int AcompanharRetornoCTe(platform::db::Transaction& tr, int idCte, int idUsuario);

// "Abrir": back to status 1 from 2. Refused when the issuing row reads
// "100" (authorised) or a request is pending (its file still in "Envio", or
// a lot or receipt without an answer).
void AbrirCTe(platform::db::Transaction& tr, int idCte);

// "Consultar Movimento Financeiro" without a receivable: the message for
// the status.
QString MensagemSemFinanceiroCTe(int situacao);

// The checks before a cancellation request, each refused with its message:
// time zone, daylight-saving option, root folder (set and present here),
// stored key.
void ValidarCancelamentoCTe(platform::db::Transaction& tr, int idCte);

// The NF-e the CT-e carries, for its list: the link, the operation and
// what the list shows, by emission, series and number.
struct NFeVinculadaCTe {
    int idCteNfe = 0;
    int idNfComercio = 0;
    QDate emissao;
    QString serie;
    int numero = 0;
    QString cidade, uf;
    platform::Decimal pesoBruto, valor;
};
QList<NFeVinculadaCTe> NFeVinculadasCTe(platform::db::Transaction& tr, int idCte);

// The delivery cities of the linked NF-e as "CITY - UF", by name.
QList<QPair<int, QString>> CidadesFinaisNomesCTe(platform::db::Transaction& tr, int idCte);
// "CITY - UF" of a city; empty for none.
QString NomeCidadeCTe(platform::db::Transaction& tr, int idCidade);

// The issuing row's columns (upper-case names) as text, for the control
// tab; empty without a row.
QMap<QString, QString> RetornoCTe(platform::db::Transaction& tr, int idCte);

// fix_st_cte's name of a status.
QString NomeSituacaoCTe(platform::db::Transaction& tr, int situacao);

// How many receivables the CT-e has.
int ContaFinanceiroCTe(platform::db::Transaction& tr, int idCte);

// What an operation type brings to a CT-e: service and taker role (0:
// keep the CT-e's), predominant product.
struct NaturezaCTe {
    int servico = 0;
    int papelTomador = 0;
    QString produtoPredominante;
};
NaturezaCTe DadosNaturezaCTe(platform::db::Transaction& tr, int idNatureza);

}  // namespace exchange
