#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "reports/UnDetalhesRelatorio.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::ui::Script;
using reports::LinhaOrdem;
using reports::Opcao;
using reports::ValoresFiltro;

namespace {

platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }

QStringList textos(const std::vector<Opcao>& opcoes, bool soMarcadas = false)
{
    QStringList l;
    for (const Opcao& o : opcoes)
        if (!soMarcadas || o.marcada)
            l << o.descricao;
    return l;
}

// The catalogue's fields of the migrations plus four whose captions show the
// search; states SP, MG and RJ with a city each; clients Ana (client and
// supplier, active), Bia (client, inactive), Caio (supplier), each billed in
// a city of their own; one model per test.
class DetalhesRelatorio : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA) values (901, 'Total QZX', 'x')",
            "insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA) values (902, 'cabeça qzxd', 'x')",
            "insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA) values (903, 'Fator A_C', 'x')",
            "insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA) values (904, 'Margem 10%', 'x')",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 1)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('MG', 'MINAS GERAIS', 1)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('RJ', 'RIO DE JANEIRO', 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'CAMPINAS', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'UBERABA', 'MG')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (3, 'NITEROI', 'RJ')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR, ST_ATIVO_INATIVO)"
            " values (11, 'ANA', 'ANA', 'S', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR, ST_ATIVO_INATIVO)"
            " values (12, 'BIA', 'BIA', 'S', 'N', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR, ST_ATIVO_INATIVO)"
            " values (13, 'CAIO', 'CAIO', 'N', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (11, 11, '13000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (12, 12, '38000000', 2, 'RUA B', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (13, 13, '24000000', 3, 'RUA C', 'S')",
        });
        tr().commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        static int proximo = 100;
        modelo = ++proximo;
        testsupport::execute({QStringLiteral("insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ST_NAO_TOTALIZAR, ID_TP_RELATORIO)"
                                             " values (%1, 'Modelo %1', 'N', 1)")
                                  .arg(modelo)});
        tr().commitRetaining();
    }

    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    QString valor(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql.arg(modelo)); }
    QStringList colunasGravadas()
    {
        QStringList l;
        for (auto r = platform::db::open(tr(),
                                         QStringLiteral("select c.no_coluna, f.nm_relatorio_campo from tab_relatorio_coluna c join"
                                                        " fix_relatorio_campo f on f.id_relatorio_campo = c.id_relatorio_campo"
                                                        " where c.id_relatorio = :r order by c.no_coluna"),
                                         {{"r", modelo}});
             !r.eof(); r.next())
            l << QStringLiteral("%1:%2").arg(r[0].asInteger()).arg(r[1].asString());
        return l;
    }
    QStringList ordemGravada()
    {
        QStringList l;
        for (auto r = platform::db::open(tr(),
                                         QStringLiteral("select id_relatorio_campo, no_ordem, st_descendente from tab_relatorio_ordem"
                                                        " where id_relatorio = :r order by no_ordem, id_relatorio_campo"),
                                         {{"r", modelo}});
             !r.eof(); r.next())
            l << QStringLiteral("%1:%2%3").arg(r[0].asInteger()).arg(r[1].asInteger()).arg(r[2].asString());
        return l;
    }
    // Saves the options of the filter at that place of the tab whose
    // descriptions are given as marked.
    void gravaMarcadas(int aba, int posicao, const QStringList& marcadas, bool exigirTodas = false)
    {
        ValoresFiltro v;
        v.opcoes = reports::OpcoesFiltro(tr(), modelo, aba, posicao);
        for (Opcao& o : v.opcoes)
            o.marcada = marcadas.contains(o.descricao);
        v.exigirTodasCategorias = exigirTodas;
        reports::GravaFiltro(banco(), modelo, aba, reports::IdFiltro(tr(), aba, posicao), v);
    }
    QStringList individuais(int aba) { return textos(reports::OpcoesFiltro(tr(), modelo, aba, reports::PosicaoSelecaoIndividual(aba))); }

    int modelo = 0;
};

TEST_F(DetalhesRelatorio, ColumnsAreSavedInListOrderAndLeaveTheAvailableList)
{
    EXPECT_TRUE(reports::InformacoesSelecionadas(tr(), modelo).isEmpty());
    const QStringList todas = reports::InformacoesDisponiveis(tr(), modelo, QString());
    EXPECT_TRUE(todas.contains(QStringLiteral("Cliente")));

    reports::GravaColunas(banco(), modelo, {QStringLiteral("Vendedor"), QStringLiteral("Cliente"), QStringLiteral("Produto")}, true);
    EXPECT_EQ(colunasGravadas(), (QStringList{"1:Vendedor", "2:Cliente", "3:Produto"}));
    EXPECT_EQ(reports::InformacoesSelecionadas(tr(), modelo), (QStringList{"Vendedor", "Cliente", "Produto"}));
    const QStringList disponiveis = reports::InformacoesDisponiveis(tr(), modelo, QString());
    EXPECT_EQ(disponiveis.size(), todas.size() - 3);
    EXPECT_FALSE(disponiveis.contains(QStringLiteral("Cliente")));
    EXPECT_TRUE(reports::NaoTotalizaRelatorio(tr(), modelo));
    // Committed: another workstation sees it.
    EXPECT_EQ(valor(QStringLiteral("select st_nao_totalizar from tab_relatorio where id_relatorio = %1")), QStringLiteral("S"));
}

