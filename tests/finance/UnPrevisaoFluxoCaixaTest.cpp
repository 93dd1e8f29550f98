#include "finance/UnDespesasPrevistas.h"
#include "finance/UnPrazosFaturamento.h"
#include "finance/UnReceitasPrevistas.h"
#include "finance/UnSaldosContas.h"
#include "platform/core/Abort.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using platform::Decimal;
using testsupport::dec;

namespace {

QDate dia(const char* iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

QStringList texto(const QList<QDate>& datas)
{
    QStringList t;
    for (const QDate& x : datas)
        t << x.toString(QStringLiteral("dd/MM/yyyy"));
    return t;
}

// --- dates and spreads, without a database -------------------------------------

TEST(DatasDespesasProgramadas, CadaTipoDeProgramacao)
{
    using finance::ProgramacaoDespesa;
    struct Caso {
        const char* nome;
        ProgramacaoDespesa p;
        const char *de, *ate;
        QStringList esperado;
    };
    ProgramacaoDespesa mensal30{4, dia("2027-01-01"), {}, false, false, 0, 30, 0};
    ProgramacaoDespesa mensal30Bissexto = mensal30;
    mensal30Bissexto.inicial = dia("2028-01-01");
    ProgramacaoDespesa diaria{2, dia("2027-01-01"), {}, false, false, 0, 0, 0};
    ProgramacaoDespesa diariaSabado = diaria;
    diariaSabado.sabado = true;
    ProgramacaoDespesa semanal{3, dia("2027-01-01"), {}, false, false, 2, 0, 0};
    ProgramacaoDespesa unica{1, dia("2027-05-01"), dia("2027-05-01"), false, false, 0, 0, 0};
    ProgramacaoDespesa anual{5, dia("2027-01-01"), {}, false, false, 0, 29, 2};
    ProgramacaoDespesa mensalComFim{4, dia("2027-01-01"), dia("2027-02-27"), false, false, 0, 30, 0};
    const Caso casos[] = {
        {"dia 30 de janeiro a março", mensal30, "2027-01-01", "2027-03-31", {"30/01/2027", "28/02/2027", "30/03/2027"}},
        {"dia 30 em ano bissexto", mensal30Bissexto, "2028-01-01", "2028-03-31", {"30/01/2028", "29/02/2028", "30/03/2028"}},
        // From 31 January the walk still gives February's last day.
        {"dia 30 a partir de 31/01", mensal30, "2027-01-31", "2027-03-05", {"28/02/2027"}},
        // Nothing after the window's end, also in a short month.
        {"dia 30 com data final antes dele", mensalComFim, "2027-02-01", "2027-03-31", {}},
        {"diária de segunda a sexta", diaria, "2027-03-05", "2027-03-09", {"05/03/2027", "08/03/2027", "09/03/2027"}},
        {"diária com sábados", diariaSabado, "2027-03-05", "2027-03-08", {"05/03/2027", "06/03/2027", "08/03/2027"}},
        {"semanal dia 2: as segundas", semanal, "2027-03-01", "2027-03-31",
         {"01/03/2027", "08/03/2027", "15/03/2027", "22/03/2027", "29/03/2027"}},
        {"uma vez fora do período", unica, "2027-03-01", "2027-03-31", {}},
        {"uma vez no período", unica, "2027-05-01", "2027-05-31", {"01/05/2027"}},
        {"anual 29/02 só no ano bissexto", anual, "2027-01-01", "2028-12-31", {"29/02/2028"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(texto(finance::DatasProgramacao(c.p, dia(c.de), dia(c.ate))), c.esperado) << c.nome;
}

TEST(DatasDespesasProgramadas, PeriodoFimDeSemanaEFloating)
{
    EXPECT_EQ(finance::ValidaPeriodoDespesas(dia("2027-01-01"), dia("2028-01-03")),
              QStringLiteral("O período máximo de geração de despesas é de 1 ano."));  // 367 days
    EXPECT_EQ(finance::ValidaPeriodoDespesas(dia("2027-01-01"), dia("2028-01-02")), QString());  // 366 days
    struct Caso {
        const char* de;
        int floating;
        const char* esperado;
    };
    const Caso casos[] = {
        {"2027-03-13", 0, "2027-03-15"},  // Saturday: Monday
        {"2027-03-14", 0, "2027-03-15"},  // Sunday: Monday
        {"2027-03-11", 2, "2027-03-15"},  // Thursday + 2: Friday, then Monday
        {"2027-03-14", 1, "2027-03-16"},  // Sunday + 1: Tuesday
        {"2027-03-10", 0, "2027-03-10"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(finance::DataRecebimento(dia(c.de), c.floating), dia(c.esperado)) << c.de << " +" << c.floating;
    EXPECT_EQ(finance::AjustaFimDeSemana(dia("2027-03-13")), dia("2027-03-15"));
}

TEST(ReceitasPrevistas, ParticipacoesDosPrazos)
{
    using finance::PrazoFaturado;
    auto r = finance::ParticipacoesPrazos({{1, 0, dec("300"), {}}, {2, 30, dec("700"), {}}, {3, 60, dec("0"), {}}});
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0].percentual, dec("30"));
    EXPECT_EQ((*r)[1].percentual, dec("70"));
    // A share that comes to 0,00 goes and the rest add up to 100.
    r = finance::ParticipacoesPrazos({{1, 0, dec("1"), {}}, {2, 30, dec("99999"), {}}});
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 1u);
    EXPECT_EQ((*r)[0].percentual, dec("100"));
    EXPECT_FALSE(finance::ParticipacoesPrazos({{1, 0, dec("0"), {}}, {2, 30, dec("0"), {}}}).has_value());
}

TEST(ReceitasPrevistas, EspalhaOMesNosDiasUteis)
{
    // June 2027: 22 weekdays; one term of 30 days with the whole billing.
    std::vector<finance::ReceitaPrevista> entradas;
    const finance::MesPrevisto junho{3, dia("2027-06-01"), dia("2027-06-30"), dec("22000"), 22};
    ASSERT_TRUE(finance::EspalhaMes(junho, {{1, 30, dec("1"), dec("100")}}, entradas));
    ASSERT_EQ(entradas.size(), 22u);
    Decimal soma;
    for (const auto& e : entradas) {
        EXPECT_EQ(e.valor, dec("1000")) << e.vencimento.toString().toStdString();
        soma += e.valor;
    }
    EXPECT_EQ(soma, dec("22000"));
    EXPECT_EQ(entradas.front().vencimento, dia("2027-07-01"));
    // The 10th to the 20th: the weekdays of those days only.
    const auto recorte = finance::RecorteMes(2027, 6, dia("2027-06-10"), dia("2027-06-20"));
    ASSERT_TRUE(recorte.has_value());
    EXPECT_EQ(recorte->first, dia("2027-06-10"));
    EXPECT_EQ(recorte->second, dia("2027-06-20"));
    entradas.clear();
    finance::EspalhaMes({3, recorte->first, recorte->second, dec("22000"), 22}, {{1, 0, dec("1"), dec("100")}}, entradas);
    EXPECT_EQ(entradas.size(), 7u);
    EXPECT_FALSE(finance::RecorteMes(2027, 7, dia("2027-06-10"), dia("2027-06-20")).has_value());
    EXPECT_FALSE(finance::EspalhaMes({3, dia("2027-06-01"), dia("2027-06-30"), dec("100"), 0}, {{1, 0, dec("1"), dec("100")}}, entradas));
}

TEST(SaldosContas, MarcacaoEObjetivo)
{
    using finance::SaldoContaTitulos;
    std::vector<SaldoContaTitulos> contas;
    const char* saldos[] = {"100", "200", "300", "400", "500"};
    for (int i = 0; i < 5; ++i)
        contas.push_back({QString(), i + 1, QString(), 0, 0, dec(saldos[i]), dec(saldos[i]), i < 2});
    // "I" over two ticked and three unticked.
    finance::MarcaContas(contas, QLatin1Char('I'));
    finance::ResumoMarcacao r = finance::ResumoContas(contas);
    EXPECT_EQ(r.marcadas.qtde, 3);
    EXPECT_EQ(r.desmarcadas.qtde, 2);
    EXPECT_EQ(r.marcadas.extrato, dec("1200"));
    EXPECT_EQ(r.total.qtde, 5);
    // Ticking and unticking one account returns the summary.
    const finance::ResumoMarcacao antes = r;
    contas[0].marcada = true;
    finance::MudaMarcacao(r, contas[0]);
    EXPECT_EQ(r.marcadas.qtde, 4);
    EXPECT_EQ(r.desmarcadas.atual, dec("200"));
    contas[0].marcada = false;
    finance::MudaMarcacao(r, contas[0]);
    EXPECT_EQ(r.marcadas.qtde, antes.marcadas.qtde);
    EXPECT_EQ(r.marcadas.atual, antes.marcadas.atual);
    EXPECT_EQ(r.desmarcadas.atual, antes.desmarcadas.atual);
    EXPECT_EQ(r.total.atual, antes.total.atual);

    struct Caso {
        const char* marcado;
        int tipo;
        const char* objetivo;
        bool visivel, mudou, vermelho;
        const char* texto;
    };
    const Caso casos[] = {
        {"750", 0, "1000", true, true, true, "Falta: 250,00"},
        {"1250", 0, "1000", true, true, false, "Sobra: 250,00"},
        {"1250", 1, "1000", true, true, true, "Falta: 1.000,00"},  // the current balance is 0
        {"1000", 0, "1000", true, false, false, ""},
        {"750", 0, "0", false, true, false, "Sobra: 750,00"},  // hidden
    };
    for (const Caso& c : casos) {
        finance::ResumoMarcacao x;
        x.marcadas.extrato = dec(c.marcado);
        const finance::ObjetivoSaldo o = finance::CalculaObjetivoSaldo(x, c.tipo, dec(c.objetivo));
        EXPECT_EQ(o.visivel, c.visivel) << c.marcado << " " << c.objetivo;
        EXPECT_EQ(o.mudou, c.mudou) << c.marcado << " " << c.objetivo;
        if (o.mudou) {
            EXPECT_EQ(o.vermelho, c.vermelho) << c.marcado;
            EXPECT_EQ(o.texto, QLatin1String(c.texto));
        }
    }
}

// --- the runs, on a database ----------------------------------------------------

// Two own companies (3, 4), a client (5), a payable motive (40) and a
// receivable one (41), an account with a float of one day (50) and one
// without titles (51). Every run commits, so each test starts from empty
// forecast tables.
class PrevisaoFluxoCaixa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        grava({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'Matriz', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, 'Filial', 'FILIAL', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (5, 'Cliente', 'CLIENTE', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (6, 'Banco do Povo', 'BANCO POVO')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Geral')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values "
                           "(40, 'Aluguel', 1, 1)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values "
                           "(41, 'Vendas', 1, 2)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA, DV_AGENCIA, "
                           "CD_CONTA, DV_CONTA, QT_DIAS_FLOATING) values (50, 'Banco A', 3, 6, '001', '9', '1234', '5', '998877', '1', 1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (51, 'Caixa', 3)"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (60, 'Débito', 1)"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (61, 'Crédito', 2)"),
        });
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        grava({QStringLiteral("delete from MOV_PREVISAO_DESPESA"), QStringLiteral("delete from TAB_DESPESA_PROG"),
               QStringLiteral("delete from TAB_FATURA_PREVISTO"), QStringLiteral("delete from TAB_FATURA_POR_PRAZO"),
               QStringLiteral("delete from MOV_FINANCEIRO"), QStringLiteral("delete from MOV_CONTA")});
    }

    static void grava(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }

    // The rows as "a|b|c": dates dd/MM, amounts as in SQL, "null".
    static QStringList linhas(const QString& sql)
    {
        auto& tr = shared::mainConnection().IBTransaction;
        if (tr.active())
            tr.commit();
        QStringList out;
        for (platform::db::Rows r = platform::db::open(tr, sql); !r.eof(); r.next()) {
            QStringList cols;
            for (int i = 0; i < r.query().fieldCount(); ++i) {
                const platform::db::Field f = r[i];
                const QVariant v = f.value();
                if (f.isNull())
                    cols << QStringLiteral("null");
                else if (v.metaType().id() == QMetaType::QDate)
                    cols << v.toDate().toString(QStringLiteral("dd/MM"));
                else if (v.metaType() == QMetaType::fromType<Decimal>())
                    cols << v.value<Decimal>().toSql();
                else
                    cols << f.asString().trimmed();
            }
            out << cols.join(QLatin1Char('|'));
        }
        tr.commit();
        return out;
    }

    static QString programa(int id, int tipo, const char* valor, const char* inicial, const QString& extra = {}, const QString& valores = {})
    {
        return QStringLiteral("insert into TAB_DESPESA_PROG (ID_DESPESA_PROG, ID_EMPRESA, ID_MOTIVO_FINANC, VL_DESPESA, ID_TP_PROGRAMA, "
                              "DT_INICIAL, ST_ATIVO, CD_METODO_GERACAO%1) values (%2, 3, 40, %3, %4, '%5', 'S', 'V'%6)")
            .arg(extra)
            .arg(id)
            .arg(QLatin1String(valor))
            .arg(tipo)
            .arg(QLatin1String(inicial))
            .arg(valores);
    }
    static QString titulo(int id, int empresa, int tipo, const char* emissao, const char* vencto, const char* valor, const char* extra = "",
                          const char* valores = "")
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                              "ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA%1) values (%2, 'D%2', 5, "
                              "%3, %4, 0, %5, '%6', '%7', %8, %8%9)")
            .arg(QLatin1String(extra))
            .arg(id)
            .arg(empresa)
            .arg(tipo == 1 ? 40 : 41)
            .arg(tipo)
            .arg(QLatin1String(emissao))
            .arg(QLatin1String(vencto))
            .arg(QLatin1String(valor))
            .arg(QLatin1String(valores));
    }

