#include "fiscal/UnSintegra.h"
#include "fiscal/UnSintegraPreparacao.h"
#include "platform/core/Messages.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelDocumentosFiscais.h"
#include "shared/MainConnection.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Our company 12621 in March 2025: a sale (with two CFOPs among its
// items), a cancelled sale, a purchase from Rio, a sale of a denied type
// and a document of model 4; freight bills of entry and exit.
class RelDocumentosFiscais : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rel-documentos-fiscais"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 1, 35)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('RJ', 'RIO DE JANEIRO', 1, 33)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12621, 'CAMPINAS', 'SP', 3509502)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12622, 'NITEROI', 'RJ', 3303302)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (12621, '621', 'J', 'Matriz Ltda', 'MATRIZ', 'S', '11222333000181', '111.222.333.444')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (12622, '622', 'J', 'Cliente SA', 'CLIENTE', 'N', '44555666000199', '555.666.777.888')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (12623, '623', 'J', 'Transportes', 'TRANSP', 'N', '07888999000100', 'ISENTO')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (12624, '624', 'F', 'Remetente', 'REMET', 'N', '12345678901', 'RG-99')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (12622, 12622, 12622, '24000000', 'RUA A', '1', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (12623, 12623, 12621, '13000000', 'RUA B', '2', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL, ST_ESTAT_VENDA) values (12621, '5102', 'VENDA', 2, '5102', 55, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL) values (12622, '2102', 'COMPRA', 1, '2102', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL, ST_NFE_DENEGADA) values (12623, '5949', 'DENEGADA', 2, '5949', 55, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL) values (12624, '5929', 'CUPOM', 2, '5929', 4)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL) values (12625, '1353', 'FRETE TOMADO', 1, '1353', 57)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL) values (12626, '5353', 'FRETE PRESTADO', 2, '5353', 57)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL) values (12627, '5352', 'FRETE INDUSTRIA', 2, '5352', 57)",
            "update TAB_PARAMETRO set ID_EMPRESA = 12621",
            // The freight types an installation ships.
            "update or insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (1, '0 - POR CONTA DO EMITENTE (CIF)')",
            "update or insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (2, '1 - POR CONTA DO DESTINATÁRIO (FOB)')",
        };
        auto nota = [](int id, int natureza, int mov, int situacao, const char* dia, int numero, int cidade, const char* uf,
                       const char* total) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ID_CIDADE, SG_ESTADO, DS_SERIE_NF,"
                                  " NR_NOTA_FISCAL, VL_PRODUTOS, VL_TOTAL_NF, HR_IMPRESSAO, NO_NSU)"
                                  " values (%1, 12621, %2, 12622, %3, '%4', '%4', %5, %6, '%7', '1', %8, %9, %9, '%4 14:35:00', '77%8')")
                .arg(id)
                .arg(natureza)
                .arg(situacao)
                .arg(QLatin1String(dia))
                .arg(mov)
                .arg(cidade)
                .arg(QLatin1String(uf))
                .arg(numero)
                .arg(QLatin1String(total));
        };
        auto item = [](int id, int doc, const char* cfop, const char* total, const char* icms) {
            return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                                  " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, CD_CFOP, VL_BASE_TOTAL_ICMS, VL_ICMS,"
                                  " VL_BASE_ICMS_SUBST, VL_ICMS_SUBST, VL_BASE_IPI, VL_IPI)"
                                  " values (%1, %2, 1, 'ITEM', 0, %1, 1, %4, %4, %4, '%3', %4, %5, 0, 0, 0, 0)")
                .arg(id)
                .arg(doc)
                .arg(QLatin1String(cfop))
                .arg(QLatin1String(total), QLatin1String(icms));
        };
        sql << nota(12621, 12621, 2, 3, "2025-03-10", 10, 12621, "SP", "150") << item(126211, 12621, "5102", "100", "18")
            << item(126212, 12621, "5405", "50", "0") << nota(12622, 12621, 2, 4, "2025-03-05", 11, 12621, "SP", "70")
            << item(126221, 12622, "5102", "70", "12.6") << nota(12623, 12622, 1, 3, "2025-03-07", 500, 12622, "RJ", "200")
            << item(126231, 12623, "2102", "200", "24") << nota(12624, 12623, 2, 3, "2025-03-08", 12, 12621, "SP", "30")
            << item(126241, 12624, "5949", "30", "0") << nota(12625, 12624, 2, 3, "2025-03-09", 13, 12621, "SP", "9")
            << item(126251, 12625, "5929", "9", "0");
        auto ct = [](int id, int natureza, int numero, const char* dia, int frete, const char* servico, const char* base, const char* icms) {
            return QStringLiteral("insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, DS_SERIE_CT,"
                                  " NO_CT, DT_EMISSAO, DT_AQUISICAO_PRESTACAO, ID_REMETENTE, ID_DESTINATARIO, ID_TP_FRETE, VL_SERVICO,"
                                  " VL_BC_ICMS, VL_ICMS) values (%1, 12621, 12623, %2, '1', %3, '%4', '%4', 12624, 12622, %5, %6, %7, %8)")
                .arg(id)
                .arg(natureza)
                .arg(numero)
                .arg(QLatin1String(dia))
                .arg(frete)
                .arg(QLatin1String(servico), QLatin1String(base), QLatin1String(icms));
        };
        // An entry (the carrier shown), an exit paid by the recipient (type
        // "1 - ..."), an exit paid by the sender, a second exit CFOP.
        sql << ct(12621, 12625, 700, "2025-03-03", 1, "120.50", "120.50", "14.46")
            << ct(12622, 12626, 801, "2025-03-04", 2, "80", "80", "9.60")
            << ct(12623, 12626, 802, "2025-03-06", 1, "20.25", "20.25", "2.43")
            << ct(12624, 12627, 803, "2025-03-12", 1, "10", "0", "0");
        testsupport::execute(sql);
        auto& tr = shared::mainConnection().IBTransaction;
        fiscal::sintegra::GeracaoSintegra g;
        g.tr = &tr;
        g.idEmpresa = 12621;
        g.dtInicial = QDate(2025, 3, 1);
        g.dtFinal = QDate(2025, 3, 31);
        fiscal::sintegra::PreparaDocumentos(g);
        tr.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        mostra();
    }

    QString texto(platform::report::Document d, const char* nome)
    {
        const QString pdf = QDir(pasta).filePath(QLatin1String(nome));
        d.writePdf(pdf);
        return testsupport::pdfText(pdf);
    }

    // The document lines of the report text, by their number column.
    static QStringList numeros(const QString& t)
    {
        QStringList n;
        static const QRegularExpression linha(QStringLiteral("^\\s*\\d\\d/03/25\\s+1\\s+(\\d+)\\s"), QRegularExpression::MultilineOption);
        for (auto it = linha.globalMatch(t); it.hasNext();)
            n << it.next().captured(1);
        return n;
    }
};

