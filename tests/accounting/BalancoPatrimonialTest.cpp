#include "accounting/UnBalancoPatrimonial.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using platform::Decimal;
using namespace accounting;

namespace {

Decimal dec2(const char* v) { return Decimal::fromSql(QString::fromLatin1(v)); }

// Own companies A (9001, expected default 2 %) and B (9002). February
// 2024, month's end E = 29/02/2024.
//   accounts: 9501 of A, balance 800 at E; 9502 of B, 500.
//   A's receivables: overdue 640 and 1 (settled after E); due E+30 10,
//   E+31 20, E+90 40, E+91 80; one issued after E and one settled before
//   E count nowhere. B: 5 due E+10. A's payables: 300 due in March, the
//   rent (fixed expense) of 100 due 28/02.
//   stock of A: 10 units of 9801 (resale, a sales-goal type) at 10.00 and
//   one machine 9802 (fixed asset type 9702) at 5000.00.
//   A's sales: 150 cash (10 units of 9801 at 15.00), 300 on term, 70 on
//   one instalment at 30 days, 50 cash returned; an unissued exit with one
//   unit of 9801; a purchase of 200 (ICMS 18); freight (variable
//   expense) 30; exchange variations +40 and -100.
class BalancoPatrimonial : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const auto fin = [](int id, int tipo, int empresa, int motivo, const char* emissao, const char* vencto, const char* baixa,
                            const char* valor, const char* cambial = "null") {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, VL_VARIACAO_CAMBIAL,"
                                  " ID_SITUACAO_COBRANCA) values (%1, 'D%1', %2, 9010, %3, %4, '%5', '%6', %7, %8, %8, %9, 0)")
                .arg(id)
                .arg(tipo)
                .arg(empresa)
                .arg(motivo)
                .arg(QLatin1String(emissao), QLatin1String(vencto),
                     QString::fromLatin1(baixa).isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(QLatin1String(baixa)),
                     QLatin1String(valor), QLatin1String(cambial));
        };
        const auto nf = [](int id, int nat, int st, const char* plano, const char* total, const char* devolvido = "N",
                           const char* tipoMov = "2", const char* icms = "0") {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_PLANO_PAGTO, VL_TOTAL_NF, ST_DEVOLVIDO,"
                                  " ID_TP_MOV_ESTOQUE, VL_ICMS) values (%1, 9001, %2, 9010, %3, '2024-02-10', '2024-02-10', %4, %5,"
                                  " '%6', %7, %8)")
                .arg(id)
                .arg(nat)
                .arg(st)
                .arg(QLatin1String(plano), QLatin1String(total), QLatin1String(devolvido), QLatin1String(tipoMov),
                     QLatin1String(icms));
        };
        const auto item = [](int id, int nf, const char* qt, const char* total, const char* custo) {
            return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_TOTAL_AJUSTADO, VL_CUSTO_REAL) values (%1, %2, 9801, 'PARAFUSO', 0,"
                                  " %3, %4, %5)")
                .arg(id)
                .arg(nf)
                .arg(QLatin1String(qt), QLatin1String(total), QLatin1String(custo));
        };
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, PO_INADIMPLENCIA_VENDAS, CD_PESSOA)"
            " values (9001, 'EMPRESA A', 'EMPRESA A', 'S', 2, 77)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9002, 'EMPRESA B', 'EMPRESA B', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9010, 'CLIENTE', 'CLIENTE')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9501, 'BANCO A', 9001)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9502, 'BANCO B', 9002)",
            "insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA, VL_MOVIMENTO) values (9501, 9501, 9603, '2024-02-10', 2, 1000)",
            "insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA, VL_MOVIMENTO) values (9502, 9501, 9603, '2024-02-15', 1, 200)",
            "insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA, VL_MOVIMENTO) values (9503, 9501, 9603, '2024-03-01', 2, 999)",
            "insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, ID_MOTIVO_CONTA, DT_MOVIMENTO, ID_TP_MOV_CONTA, VL_MOVIMENTO) values (9504, 9502, 9603, '2024-02-01', 2, 500)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9601, 'ALUGUEL', 1, -165)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_GR_CONTABIL) values (9602, 'FRETES', 1, -166)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9603, 'DIVERSOS', 1)",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, CT_AVALIACAO_META_VENDA)"
            " values (9701, 'REVENDA', 0, 'S')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD) values (9702, 'MAQUINAS', 8)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO) values (9801, 'P1', 'PARAFUSO', 'UN', 9701)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO) values (9802, 'M1', 'TORNO', 'UN', 9702)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (9801, 9801, 9001, '2024-01-01', 10, 10)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO)"
            " values (9802, 9802, 9001, '2024-01-01', 1, 5000)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (9901, 'V1', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_HIST_COMPRA)"
            " values (9902, 'C1', 'COMPRA', 1, 'S')",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (9951, 'A VISTA', 1, 0)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (9952, '30/60', 2, 30)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (9953, '30', 1, 30)",
        });
        testsupport::execute({
            fin(9101, 2, 9001, 9603, "2024-01-10", "2024-02-20", "", "640"),
            fin(9102, 2, 9001, 9603, "2024-01-10", "2024-02-25", "2024-03-05", "1"),
            fin(9103, 2, 9001, 9603, "2024-02-10", "2024-03-30", "", "10"),
            fin(9104, 2, 9001, 9603, "2024-02-10", "2024-03-31", "", "20"),
            fin(9105, 2, 9001, 9603, "2024-02-10", "2024-05-29", "", "40"),
            fin(9106, 2, 9001, 9603, "2024-02-10", "2024-05-30", "", "80"),
            fin(9107, 2, 9001, 9603, "2024-03-01", "2024-02-20", "", "160"),
            fin(9108, 2, 9001, 9603, "2024-01-10", "2024-02-15", "2024-02-10", "320"),
            fin(9109, 2, 9002, 9603, "2024-02-10", "2024-03-10", "", "5"),
            fin(9121, 1, 9001, 9603, "2024-02-10", "2024-03-10", "", "300"),
            fin(9122, 1, 9001, 9601, "2024-02-05", "2024-02-28", "", "100"),
            fin(9123, 1, 9001, 9602, "2024-02-07", "2024-02-07", "2024-02-07", "30"),
            fin(9124, 1, 9001, 9603, "2024-02-01", "2024-02-20", "2024-02-20", "0", "40"),
            fin(9125, 1, 9001, 9603, "2024-02-01", "2024-02-20", "2024-02-20", "0", "-100"),
            nf(9811, 9901, 3, "9951", "150"),
            nf(9812, 9901, 5, "9952", "300"),
            nf(9813, 9901, 3, "9953", "70"),
            nf(9814, 9901, 3, "9951", "50", "S"),
            nf(9815, 9901, 1, "null", "10"),
            nf(9821, 9902, 3, "null", "220", "N", "1", "18"),
        });
        testsupport::execute({item(9811, 9811, "10", "150", "100"), item(9815, 9815, "1", "15", "10"),
                              item(9821, 9821, "20", "220", "200")});
        shared::mainConnection().IBTransaction.commit();
    }

    static EscopoBalanco fevereiro(int empresa) { return EscopoMes(empresa, QStringLiteral("02"), QStringLiteral("2024")); }

    static void roda(const EscopoBalanco& e) { AtualizaBalancoPatrimonial(shared::mainConnection().IBDezeridi, e); }

    static QString escopo(int empresa) { return empresa ? QStringLiteral(" = %1").arg(empresa) : QStringLiteral(" is null"); }

    // The stored value of an item ("" when there is no row).
    static QString valor(int item, int empresa, int ano = 2024, int mes = 2)
    {
        shared::mainConnection().IBTransaction.commit();
        const QString t = testsupport::readValue(QStringLiteral("select vl_item from mov_aval_patrimonio where id_item_aval_patrimonio = %1"
                                                                " and no_ano = %2 and no_mes = %3 and id_empresa%4")
                                                     .arg(item)
                                                     .arg(ano)
                                                     .arg(mes)
                                                     .arg(escopo(empresa)));
        if (t.isEmpty() || t == QLatin1String("null"))
            return t;
        return Decimal::fromBrazilian(t).toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    static double percentual(int item, int empresa)
    {
        return testsupport::readValue(QStringLiteral("select po_item from mov_aval_patrimonio where id_item_aval_patrimonio = %1"
                                                     " and no_ano = 2024 and no_mes = 2 and id_empresa%2")
                                          .arg(item)
                                          .arg(escopo(empresa)))
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    }
};

