#include "banking/UnImportaOFX.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using banking::ContaOFX;
using banking::LeitorOFX;
using platform::Decimal;
using platform::db::MemoryTable;
using platform::ui::Script;

// The firm 8001 and its account 8501 at bank 001 (person 8002), number
// 12345-6; motives 8101 "PIX GERAL" and 8102 "RECEBIMENTOS"; the rules of
// bank 001 "PIX RECEBIDO" (8102), "PIX" stored with the code 1 (8101) and
// "TARIFA   " with trailing blanks (8102), and bank 341's "DEP" (8101).
class ImportaOFX : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from TAB_CONVERTE_HISTORICO_CONTA"),
            QStringLiteral("delete from CAD_CONTA where ID_CONTA in (8501, 8502)"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA in (8001, 8002)"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC in (8101, 8102)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (8001, 'FIRMA', 'FIRMA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (8002, 'BANCO', 'BANCO')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, CD_CONTA, DV_CONTA)"
                           " values (8501, 'BB', 8001, 8002, '001', '12345', '6')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO) values (8502, 'SEM BANCO', 8001, 0)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (8101, 'PIX GERAL', 1)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (8102, 'RECEBIMENTOS', 1)"),
            QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                           " ID_MOTIVO_FINANC) values (1, '001', 'PIX RECEBIDO', 8102)"),
            QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                           " ID_MOTIVO_FINANC) values (2, '1', 'PIX', 8101)"),
            QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                           " ID_MOTIVO_FINANC) values (3, '001', 'TARIFA   ', 8102)"),
            QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO,"
                           " ID_MOTIVO_FINANC) values (4, '341', 'DEP', 8101)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static QByteArray extrato(const QString& banco, const QString& conta, const QStringList& linhas)
    {
        QStringList l{QStringLiteral("<OFX>"), QStringLiteral("<BANKID>") + banco, QStringLiteral("<ACCTID>") + conta,
                      QStringLiteral("<BANKTRANLIST>"), QStringLiteral("<DTSTART>20260301"), QStringLiteral("<DTEND>20260331")};
        int n = 0;
        for (const QString& t : linhas) {
            const QStringList p = t.split(QLatin1Char('|'));  // date|amount|memo
            l << QStringLiteral("<STMTTRN>") << QStringLiteral("<DTPOSTED>") + p[0] << QStringLiteral("<TRNAMT>") + p[1]
              << QStringLiteral("<FITID>F%1").arg(++n) << QStringLiteral("<MEMO>") + p[2] << QStringLiteral("</STMTTRN>");
        }
        l << QStringLiteral("</BANKTRANLIST>") << QStringLiteral("</OFX>");
        return l.join(QLatin1Char('\n')).toLatin1();
    }

    static LeitorOFX le(const QByteArray& dados)
    {
        LeitorOFX l;
        QBuffer b;
        b.setData(dados);
        b.open(QIODevice::ReadOnly);
        EXPECT_TRUE(l.Process(b));
        return l;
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
};

