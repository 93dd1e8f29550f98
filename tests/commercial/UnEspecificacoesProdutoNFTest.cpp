/*
 * Tests loading, editing and saving one line of a fiscal document, together with the small rules
 * around it: kits, lots, freight, commission and tax classification. The usual path is carrega,
 * which takes a snapshot of the line as DadosItemNF, then an EdicaoItemNF holding the edited texts
 * by column name, then GravaDadosItem with both and the document's status. The snapshot matters
 * because the save compares the edited columns with it to tell what the user changed and whether
 * the row has moved on since. Results are read with le as another workstation would see them, so a
 * value that was written but not committed does not pass.
 */
#include "Fixtures.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnEspecificacoesProdutoNF.h"
#include "fiscal/UnCadastrosIBSCBS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

using commercial::DadosItemNF;
using commercial::EdicaoItemNF;
using platform::Decimal;
using platform::ui::Script;

namespace {

// Company 1 (SP), recipient 2 (a person, "F", not an ICMS contributor) and
// recipient 3 (a company with IE); operation type 40 lets taxes be changed
// and computes none itself; operation 500 of 10/03/2026 in situation 1 with
// line 501 (no kit, no IBS/CBS row, pending -3) and kit 4 (lines 511-513,
// 2 kits of 1, 2 and 3 units at 10.00); line 520 in kit 1 has an IBS/CBS
// row. Product 30 has no ICMS group.
class EspecificacoesProdutoNF : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        // Every test inserts the same ids, so the rows of the previous one have to go first. The
        // tables run from the dependent ones to those they refer to: IBS/CBS rows, lines, headers,
        // then registers.
        fixtures::limpa({"MOV_NF_COMERCIO_IBS_CBS", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "CAD_PRODUTO",
                         "CAD_END_PESSOA", "CAD_PESSOA"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, CT_CONTRIBUINTE_ICMS, CD_PRODUTOR, CT_CATEGORIA)"
            " values (2, 'PRODUTOR', 'F', 'N', 'P-77', 'C')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, CT_CONTRIBUINTE_ICMS, NO_IE_RG, NO_REG_SUFRAMA)"
            " values (3, 'LOJA', 'J', 'S', '123456', 'SF-1')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, NO_LOTE_VENDA) values (30, 'PARAFUSO', 'UN', 12, 'A%1')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, NO_LOTE_VENDA) values (31, 'PORCA', 'UN', 'A%17')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, NO_LOTE_VENDA) values (32, 'ARRUELA', 'UN', 'AX15')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ALTERAR_IMPOSTOS,"
            " ST_CALCULAR_IMPOSTOS, ST_ALTERAR_COMISSAO, ST_COMISSAO_SUPERV_VARIA_PROD) values (40, 'V', 'VENDA', 2, 'S', 'N', 'S', 'N')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, DT_EMISSAO, ID_ST_NF)"
            " values (500, 1, 2, 40, '2026-03-10', 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL, PO_COMISSAO, QT_KIT, QT_MOV_PENDENTE, VL_ICMS) values (501, 500, 30, 'PARAFUSO', 1, 2, 10, 20, 1, 0, -3, 4)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, NO_KIT, QT_KIT,"
            " QT_PRODUTO_KIT, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (511, 500, 30, 'PARAFUSO', 2, 4, 2, 1, 2, 10, 20, 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, NO_KIT, QT_KIT,"
            " QT_PRODUTO_KIT, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (512, 500, 31, 'PORCA', 3, 4, 2, 2, 4, 10, 40, 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, NO_KIT, QT_KIT,"
            " QT_PRODUTO_KIT, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (513, 500, 32, 'ARRUELA', 4, 4, 2, 3, 6, 10, 60, 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, NO_KIT, QT_KIT,"
            " QT_PRODUTO_KIT, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (520, 500, 30, 'PARAFUSO', 5, 1, 1, 1, 1, 10, 10, 0)",
            "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, PO_ALIQUOTA_CBS, VL_CBS)"
            " values (520, 1, 0, 0.9, 0.09)",
        });
        // Without the commit, le and gravaOutraEstacao, which act as another workstation, would
        // not find these rows.
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        // Drops whatever the test left uncommitted on the main connection before the base class
        // finishes, so that it cannot leak into the next test.
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Reads the line as it is now. After a save, take a new snapshot before editing the same
    // columns again, because the old one still holds the earlier values.
    static DadosItemNF carrega(int item) { return commercial::CarregaDadosItem(commercial::transacaoGeral(), item); }
    // Reads through a second connection. GravaDadosItem is followed by no commit in these tests,
    // so the values seen here also show that it commits by itself.
    static QString le(const char* sql) { return fixtures::leOutraEstacao(QString::fromUtf8(sql)); }
    static QStringList mostradas()
    {
        QStringList t;
        for (const auto& m : Script::shown())
            t << m.text;
        return t;
    }
};

