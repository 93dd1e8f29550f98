/*
 * Drives the remittance from database rows to the written bank file and checks bytes, title marks,
 * counters, logs and messages. The Remessa fixture rebuilds one account, its companies and a
 * debtor before each test; titulo adds titles, commit publishes them, gera builds the file and
 * marca and proxima read back what was saved. Questions to the user are answered from the Script
 * queue, so answers must be queued before gera, in the order asked. Tests without the fixture call
 * the writers, the log functions and the model lookup directly. Dates are fixed, so file names and
 * contents can be compared literally.
 */
#include "banking/UnCancelaRemessa.h"
#include "support/Referencias.h"
#include "banking/UnDetalhesCobranca.h"
#include "banking/UnRemessa.h"
#include "banking/UnRemessaBancoBrasil.h"
#include "banking/UnRetorno.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using banking::TituloRemessa;
using platform::Decimal;
using platform::ui::Script;

QString rmtEsp(int n) { return QString(n, QLatin1Char(' ')); }
// Pads on the right and never cuts: a text longer than n comes back whole, because a negative
// count gives no blanks. An expected record then gets too long, which the size checks on the
// records catch.
QString rmtAlfa(const QString& s, int n) { return s + rmtEsp(n - static_cast<int>(s.size())); }
// Needed for expected texts with accents, which would be garbled if read as Latin-1.
QString rmtU(const char* s) { return QString::fromUtf8(s); }

const QDate rmtHoje(2025, 3, 10);  // a Monday

// Latin-1 maps each byte to one character, so offsets in the string are byte offsets in the file.
// A missing file gives a text with its path, which makes the failed comparison explain itself.
QString rmtLeArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<sem arquivo %1>").arg(caminho);
    return QString::fromLatin1(f.readAll());
}

// Account 1 of bank 001, model 1 (agency 1234-5, account 67890-1, agreement
// 1234567, wallet 17, 3 % interest, 2 % fine), held by company 1; company 4
// is a second own company; debtor 2 has two collection addresses; account 2
// is another account of the same bank.
class Remessa : public testsupport::DatabaseSuite {
protected:
    // The base SetUp runs first because the statements below need the open test database. Every
    // test therefore starts with counter 40, no titles and no recorded messages or opened files.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("remessas"));
        QDir programa(platform::programFolder());
        programa.cdUp();
        programa.mkpath(QStringLiteral("Dados"));
        // Rows that refer to others are deleted first: titles, then accounts, addresses and
        // contacts, then people and cities. The inserts go the other way, city and people before
        // addresses and account. Both addresses of debtor 2 are flagged for collection, so a plain
        // join would return each title twice.
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                           " values (1, '001', 'BB CNAB 400 TIPO 7')"),
            QStringLiteral("update or insert into FIX_EDI_INSTRUCOES_COBRANCA values (45, 1, 6, 'Protestar')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (4, 'FILIAL', 'Filial Ltda', 'S', 'J', '44555666000199')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (2, 'João da Silva', 'João da Silva', 'N', 'F', '12345678901')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " DS_COMPLEMENTO, NM_BAIRRO, ST_COBRANCA) values (2, 2, '01310100', 1, 'Rua das Flores', '100', 'ap 3',"
                           " 'Centro', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO,"
                           " ST_COBRANCA) values (3, 2, '01310100', 1, 'Outra Rua', 'Centro', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, DV_AGENCIA, CD_CONTA,"
                           " DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, CD_APLICACAO, CD_CONVENIO_LIDER,"
                           " ST_IMPRIME_BOLETO, PO_JUROS, PO_MULTA, NO_PROX_REMESSA, DS_DIRETORIO_ENVIO, CD_EDI_ESPECIE_TITULO,"
                           " CD_EDI_IDENTIFICACAO) values (1, 'BB COBRANCA', 1, '001', '1234', '5', '67890', '1', 1, '1234567',"
                           " '17', '019', '7654321', 'E', 3, 2, 40, null, '01', 'N')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, NO_PROX_REMESSA)"
                           " values (2, 'OUTRA', 1, '001', 1, 1)"),
        });
        // The folder is bound apart: execute takes plain statements.
        platform::db::exec(shared::mainConnection().IBTransaction,
                           QStringLiteral("update CAD_CONTA set DS_DIRETORIO_ENVIO = :p where ID_CONTA = 1"),
                           {{QStringLiteral("p"), pasta}});
        // Publishes the base data, so that code working in another transaction and the second
        // attachment can see it.
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
        abertos.clear();
        // Records what the program asks the desktop to open instead of opening it, and returns
        // true as if it had worked. The lambda keeps a pointer to this fixture.
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos << u.toLocalFile();
                                     return true;
                                 },
                                 {}});
    }

    void TearDown() override
    {
        // The hook points into this object, so it has to go before the fixture is destroyed; a
        // later open request would otherwise write to a dead list.
        shared::setDesktopHooks({});
        DatabaseSuite::TearDown();
    }

    // Inserts a title of 150,00 on account 1, issued on 01/03/2025, due on 20/03/2025 and waiting
    // to be sent. Extra columns and their values go in as two matching lists, each starting with a
    // comma. The caller has to commit.
    static void titulo(int id, const QString& extra = {}, const QString& valores = {})
    {
        // The agreement and the id padded to ten places form a valid 17-digit number: title 7 gets
        // 12345670000000007. The arg calls fill the lowest markers first, so the id takes %1, the
        // two lists take %2 and %3 together, and the padded id takes %4.
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                             " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO,"
                                             " VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA%2)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-20', 150, 150, 1,"
                                             " 'D%1', '1234567%4'%3)")
                                  .arg(id)
                                  .arg(extra, valores)
                                  .arg(id, 10, 10, QLatin1Char('0'))});
    }
    static void commit() { shared::mainConnection().IBTransaction.commit(); }

    // Reads through a second attachment, so the answer shows what was really committed and not
    // what the main connection still holds open.
    static std::string le(const QString& sql)
    {
        return testsupport::readFromSecondAttachment(databasePath(), sql).toStdString();
    }
    // Joins the send flag and the file number: N/42 is a title sent in file 42, S/0 one that waits
    // and belongs to no file.
    static std::string marca(int id)
    {
        return le(QStringLiteral("select ST_EDI_GERAR_ARQUIVO || '/' || coalesce(NO_EDI_ARQUIVO_COB, 0) from MOV_FINANCEIRO"
                                 " where ID_FINANCEIRO = %1")
                      .arg(id));
    }
    static std::string proxima() { return le(QStringLiteral("select NO_PROX_REMESSA from CAD_CONTA where ID_CONTA = 1")); }

    // A request up to and including today for all companies. The date is given twice, as a value
    // and as the text shown in the log header.
    static banking::PedidoRemessa pedido(int conta = 1)
    {
        banking::PedidoRemessa p;
        p.idConta = conta;
        p.conta = QStringLiteral("BB COBRANCA");
        p.dtFim = rmtHoje;
        p.dtFimTexto = QStringLiteral("10/03/2025");
        p.empresa = QStringLiteral("<Todas>");
        p.hoje = rmtHoje;
        return p;
    }
    // Returns the path of the written file. On success the program still asks about the log, so
    // callers queue an answer first.
    static QString gera(int conta = 1) { return banking::geraRemessa(pedido(conta), {}); }
    // Gives an empty text when nothing was shown, so a failed expectation does not read the back
    // of an empty list.
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }

    // Output folder stored in the account, where both the remittance and its log land.
    QString pasta;
    // Local paths the program asked to open, in order.
    QStringList abertos;
};

