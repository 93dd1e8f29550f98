/*
 * Builds 240-column bank return records by column number, runs them against titles in a test
 * database, and compares the stored titles and the run's log with the expected text. Small
 * builders make the T and U segments of the two layouts, and the fixture clears and refills the
 * accounts, inserts titles and reads them back as one string. A test normally inserts its titles,
 * commits, assembles the lines in file order and calls roda, which loads the occurrence table
 * before it runs the return. Line order matters, because a U completes the T just before it and
 * messages quote line numbers counted from 1. Two tests go another way: one through a real file on
 * disk, the other through a request that also credits the account.
 */
#include "banking/UnRetornoCaixa240.h"
#include "support/Referencias.h"
#include "banking/UnRetornoSantander240.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

// Returns of collection model 15: each segment T with the segment U after
// it, the titles of the chosen account only, the occurrence of the movement
// code deciding between settlement, error and notice.
namespace {

using platform::Decimal;

// Decodes UTF-8 so that an accented letter counts as one QChar, which the checks on log columns
// and lengths need. The overload that takes a Par does something else: it builds a segment U.
QString r4U(const char* s) { return QString::fromUtf8(s); }

// Takes 1-based columns, as the layout is written, and overwrites a line of 240 blanks. {59,
// "654321"} therefore fills columns 59 to 64. An empty value leaves its columns blank. Lengths are
// not checked: a value that is too long covers the next field, or makes the line longer than 240
// if it passes the end.
QString r4Registro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

// Money travels as whole cents, padded with zeros to 15 digits and without a decimal point:
// "12.34" becomes 000000000001234. The fixed width lets tests put a new amount into a finished
// line without moving the columns after it.
QString r4Centavos(const char* valor)
{
    return QStringLiteral("%1").arg(Decimal::fromSql(QLatin1String(valor)).toScaled(-2), 15, 10, QLatin1Char('0'));
}

// The header tests vary these fields one at a time: the beneficiary at 59-64, the "2" at 143 and
// the layout version at 164-166. The beneficiary must equal CD_CEDENTE of account 1 in SetUp.
const QString r4Header = r4Registro({{1, QStringLiteral("10400000")},
                                     {59, QStringLiteral("654321")},
                                     {143, QStringLiteral("2")},
                                     {164, QStringLiteral("040")}});
// The date at 192-199 is the one that comes back as DT_EDI_RETORNO, 2025-03-16. It differs on
// purpose from the dates in segments T and U, so a mix-up of dates shows in the expected states.
const QString r4Lote = r4Registro({{1, QStringLiteral("10400011")}, {9, QStringLiteral("T")}, {192, QStringLiteral("16032025")}});
const QString r4TrailerLote = r4Registro({{1, QStringLiteral("10400015")}});
const QString r4TrailerArquivo = r4Registro({{1, QStringLiteral("10499999")}});

// One title as the bank reports it, from which both r4T and r4U take their fields. The tests fill
// it by position, so a new member belongs at the end, with a default. Amounts are decimal text in
// reais, while valorPago goes into the line exactly as given.
struct Par {
    QString id, nosso, cmd;
    QString doc = QString();
    const char* pago = "100";
    const char* juros = "0";
    QString valorPago = QString();  // raw positions 078-092 when set
};

// The movement code sits here, at 16-17, not in segment U. The due date 20/03/2025 is the one
// titulo stores, so a lookup by document and due date can succeed. The ten zeros at 214 reappear
// after the code in CD_EDI_RETORNO, as in "06-0000000000".
QString r4T(const Par& p)
{
    return r4Registro({{1, QStringLiteral("10400013")},
                       {9, QStringLiteral("00001")},
                       {14, QStringLiteral("T")},
                       {16, p.cmd},
                       {42, p.nosso},
                       {59, p.doc},
                       {74, QStringLiteral("20032025")},
                       {82, r4Centavos("100")},
                       {106, p.id},
                       {214, QStringLiteral("0000000000")}});
}

// The payment date at 138-145 is 15/03/2025, which becomes DT_BAIXA when the request gives no date
// of its own. valorPago replaces the paid amount with raw text, the way to send digits that cannot
// be read; when it is empty, pago is written as cents.
QString r4U(const Par& p)
{
    return r4Registro({{1, QStringLiteral("10400013")},
                       {9, QStringLiteral("00002")},
                       {14, QStringLiteral("U")},
                       {18, r4Centavos(p.juros)},
                       {33, r4Centavos("0")},
                       {48, r4Centavos("0")},
                       {78, p.valorPago.isEmpty() ? r4Centavos(p.pago) : p.valorPago},
                       {138, QStringLiteral("15032025")}});
}

// Account 1: model 15, beneficiary 654321; account 2: another Caixa account.
class RetornoCaixa240 : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // The data is committed, so rows of the previous test are still there and must be deleted
        // first, titles and movements before the accounts and people whose ids they carry. The
        // reason row is not deleted, hence "update or insert".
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
                           " values (2, 'Cliente Ltda', 'Cliente', 'N', 'J')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, CD_CEDENTE)"
                           " values (1, 'CAIXA', 1, '104', 15, '654321')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, CD_CEDENTE)"
                           " values (2, 'CAIXA 2', 1, '104', 15, '111111')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO)"
                           " values (3, 'SANTANDER', 1, '033', 12)"),
        });
        commit();
    }

    // Call it after inserting or changing rows and before a run: the run's tables are read in a
    // transaction of their own, which does not see uncommitted work of this one.
    static void commit() { shared::mainConnection().IBTransaction.commit(); }

    // A receivable of 100,00 due on 20/03/2025, document "D<id>" unless given.
    static void titulo(int id, int conta = 1, const QString& doc = {})
    {
        // Both %1 marks receive the id, so title 401 gets NO_DOC_COBRANCA 14000000000000401-1.
        // VL_BAIXA starts at 100, equal to the document value, and DT_BAIXA stays null: an open
        // title therefore already reads 100.00 as its paid amount.
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, %2,"
                                             " '%3', '14000000000000%1-1')")
                                  .arg(id)
                                  .arg(conta)
                                  .arg(doc.isEmpty() ? QStringLiteral("D%1").arg(id) : doc)});
    }

    // Joins seven columns with "|": paid amount, other additions, other reductions, settlement
    // date, return code, return date and the ST_EDI_GERAR_ARQUIVO flag. To tell an open title from
    // a settled one, look at the fourth part, which is "-" while there is no date; the first part
    // is 100.00 in both cases.
    static std::string estado(int id)
    {
        // Each column needs its coalesce, since in SQL one null operand makes the whole
        // concatenation null. The joining is done by the database, so amounts come out with a
        // decimal point.
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_OUTROS_ACRESCIMOS, 0) || '|' ||"
                                  " coalesce(VL_OUTRAS_REDUCOES, 0) || '|' || coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' ||"
                                  " coalesce(CD_EDI_RETORNO, '-') || '|' || coalesce(cast(DT_EDI_RETORNO as varchar(10)), '-') || '|' ||"
                                  " coalesce(ST_EDI_GERAR_ARQUIVO, '-') from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    // Hands the lines straight to the run, and RET.TXT is just the name given in the request.
    // Without dataBaixa the titles settle on the date in segment U; with it, on that date. conta
    // and modelo must belong together: 1 with 15, or 3 with 12.
    static QStringList roda(const QStringList& linhas, std::optional<QDate> dataBaixa = {}, int conta = 1, int modelo = 15)
    {
        banking::PedidoRetorno p;
        p.idConta = conta;
        p.conta = QStringLiteral("CAIXA");
        p.arquivo = QStringLiteral("RET.TXT");
        p.dataBaixa = dataBaixa;
        p.hoje = QDate(2025, 3, 17);
        banking::ExecucaoRetorno e{p, banking::bancoDoModelo(modelo), {}, {}, {}};
        {
            // The inner block ends this reading transaction, with a rollback since nothing is
            // written, before the run starts its own work.
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e.ocorrencias = banking::ocorrenciasModelo(tr, modelo);
        }
        banking::executaRetorno(e, modelo, linhas);
        return e.log;
    }

    // The type and observation of the log line that names the key.
    static std::string doLog(const QStringList& log, const QString& chave)
    {
        // The kind of entry is read from offset 161, five characters wide, and the observation
        // from offset 250. The length test skips headings and short lines that happen to contain
        // the key. The first match wins, so a key must appear in one detail line only.
        for (const QString& l : log)
            if (l.size() > 160 && l.contains(chave))
                return (l.mid(161, 5).trimmed() + QStringLiteral(" | ") + l.mid(250).trimmed()).trimmed().toStdString();
        return "<sem linha>";
    }
};

