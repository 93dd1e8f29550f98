#include "fiscal/UnImpostosItem.h"
#include "fiscal/UnProdutosCalculo.h"
#include "shared/UnNumeros.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace fiscal;
using platform::Decimal;
using testsupport::dec;

namespace {

// Lookups answered from fixed values.
class ConsultasFixas : public ConsultasFiscais {
public:
    RegraICMS regra;
    QString erro;
    AliquotasIBPT ibpt;
    Decimal fcp;
    QHash<QString, int> cfops{{QStringLiteral("5102"), 2}, {QStringLiteral("5405"), 2}, {QStringLiteral("6102"), 2},
                              {QStringLiteral("5202"), 3}, {QStringLiteral("7101"), 2}};
    ResultadoRegra regraICMS(const LinhaCalculo&, const ProdutoCalculo&) override
    {
        ResultadoRegra r;
        if (erro.isEmpty())
            r.regra = regra;
        r.erro = erro;
        return r;
    }
    AliquotasIBPT aliquotasIBPT(const QString&, const QString&) override { return ibpt; }
    Decimal percentualFCP(const QString&) override { return fcp; }
    std::optional<int> tipoFinanceiroCFOP(const QString& cfop) override
    {
        if (!cfops.contains(cfop))
            return std::nullopt;
        return cfops.value(cfop);
    }
    Decimal estoqueAtual(int, int) override { return Decimal(0); }
    PrecoTabelaCalculo precoTabela(int, int) override { return {}; }
    bool fornecedorVinculado(int, int) override { return true; }
};

// A sale of one 10.00 line under a normal regime, ICMS and IPI levied.
struct Cenario {
    LinhaCalculo linha;
    ProdutoCalculo produto;
    CabecalhoCalculo cab;
    NaturezaCalculo nat;
    DestinatarioCalculo dest;
    ParametrosCalculo par;
    EstadoCalculo st;
    ConsultasFixas consultas;

    Cenario()
    {
        linha.idNfComercioItem = 1;
        linha.noItem = 1;
        linha.qtProduto = Decimal(1);
        linha.vlUnitario = dec("10.00");
        linha.vlTotal = dec("10.00");
        linha.ctRevendedor = QStringLiteral("R");
        produto.dsOrigemMerc = QStringLiteral("0 - Nacional");
        produto.dsCodigoIpi = QStringLiteral("1234.56.78");
        cab.vlProdutos = dec("10.00");
        cab.idTpMovEstoque = 2;
        cab.idModeloDocFiscal = 55;
        cab.sgEstado = QStringLiteral("SP");
        nat.idModeloDocFiscal = 55;
        nat.cdCfop = QStringLiteral("5102");
        nat.cdCfop2 = QStringLiteral("5405");
        nat.cdCfop4 = QStringLiteral("5101");
        nat.cdCfop5 = QStringLiteral("5401");
        st.sOperacaoTributaICMS = st.sEmpresaTributaICMS = QStringLiteral("S");
        st.sOperacaoTributaIPI = st.sEmpresaTributaIPI = QStringLiteral("S");
        st.sST_OPERACAO_SIMPLES_NACIONAL = QStringLiteral("N");
        st.cVT_PRO = dec("10.00");
        st.iNoItem = 1;
        regra(QStringLiteral("00"), "18");
    }
    RegraICMS& regra(const QString& tipo, const char* aliquota)
    {
        consultas.regra = RegraICMS();
        consultas.regra.idRegraICMS = 7;
        consultas.regra.idTributICMS = tipo.toInt();
        consultas.regra.sTipoTributacao = tipo;
        consultas.regra.nAliquotaICMS = dec(aliquota);
        return consultas.regra;
    }
    ImpostosLinha calcula() { return CalcularImpostosItens(linha, produto, cab, nat, dest, par, consultas, st); }
};

}  // namespace

