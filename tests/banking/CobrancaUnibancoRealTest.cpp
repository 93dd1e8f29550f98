/*
 * Checks two bank formats by example. The remittance tests build an account, titles and a header
 * in memory, run them through remessaUnibanco240 or remessaReal240, and compare the resulting
 * 240-character records with literal fields at the layout's positions. The return tests go the
 * other way: they lay out segment T and U lines by hand, pass them to executaRetorno and read back
 * what was settled, credited and logged. The fixtures share fixed values, so changing a default in
 * ucConta, ucTitulo or ucCabecalho shifts expected literals in several tests.
 */
#include "banking/UnRemessaReal240.h"
#include "banking/UnRemessaUnibanco240.h"
#include "banking/UnRetorno.h"
#include "banking/UnRetornoUnibanco240.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Unibanco (409, model 5) and Banco Real (356, model 10): the CNAB 240
// remittances field by field against their layouts, and the Unibanco return.
namespace {

using banking::ContaRemessa;
using banking::TituloRemessa;
using platform::Decimal;

QString ucB(int n) { return QString(n, QLatin1Char(' ')); }
QString ucZ(int n) { return QString(n, QLatin1Char('0')); }
// Pads with blanks on the right. A text longer than n comes back uncut, because a negative count
// gives an empty QString; ucConfere then reports the field, since it compares n characters with
// more than n.
QString ucX(const QString& s, int n) { return s + ucB(n - static_cast<int>(s.size())); }

// Defaults shared by both banks. idTitular 1 equals the idEmpresa of ucTitulo, which makes a title
// the account holder's own unless a test changes it. The accent in nmTitular matters too: the
// records are expected to carry COMERCIO.
ContaRemessa ucConta(const char* banco, int modelo)
{
    ContaRemessa c;
    c.cdBanco = QLatin1String(banco);
    c.modelo = modelo;
    c.idTitular = 1;
    c.nmTitular = QStringLiteral("Comércio Exemplo Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tpTitular = QStringLiteral("J");
    c.cedente = QStringLiteral("998877");
    c.agencia = QStringLiteral("1234");
    c.dvAgencia = QStringLiteral("5");
    c.conta = QStringLiteral("76543");
    c.dvConta = QStringLiteral("2");
    c.carteira = QStringLiteral("20");
    c.aplicacao = QStringLiteral("4");
    c.imprimeBoleto = QStringLiteral("E");
    // Percent a month: the expected daily interest is the base x 3 % / 30.
    c.poJuros = Decimal(3);
    // Comes out in Real's segment R at 075 as 200, that is 2,00 with two implied decimals.
    c.poMulta = Decimal(2);
    return c;
}

// The outros of 5 stands apart from the value of 100, so a field built on 100,00 can be told from
// one built on 105,00. Unibanco's value field takes 100,00, while its interest and its batch total
// take 105,00 for each title.
TituloRemessa ucTitulo(int id, const char* nosso)
{
    TituloRemessa t;
    t.idFinanceiro = id;
    // An empty nosso gives a title without a bank number, one of the inputs of the refusal tests.
    t.docCobranca = QLatin1String(nosso);
    t.documento = QStringLiteral("NF1234/1");
    t.emissao = QDate(2025, 3, 1);
    t.vencto = QDate(2025, 3, 31);
    t.valor = Decimal(100);
    t.vlDocumento = Decimal(100);
    t.outros = Decimal(5);
    t.especie = QStringLiteral("01");
    t.identificacao = QStringLiteral("N");
    t.idEmpresa = 1;
    t.empresaCnpj = QStringLiteral("11222333000181");
    t.empresaNome = QStringLiteral("Comércio Exemplo Ltda");
    t.devedorNome = QStringLiteral("José da Silva");
    t.devedorCnpj = QStringLiteral("44555666000199");
    t.logradouro = QStringLiteral("Rua das Flores");
    t.numero = QStringLiteral("12");
    t.bairro = QStringLiteral("Centro");
    t.cep = QStringLiteral("80010000");
    t.cidade = QStringLiteral("Curitiba");
    t.uf = QStringLiteral("PR");
    return t;
}

// Date, time and file number are fixed, so the expected headers do not depend on the clock:
// 12032025, 140509 and 000007.
banking::CabecalhoRemessa ucCabecalho()
{
    banking::CabecalhoRemessa cab;
    cab.hoje = QDate(2025, 3, 12);
    cab.agora = QTime(14, 5, 9);
    cab.noArquivo = 7;
    return cab;
}

// One expected field: its first position counted from 1 as in the layouts, its width, and the
// exact text with padding. valor must be as long as largura, or the comparison cannot succeed.
struct CampoUnibancoReal {
    int inicio, largura;
    QString valor;
};

// Compares the listed fields of one record and ignores the positions between them. ASSERT_EQ
// leaves just this helper, so a record of the wrong length skips its own fields while the calling
// test goes on.
void ucConfere(const QString& r, std::initializer_list<CampoUnibancoReal> campos, const char* onde)
{
    ASSERT_EQ(r.size(), 240) << onde;
    // The start goes down by one because mid counts from 0. A failure names the record and the
    // field's start in the layout.
    for (const CampoUnibancoReal& c : campos)
        EXPECT_EQ(r.mid(c.inicio - 1, c.largura).toStdString(), c.valor.toStdString()) << onde << " " << c.inicio;
}

// Each title gives two records, P and Q, between two headers and two trailers, so indexes 2 and 3
// belong to a and 4 and 5 to b. Title a is the holder's own with a company as payer; b has a
// person as payer and another company as drawer.
TEST(RemessaLayoutUnibanco, RecordsFieldByField)
{
    TituloRemessa a = ucTitulo(501, "AB123456789010Z");  // 15 characters
    // Code 6 with 15 days is expected as 115 at 221, and code 3 as 1030 at 224.
    a.codInstrucao1 = 6;
    a.dias1 = 15;
    a.codInstrucao2 = 3;
    TituloRemessa b = ucTitulo(502, "AB987654321000Z");
    b.devedorCnpj = QStringLiteral("12345678901");
    // Differs from the account's idTitular of 1, so segment Q must name the drawer from 154 on
    // instead of leaving zeros and blanks.
    b.idEmpresa = 9;
    b.empresaNome = QStringLiteral("Filial Norte Ltda");
    b.empresaCnpj = QStringLiteral("99888777000166");
    // Fourteen characters for a field of eight: the batch trailer keeps ULTIMO-D.
    b.documento = QStringLiteral("ULTIMO-DOC-123");
    const banking::ArquivoRemessa arq = banking::remessaUnibanco240(ucConta("409", 5), {a, b}, ucCabecalho());
    // ASSERT, because the indexes used below would run past the end if records were missing.
    ASSERT_EQ(arq.registros.size(), 2 * 2 + 4);
    // Numbers are filled with zeros on the left and texts with blanks on the right: agency 1234
    // becomes 01234. Names come out in capitals without accents.
    ucConfere(arq.registros[0],
              {{1, 8, QStringLiteral("40900000")}, {18, 1, QStringLiteral("2")}, {19, 14, QStringLiteral("11222333000181")},
               {33, 20, ucX(QStringLiteral("998877"), 20)}, {53, 5, QStringLiteral("01234")}, {58, 1, QStringLiteral("5")},
               {59, 12, QStringLiteral("000000076543")}, {71, 1, QStringLiteral("2")},
               {73, 30, ucX(QStringLiteral("COMERCIO EXEMPLO LTDA"), 30)}, {103, 30, ucX(QStringLiteral("UNIAO DE BANCOS BRASILEIROS"), 30)},
               {143, 1, QStringLiteral("1")}, {144, 8, QStringLiteral("12032025")}, {152, 6, QStringLiteral("140509")},
               {158, 6, QStringLiteral("000007")}, {164, 3, QStringLiteral("080")}, {167, 5, QStringLiteral("00000")}},
              "file header");
    // The CNPJ takes 15 positions here against 14 in the file header, hence the extra leading
    // zero. File number 7 is repeated, now with eight digits instead of six.
    ucConfere(arq.registros[1],
              {{1, 11, QStringLiteral("40900011R01")}, {14, 3, QStringLiteral("020")}, {19, 15, QStringLiteral("011222333000181")},
               {184, 8, QStringLiteral("00000007")}, {192, 8, QStringLiteral("12032025")}, {200, 8, ucZ(8)}},
              "batch header");
    // Amounts carry two implied decimals, so 100,00 is written as 10000 after zeros. The title's
    // id goes in at 196, 25 wide; it is the company's own id, which the return carries in segment
    // T at 106.
    ucConfere(arq.registros[2],
              {{1, 8, QStringLiteral("40900013")}, {9, 5, QStringLiteral("00001")}, {14, 1, QStringLiteral("P")},
               {16, 2, QStringLiteral("01")}, {18, 5, QStringLiteral("01234")}, {23, 1, QStringLiteral("5")},
               {24, 12, QStringLiteral("000000076543")}, {36, 1, QStringLiteral("2")},
               // Characters 3 to 13 of the nosso número and nine blanks.
               {38, 20, QStringLiteral("12345678901") + ucB(9)}, {58, 1, QStringLiteral("0")}, {59, 1, QStringLiteral("1")},
               {60, 1, QStringLiteral("4")}, {61, 2, QStringLiteral("22")}, {63, 15, ucX(QStringLiteral("NF1234/1"), 15)},
               {78, 8, QStringLiteral("31032025")}, {86, 15, QStringLiteral("000000000010000")}, {107, 2, QStringLiteral("01")},
               {109, 1, QStringLiteral("N")}, {110, 8, QStringLiteral("01032025")}, {118, 1, QStringLiteral("2")},
               // 105,00 x 3 % / 30 = 0,105 -> 0,11.
               {127, 15, QStringLiteral("000000000000011")}, {196, 25, ucX(QStringLiteral("501"), 25)},
               {221, 3, QStringLiteral("115")}, {224, 4, QStringLiteral("1030")}, {228, 2, QStringLiteral("09")}, {240, 1, ucB(1)}},
              "segment P");
    // The payer's 14 digits give type 2 and are filled up to 15. The CEP 80010000 is split into
    // 80010 and 000, and street and number are joined in one field.
    ucConfere(arq.registros[3],
              {{9, 5, QStringLiteral("00002")}, {14, 1, QStringLiteral("Q")}, {18, 1, QStringLiteral("2")},
               {19, 15, QStringLiteral("044555666000199")}, {34, 40, ucX(QStringLiteral("JOSE DA SILVA"), 40)},
               {74, 40, ucX(QStringLiteral("RUA DAS FLORES, N.12"), 40)}, {129, 5, QStringLiteral("80010")},
               {134, 3, QStringLiteral("000")}, {154, 1, QStringLiteral("0")}, {155, 15, ucZ(15)}, {170, 30, ucB(30)}},
              "segment Q, own title");
    // Eleven digits make the payer type 1, while the drawer's 14 give type 2. The sequence number
    // is 4 because the details are counted across titles and do not restart with each one.
    ucConfere(arq.registros[5],
              {{9, 5, QStringLiteral("00004")}, {18, 1, QStringLiteral("1")}, {19, 15, QStringLiteral("000012345678901")},
               {154, 1, QStringLiteral("2")}, {155, 15, QStringLiteral("099888777000166")},
               {170, 30, ucX(QStringLiteral("FILIAL NORTE LTDA"), 30)}},
              "segment Q, drawer");
    // Two titles of 100,00 with 5,00 of VL_OUTROS: 210,00.
    ucConfere(arq.registros[6],
              {{1, 8, QStringLiteral("40900015")}, {18, 6, QStringLiteral("000006")}, {24, 6, QStringLiteral("000002")},
               {30, 17, QStringLiteral("00000000000021000")}, {47, 69, ucZ(69)}, {116, 8, QStringLiteral("ULTIMO-D")}},
              "batch trailer");
    // The file trailer counts all eight records; the batch trailer counts six, its own header and
    // trailer included.
    ucConfere(arq.registros[7],
              {{1, 8, QStringLiteral("40999999")}, {18, 6, QStringLiteral("000001")}, {24, 6, QStringLiteral("000008")},
               {30, 6, QStringLiteral("000000")}},
              "file trailer");
}

// Checks the two instruction helpers on their own, then a file in which no title is accepted.
TEST(RemessaLayoutUnibanco, InstructionFieldsAndRefusals)
{
    // Code 6 counts in either slot and gives 1 with two digits of days: 7 days in the second slot
    // give 107. Without a 6 the result is 300. Codes 2, 3 and 4 give 1015, 1030 and 1000; their
    // days are empty here, so the number follows from the code itself.
    const struct {
        QVariant c1, d1, c2, d2;
        const char* protesto;
        const char* baixa;
    } casos[] = {
        {QVariant(), QVariant(), QVariant(), QVariant(), "300", "0000"},
        {6, 15, 3, QVariant(), "115", "1030"},
        {2, QVariant(), 6, 7, "107", "1015"},
        {4, QVariant(), QVariant(), QVariant(), "300", "1000"},
    };
    for (const auto& c : casos) {
        TituloRemessa t = ucTitulo(1, "AB123456789010Z");
        t.codInstrucao1 = c.c1;
        t.dias1 = c.d1;
        t.codInstrucao2 = c.c2;
        t.dias2 = c.d2;
        EXPECT_EQ(banking::protestoUnibanco(t), QLatin1String(c.protesto));
        EXPECT_EQ(banking::baixaUnibanco(t), QLatin1String(c.baixa));
    }
    // Every title refused: headers and trailers only, a zero total, the
    // last selected title's document in the batch trailer.
    const banking::ArquivoRemessa arq =
        banking::remessaUnibanco240(ucConta("409", 5), {ucTitulo(1, ""), ucTitulo(2, "123")}, ucCabecalho());
    // With no details left, the batch trailer moves up to index 2.
    ASSERT_EQ(arq.registros.size(), 4);
    EXPECT_EQ(arq.registros[2].mid(29, 17), ucZ(17));
    EXPECT_EQ(arq.registros[2].mid(115, 8), QStringLiteral("NF1234/1"));
    // Each reason has its own message: the empty number is reported as not informed, 123 as out of
    // the pattern.
    const QString log = arq.log.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("Número do Documento de Cobrança não informado")));
    EXPECT_TRUE(log.contains(QStringLiteral("Nosso número fora do padrão")));
}

