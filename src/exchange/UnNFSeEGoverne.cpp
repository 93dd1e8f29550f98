#include "exchange/UnNFSeEGoverne.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnLeitoresFiscais.h"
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
    const Rows& emp = d.empresa;
    constexpr auto G = ElementoNFSe::Grupo;
    // The rate as a fraction: 5.00 percent is 0.05.
    Decimal aliquota = Arredonda(d.dec(doc, "po_aliquota_iss"), 4);
    if (aliquota > Decimal())
        aliquota = Arredonda(aliquota / Decimal(100), 4);
    const bool retido = d.txt(d.tomador, "tp_pessoa") == QLatin1String("J") && d.dec(doc, "vl_retencao_iss") > Decimal();
    const QString cnpj = SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf"));
    const QString inscricao = d.txt(emp, "no_insc_municipal");
    const int notaOrigem = RetornaNumeroNotaMesmaOrigem(idNfComercio, d.inteiro(doc, "id_doc_origem"));
    // With an NF-e of the same origin its products go as a deduction.
    const QString descricao = d.tratado(doc, "ds_servico_nf");
    const QStringList itens = ItensDiscriminacaoNFSe(descricao, d.valor("vl_servico"), notaOrigem, d.valor("vl_produtos"),
                                                     d.valor("vl_produtos"));
    // A substituting operation goes as an ordinary lot: the layout has no
    // substitution request.
    return EscreveNFSe(
        d,
        JuntaNFSe({
            LoteRpsNFSe(NamespaceNFSe(QStringLiteral("nsCuritiba"), kNsCuritibaLote), QString(), d.lote, {{2, "Cnpj", cnpj}},
                        inscricao),
            {{4, "InfRps", {}, true, G}},
            IdentificacaoRpsNFSe(5, d.lote, d.txt(doc, "ds_serie_nf")),
            {{5, "DataEmissao", DataHoraRpsNFSe(doc["dt_emissao"].asDate())},
             {5, "NaturezaOperacao", d.opcaoOperacao},
             {5, "RegimeEspecialTributacao", CodigoOpcaoNFSe(commercial::transacaoTelas(), emp["id_regime_especial_tributacao"])},
             {5, "OptanteSimplesNacional", OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario"))},
             {5, "IncentivadorCultural", QStringLiteral("2")},
             {5, "Status", QStringLiteral("1")},
             {5, "Servico", {}, true, G},
             {6, "Valores", {}, true, G}},
            ValoresRetidosNFSe(7, d, d.valor("vl_produtos")),
            {{7, "IssRetido", retido ? QStringLiteral("1") : QStringLiteral("2")},
             {7, "ValorIss", d.valor("vl_iss")},
             {7, "ValorIssRetido", d.valor("vl_retencao_iss")},
             {7, "OutrasRetencoes", QStringLiteral("0.00")},
             {7, "BaseCalculo", d.valor("vl_servico")},
             {7, "Aliquota", ValorNFSe(aliquota)},
             {7, "ValorLiquidoNfse", d.valor("vl_liquido")},
             {7, "DescontoIncondicionado", QStringLiteral("0.00")},
             {7, "DescontoCondicionado", QStringLiteral("0.00")},
             {6, "ItemListaServico", d.tratado(doc, "cd_servico_nfe")},
             {6, "Discriminacao", descricao, notaOrigem == 0},
             {6, "Discriminacao", {}, notaOrigem != 0, ElementoNFSe::Itens, itens},
             {6, "CodigoMunicipio", QString::number(::RetornaMunicipioEntrega(d.inteiro(doc, "id_destinatario_remetente")))},
             {5, "Prestador", {}, true, G},
             {6, "Cnpj", cnpj},
             {6, "InscricaoMunicipal", inscricao}},
            TomadorBlocoNFSe(5, "Tomador", LeTomadorNFSe(d)),
        }),
        false);
}

}  // namespace exchange