TEST_F(RelDocumentosFiscais, SintegraDocumentsOrderingsTaxesAndSummaries)
{
    auto* tela = qobject_cast<TfrmParRelDocumentoSintegra*>(abre(QStringLiteral("TfrmParRelDocumentoSintegra")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dblNossaEmpresa->currentData().toInt(), 12621);
    EXPECT_FALSE(tela->mskCFOP->isEnabled());
    tela->dtInicial->setDate(QDate(2025, 3, 1));
    tela->dtFinal->setDate(QDate(2025, 3, 31));

    platform::ui::Script::clearShown();
    TfrmRelatorioDocumentoSintegra* rel = tela->btnConfirmarClick();
    ASSERT_NE(rel, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Execute a rotina Gerar Arquivo Sintegra antes da impressão deste relatório")});
    QString t = texto(rel->GeraComposto(), "sintegra-data.pdf");
    // One line per prepared document (models 55 and 4), in the fiscal
    // date's order.
    EXPECT_EQ(numeros(t), (QStringList{QStringLiteral("11"), QStringLiteral("500"), QStringLiteral("12"), QStringLiteral("13"),
                                       QStringLiteral("10")}))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("DENEGADA")));
    EXPECT_TRUE(t.contains(QStringLiteral("CANCELADO")));
    EXPECT_TRUE(t.contains(QStringLiteral("44.555.666/0001-99")));
    EXPECT_TRUE(t.contains(QStringLiteral("14:35")));
    EXPECT_TRUE(t.contains(QStringLiteral("TODAS")));
    // The cancelled and the denied documents count but add nothing.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Quantidade:\\s+5\\s+Valor Total:\\s+359,00")))) << t.toStdString();
    EXPECT_EQ(rel->cValorTotalContabil, platform::Decimal(359));
    EXPECT_FALSE(t.contains(QStringLiteral("Valor Produtos")));
    // The summaries: entries and exits by CFOP and by state.
    EXPECT_TRUE(t.contains(QStringLiteral("RESUMO DAS ENTRADAS POR CFOP")));
    EXPECT_TRUE(t.contains(QStringLiteral("RESUMO DAS SAÍDAS POR CFOP")));
    EXPECT_TRUE(t.contains(QStringLiteral("RESUMO DAS ENTRADAS POR ESTADO")));
    EXPECT_TRUE(t.contains(QStringLiteral("RESUMO DAS SAÍDAS POR ESTADO")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*5102\\s+100,00\\s+100,00\\s+18,00")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*5405\\s+50,00")))) << t.toStdString();
    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*5949\\s+30,00"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*RJ\\s+200,00\\s+200,00\\s+24,00")))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*SP\\s+159,00\\s+159,00\\s+18,00")))) << t.toStdString();

    // By number, with the taxes of each document.
    tela->cbOrdenacao->setCurrentIndex(1);
    tela->ckbImprimirImpostos->setChecked(true);
    rel = tela->btnConfirmarClick();
    ASSERT_NE(rel, nullptr);
    t = texto(rel->GeraComposto(), "sintegra-numero.pdf");
    EXPECT_EQ(numeros(t), (QStringList{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                                       QStringLiteral("500")}))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Valor Produtos")));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*5405\\s+50,00\\s+50,00\\s+0,00")))) << t.toStdString();
    // By CFOP.
    tela->cbOrdenacao->setCurrentIndex(2);
    tela->ckbImprimirImpostos->setChecked(false);
    t = texto(tela->btnConfirmarClick()->GeraComposto(), "sintegra-cfop.pdf");
    EXPECT_EQ(numeros(t), (QStringList{QStringLiteral("500"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("13"),
                                       QStringLiteral("12")}))
        << t.toStdString();

    // With the fiscal printer's coupons, model 4 leaves the list.
    tela->ckbCupomFiscal->setChecked(true);
    t = texto(tela->btnConfirmarClick()->GeraComposto(), "sintegra-cupom.pdf");
    EXPECT_EQ(numeros(t), (QStringList{QStringLiteral("500"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")}))
        << t.toStdString();

    // A typed CFOP: four digits, bound; a quote is refused before any statement.
    tela->ckbCupomFiscal->setChecked(false);
    tela->CheckBox1->setChecked(true);
    EXPECT_TRUE(tela->mskCFOP->isEnabled());
    tela->mskCFOP->setText(QStringLiteral("51'02"));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens().value(1), QStringLiteral("Não foi encontrado o CFOP informado"));
    tela->mskCFOP->setText(QStringLiteral("5102"));
    rel = tela->btnConfirmarClick();
    ASSERT_NE(rel, nullptr);
    t = texto(rel->GeraComposto(), "sintegra-5102.pdf");
    EXPECT_EQ(numeros(t), (QStringList{QStringLiteral("10"), QStringLiteral("11")})) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("CFOP:\\s+5102"))));
    tela->mskCFOP->setText(QStringLiteral("6999"));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens().value(1), QStringLiteral("Não foi encontrado o CFOP informado"));
    tela->CheckBox1->setChecked(false);
    EXPECT_TRUE(tela->mskCFOP->text().isEmpty());

    // An empty period.
    tela->dtInicial->setDate(QDate(2025, 5, 1));
    tela->dtFinal->setDate(QDate(2025, 5, 31));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens().value(1), QStringLiteral("Não existem dados que atendam as condições para geração deste relatório"));
}

