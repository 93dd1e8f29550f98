#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "products/UnSelecionarProdutos.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using platform::Decimal;
using products::FiltroSelecaoProdutos;

namespace {

Decimal ds(const char* s) { return Decimal::fromSql(QString::fromLatin1(s)); }

// Products 901 and 902 alike but for what each case sets; 903 is a third
// product listed or not as a case needs.
class SelecionarProdutos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        testsupport::execute({
            QStringLiteral("delete from CAD_PRODUTO_PRECO_QTD"),
            QStringLiteral("delete from TAB_PRODUTO_FORNECEDOR"),
            QStringLiteral("delete from CAD_PRODUTO"),
            QStringLiteral("delete from TAB_TIPO_PRODUTO where ID_TP_PRODUTO in (91, 92)"),
            QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_ACABADO) values (91, 'Acabado', 'S')"),
            QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, CT_ACABADO) values (92, 'Uso', 'N')"),
        });
        for (int id : {901, 902, 903})
            testsupport::execute({QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB,"
                                                 " DS_UNIDADE, ST_SELECIONADO) values (%1, 'PRODUTO %1', 'C%1', 'F%1', 'UN', 'N')")
                                      .arg(id)});
        tr().commitRetaining();
    }
    void TearDown() override
    {
        platform::ui::Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static QString valor(int id, const char* coluna)
    {
        return testsupport::readValue(
            QStringLiteral("select coalesce(%1 || '', '<null>') from CAD_PRODUTO where ID_PRODUTO = %2").arg(QLatin1String(coluna)).arg(id));
    }
    // The products in the user's list.
    static QString listados(int usuario = kUsuario)
    {
        return testsupport::readValue(QStringLiteral("select coalesce(list(ID_PRODUTO, ','), '') from (select ID_PRODUTO from"
                                                     " TAB_PRODUTO_SELECIONADO where ID_USUARIO = %1 order by ID_PRODUTO)")
                                          .arg(usuario));
    }
    static bool listado(int id) { return listados().split(QLatin1Char(',')).contains(QString::number(id)); }
    static constexpr int kUsuario = 7;
    const std::vector<int> ids{901, 902, 903};
};