TEST_F(ImportaOFX, AccountAndFileChecks)
{
    const ContaOFX c = banking::VerificaContaCorrente(tr(), 8501);
    EXPECT_EQ(c.codigoBanco, 1);
    EXPECT_EQ(c.idTitular, 8001);
    EXPECT_EQ(c.idBanco, 8002);
    EXPECT_EQ(recusa([] { banking::VerificaContaCorrente(tr(), 0); }), QStringLiteral("Informe a Conta Corrente."));
    EXPECT_EQ(recusa([] { banking::VerificaContaCorrente(tr(), 8502); }),
              QStringLiteral("Não foi informado o Nome do Banco para esta conta corrente."));
    // What the screens show of an account.
    const std::optional<banking::DadosContaOFX> dados = banking::DadosContaCorrenteOFX(tr(), 8501);
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->titular, QStringLiteral("FIRMA"));
    EXPECT_EQ(dados->banco, QStringLiteral("BANCO"));
    EXPECT_EQ(dados->codigoBanco, QStringLiteral("001"));
    EXPECT_FALSE(banking::DadosContaCorrenteOFX(tr(), 9999));
    EXPECT_EQ(banking::TitularContaCorrente(tr(), 8501), 8001);
    EXPECT_EQ(banking::TitularContaCorrente(tr(), 9999), 0);

    struct Caso {
        const char* nome;
        QString banco, conta;
        QString mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"BANKID 0001 for bank 001", QStringLiteral("0001"), QStringLiteral("12345-6"), QString()},
        {"agency before the account", QStringLiteral("1"), QStringLiteral("0001/000123456"), QString()},
        {"another bank", QStringLiteral("341"), QStringLiteral("12345-6"),
         QStringLiteral("O arquivo indicado não é do Banco 1. Verifique se a conta corrente e o arquivo estão corretos.")},
        {"another account", QStringLiteral("001"), QStringLiteral("99999-6"),
         QStringLiteral("O arquivo indicado é da conta 99999-6, não da conta corrente BB. Verifique se a conta corrente e o"
                        " arquivo estão corretos.")},
        {"no account", QStringLiteral("001"), QString(),
         QStringLiteral("Este arquivo não está no padrão aceito para importação via OFX.")},
        {"the file without the check digit", QStringLiteral("001"), QStringLiteral("12345"), QString()},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const LeitorOFX l = le(extrato(k.banco, k.conta, {QStringLiteral("20260305|10|X")}));
        EXPECT_EQ(recusa([&] { banking::VerificaArquivoConta(l, c); }), k.mensagem);
    }
    // The account registered without its check digit takes the file that has it.
    testsupport::execute({QStringLiteral("update CAD_CONTA set DV_CONTA = null where ID_CONTA = 8501")});
    const ContaOFX semDigito = banking::VerificaContaCorrente(tr(), 8501);
    for (const char* acctid : {"12345-6", "12345", "0001/000123456"}) {
        SCOPED_TRACE(acctid);
        const LeitorOFX l = le(extrato(QStringLiteral("001"), QLatin1String(acctid), {QStringLiteral("20260305|10|X")}));
        EXPECT_EQ(recusa([&] { banking::VerificaArquivoConta(l, semDigito); }), QString());
    }
    EXPECT_FALSE(recusa([&] {
                     banking::VerificaArquivoConta(le(extrato(QStringLiteral("001"), QStringLiteral("99999-6"),
                                                              {QStringLiteral("20260305|10|X")})),
                                                   semDigito);
                 }).isEmpty());
}

