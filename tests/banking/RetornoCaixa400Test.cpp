#include "banking/UnRemessaCaixa400.h"
#include "banking/UnRetorno.h"
#include "banking/UnRetornoCaixa400.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/AmostrasRetorno400.h"
#include "support/Registro400.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

QString rcHeader(const char* cedente = "0000000000123456")
{
    return testsupport::registro400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QLatin1String(cedente)}, {77, QStringLiteral("104C ECON FEDERAL")}});
}

QString rcLinha(const QString& nosso, const QString& cmd, const char* valor = "100", const char* pago = "100")
{
    return testsupport::registro400({{1, QStringLiteral("1")},
                                     {38, QStringLiteral("ABC")},
                                     {63, nosso},
                                     {80, QStringLiteral("007")},
                                     {109, cmd},
                                     {111, QStringLiteral("150325")},
                                     {117, QStringLiteral("DOC")},
                                     {147, QStringLiteral("200325")},
                                     {153, testsupport::centavos13(valor)},
                                     {228, testsupport::centavos13("0")},
                                     {241, testsupport::centavos13("0")},
                                     {254, testsupport::centavos13(pago)},
                                     {267, testsupport::centavos13("0")}});
}

// Account 1: model 13, beneficiary 123456; account 2: another account.
class RetornoCaixa400 : public testsupport::DatabaseSuite {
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
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, CD_CEDENTE)"
                           " values (1, 'CAIXA', 1, '104', 13, '0000000000123456')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, CD_CEDENTE)"
                           " values (2, 'CAIXA 2', 1, '104', 13, '0000000000999999')"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static void titulo(int id, int conta, const QString& nosso)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, %2,"
                                             " 'D%1', '%3')")
                                  .arg(id)
                                  .arg(conta)
                                  .arg(nosso)});
    }

    static std::string estado(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0) || '|' ||"
                                  " coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' || coalesce(CD_EDI_RETORNO, '-') || '|' ||"
                                  " coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-') || '|' || ST_EDI_GERAR_ARQUIVO"
                                  " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    static QStringList roda(const QStringList& linhas)
    {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("CAIXA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(13), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 13, linhas);
        return e.log;
    }

    static std::string doLog(const QStringList& log, const QString& nosso)
    {
        for (const QString& l : log)
            if (l.size() > 160 && l.mid(86, 20).trimmed() == nosso)
                return (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(249).trimmed()).toStdString();
        return "<sem linha>";
    }
};