    static QStringList previsao()
    {
        return linhas(QStringLiteral("select id_empresa, dt_movimento, dt_ajustada, coalesce(id_motivo_financ, 0), vl_programado, "
                                     "vl_lancado, vl_rec_prevista, vl_rec_lancada from mov_previsao_despesa "
                                     "order by id_empresa, dt_movimento, dt_ajustada, id_motivo_financ"));
    }

    // The schedules and payables of the expense tests: two monthly ones on
    // day 10 of the same motive, a tenth of February's billing on day 15, a
    // once-only one in May and a payable due on a Saturday.
    void despesasDeMarco()
    {
        grava({
            programa(1, -46004, "100", "2027-01-01", QStringLiteral(", NO_DIA"), QStringLiteral(", 10")),
            programa(2, -46004, "50", "2027-01-01", QStringLiteral(", NO_DIA"), QStringLiteral(", 10")),
            programa(3, -46004, "0", "2027-01-01", QStringLiteral(", NO_DIA, PO_DESPESA"), QStringLiteral(", 15, 10")),
            QStringLiteral("update TAB_DESPESA_PROG set CD_METODO_GERACAO = 'F' where ID_DESPESA_PROG = 3"),
            programa(4, -46001, "999", "2027-05-01", QStringLiteral(", DT_FINAL"), QStringLiteral(", '2027-05-01'")),
            QStringLiteral("insert into TAB_FATURA_PREVISTO (ID_FATURA_PREVISTO, ID_EMPRESA, NO_MES, NO_ANO, VL_FATURA, QT_DIAS_UTEIS) "
                           "values (1, 3, 2, 2027, 50000, 20)"),
            titulo(10, 3, 1, "2027-02-01", "2027-03-13", "200"),
        });
    }
};

