// The capture of an import declaration into an operation: the answer read
// from a JSON file or from the conversion service on 127.0.0.1 (TLS with a
// test authority), the products bound to the document's items, the
// refusals that write nothing, and the spread of the rounding differences.

#include "Fixtures.h"
#include "commercial/UnCapturaDI.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnNumeros.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

constexpr int kDoc = 500;

// One product of the answer; the fields a case changes are overwritten.
QJsonObject produto(const QString& descricao, const char* adicao, const char* item, const char* quantidade,
                    const char* aduaneiro, const char* ncm)
{
    return QJsonObject{
        {QStringLiteral("descricao_mercadoria"), descricao},
        {QStringLiteral("adicao"), QLatin1String(adicao)},
        {QStringLiteral("item_adicao"), QLatin1String(item)},
        {QStringLiteral("quantidade"), QLatin1String(quantidade)},
        {QStringLiteral("valor_aduaneiro"), QLatin1String(aduaneiro)},
        {QStringLiteral("valor_ii"), QStringLiteral("10,00")},
        {QStringLiteral("base_calculo_ipi"), QStringLiteral("110,00")},
        {QStringLiteral("ipi_aliquota"), QStringLiteral("5.00")},
        {QStringLiteral("valor_ipi"), QStringLiteral("5,50")},
        {QStringLiteral("base_calculo_pis"), QStringLiteral("100,00")},
        {QStringLiteral("pis_pasep_aliquota"), QStringLiteral("2,10")},
        {QStringLiteral("valor_pis_pasep"), QStringLiteral("2,10")},
        {QStringLiteral("cofins_aliquota"), QStringLiteral("9.65")},
        {QStringLiteral("valor_cofins"), QStringLiteral("9,65")},
        {QStringLiteral("ncm"), QLatin1String(ncm)},
        {QStringLiteral("fornecedor"), QStringLiteral("Global Parts Inc")},
        {QStringLiteral("cnpj_importador"), QStringLiteral("11222333000181")},
        {QStringLiteral("di_registro"), QStringLiteral("05/03/2025")},
        {QStringLiteral("di_desembaraco"), QStringLiteral("07/03/2025")},
        {QStringLiteral("di"), QStringLiteral("2501234567")},
        {QStringLiteral("nome_local_desembaraco"), QStringLiteral("PORTO DE SANTOS")},
        {QStringLiteral("codigo_forma_importacao"), QStringLiteral("1")},
        {QStringLiteral("nome_via_transporte"), QStringLiteral("POSTAL")},
        {QStringLiteral("peso_liquido"), QStringLiteral("12,5")},
    };
}

QByteArray json(const QJsonArray& produtos) { return QJsonDocument(produtos).toJson(); }

// The declaration most cases capture: a registered product with its NCM
// written with points, two equal products in different additions (the
// second NCM differs in its last digit), a product no item has and whose
// code is not registered, and a product of another supplier.
QJsonArray declaracaoPadrao()
{
    QJsonObject outro = produto(QStringLiteral("ABC123 PARAFUSO M6"), "3", "1", "1", "1,00", "84713012");
    outro[QStringLiteral("fornecedor")] = QStringLiteral("OUTRO FORNECEDOR");
    return QJsonArray{
        produto(QStringLiteral("ABC123 PARAFUSO M6"), "1", "1", "10,000", "100,00", "84713012"),
        produto(QStringLiteral("XYZ9 PORCA"), "1", "2", "5", "50,00", "84713010"),
        produto(QStringLiteral("XYZ9 PORCA"), "2", "1", "5", "50,00", "84713019"),
        produto(QStringLiteral("AÇÚCAR REFINADO"), "2", "2", "3", "30,00", "17019900"),
        outro,
    };
}

