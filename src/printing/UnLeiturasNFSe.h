#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

// What the system's own NFS-e print shows (cities 4106902 and 4119905,
// whose systems return no printable document): the authorised NFS-e, the
// provider and the taker, one row per service line, the totals of the
// operation and the closing texts.
namespace printing {

struct PessoaImpressaoNFSe {
    QString nome, fantasia, cnpjCpf, inscricao, fone, email, regime, endereco;
};

struct LinhaImpressaoNFSe {
    QString codigo, descricao, exigibilidade, retido;
    platform::Decimal aliquota, valor, iss;
};

struct ImpressaoNFSe {
    QString numeroSerie;  // "<number> / <series>"
    QDateTime autorizacao;
    QString verificacao;
    PessoaImpressaoNFSe prestador, tomador;
    std::vector<LinhaImpressaoNFSe> linhas;
    platform::Decimal vlServico, vlIss, vlIr, vlInss, vlCsll, vlCofins, vlPis;
    QString rps;          // "Esta NFS-e substitui o RPS Nº ..."
    bool homologacao = false;
    QString entrega;      // the delivery place
    QString observacao;   // the operation type's observations
    QString tributos;     // the approximate-tax line
    bool cancelada = false;
};

// The address line: street, number, then complement, district, CEP
// (99999-999) and city - state, each only when present.
QString EnderecoImpressaoNFSe(const QString& logradouro, const QString& numero, const QString& complemento,
                              const QString& bairro, const QString& cep, const QString& cidade, const QString& uf);

// "Valor aproximado de tributos: R$ 1,10 (1.10%). Fonte: IBPT; " (no
// percentage when the services are zero).
QString TributosImpressaoNFSe(const platform::Decimal& tributos, const platform::Decimal& servicos);

// Reads what the print shows (empty rows when the operation has no NFS-e
// record or service line).
ImpressaoNFSe LeImpressaoNFSe(int idNfComercio);

}  // namespace printing
