#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Pending.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace fiscal;
using platform::Decimal;
using testsupport::dec;

namespace {

// The product step's own tests run it without the program's hooks: every
// hook is declared pending here (the calculation's suites install the set).
const platform::PendingSteps ganchosPendentes{fiscal::NomesGanchosCalculo()};

class Consultas : public ConsultasFiscais {
public:
    RegraICMS regra;
    ResultadoRegra regraICMS(const LinhaCalculo&, const ProdutoCalculo&) override
    {
        ResultadoRegra r;
        r.regra = regra;
        return r;
    }
    AliquotasIBPT aliquotasIBPT(const QString&, const QString&) override { return {}; }
    Decimal percentualFCP(const QString&) override { return Decimal(0); }
    std::optional<int> tipoFinanceiroCFOP(const QString& cfop) override
    {
        if (cfop == QLatin1String("5102"))
            return 2;
        return std::nullopt;
    }
    Decimal estoqueAtual(int, int) override { return Decimal(0); }
    PrecoTabelaCalculo precoTabela(int, int) override { return {}; }
    bool fornecedorVinculado(int, int) override { return false; }
};

// Answers recorded instead of asked.
class Decisoes : public DecisoesCalculo {
public:
    bool excluir = false;
    QStringList avisos;
    bool excluirQuantidadeZero() override { return excluir; }
    QStringList perguntas;
    bool alterarCategoriaConsumidor(const QString& texto) override
    {
        perguntas << texto;
        return false;
    }
    void avisar(const QString& texto, platform::ui::Icon) override { avisos << texto; }
};

// An NF-e sale with three lines of 10.00 and a freight typed on the header.
DocumentoCalculo documento()
{
    DocumentoCalculo d;
    d.cabecalho.idNfComercio = 1;
    d.cabecalho.idTpMovEstoque = 2;
    d.cabecalho.idModeloDocFiscal = 55;
    d.cabecalho.vlFrete = dec("10.00");
    d.cabecalho.ctCalcularPeso = QStringLiteral("N");
    d.natureza.idModeloDocFiscal = 55;
    d.natureza.temModeloDocFiscal = true;
    d.natureza.stImprimeNota = QStringLiteral("S");
    d.natureza.qtMaxItem = 990;
    d.natureza.stCalcularImpostos = QStringLiteral("S");
    d.natureza.stTribIcms = QStringLiteral("S");
    d.natureza.ctFrete = QStringLiteral("I");
    d.natureza.cdCfop = QStringLiteral("5102");
    d.empresa.ctTributacaoIcms = QStringLiteral("S");
    d.destinatario.ctCategoria = QStringLiteral("R");
    ProdutoCalculo p;
    p.idProduto = 10;
    p.dsUnidade = QStringLiteral("UN");
    p.dsCodigoIpi = QStringLiteral("1234.56.78");
    p.dsOrigemMerc = QStringLiteral("0 - Nacional");
    p.idOrigemMercTexto = QStringLiteral("0");
    p.cdCstPisSai = p.cdCstCofinsSai = QStringLiteral("01");
    p.pesoBruto = dec("2.5");
    p.pesoLiquido = dec("2");
    d.produtos.insert(10, p);
    for (int i = 1; i <= 3; ++i) {
        LinhaCalculo l;
        l.idNfComercioItem = i;
        l.noItem = i;
        l.idProduto = 10;
        l.qtProduto = Decimal(1);
        l.vlUnitario = l.vlTotal = dec("10.00");
        l.ctRevendedor = QStringLiteral("R");
        d.linhas.push_back(l);
    }
    return d;
}

}  // namespace

// The lines' use follows the recipient's only when the recipient has one:
// a client registered without it is asked nothing about it.
TEST(ValidarProdutosCalculo, AsksToAlignTheLinesUseOnlyWithARecipientCategory)
{
    struct Caso {
        const char* categoria;
        int perguntas;
    };
    for (const Caso& c : {Caso{"C", 1}, Caso{"R", 0}, Caso{"", 0}, Caso{" ", 0}}) {
        DocumentoCalculo d = documento();
        d.destinatario.ctCategoria = QString::fromLatin1(c.categoria);
        Consultas consultas;
        Decisoes q;
        const ResultadoCalculo r = ValidarProdutosCalculo(d, consultas, q);
        ASSERT_FALSE(r.recusa) << c.categoria;
        EXPECT_EQ(q.perguntas.size(), c.perguntas) << "category '" << c.categoria << "'";
        EXPECT_TRUE(r.novaCategoria.isEmpty()) << c.categoria;
    }
}

