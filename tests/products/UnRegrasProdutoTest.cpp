#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/UnCadastroProdutos.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using platform::Decimal;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

using testsupport::readValue;

void sqlProduto(const QString& s) { testsupport::execute({s}); }
void commit() { shared::mainConnection().IBTransaction.commit(); }

TEST(ValidaCSTProduto, TabelaOficialPorImpostoEDirecao)
{
    Script::install();
    struct Caso {
        const char* imposto;
        int direcao;
        int codigo;
        const char* mensagem;  // empty: valid
    };
    const Caso casos[] = {
        {"IPI", 1, 0, ""},   {"IPI", 1, 49, ""},  {"IPI", 1, 6, "Código CST do IPI de Entrada Inválido!"},
        {"IPI", 2, 50, ""},  {"IPI", 2, 99, ""},  {"IPI", 2, 49, "Código CST do IPI de Saída Inválido!"},
        {"PIS", 2, 1, ""},   {"PIS", 2, 49, ""},  {"PIS", 2, 0, ""},  {"PIS", 2, 10, "Código CST do PIS de Saída Inválido!"},
        {"PIS", 2, 50, "Código CST do PIS de Saída Inválido!"},
        {"PIS", 1, 56, ""},  {"PIS", 1, 98, ""},  {"PIS", 1, 57, "Código CST do PIS de Entrada Inválido!"},
        {"COFINS", 2, 9, ""}, {"COFINS", 2, 0, ""}, {"COFINS", 2, 48, "Código CST do COFINS de Saída Inválido!"},
        {"COFINS", 1, 75, ""}, {"COFINS", 1, 1, "Código CST do COFINS de Entrada Inválido!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.imposto)).arg(c.direcao).arg(c.codigo).toStdString());
        Script::clearShown();
        bool recusado = false;
        try {
            products::ValidaCSTProduto(QString::fromLatin1(c.imposto), c.direcao, c.codigo);
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, *c.mensagem != 0);
        if (*c.mensagem) {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.mensagem));
        }
    }
    Script::uninstall();
}

