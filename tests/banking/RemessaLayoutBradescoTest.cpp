#include "banking/UnRemessaBradesco.h"

#include <gtest/gtest.h>

// The remittance of collection model 4 checked against the bank's CNAB 400
// layout, field by field (position, width, content at full width).
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString bdU(const char* s) { return QString::fromUtf8(s); }
QString bdB(int n) { return QString(n, QLatin1Char(' ')); }
QString bdZ(int n) { return QString(n, QLatin1Char('0')); }
QString bdX(const QString& s, int n) { return s + bdB(n - static_cast<int>(s.size())); }

struct CampoBradesco {
    const char* nome;
    int inicio;
    int largura;
    QString conteudo;
};

void bdConfere(const QString& gravado, const std::vector<CampoBradesco>& campos, const std::string& onde)
{
    ASSERT_EQ(gravado.size(), 400) << onde;
    int fim = 0;
    for (const CampoBradesco& c : campos) {
        EXPECT_EQ(c.inicio, fim + 1) << onde << ", " << c.nome;
        EXPECT_EQ(c.conteudo.size(), c.largura) << onde << ", " << c.nome;
        fim = c.inicio + c.largura - 1;
        EXPECT_EQ(gravado.mid(c.inicio - 1, c.largura).toStdString(), c.conteudo.toStdString())
            << onde << ", " << c.nome << " (" << c.inicio << "-" << fim << ")";
    }
    EXPECT_EQ(fim, 400) << onde;
}

ContaRemessa bdConta()
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("237");
    c.modelo = 4;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Comercio Exemplo Ltda");
    c.cedente = QStringLiteral("4567890");
    c.agencia = QStringLiteral("1234");
    c.conta = QStringLiteral("76543");
    c.dvConta = QStringLiteral("2");
    c.carteira = QStringLiteral("09");
    c.imprimeBoleto = QStringLiteral("E");
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    c.proximoNum = 57;
    c.instrucaoCob = QStringLiteral("  Nao receber apos 30 dias  ");
    return c;
}

TituloRemessa bdTitulo(int id, const char* nosso)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    t.docCobranca = QLatin1String(nosso);
    t.documento = QStringLiteral("1234/1");
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 31);
    t.valor = Decimal::fromBrazilian(QStringLiteral("1.234,56"));
    t.especie = QStringLiteral("01");
    t.identificacao = QStringLiteral("N");
    t.devedorNome = QStringLiteral("Maria Souza");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.logradouro = QStringLiteral("Avenida Presidente Juscelino Kubitschek Sul");  // 43
    t.numero = QStringLiteral("12");
    t.complemento = QStringLiteral("APTO 3");
    t.cep = QStringLiteral("01310100");
    return t;
}