class CapturaDITest : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("captura-di"));
        shared::setArquivoChaveSegredos(arquivo("chave.key"));
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "CAD_PRODUTO", "CAD_PESSOA"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) "
            "values (1, 'E1', 'Nossa', '11222333000181', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CATEGORIA) values (2, '2', 'GLOBAL PARTS INC', 'R')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI) "
            "values (-99, '-99', 'PRODUTO GENÉRICO', 'UN', null)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI) "
            "values (10, 'ABC123', 'PARAFUSO', 'UN', '8471.30.12')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI) "
            "values (11, 'XYZ9', 'PORCA', 'UN', '84713019')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, VL_AFRMM_IMP) values (500, 1, 1, 2, 1, '2025-03-10', 40)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO, NO_ADICAO, NO_ITEM_ADICAO) values (5001, 500, 10, 'ABC123 PARAFUSO M6', 10, 0, 7, 7)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO) values (5002, 500, 11, 'XYZ9 PORCA', 5, 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO) values (5003, 500, 11, 'XYZ9 PORCA', 5, 0)",
        });
        fixtures::commit();
        Script::install();
        shared::clearSettingValues();
    }

    void TearDown() override
    {
        shared::clearSettingValues();
        shared::setArquivoChaveSegredos(QString());
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    QString arquivo(const QString& nome) const { return QDir(pasta_).filePath(nome); }

    QString grava(const QString& nome, const QByteArray& conteudo) const
    {
        QFile f(arquivo(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return arquivo(nome);
    }

    // The document's items and the declaration's header, as committed.
    static QString itens()
    {
        return fixtures::linhas(QStringLiteral(
            "select ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, NO_ADICAO, NO_ITEM_ADICAO, VL_TOTAL, VL_UNITARIO,"
            " VL_IMPOSTO_IMPORTACAO, PO_ALIQ_IPI, PO_PIS, VL_BC_COFINS from MOV_NF_COMERCIO_ITEM"
            " where ID_NF_COMERCIO = 500 order by ID_NF_COMERCIO_ITEM"));
    }
    static QString cabecalho()
    {
        return fixtures::linhas(QStringLiteral(
            "select DS_DI, DT_DI, DT_DESEMBARACO, NM_LOCAL_DESEMBARACO, ID_INTERMEDIO_IMP, ID_VIA_TRANSP_IMP,"
            " VL_TOTAL_PESO_LIQ, VL_PRODUTOS, VL_IMPOSTO_IMPORTACAO, VL_OUT_DESPESAS from MOV_NF_COMERCIO"
            " where ID_NF_COMERCIO = 500"));
    }
    static bool mostrou(const QString& trecho)
    {
        for (const platform::ui::ShownMessage& m : Script::shown())
            if (m.text.contains(trecho))
                return true;
        return false;
    }
    static QString mensagens()
    {
        QStringList t;
        for (const platform::ui::ShownMessage& m : Script::shown())
            t << m.text;
        return t.join(QStringLiteral("\n"));
    }

    // The service on 127.0.0.1 over TLS, its token kept encrypted.
    void servico()
    {
        ASSERT_TRUE(testsupport::makeTestCertificate(arquivo(QStringLiteral("ca.pem")), arquivo(QStringLiteral("key.pem"))));
        servidor_ = std::make_unique<testsupport::FakeWebServer>(arquivo(QStringLiteral("ca.pem")),
                                                                 arquivo(QStringLiteral("key.pem")));
        shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), arquivo(QStringLiteral("ca.pem")));
        shared::setSettingValue(QStringLiteral("ServicoDI/Endereco"), servidor_->base() + QStringLiteral("/"));
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set DS_TOKEN_SERVICO_DI = '%1'")
                          .arg(shared::cifraSegredo(QStringLiteral("0123456789abcdef"))));
        fixtures::commit();
    }

    QString pasta_;
    std::unique_ptr<testsupport::FakeWebServer> servidor_;
};

TEST(CapturaDICodigo, TextoAntesDoPrimeiroBranco)
{
    const std::pair<const char*, const char*> casos[] = {
        {"ABC123 PARAFUSO M6", "ABC123"}, {"  X1 Y", "X1"}, {"SEMBRANCO", ""}, {"", ""}};
    for (const auto& [descricao, codigo] : casos) {
        commercial::ProdutoDI p;
        p.descricao = QString::fromUtf8(descricao);
        EXPECT_EQ(p.codigo(), QString::fromUtf8(codigo)) << descricao;
    }
    EXPECT_TRUE(commercial::ArquivoRespostaDI(QStringLiteral("/tmp/x.json")));
    EXPECT_TRUE(commercial::ArquivoRespostaDI(QStringLiteral("/tmp/DI.JSON")));
    EXPECT_FALSE(commercial::ArquivoRespostaDI(QStringLiteral("/tmp/pasta.json/di.xml")));
    EXPECT_FALSE(commercial::ArquivoRespostaDI(QStringLiteral("/tmp/di.json.xml")));
}

