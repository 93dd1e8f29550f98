#pragma once

#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessa.h"

#include <functional>
#include <utility>

// The frame every CNAB 240 remittance shares: one file header, one batch
// (batch 0001) with its header, the detail segments of the accepted titles
// numbered from 1 within the batch, the batch trailer and the file trailer.
// Each record is 240 characters. The bank's writer gives the records; the
// frame runs the titles, numbers the segments, keeps the counts the
// trailers carry and fills the log.
namespace banking {

// A record of 240 characters from its fields (see montaRegistro). Every
// value is trimmed first, as the layouts ask of each field; the record's
// text is the banks' (textoArquivoBanco).
QString registro240(std::vector<CampoFixo> campos);

// Registration type and number of a CPF (11) or CNPJ (14): "1" or "2" and
// the number; "0" and no number (zeros) otherwise.
std::pair<QString, QString> inscricao240(const QString& cnpjCpf);

// The payer's fields of segment Q, positions 18 to 153: registration, name
// (40), street (its first 30 characters, ", n." and the number's first 7),
// neighbourhood (15), CEP in its two parts, city (15) and state.
std::vector<CampoFixo> pagadorSegmentoQ240(const TituloRemessa& titulo);

// Amount in cents, zero-filled by the field that takes it.
QString centavos240(platform::Decimal valor);
// "ddMMyyyy"; zeros for no date.
QString data240(const QDate& data);

// The counts of a batch while it is written and when it is closed.
struct Lote240 {
    int segmentos = 0;  // detail records so far (the last sequence number)
    int titulos = 0;    // titles written
    platform::Decimal total;  // what the bank's batch total sums
    // The sequence number of the next segment within the batch.
    int proximo() { return ++segmentos; }
    // Records of the batch: its header, the segments and its trailer.
    int registrosLote() const { return segmentos + 2; }
    // Records of the file: the batch and the two file records.
    int registrosArquivo() const { return segmentos + 4; }
};

// What one bank gives the frame.
struct Banco240 {
    std::function<QString(const ContaRemessa&, const CabecalhoRemessa&)> cabecalhoArquivo;
    std::function<QString(const ContaRemessa&, const CabecalhoRemessa&)> cabecalhoLote;
    // The refusal of a title ("" to accept it).
    std::function<QString(const ContaRemessa&, const TituloRemessa&)> recusa;
    // The segments of an accepted title, numbered through the batch.
    std::function<QStringList(const ContaRemessa&, const TituloRemessa&, Lote240&)> segmentos;
    // What the title adds to the batch total (its open amount when not set).
    std::function<platform::Decimal(const TituloRemessa&)> valorLote;
    std::function<QString(const ContaRemessa&, const Lote240&)> trailerLote;
    std::function<QString(const ContaRemessa&, const Lote240&)> trailerArquivo;
    LarguraFechamento fechamento;  // the log's closing lines
};

// The whole file of one bank: records, log, accepted titles and totals.
ArquivoRemessa remessa240(const Banco240& banco, const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                          const CabecalhoRemessa& cabecalho);

// The text of the instructions as one line: line breaks become blanks.
QString instrucoesUmaLinha(const QString& texto);

}  // namespace banking
