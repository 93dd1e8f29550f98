#include "banking/UnRemessaBancoBrasil.h"
#include "banking/UnRetorno.h"
#include "banking/UnRetornoBancoBrasil.h"
#include "platform/core/Latin1.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

// A blank record of 400 positions with the values placed at their 1-based
// positions.
QString rlRegistro(std::initializer_list<std::pair<int, QString>> campos, int tamanho = 400)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

QString rlDetalhe7()
{
    return rlRegistro({{1, QStringLiteral("7")},
                       {39, QStringLiteral("123")},
                       {64, QStringLiteral("12345670000000042")},
                       {87, QStringLiteral("00")},
                       {109, QStringLiteral("06")},
                       {111, QStringLiteral("150325")},
                       {117, QStringLiteral("D123")},
                       {147, QStringLiteral("200325")},
                       {153, QStringLiteral("0000000123456")},
                       {254, QStringLiteral("0000000123999")},
                       {267, QStringLiteral("0000000000543")}});
}

TEST(RetornoLinhas, FimDeLinhaCrLfLfEBrancosFinaisDaoOMesmoResultado)
{
    const QString a = rlDetalhe7();
    const QString b = QStringLiteral("9");
    const QStringList comCrLf = banking::linhasArquivoRetorno(platform::toLatin1(a + "\r\n" + b + "\r\n"));
    const QStringList comLf = banking::linhasArquivoRetorno(platform::toLatin1(a + "\n" + b));
    const QStringList comBrancos = banking::linhasArquivoRetorno(platform::toLatin1(a + "   \r\n" + b + "  \n"));
    ASSERT_EQ(comCrLf, (QStringList{a, b}));
    EXPECT_EQ(comLf, comCrLf);
    ASSERT_EQ(comBrancos.size(), 2);
    for (const QStringList* l : {&comCrLf, &comLf, &comBrancos}) {
        const banking::LinhaRetorno r = banking::leDetalheBancoBrasil400Tipo7((*l)[0], QStringLiteral("160325"));
        EXPECT_TRUE(r.falha.isEmpty());
        EXPECT_EQ(r.valorRecebido, Decimal::fromSql(QStringLiteral("1239.99")));
    }
}

TEST(RetornoLinhas, DetalheTipo7EmValoresSimples)
{
    const banking::LinhaRetorno r = banking::leDetalheBancoBrasil400Tipo7(rlDetalhe7(), QStringLiteral("160325"));
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(r.idFinanceiro, QStringLiteral("123"));
    EXPECT_EQ(r.nossoNumero, QStringLiteral("12345670000000042"));
    EXPECT_EQ(r.comando + "-" + r.complemento, QStringLiteral("06-00"));
    EXPECT_EQ(r.numeroDocumento, QStringLiteral("D123"));
    EXPECT_EQ(r.dataVencto, QStringLiteral("200325"));
    EXPECT_EQ(r.liquidacao, QDate(2025, 3, 15));
    EXPECT_EQ(r.geracao, QDate(2025, 3, 16));
    EXPECT_EQ(r.valorOriginal, Decimal::fromSql(QStringLiteral("1234.56")));
    EXPECT_EQ(r.valorJuros, Decimal::fromSql(QStringLiteral("5.43")));
}

TEST(RetornoLinhas, DetalheTipo1EmValoresSimples)
{
    const QString l = rlRegistro({{1, QStringLiteral("1")},
                                  {38, QStringLiteral("77")},
                                  {63, QStringLiteral("12345678901")},
                                  {81, QStringLiteral("AB")},
                                  {109, QStringLiteral("06")},
                                  {111, QStringLiteral("280225")},
                                  {117, QStringLiteral("DOC9")},
                                  {147, QStringLiteral("100325")},
                                  {153, QStringLiteral("0000000015000")},
                                  {228, QStringLiteral("0000000000050")},
                                  {241, QStringLiteral("0000000000100")},
                                  {254, QStringLiteral("0000000014900")},
                                  {267, QStringLiteral("0000000000000")}});
    const banking::LinhaRetorno r = banking::leDetalheBancoBrasil400Tipo1(l, QStringLiteral("010325"));
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(r.idFinanceiro, QStringLiteral("77"));
    EXPECT_EQ(r.nossoNumero, QStringLiteral("12345678901"));
    EXPECT_EQ(r.complemento, QStringLiteral("AB"));
    EXPECT_EQ(r.liquidacao, QDate(2025, 2, 28));
    EXPECT_EQ(r.geracao, r.liquidacao);
    EXPECT_EQ(r.abatimento, Decimal::fromSql(QStringLiteral("0.50")));
    EXPECT_EQ(r.desconto, Decimal(1));
    EXPECT_EQ(r.valorRecebido, Decimal(149));
}