// The same declaration from every source gives the same document.
TEST_F(CapturaDITest, CapturaDoArquivoEDoServicoPreencheODocumento)
{
    enum class Fonte { Json, JsonMaiusculas, Servico };
    for (const Fonte fonte : {Fonte::Json, Fonte::JsonMaiusculas, Fonte::Servico}) {
        SCOPED_TRACE(int(fonte));
        fixtures::sql({"delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM > 5003",
                       "update MOV_NF_COMERCIO_ITEM set NO_ADICAO = 7, NO_ITEM_ADICAO = 7, VL_TOTAL = null"
                       " where ID_NF_COMERCIO = 500",
                       "update MOV_NF_COMERCIO set DS_DI = null, VL_PRODUTOS = null where ID_NF_COMERCIO = 500"});
        fixtures::commit();
        Script::clearShown();
        QString caminho;
        if (fonte == Fonte::Servico) {
            servico();
            servidor_->set(QStringLiteral("/api/di/enviar_di"), 200, json(declaracaoPadrao()));
            caminho = grava(QStringLiteral("di.xml"), "<declaracao/>");
        } else {
            caminho = grava(fonte == Fonte::Json ? QStringLiteral("di.json") : QStringLiteral("DI.JSON"),
                            json(declaracaoPadrao()));
        }
        const commercial::ResultadoCapturaDI r =
            commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(commercial::CarregaArquivoDI(caminho)));
        EXPECT_EQ(r.capturados, 4);
        EXPECT_EQ(r.fornecedorDiferente, 1);
        EXPECT_EQ(r.itensForaDaDI, 0);
        EXPECT_FALSE(r.itensSemAdicao);
        // Equal products of two additions bind to two items; the product
        // no item has becomes a new item of the placeholder, its accented
        // letters whole.
        EXPECT_EQ(itens().toStdString(), std::string("10|ABC123 PARAFUSO M6|10|1|1|100|10|10|5|2,1|100 / "
                                                      "11|XYZ9 PORCA|5|1|2|50|10|10|5|2,1|100 / "
                                                      "11|XYZ9 PORCA|5|2|1|50|10|10|5|2,1|100 / "
                                                      "-99|AÇÚCAR REFINADO|3|2|2|30|10|10|5|2,1|100"));
        EXPECT_EQ(fixtures::le(QStringLiteral("select CT_REVENDEDOR from MOV_NF_COMERCIO_ITEM where ID_PRODUTO = -99")),
                  QStringLiteral("R"));
        // The route found by its name; the form of import by its code; the
        // weight of the four products; other expenses are recomputed
        // + AFRMM once the dialog saves (nothing to spread here).
        EXPECT_EQ(cabecalho().toStdString(), std::string("2501234567|05/03/2025|07/03/2025|PORTO DE SANTOS|-305|-297|50|230|40|"
                                                         "null"));
        // Only the second product's NCM differs; the one written with
        // points passes.
        EXPECT_TRUE(mostrou(QStringLiteral("O produto com código XYZ9 desta DI será capturado, porém o NCM 84713010")))
            << mensagens().toStdString();
        EXPECT_FALSE(mostrou(QStringLiteral("O produto com código ABC123"))) << mensagens().toStdString();
        EXPECT_TRUE(mostrou(QStringLiteral("ATENÇÃO: Existem 1 itens nesta DI que não foram capturados")));
        EXPECT_TRUE(mostrou(QStringLiteral("Foram capturados 4 itens desta DI")));
        EXPECT_EQ(Script::pendingAnswers(), 0);
        if (fonte == Fonte::Servico) {
            const QByteArray pedido = servidor_->requests().value(0);
            EXPECT_TRUE(pedido.startsWith("POST /api/di/enviar_di HTTP/1.1")) << pedido.left(60).constData();
            EXPECT_TRUE(pedido.contains("Content-Disposition: form-data; name=\"arquivo\"; filename=\"di.xml\"\r\n"
                                        "Content-Type: application/xml\r\n\r\n<declaracao/>\r\n"));
            EXPECT_TRUE(pedido.contains("Content-Disposition: form-data; name=\"token\"\r\n\r\n0123456789abcdef\r\n"));
        }
    }
}

