/*
 * Prints composed documents (PD1, OR1, OR2, OR3 and the address part by itself) to PDF and
 * compares their text with the lines expected from the database. The suite setup writes a family
 * of documents once, alike except for the flags and values under test, and each test chooses the
 * one that shows its case. Before each database test the global print context is reset and the
 * message script installed, so titles, copies and messages do not carry over. Long layouts are
 * checked by searching their lines one after another, which also fixes the order of the parts. One
 * test changes a shared document and puts it back before it goes on.
 */
#include "platform/core/Messages.h"
#include "printing/LayoutsFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/UnEnderecosContato.h"
#include "printing/forms/UnImpressaoOR1.h"
#include "printing/forms/UnImpressaoOR3.h"
#include "printing/forms/UnImpressaoPD1.h"
#include "printing/forms/UnLayoutComposto.h"
#include "support/forms/ReportOutput.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace printing::forms;
using platform::ui::Script;

namespace {

// The static keeps the first answer of workFolder, so all callers in one run share the same
// folder.
QString pastaComposicoes()
{
    static const QString pasta = testsupport::workFolder(QStringLiteral("impressao_composicoes"));
    return pasta;
}

// The document's text as pdftotext reads it, blanks made single.
QString textoComposto(const PartesLayout& partes, const QString& nome, int* paginas = nullptr)
{
    // The parts belong to the caller and must outlive the writing of the PDF. A temporary passed
    // straight into the call is enough, since it lives until the whole expression has ended.
    const QString pdf = QDir(pastaComposicoes()).filePath(nome + QStringLiteral(".pdf"));
    const platform::report::Document doc = GeraComposto(partes);
    if (paginas)
        *paginas = doc.pageCount();
    doc.writePdf(pdf);
    QStringList linhas;
    // Lines that are blank are dropped but the remaining breaks are kept, so an expected text may
    // contain a line break to prove that two lines follow each other. A document that prints
    // nothing gives an empty string.
    for (const QString& l : testsupport::pdfText(pdf).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            linhas << l.simplified();
    return linhas.join(QLatin1Char('\n'));
}

// The documents are shared by all the tests of the suite. A test that updates one has to restore
// it, or the result of another test would depend on the order in which they run.
class ImpressaoComposicoes : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The base rows come first: the documents below refer to their operations, customers,
        // products and addresses by number.
        layoutsfixture::cria();
        // 9401: billing 9611 (collection too), two delivery addresses; a
        // product on two lines with storage lines; IPI 0,40; unit freight.
        layoutsfixture::documento(
            9401, 9211, 9010,
            QStringLiteral("id_end_faturamento = 9611, vl_ipi = 0.40, ct_frete = 'S', ct_mostrar_comissao = 'N', "
                           "vl_produtos = 45, vl_total_nf = 45.40, vl_frete = 0, vl_desconto = 2.5, "
                           "tx_uso_interno = 'Conferir lote', tx_informacao_impressao = '  ', tx_obs_nf = 'Obs "
                           "do pedido'"),
            {QStringLiteral("9101:2:10"), QStringLiteral("9102:1:5"), QStringLiteral("9101:1.5:10")});
        // Unit freight and IPI are given to one item, which the PD1 test sees on the first line of
        // P7. The storage rows hold the same product, place and lot with 2 and 1.5, so that they
        // can be printed as one quantity of 3,500.
        testsupport::execute({
            "update mov_nf_comercio_item set vl_frete_unit = 0.25, vl_ipi = 0.40 where id_nf_comercio_item = 940100",
            "insert into mov_armazena (id_armazena, id_nf_comercio, tp_nf_comercio) values (9970, 9401, 1)",
            "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
            "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (9971, 9970, 9101, 9962, 9961, 2, 1, "
            "'LT-77')",
            "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
            "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (9972, 9970, 9101, 9962, 9961, 1.5, 1, "
            "'LT-77')",
        });
        // 9402: a natural person without addresses in use; nothing to pay.
        layoutsfixture::documento(9402, 9212, 9011,
                                  QStringLiteral("qt_dias_validade = 0, vl_produtos = 0, vl_total_nf = 0, vl_frete = 0, "
                                                 "vl_ipi = 0, ct_frete = 'N', tx_uso_interno = 'Nao imprimir'"),
                                  {QStringLiteral("9103:1:0")});
        // Quotes: 9411 photo flag empty, cost and margin shown, price 150
        // over cost 100 and over no cost, unit freight 0; 9412 the same
        // with photos off; 9413 the three flags "N" and no information.
        for (int id : {9411, 9412, 9413})
            layoutsfixture::documento(
                id, 9212, 9010,
                QStringLiteral("id_end_faturamento = 9611, vl_produtos = 300, vl_total_nf = 300, vl_frete = 0, "
                               "vl_ipi = 0, qt_dias_validade = 30, ds_pedido_cliente = 'REF-9', "
                               "tx_informacao_impressao = 'Garantia de um ano', ct_custo_margem = 'S', ct_frete = 'S', "
                               "ct_mostrar_comissao = 'N', ct_mostrar_foto = null"),
                {QStringLiteral("9101:1:150"), QStringLiteral("9102:1:150")});
        // Both items sell at 150. Item 1 has a sale cost of 100 and no unit freight, item 2 no
        // cost and a freight of 1.5, so one document shows both sides of each case. The product's
        // own cost of 120 differs from the sale cost on purpose of telling apart the two sources:
        // OR1 prints 100, OR2 prints 120.
        testsupport::execute({
            "update mov_nf_comercio_item set vl_custo_venda = 100, vl_frete_unit = 0 where id_nf_comercio in (9411, "
            "9412, 9413) and no_item = 1",
            "update mov_nf_comercio_item set vl_custo_venda = 0, vl_frete_unit = 1.5 where id_nf_comercio in (9411, "
            "9412, 9413) and no_item = 2",
            "update mov_nf_comercio set ct_mostrar_foto = 'N' where id_nf_comercio = 9412",
            "update mov_nf_comercio set ct_custo_margem = 'N', ct_frete = 'N', ct_mostrar_comissao = 'N', "
            "tx_informacao_impressao = ' ' where id_nf_comercio = 9413",
            "update cad_produto set vl_custo = 120 where id_produto = 9101",
        });
        // OR3: 9421 with equipment, products 100 (2,5 x 10 and 75), services
        // 50 and discount 10, a supplier's movement; 9422 hides the product
        // prices, has no equipment, products, plan nor initial text.
        layoutsfixture::documento(9421, 9211, 9010,
                                  QStringLiteral("vl_desconto = 10, vl_ipi = 1.5, vl_icms_subst = 0, "
                                                 "id_tp_mov_estoque = 3, qt_dias_garantia = 90, tx_obs_nf = 'Sem "
                                                 "observacoes'"),
                                  {QStringLiteral("9101:2.5:10"), QStringLiteral("9102:1:75")});
        // The item list is empty here; the one item of 9422 is inserted by SQL below, with
        // quantity 1 and a price of 30.
        layoutsfixture::documento(9422, 9212, 9011,
                                  QStringLiteral("st_omitir_vl_produto = 'S', id_plano_pagto = null, "
                                                 "id_tp_mov_estoque = 2"),
                                  {});
        // The initial and final texts belong to operation 9211, which 9421 uses and 9422, on
        // operation 9212, does not. The service line is 2 hours at 25, total 50, with a
        // complementary text that the OR3 test expects under the technical specifications.
        testsupport::execute({
            "update tab_nat_operacao set tx_inicial = 'Conforme solicitado, segue o orcamento.', tx_final = "
            "'Precos sujeitos a alteracao.' where id_nat_operacao = 9211",
            "insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, no_serie, ds_produto, nm_modelo, "
            "ds_acessorios, tx_defeito_cliente, tx_informacoes_tecnicas) values (9981, 9421, 'SN-1', 'Bomba dagua', "
            "'BX-2', 'Cabo', 'Nao liga', '')",
            "insert into tab_grupo_servico (id_grupo_servico, nm_grupo_servico) values (9990, 'Geral')",
            "update tab_parametro set fm_mascara_qtde_serv = '###,##0.00'",
            "insert into tab_servico (id_servico, cd_servico, nm_servico, ds_servico_nf, id_grupo_servico, "
            "ds_unidade) values (9991, 'S1', 'Mao de obra', 'Mao de obra', 9990, 'HR')",
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, "
            "qt_servico, vl_unitario, vl_total_servico, tx_complementar) values (9992, 9421, 9991, 'Mao de obra', 2, "
            "25, 50, 'Troca do selo')",
            "insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, no_item, id_produto, nm_produto, "
            "qt_produto, vl_unitario, vl_total, po_comissao) values (942200, 9422, 1, 9103, 'Produto Echo', 1, 30, 30, 0)",
        });
        // One commit after all the inserts and updates, so the documents are complete before the
        // first test prints.
        shared::mainConnection().IBTransaction.commit();
    }
    // The print context is a global reached by reference. It is replaced as a whole before name
    // and copies are set, so a title changed by an earlier test is gone.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Messages raised while printing can then be read from Script::shown(), which the photo
        // tests depend on.
        Script::install();
        printing::contextoImpressao() = printing::ContextoImpressao{};
        printing::contextoImpressao().NmImpressao = QStringLiteral("PEDIDO DE VENDA");
        printing::contextoImpressao().iCopias = 2;
    }
    void TearDown() override
    {
        // Takes away the folder that pastaComFotos may have set, so the next test does not find
        // photos it did not ask for.
        shared::setServerIniSource({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
};

// Needs no database, hence a plain TEST. The flags stand for billing, delivery and collection, in
// that order.
TEST(LegendaEndereco, JoinsItsPartsWithoutTrailingComma)
{
    struct Caso {
        bool f, e, c;
        const char* legenda;
    };
    // With billing and collection set and delivery not, the text is "Faturamento,Cobrança": the
    // comma stands between the parts present, and the skipped one leaves no second comma.
    const Caso casos[] = {{true, false, true, "Endereço para Faturamento,Cobrança"},
                          {false, true, false, "Endereço para Entrega"},
                          {true, true, true, "Endereço para Faturamento,Entrega,Cobrança"}};
    for (const Caso& c : casos)
        EXPECT_EQ(LegendaEndereco(c.f, c.e, c.c), QString::fromUtf8(c.legenda));
}

// The whole text is compared, not single lines. So the billing address that also serves for
// collection gets one joined caption, and the second delivery address of 9401 must add no line.
TEST_F(ImpressaoComposicoes, AddressesPrintOncePerRunOfFlagsInBothStyles)
{
    for (EstiloEndereco estilo : {EstiloEndereco::Pedido, EstiloEndereco::Orcamento}) {
        PartesLayout partes;
        auto e = std::make_unique<TfrmEnderecosDocumento>(estilo);
        e->Abre(9401);
        // The part is loaded first and then moved into the list, which owns it from here on; e is
        // null afterwards.
        partes.push_back(std::move(e));
        // The style's number goes into the file name, so the two turns of the loop do not write
        // the same PDF.
        const QString t = textoComposto(partes, QStringLiteral("enderecos_%1").arg(int(estilo)));
        // The two styles differ in one place: Pedido joins district and city with a dash on one
        // line, Orcamento starts a new line before the city.
        const bool pedido = estilo == EstiloEndereco::Pedido;
        const QStringList esperado = {
            QStringLiteral("Endereço para Faturamento,Cobrança"),
            pedido ? QStringLiteral("Rua Faturamento,10 Bloco A - Centro - Campinas - SP CEP:13010-200")
                   : QStringLiteral("Rua Faturamento,10 Bloco A - Centro\nCampinas - SP CEP:13010-200"),
            QStringLiteral("Endereço para Entrega"),
            pedido ? QStringLiteral("Avenida Paulista,1000 - Bela Vista - São Paulo - SP CEP:01310-100")
                   : QStringLiteral("Avenida Paulista,1000 - Bela Vista\nSão Paulo - SP CEP:01310-100"),
        };
        EXPECT_EQ(t, esperado.join(QLatin1Char('\n')));
    }
    // A document without addresses in use prints nothing at all, not even a caption.
    PartesLayout nenhum;
    auto e = std::make_unique<TfrmEnderecosDocumento>(EstiloEndereco::Pedido);
    e->Abre(9402);
    nenhum.push_back(std::move(e));
    EXPECT_EQ(textoComposto(nenhum, QStringLiteral("enderecos_nenhum")), QString());
}

TEST_F(ImpressaoComposicoes, PD1PrintsItsFivePartsInOrder)
{
    int paginas = 0;
    const PartesLayout partes = PartesPD1(9401);
    // The 2 is the iCopias set in SetUp, carried into the document. The same parts are generated
    // again inside textoComposto, so generating must be repeatable without building the parts
    // anew.
    EXPECT_EQ(GeraComposto(partes).copies, 2);
    const QString t = textoComposto(partes, QStringLiteral("pd1_9401"), &paginas);
    // The totals are the ones stored in the document, not sums made while printing. The three
    // lines add up to 20 + 5 + 15 = 40, yet "Valor Produtos" has to show the stored 45,00, and
    // "Valor Total" the stored 45,40 whatever the discount line says.
    const char* emOrdem[] = {"Empresa Modelo Ltda",
                             "PEDIDO DE VENDA Série: 1 Nº: 4321 Emissão: 10/03/2025",
                             "Cliente: Agro Gama Ltda Código: 310",
                             "CNPJ/CPF: 11.222.333/0001-81 Inscr.Produtor: 555",
                             "Endereço para Faturamento,Cobrança",
                             "Endereço para Entrega",
                             "Contato: Joana Depto Compras",
                             "Produtos",
                             "Nome do Produto Código Unid. Qtde Preço Unitário Preço Total Valor IPI",
                             "Produto Gamma P7 UN 2,000 10,0000 20,00 0,40",
                             "Frete unitário: 0,2500",
                             "Tipo Estoque Local Qtde Lote Apresentação",
                             "Disponivel G1 3,500 LT-77 SC25",
                             "Produto Foxtrot P6 UN 1,000 5,0000 5,00 0,00",
                             "Produto Gamma P7 UN 1,500 10,0000 15,00 0,00",
                             "Valor IPI: 0,40",
                             "Valor Produtos: 45,00",
                             "Valor Desconto: 2,50",
                             "Valor Total: 45,40",
                             "Informações para Uso Interno:",
                             "Conferir lote",
                             "Informações Adicionais:",
                             "Obs do pedido",
                             "Prazo de Entrega: 10 dias",
                             "Tipo de Frete: Por conta do destinatario",
                             "Transportador: Transportes Rapidos",
                             "Plano de Pagto: 30/60 DIAS",
                             "Validade do Pedido: 15 dias",
                             "Vendedor Um",
                             "rep@modelo.com.br"};
    // Each search begins where the last hit began, so a line that exists but stands too early is
    // not found and gives -1. After a miss the position stays as it was, and the lines that follow
    // are still checked from the last good place.
    int de = 0;
    for (const char* linha : emOrdem) {
        const int em = t.indexOf(QString::fromUtf8(linha), de);
        EXPECT_GE(em, 0) << linha << "\n" << t.toStdString();
        if (em >= 0)
            de = em;
    }
    // One product's storage lines once, under its first line.
    EXPECT_EQ(t.count(QStringLiteral("LT-77")), 1);
    // P7 stands on the first and the third line, but its storage block may come once. The count of
    // the lot also proves that its two rows of 2 and 1.5 were merged into the single 3,500.
    EXPECT_EQ(t.count(QStringLiteral("Tipo Estoque")), 1);
    // These are absent for reasons in the data of 9401: the freight value is 0, the text for
    // printing holds just blanks, the commission flag is "N", and the birth date is printed for
    // natural persons such as the customer of 9402.
    for (const char* ausente : {"Nascimento:", "Valor do Frete:", "Informações Complementares:", "Comissão"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
}

// Document 9402 is the counterpart of 9401: a natural person, no addresses in use, no freight and
// values of zero.
TEST_F(ImpressaoComposicoes, PD1HidesWhatANaturalPersonOrderWithoutValuesLacks)
{
    const QString t = textoComposto(PartesPD1(9402), QStringLiteral("pd1_9402"));
    // Zero totals are still printed as 0,00, while a validity of 0 days leaves its caption with
    // nothing behind it. The line breaks at the end of two texts prove this: nothing follows
    // "Validade do Pedido:", and the column titles stop at "Preço Total" without the IPI column.
    for (const char* linha : {"Nascimento: 02/05/1980", "Inscr.Est/RG: MG123", "Valor Total: 0,00",
                              "Valor Produtos: 0,00", "Validade do Pedido:\n", "Nome do Produto Código Unid. Qtde "
                                                                               "Preço Unitário Preço Total\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
    // The text stored for internal use in 9402 must not reach the paper, and the last entry makes
    // sure that a validity of zero is not printed as a number.
    for (const char* ausente : {"Valor IPI", "Frete unitário", "Valor do Frete:", "Nao imprimir", "Endereço para",
                                "Tipo Estoque", "Validade do Pedido: 0"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
}

// The shared data folder with a readable photo of P7 and an unreadable one
// of P6.
QString pastaComFotos()
{
    const QString pasta = QDir(pastaComposicoes()).filePath(QStringLiteral("dados"));
    // Creates "dados" and "Produtos" in one go. Saving an image does not create folders, so this
    // has to come first.
    QDir(pasta).mkpath(QStringLiteral("Produtos"));
    QImage img(80, 60, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.save(QDir(pasta).filePath(QStringLiteral("Produtos/P7.JPG")), "JPG");
    // The file exists but holds plain text, which is a different case from a photo that is
    // missing: it is found, fails to load as an image and leads to a message. Its destructor
    // closes it on return, so the bytes are on disk before a report looks for them.
    QFile ruim(QDir(pasta).filePath(QStringLiteral("Produtos/P6.JPG")));
    ruim.open(QIODevice::WriteOnly);
    ruim.write("isto nao e uma foto");
    // No servidor.ini is written; its path just tells where the data folder lies, with "Produtos"
    // beside it. The folder is captured by value because the function object is called after this
    // one has returned.
    shared::setServerIniSource([pasta] { return QDir(pasta).filePath(QStringLiteral("servidor.ini")); });
    return pasta;
}

TEST_F(ImpressaoComposicoes, OR1PrintsCostMarginPhotosAndTerms)
{
    // The photos and the folder must be in place before the report is generated, as they are
    // looked up while it prints.
    pastaComFotos();
    // Replaces the name given in SetUp; the first expected line begins with it.
    printing::contextoImpressao().NmImpressao = QStringLiteral("ORCAMENTO");
    const QString t = textoComposto(PartesOrcamento(9411, ModeloOrcamento::OR1), QStringLiteral("or1_9411"));
    // The margin is taken on the sale cost: (150 - 100) / 100 = 50,00%. The second item has no
    // cost, and its margin is printed as 0,00% instead of being divided by zero.
    const char* emOrdem[] = {"ORCAMENTO - 1 - Nº 4321",
                             "Informações do Cliente",
                             "Nome: Agro Gama Ltda Código: 310",
                             "Endereço para Faturamento,Cobrança",
                             "Campinas - SP CEP:13010-200",
                             "Informações para Contato com o Cliente",
                             "Nome: Joana Departamento: Compras",
                             "Produtos",
                             "1 P7 Produto Gamma UN 1,000 150,0000 150,00",
                             "Custo Unit.: 100,00 Margem: 50,00%",
                             "Foto ilustrativa",
                             "2 P6 Produto Foxtrot UN 1,000 150,0000 150,00",
                             "Custo Unit.: 0,00 Margem: 0,00% Frete Unitário: 1,5000",
                             "Valor Produtos: 300,00",
                             "Valor Total: 300,00",
                             "Informações Adicionais",
                             "Garantia de um ano",
                             "Condições de Pagto: 30/60 DIAS",
                             "Sua Referência: REF-9",
                             "Validade deste Documento: 30 dias."};
    // The order matters here because both items have a cost line: the search ties each one to the
    // item printed before it.
    int de = 0;
    for (const char* linha : emOrdem) {
        const int em = t.indexOf(QString::fromUtf8(linha), de);
        EXPECT_GE(em, 0) << linha << "\n" << t.toStdString();
        if (em >= 0)
            de = em;
    }
    // One caption for two items: the photo of P7 is printed, the unreadable one of P6 leaves no
    // caption. The empty photo flag of 9411 therefore counts as switched on.
    EXPECT_EQ(t.count(QStringLiteral("Foto ilustrativa")), 1);
    EXPECT_FALSE(t.contains(QStringLiteral("Valor do Frete:")));
    // Document 9411 asks for unit freight, but a freight of zero on the first item leaves the text
    // out instead of printing 0,0000.
    EXPECT_FALSE(t.contains(QStringLiteral("Frete Unitário: 0,0000")));
    // The unreadable photo is told once, for its item.
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("A imagem do Produto P6 não é um arquivo válido!"));
}

// Goes through the photo flag on 9412 and then, on 9413, the flags for cost and freight set to "N"
// together with an information text of one blank.
TEST_F(ImpressaoComposicoes, OR1WithoutPhotosFlagsOrInformation)
{
    pastaComFotos();
    const QString semFoto = textoComposto(PartesOrcamento(9412, ModeloOrcamento::OR1), QStringLiteral("or1_9412"));
    EXPECT_FALSE(semFoto.contains(QStringLiteral("Foto ilustrativa")));
    // The broken photo of P6 is in the folder, so reading it would have raised a message. An empty
    // list shows that with the flag at "N" the file is not even tried.
    EXPECT_TRUE(Script::shown().empty()) << "no photo is looked up";
    // The same document is printed again with just this flag changed, so the caption that now
    // appears can come from nothing else.
    testsupport::execute({"update mov_nf_comercio set ct_mostrar_foto = 'S' where id_nf_comercio = 9412"});
    const QString comFoto = textoComposto(PartesOrcamento(9412, ModeloOrcamento::OR1), QStringLiteral("or1_9412s"));
    EXPECT_EQ(comFoto.count(QStringLiteral("Foto ilustrativa")), 1);
    // Puts the shared document back to the state the suite setup gave it.
    testsupport::execute({"update mov_nf_comercio set ct_mostrar_foto = 'N' where id_nf_comercio = 9412"});
    Script::clearShown();
    // The parts are kept in a variable, as one of them is inspected after printing.
    const PartesLayout partes = PartesOrcamento(9413, ModeloOrcamento::OR1);
    const QString t = textoComposto(partes, QStringLiteral("or1_9413"));
    for (const char* ausente : {"Custo Unit.", "Margem", "Frete Unitário", "Comissão", "Informações Adicionais",
                                "Custo Total"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
    // Without the cost line the item keeps its captions, values and maker.
    EXPECT_EQ(partes[3]->qr.groups().front().header->height, 130);
}

// Document 9421 has every block filled: equipment, two products, one service and the texts of its
// operation.
TEST_F(ImpressaoComposicoes, OR3PrintsEquipmentProductsServicesAndTotals)
{
    printing::contextoImpressao().NmImpressao = QStringLiteral("ORCAMENTO");
    const QString t = textoComposto(PartesOR3(9421), QStringLiteral("or3_9421"));
    // "Total Geral" is products plus services, 100 + 50 = 150,00; the discount of 10 and the IPI
    // of 1,50 are not part of it. The heading says "Fornecedor:" because the movement type is 3,
    // while 9422 with type 2 says "Cliente:".
    const char* emOrdem[] = {"ORCAMENTO - 1 - Nº 4321",
                             "Fornecedor: Agro Gama Ltda",
                             "Endereço: Rua Faturamento, 10 - Bloco A",
                             "Contato: Joana Departamento: Compras",
                             "Conforme solicitado, segue o orcamento.",
                             "EQUIPAMENTO: Bomba dagua Modelo: BX-2 Nº Série: SN-1",
                             "Acessórios: Cabo",
                             "Defeito Reclamado:",
                             "Nao liga",
                             "PRODUTOS:",
                             "Produto Gamma P7 UN 2,500 10,0000 25,00",
                             "Produto Foxtrot P6 UN 1,000 75,0000 75,00",
                             "SERVIÇOS:",
                             "Mao de obra HR 2,00 25,0000 50,00",
                             "Especificações Técnicas:",
                             "Troca do selo",
                             "Total Produtos: 100,00",
                             "Total Serviços: 50,00",
                             "Total Geral: 150,00",
                             "Condições de Pagto: 30/60 DIAS",
                             "Tempo de Garantia: 90 dias.",
                             "Precos sujeitos a alteracao.",
                             "Vendedor Um"};
    int de = 0;
    for (const char* linha : emOrdem) {
        const int em = t.indexOf(QString::fromUtf8(linha), de);
        EXPECT_GE(em, 0) << linha << "\n" << t.toStdString();
        if (em >= 0)
            de = em;
    }
    // Checked outside the ordered list, so the discount may stand anywhere on the page.
    EXPECT_TRUE(t.contains(QStringLiteral("Descontos: 10,00")));
    EXPECT_FALSE(t.contains(QStringLiteral("Defeito Encontrado:"))) << "an empty text prints no band";
}

TEST_F(ImpressaoComposicoes, OR3HidesPricesKeepsTotalsAndSaysNoPlan)
{
    const QString t = textoComposto(PartesOR3(9422), QStringLiteral("or3_9422"));
    // The item's own values print as 0,00 because the document hides product prices, but the
    // totals still show the real 30,00. The heading of the services stands although there are
    // none, and a null payment plan prints as "Nenhum".
    for (const char* linha : {"Cliente: Maria Delta", "PRODUTOS:", "Produto Echo P5 UN 1,000 0,00 0,00 0,00",
                              "SERVIÇOS:", "Total Produtos: 30,00", "Total Geral: 30,00",
                              "Condições de Pagto: Nenhum"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
    // The hidden unit price is looked for as 30,0000, with four decimals, because 30,00 is
    // legitimately there in the totals.
    for (const char* ausente : {"Preço Unit.", "30,0000", "EQUIPAMENTO:", "Endereço: Rua"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
}

// Uses the same document as the OR1 test, so the differences in the text come from the model and
// not from the data.
TEST_F(ImpressaoComposicoes, OR2PrintsProductCostAndProfitOnTheirOwnLine)
{
    printing::contextoImpressao().NmImpressao = QStringLiteral("ORCAMENTO");
    const QString t = textoComposto(PartesOrcamento(9411, ModeloOrcamento::OR2), QStringLiteral("or2_9411"));
    // The profit is taken on the product's own cost: (150 - 120) / 120 = 25,00%, where OR1 had
    // 50,00% on the sale cost of 100. The line break inside the texts proves that the cost line
    // follows directly under its item.
    for (const char* linha : {"Código Descrição Qtde Preço Unit. Preço Total",
                              "P7 Produto Gamma 1,000 150,0000 150,00\nCusto: 120,00 Lucro: 25,00%",
                              "P6 Produto Foxtrot 1,000 150,0000 150,00\nCusto: 0,00 Lucro: 0,00% Frete Unitário: 1,5000",
                              "Validade deste Orçamento: 30 dias.", "Condições de Pagto: 30/60 DIAS"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
    // Document 9411 does have an information text, which OR1 prints and OR2 must leave out.
    for (const char* ausente : {"Informações Adicionais", "Custo Total", "Nº Item", "Fabricante:"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente;
    // Document 9413 has the cost flag at "N", which removes the cost line from this model too.
    const QString semLinha = textoComposto(PartesOrcamento(9413, ModeloOrcamento::OR2), QStringLiteral("or2_9413"));
    EXPECT_FALSE(semLinha.contains(QStringLiteral("Custo:")));
}

}  // namespace
