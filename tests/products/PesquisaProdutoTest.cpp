#include "platform/db/Query.h"
#include "products/UnPesquisaProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <functional>

#include <gtest/gtest.h>

namespace {

using products::CriteriosPesquisaProduto;
using products::PesquisaProduto;
using products::RestricoesPesquisaProduto;

// Products whose names and codes hold the characters a careless statement
// trips on: a quote, "%" and "_".
const QStringList kFixture = {
    "delete from CAD_PRODUTO_USUARIO",
    "delete from CAD_PRODUTO_ESTOQUE",
    "delete from CAD_PRODUTO",
    "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NO_REGISTRO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE,"
    " ID_FABRICA, ID_TP_PRODUTO, ID_GR_PRODUTO, ID_ATIVIDADE, ST_VENDA, ST_DISPONIVEL_COMPRA, VL_VENDA)"
    " values (1, 'PAR001', 'NF-1', 'R-10', 'Parafuso sextavado', 'PARAFUSO', 'UN', 100, 1, 1, 1, 'S', 'S', 12.3456)",
    "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NO_REGISTRO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE,"
    " ID_FABRICA, ID_TP_PRODUTO, ID_GR_PRODUTO, ID_ATIVIDADE, ST_VENDA, ST_DISPONIVEL_COMPRA)"
    " values (2, 'PO%01', 'NF%2', 'R%20', 'Porca 50% aço', 'PORCA', 'UN', 200, 2, 2, 2, 'S', 'N')",
    "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NO_REGISTRO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE,"
    " ID_FABRICA, ID_TP_PRODUTO, ID_GR_PRODUTO, ID_ATIVIDADE, ST_VENDA, ST_DISPONIVEL_COMPRA)"
    " values (3, 'AR_01', 'NF''3', 'R''30', 'Arruela d''água', 'ARRUELA', 'UN', 100, 2, 1, 2, 'N', 'S')",
    "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NO_REGISTRO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE,"
    " ST_VENDA, ST_DISPONIVEL_COMPRA)"
    " values (4, 'ARX01', 'NFX4', 'RX40', 'Bucha', 'BUCHA PARA PARAFUSO', 'UN', 'N', 'N')",
    "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (1, 12.5)",
    "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (3, -2.125)",
    // Seller 50 sees only products 1 and 3; user 51 has no list.
    "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_VENDA) values (50, 1, 'VEND', 'S')",
    "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO_SEG) values (52, 1, 'SEG', 'S')",
    "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO) values (51, 1, 'LIVRE', 'S')",
    "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO) values (50, 1)",
    "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO) values (50, 3)",
    "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO) values (52, 2)",
    "delete from TAB_NAT_OPERACAO",
    "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
    " ST_APENAS_PROD_DISP_VENDA, ST_APENAS_PROD_DISP_COMPRA) values (10, 'V01', 'Venda', 2, 'S', 'N')",
    "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
    " ST_APENAS_PROD_DISP_VENDA, ST_APENAS_PROD_DISP_COMPRA) values (11, 'C01', 'Compra', 1, 'N', 'S')",
    "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
    " ST_APENAS_PROD_DISP_VENDA, ST_APENAS_PROD_DISP_COMPRA) values (12, 'A01', 'Ambos', 1, 'S', 'S')",
};

class PesquisaProduto_ : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute(kFixture);
    }

    static platform::db::Database& db() { return shared::mainConnection().IBDezeridi; }

    // The keys a statement lists, in its order.
    static QString chaves(const shell::PesquisaSql& sql)
    {
        platform::db::Query q(&db());
        shell::AbrePesquisa(q, sql);
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QString::number(q.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger());
        return out.join(QLatin1Char(','));
    }
};

struct Caso {
    const char* nome;
    std::function<void(CriteriosPesquisaProduto&)> preenche;
    const char* esperado;  // keys in name order
};

