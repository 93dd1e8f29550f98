#include "Fixtures.h"

#include "commercial/UnControleNFComercio.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shell/UnNumDocumento.h"

#include <QDate>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace commercial;
using platform::ui::Script;

namespace {

struct TelaVazia : TelaOperacaoComercial {
    TdmProdutos* dm = nullptr;
    bool salvaBarra() override
    {
        auto& nf = dm->IBQ_NF_Comercio;
        if (nf.state() == platform::db::DataSetState::Edit || nf.state() == platform::db::DataSetState::Insert) {
            SalvaOperacao(*dm);
            return true;
        }
        return false;
    }
};

// Print models (FIX_MODELO_DOC) and the operation types printing them:
//   type 20 NF1 (no layout), 21 NF28 (3 copies), 22 NF18 (NSU), 23 NF19 as
//   an NF-e (document kind 4), 24 prints nothing, 25 prints without a model.
// Company 1 numbers NF1 and NF28 in series "1".
class Impressao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, '1', 'Nossa', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (2, '2', 'Cliente', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (901, 'NF1', 'Nota 1', 99, 99, 1, 1)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (902, 'NF28 ', 'Pedido', 99, 99, 1, 3)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (903, 'NF18', 'Cupom', 99, 99, 1, 1)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, QT_COPIAS) values (904, 'NF19', 'NF-e', 99, 99, 4, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ID_MODELO_DOC) values (20, 'N1', 'Nota 1', 2, 'S', 901)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ID_MODELO_DOC) values (21, 'P', 'Pedido', 2, 'S', 902)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ID_MODELO_DOC) values (22, 'CF', 'Cupom', 2, 'S', 903)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL) values (23, 'NE', 'NF-e', 2, 'S', 904, 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (24, 'R', 'Remessa', 2, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (25, 'SM', 'Sem modelo', 2, 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990001, '1', 'Normal')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990005, '5', 'FS-DA')",
        });
        for (int nat = 20; nat <= 25; ++nat)
            fixtures::sql(QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, %1)")
                              .arg(nat));
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NFE", "MOV_NF_COMERCIO", "TAB_NUM_DOCUMENTO", "MOV_LOG_CONTROLE"});
        fixtures::sql({"update CAD_PESSOA set NO_PROXIMO_NSU = null where ID_PESSOA = 1"});
        fixtures::commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        Script::clearShown();
        dm = std::make_unique<TdmProdutos>();
        InstalaRegrasOperacao(*dm);
        tela.dm = dm.get();
        controle = std::make_unique<ControleNFComercio>(*dm, tela);
        controle->codusuario = 7;
        impressaoDocumentos() = {};
        ganchosImpressao() = {};
        monitorDocumentosFiscais() = {};
        impressaoDocumentos().imprimeLayout = [this](int id, const QString& modelo, int copias) {
            layouts << QStringLiteral("%1:%2x%3").arg(id).arg(modelo).arg(copias);
            return true;
        };
        ganchosImpressao().renumeraParcelas = [this](int id, const QString& nr) {
            renumeradas << QStringLiteral("%1:%2").arg(id).arg(nr);
        };
    }

    void TearDown() override
    {
        controle.reset();
        dm.reset();
        DatabaseSuite::TearDown();
    }

    // A document of company 1, customer 2, series "1", issued today, with
    // no items and a products value of 0; `muda` sets further columns.
    static void documento(int id, int nat, int situacao, int numero, const char* muda = nullptr)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, "
                                     "NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, VL_PRODUTOS, NO_NSU) values (%1, 1, %2, 2, %3, "
                                     "current_date, current_date, '1', %4, 2, 0, 0)")
                          .arg(id)
                          .arg(nat)
                          .arg(situacao)
                          .arg(numero));
        if (muda && *muda)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2")
                              .arg(QString::fromUtf8(muda))
                              .arg(id));
    }
    static void numeracao(int modelo, int proximo)
    {
        fixtures::sql(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, "
                                     "NO_PROXIMO_NUM) values (%1, 1, %1, '1', %2)")
                          .arg(modelo)
                          .arg(proximo));
    }
    static QString proximo(int modelo)
    {
        return fixtures::leOutraEstacao(
            QStringLiteral("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_NUM_DOCUMENTO = %1").arg(modelo));
    }
    static QString coluna(int id, const char* c)
    {
        return fixtures::le(QStringLiteral("select %1 from MOV_NF_COMERCIO where ID_NF_COMERCIO = %2")
                                .arg(QLatin1String(c))
                                .arg(id));
    }

    ResultadoImpressao imprime(int id, AcaoImprimir acao = AcaoImprimir::Imprimir,
                               std::function<FimAcao()> calcular = [] { return FimAcao::Concluida; })
    {
        fixtures::commit();
        controle->AplicaFiltroInicial(QStringLiteral("id_nf_comercio,%1").arg(id));
        ContextoImpressao ctx;
        ctx.acao = acao;
        ctx.situacaoAnterior = dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_ST_NF")).asInteger();
        ctx.codusuario = 7;
        return ImprimeDocumento(*dm, *controle, ctx, calcular);
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : Script::shown())
            r << m.text;
        return r;
    }

    TelaVazia tela;
    std::unique_ptr<TdmProdutos> dm;
    std::unique_ptr<ControleNFComercio> controle;
    QStringList layouts;
    QStringList renumeradas;
};

