#include "banking/UnRemessaBancoBrasil.h"

#include <gtest/gtest.h>

// The remittance of collection model 1 checked against the bank's layout
// for agreements of seven digits: every field of the header, the details
// and the trailer is written down here from the layout's table (position,
// width, content at full width), the records are assembled from those
// fields alone, and the writer's records are compared field by field.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString lyU(const char* s) { return QString::fromUtf8(s); }
QString lyB(int n) { return QString(n, QLatin1Char(' ')); }
QString lyX(const QString& s, int n) { return s + lyB(n - static_cast<int>(s.size())); }

struct CampoLayout {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;  // already at full width
};

// The record the layout describes: the fields in place, no gap allowed.
QString lyRegistro(const std::vector<CampoLayout>& campos)
{
    QString r;
    for (const CampoLayout& c : campos) {
        EXPECT_EQ(r.size() + 1, c.inicio) << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << c.nome;
        r += c.conteudo;
    }
    EXPECT_EQ(r.size(), 400);
    return r;
}

void lyConfere(const QString& gravado, const std::vector<CampoLayout>& campos, const std::string& onde)
{
    ASSERT_EQ(gravado.size(), 400) << onde;
    for (const CampoLayout& c : campos)
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << c.inicio + c.largura - 1 << ")";
    EXPECT_EQ(gravado.toStdString(), lyRegistro(campos).toStdString()) << onde;
}

ContaRemessa lyConta(const char* carteira)
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("001");
    c.idTitular = 1;
    c.nmTitular = lyU("Comércio Ação Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("1234");
    c.dvAgencia = QStringLiteral("5");
    c.conta = QStringLiteral("67890");
    c.dvConta = QStringLiteral("X");
    c.convenioLider = QStringLiteral("7654321");
    c.cedente = QStringLiteral("1234567");
    c.carteira = QLatin1String(carteira);
    c.aplicacao = QStringLiteral("19");
    c.especie = QStringLiteral("01");
    c.identificacao = QStringLiteral("N");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(0);
    return c;
}

