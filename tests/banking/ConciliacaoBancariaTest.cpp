/*
 * Exercises bank reconciliation on a test database, from OFX text to account movements. le writes
 * a small OFX file in memory and has LeitorOFX parse it; the result is checked against an account,
 * loaded into a memory table and matched with MOV_CONTA rows, by the automatic pass or one by one.
 * A match writes the line's FITID and a marked block of text into the movement; undo takes both
 * out again, and a second import finds its lines by the FITID. The tests share the main
 * connection's transaction and commit it themselves between steps.
 */
#include "banking/UnConciliacaoBancaria.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using banking::ContaConciliacao;
using banking::LeitorOFX;
using platform::db::MemoryTable;
using platform::ui::Script;
using testsupport::dec;

// Accounts: 8601 bank 341 agency 1234 account 567890; 8602 bank 033;
// 8603 bank 001 account 12345. Movements of 8601 on 2026-03-05: 8701 a
// credit of 100,00; 8702 and 8703 debits of 50,00 (two candidates); 8704 a
// debit of 20,00 dated the 4th with the statement date of the 5th; 8705 a
// credit of 0,00 with an observation holding "#".
class ConciliacaoBancaria : public testsupport::DatabaseSuite {
protected:
    // Deletes by fixed ids, movements before accounts and motives, so other rows of the database
    // stay. The agency of 8601 is stored with a trailing blank, which the account check must not
    // mind. Holder 1 and motive 1 are used without being inserted here.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_CONTA where ID_CONTA in (8601, 8602, 8603)"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA in (8601, 8602, 8603)"),
            QStringLiteral("delete from TAB_MOTIVO_CONTA where ID_MOTIVO_CONTA in (8801, 8802)"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                           " values (8801, 'TARIFAS', 1, 'TARIFA BANCARIA')"),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                           " values (8802, 'DEPOSITOS', 2, 'DEPOSITO')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA)"
                           " values (8601, 'ITAU', 1, '341', '1234 ', '567890')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA)"
                           " values (8602, 'SANTANDER', 1, '033', '1', '2')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA)"
                           " values (8603, 'BB', 1, '001', '9', '12345')"),
            mov(8701, "2026-03-05", "null", 2, "100.00", "'DEPOSITO'"),
            mov(8702, "2026-03-05", "null", 1, "50.00", "'PRIMEIRO'"),
            mov(8703, "2026-03-05", "null", 1, "50.00", "'SEGUNDO'"),
            mov(8704, "2026-03-04", "'2026-03-05'", 1, "20.00", "null"),
            mov(8705, "2026-03-06", "null", 2, "0.00", "'NOTA #1 DO CAIXA'"),
        });
        // The test with two workstations needs this: its second connection sees committed rows
        // only.
        shared::mainConnection().IBTransaction.commit();
    }

    // extrato and obs go into the statement as SQL, so the caller passes null or a text with its
    // own quotes, while data gets its quotes here. tipo is 1 for a debit and 2 for a credit.
    static QString mov(int id, const char* data, const char* extrato, int tipo, const char* valor, const char* obs)
    {
        return QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA,"
                              " ID_TP_MOV_CONTA, VL_MOVIMENTO, TX_OBSERVACAO) values (%1, 8601, '%2', %3, 1, %4, %5, %6)")
            .arg(id)
            .arg(QLatin1String(data), QLatin1String(extrato))
            .arg(tipo)
            .arg(QLatin1String(valor), QLatin1String(obs));
    }

    // Lines "date|amount|fitid|memo".
    static LeitorOFX le(const QString& banco, const QString& conta, const QStringList& linhas)
    {
        // Values are written without closing tags, as the SGML form of OFX allows. A null banco
        // leaves BANKID out altogether, which is how a file without a bank is made.
        QStringList l{QStringLiteral("<OFX>")};
        if (!banco.isNull())
            l << QStringLiteral("<BANKID>") + banco;
        l << QStringLiteral("<ACCTID>") + conta << QStringLiteral("<BANKTRANLIST>");
        for (const QString& t : linhas) {
            // Each line needs its three bars. With an empty memo the last bar must still be there,
            // or p[3] does not exist.
            const QStringList p = t.split(QLatin1Char('|'));
            // The type follows the sign of the amount, so 0.00 is written as CREDIT.
            l << QStringLiteral("<STMTTRN>") << QStringLiteral("<TRNTYPE>") + (p[1].startsWith(QLatin1Char('-')) ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"))
              << QStringLiteral("<DTPOSTED>") + p[0] << QStringLiteral("<TRNAMT>") + p[1] << QStringLiteral("<FITID>") + p[2]
              << QStringLiteral("<MEMO>") + p[3] << QStringLiteral("</STMTTRN>");
        }
        l << QStringLiteral("</BANKTRANLIST>") << QStringLiteral("</OFX>");
        LeitorOFX leitor;
        QBuffer b;
        b.setData(l.join(QLatin1Char('\n')).toLatin1());
        b.open(QIODevice::ReadOnly);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(leitor.Process(b));
        return leitor;
    }

    // Turns a refusal into its message: a null string when f finishes, "?" when it aborts without
    // showing anything, otherwise the last text shown. Clearing first keeps an earlier message
    // from being taken for this one. Exceptions other than SilentAbort pass through.
    static QString recusa(const std::function<void()>& f)
    {
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // The result is dereferenced at once, so id must be an account that SetUp inserted.
    static ContaConciliacao conta(int id) { return *banking::LeContaConciliacao(tr(), id); }
    // One letter for each row in table order, E for Encontrado and P for a pending line. The
    // filter is removed first, since hidden rows would be left out, and it is not put back.
    static QString situacoes(MemoryTable& t)
    {
        QStringList s;
        t.clearFilter();
        for (int i = 0; i < t.recordCount(); ++i)
            s << t.valueAt(i, t.fieldIndex(QStringLiteral("SITUACAO"))).toString().left(1);
        return s.join(QString());
    }
    static QString le1(const QString& sql) { return testsupport::readValue(sql); }
};

TEST_F(ConciliacaoBancaria, BanksAccountsAndFileChecks)
{
    // A trailing blank is accepted but the leading zeros are required: "001 " passes and "1" does
    // not.
    EXPECT_TRUE(banking::BancoHomologadoConciliacao(QStringLiteral("341")));
    EXPECT_TRUE(banking::BancoHomologadoConciliacao(QStringLiteral("001 ")));
    EXPECT_FALSE(banking::BancoHomologadoConciliacao(QStringLiteral("033")));
    EXPECT_FALSE(banking::BancoHomologadoConciliacao(QStringLiteral("1")));

    struct Corte {
        int banco;
        const char* acct;
        const char* agencia;
        const char* conta;
    };
    // The split of ACCTID depends on the bank. Bank 1 keeps the first five characters; 104 skips
    // four and drops the last, so 0001001234567 gives 00123456; 237 keeps the text whole; 341
    // takes four for the agency and the next six for the account; 399 skips one character between
    // the two. A text that is too short, 12 for bank 341, gives what there is and an empty
    // account.
    const Corte cortes[] = {
        {1, "12345-6", "", "12345"},         {104, "0001001234567", "", "00123456"},
        {237, "1234567", "", "1234567"},     {341, "12345678901", "1234", "567890"},
        {399, "1234012345678", "1234", "123456"}, {341, "12", "12", ""},
    };
    for (const Corte& c : cortes) {
        SCOPED_TRACE(c.acct);
        const banking::PartesContaOFX p = banking::CortaContaOFX(c.banco, QLatin1String(c.acct));
        EXPECT_EQ(p.agencia, QLatin1String(c.agencia));
        EXPECT_EQ(p.conta, QLatin1String(c.conta));
    }

    const QString invalido = QStringLiteral("Este arquivo não está no padrão aceito para importação via OFX.");
    // An empty mensagem means that the file must be accepted: recusa then returns a null QString,
    // which compares equal to an empty one.
    struct Caso {
        const char* nome;
        int conta;
        QString banco, acct, mensagem;
    };
    // The number is cut by the rule of the bank in the file, not that of the account, so for 237
    // the message shows all eleven digits and no agency. 0341 counts as 341. In the first case the
    // last digit is 9 instead of 1 and makes no difference.
    const Caso casos[] = {
        {"341, eleven characters, check digit ignored", 8601, QStringLiteral("0341"), QStringLiteral("12345678909"), QString()},
        {"341, another agency", 8601, QStringLiteral("341"), QStringLiteral("99995678901"),
         QStringLiteral("A Conta Corrente informada não corresponde aos dados do arquivo OFX: Banco 341, Agência 9999, Conta  567890.")},
        {"another bank, named", 8601, QStringLiteral("237"), QStringLiteral("12345678901"),
         QStringLiteral("A Conta Corrente informada não corresponde aos dados do arquivo OFX: Banco 237, Agência , Conta  12345678901.")},
        {"001 first five characters", 8603, QStringLiteral("001"), QStringLiteral("12345-X"), QString()},
        {"no BANKID", 8603, QString(), QStringLiteral("12345-6"), invalido},
        {"blank ACCTID", 8603, QStringLiteral("001"), QStringLiteral("   "), invalido},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The line is the same for every case; what varies is the bank and the account.
        const LeitorOFX l = le(k.banco, k.acct, {QStringLiteral("20260305|10|A1|X")});
        EXPECT_EQ(recusa([&] { banking::ValidaArquivoConciliacao(l, conta(k.conta)); }), k.mensagem);
    }
    // Only accounts with bank, agency and account are offered.
    const finance::ItensEscolha contas = banking::ContasConciliacao(tr());
    EXPECT_TRUE(std::any_of(contas.begin(), contas.end(), [](const auto& c) { return c.chave == 8601; }));
}

// Follows one file through loading, automatic pass, second loading and undo. Each step builds on
// the rows the previous one wrote, so their order matters.
TEST_F(ConciliacaoBancaria, AutomaticPassUndoAndReimport)
{
    const QStringList linhas{QStringLiteral("20260305|100.00|0001A|DEP DINHEIRO"),   // one candidate
                             QStringLiteral("20260305|-50.00|0002|PAGTO"),           // two candidates
                             QStringLiteral("20260305|-20,00|0003|TARIFA"),          // by statement date
                             QStringLiteral("20260306|0.00|0004|ZERO"),               // 0,00 is a credit
                             QStringLiteral("20260307|-1.00|0005|NADA")};             // no candidate
    const LeitorOFX l = le(QStringLiteral("341"), QStringLiteral("12345678901"), linhas);
    MemoryTable t;
    banking::ContagemConciliacao n = banking::CarregaLinhasConciliacao(tr(), 8601, l, t);
    EXPECT_EQ(n.pendentes, 5);
    EXPECT_EQ(n.encontrados, 0);
    // Rows count from 0: row 3 is the line of 0.00 and row 1 that of -50.00.
    t.moveTo(3);
    EXPECT_EQ(t.value(QStringLiteral("TIPO")).toString(), QStringLiteral("Crédito"));
    t.moveTo(1);
    // VALOR holds the amount without its sign, VALOR_REAL with it.
    EXPECT_EQ(t.value(QStringLiteral("VALOR")).value<platform::Decimal>(), dec("50.00"));
    EXPECT_EQ(t.value(QStringLiteral("VALOR_REAL")).value<platform::Decimal>(), dec("-50.00"));

    // No row is Encontrado yet, so this filter hides the whole table. The pass must go through all
    // five rows regardless.
    t.setFilterEquals(QStringLiteral("SITUACAO"), QStringLiteral("Encontrado"));
    EXPECT_EQ(banking::ConciliacaoAutomatica(tr(), 8601, t), 3);
    tr().commit();
    EXPECT_EQ(situacoes(t), QStringLiteral("EPEEP"));
    // The user's text stays in front, followed by a carriage return and the block between # marks.
    // IDFOX is the spelling stored in the database.
    EXPECT_EQ(le1(QStringLiteral("select id_ofx || '|' || dt_extrato || '|' || tx_observacao from mov_conta where id_mov_conta = 8701")),
              QStringLiteral("0001A|2026-03-05|DEPOSITO\r#Tipo:CREDIT - Memo:DEP DINHEIRO - IDFOX:0001A#"));
    // 8704 is dated the 4th and was reached through its statement date of the 5th. The amount came
    // as -20,00, so a decimal comma is read as well as a point.
    EXPECT_EQ(le1(QStringLiteral("select id_ofx from mov_conta where id_mov_conta = 8704")), QStringLiteral("0003"));
    EXPECT_EQ(le1(QStringLiteral("select count(*) from mov_conta where id_mov_conta in (8702, 8703) and id_ofx is not null")),
              QStringLiteral("0"));

    // The same file again: the reconciled lines are found by their FITID,
    // leading zeros and letters as written.
    n = banking::CarregaLinhasConciliacao(tr(), 8601, l, t);
    EXPECT_EQ(n.encontrados, 3);
    EXPECT_EQ(n.pendentes, 2);
    EXPECT_EQ(situacoes(t), QStringLiteral("EPEEP"));
    EXPECT_EQ(banking::MovimentosConciliados(tr(), 8601, QStringLiteral("0001A")), std::vector<int>{8701});
    EXPECT_TRUE(banking::MovimentosConciliados(tr(), 8601, QStringLiteral("1A")).empty());

    // Undo with movements sharing a FITID (8705 by the automatic pass, 8702
    // written by another hand, 8706 created from the line): the created one
    // goes, the others keep each its own text, "#" of the user's text
    // included. A reconciled movement is not reconciled again.
    EXPECT_FALSE(banking::ConciliaMovimento(tr(), 8705, {QDate(2026, 3, 6), QStringLiteral("0004"), QStringLiteral("CREDIT"), QStringLiteral("ZERO")}));
    testsupport::execute({QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                                         " VL_MOVIMENTO, ST_OFX, ID_OFX) values (8706, 8601, '2026-03-06', 1, 2, 0, 'I', '0004')"),
                          QStringLiteral("update MOV_CONTA set ID_OFX = '0004', TX_OBSERVACAO = 'OUTRO' || ascii_char(13) ||"
                                         " '#Tipo:CREDIT - Memo:ZERO - IDFOX:0004#' where ID_MOV_CONTA = 8702")});
    banking::DesfazConciliacao(tr(), 8601, QStringLiteral("0004"));
    tr().commit();
    EXPECT_EQ(le1(QStringLiteral("select count(*) from mov_conta where id_mov_conta = 8706")), QStringLiteral("0"));
    // Undo has to cut at the block it added. Cutting at the first # would leave just NOTA of this
    // text.
    EXPECT_EQ(le1(QStringLiteral("select tx_observacao || '|' || coalesce(id_ofx, '-') from mov_conta where id_mov_conta = 8705")),
              QStringLiteral("NOTA #1 DO CAIXA|-"));
    EXPECT_EQ(le1(QStringLiteral("select tx_observacao || '|' || coalesce(id_ofx, '-') from mov_conta where id_mov_conta = 8702")),
              QStringLiteral("OUTRO|-"));
    // The row was inserted without a statement date, and the one it gained in the reconciliation
    // is still there after the undo.
    EXPECT_EQ(le1(QStringLiteral("select dt_extrato from mov_conta where id_mov_conta = 8705")), QStringLiteral("06/03/2026"));
}

