#include "Fixtures.h"

#include "commercial/UnCabecalhoOperacao.h"
#include "commercial/UnTextosImpressao.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>
#include <memory>

using namespace commercial;
using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// ---- the form's adaptation to the operation type -------------------------------------------

struct CasoAdaptacao {
    const char* nome;
    NaturezaTela natureza;
    int situacao;
    bool manterFrete;
    bool impostosSomenteLeitura;
    bool serieSomenteLeitura;
    bool totaisEditaveis;
    bool comissaoEditavel;
    bool duplicatas;
    bool sugerirComissao;
    bool abrir;
    std::optional<bool> frete;
};

NaturezaTela nat(std::function<void(NaturezaTela&)> ajuste)
{
    NaturezaTela n;
    n.encontrada = true;
    n.idTpMovEstoque = 2;
    n.stCalcularImpostos = QStringLiteral("S");
    n.stEditarSerieNumero = QStringLiteral("S");
    n.stComissao = QStringLiteral("S");
    n.stAlterarComissao = QStringLiteral("S");
    n.idModeloDup = 1;
    n.idSugerirComissao = 1;
    n.stAlterarDocumento = QStringLiteral("S");
    ajuste(n);
    return n;
}

TEST(AdaptaNatureza, EachFlagOfTheOperationTypeShapesTheForm)
{
    const auto nada = [](NaturezaTela&) {};
    const CasoAdaptacao casos[] = {
        {"base", nat(nada), 1, false, true, false, false, true, true, true, false, std::nullopt},
        {"calcularImpostosN", nat([](auto& n) { n.stCalcularImpostos = QStringLiteral("N"); }), 1, false, false, false,
         false, true, true, true, false, std::nullopt},
        {"calcularImpostosVazio", nat([](auto& n) { n.stCalcularImpostos.clear(); }), 1, false, true, false, false, true,
         true, true, false, std::nullopt},
        {"editarSerieN", nat([](auto& n) { n.stEditarSerieNumero = QStringLiteral("N"); }), 1, false, true, true, false,
         true, true, true, false, std::nullopt},
        {"editarSerieVazio", nat([](auto& n) { n.stEditarSerieNumero.clear(); }), 1, false, true, false, false, true,
         true, true, false, std::nullopt},
        {"alterarImpostosS", nat([](auto& n) { n.stAlterarImpostos = QStringLiteral("S"); }), 1, false, true, false,
         true, true, true, true, false, std::nullopt},
        {"comissaoN", nat([](auto& n) { n.stComissao = QStringLiteral("N"); }), 1, false, true, false, false, false,
         true, true, false, std::nullopt},
        {"alterarComissaoN", nat([](auto& n) { n.stAlterarComissao = QStringLiteral("N"); }), 1, false, true, false,
         false, false, true, true, false, std::nullopt},
        {"comissaoVazia", nat([](auto& n) { n.stComissao.clear(), n.stAlterarComissao.clear(); }), 1, false, true,
         false, false, true, true, true, false, std::nullopt},
        {"semModeloDuplicata", nat([](auto& n) { n.idModeloDup = 0; }), 1, false, true, false, false, true, false, true,
         false, std::nullopt},
        {"sugerirComissao6", nat([](auto& n) { n.idSugerirComissao = 6; }), 1, false, true, false, false, true, true,
         false, false, std::nullopt},
        {"sugerirComissaoNegativa", nat([](auto& n) { n.idSugerirComissao = -1; }), 1, false, true, false, false, true,
         true, false, false, std::nullopt},
        {"calculadoAbre", nat(nada), 2, false, true, false, false, true, true, true, true, std::nullopt},
        {"emEdicaoNaoAbre", nat(nada), 6, false, true, false, false, true, true, true, false, std::nullopt},
        {"impressoAlterarN", nat([](auto& n) { n.stAlterarDocumento = QStringLiteral("N"); }), 3, false, true, false,
         false, true, true, true, false, std::nullopt},
        {"impressoAlterarS", nat(nada), 3, false, true, false, false, true, true, true, true, std::nullopt},
        {"freteC", nat([](auto& n) { n.ctFrete = QStringLiteral("C"); }), 1, false, true, false, false, true, true, true,
         false, false},
        {"freteP", nat([](auto& n) { n.ctFrete = QStringLiteral("P"); }), 1, false, true, false, false, true, true, true,
         false, false},
        {"freteI", nat([](auto& n) { n.ctFrete = QStringLiteral("I"); }), 1, false, true, false, false, true, true, true,
         false, true},
        {"freteMantido", nat([](auto& n) { n.ctFrete = QStringLiteral("C"); }), 1, true, true, false, false, true, true,
         true, false, true},
        {"freteForaDoAberto", nat([](auto& n) { n.ctFrete = QStringLiteral("I"); }), 6, false, true, false, false, true,
         true, true, false, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const AdaptacaoNatureza a = AdaptaNatureza(c.natureza, c.situacao, c.manterFrete, QStringLiteral("Vendedor"));
        EXPECT_EQ(a.impostosItemSomenteLeitura, c.impostosSomenteLeitura);
        EXPECT_EQ(a.serieNumeroSomenteLeitura, c.serieSomenteLeitura);
        EXPECT_EQ(a.totaisEditaveis, c.totaisEditaveis);
        EXPECT_EQ(a.comissaoItemEditavel, c.comissaoEditavel);
        EXPECT_EQ(a.duplicatas, c.duplicatas);
        EXPECT_EQ(a.sugerirComissao, c.sugerirComissao);
        EXPECT_EQ(a.abrir, c.abrir);
        EXPECT_EQ(a.valorFrete, c.frete);
        EXPECT_EQ(a.detalhesHabilitados, c.situacao == 1 || c.situacao == 6);
    }
}

TEST(AdaptaNatureza, CaptionsPendingEntriesAndResearchChannelFollowTheMovement)
{
    struct Caso {
        int movimento;
        int situacao;
        const char* vendedor;
        const char* parte;
        bool cancelar;
        bool criar;
    };
    const Caso casos[] = {
        {1, 1, "Comprador", "Remetente", false, false},  {2, 1, "Representante", "Destinatário", false, false},
        {3, 2, "Comprador", "Remetente", true, false},   {4, 3, "Representante", "Destinatário", true, false},
        {5, 2, "Comprador", "Remetente", false, true},   {6, 2, "Representante", "Destinatário", false, true},
        {3, 1, "Comprador", "Remetente", false, false},  {0, 2, nullptr, nullptr, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.movimento << "/" << c.situacao);
        NaturezaTela n;
        n.idTpMovEstoque = c.movimento;
        const auto a = AdaptaNatureza(n, c.situacao, false, QStringLiteral("Representante"));
        ASSERT_EQ(a.rotulos.has_value(), c.vendedor != nullptr);
        if (a.rotulos) {
            EXPECT_EQ(a.rotulos->vendedor, QString::fromUtf8(c.vendedor));
            EXPECT_EQ(a.rotulos->parte, QString::fromUtf8(c.parte));
        }
        EXPECT_EQ(a.mostraCancelarPendencia, c.cancelar);
        EXPECT_EQ(a.habilitaCriarPendencia, c.criar);
    }
    const auto saida = *RotulosTipoMovimento(2, QStringLiteral("Representante"));
    EXPECT_EQ(saida.hintIncluirVendedor, QStringLiteral("Incluir um novo(a) Representante"));
    EXPECT_EQ(saida.hintConsultarVendedor, QStringLiteral("Consultar Representante"));
    EXPECT_EQ(saida.referencia, QStringLiteral("Ref. Cliente"));
    EXPECT_EQ(saida.data, QStringLiteral("Saída"));
    const auto entrada = *RotulosTipoMovimento(5, QString());
    EXPECT_EQ(entrada.hintIncluirVendedor, QStringLiteral("Incluir um novo Comprador"));
    EXPECT_EQ(entrada.referencia, QStringLiteral("Ref. Fornec."));
    EXPECT_EQ(entrada.data, QStringLiteral("Entrada"));

    NaturezaTela n;
    n.idOpcaoAcao = 4;
    EXPECT_EQ(AdaptaNatureza(n, 1, false, {}).canalPesquisa, std::optional<bool>(true));
    EXPECT_EQ(AdaptaNatureza(n, 3, false, {}).canalPesquisa, std::nullopt);
    n.idOpcaoAcao = 0;
    EXPECT_EQ(AdaptaNatureza(n, 6, false, {}).canalPesquisa, std::optional<bool>(false));
}

TEST(SaldoCreditoCliente, TextOfEachSign)
{
    EXPECT_EQ(TextoSaldoCreditoCliente(Decimal::fromSql(QStringLiteral("1234.5"))),
              QStringLiteral("Este cliente tem um crédito de R$ 1.234,50 que pode ser utilizado para pagamento"));
    EXPECT_EQ(TextoSaldoCreditoCliente(Decimal::fromSql(QStringLiteral("-0.07"))),
              QStringLiteral("Este cliente ficou com um saldo NEGATIVO de R$ 0,07 que precisa ser regularizado."));
    EXPECT_TRUE(TextoSaldoCreditoCliente(Decimal()).isEmpty());
}

// ---- printer texts ----------------------------------------------------------------------------

TEST(TextosImpressora, FixedWidthAlignment)
{
    struct Caso {
        const char* texto;
        int largura;
        const char* esquerda;
        const char* direita;
    };
    const Caso casos[] = {
        {"ABCDEF", 4, "ABCD", "ABCD"}, {"AB", 4, "AB  ", "  AB"}, {"ABCD", 4, "ABCD", "ABCD"},
        {"", 3, "   ", "   "},         {"ÇÃO", 5, "ÇÃO  ", "  ÇÃO"}, {"AB", 0, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(AlinhaTextoEsquerda(QString::fromUtf8(c.texto), c.largura), QString::fromUtf8(c.esquerda));
        EXPECT_EQ(AlinhaTextoDireita(QString::fromUtf8(c.texto), c.largura), QString::fromUtf8(c.direita));
    }
}

TEST(TextosImpressora, ControlCodesClosedBySemicolons)
{
    struct Caso {
        const char* codigos;
        QString esperado;
    };
    const Caso casos[] = {
        {"27;69;", QString(QChar(27)) + QChar(69)},
        {"27;69", QString(QChar(27)) + QChar(69)},  // the register's defaults end without ";"
        {"27;64", QString(QChar(27)) + QChar(64)},
        {"", QString()},
        {"0;255;", QString(QChar(0)) + QChar(255)},
        {"27;64;27;15;", QString(QChar(27)) + QChar(64) + QChar(27) + QChar(15)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigos);
        EXPECT_EQ(ConverteCodigosImpressora(QString::fromLatin1(c.codigos)), c.esperado);
    }
    for (const char* ruim : {"256;", "27;;", "x;", "-1;", "27;300"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(ConverteCodigosImpressora(QString::fromLatin1(ruim)), platform::ConversionError);
    }
}

// ---- the header on the database ------------------------------------------------------------------

// Types 20 (exit, series "S1", models 55/65, brand, species, observations,
// freight 1), 21 (entry, series "E", no freight), 22 (exit, series "P2",
// the parameters' suggestion); persons: 1 our company, 2 a client with every
// default (company 1, type 21, freight 2, seller 3, carrier 4, plan 7,
// account 8, payment type 9), contacts and both addresses, 5 a client
// without defaults, 3 and 6 sellers, 4 a carrier with plate, 9 one without,
// 10 a client with blocked credit.
class Cabecalho : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'NITEROI', 'RJ')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, '1', 'Nossa', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_REPRESENT) values (3, '3', 'Vend', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_REPRESENT) values (6, '6', 'Outro', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_TRANSPORT, DS_PLACA_VEICULO, DS_UF_PLACA, "
            "ID_TP_FRETE) values (4, '4', 'Transp', 'S', 'ABC1D23', 'PR', 3)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_TRANSPORT) values (9, '9', 'Sem Placa', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_EMPRESA, ID_NAT_OPERACAO, ID_TP_FRETE, "
            "ID_VENDEDOR, ID_TRANSPORTADORA, ID_PLANO_PAGTO, ID_CONTA, ID_TP_PAGTO) "
            "values (2, '2', 'Cliente', 'S', 1, 21, 2, 3, 4, 7, 8, 9)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE) values (5, '5', 'Sem Padroes', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CLIENTE, ID_ST_CREDITO) "
            "values (10, '10', 'Bloqueado', 'S', 3)",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, DS_DEPARTAMENTO, "
            "ST_CONTATO_COMERCIAL) values (1, 2, 'Maria', '11 5555', 'maria@x.com', 'Compras', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FAX_PRINCIPAL) "
            "values (2, 2, 'Fax', '11 6666', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (11, 2, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA) "
            "values (12, 2, '24000000', 2, 'RUA B', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, "
            "ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, DS_MARCA, DS_ESPECIE, TX_OBSERVACOES, ID_TP_FRETE, CD_CFOP, ST_FINANCEIRO, "
            "ST_COMISSAO, ST_IMPRIMIR_COMISSAO, ST_IMPRIMIR_ESPEC_TECNICAS, ST_MOSTRAR_LIMITE_CRED_DISP, ID_MOTIVO_FINANC) "
            "values (20, 'V', 'Venda', 2, 'S1', 55, 65, 'MARCA', 'CAIXA', 'Obs do tipo', 1, '5102', 'S', 'N', 'S', 'N', 'S', 30)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF) "
            "values (21, 'C', 'Compra', 1, 'E')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF) "
            "values (22, 'P', 'Pedido', 2, 'P2')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_MAXIMO) values (40, '40', 'Com maximo', 'UN', 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_MAXIMO) values (41, '41', 'Sem maximo', 'UN', 0)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO"});
        fixtures::sql({"update TAB_PARAMETRO set ID_EMPRESA = null, ID_TP_FRETE = null, ID_TP_PAGTO = null, "
                       "ID_PLANO_PAGTO = null, ID_CONTA = null, ID_NAT_OPERACAO_SUG_OP_COM = null"});
        fixtures::commit();
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        nf().setSql(QStringLiteral("select * from mov_nf_comercio where id_nf_comercio = -1"));
        nf().open();
        nf().insert();
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    DataSet& nf() { return dm->IBQ_NF_Comercio; }
    QString v(const char* campo) { return nf().fieldByName(QLatin1String(campo)).asString(); }
    void poe(const char* campo, const QVariant& valor) { nf().setFieldValue(QLatin1String(campo), valor); }

    static QStringList mostradas()
    {
        QStringList r;
        for (const auto& m : Script::shown())
            r << m.text;
        return r;
    }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(Cabecalho, ANewHeaderTakesTheTypesMovementAndAlwaysItsModels)
{
    struct Caso {
        const char* nome;
        int movimentoAntes;
        const char* marcaAntes;
        int freteAntes;
        int freteParametro;
        int natureza;
        const char* movimento;
        const char* marca;
        const char* frete;
    };
    const Caso casos[] = {
        {"vazio", 0, "", 0, 0, 20, "2", "MARCA", "1"},
        // A new header follows the type chosen last, whatever an earlier
        // one of the walk through the list left.
        {"novoSegueOUltimoTipo", 4, "PROPRIA", 5, 0, 20, "2", "PROPRIA", "5"},
        {"tipoSemFreteUsaParametro", 0, "", 0, 6, 21, "1", "", "6"},
        {"semFreteEmLugarNenhum", 0, "", 0, 0, 21, "1", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set ID_TP_FRETE = %1").arg(c.freteParametro));
        nf().cancel();
        nf().insert();
        poe("ID_TP_MOV_ESTOQUE", c.movimentoAntes ? QVariant(c.movimentoAntes) : QVariant());
        poe("DS_MARCA", QString::fromLatin1(c.marcaAntes));
        poe("ID_TP_FRETE", c.freteAntes ? QVariant(c.freteAntes) : QVariant());
        poe("ID_MODELO_DOC", 99);
        poe("ID_NAT_OPERACAO", c.natureza);
        const ResultadoNatureza r = AlteraNatureza(nf());
        EXPECT_EQ(v("ID_TP_MOV_ESTOQUE"), QLatin1String(c.movimento));
        EXPECT_EQ(r.idTpMovEstoqueControle, QString::fromLatin1(c.movimento).toInt());
        EXPECT_EQ(v("DS_MARCA"), QLatin1String(c.marca));
        EXPECT_EQ(v("ID_TP_FRETE"), QLatin1String(c.frete));
        // The models follow the type even when it has none.
        EXPECT_EQ(v("ID_MODELO_DOC"), c.natureza == 20 ? QStringLiteral("55") : QString());
        EXPECT_EQ(r.idNatOperacaoControle, 0) << "a new header had no type before";
    }
    // The list walked past type 20 to type 21: what 20 suggested goes, 21's
    // movement stays; a brand typed by the user stays.
    fixtures::sql(QStringLiteral("update TAB_PARAMETRO set ID_TP_FRETE = 0"));
    for (const bool digitada : {false, true}) {
        SCOPED_TRACE(digitada ? "brand typed" : "brand suggested");
        nf().cancel();
        nf().insert();
        poe("ID_NAT_OPERACAO", 20);
        AlteraNatureza(nf());
        if (digitada)
            poe("DS_MARCA", QStringLiteral("MINHA"));
        poe("ID_NAT_OPERACAO", 21);
        AlteraNatureza(nf(), 20);
        EXPECT_EQ(v("ID_TP_MOV_ESTOQUE"), QStringLiteral("1"));
        EXPECT_EQ(v("ID_TP_FRETE"), QString());
        EXPECT_EQ(v("DS_MARCA"), digitada ? QStringLiteral("MINHA") : QString());
    }
    // Type 20's other columns.
    nf().cancel();
    nf().insert();
    EXPECT_EQ(nf().state(), DataSetState::Insert);
    nf().cancel();
    nf().insert();
    poe("TX_OBS_NF", QStringLiteral("minha obs"));
    poe("ID_NAT_OPERACAO", 20);
    const ResultadoNatureza r = AlteraNatureza(nf());
    EXPECT_EQ(v("TX_OBS_NF"), QStringLiteral("minha obs"));
    EXPECT_EQ(v("DS_ESPECIE"), QStringLiteral("CAIXA"));
    EXPECT_EQ(v("ID_MODELO_DOC_FISCAL"), QStringLiteral("65"));
    EXPECT_EQ(v("CT_MOSTRAR_COMISSAO"), QStringLiteral("S"));
    EXPECT_EQ(v("CT_ESPECIFICACOES_TECNICAS"), QStringLiteral("N"));
    EXPECT_EQ(r.cfop, QStringLiteral("5102"));
    EXPECT_EQ(r.stfinanceiro, QStringLiteral("S"));
    EXPECT_EQ(r.stcomissao, QStringLiteral("N"));
    EXPECT_TRUE(r.mostrarLimiteCredito);
}

TEST_F(Cabecalho, TypeChangeOfAStoredHeaderRemembersTheTypeBeforeTheEdit)
{
    fixtures::sql({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                   "ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO) values (900, 1, 21, 5, 1, 1, '2025-03-10')"});
    fixtures::commit();
    nf().cancel();
    nf().close();
    nf().setSql(QStringLiteral("select * from mov_nf_comercio where id_nf_comercio = 900"));
    nf().open();
    const ValoresDocumento antes = LeValoresDocumento(nf());
    EXPECT_EQ(antes.idNatOperacaoControle, std::optional<int>(21));
    EXPECT_EQ(antes.idTpMovEstoqueControle, std::optional<int>(1));
    nf().edit();
    poe("ID_NAT_OPERACAO", 20);
    const ResultadoNatureza r = AlteraNatureza(nf());
    EXPECT_EQ(r.idNatOperacaoControle, 21);
    EXPECT_EQ(r.idTpMovEstoqueControle, 1);
    // While editing the document change keeps the values from before.
    const ValoresDocumento durante = LeValoresDocumento(nf());
    EXPECT_EQ(durante.idNatOperacaoControle, std::nullopt);
    EXPECT_EQ(durante.idNatOperacao, 20);
    EXPECT_EQ(durante.idParcMotivoFinanc, 30);
    EXPECT_EQ(durante.stfinanceiro, QStringLiteral("S"));
    EXPECT_EQ(durante.idParcCliente, 5);
    EXPECT_EQ(durante.dParcDtEmissao, QDate(2025, 3, 10));
}

TEST_F(Cabecalho, RecipientFillsOnlyEmptyColumnsButAlwaysTheSeller)
{
    struct Caso {
        const char* nome;
        bool cheio;                 // the header already has every value
        int sugestaoParametro;      // ID_NAT_OPERACAO_SUG_OP_COM
        const char* natureza;
        const char* serie;
        const char* transportadora;
        const char* placa;
        const char* conta;
    };
    const Caso casos[] = {
        {"vazio", false, 0, "21", "E", "4", "ABC1D23", "8"},
        {"vazioComSugestao", false, 22, "22", "P2", "4", "ABC1D23", "8"},
        {"cheio", true, 22, "20", "X", "9", "", "18"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set ID_NAT_OPERACAO_SUG_OP_COM = %1").arg(c.sugestaoParametro));
        nf().cancel();
        nf().insert();
        if (c.cheio) {
            poe("ID_EMPRESA", 11);
            poe("ID_NAT_OPERACAO", 20);
            poe("DS_SERIE_NF", QStringLiteral("X"));
            poe("ID_TRANSPORTADORA", 9);
            poe("ID_TP_FRETE", 5);
            poe("ID_TP_PAGTO", 15);
            poe("ID_PLANO_PAGTO", 17);
            poe("ID_CONTA", 18);
        }
        poe("ID_VENDEDOR", 6);
        poe("ID_DESTINATARIO_REMETENTE", 2);
        const ResultadoDestinatario r = AlteraDestinatario(nf());
        EXPECT_TRUE(r.padroesEncontrados);
        EXPECT_EQ(v("ID_NAT_OPERACAO"), QLatin1String(c.natureza));
        EXPECT_EQ(r.naturezaEscolhida, c.cheio ? 0 : QString::fromLatin1(c.natureza).toInt());
        EXPECT_EQ(v("DS_SERIE_NF"), QLatin1String(c.serie));
        EXPECT_EQ(v("ID_TRANSPORTADORA"), QLatin1String(c.transportadora));
        EXPECT_EQ(r.transportadoraMudou, !c.cheio);
        EXPECT_EQ(v("DS_PLACA_VEICULO"), QLatin1String(c.placa));
        EXPECT_EQ(v("ID_CONTA"), QLatin1String(c.conta));
        EXPECT_EQ(v("ID_EMPRESA"), c.cheio ? QStringLiteral("11") : QStringLiteral("1"));
        // The carrier comes before the freight type: an empty header takes
        // the carrier's, not the person's.
        EXPECT_EQ(v("ID_TP_FRETE"), c.cheio ? QStringLiteral("5") : QStringLiteral("3"));
        EXPECT_EQ(v("ID_TP_PAGTO"), c.cheio ? QStringLiteral("15") : QStringLiteral("9"));
        EXPECT_EQ(v("ID_PLANO_PAGTO"), c.cheio ? QStringLiteral("17") : QStringLiteral("7"));
        // The seller is always the recipient's.
        EXPECT_EQ(v("ID_VENDEDOR"), QStringLiteral("3"));
        EXPECT_TRUE(r.vendedorMudou);
        // Contact, fax and addresses come whatever the header held.
        EXPECT_EQ(v("NM_CONTATO"), QStringLiteral("Maria"));
        EXPECT_EQ(v("DS_DEPARTAMENTO"), QStringLiteral("Compras"));
        EXPECT_EQ(v("NO_FONE"), QStringLiteral("11 5555"));
        EXPECT_EQ(v("DS_EMAIL"), QStringLiteral("maria@x.com"));
        EXPECT_EQ(v("NO_FAX"), QStringLiteral("11 6666"));
        EXPECT_EQ(v("ID_CIDADE") + v("ID_END_FATURAMENTO") + v("SG_ESTADO"), QStringLiteral("111SP"));
        EXPECT_EQ(v("ID_CIDADE_ENTREGA") + v("ID_END_ENTREGA") + v("SG_ESTADO_ENTREGA"), QStringLiteral("212RJ"));
    }
}

TEST_F(Cabecalho, RecipientWithoutDefaultsKeepsTheSellerAndTakesTheSystemDefaults)
{
    fixtures::sql({"update TAB_PARAMETRO set ID_EMPRESA = 1, ID_TP_PAGTO = 4, ID_PLANO_PAGTO = 5, ID_CONTA = 6, "
                   "ID_TP_FRETE = 7"});
    poe("ID_VENDEDOR", 6);
    poe("NM_CONTATO", QStringLiteral("antigo"));
    poe("ID_CIDADE", 2);
    poe("ID_NAT_OPERACAO", 21);
    poe("ID_DESTINATARIO_REMETENTE", 5);
    const ResultadoDestinatario r = AlteraDestinatario(nf());
    EXPECT_EQ(v("ID_VENDEDOR"), QStringLiteral("6"));
    EXPECT_FALSE(r.vendedorMudou);
    EXPECT_FALSE(r.transportadoraMudou);
    EXPECT_EQ(v("ID_EMPRESA") + v("ID_TP_PAGTO") + v("ID_PLANO_PAGTO") + v("ID_CONTA"), QStringLiteral("1456"));
    // The type has no freight: the parameters' is taken.
    EXPECT_EQ(v("ID_TP_FRETE"), QStringLiteral("7"));
    // No contact empties the contact; no address leaves the old one.
    EXPECT_EQ(v("NM_CONTATO"), QString());
    EXPECT_EQ(v("ID_CIDADE"), QStringLiteral("2"));
    EXPECT_TRUE(mostradas().isEmpty()) << mostradas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Cabecalho, BlockedRecipientIsAnnounced)
{
    poe("ID_DESTINATARIO_REMETENTE", 10);
    AlteraDestinatario(nf());
    EXPECT_TRUE(mostradas().join(QLatin1Char('\n')).contains(QStringLiteral("CRÉDITO BLOQUEADO")))
        << mostradas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Cabecalho, CarrierBringsItsPlateAndOneWithoutPlateClearsIt)
{
    struct Caso {
        int transportadora;
        int freteAntes;
        const char* placa;
        const char* uf;
        const char* frete;
    };
    const Caso casos[] = {
        {4, 0, "ABC1D23", "PR", "3"},
        {9, 0, "", "", ""},
        {4, 2, "ABC1D23", "PR", "2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.transportadora);
        nf().cancel();
        nf().insert();
        poe("DS_PLACA_VEICULO", QStringLiteral("OLD9999"));
        poe("DS_UF_PLACA", QStringLiteral("SC"));
        poe("ID_TP_FRETE", c.freteAntes ? QVariant(c.freteAntes) : QVariant());
        poe("ID_TRANSPORTADORA", c.transportadora);
        AlteraTransportadora(nf());
        EXPECT_EQ(v("DS_PLACA_VEICULO"), QLatin1String(c.placa));
        EXPECT_EQ(v("DS_UF_PLACA"), QLatin1String(c.uf));
        EXPECT_EQ(v("ID_TP_FRETE"), QLatin1String(c.frete));
    }
}

TEST_F(Cabecalho, BillingStateOfTheRecipientsCity)
{
    const QString erro = QStringLiteral("Este documento não pode ser CALCULADO.");
    QString retorno;
    EXPECT_THROW(RetornaUFCidadeFaturamento(nf(), 1, erro, &retorno), platform::SilentAbort);
    EXPECT_EQ(mostradas().value(0), erro + QStringLiteral("\nDocumento sem Emitente/Destinatário."));
    EXPECT_TRUE(retorno.isEmpty());
    poe("ID_DESTINATARIO_REMETENTE", 2);
    EXPECT_EQ(RetornaUFCidadeFaturamento(nf(), 2, erro, &retorno), QStringLiteral("RJ"));
    for (int cidade : {0, 77}) {
        Script::clearShown();
        retorno.clear();
        EXPECT_THROW(RetornaUFCidadeFaturamento(nf(), cidade, erro, &retorno), platform::SilentAbort);
        EXPECT_EQ(retorno, QStringLiteral("Erro"));
        EXPECT_EQ(mostradas().value(0), erro + QStringLiteral("\nInforme o endereço de faturamento do Emitente/Destinatário."));
    }
}

// ---- item price exit -----------------------------------------------------------------------------

struct TelaPrecoTeste : TelaPrecoItem {
    int quantidade = 0;
    int preco = 0;
    void focaQuantidade() override { ++quantidade; }
    void focaPreco() override { ++preco; }
};

TEST_F(Cabecalho, UnitPriceExit)
{
    struct Caso {
        const char* nome;
        int produto;
        const char* quantidade;
        const char* preco;
        const char* total;
        bool aborta;
        const char* totalDepois;
        const char* mensagem;  // the first message shown, empty for none
        int focoQuantidade;
        int focoPreco;
    };
    const Caso casos[] = {
        {"totalVelhoRecalculado", 41, "2", "1.2345", "5", false, "2.47", "", 0, 0},
        {"totalDentroDoCentavoFica", 41, "2", "1.2345", "2.46", false, "2.46", "", 0, 0},
        {"linhaVazia", 41, "0", "0", "0", true, "0", "", 0, 0},
        {"limiteExatoAceito", 41, "1", "1000000000", "1000000000", false, "1000000000", "", 0, 0},
        {"umCentavoAcimaRecusado", 41, "1", "1000000000.01", "1000000000.01", true, "1000000000.01",
         "Valor total do Produto ultrapassou o Limite Permitido !", 1, 0},
        {"precoNegativo", 41, "1", "-3", "-3", false, "-3", " O preço unitário não pode ser negativo ", 0, 1},
        {"acimaDoMaximo", 40, "1", "10.5", "10.5", false, "10.5", "O preço do produto não pode ser maior do que R$ 10,00",
         0, 1},
        {"noMaximo", 40, "1", "10", "10", false, "10", "", 0, 0},
    };
    auto& item = dm->IBQ_NF_Comercio_Item;
    item.setSql(QStringLiteral("select * from mov_nf_comercio_item where id_nf_comercio = -1"));
    item.open();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        if (item.state() != DataSetState::Browse)
            item.cancel();
        item.insert();
        item.setFieldValue(QStringLiteral("ID_PRODUTO"), c.produto);
        for (auto [campo, valor] : {std::pair{"QT_PRODUTO", c.quantidade}, {"VL_UNITARIO", c.preco}, {"VL_TOTAL", c.total}})
            item.setFieldValue(QLatin1String(campo), QVariant::fromValue(Decimal::fromSql(QLatin1String(valor))));
        TelaPrecoTeste tela;
        bool abortou = false;
        try {
            SaidaPrecoUnitario(item, tela);
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.aborta);
        EXPECT_EQ(item.fieldByName(QStringLiteral("VL_TOTAL")).asDecimal(), Decimal::fromSql(QLatin1String(c.totalDepois)));
        EXPECT_EQ(item.fieldByName(QStringLiteral("VL_UNITARIO")).asDecimal(), Decimal::fromSql(QLatin1String(c.preco)));
        EXPECT_EQ(mostradas().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(tela.quantidade, c.focoQuantidade);
        EXPECT_EQ(tela.preco, c.focoPreco);
    }
    item.cancel();
}

}  // namespace
