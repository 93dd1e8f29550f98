#include "finance/UnRegrasFinanceiro.h"
#include "shared/UnDatas.h"

#include "data/UnDmProdutos.h"
#include "finance/UnCreditoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

void sqlFinanceiro(const QString& s) { testsupport::execute({s}); }
void commit() { shared::mainConnection().IBTransaction.commit(); }

// The first column of the first row as text on the forms' transaction;
// empty without a row, "null" for NULL.
QString leFinanceiro(const QString& statement)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    if (q.eof())
        return QString();
    return q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString();
}

// Only what other workstations see.
QString leCommitado(const QString& statement)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), statement);
}

QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }

bool mostrou(const QString& texto)
{
    for (const auto& m : Script::shown())
        if (m.text == texto)
            return true;
    return false;
}

struct JanelasGravadas : finance::JanelasCredito {
    struct Limite {
        int idPessoa;
        Decimal utilizado, aUtilizar;
    };
    std::vector<Limite> limites;
    void mostraRestricao(const finance::AvisoRestricaoCredito&) override {}
    void mostraLimiteVencido(int idPessoa, Decimal utilizado, Decimal aUtilizar) override
    {
        limites.push_back({idPessoa, utilizado, aUtilizar});
    }
    void mostraLimiteUtilizado(int) override {}
};

struct TelaTeste : finance::TelaMovimentoFinanceiro {
    int preparados = 0, camposAbertos = 0;
    void preparaNovoDocumento() override { ++preparados; }
    void abrir_campos() override { ++camposAbertos; }
};

struct TelaParcelas : finance::TelaParcelasOperacao {
    bool grade = true;
    int natureza = -1;
    void habilitaGradeParcelas(bool sim) override { grade = sim; }
    void posicionaNatureza(int id) override { natureza = id; }
};

// Persons 1 (own company), 2 (client), 3 (client whose due dates move
// back), 4 (client with a limit of 100.00). Motives 10 receipt (duplicate
// numbers warned), 11 payment, 12 transfer, 13 a kind that moves no money.
// Accounts 20 (holder 1), 21 (holder 2), 22 (holder 1, collection model 13).
class RegrasFinanceiro : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        for (const char* s : {
                 "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', 'NOSSA', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Cliente', 'CLIENTE')",
                 "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_ANTECIPAR_VENCTO_DIA_UTIL) "
                 "values (3, '3', 'Antecipa', 'ANTECIPA', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, VL_LIMITE_CREDITO) "
                 "values (4, '4', 'Limitado', 'LIMITADO', 100)",
                 "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                 "ST_DOC_DUPLICADO, ID_CENTRO_CUSTO) values (10, 'RECEBER', 1, 2, 'S', 5)",
                 "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
                 "values (11, 'PAGAR', 1, 1)",
                 "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                 "CT_TRANSFERENCIA) values (12, 'TRANSF', 1, 1, 'S')",
                 "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                 "ID_MOTIVO_MOVIMENTO_DUP) values (13, 'PAGAR DUPLICANDO', 1, 1, 12)",
                 "delete from FIX_TP_PAGTO where ID_TP_PAGTO = 51",
                 "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (51, 'A PRAZO', 'N')",
                 "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (20, 'CAIXA', 1)",
                 "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (21, 'OUTRA', 2)",
                 "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_MODELO_COB_BANCO) values (22, 'BANCO', 1, 13)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
                 "ID_MOTIVO_FINANC, ST_COMISSAO_PAGAR) values (30, 'V', 'VENDA', 2, 10, 'S')",
             })
            sqlFinanceiro(QString::fromUtf8(s));
        commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"MOV_FINANCEIRO", "MOV_CONTA", "MOV_COMISSAO", "MOV_LOG_CONTROLE", "MOV_NF_COMERCIO"})
            sqlFinanceiro(QStringLiteral("delete from ") + QString::fromLatin1(t));
        sqlFinanceiro(QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N' "
                           "where ID_PARAMETRO = 1"));
        commit();
        shared::setLogUserSource([] { return 7; });
        finance::setTelaMovimentoFinanceiro(&tela);
        finance::setJanelasCredito(&janelas);
        dm = std::make_unique<TdmFinanceiro>();
        finance::InstalaRegrasFinanceiro(*dm);
        Script::clearShown();
    }

    void TearDown() override
    {
        dm.reset();
        finance::setTelaMovimentoFinanceiro(nullptr);
        finance::setJanelasCredito(nullptr);
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    void abre(int id)
    {
        auto& ds = dm->IBQ_Financeiro;
        ds.close();
        ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where id_financeiro = %1").arg(id));
        ds.open();
    }

    // A new receivable of client 2 for 100.00, issued today, due in ten days
    // (moved to a Wednesday so working days never move it).
    void novo(const QVariantMap& campos = {})
    {
        abre(-1);
        auto& ds = dm->IBQ_Financeiro;
        ds.insert();
        QDate vencto = shared::hoje().addDays(10);
        while (vencto.dayOfWeek() != 3)
            vencto = vencto.addDays(1);
        QVariantMap v{{"ID_PESSOA", 2},
                      {"ID_EMPRESA", 1},
                      {"ID_MOTIVO_FINANC", 10},
                      {"ID_TP_MOV_FINANC", 2},
                      {"DT_EMISSAO", shared::hoje()},
                      {"DT_VENCTO", vencto},
                      {"VL_DOCUMENTO", QVariant::fromValue(dec("100.00"))}};
        for (auto it = campos.begin(); it != campos.end(); ++it)
            v[it.key()] = it.value();
        for (auto it = v.begin(); it != v.end(); ++it)
            ds.setFieldValue(it.key(), it.value());
    }

    // Saves and tells whether the save went through.
    bool salva()
    {
        try {
            finance::SalvaFinanceiro(*dm);
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }

    // A stored document: id, person, kind, value, settlement date (empty:
    // open) and extra columns.
    static void documento(int id, int pessoa, int tipo, const char* valorDoc, const QString& extra = {},
                          const QString& extraValores = {})
    {
        sqlFinanceiro(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                           "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_MOV_CONTA, "
                           "ID_TP_PAGTO%1) values (%2, 'D%2', %3, 1, 10, %4, current_date, current_date + 5, %5, %5, 0, 0, 51%6)")
                .arg(extra)
                .arg(id)
                .arg(pessoa)
                .arg(tipo)
                .arg(QLatin1String(valorDoc))
                .arg(extraValores));
    }

    TelaTeste tela;
    JanelasGravadas janelas;
    std::unique_ptr<TdmFinanceiro> dm;
};