TEST_F(Remessa, ArquivoTipo7ComMultaIgualAoLayoutByteAByte)
{
    // Titles up to file 41 already sent; the counter says 40.
    titulo(10, QStringLiteral(", NO_EDI_ARQUIVO_COB"), QStringLiteral(", 40"));
    titulo(11, QStringLiteral(", NO_EDI_ARQUIVO_COB"), QStringLiteral(", 41"));
    // The two older titles are taken out of the selection but keep file numbers 40 and 41. The
    // highest number already sent outweighs the counter's 40, so the next file is 42.
    testsupport::execute({
        QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'N' where ID_FINANCEIRO in (10, 11)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO,"
                       " NO_DOC_COBRANCA, ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1) values (1, 100, 2, 1, 1, 2, -2, 'S',"
                       " '2025-03-01', '2025-03-20', 1234.56, 1234.56, 1, 'A1', '12345670000000042', 45, 5)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO,"
                       " NO_DOC_COBRANCA) values (1, 101, 2, 4, 1, 2, -2, 'S', '2025-03-01', '2025-03-10', 100, 100, 1, 'B2',"
                       " '12345670000000043')"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);  // do not open the log
    const QString caminho = gera();
    // The name holds day, month and the file number: 10, 03 and 42.
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("CH100342.REM")));

    // Literals do not end where fields end. The account's check digit 1 opens the 1000000 piece,
    // followed by six zeros. The date 100325 and the seven-digit file number 0000042 share the
    // piece with the bank's name.
    const QString header = QStringLiteral("01REMESSA01COBRANCA") + rmtEsp(7) + QStringLiteral("1234500067890") +
                           QStringLiteral("1000000") + rmtAlfa(QStringLiteral("EMPRESA"), 30) +
                           QStringLiteral("001BANCODOBRASIL  1003250000042") + rmtEsp(22) + QStringLiteral("7654321") +
                           rmtEsp(258) + QStringLiteral("000001");
    // Debtor block shared by both details. Person type F gives 01, and the 11-digit document is
    // padded with zeros to 14. Name and address lose their accents and go to upper case, and the
    // street comes from address 2, not from the second collection address.
    const QString devedor = QStringLiteral("0100012345678901") + rmtAlfa(QStringLiteral("JOAO DA SILVA"), 37) + rmtEsp(3) +
                            rmtAlfa(QStringLiteral("RUA DAS FLORES, N.100, AP 3"), 40) + rmtAlfa(QStringLiteral("CENTRO"), 12) +
                            QStringLiteral("01310100") + rmtAlfa(QStringLiteral("SAO PAULO"), 15) + QStringLiteral("SP");
    // Detail opening that both titles share: the account holder's document, agency, account and
    // agreement. It names company 1 even for title 101, which belongs to company 4.
    const QString comum = QStringLiteral("7021122233300018112345000678901") + QStringLiteral("1234567");
    // Daily interest is 3 % a month over 30 days: 1234,56 x 0,03 / 30 = 1,2345, written as 123
    // cents. Instruction 45 appears by its bank code 06, and its five days stand near the end as
    // 05.
    const QString det1 = comum + rmtAlfa(QStringLiteral("100"), 25) + QStringLiteral("12345670000000042") +
                         QStringLiteral("0000") + rmtEsp(3) + QStringLiteral(" ") + rmtEsp(3) + QStringLiteral("0190000000") +
                         rmtEsp(5) + QStringLiteral("1701") + rmtAlfa(QStringLiteral("A1"), 10) + QStringLiteral("200325") +
                         QStringLiteral("0000000123456") + QStringLiteral("0010000") + QStringLiteral(" ") +
                         QStringLiteral("01N010325") + QStringLiteral("0600") + QStringLiteral("0000000000123") +
                         QStringLiteral("000000") + QString(39, QLatin1Char('0')) + devedor + rmtEsp(40) +
                         QStringLiteral("05") + QStringLiteral(" ") + QStringLiteral("000002");
    // The fine is a record of its own after each detail. It starts on the day after the due date,
    // 21/03/2025 for a title due on the 20th, and 200 is the 2 % rate with two decimals.
    const QString multa1 = QStringLiteral("5992210325000000000200") + rmtEsp(372) + QStringLiteral("000003");
    // Title 101 belongs to company 4 while the account belongs to company 1. The A in the opening
    // part and the company's name and document at the end mark that difference; the name is taken
    // from NM_PESQUISA, in upper case. Interest is 100 x 0,03 / 30 = 0,10.
    const QString det2 = comum + rmtAlfa(QStringLiteral("101"), 25) + QStringLiteral("12345670000000043") +
                         QStringLiteral("0000") + rmtEsp(3) + QStringLiteral("A") + rmtEsp(3) + QStringLiteral("0190000000") +
                         rmtEsp(5) + QStringLiteral("1701") + rmtAlfa(QStringLiteral("B2"), 10) + QStringLiteral("100325") +
                         QStringLiteral("0000000010000") + QStringLiteral("0010000") + QStringLiteral(" ") +
                         QStringLiteral("01N010325") + QStringLiteral("0000") + QStringLiteral("0000000000010") +
                         QStringLiteral("000000") + QString(39, QLatin1Char('0')) + devedor +
                         rmtAlfa(QStringLiteral("FILIAL LTDA"), 21) + QStringLiteral(" CNPJ44555666000199") + rmtEsp(2) +
                         QStringLiteral(" ") + QStringLiteral("000004");
    const QString multa2 = QStringLiteral("5992110325000000000200") + rmtEsp(372) + QStringLiteral("000005");
    const QString trailer = QStringLiteral("9") + rmtEsp(393) + QStringLiteral("000006");
    // Checks the expected text before the real file, so a wrong width in this test is not mistaken
    // for a fault of the writer.
    for (const QString* r : {&header, &det1, &multa1, &det2, &multa2, &trailer})
        ASSERT_EQ(r->size(), 400);
    const QString esperado = QStringList{header, det1, multa1, det2, multa2, trailer}.join(QStringLiteral("\r\n")) +
                             QStringLiteral("\r\n");
    const QString gravado = rmtLeArquivo(caminho);
    EXPECT_EQ(gravado.toStdString(), esperado.toStdString());
    // Each of the six records is 400 bytes plus CR and LF, and the last one has the line end too.
    EXPECT_EQ(QFileInfo(caminho).size(), 6 * 402);

    EXPECT_EQ(marca(100), "N/42");
    EXPECT_EQ(marca(101), "N/42");
    EXPECT_EQ(le(QStringLiteral("select DT_EDI_REMESSA from MOV_FINANCEIRO where ID_FINANCEIRO = 100")), "10/03/2025");
    // The counter moves on from the number really used, 42, and not from the 40 it held before.
    EXPECT_EQ(proxima(), "43");
    EXPECT_TRUE(QFile::exists(platform::joinPath(pasta, QStringLiteral("CH100342.LOG"))));
    // The file is written under a temporary name first; nothing of that name may stay behind after
    // success.
    EXPECT_FALSE(QFile::exists(caminho + QStringLiteral(".tmp")));
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("Remessa Gerada Com Sucesso")));
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Arquivo ") + platform::joinPath(pasta, QStringLiteral("CH100342.REM"))));
    ASSERT_EQ(abertos.size(), 1);  // the folder, not the log
    EXPECT_TRUE(QFileInfo(abertos[0]).isDir());
}