TEST(ArredondamentoFiscal, RoundsAndTruncatesOnTheHeldValue)
{
    struct Caso {
        const char* nome;
        const char* valor;
        const char* r2;
        const char* t2;
        const char* trunca;
    } casos[] = {
        {"1.2349_down", "1.2349", "1.23", "1.23", "1.23"},
        {"1.2350_up", "1.2350", "1.24", "1.23", "1.23"},
        {"12.1951_grossup", "12.1951", "12.2", "12.19", "12.19"},
        {"2.196_icms", "2.196", "2.2", "2.19", "2.19"},
        {"negative_toward_zero", "-2.346", "-2.34", "-2.34", "-2.34"},
        {"2.999_truncation_addend", "2.999", "3", "2.99", "3"},
        {"2.998", "2.998", "3", "2.99", "2.99"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(R2(dec(c.valor)), dec(c.r2));
        EXPECT_EQ(T2(dec(c.valor)), dec(c.t2));
        EXPECT_EQ(TruncaDuasCasas(dec(c.valor)), dec(c.trunca));
        // The fixed-point routine agrees with the binary one where the
        // binary value holds the tie exactly.
        if (dec(c.valor) > Decimal(0) && QString::fromLatin1(c.nome) != QLatin1String("1.2350_up")) {
            EXPECT_EQ(Decimal::fromDouble(Arredonda(dec(c.valor).toDouble(), 2)), R2(dec(c.valor)));
        }
    }
    EXPECT_EQ(CompletaZerosParcela(3, 12), QStringLiteral("03"));
    EXPECT_EQ(CompletaZerosParcela(12, 12), QStringLiteral("12"));
    EXPECT_EQ(CompletaZerosParcela(7, 9), QStringLiteral("7"));
}

TEST(CalcularImpostosItens, FreightAndInsuranceSharesCarryTheirRemainders)
{
    Cenario c;
    c.cab.vlProdutos = dec("30.00");
    c.cab.vlSeguro = dec("10.00");
    c.cab.vlFrete = dec("10.00");
    c.st.cVT_PRO = dec("30.00");
    c.regra(QStringLiteral("41"), "0");
    // The exempt base of a zero-rate line holds the shares: line + freight + insurance.
    const char* esperado[] = {"16.66", "16.66", "16.67"};  // 10 + 3.33 + 3.33, ..., 10 + 3.33 + 3.34
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        c.linha.idNfComercioItem = i + 1;
        EXPECT_EQ(c.calcula().vlBaseIsentoIcms, dec(esperado[i]));
    }
}

TEST(CalcularImpostosItens, WorkedExamplesToTheCent)
{
    {
        SCOPED_TRACE("import gross-up 10.00 at 18%");
        Cenario c;
        c.st.sSomarICMSTotalDocumento = QStringLiteral("S");
        c.st.sOperacaoTributaIPI = QStringLiteral("N");
        const ImpostosLinha r = c.calcula();
        EXPECT_EQ(r.vlBaseTotalIcms, dec("12.20"));
        EXPECT_EQ(r.vlIcms, dec("2.20"));
        EXPECT_EQ(r.vlIcmsMin, dec("2.19"));
        EXPECT_EQ(r.cdSituacaoTributaria, QStringLiteral("000"));
        EXPECT_EQ(r.cdCfop, QStringLiteral("5102"));
        EXPECT_EQ(r.noCfop, QStringLiteral("1"));
        EXPECT_EQ(c.st.cVT_BASE_ICMS, dec("12.20"));
        EXPECT_EQ(c.st.cVT_ICMS, dec("2.20"));
    }
    {
        SCOPED_TRACE("deferral 33.33% of 180.00");
        Cenario c;
        c.linha.vlTotal = c.cab.vlProdutos = c.st.cVT_PRO = dec("1000.00");
        c.regra(QStringLiteral("51"), "18").nRedutorICMS = dec("33.33");
        const ImpostosLinha r = c.calcula();
        EXPECT_EQ(r.vlIcmsOp, dec("180.00"));
        EXPECT_EQ(r.vlIcmsDif, dec("59.99"));
        EXPECT_EQ(r.vlIcms, dec("120.01"));
        EXPECT_EQ(r.poDifIcms, dec("33.33"));
        EXPECT_EQ(c.st.cVT_ICMS, dec("120.01"));
    }
    {
        SCOPED_TRACE("base reduction 10% and IPI 10% for a final consumer");
        Cenario c;
        c.linha.ctRevendedor = QStringLiteral("C");
        c.linha.vlTotal = c.cab.vlProdutos = c.st.cVT_PRO = dec("100.00");
        c.produto.poAliquotaIpi = dec("10");
        c.regra(QStringLiteral("20"), "18").nRedutorBC = dec("10");
        const ImpostosLinha r = c.calcula();
        EXPECT_EQ(r.vlIpi, dec("10.00"));
        EXPECT_EQ(r.vlBaseIpi, dec("100.00"));
        EXPECT_EQ(r.vlBaseTotalIcms, dec("99.00"));  // (100 + 10) x 0.9
        EXPECT_EQ(r.vlIcms, dec("17.82"));
    }
}

