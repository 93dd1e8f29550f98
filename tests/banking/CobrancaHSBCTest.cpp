#include "banking/UnRemessaHSBC.h"
#include "banking/UnRetorno.h"
#include "banking/UnRetornoHSBC.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/Registro400.h"
#include "support/TestDatabase.h"

#include <thread>
#include <gtest/gtest.h>

// HSBC (bank 399, model 3): the CNAB 400 remittance checked field by field
// against the layout, its numbering through the boleto engine, and the
// return.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString hsB(int n) { return QString(n, QLatin1Char(' ')); }
QString hsX(const QString& s, int n) { return s + hsB(n - static_cast<int>(s.size())); }

ContaRemessa hsConta(const char* imprime = "E", const char* carteira = "1")
{
    ContaRemessa c;
    c.cdBanco = QStringLiteral("399");
    c.modelo = 3;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Comercio Exemplo Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.agencia = QStringLiteral("1234");
    c.conta = QStringLiteral("76543");
    c.dvConta = QStringLiteral("21");
    c.carteira = QLatin1String(carteira);
    c.imprimeBoleto = QLatin1String(imprime);
    c.poJuros = Decimal(3);
    c.poMulta = Decimal(2);
    c.vlAdicionalMulta = Decimal::fromBrazilian(QStringLiteral("5,50"));
    return c;
}

TituloRemessa hsTitulo(int id, const char* nosso)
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
    t.idEmpresa = 1;
    t.empresaCnpj = QStringLiteral("11222333000181");
    t.empresaNome = QStringLiteral("Comercio Exemplo Ltda");
    t.devedorNome = QStringLiteral("Maria Souza");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("12");
    t.bairro = QStringLiteral("Centro");
    t.cep = QStringLiteral("80010000");
    t.cidade = QStringLiteral("Curitiba");
    t.uf = QStringLiteral("PR");
    return t;
}

banking::CabecalhoRemessa hsCabecalho()
{
    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.noArquivo = 7;
    return cab;
}

