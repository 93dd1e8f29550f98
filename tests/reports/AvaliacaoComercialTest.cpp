#include "platform/db/Sql.h"
#include "reports/UnAvaliacaoComercial.h"
#include "reports/UnRastreamentoProdutos.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;

namespace avaliacao_comercial {

// Companies 1 and 2; clients 20 and 21; sellers 41 and 42. Types 9801
// (sales statistics) and 9802 (not) seen by users 77 and 79 (restricted to
// seller 41), 9803 seen by nobody. Channels 9701 RADIO, 9702 and 9703 both
// JORNAL; phases 9601 APROVADO and 9602 of a blank name.
// April 2026 (company 1 unless said):
//   800 printed, RADIO, 100.00, seller 41, APROVADO, client 20
//   801 archived, 9702 JORNAL, 50.00, seller 42, no phase
//   802 printed, 9703 JORNAL, 25.00, seller 41, blank phase
//   803 printed, no channel, 10.00, seller 41
//   804 printed and returned, RADIO, 1,000.00
//   807 printed, type 9803, RADIO, 4,000.00
//   808 cancelled, 5.00
// May 2026: 805 calculated (a quote), RADIO, 2,000.00; 806 printed, type 9802.
class AvaliacaoComercialBanco : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E1', 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (2, 'E2', 'FILIAL', 'FILIAL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (20, 'C20', 'CLIENTE A', 'CLIENTE A')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (21, 'C21', 'CLIENTE B', 'CLIENTE B')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (41, 'V41', 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (42, 'V42', 'BIA', 'BIA', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (9801, 'V', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (9802, 'R', 'REMESSA', 2, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (9803, 'O', 'OCULTA', 2, 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, NM_USUARIO) values (77, 1, 'LIVRE', 'LIVRE')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, NM_USUARIO, ST_RESTRICAO_NF, ID_PESSOA)"
            " values (79, 1, 'RESTRITO', 'RESTRITO', 'S', 41)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 9801)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 9802)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (79, 9801)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (79, 9802)",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (9701, 'RADIO', 'S')",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (9702, 'JORNAL', 'S')",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (9703, 'JORNAL', 'N')",
            "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (9601, 'APROVADO')",
            "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (9602, '  ')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (9501, 'VENDAS', 1, 2)",
        };
        struct Op {
            int id, natureza, situacao;
            const char *canal, *total, *vendedor, *fase, *emissao, *devolvido, *saida, *entrega, *garantia;
            int cliente;
        } ops[] = {
            {800, 9801, 3, "9701", "100", "41", "9601", "2026-04-01", "N", "'2026-04-02'", "'2026-04-10'", "90", 20},
            {801, 9801, 5, "9702", "50", "42", "null", "2026-04-02", "N", "'2026-04-03'", "null", "30", 21},
            {802, 9801, 3, "9703", "25", "41", "9602", "2026-04-03", "N", "null", "null", "null", 20},
            {803, 9801, 3, "null", "10", "41", "null", "2026-04-04", "N", "'2026-04-04'", "'2026-04-10'", "0", 20},
            {804, 9801, 3, "9701", "1000", "41", "null", "2026-04-05", "S", "null", "null", "null", 20},
            {807, 9803, 3, "9701", "4000", "41", "null", "2026-04-06", "N", "'2026-04-01'", "null", "null", 20},
            {808, 9801, 4, "null", "5", "41", "null", "2026-04-07", "N", "null", "null", "null", 20},
            {805, 9801, 2, "9701", "2000", "41", "null", "2026-05-10", "N", "null", "null", "null", 20},
            {806, 9802, 3, "9701", "3000", "41", "null", "2026-05-10", "N", "null", "null", "null", 20},
        };
        for (const Op& o : ops)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, ID_VENDEDOR, ID_CANAL_DIVULGACAO,"
                                  " ID_SITUACAO_ORCAMENTO, DT_SITUACAO_ORCAMENTO, DS_MOTIVO_FINALIZACAO, ST_DEVOLVIDO, DT_SAIDA_ENTRADA,"
                                  " DT_ENTREGA, QT_DIAS_GARANTIA) values (%1, 1, %2, %3, %4, '%5', %1, '1', %6, %7, %8, %9, '2026-04-20',"
                                  " 'OBS %1', '%10', %11, %12, %13)")
                       .arg(o.id)
                       .arg(o.natureza)
                       .arg(o.cliente)
                       .arg(o.situacao)
                       .arg(QLatin1String(o.emissao), QLatin1String(o.total), QLatin1String(o.vendedor), QLatin1String(o.canal),
                            QLatin1String(o.fase), QLatin1String(o.devolvido), QLatin1String(o.saida), QLatin1String(o.entrega),
                            QLatin1String(o.garantia));
        // Serial numbers: ABC123 twice on 800 and once on 807 (hidden),
        // "50%_A" and "50XYA" on 801, an empty and a null one on 802, ZZ9 on 803.
        const std::pair<int, const char*> series[] = {{800, "'ABC123'"}, {800, "'ABC123'"}, {807, "'ABC123'"}, {801, "'50%_A'"},
                                                      {801, "'50XYA'"},  {802, "''"},       {802, "null"},     {803, "'ZZ9'"}};
        int chave = 9900;
        for (const auto& [op, serie] : series)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE, DS_PRODUTO)"
                                  " values (%1, %2, %3, 'PRODUTO %2')")
                       .arg(++chave)
                       .arg(op)
                       .arg(QLatin1String(serie));
        // Receipts: A1 and B2 on one day, C1 without operation, E1 by
        // another payment type, F1 of a hidden type, G1 a payment, D1 of
        // company 2.
        struct Rec {
            int id;
            const char *doc, *operacao;
            int tipo, pagto;
            const char* baixa;
            const char* valor;
            int empresa;
        } recs[] = {
            {1, "B2", "800", 2, -4, "2026-04-10", "30", 1}, {2, "A1", "801", 2, -4, "2026-04-10", "20", 1},
            {3, "C1", "null", 2, -4, "2026-04-10", "999", 1}, {4, "E1", "800", 2, -1, "2026-04-11", "888", 1},
            {5, "F1", "807", 2, -4, "2026-04-12", "777", 1}, {6, "G1", "800", 1, -4, "2026-04-12", "666", 1},
            {7, "D1", "802", 2, -4, "2026-04-12", "5.25", 2},
        };
        for (const Rec& r : recs)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO, ID_TP_PAGTO, ID_SITUACAO_COBRANCA)"
                                  " values (%1, '%2', %3, 20, %4, 9501, '2026-04-01', '2026-04-30', '%5', %6, %6, %7, %8, 0)")
                       .arg(9800 + r.id)
                       .arg(QLatin1String(r.doc))
                       .arg(r.tipo)
                       .arg(r.empresa)
                       .arg(QLatin1String(r.baixa), QLatin1String(r.valor), QLatin1String(r.operacao))
                       .arg(r.pagto);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static reports::UsuarioOperacoes livre() { return {77, 0}; }
    static reports::UsuarioOperacoes restrito() { return {79, 41}; }
};