TEST_F(RegrasFinanceiro, NovoDocumentoRecebeOsPadroesEOsTotaisSomamAsParcelas)
{
    abre(-1);
    auto& ds = dm->IBQ_Financeiro;
    ds.insert();
    EXPECT_EQ(ds.fieldByName("ST_EDI_GERAR_ARQUIVO").asString(), "S");
    EXPECT_EQ(ds.fieldByName("ID_TP_PAGTO").asInteger(), 0);
    EXPECT_EQ(ds.fieldByName("ID_SITUACAO_COBRANCA").asInteger(), 0);
    for (const char* c : {"VL_DOCUMENTO", "VL_BAIXA", "VL_IRRF", "VL_DESCONTO", "VL_MULTA", "VL_JUROS", "VL_COMISS_REPRE",
                          "VL_COMISS_SUPER", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS", "VL_ABATIMENTO",
                          "VL_OUTRAS_REDUCOES", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS", "VL_BASE_CALCULO", "VL_ISS_RETIDO",
                          "VL_VARIACAO_CAMBIAL"}) {
        EXPECT_FALSE(ds.fieldByName(c).isNull()) << c;
        EXPECT_EQ(ds.fieldByName(c).asDecimal(), Decimal()) << c;
    }
    EXPECT_EQ(tela.preparados, 1);
    EXPECT_EQ(tela.camposAbertos, 1);

    // 1000.00 - (10+5+1+2+3+4+6+7 = 38.00) + (20+30+0.50+1+2 = 53.50) - 4.25
    const std::pair<const char*, const char*> valores[] = {
        {"VL_DOCUMENTO", "1000.00"}, {"VL_DESCONTO", "10.00"}, {"VL_ABATIMENTO", "5.00"}, {"VL_OUTRAS_REDUCOES", "1.00"},
        {"VL_IRRF", "2.00"}, {"VL_ISS_RETIDO", "3.00"}, {"VL_PIS_RETIDO", "4.00"}, {"VL_COFINS_RETIDO", "6.00"},
        {"VL_CS_RETIDO", "7.00"}, {"VL_MULTA", "20.00"}, {"VL_OUTROS", "30.00"}, {"VL_JUROS", "0.50"},
        {"VL_MONETARIA", "1.00"}, {"VL_OUTROS_ACRESCIMOS", "2.00"}, {"VL_VARIACAO_CAMBIAL", "-4.25"}};
    for (const auto& [campo, v] : valores)
        ds.setFieldValue(campo, QVariant::fromValue(dec(v)));
    EXPECT_EQ(finance::totalReducoes(ds), dec("38.00"));
    EXPECT_EQ(finance::totalAcrescimos(ds), dec("53.50"));
    EXPECT_EQ(finance::valorPago(ds), dec("1011.25"));
}

