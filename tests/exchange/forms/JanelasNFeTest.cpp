/*
 * Queues a scripted answer for the print confirmation window and then calls the confirmation the
 * exchange forms install, checking that pressing "Sim" is what makes it answer true and that the
 * window shows the note number passed in.
 */
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/forms/ExchangeForms.h"
#include "exchange/forms/UnJanelasImpressaoNFe.h"
#include "platform/core/Messages.h"
#include "support/forms/ScreenSuite.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class JanelasNFe : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("janelas-nfe"); }
};

// The print asks through the window: "Sim" prints, "Não" and the close
// box do not.
TEST_F(JanelasNFe, PrintConfirmation)
{
    exchange::forms::installExchangeForms();
    const auto& confirma = commercial::impressaoDocumentos().confirmaImpressao;
    ASSERT_TRUE(confirma);
    struct Caso {
        const char* nome;
        const char* botao;  // nullptr: the window is closed
        bool imprime;
    };
    const Caso casos[] = {{"Sim", "BitBtn1", true}, {"Não", "BitBtn2", false}, {"closed", nullptr, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString numero;
        // The script must be queued before confirma is called, because that call opens the window
        // the script answers. It copies the label text into numero while the window is open, and a
        // window of another class makes the reference cast throw.
        platform::ui::Script::queueDialog([&](QDialog& d) {
            auto& janela = dynamic_cast<TfrmConfirmaImpressaoNF&>(d);
            numero = janela.lblNumeroNota->text();
            if (!c.botao) {
                d.close();
                return d.result();
            }
            d.findChild<QPushButton*>(QLatin1String(c.botao))->click();
            return d.result();
        });
        EXPECT_EQ(confirma(QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("NF55")), c.imprime);
        EXPECT_EQ(numero, QStringLiteral("123"));
    }
}

}  // namespace
