#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "people/UnCorreioInterno.h"
#include "people/UnOcorrencias.h"
#include "people/UnRegrasTarefas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/UnCadastroPadrao.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Users 7 "ANA", 8 "BETO", 9 "CAIO". Task type 2 requires action 1; action
// 11 requires a result, result 21 an action 3, action 31 an action 4;
// action 12 requires nothing. Persons 1 and 2, product 5. Occurrences (days
// before today): 101 person 1 alert (-3), 102 product 5 alert (-10), 103
// person 2 alert (-1), 104 person 1 not an alert (0), 105 (-7), 106 (-8).
// Messages: 201 Ana to Beto unread, 202 Beto to Ana read, 203 Ana to
// herself unread.
class RegrasTarefas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        const QDate hoje = shared::hoje();
        auto dia = [&hoje](int d) { return hoje.addDays(d).toString(QStringLiteral("yyyy-MM-dd")); };
        QStringList sql = {
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (8, 'Beto', 1, 'BETO')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (9, 'Caio', 1, 'CAIO')",
            "update FIX_TP_TAREFA set ST_EXIGIR_INFORMAR_ACAO = 'S' where ID_TP_TAREFA = 2",
            "insert into TAB_ACAO_TAREFA (ID_ACAO_TAREFA, DS_ACAO_TAREFA, ST_EXIGIR_INFORMAR_ACAO) values (11, 'Ligar', 'S')",
            "insert into TAB_ACAO_TAREFA (ID_ACAO_TAREFA, DS_ACAO_TAREFA, ST_EXIGIR_INFORMAR_ACAO) values (12, 'Anotar', 'N')",
            "insert into TAB_RESULTADO_TAREFA (ID_RESULTADO_TAREFA, DS_RESULTADO_TAREFA, ST_EXIGIR_INFORMAR_ACAO) "
            "values (21, 'Atendeu', 'S')",
            "insert into TAB_ACAO_TAREFA_3 (ID_ACAO_TAREFA_3, DS_ACAO_TAREFA_3, ST_EXIGIR_INFORMAR_ACAO) values (31, 'Visitar', 'S')",
            "insert into TAB_ACAO_TAREFA_4 (ID_ACAO_TAREFA_4, DS_ACAO_TAREFA_4) values (41, 'Fechar')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, '1', 'Um', 'UM')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Dois', 'DOIS')",
        };
        auto ocorrencia = [&](int id, const char* pessoa, const char* produto, const char* alerta, int d) {
            return QStringLiteral("insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, ID_PRODUTO, ID_USUARIO, CT_ALERTA, "
                                  "CT_CONTATO, TX_OCORRENCIA, DT_REGISTRO) values (%1, %2, %3, 7, '%4', 'S', 'x', '%5')")
                .arg(id)
                .arg(QLatin1String(pessoa), QLatin1String(produto), QLatin1String(alerta), dia(d));
        };
        sql << ocorrencia(101, "1", "null", "S", -3) << ocorrencia(102, "null", "5", "S", -10)
            << ocorrencia(103, "2", "null", "S", -1) << ocorrencia(104, "1", "null", "N", 0)
            << ocorrencia(105, "null", "null", "N", -7) << ocorrencia(106, "null", "null", "N", -8);
        auto mensagem = [&](int id, int de, int para, bool lida) {
            return QStringLiteral("insert into SIS_COMUNICACAO (ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE, "
                                  "ID_DESTINATARIO, DS_ASSUNTO, DS_COMUNICACAO, DT_RECEB, HO_RECEB) "
                                  "values (%1, '%2', '10:00', %3, %4, 'Assunto %1', 'Texto %1', %5, %6)")
                .arg(id)
                .arg(dia(0))
                .arg(de)
                .arg(para)
                .arg(lida ? QStringLiteral("'%1'").arg(dia(0)) : QStringLiteral("null"),
                     lida ? QStringLiteral("'11:00'") : QStringLiteral("null"));
        };
        sql << mensagem(201, 7, 8, false) << mensagem(202, 8, 7, true) << mensagem(203, 7, 7, false);
        testsupport::execute(sql, &c.IBDezeridi);
        c.IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        usuario = 7;
        shared::setLogUserSource([this] { return usuario; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        people::InstalaRegrasTarefas(*dm);
    }

    void TearDown() override
    {
        people::setRegistroOcorrenciasAberto(false);
        people::setCorreioInternoAberto(false);
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Posts; the text of the refusal, empty when posted.
    static QString posta(DataSet& ds)
    {
        Script::clearShown();
        try {
            ds.post();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }

    DataSet& novaTarefa()
    {
        auto& t = dm->IBQ_AgendaTarefas;
        t.close();
        t.open();
        t.insert();
        poe(t, "DS_TAREFA", QStringLiteral("Retornar"));
        return t;
    }

    static QList<int> ids(DataSet& ds, const char* campo)
    {
        QList<int> out;
        ds.fetchAll();
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.valueAt(r, ds.fieldIndex(QLatin1String(campo))).toInt();
        return out;
    }

    int usuario = 7;
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasTarefas, NewTaskDefaultsAndWhoToWarn)
{
    DataSet& t = novaTarefa();
    EXPECT_EQ(inteiro(t, "ID_USUARIO_CRIACAO"), 7);
    EXPECT_EQ(t.fieldByName(QStringLiteral("DT_AVISO")).asDate(), shared::hoje());
    EXPECT_EQ(txt(t, "ST_COMPRAS"), QStringLiteral("N"));
    EXPECT_EQ(posta(t), QStringLiteral("Indique os Departamentos Interessados ou Usuário para Avisar"));
    EXPECT_EQ(t.state(), DataSetState::Insert) << "the user's values stay";

    poe(t, "ST_FINANCEIRO", QStringLiteral("S"));
    poe(t, "DT_AVISO", QVariant());
    EXPECT_EQ(posta(t), QStringLiteral("Informe a data para avisar"));

    poe(t, "DT_AVISO", shared::hoje());
    poe(t, "ST_FINANCEIRO", QStringLiteral("N"));
    poe(t, "ID_USUARIO_AVISO", 8);
    EXPECT_EQ(posta(t), QString()) << "a user to warn is enough";
}

TEST_F(RegrasTarefas, SituationFollowsTheStamps)
{
    struct Caso {
        bool inicio, conclusao, cancelamento;
        int situacao;
    } casos[] = {{false, false, false, 1}, {true, false, false, 2}, {true, true, false, 3},
                 {false, true, true, 4},   {false, false, true, 4}};
    for (const Caso& c : casos) {
        DataSet& t = novaTarefa();
        poe(t, "ID_USUARIO_AVISO", 8);
        const QDateTime agora = shared::agoraEmpresa();
        poe(t, "DH_INICIO", c.inicio ? QVariant(agora) : QVariant());
        poe(t, "DH_CONCLUSAO", c.conclusao ? QVariant(agora) : QVariant());
        poe(t, "DH_CANCELAMENTO", c.cancelamento ? QVariant(agora) : QVariant());
        ASSERT_EQ(posta(t), QString());
        EXPECT_EQ(inteiro(t, "ID_ST_TAREFA"), c.situacao) << c.inicio << c.conclusao << c.cancelamento;
    }
}

TEST_F(RegrasTarefas, ChainOfRequiredActions)
{
    struct Caso {
        int tipo, acao1, acao2, acao3, acao4;
        const char* mensagem;
    } casos[] = {
        {2, 0, 0, 0, 0, "Este tipo de tarefa exige que seja informada a ação 1. Favor preencher este campo e tentar novamente."},
        {2, 11, 0, 0, 0, "Esta ação 1 exige que seja informada a ação 2. Favor preencher este campo e tentar novamente."},
        {2, 11, 21, 0, 0, "Esta ação 2 exige que seja informada a ação 3. Favor preencher este campo e tentar novamente."},
        {2, 11, 21, 31, 0, "Esta ação 3 exige que seja informada a ação 4. Favor preencher este campo e tentar novamente."},
        {2, 11, 21, 31, 41, ""},
        {2, 12, 0, 0, 0, ""},  // action 1 that needs no result
        {1, 0, 0, 0, 0, ""},   // a type that needs no action
    };
    for (const Caso& c : casos) {
        DataSet& t = novaTarefa();
        poe(t, "ID_USUARIO_AVISO", 8);
        poe(t, "ID_TP_TAREFA", c.tipo);
        for (auto [campo, v] : {std::pair{"ID_ACAO_TAREFA", c.acao1}, std::pair{"ID_RESULTADO_TAREFA", c.acao2},
                                std::pair{"ID_ACAO_TAREFA_3", c.acao3}, std::pair{"ID_ACAO_TAREFA_4", c.acao4}})
            poe(t, campo, v ? QVariant(v) : QVariant());
        EXPECT_EQ(posta(t), QString::fromUtf8(c.mensagem)) << c.acao1 << "/" << c.acao2 << "/" << c.acao3;
    }
}

TEST_F(RegrasTarefas, OnlyTheCreatorDeletesAnUntouchedTask)
{
    struct Caso {
        int criador;
        bool iniciada, concluida;
        const char* mensagem;
    } casos[] = {
        {7, false, false, ""},
        {8, false, false, "Exclusão permitida apenas para o usuário que criou a tarefa"},
        {7, true, false, "Exclusão não permitida! Houve início ou conclusão da tarefa"},
        {7, false, true, "Exclusão não permitida! Houve início ou conclusão da tarefa"},
    };
    for (const Caso& c : casos) {
        usuario = c.criador;
        DataSet& t = novaTarefa();
        poe(t, "ID_USUARIO_AVISO", 8);
        if (c.iniciada)
            poe(t, "DH_INICIO", shared::agoraEmpresa());
        if (c.concluida)
            poe(t, "DH_CONCLUSAO", shared::agoraEmpresa());
        ASSERT_EQ(posta(t), QString());
        usuario = 7;
        Script::clearShown();
        QString recusa;
        try {
            t.remove();
        } catch (const platform::SilentAbort&) {
            recusa = Script::shown().back().text;
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.mensagem)) << c.criador << c.iniciada << c.concluida;
    }
}

TEST_F(RegrasTarefas, ActionThreeIsDeletedByItsKey)
{
    auto& a = dm->IBQ_AcaoTarefa_3;
    a.open();
    a.insert();
    EXPECT_EQ(txt(a, "ST_EXIGIR_INFORMAR_ACAO"), QStringLiteral("N"));
    EXPECT_EQ(txt(a, "ST_COBRANCA"), QStringLiteral("N"));
    poe(a, "DS_ACAO_TAREFA_3", QStringLiteral("Visitar"));
    a.post();
    a.applyUpdates();
    ASSERT_EQ(testsupport::readValue(QStringLiteral("select count(*) from tab_acao_tarefa_3 where ds_acao_tarefa_3 = 'Visitar'")),
              QStringLiteral("2"));
    a.remove();
    a.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from tab_acao_tarefa_3 where ds_acao_tarefa_3 = 'Visitar'")),
              QStringLiteral("1"))
        << "one entry of the text stays";
}