TEST_F(BalancoPatrimonial, TheDialogProposesThePreviousMonth)
{
    const auto [mes, ano] = MesAnoPadrao(QDate(2024, 3, 10));
    EXPECT_EQ(mes, QStringLiteral("02"));
    EXPECT_EQ(ano, QStringLiteral("2024"));
    const EscopoBalanco e = EscopoMes(0, mes, ano);
    EXPECT_EQ(e.dDataInicial, QDate(2024, 2, 1));
    EXPECT_EQ(e.dDataFinal, QDate(2024, 2, 29));
    EXPECT_EQ(MesAnoPadrao(QDate(2024, 1, 5)), std::make_pair(QStringLiteral("12"), QStringLiteral("2023")));
    EXPECT_THROW(EscopoMes(0, QStringLiteral("13"), QStringLiteral("2024")), ErroBalanco);
    EXPECT_THROW(EscopoMes(0, QStringLiteral("  "), QStringLiteral("2024")), ErroBalanco);
}

TEST_F(BalancoPatrimonial, BalanceSheetOfTheMonth)
{
    roda(fevereiro(9001));
    struct Caso {
        const char* nome;
        int item;
        const char* esperado;
    };
    const Caso casos[] = {
        {"account balance at the month's end", 0, "800.00"},
        {"accounts total", item::ContasCorrentes, "800.00"},
        {"overdue, also one settled after E", item::ReceberVencidas, "641.00"},
        {"due E+30", item::Receber30, "10.00"},
        {"due E+31", item::Receber60, "20.00"},
        {"due E+90", item::Receber90, "40.00"},
        {"due E+91", item::ReceberMais90, "80.00"},
        {"receivables total: issued after E and settled before E nowhere", item::Receber, "791.00"},
        {"resale stock", item::EstoqueTipo0, "100.00"},
        {"stocks total", item::Estoques, "100.00"},
        {"fixed assets", item::Imobilizado, "5000.00"},
        {"payables overdue", item::PagarVencidas, "100.00"},
        {"payables within 30 days", item::PagarVencidas - 1, "300.00"},
        {"liabilities", item::Passivo, "400.00"},
        {"equity", item::PatrimonioLiquido, "6291.00"},
    };
    const int itemConta = testsupport::readValue(QStringLiteral("select id_item_aval_patrimonio from tab_item_aval_patrimonio where"
                                                                " id_grupo = 1 and id_sub_grupo = 1 and id_detalhe = 9501"))
                              .toInt();
    for (const Caso& c : casos)
        EXPECT_EQ(valor(c.item ? c.item : itemConta, 9001), QLatin1String(c.esperado)) << c.nome;
    // The shares of the assets add up to 100; liabilities are shares of the assets.
    EXPECT_NEAR(testsupport::readValue(QStringLiteral("select sum(map.po_item) from mov_aval_patrimonio map join tab_item_aval_patrimonio"
                                                      " tip on tip.id_item_aval_patrimonio = map.id_item_aval_patrimonio where"
                                                      " tip.id_grupo = 1 and tip.id_detalhe <> 0 and map.no_ano = 2024 and"
                                                      " map.no_mes = 2 and map.id_empresa = 9001"))
                    .replace(QLatin1Char(','), QLatin1Char('.'))
                    .toDouble(),
                100, 0.01);
    EXPECT_NEAR(percentual(item::Passivo, 9001), 400.0 / 6691 * 100, 0.0001);
}

