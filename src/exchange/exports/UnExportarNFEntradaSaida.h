#pragma once

// The transfer files of a company's invoices of a period ("Exportar NFs de
// Entrada e Saída"): "NF Entradas dd-mm-yyyy.txt" with the incoming
// documents and "NF Saidas dd-mm-yyyy.txt" with the outgoing ones, in the
// folder "Transferência" of the program folder. Per document a line of
// quoted fields (record kind "1"), then a line per item (kind "3");
// Windows-1252, CR LF. The reading system takes the values as they stand:
// no escaping inside the quotes.
//
// The lines are pure functions of plain values; the writers read a file's
// documents and items in two statements whatever the period holds, and
// write the file under a temporary name that takes the real one only once
// it is whole.

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace platform::db {
class Transaction;
}

namespace exchange::exportacao {

using platform::Decimal;

// A file that could not be written whole (a statement, a value or the disk);
// the earlier file of that name is left as it was.
class ErroExportacaoNF : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --- the lines ----------------------------------------------------------

// Fields in double quotes joined by commas, without the line end.
QString LinhaCamposNF(const QStringList& campos);
// The branch of a formatted CNPJ (between "/" and "-"); for a CPF what
// stands before the "-"; empty for an empty one.
QString FilialCNPJ(const QString& cnpjFormatado);
// The fiscal message after its first "#" (the whole when it has none),
// line breaks joined by one blank.
QString MensagemFiscoNF(const QString& texto);

struct DocumentoNFEntrada {
    int idNfComercio = 0;
    QString cnpjEmpresa;   // formatted
    QString cnpjParceiro;  // formatted; empty without partner
    QString cfop;
    QString numero;
    QString modelo;
    QString serie;
    QDate entrada;
    QDate emissao;
    QString ufEmpresa;  // the own company's billing address
    QString ufEntrega;
    Decimal total;
    Decimal baseIcms;
    Decimal icms;
    QString nsu;
    QString mensagemFisco;  // as stored
};

struct ItemNFEntrada {
    QString produto;
    Decimal quantidade;
    Decimal total;
    QString situacao;
    Decimal aliquotaIpi;
    Decimal ipi;
    Decimal aliquotaIcms;
    Decimal icms;
};

struct DocumentoNFSaida {
    int idNfComercio = 0;
    QString cnpjEmpresa;
    QString cnpjParceiro;
    QString cfop;
    QString numero;
    QString modelo;
    QString serie;
    QDate emissao;
    QString ufEntrega;
    QString ufEmpresa;
    Decimal maiorAliquotaIcms;  // of its items
    Decimal total;
    Decimal baseIcms;
    Decimal icms;
    bool cancelada = false;
    QString nsu;
    Decimal baseIpi;  // sum of its items
    Decimal ipi;
    QString cnpjTransportadora;  // empty without carrier
    QString volumes;
    QString especie;
    Decimal pesoBruto;
    Decimal pesoLiquido;
    QString placa;
    QString ufPlaca;
    QString mensagemFisco;
};

struct ItemNFSaida {
    QString produto;
    Decimal quantidade;
    Decimal total;
    QString situacao;
    Decimal aliquotaIpi;
    Decimal baseIpi;
    Decimal ipi;
    Decimal aliquotaIcms;
    Decimal baseIcms;
    Decimal icms;
    QString tributacaoIcms;  // id_tribut_icms as text
};

QString LinhaDocumentoNFEntrada(const DocumentoNFEntrada& d);
QString LinhaItemNFEntrada(const ItemNFEntrada& i, int numero);
QString LinhaDocumentoNFSaida(const DocumentoNFSaida& d);
QString LinhaItemNFSaida(const ItemNFSaida& i, int numero);

// --- the files ------------------------------------------------------------

// "<program folder>/Transferência".
QString PastaTransferencia();
// "NF Entradas dd-mm-yyyy.txt" and "NF Saidas dd-mm-yyyy.txt", dated by the
// period's last day.
QString NomeArquivoNFEntradas(const QDate& fim);
QString NomeArquivoNFSaidas(const QDate& fim);

struct ExportacaoNF {
    platform::db::Transaction* tr = nullptr;
    int idEmpresa = 0;
    QDate inicio;
    QDate fim;
    // Called with the number of documents once they are read, then with
    // each document written (1, 2, ...).
    std::function<void(int total)> inicia;
    std::function<void(int feitos)> avanca;
};

// Writes the file at `caminho` (replacing one there once the new one is
// whole); the number of documents written. Throws ErroExportacaoNF.
int ExportaNFEntradas(const ExportacaoNF& e, const QString& caminho);
int ExportaNFSaidas(const ExportacaoNF& e, const QString& caminho);

}  // namespace exchange::exportacao
