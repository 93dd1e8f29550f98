#include "banking/UnRetorno.h"
#include "banking/UnRetornoBmp.h"
#include "banking/UnRetornoBradesco.h"
#include "banking/UnRetornoUniprime.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/Registro400.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

QString rdHeader(const char* banco = "237")
{
    return testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QLatin1String(banco)}, {80, QStringLiteral("BRADESCO")}});
}

struct LinhaBradesco {
    QString id;
    QString doc;
    QString cmd = QStringLiteral("06");
    const char* valor = "100";
    const char* pago = "100";
    const char* juros = "0";
    const char* tarifa = "0";
    const char* outras = "0";
};

QString rdLinha(const LinhaBradesco& l)
{
    return testsupport::registro400({{1, QStringLiteral("1")},
                                     {38, l.id},
                                     {71, QStringLiteral("%1").arg(l.doc, 11, QLatin1Char('0'))},
                                     {82, QStringLiteral("7")},
                                     {109, l.cmd},
                                     {111, QStringLiteral("150325")},
                                     {117, l.doc},
                                     {147, QStringLiteral("200325")},
                                     {153, testsupport::centavos13(l.valor)},
                                     {176, testsupport::centavos13(l.tarifa)},
                                     {189, testsupport::centavos13(l.outras)},
                                     {228, testsupport::centavos13("0")},
                                     {241, testsupport::centavos13("0")},
                                     {254, testsupport::centavos13(l.pago)},
                                     {267, testsupport::centavos13(l.juros)},
                                     {296, QStringLiteral("170325")},
                                     {319, QStringLiteral("00")}});
}

// Account 1 and 2: model 4, each with titles of its own.
class RetornoBradesco : public testsupport::DatabaseSuite {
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
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                           " values (8, 'TARIFA BANCARIA', 1, 'TARIFA BRADESCO')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA,"
                           " ID_MOTIVO_CONTA_TARIFA) values (1, 'BRADESCO', 1, '237', 4, 7, 8)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ID_MOTIVO_CONTA_COBRANCA)"
                           " values (2, 'BRADESCO 2', 1, '237', 4, 7)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static void titulo(int id, int conta = 1)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, %2,"
                                             " 'D%1', '09/00000000%1-7')")
                                  .arg(id)
                                  .arg(conta)});
    }

    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_JUROS, 0) || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0)"
                                  " || '|' || coalesce(VL_OUTRAS_REDUCOES, 0) || '|' || coalesce(cast(DT_BAIXA as varchar(10)), '-')"
                                  " || '|' || coalesce(cast(DT_EXTRATO as varchar(10)), '-') || '|' || coalesce(CD_EDI_RETORNO, '-')"
                                  " || '|' || coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-') || '|' || ST_EDI_GERAR_ARQUIVO"
                                  " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    static QStringList roda(const QStringList& linhas, std::optional<QDate> dataBaixa = std::nullopt, QString* mensagem = nullptr)
    {
        banking::PedidoRetorno p;
        p.dataBaixa = dataBaixa;
        p.idConta = 1;
        p.conta = QStringLiteral("BRADESCO");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = true;
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(4), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 4, linhas);
        if (mensagem)
            *mensagem = banking::mensagemFimRetorno(e);
        return e.log;
    }

    // The type and observation of the log line of the document `doc`.
    static std::string doLog(const QStringList& log, const QString& nosso)
    {
        for (const QString& l : log)
            if (l.size() > 160 && l.mid(86, 20).trimmed() == nosso)
                return (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(249).trimmed()).toStdString();
        return "<sem linha>";
    }
};

