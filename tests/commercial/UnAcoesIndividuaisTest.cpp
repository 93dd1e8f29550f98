/*
 * Runs the actions offered on one commercial operation against a test database: the check before a
 * separation order, linking and unlinking a trip event, and writing the tracking e-mail file.
 * Reference rows are written once for the suite, while operation 700, its items and its storage
 * rows are rebuilt before each test. A test that changes a reference row therefore has to put it
 * back for the tests after it. Refusals arrive as a SilentAbort plus a message recorded by Script,
 * and small lambdas turn both into one text that can be compared.
 */
#include "Fixtures.h"

#include "commercial/UnAcoesIndividuais.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Operation 700 of type 70 (a shipment whose copy goes to type 71), printed,
// in phase -2, with two lines of product 701 (3 and 4) and one of product
// 702 (2); product 701 has 5 saleable and 9 unsaleable units in storage.
class AcoesIndividuais : public testsupport::DatabaseSuite {
protected:
    // GoogleTest calls the SetUpTestSuite it finds by name on the fixture, so this one hides the
    // base version and has to call it itself before running any SQL.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Places 701 and 702 differ in their stock type, marked 'S' and 'N' for sale, which is
        // what separates usable units from the rest. Type 70 points to 71 for duplication and is
        // marked as a shipment; the tests switch off one of these two settings at a time. Kit 55
        // is the one event number that can be linked.
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (7001, '7001', 'Nossa')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (7002, '7002', 'Cliente')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (-2, 'LIBERADO')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_REMESSA, "
            "ID_NAT_OPER_DUP, ID_MODELO_DOC) values (70, 2, 'RM', 'Remessa', 'S', 71, 50)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values "
            "(71, 2, 'VD', 'Venda')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (701, 'P701', 'Parafuso', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (702, 'P702', 'Porca', 'CX')",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (701, 'Venda', 'S')",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (702, 'Avaria', 'N')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (701, 'Prateleira', 701)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (702, 'Avarias', 702)",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO) values (701, 'Unidade')",
            "insert into MOV_ATUALIZA_KIT (ID_ATUALIZA_KIT, ID_EMPRESA) values (55, 7001)",
        });
        fixtures::commit();
    }

    // The message recorder is installed and emptied before a test can trigger a message. User 3 is
    // the log user that the trip event test expects to find in the log row.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        shared::setLogUserSource([] { return 3; });
        // The inserts below use fixed ids, so rows left by the previous test would collide with
        // them. The dependent tables are named ahead of the operation they refer to.
        fixtures::limpa({"MOV_EST_ARMAZENA", "MOV_FINANCEIRO", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
        // The quantities are chosen so that 3 and 4 of product 701 would each fit in the 5
        // saleable units, while their sum of 7 does not. A check made line by line would find
        // nothing missing.
        fixtures::sql({
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "ID_SITUACAO_ORCAMENTO, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF) values (700, 7001, 70, 7002, 3, -2, "
            "'2026-03-05', '1', 321, 90)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (7001, 700, "
            "701, 'Parafuso', 0, 3)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (7002, 700, "
            "701, 'Parafuso', 0, 4)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO) values (7003, 700, "
            "702, 'Porca', 0, 2)",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, QT_EST_ARMAZENA) "
            "values (7001, 701, 701, 701, 5)",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, QT_EST_ARMAZENA) "
            "values (7002, 701, 701, 702, 9)",
        });
        fixtures::commit();
    }
    // Undoes SetUp in reverse, removing the recorder before the base suite closes down.
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Gives the installment a collection status of its own, so its release mark can differ from
    // that of the others: id 2 makes installment 7002 with status 7002. A null pointer stores SQL
    // null instead of a letter. The caller commits.
    static void parcela(int id, const char* liberado)
    {
        // SetUp does not empty the status table, so this replaces a row that may already be there.
        // The first arg fills both places of %1, and the second fills %2.
        fixtures::sql(QStringLiteral("update or insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA, "
                                     "ST_LIBERADO_FINANCEIRO) values (%1, 'Situacao %1', %2)")
                          .arg(7000 + id)
                          .arg(liberado ? QStringLiteral("'%1'").arg(QLatin1String(liberado)) : QStringLiteral("null")));
        fixtures::sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, "
                                     "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, "
                                     "ID_SITUACAO_COBRANCA, ID_TP_RATEIO) values (%1, 700, 7002, 7001, 1, 2, '2026-03-05', "
                                     "'2026-04-05', 45, %2, -1)")
                          .arg(7000 + id)
                          .arg(7000 + id));
    }
    // Messages pile up until clearShown, so this is the latest one since then, not necessarily one
    // from the latest call.
    static QString ultimaMensagemAcoes() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

