#pragma once

#include "finance/UnCadastrosContaMotivo.h"
#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>

// Identified deposits: the identifier file "DEPBB.TXT" of bank 001 (records
// of 200 characters: a header, one detail per identifier marked to be sent,
// a trailer counting every record), written into the account's send folder.
// The file is written under a temporary name; the identifiers' marks and
// the account's next file number go on the caller's unit of work before
// the file takes its name, so a failed write marks nothing and keeps the
// number.

namespace banking {

struct ContaDepositoIdentificado {
    QString agencia, conta, mci, contrato;
    int numeroArquivo = 0;
};
struct IdentificadorDeposito {
    QString codigo;
    platform::Decimal valor;
    bool valorIgual = false, dataIgual = false, reutiliza = false;
    QDate validade;
};
QString CabecalhoDepositoIdentificado(const ContaDepositoIdentificado& c, const QDate& hoje);
QString DetalheDepositoIdentificado(const ContaDepositoIdentificado& c, const IdentificadorDeposito& i);
QString TrailerDepositoIdentificado(const ContaDepositoIdentificado& c, int registros);

// The accounts of bank 001, by name.
finance::ItensEscolha ContasDepositoIdentificado(platform::db::Transaction& tr);

// The meaning of a bank answer code to the identifier file; empty for an
// empty or unknown code.
QString DescricaoOcorrenciaDeposito(platform::db::Transaction& tr, const QString& codigo);

struct ResultadoDepositoIdentificado {
    QString arquivo;
    int identificadores = 0;
};
// "Geração do Arquivo de Remessa" for the account: refused without an
// account, a folder or an existing folder; a file number that is not one
// is refused before anything is written.
ResultadoDepositoIdentificado GeraArquivoDepositoIdentificado(platform::db::Transaction& tr, int idConta, const QDate& hoje);

// Every identifier with its depositor, by depositor's search name and
// document, for "Relatório de Identificadores para Depósito".
struct IdentificadorRelatorio {
    QString depositante, documento, codigo;
    platform::Decimal valor;
    QDate validade;
    QString valorIgual, dataIgual, reutiliza, envia;
};
std::vector<IdentificadorRelatorio> IdentificadoresDeposito(platform::db::Transaction& tr);

}  // namespace banking