// --- product tracking --------------------------------------------------------------------------

TEST_F(AvaliacaoComercialBanco, TrackingFindsTheDocumentsOfASerialNumber)
{
    using reports::ModoRastreamento;
    struct Caso {
        const char* nome;
        const char* serie;
        ModoRastreamento modo;
        std::vector<int> documentos;
    } casos[] = {
        {"vazio_exata_lista_todos", "", ModoRastreamento::Exata, {800, 800, 801, 801, 803}},
        {"vazio_abrangente_lista_todos", "   ", ModoRastreamento::Abrangente, {800, 800, 801, 801, 803}},
        {"minusculas_viram_maiusculas", "abc123", ModoRastreamento::Exata, {800, 800}},
        {"parte_do_numero", "bc1", ModoRastreamento::Abrangente, {800, 800}},
        {"parte_nao_vale_na_exata", "bc1", ModoRastreamento::Exata, {}},
        {"curinga_digitado_vale_como_texto", "50%_A", ModoRastreamento::Abrangente, {801}},
        {"barra_digitada_vale_como_texto", "50\\", ModoRastreamento::Abrangente, {}},
        {"branco_digitado_fica", " ABC123", ModoRastreamento::Exata, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<int> docs;
        for (const reports::LinhaRastreamento& l : reports::PesquisaNumeroSerie(tr(), QString::fromUtf8(c.serie), c.modo, 77))
            docs.push_back(l.idNfComercio);
        EXPECT_EQ(docs, c.documentos);
    }
    // A user without operation types sees nothing.
    EXPECT_TRUE(reports::PesquisaNumeroSerie(tr(), QString(), ModoRastreamento::Exata, 78).empty());
}

TEST_F(AvaliacaoComercialBanco, TrackingWarrantyNeedsDeliveryAndDays)
{
    const auto linhas = reports::PesquisaNumeroSerie(tr(), QString(), reports::ModoRastreamento::Exata, 77);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0].garantia, QDate(2026, 7, 9));  // 10/04 + 90 days
    EXPECT_EQ(linhas[0].produto, QStringLiteral("PRODUTO 800"));
    EXPECT_EQ(linhas[0].natureza, QStringLiteral("VENDA"));
    EXPECT_EQ(linhas[0].pessoa, QStringLiteral("CLIENTE A"));
    EXPECT_FALSE(linhas[2].garantia.isValid());  // 30 days, no delivery date
    EXPECT_FALSE(linhas[4].garantia.isValid());  // delivered, 0 days
    EXPECT_EQ(reports::DataGarantia(QDate(2026, 2, 20), 10), QDate(2026, 3, 2));
}