TEST_F(DetalhesRelatorio, MovingAColumnSwapsItWithItsNeighbourOnly)
{
    struct Caso {
        const char* name;
        int indice, direcao;
        bool moveu;
        QStringList depois;
    };
    const QStringList abc{"A", "B", "C"};
    const Caso casos[] = {
        {"first up", 0, -1, false, abc},
        {"last down", 2, +1, false, abc},
        {"middle up", 1, -1, true, {"B", "A", "C"}},
        {"first down", 0, +1, true, {"B", "A", "C"}},
        {"nothing highlighted", -1, +1, false, abc},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        QStringList l = abc;
        EXPECT_EQ(reports::MoveColuna(l, c.indice, c.direcao), c.moveu);
        EXPECT_EQ(l, c.depois);
    }
    QStringList uma{"A"};
    EXPECT_FALSE(reports::MoveColuna(uma, 0, +1));
}

TEST_F(DetalhesRelatorio, TheSearchFindsTheTextInAnyCaseWithWildcardsTakenLiterally)
{
    struct Caso {
        const char* name;
        QString pesquisa;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {"qzx in any case", QStringLiteral("QZX"), {"Total QZX", "cabeça qzxd"}},
        {"underscore is itself", QStringLiteral("a_c"), {"Fator A_C"}},
        {"percent is itself", QStringLiteral("10%"), {"Margem 10%"}},
        {"quote is text", QStringLiteral("o'"), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reports::InformacoesDisponiveis(tr(), modelo, c.pesquisa), c.esperadas);
    }
    // Blanks search nothing: every caption.
    EXPECT_EQ(reports::InformacoesDisponiveis(tr(), modelo, QStringLiteral("   ")), reports::InformacoesDisponiveis(tr(), modelo, QString()));
}

TEST_F(DetalhesRelatorio, SortKeysOfPriorityZeroAndOfRemovedColumnsAreNotKept)
{
    reports::GravaColunas(banco(), modelo, {QStringLiteral("Cliente"), QStringLiteral("Vendedor"), QStringLiteral("Produto")}, false);
    std::vector<LinhaOrdem> linhas = reports::LinhasOrdem(tr(), modelo);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].informacao, QStringLiteral("Cliente"));
    for (const LinhaOrdem& l : linhas)
        EXPECT_TRUE(l.prioridade == 0 && !l.decrescente);
    linhas[0].prioridade = 2;  // Cliente (1)
    linhas[0].decrescente = true;
    linhas[1].prioridade = 0;  // Vendedor (10): no key
    linhas[2].prioridade = 2;  // Produto (27): repeated priority kept
    reports::GravaOrdem(banco(), modelo, linhas);
    EXPECT_EQ(ordemGravada(), (QStringList{"1:2S", "27:2N"}));
    // Reopened: the row without a key reads 0 and "N".
    linhas = reports::LinhasOrdem(tr(), modelo);
    EXPECT_EQ(linhas[1].prioridade, 0);
    EXPECT_FALSE(linhas[1].decrescente);
    EXPECT_TRUE(linhas[0].decrescente);

    // Cliente leaves the sheet: its key goes, Produto's stays as it was.
    reports::GravaColunas(banco(), modelo, {QStringLiteral("Vendedor"), QStringLiteral("Produto")}, false);
    EXPECT_EQ(ordemGravada(), QStringList{"27:2N"});
}

