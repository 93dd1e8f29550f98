#include "finance/UnRegrasFinanceiro.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "data/UnDmProdutos.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/UnCreditoPessoa.h"
#include "finance/UnDiasUteis.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <QDateTime>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Params;
using platform::db::Query;
using platform::db::Rows;
using platform::db::dec;
using platform::db::exec;
using platform::db::exists;
using platform::db::firstRow;
using platform::db::scalar;
using platform::db::scalarOr;
using platform::db::Transaction;
using platform::ui::Icon;

namespace finance {

bool comissaoPaga(int idFinanceiro, Transaction& tr)
{
    return exists(tr, QStringLiteral("select 1 from mov_comissao where id_financeiro = :id and id_comissao_gerada is not null"),
                  {{"id", idFinanceiro}});
}

const QString kComissaoPaga = QStringLiteral(
    "Não é possivel alterar a comissão pois já foram gerados pagamentos da comissão desta duplicata.");

namespace {

TelaMovimentoFinanceiro* g_telaMovimentoFinanceiro = nullptr;
TelaParcelasOperacao* g_telaParcelas = nullptr;

// An id column holding a reference: neither null nor 0.
bool preenchido(const DataSet& ds, const char* campo) { return !nulo(ds, campo) && inteiro(ds, campo) != 0; }
QDate data(const DataSet& ds, const char* campo)
{
    return nulo(ds, campo) ? QDate() : ds.fieldByName(QString::fromLatin1(campo)).asDate();
}
// A date that is there: valid and after the zero date.
bool temData(const QDate& d) { return d.isValid() && d > QDate(1899, 12, 30); }
void poeValor(DataSet& ds, const char* campo, Decimal v) { poe(ds, campo, QVariant::fromValue(v)); }
bool vazio(const QVariant& v) { return !v.isValid() || v.isNull(); }
Transaction& formularios() { return shared::mainConnection().IBTransaction; }

void avisa(const QString& texto, Icon icone, const QString& titulo = platform::ui::defaultTitle())
{
    platform::ui::messageBox(texto, icone, platform::ui::Ok, titulo);
}

QString dias(qint64 n) { return platform::formatFloat(Decimal::fromInt64(n), QStringLiteral("###,##0")); }

// Runs a statement the data module prepared, its values bound.
void executaPreparado(Query& q, const Params& parametros)
{
    q.close();
    platform::db::bind(q, parametros);
    q.exec();
}

// "Documento: ... - Valor: ... - Vencto: ... - Nome: ..." of the row.
QString resumoDocumento(const DataSet& ds)
{
    return QStringLiteral("Documento: ") + txt(ds, "NO_DOCUMENTO") + QStringLiteral(" - ") + QStringLiteral("Valor: ")
         + platform::formatFloat(valor(ds, "VL_DOCUMENTO"), QStringLiteral("###,###,##0.00")) + QStringLiteral(" - ")
         + QStringLiteral("Vencto: ") + data(ds, "DT_VENCTO").toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
         + QStringLiteral("Nome: ") + RetornaNomePesquisaPessoa(inteiro(ds, "ID_PESSOA"));
}

// --- IBQ_Financeiro: new document ----------------------------------------

void depoisInserirFinanceiro(DataSet& ds)
{
    auto& tela = telaMovimentoFinanceiro();
    // 1.
    tela.preparaNovoDocumento();
    // 2.
    poe(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
    poe(ds, "ID_TP_PAGTO", 0);
    poe(ds, "ID_SITUACAO_COBRANCA", 0);
    // 3.
    static const char* const zeros[] = {
        "VL_DOCUMENTO", "VL_BAIXA", "VL_IRRF", "VL_DESCONTO", "VL_MULTA", "VL_JUROS", "VL_COMISS_REPRE",
        "VL_COMISS_SUPER", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS", "VL_ABATIMENTO",
        "VL_OUTRAS_REDUCOES", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS", "VL_BASE_CALCULO", "VL_ISS_RETIDO",
        "VL_VARIACAO_CAMBIAL"};
    for (const char* c : zeros)
        poeValor(ds, c, Decimal());
    // 4.
    tela.abrir_campos();
    // 5. the person search, on the form only
    if (tela.aberta() && tela.it_bAbrirTelaPesquisaPessoa && !tela.credorDevedorComFoco()) {
        poe(ds, "ID_PESSOA", SelecionaIDPessoa(QStringLiteral("RDD")));
        tela.lkCredorDevedorChange();
    }
}

void zeraValoresParcela(DataSet& ds)
{
    static const char* const zeros[] = {
        "VL_DOCUMENTO", "VL_BAIXA", "VL_IRRF", "VL_DESCONTO", "VL_MULTA", "VL_JUROS", "VL_COMISS_REPRE",
        "VL_COMISS_SUPER", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS", "VL_ABATIMENTO",
        "VL_OUTRAS_REDUCOES", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS", "VL_BASE_CALCULO", "VL_ISS_RETIDO",
        "VL_VARIACAO_CAMBIAL"};
    for (const char* c : zeros)
        poeValor(ds, c, Decimal());
}

// --- IBQ_Financeiro: post -------------------------------------------------

// Steps 1 and 11: the due date on a working day, the statement date of a
// new settlement.
void ajustaDatas(DataSet& ds)
{
    // Read in the save's unit of work, when the dataset has one.
    platform::db::Transaction& tr = ds.transaction() ? *ds.transaction() : shared::mainConnection().IBTransaction;
    const bool antecipa = RetornaAnteciparVenctoDiaUtilPessoa(inteiro(ds, "ID_PESSOA")) == QLatin1String("S");
    if (!nulo(ds, "DT_VENCTO"))
        poe(ds, "DT_VENCTO",
            AjustaVencimentoDiaUtil(tr, antecipa ? QStringLiteral("R") : QString(), QStringLiteral("N"), data(ds, "DT_VENCTO")));
}

void dataExtrato(DataSet& ds)
{
    if (nulo(ds, "DT_BAIXA")) {
        poe(ds, "DT_EXTRATO", QVariant());
        return;
    }
    if (!vazio(ds.oldValue(QStringLiteral("DT_BAIXA"))) || !nulo(ds, "DT_EXTRATO"))
        return;
    if (const auto extrato = DataExtratoDaBaixa(inteiro(ds, "ID_TP_PAGTO"), inteiro(ds, "ID_CONTA"), inteiro(ds, "ID_PESSOA"),
                                                data(ds, "DT_BAIXA")))
        poe(ds, "DT_EXTRATO", *extrato);
}

// Step 8: a settled document linked to an account movement.
void movimentoVinculado(TdmFinanceiro& dm, DataSet& ds)
{
    const int idMovConta = inteiro(ds, "ID_MOV_CONTA");
    if (idMovConta < 1)
        return;
    Rows mov = firstRow(formularios(), QStringLiteral(" select id_mov_conta, ID_TP_MOV_CONTA from mov_conta where id_mov_conta = :id"),
                        {{"id", idMovConta}});
    if (mov.eof())
        return;
    // 8.1 the settlement cannot be undone while the movement exists
    if (nulo(ds, "DT_BAIXA")) {
        platform::ui::messageBox(QStringLiteral("Existe um movimento em Conta Corrente gerado.\rExclua o movimento de Conta "
                                                "Corrente antes de eliminar a data da baixa"),
                                 Icon::Warning);
        const QDate lembrada = telaMovimentoFinanceiro().databaixa(ds);
        poe(ds, "DT_BAIXA", lembrada.isValid() ? QVariant(lembrada) : QVariant());
        throw platform::SilentAbort{};
    }
    // 8.2 the movement points back to the document; committed with the save
    executaPreparado(dm.IBQ_ALTERA_ID_CONTA, {{"id_mov_financ", inteiro(ds, "ID_FINANCEIRO")}, {"id_mov_conta", idMovConta}});
    // 8.3 a debit pays, a credit receives
    const int tipoConta = mov[1].asInteger();
    if (tipoConta != inteiro(ds, "ID_TP_MOV_FINANC"))
        refuse(tipoConta == 1 ? QStringLiteral("Existe um Débito em Conta Corrente gerado.\rO Motivo do Movimento Financeiro "
                                               "deve ser Pagamento.")
                              : QStringLiteral("Existe um Crédito em Conta Corrente gerado.\rO Motivo do Movimento Financeiro "
                                               "deve ser Recebimento."),
               Icon::Error);
}

void avisosDatas(DataSet& ds)
{
    const QDate hoje = shared::hoje();
    const QDate baixa = data(ds, "DT_BAIXA");
    const QDate vencto = data(ds, "DT_VENCTO");
    const QDate emissao = data(ds, "DT_EMISSAO");
    const QString minusculo = QStringLiteral("Aviso do sistema");
    // 14.1
    if (temData(baixa)) {
        if (RetornaTipoMovFinancMotivo(inteiro(ds, "ID_MOTIVO_FINANC")) > 2)
            avisa(QStringLiteral("AVISO IMPORTANTE: A baixa deste tipo de lançamento\rnão gera nehum movimento de entrada ou "
                                 "saída no financeiro."),
                  Icon::Warning);
        if (vencto > baixa)
            avisa(QStringLiteral("Informativo: A baixa foi feita ") + dias(baixa.daysTo(vencto))
                      + QStringLiteral(" dia(s) antes do Vencimento."),
                  Icon::Information);
    }
    // 14.2
    if (emissao.isValid() && vencto.isValid() && emissao > vencto)
        avisa(QStringLiteral("Informativo: A data de vencimento é ") + dias(vencto.daysTo(emissao))
                  + QStringLiteral(" dia(s) anterior à data de emissão."),
              Icon::Information, minusculo);
    // 14.3
    if (emissao.isValid() && emissao > hoje)
        avisa(QStringLiteral("AVISO IMPORTANTE: A data de emissão é ") + dias(hoje.daysTo(emissao))
                  + QStringLiteral(" dia(s) após a data atual."),
              Icon::Warning);
    // 14.4
    const QDate situacao = data(ds, "DT_SITUACAO_COBRANCA");
    if (temData(situacao) && emissao.isValid() && emissao > situacao)
        avisa(QStringLiteral("AVISO IMPORTANTE: A data da situação de cobrança é ") + dias(situacao.daysTo(emissao))
                  + QStringLiteral(" dia(s) anterior à data de emissão."),
              Icon::Warning, minusculo);
}

void instrucaoCodificada(const DataSet& ds)
{
    if (RetornaModeloCobranca(inteiro(ds, "ID_CONTA")) != 13)
        return;
    const int instrucao = inteiro(ds, "ID_EDI_INSTRUCOES_COBRANCA_1");
    const int diasInstrucao = inteiro(ds, "NO_EDI_DIAS_INSTRUCAO_1");
    if (instrucao == 0)
        refuse(QStringLiteral("Não foi informada a Instrução de Cobrança. Por favor selecione uma das opções disponíveis nos "
                              "Detalhes da Cobrança na aba 3.Cobrança."),
               Icon::Warning);
    if (instrucao == 130 && (diasInstrucao < 5 || diasInstrucao > 90))
        refuse(QStringLiteral("A quantidade de dias para a Instrução Codificada deve estar entre 5 e 90 dias."), Icon::Warning);
    if (instrucao == 129 && (diasInstrucao < 2 || diasInstrucao > 90))
        refuse(QStringLiteral("A quantidade de dias para a Instrução Codificada deve estar entre 2 e 90 dias."), Icon::Warning);
}

// Step 24: the credit limit of a receivable.
void limiteCredito(DataSet& ds, bool inserindo)
{
    if (inteiro(ds, "ID_TP_MOV_FINANC") != 2)
        return;
    const int pessoa = inteiro(ds, "ID_PESSOA");
    const Decimal limite = RetornaLimiteCreditoPessoa(pessoa);
    if (limite <= Decimal())
        return;
    const Decimal utilizado = RetornaPendenciaReceberPessoaExceto(inteiro(ds, "ID_FINANCEIRO"), pessoa);
    const Decimal aUtilizar = valor(ds, "VL_BAIXA");
    const QDateTime validade = RetornaValidadeCreditoPessoa(pessoa);
    const bool vencida = !semData(validade) && shared::hoje() > validade.date();
    if (utilizado + aUtilizar > limite || vencida) {
        MostraLimiteCreditoVencido(pessoa, utilizado, aUtilizar);
        // The window told why: a new document with nothing to settle stops
        // there. Within the limit it is saved like any other.
        if (inserindo && aUtilizar.isZero())
            throw platform::SilentAbort{};
    }
}

// Step 15 once every check passed: the commission rows go, the calculation
// mark is set, and a moved due date asks the operation's reversal again.
void comissoes(TdmFinanceiro& dm, DataSet& ds)
{
    auto& tr = formularios();
    const int id = inteiro(ds, "ID_FINANCEIRO");
    if (ExcluiComissaoFinanceiro(id, &tr) == 1)
        throw platform::SilentAbort{};
    DefineCalculoComissaoFinanceiro(id, &tr);
    if (Rows calc = firstRow(tr, QStringLiteral(" select st_calc_comissao from mov_financeiro where id_financeiro = :id"), {{"id", id}});
        !calc.eof())
        poe(ds, "ST_CALC_COMISSAO", calc[0].value());

    if (!preenchido(ds, "ID_NF_COMERCIO"))
        return;
    const int operacao = inteiro(ds, "ID_NF_COMERCIO");
    const QDate vencGuardado = scalar<QDate>(formularios(), QStringLiteral(" select dt_vencto from mov_financeiro where id_financeiro = :id"),
                                             {{"id", id}})
                                   .value_or(QDate());
    Rows flags = firstRow(formularios(),
                          QStringLiteral(" select st_estornar_comissao, st_calc_estorno, id_st_nf from mov_nf_comercio where id_nf_comercio = :id"),
                          {{"id", operacao}});
    const QDate vencto = data(ds, "DT_VENCTO");
    if (vencto != vencGuardado && inteiro(ds, "ID_TP_MOV_FINANC") == 2 && nulo(ds, "DT_BAIXA") && !flags.eof()
        && flags[2].asInteger() == 3 && flags[0].asString() == QLatin1String("S") && flags[1].asString() != QLatin1String("S"))
        exec(tr, QStringLiteral(" update mov_nf_comercio set st_calc_estorno = 'S' where id_nf_comercio = :id"), {{"id", operacao}});
}

void antesGravarFinanceiro(TdmFinanceiro& dm, DataSet& ds)
{
    auto& tela = telaMovimentoFinanceiro();
    // A new row whose earlier save failed to apply is still a new row.
    const bool inserindo = ds.state() == DataSetState::Insert || ds.updateStatus() == platform::db::UpdateStatus::Inserted;
    const int id = inteiro(ds, "ID_FINANCEIRO");
    const bool comissao = !dm.CancelarPagamentoComissao;

    // 1.
    ajustaDatas(ds);
    // 2.
    if (nulo(ds, "ID_MOV_CONTA"))
        poe(ds, "ID_MOV_CONTA", 0);
    // 3. a document of an operation whose commission was paid stays as it is
    if (!nulo(ds, "ID_COMISSAO_GERADA") && preenchido(ds, "ID_NF_COMERCIO")) {
        const QString protocolo = txt(ds, "ID_COMISSAO_GERADA");
        ds.cancel();
        refuse(QStringLiteral("04-Alteração / Exclusão não permitida, pois já foi\rgerada comissão deste documento.\rN° "
                              "Protocolo: ")
                   + protocolo + QStringLiteral("\r") + QStringLiteral("Se for necessário utilize o botão Cancelar Pagamento "
                                                                        "da Comissão"),
               Icon::Warning);
    }
    // 4. the update targets the row by its key (the generated statement does).
    // 5.
    if (tela.textoCredorDevedor(ds).trimmed().isEmpty())
        refuse(QStringLiteral("Credor/Devedor não informado."), Icon::Warning);
    if (tela.textoEmpresa(ds).trimmed().isEmpty())
        refuse(QStringLiteral("Nossa Zodurad não informada."), Icon::Warning);
    // 6.
    if (LeParametro(QStringLiteral("ST_TITULAR_DIFERENTE_NF")) == QLatin1String("S") && inteiro(ds, "ID_CONTA") != 0
        && RetornaTitularConta(inteiro(ds, "ID_CONTA")) != inteiro(ds, "ID_EMPRESA"))
        refuse(QStringLiteral("A Conta Crédito/Débito deve ser da mesma Zodurad emitente deste documento. Clique em Cancelar na "
                              "barra de ferramentas e depois altere a Conta Crédito/Débito na aba 3 Cobrança."),
               Icon::Error);
    // 7.
    if (RetornaTransferenciaMotivo(inteiro(ds, "ID_MOTIVO_FINANC")) == QLatin1String("S"))
        refuse(QStringLiteral("Lançamento não permitido. A Transferência Financeira só pode ser feita pela rotina de Gestão "
                              "Financeira"),
               Icon::Error);
    // 8.
    movimentoVinculado(dm, ds);
    // 9.
    if (!nulo(ds, "ID_CENTRO_CUSTO") && inteiro(ds, "ID_CENTRO_CUSTO") == 0)
        poe(ds, "ID_CENTRO_CUSTO", QVariant());
    // 10.
    tela.confirmaValorBaixa();
    tela.CalcularValorBaixa(ds);
    // 11.
    dataExtrato(ds);
    // 12. a value typed directly is not derived from a base
    if (valor(ds, "VL_DOCUMENTO") * Decimal(100) != valor(ds, "VL_BASE_CALCULO") * valor(ds, "PO_BASE_CALCULO")) {
        poeValor(ds, "VL_BASE_CALCULO", Decimal());
        poeValor(ds, "PO_BASE_CALCULO", Decimal());
    }
    // 13.
    const QDate hoje = shared::hoje();
    const QDate emissao = data(ds, "DT_EMISSAO");
    if (inserindo && emissao.isValid() && emissao < hoje.addDays(-30))
        avisa(QStringLiteral("Informativo: A data de emissão é ") + dias(emissao.daysTo(hoje))
                  + QStringLiteral(" dia(s) anterior à data atual."),
              Icon::Information);
    // 14.
    if (comissao)
        avisosDatas(ds);
    // 15. paid commissions refuse the change here; the rows themselves are
    // removed only once every check below has passed.
    if (comissao && id != 0 && comissaoPaga(id, formularios()))
        refuse(kComissaoPaga, Icon::Warning);
    // 16.
    static const char* const valores[] = {"VL_DOCUMENTO", "VL_OUTROS", "VL_TOTAL_ACRESCIMOS", "VL_TOTAL_REDUCOES", "VL_IRRF",
                                          "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_DESCONTO", "VL_ABATIMENTO",
                                          "VL_OUTRAS_REDUCOES", "VL_MONETARIA", "VL_MULTA", "VL_JUROS", "VL_BAIXA",
                                          "VL_OUTROS_ACRESCIMOS"};
    for (const char* c : valores) {
        const Decimal v = QLatin1String(c) == QLatin1String("VL_TOTAL_ACRESCIMOS") ? totalAcrescimos(ds)
                        : QLatin1String(c) == QLatin1String("VL_TOTAL_REDUCOES")   ? totalReducoes(ds)
                                                                                   : valor(ds, c);
        if (v < Decimal())
            refuse(QStringLiteral("Não aceita valores negativos"), Icon::Warning);
    }
    // 17.
    if (txt(ds, "NO_DOCUMENTO").trimmed().isEmpty()) {
        dm.IBS_GEN_MOV_FINANCEIRO_DOC.execProc();
        poe(ds, "NO_DOCUMENTO", dm.IBS_GEN_MOV_FINANCEIRO_DOC.output(QStringLiteral("ID")).asString());
    }
    // 18.
    tela.CaptionForm();
    // 19.
    instrucaoCodificada(ds);
    // 20. trip number
    const QDateTime agora = shared::agoraEmpresa();
    const int usuario = shared::logUser();
    const int viagemAntes = TrataValorNulo(ds.oldValue(QStringLiteral("ID_ATUALIZA_KIT")), QStringLiteral("I")).toInt();
    const int viagem = TrataValorNulo(ds.fieldValue(QStringLiteral("ID_ATUALIZA_KIT")), QStringLiteral("I")).toInt();
    if (viagem != viagemAntes)
        GravaLogEvento(24, usuario, id, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Nº da viagem alterada de: ") + QString::number(viagemAntes) + QStringLiteral(" para: ")
                           + QString::number(viagem),
                       QString(), &formularios());
    // 21.
    GravaLogAlteracoes(25, ds);
    // 22.
    if (inserindo)
        GravaLogEvento(40, usuario, id, QVariant(), QVariant(), QDateTime(), agora, resumoDocumento(ds), QString(),
                       &formularios());
    // A motive may name the motive of its duplicate movement; a transfer
    // motive there is the business of the transfer between accounts. The
    // motive read is the document's own.
    const int duplicado = scalarOr<int>(formularios(),
                                        QStringLiteral("select id_motivo_movimento_dup from tab_motivo_financ where id_motivo_financ = :id"),
                                        {{"id", inteiro(ds, "ID_MOTIVO_FINANC")}}, 0);
    if (duplicado != 0 && RetornaTransferenciaMotivo(duplicado) == QLatin1String("S"))
        refuse(QStringLiteral("A Transferência Financeira só pode ser feita pela rotina de Transferência entre Contas"),
               Icon::Error);
    // 23.
    const int pessoa = inteiro(ds, "ID_PESSOA");
    if (pessoa != 0) {
        VerificaRestricaoCreditoPessoa(pessoa, kCreditoComRestricoes);
        VerificaRestricaoCreditoPessoa(pessoa, kCreditoBloqueado);
    }
    // 24.
    limiteCredito(ds, inserindo);
    // A settled document split by hand must have its shares add up.
    VerificaRateioManual(formularios(), ds);
    // 15, its writes.
    if (comissao)
        comissoes(dm, ds);
    // Who typed the document and who changed it last, at the firm's time
    // (the table's trigger fills them for the writers that do not).
    const QVariant quem = usuario > 0 ? QVariant(usuario) : QVariant();
    if (inserindo) {
        poe(ds, "ID_LOG_INC", quem);
        poe(ds, "DH_LOG_INC", agora);
    } else {
        poe(ds, "ID_LOG", quem);
        poe(ds, "DH_LOG", agora);
    }
}

// --- IBQ_Financeiro: after the post --------------------------------------

void depoisGravarFinanceiro(TdmFinanceiro& dm, DataSet& ds)
{
    auto& tela = telaMovimentoFinanceiro();
    // 1.
    tela.GerarCentroCustoFinanceiro();
    tela.MensagemData();
    // 2. the account movement follows the settlement
    const int idMovConta = inteiro(ds, "ID_MOV_CONTA");
    if (idMovConta > 0) {
        Rows mov = firstRow(formularios(), QStringLiteral("select vl_movimento, dt_movimento from mov_conta where id_mov_conta = :id"),
                            {{"id", idMovConta}});
        if (!mov.eof()) {
            const Decimal baixa = valor(ds, "VL_BAIXA");
            const Decimal movimento = mov[0].asDecimal();
            if (movimento != baixa) {
                executaPreparado(dm.IBQ_ALTERA_VALOR_MOV_CONTA, {{"vl_movimento", dec(baixa)}, {"id_mov_conta", idMovConta}});
                platform::ui::showWarning(QStringLiteral("O Valor do Movimento foi atualizado automaticamente em Conta Corrente."));
            }
            const QDate dataBaixa = data(ds, "DT_BAIXA");
            const QDate dataMov = mov[1].isNull() ? QDate() : mov[1].asDate();
            if (dataMov != dataBaixa) {
                executaPreparado(dm.IBQ_ALTERA_DATA_MOV_CONTA, {{"dt_movimento", dataBaixa}, {"id_mov_conta", idMovConta}});
                platform::ui::showWarning(QStringLiteral("A Data do Movimento foi atualizada automaticamente em Conta Corrente."));
            }
        }
    }
    // 3. duplicate number: the typed number is bound, never spliced
    const QString numero = txt(ds, "NO_DOCUMENTO").trimmed();
    if (!numero.isEmpty()) {
        const QString duplicavel = scalarOr<QString>(
            formularios(), QStringLiteral(" select st_doc_duplicado from tab_motivo_financ where id_motivo_financ = :id"),
            {{"id", inteiro(ds, "ID_MOTIVO_FINANC")}}, QString());
        if (duplicavel == QLatin1String("S")) {
            const int qtde = scalarOr<int>(formularios(),
                                           QStringLiteral(" select count(*) as qtde from mov_financeiro where no_documento = "
                                                          ":numero and id_empresa = :empresa and id_motivo_financ = :motivo "
                                                          "and id_financeiro <> :id"),
                                           {{"numero", numero},
                                            {"empresa", inteiro(ds, "ID_EMPRESA")},
                                            {"motivo", inteiro(ds, "ID_MOTIVO_FINANC")},
                                            {"id", inteiro(ds, "ID_FINANCEIRO")}},
                                           0);
            if (qtde > 0)
                avisa(QStringLiteral("AVISO: Existem outros (") + QString::number(qtde)
                          + QStringLiteral(") Movimentos Financeiros com este mesmo número de documento"),
                      Icon::Warning, QStringLiteral(" Aviso do Sistema"));
        }
    }
    // 4.
    tela.VerificaOcorrencia(inteiro(ds, "ID_PESSOA"), tela.textoCredorDevedor(ds));
    tela.VerificaOcorrencia(inteiro(ds, "ID_EMPRESA"), tela.textoEmpresa(ds));
    // 5.
    tela.it_bAbrirTelaPesquisaPessoa = true;
}

// --- IBQ_Financeiro: delete -----------------------------------------------

void antesExcluirFinanceiro(DataSet& ds)
{
    const int id = inteiro(ds, "ID_FINANCEIRO");
    // 1.
    const int idMovConta = inteiro(ds, "ID_MOV_CONTA");
    if (idMovConta > 0 && ContaVinculosMovConta(QStringLiteral("mov_conta"), idMovConta))
        refuse(QStringLiteral("Exclusão não permitida. Este lançamento está vinculado a um movimento de conta corrente. Exclua "
                              "antes o movimento de conta corrente que está vinculado."),
               Icon::Warning);
    // 2.
    if (!nulo(ds, "ID_COMISSAO_GERADA"))
        refuse(QStringLiteral("05-Alteração / Exclusão não permitida, pois já foi\rgerada comissão deste documento.\rN° "
                              "Protocolo: ")
                   + txt(ds, "ID_COMISSAO_GERADA") + QStringLiteral("\r")
                   + QStringLiteral("Se for necessário utilize o botão Cancelar Pagamento da Comissão"),
               Icon::Warning);
    // 3.
    if (preenchido(ds, "ID_NF_COMERCIO")) {
        const QString st = scalarOr<QString>(formularios(),
                                             QStringLiteral("select nf.id_st_nf from mov_financeiro f inner join mov_nf_comercio nf on "
                                                            "nf.id_nf_comercio = f.id_nf_comercio where f.id_financeiro = :id"),
                                             {{"id", id}}, QString());
        if (st.trimmed() != QLatin1String("4"))
            refuse(QStringLiteral("Este documento está vinculado a uma operação comercial e a exclusão só pode ser feita pela "
                                  "operação comercial."),
                   Icon::Warning);
    }
    // 4.
    if (preenchido(ds, "ID_CTE"))
        refuse(QStringLiteral("Não foi pssível excluir este documento pois está vinculado a um conhecimento de transporte "
                              "eletrônico."),
               Icon::Warning);
    // 5.
    if (temData(data(ds, "DT_BAIXA")))
        refuse(QStringLiteral("Este documento já foi baixado.\rExclusão não permitida.\rCancele a baixa antes de exluir o "
                              "documento."),
               Icon::Information);
    // 6. written in the delete's unit of work
    GravaLogEvento(41, shared::logUser(), id, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                   resumoDocumento(ds), QString(), &formularios());
}

void depoisRolarFinanceiro(TdmFinanceiro& dm, DataSet& ds)
{
    auto& tela = telaMovimentoFinanceiro();
    const bool temLinha = ds.active() && !ds.isEmpty();
    const int id = temLinha ? inteiro(ds, "ID_FINANCEIRO") : 0;
    if (tela.ativa()) {
        tela.atualizaBotoes();
        if (id != 0) {
            dm.IBQ_Mov_Financeiro_CentroCusto.close();
            dm.IBQ_Mov_Financeiro_CentroCusto.setParam(QStringLiteral("id_financeiro"), id);
            dm.IBQ_Mov_Financeiro_CentroCusto.open();
        }
    }
    dm.qr_evento.close();
    dm.qr_evento.setParam(QStringLiteral("id"), id);
    dm.qr_evento.setParam(QStringLiteral("idUsuario"), shared::logUser());
    dm.qr_evento.open();
}

void calculaFinanceiro(DataSet& ds)
{
    poeValor(ds, "VL_TOTAL_REDUCOES", totalReducoes(ds));
    poeValor(ds, "VL_TOTAL_ACRESCIMOS", totalAcrescimos(ds));
    poeValor(ds, "VL_PAGO", valorPago(ds));
}

// --- IBQ_Financeiro_NF: installments of an operation ---------------------

void depoisInserirParcela(TdmFinanceiro& dm, DataSet& ds)
{
    (void)dm;
    auto& tela = telaParcelasOperacao();
    DataSet* cabecalho = dmProdutos ? &dmProdutos->IBQ_NF_Comercio : nullptr;
    // 1. an operation never saved is stored first (on its form)
    if (tela.aberta() && tela.operacaoAtual() == 0) {
        tela.HabilitaBotoes(true);
        tela.mostraAbaParcelas();
        if (cabecalho && cabecalho->state() == DataSetState::Browse)
            cabecalho->insert();
        tela.salvaCabecalho();
    }
    // 2. a header being edited is saved; its failure leaves the user here
    if (tela.aberta() && cabecalho
        && (cabecalho->state() == DataSetState::Edit || cabecalho->state() == DataSetState::Insert)) {
        try {
            tela.salvaCabecalho();
        } catch (...) {
            tela.HabilitaBotoes(true);
            tela.mostraAbaParcelas();
        }
    }
    // 3.
    zeraValoresParcela(ds);
    // 4.
    tela.habilitaGradeParcelas(false);
    // 5-6.
    const bool temCabecalho = cabecalho && cabecalho->active() && !cabecalho->isEmpty();
    const int natureza = temCabecalho ? inteiro(*cabecalho, "ID_NAT_OPERACAO") : 0;
    tela.posicionaNatureza(natureza);
    Rows tipo = firstRow(formularios(),
                         QStringLiteral("select id_tp_mov_estoque, id_motivo_financ from tab_nat_operacao where id_nat_operacao = :nat"),
                         {{"nat", natureza}});
    poe(ds, "ID_NF_COMERCIO", tela.operacaoAtual());
    poe(ds, "ID_PESSOA", tela.destinatarioAtual());
    poe(ds, "ID_TP_MOV_FINANC", tipo[0].value());
    if (temCabecalho) {
        poe(ds, "DT_EMISSAO", cabecalho->fieldValue(QStringLiteral("DT_EMISSAO")));
        poe(ds, "ID_EMPRESA", cabecalho->fieldValue(QStringLiteral("ID_EMPRESA")));
    }
    poe(ds, "ID_MOTIVO_FINANC", tipo[1].value());
    // 7. the motive's cost centre
    poe(ds, "ID_CENTRO_CUSTO",
        scalar<QVariant>(formularios(), QStringLiteral("select id_centro_custo from tab_motivo_financ where id_motivo_financ = :id"),
                         {{"id", tipo[1].asInteger()}})
            .value_or(QVariant()));
}

}  // namespace

// --- the form's stand-ins ---------------------------------------------------

QString TelaMovimentoFinanceiro::textoCredorDevedor(const DataSet& ds) const
{
    return nulo(ds, "ID_PESSOA") ? QString() : RetornaNomePesquisaPessoa(inteiro(ds, "ID_PESSOA"));
}

QString TelaMovimentoFinanceiro::textoEmpresa(const DataSet& ds) const
{
    return nulo(ds, "ID_EMPRESA") ? QString() : RetornaNomePesquisaPessoa(inteiro(ds, "ID_EMPRESA"));
}

QDate TelaMovimentoFinanceiro::databaixa(const DataSet& ds) const
{
    const QVariant antes = ds.oldValue(QStringLiteral("DT_BAIXA"));
    return vazio(antes) ? QDate() : antes.toDate();
}

void TelaMovimentoFinanceiro::CalcularValorBaixa(DataSet& ds)
{
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
        poeValor(ds, "VL_BAIXA", valorPago(ds));
}

int TelaParcelasOperacao::operacaoAtual() const
{
    if (!dmProdutos || !dmProdutos->IBQ_NF_Comercio.active() || dmProdutos->IBQ_NF_Comercio.isEmpty())
        return 0;
    return inteiro(dmProdutos->IBQ_NF_Comercio, "ID_NF_COMERCIO");
}

int TelaParcelasOperacao::destinatarioAtual() const
{
    if (!dmProdutos || !dmProdutos->IBQ_NF_Comercio.active() || dmProdutos->IBQ_NF_Comercio.isEmpty())
        return 0;
    return inteiro(dmProdutos->IBQ_NF_Comercio, "ID_DESTINATARIO_REMETENTE");
}

void setTelaMovimentoFinanceiro(TelaMovimentoFinanceiro* tela) { g_telaMovimentoFinanceiro = tela; }

// Without the financial-movements screen open the rules use a stand-in that shows and moves nothing.
TelaMovimentoFinanceiro& telaMovimentoFinanceiro()
{
    static TelaMovimentoFinanceiro semTela;
    return g_telaMovimentoFinanceiro ? *g_telaMovimentoFinanceiro : semTela;
}

void setTelaParcelasOperacao(TelaParcelasOperacao* tela) { g_telaParcelas = tela; }

TelaParcelasOperacao& telaParcelasOperacao()
{
    static TelaParcelasOperacao semTela;
    return g_telaParcelas ? *g_telaParcelas : semTela;
}

Decimal totalReducoes(const DataSet& ds)
{
    Decimal t;
    for (const char* c : {"VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_IRRF", "VL_ISS_RETIDO", "VL_PIS_RETIDO",
                          "VL_COFINS_RETIDO", "VL_CS_RETIDO"})
        t += valor(ds, c);
    return t;
}

Decimal totalAcrescimos(const DataSet& ds)
{
    Decimal t;
    for (const char* c : {"VL_MULTA", "VL_OUTROS", "VL_JUROS", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS"})
        t += valor(ds, c);
    return t;
}

Decimal valorPago(const DataSet& ds)
{
    return valor(ds, "VL_DOCUMENTO") - totalReducoes(ds) + totalAcrescimos(ds) + valor(ds, "VL_VARIACAO_CAMBIAL");
}

QVariant TrataValorNulo(const QVariant& v, const QString& tipo)
{
    if (!vazio(v))
        return v;
    if (tipo == QLatin1String("I"))
        return 0;
    if (tipo == QLatin1String("S"))
        return QString();
    return v;
}

void InstalaRegrasFinanceiro(TdmFinanceiro& dm)
{
    TdmFinanceiro* m = &dm;
    auto& fin = dm.IBQ_Financeiro;
    fin.AfterInsert = depoisInserirFinanceiro;
    fin.BeforePost = [m](DataSet& ds) { antesGravarFinanceiro(*m, ds); };
    fin.AfterPost = [m](DataSet& ds) { depoisGravarFinanceiro(*m, ds); };
    fin.BeforeDelete = antesExcluirFinanceiro;
    fin.AfterDelete = [](DataSet& ds) {
        auto& tela = telaMovimentoFinanceiro();
        if (ds.isEmpty() || tela.textoCredorDevedor(ds).trimmed().isEmpty())
            tela.limpaRotulos();
    };
    fin.AfterScroll = [m](DataSet& ds) { depoisRolarFinanceiro(*m, ds); };
    fin.OnCalcFields = calculaFinanceiro;

    auto& parcela = dm.IBQ_Financeiro_NF;
    parcela.AfterInsert = [m](DataSet& ds) { depoisInserirParcela(*m, ds); };
    parcela.AfterEdit = [](DataSet&) { telaParcelasOperacao().habilitaGradeParcelas(false); };
    parcela.BeforePost = [](DataSet& ds) {
        if (ds.state() == DataSetState::Insert) {
            poe(ds, "ID_LOG_INC", shared::logUser());
            poe(ds, "DH_LOG_INC", shared::agoraEmpresa());
        }
    };
}

void SalvaFinanceiro(TdmFinanceiro& dm)
{
    auto& ds = dm.IBQ_Financeiro;
    auto& tr = formularios();
    // A row whose earlier save failed to apply is posted again, so that its
    // checks and log rows run with this save.
    if (ds.state() == DataSetState::Browse && ds.active() && !ds.isEmpty()
        && ds.updateStatus() != platform::db::UpdateStatus::Unmodified)
        ds.edit();
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return;
    // The checks, the commission rows, the account movement, the log rows,
    // the applied row and its cost-centre shares stand or fall together.
    platform::db::UnitOfWork unidade(tr, {&ds});
    // A settlement date typed and saved settles the document as the settle
    // buttons do.
    const bool liquida = vazio(ds.oldValue(QStringLiteral("DT_BAIXA"))) && !nulo(ds, "DT_BAIXA");
    try {
        ds.post();
    } catch (...) {
        unidade.leaveDataSets();
        throw;
    }
    ds.applyUpdates();
    if (liquida)
        EfeitosBaixaDocumento(tr, inteiro(ds, "ID_FINANCEIRO"));
    else
        GeraCentrosCustoFinanceiro(tr, inteiro(ds, "ID_FINANCEIRO"));
    unidade.commit();
}

void ExcluiFinanceiro(TdmFinanceiro& dm)
{
    auto& ds = dm.IBQ_Financeiro;
    auto& tr = formularios();
    platform::db::UnitOfWork unidade(tr, {&ds});
    ds.remove();  // refused: the row never left
    try {
        ds.applyUpdates();
    } catch (...) {
        unidade.rollback();
        // The row comes back as the database still holds it.
        ds.refresh();
        throw;
    }
    unidade.commit();
}

}  // namespace finance

// --- commissions of a document ----------------------------------------------

int ExcluiComissaoFinanceiro(int idFinanceiro, Transaction* transacao)
{
    if (idFinanceiro == 0)
        return 0;
    Transaction& tr = transacao ? *transacao : shared::mainConnection().IBT_Gen;
    if (finance::comissaoPaga(idFinanceiro, tr)) {
        platform::ui::showWarning(finance::kComissaoPaga);
        return 1;
    }
    exec(tr, QStringLiteral(" delete from mov_comissao where id_financeiro = :id"), {{"id", idFinanceiro}});
    if (!transacao)
        tr.commitWork();
    return 0;
}

void DefineCalculoComissaoFinanceiro(int idFinanceiro, Transaction* transacao)
{
    if (idFinanceiro == 0)
        return;
    Transaction& tr = transacao ? *transacao : shared::mainConnection().IBT_Gen;
    exec(tr, QStringLiteral("update mov_financeiro f set f.st_calc_comissao = "
                                    "(select case when n.st_comissao_pagar = 'S' then 'S' else 'N' end "
                                    "from mov_nf_comercio nf inner join tab_nat_operacao n on n.id_nat_operacao = "
                                    "nf.id_nat_operacao where nf.id_nf_comercio = f.id_nf_comercio) "
                                    "where f.id_financeiro = :id and f.id_nf_comercio is not null "
                                    "and exists (select 1 from mov_nf_comercio nf where nf.id_nf_comercio = f.id_nf_comercio)"),
         {{"id", idFinanceiro}});
    if (!transacao)
        tr.commitWork();
}
