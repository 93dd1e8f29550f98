#include "stock/EstoqueFixture.h"
#include "shared/UnDatas.h"
#include "stock/UnVisoesEstoqueProduto.h"

#include <gtest/gtest.h>

using namespace estoque;
using products::Cor;

namespace {

QString texto(const Decimal& d) { return d.toBrazilian(0, false); }

TEST(VisoesEstoqueCalculos, EstoqueAtualSituacaoEGiro)
{
    const products::EstoqueAtual e = stock::CompoeEstoqueAtual(dec("10"), dec("5"), dec("12"));
    EXPECT_EQ(e.disponivel, Decimal());
    EXPECT_EQ(e.estoqueFinal, dec("3"));

    struct Caso {
        const char *atual, *minimo, *maximo, *texto;
        Cor cor;
    };
    for (const Caso& c : {Caso{"5", "8", "0", "Abaixo do Mínimo", Cor::Vermelho},
                          Caso{"5", "0", "4", "Acima do Máximo", Cor::Vermelho},
                          Caso{"0", "8", "4", "Sem Estoque", Cor::Preto},
                          Caso{"-1", "0", "0", "Estoque Negativo", Cor::Vermelho},
                          Caso{"5", "2", "9", "Normal", Cor::Verde}}) {
        const products::TextoCor t = stock::SituacaoDoEstoque(true, dec(c.atual), dec(c.minimo), dec(c.maximo));
        EXPECT_EQ(t.texto, QString::fromUtf8(c.texto)) << c.atual;
        EXPECT_EQ(t.cor, c.cor) << c.atual;
    }
    EXPECT_EQ(stock::SituacaoDoEstoque(false, dec("5"), {}, {}).cor, Cor::Prata);

    EXPECT_EQ(stock::GiroDoEstoque(true, dec("40"), dec("20")).texto, QStringLiteral("60 dias"));
    EXPECT_EQ(stock::GiroDoEstoque(true, dec("40"), dec("1")).texto, QStringLiteral("Sem Previsão"));
    EXPECT_EQ(stock::GiroDoEstoque(true, dec("40"), dec("0")).texto, QStringLiteral("Indefinido"));
    EXPECT_EQ(stock::GiroDoEstoque(false, dec("40"), dec("20")).texto, QStringLiteral("Indefinido"));
}

TEST(VisoesEstoqueCalculos, PrevisaoDeDoisDiasESemPrazo)
{
    const QDate hoje(2026, 3, 1);
    const std::vector<stock::PendenteDia> dias{{QDate(2026, 3, 10), dec("0"), dec("15")},
                                               {QDate(2026, 3, 11), dec("0"), dec("5")},
                                               {QDate(2026, 3, 12), dec("30"), dec("0")}};
    const auto p = stock::CalculaPrevisao(dec("10"), dias, 12, hoje);
    ASSERT_EQ(p.size(), 3u);
    QStringList linhas;
    for (const auto& d : p)
        linhas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(texto(d.previsto), texto(d.sugestao), texto(d.ajustado),
                           d.limiteCompra.toString(Qt::ISODate))
                      .arg(d.prazoEntrega);
    EXPECT_EQ(linhas, (QStringList{"-5|5|0|2026-02-26|-3", "-10|5|0|2026-02-27|-2", "20|0|30||11"}));

    const auto semPrazo = stock::CalculaPrevisao(dec("0"), {{QDate(2026, 3, 10), dec("0"), dec("1")}}, 0, hoje);
    EXPECT_EQ(semPrazo.at(0).limiteCompra, QDate(2026, 3, 10));
    EXPECT_EQ(semPrazo.at(0).prazoEntrega, 9);
}

// Companies 901 "Beta" and 902 "Alfa", client 903; product 901 with
// limits. Stock comes from movements of kind 1 and 2, pending quantities
// from open orders of kinds 3 and 4.
class VisoesEstoqueSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        for (const char* t : {"MOV_EST_ARMAZENA", "TAB_LOCAL_ARMAZENA", "TAB_APRES_PRODUTO", "MOV_ESTOQUE_FAB"})
            sql(QStringLiteral("delete from ") + QLatin1String(t));
        sql("delete from CAD_PESSOA where ID_PESSOA between 901 and 903");
        sql("delete from CAD_PRODUTO where ID_PRODUTO = 901");
        for (const char* s : {
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (902, 'Alfa', 'Alfa', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (903, 'Cli', 'Cli', 'N')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, QT_ESTOQUE_MIN, QT_VENDA_MEDIA,"
                 " QT_PRAZO_ENTREGA_COMPRA) values (901, 'E1', 'Parafuso', 'UN', 8, 20, 3)",
             })
            sql(QString::fromUtf8(s));
        commit();
    }
    // One line of an operation of the kind with a pending quantity on a day.
    static void pendente(int op, int empresa, int tipo, const char* qt, const char* pend, const QDate& previsto)
    {
        operacao(op, empresa, tipo, QDate(2026, 1, 5));
        sql(QStringLiteral("update MOV_NF_COMERCIO set ID_DESTINATARIO_REMETENTE = 903, NR_NOTA_FISCAL = %1,"
                           " DS_SERIE_NF = '1' where ID_NF_COMERCIO = %1")
                .arg(op));
        linha(op * 10, op, 901, qt, "0");
        sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_MOV_PENDENTE = %1, DT_MOV_PREVISTO = '%2'"
                           " where ID_NF_COMERCIO_ITEM = %3")
                .arg(QLatin1String(pend), previsto.toString(Qt::ISODate))
                .arg(op * 10));
    }
};

