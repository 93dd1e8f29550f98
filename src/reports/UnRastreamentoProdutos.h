#pragma once

#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <vector>

// The product tracking: the commercial documents on which an equipment
// serial number was recorded (mov_nf_comercio_serie), limited to the
// operation types the user may see (tmp_nat_operacao_usuario).
namespace reports {

enum class ModoRastreamento { Exata = 1, Abrangente = 2 };

struct LinhaRastreamento {
    int idNfComercio = 0;
    QDate saidaEntrada;
    QString natureza;
    QString serie;  // the equipment's serial number
    QString pessoa;
    int numero = 0;
    QString serieNf;
    QDate entrega;
    QString produto;
    int diasGarantia = 0;
    QDate garantia;  // delivery + warranty days; invalid without either
};

// The warranty's end: the delivery date plus the days, only when both are
// given (days > 0).
QDate DataGarantia(const QDate& entrega, int diasGarantia);

// One row per recorded serial number, by exit/entry date. The number is
// taken as typed (blanks kept) and raised to upper case; an empty number
// (after trimming) lists every document carrying one, in both modes. The
// exact mode compares, the wide one finds the text anywhere ("%", "_" and
// "\" typed match themselves).
std::vector<LinhaRastreamento> PesquisaNumeroSerie(platform::db::Transaction& tr, const QString& serie, ModoRastreamento modo,
                                                   int codusuario);

}  // namespace reports
