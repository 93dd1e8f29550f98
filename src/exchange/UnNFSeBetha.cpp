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
    const Rows& emp = d.empresa;
    auto& tr = commercial::transacaoTelas();
    const int idTomador = d.inteiro(doc, "id_destinatario_remetente");
    const int idEmpresa = d.inteiro(doc, "id_empresa");
    const QString cnpj = SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf"));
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

    const QString descricao = d.tratado(doc, "ds_servico_nf");
    const QStringList itens = ItensDiscriminacaoNFSe(descricao.trimmed() + QStringLiteral(". ") + entrega, d.valor("vl_servico"),
                                                     notaOrigem, d.valor("vl_produtos"), deducao);
    // The rate that goes with ValorIss: the delivery city's when the ISS is
    // withheld there, otherwise the operation's own.
    const Decimal retencaoEntrega = ::RetornaRetencaoISSEntrega(idTomador);
    const bool retidoEntrega = d.dec(doc, "vl_retencao_iss") > Decimal() && retencaoEntrega > Decimal();
    TomadorNFSe tomador = LeTomadorNFSe(d);
    tomador.comTelefone = !d.txt(tom, "no_fone").isEmpty();
    tomador.comEmail = !d.txt(tom, "nm_e_mail").isEmpty();
    tomador.email = TratarTextoXML(d.txt(tom, "nm_e_mail").section(QLatin1Char(';'), 0, 0).trimmed());
    constexpr auto G = ElementoNFSe::Grupo;
    return EscreveNFSe(
        d,
        JuntaNFSe({
            LoteRpsNFSe(NamespaceNFSe(QStringLiteral("nsBetha"), kNsBethaLote),
                        QStringLiteral("xmlns=\"\" Id=\"LOTE_%1\"").arg(EscapaXmlNFSe(d.lote)), d.lote, {{2, "Cnpj", cnpj}},
                        d.txt(emp, "no_insc_municipal"), QStringLiteral("xmlns=\"\"")),
            {{4, "InfRps", QStringLiteral("Id=\"RPS_%1\"").arg(EscapaXmlNFSe(d.lote)), true, G}},
            IdentificacaoRpsNFSe(5, d.lote, d.txt(doc, "ds_serie_nf")),
            {{5, "DataEmissao", DataHoraRpsNFSe(doc["dt_emissao"].asDate())},
             {5, "NaturezaOperacao", natureza},
             {5, "RegimeEspecialTributacao", CodigoOpcaoNFSe(tr, emp["id_regime_especial_tributacao"])},
             {5, "OptanteSimplesNacional", OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario"))},
             {5, "IncentivadorCultural", QStringLiteral("2")},
             {5, "OutrasInformacoes", RemoveAcentos(informacoes)},
             {5, "Status", QStringLiteral("1")},
             {5, "Servico", {}, true, G},
             {6, "Valores", {}, true, G}},
            ValoresRetidosNFSe(7, d, deducao),
            {{7, "IssRetido", d.dec(doc, "vl_retencao_iss") > Decimal() ? QStringLiteral("1") : QStringLiteral("2")},
             {7, "ValorIss", d.valor("vl_iss")},
             {7, "OutrasRetencoes", QStringLiteral("0.00")},
             {7, "BaseCalculo", d.valor("vl_servico")},
             {7, "Aliquota", ValorNFSe(retidoEntrega ? retencaoEntrega : d.dec(doc, "po_aliquota_iss"))},
             {7, "ValorLiquidoNfse", d.valor("vl_liquido")},
             {7, "ValorIssRetido", d.valor("vl_retencao_iss")},
             {7, "DescontoCondicionado", QStringLiteral("0.00")},
             {7, "DescontoIncondicionado", QStringLiteral("0.00")},
             {6, "ItemListaServico", d.tratado(doc, "cd_servico_nfe")},
             {6, "Discriminacao", descricao + QStringLiteral("; ") + entrega, notaOrigem < 1},
             {6, "CodigoCnae", d.tratado(emp, "cd_cnae_fiscal"), notaOrigem >= 1},
             {6, "Discriminacao", {}, notaOrigem >= 1, ElementoNFSe::Itens, itens},
             {6, "CodigoMunicipio", QString::number(::RetornaMunicipioEntrega(idTomador))},
             {5, "Prestador", {}, true, G},
             {6, "Cnpj", cnpj},
             {6, "InscricaoMunicipal", d.txt(emp, "no_insc_municipal")}},
            TomadorBlocoNFSe(5, "Tomador", tomador),
        }),
        false);
}

}  // namespace exchange