// Loads the same line for two kinds of recipient, then a line that has an IBS/CBS row, and checks
// the ready-to-show texts as well as the typed fields.
TEST_F(EspecificacoesProdutoNF, LoadingShowsDefaultsAndTheRecipientsKind)
{
    const DadosItemNF d = carrega(501);
    EXPECT_FALSE(d.temIBS);
    EXPECT_EQ(d.idCstIBS, 0);
    EXPECT_EQ(d.idClassificacaoIBS, 0);
    EXPECT_EQ(d.qtKit, 1);  // qt_kit 0 shows 1 kit
    EXPECT_EQ(d.textos.value("NO_ITEM"), QString());
    // The line was inserted without a quantity per kit; with one kit shown, its QT_PRODUTO of 2 is
    // the quantity per kit.
    EXPECT_EQ(d.qtProdutoKit, Decimal(2));
    EXPECT_EQ(d.textos.value("GRUPO_ICMS"), QStringLiteral("TODOS"));
    // The stored pending quantity is -3 and is shown without its sign, with a decimal comma and
    // three places.
    EXPECT_EQ(d.textos.value("QTDE_PENDENTE"), QStringLiteral("3,000"));
    EXPECT_EQ(d.textos.value("ROTULO_INSCRICAO"), QStringLiteral("Insc. Produtor"));
    EXPECT_EQ(d.textos.value("INSCRICAO"), QStringLiteral("P-77"));
    EXPECT_EQ(d.textos.value("MOSTRA_IE"), QStringLiteral("N"));
    EXPECT_EQ(d.textos.value("CONTRIBUINTE"), QStringLiteral("NÃO"));
    EXPECT_EQ(d.textos.value("USO_PADRAO"), QStringLiteral("Consumo Final"));
    EXPECT_EQ(d.textos.value("EMISSAO"), QStringLiteral("10/03/2026"));

    // Points the same document to the company. The label now changes from the producer's
    // registration to Suframa, and a pending quantity of zero is shown as 0,000 rather than left
    // empty.
    fixtures::sql({"update MOV_NF_COMERCIO set ID_DESTINATARIO_REMETENTE = 3 where ID_NF_COMERCIO = 500",
                   "update MOV_NF_COMERCIO_ITEM set QT_MOV_PENDENTE = 0 where ID_NF_COMERCIO_ITEM = 501"});
    fixtures::commit();
    const DadosItemNF j = carrega(501);
    EXPECT_EQ(j.textos.value("ROTULO_INSCRICAO"), QStringLiteral("Suframa"));
    EXPECT_EQ(j.textos.value("INSCRICAO"), QStringLiteral("SF-1"));
    EXPECT_EQ(j.textos.value("IE"), QStringLiteral("123456"));
    EXPECT_EQ(j.textos.value("QTDE_PENDENTE"), QStringLiteral("0,000"));

    const DadosItemNF k = carrega(520);
    EXPECT_TRUE(k.temIBS);
    EXPECT_EQ(k.idClassificacaoIBS, 1);
    EXPECT_EQ(k.textos.value("CST_CODIGO"), QStringLiteral("000"));
    EXPECT_EQ(k.textos.value("NO_ITEM"), QStringLiteral("5"));
}