// An item no product claims is counted and stops the run before the
// spread; what was captured is kept so the item can be told apart.
TEST_F(CapturaDITest, ItemSemProdutoNaDIParaNaVerificacaoDaAdicao)
{
    fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                 " NM_PRODUTO, QT_PRODUTO, PO_COMISSAO) values (5004, 500, 10, 'SOBRA', 1, 0)"));
    fixtures::commit();
    QJsonArray tres;
    for (int i = 0; i < 3; ++i)
        tres.append(declaracaoPadrao()[i]);
    tres[0] = [] {
        QJsonObject p = produto(QStringLiteral("ABC123 PARAFUSO M6"), "1", "1", "10", "100,004", "84713012");
        return p;
    }();
    const commercial::ResultadoCapturaDI r = commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(json(tres)));
    EXPECT_EQ(r.capturados, 3);
    EXPECT_EQ(r.itensForaDaDI, 1);
    EXPECT_TRUE(r.itensSemAdicao);
    EXPECT_TRUE(mostrou(QStringLiteral("ATENÇÃO: Existem 1 itens cadastrados neste documento que não fazem parte desta DI")));
    EXPECT_TRUE(mostrou(QStringLiteral("Exclua os produtos que ficaram sem o número da adição preenchido")));
    EXPECT_FALSE(mostrou(QStringLiteral("pequena diferença")));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select list(coalesce(NO_ADICAO, 0), ',') from (select NO_ADICAO"
                                                       " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 500"
                                                       " order by ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("1,1,2,0"));
    // The spread did not run: the products total is the items' sum.
    EXPECT_EQ(fixtures::le(QStringLiteral("select VL_PRODUTOS from MOV_NF_COMERCIO where ID_NF_COMERCIO = 500")),
              QStringLiteral("200"));
}

// A form of import list 80 does not have is left empty, with one warning;
// the rest is captured.
TEST_F(CapturaDITest, FormaDeImportacaoDesconhecidaFicaVaziaComAviso)
{
    fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set ID_INTERMEDIO_IMP = -306 where ID_NF_COMERCIO = 500"));
    fixtures::commit();
    QJsonArray produtos = declaracaoPadrao();
    for (qsizetype i = 0; i < produtos.size(); ++i) {
        QJsonObject p = produtos[i].toObject();
        p[QStringLiteral("codigo_forma_importacao")] = QStringLiteral("9");
        produtos[i] = p;
    }
    const commercial::ResultadoCapturaDI r = commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(json(produtos)));
    EXPECT_EQ(r.capturados, 4);
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_INTERMEDIO_IMP from MOV_NF_COMERCIO where ID_NF_COMERCIO = 500")),
              QStringLiteral("null"));
    int avisos = 0;
    for (const platform::ui::ShownMessage& m : Script::shown())
        avisos += m.text.startsWith(QStringLiteral("A forma de importação \"9\" desta DI não consta")) ? 1 : 0;
    EXPECT_EQ(avisos, 1) << mensagens().toStdString();
}

