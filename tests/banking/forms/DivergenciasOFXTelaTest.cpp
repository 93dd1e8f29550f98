#include "banking/UnImportaOFX.h"
#include "banking/forms/BankingForms.h"
#include "banking/forms/UnProcurarDivergenciasArquivoOFX.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnTransferenciaEntreContaCorrente.h"
#include "platform/core/Decimal.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;

// Account 1; a statement of three lines: two credits of 50,00 on
// 06/03/2026 with different histories and a debit of 20,00, no document.
class DivergenciasOFXTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (1, 'BANCO X', 1, '001')"),
        });
        shared::mainConnection().IBTransaction.commit();
        finance::forms::installFinanceForms();
        banking::forms::installBankingForms();
        mostra();
        mw->resize(1366, 768);
        banking::PreparaLinhasOFX(linhas);
        const QDate dia(2026, 3, 6);
        auto linha = [&](const char* historico, const char* valor, const char* tipo) {
            linhas.append({dia, QString::fromUtf8(historico), QVariant::fromValue(Decimal::fromSql(QLatin1String(valor))),
                           QString::fromUtf8(tipo), QString(), 0, QStringLiteral("001"), QString::fromUtf8(historico)});
        };
        linha("DEPOSITO LOJA", "50.00", "Crédito");
        linha("DEPOSITO FILIAL", "50.00", "Crédito");
        linha("TARIFA", "20.00", "Débito");
    }
    platform::db::MemoryTable linhas;
};

TEST_F(DivergenciasOFXTela, ProgressoEHistoricoDaLinhaEscolhida)
{
    auto* tela = qobject_cast<TfrmProcurarDivergenciasArquivoOFX*>(abre(QStringLiteral("TfrmProcurarDivergenciasArquivoOFX")));
    ASSERT_NE(tela, nullptr);
    tela->it_iIDContaCorrente = 1;
    tela->it_dDataInicial = QDate(2026, 3, 1);
    tela->it_dDataFinal = QDate(2026, 3, 31);

    // The progress window: shown, one stage after the other, closed.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString& footer, int, int) override
        {
            eventos << caption + QLatin1Char('|') + title + QLatin1Char('|') + footer;
        }
        void step() override {}
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::Process);
    shared::setProgressDisplay(shared::ProgressKind::Process, &registro);
    tela->pc_ProcurarDivergenciaArquivoOFX(linhas);
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    const QString rodape = QStringLiteral("|Aguarde o processamento...");
    EXPECT_EQ(registro.eventos, (QStringList{QStringLiteral("show"),
                                             QStringLiteral("Aguarde ...|Criando tabela temporária...") + rodape,
                                             QStringLiteral("Aguarde ...|Agrupando registros...") + rodape,
                                             QStringLiteral("Aguarde ...|Agrupando registros...") + rodape,
                                             QStringLiteral("Aguarde ...|Criando tabela temporária de movimentos capturados OFX...") + rodape,
                                             QStringLiteral("Aguarde ...|Criando tabela temporária de movimentos capturados do Movimento "
                                                            "Financeiro...") +
                                                 rodape,
                                             QStringLiteral("close")}));
    EXPECT_EQ(tela->lblDivergenciaEncontrada->text(), QStringLiteral("Divergências encontradas: 2"));
    QApplication::processEvents();

    // The credit group (ordered by date, type and value: "Crédito" first)
    // holds both deposits; the second one chosen by keyboard gives its
    // history to the transfer.
    ASSERT_EQ(tela->lblMovimentosCapturadosOFX->text(), QStringLiteral("2"));
    tela->dbGridMovimentosCapturadosOFX->setFocus();
    tela->dbGridMovimentosCapturadosOFX->setCurrentIndex(tela->dbGridMovimentosCapturadosOFX->model()->index(0, 0));
    QTest::keyClick(tela->dbGridMovimentosCapturadosOFX, Qt::Key_Down);
    const QString escolhida =
        tela->dbGridMovimentosCapturadosOFX->model()->index(tela->dbGridMovimentosCapturadosOFX->currentIndex().row(), 0).data().toString();
    ASSERT_EQ(tela->dbGridMovimentosCapturadosOFX->currentIndex().row(), 1);
    tela->btnIncluirTransferenciaConta->click();
    QApplication::processEvents();
    auto* transferencia = mw->findChild<TfrmTransferenciaEntreContaCorrente*>();
    ASSERT_NE(transferencia, nullptr);
    EXPECT_EQ(transferencia->edtHistorico->text(), escolhida);
    EXPECT_EQ(transferencia->edtHistorico->text(), QStringLiteral("DEPOSITO FILIAL"));
}

}  // namespace