TEST_F(Impressao, FirstPrintReservesTheNumberPrintsTheCopiesAndMarksPrinted)
{
    documento(119, 21, 3, 119);
    documento(1, 21, 2, 0);
    numeracao(902, 120);
    Script::queueAnswer(platform::ui::Yes);  // the confirmation
    const auto r = imprime(1);
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(r.estado.numero, 120);
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("120"));
    EXPECT_EQ(proximo(902), QStringLiteral("121"));
    EXPECT_EQ(layouts, QStringList{QStringLiteral("1:NF28x3")});
    EXPECT_EQ(renumeradas, QStringList{QStringLiteral("1:120")});
    EXPECT_EQ(coluna(1, "ID_ST_NF"), QStringLiteral("3"));
    EXPECT_EQ(coluna(1, "CT_CUSTO_MARGEM"), QStringLiteral("N"));
    EXPECT_NE(coluna(1, "HR_IMPRESSAO"), QStringLiteral("null"));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma a impressão do documento Nº 120, Série 1, Modelo NF28 ?"),
                                     QStringLiteral("Documento Nº 120, série 1 impresso.")}));
    // What the print wrote is committed: another workstation sees it.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select ID_ST_NF || '-' || NR_NOTA_FISCAL from MOV_NF_COMERCIO "
                                                      "where ID_NF_COMERCIO = 1")),
              QStringLiteral("3-120"));
}

TEST_F(Impressao, AnotherWorkstationsNumberIsWaitedForAndNeverShared)
{
    documento(119, 21, 3, 119);
    documento(1, 21, 2, 0);
    numeracao(902, 120);
    fixtures::commit();
    // The other workstation is saving its document with 120 and has not
    // committed yet: this one offers 120, waits for the row at the save
    // and takes 121.
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    platform::db::Transaction tr(&outra);
    platform::db::Query q(&outra, &tr);
    q.setSql(QStringLiteral("update TAB_NUM_DOCUMENTO set NO_PROXIMO_NUM = NO_PROXIMO_NUM + 1 where ID_NUM_DOCUMENTO = 902"));
    q.exec();
    std::thread conclui([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tr.commit();
    });
    Script::queueAnswer(platform::ui::Yes);
    const auto r = imprime(1);
    conclui.join();
    outra.disconnect();
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(r.estado.numero, 121);
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("121"));
    EXPECT_EQ(proximo(902), QStringLiteral("122"));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Confirma a impressão do documento Nº 121, Série 1, Modelo NF28 ?"),
                                     QStringLiteral("Documento Nº 121, série 1 impresso.")}));
}