TEST(CalcularImpostosItens, FourPlaceRatesKeepAllTheirDigits)
{
    // 10.000,00 under rates with four decimals: the rate over 100 is never
    // cut to four places before it multiplies (33,3333 % off leaves
    // 6.666,67, not 6.667,00).
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* aliquota;
        const char* reducaoBase;
        const char* mva;
        const char* reducaoSt;
        const char* baseIcms;
        const char* icms;
        const char* baseSt;
        const char* st;
    } casos[] = {
        {"base_reduction", "20", "18", "33.3333", "0", "0", "6666.67", "1200.00", "0", "0"},
        {"rate", "00", "18.1234", "0", "0", "0", "10000.00", "1812.34", "0", "0"},
        // base2 = 13.333,33; ST = 2.400,00 - 1.800,00
        {"mva", "10", "18", "0", "33.3333", "0", "10000.00", "1800.00", "13333.33", "600.00"},
        // base2 = 6.666,67 x 1,5 = 10.000,005; ST = 1.800,0018 - 1.800,00
        {"st_reduction", "10", "18", "0", "50", "33.3333", "10000.00", "1800.00", "10000.01", "0.00"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Cenario c;
        c.linha.vlTotal = c.cab.vlProdutos = c.st.cVT_PRO = dec("10000.00");
        c.linha.vlUnitario = dec("10000.00");
        RegraICMS& r = c.regra(QLatin1String(k.tipo), k.aliquota);
        r.nRedutorBC = dec(k.reducaoBase);
        const bool st = QLatin1String(k.tipo) == QLatin1String("10");
        if (st) {
            r.nAliquotaICMS_ST = dec("18");
            r.nMVA = dec(k.mva);
            r.nRedutorICMS_ST = dec(k.reducaoSt);
            r.sST_SUBST_TRIB = QStringLiteral("S");
        }
        const ImpostosLinha out = c.calcula();
        EXPECT_EQ(out.vlBaseTotalIcms, dec(k.baseIcms));
        EXPECT_EQ(out.vlIcms, dec(k.icms));
        if (st) {
            EXPECT_EQ(out.vlBaseIcmsSubst, dec(k.baseSt));
            EXPECT_EQ(out.vlIcmsSubst, dec(k.st));
        }
    }
}

