#include "banking/UnImportaOFX.h"
#include "banking/UnLeitorOFX.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "support/Referencias.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using banking::ItemOFX;
using banking::LeitorOFX;
using platform::Decimal;
using platform::ui::Script;

// A statement of bank 0001, account 12345-6, with the transactions given
// (each the lines inside its <STMTTRN>) and the balance lines given.
QByteArray extrato(const QStringList& lancamentos, const QString& saldo = QStringLiteral("<LEDGER>500.00"),
                   const QString& recuo = QString())
{
    QStringList l{QStringLiteral("OFXHEADER:100"), QStringLiteral("DATA:OFXSGML"), QStringLiteral("VERSION:102"),
                  QString(), QStringLiteral("<OFX>"), QStringLiteral("<BANKMSGSRSV1>"), QStringLiteral("<STMTTRNRS>"),
                  QStringLiteral("<STMTRS>"), QStringLiteral("<CURDEF>BRL"), QStringLiteral("<BANKACCTFROM>"),
                  QStringLiteral("<BANKID>0001"), QStringLiteral("<ACCTID>12345-6"), QStringLiteral("<ACCTTYPE>CHECKING"),
                  QStringLiteral("</BANKACCTFROM>"), QStringLiteral("<BANKTRANLIST>"), QStringLiteral("<DTSTART>20260301"),
                  QStringLiteral("<DTEND>20260331")};
    for (const QString& t : lancamentos)
        l << QStringLiteral("<STMTTRN>") << t.split(QLatin1Char('|')) << QStringLiteral("</STMTTRN>");
    l << QStringLiteral("</BANKTRANLIST>") << saldo.split(QLatin1Char('|')) << QStringLiteral("</STMTRS>")
      << QStringLiteral("</STMTTRNRS>") << QStringLiteral("</BANKMSGSRSV1>") << QStringLiteral("</OFX>");
    for (QString& linha : l)
        linha = recuo + linha;
    return l.join(QStringLiteral("\r\n")).toLatin1();
}

struct Lido {
    bool ok = false;
    QString recusa;
    LeitorOFX leitor;
};

Lido le(const QByteArray& dados)
{
    Lido r;
    QBuffer b;
    b.setData(dados);
    b.open(QIODevice::ReadOnly);
    Script::clearShown();
    try {
        r.ok = r.leitor.Process(b);
    } catch (const platform::SilentAbort&) {
        r.recusa = Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
    }
    return r;
}

const QString kCredito = QStringLiteral("<TRNTYPE>CREDIT|<DTPOSTED>20260305120000[-3:BRT]|<TRNAMT>100.00|<FITID>A1|"
                                        "<CHKNUM>77|<MEMO>PIX RECEBIDO FULANO");

TEST(LeitorOFX, ReadsTheStatementAndItsTransactions)
{
    Lido r = le(extrato({kCredito, QStringLiteral("<TRNTYPE>CREDIT|<DTPOSTED>20260306|<TRNAMT>50,00|<FITID>A2|<CHKNUM>78|<MEMO>DEP"),
                         QStringLiteral("<TRNTYPE>DEBIT|<DTPOSTED>20260307|<TRNAMT>-30.00|<FITID>A3|<CHKNUM>79|<MEMO>TARIFA")}));
    ASSERT_TRUE(r.ok) << r.recusa.toStdString();
    const LeitorOFX& l = r.leitor;
    EXPECT_EQ(l.BankID, 1);
    EXPECT_EQ(l.AccountID, QStringLiteral("12345-6"));
    EXPECT_EQ(l.AccountType, QStringLiteral("CHECKING"));
    EXPECT_EQ(l.DtStart, QStringLiteral("20260301"));
    EXPECT_EQ(l.DtEnd, QStringLiteral("20260331"));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Get(0).MovType, QStringLiteral("CREDIT"));
    EXPECT_EQ(l.Get(0).MovDate, QDate(2026, 3, 5));
    EXPECT_EQ(l.Get(0).Value, Decimal::fromInt64(100));
    EXPECT_EQ(l.Get(0).ID, QStringLiteral("A1"));
    EXPECT_EQ(l.Get(0).Document, QStringLiteral("77"));
    EXPECT_EQ(l.Get(0).Desc, QStringLiteral("PIX RECEBIDO FULANO"));
    EXPECT_EQ(l.Get(2).Value, -Decimal::fromInt64(30));
    // +100, +50, -30 with <LEDGER> 500: final 500,00, initial 380,00.
    EXPECT_EQ(l.FinalBalance, Decimal::fromInt64(500));
    EXPECT_EQ(l.InitialBalance, Decimal::fromInt64(380));
}

