#pragma once

#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessa.h"

#include <functional>
#include <utility>

// The frame every CNAB 240 collection remittance shares: one file header,
// one batch (batch 0001) with its header, the detail segments of the
// accepted titles numbered from 1 within the batch, the batch trailer and
// the file trailer, 240 characters each.
//
// Each record starts from the fields the FEBRABAN layout puts in the same
// place for every bank (the standard records below); a bank is its table of
// the fields it writes elsewhere or otherwise. A bank's field replaces every
// standard field it overlaps, so the bank's table names only what differs,
// and a record left with a gap or an overlap is a programming error
// (montaRegistro). The frame runs the titles, numbers the segments, keeps the
// counts and the total the trailers carry and fills the log.
namespace banking {

// A record of 240 characters from its fields (see montaRegistro). Every
// value is trimmed first, as the layouts ask of each field; the record's
// text is the banks' (textoArquivoBanco).
QString registro240(std::vector<CampoFixo> campos);

// Registration type and number of a CPF (11) or CNPJ (14): "1" or "2" and
// the number; "0" and no number (zeros) otherwise.
std::pair<QString, QString> inscricao240(const QString& cnpjCpf);

// Amount in cents, zero-filled by the field that takes it.
QString centavos240(platform::Decimal valor);
// "ddMMyyyy"; zeros for no date.
QString data240(const QDate& data);

// The counts of a batch while it is written and when it is closed.
struct Lote240 {
    int segmentos = 0;  // detail records so far (the last sequence number)
    int titulos = 0;    // titles written
    platform::Decimal total;  // what the bank's batch total sums
    // Records of the batch: its header, the segments and its trailer.
    int registrosLote() const { return segmentos + 2; }
    // Records of the file: the batch and the two file records.
    int registrosArquivo() const { return segmentos + 4; }
};

// One detail segment of a title: its letter and the bank's fields from
// position 018 over the segment's standard ones (P, Q and R have them; any
// other letter is the bank's from 018 to 240).
struct Segmento240 {
    char letra = 'P';
    Campos campos;
};

// One bank's layout.
struct Banco240 {
    Banco240(QString codigo, QString nome, QString arquivo, QString lote)
        : banco(std::move(codigo)), nomeBanco(std::move(nome)), versaoArquivo(std::move(arquivo)), versaoLote(std::move(lote))
    {
    }
    QString banco;          // 001-003 of every record
    QString nomeBanco;      // file header 103-132
    QString versaoArquivo;  // file header 164-166
    QString versaoLote;     // batch header 014-016
    // The bank's fields over each standard record (none when not set).
    std::function<Campos(const ContaRemessa&, const CabecalhoRemessa&)> cabecalhoArquivo;
    std::function<Campos(const ContaRemessa&, const CabecalhoRemessa&)> cabecalhoLote;
    // The refusal of a title ("" to accept it).
    std::function<QString(const ContaRemessa&, const TituloRemessa&)> recusa;
    // The segments of an accepted title, in their order.
    std::function<std::vector<Segmento240>(const ContaRemessa&, const TituloRemessa&)> segmentos;
    // What the title adds to the batch total (its open amount when not set).
    std::function<platform::Decimal(const TituloRemessa&)> valorLote;
    std::function<Campos(const Lote240&)> trailerLote;
    std::function<Campos(const Lote240&)> trailerArquivo;
    LarguraFechamento fechamento;  // the log's closing lines
};

// The check most layouts make of a title: it is left out without a nosso
// número, with one not of `tamanho` characters while the firm prints the
// boletos, or when the protest code it writes does not fit its one position.
QString recusaTitulo240(const ContaRemessa& conta, const TituloRemessa& titulo, int tamanho,
                        const QString& protesto = QStringLiteral("3"));

// The whole file of one bank: records, log, accepted titles and totals.
ArquivoRemessa remessa240(const Banco240& banco, const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                          const CabecalhoRemessa& cabecalho);

// The text of the instructions as one line: line breaks become blanks.
QString instrucoesUmaLinha(const QString& texto);

}  // namespace banking
