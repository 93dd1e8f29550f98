#include "commercial/Fixtures.h"
#include "printing/UnLeiturasNFSe.h"
#include "printing/forms/UnImpressaoNFSe.h"
#include "platform/ui/ReportPreview.h"
#include "shell/forms/FormRegistry.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace printing;
using namespace printing::forms;

namespace {

// A company of Curitiba (4106902) with an authorised NFS-e of three service
// lines to a taker without complement nor district; its ISS rate 2.00 %.
class ImpressaoNFSe : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("impressao-nfse"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
                           "(9951, '1', 'Exigível')"),
            QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9901, "
                           "'Cidade', 'UF', 4106902)"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, "
                           "NO_INSC_MUNICIPAL, PO_ALIQUOTA_ISS, ID_REGIME_TRIBUTARIO) values (9911, '9911', 'Prestadora Ltda', "
                           "'Prestadora', 'J', '11222333000181', '4455', 2, -158)"),
            QStringLiteral("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, "
                           "DS_NUMERO, DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA) values (9911, 9911, '80000000', 9901, 'Rua Sede', "
                           "'1', 'Sala 2', 'Centro', 'S')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) "
                           "values (9912, '9912', 'Tomadora SA', 'Tomadora', 'J', '11444777000161')"),
            QStringLiteral("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, "
                           "DS_NUMERO, ST_FATURA) values (9912, 9912, '01310100', 9901, 'Rua A', '10', 'S')"),
            QStringLiteral("update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9930, 'Serviços')"),
            QStringLiteral("update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, "
                           "DS_UNIDADE, CD_SERVICO_NFE) values (9931, 'S1', 'Consultoria', 'Consultoria', 9930, 'UN', '1401')"),
            QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
                           "ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, DS_SERIE_NF, ID_CODIGO_OPERACAO_NFSE) values (9941, 2, 'SVN', "
                           "'Serviço', 99, 'S', '1', 9951)"),
            QStringLiteral("update or insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                           "ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL, VL_SERVICO, VL_TOTAL_NF, VL_ISS, "
                           "VL_IR, VL_PIS) values (99001, 9911, 9941, 9912, 3, '2026-03-05', 99, 'E', 5678, 1234.50, 1234.50, "
                           "24.69, 18.52, 8.02)"),
            QStringLiteral("update or insert into MOV_NFSE (ID_NFSE, ID_NF_COMERCIO, CD_VERIFICACAO_NFSE, DH_AUTORIZACAO_NFSE, NO_RPS, "
                           "DS_SERIE_RPS, DT_EMISSAO_RPS, DS_MENSAGEM_LOTE) values (99001, 99001, 'ABC123XY', "
                           "'2026-03-05 10:20:30', 57, 'A1', '2026-03-05', 'Lote processado')"),
        });
        for (int l = 1; l <= 3; ++l)
            testsupport::execute({QStringLiteral("update or insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, "
                                                 "ID_NF_COMERCIO, ID_SERVICO, DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, "
                                                 "VL_TOTAL_SERVICO, VL_OUTROS_TRIBUTOS) values (%1, 99001, 9931, 'Linha %2', 1, "
                                                 "%3, %3, %4)")
                                      .arg(99000 + l)
                                      .arg(l)
                                      .arg(l == 1 ? QStringLiteral("1000.00") : l == 2 ? QStringLiteral("200.00") : QStringLiteral("34.50"))
                                      .arg(l == 1 ? QStringLiteral("100.00") : QStringLiteral("10.00"))});
        testsupport::execute({QStringLiteral("update MOV_NFSE set DH_AUTORIZACAO_CANCEL_NFSE = null where ID_NFSE = 99001")});
        fixtures::commit();
    }

    QString pdf(CidadeImpressaoNFSe cidade, const QString& nome)
    {
        RelatorioNFSe r(cidade);
        r.Abre(99001);
        const QString arquivo = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
        r.Gera().writePdf(arquivo);
        return arquivo;
    }
};

TEST(EnderecoImpressaoNFSe, PartsOnlyWhenPresent)
{
    EXPECT_EQ(EnderecoImpressaoNFSe(QStringLiteral(" Rua A "), QStringLiteral("10"), QString(), QString(),
                                    QStringLiteral("01310100"), QStringLiteral("Cidade"), QStringLiteral("UF")),
              QStringLiteral("Rua A, 10 - 01310-100 - Cidade - UF"));
    EXPECT_EQ(EnderecoImpressaoNFSe(QStringLiteral("Rua B"), QStringLiteral("2"), QStringLiteral("Sala 1"),
                                    QStringLiteral("Centro"), QString(), QString(), QString()),
              QStringLiteral("Rua B, 2 - Sala 1, Centro"));
    EXPECT_EQ(TributosImpressaoNFSe(platform::Decimal::fromSql(QStringLiteral("120")), platform::Decimal()),
              QStringLiteral("Valor aproximado de tributos: R$ 120,00. Fonte: IBPT; "));
}