TEST(RemessaLayoutHSBC, HeaderDetalheETrailerCampoACampo)
{
    TituloRemessa a = hsTitulo(501, "12345000021");
    a.codInstrucao1 = 72;
    a.dias1 = 5;
    a.codInstrucao2 = 84;
    a.dias2 = 30;
    const banking::ArquivoRemessa arq = banking::remessaHSBC400(hsConta(), {a}, hsCabecalho());
    EXPECT_EQ(arq.nome, QStringLiteral("CH120307.REM"));
    ASSERT_EQ(arq.registros.size(), 3);
    for (const QString& r : arq.registros)
        EXPECT_EQ(r.size(), 400);
    const QString h = arq.registros[0];
    const struct {
        int inicio, largura;
        QString valor;
    } header[] = {
        {1, 11, QStringLiteral("01REMESSA01")}, {12, 15, hsX(QStringLiteral("COBRANCA"), 15)},
        {27, 1, QStringLiteral("0")},           {28, 4, QStringLiteral("1234")},
        {32, 2, QStringLiteral("55")},          {34, 11, QStringLiteral("12347654321")},
        {45, 2, hsB(2)},                        {47, 30, hsX(QStringLiteral("COMERCIO EXEMPLO LTDA"), 30)},
        {77, 3, QStringLiteral("399")},         {80, 15, hsX(QStringLiteral("HSBC"), 15)},
        {95, 6, QStringLiteral("120325")},      {101, 5, QStringLiteral("01600")},
        {106, 3, QStringLiteral("BPI")},        {109, 2, hsB(2)},
        {111, 7, QStringLiteral("LANCV08")},    {118, 277, hsB(277)},
        {395, 6, QStringLiteral("000001")},
    };
    for (const auto& c : header)
        EXPECT_EQ(h.mid(c.inicio - 1, c.largura).toStdString(), c.valor.toStdString()) << "header " << c.inicio;

    const QString d = arq.registros[1];
    const struct {
        int inicio, largura;
        QString valor;
    } detalhe[] = {
        {1, 1, QStringLiteral("1")},
        {2, 2, QStringLiteral("02")},
        {4, 14, QStringLiteral("11222333000181")},
        {18, 1, QStringLiteral("0")},
        {19, 4, QStringLiteral("1234")},
        {23, 2, QStringLiteral("55")},
        {25, 4, QStringLiteral("1234")},
        {29, 5, QStringLiteral("76543")},
        {34, 2, QStringLiteral("21")},
        {36, 2, hsB(2)},
        {38, 25, hsX(QStringLiteral("501"), 25)},
        // Carteira "1": the first ten digits and their check digit, the
        // stored wrong one replaced.
        {63, 11, QStringLiteral("1234500002") + QStringLiteral("8")},
        {74, 34, QString(34, QLatin1Char('0'))},
        {108, 1, QStringLiteral("1")},
        {109, 2, QStringLiteral("01")},
        {111, 10, hsX(QStringLiteral("1234/1"), 10)},
        {121, 6, QStringLiteral("310325")},
        {127, 13, QStringLiteral("0000000123456")},
        {140, 3, QStringLiteral("399")},
        {143, 5, QStringLiteral("00000")},
        {148, 2, QStringLiteral("01")},
        {150, 1, QStringLiteral("N")},
        {151, 6, QStringLiteral("010325")},
        {157, 2, QStringLiteral("72")},
        {159, 2, QStringLiteral("84")},
        {161, 13, QStringLiteral("0000000000123")},
        {174, 32, QString(32, QLatin1Char('0'))},
        {206, 10, QStringLiteral("0000002469")},
        {216, 3, QStringLiteral("000")},
        {219, 2, QStringLiteral("02")},
        {221, 14, QStringLiteral("44555666000199")},
        {235, 40, hsX(QStringLiteral("MARIA SOUZA"), 40)},
        {275, 27, hsX(QStringLiteral("RUA DAS FLORES"), 27)},
        {302, 4, QStringLiteral(", N.")},
        {306, 7, hsX(QStringLiteral("12"), 7)},
        {313, 2, QStringLiteral("05")},
        {315, 12, hsX(QStringLiteral("CENTRO"), 12)},
        {327, 8, QStringLiteral("80010000")},
        {335, 15, hsX(QStringLiteral("CURITIBA"), 15)},
        {350, 2, QStringLiteral("PR")},
        {352, 39, hsB(39)},
        {391, 1, hsB(1)},
        {392, 2, QStringLiteral("30")},
        {394, 1, QStringLiteral("9")},
        {395, 6, QStringLiteral("000002")},
    };
    for (const auto& c : detalhe)
        EXPECT_EQ(d.mid(c.inicio - 1, c.largura).toStdString(), c.valor.toStdString()) << "detail " << c.inicio;
    EXPECT_EQ(arq.registros[2], QStringLiteral("9") + hsB(393) + QStringLiteral("000003"));
}

