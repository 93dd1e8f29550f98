#include "commercial/Fixtures.h"
#include "shared/UnDatas.h"
#include "commercial/UnManutencaoOperacao.h"
#include "shared/UnLog.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using fixtures::le;
using fixtures::leOutraEstacao;
using fixtures::linhas;
using fixtures::sql;

// Operation 100 of type 1, client 2; operation 101 of the same type for
// checks that other operations stay untouched.
class ManutencaoOperacao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        fixtures::limpa({"MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "MOV_ATUALIZACAO_FASE_DOC",
                         "FIX_SITUACAO_ORCAMENTO", "MOV_LOG_CONTROLE", "CAD_END_PESSOA", "TAB_CIDADE", "CAD_PRODUTO",
                         "CAD_PESSOA"});
        sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
            " ID_ST_NF, DT_EMISSAO) values (100, 1, 2, 1, 1, '2026-03-01')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
            " ID_ST_NF, DT_EMISSAO) values (101, 1, 2, 1, 1, '2026-03-01')",
        });
    }
    void TearDown() override
    {
        shared::setLogUserSource(nullptr);
        DatabaseSuite::TearDown();
    }

    static void item(int id, int operacao, int produto, const char* quantidade, const char* nome = "ITEM")
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                           " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (%1, %2, %3, '%4', 0, %5)")
                .arg(id)
                .arg(operacao)
                .arg(produto)
                .arg(QLatin1String(nome), QLatin1String(quantidade)));
    }

    static QString series(int operacao)
    {
        return linhas(QStringLiteral("select ID_NF_COMERCIO_SERIE, ID_PRODUTO, DS_PRODUTO, NM_MODELO, NO_SERIE,"
                                     " DS_ACESSORIOS from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = %1"
                                     " order by ID_NF_COMERCIO_SERIE")
                          .arg(operacao));
    }
};

TEST_F(ManutencaoOperacao, APhaseEventMovesTheOperationAndLogsOnlyARealChange)
{
    sql({
        "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (5, 'EM ANALISE')",
        "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (6, 'APROVADO')",
        // Type 1: saving moves to phase 5, printing to phase 6. Type 2 moves on printing too.
        "insert into MOV_ATUALIZACAO_FASE_DOC values (1, 1, -145, 5)",
        "insert into MOV_ATUALIZACAO_FASE_DOC values (2, 1, -147, 6)",
        "insert into MOV_ATUALIZACAO_FASE_DOC values (3, 2, -153, 6)",
        "update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = 5, DT_SITUACAO_ORCAMENTO = '2026-01-02'"
        " where ID_NF_COMERCIO = 101",
    });
    fixtures::commit();
    const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));

    const struct {
        const char* name;
        int evento;
        int natureza;
        int operacao;
        const char* fase;        // the phase id handed back
        const char* situacao;    // the operation's phase and date afterwards ("today" for today)
        const char* log;         // old and new phase logged, empty for none
    } cases[] = {
        {"event_without_phase", -155, 1, 100, "", "null|null", ""},
        {"other_type_s_event", -153, 1, 100, "", "null|null", ""},
        {"first_phase_from_none", -145, 1, 100, "5", "5|today", "Mudança de Fase de: NENHUM para : EM ANALISE|5"},
        {"next_phase", -147, 1, 100, "6", "6|today", "Mudança de Fase de: EM ANALISE para : APROVADO|6"},
        {"same_phase_dated_but_not_logged", -145, 1, 101, "5", "5|today", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("delete from MOV_LOG_CONTROLE"));
        fixtures::commit();
        QString fase = QStringLiteral("lixo");
        AtualizaFaseDocumento(c.evento, c.natureza, c.operacao, fase);
        EXPECT_EQ(fase, QLatin1String(c.fase));
        EXPECT_EQ(leOutraEstacao(QStringLiteral("select coalesce(cast(ID_SITUACAO_ORCAMENTO as varchar(10)), 'null')"
                                                " || '|' || coalesce(cast(DT_SITUACAO_ORCAMENTO as varchar(10)), 'null')"
                                                " from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                     .arg(c.operacao))
                      .replace(hoje, QStringLiteral("today")),
                  QLatin1String(c.situacao))
            << "committed, seen by another workstation";
        EXPECT_EQ(linhas(QStringLiteral("select DS_LOG_OBSERVACAO, ID_NOVO_CONTEUDO from MOV_LOG_CONTROLE"
                                        " where ID_LOG_EVENTO = 13 and ID_LOG_REGISTRO = %1 and ID_LOG_USUARIO = 7")
                             .arg(c.operacao)),
                  QString::fromUtf8(c.log));
        EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QString::fromLatin1(*c.log ? "1" : "0"));
    }
}

