/*
 * Exercises the price-table functions in two layers: first the texts and figures computed from
 * plain values and a given day, then the operations that list, validate, renew, re-price and
 * duplicate rows in a test database. The fixture clears and seeds the tables, commits, and builds
 * a data module with the rules installed, so every database test starts from the same three
 * prices. A test opens a list through ids, places the cursor with vaiPara and calls an operation
 * on that module, so the list and the current row are its hidden inputs. Results are then read
 * back by SQL or from the dataset. Questions to the user are answered by Script, whose answer must
 * be queued before the call that asks.
 */
#include "data/UnDmProdutos.h"
#include "shared/UnDatas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnPrecoTabelaProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

// --- texts and figures, no database ----------------------------------------------------------------------

TEST(PrecoTabelaProdutoTextos, ValidadeContraHoje)
{
    // The day is passed in rather than taken from the clock, so the day counts below stay the same
    // whenever the test runs.
    const QDate hoje(2024, 3, 10);
    // The sign of validade minus hoje picks the wording: 0 gives the today text, +1 the coming
    // days, -1 the expired text with vencido set. A null date gives an empty text and is not
    // expired. Counts are grouped by thousands with a dot, so 1500 reads 1.500.
    struct Caso {
        const char* nome;
        QDate validade;
        const char* texto;
        bool vencido;
    } casos[] = {
        {"sem data", QDate(), "", false},
        {"hoje", hoje, "(Hoje)", false},
        {"amanha", hoje.addDays(1), "(Próximos 1 dias)", false},
        {"ontem", hoje.addDays(-1), "(Venceu a 1 dias)", true},
        {"milhar", hoje.addDays(1500), "(Próximos 1.500 dias)", false},
    };
    for (const Caso& c : casos) {
        // Names the case in any failure inside the loop, since the expectations share the same
        // lines for every case.
        SCOPED_TRACE(c.nome);
        const auto t = products::TextoValidadePreco(c.validade, hoje);
        EXPECT_EQ(t.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(t.vencido, c.vencido);
    }
    EXPECT_EQ(products::TextoLoteValidade(1234), QStringLiteral("Atualizar a validade deste lote de 1.234 preços"));
    // A period of 0 days leaves nothing to renew by, so renewal is not permitted; with 30 the same
    // function supplies the caption.
    EXPECT_FALSE(products::RenovacaoPorPrazo(0).permitida);
    EXPECT_EQ(products::RenovacaoPorPrazo(30).legenda, QStringLiteral("Validar este preço por mais 30 dias"));
    EXPECT_EQ(products::LegendaSugestaoSemReajuste(30, 1200), QStringLiteral("(Sugestão = 30 dias, Máximo = 1.200 dias)"));
}

TEST(PrecoTabelaProdutoTextos, InformacoesDeReajuste)
{
    // A time in the middle of the day makes the cases cover partial days as well, such as a
    // readjustment one hour earlier, which counts as 0 days.
    const QDateTime agora(QDate(2024, 6, 10), QTime(10, 30));
    struct Caso {
        const char* nome;
        products::DadosPrecoTabela d;
        const char* situacao;
        const char* percentual;
        int dias;
        const char* margem;
        bool mostraMargem;
        const char* variacao;
        bool mostraVariacao;
        const char* sugerido;
        bool mostraSugerido;
    };
    // Figures come in as text and pass through dec, so they are exact decimals and not rounded
    // doubles. The product flag defaults to true; the last case alone turns it off.
    auto dados = [](const char* preco, const char* ultimo, const char* base, const char* atual, QDate validade,
                    QDateTime reajuste, bool produto = true) {
        products::DadosPrecoTabela d;
        d.temProduto = produto;
        d.preco = dec(preco);
        d.ultimoPreco = dec(ultimo);
        d.precoBase = dec(base);
        d.precoBaseAtual = dec(atual);
        d.validade = validade;
        d.ultimoReajuste = reajuste;
        return d;
    };
    // Taken from agora so that validity dates and readjustment times are measured from the same
    // moment.
    const QDate hoje = agora.date();
    // The last valid day counts as valid: validity today and validity tomorrow both read 1 day
    // more. Expired counts are one less than the difference in dates, so yesterday gives 0 and ten
    // days ago gives 9. A null validity gives no text at all.
    const Caso casos[] = {
        {"base subiu de 80 para 100", dados("120", "100", "80", "100", hoje, agora.addDays(-45)),
         "Situação do Preço: Válido por mais 1 dias", "20", 45, "33.3333", true, "20", true, "144", true},
        {"valido ate amanha", dados("10", "0", "0", "0", hoje.addDays(1), QDateTime()),
         "Situação do Preço: Válido por mais 1 dias", "0", 0, "100", false, "0", false, "0", false},
        {"venceu ontem", dados("10", "8", "0", "0", hoje.addDays(-1), agora.addSecs(-3600)),
         "Situação do Preço: Expirou a 0 dias", "25", 0, "100", false, "0", false, "0", false},
        {"venceu ha dez dias", dados("10", "0", "0", "0", hoje.addDays(-10), QDateTime()),
         "Situação do Preço: Expirou a 9 dias", "0", 0, "100", false, "0", false, "0", false},
        {"base caiu: sugestao abaixo do preco", dados("120", "0", "100", "80", QDate(), QDateTime()),
         "", "0", 0, "16.6667", true, "-25", false, "90", true},
        {"base igual: sugestao igual ao preco", dados("120", "0", "100", "100", QDate(), QDateTime()),
         "", "0", 0, "16.6667", true, "0", false, "120", true},
        {"sem base registrada", dados("120", "0", "0", "100", QDate(), QDateTime()),
         "", "0", 0, "100", false, "100", true, "0", false},
        {"arredonda uma vez a quatro casas", dados("10", "3", "7", "9", QDate(), QDateTime()),
         "", "233.3333", 0, "30", true, "22.2222", true, "12.2222", true},
        {"sem produto", dados("120", "0", "80", "100", QDate(), QDateTime(), false),
         "", "0", 0, "33.3333", true, "0", false, "0", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = products::CalculaInformacoesReajuste(c.d, agora);
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao));
        // Rise over the previous price: from 100 to 120 is 20, from 8 to 10 is 25, from 3 to 10 is
        // 233.3333. A previous price of 0 gives 0 instead of a division by zero.
        EXPECT_EQ(r.percentualUltimoReajuste, dec(c.percentual));
        EXPECT_EQ(r.diasSemReajuste, c.dias);
        // The margin is measured on the price, not on the base: (120 - 80) / 120 gives 33.3333.
        // Without a registered base the figure is 100, but mostraMargem is false, so it is not to
        // be displayed.
        EXPECT_EQ(r.margemBruta, dec(c.margem));
        EXPECT_EQ(r.mostraMargem, c.mostraMargem);
        // The variation is divided by the current base, not the registered one: 80 to 100 gives 20
        // / 100 = 20, and 100 to 80 gives -20 / 80 = -25. Only a variation above zero is shown,
        // and without a product it is 0.
        EXPECT_EQ(r.variacaoPrecoBase, dec(c.variacao));
        EXPECT_EQ(r.mostraVariacao, c.mostraVariacao);
        // The suggestion moves the price by the variation: 120 plus 20% is 144, and 120 less 25%
        // is 90. It needs both a product and a registered base; otherwise it is 0 and hidden.
        EXPECT_EQ(r.precoSugerido, dec(c.sugerido));
        EXPECT_EQ(r.mostraSugerido, c.mostraSugerido);
        // Not a column of its own because it follows from the suggestion: anything above zero can
        // be applied, even 90 against a present price of 120.
        EXPECT_EQ(r.podeAplicar, dec(c.sugerido) > Decimal());
    }
}