// Refusals leave the document as it was: the importer question answered
// No (asked before anything is written), a non-number addition, the
// service timing out, a certificate the workstation does not trust, a
// service not configured.
TEST_F(CapturaDITest, RecusasNaoGravamNada)
{
    const QString antes = itens() + QLatin1Char('#') + cabecalho();
    auto confere = [&](const char* caso) {
        EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select list(NO_ADICAO || '/' || NO_ITEM_ADICAO) from"
                                                           " MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 500")),
                  QStringLiteral("7/7"))
            << caso;
        EXPECT_EQ(itens() + QLatin1Char('#') + cabecalho(), antes) << caso;
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("3")) << caso;
    };

    // Another importer: "No".
    QJsonArray outroImportador = declaracaoPadrao();
    QJsonObject primeiro = outroImportador[0].toObject();
    primeiro[QStringLiteral("cnpj_importador")] = QStringLiteral("99888777000166");
    outroImportador[0] = primeiro;
    Script::queueAnswer(platform::ui::No);
    EXPECT_THROW(commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(json(outroImportador))), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("O CNPJ (99.888.777/0001-66) do importador desta DI não confere com o CNPJ"
                             " (11.222.333/0001-81) da Nossa Zodurad deste documento. Continuar a captura dos dados"
                             " desta DI?"));
    confere("importador");

    // A non-number addition: refused while reading, before any write.
    QJsonArray adicaoTexto = declaracaoPadrao();
    QJsonObject segundo = adicaoTexto[1].toObject();
    segundo[QStringLiteral("adicao")] = QStringLiteral("1; delete from MOV_NF_COMERCIO_ITEM");
    adicaoTexto[1] = segundo;
    Script::clearShown();
    EXPECT_THROW(commercial::LeRespostaDI(json(adicaoTexto)), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("\"adicao\" no produto 2"))) << mensagens().toStdString();
    confere("adicao");

    // A quantity or an amount the document's item cannot hold: refused naming it, not a database error.
    for (const auto& [chave, valor] : {std::pair{"quantidade", "1000000,000"}, std::pair{"valor_ii", "100000000000000,00"}}) {
        QJsonArray grande = declaracaoPadrao();
        QJsonObject primeiro = grande[0].toObject();
        primeiro[QLatin1String(chave)] = QLatin1String(valor);
        grande[0] = primeiro;
        Script::clearShown();
        EXPECT_THROW(commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(json(grande))), platform::SilentAbort) << chave;
        EXPECT_TRUE(mostrou(QStringLiteral("o valor \"%1\" de \"%2\" no produto 1").arg(QLatin1String(valor), QLatin1String(chave))))
            << mensagens().toStdString();
        confere(chave);
    }

    // Not an array, an empty array.
    for (const QByteArray& ruim : {QByteArray("{\"error\": false}"), QByteArray("[]"), QByteArray("não é json")}) {
        Script::clearShown();
        EXPECT_THROW(commercial::LeRespostaDI(ruim), platform::SilentAbort) << ruim.constData();
        EXPECT_TRUE(mostrou(QStringLiteral("Não foi possivel capturar esta DI")));
    }

    // A document no longer open.
    fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 500"));
    fixtures::commit();
    Script::clearShown();
    EXPECT_THROW(commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(json(declaracaoPadrao()))), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("o documento não está aberto"))) << mensagens().toStdString();
    fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 1 where ID_NF_COMERCIO = 500"));
    fixtures::commit();
    confere("situacao");

    const QString xml = grava(QStringLiteral("di.xml"), "<declaracao/>");
    // The service not configured: only JSON files.
    Script::clearShown();
    EXPECT_THROW(commercial::CarregaArquivoDI(xml), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("somente arquivos JSON"))) << mensagens().toStdString();

    // An answer reporting an error; a certificate not trusted.
    servico();
    servidor_->set(QStringLiteral("/api/di/enviar_di"), 200, "{\"error\": true, \"message\": \"DI inválida\"}");
    Script::clearShown();
    EXPECT_THROW(commercial::CarregaArquivoDI(xml), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("Não foi possivel capturar esta DI")));
    servidor_->set(QStringLiteral("/api/di/enviar_di"), 200, json(declaracaoPadrao()));
    shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), QString());
    Script::clearShown();
    const qsizetype pedidos = servidor_->requests().size();
    EXPECT_THROW(commercial::CarregaArquivoDI(xml), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("Não foi possivel capturar esta DI: "))) << mensagens().toStdString();
    EXPECT_EQ(servidor_->requests().size(), pedidos);

    // A service that takes the connection and never answers.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    shared::setSettingValue(QStringLiteral("ServicoDI/Endereco"),
                            QStringLiteral("https://127.0.0.1:%1").arg(mudo.serverPort()));
    Script::clearShown();
    EXPECT_THROW(commercial::CarregaArquivoDI(xml, 1), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("Não foi possivel capturar esta DI: "))) << mensagens().toStdString();
    confere("servico");
}

// --- the spread -------------------------------------------------------------------------------------

class EspalhamentoDITest : public CapturaDITest {
protected:
    void SetUp() override
    {
        CapturaDITest::SetUp();
        fixtures::sql({"delete from MOV_NF_COMERCIO_ITEM"});
        fixtures::commit();
    }
    static QString coluna(const char* nome)
    {
        return fixtures::leOutraEstacao(QStringLiteral("select list(%1, ' ') from (select %1 from MOV_NF_COMERCIO_ITEM"
                                                       " where ID_NF_COMERCIO = 500 order by ID_NF_COMERCIO_ITEM)")
                                            .arg(QLatin1String(nome)));
    }
};

