#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "people/UnRegrasPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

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

// Persons 1 (own company, code "1"), 2 (client of seller 3, code "C2"),
// 3 (seller) and 4 (a client in the app); user 7 unrestricted, user 8 the
// seller 3 with the seller restriction, user 9 restricted without a person.
class RegrasPessoa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', 'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, ID_VENDEDOR) "
            "values (2, 'C2', 'Cliente Dois', 'DOIS', 'S', 3)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_REPRESENT) values (3, 'V3', 'Vendedor', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ST_SITUACAO_APP) values (4, 'A4', 'No App', 'S', '1')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_PERMITIR_ALTERAR_CLIENTE_VEN) "
            "values (8, 'Beto', 1, 'BETO', 3, 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_PERMITIR_ALTERAR_CLIENTE_VEN) "
            "values (9, 'Caio', 1, 'CAIO', 'S')",
            "update TAB_PARAMETRO set VL_FATOR_AVALIACAO_1 = 0.5, VL_FATOR_AVALIACAO_2 = 0.25, VL_FATOR_AVALIACAO_3 = 0.25 "
            "where ID_PARAMETRO = 1",
        }, &c.IBDezeridi);
        c.IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        usuario = 7;
        shared::setLogUserSource([this] { return usuario; });
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        people::InstalaRegrasPessoa(*dm);
        people::estadoPessoas() = {};
    }

    void TearDown() override
    {
        dm.reset();
        people::setRestricaoCadPessoaSource({});
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    void abrePessoa(int id)
    {
        auto& p = dm->IBQ_Pessoas;
        p.close();
        p.setSql(QStringLiteral("select * from CAD_PESSOA where ID_PESSOA = %1").arg(id));
        p.open();
        for (DataSet* d : {&dm->IBQ_EnderecosPessoas, &dm->IBQ_FonesContatos}) {
            d->close();
            d->setSql(QStringLiteral("select * from %1 where ID_PESSOA = %2")
                          .arg(QString::fromLatin1(d == &dm->IBQ_EnderecosPessoas ? "CAD_END_PESSOA" : "CAD_CONTATO_PESSOA"))
                          .arg(id));
            d->open();
        }
    }

    // A new person typed with the fields given, on an empty register.
    void novaPessoa(const QVariantMap& campos)
    {
        abrePessoa(-1);
        dm->IBQ_Pessoas.insert();
        for (auto it = campos.begin(); it != campos.end(); ++it)
            dm->IBQ_Pessoas.setFieldValue(it.key(), it.value());
    }

    // Runs the save, answering whatever questions are queued; the texts shown.
    QStringList salva(bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            people::SalvaPessoa(*dm);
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

    int usuario = 7;
    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegrasPessoa, NovaPessoaTemOsPadroesEUmCodigoDoGerador)
{
    novaPessoa({{"NM_PESSOA", "Maria da Silva"}, {"CT_CLIENTE", "S"}});
    auto& p = dm->IBQ_Pessoas;
    struct { const char* campo; const char* valor; } padroes[] = {
        {"CT_FORNECEDOR", "N"}, {"CT_OUTROS_9", "N"}, {"CD_OP_PRECO_PRODUTO", "N"}, {"ST_SELECIONADO", "N"},
        {"ST_TRIB_PIS", "S"}, {"ST_ATIVO_INATIVO", "S"}, {"CT_AVALIACAO_META_VENDA", "S"}, {"TP_PESSOA", "F"},
        {"ID_ST_CREDITO", "1"},
    };
    for (const auto& c : padroes)
        EXPECT_EQ(p.fieldByName(QString::fromLatin1(c.campo)).asString(), QString::fromLatin1(c.valor)) << c.campo;
    EXPECT_EQ(p.fieldByName("DT_CADASTRO").asDate(), shared::hoje());

    // The generator's next code is taken by hand already: the one after it
    // comes. (The first code, "1", is the own company's.)
    primeiro("select gen_id(GEN_CAD_PESSOA_CD_PESSOA, 1) from rdb$database");
    const QString proximo = primeiro("select gen_id(GEN_CAD_PESSOA_CD_PESSOA, 0) + 1 from rdb$database");
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (50, '" + proximo + "', 'Tomado')"});
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    const int id = p.fieldByName("ID_PESSOA").asInteger();
    EXPECT_EQ(id, 51);
    EXPECT_EQ(primeiro(QStringLiteral("select CD_PESSOA from CAD_PESSOA where ID_PESSOA = 51")),
              QString::number(proximo.toInt() + 1));
    EXPECT_EQ(primeiro("select NM_PESQUISA from CAD_PESSOA where ID_PESSOA = 51"), "Maria da Silva");
    // The insert is logged (event 38) with code, document and name.
    EXPECT_EQ(primeiro("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 38 and ID_LOG_REGISTRO = 51"),
              QStringLiteral("Código: %1 - CNPJ/CPF:  - Nome: Maria da Silva").arg(proximo.toInt() + 1));
    // Only the row the user inserted may be edited without the edit right.
    EXPECT_TRUE(people::PermiteEditarSemDireito(51));
    EXPECT_FALSE(people::PermiteEditarSemDireito(2));
    EXPECT_TRUE(people::estadoPessoas().bAlteracaoPessoa);
}

TEST_F(RegrasPessoa, RecusasDoPostComSuasMensagens)
{
    const QString duplicado = QStringLiteral("Já existe uma Pessoa com este código.\r Execute uma das opções abaixo:\r"
                                             "1) Deixe o código em Branco.\r2) Use o botão [Gerar Novo Código].\r"
                                             "3) Escolha um outro código.");
    const QString semCategoria = QStringLiteral("Marque pelo menos uma Categoria ou Segmento da Pessoa.");
    const QString dia = QStringLiteral("O Dia do Vencimento (aba 4A) não é válido. Use 30 para indicar o último dia do mês.");
    struct Caso {
        const char* nome;
        QVariantMap campos;
        QString mensagem;  // empty: accepted
    } casos[] = {
        {"dia 30", {{"DIA_VENCIMENTO", 30}}, {}},
        {"dia 0", {{"DIA_VENCIMENTO", 0}}, {}},
        {"dia 31", {{"DIA_VENCIMENTO", 31}}, dia},
        {"dia -1", {{"DIA_VENCIMENTO", -1}}, dia},
        {"só supervisor", {{"CT_CLIENTE", "N"}, {"CT_SUPERVISOR", "S"}}, semCategoria},
        {"só mensalista", {{"CT_CLIENTE", "N"}, {"CT_MENSALISTA", "S"}}, semCategoria},
        {"código de outra pessoa", {{"CD_PESSOA", "C2"}}, duplicado},
        // A typed code is a parameter: a quote is just a character of it.
        {"código com aspas", {{"CD_PESSOA", "X' or '1'='1"}}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QVariantMap campos{{"NM_PESSOA", "Teste"}, {"CT_CLIENTE", "S"}};
        for (auto it = caso.campos.begin(); it != caso.campos.end(); ++it)
            campos[it.key()] = it.value();
        novaPessoa(campos);
        bool recusado = false;
        const QStringList textos = salva(&recusado);
        EXPECT_EQ(recusado, !caso.mensagem.isEmpty());
        if (!caso.mensagem.isEmpty()) {
            EXPECT_TRUE(textos.contains(caso.mensagem)) << textos.join("|").toStdString();
            // The row keeps the user's values in its editing state.
            EXPECT_EQ(dm->IBQ_Pessoas.state(), DataSetState::Insert);
            EXPECT_EQ(dm->IBQ_Pessoas.fieldByName("NM_PESSOA").asString(), "Teste");
            dm->IBQ_Pessoas.cancel();
        }
    }
    // Saving a person again with its own code is accepted.
    abrePessoa(2);
    dm->IBQ_Pessoas.edit();
    dm->IBQ_Pessoas.setFieldValue("TX_OBS_PESSOA", "cliente antigo");
    bool recusado = true;
    salva(&recusado);
    EXPECT_FALSE(recusado);
}

// Another workstation stores a person with the code our save is about to
// write, after our check: the save is refused with the code message and
// leaves nothing; the next save takes a new drawn code, or the user types
// another one, as the message says.
TEST_F(RegrasPessoa, CodigoTomadoPorOutraEstacaoEntreAVerificacaoEAGravacao)
{
    const QString duplicado = QStringLiteral("Já existe uma Pessoa com este código.\r Execute uma das opções abaixo:\r"
                                             "1) Deixe o código em Branco.\r2) Use o botão [Gerar Novo Código].\r"
                                             "3) Escolha um outro código.");
    struct Caso {
        const char* nome;
        const char* digitado;      // empty: the save draws the code
        const char* novoDigitado;  // what the user types after the refusal; empty: leaves it as it is
    } casos[] = {
        {"codigo_sorteado", "", ""},
        {"codigo_digitado", "T77", "T78"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString nome = QStringLiteral("Concorrida %1").arg(++n);
        const QString digitado = QString::fromLatin1(caso.digitado);
        // The first code the save will draw that no stored person holds.
        int livre = primeiro("select gen_id(GEN_CAD_PESSOA_CD_PESSOA, 0) + 1 from rdb$database").toInt();
        while (primeiro(QStringLiteral("select count(*) from CAD_PESSOA where CD_PESSOA = '%1'").arg(livre)).toInt() > 0)
            ++livre;
        const QString tomado = digitado.isEmpty() ? QString::number(livre) : digitado;
        // The other workstation holds the code, uncommitted while our check
        // runs, and commits while our insert waits for it.
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.setOptions({});
        platform::db::Transaction tr(&outra);
        platform::db::Query q(&outra, &tr);
        q.setSql(QStringLiteral("insert into CAD_PESSOA (CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (:cd, 'Da outra estação', 'S')"));
        q.setParam(QStringLiteral("cd"), tomado);
        q.exec();
        std::thread confirma([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tr.commit();
        });
        QVariantMap campos{{"NM_PESSOA", nome}, {"CT_CLIENTE", "S"}};
        if (!digitado.isEmpty())
            campos["CD_PESSOA"] = digitado;
        novaPessoa(campos);
        bool recusado = false;
        QStringList textos = salva(&recusado);
        confirma.join();
        EXPECT_TRUE(recusado);
        EXPECT_EQ(textos, QStringList{duplicado});
        EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                        QStringLiteral("select count(*) from CAD_PESSOA where NM_PESSOA = '%1'").arg(nome)),
                  QStringLiteral("0"))
            << "the refused save left its row";
        auto& p = dm->IBQ_Pessoas;
        EXPECT_EQ(p.fieldByName("NM_PESSOA").asString(), nome) << "the typed values stay";
        EXPECT_EQ(p.fieldByName("CD_PESSOA").asString(), digitado) << "a drawn code is drawn anew, a typed one stays";

        if (*caso.novoDigitado) {
            // The typed code meets the other's, now committed, at the check.
            textos = salva(&recusado);
            EXPECT_TRUE(recusado);
            EXPECT_EQ(textos, QStringList{duplicado});
            if (p.state() == DataSetState::Browse)
                p.edit();
            p.setFieldValue("CD_PESSOA", QString::fromLatin1(caso.novoDigitado));
        }
        textos = salva(&recusado);
        ASSERT_FALSE(recusado) << textos.join("|").toStdString();
        const QString gravado = testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select CD_PESSOA from CAD_PESSOA where NM_PESSOA = '%1'").arg(nome));
        if (*caso.novoDigitado)
            EXPECT_EQ(gravado, QString::fromLatin1(caso.novoDigitado));
        else
            EXPECT_GT(gravado.toInt(), tomado.toInt());
        outra.disconnect();
    }
}

TEST_F(RegrasPessoa, AvaliacaoGeralEMarcaDoAppEmUmaEdicao)
{
    testsupport::execute({"update CAD_PESSOA set ST_SITUACAO_APP = null where ID_PESSOA = 2"});
    abrePessoa(2);
    auto& p = dm->IBQ_Pessoas;
    p.edit();
    p.setFieldValue("VL_AVALIACAO_1", 2);
    p.setFieldValue("VL_AVALIACAO_2", 3);
    p.setFieldValue("VL_AVALIACAO_3", 4);
    p.setFieldValue("TX_OBS_PESSOA", "só notas");
    salva();
    // 2 x 0.5 + 3 x 0.25 + 4 x 0.25 = 2.75, rounded to 3.
    EXPECT_EQ(primeiro("select VL_AVALIACAO_GERAL from CAD_PESSOA where ID_PESSOA = 2"), "3");
    EXPECT_EQ(primeiro("select coalesce(ST_SITUACAO_APP, '') from CAD_PESSOA where ID_PESSOA = 2"), "");
    p.edit();
    p.setFieldValue("NM_PESSOA", "Cliente Dois Renomeado");
    salva();
    EXPECT_EQ(primeiro("select ST_SITUACAO_APP from CAD_PESSOA where ID_PESSOA = 2"), "3");
    EXPECT_EQ(primeiro("select ID_LOG from CAD_PESSOA where ID_PESSOA = 2"), "7");
}

// Two users edit one person, each on a workstation of their own; the other
// one saves first. Our save goes through when we changed other columns than
// they did, though both saves' rules write the last user, the price option
// and the general rating (filled for the first time on a person the
// register never saved); on a column both changed ours is refused, nothing
// written, what we typed kept. The two registers share the one attachment
// here: the save finds the row by the values it read either way.
TEST_F(RegrasPessoa, DoisUsuariosNaMesmaPessoaSoConflitamNaMesmaColuna)
{
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (9060, 'N9060', 'Nunca Salva', 'S')",
                          "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (10, 'Dora', 1, 'DORA')"});
    shared::mainConnection().IBTransaction.commitRetaining();
    struct Caso {
        const char* nome;
        const char* colunaOutro;
        const char* valorOutro;
        const char* nossaColuna;
        const char* nossoValor;
        bool recusado;
        const char* gravado;  // NM_PESSOA | TX_OBS_PESSOA | ID_LOG | CD_OP_PRECO_PRODUTO | VL_AVALIACAO_GERAL
    } casos[] = {
        {"colunas_diferentes_pessoa_nunca_salva", "NM_PESSOA", "Nome do Outro", "TX_OBS_PESSOA", "obs nossa", false,
         "Nome do Outro|obs nossa|7|N|0"},
        // Our rules write the user we read (7): a value no different from
        // the one read is not written over the other's.
        {"colunas_diferentes_pessoa_ja_salva", "TX_OBS_PESSOA", "obs do outro", "NM_PESSOA", "Nosso Nome", false,
         "Nosso Nome|obs do outro|10|N|0"},
        {"mesma_coluna", "NM_PESSOA", "Outro de Novo", "NM_PESSOA", "Nosso de Novo", true, "Outro de Novo|obs do outro|10|N|0"},
    };
    auto abre = [](TDmDezeridi& d) {
        d.IBQ_Pessoas.close();
        d.IBQ_Pessoas.setSql(QStringLiteral("select * from CAD_PESSOA where ID_PESSOA = 9060"));
        d.IBQ_Pessoas.open();
        for (DataSet* det : {&d.IBQ_EnderecosPessoas, &d.IBQ_FonesContatos}) {
            det->close();
            det->setSql(QStringLiteral("select * from %1 where ID_PESSOA = 9060")
                            .arg(QLatin1String(det == &d.IBQ_EnderecosPessoas ? "CAD_END_PESSOA" : "CAD_CONTATO_PESSOA")));
            det->open();
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmDezeridi outro;
        people::InstalaRegrasPessoa(outro);
        abre(outro);
        abre(*dm);
        auto& nossa = dm->IBQ_Pessoas;
        nossa.edit();
        nossa.setFieldValue(QString::fromLatin1(c.nossaColuna), QString::fromUtf8(c.nossoValor));
        outro.IBQ_Pessoas.edit();
        outro.IBQ_Pessoas.setFieldValue(QString::fromLatin1(c.colunaOutro), QString::fromUtf8(c.valorOutro));
        usuario = 10;
        Script::clearShown();
        try {
            people::SalvaPessoa(outro);
        } catch (const platform::SilentAbort&) {
            for (const auto& m : Script::shown())
                ADD_FAILURE() << m.text.toStdString();
        }
        usuario = 7;
        bool recusado = false;
        try {
            people::SalvaPessoa(*dm);
        } catch (const platform::db::RowChangedError& e) {
            recusado = true;
            EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Atualize o registro antes de salvar."));
            EXPECT_EQ(nossa.fieldByName(QString::fromLatin1(c.nossaColuna)).asString(), QString::fromUtf8(c.nossoValor))
                << "what we typed stays";
        }
        EXPECT_EQ(recusado, c.recusado);
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select NM_PESSOA || '|' || coalesce(TX_OBS_PESSOA, '') || '|' || ID_LOG || '|' "
                                                     "|| CD_OP_PRECO_PRODUTO || '|' || VL_AVALIACAO_GERAL from CAD_PESSOA "
                                                     "where ID_PESSOA = 9060"))
                      .toStdString(),
                  c.gravado);
        if (recusado) {
            nossa.cancelUpdates();
            if (nossa.state() != DataSetState::Browse)
                nossa.cancel();
        }
    }
}

