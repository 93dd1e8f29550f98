#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Labels of one product of the product register: the label models, the
// product's texts, the matrix-printer text labels and the label sheets'
// positions.
namespace printing {

// The label models (rows of the options table 68): what each one prints.
enum ModeloEtiquetaProduto {
    kEtiquetaFolha1a = -212,   // sheet layout 1, A4, top 8.0 mm, left 6.5 mm
    kEtiquetaFolha1b = -213,   // sheet layout 1, top 8.5 mm
    kEtiquetaFolha2a = -214,   // sheet layout 2, 210 x 305 mm, top 8.0, left 10.5 mm
    kEtiquetaFolha2b = -215,   // sheet layout 2, top 7.5, left 7.0 mm
    kEtiquetaMatricial = -216,
    kEtiquetaEPL2 = -217,
    kEtiquetaFoto = -218,
    kEtiquetaPrateleira = -219,
    kEtiquetaPPLA = -220,
};

// The texts that go on a product label, as the user left them.
struct DadosEtiquetaProduto {
    QString empresa, produto, codigo, quantidade, cor, data, local, lote, preco;
};

// The models (id, description), highest id first; the parameters' default
// model (0 for none).
QList<QPair<int, QString>> ModelosEtiquetaProduto();
int ModeloEtiquetaPadrao();
QString EmpresaEtiqueta();

// The price kinds (id, description).
QList<QPair<int, QString>> TiposPrecoEtiqueta();

// The printer families (id, name) by name.
QList<QPair<int, QString>> ImpressorasEtiqueta();

// A product's label texts: the product text (the short name for the PPLA
// model, else the invoice description), the code, the location and the lot.
// False when no product has that id.
bool LeProdutoEtiqueta(int idProduto, bool nomeReduzido, DadosEtiquetaProduto& d);
// The id of the product with that internal code, 0 for none.
int ProdutoPorCodigo(const QString& codigo);

// The product's price of a price kind (1 purchase, 2 cost, 3 minimum,
// 4 maximum, 5 wholesale, 6 sale) in cents ("1990" for 19,90); an empty text
// for no kind (0), the current text for an unknown one.
QString CodigoPrecoEtiqueta(int idProduto, int tipoPreco, const QString& atual);

// The price line of the sheets: the price code padded with zeros to eight
// digits; empty when there is no price code.
QString PrecoEtiquetaFolha(const QString& preco);

// The matrix text of `quantidade` labels after `saltar` skipped positions:
// the reset code, 9 lines of one blank per skipped position (once), then
// 9 lines per label (company expanded, reference in bold, quantity, colour,
// date). CR LF after each line, Latin-1.
QByteArray EtiquetasMatriciaisProduto(const DadosEtiquetaProduto& d, int quantidade, int saltar,
                                      const QString& reset, const QString& expandido, const QString& negrito);

// Prints the matrix labels on the port of the printer family: the port its
// model names, through the output the settings give that port. Returns an
// empty text when sent, else the message to show.
QString ImprimeEtiquetaMatricial(int idImpressora, const DadosEtiquetaProduto& d, int quantidade, int saltar);

// Sends a thermal job to the label printer of LPT1; the message when it
// failed, else an empty text.
QString ImprimeEtiquetaTermica(const QByteArray& job);

// Rows a label sheet needs: the labels and the skipped positions in rows of
// `porLinha`, rounded up.
int LinhasEtiquetas(int quantidade, int saltar, int porLinha);

}  // namespace printing
