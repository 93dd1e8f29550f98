#pragma once

#include "platform/core/Pending.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <memory>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The plain values the tax engine of a commercial operation works on, the
// lookups it asks for, the questions it puts to the user and what it
// answers. The engine reads nothing and writes nothing itself: a loader
// fills these values from the database in a few set-based statements, the
// engine computes every line and the header, and a writer stores the
// results in one short unit of work. Amounts are the four-place Decimal;
// the apportionment ratios are doubles, as the calculation defines them.

namespace fiscal {

using platform::Decimal;

// Regimes and codes that the rules compare by number.
constexpr int kRegimeSimplesNacional = -158;  // lines carry a CSOSN
constexpr int kRegimePisCofinsItem = -160;    // PIS/COFINS per line

// PIS and COFINS are extinct from 2027-01-01, the CBS charged in their
// place: a document issued from then on computes neither (src/fiscal/README.md).
bool PisCofinsExtintos(const QDate& emissao);

// The operation header (mov_nf_comercio).
struct CabecalhoCalculo {
    int idNfComercio = 0;
    int idEmpresa = 0;
    int idDestinatarioRemetente = 0;
    int idEndEntrega = 0;
    int idTpFrete = 0;
    int idModeloDocFiscal = 0;
    int idTpMovEstoque = 0;
    int idNatOperacao = 0;
    int idLocalArmazena = 0;
    int idVendedor = 0;
    int idPlanoPagto = 0;
    QDate dtEmissao;
    QString sgEstado;
    Decimal vlProdutos;
    Decimal vlFrete;
    Decimal vlSeguro;
    Decimal vlOutDespesas;
    Decimal vlDesconto;
    Decimal vlIpi;
    Decimal vlServico;
    Decimal vlDespesaExtra;
    Decimal vlTotalPesoBrut;
    Decimal vlTotalPesoLiq;
    Decimal vlVolumeProdTotal;
    int noVolumes = 0;
    QString stManterFrete;
    QString ctCalcularPeso;
    // The operation's own storage document (kind 1), 0 when none, and
    // whether it holds entry (factor 1) or exit (factor -1) lines.
    int idArmazenagem = 0;
    bool armazenagemComEntradas = false;
    bool armazenagemComSaidas = false;
};

// A product line (mov_nf_comercio_item), in grid order.
struct LinhaCalculo {
    int idNfComercioItem = 0;
    int noItem = 0;
    int idProduto = 0;
    QString nmProduto;
    Decimal qtProduto;
    Decimal vlUnitario;
    Decimal vlTotal;
    Decimal vlFreteUnit;
    Decimal vlImpostoImportacao;
    Decimal vlIpi;  // as stored: kept by a line of an import addition
    // ICMS amounts as stored: what a typed-tax or imported line keeps
    Decimal vlBaseTotalIcms, vlIcms, vlIcmsOp, vlIcmsDif, vlBaseIcmsSubst, vlIcmsSubst;
    QString ctRevendedor;
    QString stFixarCfop;
    QString cdCfop;
    QString stManterPreco;
    QString stFreteIncluso;
    QString cdSituacaoTributaria;
    QString cdCsosn;
    int noAdicao = 0;
    int noItemAdicao = 0;
    int idItemOrigem = 0;
    QDate dtMovPrevisto;  // delivery forecast of the line
};

// The product of a line (cad_produto with its origin and EFD type).
struct ProdutoCalculo {
    int idProduto = 0;
    // Alert occurrences of the product, when the loader counted them (the
    // product's alerts are asked about only when there are any).
    std::optional<int> qtAlertas;
    QString cdProduto;
    QString dsUnidade;
    QString dsCodigoIpi;  // NCM
    QString cdExTipi;
    QString dsOrigemMerc;  // fix_origem_merc.ds_origem_merc
    QString idOrigemMercTexto;  // cad_produto.id_origem_merc as text, empty when null
    bool temFabricante = false;
    int idUnidTrib = 0;
    Decimal vlFatorUnidTrib;
    QString cdCstIpiEnt, cdCstIpiSai, cdCstPisEnt, cdCstPisSai, cdCstCofinsEnt, cdCstCofinsSai;
    Decimal poPisEnt, poPisSai, poCofinsEnt, poCofinsSai;
    Decimal poAliquotaIpi;
    QString cdEnquadramentoIpi;
    QString cdFormaObtencao;
    Decimal pesoLiquido;
    Decimal pesoBruto;
    Decimal vlVolumeUnit;
    Decimal vlMinimo;
    int idGrupoIcms = 0;
    bool temTipo = false;
    int idTipoItemEfd = -1;  // -1: the type has none
};

// The operation type (tab_nat_operacao with its model's fix_modelo_doc).
struct NaturezaCalculo {
    int idNatOperacao = 0;
    bool temModelo = true;  // a fix_modelo_doc row was found
    int qtMaxItem = 0;
    int idModeloDocFiscal = 0;
    bool temModeloDocFiscal = false;  // ID_MODELO_DOC_FISCAL is not null
    QString stImprimeNota;
    int idTpPreco = 0;
    QString stAtualizaProduto;
    QString stAtualizaFornecedor;
    QString stCalcularImpostos;
    QString stComissao;
    QString stCfop2St;
    QString stAtualizaEstoqueArmazenagem;
    int idMotivoSaidaArmazenagem = 0;
    int idLocalArmazenaSaida = 0;
    int idMotivoEntradaArmazenagem = 0;
    QString cdCfop, cdCfop2, cdCfop4, cdCfop5;
    QString stNotaEmpresa;
    QString stTribIpi, stTribIcms, stTribPis, stTribCofins;
    QString stSomarIcms;
    QString stVerificaEstoque, stGerarTarefaEstoqueZero, stEstoqueDisponivel;
    QString stVerificaPrecoZero;
    QString stAvisarReservaInsufic;
    int idFinalidadeNfe = 0;     // row id (-292 return, -265 complementary)
    int cdFinalidadeEmissao = 0; // iidFinalidadeEmissao: the code (2 complementary, 4 return)
    int idTpMovEstoque = 0;      // the type's own movement kind
    QString ctFrete;             // sCodigoFrete
    int idVolume = 0;
    QString stAvisaPrecoTabCliente;
    QString stVerificaSegmentoEmpresa, stVerificaSegmentoVendedor;
    QString stTribIbsCbs;
};

// The issuing company (cad_pessoa of ID_EMPRESA).
struct EmpresaCalculo {
    int idPessoa = 0;
    QString cdPessoa;
    int idRegimeTributario = 0;
    QString ctTributacaoIpi;
    QString ctTributacaoIcms;
    QString stRegimeSimplesHibrido;
    Decimal poAliquotaSimples, poAliquotaPis, poAliquotaCofins, poAliquotaCsll, poAliquotaIr;
    Decimal poCreditoIcms;  // ICMS credit a Simples Nacional company passes on
    QString ufFatura;
};

// The recipient (cad_pessoa of ID_DESTINATARIO_REMETENTE).
struct DestinatarioCalculo {
    int idPessoa = 0;
    QString ctCategoria;
    QString ctContribuinteIcms;
    Decimal poCargaMedia;
    int idTabelaPreco = 0;
    Decimal vlFreteTonelada;
    // tab_estado.id_st_estado of the state of the header's delivery address
    // (0 when the address is not the recipient's).
    int idStEstadoEntrega = 0;
    QString dsCategoria;  // description of the consumer category
};

// System parameters and the moment of the calculation.
struct ParametrosCalculo {
    int pzAtualizaPreco = 0;
    int pzMaxAtualizaPreco = 0;
    Decimal poDespesaExtraVenda;
    Decimal poDespesaFinancPlano;  // of the header's payment plan
    QDateTime agora;
    int idUsuario = 0;
    int idTpRegistroSped = 0;  // it_iID_TP_REGISTRO_SPED
    bool xmlImportado = false; // it_bXmlImportado
    QStringList codigosFiscais;  // sCodigoFiscal before the calculation
};

// A row of the recipient's price table for a product.
struct PrecoTabelaCalculo {
    bool existe = false;
    int idPrecoTabela = 0;
    Decimal vlPreco;
    QDate dtValidadePreco;
    QDate dtUltimoReajuste;
};

// The ICMS rule of a line with the values the tax step reads.
struct RegraICMS {
    int idRegraICMS = 0;
    QString dsRegraICMS;
    int idTributICMS = 0;
    QString sTipoTributacao;
    Decimal nAliquotaICMS, nAliquotaICMS_ST, nRedutorICMS, nRedutorICMS_ST, nMVA, nRedutorBC;
    QString sCarga_Media_Regra_ICMS;
    QString sBaseRealICMSST;
    QString sCD_CSOSN_RegraICMS;
    QString sCD_BENEF_RegraICMS;
    QString sST_SUBST_TRIB;
    QString sCodigoRegra;
    QString cdCstIpi, cdCstPis, cdCstCofins, cdEnquadramentoIpi;
};

// Approximate-tax rates of an NCM in a state.
struct AliquotasIBPT {
    Decimal nacional, importado, estadual, municipal;
};

// The lookups of the engine: the ICMS rule of a line (or the refusal text
// of the rule step), the approximate-tax rates, the poverty-fund rate of a
// state and the CFOP's financial type. The loader answers them from what it
// read once for the whole document.
class ConsultasFiscais {
public:
    virtual ~ConsultasFiscais() = default;
    // The rule, or the text that refuses the line.
    struct ResultadoRegra {
        std::optional<RegraICMS> regra;
        QString erro;
    };
    virtual ResultadoRegra regraICMS(const LinhaCalculo& linha, const ProdutoCalculo& produto) = 0;
    virtual AliquotasIBPT aliquotasIBPT(const QString& ncm, const QString& uf) = 0;
    virtual Decimal percentualFCP(const QString& uf) = 0;
    // fix_cfop.tp_financ_cfop of a CFOP; nullopt when it is not listed.
    virtual std::optional<int> tipoFinanceiroCFOP(const QString& cfop) = 0;
    // The stock of a product in the company over other lines (the given
    // line excluded).
    virtual Decimal estoqueAtual(int idProduto, int idNfComercioItem) = 0;
    virtual PrecoTabelaCalculo precoTabela(int idTabelaPreco, int idProduto) = 0;
    virtual bool fornecedorVinculado(int idProduto, int idFornecedor) = 0;
};

// The questions of the calculation. The default answers go through the
// message gate; tests script them there or override them.
class DecisoesCalculo {
public:
    virtual ~DecisoesCalculo() = default;
    virtual bool excluirQuantidadeZero();
    virtual bool alterarCategoriaConsumidor(const QString& pergunta);
    virtual bool renovarValidadePreco(const QString& pergunta);
    virtual bool alterarTotalDigitado(const QString& pergunta);
    // A warning after which the calculation goes on.
    virtual void avisar(const QString& texto, platform::ui::Icon icone);
    // A Yes/No question of a calculation step; true for Yes.
    virtual bool perguntar(const QString& pergunta, platform::ui::Icon icone);
    // The action for a returned item without cost ("Entrada no Estoque de
    // Produto sem Custo"): 0, 1 or 2 the options in order, -1 cancelled.
    // Asks the screen registered by setEscolhaCustoDevolucao; without one, -1.
    virtual int escolherAcaoCustoDevolucao(const QString& texto);
    // A question answered by typing one of the ";"-separated answers in the
    // choice box ("Solicitação de confirmação"); the edit takes at most
    // `tamanho` characters at `largura` pixels. The answer accepted, empty
    // when none was. Asks the box registered by setCaixaEscolhaCalculo;
    // without one, empty.
    virtual QString escolher(const QString& pergunta, const QString& valoresValidos, int tamanho, int largura);
};
void setEscolhaCustoDevolucao(std::function<int(const QString& texto)> escolha);
void setCaixaEscolhaCalculo(
    std::function<QString(const QString& pergunta, const QString& valoresValidos, int tamanho, int largura)> caixa);

// A refusal: the message to show, then the calculation ends with nothing
// written.
struct RecusaCalculo {
    QString texto;
    platform::ui::Icon icone = platform::ui::Icon::Warning;
    bool abaProdutos = false;     // the products tab is made active first
    bool erro = false;            // sRetorno := "Erro"
    bool detalhesProduto = false; // the line's details dialog opens on its tax tab
    int idNfComercioItem = 0;     // the line refused, when one is
    QString aba, controle;        // the details dialog's tab and control to focus, when it opens
};

// What 7.102 stores on a line: its three updates.
struct ImpostosLinha {
    int idNfComercioItem = 0;
    bool gravaRegraEValores = true;  // false for an imported document (starred columns kept)
    bool gravaIpiPisCofins = true;   // false for a line of an import addition
    int idTributIcms = 0;
    QString cdIpi;
    QString cdRegra;
    Decimal poAliqIcms;
    QString cdSituacaoTributaria;
    QString idOrigemMerc;
    QString cdCsosn;
    QString cdBenef;
    Decimal vlBaseTotalIcms;
    Decimal poReducaoIcms;
    Decimal vlIcms;
    Decimal vlIcmsMin;
    Decimal poValAgregado;
    QString cdCstIpi, cdCstPis, cdCstCofins;
    int cdEnquadramentoIpi = 0;
    Decimal vlIcmsOp, vlIcmsDif, poDifIcms;
    QString stManterPreco, stFixarCfop;
    Decimal vlBaseIpi, vlIpi, poAliqIpi;
    Decimal vlBcPis, poPis, vlPis, vlBcCofins, poCofins, vlCofins;
    Decimal vlBaseIsentoIpi, vlBaseIsentoIcms;
    QString noCfop;
    QString cdCfop;
    int idRegraIcms = 0;
    // second update (ICMS-ST), written unless imported
    Decimal vlBaseIcmsSubst, poIcmsSubst, vlIcmsSubst;
    // third update (FCP), always written
    Decimal vlBcFcp, poFcp, vlFcp, vlBcFcpSt, poFcpSt, vlFcpSt, vlBcFcpUfDest, poDevol, vlIpiDevol, poFcpUfDest,
        vlFcpUfDest;
    bool aplicarIBSCBS = false;  // hand the line to the IBS/CBS rules
};

// The running state of one calculation: the form's working fields.
struct EstadoCalculo {
    // flags from the company and the operation type
    QString sOperacaoTributaIPI, sEmpresaTributaIPI, sOperacaoTributaICMS, sEmpresaTributaICMS;
    QString sOperacaoTributaPIS, sOperacaoTributaCOFINS;
    QString sSomarICMSTotalDocumento;
    QString sCalcularImpostos;
    QString sST_OPERACAO_SIMPLES_NACIONAL;
    QString sST_SUBST_TRIB;       // of the last rule loaded
    QString sCD_CSOSN_RegraICMS;  // of the last rule loaded
    int iIdRegimeTributarioEmpresa = 0;
    QString sRegimeSimplesHibrido;
    Decimal cPoCreditoICMSEmpresa;
    int iidFinalidadeEmissao = 0;
    int iNoItem = 0;
    QStringList sCodigoFiscal;
    QStringList sTXTMsgFisco;  // the rules' fiscal messages met, each once, at most 20
    // document accumulators
    Decimal cVT_PRO, cVT_DESP;
    double cFatorAjuste = 0;  // a ratio at six places, binary as the calculation defines it
    Decimal cRestoValorFreteAjust, cRestoValorSeguroAjust, cRestoOutrasDespAjust;
    Decimal cVT_IPI, cVT_BASE_ICMS, cVT_ICMS, cVL_ICMS_NORMAL, cVT_BASE_ICMS_SUBST, cVL_BASE_ICMS_SUBST,
        cVL_ICMS_PREVISTO, cVT_IPIDEVOL, cVT_FCPST;
    Decimal cSomaTotalProdutos, cSomaTotalFrete, cSomaTotalPesoLiq, cSomaTotalPesoBruto, cSomaTotalQtdeProduto,
        cSomaQtdeVolumes;
    int iSomaTotalProdutos = 0;
    Decimal nVl_ICMS_Sub;
    Decimal nValorIPI;
};

// What the calculation hands the writer.
struct ResultadoCalculo {
    std::optional<RecusaCalculo> recusa;
    // opening steps
    std::vector<int> linhasExcluidas;      // zero-quantity lines deleted
    bool renumerar = false;
    QString novaCategoria;                 // non-empty: ct_revendedor of every line
    bool zerarICMSItens = false;
    bool zerarIPIItens = false;
    bool excluirIBSCBS = false;
    // per line, in grid order
    std::vector<ImpostosLinha> impostos;
    struct CfopDigitado {
        int idNfComercioItem = 0;
        QString idOrigemMerc;   // null when empty
        QString idTributIcms;   // null when empty
        QString cdCfop;
        QString noCfop;
    };
    std::vector<CfopDigitado> cfopsDigitados;  // typed-tax operations
    struct VinculoFornecedor {
        int idProduto = 0;
        int idFornecedor = 0;
    };
    std::vector<VinculoFornecedor> fornecedores;
    struct PrecoTabela {
        int idTabelaPreco = 0;
        int idProduto = 0;
        bool novo = false;
        Decimal vlPreco;
        bool reajuste = false;       // validity, adjustment date, user and previous price too
        Decimal vlUltimoPreco;
        QDateTime dtValidadePreco;
        QDateTime dtUltimoReajuste;
        int idUsuario = 0;
    };
    std::vector<PrecoTabela> precosTabela;
    struct PrecoProduto {
        int idProduto = 0;
        int idTpPreco = 0;
        Decimal vlUnitario;
    };
    std::vector<PrecoProduto> precosProduto;  // kinds 1 to 6 (price history)
    // header
    struct Cabecalho {
        Decimal vlProdutos;
        std::optional<Decimal> vlFrete;
        std::optional<Decimal> vlTotalPesoBrut, vlTotalPesoLiq, vlVolumeProdTotal;
        // the totals of a calculated-tax operation
        bool totais = false;
        Decimal vlBaseIcmsSubst, vlIcmsSubst, vlBaseIcms, vlIcms, vlIpi;
        std::optional<int> noVolumes;
        // vlTotalNf is the total the tax expense and the sale result are
        // computed over; the document's VL_TOTAL_NF is written by the
        // calculation driver alone, with discount, services and expenses.
        Decimal vlTotalNf, vlFreteIncluso, vlDespesaImposto;
        // the sale result, when it is computed
        std::optional<Decimal> vlBaseComissao, vlResultadoVenda;
        // a typed-tax operation whose typed totals the user accepted to change
        std::optional<Decimal> vlIpiDigitado, vlProdutosDigitado;
    } cabecalho;
    EstadoCalculo estado;
    bool avisoPrecoZero = false;
    // The operation's storage document found before this run: its header
    // is rewritten, and it is deleted when its lines move the other way;
    // otherwise its lines of products the operation no longer has go.
    struct Armazenagem {
        int idArmazenagem = 0;
        bool excluir = false;
    } armazenagem;
};

// The calls into steps other areas own. Each is empty until the area that
// builds it registers it (commercial::InstalaPassosCalculo, which the
// program and the test fixtures call); an empty one reached is skipped and
// loud (see docs/ARCHITECTURE.md, Pending).
struct GanchosCalculo {
    // the lines' IPI zeroed: every line's, or only those without a product
    // of the register (fiscal::ZeraIPIItens)
    std::function<void(int idNfComercio, bool soSemProduto)> ZeraIPIItens;
    // the document's IBS/CBS rows deleted, but for the lines whose rules follow
    // where the values follow too (fiscal::ExcluiIBSCBSDocumento)
    std::function<void(int idNfComercio, const std::vector<int>& regrasSeguem)> ExcluiIBSCBSDocumento;
    std::function<void(int idNfComercio)> GravaAliquotaICMSUFDestino;
    // the IBS/CBS rules of the lines named, for the document at once
    std::function<void(int idNfComercio, const std::vector<int>& itens)> AplicarRegrasIBSCBS;
    // the commission suggested for each line by the operation type's kind
    std::function<void(int idNfComercioItem)> SugereComissaoFaixaPreco;
    // the atypical-sale mark of each product line (its question through the decisions)
    // the atypical-sale marks of the lines named, for the document at once
    std::function<void(int idNfComercio, const std::vector<int>& itens, DecisoesCalculo& decisoes)> MarcarAtipica;
    std::function<void(int idProduto, const QString& nmProduto)> VerificaOcorrenciaProduto;
    std::function<void(int idProduto, int idPessoa, int tipo)> ValidaCategoriasProdutoPessoa;
    std::function<std::optional<Decimal>(int idNfComercio)> CalculaBaseComissao;
    // the product's price of the kind (1 to 6) set from the line, with its history
    std::function<void(int idProduto, int idTpPreco, Decimal vlUnitario)> GravaPrecoComHistorico;
    // The stock's average unit cost of the product in the company on the day
    // (0 when none); registered for the stock area.
    std::function<Decimal(int idEmpresa, int idProduto, const QDate& data)> RetornaCustoMedioUnitario;
    // Stock readers of the delivery forecast and the reservation warning;
    // without them neither is computed. `RetornaEstoqueProduto` takes the
    // company (0: all) and the date (null: none) besides its mode.
    std::function<Decimal(int idProduto, int idEmpresa, int modo, const QDate& data)> RetornaEstoqueProduto;
    std::function<Decimal(int idProduto, const QDate& data)> RetornaQtdePendenteAteData;
    std::function<Decimal(int idProduto, int idNfComercio, const QDate& data)> RetornaQtdeDocumentoAntesData;
    std::function<Decimal(int idProduto, int idNfComercio, int noItem, Decimal qtProduto, const QDate& data)>
        RetornaQtdeDocumentoNaData;
    std::function<int(int idProduto)> RetornaPrazoEntregaCompra;
    // The storage documents' own routines.
    std::function<void(int idArmazena)> AtualizaDocArmazenagem;
    std::function<void(int idArmazena)> ExcluiDocArmazenagem;
};
GanchosCalculo& ganchosCalculo();

// True when the hook is set; an unset one reached is loud
// (platform/core/Pending.h) and the caller skips it.
template <class Gancho>
bool ganchoPronto(const Gancho& gancho, const char* nome)
{
    if (!gancho)
        platform::reachedPendingStep(QString::fromLatin1(nome));
    return static_cast<bool>(gancho);
}

// The names of the hooks above, for the tests of the engine that run it
// without the program's set.
QStringList NomesGanchosCalculo();

}  // namespace fiscal
