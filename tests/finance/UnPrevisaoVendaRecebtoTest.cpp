#include "finance/UnPrevisaoVendaRecebto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>

using platform::Decimal;
using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

Decimal dv(const char* v) { return Decimal::fromSql(QString::fromLatin1(v)); }
QDate dt(const char* iso) { return QDate::fromString(QLatin1String(iso), Qt::ISODate); }

// --- the rules, without a database -----------------------------------------------

TEST(PrevisaoVendaRegras, DiaDaSemanaDomingoUm)
{
    // 2027-03-07 is a Sunday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(finance::DiaSemanaPrevisao(dt("2027-03-07").addDays(i)), i + 1) << i;
}

TEST(PrevisaoVendaRegras, ValoresDoDia)
{
    const struct {
        const char* caso;
        const char *media, *pc;
        int qc;
        const char* pd;
        int qd, qm;
        const char *projecao, *credito, *debito, *dinheiro;      // computed
        const char *gCredito, *gDebito, *gDinheiro;               // stored
        int dCredito, dDebito, dDinheiro;                         // days after the sale
    } casos[] = {
        {"1000 at 30/30 and 20/1, cash same day", "1000", "30", 30, "20", 1, 0, "1000", "300", "200", "500", "300", "200", "500", 30, 1, 0},
        {"0.10 at 33.33/33.33", "0.10", "33.33", 0, "33.33", 0, 0, "0.1", "0.0333", "0.0333", "0.0334", "0.03", "0.03", "0.03", 0, 0, 0},
        {"a tie goes to the even neighbour", "0.0005", "50", 2, "0", 0, 3, "0.0005", "0.0002", "0", "0.0003", "0", "0", "0", 2, 0, 3},
        {"all by card", "250", "60", 28, "40", 2, 0, "250", "150", "100", "0", "150", "100", "0", 28, 2, 0},
    };
    const QDate venda = dt("2027-03-10");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const finance::PrevisaoVendaDia d =
            finance::CalculaPrevisaoDia(venda, dv(c.media), Decimal(100), dv(c.pc), c.qc, dv(c.pd), c.qd, c.qm);
        EXPECT_EQ(d.projecao, dv(c.projecao));
        EXPECT_EQ(d.credito, dv(c.credito));
        EXPECT_EQ(d.debito, dv(c.debito));
        EXPECT_EQ(d.dinheiro, dv(c.dinheiro));
        EXPECT_EQ(d.recebCredito, venda.addDays(c.dCredito));
        EXPECT_EQ(d.recebDebito, venda.addDays(c.dDebito));
        EXPECT_EQ(d.recebDinheiro, venda.addDays(c.dDinheiro));
        EXPECT_EQ(d.diaSemana, 4);
        const finance::PrevisaoVendaDia g = finance::ValoresGravados(d);
        EXPECT_EQ(g.credito, dv(c.gCredito));
        EXPECT_EQ(g.debito, dv(c.gDebito));
        EXPECT_EQ(g.dinheiro, dv(c.gDinheiro));
    }
    finance::ParametrosPrevisaoVenda p;
    p.poCredito = dv("30");
    p.poDebito = dv("20");
    EXPECT_EQ(p.poDinheiro(), dv("50"));
    EXPECT_EQ(finance::ValidaPercentuaisVenda(dv("60"), dv("50")), QStringLiteral("Corrigir as % de Venda"));
    EXPECT_EQ(finance::ValidaPercentuaisVenda(dv("60"), dv("40")), QString());
}