// One row per criterion: 901 is set to match, 902 to miss, the filter asks.
TEST_F(SelecionarProdutos, CadaCriterioSeparaQuemCasaDeQuemNao)
{
    struct Caso {
        const char* nome;
        const char* casa;   // assignments for 901
        const char* falha;  // for 902
        std::function<void(FiltroSelecaoProdutos&)> pede;
    };
    const QDate d(2026, 3, 10);
    const Caso casos[] = {
        {"fabricante", "ID_FABRICA = 5", "ID_FABRICA = 6", [](auto& f) { f.fabricante = 5; }},
        {"tipo", "ID_TP_PRODUTO = 5", "ID_TP_PRODUTO = 6", [](auto& f) { f.tipoProduto = 5; }},
        {"grupo", "ID_GR_PRODUTO = 5", "ID_GR_PRODUTO = 6", [](auto& f) { f.grupoProduto = 5; }},
        {"aplicacao", "ID_ATIVIDADE = 5", "ID_ATIVIDADE = 6", [](auto& f) { f.atividade = 5; }},
        {"centro", "ID_CENTRO_CUSTO = 5", "ID_CENTRO_CUSTO = 6", [](auto& f) { f.centroCusto = 5; }},
        {"demanda", "ID_TP_DEMANDA = 5", "ID_TP_DEMANDA = 6", [](auto& f) { f.tipoDemanda = 5; }},
        {"abc", "ID_CLASSE_ABC = 5", "ID_CLASSE_ABC = 6", [](auto& f) { f.classeAbc = 5; }},
        {"acao", "ID_ACAO_SUGERIDA_ESTOQUE = 5", "ID_ACAO_SUGERIDA_ESTOQUE = 6", [](auto& f) { f.acaoSugerida = 5; }},
        {"venda", "ST_VENDA = 'S'", "ST_VENDA = null", [](auto& f) { f.disponivelVenda = true; }},
        {"nao venda (null conta)", "ST_VENDA = null", "ST_VENDA = 'S'", [](auto& f) { f.naoDisponivelVenda = true; }},
        {"compra", "ST_DISPONIVEL_COMPRA = 'S'", "ST_DISPONIVEL_COMPRA = 'N'", [](auto& f) { f.disponivelCompra = true; }},
        {"nao compra", "ST_DISPONIVEL_COMPRA = 'N'", "ST_DISPONIVEL_COMPRA = 'S'", [](auto& f) { f.naoDisponivelCompra = true; }},
        {"loja", "ST_LOJA_VIRTUAL = 'S'", "ST_LOJA_VIRTUAL = 'N'", [](auto& f) { f.lojaVirtual = true; }},
        {"nao loja", "ST_LOJA_VIRTUAL = null", "ST_LOJA_VIRTUAL = 'S'", [](auto& f) { f.naoLojaVirtual = true; }},
        {"controla", "ST_CONTROLAR_ESTOQUE = 'S'", "ST_CONTROLAR_ESTOQUE = 'N'", [](auto& f) { f.controlaEstoque = true; }},
        {"unidade", "DS_UNIDADE = 'ZZZ'", "DS_UNIDADE = 'UN'", [](auto& f) { f.unidadeNaoCadastrada = true; }},
        {"substituto", "ID_PRODUTO_ENTRADA_ESTOQUE = null", "ID_PRODUTO_ENTRADA_ESTOQUE = 903",
         [](auto& f) { f.semSubstituto = true; }},
        {"cadastro", "DT_CADASTRO = '2026-03-10'", "DT_CADASTRO = '2026-03-12'",
         [d](auto& f) { f.cadastrados = {true, d, d}; }},
        {"preco alterado", "DH_PRECO_VAREJO = '2026-03-10 23:59:00'", "DH_PRECO_VAREJO = '2026-03-11 00:00:01'",
         [d](auto& f) {
             f.precoAlterado = {true, d, d};
             f.precoAlteradoTipo = products::TipoPreco::Varejo;
         }},
        {"com preco", "VL_CUSTO = 10", "VL_CUSTO = 10.01",
         [](auto& f) {
             f.comPreco = true;
             f.comPrecoTipo = products::TipoPreco::Custo;
             f.precoInicial = ds("5");
             f.precoFinal = ds("10");
         }},
        {"prazo", "QT_PRAZO_ENTREGA_COMPRA = 3", "QT_PRAZO_ENTREGA_COMPRA = 9",
         [](auto& f) {
             f.prazoEntrega = true;
             f.prazoEntregaDe = 1;
             f.prazoEntregaAte = 5;
         }},
        {"provisao", "QT_DIAS_PROVISAO_ESTOQUE = 3", "QT_DIAS_PROVISAO_ESTOQUE = null",
         [](auto& f) { f.provisao = true; }},
        {"nome", "NM_PRODUTO = 'PARAFUSO SEXTAVADO'", "NM_PRODUTO = 'PARAFUSO'",
         [](auto& f) { f.partesNome = QStringLiteral("sext paraf"); }},
        {"imposto 1 exclui null", "PO_IMPOSTO1 = 0", "PO_IMPOSTO1 = null", [](auto& f) { f.impostos[0].ativa = true; }},
        {"lucratividade", "PO_MARGEM = 30", "PO_MARGEM = 31",
         [](auto& f) {
             f.lucratividade = {true, ds("30"), ds("30")};
         }},
        {"outro custo 3", "PO_OUTROS_CUSTOS3 = 2", "PO_OUTROS_CUSTOS3 = 4",
         [](auto& f) { f.outrosCustos[2] = {true, ds("1"), ds("3")}; }},
        {"local termina com, % literal", "CD_LOCAL = 'RUA 10%'", "CD_LOCAL = 'RUA 100'",
         [](auto& f) { f.local = QStringLiteral("10%"); }},
        {"custo desatualizado", "DH_PRECO_CUSTO = '2000-01-01'", "DH_PRECO_CUSTO = current_timestamp",
         [](auto& f) { f.custoDesatualizado = true; }},
        {"especificacao", "ID_SITUACAO_ESPECIFICACAO = 5", "ID_SITUACAO_ESPECIFICACAO = 6",
         [](auto& f) { f.situacaoEspecificacao = 5; }},
        {"foto", "ID_SITUACAO_FOTO = 5", "ID_SITUACAO_FOTO = null", [](auto& f) { f.situacaoFoto = 5; }},
        {"anexo", "ID_SITUACAO_ANEXO = 5", "ID_SITUACAO_ANEXO = 6", [](auto& f) { f.situacaoAnexo = 5; }},
        {"app", "ST_SITUACAO_APP = '2'", "ST_SITUACAO_APP = '3'", [](auto& f) { f.situacaoApp = 2; }},
        {"origem 0", "ID_ORIGEM_MERC = 0", "ID_ORIGEM_MERC = 1", [](auto& f) { f.origem = 0; }},
        {"origem nao informada", "ID_ORIGEM_MERC = null", "ID_ORIGEM_MERC = 1", [](auto& f) { f.origemNaoInformada = true; }},
        {"origem informada", "ID_ORIGEM_MERC = 2", "ID_ORIGEM_MERC = null", [](auto& f) { f.origemInformada = true; }},
        {"grupo icms", "ID_GRUPO_ICMS = 5", "ID_GRUPO_ICMS = 6", [](auto& f) { f.grupoIcms = 5; }},
        {"icms nao informado", "ID_GRUPO_ICMS = null", "ID_GRUPO_ICMS = 6", [](auto& f) { f.grupoIcmsNaoInformado = true; }},
        {"icms informado", "ID_GRUPO_ICMS = 6", "ID_GRUPO_ICMS = null", [](auto& f) { f.grupoIcmsInformado = true; }},
        {"cst ipi ent", "CD_CST_IPI_ENT = '00'", "CD_CST_IPI_ENT = '01'", [](auto& f) { f.cstIpiEntrada = QStringLiteral(" 00 "); }},
        {"cst ipi sai", "CD_CST_IPI_SAI = '50'", "CD_CST_IPI_SAI = '51'", [](auto& f) { f.cstIpiSaida = QStringLiteral("50"); }},
        {"ipi sem aliquota", "CD_CST_IPI_SAI = '50', PO_ALIQUOTA_IPI = null", "CD_CST_IPI_SAI = '50', PO_ALIQUOTA_IPI = 0",
         [](auto& f) { f.cstIpiSemAliquota = true; }},
        {"cst pis ent", "CD_CST_PIS_ENT = '50'", "CD_CST_PIS_ENT = '51'", [](auto& f) { f.cstPisEntrada = QStringLiteral("50"); }},
        {"cst pis sai", "CD_CST_PIS_SAI = '01'", "CD_CST_PIS_SAI = '02'", [](auto& f) { f.cstPisSaida = QStringLiteral("01"); }},
        {"pis sai sem", "CD_CST_PIS_SAI = '01', PO_PIS_SAI = 0", "CD_CST_PIS_SAI = '01', PO_PIS_SAI = 1",
         [](auto& f) { f.pisSaidaSemAliquota = true; }},
        {"pis ent sem", "CD_CST_PIS_ENT = '50', PO_PIS_ENT = null", "CD_CST_PIS_ENT = null, PO_PIS_ENT = null",
         [](auto& f) { f.pisEntradaSemAliquota = true; }},
        {"cst cofins ent", "CD_CST_COFINS_ENT = '50'", "CD_CST_COFINS_ENT = null",
         [](auto& f) { f.cstCofinsEntrada = QStringLiteral("50"); }},
        {"cst cofins sai", "CD_CST_COFINS_SAI = '01'", "CD_CST_COFINS_SAI = '02'",
         [](auto& f) { f.cstCofinsSaida = QStringLiteral("01"); }},
        {"cofins sai sem", "CD_CST_COFINS_SAI = '01', PO_COFINS_SAI = 0", "CD_CST_COFINS_SAI = '01', PO_COFINS_SAI = 2",
         [](auto& f) { f.cofinsSaidaSemAliquota = true; }},
        {"cofins ent sem", "CD_CST_COFINS_ENT = '50', PO_COFINS_ENT = null",
         "CD_CST_COFINS_ENT = '50', PO_COFINS_ENT = null, CD_NATUREZA_RECEITA_CST_COFINS = '101'",
         [](auto& f) { f.cofinsEntradaSemAliquota = true; }},
        {"ncm prefixo", "DS_CODIGO_IPI = '8471.30.12'", "DS_CODIGO_IPI = '8470.10.00'", [](auto& f) { f.ncm = QStringLiteral("8471"); }},
        {"sem ncm", "DS_CODIGO_IPI = ''", "DS_CODIGO_IPI = '8471'", [](auto& f) { f.semNcm = true; }},
        {"atividade sem contribuicao", "CD_ATIVIDADE_PREVIDENCIA = '1', PO_CONTRIB_PREVIDENCIA = 0",
         "CD_ATIVIDADE_PREVIDENCIA = '1', PO_CONTRIB_PREVIDENCIA = 1", [](auto& f) { f.atividadeSemContribuicao = true; }},
        {"contribuicao sem atividade", "CD_ATIVIDADE_PREVIDENCIA = null, PO_CONTRIB_PREVIDENCIA = 1",
         "CD_ATIVIDADE_PREVIDENCIA = '1', PO_CONTRIB_PREVIDENCIA = 1", [](auto& f) { f.contribuicaoSemAtividade = true; }},
        {"peso", "PESO_BRUTO = 1, PESO_LIQUIDO = 0", "PESO_BRUTO = 1, PESO_LIQUIDO = 1", [](auto& f) { f.pesoNaoInformado = true; }},
        {"medidas", "VL_COMPRIMENTO = 1, VL_LARGURA = 1, VL_ALTURA = null", "VL_COMPRIMENTO = 1, VL_LARGURA = 1, VL_ALTURA = 1",
         [](auto& f) { f.medidasNaoInformadas = true; }},
        {"segmentos 1 e 4", "CT_OUTROS_5 = 'S'", "CT_OUTROS_3 = 'S'",
         [](auto& f) {
             f.apenasSegmentos = true;
             f.segmentos[0] = f.segmentos[3] = true;
         }},
    };
    testsupport::execute({QStringLiteral("insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA)"
                                         " select 9001, 'UN', 'Unidade' from rdb$database where not exists"
                                         " (select 1 from TAB_UNID_MEDIDA where CD_UNID_MEDIDA = 'UN')"),
                          QStringLiteral("update TAB_PARAMETRO set QT_DIAS_ATUALIZA_PRECO = 30")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({QStringLiteral("update CAD_PRODUTO set %1 where ID_PRODUTO = 901").arg(QLatin1String(c.casa)),
                              QStringLiteral("update CAD_PRODUTO set %1 where ID_PRODUTO = 902").arg(QLatin1String(c.falha)),
                              QStringLiteral("insert into TAB_PRODUTO_SELECIONADO (ID_USUARIO, ID_PRODUTO) values (%1, 902)")
                                  .arg(kUsuario)});
        FiltroSelecaoProdutos f;
        c.pede(f);
        products::CriaNovaLista(tr(), kUsuario, f);
        EXPECT_TRUE(listado(901));
        EXPECT_FALSE(listado(902));
        // Each row starts again from the same product.
        testsupport::execute({QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO in (901, 902)"),
                              QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE)"
                                             " values (901, 'PRODUTO 901', 'C901', 'F901', 'UN')"),
                              QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE)"
                                             " values (902, 'PRODUTO 902', 'C902', 'F902', 'UN')")});
    }
}