// Real writes three records for a title, P, Q and R, so those of a are at indexes 2 to 4 and those
// of b at 5 to 7.
TEST(RemessaLayoutReal, RecordsFieldByField)
{
    TituloRemessa a = ucTitulo(601, "1234560000001");  // 13 digits
    // With 1000 a day's interest at 3 % a month is exactly 1,00.
    a.vlDocumento = Decimal(1000);
    a.valor = Decimal(1000);
    a.codInstrucao1 = 6;
    a.dias1 = 5;
    TituloRemessa b = ucTitulo(602, "1234560000002");
    // Neither 11 nor 14 characters: segment Q is expected to hold type 0 and fifteen zeros rather
    // than part of the number.
    b.devedorCnpj = QStringLiteral("123456789012");  // 12 characters
    ContaRemessa conta = ucConta("356", 10);
    const banking::ArquivoRemessa arq = banking::remessaReal240(conta, {a, b}, ucCabecalho());
    ASSERT_EQ(arq.registros.size(), 2 * 3 + 4);
    // The account's check digit 2 fills two positions here, as 02 at 071, where Unibanco's header
    // has it in one.
    ucConfere(arq.registros[0],
              {{1, 8, QStringLiteral("35600000")}, {18, 1, QStringLiteral("2")}, {19, 14, QStringLiteral("11222333000181")},
               {53, 5, QStringLiteral("01234")}, {58, 1, QStringLiteral("5")}, {71, 2, QStringLiteral("02")},
               {103, 30, ucX(QStringLiteral("BANCO REAL"), 30)}, {152, 6, QStringLiteral("140509")},
               {164, 3, QStringLiteral("040")}, {167, 5, QStringLiteral("06250")}, {226, 3, QStringLiteral("000")}},
              "file header");
    // Positions 034-053 stay blank although the account has a cedente.
    ucConfere(arq.registros[1],
              {{1, 11, QStringLiteral("35600011R01")}, {14, 3, QStringLiteral("040")}, {34, 20, ucB(20)},
               {54, 5, QStringLiteral("01234")}, {59, 1, ucB(1)}, {60, 12, QStringLiteral("000000076543")}},
              "batch header");
    // The 13 digits of the number go in whole after five zeros, whereas Unibanco's are cut out of
    // a longer number. Instruction and days are apart: 6 at 221 and 05 at 222.
    ucConfere(arq.registros[2],
              {{9, 5, QStringLiteral("00001")}, {14, 1, QStringLiteral("P")}, {38, 2, QStringLiteral("20")}, {40, 5, ucZ(5)},
               {45, 13, QStringLiteral("1234560000001")}, {61, 1, QStringLiteral("2")}, {86, 15, QStringLiteral("000000000100000")},
               {109, 1, QStringLiteral("N")}, {118, 1, QStringLiteral("1")}, {119, 8, QStringLiteral("31032025")},
               // 1.000,00 x 3 % / 30 + 0,001 cut: 1,00.
               {127, 15, QStringLiteral("000000000000100")}, {142, 1, QStringLiteral("1")}, {151, 45, ucZ(45)},
               {221, 1, QStringLiteral("6")}, {222, 2, QStringLiteral("05")}, {224, 1, QStringLiteral("0")},
               {228, 2, QStringLiteral("09")}},
              "segment P");
    // The fine of 2 % is written as 200 with two implied decimals, and the date at 019 is the
    // title's due date.
    ucConfere(arq.registros[4],
              {{14, 1, QStringLiteral("R")}, {19, 8, QStringLiteral("31032025")}, {66, 1, QStringLiteral("2")},
               {75, 15, QStringLiteral("000000000000200")}, {231, 1, QStringLiteral("0")}},
              "segment R");
    ucConfere(arq.registros[6], {{9, 5, QStringLiteral("00005")}, {18, 1, QStringLiteral("0")}, {19, 15, ucZ(15)}}, "segment Q of a 12-character document");
    // The numbering runs on into the second title, so its segment R is the sixth detail.
    EXPECT_EQ(arq.registros[7].mid(8, 5), QStringLiteral("00006"));
    EXPECT_EQ(arq.registros[7].mid(220, 1), QStringLiteral("0"));  // no instruction
    // Eight is the six details plus the batch's own header and trailer.
    ucConfere(arq.registros[8], {{1, 8, QStringLiteral("35600015")}, {18, 6, QStringLiteral("000008")}}, "batch trailer");
    // Real has 000001 at 030, where Unibanco's file trailer has zeros.
    ucConfere(arq.registros[9],
              {{1, 8, QStringLiteral("35699999")}, {18, 6, QStringLiteral("000001")}, {24, 6, QStringLiteral("000010")},
               {30, 6, QStringLiteral("000001")}},
              "file trailer");

    // The interest of the examples: 1 % of 1.000,00 is 33 cents; 1.234,56 a day.
    TituloRemessa t = ucTitulo(1, "1");
    // 1000 x 1 % / 30 is 0,3333, cut to 0,33. For the next amount 1234560 x 3 % / 30 is exactly
    // 1234,56, and the cut must not lose a cent of it.
    t.vlDocumento = Decimal(1000);
    EXPECT_EQ(banking::jurosDiariosReal(t, Decimal(1)), Decimal::fromSql(QStringLiteral("0.33")));
    t.vlDocumento = Decimal::fromSql(QStringLiteral("1234560"));
    EXPECT_EQ(banking::jurosDiariosReal(t, Decimal(3)), Decimal::fromSql(QStringLiteral("1234.56")));
    // The bank prints: a title without a number is refused with its message.
    conta.imprimeBoleto = QStringLiteral("B");
    // The four records left are the headers and trailers alone.
    const banking::ArquivoRemessa sem = banking::remessaReal240(conta, {ucTitulo(3, "")}, ucCabecalho());
    EXPECT_TRUE(sem.log.join(QLatin1Char('\n')).contains(QStringLiteral("Número do Documento de Cobrança não informado")));
    EXPECT_EQ(sem.registros.size(), 4);
}

