#include "exchange/UnNFSeEquiplano.h"

#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnTextoXML.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"
#include "shared/UnWeb.h"

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kHostEquiplano = QStringLiteral("http://www.equiplano.com.br/");

// A withheld amount as a percentage of the service (0 without a service).
QString percentualEquiplano(const Decimal& retido, const Decimal& base)
{
    if (base.isZero())
        return QStringLiteral("0.00");
    return ValorNFSe(Arredonda(retido * Decimal(100) / base, 2));
}

// A fraction with the places it needs, at least two (0.05, 0.025).
QString fracaoEquiplano(const Decimal& v)
{
    QString s = FormatarNumeroXML(4, v);
    while (s.endsWith(QLatin1Char('0')) && s.indexOf(QLatin1Char('.')) < s.length() - 3)
        s.chop(1);
    return s;
}

}  // namespace

QString GerarNFSeEquiplano(int idNfComercio)
{
    ConfereItemListaNFSe(idNfComercio);
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    const Rows& doc = d.doc;
    const Rows& tom = d.tomador;
    const Rows& emp = d.empresa;
    const QString host = NamespaceNFSe(QStringLiteral("nsEquiplano"), kHostEquiplano);
    QString entidade = shared::settingValue(QStringLiteral("NFSe/idEntidadeEquiplano")).trimmed();
    if (entidade.isEmpty())
        entidade = QStringLiteral("136");
    const Decimal servico = d.dec(doc, "vl_servico");
    // The rate as a fraction (0.05 for five percent).
    const Decimal aliquota = Arredonda(d.dec(doc, "po_aliquota_iss") / Decimal(100), 4);
    const QString item = ItemListaIndaiatuba(d.txt(doc, "cd_servico_nfe"));

    const Decimal cofins = d.dec(doc, "vl_retencao_cofins");
    const Decimal csll = d.dec(doc, "vl_retencao_csll");
    const Decimal inss = d.dec(doc, "vl_inss");
    const Decimal irrf = d.dec(doc, "vl_retencao_ir");
    const Decimal pis = d.dec(doc, "vl_retencao_pis");
    constexpr auto G = ElementoNFSe::Grupo;
    return EscreveNFSe(
        d,
        {{0, "enviarLoteRpsEnvio",
          QStringLiteral("xmlns:es=\"%1esnfs\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xsi:schemaLocation=\"%1enfs esRecepcionarLoteRpsEnvio_v01.xsd\"")
              .arg(EscapaXmlNFSe(host)),
          true, G},
         {1, "lote", {}, true, G},
         {2, "nrLote", d.lote},
         {2, "qtRps", QStringLiteral("1")},
         {2, "nrVersaoXml", QStringLiteral("1")},
         {2, "prestador", {}, true, G},
         {3, "nrCnpj", SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf"))},
         {3, "nrInscricaoMunicipal", d.txt(emp, "no_insc_municipal")},
         {3, "isOptanteSimplesNacional", OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario"))},
         {3, "idEntidade", entidade},
         {2, "listaRps", {}, true, G},
         {3, "rps", {}, true, G},
         {4, "nrRps", d.txt(doc, "nr_nota_fiscal")},
         {4, "nrEmissorRps", QStringLiteral("1")},
         {4, "dtEmissaoRps", DataHoraRpsNFSe(doc["dt_emissao"].asDate())},
         {4, "stRps", QStringLiteral("1")},
         {4, "tpTributacao", QStringLiteral("1")},
         {4, "isIssRetido", d.dec(doc, "vl_retencao_iss") > Decimal() ? QStringLiteral("1") : QStringLiteral("2")},
         {4, "tomador", {}, true, G},
         {5, "nmTomador", d.tratado(tom, "nm_pessoa")},
         {5, "dsEmail", d.tratado(tom, "nm_e_mail")},
         {5, "nrInscricaoEstadual", d.tratado(tom, "no_ie_rg")},
         {5, "dsEndereco", d.tratado(tom, "nm_logradouro")},
         {5, "nrEndereco", d.tratado(tom, "ds_numero")},
         {5, "dsComplemento", d.tratado(tom, "ds_complemento")},
         {5, "nmBairro", d.tratado(tom, "nm_bairro")},
         {5, "nmCidadeEstrangeira", QString()},
         {5, "nmPais", QString()},
         {5, "nrTelefone", FormataTelefoneXML(d.tratado(tom, "no_fone")).left(10)},
         {4, "listaServicos", {}, true, G},
         {5, "servico", {}, true, G},
         {6, "nrServicoItem", item.section(QLatin1Char('.'), 0, 0)},
         {6, "nrServicoSubItem", item.section(QLatin1Char('.'), 1, 1)},
         {6, "vlServico", ValorNFSe(servico)},
         {6, "vlAliquota", fracaoEquiplano(aliquota)},
         {6, "deducao", {}, true, G},
         {7, "vlDeducao", d.valor("vl_produtos")},
         {7, "dsJustificativaDeducao", QString()},
         {6, "vlBaseCalculo", ValorNFSe(servico)},
         {6, "vlIssServico", d.valor("vl_iss")},
         {6, "dsDiscriminacaoServico", d.tratado(doc, "ds_servico_nf")},
         {4, "vlTotalRps", d.valor("vl_total_nf")},
         {4, "vlLiquidoRps", d.valor("vl_liquido")},
         {4, "retencoes", {}, true, G},
         {5, "vlCofins", ValorNFSe(cofins)},
         {5, "vlCsll", ValorNFSe(csll)},
         {5, "vlInss", ValorNFSe(inss)},
         {5, "vlIrrf", ValorNFSe(irrf)},
         {5, "vlPis", ValorNFSe(pis)},
         {5, "vlIss", d.valor("vl_retencao_iss")},
         {5, "vlAliquotaCofins", percentualEquiplano(cofins, servico)},
         {5, "vlAliquotaCsll", percentualEquiplano(csll, servico)},
         {5, "vlAliquotaInss", percentualEquiplano(inss, servico)},
         {5, "vlAliquotaIrrf", percentualEquiplano(irrf, servico)},
         {5, "vlAliquotaPis", percentualEquiplano(pis, servico)}},
        true);
}

}  // namespace exchange
