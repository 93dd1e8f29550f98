#include "commercial/UnSituacoesOperacao.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnFuncoesComissao.h"
#include "finance/UnParcelamentoFinanceiro.h"
#include "finance/UnLancamentosComissao.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::Decimal;
using platform::db::Database;
using platform::db::Transaction;
using testsupport::dec;

namespace lancamentos_comissao {

// Company 1 and 9, client 2 ("CLI"), sellers 10, 11 and 12. Type 1 pays
// commission, type 3 pays and checks phases, type 2 pays none. Phase 7
// releases the commission, phase 8 does not.
class ComissaoLancamentos : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (9, 'FILIAL', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (10, 'ANA')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (11, 'BRUNO')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (12, 'CARLA')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_COMISSAO_PAGAR, ST_VERIFICA_FASE) values (1, '1', 'VENDA', 2, 'S', 'N')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_COMISSAO_PAGAR) values (2, '2', 'REMESSA', 2, null)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_COMISSAO_PAGAR, ST_VERIFICA_FASE) values (3, '3', 'VENDA FASE', 2, 'S', 'S')"),
            QStringLiteral("insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO)"
                           " values (7, 'ENTREGUE', 'S')"),
            QStringLiteral("insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO)"
                           " values (8, 'EM ROTA', 'N')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (5, 'P5', 'PRODUTO', 'UN')"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static void commit(const QStringList& statements)
    {
        testsupport::execute(statements);
        shared::mainConnection().IBTransaction.commit();
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // A printed document of March 2026: products 2.100,00, discount 100,00,
    // total 2.000,00 unless said.
    static QString documento(int id, int tipo, const QString& colunas = QString(), const QString& valores = QString())
    {
        return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                              " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS,"
                              " VL_DESCONTO, VL_TOTAL_NF%3) values (%1, 1, %2, 2, 3, '2026-03-05', '1', %1, 2100, 100, 2000%4)")
            .arg(id)
            .arg(tipo)
            .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas,
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
    }
    static QString parcela(int id, int doc, const char* numero, const char* valor, const char* vencto, const char* baixa = nullptr)
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, ID_NF_COMERCIO,"
                              " ID_SITUACAO_COBRANCA) values (%1, '%2', 2, 1, 1, 2, '2026-03-05', '%3', %4, %5, %6, 1)")
            .arg(id)
            .arg(QLatin1String(numero), QLatin1String(vencto),
                 baixa ? QStringLiteral("'%1'").arg(QLatin1String(baixa)) : QStringLiteral("null"), QLatin1String(valor))
            .arg(doc);
    }
    static finance::ResultadoLancamentoComissao roda(const QDate& de, const QDate& ate, int empresa = 0)
    {
        return finance::GeraLancamentosComissao(shared::mainConnection().IBDezeridi, {de, ate, empresa});
    }
    static QString lancamentos(int doc)
    {
        return le(QStringLiteral("select list(l, ' | ') from (select TP_REGISTRO || ':' || ID_VENDEDOR || ':' ||"
                                 " coalesce(ID_FINANCEIRO, '-') || ':' || coalesce(NO_DOCUMENTO, '') || ':' || VL_OPERACAO || ':' ||"
                                 " VL_BASE_COMISSAO || ':' || PO_COMISSAO || ':' || VL_COMISSAO || ':' || DT_CREDITO || ':' ||"
                                 " ST_RECEBIMENTO || ':' || ST_ENTREGA || ':' || ST_PAGAR as l from MOV_COMISSAO"
                                 " where ID_NF_COMERCIO = %1 order by TP_REGISTRO, ID_VENDEDOR, ID_FINANCEIRO)")
                      .arg(doc));
    }
};

