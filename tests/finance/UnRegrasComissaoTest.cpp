#include "data/UnDmDezeridi.h"
#include "finance/UnRegrasComissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;
using platform::ui::Script;
using testsupport::dec;

namespace {

// The first column of the first row as text, on the forms' transaction.
QString leComissao(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

QString movimentos(int acerto)
{
    return leComissao(QStringLiteral("select list(ID_COMISSAO, ',') from (select ID_COMISSAO from MOV_COMISSAO "
                             "where ID_ACERTO_COMISSAO = %1 order by ID_COMISSAO)")
                  .arg(acerto));
}

// Company 7 in the parameters. Adjustments: 1 unpaid with movements 11 and
// 12; 2 paid (protocol 345) with movement 21; 3 the reversal of an advance;
// 4 unpaid with a paid movement 41 and an unpaid 42; 5 unpaid with movement
// 51, held by a row of another table that refers to it; 6 keeps movement 61
// whatever happens to the others. Escalated table 3.
class RegrasComissao : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // A table that refers to adjustments: the database refuses the
        // delete of one still referred to, after its movements went.
        testsupport::execute({QStringLiteral("create table T_VINCULO_ACERTO (ID_ACERTO_COMISSAO integer "
                                             "references MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO))")});
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        QStringList sql{QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 7 where ID_PARAMETRO = 1")};
        const char* acertos[] = {"1, null, null", "2, 345, null", "3, null, 9", "4, null, null", "5, null, null",
                                 "6, null, null"};
        for (const char* a : acertos)
            sql << QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, ID_COMISSAO_GERADA, "
                                  "ID_COMISSAO_ESTORNADA, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, TP_ACERTO, ST_IRRF, "
                                  "DS_ACERTO, ID_EMPRESA) values (%1, '2024-03-10', 30, 150.25, 'A', 'N', 'BONUS', 7)")
                       .arg(QLatin1String(a));
        const char* movs[] = {"11, 1, null", "12, 1, null", "21, 2, 345", "41, 4, 50", "42, 4, null", "51, 5, null",
                              "61, 6, null"};
        for (const char* m : movs)
            sql << QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_ACERTO_COMISSAO, ID_COMISSAO_GERADA, "
                                  "TP_REGISTRO, VL_COMISSAO) values (%1, '3', 150.25)")
                       .arg(QLatin1String(m));
        sql << QStringLiteral("insert into T_VINCULO_ACERTO values (5)");
        sql << QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO values (3, 'METAS')");
        testsupport::execute(sql);
        dm = std::make_unique<TDmDezeridi>();
        finance::InstalaRegrasComissao(*dm);
        dm->IBQ_AcertoComissao.open();
        dm->IBQ_AcertoComissao.fetchAll();
    }
    void TearDown() override
    {
        dm.reset();
        DatabaseSuite::TearDown();
    }

    DataSet& acerto(int id)
    {
        auto& a = dm->IBQ_AcertoComissao;
        EXPECT_TRUE(a.locate(QStringLiteral("ID_ACERTO_COMISSAO"), id));
        return a;
    }

    // Runs the action and answers the texts shown (with their icons) and
    // whether it ended in the silent abort.
    struct Resultado {
        bool recusado = false;
        QStringList textos;
        QList<Icon> icones;
    };
    static Resultado roda(const std::function<void()>& acao)
    {
        Script::clearShown();
        Resultado r;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            r.recusado = true;
        }
        for (const auto& m : Script::shown()) {
            r.textos << m.text;
            r.icones << m.icon;
        }
        return r;
    }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasComissao, EveryDatasetOpensWithItsTable)
{
    DataSet* conjuntos[] = {&dm->IBQ_Comissao_Cond_Pagto,       &dm->IBQ_Comissao_Vendedor,
                            &dm->IBQ_ComissaoTabela,            &dm->IBQ_TAB_COMISSAO_POR_VENDEDOR,
                            &dm->IBQ_TAB_COMISSAO_ESCALONAMENTO, &dm->IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX,
                            &dm->IBQ_MOV_COMISSAO_ESCALONAMENTO, &dm->IBQ_MovComissao,
                            &dm->IBQ_ConsultaComissaoGerada,     &dm->IBQ_Sugerir_Comissao};
    for (DataSet* ds : conjuntos) {
        SCOPED_TRACE(ds->objectName.toStdString());
        ds->open();
        EXPECT_FALSE(ds->updateTable().isEmpty());
        ds->close();
    }
    dm->IBQ_MovComissao.open();
    EXPECT_TRUE(dm->IBQ_MovComissao.eof());  // opened empty, for new rows
    dm->IBQ_ConsultaComissaoGerada.open();
    dm->IBQ_ConsultaComissaoGerada.fetchAll();
    EXPECT_EQ(dm->IBQ_ConsultaComissaoGerada.recordCount(), 7);
    EXPECT_FALSE(dm->IBQ_ConsultaComissaoGerada.hasUpdateObject());

    // The adjustment's lookups show the seller's and the company's names.
    testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) "
                                         "values (30, 'Joao Vendedor', 'JOAO', 'S')"),
                          QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) "
                                         "values (7, 'Matriz Ltda', 'MATRIZ', 'S')")});
    dm->IBQ_Representante.open();
    dm->IBQ_Empresa.open();
    acerto(1);
    EXPECT_EQ(dm->IBQ_AcertoComissao.fieldByName(QStringLiteral("nm_representante")).asString(), QStringLiteral("JOAO"));
    EXPECT_EQ(dm->IBQ_AcertoComissao.fieldByName(QStringLiteral("nm_empresa")).asString(), QStringLiteral("MATRIZ"));
}

