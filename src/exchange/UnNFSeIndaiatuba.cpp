#include "exchange/UnNFSeIndaiatuba.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnNFSeMunicipal.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnValoresProduto.h"

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kNsAbrasfIndaiatuba = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

void cpfCnpjIndaiatuba(TextoNFSe& x, const QString& documento)
{
    const auto [tag, valor] = CpfCnpjNFSe(documento);
    x.abre(QStringLiteral("CpfCnpj"));
    x.el(tag, valor);
    x.fecha();
}

// The replaced operation of a substitution (empty values when none).
struct SubstituidaIndaiatuba {
    QString serie, numero, cnpj, inscricao, municipio;
};

SubstituidaIndaiatuba leSubstituidaIndaiatuba(const DocumentoNFSe& d)
{
    SubstituidaIndaiatuba s;
    const Rows r = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select first 1 mc.ds_serie_nf, mc.nr_nota_fiscal, pe.no_cnpj_cpf, "
                                           "pe.no_insc_municipal, mc.id_empresa from mov_nf_comercio mc inner join "
                                           "tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) inner join "
                                           "mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio) inner join "
                                           "cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) where mc.id_nf_comercio = "
                                           ":origem order by nfse.id_nfse desc"),
                            {{"origem", d.inteiro(d.doc, "id_doc_origem")}});
    if (r.eof())
        return s;
    s.serie = d.txt(r, "ds_serie_nf");
    s.numero = d.txt(r, "nr_nota_fiscal");
    s.cnpj = SomenteNumerosNFe(d.txt(r, "no_cnpj_cpf"));
    s.inscricao = d.txt(r, "no_insc_municipal");
    s.municipio = QString::number(::RetornaMunicipioFatura(r["id_empresa"].asInteger()));
    return s;
}