const QStringList kDespesasMarco = {
    QStringLiteral("3|10/03|10/03|40|150|0|0|0"),
    QStringLiteral("3|13/03|15/03|40|0|200|0|0"),
    QStringLiteral("3|15/03|15/03|40|5000|0|0|0"),
};

TEST_F(PrevisaoFluxoCaixa, DespesasSomadasPorDiaComPercentualEPagarNoSabado)
{
    despesasDeMarco();
    const finance::GeracaoDespesas marco{dia("2027-03-01"), dia("2027-03-31"), 0};
    const finance::ResultadoPrevisao r = finance::GeraDespesasPrevistas(banco(), marco);
    EXPECT_EQ(previsao(), kDespesasMarco);
    EXPECT_EQ(r.linhas, 3);
    // The same period again gives the same table.
    finance::GeraDespesasPrevistas(banco(), marco);
    EXPECT_EQ(previsao(), kDespesasMarco);
    // Another period leaves nothing of the first.
    finance::GeraDespesasPrevistas(banco(), {dia("2027-04-01"), dia("2027-04-30"), 0});
    EXPECT_EQ(previsao(), (QStringList{QStringLiteral("3|10/04|12/04|40|150|0|0|0"), QStringLiteral("3|15/04|15/04|40|0|0|0|0")}));
    // A period of 367 days is refused before anything changes.
    EXPECT_THROW(finance::GeraDespesasPrevistas(banco(), {dia("2027-01-01"), dia("2028-01-03"), 0}), platform::SilentAbort);
    EXPECT_EQ(previsao().size(), 2);
}

