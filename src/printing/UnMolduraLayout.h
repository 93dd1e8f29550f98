#pragma once

#include "platform/db/Sql.h"

#include <QByteArray>
#include <QString>

// What every document layout shares: the parameters' masks and logo, the
// picture files of the shared data folder, the numbered title and the
// address lines. The layouts' reads are here too, on the transaction of the
// operation forms, so a document numbered by the print and not yet
// committed prints as it is.
namespace printing {

struct ParametrosImpressao {
    QString mascaraQuantidade;  // trimmed FM_MASCARA_QUANTIDADE
    QString mascaraValor;       // trimmed FM_MASCARA_VALOR, "#,##0.00" when empty
    QString nomeEmpresa;        // NM_EMPRESA
    QByteArray logo;            // LOGO_EMPRESA (empty when null)
};
ParametrosImpressao LeParametrosImpressao();

// A file under the shared data folder given by its parts ("Imagens",
// "Cab12.JPG"), each part matched ignoring case, as workstations fill that
// folder; links are not followed. Empty when there is no such regular file,
// or when a part names no single entry (a separator, "." or "..").
QString ArquivoPastaDados(const QStringList& partes);
QString ArquivoCabecalho(int idNatOperacao);  // "Imagens/Cab" + type + ".JPG"
QString ArquivoRodape(int idNatOperacao);     // "Imagens/Rod" + type + ".JPG"
QString ArquivoFotoProduto(const QString& codigo);  // "Produtos/" + code + ".JPG"

// A picture file read whole: empty when the path is empty. A letterhead or
// footer that exists but cannot be read stops the print (`obrigatoria`,
// a refusal naming the file); a product photo that cannot be read is left
// empty.
QByteArray LeImagem(const QString& arquivo, bool obrigatoria);

// The numbered title: title + " - ", the series + "- Nº " when there is a
// series, the number as "###,##0".
QString TituloNumerado(const QString& titulo, const QString& serie, int numero);
// The addressee's line: street, "," + number, " - " + complement,
// " - " + district, " - " + city, " - " + state, each only when not empty;
// nothing without a street.
QString EnderecoLinhaUnica(const QString& rua, const QString& numero, const QString& complemento,
                           const QString& bairro, const QString& cidade, const QString& uf);
// Street, " - Nº " + number and " - " + complement when not empty.
QString EnderecoComNumero(const QString& rua, const QString& numero, const QString& complemento);
// "CPF:" for up to 11 characters, "CNPJ:" otherwise.
QString TituloCPFCNPJ(const QString& documento);
// "CIF" for freight type 1, "FOB" for 2, empty otherwise.
QString TipoFrete(int idTpFrete);

// --- the order layouts' reads ---
platform::db::Rows AbreDocumentoPedido(int idNfComercio);   // PD2 and PD4 header
platform::db::Rows AbreProdutosPedido(int idNfComercio);    // by item name
struct Destinatario {
    QString nome, fone, endereco;
};
// The addressee's search name (its name when the search name is empty),
// main phone and delivery address line.
Destinatario LeDestinatario(int idPessoa);
// The type prints no values (st_imprimir_valor "S").
bool NaturezaSemValores(int idNatOperacao);

platform::db::Rows AbreDocumentoPD6(int idNfComercio);
platform::db::Rows AbreProdutosPD6(int idNfComercio);       // by item number
platform::db::Rows AbreEmpresaPD6(int idPessoa);
platform::db::Rows AbreRepresentantePD6(int idPessoa);
platform::db::Rows AbreClientePD6(int idPessoa);

}  // namespace printing
