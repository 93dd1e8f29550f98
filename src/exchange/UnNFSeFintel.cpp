#include "exchange/UnNFSeFintel.h"

#include "exchange/UnNFSeMunicipal.h"
#include "exchange/UnRotinasNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"

#include <stdexcept>

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kNsPontaGrossaLote = QStringLiteral("http://www.e-governeapps2.com.br/Arquivos/nfse.xsd");

// The document's rows, kept between loading the document and its line.
DocumentoNFSe& documentoFintel()
{
    static DocumentoNFSe d;
    return d;
}

}  // namespace

QString FormatarDataHoraRps(const QDateTime& data) { return DataHoraRpsNFSe(data.date()); }

void TServicoNotaFiscal::CarregarServico(TNotaFiscal& nota, int idNfComercio)
{
    const DocumentoNFSe& d = documentoFintel();
    if (d.doc.eof() || d.id != idNfComercio)
        return;
    auto s = std::make_unique<TServicoNotaFiscal>();
    s->FCD_SERVICO_NFE = ItemListaPontaGrossa(d.txt(d.doc, "cd_servico_nfe"));
    s->FVL_BASE_CALCULO = d.dec(d.doc, "vl_servico");
    s->FVL_SERVICO = d.dec(d.doc, "vl_servico");
    s->FVL_DEDUCOES = Decimal();
    s->FVL_ISS = d.dec(d.doc, "vl_iss");
    s->FPO_ALIQOTA = ::RetornaAliquotaISSPessoa(nota.FID_EMPRESA);
    s->FID_SERVICO = d.inteiro(d.doc, "id_servico");
    s->FID_NF_COMERCIO = idNfComercio;
    s->FDS_SERVICO = d.txt(d.doc, "ds_servico_nf");
    s->FCD_EXIGIBILIDADE_ISS = nota.FCD_CODIGO_OPERACAO_NFSE;
    s->FCD_MUNICIPIO = QString::number(::RetornaMunicipioFatura(nota.FID_EMPRESA));
    nota.FServicosNota = std::move(s);
}

void TNotaFiscal::CarregarNotaFiscal(int idNfComercio)
{
    DocumentoNFSe& d = documentoFintel();
    d = AbreDocumentoNFSe(idNfComercio);
    const Rows& doc = d.doc;
    const Rows& tom = d.tomador;
    const Rows& emp = d.empresa;
    FID_NF_COMERCIO = idNfComercio;
    FID_EMPRESA = d.inteiro(doc, "id_empresa");
    FID_DESTINATARIO_REMETENTE = d.inteiro(doc, "id_destinatario_remetente");
    FID_NAT_OPERACAO = d.inteiro(doc, "id_nat_operacao");
    FDT_EMISSAO = QDateTime(doc["dt_emissao"].asDate(), QTime(0, 0));
    FDT_SAIDA_ENTRADA = doc["dt_saida_entrada"].isNull() ? QDateTime() : doc["dt_saida_entrada"].asDateTime();
    FCOMPETEMCIA = FDT_EMISSAO;
    FDS_SERIE_NF = d.txt(doc, "ds_serie_nf");
    FNR_NOTA_FISCAL = d.txt(doc, "nr_nota_fiscal");
    FNO_LOTE_NFSE = d.lote;
    FCD_CHAVE_ACESSO_NFSE = d.chave;
    FVL_RETENSAO_ISS = d.dec(doc, "vl_retencao_iss");
    FVL_ISS = d.dec(doc, "vl_iss");
    FVL_SERVICO = d.dec(doc, "vl_servico");
    FVL_CSLL = d.dec(doc, "vl_csll");
    FVL_IR = d.dec(doc, "vl_ir");
    FVL_INSS = d.dec(doc, "vl_inss");
    FVL_PIS = d.dec(doc, "vl_pis");
    FVL_TOTAL_NF = d.dec(doc, "vl_total_nf");
    FVL_COFINS = d.dec(doc, "vl_cofins");
    FVL_LIQUIDO = d.dec(doc, "vl_liquido");
    FCD_CODIGO_OPERACAO_NFSE = d.opcaoOperacao;

    FPRESTADOR_CNPJ_CPF = d.txt(emp, "no_cnpj_cpf");
    FPRESTADOR_INSCRICAO_MUNICIPAL = d.txt(emp, "no_insc_municipal");
    FPRESTADOR_END_COD_MUNICIPIO = d.inteiro(emp, "cd_municipio");
    FCD_OPTANTE_SIMPLES_NAC = OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario"));
    FCD_INCENTIVO_FISCAL = QStringLiteral("2");

    FTOMADOR_CNPJ_CPF = d.txt(tom, "no_cnpj_cpf");
    FTOMADOR_END_BAIRRO = d.txt(tom, "nm_bairro");
    FTOMADOR_END_CEP = d.txt(tom, "no_cep");
    FTOMADOR_END_COD_MUNICIPIO = d.inteiro(tom, "cd_municipio");
    FTOMADOR_END_COMPLEMENTO = d.txt(tom, "ds_complemento");
    FTOMADOR_END_ENDERECO = d.txt(tom, "nm_logradouro");
    FTOMADOR_END_NUMERO = d.txt(tom, "ds_numero");
    FTOMADOR_END_UF = d.txt(tom, "sg_estado");
    // The municipal inscription only of a taker of the company's city.
    FTOMADOR_INSCRICAO_MUNICIPAL =
        FTOMADOR_END_COD_MUNICIPIO == FPRESTADOR_END_COD_MUNICIPIO ? d.txt(tom, "no_insc_municipal") : QString();
    FTOMADOR_RAZAO_SOCIAL = d.txt(tom, "nm_pesquisa");
    TServicoNotaFiscal::CarregarServico(*this, idNfComercio);
}