TEST(PrevisaoVendaRegras, FluxoDiarioLevaOSaldoDeDiaEmDia)
{
    const auto linhas = finance::MontaFluxoCaixaDiario(dt("2027-03-01"), dt("2027-03-03"), dv("1000"), [](const QDate& d) {
        return d == dt("2027-03-01") ? std::pair{dv("300"), dv("100")} : std::pair<Decimal, Decimal>();
    });
    ASSERT_EQ(linhas.size(), 3u);
    const char* const esperado[][4] = {{"1000", "300", "100", "1200"}, {"1200", "0", "0", "1200"}, {"1200", "0", "0", "1200"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(linhas[i].saldoInicial, dv(esperado[i][0])) << i;
        EXPECT_EQ(linhas[i].receitas, dv(esperado[i][1])) << i;
        EXPECT_EQ(linhas[i].despesas, dv(esperado[i][2])) << i;
        EXPECT_EQ(linhas[i].saldoFinal, dv(esperado[i][3])) << i;
    }
    EXPECT_TRUE(finance::MontaFluxoCaixaDiario(dt("2027-03-02"), dt("2027-03-01"), dv("5"), [](const QDate&) {
                    return std::pair<Decimal, Decimal>();
                }).empty());
}

// --- on a database ----------------------------------------------------------------------

// Companies 3 and 4, customer 5, a payment motive (40) and a receipt
// motive (41). Each test starts from empty forecast and movement tables.
class PrevisaoVenda : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        grava({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'Matriz', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, 'Filial', 'FILIAL', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (5, 'Cliente', 'CLIENTE', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Geral')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values "
                           "(40, 'Aluguel', 1, 1)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values "
                           "(41, 'Vendas', 1, 2)"),
        });
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
        grava({QStringLiteral("delete from MOV_PREV_VENDA_RECEB"), QStringLiteral("delete from MOV_FINANCEIRO")});
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void grava(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }
    static platform::db::Transaction& leitura()
    {
        auto& tr = shared::mainConnection().IBTransaction;
        if (tr.active())
            tr.commit();
        return tr;
    }

    // The rows as "a|b|c": dates dd/MM, amounts as in SQL.
    static QStringList linhas(const QString& sql)
    {
        auto& tr = leitura();
        QStringList out;
        for (platform::db::Rows r = platform::db::open(tr, sql); !r.eof(); r.next()) {
            QStringList cols;
            for (int i = 0; i < r.query().fieldCount(); ++i) {
                const QVariant v = r[i].value();
                if (v.metaType().id() == QMetaType::QDate)
                    cols << v.toDate().toString(QStringLiteral("dd/MM"));
                else if (v.metaType() == QMetaType::fromType<Decimal>())
                    cols << v.value<Decimal>().toSql();
                else
                    cols << r[i].asString().trimmed();
            }
            out << cols.join(QLatin1Char('|'));
        }
        tr.commit();
        return out;
    }

    // A settled movement: kind 1 payment, 2 receipt.
    static QString movimento(int id, int empresa, int tipo, const char* baixa, const char* valor, int tipoPagto = 0)
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                              "ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA%1) values "
                              "(%2, 'D%2', 5, %3, %4, 0, %5, '%6', '%6', '%6', %7, %7%8)")
            .arg(tipoPagto ? QStringLiteral(", ID_TP_PAGTO") : QString())
            .arg(id)
            .arg(empresa)
            .arg(tipo == 1 ? 40 : 41)
            .arg(tipo)
            .arg(QLatin1String(baixa))
            .arg(QLatin1String(valor))
            .arg(tipoPagto ? QStringLiteral(", %1").arg(tipoPagto) : QString());
    }

    static finance::ParametrosPrevisaoVenda mil()
    {
        finance::ParametrosPrevisaoVenda p;
        p.medias.fill(Decimal(1000));
        p.poCredito = Decimal(30);
        p.prazoCredito = 30;
        p.poDebito = Decimal(20);
        p.prazoDebito = 1;
        p.prazoDinheiro = 0;
        return p;
    }

    static QString recusa(const std::function<void()>& acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }

    QTemporaryDir pasta_;
};