// The writer on its own: checks and the fields that depend on the account.
TEST(RemessaBancoBrasil, ChecagensECamposPorConta)
{
    banking::ContaRemessa c;
    c.cdBanco = QStringLiteral("001");
    c.idTitular = 1;
    c.cedente = QStringLiteral("1234567");
    c.carteira = QStringLiteral("17");
    c.imprimeBoleto = QStringLiteral("E");
    // A rate of zero suppresses the fine record, so one accepted title gives three records in all.
    c.poMulta = Decimal(0);
    TituloRemessa t;
    t.idFinanceiro = 7;
    t.idEmpresa = 1;
    t.vencto = t.emissao = rmtHoje;
    t.valor = Decimal(10);
    t.docCobranca = QStringLiteral("12345670000000042");
    // Together with the two letters below the street is exactly 40 characters, the full width of
    // its field, which starts at offset 274.
    t.logradouro = QStringLiteral("Avenida Muito Comprida Das Palmeiras X");  // 38 + 2 below
    t.logradouro += QStringLiteral("YZ");
    // The same title with one digit missing from its number. It must be left out and explained in
    // the log without stopping the other title.
    TituloRemessa curto = t;
    curto.idFinanceiro = 8;
    curto.docCobranca = QStringLiteral("1234567000000004");  // 16 digits
    banking::CabecalhoRemessa cab;
    cab.hoje = rmtHoje;
    cab.noArquivo = 7;

    const banking::ArquivoRemessa a = banking::remessaBancoBrasil400Tipo7(c, {t, curto}, cab);
    EXPECT_EQ(a.nome, QStringLiteral("CH100307.REM"));
    ASSERT_EQ(a.registros.size(), 3);  // no fine: header, one detail, trailer
    EXPECT_EQ(a.aceitos, std::vector<int>{7});
    EXPECT_EQ(a.registros[1].mid(274, 40), t.logradouro.left(40).toUpper());
    EXPECT_EQ(a.registros[2].right(6), QStringLiteral("000003"));
    // Twelve header lines, one line for each title, refused ones included, and the two closing
    // lines.
    ASSERT_EQ(a.log.size(), 12 + 2 + 2);
    EXPECT_TRUE(a.log[12].startsWith(QStringLiteral("Documento incluido na remessa")));
    EXPECT_TRUE(a.log[13].startsWith(rmtU("Nosso número fora do padrão")));
    // The total counts accepted titles alone: one, though two were passed in. Offset 26 is where
    // the caption column ends.
    EXPECT_EQ(a.log[15].mid(26, 12), QStringLiteral("  1         "));

    // With B a title may go without a number: it is accepted and its 17 places are filled with
    // zeros. The same rule shows in the selection test, where title 5 appears once the account is
    // set to B.
    c.imprimeBoleto = QStringLiteral("B");
    t.docCobranca.clear();
    const banking::ArquivoRemessa b = banking::remessaBancoBrasil400Tipo7(c, {t}, cab);
    ASSERT_EQ(b.registros.size(), 3);
    EXPECT_EQ(b.registros[1].mid(63, 17), QString(17, QLatin1Char('0')));

    // A wallet with a letter is refused by a check of its own, before any record is built.
    c.carteira = QStringLiteral("A7");
    EXPECT_THROW(banking::verificaCarteiraBancoBrasil(c), platform::SilentAbort);
}

TEST(RemessaLog, CabecalhoLinhasEFechamento)
{
    // Fields are given in the order they are declared, so a field inserted in the struct would
    // shift these values.
    banking::CabecalhoRemessa cab{QStringLiteral("<Todas>"), QStringLiteral("BB"), QStringLiteral("10/03/2025"),
                                  QStringLiteral("BB CNAB 400"), 42, rmtHoje};
    const QStringList h = banking::cabecalhoLogRemessa(cab);
    ASSERT_EQ(h.size(), 12);
    EXPECT_EQ(h[0], rmtU("LOG DO ARQUIVO DE REMESSA PARA COBRANÇA BANCÁRIA"));
    EXPECT_EQ(h[7], rmtU("Nº do Arquivo: 42"));
    EXPECT_EQ(h[8], rmtU("Data da Geração do Arquivo: 10/03/2025"));
    // The column captions have the same width as a title line, 224, so that headings and values
    // stay aligned.
    EXPECT_EQ(h[10].size(), 224);
    EXPECT_TRUE(h[1].isEmpty() && h[5].isEmpty() && h[9].isEmpty() && h[11].isEmpty());

    TituloRemessa t;
    t.documento = QStringLiteral("123");
    // Forty letters that must survive and fifteen that must be cut, to show where the name column
    // ends.
    t.devedorNome = QString(40, QLatin1Char('N')) + QString(15, QLatin1Char('x'));
    t.valor = Decimal::fromSql(QStringLiteral("1234567.8"));
    t.vencto = rmtHoje;
    t.emissao = QDate(2025, 3, 1);
    t.codInstrucao1 = 6;
    t.dias1 = 5;
    const QString l = banking::linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, QStringLiteral("NN"));
    EXPECT_EQ(l.size(), 224);
    // The occurrence takes 62 places and the document 12, so the name starts at 74. After its 40
    // places and two blanks comes the amount, right-aligned in 18.
    EXPECT_EQ(l.mid(74, 40), QString(40, QLatin1Char('N')));
    EXPECT_EQ(l.mid(116, 18), QStringLiteral("      1.234.567,80"));
    EXPECT_EQ(l.mid(136, 24), QStringLiteral("10/03/2025  01/03/2025  "));
    // The first instruction shows code 06 with 05 days. The second one was never set and is
    // printed as 00 and 00, not left blank.
    EXPECT_EQ(l.mid(182, 40), rmtEsp(9) + QStringLiteral("06") + rmtEsp(6) + QStringLiteral("05") + rmtEsp(11) +
                                  QStringLiteral("00") + rmtEsp(6) + QStringLiteral("00"));

    // An occurrence longer than its column is written whole.
    const QString longa = QStringLiteral("Código de protesto da instrução de cobrança fora do padrão do banco ok");
    // Makes sure that the sample is longer than the 62-place column; otherwise the next check
    // would prove nothing.
    ASSERT_GT(longa.size(), 62);
    // The document follows directly, without the usual padding, so the columns of such a line move
    // to the right.
    EXPECT_TRUE(banking::linhaLogRemessa(longa, t, QStringLiteral("NN")).startsWith(longa + QStringLiteral("123 ")));

    const QStringList f = banking::fechamentoLogRemessa(1, Decimal::fromSql(QStringLiteral("1234.56")));
    EXPECT_EQ(f[0], QString(210, QLatin1Char('-')));
    // The count fills ten places. Ten blanks follow, then Valor Total: right-aligned in 54 (42
    // blanks and 12 letters), then the amount right-aligned in 20.
    EXPECT_EQ(f[1], rmtAlfa(rmtU("Qtde de Títulos Aceitos:"), 26) + QStringLiteral("  ") + rmtAlfa(QStringLiteral("1"), 10) +
                        rmtEsp(10) + rmtEsp(42) + QStringLiteral("Valor Total:") + rmtEsp(12) + QStringLiteral("1.234,56"));
}

