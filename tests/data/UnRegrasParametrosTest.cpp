#include "data/UnDmDezeridi.h"
#include "data/UnRegrasParametros.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSegredo.h"
#include "shell/UnSenha.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

QString primeiro(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

struct TelaTeste : data::TelaParametros {
    int vendaExterna = 0;
    void mostraVendaExterna() override { ++vendaExterna; }
};

// The parameters row of the template, edited by user 7; the change log also
// marks the token (as a careless configuration could) to show it is kept out.
class RegrasParametros : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        shell::setPasswordHashCost(shell::PasswordHashCost::Minimum);
        testsupport::execute({
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) "
            "values (900, 9, 'DS_TOKEN_APP_FORCA_VENDA', 'Token', 'S', 'S')",
            "insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) "
            "values (901, 9, 'DS_SENHA_EXC_PRO', 'Senha', 'S', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        data::setTelaParametros(&tela);
        dm = std::make_unique<TDmDezeridi>();
        data::InstalaRegrasParametros(*dm);
        dm->IBQ_Parametros.open();
        dm->IBQ_Parametros.edit();
    }

    void TearDown() override
    {
        dm.reset();
        data::setTelaParametros(nullptr);
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    void poe(const char* campo, const QVariant& valor) { dm->IBQ_Parametros.setFieldValue(QString::fromLatin1(campo), valor); }
    QString valor(const char* campo) { return dm->IBQ_Parametros.fieldByName(QString::fromLatin1(campo)).asString(); }

    // Posts and applies as the parameters form saves; the texts shown, and
    // whether the post was refused.
    QStringList grava(bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            dm->IBQ_Parametros.post();
            dm->IBQ_Parametros.applyUpdates();
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        if (recusado)
            *recusado = abortou;
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    TelaTeste tela;
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasParametros, PastasTerminamComSeparador)
{
    struct Caso {
        const char* nome;
        const char* campo;
        QVariant digitado;
        QVariant gravado;
    };
    const Caso casos[] = {
        {"semBarra", "NM_CAMINHO_RAIZ_NFE", QStringLiteral("C:\\NFe"), QStringLiteral("C:\\NFe\\")},
        {"comBarra", "NM_PASTA_CTE", QStringLiteral("C:\\CTe\\"), QStringLiteral("C:\\CTe\\")},
        {"comBarraDestaMaquina", "NM_CAMINHO_RAIZ_MDFE", QStringLiteral("/srv/mdfe/"), QStringLiteral("/srv/mdfe/")},
        // A folder of this machine gets its separator, never a "\" after it.
        {"pastaDestaMaquina", "NM_CAMINHO_RAIZ_NFSE", QStringLiteral("/home/loja/nfse"), QStringLiteral("/home/loja/nfse/")},
        {"vazia", "NM_PASTA_EDI", QString(), QVariant()},
        {"emBranco", "NM_PASTA_EMAIL", QStringLiteral("   "), QStringLiteral("   ")},
        {"ftp", "NM_PASTA_ARQUIVO_FTP", QStringLiteral("\\\\srv\\ftp"), QStringLiteral("\\\\srv\\ftp\\")},
        {"naoEPasta", "NM_PASTA_PEDIDO_LOJA", QStringLiteral("C:\\Loja"), QStringLiteral("C:\\Loja")},
    };
    for (const Caso& c : casos)
        poe(c.campo, c.digitado);
    bool recusado = true;
    grava(&recusado);
    ASSERT_FALSE(recusado);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(primeiro(QStringLiteral("select %1 from TAB_PARAMETRO where ID_PARAMETRO = 1").arg(QLatin1String(c.campo))),
                  c.gravado.toString());
    }
    EXPECT_EQ(primeiro(QStringLiteral("select ST_HORARIO_DE_VERAO from TAB_PARAMETRO")), QStringLiteral("N"));
}

TEST_F(RegrasParametros, AppForcaVendasRecusaNaOrdemEMostraAPagina)
{
    struct Passo {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    };
    const Passo passos[] = {
        {"ID_EMPRESA_APP_FORCA_VENDA", 5, "Informe a Nossa Zodurad para operações com o APP Força de Vendas"},
        {"ID_NAT_OPER_SUG_OP_COM_APP_VEND", 3, "Informe a Natureza de Operação para Pedido do APP Força de Vendas"},
        {"DS_TOKEN_APP_FORCA_VENDA", QStringLiteral("tok-123"), "Informe o Token da Zodurad para operações com o APP Força de Vendas"},
    };
    poe("ST_SINCRONIZAR_APP_FORCA_VENDA", QStringLiteral("S"));
    poe("NM_CAMINHO_RAIZ_NFE", QStringLiteral("C:\\X"));
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.campo);
        bool recusado = false;
        const QStringList textos = grava(&recusado);
        EXPECT_TRUE(recusado);
        EXPECT_EQ(textos, QStringList{QString::fromUtf8(p.mensagem)});
        EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
        // Nothing written, the user's values kept in edit.
        EXPECT_EQ(dm->IBQ_Parametros.state(), DataSetState::Edit);
        EXPECT_EQ(primeiro(QStringLiteral("select coalesce(ST_SINCRONIZAR_APP_FORCA_VENDA, '') from TAB_PARAMETRO")), QString());
        poe(p.campo, p.valor);
    }
    EXPECT_EQ(tela.vendaExterna, 3);
    bool recusado = true;
    grava(&recusado);
    EXPECT_FALSE(recusado);
    EXPECT_EQ(shared::decifraSegredo(primeiro(QStringLiteral("select DS_TOKEN_APP_FORCA_VENDA from TAB_PARAMETRO"))), QStringLiteral("tok-123"));
}