TEST_F(ImportaOFX, RulesIdentifyImportAndUndo)
{
    const ContaOFX c = banking::VerificaContaCorrente(tr(), 8501);
    const LeitorOFX l = le(extrato(QStringLiteral("0001"), QStringLiteral("12345-6"),
                                   {QStringLiteral("20260305|100.00|PIX RECEBIDO FULANO"),
                                    QStringLiteral("20260306|-12,50|TARIFA PACOTE"),
                                    QStringLiteral("20260307|0|  PIX COM BRANCOS"),
                                    QStringLiteral("20260308|40|DEP DINHEIRO"),
                                    QStringLiteral("20260309|-5|PIX ENVIADO")}));
    MemoryTable t;
    banking::CarregaLinhasOFX(l, c, t);
    banking::ConverteHistoricoMotivo(tr(), c.codigoBanco, t);
    struct Esperado {
        int motivo;
        const char* descricao;
        const char* tipo;
    };
    // "PIX RECEBIDO ..." takes the shorter rule "PIX"; trailing blanks in a
    // rule do not count; leading blanks in a line do; another bank's rule
    // is not applied; zero is a credit.
    const Esperado esperado[] = {{8101, "PIX GERAL", "Crédito"}, {8102, "RECEBIMENTOS", "Débito"}, {0, "", "Crédito"},
                                 {0, "", "Crédito"},            {8101, "PIX GERAL", "Débito"}};
    ASSERT_EQ(t.recordCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.valueAt(i, t.fieldIndex(QStringLiteral("ID_MOTIVO_FINANC"))).toInt(), esperado[i].motivo);
        EXPECT_EQ(t.valueAt(i, t.fieldIndex(QStringLiteral("MOTIVO"))).toString(), QString::fromUtf8(esperado[i].descricao));
        EXPECT_EQ(t.valueAt(i, t.fieldIndex(QStringLiteral("TIPO"))).toString(), QString::fromUtf8(esperado[i].tipo));
    }
    EXPECT_EQ(t.valueAt(1, t.fieldIndex(QStringLiteral("VALOR"))).value<Decimal>(), Decimal::fromUnits(125000));

    banking::ResumoOFX r = banking::PreencheResumo(tr(), c, t);
    EXPECT_EQ(r.qtdeTotal, 5);
    EXPECT_EQ(r.qtdeComMotivo, 3);
    EXPECT_EQ(r.qtdeDocFinanc, 0);
    EXPECT_EQ(r.valorCredito, Decimal::fromInt64(140));
    EXPECT_EQ(r.valorDebito, Decimal::fromUnits(175000));

    // A hand-made document of the account in the period.
    testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                         " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA,"
                                         " NO_REFERENCIA_ORIGINAL) values (1, 8001, 8001, 8101, 1, '2026-03-06', '2026-03-06', 7, 0,"
                                         " 8501, 20260306)")});
    banking::ResultadoImportacao res = banking::IncluiMovimentosIdentificados(tr(), c, t, 1);
    EXPECT_EQ(res.incluidos, 3);
    EXPECT_EQ(res.jaImportados, 0);
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select count(*) from MOV_FINANCEIRO where ST_ORIGEM_OFX = 'S' and ID_CONTA = 8501 and DT_BAIXA = DT_EMISSAO"
                  " and ID_PESSOA = 8002 and ID_EMPRESA = 8001 and NO_REFERENCIA = 1 and NO_DOCUMENTO starting with 'OFX'")),
              QStringLiteral("3"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select VL_BAIXA || '/' || ID_TP_MOV_FINANC || '/' || NO_REFERENCIA_ORIGINAL"
                                                    " || '/' || NO_FITID_OFX from MOV_FINANCEIRO where DS_HISTORICO = 'TARIFA PACOTE'")),
              QStringLiteral("12.50/1/20260306/F2"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_LOG_CONTROLE l join MOV_FINANCEIRO mf on"
                                                    " (mf.ID_FINANCEIRO = l.ID_LOG_REGISTRO) where l.ID_LOG_EVENTO = 33"
                                                    " and l.ID_LOG_USUARIO = 1 and mf.ST_ORIGEM_OFX = 'S'")),
              QStringLiteral("3"));
    r = banking::PreencheResumo(tr(), c, t);
    EXPECT_EQ(r.qtdeDocFinanc, 3);

    // The same file again: nothing duplicated, the lines counted.
    res = banking::IncluiMovimentosIdentificados(tr(), c, t, 1);
    EXPECT_EQ(res.incluidos, 0);
    EXPECT_EQ(res.jaImportados, 3);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("4"));

    // Undo: only what the import made; the hand-made document stays.
    EXPECT_EQ(banking::ExcluiMovimentosIdentificados(tr(), c, t), 3);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_FINANCEIRO) from MOV_FINANCEIRO")), QStringLiteral("1"));
    tr().rollback();
}

