#include "finance/UnFinanceiroCalculo.h"

#include "finance/UnRegrasFinanceiro.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::ui::Script;
using testsupport::dec;

namespace {

void sqlFinCalc(const QString& s) { testsupport::execute({s}); }

QString leFinCalc(const QString& s)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(s);
    q.open();
    QStringList linhas;
    for (; !q.eof(); q.next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i)
            cols << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asString());
        linhas << cols.join(QLatin1Char('|'));
    }
    return linhas.join(QLatin1Char(';'));
}

const QString kGeracaoRecusada = QStringLiteral(
    "As parcelas não puderam ser geradas automaticamente.\nInforme o plano de pagto ou cadastre as parcelas manualmente.");
const QString kParcelasBaixadas = QStringLiteral(
    "Este documento não pode ser calculado pois existem parcelas já baixadas e foi alterada indevidamente alguma"
    " informação importante do documento, como por exemplo: Destinatário / Remetente, Nossa Zodurad, Valor Total do"
    " Documento, Valor Retido de IR, ISS, PIS, COFINS ou CSLL, Data de Emissão, Plano de Pagto, Valor ou Vencto da 1ª"
    " Parcela, opção de Incluir Frete ou Impostos na 1ª parcela, Forma de Pagto e Conta p/ Cobrança.");
const QString kPerguntaRegerar = QStringLiteral(
    "Existe uma inconsistência nas parcelas de pagamento desta operação. Você pode alterar manualmente as parcelas ou"
    " pedir para o sistema gerar novamente as parcelas. Deseja que o sistema gere as parcelas de forma automática?");

// Company 1, client 2; motives 10 (receipt) and 12 (another receipt), 11
// (payment); payment types 51, 52 (blocked for the commercial side), 53
// (customer balance); operation type 30 a sale of motive 10; plan 1 is
// 3 x 30/60/90. Document 40: 100.00 issued 12/03/2025 on plan 1, type 51,
// account 20.
class FinanceiroCalculo : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const char* base[] = {
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', 'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Cliente', 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, '3', 'Outro', 'OUTRO')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
            "values (10, 'RECEBER', 1, 2)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
            "values (12, 'RECEBER 2', 1, 2)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
            "values (11, 'PAGAR', 1, 1)",
            "delete from FIX_TP_PAGTO where ID_TP_PAGTO in (51, 52, 53)",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (51, 'A PRAZO')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_BLOQUEIO_COMERCIAL) values (52, 'CARTAO', 'S')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (53, 'SALDO', -454)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (20, 'BANCO', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_MOTIVO_FINANC) values (30, 'V', 'VENDA', 2, 10)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2, QT_PRAZO3) "
            "values (1, '30/60/90', 3, 30, 60, 90)",
        };
        for (const char* c : base)
            sqlFinCalc(QString::fromUtf8(c));
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "MOV_NF_COMERCIO"})
            sqlFinCalc(QStringLiteral("delete from ") + QString::fromLatin1(t));
        sqlFinCalc(QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N',"
                                  " ST_AVISO_PENDENCIA_FINANCEIRA = 'N' where ID_PARAMETRO = 1"));
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        dm = std::make_unique<TdmFinanceiro>();
        dmFinanceiro = dm.get();
        finance::InstalaRegrasFinanceiro(*dm);
        Script::install();
        Script::clearShown();
        sqlFinCalc(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, "
                                  "ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, ID_PLANO_PAGTO, ID_TP_PAGTO, ID_CONTA, "
                                  "VL_FINANCEIRO, VL_TOTAL_NF, VL_LIQUIDO, ID_TP_MOV_ESTOQUE) values (40, 1, 2, 30, 1, "
                                  "'2025-03-12', 1, 51, 20, 100, 100, 100, 2)"));
        lembradas = finance::LeParcelasLembradas(shared::mainConnection().IBTransaction, 40);
    }

    void TearDown() override
    {
        Script::uninstall();
        dmFinanceiro = nullptr;
        dm.reset();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void cabecalhoFin(const QString& set)
    {
        sqlFinCalc(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = 40").arg(set));
    }

    // Installment of 50.00 of the document; `extra` sets more columns.
    static void parcelaFin(int id, const QString& extra = {})
    {
        sqlFinCalc(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, "
                                  "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_TP_PAGTO, "
                                  "ID_CONTA, NO_DOCUMENTO, ID_SITUACAO_COBRANCA) values (%1, 40, 2, 1, 10, 2, '2025-03-12', "
                                  "'2025-04-12', 50, 51, 20, '/%1', 0)")
                       .arg(id));
        if (!extra.isEmpty())
            sqlFinCalc(QStringLiteral("update MOV_FINANCEIRO set %1 where ID_FINANCEIRO = %2").arg(extra).arg(id));
    }

    // Runs the step; the refusal's text (empty when it went through).
    QString validaFin(const QString& stFinanceiro = QStringLiteral("S"))
    {
        Script::clearShown();
        ctx = finance::ContextoFinanceiroCalculo{stFinanceiro, &lembradas, {}};
        fiscal::DecisoesCalculo decisoes;
        try {
            finance::ValidaFinanceiroCalculo(shared::mainConnection().IBTransaction, 40, ctx, decisoes);
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("(silent)") : Script::shown().back().text;
        }
        return QString();
    }

    static QStringList mostradas()
    {
        QStringList r;
        for (const auto& m : Script::shown())
            r << m.text;
        return r;
    }

    static QString parcelasFin()
    {
        return leFinCalc(QStringLiteral("select NO_DOCUMENTO || '|' || VL_DOCUMENTO from MOV_FINANCEIRO"
                                        " where ID_NF_COMERCIO = 40 order by NO_DOCUMENTO"));
    }

    std::unique_ptr<TdmFinanceiro> dm;
    finance::ParcelasLembradas lembradas;
    finance::ContextoFinanceiroCalculo ctx;
};