TEST_F(RegrasFinanceiro, ParcelaDeOperacaoTomaOperacaoPessoaTipoEMotivoDoCabecalho)
{
    sqlFinanceiro(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, "
                       "ID_ST_NF, DT_EMISSAO) values (40, 1, 2, 30, 1, '2025-03-10')"));
    commit();
    TdmProdutos produtos;
    dmProdutos = &produtos;
    TelaParcelas parcelas;
    finance::setTelaParcelasOperacao(&parcelas);
    produtos.IBQ_NF_Comercio.setSql(QStringLiteral("select * from MOV_NF_COMERCIO where id_nf_comercio = 40"));
    produtos.IBQ_NF_Comercio.open();

    auto& ds = dm->IBQ_Financeiro_NF;
    ds.setParam(QStringLiteral("id_nf_comercio"), 40);
    ds.open();
    ds.insert();
    EXPECT_EQ(ds.fieldByName("ID_NF_COMERCIO").asInteger(), 40);
    EXPECT_EQ(ds.fieldByName("ID_PESSOA").asInteger(), 2);
    EXPECT_EQ(ds.fieldByName("ID_TP_MOV_FINANC").asInteger(), 2);
    EXPECT_EQ(ds.fieldByName("ID_MOTIVO_FINANC").asInteger(), 10);
    EXPECT_EQ(ds.fieldByName("ID_EMPRESA").asInteger(), 1);
    EXPECT_EQ(ds.fieldByName("DT_EMISSAO").asDate(), QDate(2025, 3, 10));
    EXPECT_EQ(ds.fieldByName("ID_CENTRO_CUSTO").asInteger(), 5);
    EXPECT_EQ(ds.fieldByName("VL_BAIXA").asDecimal(), Decimal());
    EXPECT_FALSE(ds.fieldByName("VL_VARIACAO_CAMBIAL").isNull());
    EXPECT_FALSE(parcelas.grade);
    EXPECT_EQ(parcelas.natureza, 30);

    ds.setFieldValue("DT_VENCTO", QDate(2025, 4, 10));
    ds.setFieldValue("VL_DOCUMENTO", QVariant::fromValue(dec("50.00")));
    ds.setFieldValue("ID_SITUACAO_COBRANCA", 0);
    ds.post();
    EXPECT_EQ(ds.fieldByName("ID_LOG_INC").asInteger(), 7);
    EXPECT_FALSE(ds.fieldByName("DH_LOG_INC").isNull());
    EXPECT_GT(ds.fieldByName("ID_FINANCEIRO").asInteger(), 0);

    ds.close();
    produtos.IBQ_NF_Comercio.close();
    finance::setTelaParcelasOperacao(nullptr);
    dmProdutos = nullptr;
}

TEST_F(RegrasFinanceiro, VencimentoVaiParaDiaUtilConformeParametroEPessoa)
{
    const QDate domingo(2030, 3, 17);  // a Sunday
    ASSERT_EQ(domingo.dayOfWeek(), 7);
    struct Caso {
        const char* parametro;
        int pessoa;
        QDate esperado;
    };
    const Caso casos[] = {
        {"S", 2, QDate(2030, 3, 18)},  // forward to Monday
        {"S", 3, QDate(2030, 3, 15)},  // back to Friday
        {"N", 2, domingo},             // calendar days
    };
    for (const Caso& c : casos) {
        sqlFinanceiro(QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = '%1' where ID_PARAMETRO = 1")
                .arg(QLatin1String(c.parametro)));
        commit();
        novo({{"ID_PESSOA", c.pessoa}, {"DT_VENCTO", domingo}});
        ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
        EXPECT_EQ(dm->IBQ_Financeiro.fieldByName("DT_VENCTO").asDate(), c.esperado) << c.parametro << c.pessoa;
    }
}

