#include "finance/UnAlteracaoLote.h"

#include "data/UnDmDezeridi.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnDiasUteis.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnDatas.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

using platform::Decimal;
using platform::db::DataSet;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

bool AlteracoesLote::algumaMarcada() const
{
    return credorDevedor || motivo || contaCorrente || situacaoCobranca || formaPagto || historico || numViagem || numCheque
           || codBanco || valorPrincipal || diaVencto || vencto || dataSitCobranca || dataExtrato || baixa;
}

namespace {

RecusaBaixaLote erroAl(const QString& texto) { return RecusaBaixaLote{texto, QString(), true}; }
RecusaBaixaLote avisoAl(const QString& texto) { return RecusaBaixaLote{texto, QString(), false}; }

const QString kNenhuma = QStringLiteral(" Nenhuma das alterações foram feitas.");

}  // namespace

std::optional<RecusaBaixaLote> ValidaEntradasAlteracaoLote(AcaoLote acao, const AlteracoesLote& a, const QDate& dataBaixa1,
                                                           const QDate& hoje)
{
    const bool todas = acao == AcaoLote::ExecutarMarcadas;
    if (todas && !a.algumaMarcada())
        return erroAl(QStringLiteral("Clique nos botões para marcar as informações que deseja alterar"));
    if (!todas)
        return acao == AcaoLote::FazerBaixa && !dataBaixa1.isValid() ? std::optional(erroAl(QStringLiteral("Informe a data da baixa")))
               : acao == AcaoLote::FazerBaixa && dataBaixa1 > hoje
                   ? std::optional(erroAl(QStringLiteral("Não permite fazer a baixa com data futura.")))
                   : std::nullopt;
    if (a.credorDevedor && !a.pessoa)
        return erroAl(QStringLiteral("Faltou informar o novo Credor / Devedor.") + kNenhuma);
    if (a.motivo && !a.idMotivo)
        return erroAl(QStringLiteral("Faltou informar o novo Motivo do Movimento.") + kNenhuma);
    if (a.diaVencto && (a.dia < 1 || a.dia > 28))
        return erroAl(QStringLiteral("O novo dia de vencimento deve ser entre 1 e 28."));
    if (a.situacaoCobranca && !a.situacao)
        return erroAl(QStringLiteral("Faltou informar a nova Situação da Cobrança.") + kNenhuma);
    if (a.historico && a.textoHistorico.trimmed().isEmpty())
        return erroAl(QStringLiteral("Faltou informar o novo histórico.") + kNenhuma);
    // An empty new due date is refused as the other dates are.
    if (a.vencto && !a.dataVencto.isValid())
        return erroAl(QStringLiteral("Faltou informar a nova Data do Vencimento.") + kNenhuma);
    if (a.dataExtrato && !a.novaDataExtrato.isValid())
        return avisoAl(QStringLiteral("Faltou informar a nova Data do Extrato.") + kNenhuma);
    if (a.baixa && !a.dataBaixa.isValid())
        return erroAl(QStringLiteral("Faltou informar a data da baixa.") + kNenhuma);
    if (a.baixa && a.dataBaixa > hoje)
        return erroAl(QStringLiteral("Não permite fazer a baixa com data futura.") + kNenhuma);
    return std::nullopt;
}

std::vector<DocumentoAlteracao> LeDocumentosAlteracao(Transaction& tr, const QList<int>& ids)
{
    std::map<int, DocumentoAlteracao> porId;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, mf.no_documento, mf.id_tp_mov_financ,"
                                                            " mo.ct_transferencia, mf.id_nf_comercio, mf.dt_baixa,"
                                                            " mf.no_doc_cobranca, mf.dt_edi_remessa, mf.id_mov_conta, mf.id_conta,"
                                                            " mf.id_comissao_gerada from mov_financeiro mf"
                                                            " left join tab_motivo_financ mo on mo.id_motivo_financ ="
                                                            " mf.id_motivo_financ where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            auto inteiro = [&r](int c) { return r[c].isNull() ? 0 : r[c].asInteger(); };
            DocumentoAlteracao d;
            d.id = r[0].asInteger();
            d.documento = r[1].asString().trimmed();
            d.tipo = inteiro(2);
            d.transferencia = r[3].asString().trimmed() == QLatin1String("S");
            d.operacao = inteiro(4) != 0;
            d.baixado = !r[5].isNull();
            d.boletoOuRemessa = !r[6].asString().trimmed().isEmpty() || !r[7].isNull();
            d.movimentoConta = inteiro(8) != 0;
            d.semConta = inteiro(9) == 0;
            d.comissaoGerada = inteiro(10) != 0;
            porId[d.id] = d;
        }
    std::vector<DocumentoAlteracao> docs;
    for (int id : ids)
        if (auto i = porId.find(id); i != porId.end())
            docs.push_back(i->second);
    return docs;
}