TEST_F(RetornoBradesco, LocalizaNaContaLiquidaERegistraOcorrencias)
{
    for (int id : {701, 702, 703, 704, 705, 706, 708, 709})
        titulo(id);
    titulo(707, 2);
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(banking::bancoDoModelo(4), QStringLiteral("237"));

    const QStringList arquivo{
        rdHeader(),
        rdLinha({QStringLiteral("701"), QStringLiteral("D701"), QStringLiteral("06"), "100", "101.50"}),
        rdLinha({QStringLiteral("702"), QStringLiteral("D702"), QStringLiteral("06"), "100", "99"}),
        rdLinha({QStringLiteral("703"), QStringLiteral("D703"), QStringLiteral("06"), "100", "102", "2"}),
        // The document number changed after the remittance.
        rdLinha({QStringLiteral("704"), QStringLiteral("D704X")}),
        rdLinha({QStringLiteral("ABC"), QStringLiteral("D705"), QStringLiteral("02")}),
        QString(),
        rdLinha({QStringLiteral("706"), QStringLiteral("D706"), QStringLiteral("03")}),
        rdLinha({QStringLiteral("707"), QStringLiteral("D707")}),
        rdLinha({QStringLiteral("708"), QStringLiteral("D708"), QStringLiteral("06"), "0", "0"}),
        rdLinha({QStringLiteral("709"), QStringLiteral("D709"), QStringLiteral("99")}),
        testsupport::registro400({{1, QStringLiteral("9")}}),
                                  };
    const QStringList log = roda(arquivo);

    const QString motivo = QStringLiteral("00        ");
    // Settled on the day paid (111-116), on the statement of the credit date (296-301).
    const std::pair<int, std::string> titulos[] = {
        {701, ("101.50|0.00|1.50|0.00|2025-03-15|2025-03-17|06-" + motivo + "|2025-03-15|N").toStdString()},
        {702, ("99.00|0.00|0.00|1.00|2025-03-15|2025-03-17|06-" + motivo + "|2025-03-15|N").toStdString()},
        {703, ("102.00|2.00|0.00|0.00|2025-03-15|2025-03-17|06-" + motivo + "|2025-03-15|N").toStdString()},
        {704, "100.00|0.00|0.00|0.00|-|-|-|-|N"},
        {705, ("100.00|0.00|0.00|0.00|-|-|02-" + motivo + "|2025-03-15|N").toStdString()},
        {706, ("100.00|0.00|0.00|0.00|-|-|03-" + motivo + "|2025-03-15|S").toStdString()},
        {707, "100.00|0.00|0.00|0.00|-|-|-|-|N"},
        {708, "100.00|0.00|0.00|0.00|-|-|-|-|N"},
        {709, "100.00|0.00|0.00|0.00|-|-|-|-|N"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;

    const std::pair<const char*, std::string> linhas[] = {
        {"0000000D701-7", testsupport::utf8("BAIXA | Título Baixado").toStdString()},
        {"000000D704X-7", testsupport::utf8("ERRO | Título não encontrado: 000000D704X7").toStdString()},
        {"0000000D705-7", "AVISO | Aviso sobre o documento"},
        {"0000000D706-7", "ERRO | Existe algum erro que impediu o recebimento"},
        {"0000000D707-7", testsupport::utf8("ERRO | Título não encontrado: 0000000D7077").toStdString()},
        {"0000000D708-7", testsupport::utf8("ERRO | Documento não baixado - Valor Zerado").toStdString()},
        {"0000000D709-7", testsupport::utf8("ERRO | Código de Retorno não identificado: 99").toStdString()},
    };
    for (const auto& [chave, esperado] : linhas)
        EXPECT_EQ(doLog(log, QLatin1String(chave)), esperado) << chave;
    // The credit is the amount paid, on the credit date.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO, ' ') from (select VL_MOVIMENTO,"
                                                    " DT_MOVIMENTO from MOV_CONTA order by ID_MOV_FINANC)"))
                  .toStdString(),
              "101.50@2025-03-17 99.00@2025-03-17 102.00@2025-03-17");
    EXPECT_GT(log.indexOf(QStringLiteral("RESUMO DO RETORNO")), 0);

    const QStringList segundo = roda(arquivo);
    EXPECT_EQ(doLog(segundo, QStringLiteral("0000000D701-7")), "AVISO | Movimento Financeiro já baixado");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_CONTA")).toStdString(), "3");

    try {
        roda({rdHeader("341"), rdLinha({QStringLiteral("708"), QStringLiteral("D708")})});
        ADD_FAILURE() << "a file of another bank was read";
    } catch (const banking::CabecalhoRecusado& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), testsupport::utf8("Este não é um arquivo de retorno do Banco Bradesco."));
    }
}

