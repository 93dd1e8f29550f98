#include "exchange/UnNFSeEGoverne.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "shared/UnCampoFixo.h"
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
    const Rows& tom = d.tomador;
    const Rows& emp = d.empresa;
    // The rate as a fraction: 5.00 percent is 0.05.
    Decimal aliquota = Arredonda(d.dec(doc, "po_aliquota_iss"), 4);
    if (aliquota > Decimal())
        aliquota = Arredonda(aliquota / Decimal(100), 4);
    const bool retido = d.txt(tom, "tp_pessoa") == QLatin1String("J") && d.dec(doc, "vl_retencao_iss") > Decimal();
    const QString cnpj = SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf"));
    const QString regimeEspecial = CodigoOpcaoNFSe(commercial::transacaoTelas(), emp["id_regime_especial_tributacao"]);
    const int notaOrigem = RetornaNumeroNotaMesmaOrigem(idNfComercio, d.inteiro(doc, "id_doc_origem"));

    TextoNFSe x(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    x.abre(QStringLiteral("EnviarLoteRpsEnvio"), QStringLiteral("xmlns=\"%1\"").arg(EscapaXmlNFSe(NamespaceNFSe(QStringLiteral("nsCuritiba"), kNsCuritibaLote))));
    x.abre(QStringLiteral("LoteRps"));
    x.el(QStringLiteral("NumeroLote"), d.lote);
    x.el(QStringLiteral("Cnpj"), cnpj);
    x.el(QStringLiteral("InscricaoMunicipal"), d.txt(emp, "no_insc_municipal"));
    x.el(QStringLiteral("QuantidadeRps"), QStringLiteral("1"));
    x.abre(QStringLiteral("ListaRps"));
    x.abre(QStringLiteral("Rps"));
    x.abre(QStringLiteral("InfRps"));
    x.abre(QStringLiteral("IdentificacaoRps"));
    x.el(QStringLiteral("Numero"), d.lote);
    x.el(QStringLiteral("Serie"), d.txt(doc, "ds_serie_nf"));
    x.el(QStringLiteral("Tipo"), QStringLiteral("1"));
    x.fecha();
    x.el(QStringLiteral("DataEmissao"), DataHoraRpsNFSe(doc["dt_emissao"].asDate()));
    x.el(QStringLiteral("NaturezaOperacao"), d.opcaoOperacao);
    x.el(QStringLiteral("RegimeEspecialTributacao"), regimeEspecial);
    x.el(QStringLiteral("OptanteSimplesNacional"), OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario")));
    x.el(QStringLiteral("IncentivadorCultural"), QStringLiteral("2"));
    x.el(QStringLiteral("Status"), QStringLiteral("1"));
    x.abre(QStringLiteral("Servico"));
    x.abre(QStringLiteral("Valores"));
    x.el(QStringLiteral("ValorServicos"), ValorNFSe(d.dec(doc, "vl_total_nf")));
    x.el(QStringLiteral("ValorDeducoes"), ValorNFSe(d.dec(doc, "vl_produtos")));
    x.el(QStringLiteral("ValorPis"), ValorNFSe(d.dec(doc, "vl_retencao_pis")));
    x.el(QStringLiteral("ValorCofins"), ValorNFSe(d.dec(doc, "vl_retencao_cofins")));
    x.el(QStringLiteral("ValorInss"), ValorNFSe(d.dec(doc, "vl_inss")));
    x.el(QStringLiteral("ValorIr"), ValorNFSe(d.dec(doc, "vl_retencao_ir")));
    x.el(QStringLiteral("ValorCsll"), ValorNFSe(d.dec(doc, "vl_retencao_csll")));
    x.el(QStringLiteral("IssRetido"), retido ? QStringLiteral("1") : QStringLiteral("2"));
    x.el(QStringLiteral("ValorIss"), ValorNFSe(d.dec(doc, "vl_iss")));
    x.el(QStringLiteral("ValorIssRetido"), ValorNFSe(d.dec(doc, "vl_retencao_iss")));
    x.el(QStringLiteral("OutrasRetencoes"), QStringLiteral("0.00"));
    x.el(QStringLiteral("BaseCalculo"), ValorNFSe(d.dec(doc, "vl_servico")));
    x.el(QStringLiteral("Aliquota"), ValorNFSe(aliquota));
    x.el(QStringLiteral("ValorLiquidoNfse"), ValorNFSe(d.dec(doc, "vl_liquido")));
    x.el(QStringLiteral("DescontoIncondicionado"), QStringLiteral("0.00"));
    x.el(QStringLiteral("DescontoCondicionado"), QStringLiteral("0.00"));
    x.fecha();
    x.el(QStringLiteral("ItemListaServico"), TratarTextoXML(d.txt(doc, "cd_servico_nfe")));
    const QString descricao = TratarTextoXML(d.txt(doc, "ds_servico_nf"));
    if (notaOrigem == 0) {
        x.el(QStringLiteral("Discriminacao"), descricao);
    } else {
        // The products of the NF-e of the same origin go as a deduction;
        // the line breaks and blanks are part of the text.
        const QString produtos = ValorNFSe(d.dec(doc, "vl_produtos"));
        x.linha(QStringLiteral("<Discriminacao>"));
        x.linha(QStringLiteral("{[[Descricao=") + EscapaXmlNFSe(descricao) + QStringLiteral("][Quantidade=1.000][ValorUnitario=")
                    + ValorNFSe(d.dec(doc, "vl_servico")) + QStringLiteral("]]"),
                2);
        x.linha(QStringLiteral("[[Descricao=Produtos conforme nossa NF-e nr. ") + QString::number(notaOrigem)
                    + QStringLiteral("][Quantidade=1.000][ValorUnitario=") + produtos + QStringLiteral("][Deducoes=")
                    + produtos + QStringLiteral("]]}"),
                3);
        x.linha(QStringLiteral("</Discriminacao>"));
    }
    x.el(QStringLiteral("CodigoMunicipio"), QString::number(::RetornaMunicipioEntrega(d.inteiro(doc, "id_destinatario_remetente"))));
    x.fecha();
    x.abre(QStringLiteral("Prestador"));
    x.el(QStringLiteral("Cnpj"), cnpj);
    x.el(QStringLiteral("InscricaoMunicipal"), d.txt(emp, "no_insc_municipal"));
    x.fecha();
    x.abre(QStringLiteral("Tomador"));
    x.abre(QStringLiteral("IdentificacaoTomador"));
    x.abre(QStringLiteral("CpfCnpj"));
    const auto [tag, documento] = CpfCnpjNFSe(d.txt(tom, "no_cnpj_cpf"));
    x.el(tag, TratarTextoXML(documento));
    x.fecha();
    x.fecha();
    x.el(QStringLiteral("RazaoSocial"), TratarTextoXML(d.txt(tom, "nm_pessoa")));
    x.abre(QStringLiteral("Endereco"));
    x.el(QStringLiteral("Endereco"), TratarTextoXML(d.txt(tom, "nm_logradouro")));
    x.el(QStringLiteral("Numero"), TratarTextoXML(d.txt(tom, "ds_numero")));
    x.el(QStringLiteral("Complemento"), TratarTextoXML(d.txt(tom, "ds_complemento")));
    x.el(QStringLiteral("Bairro"), TratarTextoXML(d.txt(tom, "nm_bairro")));
    x.el(QStringLiteral("CodigoMunicipio"), TratarTextoXML(d.txt(tom, "cd_municipio")));
    x.el(QStringLiteral("Uf"), TratarTextoXML(d.txt(tom, "sg_estado")));
    x.el(QStringLiteral("Cep"), TratarTextoXML(d.txt(tom, "no_cep")));
    x.fecha();
    x.abre(QStringLiteral("Contato"));
    x.el(QStringLiteral("Telefone"), FormataTelefoneXML(TratarTextoXML(d.txt(tom, "no_fone"))).left(10));
    x.el(QStringLiteral("Email"), TratarTextoXML(d.txt(tom, "nm_e_mail")));
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    // A substituting operation goes as an ordinary lot: the layout has no
    // substitution request.
    const QString arquivo = d.arquivo(QStringLiteral("-env-loterps.xml"));
    GravaArquivoNFSe(arquivo, x.bytes());
    return arquivo;
}

}  // namespace exchange