// A new adjustment is a deduction without income tax, of the parameters'
// company when they name one (read again at each insert).
TEST_F(RegrasComissao, NovoAcertoTemOsPadroes)
{
    struct Caso {
        const char* nome;
        const char* empresaParametro;
        QString empresa;
    };
    const Caso casos[] = {{"com_empresa", "7", QStringLiteral("7")},
                          {"empresa_zero", "0", QString()},
                          {"sem_empresa", "null", QString()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = %1").arg(QLatin1String(c.empresaParametro))});
        auto& a = dm->IBQ_AcertoComissao;
        a.insert();
        EXPECT_EQ(a.fieldByName(QStringLiteral("TP_ACERTO")).asString(), QStringLiteral("D"));
        EXPECT_EQ(a.fieldByName(QStringLiteral("ST_IRRF")).asString(), QStringLiteral("N"));
        EXPECT_EQ(a.fieldByName(QStringLiteral("ID_EMPRESA")).asString(), c.empresa);
        a.cancel();
    }
}

// A paid adjustment, a reversal and one whose movements were paid are
// neither changed nor deleted; the refusal leaves the row and its
// movements as they were.
TEST_F(RegrasComissao, AcertoPagoOuEstornoNaoMudaNemSaiComAMensagem)
{
    const QString pago = QStringLiteral("Alteração / Exclusão não permitida, pois já foi\rgerada comissão deste documento.\r"
                                        "N° Protocolo: 345\rSe for necessário utilize o botão Cancelar Pagamento da Comissão");
    struct Caso {
        const char* nome;
        int acerto;
        bool exclui;
        QString mensagem;
        const char* movimentos;
    };
    const Caso casos[] = {
        {"altera_pago", 2, false, QStringLiteral("01 -") + pago, "21"},
        {"altera_estorno", 3, false, QStringLiteral("Não permite alteração pois este é um estorno de comissão antecipada."), ""},
        {"exclui_pago", 2, true, QStringLiteral("02- ") + pago, "21"},
        {"exclui_estorno", 3, true, QStringLiteral("Não permite a exclusão pois este é um estorno de comissão antecipada."), ""},
        {"exclui_movimento_pago", 4, true,
         QStringLiteral("Não é possivel excluir este registro pois já foram gerados pagamentos deste acerto de comissão."),
         "41,42"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DataSet& a = acerto(c.acerto);
        const auto r = roda([&] {
            if (c.exclui) {
                a.remove();
            } else {
                a.edit();
                a.setFieldValue(QStringLiteral("VL_ACERTO"), QVariant::fromValue(dec("99.99")));
                a.post();
            }
        });
        EXPECT_TRUE(r.recusado);
        ASSERT_EQ(r.textos.size(), 1);
        EXPECT_EQ(r.textos.first(), c.mensagem);
        EXPECT_EQ(r.icones.first(), Icon::Warning);
        EXPECT_EQ(a.state(), c.exclui ? DataSetState::Browse : DataSetState::Edit);
        EXPECT_EQ(a.fieldByName(QStringLiteral("ID_ACERTO_COMISSAO")).asInteger(), c.acerto);
        if (!c.exclui) {
            EXPECT_EQ(a.fieldByName(QStringLiteral("VL_ACERTO")).asDecimal(), dec("99.99"));  // the user's value stays
        }
        a.cancel();
        EXPECT_FALSE(a.updatesPending());
        EXPECT_EQ(movimentos(c.acerto), QString::fromLatin1(c.movimentos));
    }
}

// Saving a changed adjustment drops its unpaid postings (the next posting
// run posts it again from the saved values), but only once every check
// passed: one with a paid posting is refused and keeps them all.
TEST_F(RegrasComissao, SalvarAcertoApagaOsLancamentosNaoPagosDepoisDasVerificacoes)
{
    DataSet& a = acerto(4);
    a.edit();
    a.setFieldValue(QStringLiteral("VL_ACERTO"), QVariant::fromValue(dec("99.99")));
    auto r = roda([&] { a.post(); });
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.textos, QStringList{QStringLiteral("Não é possivel alterar este registro pois já foram gerados pagamentos deste acerto de "
                                                   "comissão.")});
    EXPECT_EQ(movimentos(4), QStringLiteral("41,42"));
    a.cancel();

    DataSet& b = acerto(1);
    b.edit();
    b.setFieldValue(QStringLiteral("VL_ACERTO"), QVariant::fromValue(dec("80")));
    r = roda([&] { b.post(); });
    EXPECT_FALSE(r.recusado);
    b.applyUpdates();
    EXPECT_EQ(movimentos(1), QString());
    EXPECT_EQ(movimentos(6), QStringLiteral("61"));
    EXPECT_EQ(leComissao(QStringLiteral("select VL_ACERTO || '|' || ST_CALC_COMISSAO from MOV_ACERTO_COMISSAO where ID_ACERTO_COMISSAO = 1")),
              QStringLiteral("80.00|S"));
}

// The delete takes the adjustment's movements with it when it is applied,
// not before: until then they are untouched.
TEST_F(RegrasComissao, ExcluirAcertoRemoveSeusMovimentosAoAplicar)
{
    DataSet& a = acerto(1);
    const auto r = roda([&] { a.remove(); });
    EXPECT_FALSE(r.recusado);
    EXPECT_TRUE(r.textos.isEmpty());
    EXPECT_EQ(movimentos(1), QStringLiteral("11,12"));

    a.applyUpdates();
    EXPECT_EQ(leComissao(QStringLiteral("select count(*) from MOV_ACERTO_COMISSAO where ID_ACERTO_COMISSAO = 1")), QStringLiteral("0"));
    EXPECT_EQ(movimentos(1), QString());
    EXPECT_EQ(movimentos(6), QStringLiteral("61"));
    EXPECT_EQ(leComissao(QStringLiteral("select count(*) from MOV_COMISSAO")), QStringLiteral("5"));
}

// The database refuses the adjustment's delete after its movements were
// deleted: the apply fails whole, the movements are back and nothing of
// the delete is left pending for the transaction's next commit.
TEST_F(RegrasComissao, ExclusaoRecusadaPeloBancoMantemOsMovimentos)
{
    DataSet& a = acerto(5);
    a.remove();
    try {
        a.applyUpdates();
        FAIL() << "the referred adjustment was deleted";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isForeignKeyViolation()) << e.message().toStdString();
    }
    EXPECT_EQ(movimentos(5), QStringLiteral("51"));
    EXPECT_EQ(leComissao(QStringLiteral("select count(*) from MOV_ACERTO_COMISSAO where ID_ACERTO_COMISSAO = 5")), QStringLiteral("1"));
    // The toolbar drops the failed delete and reads the row again; the
    // other rows' work in the same transaction goes on.
    a.cancelUpdates();
    a.close();
    a.open();
    acerto(1).remove();
    a.applyUpdates();
    EXPECT_EQ(movimentos(5), QStringLiteral("51"));
    EXPECT_EQ(movimentos(1), QString());
}

