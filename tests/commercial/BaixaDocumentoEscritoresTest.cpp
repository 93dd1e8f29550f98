#include "banking/UnRetorno.h"
#include "commercial/UnAlterarOperacoes.h"
#include "finance/UnAlteracaoLote.h"
#include "finance/UnBaixaAgrupados.h"
#include "finance/UnBaixaFinanceiro.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace baixa_escritores_teste {

using platform::db::Transaction;

// The receivable 9001 of operation 9801 (a type that pays no commission),
// due on its issue date 02/03/2026, 100.00 by payment form 9602 (statement
// on the settlement date), charged to cost centre 9901, with an unpaid
// commission posting and the document 9002 grouped into it; installment
// 9003 of the same operation was settled on 20/02/2026 at 50.00.
class BaixaEscritores : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_COMISSAO"),
            QStringLiteral("delete from MOV_FINANCEIRO_CENTRO_CUSTO"),
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9801"),
            QStringLiteral("delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 9301"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9001, 'ANA', 'ANA')"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (9103, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_GRAVA_DT_EXTRATO) values (9602, 'DINHEIRO X', 2)"),
            QStringLiteral("update or insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9502, 'CAIXA', 1)"),
            QStringLiteral("update or insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (9991, 'GRUPO')"),
            QStringLiteral("update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, ID_GRUPO_CUSTO, NM_CENTRO_CUSTO) values (9901, 9991, 'LOJA')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMISSAO_PAGAR)"
                           " values (9301, '9301', 'VENDA SEM COMISSAO', 2, 'N')"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                           " DT_EMISSAO, NR_NOTA_FISCAL) values (9801, 1, 9301, 9001, 3, '2026-03-02', 4321)"),
            documento(9001, QStringLiteral("9801, null, null, 100, 0, 100, 'S', -1, 9901")),
            documento(9002, QStringLiteral("null, 9001, '2026-03-01', 100, 100, 0, null, null, null")),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " ID_CONTA, ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO, DT_BAIXA,"
                           " VL_DOCUMENTO, VL_DESCONTO, VL_BAIXA) values (9003, 'D9003', 9001, 1, 9103, 2, 9502, 9602, '2026-02-20',"
                           " '2026-02-20', 0, 9801, '2026-02-20', 60, 10, 50)"),
            QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_FINANCEIRO) values (9901, 9001)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    // A receivable of ANA, motive 9103, account 9502, form 9602, issued and
    // due 02/03/2026; `resto` gives ID_NF_COMERCIO, ID_DOC_ORIGEM, DT_BAIXA,
    // VL_DOCUMENTO, VL_OUTRAS_REDUCOES, VL_BAIXA, ST_CALC_COMISSAO,
    // ID_TP_RATEIO and ID_CENTRO_CUSTO.
    static QString documento(int id, const QString& resto)
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, ID_CONTA, ID_TP_PAGTO, DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA,"
                              " ID_NF_COMERCIO, ID_DOC_ORIGEM, DT_BAIXA, VL_DOCUMENTO, VL_OUTRAS_REDUCOES, VL_BAIXA,"
                              " ST_CALC_COMISSAO, ID_TP_RATEIO, ID_CENTRO_CUSTO)"
                              " values (%1, 'D%1', 9001, 1, 9103, 2, 9502, 9602, '2026-03-02', '2026-03-02', 0, %2)")
            .arg(id)
            .arg(resto);
    }

    // What a settlement left on the documents, a line per fact.
    static std::string estado() { return linhasEstado().join(QLatin1Char('\n')).toStdString(); }
    static QStringList linhasEstado()
    {
        QStringList s;
        for (const char* sql :
             {"select 'titulo ' || coalesce(cast(dt_baixa as varchar(10)), '-') || ' extrato ' || coalesce(cast(dt_extrato as varchar(10)), '-')"
              " || ' pago ' || cast(vl_baixa as varchar(20)) || ' comissao ' || coalesce(st_calc_comissao, '-')"
              " from mov_financeiro where id_financeiro = 9001",
              "select 'agrupado ' || coalesce(cast(dt_baixa as varchar(10)), '-') || ' pago ' || cast(vl_baixa as varchar(20))"
              " from mov_financeiro where id_financeiro = 9002",
              "select 'ja pago ' || cast(dt_baixa as varchar(10)) || ' pago ' || cast(vl_baixa as varchar(20))"
              " from mov_financeiro where id_financeiro = 9003",
              "select 'lancamentos ' || count(*) from mov_comissao where id_financeiro = 9001",
              "select 'rateio ' || coalesce(list(id_centro_custo || '=' || vl_rateio), '-') from mov_financeiro_centro_custo"
              " where id_financeiro = 9001"})
            s << testsupport::readValue(QString::fromLatin1(sql));
        return s;
    }
};

