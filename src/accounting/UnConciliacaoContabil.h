#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <map>
#include <vector>

// The accounting reconciliation workbook "Excel/<name>.xlsx": the entries or
// the exits of an own company whose fiscal-book date falls in a period
// (documents calculated or printed), each with its value and its goods cost
// per cost centre: entries at the items' real cost, exits at the products'
// average cost on the document's date; then the period's totals.

namespace accounting {

struct ParametrosConciliacao {
    int idEmpresa = 0;
    QDate inicio, fim;
    bool entrada = true;  // "Entrada" (stock movement 1) or "Saída" (2)
    int idDestinatario = 0;  // 0: all
    int idNatureza = 0;      // 0: all
    QString nomeRelatorio;
    // The heading's texts: the company, the person and the operation type
    // as the dialog shows them.
    QString textoEmpresa, textoDestinatario, textoNatureza;
};

struct CentroCustoConciliacao {
    int id = 0;
    QString nome;
};

struct DocumentoConciliacao {
    int idNfComercio = 0;
    QDate data;
    QString serie;
    qint64 numero = 0;
    QString cfop, pessoa;
    platform::Decimal valor;
    bool temItens = false;
    std::map<int, platform::Decimal> custos;  // by cost centre id; 0: none
};

struct DadosConciliacao {
    std::vector<CentroCustoConciliacao> centros;  // by name
    std::vector<DocumentoConciliacao> documentos;
};

// The documents and their costs, in two statements whatever their number.
DadosConciliacao LeDadosConciliacao(const ParametrosConciliacao& p);

// Writes the workbook.
void GravaPlanilhaConciliacao(const QString& caminho, const ParametrosConciliacao& p, const DadosConciliacao& dados);

// "Excel/<name>.xlsx" beside the program, the name cleaned of what a file name
// cannot hold, separators and "..".
QString CaminhoPlanilhaConciliacao(const QString& nome);

// The whole run: the checks and "Não foi encontrado nenhum registro para
// geração do arquivo." before any file. Returns the workbook written.
QString GeraPlanilhaConciliacao(const ParametrosConciliacao& p);

}  // namespace accounting
