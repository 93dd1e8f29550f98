// The IBPT tax-rate update against a service on 127.0.0.1 answering canned
// JSON: the query strings in the service's order, answers read by the
// position of their members, the probe that stops the update, codes left
// without rates (an empty code, a timeout), the version key stored once,
// the table replaced only after the pass with its Simples percentages and
// its LC 116 rows carried over, and one update at a time.

#include "fiscal/UnAtualizaIBPT.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTcpServer>
#include <gtest/gtest.h>

using platform::ui::Script;
using testsupport::dec;

namespace atualiza_ibpt {

fiscal::ConfiguracaoIBPT configuracao(const QString& endereco)
{
    fiscal::ConfiguracaoIBPT cfg;
    cfg.endereco = endereco;
    cfg.token = QStringLiteral("TOKEN-DE TESTE");
    cfg.cnpj = QStringLiteral("11222333000181");
    cfg.site = QStringLiteral("https://ibpt.example/indisponivel");
    cfg.segundosLimite = 2;
    return cfg;
}

TEST(ConsultaIBPT, ParametrosNaOrdemDoServico)
{
    const auto cfg = configuracao(QStringLiteral("ibpt.example"));
    EXPECT_EQ(fiscal::ConsultaProdutoIBPT(cfg, QStringLiteral("8471.30.12"), QStringLiteral("PR"), QString()),
              QStringLiteral("token=TOKEN-DE%20TESTE&cnpj=11222333000181&codigo=8471.30.12&uf=PR&ex=0&descricao=IBPT&"
                             "UnidadeMedida=UN&gtin=0&valor=0"));
    EXPECT_EQ(fiscal::ConsultaProdutoIBPT(cfg, QStringLiteral("8471.30.12"), QString(), QStringLiteral("01")),
              QStringLiteral("token=TOKEN-DE%20TESTE&cnpj=11222333000181&codigo=8471.30.12&uf=&ex=01&descricao=IBPT&"
                             "UnidadeMedida=UN&gtin=0&valor=0"));
    EXPECT_EQ(fiscal::ConsultaServicoIBPT(cfg, QStringLiteral("1.1501.10.00"), QStringLiteral("PR")),
              QStringLiteral("token=TOKEN-DE%20TESTE&cnpj=11222333000181&codigo=1.1501.10.00&uf=PR&descricao=IBPT&"
                             "UnidadeMedida=UN&valor=0"));
    EXPECT_EQ(fiscal::ConsultaTesteIBPT(cfg),
              QStringLiteral("token=TOKEN-DE%20TESTE&cnpj=11222333000181&codigo=3402.90.90&uf=PR&ex=0&descricao=TESTE&"
                             "unidadeMedida=UN&valor=0&gtin=0"));
    // A code is a value, never a further parameter.
    EXPECT_TRUE(fiscal::ConsultaServicoIBPT(cfg, QStringLiteral("1&uf=SP"), QString())
                    .contains(QStringLiteral("codigo=1%26uf%3DSP&uf=&")));
    EXPECT_EQ(fiscal::EnderecoIBPT(cfg, QStringLiteral("/api/v1/produtos"), QStringLiteral("a=1")),
              QStringLiteral("https://ibpt.example/api/v1/produtos?a=1"));
}

TEST(ConsultaIBPT, CodigoComPontos)
{
    const char* casos[][3] = {
        {"84713012", "0", "8471.30.12"}, {"2071200", "0", "0207.12.00"}, {"1284713012", "0", "8471.30.12"},
        {"115011000", "1", "1.1501.10.00"}, {"15011000", "1", "0.1501.10.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(fiscal::FormataCodigoNCMNBS(QLatin1String(c[0]), QLatin1String(c[1])), QLatin1String(c[2])) << c[0];
}

TEST(TabelaNCMNBS, TipoDaTabelaPorExtenso)
{
    EXPECT_EQ(fiscal::DescricaoTabelaNCMNBS(0), QStringLiteral("Produtos"));
    EXPECT_EQ(fiscal::DescricaoTabelaNCMNBS(1), QStringLiteral("Serviços"));
    EXPECT_EQ(fiscal::DescricaoTabelaNCMNBS(2), QStringLiteral("Serviços LC116"));
    // An unknown kind gives nothing: the register keeps the text it showed.
    EXPECT_EQ(fiscal::DescricaoTabelaNCMNBS(3), QString());
}

// A products answer: the keys are named so that their alphabetical order
// is not their position.
QByteArray respostaProduto(const char* codigo, const char* ex, const char* nac, const char* est, const char* imp,
                           const char* mun, const char* tipo, const char* fim, const char* chave)
{
    return QStringLiteral("{\"Codigo\": \"%1\", \"UF\": \"PR\", \"EX\": %2, \"Descricao\": \"IBPT \\u00e9 \\\"x\\\"\", "
                          "\"Nacional\": %3, \"Estadual\": %4, \"Importado\": %5, \"Municipal\": %6, \"Tipo\": \"%7\", "
                          "\"VigenciaInicio\": \"01/01/2026\", \"VigenciaFim\": \"%8\", \"Chave\": \"%9\", "
                          "\"Versao\": \"1\", \"Fonte\": {\"a\": [1, 2]}}")
        .arg(QLatin1String(codigo), QLatin1String(ex), QLatin1String(nac), QLatin1String(est), QLatin1String(imp),
             QLatin1String(mun), QLatin1String(tipo), QLatin1String(fim), QLatin1String(chave))
        .toUtf8();
}

QByteArray respostaServico(const char* codigo, const char* tipo, const char* fim, const char* chave)
{
    return QStringLiteral("{\"Codigo\": \"%1\", \"Descricao\": \"SERVICO\", \"UF\": \"PR\", \"Tipo\": \"%2\", "
                          "\"Nacional\": 13.45, \"Estadual\": 0, \"Municipal\": 2.5, \"Importado\": \"15,10\", "
                          "\"VigenciaInicio\": \"01/01/2026\", \"VigenciaFim\": \"%3\", \"Chave\": \"%4\", \"Fonte\": \"IBPT\"}")
        .arg(QLatin1String(codigo), QLatin1String(tipo), QLatin1String(fim), QLatin1String(chave))
        .toUtf8();
}

TEST(RespostaIBPT, MembrosLidosPelaPosicao)
{
    const auto p = fiscal::LeRespostaIBPT(
        respostaProduto("84713012", "\"01\"", "13.45", "18", "20.004", "0.5", "0", "31/12/2026", "26.1.A"), false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->codigo, QStringLiteral("84713012"));
    EXPECT_EQ(p->ex, QStringLiteral("01"));
    EXPECT_EQ(p->nacional, dec("13.45"));
    EXPECT_EQ(p->estadual, dec("18"));
    EXPECT_EQ(p->importado, dec("20"));
    EXPECT_EQ(p->municipal, dec("0.5"));
    EXPECT_EQ(p->vigencia, QDate(2026, 12, 31));
    EXPECT_EQ(p->chave, QStringLiteral("26.1.A"));

    const auto s = fiscal::LeRespostaIBPT(respostaServico("115011000", "NBS", "2027-06-30", "99.9.Z"), true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->tipo, QStringLiteral("1"));
    EXPECT_EQ(s->municipal, dec("2.5"));
    EXPECT_EQ(s->importado, dec("15.10"));
    EXPECT_EQ(s->vigencia, QDate(2027, 6, 30));

    // Codes without rates: the answer is not read.
    const std::pair<const char*, QByteArray> recusadas[] = {
        {"primeiro membro vazio", respostaServico("", "NBS", "", "")},
        {"codigo com letras", respostaServico("11501X000", "NBS", "", "")},
        {"tipo que nao e inteiro", respostaServico("115011000", "NBX", "", "")},
        {"membros a menos", QByteArray("{\"Codigo\": \"115011000\", \"a\": 1, \"b\": 2, \"Tipo\": \"NBS\", \"n\": 1}")},
        {"nao e objeto", QByteArray("[\"115011000\"]")},
        {"nao e JSON", QByteArray("<html>erro</html>")},
        {"percentual ilegivel", respostaProduto("84713012", "0", "\"abc\"", "1", "1", "1", "0", "", "")},
    };
    for (const auto& [caso, corpo] : recusadas)
        EXPECT_FALSE(fiscal::LeRespostaIBPT(corpo, QByteArray(caso) != "percentual ilegivel")) << caso;
}

// Products for sale: 8471.30.12 with and without EX "01", 1234.56.78 (the
// service answers an empty code) and 9999.99.99 (no answer in time); one
// not for sale (3402.90.90, in the table before). One service
// 1.1501.10.00. The table holds before: 8471.30.12 with a typed Simples
// percentage, 3402.90.90, and an LC 116 row.
class AtualizaIBPTTest : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("atualiza-ibpt"));
        shared::setArquivoChaveSegredos(QDir(pasta_).filePath(QStringLiteral("chave.key")));
        Script::install();
        abertas_.clear();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertas_ << u.toString();
                                     return true;
                                 },
                                 {}});
        commit({"delete from CAD_PRODUTO", "delete from TAB_SERVICO", "delete from TAB_NCM_NBS",
                "update TAB_PARAMETRO set CD_CHAVE_IBPT = 'ANTIGA', DT_FINAL_IBPT = '2025-12-31'",
                "update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (1, 'GERAL')"});
        QStringList sql;
        const char* produtos[] = {"1, '1', '8471.30.12', null, 'S'", "2, '2', '8471.30.12', '01', 'S'",
                                  "3, '3', '3402.90.90', null, 'N'", "4, '4', '1234.56.78', null, 'S'",
                                  "5, '5', '9999.99.99', null, 'S'", "6, '6', '8471.30.12', null, 'S'"};
        for (const char* p : produtos)
            sql << QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, DS_CODIGO_IPI, CD_EX_TIPI, ST_VENDA, NM_PRODUTO,"
                                  " DS_UNIDADE) values (%1, 'PRODUTO', 'UN')")
                       .arg(QLatin1String(p));
        sql << QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO,"
                              " DS_UNIDADE, CD_NBS) values (1, 'S1', 'SERVICO', 'SERVICO', 1, 'UN', '1.1501.10.00')");
        const char* antigas[] = {"'8471.30.12', null, '0', 5, 5, 5, 5, 4.25", "'3402.90.90', null, '0', 7, 7, 7, 7, null",
                                 "'01.01', null, '2', 1, 2, 3, 4, 1.5"};
        for (const char* a : antigas)
            sql << QStringLiteral("insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_EX_TIPI, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP,"
                                  " PO_ALIQ_EST, PO_ALIQ_MUN, PO_ALIQ_SIMPLES_NAC) values (next value for GEN_TAB_NCM_NBS_ID, %1)")
                       .arg(QLatin1String(a));
        commit(sql);
        tabelaAntes_ = tabela();
    }

    void TearDown() override
    {
        shared::setDesktopHooks({});
        shared::setArquivoChaveSegredos(QString());
        shared::clearSettingValues();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void commit(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static void commit(std::initializer_list<const char*> sql)
    {
        QStringList l;
        for (const char* s : sql)
            l << QLatin1String(s);
        commit(l);
    }
    static QString tabela()
    {
        const QString t = testsupport::readValue(QStringLiteral(
            "select list(l, ' | ') from (select CD_TABELA || ' ' || CD_NCM_NBS || ' ' || Coalesce(CD_EX_TIPI, '-') || ' ' ||"
            " Coalesce(PO_ALIQ_NAC, -1) || '/' || Coalesce(PO_ALIQ_IMP, -1) || '/' || Coalesce(PO_ALIQ_EST, -1) || '/' ||"
            " Coalesce(PO_ALIQ_MUN, -1) || ' s' || Coalesce(PO_ALIQ_SIMPLES_NAC, -1) as l from TAB_NCM_NBS"
            " order by CD_TABELA, CD_NCM_NBS, CD_EX_TIPI)"));
        shared::mainConnection().IBTransaction.commit();
        return t;
    }
    static QString chave()
    {
        const QString c = testsupport::readValue(QStringLiteral("select CD_CHAVE_IBPT || ' ' || DT_FINAL_IBPT from TAB_PARAMETRO"));
        shared::mainConnection().IBTransaction.commit();
        return c;
    }
    static bool mostrou(const QString& trecho)
    {
        for (const platform::ui::ShownMessage& m : Script::shown())
            if (m.text.contains(trecho))
                return true;
        return false;
    }

    // The service's answers for every code of the fixture.
    void respostas(testsupport::FakeWebServer& s, const fiscal::ConfiguracaoIBPT& cfg)
    {
        const auto produto = [&](const char* codigo, const char* ex, const QByteArray& corpo) {
            s.set(QStringLiteral("/api/v1/produtos?") + fiscal::ConsultaProdutoIBPT(cfg, QLatin1String(codigo), QString(),
                                                                                    QLatin1String(ex)),
                  200, corpo);
        };
        produto("8471.30.12", "", respostaProduto("84713012", "0", "13.45", "18", "20", "0", "0", "31/12/2026", "26.1.A"));
        produto("8471.30.12", "01", respostaProduto("84713012", "\"01\"", "10", "17", "12", "1", "0", "31/12/2026", "26.1.A"));
        produto("1234.56.78", "", respostaProduto("", "0", "1", "1", "1", "1", "0", "31/12/2026", "26.1.A"));
        s.set(QStringLiteral("/api/v1/servicos?") + fiscal::ConsultaServicoIBPT(cfg, QStringLiteral("1.1501.10.00"), QString()), 200,
              respostaServico("115011000", "NBS", "30/06/2027", "99.9.Z"));
    }

    QString pasta_;
    QString tabelaAntes_;
    QStringList abertas_;
};

TEST_F(AtualizaIBPTTest, TokenGuardadoCifradoELidoDosParametros)
{
    commit({QStringLiteral("update TAB_PARAMETRO set DS_TOKEN_IBPT = '%1'").arg(shared::cifraSegredo(QStringLiteral("segredo")))});
    shared::setSettingValue(QStringLiteral("IBPT/Endereco"), QStringLiteral("ibpt.example"));
    shared::setSettingValue(QStringLiteral("IBPT/CNPJ"), QStringLiteral("11222333000181"));
    EXPECT_NE(testsupport::readValue(QStringLiteral("select DS_TOKEN_IBPT from TAB_PARAMETRO")), QStringLiteral("segredo"));
    const auto cfg = fiscal::LeConfiguracaoIBPT(shared::mainConnection().IBTransaction);
    EXPECT_EQ(cfg.token, QStringLiteral("segredo"));
    EXPECT_EQ(cfg.endereco, QStringLiteral("ibpt.example"));
    EXPECT_EQ(cfg.cnpj, QStringLiteral("11222333000181"));
    // Without settings the update asks nothing: it says why and only lists
    // the codes, for their rates to be typed.
    int pedidos = 0;
    fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, fiscal::ConfiguracaoIBPT{}, {},
                               [&](const QString&, int) {
                                   ++pedidos;
                                   return platform::net::HttpResult{};
                               });
    EXPECT_EQ(pedidos, 0);
    EXPECT_TRUE(mostrou(QStringLiteral("não está configurado")));
}

