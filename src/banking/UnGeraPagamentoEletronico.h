#pragma once

#include "banking/UnPagamentoEletronico.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}

// The electronic payment run of bank 341: the payables of one debit account
// marked "to send", paid by electronic payment (form -1) and scheduled in a
// range of payment dates, are checked one by one; those that pass go into
// the SISPAG file (UnPagamentoEletronico). The evaluation runs the same
// checks and writes nothing. The file and its log are written under
// temporary names in the "EDI" and "EDI/LOG" folders of the data folder;
// only then are the payables marked sent with the file's number, in one
// transaction, and the files take their names.
namespace banking {

// One payable as the run reads it: the record's values and which of the
// details the checks require are missing.
struct PagavelEletronico {
    PagamentoSispag pagamento;
    bool semTipo = false, semForma = false;
    bool semBanco = false, semAgencia = false, semConta = false, semDv = false;
    bool semDocCobranca = false;
    bool empresaSemCnpj = false;
};

// The situation of a payable that fails a check (in the order the user
// fixes them); empty when it passes. Evaluation and generation both run it.
QString verificaPagavelEletronico(const PagavelEletronico& p);

// What a run asks.
struct PedidoPagtoEletronico {
    int idConta = 0;
    int idEmpresa = 0;  // 0: every company of the account
    QDate dtInicial, dtFinal;  // invalid: not given
    bool opcionais = false;   // the optional segments
    QDateTime agora;          // the run's clock (file header and log date)
};

// What the screen does for a run.
struct AcoesPagtoEletronico {
    std::function<void(int idConta)> abreContaCorrente;  // page "6.Pagamento Eletrônico" of the account
};

// The outcome of one run over the payables.
struct ResultadoPagtoEletronico {
    QStringList registros;  // the file (empty in the evaluation)
    QStringList log;
    std::vector<qint64> aceitos;
    int quantidade = 0;
    int sucesso = 0;
    platform::Decimal total, vlPagamentos;
};

// The log line of a payable.
QString linhaLogPagtoEletronico(const PagamentoSispag& p, const QString& situacao);

// The preparation's checks (dates, account of bank 341 with its debit
// motive); a failure tells the user and aborts. The payables of the run.
ContaSispag carregaContaPagtoEletronico(platform::db::Transaction& tr, int idConta);
std::vector<PagavelEletronico> selecionaPagaveisEletronicos(platform::db::Transaction& tr,
                                                            const PedidoPagtoEletronico& pedido);

// Checks and builds the file in memory; `noArquivo` 0 for the evaluation.
ResultadoPagtoEletronico montaPagtoEletronico(const ContaSispag& conta, const std::vector<PagavelEletronico>& pagaveis,
                                              const PedidoPagtoEletronico& pedido, int noArquivo, bool gerar);

// "EDI" + the number in five digits (more when larger) + extension.
QString nomeArquivoPagtoEletronico(int numero, const QString& extensao);

// The evaluation with its messages; the log is saved only when the user
// asks. Returns the result.
ResultadoPagtoEletronico avaliaPagtoEletronico(const PedidoPagtoEletronico& pedido, const AcoesPagtoEletronico& acoes);
// The generation with its messages. Returns the path of the file written,
// empty when none.
QString geraPagtoEletronico(const PedidoPagtoEletronico& pedido, const AcoesPagtoEletronico& acoes);

// Cancels a payment file the bank has not answered: its payables go back to
// "to send" in one transaction of their own. The number typed must be an
// integer; a file any of whose payables has a return code is refused.
// Every outcome is told to the user.
void cancelaArquivoPagtoEletronico(const QString& numeroDigitado, const QDate& geracao);

}  // namespace banking
