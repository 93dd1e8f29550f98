#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// The product's photo (one JPEG per internal code in the photo folder), its
// attached document or web address, and its links to protective equipment
// and risk signs, each of which has a picture named after it.
namespace products {

// The folder installed with setPastaFotosProdutos (empty when none).
QString PastaFotosProdutos();

// The photo file of the code in the folder, found whatever the case of its
// name; empty when the code is empty or there is no such file.
QString ArquivoFotoProduto(const QString& pasta, const QString& codigo);

// Writes the JPEG data as the code's photo (NomeArquivoFotoProduto),
// replacing the one there (any case of the name). Creates the folder first;
// a folder that cannot be created is refused with "Não pode ser Criado o
// Diretório " + the folder. The path written.
QString GravaFotoProduto(const QString& pasta, const QString& codigo, const QByteArray& jpeg);

// What "Consultar Documento / Site" may open: an http(s) address, or an
// existing regular file that is not executable; nothing otherwise.
std::optional<QUrl> EnderecoAnexoProduto(const QString& anexo);

// One protective equipment item or risk sign of a product, with its picture
// (empty when the file is missing).
struct ItemRiscoProduto {
    int id = 0;
    QString nome;
    QString imagem;
};
enum class TipoRisco { EPI, Sinalizacao };

// The items of the kind linked to the product, by name.
std::vector<ItemRiscoProduto> ItensRiscoProduto(platform::db::Transaction& tr, TipoRisco tipo, int idProduto);
// The items of the kind not yet linked to the product, by name.
std::vector<ItemRiscoProduto> ItensRiscoDisponiveis(platform::db::Transaction& tr, TipoRisco tipo, int idProduto);
// Links (a link made twice stays one row) or unlinks an item; committed.
void IncluiRiscoProduto(platform::db::Transaction& tr, TipoRisco tipo, int idProduto, int idItem);
void ExcluiRiscoProduto(platform::db::Transaction& tr, TipoRisco tipo, int idProduto, int idItem);

}  // namespace products
