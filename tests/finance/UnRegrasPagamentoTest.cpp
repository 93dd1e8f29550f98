#include "data/UnDmDezeridi.h"
#include "finance/UnRegrasPagamento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <optional>

using platform::db::DataSet;
using platform::ui::Script;

namespace {

struct TelaGravada : finance::TelaPlanosPagamento {
    QStringList passos;
    void mostraPagina(int pagina) override { passos << QStringLiteral("pagina %1").arg(pagina); }
    void focaCampo(const QString& nome) override { passos << nome; }
    void PInfoAcimade25parcela() override { passos << QStringLiteral("info"); }
};

class RegrasPagamento : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from TAB_PLANO_PAGTO"),
            QStringLiteral("delete from FIX_TP_PAGTO where ID_TP_PAGTO > 0"),
            QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, ST_SITUACAO_APP)"
                           " values (1, 'A VISTA', 1, 0, '1')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_SITUACAO_APP, ID_GRAVA_DT_EXTRATO)"
                           " values (1, 'BOLETO', '1', 3)"),
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        finance::InstalaRegrasPagamento(*dm);
        finance::setTelaPlanosPagamento(&tela);
        for (DataSet* ds : {&dm->IBQ_PlanoPagamento, &dm->IBQ_FormaPagamento}) {
            ds->open();
            ds->fetchAll();
        }
        tela.passos.clear();
    }
    void TearDown() override
    {
        finance::setTelaPlanosPagamento(nullptr);
        dm.reset();
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void poe(DataSet& ds, const QString& campo, const QVariant& v) { ds.setFieldValue(campo, v); }
    static QString campo(const DataSet& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }

    // Posts; the messages shown, "" when accepted and "recusado" appended
    // when refused.
    static QStringList grava(DataSet& ds)
    {
        Script::clearShown();
        QStringList r;
        try {
            ds.post();
        } catch (const platform::SilentAbort&) {
            r << QStringLiteral("recusado");
        }
        for (const auto& m : Script::shown())
            r.prepend(m.text);
        return r;
    }

    // A new plan of that many installments and days (null: left empty).
    void novoPlano(int parcelas, const QList<QVariant>& dias)
    {
        auto& p = dm->IBQ_PlanoPagamento;
        p.insert();
        poe(p, QStringLiteral("ID_PLANO_PAGTO"), 2);
        poe(p, QStringLiteral("NM_PLANO_PAGTO"), QStringLiteral("PLANO"));
        poe(p, QStringLiteral("QT_PARCELAS"), parcelas);
        for (int j = 0; j < dias.size() && j < 24; ++j)
            poe(p, QStringLiteral("QT_PRAZO%1").arg(j + 1), dias[j]);
    }

    TelaGravada tela;
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasPagamento, NovosPlanoEFormaTomamSeusPadroes)
{
    auto& p = dm->IBQ_PlanoPagamento;
    p.insert();
    EXPECT_EQ(campo(p, "ST_FRETE_ANTECIPADO") + campo(p, "ST_USO_VENDEDOR") + campo(p, "ST_USO_PDV") + campo(p, "ST_IMPOSTO_ANTEC")
                  + campo(p, "ST_MESMO_DIA") + campo(p, "ST_ESTORNA_COMISSAO") + campo(p, "ST_CALC_VALOR1"),
              QStringLiteral("NSNNNNN"));
    EXPECT_EQ(campo(p, "QT_PRAZO1"), QStringLiteral("0"));
    EXPECT_EQ(campo(p, "ID_CALC_VENCTO1"), QStringLiteral("1"));
    EXPECT_EQ(campo(p, "QT_DIAS_ESTORNA_COMISSAO"), QStringLiteral("4"));
    // The note on long plans follows the current plan.
    EXPECT_TRUE(tela.passos.contains(QStringLiteral("info")));

    auto& f = dm->IBQ_FormaPagamento;
    f.insert();
    EXPECT_EQ(campo(f, "ST_USO_PDV") + campo(f, "ST_USO_VENDEDOR") + campo(f, "ST_BLOQUEIO_COMERCIAL") + campo(f, "ST_MOSTRA_DUP_NA_NF")
                  + campo(f, "ST_ENVIAR_EMAIL_AVISO_VENCTO") + campo(f, "ST_PAGTO_GARANTIDO"),
              QStringLiteral("NSNSNN"));
    EXPECT_EQ(campo(f, "ID_GRAVA_DT_EXTRATO"), QStringLiteral("2"));
    EXPECT_EQ(campo(f, "calcGravaDataExtrato"), QStringLiteral("2.Igual à data da baixa"));
    f.cancel();
    EXPECT_EQ(campo(f, "calcGravaDataExtrato"), QStringLiteral("3.Usar Floating da C/C"));
    EXPECT_EQ(finance::TextoGravaDataExtrato(1), QStringLiteral("1.Não preencher"));
    EXPECT_EQ(finance::TextoGravaDataExtrato(4), QString());
}

