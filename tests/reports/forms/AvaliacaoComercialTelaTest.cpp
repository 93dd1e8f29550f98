#include "data/UndmLookUp.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnAvaliacaoComercial.h"
#include "reports/forms/UnRastreamentoProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/FormRegistry.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace avaliacao_tela {

using platform::ui::Script;

// User 77 sees type 9811 (sales statistics). Channel 9711 RADIO. April
// 2026: 820 printed, RADIO, 1,234.56, phase 9611 APROVADO; 821 archived,
// no channel, 100.00, no phase; 822 cancelled, RADIO, 0.50, no phase. Cash
// receipts of 820: D2 and D1 on 10/04 (12.34 and 1,000.00). Serial
// numbers: ABC1 twice on 820, XYZ on 821.
class AvaliacaoComercialTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E1', 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (20, 'C20', 'CLIENTE A', 'CLIENTE A')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (9811, 'V', 'VENDA', 2, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 9811)",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (9711, 'RADIO', 'S')",
            "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (9611, 'APROVADO')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values (9511, 'VENDAS', 1, 2)",
        };
        const auto op = [](int id, int situacao, const char* canal, const char* total, const char* fase, const char* saida) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, ID_CANAL_DIVULGACAO,"
                                  " ID_SITUACAO_ORCAMENTO, DT_SITUACAO_ORCAMENTO, ST_DEVOLVIDO, DT_SAIDA_ENTRADA, DT_ENTREGA,"
                                  " QT_DIAS_GARANTIA) values (%1, 1, 9811, 20, %2, '2026-04-0%3', %1, '1', %4, %5, %6, '2026-04-20', 'N',"
                                  " '%7', '2026-04-10', 30)")
                .arg(id)
                .arg(situacao)
                .arg(id - 819)
                .arg(QLatin1String(total), QLatin1String(canal), QLatin1String(fase), QLatin1String(saida));
        };
        sql << op(820, 3, "9711", "1234.56", "9611", "2026-04-01") << op(821, 5, "null", "100", "null", "2026-04-02")
            << op(822, 4, "9711", "0.5", "null", "2026-04-03");
        const auto rec = [](int id, const char* doc, const char* valor) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO,"
                                  " ID_TP_PAGTO, ID_SITUACAO_COBRANCA) values (%1, '%2', 2, 20, 1, 9511, '2026-04-01', '2026-04-30',"
                                  " '2026-04-10', %3, %3, 820, -4, 0)")
                .arg(id)
                .arg(QLatin1String(doc), QLatin1String(valor));
        };
        sql << rec(9821, "D2", "12.34") << rec(9822, "D1", "1000");
        int chave = 9950;
        for (const auto& [nf, serie] : {std::pair{820, "ABC1"}, std::pair{820, "ABC1"}, std::pair{821, "XYZ"}})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, NO_SERIE, DS_PRODUTO)"
                                  " values (%1, %2, '%3', 'BOMBA')")
                       .arg(++chave)
                       .arg(nf)
                       .arg(QLatin1String(serie));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 77; });
        dmLookUp = new TdmLookUp;
        reports::forms::installReportsForms();
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        shared::setLogUserSource(nullptr);
    }

    template <class T>
    T* abreTela(const char* classe)
    {
        return qobject_cast<T*>(abre(QLatin1String(classe)));
    }

    // The preview saved as PDF and read back as text (with its page images
    // under REL_PNG when set).
    QString pdfDe(platform::ui::ReportPreview* p, const QString& nome, QMap<QString, QString>* info = nullptr)
    {
        EXPECT_NE(p, nullptr);
        if (!p)
            return QString();
        const QString arquivo = pasta_.filePath(nome + QStringLiteral(".pdf"));
        p->saveTo(arquivo);
        if (info)
            *info = testsupport::pdfInfo(arquivo);
        if (qEnvironmentVariableIsSet("REL_PNG"))
            for (int pagina = 1; pagina <= testsupport::pdfInfo(arquivo).value(QStringLiteral("Pages")).toInt(); ++pagina)
                testsupport::pdfPageImage(arquivo, pagina, 100)
                    .save(qEnvironmentVariable("REL_PNG") + QLatin1Char('.') + nome + QString::number(pagina) + QStringLiteral(".png"));
        return testsupport::pdfText(arquivo);
    }
    static bool temLinha(const QString& texto, const QString& padrao)
    {
        return QRegularExpression(padrao, QRegularExpression::MultilineOption).match(texto).hasMatch();
    }
    static void abril(QDateEdit* de, QDateEdit* ate)
    {
        de->setDate(QDate(2026, 4, 1));
        ate->setDate(QDate(2026, 4, 30));
    }

    QTemporaryDir pasta_;
};