// The base data gives debtor 2 two collection addresses, so the exact id lists below also show
// that no title comes back twice.
TEST_F(Remessa, SelecaoTomaCadaTituloUmaVez)
{
    titulo(1);                                                                                   // due later: in
    titulo(2, QStringLiteral(", DT_EDI_RETORNO"), QStringLiteral(", '2025-03-05'"));             // returned: never
    titulo(3);                                                                                   // due yesterday: out
    titulo(4);                                                                                   // due today: in
    titulo(5);                                                                                   // no nosso número
    // Payment forms the firm registers: a boleto (NF-e kind 15) is sent, a
    // transfer is not.
    titulo(6);
    titulo(7);
    testsupport::execute({QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (31, 'BOLETO"
                                         " DA LOJA', -84015)"),
                          QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (32, 'TRANSFERENCIA')"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = 31 where ID_FINANCEIRO = 6"),
                          QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = 32 where ID_FINANCEIRO = 7")});
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = '2025-03-09' where ID_FINANCEIRO = 3"),
                          QStringLiteral("update MOV_FINANCEIRO set DT_VENCTO = '2025-03-10' where ID_FINANCEIRO = 4"),
                          QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '' where ID_FINANCEIRO = 5")});
    commit();
    const auto ids = [](const std::vector<TituloRemessa>& ts) {
        std::vector<int> r;
        for (const auto& t : ts)
            r.push_back(t.idFinanceiro);
        return r;
    };
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    // Title 1 is due on 20/03 and still passes a limit of 10/03, so the limit is not applied to
    // the due date. Title 5 is missing because the account is set to E and the title has no
    // number.
    EXPECT_EQ(ids(banking::selecionaTitulosRemessa(tr, 1, rmtHoje, 0, rmtHoje)), (std::vector<int>{1, 4, 6}));
    testsupport::execute({QStringLiteral("update CAD_CONTA set ST_IMPRIME_BOLETO = 'B' where ID_CONTA = 1")});
    EXPECT_EQ(ids(banking::selecionaTitulosRemessa(tr, 1, rmtHoje, 0, rmtHoje)), (std::vector<int>{1, 4, 5, 6}));
    // The fourth argument restricts the company, where zero means all. These titles belong to
    // company 1, so company 4 gets none.
    EXPECT_EQ(ids(banking::selecionaTitulosRemessa(tr, 1, rmtHoje, 4, rmtHoje)), std::vector<int>{});
}

TEST_F(Remessa, Numeracao)
{
    // The name has room for two digits of the number: 123 ends in 23. Files 23 and 123 of the same
    // day would share a name.
    for (const auto& [numero, nome] : std::vector<std::pair<int, const char*>>{{7, "CH100307.REM"}, {123, "CH100323.REM"}})
        EXPECT_EQ(banking::nomeArquivoRemessa(rmtHoje, numero, QStringLiteral("REM")), QLatin1String(nome));

    // No number set and nothing ever sent: file 1, and the user is told.
    titulo(1);
    testsupport::execute({QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = null where ID_CONTA = 1")});
    commit();
    // Two questions come up, so two answers are queued: the first accepts number 1, the second
    // declines to open the log. In the other order the generation would stop at the first
    // question.
    Script::queueAnswer(platform::ui::Yes);
    Script::queueAnswer(platform::ui::No);
    gera();
    // The notice about the number comes first, so it is read from the front; later messages follow
    // it.
    EXPECT_EQ(Script::shown().front().text,
              rmtU("Não foi informado o numero de sequência do arquivo de remessa. Será utilizado o numero 1"));
    EXPECT_EQ(marca(1), "N/1");
    EXPECT_EQ(proxima(), "2");

    // A model without a writer.
    titulo(2);
    testsupport::execute({QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 11 where ID_CONTA = 1")});
    commit();
    EXPECT_THROW(gera(), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem().toStdString(), rmtU("Não existe modelo de remessa para este modelo de cobrança.\rPara gerar a remessa deste banco"
                                     " escolha no cadastro da conta corrente o modelo de cobrança \"BB CNAB 400 TIPO 7\" ou \"Banco do Brasil - convênio de 6"
                                     " posições\".").toStdString());
    // The refusal comes before anything is saved, so title 2 still waits to be sent.
    EXPECT_EQ(marca(2), "S/0");
    // Itaú's model without a remittance names the one that has it; a
    // model of no bank names none.
    EXPECT_EQ(banking::mensagemModeloSemRemessa(7),
              rmtU("Não existe modelo de remessa para este modelo de cobrança.\rPara gerar a remessa deste banco escolha no"
                   " cadastro da conta corrente o modelo de cobrança \"Itaú - carteira escritural\"."));
    // With no model to suggest, the second sentence is dropped and so is the full stop of the
    // first.
    EXPECT_EQ(banking::mensagemModeloSemRemessa(14), rmtU("Não existe modelo de remessa para este modelo de cobrança"));

    // Bank 748: nine files today allow a tenth, ten do not.
    for (int n = 1; n <= 9; ++n)
        titulo(200 + n, QStringLiteral(", NO_EDI_ARQUIVO_COB, DT_EDI_REMESSA"), QStringLiteral(", %1, '2025-03-10'").arg(100 + n));
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    EXPECT_EQ(banking::remessasDoDia(tr, 1, rmtHoje), 10);  // file 1 of today and the nine above
    EXPECT_FALSE(banking::remessaDoDiaPermitida(10));
    testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO where ID_FINANCEIRO = 209")});
    // Without title 209 its file 109 disappears from the count, which falls from ten to nine and
    // lets one more file through.
    EXPECT_TRUE(banking::remessaDoDiaPermitida(banking::remessasDoDia(tr, 1, rmtHoje)));
}

// Goes through the refusals first and the successful cancellation last, checking after the
// refusals that the titles still belong to file 42.
TEST_F(Remessa, CancelamentoLiberaOsTitulosDoArquivo)
{
    titulo(1);
    titulo(2);
    testsupport::execute({QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = 42 where ID_CONTA = 1")});
    commit();
    Script::queueAnswer(platform::ui::No);
    gera();
    EXPECT_EQ(marca(1), "N/42");
    // Suggests the file to cancel for the account, here the one just generated.
    EXPECT_EQ(banking::numeroParaCancelamento(shared::mainConnection().IBTransaction, 1), 42);

    // File 42 exists, but for account 1. The search takes the account into account, so another
    // account of the same bank cannot release its titles.
    EXPECT_THROW(banking::cancelaRemessa(2, QStringLiteral("42"), rmtHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), rmtU("Arquivo para cancelamento não encontrado"));
    // The number arrives as typed text. Anything that is not a plain number is refused, and the
    // titles keep their marks.
    EXPECT_THROW(banking::cancelaRemessa(1, QStringLiteral("42 or 1=1"), rmtHoje), platform::SilentAbort);
    EXPECT_EQ(marca(1), "N/42");

    // A return code on one title of the file is enough to block the cancellation of the whole
    // file, including title 1, which has none.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set CD_EDI_RETORNO = '06' where ID_FINANCEIRO = 2")});
    commit();
    EXPECT_THROW(banking::cancelaRemessa(1, QStringLiteral("42"), rmtHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), rmtU("Cancelamento não permitido. Arquivo já processado pelo banco"));
    EXPECT_EQ(marca(1), "N/42");

    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set CD_EDI_RETORNO = null where ID_FINANCEIRO = 2")});
    commit();
    banking::cancelaRemessa(1, QStringLiteral("42"), rmtHoje);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo cancelado com sucesso."));
    // Both titles wait again, with file number and sending date cleared, so the next generation
    // picks them up.
    EXPECT_EQ(marca(1), "S/0");
    EXPECT_EQ(marca(2), "S/0");
    EXPECT_EQ(le(QStringLiteral("select coalesce(DT_EDI_REMESSA, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = 1")), "nulo");
    // After the release no title carries number 42, so a second cancellation finds nothing.
    EXPECT_THROW(banking::cancelaRemessa(1, QStringLiteral("42"), rmtHoje), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), rmtU("Arquivo para cancelamento não encontrado"));

    Script::queueAnswer(platform::ui::No);
    gera();
    // The cancelled number is not used again: the counter stayed at 43 and the same titles go out
    // in a new file.
    EXPECT_EQ(marca(1), "N/43");
}

TEST_F(Remessa, FalhaNaGravacaoNaoMarcaEConcorrenteNaoRepeteTitulo)
{
    titulo(1);
    commit();
    // A folder in the way of the temporary file: the write fails.
    QDir().mkpath(platform::joinPath(pasta, QStringLiteral("CH100340.REM.tmp")));
    EXPECT_THROW(gera(), platform::SilentAbort);
    // The titles and the counter keep their values because the file has to be written before they
    // are marked. Marked first, a title would count as sent though no file holds it.
    EXPECT_EQ(marca(1), "S/0");
    EXPECT_EQ(proxima(), "40");
    EXPECT_FALSE(QFile::exists(platform::joinPath(pasta, QStringLiteral("CH100340.REM"))));
    // Clears the obstacle, since the second half of the test writes the same file 40.
    QDir(platform::joinPath(pasta, QStringLiteral("CH100340.REM.tmp"))).removeRecursively();

    // Two workstations built the same file; the second to save is refused.
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    // Takes the steps of gera apart, loading, selecting, building and saving, so that the same
    // built file can be saved twice as two workstations would do.
    const banking::ContaRemessa conta = banking::carregaContaRemessa(tr, 1);
    const auto titulos = banking::selecionaTitulosRemessa(tr, 1, rmtHoje, 0, rmtHoje);
    banking::CabecalhoRemessa cab;
    cab.hoje = rmtHoje;
    cab.noArquivo = 40;
    const banking::ArquivoRemessa a = banking::remessaBancoBrasil400Tipo7(conta, titulos, cab);
    banking::gravaRemessa(conta, 40, a, rmtHoje);
    // The title was marked by the first save and no longer waits, so the second save is refused.
    // The counter ends at 41 and not at 42.
    EXPECT_THROW(banking::gravaRemessa(conta, 40, a, rmtHoje), platform::SilentAbort);
    EXPECT_EQ(marca(1), "N/40");
    EXPECT_EQ(proxima(), "41");
}

// A debtor without a neighbourhood stops the generation before a number is taken. The update
// clears both addresses, so it does not matter which one the selection uses.
TEST_F(Remessa, ClienteSemBairroParaAntesDeNumerar)
{
    titulo(1);
    testsupport::execute({QStringLiteral("update CAD_END_PESSOA set NM_BAIRRO = null where ID_PESSOA = 2")});
    commit();
    EXPECT_THROW(gera(), platform::SilentAbort);
    ASSERT_EQ(abertos.size(), 1);
    // The user gets a list of the debtors to correct in place of the remittance, and that list is
    // the one thing opened.
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("TXT/Clientes sem bairro.txt")));
    // One heading and one line for the debtor, although there are two addresses. Documents are
    // padded to 14 places and, unlike in the bank file, the name keeps its accents and lower case.
    EXPECT_EQ(rmtLeArquivo(abertos[0]), rmtAlfa(QStringLiteral("CNPJ/CPF"), 14) + QStringLiteral("     Nome\r\n") +
                                            rmtAlfa(QStringLiteral("12345678901"), 14) + QStringLiteral("     ") +
                                            rmtAlfa(rmtU("João da Silva"), 40) + QStringLiteral("\r\n"));
    EXPECT_EQ(marca(1), "S/0");
    EXPECT_EQ(proxima(), "40");
}

TEST_F(Remessa, ContaDoModelo2GeraDetalhesTipo1)
{
    titulo(1);
    titulo(2);
    // Only title 1 gets a number in model 2's form, eleven digits and a check digit; title 2 keeps
    // the form titulo gives it.
    testsupport::execute({
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 2 where ID_CONTA = 1"),
        QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '12345678901-5' where ID_FINANCEIRO = 1"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString caminho = gera();
    // Skipping empty parts drops the piece after the last line end, so the count is the number of
    // records.
    const QStringList linhas = rmtLeArquivo(caminho).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Title 2 keeps a nosso número of 17 characters: out of the type 1 layout.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[1].startsWith(QLatin1Char('1')));
    // The eleven digits and the check digit stand together in twelve places, without the hyphen of
    // the stored number.
    EXPECT_EQ(linhas[1].mid(62, 12), QStringLiteral("123456789015"));
    EXPECT_EQ(marca(1), "N/40");
    // A refused title is not marked, so it goes into a later file once its number is put right.
    EXPECT_EQ(marca(2), "S/0");
}

TEST_F(Remessa, ContaDoModelo15GeraCnab240DaCaixa)
{
    // The title's own kind, acceptance, charges and reductions and the
    // account's transmission code reach the file from the database.
    titulo(1);
    titulo(2);
    // NO_PROXIMO_NUM is filled because an account without it may be stopped with a question, as
    // the test on the missing variable part shows for model 4. The account keeps kind 01 and
    // acceptance N, so values read from the wrong place would show.
    testsupport::execute({
        QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                       " values (15, '104', 'CAIXA SIGCB')"),
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 15, CD_BANCO = '104', CD_CEDENTE = '654321', CD_CARTEIRA = '1',"
                       " CD_TRANSMISSAO = 'TRANS01', NO_PROXIMO_NUM = 1 where ID_CONTA = 1"),
        QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '14000000001000123-4', VL_OUTROS = 10, VL_DESCONTO = 1.5,"
                       " VL_IRRF = 2, CD_EDI_ESPECIE_TITULO = '04', CD_EDI_IDENTIFICACAO = 'A' where ID_FINANCEIRO = 1"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString caminho = gera();
    const QStringList linhas = rmtLeArquivo(caminho).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Title 2 keeps a nosso número of 17 characters: out of the layout.
    ASSERT_EQ(linhas.size(), 7);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 240);
    EXPECT_EQ(linhas[0].mid(191, 20), rmtAlfa(QStringLiteral("TRANS01"), 20));
    // The leading 14 and the check digit are left out of this field: 14000000001000123-4 gives
    // 000000001000123.
    EXPECT_EQ(linhas[2].mid(42, 15), QStringLiteral("000000001000123"));
    // The title's own 04 and A win over the account's 01 and N.
    EXPECT_EQ(linhas[2].mid(106, 3), QStringLiteral("04A"));
    // Discount and withheld tax go in as one reduction: 1,50 + 2,00 = 3,50, or 350 cents.
    EXPECT_EQ(linhas[4].mid(26, 15), QStringLiteral("000000000000350"));
    // Batch total: 150,00 of the document and 10,00 of other charges.
    EXPECT_EQ(linhas[5].mid(17, 29), QStringLiteral("00000500000100000000000016000"));
    EXPECT_EQ(marca(1), "N/40");
    EXPECT_EQ(marca(2), "S/0");
}

TEST_F(Remessa, ContaDoModelo12GeraCnab240DoSantander)
{
    titulo(1);
    // The stored number is 13 plain digits, check digit included, with no hyphen and no wallet, as
    // model 12 keeps it.
    testsupport::execute({
        QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                       " values (12, '033', 'SANTANDER')"),
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 12, CD_BANCO = '033', CD_TRANSMISSAO = '345600001304567',"
                       " NO_PROXIMO_NUM = 1 where ID_CONTA = 1"),
        QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '0000000012347',"
                       " DS_EDI_INSTRUCOES_COBRANCA = 'Não receber após o vencimento' where ID_FINANCEIRO = 1"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QStringList linhas = rmtLeArquivo(gera()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0].left(8), QStringLiteral("03300000"));
    // The transmission code goes to the file header as it stands in the account, without padding
    // since it fills all 15 places.
    EXPECT_EQ(linhas[0].mid(32, 15), QStringLiteral("345600001304567"));
    // The instruction text follows the same rule as the names: accents removed, upper case, blanks
    // up to 40.
    EXPECT_EQ(linhas[4].mid(99, 40), rmtAlfa(QStringLiteral("NAO RECEBER APOS O VENCIMENTO"), 40));
    EXPECT_EQ(marca(1), "N/40");
}

}  // namespace

namespace {

// The model-9 file of the generation screen, byte for byte against the
// stored reference (written on 10/03/2025, file 40, fine 2 %).
TEST_F(Remessa, ContaItauGeraArquivoIgualAReferencia)
{
    // The three titles differ where the layout can differ: 100 has a discount and a protest
    // instruction, 101 belongs to company 4, and 102 has a number without wallet and check digit,
    // which the layout cannot take.
    testsupport::execute({
        QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                       " values (9, '341', 'ITAU CNAB 400')"),
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 9, CD_BANCO = '341', CD_AGENCIA = '0123', CD_CONTA = '45678',"
                       " DV_CONTA = '9', CD_CARTEIRA = '109', NO_PROXIMO_NUM = 1 where ID_CONTA = 1"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " VL_DESCONTO, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA, ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1)"
                       " values (1, 100, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-20', 1234.56, 1234.56, 5, 1, 'A1',"
                       " '109/00000100-7', 45, 5)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA) values (1, 101, 2, 4, 1, 2, -2, 'S', '2025-03-01', '2025-03-10',"
                       " 100, 100, 1, 'B2', '109/00000101-5')"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA) values (1, 102, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-10',"
                       " 100, 100, 1, 'C3', '00000102')"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString caminho = gera();
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("CH100340.REM")));
    // One refused title changes the closing message, yet the file is written with the other two
    // and the number is used up.
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("Houveram problemas")));
    EXPECT_EQ(marca(100), "N/40");
    EXPECT_EQ(marca(101), "N/40");
    EXPECT_EQ(marca(102), "S/0");
    EXPECT_EQ(proxima(), "41");

    // The path is taken from the source tree, not from the output folder, so the two files of the
    // same name are not confused.
    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/banking/itau/CH100340.REM");
    QFile f(referencia);
    // An ASSERT, because comparing with an unopened reference would report a difference in every
    // byte instead of the missing file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: " << referencia.toStdString();
    QFile gravado(caminho);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_EQ(gravado.readAll().toStdString(), f.readAll().toStdString()) << "written: " << caminho.toStdString();
    const QString log = rmtLeArquivo(platform::joinPath(pasta, QStringLiteral("CH100340.LOG")));
    // This model closes its log with a rule of 222 dashes, where model 1 uses 210.
    EXPECT_TRUE(log.contains(QString(222, QLatin1Char('-'))));
    EXPECT_TRUE(log.contains(rmtU("Nosso número fora do padrão")));
}

}  // namespace

