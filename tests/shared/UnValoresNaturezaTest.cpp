/*
 * Checks the small lookup getters for operation types, fixed lists and company parameters against
 * a real test database. SingleRow, which the getters rest on, is tested first with values cast
 * straight from rdb$database. The other tests share one fixture that is written and committed
 * once, then call getters through tables of lambdas and compare the results as text. They all work
 * on the one shared main connection, so what counts is which transaction a row was written on,
 * which one a getter reads on, and whether the parameters dataset is already open.
 */
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::db::DatabaseError;

namespace {

using testsupport::show;

// The commit is what makes the rows visible to getters that read on the general transaction, as
// the test with type 50 shows from the other side. It also puts the changes beyond a later
// rollback, so whatever a test writes through here is still in the database for the tests that run
// after it.
void executaEConfirma(const QStringList& statements)
{
    testsupport::execute(statements);
    shared::mainConnection().IBTransaction.commit();
}

// --- the first-row reader every getter goes through --------------------------

class SingleRowTest : public testsupport::DatabaseSuite {};

TEST_F(SingleRowTest, KindsAndNoneValues)
{
    // Each cast fixes the column's type and scale, so the reader meets numerics of different
    // precision. Decimal units are ten-thousandths: 2.5 is 25000 units and 1.23455 becomes 12346.
    // The integer reading sends ties to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -327.5
    // gives -328, while 2.75 is no tie and gives 3.
    const struct {
        const char* name;
        const char* select;  // one numeric column, from rdb$database
        int integer;
        Decimal amount;
    } numbers[] = {
        {"half_to_even_down", "cast(2.5 as numeric(9,2))", 2, Decimal::fromUnits(25000)},
        {"above_half_up", "cast(2.75 as numeric(9,2))", 3, Decimal::fromUnits(27500)},
        {"half_to_even_up", "cast(3.5 as numeric(9,2))", 4, Decimal::fromUnits(35000)},
        {"negative_half", "cast(-2.5 as numeric(9,2))", -2, Decimal::fromUnits(-25000)},
        {"four_places_kept", "cast(12.3456 as numeric(18,4))", 12, Decimal::fromUnits(123456)},
        {"fifth_place_tie_rounds_up", "cast(1.23455 as numeric(18,5))", 1, Decimal::fromUnits(12346)},
        {"smallint_numeric", "cast(-327.5 as numeric(4,1))", -328, Decimal::fromUnits(-3275000)},
    };
    for (const auto& row : numbers) {
        SCOPED_TRACE(row.name);
        const QString sql = QStringLiteral("select %1 from rdb$database").arg(QLatin1String(row.select));
        shared::SingleRow r(sql);
        // Building a SingleRow leaves its statement in the global sSQLGeral. The check has to come
        // before another read, which would put its own text there.
        EXPECT_EQ(sSQLGeral, sql);
        EXPECT_EQ(r.integer(), row.integer);
        EXPECT_EQ(r.amount(), row.amount);
    }
    // Cents a double cannot carry (it holds 98765432109876.546875) come out exact.
    EXPECT_EQ(shared::LeValor(QStringLiteral("select cast(98765432109876.54 as numeric(18,2)) from rdb$database")),
              Decimal::fromSql(QStringLiteral("98765432109876.54")));

    // The flag is true only for exactly "S". A lower-case letter or a leading blank makes it
    // false, while text() hands back the same value unchanged, so " S" keeps its blank. Trimming
    // or changing case inside the reader would break these rows.
    const struct {
        const char* name;
        const char* select;  // one text column
        const char* text;
        bool flag;
    } texts[] = {
        {"S", "cast('S' as char(1))", "S", true},
        {"lower_s", "cast('s' as char(1))", "s", false},
        {"blank_S", "cast(' S' as varchar(2))", " S", false},
        {"N", "cast('N' as char(1))", "N", false},
    };
    for (const auto& row : texts) {
        SCOPED_TRACE(row.name);
        shared::SingleRow r(QStringLiteral("select %1 from rdb$database").arg(QLatin1String(row.select)));
        EXPECT_EQ(r.flag(), row.flag);
        EXPECT_EQ(r.text(), QLatin1String(row.text));  // text members return it as stored
    }

    // No row and a NULL column read alike; only found() tells them apart.
    for (const char* where : {"where 1 = 0", "where 1 = 1"}) {
        SCOPED_TRACE(where);
        // One NULL timestamp column serves for all the readings below, so each of them must cope
        // with a NULL whose column type is not its own. The first condition yields no row at all,
        // the second yields one row holding the NULL.
        shared::SingleRow r(QStringLiteral("select cast(null as timestamp) from rdb$database ") + QLatin1String(where));
        // Wrapping the pointer in a QByteArray compares the characters; comparing two const char
        // pointers would compare addresses.
        EXPECT_EQ(r.found(), QByteArray(where) == "where 1 = 1");
        EXPECT_EQ(r.integer(), 0);
        // Qt treats a null QString and an empty one as equal, so this and the similar checks
        // further down accept either.
        EXPECT_EQ(r.text(), QString());
        EXPECT_EQ(r.amount(), Decimal());
        EXPECT_EQ(r.real(), 0.0);
        // A missing date is midnight on 30 December 1899, day zero of the OLE date scale, and not
        // an invalid QDateTime. Code that tests such a result with isValid() would take it for a
        // real date.
        EXPECT_EQ(r.dateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        EXPECT_FALSE(r.flag());
    }
}

// --- getters over a small fixture ---------------------------------------------

// Operation type 1 has every column set, each flag to a letter of its own
// so that a getter reading the wrong column shows; type 2 has only the
// required columns; type 3 has no class (the database keeps a class key
// pointing at an existing class or at none). The
// parameters table gets a second row stored ahead of row 1.
class UnValoresNatureza : public testsupport::DatabaseSuite {
public:
    // GoogleTest calls this once, before the first test of the suite. Being static, it hides the
    // base version instead of extending it, so the base setup has to be called by name. All tests
    // below share the rows written here.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Order matters: class 5 goes in before the operation type that points at it, and
        // everything is committed together. Apart from the export flag, no flag of type 1 is S or
        // N, so a getter that turned its column into yes or no would not match. Type 2 stores a
        // lower-case s for export, which must read as false. The two parameter rows differ in each
        // column they both set, for example 99 and 199 days against 15 and 45, so reading the
        // wrong row gives a wrong value. The doubled quote in d''água is SQL's escape for one
        // apostrophe.
        executaEConfirma({
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (5, 'Revenda')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_CLASSE_OPERACAO, ST_EXPORTAR_TRALVENA, ST_APENAS_PROD_DISP_VENDA, ST_APENAS_PROD_DISP_COMPRA, "
            "ST_VERIFICA_PRECO_ZERO, ST_OPERACAO_ENTRE_EMPRESAS, ST_FINANCEIRO, ID_MOTIVO_FINANC, ST_IMPRIMIR_USO_INTERNO, "
            "ID_TP_PRECO, ST_EXIGIR_CRED_SUFICIENTE, ST_SOMAR_ICMS, ST_COMISSAO_SUPERV_VARIA_PROD, "
            "ST_SUGERIR_SERVICO_CLIENTE_CALC, ST_SINCRONIZAR_SISTEMA_AUVO, CD_TIPO_TAREFA_AUVO, CD_USUARIO_CRIA_TAREFA_AUVO, "
            "ST_USAR_ID_OPER_COM_EVENTO, ST_INCLUIR_SALDO_PRODUTO, ST_SOMAR_FRETE_FOB_FINANC, ST_DEDUZIR_ICMS_CUSTO_REAL, "
            "ST_DEDUZIR_IPI_CUSTO_REAL, ST_INFORMAR_IMPOSTOS_MANUAL, ST_DEDUZIR_ICMS_PRECO_BASE, ST_DEDUZIR_IPI_PRECO_BASE, "
            "ST_USAR_PROD_SUBSTITUTO_ESTOQUE, ST_NAO_COPIAR_REF_DOC_ORIGEM, ST_NAO_CRIAR_VINCULO_DO_ORIGEM, "
            "ST_COPIAR_TEXTO_INF_COMPLEMENT) values (1, 'V01', 'Venda', 2, 5, 'S', 'A', 'B', 'C', 'D', 'E', 40, 'F', 3, "
            "'G', 'H', 'I', 'J', 'K', 77, 88, 'L', 'M', 'O', 'P', 'Q', 'R', 'T', 'U', 'V', 'W', 'X', 'Y')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_EXPORTAR_TRALVENA) values (2, 'C02', 'Compra', 1, 's')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_CLASSE_OPERACAO) values (3, 'X03', 'Outra', 5, null)",
            "insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (1, '1 - Destinatário')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO) values (900, 'NFE', 'NF-e', 990, 120, 4)",
            "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) values (9001, 70, 'Opção d''água')",
            // Row 1 goes after row 2 in storage: deleted and written again
            // in the same transaction, it cannot take its old place back.
            "delete from TAB_PARAMETRO where ID_PARAMETRO = 1",
            "insert into TAB_PARAMETRO (ID_PARAMETRO, ID_EMPRESA, QT_DIAS_VALIDA_CREDITO, NM_PASTA_EDI, PO_CREDITO_FAT, "
            "PZ_ATUALIZA_PRECO, PZ_MAX_ATUALIZA_PRECO, NM_EMPRESA, ST_EXIGIR_CADASTRO_EVENTO, VL_FATOR_AVALIACAO_1, "
            "VL_FATOR_AVALIACAO_2, ST_CONTROLAR_ESTOQUE_PREVISTO, ST_USAR_ENTER) "
            "values (2, 22, 30, '/edi/filial', 12.34, 99, 199, 'Filial', 'S', 1.5, 0.0625, 'S', 'S')",
            "insert into TAB_PARAMETRO (ID_PARAMETRO, ID_EMPRESA, NM_EMPRESA, PZ_ATUALIZA_PRECO, PZ_MAX_ATUALIZA_PRECO) "
            "values (1, 11, 'Matriz', 15, 45)",
        });
    }
};

TEST_F(UnValoresNatureza, OperationTypeGetters)
{
    // Each getter on type 1 (set), type 2 (NULL columns) and type 99 (absent).
    const struct {
        // The lambdas bring numeric, text and boolean getters to one signature by turning results
        // into text, so "0" stands for a number with no value and "" for a text with none. The
        // movement type is a required column, which is why type 2 answers "1" there where other
        // numeric getters answer "0".
        const char* name;
        std::function<QString(int)> call;
        QString set, nullColumn, absent;
    } rows[] = {
        {"exporta_tralvena_S", [](int id) { return show(NaturezaExportaTralvena(id)); }, "true", "false", "false"},
        {"tipo_mov_estoque", [](int id) { return QString::number(RetornaTipoMovEstoqueNatureza(id)); }, "2", "1", "0"},
        {"apenas_disp_venda", [](int id) { return NaturezaApenasProdDispVenda(id); }, "A", "", ""},
        {"apenas_disp_compra", [](int id) { return NaturezaApenasProdDispCompra(id); }, "B", "", ""},
        {"verifica_preco_zero", [](int id) { return NaturezaVerificaPrecoZero(id); }, "C", "", ""},
        {"entre_empresas", [](int id) { return NaturezaEntreEmpresas(id); }, "D", "", ""},
        {"gera_financeiro", [](int id) { return NaturezaGeraFinanceiro(id); }, "E", "", ""},
        {"motivo_financ", [](int id) { return QString::number(RetornaMotivoFinancNatOperacao(id)); }, "40", "0", "0"},
        {"imprimir_uso_interno", [](int id) { return RetornaNatOperacaoImprimirUsoInterno(id); }, "F", "", ""},
        {"tipo_preco", [](int id) { return QString::number(RetornaTipoPrecoNatOperacao(id)); }, "3", "0", "0"},
        {"exigir_cred", [](int id) { return RetornaNatOperacaoExigirCredSuficiente(id); }, "G", "", ""},
        {"somar_icms", [](int id) { return RetornaNatOperacaoSomarICMS(id); }, "H", "", ""},
        {"comissao_superv", [](int id) { return RetornaNatOperacaoComissaoSupervVariaProd(id); }, "I", "", ""},
        {"sugerir_servico", [](int id) { return RetornaNatOperacaoSugerirServicoCliente(id); }, "J", "", ""},
        {"sincronizar_auvo", [](int id) { return RetornaNatOperacaoSincronizarAuvo(id); }, "K", "", ""},
        {"tipo_tarefa_auvo", [](int id) { return QString::number(RetornaTipoTarefaAuvoNatOperacao(id)); }, "77", "0", "0"},
        {"usuario_tarefa_auvo", [](int id) { return QString::number(RetornaUsuarioTarefaAuvoNatOperacao(id)); }, "88", "0", "0"},
        {"usar_id_oper_evento", [](int id) { return RetornaNatOperacaoUsarIDOperEvento(id); }, "L", "", ""},
        {"incluir_saldo", [](int id) { return RetornaNatOperacaoIncluirSaldoProduto(id); }, "M", "", ""},
        {"frete_fob", [](int id) { return RetornaNatOperacaoSomarFreteFOB(id); }, "O", "", ""},
        {"icms_custo_real", [](int id) { return RetornaNatOperacaoDeduzirICMSCustoReal(id); }, "P", "", ""},
        {"ipi_custo_real", [](int id) { return RetornaNatOperacaoDeduzirIPICustoReal(id); }, "Q", "", ""},
        {"impostos_manual", [](int id) { return RetornaNatOperacaoInformarImpostosManual(id); }, "R", "", ""},
        {"icms_preco_base", [](int id) { return RetornaNatOperacaoDeduzirICMSPrecoBase(id); }, "T", "", ""},
        {"ipi_preco_base", [](int id) { return RetornaNatOperacaoDeduzirIPIPrecoBase(id); }, "U", "", ""},
        {"prod_substituto", [](int id) { return RetornaNatOperacaoUsarProdSubstituto(id); }, "V", "", ""},
        {"nao_copiar_ref", [](int id) { return RetornaNatOperacaoNaoCopiarRefDocOrigem(id); }, "W", "", ""},
        {"nao_criar_vinculo", [](int id) { return RetornaNatOperacaoNaoCriarVinculoOrigem(id); }, "X", "", ""},
        {"copiar_texto_inf", [](int id) { return RetornaNatOperacaoCopiarTextoInfComplement(id); }, "Y", "", ""},
        {"codigo_interno", [](int id) { return RetornaCodigoInternoNatOperacao(id); }, "V01", "C02", ""},
        {"classe_operacao", [](int id) { return RetornaClasseOperacaoNatOperacao(id); }, "Revenda", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(1), row.set);
        EXPECT_EQ(row.call(2), row.nullColumn);
        EXPECT_EQ(row.call(99), row.absent);
    }
    // A type without a class reads as no class.
    EXPECT_EQ(RetornaClasseOperacaoNatOperacao(3), QString());
}

TEST_F(UnValoresNatureza, ExportaTralvenaSeesTheFormsUncommittedRows)
{
    // Two getters look up the same new row and must disagree. Both columns hold S, so the
    // difference can come only from the transaction each getter reads on: the export getter shares
    // the one the insert ran on, the financial getter does not. Moving either getter to the other
    // transaction would fail this test.
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi);
    q.setSql(QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, "
                            "ID_TP_MOV_ESTOQUE, ST_EXPORTAR_TRALVENA, ST_FINANCEIRO) values (50, 'N50', 'Nova', 2, 'S', 'S')"));
    q.exec();  // applied on the forms' transaction, not committed (TearDown rolls it back)
    EXPECT_TRUE(NaturezaExportaTralvena(50));
    EXPECT_EQ(NaturezaGeraFinanceiro(50), QString());  // the general transaction sees committed rows only
}