TEST_F(PrevisaoFluxoCaixa, FalhaNoMeioDeixaAsTabelasComoEstavam)
{
    despesasDeMarco();
    finance::GeraDespesasPrevistas(banco(), {dia("2027-03-01"), dia("2027-03-31"), 0});
    const auto falha = [](int feitos, int) {
        if (feitos == 2)
            throw std::runtime_error("falha injetada");
    };
    EXPECT_THROW(finance::GeraDespesasPrevistas(banco(), {dia("2027-04-01"), dia("2027-04-30"), 0}, falha), std::runtime_error);
    EXPECT_EQ(previsao(), kDespesasMarco);

    grava({QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (1, 3, 0, 10)")});
    grava({titulo(20, 3, 2, "2027-03-01", "2027-03-31", "100", ", ID_NF_COMERCIO", ", 900")});
    EXPECT_THROW(finance::CalculaPrazosFaturamento(banco(), {dia("2027-03-01"), dia("2027-03-31"), 0}, [](int, int) {
                     throw std::runtime_error("falha injetada");
                 }),
                 std::runtime_error);
    EXPECT_EQ(linhas(QStringLiteral("select id_empresa, qt_prazo, vl_faturado from tab_fatura_por_prazo")),
              QStringList{QStringLiteral("3|0|10")});
    EXPECT_THROW(finance::GeraReceitasPrevistas(banco(), {dia("2027-03-01"), dia("2027-03-31"), 0, 41, 0}, [](int feitos, int) {
                     if (feitos == 3)
                         throw std::runtime_error("falha injetada");
                 }),
                 std::runtime_error);
    EXPECT_EQ(previsao(), kDespesasMarco);
    EXPECT_EQ(linhas(QStringLiteral("select po_faturado from tab_fatura_por_prazo")), QStringList{QStringLiteral("null")});
}

TEST_F(PrevisaoFluxoCaixa, DuasEstacoesAoMesmoTempoDaoATabelaDeUmaSo)
{
    despesasDeMarco();
    const QString caminho = databasePath();
    const auto roda = [caminho](bool* ok) {
        platform::db::Database db;
        db.setDatabaseName(caminho);
        db.setOptions({});
        try {
            for (int i = 0; i < 3; ++i)
                finance::GeraDespesasPrevistas(db, {dia("2027-03-01"), dia("2027-03-31"), 0});
            *ok = true;
        } catch (...) {
            *ok = false;
        }
        db.disconnect();
    };
    bool ok1 = false, ok2 = false;
    std::thread a(roda, &ok1), b(roda, &ok2);
    a.join();
    b.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_EQ(previsao(), kDespesasMarco);
}

TEST_F(PrevisaoFluxoCaixa, PrazosDeFaturamentoDosRecebimentosDeOperacoes)
{
    grava({
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (1, 4, 7, 10)"),
        titulo(20, 3, 2, "2027-03-01", "2027-03-31", "100", ", ID_NF_COMERCIO", ", 900"),
        titulo(21, 3, 2, "2027-03-01", "2027-04-30", "200", ", ID_NF_COMERCIO", ", 900"),
        titulo(22, 3, 2, "2027-03-01", "2027-05-30", "300", ", ID_NF_COMERCIO", ", 900"),
        titulo(23, 3, 2, "2027-03-02", "2027-03-02", "50", ", ID_NF_COMERCIO", ", 901"),
        titulo(24, 3, 2, "2027-03-02", "2027-04-01", "77"),                                // no operation
        titulo(25, 3, 1, "2027-03-02", "2027-04-01", "88", ", ID_NF_COMERCIO", ", 902"),  // payable
        titulo(26, 4, 2, "2027-03-05", "2027-03-15", "40", ", ID_NF_COMERCIO", ", 903"),  // the other company
    });
    const finance::ResultadoPrevisao r = finance::CalculaPrazosFaturamento(banco(), {dia("2027-03-01"), dia("2027-03-31"), 3});
    EXPECT_EQ(r.linhas, 4);
    // One company's calculation removes every other company's terms.
    EXPECT_EQ(linhas(QStringLiteral("select id_empresa, qt_prazo, vl_faturado, po_faturado from tab_fatura_por_prazo order by qt_prazo")),
              (QStringList{QStringLiteral("3|0|50|null"), QStringLiteral("3|30|100|null"), QStringLiteral("3|60|200|null"),
                           QStringLiteral("3|90|300|null")}));
    // An empty period empties the table and is still a success.
    EXPECT_EQ(finance::CalculaPrazosFaturamento(banco(), {dia("2020-01-01"), dia("2020-01-31"), 0}).linhas, 0);
    EXPECT_TRUE(linhas(QStringLiteral("select id_empresa from tab_fatura_por_prazo")).isEmpty());
}

// A booked receipt with a motive is a row of its own, even on a day whose
// expected receipts carry that motive; those without a motive gather.
TEST_F(PrevisaoFluxoCaixa, ReceitaLancadaComMotivoTemLinhaPropria)
{
    grava({
        QStringLiteral("insert into TAB_FATURA_PREVISTO (ID_FATURA_PREVISTO, ID_EMPRESA, NO_MES, NO_ANO, VL_FATURA, QT_DIAS_UTEIS) "
                       "values (1, 4, 6, 2027, 22000, 22)"),
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (1, 4, 0, 500)"),
        // Two receivables due on Wednesday 09/06, motive 41 (the forecast's).
        titulo(40, 4, 2, "2027-05-01", "2027-06-09", "300"),
        titulo(41, 4, 2, "2027-05-02", "2027-06-09", "200"),
    });
    finance::GeraReceitasPrevistas(banco(), {dia("2027-06-01"), dia("2027-06-30"), 4, 41, 0});
    EXPECT_EQ(linhas(QStringLiteral("select coalesce(id_motivo_financ, 0), vl_rec_prevista, vl_rec_lancada from mov_previsao_despesa"
                                    " where dt_movimento = '2027-06-09' order by vl_rec_lancada")),
              (QStringList{QStringLiteral("41|1000|0"), QStringLiteral("41|0|500")}));
}

TEST_F(PrevisaoFluxoCaixa, ReceitasPrevistasEspalhadasPelosDiasUteisEPrazos)
{
    grava({
        QStringLiteral("insert into TAB_FATURA_PREVISTO (ID_FATURA_PREVISTO, ID_EMPRESA, NO_MES, NO_ANO, VL_FATURA, QT_DIAS_UTEIS) "
                       "values (1, 3, 6, 2027, 22000, 22)"),
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (1, 3, 30, 500)"),
        // A receivable of 500,00 due on a Sunday in the account with a float of 1.
        titulo(30, 3, 2, "2027-05-01", "2027-06-06", "500", ", ID_CONTA", ", 50"),
        // An expense row the receipts keep.
        QStringLiteral("insert into MOV_PREVISAO_DESPESA (ID_PREVISAO_DESPESA, ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA, ID_MOTIVO_FINANC, "
                       "VL_PROGRAMADO) values (-1, 3, '2027-06-10', '2027-06-10', 40, 70)"),
    });
    finance::GeraReceitasPrevistas(banco(), {dia("2027-06-01"), dia("2027-06-30"), 0, 41, 0});
    EXPECT_EQ(linhas(QStringLiteral("select count(*), sum(vl_rec_prevista) from mov_previsao_despesa where vl_rec_prevista > 0 "
                                    "and vl_rec_prevista = 1000")),
              QStringList{QStringLiteral("22|22000")});
    // Thursday and Friday fall due on a Saturday and a Sunday: the same
    // Monday, two rows.
    EXPECT_EQ(linhas(QStringLiteral("select dt_movimento, dt_ajustada, vl_rec_prevista from mov_previsao_despesa "
                                    "where dt_ajustada = '2027-07-05' order by dt_movimento")),
              (QStringList{QStringLiteral("03/07|05/07|1000"), QStringLiteral("04/07|05/07|1000")}));
    EXPECT_EQ(linhas(QStringLiteral("select dt_movimento, dt_ajustada, coalesce(id_motivo_financ, 0), vl_rec_lancada from "
                                    "mov_previsao_despesa where vl_rec_lancada <> 0")),
              QStringList{QStringLiteral("06/06|08/06|41|500")});
    EXPECT_EQ(linhas(QStringLiteral("select vl_programado from mov_previsao_despesa where vl_programado <> 0")), QStringList{QStringLiteral("70")});
    EXPECT_EQ(linhas(QStringLiteral("select p.po_faturado, f.dt_inicial, f.dt_final from tab_fatura_previsto f, tab_fatura_por_prazo p")),
              QStringList{QStringLiteral("100|01/06|30/06")});

    // With a float of 2 the receipt of a Thursday goes to Monday.
    finance::GeraReceitasPrevistas(banco(), {dia("2027-06-01"), dia("2027-06-30"), 0, 41, 2});
    EXPECT_EQ(linhas(QStringLiteral("select dt_ajustada from mov_previsao_despesa where dt_movimento = '2027-07-01' and vl_rec_prevista <> 0")),
              QStringList{QStringLiteral("05/07")});

    // Another period leaves none of the first.
    finance::GeraReceitasPrevistas(banco(), {dia("2027-08-01"), dia("2027-08-31"), 0, 41, 0});
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from mov_previsao_despesa where vl_rec_prevista <> 0 or vl_rec_lancada <> 0")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhas(QStringLiteral("select dt_inicial from tab_fatura_previsto")), QStringList{QStringLiteral("null")});
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from mov_previsao_despesa")), QStringList{QStringLiteral("1")});
}

TEST_F(PrevisaoFluxoCaixa, ReceitasPorEmpresaParticipacoesEPrazosSemValor)
{
    grava({
        QStringLiteral("insert into TAB_FATURA_PREVISTO (ID_FATURA_PREVISTO, ID_EMPRESA, NO_MES, NO_ANO, VL_FATURA, QT_DIAS_UTEIS) "
                       "values (1, 3, 6, 2027, 22000, 22)"),
        QStringLiteral("insert into TAB_FATURA_PREVISTO (ID_FATURA_PREVISTO, ID_EMPRESA, NO_MES, NO_ANO, VL_FATURA, QT_DIAS_UTEIS) "
                       "values (2, 4, 6, 2027, 11000, 22)"),
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (1, 3, 0, 300)"),
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (2, 3, 30, 700)"),
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (3, 3, 60, 0)"),
        QStringLiteral("insert into TAB_FATURA_POR_PRAZO (ID_FATURA_POR_PRAZO, ID_EMPRESA, QT_PRAZO, VL_FATURADO) values (4, 4, 0, 10)"),
    });
    // The 10th to the 20th, every company.
    finance::ResultadoPrevisao r = finance::GeraReceitasPrevistas(banco(), {dia("2027-06-10"), dia("2027-06-20"), 0, 41, 0});
    EXPECT_TRUE(r.avisos.isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("select id_empresa, qt_prazo, po_faturado from tab_fatura_por_prazo order by id_fatura_por_prazo")),
              (QStringList{QStringLiteral("3|0|30"), QStringLiteral("3|30|70"), QStringLiteral("4|0|100")}));
    EXPECT_EQ(linhas(QStringLiteral("select id_empresa, count(*), sum(vl_rec_prevista), min(dt_movimento), max(dt_movimento) from "
                                    "mov_previsao_despesa where dt_movimento <= '2027-06-20' group by id_empresa")),
              (QStringList{QStringLiteral("3|7|2100|10/06|18/06"), QStringLiteral("4|7|3500|10/06|18/06")}));
    EXPECT_EQ(linhas(QStringLiteral("select vl_rec_prevista from mov_previsao_despesa where id_empresa = 3 and dt_movimento = '2027-07-14'")),
              QStringList{QStringLiteral("700")});

    // A company whose terms sum to 0 is left out with a note.
    grava({QStringLiteral("update TAB_FATURA_POR_PRAZO set VL_FATURADO = 0 where ID_EMPRESA = 4")});
    r = finance::GeraReceitasPrevistas(banco(), {dia("2027-06-10"), dia("2027-06-20"), 0, 41, 0});
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_EQ(r.avisos.front(),
              QStringLiteral("Os prazos de faturamento de FILIAL não têm valor faturado: as receitas previstas não foram geradas."));
    EXPECT_EQ(linhas(QStringLiteral("select distinct id_empresa from mov_previsao_despesa")), QStringList{QStringLiteral("3")});
    // Without a motive nothing runs.
    EXPECT_THROW(finance::GeraReceitasPrevistas(banco(), {dia("2027-06-10"), dia("2027-06-20"), 0, 0, 0}), platform::SilentAbort);
}

// The bank's fees a collection return debits beside the titles it settles
// (the account's fee motive, no title) come off the titles' balance, by
// movement date and by statement date, for a user who sees the receivables;
// a debit of another motive stays out, as the screen counts titles.
TEST_F(PrevisaoFluxoCaixa, SaldoDosTitulosDescontaAsTarifasDoRetorno)
{
    grava({
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (62, 'Tarifa', 1)"
                       " matching (ID_MOTIVO_CONTA)"),
        QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_TARIFA = 62 where ID_CONTA = 50"),
        titulo(40, 3, 2, "2027-03-01", "2027-03-05", "166.66", ", ID_CONTA, DT_BAIXA, DT_EXTRATO", ", 50, '2027-03-05', '2027-03-05'"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                       "VL_MOVIMENTO) values (1, 50, '2027-03-05', '2027-03-05', 62, 1, 2.50)"),
        // Not yet on the statement, and after the date.
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO) "
                       "values (2, 50, '2027-03-20', 62, 1, 1.00)"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                       "VL_MOVIMENTO) values (3, 50, '2027-04-05', '2027-04-05', 62, 1, 7.00)"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                       "VL_MOVIMENTO) values (4, 50, '2027-03-10', '2027-03-10', 60, 1, 300)"),
    });
    auto& tr = shared::mainConnection().IBTransaction;
    const struct {
        TOpcoesAcessoFinanceiroUsuario acesso;
        const char *atual, *extrato;
    } casos[] = {{opCompleto, "163,16", "164,16"}, {opSomenteReceber, "163,16", "164,16"}, {opSomentePagar, "0,00", "0,00"}};
    for (const auto& c : casos) {
        TRestricaoAcessoFinanceiroUsuario restricao;
        restricao.TipoAcessoFinanceiro = c.acesso;
        const auto tit = finance::SaldosContasTitulos(tr, dia("2027-03-31"), 0, restricao);
        ASSERT_EQ(tit.size(), 2u);
        EXPECT_EQ(tit[0].atual.toBrazilian(), QLatin1String(c.atual)) << int(c.acesso);
        EXPECT_EQ(tit[0].extrato.toBrazilian(), QLatin1String(c.extrato)) << int(c.acesso);
    }
    grava({QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_TARIFA = null where ID_CONTA = 50")});
}

TEST_F(PrevisaoFluxoCaixa, SaldosDasContasDosMovimentosEDosTitulos)
{
    grava({
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                       "VL_MOVIMENTO) values (1, 50, '2027-03-01', '2027-03-02', 61, 2, 1000)"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO) "
                       "values (2, 50, '2027-03-10', 60, 1, 300)"),
        QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO) "
                       "values (3, 50, '2027-04-10', 61, 2, 200)"),
        titulo(40, 3, 2, "2027-03-01", "2027-03-05", "1000", ", ID_CONTA, DT_BAIXA, DT_EXTRATO", ", 50, '2027-03-05', '2027-03-06'"),
        titulo(41, 3, 1, "2027-03-01", "2027-03-07", "250", ", ID_CONTA, DT_BAIXA", ", 50, '2027-03-07'"),
        titulo(42, 3, 1, "2027-03-01", "2027-04-07", "90", ", ID_CONTA, DT_BAIXA", ", 50, '2027-04-07'"),  // after the date
        titulo(43, 3, 1, "2027-03-01", "2027-03-07", "33", ", ID_CONTA", ", 50"),                             // open
    });
    auto& tr = shared::mainConnection().IBTransaction;
    TRestricaoAcessoFinanceiroUsuario livre;
    const auto mov = finance::SaldosContasMovimento(tr, dia("2027-03-31"), 0, livre);
    ASSERT_EQ(mov.size(), 2u);
    EXPECT_EQ(mov[0].nome, QStringLiteral("Banco A"));
    EXPECT_EQ(mov[0].atual, dec("700"));
    EXPECT_EQ(mov[0].futuro, dec("900"));
    EXPECT_EQ(mov[0].extrato, dec("1000"));
    EXPECT_EQ(mov[0].dataAtual, dia("2027-03-10"));
    EXPECT_EQ(mov[0].dataFuturo, dia("2027-04-10"));
    EXPECT_EQ(mov[0].dataExtrato, dia("2027-03-02"));
    EXPECT_EQ(mov[1].atual, Decimal());
    EXPECT_FALSE(mov[1].dataFuturo.isValid());
    // After a reload nothing is ticked: the unticked side is the total.
    const finance::ResumoMarcacao r = finance::ResumoContas(mov);
    EXPECT_EQ(r.marcadas.qtde, 0);
    EXPECT_EQ(r.marcadas.atual, Decimal());
    EXPECT_EQ(r.desmarcadas.qtde, r.total.qtde);
    EXPECT_EQ(r.desmarcadas.futuro, r.total.futuro);

    const auto tit = finance::SaldosContasTitulos(tr, dia("2027-03-31"), 0, livre);
    ASSERT_EQ(tit.size(), 2u);
    EXPECT_EQ(tit[0].nome, QStringLiteral("Banco A"));
    EXPECT_EQ(tit[0].atual, dec("750"));
    EXPECT_EQ(tit[0].extrato, dec("1000"));
    EXPECT_EQ(tit[1].atual.toBrazilian(), QStringLiteral("0,00"));
    EXPECT_EQ(tit[1].extrato.toBrazilian(), QStringLiteral("0,00"));
    // Only the receivables for a user restricted to them; none without access.
    TRestricaoAcessoFinanceiroUsuario receber;
    receber.TipoAcessoFinanceiro = opSomenteReceber;
    EXPECT_EQ(finance::SaldosContasTitulos(tr, dia("2027-03-31"), 0, receber)[0].atual, dec("1000"));
    TRestricaoAcessoFinanceiroUsuario nada;
    nada.TipoAcessoFinanceiro = opSemAcesso;
    EXPECT_TRUE(finance::SaldosContasTitulos(tr, dia("2027-03-31"), 0, nada).empty());
    EXPECT_TRUE(finance::SaldosContasMovimento(tr, dia("2027-03-31"), 0, nada).empty());

    const finance::DetalhesConta det = finance::DetalhesDaConta(tr, 50);
    EXPECT_EQ(det.nome, QStringLiteral("Nome: Banco A"));
    EXPECT_EQ(det.banco, QStringLiteral("Banco: 001-9 BANCO POVO"));
    EXPECT_EQ(det.dados, QStringLiteral("Agência: 1234-5            C/C: 998877-1"));
    EXPECT_EQ(det.titular, QStringLiteral("Titular: MATRIZ"));
}

}  // namespace
