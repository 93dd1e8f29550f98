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
                                : ValorNFSe(d.dec(doc, "vl_produtos"));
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

    TextoNFSe x(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    x.abre(QStringLiteral("EnviarLoteRpsEnvio"),
           QStringLiteral("xmlns=\"%1\"").arg(EscapaXmlNFSe(NamespaceNFSe(QStringLiteral("nsBetha"), kNsBethaLote))));
    x.abre(QStringLiteral("LoteRps"), QStringLiteral("xmlns=\"\" Id=\"LOTE_%1\"").arg(EscapaXmlNFSe(d.lote)));
    x.el(QStringLiteral("NumeroLote"), d.lote);
    x.el(QStringLiteral("Cnpj"), cnpj);
    x.el(QStringLiteral("InscricaoMunicipal"), d.txt(emp, "no_insc_municipal"));
    x.el(QStringLiteral("QuantidadeRps"), QStringLiteral("1"));
    x.abre(QStringLiteral("ListaRps"), QStringLiteral("xmlns=\"\""));
    x.abre(QStringLiteral("Rps"));
    x.abre(QStringLiteral("InfRps"), QStringLiteral("Id=\"RPS_%1\"").arg(EscapaXmlNFSe(d.lote)));
    x.abre(QStringLiteral("IdentificacaoRps"));
    x.el(QStringLiteral("Numero"), d.lote);
    x.el(QStringLiteral("Serie"), d.txt(doc, "ds_serie_nf"));
    x.el(QStringLiteral("Tipo"), QStringLiteral("1"));
    x.fecha();
    x.el(QStringLiteral("DataEmissao"), DataHoraRpsNFSe(doc["dt_emissao"].asDate()));
    x.el(QStringLiteral("NaturezaOperacao"), natureza);
    x.el(QStringLiteral("RegimeEspecialTributacao"), CodigoOpcaoNFSe(tr, emp["id_regime_especial_tributacao"]));
    x.el(QStringLiteral("OptanteSimplesNacional"), OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario")));
    x.el(QStringLiteral("IncentivadorCultural"), QStringLiteral("2"));
    x.el(QStringLiteral("OutrasInformacoes"), RemoveAcentos(informacoes));
    x.el(QStringLiteral("Status"), QStringLiteral("1"));
    x.abre(QStringLiteral("Servico"));
    x.abre(QStringLiteral("Valores"));
    x.el(QStringLiteral("ValorServicos"), ValorNFSe(d.dec(doc, "vl_total_nf")));
    x.el(QStringLiteral("ValorDeducoes"), deducao);
    x.el(QStringLiteral("ValorPis"), ValorNFSe(d.dec(doc, "vl_retencao_pis")));
    x.el(QStringLiteral("ValorCofins"), ValorNFSe(d.dec(doc, "vl_retencao_cofins")));
    x.el(QStringLiteral("ValorInss"), ValorNFSe(d.dec(doc, "vl_inss")));
    x.el(QStringLiteral("ValorIr"), ValorNFSe(d.dec(doc, "vl_retencao_ir")));
    x.el(QStringLiteral("ValorCsll"), ValorNFSe(d.dec(doc, "vl_retencao_csll")));
    x.el(QStringLiteral("IssRetido"), d.dec(doc, "vl_retencao_iss") > Decimal() ? QStringLiteral("1") : QStringLiteral("2"));
    x.el(QStringLiteral("ValorIss"), ValorNFSe(d.dec(doc, "vl_iss")));
    x.el(QStringLiteral("OutrasRetencoes"), QStringLiteral("0.00"));
    x.el(QStringLiteral("BaseCalculo"), ValorNFSe(d.dec(doc, "vl_servico")));
    // The rate that goes with ValorIss: the delivery city's when the ISS is
    // withheld there, otherwise the operation's own.
    const Decimal retencaoEntrega = ::RetornaRetencaoISSEntrega(idTomador);
    const bool retidoEntrega = d.dec(doc, "vl_retencao_iss") > Decimal() && retencaoEntrega > Decimal();
    x.el(QStringLiteral("Aliquota"), ValorNFSe(retidoEntrega ? retencaoEntrega : d.dec(doc, "po_aliquota_iss")));
    x.el(QStringLiteral("ValorLiquidoNfse"), ValorNFSe(d.dec(doc, "vl_liquido")));
    x.el(QStringLiteral("ValorIssRetido"), ValorNFSe(d.dec(doc, "vl_retencao_iss")));
    x.el(QStringLiteral("DescontoCondicionado"), QStringLiteral("0.00"));
    x.el(QStringLiteral("DescontoIncondicionado"), QStringLiteral("0.00"));
    x.fecha();
    const QString descricao = TratarTextoXML(d.txt(doc, "ds_servico_nf"));
    x.el(QStringLiteral("ItemListaServico"), TratarTextoXML(d.txt(doc, "cd_servico_nfe")));
    if (notaOrigem < 1) {
        x.el(QStringLiteral("Discriminacao"), descricao + QStringLiteral("; ") + entrega);
    } else {
        x.el(QStringLiteral("CodigoCnae"), TratarTextoXML(d.txt(emp, "cd_cnae_fiscal")));
        x.linha(QStringLiteral("<Discriminacao>"));
        x.linha(QStringLiteral("{[[Descricao=") + EscapaXmlNFSe(descricao.trimmed() + QStringLiteral(". ") + entrega)
                    + QStringLiteral("][Quantidade=1.000][ValorUnitario=") + ValorNFSe(d.dec(doc, "vl_servico"))
                    + QStringLiteral("]]"),
                2);
        x.linha(QStringLiteral("[[Descricao=Produtos conforme nossa NF-e nr. ") + QString::number(notaOrigem)
                    + QStringLiteral("][Quantidade=1.000][ValorUnitario=") + ValorNFSe(d.dec(doc, "vl_produtos"))
                    + QStringLiteral("][Deducoes=") + deducao + QStringLiteral("]]}"),
                3);
        x.linha(QStringLiteral("</Discriminacao>"));
    }
    x.el(QStringLiteral("CodigoMunicipio"), QString::number(::RetornaMunicipioEntrega(idTomador)));
    x.fecha();
    x.abre(QStringLiteral("Prestador"));
    x.el(QStringLiteral("Cnpj"), cnpj);
    x.el(QStringLiteral("InscricaoMunicipal"), d.txt(emp, "no_insc_municipal"));
    x.fecha();
    x.abre(QStringLiteral("Tomador"));
    x.abre(QStringLiteral("IdentificacaoTomador"));
    x.abre(QStringLiteral("CpfCnpj"));
    const auto [tag, documento] = CpfCnpjNFSe(d.txt(tom, "no_cnpj_cpf"));
    x.el(tag, documento);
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
    if (!d.txt(tom, "no_fone").isEmpty())
        x.el(QStringLiteral("Telefone"), FormataTelefoneXML(TratarTextoXML(d.txt(tom, "no_fone"))).left(10));
    const QString email = d.txt(tom, "nm_e_mail");
    if (!email.isEmpty())
        x.el(QStringLiteral("Email"), TratarTextoXML(email.section(QLatin1Char(';'), 0, 0).trimmed()));
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    const QString arquivo = d.arquivo(QStringLiteral("-env-loterps.xml"));
    GravaArquivoNFSe(arquivo, x.bytes());
    return arquivo;
}

}  // namespace exchange
