#include "exchange/UnNFSeBetha.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Messages.h"
#include "shared/UnCampoFixo.h"

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kNsBethaLote = QStringLiteral("http://www.betha.com.br/e-nota-contribuinte-ws");
constexpr int kLimiteInformacoesBetha = 255;

// The delivery place for the description: the address up to its CEP and
// the reference, " - " between them.
QString entregaBetha(int idTomador)
{
    QString d = TratarTextoXML(fiscal::RetornaEnderecoEntrega(idTomador)).trimmed();
    if (!d.isEmpty()) {
        d.replace(QStringLiteral("Local de Entrega: "), QStringLiteral("Local de Entrega/Prestacao: "));
        const int p = int(d.indexOf(QStringLiteral("CEP:")));
        // The separator " - " before the CEP goes with it.
        if (p >= 0)
            d = d.left(qMax(0, p - 2)).trimmed();
    }
    return (d + QStringLiteral(" - ") + TratarTextoXML(::RetornaReferenciaEntrega(idTomador))).trimmed();
}

}  // namespace

QString GerarNFSeBetha(int idNfComercio)
{
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    const Rows& doc = d.doc;
    const Rows& tom = d.tomador;
    auto& tr = commercial::transacaoTelas();
    const int idTomador = d.inteiro(doc, "id_destinatario_remetente");
    const int idEmpresa = d.inteiro(doc, "id_empresa");
    const int notaOrigem = RetornaNumeroNotaMesmaOrigem(idNfComercio, d.inteiro(doc, "id_doc_origem"));
    const QString entrega = entregaBetha(idTomador);
    const QString deducao = ::IncluirValorProdutosBaseISS(idTomador) == QLatin1String("S")
                                ? QStringLiteral("0.00")
                                : d.valor("vl_produtos");
    QString natureza = QStringLiteral("1");
    if (!doc["id_codigo_operacao_nfse"].isNull()) {
        natureza = CodigoOpcaoNFSe(tr, doc["id_codigo_operacao_nfse"]);
        if (natureza == QLatin1String("1") || natureza == QLatin1String("2"))
            natureza = ::RetornaMunicipioEntrega(idTomador) == ::RetornaMunicipioFatura(idEmpresa) ? QStringLiteral("1")
                                                                                                 : QStringLiteral("2");
    }
    // A text over the element's limit is cut to it, with a warning.
    QString informacoes = TextoInformacoesNFSe(idNfComercio);
    if (informacoes.length() > kLimiteInformacoesBetha) {
        platform::ui::showWarning(QStringLiteral("O campo de Outras Informações da NFS-e ultrapassou o limite de 255 "
                                                 "caracteres e foi cortado em ")
                                  + QString::number(informacoes.length() - kLimiteInformacoesBetha)
                                  + QStringLiteral(" caracteres."));
        informacoes = informacoes.left(kLimiteInformacoesBetha);
    }

    // The rate that goes with ValorIss: the delivery city's when the ISS is
    // withheld there, otherwise the operation's own.
    const Decimal retencaoEntrega = ::RetornaRetencaoISSEntrega(idTomador);
    const bool retidoEntrega = d.dec(doc, "vl_retencao_iss") > Decimal() && retencaoEntrega > Decimal();
    LoteAbrasfNFSe v;
    v.xmlns = NamespaceNFSe(QStringLiteral("nsBetha"), kNsBethaLote);
    v.atributosLote = QStringLiteral("xmlns=\"\" Id=\"LOTE_%1\"").arg(EscapaXmlNFSe(d.lote));
    v.atributosLista = QStringLiteral("xmlns=\"\"");
    v.atributosRps = QStringLiteral("Id=\"RPS_%1\"").arg(EscapaXmlNFSe(d.lote));
    v.natureza = natureza;
    v.deducoes = deducao;
    v.issRetido = d.dec(doc, "vl_retencao_iss") > Decimal() ? QStringLiteral("1") : QStringLiteral("2");
    v.aliquota = ValorNFSe(retidoEntrega ? retencaoEntrega : d.dec(doc, "po_aliquota_iss"));
    const QString descricao = d.tratado(doc, "ds_servico_nf");
    v.discriminacao = descricao + QStringLiteral("; ") + entrega;
    if (notaOrigem >= 1)
        v.itens = ItensDiscriminacaoNFSe(descricao.trimmed() + QStringLiteral(". ") + entrega, d.valor("vl_servico"),
                                         notaOrigem, d.valor("vl_produtos"), deducao);
    v.tomador = LeTomadorNFSe(d);
    v.tomador.comTelefone = !d.txt(tom, "no_fone").isEmpty();
    v.tomador.comEmail = !d.txt(tom, "nm_e_mail").isEmpty();
    v.tomador.email = TratarTextoXML(d.txt(tom, "nm_e_mail").section(QLatin1Char(';'), 0, 0).trimmed());
    // Where the lot differs from the ABRASF one: the other information, the
    // withheld ISS after the net amount, the conditional discount first and
    // the CNAE before an item list.
    ElementosNFSe e = ElementosLoteAbrasfNFSe(d, v);
    InsereAposNFSe(e, "IncentivadorCultural", {5, "OutrasInformacoes", RemoveAcentos(informacoes)});
    MoveAposNFSe(e, "ValorIssRetido", "ValorLiquidoNfse");
    MoveAposNFSe(e, "DescontoIncondicionado", "DescontoCondicionado");
    InsereAposNFSe(e, "ItemListaServico", {6, "CodigoCnae", d.tratado(d.empresa, "cd_cnae_fiscal"), notaOrigem >= 1});
    return EscreveNFSe(d, e, false);
}

}  // namespace exchange
