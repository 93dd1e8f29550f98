/*
 * Checks how a document's form is locked and reopened, first as plain decisions and then against a
 * database. The TravaEdicao tests need no fixture: they pass a control's name, role, situation and
 * rights to the decision functions and compare the answer. The AbrirDocumento tests insert
 * documents, commit them, call PreparaAbrirDocumento, then read the tables back along with the
 * messages Script recorded. The person, operation type and phase rows are written once for the
 * suite, while the movement tables and the recorded messages are emptied before each test.
 */
#include "Fixtures.h"

#include "commercial/UnAcoesAbasOperacao.h"
#include "commercial/UnEstadoEdicao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include "platform/db/DataSet.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace commercial;
using platform::ui::Script;

namespace {

// --- the lock, control by control -------------------------------------------------------------

struct CasoTrava {
    // Doubles as the label of a failing row, so a row is identified by name, situation and the two
    // flags together.
    const char* nome;
    PapelControle papel;
    bool abre, walk;
    int situacao;
    bool administrador, marcado;
    int esperado;  // -1 untouched, 0 disabled, 1 enabled
};

// Folds the two-part answer into one number so that a table row can state it. habilitado is read
// only when muda is set, so an expected -1 says nothing about the value habilitado holds.
int aplicaTravaCaso(const CasoTrava& c)
{
    const AcaoTrava a = DecideTrava(QString::fromLatin1(c.nome), c.papel, c.abre, c.walk, c.situacao, c.administrador,
                                    c.marcado);
    return a.muda ? int(a.habilitado) : -1;
}

TEST(TravaEdicao, ControlsFollowTheSituationByRoleAndName)
{
    using P = PapelControle;
    // Rows follow the field order of CasoTrava: name, role, abre, walk, situation, administrator,
    // right mark, expected. Situation 6 shows which rule wins: DBEdit6 with abre up gives 1, while
    // DBEdit4 with the same flags gives 0 even for an administrator, so closing the header
    // prevails over opening.
    const CasoTrava casos[] = {
        // Open (1): editors, lookups, memos, boxes open; free controls untouched.
        {"DBEdit6", P::Editor, true, true, 1, false, false, 1},
        {"RxDBLookupCombo3", P::Lookup, true, true, 1, false, false, 1},
        {"DBMemo1", P::Memo, true, true, 1, false, false, 1},
        {"chkManterPeso", P::CaixaMarcacao, true, true, 1, false, false, 1},
        {"DBDateEdit1", P::Data, true, true, 1, false, false, 1},
        {"DBEdit5", P::Valor, true, true, 1, false, false, -1},
        {"MaskEdit1", P::Editor, true, true, 1, false, false, -1},
        {"DBMemo10", P::Memo, true, true, 1, false, false, -1},
        {"DBCheckBox1", P::CaixaMarcacao, true, true, 1, false, false, -1},
        // Buttons open for the administrators or by their right mark, else stay.
        {"btnCopiarDocumento", P::Botao, true, true, 1, true, false, 1},
        {"btnCopiarDocumento", P::Botao, true, true, 1, false, true, 1},
        {"btnCopiarDocumento", P::Botao, true, true, 1, false, false, -1},
        {"btnIncluirItem", P::Botao, true, true, 1, false, false, -1},
        {"btnIncluirItem", P::Botao, true, true, 1, false, true, 1},
        {"btnAbrir", P::Botao, true, true, 1, true, true, -1},
        // Closed (2-5, 7): everything outside the free list shut, only the
        // twenty line buttons among the buttons.
        {"DBEdit6", P::Editor, false, true, 2, true, true, 0},
        {"RxDBLookupCombo3", P::Lookup, false, true, 3, true, true, 0},
        {"chkManterPeso", P::CaixaMarcacao, false, true, 4, true, true, 0},
        {"DBEdit37", P::Valor, false, true, 5, true, true, -1},
        {"DBDateEdit4", P::Data, false, true, 7, true, true, -1},
        {"btnGerarParc", P::Botao, false, true, 3, true, true, 0},
        {"btnSugerirTextoImpressao", P::Botao, false, true, 3, true, true, 0},
        {"btnCopiarDocumento", P::Botao, false, true, 3, true, true, -1},
        {"btnImprimir", P::Botao, false, true, 3, true, true, -1},
        // Being edited (6): the header closed again, the lines by their right.
        {"RxDBLookupCombo3", P::Lookup, true, true, 6, true, true, 0},
        {"DBEdit4", P::Editor, true, true, 6, true, true, 0},
        {"DBDateEdit2", P::Data, true, true, 6, true, true, 0},
        {"DBEdit82", P::Editor, true, true, 6, true, true, 0},
        {"DBEdit6", P::Editor, true, true, 6, false, false, 1},
        {"btnEditarDespesas", P::Botao, true, true, 6, false, true, 1},
        {"btnEditarDespesas", P::Botao, true, true, 6, false, false, -1},
        // With the flag down only the situation-6 part acts.
        {"DBEdit6", P::Editor, false, false, 6, true, true, -1},
        {"RxDBLookupCombo1", P::Lookup, false, false, 6, true, true, 0},
        {"btnIncluirDuplicata", P::Botao, false, false, 6, false, true, 1},
        {"RxDBLookupCombo1", P::Lookup, false, false, 1, true, true, -1},
        {"btnIncluirDuplicata", P::Botao, false, false, 2, true, true, -1},
    };
    for (const CasoTrava& c : casos)
        EXPECT_EQ(aplicaTravaCaso(c), c.esperado) << c.nome << " situation " << c.situacao << " abre " << c.abre << " walk "
                                         << c.walk;
}

TEST(TravaEdicao, TheListsHoldTheirNames)
{
    // Each call adds 1 when the name is recognised, so a total below 20 tells that a name was lost
    // but not which one. Names beyond the twenty are caught only by the separate check on
    // btnEditarDespesas.
    int linhas = 0;
    for (const char* n : {"btnIncluirItem", "btnSalvarItem", "btnExcluirItem", "btnPesquisaProduto", "BtnIncluirServico",
                          "Btn_SalvarServico", "BtnExcluirServico", "btnIncluirDuplicata", "btnSalvarDuplicata",
                          "btnExcluirDuplicata", "bttIncluirSerie", "bttSalvarSerie", "bttExcluirSerie", "btnGerarParc",
                          "btnDataHoje", "btnCancelarDtBaixa", "btnSugerirTextoImpressao", "btnIncluirDespesa",
                          "btnSalvarDespesa", "btnExcluirDespesa"})
        linhas += BotaoDeLinha(QString::fromLatin1(n));
    EXPECT_EQ(linhas, 20);
    // This button reopens in situation 6 without being a line button, so the two lists must stay
    // separate: merging them would also shut it in the closed situations.
    EXPECT_FALSE(BotaoDeLinha(QStringLiteral("btnEditarDespesas")));
    EXPECT_TRUE(BotaoReabertoEmEdicao(QStringLiteral("btnEditarDespesas")));
    // A free name the form does not hold changes nothing.
    EXPECT_FALSE(ComponenteEditavel(QStringLiteral("ckbSemNossaRef"), PapelControle::CaixaMarcacao, true));
    // The last argument decides here: the same button and role are editable with it and not
    // without it.
    EXPECT_TRUE(ComponenteEditavel(QStringLiteral("btnCopiarDocumento"), PapelControle::Botao, true));
    EXPECT_FALSE(ComponenteEditavel(QStringLiteral("btnCopiarDocumento"), PapelControle::Botao, false));
}

TEST(TravaEdicao, ReopeningGoesToOpenOrToBeingEdited)
{
    // The index is the current situation and the value the one it reopens to, e.g. 2 goes to 1 and
    // 3 goes to 6, while 0 stays 0. The loop bound must match the array's length, so a new
    // situation needs both changed.
    const int esperado[] = {0, 1, 1, 6, 6, 6, 1, 6};
    for (int s = 0; s <= 7; ++s)
        EXPECT_EQ(SituacaoAoAbrir(s), esperado[s]) << s;
}

// --- "Abrir" on the database ---------------------------------------------------------------------

// Type 60 exit whose type restores stock type 2; phases 80 (free) and 81
// (locked for editing).
class AbrirDocumento : public testsupport::DatabaseSuite {
protected:
    // Hides the base class's static function of the same name, so the base one has to be called
    // explicitly or its preparation would be skipped.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The phases use "update or insert", which matches on the primary key and so tolerates
        // rows already present; the plain inserts need their keys to be free.
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (1, '1', 'Nossa')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
            "ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA) values (60, 2, 'V', 'Venda', 55, 'S')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, "
            "ST_NAO_PERMITE_EDITAR_DOC) values (80, 'LIVRE', 'N')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, "
            "ST_NAO_PERMITE_EDITAR_DOC) values (81, 'TRAVADA', 'S')",
        });
        fixtures::commit();
    }

    // The tables emptied here leave out the ones filled once for the suite, so type 60 and phases
    // 80 and 81 remain available to every test.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NFE", "MOV_COMISSAO", "MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "MOV_NF_COMERCIO"});
        fixtures::commit();
        shared::setLogUserSource([] { return 7; });
        // Recorded messages outlive a test, so without this the checks for no message or exactly
        // one would count earlier ones.
        Script::clearShown();
    }

    // Inserts a document with one commission row under the same id. Its stock type is 6 while
    // operation type 60 holds 2, so a restored type can be told from an untouched one. The caller
    // commits.
    static void documento(int id, int situacao, const char* extra = "")
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, "
                                     "NR_NOTA_FISCAL) values (%1, 1, 60, 1, %2, 6, '2026-03-05', '1', %3)")
                          .arg(id)
                          .arg(situacao)
                          .arg(100 + id));
        // extra is pasted in as the SET list of an update, so it must be valid SQL; it may be
        // empty but not null, since its first character is read.
        if (*extra)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(QLatin1String(extra)).arg(id));
        // One arg call replaces both occurrences of %1, giving the commission the document's own
        // id.
        fixtures::sql(QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (%1, %1)").arg(id));
    }
    static QString le(const QString& sql) { return fixtures::le(sql); }
};

