#include "banking/UnRemessaUniprime.h"

#include <gtest/gtest.h>

// The remittance of collection model 21 against the bank's CNAB 400 layout.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString upB(int n) { return QString(n, QLatin1Char(' ')); }
QString upZ(int n) { return QString(n, QLatin1Char('0')); }
QString upX(const QString& s, int n) { return s + upB(n - static_cast<int>(s.size())); }

struct CampoUniprime {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;
};

void upConfere(const QString& gravado, const std::vector<CampoUniprime>& campos, const std::string& onde)
{
    ASSERT_EQ(gravado.size(), 400) << onde;
    int fim = 0;
    for (const CampoUniprime& c : campos) {
        EXPECT_EQ(c.inicio, fim + 1) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        fim = c.inicio + c.largura - 1;
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << fim << ")";
    }
    EXPECT_EQ(fim, 400) << onde;
}

ContaRemessa upConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("099");
    c.modelo = 21;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Comercio Exemplo");
    c.cedente = QStringLiteral("778899");
    c.agencia = QStringLiteral("0001");
    c.conta = QStringLiteral("123456");
    c.dvConta = QStringLiteral("7");
    c.carteira = QStringLiteral("09");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    c.instrucaoCob = QStringLiteral("Nao receber apos o vencimento");
    return c;
}

TituloRemessa upTitulo(int id, const char* nosso)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = QLatin1String(nosso);
    t.documento = QStringLiteral("NF%1").arg(id);
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 31);
    t.valor = Decimal(1000);
    t.especie = QStringLiteral("01");
    t.devedorNome = QStringLiteral("Maria Souza");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.logradouro = QStringLiteral("Avenida de Cinquenta Caracteres de Comprimento Sul");  // 50
    t.numero = QStringLiteral("123");
    t.cep = QStringLiteral("01310100");
    return t;
}

