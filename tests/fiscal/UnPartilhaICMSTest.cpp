#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnPartilhaICMS.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using fiscal::CalculaPartilha;
using platform::Decimal;
using fiscal::EntradaPartilha;
using testsupport::dec;
using testsupport::readValue;

namespace {

// 1,000.00 sold in 2026 from SP to a final consumer in BA who is not an ICMS
// contributor: CST 000, origin 0, BA's rate 20.5 % on the header.
EntradaPartilha vendaBahia()
{
    EntradaPartilha e;
    e.idRegimeEmpresa = -160;
    e.idTpMovEstoque = 2;
    e.ctCategoria = QStringLiteral("C");
    e.ctContribuinte = QStringLiteral("N");
    e.cst = QStringLiteral("000");
    e.idOrigemMerc = 0;
    e.ufEmpresa = QStringLiteral("SP");
    e.ufEntrega = QStringLiteral("BA");
    e.situacaoEstadoEntrega = 2;
    e.poUfDestCabecalho = ::RetornaAliquotaICMSUF(QStringLiteral("BA"), QStringLiteral("BA"), QDate(2026, 1, 5));
    e.vlTotalAjustado = dec("1000.00");
    return e;
}

TEST(PartilhaICMS, TabelaDeCasos)
{
    struct Caso {
        const char* nome;
        void (*muda)(EntradaPartilha&);
        const char *inter, *valor;
    } casos[] = {
        {"SP para BA, base dupla", [](EntradaPartilha&) {}, "7", "169.81"},
        {"SP para AM, diferença simples",
         [](EntradaPartilha& e) {
             e.ufEntrega = QStringLiteral("AM");
             e.poUfDestCabecalho = 20;
         },
         "7", "130"},
        {"importado para BA", [](EntradaPartilha& e) { e.idOrigemMerc = 1; }, "4", "207.55"},
        {"contribuinte com convênio",
         [](EntradaPartilha& e) {
             e.ctContribuinte = QStringLiteral("S");
             e.stConvenio = QStringLiteral("S");
         },
         "7", "135"},
        {"contribuinte sem convênio", [](EntradaPartilha& e) { e.ctContribuinte = QStringLiteral("S"); }, "0", "0"},
        {"CST 040", [](EntradaPartilha& e) { e.cst = QStringLiteral("040"); }, "0", "0"},
        {"CST vazio", [](EntradaPartilha& e) { e.cst.clear(); }, "0", "0"},
        {"CST 0A", [](EntradaPartilha& e) { e.cst = QStringLiteral("0A"); }, "0", "0"},
        {"Simples Nacional", [](EntradaPartilha& e) { e.idRegimeEmpresa = -158; }, "0", "0"},
        {"entrada", [](EntradaPartilha& e) { e.idTpMovEstoque = 1; }, "0", "0"},
        // Every state of the country has situation 2: a delivery in the
        // firm's own state owes no share, to a contributor or not.
        {"dentro de SP, contribuinte com convênio",
         [](EntradaPartilha& e) {
             e.ufEntrega = QStringLiteral("SP");
             e.ctContribuinte = QStringLiteral("S");
             e.stConvenio = QStringLiteral("S");
             e.poUfDestCabecalho = 18;
         },
         "0", "0"},
        {"dentro de SP, não contribuinte",
         [](EntradaPartilha& e) {
             e.ufEntrega = QStringLiteral("SP");
             e.poUfDestCabecalho = 18;
         },
         "0", "0"},
        {"sem cidade de entrega: taxa 0, nada negativo",
         [](EntradaPartilha& e) {
             e.ufEntrega = QStringLiteral("AM");
             e.poUfDestCabecalho = 0;
         },
         "7", "0"},
        {"taxa da regra abaixo da interestadual",
         [](EntradaPartilha& e) {
             e.stUsarAliqEfetiva = QStringLiteral("S");
             e.poUfDestRegra = 4;
         },
         "7", "0"},
    };
    for (const Caso& c : casos) {
        EntradaPartilha e = vendaBahia();
        c.muda(e);
        const auto p = CalculaPartilha(e);
        EXPECT_EQ(p.poInter, dec(c.inter)) << c.nome;
        EXPECT_EQ(p.vlUfDest, dec(c.valor)) << c.nome;
        EXPECT_EQ(p.vlUfRemet, dec("0")) << c.nome;
        // The written base gives the value to the cent: on the double base,
        // its destination ICMS less the origin's on the value; otherwise the
        // rate difference over it.
        if (p.vlUfDest.isZero())
            continue;
        const Decimal cem(100);
        const Decimal daBase = p.baseDupla ? (p.vlBase * p.poUfDest / cem).rounded(2) - (e.vlTotalAjustado * p.poInter / cem).rounded(2)
                                           : (p.vlBase * (p.poUfDest - p.poInter) / cem).rounded(2);
        EXPECT_EQ(daBase, p.vlUfDest) << c.nome;
    }
    // 1,000.00 to BA at 20.5 % against 7 %: the double base 1,169.81
    // (930.00 / 0.795), whose 20.5 % is 239.81, less the origin's 70.00.
    const auto dupla = CalculaPartilha(vendaBahia());
    EXPECT_TRUE(dupla.baseDupla);
    EXPECT_EQ(dupla.vlBase, dec("1169.81"));
    EXPECT_EQ(dupla.vlUfDest, dec("169.81"));
}

TEST(PartilhaICMS, TaxaInternaDoParanaMudaEm18DeMarco)
{
    EXPECT_EQ(::RetornaAliquotaICMSUF(QStringLiteral("PR"), QStringLiteral("PR"), QDate(2024, 3, 17)), dec("19"));
    EXPECT_EQ(::RetornaAliquotaICMSUF(QStringLiteral("PR"), QStringLiteral("PR"), QDate(2024, 3, 18)), dec("19.5"));
}

// Company 1 billed in SP sells to consumer 2, delivered in BA.
class PartilhaICMSBanco : public testsupport::DatabaseSuite {};

TEST_F(PartilhaICMSBanco, DocumentoParaBahiaEDocumentoSemCidade)
{
    auto& tr = shared::mainConnection().IBTransaction;
    testsupport::execute({
        "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
        "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('BA', 'BAHIA', 2)",
        "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
        "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'SALVADOR', 'BA')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO) values (1, 'EMPRESA', -160)",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS) values (2, 'CLIENTE', 'C', 'N')",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
        " values (1, 1, '01000000', 1, 'RUA A', 'S')",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
        " values (2, 2, '40000000', 2, 'RUA B', 'S')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
        " values (1, '1', 'VENDA', 2)",
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PARAFUSO', 'UN')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, ID_TP_MOV_ESTOQUE, ID_END_ENTREGA, ID_CIDADE_ENTREGA) values (1, 1, 1, 2, 1, '2026-01-05', 2, 2, 2)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (2, 1, 1, 2, 1, '2026-01-05', 2)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, ID_ORIGEM_MERC, PO_COMISSAO)"
        " values (10, 1, 10, 'P', 1, 1, 1000, 1000, 1000, '000', 0, 0)",
        // The product step's fund of 2 % on the single base.
        "update MOV_NF_COMERCIO_ITEM set PO_FCPUFDEST = 2, VL_BCFCPUFDEST = 1000, VL_FCPUFDEST = 20 where ID_NF_COMERCIO_ITEM = 10",
    });
    fiscal::GravaAliquotaICMSUFDestino(tr, 1);
    fiscal::GravaAliquotaICMSUFDestino(tr, 2);
    EXPECT_EQ(readValue("select po_icms_uf_dest || '|' || po_icms_inter_part from mov_nf_comercio where id_nf_comercio = 1"),
              "20.5000|100.0000");
    EXPECT_EQ(readValue("select po_icms_uf_dest || '|' || po_icms_inter_part from mov_nf_comercio where id_nf_comercio = 2"),
              "0.0000|100.0000");
    {
        // The calculation writes the line's share with its other values.
        QStringList sets;
        platform::db::Params params;
        for (const auto& [nome, valor] : fiscal::PartilhasDocumento(tr, 1).colunas(10)) {
            sets << nome + QStringLiteral(" = :") + nome;
            params.emplace_back(nome, valor);
        }
        ASSERT_FALSE(sets.isEmpty());
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item set ") + sets.join(QStringLiteral(", "))
                                   + QStringLiteral(" where id_nf_comercio_item = 10"),
                           params);
    }
    fiscal::GravaTotalICMSUFDestino(tr, 1);
    EXPECT_EQ(readValue("select po_icms_inter || '|' || po_icms_uf_dest || '|' || vl_icms_uf_dest || '|' ||"
                        " vl_icms_uf_remet || '|' || vl_base_icms_uf_destino from mov_nf_comercio_item"
                        " where id_nf_comercio_item = 10"),
              "7.0000|20.5000|169.81|0.00|1169.81");
    // The fund stands on the same double base.
    EXPECT_EQ(readValue("select vl_bcfcpufdest || '|' || vl_fcpufdest from mov_nf_comercio_item where id_nf_comercio_item = 10"),
              "1169.81|23.40");
    EXPECT_EQ(readValue("select vl_icms_uf_dest from mov_nf_comercio where id_nf_comercio = 1"), "169,81");
    // The header's fund is the lines' once shared, not the single-base
    // amount the header step summed before.
    EXPECT_EQ(readValue("select vl_fcpufdest from mov_nf_comercio where id_nf_comercio = 1"), "23,4");

    // The same share for a caller that writes it with the line's other
    // values: the columns it names, written with its values, are the ones
    // the line's statement wrote; and it follows the adjusted total given,
    // not the one stored.
    const QString colunas = QStringLiteral("po_icms_inter || '|' || po_icms_uf_dest || '|' || vl_icms_uf_dest || '|' ||"
                                           " vl_icms_uf_remet || '|' || vl_base_icms_uf_destino || '|' ||"
                                           " vl_bcfcpufdest || '|' || vl_fcpufdest");
    const QString linha = QStringLiteral("select %1 from mov_nf_comercio_item where id_nf_comercio_item = 10").arg(colunas);
    const QString escrita = readValue(linha);
    const fiscal::PartilhasDocumento partilhas(tr, 1);
    auto grava = [&](const std::vector<std::pair<QString, QVariant>>& valores) {
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item set po_icms_inter = null, po_icms_uf_dest = null,"
                                              " vl_icms_uf_dest = null, vl_icms_uf_remet = null, vl_base_icms_uf_destino = null,"
                                              " vl_bcfcpufdest = null, vl_fcpufdest = null where id_nf_comercio_item = 10"));
        QStringList sets;
        platform::db::Params params;
        for (const auto& [nome, valor] : valores) {
            sets << nome + QStringLiteral(" = :") + nome;
            params.emplace_back(nome, valor);
        }
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item set ") + sets.join(QStringLiteral(", "))
                                   + QStringLiteral(" where id_nf_comercio_item = 10"),
                           params);
        return readValue(linha);
    };
    EXPECT_EQ(grava(partilhas.colunas(10, dec("1000"))), escrita);
    // 500.00: the double base 584.91, its 20.5 % 119.91 less the origin's 35.00.
    EXPECT_EQ(grava(partilhas.colunas(10, dec("500"))), "7.0000|20.5000|84.91|0.00|584.91|584.91|11.70");
    EXPECT_TRUE(partilhas.colunas(11, dec("500")).empty());
}

}  // namespace
