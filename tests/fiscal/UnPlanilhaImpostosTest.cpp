#include "fiscal/UnPlanilhaImpostos.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

using platform::workbook::CellType;
using platform::workbook::Reader;

// Two own companies; for the first, two invoices each way in March (and a
// cancelled one, left out) and one freight bill each way; for the second,
// one sale.
class PlanilhaImpostos : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (12611, '611', 'J', 'Matriz', 'MATRIZ', 'S', '01222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (12612, '612', 'J', 'Filial', 'FILIAL', 'S', '01222333000262')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (12613, '613', 'J', 'Cliente', 'CLIENTE', 'N', '04555666000199')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (12614, '614', 'J', 'Transportes', 'TRANSP', 'N', '07888999000100')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (12611, '1102', 'COMPRA', 1, '1102', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (12612, '5102', 'VENDA', 2, '5102', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (12613, '1353', 'FRETE TOMADO', 1, '1353', 57)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (12614, '5353', 'FRETE PRESTADO', 2, '5353', 57)",
        };
        auto nota = [](int id, int empresa, int natureza, int mov, int situacao, const char* dia, const char* serie, int numero,
                       const char* total, const char* icms) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, SG_ESTADO,"
                                  " VL_PRODUTOS, VL_TOTAL_NF, VL_ICMS, VL_ICMS_SUBST, VL_IPI, VL_PIS, VL_COFINS, VL_CSLL)"
                                  " values (%1, %2, %3, 12613, %4, '%5', '%5', %6, '%7', %8, 'SP', %9, %9, %10, 1.5, 2, 0.65, 3, 0.1)")
                .arg(id)
                .arg(empresa)
                .arg(natureza)
                .arg(situacao)
                .arg(QLatin1String(dia))
                .arg(mov)
                .arg(QLatin1String(serie))
                .arg(numero)
                .arg(QLatin1String(total), QLatin1String(icms));
        };
        sql << nota(12611, 12611, 12611, 1, 3, "2025-03-02", "1", 10, "1000.00", "180")
            << nota(12612, 12611, 12611, 1, 5, "2025-03-03", "1", 11, "234.56", "42.22")
            << nota(12613, 12611, 12612, 2, 3, "2025-03-04", "2", 20, "500", "90")
            << nota(12614, 12611, 12612, 2, 3, "2025-03-05", "2", 21, "1500.25", "270.05")
            << nota(12615, 12611, 12612, 2, 4, "2025-03-06", "2", 22, "999", "1")  // cancelled
            << nota(12616, 12612, 12612, 2, 3, "2025-03-07", "9", 30, "70", "7");  // the other company
        auto ct = [](int id, int natureza, int numero, const char* servico, const char* icms) {
            return QStringLiteral("insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT,"
                                  " NO_CT, DT_EMISSAO, DT_AQUISICAO_PRESTACAO, VL_SERVICO, VL_BC_ICMS, VL_ICMS)"
                                  " values (%1, 12611, 12614, %2, '1', %3, '2025-03-08', '2025-03-08', %4, %4, %5)")
                .arg(id)
                .arg(natureza)
                .arg(numero)
                .arg(QLatin1String(servico), QLatin1String(icms));
        };
        sql << ct(12611, 12613, 700, "120.50", "14.46") << ct(12612, 12614, 800, "80", "9.6");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    QString gera(int empresa, const char* nome)
    {
        const QString caminho = QDir(testsupport::workFolder(QStringLiteral("planilha-impostos"))).filePath(QLatin1String(nome));
        fiscal::planilha::GeraPlanilhaImpostos(shared::mainConnection().IBTransaction, empresa, QDate(2025, 3, 1), QDate(2025, 3, 31),
                                               caminho);
        return caminho;
    }
};

