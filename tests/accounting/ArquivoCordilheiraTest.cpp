#include "accounting/UnArquivoCordilheira.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace cordilheira_teste {

Decimal d(const char* v) { return Decimal::fromSql(QString::fromLatin1(v)); }

TEST(FormataCampoCordilheira, FieldKinds)
{
    struct Caso {
        const char* valor;
        char tipo;
        int largura;
        bool exterior;
        const char* esperado;
    };
    const Caso casos[] = {
        {"0,05", '6', 12, false, "000000000005"},
        {"", '6', 12, false, "000000000000"},
        {"1.234,56", '6', 12, false, "000000123456"},
        {"18", '6', 5, false, "01800"},
        {"18", '6', 4, false, "1800"},
        {"15/03/2024", '1', 8, false, "15032024"},
        {"15.03.2024", '1', 8, false, "15032024"},
        {"1234567", '5', 6, false, "234567"},
        {"", '5', 4, false, "0000"},
        {"AB123456789012", '3', 18, true, "00.000.000/0000-00"},
        {"12345678901", '3', 18, true, "123.456.789-01    "},
        {"", '3', 18, false, "99.999.999/9999-99"},
        {"11.222.333/0001-81", '3', 18, false, "11.222.333/0001-81"},
        {"  abc ", '0', 5, false, "abc  "},
        {"abcdef", '2', 4, false, "abcd"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(accounting::FormataCampoCordilheira(QString::fromUtf8(c.valor), c.tipo, c.largura, c.exterior),
                  QString::fromUtf8(c.esperado))
            << c.valor << " " << c.tipo;
}

TEST(FormataTelefoneCordilheira, AreaCodeAndNumber)
{
    const std::pair<const char*, const char*> casos[] = {
        {"3333-4444", "   33334444  "},
        {"(11) 3333-4444", "01133334444  "},
        {"(011) 9333-4444", "01193334444  "},
        {"9 9999-8888", "             "},
        {"", "             "},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(accounting::FormataTelefoneCordilheira(QString::fromUtf8(entrada)), QString::fromUtf8(esperado)) << entrada;
}

TEST(RegistrosCordilheira, LengthsRateGroupsAndQuantity)
{
    accounting::DocumentoCordilheira doc;
    doc.nrNotaFiscal = 1234567;
    for (const char* r : {"4", "7", "12", "17", "18"})
        doc.gruposIcms.push_back({d("100"), d(r), d(r)});
    const QString l = accounting::RegistroTipo1Cordilheira(doc, 7);
    EXPECT_EQ(l.size(), 600);
    EXPECT_EQ(l.mid(9, 12), QStringLiteral("234567234567"));
    EXPECT_EQ(l.mid(136, 28), QStringLiteral("000000010000") + QStringLiteral("0400") + QStringLiteral("000000000400"));
    EXPECT_EQ(l.mid(220, 28), QStringLiteral("000000010000") + QStringLiteral("1700") + QStringLiteral("000000001700"));
    EXPECT_FALSE(l.contains(QStringLiteral("1800")));
    accounting::TotaisCordilheira t;
    t.soma(doc);
    EXPECT_EQ(t.valorIcms[3], d("17"));
    accounting::ItemCordilheira item;
    item.qtProduto = d("1.2345");
    const QString i = accounting::RegistroTipo2Cordilheira(item, 8);
    EXPECT_EQ(i.size(), 500);
    EXPECT_EQ(i.mid(32, 13), QStringLiteral("0000000001235"));
    EXPECT_EQ(accounting::RegistroTipo0Cordilheira(QDate(2026, 4, 1), QString(), 1).size(), 500);
    EXPECT_EQ(accounting::RegistroTipo3Cordilheira(t, 9).right(6), QStringLiteral("000009"));
}

const char* const kFixture[] = {
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, PO_ALIQUOTA_ISS)"
    " values (9301, 'E1', 'Nossa Empresa Ltda', 'NOSSA', 'S', '11222333000181', 5)",
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
    " values (9302, 'E2', 'Outra Empresa Ltda', 'OUTRA', 'S', '99888777000166')",
    "update or insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (9801, 'BRASIL T', 1058)",
    "update or insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (9802, 'ARGENTINA T', 639)",
    "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('SP', 'SAO PAULO', 2, 9801)",
    "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('EX', 'EXTERIOR', 3, 9802)",
    "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9801, 'CAMPINAS', 'SP', 3509502)",
    "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9802, 'BUENOS AIRES', 'EX', 9999999)",
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, NO_IE_RG, CT_CLIENTE, CD_CONTABIL, TP_PESSOA)"
    " values (9311, 'C1', 'Cliente Um Ltda', 'CLIENTE UM', '22333444000155', '123.456.789.110', 'S', '1001', 'J')",
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_CLIENTE, CT_FORNECEDOR, CD_CONTABIL, TP_PESSOA)"
    " values (9312, 'C2', 'Importadora Sur SA', 'SUR', 'AB123456789012', 'S', 'S', '2002', 'J')",
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA)"
    " values (9313, 'C3', 'Consumidor São João', 'SEMDOC', 'S', 'F')",
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, NO_IE_RG, CT_FORNECEDOR, CD_CONTABIL,"
    " TP_PESSOA, CD_PRODUTOR, NO_REG_SUFRAMA)"
    " values (9314, 'C4', 'Joao Produtor', 'PRODUTOR', '12345678901', 'ISENTO', 'S', '3003', 'F', '55', '123456789')",
    "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9315, 'C5', 'Sem Fatura', 'SEMFAT', 'S')",
    "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA)"
    " values (9311, 9311, 9801, '13010000', 'RUA DAS FLORES', '100', 'SALA 2', 'CENTRO', 'S')",
    "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
    " values (9312, 9312, 9802, '00000000', 'AVENIDA DE MAYO', '500', 'MONSERRAT', 'S')",
    "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA)"
    " values (9313, 9313, 9801, '13020000', 'RUA B', 'JARDIM', 'S')",
    "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA)"
    " values (9314, 9314, 9801, '13030000', 'ESTRADA RURAL', 'KM 5', 'SITIO', 'ZONA RURAL', 'S')",
    "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
    " values (9315, 9315, 9801, '13040000', 'RUA DA ENTREGA', 'N')",
    "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) values (9311, 9311, 'A', '3333-4444', 'S')",
    "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) values (9312, 9312, 'B', '(11) 3333-4444', 'S')",
    "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) values (9313, 9313, 'C', '(011) 9333-4444', 'S')",
    "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) values (9314, 9314, 'D', '9 9999-8888', 'S')",
    "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) values (9316, 9314, 'E', '1111-2222', 'N')",
    "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9321, 'P-001', 'PARAFUSO', 'UN')",
    "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9322, 'P-002', 'PORCA', 'UN')",
    "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, CD_CFOP2,"
    " ST_CFOP2_ST, ID_MODELO_DOC_FISCAL) values (9331, 'V1', 'VENDA', 2, '5102', '5405', 'S', 55)",
    "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, CD_CFOP2,"
    " ST_CFOP2_ST, ID_MODELO_DOC_FISCAL) values (9332, 'V2', 'VENDA E SERVICO', 2, '5933', '5949', 'N', 55)",
    "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
    " values (9333, 'V3', 'SEM MODELO', 2, '5102')",
    "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1) values (9341, 'A VISTA', 1, 0)",
};