namespace {

// The model-4 file of the generation screen against the stored reference
// (written on 10/03/2025, file 40, fine 2 %, the account's instruction text).
TEST_F(Remessa, ContaBradescoGeraArquivoIgualAReferencia)
{
    // Title 100 fills the title's own bank, agency and account columns as well as kind and
    // acceptance. Title 101 leaves them null, so the reference covers both the filled and the
    // empty form.
    testsupport::execute({
        QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                       " values (4, '237', 'BRADESCO CNAB 400')"),
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 4, CD_BANCO = '237', CD_AGENCIA = '1234', CD_CONTA = '76543',"
                       " DV_CONTA = '2', CD_CARTEIRA = '09', CD_CEDENTE = '4567890', NO_PROXIMO_NUM = 57,"
                       " DS_INSTRUCAO_COB = 'Nao receber apos 30 dias' where ID_CONTA = 1"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA, CD_EDI_ESPECIE_TITULO, CD_EDI_IDENTIFICACAO, CD_EDI_BANCO,"
                       " CD_EDI_AGENCIA, CD_EDI_CONTA, DV_EDI_CONTA) values (1, 100, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-20',"
                       " 1234.56, 1234.56, 1, '1234/1', '09/00000000123-4', '01', 'N', '237', '321', '98765', '7')"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA) values (1, 101, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-10',"
                       " 100, 100, 1, 'B2', '09/00000000124-2')"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString caminho = gera();
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("CH100340.REM")));
    EXPECT_EQ(marca(100), "N/40");
    EXPECT_EQ(marca(101), "N/40");
    // Neither title was refused, and the counter moves by one for the file, not by one for each
    // title.
    EXPECT_EQ(proxima(), "41");

    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/banking/bradesco/CH100340.REM");
    QFile f(referencia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: " << referencia.toStdString();
    QFile gravado(caminho);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_EQ(gravado.readAll().toStdString(), f.readAll().toStdString()) << "written: " << caminho.toStdString();
}

}  // namespace