TEST_F(Impressao, AFailedSaveOfTheNumberLeavesTheCounterAsItWas)
{
    // The database refuses the document's row while it is marked: the
    // number taken from the counter goes back with the refused save.
    documento(776, 21, 3, 776);
    documento(1, 21, 2, 0, "DS_NOSSO_PEDIDO = 'RECUSA'");
    numeracao(902, 777);
    fixtures::commit();
    fixtures::sql({"create exception E_DOCUMENTO_RECUSADO 'documento recusado'",
                   "create trigger TG_RECUSA_DOCUMENTO for MOV_NF_COMERCIO before update as begin "
                   "if (new.DS_NOSSO_PEDIDO = 'RECUSA') then exception E_DOCUMENTO_RECUSADO; end"});
    fixtures::commit();
    EXPECT_ANY_THROW(imprime(1));
    EXPECT_EQ(proximo(902), QStringLiteral("777"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select NR_NOTA_FISCAL from MOV_NF_COMERCIO where ID_NF_COMERCIO = 1")),
              QStringLiteral("0"));
    EXPECT_TRUE(layouts.isEmpty());
    fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set DS_NOSSO_PEDIDO = null where ID_NF_COMERCIO = 1"));

    // The next print takes the same number.
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    const auto r = imprime(1);
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("777"));
    EXPECT_EQ(proximo(902), QStringLiteral("778"));
}

TEST_F(Impressao, MissingPreviousNumberNoTakesNothing)
{
    documento(1, 21, 2, 0);
    numeracao(902, 120);
    // No: nothing was taken, the next print offers 120 again.
    Script::queueAnswer(platform::ui::No);
    auto r = imprime(1);
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(r.acao.passo, QStringLiteral("1.12"));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("ATENÇÃO. Não foi encontrado o documento com o número anterior. "
                                                      "Nº 119 desta operação.\rConfirma a impressão do documento ?"));
    EXPECT_EQ(proximo(902), QStringLiteral("120"));
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("0"));
    EXPECT_EQ(coluna(1, "ID_ST_NF"), QStringLiteral("2"));
    EXPECT_TRUE(layouts.isEmpty());

    // Another workstation takes 120 while the question is open: No leaves
    // the counter as that one left it.
    Script::uninstall();
    platform::ui::setMessagePresenter([this](const platform::ui::ShownMessage& m, int) {
        if (m.icon != platform::ui::Icon::Question)
            return int(platform::ui::Ok);
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.setOptions({});
        EXPECT_EQ(shell::ReservaProximoNumero(1, 902, QStringLiteral("1"), outra), 120);
        outra.disconnect();
        return int(platform::ui::No);
    });
    r = imprime(1);
    Script::install();
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(proximo(902), QStringLiteral("121"));

    // Yes prints with 121 (120 is the other's).
    Script::queueAnswer(platform::ui::Yes);
    Script::queueAnswer(platform::ui::Yes);
    r = imprime(1);
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("121"));
}

TEST_F(Impressao, DuplicateNumbersWarnOnReservationAndRefuseBeforePrinting)
{
    // Another document already holds the number reserved now: a warning,
    // then the check after the save refuses; the number stays taken.
    documento(119, 21, 3, 119);
    documento(120, 21, 3, 120);
    documento(1, 21, 2, 0);
    numeracao(902, 120);
    auto r = imprime(1);
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(r.acao.passo, QStringLiteral("1.16"));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Já existe um documento com esta numeração. Nº 120"),
                                     QStringLiteral("Operação não realizada. Já existe um outro documento lançado com esta "
                                                    "mesma Nossa Zodurad, Série, Número e Modelo de Impressão.")}));
    EXPECT_EQ(proximo(902), QStringLiteral("121"));
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("120"));
    EXPECT_EQ(coluna(1, "ID_ST_NF"), QStringLiteral("2"));
    EXPECT_TRUE(layouts.isEmpty());

    // A document numbered by hand with another's number: no reservation,
    // the same refusal.
    Script::clearShown();
    documento(2, 21, 2, 77);
    documento(3, 21, 3, 77);
    r = imprime(2);
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(textos().size(), 1);
    EXPECT_EQ(proximo(902), QStringLiteral("121"));

    // The same number under another print model is no duplicate.
    EXPECT_EQ(ExisteNumeroDocumento(2, 1, QStringLiteral("1"), 77, QStringLiteral("NF28")), 1);
    EXPECT_EQ(ExisteNumeroDocumento(2, 1, QStringLiteral("1"), 77, QStringLiteral("NF1")), 0);
    EXPECT_EQ(ExisteNumeroDocumento(2, 1, QStringLiteral("2"), 77, QStringLiteral("NF28")), 0);
    EXPECT_EQ(ExisteNumeroDocumento(3, 1, QStringLiteral("1"), 77, QStringLiteral("NF28")), 1);
}

