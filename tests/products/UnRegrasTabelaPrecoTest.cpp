#include "data/UnDmProdutos.h"
#include "shared/UnDatas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "products/UnImportacoesPreco.h"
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

using testsupport::readValue;

void sqlTabelaPreco(const QString& s) { testsupport::execute({s}); }

// Tables 1 "Atacado" (not in the app) and 2 "Varejo" (situation 1 in the
// app); products 1 "P1" (base price 8) and 2 "P2"; table 1 prices product 1
// at 10 (row 1). Price validity 30 days; the logged user is 7.
class RegrasTabelaPreco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"TAB_PRECO_TABELA", "TAB_TABELA_PRECO", "CAD_PRODUTO_PRECO_QTD", "TAB_PRODUTO_FORNECEDOR", "CAD_PRODUTO",
                              "MOV_LOG_CONTROLE"})
            sqlTabelaPreco(QStringLiteral("delete from ") + QLatin1String(t));
        for (const char* s : {
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_PRECO_BASE) "
                 "values (1, 'Parafuso', 'P1', 'P1', 'UN', 8.1234)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE) values (2, 'Porca', 'P2', 'P2', 'UN')",
                 "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (1, 'Atacado')",
                 "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_SITUACAO_APP) values (2, 'Varejo', '1')",
                 "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, DT_VALIDADE_PRECO) "
                 "values (1, 1, 1, 10, '2020-01-01')",
                 "update TAB_PARAMETRO set PZ_ATUALIZA_PRECO = 30 where ID_PARAMETRO = 1",
             })
            sqlTabelaPreco(QString::fromUtf8(s));
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        products::InstalaRegrasTabelaPreco(*dm);
        for (DataSet* ds : {&dm->IBQ_Tabela_Preco, &dm->IBQ_Tabela_Preco_Produto}) {
            ds->cachedUpdates = true;
            ds->open();
            ds->fetchAll();
        }
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void vaiPara(DataSet& ds, const char* chave, int id)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QString::fromLatin1(chave)).asInteger() == id)
                return;
        FAIL() << chave << " " << id;
    }

    template <typename F>
    QStringList roda(F acao, bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        if (recusado)
            *recusado = abortou;
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    DataSet& precos() { return dm->IBQ_Tabela_Preco_Produto; }
    QString campo(const char* nome) { return precos().fieldByName(QString::fromLatin1(nome)).asString(); }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasTabelaPreco, NovaTabelaInativaSemRestricaoELogDaInclusao)
{
    auto& t = dm->IBQ_Tabela_Preco;
    t.insert();
    EXPECT_EQ(t.fieldByName(QStringLiteral("ST_TABELA_ATIVA")).asString(), QStringLiteral("N"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("ST_RESTRITO_USER_CREDENCIADO")).asString(), QStringLiteral("N"));
    t.setFieldValue(QStringLiteral("ID_TABELA_PRECO"), 3);
    t.setFieldValue(QStringLiteral("DS_TABELA_PRECO"), QStringLiteral("Promoção"));
    t.post();
    t.applyUpdates();
    EXPECT_EQ(readValue(QStringLiteral("select ds_log_observacao || '/' || id_log_usuario || '/' || id_log_registro from mov_log_controle "
                                       "where id_log_evento = 47")),
              QStringLiteral("Inclusão/7/3"));
    EXPECT_EQ(readValue(QStringLiteral("select coalesce(st_situacao_app, '-') from tab_tabela_preco where id_tabela_preco = 3")), QStringLiteral("-"));
}

TEST_F(RegrasTabelaPreco, RenomearMarcaParaReenvioAoApp)
{
    auto& t = dm->IBQ_Tabela_Preco;
    vaiPara(t, "ID_TABELA_PRECO", 1);
    t.edit();
    t.setFieldValue(QStringLiteral("PO_DESCONTO"), QVariant::fromValue(dec("5")));
    t.post();
    EXPECT_TRUE(t.fieldByName(QStringLiteral("ST_SITUACAO_APP")).isNull());
    t.edit();
    t.setFieldValue(QStringLiteral("DS_TABELA_PRECO"), QStringLiteral("Atacado Sul"));
    t.post();
    EXPECT_EQ(t.fieldByName(QStringLiteral("ST_SITUACAO_APP")).asString(), QStringLiteral("3"));
}

