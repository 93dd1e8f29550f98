#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnImpressaoCheque.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoContas.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace {

TEST(ImpressaoCheque, ValorEExtensoNasLinhasDoCheque)
{
    EXPECT_EQ(finance::ValorNumericoCheque(Decimal::fromBrazilian(QStringLiteral("1.234,50"))), QStringLiteral("# 1.234,50 #"));
    EXPECT_EQ(finance::ValorNumericoCheque(Decimal::fromBrazilian(QStringLiteral("999.999,99"))), QStringLiteral("# 999.999,99 #"));

    // Words of exactly a characters close the first line and leave the
    // second to the fill; one more carries a character and the closing.
    const QString a55 = QString(55, QLatin1Char('W'));
    const struct {
        QString palavras;
        QString primeira, segunda;
    } casos[] = {
        {a55, QStringLiteral("(") + a55 + QStringLiteral(") "), QStringLiteral("X-").repeated(70)},
        {a55 + QStringLiteral("Z"), QStringLiteral("(") + a55 + QStringLiteral(" "), QStringLiteral("Z) ") + QStringLiteral("X-").repeated(69)},
        {QStringLiteral("Dez Reais"), QStringLiteral("(Dez Reais) ") + QStringLiteral("X-").repeated(46), QStringLiteral("X-").repeated(70)},
        {QString(), QStringLiteral("() ") + QStringLiteral("X-").repeated(55), QStringLiteral("X-").repeated(70)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palavras.size());
        const finance::LinhasExtenso l = finance::LinhasExtensoCheque(c.palavras, 55, 70);
        EXPECT_EQ(l.primeira, c.primeira);
        EXPECT_EQ(l.segunda, c.segunda);
    }
    EXPECT_EQ(finance::LargurasModeloCheque(0)->a, 55);
    EXPECT_EQ(finance::LargurasModeloCheque(2)->a, 63);
    EXPECT_FALSE(finance::LargurasModeloCheque(3).has_value());

    // The refusals before a print, face first.
    finance::ContaCheque conta;
    conta.cidadeTitular = QStringLiteral("CAMPINAS");
    conta.modelo = 1;
    finance::MovimentoCheque m;
    m.numero = QStringLiteral("123");
    m.valor = Decimal::fromBrazilian(QStringLiteral("999.999,99"));
    EXPECT_EQ(finance::RecusaImpressaoCheque(finance::PecaCheque::Frente, m, conta), QString());
    m.valor = Decimal::fromBrazilian(QStringLiteral("1.000.000,00"));
    EXPECT_EQ(finance::RecusaImpressaoCheque(finance::PecaCheque::Frente, m, conta),
              QStringLiteral("O valor do cheque deve ser menor que 1.000.000,00 para ser escrito por extenso."));
    EXPECT_EQ(finance::RecusaImpressaoCheque(finance::PecaCheque::Copia, m, conta), QString());
    m.valor = Decimal::fromBrazilian(QStringLiteral("10,00"));
    conta.modelo = 3;
    EXPECT_TRUE(finance::RecusaImpressaoCheque(finance::PecaCheque::Frente, m, conta).startsWith(QStringLiteral("O modelo de cheque 3")));
    conta.cidadeTitular.clear();
    EXPECT_EQ(finance::RecusaImpressaoCheque(finance::PecaCheque::Frente, m, conta),
              QStringLiteral("Não foi informada a Cidade no cadastro do Titular da Conta Corrente."));
    EXPECT_EQ(finance::RecusaImpressaoCheque(finance::PecaCheque::Verso, m, conta), QString());
    m.numero = QStringLiteral("  ");
    EXPECT_EQ(finance::RecusaImpressaoCheque(finance::PecaCheque::Verso, m, conta),
              QStringLiteral("Informe o N° do Cheque no Campo N° do Documento."));
}

