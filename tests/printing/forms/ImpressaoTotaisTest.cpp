#include "platform/core/Messages.h"
#include "printing/LayoutsFixture.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/TextoComposto.h"
#include "printing/forms/UnImpressaoOC1.h"
#include "printing/forms/UnImpressaoOR1.h"
#include "printing/forms/UnImpressaoOR3.h"
#include "printing/forms/UnImpressaoOR4.h"
#include "printing/forms/UnImpressaoOR5.h"
#include "printing/forms/UnImpressaoOR6.h"
#include "printing/forms/UnImpressaoPD1.h"
#include "printing/forms/UnImpressaoPD2.h"
#include "printing/forms/UnImpressaoPD3.h"
#include "printing/forms/UnImpressaoPD4.h"
#include "printing/forms/UnImpressaoPD6.h"
#include "printing/forms/UnImpressaoRM1.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace printing::forms;
using namespace textocomposto;
using platform::ui::Script;

namespace {

// The text of a single-report layout, read back as the composite ones are.
QString textoRelatorioTotais(TfrmRelatorioPadrao& layout, const QString& nome)
{
    const QString pdf = arquivo(nome);
    layout.SalvaPdf(pdf);
    QStringList linhas;
    for (const QString& l : testsupport::pdfText(pdf).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            linhas << l.simplified();
    return linhas.join(QLatin1Char('\n'));
}

PartesLayout parteUnica(std::unique_ptr<ParteLayout> p)
{
    PartesLayout partes;
    partes.push_back(std::move(p));
    return partes;
}

// Every layout of an order or quote with values, as a function of the
// document that gives its text.
struct LayoutComValores {
    const char* modelo;
    std::function<QString(int, const QString&)> texto;
};

const std::vector<LayoutComValores>& layoutsComValores()
{
    static const std::vector<LayoutComValores> l = {
        {"PD1", [](int d, const QString& n) { return texto(PartesPD1(d), n); }},
        {"PD2",
         [](int d, const QString& n) {
             printing::contextoImpressao().giCodNatOperacao = 9211;
             TfrmImpressaoPD2 layout;
             layout.Abre(d);
             return textoRelatorioTotais(layout, n);
         }},
        {"PD3", [](int d, const QString& n) { return texto(PartesPD3(d), n); }},
        {"PD4",
         [](int d, const QString& n) {
             TfrmImpressaoPD4 layout;
             layout.Abre(d);
             return textoRelatorioTotais(layout, n);
         }},
        {"PD6",
         [](int d, const QString& n) {
             TfrmImpressaoPD6 layout;
             layout.Abre(d);
             return textoRelatorioTotais(layout, n);
         }},
        {"OR1", [](int d, const QString& n) { return texto(PartesOrcamento(d, ModeloOrcamento::OR1), n); }},
        {"OR2", [](int d, const QString& n) { return texto(PartesOrcamento(d, ModeloOrcamento::OR2), n); }},
        {"OR3", [](int d, const QString& n) { return texto(PartesOR3(d), n); }},
        {"OR4",
         [](int d, const QString& n) {
             auto layout = std::make_unique<TfrmRelatorioOrcamento4>();
             layout->Abre(d);
             return texto(parteUnica(std::move(layout)), n);
         }},
        {"OR5",
         [](int d, const QString& n) {
             auto layout = std::make_unique<TfrmImpressaoOR5>();
             layout->Abre(d);
             return texto(parteUnica(std::move(layout)), n);
         }},
        {"OR6", [](int d, const QString& n) { return texto(PartesOR6(d), n); }},
        {"OC1", [](int d, const QString& n) { return texto(PartesOC1(d), n); }},
        {"OC2", [](int d, const QString& n) { return texto(PartesListaItens(d, ModeloListaItens::OC2), n); }},
    };
    return l;
}

const LayoutComValores& layoutComValores(const char* modelo)
{
    for (const LayoutComValores& l : layoutsComValores())
        if (QLatin1String(l.modelo) == QLatin1String(modelo))
            return l;
    throw std::logic_error(modelo);
}

QString reaisTotais(qint64 centavos)
{
    return QStringLiteral("%1,%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

class ImpressaoTotais : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        layoutsfixture::cria();
        testsupport::execute({"insert into cad_pessoa (id_pessoa, nm_pessoa, nm_pesquisa, cd_pessoa) values (9014, "
                              "'Pessoa Sem Apelido', '  ', '314')"});
        // 9461: three products of 10,50 (63,00) with IPI 1,25 and ST 0,50
        // each, freight 5,00, insurance 1,50, other expenses 2,00, discount
        // 1,00 and a service of 80,00 whose line has no description of its
        // own: a total of 155,75. Product 9101 comes from maker 9012.
        layoutsfixture::documento(9461, 9211, 9010,
                                  QStringLiteral("id_end_faturamento = 9611, vl_produtos = 63, vl_ipi = 3.75, "
                                                 "vl_icms_subst = 1.5, vl_frete = 5, vl_seguro = 1.5, "
                                                 "vl_out_despesas = 2, vl_desconto = 1, vl_servico = 80, "
                                                 "vl_total_nf = 155.75"),
                                  {QStringLiteral("9101:1:10.5"), QStringLiteral("9102:2:10.5"),
                                   QStringLiteral("9103:3:10.5")});
        // 9462: prices of 1.234,56 and 41,70 for the parameters without a
        // value mask; its addressee has an empty search name.
        layoutsfixture::documento(9462, 9211, 9014, QStringLiteral("vl_produtos = 1317.96, vl_total_nf = 1317.96"),
                                  {QStringLiteral("9101:1:1234.56"), QStringLiteral("9102:2:41.7")});
        testsupport::execute({
            "update mov_nf_comercio_item set vl_ipi = 1.25, vl_icms_subst = 0.5, po_aliq_ipi = 12 where "
            "id_nf_comercio = 9461",
            "update cad_produto set id_fabrica = 9012 where id_produto = 9101",
            "insert into tab_grupo_servico (id_grupo_servico, nm_grupo_servico) values (9990, 'Geral')",
            "insert into tab_servico (id_servico, cd_servico, nm_servico, ds_servico_nf, id_grupo_servico, "
            "ds_unidade) values (9991, 'S1', 'Instalacao', 'Instalacao do equipamento', 9990, 'HR')",
            "insert into mov_nf_comercio_servico (id_nf_comercio_servico, id_nf_comercio, id_servico, ds_servico_nf, "
            "qt_servico, vl_unitario, vl_total_servico) values (9994, 9461, 9991, null, 2, 40, 80)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        printing::contextoImpressao() = printing::ContextoImpressao{};
        printing::contextoImpressao().NmImpressao = QStringLiteral("DOCUMENTO");
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
};

// Each layout prints the amounts its model shows, each as the document
// holds it; where the model leaves amounts out of its breakdown the
// printed total is still the document's, and `fora` says how much of it
// no printed line carries (ST and services on PD1, OR1, OR2, OC1 and OC2;
// services on PD6 and OR6; ST, insurance and other expenses on PD3; all
// but products and discount on OR4). PD2 and PD4 print ST, insurance,
// other expenses, services and IPI together as "Outras Despesas:". OR3's
// "Total Geral:" is products plus services, beside the discount and taxes,
// and the document's total is not printed.
TEST_F(ImpressaoTotais, EachLayoutPrintsItsBreakdownOfTheDocument)
{
    struct Valor {
        const char* rotulo;
        qint64 centavos;
        int sinal;  // as it enters the total; 0 printed beside it
    };
    struct Caso {
        const char* modelo;
        std::vector<Valor> linhas;
        Valor total;
        qint64 fora;
    };
    const Valor frete{"Valor do Frete:", 500, 1}, seguro{"Valor do Seguro:", 150, 1},
        outras{"Outras Despesas:", 200, 1}, ipi{"Valor IPI:", 375, 1}, produtos{"Valor Produtos:", 6300, 1},
        desconto{"Valor Desconto:", 100, -1}, total{"Valor Total:", 15575, 1};
    const std::vector<Valor> pd2 = {{"Total dos Produtos:", 6300, 1}, {"Frete:", 500, 1},
                                    {"Outras Despesas:", 8875, 1}, {"Desconto:", 100, -1}};
    const Caso casos[] = {
        {"PD1", {frete, seguro, outras, ipi, produtos, desconto}, total, 150 + 8000},
        {"PD2", pd2, total, 0},
        {"PD3",
         {{"Total de Produtos:", 6300, 1}, {"Total de Serviços:", 8000, 1}, frete, ipi, desconto},
         total,
         150 + 150 + 200},
        {"PD4", pd2, total, 0},
        {"PD6",
         {{"Sub-Total:", 6300, 1},
          {"Desconto:", 100, -1},
          {"Total IPI:", 375, 1},
          {"Total ICMS/ST:", 150, 1},
          {"Frete:", 500, 1},
          {"Outras Despesas:", 350, 1}},
         {"TOTAL:", 15575, 1},
         8000},
        {"OR1", {frete, seguro, outras, produtos, ipi, desconto}, total, 150 + 8000},
        {"OR2", {frete, seguro, outras, produtos, ipi, desconto}, total, 150 + 8000},
        {"OR3",
         {{"Total Produtos:", 6300, 1},
          {"Total Serviços:", 8000, 1},
          {"Descontos:", 100, 0},
          {"Total IPI:", 375, 0},
          {"Total ICMS/ST:", 150, 0}},
         {"Total Geral:", 14300, 1},
         0},
        {"OR4",
         {{"Total Produtos:", 6300, 1}, {"Desconto:", 100, -1}},
         {"Total Geral:", 15575, 1},
         375 + 150 + 500 + 150 + 200 + 8000},
        {"OR5",
         {{"Total de Produtos R$", 6300, 1}, {"Total R$ ICMS/ST", 150, 1}},
         {"Valor Total R$", 15575, 1},
         375 + 500 + 150 + 200 - 100 + 8000},
        {"OR6",
         {{"Valor Produtos:", 6300, 1},
          {"Valor ICMS/ST:", 150, 1},
          {"Valor IPI:", 375, 1},
          {"Valor Frete:", 500, 1},
          {"Outras Despesas:", 350, 1},
          {"Desconto:", 100, -1},
          {"Valor DIFAL:", 0, 1}},
         {"VALOR TOTAL", 15575, 1},
         8000},
        {"OC1", {frete, seguro, outras, produtos, ipi, desconto}, total, 150 + 8000},
        {"OC2",
         {{"Valor do Frete:", 500, 1},
          {"Valor Seguro:", 150, 1},
          {"Despesas:", 200, 1},
          {"Valor Desconto:", 100, -1},
          {"Valor do IPI:", 375, 1},
          {"Valor Produtos:", 6300, 1}},
         total,
         150 + 8000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        qint64 soma = c.fora;
        for (const Valor& v : c.linhas)
            soma += v.sinal * v.centavos;
        ASSERT_EQ(soma, c.total.centavos) << "the case's own figures";
        const QString t = layoutComValores(c.modelo).texto(9461, QStringLiteral("totais_%1").arg(QLatin1String(c.modelo)));
        std::vector<Valor> todas = c.linhas;
        todas.push_back(c.total);
        for (const Valor& v : todas) {
            const QString linha = QString::fromUtf8(v.rotulo) + QLatin1Char(' ') + reaisTotais(v.centavos);
            EXPECT_TRUE(t.contains(linha)) << linha.toStdString() << "\n" << t.toStdString();
        }
    }
}

// The item lines the breakdown starts from: OR5 and OR6 carry each item's
// taxes in their "Valor Total" column as their models say (OR5 the ST
// only, OR6 IPI and ST); the service line without a description of its
// own prints the register's.
TEST_F(ImpressaoTotais, ItemAndServiceLinesOfTheBreakdown)
{
    const struct {
        const char* modelo;
        std::vector<const char*> linhas;
    } casos[] = {
        {"OR5", {"10,50 0,50 1,000 ISVP 10,50 11,00", "10,50 0,50 3,000 ISVP 31,50 32,00"}},
        {"OR6", {"1,000 UN 10,5000 12,00 1,25 0,50 12,25", "3,000 UN 10,5000 12,00 1,25 0,50 33,25"}},
        {"OR3", {"SERVIÇOS:", "Instalacao do equipamento HR"}},
        {"PD3", {"Serviços:", "Instalacao do equipamento"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        const QString t = layoutComValores(c.modelo).texto(9461, QStringLiteral("linhas_%1").arg(QLatin1String(c.modelo)));
        for (const char* linha : c.linhas)
            EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha << "\n" << t.toStdString();
    }
}

// OR1's item: the captions over the values, the product's name with no
// caption of its own and its maker on the line below, captioned.
TEST_F(ImpressaoTotais, OR1PrintsTheMakerUnderTheProductNotAsItsHeading)
{
    const QString t = layoutComValores("OR1").texto(9461, QStringLiteral("or1_fabricante"));
    emOrdem(t, {"Nº Item Código Unid. Qtde Preço Unit. Preço Total Valor IPI", "1 P7 Produto Gamma UN 1,000",
                "Fabricante: Rapidos", "2 P6 Produto Foxtrot UN 2,000"});
    ausentes(t, {"Código Fabricante:"});
    EXPECT_EQ(t.count(QStringLiteral("Fabricante:")), 3) << "one line per item, empty without a maker";
}

// A database whose value mask was never set prints prices as money: two
// decimals and the thousands separator.
TEST_F(ImpressaoTotais, PricesPrintAsMoneyWithoutAValueMask)
{
    testsupport::execute({"update tab_parametro set fm_mascara_valor = null"});
    EXPECT_EQ(printing::LeParametrosImpressao().mascaraValor, QStringLiteral("#,##0.00"));
    const QRegularExpression cru(QStringLiteral("1234,56|41,7(?!0)"));
    for (const LayoutComValores& l : layoutsComValores()) {
        if (QLatin1String(l.modelo) == QLatin1String("OR4"))
            continue;  // prints no price
        SCOPED_TRACE(l.modelo);
        const QString t = l.texto(9462, QStringLiteral("mascara_%1").arg(QLatin1String(l.modelo)));
        EXPECT_TRUE(t.contains(QStringLiteral("1.234,56"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("41,70"))) << t.toStdString();
        EXPECT_FALSE(t.contains(cru)) << t.toStdString();
    }
    testsupport::execute({"update tab_parametro set fm_mascara_valor = '###,##0.0000'"});
}

// An addressee without a search name is printed by its name.
// PD1's closing block signs with the seller's name, code and e-mail.
TEST_F(ImpressaoTotais, PD1ClosingNamesTheSellerWithHisCode)
{
    testsupport::execute({"update cad_pessoa set cd_pessoa = 'V4' where id_pessoa = 9004"});
    const QString t = layoutComValores("PD1").texto(9461, QStringLiteral("pd1_vendedor"));
    testsupport::execute({"update cad_pessoa set cd_pessoa = null where id_pessoa = 9004"});
    EXPECT_TRUE(t.contains(QStringLiteral("Atenciosamente,"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Vendedor Um V4"))) << t.toStdString();
}

TEST_F(ImpressaoTotais, EmptySearchNamePrintsThePersonsName)
{
    for (const char* modelo : {"PD2", "PD4"}) {
        SCOPED_TRACE(modelo);
        const QString t = layoutComValores(modelo).texto(9462, QStringLiteral("cliente_%1").arg(QLatin1String(modelo)));
        EXPECT_TRUE(t.contains(QStringLiteral("Cliente: Pessoa Sem Apelido"))) << t.toStdString();
    }
    const QString rm1 = texto(PartesListaItens(9462, ModeloListaItens::RM1), QStringLiteral("cliente_rm1"));
    EXPECT_TRUE(rm1.contains(QStringLiteral("Cliente: Pessoa Sem Apelido"))) << rm1.toStdString();
    // A search name, when there is one, is what prints.
    const QString pd2 = layoutComValores("PD2").texto(9461, QStringLiteral("cliente_pd2_pesquisa"));
    EXPECT_TRUE(pd2.contains(QStringLiteral("Cliente: Agro Gama Fone:"))) << pd2.toStdString();
}

// A new database comes with the value mask the parameters screen saves
// for two price decimals.
class ParametrosBancoNovo : public testsupport::InstalledDatabaseSuite {};

TEST_F(ParametrosBancoNovo, ValueMaskComesWithTheInstallation)
{
    EXPECT_EQ(platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                QStringLiteral("select fm_mascara_valor from tab_parametro"), {}, QString()),
              QStringLiteral("#,##0.00"));
}

}  // namespace
