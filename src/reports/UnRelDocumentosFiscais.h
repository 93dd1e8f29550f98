#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace platform::db {
class Transaction;
}

// The statements of two reports for the accountant: the documents the
// Sintegra preparation marked for the file (with their taxes by CFOP and
// the summaries of entries and exits by CFOP and by state), and the
// period's freight bills as they enter the SPED Fiscal (with the summaries
// of entries and exits by CFOP). Company, period, CFOP and state are bound.
namespace reports::fiscais {

// --- documents for Sintegra ------------------------------------------------

struct OpcoesDocumentosSintegra {
    int idEmpresa = 0;
    QDate inicio, fim;
    int ordenacao = 0;  // 0 fiscal date, 1 number, 2 CFOP
    QString cfop;       // empty: every CFOP
    bool cupomFiscal = false;   // models 33, 34 and 35 in place of 4
    bool apenasVendas = false;  // only sales types
    QString estado;             // empty: every state
};

// A typed CFOP is four digits.
bool CfopValido(const QString& cfop);
// True when some operation type has the CFOP.
bool ExisteCfop(platform::db::Transaction& tr, const QString& cfop);

struct ImpostosCfop {
    QString cfop;
    // Products (or accounting value), ICMS base and value, ICMS-ST base
    // and value, IPI base and value.
    std::array<platform::Decimal, 7> valores{};
};

struct DocumentoSintegra {
    int idNfComercio = 0;
    QDate dtSintegra;
    QString serie;
    int numero = 0;
    QString cfop;
    platform::Decimal vlTotal;
    QString cnpjCpf, ieRg, uf;
    QString situacao;  // "DENEGADA" for a denied type, else the situation's name
    int idSituacao = 0;
    bool denegada = false;
    QTime hora;
    QString nsu;
    std::vector<ImpostosCfop> impostos;  // filled when asked for
    // What the total takes: situations 3 and 5 of a type not denied.
    bool somaNoTotal() const { return (idSituacao == 3 || idSituacao == 5) && !denegada; }
};

// The documents, in the ordering chosen; with `impostos` each with its
// taxes by CFOP (read in one statement for all of them).
std::vector<DocumentoSintegra> LeDocumentosSintegra(platform::db::Transaction& tr, const OpcoesDocumentosSintegra& op, bool impostos);

struct ResumoSintegra {
    int tipoMovimento = 1;  // 1 entries, 2 exits
    QString chave;          // the CFOP, or the state
    std::array<platform::Decimal, 7> valores{};  // accounting value and the six taxes
};

// The summary by CFOP (or by state) of the documents neither cancelled nor
// denied: entries first.
std::vector<ResumoSintegra> LeResumoSintegra(platform::db::Transaction& tr, const OpcoesDocumentosSintegra& op, bool porEstado);

// --- freight bills for SPED ------------------------------------------------

struct ConhecimentoSped {
    int idCTransporte = 0;
    QDate dtAquisicaoPrestacao;
    QString serie;
    int numero = 0;
    QString cfop;
    platform::Decimal vlServico;
    int tipoMovimento = 0;
    // The party shown: the recipient of an exit whose freight type begins
    // with "1", the sender of another exit, the carrier of an entry.
    QString cnpjCpf, ieRg, uf;
};

// The period's freight bills by date and number; `idEmpresa` 0 or less
// for every company.
std::vector<ConhecimentoSped> LeConhecimentosSped(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio, const QDate& fim);

struct ResumoConhecimentoSped {
    QString cfop;
    platform::Decimal vlServico, vlBcIcms, vlIcms;
};

std::vector<ResumoConhecimentoSped> LeResumoConhecimentosSped(platform::db::Transaction& tr, int idEmpresa, const QDate& inicio,
                                                             const QDate& fim, bool entradas);

}  // namespace reports::fiscais

namespace reports::fiscais {
// The states (sg_estado, nm_estado) by name, for the state filter.
std::vector<std::pair<QString, QString>> EstadosRelatorio(platform::db::Transaction& tr);
}  // namespace reports::fiscais
