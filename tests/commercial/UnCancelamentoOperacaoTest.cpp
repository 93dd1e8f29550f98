#include "Fixtures.h"

#include "commercial/UnCancelamentoOperacao.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using commercial::FimAcao;
using platform::ui::Icon;
using platform::ui::Script;

namespace {

const QDate kHoje(2025, 3, 10);

// The screen side: answers the acknowledgement and the cancellation window
// as told and records what was asked of it.
struct TelaFalsa : commercial::TelaCancelamento {
    bool ciente = true;
    bool cancela = true;
    QStringList chamadas;
    bool PcMsgCiente(const QString& acao) override
    {
        chamadas << QStringLiteral("ciente:") + acao;
        return ciente;
    }
    bool abreCancelamento(int id, bool nfe) override
    {
        chamadas << QStringLiteral("cancelamento:%1:%2").arg(id).arg(nfe ? "nfe" : "outro");
        return cancela;
    }
    void abreDetalhes(int id, bool nfe) override
    {
        chamadas << QStringLiteral("detalhes:%1:%2").arg(id).arg(nfe ? "nfe" : "nfse");
    }
};

// Issued documents of company 1: an NF-e with its access key (1), a
// document of print model 1 (2), an NFS-e (3).
class Cancelamento : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        carrega();
        Script::install();
    }
    static void carrega()
    {
        fixtures::limpa({"MOV_ARMAZENA", "MOV_NFE", "MOV_NF_COMERCIO"});
        for (const auto& [id, modelo] : {std::pair{1, 55}, std::pair{2, 1}, std::pair{3, 99}})
            documento(id, modelo, "2025-03-10");
        fixtures::sql({
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE)"
            " values (1, 1, 'NFe35250300000000000191550010000001231000000010')",
        });
        // The deadline of the NF-e is set (it was never authorised: no time check).
        fixtures::sql({"update TAB_PARAMETRO set QT_HORAS_CANCELAR = 24"});
        fixtures::commit();
    }
    void TearDown() override
    {
        commercial::setServicosCancelamento({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void documento(int id, int modelo, const char* emissao, const char* extra = "")
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL,"
                                     " DS_SERIE_NF, NR_NOTA_FISCAL) values (%1, 1, 1, 2, 3, '%2', %3, '1', %4)")
                          .arg(id)
                          .arg(QLatin1String(emissao))
                          .arg(modelo)
                          .arg(100 + id));
        if (*extra)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2")
                              .arg(QLatin1String(extra))
                              .arg(id));
    }

    static QString documentos()
    {
        return fixtures::linhas(QStringLiteral("select * from mov_nf_comercio order by id_nf_comercio")) + QLatin1Char('#')
               + fixtures::linhas(QStringLiteral("select * from mov_nfe order by id_nfe"));
    }
};

}  // namespace

TEST_F(Cancelamento, EachRefusalTellsWhyAndLeavesTheDocumentAsItWas)
{
    struct Caso {
        const char* nome;
        QStringList preparo;
        int documento;
        const char* texto;  // nullptr: ends without a message
        Icon icone;
        const char* titulo;
        FimAcao fim;
        const char* passo;
        bool perguntou;  // the acknowledgement was asked
    } casos[] = {
        {"nfe_key_empty", {"update mov_nfe set cd_chave_acesso_nfe = '' where id_nfe = 1"}, 1,
         "Não permite cancelar uma NF-e sem a chave de acesso", Icon::Error, "Aviso do Sistema", FimAcao::Abortada,
         "CD.02", false},
        {"nfe_latest_request_without_key",
         {"insert into mov_nfe (id_nfe, id_nf_comercio, cd_chave_acesso_nfe) values (2, 1, null)"}, 1,
         "Não permite cancelar uma NF-e sem a chave de acesso", Icon::Error, "Aviso do Sistema", FimAcao::Abortada,
         "CD.02", false},
        {"nfe_without_request", {"delete from mov_nfe"}, 1, "Não permite cancelar uma NF-e sem a chave de acesso",
         Icon::Error, "Aviso do Sistema", FimAcao::Abortada, "CD.02", false},
        {"dated_tomorrow", {"update mov_nf_comercio set dt_emissao = '2025-03-11' where id_nf_comercio = 2"}, 2,
         "Não permite cancelar um documento com data de emissão futura.", Icon::Error, "Aviso do Sistema",
         FimAcao::Abortada, "CD.03", false},
        {"storage_document", {"insert into mov_armazena (id_armazena, id_nf_comercio) values (7, 2)"}, 2,
         "Cancelamento não permitido porque existe um Doc Armazenagem vinculado a esta operação. Se necessário, "
         "utilize o botão Excluir Doc Armazenagem da aba 9 Controle.",
         Icon::Error, "Aviso do sistema", FimAcao::Abortada, "CD.04", false},
        {"copy_checks_integrity",
         {"update mov_nf_comercio set dh_duplicado = '2025-03-01 10:00:00' where id_nf_comercio = 2",
          "insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente,"
          " id_st_nf, dt_emissao, id_modelo_doc_fiscal, ds_serie_nf, nr_nota_fiscal, id_nf_comercio_origem,"
          " st_verificar_integridade_doc) values (9, 1, 1, 2, 1, '2025-03-05', 1, 'U', 4321, 2, 'S')"},
         2,
         "Cancelamento Não Permitido. Existe verificação de integridade com o documento Emissão : 05/03/2025 Série : U "
         "Nº: 4321",
         Icon::Warning, "Aviso do Sistema", FimAcao::Abortada, "CD.08", true},
        {"origin_checks_integrity",
         {"update mov_nf_comercio set st_verificar_integridade_doc = 'S', id_nf_comercio_origem = 3"
          " where id_nf_comercio = 2"},
         2,
         "Cancelamento Não Permitido. Existe verificação de integridade com o documento Emissão : 10/03/2025 Série : 1 "
         "Nº: 103",
         Icon::Warning, "Aviso do Sistema", FimAcao::Abortada, "CD.08", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute(c.preparo);
        fixtures::commit();
        const QString antes = documentos();
        Script::clearShown();
        TelaFalsa tela;
        const commercial::ResultadoAcao r = commercial::CancelaDocumento(c.documento, tela, kHoje);
        EXPECT_EQ(r.fim, c.fim);
        EXPECT_EQ(r.passo, QLatin1String(c.passo));
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.texto));
        EXPECT_EQ(Script::shown()[0].icon, c.icone);
        EXPECT_EQ(Script::shown()[0].title, QLatin1String(c.titulo));
        EXPECT_EQ(tela.chamadas, c.perguntou ? QStringList{QStringLiteral("ciente:cancelamentodoc")} : QStringList{})
            << "no window opened";
        EXPECT_EQ(documentos(), antes);
        EXPECT_EQ(fixtures::le(QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = %1")
                                   .arg(c.documento)),
                  QStringLiteral("3"));
        carrega();
    }
}

