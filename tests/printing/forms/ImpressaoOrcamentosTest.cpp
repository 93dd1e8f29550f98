#include "platform/core/Messages.h"
#include "printing/LayoutsFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/forms/TextoComposto.h"
#include "printing/forms/UnImpressaoOR4.h"
#include "printing/forms/UnImpressaoOR5.h"
#include "printing/forms/UnImpressaoOR6.h"

#include <gtest/gtest.h>

using namespace printing::forms;
using namespace textocomposto;
using platform::ui::Script;

namespace {

PartesLayout sozinho(std::unique_ptr<ParteLayout> p)
{
    PartesLayout partes;
    partes.push_back(std::move(p));
    return partes;
}

class ImpressaoOrcamentos : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        layoutsfixture::cria();
        QStringList s;
        // OR4: empty series, a kit of 2 (items 1 and 2), a kit counted 0
        // (item 3), the observations grouping them; 9432 omits the codes.
        layoutsfixture::documento(9431, 9212, 9010,
                                  QStringLiteral("ds_serie_nf = '', vl_produtos = 80, vl_desconto = 5, vl_total_nf = 75, "
                                                 "st_omitir_cod_fab = 'N', tx_informacao_impressao = 'Entrega em 10 dias'"),
                                  {QStringLiteral("9101:2:10"), QStringLiteral("9102:1:30"), QStringLiteral("9103:1:30")});
        layoutsfixture::documento(9432, 9212, 9010, QStringLiteral("st_omitir_cod_fab = 'S'"), {QStringLiteral("9101:1:10")});
        s << "update mov_nf_comercio_item set no_kit = 1, qt_kit = 2, ds_observacoes = 'Sala' where id_nf_comercio = "
             "9431 and no_item in (1, 2)"
          << "update mov_nf_comercio_item set no_kit = 2, qt_kit = 0, ds_observacoes = 'Sala' where id_nf_comercio = "
             "9431 and no_item = 3"
          << "update cad_produto set cd_produto_fab = 'FAB-77' where id_produto = 9101"
          << "update cad_pessoa set ct_represent = 'S' where id_pessoa = 9004";
        // OR5: twelve items (two pages), one with 5 days, blank information.
        QStringList itens;
        for (int k = 0; k < 12; ++k)
            itens << QStringLiteral("%1:1:10").arg(9101 + k % 7);
        layoutsfixture::documento(9441, 9212, 9010,
                                  QStringLiteral("vl_produtos = 120, vl_icms_subst = 0, vl_total_nf = 120, "
                                                 "tx_informacao_impressao = '  '"),
                                  itens);
        s << "update mov_nf_comercio_item set qt_dias_prazo_entrega = 5 where id_nf_comercio_item = 944100";
        // OR6: categories C, C, R with DIFAL; C, I; none. Three
        // installments; the delivery address is the billing one.
        layoutsfixture::documento(9451, 9212, 9011,
                                  QStringLiteral("vl_produtos = 30, vl_total_nf = 30, vl_desconto = 0"),
                                  {QStringLiteral("9101:1:10"), QStringLiteral("9102:1:10"), QStringLiteral("9103:1:10")});
        layoutsfixture::documento(9452, 9212, 9011, QString(), {QStringLiteral("9101:1:10"), QStringLiteral("9102:1:10")});
        layoutsfixture::documento(9453, 9212, 9011, QString(), {QStringLiteral("9101:1:10")});
        s << "update mov_nf_comercio_item set ct_revendedor = 'C', vl_icms_uf_dest = 1.5 where id_nf_comercio = 9451 and "
             "no_item in (1, 2)"
          << "update mov_nf_comercio_item set ct_revendedor = 'R', vl_icms_uf_dest = 1 where id_nf_comercio = 9451 and "
             "no_item = 3"
          << "update mov_nf_comercio_item set ct_revendedor = 'C' where id_nf_comercio = 9452 and no_item = 1"
          << "update mov_nf_comercio_item set ct_revendedor = 'I' where id_nf_comercio = 9452 and no_item = 2"
          << "update cad_end_pessoa set st_fatura = 'S', st_entrega = 'S' where id_end_pessoa = 9614"
          // The seller's commercial contact, after its main one.
          << "insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, nm_e_mail, "
             "st_contato_comercial) values (9705, 9004, 'Vendas', '(19) 97777-0005', 'vendas@modelo.com.br', 'S')"
          << layoutsfixture::parcela(9461, 9451, "1/3", "10", "2025-04-10", 9902)
          << layoutsfixture::parcela(9462, 9451, "2/3", "10", "2025-05-10", 9902)
          << layoutsfixture::parcela(9463, 9451, "3/3", "10", "2025-06-10", 9902);
        testsupport::execute(s);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        printing::contextoImpressao() = printing::ContextoImpressao{};
        printing::contextoImpressao().NmImpressao = QStringLiteral("ORCAMENTO");
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static PartesLayout or4(int id)
    {
        auto l = std::make_unique<TfrmRelatorioOrcamento4>();
        l->Abre(id);
        return sozinho(std::move(l));
    }
    static PartesLayout or5(int id)
    {
        auto l = std::make_unique<TfrmImpressaoOR5>();
        l->Abre(id);
        return sozinho(std::move(l));
    }
};