TEST(DivisaoComissao, TheSellerKeepsTheProductsShareLessWhatOthersTakeOutOfIt)
{
    const Decimal zero;
    const struct {
        const char* nome;
        const char* comissao;
        const char* base;
        const char* produtos;
        bool vendedor;
        std::array<const char*, 4> outros;
        std::array<bool, 4> adicionais;
        const char* poProdutos;
        const char* poVendedor;
    } casos[] = {
        {"supervisor_taken_out_third_added", "100", "2000", "2000", true, {"1", "0.5", "0", "0"}, {false, true, false, false}, "5",
         "4"},
        {"no_commission_minus_the_others", "0", "2000", "2000", true, {"1", "0.5", "0", "0"}, {false, true, false, false}, "0",
         "-1"},
        {"zero_base", "100", "0", "2000", true, {"1", "0", "0", "0"}, {false, false, false, false}, "0", "-1"},
        {"no_products", "100", "2000", "0", true, {"0", "0", "0", "0"}, {false, false, false, false}, "0", "0"},
        {"no_seller", "100", "2000", "2000", false, {"1", "0", "0", "0"}, {false, false, false, false}, "5", "0"},
        {"four_places_then_two", "10", "3000", "3000", true, {"0", "0", "0", "0"}, {false, false, false, false}, "0.33", "0.33"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::array<Decimal, 4> outros;
        for (std::size_t i = 0; i < 4; ++i)
            outros[i] = dec(c.outros[i]);
        const finance::DivisaoComissao d = finance::DivideComissao(dec(c.comissao), dec(c.base), dec(c.produtos), c.vendedor, outros,
                                                                   c.adicionais);
        EXPECT_EQ(d.poProdutos, dec(c.poProdutos));
        EXPECT_EQ(d.poVendedor, dec(c.poVendedor));
    }
    (void)zero;
}

TEST_F(ComissaoLancamentos, TheDocumentHooksKeepFlagsAndPaidPostings)
{
    auto& con = shared::mainConnection();
    Transaction& tr = con.IBTransaction;
    commit({
        documento(100, 1),
        documento(101, 3, QStringLiteral("ID_SITUACAO_ORCAMENTO"), QStringLiteral("7")),
        parcela(1000, 100, "100/A", "1000", "2026-04-05"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ST_CALC_COMISSAO)"
                       " values (1009, 'AVULSO', 2, 1, 1, 2, '2026-03-05', '2026-04-05', 10, 1, 'X')"),
        QStringLiteral("update MOV_NF_COMERCIO set ST_CALC_COMISSAO = 'S' where ID_NF_COMERCIO = 100"),
        QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_VENDEDOR, ID_COMISSAO_GERADA, ST_CANCELADA,"
                       " ST_ENTREGA) values ('1', 100, 10, 77, 'N', 'S')"),
        QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_VENDEDOR, ST_CANCELADA, ST_ENTREGA)"
                       " values ('2', 100, 11, 'N', 'S')"),
        QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_VENDEDOR, ST_CANCELADA, ST_ENTREGA)"
                       " values ('2', 100, 12, 'N', 'S')"),
        QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_NF_COMERCIO, ID_VENDEDOR, ST_CANCELADA, ST_ENTREGA)"
                       " values ('1', 101, 10, 'N', 'S')"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                       " VL_UNIT_REDUCAO_COMISSAO) values (1, 100, 5, 'A', 0, 3, 1.5)"),
        // Out of the months the posting runs below cover.
        QStringLiteral("update MOV_NF_COMERCIO set DT_EMISSAO = '2025-01-10' where ID_NF_COMERCIO in (100, 101)"),
    });
    // Key 0: nothing.
    EXPECT_EQ(commercial::ExcluiComissaoDocumento(0, tr), 2);
    EXPECT_FALSE(commercial::CancelaComissaoDocumento(0, tr));
    EXPECT_EQ(ExcluiComissaoFinanceiro(0, &tr), 0);

    // One paid posting: nothing deleted, the flags kept.
    platform::ui::Script::clearShown();
    EXPECT_EQ(commercial::ExcluiComissaoDocumento(100, tr), 1);
    tr.commit();
    EXPECT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(le(QStringLiteral("select count(*) || ':' || (select ST_CALC_COMISSAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 100)"
                                " from MOV_COMISSAO where ID_NF_COMERCIO = 100")),
              QStringLiteral("3:S"));

    // The phase: a type that checks phases, an empty one gives "N", one that
    // releases "S"; a type that does not check, "S" whatever the phase.
    const struct {
        int doc;
        const char* fase;
        const char* entrega;
    } fases[] = {{101, "", "N"}, {101, "7", "S"}, {101, "8", "N"}, {100, "8", "S"}};
    for (const auto& f : fases) {
        finance::AtualizaEntregaComissao(tr, f.doc, QLatin1String(f.fase));
        tr.commit();
        EXPECT_EQ(le(QStringLiteral("select list(distinct ST_ENTREGA) from MOV_COMISSAO where ID_NF_COMERCIO = %1").arg(f.doc)),
                  QLatin1String(f.entrega))
            << f.doc << " phase '" << f.fase << "'";
    }

    EXPECT_EQ(finance::RetornaReducaoComissaoDocumento(tr, 100), dec("4.5"));
    EXPECT_EQ(finance::RetornaReducaoComissaoDocumento(tr, 101), Decimal());
    EXPECT_EQ(finance::RetornaComissaoPagarNatureza(tr, 1), QStringLiteral("S"));
    EXPECT_EQ(finance::RetornaComissaoPagarNatureza(tr, 99), QString());

    // A financial row without a document keeps its flag.
    DefineCalculoComissaoFinanceiro(1009, &tr);
    DefineCalculoComissaoFinanceiro(1000, &tr);
    tr.commit();
    EXPECT_EQ(le(QStringLiteral("select list(ST_CALC_COMISSAO, ';') from (select ST_CALC_COMISSAO from MOV_FINANCEIRO"
                                " where ID_FINANCEIRO in (1000, 1009) order by ID_FINANCEIRO)")),
              QStringLiteral("S;X"));

    // Cancelling keeps the paid posting, marked, and deletes the others.
    EXPECT_TRUE(commercial::CancelaComissaoDocumento(100, tr));
    tr.commit();
    EXPECT_EQ(le(QStringLiteral("select list(ID_VENDEDOR || ST_CANCELADA) from MOV_COMISSAO where ID_NF_COMERCIO = 100")),
              QStringLiteral("10S"));
    EXPECT_FALSE(commercial::CancelaComissaoDocumento(101, tr));
    tr.commit();
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_NF_COMERCIO = 101")), QStringLiteral("0"));

    // Type 2 pays none: the flags become "N".
    commit({documento(102, 2), parcela(1020, 102, "102/A", "2000", "2026-04-05"),
            QStringLiteral("update MOV_NF_COMERCIO set DT_EMISSAO = '2025-01-10' where ID_NF_COMERCIO = 102")});
    commercial::DefineCalculoComissaoDocumento(102, tr);
    tr.commit();
    EXPECT_EQ(le(QStringLiteral("select ST_CALC_COMISSAO || (select ST_CALC_COMISSAO from MOV_FINANCEIRO where ID_FINANCEIRO = 1020)"
                                " from MOV_NF_COMERCIO where ID_NF_COMERCIO = 102")),
              QStringLiteral("NN"));
}