TEST_F(AtualizaIBPTTest, TabelaRefeitaComAsAliquotasDoServico)
{
    testsupport::FakeWebServer servidor;
    QTcpServer mudo;  // accepts and never answers
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    const auto cfg = configuracao(servidor.base());
    respostas(servidor, cfg);
    int listas = 0;
    const auto requisicao = [&](const QString& endereco, int segundos) {
        if (endereco.contains(QStringLiteral("codigo=9999.99.99")))
            return fiscal::RequisicaoPadraoIBPT(QStringLiteral("http://127.0.0.1:%1/lento").arg(mudo.serverPort()), 1);
        return fiscal::RequisicaoPadraoIBPT(endereco, segundos);
    };
    const auto r = fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, cfg, [&] { ++listas; }, requisicao);

    // The products not for sale are gone; the Simples percentage and the
    // LC 116 row stay; the rates by code and EX code.
    EXPECT_EQ(tabela(), QStringLiteral("0 1234.56.78 - 0.00/0.00/-1.00/-1.00 s-1.00 | 0 8471.30.12 - 13.45/20.00/18.00/0.00 s4.25 | "
                                       "0 8471.30.12 01 10.00/12.00/17.00/1.00 s-1.00 | 0 9999.99.99 - 0.00/0.00/-1.00/-1.00 s-1.00 | "
                                       "1 1.1501.10.00 - 13.45/15.10/0.00/2.50 s-1.00 | 2 01.01 - 1.00/2.00/3.00/4.00 s1.50"));
    EXPECT_EQ(r.codigos, 5);
    EXPECT_TRUE(r.erroCodigo);
    EXPECT_EQ(r.semAliquota, QStringList({QStringLiteral("1234.56.78"), QStringLiteral("9999.99.99")}));
    // The key and validity of the first complete answer only.
    EXPECT_EQ(chave(), QStringLiteral("26.1.A 2026-12-31"));
    EXPECT_TRUE(mostrou(QStringLiteral("Alguns códigos NCM e/ou NBS não foram encontrados")));
    EXPECT_EQ(listas, 1);

    // The probe first (its 404 lets the update go on), then one request per
    // row, each with its query in the service's order, the token never in
    // any other place than the query, and the Accept header.
    const QStringList pedidos = servidor.asked();
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_EQ(pedidos.first(), QStringLiteral("/api/v1/produtos?") + fiscal::ConsultaTesteIBPT(cfg));
    EXPECT_EQ(pedidos.size(), 5);  // the probe and four rows; the fifth went to the silent server
    EXPECT_TRUE(pedidos.contains(QStringLiteral("/api/v1/servicos?") +
                                 fiscal::ConsultaServicoIBPT(cfg, QStringLiteral("1.1501.10.00"), QString())));
    for (const QByteArray& pedido : servidor.requests())
        EXPECT_TRUE(pedido.toLower().contains("accept: application/json, */*")) << pedido.toStdString();
    EXPECT_TRUE(abertas_.isEmpty());
}