TEST_F(Impressao, ReprintArchiveAndModelNF1)
{
    // Reprint: one copy whatever the model says, no numbering.
    documento(1, 21, 3, 55);
    numeracao(902, 200);
    Script::queueAnswer(platform::ui::Yes);
    auto r = imprime(1, AcaoImprimir::Reimprimir);
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(layouts, QStringList{QStringLiteral("1:NF28x1")});
    EXPECT_EQ(proximo(902), QStringLiteral("200"));
    EXPECT_EQ(coluna(1, "NR_NOTA_FISCAL"), QStringLiteral("55"));
    EXPECT_EQ(coluna(1, "ID_ST_NF"), QStringLiteral("3"));

    // Archive: a type that prints nothing becomes ARQUIVADO.
    documento(2, 24, 2, 0);
    r = imprime(2, AcaoImprimir::Arquivar);
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(coluna(2, "ID_ST_NF"), QStringLiteral("5"));
    EXPECT_EQ(coluna(2, "NR_NOTA_FISCAL"), QStringLiteral("0"));

    // NF1: numbered and confirmed, but no layout runs and the situation
    // stays; the user is told the number and why.
    layouts.clear();
    documento(3, 20, 2, 0);
    numeracao(901, 1);
    Script::queueAnswer(platform::ui::Yes);
    Script::clearShown();
    r = imprime(3);
    EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
    EXPECT_EQ(textos().value(1), QStringLiteral("Documento Nº 1, série 1 não foi impresso: o modelo NF1 não tem impressão "
                                                "nesta versão do sistema."));
    EXPECT_TRUE(layouts.isEmpty());
    EXPECT_FALSE(r.estado.bImpressaoOk);
    EXPECT_EQ(coluna(3, "NR_NOTA_FISCAL"), QStringLiteral("1"));
    EXPECT_EQ(coluna(3, "ID_ST_NF"), QStringLiteral("2"));
    EXPECT_EQ(Script::pendingAnswers(), 0);

    // A refused confirmation keeps the reserved number.
    documento(4, 20, 2, 0);
    documento(5, 20, 3, 1);
    Script::queueAnswer(platform::ui::No);
    r = imprime(4);
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(r.acao.passo, QStringLiteral("1.20"));
    EXPECT_EQ(coluna(4, "NR_NOTA_FISCAL"), QStringLiteral("2"));
    EXPECT_EQ(proximo(901), QStringLiteral("3"));
    EXPECT_EQ(coluna(4, "ID_ST_NF"), QStringLiteral("2"));
}

