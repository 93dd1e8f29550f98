/*
 * Renders separation lists, service orders and technical visit quotes from prepared documents and
 * checks what comes out. The suite's set-up writes and commits the documents once, and before each
 * test the shared print context is reset to a known title. A test builds the parts of a report for
 * a document id, then looks for fragments in the printed text or for named elements and their
 * positions in the laid-out Document. Since the tests share the same rows, several of them change
 * a row for one case and put it back afterwards. Layout distances are in tenths of a millimetre.
 */
#include "printing/LayoutsFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/TextoComposto.h"
#include "printing/forms/UnImpressaoOS1.h"
#include "printing/forms/UnImpressaoOS4.h"
#include "printing/forms/UnImpressaoORS1.h"
#include "printing/forms/UnImpressaoRM2.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace printing::forms;
using namespace textocomposto;
using platform::report::Document;

namespace {

// Documents of the separation lists, service orders and quotes, over the
// layouts fixture (company 9001, products 9101 'P7' to 9107 'P1', type 9211
// "PEDIDO DE VENDA").
//
// 9541: RM2 with 70 items (two pages), the first of product 9101 with a
// stock of 37,5 at the company. 9542: two products, no storage. 9543: three
// storage lines of product 9101 and one of 9102, notes and additional data.
// 9544: no storage, no notes. 9545: nothing but the document. 9551: two equipment lines, services and items,
// observations of five short lines, legal person. 9552: no equipment, no
// services, no items, four lines of observations, natural person, services
// prices omitted.
class ImpressaoServicos : public testsupport::DatabaseSuite {
protected:
    // Runs once, before the first test of the suite, so the rows written here are the common
    // starting point of the tests; a value changed here can alter the expectations of several of
    // them.
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, so gtest would not run the base's
        // set-up by itself. It has to come first, as the fixture below already writes to the
        // database.
        DatabaseSuite::SetUpTestSuite();
        layoutsfixture::cria();
        QStringList muitos;
        // Cycles through the seven products, so each gets ten of the 70 lines: k = 0 and k = 7
        // both give 9101. The parts of an entry are product, quantity and price.
        for (int k = 0; k < 70; ++k)
            muitos << QStringLiteral("%1:1:10").arg(9101 + k % 7);
        layoutsfixture::documento(9541, 9211, 9010, QStringLiteral("ds_prazo_entrega = '5 dias'"), muitos);
        layoutsfixture::documento(9542, 9211, 9010, QString(),
                                  {QStringLiteral("9101:2:10"), QStringLiteral("9102:3:10")});
        // The item quantities (6 and 1, total 7) differ from the stored ones inserted below (1 + 2
        // + 3 and 1.25, total 7.25), so a printed total shows which of the two was summed.
        layoutsfixture::documento(9543, 9211, 9010,
                                  QStringLiteral("tx_obs_nf = 'Separar com cuidado', vl_total_peso_brut = 12.5, "
                                                 "id_cidade_entrega = 9501"),
                                  {QStringLiteral("9101:6:10"), QStringLiteral("9102:1:10")});
        // The note is explicitly null, while the one item is product 9101, which does have
        // additional data. RM3 therefore shows that this data depends on storage lines and not on
        // the product alone.
        layoutsfixture::documento(9544, 9211, 9010, QStringLiteral("tx_obs_nf = null"), {QStringLiteral("9101:1:10")});
        layoutsfixture::documento(9545, 9211, 9010, QString(), {});
        // The values agree with the lines: 2 x 10.5 + 1 x 9 = 30 for the products, 2 x 75.25 =
        // 150.5 for the service, together 180.5. Each of the five note lines ends in a line feed,
        // the last included, which makes five breaks.
        layoutsfixture::documento(
            9551, 9211, 9010,
            QStringLiteral(
                "id_end_faturamento = 9611, tx_obs_nf = 'L1' || ascii_char(10) || 'L2' || ascii_char(10) || "
                "'L3' || ascii_char(10) || 'L4' || ascii_char(10) || 'L5' || ascii_char(10), "
                "qt_dias_garantia = 90, vl_produtos = 30, vl_servico = 150.5, vl_liquido = 180.5, "
                "vl_total_nf = 180.5, vl_desconto = 0, vl_ipi = 0, vl_frete = 0, ct_especificacoes_tecnicas = "
                "'S', id_tecnico_conserto = 9004, tx_informacao_impressao = 'Retirar no balcao'"),
            {QStringLiteral("9103:2:10.5"), QStringLiteral("9104:1:9")});
        // One note line fewer than 9551, which puts this document on the other side of the point
        // where the observations frame starts to grow. The warranty is zero and the validity null,
        // to cover both kinds of blank value.
        layoutsfixture::documento(
            9552, 9211, 9011,
            QStringLiteral("tx_obs_nf = 'L1' || ascii_char(10) || 'L2' || ascii_char(10) || 'L3' || ascii_char(10) || "
                           "'L4' || ascii_char(10), qt_dias_garantia = 0, st_omitir_vl_servico = 'S', vl_liquido = 0,"
                           " qt_dias_validade = null"),
            {});
        // Headers go in before the lines that carry their ids: storage before its products,
        // service group before service, service before the service line of 9551. The update of
        // product 9101 reaches every document that has it, hence FAB-7 in both RM2 and RM5. The
        // note 'Setor B' goes only to the items of 9541 numbered above 35.
        testsupport::execute({
            "insert into mov_produto_estoque (id_produto_estoque, id_produto, id_empresa, dt_movimento, "
            "qt_estoque_atual, vl_custo_medio) values (9541, 9101, 9001, '2025-01-02', 37.5, 1)",
            "update cad_produto set cd_local = 'A-01', cd_produto_fab = 'FAB-7', ds_produto_nf = 'Gamma para NF', "
            "tx_dados_adicionais = 'Fragil' where id_produto = 9101",
            "update mov_nf_comercio_item set ds_observacoes = 'Setor B' where id_nf_comercio = 9541 and no_item > 35",
            "insert into mov_armazena (id_armazena, id_nf_comercio, tp_nf_comercio) values (9543, 9543, 1)",
            "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
            "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (95431, 9543, 9101, 9962, 9961, 1, -1, "
            "'L-1')",
            "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
            "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (95432, 9543, 9101, 9962, 9961, 2, -1, "
            "'L-2')",
            "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
            "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (95433, 9543, 9101, 9962, 9961, 3, -1, "
            "'L-3')",
            "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
            "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (95434, 9543, 9102, 9962, 9961, 1.25, "
            "-1, 'L-9')",
            "insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, ds_produto, nm_modelo, no_serie, "
            "ds_voltagem, tx_defeito_cliente, tx_informacoes_tecnicas, tx_servicos_executados) values (95511, 9551, "
            "'Bomba dagua', 'BX-1', 'S-100', '220V', 'Nao liga', 'Capacitor queimado', 'Troca do capacitor')",
            "insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, ds_produto, nm_modelo, no_serie, "
            "tx_defeito_cliente) values (95512, 9551, 'Motor eletrico', 'M-2', 'S-200', 'Ruido alto')",
            "insert into tab_grupo_servico (id_grupo_servico, nm_grupo_servico) values (9995, 'Reparos')",
            "insert into tab_servico (id_servico, cd_servico, nm_servico, ds_servico_nf, id_grupo_servico, "
            "ds_unidade) values (9996, 'S9', 'Reparo', 'Reparo geral', 9995, 'HR')",
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, "
            "tx_complementar, qt_servico, vl_unitario, vl_total_servico) values (95513, 9551, 9996, 'Reparo geral', "
            "'Inclui teste', 2, 75.25, 150.5)",
            "update tab_parametro set ds_solicitante = null, ds_modo_solicitacao = 'Canal'",
        });
        // Ends the set-up's transaction, so that the documents are stored before the first test
        // starts.
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        // The override replaces the base's set-up for each test, so the base has to be called
        // explicitly.
        DatabaseSuite::SetUp();
        // The context is shared and outlives a test, so it is emptied first and only then given
        // the name that several reports print as their title.
        printing::contextoImpressao() = {};
        printing::contextoImpressao().NmImpressao = QStringLiteral("SEPARACAO");
    }

