#pragma once

#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessa.h"

#include <functional>

// The frame every CNAB 400 collection remittance shares: the header, the
// records of each accepted title, the trailer, 400 characters each and each
// closed by its sequence number (395-400, the header's 1). The header and
// the trailer start from the standard ones below; a bank gives the fields
// it writes elsewhere or otherwise (each replaces the standard fields it
// overlaps, see sobrepoe) and the tables of its title's records from 001
// to 394. The frame runs the titles, numbers the records and fills the log.
namespace banking {

// What the frame needs to know of a title before its records.
struct Avaliacao400 {
    QString recusa;       // why the title is left out ("" to take it)
    QString nossoNumero;  // the nosso número as the records and the log show it
};

// The check of the layouts whose nosso número is the stored one without
// its separators: a title without one is left out, and so is one whose
// number is not of `tamanho` characters while the firm prints the boletos.
Avaliacao400 avaliaNossoNumero400(const ContaRemessa& conta, const TituloRemessa& titulo, int tamanho);

// One bank's layout.
struct Banco400 {
    Banco400(QString codigo, QString nome) : banco(std::move(codigo)), nomeBanco(std::move(nome)) {}
    QString banco;      // header 077-079
    QString nomeBanco;  // header 080-094
    // The bank's fields over the standard header: "01REMESSA01COBRANCA" in
    // 001-026, blanks for the company code, the holder's name, the bank, the
    // date as ddMMyy, blanks (none when not set).
    std::function<Campos(const ContaRemessa&, const CabecalhoRemessa&)> cabecalho;
    std::function<Avaliacao400(const ContaRemessa&, const TituloRemessa&)> avalia;
    // The records of an accepted title, each its fields 001-394.
    std::function<std::vector<Campos>(const ContaRemessa&, const TituloRemessa&, const QString& nossoNumero)> registros;
    // The bank's fields over the standard trailer, "9" and blanks.
    std::function<Campos(const ContaRemessa&, const ArquivoRemessa&)> trailer;
    LarguraFechamento fechamento;  // the log's closing lines
};

// A record from its fields 001-394 and its sequence number.
QString registro400(Campos campos, int sequencia);
// The header (sequence 1) and the trailer of a bank's file.
QString cabecalho400(const Banco400& banco, const ContaRemessa& conta, const CabecalhoRemessa& cabecalho);
QString trailer400(const Banco400& banco, const ContaRemessa& conta, const ArquivoRemessa& arquivo, int sequencia);

// The whole file of one bank, named "CH" + ddMM + the number's last two
// digits + ".REM" (a bank with its own names renames it).
ArquivoRemessa remessa400(const Banco400& banco, const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                          const CabecalhoRemessa& cabecalho);

}  // namespace banking