// Document 200: seller 10 at 3 % credited on billing, seller 12 (slot 3) at
// 2 % on receipt, three installments of which the first is half the total
// and settled; 10,00 of freight included in the item prices.
TEST_F(ComissaoLancamentos, PostingsOnBillingReceiptAndSettlementsAreMadeOnce)
{
    const QString vendedores = QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT, ID_VENDEDOR3, PO_COMISSAO3, ST_CREDITO_FAT3");
    commit({
        documento(200, 1, vendedores, QStringLiteral("10, 3, 'S', 12, 2, 'N'")),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                       " VL_FRETE_UNIT, ST_FRETE_INCLUSO) values (20, 200, 5, 'A', 0, 2, 5, 'S')"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                       " VL_FRETE_UNIT, ST_FRETE_INCLUSO) values (21, 200, 5, 'B', 0, 1, 7, 'N')"),
        parcela(2001, 200, "200/A", "1000", "2026-04-05", "2026-04-02"),
        parcela(2002, 200, "200/B", "500", "2026-05-05"),
        parcela(2003, 200, "200/C", "500", "2026-06-05"),
        // No seller: nothing, offered again.
        documento(201, 1),
        // Zero total: receipt postings left out and the document listed.
        documento(202, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT"), QStringLiteral("11, 1, 'N'")),
        QStringLiteral("update MOV_NF_COMERCIO set VL_TOTAL_NF = 0 where ID_NF_COMERCIO = 202"),
        parcela(2021, 202, "202/A", "0", "2026-04-05"),
        // A type that checks phases, in a phase that holds the commission.
        documento(203, 3, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT, ID_SITUACAO_ORCAMENTO"),
                  QStringLiteral("10, 1, 'S', 8")),
        // Another company, a type that pays none, one not printed, one of April.
        documento(204, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT"), QStringLiteral("10, 1, 'S'")),
        QStringLiteral("update MOV_NF_COMERCIO set ID_EMPRESA = 9 where ID_NF_COMERCIO = 204"),
        documento(205, 2, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT"), QStringLiteral("10, 1, 'S'")),
        documento(206, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT"), QStringLiteral("10, 1, 'S'")),
        QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 1 where ID_NF_COMERCIO = 206"),
        documento(207, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT"), QStringLiteral("10, 1, 'S'")),
        QStringLiteral("update MOV_NF_COMERCIO set DT_EMISSAO = '2026-04-01' where ID_NF_COMERCIO = 207"),
        // Settlements: a deduction in March, an addition of company 9, one of April.
        QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, TP_ACERTO, ST_IRRF,"
                       " DS_ACERTO, ID_EMPRESA) values (1, '2026-03-20', 10, 100, 'D', 'N', 'DEVOLUCAO', 1)"),
        QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, TP_ACERTO, ST_IRRF,"
                       " DS_ACERTO, ID_EMPRESA) values (2, '2026-03-21', 11, 50, 'A', 'S', 'BONUS', 9)"),
        QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, TP_ACERTO, ST_IRRF,"
                       " DS_ACERTO, ID_EMPRESA) values (3, '2026-04-02', 11, 70, 'A', 'S', 'ABRIL', 1)"),
    });
    const QDate marco(2026, 3, 1), fimMarco(2026, 3, 31);

    const finance::ResultadoLancamentoComissao r = roda(marco, fimMarco, 1);
    EXPECT_EQ(r.documentos, 4);  // 200, 201, 202, 203
    EXPECT_EQ(r.acertos, 1);
    EXPECT_EQ(r.semValorTotal, QStringList{QStringLiteral("1/202")});
    // Base: 2.100 - 100 - 10 of included freight = 1.990.
    EXPECT_EQ(lancamentos(200).toStdString(), std::string("1:10:-:200:2000.00:1990.00:3.00:59.70:2026-03-05:S:S:S | "
                                               "2:12:2001:200/A:1000.00:995.00:2.00:19.90:2026-04-02:S:S:S | "
                                               "2:12:2002:200/B:500.00:497.50:2.00:9.95:2026-05-05:N:S:S | "
                                               "2:12:2003:200/C:500.00:497.50:2.00:9.95:2026-06-05:N:S:S"));
    EXPECT_EQ(lancamentos(201), QString());
    EXPECT_EQ(lancamentos(202), QString());
    EXPECT_EQ(lancamentos(203).toStdString(), std::string("1:10:-:203:2000.00:2000.00:1.00:20.00:2026-03-05:S:N:S"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_NF_COMERCIO in (204, 205, 206, 207)")), QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select ID_VENDEDOR || ':' || ID_CLIENTE || ':' || NM_CLIENTE || ':' || VL_OPERACAO || ':' ||"
                                " VL_BASE_COMISSAO || ':' || PO_COMISSAO || ':' || VL_COMISSAO || ':' || ST_IRRF || ':' || DT_CREDITO"
                                " from MOV_COMISSAO where ID_ACERTO_COMISSAO = 1")),
              QStringLiteral("10:1:DEVOLUCAO:100.00:100.00:0.00:-100.00:N:2026-03-20"));
    EXPECT_EQ(le(QStringLiteral("select NM_CLIENTE from MOV_COMISSAO where ID_NF_COMERCIO = 200 and TP_REGISTRO = '1'")),
              QStringLiteral("CLI"));

    // A second run posts nothing again; company 9 is posted when asked.
    const QString antes = le(QStringLiteral("select count(*) from MOV_COMISSAO"));
    const finance::ResultadoLancamentoComissao segunda = roda(marco, fimMarco, 1);
    EXPECT_EQ(segunda.lancamentos, 0);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO")), antes);
    const finance::ResultadoLancamentoComissao todas = roda(marco, fimMarco);
    EXPECT_EQ(todas.lancamentos, 2);  // document 204 and settlement 2
    EXPECT_EQ(lancamentos(204).toStdString(), std::string("1:10:-:204:2000.00:2000.00:1.00:20.00:2026-03-05:S:S:S"));
}