// The commission by payment condition needs its percentage; the message
// names the seller category as the system calls it.
TEST_F(RegrasComissao, ComissaoCondicaoPagamentoExigeOPercentual)
{
    auto& cp = dm->IBQ_Comissao_Cond_Pagto;
    cp.open();
    cp.insert();
    cp.setFieldValue(QStringLiteral("ID_COMISSAO_COND_PAGTO"), 1);
    cp.setFieldValue(QStringLiteral("ID_EMPRESA"), 7);
    auto r = roda([&] { cp.post(); });
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.textos, QStringList{QStringLiteral("Informe a Comissão do Vendedor")});
    EXPECT_EQ(r.icones.value(0), Icon::Warning);
    EXPECT_EQ(cp.state(), DataSetState::Insert);
    cp.setFieldValue(QStringLiteral("PO_COMISSAO"), QVariant::fromValue(dec("2.50")));
    r = roda([&] { cp.post(); });
    EXPECT_FALSE(r.recusado);
    cp.applyUpdates();
    EXPECT_EQ(leComissao(QStringLiteral("select PO_COMISSAO || '' from TAB_COMISSAO_COND_PAGTO where ID_COMISSAO_COND_PAGTO = 1")),
              QStringLiteral("2.50"));
}

// Company, seller and percentage are asked for in that order: a row
// missing all three is refused for the company.
TEST_F(RegrasComissao, ComissaoPorVendedorRecusaNaOrdem)
{
    struct Caso {
        const char* nome;
        QVariant empresa, vendedor, percentual;
        const char* mensagem;
    };
    const QVariant nada;
    const QVariant perc = QVariant::fromValue(dec("3.00"));
    const Caso casos[] = {
        {"nada", nada, nada, nada, "Informe a Nossa Zodurad"},
        {"empresa_zero", 0, 30, perc, "Informe a Nossa Zodurad"},
        {"sem_vendedor", 7, nada, nada, "Informe o Vendedor"},
        {"sem_percentual", 7, 30, nada, "Informe a % Comissão"},
        {"percentual_zero", 7, 30, QVariant::fromValue(dec("0")), "Informe a % Comissão"},
        {"completa", 7, 30, perc, nullptr},
    };
    auto& v = dm->IBQ_TAB_COMISSAO_POR_VENDEDOR;
    v.open();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        v.insert();
        v.setFieldValue(QStringLiteral("ID_COMISSAO_POR_VENDEDOR"), 1);
        v.setFieldValue(QStringLiteral("ID_EMPRESA"), c.empresa);
        v.setFieldValue(QStringLiteral("ID_VENDEDOR"), c.vendedor);
        v.setFieldValue(QStringLiteral("PO_COMISSAO"), c.percentual);
        const auto r = roda([&] { v.post(); });
        EXPECT_EQ(r.recusado, c.mensagem != nullptr);
        if (c.mensagem) {
            EXPECT_EQ(r.textos, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(r.icones.value(0), Icon::Error);
            EXPECT_EQ(v.state(), DataSetState::Insert);
        }
        v.cancel();
    }
}