// A line without the title's id is found by the nosso número as the bank
// returns it (071-082), under the wallet the title stores.
TEST_F(RetornoBradesco, SemIdPeloNossoNumero)
{
    titulo(710);
    titulo(711);
    shared::mainConnection().IBTransaction.commit();
    roda({rdHeader(), rdLinha({QString(), QStringLiteral("710")}), testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(710), "100.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-00        |2025-03-15|N");
    EXPECT_EQ(estado(711), "100.00|0.00|0.00|0.00|-|-|-|-|N");
    // A document number longer than the six characters compared finds no
    // title (and is no database error).
    const QStringList log =
        roda({rdHeader(), rdLinha({QString(), QStringLiteral("7110000000")}), testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(711), "100.00|0.00|0.00|0.00|-|-|-|-|N");
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("Título não encontrado"))) << log.join(QLatin1Char('\n')).toStdString();
}

// The account's movements in the order booked: amount, kind (1 debit, 2
// credit), date, title (or "-") and history.
std::string rdMovimentos()
{
    return testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || ID_TP_MOV_CONTA || '@' || DT_MOVIMENTO || '@'"
                                                 " || coalesce(ID_MOV_FINANC, '-') || '@' || DS_HISTORICO, ' ')"
                                                 " from (select * from MOV_CONTA order by ID_MOV_CONTA)"))
        .toStdString();
}