TEST_F(AvaliacaoComercialTela, ChannelsEvaluationPrintsSharesAndTotals)
{
    auto* tela = abreTela<TfrmParRelAvaliacaoCanalDivulgacao>("TfrmParRelAvaliacaoCanalDivulgacao");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dtInicial->date(), shared::hoje());
    EXPECT_EQ(tela->lkNossaEmpresa->currentText(), QStringLiteral("<Todas>"));
    abril(tela->dtInicial, tela->dtFinal);
    const QString texto = pdfDe(tela->btnConfirmarClick(), QStringLiteral("canais"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Avaliação dos Canais de Divulgação"))) << texto.toStdString();
    EXPECT_TRUE(temLinha(texto, QStringLiteral("<Não Informado>\\s+1\\s+50,00%\\s+100,00\\s+7,49%"))) << texto.toStdString();
    EXPECT_TRUE(temLinha(texto, QStringLiteral("RADIO\\s+1\\s+50,00%\\s+1.234,56\\s+92,51%")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("Total:\\s+2\\s+100,00%\\s+1.334,56\\s+100,00%")));
    EXPECT_TRUE(texto.contains(QStringLiteral("01/04/2026 a 30/04/2026")));
    // With every type his, nothing is said; a type he was not given makes
    // the header say the figures are his types' only.
    testsupport::execute({"insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO)"
                          " select 77, t.ID_NAT_OPERACAO from TAB_NAT_OPERACAO t where t.ID_NAT_OPERACAO <> 9811"});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_FALSE(pdfDe(tela->btnConfirmarClick(), QStringLiteral("canais-todos")).contains(QStringLiteral("Restrito às operações")));
    testsupport::execute({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                          " values (9812, 'X', 'OUTRA', 2)"});
    shared::mainConnection().IBTransaction.commit();
    const QString restrito = pdfDe(tela->btnConfirmarClick(), QStringLiteral("canais-restrito"));
    testsupport::execute({"delete from TMP_NAT_OPERACAO_USUARIO where ID_USUARIO = 77 and ID_NAT_OPERACAO <> 9811",
                          "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 9812"});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_TRUE(restrito.contains(QStringLiteral("Restrito às operações dos tipos de operação liberados ao usuário")))
        << restrito.toStdString();

    Script::clearShown();
    tela->dtInicial->setDate(QDate(2026, 5, 1));
    tela->dtFinal->setDate(QDate(2026, 5, 31));
    EXPECT_EQ(tela->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum Registro Encontrado.")});
}

TEST_F(AvaliacaoComercialTela, OperationsEvaluationPrintsListAndPhasesOnLetter)
{
    auto* tela = abreTela<TfrmParAvaliacaoOperacoesComerciais>("TfrmParAvaliacaoOperacoesComerciais");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->lkPessoa->currentText(), QStringLiteral("<TODOS>"));
    abril(tela->DataInicial, tela->DataFinal);
    QMap<QString, QString> info;
    const QString texto = pdfDe(tela->btnConfirmarClick(), QStringLiteral("fases"), &info);
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792"))) << info.value(QStringLiteral("Page size")).toStdString();
    // The list: four-digit years, the phase or "<Não Informada>".
    EXPECT_TRUE(temLinha(texto, QStringLiteral("01/04/2026\\s+820\\s+CLIENTE A\\s+1.234,56\\s+APROVADO\\s+20/04/2026"))) << texto.toStdString();
    EXPECT_TRUE(temLinha(texto, QStringLiteral("03/04/2026\\s+822\\s+CLIENTE A\\s+0,50\\s+<Não Informada>")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("^\\s*Total:\\s+1.335,06\\s*$")));
    // The summary: count and value equal the list's.
    EXPECT_TRUE(texto.contains(QStringLiteral("Resumo das Operações por Fase do Processo")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("<Não Informada>\\s+2\\s+100,50")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("Total:\\s+3\\s+1.335,06")));
}

TEST_F(AvaliacaoComercialTela, ReceiptsByChannelPrintTheHeaderAndTotal)
{
    auto* tela = abreTela<TfrmParRelRecebimentosCanalDivulgacao>("TfrmParRelRecebimentosCanalDivulgacao");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dtInicial->date(), shared::hoje());
    EXPECT_EQ(tela->mskNomeRelatorio->text(), QStringLiteral("Recebimentos por Canal de Divulgação"));
    EXPECT_EQ(tela->mskNomeRelatorio->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(tela->lkCanalDivulgacao->count(), 2);
    abril(tela->dtInicial, tela->dtFinal);
    const QString texto = pdfDe(tela->btnConfirmarClick(), QStringLiteral("recebimentos"));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("<Todas>"))) << texto.toStdString();
    EXPECT_TRUE(temLinha(texto, QStringLiteral("Canal de Divulgação:\\s+<Todos>")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("01/04/2026 a 30/04/2026")));
    // Same day: by document number.
    const qsizetype d1 = texto.indexOf(QStringLiteral("D1")), d2 = texto.indexOf(QStringLiteral("D2"));
    EXPECT_TRUE(d1 >= 0 && d2 > d1);
    EXPECT_TRUE(temLinha(texto, QStringLiteral("10/04/2026\\s+D1\\s+CLIENTE A\\s+1.000,00")));
    EXPECT_TRUE(temLinha(texto, QStringLiteral("Valor Total:\\s+1.012,34")));
}