TEST_F(SelecionarProdutos, ListaContadoresEUmProdutoSo)
{
    FiltroSelecaoProdutos nada;
    products::CriaNovaLista(tr(), kUsuario, nada);
    EXPECT_EQ(listados(), QStringLiteral("901,902,903"));

    testsupport::execute({QStringLiteral("delete from TAB_PRODUTO_SELECIONADO"),
                          QStringLiteral("update CAD_PRODUTO set ID_FABRICA = 7 where ID_PRODUTO = 903")});
    products::IncluiNaLista(tr(), kUsuario, nada, 902);  // the single product only
    EXPECT_EQ(listados(), QStringLiteral("902"));
    FiltroSelecaoProdutos fab;
    fab.fabricante = 7;
    products::IncluiNaLista(tr(), kUsuario, fab);  // adds; 902 stays
    EXPECT_EQ(listados(), QStringLiteral("902,903"));

    const auto t = products::ContaProdutosSelecao(tr(), kUsuario);
    EXPECT_EQ(t.total, 3);
    EXPECT_EQ(t.selecionados, 2);
    EXPECT_EQ(t.naoSelecionados(), 1);

    auto lista = products::CarregaListaSelecionados(tr(), kUsuario, products::OrdemLista::CodigoInterno);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].codInterno, QStringLiteral("C902"));
    products::ExcluiDaLista(tr(), kUsuario, {903});
    EXPECT_EQ(listados(), QStringLiteral("902"));

    FiltroSelecaoProdutos ambos;
    ambos.disponivelVenda = ambos.naoDisponivelVenda = true;
    products::CriaNovaLista(tr(), kUsuario, ambos);
    EXPECT_EQ(listados(), QString());

    FiltroSelecaoProdutos semSegmento;
    semSegmento.apenasSegmentos = true;
    EXPECT_THROW(products::CriaNovaLista(tr(), kUsuario, semSegmento), platform::SilentAbort);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Selecione pelo menos um dos Segmentos de Mercado."));
}