TEST_F(RetornoCaixa240, CadaParTULiquidaRecusaOuAvisa)
{
    for (int id : {401, 402, 403, 404, 405, 406, 409, 410})
        titulo(id);
    // Two titles share document and due date, so the pair that carries only "DUP" cannot point to
    // one of them. Neither may be touched.
    titulo(407, 1, QStringLiteral("DUP"));
    titulo(408, 1, QStringLiteral("DUP"));
    titulo(411, 2);  // of the other account
    commit();
    // Each pair has its own NN number, the key by which its log line is found later. 401 pays 102
    // on a title of 100, 406 has a letter inside the paid amount, and 77 is a code missing from
    // the table of model 15.
    const Par pares[] = {
        {QStringLiteral("401"), QStringLiteral("NN401"), QStringLiteral("06"), {}, "102"},
        // A letter in the id: found by document and due date.
        {QStringLiteral("4O2"), QStringLiteral("NN402"), QStringLiteral("06"), QStringLiteral("D402")},
        {QStringLiteral("403"), QStringLiteral("NN403"), QStringLiteral("03")},
        {QStringLiteral("404"), QStringLiteral("NN404"), QStringLiteral("02")},
        {QStringLiteral("406"), QStringLiteral("NN406"), QStringLiteral("06"), {}, "100", "0", QStringLiteral("0000000001X0000")},
        {QStringLiteral("X"), QStringLiteral("NN407"), QStringLiteral("06"), QStringLiteral("DUP")},
        {QStringLiteral("410"), QStringLiteral("NN410"), QStringLiteral("77")},
        {QStringLiteral("411"), QStringLiteral("NN411"), QStringLiteral("06")},
        // A document longer than any title's: not found, the run goes on.
        {QStringLiteral("X"), QStringLiteral("NN412"), QStringLiteral("06"), QStringLiteral("12345678901")},
    };
    QStringList arquivo{r4Header, r4Lote};
    // Title 405: a segment T that no segment U follows.
    arquivo << r4T({QStringLiteral("405"), QStringLiteral("NN405"), QStringLiteral("06")});
    for (const Par& p : pares)
        arquivo << r4T(p) << r4U(p);
    arquivo << r4TrailerLote << r4TrailerArquivo;
    const QStringList log = roda(arquivo);

    // 401 was paid 102 for 100, so 2.00 goes to the additions. 403 was refused: it keeps no
    // settlement date, but its return code is stored and its flag turns from N to S. 404 is a
    // notice, which stores code and date and leaves the flag at N. From 405 on the titles stay
    // exactly as inserted.
    const std::pair<int, const char*> titulos[] = {
        {401, "102.00|2.00|0.00|2025-03-15|06-0000000000|2025-03-16|N"},
        {402, "100.00|0.00|0.00|2025-03-15|06-0000000000|2025-03-16|N"},
        {403, "100.00|0.00|0.00|-|03-0000000000|2025-03-16|S"},
        {404, "100.00|0.00|0.00|-|02-0000000000|2025-03-16|N"},
        {405, "100.00|0.00|0.00|-|-|-|N"},
        {406, "100.00|0.00|0.00|-|-|-|N"},
        {407, "100.00|0.00|0.00|-|-|-|N"},
        {408, "100.00|0.00|0.00|-|-|-|N"},
        {410, "100.00|0.00|0.00|-|-|-|N"},
        {411, "100.00|0.00|0.00|-|-|-|N"},
    };
    for (const auto& [id, esperado] : titulos)
        EXPECT_EQ(estado(id), esperado) << id;
    const std::pair<const char*, const char*> linhas[] = {
        {"NN401", "BAIXA | Título Baixado"},
        {"NN402", "BAIXA | Título Baixado"},
        {"NN403", "ERRO | Existe algum erro que impediu o recebimento"},
        {"NN404", "AVISO | Aviso sobre o documento"},
        {"NN405", "ERRO | Linha 3: segmento T sem o segmento U que o completa."},
        {"NN407", "ERRO | Título não encontrado: NN407"},
        {"NN410", "ERRO | Código de Retorno não identificado: 77"},
        {"NN411", "ERRO | Título não encontrado: NN411"},
        {"NN412", "ERRO | Título não encontrado: NN412"},
    };
    for (const auto& [chave, esperado] : linhas)
        EXPECT_EQ(doLog(log, QLatin1String(chave)), r4U(esperado).toStdString()) << chave;
    // Only a piece of the message is compared here, so the rest of its wording may change without
    // breaking the test.
    EXPECT_NE(doLog(log, QStringLiteral("NN406")).find("valor pago"), std::string::npos) << doLog(log, QStringLiteral("NN406"));
}