TEST(RemessaLayoutUniprime, HeaderDetalheETrailerCampoACampo)
{
    TituloRemessa a = upTitulo(501, "09/12345678-9");
    a.codInstrucao1 = 6;
    a.dias1 = 5;
    TituloRemessa b = upTitulo(502, "09/12345679-7");
    b.codInstrucao1 = 9;
    b.codInstrucao2 = 10;
    b.devedorCnpj = QStringLiteral("123456789012");
    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.noArquivo = 9;
    const banking::ArquivoRemessa arq = banking::remessaUniprime400(upConta(), {a, b, upTitulo(503, "123")}, cab);
    ASSERT_EQ(arq.registros.size(), 4);
    EXPECT_EQ(arq.aceitos, (std::vector<int>{501, 502}));

    upConfere(arq.registros[0],
              {
                  {"identificacao do registro, remessa e servico", 1, 11, QStringLiteral("01REMESSA01")},
                  {"literal servico", 12, 15, upX(QStringLiteral("COBRANCA"), 15)},
                  {"codigo da empresa", 27, 20, QStringLiteral("00000000000000778899")},
                  {"nome da empresa", 47, 30, upX(QStringLiteral("COMERCIO EXEMPLO"), 30)},
                  {"numero do banco", 77, 3, QStringLiteral("099")},
                  {"nome do banco", 80, 15, upX(QStringLiteral("UNIPRIME"), 15)},
                  {"data da gravacao", 95, 6, QStringLiteral("120325")},
                  {"brancos", 101, 8, upB(8)},
                  {"identificacao do sistema", 109, 2, QStringLiteral("MX")},
                  {"sequencial de remessa", 111, 7, QStringLiteral("0000009")},
                  {"brancos", 118, 277, upB(277)},
                  {"sequencial do registro", 395, 6, QStringLiteral("000001")},
              },
              "header");
    const auto detalhe = [](const QString& id, const QString& nosso, const QString& instrucoes, const QString& inscricao,
                            const QString& cnpj, const QString& seq) {
        return std::vector<CampoUniprime>{
            {"identificacao do registro", 1, 1, QStringLiteral("1")},
            {"agencia de debito", 2, 5, upZ(5)},
            {"digito da agencia de debito", 7, 1, upB(1)},
            {"razao e conta de debito", 8, 12, upZ(12)},
            {"digito da conta de debito", 20, 1, upB(1)},
            {"zero", 21, 1, QStringLiteral("0")},
            {"carteira", 22, 3, QStringLiteral("009")},
            {"zero", 25, 1, QStringLiteral("0")},
            {"agencia", 26, 4, QStringLiteral("0001")},
            {"conta", 30, 7, QStringLiteral("0123456")},
            {"digito da conta", 37, 1, QStringLiteral("7")},
            {"controle do participante", 38, 25, upX(id, 25)},
            {"banco de debito", 63, 3, QStringLiteral("000")},
            {"multa", 66, 5, QStringLiteral("20200")},
            {"nosso numero", 71, 12, upX(nosso, 12)},
            {"desconto por dia", 83, 10, upZ(10)},
            {"condicao de emissao", 93, 1, QStringLiteral("2")},
            {"brancos", 94, 12, upB(12)},
            {"aviso de debito", 106, 1, QStringLiteral("2")},
            {"brancos", 107, 2, upB(2)},
            {"ocorrencia", 109, 2, QStringLiteral("01")},
            {"numero do documento", 111, 10, upX(QStringLiteral("NF") + id, 10)},
            {"vencimento", 121, 6, QStringLiteral("310325")},
            {"valor do titulo", 127, 13, QStringLiteral("0000000100000")},
            {"banco e agencia", 140, 8, upZ(8)},
            {"especie", 148, 2, QStringLiteral("01")},
            {"identificacao", 150, 1, QStringLiteral("N")},
            {"emissao", 151, 6, QStringLiteral("010325")},
            {"instrucoes", 157, 4, instrucoes},
            {"juros por dia", 161, 13, QStringLiteral("0000000000100")},
            {"desconto, iof e abatimento", 174, 45, upZ(45)},
            {"tipo de inscricao", 219, 2, inscricao},
            {"inscricao", 221, 14, cnpj},
            {"nome do pagador", 235, 40, upX(QStringLiteral("MARIA SOUZA"), 40)},
            // ", NO 123 - " (11) after the street's first 29.
            {"endereco", 275, 40, QStringLiteral("AVENIDA DE CINQUENTA CARACTER") + QStringLiteral(", NO 123 - ")},
            {"primeira mensagem", 315, 12, upB(12)},
            {"cep", 327, 5, QStringLiteral("01310")},
            {"sufixo do cep", 332, 3, QStringLiteral("100")},
            {"mensagem", 335, 60, upX(QStringLiteral("NAO RECEBER APOS O VENCIMENTO"), 60)},
            {"sequencial", 395, 6, seq},
        };
    };
    upConfere(arq.registros[1],
              detalhe(QStringLiteral("501"), QStringLiteral("09123456789"), QStringLiteral("0605"), QStringLiteral("02"),
                      QStringLiteral("44555666000199"), QStringLiteral("000002")),
              "detalhe 1");
    upConfere(arq.registros[2],
              detalhe(QStringLiteral("502"), QStringLiteral("09123456797"), QStringLiteral("0910"), QStringLiteral("99"),
                      QStringLiteral("00123456789012"), QStringLiteral("000003")),
              "detalhe 2");
    EXPECT_EQ(arq.registros[3], QStringLiteral("9") + upB(393) + QStringLiteral("000004"));

    // The bank prints: no fine, a title without nosso número goes with blanks.
    ContaRemessa c = upConta();
    c.imprimeBoleto = QStringLiteral("B");
    c.poMulta = Decimal();
    const banking::ArquivoRemessa sem = banking::remessaUniprime400(c, {upTitulo(504, "")}, cab);
    ASSERT_EQ(sem.registros.size(), 3);
    EXPECT_EQ(sem.registros[1].mid(65, 17), QStringLiteral("00000") + upB(12));
}

}  // namespace
