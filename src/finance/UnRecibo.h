#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <array>

namespace platform::db {
class Transaction;
}

// The receipt of a financial document: a receivable gets the firm's
// receipt to its client, a payable the one its creditor signs. The texts
// here are what both layouts print; printing stamps the document's receipt
// date and logs event 45.
namespace finance {

inline constexpr int kEventoImpressaoRecibo = 45;

// Sides 1, 3 and 5 pay: their receipt is the creditor's.
bool ReciboDePagamento(int tipoMovimento);

// "RECIBO Nº 12.345".
QString TituloRecibo(int idFinanceiro);

// The city as RetornaCidadePessoa gives it ("C,"), the day without a
// leading zero and the month's name: "C,5 de Março de 2024.".
QString LinhaLocalDataRecibo(const QString& cidadeComVirgula, const QDate& data);

// "          Recebemos de <nome>, inscrita no CPF|CNPJ com o número <doc>,
// a importância de <por extenso>, referente à <histórico>, conforme
// documento número <doc>, emitido em dd/mm/yyyy." The number clause is left
// out for an empty number unless `sempreDocumento` (the payable's company,
// which then reads as a CPF); up to 11 characters read as a CPF.
QString TextoRecibo(const QString& nome, const QString& cnpjCpf, bool sempreDocumento, const platform::Decimal& valorPago,
                    const QString& historico, const QString& documento, const QDate& emissao);

// The creditor's number under the payable's signature: the CNPJ mask for
// exactly 14 characters, the CPF mask otherwise.
QString DocumentoAssinaturaRecibo(const QString& cnpjCpf);

// The event's observation: "Valor R$ 1.234,50 - Emissão: dd/mm/yyyy,
// Credor/Devedor: <pessoa>, Histórico: <histórico>".
QString ObservacaoEventoRecibo(const platform::Decimal& valorDocumento, const QDate& emissao, const QString& pessoa,
                               const QString& historico);

// The city of a person's billing address followed by "," (empty when none).
QString RetornaCidadePessoa(platform::db::Transaction& tr, int idPessoa);

// The firm's header of a receivable's receipt: the company's name and
// numbers with its billing address (the street line "street, n° number -
// complement - district", the CEP masked "01.310-100") and main phone when
// it has them.
struct CabecalhoRecibo {
    QString nome, endereco, cep, cidadeEstado, fone, fax, site, email, cnpjCpf, ieRg;
};
CabecalhoRecibo LeCabecalhoRecibo(platform::db::Transaction& tr, int idEmpresa);
// Eight digits as "##.###-###" ("01310100" gives "01.310-100"); empty stays empty.
QString MascaraCepRecibo(const QString& cep);
// A receipt's letterhead is the firm's: an own company without a name (a
// new installation's) is refused before anything prints, saying where its
// data are filled in.
void VerificaEmpresaRecibo(const QString& nomeEmpresa);

// A person's name and CPF/CNPJ as the receipts print them.
std::array<QString, 2> PessoaRecibo(platform::db::Transaction& tr, int idPessoa);

}  // namespace finance