TEST_F(RegrasFinanceiro, RecusasNaOrdemComSuasMensagensNadaGravado)
{
    sqlFinanceiro(QStringLiteral("update TAB_PARAMETRO set ST_TITULAR_DIFERENTE_NF = 'S' where ID_PARAMETRO = 1"));
    commit();
    const QString negativos = QStringLiteral("Não aceita valores negativos");
    struct Caso {
        QVariantMap campos;
        QString mensagem;
    };
    const Caso casos[] = {
        {{{"ID_PESSOA", 999}, {"ID_EMPRESA", 998}}, QStringLiteral("Credor/Devedor não informado.")},
        {{{"ID_EMPRESA", 998}, {"ID_MOTIVO_FINANC", 12}}, QStringLiteral("Nossa Zodurad não informada.")},
        {{{"ID_CONTA", 21}, {"ID_MOTIVO_FINANC", 12}},
         QStringLiteral("A Conta Crédito/Débito deve ser da mesma Zodurad emitente deste documento. Clique em Cancelar na "
                        "barra de ferramentas e depois altere a Conta Crédito/Débito na aba 3 Cobrança.")},
        {{{"ID_MOTIVO_FINANC", 12}, {"VL_MULTA", QVariant::fromValue(dec("-1.00"))}},
         QStringLiteral("Lançamento não permitido. A Transferência Financeira só pode ser feita pela rotina de Gestão Financeira")},
        {{{"VL_DOCUMENTO", QVariant::fromValue(dec("-0.01"))}}, negativos},
        {{{"VL_JUROS", QVariant::fromValue(dec("-0.01"))}}, negativos},
        {{{"VL_DESCONTO", QVariant::fromValue(dec("-5.00"))}, {"ID_CONTA", 22}}, negativos},
        {{{"ID_CONTA", 22}},
         QStringLiteral("Não foi informada a Instrução de Cobrança. Por favor selecione uma das opções disponíveis nos "
                        "Detalhes da Cobrança na aba 3.Cobrança.")},
        {{{"ID_CONTA", 22}, {"ID_EDI_INSTRUCOES_COBRANCA_1", 130}, {"NO_EDI_DIAS_INSTRUCAO_1", 4}},
         QStringLiteral("A quantidade de dias para a Instrução Codificada deve estar entre 5 e 90 dias.")},
        {{{"ID_CONTA", 22}, {"ID_EDI_INSTRUCOES_COBRANCA_1", 130}, {"NO_EDI_DIAS_INSTRUCAO_1", 91}},
         QStringLiteral("A quantidade de dias para a Instrução Codificada deve estar entre 5 e 90 dias.")},
        {{{"ID_CONTA", 22}, {"ID_EDI_INSTRUCOES_COBRANCA_1", 129}, {"NO_EDI_DIAS_INSTRUCAO_1", 1}},
         QStringLiteral("A quantidade de dias para a Instrução Codificada deve estar entre 2 e 90 dias.")},
        // The document's own motive names a transfer motive for its duplicate.
        {{{"ID_MOTIVO_FINANC", 13}},
         QStringLiteral("A Transferência Financeira só pode ser feita pela rotina de Transferência entre Contas")},
    };
    for (const Caso& c : casos) {
        Script::clearShown();
        novo(c.campos);
        EXPECT_FALSE(salva()) << c.mensagem.toStdString();
        EXPECT_EQ(ultimaMensagem(), c.mensagem);
        EXPECT_EQ(dm->IBQ_Financeiro.state(), DataSetState::Insert);
        EXPECT_EQ(leFinanceiro(QStringLiteral("select count(*) from MOV_FINANCEIRO")), "0");
        EXPECT_EQ(leFinanceiro(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), "0");
        dm->IBQ_Financeiro.cancel();
    }
    // The limits themselves pass, and a value typed directly loses its base.
    for (const QVariantMap& ok :
         {QVariantMap{{"ID_CONTA", 22}, {"ID_EDI_INSTRUCOES_COBRANCA_1", 130}, {"NO_EDI_DIAS_INSTRUCAO_1", 5}},
          QVariantMap{{"ID_CONTA", 22}, {"ID_EDI_INSTRUCOES_COBRANCA_1", 130}, {"NO_EDI_DIAS_INSTRUCAO_1", 90}},
          QVariantMap{{"ID_CONTA", 22}, {"ID_EDI_INSTRUCOES_COBRANCA_1", 129}, {"NO_EDI_DIAS_INSTRUCAO_1", 2}},
          QVariantMap{{"ID_CONTA", 20},
                      {"VL_BASE_CALCULO", QVariant::fromValue(dec("300.00"))},
                      {"PO_BASE_CALCULO", QVariant::fromValue(dec("30.00"))}}}) {
        novo(ok);
        EXPECT_TRUE(salva()) << ultimaMensagem().toStdString();
    }
    EXPECT_EQ(dm->IBQ_Financeiro.fieldByName("VL_BASE_CALCULO").asDecimal(), Decimal());
    EXPECT_EQ(dm->IBQ_Financeiro.fieldByName("PO_BASE_CALCULO").asDecimal(), Decimal());
    EXPECT_EQ(leCommitado(QStringLiteral("select count(*) from MOV_FINANCEIRO")), "4");
}

