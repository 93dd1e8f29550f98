#include "platform/core/Messages.h"
#include "printing/LayoutsFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/TextoComposto.h"
#include "printing/forms/UnImpressaoOC1.h"
#include "printing/forms/UnImpressaoPD3.h"
#include "printing/forms/UnImpressaoRM1.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace printing::forms;
using namespace textocomposto;
using platform::ui::Script;

namespace {

class ImpressaoListas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        layoutsfixture::cria();
        // 9471: sixty items (three pages) with specifications on the first,
        // initial and final texts; freight 0 and discount 12,50; no
        // installments.
        QStringList itens;
        for (int k = 0; k < 60; ++k)
            itens << QStringLiteral("%1:1:10").arg(9101 + k % 7);
        layoutsfixture::documento(9471, 9211, 9010,
                                  QStringLiteral("ct_especificacoes_tecnicas = 'N', vl_frete = 0, vl_desconto = 12.5, "
                                                 "vl_produtos = 600, vl_total_nf = 587.5, ds_nosso_pedido = 'NP-5', "
                                                 "tx_informacao_impressao = 'Entregar na portaria'"),
                                  itens);
        // 9472: no series, no number; specifications shown.
        layoutsfixture::documento(9472, 9211, 9010,
                                  QStringLiteral("ds_serie_nf = null, nr_nota_fiscal = null, ct_especificacoes_tecnicas = "
                                                 "'S'"),
                                  {QStringLiteral("9101:1:10")});
        // OC1: line totals 0,50 and 1.234,50, values all zero.
        layoutsfixture::documento(9481, 9211, 9010,
                                  QStringLiteral("id_end_faturamento = 9611, vl_frete = 0, vl_seguro = 0, vl_out_despesas = "
                                                 "0, vl_ipi = 0, vl_desconto = 0, vl_produtos = 1235, vl_total_nf = 1235"),
                                  {QStringLiteral("9101:1:0.5"), QStringLiteral("9102:1:1234.5")});
        // PD3: addresses 7 (delivery), 9 (billing) and 12 (collection) of
        // addressee 9013; weight 1234,6; no products; freight 0, discount 5.
        layoutsfixture::documento(9491, 9211, 9013,
                                  QStringLiteral("id_end_faturamento = 9, vl_total_peso_liq = 1234.6, vl_frete = 0, "
                                                 "vl_desconto = 5, vl_total_nf = 45, vl_servico = 50"),
                                  {});
        layoutsfixture::documento(9492, 9211, 9013, QStringLiteral("id_end_faturamento = 9, vl_total_peso_liq = 0"),
                                  {QStringLiteral("9101:2:10")});
        testsupport::execute({
            "update mov_nf_comercio_item set tx_especificacoes = 'Aco inox 304' where id_nf_comercio_item in (947100, "
            "947200)",
            "update tab_nat_operacao set tx_inicial = 'Segue a lista solicitada.', tx_final = 'Obrigado pela "
            "preferencia.' where id_nat_operacao = 9211",
            "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, ds_cargo, no_fone, nm_e_mail, "
            "st_contato_comercial) values (9705, 9004, 'Comprador Zeta', 'Compras', '(19) 3333-2222', "
            "'zeta@modelo.com.br', 'S')",
            "insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf) values (9013, "
            "'Cliente Teta', 'Teta', '313', '11222333000181')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
            "nm_bairro, st_fatura, st_entrega, st_cobranca) values (7, 9013, '01310100', 9502, 'Rua Sete', '7', "
            "'Centro', 'N', 'S', 'N')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
            "nm_bairro, st_fatura, st_entrega, st_cobranca) values (9, 9013, '01310900', 9502, 'Rua Nove', '9', "
            "'Centro', 'S', 'N', 'N')",
            "insert into cad_end_pessoa (id_end_pessoa, id_pessoa, no_cep, id_cidade, nm_logradouro, ds_numero, "
            "nm_bairro, st_fatura, st_entrega, st_cobranca) values (12, 9013, '01311200', 9502, 'Rua Doze', '12', "
            "'Centro', 'N', 'N', 'S')",
            "insert into tab_grupo_servico (id_grupo_servico, nm_grupo_servico) values (9990, 'Geral')",
            "insert into tab_servico (id_servico, cd_servico, nm_servico, ds_servico_nf, id_grupo_servico, "
            "ds_unidade) values (9991, 'S1', 'Montagem', 'Montagem', 9990, 'HR')",
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, "
            "qt_servico, vl_unitario, vl_total_servico) values (9993, 9491, 9991, 'Montagem', 2, 25, 50)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        printing::contextoImpressao() = printing::ContextoImpressao{};
        printing::contextoImpressao().NmImpressao = QStringLiteral("LISTA");
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
};

TEST(TituloListaItens, SeriesAndNumberOnlyWhenThere)
{
    EXPECT_EQ(TituloListaItens("LISTA", "1", "345", false), QStringLiteral("LISTA - 1 - Nº 345"));
    EXPECT_EQ(TituloListaItens("LISTA", "1", "345", true), QStringLiteral("LISTA - Série 1 - Nº 345"));
    EXPECT_EQ(TituloListaItens("LISTA", "", "", true), QStringLiteral("LISTA"));
}

TEST_F(ImpressaoListas, ThreePagesCarryTheHeadingOnceAndTheFooterOnAll)
{
    for (ModeloListaItens modelo : {ModeloListaItens::RM1, ModeloListaItens::CT1, ModeloListaItens::OC2}) {
        SCOPED_TRACE(int(modelo));
        int paginas = 0;
        const QString nome = QStringLiteral("lista_%1").arg(int(modelo));
        const QString t = texto(PartesListaItens(9471, modelo), nome, &paginas);
        ASSERT_EQ(paginas, 3);
        const QString p1 = testsupport::pdfPageText(arquivo(nome), 1);
        for (int p = 1; p <= 3; ++p) {
            const QString pagina = testsupport::pdfPageText(arquivo(nome), p);
            EXPECT_EQ(pagina.contains(QStringLiteral("Empresa Modelo Ltda")), p == 1) << p;
            EXPECT_EQ(pagina.contains(QStringLiteral("Segue a lista solicitada.")), p == 1) << p;
            EXPECT_EQ(pagina.contains(QStringLiteral("Emissão:")), p == 1) << p;
            if (modelo != ModeloListaItens::OC2)
                EXPECT_TRUE(pagina.contains(QStringLiteral("Página"))) << p;
        }
        EXPECT_TRUE(p1.contains(modelo == ModeloListaItens::OC2 ? QStringLiteral("LISTA - Série 1 - Nº 4321")
                                                               : QStringLiteral("LISTA - 1 - Nº 4321")));
        EXPECT_TRUE(t.contains(QStringLiteral("60 Produto")));
        // RM1 prints the product's technical text only with the document's flag;
        // the others always print it.
        EXPECT_EQ(t.contains(QStringLiteral("Aco inox 304")), modelo != ModeloListaItens::RM1);
        if (modelo == ModeloListaItens::OC2) {
            emOrdem(t, {"Valor Desconto: 12,50", "Valor Produtos: 600,00", "Valor Total: 587,50",
                        "Nossa Referência: NP-5", "Data Entrega Real: _____/_____/__________", "Informações Adicionais:",
                        "Entregar na portaria", "Obrigado pela preferencia.", "Comprador Zeta"});
            ausentes(t, {"Valor do Frete:", "Condições de Pagamento:"});
        } else {
            emOrdem(t, {"Informações Adicionais:", "Entregar na portaria", "Obrigado pela preferencia."});
        }
    }
}

TEST_F(ImpressaoListas, RM1PrintsSpecificationsWithTheFlagAndTheBareTitle)
{
    const QString t = texto(PartesListaItens(9472, ModeloListaItens::RM1), QStringLiteral("rm1_9472"));
    emOrdem(t, {"LISTA Emissão: 10/03/2025", "1 Produto Gamma", "Especificações Técnicas:", "Aco inox 304",
                "Cliente: Agro Gama", "Requisitante: Joana"});
    ausentes(t, {"LISTA -"});
}

TEST_F(ImpressaoListas, OC1PrintsTotalsWithoutLeadingZeroAndAllZeroValues)
{
    const QString t = texto(PartesOC1(9481), QStringLiteral("oc1_9481"));
    emOrdem(t, {"LISTA Nº 4321 Emissão: 10/03/2025", "Fornecedor: Agro Gama Ltda Código: 9010",
                "Endereço: Rua Faturamento,10 Bloco A - Centro", "Campinas - SP CEP:13010-200", "Produtos",
                "Produto Gamma", "P7 UN 1,000 0,5000 ,50 0,00", "Produto Foxtrot", "P6 UN 1,000 1.234,5000 1.234,50",
                "Valor do Frete: 0,00", "Valor Desconto: 0,00", "Valor Total: 1.235,00",
                "Autorizo a compra destes produtos nas condições acima descritas.", "Vendedor Um"});
}

TEST_F(ImpressaoListas, OC1CompanyPhotoReplacesTheBlockOnItemPages)
{
    const QString dados = QDir(pasta()).filePath(QStringLiteral("dados_oc1"));
    QDir(dados).mkpath(QStringLiteral("Pessoas"));
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(QDir(dados).filePath(QStringLiteral("Pessoas/1.JPG")), "JPG");
    shared::setServerIniSource([dados] { return QDir(dados).filePath(QStringLiteral("servidor.ini")); });
    testsupport::execute({"update cad_pessoa set ct_empresa = 'S' where id_pessoa = 9001"});
    const PartesLayout partes = PartesOC1(9481);
    EXPECT_FALSE(partes[1]->el("lblEmpresaNome")->visible);
    EXPECT_TRUE(partes[1]->el("imgCabecalho")->visible);
    EXPECT_TRUE(partes[0]->el("lblEmpresaNome")->visible) << "the heading keeps its block";
    testsupport::execute({"update cad_pessoa set ct_empresa = 'N' where id_pessoa = 9001"});
    EXPECT_TRUE(PartesOC1(9481)[1]->el("lblEmpresaNome")->visible);
}

TEST_F(ImpressaoListas, PD3ShowsTheBillingAddressWeightAndSkipsEmptySections)
{
    const QString t = texto(PartesPD3(9491), QStringLiteral("pd3_9491"));
    emOrdem(t, {"Para: Cliente Teta Código: 313", "Rua Nove, 9 - Centro - São Paulo - SP CEP: 01.310-900",
                "Entrega: Rua Sete, 7 - Centro - São Paulo - SP", "Série: 1 Nº: 4321 Emissão: 10/03/2025 LISTA",
                "Serviços:", "Montagem 2,00 50,00", "Total de Serviços: 50,00", "Valor Desconto: 5,00",
                "Valor Total: 45,00"});
    ausentes(t, {"Produtos:", "Peso Total:", "Valor do Frete:"});
    const QString comProdutos = texto(PartesPD3(9492), QStringLiteral("pd3_9492"));
    emOrdem(comProdutos, {"Produtos:", "P7 Produto Gamma UN 2,000 10,0000 20,00", "Peso Total:"});
    ausentes(comProdutos, {"Serviços:", "Kg"});
    EXPECT_EQ(PesoTotalPD3(platform::Decimal::fromSql(QStringLiteral("1234.6"))), QStringLiteral("1.235 Kg"));
    EXPECT_EQ(PesoTotalPD3(platform::Decimal()), QString());
}

}  // namespace
