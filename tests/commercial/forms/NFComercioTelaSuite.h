#pragma once

#include "commercial/Fixtures.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "platform/core/Pending.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmNotaFiscal.h"
#include "data/UnDmProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "support/forms/ScreenSuite.h"

#include <QTest>
#include <functional>
#include <memory>

namespace testsupport {

// The suites of the operation form: user 7 at the main window, the products
// data module with the operation's rules, the commercial screens
// registered. Each suite commits its own rows first.
class NFComercioTelaSuite : public ScreenSuite {
protected:
    // `antesDasTelas` runs once the operation's rules stand and before the
    // screens are registered (another data module and its rules).
    void abreOperacoes(const std::function<void()>& antesDasTelas = {})
    {
        shared::setLogUserSource([] { return 7; });
        dmProdutos = new TdmProdutos;
        dmNotaFiscal = new TdmNotaFiscal;
        commercial::InstalaRegrasOperacao(*dmProdutos);
        // The calculation runs with the program's product-step hooks; the
        // steps not built yet are declared pending, and so are the other
        // units' steps, which a suite that needs them installs
        // (commercial::InstalaPassosCalculo).
        commercial::InstalaGanchosProdutos();
        pendentes_ = std::make_unique<platform::PendingSteps>(
            fixtures::passosNaoConstruidos()
            + QStringList{QStringLiteral("PreencheEnderecosDocumento"), QStringLiteral("AtualizaCabecalhoCalculo"),
                          QStringLiteral("GeraParcelasPlanoPagto"), QStringLiteral("RateiaCentroCustoParcelas")});
        if (antesDasTelas)
            antesDasTelas();
        commercial::forms::installCommercialForms();
        mostra();
        mw->codusuario = 7;
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmProdutos;
        dmProdutos = nullptr;
        delete dmNotaFiscal;
        dmNotaFiscal = nullptr;
        shared::setLogUserSource({});
        shared::setProductSearchLauncher({});
        shared::setPersonSearchLauncher({});
        shared::mainConnection().IBTransaction.rollback();
        pendentes_.reset();
    }

    std::unique_ptr<platform::PendingSteps> pendentes_;

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int esperaMs = 100)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(esperaMs);
        esperaCliques();
    }
    // Replaces the text of the focused edit and leaves it with Tab.
    static void digita(QWidget* alvo, const QString& texto)
    {
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
    }
};

}  // namespace testsupport