// Three items of 10.004: each holds 10.00, the declaration's total is
// 30.01; no proportional part reaches a cent, so the whole -0.01 is the
// remainder and goes to the first item.
TEST_F(EspalhamentoDITest, TresItensDe10004)
{
    QJsonArray tres;
    for (const char* adicao : {"1", "2", "3"})
        tres.append(produto(QStringLiteral("ABC123 PARAFUSO M6"), adicao, "1", "1", "10,004", "84713012"));
    const commercial::ResultadoCapturaDI r = commercial::CapturaDadosDI(kDoc, commercial::LeRespostaDI(json(tres)));
    EXPECT_TRUE(r.ajustouArredondamento);
    EXPECT_TRUE(mostrou(QStringLiteral("Aviso: Existe uma pequena diferença no arredondamento")));
    EXPECT_EQ(coluna("VL_TOTAL"), QStringLiteral("10.01 10.00 10.00"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select VL_PRODUTOS from MOV_NF_COMERCIO where ID_NF_COMERCIO = 500")),
              QStringLiteral("30,01"));

    commercial::MatrizValoresDI m;
    for (int item = 1; item <= 3; ++item)
        m.acumula(commercial::MatrizValoresDI::Aduaneiro, testsupport::dec("10.004"), item);
    EXPECT_TRUE(m.calculaDiferencas());
    EXPECT_EQ(m[0].recebido, testsupport::dec("30.012"));
    EXPECT_EQ(m[0].arredondado, testsupport::dec("30.00"));
    EXPECT_EQ(m[0].diferenca, testsupport::dec("-0.01"));
    EXPECT_EQ(m[0].itemMaior, 1);
}

// Rows of items already stored and the declaration's values for one row:
// what the spread leaves in the items.
TEST_F(EspalhamentoDITest, DiferencasEspalhadasPelosItens)
{
    struct Caso {
        const char* nome;
        int linha;
        std::vector<const char*> valores;  // the declaration's, one per item
        const char* esperado;              // the row's column after the spread
        const char* cofins;                // the COFINS bases after it ("" when not checked)
        bool mensagem;
    };
    const Caso casos[] = {
        {"ja_confere", commercial::MatrizValoresDI::ValorIPI, {"1.20", "3.30"}, "1.20 3.30", "", false},
        // 0 takes no part: 3.335 + 3.335 = 6.67 against 3.34 + 3.34.
        {"zero_fica_fora", commercial::MatrizValoresDI::ValorIPI, {"0", "3.335", "3.335"}, "0.00 3.34 3.33", "", true},
        {"base_pis_leva_cofins", commercial::MatrizValoresDI::BasePIS, {"10.005", "10.005"}, "10.01 10.00",
         "10.01 10.00", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::sql({"delete from MOV_NF_COMERCIO_ITEM"});
        commercial::MatrizValoresDI m;
        int id = 6000;
        const QString coluna = commercial::MatrizValoresDI::coluna(c.linha);
        for (const char* v : c.valores) {
            ++id;
            const platform::Decimal valor = testsupport::dec(v);
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                         " NM_PRODUTO, QT_PRODUTO, PO_COMISSAO, %1, VL_BC_COFINS) values (%2, 500, 10, 'X',"
                                         " 1, 0, %3, %3)")
                              .arg(coluna)
                              .arg(id)
                              .arg(Arredonda(valor, 2).toSql()));
            m.acumula(c.linha, valor, id);
        }
        fixtures::commit();
        Script::clearShown();
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi);
        commercial::AjustaArredondamentoDI(tr, kDoc, m);
        tr.commit();
        EXPECT_EQ(this->coluna(coluna.toLatin1().constData()), QLatin1String(c.esperado));
        if (*c.cofins)
            EXPECT_EQ(this->coluna("VL_BC_COFINS"), QLatin1String(c.cofins));
        EXPECT_EQ(mostrou(QStringLiteral("pequena diferença")), c.mensagem);
    }
}

}  // namespace