// The permissions depend on the snapshot's tax flag and on the status passed in, so the flag is
// changed in memory and the database is left alone.
TEST_F(EspecificacoesProdutoNF, EditPermissionsFollowStatusAndOperationType)
{
    DadosItemNF d = carrega(501);
    struct Caso {
        int status;
        const char* alterarImpostos;
        bool geral, impostos, situacoes;
    };
    // Status 1 with "S" opens everything. Status 6, or "N" in status 1, leaves only the general
    // fields open, and status 3 closes them all even with "S".
    const Caso casos[] = {
        {1, "S", true, true, true}, {6, "S", true, false, false}, {1, "N", true, false, false}, {3, "S", false, false, false},
    };
    for (const Caso& c : casos) {
        d.stAlterarImpostos = QString::fromLatin1(c.alterarImpostos);
        const auto p = commercial::PermissoesEdicaoItem(d, c.status);
        EXPECT_EQ(p.geral, c.geral) << c.status << c.alterarImpostos;
        EXPECT_EQ(p.impostos, c.impostos) << c.status << c.alterarImpostos;
        EXPECT_EQ(p.situacoes, c.situacoes) << c.status << c.alterarImpostos;
        EXPECT_EQ(p.reducaoComissao, c.geral);
    }
}

// In status 3 the save is turned down through gravou, without an exception, unless the edit says
// that a commission value was unlocked.
TEST_F(EspecificacoesProdutoNF, AClosedLineIsWrittenOnlyWhenACommissionValueWasUnlocked)
{
    const DadosItemNF d = carrega(501);
    EdicaoItemNF e;
    e.linha.insert(QStringLiteral("PO_COMISSAO"), QStringLiteral("5,00"));
    EXPECT_FALSE(commercial::GravaDadosItem(d, e, 3).gravou);
    // The || '' makes the database turn the number into text, so the comparison is with "1.00",
    // with a point, and not with a value formatted for the screen.
    EXPECT_EQ(le("select PO_COMISSAO || '' from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 501"), QStringLiteral("1.00"));

    // The same snapshot can be used again because the first call wrote nothing. stCalcComissao
    // goes to the document's header, not to the line, and the result asks for both the list and
    // the header to be refreshed.
    e.alterarComissao = true;
    e.stCalcComissao = QStringLiteral("S");
    const auto r = commercial::GravaDadosItem(d, e, 3);
    EXPECT_TRUE(r.gravou);
    EXPECT_TRUE(r.atualizarLista);
    EXPECT_TRUE(r.atualizarCabecalho);
    EXPECT_EQ(le("select PO_COMISSAO || '' from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 501"), QStringLiteral("5.00"));
    EXPECT_EQ(le("select ST_CALC_COMISSAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 500"), QStringLiteral("S"));
}

TEST_F(EspecificacoesProdutoNF, KitsAndQuantitiesPerKit)
{
    // Kits 2 -> 3 on kit 4: every line of the kit.
    const DadosItemNF d = carrega(511);
    EdicaoItemNF e;
    e.linha.insert(QStringLiteral("QT_KIT"), QStringLiteral("3"));
    e.linha.insert(QStringLiteral("NO_KIT"), QStringLiteral("4"));
    EXPECT_TRUE(commercial::GravaDadosItem(d, e, 1).atualizarLista);
    // The inner select orders the rows before list joins them, so the expected string has a fixed
    // order.
    EXPECT_EQ(le("select list(ID_NF_COMERCIO_ITEM || ':' || QT_KIT || ':' || QT_PRODUTO || ':' || VL_TOTAL, ' ') from"
                 " (select * from MOV_NF_COMERCIO_ITEM where NO_KIT in (1, 4) order by ID_NF_COMERCIO_ITEM)"),
              QStringLiteral("511:3:3.000:30.00 512:3:6.000:60.00 513:3:9.000:90.00 520:1:1.000:10.00"));

    // Per kit 1 -> 2 with 3 kits: the line only.
    const DadosItemNF d2 = carrega(511);
    EdicaoItemNF e2;
    e2.linha.insert(QStringLiteral("QT_PRODUTO_KIT"), QStringLiteral("2"));
    EXPECT_FALSE(commercial::GravaDadosItem(d2, e2, 1).atualizarLista);
    EXPECT_EQ(le("select list(ID_NF_COMERCIO_ITEM || ':' || QT_PRODUTO || ':' || VL_TOTAL, ' ') from"
                 " (select * from MOV_NF_COMERCIO_ITEM where NO_KIT = 4 order by ID_NF_COMERCIO_ITEM)"),
              QStringLiteral("511:6.000:60.00 512:6.000:60.00 513:9.000:90.00"));

    // A line outside any kit: its place changes, no other line.
    fixtures::sql({"update MOV_NF_COMERCIO_ITEM set NO_KIT = 0, DS_OBSERVACOES = 'X' where ID_NF_COMERCIO_ITEM = 513"});
    fixtures::commit();
    const DadosItemNF d3 = carrega(501);
    EdicaoItemNF e3;
    e3.linha.insert(QStringLiteral("DS_OBSERVACOES"), QStringLiteral("SALA 2"));
    EXPECT_TRUE(commercial::GravaDadosItem(d3, e3, 1).gravou);
    EXPECT_EQ(le("select list(ID_NF_COMERCIO_ITEM || ':' || coalesce(DS_OBSERVACOES, '-'), ' ') from"
                 " (select * from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM in (501, 513) order by ID_NF_COMERCIO_ITEM)"),
              QStringLiteral("501:SALA 2 513:X"));
}

