#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnPadroesFinanceiro.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;
using platform::ui::Script;
using testsupport::dec;

namespace {

void commitBaixa() { shared::mainConnection().IBTransaction.commit(); }

// Person 2 (client with an account, due day 10, principal 80 and motive 10),
// person 3 (nothing). Motive 10 receipt, 12 transfer. Account 20 with its
// collection instructions, 21 without.
class BaixaFinanceiro : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', "
                           "'NOSSA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_CONTA, DIA_VENCIMENTO, "
                           "VL_DOCUMENTO, ID_MOTIVO_FINANC, ID_EMPRESA_PARA_FINANCEIRO, DS_HISTORICO) values (2, '2', 'Cliente', "
                           "'CLIENTE', 20, 10, 80, 10, 1, 'DA PESSOA')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, '3', 'Outro', 'OUTRO')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "DS_HISTORICO, VL_BRUTO_DOCUMENTO) values (10, 'RECEBER', 1, 4, 'DO MOTIVO', 99)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (12, 'TRANSF', 1, 1, 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_EDI_INSTRUCOES_COBRANCA_1, "
                           "NO_EDI_DIAS_INSTRUCAO_1, CD_EDI_ESPECIE_TITULO, DS_INSTRUCAO_COB) values (20, 'BANCO', 1, 7, 5, 'DM', "
                           "'NAO RECEBER APOS VENCTO')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (21, 'CAIXA', 1)"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N' "
                           "where ID_PARAMETRO = 1"),
        });
        commitBaixa();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO"), QStringLiteral("delete from MOV_CONTA"),
                              QStringLiteral("delete from MOV_LOG_CONTROLE")});
        commitBaixa();
        shared::setLogUserSource([] { return 7; });
        dm = std::make_unique<TdmFinanceiro>();
        finance::InstalaRegrasFinanceiro(*dm);
        finance::InstalaRegrasContaCorrente(*dm);
        Script::clearShown();
    }

    void TearDown() override
    {
        dm.reset();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    DataSet& abre(int id)
    {
        auto& ds = dm->IBQ_Financeiro;
        ds.close();
        ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = %1").arg(id));
        ds.open();
        return ds;
    }

    // An open receivable of person 2 on account 20, due 20/05/2026.
    static QString documento(int id, const char* valor, const QString& mais = {}, const QString& maisValores = {})
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_MOV_CONTA, ID_CONTA%3)"
                              " values (%1, 'D%1', 2, 1, 10, 2, '2026-05-01', '2026-05-20', %2, 0, 0, 20%4)")
            .arg(id)
            .arg(QLatin1String(valor))
            .arg(mais.isEmpty() ? QString() : QStringLiteral(", ") + mais)
            .arg(maisValores.isEmpty() ? QString() : QStringLiteral(", ") + maisValores);
    }

    // Committed state only.
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }

    static bool recusa(const std::function<void()>& f)
    {
        try {
            f();
            return false;
        } catch (const platform::SilentAbort&) {
            return true;
        }
    }

    std::unique_ptr<TdmFinanceiro> dm;
};