void rpsIndaiatuba(TextoNFSe& x, const DocumentoNFSe& d, const SubstituidaIndaiatuba* substituida)
{
    const Rows& doc = d.doc;
    const Rows& tom = d.tomador;
    const Rows& emp = d.empresa;
    const QString data = doc["dt_emissao"].asDate().toString(QStringLiteral("yyyy-MM-dd"));
    const bool retido = d.dec(doc, "vl_retencao_iss") > Decimal();
    const bool tomadorEmpresa = d.txt(tom, "tp_pessoa") == QLatin1String("J");
    const int regime = d.inteiro(emp, "id_regime_tributario");
    const int idServico = d.inteiro(doc, "id_servico");
    const int idTomador = d.inteiro(doc, "id_destinatario_remetente");
    const int idEmpresa = d.inteiro(doc, "id_empresa");

    x.abre(QStringLiteral("Rps"));
    QString atributos = QStringLiteral("Id=\"RPS_") + EscapaXmlNFSe(d.lote) + QLatin1Char('"');
    if (!substituida)
        atributos += QStringLiteral(" xmlns=\"") + kNsAbrasfIndaiatuba + QLatin1Char('"');
    x.abre(QStringLiteral("InfDeclaracaoPrestacaoServico"), atributos);
    x.abre(QStringLiteral("Rps"));
    x.abre(QStringLiteral("IdentificacaoRps"));
    x.el(QStringLiteral("Numero"), d.txt(doc, "nr_nota_fiscal"));
    x.el(QStringLiteral("Serie"), d.txt(doc, "ds_serie_nf"));
    x.el(QStringLiteral("Tipo"), QStringLiteral("1"));
    x.fecha();
    x.el(QStringLiteral("DataEmissao"), data);
    x.el(QStringLiteral("Status"), QStringLiteral("1"));
    if (substituida) {
        x.abre(QStringLiteral("RpsSubstituido"));
        x.el(QStringLiteral("Numero"), substituida->numero);
        x.el(QStringLiteral("Serie"), substituida->serie);
        x.el(QStringLiteral("Tipo"), QStringLiteral("1"));
        x.fecha();
    }
    x.fecha();
    x.el(QStringLiteral("Competencia"), data);

    x.abre(QStringLiteral("Servico"));
    x.abre(QStringLiteral("Valores"));
    x.el(QStringLiteral("ValorServicos"), ValorNFSe(d.dec(doc, "vl_total_nf")));
    x.el(QStringLiteral("ValorDeducoes"), ValorNFSe(d.dec(doc, "vl_produtos")));
    x.el(QStringLiteral("ValorPis"), ValorNFSe(d.dec(doc, "vl_retencao_pis")));
    x.el(QStringLiteral("ValorCofins"), ValorNFSe(d.dec(doc, "vl_retencao_cofins")));
    x.el(QStringLiteral("ValorInss"), ValorNFSe(d.dec(doc, "vl_inss")));
    x.el(QStringLiteral("ValorIr"), ValorNFSe(d.dec(doc, "vl_retencao_ir")));
    x.el(QStringLiteral("ValorCsll"), ValorNFSe(d.dec(doc, "vl_retencao_csll")));
    x.el(QStringLiteral("OutrasRetencoes"), QStringLiteral("0.00"));
    x.el(QStringLiteral("ValTotTributos"), ValorNFSe(d.dec(doc, "vl_outros_tributos") + d.dec(doc, "vl_outros_tributos_est")
                                                     + d.dec(doc, "vl_outros_tributos_mun")));
    if (retido)
        x.el(QStringLiteral("ValorIss"), ValorNFSe(d.dec(doc, "vl_iss")));
    // The rate goes to a taker of another city; in the company's own city
    // only for the Simples Nacional with a rate.
    const Decimal aliquota = d.dec(doc, "po_aliquota_iss");
    const bool mesmaCidade = d.txt(emp, "cd_municipio") == d.txt(tom, "cd_municipio");
    if (!mesmaCidade || (regime == -158 && aliquota > Decimal()))
        x.el(QStringLiteral("Aliquota"), ValorNFSe(aliquota));
    x.el(QStringLiteral("DescontoIncondicionado"), QStringLiteral("0.00"));
    x.el(QStringLiteral("DescontoCondicionado"), QStringLiteral("0.00"));
    x.fecha();
    const bool responsavel = tomadorEmpresa && retido;
    x.el(QStringLiteral("IssRetido"), responsavel ? QStringLiteral("1") : QStringLiteral("2"));
    if (responsavel)
        x.el(QStringLiteral("ResponsavelRetencao"), QStringLiteral("2"));
    x.el(QStringLiteral("ItemListaServico"), ItemListaIndaiatuba(d.txt(doc, "cd_servico_nfe")));
    x.el(QStringLiteral("CodigoCnae"), d.txt(emp, "cd_cnae_fiscal"));
    x.el(QStringLiteral("CodigoTributacaoMunicipio"), TratarTextoXML(d.txt(doc, "cd_servico_nfe")));
    x.el(QStringLiteral("Discriminacao"), TratarTextoXML(d.txt(doc, "ds_servico_nf")));
    const auto cidade = [&](const QString& tipo) {
        return QString::number(tipo.trimmed() == QLatin1String("T") ? ::RetornaMunicipioEntrega(idTomador)
                                                                    : ::RetornaMunicipioFatura(idEmpresa));
    };
    x.el(QStringLiteral("CodigoMunicipio"), cidade(RetornaTipoPrestadorServico(idServico)));
    x.el(QStringLiteral("ExigibilidadeISS"), d.opcaoOperacao);
    x.el(QStringLiteral("MunicipioIncidencia"), cidade(RetornaTipoIncidenciaImpostoServico(idServico)));
    x.fecha();

    x.abre(QStringLiteral("Prestador"));
    cpfCnpjIndaiatuba(x, d.txt(emp, "no_cnpj_cpf"));
    x.el(QStringLiteral("InscricaoMunicipal"), d.txt(emp, "no_insc_municipal"));
    x.fecha();

    x.abre(QStringLiteral("Tomador"));
    x.abre(QStringLiteral("IdentificacaoTomador"));
    cpfCnpjIndaiatuba(x, d.txt(tom, "no_cnpj_cpf"));
    if (!d.txt(tom, "no_insc_municipal").isEmpty())
        x.el(QStringLiteral("InscricaoMunicipal"), d.txt(tom, "no_insc_municipal"));
    x.fecha();
    x.el(QStringLiteral("RazaoSocial"), TratarTextoXML(d.txt(tom, "nm_pessoa")));
    x.abre(QStringLiteral("Endereco"));
    x.el(QStringLiteral("Endereco"), TratarTextoXML(d.txt(tom, "nm_logradouro")));
    x.el(QStringLiteral("Numero"), TratarTextoXML(d.txt(tom, "ds_numero")));
    if (!d.txt(tom, "ds_complemento").isEmpty())
        x.el(QStringLiteral("Complemento"), TratarTextoXML(d.txt(tom, "ds_complemento")));
    x.el(QStringLiteral("Bairro"), TratarTextoXML(d.txt(tom, "nm_bairro")));
    x.el(QStringLiteral("CodigoMunicipio"), TratarTextoXML(d.txt(tom, "cd_municipio")));
    x.el(QStringLiteral("Uf"), TratarTextoXML(d.txt(tom, "sg_estado")));
    x.el(QStringLiteral("CodigoPais"), TratarTextoXML(d.txt(tom, "cd_pais")));
    x.el(QStringLiteral("Cep"), TratarTextoXML(d.txt(tom, "no_cep")));
    x.fecha();
    x.abre(QStringLiteral("Contato"));
    x.el(QStringLiteral("Telefone"), FormataTelefoneXML(TratarTextoXML(d.txt(tom, "no_fone"))).left(10));
    x.el(QStringLiteral("Email"), TratarTextoXML(d.txt(tom, "nm_e_mail")));
    x.fecha();
    x.fecha();

    if (responsavel) {
        x.abre(QStringLiteral("Intermediario"));
        x.abre(QStringLiteral("IdentificacaoIntermediario"));
        cpfCnpjIndaiatuba(x, d.txt(emp, "no_cnpj_cpf"));
        x.fecha();
        x.el(QStringLiteral("RazaoSocial"), TratarTextoXML(d.txt(emp, "nm_pessoa")));
        x.el(QStringLiteral("CodigoMunicipio"), TratarTextoXML(d.txt(emp, "cd_municipio")));
        x.fecha();
    }
    x.el(QStringLiteral("OptanteSimplesNacional"), OptanteSimplesNFSe(regime));
    x.el(QStringLiteral("IncentivoFiscal"), QStringLiteral("2"));
    x.fecha();
    x.fecha();
}

}  // namespace