TEST_F(EspecificacoesProdutoNF, TextsDatesAndThePeriodAsTheColumnsKeepThem)
{
    struct Caso {
        const char* csosn;
        const char* gravado;
    };
    // An empty or all-blank text is stored as null, while "0 " keeps its trailing blank: blanks
    // decide whether there is a value but are not trimmed from it.
    const Caso casos[] = {{"", "null"}, {"  ", "null"}, {"0 ", "0 "}, {"102", "102"}};
    for (const Caso& c : casos) {
        // Starts each case from a value that none of them uses, so a write that was skipped would
        // read back as ZZ.
        fixtures::sql({"update MOV_NF_COMERCIO_ITEM set CD_CSOSN = 'ZZ' where ID_NF_COMERCIO_ITEM = 501"});
        fixtures::commit();
        const DadosItemNF d = carrega(501);
        EdicaoItemNF e;
        e.linha.insert(QStringLiteral("CD_CSOSN"), QString::fromLatin1(c.csosn));
        commercial::GravaDadosItem(d, e, 1);
        EXPECT_EQ(le("select coalesce(CD_CSOSN, 'null') from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 501"),
                  QString::fromLatin1(c.gravado))
            << c.csosn;
    }

    // March 2026 in the competence; a date from the editor's text; an empty
    // period keeps the column.
    const DadosItemNF d = carrega(520);
    // The period typed as 03/2026 is stored as 2026-03, and 1,235 is rounded to the column's two
    // places as 1.24.
    EdicaoItemNF e;
    e.periodoApuracao = QStringLiteral("03/2026");
    e.idClassificacaoIBS = 1;
    e.idCstIBS = 0;
    e.ibs.insert(QStringLiteral("VL_IBS_APUR"), QStringLiteral("1,235"));
    e.linha.insert(QStringLiteral("DT_FABRICACAO"), QStringLiteral("05/02/2026"));
    commercial::GravaDadosItem(d, e, 1);
    EXPECT_EQ(le("select COMPET_APUR || '|' || VL_IBS_APUR from MOV_NF_COMERCIO_IBS_CBS where ID_NF_COMERCIO_ITEM = 520"),
              QStringLiteral("2026-03|1.24"));
    EXPECT_EQ(le("select DT_FABRICACAO from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 520"), QStringLiteral("05/02/2026"));
    // Reading the line again turns the stored 2026-03 back into 03/2026, so loading and saving are
    // inverses for the period.
    const DadosItemNF d2 = carrega(520);
    EXPECT_EQ(d2.textos.value("PERIODO_APURACAO"), QStringLiteral("03/2026"));
    // This edit leaves periodoApuracao unset, which means "no change" and not "clear the column".
    EdicaoItemNF e2;
    e2.idClassificacaoIBS = 1;
    e2.idCstIBS = 0;
    commercial::GravaDadosItem(d2, e2, 1);
    EXPECT_EQ(le("select COMPET_APUR from MOV_NF_COMERCIO_IBS_CBS where ID_NF_COMERCIO_ITEM = 520"), QStringLiteral("2026-03"));

    // Month 13 does not exist, so the save ends in SilentAbort instead of returning a result.
    EdicaoItemNF ruim;
    ruim.periodoApuracao = QStringLiteral("13/2026");
    EXPECT_THROW(commercial::GravaDadosItem(d2, ruim, 1), platform::SilentAbort);
}