TEST_F(ConciliacaoBancaria, TwoWorkstationsReconcileOneMovement)
{
    // The other workstation reconciles 8701 with its line and commits first.
    platform::db::ConnectOptions curta;
    // A short lock wait, so that a conflict between the two connections fails soon instead of
    // holding up the test.
    curta.lockTimeout = 1;
    platform::db::Database outra;
    platform::db::Transaction trOutra(&outra);
    outra.setDatabaseName(databasePath());
    outra.setOptions(curta);
    outra.setDefaultTransaction(&trOutra);
    // ASSERT, because the checks below mean nothing unless X1 was written first.
    ASSERT_TRUE(banking::ConciliaMovimento(trOutra, 8701, {QDate(2026, 3, 5), QStringLiteral("X1"), QStringLiteral("CREDIT"), QString()}));
    trOutra.commit();
    outra.disconnect();

    // Ends any transaction still open on the main connection, so that the next call starts after
    // the other's commit.
    tr().commit();
    // The later attempt reports false and leaves X1 in place instead of overwriting it with Y2.
    EXPECT_FALSE(banking::ConciliaMovimento(tr(), 8701, {QDate(2026, 3, 5), QStringLiteral("Y2"), QStringLiteral("CREDIT"), QString()}));
    tr().commit();
    EXPECT_EQ(le1(QStringLiteral("select id_ofx from mov_conta where id_mov_conta = 8701")), QStringLiteral("X1"));
    // Nor does the automatic pass take it: the line stays pending.
    const LeitorOFX l = le(QStringLiteral("341"), QStringLiteral("12345678901"), {QStringLiteral("20260305|100|Z3|DEP")});
    MemoryTable t;
    banking::CarregaLinhasConciliacao(tr(), 8601, l, t);
    // Date, amount and direction all fit 8701, so it is the FITID already there that rules it out
    // as a candidate.
    EXPECT_EQ(banking::ConciliacaoAutomatica(tr(), 8601, t), 0);
    EXPECT_EQ(situacoes(t), QStringLiteral("P"));
}