TEST(DiaVencimento, ThisMonthNextMonthOrTheMonthsLastDay)
{
    struct Caso {
        int dia;
        QDate referencia, esperado;
    } casos[] = {
        {10, QDate(2026, 3, 15), QDate(2026, 4, 10)},
        {10, QDate(2026, 3, 5), QDate(2026, 3, 10)},
        {31, QDate(2026, 4, 2), QDate(2026, 4, 30)},
        {31, QDate(2026, 1, 31), QDate(2026, 1, 31)},
        {5, QDate(2026, 12, 20), QDate(2027, 1, 5)},
        {30, QDate(2028, 2, 10), QDate(2028, 2, 29)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(finance::DiaVencimento(c.dia, c.referencia), c.esperado) << c.dia << " " << c.referencia.toString().toStdString();
}

TEST(MensagemDataTexto, DaysWeekdayAndSituationBySide)
{
    using finance::CorTexto;
    const QDate hoje(2026, 5, 13);  // a Wednesday
    struct Caso {
        QDate vencto, baixa;
        int lado;
        const char* dias;
        CorTexto corDias;
        const char* situacao;
        CorTexto corSituacao;
    } casos[] = {
        {QDate(2026, 5, 11), QDate(2026, 5, 13), 1, "Atrasado em 2 Dias", CorTexto::Vermelho, "Conta Paga", CorTexto::Preto},
        {QDate(2026, 5, 14), QDate(2026, 5, 13), 2, "Adiantado em um Dia", CorTexto::Verde, "Conta Recebida", CorTexto::Azul},
        {QDate(2026, 5, 13), QDate(), 4, "Vence Hoje", CorTexto::Azul, "A Receber a Confirmar", CorTexto::Verde},
        {QDate(2026, 5, 12), QDate(), 3, "Venceu Ontem", CorTexto::Vermelho, "A Pagar a Confirmar", CorTexto::Vermelho},
        {QDate(2026, 5, 14), QDate(), 8, "Vencerá Amanhã", CorTexto::Oliva, "A Receber Antecipado", CorTexto::Verde},
        {QDate(2026, 5, 20), QDate(), 5, "Vencerá em 7 dias", CorTexto::Verde, "A Pagar sem Movimento", CorTexto::Vermelho},
    };
    for (const Caso& c : casos) {
        const finance::TextosData t = finance::MensagemData(c.vencto, QDate(2026, 5, 1), c.baixa, c.lado, hoje);
        EXPECT_EQ(t.dias, QString::fromUtf8(c.dias));
        EXPECT_EQ(t.corDias, c.corDias) << c.dias;
        EXPECT_EQ(t.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(t.corSituacao, c.corSituacao) << c.situacao;
    }
    const finance::TextosData quatro = finance::MensagemData(QDate(2026, 5, 13), QDate(), QDate(), 4, hoje);
    EXPECT_EQ(quatro.rotuloPessoa, QStringLiteral("Devedor"));
    EXPECT_EQ(quatro.rotuloBaixa, QStringLiteral("Receber"));

    // A Sunday: red weekday, not a business day; moved to Monday it is one.
    const finance::TextosData domingo = finance::MensagemData(QDate(2026, 5, 17), QDate(2026, 5, 1), QDate(), 1, hoje);
    EXPECT_EQ(domingo.diaSemana, QStringLiteral("Domingo"));
    EXPECT_EQ(domingo.corDiaSemana, CorTexto::Vermelho);
    EXPECT_TRUE(domingo.feriado);
    EXPECT_EQ(domingo.prazo, 16);
    EXPECT_FALSE(finance::MensagemData(QDate(2026, 5, 18), QDate(), QDate(), 1, hoje).feriado);
    // A side outside 1..8 says nothing about the situation.
    EXPECT_FALSE(finance::MensagemData(QDate(2026, 5, 18), QDate(), QDate(), 9, hoje).comSituacao);
}

TEST(ValoresBaixa, PercentagesVariationAndCreditNotice)
{
    EXPECT_EQ(finance::textoPercentual(finance::CalculaPercentual(dec("20.00"), dec("200.00"))), QStringLiteral("10,00%"));
    EXPECT_EQ(finance::textoPercentual(finance::CalculaPercentual(dec("20.00"), Decimal())), QStringLiteral("0,00%"));
    EXPECT_EQ(finance::CalculaPercentual(dec("1.00"), dec("3.00")), dec("33.3333"));

    EXPECT_EQ(finance::textoVariacaoValor(dec("25.0000")), QStringLiteral("Aumentou 25,00% sobre o valor anterior"));
    EXPECT_EQ(finance::textoVariacaoValor(dec("-12.5")), QStringLiteral("Reduziu 12,50% sobre o valor anterior"));
    EXPECT_EQ(finance::textoVariacaoValor(Decimal()), QStringLiteral("Manteve o valor anterior"));
    EXPECT_EQ(finance::textoVariacaoValor(std::nullopt), QStringLiteral("Não existem valores anteriores"));

    EXPECT_EQ(finance::mensagemSaldoCredito(dec("-50.00"), QStringLiteral("NOSSA")),
              QStringLiteral("Este cliente ficou com um saldo NEGATIVO de R$ 50,00 com a NOSSA, que precisa ser regularizado."));
    EXPECT_TRUE(finance::mensagemSaldoCredito(dec("1234.5"), QStringLiteral("NOSSA")).contains(QStringLiteral("crédito de R$ 1.234,50")));
}

TEST_F(BaixaFinanceiro, PersonDefaultsFillOnlyWhatIsMissing)
{
    const QDate hoje(2026, 3, 15);
    auto& ds = abre(-1);
    ds.insert();
    finance::PadroesPessoa(shared::mainConnection().IBTransaction, ds, 2, hoje);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CONTA")).asInteger(), 20);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_EDI_INSTRUCOES_COBRANCA_1")).asInteger(), 7);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CD_EDI_ESPECIE_TITULO")).asString().trimmed(), QStringLiteral("DM"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_EDI_INSTRUCOES_COBRANCA")).asString(), QStringLiteral("NAO RECEBER APOS VENCTO"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ST_EDI_GERAR_ARQUIVO")).asString(), QStringLiteral("S"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DT_VENCTO")).asDate(), QDate(2026, 4, 10));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(), hoje);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), dec("80"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_HISTORICO")).asString(), QStringLiteral("DA PESSOA"));
    // The person's motive brings its side.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_MOTIVO_FINANC")).asInteger(), 10);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_TP_MOV_FINANC")).asInteger(), 4);
    ds.cancel();

    // A set account and principal stay.
    ds.insert();
    poe(ds, "ID_CONTA", 21);
    poe(ds, "VL_DOCUMENTO", QVariant::fromValue(dec("15.00")));
    finance::PadroesPessoa(shared::mainConnection().IBTransaction, ds, 2, hoje);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_CONTA")).asInteger(), 21);
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("ID_EDI_INSTRUCOES_COBRANCA_1")).isNull());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), dec("15.00"));
    // The motive keeps a principal already there.
    finance::PadroesMotivo(shared::mainConnection().IBTransaction, ds, 10, hoje);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), dec("15.00"));
    ds.cancel();
}