TEST_F(RelDocumentosFiscais, FreightBillsWithTheirSummariesByCfop)
{
    auto* tela = qobject_cast<TfrmParRelConhecimentoTransporteSPED*>(abre(QStringLiteral("TfrmParRelConhecimentoTransporteSPED")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->lkEmpresa->currentData().toInt(), 12621);
    tela->dtInicial->setDate(QDate(2025, 3, 1));
    tela->dtFinal->setDate(QDate(2025, 3, 31));
    TfrmRelConhecimentoTransporteSPED* rel = tela->btnConfirmarClick();
    ASSERT_NE(rel, nullptr);
    const QString t = texto(rel->GeraComposto(), "cte-sped.pdf");
    EXPECT_TRUE(t.contains(QStringLiteral("PARA SPED")));
    // The entry shows the carrier; the exit paid by the recipient the
    // recipient; the one paid by the sender the sender.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("03/03/2025\\s+1\\s+700\\s+1353\\s+120,50\\s+07.888.999/0001-00\\s+ISENTO\\s+SP"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("04/03/2025\\s+1\\s+801\\s+5353\\s+80,00\\s+44.555.666/0001-99\\s+555.666.777.888\\s+RJ"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("06/03/2025\\s+1\\s+802\\s+5353\\s+20,25\\s+123.456.789-01\\s+RG-99\\s*\\n"))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Quantidade:\\s+4\\s+Valor Total:\\s+230,75")))) << t.toStdString();
    // Entries and exits by CFOP equal the sums of the lines.
    const int entradas = t.indexOf(QStringLiteral("RESUMO DAS ENTRADAS POR CFOP"));
    const int saidas = t.indexOf(QStringLiteral("RESUMO DAS SAÍDAS POR CFOP"));
    ASSERT_GT(entradas, 0);
    ASSERT_GT(saidas, entradas);
    const QString e = t.mid(entradas, saidas - entradas), s = t.mid(saidas);
    EXPECT_TRUE(e.contains(QRegularExpression(QStringLiteral("1353\\s+120,50\\s+120,50\\s+14,46")))) << e.toStdString();
    EXPECT_TRUE(e.contains(QRegularExpression(QStringLiteral("Valor Total:\\s+120,50\\s+120,50\\s+14,46"))));
    EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("5352\\s+10,00\\s+0,00\\s+0,00")))) << s.toStdString();
    EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("5353\\s+100,25\\s+100,25\\s+12,03")))) << s.toStdString();
    EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("Valor Total:\\s+110,25\\s+100,25\\s+12,03"))));

    // Exits only: no entries summary. "<Todas>" lists the same here.
    tela->lkEmpresa->setCurrentIndex(0);
    EXPECT_EQ(tela->lkEmpresa->currentText(), QStringLiteral("<Todas>"));
    tela->dtInicial->setDate(QDate(2025, 3, 4));
    const QString so = texto(tela->btnConfirmarClick()->GeraComposto(), "cte-saidas.pdf");
    EXPECT_FALSE(so.contains(QStringLiteral("RESUMO DAS ENTRADAS")));
    EXPECT_TRUE(so.contains(QStringLiteral("RESUMO DAS SAÍDAS POR CFOP")));
    EXPECT_TRUE(so.contains(QStringLiteral("<Todas>")));

    tela->dtInicial->setDate(QDate(2025, 5, 1));
    tela->dtFinal->setDate(QDate(2025, 5, 31));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")});
}

}  // namespace