// Own company 1 (holder of the accounts, billing address in Campinas),
// client 2 (the payee), bank 3. Account 40: single sheets, margins empty;
// 41: continuous form, 10 mm from the top and 15 from the left; 42: a form
// the prints do not know. Movements 7 (1.234,50 on 05/03/2026, number
// 000123, to client 2), 8 on 41 (000456) and 9 on 42 (000789).
class ImpressaoChequeTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'BANCO DO BRASIL SA', 'BB')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'CAMPINAS', 'SP')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                           " values (9001, 1, '13000000', 9001, 'RUA A', 'S')"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (1, 'PAGAMENTO', 1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA, DV_AGENCIA,"
                           " CD_CONTA, DV_CONTA, ID_MODELO_CHEQUE) values (40, 'BB MOVIMENTO', 1, 3, '001', '9', '1234', '5', '998', '7', 1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, CD_AGENCIA, CD_CONTA, ID_MODELO_CHEQUE,"
                           " VL_MARGEM_SUPERIOR, VL_MARGEM_ESQUERDA) values (41, 'BB CONTINUO', 1, 3, '001', '1234', '999', 2, 10, 15)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA, ID_MODELO_CHEQUE)"
                           " values (42, 'OUTRO MODELO', 1, '001', '1234', '997', 5)"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                           " VL_MOVIMENTO, DS_HISTORICO, ID_FAVORECIDO, TX_OBSERVACAO) values (7, 40, '2026-03-05', 1, 1, '000123',"
                           " 1234.50, 'ALUGUEL DE MARCO', 2, 'SALA 4')"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                           " VL_MOVIMENTO, DS_HISTORICO) values (8, 41, '2026-03-06', 1, 1, '000456', 1234.50, 'FORNECEDOR')"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, NO_DOCUMENTO,"
                           " VL_MOVIMENTO, DS_HISTORICO) values (9, 42, '2026-03-06', 1, 1, '000789', 10, 'OUTRO')"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                w->close();
        QApplication::processEvents();
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    TfrmMovimentoContas* movimento(const QString& numero)
    {
        auto* tela = qobject_cast<TfrmMovimentoContas*>(abre(QStringLiteral("TfrmMovimentoContas"), "FICHA"));
        if (!tela)
            return nullptr;
        QApplication::processEvents();
        tela->edDocumentoPesquisa->setText(numero);
        tela->Btn_ConsultaClick();
        return tela;
    }

    // Presses a print button by keyboard; the sheet dialog, when one opens,
    // is pictured and confirmed. The preview that opens is saved as PDF.
    QString imprime(QPushButton* botao, const QString& nome, QStringList* dialogo = nullptr)
    {
        Script::clearShown();
        if (dialogo)
            Script::queueDialog([dialogo, nome](QDialog& d) {
                *dialogo << d.windowTitle();
                for (auto* e : d.findChildren<QLineEdit*>())
                    *dialogo << e->objectName() + QLatin1Char('=') + e->text();
                for (auto* l : d.findChildren<QLabel*>())
                    *dialogo << l->text();
                if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
                    d.grab().save(QDir(fotos).filePath(QStringLiteral("cheque-") + nome + QStringLiteral("-dialogo.png")));
                QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnConfirmar")), Qt::Key_Space);
                return d.result();
            });
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        QApplication::processEvents();
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                previa = p;
        if (!previa)
            return QString();
        const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
        previa->saveTo(pdf);
        previa->close();
        QApplication::processEvents();
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            testsupport::pdfPageImage(pdf, 1, 60).save(QDir(fotos).filePath(QStringLiteral("cheque-") + nome + QStringLiteral(".png")));
        return pdf;
    }

    // Where the first word that starts with `palavra` lies on the page, in
    // millimetres from the top left.
    static QPointF posicao(const QString& pdf, const QString& palavra)
    {
        const QString html = testsupport::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(3).startsWith(palavra))
                return {m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72};
        }
        return {-1, -1};
    }
    static QString plano(const QString& pdf) { return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(ImpressaoChequeTela, FrenteVersoECopiaDoChequeEmPdf)
{
    TfrmMovimentoContas* tela = movimento(QStringLiteral("000123"));
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_EQ(platform::db::inteiro(dmFinanceiro->IBQ_MOV_CONTA, "ID_MOV_CONTA"), 7);
    mw->grab().save(QDir(pasta).filePath(QStringLiteral("movimento.png")));
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        mw->grab().save(QDir(fotos).filePath(QStringLiteral("cheque-movimento.png")));

    // Face: the sheet dialog names account and sheet; the words close on
    // the second line; the margins left empty print from the sheet's corner.
    QStringList dialogo;
    const QString frente = imprime(tela->btnImprimirCheque, QStringLiteral("frente"), &dialogo);
    ASSERT_FALSE(frente.isEmpty()) << avisos();
    for (const char* esperado : {"Impressão de Cheque", "Coloque a Folha de Cheque de n°", "edNumero=000123", "edConta=BB MOVIMENTO",
                                 "edBanco=001", "edDvBanco=9", "edNomeBanco=BANCO DO BRASIL SA", "edAgencia=1234", "edDvAgencia=5",
                                 "edNumeroConta=998", "edDvConta=7"})
        EXPECT_TRUE(dialogo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << dialogo.join(QLatin1Char('|')).toStdString();
    const QString f = plano(frente);
    for (const char* esperado : {"# 1.234,50 #", "(Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta C", "entavos) X-X-X-",
                                 "CLIENTE BOM", "CAMPINAS", "05", "Março", "2026"})
        EXPECT_TRUE(f.contains(QString::fromUtf8(esperado))) << esperado << "\n" << f.toStdString();
    // A4 landscape.
    const QString folha = testsupport::pdfInfo(frente).value(QStringLiteral("Page size"));
    EXPECT_TRUE(folha.startsWith(QStringLiteral("841.89 x 595.27")) || folha.startsWith(QStringLiteral("842 x 595"))) << folha.toStdString();
    const QPointF marca = posicao(frente, QStringLiteral("#"));
    EXPECT_NEAR(marca.y(), 0.8, 2.0);
    const QPointF cidade = posicao(frente, QStringLiteral("CAMPINAS"));
    EXPECT_NEAR(cidade.y(), 28.6, 2.0);

    // Back: history and observation.
    dialogo.clear();
    const QString verso = imprime(tela->btnVersoCheque, QStringLiteral("verso"), &dialogo);
    ASSERT_FALSE(verso.isEmpty()) << avisos();
    EXPECT_TRUE(dialogo.contains(QStringLiteral("Impressão do Verso do Cheque")));
    EXPECT_TRUE(dialogo.contains(QStringLiteral("Coloque o verso da Folha de Cheque N°")));
    const QString v = plano(verso);
    for (const char* esperado : {"Este cheque destina-se ao pagamento de:", "ALUGUEL DE MARCO", "SALA 4"})
        EXPECT_TRUE(v.contains(QString::fromUtf8(esperado))) << esperado << "\n" << v.toStdString();

    // Copy: no dialog, the firm's page with the whole cheque.
    const QString copia = imprime(tela->btnCopiaCheque, QStringLiteral("copia"));
    ASSERT_FALSE(copia.isEmpty()) << avisos();
    const QString c = plano(copia);
    for (const char* esperado : {"Cópia de Cheque", "N° Cheque:", "000123", "1.234,50", "05/03/2026",
                                 "Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta Centavos", "001 - 9", "BANCO DO BRASIL SA",
                                 "1234 - 5", "998 - 7", "BB MOVIMENTO", "Favorecido: CLIENTE BOM", "ALUGUEL DE MARCO", "Vistos",
                                 "Cheque Assinado por:"})
        EXPECT_TRUE(c.contains(QString::fromUtf8(esperado))) << esperado << "\n" << c.toStdString();
    EXPECT_FALSE(c.contains(QStringLiteral("X-X-")));
}

// The continuous form: wider first line and the account's margins.
TEST_F(ImpressaoChequeTela, FormularioContinuoComMargensDaConta)
{
    TfrmMovimentoContas* tela = movimento(QStringLiteral("000456"));
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_EQ(platform::db::inteiro(dmFinanceiro->IBQ_MOV_CONTA, "ID_MOV_CONTA"), 8);
    QStringList dialogo;
    const QString frente = imprime(tela->btnImprimirCheque, QStringLiteral("frente-continuo"), &dialogo);
    ASSERT_FALSE(frente.isEmpty()) << avisos();
    const QString f = plano(frente);
    // 62 characters fit the 63 of the line: closed there, the next line all fill.
    EXPECT_TRUE(f.contains(QStringLiteral("(Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta Centavos) X-"))) << f.toStdString();
    const QPointF marca = posicao(frente, QStringLiteral("#"));
    EXPECT_NEAR(marca.y(), 10 + 1.9, 2.0);
    const QPointF cidade = posicao(frente, QStringLiteral("CAMPINAS"));
    EXPECT_NEAR(cidade.y(), 10 + 38.9, 2.0);
    EXPECT_GT(cidade.x(), 15 + 69.1 - 1);
}

// Refusals: a cheque form without a print, and an empty number, each with
// its message and nothing opened.
TEST_F(ImpressaoChequeTela, RecusasAntesDoDialogo)
{
    TfrmMovimentoContas* tela = movimento(QStringLiteral("000789"));
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_EQ(platform::db::inteiro(dmFinanceiro->IBQ_MOV_CONTA, "ID_MOV_CONTA"), 9);
    // No dialog is queued: one that opened would fail the test.
    EXPECT_TRUE(imprime(tela->btnImprimirCheque, QStringLiteral("modelo5")).isEmpty());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().front().text.startsWith(QStringLiteral("O modelo de cheque 5")));

    auto* numero = tela->findChild<QLineEdit*>(QStringLiteral("NO_DOCUMENTO"));
    ASSERT_NE(numero, nullptr);
    numero->setFocus();
    numero->selectAll();
    QTest::keyClick(numero, Qt::Key_Delete);
    for (QPushButton* b : {tela->btnImprimirCheque, tela->btnVersoCheque, tela->btnCopiaCheque}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(imprime(b, QStringLiteral("sem-numero")).isEmpty());
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text, QStringLiteral("Informe o N° do Cheque no Campo N° do Documento."));
        EXPECT_EQ(QApplication::focusWidget(), numero);
    }
    dmFinanceiro->IBQ_MOV_CONTA.cancel();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select no_documento from mov_conta where id_mov_conta = 9")),
              QStringLiteral("000789"));
}

}  // namespace