// Bank 104 writes other meanings for one code in each layout: the database
// the migrations make gives each return the codes of its own layout.
TEST_F(RetornoCaixa240, CadaLayoutComSeusCodigos)
{
    struct Caso {
        int modelo, codigo;
        const char* categoria;
        const char* descricao;
    };
    // B settles, E is an error, A is a notice, and "-" marks a code that must be absent from that
    // model's table. The same number can differ by model: 6 is a settlement in 15 but a notice in
    // 13, where 21 settles instead.
    const Caso casos[] = {
        {15, 6, "B", "Liquidação"},
        {15, 3, "E", "Entrada rejeitada"},
        {15, 2, "A", "Entrada confirmada"},
        {15, 26, "E", "Instrução rejeitada"},
        {15, 19, "A", "Confirmação recebimento instrução de protesto"},
        {15, 21, "-", "-"},
        {13, 21, "B", "Liquidação"},
        {13, 22, "B", "Liquidação em cartório"},
        {13, 6, "A", "Uso da empresa alterado"},
        {13, 3, "A", "Abatimento concedido"},
        {13, 99, "E", "Rejeição do título"},
        {13, 19, "-", "-"},
        {12, 6, "B", "Liquidação"},
        {12, 17, "B", "Liquidação após baixa ou liquidação de título não registrado"},
        {9, 6, "B", "Liquidação normal"},
    };
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    for (const Caso& c : casos) {
        const banking::TabelaOcorrencias t = banking::ocorrenciasModelo(tr, c.modelo);
        // Uses find so that a missing code is seen as missing; both comparisons below then yield
        // "-".
        const auto o = t.find(c.codigo);
        EXPECT_EQ(o == t.end() ? std::string("-") : o->second.categoria.toStdString(), c.categoria) << c.modelo << "/" << c.codigo;
        EXPECT_EQ(o == t.end() ? std::string("-") : o->second.descricao.toStdString(), c.descricao) << c.modelo << "/" << c.codigo;
    }
}