// Statement lines against the settled documents of the account and period.
TEST_F(ImportaOFX, Divergences)
{
    const ContaOFX c = banking::VerificaContaCorrente(tr(), 8501);
    const LeitorOFX l = le(extrato(QStringLiteral("001"), QStringLiteral("12345-6"),
                                   {QStringLiteral("20260305|50.00|DEP A"), QStringLiteral("20260305|50,00|DEP B"),
                                    QStringLiteral("20260306|-30|TARIFA")}));
    MemoryTable linhas;
    banking::CarregaLinhasOFX(l, c, linhas);
    auto doc = [](int id, int tipo, const char* extrato, const char* baixa, int conta = 8501) {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                              " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, DT_EXTRATO, DT_BAIXA)"
                              " values (%1, 8001, 8001, 8101, %2, '2026-03-01', '2026-03-01', %4, %4, 0, %5, '%3', '%3')")
            .arg(id)
            .arg(tipo)
            .arg(QLatin1String(extrato), QLatin1String(baixa))
            .arg(conta);
    };
    testsupport::execute({
        doc(11, 2, "2026-03-05", "50"),           // one of the two 50,00 credits
        doc(12, 1, "2026-03-06", "30"),           // the 30,00 debit: agrees
        doc(13, 1, "2026-03-10", "20"),           // a payable without a line
        doc(14, 8, "2026-03-05", "0"),            // paid value 0: not counted
        doc(15, 2, "2026-03-05", "50", 8502),     // another account
        doc(16, 2, "2026-04-05", "50"),           // outside the period
        doc(17, 3, "2026-03-05", "50"),           // type 3
    });
    MemoryTable grupos;
    banking::ProcuraDivergencias(tr(), c.idConta, QDate(2026, 3, 1), QDate(2026, 3, 31), linhas, grupos);
    auto descreve = [&] {
        QStringList r;
        for (int i = 0; i < grupos.recordCount(); ++i)
            r << QStringLiteral("%1 %2 %3 %4/%5/%6")
                     .arg(grupos.valueAt(i, 0).toDate().toString(QStringLiteral("dd/MM")))
                     .arg(grupos.valueAt(i, 1).value<Decimal>().toBrazilian())
                     .arg(grupos.valueAt(i, 2).toString())
                     .arg(grupos.valueAt(i, 3).toInt())
                     .arg(grupos.valueAt(i, 4).toInt())
                     .arg(grupos.valueAt(i, 5).toInt());
        return r.join(QStringLiteral("; "));
    };
    EXPECT_EQ(descreve(), QStringLiteral("05/03 50,00 Crédito 2/1/1; 10/03 20,00 Débito 0/1/-1"));
    // A group's documents: the account's, of the group's side, date and paid value.
    auto documentos = [](const QDate& d, int valor, bool debito) {
        QStringList r;
        for (const banking::DocumentoDivergencia& doc :
             banking::DocumentosGrupoDivergencia(tr(), 8501, d, Decimal::fromInt64(valor), debito))
            r << QStringLiteral("%1 %2").arg(doc.idFinanceiro).arg(doc.motivo);
        return r.join(QStringLiteral("; "));
    };
    EXPECT_EQ(documentos(QDate(2026, 3, 5), 50, false), QStringLiteral("11 PIX GERAL"));
    EXPECT_EQ(documentos(QDate(2026, 3, 10), 20, true), QStringLiteral("13 PIX GERAL"));
    EXPECT_EQ(documentos(QDate(2026, 3, 10), 20, false), QString());
    EXPECT_EQ(banking::AplicaFiltroDivergencias(grupos, banking::TipoDivergencia::Todos, banking::LadoDivergencia::Faltando), 1);
    EXPECT_EQ(descreve(), QStringLiteral("05/03 50,00 Crédito 2/1/1"));
    EXPECT_EQ(banking::AplicaFiltroDivergencias(grupos, banking::TipoDivergencia::Todos, banking::LadoDivergencia::Sobrando), 1);
    EXPECT_EQ(descreve(), QStringLiteral("10/03 20,00 Débito 0/1/-1"));
    EXPECT_EQ(banking::AplicaFiltroDivergencias(grupos, banking::TipoDivergencia::Creditos, banking::LadoDivergencia::Sobrando), 0);
    EXPECT_EQ(banking::AplicaFiltroDivergencias(grupos, banking::TipoDivergencia::Debitos, banking::LadoDivergencia::Todas), 1);
    // A statement without a period counts no document.
    banking::ProcuraDivergencias(tr(), c.idConta, QDate(), QDate(), linhas, grupos);
    EXPECT_EQ(descreve(), QStringLiteral("05/03 50,00 Crédito 2/0/2; 06/03 30,00 Débito 1/0/1"));
    tr().rollback();
}

TEST(ImportaOFXRegras, DatesOfTheStatement)
{
    EXPECT_EQ(banking::ConverteDataOFX(QStringLiteral("20260315120000[-3:BRT]")), QDate(2026, 3, 15));
    EXPECT_FALSE(banking::ConverteDataOFX(QStringLiteral("2026")).isValid());
    EXPECT_FALSE(banking::ConverteDataOFX(QString()).isValid());
    EXPECT_EQ(banking::DataReferenciaOFX(QDate(2026, 3, 5)), 20260305);
}

}  // namespace