void TNotaFiscal::PrepararPastaEnvio()
{
    // The frame made the folders when it opened the document.
    FNM_CAMINHO_PASTA_NFSE = documentoFintel().pasta;
}

QString TNotaFiscal::GerarArquivoLote(const QString& versao, const QString& formato)
{
    if (versao != QLatin1String("1.00") || formato != QLatin1String("XML"))
        return QString();
    TEnvioLoteRPS lote;
    lote.CarregarLote(*this);
    return lote.GravarArquivo(*this);
}

void TEnvioLoteRPS::CarregarLote(const TNotaFiscal& n)
{
    if (!n.FServicosNota)
        throw std::runtime_error("A operação não tem serviço para a NFS-e.");
    const TServicoNotaFiscal& s = *n.FServicosNota;
    FLoteRPS_VersaoRPS = QStringLiteral("2.00");
    FLoteRPS_IdLoteRPS = QStringLiteral("LOTE_") + n.FNO_LOTE_NFSE;
    FLoteRPS_NumeroLote = n.FNO_LOTE_NFSE;
    FLoteRPS_CPF_CNPJ = n.FPRESTADOR_CNPJ_CPF;
    FLoteRPS_QuantidadeRPS = QStringLiteral("1");
    FLoteRPS_InscricaoMunicipal = n.FPRESTADOR_INSCRICAO_MUNICIPAL;
    FValoresServico_ValorCsll = ValorNFSe(n.FVL_CSLL);
    FServico_Valores_ValorServicos = ValorNFSe(s.FVL_SERVICO);
    FValoresServico_ValorInss = ValorNFSe(n.FVL_INSS);
    FValoresServico_ValorIr = ValorNFSe(n.FVL_IR);
    FServico_Valores_ValorDeducoes = ValorNFSe(s.FVL_DEDUCOES);
    FServico_Valores_BaseCalculo = ValorNFSe(s.FVL_BASE_CALCULO);
    FValoresServico_ValorPis = ValorNFSe(n.FVL_PIS);
    FValoresServico_ValorIss = ValorNFSe(n.FVL_ISS);
    FValoresServico_ValorCofins = ValorNFSe(n.FVL_COFINS);
    FValoresServico_ValorServicos = ValorNFSe(n.FVL_SERVICO);
    FServico_Valores_Aliquota = ValorNFSe(s.FPO_ALIQOTA);
    FServico_ISSRetido = n.FVL_RETENSAO_ISS > Decimal() ? QStringLiteral("1") : QStringLiteral("2");
    FValoresServico_ValorLiquidoNFSe = ValorNFSe(n.FVL_LIQUIDO);
    FServico_Valores_ValorISS = ValorNFSe(s.FVL_ISS);
    FOptanteSimplesNacional = n.FCD_OPTANTE_SIMPLES_NAC;
    FIncentivoFiscal = n.FCD_INCENTIVO_FISCAL;
    FStatus = QStringLiteral("1");
    FIdentificacaoRPS_Tipo = QStringLiteral("1");
    FTomador_EndUF = n.FTOMADOR_END_UF;
    FServico_ItemListaServico = s.FCD_SERVICO_NFE;
    FTomador_EndComplemento = TratarTextoXML(n.FTOMADOR_END_COMPLEMENTO);
    FTomador_EndCEP = n.FTOMADOR_END_CEP;
    FTomador_EndEndereco = TratarTextoXML(n.FTOMADOR_END_ENDERECO);
    FTomador_EndCodigoMunicipio = QString::number(n.FTOMADOR_END_COD_MUNICIPIO);
    FPrestador_CPF_CNPJ = n.FPRESTADOR_CNPJ_CPF;
    FPrestador_InscricaoMunicipal = n.FPRESTADOR_INSCRICAO_MUNICIPAL;
    FServico_Exigibilidade = s.FCD_EXIGIBILIDADE_ISS;
    FTomador_InscricaoMunicipal = n.FTOMADOR_INSCRICAO_MUNICIPAL;
    FTomador_EndNumero = TratarTextoXML(n.FTOMADOR_END_NUMERO);
    FTomador_CPF_CNPJ = n.FTOMADOR_CNPJ_CPF;
    FTomador_RazaoSocial = TratarTextoXML(n.FTOMADOR_RAZAO_SOCIAL);
    FIdentificacaoRPS_Numero = n.FNO_LOTE_NFSE;
    FServico_Discriminacao = TratarTextoXML(s.FDS_SERVICO);
    FIdentificacaoRPS_Serie = n.FDS_SERIE_NF;
    FServico_CodigoMunicipio = s.FCD_MUNICIPIO;
    FTomador_EndBairro = TratarTextoXML(n.FTOMADOR_END_BAIRRO);
    FIdRPS = QStringLiteral("LOTE_") + n.FNO_LOTE_NFSE;
    FDataEmissao = FormatarDataHoraRps(n.FDT_EMISSAO);
    FCompetencia = FormatarDataHoraRps(n.FCOMPETEMCIA);
}