TEST_F(BalancoPatrimonial, RunsReplaceTheMonthAndScopesStayApart)
{
    roda(fevereiro(9001));
    roda(fevereiro(9001));
    roda(fevereiro(0));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from (select id_item_aval_patrimonio, id_empresa from"
                                                    " mov_aval_patrimonio where no_ano = 2024 and no_mes = 2 group by 1, 2"
                                                    " having count(*) > 1)")),
              QStringLiteral("0"));
    EXPECT_EQ(valor(item::Receber30, 9001), QStringLiteral("10.00"));
    EXPECT_EQ(valor(item::Receber30, 0), QStringLiteral("15.00"));
    EXPECT_EQ(valor(item::ContasCorrentes, 0), QStringLiteral("1300.00"));
    // Each scope's percentages come from its own values.
    EXPECT_NEAR(percentual(item::Receber30, 9001), 10.0 / 6691 * 100, 0.0001);
    EXPECT_NEAR(percentual(item::Receber30, 0), 15.0 / 7196 * 100, 0.0001);

    // A month with nothing: every value 0 and every share 0, no division.
    AtualizaBalancoPatrimonial(shared::mainConnection().IBDezeridi, EscopoMes(9002, QStringLiteral("01"), QStringLiteral("2020")));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_aval_patrimonio where no_ano = 2020 and no_mes = 1"
                                                    " and id_empresa = 9002 and (po_item <> 0 or vl_item <> 0)")),
              QStringLiteral("0"));
    for (int i : {item::VendasAVista, item::VendasAPrazo, item::VendasDevolvidas, item::VendasLiquidas, item::MetaQtde,
                  item::MetaCustoMedio, item::MetaMarkup, item::MetaPreco})
        EXPECT_EQ(valor(i, 9002, 2020, 1), QStringLiteral("0.00")) << i;
}

