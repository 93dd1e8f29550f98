#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <memory>

// The NFS-e of city 4119905 (Ponta Grossa): the operation loaded into a
// document with its first service line, then a lot of one RPS filled from
// it and written as "<key>-env-loterps.xml". There is no substitution or
// cancellation request of this layout.

namespace exchange {

class TNotaFiscal;

// The first service line; its amounts are the operation's.
class TServicoNotaFiscal {
public:
    QString FCD_SERVICO_NFE;  // the dotted service-list item (1.07, 14.01)
    platform::Decimal FVL_BASE_CALCULO, FVL_SERVICO, FVL_DEDUCOES, FVL_ISS, FPO_ALIQOTA;
    int FID_SERVICO = 0, FID_NF_COMERCIO = 0;
    QString FDS_SERVICO, FCD_EXIGIBILIDADE_ISS, FCD_MUNICIPIO;

    // Fills the line of the operation's first service into the document
    // (nothing when it has none).
    static void CarregarServico(TNotaFiscal& nota, int idNfComercio);
};

class TNotaFiscal {
public:
    QString FNM_CAMINHO_PASTA_NFSE;
    platform::Decimal FVL_RETENSAO_ISS, FVL_ISS, FVL_SERVICO, FVL_CSLL, FVL_IR, FVL_INSS, FVL_PIS, FVL_TOTAL_NF, FVL_COFINS,
        FVL_LIQUIDO;
    int FID_NF_COMERCIO = 0, FTOMADOR_END_COD_MUNICIPIO = 0, FID_EMPRESA = 0, FID_DESTINATARIO_REMETENTE = 0,
        FID_NAT_OPERACAO = 0, FPRESTADOR_END_COD_MUNICIPIO = 0;
    QString FTOMADOR_CNPJ_CPF, FTOMADOR_END_NUMERO, FPRESTADOR_CNPJ_CPF, FCD_INCENTIVO_FISCAL, FTOMADOR_END_ENDERECO,
        FTOMADOR_INSCRICAO_MUNICIPAL, FTOMADOR_END_UF, FCD_OPTANTE_SIMPLES_NAC, FTOMADOR_RAZAO_SOCIAL, FTOMADOR_END_BAIRRO,
        FNO_LOTE_NFSE, FNR_NOTA_FISCAL, FTOMADOR_END_COMPLEMENTO, FPRESTADOR_INSCRICAO_MUNICIPAL, FDS_SERIE_NF,
        FTOMADOR_END_CEP, FCD_CHAVE_ACESSO_NFSE, FCD_CODIGO_OPERACAO_NFSE;
    QDateTime FDT_EMISSAO, FDT_SAIDA_ENTRADA, FCOMPETEMCIA;
    std::unique_ptr<TServicoNotaFiscal> FServicosNota;

    // Registers the request (key and lot) and fills the document.
    void CarregarNotaFiscal(int idNfComercio);
    // The company's NFS-e folders; FNM_CAMINHO_PASTA_NFSE its "Envio".
    void PrepararPastaEnvio();
    // "1.00" and "XML": the lot filled and written (its file); any other
    // pair does nothing (empty).
    QString GerarArquivoLote(const QString& versao, const QString& formato);
};

// The lot request, every value as ready text.
class TEnvioLoteRPS {
public:
    QString FLoteRPS_VersaoRPS, FLoteRPS_IdLoteRPS, FLoteRPS_NumeroLote, FLoteRPS_CPF_CNPJ, FLoteRPS_QuantidadeRPS,
        FLoteRPS_InscricaoMunicipal;
    QString FValoresServico_ValorCsll, FServico_Valores_ValorServicos, FValoresServico_ValorInss, FValoresServico_ValorIr,
        FServico_Valores_ValorDeducoes, FServico_Valores_BaseCalculo, FValoresServico_ValorPis, FValoresServico_ValorIss,
        FValoresServico_ValorCofins, FValoresServico_ValorServicos, FServico_Valores_Aliquota, FServico_ISSRetido,
        FValoresServico_ValorLiquidoNFSe, FServico_Valores_ValorISS, FOptanteSimplesNacional, FIncentivoFiscal, FStatus,
        FIdentificacaoRPS_Tipo, FTomador_EndUF, FServico_ItemListaServico, FTomador_EndComplemento, FTomador_EndCEP,
        FTomador_EndEndereco, FTomador_EndCodigoMunicipio, FPrestador_CPF_CNPJ, FPrestador_InscricaoMunicipal,
        FServico_Exigibilidade, FTomador_InscricaoMunicipal, FTomador_EndNumero, FTomador_CPF_CNPJ, FTomador_RazaoSocial,
        FIdentificacaoRPS_Numero, FServico_Discriminacao, FIdentificacaoRPS_Serie, FServico_CodigoMunicipio,
        FTomador_EndBairro, FIdRPS, FDataEmissao, FCompetencia;

    void CarregarLote(const TNotaFiscal& nota);
    // Writes "<key>-env-loterps.xml" whole into the document's folder.
    QString GravarArquivo(const TNotaFiscal& nota) const;
};

// Date "yyyy-mm-dd", "T" and the current clock time.
QString FormatarDataHoraRps(const QDateTime& data);

QString GerarNFSeFintel(int idNfComercio);

}  // namespace exchange