TEST_F(RetornoCaixa400, LocalizaPeloNossoNumeroDaConta)
{
    titulo(801, 1, QStringLiteral("0000000801-1"));
    titulo(802, 1, QStringLiteral("0000000802-2"));
    titulo(803, 1, QStringLiteral("0000000803-3"));
    titulo(804, 1, QStringLiteral("0000000803-3"));
    titulo(805, 2, QStringLiteral("0000000805-5"));
    titulo(806, 1, QStringLiteral("0000000806-6"));
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(banking::bancoDoModelo(13), QStringLiteral("104"));

    const QStringList log = roda({
        rcHeader(),
        rcLinha(QStringLiteral("00000008011"), QStringLiteral("21"), "100", "101.50"),
        rcLinha(QStringLiteral("00000008022"), QStringLiteral("99")),
        rcLinha(QStringLiteral("00000008033"), QStringLiteral("21")),
        rcLinha(QStringLiteral("00000008055"), QStringLiteral("21")),
        rcLinha(QStringLiteral("00000008066"), QStringLiteral("77")),
        testsupport::registro400({{1, QStringLiteral("9")}}),
                                  });
    EXPECT_EQ(estado(801), "101.50|1.50|2025-03-15|21-007|2025-03-15|N");
    EXPECT_EQ(estado(802), "100.00|0.00|-|99-007|2025-03-15|S");
    EXPECT_EQ(estado(803), "100.00|0.00|-|-|-|N");
    EXPECT_EQ(estado(804), "100.00|0.00|-|-|-|N");
    EXPECT_EQ(estado(805), "100.00|0.00|-|-|-|N");
    // An unidentified code records the codes and nothing else.
    EXPECT_EQ(estado(806), "100.00|0.00|-|77-007|-|N");

    const std::pair<const char*, std::string> linhas[] = {
        {"0000000801-1", testsupport::utf8("BAIXA | Título Baixado").toStdString()},
        {"0000000802-2", "ERRO | Existe algum erro que impediu o recebimento"},
        {"0000000803-3", testsupport::utf8("ERRO | Diversos títulos encontrados").toStdString()},
        {"0000000805-5", testsupport::utf8("ERRO | Título não encontrado").toStdString()},
        {"0000000806-6", testsupport::utf8("ERRO | Código de Retorno não identificado: 77-007").toStdString()},
    };
    for (const auto& [chave, esperado] : linhas)
        EXPECT_EQ(doLog(log, QLatin1String(chave)), esperado) << chave;

    const auto recusa = [](const QString& header) {
        try {
            roda({header});
        } catch (const banking::CabecalhoRecusado& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    EXPECT_EQ(recusa(rcHeader("0000000000999999")), testsupport::utf8("Este arquivo de retorno não é da conta informada"));
    EXPECT_EQ(recusa(rcHeader().left(399)), testsupport::utf8("Este arquivo está fora do padrão esperado"));
    EXPECT_EQ(recusa(rcHeader().replace(76, 3, QStringLiteral("237"))), testsupport::utf8("Este arquivo não é da CEF"));
    // A code stored without its leading zeros is the one the remittance
    // wrote zero-filled.
    EXPECT_EQ(banking::verificaCabecalhoCaixa400(rcHeader(), QStringLiteral("123456")), QString());
    EXPECT_EQ(banking::verificaCabecalhoCaixa400(rcHeader("0000000000999999"), QStringLiteral("123456")),
              testsupport::utf8("Este arquivo de retorno não é da conta informada"));
}

// The id the remittance sent (038-062) finds the title first; without it,
// or with the id of another account's title, the nosso número does.
TEST_F(RetornoCaixa400, LocalizaPeloIdSenaoPeloNossoNumero)
{
    titulo(811, 1, QStringLiteral("0000000811-1"));
    titulo(812, 1, QStringLiteral("0000000812-2"));
    titulo(813, 1, QStringLiteral("0000000813-3"));
    titulo(814, 2, QStringLiteral("0000000814-4"));
    shared::mainConnection().IBTransaction.commit();
    const auto linha = [](const QString& id, const QString& nosso) {
        return rcLinha(nosso, QStringLiteral("21")).replace(37, 25, id.leftJustified(25));
    };
    roda({rcHeader(),
          linha(QStringLiteral("811"), QStringLiteral("00000008122")),  // the id wins over the nosso número
          linha(QStringLiteral("814"), QStringLiteral("00000008133")),  // another account's id: the nosso número
          testsupport::registro400({{1, QStringLiteral("9")}})});
    const std::pair<int, const char*> casos[] = {
        {811, "100.00|0.00|2025-03-15|21-007|2025-03-15|N"},
        {812, "100.00|0.00|-|-|-|N"},
        {813, "100.00|0.00|2025-03-15|21-007|2025-03-15|N"},
        {814, "100.00|0.00|-|-|-|N"},
    };
    for (const auto& [id, esperado] : casos)
        EXPECT_EQ(estado(id), esperado) << id;
}

// The bank's own lines: two titles paid on 25/11/2020, the fee of 3,00
// (176-188) in each title's other reductions, so the settlement, on the day
// paid (111-116), is what the bank credits, and the account is credited with
// it on the credit date (294-299). The file read again settles nothing twice.
TEST_F(RetornoCaixa400, AmostraDoBancoLiquidaComATarifaNaDataDoCredito)
{
    titulo(821, 1, QStringLiteral("0000001183-4"));
    titulo(822, 1, QStringLiteral("0000001183-5"));
    testsupport::execute({
        QStringLiteral("delete from MOV_CONTA"),
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
        QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_COBRANCA = 7 where ID_CONTA = 1"),
        QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 461.16, VL_BAIXA = 461.16 where ID_FINANCEIRO = 821"),
        QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 179.80, VL_BAIXA = 179.80 where ID_FINANCEIRO = 822"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QStringList arquivo{rcHeader(), testsupport::amostras::caixa400Sigcb1(), testsupport::amostras::caixa400Sigcb2(),
                              testsupport::registro400({{1, QStringLiteral("9")}})};
    const auto roda = [&] {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("CAIXA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = true;
        p.hoje = QDate(2020, 11, 30);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(13), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 13, arquivo);
        return e.log;
    };
    const auto titulos = [] {
        return testsupport::readValue(
                   QStringLiteral("select list(VL_BAIXA || '|' || VL_OUTRAS_REDUCOES || '|' || DT_BAIXA || '|' || DT_EXTRATO, ' ')"
                                  " from (select * from MOV_FINANCEIRO where ID_FINANCEIRO in (821, 822) order by ID_FINANCEIRO)"))
            .toStdString();
    };
    const auto movimentos = [] {
        return testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO, ' ') from"
                                                     " (select VL_MOVIMENTO, DT_MOVIMENTO from MOV_CONTA order by ID_MOV_FINANC)"))
            .toStdString();
    };
    roda();
    // Settled at the amount paid; an account without a fee motive is
    // credited with what the bank credited.
    EXPECT_EQ(titulos(), "461.16|0.00|2020-11-25|2020-11-27 179.80|0.00|2020-11-25|2020-11-27");
    EXPECT_EQ(movimentos(), "458.16@2020-11-27 176.80@2020-11-27");
    const QStringList segundo = roda();
    EXPECT_EQ(doLog(segundo, QStringLiteral("0000001183-4")), "AVISO | Movimento Financeiro já baixado");
    EXPECT_EQ(titulos(), "461.16|0.00|2020-11-25|2020-11-27 179.80|0.00|2020-11-25|2020-11-27");
    EXPECT_EQ(movimentos(), "458.16@2020-11-27 176.80@2020-11-27");
}

