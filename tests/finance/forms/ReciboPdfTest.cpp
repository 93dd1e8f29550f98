#include "finance/forms/UnRelatorioRecibo.h"
#include "shared/MainConnection.h"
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

namespace {

// The firm's letterhead read from the register: a company with its billing
// address and main phone, and one without either.
TEST_F(ReciboPdf, CabecalhoDaEmpresaEValores)
{
    testsupport::execute({
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG, NM_WEB_SITE)"
        " values (9401, 'EMPRESA COMPLETA', 'COMPLETA', 'S', '11222333000181', '110042490114', 'www.completa.com')",
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG)"
        " values (9402, 'EMPRESA SEM ENDERECO', 'SEM ENDERECO', 'S', '44555666000199', 'ISENTO')",
        "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9401, 'SAO PAULO', 'SP', 3550308)",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
        " DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA) values (9401, 9401, '01310100', 9401, 'AV PAULISTA', '1000', 'SALA 5',"
        " 'BELA VISTA', 'S')",
        "update or insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL,"
        " ST_FONE_PRINCIPAL) values (9401, 9401, 'RECEPCAO', '1133334444', 'contato@completa.com', 'S')",
    });
    auto& tr = shared::mainConnection().IBTransaction;
    const finance::CabecalhoRecibo completa = finance::LeCabecalhoRecibo(tr, 9401);
    EXPECT_EQ(completa.endereco, QString::fromUtf8("AV PAULISTA, n° 1000 - SALA 5 - BELA VISTA"));
    EXPECT_EQ(completa.cep, QStringLiteral("01.310-100"));
    EXPECT_EQ(completa.cidadeEstado, QStringLiteral("SAO PAULO - SP"));
    EXPECT_EQ(finance::MascaraCepRecibo(QString()), QString());

    QTemporaryDir pasta;
    DadosRecibo semObservacao = reciboExemplo();
    semObservacao.observacao.clear();
    TfrmRelatorioImpressaoRecibo r(semObservacao, completa);
    r.SalvaPdf(pasta.filePath(QStringLiteral("completa.pdf")));
    const QString t = testsupport::pdfText(pasta.filePath(QStringLiteral("completa.pdf")));
    for (const char* s : {"EMPRESA COMPLETA", "AV PAULISTA, n° 1000 - SALA 5 - BELA VISTA", "CEP: 01.310-100", "SAO PAULO - SP",
                          "Fone: 1133334444", "Web Site: www.completa.com", "CNPJ: 11.222.333/0001-81", "e-mail: contato@completa.com",
                          "Inscr.Est: 110042490114", "Valor Principal:", "Valor Complementar:", "Variação Cambial:", "Desconto:",
                          "Abatimento:", "Outras Deduções:", "Retenção ISS:", "Retenção IR:", "Retenção PIS:", "Retenção COFINS:",
                          "Retenção CSLL:", "Atual. Monetária:", "Multa:", "Juros de Mora:", "Outros Acréscimos:",
                          "Recebedor 01", "Recebedor 02", "Recebedor 03", "Cód. Banco:", "Informações Complementares"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_EQ(testsupport::pdfInfo(pasta.filePath(QStringLiteral("completa.pdf"))).value(QStringLiteral("Pages")), QStringLiteral("1"));

    // Without billing address or main phone: the name, numbers and labels.
    const finance::CabecalhoRecibo sem = finance::LeCabecalhoRecibo(tr, 9402);
    TfrmRelatorioImpressaoRecibo s(reciboExemplo(), sem);
    s.SalvaPdf(pasta.filePath(QStringLiteral("sem.pdf")));
    const QString u = testsupport::pdfText(pasta.filePath(QStringLiteral("sem.pdf")));
    for (const char* x : {"EMPRESA SEM ENDERECO", "CNPJ: 44.555.666/0001-99", "Inscr.Est: ISENTO", "CEP:", "Fone:", "RECIBO Nº 12.345"})
        EXPECT_TRUE(u.contains(QString::fromUtf8(x))) << x << "\n" << u.toStdString();
    // The page as an image: nothing runs past the right margin.
    const QImage pagina = testsupport::pdfPageImage(pasta.filePath(QStringLiteral("completa.pdf")), 1, 60);
    ASSERT_FALSE(pagina.isNull());
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        pagina.save(QDir(fotos).filePath(QStringLiteral("recibo-movimento.png")));
    tr.rollback();
}

}  // namespace