// Each criterion alone, with the hostile characters taken literally.
const Caso kCriterios[] = {
    {"nenhum", [](auto&) {}, "3,4,1,2"},
    {"partesNome_duasPalavras", [](auto& c) { c.partesNome = QStringLiteral("sext par"); }, "1"},
    {"partesNome_descricaoNF", [](auto& c) { c.partesNome = QStringLiteral("parafuso"); }, "4,1"},
    {"partesNome_aspas", [](auto& c) { c.partesNome = QStringLiteral("D'ÁGUA"); }, "3"},
    {"partesNome_percentual", [](auto& c) { c.partesNome = QStringLiteral("50%"); }, "2"},
    {"partesNome_percentualNaoCoringa", [](auto& c) { c.partesNome = QStringLiteral("a%a"); }, ""},
    {"partesNome_soBrancos", [](auto& c) { c.partesNome = QStringLiteral("   "); }, "3,4,1,2"},
    {"inicioNome_minusculas", [](auto& c) { c.inicioNome = QStringLiteral("par"); }, "1"},
    {"inicioNome_acento", [](auto& c) { c.inicioNome = QStringLiteral("arruela d'á"); }, "3"},
    {"inicioNome_percentual", [](auto& c) { c.inicioNome = QStringLiteral("%a"); }, ""},
    {"codigoExato", [](auto& c) { c.codigo = QStringLiteral("par001"); }, "1"},
    {"codigoExato_parcialNao", [](auto& c) { c.codigo = QStringLiteral("PAR"); }, ""},
    {"codigoExato_aspas", [](auto& c) { c.codigo = QStringLiteral("' OR ''='"); }, ""},
    {"inicioCodigo", [](auto& c) { c.inicioCodigo = QStringLiteral("ar"); }, "3,4"},
    {"inicioCodigo_sublinhadoLiteral", [](auto& c) { c.inicioCodigo = QStringLiteral("AR_"); }, "3"},
    {"inicioCodigo_percentualLiteral", [](auto& c) { c.inicioCodigo = QStringLiteral("PO%"); }, "2"},
    {"inicioCodigo_percentualNaoCoringa", [](auto& c) { c.inicioCodigo = QStringLiteral("%01"); }, ""},
    {"codigoNF", [](auto& c) { c.codigoFabricante = QStringLiteral("nf-"); }, "1"},
    {"codigoNF_aspas", [](auto& c) { c.codigoFabricante = QStringLiteral("NF'"); }, "3"},
    {"codigoNF_percentual", [](auto& c) { c.codigoFabricante = QStringLiteral("NF%"); }, "2"},
    {"registro", [](auto& c) { c.numeroRegistro = QStringLiteral("r-1"); }, "1"},
    {"registro_aspas", [](auto& c) { c.numeroRegistro = QStringLiteral("R'"); }, "3"},
    {"registro_percentual", [](auto& c) { c.numeroRegistro = QStringLiteral("R%"); }, "2"},
    {"fabricante", [](auto& c) { c.idFabrica = 100; }, "3,1"},
    {"tipo", [](auto& c) { c.idTpProduto = 2; }, "3,2"},
    {"grupo", [](auto& c) { c.idGrProduto = 1; }, "3,1"},
    {"aplicacao", [](auto& c) { c.idAtividade = 2; }, "3,2"},
    {"caixaVenda", [](auto& c) { c.apenasDisponivelVenda = true; }, "1,2"},
    {"caixaCompra", [](auto& c) { c.apenasDisponivelCompra = true; }, "3,1"},
    {"combinados", [](auto& c) { c.idFabrica = 100; c.apenasDisponivelVenda = true; }, "1"},
};

TEST_F(PesquisaProduto_, CadaCriterioNasDuasPesquisas)
{
    for (const Caso& caso : kCriterios) {
        SCOPED_TRACE(caso.nome);
        CriteriosPesquisaProduto c;
        caso.preenche(c);
        const RestricoesPesquisaProduto livre;
        EXPECT_EQ(chaves(products::SqlPesquisaProduto(PesquisaProduto::Comercio, c, livre)),
                  QLatin1String(caso.esperado));
        EXPECT_EQ(chaves(products::SqlPesquisaProduto(PesquisaProduto::Avancada, c, livre)),
                  QLatin1String(caso.esperado));
    }
}

TEST_F(PesquisaProduto_, TextosDigitadosNuncaViramTextoDoComando)
{
    CriteriosPesquisaProduto c;
    c.partesNome = QStringLiteral("x' or 1=1 --");
    c.inicioNome = QStringLiteral("'");
    c.codigo = QStringLiteral("A'B");
    const auto sql = products::SqlPesquisaProduto(PesquisaProduto::Comercio, c, {});
    EXPECT_FALSE(sql.text.contains(QLatin1Char('\'') + QStringLiteral(" or 1=1")));
    EXPECT_FALSE(sql.text.contains(QStringLiteral("A'B")));
    EXPECT_EQ(chaves(sql), QString());
    // The advanced statement binds them too, also a value that looks like a marker.
    c = {};
    c.inicioNome = QStringLiteral(":p1");
    c.codigoFabricante = QStringLiteral("'");
    const auto avancada = products::SqlPesquisaProduto(PesquisaProduto::Avancada, c, {});
    EXPECT_FALSE(avancada.text.contains(QLatin1Char('\'') + QStringLiteral("%")));
    EXPECT_EQ(chaves(avancada), QString());
}