TEST_F(PrevisaoVenda, ProcessaUmaLinhaPorDiaComMedia)
{
    finance::ParametrosPrevisaoVenda p = mil();
    p.medias[0] = Decimal();  // no Sunday sales
    int passos = 0;
    // March 2027: 31 days, four Sundays.
    EXPECT_EQ(finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-31"), p, [&] { ++passos; }), 27);
    EXPECT_EQ(passos, 31);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from MOV_PREV_VENDA_RECEB where NO_DIA_SEMANA = 1")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("select DT_VENDA, NO_DIA_SEMANA, VL_FAT_MEDIO, PO_FAT_MEDIO, VL_PROJECAO_VENDA, PO_VENDA_CREDITO, "
                                    "VL_VENDA_CREDITO, QT_PRAZO_CREDITO, DT_RECEB_CREDITO, PO_VENDA_DEBITO, VL_VENDA_DEBITO, "
                                    "QT_PRAZO_DEBITO, DT_RECEB_DEBITO, VL_VENDA_DINHEIRO, QT_PRAZO_DINHEIRO, DT_RECEB_DINHEIRO "
                                    "from MOV_PREV_VENDA_RECEB where DT_VENDA = '2027-03-10'")),
              QStringList{"10/03|4|1000|100|1000|30|300|30|09/04|20|200|1|11/03|500|0|10/03"});

    // One day, and a day whose weekday has no average.
    grava({QStringLiteral("delete from MOV_PREV_VENDA_RECEB")});
    EXPECT_EQ(finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-10"), dt("2027-03-10"), p), 1);
    EXPECT_EQ(finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-07"), dt("2027-03-07"), p), 0);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from MOV_PREV_VENDA_RECEB")), QStringList{"1"});

    // 0.10 at 33.33 % and 33.33 %: each part stored with two places.
    p.medias.fill(dv("0.10"));
    p.poCredito = p.poDebito = dv("33.33");
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-10"), dt("2027-03-10"), p);
    EXPECT_EQ(linhas(QStringLiteral("select VL_PROJECAO_VENDA, VL_VENDA_CREDITO, VL_VENDA_DEBITO, VL_VENDA_DINHEIRO "
                                    "from MOV_PREV_VENDA_RECEB")),
              QStringList{"0,1|0,03|0,03|0,03"});
}

TEST_F(PrevisaoVenda, ReprocessarSubstituiSoOsDiasDoPeriodo)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-10"), mil());
    // A row added in the register inside the new period goes too.
    grava({QStringLiteral("insert into MOV_PREV_VENDA_RECEB (ID_PREV_VENDA_RECEB, DT_VENDA, NO_DIA_SEMANA, VL_FAT_MEDIO, PO_FAT_MEDIO, "
                          "VL_PROJECAO_VENDA, PO_VENDA_CREDITO, VL_VENDA_CREDITO, QT_PRAZO_CREDITO, DT_RECEB_CREDITO, PO_VENDA_DEBITO, "
                          "VL_VENDA_DEBITO, QT_PRAZO_DEBITO, DT_RECEB_DEBITO, VL_VENDA_DINHEIRO, QT_PRAZO_DINHEIRO, DT_RECEB_DINHEIRO) "
                          "values (gen_id(GEN_MOV_PREV_VENDA_RECEB_ID, 1), '2027-03-08', 2, 7, 100, 7, 0, 0, 0, '2027-03-08', 0, 0, 0, "
                          "'2027-03-08', 7, 0, '2027-03-08')")});
    finance::ParametrosPrevisaoVenda p = mil();
    p.medias.fill(Decimal(2000));
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-06"), dt("2027-03-12"), p);
    EXPECT_EQ(linhas(QStringLiteral("select VL_FAT_MEDIO, count(*), min(DT_VENDA), max(DT_VENDA) from MOV_PREV_VENDA_RECEB "
                                    "group by VL_FAT_MEDIO order by 1")),
              (QStringList{"1000|5|01/03|05/03", "2000|7|06/03|12/03"}));
}

TEST_F(PrevisaoVenda, FalhaDepoisDeExcluirDeixaAsLinhasAntigas)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-10"), mil());
    finance::ParametrosPrevisaoVenda p = mil();
    p.medias.fill(Decimal(2000));
    int passos = 0;
    EXPECT_THROW(finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-10"), p,
                                                [&] {
                                                    if (++passos == 5)
                                                        throw std::runtime_error("falha injetada");
                                                }),
                 std::runtime_error);
    EXPECT_EQ(linhas(QStringLiteral("select VL_FAT_MEDIO, count(*) from MOV_PREV_VENDA_RECEB group by 1")), QStringList{"1000|10"});
}