QString GerarNFSeIndaiatuba(int idNfComercio)
{
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    TextoNFSe x(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    if (!d.substituta) {
        x.abre(QStringLiteral("GerarNfseEnvio"),
               QStringLiteral("xmlns=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"")
                   .arg(kNsAbrasfIndaiatuba));
        rpsIndaiatuba(x, d, nullptr);
        x.fecha();
        const QString arquivo = d.arquivo(QStringLiteral("-env-loterps.xml"));
        GravaArquivoNFSe(arquivo, x.bytes());
        return arquivo;
    }
    const SubstituidaIndaiatuba s = leSubstituidaIndaiatuba(d);
    x.abre(QStringLiteral("SubstituirNfseEnvio"), QStringLiteral("xmlns=\"%1\"").arg(kNsAbrasfIndaiatuba));
    x.abre(QStringLiteral("SubstituicaoNfse"), QStringLiteral("Id=\"SUBS_%1\"").arg(EscapaXmlNFSe(s.numero)));
    x.abre(QStringLiteral("Pedido"));
    x.abre(QStringLiteral("InfPedidoCancelamento"), QStringLiteral("Id=\"CANC_%1\"").arg(EscapaXmlNFSe(s.numero)));
    x.abre(QStringLiteral("IdentificacaoNfse"));
    x.el(QStringLiteral("Numero"), s.numero);
    x.abre(QStringLiteral("CpfCnpj"));
    x.el(QStringLiteral("Cnpj"), s.cnpj);
    x.fecha();
    x.el(QStringLiteral("InscricaoMunicipal"), s.inscricao);
    x.el(QStringLiteral("CodigoMunicipio"), s.municipio);
    x.fecha();
    x.el(QStringLiteral("CodigoCancelamento"), QStringLiteral("1"));
    x.fecha();
    x.fecha();
    rpsIndaiatuba(x, d, &s);
    x.fecha();
    x.fecha();
    const QString arquivo = d.arquivo(QStringLiteral("-ped-substnfse.xml"));
    GravaArquivoNFSe(arquivo, x.bytes());
    return arquivo;
}

}  // namespace exchange
