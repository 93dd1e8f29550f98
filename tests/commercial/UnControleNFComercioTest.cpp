#include "Fixtures.h"

#include "commercial/UnControleNFComercio.h"
#include "commercial/UnRegrasOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

using namespace commercial;
using platform::ui::Script;

namespace {

// ---- pure rules ---------------------------------------------------------------------

struct CasoBotoes {
    int situacao;
    bool imprimeNota;
    bool alterarDocumento;
    bool modeloAux;
    const char* abrir;
    bool abrirHabilitado;
    const char* calcular;
    bool calcularHabilitado;
    const char* imprimir;
    bool imprimirHabilitado;
    bool cancelarHabilitado;
    bool enderecosHabilitado;
};

TEST(BotoesSituacao, CaptionsAndEnablingFollowSituationAndOperationType)
{
    const CasoBotoes casos[] = {
        {1, true, true, false, "Abrir", false, "Calcular Documento", true, "Imprimir", true, false, true},
        {1, false, true, false, "Abrir", false, "Calcular Documento", true, "Arquivar", true, false, true},
        {2, true, true, false, "Abrir", true, "Calcular Documento", false, "Imprimir", true, false, false},
        {3, true, true, false, "Reeditar", true, "Calcular Documento", false, "Reimprimir", true, true, false},
        {3, false, true, false, "Editar", true, "Calcular Documento", false, "Arquivar", true, true, false},
        {3, true, false, false, "Reeditar", false, "Calcular Documento", false, "Reimprimir", true, true, false},
        {4, true, true, false, "Abrir", true, "Calcular Documento", false, "Imprimir", true, false, false},
        {4, false, true, false, "Abrir", true, "Calcular Documento", false, "Arquivar", false, false, false},
        {5, false, true, false, "Reeditar", true, "Calcular Documento", false, "Arquivar", false, false, false},
        {5, false, true, true, "Reeditar", true, "Calcular Documento", false, "Arquivar", true, false, false},
        {6, true, true, false, "Abrir", false, "Recalcular Documento", true, "Imprimir", true, false, true},
        {7, true, true, false, "Reeditar", true, "Calcular Documento", false, "Imprimir", false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "situacao " << c.situacao << " imprime " << c.imprimeNota << " alterar "
                                        << c.alterarDocumento);
        EntradaBotoesSituacao e;
        e.situacao = situacaoDe(c.situacao);
        e.imprimeNota = c.imprimeNota;
        e.alterarDocumento = c.alterarDocumento;
        e.temModeloAuxiliar = c.modeloAux;
        const auto b = StatusBotoes(e);
        EXPECT_EQ(captionAbrir(b.abrir), QString::fromUtf8(c.abrir));
        EXPECT_EQ(b.btnAbrir.habilitado, c.abrirHabilitado);
        EXPECT_EQ(captionCalcular(b.calcular), QString::fromUtf8(c.calcular));
        EXPECT_EQ(b.btnCalcular.habilitado, c.calcularHabilitado);
        EXPECT_EQ(captionImprimir(b.imprimir), QString::fromUtf8(c.imprimir));
        EXPECT_EQ(b.btnImprimir.habilitado, c.imprimirHabilitado);
        EXPECT_EQ(b.btnCancelar.habilitado, c.cancelarHabilitado);
        EXPECT_EQ(b.btnEnderecos.habilitado, c.enderecosHabilitado);
    }
}

TEST(BotoesSituacao, HintsAndRightsMarks)
{
    EntradaBotoesSituacao e;
    e.imprimeNota = true;
    e.situacao = SituacaoNF::Aberto;
    EXPECT_EQ(StatusBotoes(e).btnCalcular.hint, QStringLiteral("Calcular os valores e fechar este documento (Alt + C)"));
    EXPECT_EQ(StatusBotoes(e).btnImprimir.hint, QStringLiteral("Imprimir este documento (Alt + I)"));
    e.situacao = SituacaoNF::Calculado;
    EXPECT_EQ(StatusBotoes(e).btnAbrir.hint, QStringLiteral("Alterar a situação deste documento para ABERTO (Alt + A)"));
    e.situacao = SituacaoNF::EmEdicao;
    EXPECT_EQ(StatusBotoes(e).btnCalcular.hint,
              QStringLiteral("Recalcular os valores e arquivar este documento (Alt + C)"));
    e.situacao = SituacaoNF::Impresso;
    EXPECT_EQ(StatusBotoes(e).btnImprimir.hint, QStringLiteral("Reimprimir este documento (Alt + I)"));
    e.imprimeNota = false;
    EXPECT_EQ(StatusBotoes(e).btnImprimir.hint, QStringLiteral("Arquivar este documento (Alt + I)"));

    // Without the grants nothing is enabled, whatever the situation allows;
    // in CALCULADO Imprimir follows the screen's own print right.
    e.permitido = [](const QString&) { return false; };
    e.direitoImprimir = false;
    for (int s = 1; s <= 7; ++s) {
        e.situacao = situacaoDe(s);
        const auto b = StatusBotoes(e);
        EXPECT_FALSE(b.btnAbrir.habilitado || b.btnCalcular.habilitado || b.btnImprimir.habilitado ||
                     b.btnCancelar.habilitado || b.btnCopiar.habilitado || b.btnContato.habilitado)
            << s;
    }
    e.situacao = SituacaoNF::Calculado;
    e.direitoImprimir = true;
    EXPECT_TRUE(StatusBotoes(e).btnImprimir.habilitado);
}

TEST(BotoesSituacao, ColoursAndEditableSituations)
{
    const std::pair<int, CorSituacao> cores[] = {{1, CorSituacao::Amarelo}, {2, CorSituacao::Verde},
                                                 {3, CorSituacao::Preto},   {4, CorSituacao::Vermelho},
                                                 {5, CorSituacao::Preto},   {6, CorSituacao::Amarelo},
                                                 {7, CorSituacao::Vermelho}, {0, CorSituacao::Padrao}};
    for (const auto& [s, cor] : cores) {
        EXPECT_EQ(corSituacao(situacaoDe(s)), cor) << s;
        EXPECT_EQ(permiteEditarLinhas(situacaoDe(s)), s == 1 || s == 6) << s;
        EXPECT_EQ(situacaoPendente(situacaoDe(s)), s == 1 || s == 2 || s == 6) << s;
    }
}

struct CasoBarra {
    const char* nome;
    EntradaBarra e;
    // expected: -1 unchanged, 0 disabled, 1 enabled
    int incluir, salvar, excluir, cancelar, navegacao, ordena;
    bool cancelaInsercao, cancelaEdicao;
};

int tri(const std::optional<bool>& v) { return v ? int(*v) : -1; }

TEST(BarraRegistro, EnablingOverStateRightsConsultationAndView)
{
    using E = EstadoCabecalho;
    const CasoBarra casos[] = {
        {"browse record view", {false, E::Navegando, true, true, true, false, false, true}, 1, 0, 1, 0, 1, 1, false, false},
        {"browse grid view", {false, E::Navegando, true, true, true, false, true, true}, 0, 0, 0, 0, 1, 1, false, false},
        {"browse empty", {false, E::Navegando, true, true, true, false, false, false}, 1, 0, 0, 0, 0, 0, false, false},
        {"browse no delete right", {false, E::Navegando, true, true, false, false, false, true}, 1, 0, 0, 0, 1, 1, false, false},
        {"insert", {false, E::Inserindo, true, true, true, false, false, true}, 1, 1, 0, 1, 0, 1, false, false},
        {"edit", {false, E::Editando, true, true, true, false, false, true}, 1, 1, 1, 1, 0, 1, false, false},
        {"edit no delete right", {false, E::Editando, true, true, false, false, false, true}, 1, 1, 0, 1, 0, 1, false, false},
        {"insert without right", {false, E::Inserindo, false, true, true, false, false, true}, 0, -1, -1, -1, -1, -1, true, false},
        {"edit without right", {false, E::Editando, true, false, true, false, false, true}, -1, -1, -1, -1, -1, -1, false, true},
        {"consultation browse", {false, E::Navegando, true, true, true, true, false, true}, 0, 0, 0, 0, 1, 1, false, false},
        {"consultation edit", {false, E::Editando, true, true, true, true, false, true}, 0, 0, 0, 0, 0, 1, false, false},
        {"closed form", {true, E::Editando, true, true, true, false, false, true}, -1, -1, -1, -1, -1, -1, false, false},
        {"closed form consultation", {true, E::Navegando, true, true, true, true, false, true}, 0, 0, 0, 0, -1, -1, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto b = AtualizaBarraRegistro(c.e);
        EXPECT_EQ(tri(b.incluir), c.incluir);
        EXPECT_EQ(tri(b.salvar), c.salvar);
        EXPECT_EQ(tri(b.excluir), c.excluir);
        EXPECT_EQ(tri(b.cancelar), c.cancelar);
        EXPECT_EQ(tri(b.navegacao), c.navegacao);
        EXPECT_EQ(tri(b.ordena), c.ordena);
        EXPECT_EQ(b.cancelaInsercao, c.cancelaInsercao);
        EXPECT_EQ(b.cancelaEdicao, c.cancelaEdicao);
    }
}

TEST(AbasOperacao, WhichTabsSaveTheLineLeftAndTheHeader)
{
    struct {
        Aba aba;
        const char* pagina;
        bool linha, cabecalho, barra;
    } casos[] = {
        {Aba::Principal, "Principal", true, false, true},
        {Aba::Itens, "Itens", true, true, false},
        {Aba::Servicos, "Serviços", true, true, false},
        {Aba::Despesas, "Despesas Extras", true, true, false},
        {Aba::Parcelas, "Parcelas", true, true, false},
        {Aba::InfTecnicas, "Informações Técnicas", true, true, false},
        {Aba::InfComerciais, "Informações Comerciais", true, true, false},
        {Aba::InfAdicionais, "Informações Adicionais", false, true, false},
        {Aba::Controle, "Controle", false, true, false},
    };
    for (const auto& c : casos) {
        const auto p = passosAba(c.aba);
        EXPECT_EQ(nomePagina(c.aba), QString::fromUtf8(c.pagina));
        EXPECT_EQ(p.salvaLinhaDeixada, c.linha) << c.pagina;
        EXPECT_EQ(p.salvaCabecalho, c.cabecalho) << c.pagina;
        EXPECT_EQ(p.barraVisivel, c.barra) << c.pagina;
    }
}

TEST(FiltroCabecalho, QuickSearchFieldsBecomeBoundConditions)
{
    Script::install();
    BuscaRapida b;
    b.numero = QStringLiteral("12a");
    EXPECT_THROW(filtroBuscaRapida(b), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Informe apenas dígitos no Nº do Documento."));
    Script::uninstall();

    b = {};
    b.numero = QStringLiteral("12");
    b.serie = QStringLiteral("A'1");
    const auto s = SqlFiltroCabecalho(7, 0, filtroBuscaRapida(b));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("A'1")));
    EXPECT_TRUE(s.sql.contains(QStringLiteral(" where mc.nr_nota_fiscal = :p0 and mc.ds_serie_nf = :p1")));
    EXPECT_EQ(s.parametros.value(QStringLiteral("p0")).toInt(), 12);
    EXPECT_EQ(s.parametros.value(QStringLiteral("p1")).toString(), QStringLiteral("A'1"));
    EXPECT_TRUE(s.sql.endsWith(QStringLiteral(" order by mc.dt_emissao desc, mc.ds_serie_nf, mc.nr_nota_fiscal desc")));
    EXPECT_TRUE(SqlFiltroCabecalho(7, 3, {}).sql.contains(QStringLiteral(" where (mc.id_vendedor = 3)")));

    EXPECT_FALSE(filtroProcuraRegistro(QStringLiteral("id_nf_comercio,0")));
    EXPECT_FALSE(filtroProcuraRegistro(QStringLiteral("1=1 or id_nf_comercio,5")));
    EXPECT_FALSE(filtroProcuraRegistro(QStringLiteral("id_nf_comercio,5 or 1=1")));
    ASSERT_TRUE(filtroProcuraRegistro(QStringLiteral("id_nf_comercio,5")));
    // Several documents: each id bound, any of them.
    EXPECT_FALSE(filtroProcuraRegistro(QStringLiteral("id_nf_comercio,5;6 or 1=1")));
    const auto varios = filtroProcuraRegistro(QStringLiteral("id_nf_comercio,5;6"));
    ASSERT_TRUE(varios);
    const auto sv = SqlFiltroCabecalho(7, 0, *varios);
    EXPECT_TRUE(sv.sql.contains(QStringLiteral(" where mc.id_nf_comercio in (:p0_0, :p0_1)")));
    EXPECT_EQ(sv.parametros.value(QStringLiteral("p0_1")).toInt(), 6);
    EXPECT_EQ(CaptionForm(QStringLiteral(" 1 "), QStringLiteral("10 "), QStringLiteral(" ANA ")),
              QStringLiteral("Operações Comerciais - Série: 1 - Nº Doc: 10 - ANA"));
}

// ---- on the database -------------------------------------------------------------------

// The screen as the controller sees it: what it was asked is recorded.
struct TelaTeste : TelaOperacaoComercial {
    TdmProdutos* dm = nullptr;
    QStringList passos;
    bool linhaEmEdicao = false;
    bool salvaBarra() override
    {
        passos << QStringLiteral("barra");
        auto& nf = dm->IBQ_NF_Comercio;
        if (nf.state() == platform::db::DataSetState::Edit || nf.state() == platform::db::DataSetState::Insert) {
            SalvaOperacao(*dm);
            return true;
        }
        return false;
    }
    bool linhaPendente(Aba) override { return linhaEmEdicao; }
    void salvaLinha(Aba a) override
    {
        passos << QStringLiteral("linha:") + nomePagina(a);
        linhaEmEdicao = false;
    }
    void mostraBarra(bool v) override { passos << (v ? QStringLiteral("mostra") : QStringLiteral("esconde")); }
    void redesenha() override { ++repinturas; }
    int repinturas = 0;
};

// Types 10 (listed for user 7) and 11 (not listed), 12 (listed, exports to
// the sibling program); seller 3 (a sibling-program seller) and 5 (not);
// user 8 restricted to his own documents as seller 3. Documents 101..104.
class ControleNF : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, '1', 'Nossa', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (2, '2', 'Cliente', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_REPRESENT, ST_VENDEDOR_TRALVENA) values (3, '3', 'Vend', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_REPRESENT) values (5, '5', 'Outro', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_NF) "
            "values (8, 'Beto', 1, 'BETO', 3, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_IMPRIME_NOTA) "
            "values (10, 'V', 'Venda', 2, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_IMPRIME_NOTA) "
            "values (11, 'C', 'Compra', 1, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_IMPRIME_NOTA, "
            "ST_EXPORTAR_TRALVENA) values (12, 'X', 'Exporta', 2, 'N', 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 12)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (8, 10)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (8, 12)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_LOG_CONTROLE", "MOV_ATUALIZACAO_FASE_DOC"});
        // 101: type 10, seller 3, series "A'1"; 102: type 10, seller 5;
        // 103: type 11 (not listed); 104: type 12, seller 5, cancelled earlier.
        guarda(101, 10, 3, "A'1", 1, "2025-03-10");
        guarda(102, 10, 5, "1", 2, "2025-03-11");
        guarda(103, 11, 3, "1", 3, "2025-03-10");
        guarda(104, 12, 5, "1", 4, "2025-03-09");
        fixtures::commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        InstalaRegrasOperacao(*dm);
        tela.dm = dm.get();
        controle = std::make_unique<ControleNFComercio>(*dm, tela);
        controle->codusuario = 7;
    }

    void TearDown() override
    {
        controle.reset();
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void guarda(int id, int nat, int vendedor, const char* serie, int numero, const char* data)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_VENDEDOR, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, "
                                     "DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE) values (%1, 1, %2, 2, %3, %7, '%4', '%4', "
                                     "'%5', %6, 2)")
                          .arg(id)
                          .arg(nat)
                          .arg(vendedor)
                          .arg(QLatin1String(data), QString::fromUtf8(serie).replace(QLatin1String("'"), QLatin1String("''")))
                          .arg(numero)
                          .arg(id == 104 ? 4 : 1));
    }

    QString ids()
    {
        QStringList r;
        auto& nf = dm->IBQ_NF_Comercio;
        for (nf.first(); !nf.eof(); nf.next())
            r << nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asString();
        return r.join(QLatin1Char(','));
    }

    TelaTeste tela;
    std::unique_ptr<TdmProdutos> dm;
    std::unique_ptr<ControleNFComercio> controle;
};