TEST_F(RegrasTabelaPreco, ExclusaoDeTabelaRespeitaOApp)
{
    auto& t = dm->IBQ_Tabela_Preco;
    vaiPara(t, "ID_TABELA_PRECO", 2);
    bool recusado = false;
    EXPECT_EQ(roda([&] { t.remove(); }, &recusado), QStringList{QStringLiteral("Antes de excluir este registro faça a exclusão no APP")});
    EXPECT_TRUE(recusado);
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_log_controle where id_log_evento = 49")), QStringLiteral("0"));
    vaiPara(t, "ID_TABELA_PRECO", 1);
    roda([&] { t.remove(); }, &recusado);
    EXPECT_FALSE(recusado);
    EXPECT_EQ(readValue(QStringLiteral("select ds_log_observacao from mov_log_controle where id_log_evento = 49 and id_log_registro = 1")),
              QStringLiteral("Excluída a tabela Atacado (ID 1)"));

    // Table 1 still prices product 1: the database refuses the delete, and
    // the log row of the refused delete goes back with it.
    try {
        t.applyUpdates();
        ADD_FAILURE() << "a price table with prices was deleted";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isForeignKeyViolation()) << e.message().toStdString();
    }
    shared::mainConnection().IBTransaction.rollback();
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from TAB_TABELA_PRECO where ID_TABELA_PRECO = 1")), QStringLiteral("1"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_log_controle where id_log_evento = 49")), QStringLiteral("0"));
}

TEST_F(RegrasTabelaPreco, RecusasEmOrdem)
{
    auto& p = precos();
    p.insert();
    EXPECT_EQ(campo("ST_ATIVO"), QStringLiteral("S"));
    EXPECT_EQ(campo("ID_USUARIO"), QStringLiteral("7"));
    struct Passo {
        const char* campo;
        QVariant valor;
        const char* mensagem;  // shown by the save before the field is filled
    };
    const Passo passos[] = {
        {"ID_TABELA_PRECO", 1, "Tabela de preço é obrigatório"},
        {"ID_PRODUTO", 1, "Produto é obrigatório"},
        {"VL_PRECO", QVariant::fromValue(dec("12.5")), "Preço do produto é obrigatório"},
        // product 1 is already priced in table 1, even for a new row
        {"ID_PRODUTO", 2, "Já existe este produto para esta tabela"},
    };
    p.setFieldValue(QStringLiteral("ID_PRECO_TABELA"), 2);
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.mensagem);
        bool recusado = false;
        EXPECT_EQ(roda([&] { products::SalvaPrecoTabela(*dm); }, &recusado), QStringList{QString::fromUtf8(passo.mensagem)});
        EXPECT_TRUE(recusado);
        EXPECT_EQ(p.state(), DataSetState::Insert);
        p.setFieldValue(QString::fromLatin1(passo.campo), passo.valor);
    }
    bool recusado = true;
    EXPECT_TRUE(roda([&] { products::SalvaPrecoTabela(*dm); }, &recusado).isEmpty());
    EXPECT_FALSE(recusado);
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from tab_preco_tabela")), QStringLiteral("2"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_log_controle where id_log_evento = 51 and id_log_registro = 2")),
              QStringLiteral("1"));
}

TEST_F(RegrasTabelaPreco, EdicaoQueRepeteProdutoERecusada)
{
    sqlTabelaPreco(QStringLiteral("insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO) values (2, 1, 2, 3)"));
    shared::mainConnection().IBTransaction.commitRetaining();
    precos().refresh();
    vaiPara(precos(), "ID_PRECO_TABELA", 2);
    precos().edit();
    precos().setFieldValue(QStringLiteral("ID_PRODUTO"), 1);
    bool recusado = false;
    EXPECT_EQ(roda([&] { products::SalvaPrecoTabela(*dm); }, &recusado),
              QStringList{QStringLiteral("Já existe este produto para esta tabela")});
    EXPECT_TRUE(recusado);
    EXPECT_EQ(readValue(QStringLiteral("select id_produto from tab_preco_tabela where id_preco_tabela = 2")), QStringLiteral("2"));
    // The same product in another table is fine.
    precos().setFieldValue(QStringLiteral("ID_TABELA_PRECO"), 2);
    roda([&] { products::SalvaPrecoTabela(*dm); }, &recusado);
    EXPECT_FALSE(recusado);
}

// Two workstations pricing the same product in the same table at once both
// pass the check; the database keeps only one.
TEST_F(RegrasTabelaPreco, RestricaoUnicaGuardaOPar)
{
    EXPECT_ANY_THROW(sqlTabelaPreco(QStringLiteral(
        "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO) values (9, 1, 1, 11)")));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from tab_preco_tabela where id_produto = 1")), QStringLiteral("1"));
}

