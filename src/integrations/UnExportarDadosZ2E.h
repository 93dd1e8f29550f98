#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace platform::db {
class Transaction;
}

// The sales files read by Z2E: "Vendas.txt", "Cidades.txt" and
// "Clientes.txt" in the "Exportação Z2E" folder of the program folder.
namespace integrations {

using platform::Decimal;

// A file that could not be written; the text says why.
class ErroArquivoZ2E : public std::runtime_error {
public:
    explicit ErroArquivoZ2E(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

struct ClienteZ2E {
    QString cdPessoa, nmPesquisa, cnpjCpf;
    QDate dtCadastro;
    QString logradouro, numero, cep, nmCidade, sgEstado, nmRegiaoVenda;
};

// "|a|b|c|": every field between separators, as it is (no quoting).
QString LinhaZ2E(const QStringList& campos);
// Amounts "###0.00" with a decimal comma; quantities "###0" rounded half
// away from zero; dates "dd/mm/yyyy", none the zero date "30/12/1899".
QString ValorZ2E(const Decimal& valor);
QString QuantidadeZ2E(const Decimal& quantidade);
QString DataZ2E(const QDate& data);
// The lines in Windows-1252 (a character it lacks becomes "?"), each one
// ended by CR LF.
QByteArray TextoZ2E(const QStringList& linhas);

QString LinhaCidadeZ2E(const QString& cidade, const QString& vendedor);
QString LinhaClienteZ2E(const ClienteZ2E& c);

// The operation's additional commission: with the type paying commission,
// the sum of the percentages 2 to 5 whose marks are "S"; else 0.
Decimal ComissaoAdicionalZ2E(bool pagaComissao, const QStringList& marcas, const QList<Decimal>& percentuais);

// The folder of the files beside the program.
QString PastaZ2E();

// The period's refusal (final before initial, no initial date), or none.
std::optional<QString> RecusaPeriodoZ2E(const QDate& inicial, const QDate& final_);

struct ArquivosZ2E {
    QStringList vendas, cidades, clientes;
};

// Reads the three files' lines of the period (issue dates, both ends).
// `avanca` is called once a row read, with the phase (1 sales, 2 cities,
// 3 clients).
ArquivosZ2E LeDadosZ2E(platform::db::Transaction& tr, const QDate& inicial, const QDate& final_,
                       const std::function<void(int fase, int feitos)>& avanca = {});

// Writes the three files into the folder (created when missing), each
// under a temporary name, all three renamed once all are written: a failure
// leaves the earlier files as they were. Throws ErroArquivoZ2E.
void GravaArquivosZ2E(const QString& pasta, const ArquivosZ2E& arquivos);

}  // namespace integrations