int TipoMovimentoMotivo(Transaction& tr, int idMotivo)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select id_tp_mov_financ from tab_motivo_financ where id_motivo_financ = :id"),
                                       {{"id", idMotivo}}, 0);
}

std::optional<RecusaBaixaLote> ValidaDocumentosAlteracaoLote(AcaoLote acao, const AlteracoesLote& a,
                                                             const std::vector<DocumentoAlteracao>& docs, int tipoNovoMotivo)
{
    const bool todas = acao == AcaoLote::ExecutarMarcadas;
    for (const DocumentoAlteracao& d : docs) {
        if (d.transferencia)
            return erroAl(QStringLiteral("Não permite alterações em documentos de transferências financeiras"));
        if (todas && a.credorDevedor && d.operacao)
            return erroAl(QStringLiteral("Não permite alterar o Credor / Devedor de movimentos financeiros vinculados à operações "
                                       "comerciais ( NF de Compra / Venda )."));
        if (todas && a.motivo) {
            if (d.operacao && RetornaTipoBaseMovimento(d.tipo) != RetornaTipoBaseMovimento(tipoNovoMotivo))
                return erroAl(QStringLiteral("Alteração não realizada. Não é permitido alterar o grupo do movimento ( Pagamento / "
                                           "Recebimento ) de documentos vinculados à operações comerciais ( NF de Compra / Venda )."));
            if (d.baixado)
                return erroAl(QStringLiteral("Alteração não realizada. Não é permitido alterar o motivo do movimento financeiro de "
                                           "documentos já baixados."));
        }
        if (todas && a.valorPrincipal) {
            if (d.baixado)
                return erroAl(QStringLiteral("Alteração não realizada. Não é permitido alterar o Valor Principal de documentos já "
                                           "baixados"));
            if (d.operacao)
                return erroAl(QStringLiteral("Alteração não realizada. Não permite alterar o Valor Principal de documentos vinculados "
                                           "a uma operação comercial"));
        }
        if (todas && a.diaVencto && d.baixado)
            return erroAl(QStringLiteral("Alteração não realizada. Não é permitido alterar o Dia do Vencimento de documentos já "
                                       "baixados"));
        if (todas && a.vencto && d.baixado)
            return erroAl(QStringLiteral("Alteração não realizada. Não é permitido alterar o vencimento de documentos já baixados."));
        if (todas && a.contaCorrente && d.boletoOuRemessa)
            return erroAl(QStringLiteral("Operação não realizada. Não permite alterar a Conta Corrente quando o boleto já foi emitido "
                                       "ou a remessa de cobrança bancária já foi feita."));
        if (todas && a.formaPagto && d.boletoOuRemessa)
            return erroAl(QStringLiteral("Operação não realizada. Não permite alterar a Forma de Pagto quando o boleto já foi emitido "
                                       "ou a remessa de cobrança bancária já foi feita."));
        if (acao == AcaoLote::Excluir) {
            if (d.baixado)
                return erroAl(QStringLiteral("Exclusão não permitida. Existem documentos com a data da baixa preenchida."));
            if (d.operacao)
                return erroAl(QStringLiteral("Exclusão não permitida. Existem documentos vinculados à operação comercial."));
            if (d.movimentoConta)
                return erroAl(QStringLiteral("Exclusão não permitida. Existem documentos vinculados ao movimento de conta corrente."));
        }
        if (acao == AcaoLote::FazerBaixa) {
            if (d.baixado)
                return erroAl(QStringLiteral("Marque apenas documentos que não estão baixados."));
            if (d.semConta)
                return erroAl(QStringLiteral("Não permite fazer a baixa se houverem documentos sem a indicação da Conta Corrente que "
                                           "será movimentada."));
        }
        if (acao == AcaoLote::CancelarBaixa) {
            if (d.movimentoConta)
                return erroAl(QStringLiteral("Alteração não permitida. Existem documentos vinculados ao movimento de conta corrente."));
            if (d.tipo == 2 && d.comissaoGerada)
                return erroAl(QStringLiteral("Alteração não permitida. Existem documentos com comissão de venda já gerada."));
        }
        if (todas && a.dataExtrato && !d.baixado)
            return erroAl(QStringLiteral("Para alterar a data do extrato, marque apenas documentos que já estão baixados."));
        if (acao == AcaoLote::AlterarVenctoDiaUtil && d.baixado)
            return erroAl(QStringLiteral("Alteração não realizada. Não é permitido alterar o vencimento de documentos já baixados."));
        if (acao == AcaoLote::AlterarEmissaoIgualVencto && d.operacao)
            return erroAl(QStringLiteral("Alteração não realizada.Não permite alterar a Data de Emissão de documentos vinculados a uma "
                                       "operação comercial."));
        if (todas && a.baixa && d.baixado)
            return erroAl(QStringLiteral("Não é permitido fazer a baixa de documentos já baixados.") + kNenhuma);
    }
    return std::nullopt;
}