TEST_F(BalancoPatrimonial, ValuesAreStoredWithTwoDecimalsAndItemsKeepTheirIds)
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    TabelaAvalPatrimonio t(tr, EscopoMes(9002, QStringLiteral("06"), QStringLiteral("2023")));
    t.GravaValor(item::Receber30, dec2("1234567.891"));
    EXPECT_EQ(valor(item::Receber30, 9002, 2023, 6), QStringLiteral("1234567.89"));

    roda(fevereiro(9001));
    const QString antes = testsupport::readValue(QStringLiteral("select id_item_aval_patrimonio || '/' || no_ordem from"
                                                                " tab_item_aval_patrimonio where id_grupo = 1 and id_sub_grupo = 1"
                                                                " and id_detalhe = 9501"));
    testsupport::execute({"update CAD_CONTA set NM_CONTA = 'BANCO A NOVO' where ID_CONTA = 9501"});
    tr.commit();
    roda(fevereiro(9001));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_item_aval_patrimonio || '/' || no_ordem || '/' ||"
                                                    " ds_item_aval_patrimonio from tab_item_aval_patrimonio where id_grupo = 1"
                                                    " and id_sub_grupo = 1 and id_detalhe = 9501")),
              antes + QStringLiteral("/BANCO A NOVO"));
    testsupport::execute({"update CAD_CONTA set NM_CONTA = 'BANCO A' where ID_CONTA = 9501"});
    tr.commit();
}