// The bank's fee (176-188): the payer paid the whole amount, so each title
// settles on the day paid at the amount paid; the account receives that
// amount and is debited with the fee under its "Motivo para Débito da
// Tarifa", both on the credit date (296-301).
TEST_F(RetornoBradesco, TarifaDoBancoDebitadaNaConta)
{
    titulo(712);
    titulo(713);
    shared::mainConnection().IBTransaction.commit();
    roda({rdHeader(), rdLinha({QStringLiteral("712"), QStringLiteral("D712"), QStringLiteral("06"), "100", "100", "0", "2.95"}),
          rdLinha({QStringLiteral("713"), QStringLiteral("D713"), QStringLiteral("06"), "100", "102", "2", "1.50"}),
          testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(712), "100.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-00        |2025-03-15|N");
    EXPECT_EQ(estado(713), "102.00|2.00|0.00|0.00|2025-03-15|2025-03-17|06-00        |2025-03-15|N");
    EXPECT_EQ(rdMovimentos(), "100.00@2@2025-03-17@712@Cliente 2.95@1@2025-03-17@-@TARIFA BRADESCO"
                              " 102.00@2@2025-03-17@713@Cliente 1.50@1@2025-03-17@-@TARIFA BRADESCO");
}

// Other charges or protest costs (189-201, Bradesco's CNAB 400 return,
// also read by the readers of its layout) are the bank's as the fee is.
// An account without a fee motive is credited with the net amount, so it
// still matches the bank, and the log line says so.
TEST_F(RetornoBradesco, OutrasDespesasComATarifaSemMotivoCreditoLiquido)
{
    const QString linha = rdLinha({QStringLiteral("714"), QStringLiteral("D714"), QStringLiteral("15"), "100", "104", "4", "2.95", "8.40"});
    const struct {
        const char* leitor;
        banking::LinhaRetorno l;
    } leitores[] = {
        {"Bradesco", banking::leDetalheBradesco400(linha)},
        {"BMP", banking::leDetalheBmp400(linha)},
        {"Uniprime", banking::leDetalheUniprime400(linha)},
    };
    for (const auto& c : leitores) {
        SCOPED_TRACE(c.leitor);
        EXPECT_EQ(c.l.falha, QString());
        EXPECT_EQ(c.l.tarifa, Decimal::fromSql(QStringLiteral("2.95")));
        EXPECT_EQ(c.l.outrasDespesas, Decimal::fromSql(QStringLiteral("8.40")));
        EXPECT_EQ(banking::creditoLiquido(c.l), Decimal::fromSql(QStringLiteral("92.65")));
    }

    titulo(714);
    testsupport::execute({QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_TARIFA = null where ID_CONTA = 1")});
    shared::mainConnection().IBTransaction.commit();
    const QStringList log = roda({rdHeader(), rdLinha({QStringLiteral("714"), QStringLiteral("D714"), QStringLiteral("06"), "100", "104", "4", "2.95", "8.40"}),
          testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(714), "104.00|4.00|0.00|0.00|2025-03-15|2025-03-17|06-00        |2025-03-15|N");
    EXPECT_EQ(rdMovimentos(), "92.65@2@2025-03-17@714@Cliente");
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("Tarifa de 11,35 creditada líquida: a conta não tem Motivo para Débito da Tarifa.")))
        << log.join(QLatin1Char('\n')).toStdString();
}

// A settlement (06) and then the bank's fee notice (28, "Débito de
// tarifas/custas") for the same title, in one file or the next: the notice
// records its code and date on the settled title, is no error, and its fee
// is debited on the account; the account ends with what the bank holds.
// The same files read again book nothing twice.
TEST_F(RetornoBradesco, AvisoDeTarifaDepoisDaLiquidacao)
{
    testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                         " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                         " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                         " values (1, 720, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 166.66, 166.66, 1,"
                                         " 'D720', '09/00000000720-7')"),
                          QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                         " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                         " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                         " values (1, 721, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, 1,"
                                         " 'D721', '09/00000000721-7')")});
    shared::mainConnection().IBTransaction.commit();
    const auto linha = [](const char* id, const char* cmd, const char* valor, const char* pago, const char* tarifa) {
        return rdLinha({QLatin1String(id), QStringLiteral("D") + QLatin1String(id), QLatin1String(cmd), valor, pago, "0", tarifa});
    };
    const QString fim = testsupport::registro400({{1, QStringLiteral("9")}});
    const QStringList umArquivo{rdHeader(), linha("720", "06", "166.66", "166.66", "2.50"), linha("720", "28", "166.66", "0", "1.00"), fim};
    const QStringList primeiro{rdHeader(), linha("721", "06", "100", "100", "2.00"), fim};
    const QStringList seguinte{rdHeader(), linha("721", "28", "100", "0", "1.00"), fim};
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        for (const QStringList& arquivo : {umArquivo, primeiro, seguinte}) {
            const QString log = roda(arquivo).join(QLatin1Char('\n'));
            EXPECT_FALSE(log.contains(QStringLiteral("outra estação"))) << log.toStdString();
            EXPECT_FALSE(log.contains(QStringLiteral("ERRO"))) << log.toStdString();
        }
        EXPECT_EQ(estado(720), "166.66|0.00|0.00|0.00|2025-03-15|2025-03-17|28-00        |2025-03-15|N");
        EXPECT_EQ(estado(721), "100.00|0.00|0.00|0.00|2025-03-15|2025-03-17|28-00        |2025-03-15|N");
        EXPECT_EQ(rdMovimentos(), "166.66@2@2025-03-17@720@Cliente 2.50@1@2025-03-17@-@TARIFA BRADESCO 1.00@1@2025-03-17@-@TARIFA BRADESCO"
                                  " 100.00@2@2025-03-17@721@Cliente 2.00@1@2025-03-17@-@TARIFA BRADESCO 1.00@1@2025-03-17@-@TARIFA BRADESCO");
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select sum(iif(ID_TP_MOV_CONTA = 2, VL_MOVIMENTO, -VL_MOVIMENTO))"
                                                        " from MOV_CONTA where ID_CONTA = 1"))
                      .toStdString(),
                  "260,16");
    }
}

