#include "banking/UnRemessa.h"
#include "banking/UnRetorno.h"
#include "banking/UnRetornoSicredi.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/AmostrasRetorno400.h"
#include "support/Registro400.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// The returns of Sicredi (models 8 and 16), BMP (19) and Banco Inter (20)
// read into a database: which title each line finds, what its occurrence
// stores, the settlements' amounts and the refused headers.
namespace {

using testsupport::centavos13;
using testsupport::registro400;
using testsupport::utf8;

QString r240(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

QString c15(const char* valor) { return QStringLiteral("00") + centavos13(valor); }

// Account 1: agency 0165, account 623, beneficiary 123, BMP account number
// 1234567; titles 901 to 905 of 100,00 due 20/10/2025 with nosso números
// 25/200NNN-1 (BMP: 1234567890N-1); title 906 of account 2.
class RetornoNovosBancos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, CD_AGENCIA, CD_CONTA,"
                           " CD_CEDENTE) values (1, 'COBRANCA', 2, '748', 8, '0165', '623', '123')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO)"
                           " values (2, 'OUTRA', 2, '748', 8)"),
        });
        for (int id : {901, 902, 903, 904, 905, 906})
            testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                                 " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                                 " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                                 " values (1, %1, 2, 2, 1, 2, -2, 'N', '2025-10-01', '2025-10-20', 100, 100, %2,"
                                                 " 'D%1', '25/200%1-1')")
                                      .arg(id)
                                      .arg(id == 906 ? 2 : 1)});
        shared::mainConnection().IBTransaction.commit();
    }

    static void conta(const QString& sets)
    {
        testsupport::execute({QStringLiteral("update CAD_CONTA set %1 where ID_CONTA = 1").arg(sets)});
        shared::mainConnection().IBTransaction.commit();
    }
    static void nossosNumerosBmp()
    {
        testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '1234567' || ID_FINANCEIRO || '1-1'")});
        shared::mainConnection().IBTransaction.commit();
    }

    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select VL_BAIXA || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0) || '|' || coalesce(VL_OUTRAS_REDUCOES, 0)"
                                  " || '|' || coalesce(VL_JUROS, 0) || '|' || coalesce(cast(DT_BAIXA as varchar(10)), '-')"
                                  " || '|' || coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-') || '|' || coalesce(CD_EDI_RETORNO, '-')"
                                  " || '|' || ST_EDI_GERAR_ARQUIVO || '|' || NO_DOC_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    struct Resultado {
        QStringList log;
        QStringList ids;
    };

    static Resultado roda(int modelo, const QStringList& linhas, std::optional<QDate> dataBaixa = std::nullopt)
    {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("COBRANCA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.hoje = QDate(2025, 10, 22);
        p.dataBaixa = dataBaixa;
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(modelo), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, modelo, linhas);
        return {e.log, e.ids};
    }

    static QString recusa(int modelo, const QStringList& linhas)
    {
        try {
            roda(modelo, linhas);
        } catch (const banking::CabecalhoRecusado& e) {
            return QString::fromStdString(e.what());
        }
        return QStringLiteral("<aceito>");
    }

    // The log line that holds `trecho`, from its observation on.
    static bool noLog(const QStringList& log, const QString& trecho)
    {
        for (const QString& l : log)
            if (l.contains(trecho))
                return true;
        return false;
    }
};

// --- Sicredi CNAB 240 ----------------------------------------------------------

QString s240Header(const char* agencia = "00165", const char* conta = "000000000623", const char* tipo = "2")
{
    return r240({{1, QStringLiteral("74800000")}, {53, QLatin1String(agencia)}, {59, QLatin1String(conta)}, {143, QLatin1String(tipo)}});
}

QString s240T(const QString& id, const char* doc, const char* codigo = "06")
{
    return r240({{1, QStringLiteral("7480001300001T")},
                 {16, QLatin1String(codigo)},
                 {38, QStringLiteral("252009011")},
                 {59, QLatin1String(doc)},
                 {74, QStringLiteral("20102025")},
                 {82, c15("100")},
                 {106, id},
                 {149, QStringLiteral("CLIENTE DO ARQUIVO")},
                 {214, QStringLiteral("A4")}});
}