TEST_F(ControleNF, HeaderFilterKeepsTheUsersTypesAndTheOwnDocumentsRestriction)
{
    EXPECT_EQ(VendedorRestricaoOperacao(7), 0);
    EXPECT_EQ(VendedorRestricaoOperacao(8), 3);

    controle->AplicaFiltroInicial(QString());
    EXPECT_EQ(ids(), QString());

    struct {
        int usuario;
        BuscaRapida busca;
        const char* esperado;
    } casos[] = {
        {7, {}, "102,101,104"},
        {8, {}, "101"},
        {7, {QStringLiteral("2"), {}, {}, 0, 0, 0}, "102"},
        {7, {{}, QStringLiteral("A'1"), {}, 0, 0, 0}, "101"},
        {7, {{}, {}, QDate(2025, 3, 10), 0, 0, 0}, "101"},
        {7, {{}, {}, {}, 12, 0, 0}, "104"},
        {7, {{}, {}, {}, 11, 0, 0}, ""},
        {7, {{}, {}, {}, 0, 4, 0}, "104"},
        {7, {{}, {}, {}, 0, 0, 1}, ""},
        {8, {QStringLiteral("2"), {}, {}, 0, 0, 0}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        controle->codusuario = c.usuario;
        controle->idVendedorRestrito = VendedorRestricaoOperacao(c.usuario);
        controle->bttConsulta(c.busca, {});
        EXPECT_EQ(ids(), QString::fromLatin1(c.esperado));
    }
    // The first document found is the current one, its buttons set.
    controle->codusuario = 7;
    controle->idVendedorRestrito = 0;
    controle->bttConsulta({{}, {}, {}, 12, 0, 0}, {});
    EXPECT_EQ(controle->iIdNfComercio, 104);
    EXPECT_TRUE(controle->botoes.btnAbrir.habilitado);

    // The opener's record request, and one that names no known column.
    controle->AplicaFiltroInicial(QStringLiteral("id_nf_comercio,101"));
    EXPECT_EQ(ids(), QStringLiteral("101"));
    controle->AplicaFiltroInicial(QStringLiteral("id_nf_comercio,103"));
    EXPECT_EQ(ids(), QString());
}

TEST_F(ControleNF, TabChangeSavesTheHeaderAndTheLineLeft)
{
    controle->AplicaFiltroInicial(QStringLiteral("id_nf_comercio,101"));
    auto& nf = dm->IBQ_NF_Comercio;

    // From the items with a line in edit to tab 1: the line is saved.
    controle->pcChange(Aba::Itens);
    tela.passos.clear();
    tela.linhaEmEdicao = true;
    controle->pcChange(Aba::Principal);
    EXPECT_EQ(tela.passos.join(QLatin1Char(' ')), QStringLiteral("linha:Itens mostra"));
    EXPECT_EQ(controle->ProcuraRegistro, QStringLiteral("id_nf_comercio,101"));

    // To tab 8 from the items: the line is not saved, the header is.
    controle->pcChange(Aba::Itens);
    tela.passos.clear();
    tela.linhaEmEdicao = true;
    nf.edit();
    nf.setFieldValue(QStringLiteral("DS_NOSSO_PEDIDO"), QStringLiteral("P-1"));
    controle->pcChange(Aba::InfAdicionais);
    EXPECT_EQ(tela.passos.join(QLatin1Char(' ')), QStringLiteral("barra barra esconde"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select DS_NOSSO_PEDIDO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("P-1"));
    EXPECT_EQ(controle->paginaAtual, Aba::InfAdicionais);

    // Alt+2 with the header in edit: the header is saved and nothing else runs.
    tela.passos.clear();
    nf.edit();
    nf.setFieldValue(QStringLiteral("DS_NOSSO_PEDIDO"), QStringLiteral("P-2"));
    controle->selecionaAbaAtalho(Aba::Itens);
    EXPECT_EQ(tela.passos.join(QLatin1Char(' ')), QStringLiteral("barra"));
    EXPECT_EQ(controle->paginaAtual, Aba::Itens);
    EXPECT_EQ(fixtures::le(QStringLiteral("select DS_NOSSO_PEDIDO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("P-2"));
}

TEST_F(ControleNF, StatusNFSetsTheCancellationTimeAndSaves)
{
    controle->AplicaFiltroInicial(QStringLiteral("id_nf_comercio,101"));
    controle->StatusNF(4);
    EXPECT_NE(fixtures::le(QStringLiteral("select DH_CANCEL_NFE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("null"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("4"));
    EXPECT_GE(tela.repinturas, 1);
    controle->StatusNF(1);
    EXPECT_EQ(fixtures::le(QStringLiteral("select DH_CANCEL_NFE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("null"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("1"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select coalesce(ST_ENVIAR_TRALVENA, '-') from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("-"));
}

TEST_F(ControleNF, StatusNFRefusesASellerOutsideTheSiblingProgram)
{
    // Document 104 exports and its seller 5 is not one of the program's.
    controle->AplicaFiltroInicial(QStringLiteral("id_nf_comercio,104"));
    Script::clearShown();
    EXPECT_THROW(controle->StatusNF(3), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Não foi possível exportar esse documento para Tralvena pois o vendedor selecionado não é um "
                             "Vendedor Tralvena"));
    EXPECT_EQ(dm->IBQ_NF_Comercio.state(), platform::db::DataSetState::Browse);
    EXPECT_EQ(dm->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_ST_NF")).asInteger(), 4);
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 104")),
              QStringLiteral("4"));

    // Situation 2 never touches the export marks; 3 with a program seller does.
    controle->StatusNF(2);
    EXPECT_EQ(fixtures::le(QStringLiteral("select coalesce(ST_ENVIAR_TRALVENA, '-') from MOV_NF_COMERCIO where ID_NF_COMERCIO = 104")),
              QStringLiteral("-"));
    dm->IBQ_NF_Comercio.edit();
    dm->IBQ_NF_Comercio.setFieldValue(QStringLiteral("ID_VENDEDOR"), 3);
    controle->StatusNF(3);
    EXPECT_EQ(fixtures::le(QStringLiteral("select ST_ENVIAR_TRALVENA || ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 104")),
              QStringLiteral("S3"));
}

TEST_F(ControleNF, PendingDocumentAsksBeforeClosing)
{
    Script::queueAnswer(platform::ui::No);
    EXPECT_FALSE(controle->ConfirmaSaidaDocumentoPendente(1));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(controle->ConfirmaSaidaDocumentoPendente(6));
    Script::clearShown();
    EXPECT_TRUE(controle->ConfirmaSaidaDocumentoPendente(3));
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(ControleNF, PhaseConfigurationSavedTwiceAndFailingHalfWay)
{
    fixtures::sql({"insert into MOV_ATUALIZACAO_FASE_DOC values (40, 99, -145, 2)"});
    fixtures::commit();
    GravaFasesNatureza(10, {{-145, 1}, {-157, 3}, {-150, 0}});
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_EVENTO_FASE, ID_SITUACAO_ORCAMENTO from MOV_ATUALIZACAO_FASE_DOC "
                                              "where ID_NAT_OPERACAO = 10 order by ID_EVENTO_FASE")),
              QStringLiteral("-157|3 / -145|1"));
    const int antes = fixtures::le(QStringLiteral("select max(ID_ATUALIZACAO_FASE_DOC) from MOV_ATUALIZACAO_FASE_DOC")).toInt();
    EXPECT_GT(antes, 40);  // keys above those written by hand

    GravaFasesNatureza(10, {{-145, 1}, {-157, 3}});
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_ATUALIZACAO_FASE_DOC where ID_NAT_OPERACAO = 10")),
              QStringLiteral("2"));
    EXPECT_GT(fixtures::le(QStringLiteral("select min(ID_ATUALIZACAO_FASE_DOC) from MOV_ATUALIZACAO_FASE_DOC "
                                          "where ID_NAT_OPERACAO = 10")).toInt(),
              antes);
    EXPECT_EQ(LeFasesNatureza(10), (QMap<int, int>{{-145, 1}, {-157, 3}}));

    // A failure on the second insert keeps the old configuration whole.
    fixtures::sql({"create exception E_FASE_TESTE 'falha'"});
    fixtures::commit();
    fixtures::sql({"create trigger T_FASE_TESTE for MOV_ATUALIZACAO_FASE_DOC before insert position 10 as begin "
                   "if (new.ID_EVENTO_FASE = -146) then exception E_FASE_TESTE; end"});
    fixtures::commit();
    EXPECT_ANY_THROW(GravaFasesNatureza(10, {{-145, 2}, {-146, 2}}));
    fixtures::sql({"drop trigger T_FASE_TESTE"});
    fixtures::commit();
    EXPECT_EQ(LeFasesNatureza(10), (QMap<int, int>{{-145, 1}, {-157, 3}}));

    // Every lookup empty: the type moves nothing.
    GravaFasesNatureza(10, {});
    EXPECT_TRUE(LeFasesNatureza(10).isEmpty());
    EXPECT_EQ(LeFasesNatureza(99).value(-145), 2);
}

}  // namespace