TEST_F(AtualizaIBPTTest, TodasComAliquotaMostraSucesso)
{
    commit({"delete from CAD_PRODUTO where ID_PRODUTO in (4, 5)"});
    testsupport::FakeWebServer servidor;
    const auto cfg = configuracao(servidor.base());
    respostas(servidor, cfg);
    int listas = 0;
    const auto r = fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, cfg, [&] { ++listas; });
    EXPECT_FALSE(r.erroCodigo);
    EXPECT_TRUE(mostrou(QStringLiteral("Atualização feita com sucesso!")));
    EXPECT_EQ(listas, 0);
}

TEST_F(AtualizaIBPTTest, SondaQueFalhaNaoMudaNada)
{
    struct Caso {
        const char* nome;
        int status;  // 0: no server
        const char* mensagem;
        bool abreSite;
    } casos[] = {
        {"indisponivel", 503, "O serviço do IBPT está indisponível no momento.", true},
        {"sem servidor", 0, "Ocorreram problemas na comunicação com o webservice do IBPT: ", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        abertas_.clear();
        std::unique_ptr<testsupport::FakeWebServer> servidor;
        QString base = QStringLiteral("http://127.0.0.1:1");
        if (c.status != 0) {
            servidor = std::make_unique<testsupport::FakeWebServer>();
            base = servidor->base();
        }
        const auto cfg = configuracao(base);
        if (servidor) {
            respostas(*servidor, cfg);
            servidor->set(QStringLiteral("/api/v1/produtos?") + fiscal::ConsultaTesteIBPT(cfg), c.status, "fora");
        }
        EXPECT_THROW(fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, cfg), platform::SilentAbort);
        EXPECT_TRUE(mostrou(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(abertas_.size(), c.abreSite ? 1 : 0);
        if (servidor)
            EXPECT_EQ(servidor->asked().size(), 1);
        EXPECT_EQ(tabela(), tabelaAntes_);
        EXPECT_EQ(chave(), QStringLiteral("ANTIGA 2025-12-31"));
    }
}

TEST_F(AtualizaIBPTTest, SondaSemRespostaNoTempoEIndisponivel)
{
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    auto cfg = configuracao(QStringLiteral("http://127.0.0.1:%1").arg(mudo.serverPort()));
    cfg.segundosLimite = 1;
    EXPECT_THROW(fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, cfg), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("O serviço do IBPT está indisponível no momento.")));
    EXPECT_EQ(abertas_, QStringList{QStringLiteral("https://ibpt.example/indisponivel")});
    EXPECT_EQ(tabela(), tabelaAntes_);
}