TEST_F(RegrasPessoa, RestricaoDoVendedorEExclusoes)
{
    struct Caso {
        const char* nome;
        int usuario;
        int pessoa;
        QString mensagem;
    } casos[] = {
        {"empresa própria", 7, 1, "Não é permitida a exclusão de pessoas da categoria Nossa Zodurad"},
        {"no app", 7, 4, "Antes de excluir este registro faça a exclusão no APP"},
        {"restrito sem ser vendedor", 9, 2,
         "Ação não permitida. As configurações do seu usuário são exclusivas para a categoria Vendedor."},
        {"cliente de outro vendedor", 8, 4,
         "Exclusão não permitida. As configurações do seu usuário permitem a exclusão apenas dos seus clientes."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        usuario = caso.usuario;
        abrePessoa(caso.pessoa);
        Script::clearShown();
        EXPECT_THROW(dm->IBQ_Pessoas.remove(), platform::SilentAbort);
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, caso.mensagem);
        EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
    }
    // A person still named elsewhere stays; one with only its own contact goes.
    usuario = 7;
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (9601, 'C9601', 'Pesada', 'S')",
                          "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (9602, 'C9602', 'Livre', 'S')",
                          "insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, ID_PROPRIETARIO) values (9601, 'ABC1234', 9601)",
                          "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (9602, 9602, 'Ana')"},
                         &shared::mainConnection().IBDezeridi);
    abrePessoa(9601);
    Script::clearShown();
    EXPECT_THROW(dm->IBQ_Pessoas.remove(), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não foi possível excluir a pessoa selecionada pois ainda existem "
                                                          "dependências desta pessoa (CAD_VEICULO)."));
    abrePessoa(9602);
    Script::clearShown();
    EXPECT_NO_THROW(dm->IBQ_Pessoas.remove());
    EXPECT_TRUE(Script::shown().empty()) << Script::shown().back().text.toStdString();

    // A restricted user who is not a seller may not edit.
    usuario = 9;
    abrePessoa(2);
    EXPECT_THROW(dm->IBQ_Pessoas.edit(), platform::SilentAbort);
    // The seller's new client is his by default and saves.
    usuario = 8;
    novaPessoa({{"NM_PESSOA", "Cliente do Beto"}, {"CT_CLIENTE", "S"}});
    EXPECT_EQ(dm->IBQ_Pessoas.fieldByName("ID_VENDEDOR").asInteger(), 3);
    bool recusado = true;
    salva(&recusado);
    EXPECT_FALSE(recusado);
}

