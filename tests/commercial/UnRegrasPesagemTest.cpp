#include "commercial/UnRegrasFasesCarregamento.h"
#include "shared/UnDatas.h"
#include "commercial/UnRegrasPesagem.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QTime>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;
using platform::ui::Script;

namespace {

// Ticket 1 is printed (number 7), ticket 2 is not; the parameters suggest
// company 10; user 7 is logged in; the final weight of a ticket is a logged
// field.
class RegrasPesagem : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "delete from MOV_PESAGEM",
            "delete from MOV_LOG_CONTROLE",
            "delete from MOV_ORDEM_CARREGAMENTO",
            "delete from FIX_SITUACAO_ORCAMENTO",
            "update TAB_PARAMETRO set ID_EMPRESA = 10",
            "update or insert into FIX_LOG_CAMPO (ID_LOG_CAMPO, ID_LOG_TABELA, NM_CAMPO, DS_CAMPO, CD_TP_CAMPO, ST_REGISTRAR_ALTERACAO) "
            "values (9001, 8, 'VL_PESO_FINAL', 'Peso Final', 'I', 'S') matching (ID_LOG_CAMPO)",
            "insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, NR_TICKET, ID_SITUACAO, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA, "
            "ID_CLIENTE_FORNECEDOR, ID_PRODUTO, DT_ENTRADA, HR_ENTRADA) values (1, 10, 7, 3, 1, 'JOAO', 2, 3, 4, current_date, '00:00:00')",
            "insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, ID_SITUACAO, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA, "
            "ID_CLIENTE_FORNECEDOR, ID_PRODUTO, DT_ENTRADA, HR_ENTRADA) values (2, 10, 1, 1, 'JOAO', 2, 3, 4, current_date, '00:00:00')",
        });
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        commercial::InstalaRegrasPesagem(*dm);
        commercial::InstalaRegrasFasesCarregamento(*dm);
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource(nullptr);
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // The one refusal the step showed (error icon); empty when it went on.
    static QString recusaPesagem(const std::function<void()>& acao)
    {
        Script::clearShown();
        bool recusado = false;
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        const auto vistos = Script::shown();
        if (!recusado) {
            EXPECT_TRUE(vistos.empty());
            return {};
        }
        EXPECT_EQ(vistos.size(), 1u);
        if (vistos.empty())
            return QStringLiteral("<silent>");
        EXPECT_EQ(vistos[0].icon, Icon::Error);
        EXPECT_EQ(vistos[0].title, QStringLiteral("Aviso do Sistema"));
        return vistos[0].text;
    }

    static void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }

    // A new ticket with every required item, key 3.
    DataSet& novoTicket()
    {
        auto& p = dm->IBQ_RegistroPesagem;
        if (!p.active())
            p.open();
        p.insert();
        poe(p, "ID_PESAGEM", 3);
        poe(p, "ID_VEICULO", 1);
        poe(p, "NM_CONDUTOR", QStringLiteral("MARIA"));
        poe(p, "ID_TRANSPORTADORA", 2);
        poe(p, "ID_CLIENTE_FORNECEDOR", 3);
        poe(p, "ID_PRODUTO", 4);
        return p;
    }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasPesagem, NovoTicketNaSituacao1ComAEntradaDeHoje)
{
    auto& p = dm->IBQ_RegistroPesagem;
    p.open();
    const QTime antes = shared::agoraEmpresa().time().addSecs(-1);
    p.insert();
    EXPECT_EQ(p.fieldByName(QStringLiteral("ID_SITUACAO")).asInteger(), 1);
    EXPECT_EQ(p.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 10);
    EXPECT_EQ(p.fieldByName(QStringLiteral("DT_ENTRADA")).asDate(), shared::hoje());
    const QTime hora = p.fieldByName(QStringLiteral("HR_ENTRADA")).asTime();
    EXPECT_EQ(hora.msec(), 0);
    EXPECT_GE(hora, QTime(antes.hour(), antes.minute(), antes.second()));
}

