#include "banking/UnRemessaBancoBrasil.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

QString r1Registro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

banking::ContaRemessa r1Conta()
{
    banking::ContaRemessa c;
    c.idConta = 1;
    c.cdBanco = QStringLiteral("001");
    c.modelo = 2;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Empresa Exemplo");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.agencia = QStringLiteral("1234");
    c.dvAgencia = QStringLiteral("5");
    c.conta = QStringLiteral("67890");
    c.dvConta = QStringLiteral("1");
    c.convenioLider = QStringLiteral("1234567");
    c.cedente = QStringLiteral("654321");
    c.carteira = QStringLiteral("17");
    c.aplicacao = QStringLiteral("019");
    c.especie = QStringLiteral("01");
    c.identificacao = QStringLiteral("N");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    return c;
}

banking::TituloRemessa r1Titulo(int id, const QString& nossoNumero, int empresa, const QString& cnpjDevedor, const QString& nome)
{
    banking::TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = nossoNumero;
    t.documento = QStringLiteral("D%1").arg(id);
    t.vencto = QDate(2025, 3, 20);
    t.emissao = QDate(2025, 3, 1);
    t.valor = Decimal(100);
    t.idEmpresa = empresa;
    t.empresaNome = QStringLiteral("Filial Comercial Ltda");
    t.empresaCnpj = QStringLiteral("44555666000199");
    t.devedorNome = nome;
    t.devedorCnpj = cnpjDevedor;
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("100");
    t.complemento = QStringLiteral("ap 3");
    t.cep = QStringLiteral("1310100");
    t.cidade = QStringLiteral("São José");
    t.uf = QStringLiteral("SC");
    return t;
}

// The detail of a title of the holder's debtor, with what differs per title.
QString r1Detalhe(int id, const QString& nosso, const QString& flag, const QString& inscricao, const QString& cnpj,
                  const QString& nome, const QString& instrucao, const QString& juros, const QString& avalista,
                  const QString& protesto, const QString& valor, int seq)
{
    return r1Registro({{1, QStringLiteral("1021122233300018112345000678901654321")},
                       {38, QString::number(id)},
                       {63, nosso + QStringLiteral("0000")},
                       {82, flag},
                       {86, QStringLiteral("0190000000000000")},
                       {107, QStringLiteral("1701")},
                       {111, QStringLiteral("D%1").arg(id)},
                       {121, QStringLiteral("200325") + valor + QStringLiteral("0010000")},
                       {148, QStringLiteral("01N010325") + instrucao + juros + QStringLiteral("000000") + QString(39, QLatin1Char('0')) +
                                 inscricao + cnpj + nome},
                       {275, QStringLiteral("RUA DAS FLORES, N.100, AP 3")},
                       {327, QStringLiteral("01310100SAO JOSE")},
                       {350, QStringLiteral("SC") + avalista},
                       {392, protesto},
                       {395, QStringLiteral("%1").arg(seq, 6, 10, QLatin1Char('0'))}});
}

TEST(RemessaTipo1, ArquivoIgualAoLayoutByteAByte)
{
    std::vector<banking::TituloRemessa> titulos;
    titulos.push_back(r1Titulo(100, QStringLiteral("12345678901-5"), 4, QStringLiteral("12345678901"), QStringLiteral("João da Silva")));
    titulos.back().valor = Decimal::fromSql(QStringLiteral("1234.56"));
    titulos.back().idInstrucao1 = 45;
    titulos.back().codInstrucao1 = 6;
    titulos.back().dias1 = 5;
    titulos.push_back(r1Titulo(101, QStringLiteral("98765432109-7"), 1, QStringLiteral("98765432000110"), QStringLiteral("Comércio Ávila")));
    titulos.push_back(r1Titulo(102, QStringLiteral("11111111111-1"), 1, QStringLiteral("123456789"), QStringLiteral("Zé")));
    titulos.push_back(r1Titulo(103, QStringLiteral("123456789012"), 1, QStringLiteral("123456789"), QStringLiteral("Fora")));
    const banking::CabecalhoRemessa cab{QStringLiteral("<Todas>"), QStringLiteral("BB"), QStringLiteral("10/03/2025"),
                                        QStringLiteral("BB 6"), 42, QDate(2025, 3, 10)};
    const banking::ArquivoRemessa a = banking::remessaBancoBrasil400Tipo1(r1Conta(), titulos, cab);

    const QString header = r1Registro({{1, QStringLiteral("01REMESSA01COBRANCA")},
                                       {27, QStringLiteral("12345000678901123456EMPRESA EXEMPLO")},
                                       {77, QStringLiteral("001BANCODOBRASIL  1003250000042")},
                                       {395, QStringLiteral("000001")}});
    const QString det1 = r1Detalhe(100, QStringLiteral("12345678901") + "5", QStringLiteral("A"), QStringLiteral("01"),
                                   QStringLiteral("00012345678901"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("0600"),
                                   QStringLiteral("0000000000123"), QStringLiteral("FILIAL COMERCIAL LTD CNPJ 44555666000199"),
                                   QStringLiteral("05"), QStringLiteral("0000000123456"), 2);
    const QString det2 = r1Detalhe(101, QStringLiteral("987654321097"), QString(), QStringLiteral("02"),
                                   QStringLiteral("98765432000110"), QStringLiteral("COMERCIO AVILA"), QStringLiteral("0000"),
                                   QStringLiteral("0000000000010"), QString(), QStringLiteral("00"), QStringLiteral("0000000010000"), 3);
    const QString det3 = r1Detalhe(102, QStringLiteral("111111111111"), QString(), QStringLiteral("00"),
                                   QStringLiteral("00000123456789"), QStringLiteral("ZE"), QStringLiteral("0000"),
                                   QStringLiteral("0000000000010"), QString(), QStringLiteral("00"), QStringLiteral("0000000010000"), 4);
    const QString trailer = r1Registro({{1, QStringLiteral("9")}, {395, QStringLiteral("000005")}});
    const QStringList esperado{header, det1, det2, det3, trailer};
    ASSERT_EQ(a.registros.size(), esperado.size());
    for (qsizetype i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(a.registros[i].size(), 400) << i;
        EXPECT_EQ(a.registros[i].toStdString(), esperado[i].toStdString()) << i;
    }
    EXPECT_EQ(a.aceitos, (std::vector<int>{100, 101, 102}));
    EXPECT_TRUE(a.log.join('\n').contains(QStringLiteral("Nosso número fora do padrão")));
    EXPECT_EQ(a.total, Decimal::fromSql(QStringLiteral("1434.56")));
}

TEST(RemessaTipo1, BancoNumeraSemNossoNumeroEnviaZeros)
{
    banking::ContaRemessa c = r1Conta();
    c.imprimeBoleto = QStringLiteral("B");
    const banking::CabecalhoRemessa cab{QString(), QString(), QString(), QString(), 1, QDate(2025, 3, 10)};
    const banking::ArquivoRemessa a = banking::remessaBancoBrasil400Tipo1(
        c, {r1Titulo(7, QString(), 1, QStringLiteral("12345678901"), QStringLiteral("X"))}, cab);
    ASSERT_EQ(a.registros.size(), 3);
    EXPECT_EQ(a.registros[1].size(), 400);
    EXPECT_EQ(a.registros[1].mid(62, 12), QString(12, QLatin1Char('0')));
}

}  // namespace