TEST_F(Impressao, RefusalsWriteNothingAndKeepTheSituation)
{
    struct Caso {
        const char* nome;
        int nat;
        int situacao;
        const char* extra;
        int proximoNum;  // -1: no numbering row
        FimAcao calculo;
        FimAcao fim;
        const char* passo;
        const char* mensagem;  // empty: none
    };
    const Caso casos[] = {
        {"no numbering row", 21, 2, "", -1, FimAcao::Concluida, FimAcao::Abortada, "1.10",
         "Este documento não pode ser impresso.\rInclua este tipo de documento na tabela de numeração de documentos."},
        {"next number 0", 21, 2, "", 0, FimAcao::Concluida, FimAcao::Abortada, "1.10",
         "Este documento não pode ser impresso.\rInforme o próximo número na tabela de numeração de documentos."},
        {"products value differs", 21, 2, "VL_PRODUTOS = 10", 120, FimAcao::Concluida, FimAcao::Abortada, "1.06",
         "O valor dos Produtos do documento não confere."},
        {"type without model", 25, 2, "", 120, FimAcao::Concluida, FimAcao::Parada, "1.10",
         "Modelo de Documento não encontrado"},
        {"calculation stopped", 21, 1, "", 120, FimAcao::Parada, FimAcao::Parada, "1.00", ""},
        {"calculation aborted", 21, 6, "", 120, FimAcao::Abortada, FimAcao::Abortada, "1.00", ""},
    };
    int id = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"TAB_NUM_DOCUMENTO"});
        if (c.proximoNum >= 0)
            numeracao(902, c.proximoNum);
        ++id;
        documento(id, c.nat, c.situacao, 0, c.extra);
        Script::clearShown();
        layouts.clear();
        renumeradas.clear();
        bool calculou = false;
        const auto r = imprime(id, AcaoImprimir::Imprimir, [&] {
            calculou = true;
            return c.calculo;
        });
        EXPECT_EQ(calculou, c.situacao != 2);
        EXPECT_EQ(r.acao.fim, c.fim);
        EXPECT_EQ(r.acao.passo, QString::fromUtf8(c.passo));
        EXPECT_EQ(textos().join(QLatin1Char('|')), QString::fromUtf8(c.mensagem));
        if (c.proximoNum >= 0) {
            EXPECT_EQ(proximo(902), QString::number(c.proximoNum));
        }
        EXPECT_EQ(coluna(id, "NR_NOTA_FISCAL"), QStringLiteral("0"));
        EXPECT_EQ(coluna(id, "ID_ST_NF"), QString::number(c.situacao));
        EXPECT_EQ(coluna(id, "HR_IMPRESSAO"), QStringLiteral("null"));
        EXPECT_TRUE(layouts.isEmpty());
        EXPECT_TRUE(renumeradas.isEmpty());
        EXPECT_EQ(dm->IBQ_NF_Comercio.state(), platform::db::DataSetState::Browse);
    }
}