// The situation follows the weights (4 and 5 kept), the net weight is the
// difference less the discount, the exit is stamped once the final weight
// is in, and the operator is the logged user.
TEST_F(RegrasPesagem, SituacaoPesoLiquidoESaidaPelosPesos)
{
    struct Caso {
        QVariant inicial, final_, desconto;
        int situacaoAntes;
        int situacao;
        int liquido;
        bool saida;
    };
    const Caso casos[] = {
        {QVariant(), QVariant(), QVariant(), 1, 1, 0, false},
        {12000, QVariant(), 500, 1, 2, 11500, false},
        {12000, 0, 0, 3, 2, 12000, false},
        {12000, 32000, 500, 2, 3, 19500, true},
        {32000, 12000, QVariant(), 2, 3, 20000, true},
        {32000, 12000, 300, 2, 3, 19700, true},
        {12000, 32000, 0, 4, 4, 20000, true},
        {0, QVariant(), 0, 5, 5, 0, false},
        {12000, 32000, 0, 5, 5, 20000, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 em %4").arg(c.inicial.toString(), c.final_.toString(), c.desconto.toString()).arg(c.situacaoAntes).toStdString());
        DataSet& p = novoTicket();
        poe(p, "ID_SITUACAO", c.situacaoAntes);
        poe(p, "VL_PESO_INICIAL", c.inicial);
        poe(p, "VL_PESO_FINAL", c.final_);
        poe(p, "VL_PESO_DESCONTO", c.desconto);
        ASSERT_EQ(recusaPesagem([&] { p.post(); }), QString());
        EXPECT_EQ(p.fieldByName(QStringLiteral("ID_SITUACAO")).asInteger(), c.situacao);
        EXPECT_EQ(p.fieldByName(QStringLiteral("VL_PESO_LIQUIDO")).asInteger(), c.liquido);
        EXPECT_EQ(p.fieldByName(QStringLiteral("ID_OPERADOR")).asInteger(), 7);
        if (c.saida) {
            EXPECT_EQ(p.fieldByName(QStringLiteral("DT_SAIDA")).asDate(), shared::hoje());
            EXPECT_FALSE(p.fieldByName(QStringLiteral("HR_SAIDA")).isNull());
        } else {
            EXPECT_TRUE(p.fieldByName(QStringLiteral("DT_SAIDA")).isNull());
            EXPECT_TRUE(p.fieldByName(QStringLiteral("HR_SAIDA")).isNull());
        }
        p.cancelUpdates();
    }
}

TEST_F(RegrasPesagem, DadosExigidosHorariosEDescontoRecusadosNaOrdem)
{
    const QDate hoje = shared::hoje();
    struct Caso {
        std::vector<std::pair<const char*, QVariant>> mudancas;
        const char* mensagem;  // empty: saved
    };
    const Caso casos[] = {
        {{{"ID_EMPRESA", QVariant()}, {"ID_VEICULO", 0}}, "Informe o Emitente"},
        {{{"ID_VEICULO", 0}, {"NM_CONDUTOR", QVariant()}}, "Informe a Placa do Veículo"},
        {{{"NM_CONDUTOR", QStringLiteral("  ")}, {"ID_TRANSPORTADORA", 0}}, "Informe o Motorista"},
        {{{"ID_TRANSPORTADORA", 0}, {"ID_CLIENTE_FORNECEDOR", 0}}, "Informe a Transportadora"},
        {{{"ID_CLIENTE_FORNECEDOR", QVariant()}, {"ID_PRODUTO", 0}}, "Informe o Cliente / Fornecedor"},
        {{{"ID_PRODUTO", 0}, {"DT_ENTRADA", QVariant()}}, "Informe o Produto"},
        {{{"DT_ENTRADA", QVariant()}, {"HR_ENTRADA", QVariant()}}, "Informe a Data da Entrada"},
        {{{"HR_ENTRADA", QVariant()}}, "Informe a Hora da Entrada"},
        {{{"DT_ENTRADA", hoje}, {"DT_SAIDA", hoje.addDays(-1)}}, "A data da Saída não pode ser anterior à da Entrada"},
        {{{"HR_ENTRADA", QTime(10, 0)}, {"DT_SAIDA", hoje}, {"HR_SAIDA", QTime(9, 59, 59)}},
         "A Hora da Saída não pode ser anterior à Hora da Entrada"},
        {{{"HR_ENTRADA", QTime(10, 0)}, {"DT_SAIDA", hoje.addDays(1)}, {"HR_SAIDA", QTime(9, 0)}}, ""},
        {{{"HR_ENTRADA", QTime(10, 0)}, {"DT_SAIDA", hoje}}, ""},
        {{{"VL_PESO_INICIAL", 12000}, {"VL_PESO_FINAL", 32000}, {"VL_PESO_DESCONTO", 25000}},
         "O Desconto não pode ser maior que a diferença dos pesos inicial e final"},
        {{{"VL_PESO_INICIAL", 12000}, {"VL_PESO_FINAL", 32000}, {"VL_PESO_DESCONTO", 20000}}, ""},
        {{{"VL_PESO_INICIAL", 12000}, {"VL_PESO_DESCONTO", 12001}},
         "O Desconto não pode ser maior que a diferença dos pesos inicial e final"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        DataSet& p = novoTicket();
        for (const auto& [campo, v] : c.mudancas)
            poe(p, campo, v);
        EXPECT_EQ(recusaPesagem([&] { p.post(); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(p.state(), *c.mensagem ? DataSetState::Insert : DataSetState::Browse);
        if (*c.mensagem)
            p.cancel();
        else
            p.cancelUpdates();
    }
}

TEST_F(RegrasPesagem, AlteracaoDosPesosFicaNoRegistroDeAlteracoes)
{
    auto& p = dm->IBQ_RegistroPesagem;
    p.open();
    for (p.first(); !p.eof() && p.fieldByName(QStringLiteral("ID_PESAGEM")).asInteger() != 2; p.next()) {
    }
    p.edit();
    poe(p, "VL_PESO_INICIAL", 12000);
    poe(p, "VL_PESO_FINAL", 30000);
    platform::db::saveAsUnit(p, shared::mainConnection().IBTransaction);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 44 "
                                                    "and ID_LOG_REGISTRO = 2 and ID_LOG_CAMPO = 9001 and ID_LOG_USUARIO = 7")),
              QStringLiteral("1"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_SITUACAO || ' ' || VL_PESO_LIQUIDO from MOV_PESAGEM where ID_PESAGEM = 2")),
              QStringLiteral("3 18000"));
}

TEST_F(RegrasPesagem, TicketImpressoNaoEExcluido)
{
    auto& p = dm->IBQ_RegistroPesagem;
    p.open();
    p.fetchAll();
    p.first();
    ASSERT_EQ(p.fieldByName(QStringLiteral("ID_PESAGEM")).asInteger(), 1);
    EXPECT_EQ(recusaPesagem([&] { p.remove(); }),
              QStringLiteral("Não permite a exclusão após a impressão do documento. Cancele o documento caso necessário."));
    p.next();
    ASSERT_EQ(p.fieldByName(QStringLiteral("ID_PESAGEM")).asInteger(), 2);
    EXPECT_EQ(recusaPesagem([&] { p.remove(); }), QString());
    platform::db::saveAsUnit(p, shared::mainConnection().IBTransaction);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_PESAGEM) from MOV_PESAGEM")), QStringLiteral("1"));
}

// ---- process phases and loading orders ----------------------------------------

// The same database and user, for the phases and loading orders.
class RegrasFasesCarregamento : public RegrasPesagem {};

TEST_F(RegrasFasesCarregamento, FaseNovaComOsQuatroSinaisNEDescricaoExigida)
{
    auto& f = dm->IBQ_Situacao_Orcamento;
    f.open();
    f.insert();
    for (const char* flag : {"ST_PAGAR_COMISSAO", "ST_LIBERADO_COMERCIAL", "ST_NAO_PERMITE_EDITAR_DOC", "ST_RESERVAR_ESTOQUE"})
        EXPECT_EQ(f.fieldByName(QString::fromLatin1(flag)).asString(), QStringLiteral("N")) << flag;
    for (const QVariant& vazia : {QVariant(), QVariant(QStringLiteral("   "))}) {
        poe(f, "DS_SITUACAO_ORCAMENTO", vazia);
        EXPECT_EQ(recusaPesagem([&] { f.post(); }), QStringLiteral("Informe a Fase do Processo"));
        EXPECT_EQ(f.state(), DataSetState::Insert);
    }
    poe(f, "DS_SITUACAO_ORCAMENTO", QStringLiteral("EM PRODUÇÃO"));
    // The key comes from the phases' own generator, as the toolbar's save draws it.
    poe(f, "ID_SITUACAO_ORCAMENTO",
        int(platform::db::nextKey(shared::mainConnection().IBTransaction,
                                  platform::db::keyGeneratorOf(shared::mainConnection().IBTransaction, QStringLiteral("FIX_SITUACAO_ORCAMENTO")))));
    platform::db::saveAsUnit(f, shared::mainConnection().IBTransaction);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ST_PAGAR_COMISSAO || ST_LIBERADO_COMERCIAL || ST_NAO_PERMITE_EDITAR_DOC || "
                                                    "ST_RESERVAR_ESTOQUE from FIX_SITUACAO_ORCAMENTO")),
              QStringLiteral("NNNN"));
}