TEST_F(PlanilhaImpostos, FourSheetsWithTheirTotals)
{
    const QString caminho = gera(12611, "uma.xlsx");
    Reader r(caminho);
    EXPECT_EQ(r.sheetNames(), (QStringList{QStringLiteral("NFs Entrada"), QStringLiteral("NFs Saida"), QStringLiteral("CT Recebido"),
                                           QStringLiteral("CT Emitido")}));
    const auto entrada = r.sheet(0);
    EXPECT_EQ(entrada.text(0, 0), QStringLiteral("Emissão "));
    EXPECT_EQ(entrada.text(0, 4), QStringLiteral("Remetente"));
    EXPECT_EQ(entrada.text(0, 12), QStringLiteral("Valor CSLL"));
    EXPECT_TRUE(entrada.cell(0, 0)->bold);
    ASSERT_EQ(entrada.rowCount(), 4);
    EXPECT_EQ(entrada.cell(1, 0)->type, CellType::Date);
    EXPECT_EQ(entrada.cell(1, 0)->dateTime.date(), QDate(2025, 3, 2));
    EXPECT_EQ(entrada.cell(1, 1)->type, CellType::Text);
    EXPECT_EQ(entrada.text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(entrada.text(1, 2), QStringLiteral("10"));
    EXPECT_EQ(entrada.text(1, 3), QStringLiteral("1102"));
    EXPECT_EQ(entrada.text(1, 4), QStringLiteral("04555666000199"));
    EXPECT_EQ(entrada.cell(1, 6)->type, CellType::Number);
    EXPECT_DOUBLE_EQ(entrada.cell(1, 6)->number, 1000.0);
    EXPECT_EQ(entrada.text(3, 0), QStringLiteral("Valor Total"));
    EXPECT_TRUE(entrada.cell(3, 0)->bold);
    EXPECT_DOUBLE_EQ(entrada.cell(3, 6)->number, 1234.56);
    EXPECT_DOUBLE_EQ(entrada.cell(3, 7)->number, 222.22);
    EXPECT_DOUBLE_EQ(entrada.cell(3, 10)->number, 1.3);

    const auto saida = r.sheet(1);
    EXPECT_EQ(saida.text(0, 4), QStringLiteral("Destinatário"));
    ASSERT_EQ(saida.rowCount(), 4);  // the cancelled one and the other company's left out
    EXPECT_DOUBLE_EQ(saida.cell(3, 6)->number, 2000.25);

    const auto recebido = r.sheet(2);
    EXPECT_EQ(recebido.text(0, 4), QStringLiteral("Emitente  "));
    ASSERT_EQ(recebido.rowCount(), 3);
    EXPECT_EQ(recebido.text(1, 4), QStringLiteral("07888999000100"));
    EXPECT_DOUBLE_EQ(recebido.cell(2, 5)->number, 120.5);
    EXPECT_DOUBLE_EQ(recebido.cell(2, 6)->number, 14.46);
    const auto emitido = r.sheet(3);
    ASSERT_EQ(emitido.rowCount(), 3);
    EXPECT_DOUBLE_EQ(emitido.cell(2, 5)->number, 80.0);

    // LibreOffice reads the same figures (its fresh profile writes English
    // separators and no thousands grouping in this mask).
    const QString pasta = QFileInfo(caminho).absolutePath();
    const QString saidaCsv = QDir(pasta).filePath(QStringLiteral("csv"));
    QDir().mkpath(saidaCsv);
    QProcess lo;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), pasta);
    lo.setProcessEnvironment(env);
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,true,false,false,-1"),
                                         QStringLiteral("--outdir"), saidaCsv, caminho});
    ASSERT_TRUE(lo.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    ASSERT_TRUE(lo.waitForFinished(180000));
    const auto le = [&](const char* folha) {
        QFile f(QDir(saidaCsv).filePath(QStringLiteral("uma-%1.csv").arg(QLatin1String(folha))));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')) : QStringList();
    };
    const QStringList ent = le("NFs Entrada");
    ASSERT_GE(ent.size(), 4) << QDir(saidaCsv).entryList().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ent[1].trimmed(), QStringLiteral("02/03/2025;1;10;1102;04555666000199;SP;1000.00;180.00;1.50;2.00;0.65;3.00;0.10"))
        << ent[1].toStdString();
    EXPECT_EQ(ent[3].trimmed(), QStringLiteral("Valor Total;;;;;;1234.56;222.22;3.00;4.00;1.30;6.00;0.20")) << ent[3].toStdString();
    const QStringList sai = le("NFs Saida");
    ASSERT_GE(sai.size(), 4);
    EXPECT_EQ(sai[3].trimmed(), QStringLiteral("Valor Total;;;;;;2000.25;360.05;3.00;4.00;1.30;6.00;0.20")) << sai[3].toStdString();
    const QStringList rec = le("CT Recebido");
    ASSERT_GE(rec.size(), 3);
    EXPECT_EQ(rec[1].trimmed(), QStringLiteral("08/03/2025;1;700;1353;07888999000100;120.50;14.46")) << rec[1].toStdString();
    EXPECT_EQ(rec[2].trimmed(), QStringLiteral("Valor Total;;;;;120.50;14.46")) << rec[2].toStdString();
    const QStringList emi = le("CT Emitido");
    ASSERT_GE(emi.size(), 3);
    EXPECT_EQ(emi[2].trimmed(), QStringLiteral("Valor Total;;;;;80.00;9.60")) << emi[2].toStdString();
}

TEST_F(PlanilhaImpostos, EveryCompanyAndAnEmptyPeriod)
{
    Reader todas(gera(0, "todas.xlsx"));
    const auto saida = todas.sheet(1);
    ASSERT_EQ(saida.rowCount(), 5);
    EXPECT_EQ(saida.text(3, 1), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(saida.cell(4, 6)->number, 2070.25);

    const QString caminho = QDir(testsupport::workFolder(QStringLiteral("planilha-impostos"))).filePath(QStringLiteral("vazia.xlsx"));
    fiscal::planilha::GeraPlanilhaImpostos(shared::mainConnection().IBTransaction, 12611, QDate(2025, 4, 1), QDate(2025, 4, 30), caminho);
    Reader vazia(caminho);
    for (int i = 0; i < 4; ++i) {
        const auto aba = vazia.sheet(i);
        ASSERT_EQ(aba.rowCount(), 2) << i;
        EXPECT_EQ(aba.text(1, 0), QStringLiteral("Valor Total"));
        EXPECT_EQ(aba.cell(1, aba.columnCount() - 1)->number, 0.0);
    }
}

}  // namespace
