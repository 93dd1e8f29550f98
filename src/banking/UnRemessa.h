#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// Remittance files of registered collection: the open receivables of one
// collection account are selected, checked, given the account's next file
// number and written by the writer of the account's collection model, with
// a log beside the file. Records and log are built in memory; the file is
// written under a temporary name, then the titles are marked sent and the
// account's counter raised in one transaction, and only then does the file
// take its name.
namespace banking {

// The collection account as the writers read it.
struct ContaRemessa {
    int idConta = 0;
    QString nmConta;
    QString cdBanco;
    int modelo = 0;
    QString dsModelo;
    int idTitular = 0;
    QString nmTitular;
    QString cnpjTitular;
    QString tpTitular;  // "F" or "J"
    QString agencia, dvAgencia, conta, dvConta;
    QString convenioLider, cedente, carteira, aplicacao, tpCobranca, especie, identificacao;
    QString imprimeBoleto;  // "E" the firm prints, "B" the bank
    QString instrucaoCob;   // the account's collection instruction text
    QString transmissao;    // the bank's transmission code
    QString pesquisaTitular;  // the holder's short name
    QString codigoTitular;    // the holder's person code
    platform::Decimal poJuros, poMulta;
    platform::Decimal vlAdicionalMulta;  // a fixed amount added to the fine
    QString pasta;
    std::optional<int> proxRemessa;
    std::optional<int> proximoNum;
};

// One selected title with its company and its debtor.
struct TituloRemessa {
    int idFinanceiro = 0;
    QString docCobranca;
    QString documento;
    QDate vencto, emissao;
    platform::Decimal valor;  // the open amount
    platform::Decimal vlDocumento;
    platform::Decimal desconto, abatimento;
    // abatement, discount, other reductions and the withheld taxes, summed
    platform::Decimal vlReducoes;
    QString ediBanco, ediAgencia, ediConta, ediDvConta;  // the payer's account for automatic debit
    QString especie, identificacao;                      // kind of title and acceptance
    QString instrucoesTexto;                             // the boleto's instruction text
    QString observacao;
    platform::Decimal outros;
    int idEmpresa = 0;
    QString empresaPesquisa, empresaCnpj;
    QString empresaNome;
    int idInstrucao1 = 0, idInstrucao2 = 0;
    QVariant codInstrucao1, codInstrucao2, dias1, dias2;
    int idDevedor = 0;
    QString devedorNome, devedorPesquisa, devedorTipo, devedorCnpj;
    QString logradouro, numero, complemento, bairro, cep, cidade, uf;
    // The billing address of the title's company (the drawer of some layouts).
    QString empresaLogradouro, empresaNumero, empresaComplemento, empresaCep, empresaCidade, empresaUf;
    // A refusal found before the writer (the numbering of the title), logged
    // in the title's place.
    QString recusa;
};

// What the log header shows of the run (the texts the screen displays).
struct CabecalhoRemessa {
    QString empresa;  // "<Todas>" for every company
    QString conta;
    QString dtFim;
    QString dsModelo;
    int noArquivo = 0;
    QDate hoje;
    QTime agora = QTime();  // the time some layouts write in their header
    int remessasDoDia = 0;  // other files of the account sent today (bank 748 numbers them)
};

// What a writer hands back: the records, the log, the titles it accepted.
struct ArquivoRemessa {
    QString nome;  // without folder
    QString nomeLog;  // the log's name; the file's base name and ".LOG" when empty
    bool preservaExistente = false;  // a file of that name already in the folder refuses the run
    QStringList registros;
    QStringList log;
    std::vector<int> aceitos;
    platform::Decimal total;
    int lidos = 0;
};

// --- selection -------------------------------------------------------------

// The titles a remittance takes, once each, by document number: boleto by
// the system, marked to send, receivable, with a nosso número (or the bank
// prints the boletos), open with something to collect, never sent nor
// returned, due on `hoje` or later, of the account, issued up to `dtFim`,
// of the company when one is given (0: all).
std::vector<TituloRemessa> selecionaTitulosRemessa(platform::db::Transaction& tr, int idConta, const QDate& dtFim,
                                                   int idEmpresa, const QDate& hoje);
ContaRemessa carregaContaRemessa(platform::db::Transaction& tr, int idConta);

// --- checks ----------------------------------------------------------------

// The list of the debtors of these titles without a neighbourhood in their
// collection address ("CNPJ/CPF" and "Nome" columns); empty when none.
QString listaClientesSemBairro(const std::vector<TituloRemessa>& titulos);
// Files of the account already sent today (distinct date and number).
int remessasDoDia(platform::db::Transaction& tr, int idConta, const QDate& hoje);
// Bank 748 takes at most ten files a day.
bool remessaDoDiaPermitida(int remessasJaEnviadas);
// The banks whose layouts the system writes or reads.
bool bancoHomologado(const QString& cdBanco);

// --- numbering -------------------------------------------------------------

// The highest file number any title of the account carries, plus one (1
// when none).
int retornaUltimaRemessa(platform::db::Transaction& tr, int idConta);
// The account's next number, 0 when not set.
int retornaProximaRemessa(platform::db::Transaction& tr, int idConta);
// Moves the number past every number titles of the account already carry,
// stores it when it moved, and returns it.
int sincronizaProximaRemessa(platform::db::Transaction& tr, int idConta, int numero);
// The account's remittance folder as stored (trimmed).
QString retornaDiretorioEnvio(platform::db::Transaction& tr, int idConta);
// Working days of boletos the generation suggests to hold back (parameter).
int diasRegistrarCobranca(platform::db::Transaction& tr);
// The first requirement the remittance screen lists: the boleto payment
// form by the name this database gives it, and the forms the firm
// registers as boletos.
QString requisitoFormaPagtoRemessa(platform::db::Transaction& tr);
// "CH" + ddMM + the last two digits of the number.
QString nomeArquivoRemessa(const QDate& hoje, int numero, const QString& extensao);

// --- log -------------------------------------------------------------------

QStringList cabecalhoLogRemessa(const CabecalhoRemessa& c);
QString linhaLogRemessa(const QString& ocorrencia, const TituloRemessa& t, const QString& nossoNumero);
// The widths of the closing lines, which some layouts' logs change.
struct LarguraFechamento {
    int tracos = 210;      // the rule of "-"
    int brancos = 10;      // between the count and the total's caption
    int valorTotal = 54;   // "Valor Total:" right-aligned in
    QString quantidade = QStringLiteral("Qtde de Títulos Aceitos:");
};
QStringList fechamentoLogRemessa(int quantidade, platform::Decimal total, const LarguraFechamento& largura = {});

// --- the run ---------------------------------------------------------------

// The writer of a collection model: the records and log of the titles.
using EscritorRemessa =
    std::function<ArquivoRemessa(const ContaRemessa&, const std::vector<TituloRemessa>&, const CabecalhoRemessa&)>;
// The writer of the model; empty when the system writes no remittance for it.
EscritorRemessa escritorRemessa(int modelo);
// The refusal of a model without remittance, naming the models of the same
// bank that have one.
QString mensagemModeloSemRemessa(int modelo);

// A run of the generation screen.
struct PedidoRemessa {
    int idConta = 0;
    QString conta;    // the account as shown
    QDate dtFim;      // invalid: not given
    QString dtFimTexto;
    int idEmpresa = 0;
    QString empresa;  // "<Todas>" for every company
    QDate hoje;
    QTime agora = QTime();
};

// What the screens do for a run (files and folders open through the
// desktop hooks, and only when they exist).
struct AcoesRemessa {
    std::function<void(int idConta)> abreContaCorrente;  // the account register on that account
};

// The whole run with its messages; a check that fails tells the user and
// aborts (platform::ui::refuse). Returns the file written, empty when none.
QString geraRemessa(const PedidoRemessa& pedido, const AcoesRemessa& acoes);

// Writes the records as the bank expects them: Latin-1, CR LF after every
// line, the last included.
QByteArray conteudoArquivoRemessa(const QStringList& linhas);

// A remittance file and its log as they go into the folder.
struct GravacaoRemessa {
    QString pasta;         // the folder as the account names it, for the messages
    QString arquivo;       // the file's path
    QString log;           // the log's path
    QByteArray registros;  // the file's bytes
    QByteArray linhasLog;  // the log's bytes
    int noArquivo = 0;     // the number the titles are marked with
    QString conflito;      // the refusal when the marks or the counter were taken meanwhile
};

// The steps every remittance file takes into its folder: the file and its
// log are written under temporary names (the name and ".tmp"), then
// `marca` marks the titles and moves the account's counter in one
// transaction that it commits, answering false (or failing with a database
// error) when another workstation took them first; only then do the file
// and the log take their names. A failed write or a refused mark removes
// both temporary files and refuses, leaving marks, counter and folder as
// they were; a file that cannot take its name after the marks refuses
// naming the temporary file. Returns where the log stayed when it could not
// take its name, empty when it did.
QString gravaComMarcas(const GravacaoRemessa& gravacao, const std::function<bool()>& marca);

// Writes the file under a temporary name, marks the accepted titles sent
// with the file number and raises the account's next number in one
// transaction, then gives the file its name and writes the log. A title no
// longer "to send" (taken meanwhile by another workstation) or a failed
// write refuses the whole file and leaves marks and counter as they were.
// Returns the path of the file.
QString gravaRemessa(const ContaRemessa& conta, int noArquivo, const ArquivoRemessa& arquivo, const QDate& hoje);

}  // namespace banking