TEST(FotoProduto, NomeSeguroERenomeacao)
{
    struct Caso {
        const char* codigo;
        const char* arquivo;
    };
    const Caso casos[] = {{"P-500", "P-500.jpg"},
                          {"../../etc/passwd", "_._.._etc_passwd.jpg"},
                          {"C:\\Windows\\x", "C__Windows_x.jpg"},
                          {"a b*?", "a_b__.jpg"},
                          {".oculto", "_oculto.jpg"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(products::NomeArquivoFotoProduto(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.arquivo));
    }
    const QString pasta = testsupport::workFolder(QStringLiteral("fotos"));
    QFile f(pasta + QStringLiteral("/P-1.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("jpeg");
    f.close();
    EXPECT_FALSE(products::RenomeiaFotoProduto(pasta, QStringLiteral("P-9"), QStringLiteral("P-2")));  // no old photo
    EXPECT_TRUE(products::RenomeiaFotoProduto(pasta, QStringLiteral("P-1"), QStringLiteral("../P-2")));
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/_._P-2.jpg")));
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/P-1.jpg")));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 1);
}

// Products 1 ("Parafuso", code "P1", retail 10, base 8, cost 5) with two
// price-by-quantity rows and two suppliers; product 2 ("Porca", code "P2",
// code for invoices "NF2") in the app (situation 1).
class RegrasProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        for (const char* t : {"TAB_PRODUTO_FORNECEDOR", "CAD_PRODUTO_PRECO_QTD", "CAD_PRODUTO", "MOV_LOG_CONTROLE"})
            sqlProduto(QStringLiteral("delete from ") + QLatin1String(t));
        for (const char* s : {
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, VL_VENDA, VL_PRECO_BASE, "
                 "VL_CUSTO, ST_VENDA) values (1, 'Parafuso', 'P1', 'P1', 'UN', 10, 8, 5, 'N')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, DS_UNIDADE, ST_SITUACAO_APP) "
                 "values (2, 'Porca', 'P2', 'NF2', 'UN', '1')",
                 "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP) "
                 "values (1, 1, 10, 9, 10, 1.125)",
                 "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA, PO_DESCONTO, VL_MARKUP) "
                 "values (2, 1, 50, 10, 0, 1.25)",
                 "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (1, 1, 5)",
                 "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (2, 1, 6)",
             })
            sqlProduto(QString::fromUtf8(s));
        commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        dm = std::make_unique<TdmProdutos>();
        products::InstalaRegrasProduto(*dm);
        dm->IBQ_Produto.open();
        dm->IBQ_Produto.fetchAll();
    }

    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    void vaiPara(int id)
    {
        auto& p = dm->IBQ_Produto;
        for (p.first(); !p.eof(); p.next())
            if (p.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() == id)
                return;
        FAIL() << "product " << id;
    }

    template <typename F>
    QStringList roda(F acao, bool* recusado = nullptr)
    {
        Script::clearShown();
        bool abortou = false;
        try {
            acao();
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
    QStringList salva(bool* recusado = nullptr) { return roda([&] { products::SalvaProduto(*dm); }, recusado); }

    void poe(const char* campo, const QVariant& v) { dm->IBQ_Produto.setFieldValue(QString::fromLatin1(campo), v); }
    QString campo(const char* nome) { return dm->IBQ_Produto.fieldByName(QString::fromLatin1(nome)).asString(); }

    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(RegrasProduto, NovoProdutoTemOsPadroesECodigoGerado)
{
    auto& p = dm->IBQ_Produto;
    QStringList textos = roda([&] { p.insert(); });
    // The recommendation shows at most once in a run.
    textos += roda([&] { p.cancel(); p.insert(); });
    EXPECT_LE(textos.size(), 1);
    EXPECT_EQ(campo("DS_UNIDADE"), QStringLiteral("UN"));
    EXPECT_EQ(campo("QT_DA_CAIXA"), QStringLiteral("1"));
    EXPECT_EQ(campo("QT_EMBALAGEM"), QStringLiteral("1"));
    EXPECT_EQ(campo("ST_VENDA"), QStringLiteral("N"));
    EXPECT_EQ(campo("ST_CONTROLAR_ESTOQUE"), QStringLiteral("S"));
    EXPECT_EQ(campo("CD_FORMA_OBTENCAO"), QStringLiteral("T"));
    EXPECT_EQ(campo("ID_GRUPO_IBS_CBS"), QStringLiteral("-1"));
    EXPECT_EQ(campo("ST_CONTROLAR_LOTE_FABRIC"), QStringLiteral("N"));
    EXPECT_EQ(p.fieldByName(QStringLiteral("PO_PIS_SAI")).asDecimal(), Decimal());
    EXPECT_FALSE(p.fieldByName(QStringLiteral("PO_RED_BC_COFINS_ST_ENT")).isNull());

    // Name cleaned (a colon, an apostrophe, a line break), the code drawn,
    // the short name and codes filled from them.
    poe("NM_PRODUTO", QStringLiteral("Chave O'Brien: 10mm\r\nzincada"));
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(campo("NM_PRODUTO"), QStringLiteral("Chave O Brien. 10mm zincada"));
    EXPECT_FALSE(campo("CD_PRODUTO").isEmpty());
    EXPECT_NE(campo("CD_PRODUTO"), QStringLiteral("P1"));
    EXPECT_EQ(campo("CD_PRODUTO_FAB"), campo("CD_PRODUTO"));
    EXPECT_EQ(campo("NM_PRODUTO_REDUZIDO"), QStringLiteral("Chave O Brien. 10mm zincada").left(29));
    EXPECT_EQ(campo("ID_PRODUTO"), QStringLiteral("3"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select NM_PRODUTO from CAD_PRODUTO where ID_PRODUTO = 3")),
              QStringLiteral("Chave O Brien. 10mm zincada"));
}

TEST_F(RegrasProduto, GravarRecusaComAMensagemDoPasso)
{
    struct Caso {
        const char* nome;
        QVariantMap campos;
        const char* mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"ncmOitoComPontos", {{"DS_CODIGO_IPI", "7318.15.00"}}, ""},
        {"ncmDois", {{"DS_CODIGO_IPI", "73"}}, ""},
        {"ncmTres", {{"DS_CODIGO_IPI", "731"}}, "O código NCM do produto é inválido. Deve ter 2 ou 8 dígitos."},
        {"exTipiUm", {{"CD_EX_TIPI", "1"}}, "O código EX da TIPI do produto é inválido. Deve ter 2 ou 3 dígitos."},
        {"exTipiDois", {{"CD_EX_TIPI", "01"}}, ""},
        {"ipi52Com300", {{"CD_CST_IPI_SAI", "52"}, {"CD_ENQUADRAMENTO_IPI", "300"}, {"PO_ALIQUOTA_IPI", 0}},
         "Para IPI com CST 02 ou 52 o Código de Enquadramento deve estar na faixa de 301 a 399: campo \"Código de Enquadramento Legal do IPI\", na aba 3 (Tributação) / \"3A. Informações Gerais\"."},
        {"ipi52Com301", {{"CD_CST_IPI_SAI", "52"}, {"CD_ENQUADRAMENTO_IPI", "301"}, {"PO_ALIQUOTA_IPI", 0}}, ""},
        {"ipi50Com1", {{"CD_CST_IPI_SAI", "50"}, {"CD_ENQUADRAMENTO_IPI", "1"}, {"PO_ALIQUOTA_IPI", 0}},
         "Para IPI com este CST o Código de Enquadramento não deve ser informado: campo \"Código de Enquadramento Legal do IPI\", na aba 3 (Tributação) / \"3A. Informações Gerais\"."},
        // 999 is "no particular framework", what the NF-e writes for none.
        {"ipi50Com999", {{"CD_CST_IPI_SAI", "50"}, {"CD_ENQUADRAMENTO_IPI", "999"}, {"PO_ALIQUOTA_IPI", 0}}, ""},
        {"enquadramentoSemCst", {{"CD_CST_IPI_SAI", QVariant()}, {"CD_ENQUADRAMENTO_IPI", "7"}}, ""},
        {"enquadramentoTexto", {{"CD_CST_IPI_ENT", "4"}, {"CD_ENQUADRAMENTO_IPI", "x"}},
         "O Código de Enquadramento Legal do IPI informado não é válido: campo \"Código de Enquadramento Legal do IPI\", na aba 3 (Tributação) / \"3A. Informações Gerais\"."},
        {"pisSaidaDez", {{"CD_CST_PIS_SAI", "10"}, {"PO_PIS_SAI", 0}}, "Código CST do PIS de Saída Inválido!"},
        {"pisSaidaSemTaxa", {{"CD_CST_PIS_SAI", "1"}, {"PO_PIS_SAI", QVariant()}},
         "Informe a Alíquota do PIS das Saídas, na aba 3 (Tributação)."},
        {"previdenciaSemTaxa", {{"CD_ATIVIDADE_PREVIDENCIA", "123"}},
         "Informe a Alíquota de Contribuição Previdenciária, na aba 3 (Tributação)."},
        {"grupoIcmsSemOrigem", {{"ID_GRUPO_ICMS", 1}}, "Informe a Origem da Mercadoria na aba 3 (Tributação)."},
        {"loteVencido", {{"DT_VALIDADE", QDate(2025, 1, 1)}, {"DT_FABRICACAO", QDate(2025, 2, 1)}},
         "A validade do lote de fabricação não pode ser anterior à data de fabricação"},
        {"appSemLimite", {{"CD_PUBLICAR_ESTOQUE_APP", "3"}}, "Informe a Qtde Limite para publicar o estoque no APP"},
        {"codigoDeOutro", {{"CD_PRODUTO", "P2"}},
         "Já existe um Produto com este Código Interno.\r Execute uma das opções abaixo:\r1) Deixe o Código Interno em Branco.\r"
         "2) Use o botão [Gerar Novo Código Interno].\r3) Escolha um outro Código Interno."},
        {"codigoNfDeOutro", {{"CD_PRODUTO_FAB", "NF2"}},
         "Este Código p/ NF já está sendo utilizado por outro Produto.\rAltere este código se for necessário."},
        {"codigoComAspas", {{"CD_PRODUTO", "X' or '1'='1"}}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        vaiPara(1);
        dm->IBQ_Produto.edit();
        for (auto it = c.campos.begin(); it != c.campos.end(); ++it)
            dm->IBQ_Produto.setFieldValue(it.key(), it.value());
        bool recusado = false;
        const QStringList textos = salva(&recusado);
        if (*c.mensagem) {
            EXPECT_TRUE(recusado);
            EXPECT_EQ(textos.value(textos.size() - 1), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dm->IBQ_Produto.state(), DataSetState::Edit);
            dm->IBQ_Produto.cancel();
        } else {
            EXPECT_FALSE(recusado) << textos.join(QLatin1Char('|')).toStdString();
        }
        // Whatever happened, the product's name and the other products stand.
        EXPECT_EQ(readValue(QStringLiteral("select count(*) from CAD_PRODUTO")), QStringLiteral("2"));
    }
    EXPECT_EQ(readValue(QStringLiteral("select CD_PRODUTO from CAD_PRODUTO where ID_PRODUTO = 1")), QStringLiteral("X' or '1'='1"));
}

TEST_F(RegrasProduto, NomeRepetidoSoAvisa)
{
    vaiPara(1);
    dm->IBQ_Produto.edit();
    poe("NM_PRODUTO", QStringLiteral("Porca"));
    bool recusado = true;
    const QStringList textos = salva(&recusado);
    EXPECT_FALSE(recusado);
    EXPECT_EQ(textos, QStringList{QStringLiteral("Já existe um produto cadastrado com este nome.\rAltere o nome do produto se for necessário.")});
}

TEST_F(RegrasProduto, PrecoDeVendaMarcaEReescrevePrecosPorQuantidadeAposGravar)
{
    vaiPara(1);
    dm->IBQ_Produto.edit();
    poe("VL_VENDA", QVariant::fromValue(dec("12.3456")));
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(readValue(QStringLiteral("select ID_USUARIO_PC_VAREJO || '|' || VL_VENDA_ANT || '|' || coalesce(ID_USUARIO_PC_CUSTO, 0) "
                                       "|| '|' || iif(DH_PRECO_VAREJO is null, 'sem', 'com') from CAD_PRODUTO where ID_PRODUTO = 1")),
              QStringLiteral("7|10.0000|0|com"));
    // From the exact new price: 12.3456 less 10 % and less 0 %, not 12.35.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(PC_VENDA, ';') from (select PC_VENDA from CAD_PRODUTO_PRECO_QTD "
                                                 "where ID_PRODUTO = 1 order by ID_PRODUTO_PRECO_QTD)")),
              QStringLiteral("11.1110;12.3456"));
}

TEST_F(RegrasProduto, PrecoRecusadoNaoMexeNosPrecosPorQuantidade)
{
    vaiPara(1);
    dm->IBQ_Produto.edit();
    poe("VL_VENDA", QVariant::fromValue(dec("20")));
    poe("DS_CODIGO_IPI", QStringLiteral("123"));
    bool recusado = false;
    salva(&recusado);
    EXPECT_TRUE(recusado);
    EXPECT_EQ(readValue(QStringLiteral("select list(PC_VENDA, ';') from (select PC_VENDA from CAD_PRODUTO_PRECO_QTD order by 1)")),
              QStringLiteral("9.0000;10.0000"));
    dm->IBQ_Produto.cancel();
}

TEST_F(RegrasProduto, CustoReescrevePeloPrecoBase)
{
    vaiPara(1);
    dm->IBQ_Produto.edit();
    poe("VL_CUSTO", QVariant::fromValue(dec("6")));
    bool recusado = true;
    salva(&recusado);
    ASSERT_FALSE(recusado);
    // Base 8 times the markups 1.125 and 1.25; discounts from retail 10.
    EXPECT_EQ(readValue(QStringLiteral("select list(PC_VENDA || '/' || PO_DESCONTO, ';') from (select PC_VENDA, PO_DESCONTO from "
                                       "CAD_PRODUTO_PRECO_QTD order by 1)")),
              QStringLiteral("9.0000/10.00;10.0000/0.00"));
    EXPECT_EQ(readValue(QStringLiteral("select VL_CUSTO_ANT from CAD_PRODUTO where ID_PRODUTO = 1")), QStringLiteral("5"));
}

TEST_F(RegrasProduto, SaidaDeVendaComEstoquePerguntaEAppRecebeDeNovo)
{
    sqlProduto(QStringLiteral("delete from MOV_PRODUTO_ESTOQUE"));
    sqlProduto(QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_ESTOQUE_ATUAL) "
                       "values (1, 1, 1, current_date - 1, 6)"));
    sqlProduto(QStringLiteral("update CAD_PRODUTO set ST_VENDA = 'S' where ID_PRODUTO = 1"));
    sqlProduto(QStringLiteral("update TAB_PARAMETRO set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S' where ID_PARAMETRO = 1"));
    commit();
    std::vector<int> marcados;
    products::setServicosProduto({{}, [&](int id) { marcados.push_back(id); }});
    dm->IBQ_Produto.refresh();
    vaiPara(1);
    dm->IBQ_Produto.edit();
    poe("ST_VENDA", QStringLiteral("N"));
    poe("NM_PRODUTO", QStringLiteral("Parafuso sextavado"));
    poe("VL_ATACADO", QVariant::fromValue(dec("7")));
    Script::queueAnswer(platform::ui::No);
    bool recusado = true;
    const QStringList textos = salva(&recusado);
    products::setServicosProduto({});
    ASSERT_FALSE(recusado);
    EXPECT_EQ(textos, QStringList{QStringLiteral("Este produto tem estoque disponível. Deseja realmente torná-lo indisponível para vendas?")});
    // No keeps it for sale; the other changes are saved and the app told.
    EXPECT_EQ(readValue(QStringLiteral("select ST_VENDA || '|' || NM_PRODUTO || '|' || ST_SITUACAO_APP from CAD_PRODUTO where ID_PRODUTO = 1")),
              QStringLiteral("S|Parafuso sextavado|3"));
    EXPECT_EQ(marcados, std::vector<int>{1});
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 43 and ID_LOG_REGISTRO = 1")),
              QStringLiteral("1"));
}