// Santander/Real CNAB 240, segment P 221 "Código para Protesto" is one
// digit: a title whose first instruction has a longer code is left out with
// its message instead of reaching the bank as the code's last digit.
TEST(RemessaLayoutReal, ProtestCodeOfOneDigitOnly)
{
    // 16 and 10 end in 6 and 0, the very digits that the first two cases expect. Cut to the last
    // digit they would pass for a valid protest or for none, so the refused cases are judged by
    // the record count, aceitos and the message.
    const struct {
        QVariant codigo;
        const char* p221;  // "" when the title is refused
    } casos[] = {{6, "6"}, {QVariant(), "0"}, {16, ""}, {10, ""}};
    for (const auto& c : casos) {
        TituloRemessa t = ucTitulo(601, "1234560000001");
        t.codInstrucao1 = c.codigo;
        t.dias1 = 5;
        const banking::ArquivoRemessa arq = banking::remessaReal240(ucConta("356", 10), {t}, ucCabecalho());
        const QString esperado = QLatin1String(c.p221);
        if (esperado.isEmpty()) {
            EXPECT_EQ(arq.registros.size(), 4) << c.codigo.toString().toStdString();
            // A refused title must stay out of aceitos too, not just out of the records.
            EXPECT_TRUE(arq.aceitos.empty());
            EXPECT_TRUE(arq.log.join(QLatin1Char('\n')).contains(QStringLiteral("Código de protesto da instrução de cobrança fora do padrão")));
        } else {
            // Three details and four headers and trailers. ASSERT protects the indexes below.
            ASSERT_EQ(arq.registros.size(), 7) << c.codigo.toString().toStdString();
            EXPECT_EQ(arq.registros[2].mid(13, 1), QStringLiteral("P"));
            EXPECT_EQ(arq.registros[2].mid(220, 1), esperado);
        }
    }
}