// The screen's run of a Caixa SIGCB file settles its titles.
TEST_F(RetornoCaixa240, ArquivoPelaTelaLiquida)
{
    titulo(401);
    titulo(402);
    commit();
    const Par pago{QStringLiteral("401"), QStringLiteral("NN401"), QStringLiteral("06")};
    const Par recusado{QStringLiteral("402"), QStringLiteral("NN402"), QStringLiteral("03")};
    const QString pasta = testsupport::workFolder(QStringLiteral("retornos240"));
    const QString arquivo = platform::joinPath(pasta, QStringLiteral("RETORNO.RET"));
    {
        // The file object lives in this inner block so that it is closed, and its content written
        // out, before processaRetorno reads the path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Latin-1 gives one byte per character, which keeps the fields at their columns in the
        // file. The lines end in CR LF here, unlike the bare strings given to roda.
        for (const QString& l : {r4Header, r4Lote, r4T(pago), r4U(pago), r4T(recusado), r4U(recusado), r4TrailerLote, r4TrailerArquivo})
            f.write(platform::toLatin1(l) + "\r\n");
    }
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.conta = QStringLiteral("CAIXA");
    p.arquivo = arquivo;
    p.hoje = QDate(2025, 3, 17);
    // The answer must be queued before the call, because processaRetorno returns only when the
    // whole run is over. The path it returns is the log, beside the return file and with the same
    // base name.
    platform::ui::Script::queueAnswer(platform::ui::No);
    EXPECT_EQ(banking::processaRetorno(p), platform::joinPath(pasta, QStringLiteral("RETORNO.log")));
    EXPECT_EQ(estado(401), "100.00|0.00|0.00|2025-03-15|06-0000000000|2025-03-16|N");
    EXPECT_EQ(estado(402), "100.00|0.00|0.00|-|03-0000000000|2025-03-16|S");
}