QString PerguntaConfirmacaoLote(qint64 qtde, const Decimal& total)
{
    const QString valor = shared::formatMasked(total, QStringLiteral("###,###,##0.00"));
    if (qtde == 1)
        return QStringLiteral("Confirma a alteração de 1 registro com o valor total de R$ ") + valor + QLatin1Char('?');
    return QStringLiteral("Confirma a alteração de ") + shared::formatMasked(Decimal::fromInt64(qtde), QStringLiteral("###,###,##0"))
         + QStringLiteral(" registros com o valor total de R$ ") + valor + QLatin1Char('?');
}

QString TextoBloqueioParametro(Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 tx_bloqueio from tab_parametro"), {}, QString());
}

// --- per-document routines ------------------------------------------------------------------------

void ExcluiMovimentoFinanceiro(Transaction& tr, int idFinanceiro)
{
    platform::db::exec(tr, QStringLiteral("delete from mov_financeiro mf where mf.id_financeiro = :id"), {{"id", idFinanceiro}});
}

void RateiaCentroCustoPessoa(Transaction& tr, int idFinanceiro)
{
    platform::db::exec(tr, QStringLiteral("delete from mov_financeiro_centro_custo where id_financeiro = :id"), {{"id", idFinanceiro}});
    Rows r = platform::db::firstRow(tr, QStringLiteral("select pe.id_centro_custo, mf.vl_baixa from mov_financeiro mf"
                                                       " inner join cad_pessoa pe on pe.id_pessoa = mf.id_pessoa"
                                                       " where mf.id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof() || r[0].isNull() || r[0].asInteger() == 0)
        return;
    const int chave = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID")));
    platform::db::exec(tr, QStringLiteral("insert into mov_financeiro_centro_custo (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO,"
                                          " ID_CENTRO_CUSTO, VL_RATEIO, PO_RATEIO) values (:chave, :id, :centro, :valor, 100)"),
                       {{"chave", chave},
                        {"id", idFinanceiro},
                        {"centro", r[0].asInteger()},
                        {"valor", QVariant::fromValue((r[1].isNull() ? Decimal() : r[1].asDecimal()).rounded(2))}});
}

namespace {

QString nomeSituacaoCredito(int situacao)
{
    switch (situacao) {
    case 1: return QStringLiteral("SEM RESTRIÇÕES");
    case 2: return QStringLiteral("COM RESTRIÇÕES");
    case 3: return QStringLiteral("BLOQUEADO");
    default: return QString();
    }
}

}  // namespace

void BloqueiaCreditoCliente(Transaction& tr, int idPessoa, const QString& texto, int usuario, const QDateTime& agora)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select id_st_credito, tx_restricao from cad_pessoa where id_pessoa = :id"),
                                    {{"id", idPessoa}});
    if (r.eof())
        return;
    const int antes = r[0].isNull() ? 0 : r[0].asInteger();
    if (antes == 3)
        return;
    const QString textoAntes = r[1].asString();
    platform::db::exec(tr, QStringLiteral("update cad_pessoa set id_st_credito = 3, tx_restricao = :texto, id_log = :usuario,"
                                          " dh_log = :data where id_pessoa = :id"),
                       {{"texto", texto}, {"usuario", usuario}, {"data", agora}, {"id", idPessoa}});
    GravaLogEvento(21, usuario, idPessoa, QVariant(), QVariant(), QDateTime(), agora,
                   QStringLiteral("Alteração da Situação de Crédito de: ") + (antes == 1 || antes == 2 ? nomeSituacaoCredito(antes) : QString())
                       + QStringLiteral(" para BLOQUEADO"),
                   QStringLiteral("Alteração do motivo da restrição / bloqueio de:\r\n") + textoAntes + QStringLiteral("\r\n Para: \r\n")
                       + texto,
                   &tr);
}