TEST(CalcularImpostosItens, PisCofinsCstsByRegimeAndDirection)
{
    struct Caso {
        const char* nome;
        int regime;
        int tpMov;
        const char* tributaPis;
        const char* cstPis;
        const char* vlPis;
        const char* cstIpi;
    } casos[] = {
        {"other_regime_99", 0, 2, "S", "99", "0", ""},
        {"pis_not_taxed_entry_98", kRegimePisCofinsItem, 1, "N", "98", "0", "00"},
        {"pis_not_taxed_exit_49", kRegimePisCofinsItem, 2, "N", "49", "0", "50"},
        {"pis_taxed_exit_product", kRegimePisCofinsItem, 2, "S", "01", "0.165", "50"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Cenario c;
        c.st.iIdRegimeTributarioEmpresa = k.regime;
        c.cab.idTpMovEstoque = k.tpMov;
        c.st.sOperacaoTributaPIS = QLatin1String(k.tributaPis);
        c.produto.cdCstPisSai = QStringLiteral("01");
        c.produto.poPisSai = dec("1.65");
        c.produto.cdCstIpiEnt = QStringLiteral("00");
        c.produto.cdCstIpiSai = QStringLiteral("50");
        const ImpostosLinha r = c.calcula();
        EXPECT_EQ(r.cdCstPis, QLatin1String(k.cstPis));
        EXPECT_EQ(r.cdCstCofins, k.regime == 0 ? QStringLiteral("99") : QString(k.tpMov == 1 ? "98" : "49"));
        EXPECT_EQ(r.vlPis, R2(dec(k.vlPis)));
        EXPECT_EQ(r.cdCstIpi, QLatin1String(k.cstIpi));
    }
}

TEST(CalcularImpostosItens, SubstitutionByEachMethod)
{
    // Line 100.00, freight 10.00 in the document expenses, IPI 10.00,
    // ICMS 18 %, ST 18 %, MVA 40 %.
    struct Caso {
        const char* nome;
        const char* cargaMedia;
        const char* baseReal;
        const char* base2;
        const char* st;
    } casos[] = {
        // base1 = 110, baseP = 120, base2 = 168; ST = 30.24 - 19.80
        {"mva", "N", "N", "168.00", "10.44"},
        // ST = (100 + 10 + 10) x 5 % = 6.00; base = (19.80 + 6.00) / 0.18
        {"average_load", "S", "N", "143.3333", "6.00"},
        // own = 18.00; base2 = 82 / 0.82 = 100.00; ST = 18.00 - 18.00
        {"real_base", "N", "S", "100.00", "0.00"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Cenario c;
        c.linha.vlTotal = c.cab.vlProdutos = c.st.cVT_PRO = dec("100.00");
        c.cab.vlFrete = dec("10.00");
        c.st.cVT_DESP = dec("10.00");
        c.produto.poAliquotaIpi = dec("10");
        c.dest.poCargaMedia = dec("5");
        RegraICMS& r = c.regra(QStringLiteral("10"), "18");
        r.nAliquotaICMS_ST = dec("18");
        r.nMVA = dec("40");
        r.sST_SUBST_TRIB = QStringLiteral("S");
        r.sCarga_Media_Regra_ICMS = QLatin1String(k.cargaMedia);
        r.sBaseRealICMSST = QLatin1String(k.baseReal);
        const ImpostosLinha out = c.calcula();
        EXPECT_EQ(c.st.cVT_BASE_ICMS_SUBST, dec(k.base2));
        EXPECT_EQ(out.vlBaseIcmsSubst, R2(dec(k.base2)));
        EXPECT_EQ(out.vlIcmsSubst, dec(k.st));
        EXPECT_EQ(out.cdCfop, QStringLiteral("5405"));
        EXPECT_EQ(out.noCfop, QStringLiteral("2"));
    }
    {
        SCOPED_TRACE("average load without the recipient's rate");
        Cenario c;
        c.regra(QStringLiteral("00"), "18").sCarga_Media_Regra_ICMS = QStringLiteral("S");
        try {
            c.calcula();
            FAIL() << "not refused";
        } catch (const RecusaLancada& e) {
            EXPECT_TRUE(e.recusa.texto.startsWith(QStringLiteral("Não foi possível calcular o ICMS ST do item 1 pois")));
        }
    }
}

TEST(CalcularImpostosItens, SubstitutionBasesLeaveTheLinesDiscountOut)
{
    // 100.00 with 10.00 off, 12 % interstate, 18 % internal, MVA 40 %: the
    // own ICMS is 10.80 and the ST base (90.00 + IPI) x 1.4.
    Cenario c;
    c.linha.vlTotal = c.cab.vlProdutos = c.st.cVT_PRO = dec("100.00");
    c.cab.vlDesconto = dec("10.00");
    c.produto.poAliquotaIpi = dec("10");
    RegraICMS& r = c.regra(QStringLiteral("10"), "12");
    r.nAliquotaICMS_ST = dec("18");
    r.nMVA = dec("40");
    r.sST_SUBST_TRIB = QStringLiteral("S");
    const ImpostosLinha out = c.calcula();
    EXPECT_EQ(out.vlIcms, dec("10.80"));
    const Decimal base2 = R2((dec("90.00") + out.vlIpi) * dec("1.4"));
    EXPECT_EQ(out.vlBaseIcmsSubst, base2);
    EXPECT_EQ(out.vlIcmsSubst, R2(base2 * dec("0.18") - dec("10.80")));
}

TEST(CalcularImpostosItens, FcpStForInterstateFinalConsumersAndSimplifiedRegime)
{
    {
        SCOPED_TRACE("FCP-ST: 2 % over the ST base less the own FCP");
        Cenario c;
        c.linha.vlTotal = c.cab.vlProdutos = c.st.cVT_PRO = dec("100.00");
        c.dest.idStEstadoEntrega = 2;
        c.dest.ctCategoria = QStringLiteral("C");
        c.consultas.fcp = dec("2");
        RegraICMS& r = c.regra(QStringLiteral("10"), "12");
        r.nAliquotaICMS_ST = dec("18");
        r.nMVA = dec("50");
        r.sST_SUBST_TRIB = QStringLiteral("S");
        const ImpostosLinha out = c.calcula();
        // ICMS base 100, FCP 2.00; ST base 150, FCP-ST 3.00 - 2.00
        EXPECT_EQ(out.vlBaseIcmsSubst, dec("150.00"));
        EXPECT_EQ(out.vlFcpUfDest, dec("2.00"));
        EXPECT_EQ(out.poFcpUfDest, dec("2"));
        EXPECT_EQ(out.vlBcFcpSt, dec("150.00"));
        EXPECT_EQ(out.vlFcpSt, dec("1.00"));
        EXPECT_EQ(out.vlFcp, Decimal(0));
        EXPECT_EQ(c.st.cVT_FCPST, dec("1.00"));
        c.dest.ctContribuinteIcms = QStringLiteral("S");
        EXPECT_EQ(c.calcula().vlFcpSt, Decimal(0)) << "a contributor pays no FCP";
    }
    {
        SCOPED_TRACE("simplified regime: exempt base by the adjustment factor, CSOSN kept");
        Cenario c;
        c.st.iIdRegimeTributarioEmpresa = kRegimeSimplesNacional;
        c.st.sST_OPERACAO_SIMPLES_NACIONAL = QStringLiteral("S");
        c.st.cFatorAjuste = 1.05;
        c.regra(QStringLiteral("00"), "18").sCD_CSOSN_RegraICMS = QStringLiteral("102");
        const ImpostosLinha out = c.calcula();
        EXPECT_EQ(out.vlIcms, Decimal(0));
        EXPECT_EQ(out.vlBaseIsentoIcms, dec("10.50"));
        EXPECT_EQ(out.cdCsosn, QStringLiteral("102"));
        EXPECT_TRUE(out.cdSituacaoTributaria.isEmpty());
    }
}

TEST(CalcularImpostosItens, RulesOriginsAndReturnsNeverCarryAnotherLinesValues)
{
    {
        SCOPED_TRACE("no rule without fiscal model: nulls, not the previous line");
        Cenario c;
        c.cab.idModeloDocFiscal = 0;
        c.nat.idModeloDocFiscal = 0;
        c.st.sOperacaoTributaICMS = QStringLiteral("N");
        c.regra(QStringLiteral("10"), "18").sST_SUBST_TRIB = QStringLiteral("S");
        c.calcula();
        c.consultas.erro = QStringLiteral("Não foi encontrada uma regra");
        const ImpostosLinha out = c.calcula();
        EXPECT_TRUE(out.cdSituacaoTributaria.isEmpty());
        EXPECT_TRUE(out.cdCfop.isEmpty());
        EXPECT_TRUE(out.noCfop.isEmpty());
        EXPECT_EQ(out.idRegraIcms, 0);
        EXPECT_EQ(out.idTributIcms, 0);
        EXPECT_TRUE(c.st.sST_SUBST_TRIB.isEmpty());
    }
    {
        SCOPED_TRACE("a refused rule on a fiscal operation");
        Cenario c;
        c.consultas.erro = QStringLiteral("Informe o Grupo de Tributação do ICMS no cadastro do item 1");
        try {
            c.calcula();
            FAIL();
        } catch (const RecusaLancada& e) {
            EXPECT_EQ(e.recusa.texto, c.consultas.erro);
            EXPECT_TRUE(e.recusa.detalhesProduto);
        }
    }
    struct Origem {
        const char* ds;
        const char* cst;
    } origens[] = {{"1 - Estrangeira", "100"}, {"8 - Nacional", "800"}, {"3 - Nacional", "300"}};
    for (const Origem& o : origens) {
        SCOPED_TRACE(o.ds);
        Cenario c;
        c.produto.dsOrigemMerc = QLatin1String(o.ds);
        EXPECT_EQ(c.calcula().cdSituacaoTributaria, QLatin1String(o.cst));
    }
    {
        SCOPED_TRACE("return IPI of a company that does not levy IPI");
        Cenario c;
        c.st.iidFinalidadeEmissao = 4;
        c.st.sEmpresaTributaIPI = QStringLiteral("N");
        c.produto.poAliquotaIpi = dec("5");
        c.linha.vlImpostoImportacao = dec("2.00");
        const ImpostosLinha out = c.calcula();
        EXPECT_EQ(out.vlIpi, Decimal(0));
        EXPECT_EQ(out.poDevol, dec("100"));
        EXPECT_EQ(out.vlIpiDevol, dec("0.60"));
        EXPECT_EQ(c.st.cVT_IPIDEVOL, dec("0.60"));
    }
    {
        SCOPED_TRACE("a CFOP missing on the operation type");
        Cenario c;
        c.produto.cdFormaObtencao = QStringLiteral("P");
        c.nat.cdCfop4.clear();
        try {
            c.calcula();
            FAIL();
        } catch (const RecusaLancada& e) {
            // The field is named as the operation type's register labels it.
            EXPECT_EQ(e.recusa.texto, QStringLiteral("Informe o CFOP desta Natureza de Operação para Produção Própria s/ ST no campo"
                                                     " \"4º CFOP\" da aba \"4. Opções para Impressão\" (botão \"Consultar\""
                                                     " ao lado da Natureza de Operação)."));
        }
    }
}

TEST(CalculaValoresAjustadosItem, SharesAndApproximateTaxesByOrigin)
{
    EntradaAjusteItem e;
    e.vlTotal = dec("250.00");
    e.vlProdutos = dec("1000.00");
    e.vlDesconto = dec("10.00");
    e.vlFrete = dec("30.00");
    e.sCalcularImpostos = QStringLiteral("S");
    e.vlBaseTotalIcms = dec("255.00");
    e.impostosAproximados = true;
    e.aliquotas = {dec("10"), dec("20"), dec("4"), Decimal(0)};
    struct Caso {
        const char* origem;
        const char* federal;
    } casos[] = {{"1", "50.00"}, {"8", "50.00"}, {"3", "25.00"}, {"", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        e.idOrigemMerc = QLatin1String(c.origem);
        const AjusteItem a = CalculaValoresAjustadosItem(e);
        EXPECT_EQ(a.vlDescontoAjustado, dec("2.50"));
        EXPECT_EQ(a.vlFreteAjustado, dec("7.50"));
        EXPECT_EQ(a.vlTotalAjustado, dec("255.00"));
        EXPECT_EQ(a.vlBaseOutrasIcms, Decimal(0));
        EXPECT_EQ(a.vlOutrosTributos, dec(c.federal));
        EXPECT_EQ(a.vlOutrosTributosEst, dec("10.00"));
    }
}
