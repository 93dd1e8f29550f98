/*
 * Exercises the life of product codes against a real database: generating the next one, keeping
 * CAD_PRODUTO and CAD_PRODUTO_CODIGO in step, deleting, filling an empty code table and copying a
 * product under new codes. The fixtures start from emptied tables, the tests write rows with
 * execute or produto, and query results are flattened into one text so that a whole result set is
 * compared at once. Reads and writes share the main connection's transaction, so a test sees its
 * own uncommitted rows, and what must outlast a rollback is committed explicitly. Tables of steps
 * run in order, some of them building on the state the previous step left.
 */
#include "platform/core/Messages.h"
#include "products/UnCodigosProduto.h"
#include "products/UnDuplicarProduto.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// gtest finds these overloads by argument-dependent lookup, so they have to stay in the global
// namespace with the Qt types; inside the unnamed namespace below they would not be picked up.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }

using platform::ui::Script;
using testsupport::execute;

namespace {

// Fields are joined with "|" and rows with ";", so two code rows read as "I|P1;N|NF1". No rows
// give an empty text, which is how the tests express that nothing is left.
QString leCodigos(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    QStringList linhas;
    for (; !q.eof(); q.next()) {
        QStringList campos;
        // Null is written out as the word null, otherwise it could not be told from an empty
        // column in the joined text.
        for (int i = 0; i < q.fieldCount(); ++i)
            campos << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asString());
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas.join(QLatin1Char(';'));
}

// Gives the messages in the order shown since the last clearShown, so comparing the whole list
// also catches an extra or missing one.
QStringList mostradas()
{
    QStringList textos;
    for (const auto& m : Script::shown())
        textos << m.text;
    return textos;
}

// The ordering by category and code keeps the text stable: "I" comes before "N" and "N" before
// "O", whatever order the rows were written in.
QString codigos(int produto)
{
    return leCodigos(QStringLiteral("select ct_categoria, cd_produto from cad_produto_codigo where id_produto = %1 "
                             "order by ct_categoria, cd_produto")
                  .arg(produto));
}

class CodigosProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Rows that refer to products are deleted before the products themselves.
        execute({"delete from CAD_PRODUTO_CODIGO", "delete from TAB_PRODUTO_FORNECEDOR", "delete from CAD_PRODUTO"});
        // The empty tables are committed so that a rollback during or after a test returns to them
        // and not to older rows.
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    void TearDown() override
    {
        Script::uninstall();
        // DuplicarProduto installs its own services in SetUp; they are reset here so they cannot
        // reach a later test.
        products::setServicosProduto({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    // A null code is stored as SQL null, and a missing name becomes "Produto" plus the id. The
    // four values are given to a single arg call, which replaces all places in one pass; chained
    // calls would take the "%1" inside a code such as "5%1" for a place to fill.
    static void produto(int id, const char* codigo, const char* codigoNF, const char* nome = nullptr)
    {
        execute({QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE) "
                                "values (%1, %2, %3, %4, 'UN')")
                     .arg(QString::number(id),
                          platform::db::quotedSql(nome ? QString::fromUtf8(nome) : QStringLiteral("Produto %1").arg(id)),
                          codigo ? platform::db::quotedSql(QString::fromUtf8(codigo)) : QStringLiteral("null"),
                          codigoNF ? platform::db::quotedSql(QString::fromUtf8(codigoNF)) : QStringLiteral("null"))});
    }
};

// The step starts at the last character. A digit or capital letter goes up by one, while 9 and Z
// wrap to 0 and A and carry to the left; other characters, small letters included, are passed
// over. In "AB-9" the 9 becomes 0, the hyphen is skipped and B becomes C, giving "AC-0". When the
// first character itself wraps, as in "ZZ", no next code exists and the result is empty.
TEST(ProximoCodigoPrefixo, PassoComTransporte)
{
    const std::pair<const char*, const char*> casos[] = {
        {"AB19", "AB20"}, {"AB-9", "AC-0"}, {"ZZ", ""},   {"9", ""},    {"A9", "B0"}, {"AZ", "BA"},
        {"-9", "-0"},     {"--", "--"},     {"", ""},     {"X_1", "X_2"}, {"A9Z", "B0A"}, {"ab", "ab"},
    };
    for (auto [codigo, esperado] : casos)
        EXPECT_EQ(products::ProximoCodigoPrefixo(QString::fromUtf8(codigo)), QString::fromUtf8(esperado)) << codigo;
}

// The highest code with the prefix, typed "%" and "_" matching only
// themselves, in the product table or the code table.
TEST_F(CodigosProduto, CodigoGeradoComPrefixo)
{
    int id = 0;
    // The same code is used for both columns, so these products get no separate "N" rows. "599"
    // and "XA9" are there as decoys for the prefixes "5%" and "X_".
    for (const char* c : {"AB19", "AB-9X", "AC-9", "ZZ", "9", "5%1", "599", "X_1", "XA9"})
        produto(++id, c, c);
    // "OB7" exists only in the code table, so the two origins must answer differently for the
    // prefix "OB".
    execute({"insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO, ID_PROPRIETARIO) values (1, 'O', 'OB7', 5)"});
    using products::OrigemCodigo;
    struct Caso {
        OrigemCodigo origem;
        const char* prefixo;
        const char* esperado;
    };
    // The prefix is trimmed and capitalised, so " ab " finds "AB19". Were "%" a wildcard, "5%"
    // would pick "599" and not "5%1". An empty answer covers both no match ("Q") and no successor
    // ("Z" finds only "ZZ"). The lone quote checks that the prefix cannot break the SQL text.
    const Caso casos[] = {
        {OrigemCodigo::Produto, "AB", "AB20"},   {OrigemCodigo::Produto, " ab ", "AB20"}, {OrigemCodigo::Produto, "AC", "AD-0"},
        {OrigemCodigo::Produto, "Z", ""},        {OrigemCodigo::Produto, "9", ""},        {OrigemCodigo::Produto, "Q", ""},
        {OrigemCodigo::Produto, "5%", "5%2"},    {OrigemCodigo::Produto, "X_", "X_2"},    {OrigemCodigo::Produto, "OB", ""},
        {OrigemCodigo::TabelaCodigos, "OB", "OB8"}, {OrigemCodigo::TabelaCodigos, "AB", "AB20"},
        {OrigemCodigo::Produto, "'", ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(products::GeraCodigoProduto(caso.origem, QString::fromUtf8(caso.prefixo)), QString::fromUtf8(caso.esperado))
            << caso.prefixo << " " << int(caso.origem);
}

// Without a prefix the sequence gives the next number no product uses.
TEST_F(CodigosProduto, CodigoDaSequenciaPulaOsUsados)
{
    // An increment of 0 reads the generator without moving it, so adding 1 tells the number the
    // next real call will get.
    const QString proximo = leCodigos(QStringLiteral("select gen_id(GEN_CAD_PRODUTO_CD_PRODUTO, 0) + 1 from rdb$database"));
    produto(1, proximo.toUtf8().constData(), nullptr);
    produto(2, QString::number(proximo.toInt() + 1).toUtf8().constData(), nullptr);
    // The next two numbers are taken, so the third is expected: with the generator at 100,
    // products hold 101 and 102 and the answer is 103. A prefix of blanks counts as none.
    EXPECT_EQ(products::GeraCodigoProduto(products::OrigemCodigo::Produto, QStringLiteral("  ")),
              QString::number(proximo.toInt() + 2));
}

// The database keeps the "I" row and, while it differs, the "N" row in step
// with the product, whoever writes it.
TEST_F(CodigosProduto, TabelaDeCodigosAcompanhaOProduto)
{
    // The steps share product 1 and build on each other, so their order matters; linhas is the
    // product's complete set of code rows after the step.
    struct Passo {
        const char* sql;
        const char* linhas;
    };
    // The first step stores 'p1' and 'P1' and gets one row, since the codes are capitalised and
    // then equal. An "N" row appears once the invoice code differs and goes away when both match
    // again. The "O" row outlasts changes to the product's codes and disappears only with the
    // product.
    const Passo passos[] = {
        {"insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE) values (1, 'A', 'p1', 'P1', 'UN')",
         "I|P1"},
        {"update CAD_PRODUTO set CD_PRODUTO_FAB = 'NF1' where ID_PRODUTO = 1", "I|P1;N|NF1"},
        {"update CAD_PRODUTO set CD_PRODUTO = 'P1B' where ID_PRODUTO = 1", "I|P1B;N|NF1"},
        {"update CAD_PRODUTO set CD_PRODUTO_FAB = 'NF2' where ID_PRODUTO = 1", "I|P1B;N|NF2"},
        {"update CAD_PRODUTO set CD_PRODUTO_FAB = CD_PRODUTO where ID_PRODUTO = 1", "I|P1B"},
        {"update CAD_PRODUTO set NM_PRODUTO = 'B' where ID_PRODUTO = 1", "I|P1B"},
        {"insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (1, 5, 'O', 'F-1')",
         "I|P1B;O|F-1"},
        {"update CAD_PRODUTO set CD_PRODUTO = 'P1C', CD_PRODUTO_FAB = 'P1C' where ID_PRODUTO = 1", "I|P1C;O|F-1"},
        {"delete from CAD_PRODUTO where ID_PRODUTO = 1", ""},
    };
    for (const Passo& p : passos) {
        execute({QString::fromUtf8(p.sql)});
        EXPECT_EQ(codigos(1), QString::fromUtf8(p.linhas)) << p.sql;
    }
    // keys from the generator, never reused
    EXPECT_EQ(leCodigos(QStringLiteral("select count(*) from cad_produto_codigo")), QStringLiteral("0"));
}

// "Excluir (3)": the internal code stays; an "N" row gives the internal code
// back to the invoices, an "O" row leaves the product alone.
TEST_F(CodigosProduto, ExclusaoDeCodigoPelaLista)
{
    produto(1, "P1", "NF1");
    // The "N" row is removed by hand while the product keeps 'OUTRO', so a wrong reset of the
    // invoice code while deleting the "O" row would show.
    execute({"update CAD_PRODUTO set CD_PRODUTO_FAB = 'OUTRO' where ID_PRODUTO = 1",
             "delete from CAD_PRODUTO_CODIGO where CT_CATEGORIA = 'N'",
             "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (1, 5, 'O', 'F-1')"});
    // Expects exactly one row in the category: none gives an empty text and several give a joined
    // one, and both turn into 0. It is looked up again before each deletion because a recreated
    // row has a new key.
    auto chave = [](const char* categoria) {
        return leCodigos(QStringLiteral("select id_produto_codigo from cad_produto_codigo where ct_categoria = '%1'").arg(QLatin1String(categoria)))
            .toInt();
    };
    // "O": deleted, the code for invoices kept
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(products::ExcluiCodigoProduto(chave("O")));
    EXPECT_EQ(leCodigos(QStringLiteral("select cd_produto_fab from cad_produto")), QStringLiteral("OUTRO"));
    // "I": refused
    Script::clearShown();
    // The confirmation is asked before the category is checked, so even the refused deletion uses
    // up one queued answer.
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_FALSE(products::ExcluiCodigoProduto(chave("I")));
    EXPECT_EQ(mostradas(), (QStringList{QStringLiteral("Excluir este registro?"),
                                        QStringLiteral("Este é o Código Interno do Produto e não pode ser excluído")}));
    // "N": a No keeps it, a Yes deletes it and resets the code for invoices
    execute({"update CAD_PRODUTO set CD_PRODUTO_FAB = 'NF9' where ID_PRODUTO = 1"});
    // The update above made the database write a new "N" row. The No must leave both that row and
    // the product as they were.
    Script::queueAnswer(platform::ui::No);
    EXPECT_FALSE(products::ExcluiCodigoProduto(chave("N")));
    EXPECT_EQ(codigos(1), QStringLiteral("I|P1;N|NF9"));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(products::ExcluiCodigoProduto(chave("N")));
    EXPECT_EQ(codigos(1), QStringLiteral("I|P1"));
    // Deleting the "N" row puts the internal code back in CD_PRODUTO_FAB, so the product is never
    // left pointing at a code without a row.
    EXPECT_EQ(leCodigos(QStringLiteral("select cd_produto_fab from cad_produto")), QStringLiteral("P1"));
}

// An old database without code rows: one "I" row per internal code (the
// highest product that has it), one "N" row per code for invoices that is
// no ownerless code yet; a second run finds rows and writes nothing.
TEST_F(CodigosProduto, PreenchimentoUnicoDaTabela)
{
    // Products 1 and 2 share an internal code, and 2 and 4 share an invoice code, so both phases
    // have to choose one product among several. Inserting them also writes code rows, which are
    // then deleted to imitate the old database.
    produto(1, "A", "A");
    produto(2, "A", "NFX");
    produto(3, "B", "A");
    produto(4, "C", "NFX");
    execute({"delete from CAD_PRODUTO_CODIGO"});
    QStringList fases;
    // Holds the maximum only while the latest report is at its end and falls back to -1 otherwise,
    // so a final value of 0 or more means the progress finished full.
    int ultimo = -1;
    products::ProgressoPreenchimento progresso{[&](const QString& s) { fases << s; },
                                               [&](int posicao, int maximo) { ultimo = posicao == maximo ? maximo : -1; }};
    // Four rows result: "A" goes to product 2 as the highest of 1 and 2, then "B" to 3 and "C" to
    // 4. Invoice code "A" is skipped because an "I" row already has it, and "NFX" goes to product
    // 4 over 2.
    EXPECT_EQ(products::PreencheTabelaCodigos(progresso), 4);
    EXPECT_EQ(leCodigos(QStringLiteral("select ct_categoria, cd_produto, id_produto from cad_produto_codigo order by ct_categoria, cd_produto")),
              QStringLiteral("I|A|2;I|B|3;I|C|4;N|NFX|4"));
    EXPECT_EQ(fases, (QStringList{QStringLiteral("Executando processamento 1/2"), QStringLiteral("Executando processamento 2/2"),
                                  QStringLiteral("Processamento Concluído")}));
    EXPECT_GE(ultimo, 0);
    EXPECT_EQ(products::PreencheTabelaCodigos(), 0);
    // the keys came from the generator: a later row takes the next one
    execute({"insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (1, 'O', 'Z')"});
    // Four filled rows plus the new one must have five different keys; a fill that numbered rows
    // without advancing the generator could collide here.
    EXPECT_EQ(leCodigos(QStringLiteral("select count(distinct id_produto_codigo) from cad_produto_codigo")), QStringLiteral("5"));
}

// Adds a source product with two suppliers and a second product whose codes and name are already
// taken, so both copying and refusing can be tested from the same data.
class DuplicarProduto : public CodigosProduto {
protected:
    void SetUp() override
    {
        CodigosProduto::SetUp();
        produto(1, "P1", "P1", "Parafuso sextavado galvanizado de aço inox M8");
        produto(2, "P2", "NF2", "Porca");
        // Price, app id and app status separate what a copy carries from what it drops. 'SOLTO'
        // has no owner and 'DO-7' belongs to owner 7, although both rows hang on product 2.
        execute({"update CAD_PRODUTO set VL_VENDA = 12.34, ID_APP_FORCA_VENDA = 'APP-1', ST_SITUACAO_APP = '1' where ID_PRODUTO = 1",
                 "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (10, 1, 7, 12.5)",
                 "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (11, 1, 8, 33.3333)",
                 "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (2, null, 'O', 'SOLTO')",
                 "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values (2, 7, 'O', 'DO-7')"});
        // Committed so that undoing a failed duplication cannot take the source rows with it.
        shared::mainConnection().IBTransaction.commit();
        // Here a code counts as outside the invoice standard when it contains a blank, which makes
        // "N 1" and "N 2" the offending ones. The second service stays unset.
        products::setServicosProduto({[](const QString& c) { return c.contains(QLatin1Char(' ')); }, {}});
    }
    // Puts the row counts of products, suppliers and codes in one text, such as "2/2/5" after
    // SetUp, so one comparison shows that none of the three tables changed.
    static QString contagem() { return leCodigos(QStringLiteral("select (select count(*) from cad_produto) || '/' || (select count(*) from "
                                                         "tab_produto_fornecedor) || '/' || (select count(*) from cad_produto_codigo) "
                                                         "from rdb$database")); }
};

TEST_F(DuplicarProduto, RecusasAntesDeGravar)
{
    const QString foraPadrao = QStringLiteral(
        " do produto está fora dos padrões estabelecidos pela Sefaz para a NF-e. São aceitos apenas letras, números e os caracteres "
        "especiais :.+-/(). Não é permitido espaço em branco.");
    const QString falha = QStringLiteral("Ocorreu um problema na duplicação do produto. O produto não foi duplicado.");
    using products::CampoDuplicacao;
    // foco names the field at fault, and mensagens is the complete list expected, in order.
    struct Caso {
        const char* codigo;
        const char* codigoNF;
        const char* nome;
        CampoDuplicacao foco;
        QStringList mensagens;
    };
    // Codes are compared trimmed and without regard to case, so "p2 " clashes with P2. 'SOLTO' is
    // refused although no product has it as its internal code, because an ownerless code row is
    // enough. A code outside the standard gives two messages, the specific one and then the
    // general failure, while the other refusals give one.
    const Caso casos[] = {
        {" ", "N1", "Novo", CampoDuplicacao::Codigo, {QStringLiteral("Informe o Código Interno")}},
        {"N1", "", "Novo", CampoDuplicacao::CodigoNF, {QStringLiteral("Informe o Código p/ NF")}},
        {"N1", "N1", "  ", CampoDuplicacao::Nome, {QStringLiteral("Informe a Descrição do Produto")}},
        // the source's own codes, as the dialog opens
        {"P1", "P1", "Novo", CampoDuplicacao::Codigo,
         {QStringLiteral("Este Código Interno já está sendo utilizado por outro Produto. Escolha um outro código")}},
        {"p2 ", "N1", "Novo", CampoDuplicacao::Codigo,
         {QStringLiteral("Este Código Interno já está sendo utilizado por outro Produto. Escolha um outro código")}},
        {"SOLTO", "N1", "Novo", CampoDuplicacao::Codigo,
         {QStringLiteral("Este Código Interno já está sendo utilizado por outro Produto. Escolha um outro código")}},
        {"N1", "solto", "Novo", CampoDuplicacao::CodigoNF,
         {QStringLiteral("Este Código p/ NF já está sendo utilizado por outro Produto. Escolha um outro Código p/ NF.")}},
        // a product's code for invoices without a code row (an old database)
        {"N1", "SEMLINHA", "Novo", CampoDuplicacao::CodigoNF,
         {QStringLiteral("Este Código p/ NF já está sendo utilizado por outro Produto. Escolha um outro Código p/ NF.")}},
        {"N1", "N1", "Porca", CampoDuplicacao::Nome,
         {QStringLiteral("Este Nome do Produto já está sendo utilizada por outro Produto. Escolha um outro Nome do Produto.")}},
        {"N 1", "N1", "Novo", CampoDuplicacao::Codigo, {QStringLiteral("O Código Interno") + foraPadrao, falha}},
        {"N1", "N 2", "Novo", CampoDuplicacao::CodigoNF, {QStringLiteral("O Código p/ NF") + foraPadrao, falha}},
    };
    // The update makes the database write an "N" row for 'SEMLINHA', and the delete removes it,
    // leaving the code only in the product. The check must therefore look at both tables.
    execute({"update CAD_PRODUTO set CD_PRODUTO_FAB = 'SEMLINHA' where ID_PRODUTO = 2",
             "delete from CAD_PRODUTO_CODIGO where CD_PRODUTO = 'SEMLINHA'"});
    shared::mainConnection().IBTransaction.commit();
    // Taken after the preparation above, so the final comparison measures only what the refused
    // attempts did.
    const QString antes = contagem();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        Script::clearShown();
        const auto r = products::DuplicaProduto(
            1, {QString::fromUtf8(caso.codigo), QString::fromUtf8(caso.codigoNF), QString::fromUtf8(caso.nome)});
        // An id of 0 is how the result says that no product was created.
        EXPECT_EQ(r.idProduto, 0);
        EXPECT_EQ(r.foco, caso.foco);
        EXPECT_EQ(mostradas(), caso.mensagens);
    }
    EXPECT_EQ(contagem(), antes);
}

// A copy under new codes and name: the other columns and the suppliers
// carried (shares exact, new keys), the names for invoices, the code rows
// written by the database; quantity prices and app marks stay behind.
TEST_F(DuplicarProduto, CopiaComFornecedoresECodigos)
{
    // Gives the source a quantity price; without it the later count of 0 for the copy would prove
    // nothing.
    execute({"insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA) values (1, 1, 10, 9.5)"});
    shared::mainConnection().IBTransaction.commit();
    struct Caso {
        const char* codigo;
        const char* codigoNF;
        const char* nome;
        const char* linhas;
    };
    // The first pair of codes is equal once capitalised and yields only an "I" row; the second
    // differs and yields an "N" row too. One name is longer than the 29 characters of the reduced
    // name and the other is shorter.
    const Caso casos[] = {
        {"novo-1", "NOVO-1", "Parafuso sextavado galvanizado de aço inox M10 com porca", "I|NOVO-1"},
        {"NOVO-2", "NF-NOVO-2", "Parafuso curto", "I|NOVO-2;N|NF-NOVO-2"},
    };
    for (const Caso& caso : casos) {
        Script::clearShown();
        const QString nome = QString::fromUtf8(caso.nome);
        const auto r = products::DuplicaProduto(1, {QString::fromUtf8(caso.codigo), QString::fromUtf8(caso.codigoNF), nome});
        // Ids 1 and 2 belong to the existing products. The test stops here on failure, since the
        // queries below need a valid new id.
        ASSERT_GT(r.idProduto, 2) << caso.codigo;
        EXPECT_TRUE(mostradas().isEmpty());
        // The full name goes to both the description and the invoice text, and the reduced name is
        // cut to 29 characters: the first becomes "Parafuso sextavado galvanizad". The price is
        // cast to text to compare it exactly, with its four decimals.
        EXPECT_EQ(leCodigos(QStringLiteral("select cd_produto, nm_produto, ds_produto_nf, nm_produto_reduzido, ds_unidade, cast(vl_venda as varchar(20)), "
                                    "id_app_forca_venda, st_situacao_app from cad_produto where id_produto = %1")
                         .arg(r.idProduto)),
                  QStringList({QString::fromUtf8(caso.codigo).toUpper(), nome, nome, nome.left(29), QStringLiteral("UN"),
                               QStringLiteral("12.3400"), QStringLiteral("null"), QStringLiteral("null")})
                      .join(QLatin1Char('|')));
        // Ordering by the new keys also checks that the suppliers were copied in their original
        // order.
        EXPECT_EQ(leCodigos(QStringLiteral("select id_fornecedor, cast(po_participacao as varchar(20)) from tab_produto_fornecedor where id_produto = %1 "
                                    "order by id_produto_fornecedor")
                         .arg(r.idProduto)),
                  QStringLiteral("7|12.5000;8|33.3333"));
        EXPECT_EQ(codigos(r.idProduto), QString::fromUtf8(caso.linhas));
        EXPECT_EQ(leCodigos(QStringLiteral("select count(*) from cad_produto_preco_qtd where id_produto = %1").arg(r.idProduto)),
                  QStringLiteral("0"));
    }
    // Two suppliers of the source and two for each of the two copies make six different keys.
    EXPECT_EQ(leCodigos(QStringLiteral("select count(distinct id_produto_fornecedor) from tab_produto_fornecedor")), QStringLiteral("6"));
    // the copy is committed: a second attachment sees it
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from cad_produto")),
              QStringLiteral("4"));
    // the copy's codes are now taken
    Script::clearShown();
    // The name and invoice code are new, so only the internal code can cause the refusal, and it
    // must be the one in focus.
    EXPECT_EQ(products::DuplicaProduto(1, {QStringLiteral("NOVO-2"), QStringLiteral("X9"), QStringLiteral("Outro")}).foco,
              products::CampoDuplicacao::Codigo);
}

// A supplier the database refuses after the product row was written: the
// general message, and no copy, supplier or code row left.
TEST_F(DuplicarProduto, FalhaNoMeioNaoDeixaCopia)
{
    // The exception is committed on its own because the trigger created next refers to it by name.
    execute({"create exception E_TESTE_FORNECEDOR 'recusado'"});
    shared::mainConnection().IBTransaction.commit();
    // Only supplier 8 is refused. The source also has supplier 7, so the failure can come after
    // part of the copy has already been written.
    execute({"create trigger TESTE_FORNECEDOR_BI for TAB_PRODUTO_FORNECEDOR active before insert position 5 as "
             "begin if (new.ID_FORNECEDOR = 8) then exception E_TESTE_FORNECEDOR; end"});
    shared::mainConnection().IBTransaction.commit();
    const QString antes = contagem();
    const auto r = products::DuplicaProduto(1, {QStringLiteral("NOVO"), QStringLiteral("NOVO"), QStringLiteral("Novo")});
    EXPECT_EQ(r.idProduto, 0);
    EXPECT_EQ(mostradas(), QStringList{QStringLiteral("Ocorreu um problema na duplicação do produto. O produto não foi duplicado.")});
    EXPECT_EQ(contagem(), antes);
    // Committing before the outside read would make any half-written copy still pending in the
    // transaction visible. The count of 2 therefore shows that the failure undid its work and did
    // not merely leave it uncommitted.
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from cad_produto")),
              QStringLiteral("2"));
    // a source that no longer exists fails the same way
    Script::clearShown();
    EXPECT_EQ(products::DuplicaProduto(99, {QStringLiteral("NOVO"), QStringLiteral("NOVO"), QStringLiteral("Novo")}).idProduto, 0);
    EXPECT_EQ(contagem(), antes);
}

}  // namespace