void DesbloqueiaCreditoCliente(Transaction& tr, int idPessoa, int usuario, const QDateTime& agora)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select id_st_credito from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}});
    if (r.eof())
        return;
    const int antes = r[0].isNull() ? 0 : r[0].asInteger();
    if (antes == 1)
        return;
    platform::db::exec(tr, QStringLiteral("update cad_pessoa set id_st_credito = 1, id_log = :usuario, dh_log = :data"
                                          " where id_pessoa = :id"),
                       {{"usuario", usuario}, {"data", agora}, {"id", idPessoa}});
    GravaLogEvento(21, usuario, idPessoa, QVariant(), QVariant(), QDateTime(), agora,
                   QStringLiteral("Alteração da Situação de Crédito de: ") + (antes == 2 || antes == 3 ? nomeSituacaoCredito(antes) : QString())
                       + QStringLiteral(" para SEM RESTRIÇÕES"),
                   QString(), &tr);
}

// --- the run ---------------------------------------------------------------------------------------

namespace {

int inteiroAl(const DataSet& ds, const char* campo)
{
    const auto f = ds.fieldByName(QLatin1String(campo));
    return f.isNull() ? 0 : f.asInteger();
}

Decimal valorAl(const DataSet& ds, const char* campo)
{
    const auto f = ds.fieldByName(QLatin1String(campo));
    return f.isNull() ? Decimal() : f.asDecimal();
}

QDate dataAl(const DataSet& ds, const char* campo)
{
    const auto f = ds.fieldByName(QLatin1String(campo));
    return f.isNull() ? QDate() : f.asDate();
}

void poeAl(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QLatin1String(campo), v); }