// Walks the operation through the refusals one by one: a step repairs what the previous one
// complained about, and the next complaint shows which check follows. The steps depend on each
// other and cannot be reordered.
TEST_F(AcoesIndividuais, SeparationOrderChecksInTheirOrder)
{
    // Folds three outcomes into one text: a refusal with its message, the missing products one per
    // line, or an empty text when nothing is missing.
    const auto tenta = [] {
        try {
            return commercial::VerificaOrdemSeparacao(700).join(QLatin1Char('\n'));
        } catch (const platform::SilentAbort&) {
            return QStringLiteral("recusado: ") + ultimaMensagemAcoes();
        }
    };
    struct Caso {
        const char* nome;
        const char* sql;  // applied on top of the previous rows
        const char* esperado;
    } casos[] = {
        {"open document", "update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 700",
         "recusado: A situação do documento deve ser impresso ou arquivado."},
        {"archived, other phase", "update MOV_NF_COMERCIO set ID_ST_NF = 5, ID_SITUACAO_ORCAMENTO = null where ID_NF_COMERCIO = 700",
         "recusado: O Pedido deve estar na fase LIBERADO"},
        {"no installment", "update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = -2 where ID_NF_COMERCIO = 700",
         "recusado: Todos os pagamentos do Pedido devem estar Liberados pelo Financeiro."},
    };
    // Changes carry over from case to case: the second sets status 5, and the third keeps it while
    // restoring phase -2, so that the installments are what is left to complain about.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::sql(QString::fromUtf8(c.sql));
        fixtures::commit();
        EXPECT_EQ(tenta(), QString::fromUtf8(c.esperado));
    }
    // One released installment and one with no release mark: still refused.
    parcela(1, "S");
    // A missing mark counts as not released. Together with the case above, this asks for at least
    // one installment and no unreleased one among them.
    parcela(2, nullptr);
    fixtures::commit();
    EXPECT_EQ(tenta(), QStringLiteral("recusado: Todos os pagamentos do Pedido devem estar Liberados pelo Financeiro."));

    // Both released: the two lines of 701 (7) against 5 saleable units, and
    // 702 without any storage row.
    fixtures::sql("update TAB_SITUACAO_COBRANCA set ST_LIBERADO_FINANCEIRO = 'S' where ID_SITUACAO_COBRANCA = 7002");
    fixtures::commit();
    // For 701 the shortage is 3 + 4 - 5 = 2; counting the 9 damaged units would give 14 and hide
    // it. For 702 the whole quantity of 2 is missing. The unit comes from the product.
    EXPECT_EQ(tenta(), QStringLiteral("Produto: P701 - Parafuso Falta a quantidade de 2,00 UN\n"
                                      "Produto: P702 - Porca Falta a quantidade de 2,00 CX"));

    // Enough stock: the phase -3 must exist, then nothing is missing.
    fixtures::sql({"update MOV_EST_ARMAZENA set QT_EST_ARMAZENA = 7 where ID_EST_ARMAZENA = 7001",
                   "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, "
                   "QT_EST_ARMAZENA) values (7003, 702, 701, 701, 2)",
                   "delete from FIX_SITUACAO_ORCAMENTO where ID_SITUACAO_ORCAMENTO = -3"});
    fixtures::commit();
    EXPECT_EQ(tenta(), QStringLiteral("recusado: Não existe a fase Aguardando Conferência (-3)."));
    fixtures::sql("insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (-3, 'CONFERENCIA')");
    fixtures::sql("update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = null where ID_NAT_OPERACAO = 70");
    fixtures::commit();
    EXPECT_EQ(tenta(), QStringLiteral("recusado: Não foi informada a Natureza de Operação para a duplicação deste documento."));
    // Needed for the last step, and also because this reference row is written once for the suite.
    fixtures::sql("update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = 71 where ID_NAT_OPERACAO = 70");
    fixtures::commit();
    EXPECT_EQ(tenta(), QString());
}