// Variants that read the same transaction.
TEST(LeitorOFX, VariantsReadTheSame)
{
    const Lido base = le(extrato({kCredito}));
    ASSERT_TRUE(base.ok);
    const ItemOFX& b = base.leitor.Get(0);
    struct Caso {
        const char* nome;
        QByteArray dados;
    };
    const Caso casos[] = {
        {"indented", extrato({kCredito}, QStringLiteral("<LEDGER>500.00"), QStringLiteral("    "))},
        {"lower case tags", extrato({QString(kCredito).replace(QStringLiteral("<TRNAMT>"), QStringLiteral("<trnamt>"))
                                         .replace(QStringLiteral("<MEMO>"), QStringLiteral("<memo>"))})},
        {"closing tags", extrato({QStringLiteral("<TRNTYPE>CREDIT</TRNTYPE>|<DTPOSTED>20260305</DTPOSTED>|"
                                                 "<TRNAMT>100.00</TRNAMT>|<FITID>A1</FITID>|<CHKNUM>77</CHKNUM>|"
                                                 "<MEMO>PIX RECEBIDO FULANO</MEMO>")})},
        {"decimal comma", extrato({QString(kCredito).replace(QStringLiteral("100.00"), QStringLiteral("100,00"))})},
        {"DTUSER after DTPOSTED", extrato({QStringLiteral("<TRNTYPE>CREDIT|<DTPOSTED>20260305|<DTUSER>20260304|"
                                                          "<TRNAMT>100.00|<FITID>A1|<CHKNUM>77|<NAME>X|<REFNUM>9|"
                                                          "<MEMO>PIX RECEBIDO FULANO")})},
        {"another order", extrato({QStringLiteral("<MEMO>PIX RECEBIDO FULANO|<FITID>A1|<TRNAMT>100.00|<CHKNUM>77|"
                                                  "<DTPOSTED>20260305|<TRNTYPE>CREDIT")})},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + extrato({kCredito})},
        {"SGML comments", extrato({QStringLiteral("<TRNTYPE>CREDIT <!-- tipo -->|<!-- um comentário|<TRNAMT>999|em linhas -->|"
                                                  "<DTPOSTED>20260305|<TRNAMT>100.00</TRNAMT> <!-- valor -->|<FITID>A1|"
                                                  "<CHKNUM>77|<MEMO>PIX RECEBIDO FULANO<!-- fim -->")})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Lido r = le(c.dados);
        ASSERT_TRUE(r.ok) << r.recusa.toStdString();
        ASSERT_EQ(r.leitor.Count(), 1);
        const ItemOFX& i = r.leitor.Get(0);
        EXPECT_EQ(i.MovType, b.MovType);
        EXPECT_EQ(i.MovDate, b.MovDate);
        EXPECT_EQ(i.Value, b.Value);
        EXPECT_EQ(i.ID, b.ID);
        EXPECT_EQ(i.Document, b.Document);
        EXPECT_EQ(i.Desc, b.Desc);
    }
    // "1234,56" without its closing tag and "1234.56" with it.
    EXPECT_EQ(banking::ValorOFX(banking::LeValorTagOFX(QStringLiteral("<TRNAMT>1234,56"), QStringLiteral("TRNAMT"))),
              banking::ValorOFX(banking::LeValorTagOFX(QStringLiteral("<TRNAMT>1234.56</TRNAMT>"), QStringLiteral("TRNAMT"))));
    EXPECT_EQ(*banking::ValorOFX(QStringLiteral("1234,56")), Decimal::fromUnits(12345600));
    EXPECT_EQ(*banking::ValorOFX(QStringLiteral("-1.234,56")), -Decimal::fromUnits(12345600));
    EXPECT_FALSE(banking::ValorOFX(QStringLiteral("1.2.3")));
    EXPECT_FALSE(banking::ValorOFX(QStringLiteral("abc")));
    // Windows-1252 text.
    const Lido acento = le(extrato({QString(kCredito).replace(QStringLiteral("FULANO"), QStringLiteral("JOÃO"))}));
    ASSERT_TRUE(acento.ok);
    EXPECT_EQ(acento.leitor.Get(0).Desc, QStringLiteral("PIX RECEBIDO JOÃO"));
    // A transaction without CHKNUM: no document.
    const Lido semCheque = le(extrato({QStringLiteral("<TRNTYPE>DEBIT|<DTPOSTED>20260305|<TRNAMT>-1|<FITID>B|<MEMO>X")}));
    ASSERT_TRUE(semCheque.ok);
    EXPECT_TRUE(semCheque.leitor.Get(0).Document.isEmpty());
    EXPECT_EQ(semCheque.leitor.Get(0).Desc, QStringLiteral("X"));
}