TEST_F(RegrasProduto, ExclusaoComFornecedoresNumaUnidade)
{
    // In the app: refused, nothing changes.
    vaiPara(2);
    bool recusado = false;
    const QStringList textos = roda([&] { products::ExcluiProduto(*dm); }, &recusado);
    EXPECT_TRUE(recusado);
    EXPECT_EQ(textos, QStringList{QStringLiteral("Antes de excluir este registro faça a exclusão no APP")});
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from CAD_PRODUTO")), QStringLiteral("2"));

    // A delete the database refuses keeps the suppliers.
    sqlProduto(QStringLiteral("create exception E_TESTE_PRODUTO 'falha de teste'"));
    sqlProduto(QStringLiteral("create trigger T_TESTE_PRODUTO for CAD_PRODUTO before delete as begin if (old.ID_PRODUTO = 1) then "
                       "exception E_TESTE_PRODUTO; end"));
    commit();
    vaiPara(1);
    EXPECT_ANY_THROW(products::ExcluiProduto(*dm));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from TAB_PRODUTO_FORNECEDOR")), QStringLiteral("2"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from CAD_PRODUTO")), QStringLiteral("2"));
    EXPECT_EQ(dm->IBQ_Produto.recordCount(), 2);
    shared::mainConnection().IBTransaction.rollback();
    sqlProduto(QStringLiteral("drop trigger T_TESTE_PRODUTO"));
    sqlProduto(QStringLiteral("drop exception E_TESTE_PRODUTO"));
    commit();

    // Otherwise the product and its suppliers go together.
    dm->IBQ_Produto.refresh();
    vaiPara(1);
    roda([&] { products::ExcluiProduto(*dm); }, &recusado);
    EXPECT_FALSE(recusado);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from TAB_PRODUTO_FORNECEDOR")),
              QStringLiteral("0"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from CAD_PRODUTO")),
              QStringLiteral("1"));
}