TEST_F(Cancelamento, IntegrityLinksThatDoNotAskForCheckingLetItGoOn)
{
    fixtures::sql({
        // a copy that does not ask for checking; an origin link without the document's own flag
        "update mov_nf_comercio set dh_duplicado = '2025-03-01 10:00:00' where id_nf_comercio = 2",
        "insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente,"
        " id_st_nf, dt_emissao, id_modelo_doc_fiscal, id_nf_comercio_origem, st_verificar_integridade_doc)"
        " values (9, 1, 1, 2, 1, '2025-03-05', 1, 2, 'N')",
        "update mov_nf_comercio set id_nf_comercio_origem = 9 where id_nf_comercio = 2",
        // an origin that no longer exists
        "update mov_nf_comercio set st_verificar_integridade_doc = 'S', id_nf_comercio_origem = 77"
        " where id_nf_comercio = 3",
    });
    fixtures::commit();
    for (int id : {2, 3}) {
        SCOPED_TRACE(id);
        TelaFalsa tela;
        EXPECT_EQ(commercial::CancelaDocumento(id, tela, kHoje).fim, FimAcao::Concluida);
        EXPECT_TRUE(Script::shown().empty());
    }
}

TEST_F(Cancelamento, LeavingWithoutCancellingEndsQuietly)
{
    const QString antes = documentos();
    TelaFalsa tela;
    tela.ciente = false;
    const commercial::ResultadoAcao r = commercial::CancelaDocumento(1, tela, kHoje);
    EXPECT_EQ(r.fim, FimAcao::Abortada);
    EXPECT_EQ(r.passo, QStringLiteral("CD.07"));
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(tela.chamadas, QStringList{QStringLiteral("ciente:cancelamentodoc")}) << "no window opened";
    EXPECT_EQ(documentos(), antes);
}

TEST_F(Cancelamento, TheTransmittersParametersAreCheckedForAnNFeOnly)
{
    QList<QPair<int, int>> perguntas;
    bool validos = false;
    commercial::setServicosCancelamento({[&](int empresa, int modo) {
        perguntas << qMakePair(empresa, modo);
        return validos;
    }});
    TelaFalsa tela;
    const commercial::ResultadoAcao r = commercial::CancelaDocumento(1, tela, kHoje);
    EXPECT_EQ(r.fim, FimAcao::Parada);
    EXPECT_EQ(r.passo, QStringLiteral("CD.06"));
    EXPECT_TRUE(tela.chamadas.isEmpty());
    EXPECT_EQ(perguntas, (QList<QPair<int, int>>{{1, 1}}));

    perguntas.clear();
    EXPECT_EQ(commercial::CancelaDocumento(2, tela, kHoje).fim, FimAcao::Concluida);
    EXPECT_TRUE(perguntas.isEmpty()) << "not an NF-e";

    validos = true;
    EXPECT_EQ(commercial::CancelaDocumento(1, tela, kHoje).fim, FimAcao::Concluida);
}

TEST_F(Cancelamento, HandsOverToTheCancellationWindowAndThenToTheDetails)
{
    struct Caso {
        const char* nome;
        int documento;
        bool cancela;
        QStringList chamadas;
    } casos[] = {
        {"nfe_cancelled", 1, true,
         {"ciente:cancelamentodoc", "cancelamento:1:nfe", "detalhes:1:nfe"}},
        {"nfse_cancelled", 3, true,
         {"ciente:cancelamentodoc", "cancelamento:3:outro", "detalhes:3:nfse"}},
        {"other_model_cancelled", 2, true, {"ciente:cancelamentodoc", "cancelamento:2:outro"}},
        {"nfe_window_left", 1, false, {"ciente:cancelamentodoc", "cancelamento:1:nfe"}},
        // emitted today: not in the future
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaFalsa tela;
        tela.cancela = c.cancela;
        const commercial::ResultadoAcao r = commercial::CancelaDocumento(c.documento, tela, kHoje);
        EXPECT_EQ(r.fim, FimAcao::Concluida);
        EXPECT_EQ(tela.chamadas, c.chamadas);
        EXPECT_TRUE(Script::shown().empty());
    }
}