QString s240U(const char* codigo, const char* pago = "100", const char* liquido = "0", const char* juros = "0")
{
    return r240({{1, QStringLiteral("7480001300002U")},
                 {16, QLatin1String(codigo)},
                 {18, c15(juros)},
                 {33, c15("0")},
                 {48, c15("0")},
                 {78, c15(pago)},
                 {93, c15(liquido)},
                 {138, QStringLiteral("21102025")}});
}

TEST_F(RetornoNovosBancos, Sicredi240Cabecalhos)
{
    const struct {
        QString linha;
        const char* mensagem;
    } casos[] = {
        {s240Header().left(239), "Este arquivo está fora do padrão esperado"},
        {QStringLiteral("341") + s240Header().mid(3), "Este arquivo não é do Sicred"},
        {s240Header("00165", "000000000623", "1"), "Este arquivo não é de retorno de cobrança do Sicred"},
        {s240Header("00166"), "Este arquivo de retorno não é da conta informada"},
        {s240Header("00165", "000000000624"), "Este arquivo de retorno não é da conta informada"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(recusa(8, {c.linha}), utf8(c.mensagem)) << c.mensagem;
}

TEST_F(RetornoNovosBancos, Sicredi240LiquidaAvisaERegistra)
{
    const QStringList arquivo{
        s240Header(),
        r240({{1, QStringLiteral("74800011T01")}}),
        // Paid above the amount: the excess to the additions.
        s240T(QStringLiteral("901"), "D901"), s240U("06", "101"),
        // Paid below: the shortfall to the reductions, settled at the amount
        // paid (the bank's 0,50 is the account's, not the payer's).
        s240T(QStringLiteral("902"), "D902"), s240U("06", "98", "97.50"),
        // Code 27 is a notice in this layout (a refusal in CNAB 400).
        s240T(QStringLiteral("903"), "D903", "27"), s240U("27"),
        // A T without its U, then a letter in the id: the document's first
        // six characters and the due date find the title.
        s240T(QStringLiteral("904"), "D904"),
        s240T(QStringLiteral("XXXXXXXXD905"), "D905"), s240U("06"),
        // Another account's title is not found.
        s240T(QStringLiteral("906"), "D906"), s240U("06"),
        r240({{1, QStringLiteral("74800015")}}),
        r240({{1, QStringLiteral("74899999")}}),
    };
    const Resultado r = roda(8, arquivo);
    EXPECT_EQ(estado(901), "101.00|1.00|0.00|0.00|2025-10-21|2025-10-21|06|N|25/200901-1");
    EXPECT_EQ(estado(902), "98.00|0.00|2.00|0.00|2025-10-21|2025-10-21|06|N|25/200902-1");
    EXPECT_EQ(estado(903), "100.00|0.00|0.00|0.00|-|2025-10-21|27|N|25/200903-1");
    EXPECT_EQ(estado(904), "100.00|0.00|0.00|0.00|-|-|-|N|25/200904-1");
    EXPECT_EQ(estado(905), "100.00|0.00|0.00|0.00|2025-10-21|2025-10-21|06|N|25/200905-1");
    EXPECT_EQ(estado(906), "100.00|0.00|0.00|0.00|-|-|-|N|25/200906-1");
    EXPECT_TRUE(noLog(r.log, utf8("Título Baixado")));
    EXPECT_TRUE(noLog(r.log, utf8("Aviso sobre o documento")));
    EXPECT_TRUE(noLog(r.log, utf8("Linha 9: segmento T sem o segmento U que o completa.")));
    EXPECT_TRUE(noLog(r.log, utf8("Título não encontrado: D906")));
    // The columns of the layout's own log: the payer of the segment T, the
    // title's settled value, its due date, the document, the paid amount,
    // the occurrence date, the message and the motive.
    const QString linha = [&] {
        for (const QString& l : r.log)
            if (l.contains(QStringLiteral("D901")))
                return l;
        return QString();
    }();
    EXPECT_EQ(linha.left(40), QStringLiteral("CLIENTE DO ARQUIVO").leftJustified(40));
    EXPECT_EQ(linha.mid(40, 18), QStringLiteral("101,00").rightJustified(18));
    EXPECT_EQ(linha.mid(62, 10), QStringLiteral("20/10/2025"));
    EXPECT_EQ(linha.mid(80, 21), QStringLiteral("D901").leftJustified(21));
    EXPECT_EQ(linha.mid(102, 10), QStringLiteral("101,00").rightJustified(10));
    EXPECT_EQ(linha.mid(117, 10), QStringLiteral("21/10/2025"));
    EXPECT_EQ(linha.mid(136, 70), utf8("Título Baixado").leftJustified(70));
    EXPECT_EQ(linha.mid(206).trimmed(), QStringLiteral("06-A4"));
    EXPECT_TRUE(r.log[5].startsWith(QStringLiteral("Devedor ")));
    EXPECT_EQ(r.log[5].mid(136, 11), utf8("Ocorrências"));

    // The second run changes nothing.
    const Resultado segundo = roda(8, arquivo);
    EXPECT_TRUE(noLog(segundo.log, utf8("Movimento Financeiro já baixado")));
    EXPECT_EQ(estado(901), "101.00|1.00|0.00|0.00|2025-10-21|2025-10-21|06|N|25/200901-1");
}

// Paid in full, credited less the bank's fee (T 199-213): the payer paid
// the whole amount, so the title settles at it; the fee is the account's.
TEST_F(RetornoNovosBancos, Sicredi240TarifaDoBanco)
{
    QString t = s240T(QStringLiteral("901"), "D901");
    t.replace(198, 15, c15("1.50"));
    QString u = s240U("06", "100", "98.50");
    u.replace(145, 8, QStringLiteral("23102025"));
    roda(8, {s240Header(), t, u, r240({{1, QStringLiteral("74899999")}})});
    EXPECT_EQ(estado(901), "100.00|0.00|0.00|0.00|2025-10-21|2025-10-21|06|N|25/200901-1");
}

TEST_F(RetornoNovosBancos, Sicredi240DataEscolhida)
{
    roda(8, {s240Header(), s240T(QStringLiteral("901"), "D901"), s240U("06"), r240({{1, QStringLiteral("74899999")}})},
         QDate(2025, 10, 30));
    // The settlement takes the chosen day; the return keeps the occurrence's.
    EXPECT_EQ(estado(901), "100.00|0.00|0.00|0.00|2025-10-30|2025-10-21|06|N|25/200901-1");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(DT_EXTRATO as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 901")).toStdString(),
              "2025-10-30");
}

// Only detail records (record type "3" at 008) are segments: the batch
// header, the batch trailer and the file trailer are neither a T waiting
// for its U nor the U of the T before them, whatever they hold at 014.
TEST_F(RetornoNovosBancos, Sicredi240SoRegistrosDeDetalheSaoSegmentos)
{
    const auto comLetra = [](QString linha, const char* letra) { return linha.replace(13, 1, QLatin1String(letra)); };
    const Resultado r = roda(8, {
                                    s240Header(),
                                    comLetra(r240({{1, QStringLiteral("74800011T01")}}), "T"),
                                    s240T(QStringLiteral("901"), "D901"),
                                    s240U("06"),
                                    s240T(QStringLiteral("902"), "D902"),
                                    comLetra(r240({{1, QStringLiteral("74800015")}, {18, QStringLiteral("000006")}}), "U"),
                                    comLetra(r240({{1, QStringLiteral("74899999")}, {18, QStringLiteral("000001000008")}}), "T"),
                                });
    EXPECT_EQ(estado(901), "100.00|0.00|0.00|0.00|2025-10-21|2025-10-21|06|N|25/200901-1");
    EXPECT_EQ(estado(902), "100.00|0.00|0.00|0.00|-|-|-|N|25/200902-1");
    const std::string log = r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(noLog(r.log, utf8("Linha 5: segmento T sem o segmento U que o completa."))) << log;
    EXPECT_FALSE(noLog(r.log, QStringLiteral("Linha 2:"))) << log;
    EXPECT_FALSE(noLog(r.log, QStringLiteral("Linha 7:"))) << log;
    EXPECT_FALSE(noLog(r.log, utf8("não puderam ser lidas"))) << log;
}

// --- Sicredi CNAB 400 ----------------------------------------------------------

QString s400Header(const char* cedente = "00123")
{
    return registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QLatin1String(cedente)}, {77, QStringLiteral("748SICREDI")},
                        {95, QStringLiteral("20251022")}, {395, QStringLiteral("000001")}});
}

