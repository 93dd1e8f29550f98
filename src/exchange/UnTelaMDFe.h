#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// What the MDF-e form shows of its manifest and removes from it: the
// vehicle's details, the linked NF-e with the cities they deliver to, the
// drivers with their events, the CIOT and the control row's answers.

namespace exchange {

struct VeiculoMDFe {
    QString tipoRodado, tipoCarroceria, uf, proprietario, tipoProprietario, carroceriaReboque;
    std::optional<int> tara;
};
VeiculoMDFe LeVeiculoMDFe(platform::db::Transaction& tr, int idVeiculo, int idReboque);
// The vehicle's usual driver (null when none).
QVariant CondutorVeiculo(platform::db::Transaction& tr, int idVeiculo);

struct NFeDoMDFe {
    int idDoc = 0;
    int idNfComercio = 0;  // the commercial operation of the NF-e
    QDate emissao;
    QString serie, numero, cidade, uf;
    platform::Decimal peso, valor;
    int idCidade = 0;  // the delivery city, 0 when none
};
std::vector<NFeDoMDFe> NFesDoMDFe(platform::db::Transaction& tr, int idMdf);
// "CURITIBA - PR", the loading city.
QString CidadeCarregamentoMDFe(platform::db::Transaction& tr, int idMdf);

struct CondutorDoMDFe {
    int id = 0;
    QString nome, cpf, protocolo, situacao;
    QDateTime processado;
};
std::vector<CondutorDoMDFe> CondutoresDoMDFe(platform::db::Transaction& tr, int idMdf);

struct CIOTDoMDFe {
    int id = 0;
    QString numero, documento, tomador;
};
std::vector<CIOTDoMDFe> CIOTsDoMDFe(platform::db::Transaction& tr, int idMdf);

// The control row of the MDF-e as "6. Controle" shows it, by column name:
// its columns as text (times "dd/MM/yyyy hh:mm:ss"), the emission form and
// environment by their option descriptions (DS_FORMA, DS_AMBIENTE) and the
// three fixed texts of process, emitter type and modal (DS_PROCESSO,
// DS_TP_EMITENTE, DS_MODAL). Empty without a control row.
QMap<QString, QString> LeControleMDFe(platform::db::Transaction& tr, int idMdf);

// Removes an NF-e from the manifest and recomputes its totals; removes a
// CIOT. Both on the caller's unit of work.
void ExcluirNFeMDFe(platform::db::Transaction& tr, int idMdf, int idDoc);
void ExcluirCIOTMDFe(platform::db::Transaction& tr, int idMdf, int idCiot);

}  // namespace exchange