// A public sample return of beneficiary 043210: its first pair carries an
// eleven-digit document number no title can hold and no id, so it is not
// found and the run goes on; with the title's id in 106-130, as our
// remittance writes it, the pair settles on the dates of its batch header
// and segment U.
TEST_F(RetornoCaixa240, AmostraPublica)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/banking/amostras/caixa240.ret"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "reference missing: tests/fixtures/banking/amostras/caixa240.ret";
    const QStringList amostra = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(amostra.size(), 8);
    // Account 1 takes the beneficiary of the sample, otherwise the header would be refused as
    // belonging to another account. The title has ten zeros as its document, so the sample's
    // document number does not match it. SetUp restores the account for the next test.
    testsupport::execute({
        QStringLiteral("update CAD_CONTA set CD_CEDENTE = '043210' where ID_CONTA = 1"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA,"
                       " NO_DOCUMENTO) values (1, 601, 2, 1, 1, 2, -2, 'N', '2013-12-01', '2014-01-02', 80, 80, 1, '0000000000')"),
    });
    commit();
    QStringList log = roda(amostra);
    EXPECT_EQ(doLog(log, QStringLiteral("000000011136997")), r4U("ERRO | Título não encontrado: 000000011136997").toStdString());
    EXPECT_EQ(estado(601), "80.00|0.00|0.00|-|-|-|N");

    const QString comId = QString(amostra[2]).replace(105, 25, QStringLiteral("601").leftJustified(25));
    log = roda({amostra[0], amostra[1], comId, amostra[3], amostra[6], amostra[7]});
    EXPECT_EQ(estado(601), "80.00|0.00|0.00|2014-01-06|06-020101|2014-01-06|N");
    EXPECT_EQ(doLog(log, QStringLiteral("000000011136997")), r4U("BAIXA | Título Baixado").toStdString());
}

TEST_F(RetornoCaixa240, DataDeBaixaEscolhidaEJaBaixado)
{
    titulo(401);
    commit();
    const Par p{QStringLiteral("401"), QStringLiteral("NN401"), QStringLiteral("06")};
    // The same pair appears twice: the first settles the title, and the second meets it already
    // settled and must only give a notice.
    const QStringList arquivo{r4Header, r4Lote, r4T(p), r4U(p), r4T(p), r4U(p), r4TrailerLote, r4TrailerArquivo};
    const QStringList log = roda(arquivo, QDate(2025, 3, 17));
    // The chosen date, 17/03, replaces the 15/03 of segment U as settlement date. The return date
    // still comes from the batch header.
    EXPECT_EQ(estado(401), "100.00|0.00|0.00|2025-03-17|06-0000000000|2025-03-16|N");
    int avisos = 0;
    for (const QString& l : log)
        avisos += l.contains(r4U("Movimento Financeiro já baixado")) ? 1 : 0;
    EXPECT_EQ(avisos, 1);
}