TEST_F(RegrasFasesCarregamento, OrdemDeCarregamentoDoOperadorLogadoNormalAteSerCancelada)
{
    testsupport::execute({"insert into MOV_ORDEM_CARREGAMENTO (ID_ORDEM_CARREGAMENTO, DH_CANCELAMENTO) values (1, null)",
                          "insert into MOV_ORDEM_CARREGAMENTO (ID_ORDEM_CARREGAMENTO, DH_CANCELAMENTO) "
                          "values (2, '2026-03-01 10:00:00')"});
    auto& o = dm->IBQ_OrdemCarregamento;
    o.setSql(QStringLiteral("select * from mov_ordem_carregamento order by id_ordem_carregamento"));
    o.open();
    o.fetchAll();
    QStringList situacoes;
    for (o.first(); !o.eof(); o.next())
        situacoes << o.fieldByName(QStringLiteral("calcSituacaoCancelada")).asString();
    EXPECT_EQ(situacoes, (QStringList{QStringLiteral("Normal"), QStringLiteral("Cancelada")}));

    o.insert();
    EXPECT_EQ(o.fieldByName(QStringLiteral("ID_OPERADOR")).asInteger(), 7);
    EXPECT_EQ(o.fieldByName(QStringLiteral("calcSituacaoCancelada")).asString(), QStringLiteral("Normal"));
    poe(o, "DH_CANCELAMENTO", shared::agoraEmpresa());
    EXPECT_EQ(o.fieldByName(QStringLiteral("calcSituacaoCancelada")).asString(), QStringLiteral("Cancelada"));
}

}  // namespace