// The operation type's flags, read from its row, and the user's list, by name
// and by exact code alike; the boxes never widen what they allow.
TEST_F(PesquisaProduto_, RestricoesDaNaturezaEDoUsuario)
{
    struct Linha {
        const char* nome;
        int natureza;
        int usuario;
        bool caixaVenda;
        const char* porNome;  // the product search, no criterion
        const char* codigos;  // the code lookup of each product 1..4: found keys
    };
    const Linha linhas[] = {
        {"semRestricao", 0, 0, false, "3,4,1,2", "1,2,3,4"},
        {"naturezaDesconhecida", 999, 0, false, "3,4,1,2", "1,2,3,4"},
        {"naturezaSoVenda", 10, 0, false, "1,2", "1,2"},
        {"naturezaSoCompra", 11, 0, false, "3,1", "1,3"},
        {"naturezaAmbas", 12, 0, false, "1", "1"},
        {"usuarioRestritoVenda", 0, 50, false, "3,1", "1,3"},
        {"usuarioRestritoSegmento", 0, 52, false, "2", "2"},
        {"usuarioRestritoComNatureza", 10, 50, false, "1", "1"},
        {"usuarioSemLista", 0, 51, false, "3,4,1,2", "1,2,3,4"},
        {"caixaVendaMarcada", 0, 50, true, "1", "1,3"},
    };
    const char* codigos[] = {"PAR001", "PO%01", "AR_01", "ARX01"};
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.nome);
        RestricoesPesquisaProduto r;
        products::LeRestricoesNatureza(l.natureza, r, db());
        r.usuarioComLista = products::UsuarioComListaProdutos(l.usuario, db());
        CriteriosPesquisaProduto c;
        c.apenasDisponivelVenda = l.caixaVenda;
        EXPECT_EQ(chaves(products::SqlPesquisaProduto(PesquisaProduto::Comercio, c, r)), QLatin1String(l.porNome));
        QStringList achados;
        for (const char* codigo : codigos) {
            const QString k = chaves(products::SqlProdutoPorCodigo(QLatin1String(codigo), r));
            if (!k.isEmpty())
                achados << k;
        }
        EXPECT_EQ(achados.join(QLatin1Char(',')), QLatin1String(l.codigos));
    }
    // The advanced search has no operation type; the user's list still holds.
    RestricoesPesquisaProduto r;
    r.apenasVendaNatureza = true;
    r.usuarioComLista = 50;
    EXPECT_EQ(chaves(products::SqlPesquisaProduto(PesquisaProduto::Avancada, {}, r)), QStringLiteral("3,1"));
}

TEST_F(PesquisaProduto_, SugestaoDaCaixaDeVendaPeloUsuario)
{
    EXPECT_TRUE(products::SugereApenasDisponivelVenda(51, db()));
    EXPECT_FALSE(products::SugereApenasDisponivelVenda(50, db()));
    EXPECT_FALSE(products::SugereApenasDisponivelVenda(9999, db()));
    EXPECT_FALSE(products::UsuarioComListaProdutos(9999, db()).has_value());
}

// The stock comes in the rows of the search: the figure kept per product,
// the same RetornaEstoqueProduto's current stock answers, 0 without one.
TEST_F(PesquisaProduto_, EstoqueAtualNasLinhas)
{
    platform::db::Query q(&db());
    shell::AbrePesquisa(q, products::SqlPesquisaProduto(PesquisaProduto::Comercio, {}, {}));
    int linhas = 0;
    for (q.first(); !q.eof(); q.next(), ++linhas) {
        const int id = q.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        SCOPED_TRACE(id);
        const platform::Decimal estoque = q.fieldByName(QStringLiteral("CALCESTOQUEATUAL")).asDecimal();
        EXPECT_EQ(estoque, ConsultaEstoqueProduto(0, id, 4, db()));
        EXPECT_EQ(estoque, id == 1 ? testsupport::dec("12.5") : id == 3 ? testsupport::dec("-2.125") : platform::Decimal());
        EXPECT_EQ(q.fieldByName(QStringLiteral("VL_VENDA")).asDecimal(),
                  id == 1 ? testsupport::dec("12.3456") : platform::Decimal());
    }
    EXPECT_EQ(linhas, 4);
}

}  // namespace