TEST_F(VisoesEstoqueSuite, PosicaoPorEmpresaSomaComoOsProcedimentos)
{
    stock::VisoesEstoque v;
    operacao(1, 901, 1, QDate(2026, 1, 2));
    linha(1, 1, 901, "10", "5");
    operacao(2, 902, 1, QDate(2026, 1, 2));
    linha(2, 2, 901, "7", "5");
    operacao(3, 902, 2, QDate(2026, 1, 3));
    linha(3, 3, 901, "2", "0");
    pendente(4, 901, 4, "12", "-12", QDate(2026, 2, 1));
    pendente(5, 902, 3, "5", "5", QDate(2026, 2, 2));
    commit();

    const products::PosicaoEstoque p = v.PosicaoPorEmpresa(901);
    QStringList linhas;
    for (const auto& e : p.empresas)
        linhas << QStringList{e.empresa,         texto(e.estoque),         texto(e.saidaPendente),
                              texto(e.disponivel), texto(e.entradaPendente), texto(e.estoqueFinal)}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(linhas, (QStringList{"Alfa|5|0|5|5|10", "Beta|10|12|-2|0|-2"}));
    EXPECT_EQ(p.total.estoque, stock::RetornaEstoqueProduto(0, 901, 4, shared::hoje()));
    EXPECT_EQ(p.total.estoque, dec("15"));
    EXPECT_EQ(p.total.estoqueFinal, dec("8"));
    ASSERT_EQ(p.saidas.size(), 1u);
    EXPECT_EQ(p.saidas[0].pessoa, QStringLiteral("Cli"));
    EXPECT_EQ(p.saidas[0].empresa, QStringLiteral("Beta"));
    ASSERT_EQ(p.entradas.size(), 1u);
    EXPECT_EQ(p.entradas[0].quantidade, dec("5"));

    EXPECT_EQ(v.SituacaoEstoque(901, dec("5")).texto, QStringLiteral("Abaixo do Mínimo"));
    EXPECT_EQ(v.GiroMedio(901, dec("40")).texto, QStringLiteral("60 dias"));
}