// Each user has a list of his own: what one makes, adds or takes out never
// touches another's.
TEST_F(SelecionarProdutos, CadaUsuarioTemSuaLista)
{
    testsupport::execute({QStringLiteral("update CAD_PRODUTO set ID_FABRICA = 7 where ID_PRODUTO = 903")});
    products::CriaNovaLista(tr(), kUsuario, {});
    FiltroSelecaoProdutos fab;
    fab.fabricante = 7;
    products::CriaNovaLista(tr(), 8, fab);
    EXPECT_EQ(listados(), QStringLiteral("901,902,903"));
    EXPECT_EQ(listados(8), QStringLiteral("903"));
    products::ExcluiDaLista(tr(), 8, {903});
    products::IncluiNaLista(tr(), 8, {}, 901);
    EXPECT_EQ(listados(), QStringLiteral("901,902,903"));
    EXPECT_EQ(listados(8), QStringLiteral("901"));
    EXPECT_EQ(products::ContaProdutosSelecao(tr(), kUsuario).selecionados, 3);
    EXPECT_EQ(products::ContaProdutosSelecao(tr(), 8).selecionados, 1);
    EXPECT_EQ(products::CarregaListaSelecionados(tr(), 8, products::OrdemLista::Nome).size(), 1u);
    // A product removed leaves every list.
    testsupport::execute({QStringLiteral("delete from CAD_PRODUTO where ID_PRODUTO = 901")});
    EXPECT_EQ(listados(8), QString());
}