// A share is the value times 100 over the base, exact, rounded half up to
// four places: 2.57 of 20,000.00 is 0.01285 %, stored 0.0129 (worked out in
// binary floating point it falls just under the half and becomes 0.0128).
TEST_F(BalancoPatrimonial, SharesAreExactToFourPlaces)
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    TabelaAvalPatrimonio t(tr, EscopoMes(9002, QStringLiteral("07"), QStringLiteral("2022")));
    t.GravaValor(item::Receber30, dec2("2.57"));
    t.GravaValor(item::Receber60, dec2("19997.43"));
    t.GravaPercentuais(1, 0);
    const auto po = [&](int item) {
        return platform::db::scalarOr<Decimal>(tr,
                                               QStringLiteral("select po_item from mov_aval_patrimonio where id_item_aval_patrimonio = :i"
                                                              " and no_ano = 2022 and no_mes = 7 and id_empresa = 9002"),
                                               {{"i", item}}, Decimal(-1));
    };
    EXPECT_EQ(po(item::Receber30), dec2("0.0129"));
    EXPECT_EQ(po(item::Receber60), dec2("99.9872"));
    tr.rollback();
}

TEST_F(BalancoPatrimonial, WithoutFixedAssetTypesTheTotalIsStillWritten)
{
    testsupport::execute({"update TAB_TIPO_PRODUTO set ID_TIPO_ITEM_EFD = 7 where ID_TP_PRODUTO = 9702"});
    shared::mainConnection().IBTransaction.commit();
    roda(fevereiro(9001));
    EXPECT_EQ(valor(item::Imobilizado, 9001), QStringLiteral("0.00"));
    EXPECT_EQ(valor(item::EstoqueTipo0 - 7, 9001), QStringLiteral("5000.00"));
    testsupport::execute({"update TAB_TIPO_PRODUTO set ID_TIPO_ITEM_EFD = 8 where ID_TP_PRODUTO = 9702"});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(BalancoPatrimonial, AFailureLeavesTheMonthAsItWas)
{
    roda(fevereiro(9001));
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    testsupport::execute({"insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                          " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values"
                          " (9199, 'X', 2, 9010, 9001, 9603, '2024-02-10', '2024-03-05', 1000, 1000, 0)",
                          "create trigger TST_FALHA_ESTOQUE for MOV_AVAL_PATRIMONIO before insert as begin"
                          " if (new.ID_ITEM_AVAL_PATRIMONIO = -12 and new.ID_EMPRESA = 9001) then new.VL_ITEM = 1 / 0; end"});
    tr.commit();
    try {
        roda(fevereiro(9001));
        ADD_FAILURE() << "the run should fail";
    } catch (const ErroBalanco& e) {
        EXPECT_TRUE(e.texto().startsWith(QStringLiteral("Ocorreram problemas na geração dos valores do estoque por tipo de produto: ")))
            << e.texto().toStdString();
    }
    // The receivables written before the stock in that run are gone with it.
    EXPECT_EQ(valor(item::Receber30, 9001), QStringLiteral("10.00"));
    testsupport::execute({"drop trigger TST_FALHA_ESTOQUE", "delete from MOV_FINANCEIRO where ID_FINANCEIRO = 9199"});
    tr.commit();
    // The lock row was let go: the next run goes through.
    roda(fevereiro(9001));
    EXPECT_EQ(valor(item::Receber30, 9001), QStringLiteral("10.00"));
}

// Another workstation's run holds the lock row: this one waits until it
// ends, then runs.
TEST_F(BalancoPatrimonial, ASecondWorkstationWaitsForTheFirst)
{
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    platform::db::Transaction trOutra(&outra);
    platform::db::exec(trOutra, QStringLiteral("update SIS_TRAVA_BALANCO set DH_INICIO = current_timestamp where NM_TRAVA = 'BALANCO'"));
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        trOutra.commit();
    });
    QElapsedTimer relogio;
    relogio.start();
    roda(EscopoMes(9001, QStringLiteral("07"), QStringLiteral("2023")));
    const qint64 esperou = relogio.elapsed();
    libera.join();
    outra.disconnect();
    EXPECT_GE(esperou, 1400);
    EXPECT_EQ(valor(item::ContasCorrentes, 9001, 2023, 7), QStringLiteral("0.00"));
}