TEST_F(RegrasTarefas, OccurrenceKindAndDefaultsWhileTheRegisterIsOpen)
{
    auto& o = dm->IBQ_RegistroOcorrencias;
    o.open();
    o.insert();
    EXPECT_TRUE(nulo(o, "DT_REGISTRO")) << "register closed: no date";
    EXPECT_TRUE(nulo(o, "ID_USUARIO"));
    EXPECT_EQ(txt(o, "CT_ALERTA"), QStringLiteral("N"));
    o.cancel();

    people::setRegistroOcorrenciasAberto(true);
    o.insert();
    EXPECT_EQ(o.fieldByName(QStringLiteral("DT_REGISTRO")).asDate(), shared::hoje());
    EXPECT_EQ(inteiro(o, "ID_USUARIO"), 7);
    poe(o, "TX_OCORRENCIA", QStringLiteral("Ligou"));
    EXPECT_EQ(posta(o), QStringLiteral("Selecione o Tipo de Ocorrência"));
    poe(o, "CT_VISITA", QStringLiteral("S"));
    EXPECT_EQ(posta(o), QString());
}

TEST_F(RegrasTarefas, OccurrenceLists)
{
    auto& o = dm->IBQ_RegistroOcorrencias;
    ASSERT_TRUE(people::AbreAvisosAlerta(o, 5, 1));
    EXPECT_EQ(ids(o, "ID_OCORRENCIA"), (QList<int>{102, 101})) << "product's and person's alerts, oldest first";
    ASSERT_TRUE(people::AbreAvisosAlerta(o, 0, 2));
    EXPECT_EQ(ids(o, "ID_OCORRENCIA"), QList<int>{103});
    EXPECT_FALSE(people::AbreAvisosAlerta(o, 0, 0));
    EXPECT_EQ(ids(o, "ID_OCORRENCIA"), QList<int>{103}) << "left as it was";

    using L = people::ListaOcorrencia;
    struct Caso {
        L lista;
        int chave;
        QList<int> esperado;
    } casos[] = {
        {L::MesmaPessoa, 1, {104, 101}},
        {L::MesmoProduto, 5, {102}},
        {L::Hoje, 0, {104}},
        {L::Ultimos7Dias, 0, {105, 101, 103, 104}},  // the day seven days ago and today included
        {L::Ultimos30Dias, 0, {102, 106, 105, 101, 103, 104}},
        {L::AvisosAlerta, 0, {102, 101, 103}},
    };
    for (const Caso& c : casos) {
        people::AbreListaOcorrencias(o, c.lista, c.chave);
        EXPECT_EQ(ids(o, "ID_OCORRENCIA"), c.esperado) << int(c.lista);
    }
    EXPECT_EQ(people::ContaAlertasPessoa(1), 1);
    EXPECT_EQ(people::ContaAlertasPessoa(99), 0);
}