QString s400Linha(const char* nosso, const QString& id, const char* codigo, const char* pago = "100", const char* juros = "0")
{
    return registro400({{1, QStringLiteral("1")},
                        {48, QLatin1String(nosso)},
                        {109, QLatin1String(codigo)},
                        {111, QStringLiteral("211025")},
                        {117, id},
                        {147, QStringLiteral("201025")},
                        {153, centavos13("100")},
                        {254, centavos13(pago)},
                        {267, centavos13(juros)},
                        {319, QStringLiteral("0A")}});
}

TEST_F(RetornoNovosBancos, Sicredi400)
{
    conta(QStringLiteral("ID_MODELO_COB_BANCO = 16"));
    EXPECT_EQ(recusa(16, {s400Header().left(399)}), utf8("Este arquivo está fora do padrão esperado"));
    EXPECT_EQ(recusa(16, {s400Header() + QLatin1Char(' ')}), utf8("Este arquivo está fora do padrão esperado"));
    EXPECT_EQ(recusa(16, {s400Header("00124")}), utf8("Este arquivo de retorno não é da conta informada"));
    EXPECT_EQ(recusa(16, {QStringLiteral("01") + s400Header().mid(2)}), utf8("Este arquivo não é de retorno de cobrança do Sicred"));

    const Resultado r = roda(16, {s400Header(),
                                  s400Linha("252009011", QStringLiteral("901"), "06", "101"),
                                  // Letters in the id: found by the nosso número, the summary's as any title found.
                                  s400Linha("252009021", QStringLiteral("AB902"), "06", "98"),
                                  // 24 refuses the entry in this layout: the title goes back to the next file.
                                  s400Linha("252009031", QStringLiteral("903"), "24"),
                                  s400Linha("252009041", QStringLiteral("904"), "88"),
                                  s400Linha("252009061", QStringLiteral("906"), "06"),
                                  registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(901), "101.00|1.00|0.00|0.00|2025-10-21|2025-10-21|06|N|25/200901-1");
    EXPECT_EQ(estado(902), "98.00|0.00|2.00|0.00|2025-10-21|2025-10-21|06|N|25/200902-1");
    EXPECT_EQ(estado(903), "100.00|0.00|0.00|0.00|-|2025-10-21|24|S|25/200903-1");
    EXPECT_EQ(estado(904), "100.00|0.00|0.00|0.00|-|-|88|N|25/200904-1");
    // Another account's title (906) is not the summary's.
    EXPECT_EQ(r.ids, (QStringList{QStringLiteral("901"), QStringLiteral("902"), QStringLiteral("903"), QStringLiteral("904"),
                                  QStringLiteral("0")}));
    EXPECT_TRUE(noLog(r.log, utf8("Código de Retorno não identificado: 88")));
    // Another account's title is not found.
    EXPECT_TRUE(noLog(r.log, utf8("Título não encontrado")));
    EXPECT_EQ(estado(906), "100.00|0.00|0.00|0.00|-|-|-|N|25/200906-1");
    EXPECT_TRUE(noLog(r.log, QStringLiteral("RESUMO DO RETORNO")));
}

TEST(RetornoSicredi400, AnoDeDoisDigitos)
{
    const struct {
        const char* texto;
        QDate data;
    } casos[] = {
        {"150325", QDate(2025, 3, 15)}, {"311279", QDate(2079, 12, 31)}, {"010180", QDate(1980, 1, 1)},
        {"290200", QDate(2000, 2, 29)}, {"290299", QDate()},            {"000000", QDate()},
        {"1503AA", QDate()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banking::dataJanelaSicredi(QLatin1String(c.texto)).value_or(QDate()), c.data) << c.texto;
}

// --- BMP ---------------------------------------------------------------------

QString bmpHeader(const char* conta = "00000000000001234567")
{
    return registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QLatin1String(conta)}, {77, QStringLiteral("274")},
                        {95, QStringLiteral("221025")}});
}