// Works on plain strings and needs no database, so it does not use the fixture. An empty result
// means the header is accepted.
TEST(RetornoCaixa240Cabecalho, RecusaOutroLayoutOuBeneficiario)
{
    const QString invalido = r4U("Este arquivo não é um retorno válido SIGCB versão 040 da CEF.");
    // The last three cases each change one field of the good header, so the refusal can only come
    // from that field. replace counts from 0: index 163 is column 164, 142 is 143 and 58 is 59. A
    // wrong beneficiary has its own message, apart from the one for a wrong layout.
    const std::pair<QString, QString> casos[] = {
        {r4Header, QString()},
        {r4Lote, invalido},
        {QString(r4Header).replace(163, 3, QStringLiteral("030")), invalido},
        {QString(r4Header).replace(142, 1, QStringLiteral("1")), invalido},
        {QString(r4Header).replace(58, 6, QStringLiteral("111111")),
         r4U("Este arquivo não é um retorno do Beneficiário da Conta Corrente informada")},
    };
    for (const auto& [linha, esperado] : casos)
        EXPECT_EQ(banking::verificaCabecalhoCaixa240(linha, QStringLiteral("654321")), esperado);
}

// Here cmd is written into segment U, not T. pago is what the payer paid and liquido what the bank
// credited; keeping them apart lets a test show which of the two settles the title.
struct ParSantander {
    QString id, nosso, cmd;
    QString doc = QString();
    const char* pago = "100";
    const char* desconto = "0";
    const char* liquido = "0";
};

// The file header and trailer of a Santander return (agency and account
// left blank: the header names no other account).
QString r4HeaderSantander() { return r4Registro({{1, QStringLiteral("03300000")}, {143, QStringLiteral("2")}}); }
QString r4TrailerSantander() { return r4Registro({{1, QStringLiteral("03399999")}}); }

// The columns differ from those of r4T: the bank's number is at 41, the document at 55, the due
// date at 70 and the id at 101. The due date again matches the one titulo stores.
QString r4TSantander(const ParSantander& p)
{
    return r4Registro({{1, QStringLiteral("03300013")},
                       {14, QStringLiteral("T")},
                       {41, p.nosso},
                       {55, p.doc},
                       {70, QStringLiteral("20032025")},
                       {101, p.id}});
}

// The two dates differ on purpose: 16/03 at 138 is the payment and 17/03 at 146 the credit, so an
// expected state shows which one was used.
QString r4USantander(const ParSantander& p)
{
    return r4Registro({{1, QStringLiteral("03300013")},
                       {14, QStringLiteral("U")},
                       {16, p.cmd},
                       {18, r4Centavos("0")},
                       {33, r4Centavos(p.desconto)},
                       {48, r4Centavos("0")},
                       {78, r4Centavos(p.pago)},
                       {93, r4Centavos(p.liquido)},
                       {138, QStringLiteral("16032025")},
                       {146, QStringLiteral("17032025")}});
}