// The register's supplier list, in the order the rows were added, and its
// delete, committed at once.
TEST_F(RegrasProduto, FornecedoresListadosEExcluidos)
{
    auto& tr = shared::mainConnection().IBTransaction;
    sqlProduto(QStringLiteral("update TAB_PRODUTO_FORNECEDOR set PO_PARTICIPACAO = 12.5, ST_GERAR_ROYALTIES = 'S' "
                              "where ID_PRODUTO_FORNECEDOR = 2"));
    const auto lista = products::FornecedoresProduto(tr, 1);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].idProdutoFornecedor, 1);
    EXPECT_EQ(lista[0].idFornecedor, 5);
    EXPECT_FALSE(lista[0].participacao.has_value());
    EXPECT_EQ(lista[1].participacao.value_or(Decimal()), dec("12.5"));
    EXPECT_EQ(lista[1].gerarRoyalties, QStringLiteral("S"));
    EXPECT_TRUE(products::FornecedoresProduto(tr, 2).empty());

    products::ExcluiFornecedorProduto(tr, 1);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select list(ID_FORNECEDOR || ':' || coalesce(PO_PARTICIPACAO, 0)) "
                                                                   "from TAB_PRODUTO_FORNECEDOR")),
              QStringLiteral("6:12.5000"));
}

// A code for invoices counts as another product's only when a product other
// than the one being saved has it (none: a new product).
TEST_F(RegrasProduto, CodigoNFDeOutroProduto)
{
    struct Caso {
        const char* codigo;
        int produto;
        bool deOutro;
    };
    const Caso casos[] = {{"NF2", 1, true}, {"NF2", 2, false}, {"NF2", 0, true}, {"P1", 1, false}, {"NF9", 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.codigo)).arg(c.produto).toStdString());
        EXPECT_EQ(products::CodigoNFEmOutroProduto(shared::mainConnection().IBTransaction, QLatin1String(c.codigo), c.produto),
                  c.deOutro);
    }
}

}  // namespace