TEST(LeitorOFX, BalancesFromLedgerOrLedgerBal)
{
    // Only LEDGERBAL: the final balance is its BALAMT.
    const Lido r = le(extrato({kCredito}, QStringLiteral("<LEDGERBAL>|<BALAMT>1500.25|<DTASOF>20260331|</LEDGERBAL>|"
                                                          "<AVAILBAL>|<BALAMT>9|</AVAILBAL>")));
    ASSERT_TRUE(r.ok) << r.recusa.toStdString();
    EXPECT_EQ(r.leitor.FinalBalance, Decimal::fromUnits(15002500));
    EXPECT_EQ(r.leitor.InitialBalance, Decimal::fromUnits(14002500));
    // Both: <LEDGER> keeps its meaning.
    const Lido ambos = le(extrato({kCredito}, QStringLiteral("<LEDGERBAL>|<BALAMT>1500.25|</LEDGERBAL>|<LEDGER>700")));
    ASSERT_TRUE(ambos.ok);
    EXPECT_EQ(ambos.leitor.FinalBalance, Decimal::fromInt64(700));
    // Neither: 0.
    const Lido nenhum = le(extrato({kCredito}, QString()));
    ASSERT_TRUE(nenhum.ok);
    EXPECT_TRUE(nenhum.leitor.FinalBalance.isZero());
    EXPECT_EQ(nenhum.leitor.InitialBalance, -Decimal::fromInt64(100));
}

// What cannot be read is refused with its line, or is not a statement; the
// reader never crashes on it.
TEST(LeitorOFX, RefusesWhatItCannotRead)
{
    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* recusa;  // null: not a statement (false)
    };
    QByteArray lixo;
    for (int i = 0; i < 5000; ++i)
        lixo.append(char((i * 7919) % 256));
    const QByteArray completo = extrato({kCredito});
    const Caso casos[] = {
        {"truncated", completo.left(completo.indexOf("<FITID>")), "Linha 18 do arquivo OFX: o lançamento não termina"},
        {"cut before </OFX>", completo.left(completo.indexOf("</STMTRS>")), "o arquivo termina antes de </OFX>"},
        {"no amount", extrato({QStringLiteral("<TRNTYPE>CREDIT|<DTPOSTED>20260305|<FITID>A1")}),
         "Linha 18 do arquivo OFX: o lançamento não traz o valor (TRNAMT)."},
        {"amount not a number", extrato({QStringLiteral("<TRNAMT>1O0|<DTPOSTED>20260305")}), "o valor \"1O0\" não é um número."},
        {"bad date", extrato({QStringLiteral("<TRNAMT>1|<DTPOSTED>20261305")}), "não é uma data"},
        {"amounts whose sum does not fit",
         extrato({QStringLiteral("<TRNAMT>900000000000000.00|<DTPOSTED>20260305"),
                  QStringLiteral("<TRNAMT>900000000000000.00|<DTPOSTED>20260305")}),
         "Linha 22 do arquivo OFX: o valor 900.000.000.000.000,00 leva a soma dos lançamentos além do que o sistema guarda."},
        {"a balance less the sum that does not fit",
         extrato({QStringLiteral("<TRNAMT>900000000000000.00|<DTPOSTED>20260305")}, QStringLiteral("<LEDGER>-900000000000000.00")),
         "o saldo -900.000.000.000.000,00 menos a soma dos lançamentos"},
        {"an amount past what is kept", extrato({QStringLiteral("<TRNAMT>99999999999999999999.00|<DTPOSTED>20260305")}),
         "não é um número"},
        {"garbage", lixo, nullptr},
        {"empty", QByteArray(), nullptr},
        {"a line of 1 MB", QByteArray("<OFX>\n<MEMO>") + QByteArray(1024 * 1024, 'x') + "\n</OFX>\n",
         "Linha 2 do arquivo OFX: o texto de <MEMO> tem mais de 65536 caracteres."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Lido r = le(c.dados);
        if (c.recusa) {
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.recusa.contains(QString::fromUtf8(c.recusa))) << r.recusa.toStdString();
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
            EXPECT_EQ(r.leitor.Count(), 0);
        }
    }
    // A missing file is no statement.
    LeitorOFX l;
    l.OFXFile = QStringLiteral("/nao/existe.ofx");
    EXPECT_FALSE(l.Process());
}

