#include "Fixtures.h"

#include "commercial/UnTributacaoDocumento.h"

#include <gtest/gtest.h>

using commercial::ClassificacaoFiscal;
using commercial::TributacaoDocumento;
using testsupport::dec;

namespace {

class TributacaoDocumentoSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"TAB_NAT_OPERACAO", "CAD_PESSOA"});
        fixtures::sql({
            // a company that declares everything; one whose flags were never set
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, CT_TRIBUTACAO_IPI, CT_TRIBUTACAO_ICMS,"
            " ST_TRIB_IRPJ, ST_TRIB_PIS, ST_TRIB_COFINS, ST_TRIB_CSLL, ST_TRIB_ISS, PO_ALIQUOTA_IR, PO_ALIQUOTA_CSLL,"
            " PO_ALIQUOTA_PIS, PO_ALIQUOTA_COFINS, PO_ALIQUOTA_SIMPLES) values (1, 'EMPRESA', 'S', 'S', 'S', 'S', 'S',"
            " 'S', 'N', 'S', 1.2, 1.08, 0.65, 3, 4.5)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (2, 'SEM CONFIGURACAO', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ST_TRIB_IPI, ST_TRIB_ICMS,"
            " ST_TRIB_PIS, ST_TRIB_COFINS, ST_TRIB_IRPJ, ST_TRIB_CSLL, ST_TRIB_ISS, ID_MODELO_DOC, ID_TP_MOV_ESTOQUE)"
            " values (1, '5102', 'VENDA', 'S', 'S', 'N', 'S', 'N', 'S', 'N', 4, 2)",
            "update TAB_PARAMETRO set PO_COMISSAO_MAX = 7.5",
        });
        fixtures::commit();
    }
};

QString flags(const TributacaoDocumento& t)
{
    return QStringList{t.sEmpresaTributaIPI, t.sEmpresaTributaICMS, t.sEmpST_TRIB_IR, t.sEmpST_TRIB_PIS,
                       t.sEmpST_TRIB_COFINS, t.sEmpST_TRIB_CSLL, t.sEmpST_TRIB_ISS}
               .join(QString())
           + QLatin1Char('/')
           + QStringList{t.sOperacaoTributaIPI, t.sOperacaoTributaICMS, t.sOperacaoTributaPIS,
                         t.sOperacaoTributaCOFINS, t.sOperacaoTributaIR, t.sOperacaoTributaCSLL,
                         t.sOperacaoTributaISS}
                 .join(QString());
}

QString taxas(const TributacaoDocumento& t)
{
    return QStringList{t.cPoIRPJEmpresa.toSql(), t.cPoCSLLEmpresa.toSql(), t.cPoPISEmpresa.toSql(),
                       t.cPoCOFINSEmpresa.toSql(), t.cPoSimpleEmpresa.toSql()}
        .join(QLatin1Char(' '));
}

}  // namespace

TEST_F(TributacaoDocumentoSuite, CompanyAndTypeSettingsWithNForWhatIsMissing)
{
    struct Caso {
        const char* nome;
        int empresa, natureza;
        const char* flags;
        const char* taxas;
        int modelo;
    } casos[] = {
        {"both", 1, 1, "SSSSSNS/SSNSNSN", "1.2 1.08 0.65 3 4.5", 4},
        {"company_without_flags", 2, 1, "NNNNNNN/SSNSNSN", "0 0 0 0 0", 4},
        {"no_company", 99, 1, "NNNNNNN/SSNSNSN", "0 0 0 0 0", 4},
        {"no_type", 1, 99, "SSSSSNS/NNNNNNN", "1.2 1.08 0.65 3 4.5", 0},
        {"neither", 0, 0, "NNNNNNN/NNNNNNN", "0 0 0 0 0", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TributacaoDocumento t = commercial::CarregaTributacaoEmpresaNatureza(c.empresa, c.natureza);
        EXPECT_EQ(flags(t), QLatin1String(c.flags));
        EXPECT_EQ(taxas(t), QLatin1String(c.taxas));
        EXPECT_EQ(t.iModeloDoc, c.modelo);
        EXPECT_EQ(t.cPoMaxComissao, dec("7.5"));
    }
}

TEST(ClassificacaoFiscal, EachCodeOnceUpToTwentyWithItsLetter)
{
    ClassificacaoFiscal lista;
    // Two items of the same code add it once; blanks take no place.
    for (const char* c : {"7318.15.00", "", "  ", "7318.15.00", "8471.30.12"})
        lista.AdicionaClassificacaoFiscal(QString::fromLatin1(c));
    EXPECT_EQ(lista.codigos(), (QStringList{QStringLiteral("7318.15.00"), QStringLiteral("8471.30.12")}));
    EXPECT_EQ(lista.textoLegenda(), QStringLiteral("Legenda C.F.: A=7318.15.00; B=8471.30.12; ,#"));

    for (int i = 3; i <= 21; ++i)
        lista.AdicionaClassificacaoFiscal(QStringLiteral("9999.%1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_EQ(lista.codigos().size(), 20);
    EXPECT_EQ(lista.codigos().value(0), QStringLiteral("7318.15.00"));
    EXPECT_EQ(lista.codigos().value(1), QStringLiteral("8471.30.12"));
    EXPECT_EQ(lista.codigos().value(19), QStringLiteral("9999.20"));
    EXPECT_FALSE(lista.codigos().contains(QStringLiteral("9999.21"))) << "the twenty-first distinct code was dropped";
    // Once full, a code already listed keeps its place and a new one stays out.
    lista.AdicionaClassificacaoFiscal(QStringLiteral("7318.15.00"));
    lista.AdicionaClassificacaoFiscal(QStringLiteral("0000.00"));
    EXPECT_EQ(lista.codigos().size(), 20);
    EXPECT_EQ(lista.codigos().value(0), QStringLiteral("7318.15.00"));
    EXPECT_EQ(ClassificacaoFiscal::letra(1), QStringLiteral("A"));
    EXPECT_EQ(ClassificacaoFiscal::letra(20), QStringLiteral("T"));
    EXPECT_EQ(ClassificacaoFiscal::letra(21), QString());
    EXPECT_TRUE(lista.textoLegenda().endsWith(QStringLiteral("T=9999.20; ,#")));

    lista.limpa();
    EXPECT_EQ(lista.textoLegenda(), QString());
    EXPECT_TRUE(lista.codigos().isEmpty());
}