// A band's start is stored as 0 whatever was typed; a new band belongs to
// the table being shown; a band without its end is refused.
TEST_F(RegrasComissao, FaixaEscalonamentoGravaInicioZeroNaTabelaAtual)
{
    dm->IBQ_TAB_COMISSAO_ESCALONAMENTO.open();
    auto& f = dm->IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX;
    f.open();
    f.insert();
    f.setFieldValue(QStringLiteral("ID_COMISSAO_ESCALONAMENTO_FAIX"), 1);
    f.setFieldValue(QStringLiteral("VL_FAIXA_VALOR"), QVariant::fromValue(dec("500")));
    f.setFieldValue(QStringLiteral("PO_COMISSAO"), QVariant::fromValue(dec("1.5")));
    auto r = roda([&] { f.post(); });
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.textos, QStringList{QStringLiteral("Informe o valor final da faixa")});
    EXPECT_EQ(r.icones.value(0), Icon::Error);
    EXPECT_EQ(f.state(), DataSetState::Insert);

    f.setFieldValue(QStringLiteral("VL_FAIXA_VALOR"), QVariant::fromValue(dec("500")));
    f.setFieldValue(QStringLiteral("VL_FAIXA_VALOR_FINAL"), QVariant::fromValue(dec("1000")));
    r = roda([&] { f.post(); });
    EXPECT_FALSE(r.recusado);
    f.applyUpdates();
    EXPECT_EQ(leComissao(QStringLiteral("select ID_COMISSAO_ESCALONAMENTO || '|' || VL_FAIXA_VALOR || '|' || VL_FAIXA_VALOR_FINAL "
                                "from TAB_COMISSAO_ESCALONAMENTO_FAIX")),
              QStringLiteral("3|0.00|1000.00"));

    // An edit keeps the band's table and stores the start as 0 again.
    f.edit();
    f.setFieldValue(QStringLiteral("VL_FAIXA_VALOR"), QVariant::fromValue(dec("250")));
    f.post();
    f.applyUpdates();
    EXPECT_EQ(leComissao(QStringLiteral("select ID_COMISSAO_ESCALONAMENTO || '|' || VL_FAIXA_VALOR from TAB_COMISSAO_ESCALONAMENTO_FAIX")),
              QStringLiteral("3|0.00"));
}