// "Fazer a baixa dos Títulos no dia": the chosen day is the settlement's,
// the statement's and the credit's, whatever day the bank credited. The
// amount paid is compared with what the title's own parts add to (withheld
// ISS deducted) and the difference added to them, so the stored parts still
// give the settled amount.
TEST_F(RetornoBradesco, BaixaNoDiaEscolhidoEPartesQueSomamOValorBaixado)
{
    titulo(715);
    titulo(716);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set VL_OUTROS_ACRESCIMOS = 3, VL_ISS_RETIDO = 2, VL_OUTRAS_REDUCOES = 1"
                                         " where ID_FINANCEIRO in (715, 716)")});
    shared::mainConnection().IBTransaction.commit();
    roda({rdHeader(), rdLinha({QStringLiteral("715"), QStringLiteral("D715"), QStringLiteral("06"), "100", "101.50"}),
          rdLinha({QStringLiteral("716"), QStringLiteral("D716"), QStringLiteral("06"), "100", "99"}),
          testsupport::registro400({{1, QStringLiteral("9")}})},
         QDate(2025, 3, 18));
    // Expected 100 - 2 (ISS) - 1 + 3 = 100,00.
    EXPECT_EQ(estado(715), "101.50|0.00|4.50|1.00|2025-03-18|2025-03-18|06-00        |2025-03-15|N");
    EXPECT_EQ(estado(716), "99.00|0.00|3.00|2.00|2025-03-18|2025-03-18|06-00        |2025-03-15|N");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_FINANCEIRO in (715, 716) and VL_BAIXA ="
                                                    " VL_DOCUMENTO - VL_OUTRAS_REDUCOES - VL_ISS_RETIDO + VL_OUTROS_ACRESCIMOS"))
                  .toStdString(),
              "2");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO || '@' || DT_EXTRATO, ' ')"
                                                    " from (select * from MOV_CONTA order by ID_MOV_FINANC)"))
                  .toStdString(),
              "101.50@2025-03-18@2025-03-18 99.00@2025-03-18@2025-03-18");
}

// The closing message counts what the run wrote and names, by reason, the
// lines it left out: a file partly applied is no plain success, and an
// unknown code kept on its title is a line left out too.
TEST_F(RetornoBradesco, MensagemFinalDizOQueFicouDeFora)
{
    titulo(730);
    titulo(731);
    shared::mainConnection().IBTransaction.commit();
    const QString fim = testsupport::registro400({{1, QStringLiteral("9")}});
    QString mensagem;
    roda({rdHeader(), rdLinha({QStringLiteral("730"), QStringLiteral("D730")}), rdLinha({QStringLiteral("739"), QStringLiteral("X739")}),
          rdLinha({QStringLiteral("731"), QStringLiteral("D731"), QStringLiteral("99")}), fim},
         std::nullopt, &mensagem);
    EXPECT_EQ(mensagem, testsupport::utf8("Arquivo processado: 1 ocorrência(s) registrada(s), mas 2 linha(s) não alteraram título"
                                          " algum.\rLinhas sem alteração:\r1 linha(s): Código de Retorno não identificado\r1 linha(s):"
                                          " Título não encontrado\rO motivo de cada linha está no log."));
    roda({rdHeader(), rdLinha({QStringLiteral("730"), QStringLiteral("D730")}), fim}, std::nullopt, &mensagem);
    EXPECT_EQ(mensagem, testsupport::utf8("Nenhum título foi alterado por este arquivo.\rLinhas sem alteração:\r1 linha(s): Movimento"
                                          " Financeiro já baixado\rO motivo de cada linha está no log."));
}

// A file sent before the remittance wrote the document alone carried it
// followed by the account's counter ("1/A4" for the title 1/A): its return
// is still the title's; any other text after the document is not.
TEST_F(RetornoBradesco, DocumentoSeguidoDoContadorDeArquivoAntigo)
{
    titulo(741);
    titulo(742);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = '1/A' where ID_FINANCEIRO = 741"),
                          QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = '1/B' where ID_FINANCEIRO = 742")});
    shared::mainConnection().IBTransaction.commit();
    const QStringList log = roda({rdHeader(), rdLinha({QStringLiteral("741"), QStringLiteral("1/A4")}),
                                  rdLinha({QStringLiteral("742"), QStringLiteral("1/BX")}), testsupport::registro400({{1, QStringLiteral("9")}})});
    EXPECT_EQ(estado(741), "100.00|0.00|0.00|0.00|2025-03-15|2025-03-17|06-00        |2025-03-15|N");
    EXPECT_EQ(estado(742), "100.00|0.00|0.00|0.00|-|-|-|-|N");
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(testsupport::utf8("Título não encontrado"))) << log.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