TEST_F(SelecionarProdutos, LotesDe1401E1400)
{
    std::vector<int> muitos(2802);
    for (int i = 0; i < 2802; ++i)
        muitos[size_t(i)] = i + 1;
    const auto lotes = products::LotesIds(muitos);
    ASSERT_EQ(lotes.size(), 3u);
    EXPECT_EQ(lotes[0].count(QLatin1Char(',')) + 1, 1401);
    EXPECT_EQ(lotes[1].count(QLatin1Char(',')) + 1, 1400);
    EXPECT_EQ(lotes[2], QStringLiteral("2802"));
    EXPECT_EQ(products::LotesIds(std::vector<int>(1401, 1)).size(), 1u);
    EXPECT_TRUE(products::LotesIds({}).empty());
}

TEST_F(SelecionarProdutos, TributacaoEDadosGerais)
{
    testsupport::execute({QStringLiteral("update CAD_PRODUTO set ID_ORIGEM_MERC = 2, DS_CODIGO_IPI = '1234', CD_CEST = '0000000',"
                                         " ID_GR_PRODUTO = 3, PO_ALIQUOTA_IPI = 5")});
    {  // Only CEST.
        products::AlteracaoTributacao t;
        t.cest = QStringLiteral("2802000");
        products::AplicaAtribuicoes(tr(), products::AtribuicoesTributacao(t), {901, 902});
        EXPECT_EQ(valor(901, "CD_CEST"), QStringLiteral("2802000"));
        EXPECT_EQ(valor(903, "CD_CEST"), QStringLiteral("0000000"));
        EXPECT_EQ(valor(901, "DS_CODIGO_IPI"), QStringLiteral("1234"));
    }
    {  // "<Nenhum>", empty NCM, a negative rate, 12,5.
        products::AlteracaoTributacao t;
        t.origem = products::kSemChave;
        t.ncm = QStringLiteral("  ");
        t.aliquotaContribuicao = ds("-1");
        t.aliquotaIpi = *Decimal::parseBrazilian(QStringLiteral("12,5"));
        t.pisSaida = std::array<Decimal, 4>{ds("1.65"), ds("0"), ds("-2"), ds("0")};
        products::AplicaAtribuicoes(tr(), products::AtribuicoesTributacao(t), ids);
        EXPECT_EQ(valor(902, "ID_ORIGEM_MERC"), QStringLiteral("<null>"));
        EXPECT_EQ(valor(902, "DS_CODIGO_IPI"), QStringLiteral("<null>"));
        EXPECT_EQ(valor(902, "PO_CONTRIB_PREVIDENCIA"), QStringLiteral("<null>"));
        EXPECT_EQ(valor(902, "PO_ALIQUOTA_IPI"), QStringLiteral("12.50"));
        EXPECT_EQ(valor(902, "PO_PIS_SAI"), QStringLiteral("1.6500"));
        EXPECT_EQ(valor(902, "PO_PIS_ST_SAI"), QStringLiteral("<null>"));
    }
    // A 3A box only, applied as 3E: refused, nothing written.
    products::AlteracaoTributacao vazio;
    EXPECT_THROW(products::AplicaAtribuicoes(tr(), products::AtribuicoesTributacao(vazio), ids), platform::SilentAbort);
    EXPECT_EQ(platform::ui::Script::shown().back().text, products::kMarqueCampos);

    products::AlteracaoDadosGerais g;
    g.unidade = QStringLiteral("");
    g.alterarUnidadeTributacao = true;  // none chosen: NULL
    g.fatorConversao = ds("2.5");
    products::AplicaAtribuicoes(tr(), products::AtribuicoesDadosGerais(g), {901});
    EXPECT_EQ(valor(901, "DS_UNIDADE"), QString());
    EXPECT_EQ(valor(901, "ID_UNID_TRIB"), QStringLiteral("<null>"));
    EXPECT_EQ(valor(901, "VL_FATOR_UNID_TRIB"), QStringLiteral("2.500000"));
    EXPECT_EQ(valor(901, "ID_GR_PRODUTO"), QStringLiteral("3"));  // "<Não Alterar>"
    products::AlteracaoDadosGerais soGrupo;
    soGrupo.grupoProduto = 8;
    products::AplicaAtribuicoes(tr(), products::AtribuicoesDadosGerais(soGrupo), {901});
    EXPECT_EQ(valor(901, "ID_GR_PRODUTO"), QStringLiteral("8"));
}

