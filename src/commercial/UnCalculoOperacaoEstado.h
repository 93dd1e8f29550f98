#pragma once

// The calculation's own declarations, shared by its step files (UnCalculo*.cpp)
// and by nothing else: the unit of work's transaction, the header and
// operation type as the steps read them, the state every step takes, and
// the steps themselves, in their order. The order and the unit of work are
// in UnCalculoOperacao.cpp (MontaCalculoDocumento).

#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "fiscal/UnCustosPrecosDocumento.h"
#include "fiscal/UnLinhasCalculo.h"
#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace commercial::calculo {

using platform::db::dec;
using platform::db::Rows;
using platform::ui::refuse;
namespace ui = platform::ui;

inline const QString S = QStringLiteral("S");

// Reads and writes of the calculation run on the forms' transaction, the
// one the savepoint covers: they see what the earlier steps wrote and not
// yet committed (the shared getters read on the general transaction and
// would not).
platform::db::Transaction& trCalculo();

// A count of the document's rows (`sql` names the document :id).
int contaCalculo(const QString& sql, int id);

QString formataValor(Decimal v, const QString& prefixo = QString());

// The header row as the calculation reads it.
struct Cabecalho {
    int idStNf = 0, idNatOperacao = 0, idEmpresa = 0, idDestinatario = 0, idTransportadora = 0, idVendedor = 0;
    int idTpFrete = 0, idPlanoPagto = 0, idConta = 0, noVolumes = 0, idModeloDoc = 0, idTpMovEstoque = 0;
    int idCanalDivulgacao = 0, idCidade = 0, idModeloDocFiscal = 0;
    QString dsSerieNf, dsPlaca, txObsNf;
    int nrNotaFiscal = 0;
    QDate dtVencto1, dtEmissao, dtDocOrigem;
    bool cancelada = false;
    Decimal vlFrete, vlDesconto, vlSeguro, vlOutDespesas, vlIcmsSubst, vlIpi, vlIcms, vlPis, vlCofins,
        vlImpostoImportacao, vlTotalNf, vlProdutos, vlServico, vlBaseIcms, vlFinanceiro;
    Decimal retIr, retIss, retPis, retCofins, retCsll;
};

Cabecalho leCabecalho(int id);

// The operation type's columns the calculation reads.
struct Natureza {
    int idModeloDocFiscal = 0, idModeloDoc = 0, idSugerirComissao = 0, idFinalidadeNfe = 0;
    QString stNotaEmpresa, dsSerieNf, stImprimeNota, stSomarIcms, stFinanceiro, stQtdeVolumes, stRetorno,
        stDevolucao, stCalcularImpostos, txMsgFisco, stImprimirObjetoContrato, cdCfop;
    QString stTribIbsCbs, stMarcarAtipica, stEditarSerieNumero;
    // Prints on the NF-e's print model (fiscal::SqlModeloImpressaoNFe).
    bool modeloImpressaoNFe = false;
};

Natureza leNatureza(int idNatOperacao);

// A stop: the message, then the calculation returns.
void para(const QString& texto, ui::Icon icone);

// The regime of the document's company and its hybrid flag.
std::pair<int, QString> regimeEmpresa(int idEmpresa);

// The calculation's own state beside the form's context: the unit of work
// its writes belong to, and the header and operation type as last read.
// Every step takes it.
struct EstadoDocumento {
    explicit EstadoDocumento(ContextoCalculoDocumento& contexto)
        : ctx(contexto), id(contexto.idNfComercio), c(shared::mainConnection()),
          natControleInicial(contexto.idNatOperacaoControle), tpMovControleInicial(contexto.idTpMovEstoqueControle)
    {
    }
    // The header again, once a step has written it.
    void recarrega() { cab = leCabecalho(id); }

    ContextoCalculoDocumento& ctx;
    const int id;
    shared::MainConnection& c;
    std::unique_ptr<platform::db::UnitOfWork> unidade;
    // The type and movement the form last saw (C.35 moves them on with the
    // header): a calculation undone hands them back as they came.
    const int natControleInicial, tpMovControleInicial;
    Cabecalho cab;
    Natureza nat;
    bool custoExigido = false;  // an item's cost is outdated on a type that requires it (C.38, abort in C.39)
    bool exigeCusto = false, avisaCusto = false;  // the type requires / reports up-to-date costs (C.38)
    fiscal::EstadoCustoDevolucao custoDevolucao;  // the returned items without cost (C.38)
    // The products' prices the items update, and the items' base values,
    // read once per calculation (C.38).
    std::unique_ptr<fiscal::AtualizacaoPrecosDocumento> precos;
    std::optional<PrecosBaseDocumento> bases;
    std::optional<CustosReaisDocumento> custos;
    // The IBS/CBS rules the product step found for the lines (C.27), written
    // with the lines' values (C.38).
    fiscal::RegrasIBSCBSLinhas regrasIBSCBS;
    // The installments' settings as the financial step leaves them (C.43):
    // the caller's copy takes them only once the calculation commits, so a
    // refused calculation leaves it as it was and the next one sees the
    // same divergence.
    std::optional<finance::ParcelasLembradas> lembradas;
    // The lines' values from the indicators (C.27) to the end of the item
    // loop (C.38), which writes each changed line once.
    std::unique_ptr<fiscal::GuardaLinhasCalculo> linhas;
    // The questions and warnings of the steps: the caller's, else the message gate.
    fiscal::DecisoesCalculo& decisoes() { return ctx.decisoes ? *ctx.decisoes : perguntasPadrao; }
    fiscal::DecisoesCalculo perguntasPadrao;
};