QVariant dataOuNuloAl(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The statement date by the payment form's rule: 2 the payoff date; 3 the
// payoff date moved by the account's floating business days. Other kinds
// write null only when asked to.
void gravaDataExtratoAl(Transaction& tr, DataSet& ds, bool nuloNosOutros)
{
    const int tipoPagto = inteiroAl(ds, "ID_TP_PAGTO");
    const int regra = platform::db::scalarOr<int>(tr, QStringLiteral("select id_grava_dt_extrato from fix_tp_pagto where id_tp_pagto = :id"),
                                                  {{"id", tipoPagto}}, 0);
    const QDate baixa = dataAl(ds, "DT_BAIXA");
    const int conta = inteiroAl(ds, "ID_CONTA");
    const int dias = conta == 0 ? 0
                                : platform::db::scalarOr<int>(tr, QStringLiteral("select qt_dias_floating from cad_conta where id_conta = :id"),
                                                              {{"id", conta}}, 0);
    if (regra == 2 || regra == 3)
        poeAl(ds, "DT_EXTRATO", dataOuNuloAl(DataExtratoBaixa(regra, baixa, conta != 0, dias)));
    else if (nuloNosOutros)
        poeAl(ds, "DT_EXTRATO", QVariant());
}

void fazBaixaAl(Transaction& tr, DataSet& ds, const QDate& data)
{
    poeAl(ds, "DT_BAIXA_OLD", dataOuNuloAl(dataAl(ds, "DT_BAIXA")));
    poeAl(ds, "DT_BAIXA", data);
    gravaDataExtratoAl(tr, ds, false);
}

// The toggles of "3B", in their order.
void aplicaAlteracoes(Transaction& tr, DataSet& ds, const AlteracoesLote& a)
{
    if (a.credorDevedor)
        poeAl(ds, "ID_PESSOA", *a.pessoa);
    if (a.motivo) {
        poeAl(ds, "ID_MOTIVO_FINANC", *a.idMotivo);
        poeAl(ds, "ID_TP_MOV_FINANC", TipoMovimentoMotivo(tr, *a.idMotivo));
    }
    if (a.vencto) {
        const int operacao = inteiroAl(ds, "ID_NF_COMERCIO");
        if (operacao != 0 && inteiroAl(ds, "ID_TP_MOV_FINANC") == 2) {
            // A receivable of a printed sale whose commission reverses when
            // its due date moves: the operation is marked for the reversal.
            platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set st_calc_estorno = 'S' where id_nf_comercio = :id"
                                                  " and id_st_nf = 3 and st_estornar_comissao = 'S'"
                                                  " and coalesce(st_calc_estorno, 'N') <> 'S'"),
                               {{"id", operacao}});
        }
        poeAl(ds, "DT_VENCTO", a.dataVencto);
    }
    if (a.contaCorrente) {
        if (a.conta) {
            poeAl(ds, "ID_CONTA", *a.conta);
            Rows p = platform::db::firstRow(tr, QStringLiteral("select id_edi_tp_pagto, id_edi_forma_pagto, cd_edi_banco, cd_edi_agencia,"
                                                               " cd_edi_conta, dv_edi_conta from cad_pessoa where id_pessoa = :id"),
                                            {{"id", inteiroAl(ds, "ID_PESSOA")}});
            if (!p.eof()) {
                if (!p[0].isNull() && p[0].asInteger() > 0)
                    poeAl(ds, "ID_EDI_TP_PAGTO", p[0].asInteger());
                if (!p[1].isNull() && p[1].asInteger() > 0)
                    poeAl(ds, "ID_EDI_FORMA_PAGTO", p[1].asInteger());
                poeAl(ds, "CD_EDI_BANCO", p[2].value());
                poeAl(ds, "CD_EDI_AGENCIA", p[3].value());
                poeAl(ds, "CD_EDI_CONTA", p[4].value());
                poeAl(ds, "DV_EDI_CONTA", p[5].value());
            }
            Rows c = platform::db::firstRow(tr, QStringLiteral("select cd_edi_especie_titulo, cd_edi_identificacao, ds_instrucao_cob,"
                                                               " id_edi_instrucoes_cobranca_1, id_edi_instrucoes_cobranca_2,"
                                                               " no_edi_dias_instrucao_1, no_edi_dias_instrucao_2 from cad_conta"
                                                               " where id_conta = :id"),
                                            {{"id", *a.conta}});
            if (!c.eof()) {
                poeAl(ds, "CD_EDI_ESPECIE_TITULO", c[0].value());
                poeAl(ds, "CD_EDI_IDENTIFICACAO", c[1].value());
                poeAl(ds, "DS_EDI_INSTRUCOES_COBRANCA", c[2].value());
                if (!c[3].isNull() && c[3].asInteger() > 0)
                    poeAl(ds, "ID_EDI_INSTRUCOES_COBRANCA_1", c[3].asInteger());
                if (!c[4].isNull() && c[4].asInteger() > 0)
                    poeAl(ds, "ID_EDI_INSTRUCOES_COBRANCA_2", c[4].asInteger());
                poeAl(ds, "NO_EDI_DIAS_INSTRUCAO_1", c[5].value());
                poeAl(ds, "NO_EDI_DIAS_INSTRUCAO_2", c[6].value());
            }
        } else {
            poeAl(ds, "ID_CONTA", QVariant());
        }
    }
    if (a.situacaoCobranca)
        poeAl(ds, "ID_SITUACAO_COBRANCA", *a.situacao);
    if (a.historico)
        poeAl(ds, "DS_HISTORICO", a.textoHistorico.trimmed());
    if (a.dataSitCobranca)
        poeAl(ds, "DT_SITUACAO_COBRANCA", dataOuNuloAl(a.dataSituacao));
    if (a.formaPagto)
        poeAl(ds, "ID_TP_PAGTO", a.tpPagto.value_or(0));
    if (a.numCheque)
        poeAl(ds, "NO_CHEQUE", a.textoCheque.trimmed());
    if (a.codBanco)
        poeAl(ds, "CD_EDI_BANCO", a.textoBanco.trimmed());
    if (a.numViagem) {
        const QString t = a.textoViagem.trimmed();
        poeAl(ds, "ID_ATUALIZA_KIT", t.isEmpty() ? QVariant() : QVariant(t.toInt()));
    }
    if (a.valorPrincipal) {
        poeAl(ds, "VL_DOCUMENTO", QVariant::fromValue(a.principal));
        Decimal deducoes, acrescimos;
        for (const char* c : {"VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO",
                              "VL_COFINS_RETIDO", "VL_CS_RETIDO"})
            deducoes += valorAl(ds, c);
        for (const char* c : {"VL_OUTROS", "VL_MONETARIA", "VL_MULTA", "VL_JUROS", "VL_OUTROS_ACRESCIMOS", "VL_VARIACAO_CAMBIAL"})
            acrescimos += valorAl(ds, c);
        poeAl(ds, "VL_BAIXA", QVariant::fromValue(a.principal - deducoes + acrescimos));
    }
    if (a.diaVencto) {
        const QDate atual = dataAl(ds, "DT_VENCTO");
        if (atual.isValid()) {
            const QDate nova(atual.year(), atual.month(), a.dia);
            poeAl(ds, "DT_VENCTO", AjustaVencimentoDiaUtil(tr, QString(), QStringLiteral("N"), nova));
        }
    }
    if (a.baixa)
        fazBaixaAl(tr, ds, a.dataBaixa);
    if (a.dataExtrato)
        poeAl(ds, "DT_EXTRATO", dataOuNuloAl(a.novaDataExtrato));
}

