#include "banking/UnRemessaCaixa400.h"

#include <gtest/gtest.h>

// The remittance of collection model 13 checked against the bank's CNAB 400
// layout, field by field (position, width, content at full width).
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString cxB(int n) { return QString(n, QLatin1Char(' ')); }
QString cxZ(int n) { return QString(n, QLatin1Char('0')); }
QString cxX(const QString& s, int n) { return s + cxB(n - static_cast<int>(s.size())); }

struct CampoCaixa {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;
};

void cxConfere(const QString& gravado, const std::vector<CampoCaixa>& campos, const std::string& onde)
{
    ASSERT_EQ(gravado.size(), 400) << onde;
    int fim = 0;
    for (const CampoCaixa& c : campos) {
        EXPECT_EQ(c.inicio, fim + 1) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        fim = c.inicio + c.largura - 1;
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << fim << ")";
    }
    EXPECT_EQ(fim, 400) << onde;
}

ContaRemessa cxConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("104");
    c.modelo = 13;
    c.idTitular = 1;
    c.pesquisaTitular = QString::fromUtf8("Comércio Exemplo");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.transmissao = QStringLiteral("ABC1234XYZ");
    c.cedente = QStringLiteral("123456");
    c.carteira = QStringLiteral("14");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    return c;
}

TituloRemessa cxTitulo(int id, const char* nosso)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = QLatin1String(nosso);
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 31);
    t.valor = Decimal(1000);
    t.especie = QStringLiteral("01");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.observacao = QStringLiteral("Pedido 77\r\nentregue");
    t.devedorNome = QStringLiteral("Maria Souza");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.logradouro = QStringLiteral("Rua Quarenta Caracteres de Comprimento X");  // 40
    t.numero = QStringLiteral("12");
    t.complemento = QStringLiteral("AP 3");
    t.bairro = QStringLiteral("Centro Historico");
    t.cep = QStringLiteral("01310100");
    t.cidade = QStringLiteral("Sao Paulo");
    t.uf = QStringLiteral("SP");
    return t;
}