TEST_F(RegrasPagamento, DiasEParcelasDoPlanoEmOrdem)
{
    QList<QVariant> trinta;  // days 10, 20 ... 240 of installments 1 to 24
    for (int j = 1; j <= 24; ++j)
        trinta << j * 10;
    const QVariant nulo;
    struct Caso {
        int parcelas;
        QList<QVariant> dias;
        QStringList esperado;
        QString foco;
    } casos[] = {
        {3, {30, 60, 60}, {}, {}},
        {3, {30, 60, 45}, {QStringLiteral("O prazo da 3ª parcela não pode ser menor que a 2ª parcela."), QStringLiteral("recusado")},
         QStringLiteral("dbDias3")},
        {3, {30, nulo, 10}, {QStringLiteral("O prazo da 2 ª parcela deve ser maior ou igual a zero."), QStringLiteral("recusado")},
         QStringLiteral("dbDias2")},
        {2, {-1, 10}, {QStringLiteral("O prazo da 1 ª parcela deve ser maior ou igual a zero."), QStringLiteral("recusado")},
         QStringLiteral("dbDias1")},
        {30, trinta, {}, {}},
        {0, {0}, {QStringLiteral("Quantidade de Parcelas deve ser entre 1 e 999"), QStringLiteral("recusado")}, QStringLiteral("dbParcelas")},
        {1000, trinta, {QStringLiteral("Quantidade de Parcelas deve ser entre 1 e 999"), QStringLiteral("recusado")},
         QStringLiteral("dbParcelas")},
    };
    auto& p = dm->IBQ_PlanoPagamento;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parcelas);
        novoPlano(c.parcelas, c.dias);
        tela.passos.clear();
        EXPECT_EQ(grava(p), c.esperado);
        if (!c.foco.isEmpty())
            EXPECT_TRUE(tela.passos.contains(c.foco)) << tela.passos.join(QLatin1Char(',')).toStdString();
        if (c.esperado.isEmpty())
            p.cancelUpdates();
        else
            p.cancel();
    }
    // The day messages go out without the system's title.
    novoPlano(2, {30, 10});
    grava(p);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_NE(Script::shown().front().title, platform::ui::defaultTitle());
    p.cancel();
}