// Two workstations: while another one holds adjustment 1 in an unfinished
// edit, this one's delete fails at the adjustment after its movements were
// deleted. The failure takes the movements' delete back, so committing the
// forms' transaction afterwards (as any later save does) keeps them.
class ExclusaoAcertoConcorrente : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, "
                           "TP_ACERTO, ST_IRRF, DS_ACERTO, ID_EMPRESA) values (1, '2024-03-10', 30, 80, 'D', 'N', 'VALE', 7)"),
            QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_ACERTO_COMISSAO, TP_REGISTRO, VL_COMISSAO) "
                           "values (11, 1, '3', -80)"),
            QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_ACERTO_COMISSAO, TP_REGISTRO, VL_COMISSAO) "
                           "values (12, 1, '3', -80)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(ExclusaoAcertoConcorrente, AcertoPresoPorOutraEstacaoMantemOsMovimentos)
{
    auto dm = std::make_unique<TDmDezeridi>();
    finance::InstalaRegrasComissao(*dm);
    auto& a = dm->IBQ_AcertoComissao;
    a.open();
    ASSERT_TRUE(a.locate(QStringLiteral("ID_ACERTO_COMISSAO"), 1));

    platform::db::ConnectOptions curta;
    curta.lockTimeout = 1;
    platform::db::Database outra;
    platform::db::Transaction trOutra(&outra);
    outra.setDatabaseName(databasePath());
    outra.setOptions(curta);
    outra.setDefaultTransaction(&trOutra);
    platform::db::Query edicao(&outra, &trOutra);
    edicao.setSql(QStringLiteral("update MOV_ACERTO_COMISSAO set DS_ACERTO = 'VALE 2' where ID_ACERTO_COMISSAO = 1"));
    edicao.exec();

    a.remove();
    try {
        a.applyUpdates();
        FAIL() << "the adjustment held by another workstation was deleted";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    shared::mainConnection().IBTransaction.commitRetaining();
    trOutra.rollback();
    outra.disconnect();

    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(ID_COMISSAO, ',') from (select ID_COMISSAO from MOV_COMISSAO "
                                                 "where ID_ACERTO_COMISSAO = 1 order by ID_COMISSAO)")),
              QStringLiteral("11,12"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select count(*) from MOV_ACERTO_COMISSAO where ID_ACERTO_COMISSAO = 1")),
              QStringLiteral("1"));

    // Once the other workstation is done, the same delete goes through whole.
    a.cancelUpdates();
    a.close();
    a.open();
    ASSERT_TRUE(a.locate(QStringLiteral("ID_ACERTO_COMISSAO"), 1));
    a.remove();
    a.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from MOV_COMISSAO")),
              QStringLiteral("0"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from MOV_ACERTO_COMISSAO")),
              QStringLiteral("0"));
}

