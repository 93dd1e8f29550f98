#pragma once

#include "banking/UnRemessa.h"
#include "finance/UnGestaoFinanceiraRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The collection-instruction remittance of Itaú (bank 341, collection model
// 9, CNAB 400): titles the bank already registered are written off, given a
// new due date, put into or out of protest, or their protest stopped. The
// file shares the account's numbering and name pattern with the collection
// remittances ("CH" + ddMM + the number's last two digits + ".REM") and has
// a readable log beside it (".LOG").
//
// The run is all or nothing: both files are written under temporary names,
// then the titles' marks and the account's counter are committed in one
// transaction, and only then do the files take their names. A failure at
// any step before the commit leaves the marks, the counter and the folder
// as they were.
namespace banking {

// A title of the scope as the instruction file reads it.
struct TituloInstrucao {
    int idFinanceiro = 0;
    QString devedor;      // the debtor's NM_PESSOA
    QString docCobranca;  // NO_DOC_COBRANCA: wallet, "/", the eight digits of the nosso número, "-", check digit
    QString documento;
    QDate vencto, emissao;
    platform::Decimal valor;  // VL_BAIXA
    QVariant diasInstrucao1;  // NO_EDI_DIAS_INSTRUCAO_1
};

// The action code of an item of "Ação solicitada ao Banco" (its first two
// characters).
QString codigoAcaoInstrucao(const QString& acao);
// What the detail carries by action: the due date (action 06) and the days
// of protest (action 09, the last two digits).
QString vencimentoInstrucao(const QString& codigo, const TituloInstrucao& t);
QString diasInstrucao(const QString& codigo, const TituloInstrucao& t);

QString headerRemessaInstrucoes(const ContaRemessa& conta, const QDate& hoje);
QString detalheRemessaInstrucoes(const ContaRemessa& conta, const TituloInstrucao& t, const QString& codigo, int sequencia);

QStringList cabecalhoLogInstrucoes(const ContaRemessa& conta, int numero, const QDate& hoje);
QString linhaLogInstrucoes(const QString& acao, const TituloInstrucao& t, const QString& dias);

// Records and log of the titles in their order.
struct ArquivoInstrucoes {
    QString nome;
    QString nomeLog;
    QStringList registros;
    QStringList log;
};
ArquivoInstrucoes montaRemessaInstrucoes(const ContaRemessa& conta, int numero, const std::vector<TituloInstrucao>& titulos,
                                         const QString& acao, const QDate& hoje);

// The titles of the ids, in the ids' order; an id no longer found is
// left out.
std::vector<TituloInstrucao> leTitulosInstrucao(platform::db::Transaction& tr, const QList<int>& ids);

// The whole run on the main connection: the checks of finance
// (ValidaRemessaInstrucoes) again on the run's own transaction, the
// account, the folder (created when missing), the files and the commit.
// A refusal tells the user and aborts; the answer names both files.
finance::ResultadoRemessaInstrucoes geraRemessaInstrucoes(const QString& acao, const QList<int>& ids, const QDate& hoje);

// Registers the run as the writer of "Gerar Arquivo de Remessa".
void InstalaRemessaInstrucoesItau();

}  // namespace banking
