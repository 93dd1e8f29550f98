#include "support/ConferenciaFiscal.h"
#include "support/Referencias.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace conferencia;

TEST(ConferenciaFiscal, CheckDigitsOfCnpjCpfAndKey)
{
    EXPECT_TRUE(cnpjValido(QStringLiteral("11222333000181")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("11222333000180")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("00000000000000")));
    EXPECT_TRUE(cpfValido(QStringLiteral("12345678909")));
    EXPECT_FALSE(cpfValido(QStringLiteral("12345678900")));
    EXPECT_FALSE(cpfValido(QStringLiteral("11111111111")));
    EXPECT_TRUE(chaveAcessoValida(QStringLiteral("35250311222333000181550010000001011000001027")));
    EXPECT_FALSE(chaveAcessoValida(QStringLiteral("35250311222333000181550010000001011000001028")));
}

}  // namespace


namespace {

QByteArray golden(const char* nome)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/fiscal/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly)) {
        if (const auto falta = testsupport::referenciaAusente(f.fileName()))
            ADD_FAILURE() << falta->toStdString();
        return {};
    }
    return f.readAll();
}

std::string lista(const QStringList& faltas) { return faltas.join(QLatin1Char('\n')).toStdString(); }

// The stored months, re-derived after the faults were mended, pass the
// check; each of the faults the writers had, put back into them, is caught
// by the Guia's rule it breaks.
TEST(ConferenciaFiscal, StoredMonthsPassAndTheMendedFaultsAreCaught)
{
    const QByteArray sped = golden("SPED-FISCAL-16-03-2025.txt");
    const QByteArray contrib = golden("EFD-CONTRIB-61-03-2025.txt");
    const QByteArray sintegra = golden("SINTEGRA-22-03-2025.txt");
    if (sped.isEmpty() || contrib.isEmpty() || sintegra.isEmpty())
        return;
    EXPECT_TRUE(confereEfdIcmsIpi(sped).isEmpty()) << lista(confereEfdIcmsIpi(sped));
    EXPECT_TRUE(confereEfdContribuicoes(contrib).isEmpty()) << lista(confereEfdContribuicoes(contrib));
    EXPECT_TRUE(confereSintegra(sintegra).isEmpty()) << lista(confereSintegra(sintegra));

    enum Livro { Sped, Contrib, Sintegra };
    const struct {
        const char* regra;
        Livro livro;
        QByteArray de, para;
        const char* falta;
    } casos[] = {
        {"E110 VL_TOT_DEBITOS takes C190, C490 and D190 of exits", Sped, "|E110|56,40|", "|E110|36,00|", "E110 VL_TOT_DEBITOS 36,00"},
        {"C100 SER of model 55 in three digits", Sped, "|55|00|001|77|", "|55|00|1|77|", "C100 SER \"1\""},
        {"D100 IND_EMIT 1 requires IND_OPER 0", Sped, "|D100|0|1|F1|57|", "|D100|1|1|F1|57|", "D100 IND_EMIT 1"},
        {"D100 SER of a CT-e in three digits", Sped, "|57|00|001||900|", "|57|00|1||900|", "D100 SER \"1\""},
        {"0000 COD_VER of the period", Sped, "|0000|019|", "|0000|009|", "0000 COD_VER 009: the period's layout is 019"},
        {"E510 with the items' IPI", Sped, "|E510|1101|00|110,00|100,00|10,00|\r\n", "", "E510 of CFOP 1101 CST 00"},
        {"0150 COD_PAIS of the BACEN table", Sped, "|0150|C1|CONSUMIDOR|1058||98765432100||3509502||RUA DO CONSUMIDOR|7|||",
         "|0150|C1|CONSUMIDOR|0||98765432100||0||||||", "0150 COD_PAIS \"0\""},
        {"C100 key with its check digit", Sped, "550010000000771000000775|", "550010000000771000000776|", "a key of 44 digits"},
        {"0005 BAIRRO required (Guia 3.1.8, O)", Sped, "|0005|INDUSTRIA|13000003|RUA DA FABRICA|5||DISTRITO|", "|0005|INDUSTRIA|13000003|RUA DA FABRICA|5|||",
         "0005 BAIRRO \"\": required field empty"},
        {"0100 EMAIL required (Guia 3.1.8, O)", Sped, "|fiscal@escritorio.com.br|3509502|", "||3509502|", "0100 EMAIL \"\": required field empty"},
        {"0200 COD_ANT_ITEM not filled (Guia: N, informed in 0205)", Sped, "|0200|MP|MATERIA PRIMA|||ZZ9|", "|0200|MP|MATERIA PRIMA||X1|ZZ9|",
         "0200 COD_ANT_ITEM \"X1\": a field the Guia leaves empty"},
        {"C100 SER of at most 3 positions", Sped, "|55|00|001|77|", "|55|00|0001|77|", "C100 SER \"0001\": takes at most 3 positions"},
        {"C100 exception 2: an own NF-e without C170", Sped, "|\r\n|C190|000|5101|",
         "|\r\n|C170|1|PA|ACABADO|1,00000|ZZ8|200,00|0,00|0|000|5101||200,00|18,00|36,00|0,00|0,00|0,00|0|||0,00|0,00|0,00||0,00|0,0000|||0,00||0,00|"
         "0,0000|||0,00||0,00|\r\n|C190|000|5101|",
         "C100 of an NF-e of own issue (exception 2) has no C170"},
        {"C100 of a third party's NF-e carries C170 (profile A)", Sped,
         "|C170|1|MP|MATERIA|10,00000|ZZ9|100,00|0,00|0|000|1101|E1|100,00|18,00|18,00|0,00|0,00|0,00|0|00||100,00|10,00|10,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|\r\n",
         "", "C100 COD_SIT 00 of model 55 carries its items in C170"},
        {"D100 COD_MUN_DEST of a CT-e bought", Sped, "|3509502|3509502|\r\n|D190|000|5353|", "|3509502||\r\n|D190|000|5353|",
         "D100 COD_MUN_DEST is required on the entry of model 57"},
        {"D100 DT_DOC of model 10 before 2019", Sped, "|D100|0|1|F1|08|", "|D100|0|1|F1|10|",
         "D100 COD_MOD 10: a document of this model is dated before 01/01/2019"},
        {"1010 IND_REST_RESSARC_COMPL_ICMS from layout 014", Sped, "|0000|019|", "|0000|013|", "1010 has 14 fields, the layout 13"},
        {"0000 IE required", Sped, "|SP|987654321|3509502|", "|SP||3509502|", "0000 IE \"\": required field empty"},
        {"0200 UNID_INV registered in 0190", Sped, "|0200|MP|MATERIA PRIMA|||ZZ9|", "|0200|MP|MATERIA PRIMA|||XX|", "0200 UNID_INV XX not in 0190"},
        {"C100 NUM_DOC from 1", Sped, "|55|00|001|77|", "|55|00|001|0|", "C100 NUM_DOC \"0\""},
        {"K280 fills only one of QTD_COR_POS and QTD_COR_NEG", Sped, "|K280|28022025|MP||3,000|0||", "|K280|28022025|MP|0|3,000|0||",
         "K280 fills only one of QTD_COR_POS and QTD_COR_NEG"},
        {"9999 counts every line", Sped, "|9999|152|", "|9999|153|", "9999 counts 153, the file has 152"},
        {"9900 counts each register", Sped, "|9900|C190|2|", "|9900|C190|3|", "9900 of C190 declares 3, the file has 2"},
        {"block I in every file", Contrib, "|I001|1|\r\n|I990|2|\r\n", "", "block I missing"},
        {"0100 accountant's name, CPF and CRC", Contrib,
         "|0100|CONTADOR|12345678909|SP-123456|55666777000181|13000090|RUA DO ESCRITORIO|||||||3509502|", "|0100|||||0||||||||0|",
         "0100 NOME \"\": required field empty"},
        {"C170 VL_BC_PIS from its own base", Contrib, "|50|300,00|1,6500|||4,95|", "|50|330,00|1,6500|||4,95|", "C170 VL_PIS 4,95 is not VL_BC_PIS 330,00"},
        {"C100 COD_SIT 06 carries COD_PART and DT_DOC", Contrib, "|C100|1|0|C1|55|06|001|104|35250311222333000181550010000001041000001045|21032025|",
         "|C100|1|0||55|06|001|104|35250311222333000181550010000001041000001045||", "C100 COD_SIT 06 requires COD_PART"},
        {"P010 with its P100 lines", Contrib,
         "|P100|01032025|31032025|70,00|12345678|70,00||70,00|1,00|0,70|||\r\n|P100|01032025|31032025|150,00|12345678|150,00||150,00|2,50|3,75|||\r\n",
         "", "P010 without P100"},
        {"C100 COD_SIT 06 carries its items in C170 (EFD-Contribuicoes)", Contrib,
         "|\r\n|C170|1|C3|PRODUTO C|2,00000|KG|10,00||0|000|5102|V|10,00|18,00|1,80|0,00|0,00|0,00|0|53||0,00|0,00|0,00|01|0,00|0,0000|||0,00|01|0,00|0,0000|||0,00|3.1.01|\r\n",
         "|\r\n", "C100 COD_SIT 06 carries its items in C170"},
        {"H020 only under MOT_INV 02 to 05", Sped, "|H010|PA|ZZ8|3,000|7,123500|21,37|0|||1.1.4.01|21,37|\r\n",
         "|H010|PA|ZZ8|3,000|7,123500|21,37|0|||1.1.4.01|21,37|\r\n|H020|000|7,12|1,28|\r\n",
         "H020 under an inventory whose MOT_INV or VL_INV asks for none"},
        {"H020 under each H010 for MOT_INV 02", Sped, "|H005|31032025|37,62|01|", "|H005|31032025|37,62|02|",
         "H010 with 0 H020 where MOT_INV asks for one"},
        {"record 10 carries the company's IE", Sintegra, "1011222333000181110042490114  ", "1011222333000181              ", "record 10 carries the company's IE"},
        {"record 50 CNPJ with its check digits", Sintegra, "5022333444000181", "5022333444000105", "record 50 CNPJ/CPF 22333444000105"},
    };
    for (const auto& caso : casos) {
        QByteArray arquivo = caso.livro == Sped ? sped : caso.livro == Contrib ? contrib : sintegra;
        ASSERT_TRUE(arquivo.contains(caso.de)) << caso.regra;
        arquivo.replace(caso.de, caso.para);
        const QStringList faltas = caso.livro == Sped      ? confereEfdIcmsIpi(arquivo)
                                   : caso.livro == Contrib ? confereEfdContribuicoes(arquivo)
                                                           : confereSintegra(arquivo);
        EXPECT_TRUE(faltas.join(QLatin1Char('\n')).contains(QLatin1String(caso.falta))) << caso.regra << "\n" << lista(faltas);
    }
}

}  // namespace
