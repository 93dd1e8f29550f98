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

    TextoNFSe x(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    x.abre(QStringLiteral("enviarLoteRpsEnvio"),
           QStringLiteral("xmlns:es=\"%1esnfs\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xsi:schemaLocation=\"%1enfs esRecepcionarLoteRpsEnvio_v01.xsd\"")
               .arg(EscapaXmlNFSe(host)));
    x.abre(QStringLiteral("lote"));
    x.el(QStringLiteral("nrLote"), d.lote);
    x.el(QStringLiteral("qtRps"), QStringLiteral("1"));
    x.el(QStringLiteral("nrVersaoXml"), QStringLiteral("1"));
    x.abre(QStringLiteral("prestador"));
    x.el(QStringLiteral("nrCnpj"), SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf")));
    x.el(QStringLiteral("nrInscricaoMunicipal"), d.txt(emp, "no_insc_municipal"));
    x.el(QStringLiteral("isOptanteSimplesNacional"), OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario")));
    x.el(QStringLiteral("idEntidade"), entidade);
    x.fecha();
    x.abre(QStringLiteral("listaRps"));
    x.abre(QStringLiteral("rps"));
    x.el(QStringLiteral("nrRps"), d.txt(doc, "nr_nota_fiscal"));
    x.el(QStringLiteral("nrEmissorRps"), QStringLiteral("1"));
    x.el(QStringLiteral("dtEmissaoRps"), DataHoraRpsNFSe(doc["dt_emissao"].asDate()));
    x.el(QStringLiteral("stRps"), QStringLiteral("1"));
    x.el(QStringLiteral("tpTributacao"), QStringLiteral("1"));
    x.el(QStringLiteral("isIssRetido"), d.dec(doc, "vl_retencao_iss") > Decimal() ? QStringLiteral("1") : QStringLiteral("2"));
    x.abre(QStringLiteral("tomador"));
    x.el(QStringLiteral("nmTomador"), TratarTextoXML(d.txt(tom, "nm_pessoa")));
    x.el(QStringLiteral("dsEmail"), TratarTextoXML(d.txt(tom, "nm_e_mail")));
    x.el(QStringLiteral("nrInscricaoEstadual"), TratarTextoXML(d.txt(tom, "no_ie_rg")));
    x.el(QStringLiteral("dsEndereco"), TratarTextoXML(d.txt(tom, "nm_logradouro")));
    x.el(QStringLiteral("nrEndereco"), TratarTextoXML(d.txt(tom, "ds_numero")));
    x.el(QStringLiteral("dsComplemento"), TratarTextoXML(d.txt(tom, "ds_complemento")));
    x.el(QStringLiteral("nmBairro"), TratarTextoXML(d.txt(tom, "nm_bairro")));
    x.el(QStringLiteral("nmCidadeEstrangeira"), QString());
    x.el(QStringLiteral("nmPais"), QString());
    x.el(QStringLiteral("nrTelefone"), FormataTelefoneXML(TratarTextoXML(d.txt(tom, "no_fone"))).left(10));
    x.fecha();
    x.abre(QStringLiteral("listaServicos"));
    x.abre(QStringLiteral("servico"));
    x.el(QStringLiteral("nrServicoItem"), item.section(QLatin1Char('.'), 0, 0));
    x.el(QStringLiteral("nrServicoSubItem"), item.section(QLatin1Char('.'), 1, 1));
    x.el(QStringLiteral("vlServico"), ValorNFSe(servico));
    x.el(QStringLiteral("vlAliquota"), fracaoEquiplano(aliquota));
    x.abre(QStringLiteral("deducao"));
    x.el(QStringLiteral("vlDeducao"), ValorNFSe(d.dec(doc, "vl_produtos")));
    x.el(QStringLiteral("dsJustificativaDeducao"), QString());
    x.fecha();
    x.el(QStringLiteral("vlBaseCalculo"), ValorNFSe(servico));
    x.el(QStringLiteral("vlIssServico"), ValorNFSe(d.dec(doc, "vl_iss")));
    x.el(QStringLiteral("dsDiscriminacaoServico"), TratarTextoXML(d.txt(doc, "ds_servico_nf")));
    x.fecha();
    x.fecha();
    x.el(QStringLiteral("vlTotalRps"), ValorNFSe(d.dec(doc, "vl_total_nf")));
    x.el(QStringLiteral("vlLiquidoRps"), ValorNFSe(d.dec(doc, "vl_liquido")));
    x.abre(QStringLiteral("retencoes"));
    const Decimal cofins = d.dec(doc, "vl_retencao_cofins");
    const Decimal csll = d.dec(doc, "vl_retencao_csll");
    const Decimal inss = d.dec(doc, "vl_inss");
    const Decimal irrf = d.dec(doc, "vl_retencao_ir");
    const Decimal pis = d.dec(doc, "vl_retencao_pis");
    x.el(QStringLiteral("vlCofins"), ValorNFSe(cofins));
    x.el(QStringLiteral("vlCsll"), ValorNFSe(csll));
    x.el(QStringLiteral("vlInss"), ValorNFSe(inss));
    x.el(QStringLiteral("vlIrrf"), ValorNFSe(irrf));
    x.el(QStringLiteral("vlPis"), ValorNFSe(pis));
    x.el(QStringLiteral("vlIss"), ValorNFSe(d.dec(doc, "vl_retencao_iss")));
    x.el(QStringLiteral("vlAliquotaCofins"), percentualEquiplano(cofins, servico));
    x.el(QStringLiteral("vlAliquotaCsll"), percentualEquiplano(csll, servico));
    x.el(QStringLiteral("vlAliquotaInss"), percentualEquiplano(inss, servico));
    x.el(QStringLiteral("vlAliquotaIrrf"), percentualEquiplano(irrf, servico));
    x.el(QStringLiteral("vlAliquotaPis"), percentualEquiplano(pis, servico));
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    const QString arquivo = d.arquivo(d.substituta ? QStringLiteral("-ped-substnfse.xml") : QStringLiteral("-env-loterps.xml"));
    GravaArquivoNFSe(arquivo, x.bytes());
    return arquivo;
}

}  // namespace exchange