TEST(RemessaLayoutBradesco, HeaderDetalheETrailerCampoACampo)
{
    TituloRemessa a = bdTitulo(501, "09/00000000123-4");
    a.codInstrucao1 = 6;
    a.dias1 = 5;
    a.codInstrucao2 = 10;
    a.ediBanco = QStringLiteral("237");
    a.ediAgencia = QStringLiteral("321");
    a.ediConta = QStringLiteral("98765");
    a.ediDvConta = QStringLiteral("7");
    TituloRemessa b = bdTitulo(502, "09/00000000124-2");
    b.codInstrucao1 = 9;
    b.codInstrucao2 = 10;
    b.devedorCnpj = QStringLiteral("12345678901");

    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.noArquivo = 7;
    const banking::ArquivoRemessa arq = banking::remessaBradesco400(bdConta(), {a, b}, cab);
    EXPECT_EQ(arq.nome, QStringLiteral("CH120307.REM"));
    ASSERT_EQ(arq.registros.size(), 4);

    bdConfere(arq.registros[0],
              {
                  {"identificacao do registro", 1, 1, QStringLiteral("0")},
                  {"identificacao do arquivo remessa", 2, 1, QStringLiteral("1")},
                  {"literal remessa", 3, 7, QStringLiteral("REMESSA")},
                  {"codigo de servico", 10, 2, QStringLiteral("01")},
                  {"literal servico", 12, 15, bdX(QStringLiteral("COBRANCA"), 15)},
                  {"codigo da empresa", 27, 20, QStringLiteral("00000000000004567890")},
                  {"nome da empresa", 47, 30, bdX(QStringLiteral("COMERCIO EXEMPLO LTDA"), 30)},
                  {"numero do bradesco", 77, 3, QStringLiteral("237")},
                  {"nome do banco", 80, 15, bdX(QStringLiteral("BRADESCO"), 15)},
                  {"data da gravacao", 95, 6, QStringLiteral("120325")},
                  {"branco", 101, 8, bdB(8)},
                  {"identificacao do sistema", 109, 2, QStringLiteral("MX")},
                  {"sequencial de remessa", 111, 7, QStringLiteral("0000007")},
                  {"branco", 118, 277, bdB(277)},
                  {"sequencial do registro", 395, 6, QStringLiteral("000001")},
              },
              "header");

    const auto detalhe = [](const QString& debito, const QString& bancoDebito, const QString& nosso, const QString& dv,
                            const QString& instrucoes, const QString& inscricao, const QString& cnpj, const QString& seq) {
        return std::vector<CampoBradesco>{
            {"identificacao do registro", 1, 1, QStringLiteral("1")},
            {"agencia de debito", 2, 5, debito.left(5)},
            {"digito da agencia de debito", 7, 1, QStringLiteral("0")},
            {"razao da conta de debito", 8, 5, bdZ(5)},
            {"conta de debito", 13, 7, debito.mid(5, 7)},
            {"digito da conta de debito", 20, 1, debito.mid(12, 1)},
            {"zero", 21, 1, QStringLiteral("0")},
            {"carteira", 22, 3, QStringLiteral("009")},
            {"agencia", 25, 5, QStringLiteral("01234")},
            {"conta corrente", 30, 7, QStringLiteral("0076543")},
            {"digito da conta", 37, 1, QStringLiteral("2")},
            {"controle do participante", 38, 25, bdX(QString::number(499 + seq.toInt()), 25)},
            {"codigo do banco de debito", 63, 3, bancoDebito},
            {"campo de multa e percentual", 66, 5, QStringLiteral("20200")},
            {"identificacao do titulo no banco", 71, 11, nosso},
            {"digito de auto conferencia", 82, 1, dv},
            {"desconto bonificacao por dia", 83, 10, bdZ(10)},
            {"condicao de emissao do boleto", 93, 1, QStringLiteral("2")},
            {"boleto para debito automatico", 94, 1, QStringLiteral("N")},
            {"operacao do banco", 95, 10, bdB(10)},
            {"indicador de rateio", 105, 1, bdB(1)},
            {"aviso de debito automatico", 106, 1, QStringLiteral("2")},
            {"quantidade de pagamentos", 107, 2, bdB(2)},
            {"identificacao da ocorrencia", 109, 2, QStringLiteral("01")},
            {"numero do documento", 111, 10, bdX(QStringLiteral("1234/1"), 10)},
            {"vencimento", 121, 6, QStringLiteral("310325")},
            {"valor do titulo", 127, 13, QStringLiteral("0000000123456")},
            {"banco encarregado e agencia depositaria", 140, 8, bdZ(8)},
            {"especie", 148, 2, QStringLiteral("01")},
            {"identificacao", 150, 1, QStringLiteral("N")},
            {"data de emissao", 151, 6, QStringLiteral("010325")},
            {"instrucoes", 157, 4, instrucoes},
            {"valor por dia de atraso", 161, 13, QStringLiteral("0000000000123")},
            {"data limite para desconto", 174, 6, bdZ(6)},
            {"valor do desconto", 180, 13, bdZ(13)},
            {"valor do iof", 193, 13, bdZ(13)},
            {"valor do abatimento", 206, 13, bdZ(13)},
            {"tipo de inscricao do pagador", 219, 2, inscricao},
            {"inscricao do pagador", 221, 14, cnpj},
            {"nome do pagador", 235, 40, bdX(QStringLiteral("MARIA SOUZA"), 40)},
            // A 43-character street leaves its first 24 before ", NO 12 - APTO 3" ("Nº" spelled as the bank reads it).
            {"endereco", 275, 40, QStringLiteral("AVENIDA PRESIDENTE JUSCE") + QStringLiteral(", NO 12 - APTO 3")},
            {"primeira mensagem", 315, 12, bdB(12)},
            {"cep", 327, 5, QStringLiteral("01310")},
            {"sufixo do cep", 332, 3, QStringLiteral("100")},
            {"segunda mensagem", 335, 60, bdX(QStringLiteral("NAO RECEBER APOS 30 DIAS"), 60)},
            {"sequencial do registro", 395, 6, seq},
        };
    };
    bdConfere(arq.registros[1],
              detalhe(QStringLiteral("0032100987657"), QStringLiteral("237"), QStringLiteral("00000000123"), QStringLiteral("4"),
                      QStringLiteral("0605"), QStringLiteral("02"), QStringLiteral("44555666000199"), QStringLiteral("000002")),
              "detalhe 1");
    bdConfere(arq.registros[2],
              detalhe(bdZ(13), QStringLiteral("000"), QStringLiteral("00000000124"), QStringLiteral("2"), QStringLiteral("0910"),
                      QStringLiteral("01"), QStringLiteral("00012345678901"), QStringLiteral("000003")),
              "detalhe 2");
    bdConfere(arq.registros[3],
              {{"identificacao do registro", 1, 1, QStringLiteral("9")},
               {"branco", 2, 393, bdB(393)},
               {"sequencial do registro", 395, 6, QStringLiteral("000004")}},
              "trailer");
}