// The seller's restriction holds whatever the statement holds: its own where
// joined by "or", a union, literals and comments that read as clauses, a
// first; the rows come in the statement's order and its text stays as set.
TEST_F(RegrasPessoa, RestricaoDoVendedorValeParaQualquerInstrucao)
{
    // Persons 2 and 5 are seller 3's clients, 4 is nobody's.
    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_VENDEDOR) "
                          "values (5, 'C5', 'it''s WHERE  0=1', 'S', 3)"},
                         &shared::mainConnection().IBDezeridi);
    const QString vendedor = MontaRestricaoCadPessoa(8, shared::mainConnection().IBDezeridi);
    struct Caso {
        const char* sql;
        const char* vendedor;  // ids seen by seller 3, in order
        const char* todos;     // ids seen without a restriction
    };
    const Caso casos[] = {
        {"select * from CAD_PESSOA where ID_PESSOA in (2, 4, 5) order by ID_PESSOA desc", "5,2", "5,4,2"},
        {"select * from CAD_PESSOA where ID_PESSOA = 4 or ID_PESSOA = 2", "2", "2,4"},
        {"select * from CAD_PESSOA where ID_PESSOA = 4 union select * from CAD_PESSOA where ID_PESSOA = 2", "2", "2,4"},
        {"select * from CAD_PESSOA where  0=1", "", ""},
        {"select * from CAD_PESSOA where NM_PESSOA <> 'x WHERE  0=1' and ID_PESSOA in (4, 5) order by ID_PESSOA", "5",
         "4,5"},
        {"select * from CAD_PESSOA where NM_PESSOA like '%ORDER BY 1%' or ID_PESSOA in (4, 2) order by ID_PESSOA", "2",
         "2,4"},
        {"select * from CAD_PESSOA where NM_PESSOA = 'it''s WHERE  0=1' or ID_PESSOA = 4 order by ID_PESSOA", "5", "4,5"},
        {"select * from CAD_PESSOA /* where 0=1 order by */ where ID_PESSOA in (2, 4) -- order by 1", "2", "2,4"},
        {"select * from CAD_PESSOA where ID_PESSOA in (2, 4) union all select * from CAD_PESSOA where "
         "NM_PESSOA = ') or (1=1' order by 1",
         "2", "2,4"},
    };
    auto& p = dm->IBQ_Pessoas;
    for (const QString& condicao : {vendedor, QString()}) {
        people::setRestricaoCadPessoaSource([condicao] { return condicao; });
        for (const Caso& c : casos) {
            const QString sql = QString::fromUtf8(c.sql);
            SCOPED_TRACE(sql.toStdString() + (condicao.isEmpty() ? " (unrestricted)" : " (seller)"));
            p.close();
            p.setSql(sql);
            ASSERT_NO_THROW(p.open());
            QStringList ids;
            for (p.first(); !p.eof(); p.next())
                ids << p.fieldByName("ID_PESSOA").asString();
            EXPECT_EQ(ids.join(','), QLatin1String(condicao.isEmpty() ? c.todos : c.vendedor));
            EXPECT_EQ(p.sqlText(), sql);
        }
    }
}