TEST_F(RegrasTarefas, MessageVisibility)
{
    using people::Mensagem;
    // Ana is 7, Beto 8.
    struct Caso {
        const char* nome;
        Mensagem m;
        int usuario;
        bool texto, ler, imprimir, excluir;
    } casos[] = {
        {"unread, to the recipient", {true, false, false, 7, 8}, 8, false, true, false, false},
        {"unread, to the sender", {true, false, false, 7, 8}, 7, true, false, false, true},
        {"read, to the recipient", {true, false, true, 7, 8}, 8, true, false, true, false},
        {"read, to the sender", {true, false, true, 7, 8}, 7, true, false, true, false},
        {"to oneself, unread", {true, false, false, 7, 7}, 7, true, true, false, true},
        {"being written", {true, true, false, 7, 0}, 7, true, false, false, false},
        {"no message", {}, 7, false, false, false, false},
    };
    for (const Caso& c : casos) {
        const people::VisaoMensagem v = people::RegraVisibilidade(c.m, c.usuario);
        EXPECT_EQ(v.texto, c.texto) << c.nome;
        EXPECT_EQ(v.lerMensagem, c.ler) << c.nome;
        EXPECT_EQ(v.imprimir, c.imprimir) << c.nome;
        EXPECT_EQ(v.excluir, c.excluir) << c.nome;
        if (c.m.existe && !c.m.nova) {
            EXPECT_EQ(people::TextoVisivelNaGrade(c.m.lida, c.m.remetente, c.usuario), c.texto) << c.nome;
        }
    }
    EXPECT_TRUE(people::PodeAlterarMensagem({true, false, false, 7, 8}, 7));
    EXPECT_FALSE(people::PodeAlterarMensagem({true, false, false, 7, 8}, 8)) << "a received message";
    EXPECT_FALSE(people::PodeAlterarMensagem({true, false, true, 7, 8}, 7)) << "once read";
}