QString nota(int id, int empresa, int nat, int pessoa, qint64 nr, const char* dia, int tpEstoque, int situacao, const char* total,
             const char* extraCols = "", const char* extraVals = "")
{
    return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                          " NR_NOTA_FISCAL, DS_SERIE_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ID_ST_NF,"
                          " ID_MODELO_DOC_FISCAL, VL_TOTAL_NF%1) values (%2, %3, %4, %5, %6, '1', '%7', '%7', %8, %9, 55, %10%11)")
        .arg(QString::fromLatin1(extraCols))
        .arg(id)
        .arg(empresa)
        .arg(nat)
        .arg(pessoa)
        .arg(nr)
        .arg(QString::fromLatin1(dia))
        .arg(tpEstoque)
        .arg(situacao)
        .arg(QString::fromLatin1(total), QString::fromLatin1(extraVals));
}

// Item columns: product, quantity, total, ICMS base, rate, ICMS, tax situation, CFOP, then extras.
QString item(int id, int nf, int produto, const char* qt, const char* total, const char* base, const char* aliq,
             const char* icms, const char* cst, const char* cfop, const char* extraCols = "", const char* extraVals = "")
{
    return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                          " QT_PRODUTO, VL_TOTAL, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS, CD_SITUACAO_TRIBUTARIA, CD_CFOP%1)"
                          " values (%2, %3, %4, 'ITEM', 0, %5, %6, %7, %8, %9, '%10', '%11'%12)")
        .arg(QString::fromLatin1(extraCols))
        .arg(id)
        .arg(nf)
        .arg(produto)
        .arg(QString::fromLatin1(qt), QString::fromLatin1(total), QString::fromLatin1(base), QString::fromLatin1(aliq),
             QString::fromLatin1(icms), QString::fromLatin1(cst), QString::fromLatin1(cfop), QString::fromLatin1(extraVals));
}