TEST_F(AtualizaIBPTTest, FalhaNoMeioDoPassoDeixaATabelaAntiga)
{
    testsupport::FakeWebServer servidor;
    const auto cfg = configuracao(servidor.base());
    respostas(servidor, cfg);
    int chamadas = 0;
    const auto requisicao = [&](const QString& endereco, int segundos) {
        if (++chamadas == 4)
            throw std::runtime_error("conexão perdida");
        return fiscal::RequisicaoPadraoIBPT(endereco, segundos);
    };
    EXPECT_THROW(fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, cfg, {}, requisicao), std::runtime_error);
    EXPECT_EQ(tabela(), tabelaAntes_);
    EXPECT_EQ(chave(), QStringLiteral("ANTIGA 2025-12-31"));
}

TEST_F(AtualizaIBPTTest, UmaAtualizacaoDeCadaVez)
{
    platform::db::Database outra;
    outra.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    auto opcoes = shared::mainConnection().IBDezeridi.options();
    opcoes.lockTimeout = 1;
    outra.setOptions(opcoes);
    outra.connect();
    platform::db::Transaction trava(&outra, platform::db::Transaction::EndAction::Rollback);
    platform::db::exec(trava, QStringLiteral("update SIS_TRAVA_IBPT set DH_INICIO = current_timestamp where NM_TRAVA = 'IBPT'"));

    testsupport::FakeWebServer servidor;
    const auto cfg = configuracao(servidor.base());
    EXPECT_THROW(fiscal::AtualizaTabelaIBPT(shared::mainConnection().IBDezeridi, cfg), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("já está sendo atualizada em outra estação")));
    EXPECT_TRUE(servidor.asked().isEmpty());
    trava.rollback();
    outra.disconnect();
}

}  // namespace atualiza_ibpt