// --- channels ------------------------------------------------------------------------------------

TEST_F(AvaliacaoComercialBanco, ChannelsCountCountedSalesByName)
{
    reports::FiltroAvaliacaoCanais f{QDate(2026, 4, 1), QDate(2026, 4, 30), std::nullopt, std::nullopt, livre()};
    reports::AvaliacaoCanais a = reports::LeAvaliacaoCanais(tr(), f);
    struct Linha {
        QString canal;
        int qtde;
        Decimal valor;
        bool operator==(const Linha&) const = default;
    };
    const auto linhas = [](const reports::AvaliacaoCanais& a) {
        std::vector<Linha> r;
        for (const auto& l : a.linhas)
            r.push_back({reports::NomeCanalAvaliacao(l.canal), l.qtde, l.valor});
        return r;
    };
    // Returned, cancelled, calculated, non-statistics and hidden types out;
    // the two JORNAL channels are one line.
    EXPECT_EQ(linhas(a), (std::vector<Linha>{{"<Não Informado>", 1, dec("10")}, {"JORNAL", 2, dec("75")}, {"RADIO", 1, dec("100")}}));
    EXPECT_EQ(a.qtdeTotal, 4);
    EXPECT_EQ(a.valorTotal, dec("185"));
    EXPECT_EQ(reports::PorcentagemAvaliacao(dec("100"), a.valorTotal), dec("54.05"));
    EXPECT_EQ(reports::PorcentagemAvaliacao(dec("1"), Decimal::fromInt64(a.qtdeTotal)), dec("25"));
    EXPECT_EQ(reports::PorcentagemAvaliacao(dec("10"), Decimal()), Decimal());

    // The seller restricted to his own operations sees only them.
    f.usuario = restrito();
    EXPECT_EQ(linhas(reports::LeAvaliacaoCanais(tr(), f)),
              (std::vector<Linha>{{"<Não Informado>", 1, dec("10")}, {"JORNAL", 1, dec("25")}, {"RADIO", 1, dec("100")}}));
    f.usuario = livre();
    f.empresa = 2;
    EXPECT_TRUE(reports::LeAvaliacaoCanais(tr(), f).linhas.empty());
    f.empresa.reset();
    f.natureza = 9802;
    EXPECT_TRUE(reports::LeAvaliacaoCanais(tr(), f).linhas.empty());
    // A period of a quote and of a non-sales operation only: nothing.
    f.natureza.reset();
    f.inicial = QDate(2026, 5, 1);
    f.final = QDate(2026, 5, 31);
    EXPECT_TRUE(reports::LeAvaliacaoCanais(tr(), f).linhas.empty());
}

// --- phases --------------------------------------------------------------------------------------