TEST_F(RegrasPessoa, PessoaComEnderecosEContatosNumSoSalvarEUmEnderecoDeFaturamento)
{
    novaPessoa({{"NM_PESSOA", "Empresa X"}, {"CT_FORNECEDOR", "S"}, {"TP_PESSOA", "J"}});
    auto& e = dm->IBQ_EnderecosPessoas;
    auto& f = dm->IBQ_FonesContatos;
    e.insert();
    EXPECT_EQ(e.fieldByName("ST_FATURA").asString(), "S");
    EXPECT_EQ(e.fieldByName("ST_CORRESP").asString(), "S");
    e.setFieldValue("NO_CEP", "01001000");
    e.setFieldValue("NM_LOGRADOURO", "Rua A");
    e.setFieldValue("ID_CIDADE", 1);
    f.insert();
    f.setFieldValue("NM_CONTATO", "Rita");
    f.setFieldValue("NO_FONE", "1133334444");
    f.setFieldValue("NM_E_MAIL", "rita@empresa.com.br");
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    const QString id = primeiro("select ID_PESSOA from CAD_PESSOA where NM_PESSOA = 'Empresa X'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(primeiro("select count(*) from CAD_END_PESSOA where ST_FATURA = 'S' and ID_PESSOA = " + id), "1");
    EXPECT_EQ(primeiro("select ST_FONE_PRINCIPAL || ST_EMAIL_NFE from CAD_CONTATO_PESSOA where ID_PESSOA = " + id), "SS");
    EXPECT_EQ(primeiro("select VL_ZOOM_MAP from CAD_END_PESSOA where ID_PESSOA = " + id), "19");

    // The second address comes without the flags.
    abrePessoa(id.toInt());
    e.insert();
    EXPECT_EQ(e.fieldByName("ST_FATURA").asString(), "N");
    e.setFieldValue("NO_CEP", "20040002");
    e.setFieldValue("NM_LOGRADOURO", "Rua B");
    e.setFieldValue("ID_CIDADE", 1);
    e.setFieldValue("ST_FATURA", "S");
    // No: the first stays the billing address.
    Script::queueAnswer(platform::ui::No);
    salva();
    EXPECT_EQ(primeiro("select count(*) from CAD_END_PESSOA where ST_FATURA = 'S' and ID_PESSOA = " + id), "1");
    EXPECT_EQ(primeiro("select ST_FATURA from CAD_END_PESSOA where NO_CEP = '20040002'"), "N");

    // Yes, and the address is posted, but a contact of the same save is
    // refused: the first address keeps the flag until the save goes through.
    const QString segundo = primeiro("select ID_END_PESSOA from CAD_END_PESSOA where NO_CEP = '20040002'");
    abrePessoa(id.toInt());
    ASSERT_TRUE(e.locate("ID_END_PESSOA", segundo.toInt()));
    e.edit();
    e.setFieldValue("ST_FATURA", "S");
    f.insert();
    f.setFieldValue("NM_CONTATO", "Ruim");
    f.setFieldValue("NM_E_MAIL", "sem arroba");
    Script::queueAnswer(platform::ui::Yes);
    bool refused = false;
    salva(&refused);
    EXPECT_TRUE(refused);
    EXPECT_EQ(e.state(), DataSetState::Edit) << "the address is typed again, for the next save to post";
    EXPECT_EQ(e.fieldByName("ST_FATURA").asString(), "S");
    EXPECT_EQ(primeiro("select ST_FATURA from CAD_END_PESSOA where NO_CEP = '01001000'"), "S");
    f.setFieldValue("NM_E_MAIL", "ruim@empresa.com.br");
    Script::queueAnswer(platform::ui::Yes);
    salva(&refused);
    EXPECT_FALSE(refused);
    EXPECT_EQ(primeiro("select ST_FATURA from CAD_END_PESSOA where NO_CEP = '01001000'"), "N");
    EXPECT_EQ(primeiro("select ST_FATURA from CAD_END_PESSOA where NO_CEP = '20040002'"), "S");
}

// The engine refuses the contact after the person's insert reached the
// database: nothing of the save stays for a later commit, and the rows are
// as typed for the next save, which stores the person once.
TEST_F(RegrasPessoa, UmaFalhaDepoisDaGravacaoNaoDeixaNadaEMantemODigitado)
{
    auto contagem = [this](const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); };
    novaPessoa({{"NM_PESSOA", "Falha Depois"}, {"CT_CLIENTE", "S"}});
    auto& p = dm->IBQ_Pessoas;
    auto& f = dm->IBQ_FonesContatos;
    f.insert();
    f.setFieldValue("NM_CONTATO", "Rita");
    f.setFieldValue("NO_FONE", QString(30, QLatin1Char('9')));  // longer than its column
    EXPECT_THROW(people::SalvaPessoa(*dm), platform::db::DatabaseError);
    EXPECT_EQ(p.state(), DataSetState::Insert);
    EXPECT_EQ(p.fieldByName("NM_PESSOA").asString(), "Falha Depois");
    EXPECT_EQ(f.state(), DataSetState::Insert);
    EXPECT_EQ(f.fieldByName("NO_FONE").asString(), QString(30, QLatin1Char('9')));

    // Another save on the transaction commits nothing of the failed one.
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(contagem("select count(*) from CAD_PESSOA where NM_PESSOA = 'Falha Depois'"), "0");

    f.setFieldValue("NO_FONE", "1133334444");
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    const QString id = contagem("select ID_PESSOA from CAD_PESSOA where NM_PESSOA = 'Falha Depois'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(id, p.fieldByName("ID_PESSOA").asString());
    EXPECT_EQ(contagem("select count(*) from CAD_PESSOA where NM_PESSOA = 'Falha Depois'"), "1");
    EXPECT_EQ(contagem("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 38 and DS_LOG_OBSERVACAO containing 'Falha Depois'"),
              "1");
    EXPECT_EQ(contagem("select list(NO_FONE) from CAD_CONTATO_PESSOA where ID_PESSOA = " + id), "1133334444");
}

TEST_F(RegrasPessoa, RecusasDeEnderecoEContato)
{
    abrePessoa(2);
    auto& e = dm->IBQ_EnderecosPessoas;
    struct { const char* nome; const char* campo; QVariant valor; QString mensagem; } enderecos[] = {
        {"cep curto", "NO_CEP", "0100100", "CEP inválido"},
        {"cep vazio", "NO_CEP", QVariant(), "Informe o CEP."},
        {"zoom 2,99", "VL_ZOOM_MAP", QVariant::fromValue(platform::Decimal::fromSql("2.99")), "O valor do Zoom só pode variar de 3,00 a 21,00"},
        {"latitude", "NO_LATITUDE_MAP", QVariant::fromValue(platform::Decimal::fromSql("90.5")), "O valor da Latitude só pode variar de -90 a 90"},
        {"longitude", "NO_LONGITUDE_MAP", QVariant::fromValue(platform::Decimal::fromSql("-180.5")), "O valor da Longitude só pode variar de -180 a 180"},
    };
    for (const auto& c : enderecos) {
        SCOPED_TRACE(c.nome);
        e.insert();
        e.setFieldValue("NO_CEP", "01001000");
        e.setFieldValue(QString::fromLatin1(c.campo), c.valor);
        Script::clearShown();
        EXPECT_THROW(e.post(), platform::SilentAbort);
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, c.mensagem);
        e.cancel();
    }
    auto& f = dm->IBQ_FonesContatos;
    struct { const char* nome; const char* doc; const char* email; QString mensagem; QString titulo; } contatos[] = {
        {"tamanho", "123", "", "Número do CPF ou CNPJ incorreto.", "Aviso do sistema"},
        {"cpf errado", "12345678901", "", "Número do CPF incorreto !", "Aviso do Sistema"},
        {"email", "", "nao e email", "Corrigir, pois existe algum e-mail inválido.", "Aviso do Sistema"},
    };
    for (const auto& c : contatos) {
        SCOPED_TRACE(c.nome);
        f.insert();
        f.setFieldValue("NM_CONTATO", "X");
        f.setFieldValue("NO_CNPJ_CPF", QString::fromLatin1(c.doc));
        f.setFieldValue("NM_E_MAIL", QString::fromLatin1(c.email));
        Script::clearShown();
        EXPECT_THROW(f.post(), platform::SilentAbort);
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, c.mensagem);
        EXPECT_EQ(Script::shown().back().title, c.titulo);
        f.cancel();
    }
    // A contact without phone or e-mail cannot keep the main flags.
    f.insert();
    f.setFieldValue("NM_CONTATO", "Sem nada");
    f.post();
    EXPECT_EQ(f.fieldByName("ST_FONE_PRINCIPAL").asString() + f.fieldByName("ST_EMAIL_PRINCIPAL").asString(), "NN");
}