// Document 400: seller 10 at 3 % on billing, seller 12 at 2 % on receipt,
// two open installments posted before either is paid. The first is then
// settled as the bank's return settles it: its unpaid posting goes with the
// settlement, and the next run posts it received on the day it was paid,
// leaving the other postings as they were; a run after that posts nothing.
TEST_F(ComissaoLancamentos, AnInstallmentSettledAfterItsPostingIsPostedAgainReceived)
{
    commit({
        documento(400, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT, ID_VENDEDOR2, PO_COMISSAO2, ST_CREDITO_FAT2"),
                  QStringLiteral("10, 3, 'S', 12, 2, 'N'"))
            .replace(QStringLiteral("'2026-03-05'"), QStringLiteral("'2026-01-05'")),
        parcela(4001, 400, "400/A", "1000", "2026-02-05"),
        parcela(4002, 400, "400/B", "1000", "2026-03-05"),
    });
    const QDate janeiro(2026, 1, 1), fimJaneiro(2026, 1, 31);
    EXPECT_EQ(roda(janeiro, fimJaneiro).lancamentos, 3);
    const QString antesDaBaixa = lancamentos(400);
    EXPECT_EQ(antesDaBaixa.toStdString(), std::string("1:10:-:400:2000.00:2000.00:3.00:60.00:2026-01-05:S:S:S | "
                                                      "2:12:4001:400/A:1000.00:1000.00:2.00:20.00:2026-02-05:N:S:S | "
                                                      "2:12:4002:400/B:1000.00:1000.00:2.00:20.00:2026-03-05:N:S:S"));
    const QString chaves = le(QStringLiteral("select list(ID_COMISSAO) from (select ID_COMISSAO from MOV_COMISSAO"
                                             " where ID_FINANCEIRO = 4002 or TP_REGISTRO = '1' and ID_NF_COMERCIO = 400"
                                             " order by ID_COMISSAO)"));

    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        finance::BaixaDocumento b;
        b.idFinanceiro = 4001;
        b.data = QDate(2026, 2, 3);
        b.modoExtrato = finance::BaixaDocumento::Extrato::Informado;
        b.extrato = b.data;
        b.colunas = {{QStringLiteral("VL_BAIXA"), platform::db::dec(dec("1000"))}};
        ASSERT_TRUE(finance::GravaBaixaDocumento(tr, b).baixado);
        tr.commit();
    }
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 4001")), QStringLiteral("0"));

    const finance::ResultadoLancamentoComissao depois = roda(janeiro, fimJaneiro);
    EXPECT_EQ(depois.lancamentos, 1);
    EXPECT_EQ(lancamentos(400).toStdString(), std::string("1:10:-:400:2000.00:2000.00:3.00:60.00:2026-01-05:S:S:S | "
                                                         "2:12:4001:400/A:1000.00:1000.00:2.00:20.00:2026-02-03:S:S:S | "
                                                         "2:12:4002:400/B:1000.00:1000.00:2.00:20.00:2026-03-05:N:S:S"));
    EXPECT_EQ(le(QStringLiteral("select list(ID_COMISSAO) from (select ID_COMISSAO from MOV_COMISSAO"
                                " where ID_FINANCEIRO = 4002 or TP_REGISTRO = '1' and ID_NF_COMERCIO = 400"
                                " order by ID_COMISSAO)")),
              chaves);

    const finance::ResultadoLancamentoComissao terceira = roda(janeiro, fimJaneiro);
    EXPECT_EQ(terceira.lancamentos, 0);
    EXPECT_EQ(terceira.documentos, 0);

    // The open installment split in two ("2. Parcelar"): its posting of the
    // whole amount goes with the split, and the run posts the part and the
    // balance at their own amounts, the seller's share of the document kept.
    commit({QStringLiteral("update MOV_FINANCEIRO set VL_BAIXA = VL_DOCUMENTO where ID_FINANCEIRO = 4002")});
    finance::DadosParcela parte;
    parte.valor = dec("400");
    parte.vencimento = QDate(2026, 3, 20);
    const int idParte = finance::GeraParcelaParcial(4002, parte);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 4002")), QStringLiteral("0"));
    EXPECT_EQ(roda(janeiro, fimJaneiro).lancamentos, 2);
    EXPECT_EQ(le(QStringLiteral("select list(l, ' | ') from (select ID_FINANCEIRO || ':' || VL_OPERACAO || ':' || VL_COMISSAO"
                                " || ':' || DT_CREDITO || ':' || ST_RECEBIMENTO as l from MOV_COMISSAO where TP_REGISTRO = '2'"
                                " and ID_NF_COMERCIO = 400 order by ID_FINANCEIRO)")),
              QStringLiteral("4001:1000.00:20.00:2026-02-03:S | 4002:600.00:12.00:2026-03-05:N | %1:400.00:8.00:2026-03-20:N")
                  .arg(idParte));

    // An installment whose commission was paid keeps the protocol on the
    // row: a part split off it later copies it and is not posted again.
    commit({QStringLiteral("update MOV_FINANCEIRO set ID_COMISSAO_GERADA = 91 where ID_FINANCEIRO = 4001"),
            QStringLiteral("update MOV_COMISSAO set ID_COMISSAO_GERADA = 91 where ID_FINANCEIRO = 4001"),
            QStringLiteral("delete from MOV_COMISSAO where ID_FINANCEIRO = 4001 and ID_COMISSAO_GERADA is null")});
    commit({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                           " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA,"
                           " ID_COMISSAO_GERADA, ID_DOC_ORIGEM) values (4009, '400/A-1', 2, 1, 1, 2, '2026-01-05', '2026-02-05',"
                           " '2026-02-03', 100, 400, 1, 91, 4001)")});
    EXPECT_EQ(roda(janeiro, fimJaneiro).lancamentos, 0);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 4009")), QStringLiteral("0"));
}

// Two workstations run the postings of one period at once: each document
// is posted once.
TEST_F(ComissaoLancamentos, TwoWorkstationsRunningTogetherPostEachDocumentOnce)
{
    QStringList docs;
    for (int i = 0; i < 60; ++i)
        docs << documento(300 + i, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ST_CREDITO_FAT"), QStringLiteral("10, 1, 'S'"))
                    .replace(QStringLiteral("'2026-03-05'"), QStringLiteral("'2026-02-10'"));
    commit(docs);
    std::atomic<int> falhas{0};
    const auto estacao = [&] {
        try {
            Database db;
            db.setDatabaseName(databasePath());
            db.setOptions({});
            db.connect();
            finance::GeraLancamentosComissao(db, {QDate(2026, 2, 1), QDate(2026, 2, 28), 0});
            db.disconnect();
        } catch (...) {
            ++falhas;
        }
    };
    std::thread a(estacao), b(estacao);
    a.join();
    b.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(le(QStringLiteral("select count(*) || ':' || count(distinct ID_NF_COMERCIO) from MOV_COMISSAO"
                                " where ID_NF_COMERCIO between 300 and 359")),
              QStringLiteral("60:60"));
}

}  // namespace lancamentos_comissao