TEST_F(AcoesIndividuais, TripEventLinkAndUnlink)
{
    // Success and refusal both leave a message, so the exception itself can be dropped. Clearing
    // first makes sure that the text returned belongs to this call.
    const auto grava = [](const QString& digitado) {
        Script::clearShown();
        try {
            commercial::GravaNumeroEvento(700, digitado);
        } catch (const platform::SilentAbort&) {
        }
        return ultimaMensagemAcoes();
    };
    // An empty entry and a zero are both treated as no number given, while 56 is a proper number
    // without a row behind it.
    EXPECT_EQ(grava(QString()), QStringLiteral("Informe o Nº Evento"));
    EXPECT_EQ(grava(QStringLiteral("0")), QStringLiteral("Informe o Nº Evento"));
    EXPECT_EQ(grava(QStringLiteral("56")), QStringLiteral("Nº Evento não encontrado"));
    fixtures::sql("update TAB_NAT_OPERACAO set ST_REMESSA = 'N' where ID_NAT_OPERACAO = 70");
    fixtures::commit();
    EXPECT_EQ(grava(QStringLiteral("55")),
              QStringLiteral("Alteração permitida apenas para operações de Remessa ou Retorno de mercadorias"));
    // The same number 55 was refused a moment ago and is accepted now, so the shipment mark of the
    // type alone makes the difference.
    fixtures::sql("update TAB_NAT_OPERACAO set ST_REMESSA = 'S' where ID_NAT_OPERACAO = 70");
    fixtures::commit();
    EXPECT_EQ(grava(QStringLiteral("55")), QStringLiteral("Alteração confirmada"));
    EXPECT_EQ(fixtures::le("select ID_ATUALIZA_KIT from MOV_NF_COMERCIO where ID_NF_COMERCIO = 700"), QStringLiteral("55"));
    // The previous event was null and is logged as 0. User 3 comes from the log source set in
    // SetUp.
    EXPECT_EQ(fixtures::linhas("select ID_LOG_EVENTO, ID_LOG_USUARIO, ID_NOVO_CONTEUDO, DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE"),
              QStringLiteral("24|3|55|Nº Evento alterado de: 0  para: 55"));
    // Already linked: refused, nothing logged.
    EXPECT_EQ(grava(QStringLiteral("55")),
              QStringLiteral("Esta alteração não foi feita pois este documento já está vinculado a um evento"));
    EXPECT_EQ(fixtures::le("select count(*) from MOV_LOG_CONTROLE"), QStringLiteral("1"));

    Script::clearShown();
    commercial::ApagaNumeroEvento(700);
    EXPECT_EQ(ultimaMensagemAcoes(), QStringLiteral("Nº Evento apagado"));
    // The column returns to null, although the log text writes the missing event as 0.
    EXPECT_EQ(fixtures::le("select ID_ATUALIZA_KIT from MOV_NF_COMERCIO where ID_NF_COMERCIO = 700"), QStringLiteral("null"));
    // Linking has already left a log row, so the newest is sorted to the front.
    EXPECT_EQ(fixtures::le("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE order by ID_LOG_CONTROLE desc"),
              QStringLiteral("Nº Evento alterado de: 55 para: 0"));
    Script::clearShown();
    EXPECT_THROW(commercial::ApagaNumeroEvento(700), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagemAcoes(),
              QStringLiteral("Esta alteração não foi feita pois este documento não está vinculado a um evento"));
}

TEST_F(AcoesIndividuais, TrackingEmailFile)
{
    // Emptying the folder removes files of earlier runs, so the file found later was written by
    // this test.
    const QString pasta = testsupport::workFolder(QStringLiteral("acoes-individuais"));
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    // A fixed moment makes the file name predictable: 14:07:30 on 9 March 2026 becomes
    // 20260309140730.
    const QDateTime agora(QDate(2026, 3, 9), QTime(14, 7, 30));
    const auto envia = [&] {
        Script::clearShown();
        try {
            return commercial::EnviaEmailRastreamento(700, agora);
        } catch (const platform::SilentAbort&) {
            return QStringLiteral("recusado: ") + ultimaMensagemAcoes();
        }
    };
    // Code and folder are both missing at this point, and the complaint about the code shows that
    // it is checked first.
    fixtures::sql("update TAB_PARAMETRO set NM_PASTA_EMAIL = null");
    fixtures::commit();
    EXPECT_EQ(envia(), QStringLiteral("recusado: Faltou informar o Código de Rastreamento"));
    // The text has 15 characters and the first 13 are kept, dropping the final YZ.
    commercial::GravaCodigoRastreamento(700, QStringLiteral("BR1234567890XYZ"));
    EXPECT_EQ(commercial::LeOperacaoAcoes(700).rastreamento, QStringLiteral("BR1234567890X"));
    EXPECT_EQ(envia(), QStringLiteral("recusado: Faltou informar a Pasta para Controle de E-mail nas Configurações Gerais"));
    // The folder is stored with a trailing slash, yet the expected path has a single one. Its
    // subfolder does not exist yet, so the call has to create it.
    fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_PASTA_EMAIL = '%1/'").arg(pasta));
    fixtures::commit();
    EXPECT_EQ(envia(), QStringLiteral("recusado: Faltou informar o e-mail Principal da Nossa Zodurad"));
    // The company's contact marked as principal becomes the sender, and the client's contact
    // marked for NFE becomes the recipient.
    fixtures::sql({"insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_PRINCIPAL) "
                   "values (7001, 7001, 'Vendas', 'vendas@nossa.com.br', 'S')",
                   "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE) "
                   "values (7002, 7002, 'Compras', 'compras@cliente.com.br', 'S')"});
    fixtures::commit();
    const QString arquivo = envia();
    EXPECT_EQ(arquivo, pasta + QStringLiteral("/Caixa de Saída/Rastreamento NF 321 20260309140730.cfe"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Accented letters are expected as single Latin-1 bytes and lines end in CR LF, so reading the
    // file as UTF-8 would not give this text.
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              QStringLiteral("De: vendas@nossa.com.br\r\nPara: compras@cliente.com.br\r\nAssunto: Código de Rastreamento da NF 321 "
                             "de 05/03/2026\r\nCorpo: Prezado Cliente. Informamos que o seu pedido já está com a transportadora e "
                             "que você poderá acompanhar o processo de entrega com o Código de Rastreamento: BR1234567890X. Em "
                             "caso de dúvida, entrar em contato conosco\r\n"));
    // SetUp does not clear contacts. Left behind, they would keep a later run from reaching the
    // refusal for the missing sender address.
    fixtures::sql("delete from CAD_CONTATO_PESSOA where ID_PESSOA in (7001, 7002)");
    fixtures::commit();
}

}  // namespace