TEST_F(RegrasPagamento, IndicadorNFeEAntecipacao)
{
    struct Caso {
        int parcelas;
        QList<QVariant> dias;
        QVariant indicador;
        int esperado;
    } casos[] = {{1, {0}, {}, 0}, {1, {30}, {}, 1}, {2, {0, 30}, {}, 1}, {1, {0}, 1, 1}};
    auto& p = dm->IBQ_PlanoPagamento;
    for (const Caso& c : casos) {
        novoPlano(c.parcelas, c.dias);
        poe(p, QStringLiteral("ID_FORMA_PAGTO_NFE"), c.indicador);
        EXPECT_EQ(grava(p), QStringList());
        EXPECT_EQ(p.fieldByName(QStringLiteral("ID_FORMA_PAGTO_NFE")).asInteger(), c.esperado);
        p.cancelUpdates();
    }

    novoPlano(1, {0});
    poe(p, QStringLiteral("PO_CREDITO_FAT"), QVariant::fromValue(testsupport::dec("100.00")));
    EXPECT_EQ(grava(p), QStringList());
    p.cancelUpdates();
    novoPlano(1, {0});
    poe(p, QStringLiteral("PO_CREDITO_FAT"), QVariant::fromValue(testsupport::dec("100.01")));
    tela.passos.clear();
    EXPECT_EQ(grava(p), (QStringList{QStringLiteral("O valor da antecipação deve estar entre 0 e 100 %"), QStringLiteral("recusado")}));
    EXPECT_EQ(tela.passos, (QStringList{QStringLiteral("pagina 1"), QStringLiteral("DBEdit2")}));
    p.cancel();
}

TEST_F(RegrasPagamento, RenomearMarcaParaOAppEExclusaoEsperaOApp)
{
    auto& p = dm->IBQ_PlanoPagamento;
    ASSERT_TRUE(p.locate(QStringLiteral("ID_PLANO_PAGTO"), 1));
    p.edit();
    poe(p, QStringLiteral("QT_PRAZO1"), 0);
    poe(p, QStringLiteral("PO_DESPESA_FINANC"), QVariant::fromValue(testsupport::dec("1.50")));
    EXPECT_EQ(grava(p), QStringList());
    EXPECT_EQ(campo(p, "ST_SITUACAO_APP"), QStringLiteral("1"));  // days and rates only: not sent again
    p.edit();
    poe(p, QStringLiteral("NM_PLANO_PAGTO"), QStringLiteral("A VISTA 2"));
    EXPECT_EQ(grava(p), QStringList());
    EXPECT_EQ(campo(p, "ST_SITUACAO_APP"), QStringLiteral("3"));

    auto& f = dm->IBQ_FormaPagamento;
    ASSERT_TRUE(f.locate(QStringLiteral("ID_TP_PAGTO"), 1));
    f.edit();
    poe(f, QStringLiteral("DS_TP_PAGTO"), QStringLiteral("BOLETO BANCARIO"));
    EXPECT_EQ(grava(f), QStringList());
    EXPECT_EQ(campo(f, "ST_SITUACAO_APP"), QStringLiteral("3"));
    f.applyUpdates();
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select ST_SITUACAO_APP from FIX_TP_PAGTO where ID_TP_PAGTO = 1")),
              QStringLiteral("3"));

    for (const char* situacao : {"", "4", "1", "3"}) {
        SCOPED_TRACE(situacao);
        const bool podeExcluir = QByteArray(situacao).isEmpty() || QByteArray(situacao) == "4";
        for (DataSet* ds : {&dm->IBQ_PlanoPagamento, &dm->IBQ_FormaPagamento}) {
            ds->first();
            ds->edit();
            poe(*ds, QStringLiteral("ST_SITUACAO_APP"), QString::fromLatin1(situacao).isEmpty() ? QVariant() : QVariant(QString::fromLatin1(situacao)));
            ds->post();
            const int antes = ds->recordCount();
            Script::clearShown();
            bool recusado = false;
            try {
                ds->remove();
            } catch (const platform::SilentAbort&) {
                recusado = true;
            }
            EXPECT_EQ(recusado, !podeExcluir);
            if (recusado) {
                ASSERT_EQ(Script::shown().size(), 1u);
                EXPECT_EQ(Script::shown().front().text, QStringLiteral("Antes de excluir este registro faça a exclusão no APP"));
                EXPECT_EQ(ds->recordCount(), antes);
            } else {
                ds->cancelUpdates();
                ds->refresh();
            }
        }
    }
}

