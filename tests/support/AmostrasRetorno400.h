#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Lines of public return files of the banks, kept as published: each
// reader's test reads the bank's own lines (the columns the comments name
// are the bank's layout, 1-based).
namespace testsupport::amostras {

// Caixa CNAB 400 (SIGCB) return lines of a beneficiary, published with an
// open-source return parser's tests: occurrence 21 (paid) on 25/11/2020 of
// titles of 461,16 and 179,80, fee 3,00 (176-188) debited 27/11/2020
// (195-200), credited 27/11/2020 (294-299).
inline QString caixa400Sigcb1()
{
    return QLatin1String(
        "10233649575000199449774060320  011904689                14000000000011834                           "
        "      0121251120011904689                     261120000000004611610408575090000000000300004102271120"
        "              0000000000000000000000000000000000000000000000046116000000000000000000000000001271120 "
        "                                                                                              000002");
}

inline QString caixa400Sigcb2()
{
    return QLatin1String(
        "10233649575000199449774060320  013741801                14000000000011835                           "
        "      0121251120013741801                     281120000000001798010400174090000000000300006102271120"
        "              0000000000000000000000000000000000000000000000017980000000000000000000000000001271120 "
        "                                                                                              000003");
}

// Another beneficiary's file: its header, agency and beneficiary code
// "33371103388" left-aligned at 027-042; 1,13 paid on 01/02/2021, fee 1,15,
// credited 02/02/2021.
inline QString caixa400SigcbCabecalho()
{
    return QLatin1String(
        "02RETORNO01COBRANCA       33371103388         PAGAR.ME PAGAMENTOS S.A.      104C ECON FEDERAL 010221"
        "                                                          007                                       "
        "                                                                                                    "
        "                                                                                         00035000001");
}

inline QString caixa400Sigcb3()
{
    return QLatin1String(
        "10218727053000174   110338820  73110483                 14000000073110483                           "
        "      012101022173110483                      080221000000000011310408575090000000000115004101020221"
        "              0000000000000000000000000000000000000000000000000113000000000000000000000000001020221 "
        "                                                                                              000002");
}

// A real Banco Inter CNAB 400 return (published with a return reader's
// regression tests): the account 0318631490 at 027-046 of the header and
// 028-037 of every title line; occurrences 02, 07 and 06 (paid), the seu
// número at 098-107, face value 125-137, amount paid 160-172, credit date
// 173-178.
inline QStringList inter400()
{
    return {
        QLatin1String(
            "02RETORNO01COBRANCA                 0318631490SOFTHWORD INFORMATICA LTDA    077INTER          240726"
            "                                                                                                    "
            "                                                                                                    "
            "                                                                                              000001"),
        QLatin1String(
            "102521796410001590001120001031863149020501                    000000009074847930300   11202210726000"
            "0003011907484793032007260000000018000077000101             0000000000000000000   MAX CAR CENTRO AUTO"
            "MOTIVO LTDA               53703802000124                                                            "
            "                                                                                0903450       000002"),
        QLatin1String(
            "102521796410001590001120001031863149020488                    000000009074847966700   11202210726000"
            "0002998907484796672007260000000015000077000101             0000000000000000000   ESTELA GOURMET LTDA"
            "                          26171864000160                                                            "
            "                                                                                0903450       000003"),
        QLatin1String(
            "102521796410001590001120001031863149020487                    000000009074847971700   11202210726000"
            "0002997907484797172007260000000018000077000101             0000000000000000000   ENGENHEIRO PNEUS OF"
            "ICINA MECANICA LTDA       56185442000104                                                            "
            "                                                                                0903450       000004"),
        QLatin1String(
            "102521796410001590001120001031863149020310                    000000009068652752700   11207210726000"
            "0002835906865275272005260000000018000077000101             0000000000000000000   MAX CAR CENTRO AUTO"
            "MOTIVO LTDA               53703802000124                                                            "
            "                                                                                0903450       000005"),
        QLatin1String(
            "102521796410001590001120001031863149020615                    000000009079022843400   11202240726000"
            "0003135907902284341408260000000016000077000101             0000000000000000000   TROPIFLORA PLANTAS "
            "E FLORES LTDA             27532282000124                                                            "
            "                                                                                0903450       000006"),
        QLatin1String(
            "102521796410001590001120001031863149020506                    000000009074847926100   11206210726000"
            "0003016907484792612007260000000018000077000101             0000000018390210726   MESQUITA PNEUS OFIC"
            "INA MECANICA LTDA         57329032000152                                                            "
            "                                                                                0903450       000007"),
        QLatin1String(
            "102521796410001590001120001031863149020502                    000000009074847987300   11206200726000"
            "0003012907484798732007260000000018000077000101             0000000018000200726   MAX PNEUS OFICINA M"
            "ECANICA LTDA              58742329000108                                                            "
            "                                                                                0903450       000008"),
        QLatin1String(
            "102521796410001590001120001031863149020465                    000000009074847918800   11206200726000"
            "0002975907484791882007260000000015000077000101             0000000015000200726   AT2B REPRESENTACAO "
            "TECNOLOGIA E SERVICOS     06928026000180                                                            "
            "                                                                                0903450       000009"),
        QLatin1String(
            "9201077          00000008                                00005000000085000            00000         "
            "               00003000000051390                                                                    "
            "                                                                                                    "
            "                                                                                              000010")};
}

// A Uniprime CNAB 400 (Bradesco layout) return line, published with an
// open-source boleto library's tests: occurrence 02 on 22/06/2019 of a title
// of 2,00 due 28/07/2019, no fee.
inline QString uniprime400Entrada()
{
    return QLatin1String(
        "102023989760001900000009000060097606700000000002              0000000000000000002P          00000000"
        "000000090222061900010255190000000000000000002P280719000000000020000000000  0000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000010000000000000   00000"
        "0                 0000000000                                                                  000002");
}

}  // namespace testsupport::amostras
