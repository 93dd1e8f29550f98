#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The packaging product labels (packaging models 53, 54, 55 and 101): the
// ZPL job of model 101 for the Zebra ZT231, and the product data typed in
// the dialog (lot, manufacturing and expiry dates) stored on the product.
namespace printing {

// One product line of model 101 as the label prints it.
struct DadosEtiquetaZT231 {
    int idProduto = 0;
    QString produto, finalidade, especificacao, qtdeEmbalagem, numeroNota, lote, registro;
    QString precaucoes, modoUsar, composicao;
    QDate fabricacao, validade;       // invalid: the line is left out
    QStringList epis, riscos;         // graphic field data, first five by name
    QString loteVenda, selo;          // the seal lines print when both are set
    QString quantidade;               // the text after "^PQ"
};

// The job: "^XA^FWB", the text fields (font D), the pictures, "^PQ" and
// "^XZ", each line closed by CR LF; Latin-1.
QByteArray EtiquetaZebraZT231(const DadosEtiquetaZT231& d);

// The label data of one line (`idItem`) or, when `todos`, of every line of
// the document, in the lines' order. `quantidadeDigitada` is the count of
// the dialog, used for one line; all lines take each line's quantity. The
// seal's graphic comes from `converteSelo` (the picture's path; empty when
// there is no seal picture), called only when the product has a sale lot.
QList<DadosEtiquetaZT231> LeEtiquetasZT231(int idNfComercio, int idItem, bool todos,
                                            const QString& quantidadeDigitada,
                                            const std::function<QString(const QString&)>& converteSelo);

// The port of the shared ZT231 (a key of the configured raw outputs).
QString PortaZebraZT231();

// Stores the lot and the dates typed in the dialog on the product; an
// invalid date is stored as empty (NULL). Committed.
void GravaDadosFabricacaoProduto(int idProduto, const QString& lote, const QDate& fabricacao, const QDate& validade);

// What the dialog shows of the model and the product: the model's
// description, the product's lot and dates (invalid when empty).
struct ProdutoEtiquetaEmbalagem {
    QString modelo, lote;
    QDate fabricacao, validade;
};
ProdutoEtiquetaEmbalagem LeProdutoEtiquetaEmbalagem(int idModeloDoc, int idProduto);

// What the page layouts of packaging models 53, 54 and 55 print of a line
// of the product in the document: the recipient, the line's product name,
// the purpose, "NF: <number> - <recipient>", the directions, the
// composition and the shelf life ("12 M": quantity and unit's code).
struct EtiquetaEmbalagemA4 {
    QString destinatario, produto, finalidade, campo3, modoUsar, composicao, validade;
};
// The lines of the product in the document, in their order.
QList<EtiquetaEmbalagemA4> LeEtiquetasEmbalagemA4(int idNfComercio, int idProduto);

// The page margins of a packaging model in tenths of a millimetre: the
// model's top and left margins (whole millimetres) plus 5 mm each.
struct MargensEtiquetaEmbalagem {
    int superior = 50, esquerda = 50;
};
MargensEtiquetaEmbalagem LeMargensEtiquetaEmbalagem(int idModeloDoc);

// The sum of the document's item quantities, for the question of "all
// products" ("###,###,##0").
QString QuantidadeEtiquetasDocumento(int idNfComercio);

}  // namespace printing