std::vector<QString> fixtureDocumentos()
{
    std::vector<QString> s;
    for (const char* f : kFixture)
        s.push_back(QString::fromUtf8(f));
    // March 2026: the golden month.
    s.push_back(nota(9351, 9301, 9331, 9311, 101, "2026-03-02", 2, 3, "1234.56", ", ID_TP_FRETE", ", 1"));
    s.push_back(item(93511, 9351, 9321, "2", "100.00", "100.00", "7", "7.00", "000", "5102", ", VL_BASE_ISENTO_ICMS", ", 0.05"));
    s.push_back(item(93512, 9351, 9322, "1.5", "200.00", "200.00", "12", "24.00", "020", "5102", ", PO_REDUCAO_ICMS", ", 10"));
    s.push_back(item(93513, 9351, 9321, "3", "934.56", "934.56", "18", "168.22", "000", "5102"));
    s.push_back(nota(9352, 9301, 9331, 9312, 1234567, "2026-03-05", 2, 3, "500.00", ", ID_TP_FRETE", ", 2"));
    int k = 0;
    for (const char* r : {"18", "4", "12", "17", "7"}) {
        const QByteArray icms = QByteArray(r) + ".00";
        s.push_back(item(93521 + k++, 9352, 9321, "1", "100.00", "100.00", r, icms.constData(), "000", "5102"));
    }
    s.push_back(nota(9353, 9301, 9331, 9313, 103, "2026-03-10", 2, 3, "330.00", ", VL_BASE_ICMS_SUBST, VL_ICMS_SUBST",
                     ", 360.00, 28.80"));
    for (int j = 0; j < 3; ++j)
        s.push_back(item(93531 + j, 9353, 9322, "1", "100.00", "100.00", "18", "18.00", "010", "5102",
                         ", VL_BASE_ICMS_SUBST, VL_ICMS_SUBST, PO_ICMS_SUBST", ", 120.00, 9.60, 18"));
    s.push_back(item(93534, 9353, 9321, "0.125", "30.00", "0", "0", "0", "051", "5102"));
    s.push_back(nota(9354, 9301, 9331, 9314, 104, "2026-03-15", 2, 3, "1358.00",
                     ", ID_PLANO_PAGTO, VL_PRODUTOS, VL_RETENCAO_IR, VL_RETENCAO_PIS, VL_RETENCAO_COFINS, VL_RETENCAO_CSLL",
                     ", 9341, 1234.50, 4.00, 1.00, 2.00, 3.00"));
    s.push_back(item(93541, 9354, 9322, "10", "1234.50", "1234.50", "12", "148.14", "000", "5101",
                     ", VL_IPI, PO_ALIQ_IPI, VL_BASE_IPI, VL_BASE_OUTRAS_ICMS, VL_BASE_ISENTO_IPI, VL_BASE_OUTRAS_IPI",
                     ", 123.45, 10, 1234.50, 10.00, 5.00, 6.00"));
    s.push_back(nota(9355, 9301, 9332, 9311, 105, "2026-03-20", 2, 3, "1500.00", ", VL_PRODUTOS, VL_SERVICO, VL_RETENCAO_IR",
                     ", 1000.00, 500.00, 7.50"));
    s.push_back(item(93551, 9355, 9321, "4", "1000.00", "1000.00", "18", "180.00", "000", "5102"));
    s.push_back(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, VL_TOTAL_SERVICO)"
                               " values (93551, 9355, 333.33)"));
    s.push_back(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, VL_TOTAL_SERVICO)"
                               " values (93552, 9355, 166.67)"));
    // Left out of March: April, an entry, an open document, another company,
    // an operation type without model.
    s.push_back(nota(9356, 9301, 9331, 9311, 106, "2026-04-01", 2, 3, "10.00"));
    s.push_back(nota(9357, 9301, 9331, 9311, 107, "2026-03-03", 1, 3, "10.00"));
    s.push_back(nota(9358, 9301, 9331, 9311, 108, "2026-03-03", 2, 1, "10.00"));
    s.push_back(nota(9359, 9302, 9331, 9311, 109, "2026-03-03", 2, 3, "10.00"));
    s.push_back(nota(9360, 9301, 9333, 9311, 110, "2026-03-03", 2, 3, "10.00"));
    // May 2026: a cancelled document and one to a person without billing address.
    s.push_back(nota(9361, 9301, 9331, 9311, 201, "2026-05-04", 2, 4, "50.00"));
    s.push_back(nota(9362, 9301, 9331, 9315, 202, "2026-05-05", 2, 3, "70.00"));
    return s;
}

