/*
 * Runs the two duplicate-city routines against a test database: one renames cities that share a
 * name and a state, the other folds one city into another. A test commits its rows through the
 * main connection, calls the routine and reads the outcome through a second attachment, so work
 * left uncommitted would not count. Message boxes are captured by Script, which is installed for
 * the whole suite.
 */
#include "people/UnCidadesDuplicadas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Persons 1 to 3; every run commits, so each test has cities of its own.
class CidadesDuplicadas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql;
        for (int p : {1, 2, 3})
            sql << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (%1, '%1', 'P%1', 'P%1')")
                       .arg(p);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        // Undone in the reverse order of the set-up: Script was installed last, so it goes first.
        Script::uninstall();
        DatabaseSuite::TearDownTestSuite();
    }
    // Without the commit the rows would stay invisible to the second attachment that le() reads
    // from.
    static void comita(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // Returns an unfinished statement: the caller appends the quoted name, the state and the
    // closing parenthesis, and doubles any apostrophe in the name.
    static QString cidade(int id) { return QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (%1, ").arg(id); }
    // One row can use two cities, since cidade and praca fill different columns: endereco(1002, 2,
    // 200, 100) lies in 200 and pays in 100.
    static QString endereco(int id, int pessoa, int cidade, int praca)
    {
        return QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ID_PRACA_PAGTO)"
                              " values (%1, %2, '01000000', %3, 'Rua', %4)")
            .arg(id).arg(pessoa).arg(cidade).arg(praca);
    }
    // The uses of a city: addresses, payment places, operations, served rows.
    static QString usos(int c)
    {
        // rdb$database holds a single row, so the four counts come back as one string.
        return le(QStringLiteral("select (select count(*) from cad_end_pessoa where id_cidade = %1) || '/' ||"
                                 " (select count(*) from cad_end_pessoa where id_praca_pagto = %1) || '/' ||"
                                 " (select count(*) from mov_nf_comercio where id_cidade = %1) || '/' ||"
                                 " (select count(*) from cad_pessoa_cidade where id_cidade = %1) from rdb$database")
                      .arg(c));
    }
};

TEST_F(CidadesDuplicadas, SameNameAndStateToldApart)
{
    comita({cidade(10) + "'Campinas', 'SP')", cidade(25) + "'CAMPINAS', 'SP')", cidade(26) + "'Campinas', 'MG')",
            cidade(50) + "'Pau d''Arco', 'TO')", cidade(51) + "'PAU D''ARCO', 'to')",
            cidade(60) + "'" + QString(60, QLatin1Char('x')) + "', 'RS')",
            cidade(61) + "'" + QString(60, QLatin1Char('X')) + "', 'RS')"});
    // Pairs 10/25, 50/51 and 60/61 match once case is ignored, in the state too; 26 lies in
    // another state. One city of each pair is renamed, which makes 3.
    EXPECT_EQ(people::DiferenciaCidadesDuplicadas(), 3);
    // The lowest id keeps its name. City 61 already fills 60 characters, so its name is cut to 55
    // to leave room for the five of " (61)".
    const struct {
        int id;
        QString nome;
    } casos[] = {
        {10, "Campinas"}, {25, "CAMPINAS (25)"}, {26, "Campinas"}, {50, "Pau d'Arco"}, {51, "PAU D'ARCO (51)"},
        {60, QString(60, QLatin1Char('x'))}, {61, QString(55, QLatin1Char('X')) + " (61)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(le(QStringLiteral("select nm_cidade from tab_cidade where id_cidade = %1").arg(c.id)), c.nome) << c.id;
    EXPECT_EQ(people::DiferenciaCidadesDuplicadas(), 0) << "a later show finds no group";
}

TEST_F(CidadesDuplicadas, MergeMovesEveryUseAndDeletes)
{
    comita({cidade(100) + "'Olho d''Água', 'MG')", cidade(200) + "'Olho D''Agua', 'MG')", endereco(1001, 1, 100, 100),
            endereco(1002, 2, 200, 100), endereco(1003, 3, 200, 200),
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, ID_CIDADE) values (900, 1, 1, 2, 1, current_date, 100)",
            "insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (1, 1, 100)",
            "insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (2, 1, 200)",
            "insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (3, 2, 100)"});
    EXPECT_EQ(usos(100), "1/2/1/2");
    people::SubstituiCidade(100, 200);
    EXPECT_EQ(usos(100), "0/0/0/0");
    // Person 1 served both cities and would end up with two rows for 200; one is dropped, so three
    // served rows become 2.
    EXPECT_EQ(usos(200), "3/3/1/2");
    EXPECT_EQ(le("select list(id_pessoa) from (select id_pessoa from cad_pessoa_cidade where id_cidade = 200 order by 1)"), "1,2")
        << "the person serving both keeps one row";
    EXPECT_EQ(le("select count(*) from tab_cidade where id_cidade = 100"), "0");
}

TEST_F(CidadesDuplicadas, RefusedChoicesRunNothing)
{
    comita({cidade(110) + "'Itu', 'SP')", endereco(1101, 1, 110, 110)});
    // The same city twice, no source, no target. SilentAbort goes with exactly one message, which
    // is what the user sees.
    for (const auto& [d, k] : {std::pair{110, 110}, {0, 110}, {110, 0}}) {
        Script::clearShown();
        EXPECT_THROW(people::SubstituiCidade(d, k), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
    }
    EXPECT_EQ(usos(110), "1/1/0/0");
    EXPECT_EQ(le("select count(*) from tab_cidade where id_cidade = 110"), "1");
}

// A delete the database refuses undoes the rewrites before it.
TEST_F(CidadesDuplicadas, RefusedDeleteLeavesEveryRow)
{
    // Committed on its own, so that the table exists before rows go into it. Its foreign key has
    // no cascade and therefore blocks the delete of city 120.
    comita({"create table TESTE_USO_CIDADE (ID integer not null, ID_CIDADE integer references TAB_CIDADE (ID_CIDADE))"});
    comita({cidade(120) + "'Lins', 'SP')", cidade(121) + "'LINS (121)', 'SP')", endereco(1201, 1, 120, 120),
            "insert into CAD_PESSOA_CIDADE (ID_PESSOA_CIDADE, ID_PESSOA, ID_CIDADE) values (20, 3, 120)",
            "insert into TESTE_USO_CIDADE (ID, ID_CIDADE) values (1, 120)"});
    EXPECT_THROW(people::SubstituiCidade(120, 121), platform::db::DatabaseError);
    // Same counts as set up: one address, one payment place, no operation, one served row.
    EXPECT_EQ(usos(120), "1/1/0/1");
    EXPECT_EQ(usos(121), "0/0/0/0");
    EXPECT_EQ(le("select count(*) from tab_cidade where id_cidade = 120"), "1");
}

}  // namespace