TEST_F(DetalhesRelatorio, ASaveFailingHalfWayKeepsTheEarlierDefinition)
{
    reports::GravaColunas(banco(), modelo, {QStringLiteral("Cliente"), QStringLiteral("Vendedor")}, false);
    reports::GravaOrdem(banco(), modelo, {{1, QStringLiteral("Cliente"), 1, false}});
    gravaMarcadas(1, 7, {QStringLiteral("SAO PAULO")});
    const int estados = reports::IdFiltro(tr(), 1, 7);

    // A caption gone from the catalogue, a field the catalogue lacks and a
    // state code the column cannot hold, each after a first good row.
    EXPECT_THROW(reports::GravaColunas(banco(), modelo, {QStringLiteral("Produto"), QStringLiteral("Não existe")}, true),
                 platform::SilentAbort);
    EXPECT_THROW(reports::GravaOrdem(banco(), modelo, {{1, QStringLiteral("Cliente"), 3, true}, {99999, QStringLiteral("x"), 1, false}}),
                 platform::db::DatabaseError);
    ValoresFiltro v;
    v.opcoes = {{0, QStringLiteral("MINAS GERAIS"), true, QStringLiteral("MG")}, {0, QStringLiteral("?"), true, QStringLiteral("XYZ")}};
    EXPECT_THROW(reports::GravaFiltro(banco(), modelo, 1, estados, v), platform::db::DatabaseError);

    EXPECT_EQ(colunasGravadas(), (QStringList{"1:Cliente", "2:Vendedor"}));
    EXPECT_FALSE(reports::NaoTotalizaRelatorio(tr(), modelo));
    EXPECT_EQ(ordemGravada(), QStringList{"1:1N"});
    EXPECT_EQ(textos(reports::OpcoesFiltro(tr(), modelo, 1, 7), true), QStringList{"SAO PAULO"});
    EXPECT_EQ(valor(QStringLiteral("select count(*) from tab_relatorio_parametro where id_relatorio = %1")), QStringLiteral("1"));
}

TEST_F(DetalhesRelatorio, AFilterEntryIsMarkedWhileItHasSavedValues)
{
    auto entrada = [this](int posicao) {
        for (const reports::FiltroAba& f : reports::FiltrosAba(tr(), modelo, 1))
            if (f.posicao == posicao)
                return f.entrada();
        return QString();
    };
    const auto filtros = reports::FiltrosAba(tr(), modelo, 1);
    ASSERT_EQ(filtros.size(), 10u);
    for (const reports::FiltroAba& f : filtros)
        EXPECT_TRUE(f.entrada().startsWith(QStringLiteral("( ) "))) << f.entrada().toStdString();
    gravaMarcadas(1, 6, {QStringLiteral("Ativo")});
    EXPECT_EQ(entrada(6), QStringLiteral("(X) Situação"));
    gravaMarcadas(1, 6, {});
    EXPECT_EQ(entrada(6), QStringLiteral("( ) Situação"));

    // The period is kept only with both dates.
    const int periodo = reports::IdFiltro(tr(), 1, 5);
    ValoresFiltro v;
    v.inicial = QDate(2026, 1, 1);
    reports::GravaFiltro(banco(), modelo, 1, periodo, v);
    EXPECT_EQ(entrada(5), QStringLiteral("( ) Data do Cadastro"));
    EXPECT_FALSE(reports::PeriodoSalvo(tr(), modelo, periodo));
    v.final_ = QDate(2026, 6, 30);
    reports::GravaFiltro(banco(), modelo, 1, periodo, v);
    EXPECT_EQ(entrada(5), QStringLiteral("(X) Data do Cadastro"));
    EXPECT_EQ(reports::PeriodoSalvo(tr(), modelo, periodo), std::pair(QDate(2026, 1, 1), QDate(2026, 6, 30)));
    v.final_ = QDate();
    reports::GravaFiltro(banco(), modelo, 1, periodo, v);
    EXPECT_EQ(entrada(5), QStringLiteral("( ) Data do Cadastro"));
}

TEST_F(DetalhesRelatorio, CitiesFollowTheSavedStatesOfTheirTab)
{
    EXPECT_EQ(textos(reports::OpcoesFiltro(tr(), modelo, 1, 8)), (QStringList{"CAMPINAS - SP", "NITEROI - RJ", "UBERABA - MG"}));
    gravaMarcadas(1, 7, {QStringLiteral("SAO PAULO"), QStringLiteral("MINAS GERAIS")});
    EXPECT_EQ(textos(reports::OpcoesFiltro(tr(), modelo, 1, 7), true), (QStringList{"MINAS GERAIS", "SAO PAULO"}));
    EXPECT_EQ(textos(reports::OpcoesFiltro(tr(), modelo, 1, 8)), (QStringList{"CAMPINAS - SP", "UBERABA - MG"}));
    // The sellers' tab has states of its own.
    EXPECT_EQ(reports::OpcoesFiltro(tr(), modelo, 3, 1).size(), 3u);

    // A saved city is marked; the individual clients are those billed there.
    gravaMarcadas(1, 8, {QStringLiteral("UBERABA - MG")});
    EXPECT_EQ(textos(reports::OpcoesFiltro(tr(), modelo, 1, 8), true), QStringList{"UBERABA - MG"});
    EXPECT_EQ(individuais(1), QStringList{"BIA"});
}