TEST_F(RegrasFinanceiro, NovoDocumentoGanhaNumeroEPrimeiroLogDeInclusao)
{
    novo({{"ID_ATUALIZA_KIT", 5}});
    ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
    auto& ds = dm->IBQ_Financeiro;
    const int id = ds.fieldByName("ID_FINANCEIRO").asInteger();
    EXPECT_FALSE(ds.fieldByName("NO_DOCUMENTO").asString().trimmed().isEmpty());
    EXPECT_EQ(leFinanceiro(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 24 and ID_LOG_REGISTRO = %1")
                     .arg(id)),
              QStringLiteral("Nº da viagem alterada de: 0 para: 5"));
    EXPECT_TRUE(leFinanceiro(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 40 and ID_LOG_REGISTRO = %1")
                       .arg(id))
                    .contains(QStringLiteral("Valor: 100,00 - Vencto: ")));
    // An edit that leaves the trip number alone logs nothing more.
    ds.edit();
    ds.setFieldValue("DS_HISTORICO", "OUTRO");
    ASSERT_TRUE(salva());
    EXPECT_EQ(leFinanceiro(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 24")), "1");
}

// Who typed a document and who changed it last: the form's save stamps
// them at the firm's time; a writer of its own (plain statements) gets them
// from the table's trigger, with the user named on its attachment; a
// writer that stamps them itself keeps its stamp. The documents included
// or changed today by the user are then found by their stamps.
TEST_F(RegrasFinanceiro, DocumentosGuardamQuemIncluiuEQuemAlterou)
{
    novo();
    ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
    auto& ds = dm->IBQ_Financeiro;
    const int id = ds.fieldByName("ID_FINANCEIRO").asInteger();
    const QString carimbos = QStringLiteral("select coalesce(ID_LOG_INC, 0) || '|' || trim(iif(DH_LOG_INC is null, '-', 'inc')) || '|'"
                                            " || coalesce(ID_LOG, 0) || '|' || trim(iif(DH_LOG is null, '-', 'alt')) from MOV_FINANCEIRO"
                                            " where ID_FINANCEIRO = %1");
    EXPECT_EQ(leFinanceiro(carimbos.arg(id)), QStringLiteral("7|inc|0|-"));
    ds.edit();
    ds.setFieldValue("DS_HISTORICO", "ALTERADO");
    ASSERT_TRUE(salva());
    EXPECT_EQ(leFinanceiro(carimbos.arg(id)), QStringLiteral("7|inc|7|alt"));

    // Plain statements of another writer, the user 9 named on the attachment.
    shared::MarcaUsuarioConexao(shared::mainConnection().IBDezeridi, 9);
    documento(9101, 2, 2, "50.00");
    EXPECT_EQ(leFinanceiro(carimbos.arg(9101)), QStringLiteral("9|inc|0|-"));
    sqlFinanceiro(QStringLiteral("update MOV_FINANCEIRO set DS_HISTORICO = 'RETORNO' where ID_FINANCEIRO = 9101"));
    EXPECT_EQ(leFinanceiro(carimbos.arg(9101)), QStringLiteral("9|inc|9|alt"));
    // A writer's own stamp stays.
    sqlFinanceiro(QStringLiteral("update MOV_FINANCEIRO set DS_HISTORICO = 'LOTE', ID_LOG = 3, DH_LOG = timestamp '2026-01-02 10:00:00'"
                                 " where ID_FINANCEIRO = 9101"));
    EXPECT_EQ(leFinanceiro(QStringLiteral("select ID_LOG || ' ' || DH_LOG from MOV_FINANCEIRO where ID_FINANCEIRO = 9101")),
              QStringLiteral("3 2026-01-02 10:00:00.0000"));
    // A mark the system keeps on it (the mailing stamp) is no change.
    sqlFinanceiro(QStringLiteral("update MOV_FINANCEIRO set DT_EMAIL_ENVIADO_AVISO_VENCTO = current_date where ID_FINANCEIRO = 9101"));
    EXPECT_EQ(leFinanceiro(QStringLiteral("select ID_LOG || ' ' || DH_LOG from MOV_FINANCEIRO where ID_FINANCEIRO = 9101")),
              QStringLiteral("3 2026-01-02 10:00:00.0000"));
    shared::MarcaUsuarioConexao(shared::mainConnection().IBDezeridi, 0);
    // Included today by user 7: the typed document.
    EXPECT_EQ(leFinanceiro(QStringLiteral("select list(ID_FINANCEIRO) from MOV_FINANCEIRO where ID_LOG_INC = 7"
                                          " and DH_LOG_INC >= current_date - 1")),
              QString::number(id));
}

TEST_F(RegrasFinanceiro, ReceberAcimaDoLimiteMostraJanelaERecusaSemValorDeBaixa)
{
    documento(60, 4, 2, "120.00");
    commit();
    // 120 in use + 50 > 100: the window, then the save goes on.
    novo({{"ID_PESSOA", 4}, {"VL_DOCUMENTO", QVariant::fromValue(dec("50.00"))}});
    EXPECT_TRUE(salva());
    ASSERT_EQ(janelas.limites.size(), 1u);
    EXPECT_EQ(janelas.limites[0].idPessoa, 4);
    EXPECT_EQ(janelas.limites[0].utilizado, dec("120.00"));
    EXPECT_EQ(janelas.limites[0].aUtilizar, dec("50.00"));
    // Nothing to settle on a new document: the window, then a silent refusal.
    novo({{"ID_PESSOA", 4}, {"VL_DOCUMENTO", QVariant::fromValue(dec("0.00"))}});
    EXPECT_FALSE(salva());
    EXPECT_EQ(janelas.limites.size(), 2u);
    EXPECT_EQ(leCommitado(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_PESSOA = 4")), "2");
    dm->IBQ_Financeiro.cancel();
    // A payable never looks at the limit.
    novo({{"ID_PESSOA", 4}, {"ID_TP_MOV_FINANC", 1}, {"ID_MOTIVO_FINANC", 11}, {"VL_DOCUMENTO", QVariant::fromValue(dec("500.00"))}});
    EXPECT_TRUE(salva());
    EXPECT_EQ(janelas.limites.size(), 2u);
}

// Within the limit and its validity, a new receivable with nothing to
// settle is saved: the refusal belongs to the limit window alone.
TEST_F(RegrasFinanceiro, ReceberSemValorDentroDoLimiteGravaSemJanela)
{
    documento(61, 4, 2, "30.00");
    commit();
    novo({{"ID_PESSOA", 4}, {"VL_DOCUMENTO", QVariant::fromValue(dec("0.00"))}});
    EXPECT_TRUE(salva()) << Script::shown().size();
    EXPECT_TRUE(janelas.limites.empty());
    EXPECT_EQ(leCommitado(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_PESSOA = 4")), "2");
}

TEST_F(RegrasFinanceiro, NumeroRepetidoAvisaComONumeroDigitadoComoValor)
{
    documento(61, 2, 2, "10.00");
    sqlFinanceiro(QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = 'A''1' where ID_FINANCEIRO = 61"));
    commit();
    novo({{"NO_DOCUMENTO", "A'1 "}});
    EXPECT_TRUE(salva());
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().title, QStringLiteral(" Aviso do Sistema"));
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("AVISO: Existem outros (1) Movimentos Financeiros com este mesmo número de documento"));
    Script::clearShown();
    novo({{"NO_DOCUMENTO", "B1"}});
    EXPECT_TRUE(salva());
    EXPECT_FALSE(mostrou(QStringLiteral("AVISO: Existem outros (1) Movimentos Financeiros com este mesmo número de documento")));
}

TEST_F(RegrasFinanceiro, DocumentoBaixadoMantemMovimentoDaContaEmDia)
{
    const QDate d1 = shared::hoje().addDays(-3);
    const QDate d2 = shared::hoje().addDays(-1);
    sqlFinanceiro(QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO) "
                       "values (50, 20, '%1', 1, 2, 90)")
            .arg(d1.toString(Qt::ISODate)));
    commit();
    // Created: the movement points back to the document and takes its
    // value and date, all committed with the save.
    novo({{"ID_MOV_CONTA", 50}, {"DT_BAIXA", d2}});
    ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
    const int id = dm->IBQ_Financeiro.fieldByName("ID_FINANCEIRO").asInteger();
    EXPECT_EQ(leCommitado(QStringLiteral("select ID_MOV_FINANC from MOV_CONTA where ID_MOV_CONTA = 50")), QString::number(id));
    EXPECT_EQ(leCommitado(QStringLiteral("select cast(VL_MOVIMENTO * 100 as integer) from MOV_CONTA where ID_MOV_CONTA = 50")), "10000");
    EXPECT_EQ(leCommitado(QStringLiteral("select cast(DT_MOVIMENTO as varchar(10)) from MOV_CONTA where ID_MOV_CONTA = 50")),
              d2.toString(Qt::ISODate));
    EXPECT_TRUE(mostrou(QStringLiteral("O Valor do Movimento foi atualizado automaticamente em Conta Corrente.")));
    EXPECT_TRUE(mostrou(QStringLiteral("A Data do Movimento foi atualizada automaticamente em Conta Corrente.")));

    // Changed: a new value reaches the movement.
    auto& ds = dm->IBQ_Financeiro;
    ds.edit();
    ds.setFieldValue("VL_JUROS", QVariant::fromValue(dec("2.50")));
    ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
    EXPECT_EQ(leCommitado(QStringLiteral("select cast(VL_MOVIMENTO * 100 as integer) from MOV_CONTA where ID_MOV_CONTA = 50")), "10250");

    // Undone: refused while the movement exists, the settlement date comes back.
    Script::clearShown();
    ds.edit();
    ds.setFieldValue("DT_BAIXA", QVariant());
    EXPECT_FALSE(salva());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Existe um movimento em Conta Corrente gerado.\rExclua o movimento de Conta "
                                               "Corrente antes de eliminar a data da baixa"));
    EXPECT_EQ(ds.fieldByName("DT_BAIXA").asDate(), d2);
    ds.cancel();

    // A payable against a credit is refused and leaves the movement's link
    // as it was.
    sqlFinanceiro(QStringLiteral("update MOV_CONTA set ID_MOV_FINANC = null where ID_MOV_CONTA = 50"));
    commit();
    novo({{"ID_MOV_CONTA", 50}, {"DT_BAIXA", d2}, {"ID_TP_MOV_FINANC", 1}, {"ID_MOTIVO_FINANC", 11}});
    EXPECT_FALSE(salva());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Existe um Crédito em Conta Corrente gerado.\rO Motivo do Movimento Financeiro "
                                               "deve ser Recebimento."));
    EXPECT_EQ(leFinanceiro(QStringLiteral("select ID_MOV_FINANC from MOV_CONTA where ID_MOV_CONTA = 50")), "null");
}