// --- on the database ------------------------------------------------------------------------------------

QStringList ditas()
{
    // Keeps only the texts of the messages shown so far, in their order, so a test can look for
    // one without caring about the others.
    QStringList r;
    for (const auto& m : Script::shown())
        r << m.text;
    return r;
}

// Reads the first column of the first row inside the main transaction, so it also sees changes not
// yet committed. To prove a commit, use readFromSecondAttachment instead.
QString lePreco(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    // No row gives an empty string and a null column gives the word null, so a test can tell the
    // two apart. Trimming removes the padding of fixed-length columns.
    return q.eof() ? QString() : q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString().trimmed();
}

// Tables 1 "Varejo" (in use for sales) and 2 "Antiga" (not); product 1 has
// its base price 100, changed just now, product 2 base 50 changed ten days
// ago. Rows: 1 (table 1, product 1) price 120 set from base 80, expired
// yesterday, readjusted 40 days ago; 2 (table 1, product 2) price 60 from
// base 50, valid ten days more, readjusted today; 3 (table 2, product 1)
// price 130 from base 100, expired five days ago, readjusted 40 days ago.
// Renewal period 30 days; the logged user is 7.
class PrecoTabelaProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Rows that carry a table or product id go before the rows those ids point to, so a
        // foreign key between them would not stop the clean-up.
        for (const char* t : {"TAB_PRECO_TABELA", "TAB_TABELA_PRECO", "CAD_PRODUTO_PRECO_QTD", "TAB_PRODUTO_FORNECEDOR", "CAD_PRODUTO",
                              "MOV_LOG_CONTROLE"})
            testsupport::execute({QStringLiteral("delete from ") + QLatin1String(t)});
        // Dates are offsets from the server's current date, so expired and valid rows keep their
        // distance on any day. VL_ULTIMO_PRECO is left out of all three prices; RenovaUmPreco
        // relies on it being null.
        testsupport::execute({
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, DS_UNIDADE, VL_PRECO_BASE, DH_PRECO_BASE) "
            "values (1, 'Parafuso', 'P1', 'UN', 100, current_timestamp)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, DS_UNIDADE, VL_PRECO_BASE, DH_PRECO_BASE) "
            "values (2, 'Porca', 'P2', 'UN', 50, current_timestamp - 10)",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (1, 'Varejo', 'S')",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (2, 'Antiga', 'N')",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, PO_DESCONTO, ST_ATIVO, "
            "DT_VALIDADE_PRECO, DT_ULTIMO_REAJUSTE, VL_PRECO_BASE) values (1, 1, 1, 120, 5, 'S', current_date - 1, current_timestamp - 40, 80)",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO, "
            "DT_VALIDADE_PRECO, DT_ULTIMO_REAJUSTE, VL_PRECO_BASE) values (2, 1, 2, 60, 'S', current_date + 10, current_timestamp, 50)",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, ST_ATIVO, "
            "DT_VALIDADE_PRECO, DT_ULTIMO_REAJUSTE, VL_PRECO_BASE) values (3, 2, 1, 130, 'N', current_date - 5, current_timestamp - 40, 100)",
            "update TAB_PARAMETRO set PZ_ATUALIZA_PRECO = 30 where ID_PARAMETRO = 1",
        });
        // Without this commit the second attachment would not see the seeded rows, and a rollback
        // during a test would take them away.
        shared::mainConnection().IBTransaction.commit();
        // A fixed user makes the stored ID_USUARIO predictable; AplicaSugestaoOuDesiste expects
        // this 7.
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        // The rules are attached to this module instance, so they must be installed again for each
        // test, before it opens a list.
        products::InstalaRegrasTabelaPreco(*dm);
    }

    // Takes things down in reverse: the module goes first, while the connection and Script it may
    // use are still there. The rollback drops uncommitted work; rows a test committed are cleared
    // by the next SetUp.
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // This is the dataset the operations work on, so moving its cursor here chooses the row they
    // will change.
    DataSet& linhas() { return dm->IBQ_Tabela_Preco_Produto; }

    // Opens the list and returns its keys in query order, which the comparisons check too. Several
    // tests call it only to open the list and ignore the result.
    QStringList ids(const QString& sql)
    {
        products::AbreListaPrecos(linhas(), sql);
        QStringList r;
        for (linhas().first(); !linhas().eof(); linhas().next())
            r << linhas().fieldValue(QStringLiteral("ID_PRECO_TABELA")).toString();
        // The loop ends past the last row, so the cursor is put back where an operation finds a
        // current row.
        linhas().first();
        return r;
    }

    // Scans from the first row and stops on the match, leaving the cursor there. A missing id
    // fails the test, but FAIL returns from this helper only, so the caller goes on.
    void vaiPara(int id)
    {
        for (linhas().first(); !linhas().eof(); linhas().next())
            if (linhas().fieldValue(QStringLiteral("ID_PRECO_TABELA")).toInt() == id)
                return;
        FAIL() << id;
    }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(PrecoTabelaProduto, ListasFiltradasEPesquisa)
{
    using C = products::CriteriosPesquisaPrecos;
    // Product 1 is priced in both tables, rows 1 and 3, while table 1 holds rows 1 and 2. Row 1 is
    // in both lists.
    EXPECT_EQ(ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorProduto, 1)), QStringList({"1", "3"}));
    EXPECT_EQ(ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorTabela, 1)), QStringList({"1", "2"}));

    const QDate hoje = shared::hoje();
    // The criteria are, in order: expired by a date, days without readjustment, variation above a
    // percentage, days since the base changed, and tables in use only. An empty one is left out of
    // the search.
    struct Caso {
        const char* nome;
        // Limits are strict for the variation: row 1 has (100 - 80) / 100 = 20%, so 19.999 finds
        // it and 20 does not. Rows 1 and 3 were readjusted 40 days ago, so they pass 30 and fail
        // 45.
        C criterios;
        QStringList esperado;
    } casos[] = {
        {"nenhum criterio", C{}, {"1", "2", "3"}},
        {"apenas tabelas em uso", C{{}, {}, {}, {}, true}, {"1", "2"}},
        {"vencidos ate hoje", C{hoje, {}, {}, {}, false}, {"1", "3"}},
        {"vencidos ate daqui a vinte dias", C{hoje.addDays(20), {}, {}, {}, false}, {"1", "2", "3"}},
        {"sem reajuste a mais de 30 dias", C{{}, 30, {}, {}, false}, {"1", "3"}},
        {"sem reajuste a mais de 45 dias", C{{}, 45, {}, {}, false}, {}},
        {"variacao acima de 19,999%", C{{}, {}, dec("19.999"), {}, false}, {"1"}},
        {"variacao acima de 20%", C{{}, {}, dec("20"), {}, false}, {}},
        {"variacao acima de 0 (base caiu ou igual fica de fora)", C{{}, {}, dec("0"), {}, false}, {"1"}},
        {"base atualizada no ultimo dia", C{{}, {}, {}, 1, false}, {"1", "3"}},
        {"base atualizada nos ultimos 11 dias", C{{}, {}, {}, 11, false}, {"1", "2", "3"}},
        {"vencidos em tabelas em uso", C{hoje, {}, {}, {}, true}, {"1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Criteria are combined with "and": rows 1 and 3 are expired, but only row 1 belongs to a
        // table in use.
        EXPECT_EQ(ids(products::SqlPesquisaPrecos(c.criterios)), c.esperado);
    }
}

TEST_F(PrecoTabelaProduto, LoteValidadoEmUmaUnidadeDeTrabalho)
{
    // Called to open the list, which decides what the batch touches: rows 1 and 3, hence the count
    // of 2 below.
    ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorProduto, 1));
    const QDate ate = shared::hoje().addDays(90);
    EXPECT_EQ(products::ValidaLotePrecos(*dm, ate), 2);
    // The batch must leave no cached change behind and no edit open, or a later save would write
    // rows the user did not touch.
    EXPECT_FALSE(linhas().updatesPending());
    EXPECT_EQ(linhas().state(), DataSetState::Browse);
    // Read back from a second attachment: committed, the date kept since
    // the prices did not change; the row outside the list untouched.
    for (const char* id : {"1", "3"})
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select DT_VALIDADE_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = ") +
                                          QLatin1String(id)),
                  lePreco(QStringLiteral("select cast('") + ate.toString(Qt::ISODate) + QStringLiteral("' as date) from RDB$DATABASE")))
            << id;
    EXPECT_EQ(lePreco(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1")), QStringLiteral("120"));
    // Still 40 days ago: a new validity alone does not count as a readjustment.
    EXPECT_EQ(lePreco(QStringLiteral("select cast(DT_ULTIMO_REAJUSTE as date) - current_date from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1")),
              QStringLiteral("-40"));
    EXPECT_EQ(lePreco(QStringLiteral("select DT_VALIDADE_PRECO - current_date from TAB_PRECO_TABELA where ID_PRECO_TABELA = 2")),
              QStringLiteral("10"));
}

TEST_F(PrecoTabelaProduto, LoteRecusadoNoMeioNaoGravaNada)
{
    // The database refuses row 2 when the batch writes it, after row 1
    // and the change logs of both were posted.
    testsupport::execute({"create exception E_TESTE_LOTE 'linha recusada'",
                          "create trigger TR_TESTE_LOTE for TAB_PRECO_TABELA active before update position 99 as "
                          "begin if (new.ID_PRECO_TABELA = 2) then exception E_TESTE_LOTE; end"});
    // The trigger has to be committed before the batch runs, as Firebird completes such
    // definitions at commit.
    shared::mainConnection().IBTransaction.commit();
    ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorTabela, 1));
    // Compared with a second count afterwards, so the check does not depend on how many logs
    // already exist.
    const QString logsAntes = lePreco(QStringLiteral("select count(*) from MOV_LOG_CONTROLE"));
    try {
        products::ValidaLotePrecos(*dm, shared::hoje().addDays(90));
        // Records the failure without leaving the test, so the trigger is still dropped at the
        // end.
        ADD_FAILURE() << "the batch went through";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("linha recusada"))) << e.what();
    }
    EXPECT_FALSE(linhas().updatesPending());
    EXPECT_EQ(linhas().state(), DataSetState::Browse);
    // The batch asks for 90 days ahead and the furthest seeded date is 10, so any row beyond 80
    // would be one the batch wrote.
    EXPECT_EQ(lePreco(QStringLiteral("select count(*) from TAB_PRECO_TABELA where DT_VALIDADE_PRECO > current_date + 80")),
              QStringLiteral("0"));
    EXPECT_EQ(lePreco(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), logsAntes);
    // The dataset must be restored as well as the table: row 1 shows yesterday again, not the date
    // the batch had put in memory.
    vaiPara(1);
    EXPECT_EQ(linhas().fieldValue(QStringLiteral("DT_VALIDADE_PRECO")).toDate(), shared::hoje().addDays(-1));
    // The trigger and its exception were committed, so the rollback in TearDown would not remove
    // them. The trigger goes first because it uses the exception.
    testsupport::execute({"drop trigger TR_TESTE_LOTE", "drop exception E_TESTE_LOTE"});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(PrecoTabelaProduto, RenovaUmPreco)
{
    ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorTabela, 1));
    vaiPara(1);
    // The period of 30 days is counted from the day given, not from the old validity, which would
    // have ended at day 29.
    products::RenovaValidadePreco(*dm, shared::hoje());
    EXPECT_EQ(lePreco(QStringLiteral("select DT_VALIDADE_PRECO - current_date from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1")),
              QStringLiteral("30"));
    EXPECT_EQ(lePreco(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1")), QStringLiteral("120"));
    // Renewing stores no previous price, because the price itself did not change.
    EXPECT_EQ(lePreco(QStringLiteral("select VL_ULTIMO_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1")), QStringLiteral("null"));
}

TEST_F(PrecoTabelaProduto, AplicaSugestaoOuDesiste)
{
    ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorTabela, 1));
    vaiPara(1);
    // Row 1 was set from base 80 and its product now has base 100: 20 / 100 gives 20%, and 120
    // plus 20% gives 144.
    const auto info = products::CalculaInformacoesReajuste(products::LeDadosPrecoTabela(linhas()), shared::agoraEmpresa());
    EXPECT_EQ(info.variacaoPrecoBase, dec("20"));
    EXPECT_EQ(info.precoSugerido, dec("144"));

    // The question is asked inside the call, so the answer is queued first. No ends it with
    // SilentAbort and the row stays as it was, out of edit.
    Script::queueAnswer(platform::ui::No);
    EXPECT_THROW(products::AplicaPrecoSugerido(*dm, info.precoSugerido), platform::SilentAbort);
    EXPECT_EQ(linhas().state(), DataSetState::Browse);
    EXPECT_EQ(lePreco(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1")), QStringLiteral("120"));

    Script::queueAnswer(platform::ui::Yes);
    products::AplicaPrecoSugerido(*dm, info.precoSugerido);
    EXPECT_TRUE(ditas().contains(
        QStringLiteral("Confirma a alteração do Preço do Produto para o Novo Preço Sugerido?")));
    const QString linha = QStringLiteral(" from TAB_PRECO_TABELA where ID_PRECO_TABELA = 1");
    EXPECT_EQ(lePreco(QStringLiteral("select VL_PRECO") + linha), QStringLiteral("144"));
    EXPECT_EQ(lePreco(QStringLiteral("select VL_ULTIMO_PRECO") + linha), QStringLiteral("120"));
    // The registered base moves from 80 to the product's 100 together with the price. If it stayed
    // at 80, the same rise would be suggested again on top of 144.
    EXPECT_EQ(lePreco(QStringLiteral("select VL_PRECO_BASE") + linha), QStringLiteral("100"));
    EXPECT_EQ(lePreco(QStringLiteral("select DT_VALIDADE_PRECO - current_date") + linha), QStringLiteral("30"));
    EXPECT_EQ(lePreco(QStringLiteral("select cast(DT_ULTIMO_REAJUSTE as date) - current_date") + linha), QStringLiteral("0"));
    EXPECT_EQ(lePreco(QStringLiteral("select ID_USUARIO") + linha), QStringLiteral("7"));
    // Saved as the price the base moved to: nothing left to suggest.
    const auto depois = products::CalculaInformacoesReajuste(products::LeDadosPrecoTabela(linhas()), shared::agoraEmpresa());
    // Read from the open dataset, so its current row must hold the saved values too: (100 - 100) /
    // 100 is 0.
    EXPECT_FALSE(depois.mostraVariacao);
    EXPECT_EQ(depois.precoSugerido, dec("144"));
}

TEST_F(PrecoTabelaProduto, DuplicaALinhaEmInclusao)
{
    ids(products::SqlFiltraPrecos(products::FiltroPrecos::PorTabela, 1));
    vaiPara(1);
    // Checked on the source row, before the copy: table, product and price are all filled in.
    EXPECT_EQ(products::VerificaDuplicacao(linhas()), products::FaltaDuplicacao::Nada);
    products::DuplicaPreco(*dm);
    // Stops here if no insert was opened, since the fields read below would then be those of the
    // original row and would match anyway.
    ASSERT_EQ(linhas().state(), DataSetState::Insert);
    EXPECT_EQ(linhas().fieldValue(QStringLiteral("ID_TABELA_PRECO")).toInt(), 1);
    EXPECT_EQ(linhas().fieldValue(QStringLiteral("ID_PRODUTO")).toInt(), 1);
    EXPECT_EQ(linhas().fieldByName(QStringLiteral("VL_PRECO")).asDecimal(), dec("120"));
    EXPECT_EQ(linhas().fieldByName(QStringLiteral("PO_DESCONTO")).asDecimal(), dec("5"));
    EXPECT_EQ(linhas().fieldValue(QStringLiteral("ST_ATIVO")).toString(), QStringLiteral("S"));
    // The copy saved for product 2 of the same table would be a second
    // price of it: the rules refuse it; for table 2 it goes.
    linhas().setFieldValue(QStringLiteral("ID_PRODUTO"), 2);
    EXPECT_THROW(products::SalvaPrecoPendente(*dm), platform::SilentAbort);
    // The refused insert is still open with its values, so correcting one field and saving again
    // is enough.
    linhas().setFieldValue(QStringLiteral("ID_TABELA_PRECO"), 2);
    products::SalvaPrecoPendente(*dm);
    // 120 is the price copied from row 1, not the 60 that product 2 has in table 1.
    EXPECT_EQ(lePreco(QStringLiteral("select VL_PRECO from TAB_PRECO_TABELA where ID_TABELA_PRECO = 2 and ID_PRODUTO = 2")),
              QStringLiteral("120"));

    // Fields are emptied from the last one checked to the first, which pins the priority: a
    // missing table is reported before a missing product, and a missing product before a missing
    // price.
    linhas().edit();
    linhas().setFieldValue(QStringLiteral("VL_PRECO"), QVariant());
    EXPECT_EQ(products::VerificaDuplicacao(linhas()), products::FaltaDuplicacao::Preco);
    linhas().setFieldValue(QStringLiteral("ID_PRODUTO"), QVariant());
    EXPECT_EQ(products::VerificaDuplicacao(linhas()), products::FaltaDuplicacao::Produto);
    linhas().setFieldValue(QStringLiteral("ID_TABELA_PRECO"), QVariant());
    EXPECT_EQ(products::VerificaDuplicacao(linhas()), products::FaltaDuplicacao::Tabela);
    linhas().cancel();
}

}  // namespace