// Whoever settles the receivable, the documents end as the settlement
// routine leaves them: the statement date by the payment form, the net
// amount, the commission mark of a type that pays none and its unpaid
// posting gone, the cost-centre share, the grouped document settled; an
// installment already settled keeps its settlement.
TEST_F(BaixaEscritores, EveryWriterSettlesAsTheSettlementDoes)
{
    const QDate dia(2026, 3, 2);
    const std::string esperado = QStringList{
        // the grouping document ends at zero, its value now the grouped one's
        QStringLiteral("titulo 2026-03-02 extrato 2026-03-02 pago 0.00 comissao N"),
        QStringLiteral("agrupado 2026-03-02 pago 100.00"),
        QStringLiteral("ja pago 2026-02-20 pago 50.00"),
        QStringLiteral("lancamentos 0"),
        QStringLiteral("rateio 9901=100.00"),
    }.join(QLatin1Char('\n')).toStdString();
    struct Escritor {
        const char* nome;
        std::function<void(Transaction&)> baixa;
    };
    const std::vector<Escritor> escritores{
        {"a rotina",
         [&](Transaction& tr) {
             finance::BaixaDocumento b;
             b.idFinanceiro = 9001;
             b.data = dia;
             ASSERT_TRUE(finance::GravaBaixaDocumento(tr, b).baixado);
         }},
        {"retorno do banco",
         [&](Transaction& tr) {
             banking::TituloRetorno t;
             t.idFinanceiro = 9001;
             t.baixa = dia;
             t.documento = t.vlBaixa = platform::Decimal(100);
             t.cdRetorno = QStringLiteral("06");
             t.dtRetorno = dia;
             banking::gravaTituloRetorno(tr, t, true);
         }},
        {"parcelas a vista do Calcular", [&](Transaction& tr) { BaixaParcelasAVista(tr, 9801); }},
        {"baixar pagamentos das operacoes",
         [&](Transaction& tr) {
             commercial::AlteracaoOperacoes a;
             a.baixar = true;
             a.dataBaixa = dia;
             commercial::AlteraOperacao(tr, 9801, a);
         }},
        {"alteracao em lote",
         [&](Transaction& tr) {
             tr.commit();  // the batch runs on a unit of its own
             finance::ContextoAlteracaoLote ctx;
             ctx.dataBaixa1 = dia;
             finance::ExecutaAlteracaoLote(shared::mainConnection().IBDezeridi, finance::AcaoLote::FazerBaixa, {}, {9001}, ctx, {});
         }},
    };
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(e.nome);
        SetUp();
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        tr.start();
        e.baixa(tr);
        if (tr.active())
            tr.commit();
        EXPECT_EQ(estado(), esperado);
    }
}

// A document another workstation settled first is left as it was.
TEST_F(BaixaEscritores, ADocumentSettledMeanwhileIsNotSettledAgain)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    tr.start();
    finance::BaixaDocumento b;
    b.idFinanceiro = 9003;
    b.data = QDate(2026, 3, 2);
    EXPECT_FALSE(finance::GravaBaixaDocumento(tr, b).baixado);
    tr.commit();
    EXPECT_EQ(linhasEstado()[2], QStringLiteral("ja pago 2026-02-20 pago 50.00"));
}

}  // namespace baixa_escritores_teste