// The Unibanco return on a database: account 1 of model 5.
class RetornoUnibanco : public testsupport::DatabaseSuite {
protected:
    // Leaves five open titles of 100,00, ids 41 to 45, on an account of bank 409. Movements are
    // deleted before accounts and accounts before people, since the former refer to the latter.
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
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO)"
                           " values (1, 'UNIBANCO', 1, '409', 5)"),
        });
        // VL_BAIXA starts at 100, so an untouched title already reads as 100.00 and is told from a
        // settled one by its empty date and code. %1 occurs twice and one arg fills both: id 41
        // has document D41.
        for (int id : {41, 42, 43, 44, 45})
            testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                                 " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                                 " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO)"
                                                 " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, 1, 'D%1')")
                                      .arg(id)});
        // The tests open another transaction besides this one, and rows left uncommitted here
        // would not be visible to it.
        shared::mainConnection().IBTransaction.commit();
    }

    // Builds a line of 240 blanks and writes texts over it, with positions counted from 1. Each
    // text replaces as many characters as it has, so the length holds as long as a field ends by
    // 240; where fields overlap, the later one stays.
    static QString segmento(std::initializer_list<std::pair<int, QString>> campos)
    {
        QString l(240, QLatin1Char(' '));
        for (const auto& [pos, valor] : campos)
            l.replace(pos - 1, valor.size(), valor);
        return l;
    }
    // An amount as the file holds it: cents in 15 digits without a separator, so 97.50 becomes
    // 000000000009750.
    static QString valor15(const char* v)
    {
        return QStringLiteral("%1").arg(Decimal::fromSql(QLatin1String(v)).toScaled(-2), 15, 10, QLatin1Char('0'));
    }
    // FEBRABAN's segment T: due date 074-081, face value 082-096, the
    // company's own id 106-130, the bank's fee 199-213.
    static QString t(const QString& id, const char* tarifa = "0")
    {
        // An empty id leaves 106-130 blank, and the title then has to be found by the bank's
        // number.
        return segmento({{1, QStringLiteral("40900013")}, {14, QStringLiteral("T")}, {74, QStringLiteral("20032025")},
                         {82, valor15("100")}, {106, id}, {199, valor15(tarifa)}});
    }
    // Segment U with the amount paid and the net amount apart: the title is settled at the first,
    // the account credited with the second. The day paid is the 15th and the credit date the 17th,
    // so a mix-up of the two shows.
    static QString u(const char* cmd, const char* pago, const char* liquido)
    {
        return segmento({{1, QStringLiteral("40900013")}, {14, QStringLiteral("U")}, {16, QLatin1String(cmd)}, {18, valor15("0")},
                         {33, valor15("0")}, {48, valor15("0")}, {78, valor15(pago)}, {93, valor15(liquido)},
                         {138, QStringLiteral("15032025")}, {146, QStringLiteral("17032025")}});
    }
    // Settled amount, reductions, settlement date and return code in one string. coalesce is
    // needed because in SQL a null makes the whole concatenation null; an untouched title gives
    // 100.00|0.00|-|-.
    static std::string estado(int id)
    {
        return testsupport::readValue(QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || coalesce(VL_OUTRAS_REDUCOES, 0) || '|'"
                                                     " || coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' || coalesce(CD_EDI_RETORNO, '-')"
                                                     " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                          .arg(id))
            .toStdString();
    }
};

