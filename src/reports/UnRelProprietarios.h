#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

// The reports each product owner receives (see UnParticipacaoProprietarios):
// his sales, the receipts of them, what is still to be received and its
// summary by month, and the stock of his products; one PDF per owner, and
// on request an outbox e-mail carrying it. Also the MAPA commercialisation
// statement of the semen doses of one own company. Nothing is written to
// the database.

namespace reports::proprietarios {

enum class RelatorioProprietario { Vendas, Recebimento, Pendentes, ResumoPendentes, Estoque };

// The first and last day of the month that holds the date 30 days before
// `hoje` (15 March: February; 31 March: March).
std::pair<QDate, QDate> PeriodoPadraoProprietarios(const QDate& hoje);

// Whether the report takes a period.
bool TemPeriodo(RelatorioProprietario r);
// The layout's title, also the e-mail's title ("Relatório de Vendas de Sêmen").
QString TituloRelatorio(RelatorioProprietario r);
// The e-mail's subject and body; the period ("dd/mm/yyyy a dd/mm/yyyy")
// only where the report has one.
QString AssuntoEmail(RelatorioProprietario r, const QDate& inicial, const QDate& final);
QString CorpoEmail(RelatorioProprietario r, const QDate& inicial, const QDate& final);

struct Proprietario {
    int id = 0;
    QString nome;    // full name or search name, as the report lists it
    QString codigo;  // cd_pessoa, trimmed
};

// The PDF's file name: the report's prefix, the first 50 characters of the
// owner's name made safe, and the owner's code (his key when he has none),
// so two owners whose names agree never share a file.
QString NomePdfProprietario(RelatorioProprietario r, const Proprietario& p);

// The owners the report runs for, each once: with participation rows
// issued in the period (sales, by key), with installments settled in the
// period (receipts, by key), with open installments (the two pending
// reports, by key), or with a positive share of a product (stock, by name).
// `idProprietario` 0: every owner.
std::vector<Proprietario> LeProprietarios(platform::db::Transaction& tr, RelatorioProprietario r, int idProprietario,
                                          const QDate& inicial, const QDate& final);

struct LinhaVendaSemen {
    int idProduto = 0;
    QString produto;
    QDate emissao;
    QVariant nf;
    QString cliente;  // the buyer's code
    platform::Decimal quantidade, unitario, total;
    QString plano;
    platform::Decimal percentual;  // the participation over the total, x 100
    platform::Decimal participacao;
};
std::vector<LinhaVendaSemen> LeVendasSemen(platform::db::Transaction& tr, int idProprietario, const QDate& inicial,
                                           const QDate& final);

// One settled installment and one of the owner's participation rows of its
// operation: N = the installment less its reductions; the item's part
// N x item total / operation total, the owner's N x participation /
// operation total, both to the cent.
struct LinhaRecebimento {
    int idProduto = 0;
    QString produto;
    QDate emissao;
    QString documento;
    QString cliente;
    platform::Decimal parcela, percentual, participacao;
    QDate vencimento, baixa;
};
std::vector<LinhaRecebimento> LeRecebimentos(platform::db::Transaction& tr, int idProprietario, const QDate& inicial,
                                             const QDate& final);

// One participation row with open installments: the item's sale value,
// its part of the open installments, the earliest open due date, the
// pending participation and the number of open installments.
struct LinhaPendente {
    int idProduto = 0;
    QString produto;
    QDate emissao;
    QVariant nf;
    QString cliente;
    platform::Decimal venda, pendente, participacaoPendente;
    QDate primeiraPendencia;
    int pendencias = 0;
};
std::vector<LinhaPendente> LeRecebimentosPendentes(platform::db::Transaction& tr, int idProprietario);

// The open installments by product and month of their due date ("m/yyyy").
struct LinhaResumoPendente {
    QString produto;
    QString mesAno;
    platform::Decimal pendente, participacaoPendente;
};
std::vector<LinhaResumoPendente> LeResumoPendentes(platform::db::Transaction& tr, int idProprietario);

// Each product linked to the owner, all companies together: the stock the
// day before the period, production (entries of a purchase-history
// nature), other entries, sales (exits counted in the sales statistics),
// other exits, and the final stock those give.
struct LinhaEstoqueSemen {
    int idProduto = 0;
    QString produto;
    platform::Decimal inicial, producao, outrasEntradas, vendas, outrasSaidas, final;
};
std::vector<LinhaEstoqueSemen> LeEstoqueSemen(platform::db::Transaction& tr, int idProprietario, const QDate& inicial,
                                              const QDate& final);

// The MAPA statement.
struct FiltroMapa {
    int idEmpresa = 0;
    QDate inicial, final;
    int idTipoProduto1 = 0;
    int idTipoProduto2 = 0;  // 0: none
};
struct LinhaMapa {
    QString nome, raca, registro, estabelecimento, pais;
    platform::Decimal saldoAnterior, adquiridas, vendidas, devolvidas, utilizadas, estoque;
};
struct ResultadoMapa {
    int produtos = 0;  // products of the types, printed or not
    std::vector<LinhaMapa> linhas;  // those with a figure other than 0
};
// Previous balance and stock from the company's stock positions; acquired
// (stock entries that are no returns), sold (sales, bonuses, donations) and
// returned (returns) from its issued or archived operations of the period.
// Used = previous + acquired - sold + returned - stock, negative included.
ResultadoMapa LeLinhasMapa(platform::db::Transaction& tr, const FiltroMapa& filtro);

struct CabecalhoMapa {
    QString registroMapa, estabelecimento, cidade, responsavel;
};
CabecalhoMapa LeCabecalhoMapa(platform::db::Transaction& tr, int idEmpresa, int idResponsavel);
// "Cidade, dd de Mês de aaaa" under the statement (the date alone without a
// city).
QString LocalDataMapa(const QString& cidade, const QDate& hoje);

}  // namespace reports::proprietarios