TEST(ValorUnitarioKit, DividesByTheKitsAndLeavesNoKitsEmpty)
{
    EXPECT_EQ(ValorUnitarioKit(platform::Decimal::fromInt64(50), 2), QStringLiteral("25,00"));
    EXPECT_EQ(ValorUnitarioKit(platform::Decimal::fromInt64(30), 0), QString());
    EXPECT_EQ(ValorUnitarioKit(platform::Decimal::fromInt64(30), -1), QString());
}

TEST(FinalidadeMercadorias, MajorityLineThenTheExceptions)
{
    using printing::FinalidadeItem;
    const QString abertura = QStringLiteral("Conforme informado pelo comprador, estas mercadorias tem por finalidade ");
    struct Caso {
        std::vector<FinalidadeItem> itens;
        QStringList linhas;
    };
    const Caso casos[] = {
        {{{1, "C"}, {2, "C"}, {3, "R"}},
         {abertura + "o Consumo Final.", "Exceto o(s) item(ns) 3 que tem por finalidade a Revenda."}},
        {{{1, "C"}, {2, "I"}},
         {abertura + QString::fromUtf8("a Industrialização."),
          "Exceto o(s) item(ns) 1 que tem por finalidade o Consumo Final."}},
        {{{1, ""}, {2, "X"}}, {abertura + "a Revenda."}},
        {{}, {abertura + "a Revenda."}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FinalidadeMercadorias(c.itens), c.linhas);
}

TEST_F(ImpressaoOrcamentos, OR4GroupsByObservationAndKitWithSubtotals)
{
    const QString t = texto(or4(9431), QStringLiteral("or4_9431"));
    emOrdem(t, {"ORCAMENTO - - Nº 4.321", "Cliente: 310 - Agro Gama Ltda", "Data Emissão: 10/03/2025",
                "Data Validade: 25/03/2025", "Cod.Fabric. Código Descrição Qtd", "Sala", "Kit: 1",
                "FAB-77 P7 Produto Gamma 2,000", "P6 Produto Foxtrot 1,000",
                "Total do Kit Qtde de Kits: 2 Valor Unitário: 25,00 Valor Total: 50,00", "Kit: 2", "Produto Echo",
                "Total do Kit Qtde de Kits: 0 Valor Unitário: Valor Total: 30,00", "Qtde Total de Kits: 2",
                "Total Produtos: 80,00", "Desconto: 5,00", "Total Geral: 75,00", "Condições de Pagamento: 30/60 DIAS",
                "Entrega em 10 dias", "Vendedor: Vendedor Fone: (19)- 9888-0004"});
    const QString sem = texto(or4(9432), QStringLiteral("or4_9432"));
    ausentes(sem, {"Cod.Fabric.", "FAB-77"});
}

TEST_F(ImpressaoOrcamentos, OR5CountsPagesAndSaysISVP)
{
    int paginas = 0;
    const QString t = texto(or5(9441), QStringLiteral("or5_9441"), &paginas);
    ASSERT_EQ(paginas, 2);
    emOrdem(t, {"ORCAMENTO", "Página: 1/2", "Cliente: Agro Gama Ltda", "Endereço: Rua Faturamento, Nº 10, Bloco A, Centro",
                "Item Descrição Preço Unit. R$ Valor R$ ICM/ST Qtde Prazo Entrega Preço Total R$ Valor Total R$",
                "5 dias", "ISVP", "Página: 2/2", "Total de Produtos R$ 120,00", "Valor Total R$ 120,00",
                "Prazo de Entrega: Conforme coluna Prazo", "Validade de Proposta: 15 dias"});
    EXPECT_EQ(t.count(QStringLiteral("ISVP")), 11);
    ausentes(t, {"OBSERVAÇÕES IMPORTANTES:"});
}

TEST(FcMontaEndereco, BuildsFromWhatThereIs)
{
    EXPECT_EQ(FcMontaEndereco("Rua A", "10", "Centro", "Sala 2"), QStringLiteral("Rua A, Nº 10, Sala 2, Centro"));
    EXPECT_EQ(FcMontaEndereco("", "10", "", ""), QStringLiteral("Nº 10"));
    EXPECT_EQ(FcMontaEndereco("Rua A", "", "Centro", ""), QStringLiteral("Rua A, Nº , Centro"));
}

TEST_F(ImpressaoOrcamentos, OR6ItemsPurposeDifalAndTwoColumnInstallments)
{
    int paginas = 0;
    const QString t = texto(PartesOR6(9451), QStringLiteral("or6_9451"), &paginas);
    emOrdem(t, {"ORCAMENTO - Série 1 - Nº 4.321", "Cliente: Maria Delta CPF: 123.456.789-09",
                "Endereço: Rua Sem Uso, Nº 5 -", "Item Foto Descrição", "P7 - Produto Gamma", "Valor Produtos: 30,00",
                "Valor DIFAL: 4,00", "VALOR TOTAL 34,00",
                "Conforme informado pelo comprador, estas mercadorias tem por finalidade o Consumo Final.",
                "Exceto o(s) item(ns) 3 que tem por finalidade a Revenda.", "CONDIÇÕES PARA PAGTO",
                "1/3 10,00 10/04/25 BOLETO 2/3 10,00 10/05/25 BOLETO", "3/3 10,00 10/06/25 BOLETO",
                "INFORMAÇÕES COMPLEMENTARES", "Validade deste Documento: 15 dias", "APROVAÇÃO -"});
    ausentes(t, {"Entrega: Rua", "saldo do cliente", "Desconto:", "rep@modelo.com.br", "(19) 9888-0004"});
    // The seller signs with the e-mail and phone of the commercial contact,
    // the messaging-app picture beside the phone.
    emOrdem(t, {"vendas@modelo.com.br", "(19) 97777-0005"});
    {
        TfrmOrcamentoOR6_2 condicoes;
        condicoes.Abre(9451);
        const platform::report::Element* marca = condicoes.el("imgMensageiro");
        const platform::report::Element* fone = condicoes.el("qrlFoneVendedor");
        ASSERT_TRUE(marca && fone);
        EXPECT_FALSE(marca->image.isNull());
        EXPECT_EQ(marca->y, fone->y);
        EXPECT_LE(marca->x + marca->width, fone->x);
    }
    // The installments' columns line up in the fixed-pitch memo.
    const QStringList linhas = testsupport::pdfText(arquivo(QStringLiteral("or6_9451"))).split(QLatin1Char('\n'));
    const QStringList pares = linhas.filter(QStringLiteral("10/04/25"));
    const QStringList sozinha = linhas.filter(QStringLiteral("10/06/25"));
    ASSERT_EQ(pares.size(), 1);
    ASSERT_EQ(sozinha.size(), 1);
    EXPECT_EQ(pares[0].indexOf(QStringLiteral("10/04/25")), sozinha[0].indexOf(QStringLiteral("10/06/25")));
    const QString industria = texto(PartesOR6(9452), QStringLiteral("or6_9452"));
    emOrdem(industria, {"finalidade a Industrialização.", "Exceto o(s) item(ns) 1 que tem por finalidade o Consumo Final."});
}

}  // namespace