class ArquivoCordilheira : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql;
        for (const QString& s : fixtureDocumentos())
            sql << s;
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        EXPECT_EQ(Script::pendingAnswers(), 0);
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    accounting::ResultadoCordilheira gera(const char* mes, bool tipo4 = true, bool tipo2 = true)
    {
        return accounting::GeraArquivoCordilheira(9301, QString::fromLatin1(mes), tipo4, tipo2, QDate(2026, 4, 1), caminho_);
    }
    QByteArray arquivo() const
    {
        QFile f(pasta_.filePath(QStringLiteral("Cordilheira/NOTASAI.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir pasta_;
    QString caminho_;
};

TEST_F(ArquivoCordilheira, TheMonthEqualsTheGoldenFile)
{
    const QString referencia = testsupport::caminhoFonte("/tests/accounting/golden/NOTASAI-03-2026.txt");
    QFile golden(referencia);
    if (!golden.open(QIODevice::ReadOnly)) {
        if (auto falta = testsupport::referenciaAusente(referencia))
            FAIL() << falta->toStdString();
        return;
    }
    const QByteArray esperado = golden.readAll();
    const accounting::ResultadoCordilheira r = gera("03/2026");
    EXPECT_FALSE(r.cancelado);
    EXPECT_FALSE(r.comErros);
    EXPECT_EQ(caminho_, pasta_.filePath(QStringLiteral("Cordilheira/NOTASAI.txt")));
    const QByteArray escrito = arquivo();
    const QList<QByteArray> a = escrito.split('\n'), b = esperado.split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].toStdString(), b[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(escrito, esperado);
    for (const QByteArray& l : a.mid(0, a.size() - 1))
        EXPECT_EQ(l.size(), (l.startsWith('1') ? 600 : 500) + 1);  // with the CR
}

TEST_F(ArquivoCordilheira, WithoutKind4ThereIsNoPeopleRecord)
{
    gera("03/2026", false, false);
    const QList<QByteArray> linhas = arquivo().split('\n');
    ASSERT_EQ(linhas.size(), 1 + 5 + 1 + 1);
    for (const QByteArray& l : linhas.mid(0, 7))
        EXPECT_TRUE(l.startsWith('0') || l.startsWith('1') || l.startsWith('3')) << l.left(20).toStdString();
    EXPECT_EQ(linhas[6].right(7).left(6), QByteArray("000007"));
}

TEST_F(ArquivoCordilheira, MissingBillingAddressAnsweredNoKeepsTheOldFile)
{
    QDir().mkpath(pasta_.filePath(QStringLiteral("Cordilheira")));
    QFile velho(pasta_.filePath(QStringLiteral("Cordilheira/NOTASAI.txt")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo");
    velho.close();
    Script::queueAnswer(platform::ui::No);
    const accounting::ResultadoCordilheira r = gera("05/2026");
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(arquivo(), QByteArray("antigo"));
    ASSERT_GE(Script::shown().size(), 2u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("O cliente C5 está sem Endereço de Faturamento.\rContinuar a geração do arquivo?"));
    EXPECT_EQ(Script::shown()[1].text, QStringLiteral("A geração do arquivo foi cancelada."));
}

TEST_F(ArquivoCordilheira, MissingBillingAddressAnsweredYesSkipsThePersonAndTheDocument)
{
    Script::queueAnswer(platform::ui::Yes);  // asked once, in the people phase
    const accounting::ResultadoCordilheira r = gera("05/2026");
    EXPECT_FALSE(r.cancelado);
    EXPECT_TRUE(r.comErros);
    // header, the cancelled document's person, its record (full values), totals
    ASSERT_EQ(r.linhas.size(), 4);
    EXPECT_TRUE(r.linhas[1].startsWith(QStringLiteral("422.333.444/0001-55")));
    EXPECT_TRUE(r.linhas[2].startsWith(QStringLiteral("104052026000201")));
    EXPECT_EQ(r.linhas[2].mid(68, 12), QStringLiteral("000000005000"));
    EXPECT_EQ(r.linhas[3].mid(1, 12), QStringLiteral("000000005000"));
    EXPECT_EQ(r.linhas[3].right(6), QStringLiteral("000004"));
}

TEST_F(ArquivoCordilheira, AMonthWithoutDocumentsIsRefusedBeforeAnyFile)
{
    Script::clearShown();
    // Only another company's, entries and open documents fall in this month.
    EXPECT_THROW(accounting::GeraArquivoCordilheira(9302, QStringLiteral("04/2026"), true, true, QDate(2026, 4, 1), caminho_),
                 platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nenhum registro encontrado !"));
    EXPECT_FALSE(QDir(pasta_.filePath(QStringLiteral("Cordilheira"))).exists());
}

// The March file read back by the layout's positions alone (first position,
// last position, counted from 1), with nothing of the writer: each record
// where its kind and size say, the fixture's values in their fields, and
// the totals record equal to the sums of the document records' fields.
class LeitorNotasai {
public:
    explicit LeitorNotasai(const QByteArray& arquivo)
    {
        EXPECT_TRUE(arquivo.endsWith("\r\n"));
        linhas_ = arquivo.split('\n');
        linhas_.removeLast();
        for (QByteArray& l : linhas_) {
            EXPECT_TRUE(l.endsWith('\r'));
            l.chop(1);
        }
    }
    const QList<QByteArray>& linhas() const { return linhas_; }
    static QByteArray campo(const QByteArray& l, int de, int ate) { return l.mid(de - 1, ate - de + 1); }
    static qint64 centavos(const QByteArray& l, int de, int ate)
    {
        bool ok = false;
        const qint64 v = campo(l, de, ate).toLongLong(&ok);
        EXPECT_TRUE(ok) << campo(l, de, ate).toStdString();
        return v;
    }
    // The document record of a number (positions 10-15) and the records after it up to the next document.
    int documento(const char* numero) const
    {
        for (int i = 0; i < linhas_.size(); ++i)
            if (linhas_[i].startsWith('1') && campo(linhas_[i], 10, 15) == numero)
                return i;
        return -1;
    }
    int pessoa(const QByteArray& documento) const
    {
        for (int i = 0; i < linhas_.size(); ++i)
            if (linhas_[i].startsWith('4') && campo(linhas_[i], 2, 19) == documento.leftJustified(18, ' '))
                return i;
        return -1;
    }

private:
    QList<QByteArray> linhas_;
};

TEST_F(ArquivoCordilheira, TheMonthReadBackByTheLayoutsPositions)
{
    gera("03/2026");
    const LeitorNotasai leitor(arquivo());
    const QList<QByteArray>& l = leitor.linhas();
    using L = LeitorNotasai;
    ASSERT_EQ(l.size(), 25);
    QByteArray tipos;
    for (int i = 0; i < l.size(); ++i) {
        tipos += l[i].left(1);
        const int tamanho = l[i].startsWith('1') ? 600 : 500;
        ASSERT_EQ(l[i].size(), tamanho) << "record " << i + 1;
        EXPECT_EQ(L::campo(l[i], tamanho - 5, tamanho), QByteArray::number(i + 1).rightJustified(6, '0')) << "record " << i + 1;
    }
    EXPECT_EQ(tipos, QByteArray("0444412221222221222212123"));

    // Header: generation date, the company's CNPJ, "1".
    EXPECT_EQ(L::campo(l[0], 2, 9), QByteArray("01042026"));
    EXPECT_EQ(L::campo(l[0], 10, 27), QByteArray("11.222.333/0001-81"));
    EXPECT_EQ(L::campo(l[0], 28, 28), QByteArray("1"));
    EXPECT_EQ(L::campo(l[0], 29, 494).trimmed(), QByteArray());

    // People.
    const int c1 = leitor.pessoa("22.333.444/0001-55");
    ASSERT_GE(c1, 0);
    QStringEncoder ansi("Windows-1252");
    const auto texto = [&](const char* v, int largura) { return QByteArray(ansi.encode(QString::fromUtf8(v))).leftJustified(largura, ' '); };
    const struct {
        int de, ate;
        const char* valor;
    } pessoaC1[] = {{20, 59, "Cliente Um Ltda"}, {60, 79, "CLIENTE UM"}, {80, 81, "SP"},   {82, 101, "123456789110"},
                    {102, 141, "RUA DAS FLORES"}, {142, 161, "CENTRO"},    {162, 181, "CAMPINAS"}, {182, 189, "13010000"},
                    {190, 193, "0000"},           {194, 206, "   33334444"}, {207, 212, "1001"},   {216, 221, ""},
                    {225, 225, "N"},              {226, 243, "CLIENTE UM"}, {244, 248, "100"},     {249, 268, "SALA 2"},
                    {278, 282, "1058"},           {283, 283, "1"},          {284, 290, "3509502"}};
    for (const auto& c : pessoaC1)
        EXPECT_EQ(L::campo(l[c1], c.de, c.ate), texto(c.valor, c.ate - c.de + 1)) << c.de;
    const int exterior = leitor.pessoa("00.000.000/0000-00");
    ASSERT_GE(exterior, 0);
    EXPECT_EQ(L::campo(l[exterior], 80, 81), QByteArray("EX"));
    EXPECT_EQ(L::campo(l[exterior], 194, 206), QByteArray("01133334444  "));
    EXPECT_EQ(L::campo(l[exterior], 207, 221), QByteArray("2002     2002  "));
    const int semDocumento = leitor.pessoa("99.999.999/9999-99");
    ASSERT_GE(semDocumento, 0);
    EXPECT_EQ(L::campo(l[semDocumento], 20, 59), texto("Consumidor São João", 40));
    const int produtor = leitor.pessoa("123.456.789-01");
    ASSERT_GE(produtor, 0);
    EXPECT_EQ(L::campo(l[produtor], 82, 101), texto("ISENTO", 20));
    EXPECT_EQ(L::campo(l[produtor], 194, 206), QByteArray(13, ' '));
    EXPECT_EQ(L::campo(l[produtor], 207, 225), QByteArray("         3003     S"));
    EXPECT_EQ(L::campo(l[produtor], 269, 277), QByteArray("123456789"));

    // Documents: the first with its three rates in ascending groups and its items.
    const int n101 = leitor.documento("000101");
    ASSERT_GE(n101, 0);
    const struct {
        int de, ate;
        const char* valor;
    } doc101[] = {{2, 9, "02032026"},   {16, 21, "000101"},         {22, 29, "02032026"},     {33, 34, "55"},
                  {35, 37, "1  "},      {41, 50, "5102010100"},     {51, 68, "22.333.444/0001-55"},
                  {69, 80, "000000123456"},
                  {137, 164, "0000000100000700000000000700"},        {165, 192, "0000000200001200000000002400"},
                  {193, 220, "0000000934561800000000016822"},        {221, 248, "0000000000000000000000000000"},
                  {249, 260, "000000000005"}, {471, 475, "NFE  "}, {476, 476, "N"},         {477, 480, "5405"},
                  {489, 489, "1"},              {572, 589, "CLIENTE UM        "}};
    for (const auto& c : doc101)
        EXPECT_EQ(L::campo(l[n101], c.de, c.ate), QByteArray(c.valor)) << c.de;
    const QByteArray& item1 = l[n101 + 1];
    EXPECT_EQ(L::campo(item1, 2, 20), QByteArray("0000009321000000000"));
    EXPECT_EQ(L::campo(item1, 21, 45), QByteArray("0000000100000000000002000"));
    EXPECT_EQ(L::campo(item1, 58, 74), QByteArray("00000001000000700"));
    EXPECT_EQ(L::campo(item1, 109, 129), QByteArray("000P-001          052"));
    EXPECT_EQ(L::campo(item1, 142, 144), QByteArray("007"));
    EXPECT_EQ(L::campo(item1, 198, 200), QByteArray("007"));
    EXPECT_EQ(L::campo(item1, 283, 286), QByteArray("5102"));
    EXPECT_EQ(L::campo(l[n101 + 2], 33, 45), QByteArray("0000000001500"));
    EXPECT_EQ(L::campo(l[n101 + 2], 104, 108), QByteArray("01000"));

    // A number of seven digits keeps its last six; five rates keep the four lowest.
    const int grande = leitor.documento("234567");
    ASSERT_GE(grande, 0);
    EXPECT_EQ(L::campo(l[grande], 10, 21), QByteArray("234567234567"));
    EXPECT_EQ(L::campo(l[grande], 51, 68), QByteArray("00.000.000/0000-00"));
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(L::campo(l[grande], 149 + 28 * g, 152 + 28 * g), (QByteArrayList{"0400", "0700", "1200", "1700"}[g]));
    EXPECT_EQ(L::campo(l[grande], 489, 489), QByteArray("2"));

    // Tax substitution and deferral; retentions and the cash sale; services.
    const int st = leitor.documento("000103");
    ASSERT_GE(st, 0);
    EXPECT_EQ(L::centavos(l[st], 321, 332), 30000);
    EXPECT_EQ(L::centavos(l[st], 333, 344), 36000);
    EXPECT_EQ(L::centavos(l[st], 345, 356), 2880);
    EXPECT_EQ(L::centavos(l[st], 357, 368), 3000);
    EXPECT_EQ(L::campo(l[st + 1], 254, 270), QByteArray("00000000096000018"));
    const int retencoes = leitor.documento("000104");
    ASSERT_GE(retencoes, 0);
    EXPECT_EQ(L::campo(l[retencoes], 476, 476), QByteArray("S"));
    EXPECT_EQ(L::centavos(l[retencoes], 261, 272), 1000);
    EXPECT_EQ(L::centavos(l[retencoes], 273, 284), 123450);
    EXPECT_EQ(L::centavos(l[retencoes], 285, 296), 12345);
    EXPECT_EQ(L::centavos(l[retencoes], 297, 308), 500);
    EXPECT_EQ(L::centavos(l[retencoes], 309, 320), 600);
    EXPECT_EQ(L::centavos(l[retencoes], 409, 420), 400);
    EXPECT_EQ(L::campo(l[retencoes], 490, 525), QByteArray("000000000100000000000200000000000300"));
    EXPECT_EQ(L::campo(l[retencoes + 1], 75, 86), QByteArray("000000012345"));
    EXPECT_EQ(L::campo(l[retencoes + 1], 99, 103), QByteArray("01000"));
    EXPECT_EQ(L::campo(l[retencoes + 1], 127, 141), QByteArray("050000000123450"));
    const int servicos = leitor.documento("000105");
    ASSERT_GE(servicos, 0);
    EXPECT_EQ(L::campo(l[servicos], 369, 396), QByteArray("0000000500000500000000002500"));
    EXPECT_EQ(L::campo(l[servicos], 477, 480), QByteArray("0000"));
    EXPECT_EQ(L::centavos(l[servicos], 538, 549), 100000);

    // Totals: each field of the last record is the sum of its field on the documents.
    const int campos[27][2] = {{69, 80},   {0, 0},     {0, 0},     {0, 0},     {0, 0},     {137, 148}, {153, 164},
                               {165, 176}, {181, 192}, {193, 204}, {209, 220}, {221, 232}, {237, 248}, {249, 260},
                               {261, 272}, {273, 284}, {285, 296}, {297, 308}, {309, 320}, {321, 332}, {333, 344},
                               {345, 356}, {357, 368}, {369, 380}, {385, 396}, {0, 0},     {409, 420}};
    const QByteArray& totais = l.last();
    for (int k = 0; k < 27; ++k) {
        qint64 soma = 0;
        for (const QByteArray& r : l)
            if (r.startsWith('1') && campos[k][0] > 0)
                soma += L::centavos(r, campos[k][0], campos[k][1]);
        EXPECT_EQ(L::centavos(totais, 2 + 12 * k, 13 + 12 * k), soma) << "total " << k + 1;
    }
    EXPECT_EQ(L::centavos(totais, 2, 13), 492256);
    EXPECT_EQ(L::campo(totais, 326, 494).trimmed(), QByteArray());
}

}  // namespace cordilheira_teste