TEST_F(UnValoresNatureza, FixedListGetters)
{
    // Freight type 1, document model 900 and table option 9001 come from the fixture, while the
    // movement type and the event log rows are expected in the database already. Each getter is
    // paired with a key that has no row, which must give "" or "0" and not an error. The accented
    // texts also check that characters survive the way to the database and back.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"mov_estoque", [] { return RetornaDescricaoTipoMovEstoque(2); }, "Saída"},
        {"mov_estoque_none", [] { return RetornaDescricaoTipoMovEstoque(9); }, ""},
        {"modelo_doc", [] { return QString::number(RetornaTipoDocumentoModelo(900)); }, "4"},
        {"modelo_doc_none", [] { return QString::number(RetornaTipoDocumentoModelo(901)); }, "0"},
        {"tipo_frete", [] { return RetornaDescricaoTipoFrete(1); }, "1 - Destinatário"},
        {"tipo_frete_none", [] { return RetornaDescricaoTipoFrete(2); }, ""},
        {"log_evento", [] { return RetornaLogEventoAtivo(1); }, "S"},
        {"log_evento_none", [] { return RetornaLogEventoAtivo(-999); }, ""},
        {"opcao_tabela", [] { return RetornaDescricaoOpcaoTabela(9001); }, "Opção d'água"},
        {"opcao_tabela_none", [] { return RetornaDescricaoOpcaoTabela(9002); }, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

TEST_F(UnValoresNatureza, ParameterGetters)
{
    // An assert, not an expect, because the keyless rows below mean nothing if this fails. SQL
    // promises no order without an order by clause; the test relies on the rows coming back as
    // they are stored.
    ASSERT_EQ(shared::LeInteiro(QStringLiteral("select ID_PARAMETRO from TAB_PARAMETRO")), 2)
        << "the fixture needs row 2 stored first";
    // Decimal results are compared in their SQL text form, which carries no padding zeros: 1.5,
    // 0.0625, and 0 for the factor row 2 leaves unset.
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        // Keyless: the first row returned (row 2).
        {"empresa_padrao", [] { return QString::number(RetornaEmpresaPadrao()); }, "22"},
        {"dias_validade", [] { return QString::number(RetornaDiasValidadeCredito()); }, "30"},
        {"pasta_edi", [] { return RetornaPastaEDI(); }, "/edi/filial"},
        {"percentual_credito", [] { return RetornaPercentualCreditoFaturamento().toSql(); }, "12.34"},
        {"nome_empresa", [] { return RetornaNomeEmpresa(); }, "Filial"},
        {"exigir_evento", [] { return RetornaExigirCadastroEvento(); }, "S"},
        {"exigir_pagto_null", [] { return RetornaExigirPagtoDiaVendaCred(); }, ""},
        {"fator_1", [] { return RetornaFatorAvaliacao(1).toSql(); }, "1.5"},
        {"fator_2", [] { return RetornaFatorAvaliacao(2).toSql(); }, "0.0625"},
        {"fator_3_null", [] { return RetornaFatorAvaliacao(3).toSql(); }, "0"},
        // Row 1 whatever comes first.
        {"prazo_atualiza", [] { return QString::number(RetornaPrazoAtualizaPreco()); }, "15"},
        {"prazo_max_atualiza", [] { return QString::number(RetornaPrazoMaxAtualizaPreco()); }, "45"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
    // Factors 1 to 3 exist, and factor 3 already reads as 0 because it is NULL. A number outside
    // that range throws, so a caller's wrong index cannot pass for an empty factor.
    for (int n : {0, 4, -1}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(RetornaFatorAvaliacao(n), DatabaseError);
    }
}

TEST_F(UnValoresNatureza, ControlaEstoquePrevisto)
{
    // Closing first drops whatever an earlier read left in the shared dataset. The getter then has
    // to open it by itself, since nothing here does.
    shared::parametrosDataset().close();
    EXPECT_TRUE(ControlaEstoquePrevisto(QStringLiteral("st_controlar_estoque_previsto")));
    // Only that exact name is looked at, though other columns hold "S" too.
    for (const char* other : {"ST_CONTROLAR_ESTOQUE_PREVISTO", "st_usar_enter", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ControlaEstoquePrevisto(QString::fromLatin1(other)));
    }

    // The dataset stays open and is not read again until it is closed.
    executaEConfirma({"update TAB_PARAMETRO set ST_CONTROLAR_ESTOQUE_PREVISTO = 'N'"});
    // Still true although the committed update has set N in both rows: the answer comes from the
    // rows already loaded. Code that changes this parameter has to close the dataset before the
    // new value shows, as the next two lines do.
    EXPECT_TRUE(ControlaEstoquePrevisto(QStringLiteral("st_controlar_estoque_previsto")));
    shared::parametrosDataset().close();
    EXPECT_FALSE(ControlaEstoquePrevisto(QStringLiteral("st_controlar_estoque_previsto")));
}

// --- the rights mark ------------------------------------------------------------

}  // namespace