// The SIGCB layout returns the company's field the remittance wrote at
// 032-056 and the nosso número at 057-073 (modality, 15 digits). A title
// our remittance sent is found by the id it wrote there, whatever the
// nosso número; another writer's text in that field (the bank's sample:
// "73110483") is no id of ours, and its title is found by the nosso
// número as the bank returns it.
TEST_F(RetornoCaixa400, SigcbIdDaRemessaSenaoNossoNumero)
{
    titulo(831, 1, QStringLiteral("0000000831-1"));
    titulo(832, 1, QStringLiteral("0000000832-2"));
    titulo(83, 1, QStringLiteral("0000000083-0"));
    titulo(833, 1, QStringLiteral("0007311048-3"));
    shared::mainConnection().IBTransaction.commit();

    // The detail our remittance writes for title 831, and the company's
    // field of it as the bank echoes it.
    banking::ContaRemessa conta;
    conta.cnpjTitular = QStringLiteral("11222333000181");
    conta.cedente = QStringLiteral("0000000000123456");
    conta.carteira = QStringLiteral("14");
    banking::TituloRemessa t;
    t.idFinanceiro = 831;
    t.docCobranca = QStringLiteral("0000000831-1");
    t.documento = QStringLiteral("D831");
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 20);
    t.valor = Decimal(100);
    const banking::ArquivoRemessa remessa = banking::remessaCaixa400(conta, {t}, {});
    ASSERT_EQ(remessa.registros.size(), 3);
    const QString usoDaEmpresa = remessa.registros[1].mid(31, 25);

    const auto sigcb = [](const QString& uso, const QString& nosso) {
        return rcLinha(QString(), QStringLiteral("21")).replace(31, 42, uso.leftJustified(25) + nosso);
    };
    roda({rcHeader(),
          // Our id, and a nosso número of no title: the id finds 831.
          sigcb(usoDaEmpresa, QStringLiteral("14000000000099999")),
          // Another writer's field: the nosso número finds 833, and
          // nothing is read as the id 83.
          sigcb(QStringLiteral("73110483"), QStringLiteral("14000000073110483")),
          // No id: the nosso número, its fifteen digits after the modality.
          sigcb(QString(), QStringLiteral("14000000000008322")),
          testsupport::registro400({{1, QStringLiteral("9")}})});
    const std::pair<int, const char*> casos[] = {
        {831, "100.00|0.00|2025-03-15|21-007|2025-03-15|N"},
        {832, "100.00|0.00|2025-03-15|21-007|2025-03-15|N"},
        {833, "100.00|0.00|2025-03-15|21-007|2025-03-15|N"},
        {83, "100.00|0.00|-|-|-|N"},
    };
    for (const auto& [id, esperado] : casos)
        EXPECT_EQ(estado(id), esperado) << id;
}