TEST_F(BaixaFinanceiro, TypedPaidAmountIsBookedAsAdditionOrDeduction)
{
    struct Caso {
        const char* digitado;
        const char* acrescimos;
        const char* reducoes;
    } casos[] = {{"105.00", "5.00", "0"}, {"90.00", "0", "10.00"}, {"100.00", "0", "0"}};
    testsupport::execute({documento(1, "100")});
    commitBaixa();
    for (const Caso& c : casos) {
        auto& ds = abre(1);
        ds.edit();
        poe(ds, "VL_BAIXA", QVariant::fromValue(dec(c.digitado)));
        finance::CalcularValorDescontoAcrescimoBaixa(ds, dec("100.00"));
        EXPECT_EQ(valor(ds, "VL_OUTROS_ACRESCIMOS"), dec(c.acrescimos)) << c.digitado;
        EXPECT_EQ(valor(ds, "VL_OUTRAS_REDUCOES"), dec(c.reducoes)) << c.digitado;
        EXPECT_EQ(finance::valorPago(ds), dec(c.digitado));
        ds.cancel();
    }
}

TEST_F(BaixaFinanceiro, VariationAgainstThePreviousDocument)
{
    testsupport::execute({
        documento(1, "250"),
        documento(2, "200"),
        documento(3, "0"),
        documento(4, "10"),
        documento(5, "180"),
        QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = current_date - 40 where ID_FINANCEIRO in (2, 3)"),
        QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = current_date - 60 where ID_FINANCEIRO = 5"),
        QStringLiteral("update MOV_FINANCEIRO set ID_PESSOA = 3 where ID_FINANCEIRO in (3, 4)"),
    });
    commitBaixa();
    auto& tr = shared::mainConnection().IBTransaction;
    EXPECT_EQ(finance::textoVariacaoValor(finance::CalculaVariacaoValor(tr, 1, dec("250"))),
              QStringLiteral("Aumentou 25,00% sobre o valor anterior"));
    // Person 3's previous principal is 0: nothing to compare with.
    EXPECT_EQ(finance::textoVariacaoValor(finance::CalculaVariacaoValor(tr, 4, dec("10"))), QStringLiteral("Não existem valores anteriores"));
}