// ValidaDadosItem returns the refusal text, and an empty string means that the line may be closed.
TEST_F(EspecificacoesProdutoNF, BenefitCodeAndDfeReferenceStopTheClose)
{
    struct Caso {
        const char* cbenef;
        const char* chave;
        int item;
        bool passa;
    };
    // The benefit code passes when empty, as the words SEM CBENEF, or with 8 or 10 characters as
    // in the two PR examples; "ABC" does not. A referenced key needs an item number with it:
    // "4126" fails with item 0 and passes with item 2.
    const Caso casos[] = {
        {"SEM CBENEF", "", 0, true}, {"PR800001", "", 0, true}, {"PR80000123", "", 0, true}, {"", "", 0, true},
        {"ABC", "", 0, false},       {"", "4126", 0, false},    {"", "4126", 2, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(commercial::ValidaDadosItem(QString::fromLatin1(c.cbenef), QString::fromLatin1(c.chave), c.item).isEmpty(), c.passa)
            << c.cbenef << "/" << c.chave;
    EXPECT_EQ(commercial::ValidaDadosItem(QStringLiteral("ABC"), QString(), 0), QStringLiteral("Código de Benefício Fiscal inválido."));
}

// Makes a late statement of the save fail and checks that the earlier ones, on the kit's lines,
// are undone with it.
TEST_F(EspecificacoesProdutoNF, AFailingStatementLeavesTheLineAsItWas)
{
    // The exception is committed before the trigger that names it is created, and further down the
    // trigger is dropped first, because it depends on the exception.
    fixtures::sql({"create exception E_TESTE_DETALHES 'falha de teste'"});
    fixtures::commit();
    // The trigger sits on the header table, so the updates of the lines go through and the failure
    // comes only when the header is written.
    fixtures::sql({"create trigger T_TESTE_DETALHES for MOV_NF_COMERCIO before update as begin exception E_TESTE_DETALHES; end"});
    fixtures::commit();
    const DadosItemNF d = carrega(511);
    EdicaoItemNF e;
    e.linha.insert(QStringLiteral("PO_COMISSAO"), QStringLiteral("7,00"));
    e.linha.insert(QStringLiteral("QT_KIT"), QStringLiteral("3"));
    e.linha.insert(QStringLiteral("NO_KIT"), QStringLiteral("4"));
    e.stCalcComissao = QStringLiteral("S");  // the fourth statement, on the header, fails
    EXPECT_THROW(commercial::GravaDadosItem(d, e, 1), platform::db::DatabaseError);
    // Schema changes are not removed by SetUp, so a trigger left behind would make every later
    // update of a header fail.
    fixtures::sql({"drop trigger T_TESTE_DETALHES"});
    fixtures::commit();
    fixtures::sql({"drop exception E_TESTE_DETALHES"});
    fixtures::commit();
    // These are the values from SetUp: commission 0.00, 2 kits, and 2, 4 and 6 units. A partial
    // save would show 7.00 or 3 kits here.
    EXPECT_EQ(le("select list(ID_NF_COMERCIO_ITEM || ':' || PO_COMISSAO || ':' || QT_KIT || ':' || QT_PRODUTO, ' ') from"
                 " (select * from MOV_NF_COMERCIO_ITEM where NO_KIT = 4 order by ID_NF_COMERCIO_ITEM)"),
              QStringLiteral("511:0.00:2:2.000 512:0.00:2:4.000 513:0.00:2:6.000"));
}

// The check for another user's change works per column: an edited column is compared with the
// snapshot, both to see whether the user changed it and whether the row still holds what was read.
TEST_F(EspecificacoesProdutoNF, AnotherWorkstationsChangeIsReportedNotOverwritten)
{
    // The snapshot must be taken before the other workstation writes. It holds commission 1 and
    // ICMS 4, while the row then holds 9 and 8.
    const DadosItemNF d = carrega(501);
    fixtures::gravaOutraEstacao({"update MOV_NF_COMERCIO_ITEM set PO_COMISSAO = 9, VL_ICMS = 8 where ID_NF_COMERCIO_ITEM = 501"});
    EdicaoItemNF e;
    // 5,00 differs from the 1 that was read, so it counts as an edit, and the row's 9 no longer
    // matches that 1: the save is refused.
    e.linha.insert(QStringLiteral("PO_COMISSAO"), QStringLiteral("5,00"));
    e.linha.insert(QStringLiteral("VL_ICMS"), QStringLiteral("4,00"));  // as read: not written
    try {
        commercial::GravaDadosItem(d, e, 1);
        // Without this line the test would pass if the save raised nothing.
        ADD_FAILURE() << "saved over the other workstation's change";
    } catch (const platform::db::DatabaseError& erro) {
        EXPECT_EQ(erro.message(), platform::db::kRowChangedMessage);
    }
    EXPECT_EQ(le("select PO_COMISSAO || '|' || VL_ICMS from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 501"),
              QStringLiteral("9.00|8.00"));

    // A change to a column the user left alone is kept.
    EdicaoItemNF e2;
    // The same old snapshot is used on purpose: 4,00 equals what was read and is left out, and the
    // customer's order column was not touched elsewhere, so the save goes through and 9.00 and
    // 8.00 survive.
    e2.linha.insert(QStringLiteral("VL_ICMS"), QStringLiteral("4,00"));
    e2.linha.insert(QStringLiteral("DS_PEDIDO_CLIENTE"), QStringLiteral("PED-1"));
    EXPECT_TRUE(commercial::GravaDadosItem(d, e2, 1).gravou);
    EXPECT_EQ(le("select PO_COMISSAO || '|' || VL_ICMS || '|' || DS_PEDIDO_CLIENTE from MOV_NF_COMERCIO_ITEM"
                 " where ID_NF_COMERCIO_ITEM = 501"),
              QStringLiteral("9.00|8.00|PED-1"));
}

TEST_F(EspecificacoesProdutoNF, Commands)
{
    // Leaves kits 1 and 3 with a gap at 2. The next kit is 4, one above the highest, so gaps are
    // not filled.
    fixtures::sql({"update MOV_NF_COMERCIO_ITEM set NO_KIT = 3 where NO_KIT = 4"});
    fixtures::commit();
    EXPECT_EQ(commercial::ProximoKit(commercial::transacaoGeral(), 500), 4);  // kits 1 and 3
    EXPECT_EQ(commercial::QtdeKitsDoKit(commercial::transacaoGeral(), 500, 3), 2);
    // No line has kit 9, and the answer is then 1 kit rather than 0.
    EXPECT_EQ(commercial::QtdeKitsDoKit(commercial::transacaoGeral(), 500, 9), 1);

    const DadosItemNF d = carrega(501);
    // An empty text means that the change is allowed. Status 6 refuses it, and passing true as the
    // second argument lifts that refusal.
    EXPECT_TRUE(commercial::RecusaAlterarFrete(d, false, 1, Decimal(2)).isEmpty());
    EXPECT_EQ(commercial::RecusaAlterarFrete(d, false, 6, Decimal(2)),
              QStringLiteral("Alteração não permitida. Esta alteração irá alterar o valor total deste documento."));
    EXPECT_TRUE(commercial::RecusaAlterarFrete(d, true, 6, Decimal(2)).isEmpty());
    // Works on a copy, so the commission id exists only in memory and d stays as loaded for the
    // calls after it.
    DadosItemNF gerada = d;
    gerada.idComissaoGerada = 7;
    EXPECT_EQ(commercial::RecusaAlterarComissao(gerada),
              QStringLiteral("Alteração não permitida. Já foi gerada a comissão deste documento."));
    EXPECT_EQ(commercial::ReducaoComissaoDescontoVenda(commercial::transacaoGeral(), 501), Decimal(2));

    struct Lembrete {
        const char *cfop, *cfop4, *contribuinte;
        bool mostra;
    };
    // The reminder depends on both codes: 5102 alone is not from the 6 series, but 6101 as the
    // second code brings it up. Code 6108 or a recipient who is a contributor keeps it away.
    const Lembrete lembretes[] = {
        {"6102", "", "NÃO", true}, {"6108", "", "NÃO", false}, {"6102", "", "SIM", false}, {"5102", "6101", "NÃO", true},
    };
    // fromUtf8 is needed because of the accented letter in "NÃO"; read as Latin-1 it would become
    // other characters and not match.
    for (const Lembrete& l : lembretes)
        EXPECT_EQ(commercial::LembreteCFOPForaEstado(QString::fromUtf8(l.cfop), QString::fromUtf8(l.cfop4),
                                                     QString::fromUtf8(l.contribuinte))
                      .isEmpty(),
                  !l.mostra)
            << l.cfop << l.contribuinte;

    // The last character goes up and carries to the left within its own kind: in L09 the 9 becomes
    // 0 and the 0 becomes 1. In A-9 the carry skips the hyphen and turns A into B. When no place
    // is left to carry to, as in 99, the lot comes back unchanged.
    for (const auto& [lote, proximo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"L09", "L10"}, {"AZ", "BA"}, {"A-9", "B-0"}, {"99", "99"}, {"", ""}})
        EXPECT_EQ(commercial::IncrementaLote(QString::fromLatin1(lote)), QString::fromLatin1(proximo)) << lote;

    // The product's lot "A%1" is a prefix: "AX15" does not match it.
    const commercial::LoteVenda novo = commercial::NovoLoteVenda(commercial::transacaoGeral(), 30);
    // The lots that begin with the literal text "A%1" are A%1 and A%17, and the highest one is
    // incremented to A%18. If the percent sign worked as a wildcard, AX15 would be a candidate
    // too.
    EXPECT_EQ(novo.numero, QStringLiteral("A%18"));
    EXPECT_EQ(novo.criacao, shared::hoje());

    EXPECT_EQ(commercial::TipoMovimentoCFOP(2), QStringLiteral("2- Recebimento - Saída de venda"));
    // A number without a description gives an empty string, not an error.
    EXPECT_EQ(commercial::TipoMovimentoCFOP(9), QString());
}

TEST_F(EspecificacoesProdutoNF, TheLawsLinkOpensOnlyAsAWebAddress)
{
    // Only http and https addresses come back, with blanks around them removed; anything else
    // gives an empty string, which the caller can take as nothing to open.
    for (const auto& [link, aberto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"https://www.planalto.gov.br/lcp214.htm", "https://www.planalto.gov.br/lcp214.htm"},
             {" http://exemplo.gov.br/lei ", "http://exemplo.gov.br/lei"},
             {"file:///etc/passwd", ""},
             {"javascript:alert(1)", ""},
             {"calc.exe", ""},
             {"", ""}})
        EXPECT_EQ(fiscal::EnderecoLeiClassificacao(QString::fromLatin1(link)), QString::fromLatin1(aberto)) << link;
    const auto c = fiscal::LeClassificacaoIBSCBS(commercial::transacaoGeral(), 200003);
    // ASSERT and not EXPECT, because the lines below dereference the result. An id that is not
    // registered, such as 123, gives an empty result instead of an exception.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cstCodigo, QStringLiteral("200"));
    EXPECT_EQ(c->reducaoIBS, Decimal(100));
    EXPECT_FALSE(fiscal::LeClassificacaoIBSCBS(commercial::transacaoGeral(), 123));
}

TEST_F(EspecificacoesProdutoNF, ANewIcmsRuleApplicationTakesWhatPageTwoShows)
{
    const QVariantMap v = commercial::ValoresNovaAplicacaoICMS(carrega(501));
    EXPECT_EQ(v.value("CT_CONSUMIDOR_REVENDEDOR").toString(), QStringLiteral("C"));
    EXPECT_EQ(v.value("CT_CONTRIBUINTE_ICMS").toString(), QStringLiteral("N"));
    EXPECT_EQ(v.value("CD_NAT_OPERACAO").toString(), QStringLiteral("V"));
    // The new rule starts on the document's issue date, 10/03/2026, and not on the day the test
    // runs.
    EXPECT_EQ(v.value("DT_VALIDADE_INICIAL").toDate(), QDate(2026, 3, 10));
    EXPECT_TRUE(v.value("ID_GRUPO_ICMS").isNull());
}

}  // namespace