TEST(RemessaLayoutBradesco, BancoImprimeSemMultaERecusas)
{
    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.noArquivo = 8;
    ContaRemessa c = bdConta();
    // The firm prints: a nosso número of another length or none is refused.
    TituloRemessa curto = bdTitulo(601, "09/123-4");
    TituloRemessa vazio = bdTitulo(602, "");
    banking::ArquivoRemessa arq = banking::remessaBradesco400(c, {curto, vazio}, cab);
    ASSERT_EQ(arq.registros.size(), 2);
    EXPECT_EQ(arq.registros[1].right(6), QStringLiteral("000002"));
    EXPECT_TRUE(arq.aceitos.empty());
    EXPECT_TRUE(arq.log.join('\n').contains(bdU("Nosso número fora do padrão")));

    // The bank prints: zeros, "0" and "1" whatever is stored; no fine, a
    // payer without registration, a ten-character document.
    c.imprimeBoleto = QStringLiteral("B");
    c.poMulta = Decimal();
    vazio.devedorCnpj.clear();
    vazio.documento = QStringLiteral("ABCDEFGHIJ");
    arq = banking::remessaBradesco400(c, {curto, vazio}, cab);
    ASSERT_EQ(arq.registros.size(), 4);
    for (const QString& r : {arq.registros[1], arq.registros[2]}) {
        EXPECT_EQ(r.mid(65, 5), QStringLiteral("00000"));
        EXPECT_EQ(r.mid(70, 23), bdZ(22) + QStringLiteral("1"));
    }
    EXPECT_EQ(arq.registros[2].mid(110, 10), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(arq.registros[2].mid(218, 16), QStringLiteral("99") + bdZ(14));

    // A suffix longer than the field leaves no street.
    TituloRemessa longo = bdTitulo(603, "");
    longo.complemento = QString(40, QLatin1Char('C'));
    EXPECT_EQ(banking::enderecoBradesco(longo), bdU(", Nº 12 - ") + QString(30, QLatin1Char('C')));
}

}  // namespace