TEST_F(BaixaFinanceiro, SettlementPostsTheDateAndTheNetAmount)
{
    testsupport::execute({documento(1, "100", QStringLiteral("VL_DESCONTO"), QStringLiteral("10"))});
    commitBaixa();
    abre(1);
    finance::ConfirmaBaixa(*dm, QDate(2026, 5, 18));
    EXPECT_EQ(le(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = 1")), QStringLiteral("18/05/2026"));
    EXPECT_EQ(Decimal::fromSql(le(QStringLiteral("select vl_baixa from mov_financeiro where id_financeiro = 1"))), dec("90"));

    // Without an account it is refused and stays open.
    testsupport::execute({documento(2, "100"), QStringLiteral("update MOV_FINANCEIRO set ID_CONTA = null where ID_FINANCEIRO = 2")});
    commitBaixa();
    abre(2);
    EXPECT_TRUE(recusa([&] { finance::ConfirmaBaixa(*dm, QDate(2026, 5, 18)); }));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Informe a Conta Corrente para Débito/Crédito"));
    EXPECT_EQ(le(QStringLiteral("select coalesce(cast(dt_baixa as varchar(10)), 'aberto') from mov_financeiro where id_financeiro = 2")),
              QStringLiteral("aberto"));
}

TEST_F(BaixaFinanceiro, SettledElsewhereFirstIsRefusedAndWritesNothing)
{
    testsupport::execute({documento(1, "100")});
    commitBaixa();
    auto& ds = abre(1);
    ASSERT_TRUE(nulo(ds, "DT_BAIXA"));
    // Another workstation settles it meanwhile.
    {
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.connect();
        platform::db::Transaction tr(&outra);
        platform::db::exec(tr, QStringLiteral("update mov_financeiro set dt_baixa = '2026-05-02', vl_baixa = 100 where id_financeiro = 1"));
        tr.commit();
        outra.disconnect();
    }
    EXPECT_TRUE(recusa([&] { finance::ConfirmaBaixa(*dm, QDate(2026, 5, 18)); }));
    EXPECT_EQ(le(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = 1")), QStringLiteral("02/05/2026"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_log_controle")), QStringLiteral("0"));
}

TEST_F(BaixaFinanceiro, FailureAmongGroupedDocumentsLeavesEverythingOpen)
{
    testsupport::execute({
        QStringLiteral("create exception E_TESTE_AGRUPADO 'falha no agrupado'"),
    });
    commitBaixa();
    testsupport::execute({QStringLiteral("create trigger TR_TESTE_AGRUPADO for MOV_FINANCEIRO before update as begin"
                                         " if (new.ID_FINANCEIRO = 52 and coalesce(new.VL_BAIXA, 0) <> 0) then exception"
                                         " E_TESTE_AGRUPADO; end")});
    commitBaixa();
    testsupport::execute({
        documento(50, "100"),
        documento(51, "50", QStringLiteral("ID_DOC_ORIGEM, DT_BAIXA, VL_BAIXA"), QStringLiteral("50, '2026-05-01', 0")),
        documento(52, "50", QStringLiteral("ID_DOC_ORIGEM, DT_BAIXA, VL_BAIXA"), QStringLiteral("50, '2026-05-01', 0")),
    });
    commitBaixa();
    abre(50);
    EXPECT_ANY_THROW(finance::ConfirmaBaixa(*dm, QDate(2026, 5, 18)));
    EXPECT_EQ(le(QStringLiteral("select coalesce(cast(dt_baixa as varchar(10)), 'aberto') from mov_financeiro where id_financeiro = 50")),
              QStringLiteral("aberto"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_financeiro where id_doc_origem = 50 and dt_baixa = '2026-05-01'"
                                " and coalesce(vl_baixa, 0) = 0")),
              QStringLiteral("2"));
    testsupport::execute({QStringLiteral("drop trigger TR_TESTE_AGRUPADO")});
    commitBaixa();

    // Without the fault the same settlement settles all three together.
    abre(50);
    finance::ConfirmaBaixa(*dm, QDate(2026, 5, 18));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_financeiro where dt_baixa = '2026-05-18'")), QStringLiteral("3"));
}