    // Builds the separation list of a document in the given model and returns its text. The name
    // is passed on to texto, and each call in this file uses a different one. The page count is
    // optional: without a pointer the caller does not ask for it.
    static QString rm(int id, ModeloSeparacao m, const QString& nome, int* paginas = nullptr)
    {
        return texto(PartesSeparacao(id, m), nome, paginas);
    }
};

// The fragment is decoded as UTF-8 because captions such as "Observações:" have accents; a Latin-1
// reading would never match them.
int ocorrenciasServico(const QString& t, const char* trecho) { return int(t.count(QString::fromUtf8(trecho))); }

// Placed items of the document whose element bears the name.
int colocadosServico(const Document& doc, const char* nome)
{
    // Counts placements, not distinct elements: an element of a band that prints three times adds
    // three. This is how a test tells how often a line without text, such as a separator, was
    // drawn.
    int n = 0;
    for (const auto& pagina : doc.pages)
        for (const auto& item : pagina)
            n += item.element->name == QLatin1String(nome) ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(ImpressaoServicos, RM2HeadsTheFirstPageOnlyAndPrintsTheCompanysBalance)
{
    // Filled in by the call below. The 70 items need a second page, without which the checks for a
    // single heading would prove nothing.
    int paginas = 0;
    const QString t = rm(9541, ModeloSeparacao::RM2, QStringLiteral("rm2"), &paginas);
    ASSERT_EQ(paginas, 2);
    // The balance of the company at today is rpe_individual's, with the
    // quantity mask.
    const QString saldo = testsupport::readValue(QStringLiteral(
        "select cast(qt_estoque_atual as varchar(20)) from rpe_individual(9001, 9101, current_date, 4)"));
    // The database's own figure is checked first, with a decimal point. The report must then show
    // the same balance as 37,500, with a comma, so a failure tells whether the procedure or the
    // printing changed.
    EXPECT_EQ(saldo, QStringLiteral("37.500"));
    emOrdem(t, {"Empresa Modelo Ltda", "SEPARACAO - 1- Nº 4.321", "Cliente: Agro Gama", "Avenida Paulista",
                "Item Descrição do Produto Cod.Interno Cod.Fabricante Qtde Unidade Saldo Localização Estoque",
                "1 Produto Gamma P7 FAB-7 1,000 UN 37,500 A-01", "Setor B", "Vendedor: Vendedor",
                "Prazo de Entrega: 5 dias"});
    // One occurrence over two pages means that company, customer and title were not repeated on
    // the second page.
    EXPECT_EQ(ocorrenciasServico(t, "Empresa Modelo Ltda"), 1);
    EXPECT_EQ(ocorrenciasServico(t, "Cliente: Agro Gama"), 1);
    EXPECT_EQ(ocorrenciasServico(t, "SEPARACAO - "), 1);
}

TEST_F(ImpressaoServicos, RM4ProductWithoutStoragePrintsOnlyItsDescription)
{
    // The products come out by name, Foxtrot before Gamma, although 9101 (Gamma) is the first item
    // of the document. The total is the sum of the items, 2 + 3 = 5,000, and needs no storage.
    const QString sem = rm(9542, ModeloSeparacao::RM4, QStringLiteral("rm4_sem"));
    emOrdem(sem, {"ID: 9542", "Produto Foxtrot", "Produto Gamma", "Qtde Total: 5,000",
                  "Nome Legível:", "Depto / Setor:", "Assinatura:", "Data do Recebimento: ____ / ____ / ____"});
    // The line with code and quantity and the storage caption come only with storage lines, so
    // both must be missing here.
    ausentes(sem, {"P7 2,000", "Tipo Estoque"});
    const QString com = rm(9543, ModeloSeparacao::RM4, QStringLiteral("rm4_com"));
    // The quantity beside the code is the item's (P6 1,000) and the storage line below it has its
    // own (1,250). The total follows the items: 6 + 1 = 7,000, not 7,250.
    emOrdem(com, {"Produto Foxtrot", "P6 1,000 UN", "Tipo Estoque Local Qtde Lote Apresentação Padrão",
                  "Disponivel G1 1,250 L-9 SC25", "Produto Gamma", "P7 6,000 UN", "Disponivel G1 1,000 L-1 SC25",
                  "Disponivel G1 3,000 L-3 SC25", "Qtde Total: 7,000"});
    // A counterpart storage of the document lists no product twice.
    testsupport::execute({"insert into mov_armazena (id_armazena, id_nf_comercio, tp_nf_comercio) values (9549, 9543, 2)",
                          "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_local_armazena, "
                          "qt_armazena_pro, vl_fator_mov, no_lote) values (95491, 9549, 9101, 9961, 6, 1, 'L-X')"});
    // The added storage belongs to the same document but has type 2 instead of 1. If it were read
    // too, product 9101 would be listed again and lot L-X would show up.
    const QString duas = rm(9543, ModeloSeparacao::RM4, QStringLiteral("rm4_duas"));
    EXPECT_EQ(ocorrenciasServico(duas, "Produto Gamma"), 1) << duas.toStdString();
    emOrdem(duas, {"Qtde Total: 7,000"});
    ausentes(duas, {"L-X"});
    testsupport::execute({"delete from mov_armazena where id_armazena = 9549"});
}

TEST_F(ImpressaoServicos, RM5SeparatesAnItemAfterItsLastStorageLineOnly)
{
    // The parts are kept in a variable because they are rendered twice: as a Document, to count
    // the separators, and as text.
    PartesLayout partes = PartesSeparacao(9543, ModeloSeparacao::RM5);
    const Document doc = GeraComposto(partes);
    // Three lines of the first item and one of the second: two separators.
    EXPECT_EQ(colocadosServico(doc, "lnSeparador"), 2);
    const QString t = texto(partes, QStringLiteral("rm5"));
    // Unlike RM4, this model follows the order of the items: 9101 is number 1 and 9102 number 2.
    // Each item has its storage lines under it, and the total is again that of the items.
    emOrdem(t, {"SEPARACAO", "Campinas - SP", "Nº Item Código p/ NF Descrição p/ NF Qtde Código Interno",
                "1 FAB-7 Produto Gamma 6,000 P7", "Apresentação: SC25 Lote: L-1", "Lote: L-2", "Lote: L-3",
                "2 Produto Foxtrot 1,000 P6", "Lote: L-9", "Qtde Total: 7,000", "Quorvel Zodurad"});
}

TEST_F(ImpressaoServicos, RM3PrintsNotesAndAdditionalDataOnlyWhenThereAreAny)
{
    const QString com = rm(9543, ModeloSeparacao::RM3, QStringLiteral("rm3_com"));
    // The caption is listed twice on purpose. One of them prints with or without notes, as the
    // count of one for document 9544 shows; the other comes with the note itself.
    emOrdem(com, {"SEPARACAO", "Observações:", "Observações:", "Separar com cuidado",
                  "Local Apresentação Qtde Observações Código Produto", "G1 Saco 25 kg 1,000 P7", "Gamma para NF",
                  "Fragil", "Quorvel Zodurad", "Empresa Modelo"});
    // Only product 9101 has this text and it has three storage lines, so the additional data is
    // repeated for each storage line and not printed once per product.
    EXPECT_EQ(ocorrenciasServico(com, "Fragil"), 3);
    // Without notes nor storage: neither band.
    const QString sem = rm(9544, ModeloSeparacao::RM3, QStringLiteral("rm3_sem"));
    EXPECT_EQ(ocorrenciasServico(sem, "Observações:"), 1) << sem.toStdString();
    // Document 9544 also has product 9101, but without a storage line there is no place where its
    // additional data prints.
    ausentes(sem, {"Fragil"});
}

TEST_F(ImpressaoServicos, RM6SumsStorageLinesAndTotalsZeroWithoutThem)
{
    const QString com = rm(9543, ModeloSeparacao::RM6, QStringLiteral("rm6_com"));
    // Here the total is that of the storage lines, 1 + 2 + 3 + 1.25 = 7,250, where RM4 and RM5
    // print 7,000 for the same document.
    emOrdem(com, {"Empresa Modelo Ltda", "ID: 9543", "Cliente: 310 Agro Gama", "Disponivel Local: G1",
                  "P7 Qtde: 1,000 UN Lote: L-1", "Gamma para NF", "P7 Qtde: 3,000 UN Lote: L-3", "Qtde Total: 7,250",
                  "Peso Bruto Total: 12,500 Kg", "Data da Separação: ____ / ____ / ____ Hora: ____ : ____"});
    const QString sem = rm(9544, ModeloSeparacao::RM6, QStringLiteral("rm6_sem"));
    // The document has one item of quantity 1, yet the total is zero, because this model sums
    // storage and there is none.
    emOrdem(sem, {"Empresa Modelo Ltda", "Qtde Total: 0,000"});
    // The counterpart's storage of the document is not summed with its own.
    testsupport::execute({"insert into mov_armazena (id_armazena, id_nf_comercio, tp_nf_comercio) values (9549, 9543, 2)",
                          "insert into mov_armazena_pro (id_armazena_pro, id_armazena, id_produto, id_apres_produto, "
                          "id_local_armazena, qt_armazena_pro, vl_fator_mov, no_lote) values (95491, 9549, 9101, 9962, 9961, "
                          "1, 1, 'L-1')"});
    const QString duas = rm(9543, ModeloSeparacao::RM6, QStringLiteral("rm6_duas"));
    // The report's text is already held in duas, so the extra storage can be removed before the
    // checks.
    testsupport::execute({"delete from mov_armazena where id_armazena = 9549"});
    emOrdem(duas, {"P7 Qtde: 1,000 UN Lote: L-1", "Qtde Total: 7,250"});
}

TEST_F(ImpressaoServicos, OS4AndOS5PrintOneBlockPerEquipmentAndTheirCaptions)
{
    // Two equipment lines give two blocks, each headed by its complaint, while the summary and the
    // receipt follow once after the last block.
    const QString os4 = texto(PartesOrdemServico(9551, ModeloOrdemServico::OS4), QStringLiteral("os4"));
    // DS_SOLICITANTE empty: the requester's caption is ":" alone.
    emOrdem(os4,
            {"Nº OS: 4321", "Cliente: Agro Gama", "Endereço: Avenida Paulista", "Cidade: São Paulo - SP",
             "\n: Data:", "DEFEITO RECLAMADO: Bomba dagua", "Nao liga",
             "DEFEITO ENCONTRADO:", "SERVIÇO EXECUTADO:", "DEFEITO RECLAMADO: Motor eletrico", "Ruido alto",
             "Informações para Cobrança:", "Li e concordo com os termos deste atendimento.", "RECIBO DA OS Nº: 4321",
             "Recebi de Agro Gama Ltda", "referente aos produtos e serviços acima.", "Quorvel Zodurad"});
    // "Canal:" is the parameter ds_modo_solicitacao written by the set-up. "Solicitante:" prints
    // here although ds_solicitante is null, whereas OS4 leaves only the colon in that case.
    const QString os5 = texto(PartesOrdemServico(9551, ModeloOrdemServico::OS5), QStringLiteral("os5"));
    emOrdem(os5, {"Nº OS: 4321", "Tipo de Serviço", "Canal:", "Solicitante:", "DEFEITO RECLAMADO: Bomba dagua",
                  "Li e concordo com os termos deste atendimento.", "Hora Inicial", "Hora Final", "Ass. Técnico:"});
    // Without equipment lines: the header and the summary.
    const QString vazio = texto(PartesOrdemServico(9552, ModeloOrdemServico::OS4), QStringLiteral("os4_vazio"));
    emOrdem(vazio, {"Nº OS: 4321", "Cliente: Maria", "Informações para Cobrança:", "RECIBO DA OS Nº: 4321"});
    ausentes(vazio, {"DEFEITO RECLAMADO:"});
}

TEST_F(ImpressaoServicos, OSEPrintsServicesAndMaterialsWithSubtotalsUnlessOmitted)
{
    // Kept for two renderings, since the ruled lines have no text and can only be counted in the
    // Document.
    PartesLayout partes = PartesOSE(9551);
    const Document doc = GeraComposto(partes);
    // The defect found has a text (no ruled lines), the services executed too.
    EXPECT_EQ(colocadosServico(doc, "lnManuscrita1"), 0);
    const QString t = texto(partes, QStringLiteral("ose"));
    // The address is the billing one, where OS4 prints Avenida Paulista for the same document. The
    // first subtotal is the services' (2 x 75,25) and the second the materials' (21 + 9). Only the
    // first equipment has a defect found, so its text stands without a serial number.
    emOrdem(t, {"Empresa Modelo",
                "SEPARACAO",
                "1 - Nº 4321",
                "Cliente: Agro Gama",
                "Endereço: Rua Faturamento, 10",
                "Descrição do Equipamento:",
                "Bomba dagua",
                "Modelo: BX-1",
                "Nº Série: S-100",
                "Serviços Solicitados:",
                "Nao liga",
                "Código Serviços Previstos Qtde Val.Unit. Valor Total",
                "S9 Reparo geral 2,00 75,2500 150,5000",
                "Inclui teste",
                "Sub-total = 150,5000",
                "Defeito Encontrado: Capacitor queimado",
                "Código Materiais Previstos Qtde Val.Unit. Valor Total",
                "P5 Produto Echo 2,000 10,5000 21,0000",
                "Sub-total = 30,0000",
                "Materiais Utilizados:",
                "Serviços Executados: Troca do capacitor",
                "Total Geral: R$ ___________",
                "Técnico Responsável:",
                "Declaro estar de acordo com as condições acima."});

    // A second equipment with its own texts: each printed, named by its serial.
    testsupport::execute({"update mov_nf_comercio_serie set tx_informacoes_tecnicas = 'Rolamento gasto',"
                          " tx_servicos_executados = 'Troca do rolamento' where id_nf_comercio_serie = 95512"});
    // With texts on both equipment lines each one is preceded by its serial number, the first
    // included, which had none in the report above.
    const QString dois = texto(PartesOSE(9551), QStringLiteral("ose_dois"));
    emOrdem(dois, {"Defeito Encontrado: Nº Série S-100: Capacitor queimado", "Nº Série S-200: Rolamento gasto",
                   "Serviços Executados: Nº Série S-100: Troca do capacitor", "Nº Série S-200: Troca do rolamento"});
    // The ORS1 test expects a defect found for the first equipment only, so the second one's texts
    // are cleared again.
    testsupport::execute({"update mov_nf_comercio_serie set tx_informacoes_tecnicas = null, tx_servicos_executados = null"
                          " where id_nf_comercio_serie = 95512"});

    // Omitted service values, no services, no items, no texts: the ruled lines.
    testsupport::execute({"update mov_nf_comercio set st_omitir_vl_servico = 'S' where id_nf_comercio = 9551"});
    const QString omitido = texto(PartesOSE(9551), QStringLiteral("ose_omitido"));
    // Only the prices of the services are left out: their quantity stays, and so does the subtotal
    // of the materials, 30,0000.
    emOrdem(omitido, {"Código Serviços Previstos Qtde", "S9 Reparo geral 2,00", "Sub-total = 30,0000"});
    ausentes(omitido, {"75,2500", "150,5000"});
    // ORS1 prints the service prices of this same document, 75,25 and 150,50, so the flag has to
    // be put back.
    testsupport::execute({"update mov_nf_comercio set st_omitir_vl_servico = 'N' where id_nf_comercio = 9551"});
    PartesLayout vazias = PartesOSE(9552);
    const Document docVazio = GeraComposto(vazias);
    // One for the defect found and one for the services executed, the two sections left without a
    // text.
    EXPECT_EQ(colocadosServico(docVazio, "lnManuscrita1"), 2);
    const QString vazio = texto(vazias, QStringLiteral("ose_vazio"));
    emOrdem(vazio, {"Serviços Solicitados:", "Defeito Encontrado:", "Materiais Utilizados:", "Serviços Executados:"});
    // Without lines a table disappears whole, caption and subtotal included, instead of printing a
    // zero.
    ausentes(vazio, {"Serviços Previstos", "Materiais Previstos", "Sub-total ="});
}

TEST_F(ImpressaoServicos, ORS1ChainsItsFiveReports)
{
    // The context is read apart from the parts and handed to them, which lets a caller change it
    // in between, as the ORS2 test does.
    const ContextoVisita contexto = LeContextoVisita(9551);
    PartesLayout partes = PartesVisita(9551, ModeloVisita::ORS1, contexto);
    // Stops the test on any other count: the static_cast below is not checked at run time and
    // relies on the last part being the one that holds the observations.
    ASSERT_EQ(partes.size(), 5u);
    // Five lines of observations grow the frame by 45 units.
    EXPECT_EQ(static_cast<TfrmOrcamentoVisitaTecnica2&>(*partes.back()).crescimentoObservacoes, 45);
    const QString t = texto(partes, QStringLiteral("ors1"));
    // The same service and parts as in OSE, but with prices in two decimals. The grand total is
    // 30,00 + 150,50 = 180,50.
    emOrdem(t, {"Empresa Modelo Ltda",
                "Para: Agro Gama Ltda",
                "Código: 310",
                "Rua Faturamento Nº 10, Bloco A - Centro",
                "Campinas - SP",
                "CEP: 13010-200",
                "CNPJ : 11.222.333/0001-81",
                "I.E : 999888",
                "A / C: Joana",
                "SEPARACAO - 1 - Nº 4321",
                "Emissão: 10/03/2025",
                "Descrição do Equipamento Bomba dagua",
                "Modelo: BX-1",
                "Voltagem: 220V",
                "Defeito Reclamado ( Sintoma ):",
                "Nao liga",
                "Defeito Encontrado ( Causa ):",
                "Capacitor queimado",
                "Descrição do Equipamento Motor eletrico",
                "Ruido alto",
                "Peças a Serem Substituídas:",
                "Código Descrição Unid. Qtde Preço Unit. Preço Total",
                "P5 Produto Echo UN 2,000 10,50 21,00",
                "P4 Produto Delta UN 1,000 9,00 9,00",
                "Sub-Total de Peças: 30,00",
                "Serviço Executado ( Ação ):",
                "S9 Reparo geral HR",
                "75,25 150,50",
                "Especificações Técnicas:",
                "Inclui teste",
                "Sub-Total de Serviços: 150,50",
                "VALOR TOTAL: 180,50",
                "Observações:",
                "Condições de Pagto: 30/60 DIAS",
                "Garantia dos Serviços: 90 dias.",
                "Validade deste Orçamento: 15 dias.",
                "Estamos à sua disposição para os esclarecimentos que se",
                "Vendedor Um",
                "Obs: Retornar via fax aprovação do orçamento devidamente assinado e com carimbo do CNPJ."});
    // The discount is zero, so its line is left out. The second equipment has a complaint but no
    // defect found, which is why that caption may appear only once.
    ausentes(t, {"Valor do Desconto:", "Defeito Encontrado ( Causa ): Ruido"});
    EXPECT_EQ(ocorrenciasServico(t, "Defeito Encontrado ( Causa ):"), 1);
}

TEST_F(ImpressaoServicos, ORS1LeavesOutEmptySectionsAndReadsANaturalPerson)
{
    const ContextoVisita contexto = LeContextoVisita(9552);
    // Comes from st_omitir_vl_servico = 'S' on the document.
    EXPECT_TRUE(contexto.omitirPrecoServico);
    PartesLayout partes = PartesVisita(9552, ModeloVisita::ORS1, contexto);
    // Four lines do not grow the frame.
    EXPECT_EQ(static_cast<TfrmOrcamentoVisitaTecnica2&>(*partes.back()).crescimentoObservacoes, 0);
    const QString t = texto(partes, QStringLiteral("ors1_vazio"));
    // No billing address: its lines stay blank.
    ausentes(t, {"Nº ,", "CEP: -"});
    // The line break right after a caption proves that nothing follows it: a warranty of 0 and a
    // null validity both print blank, not "0 dias.". The total, in contrast, does print its zero.
    emOrdem(t, {"Para: Maria Delta", "CPF : 123.456.789-09", "RG : MG123", "VALOR TOTAL: 0,00",
                "Garantia dos Serviços:\n", "Validade deste Orçamento:\n"});
    ausentes(t, {"Descrição do Equipamento", "Peças a Serem", "Serviço Executado", "CNPJ :", "Serviços: 0", " dias."});
}

TEST_F(ImpressaoServicos, ObservationLinesBreakAtEachLineBreakAndPast38Characters)
{
    // The result counts breaks, not lines. 200 characters fill five widths of 38 (190) and leave
    // 10, so five breaks; 38 still fit and give none, 39 give one. A CR LF pair counts once and a
    // break at the very end counts too, so five ended lines give 5 and "a\nb\nc\nd" gives 3.
    const struct {
        QString texto;
        int linhas;
    } casos[] = {
        {QString(200, QLatin1Char('x')), 5}, {QString(38, QLatin1Char('x')), 0},
        {QString(39, QLatin1Char('x')), 1},  {QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\n"), 5},
        {QStringLiteral("a\nb\nc\nd"), 3},   {QString(), 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LinhasObservacoes(c.texto), c.linhas) << c.texto.size();
}

TEST_F(ImpressaoServicos, ORS2PrintsHeadingEquipmentAndTotalsWithTheFormsLookups)
{
    // Not const, unlike in the ORS1 tests, because the payment plan and the freight type are set
    // by hand before the parts are built.
    ContextoVisita contexto = LeContextoVisita(9551);
    // This entry stands for no plan and must print as a blank. It also replaces the document's own
    // terms, the 30/60 DIAS that ORS1 shows.
    contexto.planoPagto = QStringLiteral("<NENHUM>");
    contexto.tipoFrete = QStringLiteral("FOB");
    PartesLayout partes = PartesVisita(9551, ModeloVisita::ORS2, contexto);
    ASSERT_EQ(partes.size(), 3u);
    const QString t = texto(partes, QStringLiteral("ors2"));
    // The title takes the type's own print name.
    emOrdem(t, {"Para: Agro Gama Ltda", "PEDIDO DE VENDA - 1 - Nº 4321", "Descrição do Equipamento Bomba dagua",
                "Total: 180,50", "Plano de Pagto:\n", "Tipo de Frete: FOB", "Validade deste Orçamento: 15 dias.",
                "Declaro estar de acordo com as condições acima."});
    ausentes(t, {"Peças a Serem", "Serviço Executado", "30/60 DIAS", "Obs: Retornar via fax"});
}

TEST_F(ImpressaoServicos, OS2PrintsTwoCopiesTheFinalTextUnderTheFirstOnly)
{
    // Two equipment lines, no items and a final text on the document's type: the count of each
    // text then tells whether it belongs to one copy or to both.
    testsupport::execute({"update tab_nat_operacao set tx_final = 'Garantia de 90 dias' where id_nat_operacao = 9211",
                          "delete from mov_nf_comercio_item where id_nf_comercio = 9552",
                          "insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, ds_produto, "
                          "tx_defeito_cliente) values (95521, 9552, 'Furadeira', 'Nao gira')",
                          "insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, ds_produto, "
                          "tx_defeito_cliente) values (95522, 9552, 'Serra', 'Sem corte')"});
    ComposicaoOS2 c = MontaOS2(9552);
    // Lists the printing sequence, one pair of names for each of the two copies.
    EXPECT_EQ(c.nomes, (QStringList{"OS2", "OS2_2", "OS2", "OS2_2"}));
    const Document doc = platform::report::renderComposite(c.ordem);
    const QString pdf = arquivo(QStringLiteral("os2"));
    // The composition has its own order of parts, so the PDF is written here instead of going
    // through texto. Collapsing the white space afterwards lets a phrase match even where the page
    // broke it over two lines.
    doc.writePdf(pdf);
    const QString t = testsupport::pdfText(pdf).simplified();
    EXPECT_EQ(ocorrenciasServico(t, "Garantia de 90 dias"), 1);
    EXPECT_EQ(ocorrenciasServico(t, "Defeito Reclamado: Nao gira"), 2) << t.toStdString();
    // With items the parts come after each copy's equipment.
    ComposicaoOS2 comItens = MontaOS2(9551);
    // The part that comes in with the items, OS2_3, stands between the equipment and the closing,
    // in both copies.
    EXPECT_EQ(comItens.nomes, (QStringList{"OS2", "OS2_3", "OS2_2", "OS2", "OS2_3", "OS2_2"}));
    // The type is shared by all documents of the suite, so a final text left there would stay with
    // all of them.
    testsupport::execute({"update tab_nat_operacao set tx_final = null where id_nat_operacao = 9211"});
}

TEST_F(ImpressaoServicos, OS2SecondCopySharesTheSheetWhenTheFirstEndsWithin140mm)
{
    // The first copy's end is moved by the height of its opening text.
    const struct {
        int fimPrimeiraMm;
        int paginas;
    } casos[] = {{120, 1}, {150, 2}};
    // One end on each side of the 140 mm limit: 120 mm leaves room for the second copy on the
    // sheet, 150 mm sends it to a second page.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fimPrimeiraMm);
        ComposicaoOS2 c = MontaOS2(9545);  // no equipment nor items: only the closing prints
        auto& fecho = static_cast<TfrmImpressaoOS2_2&>(*c.partes.back());
        // The closing starts at the top margin (10 mm); its fixed bands take
        // the rest up to the wanted end.
        int fixas = 0;
        // Adds up the bands whose height stays as it is. The title is left out because it is the
        // one to be resized, and the summary is not part of the sum.
        for (const auto& b : fecho.qr.bands())
            if (b->kind != platform::report::BandKind::Summary && b->kind != platform::report::BandKind::Title)
                fixas += b->height;
        // For an end at 120 mm: 1200 units less the margin of 100 leaves 1100, and the title takes
        // what the fixed bands do not use of it.
        fecho.qr.band(platform::report::BandKind::Title)->height = caso.fimPrimeiraMm * 10 - 100 - fixas;
        fecho.poe("TX_INFORMACAO_IMPRESSAO", QString());
        const Document doc = platform::report::renderComposite(c.ordem);
        EXPECT_EQ(doc.pageCount(), caso.paginas);
        if (caso.paginas == 1) {
            // The second copy's title band starts 15,9 mm under the first's end.
            qreal segunda = -1;
            // The position starts at -1, so the check below fails if no second copy is found. The
            // name is compared before the counter is raised, so only elements with that name count
            // and the second one gives the position.
            int vistos = 0;
            for (const auto& item : doc.pages[0])
                if (item.element->name == QLatin1String("TX_INFORMACAO_IMPRESSAO") && ++vistos == 2)
                    segunda = item.rect.top();
            // For 120 mm: 1200 + 159 = 1359 for the start of the band, plus 5 for the place of the
            // element within it, 1364 in all.
            EXPECT_NEAR(segunda, caso.fimPrimeiraMm * 10 + 159 + 5, 1);
        }
    }
}

TEST_F(ImpressaoServicos, OS1TakesFourTimesTheModelsMarginAndBreaksTheComplaint)
{
    // The margin belongs to the document model and a document reaches it through its type, so the
    // type has to point to the new model first.
    testsupport::execute(
        {"insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, "
         "qt_max_parcela, tp_impressora, qt_copias, id_tp_documento, vl_margem_superior) values (9541, "
         "'OSX1', 'Ordem 1', 0, 0, 'L', 1, 1, 5)",
         "update tab_nat_operacao set id_modelo_doc = 9541 where id_nat_operacao = 9211"});
    const struct {
        int margem;
        int topo;
    } casos[] = {{5, 200}, {0, 100}};
    // A margin of 5 mm gives 4 x 5 = 20 mm, or 200 units. Zero does not give zero but 100 units,
    // that is 10 mm.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.margem);
        testsupport::execute(
            {QStringLiteral("update fix_modelo_doc set vl_margem_superior = %1 where id_modelo_doc = 9541")
                 .arg(c.margem)});
        // Built again in each round, after the update, so that the parts see the margin of this
        // case.
        PartesLayout partes = PartesOS1(9551);
        EXPECT_EQ(partes.front()->qr.page.topMargin, c.topo);
        const Document doc = GeraComposto(partes);
        ASSERT_GE(doc.pageCount(), 1);
        qreal primeiro = 1e9;
        // Looks for the highest element of the page; the large starting value makes any real
        // position win.
        for (const auto& item : doc.pages[0])
            primeiro = qMin(primeiro, item.rect.top());
        EXPECT_NEAR(primeiro, c.topo + 5, 1);  // the series and number, 0,5 mm into the block
    }
    // Six blocks: four on the first page, the others 70 mm lower on the next.
    QStringList series;
    for (int k = 1; k <= 6; ++k)
        series << QStringLiteral("insert into mov_nf_comercio_serie (id_nf_comercio_serie, id_nf_comercio, ds_produto, "
                                 "tx_defeito_cliente) values (%1, 9545, 'Item %2', 'Defeito %2')")
                      .arg(95450 + k)
                      .arg(k);
    // Document 9545 had no equipment until now, so these six lines are its only blocks.
    testsupport::execute(series);
    {
        PartesLayout seis = PartesOS1(9545);
        const Document doc = GeraComposto(seis);
        // Checked before the second page is read by index. Its expected top, 100 + 700 + 5 = 805,
        // relies on the loop above ending with margin 0; another last case would move it.
        ASSERT_EQ(doc.pageCount(), 2);
        qreal topo = 1e9;
        for (const auto& item : doc.pages[1])
            topo = qMin(topo, item.rect.top());
        EXPECT_NEAR(topo, 100 + 700 + 5, 1);  // the model margin is 0 by now
    }
    // Other tests count on 9545 being empty, such as the OS2 one in which only the closing prints.
    testsupport::execute({"delete from mov_nf_comercio_serie where id_nf_comercio = 9545"});
    const QString t = texto(PartesOS1(9551), QStringLiteral("os1"));
    emOrdem(t, {"1 - 4321", "Agro Gama Ltda", "Campinas", "SP", "Rua Faturamento, Nº 10 - Bloco A - Centro",
                "Bomba dagua", "S-100", "Joana", "Nao liga", "Motor eletrico", "Ruido alto"});
    // Detaches the model from the type that all the documents here use, so its margin does not
    // reach other reports.
    testsupport::execute({"update tab_nat_operacao set id_modelo_doc = null where id_nat_operacao = 9211"});

    // The text has 650 characters, while the four lines hold at most 3 x 140 + 100 = 520, so it
    // cannot fit whole and all four lines are needed.
    const QString longo = QStringLiteral("Aparelho com acentuação ") + QString(60, QLatin1Char('x')) +
                          QStringLiteral(" fim\r\n") + QStringLiteral("palavra ").repeated(70);
    const QStringList linhas = LinhasReclamacaoOS1(longo);
    ASSERT_EQ(linhas.size(), 4);
    // The last line is shorter than the other three.
    const int limites[] = {140, 140, 140, 100};
    for (int k = 0; k < 4; ++k)
        EXPECT_LE(linhas[k].size(), limites[k]) << k;
    // The accents are dropped ("acentuacao"), and the check after it shows that the line break
    // within the complaint does not survive either.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Aparelho com acentuacao xxx")));
    EXPECT_FALSE(linhas.join(QLatin1Char(' ')).contains(QLatin1Char('\n')));
    for (const QString& l : linhas)
        EXPECT_FALSE(l.endsWith(QStringLiteral("palavr"))) << l.toStdString();  // broken between words
}

TEST_F(ImpressaoServicos, OS3PlacesBothCopiesAndOneDefectLinePerEquipment)
{
    // Each defect starts with a space, and a line feed stands between two of them but not after
    // the last.
    EXPECT_EQ(DefeitosOS3(9551), QStringLiteral(" Nao liga\n Ruido alto"));
    PartesLayout partes = PartesOS3(9551);
    const Document doc = GeraComposto(partes);
    ASSERT_EQ(doc.pageCount(), 1);
    // The number in both copies and in the receipt, at their places.
    std::vector<std::pair<qreal, qreal>> numeros;
    // Matches by prefix, because the number is printed by several elements whose names start
    // alike.
    for (const auto& item : doc.pages[0])
        if (item.element->name.startsWith(QLatin1String("NR_NOTA_FISCAL")))
            numeros.push_back({item.rect.left(), item.rect.top()});
    // The three entries are read by index below, in the order in which they were placed, so the
    // first two must be the two copies.
    ASSERT_EQ(numeros.size(), 3u);
    EXPECT_NEAR(numeros[0].first, 1553, 1);
    EXPECT_NEAR(numeros[0].second, 80 + 161, 1);
    // Both heights share the offset of 80, so the second copy lies 1638 - 161 = 1477 units, or
    // 147,7 mm, below the first.
    EXPECT_NEAR(numeros[1].second, 80 + 1638, 1);
    const QString t = texto(partes, QStringLiteral("os3"));
    // The CNPJ comes out as bare digits, unlike in ORS1, and the date 10/03/2025 is printed as
    // three separate pieces.
    emOrdem(t, {"4321", "Agro Gama Ltda", "11222333000181", "Rua Faturamento, n. 10 - Bloco A", "Centro", "Nao liga",
                "Ruido alto", "10", "03", "2025"});
    // Once in each copy; the receipt repeats the number but not the defects.
    EXPECT_EQ(ocorrenciasServico(t, "Ruido alto"), 2);
}