TEST_F(AvaliacaoComercialBanco, PhasesListEveryOperationAndTheSummaryMatches)
{
    struct Caso {
        const char* nome;
        std::function<void(reports::FiltroAvaliacaoOperacoes&)> ajuste;
        std::vector<int> operacoes;
    } casos[] = {
        // Cancelled and returned documents count; the hidden type does not.
        {"periodo", [](auto&) {}, {800, 801, 802, 803, 804, 808}},
        {"fase", [](auto& f) { f.fase = 9601; }, {800}},
        {"vendedor", [](auto& f) { f.vendedor = 42; }, {801}},
        {"pessoa", [](auto& f) { f.pessoa = 21; }, {801}},
        {"natureza", [](auto& f) { f.natureza = 9802; }, {}},
        {"vendedor_restrito", [](auto& f) { f.usuario = {79, 41}; }, {800, 802, 803, 804, 808}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reports::FiltroAvaliacaoOperacoes f{QDate(2026, 4, 1), QDate(2026, 4, 30), {}, {}, {}, {}, {}, livre()};
        c.ajuste(f);
        const auto lista = reports::LeAvaliacaoOperacoes(tr(), f);
        std::vector<int> ids;
        int qtde = 0;
        Decimal total;
        for (const auto& o : lista) {
            ids.push_back(o.idNfComercio);
            total += o.valor;
        }
        EXPECT_EQ(ids, c.operacoes);
        Decimal totalResumo;
        for (const auto& fase : reports::LeResumoFasesAvaliacao(tr(), f)) {
            qtde += fase.qtde;
            totalResumo += fase.total;
        }
        EXPECT_EQ(qtde, int(lista.size()));
        EXPECT_EQ(totalResumo, total);
    }
    reports::FiltroAvaliacaoOperacoes f{QDate(2026, 4, 1), QDate(2026, 4, 30), {}, {}, {}, {}, {}, livre()};
    const auto fases = reports::LeResumoFasesAvaliacao(tr(), f);
    // No phase and a blank phase are one line.
    ASSERT_EQ(fases.size(), 2u);
    EXPECT_EQ(fases[0].fase, QStringLiteral("<Não Informada>"));
    EXPECT_EQ(fases[0].qtde, 5);
    EXPECT_EQ(fases[0].total, dec("1090"));
    EXPECT_EQ(fases[1].fase, QStringLiteral("APROVADO"));
    EXPECT_EQ(fases[1].qtde, 1);
}

// --- receipts by channel ---------------------------------------------------------------------------

TEST_F(AvaliacaoComercialBanco, ReceiptsByChannelAreCashReceiptsOfOperations)
{
    struct Caso {
        const char* nome;
        std::function<void(reports::FiltroRecebimentosCanal&)> ajuste;
        QStringList documentos;
    } casos[] = {
        // Same day: by document number. Without operation, another payment
        // type, a payment and a hidden type never come.
        {"todos", [](auto&) {}, {"A1", "B2", "D1"}},
        {"canal", [](auto& f) { f.canal = 9701; }, {"B2"}},
        {"canal_de_mesmo_nome", [](auto& f) { f.canal = 9703; }, {"D1"}},
        {"empresa", [](auto& f) { f.empresa = 2; }, {"D1"}},
        {"periodo", [](auto& f) { f.final = QDate(2026, 4, 11); }, {"A1", "B2"}},
        {"vendedor_restrito", [](auto& f) { f.usuario = {79, 41}; }, {"B2", "D1"}},
        {"restricao_financeira", [](auto& f) { f.restricaoFinanceira = QStringLiteral("mf.id_tp_mov_financ = 1"); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reports::FiltroRecebimentosCanal f;
        f.inicial = QDate(2026, 4, 1);
        f.final = QDate(2026, 4, 30);
        f.usuario = livre();
        c.ajuste(f);
        const reports::SelecaoRecebimentosCanal s = reports::MontaRecebimentosCanal(f);
        QStringList docs;
        for (platform::db::Rows q = platform::db::open(tr(), s.sql, s.params); q; q.next())
            docs << q["NO_DOCUMENTO"].asString().trimmed();
        EXPECT_EQ(docs, c.documentos);
    }
}

}  // namespace avaliacao_comercial