TEST(RemessaLayoutBancoBrasil, CarteirasDozeDezesseteEDezoitoCampoACampo)
{
    // A payer with accents and a long street, of the account's own company.
    TituloRemessa a;
    a.idFinanceiro = 501;
    a.docCobranca = QStringLiteral("12345670000000501");
    a.documento = QStringLiteral("NF501/1");
    a.emissao = QDate(2025, 3, 1);
    a.vencto = QDate(2025, 3, 31);
    a.valor = Decimal::fromBrazilian(QStringLiteral("1.234,95"));
    a.idEmpresa = 1;
    a.devedorNome = lyU("José Conceição & Filhos Comércio de Peças Ltda");
    a.devedorPesquisa = lyU("Zé Peças");
    a.devedorTipo = QStringLiteral("J");
    a.devedorCnpj = QStringLiteral("44555666000199");
    a.logradouro = lyU("Avenida Governador Júlio de Castilhos Ferreira");
    a.numero = QStringLiteral("1500");
    a.bairro = lyU("Jardim São Luís Gonzaga");
    a.cep = QStringLiteral("12245000");
    a.cidade = lyU("São José dos Campos");
    a.uf = QStringLiteral("SP");
    // A title of another own company: the guarantor block names it.
    TituloRemessa b;
    b.idFinanceiro = 502;
    b.docCobranca = QStringLiteral("12345670000000502");
    b.documento = QStringLiteral("B2");
    b.emissao = QDate(2025, 3, 1);
    b.vencto = QDate(2025, 4, 10);
    b.valor = Decimal(100);
    b.idEmpresa = 4;
    b.empresaPesquisa = lyU("Filial Açaí Distribuidora do Norte");
    b.empresaCnpj = QStringLiteral("77888999000155");
    b.devedorNome = QStringLiteral("Ana Lima");
    b.devedorPesquisa = QStringLiteral("ANA");
    b.devedorTipo = QStringLiteral("F");
    b.devedorCnpj = QStringLiteral("12345678901");
    b.logradouro = QStringLiteral("Rua A");
    b.numero = QStringLiteral("7");
    b.complemento = QStringLiteral("casa 2");
    b.bairro = QStringLiteral("Centro");
    b.cep = QStringLiteral("01310100");
    b.cidade = QStringLiteral("Campinas");
    b.uf = QStringLiteral("SP");

    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 10);
    cab.noArquivo = 42;

    const std::vector<CampoLayout> header{
        {"identificacao do registro", 1, 1, QStringLiteral("0")},
        {"tipo de operacao", 2, 1, QStringLiteral("1")},
        {"literal remessa", 3, 7, QStringLiteral("REMESSA")},
        {"tipo de servico", 10, 2, QStringLiteral("01")},
        {"literal servico", 12, 8, QStringLiteral("COBRANCA")},
        {"complemento", 20, 7, lyB(7)},
        {"prefixo da agencia", 27, 4, QStringLiteral("1234")},
        {"dv da agencia", 31, 1, QStringLiteral("5")},
        {"conta corrente", 32, 8, QStringLiteral("00067890")},
        {"dv da conta", 40, 1, QStringLiteral("X")},
        {"complemento", 41, 6, QStringLiteral("000000")},
        {"nome do cedente", 47, 30, lyX(QStringLiteral("COMERCIO ACAO LTDA"), 30)},
        {"banco", 77, 18, lyX(QStringLiteral("001BANCODOBRASIL"), 18)},
        {"data da gravacao", 95, 6, QStringLiteral("100325")},
        {"sequencial da remessa", 101, 7, QStringLiteral("0000042")},
        {"complemento", 108, 22, lyB(22)},
        {"convenio lider", 130, 7, QStringLiteral("7654321")},
        {"complemento", 137, 258, lyB(258)},
        {"sequencial do registro", 395, 6, QStringLiteral("000001")},
    };

    struct Esperado {
        const TituloRemessa* t;
        const char* nossoNumero;
        const char* avalistaFlag;
        const char* seuNumero;
        const char* vencto;
        const char* valor;
        const char* jurosDia;  // 1.234,95 x 3 % / 30 = 1,23495: 1,23
        const char* tipoSacado;
        const char* cnpjSacado;
        QString nome, endereco, bairro, cep, cidade, avalista;
    };
    const Esperado detalhes[] = {
        {&a, "12345670000000501", " ", "NF501/1   ", "310325", "0000000123495", "0000000000123", "02", "44555666000199",
         QStringLiteral("JOSE CONCEICAO E FILHOS COMERCIO DE P"),
         QStringLiteral("AVENIDA GOVERNADOR JULIO DE CASTILHOS FE"), QStringLiteral("JARDIM SAO L"), QStringLiteral("12245000"),
         QStringLiteral("SAO JOSE DOS CA"), lyB(40)},
        {&b, "12345670000000502", "A", "B2        ", "100425", "0000000010000", "0000000000010", "01", "00012345678901",
         lyX(QStringLiteral("ANA LIMA"), 37), lyX(QStringLiteral("RUA A, N.7, CASA 2"), 40), lyX(QStringLiteral("CENTRO"), 12),
         QStringLiteral("01310100"), lyX(QStringLiteral("CAMPINAS"), 15),
         QStringLiteral("FILIAL ACAI DISTRIBUI CNPJ77888999000155")},
    };

    for (const char* carteira : {"12", "17", "18"}) {
        const std::string onde = std::string("carteira ") + carteira;
        const banking::ArquivoRemessa arq = banking::remessaBancoBrasil400Tipo7(lyConta(carteira), {a, b}, cab);
        ASSERT_EQ(arq.registros.size(), 4) << onde;
        lyConfere(arq.registros[0], header, onde + ", header");
        int sequencia = 2;
        for (const Esperado& e : detalhes) {
            const std::vector<CampoLayout> detalhe{
                {"identificacao do registro", 1, 1, QStringLiteral("7")},
                {"tipo de inscricao do cedente", 2, 2, QStringLiteral("02")},
                {"cnpj do cedente", 4, 14, QStringLiteral("11222333000181")},
                {"prefixo da agencia", 18, 4, QStringLiteral("1234")},
                {"dv da agencia", 22, 1, QStringLiteral("5")},
                {"conta corrente", 23, 8, QStringLiteral("00067890")},
                {"dv da conta", 31, 1, QStringLiteral("X")},
                {"convenio", 32, 7, QStringLiteral("1234567")},
                {"controle do participante", 39, 25, lyX(QString::number(e.t->idFinanceiro), 25)},
                {"nosso numero", 64, 17, QLatin1String(e.nossoNumero)},
                {"numero da prestacao", 81, 2, QStringLiteral("00")},
                {"grupo de valor", 83, 2, QStringLiteral("00")},
                {"complemento", 85, 3, lyB(3)},
                {"indicativo de sacador avalista", 88, 1, QLatin1String(e.avalistaFlag)},
                {"prefixo do titulo", 89, 3, QLatin1String(carteira) == QLatin1String("12") ? QStringLiteral("AIU") : lyB(3)},
                {"variacao da carteira", 92, 3, QStringLiteral("019")},
                {"conta caucao", 95, 1, QStringLiteral("0")},
                {"numero do bordero", 96, 6, QStringLiteral("000000")},
                {"tipo de cobranca", 102, 5, lyB(5)},
                {"carteira de cobranca", 107, 2, QLatin1String(carteira)},
                {"comando", 109, 2, QStringLiteral("01")},
                {"seu numero", 111, 10, QLatin1String(e.seuNumero)},
                {"vencimento", 121, 6, QLatin1String(e.vencto)},
                {"valor do titulo", 127, 13, QLatin1String(e.valor)},
                {"numero do banco", 140, 3, QStringLiteral("001")},
                {"prefixo da agencia cobradora", 143, 4, QStringLiteral("0000")},
                {"dv da agencia cobradora", 147, 1, lyB(1)},
                {"especie do titulo", 148, 2, QStringLiteral("01")},
                {"aceite", 150, 1, QStringLiteral("N")},
                {"data de emissao", 151, 6, QStringLiteral("010325")},
                {"instrucao 1", 157, 2, QStringLiteral("00")},
                {"instrucao 2", 159, 2, QStringLiteral("00")},
                {"juros de mora por dia", 161, 13, QLatin1String(e.jurosDia)},
                {"data limite do desconto", 174, 6, QStringLiteral("000000")},
                {"valor do desconto", 180, 13, QString(13, QLatin1Char('0'))},
                {"valor do iof", 193, 13, QString(13, QLatin1Char('0'))},
                {"valor do abatimento", 206, 13, QString(13, QLatin1Char('0'))},
                {"tipo de inscricao do sacado", 219, 2, QLatin1String(e.tipoSacado)},
                {"cnpj ou cpf do sacado", 221, 14, QLatin1String(e.cnpjSacado)},
                {"nome do sacado", 235, 37, e.nome},
                {"complemento", 272, 3, lyB(3)},
                {"endereco do sacado", 275, 40, e.endereco},
                {"bairro do sacado", 315, 12, e.bairro},
                {"cep do sacado", 327, 8, e.cep},
                {"cidade do sacado", 335, 15, e.cidade},
                {"uf do sacado", 350, 2, QStringLiteral("SP")},
                {"sacador avalista", 352, 40, e.avalista},
                {"dias para protesto", 392, 2, lyB(2)},
                {"complemento", 394, 1, lyB(1)},
                {"sequencial do registro", 395, 6, QStringLiteral("%1").arg(sequencia, 6, 10, QLatin1Char('0'))},
            };
            lyConfere(arq.registros[sequencia - 1], detalhe, onde + ", titulo " + std::to_string(e.t->idFinanceiro));
            ++sequencia;
        }
        lyConfere(arq.registros[3],
                  {{"identificacao do registro", 1, 1, QStringLiteral("9")},
                   {"complemento", 2, 393, lyB(393)},
                   {"sequencial do registro", 395, 6, QStringLiteral("000004")}},
                  onde + ", trailer");
    }
}

}  // namespace
