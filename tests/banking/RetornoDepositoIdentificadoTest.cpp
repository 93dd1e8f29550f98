#include "banking/UnRetornoDepositoIdentificado.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Identifiers 8681 and 8682 share the code ...123; 8683 has ...777.
class RetornoDepositoIdentificado : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("retorno-deposito-identificado"));
        QDir().mkpath(pasta_);
        testsupport::execute({
            QStringLiteral("delete from MOV_DEPOSITO_RECEBIDO"),
            QStringLiteral("delete from MOV_DEPOSITO_IDENTIFICADO"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA = 8680"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (8680, 'DEPOSITANTE', 'DEPOSITANTE')"),
            ident(8681, "00000000000000123"),
            ident(8682, "00000000000000123"),
            ident(8683, "00000000000000777"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    static QString ident(int id, const char* codigo)
    {
        return QStringLiteral("insert into MOV_DEPOSITO_IDENTIFICADO (ID_DEPOSITO_IDENTIFICADO, ID_PESSOA, VL_DEPOSITAR, DT_VALIDADE,"
                              " CD_DEPOSITO_INICIAL) values (%1, 8680, 1, '2027-01-31', '%2')")
            .arg(id)
            .arg(QLatin1String(codigo));
    }
    // A 200-character line with the given texts at their positions.
    static QString linha(std::initializer_list<std::pair<int, QString>> campos)
    {
        QString l(200, QLatin1Char(' '));
        for (const auto& [pos, texto] : campos)
            l.replace(pos - 1, texto.size(), texto);
        return l;
    }
    QString grava(const QString& nome, const QStringList& linhas) const
    {
        const QString caminho = QDir(pasta_).filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }
    static QString recusa(const std::function<void()>& f)
    {
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    QString identificadores() const
    {
        const QStringList l{linha({{34, QStringLiteral("SOLIDR")}}),
                            linha({{16, QStringLiteral("1")}, {17, QStringLiteral("00000000000000123")}, {197, QStringLiteral("A001")}}),
                            linha({{16, QStringLiteral("4")}, {17, QStringLiteral("00000000000000777")}, {197, QStringLiteral("R999")}}),
                            linha({{16, QStringLiteral("2")}, {17, QStringLiteral("00000000000000555")}, {197, QStringLiteral("R002")}}),
                            linha({{16, QStringLiteral("9")}})};
        return grava(QStringLiteral("SOLIDR.RET"), l);
    }
    // A deposit of 250,00 (code ...123, branch 4321) with one cheque on its
    // line and two more on a type 3 line.
    QString depositos(const QString& slotsVazios) const
    {
        const QString slot1 = QStringLiteral("001") + QStringLiteral("12345") + QStringLiteral("0000111") + QStringLiteral("00000000000010000")
                              + QStringLiteral("002");
        const QString slot2 = QStringLiteral("237") + QStringLiteral("54321") + QStringLiteral("0000222") + QStringLiteral("00000000000005000")
                              + QStringLiteral("001");
        const QStringList l{linha({{2, QStringLiteral("20261215")}, {13, QStringLiteral("IED810")}}),
                            linha({{1, QStringLiteral("1")}, {80, QStringLiteral("00000000000025000")}, {114, QStringLiteral("4321")},
                                   {118, QStringLiteral("00000000000000123")}, {166, QStringLiteral("104")}, {169, QStringLiteral("11111")},
                                   {174, QStringLiteral("0000099")}, {181, QStringLiteral("00000000000010000")}, {198, QStringLiteral("000")}}),
                            linha({{1, QStringLiteral("3")}, {16, slot1}, {51, slot2}, {86, slotsVazios}, {121, slotsVazios}, {156, slotsVazios}}),
                            linha({{1, QStringLiteral("9")}})};
        return grava(QStringLiteral("IED810.RET"), l);
    }
    QString pasta_;
};

TEST_F(RetornoDepositoIdentificado, IdentifierReturn)
{
    EXPECT_EQ(recusa([&] { banking::ProcessaRetornoDepositos(tr(), identificadores(), {}); }),
              QStringLiteral("Este é um arquivo de identificadores. Utilize a rotina de Processamento de Retorno de Identificadores"));
    const banking::ResultadoRetornoIdentificadores r =
        banking::ProcessaRetornoIdentificadores(tr(), identificadores(), QDate(2026, 12, 16));
    tr().commit();
    EXPECT_EQ(r.atualizados, 1);
    EXPECT_EQ(r.naoEncontrados, QStringList{QStringLiteral("Código de identificação 00000000000000555 não encontrado.")});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_deposito_identificado || ':' || coalesce(tp_retorno, '-') || cd_retorno,"
                                                    " ',') from (select * from mov_deposito_identificado order by 1)")),
              QStringLiteral("8681:A001,8682:A001"));
    EXPECT_EQ(recusa([] { banking::ProcessaRetornoIdentificadores(tr(), QString(), QDate()); }),
              QStringLiteral("Informe o arquivo de retorno."));
}