QString TEnvioLoteRPS::GravarArquivo(const TNotaFiscal& n) const
{
    constexpr auto G = ElementoNFSe::Grupo;
    TomadorNFSe tomador;
    tomador.documento = FTomador_CPF_CNPJ;
    tomador.inscricao = FTomador_InscricaoMunicipal;
    tomador.razao = FTomador_RazaoSocial;
    tomador.logradouro = FTomador_EndEndereco;
    tomador.numero = FTomador_EndNumero;
    tomador.complemento = FTomador_EndComplemento;
    tomador.bairro = FTomador_EndBairro;
    tomador.municipio = FTomador_EndCodigoMunicipio;
    tomador.uf = FTomador_EndUF;
    tomador.cep = FTomador_EndCEP;
    tomador.contato = false;
    const ElementosNFSe elementos = JuntaNFSe({
        LoteRpsNFSe(NamespaceNFSe(QStringLiteral("nsPontaGrossa"), kNsPontaGrossaLote),
                    QStringLiteral("Id=\"%1\" Versao=\"%2\"").arg(EscapaXmlNFSe(FLoteRPS_IdLoteRPS), EscapaXmlNFSe(FLoteRPS_VersaoRPS)),
                    FLoteRPS_NumeroLote, CpfCnpjBlocoNFSe(2, FLoteRPS_CPF_CNPJ), FLoteRPS_InscricaoMunicipal),
        {{4, "InfDeclaracaoPrestacaoServico", {}, true, G}, {5, "Rps", QStringLiteral("Id=\"%1\"").arg(EscapaXmlNFSe(FIdRPS)), true, G}},
        IdentificacaoRpsNFSe(6, FIdentificacaoRPS_Numero, FIdentificacaoRPS_Serie),
        {{6, "DataEmissao", FDataEmissao},
         {6, "Status", FStatus},
         {5, "ListaServicos", {}, true, G},
         {6, "Servico", {}, true, G},
         {7, "Valores", {}, true, G},
         {8, "ValorServicos", FServico_Valores_ValorServicos},
         {8, "ValorDeducoes", FServico_Valores_ValorDeducoes},
         {8, "ValorIss", FServico_Valores_ValorISS},
         {8, "Aliquota", FServico_Valores_Aliquota},
         {8, "BaseCalculo", FServico_Valores_BaseCalculo},
         {7, "IssRetido", FServico_ISSRetido},
         {7, "ItemListaServico", FServico_ItemListaServico},
         {7, "Discriminacao", TratarTextoXML(FServico_Discriminacao)},
         {7, "CodigoMunicipio", FServico_CodigoMunicipio},
         {7, "ExigibilidadeISS", FServico_Exigibilidade},
         {5, "Competencia", FCompetencia},
         {5, "Prestador", {}, true, G}},
        CpfCnpjBlocoNFSe(6, FPrestador_CPF_CNPJ),
        {{6, "InscricaoMunicipal", FPrestador_InscricaoMunicipal}},
        TomadorBlocoNFSe(5, "TomadorServico", tomador),
        {{5, "OptanteSimplesNacional", FOptanteSimplesNacional},
         {5, "IncentivoFiscal", FIncentivoFiscal},
         {5, "ValoresServico", {}, true, G},
         {6, "ValorPis", FValoresServico_ValorPis},
         {6, "ValorCofins", FValoresServico_ValorCofins},
         {6, "ValorInss", FValoresServico_ValorInss},
         {6, "ValorIr", FValoresServico_ValorIr},
         {6, "ValorCsll", FValoresServico_ValorCsll},
         {6, "ValorIss", FValoresServico_ValorIss},
         {6, "ValorLiquidoNfse", FValoresServico_ValorLiquidoNFSe},
         {6, "ValorServicos", FValoresServico_ValorServicos}},
    });
    const QString arquivo = n.FNM_CAMINHO_PASTA_NFSE + n.FCD_CHAVE_ACESSO_NFSE + QStringLiteral("-env-loterps.xml");
    GravaArquivoNFSe(arquivo, TextoLayoutNFSe(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), elementos));
    return arquivo;
}

QString GerarNFSeFintel(int idNfComercio)
{
    TNotaFiscal nota;
    // The rows are released on every path.
    struct Libera {
        ~Libera() { documentoFintel() = DocumentoNFSe(); }
    } libera;
    nota.CarregarNotaFiscal(idNfComercio);
    nota.PrepararPastaEnvio();
    return nota.GerarArquivoLote(QStringLiteral("1.00"), QStringLiteral("XML"));
}

}  // namespace exchange