TEST_F(RegrasTabelaPreco, DatasEPrecoAnteriorSeguemAMudancaDePreco)
{
    const QDate hoje = shared::hoje();
    auto& p = precos();
    // A new row: validity 30 days ahead, readjusted now, base price copied.
    p.insert();
    p.setFieldValue(QStringLiteral("ID_PRECO_TABELA"), 2);
    p.setFieldValue(QStringLiteral("ID_TABELA_PRECO"), 2);
    p.setFieldValue(QStringLiteral("ID_PRODUTO"), 1);
    p.setFieldValue(QStringLiteral("VL_PRECO"), QVariant::fromValue(dec("15")));
    products::SalvaPrecoTabela(*dm);
    EXPECT_EQ(p.fieldByName(QStringLiteral("DT_VALIDADE_PRECO")).asDate(), hoje.addDays(30));
    EXPECT_EQ(p.fieldByName(QStringLiteral("DT_ULTIMO_REAJUSTE")).asDateTime().date(), hoje);
    EXPECT_EQ(p.fieldByName(QStringLiteral("VL_PRECO_BASE")).asDecimal(), dec("8.1234"));
    EXPECT_TRUE(p.fieldByName(QStringLiteral("VL_ULTIMO_PRECO")).isNull());

    // Row 1 saved unchanged keeps its dates; a price change moves them and
    // records the previous price and the user.
    shared::setLogUserSource([] { return 9; });
    vaiPara(p, "ID_PRECO_TABELA", 1);
    p.edit();
    p.setFieldValue(QStringLiteral("PO_DESCONTO"), QVariant::fromValue(dec("1")));
    products::SalvaPrecoTabela(*dm);
    EXPECT_EQ(p.fieldByName(QStringLiteral("DT_VALIDADE_PRECO")).asDate(), QDate(2020, 1, 1));
    EXPECT_TRUE(p.fieldByName(QStringLiteral("DT_ULTIMO_REAJUSTE")).isNull());
    p.edit();
    p.setFieldValue(QStringLiteral("VL_PRECO"), QVariant::fromValue(dec("10.0001")));
    products::SalvaPrecoTabela(*dm);
    EXPECT_EQ(readValue(QStringLiteral("select datediff(day from current_date to dt_validade_preco) from tab_preco_tabela "
                                       "where id_preco_tabela = 1")),
              QStringLiteral("30"));
    EXPECT_EQ(readValue(QStringLiteral("select vl_ultimo_preco || '/' || id_usuario from tab_preco_tabela where id_preco_tabela = 1")),
              QStringLiteral("10.0000/9"));
}

TEST_F(RegrasTabelaPreco, ExclusaoDePrecoRegistraProdutoETabela)
{
    vaiPara(precos(), "ID_PRECO_TABELA", 1);
    precos().remove();
    EXPECT_EQ(readValue(QStringLiteral("select ds_log_observacao from mov_log_controle where id_log_evento = 53 and id_log_registro = 1")),
              QStringLiteral("Excluído o produto P1 da tabela Atacado"));
}

// "Criar Tabela": an empty or used name is refused with its message and
// writes nothing; a new name is stored at once, active, under a new key.
TEST_F(RegrasTabelaPreco, CriarTabelaRecusaNomeVazioOuUsadoEGravaANova)
{
    struct Caso {
        const char* nome;
        const char* mensagem;
    };
    const Caso casos[] = {{"   ", "Informe o Nome da Tabela"}, {" Atacado ", "Já existe uma tabela de preço com este nome"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool recusado = false;
        EXPECT_EQ(roda([&] { products::CriaTabelaPrecoPessoa(*dm, QString::fromUtf8(c.nome), 0, false, products::SugestaoPreco::Nenhum, {}); }, &recusado),
                  QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(recusado);
    }
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from TAB_TABELA_PRECO")),
              QStringLiteral("2"));

    int chave = 0;
    roda([&] { chave = products::CriaTabelaPrecoPessoa(*dm, QStringLiteral(" Promoção "), 0, false, products::SugestaoPreco::Nenhum, {}); });
    ASSERT_GT(chave, 0);
    EXPECT_EQ(dm->IBQ_Tabela_Preco.state(), DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(),
                  QStringLiteral("select DS_TABELA_PRECO || '/' || ST_TABELA_ATIVA from TAB_TABELA_PRECO where ID_TABELA_PRECO = %1")
                      .arg(chave)),
              QStringLiteral("Promoção/S"));
    EXPECT_TRUE(products::ExisteTabelaPrecoComNome(shared::mainConnection().IBTransaction, QStringLiteral("Promoção")));
}

}  // namespace