TEST_F(RetornoCaixa240, SantanderPorParesComLogProprio)
{
    for (int id : {501, 503, 504})
        titulo(id, 3);
    titulo(502, 3, QStringLiteral("D502/1"));
    titulo(505, 1);  // of another account
    commit();
    const ParSantander desconto{QStringLiteral("501"), QStringLiteral("SN501"), QStringLiteral("06"), {}, "87.66", "12.34"};
    // A letter in the id: the first six characters of the document and the due date.
    const ParSantander abaixo{QStringLiteral("X"), QStringLiteral("SN502"), QStringLiteral("06"), QStringLiteral("D502/1"), "90",
                              "0", "88"};
    const ParSantander erro{QStringLiteral("504"), QStringLiteral("SN504"), QStringLiteral("03")};
    const ParSantander outraConta{QStringLiteral("505"), QStringLiteral("SN505"), QStringLiteral("06")};
    // One character longer than the document of title 502, so it must be reported as not found and
    // not be shortened into a match.
    const ParSantander longo{QStringLiteral("X"), QStringLiteral("SN507"), QStringLiteral("06"), QStringLiteral("D502/1X")};
    // The code "0X" cannot be read as a number. This pair names title 504 and comes before the
    // valid one for the same title, so the test also shows that the run goes on and handles the
    // next pair normally.
    const ParSantander ilegivel{QStringLiteral("504"), QStringLiteral("SN506"), QStringLiteral("0X")};
    const QStringList arquivo{r4HeaderSantander(),
                              r4TSantander(desconto),
                              r4USantander(desconto),
                              r4TSantander({QStringLiteral("503"), QStringLiteral("SN503"), QStringLiteral("06")}),
                              r4TSantander(abaixo),
                              r4USantander(abaixo),
                              r4TSantander(ilegivel),
                              r4USantander(ilegivel),
                              r4TSantander(erro),
                              r4USantander(erro),
                              r4TSantander(outraConta),
                              r4USantander(outraConta),
                              r4TSantander(longo),
                              r4USantander(longo),
                              r4TrailerSantander()};
    const QStringList log = roda(arquivo, {}, 3, 12);

    // Settled on the day paid (U 138-145), not the credit date.
    EXPECT_EQ(estado(501), "87.66|0.00|0.00|2025-03-16|06|2025-03-16|N");
    // 87.66 paid plus 12.34 of discount makes the 100.00 of the title, so nothing is left for the
    // other reductions. readValue gives this numeric column with a decimal comma, while estado
    // gets text already joined by the database.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select VL_DESCONTO from MOV_FINANCEIRO where ID_FINANCEIRO = 501")).toStdString(),
              "12,34");
    // Paid 90,00 of 100,00 and credited 88,00: the settlement is what was
    // paid; the bank's 2,00 is the account's.
    EXPECT_EQ(estado(502), "90.00|0.00|10.00|2025-03-16|06|2025-03-16|N");
    EXPECT_EQ(estado(503), "100.00|0.00|0.00|-|-|-|N");
    EXPECT_EQ(estado(504), "100.00|0.00|0.00|-|03|2025-03-16|S");
    EXPECT_EQ(estado(505), "100.00|0.00|0.00|-|-|-|N");

    // Stops the test here if the log is too short, because the checks below index it up to 5.
    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(log[0], QStringLiteral("Arquivo de retorno"));
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("Data: 17/03/2025      Arquivo: RET.TXT")));
    // The last heading starts at offset 136 and has 11 letters, which gives 147. The detail lines
    // below keep their message at the same offset.
    EXPECT_EQ(log[5].size(), 147);
    EXPECT_EQ(log[5].mid(136), r4U("Ocorrências"));
    const std::pair<const char*, const char*> linhas[] = {
        {"SN501", "Título Baixado"},
        {"SN502", "Título Baixado"},
        {"SN503", "Linha 4: segmento T sem o segmento U que o completa."},
        {"SN504", "Existe algum erro que impediu o recebimento"},
        {"SN505", "Título não encontrado: SN505"},
        {"SN507", "Título não encontrado: SN507"},
    };
    // The key is compared with the whole 21-character column at offset 80, so a number quoted
    // inside a message does not count. If no line matches, achada stays empty and the comparison
    // fails.
    for (const auto& [chave, esperado] : linhas) {
        QString achada;
        for (const QString& l : log)
            if (l.mid(80, 21).trimmed() == QLatin1String(chave))
                achada = l.mid(136);
        EXPECT_EQ(achada.toStdString(), r4U(esperado).toStdString()) << chave;
    }
    bool ilegivelLogada = false;
    for (const QString& l : log)
        ilegivelLogada = ilegivelLogada || (l.contains(QStringLiteral("SN506")) && l.contains(QStringLiteral("não puderam ser lidas")));
    EXPECT_TRUE(ilegivelLogada);
}

