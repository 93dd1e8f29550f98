#include "banking/UnDepositoIdentificado.h"
#include "banking/UnPagamentoEletronico.h"
#include "banking/UnRegistroFixo.h"
#include "banking/UnRemessa.h"

#include <gtest/gtest.h>

// The text of every bank file: whatever the register holds (accents, "Nº",
// "&", small letters), every writer's records hold capitals, digits, blanks
// and the layouts' punctuation only.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString tbU(const char* s) { return QString::fromUtf8(s); }
Decimal tbD(const char* s) { return Decimal::parseSql(QLatin1String(s)).value(); }

// The first character a bank would not read, with its position; empty when none.
QString tbForaDoTexto(const QString& registro)
{
    static const QString pontuacao = QStringLiteral(" .,-/():;@_+*%=");
    for (int i = 0; i < registro.size(); ++i) {
        const QChar c = registro.at(i);
        const bool ok = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        pontuacao.contains(c);
        if (!ok)
            return QStringLiteral("'%1' at %2").arg(c).arg(i + 1);
    }
    return {};
}

TEST(TextoArquivoBanco, LetrasSemMarcasEmMaiusculasUmaPorUma)
{
    struct Caso {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"Comércio Ação & Filhos", "COMERCIO ACAO E FILHOS"},
        {"Rua São João, Nº 12 - 1ª Sala", "RUA SAO JOAO, NO 12 - 1A SALA"},
        {"josé conceição", "JOSE CONCEICAO"},
        {"ÁÉÍÓÚ ÂÊÔ ÃÕ Ç Ü", "AEIOU AEO AO C U"},
        {"a#b$c!d?e\"f'g<h>", "A B C D E F G(H)"},
        {"e-mail: x_y@z.com.br; 50% +1*2=3", "E-MAIL: X_Y@Z.COM.BR; 50% +1*2=3"},
        {"tab\there – dash ß", "TAB HERE   DASH  "},
    };
    for (const Caso& c : casos) {
        const QString r = banking::textoArquivoBanco(tbU(c.entrada));
        EXPECT_EQ(r.toStdString(), c.saida) << c.entrada;
        EXPECT_EQ(r.size(), tbU(c.entrada).size()) << c.entrada;
    }
}

ContaRemessa tbConta(int modelo, const char* banco)
{
    ContaRemessa c;
    c.idConta = 1;
    c.nmConta = tbU("Cobrança");
    c.cdBanco = QLatin1String(banco);
    c.modelo = modelo;
    c.idTitular = 1;
    c.nmTitular = tbU("Comércio Ação & Cia Nº 1 ltda");
    c.pesquisaTitular = tbU("Comércio");
    c.codigoTitular = QStringLiteral("123");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.agencia = QStringLiteral("3069");
    c.dvAgencia = QStringLiteral("1");
    c.conta = QStringLiteral("12345");
    c.dvConta = QStringLiteral("6");
    c.convenioLider = QStringLiteral("1234567");
    c.cedente = QStringLiteral("12345");
    c.carteira = QStringLiteral("17");
    c.aplicacao = QStringLiteral("14");
    c.transmissao = QStringLiteral("306900001234567");
    c.tpCobranca = QStringLiteral("1");
    c.especie = QStringLiteral("01");
    c.identificacao = QStringLiteral("N");
    c.imprimeBoleto = QStringLiteral("E");
    c.instrucaoCob = tbU("Não receber após o vencimento & cobrar juros");
    c.poJuros = tbD("1");
    c.poMulta = tbD("2");
    c.proxRemessa = 1;
    c.proximoNum = 1;
    return c;
}

TituloRemessa tbTitulo(const char* nosso)
{
    TituloRemessa t;
    t.idFinanceiro = 7;
    t.docCobranca = QLatin1String(nosso);
    t.documento = QStringLiteral("NF7");
    t.emissao = QDate(2026, 3, 1);
    t.vencto = QDate(2026, 3, 20);
    t.valor = tbD("19.99");
    t.vlDocumento = tbD("19.99");
    t.especie = QStringLiteral("01");
    t.identificacao = QStringLiteral("N");
    t.instrucoesTexto = tbU("Após o vencimento, mora diária & multa");
    t.observacao = tbU("Observação");
    t.idEmpresa = 2;  // another company than the holder: the drawer's fields too
    t.empresaPesquisa = tbU("Filial São Paulo");
    t.empresaNome = tbU("Filial São Paulo & Cia");
    t.empresaCnpj = QStringLiteral("11222333000262");
    t.empresaLogradouro = tbU("Avenida Paulista");
    t.empresaNumero = QStringLiteral("1000");
    t.empresaCidade = tbU("São Paulo");
    t.empresaUf = QStringLiteral("SP");
    t.empresaCep = QStringLiteral("01310100");
    t.idDevedor = 3;
    t.devedorNome = tbU("José Conceição & Filhos ltda");
    t.devedorPesquisa = tbU("José");
    t.devedorTipo = QStringLiteral("F");
    t.devedorCnpj = QStringLiteral("12345678909");
    t.logradouro = tbU("Rua São João");
    t.numero = tbU("Nº 1234");
    t.complemento = tbU("1ª sala");
    t.bairro = tbU("Conceição");
    t.cep = QStringLiteral("01310100");
    t.cidade = tbU("São Paulo");
    t.uf = QStringLiteral("SP");
    return t;
}