TEST_F(Impressao, ElectronicInvoiceByItsRequestState)
{
    struct Caso {
        const char* nome;
        int forma;            // emission form option
        const char* chave;
        const char* protocolo;
        int status;
        const char* chamadas;
        const char* situacao;
        bool acionado;
    };
    const Caso casos[] = {
        {"key and protocol", 990001, "3525", "135", 100, "danfe", "2", false},
        {"contingency with key and protocol", 990005, "3525", "135", 100, "danfe", "3", false},
        {"status 204", 990001, "3525", "", 204, "consulta:3525|detalhes", "2", true},
        {"no answer yet", 990001, "", "", 0, "solicitacao:0|detalhes", "2", true},
    };
    QStringList chamadas;
    auto& d = impressaoDocumentos();
    d.imprimeDANFE = [&](int) {
        chamadas << QStringLiteral("danfe");
        return true;
    };
    d.geraConsultaSituacaoNFe = [&](const QString& chave) {
        chamadas << QStringLiteral("consulta:") + chave;
        return true;
    };
    d.geraSolicitacaoNFe = [&](int, bool xml) {
        chamadas << QStringLiteral("solicitacao:%1").arg(xml ? 1 : 0);
        return true;
    };
    d.mostraDetalhesNFe = [&](int) { chamadas << QStringLiteral("detalhes"); };
    int monitores = 0;
    monitorDocumentosFiscais().IniciarMonitorDANFE = [&](int empresa) {
        EXPECT_EQ(empresa, 1);
        ++monitores;
        return true;
    };
    int id = 30;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        chamadas.clear();
        Script::clearShown();
        ++id;
        documento(id, 23, 2, 900 + id, "ID_MODELO_DOC = 904, ID_MODELO_DOC_FISCAL = 55");
        fixtures::sql(QStringLiteral("insert into MOV_NFE (ID_NF_COMERCIO, ID_FORMA_EMISSAO_NFE, CD_CHAVE_ACESSO_NFE, "
                                     "NO_PROTOCOLO_NFE, CD_ST_NFE) values (%1, %2, '%3', '%4', %5)")
                          .arg(id)
                          .arg(c.forma)
                          .arg(QLatin1String(c.chave), QLatin1String(c.protocolo))
                          .arg(c.status));
        const auto r = imprime(id);
        EXPECT_EQ(r.acao.fim, FimAcao::Concluida);
        EXPECT_EQ(chamadas.join(QLatin1Char('|')), QString::fromUtf8(c.chamadas));
        EXPECT_EQ(coluna(id, "ID_ST_NF"), QString::fromUtf8(c.situacao));
        EXPECT_EQ(r.estado.bImprimirNfeAcionado, c.acionado);
        EXPECT_TRUE(Script::shown().empty()) << textos().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(monitores, 4);

    // The transmitter's folders unusable: the print ends before anything.
    monitorDocumentosFiscais().IniciarMonitorDANFE = [](int) { return false; };
    chamadas.clear();
    documento(40, 23, 2, 940, "ID_MODELO_DOC = 904, ID_MODELO_DOC_FISCAL = 55");
    auto r = imprime(40);
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(r.acao.passo, QStringLiteral("1.07"));
    EXPECT_TRUE(chamadas.isEmpty());
    // Without the transmitter check at all the user is told so.
    monitorDocumentosFiscais().IniciarMonitorDANFE = nullptr;
    Script::clearShown();
    r = imprime(40);
    EXPECT_EQ(r.acao.fim, FimAcao::Abortada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("O monitor de NF-e ainda não está disponível nesta versão do sistema.")});
}

TEST_F(Impressao, NSUOfModelNF18)
{
    struct Caso {
        const char* nome;
        const char* emissao;  // SQL date
        const char* nsusUsados;
        const char* mensagem;
        const char* nsuDoc;
        const char* proximoNsu;
    };
    const Caso casos[] = {
        {"emission not today", "current_date - 1", "6", "Data de emissão deve ser igual a data de hoje !", "0", "7"},
        {"NSU used", "current_date", "6,7", "NSU já foi utilizado.", "0", "7"},
        {"next NSU used", "current_date", "6,8", "O próximo NSU já foi utilizado.", "0", "7"},
        {"previous NSU missing", "current_date", "", "O NSU anterior não foi encontrado.", "0", "7"},
        {"taken", "current_date", "6", "", "7", "8"},
    };
    int id = 50;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO"});
        fixtures::sql({"update CAD_PESSOA set NO_PROXIMO_NSU = 7 where ID_PESSOA = 1"});
        int outro = 100;
        for (const QString& n : QString::fromLatin1(c.nsusUsados).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            ++outro;
            documento(outro, 22, 3, outro, QStringLiteral("NO_NSU = %1").arg(n).toUtf8().constData());
        }
        ++id;
        documento(id, 22, 2, 500 + id, (QStringLiteral("DT_EMISSAO = ") + QLatin1String(c.emissao)).toUtf8().constData());
        Script::clearShown();
        Script::queueAnswer(platform::ui::Yes);  // the confirmation of NF18
        const auto r = imprime(id);
        EXPECT_EQ(Script::pendingAnswers(), 0);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(r.acao.fim, mensagem.isEmpty() ? FimAcao::Concluida : FimAcao::Abortada);
        if (!mensagem.isEmpty()) {
            EXPECT_EQ(Script::shown().back().text, mensagem);
        }
        EXPECT_EQ(coluna(id, "NO_NSU"), QString::fromLatin1(c.nsuDoc));
        EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select NO_PROXIMO_NSU from CAD_PESSOA where ID_PESSOA = 1")),
                  QString::fromLatin1(c.proximoNsu));
    }
}

}  // namespace