TEST_F(VisoesEstoqueSuite, PrevisaoEMovimentosDoDia)
{
    stock::VisoesEstoque v;
    const QDate d1(2026, 2, 1), d2(2026, 2, 2);
    pendente(1, 901, 4, "10", "-10", d1);
    pendente(2, 901, 4, "5", "-5", d1);
    pendente(3, 901, 3, "4", "4", d2);
    pendente(4, 901, 4, "1", "-1", d2);
    // a second line of operation 1 on the same day
    linha(11, 1, 901, "3", "0");
    sql("update MOV_NF_COMERCIO_ITEM set QT_MOV_PENDENTE = -3, DT_MOV_PREVISTO = '2026-02-01' where ID_NF_COMERCIO_ITEM = 11");
    commit();

    const products::PrevisaoEstoque p = v.Previsao(901, dec("10"), QDate(2026, 1, 20));
    EXPECT_FALSE(p.semPrazoCompra);
    ASSERT_EQ(p.dias.size(), 2u);
    EXPECT_EQ(p.dias[0].saida, dec("18"));
    EXPECT_EQ(p.dias[0].previsto, dec("-8"));
    EXPECT_EQ(p.dias[0].limiteCompra, QDate(2026, 1, 29));
    EXPECT_EQ(p.dias[1].entrada, dec("4"));
    EXPECT_EQ(p.dias[1].previsto, dec("-5"));

    EXPECT_TRUE(v.MovimentosDia(901, d1, true).empty());
    const auto saidas = v.MovimentosDia(901, d1, false);
    ASSERT_EQ(saidas.size(), 2u);
    EXPECT_EQ(saidas[0].numero, QStringLiteral("1"));
    EXPECT_EQ(saidas[0].quantidade, dec("13"));
    EXPECT_EQ(saidas[1].quantidade, dec("5"));

    sql("update CAD_PRODUTO set QT_PRAZO_ENTREGA_COMPRA = null where ID_PRODUTO = 901");
    commit();
    const products::PrevisaoEstoque semPrazo = v.Previsao(901, dec("10"), QDate(2026, 1, 20));
    EXPECT_TRUE(semPrazo.semPrazoCompra);
    EXPECT_EQ(semPrazo.dias[0].limiteCompra, d1);
}

TEST_F(VisoesEstoqueSuite, CadaOrdemDaArmazenagem)
{
    for (const char* s : {
             // The storage rows a new database ships give way to the fixture's own.
             "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
             "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
             "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE) values (901, 'Próprio')",
             "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
             " values (1, 'Galpão B', 'GB', 901)",
             "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
             " values (2, 'Galpão A', 'GA', 901)",
             "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO) values (1, 'Caixa')",
             "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO) values (2, 'Avulso')",
             "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, DS_OPCAO_TABELA) values (9901, 'Tipo 2')",
             "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, DS_OPCAO_TABELA) values (9902, 'Tipo 3')",
             // id, product, presentation, place, quality, lot, lot date, quantity
             "insert into MOV_EST_ARMAZENA values (1, 901, 1, 1, 9901, 'L2', '2026-01-01', 5)",
             "insert into MOV_EST_ARMAZENA values (2, 901, 2, 2, 9902, 'L0', '2026-01-03', 9)",
             "insert into MOV_EST_ARMAZENA values (3, 901, 1, 2, 9901, 'L1', '2026-01-02', 2)",
         })
        sql(QString::fromUtf8(s));
    commit();
    stock::VisoesEstoque v;
    const QStringList esperado{"5,2,9", "9,2,5", "9,2,5", "2,5,9", "9,2,5", "2,5,9", "9,5,2"};
    ASSERT_EQ(products::OrdensArmazenagem().size(), esperado.size());
    for (int ordem = 0; ordem < esperado.size(); ++ordem) {
        QStringList qts;
        for (const auto& l : v.Armazenagem(901, ordem))
            qts << texto(l.quantidade);
        EXPECT_EQ(qts.join(QLatin1Char(',')), esperado[ordem]) << products::OrdensArmazenagem()[ordem].toStdString();
    }
    EXPECT_EQ(v.Armazenagem(901, 0).front().local, QStringLiteral("GB"));
}

}  // namespace