// The OFX sample files published with a free OFX library, its malformed
// inputs among them (tests/fixtures/banking/ofx/libofx, kept byte for byte):
// each is read with the values of the tags this reader takes, or refused
// with its line, or is no statement at all; none crashes or hangs. A
// refused file's fields are those read before the refusal (the first of two
// statements read whole). What is read is then refused by the import for a
// current account of bank 123, account 123456, with the import's message.
struct ItemAmostra {
    const char* tipo;
    QDate data;
    const char* valor;
    const char* fitid;
    const char* cheque;
    const char* memo;
};

struct AmostraOFX {
    const char* arquivo;
    const char* recusa;  // null: read; "": not a statement (false, no message)
    int bankId;
    const char* acctId;
    const char* acctType;
    const char* dtStart;
    const char* dtEnd;
    const char* saldoFinal;
    const char* saldoInicial;
    std::vector<ItemAmostra> itens;
    const char* importacao = nullptr;  // the import's refusal of what was read
};

TEST(LeitorOFX, LibraryOfxSamples)
{
    static const char* const kSemConta = "Este arquivo não está no padrão aceito para importação via OFX.";
    static const char* const kOutroBanco =
        "O arquivo indicado não é do Banco 123. Verifique se a conta corrente e o arquivo estão corretos.";
    const AmostraOFX amostras[] = {
        // An empty ACCTID: no account for the import.
        {"downcast.ofx", nullptr, 0, "", "", "", "", "0", "0", {}, kSemConta},
        {"heap-buffer-overflow-1.ofx", nullptr, 0, "", "", "", "", "0", "0", {}, kSemConta},
        {"null-ptr-deref-1.ofx", "Linha 7 do arquivo OFX: o lançamento não termina; o arquivo está incompleto.", 0, "", "", "",
         "", "0", "0", {}},
        {"null-ptr-deref-2.ofx", "Linha 8 do arquivo OFX: o arquivo termina antes de </OFX>; está incompleto.", 0, "", "", "", "",
         "0", "0", {}},
        {"use-after-free.ofx", "", 0, "", "", "", "", "0", "0", {}},
        // An investment statement whose one bank transaction, with an SGML
        // comment after each value, reads without the comments.
        {"ofx-2.1.1-sect-13.12.ofx", nullptr, 0, "999988", "", "20050824130105", "20050828101000", "0", "-1000",
         {{"CREDIT", QDate(2005, 8, 25), "1000.00", "12345", "", "Your check #1034"}}, kOutroBanco},
        // The period is the transaction list's, not the year-to-date summary's.
        {"ofx-2.1.1-sect-13.13.ofx", nullptr, 0, "999988", "", "20060105172532.000[-5:EST]", "20060131172532.000[-5:EST]", "0",
         "0", {}, kOutroBanco},
        // A bank statement and a card statement: the card's account would
        // have replaced the bank's under the bank's transaction.
        {"ofx-2.1.1-sect-16.5.3.2.ofx",
         "Linha 53 do arquivo OFX: o arquivo traz mais de um extrato (<CCSTMTRS>); cada arquivo deve trazer o extrato de uma só"
         " conta.",
         123, "123456", "CHECKING", "20050801", "20050831165153.000[-7:PDT]", "0", "0",
         {{"POS", QDate(2005, 8, 24), "-80", "219378", "", ""}}},
        // Two accounts' statements; the standard's CHECKNUM is the cheque
        // number, NAME is not a tag read.
        {"ofx-2.1.1-sect-16.5.4.2.ofx",
         "Linha 59 do arquivo OFX: o arquivo traz mais de um extrato (<STMTRS>); cada arquivo deve trazer o extrato de uma só"
         " conta.",
         123, "123456", "CHECKING", "20050801", "20050831165056.000[-7:PDT]", "0", "0",
         {{"PAYMENT", QDate(2005, 8, 24), "-80.32", "219378", "1044", ""}}},
        // Investment statements: their FITID and MEMO lie outside any
        // STMTTRN and are not transactions.
        {"ofx-2.1.1-sect-16.5.6.2.ofx", nullptr, 0, "1256734", "", "20050801", "20050831", "0", "0", {}, kOutroBanco},
        {"ofx-2.1.1-sect-16.5.6.5.ofx", nullptr, 0, "1256734", "", "20050101", "20050831165324.000[-8:PST]", "0", "0", {},
         kOutroBanco},
        // An account information response: its account, no transactions.
        {"ofx-2.1.1-sect-8.5.5.ofx", nullptr, 1234567789, "12345", "CHECKING", "", "", "0", "0", {}, kOutroBanco},
    };
    banking::ContaOFX conta;
    conta.nome = QStringLiteral("Conta");
    conta.codigoBanco = 123;
    conta.conta = QStringLiteral("123456");
    const auto dec = [](const char* s) { return Decimal::parseSql(QLatin1String(s)).value(); };
    const auto txt = [](const QString& s) { return s.toStdString(); };
    for (const AmostraOFX& a : amostras) {
        SCOPED_TRACE(a.arquivo);
        const QString caminho = testsupport::caminhoFonte("/tests/fixtures/banking/ofx/libofx/") + QLatin1String(a.arquivo);
        if (!QFile::exists(caminho)) {
            if (const auto falta = testsupport::referenciaAusente(caminho))
                ADD_FAILURE() << falta->toStdString();
            continue;
        }
        LeitorOFX l;
        l.OFXFile = caminho;
        bool ok = false;
        QString recusa;
        Script::clearShown();
        try {
            ok = l.Process();
        } catch (const platform::SilentAbort&) {
            recusa = Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        EXPECT_EQ(ok, a.recusa == nullptr);
        EXPECT_EQ(txt(recusa), a.recusa ? a.recusa : "");
        EXPECT_EQ(l.BankID, a.bankId);
        EXPECT_EQ(txt(l.AccountID), a.acctId);
        EXPECT_EQ(txt(l.AccountType), a.acctType);
        EXPECT_EQ(txt(l.DtStart), a.dtStart);
        EXPECT_EQ(txt(l.DtEnd), a.dtEnd);
        EXPECT_EQ(l.FinalBalance, dec(a.saldoFinal));
        EXPECT_EQ(l.InitialBalance, dec(a.saldoInicial));
        ASSERT_EQ(l.Count(), int(a.itens.size()));
        for (int i = 0; i < l.Count(); ++i) {
            const ItemOFX& lido = l.Get(i);
            const ItemAmostra& e = a.itens[size_t(i)];
            EXPECT_EQ(txt(lido.MovType), e.tipo);
            EXPECT_EQ(lido.MovDate, e.data);
            EXPECT_EQ(lido.Value, dec(e.valor));
            EXPECT_EQ(txt(lido.ID), e.fitid);
            EXPECT_EQ(txt(lido.Document), e.cheque);
            EXPECT_EQ(txt(lido.Desc), e.memo);
        }
        if (a.importacao) {
            Script::clearShown();
            EXPECT_THROW(banking::VerificaArquivoConta(l, conta), platform::SilentAbort);
            ASSERT_FALSE(Script::shown().empty());
            EXPECT_EQ(txt(Script::shown().back().text), a.importacao);
        }
    }
}

// A stream of 200 MB is refused once past the limit, read a line at a time.
class Gerador : public QIODevice {
public:
    explicit Gerador(qint64 total) : total_(total) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return total_ - pos_ + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return pos_ >= total_ && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char* dados, qint64 max) override
    {
        static const QByteArray linha = "<MEMO>LINHA DE TEXTO QUALQUER DO EXTRATO\n";
        qint64 n = 0;
        while (n < max && pos_ < total_) {
            dados[n++] = linha[int(pos_ % linha.size())];
            ++pos_;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 total_;
    qint64 pos_ = 0;
};

TEST(LeitorOFX, RefusesAHugeStream)
{
    Gerador g(200LL * 1024 * 1024);
    LeitorOFX l;
    Script::clearShown();
    EXPECT_THROW(l.Process(g), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("O arquivo OFX tem mais de 64 MB e não será lido."));
}

// The statement as the standard writes it: SGML 1.x or XML 2.x, the
// encoding its header declares, character references decoded, CHECKNUM or
// CHKNUM, the tags one a line, several a line or all on one.
TEST(LeitorOFX, AsTheStandardWritesIt)
{
    const QByteArray transacoes =
        "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20260305</DTPOSTED><TRNAMT>100.00</TRNAMT><FITID>A1</FITID>"
        "<CHECKNUM>1044</CHECKNUM><MEMO>JO\xC3\x83O &amp; FILHOS &lt;PIX&gt; &#233;</MEMO></STMTTRN>"
        "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20260306</DTPOSTED><TRNAMT>-30.00</TRNAMT><FITID>A2</FITID>"
        "<CHKNUM>77</CHKNUM><MEMO></MEMO></STMTTRN>";
    const QByteArray corpoXml = "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>BRL</CURDEF><BANKACCTFROM><BANKID>0001</BANKID>"
                                "<ACCTID>12345-6</ACCTID><ACCTTYPE>CHECKING</ACCTTYPE></BANKACCTFROM><BANKTRANLIST>"
                                "<DTSTART>20260301</DTSTART><DTEND>20260331</DTEND>" +
                                transacoes +
                                "</BANKTRANLIST><LEDGERBAL><BALAMT>500.00</BALAMT><DTASOF>20260331</DTASOF></LEDGERBAL>"
                                "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
    const QByteArray xmlUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                               "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n" +
                               corpoXml;
    QByteArray quebrado = xmlUtf8;
    quebrado.replace("><", ">\r\n<");
    QByteArray sgmlUtf8 = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nENCODING:UTF-8\r\nCHARSET:NONE\r\n\r\n" + corpoXml;
    const struct {
        const char* nome;
        QByteArray dados;
    } casos[] = {
        {"XML 2.x UTF-8 without a mark, one line", xmlUtf8},
        {"XML 2.x UTF-8 with a mark", "\xEF\xBB\xBF" + xmlUtf8},
        {"XML 2.x a tag a line", quebrado},
        {"SGML 1.x declaring UTF-8", sgmlUtf8},
        {"SGML 1.x declaring UNICODE", QByteArray(sgmlUtf8).replace("ENCODING:UTF-8", "ENCODING:UNICODE")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Lido r = le(c.dados);
        ASSERT_TRUE(r.ok) << r.recusa.toStdString();
        EXPECT_EQ(r.leitor.BankID, 1);
        EXPECT_EQ(r.leitor.AccountID, QStringLiteral("12345-6"));
        EXPECT_EQ(r.leitor.DtStart, QStringLiteral("20260301"));
        EXPECT_EQ(r.leitor.FinalBalance, Decimal::fromInt64(500));
        EXPECT_EQ(r.leitor.InitialBalance, Decimal::fromInt64(430));
        ASSERT_EQ(r.leitor.Count(), 2);
        EXPECT_EQ(r.leitor.Get(0).Desc, QString::fromUtf8("JOÃO & FILHOS <PIX> é"));
        EXPECT_EQ(r.leitor.Get(0).Document, QStringLiteral("1044"));
        EXPECT_EQ(r.leitor.Get(1).Document, QStringLiteral("77"));
        EXPECT_EQ(r.leitor.Get(1).Desc, QString());
        EXPECT_EQ(r.leitor.Get(1).Value, -Decimal::fromInt64(30));
    }
    // Without a declaration the text is Windows-1252.
    QByteArray cp1252 = "OFXHEADER:100\r\nDATA:OFXSGML\r\nENCODING:USASCII\r\nCHARSET:1252\r\n\r\n" + corpoXml;
    cp1252.replace("JO\xC3\x83O", "JO\xC3O");
    const Lido r = le(cp1252);
    ASSERT_TRUE(r.ok) << r.recusa.toStdString();
    EXPECT_EQ(r.leitor.Get(0).Desc, QString::fromUtf8("JOÃO & FILHOS <PIX> é"));
}

}  // namespace