TEST_F(RegrasParametros, SegredosFicamForaDoLogESenhasViramHash)
{
    poe("DS_TOKEN_APP_FORCA_VENDA", QStringLiteral("segredo-do-app"));
    poe("DS_SENHA_EXC_PRO", QStringLiteral("exclui123"));
    poe("DS_SENHA_CAN_VEN", QStringLiteral("cancela456"));
    poe("DS_SENHA_FTP_FAB", QStringLiteral("ftp789"));
    poe("DS_CSRT_PRODUCAO", QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
    poe("NM_CAMINHO_RAIZ_NFE", QStringLiteral("D:\\NFe"));
    bool recusado = true;
    grava(&recusado);
    ASSERT_FALSE(recusado);

    // The ordinary field is logged; no log row carries a secret.
    EXPECT_EQ(primeiro(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 46")), QStringLiteral("1"));
    for (const char* segredo : {"segredo-do-app", "exclui123", "cancela456", "ftp789", "argon2id", "G8063VRTND"}) {
        SCOPED_TRACE(segredo);
        EXPECT_EQ(primeiro(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where DS_LOG_OBSERVACAO containing '%1' "
                                          "or TX_LOG_CONTROLE containing '%1'")
                               .arg(QLatin1String(segredo))),
                  QStringLiteral("0"));
    }
    // The compared passwords are kept as hashes only; the reversible secrets
    // encrypted, and read back as typed.
    const QString exc = primeiro(QStringLiteral("select DS_SENHA_EXC_PRO from TAB_PARAMETRO"));
    EXPECT_TRUE(exc.startsWith(QLatin1String("$argon2id$")));
    EXPECT_FALSE(exc.contains(QLatin1String("exclui123")));
    EXPECT_TRUE(data::ConfereSenhaParametro(QStringLiteral("DS_SENHA_EXC_PRO"), QStringLiteral("exclui123")));
    EXPECT_FALSE(data::ConfereSenhaParametro(QStringLiteral("DS_SENHA_EXC_PRO"), QStringLiteral("cancela456")));
    EXPECT_TRUE(data::ConfereSenhaParametro(QStringLiteral("DS_SENHA_CAN_VEN"), QStringLiteral("cancela456")));
    EXPECT_FALSE(data::ConfereSenhaParametro(QStringLiteral("DS_SENHA_FTP_FAB"), QStringLiteral("ftp789")));
    for (const char* coluna : {"DS_SENHA_FTP_FAB", "DS_TOKEN_APP_FORCA_VENDA", "DS_CSRT_PRODUCAO"}) {
        SCOPED_TRACE(coluna);
        const QString guardado = primeiro(QStringLiteral("select %1 from TAB_PARAMETRO").arg(QLatin1String(coluna)));
        EXPECT_TRUE(shared::segredoCifrado(guardado));
        EXPECT_FALSE(guardado.contains(QLatin1String("ftp789")) || guardado.contains(QLatin1String("segredo"))
                     || guardado.contains(QLatin1String("G8063")));
    }
    EXPECT_EQ(shared::decifraSegredo(primeiro(QStringLiteral("select DS_CSRT_PRODUCAO from TAB_PARAMETRO"))),
              QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
    EXPECT_EQ(shared::decifraSegredo(primeiro(QStringLiteral("select DS_SENHA_FTP_FAB from TAB_PARAMETRO"))), QStringLiteral("ftp789"));
    EXPECT_EQ(shared::decifraSegredo(primeiro(QStringLiteral("select DS_TOKEN_APP_FORCA_VENDA from TAB_PARAMETRO"))),
              QStringLiteral("segredo-do-app"));
    const QString ftpCifrado = primeiro(QStringLiteral("select DS_SENHA_FTP_FAB from TAB_PARAMETRO"));

    // Saving again without touching the password keeps the same hash.
    dm->IBQ_Parametros.edit();
    poe("NM_PASTA_NFE", QStringLiteral("E:\\XML"));
    grava(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(primeiro(QStringLiteral("select DS_SENHA_EXC_PRO from TAB_PARAMETRO")), exc);
    EXPECT_TRUE(data::ConfereSenhaParametro(QStringLiteral("DS_SENHA_EXC_PRO"), QStringLiteral("exclui123")));
    EXPECT_EQ(primeiro(QStringLiteral("select DS_SENHA_FTP_FAB from TAB_PARAMETRO")), ftpCifrado);

    // A token too long to fit its column once encrypted is refused, nothing written.
    dm->IBQ_Parametros.edit();
    poe("DS_TOKEN_APP_FORCA_VENDA", QString(900, QLatin1Char('t')));
    const QStringList textos = grava(&recusado);
    EXPECT_TRUE(recusado);
    EXPECT_EQ(textos, QStringList{QStringLiteral("O texto informado em Token do APP Força de Vendas é longo demais para ser guardado.")});
    EXPECT_EQ(shared::decifraSegredo(primeiro(QStringLiteral("select DS_TOKEN_APP_FORCA_VENDA from TAB_PARAMETRO"))),
              QStringLiteral("segredo-do-app"));
}

TEST_F(RegrasParametros, SegundaLinhaNaoEEditada)
{
    dm->IBQ_Parametros.cancel();
    testsupport::execute({"insert into TAB_PARAMETRO (ID_PARAMETRO, NM_EMPRESA) values (2, 'Outra')"});
    dm->IBQ_Parametros.close();
    dm->IBQ_Parametros.open();
    EXPECT_EQ(dm->IBQ_Parametros.recordCount(), 1);
    EXPECT_EQ(dm->IBQ_Parametros.fieldByName(QStringLiteral("ID_PARAMETRO")).asInteger(), 1);
    EXPECT_FALSE(data::ConfereSenhaParametro(QStringLiteral("DS_SENHA_EXC_PRO"), QString()));
}

}  // namespace