// What is checked on leaving an editor is checked again by the save: a
// refused CPF / CNPJ or an address without its city is refused with its
// message, and nothing of the save reaches the database.
TEST_F(RegrasPessoa, OSalvarVerificaDeNovoDocumentoECidade)
{
    auto gravado = [this](const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); };
    struct Caso {
        const char* nome;
        int pessoa;  // 0: a new person
        const char* tipo;
        const char* documento;
        QString mensagem;
    };
    const Caso casos[] = {
        {"CPF de pessoa nova", 0, "F", "12345678901", QStringLiteral("Número do CPF incorreto.")},
        {"CNPJ de pessoa gravada", 2, "J", "11222333000100", QStringLiteral("Número do CNPJ incorreto.")},
        {"CPF no lugar de CNPJ", 2, "J", "52998224725", QStringLiteral("Número do CNPJ incorreto.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.pessoa == 0) {
            novaPessoa({{"NM_PESSOA", "Documento Recusado"}, {"CT_CLIENTE", "S"}});
        } else {
            abrePessoa(c.pessoa);
            dm->IBQ_Pessoas.edit();
        }
        dm->IBQ_Pessoas.setFieldValue("TP_PESSOA", QString::fromLatin1(c.tipo));
        dm->IBQ_Pessoas.setFieldValue("NO_CNPJ_CPF", QString::fromLatin1(c.documento));
        bool recusado = false;
        EXPECT_EQ(salva(&recusado), QStringList{c.mensagem});
        EXPECT_TRUE(recusado);
        EXPECT_NE(dm->IBQ_Pessoas.state(), DataSetState::Browse) << "the typed values stay for another try";
        dm->IBQ_Pessoas.cancel();
    }
    EXPECT_EQ(gravado("select count(*) from CAD_PESSOA where NM_PESSOA = 'Documento Recusado'"), "0");
    EXPECT_EQ(gravado("select coalesce(NO_CNPJ_CPF, '-') from CAD_PESSOA where ID_PESSOA = 2"), "-");

    // A valid number is stored; once accepted it is not asked about again.
    novaPessoa({{"NM_PESSOA", "Documento Aceito"}, {"CT_CLIENTE", "S"}, {"TP_PESSOA", "F"},
                {"DT_NASCIMENTO", QDate(1990, 1, 2)}, {"NO_CNPJ_CPF", "529.982.247-25"}});
    EXPECT_EQ(salva(), QStringList{});
    EXPECT_EQ(gravado("select NO_CNPJ_CPF from CAD_PESSOA where NM_PESSOA = 'Documento Aceito'"), "52998224725");

    // An address whose city stayed empty (a CEP not found) is refused.
    abrePessoa(2);
    auto& e = dm->IBQ_EnderecosPessoas;
    e.insert();
    e.setFieldValue("NO_CEP", "01001000");
    e.setFieldValue("NM_LOGRADOURO", "Rua Sem Cidade");
    e.setFieldValue("ID_CIDADE", 0);
    bool recusado = false;
    EXPECT_EQ(salva(&recusado), QStringList{QStringLiteral("Informe a Cidade do endereço.")});
    EXPECT_TRUE(recusado);
    EXPECT_EQ(e.state(), DataSetState::Insert);
    EXPECT_EQ(gravado("select count(*) from CAD_END_PESSOA where NM_LOGRADOURO = 'Rua Sem Cidade'"), "0");
}

}  // namespace