// Three service lines: three rows at the company's rate, the totals of the
// operation, the taker's address line, "NFS-e CANCELADA" only once
// cancelled, and the verification code in the footer's Code 128.
TEST_F(ImpressaoNFSe, CuritibaPrintReadBack)
{
    const QString arquivo = pdf(CidadeImpressaoNFSe::Curitiba, QStringLiteral("nfse-curitiba"));
    const QString t = testsupport::pdfText(arquivo).simplified();
    for (const char* trecho :
         {"PREFEITURA MUNICIPAL DE CURITIBA", "SECRETARIA MUNICIPAL DE FINANÇAS", "NOTA FISCAL DE SERVIÇO ELETRÔNICA - NFS-e",
          "5678 / E", "05/03/2026 10:20:30", "ABC123XY", "Prestadora Ltda", "11.222.333/0001-81", "Simples Nacional",
          "Rua Sede, 1 - Sala 2, Centro - 80000-000 - Cidade - UF", "Rua A, 10 - 01310-100 - Cidade - UF",
          "1401 Exigível Não 2,00 R$ 1.000,00 R$ 0,00 R$ 1.000,00 20,00", "Linha 1",
          "1401 Exigível Não 2,00 R$ 200,00 R$ 0,00 R$ 200,00 4,00", "1401 Exigível Não 2,00 R$ 34,50 R$ 0,00 R$ 34,50 0,69",
          "R$ 1.234,50 R$ 0,00 R$ 1.234,50 R$ 24,69", "R$ 18,52", "R$ 8,02",
          "Esta NFS-e foi emitida com fundamento na Lei Nº 7500/04.",
          "Esta NFS-e substitui o RPS Nº 57 Série A1, emitido em 05/03/2026",
          "Valor aproximado de tributos: R$ 120,00 (9,72%). Fonte: IBPT;"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(trecho))) << trecho << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("CANCELADA")));
    EXPECT_FALSE(t.contains(QStringLiteral("Homologação, portanto")));
    const QString png = QDir(pasta).filePath(QStringLiteral("nfse-curitiba.png"));
    ASSERT_TRUE(testsupport::pdfPageImage(arquivo, 1, 300).save(png));
    EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("CODE-128:ABC123XY")});
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        testsupport::pdfPageImage(arquivo, 1, 100).save(QDir(outra).filePath(QStringLiteral("nfse-curitiba.png")));

    testsupport::execute({QStringLiteral("update MOV_NFSE set DH_AUTORIZACAO_CANCEL_NFSE = '2026-03-06 08:00:00', "
                                         "DS_MENSAGEM_LOTE = 'Emitida em homologação' where ID_NFSE = 99001")});
    fixtures::commit();
    const QString cancelada = testsupport::pdfText(pdf(CidadeImpressaoNFSe::PontaGrossa, QStringLiteral("nfse-pg"))).simplified();
    EXPECT_TRUE(cancelada.contains(QStringLiteral("NFS-e CANCELADA")));
    EXPECT_TRUE(cancelada.contains(QStringLiteral("Prefeitura de Ponta Grossa - PR")));
    EXPECT_TRUE(cancelada.contains(QStringLiteral("Esta nota foi emitida em ambiente de Homologação, portanto não possui valor fiscal.")));

    // Not authorised yet: no verification code, no bar code, the rest prints.
    testsupport::execute({QStringLiteral("update MOV_NFSE set CD_VERIFICACAO_NFSE = null where ID_NFSE = 99001")});
    fixtures::commit();
    const QString semCodigo = pdf(CidadeImpressaoNFSe::Curitiba, QStringLiteral("nfse-sem-codigo"));
    EXPECT_TRUE(testsupport::pdfText(semCodigo).contains(QStringLiteral("Tomadora SA")));
    const QString pngSemCodigo = QDir(pasta).filePath(QStringLiteral("nfse-sem-codigo.png"));
    ASSERT_TRUE(testsupport::pdfPageImage(semCodigo, 1, 300).save(pngSemCodigo));
    EXPECT_EQ(testsupport::decodeBarcodes(pngSemCodigo), QStringList());
}

// The layouts open by class name with the operation, in a modal window
// whose preview shows the document.
TEST_F(ImpressaoNFSe, OpenedByClassNameShowsThePreview)
{
    InstalaImpressaoNFSe();
    for (const char* classe : {"TfrmRelImpressaoNFSeEGoverne", "TfrmRelImpressaoNFSeFintel"}) {
        const shell::FormFactory fabrica = shell::formFactory(QLatin1String(classe));
        ASSERT_TRUE(fabrica) << classe;
        std::unique_ptr<QWidget> janela(fabrica(nullptr));
        janela->setProperty("it_iidNfComercio", 99001);
        janela->show();
        QApplication::processEvents();
        auto* tela = qobject_cast<TfrmRelImpressaoNFSe*>(janela.get());
        ASSERT_NE(tela, nullptr);
        ASSERT_NE(tela->preview(), nullptr);
        EXPECT_EQ(tela->preview()->pageCount(), 1) << classe;
        janela->resize(1366, 768);
        QApplication::processEvents();
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            janela->grab().save(QDir(outra).filePath(QLatin1String(classe) + QStringLiteral(".png")));
        janela->grab().save(QDir(pasta).filePath(QLatin1String(classe) + QStringLiteral(".png")));
    }
}

}  // namespace
