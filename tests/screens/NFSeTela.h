#pragma once

#include "commercial/Fixtures.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/forms/UnDetalhesNFSe.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestTransmitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>


namespace telas {

// What the NFS-e walks share: the program started on a new database, the
// test transmitter answering from the exchange folders every 300 ms, the
// answer monitor reading each second, a printer that records its calls, and
// the keys, choices and pictures of the walk.
class NFSeTela : public ProgramaSuite {
protected:
    struct Impressora : exchange::ImpressoraDANFE {
        QList<QStringList> chamadas;
        bool imprime(const QStringList& p) override
        {
            chamadas << p;
            return true;
        }
    };

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        raiz_ = QDir(pasta).filePath(QStringLiteral("nfse"));
        QDir().mkpath(pasta + QStringLiteral("/backup"));
        shared::setSettingValue(QStringLiteral("NFSe/pastaBackup"), pasta + QStringLiteral("/backup"));
        impressora_ = std::make_shared<Impressora>();
        exchange::setImpressoraDANFE(impressora_);
        transmissor_ = std::make_unique<testsupport::TestTransmitter>(raiz_, pasta + QStringLiteral("/dados"));
        relogio_ = std::make_unique<QTimer>();
        QObject::connect(relogio_.get(), &QTimer::timeout, [this] { transmissor_->processa(); });
        relogio_->start(300);
        // The answers read each second.
        shared::setSettingValue(QStringLiteral("MonitorNFe/IntervaloSegundos"), QStringLiteral("1"));
        exchange::IniciaMonitorRetornosNFe();
    }

    void TearDown() override
    {
        relogio_.reset();
        exchange::setImpressoraDANFE(nullptr);
        ProgramaSuite::TearDown();
        pendentes_.reset();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(200);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(lista->currentData(), valor)
            << lista->objectName().toStdString() << " items " << lista->count() << " enabled " << lista->isEnabled() << " visible "
            << lista->isVisible() << " focus " << lista->hasFocus() << " at " << lista->currentIndex();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    void foto(const char* nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        const QString arquivo = QString::fromLatin1(nome) + QStringLiteral(".png");
        imagem.save(QDir(pasta).filePath(arquivo));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(nomePasta() + QLatin1Char('-') + arquivo));
    }

    // "Detalhes da NFS-e" as it comes up modally: shown, photographed while
    // the lot waits, left to close itself (or closed with Escape after
    // `segundos`).
    void esperaDetalhes(const char* nomeFoto, int segundos)
    {
        platform::ui::Script::queueDialog([this, nomeFoto, segundos](QDialog& d) {
            QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
            auto* detalhes = qobject_cast<TfrmDetalhesNFSe*>(&d);
            EXPECT_NE(detalhes, nullptr) << d.windowTitle().toStdString();
            d.resize(d.sizeHint());
            d.show();
            bool fotografou = false;
            QElapsedTimer relogio;
            relogio.start();
            while (guarda && guarda->isVisible() && relogio.elapsed() < testsupport::timeAllowance(segundos * 1000)) {
                QTest::qWait(100);
                if (!fotografou && guarda && detalhes && detalhes->lblAguarde->isVisible()) {
                    foto(nomeFoto);
                    fotografou = true;
                }
            }
            if (guarda && guarda->isVisible()) {
                foto((QByteArray(nomeFoto) + "-aberto").constData());
                QTest::keyClick(guarda.data(), Qt::Key_Escape);
                QTest::qWait(100);
            }
            return guarda ? guarda->result() : int(QDialog::Accepted);
        });
    }

    std::unique_ptr<platform::PendingSteps> pendentes_;
    std::shared_ptr<Impressora> impressora_;
    std::unique_ptr<testsupport::TestTransmitter> transmissor_;
    std::unique_ptr<QTimer> relogio_;
    QString raiz_;
};

}  // namespace telas
