#pragma once

#include "commercial/UnPassosAcao.h"
#include "commercial/UnTributacaoDocumento.h"
#include "finance/UnFinanceiroCalculo.h"
#include "fiscal/UnIBSCBS.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace fiscal {
class DecisoesCalculo;
}

// "Calcular Documento": the calculation of a commercial operation as a
// pipeline of named steps ("C.01" ...). It checks the document against its
// operation type, parties and settings, runs the product-line step and the
// other steps in a fixed order, assembles the fiscal remarks, spreads the
// rounding differences over one item and sets the situation.
//
// The whole calculation is one unit of work on the forms' transaction
// (shared::mainConnection().IBTransaction): a savepoint is opened before
// the first write; when every step completed it is released and the
// transaction committed, and on a stop, an abort or an error it
// is undone, so the header, items, installments, splits and texts stay as
// they were before the click. The steps it calls therefore write on that
// transaction only and never commit.

namespace commercial {

using platform::Decimal;

// The form's working fields the calculation reads and leaves behind.
struct ContextoCalculoDocumento {
    // given by the caller
    int idNfComercio = 0;
    bool recalcular = false;          // the button reads "Recalcular Documento"
    bool bBotaoGerarParcelas = false; // started by "Gerar Parcelas": no tab switch, no situation change
    int idUsuario = 0;
    fiscal::DecisoesCalculo* decisoes = nullptr;  // the product step's questions (the message gate when null)
    // the form's working fields the header update reads and gives back
    int idNatOperacaoControle = 0;   // it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO
    int idTpMovEstoqueControle = 0;  // it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO
    QDate dDataPrimeiraParc;         // DT_VENCTO1 as the document was loaded
    // the installments' settings the form remembers for the document shown;
    // the financial step compares and updates them (null: the header's own)
    finance::ParcelasLembradas* parcelasLembradas = nullptr;

    // left by the calculation
    QString sRetorno;  // "Erro" after the refusals that set it
    bool xmlImportado = false;
    QString sCalcularImpostos;
    QString sST_SAIDA_DEVOLUCAO, sST_OPERACAO_SIMPLES_NACIONAL;
    QString sStFinanceiro, sST_QTDE_VOLUMES, sST_IMPRIME_NOTA, sST_RETORNO, sST_DEVOLUCAO;
    QString sSomarICMS;  // the type's ST_SOMAR_ICMS
    int iidSugerirComissao = 0;
    int iidFinalidadeEmissao = 0;
    QString sStGeraSintegra;
    QStringList sCodigoFiscal;  // fiscal classification codes, in order of first appearance
    QStringList sTXTMsgFisco;   // fiscal messages of the rules
    Decimal cSomaComissao, cSomaTotalProdutos, cVT_IPIDEVOL, cVT_FCPST;
    int iQtdeProduto = 0, iQtdeServico = 0, iQtdeDetalheTecnico = 0;
    Decimal nValorDespesaExtra, nVl_Total_NF;
    Decimal cTotal_Ajustado;
    int idUltimoProdutoAjustado = 0;
    QDate DtSintegra;
    QString sTextoInformacoes;
    TributacaoDocumento tributacao;  // the company's and operation type's tax settings
    int situacaoFinal = 0;  // ID_ST_NF written at the end (0: unchanged)
};

// Steps that other areas own, called at their place in the order; an unset
// one is skipped and loud (InstalaPassosCalculo sets them).
struct PassosCalculo {
    // the billing and delivery addresses of the document; true when the
    // recipient has an address
    std::function<bool(int idNfComercio)> PreencheEnderecosDocumento;
    // the header updates once VL_LIQUIDO is set
    std::function<void(int idNfComercio, ContextoCalculoDocumento& contexto)> AtualizaCabecalhoCalculo;
    // the installments from the payment plan
    std::function<void(int idNfComercio, ContextoCalculoDocumento& contexto)> GeraParcelasPlanoPagto;
    // the cost-centre split of the installments
    std::function<void(int idNfComercio)> RateiaCentroCustoParcelas;
};
PassosCalculo& passosCalculo();

// Sets the steps above, and the product step's hooks (fiscal::ganchosCalculo)
// that are built, to the routines of the areas that own them. The program
// calls it at start-up and the test fixtures of the calculation call it too,
// so both run the same set.
void InstalaPassosCalculo();
// The product step's hooks alone (part of InstalaPassosCalculo).
void InstalaGanchosProdutos();

// The calculation (`btnCalcularClick`): its statements are prepared on the
// connection's first Calcular and kept for the next. Its steps show their
// own messages; the result says how it ended. Database errors are thrown
// after the unit of work was undone. `aoFim`, when given, runs last, after
// the unit of work was settled (the form: progress, grids, flags).
ResultadoAcao CalcularDocumento(ContextoCalculoDocumento& contexto, std::function<void(FimAcao)> aoFim = {});

// The pipeline itself.
AcaoEmPassos MontaCalculoDocumento(ContextoCalculoDocumento& contexto);

// While Calcular's product step runs on the document, the IBS/CBS rules it
// finds for the lines are kept here (null otherwise, and for another
// document): Calcular writes each line's row once, its rule with its values
// (C.38), where the rules' write and then the values' would write it twice.
fiscal::RegrasIBSCBSLinhas* RegrasIBSCBSDoCalculo(int idNfComercio);

// "Legenda C.F.: " + letter "=" code "; " for each code, then "," + "#";
// empty without codes. The letter is the code's position in the list.
QString LegendaClassificacaoFiscal(const QStringList& codigos);

}  // namespace commercial
