#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "people/UnAgendaTarefas.h"
#include "people/UnRegrasTarefas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "LeituraPlanilhaCsv.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using platform::db::DataSet;
using platform::ui::Script;
using people::ListaTarefas;
using people::MovimentoTarefa;

namespace {

QList<QStringList> leContatosComoPlanilha(const QString& xlsx, const QString& pasta)
{
    return testsupport::leCsvPlanilha(xlsx, pasta);
}

// Users 7 ANA (purchasing), 8 BETO (commercial), 9 CAIO. Person 1 with
// phones, a delivery address and a CNPJ; person 2 without tasks. Tasks:
// 101 pending for Ana (person 1), 102 started by Beto for purchasing
// (person 1), 103 concluded by Ana, 104 pending for the commercial
// department, 105 cancelled by Ana; 201..203 for Caio: pending, concluded,
// started and cancelled.
class AgendaTarefas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        const QString agora = hoje + QStringLiteral(" 09:00");
        auto t = [&](int id, int situacao, const char* aviso, const char* pessoa, const char* deptos, const QString& colunas,
                     const QString& valores) {
            return QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_ST_TAREFA, ID_USUARIO_AVISO, ID_PESSOA, DT_AVISO, "
                                  "DH_CRIACAO, ID_USUARIO_CRIACAO, ID_TP_TAREFA, ID_PRIORIDADE_TAREFA, ST_COMERCIAL, ST_OPERACIONAL, "
                                  "ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRAS, TX_DETALHE%1) values (%2, 'Tarefa %2', %3, %4, %5, "
                                  "'%6', '%7', 7, 2, 1, %8, 'Anotar %2'%9)")
                .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                .arg(id)
                .arg(situacao)
                .arg(QLatin1String(aviso), QLatin1String(pessoa), hoje, agora, QLatin1String(deptos),
                     valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
        };
        const QString n5 = QStringLiteral("'N', 'N', 'N', 'N', 'N'");
        QStringList sql = {
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA) values (7, 'Ana', 1, 'ANA', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMERCIAL) values (8, 'Beto', 1, 'BETO', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (9, 'Caio', 1, 'CAIO')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) "
            "values (1, '1', 'Um Comercio', 'UM', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Dois', 'DOIS')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) "
            "values (1, 1, 'Principal', '1133334444', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (2, 1, 'Outro', '1100000000')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COMERCIAL) "
            "values (3, 1, 'Vendas', '11999998888', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA) "
            "values (4, 1, 'Cobranca', '', 'S')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'Campinas', 'SP')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_ENTREGA) "
            "values (1, 1, '13000000', 9001, 'Rua B', '5', 'Norte', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, "
            "NM_BAIRRO, ST_ENTREGA) values (2, 1, '13000000', 9001, 'Rua A', '10', 'Sala 2', 'Centro', 'S')",
            "insert into TAB_ACAO_TAREFA (ID_ACAO_TAREFA, DS_ACAO_TAREFA, ST_CAPTACAO_CLIENTE, ST_COBRANCA) values (11, 'Ligar', 'S', 'N')",
            "insert into TAB_ACAO_TAREFA (ID_ACAO_TAREFA, DS_ACAO_TAREFA, ST_CAPTACAO_CLIENTE, ST_COBRANCA) values (12, 'Cobrar', 'N', 'S')",
            "insert into TAB_RESULTADO_TAREFA (ID_RESULTADO_TAREFA, DS_RESULTADO_TAREFA, ST_CAPTACAO_CLIENTE) values (21, 'Atendeu', 'S')",
            "insert into TAB_ACAO_TAREFA_4 (ID_ACAO_TAREFA_4, DS_ACAO_TAREFA_4) values (41, 'Fechar')",
            "insert into FIX_POTENCIAL (ID_POTENCIAL, DS_POTENCIAL) values (91, 'Grande')",
            "insert into TAB_ST_PESSOA (ID_ST_PESSOA, DS_ST_PESSOA) values (92, 'Prospecto')",
        };
        sql << t(101, 1, "7", "1", n5.toLatin1().constData(), QStringLiteral("ID_ACAO_TAREFA, ID_RESULTADO_TAREFA"),
                 QStringLiteral("11, 21"))
            << t(102, 2, "null", "1", "'N', 'N', 'N', 'N', 'S'", QStringLiteral("DH_INICIO, ID_USUARIO_INICIO"),
                 QStringLiteral("'%1', 8").arg(agora))
            << t(103, 3, "7", "1", n5.toLatin1().constData(), QStringLiteral("DH_CONCLUSAO, ID_USUARIO_CONCLUSAO"),
                 QStringLiteral("'%1', 7").arg(agora))
            << t(104, 1, "null", "null", "'S', 'N', 'N', 'N', 'N'", QString(), QString())
            << t(105, 4, "7", "null", n5.toLatin1().constData(), QStringLiteral("DH_CANCELAMENTO, ID_USUARIO_CANCELAMENTO"),
                 QStringLiteral("'%1', 7").arg(agora))
            << t(201, 1, "9", "null", n5.toLatin1().constData(), QString(), QString())
            << t(202, 3, "9", "null", n5.toLatin1().constData(), QStringLiteral("DH_CONCLUSAO, ID_USUARIO_CONCLUSAO"),
                 QStringLiteral("'%1', 8").arg(agora))
            << t(203, 4, "9", "null", n5.toLatin1().constData(), QStringLiteral("DH_INICIO, ID_USUARIO_INICIO, DH_CANCELAMENTO"),
                 QStringLiteral("'%1', 9, '%1'").arg(agora));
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
        dm->DeclaraCampos();
        people::InstalaRegrasTarefas(*dm);
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // The refusal a routine showed; empty when it went through.
    template <class F>
    static QString recusa(F&& f)
    {
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }

    static QList<int> ids(DataSet& ds)
    {
        QList<int> out;
        ds.fetchAll();
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.valueAt(r, ds.fieldIndex(QStringLiteral("ID_TAREFA"))).toInt();
        std::sort(out.begin(), out.end());
        return out;
    }

    DataSet& naTarefa(int id)
    {
        auto& t = dm->IBQ_AgendaTarefas;
        t.close();
        t.setSql(QStringLiteral("select * from tab_tarefa where id_tarefa = %1").arg(id));
        t.open();
        return t;
    }

    int usuario = 7;
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(AgendaTarefas, DueLegendByWarningDateAndSituation)
{
    const QDate hoje(2026, 3, 10);
    struct Caso {
        int situacao;
        QDate aviso;
        bool visivel;
        const char* texto;
        const char* cor;
    } casos[] = {
        {1, hoje.addDays(-1), true, "EM ATRASO (1 dias)", "red"},
        {2, hoje.addDays(-1200), true, "EM ATRASO (1.200 dias)", "red"},
        {1, hoje, true, "PARA HOJE", "blue"},
        {2, hoje.addDays(1), true, "PARA AMANHÃ", "blue"},
        {1, hoje.addDays(2), false, "", ""},
        {3, hoje.addDays(-1), false, "", ""},
        {4, hoje, false, "", ""},
        {1, QDate(), false, "", ""},
    };
    for (const Caso& c : casos) {
        const people::LegendaPrazo l = people::LegendaPrazoExecucao(c.situacao, c.aviso, hoje);
        EXPECT_EQ(l.visivel, c.visivel) << c.situacao << " " << c.aviso.toString().toStdString();
        EXPECT_EQ(l.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(l.cor, QString::fromUtf8(c.cor));
    }
}

TEST_F(AgendaTarefas, SituationLabelNameAndColour)
{
    const std::pair<int, const char*> cores[] = {{1, "yellow"}, {2, "green"}, {3, "black"}, {4, "red"}};
    for (const auto& [situacao, cor] : cores) {
        const people::SituacaoMostrada s = people::SituacaoTarefaMostrada(situacao);
        EXPECT_FALSE(s.texto.isEmpty()) << situacao;
        EXPECT_EQ(s.cor, QLatin1String(cor)) << situacao;
    }
    EXPECT_EQ(people::SituacaoTarefaMostrada(1).texto, QStringLiteral("Aberta"));
}

TEST_F(AgendaTarefas, OnlyTheUserWhoMovedTheTaskUndoesTheMove)
{
    struct Caso {
        int tarefa;
        MovimentoTarefa movimento;
        int autor;
        const char* momento;
        const char* recusa;
        int situacaoDepois;
    } casos[] = {
        {102, MovimentoTarefa::Inicio, 8, "DH_INICIO", "Apenas o usuário que iniciou a tarefa pode cancelar o início", 1},
        {103, MovimentoTarefa::Conclusao, 7, "DH_CONCLUSAO", "Apenas o usuário que concluiu a tarefa pode cancelar a conclusão", 1},
        {105, MovimentoTarefa::Cancelamento, 7, "DH_CANCELAMENTO",
         "Apenas o usuário que cancelou a tarefa pode cancelar o cancelamento", 1},
    };
    for (const Caso& c : casos) {
        DataSet& t = naTarefa(c.tarefa);
        EXPECT_EQ(recusa([&] { people::DesfazMovimentoTarefa(t, c.movimento, 9); }), QString::fromUtf8(c.recusa));
        EXPECT_FALSE(nulo(t, c.momento)) << "a refused undo changes nothing";
        EXPECT_EQ(t.state(), platform::db::DataSetState::Browse);

        EXPECT_EQ(recusa([&] { people::DesfazMovimentoTarefa(t, c.movimento, c.autor); }), QString());
        EXPECT_TRUE(nulo(t, c.momento));
        ASSERT_EQ(recusa([&] { t.post(); }), QString());
        EXPECT_EQ(inteiro(t, "ID_ST_TAREFA"), c.situacaoDepois) << c.tarefa;
    }
}

TEST_F(AgendaTarefas, MovesStampTheMomentAndTheUser)
{
    const QDateTime agora(QDate(2026, 3, 10), QTime(14, 30));
    DataSet& t = naTarefa(101);
    usuario = 8;
    people::MarcaMovimentoTarefa(t, MovimentoTarefa::Conclusao, 8, agora);
    EXPECT_EQ(t.fieldByName(QStringLiteral("DH_CONCLUSAO")).asDateTime(), agora);
    EXPECT_EQ(inteiro(t, "ID_USUARIO_CONCLUSAO"), 8);
    EXPECT_TRUE(nulo(t, "DH_INICIO")) << "a task is concluded without being started";
    ASSERT_EQ(recusa([&] { t.post(); }), QString());
    EXPECT_EQ(inteiro(t, "ID_ST_TAREFA"), 3);
}

TEST_F(AgendaTarefas, PendingLists)
{
    auto& t = dm->IBQ_AgendaTarefas;
    people::AbreListaTarefas(t, ListaTarefas::MinhasPendentes, 7);
    EXPECT_EQ(ids(t), QList<int>({101}));
    people::AbreListaTarefas(t, ListaTarefas::MeuDepartamento, 7);
    EXPECT_EQ(ids(t), QList<int>({102})) << "a purchasing user sees the purchasing tasks";
    people::AbreListaTarefas(t, ListaTarefas::MeuDepartamento, 8);
    EXPECT_EQ(ids(t), QList<int>({104}));
    people::AbreListaTarefas(t, ListaTarefas::TodasPendentes, 7);
    const QList<int> todas = ids(t);
    for (int id : {101, 102, 104})
        EXPECT_TRUE(todas.contains(id)) << id;
    for (int id : {103, 105, 202})
        EXPECT_FALSE(todas.contains(id)) << id;
    people::AbreListaTarefas(t, ListaTarefas::PendentesDaPessoa, 7, 1);
    EXPECT_EQ(ids(t), QList<int>({101, 102}));

    EXPECT_EQ(recusa([&] { people::AbreListaTarefas(t, ListaTarefas::PendentesDaPessoa, 7, 2); }),
              QStringLiteral("Não existe nenhuma tarefa pendente desta pessoa"));
    EXPECT_EQ(ids(t), QList<int>({101, 102})) << "the list stays as it was";
    EXPECT_FALSE(people::AbreListaTarefas(t, ListaTarefas::PendentesDaPessoa, 7, 0));
}

TEST_F(AgendaTarefas, ConcludingAListOfThreeWithOneConcludedMakesTwoUpdates)
{
    auto& t = dm->IBQ_AgendaTarefas;
    t.close();
    t.setSql(QStringLiteral("select * from tab_tarefa where id_usuario_aviso = 9"));
    t.open();
    const QDateTime agora(QDate(2026, 3, 10), QTime(8, 15));
    EXPECT_EQ(people::ConcluiTodasTarefas(t, 7, agora), 2);

    auto& tr = shared::mainConnection().IBT_Gen;
    tr.commitRetaining();
    auto le = [&tr](int id, const char* campo) {
        return platform::db::scalarOr<QVariant>(tr, QStringLiteral("select %1 from tab_tarefa where id_tarefa = %2").arg(QLatin1String(campo)).arg(id),
                                                {}, QVariant());
    };
    EXPECT_EQ(le(201, "ID_ST_TAREFA").toInt(), 3);
    EXPECT_EQ(le(201, "ID_USUARIO_CONCLUSAO").toInt(), 7);
    EXPECT_EQ(le(201, "DH_CONCLUSAO").toDateTime(), agora);
    EXPECT_EQ(le(203, "ID_ST_TAREFA").toInt(), 4) << "a cancelled task stays cancelled";
    EXPECT_EQ(le(202, "ID_USUARIO_CONCLUSAO").toInt(), 8) << "the concluded one keeps its conclusion";
    people::AbreListaTarefas(t, ListaTarefas::MinhasPendentes, 9);
    EXPECT_TRUE(ids(t).isEmpty());
}

TEST_F(AgendaTarefas, ActionChoicesFollowTheTaskType)
{
    auto textos = [](const people::ItensLista& itens) {
        QStringList out;
        for (const auto& i : itens)
            out << i.texto;
        return out;
    };
    EXPECT_EQ(textos(people::AcoesTipoTarefa(1, 2)), QStringList({QStringLiteral("Ligar")}));
    EXPECT_EQ(textos(people::AcoesTipoTarefa(1, 4)), QStringList({QStringLiteral("Cobrar")}));
    EXPECT_EQ(textos(people::AcoesTipoTarefa(2, 2)), QStringList({QStringLiteral("Atendeu")}));
    EXPECT_TRUE(people::AcoesTipoTarefa(2, 1).isEmpty());
    EXPECT_TRUE(textos(people::AcoesTipoTarefa(4, 0)).contains(QStringLiteral("Fechar")))
        << "the registered action-4 entries are offered";
}

TEST_F(AgendaTarefas, ContactsWorkbookReadBackBySpreadsheet)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("Tarefas para Contato.xlsx"));
    auto& t = dm->IBQ_AgendaTarefas;
    people::AbreListaTarefas(t, ListaTarefas::PendentesDaPessoa, 7, 1);
    people::GeraPlanilhaContatos(t, caminho);

    const QList<QStringList> linhas = leContatosComoPlanilha(caminho, pasta.path());
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].value(0), QStringLiteral("Tipo de Tarefa"));
    EXPECT_EQ(linhas[0].value(12), QStringLiteral("Detalhes"));
    const QStringList& l = linhas[1][7] == QStringLiteral("Tarefa 101") ? linhas[1] : linhas[2];
    EXPECT_EQ(l.value(0), QStringLiteral("Captar Clientes"));
    EXPECT_EQ(l.value(3), shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(l.value(5), QStringLiteral("Ligar"));
    EXPECT_EQ(l.value(6), QStringLiteral("Atendeu"));
    EXPECT_EQ(l.value(8), QStringLiteral("Um Comercio"));
    EXPECT_EQ(l.value(9), QStringLiteral("1133334444; 11999998888"));
    EXPECT_EQ(l.value(10), QStringLiteral("Rua A, 10 - Sala 2 - Centro - Campinas - SP"));
    EXPECT_EQ(l.value(11), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(l.value(12), QStringLiteral("Anotar 101"));

    people::AbreListaTarefas(t, ListaTarefas::MinhasPendentes, 8);
    const QString vazio = pasta.filePath(QStringLiteral("vazio.xlsx"));
    EXPECT_EQ(recusa([&] { people::GeraPlanilhaContatos(t, vazio); }), QStringLiteral("Nenhum registro encontrado!"));
    EXPECT_FALSE(QFile::exists(vazio));
}

TEST_F(AgendaTarefas, PersonDialogsRefuseAnEmptyChoiceAndCommitTheChange)
{
    EXPECT_EQ(recusa([] { people::AlteraPotencialPessoa(2, 0, QStringLiteral("Potencial Comercial")); }),
              QStringLiteral("Informe o Potencial Comercial"));
    EXPECT_EQ(recusa([] { people::AlteraSituacaoPessoa(2, 0, QStringLiteral("Situação")); }), QStringLiteral("Informe a Situação"));
    people::AlteraPotencialPessoa(2, 91, QStringLiteral("Potencial Comercial"));
    people::AlteraSituacaoPessoa(2, 92, QStringLiteral("Situação"));
    // Read on a transaction of its own: the change was committed.
    platform::db::Transaction outra(&shared::mainConnection().IBDezeridi);
    auto r = platform::db::firstRow(outra, QStringLiteral("select id_potencial, id_st_pessoa from cad_pessoa where id_pessoa = 2"));
    EXPECT_EQ(r["ID_POTENCIAL"].asInteger(), 91);
    EXPECT_EQ(r["ID_ST_PESSOA"].asInteger(), 92);
    outra.rollback();
    EXPECT_EQ(people::NomePotencial(91), QStringLiteral("Grande"));
}

}  // namespace