TEST(RemessaLayoutHSBC, NossoNumeroMultaDiasESacador)
{
    // The nosso número by account.
    EXPECT_EQ(banking::nossoNumeroHSBC(hsConta("E", "1"), hsTitulo(1, "12345000021")), QStringLiteral("12345000028"));
    EXPECT_EQ(banking::nossoNumeroHSBC(hsConta("E", "1"), hsTitulo(1, "12345000019")), QStringLiteral("12345000010"));
    EXPECT_EQ(banking::nossoNumeroHSBC(hsConta("E", "2"), hsTitulo(1, "12345000028")), QStringLiteral("12345000020"));
    EXPECT_EQ(banking::nossoNumeroHSBC(hsConta("B", "1"), hsTitulo(1, "")), QStringLiteral("00000000000"));

    // The fine: 2 % of 1.000,00; with instruction 22 of 10 days the
    // additional 5,50; instruction 2 wins when both qualify.
    const struct {
        const char* nome;
        QVariant cod1, dias1, cod2, dias2;
        const char* valor;
        int dias;
    } multas[] = {
        {"no_fine_instruction", QVariant(), QVariant(), QVariant(), QVariant(), "20.00", 0},
        {"instruction_2_code_22", 1, 3, 22, 10, "25.50", 10},
        {"both_qualify_second_wins", 19, 4, 22, 10, "25.50", 10},
        {"instruction_1_code_19", 19, 4, QVariant(), QVariant(), "25.50", 4},
    };
    for (const auto& m : multas) {
        SCOPED_TRACE(m.nome);
        TituloRemessa t = hsTitulo(1, "12345000017");
        t.valor = Decimal(1000);
        t.codInstrucao1 = m.cod1;
        t.dias1 = m.dias1;
        t.codInstrucao2 = m.cod2;
        t.dias2 = m.dias2;
        const banking::MultaHSBC multa = banking::multaHSBC(hsConta(), t);
        EXPECT_EQ(multa.valor, Decimal::fromSql(QLatin1String(m.valor)));
        EXPECT_EQ(multa.dias, m.dias);
    }

    // No protest or group-2 code: both days blank; a title of another
    // company names it as drawer; a payer without document "98" and zeros.
    TituloRemessa t = hsTitulo(2, "12345000017");
    t.idEmpresa = 9;
    t.empresaNome = QStringLiteral("Filial Norte Ltda");
    t.devedorCnpj.clear();
    const banking::ArquivoRemessa arq = banking::remessaHSBC400(hsConta(), {t}, hsCabecalho());
    const QString d = arq.registros.value(1);
    EXPECT_EQ(d.mid(312, 2), hsB(2));
    EXPECT_EQ(d.mid(391, 2), hsB(2));
    EXPECT_EQ(d.mid(351, 39), hsX(QStringLiteral("FILIAL NORTE LTDA"), 39));
    EXPECT_EQ(d.mid(218, 16), QStringLiteral("98") + QString(14, QLatin1Char('0')));
}

TEST(RemessaLayoutHSBC, TitlesOutOfPatternAreLoggedAndLeftOut)
{
    // The firm prints: a number of another length is refused; the bank
    // prints: any number, or none, is taken.
    banking::ArquivoRemessa arq =
        banking::remessaHSBC400(hsConta("E"), {hsTitulo(1, "123"), hsTitulo(2, "12345000017")}, hsCabecalho());
    EXPECT_EQ(arq.registros.size(), 3);
    EXPECT_EQ(arq.aceitos, std::vector<int>{2});
    EXPECT_EQ(arq.lidos, 2);
    EXPECT_TRUE(arq.log.join(QLatin1Char('\n')).contains(QStringLiteral("Nosso número fora do padrão")));
    arq = banking::remessaHSBC400(hsConta("B"), {hsTitulo(1, ""), hsTitulo(2, "123")}, hsCabecalho());
    EXPECT_EQ(arq.registros.size(), 4);
    EXPECT_EQ(arq.registros.last().right(6), QStringLiteral("000004"));

    // An account without a carteira is refused before any title.
    platform::ui::Script::clearShown();
    EXPECT_THROW(banking::remessaHSBC400(hsConta("E", ""), {hsTitulo(2, "12345000017")}, hsCabecalho()), platform::SilentAbort);
}

