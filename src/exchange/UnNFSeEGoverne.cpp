#include "exchange/UnNFSeEGoverne.h"

#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnTextoXML.h"
#include "shared/UnNumeros.h"

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kNsCuritibaLote = QStringLiteral("http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd");

}  // namespace

QString GerarNFSeEGoverne(int idNfComercio)
{
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    const Rows& doc = d.doc;
    // The rate as a fraction: 5.00 percent is 0.05.
    Decimal aliquota = Arredonda(d.dec(doc, "po_aliquota_iss"), 4);
    if (aliquota > Decimal())
        aliquota = Arredonda(aliquota / Decimal(100), 4);
    const bool retido = d.txt(d.tomador, "tp_pessoa") == QLatin1String("J") && d.dec(doc, "vl_retencao_iss") > Decimal();
    const int notaOrigem = RetornaNumeroNotaMesmaOrigem(idNfComercio, d.inteiro(doc, "id_doc_origem"));
    LoteAbrasfNFSe v;
    v.xmlns = NamespaceNFSe(QStringLiteral("nsCuritiba"), kNsCuritibaLote);
    v.natureza = d.opcaoOperacao;
    v.deducoes = d.valor("vl_produtos");
    v.issRetido = retido ? QStringLiteral("1") : QStringLiteral("2");
    v.aliquota = ValorNFSe(aliquota);
    v.discriminacao = d.tratado(doc, "ds_servico_nf");
    // With an NF-e of the same origin its products go as a deduction.
    if (notaOrigem != 0)
        v.itens = ItensDiscriminacaoNFSe(v.discriminacao, d.valor("vl_servico"), notaOrigem, d.valor("vl_produtos"),
                                         d.valor("vl_produtos"));
    v.tomador = LeTomadorNFSe(d);
    // A substituting operation goes as an ordinary lot: the layout has no
    // substitution request.
    return EscreveNFSe(d, ElementosLoteAbrasfNFSe(d, v), false);
}

}  // namespace exchange