TEST_F(RetornoDepositoIdentificado, DepositReturnAndReload)
{
    EXPECT_EQ(recusa([&] { banking::ProcessaRetornoIdentificadores(tr(), depositos(QStringLiteral("000")), QDate()); }),
              QStringLiteral("Este é um arquivo de retorno de depósitos. Utilize a rotina de processamento de retorno de depósitos."));
    // Blank slots in place of "000": the file is refused and nothing kept.
    EXPECT_TRUE(recusa([&] { banking::ProcessaRetornoDepositos(tr(), depositos(QStringLiteral(" ")), {}); })
                    .startsWith(QStringLiteral("Ocorreram problemas no processamento.")));
    tr().rollback();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_deposito_recebido")), QStringLiteral("0"));

    const QString arquivo = depositos(QStringLiteral("000"));
    banking::ResultadoRetornoDepositos r = banking::ProcessaRetornoDepositos(tr(), arquivo, {});
    tr().commit();
    EXPECT_EQ(r.linhas, 3);
    const QString consulta = QStringLiteral("select list(cd_deposito || '|' || vl_deposito || '|' || cd_agencia_recebedora || '|' ||"
                                            " cd_banco_cheque || '|' || no_cheque || '|' || vl_cheque || '|' || qt_dias_bloqueio, ',')"
                                            " from (select * from mov_deposito_recebido order by no_cheque)");
    const QString esperado = QStringLiteral("00000000000000123|250.00|4321|104|0000099|100.00|0,"
                                            "00000000000000123|250.00|4321|001|0000111|100.00|2,"
                                            "00000000000000123|250.00|4321|237|0000222|50.00|1");
    EXPECT_EQ(testsupport::readValue(consulta), esperado);
    // The report counts the deposit once, its identifier's code being
    // twice in the register.
    const std::vector<banking::DepositoRecebido> rel = banking::DepositosRecebidos(tr(), QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_EQ(rel.size(), size_t(1));
    EXPECT_EQ(rel[0].valor, testsupport::dec("250.00"));
    EXPECT_EQ(rel[0].depositante, QStringLiteral("DEPOSITANTE"));
    EXPECT_TRUE(banking::DepositosRecebidos(tr(), QDate(2026, 12, 16), QDate(2026, 12, 31)).empty());
    const QString chaves = testsupport::readValue(QStringLiteral("select list(id_deposito_recebido) from mov_deposito_recebido"));

    // Again: No keeps the first load, Yes replaces it with new keys.
    r = banking::ProcessaRetornoDepositos(tr(), arquivo, [] { return false; });
    tr().commit();
    EXPECT_FALSE(r.processado);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_deposito_recebido) from mov_deposito_recebido")), chaves);
    r = banking::ProcessaRetornoDepositos(tr(), arquivo, [] { return true; });
    tr().commit();
    EXPECT_TRUE(r.processado);
    EXPECT_EQ(testsupport::readValue(consulta), esperado);
    EXPECT_NE(testsupport::readValue(QStringLiteral("select list(id_deposito_recebido) from mov_deposito_recebido")), chaves);
}

// Two deposits of the same day, code, branch and total are two deposits:
// the report lists both and its total is theirs; the cheques of the first
// still count once with it.
TEST_F(RetornoDepositoIdentificado, DoisDepositosIguaisSaoDois)
{
    const QString slot = QStringLiteral("001") + QStringLiteral("12345") + QStringLiteral("0000111") + QStringLiteral("00000000000010000")
                         + QStringLiteral("002");
    const QString zeros = QStringLiteral("000");
    const auto deposito = [](const char* cheque) {
        return linha({{1, QStringLiteral("1")}, {80, QStringLiteral("00000000000025000")}, {114, QStringLiteral("4321")},
                      {118, QStringLiteral("00000000000000123")}, {166, QStringLiteral("104")}, {169, QStringLiteral("11111")},
                      {174, QLatin1String(cheque)}, {181, QStringLiteral("00000000000025000")}, {198, QStringLiteral("000")}});
    };
    const QStringList l{linha({{2, QStringLiteral("20261215")}, {13, QStringLiteral("IED810")}}), deposito("0000098"),
                        linha({{1, QStringLiteral("3")}, {16, slot}, {51, zeros}, {86, zeros}, {121, zeros}, {156, zeros}}),
                        deposito("0000099"), linha({{1, QStringLiteral("9")}})};
    const banking::ResultadoRetornoDepositos r = banking::ProcessaRetornoDepositos(tr(), grava(QStringLiteral("IED810.RET"), l), {});
    tr().commit();
    EXPECT_EQ(r.linhas, 3);
    const std::vector<banking::DepositoRecebido> rel = banking::DepositosRecebidos(tr(), QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_EQ(rel.size(), size_t(2));
    EXPECT_EQ(rel[0].valor + rel[1].valor, testsupport::dec("500.00"));
}

// An identifier return line whose type (16) is not a number is no line of
// the layout: the file is refused naming it, and nothing is changed.
TEST_F(RetornoDepositoIdentificado, TipoNaoNumericoRecusaOArquivo)
{
    const QStringList l{linha({{34, QStringLiteral("SOLIDR")}}),
                        linha({{16, QStringLiteral("1")}, {17, QStringLiteral("00000000000000123")}, {197, QStringLiteral("A001")}}),
                        linha({{16, QStringLiteral("X")}, {17, QStringLiteral("00000000000000123")}, {197, QStringLiteral("R999")}}),
                        linha({{16, QStringLiteral("9")}})};
    const QString arquivo = grava(QStringLiteral("SOLIDR.RET"), l);
    const QString m = recusa([&] { banking::ProcessaRetornoIdentificadores(tr(), arquivo, QDate(2026, 12, 16)); });
    tr().rollback();
    EXPECT_TRUE(m.startsWith(QStringLiteral("Ocorreram problemas no processamento."))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Linha 3"))) << m.toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_deposito_identificado where tp_retorno is not null")),
              QStringLiteral("0"));
}

}  // namespace