TEST(ValidarProdutosCalculo, ComputesEveryLineAndTheHeader)
{
    DocumentoCalculo d = documento();
    Consultas c;
    c.regra.idRegraICMS = 5;
    c.regra.sTipoTributacao = QStringLiteral("00");
    c.regra.nAliquotaICMS = dec("18");
    Decisoes q;
    const ResultadoCalculo r = ValidarProdutosCalculo(d, c, q);
    ASSERT_FALSE(r.recusa) << r.recusa->texto.toStdString();
    ASSERT_EQ(r.impostos.size(), 3u);
    // Bases 13.33, 13.33, 13.33: the freight remainder is dropped on the third line.
    EXPECT_EQ(r.impostos[0].vlBaseTotalIcms, dec("13.33"));
    EXPECT_EQ(r.impostos[2].vlBaseTotalIcms, dec("13.33"));
    EXPECT_EQ(r.cabecalho.vlProdutos, dec("30.00"));
    EXPECT_EQ(r.cabecalho.vlBaseIcms, dec("39.99"));
    EXPECT_EQ(r.cabecalho.vlIcms, dec("7.20"));  // 2.40 x 3
    EXPECT_EQ(r.cabecalho.vlTotalPesoBrut, dec("7.5"));
    EXPECT_EQ(r.cabecalho.vlTotalNf, dec("40.00"));
    EXPECT_TRUE(q.avisos.isEmpty());
}

