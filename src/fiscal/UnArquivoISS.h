#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

namespace platform::db {
class Transaction;
}

// The monthly ISS declaration file of Curitiba: a fixed-width text file with
// a header (H), one line per cancelled service document (C), per service
// document issued (E) and per one received (R), and a trailer (T). Every
// line ends with "."; the file is Windows-1252 with CR LF and keeps accents.
namespace fiscal::iss {

// A folder or file that cannot be written; the text is shown as it is.
class ErroArquivoISS : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EmpresaISS {
    QString inscMunicipal;
    QString cnpjCpf;
    QString nome;
    int idCidade = 0;  // of the billing address; 0 without one
};

// A service document with its other party (the client of an issued one, the
// provider of a received one) and that party's billing address.
struct DocumentoISS {
    QDate dtEmissao;
    int nrNotaFiscal = 0;
    QString serie;
    std::optional<int> tpDocIss;
    platform::Decimal vlServico;
    platform::Decimal retencaoIr, retencaoCofins, retencaoCsll, retencaoPis;
    QString inscMunicipal;
    QString cnpjCpf;
    QString nome;
    std::optional<platform::Decimal> aliquotaIss;
    QString logradouro, numero, complemento, bairro, cidade, uf, cep;
    int idCidade = 0;
};

struct DadosArquivoISS {
    EmpresaISS empresa;
    bool teste = false;  // "T" in the header; "N" for a normal file
    int mes = 0;
    int ano = 0;
    std::vector<DocumentoISS> canceladas;
    std::vector<DocumentoISS> emitidos;
    std::vector<DocumentoISS> recebidos;
};

// "PMC_03_2025.TXT" for March 2025.
QString NomeArquivoISS(int mes, int ano);
// The rate as a four-character field: 2.5 gives "02,5", 5 gives "0005",
// none gives "0000" (decimal comma and no trailing zeros, whatever the
// workstation's locale).
QString AliquotaISS(const std::optional<platform::Decimal>& aliquota);
// The lines of the file, without line ends.
QStringList LinhasArquivoISS(const DadosArquivoISS& dados);
// The lines as they go to the file: Windows-1252, each ended by CR LF.
QByteArray BytesArquivoISS(const QStringList& linhas);

// The company and the month's documents, keys and period bound.
DadosArquivoISS LeDadosArquivoISS(platform::db::Transaction& tr, int idEmpresa, int mes, int ano, bool teste);

// The file of the month written whole into "EDI/ISS" under the program
// folder (created when missing), replacing one of the same name; its path.
QString GeraArquivoISS(platform::db::Transaction& tr, int idEmpresa, int mes, int ano, bool teste,
                       const QString& pastaPrograma);

}  // namespace fiscal::iss

namespace fiscal::iss {
// The own companies (id_pessoa, nm_pessoa) by name.
std::vector<std::pair<int, QString>> EmpresasArquivoISS(platform::db::Transaction& tr);
// The month before the one of `hoje` as "mm/yyyy" (January gives December
// of the year before).
QString MesAnteriorISS(const QDate& hoje);
}  // namespace fiscal::iss