// Lines the parser cannot read: each one says why, and reads no amount.
TEST(RetornoLinhas, LinhaIlegivelDizPorque)
{
    struct Caso {
        const char* nome;
        QString linha;
        const char* trecho;
    };
    QString letraNoValor = rlDetalhe7();
    letraNoValor.replace(253, 13, QStringLiteral("00000001A3999"));
    QString dataInexistente = rlDetalhe7();
    dataInexistente.replace(110, 6, QStringLiteral("310225"));
    const Caso casos[] = {
        {"curta", rlDetalhe7().left(260), "lida até a posição"},
        {"letra no valor", letraNoValor, "valor recebido"},
        {"data inexistente", dataInexistente, "data de liquidação"},
    };
    for (const Caso& c : casos) {
        const banking::LinhaRetorno r = banking::leDetalheBancoBrasil400Tipo7(c.linha, QStringLiteral("160325"));
        EXPECT_TRUE(r.falha.contains(QString::fromUtf8(c.trecho))) << c.nome << ": " << r.falha.toStdString();
    }
}

TEST(RetornoLinhas, IdDaLinha)
{
    const std::pair<const char*, const char*> casos[] = {
        {"123", "123"}, {"  45 ", "45"}, {"", "0"}, {"12A", "0"}, {"99999999999999999999", "0"}, {"-5", "0"},
    };
    for (const auto& [texto, id] : casos)
        EXPECT_EQ(banking::idFinanceiroDaLinha(QString::fromLatin1(texto)).toStdString(), id) << texto;
}

TEST(RetornoLinhas, CabecalhosRecusados)
{
    QString data;
    const QString bom = rlRegistro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")}, {95, QStringLiteral("160325")}});
    const QString outroBanco = rlRegistro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("237")}});
    const QString remessa = rlRegistro({{1, QStringLiteral("01REMESSA01COBRANCA")}, {77, QStringLiteral("001")}});
    EXPECT_EQ(banking::verificaCabecalhoBancoBrasilTipo7(bom, data), QString());
    EXPECT_EQ(data, QStringLiteral("160325"));
    EXPECT_EQ(banking::verificaCabecalhoBancoBrasilTipo7(outroBanco, data), QStringLiteral("Este arquivo não é do Banco do Brasil."));
    EXPECT_EQ(banking::verificaCabecalhoBancoBrasilTipo7(remessa, data), QStringLiteral("Este Arquivo não esta no padrão CBR643."));
    EXPECT_EQ(banking::verificaCabecalhoBancoBrasilTipo1(remessa, data), QStringLiteral("Este não é um arquivo de retorno válido."));
    EXPECT_EQ(banking::verificaCabecalhoBancoBrasilTipo1(outroBanco, data),
              QStringLiteral("Este não é um arquivo de retorno do Banco do Brasil Carteira 641-6."));
    EXPECT_EQ(banking::verificaCabecalhoBancoBrasilTipo7(QString(), data), QStringLiteral("Este Arquivo não esta no padrão CBR643."));
}

TEST(RetornoLinhas, LiquidacoesCalculadas)
{
    banking::LinhaRetorno l;
    banking::TituloRetorno t;
    t.documento = Decimal(100);
    t.vlBaixa = Decimal(100);
    l.valorRecebido = Decimal(103);
    l.valorJuros = Decimal(2);
    banking::liquidacaoTipo7(t, l);
    EXPECT_EQ(t.vlBaixa, Decimal(103));
    EXPECT_EQ(t.juros, Decimal(2));
    EXPECT_EQ(t.outrosAcrescimos, Decimal(1));
    EXPECT_EQ(t.outrasReducoes, Decimal());

    // Standard settlement: the discount of the line lowers what is expected.
    banking::TituloRetorno p;
    p.documento = Decimal(150);
    p.iss = Decimal(0);
    banking::LinhaRetorno pl;
    pl.valorRecebido = Decimal(149);
    pl.desconto = Decimal(1);
    banking::liquidacaoPadrao(p, pl);
    EXPECT_EQ(p.vlBaixa, Decimal(149));
    EXPECT_EQ(p.descontoTit, Decimal(1));
    EXPECT_EQ(p.outrasReducoes, Decimal());
    EXPECT_EQ(p.outrosAcrescimos, Decimal());

    // Retained ISS is taken from what is expected; the rest is a reduction.
    banking::TituloRetorno q;
    q.documento = Decimal(100);
    q.iss = Decimal(5);
    q.outrasReducoes = Decimal(1);
    banking::LinhaRetorno ql;
    ql.valorRecebido = Decimal(90);
    banking::liquidacaoPadrao(q, ql);
    EXPECT_EQ(q.vlBaixa, Decimal(90));
    EXPECT_EQ(q.outrasReducoes, Decimal(5));
}

TEST(RetornoLinhas, NomeDoLog)
{
    EXPECT_EQ(banking::nomeLogRetorno(QStringLiteral("/tmp/RETORNO.TXT")), QStringLiteral("/tmp/RETORNO.log"));
    EXPECT_EQ(banking::nomeLogRetorno(QStringLiteral("CBR123.RET")), QStringLiteral("CBR123.log"));
}

}  // namespace