TEST_F(ManutencaoOperacao, AddressesAreCopiedOnlyForWhatWasFound)
{
    sql({
        "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
        "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'NITEROI', 'RJ')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (3, 'SO ENTREGA')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (4, 'SEM ENDERECO')",
        // Person 2: billing address 11 in SP, delivery address 12 in RJ.
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA)"
        " values (11, 2, '01000000', 1, 'RUA A', 'S', 'N')",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA)"
        " values (12, 2, '24000000', 2, 'RUA B', 'N', 'S')",
        // Person 3: a delivery address only.
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
        " values (31, 3, '24000000', 2, 'RUA C', 'S')",
    });
    fixtures::commit();
    const struct {
        const char* name;
        int pessoa;
        bool faturamento;
        bool entrega;
        const char* colunas;  // billing address, city, state | delivery address, city, state
    } cases[] = {
        {"both", 2, true, true, "11|1|SP|12|2|RJ"},
        {"billing_only_asked", 2, true, false, "11|1|SP|90|90|XX"},
        {"delivery_only_asked", 2, false, true, "90|90|XX|12|2|RJ"},
        {"no_billing_address_found", 3, true, true, "90|90|XX|31|2|RJ"},
        {"nothing_found", 4, true, true, "90|90|XX|90|90|XX"},
        {"nothing_asked", 2, false, false, "90|90|XX|90|90|XX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("update MOV_NF_COMERCIO set ID_END_FATURAMENTO = 90, ID_CIDADE = 90, SG_ESTADO = 'XX',"
                           " ID_END_ENTREGA = 90, ID_CIDADE_ENTREGA = 90, SG_ESTADO_ENTREGA = 'XX'"));
        fixtures::commit();
        AtualizaEnderecosDocumento(100, c.pessoa, c.faturamento, c.entrega);
        EXPECT_EQ(leOutraEstacao(QStringLiteral("select ID_END_FATURAMENTO || '|' || ID_CIDADE || '|' || SG_ESTADO || '|' ||"
                                                " ID_END_ENTREGA || '|' || ID_CIDADE_ENTREGA || '|' || SG_ESTADO_ENTREGA"
                                                " from MOV_NF_COMERCIO where ID_NF_COMERCIO = 100")),
                  QLatin1String(c.colunas));
        EXPECT_EQ(le(QStringLiteral("select SG_ESTADO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
                  QStringLiteral("XX"));
    }
}