// The product tracking by keyboard: the number raised to upper case, Enter
// searches and clears it; the button and the double click open the
// document, and an operation form already open keeps its own.
TEST_F(AvaliacaoComercialTela, TrackingSearchesByEnterAndOpensTheDocument)
{
    shell::registerForm(QStringLiteral("TfrmNFComercio"), [](QWidget* parent) -> QWidget* {
        auto* w = new QWidget(parent);
        w->setObjectName(QStringLiteral("frmNFComercio"));
        return w;
    });
    auto* tela = abreTela<TfrmRastreamentoProdutos>("TfrmRastreamentoProdutos");
    ASSERT_NE(tela, nullptr);
    tela->meSerie->setFocus();
    QTest::keyClicks(tela->meSerie, QStringLiteral("abc1"));
    EXPECT_EQ(tela->meSerie->text(), QStringLiteral("ABC1"));
    QTest::keyClick(tela->meSerie, Qt::Key_Return);
    EXPECT_EQ(tela->DBGrid1->rowCount(), 2);
    EXPECT_TRUE(tela->meSerie->text().isEmpty());
    EXPECT_EQ(tela->lblQtdeRegistros->text(), QStringLiteral("Resultado da Pesquisa ( 2 Registros )"));
    EXPECT_EQ(tela->DBGrid1->item(0, 2)->text(), QStringLiteral("10/05/2026"));  // delivered 10/04 + 30 days
    EXPECT_EQ(tela->DBGrid1->horizontalHeaderItem(6)->text(), QStringLiteral("Nº Série Equipamento"));

    // The wide search of an empty number lists every one; nothing found
    // says so.
    tela->btnPesquisaAbrangente->click();
    EXPECT_EQ(tela->DBGrid1->rowCount(), 3);
    Script::clearShown();
    tela->meSerie->setText(QStringLiteral("NADA"));
    tela->sbPesquisar->click();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum documento encontrado !")});
    EXPECT_EQ(tela->DBGrid1->rowCount(), 0);
    mw->ProcuraRegistro.clear();
    tela->DBGrid1DblClick();  // no rows: nothing
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty());

    tela->meSerie->clear();
    tela->btnPesquisaAbrangente->click();
    tela->DBGrid1->setCurrentCell(2, 0);
    tela->btnConsultarDocumento->click();
    EXPECT_EQ(mw->ProcuraRegistro, QStringLiteral("id_nf_comercio,821"));
    // The operation form is open now: a double click keeps its document.
    mw->ProcuraRegistro.clear();
    tela->DBGrid1->setCurrentCell(0, 0);
    tela->DBGrid1DblClick();
    EXPECT_TRUE(mw->ProcuraRegistro.isEmpty());
}

}  // namespace avaliacao_tela