// Only detail records (record type "3" at 008) are segments: the batch
// header, the batch trailer and the file trailer are neither a T waiting
// for its U nor the U of the T before them, whatever they hold at 014.
TEST_F(RetornoCaixa240, SantanderSoRegistrosDeDetalheSaoSegmentos)
{
    titulo(511, 3);
    titulo(512, 3);
    commit();
    const ParSantander pago{QStringLiteral("511"), QStringLiteral("SN511"), QStringLiteral("06")};
    const ParSantander semU{QStringLiteral("512"), QStringLiteral("SN512"), QStringLiteral("06")};
    // Index 13 is column 14, where the segment letter stands. The line is taken by value, so the
    // change is made on a copy.
    const auto comLetra = [](QString linha, const char* letra) { return linha.replace(13, 1, QLatin1String(letra)); };
    const QStringList log = roda({r4HeaderSantander(),
                                  comLetra(r4Registro({{1, QStringLiteral("03300011T01")}}), "T"),
                                  r4TSantander(pago),
                                  r4USantander(pago),
                                  r4TSantander(semU),
                                  comLetra(r4Registro({{1, QStringLiteral("03300015")}, {18, QStringLiteral("000006")}}), "U"),
                                  comLetra(r4Registro({{1, QStringLiteral("03399999")}, {18, QStringLiteral("000001000008")}}), "T")},
                                 {}, 3, 12);
    EXPECT_EQ(estado(511), "100.00|0.00|0.00|2025-03-16|06|2025-03-16|N");
    EXPECT_EQ(estado(512), "100.00|0.00|0.00|-|-|-|N");
    const QString todo = log.join(QLatin1Char('\n'));
    EXPECT_TRUE(todo.contains(r4U("Linha 5: segmento T sem o segmento U que o completa."))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("Linha 2:"))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("Linha 7:"))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(r4U("não puderam ser lidas"))) << todo.toStdString();
}

// A public Santander file: no id in T 101-125, the nosso número in T 41-53
// as stored, the fee in T 194-208 and the net credit in U 93-107. The title
// is settled on the payment date of U 138-145 at what the bank credited, the
// fee among its reductions; the account is credited on U 146-153.
TEST_F(RetornoCaixa240, SantanderPeloNossoNumeroComTarifaEDatas)
{
    testsupport::execute(
        {QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
         QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_COBRANCA = 7 where ID_CONTA = 3")});
    titulo(601, 3);
    titulo(602, 3);
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '0000000012347' where ID_FINANCEIRO = 601"),
                          QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '0000000012355' where ID_FINANCEIRO = 602")});
    commit();
    // The id is empty and the document NF601 is not that of title 601, which is D601. That leaves
    // the bank's number as the match, and title 602 differs from 601 in that number, so it must
    // stay open. The amounts fit together: 100.00 less a fee of 2.10 is 97.90.
    const ParSantander pago{QString(), QStringLiteral("0000000012347"), QStringLiteral("06"), QStringLiteral("NF601"), "100", "0",
                            "97.90"};
    QString t = r4TSantander(pago);
    // Index 77 is column 78 and index 193 is column 194. Both amounts are 15 characters long, so
    // the line keeps its length.
    t.replace(77, 15, r4Centavos("100"));     // face value
    t.replace(193, 15, r4Centavos("2.10"));   // the bank's fee
    // The request is built here because roda has no parameter for gerarCredito, which this test
    // turns on to get a movement in MOV_CONTA.
    banking::PedidoRetorno p;
    p.idConta = 3;
    p.conta = QStringLiteral("SANTANDER");
    p.arquivo = QStringLiteral("SANT.RET");
    p.gerarCredito = true;
    p.hoje = QDate(2025, 3, 17);
    banking::ExecucaoRetorno e{p, banking::bancoDoModelo(12), {}, {}, {}, 0};
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        e.ocorrencias = banking::ocorrenciasModelo(tr, 12);
    }
    banking::executaRetorno(e, 12, {r4HeaderSantander(), t, r4USantander(pago), r4TrailerSantander()});
    // The title shows the full 100.00 paid and no other reductions; the net 97.90 is seen in the
    // account movement checked below.
    EXPECT_EQ(estado(601), "100.00|0.00|0.00|2025-03-16|06|2025-03-16|N") << e.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(estado(602), "100.00|0.00|0.00|-|-|-|N");
    // list joins the rows of the table into one string, so a second movement would also make this
    // comparison fail.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO) from MOV_CONTA")).toStdString(),
              "97.90@2025-03-17");
}

}  // namespace