TEST_F(ManutencaoOperacao, SerialRowsOnePerUnitOfATrackedProductAndNeverDoubled)
{
    const QString longo = QString(120, QLatin1Char('D'));
    sql(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_RASTREAR_NO_SERIE,"
                       " NM_PRODUTO_REDUZIDO, NO_REGISTRO, DS_COMPOSICAO) values (10, 'MOTOR', 'UN', 'S',"
                       " '  MODELO DE NOME MUITO LONGO', 'REG-1', '%1')")
            .arg(QString(90, QLatin1Char('C'))));
    sql({
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_RASTREAR_NO_SERIE, NO_REGISTRO)"
        " values (20, 'BOMBA', 'UN', 'S', 'O''BRIEN')",
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_RASTREAR_NO_SERIE) values (30, 'CABO', 'UN', 'N')",
        // A row of another operation holds the largest key so far.
        "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO) values (41, 101, 10)",
    });
    item(1001, 100, 10, "2.5", "MOTOR A");  // 2 units: halves go to even
    item(1002, 100, 20, "0");               // none
    item(1003, 100, 30, "4");               // not tracked
    item(1004, 100, 20, "0.5");             // 0 units
    item(1005, 100, 20, "1.5", "BOMBA B");  // 2 units
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set NM_PRODUTO = '%1' where ID_NF_COMERCIO_ITEM = 1005").arg(longo));
    fixtures::commit();

    GeraSeriesItens(100);
    const QString modelo = QStringLiteral("MODELO DE NOME MUI");  // the first 20 characters, trimmed
    const QString acessorios = QString(80, QLatin1Char('C'));
    const QString descricao = QString(120, QLatin1Char('D'));
    const QString esperado = QStringLiteral("42|10|MOTOR A|%1|REG-1|%2 / 43|10|MOTOR A|%1|REG-1|%2 / "
                                            "44|20|%3||O'BRIEN| / 45|20|%3||O'BRIEN|")
                                 .arg(modelo, acessorios, descricao);
    EXPECT_EQ(series(100), esperado);
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 100")),
              QStringLiteral("4"));

    // A second call adds nothing, and keeps what the user typed.
    sql(QStringLiteral("update MOV_NF_COMERCIO_SERIE set NO_SERIE = 'SN-777' where ID_NF_COMERCIO_SERIE = 42"));
    fixtures::commit();
    GeraSeriesItens(100);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 100")),
              QStringLiteral("4"));

    // A larger quantity adds only the missing units.
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 3 where ID_NF_COMERCIO_ITEM = 1001"));
    fixtures::commit();
    GeraSeriesItens(100);
    EXPECT_EQ(linhas(QStringLiteral("select ID_NF_COMERCIO_SERIE, NO_SERIE from MOV_NF_COMERCIO_SERIE"
                                    " where ID_NF_COMERCIO = 100 and ID_PRODUTO = 10 order by 1")),
              QStringLiteral("42|SN-777 / 43|REG-1 / 46|REG-1"));

    ExcluiSeriesOperacao(100);
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 100")),
              QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("1"))
        << "other operations keep their rows";
}

// Serial rows of a second product refused by a constraint: the first
// product's rows must not stay either.
class ManutencaoOperacaoFalha : public ManutencaoOperacao {};

TEST_F(ManutencaoOperacaoFalha, SerialRowsAreWrittenWholeOrNotAtAll)
{
    sql(QStringLiteral("alter table MOV_NF_COMERCIO_SERIE add constraint CK_TESTE_SERIE check (NO_SERIE <> 'RECUSADO')"));
    fixtures::commit();
    sql({
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_RASTREAR_NO_SERIE, NO_REGISTRO)"
        " values (10, 'MOTOR', 'UN', 'S', 'OK')",
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_RASTREAR_NO_SERIE, NO_REGISTRO)"
        " values (20, 'BOMBA', 'UN', 'S', 'RECUSADO')",
    });
    item(1001, 100, 10, "2");
    item(1002, 100, 20, "1");
    fixtures::commit();
    EXPECT_THROW(GeraSeriesItens(100), platform::db::DatabaseError);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("0"));

    // The same unit of work for a phase: a log that cannot be written
    // takes the phase change back with it.
    sql({
        "insert into MOV_ATUALIZACAO_FASE_DOC values (1, 1, -145, 5)",
        "alter table MOV_LOG_CONTROLE add constraint CK_TESTE_LOG check (ID_LOG_EVENTO <> 13)",
    });
    fixtures::commit();
    QString fase;
    EXPECT_THROW(AtualizaFaseDocumento(-145, 1, 100, fase), platform::db::DatabaseError);
    EXPECT_EQ(fase, QString());
    EXPECT_EQ(leOutraEstacao(QStringLiteral("select coalesce(ID_SITUACAO_ORCAMENTO, 0) from MOV_NF_COMERCIO"
                                            " where ID_NF_COMERCIO = 100")),
              QStringLiteral("0"));
}

}  // namespace