TEST_F(ConciliacaoBancaria, MatchDialogSearchAndNewMovement)
{
    // Sets 8703 apart from 8702 by its motive and adds 8707 four days later, for the motive and
    // date range cases.
    testsupport::execute({QStringLiteral("update MOV_CONTA set ID_MOTIVO_CONTA = 8801 where ID_MOV_CONTA = 8703"),
                          mov(8707, "2026-03-09", "null", 1, "50.00", "null")});
    tr().commit();
    // Joins the ids as returned, so the expected strings fix the order of the result too.
    auto ids = [](const std::vector<banking::MovimentoPesquisado>& v) {
        QStringList s;
        for (const auto& m : v)
            s << QString::number(m.id);
        return s.join(QLatin1Char(','));
    };
    struct Caso {
        const char* nome;
        QDate de, ate;
        const char* valor;
        int direcao, motivo;
        const char* esperado;
    };
    const QDate d5(2026, 3, 5);
    const Caso casos[] = {
        {"value, direction and day", d5, d5, "50.00", 1, 0, "8702,8703"},
        {"wider range, <Todos>", d5, QDate(2026, 3, 9), "50.00", 1, 0, "8702,8703,8707"},
        {"one motive", d5, QDate(2026, 3, 9), "50.00", 1, 8801, "8703"},
        {"other direction", d5, d5, "50.00", 2, 0, ""},
        {"other value", d5, d5, "50.01", 1, 0, ""},
        // 8704 has the statement date of the 5th, its own date the 4th.
        {"statement date not searched", d5, d5, "20.00", 1, 0, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(ids(banking::PesquisaMovimentosConciliacao(tr(), 8601, k.de, k.ate, dec(k.valor), k.direcao, k.motivo)),
                  QLatin1String(k.esperado));
    }
    const finance::ItensEscolha debitos = banking::MotivosContaDirecao(tr(), 1);
    auto tem = [&debitos](int id) { return std::any_of(debitos.begin(), debitos.end(), [id](const auto& m) { return m.chave == id; }); };
    // 8801 was inserted as type 1 and 8802 as type 2, so of the two just the first belongs in a
    // list for direction 1.
    EXPECT_TRUE(tem(8801));
    EXPECT_FALSE(tem(8802));

    // Values typed on screen are Brazilian whatever the locale.
    EXPECT_EQ(banking::LeValorTela(QStringLiteral("1.234,56")), dec("1234.56"));
    EXPECT_EQ(banking::LeValorTela(QStringLiteral("0,5")), dec("0.5"));
    // A text that is not a number as a whole gives no value, rather than the 12 it starts with.
    EXPECT_FALSE(banking::LeValorTela(QStringLiteral("12a")));

    // A new movement from a line: history "type - memo"; emptied, it takes
    // the motive's; no motive refused; the line is then found.
    const banking::LinhaConciliacao linha{QDate(2026, 3, 10), QStringLiteral("F77"), QStringLiteral("FEE"), QStringLiteral("TARIFA PACOTE")};
    // The amount goes in without a sign; the 1 before it makes the movement a debit.
    banking::MovimentoCC m = banking::NovoMovimentoDaLinha(8601, 1, dec("1234.56"), linha);
    EXPECT_EQ(m.historico, QStringLiteral("FEE - TARIFA PACOTE"));
    EXPECT_EQ(recusa([&] { banking::GravaMovimentoCC(tr(), m); }), QStringLiteral("O Motivo do movimento é obrigatório!"));
    m.idMotivo = 8801;
    // Blanks count as empty, so the history is taken from motive 8801: TARIFA BANCARIA.
    m.historico = QStringLiteral("  ");
    const int id = banking::GravaMovimentoCC(tr(), m);
    tr().commit();
    EXPECT_GT(id, 8707);
    // Without a text of the user the observation starts directly with the block, with no carriage
    // return before it.
    EXPECT_EQ(le1(QStringLiteral("select ds_historico || '|' || vl_movimento || '|' || st_ofx || '|' || id_ofx || '|' || dt_extrato"
                                 " || '|' || tx_observacao from mov_conta where id_mov_conta = %1").arg(id)),
              QStringLiteral("TARIFA BANCARIA|1234.56|I|F77|2026-03-10|#Tipo:FEE - Memo:TARIFA PACOTE - IDFOX:F77#"));
    EXPECT_EQ(banking::MovimentosConciliados(tr(), 8601, QStringLiteral("F77")), std::vector<int>{id});
    // The same line cannot create a second movement.
    banking::MovimentoCC outro = banking::NovoMovimentoDaLinha(8601, 1, dec("1234.56"), linha);
    // With the motive filled in, what is left to refuse is the line itself, whose FITID F77 is
    // already on a movement.
    outro.idMotivo = 8801;
    EXPECT_EQ(recusa([&] { banking::GravaMovimentoCC(tr(), outro); }),
              QStringLiteral("Este lançamento já foi conciliado em outra estação."));
    // Drops whatever the refused attempt left in the transaction. The first movement was committed
    // before and stays.
    tr().rollback();

    // Editing changes history, motive, payee and observation only.
    std::optional<banking::MovimentoCC> e = banking::LeMovimentoCC(tr(), 8701);
    ASSERT_TRUE(e);
    e->historico = QStringLiteral("NOVO");
    e->idMotivo = 8802;
    e->idFavorecido = 1;
    e->observacao = QStringLiteral("OBS");
    // Value and date are changed in the structure only to be ignored: the row must still show
    // 100.00 and 2026-03-05.
    e->valor = dec("999");
    e->data = QDate(2020, 1, 1);
    banking::GravaMovimentoCC(tr(), *e);
    tr().commit();
    EXPECT_EQ(le1(QStringLiteral("select ds_historico || '|' || id_motivo_conta || '|' || id_favorecido || '|' || tx_observacao"
                                 " || '|' || vl_movimento || '|' || dt_movimento from mov_conta where id_mov_conta = 8701")),
              QStringLiteral("NOVO|8802|1|OBS|100.00|2026-03-05"));
}

}  // namespace