TEST_F(SelecionarProdutos, FalhaNumProdutoDeixaTodosComoEstavam)
{
    // 2,802 products: 3 batches; the last one fails on a value too long.
    std::vector<int> muitos;
    QStringList sql;
    for (int i = 0; i < 2802; ++i)
        muitos.push_back(10000 + i);
    for (int i = 0; i < 2802; i += 1)
        sql << QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, PO_MARGEM)"
                              " values (%1, 'P%1', 'K%1', 'K', 'UN', 1)")
                   .arg(10000 + i);
    testsupport::execute(sql);
    tr().commitRetaining();
    products::AlteracaoPrecificacao p{};
    p[4] = ds("35");
    products::AplicaAtribuicoes(tr(), products::AtribuicoesPrecificacao(p), muitos);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from CAD_PRODUTO where PO_MARGEM = 35")), QStringLiteral("2802"));
    EXPECT_EQ(valor(10000, "PO_IMPOSTO1"), QStringLiteral("<null>"));

    // A trigger-free way to fail one product: its text column too long.
    products::AlteracaoTributacao t;
    t.gtin = QStringLiteral("123456789012345");  // 15 > 14
    EXPECT_THROW(products::AplicaAtribuicoes(tr(), products::AtribuicoesTributacao(t), muitos), platform::SilentAbort);
    EXPECT_TRUE(platform::ui::Script::shown().back().text.contains(QStringLiteral("K10000 - P10000")));

    // Costs 1.250,5 over 2,802, then the last product held by another
    // workstation: nothing changes.
    products::AlteracaoPrecificacao c{};
    c[5] = *Decimal::parseBrazilian(QStringLiteral("1.250,5"));
    {
        platform::db::Database outra;
        platform::db::Transaction trOutra(&outra);
        outra.setDatabaseName(databasePath());
        outra.setDefaultTransaction(&trOutra);
        platform::db::Query edicao(&outra, &trOutra);
        edicao.setSql(QStringLiteral("update CAD_PRODUTO set NM_PRODUTO = 'TRAVADO' where ID_PRODUTO = 12801"));
        edicao.exec();
        EXPECT_THROW(products::AplicaAtribuicoes(tr(), products::AtribuicoesPrecificacao(c), muitos), platform::SilentAbort);
        EXPECT_TRUE(platform::ui::Script::shown().back().text.contains(QStringLiteral("K12801")));
        trOutra.rollback();
        outra.disconnect();
    }
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from CAD_PRODUTO where PO_OUTROS_CUSTOS1 is not null")),
              QStringLiteral("0"));
    products::AplicaAtribuicoes(tr(), products::AtribuicoesPrecificacao(c), {901});
    EXPECT_EQ(valor(901, "PO_OUTROS_CUSTOS1"), QStringLiteral("1250.50"));
}

