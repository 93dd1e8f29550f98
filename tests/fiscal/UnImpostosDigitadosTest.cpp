#include "fiscal/UnImpostosDigitados.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using fiscal::CabecalhoDigitado;
using fiscal::LinhaDigitada;
using fiscal::OpcoesDigitados;
using platform::ui::Script;
using testsupport::dec;
using testsupport::readValue;

namespace {

std::vector<LinhaDigitada> linhasDigitadas(std::initializer_list<const char*> totais, int aliquota = 0)
{
    std::vector<LinhaDigitada> linhas;
    int id = 0;
    for (const char* t : totais) {
        LinhaDigitada l;
        l.id = ++id;
        l.vlTotal = l.vlTotalAjustado = dec(t);
        l.poAliqIcms = aliquota;
        linhas.push_back(l);
    }
    return linhas;
}

QString coluna(const fiscal::ResultadoDigitados& r, platform::Decimal fiscal::LinhaRateada::*campo)
{
    QStringList v;
    for (const auto& l : r.linhas)
        v << (l.*campo).toBrazilian(2, false);
    return v.join(QLatin1Char('/'));
}

TEST(ImpostosDigitados, FreteRateadoFechaNoUltimo)
{
    CabecalhoDigitado cab;
    cab.vlProdutos = 300;
    cab.vlFrete = 10;
    cab.vlTotalNf = 310;
    const auto r = fiscal::RateiaImpostosDigitados(cab, linhasDigitadas({"100", "100", "100"}), {});
    EXPECT_EQ(coluna(r, &fiscal::LinhaRateada::vlFrete), "3,33/3,33/3,34");
    EXPECT_EQ(coluna(r, &fiscal::LinhaRateada::vlTotalAjustado), "103,33/103,33/103,34");
}

TEST(ImpostosDigitados, CentavosDoICMSSoNasLinhasComICMS)
{
    CabecalhoDigitado cab;
    cab.vlProdutos = 100;
    cab.vlBaseIcms = 100;
    cab.vlIcms = 18;
    cab.vlTotalNf = 100;
    auto linhas = linhasDigitadas({"33.33", "33.33", "33.34"}, 18);
    // The spreading before the cents: 5.99/5.99/6.00; two cents go one to
    // each of the first lines.
    auto r = fiscal::RateiaImpostosDigitados(cab, linhas, {});
    EXPECT_EQ(coluna(r, &fiscal::LinhaRateada::vlIcms), "6,00/6,00/6,00");
    // A line without ICMS in front takes no cent and counts for none.
    LinhaDigitada sem;
    sem.id = 9;
    linhas.insert(linhas.begin(), sem);
    r = fiscal::RateiaImpostosDigitados(cab, linhas, {});
    EXPECT_EQ(coluna(r, &fiscal::LinhaRateada::vlIcms), "0,00/6,00/6,00/6,00");
    // Cents that outnumber the lines with ICMS end on the ICMS line.
    cab.vlIcms = dec("18.05");
    r = fiscal::RateiaImpostosDigitados(cab, linhas, {});
    EXPECT_EQ(coluna(r, &fiscal::LinhaRateada::vlIcms), "0,00/6,00/6,00/6,05");
}

TEST(ImpostosDigitados, DevolucaoDoSimplesLevaOValorDoIPI)
{
    CabecalhoDigitado cab;
    cab.vlProdutos = 100;
    cab.vlTotalNf = 110;
    auto linhas = linhasDigitadas({"100"});
    linhas[0].poAliqIpi = 10;
    linhas[0].vlIpi = 10;
    OpcoesDigitados op;
    op.sST_OPERACAO_SIMPLES_NACIONAL = QStringLiteral("S");
    op.sST_SAIDA_DEVOLUCAO = QStringLiteral("S");
    const auto r = fiscal::ValidaImpostosDigitados(cab, linhas, op, {false, false, false, false});
    EXPECT_EQ(r.vlIpiSimplesNacional, dec("10"));
    EXPECT_EQ(r.linhas[0].vlOutras, dec("10"));
    EXPECT_EQ(r.linhas[0].csosn, "900");
    EXPECT_EQ(r.linhas[0].vlIpi, dec("0"));
    EXPECT_EQ(r.linhas[0].vlBaseIpi, dec("0"));
}

// The type's tax flags decide the IPI, PIS and COFINS of an exit as of an
// entry: a tax the type bears takes the product's situation and rate, one
// it does not bear the direction's default without value, and so do PIS and
// COFINS from 2027, whatever the type bears.
TEST(ImpostosDigitados, AsMarcasDoTipoDecidemNaSaidaComoNaEntrada)
{
    struct Caso {
        const char* nome;
        int tpMov;
        const char* tributa;
        const char *ipi, *pis, *cofins, *vlPis;
        bool extintos = false;  // issued from 2027
    };
    const Caso casos[] = {
        {"saída que tributa", 2, "S", "50", "01", "01", "1,65"},
        {"saída que não tributa", 2, "N", "53", "08", "08", "0,00"},
        {"entrada que tributa", 1, "S", "00", "50", "50", "1,65"},
        {"entrada que não tributa", 1, "N", "53", "74", "74", "0,00"},
        {"saída de 2027 que tributa", 2, "S", "50", "08", "08", "0,00", true},
        {"entrada de 2027 que tributa", 1, "S", "00", "74", "74", "0,00", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CabecalhoDigitado cab;
        cab.vlProdutos = 100;
        cab.vlTotalNf = 100;
        cab.idTpMovEstoque = c.tpMov;
        auto linhas = linhasDigitadas({"100"});
        LinhaDigitada& l = linhas[0];
        l.cstIpiSai = QStringLiteral("50");
        l.cstIpiEnt = QStringLiteral("00");
        l.cstPisSai = l.cstCofinsSai = QStringLiteral("01");
        l.cstPisEnt = l.cstCofinsEnt = QStringLiteral("50");
        l.poPisSai = l.poPisEnt = dec("1.65");
        l.poCofinsSai = l.poCofinsEnt = dec("7.6");
        OpcoesDigitados op;
        op.sOperacaoTributaIPI = op.sOperacaoTributaPIS = op.sOperacaoTributaCOFINS = QString::fromLatin1(c.tributa);
        op.pisCofinsExtintos = c.extintos;
        const auto r = fiscal::RateiaImpostosDigitados(cab, linhas, op);
        ASSERT_EQ(r.linhas.size(), 1u);
        EXPECT_EQ(r.linhas[0].cstIpi, QLatin1String(c.ipi));
        EXPECT_EQ(r.linhas[0].cstPis, QLatin1String(c.pis));
        EXPECT_EQ(r.linhas[0].cstCofins, QLatin1String(c.cofins));
        EXPECT_EQ(r.linhas[0].vlPis.toBrazilian(2, false), QLatin1String(c.vlPis));
    }
}

TEST(ImpostosDigitados, ValorSemBaseUsaABaseGravada)
{
    CabecalhoDigitado cab;
    cab.vlProdutos = 100;
    cab.vlIcms = 18;
    cab.vlTotalNf = 100;
    auto linhas = linhasDigitadas({"100"}, 18);
    linhas[0].vlBaseTotalIcms = 100;
    const auto r = fiscal::ValidaImpostosDigitados(cab, linhas, {}, {false, true, false, false});
    EXPECT_EQ(r.linhas[0].vlIcms, dec("18"));
    EXPECT_FALSE(r.linhas[0].escreveBase);
}

// A typed-ICMS document of three lines whose header ICMS differs from the
// lines'.
class ImpostosDigitadosBanco : public testsupport::DatabaseSuite {};

TEST_F(ImpostosDigitadosBanco, NaoAoConferirNaoGravaNada)
{
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (1, 'EMPRESA')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
        " values (1, '1', 'ENTRADA', 1, '1102')",
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PARAFUSO', 'UN')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_ST_NF,"
        " DT_EMISSAO, VL_PRODUTOS, VL_BASE_ICMS, VL_ICMS, VL_TOTAL_NF) values (1, 1, 1, 1, 1, '2026-01-05', 100, 100, 18, 100)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, PO_ALIQ_ICMS, ID_TRIBUT_ICMS, VL_BASE_TOTAL_ICMS,"
        " VL_ICMS, PO_COMISSAO) values (10, 1, 10, 'P', 1, 1, 100, 100, 100, 18, 0, 0, 0, 0)",
    });
    auto& tr = shared::mainConnection().IBTransaction;
    Script::queueAnswer(platform::ui::No);
    EXPECT_THROW(fiscal::ValidarTotaisICMS(tr, 1, {}), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 2u);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Informe o Valor Tributado")));
    EXPECT_EQ(readValue("select vl_base_total_icms || '|' || vl_icms || '|' || coalesce(cd_cst_pis, 'null')"
                        " from mov_nf_comercio_item where id_nf_comercio_item = 10"),
              "0.00|0.00|null");

    // Yes to both: the line takes the typed base and value.
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);
    Script::queueAnswer(platform::ui::Yes);
    fiscal::ValidarTotaisICMS(tr, 1, {});
    EXPECT_EQ(readValue("select vl_base_total_icms || '|' || vl_icms || '|' || cd_cst_pis"
                        " from mov_nf_comercio_item where id_nf_comercio_item = 10"),
              "100.00|18.00|99");
}

}  // namespace
