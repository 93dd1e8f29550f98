#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnRegrasNumeracao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

QString leNumeracao(const QString& sql)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction, sql, {}, QString());
}

// The parameters name company 7001 and NF-e environment 2; print models 801
// (document kind 8) and 802 (kind 4); user 7 edits.
class RegrasNumeracao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "update TAB_PARAMETRO set ID_EMPRESA = 7001, ID_AMBIENTE_NFE = 2 where ID_PARAMETRO = 1",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (7001, 'Loja', 'LOJA', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (801, 'X8', 'Tipo oito', 1, 1, 8)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (802, 'NF', 'Nota', 1, 1, 4)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        data::InstalaRegrasNumeracao(*dm);
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Runs a save or delete as the toolbar does; the texts shown, and
    // whether it was refused.
    template <class Passo>
    QStringList executa(Passo passo, bool* recusado)
    {
        Script::clearShown();
        *recusado = false;
        try {
            passo();
        } catch (const platform::SilentAbort&) {
            *recusado = true;
        }
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    DataSet& inutil() { return dm->IBQ_InutilizacaoNumeracaoNfe; }
    void novaInutilizacao(int inicial, QVariant final)
    {
        inutil().open();
        inutil().append();
        inutil().setFieldValue(QStringLiteral("NO_SERIE_NFE"), 1);
        inutil().setFieldValue(QStringLiteral("NO_NFE_INICIAL"), inicial);
        inutil().setFieldValue(QStringLiteral("NO_NFE_FINAL"), final);
    }
    QStringList grava(bool* recusado)
    {
        return executa(
            [this] {
                inutil().post();
                inutil().applyUpdates();
            },
            recusado);
    }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasNumeracao, ANewVoidingRequestTakesTheParametersTodayAndTheStandardMotive)
{
    novaInutilizacao(150, QVariant());
    auto& ds = inutil();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 7001);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_AMBIENTE_NFE")).asInteger(), 2);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DT_INUTIL")).value().toDate(), shared::hoje());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_MOTIVO_INUTIL")).asString(),
              QStringLiteral("Ocorreu uma falha no sistema que pulou a sequencia de numeracao"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_LOG_INC")).asInteger(), 7);
    EXPECT_FALSE(ds.fieldByName(QStringLiteral("DH_LOG_INC")).isNull());
    EXPECT_GT(ds.fieldByName(QStringLiteral("ID_NFE_INUTIL")).asInteger(), 0) << "the key comes from the generator";
}

TEST_F(RegrasNumeracao, TheNumbersAreCheckedInOrderAndASingleNumberIsVoidedAlone)
{
    struct Caso {
        const char* nome;
        int inicial;
        QVariant final;
        const char* mensagem;  // null: saved
        const char* gravado;
    };
    const Caso casos[] = {
        {"soInicial", 150, QVariant(), nullptr, "150-150"},
        {"finalZero", 150, 0, nullptr, "150-150"},
        {"iguais", 150, 150, nullptr, "150-150"},
        {"faixa", 150, 160, nullptr, "150-160"},
        {"finalMenor", 150, 149, "O número final não pode ser menor que o número inicial", nullptr},
        // The empty final takes the initial first, so the initial's message wins.
        {"semNumeros", 0, QVariant(), "Informe o número inicial", nullptr},
        {"inicialZero", 0, 5, "Informe o número inicial", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novaInutilizacao(c.inicial, c.final);
        bool recusado = false;
        const QStringList textos = grava(&recusado);
        if (c.mensagem) {
            EXPECT_TRUE(recusado);
            EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(inutil().state(), DataSetState::Insert) << "the row keeps what was typed";
            inutil().cancel();
        } else {
            ASSERT_FALSE(recusado) << textos.join(QLatin1Char('|')).toStdString();
            const int id = inutil().fieldByName(QStringLiteral("ID_NFE_INUTIL")).asInteger();
            EXPECT_EQ(leNumeracao(QStringLiteral("select NO_NFE_INICIAL || '-' || NO_NFE_FINAL || ':' || ID_LOG_ALT"
                                                 " from MOV_NFE_INUTIL where ID_NFE_INUTIL = %1")
                                      .arg(id)),
                      QString::fromLatin1(c.gravado) + QStringLiteral(":7"));
        }
        inutil().close();
    }
}

TEST_F(RegrasNumeracao, OnlyNewAndRejectedRequestsAreDeleted)
{
    struct Caso {
        const char* nome;
        const char* identificador;  // null: never sent
        QVariant resposta;
        bool excluido;
    };
    const Caso casos[] = {
        {"nova", nullptr, QVariant(), true},
        {"enviadaSemResposta", "ID41", QVariant(), false},
        {"pendente", "ID41", 0, false},
        {"aceita", "ID41", 102, false},
        {"rejeitada", "ID41", 204, true},
    };
    int chave = 900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++chave;
        platform::db::exec(shared::mainConnection().IBTransaction,
                           QStringLiteral("insert into MOV_NFE_INUTIL (ID_NFE_INUTIL, ID_EMPRESA, ID_AMBIENTE_NFE, DT_INUTIL,"
                                          " NO_SERIE_NFE, NO_NFE_INICIAL, NO_NFE_FINAL, DS_MOTIVO_INUTIL, CD_IDENTIFICADOR,"
                                          " CD_RESPOSTA) values (:id, 7001, 2, current_date, 1, 10, 10, 'x', :ident, :resposta)"),
                           {{"id", chave},
                            {"ident", c.identificador ? QVariant(QString::fromLatin1(c.identificador)) : QVariant()},
                            {"resposta", c.resposta}});
        inutil().close();
        inutil().open();
        ASSERT_TRUE(inutil().locate(QStringLiteral("ID_NFE_INUTIL"), chave));
        bool recusado = false;
        const QStringList textos = executa(
            [this] {
                inutil().remove();
                inutil().applyUpdates();
            },
            &recusado);
        EXPECT_EQ(!recusado, c.excluido);
        EXPECT_EQ(leNumeracao(QStringLiteral("select count(*) from MOV_NFE_INUTIL where ID_NFE_INUTIL = %1").arg(chave)),
                  c.excluido ? QStringLiteral("0") : QStringLiteral("1"));
        if (!c.excluido) {
            EXPECT_EQ(textos, QStringList{QStringLiteral("A exclusão é permitida apenas quando a situação for NOVA ou REJEITADA.")});
        }
    }
}

TEST_F(RegrasNumeracao, ANumberingRowProposesTheCompanyAndModelsOfKind8KeepNoSeries)
{
    struct Caso {
        const char* nome;
        int modelo;
        const char* gravado;
    };
    const Caso casos[] = {
        {"tipo8", 801, "7001:801:<null>"},
        {"outroTipo", 802, "7001:802:1"},
    };
    auto& ds = dm->IBQ_Num_Documento;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ds.open();
        ds.append();
        EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 7001);
        ds.setFieldValue(QStringLiteral("ID_MODELO_DOC"), c.modelo);
        ds.setFieldValue(QStringLiteral("DS_SERIE_NF"), QStringLiteral("1"));
        ds.setFieldValue(QStringLiteral("NO_PROXIMO_NUM"), 10);
        ds.post();
        ds.applyUpdates();
        EXPECT_EQ(leNumeracao(QStringLiteral("select ID_EMPRESA || ':' || ID_MODELO_DOC || ':' || coalesce(trim(DS_SERIE_NF), '<null>')"
                                             " from TAB_NUM_DOCUMENTO where ID_MODELO_DOC = %1")
                                  .arg(c.modelo)),
                  QString::fromLatin1(c.gravado));
        ds.close();
    }
}

}  // namespace