TEST_F(DetalhesRelatorio, IndividualClientsFollowSituationsAndCategoriesAllOrAny)
{
    struct Caso {
        const char* name;
        QStringList situacoes;
        QStringList categorias;
        bool exigirTodas;
        QStringList clientes;
    };
    const Caso casos[] = {
        {"no filter", {}, {}, false, {"ANA", "BIA", "CAIO"}},
        {"both situations", {"Ativo", "Inativo"}, {}, false, {"ANA", "BIA", "CAIO"}},
        {"active only", {"Ativo"}, {}, false, {"ANA", "CAIO"}},
        {"client or supplier", {}, {"Cliente", "Fornecedor"}, false, {"ANA", "BIA", "CAIO"}},
        {"client and supplier", {}, {"Cliente", "Fornecedor"}, true, {"ANA"}},
        {"active clients", {"Ativo"}, {"Cliente"}, false, {"ANA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        gravaMarcadas(1, 6, c.situacoes);
        gravaMarcadas(1, 0, c.categorias, c.exigirTodas);
        EXPECT_EQ(reports::ExigeTodasCategorias(tr(), modelo), c.exigirTodas);
        EXPECT_EQ(individuais(1), c.clientes);
    }
    // A client picked is marked in the list.
    gravaMarcadas(1, 9, {QStringLiteral("ANA")});
    EXPECT_EQ(textos(reports::OpcoesFiltro(tr(), modelo, 1, 9), true), QStringList{"ANA"});
}

TEST_F(DetalhesRelatorio, CategoryNamesArePairedByTheirFlagColumn)
{
    testsupport::execute({"update TAB_PARAMETRO set NM_CT_EMPRESA = ' Matriz Filial ', NM_CT_FABRICA = null,"
                          " NM_CT_CLIENTE = 'Freguês' where ID_PARAMETRO = 1"});
    reports::AtualizaNomesCategorias(tr());
    auto nome = [this](const char* flag) {
        return valor(QStringLiteral("select ds_relatorio_categoria from fix_relatorio_categoria where nm_categoria = '%1'")
                         .arg(QLatin1String(flag)));
    };
    EXPECT_EQ(nome("CT_EMPRESA"), QStringLiteral("Matriz Filial"));
    EXPECT_EQ(nome("CT_FABRICA"), QStringLiteral("Fabricante"));
    EXPECT_EQ(nome("CT_CLIENTE"), QStringLiteral("Freguês"));
    EXPECT_EQ(nome("CT_REPRESENT"), QStringLiteral("Vendedor"));
    EXPECT_EQ(nome("CT_FORNECEDOR"), QStringLiteral("Fornecedor"));
    testsupport::execute({"update TAB_PARAMETRO set NM_CT_EMPRESA = null, NM_CT_CLIENTE = null where ID_PARAMETRO = 1"});
    reports::AtualizaNomesCategorias(tr());
}

TEST_F(DetalhesRelatorio, ACategoryColumnThatIsNoPlainNameStopsTheList)
{
    testsupport::execute({"insert into FIX_RELATORIO_CATEGORIA (ID_RELATORIO_CATEGORIA, DS_RELATORIO_CATEGORIA, NM_CATEGORIA)"
                          " values (90, 'Estranha', 'CT_CLIENTE = ''S'' or 1=1')"});
    tr().commitRetaining();
    gravaMarcadas(1, 0, {QStringLiteral("Estranha")});
    EXPECT_THROW(individuais(1), std::runtime_error);
    testsupport::execute({"delete from TAB_RELATORIO_PARAMETRO where ID_OPCAO_FILTRO = 90", "delete from FIX_RELATORIO_CATEGORIA where ID_RELATORIO_CATEGORIA = 90"});
    tr().commitRetaining();
}

TEST_F(DetalhesRelatorio, TheStockMovementKindIsKeptButNarrowsNoOperationType)
{
    testsupport::execute({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMERCIAL)"
                          " values (71, '5102', 'VENDA', 2, 'S')",
                          "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMERCIAL)"
                          " values (72, '1102', 'COMPRA', 1, 'N')"});
    tr().commitRetaining();
    const QStringList todas = individuais(4);
    EXPECT_TRUE(todas.contains(QStringLiteral("VENDA - 5102")) && todas.contains(QStringLiteral("COMPRA - 1102"))) << todas.join('|').toStdString();
    const auto movimentos = reports::OpcoesFiltro(tr(), modelo, 4, 2);
    ASSERT_FALSE(movimentos.empty());
    gravaMarcadas(4, 2, {movimentos.front().descricao});
    EXPECT_EQ(individuais(4), todas);
    gravaMarcadas(4, 1, {QStringLiteral("Comercial")});
    EXPECT_TRUE(individuais(4).contains(QStringLiteral("VENDA - 5102")));
    EXPECT_FALSE(individuais(4).contains(QStringLiteral("COMPRA - 1102")));
}

}  // namespace