// The numbering and the return on a database: account 1 of model 3, its
// titles of 100,00 due 20/03/2025.
class CobrancaHSBC : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (7, 'COBRANCA', 2)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J', '44555666000199')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " CD_AGENCIA, CD_CONTA, DV_CONTA, CD_CEDENTE, NO_PROXIMO_NUM, CD_CARTEIRA, ST_IMPRIME_BOLETO)"
                           " values (1, 'HSBC', 1, '399', 3, 7, '1234', '76543', '21', '12345', 1, '1', 'B')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA)"
                           " values (2, 'HSBC 2', 1, '399', 3, 7)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static void titulo(int id, int conta = 1, const QString& docCobranca = QString())
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-20', 100, 100, %2,"
                                             " 'D%1', %3)")
                                  .arg(id)
                                  .arg(conta)
                                  .arg(docCobranca.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + docCobranca + QLatin1Char('\''))});
        shared::mainConnection().IBTransaction.commit();
    }

    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_JUROS, 0) || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0)"
                                  " || '|' || coalesce(VL_OUTRAS_REDUCOES, 0) || '|' || coalesce(cast(DT_BAIXA as varchar(10)), '-')"
                                  " || '|' || coalesce(CD_EDI_RETORNO, '-') || '|' || coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-')"
                                  " || '|' || ST_EDI_GERAR_ARQUIVO from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    static QString linha(const QString& id, const char* cmd, const char* pago, const char* juros = "0",
                         const QString& ocorrencia = QStringLiteral("150325"), const QString& vencto = QStringLiteral("200325"))
    {
        return testsupport::registro400({{1, QStringLiteral("1")},
                                         {38, id},
                                         {109, QLatin1String(cmd)},
                                         {111, ocorrencia},
                                         {147, vencto},
                                         {153, testsupport::centavos13("100")},
                                         {228, testsupport::centavos13("0")},
                                         {241, testsupport::centavos13("0")},
                                         {254, testsupport::centavos13(pago)},
                                         {267, testsupport::centavos13(juros)}});
    }
    static QString header(const char* banco = "399", const char* data = "170325")
    {
        return testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QLatin1String(banco)}, {120, QLatin1String(data)}});
    }

    static QStringList roda(const QStringList& linhas, bool credito = false)
    {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("HSBC");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = credito;
        p.hoje = QDate(2025, 3, 18);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(3), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasModelo(tr, 3);
        }
        banking::executaRetorno(e, 3, linhas);
        return e.log;
    }
};

TEST_F(CobrancaHSBC, TheReturnSettlesRejectsAndNotesItsTitles)
{
    for (int id : {11, 12, 13, 14, 15, 16})
        titulo(id);
    titulo(17, 2);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = 'AB1234-1' where ID_FINANCEIRO = 16")});
    shared::mainConnection().IBTransaction.commit();
    const QStringList log = roda({
        header(),
        linha(QStringLiteral("11"), "06", "101.50"),
        linha(QStringLiteral("12"), "06", "99"),
        linha(QStringLiteral("13"), "06", "0"),
        linha(QStringLiteral("14"), "03", "0"),
        linha(QStringLiteral("15"), "02", "0", "0", QStringLiteral("000000")),
        // Letters in the id: found by 046-051 and the due date in the account.
        testsupport::registro400({{1, QStringLiteral("1")}, {38, QStringLiteral("XXXXXXXXAB1234")}, {109, QStringLiteral("06")},
                                  {111, QStringLiteral("150325")}, {147, QStringLiteral("200325")}, {153, testsupport::centavos13("100")},
                                  {254, testsupport::centavos13("100")}}),
        // A title of another account is not found.
        linha(QStringLiteral("17"), "06", "100"),
        linha(QStringLiteral("11"), "99", "100"),
        QStringLiteral("9") + hsB(399),
    });
    // Settled on the day paid (111-116), not the header's credit date.
    EXPECT_EQ(estado(11), "101.50|0.00|1.50|0.00|2025-03-15|06|2025-03-15|N");
    EXPECT_EQ(estado(12), "99.00|0.00|0.00|1.00|2025-03-15|06|2025-03-15|N");
    // Nothing paid settles as any other payment, the whole amount reduced.
    EXPECT_EQ(estado(13), "0.00|0.00|0.00|100.00|2025-03-15|06|2025-03-15|N");
    EXPECT_EQ(estado(14), "100.00|0.00|0.00|0.00|-|03|2025-03-15|S");
    EXPECT_EQ(estado(15), "100.00|0.00|0.00|0.00|-|-|-|S");
    EXPECT_EQ(estado(16), "100.00|0.00|0.00|0.00|2025-03-15|06|2025-03-15|N");
    EXPECT_EQ(estado(17), "100.00|0.00|0.00|0.00|-|-|-|S");
    const QString texto = log.join(QLatin1Char('\n'));
    EXPECT_EQ(log.value(0), QStringLiteral("Arquivo de retorno"));
    EXPECT_EQ(log.value(5).size(), 147);
    EXPECT_FALSE(texto.contains(QStringLiteral("Valor Zerado"))) << texto.toStdString();
    for (const char* esperado : {"Título Baixado", "Existe algum erro que impediu o recebimento",
                                 "Título não encontrado: 17", "Código de Retorno não identificado: 99"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The log line's columns: debtor, face value, due date, id, paid, occurrence date.
    const QString primeira = log.value(6);
    EXPECT_EQ(primeira.left(40), hsX(QStringLiteral("Cliente"), 40));
    EXPECT_EQ(primeira.mid(40, 18), QStringLiteral("            100,00"));
    EXPECT_EQ(primeira.mid(62, 8), QStringLiteral("20/03/25"));
    EXPECT_EQ(primeira.mid(78, 21), hsX(QStringLiteral("11"), 21));
    EXPECT_EQ(primeira.mid(100, 10), QStringLiteral("    101,50"));
    EXPECT_EQ(primeira.mid(115, 8), QStringLiteral("15/03/25"));
    EXPECT_EQ(primeira.mid(132), QStringLiteral("Título Baixado"));
}

// The bank's fee (176-188) is the account's: the title settles on the day
// paid (111-116) at the amount paid; the account (without a fee motive)
// is credited with what the bank credits on the header's credit date
// (120-125).
TEST_F(CobrancaHSBC, TheSettlementBooksTheFeeAndCreditsOnTheHeadersCreditDate)
{
    titulo(41);
    QString pago = linha(QStringLiteral("41"), "06", "100");
    pago.replace(175, 13, testsupport::centavos13("1.80"));
    roda({header("399", "180325"), pago, QStringLiteral("9") + hsB(399)}, true);
    EXPECT_EQ(estado(41), "100.00|0.00|0.00|0.00|2025-03-15|06|2025-03-15|N");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(DT_EXTRATO as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 41"))
                  .toStdString(),
              "2025-03-18");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO) from MOV_CONTA")).toStdString(),
              "98.20@2025-03-18");
}