TEST_F(FinanceiroCalculo, NomesDasDivergencias)
{
    EXPECT_EQ(finance::RetornaNomeCampoFinanceiro(1), QStringLiteral("Remet./Dest."));
    EXPECT_EQ(finance::RetornaNomeCampoFinanceiro(8), QStringLiteral("Parâmetros da 1ª Parcela"));
    EXPECT_EQ(finance::RetornaNomeCampoFinanceiro(12), QStringLiteral("Tipo de Movimento Financeiro"));
    EXPECT_EQ(finance::RetornaNomeCampoFinanceiro(0), QString());
    EXPECT_EQ(finance::RetornaNomeCampoFinanceiro(13), QString());
    auto& tr = shared::mainConnection().IBTransaction;
    EXPECT_EQ(finance::RetornaBloqueioComercialTipoPagto(tr, 52), QStringLiteral("S"));
    EXPECT_EQ(finance::RetornaBloqueioComercialTipoPagto(tr, 999), QString());
}

TEST_F(FinanceiroCalculo, RecusasSemDivergencia)
{
    struct Caso {
        const char* nome;
        const char* stFinanceiro;
        const char* cabecalho;  // SET list, or empty
        int parcelas;           // installments of 50.00
        const char* parcelaExtra;
        QString esperado;
        bool erro;
    };
    const Caso casos[] = {
        {"tipo sem financeiro com parcelas", "N", "", 2, "",
         QStringLiteral("Esta operação não permite movimento financeiro. Exclua as parcelas deste documento."), true},
        {"sem plano e sem parcelas", "S", "ID_PLANO_PAGTO = 0", 0, "", kGeracaoRecusada, true},
        {"sem plano, parcelas à mão", "S", "ID_PLANO_PAGTO = 0", 2, "", QString(), false},
        {"tipo de movimento diferente", "S", "", 2, "ID_TP_MOV_FINANC = 1",
         QStringLiteral("O Tipo de Movimento Financeiro das parcelas não pode ser diferente do Motivo do Movimento"
                        " Financeiro da Natureza da Operação. Exclua as parcelas para que sejam criadas com o Motivo de"
                        " Movimento correto."),
         false},
        {"forma bloqueada sem divergência passa", "S", "ID_TP_PAGTO = 52", 2, "ID_TP_PAGTO = 52", QString(), false},
        {"valor mudou sem plano", "S", "ID_PLANO_PAGTO = 0, VL_FINANCEIRO = 120", 2, "", kGeracaoRecusada, false},
    };
    for (const Caso& c : casos) {
        sqlFinCalc(QStringLiteral("delete from MOV_FINANCEIRO"));
        cabecalhoFin(QStringLiteral("ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51, VL_FINANCEIRO = 100"));
        if (*c.cabecalho)
            cabecalhoFin(QString::fromLatin1(c.cabecalho));
        lembradas = finance::LeParcelasLembradas(shared::mainConnection().IBTransaction, 40);
        for (int i = 1; i <= c.parcelas; ++i)
            parcelaFin(i, QString::fromLatin1(c.parcelaExtra));
        EXPECT_EQ(validaFin(QString::fromLatin1(c.stFinanceiro)), c.esperado) << c.nome;
        EXPECT_EQ(ctx.sRetorno == QStringLiteral("Erro"), c.erro) << c.nome;
        EXPECT_EQ(leFinCalc(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QString::number(c.parcelas)) << c.nome;
    }
}

TEST_F(FinanceiroCalculo, MotivoDiferenteSoAvisa)
{
    parcelaFin(1);
    parcelaFin(2, QStringLiteral("ID_MOTIVO_FINANC = 12"));
    EXPECT_EQ(validaFin(), QString());
    ASSERT_EQ(mostradas().size(), 1);
    EXPECT_TRUE(mostradas().front().startsWith(QStringLiteral("O Motivo do Movimento Financeiro de algumas parcelas")));
}

TEST_F(FinanceiroCalculo, DestinatarioTrocadoPerguntaERegera)
{
    parcelaFin(1);
    parcelaFin(2);
    cabecalhoFin(QStringLiteral("ID_DESTINATARIO_REMETENTE = 3"));
    Script::queueAnswer(platform::ui::No);
    EXPECT_EQ(validaFin(), kPerguntaRegerar);
    EXPECT_EQ(mostradas(), (QStringList{QStringLiteral("A informação (Remet./Dest.) está divergente das parcelas para pagamento."),
                                        kPerguntaRegerar}));
    EXPECT_EQ(parcelasFin(), QStringLiteral("/1|50.00;/2|50.00"));

    // The remembered recipient took the new value, but the rows still
    // point to the former one: asked again, Yes regenerates from the plan.
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_EQ(validaFin(), QString());
    EXPECT_EQ(parcelasFin(), QStringLiteral("/A|33.33;/B|33.33;/C|33.34"));
    EXPECT_EQ(leFinCalc(QStringLiteral("select distinct ID_PESSOA from MOV_FINANCEIRO")), QStringLiteral("3"));
    EXPECT_EQ(lembradas.idParcCliente, 3);

    // A second run right after finds nothing to say.
    EXPECT_EQ(validaFin(), QString());
    EXPECT_EQ(mostradas(), QStringList());
}

TEST_F(FinanceiroCalculo, DivergenciaComParcelaBaixadaOuBloqueadaRecusa)
{
    struct Caso {
        const char* nome;
        const char* cabecalho;
        const char* parcela2;
        QString esperado;
    };
    const Caso casos[] = {
        {"valor com baixada", "VL_FINANCEIRO = 120", "DT_BAIXA = '2025-03-20', VL_BAIXA = 50", kParcelasBaixadas},
        {"plano mudou com baixada", "", "DT_BAIXA = '2025-03-20', VL_BAIXA = 50", kParcelasBaixadas},
        {"valor com bloqueada", "VL_FINANCEIRO = 120", "ID_TP_PAGTO = 52",
         QStringLiteral("Este documento não pode ser calculado pois existem parcelas com bloqueio comercial.")},
        {"forma do cabeçalho bloqueada", "VL_FINANCEIRO = 120, ID_TP_PAGTO = 52", "",
         QStringLiteral("Não permite gerar parcela com forma de pagamento bloqueado para o departamento comercial.")},
    };
    for (const Caso& c : casos) {
        sqlFinCalc(QStringLiteral("delete from MOV_FINANCEIRO"));
        cabecalhoFin(QStringLiteral("VL_FINANCEIRO = 100, ID_TP_PAGTO = 51"));
        lembradas = finance::LeParcelasLembradas(shared::mainConnection().IBTransaction, 40);
        lembradas.Mudou_Plano_Pagto = QByteArray(c.nome).startsWith("plano");
        if (*c.cabecalho)
            cabecalhoFin(QString::fromLatin1(c.cabecalho));
        lembradas.idParcFormaPagto = 51;
        parcelaFin(1);
        parcelaFin(2, QString::fromLatin1(c.parcela2));
        EXPECT_EQ(validaFin(), c.esperado) << c.nome;
        EXPECT_EQ(leFinCalc(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("2")) << c.nome;
    }
}

TEST_F(FinanceiroCalculo, RetencaoSoComParcelasRetidas)
{
    cabecalhoFin(QStringLiteral("VL_RETENCAO_ISS = 2.004"));
    parcelaFin(1);
    parcelaFin(2);
    // Generated rows carry no retention: nothing to compare.
    EXPECT_EQ(validaFin(), QString());
    // A row with a retention: 2.00 agrees, 3.00 diverges.
    sqlFinCalc(QStringLiteral("update MOV_FINANCEIRO set VL_ISS_RETIDO = 2 where ID_FINANCEIRO = 1"));
    EXPECT_EQ(validaFin(), QString());
    sqlFinCalc(QStringLiteral("update MOV_FINANCEIRO set VL_ISS_RETIDO = 3 where ID_FINANCEIRO = 1"));
    Script::queueAnswer(platform::ui::No);
    EXPECT_EQ(validaFin(), kPerguntaRegerar);
    EXPECT_EQ(mostradas().value(0), QStringLiteral("A informação (Impostos Retidos) está divergente das parcelas para pagamento."));
}

TEST_F(FinanceiroCalculo, SemParcelasGeraDoPlano)
{
    EXPECT_EQ(validaFin(), QString());
    EXPECT_EQ(parcelasFin(), QStringLiteral("/A|33.33;/B|33.33;/C|33.34"));
    // Nothing committed: a later refusal of the calculation takes them back.
    EXPECT_EQ(testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                    QStringLiteral("select count(*) from MOV_FINANCEIRO")),
              QStringLiteral("0"));
}

TEST_F(FinanceiroCalculo, SaldoDeCreditoDoCliente)
{
    struct Caso {
        int tpMov;
        const char* valor;
        QString esperado;
    };
    const Caso casos[] = {
        {1, "1234.5", QStringLiteral("Este cliente tem um crédito de R$ 1.234,50 que pode ser utilizado para pagamento")},
        {2, "80", QStringLiteral("Este cliente ficou com um saldo NEGATIVO de R$ 80,00 que precisa ser regularizado.")},
    };
    for (const Caso& c : casos) {
        sqlFinCalc(QStringLiteral("delete from MOV_FINANCEIRO"));
        sqlFinCalc(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                                  "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_TP_PAGTO, "
                                  "ID_SITUACAO_COBRANCA) values (90, 2, 1, 10, %1, '2025-01-10', '2025-01-10', "
                                  "'2025-01-10', %2, %2, 53, 0)")
                       .arg(c.tpMov)
                       .arg(QLatin1String(c.valor)));
        Script::clearShown();
        fiscal::DecisoesCalculo decisoes;
        finance::AvisaSaldoCreditoCliente(shared::mainConnection().IBTransaction, 2, 1, decisoes);
        EXPECT_EQ(mostradas(), QStringList{c.esperado}) << c.tpMov;
    }
    sqlFinCalc(QStringLiteral("delete from MOV_FINANCEIRO"));
    Script::clearShown();
    fiscal::DecisoesCalculo decisoes;
    finance::AvisaSaldoCreditoCliente(shared::mainConnection().IBTransaction, 2, 1, decisoes);
    EXPECT_TRUE(mostradas().isEmpty());
}