TEST(TextoArquivoBanco, TodaRemessaDeCobrancaSemAcentosNemMinusculas)
{
    struct Caso {
        int modelo;
        const char* banco;
        const char* nosso;
    } casos[] = {
        {1, "001", "12345670000000501"},   {2, "001", "12345678901-2"},    {3, "399", "12345000021"},
        {4, "237", "09/00000000123-4"},    {5, "409", "AB123456789010Z"},  {8, "748", "25/200031-7"},
        {9, "341", "109/12345678-9"},      {10, "356", "1234560000001"},   {12, "033", "0000000012347"},
        {13, "104", "9000000001-4"},       {15, "104", "14000000001000123-4"},
        {16, "748", "25/200031-7"},        {17, "756", "12345678"},        {18, "085", "12345678901234567"},
        {19, "274", "12345678901-2"},      {20, "077", ""},                {21, "099", "09/12345678-9"},
    };
    banking::CabecalhoRemessa cab;
    cab.noArquivo = 1;
    cab.hoje = QDate(2026, 3, 2);
    cab.agora = QTime(10, 30);
    for (const Caso& c : casos) {
        const banking::EscritorRemessa escritor = banking::escritorRemessa(c.modelo);
        ASSERT_TRUE(escritor) << "model " << c.modelo;
        ContaRemessa conta = tbConta(c.modelo, c.banco);
        if (c.modelo == 3)
            conta.carteira = QStringLiteral("1");
        const banking::ArquivoRemessa a = escritor(conta, {tbTitulo(c.nosso)}, cab);
        EXPECT_EQ(a.aceitos.size(), 1U) << "model " << c.modelo << ": " << a.log.join(QLatin1Char('\n')).toStdString();
        const QString tudo = a.registros.join(QLatin1Char('\n'));
        EXPECT_TRUE(tudo.contains(QLatin1String("JOSE CONCEICAO"))) << "model " << c.modelo;
        for (int i = 0; i < a.registros.size(); ++i)
            EXPECT_EQ(tbForaDoTexto(a.registros.at(i)).toStdString(), "")
                << "model " << c.modelo << ", record " << i + 1 << ": " << a.registros.at(i).toStdString();
    }
}

TEST(TextoArquivoBanco, PagamentosSispagSemAcentosNemMinusculas)
{
    banking::ContaSispag conta;
    conta.agencia = QStringLiteral("0350");
    conta.conta = QStringLiteral("12345");
    conta.dv = QStringLiteral("6");
    conta.nmBanco = tbU("Banco Itaú");
    conta.titular.tpPessoa = QStringLiteral("J");
    conta.titular.cnpjCpf = QStringLiteral("11222333000181");
    conta.titular.nome = tbU("Comércio Ação & Cia");
    conta.titular.logradouro = tbU("Rua São João");
    conta.titular.numero = QStringLiteral("120");
    conta.titular.complemento = tbU("Nº 2");
    conta.titular.bairro = tbU("Conceição");
    conta.titular.cidade = tbU("São Paulo");
    conta.titular.cep = QStringLiteral("13010000");
    conta.titular.uf = QStringLiteral("SP");
    banking::ArquivoSispag arquivo(conta, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), true);
    banking::PagamentoSispag p;
    p.idFinanceiro = 1;
    p.emissao = QDate(2026, 11, 1);
    p.vencimento = QDate(2026, 12, 20);
    p.baixa = QDate(2026, 12, 18);
    p.vlBaixa = tbD("10.00");
    p.vlDocumento = tbD("10.00");
    p.tpPagto = 20;
    p.formaPagto = 1;
    p.banco = QStringLiteral("341");
    p.agencia = QStringLiteral("123");
    p.conta = QStringLiteral("4567");
    p.dv = QStringLiteral("8");
    p.favorecido.tpPessoa = QStringLiteral("F");
    p.favorecido.cnpjCpf = QStringLiteral("12345678909");
    p.favorecido.nome = tbU("José Conceição & Filhos");
    p.favorecido.logradouro = tbU("Praça da Sé");
    p.favorecido.cidade = tbU("Jundiaí");
    p.favorecido.uf = QStringLiteral("SP");
    p.empresa = conta.titular;
    ASSERT_EQ(arquivo.adiciona(p).toStdString(), "");
    const QStringList registros = arquivo.fecha();
    EXPECT_TRUE(registros.join(QLatin1Char('\n')).contains(QLatin1String("JOSE CONCEICAO E FILHOS")));
    for (int i = 0; i < registros.size(); ++i)
        EXPECT_EQ(tbForaDoTexto(registros.at(i)).toStdString(), "") << "record " << i + 1 << ": " << registros.at(i).toStdString();
}

}  // namespace