TEST_F(CobrancaHSBC, NoHeaderOrAnotherBanksHeaderIsRefused)
{
    titulo(21);
    // Detail lines without the header that names the bank prove nothing.
    EXPECT_THROW(roda({linha(QStringLiteral("21"), "06", "100")}), banking::CabecalhoRecusado);
    EXPECT_EQ(estado(21), "100.00|0.00|0.00|0.00|-|-|-|S");
    titulo(22);
    EXPECT_THROW(roda({header("237"), linha(QStringLiteral("22"), "06", "100")}), banking::CabecalhoRecusado);
    EXPECT_EQ(estado(22), "100.00|0.00|0.00|0.00|-|-|-|S");
}

// Titles of a bank-printing account numbered by the boleto engine: two
// workstations numbering at once take distinct numbers, and the counter
// advances.
TEST_F(CobrancaHSBC, TwoWorkstationsNumberingTakeDistinctNumbers)
{
    for (int id = 31; id <= 40; ++id)
        titulo(id);
    shared::mainConnection().IBTransaction.commit();
    const ContaRemessa conta = [] {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        return banking::carregaContaRemessa(tr, 1);
    }();
    const QString banco = databasePath();
    auto numera = [&conta, banco](int primeiro) {
        platform::db::Database db;
        db.setDatabaseName(banco);
        db.setOptions({});
        std::vector<TituloRemessa> t;
        for (int id = primeiro; id < primeiro + 5; ++id) {
            TituloRemessa x;
            x.idFinanceiro = id;
            t.push_back(x);
        }
        banking::numeraTitulosHSBC(db, conta, t);
        QStringList numeros;
        for (const TituloRemessa& x : t)
            numeros << x.docCobranca;
        db.disconnect();
        return numeros;
    };
    QStringList a, b;
    std::thread primeira([&] { a = numera(31); });
    std::thread segunda([&] { b = numera(36); });
    primeira.join();
    segunda.join();
    QStringList todos = a + b;
    todos.removeDuplicates();
    EXPECT_EQ(todos.size(), 10) << todos.join(QLatin1Char(',')).toStdString();
    for (const QString& n : todos)
        EXPECT_EQ(n.size(), 11) << n.toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_PROXIMO_NUM from CAD_CONTA where ID_CONTA = 1")), QStringLiteral("11"));
}

}  // namespace