// Keeps the IBS/CBS rules the product step finds for the document in
// `regras` while it lives (RegrasIBSCBSDoCalculo).
class GuardaRegrasIBSCBS {
public:
    GuardaRegrasIBSCBS(int idNfComercio, fiscal::RegrasIBSCBSLinhas& regras);
    ~GuardaRegrasIBSCBS();
    GuardaRegrasIBSCBS(const GuardaRegrasIBSCBS&) = delete;
    GuardaRegrasIBSCBS& operator=(const GuardaRegrasIBSCBS&) = delete;
};

// The steps, each named by its code in the calculation's order.

// Preparation, parties and permissions (UnCalculoVerificacoes.cpp).
void LeDocumento(EstadoDocumento& e);                  // C.01
void VerificaXmlImportado(EstadoDocumento& e);         // C.03
void AbreUnidadeEAtualizaSerie(EstadoDocumento& e);    // C.04
void ExigeCSTouCSOSNDocumento(EstadoDocumento& e);     // C.05
void ExigeUFPlacaDocumento(EstadoDocumento& e);        // C.06
void VerificaSimplesIPI(EstadoDocumento& e);           // C.07
void VerificaCalculoXmlImportado(EstadoDocumento& e);  // C.08
void ValidaTipoFrete(EstadoDocumento& e);              // C.09
void VerificaPrimeiroVencimento(EstadoDocumento& e);   // C.10
void VerificaCarteiraCliente(EstadoDocumento& e);      // C.12
void PreencheEnderecos(EstadoDocumento& e);            // C.13
void ValidaPessoasDocumento(EstadoDocumento& e);       // C.14
void VerificaCreditoDestinatario(EstadoDocumento& e);  // C.15
void VerificaOcorrenciasPessoas(EstadoDocumento& e);   // C.16
void ValidaDatasDocumento(EstadoDocumento& e);         // C.17
void ValidaTitularConta(EstadoDocumento& e);           // C.18
void ValidaCadastrosDocumento(EstadoDocumento& e);     // C.19
void ExigeEnderecoEmpresa(EstadoDocumento& e);         // C.20
void ValidaDadosFiscais(EstadoDocumento& e);           // C.21
void LeFlagsNatureza(EstadoDocumento& e);              // C.22
void VerificaRestricoesPagamento(EstadoDocumento& e);  // C.23
void MarcaSintegra(EstadoDocumento& e);                // C.24

// Products, services, fiscal remarks and the header's sums (UnCalculoTotais.cpp).
void CalculaProdutos(EstadoDocumento& e);             // C.25 to C.27
void ExigeQuantidadeVolumes(EstadoDocumento& e);      // C.28
void ContaServicosEDetalhes(EstadoDocumento& e);      // C.29
void AtualizaValorServico(EstadoDocumento& e);        // C.30
void MontaObservacoesFiscais(EstadoDocumento& e);     // C.31
void SomaDespesasIncluidas(EstadoDocumento& e);       // C.32
void CalculaTotalDocumento(EstadoDocumento& e);       // C.33
void GravaValorLiquido(EstadoDocumento& e);           // C.34
void AtualizaCabecalhoDocumento(EstadoDocumento& e);  // C.35
void ValidaDesconto(EstadoDocumento& e);              // C.36

// The items (UnCalculoItens.cpp).
void ValidaLotesEDevolucao(EstadoDocumento& e);  // C.37
void CalculaItens(EstadoDocumento& e);           // C.38, then C.40
void GravaTextosFiscais(EstadoDocumento& e);     // C.39

// Rounding and typed taxes (UnCalculoArredondamento.cpp).
void AjustaArredondamentoDocumento(EstadoDocumento& e);  // C.40, at the end of C.38
void AjustaImpostosManuais(EstadoDocumento& e);          // C.41

// Closing checks, finance, situation and the commit (UnCalculoFechamento.cpp).
void ValidaCSOSNDocumento(EstadoDocumento& e);   // C.42
void GeraParcelas(EstadoDocumento& e);           // C.43
void CalculaComissoes(EstadoDocumento& e);       // C.44
void VerificaLimiteCredito(EstadoDocumento& e);  // C.45
void VerificaIntegridade(EstadoDocumento& e);    // C.46
void GravaSituacao(EstadoDocumento& e);          // C.47 to C.49
void AtualizaFasesProcesso(EstadoDocumento& e);  // C.50
void AtualizacoesFinais(EstadoDocumento& e);     // C.51 to C.54, C.56
void ConfirmaCalculo(EstadoDocumento& e);        // C.55
// Whatever ended the calculation early takes back everything it wrote.
void DesfazCalculo(EstadoDocumento& e);

}  // namespace commercial::calculo
