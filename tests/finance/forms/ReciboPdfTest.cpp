#include "finance/forms/UnRelatorioRecibo.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

DadosRecibo reciboExemplo()
{
    DadosRecibo d;
    d.idFinanceiro = 12345;
    d.texto = finance::TextoRecibo(QStringLiteral("ANA"), QStringLiteral("52998224725"), false, platform::Decimal::fromInt64(150),
                                   QStringLiteral("VENDA"), QStringLiteral("D1"), QDate(2024, 3, 1));
    d.localData = finance::LinhaLocalDataRecibo(QStringLiteral("C,"), QDate(2024, 3, 5));
    d.valorPago = platform::Decimal::fromInt64(150);
    d.valores[0] = platform::Decimal::fromInt64(150);
    d.observacao = QStringLiteral("PAGO EM DINHEIRO");
    return d;
}

// The report base reads the firm's parameters from the database.
class ReciboPdf : public testsupport::DatabaseSuite {};

// Both receipts as PDF, read back as a user would see them.
TEST_F(ReciboPdf, RecebivelEPagavel)
{
    QTemporaryDir pasta;
    finance::CabecalhoRecibo empresa;
    empresa.nome = QStringLiteral("EMPRESA LTDA");
    empresa.cnpjCpf = QStringLiteral("11.222.333/0001-81");
    TfrmRelatorioImpressaoRecibo recebivel(reciboExemplo(), empresa);
    recebivel.SalvaPdf(pasta.filePath(QStringLiteral("recebivel.pdf")));
    const QString r = testsupport::pdfText(pasta.filePath(QStringLiteral("recebivel.pdf")));
    for (const char* t : {"EMPRESA LTDA", "RECIBO Nº 12.345", "R$ 150,00", "inscrita no CPF com o número 529.982.247-25",
                          "C,5 de Março de 2024.", "Recebedor 03", "PAGO EM DINHEIRO", "Valor Principal:"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(t))) << t << "\n" << r.toStdString();
    EXPECT_EQ(testsupport::pdfInfo(pasta.filePath(QStringLiteral("recebivel.pdf"))).value(QStringLiteral("Pages")), QStringLiteral("1"));

    TfrmRelatorioImpressaoReciboPagas pagavel(reciboExemplo(), QStringLiteral("FORNECEDOR SA"), QStringLiteral("11222333000181"));
    pagavel.SalvaPdf(pasta.filePath(QStringLiteral("pagavel.pdf")));
    const QString p = testsupport::pdfText(pasta.filePath(QStringLiteral("pagavel.pdf")));
    for (const char* t : {"RECIBO", "FORNECEDOR SA", "11.222.333/0001-81", "C,5 de Março de 2024.", "Informações Complementares:"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t << "\n" << p.toStdString();
}

}  // namespace