TEST(PlanoPagamento, SugestaoDoProximoDiaENotaDa25Parcela)
{
    const struct {
        int k, parcelas;
        std::array<int, 4> dias;  // days 1 to 3
        std::optional<int> esperado;
    } casos[] = {
        {1, 3, {0, 30, 0, 0}, 30},            // day 2 takes day 1
        {1, 2, {0, 30, 0, 0}, std::nullopt},  // too few installments
        {2, 2, {0, 30, 60, 0}, 90},           // day 2 fills day 3 whatever the number
        {3, 4, {0, 30, 60, 90}, 120},         // the same step again
        {3, 3, {0, 30, 60, 90}, std::nullopt},
        {24, 30, {0, 0, 0, 0}, std::nullopt},
    };
    for (const auto& c : casos) {
        std::array<int, 25> dias{};
        for (int j = 1; j <= 3; ++j)
            dias[std::size_t(j)] = c.dias[std::size_t(j)];
        EXPECT_EQ(finance::SugestaoPrazoPlano(c.k, c.parcelas, dias), c.esperado) << "k " << c.k << " parcelas " << c.parcelas;
    }
    EXPECT_EQ(finance::NotaPlanoAcima24Parcelas(30, 690, 720),
              QStringLiteral("A partir da 25ª parcela o intervalo entre as parcelas será de 30 dias, equivalente à diferença entre as"
                             " parcelas 23 e 24."));
    EXPECT_TRUE(finance::NotaPlanoAcima24Parcelas(30, 0, 720).isEmpty());
    EXPECT_TRUE(finance::NotaPlanoAcima24Parcelas(24, 690, 720).isEmpty());
}

// Plan 2 against a local app: include, update, delete and a failure store
// situations 1, 2, 4 and 5.
TEST_F(RegrasPagamento, PlanoPublicadoAlteradoEExcluidoNoApp)
{
    testsupport::FakeWebServer server;
    shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server.base() + QStringLiteral("/api"));
    testsupport::gravaComitado({"update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S', DS_TOKEN_APP_FORCA_VENDA = 'tok'",
                                "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, ST_USO_VENDEDOR)"
                                " values (2, '30/60', 2, 30, 'S')",
                                "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, ST_USO_VENDEDOR)"
                                " values (3, 'INTERNO', 1, 0, 'N')"});
    const auto plano = [this](int id) {
        return testsupport::readFromSecondAttachment(
                   databasePath(), QStringLiteral("select coalesce(id_app_forca_venda, 'null') || '|' || coalesce(st_situacao_app, '')"
                                                  " from tab_plano_pagto where id_plano_pagto = %1")
                                       .arg(id))
            .trimmed();
    };
    EXPECT_THROW(finance::ExcluiPlanoPagamentoApp(2), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este registro não foi cadastrado no APP"));
    server.set(QStringLiteral("/api/planos-pagamento"), 500, R"({"success": false, "message": "fora do ar"})");
    finance::AtualizaPlanoPagamentoApp(2);
    EXPECT_EQ(plano(2), QStringLiteral("|5"));
    server.set(QStringLiteral("/api/planos-pagamento"), 201, R"({"success": true, "data": {"id": 55}})");
    server.set(QStringLiteral("/api/planos-pagamento/55"), 200, R"({"success": true, "data": {}})");
    finance::AtualizaPlanoPagamentoApp(2);
    EXPECT_EQ(plano(2), QStringLiteral("55|1"));
    EXPECT_TRUE(server.requests().back().endsWith(R"({"nome":"30/60"})"));
    finance::AtualizaPlanoPagamentoApp(2);
    EXPECT_EQ(plano(2), QStringLiteral("55|2"));
    finance::ExcluiPlanoPagamentoApp(2);
    EXPECT_EQ(plano(2), QStringLiteral("null|4"));
    EXPECT_THROW(finance::ExcluiPlanoPagamentoApp(2), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este registro já foi excluído no APP"));
    EXPECT_THROW(finance::AtualizaPlanoPagamentoApp(3), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este plano de pagamento não está disponível para venda"));
    testsupport::gravaComitado({"update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'N'"});
    shared::clearSettingValues();
}

}  // namespace