TEST_F(SelecionarProdutos, EstoqueEOpcoes)
{
    testsupport::execute({QStringLiteral("update CAD_PRODUTO set ID_TP_DEMANDA = 4")});
    products::AlteraParametroEstoque(tr(), ids, products::ParametroEstoque::TipoDemanda, std::nullopt);
    EXPECT_EQ(valor(903, "ID_TP_DEMANDA"), QStringLiteral("<null>"));
    products::AlteraParametroEstoque(tr(), ids, products::ParametroEstoque::PerdaEstoque, std::nullopt,
                                     *Decimal::parseBrazilian(QStringLiteral("2,5")));
    EXPECT_EQ(valor(903, "PO_PERDA_ESTOQUE"), QStringLiteral("2.50"));
    products::AlteraParametroEstoque(tr(), {901}, products::ParametroEstoque::ProvisaoEstoque, 15);
    EXPECT_EQ(valor(901, "QT_DIAS_PROVISAO_ESTOQUE"), QStringLiteral("15"));

    products::AlteraOpcaoProdutos(tr(), {901, 902}, 4, false);
    EXPECT_EQ(valor(901, "CD_FORMA_OBTENCAO"), QStringLiteral("P"));
    products::AlteraOpcaoProdutos(tr(), {901}, 4, true);
    EXPECT_EQ(valor(901, "CD_FORMA_OBTENCAO"), QStringLiteral("T"));
    EXPECT_EQ(valor(902, "CD_FORMA_OBTENCAO"), QStringLiteral("P"));
    products::AlteraOpcaoProdutos(tr(), {901}, 9, true);  // "Outros 6"
    EXPECT_EQ(valor(901, "CT_OUTROS_6"), QStringLiteral("S"));

    testsupport::execute({QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = 91 where ID_PRODUTO = 901"),
                          QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = 92 where ID_PRODUTO = 902")});
    EXPECT_TRUE(products::VerificaTipoProdutoPrecificacao(tr(), 901));
    EXPECT_FALSE(products::VerificaTipoProdutoPrecificacao(tr(), 902));
}

TEST_F(SelecionarProdutos, PrecosMarkupsEPromocao)
{
    const products::ContextoPreco c{7, QDateTime(QDate(2026, 3, 10), QTime(9, 30)), 2};
    testsupport::execute({
        QStringLiteral("update CAD_PRODUTO set VL_CUSTO = 10, VL_VENDA = 12.34 where ID_PRODUTO = 901"),
        QStringLiteral("update CAD_PRODUTO set VL_CUSTO = 20, VL_ATACADO = 1, VL_VENDA = 1, VL_MINIMO = 5,"
                       " VL_MARKUP_ATACADO = 1.5, VL_MARKUP_VAREJO = 2 where ID_PRODUTO = 902"),
        QStringLiteral("update CAD_PRODUTO set VL_CUSTO = 0, VL_MINIMO = 3, VL_ATACADO = 4, VL_MARKUP_MINIMO = 2,"
                       " VL_MARKUP_ATACADO = 2 where ID_PRODUTO = 903"),
        QStringLiteral("insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO,"
                       " VL_MARKUP) values (1, 902, 10, 1, 0, 1.2)"),
    });
    products::ReajustaPrecoSelecao(tr(), {901}, products::TipoPreco::Varejo, ds("10"), c);
    EXPECT_EQ(valor(901, "VL_VENDA"), QStringLiteral("13.5700"));
    EXPECT_EQ(valor(901, "VL_VENDA_ANT"), QStringLiteral("12.3400"));
    EXPECT_EQ(valor(901, "VL_MARKUP_VAREJO"), QStringLiteral("1.357000"));
    EXPECT_EQ(valor(901, "ID_USUARIO_PC_VAREJO"), QStringLiteral("7"));

    products::ReajustaPrecoSelecao(tr(), {902, 903}, products::TipoPreco::Custo, ds("-10"), c);
    EXPECT_EQ(valor(902, "VL_CUSTO"), QStringLiteral("18.0000"));
    EXPECT_EQ(valor(902, "VL_ATACADO"), QStringLiteral("27.0000"));
    EXPECT_EQ(valor(902, "VL_VENDA"), QStringLiteral("36.0000"));
    EXPECT_EQ(valor(902, "VL_MINIMO"), QStringLiteral("5.0000"));  // no minimum markup
    EXPECT_EQ(valor(902, "VL_MINIMO_ANT"), QStringLiteral("<null>"));
    // 1.2 x 18 = 21.60 against 36: 40 % off.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select PC_VENDA || ' ' || PO_DESCONTO from CAD_PRODUTO_PRECO_QTD")),
              QStringLiteral("21.6000 40.00"));
    EXPECT_EQ(valor(903, "VL_CUSTO"), QStringLiteral("0.0000"));
    EXPECT_EQ(valor(903, "VL_ATACADO"), QStringLiteral("4.0000"));
    EXPECT_EQ(valor(903, "VL_MINIMO"), QStringLiteral("0.0000"));

    products::ReajustaPrecoSelecao(tr(), {903}, products::TipoPreco::Atacado, ds("10"), c);
    EXPECT_EQ(valor(903, "VL_MARKUP_ATACADO"), QStringLiteral("0.000000"));

    testsupport::execute({QStringLiteral("update CAD_PRODUTO set VL_CUSTO = 0.01, VL_MINIMO = 100 where ID_PRODUTO = 901")});
    products::ReajustaPrecoSelecao(tr(), {901}, products::TipoPreco::Minimo, ds("10"), c);
    EXPECT_EQ(valor(901, "VL_MARKUP_MINIMO"), QStringLiteral("999.999999"));

    testsupport::execute({QStringLiteral("update CAD_PRODUTO set VL_VENDA = 0.01 where ID_PRODUTO = 902")});
    products::ReajustaPrecoSelecao(tr(), {902}, products::TipoPreco::Varejo, ds("-100"), c);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select PO_DESCONTO || '' from CAD_PRODUTO_PRECO_QTD")), QStringLiteral("0.00"));

    testsupport::execute({QStringLiteral("update CAD_PRODUTO set VL_CUSTO = 4, VL_VENDA = 3 where ID_PRODUTO = 901")});
    products::AlteraMarkupSelecao(tr(), {901, 903}, products::TipoMarkup::Varejo, ds("2.5"), c);
    EXPECT_EQ(valor(901, "VL_VENDA"), QStringLiteral("10.0000"));
    EXPECT_EQ(valor(901, "VL_VENDA_ANT"), QStringLiteral("3.0000"));
    EXPECT_EQ(valor(901, "VL_MARKUP_VAREJO"), QStringLiteral("2.500000"));
    EXPECT_EQ(valor(903, "VL_MARKUP_VAREJO"), QStringLiteral("<null>"));  // no cost: left

    products::AlteraPromocaoSelecao(tr(), {901, 903}, ds("1.5"), QDate(2026, 3, 1), QDate(2026, 3, 31), c);
    EXPECT_EQ(valor(901, "VL_PROMOCAO"), QStringLiteral("6.0000"));
    EXPECT_EQ(valor(903, "VL_PROMOCAO"), QStringLiteral("<null>"));
    EXPECT_THROW(products::AlteraPromocaoSelecao(tr(), {901}, Decimal(), QDate(), QDate(), c), platform::SilentAbort);
    EXPECT_EQ(platform::ui::Script::shown().back().text, QStringLiteral("Informe o Mark-up"));
}

}  // namespace