QString bmpLinha(const QString& id, const char* nosso, const char* codigo, const char* pago, const char* juros)
{
    return registro400({{1, QStringLiteral("1")},
                        {38, id},
                        {71, QLatin1String(nosso)},
                        {109, QLatin1String(codigo)},
                        {111, QStringLiteral("211025")},
                        {147, QStringLiteral("201025")},
                        {153, centavos13("100")},
                        {254, centavos13(pago)},
                        {267, centavos13(juros)}});
}

TEST_F(RetornoNovosBancos, Bmp)
{
    conta(QStringLiteral("ID_MODELO_COB_BANCO = 19, CD_BANCO = '274', CD_CONTA = '1234567'"));
    nossosNumerosBmp();
    EXPECT_EQ(recusa(19, {bmpHeader() + QLatin1Char(' ')}), utf8("Este arquivo está fora do padrão esperado"));
    EXPECT_EQ(recusa(19, {bmpHeader("00000000000001234568")}), utf8("Este arquivo de retorno não é da conta informada"));
    EXPECT_EQ(recusa(19, {QStringLiteral("02RETORNO02") + bmpHeader().mid(11)}), utf8("Este arquivo não é de serviço de cobrança do Grafeno"));
    const Resultado r = roda(19, {bmpHeader(),
                                  // Interest 3,00 paid in 104,00: the interest to VL_JUROS, one to the additions.
                                  bmpLinha(QStringLiteral("901"), "123456790111", "06", "104", "3"),
                                  // Interest 1,00 in 99,00: the expected 101,00 less two in reductions.
                                  bmpLinha(QStringLiteral("X902"), "123456790211", "06", "99", "1"),
                                  bmpLinha(QStringLiteral("903"), "123456790311", "77", "0", "0"),
                                  registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(901), "104.00|1.00|0.00|3.00|2025-10-21|2025-10-21|06|N|12345679011-1");
    EXPECT_EQ(estado(902), "99.00|0.00|2.00|1.00|2025-10-21|2025-10-21|06|N|12345679021-1");
    EXPECT_EQ(estado(903), "100.00|0.00|0.00|0.00|-|-|77|N|12345679031-1");
    // The summary reads the title found, whatever key found it.
    EXPECT_EQ(r.ids, (QStringList{QStringLiteral("901"), QStringLiteral("902"), QStringLiteral("903")}));
    EXPECT_TRUE(noLog(roda(19, {bmpHeader(), bmpLinha(QStringLiteral("901"), "123456790111", "06", "104", "3"),
                                registro400({{1, QStringLiteral("9")}})})
                          .log,
                      utf8("Movimento Financeiro já baixado")));
    // The id the remittance sent (038-062) wins over the nosso número.
    roda(19, {bmpHeader(), bmpLinha(QStringLiteral("903"), "123456790211", "06", "100", "0"), registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(903), "100.00|0.00|0.00|0.00|2025-10-21|2025-10-21|06|N|12345679031-1");
}

// The bank's fee (176-188) in the title's other reductions, so the
// settlement, on the day paid (111-116), is what the bank credits; the
// account is credited with it on the credit date (296-301).
TEST_F(RetornoNovosBancos, BmpTarifaNoCreditoDoDia)
{
    conta(QStringLiteral("ID_MODELO_COB_BANCO = 19, CD_BANCO = '274', CD_CONTA = '1234567', ID_MOTIVO_CONTA_COBRANCA = 7"));
    nossosNumerosBmp();
    testsupport::execute({QStringLiteral("delete from MOV_CONTA"),
                          QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                                         " values (7, 'COBRANCA', 2)")});
    shared::mainConnection().IBTransaction.commit();
    QString linha = bmpLinha(QStringLiteral("901"), "123456790111", "06", "100", "0");
    linha.replace(175, 13, centavos13("1.50")).replace(295, 6, QStringLiteral("231025"));
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.conta = QStringLiteral("COBRANCA");
    p.arquivo = QStringLiteral("RET.TXT");
    p.gerarCredito = true;
    p.hoje = QDate(2025, 10, 24);
    banking::ExecucaoRetorno e{p, banking::bancoDoModelo(19), {}, {}, {}};
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
    }
    banking::executaRetorno(e, 19, {bmpHeader(), linha, registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(901), "100.00|0.00|0.00|0.00|2025-10-21|2025-10-21|06|N|12345679011-1");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(DT_EXTRATO as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 901"))
                  .toStdString(),
              "2025-10-23");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO) from MOV_CONTA")).toStdString(),
              "98.50@2025-10-23");
}

// --- Banco Inter ---------------------------------------------------------------

QString interHeader() { return registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("077INTER")}}); }

QString interLinha(const QString& id, const char* codigo, const char* pago)
{
    return registro400({{1, QStringLiteral("1")},
                        {38, QStringLiteral("D") + id},
                        {90, QLatin1String(codigo)},
                        {92, QStringLiteral("211025")},
                        {98, id},
                        {108, QStringLiteral("00000") + id.right(3) + QStringLiteral("777")},
                        {119, QStringLiteral("201025")},
                        {125, centavos13("100")},
                        {160, centavos13(pago)},
                        {173, QStringLiteral("231025")},
                        {241, QStringLiteral("OK")}});
}

TEST_F(RetornoNovosBancos, Inter)
{
    conta(QStringLiteral("ID_MODELO_COB_BANCO = 20, CD_BANCO = '077'"));
    EXPECT_EQ(recusa(20, {interHeader().left(399)}), utf8("Este arquivo está fora do padrão esperado"));
    EXPECT_EQ(recusa(20, {QStringLiteral("01") + interHeader().mid(2)}), utf8("Este arquivo não é de retorno de cobrança do Inter"));
    EXPECT_EQ(recusa(20, {interHeader().left(76) + QStringLiteral("748") + interHeader().mid(79)}), utf8("Este arquivo não é do Inter"));

    // An empty file is refused, and so is a header without its trailer.
    EXPECT_EQ(recusa(20, {}), utf8("O arquivo de retorno está vazio: nada foi alterado."));
    EXPECT_EQ(recusa(20, {interHeader()}), utf8("O arquivo de retorno não termina com o registro trailer (pode ter sido cortado): nada foi"
                                                " alterado."));

    const Resultado r = roda(20, {interHeader(),
                                  interLinha(QStringLiteral("901"), "06", "102.50"),
                                  interLinha(QStringLiteral("902"), "06", "95"),
                                  interLinha(QStringLiteral("903"), "06", "100"),
                                  interLinha(QStringLiteral("904"), "03", "0"),
                                  interLinha(QStringLiteral("906"), "06", "100"),
                                  registro400({{1, QStringLiteral("9")}})});
    // Settled on the day of the occurrence (092-097), the statement on the
    // credit date (173-178), the bank's nosso número stored.
    EXPECT_EQ(estado(901), "102.50|2.50|0.00|0.00|2025-10-21|2025-10-21|06-OK|N|00000901777");
    EXPECT_EQ(estado(902), "95.00|0.00|5.00|0.00|2025-10-21|2025-10-21|06-OK|N|00000902777");
    EXPECT_EQ(estado(903), "100.00|0.00|0.00|0.00|2025-10-21|2025-10-21|06-OK|N|00000903777");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(cast(DT_EXTRATO as varchar(10))) from MOV_FINANCEIRO"
                                                    " where ID_FINANCEIRO in (901, 902, 903)"))
                  .toStdString(),
              "2025-10-23,2025-10-23,2025-10-23");
    EXPECT_EQ(estado(904), "100.00|0.00|0.00|0.00|-|2025-10-21|03-OK|S|00000904777");
    EXPECT_EQ(estado(906), "100.00|0.00|0.00|0.00|-|-|-|N|25/200906-1");
    EXPECT_TRUE(noLog(r.log, QStringLiteral("RESUMO DO RETORNO")));
}

// A real Inter return, of account 0318631490 (027-046 of its header, 028-037
// of its title lines): on an account of another number it is refused whole
// and nothing changes; on its own account the three titles paid are settled
// on the day paid (092-097) at the amount paid (interest and all), the
// account credited on the credit date (173-178); the title entered (02)
// takes the bank's nosso número.
TEST_F(RetornoNovosBancos, InterAmostraDoBancoSoNaSuaConta)
{
    testsupport::execute({
        QStringLiteral("delete from MOV_CONTA"),
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
    });
    for (const auto& [id, valor] : {std::pair{3016, "180"}, {3012, "180"}, {2975, "150"}, {3011, "180"}})
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 2, 1, 2, -2, 'N', '2026-07-01', '2026-07-20', %2, %2, 1, 'D%1', '')")
                                  .arg(id)
                                  .arg(QLatin1String(valor))});
    conta(QStringLiteral("ID_MODELO_COB_BANCO = 20, CD_BANCO = '077', CD_CONTA = '0318631491', ID_MOTIVO_CONTA_COBRANCA = 7"));
    const QStringList arquivo = testsupport::amostras::inter400();
    const auto roda = [&] {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("INTER");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = true;
        p.hoje = QDate(2026, 7, 24);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(20), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 20, arquivo);
    };
    try {
        roda();
        ADD_FAILURE() << "a file of another account was read";
    } catch (const banking::CabecalhoRecusado& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  utf8("Este arquivo de retorno não é da conta escolhida (conta 318631490 no arquivo, 318631491 na conta): nada foi"
                       " alterado."));
    }
    EXPECT_EQ(estado(3016), "180.00|0.00|0.00|0.00|-|-|-|N|");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")).toStdString(), "0");

    conta(QStringLiteral("CD_CONTA = '0318631490'"));
    roda();
    const std::pair<int, const char*> titulos[] = {
        {3016, "183.90|3.90|0.00|0.00|2026-07-21|2026-07-21|06-|N|90748479261"},
        {3012, "180.00|0.00|0.00|0.00|2026-07-20|2026-07-20|06-|N|90748479873"},
        {2975, "150.00|0.00|0.00|0.00|2026-07-20|2026-07-20|06-|N|90748479188"},
        {3011, "180.00|0.00|0.00|0.00|-|2026-07-21|02-|N|90748479303"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO, ' ') from"
                                                    " (select VL_MOVIMENTO, DT_MOVIMENTO from MOV_CONTA order by ID_MOV_FINANC)"))
                  .toStdString(),
              "150.00@2026-07-20 180.00@2026-07-20 183.90@2026-07-21");
}

}  // namespace

namespace {

// One lookup by model finds the new writers and parsers with the bank whose
// occurrence codes each return reads.
TEST(NovosBancosModelos, EscritoresERetornos)
{
    const std::pair<int, const char*> modelos[] = {{8, "748"}, {16, "748"}, {19, "274"}, {20, "077"}};
    for (const auto& [modelo, banco] : modelos) {
        EXPECT_TRUE(banking::escritorRemessa(modelo)) << modelo;
        EXPECT_TRUE(banking::modeloComRetorno(modelo)) << modelo;
        EXPECT_EQ(banking::bancoDoModelo(modelo), QLatin1String(banco)) << modelo;
    }
}

}  // namespace