// The processing button's effect.
void aplicaProcessamento(Transaction& tr, DataSet& ds, AcaoLote acao, const ContextoAlteracaoLote& ctx)
{
    switch (acao) {
    case AcaoLote::CancelarDocCob:
        for (const char* c : {"NO_DOC_COBRANCA", "CD_AGENCIA_CEDENTE", "CD_BARRAS", "DS_LINHA_DIGITAVEL"})
            poeAl(ds, c, QString());
        for (const char* c : {"NO_EDI_ARQUIVO_COB", "DT_EDI_REMESSA", "CD_EDI_RETORNO", "DT_EDI_RETORNO"})
            poeAl(ds, c, QVariant());
        break;
    case AcaoLote::MarcarGerarArqCob:
        poeAl(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
        poeAl(ds, "NO_EDI_ARQUIVO_COB", QVariant());
        poeAl(ds, "DT_EDI_REMESSA", QVariant());
        break;
    case AcaoLote::ApagarNumViagem: poeAl(ds, "ID_ATUALIZA_KIT", QVariant()); break;
    case AcaoLote::ApagarDataExtrato: poeAl(ds, "DT_EXTRATO", QVariant()); break;
    case AcaoLote::GravarDataExtrato: gravaDataExtratoAl(tr, ds, true); break;
    case AcaoLote::AtualizarCentroCusto: RateiaCentroCustoPessoa(tr, inteiroAl(ds, "ID_FINANCEIRO")); break;
    case AcaoLote::CancelarBaixa:
        poeAl(ds, "DT_BAIXA_OLD", dataOuNuloAl(dataAl(ds, "DT_BAIXA")));
        poeAl(ds, "DT_BAIXA", QVariant());
        poeAl(ds, "DT_EXTRATO", QVariant());
        ExcluiComissaoRecebimentoCancelado(tr, inteiroAl(ds, "ID_FINANCEIRO"));
        break;
    case AcaoLote::DesvincularOpeCom:
        poeAl(ds, "ID_NF_COMERCIO_OLD", ds.fieldValue(QStringLiteral("ID_NF_COMERCIO")));
        poeAl(ds, "ID_NF_COMERCIO", QVariant());
        break;
    case AcaoLote::DesvincularContaCC: poeAl(ds, "ID_MOV_CONTA", QVariant()); break;
    case AcaoLote::FazerBaixa: fazBaixaAl(tr, ds, ctx.dataBaixa1); break;
    case AcaoLote::AlterarVenctoDiaUtil:
        poeAl(ds, "DT_VENCTO", AjustaVencimentoDiaUtil(tr, QString(), QStringLiteral("N"), dataAl(ds, "DT_VENCTO")));
        break;
    case AcaoLote::AlterarEmissaoIgualVencto: poeAl(ds, "DT_EMISSAO", ds.fieldValue(QStringLiteral("DT_VENCTO"))); break;
    case AcaoLote::CapturarContaCorrente:
    case AcaoLote::CapturarDataExtrato:
        if (const int mov = inteiroAl(ds, "ID_MOV_CONTA"); mov != 0) {
            Rows m = platform::db::firstRow(tr, QStringLiteral("select id_conta, dt_extrato from mov_conta where id_mov_conta = :id"),
                                            {{"id", mov}});
            if (!m.eof()) {
                if (acao == AcaoLote::CapturarContaCorrente)
                    poeAl(ds, "ID_CONTA", m[0].value());
                else
                    poeAl(ds, "DT_EXTRATO", m[1].value());
            }
        }
        break;
    default: break;
    }
}

}  // namespace