// A settlement date typed and saved on the toolbar settles the documents
// grouped into this one, as the settle buttons do.
TEST_F(RegrasFinanceiro, BaixaDigitadaESalvaBaixaOsAgrupados)
{
    documento(63, 2, 2, "100.00");
    documento(64, 2, 2, "100.00", QStringLiteral(", ID_DOC_ORIGEM, DT_BAIXA"), QStringLiteral(", 63, current_date - 1"));
    sqlFinanceiro(QStringLiteral("update MOV_FINANCEIRO set VL_BAIXA = 0, VL_OUTRAS_REDUCOES = 100 where ID_FINANCEIRO = 64"));
    commit();
    abre(63);
    auto& ds = dm->IBQ_Financeiro;
    ds.edit();
    ds.setFieldValue("DT_BAIXA", shared::hoje());
    ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
    EXPECT_EQ(leCommitado(QStringLiteral("select cast(DT_BAIXA as varchar(10)) || ' ' || cast(VL_BAIXA as varchar(20))"
                                         " from MOV_FINANCEIRO where ID_FINANCEIRO = 64")),
              shared::hoje().toString(Qt::ISODate) + QStringLiteral(" 100.00"));
}

TEST_F(RegrasFinanceiro, ComissoesSaemSoDepoisDeTodasAsVerificacoes)
{
    documento(62, 2, 2, "100.00");
    for (int i : {1, 2})
        sqlFinanceiro(QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, TP_REGISTRO, ID_FINANCEIRO) values (%1, '2', 62)").arg(i));
    commit();
    abre(62);
    auto& ds = dm->IBQ_Financeiro;
    // Refused by a later check: the commission rows stay.
    ds.edit();
    ds.setFieldValue("VL_MULTA", QVariant::fromValue(dec("-1.00")));
    EXPECT_FALSE(salva());
    EXPECT_EQ(leFinanceiro(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 62")), "2");
    // Every check passed: they go with the save.
    ds.setFieldValue("VL_MULTA", QVariant::fromValue(dec("1.00")));
    ASSERT_TRUE(salva()) << ultimaMensagem().toStdString();
    EXPECT_EQ(leCommitado(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 62")), "0");
    // A paid commission refuses the change and keeps its row.
    sqlFinanceiro(QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, TP_REGISTRO, ID_FINANCEIRO, ID_COMISSAO_GERADA) values (3, '2', 62, 9)"));
    commit();
    ds.edit();
    ds.setFieldValue("VL_MULTA", QVariant::fromValue(dec("2.00")));
    EXPECT_FALSE(salva());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não é possivel alterar a comissão pois já foram gerados pagamentos da comissão "
                                               "desta duplicata."));
    EXPECT_EQ(leFinanceiro(QStringLiteral("select count(*) from MOV_COMISSAO where ID_FINANCEIRO = 62")), "1");
}

TEST_F(RegrasFinanceiro, ExclusoesRecusadasDeixamTudoNoLugar)
{
    sqlFinanceiro(QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, VL_MOVIMENTO) "
                       "values (51, 20, current_date, 1, 2, 10)"));
    sqlFinanceiro(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, "
                       "ID_ST_NF, DT_EMISSAO) values (41, 1, 2, 30, 3, current_date)"));
    sqlFinanceiro(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, "
                       "ID_ST_NF, DT_EMISSAO) values (42, 1, 2, 30, 4, current_date)"));
    documento(70, 2, 2, "10.00");
    sqlFinanceiro(QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = 51 where ID_FINANCEIRO = 70"));
    documento(71, 2, 2, "10.00", QStringLiteral(", ID_COMISSAO_GERADA"), QStringLiteral(", 9"));
    documento(72, 2, 2, "10.00", QStringLiteral(", ID_NF_COMERCIO"), QStringLiteral(", 41"));
    documento(73, 2, 2, "10.00", QStringLiteral(", ID_CTE"), QStringLiteral(", 5"));
    documento(74, 2, 2, "10.00", QStringLiteral(", DT_BAIXA"), QStringLiteral(", current_date"));
    documento(75, 2, 2, "10.00", QStringLiteral(", ID_NF_COMERCIO"), QStringLiteral(", 42"));
    commit();
    const std::pair<int, QString> recusas[] = {
        {70, QStringLiteral("Exclusão não permitida. Este lançamento está vinculado a um movimento de conta corrente. Exclua antes "
                            "o movimento de conta corrente que está vinculado.")},
        {71, QStringLiteral("05-Alteração / Exclusão não permitida, pois já foi\rgerada comissão deste documento.\rN° Protocolo: 9\r"
                            "Se for necessário utilize o botão Cancelar Pagamento da Comissão")},
        {72, QStringLiteral("Este documento está vinculado a uma operação comercial e a exclusão só pode ser feita pela operação "
                            "comercial.")},
        {73, QStringLiteral("Não foi pssível excluir este documento pois está vinculado a um conhecimento de transporte "
                            "eletrônico.")},
        {74, QStringLiteral("Este documento já foi baixado.\rExclusão não permitida.\rCancele a baixa antes de exluir o "
                            "documento.")},
    };
    for (const auto& [id, mensagem] : recusas) {
        abre(id);
        Script::clearShown();
        EXPECT_THROW(finance::ExcluiFinanceiro(*dm), platform::SilentAbort) << id;
        EXPECT_EQ(ultimaMensagem(), mensagem);
        EXPECT_EQ(dm->IBQ_Financeiro.recordCount(), 1) << id;
        EXPECT_FALSE(dm->IBQ_Financeiro.updatesPending()) << id;
        EXPECT_EQ(leCommitado(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(id)), "1");
    }
    EXPECT_EQ(leFinanceiro(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), "0");
    // An installment of a finished operation goes, with its log.
    abre(75);
    finance::ExcluiFinanceiro(*dm);
    EXPECT_EQ(leCommitado(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_FINANCEIRO = 75")), "0");
    EXPECT_TRUE(leCommitado(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 41 and "
                                           "ID_LOG_REGISTRO = 75"))
                    .startsWith(QStringLiteral("Documento: D75 - Valor: 10,00 - Vencto: ")));
}

}  // namespace