TEST_F(BalancoPatrimonial, ResultsSalesGoalAndCostOfGoodsSold)
{
    roda(fevereiro(9001));
    struct Caso {
        const char* nome;
        int item;
        const char* esperado;
    };
    const Caso casos[] = {
        {"cash sales, the returned one included", item::VendasAVista, "200.00"},
        {"term sales; one instalment at 30 days is neither", item::VendasAPrazo, "300.00"},
        {"returned sales", item::VendasDevolvidas, "50.00"},
        {"net sales", item::VendasLiquidas, "450.00"},
        {"cost of goods sold counts the unissued exit too", item::Cmv, "110.00"},
        {"expected default 2 % of net sales", item::Inadimplencia, "9.00"},
        {"variable expenses: cost, default and freight of this run", item::DespesasVariaveis, "149.00"},
        {"contribution margin", item::Margem, "301.00"},
        {"fixed expenses", item::DespesasFixas, "100.00"},
        {"result", item::Resultado, "201.00"},
        {"goal sales value", item::MetaValor, "150.00"},
        {"goal quantity", item::MetaQtde, "10.00"},
        {"goal average price", item::MetaPreco, "15.00"},
        {"goal cost", item::MetaCmv, "100.00"},
        {"goal average cost", item::MetaCustoMedio, "10.00"},
        {"markup 15 over 10 kept times 10000", item::MetaMarkup, "15000.00"},
        {"opening stock", item::EstoqueInicial, "5100.00"},
        {"purchases", item::Compras, "200.00"},
        {"ICMS on purchases", item::IcmsCompras, "18.00"},
        {"exchange increases", item::CambialAcrescimos, "40.00"},
        {"exchange decreases stored negative", item::CambialDescontos, "-100.00"},
        {"closing stock", item::EstoqueFinal, "5100.00"},
        {"cost of goods sold summary: decreases lower it", item::TotalCmv, "122.00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(valor(c.item, 9001), QLatin1String(c.esperado)) << c.nome;
    EXPECT_NEAR(percentual(item::Resultado, 9001), 201.0 / 450 * 100, 0.0001);

    // Without the decrease of 100,00 the summary is 100,00 higher.
    testsupport::execute({"update MOV_FINANCEIRO set VL_VARIACAO_CAMBIAL = 0 where ID_FINANCEIRO = 9125"});
    shared::mainConnection().IBTransaction.commit();
    roda(fevereiro(9001));
    EXPECT_EQ(valor(item::TotalCmv, 9001), QStringLiteral("222.00"));
    testsupport::execute({"update MOV_FINANCEIRO set VL_VARIACAO_CAMBIAL = -100 where ID_FINANCEIRO = 9125"});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(BalancoPatrimonial, AllCompaniesReadBackOnlyTheirOwnValues)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                          " ID_ST_NF, DT_EMISSAO, ID_PLANO_PAGTO, VL_TOTAL_NF, ID_TP_MOV_ESTOQUE) values (9831, 9002, 9901, 9010, 3,"
                          " '2024-02-11', 9951, 100, 2)"});
    shared::mainConnection().IBTransaction.commit();
    roda(fevereiro(9001));
    roda(fevereiro(0));
    EXPECT_EQ(valor(item::VendasLiquidas, 9001), QStringLiteral("450.00"));
    EXPECT_EQ(valor(item::VendasLiquidas, 0), QStringLiteral("550.00"));
    // Margin and result of the consolidated scope: 550 less 110 + 9 + 30.
    EXPECT_EQ(valor(item::Margem, 0), QStringLiteral("401.00"));
    EXPECT_EQ(valor(item::Resultado, 0), QStringLiteral("301.00"));
    EXPECT_EQ(valor(item::MetaMarkup, 0), QStringLiteral("15000.00"));
    EXPECT_EQ(valor(item::TotalCmv, 0), QStringLiteral("122.00"));
    EXPECT_EQ(valor(item::Margem, 9001), QStringLiteral("301.00"));
    testsupport::execute({"delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9831"});
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace
