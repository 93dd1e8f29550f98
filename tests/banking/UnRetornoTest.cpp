#include "banking/UnRetorno.h"
#include "platform/core/Abort.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::Decimal;
using platform::ui::Script;

QString rtU(const char* s) { return QString::fromUtf8(s); }

QString rtRegistro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

QString rtCentavos(const char* valor)
{
    return QStringLiteral("%1").arg(Decimal::fromSql(QLatin1String(valor)).toScaled(-2), 13, 10, QLatin1Char('0'));
}

const QString rtHeader = rtRegistro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")}, {95, QStringLiteral("160325")}});
const QString rtTrailer = rtRegistro({{1, QStringLiteral("9")}});

struct Linha7 {
    QString id, nosso, cmd;
    QString doc = QString();
    const char* valor = "100";
    const char* pago = "100";
    const char* juros = "0";
    QString complemento = QStringLiteral("00");
    QString venc = QStringLiteral("200325");
    QString carteira = QStringLiteral("17");
    const char* tarifa = "0";
    const char* liquido = "0";  // zero: the line does not state it
    QString credito = QStringLiteral("000000");
};

QString rtLinha7(const Linha7& l)
{
    return rtRegistro({{1, QStringLiteral("7")},
                       {107, l.carteira},
                       {176, l.credito},
                       {182, rtCentavos(l.tarifa).right(7)},
                       {306, rtCentavos(l.liquido)},
                       {39, l.id},
                       {64, l.nosso},
                       {87, l.complemento},
                       {109, l.cmd},
                       {111, QStringLiteral("150325")},
                       {117, l.doc},
                       {147, l.venc},
                       {153, rtCentavos(l.valor)},
                       {254, rtCentavos(l.pago)},
                       {267, rtCentavos(l.juros)}});
}

struct Linha1 {
    QString id, nosso, cmd, doc;
    const char* valor = "150";
    const char* desconto = "0";
    const char* pago = "150";
};

QString rtLinha1(const Linha1& l)
{
    return rtRegistro({{1, QStringLiteral("1")},
                       {38, l.id},
                       {63, l.nosso},
                       {81, QStringLiteral("AB")},
                       {109, l.cmd},
                       {111, QStringLiteral("140325")},
                       {117, l.doc},
                       {147, QStringLiteral("200325")},
                       {153, rtCentavos(l.valor)},
                       {228, rtCentavos("0")},
                       {241, rtCentavos(l.desconto)},
                       {254, rtCentavos(l.pago)},
                       {267, rtCentavos("0")}});
}

// Account 1: model 1 (type 7); account 2: model 2 (type 1); account 3: a
// model without return; account 4: model 1 without a credit motive. Debtor
// 2 has an apostrophe in its short name.
class Retorno : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("retornos"));
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (7, 'COBRANCA', 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                           " values (8, 'TARIFAS', 1, 'TARIFAS BANCARIAS')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente D''Avila Ltda', 'Cliente D''Avila', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " ID_MOTIVO_CONTA_TARIFA) values (1, 'BB TIPO 7', 1, '001', 1, 7, 8)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA)"
                           " values (2, 'BB TIPO 1', 1, '001', 2, 7)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO)"
                           " values (3, 'BANCO REAL', 1, '356', 10)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO)"
                           " values (4, 'BB SEM MOTIVO', 1, '001', 1)"),
        });
        commit();
        Script::clearShown();
    }

    static void commit() { shared::mainConnection().IBTransaction.commit(); }

    // A receivable of 100,00 (or `valor`) due on 20/03/2025, sent by boleto.
    static void titulo(int id, int conta, const QString& nosso, const QString& extra = {}, const QString& valores = {},
                       const char* valor = "100")
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA%4)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', %5, %5, %2,"
                                             " 'D%1', '%3'%6)")
                                  .arg(id)
                                  .arg(conta)
                                  .arg(nosso, extra, QLatin1String(valor), valores)});
    }

    // What a title holds after the run, in one line.
    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_JUROS, 0) || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0)"
                                  " || '|' || coalesce(VL_OUTRAS_REDUCOES, 0) || '|' || coalesce(VL_DESCONTO, 0) || '|' ||"
                                  " coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' || coalesce(CD_EDI_RETORNO, '-') || '|' ||"
                                  " coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-') || '|' || coalesce(ST_EDI_GERAR_ARQUIVO, '-')"
                                  " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    static QStringList roda(int conta, const QStringList& linhas, bool credito = false, std::optional<QDate> dataBaixa = {})
    {
        banking::PedidoRetorno p;
        p.idConta = conta;
        p.conta = QStringLiteral("CONTA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = credito;
        p.dataBaixa = dataBaixa;
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, QStringLiteral("001"), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, conta == 2 ? 2 : 1, linhas);
        return e.log;
    }

    // The log line that names the key, with its type and observation.
    static std::string doLog(const QStringList& log, const QString& chave)
    {
        for (const QString& l : log)
            if (l.size() > 160 && l.contains(chave))
                return (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(250).trimmed()).trimmed().toStdString();
        return "<sem linha>";
    }

    QString grava(const QString& nome, const QStringList& linhas) const
    {
        const QString caminho = platform::joinPath(pasta, nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        for (const QString& l : linhas)
            f.write(platform::toLatin1(l) + "\r\n");
        f.close();
        return caminho;
    }

    QString pasta;
};

TEST_F(Retorno, Tipo7LocalizaLiquidaERegistraCadaOcorrencia)
{
    titulo(101, 1, QStringLiteral("N101"));
    titulo(102, 1, QStringLiteral("N102"));
    titulo(109, 1, QStringLiteral("N109"));
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = '2025-04-30' where ID_FINANCEIRO = 109")});
    titulo(104, 1, QStringLiteral("N104"));
    titulo(105, 1, QStringLiteral("N105"));
    titulo(106, 1, QStringLiteral("N106"), QStringLiteral(", DT_BAIXA"), QStringLiteral(", '2025-03-05'"));
    titulo(107, 1, QStringLiteral("N107"));
    titulo(108, 4, QStringLiteral("N108"));
    titulo(110, 1, QStringLiteral("N110"));
    titulo(111, 1, QStringLiteral("N111"));
    commit();

    QString letraNoValor = rtLinha7({QStringLiteral("111"), QStringLiteral("N111"), QStringLiteral("06")});
    letraNoValor.replace(253, 13, QStringLiteral("000000001X000"));
    const QStringList arquivo{
        rtHeader,
        rtLinha7({QStringLiteral("101"), QStringLiteral("N101"), QStringLiteral("06"), {}, "100", "103", "2"}),
        rtLinha7({QStringLiteral("109"), QStringLiteral("N102"), QStringLiteral("06"), {}, "100", "98"}),
        rtLinha7({QStringLiteral("ABC"), {}, QStringLiteral("02"), QStringLiteral("D104")}),
        rtLinha7({QStringLiteral("105"), QStringLiteral("N105"), QStringLiteral("06"), {}, "200", "200"}),
        rtLinha7({QStringLiteral("106"), QStringLiteral("N106"), QStringLiteral("06")}),
        rtLinha7({QStringLiteral("107"), QStringLiteral("N107"), QStringLiteral("03"), {}, "100", "100", "0", QStringLiteral("12")}),
        rtLinha7({QStringLiteral("108"), QStringLiteral("N108"), QStringLiteral("06")}),
        rtLinha7({QStringLiteral("110"), QStringLiteral("N110"), QStringLiteral("99")}),
        rtLinha7({QStringLiteral("112"), QStringLiteral("N112"), QStringLiteral("06")}).left(250),
        letraNoValor,
        rtTrailer,
    };
    const QStringList log = roda(1, arquivo);

    const std::pair<int, const char*> titulos[] = {
        {101, "103.00|2.00|1.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N"},
        {102, "98.00|0.00|0.00|2.00|0.00|2025-03-15|06-00|2025-03-16|N"},
        {109, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {104, "100.00|0.00|0.00|0.00|0.00|-|02-00|2025-03-16|N"},
        {105, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {106, "100.00|0.00|0.00|0.00|0.00|2025-03-05|-|-|N"},
        {107, "100.00|0.00|0.00|0.00|0.00|-|03-12|2025-03-16|N"},
        {108, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {110, "100.00|0.00|0.00|0.00|0.00|-|99-00|2025-03-16|N"},
        {111, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;

    const std::pair<QString, std::string> linhas[] = {
        {QStringLiteral("N101"), "BAIXA | Titulo Baixado."},
        {QStringLiteral("N102"), "BAIXA | Titulo Baixado."},
        {QStringLiteral("D104"), "AVISO |"},
        {QStringLiteral("N105"), rtU("ERRO | Não encontrado documento com este vencto e valor.").toStdString()},
        {QStringLiteral("N106"), rtU("AVISO | Documento já baixado em 05/03/2025").toStdString()},
        {QStringLiteral("N107"), "AVISO |"},
        {QStringLiteral("N108"), rtU("ERRO | Não encontrado documento com este vencto e valor.").toStdString()},
        {QStringLiteral("N110"), "AVISO |"},
        {QStringLiteral("N112"), rtU("ERRO | Linha 10 não pôde ser lida: linha com 250 caracteres, lida até a posição 266.").toStdString()},
        {QStringLiteral("N111"), rtU("ERRO | Linha 11 não pôde ser lida: valor recebido \"000000001X000\" não é um valor.").toStdString()},
    };
    for (const auto& [chave, esperado] : linhas)
        EXPECT_EQ(doLog(log, chave), esperado) << chave.toStdString();
    EXPECT_TRUE(log.join('\n').contains(rtU("Liquidação normal")));
    EXPECT_EQ(log.mid(7, 1).value(0).size(), 300);

    // The summary: the titles the lines found (whatever key found them), by
    // return code; a line whose title was not found counts none, whatever
    // id it carried (that id may name another title, its amount no receipt).
    const qsizetype resumo = log.indexOf(QStringLiteral("RESUMO DO RETORNO"));
    ASSERT_GT(resumo, 0);
    const QStringList linhasResumo = log.mid(resumo + 3);
    ASSERT_EQ(linhasResumo.size(), 5) << log.mid(resumo).join('\n').toStdString();
    const char* resumoEsperado[] = {
        "1 100,00 100,00",  // 106, settled before
        "1 100,00 100,00 02-00 A Confirmação de entrada de título",
        "1 100,00 100,00 03-12 E Comando recusado",
        "2 200,00 201,00 06-00 B Liquidação normal",
        "1 100,00 100,00 99-00",
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linhasResumo[i].simplified().toStdString(), resumoEsperado[i]);
        EXPECT_EQ(linhasResumo[i].size(), 100);
    }

    // A second run of the same file changes nothing and says so: a settled
    // title no longer holds the face value as its amount, but it is still
    // found by its face value, already settled.
    const QStringList segundo = roda(1, arquivo);
    EXPECT_EQ(estado(101), "103.00|2.00|1.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N");
    EXPECT_EQ(estado(102), "98.00|0.00|0.00|2.00|0.00|2025-03-15|06-00|2025-03-16|N");
    EXPECT_TRUE(segundo.value(0).startsWith(rtU("Este arquivo já foi processado por inteiro em "))) << segundo.value(0).toStdString();
    EXPECT_EQ(doLog(segundo, QStringLiteral("N101")), rtU("AVISO | Documento já baixado em 15/03/2025").toStdString());
}

// The bank fills the due date only for some wallets: the files of wallets
// 16 and 18 carry "000000" and no control number, and still settle by
// nosso número and value, with the bank's fee and net credit booked.
TEST_F(Retorno, SemVencimentoLiquidaPorNossoNumeroComTarifaECreditoLiquido)
{
    titulo(301, 1, QStringLiteral("12345670000000301"));
    titulo(302, 1, QStringLiteral("12345670000000302"), {}, {}, "250");
    titulo(303, 1, QStringLiteral("12345670000000303"));
    titulo(304, 1, QStringLiteral("12345670000000304"));
    titulo(305, 1, QStringLiteral("12345670000000305"));
    commit();
    const QString semData = QStringLiteral("000000");
    const QString dia17 = QStringLiteral("170325");
    Linha7 l301{{}, QStringLiteral("12345670000000301"), QStringLiteral("06"), {}, "100", "100", "0", QStringLiteral("00"), semData,
                QStringLiteral("16"), "5", "95", dia17};
    Linha7 l302{{}, QStringLiteral("12345670000000302"), QStringLiteral("06"), {}, "250", "250", "0", QStringLiteral("00"), semData,
                QStringLiteral("18"), "5", "0", dia17};
    // The value does not match the title: not found.
    Linha7 l303{{}, QStringLiteral("12345670000000303"), QStringLiteral("06"), {}, "90", "90", "0", QStringLiteral("00"), semData,
                QStringLiteral("18")};
    // Only the document number: without a due date it does not identify a title.
    Linha7 l304{{}, QStringLiteral("99999999999999999"), QStringLiteral("06"), QStringLiteral("D304"), "100", "100", "0",
                QStringLiteral("00"), semData, QStringLiteral("18")};
    // A net credit above the amount paid is refused and settles nothing.
    Linha7 l305{{}, QStringLiteral("12345670000000305"), QStringLiteral("06"), {}, "100", "100", "0", QStringLiteral("00"), semData,
                QStringLiteral("18"), "0", "120", dia17};
    const QStringList log =
        roda(1, {rtHeader, rtLinha7(l301), rtLinha7(l302), rtLinha7(l303), rtLinha7(l304), rtLinha7(l305), rtTrailer}, true);

    const std::pair<int, const char*> titulos[] = {
        {301, "100.00|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N"},
        {302, "250.00|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N"},
        {303, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {304, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {305, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;
    // The current account receives the amount paid and is debited with the
    // fee, both on the credit date: it moves by what the bank credited.
    for (const auto& [id, esperado] : {std::pair{301, "100.00|2025-03-17|2025-03-17"}, std::pair{302, "250.00|2025-03-17|2025-03-17"}})
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select M.VL_MOVIMENTO || '|' || M.DT_MOVIMENTO || '|' || M.DT_EXTRATO"
                                                        " from MOV_CONTA M join MOV_FINANCEIRO F on F.ID_MOV_CONTA = M.ID_MOV_CONTA"
                                                        " where F.ID_FINANCEIRO = %1")
                                             .arg(id)),
                  QLatin1String(esperado))
            << id;
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO, ' ') from"
                                                    " (select * from MOV_CONTA where ID_TP_MOV_CONTA = 1 and ID_MOV_FINANC is null"
                                                    " order by ID_MOV_CONTA)")),
              QStringLiteral("5.00@2025-03-17 5.00@2025-03-17"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")), QStringLiteral("4"));

    EXPECT_EQ(doLog(log, QStringLiteral("12345670000000301")),
              rtU("BAIXA | Titulo Baixado. Tarifa/despesas: 5,00; crédito líquido: 95,00 em 17/03/2025. Tarifa de 5,00 debitada na conta corrente.").toStdString());
    EXPECT_EQ(doLog(log, QStringLiteral("12345670000000303")),
              rtU("ERRO | Não encontrado documento com este vencto e valor.").toStdString());
    EXPECT_EQ(doLog(log, QStringLiteral("99999999999999999")),
              rtU("ERRO | Não encontrado documento com este vencto e valor.").toStdString());
    EXPECT_EQ(doLog(log, QStringLiteral("12345670000000305")),
              rtU("ERRO | Crédito líquido 120,00 incompatível com o valor recebido 100,00.").toStdString());

    // The summary names the titles found, though the lines carry no id.
    const qsizetype resumo = log.indexOf(QStringLiteral("RESUMO DO RETORNO"));
    ASSERT_GT(resumo, 0);
    QStringList linhasResumo;
    for (const QString& l : log.mid(resumo + 3))
        linhasResumo << l.simplified();
    EXPECT_TRUE(linhasResumo.contains(rtU("2 350,00 350,00 06-00 B Liquidação normal"))) << linhasResumo.join('\n').toStdString();
    EXPECT_TRUE(linhasResumo.contains(QStringLiteral("1 100,00 100,00"))) << linhasResumo.join('\n').toStdString();
}

// The bank's fee above the amount paid (1,15 on 1,13): the title was paid
// and settles at the amount paid, which the account is credited with; the
// fee is debited beside it, so the account moves by the net amount.
TEST_F(Retorno, TarifaAcimaDoValorPagoDebitadaNaConta)
{
    titulo(306, 1, QStringLiteral("12345670000000306"), {}, {}, "1.13");
    commit();
    const Linha7 l{{}, QStringLiteral("12345670000000306"), QStringLiteral("06"), {}, "1.13", "1.13", "0", QStringLiteral("00"),
                   QStringLiteral("000000"), QStringLiteral("18"), "1.15", "0", QStringLiteral("170325")};
    const QStringList log = roda(1, {rtHeader, rtLinha7(l), rtTrailer}, true);
    EXPECT_EQ(estado(306), "1.13|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_TP_MOV_CONTA || '|' || VL_MOVIMENTO || '|' || DT_MOVIMENTO || '|' ||"
                                                    " coalesce(cast(ID_MOV_FINANC as varchar(10)), '-'), ' ') from"
                                                    " (select * from MOV_CONTA order by ID_TP_MOV_CONTA desc)"))
                  .toStdString(),
              "2|1.13|2025-03-17|306 1|1.15|2025-03-17|-");
    EXPECT_EQ(doLog(log, QStringLiteral("12345670000000306")),
              rtU("BAIXA | Titulo Baixado. Tarifa/despesas: 1,15; crédito líquido: -0,02 em 17/03/2025. Tarifa de 1,15 debitada na conta corrente.").toStdString());
    // The credit under the account's collection motive, the fee under its
    // fee motive (a debit's) with that motive's history.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_MOTIVO_CONTA || '|' || ID_TP_MOV_CONTA || '|' || trim(DS_HISTORICO), ' ')"
                                                    " from (select * from MOV_CONTA order by ID_TP_MOV_CONTA desc)"))
                  .toStdString(),
              "7|2|Cliente D'Avila 8|1|TARIFAS BANCARIAS");
}

// A fee above the amount paid on an account without a debit motive for its
// fees cannot be booked: the title is refused whole, nothing is moved, and
// it settles on the next run once the motive is chosen.
TEST_F(Retorno, TarifaAcimaDoValorPagoSemMotivoDeDebitoRecusada)
{
    const struct {
        const char* motivo;
        const char* mensagem;
    } casos[] = {
        {"null", "a conta não tem motivo para débito da tarifa de cobrança"},
        {"7", "o motivo da tarifa de cobrança da conta não é de débito"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo);
        testsupport::execute({QStringLiteral("delete from MOV_CONTA"), QStringLiteral("delete from MOV_FINANCEIRO"),
                              QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_TARIFA = %1 where ID_CONTA = 1").arg(c.motivo)});
        titulo(306, 1, QStringLiteral("12345670000000306"), {}, {}, "1.13");
        commit();
        const Linha7 l{{}, QStringLiteral("12345670000000306"), QStringLiteral("06"), {}, "1.13", "1.13", "0", QStringLiteral("00"),
                       QStringLiteral("000000"), QStringLiteral("18"), "1.15", "0", QStringLiteral("170325")};
        const QStringList log = roda(1, {rtHeader, rtLinha7(l), rtTrailer}, true);
        EXPECT_EQ(estado(306), "1.13|0.00|0.00|0.00|0.00|-|-|-|N");
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")), QStringLiteral("0"));
        EXPECT_NE(doLog(log, QStringLiteral("12345670000000306")).find(rtU(c.mensagem).toStdString()), std::string::npos)
            << doLog(log, QStringLiteral("12345670000000306"));
    }
    testsupport::execute({QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_TARIFA = 8 where ID_CONTA = 1")});
    commit();
    const Linha7 l{{}, QStringLiteral("12345670000000306"), QStringLiteral("06"), {}, "1.13", "1.13", "0", QStringLiteral("00"),
                   QStringLiteral("000000"), QStringLiteral("18"), "1.15", "0", QStringLiteral("170325")};
    roda(1, {rtHeader, rtLinha7(l), rtTrailer}, true);
    EXPECT_EQ(estado(306), "1.13|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N");
}

TEST_F(Retorno, CreditoPorTituloNaMesmaUnidadeDeTrabalho)
{
    titulo(201, 1, QStringLiteral("N201"));
    titulo(202, 1, QStringLiteral("N202"));
    titulo(203, 1, QStringLiteral("N203"));
    // 204 groups 214 and 215; 203 groups 216.
    titulo(204, 1, QStringLiteral("N204"));
    for (const auto& [id, origem] : {std::pair{214, 204}, std::pair{215, 204}, std::pair{216, 203}})
        titulo(id, 1, QStringLiteral("G%1").arg(id), QStringLiteral(", DT_BAIXA, ID_DOC_ORIGEM"),
               QStringLiteral(", '2025-03-01', %1").arg(origem), "50");
    testsupport::execute({
        QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = ' ABCD12345' where ID_FINANCEIRO = 201"),
        QStringLiteral("update MOV_FINANCEIRO set VL_BAIXA = 0 where ID_DOC_ORIGEM is not null"),
        // A financial motive that is not registered: its credit cannot be booked.
        QStringLiteral("update MOV_FINANCEIRO set ID_MOTIVO_FINANC = 999 where ID_FINANCEIRO = 203"),
    });
    commit();
    const QStringList arquivo{
        rtHeader,
        rtLinha7({QStringLiteral("201"), QStringLiteral("N201"), QStringLiteral("06"), {}, "100", "101.50"}),
        rtLinha7({QStringLiteral("202"), QStringLiteral("N202"), QStringLiteral("06"), {}, "100", "99"}),
        rtLinha7({QStringLiteral("203"), QStringLiteral("N203"), QStringLiteral("06")}),
        rtLinha7({QStringLiteral("204"), QStringLiteral("N204"), QStringLiteral("06")}),
        rtTrailer,
    };
    const QStringList log = roda(1, arquivo, true, QDate(2025, 3, 18));
    // The grouped documents follow the title that groups them, in its unit.
    for (const auto& [id, baixa] : {std::pair{214, "18/03/2025"}, std::pair{215, "18/03/2025"}, std::pair{216, "01/03/2025"}})
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select DT_BAIXA from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(id)),
                  QLatin1String(baixa))
            << id;

    EXPECT_EQ(estado(201), "101.50|0.00|1.50|0.00|0.00|2025-03-18|06-00|2025-03-16|N");
    EXPECT_EQ(estado(203), "100.00|0.00|0.00|0.00|0.00|-|-|-|N");
    EXPECT_EQ(doLog(log, QStringLiteral("N203")).rfind(rtU("ERRO | Título não alterado: crédito em conta corrente não gerado").toStdString(), 0), 0u)
        << doLog(log, QStringLiteral("N203"));
    const std::pair<int, const char*> creditos[] = {
        {201, "1|101.50|2025-03-18|2025-03-18|7|2|ABCD12345|Cliente D'Avila|2|Nosso Número: N201|1"},
        {202, "1|99.00|2025-03-18|2025-03-18|7|2|D202|Cliente D'Avila|2|Nosso Número: N202|1"},
    };
    for (const auto& [id, esperado] : creditos)
        EXPECT_EQ(testsupport::readValue(
                      QStringLiteral("select M.ID_CONTA || '|' || M.VL_MOVIMENTO || '|' || M.DT_MOVIMENTO || '|' || M.DT_EXTRATO || '|' ||"
                                     " M.ID_MOTIVO_CONTA || '|' || M.ID_TP_MOV_CONTA || '|' || trim(M.NO_DOCUMENTO) || '|' ||"
                                     " M.DS_HISTORICO || '|' || M.ID_FAVORECIDO || '|' || M.TX_OBSERVACAO || '|' ||"
                                     " (select count(*) from MOV_FINANCEIRO F where F.ID_FINANCEIRO = %1 and F.ID_MOV_CONTA = M.ID_MOV_CONTA)"
                                     " from MOV_CONTA M where M.ID_MOV_FINANC = %1")
                          .arg(id))
                      .toStdString(),
                  esperado)
            << id;
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")), QStringLiteral("3"));

    // Run again: nothing is settled nor credited twice.
    roda(1, arquivo, true);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")), QStringLiteral("3"));
    EXPECT_EQ(estado(203), "100.00|0.00|0.00|0.00|0.00|-|-|-|N");
}

// The run commits its titles in groups. A run cut short (its connection
// lost at a line, as when the program is killed) keeps the groups it
// committed, each title whole with its credit, and loses the open group
// whole; the next run of the file says where the cut one stopped, settles
// the rest and nothing twice. A title written by the open group is read
// as it now is when a later line of the file names it again.
TEST_F(Retorno, GruposDeTitulosSobrevivemAUmaExecucaoInterrompida)
{
    for (int id : {401, 402, 403, 404, 405, 406})
        titulo(id, 1, QStringLiteral("N%1").arg(id));
    // The files other tests read to their end stay recorded: this one's row alone.
    testsupport::execute({QStringLiteral("delete from MOV_RETORNO_ANDAMENTO")});
    commit();
    banking::defineTitulosPorGrupoRetorno(3);
    struct Restaura {
        ~Restaura() { banking::defineTitulosPorGrupoRetorno(500); }
    } restaura;
    const auto linha = [](int id) { return rtLinha7({QString::number(id), QStringLiteral("N%1").arg(id), QStringLiteral("06")}); };
    const QStringList arquivo{rtHeader, linha(401), linha(406), linha(406), linha(402), linha(403), linha(404), linha(405), rtTrailer};
    const auto execucao = [&](std::function<void(int, int)> progresso) {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("CONTA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = true;
        p.hoje = QDate(2025, 3, 17);
        p.progresso = std::move(progresso);
        banking::ExecucaoRetorno e{p, QStringLiteral("001"), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 1, arquivo);
        return e.log;
    };
    const auto creditos = [] { return testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")); };
    const QString liquidado = QStringLiteral("100.00|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N");
    const QString aberto = QStringLiteral("100.00|0.00|0.00|0.00|0.00|-|-|-|N");

    // Cut at the sixth detail line: the group of 402 and 403 is open.
    EXPECT_THROW(execucao([](int n, int) {
                     if (n == 6) {
                         shared::mainConnection().IBDezeridi.disconnect();
                         throw std::runtime_error("execução interrompida");
                     }
                 }),
                 std::runtime_error);
    for (int id : {401, 406})
        EXPECT_EQ(estado(id), liquidado.toStdString()) << id;
    for (int id : {402, 403, 404, 405})
        EXPECT_EQ(estado(id), aberto.toStdString()) << id;
    EXPECT_EQ(creditos(), QStringLiteral("2"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_LINHA from MOV_RETORNO_ANDAMENTO where ID_CONTA = 1")),
              QStringLiteral("2"));

    const QStringList log = execucao({});
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().startsWith(rtU("Execução anterior deste arquivo interrompida em "))) << log.first().toStdString();
    EXPECT_TRUE(log.first().contains(rtU("após a linha 2:"))) << log.first().toStdString();
    for (int id : {401, 402, 403, 404, 405, 406})
        EXPECT_EQ(estado(id), liquidado.toStdString()) << id;
    EXPECT_EQ(creditos(), QStringLiteral("6"));
    EXPECT_EQ(doLog(log, QStringLiteral("N401")), rtU("AVISO | Documento já baixado em 15/03/2025").toStdString());
    EXPECT_EQ(doLog(log, QStringLiteral("N402")), "BAIXA | Titulo Baixado.");
    // The finished run records the whole file as read.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_LINHA from MOV_RETORNO_ANDAMENTO where ID_CONTA = 1")),
              QString::number(arquivo.size()));

    // Within one run: the second line of 406 finds it settled by the first.
    testsupport::execute({QStringLiteral("delete from MOV_CONTA"),
                          QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = null, DT_EXTRATO = null, CD_EDI_RETORNO = null,"
                                         " DT_EDI_RETORNO = null, ID_MOV_CONTA = null")});
    commit();
    const QStringList inteiro = execucao({});
    QStringList de406;
    for (const QString& l : inteiro)
        if (l.size() > 160 && l.contains(QStringLiteral("N406")))
            de406 << (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(250).trimmed());
    EXPECT_EQ(de406, QStringList({QStringLiteral("BAIXA | Titulo Baixado."), rtU("AVISO | Documento já baixado em 15/03/2025")}));
    EXPECT_EQ(creditos(), QStringLiteral("6"));
}

TEST_F(Retorno, Tipo1LiquidacaoPadraoPorCategoria)
{
    titulo(301, 2, QStringLiteral("12345678901-5"), {}, {}, "150");
    titulo(302, 2, QStringLiteral("22222222222-2"));
    titulo(303, 2, QStringLiteral("33333333333-3"));
    titulo(304, 2, QStringLiteral("44444444444-4"));
    titulo(305, 2, QStringLiteral("55555555555-5"));
    titulo(306, 2, QStringLiteral("66666666666-6"));
    titulo(307, 1, QStringLiteral("77777777777-7"));  // of the other account
    commit();
    const QStringList arquivo{
        rtHeader,
        rtLinha1({QStringLiteral("X1"), QStringLiteral("12345678901"), QStringLiteral("06"), {}, "150", "1", "149"}),
        rtLinha1({QStringLiteral("302"), QStringLiteral("22222222222"), QStringLiteral("05"), {}, "100", "0", "100"}),
        rtLinha1({QStringLiteral("303"), QStringLiteral("33333333333"), QStringLiteral("03"), {}, "100", "0", "0"}),
        rtLinha1({QStringLiteral("304"), QStringLiteral("44444444444"), QStringLiteral("02"), {}, "100", "0", "0"}),
        rtLinha1({QStringLiteral("305"), QStringLiteral("55555555555"), QStringLiteral("77"), {}, "100", "0", "0"}),
        rtLinha1({QStringLiteral("306"), QStringLiteral("66666666666"), QStringLiteral("06"), {}, "120", "0", "120"}),
        rtLinha1({QStringLiteral("307"), QStringLiteral("77777777777"), QStringLiteral("06"), {}, "100", "0", "100"}),
        rtTrailer,
    };
    const QStringList log = roda(2, arquivo);

    const std::pair<int, const char*> titulos[] = {
        {301, "149.00|0.00|0.00|0.00|1.00|2025-03-14|06|2025-03-14|N"},
        {302, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {303, "100.00|0.00|0.00|0.00|0.00|-|03|2025-03-14|S"},
        {304, "100.00|0.00|0.00|0.00|0.00|-|02|2025-03-14|N"},
        {305, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {306, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
        {307, "100.00|0.00|0.00|0.00|0.00|-|-|-|N"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;
    const std::pair<QString, std::string> linhas[] = {
        {QStringLiteral("12345678901"), rtU("BAIXA | Liquidação normal").toStdString()},
        {QStringLiteral("22222222222"), rtU("AVISO | Liquidação sem Registro (05)").toStdString()},
        {QStringLiteral("33333333333"), "ERRO | Comando recusado"},
        {QStringLiteral("44444444444"), rtU("AVISO | Confirmação de entrada de título").toStdString()},
        {QStringLiteral("55555555555"), "AVISO |"},
        {QStringLiteral("66666666666"), rtU("ERRO | Não foi possível identificar exatamente o documento do financeiro").toStdString()},
        {QStringLiteral("77777777777"), rtU("ERRO | Não foi possível identificar exatamente o documento do financeiro").toStdString()},
    };
    for (const auto& [chave, esperado] : linhas)
        EXPECT_EQ(doLog(log, chave), esperado) << chave.toStdString();
}

TEST_F(Retorno, ResumoDeQualquerNumeroDeLinhas)
{
    testsupport::execute({QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= 1501) do begin"
        " insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
        " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, CD_EDI_RETORNO) values (1, :i, 2, 1, 1, 2, '2025-03-01', '2025-03-20', 10, 10, 1, iif(:i = 7, '02-00', '06-00'));"
        " i = i + 1; end end")});
    commit();
    QStringList ids{QStringLiteral("0"), QStringLiteral("5")};
    for (int i = 1; i <= 1501; ++i)
        ids << QString::number(i);
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    const QStringList r = banking::resumoRetorno(tr, 1, ids, banking::ocorrenciasBanco(tr, QStringLiteral("001")));
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[3].size(), 100);
    EXPECT_EQ(r[4].simplified().toStdString(), "1 10,00 10,00 02-00 A Confirmação de entrada de título");
    EXPECT_EQ(r[5].simplified().toStdString(), "1500 15.000,00 15.000,00 06-00 B Liquidação normal");
}

TEST_F(Retorno, ArquivoPelaTelaComLogAoLado)
{
    titulo(401, 1, QStringLiteral("N401"));
    commit();
    const QString arquivo = grava(QStringLiteral("RETORNO.TXT"),
                                  {rtHeader, rtLinha7({QStringLiteral("401"), QStringLiteral("N401"), QStringLiteral("06")}), rtTrailer});
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.conta = QStringLiteral("BB TIPO 7");
    p.arquivo = arquivo;
    p.hoje = QDate(2025, 3, 17);
    Script::queueAnswer(platform::ui::No);
    const QString log = banking::processaRetorno(p);
    EXPECT_EQ(log, platform::joinPath(pasta, QStringLiteral("RETORNO.log")));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.startsWith(rtU("LOG DO ARQUIVO DE RETORNO PARA COBRANÇA BANCÁRIA\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RESUMO DO RETORNO\r\n")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(estado(401), "100.00|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N");
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Arquivo processado com sucesso: 1 ocorrência(s) registrada(s).\rDeseja abrir o arquivo de log:\r")));
}

TEST_F(Retorno, RecusasAntesDeQualquerLinha)
{
    titulo(501, 1, QStringLiteral("N501"));
    commit();
    const QString bom = grava(QStringLiteral("BOM.RET"), {rtHeader, rtLinha7({QStringLiteral("501"), QStringLiteral("N501"), QStringLiteral("06")})});
    const QString remessa = grava(QStringLiteral("CH100301.REM"),
                                  {rtRegistro({{1, QStringLiteral("01REMESSA01COBRANCA")}, {77, QStringLiteral("001BANCO DO BRASIL")}}),
                                   rtLinha7({QStringLiteral("501"), QStringLiteral("N501"), QStringLiteral("06")})});
    const QString outroBanco =
        grava(QStringLiteral("OUTRO.RET"), {rtRegistro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("237")}})});
    // The account's agency and number, and a file of another agency whose
    // title has the same nosso número and value.
    testsupport::execute({QStringLiteral("update CAD_CONTA set CD_AGENCIA = '1234', CD_CONTA = '56789', CD_CONVENIO_LIDER = '1234567'"
                                         " where ID_CONTA = 1")});
    commit();
    QString deOutraAgencia = rtHeader;
    deOutraAgencia.replace(26, 4, QStringLiteral("4321"));
    const QString outraAgencia = grava(QStringLiteral("AGENCIA.RET"), {deOutraAgencia, rtLinha7({QString(), QStringLiteral("N501"),
                                                                                                   QStringLiteral("06")}),
                                                                        rtTrailer});
    // The same agency and account under another agreement (150-156).
    QString deOutroConvenio = rtHeader;
    deOutroConvenio.replace(26, 4, QStringLiteral("1234")).replace(31, 8, QStringLiteral("00056789")).replace(149, 7, QStringLiteral("7654321"));
    const QString outroConvenio = grava(QStringLiteral("CONVENIO.RET"),
                                        {deOutroConvenio, rtLinha7({QString(), QStringLiteral("N501"), QStringLiteral("06")}), rtTrailer});
    const QString vazio = grava(QStringLiteral("VAZIO.RET"), {});
    const QString cortado = grava(QStringLiteral("CORTADO.RET"), {rtHeader, rtLinha7({QStringLiteral("501"), QStringLiteral("N501"),
                                                                                     QStringLiteral("06")})});
    const QString grande = platform::joinPath(pasta, QStringLiteral("GRANDE.RET"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(banking::kTamanhoMaximoRetorno + 1));
    }
    struct Caso {
        int conta;
        QString arquivo;
        bool credito;
        QString mensagem;
    };
    const Caso casos[] = {
        {0, bom, false, QStringLiteral("Conta de Cobrança não informada")},
        {1, QStringLiteral("  "), false, QStringLiteral("Selecione um arquivo de retorno.")},
        {1, bom + QStringLiteral("x"), false, QStringLiteral("Arquivo de retorno %1x não existe.").arg(bom)},
        {3, bom, false, QStringLiteral("Não existe tratamento de retorno para este banco.")},
        {4, bom, true, QStringLiteral("Não foi informado o Motivo para Crédito da conta corrente selecionada.")},
        {1, remessa, false, QStringLiteral("Este Arquivo não esta no padrão CBR643.")},
        {1, outroBanco, false, QStringLiteral("Este arquivo não é do Banco do Brasil.")},
        {1, outraAgencia, false,
         rtU("Este arquivo de retorno não é da conta escolhida (agência 4321 no arquivo, 1234 na conta): nada foi alterado.")},
        {1, outroConvenio, false,
         rtU("Este arquivo de retorno não é da conta escolhida (convênio 7654321 no arquivo, 1234567 na conta): nada foi alterado.")},
        {1, vazio, false, rtU("O arquivo de retorno está vazio: nada foi alterado.")},
        {1, cortado, false, rtU("O arquivo de retorno não termina com o registro trailer (pode ter sido cortado): nada foi alterado.")},
        {1, grande, false, rtU("O arquivo de retorno tem mais de 64 MB e não será lido: não é um retorno de cobrança.")},
    };
    for (const Caso& c : casos) {
        Script::clearShown();
        banking::PedidoRetorno p;
        p.idConta = c.conta;
        p.arquivo = c.arquivo;
        p.gerarCredito = c.credito;
        p.hoje = QDate(2025, 3, 17);
        EXPECT_THROW(banking::processaRetorno(p), platform::SilentAbort) << c.mensagem.toStdString();
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, c.mensagem);
    }
    EXPECT_EQ(estado(501), "100.00|0.00|0.00|0.00|0.00|-|-|-|N");
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(pasta, QStringLiteral("CH100301.log"))));
    QFile::remove(grande);
}

// Lines ended by CR alone read as lines; success is said only of a file
// with title lines.
TEST_F(Retorno, FinsDeLinhaCrEArquivoSemTitulos)
{
    titulo(601, 1, QStringLiteral("N601"));
    commit();
    const auto processa = [this](const QString& nome, const QByteArray& dados) {
        const QString arquivo = platform::joinPath(pasta, nome);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        f.close();
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.arquivo = arquivo;
        p.hoje = QDate(2025, 3, 17);
        Script::clearShown();
        Script::queueAnswer(platform::ui::No);
        banking::processaRetorno(p);
        return Script::shown().empty() ? QString() : Script::shown().back().text;
    };
    const QByteArray cr = platform::toLatin1(rtHeader) + '\r' +
                          platform::toLatin1(rtLinha7({QStringLiteral("601"), QStringLiteral("N601"), QStringLiteral("06")})) + '\r' +
                          platform::toLatin1(rtTrailer) + '\r';
    EXPECT_TRUE(processa(QStringLiteral("CR.RET"), cr).startsWith(QStringLiteral("Arquivo processado com sucesso")));
    EXPECT_EQ(estado(601), "100.00|0.00|0.00|0.00|0.00|2025-03-15|06-00|2025-03-16|N");
    const QByteArray semTitulos = platform::toLatin1(rtHeader) + "\r\n" + platform::toLatin1(rtTrailer) + "\r\n";
    EXPECT_TRUE(processa(QStringLiteral("SEM.RET"), semTitulos)
                    .startsWith(rtU("O arquivo não tem linhas de títulos: nada foi alterado.\r")));
}

}  // namespace