int ExecutaAlteracaoLote(platform::db::Database& banco, AcaoLote acao, const AlteracoesLote& alt, const QList<int>& ids,
                         const ContextoAlteracaoLote& ctx, const std::function<void(int)>& passo)
{
    Transaction tr(&banco, Transaction::EndAction::Rollback);
    DataSet ds(&banco, &tr);
    ds.objectName = QStringLiteral("IBQ_Financeiro");
    ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = :idFinanceiro"));
    data::declareTableFields(ds, QStringLiteral("MOV_FINANCEIRO"));
    int alterados = 0;
    for (int id : ids) {
        QString documento = QString::number(id);
        try {
            if (acao == AcaoLote::Excluir) {
                ExcluiMovimentoFinanceiro(tr, id);
            } else {
                ds.close();
                ds.setParam(QStringLiteral("idFinanceiro"), id);
                ds.open();
                if (ds.isEmpty())
                    throw platform::db::RowChangedError();
                documento = ds.fieldByName(QStringLiteral("NO_DOCUMENTO")).asString().trimmed();
                const int pessoa = inteiroAl(ds, "ID_PESSOA");
                if (acao == AcaoLote::BloquearCredito)
                    BloqueiaCreditoCliente(tr, pessoa, ctx.textoBloqueio, ctx.usuario, ctx.agora);
                else if (acao == AcaoLote::DesbloquearCredito)
                    DesbloqueiaCreditoCliente(tr, pessoa, ctx.usuario, ctx.agora);
                const bool aberto = ds.fieldByName(QStringLiteral("DT_BAIXA")).isNull();
                ds.edit();
                if (acao == AcaoLote::ExecutarMarcadas)
                    aplicaAlteracoes(tr, ds, alt);
                aplicaProcessamento(tr, ds, acao, ctx);
                // A payable already in a payment file keeps its mark, so it is
                // not ordered to the bank a second time.
                if (ds.fieldByName(QStringLiteral("NO_EDI_ARQUIVO")).isNull())
                    poeAl(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
                ds.post();
                ds.applyUpdates();
                // A document settled here carries what every settlement does.
                if (aberto && !ds.fieldByName(QStringLiteral("DT_BAIXA")).isNull())
                    EfeitosBaixaDocumento(tr, id);
            }
            tr.commit();
        } catch (const std::exception& e) {
            tr.rollback();
            QString mensagem = QStringLiteral("A alteração parou no documento %1: %2").arg(documento, QString::fromUtf8(e.what()));
            mensagem += alterados == 1 ? QStringLiteral("\n1 documento foi alterado antes dele.")
                                       : QStringLiteral("\n%1 documentos foram alterados antes dele.").arg(alterados);
            throw AlteracaoLoteInterrompida(mensagem, alterados);
        }
        ++alterados;
        if (passo)
            passo(alterados);
    }
    return alterados;
}

}  // namespace finance