TEST_F(FinanceiroCalculo, PendenciasDoClienteEEntradasDoFornecedor)
{
    auto& tr = shared::mainConnection().IBTransaction;
    parcelaFin(1, QStringLiteral("DT_VENCTO = '2025-03-01'"));
    parcelaFin(2, QStringLiteral("DT_VENCTO = '2025-03-10'"));
    parcelaFin(3, QStringLiteral("DT_VENCTO = '2025-03-10', DT_BAIXA = '2025-03-10', VL_BAIXA = 50"));
    parcelaFin(4, QStringLiteral("DT_VENCTO = '2025-03-01', ID_TP_MOV_FINANC = 1"));
    EXPECT_EQ(finance::ContaPendenciasCliente(tr, 2, QDate(2025, 3, 10)), 1);
    EXPECT_EQ(finance::ContaPendenciasCliente(tr, 2, QDate(2025, 3, 11)), 2);
    EXPECT_EQ(finance::PerguntaPendenciasCliente(2),
              QStringLiteral("Existem 2 pendência(s) financeira(s) deste cliente.\n Consultar Histórico Financeiro?"));
    sqlFinCalc(QStringLiteral("update TAB_PARAMETRO set ST_AVISO_PENDENCIA_FINANCEIRA = 'S' where ID_PARAMETRO = 1"));
    EXPECT_EQ(finance::ContaPendenciasCliente(tr, 2, QDate(2025, 3, 11)), 0);

    EXPECT_EQ(finance::ContaEntradasPendentesFornecedor(tr, 2), 0);
    cabecalhoFin(QStringLiteral("ID_TP_MOV_ESTOQUE = 3"));
    EXPECT_EQ(finance::ContaEntradasPendentesFornecedor(tr, 2), 1);
}

}  // namespace
