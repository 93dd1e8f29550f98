#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class Transaction;
}

// The interstate ICMS share of a sale to a final consumer in another state:
// the destination state's rate on the header, each line's share, and the
// header's total. The computation is over plain values; the routines below
// read and write on the transaction they are given (the calculation's).

namespace fiscal {

using platform::Decimal;

struct EntradaPartilha {
    int idRegimeEmpresa = 0;
    int idTpMovEstoque = 0;
    QString ctCategoria;       // of the recipient
    QString ctContribuinte;    // of the recipient
    QString stConvenio;        // the line's ICMS rule: convention or protocol
    QString stUsarAliqEfetiva; // the line's ICMS rule: its own destination rate
    Decimal poUfDestRegra;
    QString cst;
    int idOrigemMerc = 0;
    QString ufEmpresa;          // of the company's billing address
    QString ufEntrega;          // of the delivery address
    int situacaoEstadoEntrega = 0;
    Decimal poUfDestCabecalho;
    Decimal vlTotalAjustado;
};

struct Partilha {
    Decimal poInter, poUfDest, vlUfDest, vlUfRemet, vlBase;
    bool baseDupla = false;  // vlBase is the double base
};

// All zero when the line owes no share. A share that comes out negative
// (a destination rate below the interstate one) is 0.
Partilha CalculaPartilha(const EntradaPartilha& e);

// The internal rate of the delivery city's state at the emission date, and
// the share of 100 %, on the header.
void GravaAliquotaICMSUFDestino(platform::db::Transaction& tr, int idNfComercio);
// The shares of one document's lines from their facts read at once (one
// statement), for a caller that writes each line's share with its other
// values: a line's share is computed from the adjusted total given (the
// one the caller writes with it), not the one stored.
class PartilhasDocumento {
public:
    PartilhasDocumento(platform::db::Transaction& tr, int idNfComercio);
    // The line's share columns and values, then its poverty fund's when it
    // has one; none for a line outside the document.
    std::vector<std::pair<QString, QVariant>> colunas(int idNfComercioItem, const Decimal& vlTotalAjustado) const;
    // The same from the adjusted total the line had when read.
    std::vector<std::pair<QString, QVariant>> colunas(int idNfComercioItem) const;

private:
    std::map<int, std::pair<EntradaPartilha, Decimal>> linhas_;  // the facts and the poverty fund's rate
};
// The header's totals of the lines' shares and destination poverty funds,
// after the lines were shared.
void GravaTotalICMSUFDestino(platform::db::Transaction& tr, int idNfComercio);

}  // namespace fiscal