TEST(RemessaLayoutCaixa400, HeaderDetalheETrailerCampoACampo)
{
    TituloRemessa a = cxTitulo(501, "0000000123-4");
    a.codInstrucao1 = 1;
    a.dias1 = 5;
    TituloRemessa b = cxTitulo(502, "1234567890-1");
    b.idEmpresa = 4;
    b.empresaNome = QStringLiteral("Filial Distribuidora do Norte");
    b.devedorCnpj = QStringLiteral("123");
    TituloRemessa c = cxTitulo(503, "123456789012-3");  // too long: refused
    TituloRemessa d = cxTitulo(504, "");

    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.noArquivo = 123456;
    const banking::ArquivoRemessa arq = banking::remessaCaixa400(cxConta(), {a, b, c, d}, cab);
    EXPECT_EQ(arq.nome, QStringLiteral("CH120356.REM"));
    ASSERT_EQ(arq.registros.size(), 4);
    EXPECT_EQ(arq.aceitos, (std::vector<int>{501, 502}));
    EXPECT_TRUE(arq.log.join('\n').contains(QString::fromUtf8("Nosso número fora do padrão")));
    EXPECT_TRUE(arq.log.join('\n').contains(QString::fromUtf8("Número do Documento de Cobrança não informado, ou boleto")));

    cxConfere(arq.registros[0],
              {
                  {"identificacao do registro e da remessa", 1, 2, QStringLiteral("01")},
                  {"literal remessa / codigo de transmissao", 3, 7, QStringLiteral("ABC1234")},
                  {"codigo do servico", 10, 2, QStringLiteral("01")},
                  {"literal servico", 12, 15, cxX(QStringLiteral("COBRANCA"), 15)},
                  {"codigo do beneficiario", 27, 16, QStringLiteral("0000000000123456")},
                  {"uso exclusivo", 43, 4, cxB(4)},
                  {"nome da empresa", 47, 30, cxX(QStringLiteral("COMERCIO EXEMPLO"), 30)},
                  {"codigo do banco", 77, 3, QStringLiteral("104")},
                  {"nome do banco", 80, 15, cxX(QStringLiteral("C ECON FEDERAL"), 15)},
                  {"data de geracao", 95, 6, QStringLiteral("120325")},
                  {"uso exclusivo", 101, 289, cxB(289)},
                  {"numero sequencial da remessa", 390, 5, QStringLiteral("23456")},
                  {"sequencial do registro", 395, 6, QStringLiteral("000001")},
              },
              "header");
    const auto detalhe = [](const QString& id, const QString& nosso, const QString& inscricao, const QString& instrucao,
                            const QString& sacador, const QString& dias, const QString& seq) {
        return std::vector<CampoCaixa>{
            {"identificacao do registro e tipo de inscricao", 1, 3, QStringLiteral("102")},
            {"inscricao da empresa", 4, 14, QStringLiteral("11222333000181")},
            {"codigo do beneficiario", 18, 16, QStringLiteral("0000000000123456")},
            {"brancos", 34, 2, cxB(2)},
            {"taxa de permanencia", 36, 2, QStringLiteral("00")},
            {"uso da empresa", 38, 25, cxX(id, 25)},
            {"nosso numero", 63, 11, nosso},
            {"brancos", 74, 3, cxB(3)},
            {"mensagem", 77, 30, cxX(QStringLiteral("PEDIDO 77 ENTREGUE"), 30)},
            {"carteira", 107, 2, QStringLiteral("14")},
            {"codigo de ocorrencia", 109, 2, QStringLiteral("01")},
            {"seu numero", 111, 10, cxX(QStringLiteral("NF") + id, 10)},
            {"vencimento", 121, 6, QStringLiteral("310325")},
            {"valor do titulo", 127, 13, QStringLiteral("0000000100000")},
            {"codigo do banco", 140, 3, QStringLiteral("104")},
            {"agencia cobradora", 143, 5, QStringLiteral("00000")},
            {"especie", 148, 2, QStringLiteral("01")},
            {"aceite", 150, 1, QStringLiteral("N")},
            {"data de emissao", 151, 6, QStringLiteral("010325")},
            {"primeira instrucao", 157, 2, instrucao},
            {"segunda instrucao", 159, 2, QStringLiteral("00")},
            {"juros de mora por dia", 161, 13, QStringLiteral("0000000000100")},
            {"data do desconto", 174, 6, QStringLiteral("310325")},
            {"desconto, iof e abatimento", 180, 39, cxZ(39)},
            {"tipo de inscricao do pagador", 219, 2, inscricao},
            {"inscricao do pagador", 221, 14, inscricao == QLatin1String("02") ? QStringLiteral("44555666000199") : cxZ(14)},
            {"nome do pagador", 235, 40, cxX(QStringLiteral("MARIA SOUZA"), 40)},
            // The suffix ", Nº 12 - AP 3" (14) after the street's first 26.
            {"endereco", 275, 40, QStringLiteral("RUA QUARENTA CARACTERES DE, NO 12 - AP 3")},
            {"bairro", 315, 12, QStringLiteral("CENTRO HISTO")},
            {"cep", 327, 8, QStringLiteral("01310100")},
            {"cidade", 335, 15, cxX(QStringLiteral("SAO PAULO"), 15)},
            {"uf", 350, 2, QStringLiteral("SP")},
            {"data da multa", 352, 6, QStringLiteral("310325")},
            {"valor da multa", 358, 10, QStringLiteral("0000002000")},
            {"sacador/avalista", 368, 22, cxX(sacador, 22)},
            {"terceira instrucao", 390, 2, QStringLiteral("00")},
            {"prazo", 392, 2, dias},
            {"moeda", 394, 1, QStringLiteral("1")},
            {"sequencial do registro", 395, 6, seq},
        };
    };
    cxConfere(arq.registros[1],
              detalhe(QStringLiteral("501"), QStringLiteral("00000001234"), QStringLiteral("02"), QStringLiteral("01"), {},
                      QStringLiteral("05"), QStringLiteral("000002")),
              "detalhe 1");
    cxConfere(arq.registros[2],
              detalhe(QStringLiteral("502"), QStringLiteral("12345678901"), QStringLiteral("00"), QStringLiteral("00"),
                      QStringLiteral("FILIAL DISTRIBUIDORA D"), QStringLiteral("00"), QStringLiteral("000003")),
              "detalhe 2");
    cxConfere(arq.registros[3],
              {{"identificacao do registro", 1, 1, QStringLiteral("9")},
               {"brancos", 2, 393, cxB(393)},
               {"sequencial do registro", 395, 6, QStringLiteral("000004")}},
              "trailer");
}

}  // namespace