// What a SIGCB line says of the title: the id our remittance wrote in the
// company's field, the nosso número as a model-13 boleto stores it.
TEST(RetornoCaixa400Detalhe, IdENossoNumeroDoLeiauteSigcb)
{
    struct Caso {
        const char* nome;
        QString linha;
        const char* id;
        const char* nosso;
    };
    const auto linha = [](const char* uso, const char* nosso) {
        return testsupport::registro400({{1, QStringLiteral("1")}, {32, QLatin1String(uso)}, {57, QLatin1String(nosso)}});
    };
    const Caso casos[] = {
        {"bank's sample 1", testsupport::amostras::caixa400Sigcb1(), "0", "0000001183-4"},
        {"bank's sample 3", testsupport::amostras::caixa400Sigcb3(), "0", "0007311048-3"},
        {"our remittance's field", linha("56  00123", "14000000000012345"), "123", "0000001234-5"},
        {"field blank", linha("", "14000000000012345"), "0", "0000001234-5"},
        {"fifteen digits", linha("", "14123456789012345"), "0", "12345678901234-5"},
        {"older layout: id 038-062, number 063-073", linha("      777", "      00000007771"), "777", "0000000777-1"},
        {"no number", linha("56  00123", "14000000000000000"), "123", ""},
        {"not digits", linha("56  00ABC", "14000000000A12345"), "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(banking::idDaRemessaCaixa400(c.linha), QLatin1String(c.id));
        EXPECT_EQ(banking::nossoNumeroCaixa400Retorno(c.linha), QLatin1String(c.nosso));
    }
}

// The bank's own line of a fee (1,15) above the amount paid (1,13): the
// title was paid, and settles on the day paid at the amount paid; the
// account is credited with it and debited with the fee on the credit date,
// so it moves by the net -0,02. Read again, nothing is booked twice.
TEST_F(RetornoCaixa400, TarifaAcimaDoValorPagoDebitadaNaConta)
{
    titulo(841, 1, QStringLiteral("0007311048-3"));
    testsupport::execute({
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (8, 'TARIFAS', 1)"),
        QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_COBRANCA = 7, ID_MOTIVO_CONTA_TARIFA = 8, CD_CEDENTE = '33371103388'"
                       " where ID_CONTA = 1"),
        QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 1.13, VL_BAIXA = 1.13, DT_VENCTO = '2021-02-08' where ID_FINANCEIRO = 841"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QStringList arquivo{testsupport::amostras::caixa400SigcbCabecalho(), testsupport::amostras::caixa400Sigcb3(),
                              testsupport::registro400({{1, QStringLiteral("9")}})};
    const auto rodaComCredito = [&] {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("CAIXA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.gerarCredito = true;
        p.hoje = QDate(2021, 2, 3);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(13), {}, {}, {}};
        {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasBanco(tr, e.banco);
        }
        banking::executaRetorno(e, 13, arquivo);
        return e.log;
    };
    const auto estadoTitulo = [] {
        return testsupport::readValue(QStringLiteral("select VL_BAIXA || '|' || VL_OUTRAS_REDUCOES || '|' || DT_BAIXA || '|' || DT_EXTRATO"
                                                     " from MOV_FINANCEIRO where ID_FINANCEIRO = 841"))
            .toStdString();
    };
    // Kind, amount, date, the document it is linked to.
    const auto movimentos = [] {
        return testsupport::readValue(
                   QStringLiteral("select list(ID_TP_MOV_CONTA || '|' || VL_MOVIMENTO || '|' || DT_MOVIMENTO || '|' ||"
                                  " coalesce(cast(ID_MOV_FINANC as varchar(10)), '-'), ' ') from (select * from MOV_CONTA order by ID_TP_MOV_CONTA desc)"))
            .toStdString();
    };
    const QStringList log = rodaComCredito();
    // The line names the fee the account was debited.
    EXPECT_EQ(doLog(log, QStringLiteral("0007311048-3")),
              testsupport::utf8("BAIXA | Título Baixado Tarifa de 1,15 debitada na conta corrente.").toStdString());
    EXPECT_EQ(estadoTitulo(), "1.13|0.00|2021-02-01|2021-02-02");
    EXPECT_EQ(movimentos(), "2|1.13|2021-02-02|841 1|1.15|2021-02-02|-");
    // The title's movement is its credit; the account's balance moves by the net.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(M.VL_MOVIMENTO as varchar(20)) from MOV_FINANCEIRO F join MOV_CONTA M"
                                                    " on M.ID_MOV_CONTA = F.ID_MOV_CONTA where F.ID_FINANCEIRO = 841")),
              QStringLiteral("1.13"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(SALDO_FUTURO as varchar(20)) from ATUALIZA_SALDO_FUTURO(1)")), QStringLiteral("-0.02"));

    const QStringList segundo = rodaComCredito();
    EXPECT_EQ(doLog(segundo, QStringLiteral("0007311048-3")), "AVISO | Movimento Financeiro já baixado");
    EXPECT_EQ(movimentos(), "2|1.13|2021-02-02|841 1|1.15|2021-02-02|-");
}

// The bank's header returns the agency and beneficiary code left-aligned
// with blanks after them; the remittance writes them zero-filled to 16
// digits: the same code, and another one refused.
TEST(RetornoCaixa400Cabecalho, CodigoDoBeneficiarioComoOBancoDevolve)
{
    const QString header = testsupport::amostras::caixa400SigcbCabecalho();
    EXPECT_EQ(banking::verificaCabecalhoCaixa400(header, QStringLiteral("33371103388")), QString());
    EXPECT_EQ(banking::verificaCabecalhoCaixa400(header, QStringLiteral("0000033371103388")), QString());
    EXPECT_EQ(banking::verificaCabecalhoCaixa400(header, QStringLiteral("3337110338")),
              testsupport::utf8("Este arquivo de retorno não é da conta informada"));
    EXPECT_EQ(banking::verificaCabecalhoCaixa400(QString(header).replace(26, 16, QString(16, QLatin1Char(' '))),
                                                 QStringLiteral("33371103388")),
              testsupport::utf8("Este arquivo de retorno não é da conta informada"));
}

}  // namespace