TEST_F(BaixaFinanceiro, CancellingClearsTheDatesAndLogsTheOldOne)
{
    testsupport::execute({
        documento(1, "100", QStringLiteral("DT_BAIXA, DT_EXTRATO, VL_BAIXA"), QStringLiteral("'2024-03-10', '2024-03-11', 100")),
        documento(2, "100", QStringLiteral("DT_BAIXA, VL_BAIXA"), QStringLiteral("'2024-03-10', 100")),
        documento(3, "100", QStringLiteral("DT_BAIXA, VL_BAIXA"), QStringLiteral("'2024-03-10', 100")),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO,"
                       " ID_MOV_FINANC) values (70, 20, '2024-03-10', 1, 2, 100, 2)"),
        QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = 70 where ID_FINANCEIRO = 2"),
        QStringLiteral("update MOV_FINANCEIRO set ID_MOTIVO_FINANC = 12 where ID_FINANCEIRO = 3"),
        documento(4, "100", QStringLiteral("DT_BAIXA, VL_BAIXA"), QStringLiteral("'2024-03-10', 100")),
        // The commission of the receipts: document 1's received and open to
        // payment, document 4's already paid.
        QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_FINANCEIRO, ID_VENDEDOR, ST_RECEBIMENTO, DT_CREDITO, ST_CANCELADA,"
                       " ST_ENTREGA) values ('2', 1, 10, 'S', '2024-03-10', 'N', 'S')"),
        QStringLiteral("insert into MOV_COMISSAO (TP_REGISTRO, ID_FINANCEIRO, ID_VENDEDOR, ST_RECEBIMENTO, DT_CREDITO, ST_CANCELADA,"
                       " ST_ENTREGA, ID_COMISSAO_GERADA) values ('2', 4, 10, 'S', '2024-03-10', 'N', 'S', 5)"),
    });
    commitBaixa();
    abre(1);
    finance::CancelaBaixa(*dm);
    // Nothing was received after all: the posting that said so goes, and the
    // next posting run posts the installment open. A paid one stays.
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_comissao where id_financeiro = 1")), QStringLiteral("0"));
    abre(4);
    finance::CancelaBaixa(*dm);
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_comissao where id_financeiro = 4")), QStringLiteral("1"));
    abre(1);
    EXPECT_EQ(le(QStringLiteral("select coalesce(cast(dt_baixa as varchar(10)), '-') || coalesce(cast(dt_extrato as varchar(10)), '-')"
                                " from mov_financeiro where id_financeiro = 1")),
              QStringLiteral("--"));
    EXPECT_EQ(le(QStringLiteral("select ds_log_observacao from mov_log_controle where id_log_evento = 25 and id_log_registro = 1")),
              QStringLiteral("10/03/2024 ==> Nulo"));
    EXPECT_TRUE(nulo(dm->IBQ_Financeiro, "DT_BAIXA"));

    for (int id : {2, 3}) {
        abre(id);
        EXPECT_TRUE(recusa([&] { finance::CancelaBaixa(*dm); })) << id;
        EXPECT_EQ(le(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = %1").arg(id)), QStringLiteral("10/03/2024"));
    }
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_log_controle")), QStringLiteral("2"));
}

TEST_F(BaixaFinanceiro, SecondMovementForOneDocumentIsRefused)
{
    testsupport::execute({documento(1, "100", QStringLiteral("DT_BAIXA, VL_BAIXA"), QStringLiteral("'2026-05-18', 100"))});
    commitBaixa();
    // This workstation starts the document's movement ...
    auto& mov = dm->IBQ_MOV_CONTA;
    mov.close();
    mov.setSql(QStringLiteral("select * from mov_conta where id_mov_conta = -1"));
    mov.open();
    mov.insert();
    poe(mov, "ID_CONTA", 20);
    poe(mov, "DT_MOVIMENTO", QDate(2026, 5, 18));
    poe(mov, "ID_MOTIVO_CONTA", 1);
    poe(mov, "ID_TP_MOV_CONTA", 2);
    poe(mov, "VL_MOVIMENTO", QVariant::fromValue(dec("100")));
    poe(mov, "ID_MOV_FINANC", 1);
    // ... while another one makes and links its own first.
    {
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.connect();
        platform::db::Transaction tr(&outra);
        platform::db::exec(tr, QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                                              " VL_MOVIMENTO, ID_MOV_FINANC) values (900, 20, '2026-05-18', 1, 2, 100, 1)"));
        platform::db::exec(tr, QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = 900 where ID_FINANCEIRO = 1"));
        tr.commit();
        outra.disconnect();
    }
    EXPECT_TRUE(recusa([&] { finance::SalvaMovConta(*dm); }));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_conta where id_mov_financ = 1")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select id_mov_conta from mov_financeiro where id_financeiro = 1")), QStringLiteral("900"));
}

}  // namespace