TEST(ValidarProdutosCalculo, RefusalsOfTheLinesFiscalData)
{
    struct Caso {
        const char* nome;
        std::function<void(DocumentoCalculo&)> muda;
        const char* texto;
    } casos[] = {
        {"no_unit", [](DocumentoCalculo& d) { d.produtos[10].dsUnidade.clear(); }, "O item 1 está sem a unidade"},
        {"no_origin", [](DocumentoCalculo& d) { d.produtos[10].idOrigemMercTexto.clear(); },
         "Não foi informada a Origem da Mercadoria do item 1."},
        {"ncm_7_digits", [](DocumentoCalculo& d) { d.produtos[10].dsCodigoIpi = QStringLiteral("1234567"); },
         "O código NCM do item 1 é inválido. Deve ter 2 ou 8 dígitos."},
        {"ncm_empty", [](DocumentoCalculo& d) { d.produtos[10].dsCodigoIpi.clear(); },
         "O código NCM do item 1 é inválido. Deve ter 2 ou 8 dígitos."},
        {"ex_1_char", [](DocumentoCalculo& d) { d.produtos[10].cdExTipi = QStringLiteral("1"); },
         "O código EX da TIPI do item 1 é inválido. Deve ter 2 ou 3 dígitos."},
        {"no_pis_cst", [](DocumentoCalculo& d) { d.produtos[10].cdCstPisSai.clear(); },
         "Não foi informado o CST do PIS de Saída do item 1 (Produtos e Serviços > Produtos, aba 3C. PIS / COFINS; o "
         "documento leva o CST mesmo quando a operação não tributa o imposto)"},
        {"model_without_products", [](DocumentoCalculo& d) { d.natureza.qtMaxItem = 0; },
         "Esse Modelo não aceita o Comércio de Produtos."},
        {"model_limit", [](DocumentoCalculo& d) { d.natureza.qtMaxItem = 2; },
         "Este modelo de documento permite no máximo 2 Produto(s)"},
        {"zero_price_refused",
         [](DocumentoCalculo& d) {
             d.natureza.stVerificaPrecoZero = QStringLiteral("S");
             d.linhas[0].vlUnitario = Decimal(0);
         },
         "Esta operação não aceita produtos com preço zero."},
        {"unknown_cfop", [](DocumentoCalculo& d) { d.natureza.cdCfop = QStringLiteral("5999"); },
         "A CFOP do item 1 não é válida"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        DocumentoCalculo d = documento();
        k.muda(d);
        Consultas c;
        c.regra.sTipoTributacao = QStringLiteral("00");
        Decisoes q;
        const ResultadoCalculo r = ValidarProdutosCalculo(d, c, q);
        ASSERT_TRUE(r.recusa);
        EXPECT_EQ(r.recusa->texto, QString::fromUtf8(k.texto));
    }
    // The NCM and EX forms that pass.
    for (const char* ncm : {"1234.56.78", "12"}) {
        for (const char* ex : {"", "01", "001"}) {
            DocumentoCalculo d = documento();
            d.produtos[10].dsCodigoIpi = QLatin1String(ncm);
            d.produtos[10].cdExTipi = QLatin1String(ex);
            Consultas c;
            Decisoes q;
            EXPECT_FALSE(ValidarProdutosCalculo(d, c, q).recusa) << ncm << " " << ex;
        }
    }
}

TEST(ValidarProdutosCalculo, ZeroQuantitiesAndZeroPrices)
{
    DocumentoCalculo d = documento();
    d.linhas[0].qtProduto = Decimal(0);
    d.linhas[1].vlUnitario = Decimal(0);
    d.linhas[2].vlUnitario = Decimal(0);
    Consultas c;
    Decisoes q;
    q.excluir = true;
    ResultadoCalculo r = ValidarProdutosCalculo(d, c, q);
    ASSERT_FALSE(r.recusa);
    EXPECT_EQ(r.linhasExcluidas, std::vector<int>{1});
    EXPECT_TRUE(r.renumerar);
    EXPECT_EQ(r.impostos.size(), 2u);
    EXPECT_EQ(q.avisos, QStringList{QStringLiteral("Existem produtos com preço zero.")}) << "told once per run";

    q = Decisoes();
    d.natureza.cdFinalidadeEmissao = 2;  // a complementary NF-e skips the check
    r = ValidarProdutosCalculo(d, c, q);
    EXPECT_EQ(r.impostos.size(), 3u) << "declined: the line stays";
    EXPECT_TRUE(q.avisos.isEmpty());
}

// The CST of each line against the amounts it will carry, and the CSOSN
// of the rule of a Simples Nacional company, checked on the values the run
// computed (or the stored ones a typed-tax line keeps).
TEST(ValidarProdutosCalculo, LineCstAndRuleCsosnAgainstTheComputedValues)
{
    auto regra = [](int cst, const char* aliquota, const char* diferimento = "0") {
        return [=](DocumentoCalculo&, RegraICMS& r) {
            r.idRegraICMS = 7;
            r.idTributICMS = cst;
            r.sTipoTributacao = QString::number(cst).rightJustified(2, QLatin1Char('0'));
            r.nAliquotaICMS = dec(aliquota);
            r.nRedutorICMS = dec(diferimento);
        };
    };
    auto digitado = [](const char* cst, const char* csosn, const char* vlIcms, const char* vlIcmsSubst) {
        return [=](DocumentoCalculo& d, RegraICMS&) {
            d.natureza.stCalcularImpostos = QStringLiteral("N");
            d.cabecalho.vlProdutos = dec("30.00");
            for (LinhaCalculo& l : d.linhas) {
                l.cdSituacaoTributaria = QLatin1String(cst);
                l.cdCsosn = QLatin1String(csosn);
                l.vlIcms = dec(vlIcms);
                l.vlIcmsSubst = dec(vlIcmsSubst);
            }
        };
    };
    auto simples = [](const char* csosn, const char* credito, bool importado = false) {
        return [=](DocumentoCalculo& d, RegraICMS& r) {
            d.empresa.idRegimeTributario = kRegimeSimplesNacional;
            d.empresa.poCreditoIcms = dec(credito);
            d.parametros.xmlImportado = importado;
            r.idRegraICMS = importado ? 0 : 7;
            r.dsRegraICMS = QStringLiteral("SIMPLES SP");
            r.sTipoTributacao = QStringLiteral("00");
            r.sCD_CSOSN_RegraICMS = QLatin1String(csosn);
        };
    };
    struct Caso {
        const char* nome;
        std::function<void(DocumentoCalculo&, RegraICMS&)> muda;
        const char* texto;  // nullptr: the document passes
    } casos[] = {
        {"cst41_with_a_computed_base", regra(41, "18"),
         "Não permite Valor da BC do ICMS para CST do ICMS 41. Vide item 1 dos produtos"},
        {"cst0_taxed", regra(0, "18"), nullptr},
        {"cst51_may_defer", regra(51, "18", "33.33"), nullptr},
        {"cst20_with_deferral", regra(20, "18", "33.33"),
         "O ICMS Diferido só pode ser utilizado com o CST 51. Vide item 1 dos produtos"},
        {"cst41_outside_nfe",
         [&](DocumentoCalculo& d, RegraICMS& r) {
             regra(41, "18")(d, r);
             d.natureza.idModeloDocFiscal = 0;
         },
         nullptr},
        {"typed_cst60_keeps_a_stored_st_value", digitado("060", "", "0", "1.80"),
         "Não permite Valor do ICMS ST para CST do ICMS 60. Vide item 1 dos produtos"},
        {"typed_without_cst_or_csosn", digitado("", "", "0", "0"), "Informe o CST ou CSOSN do item 1"},
        {"typed_cst0_with_icms", digitado("000", "", "1.80", "0"), nullptr},
        {"csosn101_without_credit", simples("101", "0"), "Informe a % do crédito do ICMS da nossa empresa."},
        {"csosn101_with_credit", simples("101", "1.25"), nullptr},
        {"rule_without_csosn", simples(" ", "1.25"), "Informe o CSOSN da Regra de Cálculo do ICMS: SIMPLES SP"},
        {"imported_line_applies_no_rule", simples("", "0", true), nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        DocumentoCalculo d = documento();
        Consultas c;
        k.muda(d, c.regra);
        Decisoes q;
        const ResultadoCalculo r = ValidarProdutosCalculo(d, c, q);
        if (!k.texto) {
            EXPECT_FALSE(r.recusa) << r.recusa->texto.toStdString();
            continue;
        }
        ASSERT_TRUE(r.recusa);
        EXPECT_EQ(r.recusa->texto, QString::fromUtf8(k.texto));
        EXPECT_EQ(r.recusa->icone, platform::ui::Icon::Warning);
        EXPECT_EQ(r.recusa->idNfComercioItem, 1) << "the first line is refused";
    }
}

namespace {

// Stock readers answering fixed quantities, removed again at the end.
struct LeitoresEstoque {
    QHash<int, Decimal> estoquePorModo;  // mode -> stock
    Decimal pendente, antes, naData;
    int prazo = 10;
    QStringList chamadas;
    LeitoresEstoque()
    {
        GanchosCalculo& g = ganchosCalculo();
        g.RetornaEstoqueProduto = [this](int produto, int empresa, int modo, const QDate& data) {
            chamadas << QStringLiteral("estoque %1 %2 %3 %4").arg(produto).arg(empresa).arg(modo).arg(data.toString(Qt::ISODate));
            return estoquePorModo.value(modo);
        };
        g.RetornaQtdePendenteAteData = [this](int, const QDate&) { return pendente; };
        g.RetornaQtdeDocumentoAntesData = [this](int, int, const QDate&) { return antes; };
        g.RetornaQtdeDocumentoNaData = [this](int, int, int, Decimal, const QDate&) { return naData; };
        g.RetornaPrazoEntregaCompra = [this](int) { return prazo; };
    }
    ~LeitoresEstoque()
    {
        GanchosCalculo& g = ganchosCalculo();
        g.RetornaEstoqueProduto = nullptr;
        g.RetornaQtdePendenteAteData = nullptr;
        g.RetornaQtdeDocumentoAntesData = nullptr;
        g.RetornaQtdeDocumentoNaData = nullptr;
        g.RetornaPrazoEntregaCompra = nullptr;
    }
};

// One line of a delivery-forecast operation (movement kind 4) due on
// 15/03/2025, computed on 01/03/2025.
DocumentoCalculo previsao()
{
    DocumentoCalculo d = documento();
    d.linhas.resize(1);
    d.linhas[0].dtMovPrevisto = QDate(2025, 3, 15);
    d.cabecalho.idTpMovEstoque = 4;
    d.natureza.idTpMovEstoque = 4;
    d.natureza.stVerificaEstoque = QStringLiteral("S");
    d.parametros.agora = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    return d;
}

}  // namespace

TEST(ValidarProdutosCalculo, DeliveryForecastTellsWhatToBuyAndByWhen)
{
    const QString compra = QStringLiteral("Será necessário comprar 3,00  do item 1 até o dia 05/03/2025 para garantir a "
                                          "entrega até o dia 15/03/2025");
    const QString tarde =
        QStringLiteral(" Não existe tempo hábil para fazer a compra necessária do item 1 e garantir a entrega até o dia "
                       "15/03/2025");
    struct Caso {
        const char* nome;
        const char* naData;      // the quantity other documents take on the day
        QDate hoje;
        bool disponivel;         // ST_ESTOQUE_DISPONIVEL
        QStringList avisos;
        const char* recusa;
    } casos[] = {
        {"covered", "3", QDate(2025, 3, 1), false, {}, nullptr},
        {"buy_in_time", "6", QDate(2025, 3, 1), false, {compra}, nullptr},
        {"on_the_last_day", "6", QDate(2025, 3, 5), false, {compra}, nullptr},
        {"too_late", "6", QDate(2025, 3, 6), false, {compra, tarde}, nullptr},
        {"available_stock_required", "6", QDate(2025, 3, 1), true, {compra},
         "Não existe estoque suficiente do item 1 para realizar esta operação"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        LeitoresEstoque leitores;
        leitores.estoquePorModo.insert(0, Decimal(5));
        leitores.pendente = Decimal(2);
        leitores.antes = Decimal(4);
        leitores.naData = dec(k.naData);  // 5 + 2 - 4 - 6 = -3
        DocumentoCalculo d = previsao();
        d.parametros.agora = QDateTime(k.hoje, QTime(9, 0));
        if (k.disponivel)
            d.natureza.stEstoqueDisponivel = QStringLiteral("S");
        Consultas c;
        Decisoes q;
        const ResultadoCalculo r = ValidarProdutosCalculo(d, c, q);
        EXPECT_EQ(q.avisos, k.avisos);
        EXPECT_EQ(r.recusa.has_value(), k.recusa != nullptr);
        if (k.recusa && r.recusa) {
            EXPECT_EQ(r.recusa->texto, QString::fromUtf8(k.recusa));
        }
        EXPECT_EQ(leitores.chamadas, QStringList{QStringLiteral("estoque 10 0 0 %1").arg(k.hoje.toString(Qt::ISODate))})
            << "all companies, today";
    }
    // Without the stock readers the forecast is not computed at all.
    DocumentoCalculo d = previsao();
    Consultas c;
    Decisoes q;
    EXPECT_FALSE(ValidarProdutosCalculo(d, c, q).recusa);
    EXPECT_TRUE(q.avisos.isEmpty());
}

TEST(ValidarProdutosCalculo, ShortReservationIsToldAndTheCalculationGoesOn)
{
    struct Caso {
        const char* estoque;
        const char* saidas;
        bool aviso;
    } casos[] = {{"2", "3", true}, {"3", "3", false}, {"0", "0", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.saidas);
        LeitoresEstoque leitores;
        leitores.estoquePorModo.insert(4, dec(k.estoque));
        leitores.estoquePorModo.insert(6, dec(k.saidas));
        DocumentoCalculo d = previsao();
        d.natureza.idTpMovEstoque = 2;  // no forecast by the type itself
        d.natureza.stVerificaEstoque.clear();
        d.natureza.stAvisarReservaInsufic = QStringLiteral("S");
        Consultas c;
        Decisoes q;
        EXPECT_FALSE(ValidarProdutosCalculo(d, c, q).recusa);
        EXPECT_EQ(q.avisos.size(), k.aviso ? 1 : 0);
        if (k.aviso && !q.avisos.isEmpty()) {
            EXPECT_EQ(q.avisos[0],
                      QStringLiteral("ATENÇÃO - Não existe estoque suficiente para reservar esta quantidade do item 1"));
        }
        EXPECT_EQ(leitores.chamadas,
                  (QStringList{QStringLiteral("estoque 10 0 4 "), QStringLiteral("estoque 10 0 6 ")}))
            << "all companies, no date";
    }
}
