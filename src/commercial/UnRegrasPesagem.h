#pragma once

#include "commercial/UnAcessoDados.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace platform::db {
class Transaction;
}

// The rules of the weighing tickets of dmProdutos (IBQ_RegistroPesagem): a
// new ticket is open (situation 1) with today's entry, for the default
// company; its save stamps the exit once the final weight is in, moves the
// situation with the weights (1 no weight, 2 entry weighed, 3 both; 4 is not
// moved back to 3 and 5 is never touched), computes the net weight, checks
// the required data, the times and the discount in order, and logs the
// field changes (event 44); a printed ticket (with a number) is never
// deleted, only cancelled.
//
// Beside them: the scale's reading file, the ticket's number (taken on the
// ticket's own save), what its print shows, and the commercial operation
// made from an archived ticket.

namespace commercial {

void InstalaRegrasPesagem(TdmProdutos& dm);

// Situations of a ticket (fix_st_pesagem).
enum SituacaoPesagem { PesagemAberta = 1, PesagemInicial = 2, PesagemFinal = 3, PesagemArquivada = 4, PesagemCancelada = 5 };

// The ticket in edit: the exit stamped once the final weight is in, the
// situation following the weights, the corrected net weight. The save runs
// it too.
void CalculaPesos(platform::db::DataSet& ds);

// The lists of the register and of the operation dialog (key, name), by name.
enum class ListaPesagem { Empresas, Veiculos, Transportadoras, ClientesFornecedores, Produtos, Operadores, Naturezas };
OpcoesLista LeListaPesagem(ListaPesagem lista);
// The register's statement for the tickets neither archived nor cancelled,
// the newest first.
QString SqlPendenciasPesagem();
// The name of a situation (fix_st_pesagem); empty when unknown.
QString NomeSituacaoPesagem(int situacao);
// The parameters' logo (empty when none).
QByteArray LogoParametrosPesagem();

// The scale's reading file of the settings (folder and file name): its
// path, or the refusal to show when a setting is empty or the file is not
// there.
struct ArquivoBalanca {
    QString caminho;
    QString recusa;
};
ArquivoBalanca VerificaArquivoBalanca(const QString& pasta, const QString& arquivo);
// The reading the scale left: the file's first line, trimmed, as whole
// kilograms; nothing when it is empty, not a whole number or below 1. A
// file that cannot be read is refused with its name.
std::optional<int> LeituraBalanca(const QString& caminho);

// What a vehicle brings to a ticket: its driver's name (empty without a
// driver), its owner (the carrier; 0 without one) and its tare (0 unset).
struct VeiculoPesagem {
    QString motorista;
    int proprietario = 0;
    int tara = 0;
};
VeiculoPesagem LeDadosVeiculo(platform::db::Transaction& tr, int idVeiculo);

// Weights as the ticket shows them: "#,###,##0" ("14.800").
QString FormataPeso(int kg);

// The ticket's number on the caller's transaction (the ticket's save): the
// company's counter of model 99 without series is raised in place, numbers
// another ticket of the company holds are skipped; the counter's row stays
// held until the unit ends, so two workstations never share a number.
// Refuses when the company has no counter.
int ProximoNumeroTicket(platform::db::Transaction& tr, int idEmpresa, int idPesagem);

// The print's title for the situation and the weights.
QString TituloTicket(int situacao, int pesoInicial, int pesoFinal);

// What the ticket's print shows: the issuing company's header and the
// ticket's data, names joined.
struct TicketPesagem {
    int idEmpresa = 0;
    QString codigoEmpresa;  // cd_pessoa: the logo's file name
    QString empresa, endereco, cidade, fone, cnpj;
    QString titulo;
    int numero = 0;
    QString clienteFornecedor, transportadora, produto, placa, notaFiscal, motorista, operador;
    QDate entrada, saida;
    QString horaEntrada, horaSaida;
    int pesoInicial = 0, pesoFinal = 0, desconto = 0, liquido = 0;
    QString observacao;
};
// Nothing when the ticket is not there.
std::optional<TicketPesagem> LeTicketPesagem(platform::db::Transaction& tr, int idPesagem);

// The operation's quantity from the net weight by the product's unit: "KG"
// the weight, "TON" the weight / 1000, any other 0 (the user types it).
platform::Decimal QuantidadePesagem(const QString& unidade, int pesoLiquido);

// One operation of an archived ticket, on the caller's transaction (the
// caller commits): the header (situation 1, dates `hoje`) and one item with
// the product, the quantity and the operation type's price, and the ticket
// linked to it. A ticket not archived, already linked meanwhile, or whose
// vehicle, person, type or product is gone is refused and nothing is
// written. Answers the new operation's key.
struct GeracaoPesagem {
    int idPesagem = 0;
    int idNatOperacao = 0;
    int idProduto = 0;
    platform::Decimal quantidade;
    QDate hoje;
};
int GeraOperacaoPesagem(platform::db::Transaction& tr, const GeracaoPesagem& g);

}  // namespace commercial