TEST_F(AbrirDocumento, ReopensDeletingCommissionsAndRestoringTheTypes)
{
    // The starting situations cover 1 to 5 and 7. Document 1 goes from 2 to 1 and keeps stock type
    // 6; document 3 goes from 3 to 6 and takes type 2 from its operation type.
    struct {
        int id, situacao;
        const char* extra;
        int nova;
        const char* tipoMov;  // restored from the type only on the way to 6
    } casos[] = {
        {1, 2, "", 1, "6"},
        {2, 1, "", 1, "6"},
        {3, 3, "ID_SITUACAO_ORCAMENTO = 80", 6, "2"},
        {4, 5, "", 6, "2"},
        {5, 4, "", 6, "2"},
        {6, 7, "ID_SITUACAO_ORCAMENTO = 81", 6, "2"},  // no phase check from 4 and 7
    };
    // All documents exist before the first one is reopened, so the loop below works on a table
    // that also holds the others.
    for (const auto& c : casos)
        documento(c.id, c.situacao, c.extra);
    fixtures::commit();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const ResultadoAbrir r = PreparaAbrirDocumento(c.id);
        EXPECT_TRUE(r.reaberto);
        EXPECT_EQ(r.situacao, c.nova);
        EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_NF_COMERCIO = %1").arg(c.id)), "0");
        EXPECT_EQ(le(QStringLiteral("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(c.id)),
                  QString::fromLatin1(c.tipoMov));
    }
    // Checked after the loop, so a message shown by any of the reopenings fails the test.
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(AbrirDocumento, RefusalsChangeNothing)
{
    // Here the payment number sits on the document itself, and the expected message quotes it.
    // Document 5 below carries it on the commission row instead and is refused in another way.
    documento(1, 3, "ID_COMISSAO_GERADA = 4321");
    documento(2, 3, "ID_SITUACAO_ORCAMENTO = 81");
    documento(3, 5, "ID_SITUACAO_ORCAMENTO = 81");
    documento(4, 3, "");
    // Only the row with a protocol number sets document 4 apart: its situation 3 without a phase
    // would otherwise let it reopen.
    fixtures::sql({"insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, NO_PROTOCOLO_NFE) values (1, 4, "
                   "'35260300000000000000550010000001041000000011', '135260000000001')"});
    documento(5, 4, "");
    fixtures::sql({"update MOV_COMISSAO set ID_COMISSAO_GERADA = 99 where ID_NF_COMERCIO = 5"});
    fixtures::commit();
    // aborta separates the two kinds of refusal: a SilentAbort thrown after the message, or a
    // normal return with reaberto false.
    struct {
        int id;
        bool aborta;
        const char* mensagem;
    } casos[] = {
        {1, true, "Este documento não pode ser aberto pois já foi gerado pagamento das comissões de venda,\rconforme "
                  "protocolo de pagto nº 4321"},
        {2, true, "Os documentos nesta Fase do Processo não podem ser editados."},
        {3, true, "Os documentos nesta Fase do Processo não podem ser editados."},
        {4, true, "Esta NF-e já foi protocolada na Receita Estadual / Federal e não pode mais ser alterada."},
        {5, false, "Não é possivel alterar a comissão pois já foram gerados pagamentos da comissão desta NF."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        Script::clearShown();
        if (c.aborta) {
            EXPECT_THROW(PreparaAbrirDocumento(c.id), platform::SilentAbort);
        } else {
            EXPECT_FALSE(PreparaAbrirDocumento(c.id).reaberto);
        }
        // Has to be an ASSERT: the next line reads element 0, which would be out of range if
        // nothing had been shown.
        ASSERT_EQ(Script::shown().size(), 1u);
        // The expected texts hold accented letters, so they are decoded as UTF-8 rather than
        // Latin-1 as elsewhere in these tests.
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.mensagem));
        // The commission row and stock type 6 are what documento wrote, so both must survive the
        // refusal, whichever way it was signalled.
        EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_NF_COMERCIO = %1").arg(c.id)), "1");
        EXPECT_EQ(le(QStringLiteral("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(c.id)), "6");
    }
    // SetUp emptied the log, so zero means that none of the five refusals wrote an entry.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), "0");
}

}  // namespace

namespace {

// The item's IPI from its rate only while it is 0; the access key's keys.
TEST_F(AbrirDocumento, TabRulesIPIWhileZeroAndDigitsOnlyKey)
{
    auto& c = shared::mainConnection();
    // With VL_IPI at 0, 10% of 250.55 gives 25.055, held as 25.0550 at four decimals. A value
    // already present, 3.10, stays as it is and the function returns false.
    struct {
        const char* ipi;
        const char* esperado;
        bool calculado;
    } casos[] = {{"0", "25.0550", true}, {"3.10", "3.1000", false}};
    for (const auto& caso : casos) {
        platform::db::DataSet item(&c.IBDezeridi, &c.IBTransaction);
        // RDB$DATABASE holds a single row, so the select yields one record of constants without
        // any stored item. The casts give the fields their scale, which the comparison at four
        // decimals relies on.
        item.setSql(QStringLiteral("select cast(10 as numeric(5,2)) as PO_ALIQ_IPI, cast(250.55 as numeric(18,2)) as "
                                   "VL_TOTAL, cast(%1 as numeric(18,4)) as VL_IPI from RDB$DATABASE")
                        .arg(QLatin1String(caso.ipi)));
        item.open();
        EXPECT_EQ(CalculaIPIPelaAliquota(item), caso.calculado) << caso.ipi;
        EXPECT_EQ(item.fieldByName(QStringLiteral("VL_IPI")).asDecimal(), platform::Decimal::fromSql(QString::fromLatin1(caso.esperado)))
            << caso.ipi;
        // Drops whatever edit the calculation left on the record instead of posting it, as these
        // constants have no table row to be saved to.
        item.cancel();
    }
    // Each entry is the typed text, the key code and the expected answer. Text is accepted when it
    // is a digit; the entry without text is accepted through its key code 8.
    for (const auto& [texto, tecla, aceita] : std::initializer_list<std::tuple<const char*, int, bool>>{
             {"7", 0, true}, {"a", 0, false}, {"-", 0, false}, {"", 8, true}, {" ", 0, false}})
        EXPECT_EQ(TeclaAceitaChaveAcesso(QString::fromLatin1(texto), tecla), aceita) << texto;
    // The date is written day first with two digits each, and the blanks around the second and
    // third parts are trimmed: " 1 " becomes "1" and " 104" becomes "104".
    EXPECT_EQ(NomeArquivoListaProdutos(QDate(2026, 3, 5), QStringLiteral(" 1 "), QStringLiteral(" 104"),
                                       QStringLiteral("CLIENTE")),
              QStringLiteral("Produtos - 05-03-2026 - 1 - 104 - CLIENTE"));
}

}  // namespace