namespace {

// The model-13 file of the generation screen against the stored reference
// (written on 10/03/2025, file 40, fine 2 %, a title's note with a line break).
TEST_F(Remessa, ContaCaixa400GeraArquivoIgualAReferencia)
{
    // The note is built with ascii_char(13) and ascii_char(10), so the title really holds a CR and
    // LF. The title belongs to company 4, which is not the account's holder.
    testsupport::execute({
        QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                       " values (13, '104', 'CAIXA CNAB 400')"),
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 13, CD_BANCO = '104', CD_CARTEIRA = '14', CD_CEDENTE = '123456',"
                       " CD_TRANSMISSAO = 'ABC1234', NO_PROXIMO_NUM = 1 where ID_CONTA = 1"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA, CD_EDI_ESPECIE_TITULO, CD_EDI_IDENTIFICACAO, DS_OBSERVACAO)"
                       " values (1, 100, 2, 4, 1, 2, -2, 'S', '2025-03-01', '2025-03-20', 1000, 1000, 1, 'A1', '0000000100-7', '01',"
                       " 'N', 'linha um' || ascii_char(13) || ascii_char(10) || 'linha dois')"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString caminho = gera();
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("CH100340.REM")));
    EXPECT_EQ(marca(100), "N/40");

    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/banking/caixa400/CH100340.REM");
    QFile f(referencia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: " << referencia.toStdString();
    QFile gravado(caminho);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    // The content is kept in a variable because readAll leaves the file at its end; a second call
    // would return nothing for the size check.
    const QByteArray dados = gravado.readAll();
    EXPECT_EQ(dados.toStdString(), f.readAll().toStdString()) << "written: " << caminho.toStdString();
    // Header, one detail and trailer at 402 bytes each. A line break copied from the note into the
    // record would break this layout, since readers split the file at CR and LF.
    EXPECT_EQ(dados.size(), 3 * 402);
}

}  // namespace