TEST_F(RetornoUnibanco, PairsSettleAndATWithoutUIsLogged)
{
    // Gives the account a collection motive, to go with gerarCredito below. Title 45 gets a number
    // that holds 12345678901 between 09 and -4, the 11 digits that its segment T brings.
    testsupport::execute(
        {QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'COBRANCA', 2)"),
         QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA_COBRANCA = 7 where ID_CONTA = 1"),
         QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = '0912345678901-4' where ID_FINANCEIRO = 45")});
    shared::mainConnection().IBTransaction.commit();
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.arquivo = QStringLiteral("RET.TXT");
    p.gerarCredito = true;
    p.hoje = QDate(2025, 3, 18);
    banking::ExecucaoRetorno e{p, banking::bancoDoModelo(5), {}, {}, {}};
    {
        // The occurrences are just read, so the transaction ends in a rollback, and the block
        // closes it before the return is processed.
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        e.ocorrencias = banking::ocorrenciasModelo(tr, 5);
    }
    // The 2 at 143 marks a return file, where the remittance has 1. Each T is followed by its U
    // except that of title 43: a segment Q comes next, so it is left without a pair.
    banking::executaRetorno(e, 5, {segmento({{1, QStringLiteral("40900000")}, {143, QStringLiteral("2")}}), t(QStringLiteral("41")),
                                   u("06", "100", "100"), t(QStringLiteral("42")), u("06", "98", "97.50"),
                                   t(QStringLiteral("44"), "1.50"), u("06", "100", "0"),
                                   // No id: the bank's nosso número (T 038-057), as the remittance sent it.
                                   t({}).replace(37, 11, QStringLiteral("12345678901")), u("06", "100", "100"),
                                   t(QStringLiteral("43")),
                                   segmento({{1, QStringLiteral("40900013")}, {14, QStringLiteral("Q")}}),
                                   segmento({{1, QStringLiteral("40999999")}})});
    // Settled on the day paid (U 138-145), not the credit date (U 146-153).
    EXPECT_EQ(estado(41), "100.00|0.00|2025-03-15|06");
    // Paid below the balance: the shortfall in the reductions, settled at
    // the amount paid; the account takes the net amount.
    EXPECT_EQ(estado(42), "98.00|2.00|2025-03-15|06");
    // The bank's fee (T 199-213) without a net credit: the account's.
    EXPECT_EQ(estado(44), "100.00|0.00|2025-03-15|06");
    EXPECT_EQ(estado(45), "100.00|0.00|2025-03-15|06");
    // No U came for this title, so it keeps its opening 100.00 and has neither date nor code.
    EXPECT_EQ(estado(43), "100.00|0.00|-|-");
    // The account is credited with what the bank credited, on its credit date.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || DT_MOVIMENTO, ' ') from"
                                                    " (select VL_MOVIMENTO, DT_MOVIMENTO from MOV_CONTA order by VL_MOVIMENTO)"))
                  .toStdString(),
              "97.50@2025-03-17 98.50@2025-03-17 100.00@2025-03-17 100.00@2025-03-17");
    const QString log = e.log.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("segmento T sem o segmento U"))) << log.toStdString();
    EXPECT_EQ(e.log.value(0), QStringLiteral("Arquivo de retorno"));
    // A found title's line: its settled value (041-058) and due date
    // (063-072), then the amount paid (103-112) and the day paid (118-127).
    QString linha42;
    // The log has columns of fixed width, so the line of title 42 is found by the id at 081-101.
    for (const QString& l : e.log)
        if (l.mid(80, 21).trimmed() == QLatin1String("42"))
            linha42 = l;
    // Stops here when the line is missing, as the column checks below would then compare empty
    // texts.
    ASSERT_FALSE(linha42.isEmpty()) << log.toStdString();
    EXPECT_EQ(linha42.mid(40, 18), QStringLiteral("98,00").rightJustified(18));
    EXPECT_EQ(linha42.mid(62, 10), QStringLiteral("20/03/2025"));
    EXPECT_EQ(linha42.mid(102, 10), QStringLiteral("98,00").rightJustified(10));
    EXPECT_EQ(linha42.mid(117, 10), QStringLiteral("15/03/2025"));

    // Another bank's file header is refused.
    banking::ExecucaoRetorno outro{p, banking::bancoDoModelo(5), {}, {}, {}};
    // The header starts with 237 while model 5 is bank 409. The exception is expected although a
    // complete pair follows.
    EXPECT_THROW(banking::executaRetorno(outro, 5, {segmento({{1, QStringLiteral("23700000")}}), t(QStringLiteral("41")), u("06", "1", "1")}),
                 banking::CabecalhoRecusado);
}