TEST_F(PrevisaoVenda, RecusasNaoMexemEmNada)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-10"), mil());
    EXPECT_EQ(recusa([] { finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-10"), dt("2027-03-01"), mil()); }),
              QStringLiteral("A data inicial não pode ser maior que a data final."));
    finance::ParametrosPrevisaoVenda p = mil();
    p.poCredito = Decimal(60);
    p.poDebito = Decimal(50);
    EXPECT_EQ(recusa([&] { finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-10"), p); }),
              QStringLiteral("Corrigir as % de Venda"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from MOV_PREV_VENDA_RECEB")), QStringList{"10"});
}

TEST_F(PrevisaoVenda, ParametrosGravadosNaLinhaUm)
{
    finance::ParametrosPrevisaoVenda p = mil();
    p.medias[6] = dv("1234.56");
    p.poDebito = dv("12.5");
    {
        platform::db::Transaction tr(&banco(), platform::db::Transaction::EndAction::Rollback);
        finance::GravaParametrosPrevisaoVenda(tr, p);
        tr.commit();
    }
    const finance::ParametrosPrevisaoVenda lido = finance::LeParametrosPrevisaoVenda(leitura());
    EXPECT_EQ(lido.medias, p.medias);
    EXPECT_EQ(lido.poCredito, p.poCredito);
    EXPECT_EQ(lido.poDebito, p.poDebito);
    EXPECT_EQ(lido.prazoCredito, 30);
    EXPECT_EQ(lido.prazoDebito, 1);
    EXPECT_EQ(lido.prazoDinheiro, 0);
}

// The cell as the sheet holds it: text, or the number.
QString celula(const wb::SheetContents& s, int linha, int coluna)
{
    const wb::Cell* c = s.cell(linha, coluna);
    if (!c)
        return QString();
    if (c->type == wb::CellType::Number)
        return QString::number(c->number, 'f', 2);
    if (c->type == wb::CellType::Date)
        return c->dateTime.date().toString(Qt::ISODate);
    return c->text;
}

QString formula(const wb::SheetContents& s, int linha, int coluna)
{
    const wb::Cell* c = s.cell(linha, coluna);
    return c ? c->formula : QString();
}

TEST_F(PrevisaoVenda, PlanilhaDaPrevisao)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-02-08"), dt("2027-02-08"), mil());
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-10"), dt("2027-03-11"), mil());
    const QString caminho =
        finance::GeraPlanilhaPrevisaoVendas(leitura(), dt("2027-03-10"), dt("2027-03-11"), QStringLiteral("Previsão Março"));
    EXPECT_TRUE(caminho.endsWith(QStringLiteral("/Excel/Previsão Março.xlsx"))) << caminho.toStdString();
    wb::Reader r(caminho);
    EXPECT_EQ(r.sheetNames(), QStringList{QStringLiteral("Previsão de Vendas e Recebto")});
    const wb::SheetContents s = r.sheet(0);
    EXPECT_EQ(celula(s, 0, 14), QStringLiteral("Projeção de Recebimentos"));
    EXPECT_EQ(celula(s, 1, 0), QStringLiteral("2027-03-10"));
    EXPECT_EQ(celula(s, 1, 1), QStringLiteral("Quarta-feira"));
    EXPECT_EQ(celula(s, 1, 11), QStringLiteral("50.00"));
    // March 10th receives the credit of February 8th (+30), the debit of
    // March 9th (no row) and its own cash.
    const char* const linha2[] = {"1000.00", "100.00", "1000.00", "30.00", "300.00", "30.00", "20.00", "200.00", "1.00", "50.00",
                                  "500.00",  "0.00",   "800.00",  "300.00", "0.00",  "500.00"};
    for (int c = 2; c < 18; ++c)
        EXPECT_EQ(celula(s, 1, c), QLatin1String(linha2[c - 2])) << c;
    EXPECT_EQ(formula(s, 1, 14), QStringLiteral("P2+Q2+R2"));
    EXPECT_EQ(celula(s, 2, 14), QStringLiteral("700.00"));  // debit of the 10th and own cash
    EXPECT_EQ(s.rowCount(), 3);

    // An empty period: the title row and the success.
    const QString vazia = finance::GeraPlanilhaPrevisaoVendas(leitura(), dt("2028-01-01"), dt("2028-01-31"), QStringLiteral("Vazia"));
    EXPECT_EQ(wb::Reader(vazia).sheet(0).rowCount(), 1);
}

TEST_F(PrevisaoVenda, PlanilhaProjetadoRealizado)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-03"), mil());
    grava({movimento(1, 3, 2, "2027-03-01", "450", -4), movimento(2, 4, 2, "2027-03-01", "100"), movimento(3, 3, 2, "2027-03-03", "900"),
           movimento(4, 3, 1, "2027-03-02", "70"), movimento(5, 3, 2, "2027-03-05", "999")});
    const QString caminho =
        finance::GeraPlanilhaProjetadoRealizado(leitura(), dt("2027-03-01"), dt("2027-03-03"), QStringLiteral("Projetado"));
    const wb::SheetContents s = wb::Reader(caminho).sheet(QStringLiteral("Recebto Projet x Realiz"));
    // Projected: cash 500 each day, debit 200 from the day before.
    const char* const esperado[][9] = {
        {"Segunda-feira", "2027-03-01", "500.00", "550.00", "550.00", "50.00", "50.00", "500.00", "450.00"},
        {"Terça-feira", "2027-03-02", "700.00", "0.00", "550.00", "-700.00", "-650.00", "500.00", "0.00"},
        {"Quarta-feira", "2027-03-03", "700.00", "900.00", "1450.00", "200.00", "-450.00", "500.00", "0.00"},
        {"", "TOTAL", "1900.00", "1450.00", "2550.00", "-450.00", "-1050.00", "1500.00", "450.00"},
    };
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(celula(s, l + 1, c), QString::fromUtf8(esperado[l][c])) << l << "," << c;
    EXPECT_EQ(formula(s, 1, 4), QStringLiteral("D2"));
    EXPECT_EQ(formula(s, 3, 4), QStringLiteral("D4+E3"));
    EXPECT_EQ(formula(s, 3, 6), QStringLiteral("F4+G3"));
    EXPECT_EQ(formula(s, 3, 5), QStringLiteral("D4-C4"));
    EXPECT_EQ(formula(s, 4, 2), QStringLiteral("SUM(C2:C4)"));

    const QString vazia = finance::GeraPlanilhaProjetadoRealizado(leitura(), dt("2028-01-01"), dt("2028-01-31"), QStringLiteral("Vazia"));
    const wb::SheetContents v = wb::Reader(vazia).sheet(0);
    EXPECT_EQ(celula(v, 1, 1), QStringLiteral("TOTAL"));
    // Nothing to add up: no range that would take in the total's own cell.
    EXPECT_EQ(formula(v, 1, 2), QStringLiteral("0"));
    EXPECT_EQ(celula(v, 1, 2), QStringLiteral("0.00"));
}

TEST_F(PrevisaoVenda, PlanilhaFluxoCaixaDiario)
{
    grava({movimento(1, 3, 2, "2027-02-20", "1500"), movimento(2, 3, 1, "2027-02-25", "500"), movimento(3, 3, 2, "2027-03-01", "300"),
           movimento(4, 3, 1, "2027-03-01", "100"), movimento(5, 4, 2, "2027-03-02", "40"), movimento(6, 3, 2, "2027-03-04", "999")});
    const auto folha = [&](int empresa) {
        return wb::Reader(finance::GeraPlanilhaFluxoCaixaDiario(leitura(), dt("2027-03-01"), dt("2027-03-03"), empresa,
                                                                QStringLiteral("Fluxo %1").arg(empresa)))
            .sheet(QStringLiteral("Fluxo de Caixa Consolidado"));
    };
    const wb::SheetContents s = folha(3);
    EXPECT_EQ(celula(s, 0, 5), QStringLiteral("SALDO FINAL"));
    const char* const esperado[][6] = {
        {"2027-03-01", "Segunda-feira", "1000.00", "300.00", "100.00", "1200.00"},
        {"2027-03-02", "Terça-feira", "1200.00", "0.00", "0.00", "1200.00"},
        {"2027-03-03", "Quarta-feira", "1200.00", "0.00", "0.00", "1200.00"},
    };
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(celula(s, l + 1, c), QString::fromUtf8(esperado[l][c])) << l << "," << c;
    EXPECT_EQ(s.rowCount(), 4);
    // Every company: the branch's receipt of the 2nd counts.
    EXPECT_EQ(celula(folha(0), 2, 3), QStringLiteral("40.00"));
    EXPECT_EQ(celula(folha(0), 3, 5), QStringLiteral("1240.00"));
    // A period backwards: the titles only.
    EXPECT_EQ(wb::Reader(finance::GeraPlanilhaFluxoCaixaDiario(leitura(), dt("2027-03-03"), dt("2027-03-01"), 0, QStringLiteral("Inv")))
                  .sheet(0)
                  .rowCount(),
              1);
}

// A display whose gauge fails on the second line written.
class ProgressoQueFalha : public shared::ProgressDisplay {
public:
    void show() override {}
    void setUp(const QString&, const QString&, const QString&, int, int) override {}
    void step() override
    {
        if (++passos == 2)
            throw std::runtime_error("disco cheio");
    }
    void close() override {}
    int passos = 0;
};

TEST_F(PrevisaoVenda, ErroAoPreencherDizQueOArquivoFicouIncompleto)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-03-01"), dt("2027-03-03"), mil());
    ProgressoQueFalha falha;
    shared::setProgressDisplay(shared::ProgressKind::Process, &falha);
    const QString msg = recusa([] { finance::GeraPlanilhaPrevisaoVendas(leitura(), dt("2027-03-01"), dt("2027-03-03"), QStringLiteral("Falha")); });
    shared::setProgressDisplay(shared::ProgressKind::Process, nullptr);
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao gerar a planilha: disco cheio"))) << msg.toStdString();
    EXPECT_TRUE(msg.endsWith(QStringLiteral("Falha.xlsx está incompleto."))) << msg.toStdString();
    // What was written before the failure is kept: the titles and one line.
    EXPECT_EQ(wb::Reader(QDir(pasta_.path()).filePath(QStringLiteral("Excel/Falha.xlsx"))).sheet(0).rowCount(), 2);
}

// Outside check: LibreOffice reads each workbook, as written and with every
// formula recalculated, and finds the values the writer stored.
TEST_F(PrevisaoVenda, PlanilhasLidasPeloLibreOffice)
{
    finance::ProcessaPrevisaoVenda(banco(), dt("2027-02-08"), dt("2027-03-03"), mil());
    grava({movimento(1, 3, 2, "2027-03-01", "450", -4), movimento(2, 4, 2, "2027-03-02", "100"), movimento(3, 3, 1, "2027-03-02", "70"),
           movimento(4, 3, 2, "2027-02-20", "1000")});
    const QString arquivos[] = {
        finance::GeraPlanilhaPrevisaoVendas(leitura(), dt("2027-03-01"), dt("2027-03-03"), QStringLiteral("lo-previsao")),
        finance::GeraPlanilhaProjetadoRealizado(leitura(), dt("2027-03-01"), dt("2027-03-03"), QStringLiteral("lo-projetado")),
        finance::GeraPlanilhaFluxoCaixaDiario(leitura(), dt("2027-03-01"), dt("2027-03-03"), 0, QStringLiteral("lo-fluxo")),
        // A period without a line: its totals row recalculates to 0, not to an error.
        finance::GeraPlanilhaProjetadoRealizado(leitura(), dt("2028-01-01"), dt("2028-01-31"), QStringLiteral("lo-projetado-vazio")),
    };
    for (const QString& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.toStdString());
        const wb::SheetContents s = wb::Reader(arquivo).sheet(0);
        for (bool recalcula : {false, true}) {
            SCOPED_TRACE(recalcula ? "recalculated" : "as written");
            QString erro;
            const auto csv = testsupport::leComLibreOffice(arquivo, pasta_.path() + QStringLiteral("/lo"), recalcula, &erro);
            ASSERT_FALSE(csv.empty()) << erro.toStdString();
            int formulas = 0;
            for (const wb::Cell& c : s.cells) {
                const QString lido = testsupport::celulaCsv(csv, c.row + 1, c.column + 1);
                if (c.type == wb::CellType::Text) {
                    EXPECT_EQ(lido, c.text) << c.row << "," << c.column;
                } else if (c.type == wb::CellType::Number) {
                    bool ok = false;
                    const double v = lido.toDouble(&ok);
                    EXPECT_TRUE(ok && std::abs(v - c.number) < 0.005) << c.row << "," << c.column << ": " << lido.toStdString();
                    formulas += c.formula.isEmpty() ? 0 : 1;
                }
            }
            if (!arquivo.contains(QStringLiteral("fluxo")))
                EXPECT_GT(formulas, 0);
        }
    }
}

}  // namespace