namespace {

// The model-21 file of the generation screen against the stored reference
// (written on 10/03/2025, file 40, fine 2 %).
TEST_F(Remessa, ContaUniprimeGeraArquivoIgualAReferencia)
{
    // The number has eight digits between wallet and check digit, and the title still goes out.
    // Instruction 45 is given with five days, and the account supplies a text of its own.
    testsupport::execute({
        QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                       " values (21, '099', 'UNIPRIME CNAB 400')"),
        QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 21, CD_BANCO = '099', CD_AGENCIA = '0001', CD_CONTA = '123456',"
                       " DV_CONTA = '7', CD_CARTEIRA = '09', CD_CEDENTE = '778899', NO_PROXIMO_NUM = 1,"
                       " DS_INSTRUCAO_COB = 'Nao receber apos o vencimento' where ID_CONTA = 1"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                       " ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA, CD_EDI_ESPECIE_TITULO, ID_EDI_INSTRUCOES_COBRANCA_1,"
                       " NO_EDI_DIAS_INSTRUCAO_1) values (1, 100, 2, 1, 1, 2, -2, 'S', '2025-03-01', '2025-03-20', 1000, 1000, 1,"
                       " 'A1', '09/12345678-9', '01', 45, 5)"),
    });
    commit();
    Script::queueAnswer(platform::ui::No);
    const QString caminho = gera();
    // Checked apart from the bytes: a title that was refused would leave S/0 here and point to the
    // cause sooner than the file comparison.
    EXPECT_EQ(marca(100), "N/40");

    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/banking/uniprime/CH100340.REM");
    QFile f(referencia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: " << referencia.toStdString();
    QFile gravado(caminho);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_EQ(gravado.readAll().toStdString(), f.readAll().toStdString()) << "written: " << caminho.toStdString();
}

}  // namespace

// One lookup by model finds the writers and return parsers of both layouts,
// with the bank whose occurrence codes each return reads.
// Each model's log closes with its own rule and totals line, also when no
// title is accepted: the length of the rule, the blanks between the count
// and "Valor Total:", the width that caption is right-aligned in, and the
// count's caption.
TEST(RemessaModelos, FechamentoDoLogDeCadaEscritor)
{
    struct Caso {
        int modelo;
        // Widths in characters. valorTotal includes the 12 letters of the caption itself, so 54
        // means 42 blanks before it.
        int tracos, brancos, valorTotal;
        const char* quantidade;
    };
    // The captions differ too: models 17 and 18 leave out the word for accepted. A writer that
    // changes its closing lines needs its row changed here.
    const Caso casos[] = {
        {1, 210, 10, 54, "Qtde de Títulos Aceitos:"},  {2, 210, 10, 54, "Qtde de Títulos Aceitos:"},
        {3, 210, 10, 54, "Qtde de Títulos Aceitos:"},  {4, 210, 10, 54, "Qtde de Títulos Aceitos:"},
        {5, 210, 10, 54, "Qtde de Títulos Aceitos:"},  {8, 210, 10, 54, "Qtde de Títulos Aceitos:"},
        {9, 222, 10, 66, "Qtde de Títulos Aceitos:"},  {10, 210, 10, 54, "Qtde de Títulos Aceitos:"},
        {12, 223, 22, 54, "Qtde de Títulos Aceitos:"}, {13, 223, 22, 54, "Qtde de Títulos Aceitos:"},
        {15, 222, 10, 66, "Qtde de Títulos Aceitos:"}, {16, 223, 22, 54, "Qtde de Títulos Aceitos:"},
        {17, 223, 22, 54, "Qtde de Títulos:"},         {18, 223, 22, 54, "Qtde de Títulos:"},
        {19, 223, 22, 54, "Qtde de Títulos Aceitos:"}, {20, 223, 22, 54, "Qtde de Títulos Aceitos:"},
        {21, 210, 10, 54, "Qtde de Títulos Aceitos:"},
    };
    // One account serves every writer, with bank 001 even for models of other banks; the closing
    // lines do not depend on it.
    banking::ContaRemessa conta;
    conta.idConta = 1;
    conta.cdBanco = QStringLiteral("001");
    conta.agencia = QStringLiteral("1234");
    conta.conta = QStringLiteral("56789");
    conta.dvConta = QStringLiteral("0");
    conta.carteira = QStringLiteral("17");
    conta.cedente = QStringLiteral("12345");
    conta.convenioLider = QStringLiteral("1234567");
    conta.imprimeBoleto = QStringLiteral("E");
    conta.nmTitular = QStringLiteral("TITULAR");
    conta.cnpjTitular = QStringLiteral("12345678000199");
    conta.tpTitular = QStringLiteral("J");
    // The time of day is set here as well, so nothing in the header depends on the clock.
    const banking::CabecalhoRemessa cab{QStringLiteral("<Todas>"), QStringLiteral("CONTA"), QStringLiteral("10/03/2025"),
                                        QStringLiteral("MODELO"), 7, rmtHoje, QTime(10, 0)};
    for (const Caso& c : casos) {
        // The lookup returns a callable that may be empty. Calling an empty one would throw, hence
        // the ASSERT before its use.
        const auto escritor = banking::escritorRemessa(c.modelo);
        ASSERT_TRUE(escritor) << c.modelo;
        // Called without titles: the writer must still close the log, with a count of 0 and a
        // total of 0,00.
        const banking::ArquivoRemessa a = escritor(conta, {}, cab);
        // The rule is read two places from the end, so a shorter log would be indexed out of
        // range.
        ASSERT_GE(a.log.size(), 2) << c.modelo;
        EXPECT_EQ(a.log[a.log.size() - 2], QString(c.tracos, QLatin1Char('-'))) << c.modelo;
        // For model 12 this gives the caption in 26 places, two blanks, the count in ten, 22
        // blanks, 42 more before Valor Total: and the amount right-aligned in 20.
        const QString totais = rmtAlfa(rmtU(c.quantidade), 26) + QStringLiteral("  ") + rmtAlfa(QStringLiteral("0"), 10) +
                               rmtEsp(c.brancos) + rmtEsp(c.valorTotal - 12) + QStringLiteral("Valor Total:") + rmtEsp(16) +
                               QStringLiteral("0,00");
        EXPECT_EQ(a.log.last().toStdString(), totais.toStdString()) << c.modelo;
    }
}