// Only detail records (record type "3" at 008) are segments: the batch
// header, the batch trailer and the file trailer are neither a T waiting
// for its U nor the U of the T before them, whatever they hold at 014.
TEST_F(RetornoUnibanco, OnlyDetailRecordsAreSegments)
{
    // gerarCredito is not set here; the test looks at titles and log alone.
    banking::PedidoRetorno p;
    p.idConta = 1;
    p.arquivo = QStringLiteral("RET.TXT");
    p.hoje = QDate(2025, 3, 18);
    banking::ExecucaoRetorno e{p, banking::bancoDoModelo(5), {}, {}, {}};
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        e.ocorrencias = banking::ocorrenciasModelo(tr, 5);
    }
    // Takes the line by value and overwrites position 014, index 13, so that a header or trailer
    // carries a segment letter.
    const auto comLetra = [](QString linha, const char* letra) { return linha.replace(13, 1, QLatin1String(letra)); };
    // Position 008 holds 0, 1, 5 and 9 in the headers and trailers and 3 in the details. The
    // forced letters tempt a reader that looks at 014 alone: a T before the true pair, a U right
    // after the T of title 42, and a T at the end with nothing behind it.
    banking::executaRetorno(e, 5, {segmento({{1, QStringLiteral("40900000")}, {143, QStringLiteral("2")}}),
                                   comLetra(segmento({{1, QStringLiteral("40900011T01")}}), "T"),
                                   t(QStringLiteral("41")), u("06", "100", "100"),
                                   t(QStringLiteral("42")),
                                   comLetra(segmento({{1, QStringLiteral("40900015")}, {18, QStringLiteral("000006")}}), "U"),
                                   comLetra(segmento({{1, QStringLiteral("40999999")}, {18, QStringLiteral("000001000008")}}), "T")});
    EXPECT_EQ(estado(41), "100.00|0.00|2025-03-15|06");
    // Taken as a U, the batch trailer would have completed this title's pair; it must stay open.
    EXPECT_EQ(estado(42), "100.00|0.00|-|-");
    const QString log = e.log.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("Linha 5: segmento T sem o segmento U que o completa."))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Linha 2:"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Linha 7:"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QString::fromUtf8("não puderam ser lidas"))) << log.toStdString();
}

}  // namespace