TEST_F(RegrasTarefas, EachUserListsOnlyHisMessages)
{
    auto& m = dm->IBQ_CorreioInterno;
    using L = people::ListaMensagens;
    struct Caso {
        int usuario;
        L lista;
        QList<int> esperado;
    } casos[] = {
        {8, L::NaoLidas, {201}}, {8, L::Recebidas, {201}}, {8, L::Enviadas, {202}},
        {7, L::NaoLidas, {203}}, {7, L::Enviadas, {201, 203}}, {9, L::Recebidas, {}}, {9, L::Enviadas, {}},
    };
    for (const Caso& c : casos) {
        people::AbreListaMensagens(m, c.lista, c.usuario);
        QList<int> obtido = ids(m, "ID_COMUNICACAO");
        std::sort(obtido.begin(), obtido.end());
        EXPECT_EQ(obtido, c.esperado) << c.usuario << " " << int(c.lista);
    }
    // "Todos" and a search keep the procedure's user.
    for (int u : {7, 9}) {
        people::PreparaCorreioUsuario(m, u);
        m.setSql(shell::MontaSqlMostrarTodos(m.sqlText(), QString(), QStringLiteral("DS_ASSUNTO")));
        m.open();
        QList<int> obtido = ids(m, "ID_COMUNICACAO");
        std::sort(obtido.begin(), obtido.end());
        EXPECT_EQ(obtido, u == 7 ? (QList<int>{201, 202, 203}) : QList<int>{}) << u;
    }
}

TEST_F(RegrasTarefas, ReadingStampsAndCommits)
{
    usuario = 8;
    auto& m = dm->IBQ_CorreioInterno;
    people::AbreListaMensagens(m, people::ListaMensagens::NaoLidas, 8);
    ASSERT_EQ(inteiro(m, "ID_COMUNICACAO"), 201);
    people::LerMensagem(m);
    EXPECT_EQ(m.state(), DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select dt_receb from sis_comunicacao where id_comunicacao = 201")),
              shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));

    // A new message while the mail is open: now, from the user.
    people::setCorreioInternoAberto(true);
    m.insert();
    EXPECT_EQ(inteiro(m, "ID_REMETENTE"), 8);
    EXPECT_EQ(m.fieldByName(QStringLiteral("DT_COMUNICACAO")).asDate(), shared::hoje());
    EXPECT_FALSE(nulo(m, "HO_COMUNICACAO"));
    m.cancel();
}

}  // namespace