TEST(RemessaModelos, EscritoresERetornosPorModelo)
{
    for (int modelo : {1, 2, 3, 4, 9, 12, 13, 15, 17, 18, 21})
        EXPECT_TRUE(banking::escritorRemessa(modelo)) << modelo;
    // An unknown model gives an empty writer, which the caller can test, and not an exception.
    EXPECT_FALSE(banking::escritorRemessa(99));

    // Several models share a bank, so the bank alone cannot choose the parser: 001 has models 1
    // and 2, 104 has 13 and 15.
    const std::pair<int, const char*> retornos[] = {{1, "001"}, {2, "001"}, {3, "399"}, {4, "237"}, {9, "341"},
                                                     {12, "033"}, {13, "104"}, {15, "104"}, {21, "099"}};
    for (const auto& [modelo, banco] : retornos) {
        EXPECT_TRUE(banking::modeloComRetorno(modelo)) << modelo;
        EXPECT_EQ(banking::bancoDoModelo(modelo), QLatin1String(banco)) << modelo;
    }
    // These two can send but not read returns. Their bank is empty here although escritorRemessa
    // knows both models, so bancoDoModelo cannot be used to learn the bank of any model.
    for (int modelo : {17, 18}) {
        EXPECT_FALSE(banking::modeloComRetorno(modelo)) << modelo;
        EXPECT_TRUE(banking::bancoDoModelo(modelo).isEmpty()) << modelo;
    }
}

namespace {

// The CNAB 240 files of the generation screen (models 15, 12, 17 and 18),
// byte for byte against the stored references: written on 10/03/2025,
// file 40, the account's 3 % interest and 2 % fine, one title of 150,00
// with an instruction text.
TEST_F(Remessa, ContasCnab240GeramArquivosIguaisAsReferencias)
{
    struct Caso {
        int modelo;
        const char* banco;
        const char* pasta;
        const char* conta;  // the account's settings of the model
        const char* nosso;
        int registros;
    };
    // The settings are spliced into the set clause as its last part, so a row needs
    // comma-separated assignments without a comma at the end. The account is not rebuilt between
    // rows: TP_COBRANCA set for model 12 is still there for 17 and 18, so changing the order of
    // the rows may change the files.
    const Caso casos[] = {
        {15, "104", "caixa240", "CD_CEDENTE = '654321', CD_CARTEIRA = '1', CD_TRANSMISSAO = 'TRANS01'", "14000000001000123-4", 7},
        {12, "033", "santander240", "CD_AGENCIA = '3456', DV_AGENCIA = '7', CD_CONTA = '1304567', DV_CONTA = '8',"
                                    " CD_TRANSMISSAO = '345600001304567', TP_COBRANCA = '5'",
         "0000000012347", 7},
        {17, "756", "sicoob240", "CD_AGENCIA = '3069', DV_AGENCIA = null, CD_CONTA = '123456', DV_CONTA = '7', CD_CARTEIRA = '1',"
                                 " CD_APLICACAO = '01'",
         "12345678", 8},
        {18, "085", "ailos240", "CD_AGENCIA = '0101', DV_AGENCIA = '5', CD_CONTA = '123456', DV_CONTA = '7', CD_CARTEIRA = '1',"
                                " CD_APLICACAO = '01', CD_CONVENIO_LIDER = '123456'",
         "12345678901234567", 8},
    };
    for (const Caso& c : casos) {
        // All four cases share one fixture, so each round removes the titles of the previous one
        // and puts the counter back to 40. A title left from file 40 would push the next number to
        // 41 and change both the name and the contents.
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                           " values (%1, '%2', 'CNAB 240 %2')")
                .arg(c.modelo)
                .arg(QLatin1String(c.banco)),
            QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = %1, CD_BANCO = '%2', NO_PROX_REMESSA = 40, NO_PROXIMO_NUM = 1, %3"
                           " where ID_CONTA = 1")
                .arg(c.modelo)
                .arg(QLatin1String(c.banco), QLatin1String(c.conta)),
        });
        titulo(1);
        // Replaces the 17-digit number that titulo writes with one in the form the model accepts;
        // this has to come after the insert.
        testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '%1', DS_EDI_INSTRUCOES_COBRANCA ="
                                             " 'Não receber após o vencimento' where ID_FINANCEIRO = 1")
                                  .arg(QLatin1String(c.nosso))});
        commit();
        // Every round writes CH100340.REM into the same folder. Emptying it makes sure that the
        // file read below comes from this round.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        Script::queueAnswer(platform::ui::No);
        const QString caminho = gera();
        EXPECT_EQ(marca(1), "N/40") << c.modelo;
        QFile gravado(caminho);
        ASSERT_TRUE(gravado.open(QIODevice::ReadOnly)) << c.modelo << ": " << caminho.toStdString();
        const QByteArray dados = gravado.readAll();
        // Each record is 240 bytes plus CR and LF. One title gives seven records for models 15 and
        // 12, and eight for 17 and 18.
        EXPECT_EQ(dados.size(), c.registros * 242) << c.modelo;
        const QString referencia =
            testsupport::caminhoFonte("/tests/fixtures/banking/") + QLatin1String(c.pasta) + QLatin1Char('/') + QFileInfo(caminho).fileName();
        QFile f(referencia);
        // The message also gives the path of the file just written, which helps to find it when a
        // reference is missing.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: " << referencia.toStdString() << " (written: "
                                                 << caminho.toStdString() << ")";
        EXPECT_EQ(dados.toStdString(), f.readAll().toStdString()) << "written: " << caminho.toStdString();
    }
}

// An account whose boletos the firm prints and without the nosso número's
// variable part is told to fill that part, not the file's sequence.
TEST_F(Remessa, SemParteVariavelDoNossoNumeroPedeEssaParte)
{
    // Sets the variable part to null on purpose, while the account's E from the base data stays in
    // force.
    testsupport::execute({QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                                         " values (4, '237', 'BRADESCO CNAB 400')"),
                          QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = 4, CD_BANCO = '237', NO_PROXIMO_NUM = null"
                                         " where ID_CONTA = 1")});
    titulo(1);
    commit();
    // The message ends in a question, so an answer is needed. No declines the update and the
    // generation aborts.
    Script::queueAnswer(platform::ui::No);
    EXPECT_THROW(gera(), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), rmtU("Informe a parte variável do nosso número no cadastro desta Conta Corrente, na aba de Boleto"
                                     " Bancário.\rAtualizar agora?"));
}

// Sicoob's and Ailos' accounts are offered their own protest instruction,
// and the writers protest with it.
TEST_F(Remessa, InstrucoesDeProtestoDoSicoobEDaAilos)
{
    // The three accounts have a bank but no collection model, so their instructions must be found
    // through the bank.
    testsupport::execute({QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (7, 'SICOOB', 1, '756')"),
                          QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (8, 'AILOS', 1, '085')"),
                          QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (9, 'SICREDI', 1, '748')")});
    // The lookup below runs in a transaction of its own, which would not see these accounts before
    // a commit.
    commit();
    // Ends in a rollback, since the test only reads through it.
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    // Returns the id of the instruction named exactly Protestar, or 0 when the account is offered
    // none, which then fails the comparison with a clear value.
    const auto protesto = [&tr](int conta) {
        for (const banking::InstrucaoCobranca& i : banking::instrucoesDaConta(tr, conta))
            if (i.descricao == QLatin1String("Protestar"))
                return i.id;
        return 0;
    };
    // The fixture does not insert these ids; it adds instruction 45 alone. Different ids for three
    // banks show that they do not share one protest instruction.
    EXPECT_EQ(protesto(7), 167);
    EXPECT_EQ(protesto(8), 168);
    EXPECT_EQ(protesto(9), 146);  // Sicredi keeps its own: code 1, the protest code that asks the protest
}

}  // namespace