// Two workstations saving one adjustment: the first holds its postings in
// its unfinished save; the second is refused with the message every
// register gives for a row changed meanwhile, not the engine's, and keeps
// what was typed.
TEST_F(ExclusaoAcertoConcorrente, SalvarAcertoPresoPorOutraEstacaoDizQueFoiAlterado)
{
    testsupport::execute({
        QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, "
                       "TP_ACERTO, ST_IRRF, DS_ACERTO, ID_EMPRESA) values (2, '2024-03-10', 30, 80, 'D', 'N', 'VALE', 7)"),
        QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_ACERTO_COMISSAO, TP_REGISTRO, VL_COMISSAO) values (21, 2, '3', -80)"),
        QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_ACERTO_COMISSAO, TP_REGISTRO, VL_COMISSAO) values (22, 2, '3', -80)"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto dm = std::make_unique<TDmDezeridi>();
    finance::InstalaRegrasComissao(*dm);
    auto& a = dm->IBQ_AcertoComissao;
    a.open();
    ASSERT_TRUE(a.locate(QStringLiteral("ID_ACERTO_COMISSAO"), 2));

    platform::db::ConnectOptions curta;
    curta.lockTimeout = 1;
    platform::db::Database outra;
    platform::db::Transaction trOutra(&outra);
    outra.setDatabaseName(databasePath());
    outra.setOptions(curta);
    outra.setDefaultTransaction(&trOutra);
    platform::db::Query salvamento(&outra, &trOutra);
    salvamento.setSql(QStringLiteral("delete from MOV_COMISSAO where ID_ACERTO_COMISSAO = 2"));
    salvamento.exec();

    a.edit();
    a.setFieldValue(QStringLiteral("DS_ACERTO"), QStringLiteral("VALE 3"));
    try {
        a.post();
        FAIL() << "the adjustment held by another workstation was saved";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_EQ(e.message(), platform::db::kRowChangedMessage);
    }
    EXPECT_EQ(a.fieldByName(QStringLiteral("DS_ACERTO")).asString(), QStringLiteral("VALE 3"));
    trOutra.rollback();
    outra.disconnect();
    a.cancel();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(ID_COMISSAO, ',') from (select ID_COMISSAO from MOV_COMISSAO "
                                                 "where ID_ACERTO_COMISSAO = 2 order by ID_COMISSAO)")),
              QStringLiteral("21,22"));
}

}  // namespace
